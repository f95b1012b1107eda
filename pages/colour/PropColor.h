#pragma once
// The colour page (page type 4): colour mode, raster colour correction, the user adjustment and density of
// images and of text (with applying the image settings to text), a further user adjustment, and the
// brightness, set with a slider and shown at once on a recoloured sample picture.
//
// Every list and check box is a row of the binding table; the page adds the brightness (slider position
// -5 .. 5 is the option value 0 .. 10), the colour-mode question against the APPE RIP and the sheet's
// current colour mode. The brightness is written only when it differs from what the record shows, so a
// record value the slider cannot show (unset, or outside 0 .. 10) is kept.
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
    void LoadFromRecord() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void StoreCheckedToRecord(ddb::CPrintOption* record) override;
    void Refresh() override;
    void ShowDefaults() override;
    void FocusOptionControl(int controlId) override;
    void RefillLists() override;

    void CreateBrightnessSlider();
    void CreatePreview();
    // Shows brightness value b (0 .. 10; any other value leaves the slider where it is) and recolours the
    // preview by the slider's position.
    void SetBrightness(int brightness);

    // The brightness value the page holds (the option value; 5 is neutral).
    int GetBrightness() const { return m_Brightness; }
    CUserSliderCtrl& BrightnessSlider() { return m_BrightnessSlider; }
    CUserPreViewCtrl& Preview() { return m_Preview; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    void OnColourModeChanged();
    LRESULT OnUserSliderChanged(WPARAM sliderId, LPARAM position);
    int ColourModeAt(int index) const;
    void StoreBrightness(ddb::CPrintOption* record);

    int m_Brightness = 5;
    CUserSliderCtrl m_BrightnessSlider;
    CUserPreViewCtrl m_Preview;
};
