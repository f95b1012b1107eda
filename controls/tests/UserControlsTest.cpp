// The slider and preview child dialogs inside a host page, from their templates 16054 and 16055.
#include "controls/UserControls.h"

#include "controls/ControlMessages.h"
#include "controls/ControlResources.h"
#include "res/TestPictureIds.h"

#include <platform/ui/test/SampleIds.h>
#include <resources/StringIds.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A page that records the slider's reports.
class CSliderHost : public CDialog {
public:
    // One entry per report in arrival order: the sender's control id from wParam and the position
    // from lParam. The cast to int keeps negative positions such as -3.
    std::vector<std::pair<WPARAM, int>> changes;
    LRESULT OnSliderChanged(WPARAM wParam, LPARAM lParam) {
        changes.emplace_back(wParam, static_cast<int>(lParam));
        return 1;
    }
    UI_DECLARE_MESSAGE_MAP()
};

// Routes UM_USERSLIDERCHANGED to OnSliderChanged; without this entry no report would reach the
// changes list.
UI_MESSAGE_MAP(CSliderHost, CDialog, Message<&CSliderHost::OnSliderChanged>(UM_USERSLIDERCHANGED))

class UserControls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gdiplus.IsRunning());
        ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST));
        // The 600 x 400 host gives every test room to place its children inside a visible client
        // area.
        host.MoveWindow(0, 0, 600, 400);
        host.ShowWindow(SW_SHOWNOACTIVATE); // children count as visible only in a visible window
    }
    // The child's window rectangle is converted to the parent's client coordinates, so positions
    // compare the same wherever the host sits on the screen.
    static RECT ChildRect(const CWnd& parent, int id) {
        RECT rect{};
        ::GetWindowRect(parent.GetDlgItemHandle(id), &rect);
        parent.ScreenToClient(&rect);
        return rect;
    }
    // Client rectangles start at 0, 0, so right and bottom are the width and height.
    static RECT Client(const CWnd& wnd) {
        RECT rect{};
        wnd.GetClientRect(&rect);
        return rect;
    }

    // Members are built in declaration order and destroyed in reverse, so the GDI+ session is up
    // before the host exists and outlives it.
    CGdiplusSession gdiplus;
    CSliderHost host;
};

