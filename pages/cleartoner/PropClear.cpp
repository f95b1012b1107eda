/*
 * The clear-toner page's own code. A binding table ties each option control to a record key, and
 * the page base reads and writes the record through those rows, while this file adds what the rows
 * cannot express. OnInitDialog places the special-toner box beside its warning icon and sets the
 * colour-mode texts, and OnSetActive and Refresh set those texts and the enabling again each time.
 * The change hooks keep the position list and grid on one value and hold the kind to pattern under
 * APPE. A leave-check row asks the press-simulation conflict again on every leave, and two button
 * handlers open the outside dialogs.
 */
#include "PropClear.h"

#include "ClearTonerResources.h"
#include "../substitution/OutsideDialogs.h"

#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "device/Device.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

using namespace sheet;

// The kind numbers are OUT_CPT values, which are indices into the kind radio list of the binding
// table: pattern 0, photo 1, colour 2, plates 3, coloured 4.
constexpr int kPatternKind = 0;
constexpr int kColourKind = 2;
constexpr int kPlatesKind = 3;
constexpr int kColouredKind = 4;
// The unit kind and status values that IsSpecialTonerUnitReady matches against each device unit.
constexpr int kSpecialTonerUnit = 7;
constexpr int kUnitProblem = 3;
// The byte limit shared by both text rows and the outside dialogs, so an edit and its dialog cut
// text to the same length.
constexpr std::size_t kSettingBytes = 512;

// Two rows bind OUT_CPPL: the list and the grid radio group. The group's value is reached through
// its first radio's ID (see SyncPositionGrid). The coat row addresses its three radios as
// consecutive IDs starting at IDC_CLEAR_COAT_STANDARD.
constexpr PageBinding kClearBindings[] = {
    // Special toner against the two-colour press simulation; refused on leaving, the box is flipped back.
    WhenRefusedOnLeave(CheckedAgainst(StateCheckBinding(IDC_CLEAR_USE, key::OUT_UCT), key::OT_2CPSM),
                       RefusedOnLeaveT::Flipped),
    ChoiceBinding(IDC_CLEAR_APPLY_MODE, key::OUT_CPM),
    FirstWhenOutside(
        RadioGroupBinding(key::OUT_CPT, {IDC_CLEAR_KIND_PATTERN, IDC_CLEAR_KIND_PHOTO, IDC_CLEAR_KIND_COLOUR,
                                         IDC_CLEAR_KIND_PLATES, IDC_CLEAR_KIND_COLOURED})),
    WithProfileNames(ChoiceBinding(IDC_CLEAR_PATTERN, key::OUT_CPRP)),
    // The position: the list and the grid (grid index = position) show one option and are kept equal.
    ChoiceBinding(IDC_CLEAR_POSITION, key::OUT_CPPL),
    FirstWhenOutside(RadioGroupBinding(key::OUT_CPPL, {IDC_CLEAR_GRID_TOP_LEFT, IDC_CLEAR_GRID_TOP_RIGHT,
                                                       IDC_CLEAR_GRID_BOTTOM_LEFT,
                                                       IDC_CLEAR_GRID_BOTTOM_RIGHT, IDC_CLEAR_GRID_CENTRE})),
    StateCheckBinding(IDC_CLEAR_TILING, key::OUT_CPPT),
    StateCheckBinding(IDC_CLEAR_INVERT, key::OUT_CPPI),
    TextBinding(IDC_CLEAR_COLOUR_SPEC, key::OUT_CPSC, kSettingBytes),
    StateCheckBinding(IDC_CLEAR_PLATE_C, key::OUT_CPPR_C),
    StateCheckBinding(IDC_CLEAR_PLATE_M, key::OUT_CPPR_M),
    StateCheckBinding(IDC_CLEAR_PLATE_Y, key::OUT_CPPR_Y),
    StateCheckBinding(IDC_CLEAR_PLATE_K, key::OUT_CPPR_K),
    StateCheckBinding(IDC_CLEAR_SPOT_PLATE, key::OUT_CPPR_S),
    TextBinding(IDC_CLEAR_SPOT_PLATE_TEXT, key::OUT_CPPRS_SS, kSettingBytes),
    FirstWhenOutside(RadioBinding(IDC_CLEAR_COAT_STANDARD, key::OUT_CPNO, 3)),
    ChoiceBinding(IDC_CLEAR_EMBOSS, key::OUT_CPEM),
};

