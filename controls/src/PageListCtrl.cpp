/*
 * Shows the pages of a tab control as a one-column, owner-drawn list in which each page is a row
 * and group heads can be closed to hide their member rows. Rebuild reads every tab caption, splits
 * it into a group and a title, and hands each item to AddItem, which keeps members after their
 * head in m_Items; InsertAllRows then mirrors the whole vector into rows. Each row's item data is
 * its vector index, and each item's row field is its current row, kept in step by UpdateRowIndexes
 * after rows are inserted or deleted. Selection, stepping and group toggling work through m_Items,
 * while drawing reads each row's state from the list view, and the subclassed header keeps the
 * user from resizing the column.
 */
#include "controls/PageListCtrl.h"

#include "controls/ControlImages.h"
#include "controls/PageIcons.h"
#include "controls/PageTree.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "optionmodel/TextChecks.h"
#include "optionmodel/TextUtilities.h"
#include "platform/Spans.h"
#include "platform/ui/Resources.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The page icons of the list, zero-terminated.
constexpr auto kIconIdList = [] {
    // One slot longer than the source and value-initialised, so the last entry stays 0 and marks
    // the end where BuildImageList's loop stops.
    std::array<int, controls::kPageIconIds.size() + 1> ids{};
    for (std::size_t i = 0; i < controls::kPageIconIds.size(); ++i)
        ids[i] = controls::kPageIconIds[i];
    return ids;
}();

// Offsets of the image cells left of a row's label.
constexpr int kStateImageOffset = 35;
// DrawItem places the state image 35 px and the small icon 19 px left of the label rect;
// OnLButtonDown counts a click as a triangle click only left of the small-icon cell, so these
// values must change together with the image widths.
constexpr int kSmallImageOffset = 19;
// Grey fill with white text marks the selected row while another window has the focus (see
// RowColours).
constexpr COLORREF kUnfocusedSelectionBack = RGB(100, 100, 100);
constexpr COLORREF kUnfocusedSelectionText = RGB(255, 255, 255);
// Pixels of this colour in the triangle bitmap become transparent when BuildStateImageList creates
// the image list.
constexpr COLORREF kTriangleMask = RGB(255, 0, 0);

// Moves a one-based state image index into the state-image bits (12 to 15) of an item state, the
// form SetItemState and GetItemState use.
UINT StateImage(int index) {
    return INDEXTOSTATEIMAGEMASK(index);
}

} // namespace

// --- header

UI_MESSAGE_MAP(CPageListHeader, CHeaderCtrl, Message<&CPageListHeader::OnSetCursor>(WM_SETCURSOR),
               Message<&CPageListHeader::OnLButtonDblClk>(WM_LBUTTONDBLCLK))

LRESULT CPageListHeader::OnSetCursor(WPARAM, LPARAM) {
    // Answering without calling Default keeps the header's own cursor handling from running at
    // all.
    return TRUE; // no resize cursor over the dividers
}

// The double click is swallowed here, and Default is never called.
LRESULT CPageListHeader::OnLButtonDblClk(WPARAM, LPARAM) {
    return 0; // no auto-sizing of the column
}

// --- common list

UI_MESSAGE_MAP(CCommonPageListCtrl, CListCtrl, Message<&CCommonPageListCtrl::OnLButtonDown>(WM_LBUTTONDOWN),
               Message<&CCommonPageListCtrl::OnSize>(WM_SIZE),
               Message<&CCommonPageListCtrl::OnPaintMessage>(WM_PAINT),
               Message<&CCommonPageListCtrl::OnPaintMessage>(WM_PRINTCLIENT))

CCommonPageListCtrl::~CCommonPageListCtrl() {
    // The header is attached only once InitList has found it, so it is detached here only if
    // attached, before this object goes away.
    if (m_Header.m_hWnd != nullptr)
        m_Header.UnsubclassWindow();
}

const int* CCommonPageListCtrl::GetIconIds() const {
    return kIconIdList.data();
}

