/*
 * Reads and writes single fields of a print-option record and its extension by text key,
 * converting between each field's stored bytes and its text form. A key is looked up in the
 * compile-time key table, whose entry gives a kind, a byte offset and an extra value: a text-field
 * index, a length or a subfield index. GetValue and SetValue switch on that kind. The public
 * functions wrap them for a zero-ended char buffer, a std::string and a whole option text of
 * tab-separated entries. Texts are cut without splitting a double-byte character, and numbers
 * parse leniently, turning unreadable or out-of-range input into 0.
 */
#include "optionmodel/OptionAccess.h"

#include "RecordBytes.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionText.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

using optionmodel::OptionKeyInfo;
using optionmodel::OptionKindT;
using optionmodel::detail::BoundedText;
using optionmodel::detail::LoadInt32;
using optionmodel::detail::LoadUInt32;
using optionmodel::detail::StoreInt32;

namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kUInt32Max = std::numeric_limits<std::uint32_t>::max();

// White space of the classic locale.
constexpr bool IsClassicSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view SkipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsClassicSpace(text[i]))
        ++i;
    return text.substr(i);
}

// A get's result: a view of a stored text, or a number formatted into `digits`.
struct FetchedValue {
    // Large enough for any 64-bit integer from to_chars, which needs at most 20 characters; longer
    // decimals are cut by FormatDecimal.
    char digits[48];
    std::string_view text;
    // Stays false for kinds with no readable value, which callers report as absent rather than as
    // an empty text.
    bool present = false;

    void SetInt(std::int64_t value) {
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        text = {digits, static_cast<std::size_t>(result.ptr - digits)};
        present = true;
    }
    void SetDecimal(double value, int decimals) {
        // FormatDecimal zero-ends its output, so strlen finds its length.
        FormatDecimal(std::span<char>(digits), value, decimals);
        text = {digits, std::strlen(digits)};
        present = true;
    }
    void SetView(std::string_view view) {
        text = view;
        present = true;
    }
};

// Builds the text form of one field from its bytes: PairHundredths reads the four bytes unsigned,
// so 12345 gives 123.45, while SignedTenths turns -15 into -1.5.
FetchedValue GetValue(const OptionKeyInfo& info, const ddb::CPrintOption& option, bool convert) {
    FetchedValue out;
    const unsigned char* record = option.m_Record.Bytes();
    const auto* extension = reinterpret_cast<const unsigned char*>(&option.m_Extension);
    switch (info.kind) {
        case OptionKindT::Int:
        case OptionKindT::PageCount:
        case OptionKindT::TiffResolution:
        case OptionKindT::GraphicDepth:
        case OptionKindT::SpoolTiff:
            out.SetInt(LoadInt32(record, info.offset));
            break;
        case OptionKindT::ByteFlag:
            out.SetInt(record[info.offset]);
            break;
        case OptionKindT::PairHundredths:
            out.SetDecimal(static_cast<double>(LoadUInt32(record, info.offset)) / 100.0, 2);
            break;
        case OptionKindT::SignedHundredths:
            out.SetDecimal(static_cast<double>(LoadInt32(record, info.offset)) / 100.0, 2);
            break;
        case OptionKindT::SignedTenths:
            out.SetDecimal(static_cast<double>(LoadInt32(record, info.offset)) / 10.0, 1);
            break;
        case OptionKindT::Text:
            out.SetView(option.m_Record.GetText(static_cast<ddb::TextFieldT>(info.aux)));
            break;
        case OptionKindT::ExtensionText:
            out.SetView(BoundedText(extension, info.offset, info.aux));
            break;
        case OptionKindT::ExtensionByteFlag:
            out.SetInt(extension[info.offset]);
            break;
        case OptionKindT::PaperType: {
            const std::int32_t stored = LoadInt32(record, info.offset);
            out.SetInt(convert ? PaperTypeToStream(stored) : stored);
            break;
        }
        // With convert, a stored value above 0 gains 9, so 3 reads as 12, and 0 or less reads as
        // 0; without convert the stored number is given.
        case OptionKindT::UserAdjust: {
            const std::int32_t stored = LoadInt32(record, info.offset);
            out.SetInt(!convert ? stored : stored > 0 ? std::int64_t{stored} + 9 : 0);
            break;
        }
        case OptionKindT::SmxField:
            out.SetInt(option.m_Record.GetSmxField(static_cast<ddb::SmxFieldT>(info.aux)));
            break;
        case OptionKindT::GraphicSizeTenths:
        case OptionKindT::SaveTiff:
        // These kinds leave present false, so a get reports them as absent.
        case OptionKindT::Ignored:
            break;
    }
    return out;
}

