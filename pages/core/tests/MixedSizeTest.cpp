// The packed mixed-size word: every field both ways, the unset marks, the worked words, and what the
// mixed-size page shows of a word and stores from what it shows.
#include "optionmodel/OptionKeys.h"
#include "pages/MixedSize.h"

#include "optionmodel/OptionValues.h"
#include "optionmodel/PrintOption.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using pages::MixedSizeFields;
using pages::MixedSizeShown;

// Each field alone: its lowest value, its highest value and its unset mark, with every other field unset.
TEST(MixedSizeTest, EveryFieldBothWays) {
    struct Case {
        OptionKey key;
        int MixedSizeFields::*field;
        unsigned lowBit;
        unsigned width;
    };
    const Case cases[] = {
        {key::OUT_SMX, &MixedSizeFields::printMixed, 0, 2},
        {key::OUT_SMXFSZ, &MixedSizeFields::firstSize, 2, 9},
        {key::OUT_SMXFOR, &MixedSizeFields::firstOrientation, 11, 6},
        {key::OUT_SMXMOR, &MixedSizeFields::mixedOrientation, 17, 6},
        {key::OUT_SMXROT, &MixedSizeFields::rotation, 23, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::uint32_t mask = ((std::uint32_t{1} << c.width) - 1u) << c.lowBit;
        const int highest = static_cast<int>((std::uint32_t{1} << c.width) - 2u); // all bits set is the mark
        for (int value : {0, 1, highest, -1}) {
            SCOPED_TRACE(value);
            MixedSizeFields fields;
            fields.*c.field = value;
            const std::uint32_t word = pages::PackMixedSize(fields);
            const std::uint32_t bits = value == -1 ? mask : static_cast<std::uint32_t>(value) << c.lowBit;
            EXPECT_EQ(word & mask, bits);
            EXPECT_EQ(word & ~mask, ~mask) << "the other fields stay unset";
            EXPECT_EQ(pages::UnpackMixedSize(word), fields);
            // The record reads the same field through its key.
            ddb::CPrintOption record;
            record.m_Record.m_SmxWord = word;
            EXPECT_EQ(GetOptionValue(&record, c.key), std::to_string(value));
        }
        MixedSizeFields tooWide;
        tooWide.*c.field = static_cast<int>(std::uint32_t{1} << c.width) + 1; // cut to the width: 1
        EXPECT_EQ(pages::UnpackMixedSize(pages::PackMixedSize(tooWide)).*c.field, 1);
    }
}

TEST(MixedSizeTest, WorkedWords) {
    struct Case {
        std::uint32_t word;
        MixedSizeFields fields;
    };
    const Case cases[] = {
        {264201u, {1, 2, 1, 2, 0}},          // on, "A4", portrait, landscape, no rotation
        {25301041u, {1, 12, 2, 1, 3}},       // on, "8.5x11", landscape, portrait, both turned
        {133124u, {0, 1, 1, 1, 0}},          // what an untouched -1 would be stored as
        {0xFFFFFFFFu, {-1, -1, -1, -1, -1}}, // nothing set
        {0u, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(pages::PackMixedSize(c.fields), c.word);
        EXPECT_EQ(pages::UnpackMixedSize(c.word), c.fields);
    }
}

TEST(MixedSizeTest, ListsAndPairs) {
    const int sizes[] = {1, 2, 5, 6, 12, 16};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pages::MixedSizeAt(i), sizes[i]);
        EXPECT_EQ(pages::IndexOfMixedSize(sizes[i]), i);
    }
    for (int outside : {-1, 6, 100})
        EXPECT_EQ(pages::MixedSizeAt(outside), 1);
    for (int absent : {-1, 0, 3, 511})
        EXPECT_EQ(pages::IndexOfMixedSize(absent), 0);
    EXPECT_EQ(pages::MixedOrientationAt(1), 2);
    EXPECT_EQ(pages::MixedOrientationAt(2), 1);
    EXPECT_EQ(pages::IndexOfMixedOrientation(63), 0);
    EXPECT_EQ(pages::MixedRotationAt(3), 3);
    EXPECT_EQ(pages::MixedRotationAt(-1), 0);
    EXPECT_EQ(pages::IndexOfMixedRotation(3), 3);
    EXPECT_EQ(pages::IndexOfMixedRotation(4), 0);
    const int pairs[][2] = {{1, 2}, {2, 1}, {5, 6}, {6, 5}, {12, 16}, {16, 12}, {3, -1}, {-1, -1}, {0, -1}};
    for (const auto& pair : pairs)
        EXPECT_EQ(pages::PairedMixedSize(pair[0]), pair[1]) << pair[0];
}

// Record in -> what the page shows -> the word stored from it.
TEST(MixedSizeTest, ShownAndStored) {
    struct Case {
        std::uint32_t word;
        MixedSizeShown shown;
        std::uint32_t stored;
    };
    const Case cases[] = {
        {0xFFFFFFFFu, {0, 0, 0, 0, 0}, 133124u}, // unset: unticked, "A3", portrait, portrait, "しない"
        {264201u, {1, 1, 0, 1, 0}, 264201u},
        {25301041u, {1, 4, 1, 0, 3}, 25301041u},
        {pages::PackMixedSize({2, 3, 5, 9, 7}), {0, 0, 0, 0, 0}, 133124u}, // values the lists lack
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(pages::ShowMixedSize(c.word), c.shown);
        EXPECT_EQ(pages::WordOfShownMixedSize(c.shown), c.stored);
    }
    // Lists without a selection store their first values.
    EXPECT_EQ(pages::WordOfShownMixedSize({1, -1, -1, -1, -1}), pages::PackMixedSize({1, 1, 1, 1, 0}));
}

} // namespace
