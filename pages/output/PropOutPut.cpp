#include "PropOutPut.h"

#include "catalog/AllowedValues.h"
#include "catalog/ChoiceLists.h"
#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "resources/StringIds.h"
#include "rules/FinishingPreview.h"
#include "sheet/PageParts.h"

#include <algorithm>

namespace {

using namespace sheet;
using rules::FinishingOptionT;

// Finished size after trimming, hundredths of a millimetre.
constexpr int kFinishedSizeMin = 11970;
constexpr int kFinishedSizeMax = 22660;
constexpr int kFinishedSizeFallback = 20200;
constexpr int kFoldSheetsMax = 15;
constexpr int kPerfectBindingSettingsMax = 100;

// A finishing change is checked against the finishing of the record's layout mode (the imposition's and the
// booklet's saddle choice; repeat print has none), then against mixed-size printing. Refused on leaving, a
// finishing choice stays as chosen: the check puts back the position it began with, the one shown.
constexpr LayoutModeKeys kLayoutFinishing{key::OUT_IMFN, key::OUT_BKLT, {}};
constexpr PageBinding FinishingRow(PageBinding b) {
    return KeepsRefusedChoice(
        RecheckedOnLeave(CheckedAgainst(CheckedAgainstLayoutMode(b, kLayoutFinishing), key::OUT_SMX)));
}
// The staple, punch and fold lists mark every entry but "しない" while the profile lacks their hardware; the
// page's refill after a profile change builds them again, with the output destinations and the
// perfect-binding settings.
constexpr PageBinding MarkedList(PageBinding b) {
    return RefilledForProfile(MarkedWhenProfileLacks(b));
}

// The bulk-edit store writes each option by its own check-column box (the fold sheets by the fold's), the
// perfect-binding setting always, and never the finisher, distribution, trimming and square-fold options.
// The duplex and the finishing are checked again on every leave, whatever the page shows: a record that
// arrives with a combination the checks refuse asks when the page is left. A duplex refused then goes back
// to its last accepted position (the selection before its last change; the loaded one without a change).
constexpr PageBinding kOutPutBindings[] = {
    WhenRefusedOnLeave(RecheckedOnLeave(ChoiceBinding(IDC_OUT_DUPLEX, key::OUT_BOTH,
                                                      ChoicePolicyT::RawIndex)), // 3 and 4 by the duplex flag
                       RefusedOnLeaveT::BeforeLastChange),
    ChoiceBinding(IDC_OUT_FACE, key::OUT_FACE, ChoicePolicyT::RawIndex),
    RefilledForProfile(WithMarks(CatalogListBinding(IDC_OUT_TRAY, key::OUT_TRAY, AbsentT::First),
                                 MarksT::MissingOutputTrays)),
    // The settings 1 to 6 of the external finisher (the key has no choice list of its own).
    BulkNever(CatalogListBinding(IDC_OUT_FINISHER, key::OUT_DFAS, AbsentT::First)),
    ChoiceBinding(IDC_OUT_OFFSET, key::OUT_OFST, ChoicePolicyT::RawIndex),
    IntEditBinding(IDC_OUT_OFFSET_UNIT, key::OUT_OFSTUT, 1, 9999, 1, IDS_OUTPUT_OFFSET_UNIT_RANGE, 4),
    StateCheckBinding(IDC_OUT_COLLATE, key::OUT_COLT),
    StateCheckBinding(IDC_OUT_REVERSE, key::OUT_FRST),
    BulkNever(StateCheckBinding(IDC_OUT_AUTO_DISTRIBUTE, key::OUT_ATSL)),
    // Staple and punch offer their further values by the page's flags (CatalogFlag).
    FinishingRow(MarkedList(CatalogListBinding(IDC_OUT_STAPLE, key::OUT_STPL, AbsentT::First))),
    FinishingRow(MarkedList(CatalogListBinding(IDC_OUT_PUNCH, key::OUT_PNCH, AbsentT::First))),
    ListBinding(IDC_OUT_HOLES, key::OUT_PNCHL, &CPropOutPut::FillPunchHoleList),
    // A model without a folder offers no fold, and the record's fold is kept.
    FinishingRow(MarkedList(CatalogListBinding(IDC_OUT_FOLD, key::OUT_FOLD, AbsentT::First))),
    BulkUnder(WithSpin(IntEditBinding(IDC_OUT_FOLD_SHEETS, key::OUT_FLDN, 1, kFoldSheetsMax, 1,
                                      IDS_OUTPUT_FOLD_SHEETS_RANGE, 2),
                       IDC_OUT_FOLD_SHEETS_SPIN),
              IDC_OUT_FOLD),
    BulkNever(StateCheckBinding(IDC_OUT_TRIM, key::OUT_TRM)),
    BulkNever(WithFallbackOutside(LengthEditBinding(IDC_OUT_FINISHED_SIZE, key::OUT_TRMF, kFinishedSizeMin,
                                                    kFinishedSizeMax, kFinishedSizeFallback,
                                                    IDS_OUTPUT_FINISHED_SIZE_RANGE, 6))),
    BulkNever(StateCheckBinding(IDC_OUT_SQUARE_FOLD, key::OUT_SQF)),
    BulkNever(ChoiceBinding(IDC_OUT_STRENGTH, key::OUT_SQFS, ChoicePolicyT::RawIndex)),
    // A setting the list cannot show (unset, a profile with fewer settings, or none) shows "しない" and reads
    // back as none: no perfect binding, stored as 0. The list is built with the window, after a profile
    // change and by the edit button (OnEditPerfectBinding), not at every load.
    FinishingRow(BulkAlways(
        WithIcons(UnlistedReadsAsNone(RefilledForProfile(BuiltOncePerWindow(ListBinding(
                                          IDC_OUT_PB, key::OUT_PBSTF, &CPropOutPut::FillPerfectBindingList))),
                                      0)))),
};

// The finishing lists: option, control, key, in the order validation checks them.
struct FinishingList {
    FinishingOptionT option;
    int controlId;
    OptionKey key;
};
constexpr FinishingList kFinishingLists[] = {
    {FinishingOptionT::Staple, IDC_OUT_STAPLE, key::OUT_STPL},
    {FinishingOptionT::Punch, IDC_OUT_PUNCH, key::OUT_PNCH},
    {FinishingOptionT::Fold, IDC_OUT_FOLD, key::OUT_FOLD},
    {FinishingOptionT::PerfectBinding, IDC_OUT_PB, key::OUT_PBSTF},
};

// The perfect-binding controls, shown together in the job and job-building modes.
constexpr int kPerfectBindingControls[] = {IDC_OUT_PB, IDC_OUT_PB_COMMENT, IDC_OUT_PB_LABEL, IDC_OUT_PB_EDIT};

CPropOutPut& PageOf(ListSource& source) {
    return static_cast<CPropOutPut&>(source);
}

std::string FinishingValueText(FinishingOptionT option, int value) {
    const PrinterModelT model = CPrintOptionPropPage::GetPrinterModel();
    switch (option) {
        case FinishingOptionT::Staple:
            return GetValueText_OUT_STPL(value, model);
        case FinishingOptionT::Punch:
            return GetValueText_OUT_PNCH(value, model);
        case FinishingOptionT::Fold:
            return GetValueText_OUT_FOLD(value, model);
        case FinishingOptionT::PerfectBinding:
            break;
    }
    return GetValueText_OUT_PBSTF(std::max(value, 0), model);
}

} // namespace

