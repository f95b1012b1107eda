// The page base: life cycle and messages, the commit (scratch record, conflict questions, pages marked as
// dependent), the defaults shown by "標準に戻す", record values, units and catalog helpers, trays and stocks.
// The binding exchange is in PageBindingExchange.cpp, the item rules and control states in
// PageItemStates.cpp, the check column, note bar, restore-defaults button and flag bits in
// PageCheckColumn.cpp, the questions in PageQuestions.cpp.
#include "sheet/PrintOptionPropPage.h"
#include "platform/Spans.h"
#include "PageItemKinds.h"

#include "catalog/AllowedValues.h"
#include "catalog/ChoiceLists.h"
#include "catalog/ChoiceListsByKey.h"
#include "catalog/PaperTexts.h"
#include "catalog/PaperAttributes.h"
#include "catalog/ValueTexts.h"
#include "device/JobRecords.h"
#include "device/LayoutMode.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/TextUtilities.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Services.h"
#include "rules/Availability.h"
#include "rules/ConflictCheck.h"
#include "rules/LumpCheckManager.h"
#include "controls/ComboRules.h"
#include "controls/Combos.h"
#include "controls/ControlMessages.h"
#include "controls/PageListCtrl.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

using namespace sheet::items;

// Routes the page's registered messages, the restore-defaults button click, WM_HELP and control
// colouring to the handlers below.
UI_MESSAGE_MAP(CPrintOptionPropPage, CPropertyPage,
               Message<&CPrintOptionPropPage::OnFocusOption>(UM_FOCUSOPTION),
               Message<&CPrintOptionPropPage::OnOptionCheckClicked>(UM_OPTIONCHECKCLICKED),
               Message<&CPrintOptionPropPage::OnReloadPage>(UM_RELOADPAGE),
               Message<&CPrintOptionPropPage::OnProfileChanged>(UM_PROFILECHANGED),
               Control<&CPrintOptionPropPage::OnRestoreDefaults>(BN_CLICKED, IDC_PAGE_RESTORE_DEFAULTS),
               Message<&CPrintOptionPropPage::OnHelpInfo>(WM_HELP),
               Message<&CPrintOptionPropPage::OnCommitPage>(UM_COMMITPAGE),
               CtlColor<&CPrintOptionPropPage::OnCtlColor>(),
               Message<&CPrintOptionPropPage::OnPrinterChanged>(UM_PRINTERCHANGED),
               Message<&CPrintOptionPropPage::OnSliderChanged>(UM_USERSLIDERCHANGED))

CPrintOptionPropPage::CPrintOptionPropPage(UINT dialogTemplateId) : CPropertyPage(dialogTemplateId) {
    // Starts with no record attached, a list refill owed and the note brush made.
    ResetState();
}

// Frees the controls the page created at run time (lump buttons, force-write boxes, group caption
// labels).
CPrintOptionPropPage::~CPrintOptionPropPage() {
    DeleteLumpCheckButtons();
    DeleteForceWriteCheckBoxes();
    ClearGroupCaptionLabels();
}

// Also used outside construction: the note brush is made only when none exists yet, so a second
// reset keeps the first brush. m_RefillPending starts at 1 so the first activation refills the
// lists unless OnInitDialog has already filled them.
void CPrintOptionPropPage::ResetState() {
    m_Record = nullptr;
    m_psp.dwFlags &= ~static_cast<DWORD>(PSP_HASHELP);
    m_OverviewDirty = 0;
    m_PendingFocus = 0;
    m_EditedMark = 0;
    m_RefillPending = 1;
    m_FirstRefresh = 1;
    m_ValuesLoaded = 1;
    m_SingleTemplate = 0;
    m_BuildCommonFlag = 0;
    m_ColumnBottom = -1;
    m_LumpCreated = 0;
    m_ForceWriteCreated = 0;
    m_PrinterChanged = 0;
    if (m_NoteBrush.IsNull())
        m_NoteBrush.CreateSolidBrush(NoteBarColour);
    m_Anchors.reset();
}

// ---- Life cycle ----

