// The page list on a real list view: rows and groups from tab texts, opening and closing groups, selection,
// stepping, images and the fixed column.
#include "controls/ControlImages.h"
#include "controls/PageIcons.h"
#include "controls/PageListCtrl.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "platform/Strings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/test/SampleIds.h"
#include "testsupport/Cp932.h"
#include "PrinterFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// Records the selection changes the list reports to its parent.
class CListParent : public CDialog {
public:
    std::vector<int> selected;
    UI_DECLARE_MESSAGE_MAP()
protected:
    void OnItemChanged(NMHDR* header, LRESULT*) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        if ((change->uChanged & LVIF_STATE) != 0 && (change->uNewState & LVIS_SELECTED) != 0 &&
            (change->uOldState & LVIS_SELECTED) == 0)
            selected.push_back(change->iItem);
    }
};

UI_MESSAGE_MAP(CListParent, CDialog, Notify<&CListParent::OnItemChanged>(LVN_ITEMCHANGED, IDC_PAGE_LIST))

struct Row {
    std::string text;
    int stateImage;
    int image;
};

class PageList : public ::testing::Test {
protected:
    void SetUp() override {
        store = CPageInfo::GetInstance(StagedPrinterPageInfo());
        ASSERT_NE(store, nullptr);
        ASSERT_TRUE(parent.Create(IDD_SAMPLE_HOST));
        parent.MoveWindow(0, 0, 500, 600);
        ASSERT_TRUE(tabs.CreateEx(0, WC_TABCONTROLA, "", WS_CHILD, RECT{0, 0, 10, 10}, &parent, 100));
        ASSERT_TRUE(list.CreateEx(PageListExStyle, WC_LISTVIEWA, "PageList", PageListStyle,
                                  RECT{0, 0, 260, 560}, &parent, IDC_PAGE_LIST));
    }
    void TearDown() override {
        list.DestroyWindow();
        CPageInfo::DeleteInstance();
    }

    void Build(const std::vector<std::string>& texts, int mode = -1) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            tabs.InsertItem(static_cast<int>(i), texts[i]);
        ASSERT_EQ(list.Rebuild(&tabs, mode), 1);
    }
    std::vector<Row> Rows() const {
        std::vector<Row> rows;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            LVITEMA lv{};
            lv.mask = LVIF_IMAGE | LVIF_STATE;
            lv.iItem = row;
            lv.stateMask = LVIS_STATEIMAGEMASK;
            list.CListCtrl::GetItem(&lv);
            rows.push_back({list.GetItemText(row, 0),
                            static_cast<int>((lv.state & LVIS_STATEIMAGEMASK) >> 12), lv.iImage});
        }
        return rows;
    }
    std::vector<std::string> RowTexts() const {
        std::vector<std::string> texts;
        for (const Row& row : Rows())
            texts.push_back(row.text);
        return texts;
    }
    int SelectedRow() const { return list.GetNextItem(-1, LVNI_SELECTED); }
    int Image(int iconId) const { return controls::FindIconPosition(list.GetLoadedIconIds(), iconId); }

    ScopedNoMessageBoxes noBoxes;
    CPageInfo* store = nullptr;
    CListParent parent;
    CTabCtrl tabs;
    CPageListCtrl list;
};

// Tab texts whose tokens make top-level and member rows.
const std::vector<std::string> kGroupedTabs = {
    "x::Head", "x::Other", "x::Head::M1", "x::Head::M2::Deep", "x::Late::M3", "x::Late", "x::Head",
};

TEST_F(PageList, TabTextTokensMakeTopLevelAndMemberRows) {
    struct Case {
        const char* tab;
        const char* text;
        int topLevel;
        const char* group;
    };
    const Case cases[] = {
        {"Single", "Single", 1, "Single"},
        {"x::Second", "Second", 1, "Second"},
        {"x::Group::Third", "Third", 0, "Group"},
        {"x::Group::Third::Fourth", "Third::Fourth", 0, "Group"},
        {"x::Esc\\::aped", "Esc::aped", 1, "Esc::aped"},
    };
    for (const Case& c : cases)
        tabs.InsertItem(tabs.GetItemCount(), c.tab);
    ASSERT_EQ(list.Rebuild(&tabs, -1), 1);
    ASSERT_EQ(list.GetListItemCount(), static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        PageListItem found;
        bool seen = false;
        for (int i = 0; i < list.GetListItemCount(); ++i) {
            PageListItem item;
            ASSERT_EQ(list.GetItem(item, i), 1);
            if (item.text == c.text) {
                found = item;
                seen = true;
            }
        }
        ASSERT_TRUE(seen) << c.tab;
        EXPECT_EQ(found.topLevel, c.topLevel) << c.tab;
        EXPECT_EQ(found.group, c.group) << c.tab;
    }
    PageListItem untouched;
    untouched.text = "keep";
    EXPECT_EQ(list.GetItem(untouched, -1), 0);
    EXPECT_EQ(untouched.text, "keep");
}

