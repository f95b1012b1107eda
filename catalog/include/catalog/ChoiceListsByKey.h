#pragma once
// Choice lists and choice-index conversion by option key: the layer that takes an option key as text and
// dispatches to the key's choice-list member. A choice index counts from 0 and stands for the value at the
// same position of the key's allowed values; entry i of a key's choice list is the text of that value, the
// same text that GetOptionValueText gives for it.
#include "catalog/ChoiceLists.h"
#include "catalog/ModelTypes.h"
#include "catalog/StringList.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace catalog {

// What the key's member receives besides the list and the model type.
enum class ChoiceArgFormT : std::uint8_t {
    Standard,    // nothing more
    FlagSet,     // the member's flag set (CL_CMODE: the values 3 and 4 where the model type has them)
    FlagClear,   // the member's flag clear (OUT_STPL, OUT_PNCH, OUT_PRPSB: without the further values)
    KeyItself,   // the requested key (CL_RICR, CL_CICR: the key chooses the values)
    ColourMode,  // the caller's colour mode (CL_SCCPRF: the wording of value 1)
    ModelAsFlag, // the model type as flag A, 0 as flag B (OUT_BOTH: 3 and 4 unless the model type is 0)
};

struct ChoiceKeyEntry {
    std::string_view key;
    ChoiceMemberId member;
    ChoiceArgFormT form;
};

// How a choice index becomes the option value.
enum class IndexConversionT : std::uint8_t {
    ValueList, // element i of the key's allowed values (the values behind its choice list)
    Identity,  // the index itself (on/off options: values 0 and 1 at positions 0 and 1)
};

struct IndexConversionEntry {
    std::string_view key;
    IndexConversionT how;
};

// The choice-list table (270 keys) and the index-conversion table (31 keys); each key once.
std::span<const ChoiceKeyEntry> GetChoiceKeyTable();
std::span<const IndexConversionEntry> GetIndexConversionTable();
const ChoiceKeyEntry* FindChoiceKey(std::string_view key);

// The member arguments that the lookup by key passes for an entry.
ChoiceArgs ChoiceArgsOf(const ChoiceKeyEntry& entry, PrinterModelT model, int colourMode);
// Appends the allowed values behind the key's choice list; false (nothing appended) for a key without a list.
bool GetOptionChoiceValues(std::string_view key, OptionValueList& values, PrinterModelT model,
                           int colourMode);

// What a page asks of a key's list beyond the key's own arguments.
struct KeyChoiceVariant {
    int flag = -1;           // the member's flag (0/1) in place of the key's own; -1: the key's own
    bool colourMode = false; // the caller's colour mode passed to the member (OT_IMGS: the mode's screens)
};
// The values a page offers for `key` and their texts, entry i naming value i: the key's choice list where it
// has one, else the list KeyValueLists.def gives it (a choice member of its own, or its values named by its
// value texts for the model type). Appends to both; false (nothing appended) for a key without a list.
bool GetKeyChoices(std::string_view key, OptionValueList& values, StringList& texts, PrinterModelT model,
                   int colourMode, KeyChoiceVariant variant = {});
// The keys of KeyValueLists.def, in its order.
std::span<const std::string_view> GetKeyValueListKeys();

} // namespace catalog

// Empties `list` and fills it with the choice list of `key`. False, leaving the list alone, when the key is
// empty or the list null; true otherwise, also when the key has no choice list (the list is then empty).
// colourMode: the caller's CL_CMODE value or -1 (only CL_SCCPRF reads it).
bool GetOptionChoiceList(std::string_view key, catalog::StringList* list, PrinterModelT model,
                         int colourMode);
// The same, guarded: false without calling it when the list is null or the key empty.
bool FillOptionChoiceList(std::string_view key, catalog::StringList* list, PrinterModelT model,
                          int colourMode);

// The option value (decimal text) of the choice index written in indexText (read base 10: leading white
// space, one sign, the digits; no digits read as 0). The empty text for an empty key, a key without index
// conversion and an index outside the key's allowed values; an identity key answers the index itself,
// unchecked.
std::string ChoiceIndexToOptionValue(std::string_view key, std::string_view indexText, PrinterModelT model);
// Replaces text (a choice index) by its option value when the key is not empty, so that an index that does
// not convert leaves the empty text. True when text is not empty afterwards.
bool ConvertChoiceIndexToOptionValue(std::string& text, std::string_view key, PrinterModelT model);
// The choice index of value: the first entry of the key's choice list (colour mode -1) equal to the value's
// text (GetOptionValueText, colour mode -1, millimetres). 0 when the key is empty, the list empty or no entry
// equal: 0 thus stands for the first entry as well as for "not found".
int FindChoiceIndexOfValue(std::string_view key, std::int32_t value, PrinterModelT model);
