/*
 * Builds a settings tree over the page, fills its value lists from the printer profile, and brings
 * its lines up to date each time the page is activated. OnInitDialog and OnSetActive make the tree
 * (CreateTree), add one node per sheet tab (BuildTreeFromTabs), fit it between the sheet's tab
 * control and page list (PlaceTree), then update it. UpdateTree reads the tree into a model, has
 * pages::UpdateOverviewModel recompute lines through the CSheetPages adapter, and writes the model
 * back. m_RecreateTree, m_FullRebuild and m_SavedColourMode carry state from one activation or
 * leave to the next. Tree notifications arrive as messages that open an option's page or answer
 * check and item-shown queries by asking the page that owns the option.
 */
#include "PropSettingStates.h"

#include "OverviewResources.h"

#include "pages/OverviewTree.h"

#include "catalog/StringList.h"
#include "controls/PageListCtrl.h"
#include "device/LayoutMode.h"
#include "optionmodel/PrinterInfoFile.h"
#include "rules/LumpCheckManager.h"
#include "platform/Spans.h"
#include "platform/ui/Window.h"
#include "rules/PageItemRules.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The tree-view styles of the settings tree: child, visible, tab stop, buttons, lines, lines at the root,
// selection always shown.
constexpr DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
// The build fails if a style flag is added to or removed from kTreeStyle without this constant
// being changed to match.
static_assert(kTreeStyle == 0x50010027);

// The sheet's four settings-tree switches (show all items, sorted, checked items only, option flags).
enum OverviewStateT : std::size_t {
    // These values index sheet->m_OverviewState, so their order (0 to 3) must match that array.
    OverviewState_ShowAll,
    OverviewState_Sorted,
    OverviewState_CheckedOnly,
    OverviewState_OptionFlags
};

// The value lists the tree names from the printer profile, in reading order.
struct ValueListRow {
    OptionKey key;
    // Called through ->* on m_PageTree, with a list filled just before for this row.
    void (CCommonPageTree::*setter)(const catalog::StringList*);
    // true fills through FillFromProfileList with flag 1; false uses the plain fill.
    bool numbered;
    // The mode is set on the shared reader and never reset, so a -1 row reads with whatever mode
    // the last row that set one left behind.
    int colourMode; // the reader's colour mode for the list (-1: as it is)
};
// CL_SCCPRF appears twice, once read in colour mode 1 and once in mode 3, each going to its own
// setter. Row order decides which colour mode each later row reads with.
constexpr std::array<ValueListRow, 23> kValueLists = {{
    {key::CL_SIMLT, &CCommonPageTree::SetValueList_CL_SIMLT, true, -1},
    {key::CL_ADUSRI, &CCommonPageTree::SetValueList_CL_ADUSRI, true, -1},
    {key::CL_TCFI, &CCommonPageTree::SetValueList_CL_TCFI, true, -1},
    {key::CL_RGBMD, &CCommonPageTree::SetValueList_CL_RGBMD, true, -1},
    {key::CL_OUTPF, &CCommonPageTree::SetValueList_CL_OUTPF, true, -1},
    {key::SP_FMNUM, &CCommonPageTree::SetValueList_SP_FMNUM, true, -1},
    {key::OUT_WTNO, &CCommonPageTree::SetValueList_OUT_WTNO, true, -1},
    {key::OT_IMGC, &CCommonPageTree::SetValueList_OT_IMGC, true, -1},
    {key::CL_RIPR, &CCommonPageTree::SetValueList_CL_RIPR, true, -1},
    {key::CL_CIPR, &CCommonPageTree::SetValueList_CL_CIPR, true, -1},
    {key::CL_PRPR, &CCommonPageTree::SetValueList_CL_PRPR, true, -1},
    {key::NR_TEMPL, &CCommonPageTree::SetValueList_NR_TEMPL, true, -1},
    {key::OT_ATRPRS, &CCommonPageTree::SetValueList_OT_ATRPRS, true, -1},
    {key::OUT_IMTE, &CCommonPageTree::SetValueList_OUT_IMTE, true, -1},
    {key::OUT_IMPGS, &CCommonPageTree::SetValueList_OUT_IMPGS, true, -1},
    {key::PR_PPRF, &CCommonPageTree::SetValueList_PR_PPRF, true, -1},
    {key::OUT_PGST, &CCommonPageTree::SetValueList_OUT_PGST, true, -1},
    {key::OUT_IDXSTF, &CCommonPageTree::SetValueList_OUT_IDXSTF, true, -1},
    {key::OUT_PBSTF, &CCommonPageTree::SetValueList_OUT_PBSTF, true, -1},
    {key::CL_RPCL, &CCommonPageTree::SetValueList_CL_RPCL, true, -1},
    {key::CL_SCCPRF, &CCommonPageTree::SetValueList_CL_SCCPRF1, true, 1},
    {key::CL_SCCPRF, &CCommonPageTree::SetValueList_CL_SCCPRF3, true, 3},
    {key::PG_PTYPE, &CCommonPageTree::SetValueList_PG_PTYPE, false, -1},
}};