BOOL CPrintOptionPropPage::OnInitDialog() {
    // The system sheet made the page's window and its controls from the template since its creation callback.
    MORVEK_SPAN_SINCE("page: template creation (window and controls)", "page window");
    MORVEK_SPAN("page: init (OnInitDialog)");
    // The base runs before the lists are filled and the values shown.
    CPropertyPage::OnInitDialog();
    // The bound lists are filled and the values shown before the first refresh, so that its scratch copy
    // holds the record's values.
    AttachRecord();
    FillBoundLists();
    // The lists were just filled for the current printer and profile: the refill a page owes from its
    // construction is done.
    m_RefillPending = 0;
    // The record's values go into the page's members, then UpdateData(false) puts the members into
    // the controls.
    LoadFromRecord();
    UpdateData(false);
    InitPage();
    return TRUE;
}

// The record and job info are taken again from the sheet before Refresh, which reads them.
void CPrintOptionPropPage::InitPage() {
    AttachRecord();
    AttachJobInfo();
    Refresh();
    CreateGroupCaptionLabels(1, 1);
}

void CPrintOptionPropPage::AttachRecord() {
    // The page works on the sheet's own working option, not a copy: every store through m_Record
    // changes what the sheet holds.
    m_Record = Sheet() != nullptr ? &Sheet()->m_WorkingOption : nullptr;
}

void CPrintOptionPropPage::AttachJobInfo() {
    m_JobInfo = Sheet() != nullptr ? Sheet()->m_EditedJob : nullptr;
}

bool CPrintOptionPropPage::IsAttachedJobEdited() const {
    return m_JobInfo != nullptr && m_JobInfo->IsEdited();
}

// The model comes from the sheet's model table at the current printer's index; 0 when there is no
// sheet or table, or the printer index is negative.
PrinterModelT CPrintOptionPropPage::GetPrinterModel() {
    const CPrintOptionPropSheet* sheet = Sheet();
    if (sheet == nullptr || sheet->m_PrinterModelTable == nullptr || sheet->m_CurrentPrinter < 0)
        return 0;
    return sheet->m_PrinterModelTable[sheet->m_CurrentPrinter];
}

// Each activation reloads the controls from the record; a failed UpdateData keeps the page from
// activating. Later steps depend on their order: Refresh before the Sendwell enabling, the refill,
// the force-write boxes and a second Refresh. A printer change held since the page was last shown
// is applied then, and read-only disabling comes last.
BOOL CPrintOptionPropPage::OnSetActive() {
    MORVEK_SPAN("page: activation (OnSetActive)");
    ClearEditedMark();
    LoadFromRecord();
    if (!UpdateData(false))
        return FALSE;
    m_ValuesLoaded = 1;
    if (CPageInfo* store = Sheet() != nullptr ? Sheet()->GetPageInfoStore() : nullptr) {
        const PageInfoItem rip = store->FindItemByKey(key::BS_RIPMODE);
        // Tells the lump check manager which control shows the RIP mode on this sheet.
        CLumpCheckManager::GetInstance()->SetValue(key::BS_RIPMODE, rip.ControlId);
    }
    Refresh();
    // On the setting-states page in Sendwell mode, every child window is enabled only while the
    // host flag is 0.
    if (SheetMode() == SheetMode_Sendwell && GetPageType() == PageType_SettingStates) {
        const bool enable = Sheet() == nullptr || Sheet()->m_HostFlag1 == 0;
        for (CWnd* child = GetChildWindow(GW_CHILD); child != nullptr;
             child = GetChildWindow(GW_HWNDNEXT, child))
            child->EnableWindow(enable);
    }
    // A refill owed since construction or a profile change is done here, once.
    if (m_RefillPending) {
        RefillLists();
        m_RefillPending = 0;
    }
    if (SheetMode() == SheetMode_Printer)
        CreateRestoreDefaultsButton();
    // Boxes are synced only when the sheet can be written.
    if (HasForceWriteCheckBoxes() && Sheet() != nullptr && Sheet()->m_ReadOnly == 0) {
        for (const auto& box : m_ForceWriteBoxes) {
            // A box's control id minus the offset is its row's control id. Rows that are not found
            // (index at or past the end) or have no dependent pages are skipped.
            const int index = FindItemIndex(m_PageInfo, box->GetControlId() - rules::CheckBoxIdOffset);
            if (index >= static_cast<int>(m_PageInfo.Items.size()) ||
                m_PageInfo.Items[index].DependentPages.empty())
                continue;
            const int flag = GetOptionFlag(&Sheet()->m_WorkingOption, box->GetKey());
            // A flag of 0 leaves the box as it is; 2 checks it and any other nonzero value (1,
            // say) clears it.
            if (flag != 0) {
                box->SetChecked(flag == 2 ? 1 : 0);
                box->UpdateView();
            }
        }
        // Refresh runs again so the control states follow the boxes just set.
        Refresh();
    }
    if (m_PrinterChanged) {
        OnOptionChanged(GetPrinterModel(), nullptr);
        m_PrinterChanged = 0;
    }
    CreateGroupCaptionLabels(0, 1);
    UpdateGroupCaptionLabels();
    // Disabling runs after every step that may enable controls, so a read-only sheet ends with all
    // of them disabled.
    if (Sheet() != nullptr && Sheet()->m_ReadOnly != 0)
        DisableAllControls();
    return CPropertyPage::OnSetActive();
}

