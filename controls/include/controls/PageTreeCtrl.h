#pragma once
// The settings tree on a tree view, and the settings-state tree of the property sheet's overview page.
//
// CCommonPageTreeCtrl shows a settings record as an outline (CCommonPageTree builds the content). A rebuild
// reads the window's items into a CTreeModel, builds there and writes the model back in one pass that
// changes only the items that differ. The favorites summary uses it directly: settings, CreateImageList,
// then SetPrintOption and Rebuild for each favorite shown.
//
// CPageTreeCtrl builds its page nodes from the sheet's tab texts and asks its parent (the overview page)
// whether a line is shown (UM_QUERYOPTIONITEM) and whether its check-column box is on (UM_ISOPTIONCHECKED);
// it reports double clicks on line labels (UM_TREEITEMDBLCLK) instead of toggling the item.
//
// Images: the normal image list holds one image per page icon id in CCommonPageTree's icon id table, a
// transparent placeholder where an icon does not load, so image positions always match the ids; the state
// image list holds the check boxes (1 off, 2 on).
#include "controls/PageTree.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"

#include <functional>

// Messages the settings-state tree sends to its parent (the settings-overview page).
inline constexpr UINT UM_TREEITEMDBLCLK = WM_USER + 50;  // 0x432: wParam the item (HTREEITEM), lParam 0
inline constexpr UINT UM_ISOPTIONCHECKED = WM_USER + 57; // 0x439: wParam box id, lParam page type
inline constexpr UINT UM_QUERYOPTIONITEM =
    WM_USER + 59; // 0x43B: wParam item index in its page, lParam page type

// The tree view as a CTreeModel reads and writes it. Counts the item changes it makes.
class CTreeCtrlView : public CTreeView {
public:
    explicit CTreeCtrlView(CTreeCtrl& tree) : m_Tree(tree) {}
    Item GetNextItem(Item item, unsigned relation) override;
    bool GetItem(Item item, ItemFields& fields) override;
    Item InsertItem(Item parent, Item after, bool first, const ItemFields& fields) override;
    bool SetItem(Item item, const ItemFields& fields) override;
    bool DeleteItem(Item item) override;
    bool SelectItem(Item item) override;
    int GetChangeCount() const { return m_Changes; }

private:
    CTreeCtrl& m_Tree;
    int m_Changes = 0;
};

class CCommonPageTreeCtrl : public CTreeCtrl, public CCommonPageTree {
public:
    explicit CCommonPageTreeCtrl(const std::string& pageInfoName = {});
    ~CCommonPageTreeCtrl() override = default;

    // Rebuilds the whole tree from the records: 1, or 0 without a page-information store (the view is then
    // emptied). The window gets one write-back.
    virtual int Rebuild(int mode);
    virtual void ScrollToTopLeft();
    // The page icons (see above). replaceFirstIcon: on some systems the default page image is replaced by
    // IDI_PAGE_DEFAULT_ALT.
    virtual void CreateImageList(int replaceFirstIcon);
    virtual void AttachStateImages();
    virtual void LoadStateImages(CImageList& list);
    // The item whose data is the page index, searched on the window from start (null: the first root item).
    virtual HTREEITEM FindTreeItemByPage(int pageIndex, HTREEITEM start);

    // A model of the window's items, and its write-back (also for the overview page's own refreshes).
    int ReadFromTree(CTreeModel& model);
    int WriteToTree(const CTreeModel& model);
    // Item changes of the last write-back.
    int GetLastWriteChangeCount() const { return m_LastWriteChanges; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    // Paints through a canvas (CDibCanvas): the tree's background and rows are drawn into it
    // and the part to paint goes to the window at once. Drawn onto the window's own device context, each
    // row's icon asked for the display's colour depth twice. Painting into a device context the message
    // brings is the tree's own.
    LRESULT OnPaint(WPARAM dc, LPARAM);

    CImageList m_StateImages;
    CImageList m_NormalImages;
    int m_LastWriteChanges = 0;
    // Asked once a paint (at its first stage) for every item it draws: whether the tree has the focus
    // (under Wine each time asks the server) and the change mark.
    bool m_PaintFocused = false;
    std::string m_PaintMark;
};

class CPageTreeCtrl : public CCommonPageTreeCtrl {
public:
    // With the page-information name of the open sheet.
    CPageTreeCtrl();
    explicit CPageTreeCtrl(const std::string& pageInfoName);

    int IsItemChecked(const PageInfoItem& item, int pageType) override;
    int IsItemEnabledOnPage(const PageInfoItem& item, int pageType) override;
    int IsItemShown(int itemIndex, int pageType, const PageInfoItem& item) override;

    // Page nodes from the texts of the sheet's tab control: 1, or 0 when it is not a window.
    virtual int BuildFromSheetTabs(HWND tabControl, int mode);
    virtual TreeItem InsertSheetPageNode(CTreeModel& model, const std::string& path, TreeItem parent,
                                         int changed, TreeItem insertAfter);
    virtual void SetGrayBackground(int on);
    virtual void EnableDoubleClickNotify() { m_DoubleClickNotify = 1; }

    // The open sheet answers whether an item's control is enabled on its page (in the modes that have such
    // rules); without one every item is. An empty function unregisters.
    using ItemEnabledQuery = std::function<int(const PageInfoItem& item, int pageType)>;
    static void SetItemEnabledQuery(ItemEnabledQuery query);

    COLORREF GetSavedBackground() const { return m_SavedBackground; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    LRESULT OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    LRESULT AskParent(UINT message, WPARAM wParam, LPARAM lParam) const;

    int m_DoubleClickNotify = 0;
    COLORREF m_SavedBackground = RGB(255, 255, 255);
};
