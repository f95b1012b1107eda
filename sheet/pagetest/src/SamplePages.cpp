#include "sheet/pagetest/SamplePages.h"

#include "catalog/ValueTexts.h"
#include "sheet/PrintOptionPropSheet.h"

#include <array>

// ---- The plain sample page ----

namespace {
using namespace sheet;
constexpr std::array kOptionsBindings = {
    ChoiceBinding(IDC_SAMPLE_COLOUR_MODE, "CL_CMODE"),
    CheckBinding(IDC_SAMPLE_COLLATE, "OUT_COLT"),
    IntEditBinding(IDC_SAMPLE_COPIES, "PG_NUMBR", 1, 999, 1, IDS_SAMPLE_COPIES_RANGE, 3),
    LengthEditBinding(IDC_SAMPLE_MARGIN, "OUT_BKLM", 0, 2500, 1000, IDS_SAMPLE_MARGIN_RANGE, 8),
    RadioBinding(IDC_SAMPLE_RIP_CPSI, "BS_RIPMODE", 2),
    CheckBinding(IDC_SAMPLE_COMPOSITE, "OT_COMPO", CheckLoadT::EqualsZero, CheckStoreT::Inverted),
    TextBinding(IDC_SAMPLE_MAIL, "USR_MLAD", 20),
};
} // namespace

UI_MESSAGE_MAP(CSampleOptionsPage, CPrintOptionPropPage,
               Control<&CSampleOptionsPage::OnColourModeChanged>(CBN_SELCHANGE, IDC_SAMPLE_COLOUR_MODE),
               Control<&CSampleOptionsPage::OnRipTypeChanged>(BN_CLICKED, IDC_SAMPLE_RIP_CPSI),
               Control<&CSampleOptionsPage::OnRipTypeChanged>(BN_CLICKED, IDC_SAMPLE_RIP_APPE),
               Control<&CSampleOptionsPage::OnControlChanged>(BN_CLICKED, IDC_SAMPLE_COLLATE),
               Control<&CSampleOptionsPage::OnControlChanged>(BN_CLICKED, IDC_SAMPLE_COMPOSITE))

CSampleOptionsPage::CSampleOptionsPage() : CPrintOptionPropPage(IDD_SAMPLE_OPTIONS) {}

std::span<const sheet::PageBinding> CSampleOptionsPage::GetBindings() const {
    return kOptionsBindings;
}

// Colour mode 4 cannot stand with the APPE RIP: the prompt offers to switch the RIP, or the pick is undone.
void CSampleOptionsPage::OnColourModeChanged() {
    UpdateData(true);
    const sheet::ChoiceMap colourModes("CL_CMODE", GetPrinterModel());
    if (!CheckColourModeVsApPE(colourModes.ValueAt(BindingNumber(IDC_SAMPLE_COLOUR_MODE)))) {
        RevertControl(IDC_SAMPLE_COLOUR_MODE);
        return;
    }
    ReloadBindingsOf({"BS_RIPMODE"});
}

// Choosing APPE asks to change every option that cannot stand with it; a refusal undoes the choice.
void CSampleOptionsPage::OnRipTypeChanged() {
    UpdateData(true);
    if (!CheckApPEConflicts(BindingNumber(IDC_SAMPLE_RIP_CPSI)))
        RevertControl(IDC_SAMPLE_RIP_CPSI);
    // Show what the prompts changed (a refusal keeps what earlier prompts changed).
    ReloadBindingsOf({"CL_CMODE", "CL_PMODE", "CL_RGBMD", "OUT_INR"});
}

// ---- The multi-mode sample page ----

namespace {
constexpr std::array<UINT, 2> kPanes = {IDD_SAMPLE_PANE_STANDARD, IDD_SAMPLE_PANE_EXTENDED};
constexpr std::array kMultiBindings = {
    ChoiceBinding(IDC_SAMPLE_PRINTER_MODE, "CL_PMODE"),
    ChoiceBinding(IDC_SAMPLE_RGB, "CL_RGBMD"),
    CheckBinding(IDC_SAMPLE_NOISE, "OUT_INR", CheckLoadT::NotZero),
};
} // namespace

UI_MESSAGE_MAP(CSampleMultiModePage, CPropMultiModePage,
               Control<&CSampleMultiModePage::OnPrinterModeChanged>(CBN_SELCHANGE, IDC_SAMPLE_PRINTER_MODE),
               Control<&CSampleMultiModePage::OnControlChanged>(BN_CLICKED, IDC_SAMPLE_NOISE))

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

void CSampleMultiModePage::OnPrinterModeChanged() {
    UpdateData(true);
    const sheet::ChoiceMap printerModes("CL_PMODE", GetPrinterModel());
    if (!CheckPrinterModeVsApPE(printerModes.ValueAt(BindingNumber(IDC_SAMPLE_PRINTER_MODE)))) {
        RevertControl(IDC_SAMPLE_PRINTER_MODE);
        return;
    }
    Refresh();
}
