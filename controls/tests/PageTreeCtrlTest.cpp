// The settings tree and the settings-state tree on real tree views: rebuilds written back in place, images,
// change highlighting, and the questions and reports the state tree exchanges with its parent.
#include "controls/PageIcons.h"
#include "controls/PageTreeCtrl.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionAccess.h"
#include "platform/Strings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/test/SampleIds.h"
#include "testsupport/Cp932.h"
#include "testsupport/EnglishModule.h"
#include "PrinterFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::Cp932;

// The overview page as the state tree sees it: answers its questions and records what it was told.
class CTreeParent : public CDialog {
public:
    std::vector<WPARAM> checkedAsked;
    std::vector<std::pair<WPARAM, LPARAM>> shownAsked;
    std::vector<WPARAM> doubleClicked;
    LRESULT answerShown = 1;
    UI_DECLARE_MESSAGE_MAP()
protected:
    LRESULT OnIsChecked(WPARAM wParam, LPARAM) {
        checkedAsked.push_back(wParam);
        return 1;
    }
    LRESULT OnQueryItem(WPARAM wParam, LPARAM lParam) {
        shownAsked.emplace_back(wParam, lParam);
        return answerShown;
    }
    LRESULT OnDoubleClicked(WPARAM wParam, LPARAM) {
        doubleClicked.push_back(wParam);
        return 0;
    }
};

UI_MESSAGE_MAP(CTreeParent, CDialog, Message<&CTreeParent::OnIsChecked>(UM_ISOPTIONCHECKED),
               Message<&CTreeParent::OnQueryItem>(UM_QUERYOPTIONITEM),
               Message<&CTreeParent::OnDoubleClicked>(UM_TREEITEMDBLCLK))

constexpr DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;

void Set(ddb::CPrintOption& record, const std::string& key, std::string value) {
    ASSERT_TRUE(SetPrintOptionByKey(key, value, record, false)) << key;
}

class TreeCtrl : public ::testing::Test {
protected:
    void SetUp() override {
        store = CPageInfo::GetInstance(StagedPrinterPageInfo());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(parent.Create(IDD_SAMPLE_HOST));
        parent.MoveWindow(0, 0, 500, 600);
    }
    void TearDown() override { CPageInfo::DeleteInstance(); }

    template <class Tree> void Create(Tree& tree) {
        ASSERT_TRUE(tree.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "PageTree_Setting", kTreeStyle,
                                  RECT{0, 0, 480, 560}, &parent, 16743));
    }
    HTREEITEM FindText(CTreeCtrl& tree, const std::string& text, HTREEITEM start = TVI_ROOT) {
        for (HTREEITEM item = tree.GetNextItem(start, TVGN_CHILD); item != nullptr;
             item = tree.GetNextSiblingItem(item)) {
            if (tree.GetItemText(item) == text)
                return item;
            if (HTREEITEM hit = FindText(tree, text, item))
                return hit;
        }
        return nullptr;
    }
    // The root item with the text, or null.
    HTREEITEM RootNode(CTreeCtrl& tree, const std::string& text) {
        for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item) == text)
                return item;
        return nullptr;
    }
    // The texts of every item below start, depth first, one a line.
    std::string Texts(CTreeCtrl& tree, HTREEITEM start) {
        std::string texts;
        for (HTREEITEM item = tree.GetNextItem(start, TVGN_CHILD); item != nullptr;
             item = tree.GetNextSiblingItem(item))
            texts += tree.GetItemText(item) + "\n" + Texts(tree, item);
        return texts;
    }
    // The tree's shape: each item's children in brackets, depth first ("[[][[][]]]").
    std::string Shape(CTreeCtrl& tree, HTREEITEM start = TVI_ROOT) {
        std::string shape = "[";
        for (HTREEITEM item = tree.GetNextItem(start, TVGN_CHILD); item != nullptr;
             item = tree.GetNextSiblingItem(item))
            shape += Shape(tree, item);
        return shape + "]";
    }

    ScopedNoMessageBoxes noBoxes;
    CPageInfo* store = nullptr;
    CTreeParent parent;
};

