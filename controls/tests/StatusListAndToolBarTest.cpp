// The printer status list and the tool bar on real controls.
#include "controls/ControlImages.h"
#include "controls/PageIconResources.h"
#include "controls/StatusListCtrl.h"
#include "controls/ToolBar.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/test/Pixels.h"
#include "platform/ui/test/SampleIds.h"
#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Each test gets a 600 by 400 host dialog that parents the list or tool bar it creates.
class Strip : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST));
        host.MoveWindow(0, 0, 600, 400);
    }
    // Makes a report-style, owner-drawn list with no header and three columns of 100, 120 and 150
    // pixels; the drawing test relies on these widths.
    void CreateList(CCommonPrinterStatusListCtrl& list, int width) {
        ASSERT_TRUE(list.CreateEx(
            0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER,
            RECT{0, 0, width, 60}, &host, 300));
        list.InsertColumn(0, "a", LVCFMT_LEFT, 100);
        list.InsertColumn(1, "b", LVCFMT_RIGHT, 120);
        list.InsertColumn(2, "c", LVCFMT_LEFT, 150);
    }
    bool HasStyle(const CWnd& wnd, DWORD style) const { return (wnd.GetStyle() & style) != 0; }

    CDialog host;
};

TEST_F(Strip, TheFirstColumnFillsTheClientAreaWithoutAHorizontalScrollBar) {
    CCommonPrinterStatusListCtrl list;
    CreateList(list, 300);
    // After a resize to 400 wide, the first column is expected to be the client width less 8, and
    // neither scroll bar appears.
    list.SetWindowPos(nullptr, 0, 0, 400, 60, SWP_NOZORDER | SWP_FRAMECHANGED);
    RECT client{};
    list.GetClientRect(&client);
    EXPECT_EQ(list.GetColumnWidth(0), client.right - 8);
    EXPECT_FALSE(HasStyle(list, WS_HSCROLL));
    EXPECT_FALSE(HasStyle(list, WS_VSCROLL));
    // With vertical-only scrolling switched on, the next resize shows a vertical scroll bar but
    // still no horizontal one.
    list.SetVerticalScrollOnly(1);
    list.SetWindowPos(nullptr, 0, 0, 380, 60, SWP_NOZORDER | SWP_NOMOVE | SWP_FRAMECHANGED);
    EXPECT_TRUE(HasStyle(list, WS_VSCROLL));
    EXPECT_FALSE(HasStyle(list, WS_HSCROLL));
}

TEST_F(Strip, RowsAreInsertedByTheirFirstColumnAndFilledByTheOthers) {
    CCommonPrinterStatusListCtrl list;
    CreateList(list, 400);
    // Column 0 inserts the row and answers its index 0, storing the data 7 and state image 1; a
    // later column fills the existing row and answers TRUE.
    EXPECT_EQ(list.SetItem(0, 0, 7, 0, "first", 1), 0);
    EXPECT_EQ(list.SetItem(0, 2, 0, 0, "third", 0), TRUE);
    EXPECT_EQ(list.GetItemText(0, 2), "third");
    EXPECT_EQ(list.GetItemData(0), 7u);
    EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    // ScrollRow reports success, yet with a single row the top index stays 0.
    EXPECT_EQ(list.ScrollRow(1), TRUE);
    EXPECT_EQ(list.SendMessage(LVM_GETTOPINDEX), 0) << "already at the first row";
}

TEST_F(Strip, ColumnTextsAreDrawnAtTheirColumnsOnTheBackground) {
    CCommonPrinterStatusListCtrl list;
    CreateList(list, 400);
    // Dark blue background and yellow text keep text pixels clearly apart from background pixels.
    list.m_BackColor = RGB(0, 0, 128);
    list.m_TextColor = RGB(255, 255, 0);
    list.SetItem(0, 0, 0, -1, "", 0);
    list.SetItem(0, 2, 0, 0, "WWWW", 0);
    RECT bounds{};
    list.GetItemRect(0, &bounds, LVIR_BOUNDS);
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    // 500 pixels cover all three columns (100 + 120 + 150 = 370); the height adds 4 below the row.
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 500, bounds.bottom + 4);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_LISTVIEW;
    draw.itemID = 0;
    draw.hDC = dc;
    draw.rcItem = bounds;
    list.DrawItem(&draw);
    // Start of the third column: 100 + 120 = 220 with the widths CreateList sets.
    const int third = list.GetColumnWidth(0) + list.GetColumnWidth(1);
    // Text-coloured pixels, whichever font the machine draws with.
    auto textIn = [&](int from, int to) {
        return platform::ui::test::HasInk(platform::ui::test::InkBounds(
            dc, RECT{from, bounds.top, to, bounds.bottom}, RGB(255, 255, 0), RGB(0, 0, 128)));
    };
    EXPECT_TRUE(textIn(third + 5, third + 60)) << "the third text at its own column";
    EXPECT_FALSE(textIn(0, third)) << "empty columns draw nothing";
    // The mask keeps only the RGB bytes of the pixel before comparing with the background colour.
    EXPECT_EQ(::GetPixel(dc, 2, bounds.top + 1) & 0xFFFFFF, RGB(0, 0, 128));
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
}

