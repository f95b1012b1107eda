// The layers of the finishing preview, by finishing values.
#include "rules/FinishingPreview.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using rules::FinishingValues;

// One preview: the finishing values (staple, punch, fold, perfect binding), the hole-count index,
// the perfect-binding picture (-1 for none), and the layers expected in order.
struct LayerCase {
    const char* name;
    FinishingValues values;
    int holeIndex;
    int perfectBindingImage;
    std::vector<int> layers;
};

// Traced rule of these rows: 16080 always comes first, then the paper picture for the fold, then
// the staple and punch pictures. On folds 7 and 8 the Z-fold versions are used, and any lookup
// giving -1 is left out. For example, {1, 1, 8, 0} with index 0 gives 16113, 16158 and 16149 from
// the tables below. A conflict, such as staple 2 on fold 8, leaves only 16201 after 16080. A
// perfect-binding value replaces paper, staple and punch with its picture.
const LayerCase kLayerCases[] = {
    {"staple top left, punch left, two holes, flat", {1, 1, 0, 0}, 0, -1, {16080, 16112, 16132, 16127}},
    {"the same on a Z fold (left binding)", {1, 1, 8, 0}, 0, -1, {16080, 16113, 16158, 16149}},
    {"the same on a Z fold (right binding)", {1, 0, 7, 0}, 0, -1, {16080, 16114, 16159}},
    {"a forbidden pair shows the information symbol only", {2, 0, 8, 0}, 0, -1, {16080, 16201}},
    {"a half fold draws no staple and no punch", {0, 0, 1, 0}, 0, -1, {16080, 16108}},
    {"a fold without its own picture is flat paper", {0, 0, 12, 0}, 0, -1, {16080, 16112}},
    {"nothing set: frame and flat paper", {0, 0, 0, 0}, 0, -1, {16080, 16112}},
    {"values the lists cannot show: frame and flat paper", {-1, -1, -1, -1}, 0, -1, {16080, 16112}},
    {"four holes on top", {0, 3, 0, 0}, 1, -1, {16080, 16112, 16123}},
    {"three holes on a Z fold, bottom", {0, 4, 8, 0}, 2, -1, {16080, 16113, 16147}},
    {"an unknown hole count draws no holes", {0, 1, 0, 0}, 3, -1, {16080, 16112}},
    {"a perfect-binding setting shows its summary", {0, 0, 0, 2}, 0, 16235, {16080, 16235}},
    {"a perfect-binding setting without a picture", {0, 0, 0, 2}, 0, -1, {16080}},
    {"perfect binding with a staple is a conflict", {1, 0, 0, 2}, 0, 16235, {16080, 16201}},
};

// Vectors are compared whole, so the order of layers matters as well as their set.
TEST(FinishingPreview, LayersByCombination) {
    for (const LayerCase& c : kLayerCases)
        EXPECT_EQ(rules::ChooseFinishingPreviewLayers(c.values, c.holeIndex, c.perfectBindingImage), c.layers)
            << c.name;
}

// Only the nine folds in the map have their own paper picture. Every other value from -1 to 13,
// including 0, 9, 10, 12 and 13, gives the flat 16112.
TEST(FinishingPreview, PaperByFold) {
    const std::map<int, int> folded{{1, 16108}, {2, 16109}, {3, 16110}, {4, 16111}, {5, 16115},
                                    {6, 16107}, {7, 16114}, {8, 16113}, {11, 16182}};
    for (int fold = -1; fold <= 13; ++fold)
        EXPECT_EQ(rules::GetPaperImage(fold), folded.contains(fold) ? folded.at(fold) : 16112) << fold;
}