// Sets the option from `value`. For texts cut without splitting double-byte characters, answers the length
// kept (the caller shortens its value text to it); otherwise value.size().
std::size_t SetValue(const OptionKeyInfo& info, std::string_view value, ddb::CPrintOption& option,
                     bool convert) {
    ddb::PrintOptionRecord& record = option.m_Record;
    unsigned char* bytes = record.Bytes();
    auto* extension = reinterpret_cast<unsigned char*>(&option.m_Extension);
    using optionmodel::ParseOptionInt;
    using optionmodel::ParseOptionNumber;
    using optionmodel::ScaleOptionNumber;
    switch (info.kind) {
        case OptionKindT::Int:
            StoreInt32(bytes, info.offset, ParseOptionInt(value));
            break;
        case OptionKindT::ByteFlag:
            bytes[info.offset] = ParseOptionInt(value) != 0 ? 1 : 0;
            break;
        // The upper bound is the unsigned maximum and the store keeps the low 32 bits, so such a
        // value reads back through LoadUInt32 as written: 42949672.95 scales to 4294967295, is
        // stored as -1 and reads again as 42949672.95.
        case OptionKindT::PairHundredths:
            StoreInt32(bytes, info.offset,
                       static_cast<std::int32_t>(
                           ScaleOptionNumber(ParseOptionNumber(value), 100, kInt32Min, kUInt32Max)));
            break;
        case OptionKindT::SignedHundredths:
            StoreInt32(bytes, info.offset,
                       static_cast<std::int32_t>(
                           ScaleOptionNumber(ParseOptionNumber(value), 100, kInt32Min, kInt32Max)));
            break;
        case OptionKindT::SignedTenths:
        case OptionKindT::GraphicSizeTenths:
            StoreInt32(bytes, info.offset,
                       static_cast<std::int32_t>(
                           ScaleOptionNumber(ParseOptionNumber(value), 10, kInt32Min, kInt32Max)));
            break;
        case OptionKindT::Text: {
            const auto field = static_cast<ddb::TextFieldT>(info.aux);
            const ddb::TextFieldInfo& text = ddb::TextFieldTable[ddb::TextIndex(field)];
            if (!text.dbcsSafe) {
                record.SetText(field, value); // cut at a byte; the value text is left as it is
                break;
            }
            // One byte of the field is left for its terminator, so a field of size 9 keeps at most
            // 8 bytes.
            const std::size_t kept = DbcsSafeLength(value, text.size - 1u);
            record.SetText(field, value.substr(0, kept));
            return kept;
        }
        case OptionKindT::ExtensionText: {
            const std::size_t kept = DbcsSafeLength(value, info.aux - 1u);
            std::copy_n(value.data(), kept, extension + info.offset); // an empty value may have no data
            // Zero-fills the rest of the field; with kept at most aux - 1, a zero always follows
            // the text.
            std::memset(extension + info.offset + kept, 0, info.aux - kept);
            return kept;
        }
        case OptionKindT::ExtensionByteFlag:
            extension[info.offset] = ParseOptionInt(value) != 0 ? 1 : 0;
            break;
        case OptionKindT::PageCount:
            // Counts are pulled into 1 to 9999, so an unreadable value, which parses as 0, stores
            // 1.
            StoreInt32(bytes, info.offset, std::clamp(ParseOptionInt(value), 1, 9999));
            break;
        case OptionKindT::TiffResolution:
            record.Set_SP_TFDPI(ParseOptionInt(value));
            break;
        case OptionKindT::GraphicDepth:
            record.Set_GR_DEPTH(ParseOptionInt(value));
            break;
        case OptionKindT::PaperType: {
            const std::int32_t parsed = ParseOptionInt(value);
            StoreInt32(bytes, info.offset, convert ? PaperTypeFromStream(parsed) : parsed);
            break;
        }
        case OptionKindT::UserAdjust: {
            const std::int32_t parsed = ParseOptionInt(value);
            // Undoes the get's offset: with convert, 12 stores 3; a value of 0 or less is stored
            // as given.
            StoreInt32(bytes, info.offset, (convert && parsed > 0) ? parsed - 9 : parsed);
            break;
        }
        case OptionKindT::SpoolTiff: {
            // Only exactly 1 turns both flags on; 2, or any unreadable text, clears both.
            const std::int32_t stored = ParseOptionInt(value) == 1 ? 1 : 0;
            record.SP_SPTIF = stored;
            record.SP_SAVEFT = stored;
            break;
        }
        case OptionKindT::SmxField:
            record.SetSmxField(static_cast<ddb::SmxFieldT>(info.aux), ParseOptionInt(value));
            break;
        case OptionKindT::SaveTiff:
        case OptionKindT::Ignored:
            break;
    }
    // Every kind that does not cut answers the whole length, so callers leave their value text
    // unchanged.
    return value.size();
}

} // namespace