// A refused commit returns FALSE, which keeps the page active.
BOOL CPrintOptionPropPage::OnKillActive() {
    MORVEK_SPAN("page: leave (OnKillActive)");
    if (!CommitPage())
        return FALSE;
    return CPropertyPage::OnKillActive();
}

void CPrintOptionPropPage::OnOK() {
    // The sheet keeps its result before the base closes the page.
    if (Sheet() != nullptr)
        Sheet()->StoreResult();
    CPropertyPage::OnOK();
}

// With an Apply button, a command from one of the page's controls stores the controls into a
// scratch copy of the record. The page is marked modified when the copy differs from the record on
// any option row, or when an edit row reports typed text even if its value did not change. Row
// commands are then routed before the base handler.
bool CPrintOptionPropPage::OnCmdMsg(UINT id, int code) {
    if (Sheet() != nullptr && Sheet()->m_ApplyButton != 0 && GetPageType() != 0 && id != 0 &&
        m_Record != nullptr && GetControl(static_cast<int>(id)) != nullptr) {
        if (!UpdateData(true))
            return false;
        ddb::CPrintOption scratch;
        // The scratch starts as the record, so only what the controls changed can differ.
        scratch.m_Record = m_Record->m_Record;
        scratch.m_Extension = m_Record->m_Extension;
        StoreToRecord(&scratch, sheet::StoreT::WhatChanged);
        const int index = FindItemIndex(m_PageInfo, static_cast<int>(id));
        if (index < static_cast<int>(m_PageInfo.Items.size())) {
            CWnd* control = GetControl(static_cast<int>(id));
            if (m_PageInfo.Items[index].ControlKind == kKindEdit && control->SendMessage(EM_GETMODIFY) != 0)
                SetModified(true);
            if (HasChanges(&scratch))
                SetModified(true);
        }
    }
    if (RouteRowCommand(id, code))
        return true;
    return CPropertyPage::OnCmdMsg(id, code);
}

// m_ValuesLoaded is set even when UpdateData fails; the result tells the caller.
int CPrintOptionPropPage::UpdateDataAndFlag() {
    const int result = UpdateData(false) ? 1 : 0;
    m_ValuesLoaded = 1;
    return result;
}

// After a printer change every list row is filled for the new model and shows the record's value (else the
// default, else as its rule for a missing value says); with a printer profile the page's lists are refilled.
void CPrintOptionPropPage::OnOptionChanged(PrinterModelT, int* changed) {
    // The changed count is always 0.
    if (changed != nullptr)
        *changed = 0;
    RefillRows(true);
    if (Sheet() != nullptr && Sheet()->m_ProfileEnabled != 0)
        RefillLists();
}

void CPrintOptionPropPage::ApplyPageTitle() {
    m_psp.dwFlags |= PSP_USETITLE;
    SetTitle(m_PageInfo.CaptionPath);
}

// Only pages with lump check buttons clear the mark.
void CPrintOptionPropPage::ClearEditedMark() {
    if (HasLumpCheckButtons())
        m_EditedMark = 0;
}

// ---- Messages ----

LRESULT CPrintOptionPropPage::OnFocusOption(WPARAM controlId, LPARAM) {
    FocusOptionControl(static_cast<int>(controlId));
    return 0;
}

// The record is attached again before it is read, then the controls are filled and the page
// refreshed before OnReloaded runs.
LRESULT CPrintOptionPropPage::OnReloadPage(WPARAM, LPARAM) {
    ClearEditedMark();
    AttachRecord();
    LoadFromRecord();
    UpdateDataAndFlag();
    Refresh();
    OnReloaded();
    return 0;
}

