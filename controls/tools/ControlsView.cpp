// Shows the input controls for a person to look at (scripts/screenshot.sh OUT.png tool controlsview WHAT):
//
//   controlsview [--ready FILE] [--seconds N] slider-preview   two sliders recolouring a layered preview
//   controlsview [--ready FILE] [--seconds N] check-column     option rows with their check-column boxes
//
// Same protocol as uiview: once the window is on screen and drawn, FILE gets its rectangle ("left top width
// height"); the window closes after N seconds (default 60) or when the person closes it.
#include "controls/CheckColumn.h"
#include "controls/ControlMessages.h"
#include "controls/ControlResources.h"
#include "controls/PngImages.h"
#include "controls/UserControls.h"
#include "../tests/res/TestPictureIds.h"

#include <platform/ui/Dialog.h>
#include <platform/ui/Resources.h>
#include <platform/ui/test/ViewerSupport.h>
#include <rules/LumpCheckManager.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Japanese texts as code-page 932 bytes.
const char kBrightnessFormat[] =
    "\x96\xBE\x82\xE9\x82\xB3\x92\xB2\x90\xAE\x81\x40[%s%d\x81\x60%s%d] \x81\x46";
const char kSaturationFormat[] = "\x8D\xCA\x93\x78\x81\x40[%s%d\x81\x60%s%d] \x81\x46";
const char kDarker[] = "\x88\xC3\x82\xAD";
const char kBrighter[] = "\x96\xBE\x82\xE9\x82\xAD";
const char kPaler[] = "\x94\x96\x82\xAD";
const char kDeeper[] = "\x94\x5A\x82\xAD";
const char kDialogFont[] = "\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"; // ＭＳ Ｐゴシック

// A slider whose end words are given as texts (the pages give string ids).
class CViewSlider : public CUserSliderCtrl {
public:
    void SetCaptionTexts(const std::string& left, const std::string& right) {
        leftCaptionText = left;
        rightCaptionText = right;
        UpdateData(false);
    }
};

constexpr int kBrightnessId = 16803;
constexpr int kSaturationId = 16804;
constexpr int kPreviewId = 17257;

// Two sliders and the preview they recolour, as a colour page shows them.
class CSliderPreviewView : public CDialog {
public:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        brightness.CreateWithWidth(10, 10, 330, this, IDD_USER_SLIDER);
        brightness.SetDlgCtrlID(kBrightnessId);
        brightness.SetRange(-5, 5, 3);
        brightness.SetLabelFormat(kBrightnessFormat);
        brightness.SetCaptionTexts(kDarker, kBrighter);
        saturation.CreateWithWidth(75, 10, 330, this, IDD_USER_SLIDER);
        saturation.SetDlgCtrlID(kSaturationId);
        saturation.SetRange(-4, 4, -2);
        saturation.SetLabelFormat(kSaturationFormat);
        saturation.SetCaptionTexts(kPaler, kDeeper);
        preview.HideFrame(); // as the colour page shows it
        preview.CreateWithSize(18, 360, 150, 107, this, IDD_USER_PREVIEW);
        preview.SetDlgCtrlID(kPreviewId);
        preview.AddImage(IDP_TEST_LANDSCAPE);
        preview.AddImage(IDP_TEST_OVERLAY);
        preview.LoadImages();
        Recolour();
        return TRUE;
    }
    void Recolour() { preview.CorrectImage(IDP_TEST_LANDSCAPE, brightness.GetPos(), 0, saturation.GetPos()); }
    LRESULT OnSliderChanged(WPARAM, LPARAM) {
        Recolour();
        return 1;
    }
    UI_DECLARE_MESSAGE_MAP()

private:
    CViewSlider brightness;
    CViewSlider saturation;
    CUserPreViewCtrl preview;
};

UI_MESSAGE_MAP(CSliderPreviewView, CDialog,
               Message<&CSliderPreviewView::OnSliderChanged>(UM_USERSLIDERCHANGED))

INT_PTR ShowSliderPreview() {
    platform::ui::DialogTemplateBuilder builder(
        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 345, 100,
        "\x83\x58\x83\x89\x83\x43\x83\x5F\x81\x5B\x82\xC6\x83\x76\x83\x8C"
        "\x83\x72\x83\x85\x81\x5B", // スライダーとプレビュー
        kDialogFont, 9);
    CSliderPreviewView view;
    view.InitModalIndirect(builder.Build());
    return view.DoModal();
}