// The sheet's pages as the overview update reads and marks them.
class CSheetPages final : public pages::IOverviewPages {
public:
    // Holds a reference to the sheet, so it lives only as a local inside UpdateTree.
    explicit CSheetPages(CPrintOptionPropSheet& sheet) : m_Sheet(sheet) {}
    int GetPageCount() const override { return m_Sheet.GetPageCount(); }
    // Null when the sheet has no page at the position.
    const PageInfoPage* GetPageInfo(int position) const override {
        const CPrintOptionPropPage* page = m_Sheet.GetPageAt(position);
        return page != nullptr ? &page->PageInfo() : nullptr;
    }
    // A missing page counts as clean.
    bool IsOverviewDirty(int position) const override {
        const CPrintOptionPropPage* page = m_Sheet.GetPageAt(position);
        return page != nullptr && page->IsOverviewDirty() != 0;
    }
    // A missing page counts as unedited.
    bool HasEditedMark(int position) const override {
        const CPrintOptionPropPage* page = m_Sheet.GetPageAt(position);
        return page != nullptr && page->HasEditedMark() != 0;
    }
    // Positions with no page are skipped without notice.
    void SetOverviewDirty(int position, int dirty) override {
        if (CPrintOptionPropPage* page = m_Sheet.GetPageAt(position))
            page->SetOverviewDirty(dirty);
    }

private:
    CPrintOptionPropSheet& m_Sheet;
};

} // namespace

// The page to itself: place the tree now that the sheet's page list exists (see PlaceTree).
constexpr UINT UM_PLACETREE = WM_APP + 0x21;

// UM_PLACETREE is posted by the page to itself; the other three messages come from the tree
// control.
UI_MESSAGE_MAP(CPropSettingStates, CPrintOptionPropPage,
               Message<&CPropSettingStates::OnPlaceTree>(UM_PLACETREE),
               Message<&CPropSettingStates::OnTreeItemDblClk>(UM_TREEITEMDBLCLK),
               Message<&CPropSettingStates::OnIsOptionChecked>(UM_ISOPTIONCHECKED),
               Message<&CPropSettingStates::OnQueryOptionItem>(UM_QUERYOPTIONITEM))

CPropSettingStates::CPropSettingStates() : CPrintOptionPropPage(IDD_PROP_SETTINGSTATES) {}

CPropSettingStates::~CPropSettingStates() = default;

BOOL CPropSettingStates::OnInitDialog() {
    CPrintOptionPropPage::OnInitDialog();
    // Saved so OnSetActive can tell when the sheet's check-state switch has changed since the tree
    // was made.
    m_SavedCheckState = Sheet() != nullptr ? Sheet()->m_CheckState : 0;
    MORVEK_SPAN("overview: init");
    if (!CreateTree())
        return FALSE;
    // The page is not shown yet: the tree is drawn once, when it is full (each item put in would otherwise
    // ask for a redraw of its line).
    const CRedrawLock hold(*m_PageTree);
    // The redraw lock ends when this scope closes, so the fully built tree is drawn in one pass.
    return BuildTreeFromTabs();
}

