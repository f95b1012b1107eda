#pragma once
// Recolouring of 24-bit pictures for the colour previews: a midtone (tone-curve) adjustment a, a black-level
// adjustment b and a saturation adjustment c, each in -100..100. A 17 x 17 x 17 colour table is built from
// three 256-entry curves and a round trip through hue / lightness / saturation (0..255 scales, single
// precision), then every pixel is mapped through it by tetrahedral interpolation. The float evaluation order
// is fixed: the output bytes are exact and the same in every build. No state is kept between calls.
//
// Buffers: width x height pixels of 3 bytes (R, G, B), rows top down without padding, owned by the caller;
// source and destination each hold 3 x width x height bytes.
#include <cstdint>

// The settings library exports the function under its decorated name: the build defines
// MORVEK_LIBRARY_EXPORT as the export attribute for the definition where the library is a DLL.
#ifndef MORVEK_LIBRARY_EXPORT
#define MORVEK_LIBRARY_EXPORT
#endif

// Results of QVeVUDCorrectImage.
inline constexpr int kCorrectImageOk = 0;
inline constexpr int kCorrectImageBadArgument =
    1; // null buffer, size <= 0 or too large, adjustment out of range
inline constexpr int kCorrectImageNoMemory = 2;

// 0: the destination holds the corrected pixels (an exact copy when a = b = c = 0). 1: a null buffer, a width
// or height <= 0, or a byte count 3 x width x height beyond 2^31 - 1 (nothing written); or an adjustment
// outside -100..100 (the destination holds an exact copy). 2: out of memory (the destination holds the copy).
MORVEK_LIBRARY_EXPORT int QVeVUDCorrectImage(unsigned char* destination, const unsigned char* source,
                                             int width, int height, int a, int b, int c);

namespace controls::imaging {

// The building blocks, exposed for tests.
struct Hls {
    std::uint8_t hue, lightness, saturation;
};
struct Rgb {
    std::uint8_t r, g, b;
};
// The black-level curve of b (the line through (b, 0) and (255, 255)).
void BuildLevelCurve(int b, std::uint8_t (&curve)[256]);
// The quadratic through (0, 0), (128, p + 128), (255, 255); the tone curve clamps p + 128 to -255..255.
void BuildThreePointCurve(int p, bool toneCurve, std::uint8_t (&curve)[256]);
Hls RgbToHls(Rgb rgb);
Rgb HlsToRgb(Hls hls);

} // namespace controls::imaging