// Every leave checks special toner against the press simulation, whatever the box shows.
constexpr LeaveCheck kClearLeaveChecks[] = {
    RecheckRowBy<&CPropClear::CheckUseAgainstPressSim>(IDC_CLEAR_USE),
};

// The kinds APPE leaves disabled, each with the controls of its own that go with it while it is the kind.
struct KindControls {
    // The kind radio that APPE disables.
    int radio;
    // The OUT_CPT value whose controls also go off; photo's -1 matches no kind, so only its radio
    // is disabled.
    int kind;
    std::initializer_list<int> controls;
};
const KindControls kApPEDisabledKinds[] = {
    {IDC_CLEAR_KIND_PHOTO, -1, {}},
    {IDC_CLEAR_KIND_COLOUR,
     kColourKind,
     {IDC_CLEAR_COLOUR_SPEC_LABEL, IDC_CLEAR_COLOUR_SPEC, IDC_CLEAR_COLOUR_SPEC_EDIT,
      IDC_CLEAR_COLOUR_SPEC_EXAMPLE}},
    {IDC_CLEAR_KIND_PLATES,
     kPlatesKind,
     {IDC_CLEAR_SPOT_PLATE, IDC_CLEAR_SPOT_PLATE_TEXT, IDC_CLEAR_SPOT_PLATE_EDIT,
      IDC_CLEAR_SPOT_PLATE_EXAMPLE, IDC_CLEAR_PLATE_C, IDC_CLEAR_PLATE_M, IDC_CLEAR_PLATE_Y,
      IDC_CLEAR_PLATE_K}},
    {IDC_CLEAR_KIND_COLOURED,
     kColouredKind,
     {IDC_CLEAR_COAT_STANDARD, IDC_CLEAR_COAT_INVERT, IDC_CLEAR_COAT_EMBOSS, IDC_CLEAR_EMBOSS}},
};

} // namespace

// Only the two edit buttons have handlers; every other control is handled through the binding
// rows.
UI_MESSAGE_MAP(CPropClear, CPrintOptionPropPage,
               Control<&CPropClear::OnEditColourSpec>(BN_CLICKED, IDC_CLEAR_COLOUR_SPEC_EDIT),
               Control<&CPropClear::OnEditSpotPlate>(BN_CLICKED, IDC_CLEAR_SPOT_PLATE_EDIT))

CPropClear::CPropClear() : CPrintOptionPropPage(IDD_PROP_CLEAR) {}

std::span<const PageBinding> CPropClear::GetBindings() const {
    return kClearBindings;
}

std::span<const LeaveCheck> CPropClear::GetLeaveChecks() const {
    return kClearLeaveChecks;
}

// False without a record. Otherwise true only when the record's RIP mode is 1 and the sheet is not
// in template editing.
bool CPropClear::IsApPEOutsideTemplates() const {
    return m_Record != nullptr && sheet::RecordInt(*m_Record, key::BS_RIPMODE) == 1 &&
           SheetMode() != SheetMode_TempEdit;
}

BOOL CPropClear::OnInitDialog() {
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    ShowColourModeLabel();
    ShowNoOptionsNote();
    if (!IsSpecialTonerUnitReady()) {
        auto* icon = static_cast<CStatic*>(GetControl(IDC_CLEAR_WARNING_ICON));
        PageInfoItem item;
        // The icon is drawn only when the page information lists its item as visible, but the box
        // is moved either way.
        if (icon != nullptr && GetOptionItem(IDC_CLEAR_WARNING_ICON, &item) && item.Visibility != 0)
            ShowIcon(icon, IDI_SPECIAL_TONER_WARNING, 1);
        // The box stands right of the icon's place, shown or not.
        CWnd* box = GetControl(IDC_CLEAR_USE);
        CWnd* place = GetControl(IDC_CLEAR_WARNING_ICON);
        if (box != nullptr && place != nullptr) {
            RECT boxRect{}, placeRect{};
            box->GetWindowRect(&boxRect);
            place->GetWindowRect(&placeRect);
            // The box moves right by the gap. For example, an icon right edge of 120 and a box
            // left edge of 100 give a move of 20, so the box's left edge meets the icon's right
            // edge.
            MoveControlBy(box, placeRect.right - boxRect.left, 0);
        }
    }
    // Seeds the mode that OnSetActive compares against, so the label is rewritten only when the
    // sheet's colour mode has changed since initialisation.
    m_SavedColourMode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    ShowColourModeTexts();
    return result;
}