int CPropSettingStates::CreateTree() {
    // An existing tree window is destroyed together with its object. An object that has no window
    // is reused.
    if (m_PageTree != nullptr && m_PageTree->m_hWnd != nullptr) {
        m_PageTree->DestroyWindow();
        m_PageTree.reset();
    }
    if (m_PageTree == nullptr)
        m_PageTree = std::make_unique<CPageTreeCtrl>();
    RECT rect{};
    // The tree first covers the page's own rectangle, in client coordinates; PlaceTree resizes it
    // later.
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    MORVEK_SPAN("overview: tree creation");
    const bool created = m_PageTree->CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "PageTree_Setting", kTreeStyle,
                                              rect, this, IDC_OVERVIEW_TREE);
    CPrintOptionPropSheet* sheet = Sheet();
    // The records, unit and flags are handed over even if CreateEx failed; that failure only shows
    // in the return value.
    m_PageTree->SetPrintOption(m_Record);
    m_PageTree->CopyComparePrintOption(sheet != nullptr ? sheet->GetDefaultOption() : nullptr);
    // Without a sheet the length unit defaults to 1.
    m_PageTree->SetLengthUnit(sheet != nullptr ? sheet->m_LengthUnit : 1);
    m_PageTree->SetPrinterModel(GetPrinterModel());
    m_PageTree->EnableDoubleClickNotify();
    m_PageTree->EnableInfoSuffixRemoval();
    LoadValueListsFromProfile();
    // The value lists were just loaded, so no refill is pending.
    SetRefillPending(0);
    if (sheet != nullptr) {
        const auto& state = sheet->m_OverviewState;
        // Show-all and sorted are passed together because the tree takes them in a single call.
        m_PageTree->SetShowAllItems(state[OverviewState_ShowAll], state[OverviewState_Sorted]);
        m_PageTree->SetShowCheckedOnly(state[OverviewState_CheckedOnly]);
        m_PageTree->SetShowOptionFlags(state[OverviewState_OptionFlags]);
        // State images are attached only while the sheet's check-state switch is on.
        if (sheet->m_CheckState != 0)
            m_PageTree->AttachStateImages();
    }
    return created ? 1 : 0;
}

void CPropSettingStates::LoadValueListsFromProfile() {
    if (m_PageTree == nullptr || Sheet() == nullptr)
        return;
    MORVEK_SPAN("overview: value lists from the profile");
    std::array<char, SheetProfilePathSize> path{};
    // Without a profile path, or with a profile that fails to load, the tree keeps the lists it
    // had.
    if (!Sheet()->GetProfilePath(path))
        return;
    CPrinterInfoFile reader;
    if (!reader.Load(path.data()))
        return;
    for (const ValueListRow& row : kValueLists) {
        // A new list for each row, so names from one key never carry into the next.
        catalog::StringList names;
        if (row.colourMode >= 0)
            reader.m_ColorMode = row.colourMode;
        if (row.numbered)
            Sheet()->FillFromProfileList(&reader, nullptr, row.key, &names, 1);
        else
            Sheet()->FillFromProfileListPlain(&reader, nullptr, row.key, &names);
        (m_PageTree.get()->*row.setter)(&names);
    }
    // The reader is cleared only after every row has been read.
    reader.Clear();
}

void CPropSettingStates::ReloadValueLists() {
    if (m_PageTree == nullptr || Sheet() == nullptr)
        return;
    std::array<char, SheetProfilePathSize> path{};
    // When a profile path exists, a profile that then fails to load still leaves the earlier lists
    // in place.
    if (Sheet()->GetProfilePath(path)) {
        LoadValueListsFromProfile();
        return;
    }
    // Without a profile path, every list is set to the same empty list, which clears names left
    // from an earlier profile.
    const catalog::StringList none;
    for (const ValueListRow& row : kValueLists)
        (m_PageTree.get()->*row.setter)(&none);
}

int CPropSettingStates::BuildTreeFromTabs() {
    // Returns 0 before the page window exists, and without a tree, a sheet or a tab control.
    if (m_hWnd == nullptr || m_PageTree == nullptr || Sheet() == nullptr)
        return 0;
    CTabCtrl* tabs = Sheet()->GetTabControl();
    if (tabs == nullptr || tabs->m_hWnd == nullptr)
        return 0;
    MORVEK_SPAN("overview: build from the sheet's tabs");
    return m_PageTree->BuildFromSheetTabs(tabs->m_hWnd, -1) != 0 ? 1 : 0;
}

void CPropSettingStates::PlaceTree() {
    if (m_PageTree == nullptr || m_PageTree->m_hWnd == nullptr || Sheet() == nullptr)
        return;
    CPageListCtrl* list = Sheet()->GetPageList();
    CTabCtrl* tabs = Sheet()->GetTabControl();
    if (list == nullptr || list->m_hWnd == nullptr || tabs == nullptr || tabs->m_hWnd == nullptr) {
        // The window opening on this page shows it before it makes the page list: placed once more when
        // the opening is done. Without a list then, nowhere is defined to reach: the tree keeps its place.
        if (!m_PlacePosted && m_hWnd != nullptr) {
            // The flag is set here and cleared nowhere in this file, so at most one deferred
            // placement is ever posted.
            m_PlacePosted = true;
            PostMessage(UM_PLACETREE);
        }
        return;
    }
    RECT page{};
    RECT tabRect{};
    RECT listRect{};
    GetWindowRect(&page);
    tabs->GetWindowRect(&tabRect);
    list->GetWindowRect(&listRect);
    // Screen coordinates. Example: a tab control whose right edge is at 600 and a page list whose
    // bottom is at 520 give a tree from the page's top-left corner to (596, 520).
    RECT rect{page.left, page.top, tabRect.right - 4, listRect.bottom};
    // The restore-defaults button the base puts at the bottom of the page stays clear of the tree.
    if (RestoreDefaultsButton().m_hWnd != nullptr) {
        RECT button{};
        RestoreDefaultsButton().GetWindowRect(&button);
        // Example: a button whose top is at 500 lowers that bottom from 520 to 496.
        rect.bottom = std::min(rect.bottom, button.top - 4);
    }
    // MoveWindow takes coordinates in the page's client space.
    ScreenToClient(&rect);
    m_PageTree->MoveWindow(rect, true);
}

