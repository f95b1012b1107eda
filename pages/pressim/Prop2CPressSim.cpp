/*
 * Runs the two-colour press simulation page, which has two panes: a settings pane and a pane
 * without options that is shown for greyscale. Every binding sits on the settings pane: the
 * simulation check, one check per plate, and one text per plate. On each leave, a check re-runs
 * the conflict chain between the simulation and special toner. On activation the page picks its
 * pane first, then refreshes the select buttons and writes the mode label. Each select button
 * opens an outside substitution dialog that fills its plate's edit. The CMYK buttons first set the
 * global plate index.
 */
#include "Prop2CPressSim.h"

#include "PressSimResources.h"
#include "../substitution/OutsideDialogs.h"

#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <array>

namespace {

using namespace sheet;

// The order here fixes the pane indexes that kSettingsPane and kNoOptionsPane name.
constexpr std::array<UINT, 2> k2CPressSimPanes = {IDD_PRESSIM_PANE_SETTINGS, IDD_PRESSIM_PANE_NO_OPTIONS};
constexpr int kSettingsPane = 0;
constexpr int kNoOptionsPane = 1;
// These byte limits bound the plate and spot texts and are also passed to the substitution dialog,
// so the dialog and the edit accept the same length.
constexpr std::size_t kPlateBytes = 64;
constexpr std::size_t kSpotBytes = 512;

// Wraps a plate check binding so it applies only on the settings pane.
constexpr PageBinding Plate(int boxId, OptionKey key) {
    return OnPane(CheckBinding(boxId, key), kSettingsPane);
}
constexpr PageBinding PlateText(int editId, OptionKey key, std::size_t maxBytes) {
    return OnPane(TextBinding(editId, key, maxBytes), kSettingsPane);
}

constexpr PageBinding k2CPressSimBindings[] = {
    // The simulation against special toner; refused on leaving, the box takes the other state.
    OnPane(
        WhenRefusedOnLeave(CheckedAgainst(CheckBinding(IDC_PRESSIM_SIMULATION, key::OT_2CPSM), key::OUT_UCT),
                           RefusedOnLeaveT::Flipped),
        kSettingsPane),
    Plate(IDC_PRESSIM_C, key::OT_2CPS_C),
    PlateText(IDC_PRESSIM_C_TEXT, key::OT_2CPS_C_SP, kPlateBytes),
    Plate(IDC_PRESSIM_M, key::OT_2CPS_M),
    PlateText(IDC_PRESSIM_M_TEXT, key::OT_2CPS_M_SP, kPlateBytes),
    Plate(IDC_PRESSIM_Y, key::OT_2CPS_Y),
    PlateText(IDC_PRESSIM_Y_TEXT, key::OT_2CPS_Y_SP, kPlateBytes),
    Plate(IDC_PRESSIM_K, key::OT_2CPS_K),
    PlateText(IDC_PRESSIM_K_TEXT, key::OT_2CPS_K_SP, kPlateBytes),
    Plate(IDC_PRESSIM_S, key::OT_2CPS_S),
    PlateText(IDC_PRESSIM_S_TEXT, key::OT_2CPS_S_SP, kSpotBytes),
};

// Every leave checks the simulation against special toner (on the settings pane; the greyscale pane stores
// nothing), whatever the box shows.
constexpr LeaveCheck k2CPressSimLeaveChecks[] = {
    RecheckRowBy<&CProp2CPressSim::CheckSimulationConflict>(IDC_PRESSIM_SIMULATION),
};

// Every plate icon gets the same icon resource when the settings pane is created.
constexpr int kIcons[] = {IDC_PRESSIM_C_ICON, IDC_PRESSIM_M_ICON, IDC_PRESSIM_Y_ICON, IDC_PRESSIM_K_ICON,
                          IDC_PRESSIM_S_ICON};

// The select buttons and the library each needs.
struct SelectButton {
    int buttonId;
    OutsideDialogT kind;
};
// The four CMYK buttons share one dialog kind; only the spot button uses the spot-colour kind.
constexpr SelectButton kSelectButtons[] = {
    {IDC_PRESSIM_C_SELECT, OutsideDialogT::CMYKPlateSubst},
    {IDC_PRESSIM_M_SELECT, OutsideDialogT::CMYKPlateSubst},
    {IDC_PRESSIM_Y_SELECT, OutsideDialogT::CMYKPlateSubst},
    {IDC_PRESSIM_K_SELECT, OutsideDialogT::CMYKPlateSubst},
    {IDC_PRESSIM_S_SELECT, OutsideDialogT::SpotColorSubst},
};

} // namespace

