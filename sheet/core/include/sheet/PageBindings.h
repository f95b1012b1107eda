#pragma once
// How an option page's controls stand for options of the print-option record: one constant table per page
// of PageBinding rows, and the load, validation and store of each kind, written once (PageBindings.cpp, a
// section per kind). A row has what every row has (control, option key, kind, text limit, change path,
// bulk-edit rule, pane) and a parameter block per kind (edit bounds, radio buttons, list entries, ...): a
// row reads only its kind's block, so no field means one thing for one kind and another for the next. What
// depends on the printer (the custom size range) is read from the BindingEnv, not put into the table. The
// page base (PrintOptionPropPage.h) runs the table through the data exchange; a page adds only what its own
// rules need beyond the table.
//
// Portable: the control side is a ControlValue (a list or radio index, a check state, or the text of an
// edit), so the same rows are tested natively and on real controls.
//
// The store rule: StoreBinding writes an option only when the control's value differs from what LoadBinding
// makes of the TARGET record's present value (never from a copy taken when the page was loaded). So showing
// a page and leaving it without user action changes no byte of the record, also where loading maps an unset
// or unlisted value to a substitute (the first list entry, a fallback number, a clamped length). The
// restore-defaults button is no such visit: its store writes every row as the page shows the defaults
// (WriteBinding), so a stored value that merely shows like the default is replaced too. Nor is the scratch
// record the page's rules and checks read: every row writes what it shows there (WriteBinding), so a
// substitute is judged as the user sees it.
//
// Besides the value, a row carries its change path (the options a change is checked against, the option of
// the record's layout mode it is checked against, whether the option questions apply, whether the check runs
// again when the page is left), its bulk-edit rule and, on a multi-mode page, its pane: the page base runs
// every row's change through one handler.
#include "catalog/StringList.h"
#include "optionmodel/OptionKeys.h"
#include "optionmodel/PaperGeometry.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"
#include "rules/FinishingPreview.h"

#include <cstddef>
#include <cstdint>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sheet {

// What the bindings read of the open sheet. The rows read it at every load, check and store, so what depends
// on the printer follows a printer change without another table.
struct BindingEnv {
    PrinterModelT printerModel = 15;
    int colourMode = -1; // the sheet's colour mode (only colour-dependent lists read it)
    int lengthUnit = 1;  // 1 mm, 2 point, 3 inch, 4 quarter millimetre
    // The current printer's custom paper size range in tenths of a millimetre (the entry fields' limits:
    // GetCustomPaperSizeRange): the bounds of the custom-size rows.
    PaperSizePair customMinimum{};
    PaperSizePair customMaximum{};
};
// The environment of a sheet on a printer of the model, its custom size range included.
BindingEnv BindingEnvOf(PrinterModelT model, int colourMode = -1, int lengthUnit = 1) noexcept;

// --- Numbers and units
// --------------------------------------------------------------------------------------

// floor(x + 0.5) at and above 0, ceil(x - 0.5) below; never negative zero.
double RoundHalfAway(double x) noexcept;
// 0 stays 0; else rounded half away from zero to 3 decimals in inches, 2 in the other units.
double RoundToUnit(double x, int lengthUnit) noexcept;
double MillimetreToUnit(double millimetres, int lengthUnit) noexcept;
double UnitToMillimetre(double x, int lengthUnit) noexcept;
int UnitDecimals(int lengthUnit) noexcept; // 3 for inches, else 2
// The number in the unit's precision, with the unit's name when asked.
std::string FormatNumberWithUnit(double x, int lengthUnit, bool withUnit);
// String `formatId` with two texts: both limits (millimetres) in the unit, each with the unit's name.
std::string FormatLengthText(unsigned formatId, double lowMm, double highMm, int lengthUnit);
// "(%s～%s)" (string 18608): the lower limit without, the upper with or without the unit's name.
std::string FormatRangeText(double lowMm, double highMm, int lengthUnit, bool withUnit);
// Every millimetre unit name of text replaced by the unit's name.
std::string ReplaceUnitName(std::string_view text, int lengthUnit);

// --- Choice map
// ---------------------------------------------------------------------------------------------

// The entries of a key's choice list and the option values behind them, for one model (and colour mode).
class ChoiceMap {
public:
    enum class OutOfRangeT : std::uint8_t {
        Unset,      // an index outside the list has no value (-1)
        FirstValue, // an index outside the list stands for the first entry's value
    };

    ChoiceMap(OptionKey key, PrinterModelT model, int colourMode = -1);

    int Count() const { return static_cast<int>(m_Values.size()); }
    const catalog::StringList& Texts() const { return m_Texts; }
    // The value at index; outside the list as the rule says (-1 for an empty list either way).
    int ValueAt(int index, OutOfRangeT rule = OutOfRangeT::Unset) const;
    // The position of value; 0 when absent, with found (when given) telling which.
    int IndexOf(int value, bool* found = nullptr) const;

private:
    std::vector<std::int32_t> m_Values;
    catalog::StringList m_Texts;
};

// --- Page-computed value lists
// ---------------------------------------------------------------------------------------

// The entries of a list the page computes (from the catalog, the record, the sheet or the printer profile):
// the option value behind each entry, the entry texts and the entries that carry the warning mark.
struct ValueList {
    std::vector<int> values;
    catalog::StringList texts;       // one per value; empty where the control names its own entries (trays)
    std::vector<std::string> marked; // texts of the entries an icon list marks
    // The value whose entry a stored value the list lacks shows, when the list itself knows it (a colour-mode
    // list filtered by a reference job shows the job's mode); it overrides the row's AbsentT.
    std::optional<int> absentValue;
    // Stored values the list shows as the entry of another value (from, shown), looked at before the list's
    // own entries: values a list folds into a neighbour's entry (a tone the model lacks), or values another
    // control of the page completes (a photo correction shown as "sRGB" beside its own list). A store writes
    // nothing while the control shows the entry its value folds into.
    std::vector<std::pair<int, int>> aliases;
    // Stored values at or below `first` (that no alias names) show as the entry of `second`, stored as the
    // aliases are: a list whose every value from some number down stands for one entry (0, the unset value
    // and any negative number for the first).
    std::optional<std::pair<int, int>> aliasAtOrBelow;
    // The entries 0 .. count - 1 of the texts: a list whose position is the value.
    static ValueList ByPosition(catalog::StringList texts);
    // The position of the value; -1 when absent.
    int IndexOf(int value) const noexcept;
    // The value whose entry the value shows: its alias (aliases, then aliasAtOrBelow), else the value itself.
    int ShownValue(int value) const noexcept;
    int Count() const noexcept { return static_cast<int>(values.size()); }
};

