/*
 * Parses and formats fixed-point option values held as scaled integers, and checks the syntax of
 * an export folder path and of a mail address list. ParseScaledDecimal and FormatScaledDecimal
 * work on the same decimals count: the text "12.5" with 2 decimals becomes 1250, and 1250 formats
 * back as "12.50". The folder check steps over double-byte trail bytes and hands each
 * backslash-separated part to IsValidFileName. It then turns that function's reason code into an
 * ExportFolderT value. The functions share no state.
 */
#include "rules/InputSyntax.h"

#include "optionmodel/TextChecks.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace rules {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Multiplies up from 1. ParseScaledDecimal passes 0 to 6 here, and FormatScaledDecimal passes its
// decimals count.
std::int64_t PowerOfTen(int exponent) {
    std::int64_t value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

} // namespace

std::optional<int> ParseScaledDecimal(std::string_view text, int decimals) {
    // Decimals is capped at 6 so that a whole part up to INT_MAX, times 10^6, still fits in 64
    // bits.
    if (text.empty() || decimals < 0 || decimals > 6)
        return std::nullopt;
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool point = false;
    bool anyDigit = false;
    constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
    for (const char c : text) {
        // Only the first point is a separator. A second point fails the digit test below, so
        // "1.2.3" is refused.
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!IsDigit(c))
            return std::nullopt;
        anyDigit = true;
        if (point) {
            if (++fractionDigits > decimals)
                return std::nullopt; // more precision than the option keeps: refused, never cut
            fraction = fraction * 10 + (c - '0');
        } else {
            whole = whole * 10 + (c - '0');
            // This is checked at each digit, so the whole part cannot grow past int range before
            // it is scaled.
            if (whole > kLimit)
                return std::nullopt;
        }
    }
    // A lone "." has no digit and is refused.
    if (!anyDigit)
        return std::nullopt;
    // Short fractions are padded by the second power: "0.5" with 3 decimals is 0*1000 + 5*100 =
    // 500.
    const std::int64_t units =
        whole * PowerOfTen(decimals) + fraction * PowerOfTen(decimals - fractionDigits);
    if (units > kLimit)
        return std::nullopt;
    return static_cast<int>(units);
}

std::string FormatScaledDecimal(int units, int decimals) {
    if (decimals < 0)
        decimals = 0;
    const std::int64_t scale = PowerOfTen(decimals);
    std::int64_t value = units;
    std::string out;
    // The sign is written on its own, so the quotient and remainder are taken of the magnitude: -5
    // with 2 decimals gives "-0.05".
    if (value < 0) {
        out.push_back('-');
        value = -value;
    }
    out += std::to_string(value / scale);
    if (decimals > 0) {
        std::string fraction = std::to_string(value % scale);
        out.push_back('.');
        // value % scale is below scale, so the remainder has at most decimals digits, and this
        // pads it with leading zeros.
        out.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        out += fraction;
    }
    return out;
}

ExportFolderT CheckExportFolder(std::string_view path, std::size_t maxBytes) {
    if (path.size() > maxBytes)
        return ExportFolderT::TooLong;
    // The drive part: two bytes, the second ':'. A lead byte first is no drive letter either.
    if (path.size() < 2 || path[1] != ':' || IsDbcsLeadByteAt(path, 0))
        return ExportFolderT::NoDrive;
    const char letter = path[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
        return ExportFolderT::NoDrive;
    // The text after the drive is split at backslashes. The loop runs one step past the end so
    // that the last part is also checked.
    const std::string_view rest = path.substr(2);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= rest.size(); ++i) {
        if (i < rest.size()) {
            if (IsDbcsLeadByteAt(rest, i)) {
                ++i; // the trail byte is never a separator
                continue;
            }
            if (rest[i] != '\\')
                continue;
        }
        const std::string_view part = rest.substr(start, i - start);
        start = i + 1;
        // Empty parts are skipped, so "C:", "C:\" and doubled backslashes pass.
        if (part.empty())
            continue;
        int reason = FileName_Valid;
        if (IsValidFileName(part, &reason))
            continue;
        // The first part that IsValidFileName refuses decides the answer. Reasons without their
        // own ExportFolderT value become BadName.
        switch (reason) {
            case FileName_EdgeSpace:
                return ExportFolderT::EdgeSpace;
            case FileName_TrailingPeriod:
                return ExportFolderT::TrailingPeriod;
            case FileName_DeviceName:
                return ExportFolderT::DeviceName;
            default:
                return ExportFolderT::BadName;
        }
    }
    return ExportFolderT::Valid;
}

// Splits the text at ';', ',' and tab. Each non-empty part must be printable ASCII (0x20..0x7E)
// and must not be blanks alone; the form of an address itself is not checked. Example: "a@x; ;b@y"
// fails on the part " ", and "" or ";;" fail because no part is counted.
bool IsMailAddressListSyntax(std::string_view text) {
    int parts = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != ';' && text[i] != ',' && text[i] != '\t')
            continue;
        const std::string_view part = text.substr(start, i - start);
        start = i + 1;
        if (part.empty())
            continue;
        bool blanksOnly = true;
        for (const char c : part) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || byte > 0x7E)
                return false;
            if (c != ' ')
                blanksOnly = false;
        }
        if (blanksOnly)
            return false;
        ++parts;
    }
    return parts > 0;
}

} // namespace rules
