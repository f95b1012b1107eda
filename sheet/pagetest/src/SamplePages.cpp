#include "sheet/pagetest/SamplePages.h"

#include "catalog/ValueTexts.h"
#include "sheet/PrintOptionPropSheet.h"

#include <array>

// ---- The plain sample page ----
// Every control is a row; the questions between colour mode, RIP kind and printer mode are row attributes, so
// the page has no handler of its own.

namespace {
using namespace sheet;
constexpr std::array kOptionsBindings = {
    WithQuestions(ChoiceBinding(IDC_SAMPLE_COLOUR_MODE, key::CL_CMODE)),
    CheckBinding(IDC_SAMPLE_COLLATE, key::OUT_COLT),
    IntEditBinding(IDC_SAMPLE_COPIES, key::PG_NUMBR, 1, 999, 1, IDS_SAMPLE_COPIES_RANGE, 3),
    LengthEditBinding(IDC_SAMPLE_MARGIN, key::OUT_BKLM, 0, 2500, 1000, IDS_SAMPLE_MARGIN_RANGE, 8),
    WithQuestions(RadioBinding(IDC_SAMPLE_RIP_CPSI, key::BS_RIPMODE, 2)),
    CheckBinding(IDC_SAMPLE_COMPOSITE, key::OT_COMPO, CheckLoadT::EqualsZero, CheckStoreT::Inverted),
    TextBinding(IDC_SAMPLE_MAIL, key::USR_MLAD, 20),
};
} // namespace

CSampleOptionsPage::CSampleOptionsPage() : CPrintOptionPropPage(IDD_SAMPLE_OPTIONS) {}

std::span<const sheet::PageBinding> CSampleOptionsPage::GetBindings() const {
    return kOptionsBindings;
}

// ---- The multi-mode sample page ----

namespace {
constexpr std::array<UINT, 2> kPanes = {IDD_SAMPLE_PANE_STANDARD, IDD_SAMPLE_PANE_EXTENDED};
constexpr std::array kMultiBindings = {
    OnPane(WithQuestions(ChoiceBinding(IDC_SAMPLE_PRINTER_MODE, key::CL_PMODE)), 0),
    OnPane(ChoiceBinding(IDC_SAMPLE_RGB, key::CL_RGBMD), 1),
    CheckBinding(IDC_SAMPLE_NOISE, key::OUT_INR, CheckLoadT::NotZero),
};
} // namespace

CSampleMultiModePage::CSampleMultiModePage() {
    SetPaneTemplates(kPanes);
}

std::span<const sheet::PageBinding> CSampleMultiModePage::GetBindings() const {
    return kMultiBindings;
}

// Colour mode 4 has the extended pane; every other mode the standard one.
int CSampleMultiModePage::GetPaneIndex() {
    return GetColourModeIndex() == 4 ? 1 : 0;
}

void CSampleMultiModePage::UpdateModeLabel() {
    if (CWnd* label = GetDlgItem(IDC_MULTI_MODE_LABEL))
        label->SetWindowText(GetValueText_CL_CMODE(GetColourModeIndex(), GetPrinterModel()));
}

BOOL CSampleMultiModePage::OnSetActive() {
    SetCurrentPane(GetPaneIndex());
    Refresh();
    UpdateModeLabel();
    OnPaneLoaded();
    return CPropMultiModePage::OnSetActive();
}
