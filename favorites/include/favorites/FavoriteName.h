#pragma once
// The name of a favorite. A favorite's name is also its file's name (folder, name and the extension), so the
// names a favorite may carry are the names that stay one file inside the favorites folder on a file system
// that does not tell letter case apart. This is the one rule: the dialogs that take a name refuse what it
// refuses, and the plug-in's reader, writer and deleter of favorites files never touch a file of another
// name. Names are bytes of the process code page; every test is double-byte aware.
#include <cstddef>
#include <string>
#include <string_view>

namespace favorites {

// Bytes of a name (27: half-width 27 or full-width 13 characters).
inline constexpr std::size_t NameLimit = 27;
// The single-byte characters no name may hold (trail bytes of double-byte characters are never taken for
// them).
inline constexpr std::string_view NameForbiddenChars = "\\/:*?\"<>|";

// Whether name may be a favorite's name: 1 to NameLimit bytes, no incomplete double-byte character at the
// end, not blank (white space only, full-width included), none of NameForbiddenChars, no control byte
// (0x00-0x1F: tab, line breaks), no ".." (a name is never a step out of its folder) and not a device name of
// the system (CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9, CONIN$, CONOUT$ in any letter case, alone or before a
// "." or blanks: "con.x" and "CON " open the device, not a file).
bool IsValidFavoriteName(std::string_view name);

// name with every letter that has a case in upper case: the single-byte letters and the double-byte Latin,
// Greek, Cyrillic letters and Roman numerals of code page 932. Two names whose keys are equal name one file.
std::string FavoriteNameKey(std::string_view name);
// Whether a and b name the same favorite (the same file): equal but for letter case.
bool IsSameFavoriteName(std::string_view a, std::string_view b);

} // namespace favorites
