#include "PropColorDetailCMYK.h"

#include "pages/ChoiceIndex.h"
#include "pages/ColourPageIds.h"
#include "pages/PageStore.h"

#include "controls/ControlResources.h"

#include <array>

namespace {

using namespace sheet;

constexpr std::array<UINT, 3> kPanes = {IDD_CMYK_PANE_STANDARD, IDD_CMYK_PANE_FULL2, IDD_CMYK_PANE_FULL3};

constexpr std::array kCmykBindings = {
    // Pane 0.
    CheckBinding(IDC_CMYK_CORRECTION, "CL_CMYKM"),
    ChoiceBinding(IDC_CMYK_SIMULATION, "CL_SIMLT"),
    CheckBinding(IDC_CMYK_PDFX_INTENT, "CL_PDFXINT"),
    // Panes 1 and 2 (the keep-black box is on both).
    CheckBinding(IDC_CMYK_EMBEDDED, "CL_CMUP"),
    CheckBinding(IDC_CMYK_KEEP_BLACK, "CL_BLHD"),
    ChoiceBinding(IDC_CMYK_IMAGE_PROFILE, "CL_CIPR", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_CMYK_IMAGE_REPRO, "CL_CICR"),
    CheckBinding(IDC_CMYK_IMAGE_PFS, "CL_PFSI"),
    CheckBinding(IDC_CMYK_IMAGE_K100, "CL_RTNI"),
    CheckBinding(IDC_CMYK_IMAGE_RGB100, "CL_RTRI"),
    ChoiceBinding(IDC_CMYK_TEXT_PROFILE, "CL_CTPR", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_CMYK_TEXT_REPRO, "CL_CTCR"),
    CheckBinding(IDC_CMYK_TEXT_PFS, "CL_PFSM"),
    CheckBinding(IDC_CMYK_TEXT_K100, "CL_RTNM"),
    CheckBinding(IDC_CMYK_TEXT_RGB100, "CL_RTRM"),
    ChoiceBinding(IDC_CMYK_SOURCE_PROFILE, "CL_CXPR", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_CMYK_SOURCE_REPRO, "CL_CXCR"),
    CheckBinding(IDC_CMYK_SOURCE_PFS, "CL_PFSC"),
    CheckBinding(IDC_CMYK_SOURCE_K100, "CL_RTNK"),
    CheckBinding(IDC_CMYK_SOURCE_RGB100, "CL_RTNR"),
};

// Placement of the sample picture on pane 0 (pane pixels).
constexpr int kPreviewTop = 105, kPreviewLeft = 50, kPreviewWidth = 90, kPreviewHeight = 64;

} // namespace

UI_MESSAGE_MAP(CPropColorDetailCMYK, CColourDetailPage,
               Control<&CPropColorDetailCMYK::OnControlChanged>(BN_CLICKED, IDC_CMYK_CORRECTION),
               Control<&CPropColorDetailCMYK::OnControlChanged>(CBN_SELCHANGE, IDC_CMYK_IMAGE_REPRO),
               Control<&CPropColorDetailCMYK::OnControlChanged>(CBN_SELCHANGE, IDC_CMYK_TEXT_REPRO),
               Control<&CPropColorDetailCMYK::OnControlChanged>(CBN_SELCHANGE, IDC_CMYK_SOURCE_REPRO))

CPropColorDetailCMYK::CPropColorDetailCMYK() : CColourDetailPage(IDC_CMYK_MODE_LABEL) {
    SetPaneTemplates(kPanes);
}

std::span<const sheet::PageBinding> CPropColorDetailCMYK::GetBindings() const {
    return kCmykBindings;
}

BOOL CPropColorDetailCMYK::OnInitDialog() {
    CColourDetailPage::OnInitDialog();
    CreatePreview();
    return TRUE;
}

void CPropColorDetailCMYK::CreatePreview() {
    CWnd* pane = GetPane(0);
    if (pane == nullptr || pane->m_hWnd == nullptr)
        return;
    m_Preview.HideFrame();
    m_Preview.CreateWithSize(kPreviewTop, kPreviewLeft, kPreviewWidth, kPreviewHeight, pane,
                             IDD_USER_PREVIEW);
    m_Preview.SetDlgCtrlID(IDC_CMYK_PREVIEW);
    m_Preview.ClearImages();
    m_Preview.AddImage(IDP_CMYK_PREVIEW);
    m_Preview.LoadImages();
}

int CPropColorDetailCMYK::GetPaneIndex() {
    return FullColourPaneIndex();
}

// The keep-black option is also set by the colour detail page's monochrome-page priority.
void CPropColorDetailCMYK::LoadPaneValues() {
    if (GetCurrentPane() != 0)
        ReloadBindingsOf({"CL_BLHD"});
}

// A simulation target the new printer does not offer shows the defaults record's target instead (written
// only when the page is stored). The list lives on pane 0, which exists while the other panes are shown.
void CPropColorDetailCMYK::OnOptionChanged(PrinterModelT model, int* changed) {
    CWnd* pane = GetPane(0);
    CWnd* combo =
        pane != nullptr && pane->m_hWnd != nullptr ? pane->GetDlgItem(IDC_CMYK_SIMULATION) : nullptr;
    if (combo != nullptr && m_Record != nullptr) {
        int found = 0;
        int index = pages::IndexOf_CL_SIMLT(model, pages::RecordValue(m_Record, "CL_SIMLT"), &found);
        FillChoiceTexts(*combo, "CL_SIMLT", model);
        if (!found)
            index = pages::IndexOf_CL_SIMLT(model, GetDefaultValue("CL_SIMLT"), nullptr);
        combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
        if (GetCurrentPane() == 0)
            BindingValue(IDC_CMYK_SIMULATION).number = index;
    }
    CColourDetailPage::OnOptionChanged(model, changed);
}

std::vector<std::pair<int, std::string_view>> CPropColorDetailCMYK::GetProfileLists(int paneIndex) const {
    switch (paneIndex) {
        case 0:
            return {{IDC_CMYK_SIMULATION, "CL_SIMLT"}};
        case 1:
            return {{IDC_CMYK_IMAGE_PROFILE, "CL_CIPR"}, {IDC_CMYK_TEXT_PROFILE, "CL_CTPR"}};
        default:
            return {{IDC_CMYK_SOURCE_PROFILE, "CL_CXPR"}};
    }
}