UI_MESSAGE_MAP(CPropOutPut, CPrintOptionPropPage,
               Control<&CPropOutPut::OnEditPerfectBinding>(BN_CLICKED, IDC_OUT_PB_EDIT),
               CtlColor<&CPropOutPut::OnCtlColor>())

CPropOutPut::CPropOutPut() : CPrintOptionPropPage(IDD_PROP_OUTPUT) {}

std::span<const PageBinding> CPropOutPut::GetBindings() const {
    return kOutPutBindings;
}

// ---- The lists
// ------------------------------------------------------------------------------------------------------

int CPropOutPut::CatalogFlag(const PageBinding& row) const {
    if (row.controlId == IDC_OUT_DUPLEX)
        return m_DuplexFlag;
    if (row.controlId == IDC_OUT_STAPLE)
        return m_StapleFlag;
    if (row.controlId == IDC_OUT_PUNCH)
        return m_PunchFlag;
    return CPrintOptionPropPage::CatalogFlag(row);
}

ValueList CPropOutPut::FillPunchHoleList(ListSource& source) {
    if (PageOf(source).IsPunchHoleItemOff())
        return {};
    catalog::StringList texts;
    FillChoiceList_OUT_PNCHL(&texts, source.GetBindingEnv().printerModel);
    return ValueList::ByPosition(std::move(texts));
}

std::vector<std::string> CPropOutPut::ProfileList(std::string_view key) {
    catalog::StringList list;
    if (Sheet() != nullptr)
        Sheet()->FillValueListFromProfile(nullptr, key, &list, 1);
    return list;
}

