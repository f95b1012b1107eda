/*
 * Implements the watermark page as a binding table that ties its controls to the insertion,
 * watermark-number, position and order options, and the base page loads and stores through those
 * rows. The five position radios and the position list are both bound to OUT_WTPO.
 * OnBindingChanged keeps them in step by converting between a value and a list index through the
 * printer model's ChoiceMap. Validate runs the base row checks first, then resolves the text of
 * the registered-name box to a combo entry before the store writes it.
 */
#include "PropWaterMark.h"

#include "optionmodel/OptionFlags.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

namespace {

using namespace sheet;

constexpr int kPositionCount = 5;
constexpr int kTypedNameLimit = 259;

// The radio button of a position: a value the list lacks shows the position the list shows for it, so the
// radios and the list always agree.
ControlValue LoadPositionRadio(ListSource&, const ddb::CPrintOption& record) {
    // A value is mapped to its list index and back, so a value the list lacks falls to the list's
    // first value. For example, 7 gives index 0, which gives top left.
    return {CPropWaterMark::ValueAt_OUT_WTPO(CPropWaterMark::IndexOf_OUT_WTPO(RecordInt(record, key::OUT_WTPO))),
            {}};
}

void StorePositionRadio(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    // Radio numbers outside 0..4 leave the stored position unchanged.
    if (value.number >= 0 && value.number < kPositionCount)
        WriteRecordInt(record, key::OUT_WTPO, value.number);
}

// The radio row and the position list share OUT_WTPO. The order list stores its raw combo index.
constexpr PageBinding kWaterMarkBindings[] = {
    StateCheckBinding(IDC_WM_INSERT, key::OUT_WTMK),
    StoresWhenBlank(
        WithProfileNames(ListBinding(IDC_WM_FILE, key::OUT_WTNO, &CPropWaterMark::FillRegisteredList)), 0),
    WithRadioCount(CustomBinding(IDC_WM_POS_CENTRE, key::OUT_WTPO, BindingKindT::Radio, &LoadPositionRadio,
                                 &StorePositionRadio),
                   kPositionCount),
    ChoiceBinding(IDC_WM_POSITION, key::OUT_WTPO),
    ChoiceBinding(IDC_WM_ORDER, key::OUT_WTOR, ChoicePolicyT::RawIndex),
};

} // namespace

CPropWaterMark::CPropWaterMark() : CPrintOptionPropPage(IDD_PROP_WATERMARK) {}

std::span<const PageBinding> CPropWaterMark::GetBindings() const {
    return kWaterMarkBindings;
}

BOOL CPropWaterMark::OnInitDialog() {
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    // Caps how much text can be typed into the registered-name combo.
    SendDlgItemMessage(IDC_WM_FILE, CB_LIMITTEXT, kTypedNameLimit);
    return result;
}

ValueList CPropWaterMark::FillRegisteredList(ListSource&) {
    ValueList list;
    // Without a sheet the list is empty, but the alias is still set.
    if (Sheet() != nullptr)
        for (const SheetNameEntry& entry : Sheet()->m_WatermarkNames) {
            // A sheet entry with index 0 becomes value 1, so the value is the watermark number.
            list.values.push_back(entry.index + 1);
            list.texts.push_back(entry.name);
        }
    // The pair {0, 1} makes stored values at or below 0 show as value 1, the first entry.
    list.aliasAtOrBelow = std::pair{0, 1};
    return list;
}

int CPropWaterMark::ValueAt_OUT_WTPO(int position) {
    return ChoiceMap(key::OUT_WTPO, GetPrinterModel()).ValueAt(position, ChoiceMap::OutOfRangeT::FirstValue);
}

int CPropWaterMark::IndexOf_OUT_WTPO(int value) {
    return ChoiceMap(key::OUT_WTPO, GetPrinterModel()).IndexOf(value);
}

int CPropWaterMark::Validate() {
    // The name check runs only when the rows pass.
    return CPrintOptionPropPage::Validate() && ValidateRegisteredName() ? 1 : 0;
}

int CPropWaterMark::ValidateRegisteredName() {
    CWnd* box = GetDlgItem(IDC_WM_FILE);
    // A missing or disabled box is never checked.
    if (box == nullptr || !box->IsWindowEnabled())
        return 1;
    // Pulls the control states into the binding values before the insertion state is read.
    UpdateData(true);
    const std::string text = box->GetWindowText();
    int entry = -1;
    if (!text.empty() || BindingNumber(IDC_WM_INSERT) == BST_CHECKED ||
        GetOptionFlag(m_Record, key::OUT_WTNO) == 2) {
        // Searches the whole list from index -1. This Win32 exact search ignores letter case.
        entry = static_cast<int>(box->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(text.c_str())));
        if (entry < 0)
            return FailWithMessage(platform::LoadResString(IDS_WATERMARK_NOT_FOUND), IDC_WM_FILE);
    }
    // What the box shows is what the store writes: the entry the text names, or none.
    BindingValue(IDC_WM_FILE).number = entry;
    // The combo's selection is set to the entry found, or cleared when it is -1.
    box->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(entry));
    return 1;
}

void CPropWaterMark::OnBindingChanged(const PageBinding& row) {
    if (row.controlId == IDC_WM_POS_CENTRE)
        OnPositionRadio();
    else if (row.controlId == IDC_WM_POSITION)
        OnPositionSelChange();
}

void CPropWaterMark::OnPositionRadio() {
    // Converts the radio's value to a list index, then pushes it back to the controls.
    BindingValue(IDC_WM_POSITION).number = IndexOf_OUT_WTPO(BindingNumber(IDC_WM_POS_CENTRE));
    UpdateData(false);
}

void CPropWaterMark::OnPositionSelChange() {
    // Converts the list index to a position value for the radios, then pushes it back to the
    // controls.
    BindingValue(IDC_WM_POS_CENTRE).number = ValueAt_OUT_WTPO(BindingNumber(IDC_WM_POSITION));
    UpdateData(false);
}

// A group box of the position stays where the template places it, around the radio buttons.
int CPropWaterMark::PlacesGroupBoxBesideCaption(const PageInfoItem& head) {
    // Returns 0 only for the position row.
    return head.OptionKey == key::OUT_WTPO ? 0 : 1;
}
