#pragma once
// The name of a favorite. A favorite's name is also its file's name (folder, name and the extension), so the
// names a favorite may carry are the names that stay one file inside the favorites folder on a file system
// that does not tell letter case apart. This is the one rule: the dialogs that take a name refuse what it
// refuses, and the plug-in's reader, writer and deleter of favorites files never touch a file of another
// name. The settings profiles of the download dialog are files of a folder too and share the file-name part
// of the rule (IsFileNameInFolder). Names are bytes of the process code page; every test is double-byte
// aware.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace favorites {

// Bytes of a name (27: half-width 27 or full-width 13 characters).
inline constexpr std::size_t NameLimit = 27;
// The single-byte characters no name may hold (trail bytes of double-byte characters are never taken for
// them).
inline constexpr std::string_view NameForbiddenChars = "\\/:*?\"<>|";

// Whether name, with an extension appended, is the name of one file directly inside a folder: not empty, none
// of NameForbiddenChars (":" would name a stream of another file), no control byte (0x00-0x1F: tab, line
// breaks), no incomplete double-byte character at the end, not dots alone ("." and ".." are the folder and
// its parent) and not a device name of the system (CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9, CONIN$, CONOUT$
// in any letter case, alone or before a "." or blanks: "con.x" and "CON " open the device, not a file).
// Dots and blanks elsewhere are file-name characters: "ver..2", "Office." and " lead" are names of files.
bool IsFileNameInFolder(std::string_view name);

// Whether name may be a favorite's name: 1 to NameLimit bytes, not blank (white space only, full-width
// included) and a file name of the folder (IsFileNameInFolder).
bool IsValidFavoriteName(std::string_view name);

// The key by which the file system tells the names of a folder apart and orders them: the name's UTF-16 code
// units (converted from the process code page as the system converts file names) each upper-cased as the file
// system does (platform/FileSystemCase.h). Two names with equal keys name one file.
std::u16string FileNameKey(std::string_view name);
// Whether a and b name the same file of a folder: equal keys, so equal but for letter case ("Dup" and "dup",
// "ａ" and "Ａ" on code page 932, "élan" and "ÉLAN" on 1252, "банк" and "БАНК" on 1251).
bool IsSameFileName(std::string_view a, std::string_view b);
// Whether a and b name the same favorite: the same file.
inline bool IsSameFavoriteName(std::string_view a, std::string_view b) {
    return IsSameFileName(a, b);
}

// The names of the standard entry of the presets in the system's modules, the Japanese module's first (bytes
// of code page 932, from the string tables). The plug-in's page and the settings library may speak different
// languages (the page in Japanese, the library in English for a user whose interface language is English),
// and each lists the standard entry under its own module's name: a favorite named as either would stand for
// the standard entry there.
std::span<const std::string_view> StandardEntryNames() noexcept;
// The standard entry's name (of StandardEntryNames) that `name` names as a favorite, in any letter case; an
// empty view when it names none. A new favorite may not take such a name (the dialogs refuse it); a favorite
// whose file already bears one keeps it.
std::string_view StandardEntryNameOf(std::string_view name);
// Whether a comes before b in the order in which the Windows file system (NTFS) lists a folder: by their
// keys, compared as unsigned numbers, so "一" (U+4E00) comes before "亜" (U+4E9C) although code page 932 puts
// "亜" first, and "élan" before "Ölbad" on 1252; names equal but for case by their bytes. A strict weak
// order, for sorting a listing.
bool IsListedBefore(std::string_view a, std::string_view b);

} // namespace favorites
