#include "PropPage.h"

#include "pages/PageResources.h"
#include "sheet/PageParts.h"

#include "controls/ComboRules.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "resources/StringIds.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace sheet;

constexpr int kPagePageRangeList = 3; // "原稿ページ指定"
constexpr int kRecordsChosen = 1;    // the box that chooses records is ticked
constexpr int kDefaultWidth = 29700; // hundredths of a millimetre: what a width outside the limits shows
constexpr int kDefaultLength = 21000;

// The record division is checked against the record's layout mode: imposition by its offset output (the
// imposition itself stays on), booklet and repeat print by the mode itself.
constexpr LayoutModeKeys kRecordDivisionAgainst{key::OUT_IMOF, key::OUT_BKLP, key::RPT_RPTP};

// The rows, in the order the page validates them (copies, page list, custom size, pages per record, record
// numbers); the custom size's limits are the current printer's custom size range. The bulk-edit store
// writes each group under the box of its head control. The conflict checks of the record options and the
// paper size run again on every leave (kPageLeaveChecks). A paper size refused then stays as chosen: its
// check puts back the size it began with, which on leaving is the one shown. A record division or record
// choice refused then goes back to its previous value, the one before its last change (the loaded one without
// a change).
constexpr PageBinding kPageBindings[] = {
    WithSpin(ShowingOutside(IntEditBinding(IDC_PAGE_COPIES, key::PG_NUMBR, 1, 9999, 1, IDS_COPIES_RANGE, 4),
                            EditOutsideT::ShownAboveZero),
             IDC_PAGE_COPIES_SPIN),
    TrayBinding(IDC_PAGE_TRAY, key::PG_PTRAY, TrayOffer_Automatic),
    StockBinding(IDC_PAGE_STOCK_EDIT, IDC_PAGE_STOCK_COMBO, IDC_PAGE_STOCK_BUTTON, stock::ST_),
    CheckedAgainst(CatalogListBinding(IDC_PAGE_RANGE, key::PG_RANGE), key::PG_RECSPC),
    BulkUnder(WithRangesChecked(
                  PageListBinding(IDC_PAGE_LIST, key::PG_RTEXT, 255, IDC_PAGE_RANGE, kPagePageRangeList)),
              IDC_PAGE_RANGE),
    KeepsRefusedChoice(CheckedAgainst(
        ListBinding(IDC_PAGE_SIZE, key::PG_PSIZE, &CPropPage::PaperSizeList, AbsentT::First), key::OUT_SMX)),
    BulkUnder(CustomSizeBinding(IDC_PAGE_WIDTH, key::PG_CSIZX, EditBoundsT::CustomWidth, kDefaultWidth,
                                IDS_CUSTOM_WIDTH_RANGE, 7),
              IDC_PAGE_SIZE),
    BulkUnder(CustomSizeBinding(IDC_PAGE_LENGTH, key::PG_CSIZY, EditBoundsT::CustomLength, kDefaultLength,
                                IDS_CUSTOM_LENGTH_RANGE, 7),
              IDC_PAGE_SIZE),
    BulkUnder(CatalogListBinding(IDC_PAGE_FIT, key::PG_FITTN, AbsentT::First), IDC_PAGE_SIZE),
    BulkUnder(StateCheckBinding(IDC_PAGE_CENTRE, key::PG_CENTR), IDC_PAGE_SIZE),
    WhenRefusedOnLeave(
        CheckedAgainstLayoutMode(CatalogListBinding(IDC_PAGE_RECDV, key::PG_RECDV), kRecordDivisionAgainst),
        RefusedOnLeaveT::BeforeLastChange),
    BulkUnder(WithSpin(ShowingOutside(IntEditBinding(IDC_PAGE_RECPG, key::PG_RECPG, 1, 9999, 1,
                                                     IDS_RECORD_PAGES_RANGE, 4),
                                      EditOutsideT::ShownAboveZero),
                       IDC_PAGE_RECPG_SPIN),
              IDC_PAGE_RECDV),
    BulkUnder(WhenRefusedOnLeave(CheckedAgainst(StateCheckBinding(IDC_PAGE_RECSPC, key::PG_RECSPC),
                                                key::PG_RANGE, key::OUT_IMSR),
                                 RefusedOnLeaveT::BeforeLastChange),
              IDC_PAGE_RECDV),
    BulkUnder(CountedInRecordsOf(
                  PageListBinding(IDC_PAGE_RECSPN, key::PG_RECSPN, 255, IDC_PAGE_RECSPC, kRecordsChosen),
                  IDC_PAGE_RECPG),
              IDC_PAGE_RECDV),
    CatalogListBinding(IDC_PAGE_ORIENT, key::DOCOR_TAG),
};

constexpr CopiesControls kPageCopies{IDC_PAGE_COPIES, IDC_PAGE_COPIES_SPIN, IDC_PAGE_SPECIFY_COPIES};

// After the rows' own validation, every leave checks, in this order: the record division against the layout,
// the chosen records against the page range and then the imposition's sheet range, the tray; only when all of
// those stand, the paper size against mixed sizes.
constexpr LeaveCheck kPageLeaveChecks[] = {
    RecheckRowBy<&CPropPage::CheckRecordDivisionConflicts>(IDC_PAGE_RECDV),
    RecheckRowBy<&CPropPage::CheckRecordSpecConflicts>(IDC_PAGE_RECSPC),
    PageOperation<&CPropPage::CheckTray>(),
    RecheckRowBy<&CPropPage::CheckPaperSizeConflicts>(IDC_PAGE_SIZE),
};

} // namespace