// OnKillActive commits the page's values before the lists are refilled for the new profile.
LRESULT CPrintOptionPropPage::OnProfileChanged(WPARAM, LPARAM) {
    OnKillActive();
    RefillLists();
    Refresh();
    return 0;
}

void CPrintOptionPropPage::OnRestoreDefaults() {
    // While the standard values are unread, nothing is shown; the warning appears once per sheet
    // because the told flag is set before the box opens.
    if (CPrintOptionPropSheet* sheet = Sheet(); sheet != nullptr && sheet->m_StandardUnread != 0) {
        if (sheet->m_StandardUnreadTold == 0) {
            sheet->m_StandardUnreadTold = 1;
            platform::ui::AppMessageBox(IDS_SHEET_STANDARD_UNREAD, MB_ICONWARNING);
        }
        return;
    }
    ShowDefaults();
}

LRESULT CPrintOptionPropPage::OnCommitPage(WPARAM, LPARAM) {
    return CommitPage() ? 1 : 0;
}

// Handles the printer change now and clears m_PrinterChanged, so the next activation does not
// repeat it.
LRESULT CPrintOptionPropPage::OnPrinterChanged(WPARAM, LPARAM) {
    OnOptionChanged(GetPrinterModel(), nullptr);
    Refresh();
    m_PrinterChanged = 0;
    return 0;
}

HBRUSH CPrintOptionPropPage::OnCtlColor(HDC dc, HWND control, UINT) {
    // Default() runs first so the other controls keep the system's colours. The note band and its
    // text get white text drawn transparently over the page's note brush.
    const LRESULT answer = Default();
    const int id = control != nullptr ? ::GetDlgCtrlID(control) : 0;
    if (id == static_cast<int>(IDC_PAGE_NOTE_BAND) || id == static_cast<int>(IDC_PAGE_NOTE_TEXT)) {
        ::SetTextColor(dc, RGB(255, 255, 255));
        ::SetBkMode(dc, TRANSPARENT);
        return m_NoteBrush.Handle();
    }
    return reinterpret_cast<HBRUSH>(answer);
}

void CPrintOptionPropPage::FocusOptionControl(int controlId) {
    CWnd* control = GetControl(controlId);
    if (control == nullptr)
        return;
    // A control that cannot take focus (no tab stop, or disabled) passes it to the next tab item
    // after it.
    if ((control->GetStyle() & WS_TABSTOP) != 0 && control->IsWindowEnabled()) {
        control->SetFocus();
        return;
    }
    if (CWnd* next = GetControlParent()->GetNextDlgTabItem(control))
        next->SetFocus();
}

// ---- Commit and flag bits ----

int CPrintOptionPropPage::CommitPage() {
    // A failed UpdateData leaves the record and flags untouched.
    if (!UpdateData(true))
        return 0;
    // The flag bits the boxes own are written before the checks and stay when the page refuses, and so does
    // what the user agreed to on the way (an answered question's change is in the record at once): only the
    // refused check's own control is set back.
    CommitForceWriteFlags();
    if (!Validate())
        return 0;
    StoreToOwnRecord(sheet::StoreT::WhatChanged);
    // Written again after the store, so the record ends with the boxes' flag bits whatever the
    // store wrote.
    CommitForceWriteFlags();
    // The overview is marked stale and the pages named by the rows' dependent-page lists are
    // marked for their overviews to be rebuilt.
    m_OverviewDirty = 1;
    MarkDependentPages();
    return 1;
}

void CPrintOptionPropPage::StoreToOwnRecord(sheet::StoreT store) {
    StoreToRecord(m_Record, store);
}

// Every row writes what its control shows, as "標準に戻す" stores: a stored value the page shows otherwise
// (an unset value shown as a clear box, a value outside a list shown as its first entry) is judged as shown
// by the rules and checks that read the scratch. Only the store into the page record keeps such a value while
// the user leaves its control alone.
void CPrintOptionPropPage::CopyToScratchRecord(ddb::CPrintOption* scratch) {
    // The scratch starts as the page record and then takes every row as shown, plus the
    // force-write flags when the page has boxes; nothing happens without a scratch or a record.
    if (scratch == nullptr || m_Record == nullptr)
        return;
    scratch->m_Record = m_Record->m_Record;
    scratch->m_Extension = m_Record->m_Extension;
    StoreToRecord(scratch, sheet::StoreT::EveryRow);
    if (HasForceWriteCheckBoxes())
        StoreForceWriteFlags(scratch);
}

