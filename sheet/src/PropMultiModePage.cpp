// The multi-mode page and its panes.
#include "sheet/PropMultiModePage.h"
#include "platform/Spans.h"

#include "PageItemKinds.h"

#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/Resources.h"
#include "rules/Availability.h"

#include <uxtheme.h>

#include <algorithm>

namespace {} // namespace

// ---- Panes ----

bool CMultiModeDialog::PreTranslateMessage(MSG* msg) {
    // Tab goes to the parent's PreTranslateMessage, and the pane reports the key as handled
    // whatever the parent does, so the pane never moves focus on Tab by itself.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
        if (CWnd* parent = GetParent())
            parent->PreTranslateMessage(msg);
        return true;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CMultiModeDialog::RecordTemplatePlaces() {
    m_TemplatePlaces.clear();
    // Walks the pane's direct children in z-order.
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        const int id = ::GetDlgCtrlID(child);
        // Ids 0 and 0xFFFF are skipped, since the map is keyed by id and such controls could not
        // be told apart by id.
        if (id == 0 || id == 0xFFFF)
            continue;
        RECT rect{};
        ::GetWindowRect(child, &rect);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        // emplace keeps the first rectangle for an id. The call comes right after the pane window
        // is created, before anything moves, so these are the template places.
        m_TemplatePlaces.emplace(id, rect);
    }
}

const RECT* CMultiModeDialog::TemplatePlace(int controlId) const {
    const auto found = m_TemplatePlaces.find(controlId);
    // The pointer is good only until the next RecordTemplatePlaces clears the map; an id that was
    // not recorded gives null.
    return found != m_TemplatePlaces.end() ? &found->second : nullptr;
}

// The pane hands its controls' commands and slider moves, and each check-column click, to its page. A
// command goes on without its control handle, so the page routes it by id and code and the control does
// not see its own notification a second time (which would repeat a check-column click).
bool CMultiModeDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* parent = GetParent();
    if (parent != nullptr && parent->m_hWnd != nullptr) {
        // PostMessage queues the copy, so the page handles it after this pane has finished its own
        // handling below.
        if (message == WM_COMMAND)
            parent->PostMessage(WM_COMMAND, wParam, 0);
        else if (message == UM_USERSLIDERCHANGED)
            parent->PostMessage(message, wParam, lParam);
        else if (message == UM_OPTIONCHECKCLICKED)
            parent->PostMessage(message, wParam, lParam);
    }
    return CDialog::OnWndMsg(message, wParam, lParam, result);
}

// ---- Page ----

UI_MESSAGE_MAP(CPropMultiModePage, CPrintOptionPropPage,
               Message<&CPropMultiModePage::OnNcDestroy>(WM_NCDESTROY))

CPropMultiModePage::CPropMultiModePage() : CPrintOptionPropPage(IDD_MULTI_MODE_FRAME) {
    // The qualified call runs this class's reset.
    CPropMultiModePage::ResetState();
}

CPropMultiModePage::~CPropMultiModePage() {
    // Pane windows are destroyed before their objects are released.
    for (auto& pane : m_Panes)
        if (pane->m_hWnd != nullptr)
            pane->DestroyWindow();
    m_Panes.clear();
}

void CPropMultiModePage::ResetState() {
    m_Panes.clear();
    m_PaneTemplateIds.clear();
    m_CurrentPane = 0;
    m_BuildPaneFlags.clear();
}

LRESULT CPropMultiModePage::OnNcDestroy(WPARAM, LPARAM) {
    // Default handling runs first, then pane subclassing is undone if there are panes.
    const LRESULT result = Default();
    if (HasPanes())
        UnsubclassPaneControls();
    return result;
}

bool CPropMultiModePage::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
        if (CWnd* parent = GetParent())
            parent->PreTranslateMessage(msg);
        return true;
    }
    return CPrintOptionPropPage::PreTranslateMessage(msg);
}

void CPropMultiModePage::SetPaneTemplates(std::span<const UINT> templateIds) {
    // The ids are copied; CreatePanes makes one pane object for each id.
    m_PaneTemplateIds.assign(templateIds.begin(), templateIds.end());
}

CMultiModeDialog* CPropMultiModePage::PaneObject(int paneIndex) {
    if (paneIndex < 0 || paneIndex >= static_cast<int>(m_Panes.size()))
        return nullptr;
    return m_Panes[static_cast<std::size_t>(paneIndex)].get();
}

