#pragma once
// PrintOptionText, the text form of a print-option record: a flat run of entries, each an option key, "=",
// the value and two tab characters (no header, no line break). A key may occur more than once; readers take
// the first entry of a key. Values are formatted without any locale: ASCII digits, "-" for negatives, "." as
// decimal point. Unset values are left out.
//
// The format has no escaping. So that no text value can end its entry and start another, a writer puts a
// space for every TAB, CR and LF inside a text value.
#include "optionmodel/PrintOption.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

// Writes the text form of the record part of any option object: the stored values of PG_PTYPE, PG_PTYPEB,
// CL_ADUSR, CL_ADUSRI, CL_ADUSRT, SP_SPTIF and OT_MNJE first (the option stream writes them again, mapped),
// USR_MLAD, OT_ATRAP, then the option stream.
void WritePrintOptionText(const ddb::CPrintOptionBase& record, std::ostream& out);
// USR_NAME and USR_ACNT of the extension, always written (even when empty), then WritePrintOptionText.
void WritePrintOptionTextEx(const ddb::CPrintOption& option, std::ostream& out);

namespace ddb {
// The option stream: the bulk of the entries in the fixed order of GetStreamSteps (526 steps, 543 keys).
void WritePrintOptionStream(const CPrintOptionBase& record, std::ostream& out);
} // namespace ddb

// The same texts appended to a string (the fast path; the stream forms are built on these).
void AppendPrintOptionText(const ddb::CPrintOptionBase& record, std::string& out);
void AppendPrintOptionTextEx(const ddb::CPrintOption& option, std::string& out);
void AppendPrintOptionStream(const ddb::CPrintOptionBase& record, std::string& out);
std::string FormatPrintOptionTextEx(const ddb::CPrintOption& option);

// Code maps between stored values and text values; every value not listed passes unchanged.
// Paper type: 0->1, 1->2, 2->3, 3->4, 4->10, 5->11, 6->5, 7->7, 8->6, 9->9, 10->0, 11->8 (and the inverse).
std::int32_t PaperTypeToStream(std::int32_t stored) noexcept;
std::int32_t PaperTypeFromStream(std::int32_t text) noexcept;
// A positive value plus 9 (wrapping at 32 bits); 0 and negative values unchanged.
std::int32_t UserAdjustToStream(std::int32_t stored) noexcept;
// 0 -> 2, 1 -> 1.
std::int32_t SP_SPTIFToStream(std::int32_t stored) noexcept;

// Entry framing, for every producer of option text (the favorites files use it too).
// AppendOptionEntry writes key "=" value and two tabs as given (for numbers); AppendOptionTextEntry first
// puts a space for every TAB, CR and LF of the text value.
void AppendOptionEntry(std::string& out, std::string_view key, std::string_view value);
void AppendOptionTextEntry(std::string& out, std::string_view key, std::string_view text);

// The value writers, each given the stream, the key (two keys for a pair) and the stored value. The tenths
// and hundredths writers leave the stream in fixed-point notation with precision 1 or 2, as a stream written
// with those settings would be.
void WriteOptionInt(std::ostream& out, std::string_view key, std::int32_t value);          // left out at -1
void WriteOptionTenths(std::ostream& out, std::string_view key, std::int32_t value);       // left out at -1
void WriteOptionSignedTenths(std::ostream& out, std::string_view key, std::int32_t value); // out at INT_MIN
void WriteOptionHundredths(std::ostream& out, std::string_view key, std::int32_t value);   // left out at -1
void WriteOptionSignedHundredths(std::ostream& out, std::string_view key,
                                 std::int32_t value); // out at INT_MIN
void WriteOptionSizePair(std::ostream& out, std::string_view keyX, std::string_view keyY, std::int32_t x,
                         std::int32_t y);                                     // out at (0, 0)
void WriteGraphicSizePair(std::ostream& out, std::int32_t x, std::int32_t y); // out at (0, 0)
void WriteOptionTextIfChanged(std::ostream& out, std::string_view key, std::string_view text, bool changed);
void WriteOptionText(std::ostream& out, std::string_view key, std::string_view text); // out when empty
