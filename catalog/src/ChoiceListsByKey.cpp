/*
 * Maps option keys to choice members and to index conversions through tables generated from
 * KeyLists.def, with compile-time checks on their sizes and on unique keys. Every lookup is a
 * linear search by key. GetKeyChoices tries the key table, then the keys of KeyValueLists.def that
 * name a member, then that file's own value lists paired with a value-text entry. The functions at
 * the end build on these to fill a key's choice list and to convert between a choice index, an
 * option value and its position in the list.
 */
#include "catalog/ChoiceListsByKey.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTextByKey.h"

#include <algorithm>
#include <iterator>

namespace catalog {

namespace {

using M = ChoiceMemberId;
using A = ChoiceArgFormT;
using C = IndexConversionT;

// One row per KeyLists.def entry whose choice form is not None; the form picks the ChoiceArgFormT
// that ChoiceArgsOf turns into arguments.
constexpr ChoiceKeyEntry kChoiceKeys[] = {
#define MORVEK_KEY_LISTS(key, textForm, text, choice, choiceForm, conversion)                                \
    MORVEK_CHOICE_KEY_##choiceForm(key, choice)
#define MORVEK_CHOICE_KEY_None(key, member)
#define MORVEK_CHOICE_KEY_ROW(key, member, form) {#key, M::member, A::form},
#define MORVEK_CHOICE_KEY_Standard(key, member) MORVEK_CHOICE_KEY_ROW(key, member, Standard)
#define MORVEK_CHOICE_KEY_FlagSet(key, member) MORVEK_CHOICE_KEY_ROW(key, member, FlagSet)
#define MORVEK_CHOICE_KEY_FlagClear(key, member) MORVEK_CHOICE_KEY_ROW(key, member, FlagClear)
#define MORVEK_CHOICE_KEY_KeyItself(key, member) MORVEK_CHOICE_KEY_ROW(key, member, KeyItself)
#define MORVEK_CHOICE_KEY_ColourMode(key, member) MORVEK_CHOICE_KEY_ROW(key, member, ColourMode)
#define MORVEK_CHOICE_KEY_ModelAsFlag(key, member) MORVEK_CHOICE_KEY_ROW(key, member, ModelAsFlag)
#include "KeyLists.def"
};

// Only entries whose conversion is ValueList or Identity get a row.
constexpr IndexConversionEntry kIndexConversions[] = {
#define MORVEK_KEY_LISTS(key, textForm, text, choice, choiceForm, conversion)                                \
    MORVEK_CONVERSION_##conversion(key)
#define MORVEK_CONVERSION_None(key)
#define MORVEK_CONVERSION_ValueList(key) {#key, C::ValueList},
#define MORVEK_CONVERSION_Identity(key) {#key, C::Identity},
#include "KeyLists.def"
};
#undef MORVEK_CHOICE_KEY_None
#undef MORVEK_CHOICE_KEY_ROW
#undef MORVEK_CHOICE_KEY_Standard
#undef MORVEK_CHOICE_KEY_FlagSet
#undef MORVEK_CHOICE_KEY_FlagClear
#undef MORVEK_CHOICE_KEY_KeyItself
#undef MORVEK_CHOICE_KEY_ColourMode
#undef MORVEK_CHOICE_KEY_ModelAsFlag
#undef MORVEK_CONVERSION_None
#undef MORVEK_CONVERSION_ValueList
#undef MORVEK_CONVERSION_Identity

template <class T, std::size_t N> consteval bool KeysAreUnique(const T (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (table[i].key == table[j].key)
                return false;
    return true;
}
// The row counts are fixed: adding or removing an entry in KeyLists.def fails the build until
// these numbers follow.
static_assert(std::size(kChoiceKeys) == 270 && KeysAreUnique(kChoiceKeys));
static_assert(std::size(kIndexConversions) == 31 && KeysAreUnique(kIndexConversions));

// Every key that converts by index also has a member, so GetOptionChoiceValues can find the values
// that ChoiceIndexToOptionValue indexes.
consteval bool EveryConversionKeyHasAChoiceList() {
    for (const IndexConversionEntry& conversion : kIndexConversions)
        if (std::ranges::find(kChoiceKeys, conversion.key, &ChoiceKeyEntry::key) == std::end(kChoiceKeys))
            return false;
    return true;
}
static_assert(EveryConversionKeyHasAChoiceList());

} // namespace

std::span<const ChoiceKeyEntry> GetChoiceKeyTable() {
    return kChoiceKeys;
}
std::span<const IndexConversionEntry> GetIndexConversionTable() {
    return kIndexConversions;
}

// Returns a pointer into the static table, or nullptr for an unknown key.
const ChoiceKeyEntry* FindChoiceKey(std::string_view key) {
    const auto* found = std::ranges::find(kChoiceKeys, key, &ChoiceKeyEntry::key);
    return found == std::end(kChoiceKeys) ? nullptr : found;
}

// The model is set for every form; Standard and FlagClear leave every other field at the
// ChoiceArgs default, and colourMode reaches the arguments only for the ColourMode form.
ChoiceArgs ChoiceArgsOf(const ChoiceKeyEntry& entry, PrinterModelT model, int colourMode) {
    ChoiceArgs args{.model = model};
    switch (entry.form) {
        case ChoiceArgFormT::Standard:
        case ChoiceArgFormT::FlagClear:
            break;
        case ChoiceArgFormT::FlagSet:
            args.flag = 1;
            break;
        case ChoiceArgFormT::KeyItself:
            args.key = entry.key.data(); // the table's keys are zero-terminated literals
            break;
        case ChoiceArgFormT::ColourMode:
            args.colourMode = colourMode;
            break;
        case ChoiceArgFormT::ModelAsFlag:
            args.flag = model;
            args.flagB = 0;
            break;
    }
    return args;
}

// False for a key the table lacks, with values untouched; otherwise the member's builder decides
// what goes into values.
bool GetOptionChoiceValues(std::string_view key, OptionValueList& values, PrinterModelT model,
                           int colourMode) {
    const ChoiceKeyEntry* entry = FindChoiceKey(key);
    if (entry == nullptr)
        return false;
    GetChoiceValues(entry->member, values, ChoiceArgsOf(*entry, model, colourMode));
    return true;
}

namespace {

struct KeyValueListEntry {
    std::string_view key;
    void (*append)(OptionValueList& l, PrinterModelT model, int flag);
};

// Rows come only from MORVEK_KEY_VALUES entries; each lambda runs the row's values expression with
// l, model and flag in scope.
constexpr KeyValueListEntry kKeyValueLists[] = {
#define MORVEK_KEY_VALUES(key, values)                                                                       \
    {#key,                                                                                                   \
     [](OptionValueList& l, [[maybe_unused]] PrinterModelT model, [[maybe_unused]] int flag) { values; }},
#define MORVEK_KEY_MEMBER(key, member)
#include "KeyValueLists.def"
};

// The keys whose list is a choice member the key table does not name for them.
constexpr ChoiceKeyEntry kKeyMembers[] = {
#define MORVEK_KEY_VALUES(key, values)
#define MORVEK_KEY_MEMBER(key, member) {#key, M::member, A::Standard},
#include "KeyValueLists.def"
};

constexpr std::string_view kKeyValueListKeys[] = {
#define MORVEK_KEY_VALUES(key, values) #key,
#define MORVEK_KEY_MEMBER(key, member) #key,
#include "KeyValueLists.def"
};

// Besides being unique among themselves, these keys must not appear in kChoiceKeys, so
// FindChoiceKey never answers for them and the fallbacks in GetKeyChoices are reached.
consteval bool KeyValueListKeysAreNewAndUnique() {
    for (std::size_t i = 0; i < std::size(kKeyValueListKeys); ++i) {
        for (std::size_t j = i + 1; j < std::size(kKeyValueListKeys); ++j)
            if (kKeyValueListKeys[i] == kKeyValueListKeys[j])
                return false;
        for (const ChoiceKeyEntry& choice : kChoiceKeys)
            if (kKeyValueListKeys[i] == choice.key)
                return false;
    }
    return true;
}
static_assert(KeyValueListKeysAreNewAndUnique());

} // namespace

// Values and texts are built from the same arguments, so their new entries pair up one to one. A
// variant flag of 0 or more replaces the form's flag, and variant.colourMode puts the colour mode
// into the arguments whatever the form.
bool GetKeyChoices(std::string_view key, OptionValueList& values, StringList& texts, PrinterModelT model,
                   int colourMode, KeyChoiceVariant variant) {
    const ChoiceKeyEntry* entry = FindChoiceKey(key);
    // A key of kKeyMembers is used only when the key table has no entry for it, and then with the
    // Standard form.
    if (const auto* own = std::ranges::find(kKeyMembers, key, &ChoiceKeyEntry::key);
        entry == nullptr && own != std::end(kKeyMembers))
        entry = own;
    if (entry != nullptr) {
        ChoiceArgs args = ChoiceArgsOf(*entry, model, colourMode);
        if (variant.flag >= 0)
            args.flag = variant.flag;
        if (variant.colourMode)
            args.colourMode = colourMode;
        GetChoiceValues(entry->member, values, args);
        FillChoiceList(entry->member, texts, args);
        return true;
    }
    const auto* list = std::ranges::find(kKeyValueLists, key, &KeyValueListEntry::key);
    const ValueTextKeyEntry* text = FindValueTextKey(key);
    // Both the value list and a value-text entry are needed; without either nothing is appended
    // and the result is false.
    if (list == std::end(kKeyValueLists) || text == nullptr)
        return false;
    OptionValueList own;
    // These lists take a flag of only 0 or 1: a variant flag above 0 becomes 1, and 0 or a
    // negative one becomes 0.
    list->append(own, model, variant.flag > 0 ? 1 : 0);
    for (std::int32_t value : own) {
        values.push_back(value);
        texts.push_back(GetValueText(text->text, value, model));
    }
    return true;
}

std::span<const std::string_view> GetKeyValueListKeys() {
    return kKeyValueListKeys;
}

} // namespace catalog

// Clears the list and returns true for any non-empty key, so an unknown key yields true with an
// empty list; only an empty key or a null list gives false and leaves the list as it was.
bool GetOptionChoiceList(std::string_view key, catalog::StringList* list, PrinterModelT model,
                         int colourMode) {
    if (key.empty() || list == nullptr)
        return false;
    list->clear();
    if (const catalog::ChoiceKeyEntry* entry = catalog::FindChoiceKey(key))
        catalog::FillChoiceList(entry->member, *list, catalog::ChoiceArgsOf(*entry, model, colourMode));
    return true;
}

bool FillOptionChoiceList(std::string_view key, catalog::StringList* list, PrinterModelT model,
                          int colourMode) {
    if (list == nullptr || key.empty())
        return false;
    return GetOptionChoiceList(key, list, model, colourMode);
}

// Identity returns the parsed index itself; ValueList returns the value at that index in the key's
// values, built with colour mode -1, so values {0, 2, 5} and index text "1" give "2". A key
// without a conversion row, or an index ValueAtIndex finds no value for, gives empty text.
std::string ChoiceIndexToOptionValue(std::string_view key, std::string_view indexText, PrinterModelT model) {
    if (key.empty())
        return {};
    const std::int32_t index = catalog::ParseOptionValueInt(indexText);
    const std::span<const catalog::IndexConversionEntry> conversions = catalog::GetIndexConversionTable();
    const auto conversion = std::ranges::find(conversions, key, &catalog::IndexConversionEntry::key);
    if (conversion == conversions.end())
        return {};
    if (conversion->how == catalog::IndexConversionT::Identity)
        return std::to_string(index);
    OptionValueList values;
    catalog::GetOptionChoiceValues(key, values, model, -1);
    const std::optional<std::int32_t> value = catalog::ValueAtIndex(values, index);
    return value ? std::to_string(*value) : std::string();
}

// With an empty key the text is kept; the result only reports whether text ends up non-empty, so a
// conversion giving empty text returns false.
bool ConvertChoiceIndexToOptionValue(std::string& text, std::string_view key, PrinterModelT model) {
    if (!key.empty())
        text = ChoiceIndexToOptionValue(key, text, model);
    return !text.empty();
}

// Matches by display text, not by value: the value's text is searched for in the key's choice
// list. 0 is returned both for the first position and when the list cannot be filled or the text
// is not found.
int FindChoiceIndexOfValue(std::string_view key, std::int32_t value, PrinterModelT model) {
    const std::string text = GetOptionValueText(key, std::to_string(value), model, -1, 1);
    catalog::StringList list;
    if (!FillOptionChoiceList(key, &list, model, -1))
        return 0;
    const auto found = std::ranges::find(list, text);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}
