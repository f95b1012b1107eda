#pragma once
// The field table of COEMDevMode: one row per field, in layout order, with its default, the range Merge holds
// it to and whether Merge removes control bytes from it. SetDefaults, Convert and Merge walk this table; the
// driver stand-in and the tests set fields by their names through it.
#include "driverui/OemDevMode.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class OemFieldKindT : std::uint8_t { Number, Text };

// What Merge does with a number. Every comparison is unsigned: a negative value counts as a very large one.
enum class OemClampT : std::uint8_t {
    None,       // kept as it is
    Flag,       // any non-zero value becomes 1
    ZeroOrOne,  // 0 and 1 stay, anything else becomes 0
    Range,      // outside Low..High becomes Replacement
    Changed,    // becomes whether the source's changed flag is non-zero
    FromSource, // copied from the source whatever its header says
};

// What Merge does with a text.
enum class OemCleanT : std::uint8_t {
    Keep,          // not cleaned
    Clean,         // every byte 1..31 removed
    CleanKeepCrLf, // every byte 1..31 removed except CR immediately followed by LF
};

struct OemDevModeField {
    std::string_view Name;
    std::uint16_t Offset;
    std::uint16_t Width;
    OemFieldKindT Kind;
    std::uint32_t Default;
    OemClampT Clamp;
    std::uint32_t Low;
    std::uint32_t High;
    std::uint32_t Replacement;
    OemCleanT Clean;
};

// All fields after the header (the alignment bytes are not fields), in layout order: 90 numbers and texts
// followed by the 28 resource selections.
std::span<const OemDevModeField> OemDevModeFields();
// The resource selections alone, in table order (the last 28 rows).
std::span<const OemDevModeField> OemResourceSelectionFields();
inline constexpr std::size_t kOemResourceSelectionCount = sizeof(ResourceSelectionTable) / sizeof(std::uint32_t);

const OemDevModeField* FindOemDevModeField(std::string_view name);

// Reads a number field of a part.
std::uint32_t GetOemNumber(const COEMDevMode& part, const OemDevModeField& field);
// Sets a field from its text form: a number field takes a decimal integer (a leading '-' stores the two's
// complement); a text field takes the bytes, cut to its width less one at a character boundary. False when
// the field is unknown or a number does not parse.
bool SetOemFieldFromText(COEMDevMode& part, std::string_view name, std::string_view value);

// Sets the fields named in a settings text: one "Name=Value" per line (LF or CR LF), blank lines and lines
// beginning with '#' skipped. In a value (process code-page text), \r, \n, \t, \\ and \xHH stand for those
// bytes. Answers the number of the first line that names no field or holds a bad value (1-based), 0 when
// every line was applied.
std::size_t ApplyOemFieldsText(COEMDevMode& part, std::string_view text);

// Copies a text into a fixed field: cut to the width less one byte without splitting a double-byte character,
// terminated, the rest of the field zero.
void AssignFieldText(char* field, std::size_t width, std::string_view text);
