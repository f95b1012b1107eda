#pragma once
// Formatting of string-table formats. A format is data that a translated resource module may word
// differently, so each conversion takes its argument by its own letter and a format never reads an argument
// of another kind or one that was not given.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace catalog::detail {

using FormatArg = std::variant<std::int64_t, std::string_view>;

// %d and %i (optionally with h, l or ll) write the next argument as a signed 32-bit decimal (64-bit with ll),
// %u as unsigned 32-bit, %s the next text; %% writes "%". A number given for %s, or a text for %d, writes
// nothing; a missing argument writes nothing. Any other conversion, flags and widths included, is copied as
// written.
std::string FormatResource(std::string_view format, std::initializer_list<FormatArg> args);

} // namespace catalog::detail
