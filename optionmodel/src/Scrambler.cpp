#include "optionmodel/Scrambler.h"

#include "platform/Hash.h"
#include "platform/Time.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

// The last value written by the latest scramble; it feeds the start value of the next one.
std::atomic<std::uint32_t> g_LastScrambleValue{0};

std::mutex g_KeyMutex;
std::string g_ScrambleKey(DefaultScrambleKey);

// The value of the (at most two) hexadecimal digits at pos; parsing stops at the end of the text.
unsigned HexValueAt(std::string_view text, std::size_t pos) {
    unsigned value = 0;
    for (std::size_t i = pos; i < text.size() && i < pos + 2; ++i) {
        const int digit = platform::HexDigitValue(text[i]);
        if (digit < 0)
            break;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return value;
}

unsigned KeyByte(std::string_view key, std::size_t index) {
    return key.empty() ? 0u : static_cast<unsigned char>(key[index % key.size()]);
}

} // namespace

std::string GetScrambleKey() {
    std::lock_guard lock(g_KeyMutex);
    return g_ScrambleKey;
}

bool SetScrambleKey(std::string_view key) {
    if (key.empty())
        key = DefaultScrambleKey;
    if (key.size() != ScrambleKeyLength ||
        !std::ranges::all_of(key, [](char c) { return c >= 0x20 && c <= 0x7E; }))
        return false;
    std::lock_guard lock(g_KeyMutex);
    g_ScrambleKey = key;
    return true;
}

std::string FormatHexByte(unsigned value) {
    constexpr char kDigits[] = "0123456789abcdef";
    return {kDigits[(value >> 4) & 0xF], kDigits[value & 0xF]};
}

std::string ScrambleBytes(std::string_view key, std::string_view plain, std::uint32_t startValue) {
    unsigned v = startValue % 255;
    std::string out = FormatHexByte(v);
    out.reserve(2 + 2 * plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        v = (v + static_cast<unsigned char>(plain[i])) % 255;
        v = (v ^ KeyByte(key, i)) & 0xFF;
        out += FormatHexByte(v);
    }
    return out;
}

std::string UnscrambleBytes(std::string_view key, std::string_view scrambled) {
    std::string plain;
    if (scrambled.size() <= 2)
        return plain;
    unsigned previous = HexValueAt(scrambled, 0);
    for (std::size_t i = 0; 2 + 2 * i < scrambled.size(); ++i) {
        const unsigned written = HexValueAt(scrambled, 2 + 2 * i);
        const unsigned sum = (written ^ KeyByte(key, i)) & 0xFF;
        // The plain byte b satisfies sum = (previous + b) mod 255 with b in 1..255. Reduced mod 255 the
        // difference gives b, except that 0 stands for 255: after a written value 0xFF (previous 255) the
        // byte 255 leaves sum at 0, which a plain subtraction would turn into a zero byte.
        const unsigned byte = (sum + 255 - previous % 255) % 255;
        plain += static_cast<char>(byte == 0 ? 255 : byte);
        previous = written;
    }
    return plain;
}

std::string ScrambleText(std::string_view plain) {
    plain = plain.substr(0, plain.find('\0'));
    const std::uint32_t start = platform::GetTickCountMs() + g_LastScrambleValue.load();
    const std::string key = GetScrambleKey();
    std::string scrambled = ScrambleBytes(key, plain, start);
    g_LastScrambleValue = HexValueAt(scrambled, scrambled.size() - 2);
    return scrambled;
}

std::optional<std::string> UnscrambleText(std::string_view scrambled) {
    if (!std::ranges::all_of(scrambled, [](char c) { return platform::HexDigitValue(c) >= 0; }))
        return std::nullopt;
    return UnscrambleBytes(GetScrambleKey(), scrambled);
}
