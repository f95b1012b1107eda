#include "PropBuildJob.h"

#include "BuildJobResources.h"

#include "rules/Availability.h"

#include <string>

namespace {

using namespace sheet;

// BUILD_NEW_SHEET_BACK is a record byte that no option key names (the option text leaves it out): the row
// reads and writes the byte itself. The byte is handed to the box as it is, as the first box's is (a 2
// ticked, 3 to 255 clear); a tick stores 1, else 0.
ControlValue LoadNewSheetBack(ListSource&, const ddb::CPrintOption& record) {
    return {CheckStateFrom(CheckLoadT::Raw, record.m_Record.BUILD_NEW_SHEET_BACK), {}};
}
void StoreNewSheetBack(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    record.m_Record.BUILD_NEW_SHEET_BACK = value.number != 0 ? 1 : 0;
}

// A click on the first box is checked against the record's layout mode (a refusal puts the box back, by the
// base); refused on leaving, it keeps the state it shows. The second box has no check.
constexpr PageBinding kBuildJobBindings[] = {
    KeepsRefusedChoice(CheckedAgainstLayoutMode(
        CheckBinding(IDC_BUILDJOB_NEW_SHEET, key::BUILD_NEW_SHEET, CheckLoadT::Raw, CheckStoreT::ZeroOne))),
    CustomBinding(IDC_BUILDJOB_NEW_SHEET_BACK, itemkey::BUILD_NEW_SHEET_BACK, BindingKindT::Check,
                  &LoadNewSheetBack, &StoreNewSheetBack),
};

// The layout question of the first box asked again for the state it shows.
int RecheckNewSheet(CPrintOptionPropPage& page, const PageBinding& row, const ControlValue&) {
    return static_cast<CPropBuildJob&>(page).ToggleOptionWithRules(row.controlId, row.key,
                                                                   page.BindingNumber(row.controlId))
               ? 1
               : 0;
}

// Every leave asks the layout question of the first box again, whatever it shows.
constexpr LeaveCheck kBuildJobLeaveChecks[] = {
    RecheckRow(IDC_BUILDJOB_NEW_SHEET, &RecheckNewSheet),
};

} // namespace

CPropBuildJob::CPropBuildJob() : CPrintOptionPropPage(IDD_PROP_BUILDJOB) {}

std::span<const PageBinding> CPropBuildJob::GetBindings() const {
    return kBuildJobBindings;
}

std::span<const LeaveCheck> CPropBuildJob::GetLeaveChecks() const {
    return kBuildJobLeaveChecks;
}

bool CPropBuildJob::ToggleOptionWithRules(int controlId, OptionKey, int before) {
    if (m_hWnd != nullptr && !UpdateData(true))
        return false;
    const PageBinding* row = FindRow(controlId);
    if (row == nullptr || CheckAgainstLayoutMode(*row))
        return true;
    BindingValue(controlId).number = before != 0 ? 1 : 0;
    SetPendingFocus(controlId);
    if (m_hWnd != nullptr)
        UpdateData(false);
    return false;
}

// The second box needs the first one ticked (the availability rules of BUILD_NEW_SHEET_BACK). The
// page-information files name no key for its item, so the base's item rules leave it enabled: the page
// applies the rule itself, over the record with the page's values. It only disables: a box the item rules
// disabled stays so.
void CPropBuildJob::Refresh() {
    CPrintOptionPropPage::Refresh();
    CWnd* back = GetDlgItem(IDC_BUILDJOB_NEW_SHEET_BACK);
    if (back == nullptr || !back->IsWindowEnabled() || m_Record == nullptr)
        return;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    if (IsOptionAvailable(&scratch, itemkey::BUILD_NEW_SHEET_BACK, GetPrinterModel(), SheetMode()) == 0)
        EnableByRules(back, itemkey::BUILD_NEW_SHEET_BACK, &scratch);
}
