#pragma once
// The force-write flags of a print-option record: one bit in OptionFlagArray for each of 419 option keys.
// In template editing a set flag makes the template's value win over the client's; in build-job options it
// makes the option a common setting of all jobs. The word and bit of each key are part of the persisted
// record. Flags change only through SetOptionFlag / SetOptionFlagBit and with whole copies of a record; the
// option text never sets them.
#include "optionmodel/PrintOption.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace optionmodel {

struct OptionFlagInfo {
    std::string_view key;
    std::uint8_t word; // 0..23
    std::uint8_t bit;  // 0..31
    constexpr std::uint32_t Mask() const { return std::uint32_t{1} << bit; }
};

inline constexpr std::size_t OptionFlagKeyCount = 419;

// Every flagged key, in word and bit order.
std::span<const OptionFlagInfo> GetOptionFlagTable() noexcept;
// The entry of key (compared byte for byte, as KeyIs does), or null when the key has no flag.
const OptionFlagInfo* FindOptionFlag(std::string_view key) noexcept;

} // namespace optionmodel

// 0 when option is null or the key has no flag; 1 when its flag is clear; 2 when it is set.
int GetOptionFlag(const ddb::CPrintOptionBase* option, std::string_view key) noexcept;
// state 2 sets the key's flag and 1 clears it; any other state, a null option or a key without a flag changes
// nothing.
void SetOptionFlag(ddb::CPrintOptionBase* option, std::string_view key, int state) noexcept;

// Whether word `word` (0..23) of the option's OptionFlagArray has any bit of mask set. A null option or a
// word outside 0..23 answers false.
bool GetOptionFlagBit(const ddb::CPrintOptionBase* option, int word, std::uint32_t mask) noexcept;
// Sets (value true) or clears the bits of mask in word `word`; the other bits stay. A null option or a word
// outside 0..23 changes nothing.
void SetOptionFlagBit(ddb::CPrintOptionBase* option, int word, std::uint32_t mask, bool value) noexcept;
