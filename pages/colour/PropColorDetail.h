#pragma once
// The colour detail page (page type 5), a multi-mode page with one pane per colour-mode group: total toner
// adjustment and colour replacement (every mode but full colour 2 and 3); abort on unprocessable objects,
// illustration class, printer profile and total toner with the monochrome-page priority button (full
// colour 2); printer profile and total toner (full colour 3). The total toner list of the full-colour panes
// maps its values by the printer model (an own list, see CColourDetailPage); the rest are binding rows.
#include "ColourDetailPage.h"

class CPropColorDetail : public CColourDetailPage {
public:
    CPropColorDetail();

    std::span<const sheet::PageBinding> GetBindings() const override;
    int GetPaneIndex() override;
    void LoadPaneValues() override;
    std::vector<std::pair<int, std::string_view>> GetProfileLists(int paneIndex) const override;

    UI_DECLARE_MESSAGE_MAP()

protected:
    std::span<const OwnChoice> GetOwnChoices() const override;
    // Sets up the RGB and CMYK detail options for monochrome pages: black replacement by greyscale for RGB
    // images and text, keep the black plate of CMYK sources. Written into the page record at once.
    void OnMonochromePriority();
};
