// The page binding kinds (a section per kind: load, check, list value and store, and the table of the
// kinds' operations), the environment's bounds, the choice map, the unit helpers and the paper-stock blocks.
#include "sheet/PageBindings.h"
#include "platform/Spans.h"

#include "catalog/ChoiceListsByKey.h"
#include "catalog/ModelTypes.h"
#include "catalog/PaperTexts.h"
#include "catalog/ValueTextByKey.h"
#include "catalog/ValueTexts.h"
#include "controls/EditRules.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/FinishingPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace sheet {
namespace {

constexpr int kUnsetValue = -1;

// A whole integer text (blanks around it allowed) within int.
std::optional<int> ParseWholeInt(std::string_view text) {
    text = platform::TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 10)
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::string ValueText(const ddb::CPrintOption& record, std::string_view key) {
    return GetPrintOptionByKey(key, record, false).value_or(std::string());
}

int IntValue(const ddb::CPrintOption& record, std::string_view key) {
    const std::string text = ValueText(record, key);
    return text.empty() ? kUnsetValue : optionmodel::ParseOptionInt(text);
}

// False when the record refuses the write (a name no option text takes, no key).
bool WriteText(ddb::CPrintOption& record, std::string_view key, std::string text) {
    return SetPrintOptionByKey(key, text, record, false);
}

bool WriteInt(ddb::CPrintOption& record, std::string_view key, int value) {
    return WriteText(record, key, std::to_string(value));
}

// The length option in hundredths of a millimetre; unset (-1, the lowest integer, or no text) as nullopt.
std::optional<int> HundredthsValue(const ddb::CPrintOption& record, std::string_view key) {
    const std::string text = ValueText(record, key);
    if (text.empty())
        return std::nullopt;
    const double hundredths = RoundHalfAway(optionmodel::ParseOptionNumber(text) * 100.0);
    if (hundredths == -1.0 || hundredths <= std::numeric_limits<int>::min() ||
        hundredths > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(hundredths);
}

// The length (hundredths of a millimetre) a length edit's text stands for: its number as the decimal edit
// reads it (DecimalFromText) in millimetres; a shown bound is the exact bound, so a bound never drifts by a
// unit conversion.
std::optional<int> LengthFromText(const PageBinding& b, std::string_view text, const BindingEnv& env) {
    const std::optional<double> value = DecimalFromText(b, text, env);
    if (!value)
        return std::nullopt;
    const DecimalBounds bounds = DecimalBoundsOf(b, env);
    const EditRange range = EditBounds(b, env);
    if (*value == bounds.lowerExact)
        return range.minimum;
    if (*value == bounds.upperExact)
        return range.maximum;
    return static_cast<int>(RoundHalfAway(UnitToMillimetre(*value, env.lengthUnit) * 100.0));
}

} // namespace

BindingEnv BindingEnvOf(PrinterModelT model, int colourMode, int lengthUnit) noexcept {
    BindingEnv env;
    env.printerModel = model;
    env.colourMode = colourMode;
    env.lengthUnit = lengthUnit;
    GetCustomPaperSizeRange(&env.customMinimum, &env.customMaximum, model, false);
    return env;
}

EditRange EditBounds(const PageBinding& binding, const BindingEnv& env) noexcept {
    // The range is kept in tenths of a millimetre, the rows' lengths in hundredths.
    switch (binding.edit.bounds) {
        case EditBoundsT::Row:
            break;
        case EditBoundsT::CustomWidth:
            return {env.customMinimum.width * 10, env.customMaximum.width * 10};
        case EditBoundsT::CustomLength:
            return {env.customMinimum.height * 10, env.customMaximum.height * 10};
    }
    return {binding.edit.minimum, binding.edit.maximum};
}

DecimalBounds DecimalBoundsOf(const PageBinding& binding, const BindingEnv& env) noexcept {
    if (binding.kind != BindingKindT::LengthEdit)
        return {binding.typing.lower, binding.typing.upper, binding.typing.lower, binding.typing.upper};
    const EditRange range = EditBounds(binding, env);
    const int unit = env.lengthUnit;
    const double lowerExact = MillimetreToUnit(range.minimum / 100.0, unit);
    const double upperExact = MillimetreToUnit(range.maximum / 100.0, unit);
    return {RoundToUnit(lowerExact, unit), RoundToUnit(upperExact, unit), lowerExact, upperExact};
}

std::string LengthRangeMessage(const PageBinding& binding, const BindingEnv& env) {
    const EditRange range = EditBounds(binding, env);
    return FormatLengthText(binding.edit.messageId, range.minimum / 100.0, range.maximum / 100.0,
                            env.lengthUnit);
}

std::optional<double> DecimalFromText(const PageBinding& binding, std::string_view text,
                                      const BindingEnv& env) {
    const DecimalBounds bounds = DecimalBoundsOf(binding, env);
    return controls::AcceptedDecimal(text,
                                     {bounds.lower, bounds.upper, bounds.lowerExact, bounds.upperExact});
}

double RoundHalfAway(double x) noexcept {
    const double rounded = x >= 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
    return rounded == 0 ? 0.0 : rounded; // no negative zero
}

double RoundToUnit(double x, int lengthUnit) noexcept {
    if (x == 0)
        return 0;
    const double scale = lengthUnit == LengthUnit_Inch ? 1000.0 : 100.0;
    return RoundHalfAway(x * scale) / scale;
}

double MillimetreToUnit(double millimetres, int lengthUnit) noexcept {
    return ConvertLength(millimetres, LengthUnit_Millimeter, lengthUnit);
}

double UnitToMillimetre(double x, int lengthUnit) noexcept {
    return ConvertLength(x, lengthUnit, LengthUnit_Millimeter);
}

int UnitDecimals(int lengthUnit) noexcept {
    return lengthUnit == LengthUnit_Inch ? 3 : 2;
}

std::string FormatNumberWithUnit(double x, int lengthUnit, bool withUnit) {
    return FormatValueWithUnit(x, lengthUnit, withUnit ? 1 : 0, 0);
}

std::string FormatLengthText(unsigned formatId, double lowMm, double highMm, int lengthUnit) {
    return platform::FormatPrintf(
        platform::LoadResString(formatId),
        {FormatLengthValue(lowMm, lengthUnit, 1, 0), FormatLengthValue(highMm, lengthUnit, 1, 0)});
}

std::string FormatRangeText(double lowMm, double highMm, int lengthUnit, bool withUnit) {
    return platform::FormatPrintf(platform::LoadResString(IDS_RANGE_FORMAT),
                                  {FormatLengthValue(lowMm, lengthUnit, 0, 0),
                                   FormatLengthValue(highMm, lengthUnit, withUnit ? 1 : 0, 0)});
}

std::string ReplaceUnitName(std::string_view text, int lengthUnit) {
    const std::string from = GetValueText_LengthUnit(LengthUnit_Millimeter);
    const std::string to = GetValueText_LengthUnit(lengthUnit);
    std::string result(text);
    if (from.empty() || from == to)
        return result;
    for (std::size_t at = result.find(from); at != std::string::npos; at = result.find(from, at + to.size()))
        result.replace(at, from.size(), to);
    return result;
}

ChoiceMap::ChoiceMap(OptionKey key, PrinterModelT model, int colourMode) {
    catalog::GetOptionChoiceValues(key, m_Values, model, colourMode);
    GetOptionChoiceList(key, &m_Texts, model, colourMode);
}

int ChoiceMap::ValueAt(int index, OutOfRangeT rule) const {
    if (m_Values.empty())
        return kUnsetValue;
    if (index >= 0 && index < Count())
        return m_Values[static_cast<std::size_t>(index)];
    return rule == OutOfRangeT::FirstValue ? m_Values.front() : kUnsetValue;
}

int ChoiceMap::IndexOf(int value, bool* found) const {
    for (std::size_t i = 0; i < m_Values.size(); ++i) {
        if (m_Values[i] == value) {
            if (found != nullptr)
                *found = true;
            return static_cast<int>(i);
        }
    }
    if (found != nullptr)
        *found = false;
    return 0;
}

ValueList ValueList::ByPosition(catalog::StringList texts) {
    ValueList list;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i)
        list.values.push_back(i);
    list.texts = std::move(texts);
    return list;
}

