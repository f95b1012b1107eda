#pragma once
// The RGB colour detail page (page type 6), a multi-mode page with five panes chosen by the colour mode and
// the printer model: RGB colour correction with gamma, white point, automatic photo-quality correction,
// brightness, contrast and vividness sliders over a recoloured sample, and the output profile and intent
// (pane 0); the RGB sources of full colour 2 (pane 1) and 3 (pane 2); the output profile and intent for
// greyscale (pane 3); a short correction pane for full colour 1 on some model types (pane 4).
//
// Every control is a row. The RGB colour correction (CL_RGBMD) is shown on pane 0 by three of them: the
// correction list, the photo-correction box and the photo-type list; while the box is shown, a photo
// correction shows as "sRGB" in the list, the box ticked and its type chosen (see the binding table for how
// the three store one value). The page adds the photo controls' enabling and presets, the sliders and the
// preview they recolour.
#include "ColourDetailPage.h"

#include "pages/ColourPageIds.h"

#include "controls/UserControls.h"

class CPropColorDetailRGB : public CColourDetailPage {
public:
    CPropColorDetailRGB();

    void OnPaneCreated(int paneIndex) override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    int GetPaneIndex() override;
    int IsPaneStale(int paneIndex) override;
    void Refresh() override;
    void FocusOptionControl(int controlId) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // The texts of the RGB colour correction list for the model: with profile names, the numbered user
    // entries give way to them, and no more names are taken than there are user values (each entry must
    // stand for a value of the list).
    static catalog::StringList RgbCorrectionTexts(PrinterModelT model, const catalog::StringList& names);
    // The correction list (values of the model, names from the printer profile; the photo corrections show
    // as "sRGB" while the photo box is shown) and the photo-type list.
    static sheet::ValueList RgbCorrectionList(sheet::ListSource& source);
    static sheet::ValueList PhotoTypeList(sheet::ListSource& source);

    // The images of the two lists, 24 x 24, in image order: no correction, "sRGB", "する", "Adobe RGB(1998)",
    // the photo corrections standard, portrait, landscape and site photo, the user's corrections; the
    // photo-type list has the photo corrections' four.
    static constexpr unsigned RgbCorrectionIcons[] = {IDI_RGB_NONE,
                                                      IDI_RGB_SRGB,
                                                      IDI_RGB_ON,
                                                      IDI_RGB_ADOBE,
                                                      IDI_RGB_PHOTO_STANDARD,
                                                      IDI_RGB_PHOTO_PORTRAIT,
                                                      IDI_RGB_PHOTO_LANDSCAPE,
                                                      IDI_RGB_PHOTO_SITE,
                                                      IDI_RGB_USER};
    static constexpr unsigned PhotoTypeIcons[] = {IDI_RGB_PHOTO_STANDARD, IDI_RGB_PHOTO_PORTRAIT,
                                                  IDI_RGB_PHOTO_LANDSCAPE, IDI_RGB_PHOTO_SITE};
    // The image of a correction: values 0 to 7 images 0 to 7, the user's corrections (11 to 110) image 8,
    // any other none (-1); of a photo type: values 4 to 7 images 0 to 3, any other none.
    static int GetRgbCorrectionImage(int value);
    static int GetPhotoTypeImage(int value);
    // The correction the three controls of pane 0 show, with the photo box's state `photoChecked`.
    int ComposedRgbValue(int photoChecked);

    // Photo-control enabling by the RGB colour correction and the photo box (pane 0).
    void UpdatePhotoControls();
    // The automatic white balance and skin-tone boxes as the chosen photo type suggests.
    void ApplyPhotoPreset();
    void ApplyPhotoPresetFromMainList();

    CUserSliderCtrl& Slider(int controlId);
    CUserPreViewCtrl& Preview() { return m_Preview; }

protected:
    void CreateSliders();
    void CreatePreview();
    void RecolourPreview();
    // Whether any row of the page gets a box of the sheet mode's check column; the push the column gives the
    // rows (none when it is never drawn), and taking it back from the current pane's rows.
    bool DrawsCheckColumn() const;
    SIZE ColumnPush() const;
    void TakeBackColumnPush();
    // Whether pane 0's photo box is shown by the page information (its own style, whatever pane is current).
    bool IsPhotoCheckShown();
    bool IsPaneControlShown(int controlId);
    void SetPresetChecks(int photoValue);

    CUserSliderCtrl m_Brightness;
    CUserSliderCtrl m_Vividness;
    CUserSliderCtrl m_Contrast;
    CUserPreViewCtrl m_Preview;
};
