// The tray list, the profile-name view of a combo, the enabled state of an extended combo and the copies
// controls.
#include "sheet/PageParts.h"

#include "controls/Combos.h"
#include "sheet/PageBindings.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"
#include "platform/Spans.h"
#include "rules/PageItemRules.h"

#include <commctrl.h>

#include <string>

namespace sheet {

// Each choice is one bit of the offer. NoMarks, PlainFill and NoBypass are refusals, so an offer
// of 0 still gives installed marks and cover-before-stock. For example, TrayOffer_Automatic |
// TrayOffer_NoMarks gives automatic true, installedMarks false and coverBeforeStock true. Without
// a sheet, bypass and special are left as TrayChoices sets them.
TrayChoices TrayChoicesFor(std::uint16_t offer, const CPrintOptionPropSheet* sheet) {
    TrayChoices choices;
    choices.automatic = (offer & TrayOffer_Automatic) != 0;
    choices.sameAsCover = (offer & TrayOffer_SameAsCover) != 0;
    choices.stock = (offer & TrayOffer_Stock) != 0;
    choices.installedMarks = (offer & TrayOffer_NoMarks) == 0;
    choices.jobTray = (offer & TrayOffer_JobTray) != 0;
    choices.coverBeforeStock = (offer & TrayOffer_PlainFill) == 0;
    if (sheet == nullptr)
        return choices;
    // The bypass tray needs the offer not to refuse it and the sheet to offer a manual tray.
    choices.bypass = (offer & TrayOffer_NoBypass) == 0 && sheet->m_ManualTrayOffered != 0;
    // The special tray needs the sheet to offer it. The offer must then either ask for it always,
    // or ask for it only in job modes while the sheet is in one.
    const bool inJobMode = (offer & TrayOffer_SpecialInJobModes) != 0 && rules::IsJobMode(sheet->m_SheetMode);
    choices.special = sheet->m_SpecialTrayOffered != 0 && ((offer & TrayOffer_Special) != 0 || inJobMode);
    return choices;
}

// Returns the codes the combo ends up showing; the list is empty, and the combo left untouched,
// when the combo has no window or there is no sheet.
std::vector<int> SetupTrayList(CTrayComboBox& combo, const TrayChoices& choices) {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    if (combo.m_hWnd == nullptr || sheet == nullptr)
        return {};
    std::vector<int> installed;
    // The installed trays are read only when their marks are wanted; otherwise Setup gets an empty
    // list.
    if (choices.installedMarks) {
        MORVEK_SPAN("trays: installed trays");
        sheet->GetInstalledTrays(&installed);
    }
    // Set before Setup fills the list.
    combo.specialPutsCoverBeforeStock = choices.coverBeforeStock;
    combo.Setup(sheet->m_Devices, sheet->m_CurrentPrinter, sheet->m_DefaultTrays, installed, 0,
                choices.bypass ? 1 : 0, choices.special ? 1 : 0, sheet->m_LengthUnit,
                choices.automatic ? 1 : 0, choices.sameAsCover ? 1 : 0, nullptr, nullptr,
                choices.stock ? 1 : 0, choices.jobTray ? 1 : 0);
    return combo.shownCodes;
}

// These wrappers send the standard combo-box messages to m_Combo; the text ones copy the
// string_view into a std::string first, because the message needs NUL-terminated text that lives
// until SendMessage returns.
int ComboNameList::GetCurSel() const {
    return static_cast<int>(m_Combo->SendMessage(CB_GETCURSEL));
}
void ComboNameList::SetCurSel(int index) {
    m_Combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}
int ComboNameList::FindStringExact(std::string_view text) const {
    const std::string copy(text);
    // A start index of -1 searches the whole list from its top; CB_ERR comes back when no entry
    // matches exactly.
    return static_cast<int>(m_Combo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                 reinterpret_cast<LPARAM>(copy.c_str())));
}
void ComboNameList::DeleteString(int index) {
    m_Combo->SendMessage(CB_DELETESTRING, static_cast<WPARAM>(index));
}
void ComboNameList::InsertString(int index, std::string_view text) {
    const std::string copy(text);
    m_Combo->SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(copy.c_str()));
}

// Only an extended combo (class WC_COMBOBOXEXA) is handled: its inner combo gets the outer
// window's enabled state. Any other control, or one with no window, is left alone.
void FollowEnabledState(CWnd& control) {
    if (control.m_hWnd == nullptr || control.GetClassName() != WC_COMBOBOXEXA)
        return;
    const HWND inner = reinterpret_cast<HWND>(control.SendMessage(CBEM_GETCOMBOCONTROL));
    if (inner != nullptr)
        ::EnableWindow(inner, control.IsWindowEnabled());
}

namespace {

// Whether the page-information item of the copies box leaves the box counting: it shows the box. A page
// without an item for the box treats it as hidden.
bool CopiesBoxCounts(CPrintOptionPropPage& page, int boxId) {
    PageInfoItem item;
    return page.GetOptionItem(boxId, &item) != 0 && item.Visibility != 0;
}

} // namespace

// Copies are "given" when the sheet's m_SpecifyCopies is set; the box shows that, and the edit and
// spin follow it. They are also enabled when the box does not count, unless the sheet is in a
// build edit mode or the restricted case applies. Example: flag 0 and a visible box disable both.
// Flag 0, no page item for the box and printer mode enable them.
void RefreshCopiesControls(CPrintOptionPropPage& page, const CopiesControls& copies) {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    int copiesGiven = sheet != nullptr ? sheet->m_SpecifyCopies : 0;
    if (sheet != nullptr && sheet->m_CopiesAlwaysSpecified != 0) {
        // The forced 1 is written back to the sheet, so AreCopiesUnspecified and
        // TakeCopiesBoxState see copies as given.
        sheet->m_SpecifyCopies = copiesGiven = 1;
        if (CWnd* box = page.GetDlgItem(copies.boxId))
            box->ShowWindow(SW_HIDE);
    }
    if (CWnd* box = page.GetDlgItem(copies.boxId))
        box->SendMessage(BM_SETCHECK, copiesGiven != 0 ? BST_CHECKED : BST_UNCHECKED);
    bool enabled = copiesGiven != 0;
    const int mode = sheet != nullptr ? static_cast<int>(sheet->m_SheetMode) : SheetMode_Printer;
    const bool restricted = copies.restrictedEditKeepsBox && sheet != nullptr && sheet->m_HostFlag1 != 0;
    if (!CopiesBoxCounts(page, copies.boxId) && mode != SheetMode_BuildEdit &&
        mode != SheetMode_BuildBulkEdit && !restricted)
        enabled = true;
    for (int id : {copies.editId, copies.spinId})
        if (CWnd* control = page.GetDlgItem(id))
            control->EnableWindow(enabled);
}

// True only on the given page type, with a counting box, a sheet, and neither the copies flag nor
// the always-specified flag set.
bool AreCopiesUnspecified(CPrintOptionPropPage& page, int pageType, int boxId) {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    return page.GetPageType() == pageType && CopiesBoxCounts(page, boxId) && sheet != nullptr &&
           sheet->m_SpecifyCopies == 0 && sheet->m_CopiesAlwaysSpecified == 0;
}

// The box's check becomes the sheet's copies flag; nothing changes without a sheet or a box.
void TakeCopiesBoxState(CPrintOptionPropPage& page, int boxId) {
    CWnd* box = page.GetDlgItem(boxId);
    if (g_PrintOptionPropSheet != nullptr && box != nullptr)
        g_PrintOptionPropSheet->m_SpecifyCopies = box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
}

} // namespace sheet
