// The check-column boxes on real controls: the bulk-edit box and its table, the force-write markers and the
// transparent bitmap paint.
#include "controls/CheckColumn.h"
#include "controls/ControlResources.h"

#include <platform/ui/Dialog.h>
#include <platform/ui/test/ModalDriver.h>
#include <platform/ui/test/SampleIds.h>
#include <rules/LumpCheckManager.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::ui::test::PumpMessages;

// Records the check-column clicks it gets.
class CCheckHost : public CDialog {
public:
    // The wParam of each UM_OPTIONCHECKCLICKED in arrival order; the tests compare it with the
    // control ids they expect.
    std::vector<WPARAM> clicks;
    LRESULT OnOptionCheckClicked(WPARAM wParam, LPARAM lParam) {
        // Every check-column click tested here carries lParam 0.
        EXPECT_EQ(lParam, 0);
        clicks.push_back(wParam);
        return 0;
    }
    UI_DECLARE_MESSAGE_MAP()
};

UI_MESSAGE_MAP(CCheckHost, CDialog, Message<&CCheckHost::OnOptionCheckClicked>(UM_OPTIONCHECKCLICKED))

RECT Box(int x, int y, int w, int h) {
    return RECT{x, y, x + w, y + h};
}

constexpr DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;

class CheckColumn : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST));
        host.MoveWindow(0, 0, 400, 300);
        host.ShowWindow(SW_SHOWNOACTIVATE); // a box counts as visible only in a visible window
        // The check table is a process-wide instance; releasing it before Init and again in
        // TearDown gives every test a fresh table.
        CLumpCheckManager::ReleaseInstance();
        CLumpCheckManager::GetInstance()->Init();
    }
    void TearDown() override { CLumpCheckManager::ReleaseInstance(); }

    CCheckHost host;
};

TEST_F(CheckColumn, BulkEditBoxStoresItsTickThenPostsTheClick) {
    CLumpCheckButton box;
    // The id is 17189 + 200, which is the 17389 that the click reports below.
    ASSERT_TRUE(box.Create("\x82\xB7\x82\xE9", kBoxStyle, Box(5, 5, 40, 16), &host, 17189 + 200));
    box.SetKey("OUT_PAGI");
    EXPECT_EQ(box.GetRuntimeClassName(), std::string("CLumpCheckButton"));
    auto* table = CLumpCheckManager::GetInstance();

    box.Click();
    EXPECT_EQ(table->IsChecked("OUT_PAGI"), 1);
    // The box posts its notification, so nothing arrives until PumpMessages dispatches it.
    EXPECT_TRUE(host.clicks.empty()) << "posted, not sent";
    PumpMessages();
    EXPECT_EQ(host.clicks, std::vector<WPARAM>{17389});

    box.Click();
    EXPECT_EQ(table->IsChecked("OUT_PAGI"), 0);
    PumpMessages();
    // The second click clears the key and still posts a second notification.
    EXPECT_EQ(host.clicks.size(), 2u);
}

TEST_F(CheckColumn, BulkEditBoxOfAnUnregisteredKeyStillReportsTheClick) {
    CLumpCheckButton box;
    ASSERT_TRUE(box.Create("x", kBoxStyle, Box(5, 5, 40, 16), &host, 1200));
    box.SetKey("NOT_IN_TABLE");
    box.Click();
    PumpMessages();
    // With no table entry the box still ticks itself and reports its own id, and the key is not
    // added to the table.
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    EXPECT_FALSE(CLumpCheckManager::GetInstance()->Contains("NOT_IN_TABLE"));
    EXPECT_EQ(host.clicks, std::vector<WPARAM>{1200});
}