// What a list shows for a stored value it lacks.
enum class AbsentT : std::uint8_t {
    Blank,      // no entry
    First,      // the first entry
    ValueEntry, // the entry of the row's absentValue, else the first entry
};

// What a value list's supplier reads: the bindings' environment and the page record. The page base is one;
// suppliers that need the sheet (reference job, printer profile) are written on the windows side and reach
// the page through it.
class ListSource {
public:
    virtual BindingEnv GetBindingEnv() const = 0;
    virtual const ddb::CPrintOption* GetListRecord() const = 0;

protected:
    ~ListSource() = default;
};
using ListSupplier = ValueList (*)(ListSource& source);

struct ControlValue;
// A custom row's control value from a record, and its store into a record (the page base stores only when the
// value differs from what the row loads from the target record).
using CustomLoad = ControlValue (*)(ListSource& source, const ddb::CPrintOption& record);
using CustomStore = void (*)(ListSource& source, const ControlValue& value, ddb::CPrintOption& record);

// --- Binding rows
// -------------------------------------------------------------------------------------------

enum class BindingKindT : std::uint8_t {
    Choice,     // combo or list: index of the key's catalog list (by key, model and colour mode)
    Check,      // check box: state
    Radio,      // radio group starting at the control: index
    IntEdit,    // edit: a whole number within a range
    LengthEdit, // edit: a length in the sheet's unit; the option holds millimetres
    Text,       // edit or static: a text option, cut to its field without splitting a character
    ValueList,  // combo or list: index into the list the row's supplier computes
    TrayList,   // tray combo: index into the tray codes the sheet offers (the page base fills it)
    Stock,      // paper-stock block: the stock name typed (or, in the job modes, chosen) with an edit button
    PageList,   // edit: a page-list text, checked only while the governing row shows its value
    Slider,     // slider: position + offset is the value; unset loads the neutral value
    JobName,    // edit: the attached job's name (not a record option)
    Custom, // any control whose value is not one option: the row's own load and store (shownAs: its control)
};

// How a choice index becomes the option value and back.
enum class ChoicePolicyT : std::uint8_t {
    IndexValue, // value at index of the allowed values; an index outside stores nothing
    RawIndex,   // the index is the value (lists whose values count from 0)
    Preflight,  // as IndexValue, but a value of 0 or below loads as 0 and an index outside stores the first
};

// Loading a check state from the value: as it is (the value handed to the box unconverted, as the pages' data
// exchange does: 0, 1 and 2 only, anything else unchecked; a two-state box, which every bound box is, shows a
// 2 checked and reads it back as 1, so a 2 loads as checked), == 1, != 0, == 0 (the inverted options), != 1
// (inverted options whose unset and odd values count as ticked).
enum class CheckLoadT : std::uint8_t { Raw, EqualsOne, NotZero, EqualsZero, NotOne };
// The state a check box shows for a value under a load rule (0 or 1: the state the box reads back).
int CheckStateFrom(CheckLoadT load, int value) noexcept;
// Storing: the state, 0/1 (1 for any tick), or inverted (1 when unticked).
enum class CheckStoreT : std::uint8_t { State, ZeroOne, Inverted };

// Where an edit row's bounds come from: the row itself, or the current printer's custom paper size range
// (BindingEnv), width or length.
enum class EditBoundsT : std::uint8_t { Row, CustomWidth, CustomLength };

// What an int edit shows for a record value outside its bounds. A value shown as it is stays in the edit as
// the record holds it: the row's check refuses it when the page is left while the edit is enabled, and a
// store writes nothing while the edit still shows it (the record keeps the value until the user types
// another).
enum class EditOutsideT : std::uint8_t {
    Fallback,       // the row's fallback (an unset or unreadable value included)
    Shown,          // the value itself, decimal ("-1" for an unset value)
    ShownAboveZero, // the value itself when above 0; 0 or less (an unset value included) the fallback
};

// Which rows the bulk-edit store writes: those whose check-column box is ticked (the row's own control's box,
// or the box of `bulkBox`), never, or always.
enum class BulkT : std::uint8_t { Box, Never, Always };

// What a row's control shows once its check refused on leaving the page (RefusedOnLeave): the choice the
// rules of the row's page put back.
enum class RefusedOnLeaveT : std::uint8_t {
    Record,           // what the page record holds: the value before the user's changes since the load
    Kept,             // as it stands (the check put back the value it began with, which is the one shown)
    Flipped,          // a check box: the other state (an unchecked box checked, any other state unchecked)
    BeforeLastChange, // what the control showed before its last change, or at the load when it had none
};

// Names given to a list's entries by the printer profile (the sheet replaces a numbered entry by the
// profile's name): none, "%d-name", or "name (%d)".
enum class ProfileNamesT : std::uint8_t { None, Numbered, Suffixed };

// The entries of a catalog list that an icon list marks.
enum class MarksT : std::uint8_t {
    None,
    // Every entry but the one of value 0 ("しない") when the printer profile says the hardware of the row's
    // mark key is missing (a finisher the printer lacks).
    ProfileLacks,
    // Output trays: every tray named like a stacker or finisher destination whose hardware the profile does
    // not report (the sheet's finisher caps of the mark key); nothing when no profile could be read.
    MissingTrays,
    // The same, the external finisher's trays included (the output page, which offers that finisher).
    MissingOutputTrays,
};