BOOL CPropSettingStates::OnSetActive() {
    MORVEK_SPAN("overview: activation");
    CPrintOptionPropSheet* sheet = Sheet();
    const int checkState = sheet != nullptr ? sheet->m_CheckState : 0;
    // A change of the check-state switch, or a build-common mark, forces the tree to be made
    // again. The mark is cleared and the state saved so the rebuild happens only once.
    if (checkState != m_SavedCheckState || GetBuildCommonFlag() != 0) {
        m_RecreateTree = 1;
        SetBuildCommonFlag(0);
        m_SavedCheckState = checkState;
    }
    // A tree that cannot be made refuses the activation.
    if (m_RecreateTree != 0 && !CreateTree())
        return FALSE;
    {
        // The activation comes before the page is shown, and showing it draws the whole tree: until then
        // its changes need not each be drawn.
        const HWND tree = m_PageTree != nullptr ? m_PageTree->m_hWnd : nullptr;
        // The lock is taken only while the tree is hidden.
        const CRedrawLock hold(tree, !::IsWindowVisible(tree)); // holds nothing without a tree
        if (m_RecreateTree != 0 && !BuildTreeFromTabs())
            return FALSE;
        PlaceTree();
        // A new tree gets a full rebuild; otherwise only the pages marked since the last showing
        // are recomputed.
        if (m_RecreateTree != 0)
            OnReloaded();
        else
            UpdateTree();
    }
    // Cleared only here, so a failed creation or build keeps the rebuild pending for the next
    // activation.
    m_RecreateTree = 0;
    const BOOL shown = CPrintOptionPropPage::OnSetActive();
    PlaceTree(); // the base may have made its restore-defaults button
    if (m_PageTree != nullptr && m_PageTree->m_hWnd != nullptr)
        m_PageTree->SetGrayBackground(m_PageTree->IsWindowEnabled() ? 0 : 1);
    return shown;
}

BOOL CPropSettingStates::OnKillActive() {
    // After the first leave, updates are incremental until the next reload.
    m_FullRebuild = 0;
    // UpdateTree compares this saved mode with the mode at the next showing, and recomputes every
    // page if they differ.
    m_SavedColourMode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    return CPrintOptionPropPage::OnKillActive();
}

int CPropSettingStates::UpdateTree() {
    if (m_PageTree == nullptr || m_PageTree->m_hWnd == nullptr || Sheet() == nullptr)
        return 0;
    MORVEK_SPAN("overview: update tree");
    CTreeModel model;
    // The model starts from what the tree shows, so pages that are not recomputed keep their
    // lines.
    m_PageTree->ReadFromTree(model);
    CSheetPages pages(*Sheet());
    pages::OverviewUpdate update;
    update.fullRebuild = m_FullRebuild != 0;
    update.colourMode = Sheet()->m_ColourMode;
    update.savedColourMode = m_SavedColourMode;
    update.showAll = Sheet()->m_OverviewState[OverviewState_ShowAll] != 0;
    update.layoutMode = CLayoutMode::GetLayoutMode(m_Record);
    // If any page fails, the half-updated model is dropped and the tree keeps what it showed.
    if (!pages::UpdateOverviewModel(*m_PageTree, model, pages, update))
        return 0;
    m_PageTree->WriteToTree(model);
    m_PageTree->ScrollToTopLeft();
    return 1;
}

void CPropSettingStates::OnReloaded() {
    // The flag stays set until the page is left (OnKillActive), so updates made before then are
    // full too.
    m_FullRebuild = 1;
    UpdateTree();
}

void CPropSettingStates::RefillLists() {
    // The lists are reloaded first, so the full rebuild names values from the current profile.
    ReloadValueLists();
    OnReloaded();
}

