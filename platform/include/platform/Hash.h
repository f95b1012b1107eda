#pragma once
// Small text helpers shared by every table lookup: the FNV-1a hash of the hash indexes and hex digits.
#include <cstdint>
#include <string_view>

namespace platform {

// 32-bit FNV-1a of the bytes; usable at compile time, so tables can build their hash index as constants.
constexpr std::uint32_t Fnv1a32(std::string_view bytes) noexcept {
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The value of a hexadecimal digit ('0'-'9', 'a'-'f', 'A'-'F'), or -1 for any other byte.
constexpr int HexDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace platform
