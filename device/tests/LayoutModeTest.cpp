/*
 * Tests CLayoutMode, which converts one layout mode number (0 to 3, LAYOUT_NONE to LAYOUT_REPEAT)
 * to and from three print-option fields, page types, option keys, texts and page titles, and picks
 * the sheet tab that shows a mode. Record builds the option records that modes are read from and
 * written to. The LayoutTabs fixture loads a page-information singleton from a temporary file so
 * tab lookups have a store. The check-source hook is global state, so a test that sets it must
 * clear it.
 */
#include "device/LayoutMode.h"

#include "PageInfoRows.h"

#include "device/PageInfo.h"
#include "optionmodel/PrintOption.h"
#include "platform/Files.h"
#include "platform/Strings.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// CP932 bytes of the layout texts.
const std::string kLayout = "\x83\x8c\x83\x43\x83\x41\x83\x45\x83\x67"; // レイアウト
const std::string kImposition = "\x96\xca\x95\x74\x82\xaf";             // 面付け
const std::string kBooklet = "\x8f\xac\x8d\xfb\x8e\x71";                // 小冊子
const std::string kRepeat = "\x83\x8a\x83\x73\x81\x5b\x83\x67";         // リピート
const std::string kNone = "\x82\xb5\x82\xc8\x82\xa2";                   // しない

// Sets only the three fields the mode is read from; every other field keeps its default.
ddb::CPrintOption Record(int impo, int bklp, int rptp) {
    ddb::CPrintOption record;
    record.m_Record.OUT_IMPO = impo;
    record.m_Record.OUT_BKLP = bklp;
    record.m_Record.RPT_RPTP = rptp;
    return record;
}

// Fields are checked in the order OUT_IMPO, OUT_BKLP, RPT_RPTP, and only the value 1 counts as on.
// So {0,1,1} gives 2, {2,2,1} gives 3, and {2,0,0} or {-1,-1,-1} give 0.
TEST(LayoutMode, TheFirstOptionThatIsOneWins) {
    struct Case {
        int impo, bklp, rptp;
        int mode;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 0, 0, 1}, {0, 1, 0, 2},    {0, 0, 1, 3}, {1, 1, 0, 1},
        {0, 1, 1, 2}, {2, 0, 0, 0}, {-1, -1, -1, 0}, {2, 2, 1, 3}, {1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const ddb::CPrintOption record = Record(c.impo, c.bklp, c.rptp);
        EXPECT_EQ(CLayoutMode::GetLayoutMode(&record), c.mode) << c.impo << c.bklp << c.rptp;
    }
    EXPECT_EQ(CLayoutMode::GetLayoutMode(nullptr), LAYOUT_NONE);
}

// Each field starts at 5 so a field left untouched shows. A mode sets its field to 1 and clears
// the other two, a mode outside 0 to 3 clears all three, and a null record is ignored.
TEST(LayoutMode, SetWritesAllThreeOptions) {
    struct Case {
        int mode;
        int impo, bklp, rptp;
    };
    const Case cases[] = {{0, 0, 0, 0}, {1, 1, 0, 0},  {2, 0, 1, 0},
                          {3, 0, 0, 1}, {-1, 0, 0, 0}, {7, 0, 0, 0}};
    for (const Case& c : cases) {
        ddb::CPrintOption record = Record(5, 5, 5);
        CLayoutMode::SetLayoutMode(c.mode, &record);
        EXPECT_EQ(record.m_Record.OUT_IMPO, c.impo) << c.mode;
        EXPECT_EQ(record.m_Record.OUT_BKLP, c.bklp) << c.mode;
        EXPECT_EQ(record.m_Record.RPT_RPTP, c.rptp) << c.mode;
    }
    CLayoutMode::SetLayoutMode(1, nullptr);
}