int ValueList::IndexOf(int value) const noexcept {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return -1;
}

int ValueList::ShownValue(int value) const noexcept {
    for (const auto& [from, shown] : aliases)
        if (from == value)
            return shown;
    if (aliasAtOrBelow && value <= aliasAtOrBelow->first)
        return aliasAtOrBelow->second;
    return value;
}

std::string CutText(std::string_view text, std::size_t maxBytes) {
    if (maxBytes == 0)
        return std::string(text);
    return std::string(text.substr(0, DbcsSafeLength(text, maxBytes)));
}

ValueList CatalogChoices(const PageBinding& binding, const BindingEnv& env) {
    MORVEK_SPAN("lists: catalog choices");
    ValueList list;
    if (binding.kind != BindingKindT::Choice)
        return list;
    OptionValueList values;
    catalog::GetKeyChoices(
        binding.key, values, list.texts, env.printerModel, env.colourMode,
        {.flag = binding.choice.catalogFlag == kFlagWhileHeld ? 0 : binding.choice.catalogFlag,
         .colourMode = binding.choice.byColourMode});
    list.values.assign(values.begin(), values.end());
    return list;
}

int CatalogFlagFor(const PageBinding& binding, const BindingEnv& env, const ddb::CPrintOption* record) {
    if (binding.choice.catalogFlag != kFlagWhileHeld)
        return binding.choice.catalogFlag;
    if (record == nullptr)
        return 0;
    const int value = RecordInt(*record, binding.key);
    PageBinding asked = binding;
    asked.choice.catalogFlag = 0;
    const bool plain = CatalogChoices(asked, env).IndexOf(value) >= 0;
    asked.choice.catalogFlag = 1;
    return !plain && CatalogChoices(asked, env).IndexOf(value) >= 0 ? 1 : 0;
}

