#pragma once
// Reading of profile (.ini) files with the rules of the Win32 profile functions.
#include <string>

namespace platform {

// The integer of `key` in `section` of the ini file at `path`. Section and key names compare without regard to
// case. A missing file, section or key, or an empty value, answers `defaultValue`. A value is read like the
// Win32 profile functions do: leading blanks skipped, an optional sign, then "0x" hexadecimal or decimal digits
// up to the first other character; a value with no digits answers 0. The result wraps to 32 bits.
int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key, int defaultValue);

} // namespace platform
