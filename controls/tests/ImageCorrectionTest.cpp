// Image correction: bit-exact reference results, the curves and colour conversions it is built from, and
// its argument checks.
#include "controls/ImageCorrection.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace {

using namespace controls::imaging;
using Pixel = std::array<unsigned char, 3>;

// Runs one 1x1 pixel through QVeVUDCorrectImage with the adjustments a, b and c. A status other
// than kCorrectImageOk fails the test here, but the output is still returned, so the case's pixel
// check reports too.
Pixel Correct(Pixel in, int a, int b, int c) {
    Pixel out{};
    EXPECT_EQ(QVeVUDCorrectImage(out.data(), in.data(), 1, 1, a, b, c), kCorrectImageOk);
    return out;
}

// Each case pins the exact output bytes for one pixel, mostly with a single adjustment set, so
// each adjustment is checked alone. The grey 128 cases show the contrast between them: c = 50
// leaves the grey unchanged, while a = 60 lifts it to 188.
TEST(ImageCorrection, ReferenceResults) {
    struct Case {
        Pixel in;
        int a, b, c;
        Pixel out;
    } cases[] = {
        {{200, 100, 50}, 60, 0, 0, {239, 153, 87}},   {{200, 100, 50}, 0, 20, 0, {194, 85, 32}},
        {{200, 100, 50}, 0, 0, 50, {222, 90, 26}},    {{200, 100, 50}, -75, 0, 0, {148, 27, 2}},
        {{200, 100, 50}, 0, 0, -100, {153, 114, 95}}, {{10, 200, 30}, 60, 0, 0, {18, 239, 51}},
        {{128, 128, 128}, 0, 0, 50, {128, 128, 128}}, {{128, 128, 128}, 60, 0, 0, {188, 188, 188}},
        {{0, 0, 0}, 0, -100, 0, {72, 72, 72}},        {{255, 255, 255}, 12, 0, 0, {254, 254, 254}},
        {{16, 32, 48}, 60, 0, 0, {29, 57, 84}},
    };
    // The failure message names the input pixel and all three adjustments, so a failing case can
    // be told apart from the others.
    for (const auto& c : cases) {
        const Pixel out = Correct(c.in, c.a, c.b, c.c);
        EXPECT_EQ(out, c.out) << int(c.in[0]) << "," << int(c.in[1]) << "," << int(c.in[2]) << " a=" << c.a
                              << " b=" << c.b << " c=" << c.c;
    }
}

TEST(ImageCorrection, Curves) {
    std::uint8_t curve[256];
    // With 20, every input from 0 through 20 maps to 0, and the top two entries stay put. A
    // negative parameter instead raises the black end: curve[0] is 35 at -40 and 72 at -100.
    BuildLevelCurve(20, curve);
    EXPECT_EQ(curve[0], 0);
    EXPECT_EQ(curve[20], 0);
    EXPECT_EQ(curve[21], 1);
    EXPECT_EQ(curve[128], 117);
    EXPECT_EQ(curve[254], 254);
    EXPECT_EQ(curve[255], 255);
    BuildLevelCurve(-40, curve);
    EXPECT_EQ(curve[0], 35);
    EXPECT_EQ(curve[128], 145);
    EXPECT_EQ(curve[255], 255);
    BuildLevelCurve(-100, curve);
    EXPECT_EQ(curve[0], 72);
    BuildLevelCurve(-500, curve); // clamped again
    EXPECT_EQ(curve[0], 72);

    struct Case {
        int p;
        bool tone;
        int at[4];
        int expected[4];
    } cases[] = {
        {60, true, {32, 64, 128, 192}, {58, 109, 188, 237}},
        {-75, true, {32, 64, 128, 192}, {0, 8, 53, 136}},
        {50, false, {64, 128, 192, 255}, {102, 178, 229, 255}},
    };
    for (const auto& c : cases) {
        // The same table is rebuilt for each case, with tone set or not, and only four sampled
        // positions are compared.
        BuildThreePointCurve(c.p, c.tone, curve);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(curve[c.at[i]], c.expected[i]) << c.p << " at " << c.at[i];
    }
    BuildThreePointCurve(0, true, curve);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(curve[i], i) << "p = 0 is the identity";
}