bool IsBuiltOncePerWindow(const PageBinding& binding) noexcept {
    if (binding.kind == BindingKindT::ValueList)
        return binding.list.builtOnce;
    return binding.kind == BindingKindT::Choice &&
           (binding.choice.catalogFlag == kFlagWhileHeld || binding.choice.marks != MarksT::None);
}

OptionKey MarkedHardwareKey(const PageBinding& binding) noexcept {
    return binding.choice.markKey.IsNone() ? binding.key : binding.choice.markKey;
}

std::vector<std::string> CatalogMarks(const PageBinding& binding, const ValueList& list,
                                      bool hardwareMissing) {
    if (binding.choice.marks != MarksT::ProfileLacks || !hardwareMissing)
        return {};
    const int none = list.IndexOf(0);
    return rules::MarkAllButNone(list.texts,
                                 none >= 0 && none < static_cast<int>(list.texts.size())
                                     ? std::string_view(list.texts[static_cast<std::size_t>(none)])
                                     : std::string_view());
}

std::vector<std::string> TrayMarks(const PageBinding& binding, const rules::OutputTrayHardware& hardware,
                                   PrinterModelT model) {
    std::vector<std::string> names;
    if (binding.choice.marks != MarksT::MissingTrays && binding.choice.marks != MarksT::MissingOutputTrays)
        return names;
    for (int code : rules::MarkedOutputTrayCodes(hardware))
        if (std::string name = GetOptionValueText(binding.key, std::to_string(code), model, -1, 1);
            !name.empty())
            names.push_back(std::move(name));
    return names;
}

// ---- The binding kinds
// Each kind's load (record -> control value), check of the control value (edits only), value of a list
// position (list kinds) and store (control value -> record), in one section per kind; the table below them
// gives the page base each kind's operations. A store runs only when the control value differs from what the
// row loads from the target record (StoreBinding), so no kind's store checks that itself.

namespace {

using LoadFn = ControlValue (*)(const PageBinding&, const ddb::CPrintOption&, const BindingEnv&,
                                const ValueList*);
using ValidateFn = std::optional<std::string> (*)(const PageBinding&, const ControlValue&, const BindingEnv&);
using ValueAtFn = int (*)(const PageBinding&, const ControlValue&, const BindingEnv&, const ValueList*);
using StoreFn = bool (*)(const PageBinding&, const ControlValue&, ddb::CPrintOption&, const BindingEnv&,
                         const ValueList*);

int ListIndexFor(const PageBinding& b, const ValueList& list, int value);

// -- Choice: the index of the key's catalog list (ChoiceParams; its absent rule in ListParams). `list`: the
// entries the page holds; null: the row's CatalogChoices.

ControlValue LoadChoice(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv& env,
                        const ValueList* list) {
    const int value = IntValue(record, b.key);
    const ValueList own = list != nullptr ? ValueList{} : CatalogChoices(b, env);
    const ValueList& entries = list != nullptr ? *list : own;
    ControlValue out;
    if (entries.Count() == 0)
        out.number = -1; // an empty list shows no entry, whatever the record holds
    else if (b.choice.policy == ChoicePolicyT::RawIndex)
        out.number = value >= -1 && value < entries.Count() ? value : -1;
    else if (b.choice.policy == ChoicePolicyT::Preflight && value <= 0)
        out.number = 0;
    else
        out.number = ListIndexFor(b, entries, value);
    return out;
}

int ChoiceValueAt(const PageBinding& b, const ControlValue& value, const BindingEnv& env,
                  const ValueList* list) {
    if (b.choice.policy == ChoicePolicyT::RawIndex)
        return value.number;
    const ValueList own = list != nullptr ? ValueList{} : CatalogChoices(b, env);
    const ValueList& entries = list != nullptr ? *list : own;
    if (entries.values.empty())
        return kUnsetValue;
    if (value.number >= 0 && value.number < entries.Count())
        return entries.values[static_cast<std::size_t>(value.number)];
    return b.choice.policy == ChoicePolicyT::Preflight ? entries.values.front() : kUnsetValue;
}

bool StoreChoice(const PageBinding& b, const ControlValue& value, ddb::CPrintOption& record,
                 const BindingEnv& env, const ValueList* list) {
    if (b.choice.policy == ChoicePolicyT::RawIndex || value.number == -1)
        return WriteInt(record, b.key, value.number);
    const int stored = ChoiceValueAt(b, value, env, list);
    return stored == kUnsetValue || WriteInt(record, b.key, stored);
}

// -- Check: a check box's state (CheckParams)

} // namespace

