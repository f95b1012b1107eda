#pragma once
// The colour detail page (page type 5), a multi-mode page with one pane per colour-mode group: total toner
// adjustment and colour replacement (every mode but full colour 2 and 3); abort on unprocessable objects,
// illustration class, printer profile and total toner with the monochrome-page priority button (full
// colour 2); printer profile and total toner (full colour 3). Every list and box is a row; the page adds
// the total toner list (a tone the model lacks shows as its neighbour) and the monochrome-page priority.
#include "ColourDetailPage.h"

class CPropColorDetail : public CColourDetailPage {
public:
    CPropColorDetail();

    std::span<const sheet::PageBinding> GetBindings() const override;
    int GetPaneIndex() override;

    // The total toner values of the model, a value the list lacks shown as the entry the tone index gives it.
    static sheet::ValueList TotalTonerList(sheet::ListSource& source);

    UI_DECLARE_MESSAGE_MAP()

protected:
    // Sets up the RGB and CMYK detail options for monochrome pages: black replacement by greyscale for RGB
    // images and text, keep the black plate of CMYK sources. Written into the page record at once (the
    // detail pages show it when they are next shown); no control of this page changes.
    void OnMonochromePriority();
};