TEST_F(TreeCtrl, ARebuildWritesOnlyTheLinesThatChanged) {
    ddb::CPrintOption record;
    ddb::CPrintOption reference;
    Set(record, "PG_NUMBR", "2");
    Set(reference, "PG_NUMBR", "1");
    CCommonPageTreeCtrl tree;
    Create(tree);
    tree.SetPrinterModel(15);
    tree.SetComparePrintOption(&reference);
    tree.SetPrintOption(&record);
    tree.CreateImageList(0);
    tree.EnablePageIcons(1);
    ASSERT_EQ(tree.Rebuild(-1), 1);
    HTREEITEM copies = FindText(tree, "*" + Cp932("部数 : 2"));
    ASSERT_NE(copies, nullptr);
    EXPECT_NE(tree.GetItemState(tree.GetParentItem(copies), TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    EXPECT_EQ(tree.GetItemData(copies), 16579u) << "a line carries its control id";

    ASSERT_EQ(tree.Rebuild(-1), 1);
    EXPECT_EQ(tree.GetLastWriteChangeCount(), 0) << "an unchanged record";
    Set(record, "PG_NUMBR", "7");
    tree.Rebuild(-1);
    EXPECT_EQ(tree.GetLastWriteChangeCount(), 1);
    EXPECT_EQ(tree.GetItemText(copies), "*" + Cp932("部数 : 7")) << "the same item, updated in place";
}

// The tree finds a page's node by the page's name: in both printer files every page is named as the last
// level of its caption path, so the lines of every page stand under its node (the colour detail and image
// quality detail pages once had a name the tree did not find, and showed no lines). Layout pages other than
// the one of the record's layout mode are left without lines. A group's members stand under the line that
// heads it when the group is named as that line: both trees have one shape (an English group named otherwise
// than its head, "Fold" under "Folding:", stood beside the head as a node of its own).
TEST_F(TreeCtrl, EveryPageOfBothPrinterFilesShowsItsLinesUnderItsNode) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 15);
    // Folded, as a booklet in subsets: the groups under "Fold" and "Subsets" show their members.
    Set(record, "OUT_FOLD", "1");
    Set(record, "OUT_BKLP", "1");
    Set(record, "OUT_BKLS", "1");
    std::vector<std::string> shapes;
    // The English set is read with the English module's texts, as the library reads it (the colon a caption
    // loses in its line is the module's).
    ForEachPrinterFile([&](const std::string& file, CPageInfo& read) {
        store = &read;
        CCommonPageTreeCtrl tree(file);
        Create(tree);
        tree.SetPrinterModel(15);
        tree.SetPrintOption(&record);
        ASSERT_EQ(tree.Rebuild(-1), 1);
        int withLines = 0;
        for (int i = 0; i < store->GetPageCount(); ++i) {
            const std::string name = store->GetPageName(i);
            std::vector<PageTreeLine> lines;
            ASSERT_EQ(tree.GetPageLines(name, &lines), 1) << name;
            if (lines.empty() || CLayoutMode::IsLayoutPage(store->GetPageType(i)))
                continue;
            ++withLines;
            HTREEITEM node = FindText(tree, name);
            ASSERT_NE(node, nullptr) << "no node named " << name;
            EXPECT_NE(tree.GetNextItem(node, TVGN_CHILD), nullptr) << "no lines under " << name;
        }
        EXPECT_GT(withLines, 30);
        // The layout pages are one node "レイアウト" holding the lines of the record's layout mode (booklet);
        // no node stands for the other layout titles (they were nodes that never got a line).
        HTREEITEM layout = FindText(tree, platform::LoadResString(IDS_LAYOUT_TITLE));
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(tree.GetParentItem(layout), nullptr);
        std::vector<PageTreeLine> booklet;
        ASSERT_EQ(tree.GetPageLines(store->GetPageName(store->FindPageByType(PageType_Booklet)), &booklet),
                  1);
        ASSERT_FALSE(booklet.empty());
        const std::string under = Texts(tree, layout);
        for (const PageTreeLine& line : booklet) {
            // A line's node shows its text after the group levels.
            std::string text = line.Text;
            if (const std::size_t group = text.rfind("::", text.find(" : ")); group != std::string::npos)
                text = text.substr(group + 2);
            EXPECT_NE(under.find(text), std::string::npos) << text;
        }
        for (int mode = LAYOUT_IMPOSITION; mode <= LAYOUT_REPEAT; ++mode)
            EXPECT_EQ(RootNode(tree, CLayoutMode::GetLayoutModeText(mode)), nullptr)
                << CLayoutMode::GetLayoutModeText(mode);
        shapes.push_back(Shape(tree));
        tree.DestroyWindow();
    });
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0], shapes[1]) << "the Japanese and the English tree nest their lines alike";
}