// What a tray list offers beside the sheet's trays (and the manual-feed tray, where the sheet offers it).
enum TrayOfferT : std::uint16_t {
    TrayOffer_Automatic = 1,   // the automatic entry (code 0) kept
    TrayOffer_Special = 2,     // the special tray (9, and 8 before 25) where the sheet offers it
    TrayOffer_SameAsCover = 4, // "same as cover" (24) first
    TrayOffer_Stock = 8,       // the stock entry (25) last, when the page offers stocks
    TrayOffer_NoMarks = 16,    // no marks for trays the printer profile does not list as installed
    TrayOffer_NoBypass = 32,   // never the manual-feed tray (5), though the sheet offers it
    TrayOffer_JobTray = 64,    // the job's own tray (20, "ジョブ設定を使用") first
    // The special tray as TrayOffer_Special, but only in the job modes (sheet modes above 1): a condition the
    // page's own lists add, not one of the sheet's.
    TrayOffer_SpecialInJobModes = 128,
    // In the order of the page base's plain tray fill (CPrintOptionPropPage::FillTrayComboBox): the special
    // tray (9) without the 8 the tray control puts before 25.
    TrayOffer_PlainFill = 256,
};

inline constexpr std::size_t MaxConflictKeys = 3;

// The option a row's change is checked against in each layout mode of the page record (imposition, booklet,
// repeat print); none where that mode asks nothing. The record without a layout mode asks nothing.
struct LayoutModeKeys {
    OptionKey imposition;
    OptionKey booklet;
    OptionKey repeat;
};
// The option that makes each mode (what the mode's own page switches).
inline constexpr LayoutModeKeys LayoutModeOptions{key::OUT_IMPO, key::OUT_BKLP, key::RPT_RPTP};

// ---- Each kind's parameters (a row reads those of its kind; a custom row those of the kind it is shown as)

struct ChoiceParams { // Choice: the key's catalog list (its absent rule, icons and profile names: ListParams)
    ChoicePolicyT policy = ChoicePolicyT::IndexValue;
    // The catalog list as the key's own arguments make it, but with this flag (0/1; -1: the key's own), with
    // the sheet's colour mode passed on; the entries the profile marks and the key of the hardware asked
    // about (none: the row's key).
    std::int8_t catalogFlag = -1;
    bool byColourMode = false;
    MarksT marks = MarksT::None;
    OptionKey markKey;
};

struct CheckParams { // Check
    CheckLoadT load = CheckLoadT::EqualsOne;
    CheckStoreT store = CheckStoreT::ZeroOne;
};

struct RadioParams { // Radio
    int count = 0;   // buttons (values 0 .. count - 1)
    // The buttons' ids where they are not controlId, controlId + 1, ... (at most six buttons then).
    std::array<int, 6> ids{};
    bool firstWhenOutside = false; // a value outside loads as the first button (else none is checked)
    bool firstWhenUnset = false;   // the unset value loads as the first button (other values outside: none)
};

struct EditParams { // IntEdit, LengthEdit (and the spin range of a custom row shown as an edit)
    // IntEdit: values; LengthEdit: hundredths of a millimetre (the option's text form x 100). Bounds other
    // than the row's own are read from the environment (EditBounds).
    int minimum = 0;
    int maximum = 0;
    EditBoundsT bounds = EditBoundsT::Row;
    int fallback = 0;             // loaded when the record's value lies outside (an unset value included)
    bool fallbackOutside = false; // LengthEdit: a value outside loads as the fallback, not the nearer bound
    unsigned messageId = 0;       // the refusal: IntEdit "%d" "%d"; LengthEdit two "%s" (FormatLengthText)
    int spinId = 0;               // the up-down control whose range is the row's
    // IntEdit: what a record value outside the bounds shows (the fallback, or the value itself).
    EditOutsideT outside = EditOutsideT::Fallback;
};

// The pictures of a list's entries (an extended combo box with an image per entry): the icon resources of its
// image list in image order, each `size` pixels square (an icon that cannot be loaded is left out, and the
// later ones move up), and the image of an entry's value (-1: none).
struct EntryImages {
    std::span<const unsigned> icons;
    int size = 24;
    int (*imageOf)(int value) = nullptr;
};

struct ListParams { // ValueList; a TrayList's absent rule; a Choice's profile names; a custom row's entries
    // The entries (ValueList; a custom row shown as a list, whose own load and store read them).
    ListSupplier supplier = nullptr;
    AbsentT absent = AbsentT::Blank; // what a stored value the list lacks shows
    int absentValue = -1;            // AbsentT::ValueEntry: the value whose entry it shows
    // What the store writes while the list shows no entry (the unset value unless the option keeps another
    // value for "nothing chosen").
    int blankValue = -1;
    // A stored value the list lacks (the unset value too) reads back as the value of the entry shown in its
    // place: the store writes that value over it, where other lists keep a value they show otherwise.
    bool unlistedReadsNone = false;
    bool icons = false; // an icon list whose marked entries carry the warning mark
    ProfileNamesT profileNames = ProfileNamesT::None;
    const EntryImages* images = nullptr; // a list whose entries each show the image of their value
    // A value list built once per page window (BuiltOncePerWindow), and whether a list built once per window
    // is built again by the page's refill for another printer profile (RefilledForProfile).
    bool builtOnce = false;
    bool refilledForProfile = false;
};

struct TrayParams {         // TrayList
    std::uint16_t offer = 0; // TrayOfferT bits
};

struct StockParams {  // Stock: the row's key is the block's key prefix (stock::ST_, stock::ST_IS, ...)
    int comboId = 0;  // the job modes' stock combo, at the edit's place
    int buttonId = 0; // the edit button
};

struct PageListParams { // PageList
    // The row whose shown value (index or state) `governorValue` makes the list apply.
    int governorId = 0;
    int governorValue = 0;
    bool checkRanges = false; // every range checked too (an end not below its start)
    // The integer-edit row whose number is the pages of one record; the list then names records (each
    // within that count, 1 when the number is 0 or less) instead of pages. 0: a plain page list.
    int unitCountId = 0;
};

