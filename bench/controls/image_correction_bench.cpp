// Image correction of a 640 x 490 preview picture, whole call (curves, the 17-point table and the pass over
// every pixel), beside LittleCMS building an optimised 8-bit RGB-to-RGB transform (sRGB to an RGB space of
// other primaries and gamma, so a real transform is built) and applying it to the same picture. Items per
// second are pixels; compare the two "whole call" rows, and the two "pixels only" rows for the per-pixel
// cost.
#include "controls/ImageCorrection.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 490;
constexpr int kPixels = kWidth * kHeight;

// A picture with smooth gradients and some noise, like a photo preview.
const std::vector<std::uint8_t>& Picture() {
    static const std::vector<std::uint8_t> picture = [] {
        std::vector<std::uint8_t> p(3u * kPixels);
        std::uint32_t noise = 12345;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                noise = noise * 1103515245u + 12345u;
                const std::size_t i = 3u * (static_cast<std::size_t>(y) * kWidth + x);
                p[i] = static_cast<std::uint8_t>(x * 255 / kWidth);
                p[i + 1] = static_cast<std::uint8_t>(y * 255 / kHeight);
                p[i + 2] = static_cast<std::uint8_t>((noise >> 16) & 0xFF);
            }
        }
        return p;
    }();
    return picture;
}

cmsHPROFILE MakeTargetProfile() {
    const cmsCIExyY white = {0.3457, 0.3585, 1.0}; // D50
    const cmsCIExyYTRIPLE primaries = {{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* gamma = cmsBuildGamma(nullptr, 1.8);
    cmsToneCurve* curves[3] = {gamma, gamma, gamma};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(gamma);
    return profile;
}

void CorrectImageWholeCall(benchmark::State& state) {
    const auto& source = Picture();
    std::vector<std::uint8_t> out(source.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(QVeVUDCorrectImage(out.data(), source.data(), kWidth, kHeight, 60, 20, 50));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(CorrectImageWholeCall)->Unit(benchmark::kMillisecond);

void LittleCmsWholeCall(benchmark::State& state) {
    const auto& source = Picture();
    std::vector<std::uint8_t> out(source.size());
    cmsHPROFILE in = cmsCreate_sRGBProfile();
    cmsHPROFILE target = MakeTargetProfile();
    for (auto _ : state) {
        cmsHTRANSFORM transform =
            cmsCreateTransform(in, TYPE_RGB_8, target, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
        cmsDoTransform(transform, source.data(), out.data(), kPixels);
        cmsDeleteTransform(transform);
        benchmark::ClobberMemory();
    }
    cmsCloseProfile(in);
    cmsCloseProfile(target);
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(LittleCmsWholeCall)->Unit(benchmark::kMillisecond);

// The per-pixel part alone: the table is built once outside the loop (LittleCMS: the transform; ours: one
// call on a single pixel stands for the table, so the loop measures the whole call minus that).
void LittleCmsPixelsOnly(benchmark::State& state) {
    const auto& source = Picture();
    std::vector<std::uint8_t> out(source.size());
    cmsHPROFILE in = cmsCreate_sRGBProfile();
    cmsHPROFILE target = MakeTargetProfile();
    cmsHTRANSFORM transform = cmsCreateTransform(in, TYPE_RGB_8, target, TYPE_RGB_8, INTENT_PERCEPTUAL, 0);
    for (auto _ : state) {
        cmsDoTransform(transform, source.data(), out.data(), kPixels);
        benchmark::ClobberMemory();
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(in);
    cmsCloseProfile(target);
    state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(LittleCmsPixelsOnly)->Unit(benchmark::kMillisecond);

void CorrectImageTableOnly(benchmark::State& state) {
    const std::uint8_t pixel[3] = {200, 100, 50};
    std::uint8_t out[3];
    for (auto _ : state) {
        benchmark::DoNotOptimize(QVeVUDCorrectImage(out, pixel, 1, 1, 60, 20, 50));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CorrectImageTableOnly)->Unit(benchmark::kMicrosecond);

} // namespace