void CCommonPageListCtrl::InitList() {
    MORVEK_SPAN("page list: column and image lists");
    // The image lists are this object's (they outlive a rebuild's replacement and are destroyed with it), so
    // the list view must not destroy them with its window.
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    // Sets only LVS_EX_HEADERDRAGDROP, replacing any earlier extended styles; the next line adds
    // to this value.
    SetExtendedStyle(LVS_EX_HEADERDRAGDROP);
    // Drawn into a memory bitmap and shown at once: under Wine the rows' drawing on the window's own device
    // context took a third more time (the pictures are the same).
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    // The caption is the first comma field and the width the first integer field of their resource
    // strings; m_ColumnWidth is the widest the column may become.
    const std::string caption = GetDelimitedField(platform::LoadResString(IDS_PAGE_LIST_CAPTION), 0, ',');
    m_ColumnWidth = GetCommaFieldInt(platform::LoadResString(IDS_PAGE_LIST_WIDTH), 0);
    InsertColumn(0, caption, LVCFMT_LEFT, m_ColumnWidth);
    FitColumnToList();
    // On a rebuild the header is already subclassed, and this check keeps it from being subclassed
    // a second time.
    if (m_Header.m_hWnd == nullptr) {
        if (HWND header = GetHeaderCtrl())
            m_Header.SubclassWindow(header);
    }
    // The small icons are built here because BuildImageList resets m_IconIds, which GetPageImage
    // searches right after InitList in Rebuild.
    BuildImageList();
    BuildStateImageList();
}

void CCommonPageListCtrl::FitColumnToList() {
    RECT client{};
    GetClientRect(&client);
    // The column is never wider than the client area: with m_ColumnWidth 200 and a client 150 px
    // wide it gets 150. A zero or negative width, as in a window not yet sized, leaves the column
    // as it is.
    const int width = std::min<int>(m_ColumnWidth, client.right - client.left);
    if (width > 0 && GetColumnWidth(0) != width)
        SetColumnWidth(0, width);
}

LRESULT CCommonPageListCtrl::OnSize(WPARAM, LPARAM) {
    // Default runs first so the client rect read by FitColumnToList already has the new size.
    const LRESULT result = Default();
    FitColumnToList();
    return result;
}

void CCommonPageListCtrl::BuildImageList() {
    MORVEK_SPAN("page list: page icons");
    // The list view lets go of the old handle before m_SmallImages deletes it, so it never holds a
    // destroyed image list.
    SetImageList(nullptr, LVSIL_SMALL);
    std::vector<int> ids;
    // Collects ids up to the terminating 0; a null pointer gives an empty set.
    for (const int* id = GetIconIds(); id != nullptr && *id != 0; ++id)
        ids.push_back(*id);
    const controls::IconImages& icons = controls::IconImagesFor(ids);
    m_SmallImages.DeleteImageList();
    if (icons.images != nullptr)
        m_SmallImages.Attach(::ImageList_Duplicate(icons.images));
    // m_IconIds tells which image index each loaded icon id has; it is emptied when there is no
    // image list, so a later FindIconPosition finds nothing in it.
    m_IconIds = m_SmallImages.Handle() != nullptr ? icons.loaded : std::vector<int>{};
    SetImageList(m_SmallImages, LVSIL_SMALL);
}

void CCommonPageListCtrl::BuildStateImageList() {
    MORVEK_SPAN("page list: group triangles");
    SetImageList(nullptr, LVSIL_STATE);
    // Images are 16 px wide and the list grows one image at a time; state image n of a row is
    // image n-1 here (see DrawItem).
    m_StateImages.Create(IDB_GROUP_TRIANGLES, 16, 1, kTriangleMask);
    SetImageList(m_StateImages, LVSIL_STATE);
}

