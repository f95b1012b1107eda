#pragma once
// The image quality page (page type 19, "画質"): printer (screening) mode, composite overprint, K overprint
// and knocking out white objects, the document type and calibration of images and of text (and applying the
// image settings to text), the sharpness level on a slider with the area it applies to, and the gloss
// settings.
//
// Every control is a row of the binding table: the printer mode asks the APPE question of its modes 4 and 5,
// the document-type lists are those of the sheet's colour mode (filled again at every load), the calibration
// lists take the printer profile's names, and the sharpness slider's positions -3 .. 6 stand for the values
// 0, 1, 2, 3, 7, 4, 8, 5, 9, 6 (an unset value shows position 0). The page adds the slider and the gloss
// note's icon it creates, and the document types a colour mode of another class lacks.
#include "controls/UserControls.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropExtra : public CPrintOptionPropPage {
public:
    CPropExtra();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    // The lists are filled for the class of the colour mode the sheet takes with the record, as when the page
    // was made.
    void OnRecordHandedOver() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void FocusOptionControl(int controlId) override;

    // ---- The page's own operations ----
    void CreateSharpnessSlider();
    // The sharpness values in slider order: position p stands for element p + 3.
    static sheet::ValueList GetSharpnessValues(sheet::ListSource& source);
    // 0 for colour modes 0 and 1, 1 for 3 and 4, -1 for the others (unset included): the document-type list
    // differs between the classes.
    static int GetColourModeClass(int colourMode);
    // The sharpness value at a list position (the first for a position outside the list), and the position
    // of a value (0 when the list lacks it).
    static int SharpnessValueAt(int index);
    static int SharpnessIndexOf(int value);
    // Fill the lists of their rows again (the base fills every list row at each load).
    void FillPrinterModeList();
    void FillOverprintList();
    void FillSharpnessAreaList();
    // Show the record's check options and gloss level again (the rows of their keys).
    void LoadCheckValues();

    CUserSliderCtrl& SharpnessSlider() { return m_SharpnessSlider; }
    int GetShownColourModeClass() const { return m_ColourModeClass; }

protected:
    CUserSliderCtrl m_SharpnessSlider;
    CStatic m_GlossIcon;
    int m_ColourModeClass = -1; // the class of the sheet's colour mode when the lists were last filled
};
