// The sheet's fixed tables and pure decisions: tray lists and flags by model, profile tray names, the feature
// counts of the cross-page checks, the duplex restrictions, the profile path and the bounded names.
#include "sheet/SheetRules.h"

#include "optionmodel/PrintOptionRecord.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace sheetrules;

// Matching is exact: a different case, a trailing space, an empty name or an unknown tray all give
// -1. The codes do not follow the tray numbers: Tray5 is 10 and Manual is 5.
TEST(SheetRulesTest, TrayNamesMapExactly) {
    const struct {
        const char* name;
        int code;
    } cases[] = {{"Tray1", 1},  {"Tray4", 4},  {"Tray5", 10},  {"Tray6", 7}, {"Tray7", 8}, {"Tray8", 9},
                 {"Manual", 5}, {"tray1", -1}, {"Tray1 ", -1}, {"", -1},     {"Tray9", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(TrayNameToCode(c.name), c.code) << c.name;
    }
}

// Each row compares the whole list in order. Mode changes the list only by adding 25: model 13
// gets it in mode 7 but not mode 1, and model 99 gets the plain 0-4 list with 25 added in mode 11
// but not in mode 0.
TEST(SheetRulesTest, DefaultTraysByModelAndMode) {
    const struct {
        int model;
        int mode;
        std::vector<int> codes;
    } cases[] = {
        {15, 1, {0, 1, 2, 3, 4, 25}},       {15, 7, {0, 1, 2, 3, 4, 25}},
        {13, 1, {0, 1, 2, 3, 7, 8, 9, 5}},  {13, 7, {0, 1, 2, 3, 7, 8, 9, 5, 25}},
        {1, 3, {0, 1, 2, 3, 4, 6, 5}},      {16, 11, {0, 1, 2, 3, 7, 8, 5}},
        {14, 2, {0, 1, 2, 3, 7, 8, 5, 25}}, {20, 10, {0, 1, 2, 3, 4, 7, 5}},
        {99, 0, {0, 1, 2, 3, 4}},           {99, 11, {0, 1, 2, 3, 4, 25}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultTrayCodes(c.model, c.mode), c.codes) << "model " << c.model << " mode " << c.mode;
    }
}

// Both flags start at -5, and every call writes into the same two ints. So wherever a model leaves
// a flag unwritten, the value from the previous call shows through; models 1 and 7 both clear
// special.
TEST(SheetRulesTest, ModelTrayFlagsKeepSpecialWhereTheModelLeavesIt) {
    int manual = -5;
    int special = -5;
    ApplyModelTrayFlags(15, &manual, &special);
    EXPECT_EQ(manual, 0);
    EXPECT_EQ(special, 1);
    ApplyModelTrayFlags(17, &manual, &special); // after 15: special stays
    EXPECT_EQ(manual, 1);
    EXPECT_EQ(special, 1);
    ApplyModelTrayFlags(1, &manual, &special);
    EXPECT_EQ(manual, 1);
    EXPECT_EQ(special, 0);
    ApplyModelTrayFlags(13, &manual, &special);
    EXPECT_EQ(manual, 1);
    EXPECT_EQ(special, 1);
    ApplyModelTrayFlags(7, &manual, &special);
    EXPECT_EQ(manual, 0);
    EXPECT_EQ(special, 0);
}

// Four predicates are checked over modes 0-11. Mode 7, for example, has a check column, is a
// bulk-edit mode and takes the job over. Mode 11 has a check column and is one-bit, but is neither
// bulk-edit nor a job mode.
TEST(SheetRulesTest, ModeGroups) {
    for (int mode = 0; mode < 12; ++mode) {
        const bool column = mode == 3 || mode == 4 || mode == 7 || mode == 8 || mode == 10 || mode == 11;
        EXPECT_EQ(HasCheckColumn(mode), column) << mode;
        EXPECT_EQ(IsBulkEditMode(mode), mode == 7 || mode == 8 || mode == 10) << mode;
        EXPECT_EQ(IsOneBitMode(mode), mode >= 9) << mode;
        const bool job =
            mode == 2 || mode == 4 || mode == 5 || mode == 7 || mode == 8 || mode == 9 || mode == 10;
        EXPECT_EQ(TakesJobOver(mode), job) << mode;
    }
}

// One row per call holds the five option values put on the record, the count before the call, and
// the count and result expected after it. The basic loop never sets recdv and imof.
struct FeatureCase {
    int booklet, repeat, impo, recdv, imof;
    int startCount;
    int expectCount;
    int expectResult;
};

// From the rows, imposition adds 4, booklet 1 and repeat 2, so all three make 7. The result turns
// 0 as soon as booklet joins imposition, while imposition alone keeps 1.
TEST(SheetRulesTest, LayoutFeatureCounts) {
    const FeatureCase basic[] = {
        {0, 0, 1, 0, 0, 0, 4, 1}, {1, 0, 1, 0, 0, 0, 5, 0}, {1, 1, 1, 0, 0, 0, 7, 0},
        {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 0, 2, 6, 1}, // the count is added to, not reset
        {2, 0, 0, 0, 0, 0, 0, 1},                           // only the value 1 counts
    };
    for (const FeatureCase& c : basic) {
        ddb::PrintOptionRecord r;
        r.OUT_BKLP = c.booklet;
        r.RPT_RPTP = c.repeat;
        r.OUT_IMPO = c.impo;
        int count = c.startCount;
        EXPECT_EQ(CountLayoutFeatures(r, &count), c.expectResult);
        EXPECT_EQ(count, c.expectCount);
    }
    // In the extended rows a split (PG_RECDV 1 or 2) adds 64, and an offset adds 128 only beside a
    // split. So split plus offset ends at 192 with or without imposition, and booklet with a split
    // gives 65 and result 0.
    const FeatureCase extended[] = {
        {0, 0, 1, 1, 1, 0, 192, 0}, // split + imposition + offset: the 4 is taken out again
        {0, 0, 1, 1, 0, 0, 68, 1},  // split with imposition is allowed
        {0, 0, 0, 2, 0, 0, 64, 1},  {1, 0, 0, 1, 0, 0, 65, 0},
        {0, 0, 0, 0, 1, 0, 0, 1}, // the offset counts only with a split
        {0, 0, 0, 1, 1, 0, 192, 0},
    };
    for (const FeatureCase& c : extended) {
        ddb::PrintOptionRecord r;
        r.OUT_BKLP = c.booklet;
        r.RPT_RPTP = c.repeat;
        r.OUT_IMPO = c.impo;
        r.PG_RECDV = c.recdv;
        r.OUT_IMOF = c.imof;
        int count = c.startCount;
        // The expected count streamed here only labels a failing row.
        EXPECT_EQ(CountLayoutFeaturesEx(r, &count), c.expectResult) << c.expectCount;
        EXPECT_EQ(count, c.expectCount);
    }
}

// Ranges 1, 2 and 3 each add 8 and range 4 adds nothing. PG_RECSPC 1 adds 16, and sheet ranges 1
// and 3 add 32. The result is 0 only in the rows where PG_RECSPC meets a counted range.
TEST(SheetRulesTest, RangeFeatureCounts) {
    const struct {
        int recspc, range, sheetRange;
        int count;
        int result;
    } cases[] = {{0, 2, 1, 40, 1}, {1, 0, 0, 16, 1}, {1, 1, 0, 24, 0}, {0, 4, 0, 0, 1}, {1, 3, 3, 56, 0}};
    for (const auto& c : cases) {
        ddb::PrintOptionRecord r;
        r.PG_RECSPC = c.recspc;
        r.PG_RANGE = c.range;
        r.OUT_IMSR = c.sheetRange;
        int count = 0;
        EXPECT_EQ(CountRangeFeatures(r, &count), c.result);
        EXPECT_EQ(count, c.count);
    }
}

// Counts 0 and 7 give no message (0). The ids are not ascending with the count: 3 gives 18575 and
// 4 gives 18574.
TEST(SheetRulesTest, LayoutConflictMessages) {
    const unsigned expected[] = {0, 18572, 18573, 18575, 18574, 18576, 18577, 0};
    for (int count = 0; count < 8; ++count) {
        EXPECT_EQ(LayoutConflictMessageId(count), expected[count]) << count;
    }
}

// Types are first checked alone, then each type with a weight. Type 270 passes alone but is
// forbidden at weight 7, and 12 is forbidden at weight 0 but not at weight 3.
TEST(SheetRulesTest, DuplexRestrictions) {
    for (int t : {3, 4, 5, 8, 9, 37, 41, 271, 272}) {
        EXPECT_TRUE(PaperTypeForbidsDuplex(t)) << t;
    }
    for (int t : {0, 1, 2, 6, 270}) {
        EXPECT_FALSE(PaperTypeForbidsDuplex(t)) << t;
    }
    const struct {
        int type, weight;
        bool forbidden;
    } cases[] = {{34, 5, true},  {34, 2, false}, {12, 0, true},  {30, 8, true},
                 {12, 3, false}, {270, 7, true}, {43, 6, false}, {1, 8, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PaperTypeWeightForbidsDuplex(c.type, c.weight), c.forbidden) << c.type << "/" << c.weight;
    }
}

// Every case uses ".cps" and a 260-byte limit. The extension is added unless the name already ends
// in ".cps" in the same case, so "Office.CPS" gets a second one. An empty name or the "none" name
// gives no path.
TEST(SheetRulesTest, ProfilePath) {
    const std::string none = "\x82\xc8\x82\xb5"; // "なし"
    const struct {
        const char* folder;
        std::string name;
        std::optional<std::string> path;
    } cases[] = {
        {"C:\\Prof", "Office", "C:\\Prof\\Office.cps"},
        {"C:\\Prof\\", "Office.cps", "C:\\Prof\\Office.cps"},
        {"C:\\Prof", "Office.CPS", "C:\\Prof\\Office.CPS.cps"},
        {"C:\\Prof", "", std::nullopt},
        {"C:\\Prof", none, std::nullopt},
        {"C:\\a.b\\Prof", "Office", "C:\\a.b\\Prof\\Office.cps"},
        // A folder ending in a double-byte character whose second byte is 0x5C still gets its separator.
        {"C:\\\x83\x5c", "A", "C:\\\x83\x5c\\A.cps"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatProfilePath(c.folder, c.name, none, ".cps", 260), c.path) << c.name;
    }
    // 260 bytes with the terminator fit; one more does not.
    const std::string folder = "C:\\" + std::string(249, 'f');
    // The path is 3 + 249 + 1 + 2 + 4 = 259 bytes. With "abc" it reaches 260, leaving no byte for
    // the terminator.
    EXPECT_EQ(FormatProfilePath(folder, "ab", none, ".cps", 260).value_or("").size(), 259u);
    EXPECT_FALSE(FormatProfilePath(folder, "abc", none, ".cps", 260).has_value());
}

TEST(SheetRulesTest, TemplateNameFitsItsField) {
    EXPECT_EQ(FitTemplateName("short"), "short");
    // Forty bytes are cut to 31, so 31 is the most the name keeps.
    EXPECT_EQ(FitTemplateName(std::string(40, 'x')), std::string(31, 'x'));
    // 30 single bytes then a double-byte character: the character would end at byte 32, so it is left out.
    const std::string name = std::string(30, 'x') + "\x82\xa0";
    EXPECT_EQ(FitTemplateName(name), std::string(30, 'x'));
}

TEST(SheetRulesTest, NumberedNamesTakeHostNamesInNumberOrder) {
    // Without a host list every name comes from the format, numbered 1 to the count.
    const auto plain = BuildNumberedNames(3, "W%d", nullptr);
    EXPECT_EQ(plain, (std::vector<std::string>{"W1", "W2", "W3"}));
    // The records are walked in order beside the numbers 1 to 5. Number 4 takes "four", and number
    // 5, past the last record, falls back to the format.
    const std::vector<NumberedName> host = {{1, "one"}, {3, "three"}, {4, "four"}};
    // Position 1 (number 2) has no record: the default name, and the walk stays on "three".
    EXPECT_EQ(BuildNumberedNames(5, "W%d", &host),
              (std::vector<std::string>{"one", "W2", "three", "four", "W5"}));
    // The first record's number 0 never matches number 1 and the walk does not pass it, so "one"
    // is never reached and both names come from the format.
    const std::vector<NumberedName> zero = {{0, "zero"}, {1, "one"}};
    EXPECT_EQ(BuildNumberedNames(2, "W%d", &zero), (std::vector<std::string>{"W1", "W2"}));
}

} // namespace