struct SliderParams { // Slider
    int minimum = 0;  // positions
    int maximum = 0;
    int offset = 0;   // value = position + offset
    int neutral = -1; // the value whose position an unset (or outside) value shows
    // The values of the positions minimum, minimum + 1, ... where they are not position + offset.
    ListSupplier values = nullptr;
};

struct CustomParams { // Custom
    CustomLoad load = nullptr;
    CustomStore store = nullptr;
    // The kind of the control that shows the value (Check, Radio, Choice or Text; its exchange is that
    // kind's, and so are the parameters of the control: radio buttons, list entries, spin range).
    BindingKindT shownAs = BindingKindT::Text;
    // Shown as Text: the edit holds a number that the page's own check keeps within its range (the page
    // refuses to be left with one outside, as an IntEdit or LengthEdit row does).
    bool number = false;
};

// The control class of an edit row (the option pages' edits, controls/Edits.h): what the user may type or
// paste into the edit. The row's kind brings its class (EditClassOf), so the typing rules hold on every page;
// a custom row shown as an edit names its class, and a row whose edit takes more or less than its kind's
// says so with the typing attributes (DigitsOnly, NegativesTyped).
enum class EditClassT : std::uint8_t {
    ByKind,   // the kind's class (a custom row's: a plain edit)
    Plain,    // an ordinary EDIT control (a custom row that names no class)
    Option,   // CPrintOptionPropEdit: a byte limit in which a double-byte character counts two; typing or
              // pasting past it is refused with a beep; all selected on focus
    Decimal,  // CPrintOptFloatEdit: digits, the point and, where allowed, a minus; no double-byte character
    PageList, // CPrintOptPageEdit: digits, ',' and '-' where a page list takes them
};

struct TypingParams { // every edit row
    EditClassT editClass = EditClassT::ByKind;
    bool digitsOnly = false; // an Option edit that takes digits only (ES_NUMBER)
    bool negatives = false;  // a Decimal edit into which a minus may be typed
    // A custom row shown as a Decimal edit: its bounds in the unit of its text, inclusive (a length row's are
    // its range in the sheet's unit, EditBounds).
    double lower = 0.0;
    double upper = 0.0;
};

// One row of a page's binding table: what every row has (its control, its option, its kind, the byte limit
// of an edit's text, its change path, its bulk-edit rule and pane), then the parameters of its kind.
struct PageBinding {
    int controlId = 0;
    OptionKey key;
    BindingKindT kind = BindingKindT::Choice;
    std::size_t maxBytes = 0; // edits, texts and stock names: byte limit of the text (0: none)

    // The change path: the keys a change of this row is checked against, in order; whether the option
    // questions (rules/OptionQuestions.h) of the row's key are asked; whether the shown value is the sheet's
    // colour mode.
    std::array<OptionKey, MaxConflictKeys> conflicts{};
    bool questions = false;
    bool sheetColourMode = false;
    // The options of the layout modes a change is checked against first (null: none).
    const LayoutModeKeys* layoutModeKeys = nullptr;
    // Leaving the page checks the row again, whatever it shows (a record may arrive with a value its checks
    // refuse, and another page may have changed the options it is checked against).
    bool recheckOnLeave = false;
    // What a choice shows once its check refused on leaving (see RefusedOnLeave).
    RefusedOnLeaveT refusedOnLeave = RefusedOnLeaveT::Record;
    // A change refused by the row's questions or checks shows what the page record holds, not what the
    // control showed before the change (ShowsRecordWhenRefused).
    bool refusedChangeShowsRecord = false;

    // The bulk-edit store.
    BulkT bulk = BulkT::Box;
    int bulkBox = 0; // 0: the row's own control

    // Multi-mode pages: the pane whose template holds the control (-1: the page itself or any pane).
    int pane = -1;

    ChoiceParams choice;
    CheckParams check;
    RadioParams radio;
    EditParams edit;
    ListParams list;
    TrayParams tray;
    StockParams stock;
    PageListParams pageList;
    SliderParams slider;
    CustomParams custom;
    TypingParams typing;
};

// A row of the kind with the kind's default parameters (the builders below start from it).
constexpr PageBinding RowOfKind(int id, OptionKey key, BindingKindT kind) {
    PageBinding b;
    b.controlId = id;
    b.key = key;
    b.kind = kind;
    return b;
}

// ---- Builders (one per kind)