int CheckStateFrom(CheckLoadT load, int value) noexcept {
    switch (load) {
        case CheckLoadT::Raw:
            // The value handed to the box as it is, a value outside 0..2 as 0; the pages' boxes are two-state
            // auto check boxes, which show the third state (2) checked and read it back as 1.
            return value == 1 || value == 2 ? 1 : 0;
        case CheckLoadT::EqualsOne:
            return value == 1 ? 1 : 0;
        case CheckLoadT::NotZero:
            return value != 0 ? 1 : 0;
        case CheckLoadT::EqualsZero:
            return value == 0 ? 1 : 0;
        case CheckLoadT::NotOne:
            return value != 1 ? 1 : 0;
    }
    return 0;
}

namespace {

int CheckValueFrom(CheckStoreT store, int state) {
    switch (store) {
        case CheckStoreT::State:
            return state;
        case CheckStoreT::ZeroOne:
            return state != 0 ? 1 : 0;
        case CheckStoreT::Inverted:
            return state != 0 ? 0 : 1;
    }
    return state;
}

ControlValue LoadCheck(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv&,
                       const ValueList*) {
    return {CheckStateFrom(b.check.load, IntValue(record, b.key)), {}};
}

bool StoreCheck(const PageBinding& b, const ControlValue& value, ddb::CPrintOption& record, const BindingEnv&,
                const ValueList*) {
    return WriteInt(record, b.key, CheckValueFrom(b.check.store, value.number));
}

// -- Radio: the index of the checked button, the value itself (RadioParams)

ControlValue LoadRadio(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv&,
                       const ValueList*) {
    const int value = IntValue(record, b.key);
    const bool inside = value >= 0 && value < b.radio.count;
    const bool first = b.radio.firstWhenOutside || (b.radio.firstWhenUnset && value == kUnsetValue);
    return {inside ? value : first ? 0 : -1, {}};
}

int RadioValueAt(const PageBinding& b, const ControlValue& value, const BindingEnv&, const ValueList*) {
    return value.number >= 0 && value.number < b.radio.count ? value.number : kUnsetValue;
}

bool StoreRadio(const PageBinding& b, const ControlValue& value, ddb::CPrintOption& record, const BindingEnv&,
                const ValueList*) {
    return value.number < -1 || value.number >= b.radio.count || WriteInt(record, b.key, value.number);
}

// -- IntEdit: a whole number within the row's bounds (EditParams)

ControlValue LoadIntEdit(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv& env,
                         const ValueList*) {
    const EditRange range = EditBounds(b, env);
    const std::optional<int> value = ParseWholeInt(ValueText(record, b.key));
    if (!value)
        return {0, std::to_string(b.edit.fallback)};
    bool shown = *value >= range.minimum && *value <= range.maximum;
    switch (b.edit.outside) {
        case EditOutsideT::Fallback:
            break;
        case EditOutsideT::Shown:
            shown = true;
            break;
        case EditOutsideT::ShownAboveZero:
            shown = shown || *value > 0;
            break;
    }
    return {0, std::to_string(shown ? *value : b.edit.fallback)};
}

// The number the text stands for, when it is one within the bounds.
std::optional<int> IntFromText(const PageBinding& b, std::string_view text, const BindingEnv& env) {
    const EditRange range = EditBounds(b, env);
    const std::optional<int> number = ParseWholeInt(text);
    if (number && *number >= range.minimum && *number <= range.maximum)
        return number;
    return std::nullopt;
}

std::optional<std::string> ValidateIntEdit(const PageBinding& b, const ControlValue& value,
                                           const BindingEnv& env) {
    if (IntFromText(b, value.text, env))
        return std::nullopt;
    const EditRange range = EditBounds(b, env);
    return platform::FormatPrintf(platform::LoadResString(b.edit.messageId), {range.minimum, range.maximum});
}

bool StoreIntEdit(const PageBinding& b, const ControlValue& value, ddb::CPrintOption& record,
                  const BindingEnv& env, const ValueList*) {
    const std::optional<int> number = IntFromText(b, value.text, env);
    return !number || WriteInt(record, b.key, *number);
}

// -- LengthEdit: a length in the sheet's unit; the option holds millimetres, the bounds are hundredths
// (EditParams)

ControlValue LoadLengthEdit(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv& env,
                            const ValueList*) {
    const EditRange range = EditBounds(b, env);
    const int unit = env.lengthUnit;
    const auto shown = [unit](int hundredths) {
        return RoundToUnit(MillimetreToUnit(hundredths / 100.0, unit), unit);
    };
    int hundredths = HundredthsValue(record, b.key).value_or(b.edit.fallback);
    // Outside is judged as the edit shows it: the value rounded to the unit against the bounds rounded so
    // (a size a little above the limit shows as the limit, as it would be typed).
    if (b.edit.fallbackOutside &&
        (shown(hundredths) < shown(range.minimum) || shown(hundredths) > shown(range.maximum)))
        hundredths = b.edit.fallback;
    if (hundredths < range.minimum)
        hundredths = range.minimum;
    if (hundredths > range.maximum)
        hundredths = range.maximum;
    return {0, FormatNumberWithUnit(shown(hundredths), unit, false)};
}

std::optional<std::string> ValidateLengthEdit(const PageBinding& b, const ControlValue& value,
                                              const BindingEnv& env) {
    if (LengthFromText(b, value.text, env))
        return std::nullopt;
    return LengthRangeMessage(b, env);
}

bool StoreLengthEdit(const PageBinding& b, const ControlValue& value, ddb::CPrintOption& record,
                     const BindingEnv& env, const ValueList*) {
    const std::optional<int> hundredths = LengthFromText(b, value.text, env);
    return !hundredths || WriteText(record, b.key, FormatDecimal(*hundredths / 100.0, 2));
}

// -- Text and PageList: the option's text, cut to the row's byte limit (a page list is checked by the page
// base's edit, PageListParams)

ControlValue LoadText(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv&,
                      const ValueList*) {
    return {0, CutText(ValueText(record, b.key), b.maxBytes)};
}

bool StoreText(const PageBinding& b, const ControlValue& value, ddb::CPrintOption& record, const BindingEnv&,
               const ValueList*) {
    return WriteText(record, b.key, CutText(value.text, b.maxBytes));
}

// -- ValueList and TrayList: the position in the entries the page computed, the supplier's or the sheet's
// trays (ListParams, TrayParams)

// The position a list row shows for a value: its entry, else as the row's absent rule says.
int ListIndexFor(const PageBinding& b, const ValueList& list, int value) {
    const int index = list.IndexOf(list.ShownValue(value));
    if (index >= 0 || list.values.empty())
        return index;
    if (list.absentValue) {
        const int entry = list.IndexOf(*list.absentValue);
        return entry >= 0 ? entry : 0;
    }
    switch (b.list.absent) {
        case AbsentT::Blank:
            return -1;
        case AbsentT::First:
            return 0;
        case AbsentT::ValueEntry: {
            const int entry = list.IndexOf(b.list.absentValue);
            return entry >= 0 ? entry : 0;
        }
    }
    return -1;
}

// A value list row that reads a stored value it lacks (the unset value too) as the entry it shows in its
// place, where the control shows another value than the one stored.
bool ReadsBackAsNone(const PageBinding& b, const ControlValue& value, const ddb::CPrintOption& record,
                     const ValueList* list) {
    if (b.kind != BindingKindT::ValueList || !b.list.unlistedReadsNone)
        return false;
    const bool listed = list != nullptr && value.number >= 0 && value.number < list->Count();
    const int shown = listed ? list->values[static_cast<std::size_t>(value.number)] : b.list.blankValue;
    return IntValue(record, b.key) != shown;
}

ControlValue LoadList(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv&,
                      const ValueList* list) {
    return {list != nullptr ? ListIndexFor(b, *list, IntValue(record, b.key)) : -1, {}};
}

int ListValueAtPosition(const PageBinding&, const ControlValue& value, const BindingEnv&,
                        const ValueList* list) {
    if (list == nullptr || value.number < 0 || value.number >= list->Count())
        return kUnsetValue;
    return list->values[static_cast<std::size_t>(value.number)];
}

bool StoreList(const PageBinding& b, const ControlValue& value, ddb::CPrintOption& record, const BindingEnv&,
               const ValueList* list) {
    if (value.number == -1)
        return WriteInt(record, b.key, b.list.blankValue);
    if (list != nullptr && value.number >= 0 && value.number < list->Count())
        return WriteInt(record, b.key, list->values[static_cast<std::size_t>(value.number)]);
    return true;
}

// -- Slider: the position; the value is position + offset, or the entry of the values' list at the position
// (SliderParams)

// The list position a slider over a list shows for a value: its entry; for an unset value the neutral
// value's entry; else the first.
int SliderListIndex(const PageBinding& b, const ValueList* list, int value) {
    if (list == nullptr)
        return 0;
    const int index = list->IndexOf(value);
    if (index >= 0)
        return index;
    return value == kUnsetValue ? std::max(0, list->IndexOf(b.slider.neutral)) : 0;
}

ControlValue LoadSlider(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv&,
                        const ValueList* list) {
    const SliderParams& s = b.slider;
    const int value = IntValue(record, b.key);
    if (s.values != nullptr)
        return {s.minimum + SliderListIndex(b, list, value), {}};
    const int position = value - s.offset;
    return {position >= s.minimum && position <= s.maximum ? position : s.neutral - s.offset, {}};
}

int SliderValueAt(const PageBinding& b, const ControlValue& value, const BindingEnv&, const ValueList* list) {
    const SliderParams& s = b.slider;
    if (s.values == nullptr)
        return value.number + s.offset;
    const int index = value.number - s.minimum;
    return list != nullptr && index >= 0 && index < list->Count()
               ? list->values[static_cast<std::size_t>(index)]
               : kUnsetValue;
}

bool StoreSlider(const PageBinding& b, const ControlValue& value, ddb::CPrintOption& record,
                 const BindingEnv& env, const ValueList* list) {
    const SliderParams& s = b.slider;
    if (s.values != nullptr) {
        const int stored = SliderValueAt(b, value, env, list);
        return stored == kUnsetValue || WriteInt(record, b.key, stored);
    }
    return value.number < s.minimum || value.number > s.maximum ||
           WriteInt(record, b.key, value.number + s.offset);
}

// -- Stock: the stock's name (or "#属性指定"); the block is stored by the page base, which keeps the stock
// the edit button made (StockParams)

ControlValue LoadStock(const PageBinding& b, const ddb::CPrintOption& record, const BindingEnv&,
                       const ValueList*) {
    return {0, CutText(StockText(LoadStockRecord(record, b.key)), b.maxBytes)};
}

// -- JobName and Custom: loaded and stored by the page base (the attached job; the row's own CustomParams)

// Each kind's operations, in the order of BindingKindT; null where the kind has none.
struct KindOps {
    BindingKindT kind;
    bool text;       // the control value is the text (else the number: index, state, position)
    bool list;       // the control is a list whose entries the page base fills
    EditClassT edit; // the class of the kind's edit (ByKind: the kind's control is no edit)
    LoadFn load;
    ValidateFn validate;
    ValueAtFn valueAt;
    StoreFn store;
};

constexpr KindOps kKinds[] = {
    {BindingKindT::Choice, false, true, EditClassT::ByKind, &LoadChoice, nullptr, &ChoiceValueAt,
     &StoreChoice},
    {BindingKindT::Check, false, false, EditClassT::ByKind, &LoadCheck, nullptr, nullptr, &StoreCheck},
    {BindingKindT::Radio, false, false, EditClassT::ByKind, &LoadRadio, nullptr, &RadioValueAt, &StoreRadio},
    {BindingKindT::IntEdit, true, false, EditClassT::Option, &LoadIntEdit, &ValidateIntEdit, nullptr,
     &StoreIntEdit},
    {BindingKindT::LengthEdit, true, false, EditClassT::Decimal, &LoadLengthEdit, &ValidateLengthEdit,
     nullptr, &StoreLengthEdit},
    {BindingKindT::Text, true, false, EditClassT::Option, &LoadText, nullptr, nullptr, &StoreText},
    {BindingKindT::ValueList, false, true, EditClassT::ByKind, &LoadList, nullptr, &ListValueAtPosition,
     &StoreList},
    {BindingKindT::TrayList, false, true, EditClassT::ByKind, &LoadList, nullptr, &ListValueAtPosition,
     &StoreList},
    {BindingKindT::Stock, true, false, EditClassT::Option, &LoadStock, nullptr, nullptr, nullptr},
    {BindingKindT::PageList, true, false, EditClassT::PageList, &LoadText, nullptr, nullptr, &StoreText},
    {BindingKindT::Slider, false, false, EditClassT::ByKind, &LoadSlider, nullptr, &SliderValueAt,
     &StoreSlider},
    {BindingKindT::JobName, true, false, EditClassT::Option, nullptr, nullptr, nullptr, nullptr},
    {BindingKindT::Custom, false, false, EditClassT::ByKind, nullptr, nullptr, nullptr, nullptr},
};

constexpr bool KindsInOrder() {
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        if (static_cast<std::size_t>(kKinds[i].kind) != i)
            return false;
    return std::size(kKinds) == static_cast<std::size_t>(BindingKindT::Custom) + 1;
}
static_assert(KindsInOrder(), "one row per binding kind, in the order of BindingKindT");

const KindOps& OpsOf(BindingKindT kind) noexcept {
    return kKinds[static_cast<std::size_t>(kind)];
}

} // namespace

