#pragma once
// The record reads and writes of the rules by option key, in the value-text form the rules compare:
// integers as "%d" of the stored field (unset -1, no code map), byte flags 0..255, the packed mixed-size
// fields as their bit field (-1 when all its bits are set), texts as stored; an unknown key reads "-1", a
// null record the empty text.
#include "optionmodel/PrintOption.h"

#include <string>
#include <string_view>

namespace rules::detail {

std::string ReadOptionValue(const ddb::CPrintOption* record, std::string_view key);
// Sets the option from a value text in the syntax of the option text; nothing for a null record.
void WriteOptionValue(ddb::CPrintOption* record, std::string_view key, std::string_view value);

} // namespace rules::detail
