#pragma once
// One option of a record addressed by its key, with the value as text: read it, set it, copy it from another
// record, tell whether it differs between two records, and find a key's value in an option text. Copy and
// comparison take the value of the key's first entry in the source's option text, as a favorites file or a
// peer would see it; an option that is unset in its record counts as having no value at all.
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The value buffers of the option-text searches: the longest value the writers produce is a text of 512
// bytes.
inline constexpr std::size_t OptionValueBufferSize = 600;

// The stored value of `key` as text, with no code map: a text option gives its stored text (changed or not),
// every other known key its stored integer in decimal ("%d"; sizes, tenths and hundredths as the stored
// integer, one-byte fields 0..255, the OUT_SMX fields -1 when all their bits are set). An unknown key gives
// "-1", a null option the empty text. `model` has no effect. The known keys (507) are those of the option
// stream except the size and graphics keys, PG_MAGNI, a few device keys and the BUILD_ lookup words, plus
// USR_MLAD and OT_ATRAP.
std::string GetOptionValue(const ddb::CPrintOption* option, std::string_view key, PrinterModelT model = 0);
// As GetOptionValue, and USR_NAME / USR_ACNT give the user fields of the extension.
std::string GetOptionValueEx(const ddb::CPrintOption* option, std::string_view key, PrinterModelT model = 0);
// Whether GetOptionValue knows key.
bool IsOptionValueKey(std::string_view key) noexcept;

// Sets `key` of option from value in the syntax of the option text, without code maps
// (AccessPrintOptionByKey in set mode, no conversion). Nothing for a null option. `unused` has no effect.
void SetOptionValue(ddb::CPrintOption* option, std::string_view value, std::string_view key, int unused = 0);

// Copies option `key` from source to destination; nothing when either is null. The value is the key's first
// entry in the source's option text, set as SetOptionValue sets it. When the option is unset in the source,
// or has no entry (a text whose changed byte is clear, a value the text leaves out), the field itself is
// copied with its changed byte, so an unset option stays unset and nothing is invented.
void CopyOptionValue(ddb::CPrintOption* destination, const ddb::CPrintOption* source, std::string_view key);

// 1 when option `key` has different values in a and b, else 0 (also when a record is null). The values are
// the first entries of the key in the two option texts; an option that is unset in its record has no value
// (so an unset OT_MNJE differs from 0), and a key without an entry equals an empty value.
int IsOptionValueDifferent(const ddb::CPrintOptionBase* a, const ddb::CPrintOptionBase* b,
                           std::string_view key);
// The same with the user fields USR_NAME and USR_ACNT included.
int IsOptionValueDifferentEx(const ddb::CPrintOption* a, const ddb::CPrintOption* b, std::string_view key);
// IsOptionValueDifferent / IsOptionValueDifferentEx for callers that ask about many keys of the same two
// records: textA and textB are the records' option texts as AppendPrintOptionText (AppendPrintOptionTextEx
// for the Ex answer) wrote them, written once.
int IsOptionValueDifferentInTexts(const ddb::CPrintOptionBase& a, std::string_view textA,
                                  const ddb::CPrintOptionBase& b, std::string_view textB, std::string_view key);

// Finds the first entry of key in an option text (entries end at two tabs or at the end of the text; an
// entry's name is its bytes before its first "="; an entry without "=" names no key). On a match the value
// is copied into out, cut to out.size() - 1 bytes at a character boundary, and terminated: answers 1.
// Otherwise (also for an empty key, an empty text or an empty out) answers 0 and leaves out untouched.
int FindOptionValueInText(std::string_view text, std::string_view key, std::span<char> out) noexcept;
// The same with an owned value (cut like a value buffer of OptionValueBufferSize bytes).
std::optional<std::string> FindOptionValueInText(std::string_view text, std::string_view key);