CWnd* CPropMultiModePage::GetPane(int paneIndex) {
    // With a single template, the controls live on the page itself, so the page stands in for
    // every pane.
    if (IsSingleTemplate())
        return this;
    return PaneObject(paneIndex);
}

CWnd* CPropMultiModePage::GetPaneControl(int controlId) {
    if (IsSingleTemplate())
        return m_hWnd != nullptr ? GetDlgItem(controlId) : nullptr;
    CWnd* pane = GetPane(m_CurrentPane);
    return pane != nullptr && pane->m_hWnd != nullptr ? pane->GetDlgItem(controlId) : nullptr;
}

int CPropMultiModePage::CurrentPaneIndex() const {
    return IsSingleTemplate() ? -1 : m_CurrentPane;
}

std::vector<CWnd*> CPropMultiModePage::GetControlParents() {
    // Only panes whose windows exist are returned, so the controls of panes never shown are not
    // reached through this list.
    if (IsSingleTemplate() || m_Panes.empty())
        return CPrintOptionPropPage::GetControlParents();
    std::vector<CWnd*> panes;
    for (const auto& pane : m_Panes)
        if (pane->m_hWnd != nullptr)
            panes.push_back(pane.get());
    return panes;
}

CWnd* CPropMultiModePage::GetControlParent() {
    if (IsSingleTemplate())
        return this;
    return GetPane(m_CurrentPane);
}

CWnd* CPropMultiModePage::GetControl(int controlId) {
    return GetPaneControl(controlId);
}

CWnd* CPropMultiModePage::GetPaneOfControl(int controlId) {
    CWnd* pane = IsSingleTemplate() ? nullptr : GetPane(m_CurrentPane);
    if (pane != nullptr && pane->m_hWnd != nullptr && pane->GetDlgItem(controlId) != nullptr)
        return pane;
    // Falls back to the page when the control is not in the current pane or no pane window exists.
    return this;
}

CWnd* CPropMultiModePage::GetChildWindow(UINT relation, CWnd* from) {
    if (IsSingleTemplate())
        return CPrintOptionPropPage::GetChildWindow(relation, from);
    CWnd* pane = GetPane(m_CurrentPane);
    if (pane == nullptr || pane->m_hWnd == nullptr)
        return nullptr;
    // GW_CHILD starts at the current pane's first child; any other relation steps from the given
    // window.
    if (relation == GW_CHILD)
        return pane->GetWindow(GW_CHILD);
    return from != nullptr ? from->GetWindow(relation) : nullptr;
}

void CPropMultiModePage::ApplySheetFont() {
    // With panes, the sheet font is not applied by this page.
    if (IsSingleTemplate())
        CPrintOptionPropPage::ApplySheetFont();
}

void CPropMultiModePage::ShowRipTypeLabel(CWnd* label) {
    CPrintOptionPropPage::ShowRipTypeLabel(label != nullptr ? label
                                                            : GetPaneControl(IDC_PAGE_RIP_TYPE_LABEL));
}

int CPropMultiModePage::UseDialogTemplate(UINT dialogId) {
    std::vector<std::byte> bytes = platform::ui::LoadDialogTemplate(dialogId);
    // An empty load returns 0 and leaves the page's template unchanged.
    if (bytes.empty())
        return 0;
    SetTemplateIndirect(std::move(bytes));
    // PSP_DLGINDIRECT makes the page use the loaded bytes instead of a resource id.
    m_psp.dwFlags |= PSP_DLGINDIRECT;
    return 1;
}

// The panes' objects, one per template, without windows: a pane's window is made when the pane first
// becomes current (CreatePaneWindow).
int CPropMultiModePage::CreatePanes() {
    // With no templates, or a current pane out of range, nothing changes and existing panes are
    // kept, though the result is still 1.
    if (m_PaneTemplateIds.empty() || m_CurrentPane < 0 || m_CurrentPane >= GetPaneCount())
        return 1;
    // Windows from an earlier run are destroyed, so a second call rebuilds the objects without
    // leaving stray windows.
    for (auto& pane : m_Panes)
        if (pane->m_hWnd != nullptr)
            pane->DestroyWindow();
    m_Panes.clear();
    for (std::size_t i = 0; i < m_PaneTemplateIds.size(); ++i)
        m_Panes.push_back(std::make_unique<CMultiModeDialog>());
    return 1;
}