EditClassT EditClassOf(const PageBinding& binding) noexcept {
    if (binding.typing.editClass != EditClassT::ByKind)
        return binding.typing.editClass;
    return binding.kind == BindingKindT::Custom ? EditClassT::Plain : OpsOf(binding.kind).edit;
}

bool TypesDigitsOnly(const PageBinding& binding) noexcept {
    return binding.typing.digitsOnly ||
           (binding.kind == BindingKindT::IntEdit && binding.edit.bounds == EditBoundsT::Row &&
            binding.edit.minimum >= 0);
}

bool IsTextKind(BindingKindT kind) noexcept {
    return OpsOf(kind).text;
}

bool IsListKind(BindingKindT kind) noexcept {
    return OpsOf(kind).list;
}

bool IsRecordKind(BindingKindT kind) noexcept {
    return kind != BindingKindT::JobName;
}

BindingKindT ShownKind(const PageBinding& binding) noexcept {
    return binding.kind == BindingKindT::Custom ? binding.custom.shownAs : binding.kind;
}

RefusedOnLeaveT RefusedOnLeave(const PageBinding& binding) noexcept {
    return IsTextKind(ShownKind(binding)) ? RefusedOnLeaveT::Kept : binding.refusedOnLeave;
}

ControlValue LoadBinding(const PageBinding& binding, const ddb::CPrintOption& record, const BindingEnv& env,
                         const ValueList* list) {
    const LoadFn load = OpsOf(binding.kind).load;
    return load != nullptr ? load(binding, record, env, list) : ControlValue{};
}

