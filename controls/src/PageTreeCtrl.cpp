/*
 * Connects a settings-page tree control to a separate tree model. CTreeCtrlView wraps the
 * control's native item calls behind the CTreeView interface and counts each insert, update and
 * delete. CCommonPageTreeCtrl reads the control into a CTreeModel, lets BuildModel change that
 * model, and writes it back. CPageTreeCtrl builds the model from a sheet's tab captions, splitting
 * each caption into a path of nodes, and asks its parent window by message whether options are
 * checked or shown. Painting goes through an off-screen canvas, and custom draw tints the rows
 * whose text starts with the change mark.
 */
#include "controls/PageTreeCtrl.h"
#include "platform/Spans.h"

#include "controls/ControlImages.h"
#include "controls/PageIcons.h"
#include "device/LayoutMode.h"
#include "optionmodel/TextUtilities.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "platform/ui/Resources.h"
#include "rules/SheetContext.h"

#include <utility>

namespace {

constexpr COLORREF kChangedLineBack = 0xFFECDE; // light blue behind a changed ("*") line
// Passed as the mask colour when LoadStateImages loads the check-state strip, so pixels of this
// colour are not drawn.
constexpr COLORREF kStateImageMask = 0x0000FF;  // red
// Added to a control id to form the check-box id sent to the parent by IsItemChecked; for example,
// ControlId 15 with LumpCheckRef 1 gives box 215.
constexpr int kCheckBoxIdOffset = 200;

// The adapter stores native HTREEITEM handles in the opaque CTreeView::Item, so converting back is
// a plain cast.
HTREEITEM ToItem(CTreeView::Item item) {
    return static_cast<HTREEITEM>(item);
}

} // namespace

// --- tree view adapter

CTreeView::Item CTreeCtrlView::GetNextItem(Item item, unsigned relation) {
    // The caret is found without a start item, so any item passed with this relation is ignored.
    if (relation == TreeRel_Caret)
        return m_Tree.GetNextItem(nullptr, TVGN_CARET);
    // A null item with the child relation stands for the top level, so the first root child is
    // returned.
    if (item == nullptr && relation == TreeRel_Child)
        return m_Tree.GetNextItem(TVI_ROOT, TVGN_CHILD);
    // Other relations need a real start item; only the root relation is passed on with a null
    // item.
    if (item == nullptr && relation != TreeRel_Root)
        return nullptr;
    // The relation code is handed to the control as it is.
    return m_Tree.GetNextItem(ToItem(item), relation);
}

bool CTreeCtrlView::GetItem(Item item, ItemFields& fields) {
    // The control cuts any text longer than this 1024-byte buffer can hold, terminator included.
    char text[1024] = {};
    TVITEMA tv{};
    tv.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM | TVIF_STATE | TVIF_SELECTEDIMAGE;
    tv.hItem = ToItem(item);
    tv.stateMask = TreeStateMask_Read;
    tv.pszText = text;
    tv.cchTextMax = sizeof text;
    if (!m_Tree.GetItem(&tv))
        return false;
    fields.Text = text;
    fields.Image = tv.iImage;
    fields.SelectedImage = tv.iSelectedImage;
    // Only the bits in the read mask are kept, so other state bits the control reports never reach
    // the model.
    fields.State = tv.state & TreeStateMask_Read;
    fields.Data = static_cast<std::int64_t>(tv.lParam);
    return true;
}

CTreeView::Item CTreeCtrlView::InsertItem(Item parent, Item after, bool first, const ItemFields& fields) {
    // The counter grows on every call, even a failed one, so it counts calls rather than effective
    // changes.
    ++m_Changes;
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent != nullptr ? ToItem(parent) : TVI_ROOT;
    // first wins over after; a null after appends the item behind its last sibling.
    insert.hInsertAfter = first ? TVI_FIRST : (after != nullptr ? ToItem(after) : TVI_LAST);
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM | TVIF_STATE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<char*>(fields.Text.c_str());
    insert.item.iImage = fields.Image;
    insert.item.iSelectedImage = fields.SelectedImage;
    insert.item.state = fields.State;
    insert.item.stateMask = TreeStateMask_Read;
    insert.item.lParam = static_cast<LPARAM>(fields.Data);
    return m_Tree.InsertItem(&insert);
}