TEST_F(TreeCtrl, PageNodesShowTheirPageIcons) {
    CCommonPageTreeCtrl tree;
    Create(tree);
    tree.CreateImageList(1);
    tree.EnablePageIcons(1);
    ASSERT_EQ(tree.Rebuild(-1), 1);
    EXPECT_EQ(ImageList_GetImageCount(tree.GetImageList(TVSIL_NORMAL)), 18);
    EXPECT_EQ(tree.GetIconIdTable().size(), controls::kPageIconIds.size());
    HTREEITEM colour = FindText(tree, Cp932("カラー"));
    ASSERT_NE(colour, nullptr);
    TVITEMA item{};
    item.mask = TVIF_IMAGE;
    item.hItem = colour;
    tree.GetItem(&item);
    EXPECT_EQ(item.iImage, controls::FindIconPosition(tree.GetIconIdTable(), IDI_PAGE_COLOR));
    item.hItem = FindText(tree, Cp932("設定一覧"));
    tree.GetItem(&item);
    EXPECT_EQ(item.iImage, 0) << "the overview page has the default page image in the tree";
    EXPECT_EQ(tree.FindTreeItemByPage(store->FindPageByType(PageType_Color), nullptr), colour);
}

TEST_F(TreeCtrl, CheckBoxStatesComeFromTheStateBitmap) {
    CCommonPageTreeCtrl tree;
    Create(tree);
    tree.AttachStateImages();
    EXPECT_EQ(ImageList_GetImageCount(tree.GetImageList(TVSIL_STATE)), 5);
}

TEST_F(TreeCtrl, ChangedLinesAreHighlighted) {
    CCommonPageTreeCtrl tree;
    Create(tree);
    HTREEITEM marked = tree.InsertItem("*changed : 1");
    HTREEITEM plain = tree.InsertItem("plain : 1");
    NMTVCUSTOMDRAW draw{};
    draw.nmcd.hdr.hwndFrom = tree.m_hWnd;
    draw.nmcd.hdr.idFrom = 16743;
    draw.nmcd.hdr.code = NM_CUSTOMDRAW;
    draw.nmcd.dwDrawStage = CDDS_PREPAINT;
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 16743, reinterpret_cast<LPARAM>(&draw)), CDRF_DODEFAULT)
        << "highlighting off";
    tree.EnableChangeHighlight(1);
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 16743, reinterpret_cast<LPARAM>(&draw)), CDRF_NOTIFYITEMDRAW);
    draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
    draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(marked);
    draw.clrTextBk = RGB(1, 2, 3);
    parent.SendMessage(WM_NOTIFY, 16743, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(draw.clrTextBk, 0xFFECDEu);
    draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(plain);
    draw.clrTextBk = RGB(1, 2, 3);
    parent.SendMessage(WM_NOTIFY, 16743, reinterpret_cast<LPARAM>(&draw));
    EXPECT_EQ(draw.clrTextBk, RGB(1, 2, 3)) << "the view's own background";
}

// The client area's pixels as the window shows them after painting.
std::vector<COLORREF> PaintedPixels(CWnd& window) {
    window.InvalidateRect(nullptr, true);
    window.UpdateWindow();
    RECT client{};
    window.GetClientRect(&client);
    std::vector<COLORREF> pixels;
    HDC dc = ::GetDC(window.m_hWnd);
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(::GetPixel(dc, x, y));
    ::ReleaseDC(window.m_hWnd, dc);
    return pixels;
}

TEST_F(TreeCtrl, ThePaintShowsWhatTheTreeViewItselfDraws) {
    // The settings tree paints through a canvas; a plain tree view with the same items and images paints
    // itself.
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
    CCommonPageTreeCtrl tree;
    ASSERT_TRUE(
        tree.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "", kStyle, RECT{0, 0, 240, 300}, &parent, 16743));
    CTreeCtrl plain;
    ASSERT_TRUE(
        plain.CreateEx(WS_EX_CLIENTEDGE, WC_TREEVIEWA, "", kStyle, RECT{250, 0, 490, 300}, &parent, 16744));
    tree.CreateImageList(0);
    tree.EnablePageIcons(1);
    ASSERT_EQ(tree.Rebuild(-1), 1);
    plain.SetImageList(tree.GetImageList(TVSIL_NORMAL), TVSIL_NORMAL);
    CTreeModel model;
    tree.ReadFromTree(model);
    CTreeCtrlView view(plain);
    model.WriteToTree(view);
    HTREEITEM colour = FindText(tree, Cp932("カラー"));
    ASSERT_NE(colour, nullptr);
    tree.Expand(colour, TVE_EXPAND);
    tree.SelectItem(colour);
    HTREEITEM plainColour = FindText(plain, Cp932("カラー"));
    ASSERT_NE(plainColour, nullptr);
    plain.Expand(plainColour, TVE_EXPAND);
    plain.SelectItem(plainColour);
    parent.ShowWindow(SW_SHOW);
    ::SetFocus(nullptr);

    const std::vector<COLORREF> painted = PaintedPixels(tree);
    EXPECT_EQ(painted, PaintedPixels(plain));
    EXPECT_NE(std::count(painted.begin(), painted.end(), painted.front()), static_cast<long>(painted.size()))
        << "rows are drawn";
    tree.SetBkColor(RGB(200, 210, 220));
    plain.SetBkColor(RGB(200, 210, 220));
    EXPECT_EQ(PaintedPixels(tree), PaintedPixels(plain)) << "the tree's own background";
}