ValueList CPropOutPut::FillPerfectBindingList(ListSource& source) {
    const std::string none = GetValueText_OUT_PBSTF(0, source.GetBindingEnv().printerModel);
    std::vector<std::string> names = ProfileList(key::OUT_PBSTF);
    if (names.size() > kPerfectBindingSettingsMax)
        names.resize(kPerfectBindingSettingsMax);
    int found = 0;
    const bool missing =
        Sheet() != nullptr && Sheet()->GetProfileBool(key::OUT_PBSTF, &found) == 0 && found != 0;
    ValueList list;
    list.marked = rules::PerfectBindingMarkedNames(
        names, missing ? std::vector<std::string>{} : ProfileList("PA_PBETR"), missing, none,
        platform::LoadResString(IDS_PB_TRIMS));
    names.insert(names.begin(), none);
    list.texts = std::move(names);
    for (int i = 0; i < static_cast<int>(list.texts.size()); ++i)
        list.values.push_back(i);
    return list;
}

void CPropOutPut::ApplyForcedValues(ddb::CPrintOption& result) {
    if (FillPerfectBindingList(*this).IndexOf(sheet::RecordInt(result, key::OUT_PBSTF)) < 0)
        sheet::WriteRecordInt(result, key::OUT_PBSTF, 0);
}

// ---- Initialisation
// -------------------------------------------------------------------------------------------------

// The extended-value flags are fixed before the base fills the lists, for the life of the window.
BOOL CPropOutPut::OnInitDialog() {
    AttachRecord();
    DetectExtendedValues();
    CreateFinishingPreview();
    SetupFinishedSizeRange();
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    ShowFinishingIcons();
    UpdateFinishingPreview();
    return result;
}

void CPropOutPut::DetectExtendedValues() {
    if (m_Record == nullptr)
        return;
    const int duplex = RecordInt(key::OUT_BOTH);
    const int staple = RecordInt(key::OUT_STPL);
    const int punch = RecordInt(key::OUT_PNCH);
    const int fold = RecordInt(key::OUT_FOLD);
    m_DuplexFlag = duplex == 3 || duplex == 4 ? 1 : 0;
    m_StapleFlag = staple >= 18 && staple <= 35 ? 1 : 0;
    m_PunchFlag = punch >= 9 && punch <= 12 ? 1 : 0;
    m_FoldFlag = fold == 9 || fold == 10 ? 1 : 0;
}