bool CTreeCtrlView::SetItem(Item item, const ItemFields& fields) {
    ++m_Changes;
    TVITEMA tv{};
    tv.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_PARAM | TVIF_STATE | TVIF_SELECTEDIMAGE;
    tv.hItem = ToItem(item);
    tv.pszText = const_cast<char*>(fields.Text.c_str());
    tv.iImage = fields.Image;
    tv.iSelectedImage = fields.SelectedImage;
    tv.state = fields.State;
    // Updates use their own state mask, so any state bits outside it keep their current value in
    // the control.
    tv.stateMask = TreeStateMask_Update;
    tv.lParam = static_cast<LPARAM>(fields.Data);
    return m_Tree.SetItem(&tv);
}

bool CTreeCtrlView::DeleteItem(Item item) {
    ++m_Changes;
    // A null item deletes from TVI_ROOT, which empties the whole tree.
    return m_Tree.DeleteItem(item != nullptr ? ToItem(item) : TVI_ROOT);
}

// Selecting an item is not counted as a change.
bool CTreeCtrlView::SelectItem(Item item) {
    return m_Tree.SelectItem(ToItem(item));
}

// --- settings tree control

UI_MESSAGE_MAP(CCommonPageTreeCtrl, CTreeCtrl,
               ReflectNotify<&CCommonPageTreeCtrl::OnCustomDraw>(NM_CUSTOMDRAW),
               Message<&CCommonPageTreeCtrl::OnPaint>(WM_PAINT))

CCommonPageTreeCtrl::CCommonPageTreeCtrl(const std::string& pageInfoName) : CCommonPageTree(pageInfoName) {}

int CCommonPageTreeCtrl::ReadFromTree(CTreeModel& model) {
    // A fresh adapter is made for each call, so its change count starts at zero.
    CTreeCtrlView view(*this);
    return model.ReadFromTree(view);
}

int CCommonPageTreeCtrl::WriteToTree(const CTreeModel& model) {
    CTreeCtrlView view(*this);
    const int result = model.WriteToTree(view);
    // Records how many insert, update and delete calls the write made; for example, 3 when the
    // model renamed one item and added two.
    m_LastWriteChanges = view.GetChangeCount();
    return result;
}

// Reads the control first, so BuildModel starts from the current items, then writes the model back
// and scrolls home. It returns BuildModel's result and drops the read and write results.
int CCommonPageTreeCtrl::Rebuild(int mode) {
    MORVEK_SPAN("overview: tree build");
    CTreeModel model;
    ReadFromTree(model);
    const int result = BuildModel(model, mode);
    WriteToTree(model);
    ScrollToTopLeft();
    return result;
}

void CCommonPageTreeCtrl::ScrollToTopLeft() {
    // Sent as scroll messages so the control moves to its first column and row by its own rules.
    SendMessage(WM_HSCROLL, SB_LEFT, 0);
    SendMessage(WM_VSCROLL, SB_TOP, 0);
}

LRESULT CCommonPageTreeCtrl::OnPaint(WPARAM dc, LPARAM) {
    // A WM_PAINT that carries a device context asks for painting into that context, so the default
    // handling does it.
    if (dc != 0)
        return Default();
    const CPaintDC paint(m_hWnd);
    // A failed BeginPaint leaves nothing to paint.
    if (paint.m_hDC == nullptr)
        return 0;
    RECT client{};
    GetClientRect(&client);
    // The rows are drawn into an off-screen canvas the size of the client area and then copied in
    // one blit, so the erase and the redraw never show separately on screen.
    const CDibCanvas canvas(client.right, client.bottom);
    if (!canvas.IsValid()) {
        // When no canvas can be made, the tree paints straight into the paint context.
        DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(paint.m_hDC), 0);
        return 0;
    }
    // The tree's own background, then its rows: given a device context, the tree draws every visible row.
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Handle()), 0);
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(canvas.Handle()), 0);
    // Only the invalid rectangle is copied. For example, an rcPaint of (10,20)-(110,60) copies a
    // 100x40 block from the same place on the canvas.
    const RECT& part = paint.m_ps.rcPaint;
    ::BitBlt(paint, part.left, part.top, part.right - part.left, part.bottom - part.top, canvas, part.left,
             part.top, SRCCOPY);
    return 0;
}