TEST_F(TreeCtrl, NoStoreEmptiesTheView) {
    CCommonPageTreeCtrl tree;
    Create(tree);
    tree.InsertItem("old");
    CPageInfo::DeleteInstance();
    EXPECT_EQ(tree.Rebuild(-1), 0);
    EXPECT_EQ(tree.GetCount(), 0u);
}

// --- settings-state tree

// The state tree's page nodes come from the sheet's tabs, over both printer files: the four layout tabs are
// one node "レイアウト" ("Layout"; the files title them レイアウト, 面付け, 小冊子 and リピート, which were
// four nodes, three of them never given a line), and every node carries the position of its first tab, the
// page key of its row in the page list. Also when the sheet does not build a page the file lists before the
// layout pages: the tabs are then no store positions (the layout data, taken from the store's page at each
// tab's place, landed on the node before the layout pages and on the one after them).
TEST_F(TreeCtrl, StateTreeNodesComeFromTheSheetTabsAndLayoutTabsAreOneNode) {
    ForEachPrinterFile([&](const std::string& file, CPageInfo& read) {
        store = &read;
        const int firstLayout = store->FindPageByType(PageType_Layout);
        ASSERT_GT(firstLayout, 1);
        for (const int leftOut : {-1, firstLayout - 1}) {
            SCOPED_TRACE(file + (leftOut < 0 ? ", every page" : ", a page before the layout pages left out"));
            CTabCtrl tabs;
            ASSERT_TRUE(tabs.CreateEx(0, WC_TABCONTROLA, "", WS_CHILD, RECT{0, 0, 10, 10}, &parent, 100));
            std::vector<int> storeOfTab;
            for (int i = 0; i < store->GetPageCount(); ++i) {
                if (i == leftOut)
                    continue;
                tabs.InsertItem(tabs.GetItemCount(), "xxx::" + store->GetPageCaptionPath(i));
                storeOfTab.push_back(i);
            }
            CPageTreeCtrl tree(store->GetFilePath());
            Create(tree);
            ASSERT_EQ(tree.BuildFromSheetTabs(tabs.m_hWnd, -1), 1);
            int layoutTab = -1;
            for (int tab = 0; tab < static_cast<int>(storeOfTab.size()); ++tab) {
                const int page = storeOfTab[static_cast<std::size_t>(tab)];
                if (CLayoutMode::IsLayoutPage(store->GetPageType(page))) {
                    layoutTab = layoutTab < 0 ? tab : layoutTab;
                    continue;
                }
                HTREEITEM node = FindText(tree, store->GetPageName(page));
                ASSERT_NE(node, nullptr) << store->GetPageName(page);
                EXPECT_EQ(static_cast<int>(tree.GetItemData(node)), tab) << store->GetPageName(page);
            }
            HTREEITEM layout = FindText(tree, platform::LoadResString(IDS_LAYOUT_TITLE));
            ASSERT_NE(layout, nullptr);
            EXPECT_EQ(static_cast<int>(tree.GetItemData(layout)), layoutTab);
            for (int mode = LAYOUT_IMPOSITION; mode <= LAYOUT_REPEAT; ++mode)
                EXPECT_EQ(RootNode(tree, CLayoutMode::GetLayoutModeText(mode)), nullptr)
                    << CLayoutMode::GetLayoutModeText(mode);
            EXPECT_EQ(static_cast<int>(tree.GetCount()), static_cast<int>(storeOfTab.size()) - 3)
                << "one node a tab, the layout tabs one";
            tree.DestroyWindow();
            tabs.DestroyWindow();
        }
    });
    CPageTreeCtrl tree(store->GetFilePath());
    Create(tree);
    EXPECT_EQ(tree.BuildFromSheetTabs(nullptr, -1), 0);
}