ConflictResultT CPrintOptionPropPage::AskConflict(ddb::CPrintOption& scratch, OptionKey changedKey,
                                                  OptionKey otherKey) {
    const ddb::CPrintOption* defaults = Sheet() != nullptr ? Sheet()->GetDefaultOption() : nullptr;
    // While a locked row is being checked, a conflict whose offer is a refusal counts as no
    // conflict and no question is asked.
    if (m_CheckingLockedRow && PeekOptionConflict(&scratch, defaults, changedKey, otherKey,
                                                  GetPrinterModel()) == ConflictOfferT::Refusal)
        return CONFLICT_NONE;
    const ConflictResultT answer =
        CheckOptionConflict(&scratch, defaults, changedKey, otherKey, GetPrinterModel());
    // An agreed change of the other option is copied from the scratch into the page record at
    // once.
    if (answer == CONFLICT_RESOLVED && m_Record != nullptr)
        CopyOptionValue(m_Record, &scratch, otherKey);
    return answer;
}

// A nonzero side checks the back paper type and weight, 0 the front ones. A declined question
// returns 0. When the type question is agreed to, the weight is reset to its default in both the
// record and the scratch before being checked. For example, side 1 with the type conflict resolved
// resets PG_MTWTB, then asks about duplex against that default.
int CPrintOptionPropPage::AskDuplexAgainstPaper(int side) {
    const OptionKey typeKey = side != 0 ? key::PG_PTYPEB : key::PG_PTYPE;
    const OptionKey weightKey = side != 0 ? key::PG_MTWTB : key::PG_MTWT;
    const ddb::CPrintOption* defaults = Sheet() != nullptr ? Sheet()->GetDefaultOption() : nullptr;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    for (const OptionKey other : {typeKey, weightKey}) {
        const ConflictResultT answer = AskConflict(scratch, key::OUT_BOTH, other);
        if (answer == CONFLICT_DECLINED)
            return 0;
        if (answer == CONFLICT_RESOLVED && other == typeKey) {
            CopyOptionValue(m_Record, defaults, weightKey);
            CopyOptionValue(&scratch, defaults, weightKey);
        }
    }
    return 1;
}

// The refused control keeps what the user typed; an edit's text is selected, so that typing replaces it.
int CPrintOptionPropPage::FailWithMessage(const std::string& message, int controlId) {
    platform::ui::AppMessageBox(message, MB_ICONERROR);
    FocusRefusedControl(controlId);
    return 0;
}

void CPrintOptionPropPage::FocusRefusedControl(int controlId) {
    // The refused control is kept as the pending focus as well as focused now.
    SetPendingFocus(controlId);
    if (CWnd* control = GetControl(controlId)) {
        control->SetFocus();
        if (control->GetClassName() == "Edit")
            control->SendMessage(EM_SETSEL, 0, -1);
    }
}

// Returns 1 at the first option row whose value differs between the two records; 0 with no record
// or no difference.
int CPrintOptionPropPage::HasChanges(const ddb::CPrintOption* other) {
    if (other == nullptr || m_Record == nullptr)
        return 0;
    for (const PageInfoItem& item : m_PageInfo.Items)
        if (item.IsOption != 0 && IsOptionValueDifferentEx(other, m_Record, item.OptionKey))
            return 1;
    return 0;
}

int CPrintOptionPropPage::DiffersFromDefault(OptionKey key) {
    const ddb::CPrintOption* defaults = Sheet() != nullptr ? Sheet()->GetDefaultOption() : nullptr;
    return IsOptionValueDifferent(defaults, m_Record, key);
}

// Runs only when the sheet has a setting-states page. Each row's dependent pages are
// "::"-separated page types. Valid types are collected once each and marked: "3::5::3" marks 3 and
// 5. An empty token ends that row's list.
void CPrintOptionPropPage::MarkDependentPages() {
    CPageInfo* store = Sheet() != nullptr ? Sheet()->GetPageInfoStore() : nullptr;
    if (store == nullptr || store->FindPageByType(PageType_SettingStates) < 0)
        return;
    std::vector<int> types;
    for (const PageInfoItem& item : m_PageInfo.Items) {
        std::string rest = item.DependentPages;
        for (std::string token = SplitEscapedToken(rest, "::"); !token.empty();
             token = SplitEscapedToken(rest, "::")) {
            const int type = ParsePageInfoInt(token);
            if (CPageInfo::IsValidPageType(type) &&
                std::find(types.begin(), types.end(), type) == types.end())
                types.push_back(type);
        }
    }
    for (int type : types)
        Sheet()->SetPageOverviewDirty(type, 1);
}