bool CPropMultiModePage::CreatePaneWindow(int paneIndex) {
    CMultiModeDialog* pane = PaneObject(paneIndex);
    // An existing window counts as success; a bad index gives false.
    if (pane == nullptr || pane->m_hWnd != nullptr)
        return pane != nullptr;
    MORVEK_SPAN("panes: creation");
    {
        MORVEK_SPAN("panes: pane window from its template");
        if (!pane->Create(GetPaneTemplateId(paneIndex), this))
            return false;
    }
    // The new pane stays hidden until ShowCurrentPane chooses which pane to show.
    pane->ShowWindow(SW_HIDE);
    pane->RecordTemplatePlaces();
    // Subclassing is undone and redone, so the new pane's controls are included and the earlier
    // ones are not subclassed twice.
    UnsubclassPaneControls();
    SubclassPaneControls();
    // FillPane and OnPaneCreated reach controls through the current pane, so the index points at
    // the new pane while they run and is restored afterwards. A failed Create returns before this
    // and leaves the index untouched.
    const int current = m_CurrentPane;
    m_CurrentPane = paneIndex;
    FillPane(paneIndex);
    MORVEK_SPAN("panes: the page's controls made at run time (OnPaneCreated)");
    OnPaneCreated(paneIndex);
    m_CurrentPane = current;
    return true;
}

void CPropMultiModePage::SetCurrentPane(int paneIndex) {
    m_CurrentPane = paneIndex;
    // The index is stored even without a page window; the window is made later, when OnInitDialog
    // calls this again.
    if (m_hWnd != nullptr && !IsSingleTemplate())
        CreatePaneWindow(paneIndex);
}

// The system sheet gives its pages the themed tab body as background (dialog texture), once the page exists;
// a dialog the page makes itself does not get it. A pane takes the page's background when it is shown, so
// that a multi-mode page looks like any other page, not like a button-face pane on a tab-body page.
void CPropMultiModePage::ShowCurrentPane() {
    MORVEK_SPAN("panes: show current");
    CreatePaneWindow(m_CurrentPane);
    // Texture is enabled on the panes only when the page itself has it.
    const DWORD texture = ::IsThemeDialogTextureEnabled(m_hWnd) ? ETDT_ENABLETAB : ETDT_DISABLE;
    for (int i = 0; i < static_cast<int>(m_Panes.size()); ++i) {
        CMultiModeDialog& pane = *m_Panes[static_cast<std::size_t>(i)];
        if (pane.m_hWnd == nullptr)
            continue;
        ::EnableThemeDialogTexture(pane.m_hWnd, texture);
        // Of the panes that have windows, only the current one is shown.
        pane.ShowWindow(i == m_CurrentPane ? SW_SHOW : SW_HIDE);
    }
}

// The index is ignored; the work goes through the current pane, which is why CreatePaneWindow
// points the index at the pane first. Bound lists are filled first, then the record is loaded and
// written to the controls.
void CPropMultiModePage::FillPane(int) {
    MORVEK_SPAN("panes: fill");
    FillBoundLists();
    LoadFromRecord();
    UpdateData(false);
}

BOOL CPropMultiModePage::OnInitDialog() {
    MORVEK_SPAN("panes page: init (OnInitDialog)");
    CPrintOptionPropPage::OnInitDialog();
    // A single-template page fills itself at once and makes no panes.
    if (IsSingleTemplate()) {
        FillPane(GetPaneIndex());
        return TRUE;
    }
    CreatePanes();
    // Build-option flags are set up only on the first init (while no flags exist) and only when
    // OUT_IMPO is 1. InitBuildPaneFlags turns the common flag into a 1 for every pane. The pane
    // that fits the state is then cleared if the colour mode is unchanged since hand-over: with
    // three panes and index 2, the flags become 1,1,0, unless InitBuildPaneFlags also cleared the
    // current pane's flag.
    if (SheetMode() == SheetMode_BuildOpt && m_BuildPaneFlags.empty() && Sheet() != nullptr &&
        ParsePageInfoInt(GetOptionValue(&Sheet()->m_WorkingOption, key::OUT_IMPO)) == 1) {
        SetBuildCommonFlag(1);
        InitBuildPaneFlags();
        const int index = GetPaneIndex();
        if (!m_BuildPaneFlags.empty() && Sheet()->m_ColourMode == Sheet()->m_InitialColourMode &&
            index >= 0 && index < static_cast<int>(m_BuildPaneFlags.size()))
            m_BuildPaneFlags[static_cast<std::size_t>(index)] = 0;
    }
    // Only the pane that fits the state now is made; the others when they first become current.
    SetCurrentPane(GetPaneIndex());
    return TRUE;
}

