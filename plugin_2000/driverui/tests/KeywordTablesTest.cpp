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
    std::int32_t value = -7;
    int index = -7;
    EXPECT_EQ(KeywordIndexToValue(0, 1, value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(KeywordIndexToValue(0, 0, value), 1);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(KeywordValueToIndex(0, 4, index), 1);
    EXPECT_EQ(index, 5);
    EXPECT_EQ(KeywordIndexToValue(3, 8, value), 1);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(KeywordIndexToValue(3, 107, value), 1);
    EXPECT_EQ(value, 110);
    index = -7;
    EXPECT_EQ(KeywordValueToIndex(3, 8, index), 0);
    EXPECT_EQ(index, -7);
    EXPECT_EQ(KeywordIndexToValue(2, 16, value), 1);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(KeywordValueToIndex(2, 20, index), 1);
    EXPECT_EQ(index, 16);
    EXPECT_EQ(KeywordIndexToValue(2, 115, value), 1);
    EXPECT_EQ(value, 119);
    EXPECT_EQ(KeywordIndexToValue(14, 21, value), 1);
    EXPECT_EQ(value, 37);
    EXPECT_EQ(KeywordIndexToValue(143, 0, value), 1);
    EXPECT_EQ(value, 201);
    EXPECT_EQ(KeywordIndexToValue(180, 30, value), 1);
    EXPECT_EQ(value, 307);
    EXPECT_EQ(KeywordIndexToValue(151, 499, value), 1);
    EXPECT_EQ(value, 500);
    // A table id without a list of its own shares {0, 1}.
    EXPECT_EQ(KeywordIndexToValue(6, 1, value), 1);
    EXPECT_EQ(value, 1);
    value = -7;
    EXPECT_EQ(KeywordIndexToValue(6, 2, value), 0);
    EXPECT_EQ(KeywordIndexToValue(0, -1, value), 0); // the index is taken unsigned
    EXPECT_EQ(value, -7);
    // Mixed-size orientations 1..2 and rotation 0..3.
    EXPECT_EQ(KeywordIndexToValue(244, 1, value), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(KeywordValueToIndex(246, 3, index), 1);
    EXPECT_EQ(index, 3);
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
