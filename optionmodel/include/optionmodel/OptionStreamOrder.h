#pragma once
// The fixed order of the option stream: 526 steps writing 543 keys (a size-pair step writes two). Published
// so that readers of the option text (value lookup and comparison) and tests can walk the same order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace optionmodel {

// How a step writes its entry (and when it leaves it out).
enum class StreamCodeT : std::uint8_t {
    Int,              // int32, left out at -1
    TrayWithLog,      // PG_PTRAY: as Int; the tray codes 20 and 21 also write a log line
    IntIfNotNegative, // int32, left out when negative
    PaperTypeMapped,  // PaperTypeToStream, then as Int
    UserAdjustMapped, // UserAdjustToStream, then as Int
    SpoolTiffMapped,  // SP_SPTIFToStream, then as Int
    Byte,             // one byte as 0..255, always written
    SmxField,     // a subfield of the packed OUT_SMX word (aux: SmxFieldT), left out when all bits are set
    Zero,         // the constant 0 (OT_MNJE), always written
    SignedTenths, // tenths, left out at 0x80000000
    Hundredths,   // hundredths, left out at -1
    SignedHundredths, // hundredths, left out at 0x80000000
    SizePair,         // two keys, hundredths each; left out when both are 0, each half also left out at -1
    GraphicSizePair,  // GR_SIZEX / GR_SIZEY as tenths; left out when both are 0, each half also at -1
    TextIfChanged,    // text (aux: TextFieldT), left out when its changed byte is 0
    TextIfNotEmpty,   // text (aux: TextFieldT), left out when empty
    FlagWord,         // a word of OptionFlagArray (offset: word index) as a signed integer, left out at -1
};

struct StreamStep {
    std::string_view key;
    std::string_view key2; // the Y key of a pair step, else empty
    StreamCodeT code;
    std::uint16_t offset; // record offset of the value (of X for a pair); the word index for FlagWord
    std::uint16_t aux;    // record offset of Y for a pair; SmxFieldT or TextFieldT index where noted
};

inline constexpr std::size_t StreamStepCount = 526;
inline constexpr std::size_t StreamKeyCount = 543;

std::span<const StreamStep> GetStreamSteps() noexcept;

} // namespace optionmodel