TEST_F(CheckColumn, BulkEditBoxTicksItsKeyListInOneClick) {
    CLumpCheckButton box;
    ASSERT_TRUE(box.Create("x", kBoxStyle, Box(5, 5, 40, 16), &host, 17389));
    box.SetKey("OUT_LAYOUT_MODE_BOX");
    box.SetKeyList({"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"});
    // Setting the same three keys twice leaves three, so SetKeyList replaces the list.
    box.SetKeyList({"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"}); // replaces, never appends
    EXPECT_EQ(box.GetKeyList().size(), 3u);
    auto* table = CLumpCheckManager::GetInstance();
    // With a key list, one click sets every listed key in the table, and a second click clears
    // them all.
    box.Click();
    for (const char* key : {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"})
        EXPECT_EQ(table->IsChecked(key), 1) << key;
    box.Click();
    for (const char* key : {"OUT_IMPO", "OUT_BKLP", "RPT_RPTP"})
        EXPECT_EQ(table->IsChecked(key), 0) << key;
    box.SetKeyList({});
    EXPECT_TRUE(box.GetKeyList().empty());
    // Dispatches the clicks that the two Click calls posted.
    PumpMessages();
}

TEST_F(CheckColumn, ForceWriteCheckBoxShowsItsFlagOnlyThroughUpdateView) {
    CForceWriteCheckBoxManager marker;
    ASSERT_EQ(marker.Create("\x82\xB7\x82\xE9", WS_CHILD /* ignored */, Box(5, 40, 40, 16), &host, 1300,
                            "OUT_STPL"),
              1);
    CForceWriteCheckBox& box = marker.GetCheckBox();
    EXPECT_EQ(box.GetStyle() & 0x5001000F, 0x50010003u);
    // The box takes the host's font.
    EXPECT_EQ(box.GetFont(), host.GetFont());
    EXPECT_EQ(marker.GetControlId(), 1300);
    EXPECT_EQ(marker.GetKey(), "OUT_STPL");
    EXPECT_EQ(marker.GetParentWnd()->m_hWnd, host.m_hWnd);
    const RECT rect = marker.GetRect();
    EXPECT_EQ(rect.left, 5);
    // GetRect reports the rectangle passed in: top 40 plus height 16 gives bottom 56.
    EXPECT_EQ(rect.bottom, 56);

    marker.SetTransparentColor(1, RGB(0, 0, 255));
    marker.SetVisible(1);
    marker.SetChecked(1);
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED) << "the screen follows only with UpdateView";
    marker.UpdateView();
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);

    marker.SetChecked(0);
    // Toggle flips the stored flag and returns the new value: from 0 it gives 1, then 0.
    EXPECT_EQ(marker.Toggle(), 1);
    EXPECT_EQ(marker.Toggle(), 0);
    marker.SetChecked(1);
    // The flag is 1 from the line above, and SetBitmaps with null shows it on the box.
    marker.SetBitmaps(nullptr); // still updates the view
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);

    marker.SetVisible(0);
    // SetVisible(0) hides the box at once, and the UpdateView below does not show it again.
    EXPECT_FALSE(box.IsWindowVisible());
    marker.SetChecked(0);
    marker.UpdateView();
    EXPECT_FALSE(box.IsWindowVisible());
    marker.SetVisible(1);
    EXPECT_TRUE(box.IsWindowVisible());
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
}

TEST_F(CheckColumn, ForceWriteCheckBoxSendsTheClick) {
    CForceWriteCheckBoxManager marker;
    ASSERT_EQ(marker.Create("x", 0, Box(5, 40, 40, 16), &host, 1301, "OUT_STPL"), 1);
    marker.SetVisible(1);
    // Unlike the bulk-edit box, this box sends its notification, and the click leaves the stored
    // flag unchanged.
    marker.GetCheckBox().Click();
    EXPECT_EQ(host.clicks, std::vector<WPARAM>{1301}) << "sent, so it has arrived already";
    EXPECT_EQ(marker.IsChecked(), 0) << "the flag is the page's to toggle";

    // Without a parent nothing is sent.
    CForceWriteCheckBox orphan;
    // A popup box with no parent window has nowhere to send the click, so host's list stays at one
    // entry.
    ASSERT_TRUE(orphan.CreateEx(0, "BUTTON", "x", WS_POPUP | BS_AUTOCHECKBOX, Box(0, 0, 20, 20), nullptr, 0));
    orphan.Click();
    EXPECT_EQ(host.clicks.size(), 1u);
}