void CPropOutPut::CreateFinishingPreview() {
    m_Preview.SubclassDlgItem(IDC_OUT_PREVIEW, this);
    CWnd* staple = GetDlgItem(IDC_OUT_STAPLE);
    if (staple == nullptr || m_Preview.m_hWnd == nullptr)
        return;
    RECT r{};
    ::GetWindowRect(staple->m_hWnd, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    ::SetWindowPos(m_Preview.m_hWnd, nullptr, r.right + 10, r.top, 280, 160, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The trimming and square-fold icons, where the page's items show them.
void CPropOutPut::ShowFinishingIcons() {
    const std::pair<int, UINT> icons[] = {{IDC_OUT_TRIM_ICON, IDI_OUT_TRIMMING},
                                          {IDC_OUT_SQUARE_FOLD_ICON, IDI_OUT_SQUARE_FOLD}};
    for (const auto& [controlId, iconId] : icons) {
        PageInfoItem item;
        if (GetOptionItem(controlId, &item) != 0 && item.Visibility != 0)
            ShowIcon(static_cast<CStatic*>(GetDlgItem(controlId)), iconId, 1);
    }
}

void CPropOutPut::SetupFinishedSizeRange() {
    ShowRangeText(GetDlgItem(IDC_OUT_FINISHED_SIZE_RANGE), kFinishedSizeMin / 100.0, kFinishedSizeMax / 100.0,
                  1);
}

int CPropOutPut::IsPunchHoleItemOff() {
    PageInfoItem item;
    return GetOptionItem(IDC_OUT_HOLES, &item) != 0 && item.Visibility == 0 ? 1 : 0;
}

int CPropOutPut::GetPunchHoleIndex() {
    return IsPunchHoleItemOff() ? rules::PunchHoles_Two : RowValue(IDC_OUT_HOLES);
}

// ---- Load, validation, refresh
// ------------------------------------------------------------------------------------------------------

void CPropOutPut::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    m_Accepted = CurrentFinishing();
}

int CPropOutPut::ValidateRowOf(int controlId) {
    const PageBinding* row = FindRow(controlId);
    return row == nullptr || !IsRowPresent(*row) ? 1 : ValidateRow(*row);
}

// The edits, then the duplex and the finishing again (RecheckedOnLeave rows, in table order).
int CPropOutPut::Validate() {
    if (!ValidateOffsetUnit() || !ValidateFoldSheetCount() || !ValidateFinishedSize())
        return 0;
    return RecheckRowsOnLeave();
}

void CPropOutPut::Refresh() {
    CPrintOptionPropPage::Refresh();
    UpdateFinishingPreview();
    ApplyPerfectBindingVisibility();
}

int CPropOutPut::UpdateDataAndFlag() {
    const int result = CPrintOptionPropPage::UpdateDataAndFlag();
    UpdateFinishingPreview();
    return result;
}

// ---- The change path
// ------------------------------------------------------------------------------------------------------

// The duplex stands against the paper of both sides (on leaving too). A finishing change was checked against
// the layout mode and mixed sizes by its row (a refusal puts the list back with the focus).
int CPropOutPut::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    if (row.controlId == IDC_OUT_DUPLEX)
        return CheckDuplexAgainstPaper(0) && CheckDuplexAgainstPaper(1) ? 1 : 0;
    return 1;
}

// Once a finishing change stands, the collisions among the four are resolved, the user choosing between the
// reset and the last accepted combination (not on leaving: the lists then show what was accepted).
void CPropOutPut::OnBindingChanged(const PageBinding& row) {
    for (const FinishingList& list : kFinishingLists)
        if (list.controlId == row.controlId)
            ResolveFinishingConflicts(list.controlId);
}

int CPropOutPut::CheckDuplexAgainstPaper(int side) {
    if (AskDuplexAgainstPaper(side) != 0)
        return 1;
    SetPendingFocus(IDC_OUT_DUPLEX);
    return 0;
}

int CPropOutPut::CheckFinishingConflict(OptionKey key) {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    for (const FinishingList& list : kFinishingLists)
        if (list.key == key)
            if (const PageBinding* row = FindRow(list.controlId))
                return RunRowChecks(*row);
    return 1;
}

rules::FinishingValues CPropOutPut::CurrentFinishing() {
    return {RowValue(IDC_OUT_STAPLE), RowValue(IDC_OUT_PUNCH), RowValue(IDC_OUT_FOLD), RowValue(IDC_OUT_PB)};
}

void CPropOutPut::SetFinishing(const rules::FinishingValues& values) {
    for (const FinishingList& list : kFinishingLists)
        BindingValue(list.controlId).number = RowList(list.controlId).IndexOf(values[list.option]);
}

int CPropOutPut::IsPunchFoldAllowed() {
    return rules::IsPunchFoldAllowed(RowValue(IDC_OUT_PUNCH), RowValue(IDC_OUT_FOLD)) ? 1 : 0;
}

int CPropOutPut::IsStapleFoldAllowed() {
    return rules::IsStapleFoldAllowed(RowValue(IDC_OUT_STAPLE), RowValue(IDC_OUT_FOLD)) ? 1 : 0;
}

int CPropOutPut::IsStaplePunchAllowed() {
    return rules::IsStaplePunchAllowed(RowValue(IDC_OUT_STAPLE), RowValue(IDC_OUT_PUNCH)) ? 1 : 0;
}

int CPropOutPut::IsPerfectBindingAllowed() {
    return rules::IsPerfectBindingAllowed(CurrentFinishing()) ? 1 : 0;
}

int CPropOutPut::ResolveFinishingConflicts(int controlId) {
    if (m_hWnd != nullptr && !UpdateData(true))
        return 1;
    FinishingOptionT changed = FinishingOptionT::PerfectBinding;
    for (const FinishingList& list : kFinishingLists)
        if (list.controlId == controlId)
            changed = list.option;
    const rules::FinishingResolution resolution =
        rules::ResolveFinishingConflicts(CurrentFinishing(), changed);
    int result = 1;
    if (resolution.conflict) {
        SetFinishing(resolution.values);
        const std::string text = rules::FormatFinishingConflictMessage(resolution, &FinishingValueText);
        if (platform::ui::AppMessageBox(text, MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK) {
            SetFinishing(m_Accepted);
            result = 0;
        }
        if (m_hWnd != nullptr)
            UpdateData(false);
    }
    m_Accepted = CurrentFinishing();
    return result;
}

// ---- Preview and perfect binding
// ---------------------------------------------------------------------------------

void CPropOutPut::UpdateFinishingPreview() {
    if (m_hWnd == nullptr || !UpdateData(true))
        return;
    const rules::FinishingValues values = CurrentFinishing();
    m_PreviewLayers = rules::ChooseFinishingPreviewLayers(
        values, GetPunchHoleIndex(), values.perfectBinding > 0 ? GetPerfectBindingImage() : -1);
    // The pictures are loaded again only when the layers change: every refresh comes here.
    const std::vector<PngLayer>& shown = m_Preview.GetLayers();
    const bool same = std::equal(shown.begin(), shown.end(), m_PreviewLayers.begin(), m_PreviewLayers.end(),
                                 [](const PngLayer& layer, int id) { return layer.resourceId == id; });
    if (m_Preview.m_hWnd != nullptr && !same) {
        m_Preview.ClearLayers();
        for (int layer : m_PreviewLayers)
            m_Preview.AddLayer(layer);
        m_Preview.LoadLayers();
    }
    const int mode = SheetMode();
    const bool templateMode = mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp;
    const bool notice = !templateMode && !rules::AreFinishingValuesCompatible(values);
    if (CWnd* text = GetDlgItem(IDC_OUT_CONFLICT_NOTICE)) {
        if (notice)
            text->SetWindowText(platform::LoadResString(IDS_FINISHING_CONFLICT_NOTICE));
        text->ShowWindow(notice ? SW_SHOW : SW_HIDE);
    }
}

// The conflict notice is drawn without a background of its own.
HBRUSH CPropOutPut::OnCtlColor(HDC dc, HWND control, UINT type) {
    const HBRUSH brush = CPrintOptionPropPage::OnCtlColor(dc, control, type);
    if (control != nullptr && ::GetDlgCtrlID(control) == IDC_OUT_CONFLICT_NOTICE) {
        ::SetBkMode(dc, TRANSPARENT);
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return brush;
}

int CPropOutPut::GetPerfectBindingImage() {
    const int setting = RowValue(IDC_OUT_PB);
    if (setting <= 0)
        return -1;
    return rules::GetPerfectBindingImage(rules::ProfileEntryValue(ProfileList("PA_PBSIM"), setting));
}

void CPropOutPut::UpdatePerfectBindingComment() {
    CWnd* comment = GetDlgItem(IDC_OUT_PB_COMMENT);
    CWnd* button = GetDlgItem(IDC_OUT_PB_EDIT);
    if (comment == nullptr || button == nullptr)
        return;
    const int setting = RowValue(IDC_OUT_PB);
    button->EnableWindow(setting > 0);
    comment->SetWindowText(setting > 0 ? rules::PerfectBindingCommentText(
                                             rules::ProfileEntryValue(ProfileList("PA_PBCMT"), setting))
                                       : std::string());
}

// The perfect-binding controls are shown in the job and job-building modes (disabled while a building job
// is edited), the edit button not in the building modes nor for a host that asks so; elsewhere they stay
// hidden (the list's item alone would show it).
void CPropOutPut::ApplyPerfectBindingVisibility() {
    const int mode = SheetMode();
    const bool shown = mode == SheetMode_JobEdit || mode == SheetMode_BuildOpt ||
                       mode == SheetMode_BuildEdit || mode == SheetMode_JobBulkEdit;
    for (int id : kPerfectBindingControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (!shown)
        return;
    UpdatePerfectBindingComment();
    if (mode == SheetMode_BuildEdit) {
        for (int id : kPerfectBindingControls)
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(false);
        if (CWnd* list = RowControl(IDC_OUT_PB))
            sheet::FollowEnabledState(*list);
    }
    const bool noButton = mode == SheetMode_BuildOpt || mode == SheetMode_BuildEdit ||
                          (Sheet() != nullptr && Sheet()->GetHostValue2() != 0);
    if (CWnd* button = GetDlgItem(IDC_OUT_PB_EDIT); button != nullptr && noButton)
        button->ShowWindow(SW_HIDE);
}

void CPropOutPut::OnEditPerfectBinding() {
    if (m_hWnd == nullptr || !UpdateData(true) || RowValue(IDC_OUT_PB) <= 0)
        return;
    const int selection = BindingNumber(IDC_OUT_PB);
    if (Sheet() != nullptr) {
        Sheet()->ReloadStockList(1);
        Sheet()->ReloadOverviewLists();
    }
    if (const PageBinding* row = FindRow(IDC_OUT_PB))
        FillRowList(*row);
    BindingValue(IDC_OUT_PB).number = selection;
    UpdateData(false);
    Refresh();
}
