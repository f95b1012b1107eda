// The choice index helpers: the family's rule (outside the list: first value / index 0; empty list: -1 / 0)
// and the members that differ from it.
#include "pages/ChoiceIndex.h"

#include "catalog/AllowedValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

// Uses the list {5,0,1}. Indexes 3, -1, -7 and 1000 all yield the first value, 5, never the last
// one or zero.
TEST(ChoiceIndexRule, OutsideTheListAndEmptyLists) {
    const OptionValueList list{5, 0, 1};
    for (const auto& [index, expected] : {std::tuple{0, 5}, {2, 1}, {3, 5}, {-1, 5}, {-7, 5}, {1000, 5}})
        EXPECT_EQ(pages::ValueAtIndex(list, index), expected) << index;
    int found = -1;
    EXPECT_EQ(pages::IndexOfValue(list, 1, &found), 2);
    EXPECT_EQ(found, 1);
    // Value 9 is absent, so it gets index 0, the same as the entry 5. Only the flag, set to 0,
    // tells that the value was not found.
    EXPECT_EQ(pages::IndexOfValue(list, 9, &found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(pages::IndexOfValue(list, 9, nullptr), 0) << "a null flag is allowed";
    // With an empty list, the value read is -1 and the index is 0 with the flag cleared.
    EXPECT_EQ(pages::ValueAtIndex({}, 0), -1);
    EXPECT_EQ(pages::IndexOfValue({}, 0, &found), 0);
    EXPECT_EQ(found, 0);
}

TEST(ChoiceIndexMembers, FittingAndDirection) {
    // The fitting list is 0, 1, 4. Index 3 and index -1 fall back to its first value, 0.
    for (const auto& [index, expected] : {std::tuple{0, 0}, {1, 1}, {2, 4}, {3, 0}, {-1, 0}})
        EXPECT_EQ(pages::ValueAt_PG_FITTN(index), expected) << index;
    EXPECT_EQ(pages::IndexOf_PG_FITTN(4), 2);
    EXPECT_EQ(pages::IndexOf_PG_FITTN(3), 0);
    // The direction list starts with 2 and has 1 at position 2.
    EXPECT_EQ(pages::ValueAt_GR_DIRCT(0), 2);
    EXPECT_EQ(pages::IndexOf_GR_DIRCT(-1), 0) << "an unset direction shows the first entry";
    EXPECT_EQ(pages::IndexOf_GR_DIRCT(1), 2);
}

TEST(ChoiceIndexMembers, PaperTypeOfTheModelWithFoundFlag) {
    OptionValueList types;
    // Expected values come from the catalog's own list for model type 13, so the case does not
    // depend on its contents beyond having two entries.
    GetAllowedValues_PG_PTYPE(types, 13);
    ASSERT_GT(types.size(), 1u);
    int found = -1;
    EXPECT_EQ(pages::IndexOf_PG_PTYPE_PaperSetting(13, types[1], &found), 1);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(pages::IndexOf_PG_PTYPE_PaperSetting(13, 9999, &found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(pages::ValueAt_PG_PTYPE(13, 1), types[1]);
    EXPECT_EQ(pages::ValueAt_PG_PTYPE(13, -1), types[0]);
}

TEST(ChoiceIndexMembers, WeightsOfAModelWithoutWeightsAreEmpty) {
    OptionValueList weights;
    GetAllowedValues_PG_MTWT(weights, 15, -1, nullptr);
    ASSERT_TRUE(weights.empty()) << "model type 15 has no weight list";
    // With an empty weight list, the family rule gives -1 for a value and 0 for an index.
    EXPECT_EQ(pages::ValueAt_PG_MTWT_PaperSetting(15, 0, 0), -1);
    EXPECT_EQ(pages::IndexOf_PG_MTWT(15, 0, 3), 0);
    GetAllowedValues_PG_MTWT(weights, 13, -1, nullptr);
    ASSERT_FALSE(weights.empty());
    // Model type 13 has weights, so an index of -1 yields the first weight.
    EXPECT_EQ(pages::ValueAt_PG_MTWT(13, -1, 0), weights[0]);
}

TEST(ChoiceIndexMembers, ToneOnModelThirteenLooksUpNeighbours) {
    OptionValueList tones;
    GetAllowedValues_CL_TOTO(tones, 13);
    const int positionOfZero = pages::IndexOfValue(tones, 0);
    // On model type 13, a stored tone 1 is looked up as 0 and 3 as 4. Model type 15 looks up the
    // stored value as it is.
    EXPECT_EQ(pages::IndexOf_CL_TOTO(13, 1), positionOfZero);
    EXPECT_EQ(pages::IndexOf_CL_TOTO(13, 3), pages::IndexOfValue(tones, 4));
    OptionValueList other;
    GetAllowedValues_CL_TOTO(other, 15);
    EXPECT_EQ(pages::IndexOf_CL_TOTO(15, 1), pages::IndexOfValue(other, 1))
        << "other types look up unchanged";
}

TEST(ChoiceIndexMembers, RgbCorrectionWithPhotoCorrection) {
    OptionValueList rgb;
    GetAllowedValues_CL_RGBMD(rgb, 13, 0);
    OptionValueList photo;
    GetAllowedValues_CL_RGBMD_PhotoCorrection(photo);
    const int indexOfOne = pages::IndexOfValue(rgb, 1);
    ASSERT_EQ(rgb[static_cast<std::size_t>(indexOfOne)], 1);
    ASSERT_GT(photo.size(), 1u);
    // With the RGB position pointing at value 1 and the last argument 1, the value comes from the
    // photo-correction list at the third argument. With the last argument 0 it stays 1, and a
    // photo position of -1 gives the photo list's first entry.
    EXPECT_EQ(pages::ValueAt_CL_RGBMD_PhotoCorrection(13, indexOfOne, 1, 1), photo[1]);
    EXPECT_EQ(pages::ValueAt_CL_RGBMD_PhotoCorrection(13, indexOfOne, 1, 0), 1);
    EXPECT_EQ(pages::ValueAt_CL_RGBMD_PhotoCorrection(13, indexOfOne, -1, 1), photo[0]);
    int found = -1;
    // With the photo flag 1, value 5 shows the position of RGB value 1 and counts as found.
    EXPECT_EQ(pages::IndexOf_CL_RGBMD(13, 5, 1, &found), indexOfOne);
    EXPECT_EQ(found, 1);
    pages::IndexOf_CL_RGBMD(13, 5, 0, &found);
    EXPECT_EQ(found, std::find(rgb.begin(), rgb.end(), 5) != rgb.end() ? 1 : 0) << "looked up unchanged";
}

// The output range of imposition and the booklet's manual-feed side (model type 13 has automatic duplex, 15
// has not: its list starts at 1, so a stored 0 shows the first entry).
TEST(ChoiceIndexMembers, ImpositionRangeAndManualSide) {
    // The imposition range list has 3 at position 1. Value 2 is not in it and shows position 0.
    EXPECT_EQ(pages::ValueAt_OUT_IMSR(1), 3);
    EXPECT_EQ(pages::IndexOf_OUT_IMSR(3), 1);
    EXPECT_EQ(pages::IndexOf_OUT_IMSR(2), 0);
    for (const auto& [model, value, index] : {std::tuple{13, 0, 0}, {13, 2, 2}, {15, 0, 0}, {15, 2, 1}})
        EXPECT_EQ(pages::IndexOf_OUT_BKLF(model, value), index) << model << " " << value;
    // Reading position 0 on model type 15 gives 1, while on model type 13 it gives 0.
    EXPECT_EQ(pages::ValueAt_OUT_BKLF(15, 0), 1);
    EXPECT_EQ(pages::ValueAt_OUT_BKLF(13, 0), 0);
    EXPECT_EQ(pages::ValueAt_OUT_BKLF(15, 5), 1) << "outside the list: the first value";
}

} // namespace