TEST_F(CheckColumn, ForceWritePicturesShowTheCheckedOrTheUncheckedBitmap) {
    CBitmap pair[2];
    ASSERT_TRUE(pair[0].LoadBitmap(IDB_FORCEWRITE_CHECKED));
    ASSERT_TRUE(pair[1].LoadBitmap(IDB_FORCEWRITE_UNCHECKED));
    {
        CForceWriteBmpManager marker;
        ASSERT_EQ(marker.Create("", WS_CHILD | SS_BITMAP | SS_NOTIFY, Box(5, 70, 16, 16), &host, 1400, "K"),
                  1);
        marker.SetTransparentColor(1, RGB(0, 0, 255));
        marker.SetVisible(1);
        // pair[0] holds the checked bitmap and pair[1] the unchecked one, going by the resource
        // ids loaded above.
        marker.SetBitmaps(pair);
        HWND first = ::GetDlgItem(host, 1400);
        ASSERT_NE(first, nullptr);
        // The marker makes two picture windows, the second next after the first; with the flag
        // clear only the second is visible.
        HWND second = ::GetWindow(first, GW_HWNDNEXT);
        ASSERT_NE(second, nullptr);
        EXPECT_FALSE(::IsWindowVisible(first));
        EXPECT_TRUE(::IsWindowVisible(second));
        // Toggle sets the flag, but the pictures switch only on UpdateView.
        marker.Toggle();
        EXPECT_FALSE(::IsWindowVisible(first)) << "not before UpdateView";
        marker.UpdateView();
        EXPECT_TRUE(::IsWindowVisible(first));
        EXPECT_FALSE(::IsWindowVisible(second));
        EXPECT_EQ(marker.GetParentWnd()->m_hWnd, host.m_hWnd);
        // A click on a picture reaches the parent as a check-column click.
        ::SendMessageA(host, WM_COMMAND, MAKEWPARAM(1400, STN_CLICKED), reinterpret_cast<LPARAM>(first));
        EXPECT_EQ(host.clicks, std::vector<WPARAM>{1400});
    }
    // The pictures only showed the page's bitmaps: they are still there.
    BITMAP info{};
    EXPECT_EQ(::GetObjectA(pair[0].Handle(), sizeof info, &info), static_cast<int>(sizeof info));
    // The bitmap is still readable after the marker is destroyed, and it is 16 pixels wide.
    EXPECT_EQ(info.bmWidth, 16);
    EXPECT_EQ(::GetObjectA(pair[1].Handle(), sizeof info, &info), static_cast<int>(sizeof info));
}

TEST_F(CheckColumn, CustomBitmapLoadsByResourceId) {
    CCustomBmp picture;
    EXPECT_TRUE(picture.LoadBitmap(0x10000 | IDB_FORCEWRITE_CHECKED)) << "the low 16 bits name the bitmap";
    EXPECT_FALSE(picture.GetBitmapObject().IsNull());
    CCustomBmp missing;
    // An id that loads no bitmap fails, leaves the bitmap object null and the transparent flag 0.
    EXPECT_FALSE(missing.LoadBitmap(4711));
    EXPECT_TRUE(missing.GetBitmapObject().IsNull());
    EXPECT_EQ(missing.GetTransparent(), 0);
}

// Transparent drawing on memory DCs, so the pixels can be read back.
class TransparentPaint : public ::testing::Test {
protected:
    static constexpr COLORREF kBlue = RGB(0, 0, 255);
    static constexpr COLORREF kRed = RGB(255, 0, 0);
    static constexpr COLORREF kGreen = RGB(0, 255, 0);

    void SetUp() override {
        // Three memory DCs compatible with the screen: parent holds the parent's background
        // (green), target receives the drawing (black) and source holds the bitmap being drawn.
        screen = ::GetDC(nullptr);
        parent = ::CreateCompatibleDC(screen);
        target = ::CreateCompatibleDC(screen);
        source = ::CreateCompatibleDC(screen);
        parentBitmap = ::CreateCompatibleBitmap(screen, 40, 40);
        targetBitmap = ::CreateCompatibleBitmap(screen, 40, 40);
        oldParent = ::SelectObject(parent, parentBitmap);
        oldTarget = ::SelectObject(target, targetBitmap);
        Fill(parent, 0, 0, 40, 40, kGreen);
        Fill(target, 0, 0, 40, 40, RGB(0, 0, 0));
    }
    void TearDown() override {
        ::SelectObject(parent, oldParent);
        ::SelectObject(target, oldTarget);
        ::DeleteObject(parentBitmap);
        ::DeleteObject(targetBitmap);
        ::DeleteDC(parent);
        ::DeleteDC(target);
        ::DeleteDC(source);
        ::ReleaseDC(nullptr, screen);
    }
    static void Fill(HDC dc, int x, int y, int w, int h, COLORREF colour) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                ::SetPixel(dc, i, j, colour);
    }
    // A w x h bitmap: a red column at x = redColumn, the rest blue.
    void MakeBitmap(CBitmap& bitmap, int w, int h, int redColumn) {
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(screen, w, h));
        HGDIOBJ old = ::SelectObject(source, bitmap.Handle());
        Fill(source, 0, 0, w, h, kBlue);
        Fill(source, redColumn, 0, 1, h, kRed);
        ::SelectObject(source, old);
    }
    void Draw(CBitmap& bitmap, int cw, int ch, POINT controlOrigin, POINT parentOrigin) {
        HGDIOBJ old = ::SelectObject(source, bitmap.Handle());
        // The control covers (0, 0, cw, ch) in target with blue transparent; the parent area
        // copied under it starts at controlOrigin - parentOrigin.
        CCustomBmp::DrawTransparent(bitmap, source, target, controlOrigin, RECT{0, 0, cw, ch}, kBlue, parent,
                                    parentOrigin);
        ::SelectObject(source, old);
    }
    COLORREF At(int x, int y) const { return ::GetPixel(target, x, y); }

    HDC screen{}, parent{}, target{}, source{};
    HBITMAP parentBitmap{}, targetBitmap{};
    HGDIOBJ oldParent{}, oldTarget{};
};