void AccessPrintOptionByKey(std::string_view key, std::span<char> value, ddb::CPrintOption& option, int set,
                            int convert) {
    const OptionKeyInfo* info = optionmodel::FindOptionKey(key);
    if (info == nullptr)
        return;
    if (set) {
        // The text runs to the first zero in the buffer, or to its end when there is none.
        const std::string_view text{value.data(), platform::BoundedLength(value.data(), value.size())};
        const std::size_t kept = SetValue(*info, text, option, convert != 0);
        // Writes a zero where a double-byte-safe cut ended the text, so the caller's buffer shows
        // what was stored.
        if (kept < text.size())
            value[kept] = '\0';
        return;
    }
    const FetchedValue got = GetValue(*info, option, convert != 0);
    // An unknown key, a kind with no readable value or an empty buffer leaves the buffer
    // untouched.
    if (!got.present || value.empty())
        return;
    // A value that fits with its terminator is copied whole; a longer one is cut to at most size -
    // 1 bytes without splitting a double-byte character, so 7 digits into a buffer of 5 keep 4.
    const std::size_t n =
        got.text.size() < value.size() ? got.text.size() : DbcsSafeLength(got.text, value.size() - 1);
    std::memmove(value.data(), got.text.data(), n);
    value[n] = '\0';
}

std::optional<std::string> GetPrintOptionByKey(std::string_view key, const ddb::CPrintOption& option,
                                               bool convert) {
    // Returns nullopt both for an unknown key and for kinds with no readable value.
    const OptionKeyInfo* info = optionmodel::FindOptionKey(key);
    if (info == nullptr)
        return std::nullopt;
    const FetchedValue got = GetValue(*info, option, convert);
    if (!got.present)
        return std::nullopt;
    return std::string(got.text);
}

std::size_t ApplyPrintOptionText(std::string_view text, ddb::CPrintOption& option, bool convert) {
    // FindOptionKey returns pointers into this same table, so subtracting this pointer gives an
    // entry's position.
    const OptionKeyInfo* const first = optionmodel::GetOptionKeyTable().data();
    // One bit per table entry, so a key given twice takes its first value:
    // CL_STYLE=1\t\tCL_STYLE=2 stores 1.
    std::bitset<optionmodel::OptionKeyCount> seen;
    std::size_t applied = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t end = text.find("\t\t", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view entry = text.substr(pos, end - pos);
        // Skips the separator; after the last entry this lands past the text's end and ends the
        // loop.
        pos = end + 2;
        const std::size_t equals = entry.find('=');
        // Entries without '=', including empty ones between repeated separators, are skipped and
        // not counted.
        if (equals == std::string_view::npos)
            continue;
        const OptionKeyInfo* info = optionmodel::FindOptionKey(entry.substr(0, equals));
        if (info == nullptr)
            continue;
        const auto index = static_cast<std::size_t>(info - first);
        if (seen.test(index))
            continue;
        seen.set(index);
        std::string_view value = entry.substr(equals + 1);
        // An embedded zero ends the value; when there is none, find gives npos and min keeps the
        // whole value.
        value = value.substr(0, std::min(value.size(), value.find('\0')));
        SetValue(*info, value, option, convert);
        ++applied;
    }
    // Only entries whose key was known and not seen before are counted.
    return applied;
}

bool SetPrintOptionByKey(std::string_view key, std::string& value, ddb::CPrintOption& option, bool convert) {
    const OptionKeyInfo* info = optionmodel::FindOptionKey(key);
    if (info == nullptr)
        return false;
    // The value text is zero-ended in the byte-string form; an embedded zero ends it here too.
    const std::string_view text{value.data(), std::min(value.size(), std::strlen(value.c_str()))};
    // A cut text shortens the string to the kept bytes; for other kinds, kept is the length up to
    // the first zero, so any embedded zero and what follows are dropped.
    const std::size_t kept = SetValue(*info, text, option, convert);
    if (kept < value.size())
        value.resize(kept);
    return true;
}