TEST_F(PageList, ModePlaceholderBecomesTheModeText) {
    struct Case {
        int mode;
        const char* expected;
    };
    const Case cases[] = {{-1, "a b"},
                          {0, "a\x8C\xBB\x8D\xDD\x82\xCC\x90\xDD\x92\xE8"
                              "b"},
                          {1, "a\x8B\xA4\x92\xCA\x82\xCC\x90\xDD\x92\xE8"
                              "b"},
                          {7, "ab"}};
    for (const Case& c : cases) {
        list.Rebuild(HWND{}, c.mode);
        std::string text = "axxxb";
        EXPECT_EQ(list.ReplaceModePlaceholder(text), 1) << c.mode;
        EXPECT_EQ(text, c.expected) << c.mode;
    }
    std::string empty;
    EXPECT_EQ(list.ReplaceModePlaceholder(empty), 0);
    std::string none = "abc";
    EXPECT_EQ(list.ReplaceModePlaceholder(none), 0);
}

TEST_F(PageList, MembersFollowTheirHeadAndDuplicatesAreLeftOut) {
    Build(kGroupedTabs);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Head", "M1", "M2::Deep", "Other", "M3", "Late"}));
    const std::vector<Row> rows = Rows();
    EXPECT_EQ(rows[0].stateImage, 2) << "an open group shows the down triangle";
    EXPECT_EQ(rows[3].stateImage, 0);
    EXPECT_EQ(rows[5].stateImage, 0) << "a head listed after its member has no members";
    PageListItem m3;
    ASSERT_EQ(list.GetItem(m3, 4), 1);
    EXPECT_EQ(m3.pageKey, 4);
    EXPECT_EQ(m3.topLevel, 0);
    for (int row = 0; row < list.GetItemCount(); ++row)
        EXPECT_EQ(list.GetItemData(row), static_cast<DWORD_PTR>(row)) << "item data is the item index";
}

TEST_F(PageList, ClosingAndOpeningAGroupRemovesAndRestoresExactlyItsMembers) {
    Build(kGroupedTabs);
    list.ToggleGroup(0, true);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Head", "Other", "M3", "Late"}));
    EXPECT_EQ(Rows()[0].stateImage, 1);
    EXPECT_EQ(list.IsGroupExpanded(0), 0);
    PageListItem other;
    list.GetItem(other, 3);
    EXPECT_EQ(other.row, 1) << "rows refreshed after the deletion";

    list.ToggleGroup(0, true);
    const std::vector<Row> rows = Rows();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Head", "M1", "M2::Deep", "Other", "M3", "Late"}));
    EXPECT_EQ(rows[0].stateImage, 2);
    EXPECT_EQ(rows[1].image, -1) << "rows inserted again carry no icon";
    EXPECT_EQ(rows[1].stateImage, 0);

    list.ToggleGroup(3, true); // a row without members
    EXPECT_EQ(list.GetItemCount(), 6);
}