// Inserts a member after its group head and the members already there, just before the next head
// of another group; an item whose group has no head yet goes to the end. Example: with [A head,
// a1, B head], a new member of A lands between a1 and B. Every head of the item's group gets
// hasMembers set, and member items never stop the scan.
void CCommonPageListCtrl::AddItem(const PageListItem& item) {
    bool found = false;
    auto at = m_Items.end();
    for (auto it = m_Items.begin(); it != m_Items.end(); ++it) {
        if (it->topLevel == 0)
            continue;
        if (it->group == item.group) {
            it->hasMembers = 1;
            found = true;
        } else if (found) {
            at = it;
            break;
        }
    }
    if (found)
        m_Items.insert(at, item);
    else
        m_Items.push_back(item);
}

void CCommonPageListCtrl::InsertAllRows() {
    MORVEK_SPAN("page list: rows");
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        PageListItem& item = m_Items[i];
        // Row data is the vector index, which UpdateRowIndexes and ToggleGroup map back to items,
        // and every group starts open.
        item.itemIndex = static_cast<std::intptr_t>(i);
        item.expanded = 1;
        const int row = static_cast<int>(i);
        InsertRow(row, item.itemIndex, item.image, item.text, item.hasMembers);
        // A row that has a state image gets the other triangle, to match expanded = 1; rows
        // without one are left as they are.
        ToggleGroupMark(row);
    }
    // Rows were inserted in vector order, so after this each item's row equals its index.
    UpdateRowIndexes();
}

// Copies the item at a vector index; answers 0 and leaves item untouched when the index is out of
// range.
int CCommonPageListCtrl::GetItem(PageListItem& item, int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Items.size())
        return 0;
    item = m_Items[static_cast<std::size_t>(index)];
    return 1;
}

int CCommonPageListCtrl::InsertRow(int row, std::intptr_t itemData, int image, const std::string& text,
                                   int hasMembers) {
    // hasMembers is passed on as exactly 0 or 1.
    return controls::InsertListRow(*this, row, itemData, image, text, hasMembers != 0 ? 1 : 0);
}

int CCommonPageListCtrl::InsertPlainRow(int row, std::intptr_t itemData, const std::string& text) {
    // Image -1 and no members: ToggleGroup uses this for re-inserted member rows, which therefore
    // get neither icon nor triangle.
    return controls::InsertListRow(*this, row, itemData, -1, text, 0);
}

void CCommonPageListCtrl::ToggleGroupMark(int row) {
    // Image 1 becomes 2 and any other image becomes 1; a row with no state image (0) keeps none.
    const UINT state = GetItemState(row, LVIS_STATEIMAGEMASK) & LVIS_STATEIMAGEMASK;
    if (state == 0)
        return;
    SetItemState(row, StateImage(state == StateImage(1) ? 2 : 1), LVIS_STATEIMAGEMASK);
}

// Flips only the flag; no rows are added or removed here.
void CCommonPageListCtrl::ToggleExpandedFlag(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_Items.size())
        m_Items[static_cast<std::size_t>(index)].expanded ^= 1;
}

int CCommonPageListCtrl::IsGroupExpanded(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Items.size())
        return 0;
    const PageListItem& item = m_Items[static_cast<std::size_t>(index)];
    // Members always answer 0, whatever their flag.
    return item.topLevel != 0 ? item.expanded : 0;
}

void CCommonPageListCtrl::UpdateRowIndexes() {
    const int rows = CListCtrl::GetItemCount();
    for (int row = 0; row < rows; ++row) {
        // Rows whose data is not a valid index are skipped; items that have no row keep whatever
        // row value they had before.
        const auto index = static_cast<std::size_t>(GetItemData(row));
        if (index < m_Items.size())
            m_Items[index].row = row;
    }
}

