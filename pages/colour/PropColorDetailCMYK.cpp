/*
 * Builds the CMYK colour detail page from three pane templates and a binding table whose rows
 * belong to pane 0, 1 or 2. The exception is the untagged keep-black box, which is one option
 * shared by panes 1 and 2. The base creates each pane and then calls OnPaneCreated; for pane 0
 * this creates a fixed sample picture inside that pane's window. The pane chosen follows
 * FullColourPaneIndex: mode 3 gives pane 1, mode 4 gives pane 2, and every other mode gives pane
 * 0.
 */
#include "PropColorDetailCMYK.h"

#include "pages/ColourPageIds.h"

#include "controls/ControlResources.h"

#include <array>

namespace {

using namespace sheet;

constexpr std::array<UINT, 3> kPanes = {IDD_CMYK_PANE_STANDARD, IDD_CMYK_PANE_FULL2, IDD_CMYK_PANE_FULL3};
constexpr int kStandardPane = 0, kFull2Pane = 1, kFull3Pane = 2;

constexpr PageBinding kColorDetailCMYKBindings[] = {
    OnPane(CheckBinding(IDC_CMYK_CORRECTION, key::CL_CMYKM), kStandardPane),
    OnPane(WithProfileNames(ChoiceBinding(IDC_CMYK_SIMULATION, key::CL_SIMLT)), kStandardPane),
    OnPane(CheckBinding(IDC_CMYK_PDFX_INTENT, key::CL_PDFXINT), kStandardPane),
    OnPane(CheckBinding(IDC_CMYK_EMBEDDED, key::CL_CMUP), kFull2Pane),
    CheckBinding(IDC_CMYK_KEEP_BLACK, key::CL_BLHD), // panes 1 and 2
    OnPane(WithProfileNames(ChoiceBinding(IDC_CMYK_IMAGE_PROFILE, key::CL_CIPR, ChoicePolicyT::RawIndex)),
           kFull2Pane),
    OnPane(ChoiceBinding(IDC_CMYK_IMAGE_REPRO, key::CL_CICR), kFull2Pane),
    OnPane(CheckBinding(IDC_CMYK_IMAGE_PFS, key::CL_PFSI), kFull2Pane),
    OnPane(CheckBinding(IDC_CMYK_IMAGE_K100, key::CL_RTNI), kFull2Pane),
    OnPane(CheckBinding(IDC_CMYK_IMAGE_RGB100, key::CL_RTRI), kFull2Pane),
    OnPane(WithProfileNames(ChoiceBinding(IDC_CMYK_TEXT_PROFILE, key::CL_CTPR, ChoicePolicyT::RawIndex)),
           kFull2Pane),
    OnPane(ChoiceBinding(IDC_CMYK_TEXT_REPRO, key::CL_CTCR), kFull2Pane),
    OnPane(CheckBinding(IDC_CMYK_TEXT_PFS, key::CL_PFSM), kFull2Pane),
    OnPane(CheckBinding(IDC_CMYK_TEXT_K100, key::CL_RTNM), kFull2Pane),
    OnPane(CheckBinding(IDC_CMYK_TEXT_RGB100, key::CL_RTRM), kFull2Pane),
    OnPane(WithProfileNames(ChoiceBinding(IDC_CMYK_SOURCE_PROFILE, key::CL_CXPR, ChoicePolicyT::RawIndex)),
           kFull3Pane),
    OnPane(ChoiceBinding(IDC_CMYK_SOURCE_REPRO, key::CL_CXCR), kFull3Pane),
    OnPane(CheckBinding(IDC_CMYK_SOURCE_PFS, key::CL_PFSC), kFull3Pane),
    OnPane(CheckBinding(IDC_CMYK_SOURCE_K100, key::CL_RTNK), kFull3Pane),
    OnPane(CheckBinding(IDC_CMYK_SOURCE_RGB100, key::CL_RTNR), kFull3Pane),
};

// Placement of the sample picture on pane 0 (pane pixels).
constexpr int kPreviewTop = 105, kPreviewLeft = 50, kPreviewWidth = 90, kPreviewHeight = 64;

} // namespace

// The mode label sits at the same id on every pane, so UpdateModeLabel finds it whichever pane is
// current.
CPropColorDetailCMYK::CPropColorDetailCMYK() : CColourDetailPage(IDC_CMYK_MODE_LABEL) {
    SetPaneTemplates(kPanes);
}

std::span<const PageBinding> CPropColorDetailCMYK::GetBindings() const {
    return kColorDetailCMYKBindings;
}

// The sample picture lives on the standard pane and is made with it.
void CPropColorDetailCMYK::OnPaneCreated(int paneIndex) {
    // Only pane 0 holds the picture; creating it for another pane would place it on the wrong
    // template.
    if (paneIndex == kStandardPane)
        CreatePreview();
}

// The picture is never recoloured.
void CPropColorDetailCMYK::CreatePreview() {
    CWnd* pane = GetPane(kStandardPane);
    // Without the pane's window there is no parent for the picture, so nothing is made.
    if (pane == nullptr || pane->m_hWnd == nullptr)
        return;
    m_Preview.HideFrame();
    // The picture's parent is the pane, so the placement constants are in the pane's coordinates,
    // not the page's.
    m_Preview.CreateWithSize(kPreviewTop, kPreviewLeft, kPreviewWidth, kPreviewHeight, pane,
                             IDD_USER_PREVIEW);
    m_Preview.SetDlgCtrlID(IDC_CMYK_PREVIEW);
    // Clearing first leaves exactly one image in the picture.
    m_Preview.ClearImages();
    m_Preview.AddImage(IDP_CMYK_PREVIEW);
    m_Preview.LoadImages();
}

int CPropColorDetailCMYK::GetPaneIndex() {
    return FullColourPaneIndex();
}