// Only m_Record is taken from the sheet's defaults; m_Extension stays as a fresh CPrintOption has
// it.
ddb::CPrintOption CPrintOptionPropPage::MakeDefaultsRecord() {
    ddb::CPrintOption defaults;
    if (Sheet() != nullptr)
        defaults.m_Record = Sheet()->m_Defaults.m_Record;
    return defaults;
}

// The defaults shown and stored: the rows load from the sheet's defaults and the store writes every row of
// the page as it shows them, a row whose stored value merely shows like the default included (the sheet's
// colour mode follows a colour-mode row).
void CPrintOptionPropPage::ShowDefaults() {
    if (m_Record == nullptr)
        return;
    const ddb::CPrintOption defaults = MakeDefaultsRecord();
    if (Sheet() != nullptr) // the lists that follow the colour mode show the defaults' one
        for (const sheet::PageBinding& row : GetBindings())
            if (row.sheetColourMode)
                Sheet()->m_ColourMode = sheet::RecordInt(defaults, row.key);
    // The record, code page and extension are saved and the defaults put in, so LoadFromRecord
    // reads the defaults. The saved parts are restored before the store, so it writes the shown
    // defaults over the real record.
    const ddb::PrintOptionRecord savedRecord = m_Record->m_Record;
    const std::uint8_t savedCodePage = m_Record->m_CodePage932;
    const ddb::PrintOptionExtension savedExtension = m_Record->m_Extension;
    m_Record->m_Record = defaults.m_Record;
    m_Record->m_Extension = defaults.m_Extension;
    LoadFromRecord();
    const bool shown = UpdateData(false);
    m_Record->m_Record = savedRecord;
    m_Record->m_CodePage932 = savedCodePage;
    m_Record->m_Extension = savedExtension;
    // When the controls refuse the defaults, the record is left as it was.
    if (!shown)
        return;
    StoreToOwnRecord(sheet::StoreT::EveryRow);
    Refresh();
}

// -1 when the defaults give no text for the key.
int CPrintOptionPropPage::GetDefaultValue(OptionKey key) {
    const ddb::CPrintOption defaults = MakeDefaultsRecord();
    const std::string text = GetOptionValueEx(&defaults, key, GetPrinterModel());
    return text.empty() ? -1 : ParsePageInfoInt(text);
}

void CPrintOptionPropPage::ResetOptionIfNotAllowed(OptionKey key) {
    if (m_Record == nullptr)
        return;
    const int colourMode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    // The value is checked against the current model and the sheet's colour mode (-1 without a
    // sheet); only a disallowed value is replaced by the default.
    if (!IsOptionValueAllowed(m_Record, std::string(key).c_str(), GetPrinterModel(), colourMode)) {
        const ddb::CPrintOption defaults = MakeDefaultsRecord();
        CopyOptionValue(m_Record, &defaults, key);
    }
}

// Only option rows limited to a list of printer models that includes the current one are checked.
void CPrintOptionPropPage::ResetModelOptions() {
    const PrinterModelT model = GetPrinterModel();
    for (const PageInfoItem& item : m_PageInfo.Items)
        if (item.IsOption != 0 && !item.PrinterModels.empty() &&
            rules::MatchesPrinterModel(item.PrinterModels, model))
            ResetOptionIfNotAllowed(optionmodel::ReadOptionKey(item.OptionKey));
}

int CPrintOptionPropPage::RecordInt(OptionKey key) const {
    return ParsePageInfoInt(GetOptionValue(m_Record, key));
}

void CPrintOptionPropPage::SetRecordInt(OptionKey key, int value) {
    SetOptionValue(m_Record, std::to_string(value), key);
}

// ---- Units, catalog ----