constexpr PageBinding ChoiceBinding(int id, OptionKey key, ChoicePolicyT policy = ChoicePolicyT::IndexValue) {
    PageBinding b = RowOfKind(id, key, BindingKindT::Choice);
    b.choice.policy = policy;
    b.list.absent = AbsentT::First;
    return b;
}
// The key's catalog list, index by value; `absent` says what a stored value the list lacks shows.
constexpr PageBinding CatalogListBinding(int id, OptionKey key, AbsentT absent = AbsentT::Blank,
                                         int absentValue = -1) {
    PageBinding b = ChoiceBinding(id, key);
    b.list.absent = absent;
    b.list.absentValue = absentValue;
    return b;
}
constexpr PageBinding CheckBinding(int id, OptionKey key, CheckLoadT load = CheckLoadT::EqualsOne,
                                   CheckStoreT store = CheckStoreT::ZeroOne) {
    PageBinding b = RowOfKind(id, key, BindingKindT::Check);
    b.check = {load, store};
    return b;
}
// A check box that shows the value as it is (0, 1, 2; a 2 as the two-state box shows it, checked) and stores
// its state.
constexpr PageBinding StateCheckBinding(int id, OptionKey key) {
    return CheckBinding(id, key, CheckLoadT::Raw, CheckStoreT::State);
}
constexpr PageBinding RadioBinding(int firstId, OptionKey key, int count) {
    PageBinding b = RowOfKind(firstId, key, BindingKindT::Radio);
    b.radio.count = count;
    return b;
}
// A radio group whose buttons' ids do not follow one another: value i is button ids[i].
constexpr PageBinding RadioGroupBinding(OptionKey key, std::initializer_list<int> ids) {
    PageBinding b = RowOfKind(0, key, BindingKindT::Radio);
    int count = 0;
    for (int id : ids)
        if (count < static_cast<int>(b.radio.ids.size()))
            b.radio.ids[static_cast<std::size_t>(count++)] = id;
    b.controlId = b.radio.ids[0];
    b.radio.count = count;
    return b;
}
// The id of radio button i of a radio row (or of a custom row shown as radios).
constexpr int RadioButtonId(const PageBinding& b, int i) {
    return b.radio.ids[0] != 0 ? b.radio.ids[static_cast<std::size_t>(i)] : b.controlId + i;
}
constexpr PageBinding IntEditBinding(int id, OptionKey key, int minimum, int maximum, int fallback,
                                     unsigned messageId, std::size_t maxBytes = 0) {
    PageBinding b = RowOfKind(id, key, BindingKindT::IntEdit);
    b.edit.minimum = minimum;
    b.edit.maximum = maximum;
    b.edit.fallback = fallback;
    b.edit.messageId = messageId;
    b.maxBytes = maxBytes;
    return b;
}
// Bounds and fallback in hundredths of a millimetre.
constexpr PageBinding LengthEditBinding(int id, OptionKey key, int minimum, int maximum, int fallback,
                                        unsigned messageId, std::size_t maxBytes = 0) {
    PageBinding b = IntEditBinding(id, key, minimum, maximum, fallback, messageId, maxBytes);
    b.kind = BindingKindT::LengthEdit;
    return b;
}
// A custom paper size's width or length (record: millimetres; fallback in hundredths): its bounds are the
// current printer's custom size range, read from the environment at every load and check; a stored size
// outside them, judged as the edit shows both (rounded to the unit), shows as the fallback (a size the
// printer cannot print shows as a standard size, not as the nearest limit; one that rounds to a limit shows
// the limit). messageId: the side's range message (two "%s").
constexpr PageBinding CustomSizeBinding(int id, OptionKey key, EditBoundsT side, int fallback,
                                        unsigned messageId, std::size_t maxBytes) {
    PageBinding b = LengthEditBinding(id, key, 0, 0, fallback, messageId, maxBytes);
    b.edit.bounds = side;
    b.edit.fallbackOutside = true;
    return b;
}
// A length edit whose record value outside the bounds (as the edit shows both, rounded to the unit) shows as
// the fallback (a stored size the model cannot print shows as a standard size, not as the nearest limit).
constexpr PageBinding WithFallbackOutside(PageBinding b) {
    b.edit.fallbackOutside = true;
    return b;
}
constexpr PageBinding TextBinding(int id, OptionKey key, std::size_t maxBytes) {
    PageBinding b = RowOfKind(id, key, BindingKindT::Text);
    b.maxBytes = maxBytes;
    return b;
}
// A list whose entries the supplier computes; `absent` says what a stored value the list lacks shows.
constexpr PageBinding ListBinding(int id, OptionKey key, ListSupplier supplier,
                                  AbsentT absent = AbsentT::Blank, int absentValue = -1) {
    PageBinding b = RowOfKind(id, key, BindingKindT::ValueList);
    b.list.supplier = supplier;
    b.list.absent = absent;
    b.list.absentValue = absentValue;
    return b;
}
// The tray list of a key (tray codes; a code the list lacks selects the first entry).
constexpr PageBinding TrayBinding(int id, OptionKey key, std::uint16_t offer = 0) {
    PageBinding b = RowOfKind(id, key, BindingKindT::TrayList);
    b.tray.offer = offer;
    b.list.absent = AbsentT::First;
    return b;
}
// The paper-stock block of `group`: the name edit (outside the job modes), the stock combo at its place (job
// modes) and the edit button.
constexpr PageBinding StockBinding(int editId, int comboId, int buttonId, OptionKey group) {
    PageBinding b = RowOfKind(editId, group, BindingKindT::Stock);
    b.stock = {comboId, buttonId};
    b.maxBytes = 510;
    b.bulkBox = buttonId;
    return b;
}
// A page-list text (PG_RTEXT and the like), checked while row `governorId` shows `governorValue`.
constexpr PageBinding PageListBinding(int id, OptionKey key, std::size_t maxBytes, int governorId,
                                      int governorValue) {
    PageBinding b = RowOfKind(id, key, BindingKindT::PageList);
    b.maxBytes = maxBytes;
    b.pageList.governorId = governorId;
    b.pageList.governorValue = governorValue;
    return b;
}
// A page-list row whose ranges are checked as well (n-m with m not below n).
constexpr PageBinding WithRangesChecked(PageBinding b) {
    b.pageList.checkRanges = true;
    return b;
}
// A page-list row that names records of `unitCountId`'s number of pages each (record numbers of a
// variable-data job), checked against that count.
constexpr PageBinding CountedInRecordsOf(PageBinding b, int unitCountId) {
    b.pageList.unitCountId = unitCountId;
    return b;
}
// A slider over positions minimum .. maximum; the value is the position + offset, and an unset or outside
// value shows the position of `neutral`.
constexpr PageBinding SliderBinding(int id, OptionKey key, int minimum, int maximum, int offset,
                                    int neutral) {
    PageBinding b = RowOfKind(id, key, BindingKindT::Slider);
    b.slider.minimum = minimum;
    b.slider.maximum = maximum;
    b.slider.offset = offset;
    b.slider.neutral = neutral;
    return b;
}
// A slider whose positions minimum, minimum + 1, ... stand for the entries of the supplier's list in order
// (values that need not follow one another); an unset value shows the position of `neutral`, a value the
// list lacks the first position.
constexpr PageBinding SliderListBinding(int id, OptionKey key, int minimum, int maximum,
                                        ListSupplier supplier, int neutral) {
    PageBinding b = SliderBinding(id, key, minimum, maximum, 0, neutral);
    b.slider.values = supplier;
    return b;
}
// The attached job's name, cut to maxBytes.
constexpr PageBinding JobNameBinding(int id, std::size_t maxBytes) {
    PageBinding b = RowOfKind(id, {}, BindingKindT::JobName);
    b.maxBytes = maxBytes;
    return b;
}