BOOL CPropMultiModePage::OnSetActive() {
    MORVEK_SPAN("panes page: activation (OnSetActive)");
    if (!IsSingleTemplate()) {
        ShowCurrentPane();
        LayoutControls();
        const int mode = SheetMode();
        if (mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp || mode == SheetMode_BuildOpt) {
            for (const PageInfoItem& item : PageInfo().Items) {
                int boxId = 0;
                // A box id is the control id plus CheckBoxIdOffset. In build-option mode, only
                // items with a common check of 1, a matching colour mode and a control kind other
                // than 1 get one; in the template modes, only visible items with a template check
                // of 1.
                if (mode == SheetMode_BuildOpt)
                    boxId = item.CommonCheckRef == 1 && MatchesColourModes(item.ColorModes) &&
                                    item.ControlKind != 1
                                ? item.ControlId + rules::CheckBoxIdOffset
                                : 0;
                else
                    boxId = item.TemplateCheckRef == 1 && item.Visibility != 0
                                ? item.ControlId + rules::CheckBoxIdOffset
                                : 0;
                if (CForceWriteCheckBoxManager* box = boxId != 0 ? FindForceWriteCheckBox(boxId) : nullptr) {
                    // A record flag of 2 shows as checked; any other value shows as unchecked.
                    box->SetChecked(GetOptionFlag(m_Record, item.OptionKey) == 2 ? 1 : 0);
                    box->UpdateView();
                }
            }
        }
        CMultiModeDialog* pane = PaneObject(m_CurrentPane);
        // A stale current pane is reloaded through OnOptionChanged, but only when the printer
        // model has not changed.
        if (!IsPrinterModelChanged() && pane != nullptr && pane->m_Stale)
            OnOptionChanged(GetPrinterModel(), nullptr);
    }
    // A read-only sheet disables the note and the column caption, whether or not the page has
    // panes.
    if (Sheet() != nullptr && Sheet()->m_ReadOnly != 0) {
        if (m_NoteText.m_hWnd != nullptr)
            m_NoteText.EnableWindow(false);
        if (m_ColumnCaption.m_hWnd != nullptr)
            m_ColumnCaption.EnableWindow(false);
    }
    return CPrintOptionPropPage::OnSetActive();
}

void CPropMultiModePage::Refresh() {
    MORVEK_SPAN("panes page: refresh");
    CMultiModeDialog* pane = IsSingleTemplate() ? nullptr : PaneObject(m_CurrentPane);
    // A pane that still needs loading marks the first refresh and a pending refill before the base
    // refresh, then loads and shows its record after it; its flag is cleared whatever happened.
    if (pane != nullptr && pane->m_NeedsLoad) {
        m_FirstRefresh = 1;
        m_RefillPending = 1;
    }
    if (SheetMode() == SheetMode_BuildOpt)
        InitBuildPaneFlags();
    CPrintOptionPropPage::Refresh();
    if (pane != nullptr && pane->m_NeedsLoad) {
        LoadFromRecord();
        UpdateData(false);
    }
    if (pane != nullptr)
        pane->m_NeedsLoad = 0;
}

void CPropMultiModePage::OnOptionChanged(PrinterModelT model, int* changed) {
    if (HasPanes() && !IsSingleTemplate()) {
        // On a printer-model change, every pane that IsPaneStale reports is marked stale, so panes
        // that are not current are reloaded when they next become current.
        if (IsPrinterModelChanged())
            for (int i = 0; i < static_cast<int>(m_Panes.size()); ++i)
                if (IsPaneStale(i))
                    m_Panes[static_cast<std::size_t>(i)]->m_Stale = 1;
        // A stale current pane is switched to the pane that fits the state, shown, laid out,
        // reloaded and refreshed, then marked fresh; the base handling runs in every case.
        if (IsPaneStale(m_CurrentPane)) {
            SetCurrentPane(GetPaneIndex());
            ShowCurrentPane();
            LayoutControls();
            LoadFromRecord();
            UpdateData(false);
            OnPaneLoaded();
            Refresh();
            if (CMultiModeDialog* pane = PaneObject(m_CurrentPane))
                pane->m_Stale = 0;
        }
    }
    CPrintOptionPropPage::OnOptionChanged(model, changed);
}