TEST_F(UserControls, SliderRangeLabelsAndTheMarkOfZero) {
    CUserSliderCtrl slider;
    slider.CreateWithWidth(10, 20, 400, &host, IDD_USER_SLIDER);
    ASSERT_NE(slider.m_hWnd, nullptr);
    slider.SetDlgCtrlID(16803);
    // The format takes a sign text and a number for each end, as the expected captions show: "0"
    // gets no sign, positive ends get "+".
    slider.SetLabelFormat("Brightness [%s%d~%s%d] :");

    // SetRange takes minimum, maximum and the position to show, here 3.
    slider.SetRange(0, 10, 3);
    EXPECT_EQ(slider.GetPos(), 3);
    EXPECT_EQ(slider.GetDlgItemText(IDC_USERSLIDER_MIN_LABEL), "0");
    EXPECT_EQ(slider.GetDlgItemText(IDC_USERSLIDER_MAX_LABEL), "+10");
    EXPECT_EQ(slider.GetDlgItemText(IDC_USERSLIDER_CAPTION), "Brightness [0~+10] :");
    // The trackbar's rectangle is taken once and reused in the loop, since only the range changes,
    // not the layout.
    const RECT track = ChildRect(slider, IDC_USERSLIDER_TRACKBAR);
    EXPECT_EQ(ChildRect(slider, IDC_USERSLIDER_ZERO_MARK).left, track.left - 3)
        << "0 is not inside the range";

    slider.SetRange(-5, 5, 0);
    EXPECT_EQ(slider.GetDlgItemText(IDC_USERSLIDER_MIN_LABEL), "-5");
    EXPECT_EQ(slider.GetDlgItemText(IDC_USERSLIDER_MAX_LABEL), "+5");
    EXPECT_EQ(slider.GetDlgItemText(IDC_USERSLIDER_CAPTION), "Brightness [-5~+5] :");

    // The mark of 0 stands 2 pixels left of the thumb's centre at 0, on the ranges of the pages' sliders too,
    // whatever position the thumb shows (the position is kept).
    const struct {
        int minimum, maximum, position;
    } ranges[] = {{-100, 100, 0}, {-5, 5, 0}, {-3, 3, 0}, {-3, 6, 4}, {-2, 2, -1}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(std::to_string(range.minimum) + ".." + std::to_string(range.maximum));
        slider.SetRange(range.minimum, range.maximum, range.position);
        EXPECT_EQ(slider.GetPos(), range.position);
        // The thumb is moved to 0 only to measure where 0 falls, then restored. Thumb rectangles
        // are in the trackbar's own coordinates, hence the added track.left: a thumb spanning
        // 100..110 at 0 puts the mark at track.left + 103.
        const RECT thumbShown = slider.GetTrackbar().GetThumbRect();
        slider.SetPos(0);
        const RECT thumb = slider.GetTrackbar().GetThumbRect();
        slider.SetPos(range.position);
        EXPECT_EQ(slider.GetTrackbar().GetThumbRect().left, thumbShown.left) << "the thumb is back";
        EXPECT_EQ(ChildRect(slider, IDC_USERSLIDER_ZERO_MARK).left,
                  track.left + (thumb.left + thumb.right) / 2 - 2);
    }

    slider.SetRange(-20, 20, 4);
    // 50 lies outside -20..20, so the position stays 4; -20 below shows the bounds themselves are
    // accepted.
    slider.SetPos(50);
    EXPECT_EQ(slider.GetPos(), 4) << "outside the range: ignored";
    slider.SetPos(-20);
    EXPECT_EQ(slider.GetPos(), -20);
    EXPECT_TRUE(host.changes.empty()) << "SetPos does not report";
}

TEST_F(UserControls, SliderReportsEveryScrollWithItsIdAndPosition) {
    CUserSliderCtrl slider;
    slider.CreateAt(0, 0, &host, IDD_USER_SLIDER);
    slider.SetDlgCtrlID(16803);
    slider.SetRange(-5, 5, 0);
    CSliderCtrl& track = slider.GetTrackbar();
    track.SetPos(2);
    // The position is packed into the high word of wParam; static_cast<WORD> turns -3 into its
    // 16-bit form.
    slider.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 2), reinterpret_cast<LPARAM>(track.m_hWnd));
    track.SetPos(-3);
    slider.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, static_cast<WORD>(-3)),
                       reinterpret_cast<LPARAM>(track.m_hWnd));
    // The end-of-track report carries -3, not the 0 in wParam, so the reported position comes from
    // the trackbar itself.
    slider.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(track.m_hWnd));
    // With lParam 0 the message does not come from the trackbar and yields no report, which is why
    // four messages give three entries.
    slider.SendMessage(WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), 0); // not the trackbar
    const std::vector<std::pair<WPARAM, int>> expected = {{16803, 2}, {16803, -3}, {16803, -3}};
    EXPECT_EQ(host.changes, expected);

    // A key press on the trackbar itself arrives the same way.
    host.changes.clear();
    // From -3 one step right gives -2; the trackbar sends the scroll to its parent, the slider,
    // which reports it like the messages above.
    track.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
    ASSERT_FALSE(host.changes.empty());
    EXPECT_EQ(host.changes.back(), std::make_pair(WPARAM{16803}, -2));
}