// A group's own members are the member items of its group that follow its head in the item vector. A member
// listed before its group's head (AddItem appends it at the end while the head is not yet there) is no member
// of the head: its row stays whether the group is open or not. The rows always show their items in vector
// order, so an own member's row is found by its item data, and goes back in front of the first row that shows
// a later item.
void CCommonPageListCtrl::ToggleGroup(int row, bool lockWindow) {
    const auto headIndex = static_cast<std::size_t>(GetItemData(row));
    if (headIndex >= m_Items.size())
        return;
    PageListItem& head = m_Items[headIndex];
    // Members and heads without members change nothing, and their flag is left alone.
    if (head.topLevel == 0 || head.hasMembers == 0)
        return;
    head.expanded ^= 1;
    {
        // With lockWindow false, ExpandAllGroups can hold one lock over many toggles.
        CRedrawLock lock(*this, lockWindow);
        int next = row + 1;
        for (std::size_t index = headIndex + 1; index < m_Items.size(); ++index) {
            const PageListItem& item = m_Items[index];
            if (item.topLevel != 0 || item.group != head.group)
                continue;
            const auto data = static_cast<DWORD_PTR>(item.itemIndex);
            // Skips the rows of earlier items, so next lands at the member's row or where it
            // belongs. Example: with the head at row 1 and members at indexes 3 and 4, closing
            // deletes row 2 (data 3), and then row 2 again, which now holds data 4.
            while (next < CListCtrl::GetItemCount() && GetItemData(next) < data)
                ++next;
            // Opening inserts at next and moves past the new row, so the following member goes
            // after this one.
            if (head.expanded != 0)
                InsertPlainRow(next++, item.itemIndex, item.text);
            else if (next < CListCtrl::GetItemCount() && GetItemData(next) == data)
                DeleteItem(next);
        }
        // Every row after the head may have moved, so each item's row is set again before anyone
        // reads it.
        UpdateRowIndexes();
    }
    ToggleGroupMark(row);
}

