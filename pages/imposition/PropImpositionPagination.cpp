#include "PropImpositionPagination.h"

#include "device/PageInfo.h"
#include "rules/Availability.h"

namespace {

using namespace sheet;

// A settings file (value v is "設定ファイル%d" with v + 1; the printer profile may name them) the list lacks
// (-1 among them) shows no entry and is kept.
constexpr PageBinding kImpositionPaginationBindings[] = {
    StateCheckBinding(IDC_IMPG_PAGE_NUMBERS, key::OUT_IMPG),
    WithProfileNames(CatalogListBinding(IDC_IMPG_SETTING_FILE, key::OUT_IMPGS)),
};

// Items of this kind (cell 12) are left to the framework's enabling.
constexpr int kKindOwnEnablingSkipped = 1;
// The imposition page's control whose check-column box says whether its settings go to the jobs.
constexpr int kImpositionCheckControl = 17013;

} // namespace

CPropImpositionPagination::CPropImpositionPagination()
    : CPrintOptionPropPage(IDD_PROP_IMPOSITION_PAGINATION) {}

std::span<const PageBinding> CPropImpositionPagination::GetBindings() const {
    return kImpositionPaginationBindings;
}

void CPropImpositionPagination::FillSettingFileList() {
    if (const PageBinding* row = FindRow(IDC_IMPG_SETTING_FILE); row != nullptr && IsRowPresent(*row))
        FillRowList(*row);
}

void CPropImpositionPagination::LoadPageNumbersFlag() {
    if (const PageBinding* row = FindRow(IDC_IMPG_PAGE_NUMBERS); row != nullptr && m_Record != nullptr)
        LoadRow(*row, *m_Record);
}

void CPropImpositionPagination::Refresh() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
    UpdateNoteVisibility();
    const int mode = SheetMode();
    if (mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp)
        return;
    if (HasLumpCheckButtons() && !IsControlLumpChecked(IDC_IMPG_PAGE_NUMBERS))
        return;
    if (Sheet() != nullptr && (Sheet()->m_HostFlag1 != 0 || Sheet()->m_ReadOnly != 0))
        return; // a restricted or read-only sheet keeps the framework's disabled controls
    EnableByAvailability();
}

// The box's state as the check-column table keeps it: the imposition page is hidden (or was never opened)
// while this page is shown, so none of its windows can answer.
int CPropImpositionPagination::IsImpositionChecked() {
    return Sheet() != nullptr &&
                   Sheet()->IsControlCheckedOnPage(kImpositionCheckControl, PageType_Imposition) != 0
               ? 1
               : 0;
}

// The template has no note 17115: the rule is applied only where the page has such a control.
void CPropImpositionPagination::UpdateNoteVisibility() {
    CWnd* note = GetControl(IDC_IMPG_NOTE);
    if (note == nullptr || m_Record == nullptr)
        return;
    const int mode = SheetMode();
    const bool impositionOn = RecordInt(key::OUT_IMPO) == 1;
    bool shown = false;
    if (mode == SheetMode_TempEdit || mode == SheetMode_BuildEdit || mode == SheetMode_OneBitTemp)
        shown = false;
    else if (mode == SheetMode_JobBulkEdit)
        shown = IsControlLumpChecked(IDC_IMPG_PAGE_NUMBERS) && !(IsImpositionChecked() && impositionOn);
    else
        shown = !impositionOn && !(Sheet() != nullptr && Sheet()->m_HostFlag1 != 0);
    note->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (shown)
        note->EnableWindow(true);
}

void CPropImpositionPagination::EnableByAvailability() {
    if (m_hWnd == nullptr || m_Record == nullptr)
        return;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    const bool bulk = HasLumpCheckButtons() != 0;
    for (const PageInfoItem& item : PageInfo().Items) {
        if (item.ControlKind == kKindOwnEnablingSkipped || item.ControlId == IDC_IMPG_NOTE ||
            item.Visibility != 1) // hidden, or shown disabled by the page information
            continue;
        CWnd* control = GetControl(item.ControlId);
        if (control == nullptr)
            continue;
        const bool enable = !(bulk && !IsImpositionChecked()) &&
                            IsOptionAvailable(&scratch, item.OptionKey, GetPrinterModel(), -1) == 1;
        control->EnableWindow(enable);
    }
}