TEST_F(UserControls, PlacementGrowsTheControlAndWidensTheSliderParts) {
    CUserSliderCtrl slider;
    slider.CreateChild(&host, IDD_USER_SLIDER);
    const RECT client = Client(slider);
    // The first two arguments are top then left, as the window checks below show (left 20, top
    // 10). Width and height exceed the created client size by 30 and 40, which are the reported
    // growths.
    slider.PlaceWithSize(10, 20, client.right + 30, client.bottom + 40);
    EXPECT_EQ(slider.GetWidthGrowth(), 30);
    EXPECT_EQ(slider.GetHeightGrowth(), 40);
    RECT window{};
    slider.GetWindowRect(&window);
    host.ScreenToClient(&window);
    EXPECT_EQ(window.left, 20);
    EXPECT_EQ(window.top, 10);

    const RECT sized = Client(slider);
    const RECT maxBefore = ChildRect(slider, IDC_USERSLIDER_MAX_LABEL);
    const RECT rightBefore = ChildRect(slider, IDC_USERSLIDER_RIGHT_CAPTION);
    const RECT trackBefore = ChildRect(slider, IDC_USERSLIDER_TRACKBAR);
    const RECT captionBefore = ChildRect(slider, IDC_USERSLIDER_CAPTION);
    const RECT minBefore = ChildRect(slider, IDC_USERSLIDER_MIN_LABEL);
    const RECT rightIconBefore = ChildRect(slider, IDC_USERSLIDER_RIGHT_ICON);
    const RECT leftIconBefore = ChildRect(slider, IDC_USERSLIDER_LEFT_ICON);
    // The growth is measured against the size before this call: sized already includes the earlier
    // 30, and the answer is 50.
    slider.PlaceWithWidth(0, 0, sized.right + 50);
    EXPECT_EQ(slider.GetWidthGrowth(), 50);
    const RECT maxAfter = ChildRect(slider, IDC_USERSLIDER_MAX_LABEL);
    // Parts at the right end move by the growth, the trackbar and caption widen by it, and the
    // left label and icon stay.
    EXPECT_EQ(maxAfter.left, maxBefore.left + 50);
    EXPECT_EQ(maxAfter.right, maxBefore.right + 50);
    EXPECT_EQ(ChildRect(slider, IDC_USERSLIDER_RIGHT_CAPTION).left, rightBefore.left + 50);
    const RECT trackAfter = ChildRect(slider, IDC_USERSLIDER_TRACKBAR);
    EXPECT_EQ(trackAfter.left, trackBefore.left);
    EXPECT_EQ(trackAfter.right, trackBefore.right + 50);
    EXPECT_EQ(ChildRect(slider, IDC_USERSLIDER_CAPTION).right, captionBefore.right + 50);
    EXPECT_EQ(ChildRect(slider, IDC_USERSLIDER_MIN_LABEL).left, minBefore.left);
    EXPECT_EQ(ChildRect(slider, IDC_USERSLIDER_RIGHT_ICON).left, rightIconBefore.left + 50)
        << "the right icon stays at the right end";
    EXPECT_EQ(ChildRect(slider, IDC_USERSLIDER_LEFT_ICON).left, leftIconBefore.left);
}

TEST_F(UserControls, SliderWithoutPictureIsLowerAndAPictureCanFitItsImage) {
    CUserSliderCtrl plain;
    plain.CreateChild(&host, IDD_USER_SLIDER);
    EXPECT_FALSE(::IsWindowVisible(plain.GetDlgItemHandle(IDC_USERSLIDER_PICTURE)));
    CUserSliderCtrl withPicture;
    // The picture settings are set before CreateChild; with fitPicture 1 the picture takes the
    // image's 150 x 107 pixels.
    withPicture.pictureId = IDP_TEST_LANDSCAPE;
    withPicture.fitPicture = 1;
    withPicture.CreateChild(&host, IDD_USER_SLIDER);
    const RECT picture = ChildRect(withPicture, IDC_USERSLIDER_PICTURE);
    EXPECT_EQ(picture.right - picture.left, 150);
    EXPECT_EQ(picture.bottom - picture.top, 107);
    // 144 x 11 is in dialog units; MapDialogRect turns it into pixels for this slider's font
    // before the heights are compared.
    RECT pictureTemplate = {0, 0, 144, 11}; // its size in the template
    withPicture.MapDialogRect(&pictureTemplate);
    EXPECT_EQ(Client(plain).bottom,
              Client(withPicture).bottom - (pictureTemplate.bottom - pictureTemplate.top))
        << "lower by the picture's height";
}

