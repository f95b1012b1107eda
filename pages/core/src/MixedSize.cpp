/*
 * Converts the packed 32-bit mixed-size word into five separate fields and back, using the bit
 * masks and low bits of ddb::SmxFieldTable. A field with all its bits set means "unset" and is
 * read as -1. It also maps the page's list positions to size, orientation and rotation codes and
 * back. ShowMixedSize and WordOfShownMixedSize chain these steps: word to fields to list
 * positions, and back again. Because of this, an unset or unlisted value comes back stored as the
 * first entry of its list.
 */
#include "pages/MixedSize.h"

#include "optionmodel/PrintOptionRecord.h"

#include <array>
#include <cstddef>
#include <span>

namespace pages {

namespace {

constexpr std::array<int, 6> kSizes = {1, 2, 5, 6, 12, 16};
constexpr std::array<int, 2> kOrientations = {1, 2};
constexpr std::array<int, 4> kRotations = {0, 1, 2, 3};
// Size pairs of one paper family (each way round).
constexpr std::array<std::array<int, 2>, 3> kPairs = {{{1, 2}, {5, 6}, {12, 16}}};

// The five masks must add up to the full 32-bit word, so the field table's layout leaves no bit
// over.
static_assert(ddb::SmxFieldTable[0].Mask() + ddb::SmxFieldTable[1].Mask() + ddb::SmxFieldTable[2].Mask() +
                      ddb::SmxFieldTable[3].Mask() + ddb::SmxFieldTable[4].Mask() ==
                  0xFFFFFFFFu,
              "the five fields fill the word");

// A field whose bits are all set reads as -1, so the highest storable value is one below that. For
// example, printMixed has bits 0..1: 0b11 reads -1 and 0b01 reads 1.
int Field(std::uint32_t word, ddb::SmxFieldT field) noexcept {
    const ddb::SmxFieldInfo& info = ddb::SmxFieldTable[static_cast<std::size_t>(field)];
    const std::uint32_t bits = word & info.Mask();
    return bits == info.Mask() ? -1 : static_cast<int>(bits >> info.lowBit);
}

// -1 writes the field's full mask (the unset mark). Any other value is shifted and then cut to the
// field's width, so with width 2 the value 5 (0b101) is stored as 1.
std::uint32_t FieldBits(ddb::SmxFieldT field, int value) noexcept {
    const ddb::SmxFieldInfo& info = ddb::SmxFieldTable[static_cast<std::size_t>(field)];
    return value == -1 ? info.Mask() : (static_cast<std::uint32_t>(value) << info.lowBit) & info.Mask();
}

// An index outside the list, negative or too large, yields the first entry. The shown lists here
// are never empty.
int At(std::span<const int> list, int index) noexcept {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : list.front();
}

// The first match wins. An absent value yields 0, the same index as the first entry, so a miss
// cannot be told from a hit on the first entry.
int IndexOf(std::span<const int> list, int value) noexcept {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == value)
            return static_cast<int>(i);
    return 0;
}

} // namespace

MixedSizeFields UnpackMixedSize(std::uint32_t word) noexcept {
    using ddb::SmxFieldT;
    return {Field(word, SmxFieldT::OUT_SMX), Field(word, SmxFieldT::OUT_SMXFSZ),
            Field(word, SmxFieldT::OUT_SMXFOR), Field(word, SmxFieldT::OUT_SMXMOR),
            Field(word, SmxFieldT::OUT_SMXROT)};
}

std::uint32_t PackMixedSize(const MixedSizeFields& fields) noexcept {
    using ddb::SmxFieldT;
    return FieldBits(SmxFieldT::OUT_SMX, fields.printMixed) |
           FieldBits(SmxFieldT::OUT_SMXFSZ, fields.firstSize) |
           FieldBits(SmxFieldT::OUT_SMXFOR, fields.firstOrientation) |
           FieldBits(SmxFieldT::OUT_SMXMOR, fields.mixedOrientation) |
           FieldBits(SmxFieldT::OUT_SMXROT, fields.rotation);
}

int MixedSizeAt(int index) noexcept {
    return At(kSizes, index);
}
int MixedOrientationAt(int index) noexcept {
    return At(kOrientations, index);
}
int MixedRotationAt(int index) noexcept {
    return At(kRotations, index);
}
int IndexOfMixedSize(int code) noexcept {
    return IndexOf(kSizes, code);
}
int IndexOfMixedOrientation(int value) noexcept {
    return IndexOf(kOrientations, value);
}
int IndexOfMixedRotation(int value) noexcept {
    return IndexOf(kRotations, value);
}

// Returns the other size of the pair in either direction, e.g. 12 gives 16 and 16 gives 12. A code
// in no pair, including -1, gives -1.
int PairedMixedSize(int code) noexcept {
    for (const auto& pair : kPairs) {
        if (pair[0] == code)
            return pair[1];
        if (pair[1] == code)
            return pair[0];
    }
    return -1;
}

MixedSizeShown ShowMixedSize(std::uint32_t word) noexcept {
    const MixedSizeFields fields = UnpackMixedSize(word);
    // The box is ticked only for a stored 1; unset (-1) and any other value such as 2 show it
    // unticked.
    return {fields.printMixed == 1 ? 1 : 0, IndexOfMixedSize(fields.firstSize),
            IndexOfMixedOrientation(fields.firstOrientation),
            IndexOfMixedOrientation(fields.mixedOrientation), IndexOfMixedRotation(fields.rotation)};
}

std::uint32_t WordOfShownMixedSize(const MixedSizeShown& shown) noexcept {
    // Worked case: the unset word 0xFFFFFFFF shows all zeros, which stores {0,1,1,1,0}. That is
    // 1<<2 + 1<<11 + 1<<17 = 133124.
    return PackMixedSize({shown.printMixed == 1 ? 1 : 0, MixedSizeAt(shown.firstSize),
                          MixedOrientationAt(shown.firstOrientation),
                          MixedOrientationAt(shown.mixedOrientation), MixedRotationAt(shown.rotation)});
}

} // namespace pages