// --- tool bar

constexpr std::array<ToolBarButtonDef, 3> kButtons = {{
    {501, IDI_PAGE_INFO, static_cast<std::int32_t>(IDS_PAGE_LIST_CAPTION)},
    {502, 19999, static_cast<std::int32_t>(IDS_MODE_CURRENT_SETTINGS)}, // an icon the module does not have
    {503, IDI_PAGE_COLOR, 1},
}};

// Asks the tool bar for a button's text by command id; the zeroed 260-byte buffer makes the answer
// empty when no text is written.
std::string ButtonText(CToolBarCtrl& bar, int command) {
    char text[260] = {};
    bar.SendMessage(TB_GETBUTTONTEXTA, command, reinterpret_cast<LPARAM>(text));
    return text;
}

TEST_F(Strip, TheToolBarSpansTheParentAndKeepsImagePositions) {
    CCommonToolBar bar;
    ASSERT_EQ(bar.CreateWithButtons(&host, SIZE{48, 40}, SIZE{32, 32}, kButtons), 1);
    EXPECT_EQ(bar.GetDlgCtrlID(), 0xE800);
    EXPECT_EQ(bar.GetButtonCount(), 3);
    // Three images even though the second definition's icon 19999 is missing: a placeholder fills
    // index 1, so button 503 keeps index 2.
    EXPECT_EQ(ImageList_GetImageCount(bar.GetButtonImages()), 3);
    EXPECT_TRUE(controls::IsPlaceholderImage(bar.GetButtonImages(), 1));
    EXPECT_FALSE(controls::IsPlaceholderImage(bar.GetButtonImages(), 2));
    TBBUTTON button{};
    bar.GetButton(2, &button);
    EXPECT_EQ(button.idCommand, 503);
    EXPECT_EQ(button.iBitmap, 2) << "the third definition's own icon";
    // Text id 1 has no string in the module, so the button has no text.
    EXPECT_EQ(ButtonText(bar, 503), "") << "a text id without a string";
    EXPECT_FALSE(ButtonText(bar, 501).empty());
    RECT client{};
    RECT barRect{};
    host.GetClientRect(&client);
    bar.GetWindowRect(&barRect);
    // The bar's width equals the host's client width.
    EXPECT_EQ(barRect.right - barRect.left, client.right);
}

TEST_F(Strip, ButtonsAreEnabledAndDisabledByCommand) {
    CCommonToolBar bar;
    ASSERT_EQ(bar.CreateWithButtons(&host, SIZE{48, 40}, SIZE{32, 32}, kButtons), 1);
    // An unknown command answers 0; for a known one, enabling an already enabled button still
    // answers non-zero.
    EXPECT_EQ(bar.EnableButton(999, 1), 0);
    EXPECT_NE(bar.EnableButton(502, 0), 0);
    EXPECT_EQ(bar.GetState(502) & TBSTATE_ENABLED, 0);
    EXPECT_NE(bar.EnableButton(502, 1), 0);
    EXPECT_NE(bar.EnableButton(502, 1), 0);
    EXPECT_NE(bar.GetState(502) & TBSTATE_ENABLED, 0);
}

TEST_F(Strip, AnEmptyToolBarStillSpansTheParent) {
    CCommonToolBar bar;
    // An empty definition list still creates a bar that spans the host.
    ASSERT_EQ(bar.CreateWithButtons(&host, SIZE{48, 40}, SIZE{32, 32}, {}), 1);
    EXPECT_EQ(bar.GetButtonCount(), 0);
    RECT client{};
    RECT barRect{};
    host.GetClientRect(&client);
    bar.GetWindowRect(&barRect);
    EXPECT_EQ(barRect.right - barRect.left, client.right);
    CCommonToolBar orphan;
    // Without a parent no bar is created and the answer is 0.
    EXPECT_EQ(orphan.CreateWithButtons(nullptr, SIZE{48, 40}, SIZE{32, 32}, kButtons), 0);
}

} // namespace
