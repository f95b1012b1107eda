#include "PropRIP.h"

#include "RipResources.h"

#include "catalog/ValueTexts.h"
#include "device/JobRecords.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <initializer_list>

namespace {

using namespace sheet;

constexpr int kCpsi = 0;
constexpr int kApPE = 1;

// Document formats of an attached job that the APPE RIP can take: PDF and JDF.
constexpr int kApPEFormats[] = {2, 12};

constexpr PageBinding kRIPBindings[] = {
    // An unset RIP kind shows as CPSI, another unknown one checks neither radio; a visit stores nothing for
    // either.
    WithQuestions(FirstWhenUnset(RadioBinding(IDC_RIP_CPSI, key::BS_RIPMODE, 2))),
    // Any value but 0 shows as ticked (the unset -1 too); a visit keeps the value as it is.
    CheckBinding(IDC_RIP_PARALLEL, key::BS_PRLRIP, CheckLoadT::NotZero, CheckStoreT::ZeroOne),
};

} // namespace

CPropRIP::CPropRIP() : CPrintOptionPropPage(IDD_PROP_RIP) {}

std::span<const PageBinding> CPropRIP::GetBindings() const {
    return kRIPBindings;
}

int CPropRIP::LoadRipMode() {
    if (m_Record == nullptr)
        return kCpsi;
    return sheet::LoadBinding(kRIPBindings[0], *m_Record, GetBindingEnv()).number;
}

void CPropRIP::Refresh() {
    CPrintOptionPropPage::Refresh();
    ShowColourModeLabel();
    UpdateRipControls();
}

void CPropRIP::ShowColourModeLabel() {
    int mode = m_Record != nullptr ? sheet::RecordInt(*m_Record, key::CL_CMODE) : -1;
    if (mode == -1)
        mode = 1;
    m_ColourModeLabel =
        platform::LoadResString(IDS_SELECTED_COLOUR_MODE) + GetValueText_CL_CMODE(mode, GetPrinterModel());
    if (CWnd* label = GetControl(IDC_RIP_COLOUR_MODE_LABEL))
        label->SetWindowText(m_ColourModeLabel);
}

void CPropRIP::UpdateRipControls() {
    if (m_hWnd == nullptr)
        return;
    const auto enable = [this](std::initializer_list<int> ids, bool on) {
        for (int id : ids)
            if (CWnd* control = GetControl(id))
                control->EnableWindow(on);
    };
    const int mode = SheetMode();
    if (mode == SheetMode_BuildEdit)
        enable({IDC_RIP_KIND_GROUP, IDC_RIP_CPSI, IDC_RIP_APPE, IDC_RIP_PARALLEL}, false);
    if (Sheet() != nullptr && Sheet()->m_HostFlag4 == 0) // APPE may not be chosen
        enable({IDC_RIP_APPE}, false);
    const bool restricted = Sheet() != nullptr && Sheet()->m_HostFlag1 != 0;
    if (mode != SheetMode_TempEdit && !restricted)
        enable({IDC_RIP_PARALLEL}, BindingNumber(IDC_RIP_CPSI) != kApPE && mode != SheetMode_BuildEdit);
    if (m_JobInfo != nullptr) {
        const int format = m_JobInfo->m_Head.m_DocumentFormat;
        if (mode != SheetMode_TempEdit &&
            std::find(std::begin(kApPEFormats), std::end(kApPEFormats), format) == std::end(kApPEFormats))
            enable({IDC_RIP_APPE}, false);
        if (IsAttachedJobEdited())
            enable({IDC_RIP_APPE}, false);
    }
}

// The APPE questions are the row's (WithQuestions); a change to CPSI is checked against the spot-colour
// settings.
int CPropRIP::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    if (row.controlId == IDC_RIP_CPSI && RowValue(IDC_RIP_CPSI) == kCpsi)
        return CheckSpotColourSettings();
    return 1;
}

ControlValue CPropRIP::ShownAfterRefusedChange(const PageBinding& row, const ControlValue& before,
                                               int chosen) {
    if (row.key == key::BS_RIPMODE && (chosen == kCpsi || chosen == kApPE))
        return {chosen == kApPE ? kCpsi : kApPE, {}};
    return CPrintOptionPropPage::ShownAfterRefusedChange(row, before, chosen);
}

// A declined question leaves the colour mode as it was, yet the image settings are brought in line with it
// all the same; a click on CPSI does not touch them. A CPSI click the spot-colour check refused has put APPE
// back: the focus goes to the APPE radio.
void CPropRIP::OnRowChangeEnded(const PageBinding& row, int chosen) {
    if (row.key != key::BS_RIPMODE)
        return;
    if (chosen == kCpsi) {
        if (RowValue(IDC_RIP_CPSI) == kApPE)
            FocusRefusedControl(IDC_RIP_APPE);
        return;
    }
    if (chosen != kApPE)
        return;
    UpdateImageSettingsText();
    UpdateRipControls();
}

// Both radios are one row: the change path tells the two apart by the value the group shows.
void CPropRIP::OnCpsiClicked() {
    if (const PageBinding* row = FindRow(IDC_RIP_CPSI))
        OnRowChanged(*row);
}

void CPropRIP::OnApPEClicked() {
    if (const PageBinding* row = FindRow(IDC_RIP_APPE))
        OnRowChanged(*row);
}