int ListValueAt(const PageBinding& binding, const ControlValue& value, const BindingEnv& env,
                const ValueList* list) {
    const ValueAtFn valueAt = OpsOf(binding.kind).valueAt;
    return valueAt != nullptr ? valueAt(binding, value, env, list) : kUnsetValue;
}

std::optional<std::string> ValidateBinding(const PageBinding& binding, const ControlValue& value,
                                           const BindingEnv& env) {
    const ValidateFn validate = OpsOf(binding.kind).validate;
    return validate != nullptr ? validate(binding, value, env) : std::nullopt;
}

bool StoreBinding(const PageBinding& binding, const ControlValue& value, ddb::CPrintOption& record,
                  const BindingEnv& env, const ValueList* list) {
    const StoreFn store = OpsOf(binding.kind).store;
    if (store == nullptr)
        return true; // the page base's row
    if (LoadBinding(binding, record, env, list) == value && !ReadsBackAsNone(binding, value, record, list))
        return true; // what the record shows already: leave every byte as it is
    return store(binding, value, record, env, list);
}

bool WriteBinding(const PageBinding& binding, const ControlValue& value, ddb::CPrintOption& record,
                  const BindingEnv& env, const ValueList* list) {
    const StoreFn store = OpsOf(binding.kind).store;
    return store == nullptr || store(binding, value, record, env, list);
}

