#pragma once
// The mixed-size settings of a job: five small options packed into the one 32-bit OUT_SMX word of the option
// record (the bit layout is the record's, ddb::SmxFieldTable), and what the mixed-size page shows of them.
//
// A field whose bits are all set is not set and reads as -1; writing -1 sets all its bits, any other value is
// cut to the field's width. The five fields fill the word, so a word is wholly described by its fields.
//
// Portable (both builds).
#include <cstdint>

namespace pages {

// The option values of the five fields (-1: not set).
struct MixedSizeFields {
    int printMixed = -1;       // OUT_SMX, bits 0-1: 0 off, 1 on
    int firstSize = -1;        // OUT_SMXFSZ, bits 2-10: the first page's size code
    int firstOrientation = -1; // OUT_SMXFOR, bits 11-16: 1 portrait, 2 landscape
    int mixedOrientation = -1; // OUT_SMXMOR, bits 17-22: the other size's pages, as OUT_SMXFOR
    int rotation = -1;         // OUT_SMXROT, bits 23-31: 0 none, 1 portrait, 2 landscape, 3 both pages turned
    bool operator==(const MixedSizeFields&) const = default;
};

MixedSizeFields UnpackMixedSize(std::uint32_t word) noexcept;
std::uint32_t PackMixedSize(const MixedSizeFields& fields) noexcept;

// The page's lists, fixed for every printer model: sizes 1, 2, 5, 6, 12, 16 ("A3", "A4", "B4", "B5",
// "8.5x11", "11x17"), orientations 1, 2, rotations 0 to 3. An index outside a list stands for its first
// value; a value outside it for index 0.
int MixedSizeAt(int index) noexcept;
int MixedOrientationAt(int index) noexcept;
int MixedRotationAt(int index) noexcept;
int IndexOfMixedSize(int code) noexcept;
int IndexOfMixedOrientation(int value) noexcept;
int IndexOfMixedRotation(int value) noexcept;
// The size printed with a first-page size: A3 and A4, B4 and B5, 8.5x11 and 11x17 pair each way round; -1
// for any other code.
int PairedMixedSize(int code) noexcept;

// What the page shows of a word: the check state of "print mixed sizes" (checked for the value 1 only) and
// the four list positions (an unset or unlisted value shows the list's first entry).
struct MixedSizeShown {
    int printMixed = 0;
    int firstSize = 0;
    int firstOrientation = 0;
    int mixedOrientation = 0;
    int rotation = 0;
    bool operator==(const MixedSizeShown&) const = default;
};
MixedSizeShown ShowMixedSize(std::uint32_t word) noexcept;
// The word the shown state stands for: every field from its control (a list without a selection stands for
// its first value, an unticked box for 0).
std::uint32_t WordOfShownMixedSize(const MixedSizeShown& shown) noexcept;

} // namespace pages
