#pragma once
// Syntax rules of what the user types on the warnings, preflight and security pages: decimal numbers kept as
// whole multiples of a power of ten, the export folder that goes to the print server, and mail address lists.
// Texts are bytes of the process code page; every walk over them is double-byte aware (a trail byte equal
// to '\\', ';' or ',' is never taken for a separator).
//
// Pure and portable (both builds): nothing is shown, no path is touched on the local machine. The export
// folder is data for the server: its check is only a check of its syntax, made before it is stored.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

// --- Scaled decimals
// A decimal number of digits with at most `decimals` digits after an optional point (".25" and "3." read as
// 0.25 and 3), as a whole number of 10^-decimals units: "0.250" with 3 decimals is 250. nullopt for an empty
// text, a sign, a blank or any other byte, more decimal digits than `decimals` (never cut or rounded away),
// or a value beyond the int range. decimals: 0 to 6.
std::optional<int> ParseScaledDecimal(std::string_view text, int decimals);
// units as a number with `decimals` digits after the point ("%.*f" of units / 10^decimals): 250 -> "0.250".
// Negative units format with a leading '-'.
std::string FormatScaledDecimal(int units, int decimals);

// --- Export folder
// Why an export folder is refused.
enum class ExportFolderT : int {
    Valid,
    NoDrive,        // no drive part, or one that is not a letter A-Z / a-z followed by ':' (relative, UNC)
    EdgeSpace,      // a folder name begins or ends with a blank
    TrailingPeriod, // a folder name ends with "." (".." included)
    DeviceName,     // a folder name is a reserved device name (con, prn, aux, nul, COM1-9, LPT1-9)
    BadName,        // a folder name is too long, holds a forbidden or control character, or only blanks
    TooLong,        // the whole path does not fit its field: it is refused, never cut to another folder
};
// The check of a non-empty folder path: the drive part (the first two bytes when the second is ':'), then
// each non-empty part of the rest split at every backslash, as a file name (IsValidFileName); the first
// failing part decides. maxBytes: the longest path the field keeps (its size less the terminator); a
// longer path is TooLong before anything else is looked at.
ExportFolderT CheckExportFolder(std::string_view path, std::size_t maxBytes);

// --- Mail addresses
// The mail notification's address list: parts cut at each ';', ',' or TAB (a separator at the start and
// empty parts between separators skipped, a trailing separator allowed); at least one part, and every part
// printable ASCII (0x20-0x7E) and not blanks only. Nothing else of an address is checked: the server is the
// authority on the addresses themselves.
bool IsMailAddressListSyntax(std::string_view text);

} // namespace rules