UI_MESSAGE_MAP(CProp2CPressSim, CPropMultiModePage,
               Control<&CProp2CPressSim::OnSelectCyan>(BN_CLICKED, IDC_PRESSIM_C_SELECT),
               Control<&CProp2CPressSim::OnSelectMagenta>(BN_CLICKED, IDC_PRESSIM_M_SELECT),
               Control<&CProp2CPressSim::OnSelectYellow>(BN_CLICKED, IDC_PRESSIM_Y_SELECT),
               Control<&CProp2CPressSim::OnSelectBlack>(BN_CLICKED, IDC_PRESSIM_K_SELECT),
               Control<&CProp2CPressSim::OnSelectSpot>(BN_CLICKED, IDC_PRESSIM_S_SELECT))

CProp2CPressSim::CProp2CPressSim() {
    // The panes are registered in the constructor, before the page window or any pane is created.
    InitPaneTemplates();
}

void CProp2CPressSim::InitPaneTemplates() {
    SetPaneTemplates(k2CPressSimPanes);
}

void CProp2CPressSim::LoadPlateChecks() {
    // Reloads from the record only the simulation and plate checks, leaving the plate texts as
    // they are.
    ReloadBindingsOf({key::OT_2CPSM, key::OT_2CPS_C, key::OT_2CPS_M, key::OT_2CPS_Y, key::OT_2CPS_K, key::OT_2CPS_S});
}

void CProp2CPressSim::LoadPlateTexts() {
    // Reloads only the five plate texts.
    ReloadBindingsOf({key::OT_2CPS_C_SP, key::OT_2CPS_M_SP, key::OT_2CPS_Y_SP, key::OT_2CPS_K_SP, key::OT_2CPS_S_SP});
}

std::span<const PageBinding> CProp2CPressSim::GetBindings() const {
    return k2CPressSimBindings;
}

std::span<const LeaveCheck> CProp2CPressSim::GetLeaveChecks() const {
    return k2CPressSimLeaveChecks;
}

// Greyscale has the pane without options; every other colour mode (unset included) the settings.
int CProp2CPressSim::GetPaneIndex() {
    return GetColourModeIndex() == 0 ? kNoOptionsPane : kSettingsPane;
}

void CProp2CPressSim::OnPaneCreated(int paneIndex) {
    // Only the settings pane carries plate icons; creating the no-options pane does nothing here.
    CWnd* pane = paneIndex == kSettingsPane ? GetPane(kSettingsPane) : nullptr;
    if (pane == nullptr)
        return;
    // An icon id missing from the pane is skipped.
    for (int id : kIcons)
        if (CWnd* icon = pane->GetDlgItem(id))
            ShowIcon(static_cast<CStatic*>(icon), IDI_PRESSIM_PLATES, 1);
}

BOOL CProp2CPressSim::OnSetActive() {
    // The pane is chosen first so that the decorations, Refresh and the label all act on the pane
    // about to be shown. The base activation runs last.
    SetCurrentPane(GetPaneIndex());
    // The check-column decorations are shown only when the settings pane is current.
    ShowCheckColumnDecorations(GetCurrentPane() != kNoOptionsPane);
    Refresh();
    UpdateModeLabel();
    return CPropMultiModePage::OnSetActive();
}

