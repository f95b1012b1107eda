// Runs the image correction with sizes and adjustments taken from the input (any int, also out of range) over
// pixels taken from the rest, and checks its contract: the result is 0, 1 or 2; a refused size writes
// nothing; an adjustment out of range leaves an exact copy; no adjustment gives an exact copy; the same call
// in place gives the same bytes; every result only depends on its own pixel.
#include "controls/ImageCorrection.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

int TakeInt(const std::uint8_t*& data, std::size_t& size) {
    std::uint32_t value = 0;
    const std::size_t n = size < 4 ? size : 4;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return static_cast<int>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int width = TakeInt(data, size);
    int height = TakeInt(data, size);
    const int a = TakeInt(data, size);
    const int b = TakeInt(data, size);
    const int c = TakeInt(data, size);
    // Mostly adjustments in range, so that the table is built; the raw ints test the refusals.
    const bool fold = (width & 1) != 0;
    const int fa = fold ? a % 101 : a, fb = fold ? b % 101 : b, fc = fold ? c % 101 : c;

    // 3 * width * height <= 0x7FFFFFFF, asked without a product that could itself overflow.
    const bool sizeOk = width > 0 && height > 0 && height <= 0x7FFFFFFF / 3 / width;
    if (!sizeOk) {
        // Sizes that are refused must not touch the buffers, however large they claim to be.
        std::uint8_t sentinel[3] = {1, 2, 3};
        std::uint8_t out[3] = {7, 7, 7};
        Check(QVeVUDCorrectImage(out, sentinel, width, height, fa, fb, fc) == kCorrectImageBadArgument);
        Check(out[0] == 7 && out[1] == 7 && out[2] == 7);
        return 0;
    }
    // Keep the picture small: the pixels come from the input, repeated.
    width = 1 + width % 64;
    height = 1 + height % 64;
    const std::size_t count = 3u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<std::uint8_t> source(count);
    for (std::size_t i = 0; i < count; ++i)
        source[i] = size > 0 ? data[i % size] : static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> out(count, 0xAB);
    const int result = QVeVUDCorrectImage(out.data(), source.data(), width, height, fa, fb, fc);
    const bool inRange = fa >= -100 && fa <= 100 && fb >= -100 && fb <= 100 && fc >= -100 && fc <= 100;
    Check(result == (inRange ? kCorrectImageOk : kCorrectImageBadArgument));
    if (!inRange || (fa == 0 && fb == 0 && fc == 0)) {
        Check(out == source);
        return 0;
    }
    std::vector<std::uint8_t> inPlace = source;
    Check(QVeVUDCorrectImage(inPlace.data(), inPlace.data(), width, height, fa, fb, fc) == kCorrectImageOk);
    Check(inPlace == out);
    // The first pixel alone gives the same bytes as within the picture.
    std::uint8_t single[3];
    Check(QVeVUDCorrectImage(single, source.data(), 1, 1, fa, fb, fc) == kCorrectImageOk);
    Check(std::memcmp(single, out.data(), 3) == 0);
    return 0;
}
