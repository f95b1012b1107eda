#include "platform/FileSystemCase.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

// How a range of lower-case letters finds its upper case.
enum class FoldT {
    Offset,   // upper = unit - delta
    PairOdd,  // upper-case letter at the even unit, lower case at the odd unit after it
    PairEven, // upper-case letter at the odd unit, lower case at the even unit after it
    Single,   // upper = delta (one unit)
};

struct FoldRange {
    char16_t first, last;
    FoldT kind;
    char16_t delta;
};

// Sorted by first, not overlapping. Letters of the code pages 932 and 1250-1258, as the system's table has
// them (the test over every character of those code pages holds it to the system's): the micro sign, the
// dotless i and the final sigma have no upper case there.
constexpr FoldRange kFolds[] = {
    {u'a', u'z', FoldT::Offset, 0x20},
    {0x00E0, 0x00F6, FoldT::Offset, 0x20},
    {0x00F8, 0x00FE, FoldT::Offset, 0x20},
    {0x00FF, 0x00FF, FoldT::Single, 0x0178},
    {0x0100, 0x012F, FoldT::PairOdd, 0},
    {0x0132, 0x0137, FoldT::PairOdd, 0},
    {0x0139, 0x0148, FoldT::PairEven, 0},
    {0x014A, 0x0177, FoldT::PairOdd, 0},
    {0x0179, 0x017E, FoldT::PairEven, 0},
    {0x0192, 0x0192, FoldT::Single, 0x0191},
    {0x01A0, 0x01A5, FoldT::PairOdd, 0},
    {0x01AF, 0x01B0, FoldT::PairEven, 0},
    {0x03AC, 0x03AC, FoldT::Single, 0x0386},
    {0x03AD, 0x03AF, FoldT::Offset, 0x25},
    {0x03B1, 0x03C1, FoldT::Offset, 0x20}, // the final sigma (0x03C2) stands for itself
    {0x03C3, 0x03CB, FoldT::Offset, 0x20},
    {0x03CC, 0x03CC, FoldT::Single, 0x038C},
    {0x03CD, 0x03CE, FoldT::Offset, 0x3F},
    {0x0430, 0x044F, FoldT::Offset, 0x20},
    {0x0450, 0x045F, FoldT::Offset, 0x50},
    {0x0460, 0x0481, FoldT::PairOdd, 0},
    {0x048A, 0x04BF, FoldT::PairOdd, 0},
    {0x04C1, 0x04CE, FoldT::PairEven, 0},
    {0x04CF, 0x04CF, FoldT::Single, 0x04C0},
    {0x04D0, 0x052F, FoldT::PairOdd, 0},
    {0x2170, 0x217F, FoldT::Offset, 0x10}, // small Roman numerals
    {0x24D0, 0x24E9, FoldT::Offset, 0x1A}, // circled small letters
    {0xFF41, 0xFF5A, FoldT::Offset, 0x20}, // full-width small letters
};

constexpr bool IsSortedAndApart() {
    for (std::size_t i = 0; i + 1 < std::size(kFolds); ++i)
        if (kFolds[i].first > kFolds[i].last || kFolds[i].last >= kFolds[i + 1].first)
            return false;
    return true;
}
static_assert(IsSortedAndApart());

} // namespace

char16_t UpcaseAsFileSystem(char16_t unit) {
    const auto* range = std::upper_bound(std::begin(kFolds), std::end(kFolds), unit,
                                         [](char16_t u, const FoldRange& r) { return u < r.first; });
    if (range == std::begin(kFolds))
        return unit;
    --range;
    if (unit > range->last)
        return unit;
    switch (range->kind) {
        case FoldT::Offset:
            return static_cast<char16_t>(unit - range->delta);
        case FoldT::PairOdd:
            return (unit & 1) != 0 ? static_cast<char16_t>(unit - 1) : unit;
        case FoldT::PairEven:
            return (unit & 1) == 0 ? static_cast<char16_t>(unit - 1) : unit;
        case FoldT::Single:
            return range->delta;
    }
    return unit;
}

std::u16string UpcaseAsFileSystem(std::u16string_view text) {
    std::u16string upper(text);
    for (char16_t& unit : upper)
        unit = UpcaseAsFileSystem(unit);
    return upper;
}

} // namespace platform
