#pragma once
// How an option page's controls stand for options of the print-option record: one table per page of
// PageBinding rows (control id, option key, binding kind and its parameters), and the load, validation and
// store of each kind, written once. The page base (PrintOptionPropPage.h) runs the table through the data
// exchange; a page adds only what its own rules need beyond the table.
//
// Portable: the control side is a ControlValue (a list or radio index, a check state, or the text of an
// edit), so the same rows are tested natively and on real controls.
//
// The untouched-record rule: StoreBinding writes an option only when the control's value differs from what
// LoadBinding makes of the record's present value. Showing a page and leaving it without user action
// therefore changes no byte of the record, also where loading maps an unset or unlisted value to a
// substitute (the first list entry, a fallback number, a clamped length).
#include "catalog/StringList.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sheet {

// What the bindings read of the open sheet.
struct BindingEnv {
    PrinterModelT printerModel = 15;
    int colourMode = -1; // the sheet's colour mode (only colour-dependent lists read it)
    int lengthUnit = 1;  // 1 mm, 2 point, 3 inch, 4 quarter millimetre
};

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

inline constexpr unsigned IDS_RANGE_FORMAT = 18608; // "(%s～%s)"

// --- Choice map
// ---------------------------------------------------------------------------------------------

// The entries of a key's choice list and the option values behind them, for one model (and colour mode).
class ChoiceMap {
public:
    enum class OutOfRangeT : std::uint8_t {
        Unset,      // an index outside the list has no value (-1)
        FirstValue, // an index outside the list stands for the first entry's value
    };

    ChoiceMap(std::string_view key, PrinterModelT model, int colourMode = -1);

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

// --- Binding rows
// -------------------------------------------------------------------------------------------

enum class BindingKindT : std::uint8_t {
    Choice,     // combo or list: index of the key's choice list
    Check,      // check box: state
    Radio,      // radio group starting at the control: index
    IntEdit,    // edit: a whole number within a range
    LengthEdit, // edit: a length in the sheet's unit; the option holds millimetres
    Text,       // edit or static: a text option, cut to its field without splitting a character
};

// How a choice index becomes the option value and back.
enum class ChoicePolicyT : std::uint8_t {
    IndexValue, // value at index of the allowed values; an index outside stores nothing
    RawIndex,   // the index is the value (lists whose values count from 0)
    Preflight,  // as IndexValue, but a value of 0 or below loads as 0 and an index outside stores the first
};

// Loading a check state from the value: as it is (0, 1, 2 only; anything else unchecked), == 1, != 0, == 0
// (the inverted options).
enum class CheckLoadT : std::uint8_t { Raw, EqualsOne, NotZero, EqualsZero };
// Storing: the state, 0/1 (1 for any tick), or inverted (1 when unticked).
enum class CheckStoreT : std::uint8_t { State, ZeroOne, Inverted };

struct PageBinding {
    int controlId = 0;
    std::string_view key;
    BindingKindT kind = BindingKindT::Choice;
    ChoicePolicyT choice = ChoicePolicyT::IndexValue;
    CheckLoadT checkLoad = CheckLoadT::EqualsOne;
    CheckStoreT checkStore = CheckStoreT::ZeroOne;
    // IntEdit: the values; LengthEdit: hundredths of a millimetre (what the option's text form gives x 100).
    int minimum = 0;
    int maximum = 0;
    int fallback = 0;         // loaded when the record's value lies outside (an unset value included)
    // LengthEdit: a value outside the bounds loads as the fallback rather than as the nearer bound.
    bool fallbackOutside = false;
    unsigned messageId = 0;   // validation message: IntEdit "%d" "%d"; LengthEdit two "%s" (FormatLengthText)
    std::size_t maxBytes = 0; // Text and edits: byte limit of the text (0: none)
    int radioCount = 0;       // Radio: number of buttons (values 0 .. count - 1)
};

constexpr PageBinding ChoiceBinding(int id, std::string_view key,
                                    ChoicePolicyT policy = ChoicePolicyT::IndexValue) {
    PageBinding b;
    b.controlId = id;
    b.key = key;
    b.kind = BindingKindT::Choice;
    b.choice = policy;
    return b;
}
constexpr PageBinding CheckBinding(int id, std::string_view key, CheckLoadT load = CheckLoadT::EqualsOne,
                                   CheckStoreT store = CheckStoreT::ZeroOne) {
    PageBinding b;
    b.controlId = id;
    b.key = key;
    b.kind = BindingKindT::Check;
    b.checkLoad = load;
    b.checkStore = store;
    return b;
}
constexpr PageBinding RadioBinding(int firstId, std::string_view key, int count) {
    PageBinding b;
    b.controlId = firstId;
    b.key = key;
    b.kind = BindingKindT::Radio;
    b.radioCount = count;
    return b;
}
constexpr PageBinding IntEditBinding(int id, std::string_view key, int minimum, int maximum, int fallback,
                                     unsigned messageId, std::size_t maxBytes = 0) {
    PageBinding b;
    b.controlId = id;
    b.key = key;
    b.kind = BindingKindT::IntEdit;
    b.minimum = minimum;
    b.maximum = maximum;
    b.fallback = fallback;
    b.messageId = messageId;
    b.maxBytes = maxBytes;
    return b;
}
// Bounds and fallback in hundredths of a millimetre.
constexpr PageBinding LengthEditBinding(int id, std::string_view key, int minimum, int maximum, int fallback,
                                        unsigned messageId, std::size_t maxBytes = 0) {
    PageBinding b = IntEditBinding(id, key, minimum, maximum, fallback, messageId, maxBytes);
    b.kind = BindingKindT::LengthEdit;
    return b;
}
// A length edit whose record value outside the bounds shows as the fallback (a stored size the model cannot
// print shows as a standard size, not as the nearest limit).
constexpr PageBinding WithFallbackOutside(PageBinding b) {
    b.fallbackOutside = true;
    return b;
}
constexpr PageBinding TextBinding(int id, std::string_view key, std::size_t maxBytes) {
    PageBinding b;
    b.controlId = id;
    b.key = key;
    b.kind = BindingKindT::Text;
    b.maxBytes = maxBytes;
    return b;
}

// The control side of one binding.
struct ControlValue {
    int number = 0;   // Choice / Radio index, Check state
    std::string text; // edits and texts
    bool operator==(const ControlValue&) const = default;
};

// Whether the kind's control value is the number (index, state) or the text.
bool IsTextKind(BindingKindT kind) noexcept;

// The entries a Choice binding's list shows (empty for other kinds).
catalog::StringList BindingChoiceTexts(const PageBinding& binding, const BindingEnv& env);
// The control value that shows the record's option.
ControlValue LoadBinding(const PageBinding& binding, const ddb::CPrintOption& record, const BindingEnv& env);
// The message that refuses the control value (edits outside their range or without a number); nullopt when
// the value is acceptable.
std::optional<std::string> ValidateBinding(const PageBinding& binding, const ControlValue& value,
                                           const BindingEnv& env);
// Writes the control value into the record, unless it is what the record shows already (see above). An
// edit whose text does not validate writes nothing.
void StoreBinding(const PageBinding& binding, const ControlValue& value, ddb::CPrintOption& record,
                  const BindingEnv& env);

// A text cut to maxBytes without splitting a double-byte character (no limit for 0).
std::string CutText(std::string_view text, std::size_t maxBytes);

// The binding of a control in a table, or null.
const PageBinding* FindBinding(std::span<const PageBinding> bindings, int controlId) noexcept;

} // namespace sheet