int CPropMultiModePage::IsControlEnabled(int controlId) {
    if (IsSingleTemplate() || !HasPanes())
        return CPrintOptionPropPage::IsControlEnabled(controlId);
    // Without a page window, every control counts as disabled, and only the current pane is
    // searched.
    if (m_hWnd == nullptr)
        return 0;
    CWnd* control = GetPaneControl(controlId);
    return control != nullptr && control->IsWindowEnabled() ? 1 : 0;
}

// The pane changes before the reloaded values are shown, so that they are shown in the pane the refresh then
// reads back (shown in the pane that was current, the refresh would read the other pane's old values).
int CPropMultiModePage::UpdateDataAndFlag() {
    if (HasPanes() && !IsSingleTemplate())
        SetCurrentPane(GetPaneIndex());
    const int result = CPrintOptionPropPage::UpdateDataAndFlag();
    if (HasPanes() && !IsSingleTemplate()) {
        // The base update can change the state, so the pane is chosen again before the refresh,
        // show and layout.
        SetCurrentPane(GetPaneIndex());
        Refresh();
        ShowCurrentPane();
        LayoutControls();
        UpdateModeLabel();
    }
    OnPaneLoaded();
    return result;
}

void CPropMultiModePage::LayoutControls() {
    MORVEK_SPAN("panes: layout");
    const bool readOnly = Sheet() != nullptr && Sheet()->m_ReadOnly != 0;
    int lowest = 0;
    for (const PageInfoItem& item : PageInfo().Items) {
        CWnd* control = GetControl(item.ControlId);
        // Items with no control in the current pane, or whose colour modes or printer models do
        // not match, are left exactly as they are.
        if (control == nullptr || !MatchesColourModes(item.ColorModes) ||
            !MatchesPrinterModel(item.PrinterModels))
            continue;
        switch (item.Visibility) {
            case 0:
                control->ShowWindow(SW_HIDE);
                break;
            case 1: {
                // Shown and enabled: in the template modes the item rules leave enabled states as they find
                // them, so a control disabled earlier would stay so. In the other modes the refresh that
                // follows every layout (activation, a stale pane, a reload) gives the rules' answer. A
                // read-only sheet enables nothing, and the states the item's list disables in stay disabled.
                control->ShowWindow(SW_SHOW);
                if (!readOnly)
                    EnableWithBox(control, ListContainsSheetId(item.DisableStates) == 0);
                // Only shown-and-enabled items move the bottom edge that the column frame follows,
                // measured in page client coordinates.
                if (HasCheckColumn()) {
                    RECT rect{};
                    control->GetWindowRect(&rect);
                    ScreenToClient(&rect);
                    lowest = std::max<int>(lowest, rect.bottom);
                }
                break;
            }
            case 2:
                control->ShowWindow(SW_SHOW);
                control->EnableWindow(false);
                break;
            // Any other visibility value leaves the control untouched.
            default:
                break;
        }
    }
    if (m_ColumnFrame.m_hWnd != nullptr) {
        RECT frame{};
        m_ColumnFrame.GetWindowRect(&frame);
        ScreenToClient(&frame);
        // The frame keeps its top and ends 2 pixels below the lowest such control: a top of 40 and
        // a lowest bottom of 180 give a height of 142.
        m_ColumnFrame.MoveWindow(frame.left, frame.top, frame.right - frame.left, lowest + 2 - frame.top);
        m_ColumnFrame.Invalidate();
    }
}