// Staples 18 to 35 repeat the pictures of 1 to 17, and 30 and 31 both repeat 9. Only staples 1 and
// 4 differ between Z fold 7 and 8. Staples 9, 30 and 31 have no Z-fold picture.
TEST(FinishingPreview, StapleMarksForEveryStaple) {
    // staple value -> flat picture, Z fold 7, Z fold 8
    const std::map<int, std::array<int, 3>> pictures{
        {1, {16132, 16159, 16158}},  {18, {16132, 16159, 16158}}, {2, {16133, 16160, 16160}},
        {19, {16133, 16160, 16160}}, {3, {16137, 16164, 16164}},  {20, {16137, 16164, 16164}},
        {4, {16138, 16202, 16166}},  {21, {16138, 16202, 16166}}, {5, {16131, 16157, 16157}},
        {22, {16131, 16157, 16157}}, {6, {16136, 16163, 16163}},  {23, {16136, 16163, 16163}},
        {7, {16141, 16169, 16169}},  {24, {16141, 16169, 16169}}, {8, {16144, 16172, 16172}},
        {25, {16144, 16172, 16172}}, {9, {16128, -1, -1}},        {30, {16128, -1, -1}},
        {31, {16128, -1, -1}},       {10, {16129, 16173, 16173}}, {26, {16129, 16173, 16173}},
        {11, {16134, 16161, 16161}}, {27, {16134, 16161, 16161}}, {12, {16139, 16167, 16167}},
        {28, {16139, 16167, 16167}}, {13, {16142, 16170, 16170}}, {29, {16142, 16170, 16170}},
        {14, {16130, 16174, 16174}}, {32, {16130, 16174, 16174}}, {15, {16135, 16162, 16162}},
        {33, {16135, 16162, 16162}}, {16, {16140, 16168, 16168}}, {34, {16140, 16168, 16168}},
        {17, {16143, 16171, 16171}}, {35, {16143, 16171, 16171}},
    };
    // Runs past both ends of the map, so -1, 0 and 36 to 40 must give -1 in all three lookups.
    for (int staple = -1; staple <= 40; ++staple) {
        const std::array<int, 3> none{-1, -1, -1};
        const auto& want = pictures.contains(staple) ? pictures.at(staple) : none;
        EXPECT_EQ(rules::GetStapleImage(staple), want[0]) << staple;
        EXPECT_EQ(rules::GetStapleImageForZFold(staple, 7), want[1]) << staple;
        EXPECT_EQ(rules::GetStapleImageForZFold(staple, 8), want[2]) << staple;
    }
}

TEST(FinishingPreview, PunchHolesForEverySideAndCount) {
    // side -> two, four, three holes flat; then on a Z fold
    const std::map<int, std::array<int, 6>> pictures{
        {1, {16127, 16117, 16116, 16149, 16151, 16150}},
        {2, {16118, 16120, 16119, 16152, 16154, 16153}},
        {3, {16121, 16123, 16122, 16155, 16145, 16156}},
        {4, {16124, 16126, 16125, 16146, 16148, 16147}},
    };
    for (int punch = -1; punch <= 14; ++punch)
        for (int holes = -1; holes <= 3; ++holes) {
            // Punches 9 to 12 take the pictures of sides 1 to 4. For example, punch 11 with hole
            // index 2 gives side 3's 16122 flat and 16156 on a Z fold.
            const int side = punch >= 9 && punch <= 12 ? punch - 8 : punch;
            // Any other punch (0, 5 to 8, 13, 14) or an index outside 0 to 2 gives -1.
            const bool known = pictures.contains(side) && holes >= 0 && holes <= 2;
            EXPECT_EQ(rules::GetPunchImage(punch, holes), known ? pictures.at(side)[holes] : -1)
                << punch << "/" << holes;
            // The Z-fold pictures sit three places after the flat ones in each row.
            EXPECT_EQ(rules::GetPunchImageForZFold(punch, holes), known ? pictures.at(side)[holes + 3] : -1)
                << punch << "/" << holes;
        }
}

TEST(FinishingPreview, PerfectBindingSummaryByKey) {
    const std::map<std::string, int> pictures{
        {"Left_Both", 16227},   {"Left_Outside", 16230},   {"Left_Inside", 16228},   {"Left_None", 16229},
        {"Right_Both", 16231},  {"Right_Outside", 16234},  {"Right_Inside", 16232},  {"Right_None", 16233},
        {"Top_Both", 16235},    {"Top_Outside", 16222},    {"Top_Inside", 16236},    {"Top_None", 16237},
        {"Bottom_Both", 16223}, {"Bottom_Outside", 16226}, {"Bottom_Inside", 16224}, {"Bottom_None", 16225},
        {"Trim", 16238},
    };
    for (const auto& [key, picture] : pictures)
        EXPECT_EQ(rules::GetPerfectBindingImage(key), picture) << key;
    // Matching is exact: another case, a trailing blank, a side without its suffix, or empty text
    // all give -1.
    for (const char* key : {"", "top_both", "Top_Both ", "Left", "true"})
        EXPECT_EQ(rules::GetPerfectBindingImage(key), -1) << key;
}

