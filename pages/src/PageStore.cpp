/*
 * Shared helpers that move option values between a page's controls and its option record. Options
 * are read and written as integers through their decimal text, and a null record or an empty value
 * reads as -1. Bound controls are stored only where the page reports them lump-checked. Combo-box
 * messages are wrapped so text arguments reach the control NUL-terminated. An extended combo's
 * enabled state is passed on to its inner combo.
 */
#include "pages/PageStore.h"

#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace pages {

// Nothing is written for a null record. Controls listed in except are left for the caller to
// store. Every other binding is stored only when the page reports its control as lump-checked,
// using the binding environment taken once before the loop.
void StoreCheckedBindings(CPrintOptionPropPage& page, ddb::CPrintOption* record, std::initializer_list<int> except) {
    if (record == nullptr)
        return;
    const sheet::BindingEnv env = page.GetBindingEnv();
    for (const sheet::PageBinding& binding : page.GetBindings())
        if (std::find(except.begin(), except.end(), binding.controlId) == except.end() &&
            page.IsControlLumpChecked(binding.controlId))
            sheet::StoreBinding(binding, page.BindingValue(binding.controlId), *record, env);
}

// A null record and an empty text both give -1, so a stored "-1" and an absent key read the same.
// Any other text goes through ParsePageInfoInt.
int RecordValue(const ddb::CPrintOption* record, std::string_view key) {
    if (record == nullptr)
        return -1;
    const std::string text = GetOptionValue(record, key);
    return text.empty() ? -1 : ParsePageInfoInt(text);
}

// The value is stored as its decimal text, so -1 is written as "-1".
void WriteRecordValue(ddb::CPrintOption* record, std::string_view key, int value) {
    SetOptionValue(record, std::to_string(value), key);
}

} // namespace pages

namespace pages {

int ComboNameList::GetCurSel() const {
    return static_cast<int>(m_Combo->SendMessage(CB_GETCURSEL));
}
void ComboNameList::SetCurSel(int index) {
    m_Combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}
int ComboNameList::FindStringExact(std::string_view text) const {
    // The copy gives the message a NUL-terminated string, which a string_view need not be. A start
    // index of -1 searches the whole list.
    const std::string copy(text);
    return static_cast<int>(m_Combo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(copy.c_str())));
}
void ComboNameList::DeleteString(int index) {
    m_Combo->SendMessage(CB_DELETESTRING, static_cast<WPARAM>(index));
}
void ComboNameList::InsertString(int index, std::string_view text) {
    // Copied for the same NUL termination as FindStringExact.
    const std::string copy(text);
    m_Combo->SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(copy.c_str()));
}

} // namespace pages

namespace pages {

// A window not yet created is skipped. The inner combo, fetched with CBEM_GETCOMBOCONTROL, is
// given the outer window's enabled state.
void FollowEnabledState(CWnd& comboBoxEx) {
    if (comboBoxEx.m_hWnd == nullptr)
        return;
    const HWND inner = reinterpret_cast<HWND>(comboBoxEx.SendMessage(CBEM_GETCOMBOCONTROL));
    if (inner != nullptr)
        ::EnableWindow(inner, comboBoxEx.IsWindowEnabled());
}

} // namespace pages
