#include "PropColor.h"

#include "pages/ColourPageIds.h"

#include "controls/ControlResources.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>

namespace {

using namespace sheet;

// The slider's positions -5 .. 5 stand for the brightness values 0 .. 10; 5 is neutral.
constexpr int kSliderMin = -5, kSliderMax = 5, kNeutralBrightness = 5;

constexpr PageBinding kColorBindings[] = {
    SheetColourMode(WithQuestions(
        ListBinding(IDC_COLOR_MODE, key::CL_CMODE, &CPrintOptionPropPage::ColourModeList, AbsentT::First))),
    StateCheckBinding(IDC_COLOR_RASTER, key::OT_RASCC),
    WithProfileNames(ChoiceBinding(IDC_COLOR_IMAGE_ADJUST, key::CL_ADUSRI)),
    WithProfileNames(ChoiceBinding(IDC_COLOR_IMAGE_DENSITY, key::CL_TCFI, ChoicePolicyT::RawIndex)),
    StateCheckBinding(IDC_COLOR_APPLY_TO_TEXT, key::CL_CISTT),
    WithProfileNames(ChoiceBinding(IDC_COLOR_TEXT_ADJUST, key::CL_ADUSRT)),
    WithProfileNames(ChoiceBinding(IDC_COLOR_TEXT_DENSITY, key::CL_TCFC, ChoicePolicyT::RawIndex)),
    // The further user adjustment is never part of a bulk edit.
    BulkNever(WithProfileNames(ChoiceBinding(IDC_COLOR_ADJUST, key::CL_ADUSR))),
    SliderBinding(IDC_COLOR_BRIGHTNESS, key::OT_BRIGT, kSliderMin, kSliderMax, kNeutralBrightness,
                  kNeutralBrightness),
};

// Placement of the slider without a page-information item, and of the preview (page pixels).
constexpr int kSliderTop = 310, kSliderLeft = 18, kSliderWidth = 300;
constexpr int kPreviewTop = 300, kPreviewLeft = 370, kPreviewWidth = 156, kPreviewHeight = 216;
constexpr int kPreviewMargin = 8; // to the slider and to the page's right edge

constexpr int kEditButtons[] = {IDC_COLOR_IMAGE_EDIT, IDC_COLOR_TEXT_EDIT, IDC_COLOR_ADJUST_EDIT};

} // namespace

UI_MESSAGE_MAP(CPropColor, CPrintOptionPropPage, Message<&CPropColor::OnSize>(WM_SIZE))

CPropColor::CPropColor() : CPrintOptionPropPage(IDD_PROP_COLOR) {}

std::span<const PageBinding> CPropColor::GetBindings() const {
    return kColorBindings;
}

// The slider and the preview exist before the base's initialisation, so the slider is a row like the others.
BOOL CPropColor::OnInitDialog() {
    CreateBrightnessSlider();
    CreatePreview();
    CPrintOptionPropPage::OnInitDialog();
    m_Preview.ClearImages();
    m_Preview.AddImage(IDP_COLOR_PREVIEW);
    m_Preview.LoadImages();
    SetBrightness(RowValue(IDC_COLOR_BRIGHTNESS));
    return TRUE;
}

void CPropColor::CreateBrightnessSlider() {
    const ItemPlace place = PlaceOfItem(IDC_COLOR_BRIGHTNESS, {kSliderTop, kSliderLeft, kSliderWidth});
    m_BrightnessSlider.CreateWithWidth(place.top, place.left, place.width, this, IDD_USER_SLIDER);
    m_BrightnessSlider.SetDlgCtrlID(IDC_COLOR_BRIGHTNESS);
    m_BrightnessSlider.SetRange(kSliderMin, kSliderMax, 0);
    m_BrightnessSlider.SetLabelFormat(platform::LoadResString(IDS_BRIGHTNESS_FORMAT));
    m_BrightnessSlider.SetLeftIcon(IDI_COLOR_DARKER);
    m_BrightnessSlider.SetRightIcon(IDI_COLOR_BRIGHTER);
    m_BrightnessSlider.SetCaptions(IDS_SLIDER_DARKER, IDS_SLIDER_BRIGHTER);
}

void CPropColor::CreatePreview() {
    m_Preview.HideFrame();
    m_Preview.CreateWithSize(kPreviewTop, kPreviewLeft, kPreviewWidth, kPreviewHeight, this,
                             IDD_USER_PREVIEW);
    m_Preview.SetDlgCtrlID(IDC_COLOR_PREVIEW);
    PlacePreview();
}

// Beside the slider at the tuned place, or nearer to it where the page the sheet gives is narrower than that
// place needs (another dialog font); never over the slider.
void CPropColor::PlacePreview() {
    if (m_Preview.m_hWnd == nullptr || m_BrightnessSlider.m_hWnd == nullptr)
        return;
    RECT page{}, slider{};
    GetClientRect(&page);
    m_BrightnessSlider.GetWindowRect(&slider);
    ScreenToClient(&slider);
    const int left =
        std::max(static_cast<int>(slider.right) + kPreviewMargin,
                 std::min(kPreviewLeft, static_cast<int>(page.right) - kPreviewWidth - kPreviewMargin));
    m_Preview.PlaceWithSize(kPreviewTop, left, kPreviewWidth, kPreviewHeight);
}

LRESULT CPropColor::OnSize(WPARAM, LPARAM) {
    const LRESULT result = Default();
    PlacePreview();
    return result;
}

void CPropColor::SetBrightness(int brightness) {
    if (m_BrightnessSlider.m_hWnd == nullptr)
        return;
    m_BrightnessSlider.SetPos(brightness - kNeutralBrightness);
    m_Preview.CorrectImage(IDP_COLOR_PREVIEW, m_BrightnessSlider.GetPos(), 0, 0);
}

// The preview follows the slider after every change and every load (the refresh reads the controls first).
void CPropColor::Refresh() {
    CPrintOptionPropPage::Refresh();
    SetBrightness(RowValue(IDC_COLOR_BRIGHTNESS));
    // No user-adjustment editor is registered in this system, so its buttons are never offered.
    for (int id : kEditButtons)
        if (CWnd* button = GetControl(id))
            button->ShowWindow(SW_HIDE);
}

// Leaving the page makes the colour mode its list shows the sheet's before the commit, whose checks read the
// sheet's mode (also a mode chosen without a change notification): the record's where the list has it, the
// entry shown in its place where the model's list lacks it.
BOOL CPropColor::OnKillActive() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return FALSE;
    if (const int mode = RowValue(IDC_COLOR_MODE); Sheet() != nullptr && mode != -1)
        Sheet()->m_ColourMode = mode;
    return CPrintOptionPropPage::OnKillActive();
}

// The slider keeps the focus itself (its trackbar), whatever its tab stop says.
void CPropColor::FocusOptionControl(int controlId) {
    if (controlId == IDC_COLOR_BRIGHTNESS) {
        if (CWnd* slider = GetControl(IDC_COLOR_BRIGHTNESS))
            slider->SetFocus();
        return;
    }
    CPrintOptionPropPage::FocusOptionControl(controlId);
}