void CCommonPageListCtrl::ExpandAllGroups(int expand) {
    {
        // One lock covers all the toggles, and each ToggleGroup call below runs without its own
        // lock.
        CRedrawLock lock(*this, true);
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            if (m_Items[i].topLevel != 0)
                continue;
            // For each member, walks back over every item from it to the front and toggles each
            // head whose flag differs from expand; a toggled head's flag then matches, so later
            // passes leave it alone. Heads without members fail ToggleGroup's check and are simply
            // tried again.
            for (std::size_t back = i + 1; back-- > 0;) {
                const PageListItem& item = m_Items[back];
                // item.row is current because each ToggleGroup ends with UpdateRowIndexes.
                if (item.topLevel != 0 && (item.expanded != 0) != (expand != 0))
                    ToggleGroup(item.row, false);
            }
        }
    }
    // Closing groups can delete the selected row; in that case the first row is selected and
    // focused.
    if (GetNextItem(-1, LVNI_SELECTED) < 0 && CListCtrl::GetItemCount() > 0)
        SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CCommonPageListCtrl::SelectPage(int pageKey) {
    const int index = FindPageItem(pageKey);
    if (index < 0)
        return;
    const auto it = m_Items.begin() + index;
    // A member's head is the nearest head before it in m_Items, since AddItem places members after
    // their head; that head is opened first so the member has a row.
    if (it->topLevel == 0) {
        for (auto back = it; back != m_Items.begin();) {
            --back;
            if (back->topLevel != 0) {
                if (back->expanded == 0)
                    ToggleGroup(back->row, true);
                break;
            }
        }
    }
    // Any ToggleGroup above has refreshed the rows, so it->row names the member's current row.
    SetItemState(it->row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

int CCommonPageListCtrl::GetNextPageKey(int pageKey) const {
    return StepPageKey(pageKey, 1);
}

int CCommonPageListCtrl::GetPreviousPageKey(int pageKey) const {
    return StepPageKey(pageKey, -1);
}

int CCommonPageListCtrl::StepPageKey(int pageKey, int step) const {
    // Every item counts, listed or not: the sheet hands the answer to SelectPage, which opens the group of a
    // member, so stepping reaches every page while groups are closed.
    const auto count = static_cast<std::ptrdiff_t>(m_Items.size());
    const std::ptrdiff_t at = FindPageItem(pageKey);
    if (at < 0)
        return 0;
    // Wraps at both ends: with 5 items, stepping -1 from index 0 gives ((-1 % 5) + 5) % 5 = 4, and
    // stepping +1 from index 4 gives 0. An unknown key answers 0.
    return m_Items[static_cast<std::size_t>(((at + step) % count + count) % count)].pageKey;
}

int CCommonPageListCtrl::FindPageItem(int pageKey) const {
    const auto it = std::find_if(m_Items.begin(), m_Items.end(),
                                 [&](const PageListItem& item) { return item.pageKey == pageKey; });
    // The first item with the key, as a vector index, or -1 if none has it.
    return it == m_Items.end() ? -1 : static_cast<int>(it - m_Items.begin());
}

namespace {

// A row's text and back colours: a selected row is highlighted while the list has the focus, else grey.
std::pair<COLORREF, COLORREF> RowColours(bool selected, bool focused) {
    // The pair is text colour first, back colour second; unselected rows use the window colours
    // whatever the focus.
    if (!selected)
        return {::GetSysColor(COLOR_WINDOWTEXT), ::GetSysColor(COLOR_WINDOW)};
    if (focused)
        return {::GetSysColor(COLOR_HIGHLIGHTTEXT), ::GetSysColor(COLOR_HIGHLIGHT)};
    return {kUnfocusedSelectionText, kUnfocusedSelectionBack};
}

} // namespace

COLORREF CCommonPageListCtrl::GetRowTextColor(int row) const {
    // Reads the focus live, unlike DrawItem, which uses the focus saved at the start of the paint.
    return RowColours((GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0, CWnd::GetFocus() == this)
        .first;
}

COLORREF CCommonPageListCtrl::GetRowBackColor(int row) const {
    return RowColours((GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0, CWnd::GetFocus() == this)
        .second;
}

void CCommonPageListCtrl::DrawItem(DRAWITEMSTRUCT* draw) {
    // itemID is unsigned; a value that turns negative as an int names no row.
    if (draw == nullptr || static_cast<int>(draw->itemID) < 0)
        return;
    const int row = static_cast<int>(draw->itemID);
    HDC dc = draw->hDC;
    LVITEMA lv{};
    lv.mask = LVIF_IMAGE | LVIF_STATE;
    lv.iItem = row;
    // All state bits are asked for, so both the selection and the state image index come back.
    lv.stateMask = static_cast<UINT>(-1);
    CListCtrl::GetItem(&lv);
    const COLORREF oldText = ::GetTextColor(dc);
    const COLORREF oldBack = ::GetBkColor(dc);

    const bool focused = HasFocusForRow();
    const auto [text, back] = RowColours((lv.state & LVIS_SELECTED) != 0, focused);
    ::SetTextColor(dc, text);
    ::SetBkColor(dc, back);
    // The whole row rect is filled with the back colour before any image or text is drawn; the
    // brush is made for this row and deleted at once.
    HBRUSH brush = ::CreateSolidBrush(back);
    ::FillRect(dc, &draw->rcItem, brush);
    ::DeleteObject(brush);

    RECT label{};
    GetItemRect(row, &label, LVIR_LABEL);
    // State bits 12 to 15 hold the one-based state image, so the image list index is one less.
    const int stateImage = static_cast<int>((lv.state & LVIS_STATEIMAGEMASK) >> 12);
    if (stateImage > 0) {
        RECT cell = label;
        cell.left -= kStateImageOffset;
        controls::DrawImageInCell(dc, m_StateImages, stateImage - 1, cell);
    }
    if (lv.iImage >= 0) {
        RECT cell = label;
        cell.left -= kSmallImageOffset;
        controls::DrawImageInCell(dc, m_SmallImages, lv.iImage, cell);
    }
    const std::string caption = GetItemText(row, 0);
    if (!caption.empty()) {
        LVCOLUMNA column{};
        column.mask = LVCF_FMT;
        GetColumn(0, &column);
        UINT align = DT_LEFT;
        if ((column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT)
            align = DT_RIGHT;
        else if ((column.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER)
            align = DT_CENTER;
        // The label rect is shrunk by 4 px on each side, and the caption is drawn as one
        // vertically centred line, aligned like the column, with an ellipsis when it is too long.
        RECT box = label;
        ::InflateRect(&box, -4, 0);
        box.top += 0;
        ::DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &box,
                    DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | align);
    }
    ::SetTextColor(dc, oldText);
    ::SetBkColor(dc, oldBack);

    // A one-pixel line in the button-face colour along the bottom of each row separates the rows.
    HPEN pen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_BTNFACE));
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    ::MoveToEx(dc, draw->rcItem.left, draw->rcItem.bottom - 1, nullptr);
    ::LineTo(dc, draw->rcItem.right, draw->rcItem.bottom - 1);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(pen);
    // The focus rectangle is drawn only while the list has the focus and this row is the focused
    // one.
    if (focused && (lv.state & LVIS_FOCUSED) != 0)
        ::DrawFocusRect(dc, &draw->rcItem);
}

LRESULT CCommonPageListCtrl::OnPaintMessage(WPARAM, LPARAM) {
    // Only the outermost paint message reads the focus, so every row drawn in one pass, including
    // a WM_PRINTCLIENT nested inside a WM_PAINT, uses the same colours.
    if (m_PaintDepth == 0)
        m_PaintFocused = CWnd::GetFocus() == this;
    ++m_PaintDepth;
    // Lowers the depth when the function returns, after Default has drawn all rows.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_PaintDepth};
    return Default();
}

bool CCommonPageListCtrl::HasFocusForRow() const {
    // Outside painting, the focus is read live.
    return m_PaintDepth > 0 ? m_PaintFocused : CWnd::GetFocus() == this;
}

bool CCommonPageListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Vetoing the start of a divider drag on column 0 (result 1) keeps the column at the width
    // FitColumnToList sets; both the ANSI and the wide codes are caught.
    if (header != nullptr && (header->code == HDN_BEGINTRACKW || header->code == HDN_BEGINTRACKA) &&
        reinterpret_cast<const NMHEADERA*>(lParam)->iItem == 0) {
        *result = 1; // the column keeps its width
        return true;
    }
    return CListCtrl::OnNotify(wParam, lParam, result);
}

LRESULT CCommonPageListCtrl::OnLButtonDown(WPARAM, LPARAM lParam) {
    LVHITTESTINFO hit{};
    // Coordinates are cast through short, so clicks left of or above the client origin keep their
    // sign.
    hit.pt.x = static_cast<short>(LOWORD(lParam));
    hit.pt.y = static_cast<short>(HIWORD(lParam));
    const int row = HitTest(&hit);
    if (row >= 0 && (hit.flags & LVHT_ONITEMSTATEICON) != 0) {
        RECT label{};
        GetItemRect(row, &label, LVIR_LABEL);
        // A hit on the state icon counts only left of the small-icon cell, that is, on the
        // triangle itself.
        if (hit.pt.x < label.left - kSmallImageOffset)
            ToggleGroup(row, true);
    }
    // Default always runs, so the click still selects the row after the group is toggled.
    return Default();
}

// --- page list filled from the sheet's tabs

int CPageListCtrl::ReplaceModePlaceholder(std::string& text) {
    if (text.empty())
        return 0;
    std::string modeText;
    // Mode -1 puts a single space and modes 0 and 1 put their resource texts; any other mode
    // replaces the placeholder with nothing.
    if (m_ListMode == -1)
        modeText = " ";
    else if (m_ListMode == 0)
        modeText = platform::LoadResString(IDS_MODE_CURRENT_SETTINGS);
    else if (m_ListMode == 1)
        modeText = platform::LoadResString(IDS_MODE_COMMON_SETTINGS);
    const std::string placeholder = platform::LoadResString(IDS_MODE_PLACEHOLDER);
    // An empty placeholder would match at every position, so nothing is replaced then.
    if (placeholder.empty())
        return 0;
    int replaced = 0;
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + modeText.size())) {
        text.replace(at, placeholder.size(), modeText);
        replaced = 1;
    }
    return replaced;
}