TEST_F(TreeCtrl, TheStateTreeAsksItsParentAboutBoxesAndLines) {
    CPageTreeCtrl tree(store->GetFilePath());
    Create(tree);
    PageInfoItem own;
    own.ControlId = 16600;
    own.LumpCheckRef = 1;
    PageInfoItem governed;
    governed.ControlId = 16601;
    governed.LumpCheckRef = 16700;
    EXPECT_EQ(tree.IsItemChecked(own, 3), 1);
    EXPECT_EQ(tree.IsItemChecked(governed, 3), 1);
    EXPECT_EQ(parent.checkedAsked, (std::vector<WPARAM>{16800, 16900}));
    parent.answerShown = 0;
    EXPECT_EQ(tree.IsItemShown(4, 19, own), 0);
    ASSERT_EQ(parent.shownAsked.size(), 1u);
    EXPECT_EQ(parent.shownAsked[0], (std::pair<WPARAM, LPARAM>{4, 19}));

    CPageTreeCtrl orphan(store->GetFilePath());
    EXPECT_EQ(orphan.IsItemChecked(own, 3), 0) << "no parent";
}

TEST_F(TreeCtrl, TheOpenSheetDecidesWhetherAnItemIsEnabledOnItsPage) {
    CPageTreeCtrl tree(store->GetFilePath());
    PageInfoItem common;
    common.CommonCheckRef = 1;
    PageInfoItem plain;
    EXPECT_EQ(tree.IsItemEnabledOnPage(common, 3), 1) << "no sheet";
    struct Registration {
        Registration() {
            CPageTreeCtrl::SetItemEnabledQuery(
                [](const PageInfoItem&, int pageType) { return pageType == 4 ? 1 : 0; });
        }
        ~Registration() { CPageTreeCtrl::SetItemEnabledQuery({}); }
    } sheet;
    EXPECT_EQ(tree.IsItemEnabledOnPage(common, 3), 0);
    EXPECT_EQ(tree.IsItemEnabledOnPage(common, 4), 1);
    EXPECT_EQ(tree.IsItemEnabledOnPage(plain, 3), 1) << "an item without a common-setting box";
}

TEST_F(TreeCtrl, ADoubleClickOnALabelIsReportedAndDoesNotToggle) {
    CPageTreeCtrl tree(store->GetFilePath());
    Create(tree);
    HTREEITEM head = tree.InsertItem("head");
    tree.InsertItem("child", head);
    RECT label{};
    *reinterpret_cast<HTREEITEM*>(&label) = head;
    tree.SendMessage(TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&label));
    const LPARAM onLabel = MAKELPARAM(label.left + 3, (label.top + label.bottom) / 2);
    tree.EnableDoubleClickNotify();
    tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, onLabel);
    EXPECT_EQ(parent.doubleClicked, std::vector<WPARAM>{reinterpret_cast<WPARAM>(head)});
    EXPECT_EQ(tree.GetItemState(head, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);

    const LPARAM onButton = MAKELPARAM(label.left - 10, (label.top + label.bottom) / 2);
    TVHITTESTINFO hit{};
    hit.pt = {label.left - 10, (label.top + label.bottom) / 2};
    tree.HitTest(&hit);
    if ((hit.flags & TVHT_ONITEMBUTTON) != 0) {
        tree.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, onButton);
        EXPECT_EQ(parent.doubleClicked.size(), 1u) << "a click on the button is not reported";
    }
}

TEST_F(TreeCtrl, GreyBackgroundKeepsTheFirstSavedColour) {
    CPageTreeCtrl tree(store->GetFilePath());
    Create(tree);
    const COLORREF grey = ::GetSysColor(COLOR_SCROLLBAR);
    tree.SetBkColor(RGB(10, 20, 30));
    tree.SetGrayBackground(1);
    tree.SetGrayBackground(1);
    EXPECT_EQ(tree.GetBkColor(), grey);
    EXPECT_EQ(tree.GetSavedBackground(), RGB(10, 20, 30));
    tree.SetGrayBackground(0);
    EXPECT_EQ(tree.GetBkColor(), RGB(10, 20, 30));
    tree.SetBkColor(RGB(40, 50, 60));
    tree.SetGrayBackground(0);
    EXPECT_EQ(tree.GetBkColor(), RGB(40, 50, 60)) << "not grey: nothing to restore";
    tree.EnableWindow(false);
    tree.SetGrayBackground(1);
    EXPECT_TRUE(tree.IsWindowEnabled());
}

} // namespace