double CPrintOptionPropPage::MillimetreToUnit(double x) {
    return sheet::MillimetreToUnit(x, GetBindingEnv().lengthUnit);
}
double CPrintOptionPropPage::UnitToMillimetre(double x) {
    return sheet::UnitToMillimetre(x, GetBindingEnv().lengthUnit);
}
double CPrintOptionPropPage::RoundToUnit(double x) {
    return sheet::RoundToUnit(x, GetBindingEnv().lengthUnit);
}
double CPrintOptionPropPage::RoundHalfAway(double x) {
    return sheet::RoundHalfAway(x);
}
std::string CPrintOptionPropPage::FormatLengthText(unsigned formatStringId, double x, double y) {
    return sheet::FormatLengthText(formatStringId, x, y, GetBindingEnv().lengthUnit);
}
std::string CPrintOptionPropPage::FormatNumberWithUnit(double value, int withUnit) {
    return sheet::FormatNumberWithUnit(value, GetBindingEnv().lengthUnit, withUnit != 0);
}
void CPrintOptionPropPage::ShowRangeText(CWnd* control, double minimum, double maximum, int withUnit) {
    if (control != nullptr)
        control->SetWindowText(
            sheet::FormatRangeText(minimum, maximum, GetBindingEnv().lengthUnit, withUnit != 0));
}
void CPrintOptionPropPage::ShowUnitLabel(CWnd* control) {
    if (control != nullptr)
        control->SetWindowText(sheet::ReplaceUnitName(control->GetWindowText(), GetBindingEnv().lengthUnit));
}

int CPrintOptionPropPage::GetChoiceIndex(OptionKey key, int value) {
    return FindChoiceIndexOfValue(key, value, GetPrinterModel());
}

// The index is passed as text and turned into the option's value text; -1 when the conversion
// fails.
int CPrintOptionPropPage::GetValueOfChoice(OptionKey key, int index) {
    std::string text = std::to_string(index);
    if (!ConvertChoiceIndexToOptionValue(text, key, GetPrinterModel()))
        return -1;
    return ParsePageInfoInt(text);
}

// Appends to values without clearing them. With a reference job, the sheet's value filter is used
// when it gives anything. Otherwise the model's allowed colour modes are appended. Returns the
// count added by the branch taken.
int CPrintOptionPropPage::FilterAllowedValues(std::vector<int>* values) {
    if (values == nullptr)
        return 0;
    if (Sheet() != nullptr && Sheet()->HasReferenceJob()) {
        Sheet()->CopyValueFilter(values);
        if (!values->empty())
            return static_cast<int>(values->size());
    }
    OptionValueList allowed;
    GetAllowedValues_CL_CMODE(allowed, GetPrinterModel(), AllowValue() != 0 ? 1 : 0);
    values->insert(values->end(), allowed.begin(), allowed.end());
    return static_cast<int>(allowed.size());
}

void CPrintOptionPropPage::FilterAllowedNames(catalog::StringList* names) {
    if (names == nullptr)
        return;
    // Without a reference job, the catalog's list is used directly; with one, each filtered
    // value's display text is used, in filter order.
    if (Sheet() == nullptr || !Sheet()->HasReferenceJob()) {
        FillChoiceList_CL_CMODE(names, GetPrinterModel(), AllowValue() != 0);
        return;
    }
    std::vector<int> values;
    FilterAllowedValues(&values);
    for (int value : values)
        names->push_back(GetValueText_CL_CMODE(value, GetPrinterModel()));
}

// The colour mode's position in the filtered values. When it is absent, the position of the
// reference job's colour mode is used (the last one, if it repeats), else 0. Example: values {1,
// 4, 7}, colour mode 4 gives 1; colour mode 9 with reference 7 gives 2.
int CPrintOptionPropPage::GetFilteredColourModeIndex(int colourMode) {
    std::vector<int> values;
    FilterAllowedValues(&values);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == colourMode)
            return static_cast<int>(i);
    int position = 0;
    if (Sheet() != nullptr && Sheet()->HasReferenceJob() && Sheet()->GetReferenceJob() != nullptr) {
        const int reference = ParsePageInfoInt(GetOptionValue(Sheet()->GetReferenceJob(), key::CL_CMODE));
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i] == reference)
                position = static_cast<int>(i);
    }
    return position;
}

// ---- Trays and stocks ----