void CPropMultiModePage::MoveNotesOutOfCheckColumn(int paneIndex, std::initializer_list<int> controlIds) {
    using namespace sheet::items;
    CMultiModeDialog* pane = PaneObject(paneIndex);
    // This runs once per pane, through m_NotesMoved, and only when the sheet has a check column
    // and the pane window exists.
    if (pane == nullptr || pane->m_hWnd == nullptr || pane->m_NotesMoved != 0 || Sheet() == nullptr ||
        Sheet()->HasCheckColumn() == 0)
        return;
    pane->m_NotesMoved = 1;
    // Notes can be pulled up by more when the page itself has the check column, since it adds the
    // note bar height.
    const int up = HasCheckColumn() ? kColumnDrop + kNoteBarHeight : kColumnDrop;
    for (int id : controlIds) {
        CWnd* note = pane->GetDlgItem(id);
        if (note == nullptr)
            continue;
        const RECT* place = pane->TemplatePlace(id);
        if (place == nullptr)
            continue;
        const RECT rect = RectIn(note, pane);
        // A note is moved back by as much as it was pushed from its template place, but at most
        // kColumnShift to the left and at most up upwards; a note sitting left of or above its
        // place does not move.
        const int pushedRight = std::clamp<int>(rect.left - place->left, 0, kColumnShift);
        const int pushedDown = std::clamp<int>(rect.top - place->top, 0, up);
        MoveControlBy(note, -pushedRight, -pushedDown);
        note->Invalidate();
    }
}

int CPropMultiModePage::SelectPane(int paneIndex) {
    SetCurrentPane(paneIndex);
    // Returns 1 when the pane's build flag is set, or, with no flags at all, when OUT_IMPO is
    // nonzero. An out-of-range index or a cleared flag falls through to the build-option handling.
    if (!m_BuildPaneFlags.empty()) {
        if (paneIndex >= 0 && paneIndex < static_cast<int>(m_BuildPaneFlags.size()) &&
            m_BuildPaneFlags[static_cast<std::size_t>(paneIndex)] != 0)
            return 1;
    } else if (Sheet() != nullptr &&
               ParsePageInfoInt(GetOptionValue(&Sheet()->m_WorkingOption, key::OUT_IMPO)) != 0) {
        return 1;
    }
    if (SheetMode() == SheetMode_BuildOpt) {
        ShowCurrentPane();
        CommitForceWriteFlags();
    }
    return 0;
}

void CPropMultiModePage::InitBuildPaneFlags() {
    // The common flag is used up once: every pane gets a flag of 1 and the common flag goes back
    // to 0.
    if (GetBuildCommonFlag()) {
        m_BuildPaneFlags.assign(static_cast<std::size_t>(GetPaneCount()), 1);
        SetBuildCommonFlag(0);
    }
    if (!HasForceWriteCheckBoxes() || m_BuildPaneFlags.empty() || m_CurrentPane < 0 ||
        m_CurrentPane >= static_cast<int>(m_BuildPaneFlags.size()) ||
        m_BuildPaneFlags[static_cast<std::size_t>(m_CurrentPane)] == 0)
        return;
    for (const PageInfoItem& item : PageInfo().Items) {
        if ((item.ImpositionLock != 2 && item.ImpositionLock != 3) || !MatchesColourModes(item.ColorModes))
            continue;
        CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(item.ControlId + rules::CheckBoxIdOffset);
        // When no box exists for the item's own control, the box of its common check is tried
        // instead.
        if (box == nullptr)
            box = FindForceWriteCheckBox(item.CommonCheckRef + rules::CheckBoxIdOffset);
        if (box == nullptr)
            continue;
        if (item.ImpositionLock == 2) {
            box->SetChecked(1);
            box->UpdateView();
        }
        // The current pane's flag is cleared only once a matching lock-2 or lock-3 item has a box;
        // if no such box exists, the flag stays 1. Only lock 2 checks the box.
        m_BuildPaneFlags[static_cast<std::size_t>(m_CurrentPane)] = 0;
    }
}

int CPropMultiModePage::GetColourModeIndex() {
    if (Sheet() == nullptr)
        return -1;
    const int colourMode = Sheet()->m_ColourMode;
    // In build-option mode, a colour mode of 0 with a special colour kind gives that kind when the
    // record's CL_CMODE flag is 1, and 0 otherwise; in every other case the sheet's colour mode is
    // returned.
    if (SheetMode() == SheetMode_BuildOpt && colourMode == 0 && Sheet()->IsColourKindSpecial())
        return GetOptionFlag(m_Record, key::CL_CMODE) == 1 ? Sheet()->GetColourKind() : 0;
    return colourMode;
}