// Option rows with the check column of the bulk-edit mode (ticks in the table) and of the template mode
// (force-write markers, as a check box and as pictures).
class CCheckColumnView : public CDialog {
public:
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CLumpCheckManager::GetInstance()->Init();
        pair[0].LoadBitmap(IDB_FORCEWRITE_CHECKED);
        pair[1].LoadBitmap(IDB_FORCEWRITE_UNCHECKED);
        const char* keys[] = {"PG_PSIZE", "OUT_BOTH", "OUT_STPL"};
        const int rows[] = {1001, 1002, 1003};
        for (int i = 0; i < 3; ++i) {
            auto box = std::make_unique<CLumpCheckButton>();
            RECT rect{10, 34 + 30 * i, 55, 34 + 30 * i + 16};
            box->Create("\x82\xB7\x82\xE9", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, rect, this,
                        rows[i] + kCheckColumnIdOffset);
            box->SetFont(GetFont());
            box->SetKey(keys[i]);
            if (i != 1) {
                box->SetCheck(BST_CHECKED);
                CLumpCheckManager::GetInstance()->SetChecked(keys[i], 1);
            }
            boxes.push_back(std::move(box));
        }
        // Template mode: the force-write box and the picture form of the same marker.
        const RECT boxRect{10, 154, 55, 170};
        forceBox.Create("\x82\xB7\x82\xE9", 0, boxRect, this, 1004 + kCheckColumnIdOffset, "OUT_PNCH");
        forceBox.SetTransparentColor(1, RGB(0, 0, 255));
        forceBox.SetBitmaps(pair);
        forceBox.SetChecked(1);
        forceBox.SetVisible(1);
        const RECT pictureRect{20, 184, 40, 204};
        forcePicture.Create("", WS_CHILD | SS_BITMAP | SS_NOTIFY, pictureRect, this,
                            1005 + kCheckColumnIdOffset, "OUT_FOLD");
        forcePicture.SetTransparentColor(1, RGB(0, 0, 255));
        forcePicture.SetChecked(1);
        forcePicture.SetVisible(1);
        forcePicture.SetBitmaps(pair);
        // A value in each list: A4, 長辺とじ, 左上, 2穴, しない.
        const char* values[] = {"A4", "\x92\xB7\x95\xD3\x82\xC6\x82\xB6", "\x8D\xB6\x8F\xE3", "2\x8C\x8A",
                                "\x82\xB5\x82\xC8\x82\xA2"};
        for (int i = 0; i < 5; ++i) {
            SendDlgItemMessage(1001 + i, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(values[i]));
            SendDlgItemMessage(1001 + i, CB_SETCURSEL, 0);
        }
        boxes.front()->SetFocus();
        return FALSE; // the focus is set
    }
    LRESULT OnOptionCheckClicked(WPARAM wParam, LPARAM) {
        if (static_cast<int>(wParam) == forceBox.GetControlId()) {
            forceBox.Toggle();
            forceBox.UpdateView();
        }
        if (static_cast<int>(wParam) == forcePicture.GetControlId()) {
            forcePicture.Toggle();
            forcePicture.UpdateView();
        }
        return 0;
    }
    UI_DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CLumpCheckButton>> boxes;
    CBitmap pair[2];
    CForceWriteCheckBoxManager forceBox;
    CForceWriteBmpManager forcePicture;
};

UI_MESSAGE_MAP(CCheckColumnView, CDialog,
               Message<&CCheckColumnView::OnOptionCheckClicked>(UM_OPTIONCHECKCLICKED))

INT_PTR ShowCheckColumn() {
    using Builder = platform::ui::DialogTemplateBuilder;
    const DWORD label = WS_CHILD | WS_VISIBLE | SS_LEFT;
    const DWORD combo = WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL;
    Builder builder(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 230, 140,
                    "\x83\x60\x83\x46\x83\x62\x83\x4E\x97\xF1", // チェック列
                    kDialogFont, 9);
    // Column captions: the bulk-edit column over the first rows, the template column over the last two.
    builder.Add("STATIC", "\x88\xEA\x8A\x87\x95\xD2\x8F\x57", label, 4, 6, 60, 9, 0xFFFF);
    builder.Add("STATIC", "\x97\x70\x8E\x86\x83\x54\x83\x43\x83\x59:", label, 40, 22, 60, 9, 0xFFFF);
    builder.Add("COMBOBOX", "", combo, 105, 20, 110, 80, 1001);
    builder.Add("STATIC", "\x97\xBC\x96\xCA:", label, 40, 42, 60, 9, 0xFFFF);
    builder.Add("COMBOBOX", "", combo, 105, 40, 110, 80, 1002);
    builder.Add("STATIC", "\x83\x58\x83\x65\x81\x5B\x83\x76\x83\x8B:", label, 40, 62, 60, 9, 0xFFFF);
    builder.Add("COMBOBOX", "", combo, 105, 60, 110, 80, 1003);
    builder.Add("STATIC", "\x83\x65\x83\x93\x83\x76\x83\x8C\x81\x5B\x83\x67\x82\xF0\x97\x44\x90\xE6", label,
                4, 82, 100, 9, 0xFFFF);
    builder.Add("STATIC", "\x83\x70\x83\x93\x83\x60:", label, 40, 100, 60, 9, 0xFFFF);
    builder.Add("COMBOBOX", "", combo, 105, 98, 110, 80, 1004);
    builder.Add("STATIC", "\x90\xDC\x82\xE8:", label, 40, 120, 60, 9, 0xFFFF); // 折り:
    builder.Add("COMBOBOX", "", combo, 105, 118, 110, 80, 1005);
    CCheckColumnView view;
    view.InitModalIndirect(builder.Build());
    return view.DoModal();
}

int Usage() {
    std::fprintf(stderr, "usage: controlsview [--ready FILE] [--seconds N] slider-preview | check-column\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string readyFile;
    unsigned seconds = 60;
    if (!platform::ui::test::TakeViewerOptions(args, readyFile, seconds) || args.size() != 1)
        return Usage();
    platform::ui::EnsureCommonControls();
    CGdiplusSession gdiplus;
    const auto watcher = platform::ui::test::ArmViewerWindow(readyFile, seconds);
    INT_PTR result = -1;
    if (args[0] == "slider-preview")
        result = ShowSliderPreview();
    else if (args[0] == "check-column")
        result = ShowCheckColumn();
    else
        return Usage();
    CLumpCheckManager::ReleaseInstance();
    if (result == -1) {
        std::fprintf(stderr, "controlsview: the window could not be created\n");
        return 1;
    }
    return 0;
}
