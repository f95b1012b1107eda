#include "PropExtraDetail.h"

#include "ImageQualityResources.h"
#include "PropExtra.h"

#include "catalog/ValueTexts.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/SheetRules.h"

#include <array>

namespace {

using namespace sheet;

constexpr std::array<UINT, 2> kExtraDetailPanes = {IDD_EXTRADETAIL_PANE_OTHER, IDD_EXTRADETAIL_PANE_FULL};
constexpr int kOtherPane = 0, kFullPane = 1;

constexpr PageBinding kExtraDetailBindings[] = {
    OnPane(CheckBinding(IDC_EXTRADETAIL_APPLY_TO_TEXT, key::OT_IQISTT), kOtherPane),
    OnPane(CatalogListBinding(IDC_EXTRADETAIL_IMAGE_TYPE, key::OT_IMGS, AbsentT::First), kOtherPane),
    OnPane(WithProfileNames(CatalogListBinding(IDC_EXTRADETAIL_IMAGE_CALIB, key::OT_IMGC, AbsentT::First)),
           kOtherPane),
    OnPane(CatalogListBinding(IDC_EXTRADETAIL_TEXT_TYPE, key::OT_TXTS, AbsentT::First), kOtherPane),
    OnPane(WithProfileNames(CatalogListBinding(IDC_EXTRADETAIL_TEXT_CALIB, key::OT_TXTC, AbsentT::First)),
           kOtherPane),
    OnPane(CheckBinding(IDC_EXTRADETAIL_RASTER, key::OT_RASCC), kOtherPane),
    OnPane(CheckBinding(IDC_EXTRADETAIL_RGB_BLACK, key::OT_RGB2K), kOtherPane),
    OnPane(CheckBinding(IDC_EXTRADETAIL_RGB_GREY, key::OT_RGB2G), kOtherPane),

    OnPane(CheckBinding(IDC_EXTRA_APPLY_TO_TEXT, key::OT_IQISTT), kFullPane),
    OnPane(CatalogListBinding(IDC_EXTRA_IMAGE_TYPE, key::OT_IMGS, AbsentT::First), kFullPane),
    OnPane(WithProfileNames(CatalogListBinding(IDC_EXTRA_IMAGE_CALIB, key::OT_IMGC, AbsentT::First)),
           kFullPane),
    OnPane(CatalogListBinding(IDC_EXTRA_TEXT_TYPE, key::OT_TXTS, AbsentT::First), kFullPane),
    OnPane(WithProfileNames(CatalogListBinding(IDC_EXTRA_TEXT_CALIB, key::OT_TXTC, AbsentT::First)),
           kFullPane),
    OnPane(CheckBinding(IDC_EXTRADETAIL_FULL_RASTER, key::OT_RASCC), kFullPane),
};

} // namespace

CPropExtraDetail::CPropExtraDetail() {
    InitPaneTemplates();
}

void CPropExtraDetail::InitPaneTemplates() {
    SetPaneTemplates(kExtraDetailPanes);
}

std::span<const PageBinding> CPropExtraDetail::GetBindings() const {
    return kExtraDetailBindings;
}

// The sheet's colour mode as it is: in the build-option mode a special colour kind does not choose the pane
// here (as it does on the colour detail pages).
int CPropExtraDetail::SheetColourMode() {
    return Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
}

int CPropExtraDetail::GetPaneIndex() {
    const int colourMode = SheetColourMode();
    return colourMode == 3 || colourMode == 4 ? kFullPane : kOtherPane;
}

// The pane that fits the sheet's colour mode becomes current before the activation shows it and loads the
// record into it.
BOOL CPropExtraDetail::OnSetActive() {
    SetCurrentPane(GetPaneIndex());
    UpdateModeLabel();
    Refresh();
    return CPropMultiModePage::OnSetActive();
}

void CPropExtraDetail::UpdateModeLabel() {
    int mode = SheetColourMode();
    if (mode == -1)
        mode = 1;
    m_ModeLabel =
        platform::LoadResString(IDS_SELECTED_COLOUR_MODE) + GetValueText_CL_CMODE(mode, GetPrinterModel());
    if (CWnd* label = GetPaneControl(IDC_EXTRADETAIL_MODE_LABEL))
        label->SetWindowText(m_ModeLabel);
}

void CPropExtraDetail::LoadPaneValues() {
    ReloadBindingsOf({key::OT_RASCC});
}

// In colour modes 0 and 1 the image settings always apply to text (a forced value, which the sheet's OK
// writes whether or not the page was shown; in the template modes the check column decides what is written):
// the box is ticked and cannot be cleared.
void CPropExtraDetail::Refresh() {
    CPropMultiModePage::Refresh();
    if (m_Record == nullptr || GetCurrentPane() != kOtherPane ||
        sheetrules::ForcedValueOf(m_Record->m_Record, &ddb::PrintOptionRecord::OT_IQISTT, SheetMode()) != 1)
        return;
    if (CWnd* box = GetPaneControl(IDC_EXTRADETAIL_APPLY_TO_TEXT)) {
        box->SendMessage(BM_SETCHECK, BST_CHECKED);
        box->EnableWindow(false);
        if (m_hWnd != nullptr)
            UpdateData(true);
    }
}