TEST(LayoutMode, PagesKeysAndCommands) {
    const int pages[] = {PageType_Layout, PageType_Imposition, PageType_Booklet, PageType_RepeatPrint};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_EQ(CLayoutMode::PageToLayoutMode(pages[mode]), mode);
        EXPECT_EQ(CLayoutMode::LayoutModeToPage(mode), pages[mode]);
        EXPECT_TRUE(CLayoutMode::IsLayoutPage(pages[mode]));
    }
    // Type 3 is an ordinary page in the stores below and, like 0, has no mode.
    for (int other : {-1, 0, 3, 12, 41, 46}) {
        EXPECT_EQ(CLayoutMode::PageToLayoutMode(other), -1);
        EXPECT_FALSE(CLayoutMode::IsLayoutPage(other));
    }
    EXPECT_EQ(CLayoutMode::GetLayoutModeKey(1), "OUT_IMPO");
    EXPECT_EQ(CLayoutMode::GetLayoutModeKey(2), "OUT_BKLP");
    EXPECT_EQ(CLayoutMode::GetLayoutModeKey(3), "RPT_RPTP");
    EXPECT_EQ(CLayoutMode::GetLayoutModeKey(0), "");
    EXPECT_EQ(CLayoutMode::GetLayoutModeKey(4), "");
    EXPECT_TRUE(CLayoutMode::IsNoLayoutCommand(17189));
    EXPECT_FALSE(CLayoutMode::IsNoLayoutCommand(17190));
}

// Texts come from the loaded resource strings, so these hold only while no other language module
// is loaded; modes outside 0 to 3 give an empty text.
TEST(LayoutMode, TextsComeFromTheStringTable) {
    EXPECT_EQ(CLayoutMode::GetLayoutModeText(0), kNone);
    EXPECT_EQ(CLayoutMode::GetLayoutModeText(1), kImposition);
    EXPECT_EQ(CLayoutMode::GetLayoutModeText(2), kBooklet);
    EXPECT_EQ(CLayoutMode::GetLayoutModeText(3), kRepeat);
    EXPECT_EQ(CLayoutMode::GetLayoutModeText(4), "");
    EXPECT_EQ(CLayoutMode::GetLayoutModeText(-1), "");
    // Appends the texts of modes 1 to 3 after what the vector already holds, leaving out mode 0's
    // text.
    std::vector<std::string> texts{"first"};
    CLayoutMode::GetLayoutModeTexts(&texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"first", kImposition, kBooklet, kRepeat}));
    CLayoutMode::GetLayoutModeTexts(nullptr);
}

// Only an exact match folds: a booklet title with a trailing space, or the English word while the
// English module is not loaded, comes back unchanged.
TEST(LayoutMode, TitlesOfTheLayoutPagesFoldIntoOne) {
    for (const std::string& title : {kLayout, kImposition, kBooklet, kRepeat}) {
        EXPECT_EQ(CLayoutMode::NormalizeLayoutTitle(title), kLayout);
        EXPECT_TRUE(CLayoutMode::IsLayoutTitle(title));
    }
    for (const std::string& title : {kNone, std::string("Booklet"), std::string(), kBooklet + " "}) {
        EXPECT_EQ(CLayoutMode::NormalizeLayoutTitle(title), title);
        EXPECT_FALSE(CLayoutMode::IsLayoutTitle(title));
    }
}

// While the English module is loaded, the English titles fold and the Japanese ones no longer do.
TEST(LayoutMode, TheEnglishModuleSuppliesTheEnglishTitles) {
    testsupport::EnglishLibrary english;
    ASSERT_TRUE(english.Loaded());
    EXPECT_EQ(CLayoutMode::NormalizeLayoutTitle("Booklet"), "Layout");
    EXPECT_TRUE(CLayoutMode::IsLayoutTitle("Repeat"));
    EXPECT_EQ(CLayoutMode::NormalizeLayoutTitle(kBooklet), kBooklet);
}

// The source receives the control identifier and its result is returned. Assigning an empty
// function removes it again, so later tests read 0.
TEST(LayoutMode, TheLayoutCheckComesFromTheOpenSheet) {
    EXPECT_EQ(CLayoutMode::GetLayoutCheck(17189), 0);
    int asked = 0;
    CLayoutMode::SetLayoutCheckSource([&](int controlId) {
        asked = controlId;
        return 1;
    });
    EXPECT_EQ(CLayoutMode::GetLayoutCheck(17189), 1);
    EXPECT_EQ(asked, 17189);
    CLayoutMode::SetLayoutCheckSource({});
    EXPECT_EQ(CLayoutMode::GetLayoutCheck(17189), 0);
}

