#pragma once
// The option keys that AccessPrintOptionByKey knows (535), each with the field that holds it and the rule by
// which its value is read and written as text. One entry per key, sorted by key bytes; FindOptionKey goes
// through a hash index built at compile time and never scans the list.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace optionmodel {

// How a key's value is stored and converted (the value syntax of the option text).
enum class OptionKindT : std::uint8_t {
    Int,               // int32, decimal
    ByteFlag,          // uint8 0/1 in the record
    PairHundredths,    // one half of a size pair, uint32 hundredths of a millimetre
    SignedHundredths,  // int32 hundredths
    SignedTenths,      // int32 tenths
    GraphicSizeTenths, // GR_SIZEX / GR_SIZEY: set as tenths, never read as text
    Text,              // record text; aux is the TextFieldT index
    ExtensionText,     // USR_NAME / USR_ACNT of PrintOptionExtension; aux is the field size
    ExtensionByteFlag, // OBT_USEC .. OBT_USEK of PrintOptionExtension
    PageCount,         // PG_NUMBR: clamped to 1..9999 when set
    TiffResolution,    // SP_TFDPI through Set_SP_TFDPI
    GraphicDepth,      // GR_DEPTH through Set_GR_DEPTH
    PaperType,         // PG_PTYPE / PG_PTYPEB: mapped when converting
    UserAdjust,        // CL_ADUSR / CL_ADUSRI / CL_ADUSRT: offset by 9 when converting
    SpoolTiff,         // SP_SPTIF: sets SP_SPTIF and SP_SAVEFT together
    SaveTiff,          // SP_SAVEFT: known, but neither set nor read
    SmxField,          // a subfield of the packed OUT_SMX word; aux is the SmxFieldT index
    Ignored,           // PG_SIZEX / PG_SIZEY: accepted and ignored
};

struct OptionKeyInfo {
    std::string_view key;
    OptionKindT kind;
    std::uint16_t offset; // in PrintOptionRecord, or in PrintOptionExtension for the Extension kinds
    std::uint16_t aux;
};

inline constexpr std::size_t OptionKeyCount = 535;

// All known keys, sorted by key bytes.
std::span<const OptionKeyInfo> GetOptionKeyTable() noexcept;
// The entry of key (compared byte for byte, as KeyIs does), or null when the key is not known.
const OptionKeyInfo* FindOptionKey(std::string_view key) noexcept;

} // namespace optionmodel