UI_MESSAGE_MAP(CPropPage, CPrintOptionPropPage,
               Control<&CPropPage::OnCopiesCheckClicked>(BN_CLICKED, IDC_PAGE_SPECIFY_COPIES))

CPropPage::CPropPage() : CPrintOptionPropPage(IDD_PROP_PAGE) {}

std::span<const PageBinding> CPropPage::GetBindings() const {
    return kPageBindings;
}

std::span<const LeaveCheck> CPropPage::GetLeaveChecks() const {
    return kPageLeaveChecks;
}

ValueList CPropPage::PaperSizeList(ListSource& source) {
    ValueList list;
    list.texts = controls::BuildPaperSizeNames(list.values, source.GetBindingEnv().printerModel, 1, 0, 0, 0);
    return list;
}

BOOL CPropPage::OnInitDialog() {
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    LoadCustomSize();
    return result;
}

void CPropPage::LoadCustomSize() {
    for (const auto& [editId, labelId] :
         {std::pair{IDC_PAGE_WIDTH, IDC_PAGE_WIDTH_LIMITS}, {IDC_PAGE_LENGTH, IDC_PAGE_LENGTH_LIMITS}})
        if (const PageBinding* row = FindRow(editId)) {
            const EditRange range = EditBounds(*row, GetBindingEnv());
            ShowRangeText(GetDlgItem(labelId), range.minimum / 100.0, range.maximum / 100.0, 0);
        }
}

void CPropPage::CopyToScratchRecord(ddb::CPrintOption* scratch) {
    CPrintOptionPropPage::CopyToScratchRecord(scratch);
    const PageBinding* sizes = FindRow(IDC_PAGE_SIZE);
    if (scratch == nullptr || sizes == nullptr || !StateOf(*sizes).loaded)
        return;
    if (const int shown = RowValue(IDC_PAGE_SIZE); shown != -1)
        scratch->m_Record.PG_PSIZE = shown;
}

// ---- Checks ----

int CPropPage::CheckRecordDivisionConflicts() {
    return RunRowChecks(*FindRow(IDC_PAGE_RECDV));
}

int CPropPage::CheckRecordSpecConflicts() {
    return RunRowChecks(*FindRow(IDC_PAGE_RECSPC));
}

int CPropPage::CheckPaperSizeConflicts() {
    return RunRowChecks(*FindRow(IDC_PAGE_SIZE));
}

int CPropPage::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    return row.controlId == IDC_PAGE_TRAY ? CheckTray() : 1;
}

// A paper size choice keeps the focus on its list, also after a question.
void CPropPage::OnBindingChanged(const PageBinding& row) {
    if (row.controlId == IDC_PAGE_SIZE)
        if (CWnd* sizes = GetDlgItem(IDC_PAGE_SIZE))
            sizes->SetFocus();
}

// ---- Copies, refresh, OK, printer change ----

void CPropPage::OnCopiesCheckClicked() {
    sheet::TakeCopiesBoxState(*this, IDC_PAGE_SPECIFY_COPIES);
    Refresh();
}

void CPropPage::Refresh() {
    CPrintOptionPropPage::Refresh();
    sheet::RefreshCopiesControls(*this, kPageCopies);
    if (SheetMode() == SheetMode_BuildEdit)
        ApplyReferencePaperSize();
}

void CPropPage::ApplyReferencePaperSize() {
    const ddb::CPrintOption* reference = Sheet() != nullptr ? Sheet()->GetReferenceJob() : nullptr;
    if (reference == nullptr || m_hWnd == nullptr)
        return;
    const bool sizeFree = reference->m_Record.PG_PSIZE == 0;
    const std::vector<PageInfoItem>& items = PageInfo().Items;
    const auto first = static_cast<std::size_t>(FindItemIndex(PageInfo(), IDC_PAGE_SIZE));
    if (first < items.size())
        if (CWnd* sizes = GetControl(items[first].ControlId))
            sizes->EnableWindow(sizeFree);
    // Every option unset but the page's own, which hold what the page shows (as the page's refresh sees them
    // over its record: an unset option the page shows as its list's first entry stays unset).
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    ddb::CPrintOption shown;
    for (const PageBinding& row : GetBindings())
        if (row.kind != BindingKindT::Stock && row.kind != BindingKindT::JobName && !row.key.IsNone())
            CopyOptionValue(&shown, &scratch, row.key);
    bool any = sizeFree;
    for (std::size_t i = first; i < items.size(); ++i) {
        const PageInfoItem& item = items[i];
        if (ValidateItemText(item, 1) == 0)
            continue;
        CWnd* control = GetControl(item.ControlId);
        if (item.CommonCheckRef < 1 && item.ImpositionLock < 1) {
            if (control != nullptr && sizeFree)
                EnableByRules(control, item.OptionKey, &shown);
        } else if (!any && control != nullptr) {
            any = control->IsWindowEnabled() != FALSE;
        }
    }
    if (CWnd* label = GetControl(IDC_PAGE_SIZE_LABEL))
        label->EnableWindow(any);
}

int CPropPage::IsCopiesUnspecified() {
    return sheet::AreCopiesUnspecified(*this, PageType_Page, IDC_PAGE_SPECIFY_COPIES) ? 1 : 0;
}

// The custom size takes the new model's limits and shows the record's size within them; the lists follow
// the new model through the base.
void CPropPage::OnOptionChanged(PrinterModelT model, int* changed) {
    ReloadBindingsOf({key::PG_CSIZX, key::PG_CSIZY});
    LoadCustomSize();
    CPrintOptionPropPage::OnOptionChanged(model, changed);
}