const PageBinding* FindBinding(std::span<const PageBinding> bindings, int controlId) noexcept {
    if (controlId == 0)
        return nullptr;
    for (const PageBinding& binding : bindings)
        if (binding.controlId == controlId ||
            (binding.kind == BindingKindT::Stock &&
             (binding.stock.comboId == controlId || binding.stock.buttonId == controlId)))
            return &binding;
    return nullptr;
}

int RecordInt(const ddb::CPrintOption& record, OptionKey key) {
    const std::string text = GetOptionValue(&record, key);
    return text.empty() ? kUnsetValue : optionmodel::ParseOptionInt(text);
}

void WriteRecordInt(ddb::CPrintOption& record, OptionKey key, int value) {
    SetOptionValue(&record, std::to_string(value), key);
}

// ---- Paper-stock blocks

namespace {

// A size of the block in hundredths of a millimetre; its text form, which the write takes, is millimetres
// with two decimals.
void WriteStockSize(ddb::CPrintOption& record, OptionKey key, std::uint32_t hundredths) {
    SetOptionValue(&record,
                   std::to_string(hundredths / 100u) + "." + std::to_string(hundredths % 100u / 10u) +
                       std::to_string(hundredths % 10u),
                   key);
}

// The keys of the stock group `group`; every key none for a name that is no group (it then loads as unset and
// stores nothing).
const StockGroupKeys& StockKeysOf(OptionKey group) noexcept {
    static constexpr StockGroupKeys kNone{};
    const StockGroupKeys* keys = optionmodel::FindStockGroup(group);
    return keys != nullptr ? *keys : kNone;
}

} // namespace

