#pragma once
// Message texts with positional inserts, in the manner of the platform's message formatting: "%1" .. "%99"
// stand for the inserts by number wherever they stand, so a translation may reorder or repeat them.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// Fills the inserts into format:
// - "%" and one or two digits (1..99) is replaced by that insert; an insert that was not given is empty;
// - "%%" writes "%", "%n" a line break (CR LF), "%0" ends the text; "%" and any other character writes that
//   character; a "%" at the very end stays as it is;
// - every other byte is copied; double-byte characters are copied whole.
// Inserted texts are copied as they are and never read again, so a "%" inside an insert stays literal.
// "!format!" specifications are not supported: they are copied as text.
std::string FormatPositional(std::string_view format, std::span<const std::string_view> inserts);
inline std::string FormatPositional(std::string_view format,
                                    std::initializer_list<std::string_view> inserts) {
    return FormatPositional(format, std::span<const std::string_view>(inserts.begin(), inserts.size()));
}

} // namespace platform
