#pragma once
// The rules of the page-information items: which colour modes and printer models an item exists for, which
// host disables it, the small condition language of its value table (cell 29) and the dependency entry
// (cell 30) that switches its caption, position or visibility, and which check-column box a sheet mode
// gives it. One evaluator for the option pages and for the settings tree, so that one page-information row
// means the same thing everywhere.
//
// Everything here is pure: the caller hands in the record and the sheet's state it reads (ItemRuleInputs),
// nothing is remembered between calls and nothing is shown. Texts are process code-page bytes; keys compare
// byte for byte; numbers in lists are read as strtol base 10 reads them (ParsePageInfoInt).
#include "device/PageInfo.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"

#include <string_view>

namespace rules {

// The dependency kinds of cell 30.
enum ItemDependencyKindT : int {
    ItemDependency_Caption = 9,     // a met condition gives the control its item caption
    ItemDependency_Position = 13,   // 1: placed at the item's rectangle; 2: moved by its offsets
    ItemDependency_Visibility = 19, // 0 hidden, 1 shown, 2 shown disabled
    ItemDependency_Evaluate = 30,   // only the value of the first condition that held
};

// What the rules read of the open sheet. `record` is the sheet's working record (the record the page is
// attached to): the conditions read its values as last stored, never the controls' scratch copy.
struct ItemRuleInputs {
    const ddb::CPrintOption* record = nullptr;
    PrinterModelT printerModel = 0;
    int sheetMode = 1;              // SheetModeT
    int colourMode = -1;            // the sheet's current colour mode (a CL_CMODE value)
    int colourKind = -1;            // the sheet's colour kind (build-option mode)
    bool colourKindSpecial = false; // the colour kind is one that stands for the colour mode
    int hostId = 0;                 // the host id the sheet got with its data
    // The settings tree reads conditions without the record's layout mode: "OUT_LAYOUT" is then a key
    // like any other.
    bool layoutConditions = true;
};

// --- Sheet-mode gates
// ---------------------------------------------------------------------------------------

// The force-write column (template modes 3 and 11, build-option mode 4).
bool UsesForceWriteColumn(int sheetMode) noexcept;
// The bulk-edit column (modes 7, 8 and 10).
bool UsesLumpColumn(int sheetMode) noexcept;
bool HasCheckColumn(int sheetMode) noexcept; // either column
bool IsJobMode(int sheetMode) noexcept;      // any mode above printer mode
// Whether an item gets a force-write box of its own: in modes 3 and 11 when its template reference is 1, in
// mode 4 when its common-setting reference is 1.
bool WantsForceWriteBox(int sheetMode, int templateBoxId, int buildBoxId) noexcept;
// The id of the bulk-edit box that governs an item: its own (ControlId + 200) for reference 1, the box of
// the control it names (reference + 200) for a larger reference, 0 for none.
int LumpBoxIdOf(const PageInfoItem& item) noexcept;
// Offset of a check-column box's id from its option control's id.
inline constexpr int CheckBoxIdOffset = 200;

// --- Lists of cells 20, 23 and 32
// ---------------------------------------------------------------------------

// The colour mode the colour-mode lists are matched against: the sheet's colour mode, except in
// build-option mode while it is 0, the colour kind is special and the record's CL_CMODE flag is clear: then
// the colour kind.
int EffectiveColourMode(const ItemRuleInputs& inputs) noexcept;
// Cell 23 ("::"-separated entry codes 1-4 for the colour modes 1, 3, 4, 0; 5 every mode): true for an empty
// list, or when an entry before the list's end stands for the colour mode or is 5.
bool MatchesColourModes(std::string_view list, int colourMode);
// Cell 32: true for an empty list, or when one of its numbers is the model.
bool MatchesPrinterModel(std::string_view list, PrinterModelT model);
// Cell 20: true when one of its "::"-separated numbers (blanks around each ignored) is the host id. A
// token that is not a number matches nothing.
bool ListContainsSheetId(std::string_view list, int hostId);

// --- Conditions and dependency entries
// ----------------------------------------------------------------------

// One condition of cell 29:
// - "OUT_LAYOUT::m::n...": 1 when the record's layout mode is one of the numbers (with layoutConditions);
// - "KEY::v::w...": 1 when the key's value text equals one of the texts (tokens split as escaped tokens);
//   in build-option mode a CL_CMODE condition on a page other than the extra-quality page (19), while the
//   colour mode is 0, the colour kind special and the CL_CMODE flag clear, holds when its first value is
//   not 0;
// - "KEY": the key's integer value (0 when empty or unset reads as -1, which counts as held).
// An empty key gives 0.
int EvaluateCondition(const ItemRuleInputs& inputs, int pageType, std::string_view condition);

struct DependencyEntry {
    int kind = 0;
    int valueIfTrue = 0;
    int valueIfFalse = 0;
};
// "kind?true:false". A malformed entry gives what the integer reading makes of its pieces: no "?" reads
// the kind from the whole text and the true value from the start up to ":"; no ":" leaves the false value 0.
DependencyEntry ParseDependencyEntry(std::string_view entry);

// Whether an item's dependency entry takes part: at least one condition, a non-empty entry, and a Visibility
// other than 0 (also one that leaves the control as its template has it).
bool IsDependencyUsed(const PageInfoItem& item) noexcept;

struct DependencyState {
    bool used = false; // IsDependencyUsed
    int kind = 0;      // ItemDependencyKindT (or any number the entry names)
    bool met = false;  // a condition held (or, in printer mode, one names OUT_COLT)
    int value = 0;     // valueIfTrue when met, else valueIfFalse
    int heldValue = 0; // the value of the first condition that held, 0 when none
};
// Evaluates the item's conditions in order (at most 10, up to the first empty one), stopping at the first
// that holds. In printer mode a condition whose key is OUT_COLT counts as held.
DependencyState EvaluateItemDependency(const ItemRuleInputs& inputs, const PageInfoItem& item, int pageType);
// The answer a page gives for the state: 0 for an unused entry; the held value for kind 30; with a control,
// whether a condition was met; without one, whether the item is shown (kind 13: value not 0; kind 19:
// value neither 0 nor 2; other kinds: the value itself).
int DependencyResult(const DependencyState& state, bool withControl) noexcept;

// --- Groups
// -------------------------------------------------------------------------------------------------

// Whether item belongs to the group of head: when not strict, every item without a group caption does;
// otherwise its group caption must contain the head's caption (less a leading full-width colon).
bool IsGroupMember(const PageInfoItem& head, const PageInfoItem& item, bool strict);

} // namespace rules
