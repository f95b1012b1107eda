// The PPD keyword table and the keyword value tables: counts, the values the tables are known by, and a
// round trip through every row.
#include "driverui/KeywordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

TEST(PPDKeywordTable, HoldsTwoHundredSixtyFiveDistinctNames) {
    std::set<std::string_view> names(PPDKeywordTable.begin(), PPDKeywordTable.end());
    EXPECT_EQ(names.size(), 265u);
    EXPECT_EQ(std::count_if(PPDKeywordTable.begin(), PPDKeywordTable.end(),
                            [](std::string_view name) { return name.starts_with("QV"); }),
              237);
    // A few positions, so that a slip in the order fails.
    EXPECT_EQ(PPDKeywordTable[0], "QVRGBGamma");
    EXPECT_EQ(PPDKeywordTable[109], "OutputTray");
    EXPECT_EQ(PPDKeywordTable[216], "QVClearProcessRegisterdPattern");
    EXPECT_EQ(PPDKeywordTable[256], "PageSize");
    EXPECT_EQ(PPDKeywordTable[264], "CustomPaperDirection");
}

TEST(PPDKeywordTable, FindsNamesExactly) {
    struct Case {
        const char* name;
        int index;
    };
    for (const Case c :
         {Case{"Collate", 9}, Case{"QVPerfectBinder", 237}, Case{"collate", -1}, Case{"QVRGBGamma", 0},
          Case{"CustomPaperDirection", 264}, Case{"", -1}, Case{"Collate ", -1}})
        EXPECT_EQ(FindPPDKeyword(c.name), c.index) << c.name;
    for (int i = 0; i < kKeywordCount; ++i)
        EXPECT_EQ(FindPPDKeyword(PPDKeywordTable[static_cast<std::size_t>(i)]), i);
}

TEST(ResourceKeywordIndexes, AreTwentySevenDistinctKeywords) {
    std::set<int> ids(ResourceKeywordIndexes.begin(), ResourceKeywordIndexes.end());
    EXPECT_EQ(ids.size(), 27u);
    EXPECT_TRUE(IsResourceKeyword(35));
    EXPECT_TRUE(IsResourceKeyword(237));
    EXPECT_FALSE(IsResourceKeyword(2));
    EXPECT_FALSE(IsResourceKeyword(3));
}

TEST(KeywordValueTables, CountsAndLengths) {
    // Lists of their own for 206 ids: the 203 of the tables plus the mixed-size orientations and rotation.
    EXPECT_EQ(KeywordIdsWithOwnList(), 206u);
    struct Case {
        int id;
        std::size_t length;
    };
    for (const Case c :
         {Case{0, 6}, Case{2, 116}, Case{3, 108}, Case{5, 4}, Case{14, 22}, Case{49, 36}, Case{131, 35},
          Case{143, 101}, Case{145, 101}, Case{151, 500}, Case{153, 39}, Case{180, 31}, Case{190, 31},
          Case{186, 102}, Case{243, 6}, Case{244, 2}, Case{246, 4}, Case{6, 2}, Case{264, 2}})
        EXPECT_EQ(KeywordValueTable(c.id).size(), c.length) << c.id;
}

TEST(KeywordValueTables, KnownConversions) {
    struct Case {
        int id;
        int index;
        std::int32_t value;
    };
    // index -> value; the ids 244 and 246 are the mixed-size orientations (1..2) and rotation (0..3), 6 has
    // no list of its own and shares {0, 1}.
    for (const Case c :
         {Case{0, 1, 0}, Case{0, 0, 5}, Case{3, 8, 11}, Case{3, 107, 110}, Case{2, 16, 20}, Case{2, 115, 119},
          Case{14, 21, 37}, Case{14, 10, 30}, Case{143, 0, 201}, Case{180, 30, 307}, Case{151, 499, 500},
          Case{6, 1, 1}, Case{244, 1, 2}, Case{246, 3, 3}}) {
        std::int32_t value = -7;
        EXPECT_EQ(KeywordIndexToValue(c.id, c.index, value), 1) << c.id << " " << c.index;
        EXPECT_EQ(value, c.value) << c.id << " " << c.index;
    }
    // value -> the first index holding it.
    for (const Case c : {Case{0, 5, 4}, Case{2, 16, 20}, Case{246, 3, 3}, Case{131, 34, 20}}) {
        int index = -7;
        EXPECT_EQ(KeywordValueToIndex(c.id, c.value, index), 1) << c.id << " " << c.value;
        EXPECT_EQ(index, c.index) << c.id << " " << c.value;
    }
    // No conversion: the output stays untouched. The index is taken unsigned, so -1 is past every list.
    for (const Case c : {Case{6, 2, 0}, Case{0, -1, 0}, Case{0, 6, 0}}) {
        std::int32_t value = -7;
        EXPECT_EQ(KeywordIndexToValue(c.id, c.index, value), 0) << c.id << " " << c.index;
        EXPECT_EQ(value, -7);
    }
    for (const std::int32_t unlisted : {8, 9, 10, -1}) {
        int index = -7;
        EXPECT_EQ(KeywordValueToIndex(3, unlisted, index), 0) << unlisted;
        EXPECT_EQ(index, -7);
    }
    std::span<const std::int32_t> list;
    EXPECT_EQ(GetKeywordValueTable(999, list), 1);
    EXPECT_EQ(list.size(), 2u);
}

// Every position of every table: index -> value -> the same index (so no list holds a value twice).
TEST(KeywordValueTables, EveryRowRoundTrips) {
    for (int id = 0; id < kKeywordCount; ++id) {
        const auto list = KeywordValueTable(id);
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            std::int32_t value = 0;
            int back = -1;
            ASSERT_EQ(KeywordIndexToValue(id, i, value), 1);
            ASSERT_EQ(KeywordValueToIndex(id, value, back), 1);
            EXPECT_EQ(back, i) << "table " << id << " value " << value;
        }
    }
}

} // namespace