// Walks whole characters, taking a lead byte and the byte after it as one, and stops at the last
// boundary not beyond limit. With limit 2 and the text a, lead, trail, the pair would end at 3, so
// the answer is 1. A lead byte that is the text's last byte is dropped as well.
std::size_t DbcsSafeLength(std::string_view text, std::size_t limit) noexcept {
    std::size_t i = 0;
    while (true) {
        if (i >= text.size())
            return text.size(); // at the terminator: unchanged
        if (i >= limit)
            return i;
        if (platform::IsLeadByte(static_cast<unsigned char>(text[i]))) {
            if (i + 1 >= limit || i + 1 >= text.size())
                return i;
            i += 2;
        } else {
            ++i;
        }
    }
}

// Measures up to the first zero or the span's end, then writes a zero at the cut only when the cut
// shortens the text.
std::size_t TruncateDbcsSafe(std::span<char> text, std::size_t limit) noexcept {
    const std::size_t length = platform::BoundedLength(text.data(), text.size());
    const std::size_t kept = DbcsSafeLength({text.data(), length}, limit);
    if (kept < length)
        text[kept] = '\0';
    return kept;
}

void FormatDecimal(std::span<char> buffer, double x, int decimals) noexcept {
    if (buffer.empty())
        return;
    // Zeroing the whole buffer first leaves a terminator after the copied digits, which stop at
    // size - 1.
    std::fill(buffer.begin(), buffer.end(), '\0');
    // Zero is always shown with one decimal, so it prints as 0.0 even when 0 or 2 decimals are
    // asked for.
    if (x == 0)
        decimals = 1;
    // More than 20 decimals become 20, and a negative count becomes 0.
    decimals = std::clamp(decimals, 0, 20);
    char digits[400]; // holds any double in fixed notation with 20 decimals
    const auto result = std::to_chars(digits, digits + sizeof digits, x, std::chars_format::fixed, decimals);
    // Output too long for the buffer is cut at its end: 1.5 with 2 decimals into a buffer of 4
    // gives 1.5, since 1.50 needs five bytes with its zero.
    const std::size_t n = std::min(static_cast<std::size_t>(result.ptr - digits), buffer.size() - 1);
    std::memcpy(buffer.data(), digits, n);
}

std::string FormatDecimal(double x, int decimals) {
    char digits[400];
    FormatDecimal(std::span<char>(digits), x, decimals);
    // FormatDecimal zero-ends the buffer, so the string takes the digits up to that zero.
    return digits;
}

namespace optionmodel {

std::int32_t ParseOptionInt(std::string_view text) noexcept {
    // Reads classic white space, one optional sign and then digits; anything after the digits is
    // ignored, so " 12abc" gives 12, while "+-1" gives 0.
    text = SkipSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (result.ec != std::errc{})
        return 0; // no digits, or more than 64 bits of them
    // A negative number may reach one further than a positive one: -2147483648 is kept, but
    // 2147483648 gives 0.
    const std::int64_t limit = negative ? -kInt32Min : kInt32Max;
    if (magnitude > static_cast<std::uint64_t>(limit))
        return 0;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

double ParseOptionNumber(std::string_view text) noexcept {
    text = SkipSpace(text);
    // Take the characters a stream's number reader takes: sign, digits with one point, then an exponent
    // mark with its own sign and digits. The whole run must then be a number, else nothing was read.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool mantissaDigits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            mantissaDigits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    // An exponent is taken only after at least one mantissa digit, so "1.5e3x" reads the run 1.5e3
    // and gives 1500.
    if (mantissaDigits && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
    }
    std::string_view run = text.substr(0, i);
    if (!run.empty() && run.front() == '+')
        run.remove_prefix(1); // from_chars takes no plus sign
    if (run.empty())
        return 0;
    double value = 0;
    const auto result =
        std::from_chars(run.data(), run.data() + run.size(), value, std::chars_format::general);
    // A run that is not wholly a number ("-", ".", "1e+") reads as nothing. A number too large for a double
    // gives 0 here, which is also what its out-of-range scaled value would store; one too small is 0 anyway.
    if (result.ec != std::errc{} || result.ptr != run.data() + run.size())
        return 0;
    return value;
}

std::int64_t ScaleOptionNumber(double x, int scale, std::int64_t low, std::int64_t high) noexcept {
    // Rounds half upward after scaling: 2.25 in tenths gives floor(22.5 + 0.5) = 23, and -1.25
    // gives floor(-12.5 + 0.5) = -12.
    const double scaled = std::floor(x * scale + 0.5);
    // The negated test sends NaN to 0, along with anything outside low to high.
    if (!(scaled >= static_cast<double>(low) && scaled <= static_cast<double>(high)))
        return 0;
    return static_cast<std::int64_t>(scaled);
}

} // namespace optionmodel