class LayoutTabs : public ::testing::Test {
protected:
    // Deleting the singleton before and after each test keeps one test's store from serving the
    // next test's lookups.
    void SetUp() override { CPageInfo::DeleteInstance(); }
    void TearDown() override { CPageInfo::DeleteInstance(); }
    // Writes one row per page type, numbered from 1, and loads the file as the singleton, so tab i
    // is the page of pageTypes[i].
    void MakeStore(const std::vector<int>& pageTypes) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < pageTypes.size(); ++i)
            lines.push_back(
                pageinfo_test::TestRow("P", pageTypes[i], "Page", static_cast<int>(i + 1), 16500).Line());
        const std::string path = platform::JoinPath(testsupport::TestTempDir(), "tabs");
        ASSERT_TRUE(testsupport::WriteAll(path, pageinfo_test::FileText(lines)));
        ASSERT_NE(CPageInfo::GetInstance(path), nullptr);
    }
};

// In {3, 40, 29, 17, 8}, layout 40 is tab 1, imposition 29 is tab 2 and repeat 17 is tab 3.
// Booklet and mode 9 fall back to tab 1, and a null record gives 0 rather than mode 0's tab.
TEST_F(LayoutTabs, EveryModeFindsItsPage) {
    EXPECT_EQ(CLayoutMode::GetLayoutTabIndex(1), 0); // no store
    ddb::CPrintOption record = Record(0, 0, 1);
    EXPECT_EQ(CLayoutMode::GetRecordLayoutTabIndex(&record), 0);
    MakeStore({3, 40, 29, 17, 8});
    EXPECT_EQ(CLayoutMode::GetLayoutTabIndex(0), 1);
    EXPECT_EQ(CLayoutMode::GetLayoutTabIndex(1), 2);
    EXPECT_EQ(CLayoutMode::GetLayoutTabIndex(2), 1); // no booklet page: the first layout page
    EXPECT_EQ(CLayoutMode::GetLayoutTabIndex(3), 3);
    EXPECT_EQ(CLayoutMode::GetLayoutTabIndex(9), 1);
    EXPECT_EQ(CLayoutMode::GetRecordLayoutTabIndex(&record), 3);
    EXPECT_EQ(CLayoutMode::GetRecordLayoutTabIndex(nullptr), 0);
}

// The page a sheet shows a mode on: its own page, else the first layout page the sheet has. A set without the
// booklet page keeps the booklet mode on the layout page; a set without the layout page shows no layout on
// its first feature page (the sheet once took no page at all for it). A mode outside 0-3 has no page of its
// own, also beside a tab of no known type (-1).
TEST(LayoutModePage, TheModesPageElseTheFirstLayoutPageOfTheSheet) {
    struct Case {
        const char* name;
        std::vector<int> pageTypes;
        int expected[4]; // for modes 0 to 3
        int otherMode;   // for the modes -1 and 4
    };
    // In {11, 3, 40, 8, 29} the first layout page is booklet at 0. So mode 0 finds 2, mode 1 finds
    // 4, and mode 3, with no repeat page, falls back to 0.
    const Case cases[] = {
        {"every layout page", {3, 40, 29, 11, 17, 8}, {1, 2, 3, 4}, 1},
        {"no booklet page", {3, 40, 29, 17, 8}, {1, 2, 1, 3}, 1},
        {"no layout page", {3, 29, 11, 17}, {1, 1, 2, 3}, 1},
        {"only the repeat page", {-1, 3, 17, 8}, {2, 2, 2, 2}, 2},
        {"layout pages apart, out of order", {11, 3, 40, 8, 29}, {2, 4, 0, 0}, 0},
        {"no layout pages", {3, -1, 8}, {-1, -1, -1, -1}, -1},
        {"no pages", {}, {-1, -1, -1, -1}, -1},
    };
    for (const Case& c : cases) {
        // Indexes expected by mode, relying on LAYOUT_NONE to LAYOUT_REPEAT being 0 to 3.
        for (int mode = LAYOUT_NONE; mode <= LAYOUT_REPEAT; ++mode)
            EXPECT_EQ(CLayoutMode::FindLayoutModePage(c.pageTypes, mode), c.expected[mode])
                << c.name << ", mode " << mode;
        for (int mode : {-1, 4})
            EXPECT_EQ(CLayoutMode::FindLayoutModePage(c.pageTypes, mode), c.otherMode)
                << c.name << ", mode " << mode;
    }
}

// A store with no layout page gives -1, where a missing store gives 0.
TEST_F(LayoutTabs, AStoreWithoutLayoutPagesHasNoLayoutTab) {
    MakeStore({3, 8});
    EXPECT_EQ(CLayoutMode::GetLayoutTabIndex(0), -1);
    EXPECT_EQ(CLayoutMode::GetLayoutTabIndex(2), -1);
}

} // namespace