// Rebuilds the normal image list from a duplicate of the shared page icons. m_IconIds lists the
// loaded ids only while the duplicate exists.
void CCommonPageTreeCtrl::CreateImageList(int replaceFirstIcon) {
    // A copy of the page icons made once per process: this list may replace its first icon below.
    const controls::IconImages& icons = controls::IconImagesFor(controls::kPageIconIds);
    // Frees the list made by any earlier call before the new one is attached.
    m_NormalImages.DeleteImageList();
    if (icons.images != nullptr)
        m_NormalImages.Attach(::ImageList_Duplicate(icons.images));
    SetImageList(m_NormalImages, TVSIL_NORMAL);
    m_IconIds = m_NormalImages.Handle() != nullptr ? icons.loaded : std::vector<int>{};
    // A zero flag or an empty list leaves the icons exactly as they were duplicated.
    if (replaceFirstIcon == 0 || m_IconIds.empty())
        return;
    OSVERSIONINFOEXA version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const bool known = ::GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version)) != FALSE;
#pragma GCC diagnostic pop
    // The first icon is replaced only when the version is known, the platform is NT, the major
    // version is 6 and the product is a workstation.
    if (!known || version.dwPlatformId != VER_PLATFORM_WIN32_NT || version.dwMajorVersion != 6 ||
        version.wProductType != VER_NT_WORKSTATION)
        return;
    const UINT codePage = ::GetACP();
    // Within those, only for these ANSI code pages or for minor version 2. If the alternate icon
    // fails to load, icon 0 stays.
    if (codePage == 949 || codePage == 950 || codePage == 1252 || version.dwMinorVersion == 2) {
        if (HICON icon = platform::ui::LoadIconResource(IDI_PAGE_DEFAULT_ALT))
            ::ImageList_ReplaceIcon(m_NormalImages, 0, icon);
    }
}

void CCommonPageTreeCtrl::LoadStateImages(CImageList& list) {
    // Images 16 pixels wide from the check-state bitmap become the tree's state images, shown per
    // item by its state image index.
    list.Create(IDB_CHECK_STATES, 16, 1, kStateImageMask);
    SetImageList(list, TVSIL_STATE);
}

void CCommonPageTreeCtrl::AttachStateImages() {
    // The list is kept in a member so it lives as long as the tree uses it.
    LoadStateImages(m_StateImages);
}

// Searches depth-first from start and then through start's later siblings for an item whose data
// equals pageIndex; a null start means the first top-level item. It descends into an item only
// when the item's first child carries page-node data.
HTREEITEM CCommonPageTreeCtrl::FindTreeItemByPage(int pageIndex, HTREEITEM start) {
    if (start == nullptr)
        start = GetNextItem(TVI_ROOT, TVGN_CHILD);
    for (HTREEITEM item = start; item != nullptr; item = GetNextSiblingItem(item)) {
        if (static_cast<std::int64_t>(GetItemData(item)) == pageIndex)
            return item;
        HTREEITEM child = GetChildItem(item);
        if (child != nullptr && IsPageNodeData(static_cast<std::int64_t>(GetItemData(child)))) {
            if (HTREEITEM hit = FindTreeItemByPage(pageIndex, child))
                return hit;
        }
    }
    return nullptr;
}

void CCommonPageTreeCtrl::OnCustomDraw(NMHDR* header, LRESULT* result) {
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    *result = CDRF_DODEFAULT;
    // With change highlighting off, the control's default drawing is left untouched.
    if (m_ChangeHighlightOn == 0)
        return;
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        // Focus and the mark string are fetched once per paint pass and reused for every row;
        // CDRF_NOTIFYITEMDRAW asks for the per-row stage below.
        m_PaintFocused = CWnd::GetFocus() == this;
        m_PaintMark = platform::LoadResString(IDS_CHANGE_MARK);
        *result = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT)
        return;
    auto item = reinterpret_cast<HTREEITEM>(draw->nmcd.dwItemSpec);
    const std::string text = GetItemText(item);
    const std::string& mark = m_PaintMark;
    // Selection colours apply only while the tree has focus; an unfocused selected row falls
    // through to the mark test.
    if (m_PaintFocused && (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) != 0) {
        draw->clrText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
        draw->clrTextBk = ::GetSysColor(COLOR_HIGHLIGHT);
    } else if (!mark.empty() && text.rfind(mark, 0) == 0) {
        draw->clrText = ::GetSysColor(COLOR_WINDOWTEXT);
        draw->clrTextBk = kChangedLineBack;
    } else {
        // The background is left to the control's default.
        draw->clrText = ::GetSysColor(COLOR_WINDOWTEXT);
    }
}