int CPageListCtrl::IsPageShown(const std::string& text) {
    // Answers 1 while the text is not yet listed, so a later tab with the same title is left out.
    return std::find(m_ListedTexts.begin(), m_ListedTexts.end(), text) == m_ListedTexts.end() ? 1 : 0;
}

int CPageListCtrl::GetPageImage(const std::string& text) {
    const CPageInfo* store = FindPageInfoStore(m_PageInfoName);
    if (store == nullptr)
        return -1;
    const std::string separator = platform::LoadResString(IDS_CAPTION_SEPARATOR);
    // A text that matches no page's last caption level gets the icon of the setting-states page
    // type.
    int pageType = PageType_SettingStates;
    for (int i = 0; i < store->GetPageCount(); ++i) {
        const std::string path = store->GetPageCaptionPath(i);
        if (controls::LastCaptionLevel(path, separator) == text) {
            pageType = store->GetPageType(i);
            break;
        }
    }
    const int iconId = controls::FindPageTypeIcon(pageType, true);
    if (iconId == 0)
        return -1;
    // The position in m_IconIds is clamped to 0, so an id missing from the loaded set shows the
    // first icon; a type without an icon id answers -1 above.
    return std::max(0, controls::FindIconPosition(m_IconIds, iconId));
}

int CPageListCtrl::Rebuild(HWND tabControl, int listMode) {
    FindPageInfoStore(m_PageInfoName);
    m_ListMode = listMode;
    // Column, rows, items and listed titles are all cleared before InitList builds the column and
    // image lists anew; m_IconIds must be refreshed before GetPageImage runs below.
    DeleteColumn(0);
    DeleteAllItems();
    RemoveAllItems();
    m_ListedTexts.clear();
    InitList();
    // With no usable tab control the list stays empty, keeping its column, and 0 is answered.
    if (tabControl == nullptr || !::IsWindow(tabControl))
        return 0;
    CTabCtrl* tabs = CWnd::FromHandleAs<CTabCtrl>(tabControl);
    const std::string separator = platform::LoadResString(IDS_CAPTION_SEPARATOR);
    const int count = tabs->GetItemCount();
    for (int i = 0; i < count; ++i) {
        std::string text = tabs->GetItemText(i);
        ReplaceModePlaceholder(text);
        PageListItem item;
        // Each split takes the leading token off text. One level "P" makes a head P, and two
        // levels make a head of the second. Three or more make a member whose group is the second
        // level and whose text is everything after it; the first level is dropped.
        std::string first = SplitEscapedToken(text, separator);
        if (text.empty()) {
            item.text = item.group = first;
            item.topLevel = 1;
        } else {
            std::string second = SplitEscapedToken(text, separator);
            if (!text.empty()) {
                item.text = text;
                item.group = second;
                item.topLevel = 0;
            } else {
                item.text = item.group = second;
                item.topLevel = 1;
            }
        }
        // The four layout pages, whatever their captions call them, are one entry "レイアウト": a layout
        // page's title is listed as the entry's, and a second one is left out as a duplicate.
        item.text = CLayoutMode::NormalizeLayoutTitle(item.text);
        // A head's group always follows its normalised title.
        if (item.topLevel != 0)
            item.group = item.text;
        item.expanded = 0;
        item.hasMembers = 0;
        // The tab index is the key that SelectPage takes and StepPageKey answers with.
        item.pageKey = i;
        MORVEK_SPAN("page list: row data of a tab");
        item.image = GetPageImage(item.text);
        // Titles already listed are dropped, so only the first tab with a given title is kept.
        if (IsPageShown(item.text) == 1) {
            AddItem(item);
            m_ListedTexts.push_back(item.text);
        }
    }
    // All rows are made in one pass, after every item has its place in the vector.
    InsertAllRows();
    return 1;
}