// Hue runs on a 0..255 circle, with red at 0, green at 85 and blue at 170. Fully saturated
// primaries get lightness 127, so converting back gives 254 rather than 255, and the 200,100,50
// round trip returns 200,99,49.
TEST(ImageCorrection, HueLightnessSaturation) {
    struct Case {
        Rgb rgb;
        int hue, saturation, lightness;
    } cases[] = {
        {{255, 0, 0}, 0, 255, 127},     {{0, 255, 0}, 85, 255, 127},  {{0, 0, 255}, 170, 255, 127},
        {{200, 100, 50}, 14, 153, 125}, {{128, 128, 128}, 0, 0, 128},
    };
    for (const auto& c : cases) {
        const Hls hls = RgbToHls(c.rgb);
        EXPECT_EQ(hls.hue, c.hue);
        EXPECT_EQ(hls.saturation, c.saturation);
        EXPECT_EQ(hls.lightness, c.lightness);
    }
    struct Back {
        Hls hls;
        Rgb rgb;
    } backs[] = {
        {{0, 127, 255}, {254, 0, 0}},
        {{85, 127, 255}, {0, 254, 0}},
        {{170, 127, 255}, {0, 0, 254}},
        {{14, 125, 153}, {200, 99, 49}},
    };
    for (const auto& c : backs) {
        const Rgb rgb = HlsToRgb(c.hls);
        EXPECT_EQ(rgb.r, c.rgb.r) << int(c.hls.hue);
        EXPECT_EQ(rgb.g, c.rgb.g) << int(c.hls.hue);
        EXPECT_EQ(rgb.b, c.rgb.b) << int(c.hls.hue);
    }
}

TEST(ImageCorrection, NoAdjustmentCopiesAndPixelsAreIndependent) {
    // The buffer holds a 7 by 5 image of 3-byte pixels, 105 bytes. Multiplying i by 37 and
    // truncating to a byte varies the values, and out starts as 0xEE so that any byte left
    // unwritten shows up.
    std::vector<unsigned char> source(3 * 7 * 5);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<unsigned char>(i * 37);
    std::vector<unsigned char> out(source.size(), 0xEE);
    // With all three adjustments zero, the output must be a byte-for-byte copy.
    EXPECT_EQ(QVeVUDCorrectImage(out.data(), source.data(), 7, 5, 0, 0, 0), kCorrectImageOk);
    EXPECT_EQ(out, source);

    // The same pixel everywhere gives the same result everywhere.
    for (std::size_t i = 0; i < source.size(); i += 3) {
        source[i] = 200;
        source[i + 1] = 100;
        source[i + 2] = 50;
    }
    // Every pixel here equals the first reference case, so every output pixel must be 239,153,87,
    // whatever its position.
    EXPECT_EQ(QVeVUDCorrectImage(out.data(), source.data(), 7, 5, 60, 0, 0), kCorrectImageOk);
    for (std::size_t i = 0; i < out.size(); i += 3)
        EXPECT_EQ((Pixel{out[i], out[i + 1], out[i + 2]}), (Pixel{239, 153, 87})) << i;

    // In place.
    EXPECT_EQ(QVeVUDCorrectImage(source.data(), source.data(), 7, 5, 60, 0, 0), kCorrectImageOk);
    // Passing the same buffer as input and output must give the same bytes as the separate-buffer
    // run.
    EXPECT_EQ(source, out);
}

TEST(ImageCorrection, BadArguments) {
    const Pixel in{1, 2, 3};
    Pixel out{9, 9, 9};
    // Each adjustment is limited to -100..100. One out of range returns kCorrectImageBadArgument,
    // yet the input is still copied to the output.
    EXPECT_EQ(QVeVUDCorrectImage(out.data(), in.data(), 1, 1, 101, 0, 0), kCorrectImageBadArgument);
    EXPECT_EQ(out, in) << "an adjustment out of range leaves the copy";
    for (auto [a, b, c] : {std::array{-101, 0, 0}, std::array{0, 101, 0}, std::array{0, 0, -101}}) {
        out = {9, 9, 9};
        EXPECT_EQ(QVeVUDCorrectImage(out.data(), in.data(), 1, 1, a, b, c), kCorrectImageBadArgument);
        EXPECT_EQ(out, in);
    }
    out = {9, 9, 9};
    // These sizes are rejected before anything is written. They are either zero or negative, or
    // their byte count overflows: 715827883 × 3 is 2147483649, just past INT_MAX.
    struct Size {
        int width, height;
    } sizes[] = {{0, 1},     {1, 0},         {-1, 1},           {1, -5},
                 {INT_MAX, 1}, {65536, 65536}, {715827883, 1},
                 {INT_MAX, INT_MAX}}; // the last: a byte count beyond even 64 bits (found by the fuzzer)
    for (const auto& s : sizes) {
        EXPECT_EQ(QVeVUDCorrectImage(out.data(), in.data(), s.width, s.height, 10, 0, 0),
                  kCorrectImageBadArgument)
            << s.width << "x" << s.height;
        EXPECT_EQ(out, (Pixel{9, 9, 9})) << "nothing written";
    }
    // A null output or a null input is rejected, and out keeps its 9,9,9 fill.
    EXPECT_EQ(QVeVUDCorrectImage(nullptr, in.data(), 1, 1, 0, 0, 0), kCorrectImageBadArgument);
    EXPECT_EQ(QVeVUDCorrectImage(out.data(), nullptr, 1, 1, 0, 0, 0), kCorrectImageBadArgument);
    EXPECT_EQ(out, (Pixel{9, 9, 9}));
}

} // namespace
