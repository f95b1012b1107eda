#pragma once
// The image quality detail page (page type 20), a multi-mode page with one pane for full colour 2 and 3
// (colour modes 3 and 4) and one for every other colour mode: the document type and calibration of images
// and of text, applying the image settings to text, the raster colour correction and, on the other modes'
// pane, replacing RGB black and RGB grey by K.
//
// Every list and box is a row of its pane (OnPane), so the options of the pane not shown keep their record
// values. The document-type lists are the model's for no particular colour mode; the calibration lists take
// the printer profile's names. The page adds the mode label and, for colour modes 0 and 1, the image settings
// always applied to text.
#include "sheet/PropMultiModePage.h"

#include <span>
#include <string>

class CPropExtraDetail : public CPropMultiModePage {
public:
    CPropExtraDetail();

    // ---- Page-base overrides ----
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void Refresh() override;
    int GetPaneIndex() override;
    void UpdateModeLabel() override;

    // ---- The page's own operations ----
    void InitPaneTemplates();
    // Shows the record's raster colour correction again in the current pane's box.
    void LoadPaneValues();
    const std::string& GetModeLabelText() const { return m_ModeLabel; }

private:
    // The sheet's colour mode (-1 without a sheet), which chooses the pane and names the mode label.
    static int SheetColourMode();

    std::string m_ModeLabel;
};