// A control whose value is not one option of the record (several options, a packed field, a member no option
// key names): the row's own load and store; shownAs is the kind of its control (for a radio group give its
// buttons with WithRadioCount; for a list its entries with WithEntries).
constexpr PageBinding CustomBinding(int id, OptionKey key, BindingKindT shownAs, CustomLoad load,
                                    CustomStore store) {
    PageBinding b = RowOfKind(id, key, BindingKindT::Custom);
    b.custom = {load, store, shownAs};
    return b;
}
// A custom row shown as an edit of a number that the page's own check bounds.
constexpr PageBinding AsNumberEdit(PageBinding b) {
    b.custom.number = true;
    return b;
}
// The entries of a custom row shown as a list (the page base fills the list from the supplier).
constexpr PageBinding WithEntries(PageBinding b, ListSupplier supplier) {
    b.list.supplier = supplier;
    return b;
}
ValueList CatalogChoices(const PageBinding& binding, const BindingEnv& env);
// The catalog list of `Key` as a supplier: the entries of a custom row that shows an option of a packed
// field (WithEntries(row, &CatalogEntries<key::X>)).
template <const optionmodel::OptionKey& Key> ValueList CatalogEntries(ListSource& source) {
    return CatalogChoices(ChoiceBinding(0, Key), source.GetBindingEnv());
}
constexpr PageBinding WithRadioCount(PageBinding b, int count) {
    b.radio.count = count;
    return b;
}

// ---- Row attributes (each answers the row with one attribute changed)
constexpr PageBinding CheckedAgainst(PageBinding b, OptionKey first, OptionKey second = {},
                                     OptionKey third = {}) {
    b.conflicts = {first, second, third};
    return b;
}
// A change is checked against the option of the page record's layout mode (before the keys of
// CheckedAgainst); by default the option that makes the mode.
constexpr PageBinding CheckedAgainstLayoutMode(PageBinding b,
                                               const LayoutModeKeys& keys = LayoutModeOptions) {
    b.layoutModeKeys = &keys;
    return b;
}
// Leaving the page checks the row again (layout mode, conflict keys, the page's own check) on every leave,
// whatever the row shows, while the user can change its control; refused, the control takes the focus and
// shows what RefusedOnLeave says. (A page that names its leave checks in order names the row there.)
constexpr PageBinding RecheckedOnLeave(PageBinding b) {
    b.recheckOnLeave = true;
    return b;
}
// What a choice shows once its rules refused it on leaving, where they put back another value than the
// record's (a check box set to the other state, a choice back to what it showed before its last change).
constexpr PageBinding WhenRefusedOnLeave(PageBinding b, RefusedOnLeaveT shows) {
    b.refusedOnLeave = shows;
    return b;
}
// A choice whose rules, refused on leaving, restore the value the check began with, which is then the one
// shown: the choice stays (the user changes it, or agrees the next time), where other choices go back.
constexpr PageBinding KeepsRefusedChoice(PageBinding b) {
    return WhenRefusedOnLeave(b, RefusedOnLeaveT::Kept);
}
constexpr PageBinding WithQuestions(PageBinding b) {
    b.questions = true;
    return b;
}
// A choice whose refused change goes back to the record's value (the value the user's earlier, unstored
// choices since the load do not change), where other choices go back to what they showed before.
constexpr PageBinding ShowsRecordWhenRefused(PageBinding b) {
    b.refusedChangeShowsRecord = true;
    return b;
}
constexpr PageBinding SheetColourMode(PageBinding b) {
    b.sheetColourMode = true;
    return b;
}
constexpr PageBinding BulkNever(PageBinding b) {
    b.bulk = BulkT::Never;
    return b;
}
constexpr PageBinding BulkAlways(PageBinding b) {
    b.bulk = BulkT::Always;
    return b;
}
constexpr PageBinding BulkUnder(PageBinding b, int boxControlId) {
    b.bulk = BulkT::Box;
    b.bulkBox = boxControlId;
    return b;
}
constexpr PageBinding OnPane(PageBinding b, int pane) {
    b.pane = pane;
    return b;
}
// An int edit that shows a record value outside its bounds as `rule` says, instead of its fallback.
constexpr PageBinding ShowingOutside(PageBinding b, EditOutsideT rule) {
    b.edit.outside = rule;
    return b;
}
// An edit (or a custom row shown as one) with an up-down control over the range.
constexpr PageBinding WithSpin(PageBinding b, int spinId) {
    b.edit.spinId = spinId;
    return b;
}
constexpr PageBinding WithSpinRange(PageBinding b, int spinId, int minimum, int maximum) {
    b.edit.spinId = spinId;
    b.edit.minimum = minimum;
    b.edit.maximum = maximum;
    return b;
}
constexpr PageBinding WithIcons(PageBinding b) {
    b.list.icons = true;
    return b;
}
// A catalog list with the key's member flag set to `flag` (the further values of OUT_STPL, OUT_PNCH, ...).
constexpr PageBinding WithCatalogFlag(PageBinding b, int flag) {
    b.choice.catalogFlag = static_cast<std::int8_t>(flag != 0 ? 1 : 0);
    return b;
}
// The catalog flag of a list that offers the further values of its flag only while the page record holds one
// of them (the duplex modes 3 and 4).
inline constexpr std::int8_t kFlagWhileHeld = 2;
constexpr PageBinding WithFurtherValuesWhileHeld(PageBinding b) {
    b.choice.catalogFlag = kFlagWhileHeld;
    return b;
}
// A catalog list that follows the sheet's colour mode (the document types of OT_IMGS).
constexpr PageBinding ByColourMode(PageBinding b) {
    b.choice.byColourMode = true;
    return b;
}
// An icon list of the catalog whose entries the printer profile marks as `marks` says; `hardware`: the key
// the profile is asked about (none: the row's own key).
constexpr PageBinding WithMarks(PageBinding b, MarksT marks, OptionKey hardware = {}) {
    b.list.icons = true;
    b.choice.marks = marks;
    b.choice.markKey = hardware;
    return b;
}
// A list whose entries each show the image of their value (an extended combo box).
constexpr PageBinding WithEntryImages(PageBinding b, const EntryImages& images) {
    b.list.images = &images;
    return b;
}
// Every entry but "しない" marked when the printer profile lacks the hardware of `hardware`.
constexpr PageBinding MarkedWhenProfileLacks(PageBinding b, OptionKey hardware = {}) {
    return WithMarks(b, MarksT::ProfileLacks, hardware);
}
// A value list built when the page window is made and again only when its lists are refilled (the page's
// refill, a printer change, or where the page builds it itself), not at every load.
constexpr PageBinding BuiltOncePerWindow(PageBinding b) {
    b.list.builtOnce = true;
    return b;
}
// A list built once per page window (IsBuiltOncePerWindow) that the page's refill for another printer profile
// builds again, as its page's refill names it (its marks then follow the new profile). The other lists built
// once per window keep the entries and marks they were built with until the printer changes.
constexpr PageBinding RefilledForProfile(PageBinding b) {
    b.list.refilledForProfile = true;
    return b;
}
constexpr PageBinding WithProfileNames(PageBinding b, ProfileNamesT names = ProfileNamesT::Numbered) {
    b.list.profileNames = names;
    return b;
}
// A list (or tray list) whose stored value the list lacks shows the entry of `value`.
constexpr PageBinding AbsentShows(PageBinding b, int value) {
    b.list.absent = AbsentT::ValueEntry;
    b.list.absentValue = value;
    return b;
}
constexpr PageBinding FirstWhenOutside(PageBinding b) {
    b.radio.firstWhenOutside = true;
    return b;
}
// A radio group that shows the unset value as its first button and checks none for any other value outside.
constexpr PageBinding FirstWhenUnset(PageBinding b) {
    b.radio.firstWhenUnset = true;
    return b;
}
// A value list that stores `value` rather than the unset value while it shows no entry.
constexpr PageBinding StoresWhenBlank(PageBinding b, int value) {
    b.list.blankValue = value;
    return b;
}
// A value list that shows the entry of `value` for any stored value it lacks, the unset value included, and
// reads it back as that value: the store writes `value` over it, untouched or not (so does a store of no
// entry).
constexpr PageBinding UnlistedReadsAsNone(PageBinding b, int value) {
    b.list.absent = AbsentT::ValueEntry;
    b.list.absentValue = value;
    b.list.blankValue = value;
    b.list.unlistedReadsNone = true;
    return b;
}
constexpr PageBinding WithMaxBytes(PageBinding b, std::size_t maxBytes) {
    b.maxBytes = maxBytes;
    return b;
}
// A custom row shown in an edit of the class (an Option edit: the row's maxBytes is its byte limit).
constexpr PageBinding TypedAs(PageBinding b, EditClassT editClass) {
    b.typing.editClass = editClass;
    return b;
}
// A custom row shown in a decimal edit whose number lies within lower .. upper (the unit of its text).
constexpr PageBinding AsDecimalEdit(PageBinding b, double lower, double upper) {
    b.typing.editClass = EditClassT::Decimal;
    b.typing.lower = lower;
    b.typing.upper = upper;
    return b;
}
// An Option edit that takes digits only.
constexpr PageBinding DigitsOnly(PageBinding b) {
    b.typing.digitsOnly = true;
    return b;
}
// A decimal edit into which a minus may be typed (its range may still refuse the number).
constexpr PageBinding NegativesTyped(PageBinding b) {
    b.typing.negatives = true;
    return b;
}