// A plain tray list in the sheet's tray order (controls::BuildShownTrayCodes; the special tray kept puts no 8
// before 25, where the tray control's fill does), or, when the sheet has no tray order, the device's trays.
// The codes are appended to `codes` (not emptied first), one per entry.
void CPrintOptionPropPage::FillTrayComboBox(CDeviceList* devices, int printerIndex, CComboBox* combo,
                                            std::vector<int>* codes, int autoKind, int offerManual,
                                            int offerSpecial, int lengthUnit, int keepCodeZero,
                                            int addSameAsCover, CDevice::TrayPredicate filter,
                                            void* filterData, int appendStock, int addJobSame) {
    // Without a combo, codes is not touched either.
    if (combo == nullptr)
        return;
    combo->ResetContent();
    // With no sheet, or a sheet without a tray order, the device fill builds the list.
    if (Sheet() == nullptr || Sheet()->m_DefaultTrays.empty()) {
        FillTrayCombo(devices, printerIndex, combo, codes, autoKind, offerManual, offerSpecial, lengthUnit,
                      filter, filterData, addSameAsCover, appendStock, addJobSame);
        return;
    }
    // keepCodeZero is what allows the automatic entry in the sheet-order list.
    const controls::TrayListFlags flags{.allowBypass = offerManual,
                                        .allowSpecial = offerSpecial,
                                        .allowAuto = keepCodeZero,
                                        .addSameAsCover = addSameAsCover,
                                        .addStock = appendStock,
                                        .addJobSame = addJobSame};
    for (int code : controls::BuildShownTrayCodes(&Sheet()->m_DefaultTrays, flags)) {
        combo->AddString(GetValueText_PG_PTRAY(code, 0, code == 20 ? 1 : 0));
        if (codes != nullptr)
            codes->push_back(code);
    }
}

std::string CPrintOptionPropPage::GetStockAttributeText(std::string_view name) {
    // An empty name shows the resource's attribute text instead.
    return name.empty() ? platform::LoadResString(IDS_STOCK_ATTRIBUTES) : std::string(name);
}

void CPrintOptionPropPage::EditPaperStock(ddb::StockEditRecord* stock, std::string* attributeText) {
    // Nothing happens when either pointer is null or the controls' values fail to validate.
    if (stock == nullptr || attributeText == nullptr || !UpdateData(true))
        return;
    // No host of this system installs a stock editor: the call ends in the no-editor branch.
    if (*attributeText == platform::LoadResString(IDS_STOCK_ATTRIBUTES))
        stock->m_Name.Clear();
}

void CPrintOptionPropPage::FillStockCombo(CComboBox* combo) {
    // Only job modes have a stock combo to fill.
    if (combo == nullptr || !IsJobMode())
        return;
    combo->ResetContent(); // the sheet's stock list is never set in this system
    if (combo->GetWindowText().empty() && combo->GetCount() > 0) {
        combo->SetCurSel(0);
        UpdateData(true);
    }
}

void CPrintOptionPropPage::SetModeControlText(CWnd* jobControl, CWnd* otherControl, std::string* text,
                                              int read) {
    // The job-mode control is used in job modes, the other one otherwise. A nonzero read copies
    // its text out; 0 writes the text into it.
    CWnd* control = IsJobMode() ? jobControl : otherControl;
    if (control == nullptr || text == nullptr)
        return;
    if (read != 0)
        *text = control->GetWindowText();
    else
        control->SetWindowText(*text);
}

int CPrintOptionPropPage::IsJobMode() const {
    return rules::IsJobMode(SheetMode()) ? 1 : 0;
}

void CPrintOptionPropPage::ShowIcon(CStatic* control, UINT iconId, int ownSize) {
    if (control == nullptr)
        return;
    // A nonzero ownSize loads the icon shared, at the size it has in the resource.
    HICON icon = ownSize != 0 ? platform::ui::LoadIconResource(iconId, 0, 0, LR_SHARED)
                              : platform::ui::LoadIconResource(iconId);
    control->SetIcon(icon);
    control->ShowWindow(SW_SHOW);
}

void CPrintOptionPropPage::ShowRipTypeLabel(CWnd* label) {
    // Without a label given, the page's own RIP type label is used.
    if (label == nullptr)
        label = GetControl(IDC_PAGE_RIP_TYPE_LABEL);
    if (label == nullptr)
        return;
    // Printer mode has no RIP type, so the label is hidden there.
    if (SheetMode() == SheetMode_Printer) {
        label->ShowWindow(SW_HIDE);
        return;
    }
    int rip = RecordInt(key::BS_RIPMODE);
    // A RIP mode of -1 is shown as 0.
    if (rip == -1)
        rip = 0;
    label->SetWindowText(platform::LoadResString(IDS_RIP_TYPE_LABEL) +
                         GetValueText_BS_RIPMODE(rip, GetPrinterModel()));
}