bool CPropClear::IsSpecialTonerUnitReady() const {
    const CDeviceList* devices = Sheet() != nullptr ? Sheet()->m_Devices : nullptr;
    const CDevice* device = devices != nullptr ? devices->FindById(Sheet()->m_CurrentPrinter) : nullptr;
    // No sheet, no device list or no matching printer all count as not ready.
    if (device == nullptr)
        return false;
    std::vector<DeviceUnitState> units;
    device->GetUnitStates(&units);
    bool ready = false;
    for (const DeviceUnitState& unit : units) {
        if (unit.Kind != kSpecialTonerUnit)
            continue;
        // Only the unit at index 0 can fail, and a failure returns at once even if an earlier unit
        // already set ready. For example, index 0 with level 150 gives false, while index 1 with
        // level -5 still gives true.
        if (unit.Index == 0 && (unit.Status == kUnitProblem || unit.Level < 0 || unit.Level > 100))
            return false;
        ready = true;
    }
    return ready;
}

std::string CPropClear::BuildColourModeText() const {
    int mode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    // An unset mode (-1, also the value when there is no sheet) is named as mode 1.
    if (mode == -1)
        mode = 1;
    return platform::LoadResString(IDS_SELECTED_COLOUR_MODE) + GetValueText_CL_CMODE(mode, GetPrinterModel());
}

void CPropClear::ShowColourModeLabel() {
    if (CWnd* label = GetControl(IDC_CLEAR_MODE_LABEL))
        label->SetWindowText(BuildColourModeText());
}

void CPropClear::ShowNoOptionsNote() {
    CWnd* note = GetControl(IDC_CLEAR_NO_OPTIONS);
    if (note == nullptr)
        return;
    note->SetWindowText(platform::LoadResString(IDS_SELECTED_COLOUR_MODE) +
                        platform::FormatPrintf(platform::LoadResString(IDS_NO_OPTIONS_FOR_COLOUR_MODE),
                                               {GetValueText_CL_CMODE(0, GetPrinterModel())}));
    // With the check column shown, the note is moved 50 left and 38 up.
    if (HasCheckColumn())
        MoveControlBy(note, -50, -38);
}

// The colour-mode text for a mode with options, the "no options" note for greyscale (build-option mode:
// the colour kind stands for an open colour mode).
void CPropClear::ShowColourModeTexts() {
    // Exactly one of the label and the note is shown: the label for a mode with options, the note
    // for mode 0.
    const bool options = GetEffectiveColourMode() != 0;
    if (CWnd* label = GetControl(IDC_CLEAR_MODE_LABEL))
        label->ShowWindow(options ? SW_SHOW : SW_HIDE);
    if (CWnd* note = GetControl(IDC_CLEAR_NO_OPTIONS))
        note->ShowWindow(options ? SW_HIDE : SW_SHOW);
}

BOOL CPropClear::OnSetActive() {
    const int mode = Sheet() != nullptr ? Sheet()->m_ColourMode : -1;
    if (m_hWnd != nullptr) {
        // The label is rewritten only for a changed, non-zero mode, because mode 0 shows the note
        // instead.
        if (mode != m_SavedColourMode) {
            m_SavedColourMode = mode;
            if (mode != 0)
                ShowColourModeLabel();
        }
        ShowCheckColumnDecorations(GetEffectiveColourMode() != 0);
        ShowColourModeTexts();
    }
    // The page's own updates run before the base's activation, and the base's result is returned.
    return CPrintOptionPropPage::OnSetActive();
}

void CPropClear::SyncPositionGrid() {
    // Setting the grid group's value to the list's index checks the matching radio. For example,
    // list index 3 checks the fourth grid radio.
    BindingValue(IDC_CLEAR_GRID_TOP_LEFT).number = BindingNumber(IDC_CLEAR_POSITION);
}