// An edit row's bounds (IntEdit: values; LengthEdit: hundredths of a millimetre) in the environment.
struct EditRange {
    int minimum = 0;
    int maximum = 0;
};
EditRange EditBounds(const PageBinding& binding, const BindingEnv& env) noexcept;

// The class of the row's edit: the row's own, else its kind's (Plain for a custom row; ByKind for a row that
// is no edit: a list, a box, a radio group, a slider).
EditClassT EditClassOf(const PageBinding& binding) noexcept;
// Whether the row's edit takes digits only: the row says so, or it is an int edit of a range without
// negative numbers.
bool TypesDigitsOnly(const PageBinding& binding) noexcept;
// The bounds of a Decimal edit in the unit of its text: as shown (a length rounded to the unit's precision,
// the limits its range text names) and exact (the unrounded limits, which a number typed equal to a shown
// bound stands for).
struct DecimalBounds {
    double lower = 0.0;
    double upper = 0.0;
    double lowerExact = 0.0;
    double upperExact = 0.0;
};
DecimalBounds DecimalBoundsOf(const PageBinding& binding, const BindingEnv& env) noexcept;
// The number a Decimal edit's text stands for, read by the decimal edit's own rule
// (controls::AcceptedDecimal, the reading of CPrintOptFloatEdit::IsInvalid and GetValue): a text that is not
// empty and reads as a number (ParseDouble: what strtod reads, blanks around it; a zero only when written
// from a '0', so ".0", "-0" and
// "+0" are no number) within the shown bounds as it was typed, before any rounding; a number equal to a shown
// bound stands for the exact bound. nullopt for any other text (a length typed 0.004 above the shown upper
// bound is outside, even though it would round to it).
std::optional<double> DecimalFromText(const PageBinding& binding, std::string_view text,
                                      const BindingEnv& env);
// The message that refuses a length row's text: the row's message with its bounds in the environment's unit.
std::string LengthRangeMessage(const PageBinding& binding, const BindingEnv& env);

// The control side of one binding.
struct ControlValue {
    int number = 0;   // Choice / ValueList / TrayList / Radio index, Check state, Slider position
    std::string text; // edits, texts and the stock name
    bool operator==(const ControlValue&) const = default;
};

