#pragma once
// The RGB colour detail page (page type 6), a multi-mode page with five panes chosen by the colour mode and
// the printer model: RGB colour correction with gamma, white point, automatic photo-quality correction,
// brightness, contrast and vividness sliders over a recoloured sample, and the output profile and intent
// (pane 0); the RGB sources of full colour 2 (pane 1) and 3 (pane 2); the output profile and intent for
// greyscale (pane 3); a short correction pane for full colour 1 on the model types 1, 3 and 5 (pane 4).
//
// The lists and check boxes are binding rows. The page keeps the RGB colour correction itself: on pane 0 it
// is composed of the main list, the photo-correction box and the photo-type list; and the three slider
// levels (option value v is slider position v - 3). Both are written only when what the controls show
// differs from what the target record shows, so a visit keeps values the controls cannot show.
#include "ColourDetailPage.h"

#include "controls/UserControls.h"

class CPropColorDetailRGB : public CColourDetailPage {
public:
    CPropColorDetailRGB();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    int GetPaneIndex() override;
    int IsPaneStale(int paneIndex) override;
    void FillPane(int paneIndex) override;
    void LoadFromRecord() override;
    void LoadPaneValues() override;
    void Refresh() override;
    void ShowDefaults() override;
    void FocusOptionControl(int controlId) override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;
    void RefillLists() override;

    // The texts of the RGB colour correction list for the model: with profile names, the numbered user
    // entries give way to them, and no more names are taken than there are user values (each entry must
    // stand for a value of the list).
    static catalog::StringList RgbCorrectionTexts(PrinterModelT model, const catalog::StringList& names);

    // Photo-control enabling by the RGB colour correction and the photo box.
    void UpdatePhotoControls();
    // The automatic white balance and skin-tone boxes as the chosen photo type suggests.
    void ApplyPhotoPreset();
    void ApplyPhotoPresetFromMainList();

    CUserSliderCtrl& Slider(int controlId);
    CUserPreViewCtrl& Preview() { return m_Preview; }

    // Option value v of a level (0 .. 6, 3 neutral) and the slider position (-3 .. 3); unset is position 0.
    static int LevelToSliderPos(int level) { return level == -1 ? 0 : level - 3; }
    static int SliderPosToLevel(int position) { return position + 3; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    bool IsBoundOnPane(int controlId) const override;
    void StorePaneExtras(ddb::CPrintOption* record, bool checkedOnly) override;

    void OnRgbCorrectionChanged();
    void OnPhotoCorrectionClicked();
    LRESULT OnUserSliderChanged(WPARAM, LPARAM);

    void CreateSliders();
    void CreatePreview();
    void RecolourPreview();
    void MoveSlidersToKept();
    void FillRgbCorrectionList(CWnd& combo, const catalog::StringList& names = {});
    void FillPhotoTypeList(CWnd& combo);
    // Whether pane 0's photo box is shown by the page information (its own style, whatever pane is current).
    bool IsPhotoCheckShown();
    bool IsPaneControlShown(int controlId);
    // The three controls of pane 0's correction (main index, photo index, photo box) for a value.
    struct RgbShown {
        int main = 0;
        int photo = 0;
        int check = 0;
        bool operator==(const RgbShown&) const = default;
    };
    RgbShown RgbShownFor(int value);
    void ShowRgbCorrection(int value);
    int ComposedRgbValue(const RgbShown& shown);
    RgbShown CurrentRgbShown();
    CWnd* PaneItem(int controlId);

    int m_PreviousRgbIndex = -1;
    int m_KeptPositions[3] = {0, 0, 0}; // brightness, vividness, contrast
    CUserSliderCtrl m_Brightness;
    CUserSliderCtrl m_Vividness;
    CUserSliderCtrl m_Contrast;
    CUserPreViewCtrl m_Preview;
};
