#pragma once
// The PostScript driver's DEVMODE as its plug-ins read it: the public DEVMODE (the platform's DEVMODEW, or
// DEVMODEA in the ANSI calls), then the driver's own private part, then the plug-ins' private parts, each
// beginning with an OEM_DMEXTRAHEADER. Only the fields the plug-ins read are named here.
#include <cstddef>
#include <cstdint>

namespace driverkit {

// Public DEVMODE, wide form (DEVMODEW): 220 bytes; the fields that size and version the whole block.
inline constexpr std::size_t kDevModeWSize = 220;
inline constexpr std::size_t kDevModeWDriverVersionOffset = 66; // 16-bit
inline constexpr std::size_t kDevModeWSizeOffset = 68;          // 16-bit dmSize
inline constexpr std::size_t kDevModeWDriverExtraOffset = 70;   // 16-bit dmDriverExtra
// Public DEVMODE, ANSI form (DEVMODEA): the device name is 32 bytes instead of 64.
inline constexpr std::size_t kDevModeASize = 156;
inline constexpr std::size_t kDevModeADriverVersionOffset = 34;
inline constexpr std::size_t kDevModeASizeOffset = 36;
inline constexpr std::size_t kDevModeADriverExtraOffset = 38;

// The driver's private part, which begins right after the public DEVMODEW (offset 220 of the whole block).
// Layout versions 0x501 and later hold the custom-paper and output fields; the flag bits are in every
// version.
struct PsDriverPrivateDevMode {
    std::uint32_t dwSignature;
    std::uint32_t dwFlags; // kPsFlag... bits
    std::uint8_t Reserved8[116];
    std::uint32_t PSOutputOption;       // 124
    std::uint32_t TrueTypeFontDownload; // 128
    std::uint8_t Reserved132[8];
    std::uint32_t PSLanguageLevel; // 140
    std::uint8_t Reserved144[8];
    std::uint32_t CustomPaperWidth;  // 152
    std::uint32_t CustomPaperHeight; // 156
    std::uint8_t Reserved160[8];
    std::uint16_t CustomPaperDirection; // 168
    std::uint16_t Reserved170;
};
static_assert(offsetof(PsDriverPrivateDevMode, dwFlags) == 4);
static_assert(offsetof(PsDriverPrivateDevMode, PSOutputOption) == 124);
static_assert(offsetof(PsDriverPrivateDevMode, TrueTypeFontDownload) == 128);
static_assert(offsetof(PsDriverPrivateDevMode, PSLanguageLevel) == 140);
static_assert(offsetof(PsDriverPrivateDevMode, CustomPaperWidth) == 152);
static_assert(offsetof(PsDriverPrivateDevMode, CustomPaperHeight) == 156);
static_assert(offsetof(PsDriverPrivateDevMode, CustomPaperDirection) == 168);
static_assert(sizeof(PsDriverPrivateDevMode) == 172);

inline constexpr std::uint32_t kPsFlagSendErrorHandler = 0x2;
inline constexpr std::uint32_t kPsFlagMirrorPrint = 0x4;
inline constexpr std::uint16_t kPsPrivateFieldsVersion = 0x501; // first driver version with the fields above

} // namespace driverkit
