#pragma once
// Get and set one option of a ddb::CPrintOption by its option key, with the value as text: the one place that
// knows, for every key, which field holds the option and how its value is written and read as text. The value
// syntax is that of the option text, so a value written there reads back here to the same stored value.
#include "optionmodel/PrintOption.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Gets (set == 0) or sets (set != 0) the option `key` of `option`.
// - value: when setting, a zero-ended text in the span (the whole span when it holds no terminator). A set of
//   a text that is cut without splitting double-byte characters shortens the value text in place to what was
//   stored. When getting, the span receives the value as zero-ended text; nothing is written past its end
//   (a text longer than the span is cut at a character boundary). 513 bytes hold every value.
// - convert != 0 selects the favorites-file form of PG_PTYPE, PG_PTYPEB, CL_ADUSR, CL_ADUSRI and CL_ADUSRT.
// A key that is not known changes nothing, and a get leaves the value text as it was; so does a get of
// SP_SAVEFT, GR_SIZEX, GR_SIZEY, PG_SIZEX and PG_SIZEY.
// A number that cannot be read stores 0 (after the clamps of PG_NUMBR, SP_TFDPI and GR_DEPTH). An integer
// outside the 32-bit range stores 0, and so does a scaled value (x * 100 or x * 10, rounded half up) outside
// the range of its field: -2147483648..2147483647, and for the unsigned size-pair halves
// -2147483648..4294967295 (a negative half is stored as its 32-bit two's complement).
void AccessPrintOptionByKey(std::string_view key, std::span<char> value, ddb::CPrintOption& option, int set,
                            int convert);

// The same get with an owned result: nullopt when the key is not known or is not read as text.
std::optional<std::string> GetPrintOptionByKey(std::string_view key, const ddb::CPrintOption& option,
                                               bool convert);
// The same set; value is shortened in place as above. Answers whether the key is known.
bool SetPrintOptionByKey(std::string_view key, std::string& value, ddb::CPrintOption& option, bool convert);

// Applies a whole option text (key "=" value entries, each ended by two tabs; see OptionText.h) to the option:
// every entry whose key is known is set as AccessPrintOptionByKey sets it, the first entry of a key only (the
// readers' rule: later entries of a key are left out). An entry without "=" or with an unknown key changes
// nothing; a value ends at an embedded zero byte. Answers the number of entries set.
std::size_t ApplyPrintOptionText(std::string_view text, ddb::CPrintOption& option, bool convert);

// Cuts the zero-ended text in the span in place to at most limit bytes without splitting a double-byte
// character of the process code page; a lead byte whose trail byte would be cut off, or that is followed by
// the terminator, is removed with it. Answers the new length.
std::size_t TruncateDbcsSafe(std::span<char> text, std::size_t limit) noexcept;
// The length TruncateDbcsSafe would leave for text.
std::size_t DbcsSafeLength(std::string_view text, std::size_t limit) noexcept;

// Writes x with `decimals` digits after the point ("%.<decimals>f" in the classic locale) as zero-ended text,
// zero-filling the span first; 0 is written with one decimal ("0.0") whatever was asked. Nothing for an
// empty span; the text is cut to the span.
void FormatDecimal(std::span<char> buffer, double x, int decimals) noexcept;
std::string FormatDecimal(double x, int decimals);

namespace optionmodel {

// Number reading of the option text, as a standard input stream with the classic locale reads it: leading
// white space skipped, an optional sign, and the number ends at the first character that cannot continue it.
// An integer that cannot be read or lies outside the 32-bit range gives 0.
std::int32_t ParseOptionInt(std::string_view text) noexcept;
// A decimal number (fraction and exponent allowed); 0 when none can be read or it overflows a double.
double ParseOptionNumber(std::string_view text) noexcept;
// floor(x * scale + 0.5) when it lies within [low, high], else 0.
std::int64_t ScaleOptionNumber(double x, int scale, std::int64_t low, std::int64_t high) noexcept;

} // namespace optionmodel