// The profile lists hold "n-value" entries; gaps and missing entries give empty values.
TEST(FinishingPreview, ProfileEntryValues) {
    struct Case {
        const char* entry;
        const char* value;
    };
    // Only the text up to and including the first '-' is removed. So "12-a-b" gives "a-b", "-x"
    // gives "x", "3-" gives "", and text without '-' is returned whole.
    for (const Case& c : {Case{"1-Top_Both", "Top_Both"}, Case{"12-a-b", "a-b"}, Case{"plain", "plain"},
                          Case{"3-", ""}, Case{"", ""}, Case{"-x", "x"}})
        EXPECT_EQ(rules::ProfileEntryValue(std::string_view(c.entry)), c.value) << c.entry;
    const std::vector<std::string> list{"1-true", "PerfectBind_EnableTrim2", "3-false"};
    // The results match the n-th entry counted from 1 with its prefix removed: 1 gives "true" and
    // 3 gives "false".
    EXPECT_EQ(rules::ProfileEntryValue(list, 1), "true");
    EXPECT_EQ(rules::ProfileEntryValue(list, 2), "PerfectBind_EnableTrim2") << "a gap keeps its placeholder";
    EXPECT_EQ(rules::ProfileEntryValue(list, 3), "false");
    // Zero, negative and past-the-end numbers give empty text.
    for (int n : {0, -1, 4})
        EXPECT_EQ(rules::ProfileEntryValue(list, n), "") << n;
}

TEST(FinishingPreview, CommentLineBreaks) {
    struct Case {
        const char* value;
        const char* text;
    };
    // Only the lowercase "#xA" becomes CR LF, and it consumes exactly three characters, so "#xAA"
    // keeps its second A. "#x" alone and "#XA" stay as written.
    for (const Case& c : {Case{"A#xAB", "A\r\nB"}, Case{"#xA", "\r\n"}, Case{"A#xA#xAB", "A\r\n\r\nB"},
                          Case{"#x", "#x"}, Case{"A#XAB", "A#XAB"}, Case{"", ""}, Case{"#xAA", "\r\nA"}})
        EXPECT_EQ(rules::PerfectBindingCommentText(c.value), c.text) << c.value;
}

TEST(FinishingPreview, PerfectBindingMarks) {
    // The third name is empty, and the last equals the none text passed below.
    const std::vector<std::string> names{"1-a", "2-b", "", "4-d", "none"};
    const std::vector<std::string> trims{"1-true", "2-false", "3-true", "4-true"};
    struct Case {
        const char* name;
        bool hardwareMissing;
        std::vector<std::string> trims;
        std::vector<std::string> marked;
    };
    // With hardware missing, every name but "none" is marked, the empty one included. With
    // hardware, a name is marked when its trimming entry at the same position reads "true". The
    // empty name at position 3 is still left out, and names past the end of the trimming list are
    // never marked.
    const Case cases[] = {
        {"no hardware: every name but none", true, trims, {"1-a", "2-b", "", "4-d"}},
        {"hardware: the trimming settings", false, trims, {"1-a", "4-d"}},
        {"a shorter trimming list marks nothing beyond it", false, {"1-true"}, {"1-a"}},
        {"no trimming list", false, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::PerfectBindingMarkedNames(names, c.trims, c.hardwareMissing, "none", "true"),
                  c.marked)
            << c.name;
    // Drops only the entries equal to the given none text.
    EXPECT_EQ(rules::MarkAllButNone({"none", "x", "y"}, "none"), (std::vector<std::string>{"x", "y"}));
}

TEST(FinishingPreview, OutputTrayMarksByMissingHardware) {
    struct Case {
        rules::OutputTrayHardware hardware;
        std::vector<int> codes;
    };
    // Each missing flag adds its own codes: the first 6, 9 and 13; the second 8 and 16; the third
    // 3 and 15; the fourth 12. With all four missing, the codes come in that flag order.
    const Case cases[] = {
        {{1, 1, 1, 1}, {}},      {{0, 1, 1, 1}, {6, 9, 13}}, {{1, 0, 1, 1}, {8, 16}},
        {{1, 1, 0, 1}, {3, 15}}, {{1, 1, 1, 0}, {12}},       {{0, 0, 0, 0}, {6, 9, 13, 8, 16, 3, 15, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::MarkedOutputTrayCodes(c.hardware), c.codes);
}

} // namespace
