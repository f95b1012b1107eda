#include "PropColorSpot.h"

#include "SpotColourResources.h"

#include "catalog/ValueTexts.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/Availability.h"

namespace {

using namespace sheet;

// Refused on leaving, the CMYK box goes back to its state before its last click (or at the load).
constexpr PageBinding kColorSpotBindings[] = {
    StateCheckBinding(IDC_SPOT_CORRECTION, key::CL_SPOTM),
    WhenRefusedOnLeave(StateCheckBinding(IDC_SPOT_CMYK_ON_SPOT, key::CL_SCNU),
                       RefusedOnLeaveT::BeforeLastChange),
    // The names follow the sheet's colour mode; the printer profile names the numbered profiles.
    WithProfileNames(ChoiceBinding(IDC_SPOT_PROFILE, key::CL_SCCPRF)),
    // The position is the intent; an unset intent shows no entry.
    ChoiceBinding(IDC_SPOT_INTENT, key::CL_SCCINT, ChoicePolicyT::RawIndex),
};

// The CMYK box's check against spot correction, as its click runs it.
int CheckCmykOnSpot(CPrintOptionPropPage& page, const PageBinding&, const ControlValue&) {
    return static_cast<CPropColorSpot&>(page).ToggleSpotOption(0) ? 1 : 0;
}

// Every leave checks the CMYK box against spot correction again, whatever the boxes show.
constexpr LeaveCheck kColorSpotLeaveChecks[] = {
    RecheckRow(IDC_SPOT_CMYK_ON_SPOT, &CheckCmykOnSpot),
};

} // namespace

CPropColorSpot::CPropColorSpot() : CPrintOptionPropPage(IDD_PROP_COLOR_SPOT) {}

std::span<const PageBinding> CPropColorSpot::GetBindings() const {
    return kColorSpotBindings;
}

std::span<const LeaveCheck> CPropColorSpot::GetLeaveChecks() const {
    return kColorSpotLeaveChecks;
}

// The profile list's values do not depend on the model or the colour mode (only its wording does).
int CPropColorSpot::ValueAt_CL_SCCPRF(int position) {
    return ChoiceMap(key::CL_SCCPRF, GetPrinterModel()).ValueAt(position, ChoiceMap::OutOfRangeT::FirstValue);
}

int CPropColorSpot::IndexOf_CL_SCCPRF(int value) {
    return ChoiceMap(key::CL_SCCPRF, GetPrinterModel()).IndexOf(value);
}

int CPropColorSpot::LoadSpotCorrection() {
    return m_Record != nullptr ? sheet::LoadBinding(kColorSpotBindings[0], *m_Record, GetBindingEnv()).number
                               : 0;
}

int CPropColorSpot::LoadCmykOnSpot() {
    return m_Record != nullptr ? sheet::LoadBinding(kColorSpotBindings[1], *m_Record, GetBindingEnv()).number
                               : 0;
}

BOOL CPropColorSpot::OnInitDialog() {
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    ShowNoteText();
    ShowColourModeText();
    ShowNoOptionsText();
    ShowColourModeTexts();
    m_SavedColourMode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    return result;
}

void CPropColorSpot::ShowNoteText() {
    if (CWnd* note = GetControl(IDC_SPOT_NOTE))
        note->SetWindowText(platform::LoadResString(IDS_SPOT_CMYK_NOTE));
}

// The sheet's colour mode as it is: an unset one has no name (the label ends after its head).
void CPropColorSpot::ShowColourModeText() {
    const int mode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    if (CWnd* label = GetControl(IDC_SPOT_MODE_LABEL))
        label->SetWindowText(platform::LoadResString(IDS_SELECTED_COLOUR_MODE) +
                             GetValueText_CL_CMODE(mode, GetPrinterModel()));
}

void CPropColorSpot::ShowNoOptionsText() {
    CWnd* label = GetControl(IDC_SPOT_NO_OPTIONS);
    if (label == nullptr)
        return;
    label->SetWindowText(platform::LoadResString(IDS_SELECTED_COLOUR_MODE) +
                         platform::FormatPrintf(platform::LoadResString(IDS_NO_OPTIONS_FOR_COLOUR_MODE),
                                                {GetValueText_CL_CMODE(0, GetPrinterModel())}));
    if (HasCheckColumn())
        MoveControlBy(label, -50, -38);
}

void CPropColorSpot::ShowColourModeTexts() {
    // Build-option mode keeps the colour-mode text for a special colour kind whose colour mode the record's
    // flag leaves open (the effective colour mode is then the kind).
    const bool options = GetEffectiveColourMode() != 0;
    if (CWnd* label = GetControl(IDC_SPOT_MODE_LABEL))
        label->ShowWindow(options ? SW_SHOW : SW_HIDE);
    if (CWnd* label = GetControl(IDC_SPOT_NO_OPTIONS))
        label->ShowWindow(options ? SW_HIDE : SW_SHOW);
}

// A colour mode chosen on another page since the last visit: the profile names of the new mode, the
// position kept.
BOOL CPropColorSpot::OnSetActive() {
    const int mode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    if (m_hWnd != nullptr && mode != m_SavedColourMode) {
        RefillLists();
        m_SavedColourMode = mode;
        if (mode != 0)
            ShowColourModeText();
    }
    if (m_hWnd != nullptr) {
        ShowCheckColumnDecorations(GetEffectiveColourMode() != 0);
        ShowColourModeTexts();
    }
    return CPrintOptionPropPage::OnSetActive();
}

void CPropColorSpot::Refresh() {
    CPrintOptionPropPage::Refresh();
    if (m_hWnd == nullptr || Sheet() == nullptr)
        return;
    // Building edit: a reference job that fixes the CMYK adjustment of spot colours and leaves spot
    // correction free enables spot correction by the rules over that adjustment.
    const ddb::CPrintOption* reference = Sheet()->GetReferenceJob();
    if (SheetMode() == SheetMode_BuildEdit && reference != nullptr &&
        GetOptionFlag(reference, key::CL_SCNU) == 2 && GetOptionFlag(reference, key::CL_SPOTM) == 1) {
        ddb::CPrintOption scratch;
        CopyToScratchRecord(&scratch);
        CopyOptionValue(&scratch, reference, key::CL_SCNU);
        if (CWnd* box = GetControl(IDC_SPOT_CORRECTION))
            box->EnableWindow(IsOptionAvailable(&scratch, key::CL_SPOTM, GetPrinterModel(), -1) == 1);
    }
    if (SheetMode() == SheetMode_BuildOpt)
        ShowColourModeTexts();
}

bool CPropColorSpot::ToggleSpotOption(int flag) {
    if (m_hWnd != nullptr && !UpdateData(true))
        return false;
    for (int id : {IDC_SPOT_CORRECTION, IDC_SPOT_CMYK_ON_SPOT})
        if (!IsControlUsable(id))
            return true;
    const OptionKey clicked = flag != 0 ? key::CL_SPOTM : key::CL_SCNU;
    const OptionKey other = flag != 0 ? key::CL_SCNU : key::CL_SPOTM;
    const OptionKey others[] = {other};
    return RunConflictChain(clicked, others) != 0;
}

int CPropColorSpot::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    if (row.controlId == IDC_SPOT_CORRECTION)
        return ToggleSpotOption(1) ? 1 : 0;
    if (row.controlId == IDC_SPOT_CMYK_ON_SPOT)
        return ToggleSpotOption(0) ? 1 : 0;
    return 1;
}
