#pragma once
// The page list of the settings window: a one-column, owner-drawn report list view that stands in for the
// property sheet's tab row. One row per option page with its icon; pages whose caption path has a third
// level are member rows of a group headed by a top-level row, which carries a triangle state image (right:
// closed, down: open) that opens and closes the group when clicked.
//
// The sheet creates the window ("SysListView32", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
// LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER) and calls Rebuild once with its (hidden) tab control. Every row's
// item data is the index of its PageListItem; an item's pageKey is the position of its page's tab, which the
// sheet uses as the page index. A tab whose text is listed already has no row, and the four layout pages are
// one row "レイアウト" (the first of their tabs): rows are not tab positions, and a page's row is found by
// its key. Selecting a row (also through SelectPage) makes the list send the usual item-change notifications
// to the sheet.
//
// Images: the small image list holds one image per id of GetIconIds, in that order; an icon that cannot be
// loaded is held by a transparent placeholder, so image positions always match the ids.
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"

#include <cstdint>
#include <string>
#include <vector>

// Control id and window styles the sheet creates the list with.
inline constexpr UINT IDC_PAGE_LIST = 16529;
inline constexpr DWORD PageListStyle = 0x5001840D; // WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT |
                                                   // LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED
                                                   // | LVS_NOSORTHEADER
inline constexpr DWORD PageListExStyle = 0x204;    // WS_EX_CLIENTEDGE | WS_EX_NOPARENTNOTIFY

// One entry of the page list, kept in list order (the order of the rows while every group is open).
struct PageListItem {
    int expanded = 0;   // 1 while the group this top-level item heads is open
    int image = -1;     // small image index, -1 for none
    int topLevel = 0;   // 1 top-level row (always listed), 0 member row (listed while its group is open)
    std::string text;   // row text
    int hasMembers = 0; // 1 for a top-level item whose group has member items: it can open and close
    std::string group;  // group name; a top-level item's own text
    int pageKey = 0;    // tab position of the page
    std::intptr_t itemIndex = 0; // index in the item vector; the row's item data
    int row = 0;                 // row that shows the item (stale while a member is hidden)
};

// The list's header: the user cannot resize the column (no resize cursor, double clicks on a divider are
// swallowed; dragging is refused by the list).
class CPageListHeader : public CHeaderCtrl {
    UI_DECLARE_MESSAGE_MAP()
protected:
    LRESULT OnSetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
};

class CCommonPageListCtrl : public CListCtrl {
public:
    CCommonPageListCtrl() = default;
    ~CCommonPageListCtrl() override;

    // Owner-draw hook: paints one row.
    void DrawItem(DRAWITEMSTRUCT* item) override;
    // The icon resource ids of the small image list, zero-terminated.
    virtual const int* GetIconIds() const;

    // Extended styles, the column, the header subclass and both image lists.
    void InitList();
    // Gives the column the texts' width (string 18598), or the list's client width where that is less: while
    // its vertical scroll bar shows, the sheet's list is narrower than the texts' width, and a column wider
    // than the client area brings a horizontal scroll bar over the last row. Runs again on every change of
    // the client area (a scroll bar comes or goes with the rows).
    void FitColumnToList();
    // Adds an item at its group's place: after the members of the top-level item of its group when that item
    // exists (which then has members), else at the end.
    void AddItem(const PageListItem& item);
    // Numbers the items, opens every group and inserts one row per item.
    void InsertAllRows();
    void RemoveAllItems() { m_Items.clear(); }
    // Copies item `index` into `item`: 1; 0 for a negative index or one beyond the items.
    int GetItem(PageListItem& item, int index) const;
    int GetItemCount() const { return CListCtrl::GetItemCount(); }
    int GetListItemCount() const { return static_cast<int>(m_Items.size()); }
    // Selects and focuses the row of the page (opening its group first); nothing when no item has the key.
    void SelectPage(int pageKey);
    // Opens (1) or closes (0) every group; when no row is selected afterwards, row 0 is selected and focused.
    void ExpandAllGroups(int expand);
    // The key of the item after the item with pageKey, over every item whether its group is open or not,
    // wrapping to the first; 0 when no item has the key.
    int GetNextPageKey(int pageKey) const;
    // The same backwards: the key of the item before, wrapping to the last.
    int GetPreviousPageKey(int pageKey) const;
    // The index of the first item with the key, or -1.
    int FindPageItem(int pageKey) const;
    // Opens or closes the group of the top-level row `row`: the rows of the group's own members (those after
    // its head; a member listed before its head keeps its row) go or come back; lockWindow: no repainting
    // until done.
    void ToggleGroup(int row, bool lockWindow);
    void UpdateRowIndexes();

    // Row helpers.
    int InsertRow(int row, std::intptr_t itemData, int image, const std::string& text, int hasMembers);
    int InsertPlainRow(int row, std::intptr_t itemData, const std::string& text);
    void ToggleGroupMark(int row);
    void ToggleExpandedFlag(int index);
    int IsGroupExpanded(int index) const;
    void BuildImageList();
    void BuildStateImageList();
    COLORREF GetRowTextColor(int row) const;
    COLORREF GetRowBackColor(int row) const;

    const std::vector<int>& GetLoadedIconIds() const { return m_IconIds; }
    HIMAGELIST GetSmallImageList() const { return m_SmallImages; }
    HIMAGELIST GetStateImageList() const { return m_StateImages; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(WPARAM wParam, LPARAM lParam);
    // A paint (or a print into a device context) asks once whether the list has the focus, for every row it
    // draws (under Wine each time asks the server).
    LRESULT OnPaintMessage(WPARAM wParam, LPARAM lParam);
    bool HasFocusForRow() const;
    int StepPageKey(int pageKey, int step) const;

    std::vector<PageListItem> m_Items;
    std::vector<int> m_IconIds; // icon ids in image-list order
    CImageList m_SmallImages;
    CImageList m_StateImages;
    CPageListHeader m_Header;
    int m_ColumnWidth = 0;       // the texts' width of the column in pixels; the list may give it less
    int m_PaintDepth = 0;        // paints under way (a row drawn outside one asks for the focus itself)
    bool m_PaintFocused = false; // whether the list had the focus when the outermost paint began
};

// Fills the list from the sheet's tab control and the page-information store.
class CPageListCtrl : public CCommonPageListCtrl {
public:
    // Builds the list from the tabs: 1, or 0 when `tabControl` is not a window (the list is left empty, with
    // its column and image lists). listMode: -1, 0 (current settings) or 1 (common settings).
    virtual int Rebuild(HWND tabControl, int listMode);
    int Rebuild(const CWnd* tabControl, int listMode) {
        return Rebuild(CWnd::SafeHandle(tabControl), listMode);
    }
    // Name of the page-information store to use; empty (the default): the store the sheet has loaded.
    virtual void SetPageInfoName(const std::string& name) { m_PageInfoName = name; }
    // Image of the page whose caption path ends in `text`: a text that names no page counts as the settings
    // overview (type 0); -1 for a type without an icon or when there is no store.
    virtual int GetPageImage(const std::string& text);
    // 0 when the text is already listed, else 1.
    virtual int IsPageShown(const std::string& text);
    // Replaces every "xxx" in text by the list mode's text; 1 when something was replaced.
    virtual int ReplaceModePlaceholder(std::string& text);

    int GetListMode() const { return m_ListMode; }

protected:
    int m_ListMode = -1;
    std::string m_PageInfoName;
    std::vector<std::string> m_ListedTexts;
};