// A group closes and opens only its own members, the member rows after its head: a member listed before its
// head (its head's tab comes later) and another group's member between them keep their rows, and no row is
// listed twice (closing took the row below the head whatever it showed, and opening listed every member of
// the group's name again below the head).
TEST_F(PageList, AGroupClosesAndOpensOnlyItsOwnMembers) {
    struct Case {
        const char* name;
        std::vector<std::string> tabs;
        std::vector<std::string> rows;   // every group open
        int head;                        // the row of the group's head
        std::vector<std::string> closed; // rows while that group is closed
        int memberKey;                   // the page key (tab) of a member of the group
    };
    const Case cases[] = {
        {"a member listed before its head",
         {"A::G::m1", "A::X", "A::G", "A::G::m2", "A::Y"},
         {"m1", "X", "G", "m2", "Y"},
         2,
         {"m1", "X", "G", "Y"},
         3},
        {"another group's member between the members",
         {"A::G", "A::H::x", "A::G::m2", "A::Z", "A::G::m3"},
         {"G", "x", "m2", "m3", "Z"},
         0,
         {"G", "x", "Z"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::SendMessageA(tabs.m_hWnd, TCM_DELETEALLITEMS, 0, 0);
        Build(c.tabs);
        ASSERT_EQ(RowTexts(), c.rows);
        list.ToggleGroup(c.head, true);
        EXPECT_EQ(RowTexts(), c.closed);
        EXPECT_EQ(Rows()[static_cast<std::size_t>(c.head)].stateImage, 1);
        list.ToggleGroup(c.head, true);
        EXPECT_EQ(RowTexts(), c.rows);
        for (int row = 0; row < list.GetItemCount(); ++row) {
            PageListItem item;
            ASSERT_EQ(list.GetItem(item, static_cast<int>(list.GetItemData(row))), 1);
            EXPECT_EQ(item.row, row) << item.text;
        }
        // Closed again, a member's page is reached through its key, which opens its group.
        list.ToggleGroup(c.head, true);
        list.SelectPage(c.memberKey);
        EXPECT_EQ(RowTexts(), c.rows);
        list.ExpandAllGroups(0);
        EXPECT_EQ(RowTexts(), c.closed);
        list.ExpandAllGroups(1);
        EXPECT_EQ(RowTexts(), c.rows);
    }
}

TEST_F(PageList, SelectingAPageInAClosedGroupOpensItAndNotifiesTheSheet) {
    Build(kGroupedTabs);
    list.ToggleGroup(0, true);
    parent.selected.clear();
    list.SelectPage(3); // M2::Deep
    EXPECT_EQ(list.IsGroupExpanded(0), 1);
    EXPECT_EQ(SelectedRow(), 2);
    EXPECT_EQ(parent.selected, std::vector<int>{2});
    list.SelectPage(99);
    EXPECT_EQ(SelectedRow(), 2) << "an unknown key changes nothing";
}

TEST_F(PageList, ClosingAllGroupsWhileAMemberIsSelectedSelectsTheFirstRow) {
    Build(kGroupedTabs);
    list.SelectPage(2);
    ASSERT_EQ(SelectedRow(), 1);
    list.ExpandAllGroups(0);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Head", "Other", "M3", "Late"}));
    EXPECT_EQ(SelectedRow(), 0);
    list.ExpandAllGroups(1);
    EXPECT_EQ(list.GetItemCount(), 6);
}

TEST_F(PageList, SteppingReachesEveryPageWhileGroupsAreClosed) {
    Build(kGroupedTabs);
    list.ExpandAllGroups(0);
    std::set<int> reached;
    int key = 0;
    for (int step = 0; step < list.GetListItemCount(); ++step) {
        key = list.GetNextPageKey(key);
        list.SelectPage(key);
        reached.insert(key);
    }
    EXPECT_EQ(reached, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list.GetNextPageKey(5), 0) << "wraps to the first item";
    EXPECT_EQ(list.GetNextPageKey(6), 0) << "a key that is not listed";
    // Backwards the same items in the reverse order, wrapping to the last.
    std::vector<int> back;
    key = 0;
    for (int step = 0; step < list.GetListItemCount(); ++step) {
        key = list.GetPreviousPageKey(key);
        back.push_back(key);
    }
    EXPECT_EQ(back, (std::vector<int>{5, 4, 1, 3, 2, 0})) << "item order: Head, M1, M2, Other, M3, Late";
    EXPECT_EQ(list.GetPreviousPageKey(6), 0) << "a key that is not listed";
    EXPECT_EQ(list.FindPageItem(4), 4);
    EXPECT_EQ(list.FindPageItem(6), -1);
}

// In both printer files each page is listed under its own name, the name the settings tree and the messages
// give it (the colour detail and image quality detail pages were listed by the last level of a two-level
// path, "全般" or "RGB", without their group), except the four layout pages: they are one row "レイアウト"
// ("Layout" in English), whose page key is the first layout page's tab (the files title them レイアウト,
// 面付け, 小冊子 and リピート, which were four rows).
TEST_F(PageList, EveryPageOfBothPrinterFilesIsListedUnderItsNameAndTheLayoutPagesAsOne) {
    ForEachPrinterFile([&](const std::string&, CPageInfo& read) {
        store = &read;
        ::SendMessageA(tabs.m_hWnd, TCM_DELETEALLITEMS, 0, 0);
        std::vector<std::string> texts;
        std::vector<std::string> names;
        int layoutTab = -1;
        for (int i = 0; i < store->GetPageCount(); ++i) {
            texts.push_back(store->GetPageCaptionPath(i)); // the tab titles of the sheet
            if (!CLayoutMode::IsLayoutPage(store->GetPageType(i)))
                names.push_back(store->GetPageName(i));
            else if (layoutTab < 0) {
                layoutTab = i;
                names.push_back(platform::LoadResString(IDS_LAYOUT_TITLE));
            }
        }
        ASSERT_GE(layoutTab, 0);
        Build(texts);
        EXPECT_EQ(RowTexts(), names);
        const auto layoutRow = static_cast<int>(
            std::find(names.begin(), names.end(), platform::LoadResString(IDS_LAYOUT_TITLE)) - names.begin());
        PageListItem layout;
        ASSERT_EQ(list.GetItem(layout, static_cast<int>(list.GetItemData(layoutRow))), 1);
        EXPECT_EQ(layout.pageKey, layoutTab);
        for (int mode = LAYOUT_IMPOSITION; mode <= LAYOUT_REPEAT; ++mode)
            EXPECT_EQ(std::count(names.begin(), names.end(), CLayoutMode::GetLayoutModeText(mode)), 0);
    });
}

TEST_F(PageList, PagesGetTheIconOfTheirPageType) {
    // Caption paths of the page-information file: カラー (type 4), カラー詳細(全般) (type 5).
    Build({"x::\x83\x4A\x83\x89\x81\x5B", "x::" + testsupport::Cp932("カラー詳細(全般)"), "x::nothing"});
    const std::vector<Row> rows = Rows();
    EXPECT_EQ(rows[0].image, Image(IDI_PAGE_COLOR));
    EXPECT_EQ(rows[1].image, -1) << "a page type without an icon";
    EXPECT_EQ(rows[2].image, Image(IDI_PAGE_SETTINGSTATES)) << "a text that names no page";
    EXPECT_EQ(list.GetLoadedIconIds().size(), controls::kPageIconIds.size());
}

// An icon list with an id the module does not have.
class CListWithMissingIcon : public CPageListCtrl {
public:
    const int* GetIconIds() const override { return ids; }
    static constexpr int ids[] = {IDI_PAGE_DEFAULT, 19999, IDI_PAGE_COLOR, 0};
};

TEST_F(PageList, AnIconThatDoesNotLoadKeepsItsImagePosition) {
    CListWithMissingIcon missing;
    ASSERT_TRUE(missing.CreateEx(0, WC_LISTVIEWA, "", PageListStyle, RECT{270, 0, 480, 200}, &parent, 101));
    missing.Rebuild(HWND{}, -1);
    EXPECT_EQ(missing.GetLoadedIconIds(), (std::vector<int>{IDI_PAGE_DEFAULT, 19999, IDI_PAGE_COLOR}));
    EXPECT_EQ(ImageList_GetImageCount(missing.GetSmallImageList()), 3);
    EXPECT_TRUE(controls::IsPlaceholderImage(missing.GetSmallImageList(), 1));
    EXPECT_FALSE(controls::IsPlaceholderImage(missing.GetSmallImageList(), 2));
    missing.DestroyWindow();
}

// The colour of a pixel after the row is drawn into a memory canvas.
class CRowCanvas {
public:
    CRowCanvas(CPageListCtrl& list, int row) {
        RECT bounds{};
        list.GetItemRect(row, &bounds, LVIR_BOUNDS);
        HDC screen = ::GetDC(nullptr);
        dc = ::CreateCompatibleDC(screen);
        bitmap = ::CreateCompatibleBitmap(screen, bounds.right + 10, bounds.bottom + 10);
        ::ReleaseDC(nullptr, screen);
        old = ::SelectObject(dc, bitmap);
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_LISTVIEW;
        draw.itemID = static_cast<UINT>(row);
        draw.hDC = dc;
        draw.rcItem = bounds;
        list.DrawItem(&draw);
        list.GetItemRect(row, &label, LVIR_LABEL);
    }
    ~CRowCanvas() {
        ::SelectObject(dc, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
    }
    // Whether some pixel of the 16 x 16 cell at x has the colour.
    bool CellHas(int x, COLORREF colour) const {
        for (int y = label.top; y < label.top + 16; ++y)
            for (int dx = 0; dx < 16; ++dx)
                if ((::GetPixel(dc, x + dx, y) & 0xFFFFFF) == colour)
                    return true;
        return false;
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    RECT label{};
};

TEST_F(PageList, RowsDrawTheirTriangleAndIcon) {
    Build({"x::\x83\x4A\x83\x89\x81\x5B", "x::\x83\x4A\x83\x89\x81\x5B::M"}); // カラー with a member
    CRowCanvas canvas(list, 0);
    EXPECT_TRUE(canvas.CellHas(canvas.label.left - 35, RGB(64, 64, 64))) << "the open-group triangle";
    EXPECT_TRUE(canvas.CellHas(canvas.label.left - 19, RGB(220, 60, 60))) << "the colour page's icon";
}

// The pixels of a screen-compatible canvas filled with `back`, after `draw` drew on it.
template <class Draw> std::vector<COLORREF> DrawnOn(COLORREF back, Draw draw) {
    constexpr int kSize = 24;
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, kSize, kSize);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const RECT all{0, 0, kSize, kSize};
    HBRUSH brush = ::CreateSolidBrush(back);
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    draw(dc);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            pixels.push_back(::GetPixel(dc, x, y));
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return pixels;
}

TEST_F(PageList, AnImageInItsCellLooksAsTheImageListDrawsIt) {
    Build({"x::\x83\x4A\x83\x89\x81\x5B", "x::\x83\x4A\x83\x89\x81\x5B::M"}); // カラー with a member
    struct Case {
        const char* what;
        HIMAGELIST images;
        int image;
        RECT cell;
        COLORREF back;
    };
    const Case cases[] = {
        {"page icon on white",
         list.GetSmallImageList(),
         Image(IDI_PAGE_COLOR),
         {3, 2, 40, 20},
         RGB(255, 255, 255)},
        {"page icon on the selection",
         list.GetSmallImageList(),
         Image(IDI_PAGE_COLOR),
         {3, 2, 40, 20},
         ::GetSysColor(COLOR_HIGHLIGHT)},
        {"page icon in a narrow cell", list.GetSmallImageList(), 0, {5, 4, 14, 12}, RGB(100, 100, 100)},
        {"group triangle", list.GetStateImageList(), 0, {1, 1, 30, 22}, RGB(255, 255, 255)},
    };
    for (const Case& c : cases) {
        const auto inCell =
            DrawnOn(c.back, [&](HDC dc) { controls::DrawImageInCell(dc, c.images, c.image, c.cell); });
        const auto direct = DrawnOn(c.back, [&](HDC dc) {
            ::IntersectClipRect(dc, c.cell.left, c.cell.top, c.cell.right, c.cell.bottom);
            ::ImageList_Draw(c.images, c.image, dc, c.cell.left, c.cell.top, ILD_TRANSPARENT);
        });
        EXPECT_EQ(inCell, direct) << c.what;
        EXPECT_NE(inCell, DrawnOn(c.back, [](HDC) {})) << c.what << ": something is drawn";
    }
}

TEST_F(PageList, ASelectedRowOfTheUnfocusedListIsWhiteOnGrey) {
    Build(kGroupedTabs);
    parent.SetFocus();
    list.SelectPage(1);
    EXPECT_EQ(list.GetRowBackColor(3), RGB(100, 100, 100));
    EXPECT_EQ(list.GetRowTextColor(3), RGB(255, 255, 255));
    EXPECT_EQ(list.GetRowBackColor(0), ::GetSysColor(COLOR_WINDOW));
    list.SetFocus();
    EXPECT_EQ(list.GetRowBackColor(3), ::GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(PageList, TheColumnCannotBeResized) {
    Build(kGroupedTabs);
    EXPECT_EQ(list.GetColumnWidth(0), 225);
    NMHEADERW track{};
    track.hdr.hwndFrom = list.GetHeaderCtrl();
    track.hdr.code = HDN_BEGINTRACKW;
    track.iItem = 0;
    EXPECT_EQ(list.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&track)), 1);
    EXPECT_EQ(::SendMessageA(list.GetHeaderCtrl(), WM_SETCURSOR, 0, 0), TRUE);
    ::SendMessageA(list.GetHeaderCtrl(), WM_LBUTTONDBLCLK, 0, MAKELPARAM(224, 5));
    EXPECT_EQ(list.GetColumnWidth(0), 225);
}

// The sheet's list is 230 pixels wide (226 inside its frame): the column's 225 pixels fit only while no
// vertical scroll bar takes its room, and the printer's pages, more rows than the English window's list
// shows, brought a horizontal scroll bar over the last row. The column keeps within the client area as the
// vertical scroll bar comes and goes (the list's height, groups closed and opened), in both languages, and
// has its 225 pixels again wherever they fit.
TEST_F(PageList, TheColumnFitsTheListWhetherItsVerticalScrollBarShowsOrNot) {
    const auto expectFits = [&](bool scrolls, const std::string& how) {
        SCOPED_TRACE(how);
        RECT client{};
        list.GetClientRect(&client);
        ASSERT_EQ((list.GetStyle() & WS_VSCROLL) != 0, scrolls) << "the case's own premise";
        EXPECT_EQ(list.GetStyle() & WS_HSCROLL, 0u) << "a horizontal scroll bar";
        EXPECT_EQ(list.GetColumnWidth(0), std::min<int>(225, client.right));
    };
    ForEachPrinterFile([&](const std::string&, CPageInfo& read) {
        store = &read;
        ::SendMessageA(tabs.m_hWnd, TCM_DELETEALLITEMS, 0, 0);
        list.MoveWindow(0, 0, 230, 300);
        std::vector<std::string> texts;
        for (int i = 0; i < store->GetPageCount(); ++i)
            texts.push_back(store->GetPageCaptionPath(i));
        Build(texts);
        expectFits(true, "the printer's pages in a short list");
        list.MoveWindow(0, 0, 230, 900);
        expectFits(false, "made tall enough for every row");
        list.MoveWindow(0, 0, 230, 300);
        expectFits(true, "made short again");
    });
    // A group's rows make the scroll bar come and go.
    ::SendMessageA(tabs.m_hWnd, TCM_DELETEALLITEMS, 0, 0);
    std::vector<std::string> grouped = {"x::Head", "x::Other"};
    for (int member = 0; member < 20; ++member)
        grouped.push_back("x::Head::M" + std::to_string(member));
    Build(grouped);
    expectFits(true, "the group open");
    list.ExpandAllGroups(0);
    expectFits(false, "the group closed");
    list.ExpandAllGroups(1);
    expectFits(true, "the group opened again");
}

TEST_F(PageList, AClickOnTheTriangleTogglesTheGroup) {
    Build(kGroupedTabs);
    RECT label{};
    list.GetItemRect(0, &label, LVIR_LABEL);
    const LPARAM at = MAKELPARAM(label.left - 28, (label.top + label.bottom) / 2);
    // The release waits in the queue, so the list view's drag detection inside the press ends at once.
    list.PostMessage(WM_LBUTTONUP, 0, at);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    MSG pending{};
    while (::PeekMessageA(&pending, list.m_hWnd, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&pending);
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(SelectedRow(), 0);
}

TEST_F(PageList, TheImageListsOutliveTheWindow) {
    Build(kGroupedTabs);
    HIMAGELIST small = list.GetSmallImageList();
    list.DestroyWindow();
    EXPECT_EQ(ImageList_GetImageCount(small), static_cast<int>(controls::kPageIconIds.size()))
        << "the list view left them to their owner";
}

TEST_F(PageList, RebuildWithoutATabControlLeavesAnEmptyListWithItsColumn) {
    EXPECT_EQ(list.Rebuild(HWND{}, -1), 0);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetColumnWidth(0), 225);
    EXPECT_NE(list.GetStateImageList(), nullptr);
}

} // namespace