void CPropClear::Refresh() {
    // The base pass runs first, so the page's enabling below overrides it.
    CPrintOptionPropPage::Refresh();
    if (m_hWnd == nullptr)
        return;
    ShowColourModeLabel();
    const auto enable = [this](std::initializer_list<int> ids, bool on) {
        for (int id : ids)
            if (CWnd* control = GetControl(id))
                control->EnableWindow(on);
    };
    // In build-option mode with a non-greyscale colour mode, these controls are forced on after
    // the base's pass.
    if (SheetMode() == SheetMode_BuildOpt && Sheet() != nullptr && Sheet()->m_ColourMode != 0)
        enable({IDC_CLEAR_APPLY_MODE_LABEL, IDC_CLEAR_APPLY_MODE, IDC_CLEAR_EMBOSS}, true);
    if (IsApPEOutsideTemplates()) {
        const int kind = BindingNumber(IDC_CLEAR_KIND_PATTERN);
        // Every kind radio in the table goes off, and so do the controls of the record's current
        // kind. For example, kind 2 turns off the photo, colour, plates and coloured radios plus
        // the four colour-spec controls.
        for (const KindControls& entry : kApPEDisabledKinds) {
            enable({entry.radio}, false);
            if (kind == entry.kind)
                enable(entry.controls, false);
        }
    }
    // An edit's button needs its outside library, and the edit enabled.
    for (const auto& [editId, buttonId, kind] :
         {std::tuple{IDC_CLEAR_COLOUR_SPEC, IDC_CLEAR_COLOUR_SPEC_EDIT, OutsideDialogT::CTCoatingColorSetup},
          std::tuple{IDC_CLEAR_SPOT_PLATE_TEXT, IDC_CLEAR_SPOT_PLATE_EDIT, OutsideDialogT::CTPlateSubst}}) {
        // This runs after the APPE pass, so an edit disabled there also disables its button.
        CWnd* edit = GetControl(editId);
        enable({buttonId}, edit != nullptr && edit->IsWindowEnabled() && IsOutsideDialogAvailable(kind));
    }
}

// Under APPE (outside template editing) only the pattern kind can be chosen: another kind puts the one
// shown before back.
int CPropClear::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    // The binding already holds the clicked kind here, so pattern (0) passes while any other kind
    // returns 0 and is put back.
    if (row.controlId == IDC_CLEAR_KIND_PATTERN && IsApPEOutsideTemplates() &&
        BindingNumber(IDC_CLEAR_KIND_PATTERN) != kPatternKind)
        return 0;
    return 1;
}

void CPropClear::OnBindingChanged(const PageBinding& row) {
    if (row.controlId == IDC_CLEAR_POSITION) {
        SyncPositionGrid();
        // Both branches copy one row's number into the other, then redraw the controls from the
        // values.
        UpdateData(false);
    } else if (row.controlId == IDC_CLEAR_GRID_TOP_LEFT) {
        BindingValue(IDC_CLEAR_POSITION).number = BindingNumber(IDC_CLEAR_GRID_TOP_LEFT);
        UpdateData(false);
    }
}

int CPropClear::CheckUseAgainstPressSim() {
    static constexpr OptionKey kOthers[] = {key::OT_2CPSM};
    // Special toner is checked against the one other key, the two-colour press simulation. The
    // same check serves the box row on a click and the leave-check table.
    return RunConflictChain(key::OUT_UCT, kOthers);
}

void CPropClear::RunSubstitutionDialog(int editId, int flag) {
    // A non-zero flag opens the coating-colour set-up and zero opens plate substitution; either
    // way the answer is cut to 512 bytes.
    pages::RunOutsideDialog(*this, editId,
                            flag != 0 ? OutsideDialogT::CTCoatingColorSetup : OutsideDialogT::CTPlateSubst,
                            kSettingBytes);
}

void CPropClear::OnEditColourSpec() {
    RunSubstitutionDialog(IDC_CLEAR_COLOUR_SPEC, 1);
}

void CPropClear::OnEditSpotPlate() {
    // Flag 0 selects plate substitution for the spot-plate list.
    RunSubstitutionDialog(IDC_CLEAR_SPOT_PLATE_TEXT, 0);
}