// --- settings-state tree

namespace {

// A function-local static shared by every CPageTreeCtrl instance; it stays empty until
// SetItemEnabledQuery is called.
CPageTreeCtrl::ItemEnabledQuery& EnabledQuery() {
    static CPageTreeCtrl::ItemEnabledQuery query;
    return query;
}

} // namespace

// Replaces the query for all instances; an empty query makes every item count as enabled.
void CPageTreeCtrl::SetItemEnabledQuery(ItemEnabledQuery query) {
    EnabledQuery() = std::move(query);
}

UI_MESSAGE_MAP(CPageTreeCtrl, CCommonPageTreeCtrl, Message<&CPageTreeCtrl::OnLButtonDblClk>(WM_LBUTTONDBLCLK))

CPageTreeCtrl::CPageTreeCtrl() : CCommonPageTreeCtrl(GetSheetPageInfoName()) {}

CPageTreeCtrl::CPageTreeCtrl(const std::string& pageInfoName) : CCommonPageTreeCtrl(pageInfoName) {}

LRESULT CPageTreeCtrl::AskParent(UINT message, WPARAM wParam, LPARAM lParam) const {
    // The message is sent synchronously. With no window or no parent the answer is 0, so the
    // callers' queries read as false.
    HWND parent = m_hWnd != nullptr ? ::GetParent(m_hWnd) : nullptr;
    return parent != nullptr ? ::SendMessageA(parent, message, wParam, lParam) : 0;
}

int CPageTreeCtrl::IsItemChecked(const PageInfoItem& item, int pageType) {
    // A LumpCheckRef of 1 means the item's own ControlId names the box; any other value names it
    // directly, so LumpCheckRef 7 gives box 207. Any nonzero reply from the parent counts as
    // checked.
    const int boxId = (item.LumpCheckRef == 1 ? item.ControlId : item.LumpCheckRef) + kCheckBoxIdOffset;
    return AskParent(UM_ISOPTIONCHECKED, static_cast<WPARAM>(boxId), pageType) != 0 ? 1 : 0;
}

int CPageTreeCtrl::IsItemEnabledOnPage(const PageInfoItem& item, int pageType) {
    // An item with CommonCheckRef 0, or any item while no query is set, counts as enabled.
    if (item.CommonCheckRef == 0 || !EnabledQuery())
        return 1;
    return EnabledQuery()(item, pageType);
}

int CPageTreeCtrl::IsItemShown(int itemIndex, int pageType, const PageInfoItem&) {
    // Only the item index and the page type go to the parent; the PageInfoItem itself is not used.
    return AskParent(UM_QUERYOPTIONITEM, static_cast<WPARAM>(itemIndex), pageType) != 0 ? 1 : 0;
}

int CPageTreeCtrl::BuildFromSheetTabs(HWND tabControl, int mode) {
    // Icons and change highlighting are switched on before the tab control is checked, so they
    // stay on even when 0 is returned and no tree is written.
    m_Mode = mode;
    CTreeModel model;
    CreateImageList(1);
    EnablePageIcons(1);
    EnableChangeHighlight(1);
    if (tabControl == nullptr || !::IsWindow(tabControl))
        return 0;
    CTabCtrl* tabs = CWnd::FromHandleAs<CTabCtrl>(tabControl);
    const int count = tabs->GetItemCount();
    // A node carries the position of the first tab it stands for, the page the page list lists for it: the
    // four layout tabs make one node "レイアウト" (its data the first layout tab's position, the layout
    // entry's page key), and a tab whose text another tab had comes to that tab's node. The tabs are the
    // page-information store's pages less those the sheet does not build, so nothing here is a store
    // position.
    for (int i = 0; i < count; ++i) {
        // Each caption, after layout folding, is inserted as a path under the root, unmarked and
        // appended last.
        TreeItem node = InsertSheetPageNode(model, FoldLayoutCaptionPath(tabs->GetItemText(i)), TreeItemRoot,
                                            0, TreeItemLast);
        // IsNode guards against the root or null that InsertSheetPageNode can return for an empty,
        // excluded or failed caption.
        if (CTreeModel::IsNode(node) && !IsPageNodeData(model.GetItemData(node)))
            model.SetItemData(node, i);
    }
    WriteToTree(model);
    return 1;
}