// The label names the sheet's colour mode, also where a special colour kind chose the pane in its place.
void CProp2CPressSim::UpdateModeLabel() {
    // With no sheet the mode is -1, so the name is empty and the label shows only the heading
    // text.
    const int mode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    const std::string name = mode == -1 ? std::string() : GetValueText_CL_CMODE(mode, GetPrinterModel());
    const std::string head = platform::LoadResString(IDS_SELECTED_COLOUR_MODE);
    if (GetCurrentPane() == kNoOptionsPane) {
        // On the no-options pane, the heading is followed by the formatted no-options text with
        // the mode name filled in.
        if (CWnd* label = GetPaneControl(IDC_PRESSIM_NO_OPTIONS_LABEL))
            label->SetWindowText(head + platform::FormatPrintf(
                                            platform::LoadResString(IDS_NO_OPTIONS_FOR_COLOUR_MODE), {name}));
        // The pane's notes stand at the top left, where the settings pane's check column would be.
        MoveNotesOutOfCheckColumn(kNoOptionsPane, {IDC_PRESSIM_NO_OPTIONS_LABEL, IDC_PRESSIM_RIP_LABEL});
    } else if (CWnd* label = GetPaneControl(IDC_PRESSIM_MODE_LABEL)) {
        // On the settings pane, the heading and the mode name are simply joined.
        label->SetWindowText(head + name);
    }
}

void CProp2CPressSim::Refresh() {
    CPropMultiModePage::Refresh();
    // There is nothing to enable before the window exists, or while the no-options pane, which has
    // no select buttons, is current.
    if (m_hWnd == nullptr || GetCurrentPane() != kSettingsPane)
        return;
    // The select buttons have no page-information item: the item rules leave them as the template has them,
    // whatever their plate's edit shows; a button whose library is missing is disabled.
    for (const SelectButton& select : kSelectButtons)
        if (CWnd* button = GetPaneControl(select.buttonId))
            button->EnableWindow(IsOutsideDialogAvailable(select.kind));
}

int CProp2CPressSim::CheckSimulationConflict() {
    // The simulation conflicts only with OUT_UCT. The chain's result goes back to the leave check
    // registered for the simulation row.
    static constexpr OptionKey kOthers[] = {key::OUT_UCT};
    return RunConflictChain(key::OT_2CPSM, kOthers);
}

void CProp2CPressSim::RunSubstitutionDialog(int editId, int spot) {
    // The dialog kind and the byte limit both follow the spot flag, so the spot text gets the
    // larger 512-byte limit.
    pages::RunOutsideDialog(*this, editId,
                            spot != 0 ? OutsideDialogT::SpotColorSubst : OutsideDialogT::CMYKPlateSubst,
                            spot != 0 ? kSpotBytes : kPlateBytes);
}

void CProp2CPressSim::SelectPlate(int plate, int editId) {
    // The global plate index is set before the dialog opens. Cyan to black use 0 to 3 in the order
    // C, M, Y, K.
    g_CMYKPlateIndex = plate;
    RunSubstitutionDialog(editId, 0);
}

void CProp2CPressSim::OnSelectCyan() {
    SelectPlate(0, IDC_PRESSIM_C_TEXT);
}
void CProp2CPressSim::OnSelectMagenta() {
    SelectPlate(1, IDC_PRESSIM_M_TEXT);
}
void CProp2CPressSim::OnSelectYellow() {
    SelectPlate(2, IDC_PRESSIM_Y_TEXT);
}
void CProp2CPressSim::OnSelectBlack() {
    SelectPlate(3, IDC_PRESSIM_K_TEXT);
}
void CProp2CPressSim::OnSelectSpot() {
    // The spot path does not set the plate index.
    RunSubstitutionDialog(IDC_PRESSIM_S_TEXT, 1);
}
