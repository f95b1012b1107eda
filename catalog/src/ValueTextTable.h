#pragma once
// The data behind the value texts: for each member its value -> string id entries, the entries that some
// model types name differently, a run of values named by a numbered format, and the id that names every
// unlisted value (for the few members that never give the empty text).
#include "catalog/ValueTexts.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace catalog::detail {

struct TextEntry {
    std::int32_t value;
    std::uint16_t id;
};

// The text of `value` on the model types of `models` (other types take the member's own entry).
struct ModelText {
    std::int32_t value;
    ModelSet models;
    std::uint16_t id;
};

// Values first..last (inclusive, signed) are named by the numbered format formatId with the number
// value + add; model types in excludedModels do not use the run. formatId 0: no run.
struct NumberedRun {
    std::int32_t first = 0;
    std::int32_t last = -1;
    std::int32_t add = 0;
    std::uint16_t formatId = 0;
    ModelSet excludedModels = {};
};

struct ValueTextTable {
    ValueTextId which;
    std::span<const TextEntry> entries;
    std::span<const ModelText> modelTexts;
    NumberedRun numbered;
    std::uint16_t fallbackId; // names every value without an entry; 0: such values give the empty text
};

// The string-table entry id of the current resource module; id 0 and a missing entry give the empty text.
std::string LoadText(std::uint16_t id);

const ValueTextTable& GetValueTextTable(ValueTextId id);
std::span<const TextEntry> PaperTypeTexts();      // full names of the paper types
std::span<const TextEntry> PaperTypeShortTexts(); // short names, where a paper type has one
std::span<const TextEntry> JobInputChannelTexts();

// The id of value in entries, or 0.
constexpr std::uint16_t FindTextId(std::span<const TextEntry> entries, std::int32_t value) {
    for (const TextEntry& e : entries)
        if (e.value == value)
            return e.id;
    return 0;
}

} // namespace catalog::detail