ddb::StockEditRecord LoadStockRecord(const ddb::CPrintOption& record, OptionKey group) {
    const StockGroupKeys& keys = StockKeysOf(group);
    ddb::StockEditRecord stock;
    // The block's numbers as stored (sizes in hundredths of a millimetre), its texts as stored.
    const auto text = [&](OptionKey field) { return GetOptionValue(&record, field); };
    const auto number = [&](OptionKey field) { return RecordInt(record, field); };
    stock.m_Name.AssignBytes(text(keys.NAME));
    stock.m_FileName.AssignBytes(text(keys.FNAME));
    stock.m_Tray = number(keys.TRAY);
    stock.m_SizeCode = number(keys.PPSIZE);
    stock.m_Color = number(keys.PPCLR);
    stock.m_PaperType = number(keys.PPTYP);
    stock.m_Order = number(keys.ORDER);
    stock.m_Drilled = number(keys.DRILLED);
    stock.m_Weight = number(keys.WIGHT);
    stock.m_Coating = number(keys.COAT);
    stock.m_CoatingType = number(keys.CTTYP);
    stock.m_ColorName.AssignBytes(text(keys.PPCCLR));
    stock.m_PaperTypeName.AssignBytes(text(keys.CPPTYP));
    // The sizes are kept as whole tenths of a millimetre (the stock editor's precision). A size that is not
    // set (negative) is kept as it is: cut down as an unsigned number, -1 would come back as -6.
    const auto wholeTenths = [](int hundredths) {
        return static_cast<std::uint32_t>(hundredths < 0 ? hundredths : hundredths / 10 * 10);
    };
    stock.m_Width = wholeTenths(number(keys.PPSIZEX));
    stock.m_Length = wholeTenths(number(keys.PPSIZEY));
    return stock;
}

void WriteStockRecord(ddb::CPrintOption& record, const ddb::StockEditRecord& stock, OptionKey group) {
    const StockGroupKeys& keys = StockKeysOf(group);
    if (keys.group.IsNone())
        return;
    SetOptionValue(&record, stock.m_Name.View(), keys.NAME);
    SetOptionValue(&record, stock.m_FileName.View(), keys.FNAME);
    SetOptionValue(&record, stock.m_ColorName.View(), keys.PPCCLR);
    SetOptionValue(&record, stock.m_PaperTypeName.View(), keys.CPPTYP);
    WriteRecordInt(record, keys.TRAY, stock.m_Tray);
    WriteRecordInt(record, keys.PPSIZE, stock.m_SizeCode);
    WriteRecordInt(record, keys.PPCLR, stock.m_Color);
    WriteRecordInt(record, keys.PPTYP, stock.m_PaperType);
    WriteRecordInt(record, keys.ORDER, stock.m_Order);
    WriteRecordInt(record, keys.DRILLED, stock.m_Drilled);
    WriteRecordInt(record, keys.WIGHT, stock.m_Weight);
    WriteRecordInt(record, keys.COAT, stock.m_Coating);
    WriteRecordInt(record, keys.CTTYP, stock.m_CoatingType);
    WriteStockSize(record, keys.PPSIZEX, stock.m_Width);
    WriteStockSize(record, keys.PPSIZEY, stock.m_Length);
}

std::string StockText(const ddb::StockEditRecord& stock) {
    return stock.m_Name.View().empty() ? platform::LoadResString(IDS_STOCK_ATTRIBUTES)
                                       : std::string(stock.m_Name.View());
}

void ApplyStockText(ddb::StockEditRecord& stock, const std::string& text, bool foundInCombo) {
    if (text == stock.m_Name.View() || foundInCombo)
        return; // the job modes' stock list is never set: a listed name keeps the stock as it is
    if (text == platform::LoadResString(IDS_STOCK_ATTRIBUTES)) {
        stock.m_Name.Clear();
        return;
    }
    stock = ddb::StockEditRecord{};
    stock.m_Name.AssignBytes(text);
}

} // namespace sheet
