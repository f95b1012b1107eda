/*
 * Tests CollectFavoriteKeys, which takes the option keys a favorite saves from a CPageInfo filled
 * from tab-separated rows, reporting through found whether any page has items. The keys of the
 * printer's staged page file, at their reset values, must give pair text within PairTextLimit.
 */
#include "favorites/FavoriteKeys.h"

#include "favorites/FavoriteFile.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/TextFile.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One data row: page (cells 1, 2, 4, 5), item order (6), a control id (7), visibility (19) and option key
// (21); 33 cells.
std::string Row(const std::string& page, int pageType, int pageOrder, int itemOrder, int visibility,
                const std::string& key) {
    // Cells not set stay empty; cell 0 is always "1".
    std::vector<std::string> cells(33);
    cells[0] = "1";
    cells[1] = page;
    cells[2] = std::to_string(pageType);
    cells[4] = page;
    cells[5] = std::to_string(pageOrder);
    cells[6] = std::to_string(itemOrder);
    // The control id is made from the item order: item 2 gets 16502.
    cells[7] = std::to_string(16500 + itemOrder);
    cells[19] = std::to_string(visibility);
    cells[21] = key;
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i)
        row += (i ? "\t" : "") + cells[i];
    return row + "\r\n";
}

CPageInfo Store(const std::string& text) {
    CPageInfo store;
    platform::MemoryLineReader lines(text);
    store.ReadRows(lines);
    return store;
}

TEST(FavoriteKeysTest, ShownKeysOnceInPageAndItemOrder) {
    // Basic (page order 1) comes before Output (2), items in item order; OUT_BOTH appears once, at
    // its first place; visibility 0 and the empty key are left out, visibility 2 counts as shown.
    const CPageInfo store =
        Store(Row("Output", 8, 2, 2, 1, "OUT_BOTH") + Row("Output", 8, 2, 1, 2, "OUT_COLT") +
              Row("Basic", 3, 1, 1, 1, "PG_NUMBR") + Row("Basic", 3, 1, 2, 1, "OUT_BOTH") +
              Row("Basic", 3, 1, 3, 0, "HIDDEN") + Row("Basic", 3, 1, 4, 1, ""));
    bool found = false;
    EXPECT_EQ(favorites::CollectFavoriteKeys(store, &found),
              (std::vector<std::string>{"PG_NUMBR", "OUT_BOTH", "OUT_COLT"}));
    EXPECT_TRUE(found);
}

TEST(FavoriteKeysTest, FoundTellsWhetherAnyPageHasItems) {
    bool found = true;
    EXPECT_TRUE(favorites::CollectFavoriteKeys(CPageInfo(), &found).empty());
    EXPECT_FALSE(found);
    // found is true when a page has items, even if none is shown.
    EXPECT_TRUE(favorites::CollectFavoriteKeys(Store(Row("Basic", 3, 1, 1, 0, "PG_NUMBR")), &found).empty());
    EXPECT_TRUE(found);
}

TEST(FavoriteKeysTest, ThePrintersKeysAtTheirResetValuesFitTheFileBudget) {
    CPageInfo store;
    // The copy staged beside this program (see CMakeLists.txt).
    const std::string staged =
        platform::JoinPath(platform::JoinPath(platform::DirectoryOf(platform::GetHostModulePath()), "driver"),
                           "POptUI_PageInfo_Printer");
    platform::MemoryLineReader lines(testsupport::ReadAll(staged));
    store.ReadRows(lines);
    const std::vector<std::string> keys = favorites::CollectFavoriteKeys(store);
    ASSERT_GT(keys.size(), 100u);
    // A default-constructed option carries the reset values.
    const ddb::CPrintOption option;
    const std::string text = favorites::BuildFavoriteOptionText(option, keys, false);
    // The key count is printed to show how many keys the text was built from.
    EXPECT_LE(text.size(), favorites::PairTextLimit) << keys.size() << " keys";
}

} // namespace
