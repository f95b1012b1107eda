#pragma once
// The printer model type and the list of allowed values that every builder of the catalog appends to.
#include "optionmodel/PrinterModel.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// PrinterModelT: nothing in the catalog validates it; a type that a table does not name (0, negative, above
// 20) takes that table's default.

// The allowed values of one option in display order; element i is the value at choice index i. Builders only
// append, so callers pass an empty list.
using OptionValueList = std::vector<std::int32_t>;

// Appends value to list.
void AppendAllowedValue(std::int32_t value, OptionValueList& list);
// 1 when value occurs in list, else 0 (searched from the first element).
int IsValueInList(std::int32_t value, const OptionValueList& list);

namespace catalog {

// The choice index of value in list: its first position, or nullopt when the list does not hold it. Every
// caller that turns a stored value into a combo-box index goes through here, because a stored value (a
// factory default among them) need not be one the model type allows.
std::optional<std::size_t> FindValueIndex(const OptionValueList& list, std::int32_t value);
// The value at choice index; nullopt for an index outside the list (a combo box without a selection is -1).
std::optional<std::int32_t> ValueAtIndex(const OptionValueList& list, long long index);

} // namespace catalog