// Whether the kind's control value is the number (index, state, position) or the text.
bool IsTextKind(BindingKindT kind) noexcept;
// Whether the kind is a list (its control's entries are filled by the page base).
bool IsListKind(BindingKindT kind) noexcept;
// Whether the row stands for a record option (every kind but the job name).
bool IsRecordKind(BindingKindT kind) noexcept;
// What a check refused on leaving does to the row's control: a choice (a list, a check box, a radio group, a
// slider) shows what the row's attribute says (by default it goes back to what the record holds, the value
// before the user's change, since the user declined the change it needed); a typed value stays for the user
// to correct (putting the record's back would lose what was typed).
RefusedOnLeaveT RefusedOnLeave(const PageBinding& binding) noexcept;
// The kind of the row's control (a custom row's shownAs).
BindingKindT ShownKind(const PageBinding& binding) noexcept;

// The entries of a Choice row (empty for other kinds): the catalog's values and texts of the row's key
// (catalog::GetKeyChoices) for the model, with the row's flag and colour mode; no marks (the page base asks
// the printer profile).
ValueList CatalogChoices(const PageBinding& binding, const BindingEnv& env);
// The flag a Choice row's list is made with for the page record: the row's own; for kFlagWhileHeld 1 while
// the record holds a value only the flag's list has, else 0 (also without a record).
int CatalogFlagFor(const PageBinding& binding, const BindingEnv& env, const ddb::CPrintOption* record);
// Whether a row's list is built once per page window (and again only when the printer changes, when the
// page's refill for another profile names it, RefilledForProfile, or where the page builds it itself): a
// Choice row whose further values are offered while the record holds one (kFlagWhileHeld: once offered, they
// stay offered for the window's life, and a held value arriving later adds them), a Choice row whose entries
// the printer profile marks, and a value list marked BuiltOncePerWindow. A load shows the record's value in
// the list as it stands.
bool IsBuiltOncePerWindow(const PageBinding& binding) noexcept;
// The key whose hardware the printer profile is asked about for a row's marks (MarksT::ProfileLacks): the
// row's mark key, else its own key.
OptionKey MarkedHardwareKey(const PageBinding& binding) noexcept;
// The entries of a Choice row's list the icon list marks: for MarksT::ProfileLacks, when the profile says the
// hardware is missing, every entry but the one of value 0 (every entry where the list has no 0); else none.
std::vector<std::string> CatalogMarks(const PageBinding& binding, const ValueList& list,
                                      bool hardwareMissing);
// The names of the trays of the row's key that MarksT::MissingTrays / MissingOutputTrays mark for the
// hardware the profile reports (rules::MarkedOutputTrayCodes), as the model names them.
std::vector<std::string> TrayMarks(const PageBinding& binding, const rules::OutputTrayHardware& hardware,
                                   PrinterModelT model);
// The control value that shows the record's option. `list`: the entries of a ValueList or TrayList row (the
// row shows nothing without them); of a Choice row, the entries the page holds (null: its CatalogChoices).
ControlValue LoadBinding(const PageBinding& binding, const ddb::CPrintOption& record, const BindingEnv& env,
                         const ValueList* list = nullptr);
// The message that refuses the control value (edits outside their range or without a number); nullopt when
// the value is acceptable.
std::optional<std::string> ValidateBinding(const PageBinding& binding, const ControlValue& value,
                                           const BindingEnv& env);
// Writes the control value into the record, unless it is what the record shows already (see above). An
// edit whose text does not validate writes nothing; a list position outside its list writes nothing; a list
// or radio group that shows no entry, where the record shows one, writes the unset value -1 (what the
// restore-defaults button shows for a default that is not set; a value list: its blankValue). A row that
// reads a value it lacks as the entry shown in its place (UnlistedReadsAsNone) writes that entry's value
// over it. Stock
// and job-name rows are stored by the page base (they need the stock state and the job). False when the
// record refused a write (a value its text form does not take): the page base counts those.
bool StoreBinding(const PageBinding& binding, const ControlValue& value, ddb::CPrintOption& record,
                  const BindingEnv& env, const ValueList* list = nullptr);
// The kind's write of the control value, whatever the record shows already (the restore-defaults store,
// which writes every option of its page: a stored value that merely shows like the default included; the
// scratch record of the page's rules and checks, which holds what every row shows). What
// the kind does not take (an edit text that does not validate, a list position outside its list) is still
// not written. False as StoreBinding.
bool WriteBinding(const PageBinding& binding, const ControlValue& value, ddb::CPrintOption& record,
                  const BindingEnv& env, const ValueList* list = nullptr);
// The record value a list row's control value stands for (-1 for none).
int ListValueAt(const PageBinding& binding, const ControlValue& value, const BindingEnv& env,
                const ValueList* list = nullptr);

// A text cut to maxBytes without splitting a double-byte character (no limit for 0).
std::string CutText(std::string_view text, std::size_t maxBytes);

// The binding of a control in a table, or null (a stock row is found by its edit, combo and button).
const PageBinding* FindBinding(std::span<const PageBinding> bindings, int controlId) noexcept;

// The number of the record's option (-1 for an unset or unknown one) and its setter.
int RecordInt(const ddb::CPrintOption& record, OptionKey key);
void WriteRecordInt(ddb::CPrintOption& record, OptionKey key, int value);

// ---- Paper-stock blocks
// The record's paper-stock block `group` (key prefix), the paper size pair cut down to whole tenths of a
// millimetre.
ddb::StockEditRecord LoadStockRecord(const ddb::CPrintOption& record, OptionKey group);
// Writes the stock into the block (texts with their changed marks).
void WriteStockRecord(ddb::CPrintOption& record, const ddb::StockEditRecord& stock, OptionKey group);
// The text a stock shows: its name, or "#属性指定" when it has none.
std::string StockText(const ddb::StockEditRecord& stock);
// The stock after the user's stock-name text: "#属性指定" empties the name and keeps the attributes, a name
// the job modes' stock combo lists (foundInCombo) keeps the attributes, any other text is a new stock.
void ApplyStockText(ddb::StockEditRecord& stock, const std::string& text, bool foundInCombo);

} // namespace sheet
