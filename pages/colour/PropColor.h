#pragma once
// The colour page (page type 4): colour mode, raster colour correction, the user adjustment and density of
// images and of text (with applying the image settings to text), a further user adjustment, and the
// brightness, set with a slider and shown at once on a recoloured sample picture.
//
// Every control is a row of the binding table: the colour mode is the sheet's (with its APPE question), the
// adjustment and density lists take the printer profile's names, and the brightness slider's position
// -5 .. 5 is the option value 0 .. 10 (an unset or outside value shows the middle and is kept while the
// slider stays there). The page adds the slider and the preview it creates, the preview's recolouring, and
// the sheet's colour mode on leaving.
//
// The user-adjustment editor is a host callback that nothing in this system registers: the three Edit
// buttons stay hidden.
#include "controls/UserControls.h"
#include "sheet/PrintOptionPropPage.h"

class CPropColor : public CPrintOptionPropPage {
public:
    CPropColor();

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void Refresh() override;
    void FocusOptionControl(int controlId) override;

    void CreateBrightnessSlider();
    void CreatePreview();
    // Shows brightness value b (0 .. 10; any other value leaves the slider where it is) and recolours the
    // preview by the slider's position.
    void SetBrightness(int brightness);

    CUserSliderCtrl& BrightnessSlider() { return m_BrightnessSlider; }
    CUserPreViewCtrl& Preview() { return m_Preview; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    void PlacePreview();
    LRESULT OnSize(WPARAM, LPARAM);

    CUserSliderCtrl m_BrightnessSlider;
    CUserPreViewCtrl m_Preview;
};