TEST_F(TransparentPaint, SmallerBitmapIsCentredOverTheParentsBackground) {
    CBitmap bitmap;
    MakeBitmap(bitmap, 4, 4, 1);
    // The parent's pixels under the control, at offset (10, 10), are partly yellow.
    Fill(parent, 10, 10, 10, 10, RGB(255, 255, 0));
    // Origins (110, 110) and (100, 100) put parent pixel (10, 10) under target (0, 0), which is
    // yellow. The 4x4 bitmap is centred in 10x10 at offset (10 - 4) / 2 = 3, covering 3 to 6, so
    // its red column 1 lands at x = 4 on rows 3 to 6.
    Draw(bitmap, 10, 10, POINT{110, 110}, POINT{100, 100});
    EXPECT_EQ(At(0, 0), RGB(255, 255, 0)) << "background outside the bitmap";
    EXPECT_EQ(At(3, 3), RGB(255, 255, 0)) << "transparent pixel inside the bitmap";
    EXPECT_EQ(At(4, 3), kRed) << "the opaque column, centred at (10 - 4) / 2 + 1";
    EXPECT_EQ(At(4, 6), kRed);
    EXPECT_EQ(At(4, 7), RGB(255, 255, 0));
    // Target pixels outside the control keep their black.
    EXPECT_EQ(At(10, 0), RGB(0, 0, 0)) << "nothing outside the control";
}

TEST_F(TransparentPaint, LargerBitmapIsCroppedEvenlyTheFarSideLosingTheOddPixel) {
    // 7 wide into 4: source x starts at (7 - 4) / 2 = 1, so bitmap column 1 lands at 0, column 4 at 3.
    for (int column : {1, 4}) {
        CBitmap bitmap;
        MakeBitmap(bitmap, 7, 4, column);
        // Equal origins put the green parent directly under the control wherever the bitmap is
        // transparent.
        Draw(bitmap, 4, 4, POINT{0, 0}, POINT{0, 0});
        EXPECT_EQ(At(column - 1, 0), kRed) << column;
    }
    CBitmap outside;
    // Column 5 would land at 5 - 1 = 4, past the 4-wide control, so every drawn pixel is
    // transparent blue and shows green.
    MakeBitmap(outside, 7, 4, 5); // cropped away
    Draw(outside, 4, 4, POINT{0, 0}, POINT{0, 0});
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(At(x, 0), kGreen) << x;
}

TEST_F(TransparentPaint, AColourAbsentFromTheBitmapDrawsItOpaque) {
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(screen, 2, 2));
    HGDIOBJ old = ::SelectObject(source, bitmap.Handle());
    Fill(source, 0, 0, 2, 2, kRed);
    // The 2x2 bitmap sits in the 6x6 control at offset (6 - 2) / 2 = 2, covering 2 and 3; with no
    // blue pixel it is drawn fully opaque, and the rest shows the green parent.
    CCustomBmp::DrawTransparent(bitmap, source, target, POINT{0, 0}, RECT{0, 0, 6, 6}, kBlue, parent,
                                POINT{0, 0});
    ::SelectObject(source, old);
    EXPECT_EQ(At(2, 2), kRed);
    EXPECT_EQ(At(3, 3), kRed);
    EXPECT_EQ(At(1, 1), kGreen);
    EXPECT_EQ(At(4, 4), kGreen);
}

} // namespace