void CPropSettingStates::OnOptionChanged(PrinterModelT model, int* changed) {
    if (m_PageTree != nullptr) {
        // The record compared against and the printer model are refreshed before the base handles
        // the change, so differences are marked against the sheet's current defaults.
        m_PageTree->CopyComparePrintOption(Sheet() != nullptr ? Sheet()->GetDefaultOption() : nullptr);
        m_PageTree->SetPrinterModel(GetPrinterModel());
    }
    CPrintOptionPropPage::OnOptionChanged(model, changed);
}

int CPropSettingStates::IsItemShown(int itemIndex, int pageType) {
    CPrintOptionPropPage* page = Sheet() != nullptr ? Sheet()->GetPage(pageType) : nullptr;
    // Answered by the page of that type; 0 when the sheet has no such page.
    return page != nullptr ? page->IsItemShown(itemIndex, pageType) : 0;
}

void CPropSettingStates::ShowOptionOfTreeItem(HTREEITEM item) {
    if (item == nullptr || m_PageTree == nullptr || Sheet() == nullptr)
        return;
    CPageInfo* store = Sheet()->GetPageInfoStore();
    if (store == nullptr)
        return;
    // An item's data is a page position when the page store gives it a page type; otherwise it
    // belongs to an option line.
    const auto isPage = [store](DWORD_PTR data) { return store->GetPageType(static_cast<int>(data)) != -1; };
    const DWORD_PTR data = m_PageTree->GetItemData(item);
    if (isPage(data)) {
        // A page node opens its page without selecting any option.
        Sheet()->SendMessage(UM_SHOWOPTIONPAGE, data, 0);
        return;
    }
    HTREEITEM parent = m_PageTree->GetParentItem(item);
    // For an option line, the nearest ancestor that is a page node gives the page to open.
    while (parent != nullptr && !isPage(m_PageTree->GetItemData(parent)))
        parent = m_PageTree->GetParentItem(parent);
    // A line with no page node above it does nothing.
    if (parent == nullptr)
        return;
    const DWORD_PTR position = m_PageTree->GetItemData(parent);
    Sheet()->SendMessage(UM_SHOWOPTIONPAGE, position, position == data ? 0 : static_cast<LPARAM>(data));
}

int CPropSettingStates::IsOptionChecked(int boxId, int pageType) {
    CPrintOptionPropPage* page = Sheet() != nullptr ? Sheet()->GetPage(pageType) : nullptr;
    CPageInfo* store = Sheet() != nullptr ? Sheet()->GetPageInfoStore() : nullptr;
    if (page == nullptr || store == nullptr)
        return 0;
    // The tree's box id is the option's control id shifted by CheckBoxIdOffset.
    const int controlId = boxId - rules::CheckBoxIdOffset;
    // A page with locked checks answers for itself, before any layout or lump-check lookup.
    if (page->HasLockedChecks())
        return page->IsControlLumpChecked(controlId) != 0 ? 1 : 0;
    // Layout commands are answered by the layout mode, not by the lump-check manager.
    if (CLayoutMode::IsNoLayoutCommand(controlId))
        return CLayoutMode::GetLayoutCheck(controlId);
    const int pageIndex = store->FindPageIndex(pageType, false);
    const PageInfoPage info = store->GetPage(pageIndex);
    const int item = page->FindItemIndex(info, controlId);
    // A control the page's item list does not contain reads as unchecked.
    if (item < 0 || item >= static_cast<int>(info.Items.size()))
        return 0;
    return CLumpCheckManager::GetInstance()->IsChecked(info.Items[static_cast<std::size_t>(item)].OptionKey);
}

LRESULT CPropSettingStates::OnPlaceTree(WPARAM, LPARAM) {
    PlaceTree();
    return 0;
}

LRESULT CPropSettingStates::OnTreeItemDblClk(WPARAM item, LPARAM) {
    // A null item is ignored.
    if (item != 0)
        ShowOptionOfTreeItem(reinterpret_cast<HTREEITEM>(item));
    return 0;
}

LRESULT CPropSettingStates::OnIsOptionChecked(WPARAM boxId, LPARAM pageType) {
    // wParam carries the box id and lParam the page type.
    return IsOptionChecked(static_cast<int>(boxId), static_cast<int>(pageType));
}

LRESULT CPropSettingStates::OnQueryOptionItem(WPARAM itemIndex, LPARAM pageType) {
    // wParam carries the item index and lParam the page type.
    return IsItemShown(static_cast<int>(itemIndex), static_cast<int>(pageType));
}