TEST_F(UserControls, IconsCaptionsAndEnabling) {
    CUserSliderCtrl slider;
    slider.CreateAt(0, 0, &host, IDD_USER_SLIDER);
    HWND left = slider.GetDlgItemHandle(IDC_USERSLIDER_LEFT_ICON);
    HWND right = slider.GetDlgItemHandle(IDC_USERSLIDER_RIGHT_ICON);
    EXPECT_FALSE(::IsWindowVisible(left));
    // Loading an existing icon shows its child; an id that does not load, like 4711 below, leaves
    // it hidden.
    slider.SetLeftIcon(IDI_TRAY_MARK);
    EXPECT_TRUE(::IsWindowVisible(left));
    EXPECT_NE(::SendMessageA(left, STM_GETICON, 0, 0), 0);
    slider.SetRightIcon(4711); // no such icon: stays hidden
    EXPECT_FALSE(::IsWindowVisible(right));

    slider.SetCaptions(IDS_PAGELIST_MISSING, IDS_PAGELIST_INVALID); // any two texts of the table
    const std::string leftText = slider.GetDlgItemText(IDC_USERSLIDER_LEFT_CAPTION);
    EXPECT_FALSE(leftText.empty());
    // Both ids fail to load, so the left caption keeps the text set by the previous call.
    slider.SetCaptions(4711, 4712); // texts that do not load leave the words
    EXPECT_EQ(slider.GetDlgItemText(IDC_USERSLIDER_LEFT_CAPTION), leftText);

    // Disabling the slider also disables its trackbar and caption.
    slider.EnableWindow(false);
    EXPECT_FALSE(::IsWindowEnabled(slider.GetTrackbar().m_hWnd));
    EXPECT_FALSE(::IsWindowEnabled(slider.GetDlgItemHandle(IDC_USERSLIDER_CAPTION)));
    slider.EnableWindow(true);
    EXPECT_TRUE(::IsWindowEnabled(slider.GetTrackbar().m_hWnd));
}

TEST_F(UserControls, PreviewFrameSizeAndRecolouring) {
    CUserPreViewCtrl framed;
    framed.CreateWithSize(0, 0, 200, 150, &host, IDD_USER_PREVIEW);
    // The frame is shown by default, and the image and background take the requested 200 x 150.
    EXPECT_EQ(framed.GetBackground().frameShown, 1);
    const RECT image = ChildRect(framed, IDC_USERPREVIEW_IMAGE);
    EXPECT_EQ(image.right - image.left, 200);
    EXPECT_EQ(image.bottom - image.top, 150);
    const RECT background = ChildRect(framed, IDC_USERPREVIEW_BACKGROUND);
    EXPECT_EQ(background.right, 200);
    EXPECT_EQ(background.bottom, 150);

    CUserPreViewCtrl plain;
    // HideFrame is called before creation, so the background child is created hidden.
    plain.HideFrame();
    plain.CreateWithSize(0, 250, 150, 107, &host, IDD_USER_PREVIEW);
    EXPECT_FALSE(::IsWindowVisible(plain.GetDlgItemHandle(IDC_USERPREVIEW_BACKGROUND)));
    plain.AddImage(IDP_TEST_LANDSCAPE);
    plain.AddImage(IDP_TEST_OVERLAY);
    EXPECT_EQ(plain.LoadImages(), 1);
    // Three bytes per pixel of the 150 x 107 test pictures.
    std::vector<std::uint8_t> before(3 * 150 * 107), after(before.size());
    COverlapPngImage::GetBitmapBytes(plain.GetImage().GetLayers()[0].bitmap.get(), before.data(),
                                     before.size());
    // Any nonzero correction of the landscape image must change the first layer's pixels.
    plain.CorrectImage(IDP_TEST_LANDSCAPE, 5, 0, 0);
    COverlapPngImage::GetBitmapBytes(plain.GetImage().GetLayers()[0].bitmap.get(), after.data(),
                                     after.size());
    EXPECT_NE(before, after);
    plain.ClearImages();
    EXPECT_TRUE(plain.GetImage().GetLayers().empty());
}

} // namespace
