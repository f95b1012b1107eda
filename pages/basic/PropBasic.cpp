/*
 * Ties each control of the basic print page to a record option through the constant table
 * kBasicBindings, which the framework reads via GetBindings. On top of the table the page writes
 * the shown colour mode to the sheet on leave, asks the duplex and tray checks when those rows
 * change, and unchecks the disabled spool-only radio when no spooling is picked. It also greys the
 * job name in the bulk-edit sheet modes and runs the shared copies box, whose click is taken first
 * and then shown again through Refresh.
 */
#include "PropBasic.h"

#include "pages/PageResources.h"
#include "sheet/PageParts.h"

#include "resources/StringIds.h"

namespace {

using namespace sheet;

constexpr int kBasicPageRangeList = 3; // "原稿ページ指定"

// Copies run 1 to 9999 with default 1 and at most 4 characters; a stored value outside is still
// shown when it is above zero.
constexpr PageBinding kBasicBindings[] = {
    JobNameBinding(IDC_BASIC_JOBNAME, 255),
    WithSpin(ShowingOutside(IntEditBinding(IDC_BASIC_COPIES, key::PG_NUMBR, 1, 9999, 1, IDS_COPIES_RANGE, 4),
                            EditOutsideT::ShownAboveZero),
             IDC_BASIC_COPIES_SPIN),
    StateCheckBinding(IDC_BASIC_COLLATE, key::OUT_COLT),
    // Off, long-edge and short-edge binding, and the two further modes while the record holds one of them
    // (the position is the value).
    WithFurtherValuesWhileHeld(ChoiceBinding(IDC_BASIC_DUPLEX, key::OUT_BOTH, ChoicePolicyT::RawIndex)),
    FirstWhenOutside(RadioGroupBinding(key::SP_SPOPT,
                                       {IDC_BASIC_SPOOL_NONE, IDC_BASIC_SPOOL_AFTER, IDC_BASIC_SPOOL_ONLY})),
    StateCheckBinding(IDC_BASIC_KEEP_RIP, key::SP_SPRIP),
    SheetColourMode(WithQuestions(
        ListBinding(IDC_BASIC_COLOUR, key::CL_CMODE, &CPrintOptionPropPage::ColourModeList, AbsentT::First))),
    // A printer mode whose APPE question was declined shows the record's printer mode again.
    ShowsRecordWhenRefused(WithQuestions(ChoiceBinding(IDC_BASIC_PMODE, key::CL_PMODE))),
    TrayBinding(IDC_BASIC_TRAY, key::PG_PTRAY, TrayOffer_Automatic),
    StockBinding(IDC_BASIC_STOCK_EDIT, IDC_BASIC_STOCK_COMBO, IDC_BASIC_STOCK_BUTTON, stock::ST_),
    CatalogListBinding(IDC_BASIC_RANGE, key::PG_RANGE),
    WithRangesChecked(
        PageListBinding(IDC_BASIC_PAGELIST, key::PG_RTEXT, 255, IDC_BASIC_RANGE, kBasicPageRangeList)),
};

// The copies edit, its spin and the specify-copies box, handed to the shared copies refresh
// through GetCopiesControls.
constexpr CopiesControls kBasicCopies{IDC_BASIC_COPIES, IDC_BASIC_COPIES_SPIN, IDC_BASIC_SPECIFY_COPIES};

} // namespace

UI_MESSAGE_MAP(CPropBasic, CPrintOptionPropPage,
               Control<&CPropBasic::OnSpecifyCopiesClicked>(BN_CLICKED, IDC_BASIC_SPECIFY_COPIES))

CPropBasic::CPropBasic(UINT dialogTemplateId) : CPrintOptionPropPage(dialogTemplateId) {}

std::span<const PageBinding> CPropBasic::GetBindings() const {
    return kBasicBindings;
}

BOOL CPropBasic::OnKillActive() {
    // Controls are read into the rows first so the colour row holds what the list shows; a failed
    // read keeps the page active.
    if (m_hWnd != nullptr && !UpdateData(true))
        return FALSE;
    // A colour row value of -1 leaves the sheet's colour mode as it was.
    if (const int mode = RowValue(IDC_BASIC_COLOUR); Sheet() != nullptr && mode != -1)
        Sheet()->m_ColourMode = mode;
    return CPrintOptionPropPage::OnKillActive();
}

int CPropBasic::Validate() {
    // This parses as (base && CheckTray) ? 1 : 0, so the tray is checked only once the base
    // validation passes.
    return CPrintOptionPropPage::Validate() && CheckTray() ? 1 : 0;
}

// The duplex stands against the paper type and weight of both sides; a tray change is the tray check's; the
// third spool radio, disabled, is never left checked.
int CPropBasic::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    switch (row.controlId) {
        case IDC_BASIC_DUPLEX:
            // Side 0 is asked first; refusing it skips the question for side 1 and refuses the
            // change.
            return AskDuplexAgainstPaper(0) && AskDuplexAgainstPaper(1) ? 1 : 0;
        case IDC_BASIC_TRAY:
            return CheckTray();
        case IDC_BASIC_SPOOL_NONE:
            // Picking no spooling while the spool-only radio is disabled unchecks that radio, then
            // re-reads the controls so the rows do not keep it as chosen.
            if (CWnd* only = GetDlgItem(IDC_BASIC_SPOOL_ONLY); only != nullptr && !only->IsWindowEnabled()) {
                only->SendMessage(BM_SETCHECK, BST_UNCHECKED);
                UpdateData(true);
            }
            return 1;
        default:
            return 1;
    }
}

void CPropBasic::Refresh() {
    CPrintOptionPropPage::Refresh();
    sheet::RefreshCopiesControls(*this, GetCopiesControls());
    // This comes after the base refresh, so in the three bulk-edit modes the job name and its
    // label always end disabled.
    const int mode = SheetMode();
    if (mode == SheetMode_JobBulkEdit || mode == SheetMode_BuildBulkEdit || mode == SheetMode_OneBitBulkEdit)
        for (int id : {IDC_BASIC_JOBNAME, IDC_BASIC_JOBNAME_LABEL})
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(false);
}

void CPropBasic::OnSpecifyCopiesClicked() {
    // The box's new state is taken first; Refresh then applies the copies rule to the edit and
    // spin.
    sheet::TakeCopiesBoxState(*this, IDC_BASIC_SPECIFY_COPIES);
    Refresh();
}

const sheet::CopiesControls& CPropBasic::GetCopiesControls() const {
    return kBasicCopies;
}

int CPropBasic::IsCopiesUnspecified() {
    return sheet::AreCopiesUnspecified(*this, PageType_Basic, IDC_BASIC_SPECIFY_COPIES) ? 1 : 0;
}
