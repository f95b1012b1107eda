#pragma once
// The CMYK colour detail page (page type 7), a multi-mode page: CMYK colour correction with the simulation
// target (a fixed sample picture beside it) and the PDF/X output intent (every mode but full colour 2 and 3);
// the CMYK source settings of full colour 2 (embedded profile, keep black, separate image and text profiles,
// colour reproduction and colour keeping); those of full colour 3. Every control is a row; the keep black
// box of panes 1 and 2 is one option. The page adds the sample picture.
#include "ColourDetailPage.h"

#include "controls/UserControls.h"

class CPropColorDetailCMYK : public CColourDetailPage {
public:
    CPropColorDetailCMYK();

    void OnPaneCreated(int paneIndex) override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    int GetPaneIndex() override;

    void CreatePreview();
    CUserPreViewCtrl& Preview() { return m_Preview; }

protected:
    CUserPreViewCtrl m_Preview;
};