// Recursive. It cleans the path, splits off the first component, finds or creates that child under
// parent, and recurses with the rest beneath it. It returns the deepest node, returns parent when
// the text ends up empty, and returns null when an insert fails.
TreeItem CPageTreeCtrl::InsertSheetPageNode(CTreeModel& model, const std::string& path, TreeItem parent,
                                            int changed, TreeItem insertAfter) {
    std::string text = path;
    ReplaceModePlaceholder(text);
    RemoveInfoSuffix(text);
    // With option flags set, an excluded page becomes empty text, which returns parent unchanged.
    if (m_OptionFlags != 0 && IsPageExcluded(text) != 0)
        text.clear();
    if (text.empty())
        return parent;
    // The first component becomes head and text keeps the rest, which is empty at the last
    // component.
    std::string head = SplitEscapedToken(text, platform::LoadResString(IDS_CAPTION_SEPARATOR));
    bool marked = false;
    // Only the last component of a path carries the change mark.
    if (changed != 0 && text.empty()) {
        head = AddChangeMark(head, changed);
        marked = true;
    }
    // Children are matched on their text without marks, so a node marked earlier is found again
    // and takes the current head as its text.
    TreeItem node = FindChildByText(model, parent, RemoveMarks(head));
    if (node != nullptr) {
        model.SetItemText(node, head);
    } else {
        node = model.InsertText(head, parent, insertAfter);
        if (node == nullptr)
            return nullptr;
        // A new node starts with data -1; BuildFromSheetTabs may later give it a tab position.
        model.SetItemData(node, -1);
        if (m_PageIconsOn != 0) {
            const int image = GetPageImage(head);
            model.SetItemImage(node, image, image);
        }
        // A newly created marked node expands its parent, but only when the parent is a real node.
        if (marked && CTreeModel::IsNode(parent))
            model.Expand(parent, 0);
    }
    if (!text.empty())
        return InsertSheetPageNode(model, text, node, changed, insertAfter);
    return node;
}

void CPageTreeCtrl::SetGrayBackground(int on) {
    const COLORREF grey = ::GetSysColor(COLOR_SCROLLBAR);
    // Repeated "on" calls return early once the grey is set, so the saved colour is never
    // overwritten with grey.
    if (on != 0) {
        if (!IsWindowEnabled())
            EnableWindow(true);
        if (GetBkColor() == grey)
            return;
        m_SavedBackground = GetBkColor();
        if (SetBkColor(grey) == static_cast<COLORREF>(-1))
            return;
    } else {
        // Turning off restores the saved colour only while the background is still the grey set
        // here.
        if (GetBkColor() != grey)
            return;
        SetBkColor(m_SavedBackground);
    }
    // The whole client area is invalidated and erased so the new background shows.
    InvalidateRect(nullptr, true);
}

LRESULT CPageTreeCtrl::OnLButtonDblClk(WPARAM, LPARAM lParam) {
    if (m_DoubleClickNotify == 0)
        return Default();
    TVHITTESTINFO hit{};
    // Cast through short so that positions left of or above the client area keep their negative
    // sign.
    hit.pt.x = static_cast<short>(LOWORD(lParam));
    hit.pt.y = static_cast<short>(HIWORD(lParam));
    HitTest(&hit);
    // A double click on the expand button, or anywhere off a label, gets the default handling. On
    // a label, the parent receives the item handle and the default is skipped.
    if ((hit.flags & TVHT_ONITEMBUTTON) != 0 || (hit.flags & TVHT_ONITEMLABEL) == 0)
        return Default();
    AskParent(UM_TREEITEMDBLCLK, reinterpret_cast<WPARAM>(hit.hItem), 0);
    return 0;
}
