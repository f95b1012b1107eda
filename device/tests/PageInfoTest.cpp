/*
 * Tests CPageInfo, the store of pages and items read from tab-separated page-information rows. The
 * pageinfo_test helpers build a store from text through ReadRows on a MemoryLineReader, so most
 * tests work on a local store. The tests cover integer parsing of cells, which rows are accepted,
 * grouping of rows into pages by page type, ordering of pages and items, key lookup, index queries
 * and page removal. The PageInfoStore fixture then drives the single instance through GetInstance
 * and DeleteInstance, with file lookup beside the host program, the size limit and the error
 * messages recorded by scripted message boxes.
 */
#include "device/PageInfo.h"

#include "PageInfoRows.h"

#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"
#include "testsupport/Cp932.h"
#include "testsupport/ScriptedMessageBoxes.h"
#include "testsupport/TestData.h"
#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

namespace pageinfo_test {

// The store is returned by value, so each test owns an independent copy filled from its own text.
CPageInfo ReadStore(const std::string& text) {
    CPageInfo store;
    platform::MemoryLineReader lines(text);
    store.ReadRows(lines);
    return store;
}

// Page types are listed in the store's page order, so a grouping or sorting result can be checked
// as one vector.
std::vector<int> PageTypes(const CPageInfo& store) {
    std::vector<int> types;
    for (int i = 0; i < store.GetPageCount(); ++i)
        types.push_back(store.GetPageType(i));
    return types;
}

// Control ids are listed in the page's item order, which is the order a test checks after sorting.
std::vector<int> ItemIds(const PageInfoPage& page) {
    std::vector<int> ids;
    for (const PageInfoItem& item : page.Items)
        ids.push_back(item.ControlId);
    return ids;
}

} // namespace pageinfo_test

namespace {

using pageinfo_test::FileText;
using pageinfo_test::ItemIds;
using pageinfo_test::PageTypes;
using pageinfo_test::ReadStore;
using pageinfo_test::TestRow;
using testsupport::Cp932;

// The cases show strtol-like reading. Leading whitespace, including \v, \f and \r, is skipped, and
// an optional sign is taken. Digits are read up to the first non-digit, so "12abc" is 12. "0x10"
// is 0 because no base prefix is taken. A space between the sign and the digits gives 0. Values
// beyond 32 bits clamp to INT32_MAX or INT32_MIN.
TEST(PageInfoCells, IntegerCellsReadAsStrtolWithin32Bits) {
    struct Case {
        const char* cell;
        std::int32_t value;
    };
    const Case cases[] = {
        {"12", 12},
        {" 12", 12},
        {"+7", 7},
        {"-3", -3},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"- 5", 0},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"99999999999999999999", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-99999999999999999999", INT32_MIN},
        {"\v\f\r 8", 8},
        {"0x10", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePageInfoInt(c.cell), c.value) << '"' << c.cell << '"';
}

TEST(PageInfoCells, ColourModeEntriesAndPageTypes) {
    // Entries 0 to 6 map to these values, for example entry 3 gives 4. Entries 0, 5 and 6 give -1.
    const int values[] = {-1, 1, 3, 4, 0, -1, -1};
    for (int entry = 0; entry <= 6; ++entry)
        EXPECT_EQ(ColorModeEntryToValue(entry), values[entry]) << entry;
    // Valid page types are 0 to 45 inclusive. kPageClassNames is indexed by the page-type
    // constants.
    EXPECT_FALSE(CPageInfo::IsValidPageType(-1));
    EXPECT_FALSE(CPageInfo::IsValidPageType(46));
    EXPECT_FALSE(CPageInfo::IsValidPageType(INT32_MIN));
    EXPECT_TRUE(CPageInfo::IsValidPageType(0));
    EXPECT_TRUE(CPageInfo::IsValidPageType(45));
    EXPECT_EQ(kPageClassNames[PageType_Layout], "CPropLayout");
    EXPECT_EQ(kPageClassNames[PageType_MixSize], "CPropMixSize");
    EXPECT_EQ(kPageClassNames[PageType_OtherSettings3], "CPropOtherSettings");
}

// Each numbered cell of one row is checked against its field. Cells 11 and 18 are not read into
// any field. Cell 9 holds "4" and cell 22 holds 5, yet both fields expect 1, so these two cells
// read as 0 or 1. Text cells such as " 1 :: 3 " keep their spaces. Cell 29 is split at ";;" into
// Conditions.
TEST(PageInfoRows, EveryCellLandsInItsField) {
    TestRow row(Cp932("用紙"), 40, Cp932("レイアウト::面付け"), 7, 17500, 3, "OUT_BKLP", 5);
    row.Set(3, "-9").Set(8, "Caption").Set(9, "4").Set(10, "A::B").Set(11, "ignored").Set(12, "1");
    row.Set(13, "2").Set(14, "10").Set(15, "20").Set(16, "30").Set(17, "40").Set(18, "ignored").Set(19, "2");
    row.Set(20, " 1 :: 3 ").Set(23, "1::2").Set(24, "1").Set(25, "17000").Set(26, "-1").Set(27, "2");
    row.Set(28, "777").Set(29, "OUT_IMPO::0;;OUT_LAYOUT::1::2").Set(30, "19?1:2").Set(31, "0::8");
    row.Set(32, "15");
    const CPageInfo store = ReadStore(FileText({row.Line()}));
    ASSERT_EQ(store.GetPageCount(), 1);
    const PageInfoPage page = store.GetPage(0);
    EXPECT_EQ(page.Name, Cp932("用紙"));
    EXPECT_EQ(page.PageType, 40);
    EXPECT_EQ(page.ExtraValue, -9);
    EXPECT_EQ(page.CaptionPath, Cp932("レイアウト::面付け"));
    EXPECT_EQ(page.Order, 7);
    ASSERT_EQ(page.Items.size(), 1u);
    PageInfoItem expected;
    expected.Order = 3;
    expected.ControlId = 17500;
    expected.Caption = "Caption";
    expected.ApplyCaption = 1;
    expected.GroupCaption = "A::B";
    expected.ControlKind = 1;
    expected.Placement = 2;
    expected.PlaceLeft = 10;
    expected.PlaceTop = 20;
    expected.PlaceRight = 30;
    expected.PlaceBottom = 40;
    expected.Visibility = 2;
    expected.DisableStates = " 1 :: 3 ";
    expected.OptionKey = "OUT_BKLP";
    expected.IsOption = 1;
    expected.ColorModes = "1::2";
    expected.LumpCheckRef = 1;
    expected.TemplateCheckRef = 17000;
    expected.CommonCheckRef = -1;
    expected.ImpositionLock = 2;
    expected.ExtraValue = 777;
    expected.Conditions[0] = "OUT_IMPO::0";
    expected.Conditions[1] = "OUT_LAYOUT::1::2";
    expected.DependencyRule = "19?1:2";
    expected.DependentPages = "0::8";
    expected.PrinterModels = "15";
    EXPECT_EQ(page.Items[0], expected);
    // Lookup by the key in cell 21 returns the same item as the page holds.
    EXPECT_EQ(store.FindItemByKey("OUT_BKLP"), expected);
}

TEST(PageInfoRows, CommentsRowsWithoutCellsAndShortRows) {
    // Only the rows with data give items. Their item order cell is 0 in every row, so the items
    // stay in file order.
    const TestRow data("P", 3, "Page", 1, 16600);
    const std::vector<std::string> lines = {
        "#\t" + data.Line(),                                                     // comment: cell 0 is "#"
        TestRow(data).Set(0, "#x").Set(7, "16601").Line(),                       // cell 0 "#x" is data
        TestRow(data).Set(0, " #").Set(7, "16602").Line(),                       // so is " #"
        "#",                                                                     // no tab: no cells, skipped
        "",                                                                      // empty line: skipped
        "a\tb\tc",                                                               // short: no page, no item
        TestRow(data).Set(7, "16604").Line().substr(0, data.Line().rfind('\t')), // 32 cells: cell 32 empty
        TestRow(data).Set(7, "16603").Line() + "\textra\tcells\t\t\t\t\t",       // 40 cells read as 33
    };
    const CPageInfo store = ReadStore(FileText(lines));
    ASSERT_EQ(store.GetPageCount(), 1);
    EXPECT_EQ(ItemIds(store.GetPage(0)), (std::vector<int>{16601, 16602, 16604, 16603}));
    // The lines without tabs and the empty line are skipped without being counted, as the total of
    // two shows.
    EXPECT_EQ(store.GetMalformedRowCount(), 2);
    // The 40-cell row's extra cells do not shift into cell 32, which stays empty.
    EXPECT_EQ(store.GetPage(0).Items.back().PrinterModels, "");
}

// An editor that trims the tabs at the ends of lines leaves rows without their trailing empty cells: they
// read as empty cells, so the file gives the pages, items and keys it gave before (today every row was
// dropped and no window opened).
TEST(PageInfoRows, MissingTrailingCellsReadAsEmpty) {
    // The first two rows share page type 3 and so form one page. The third row is the second page
    // and carries a condition on the first row's key.
    const std::vector<TestRow> rows = {
        TestRow("P", 3, "Page", 2, 16600, 0, "PG_NUMBR", 1),
        TestRow("P", 3, "Page", 2, 16601, 1).Set(8, "Caption").Set(19, "1"),
        TestRow("C", 4, "Color", 1, 16700, 0, "CL_CMODE", 1).Set(29, "PG_NUMBR::1"),
    };
    std::vector<std::string> whole;
    std::vector<std::string> trimmed;
    for (const TestRow& row : rows) {
        whole.push_back(row.Line());
        std::string line = row.Line();
        // Strips every trailing tab, which removes the row's trailing empty cells.
        line.erase(line.find_last_not_of('\t') + 1);
        // A full row has 32 tabs for its 33 cells. Fewer tabs prove that the line really lost
        // cells before it is read.
        ASSERT_LT(std::count(line.begin(), line.end(), '\t'), 32) << line;
        trimmed.push_back(line);
    }
    // The untrimmed lines give the reference store. Every page and lookup of the trimmed store
    // must equal it.
    const CPageInfo expected = ReadStore(FileText(whole));
    const CPageInfo store = ReadStore(FileText(trimmed));
    ASSERT_EQ(store.GetPageCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(store.GetPage(i), expected.GetPage(i)) << i;
    EXPECT_EQ(store.FindItemByKey("CL_CMODE"), expected.FindItemByKey("CL_CMODE"));
    EXPECT_EQ(store.GetKeyedItemCount(), 2);
    EXPECT_EQ(store.GetMalformedRowCount(), 0);
}

// Carriage returns at the end of a line are its line end, whatever an editor made of it: CR CR LF (a file
// converted to CR LF twice) and a last line ended by a lone CR give no "\r" in the last cell (which would
// match no printer model and hide every option control).
TEST(PageInfoRows, LineEndsNeverReachTheLastCell) {
    // Only the first row has a value in the last cell, so a stray "\r" would show up as a
    // difference in either row.
    const TestRow row = TestRow("P", 3, "Page", 1, 16600).Set(32, "15");
    const TestRow empty("P", 3, "Page", 1, 16601);
    for (const char* lineEnd : {"\r\n", "\n", "\r\r\n", "\r\r\r\n"}) {
        const CPageInfo store = ReadStore(FileText({row.Line(), empty.Line()}, lineEnd));
        ASSERT_EQ(store.GetPageCount(), 1);
        const PageInfoPage page = store.GetPage(0);
        ASSERT_EQ(page.Items.size(), 2u);
        EXPECT_EQ(page.Items[0].PrinterModels, "15") << lineEnd;
        EXPECT_EQ(page.Items[1].PrinterModels, "") << lineEnd;
    }
    // The last line needs no line end; ended by a lone CR, the CR is no cell's either.
    for (const char* last : {"", "\r", "\r\r"}) {
        // The text is passed without FileText, so the last row has no line feed and only the given
        // trailing bytes.
        const CPageInfo store = ReadStore(empty.Line() + "\r\n" + row.Line() + last);
        ASSERT_EQ(store.GetPage(0).Items.size(), 2u) << last;
        EXPECT_EQ(store.GetPage(0).Items[1].PrinterModels, "15") << last;
    }
}

// The cases put the accepted control ids at 16500 to 18499 inclusive. A rejected id drops only the
// item. The page is still made, and the row's key is not counted.
TEST(PageInfoRows, OnlyControlIdsInRangeMakeItems) {
    struct Case {
        int controlId;
        bool kept;
    };
    for (const Case c : {Case{16499, false}, Case{16500, true}, Case{18499, true}, Case{18500, false},
                         Case{0, false}, Case{-16500, false}}) {
        // The rejected row's page cells still start the page.
        const CPageInfo store =
            ReadStore(FileText({TestRow("P", 8, "Out", 1, c.controlId, 0, "K", 1).Line()}));
        ASSERT_EQ(store.GetPageCount(), 1) << c.controlId;
        EXPECT_EQ(store.GetPage(0).Items.size(), c.kept ? 1u : 0u) << c.controlId;
        EXPECT_EQ(store.GetKeyedItemCount(), c.kept ? 1 : 0) << c.controlId;
    }
}

TEST(PageInfoGrouping, PagesOfEqualOrderGoInFrontOfEachOther) {
    // A, B and C share order 5 and D has order 1. D comes first, and the equal-order pages come
    // out in reverse file order: C, B, A.
    const CPageInfo store =
        ReadStore(FileText({TestRow("A", 3, "A", 5, 16500).Line(), TestRow("B", 4, "B", 5, 16501).Line(),
                            TestRow("C", 8, "C", 5, 16502).Line(), TestRow("D", 9, "D", 1, 16503).Line()}));
    EXPECT_EQ(PageTypes(store), (std::vector<int>{9, 8, 4, 3}));
    EXPECT_EQ(store.GetPageName(1), "C");
}

TEST(PageInfoGrouping, RowsOfOnePageTypeFormOnePageWhereverTheyStand) {
    // The page cells of the first row of a type are kept. Later rows of that type only add items,
    // even after rows of another type have come in between.
    const CPageInfo store = ReadStore(FileText({
        TestRow("Out", 8, Cp932("出力"), 5, 16500).Line(),
        TestRow("ignored", 8, "ignored", 9, 16501).Line(), // same type: its page cells are ignored
        TestRow("Ins", 9, Cp932("合紙"), 5, 16502).Line(),
        TestRow("Out again", 8, Cp932("出力2"), 1, 16503).Line(), // back to the stored page of type 8
        TestRow("Other", 3, "Page", 5, 16504).Line(),
    }));
    EXPECT_EQ(PageTypes(store), (std::vector<int>{3, 8, 9}));
    const PageInfoPage out = store.GetPage(1);
    EXPECT_EQ(out.Name, "Out");
    EXPECT_EQ(out.CaptionPath, Cp932("出力"));
    EXPECT_EQ(out.Order, 5);
    // The items of the merged page keep the file order of their rows, because each row's item
    // order is 0.
    EXPECT_EQ(ItemIds(out), (std::vector<int>{16500, 16501, 16503}));
}

TEST(PageInfoGrouping, RowsThatStartNoPageFeedTheCurrentOne) {
    // A row whose page type is outside 0 to 45, or whose caption path is empty, starts no page.
    // Its item joins the page that is current at that point.
    const CPageInfo store = ReadStore(FileText({
        TestRow("before", 46, "x", 1, 16499 + 1).Line(), // before any page: the initial page is never stored
        TestRow("P", 3, "Page", 1, 16501).Line(),
        TestRow("bad type", 46, "Caption", 1, 16502).Line(),
        TestRow("no caption", 4, "", 1, 16503).Line(),
        TestRow("negative", -1, "Caption", 1, 16504).Line(),
    }));
    ASSERT_EQ(PageTypes(store), (std::vector<int>{3}));
    EXPECT_EQ(ItemIds(store.GetPage(0)), (std::vector<int>{16501, 16502, 16503, 16504}));
}

TEST(PageInfoGrouping, PagesOfOrderZeroAreNotShownButTheirKeysAreFound) {
    // A page of order 0 is dropped from the page list, but its keyed items stay findable.
    const CPageInfo store = ReadStore(FileText({
        TestRow("Hidden", 3, "Page", 0, 16500, 0, "PG_NUMBR", 1).Line(),
        TestRow("Shown", 4, "Color", 2, 16501, 0, "CL_CMODE", 1).Line(),
        TestRow("Shown", 4, "Color", 2, 16502, 0, "PG_NUMBR", 1).Line(), // second keyed item of the key
    }));
    EXPECT_EQ(PageTypes(store), (std::vector<int>{4}));
    // When two items share a key, FindItemByKey returns the first in the file. GetPageNameOfKey
    // names the shown page, which holds the second item.
    EXPECT_EQ(store.FindItemByKey("PG_NUMBR").ControlId, 16500); // the first in the file
    EXPECT_EQ(store.GetPageNameOfKey("PG_NUMBR"), "Shown");
    // Keys match exactly: a different case or a shorter prefix finds nothing and gives a default
    // item.
    EXPECT_EQ(store.FindItemByKey("pg_numbr"), PageInfoItem{});
    EXPECT_EQ(store.FindItemByKey("PG_NUMB"), PageInfoItem{});
    EXPECT_EQ(store.GetPageNameOfKey("NONE"), "");
}

TEST(PageInfoGrouping, ItemsTakeTheirOrderAndKeepFileOrderOnTies) {
    struct Case {
        std::vector<int> orders;
        std::vector<int> expected; // item ids 16500 + position in the file
    };
    // Items sort by ascending item order, and ties keep file order, as in {5, 3, 3}. Order 0 is
    // not the smallest value. In {4, 1, 0}, the item of order 1 moves ahead of the one of order 4,
    // while the item of order 0 stays last.
    const Case cases[] = {
        {{5, 0, 3}, {16500, 16501, 16502}},
        {{5, 3, 3}, {16501, 16502, 16500}},
        {{0, 0, 2, 1}, {16500, 16501, 16503, 16502}},
        {{4, 1, 0}, {16501, 16500, 16502}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < c.orders.size(); ++i)
            lines.push_back(TestRow("P", 3, "Page", 1, static_cast<int>(16500 + i), c.orders[i]).Line());
        const CPageInfo store = ReadStore(FileText(lines));
        EXPECT_EQ(ItemIds(store.GetPage(0)), c.expected);
    }
}

TEST(PageInfoGrouping, ConditionsAreSplitAtTheirSeparators) {
    struct Case {
        const char* cell;
        std::vector<std::string> conditions;
    };
    // Empty pieces between separators are skipped. The second case has eleven pieces and K is
    // dropped, so at most ten are kept. A backslash before ";;" keeps the separator as text:
    // "a\\;;b" reads as "a;;b".
    const Case cases[] = {
        {";;CL_CMODE::1;;;;OUT_IMPO", {"CL_CMODE::1", "OUT_IMPO"}},
        {"A;;B;;C;;D;;E;;F;;G;;H;;I;;J;;K", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}},
        {"KEY::a\\;;b;;X", {"KEY::a;;b", "X"}},
        {";;;;", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const CPageInfo store =
            ReadStore(FileText({TestRow("P", 3, "Page", 1, 16500).Set(29, c.cell).Line()}));
        const PageInfoItem item = store.GetPage(0).Items.at(0);
        std::vector<std::string> expected = c.conditions;
        // Padding to PageInfoMaxConditions makes the unused slots part of the comparison, so they
        // must be empty.
        expected.resize(PageInfoMaxConditions);
        EXPECT_EQ(std::vector<std::string>(item.Conditions.begin(), item.Conditions.end()), expected)
            << c.cell;
    }
}

TEST(PageInfoQueries, FoldedPositionsCountTheLayoutPagesOnce) {
    const CPageInfo store =
        ReadStore(FileText({TestRow("P", 3, "P", 1, 16500).Line(), TestRow("L", 40, "L", 2, 16501).Line(),
                            TestRow("I", 29, "I", 3, 16502).Line(), TestRow("O", 8, "O", 4, 16503).Line()}));
    struct Case {
        int pageType;
        bool fold;
        int index;
    };
    // With fold set, 40, 29, 11 and 17 all give index 1, even though no page of type 11 or 17
    // exists. Pages after that group move up one place, so type 8 is at 2 instead of 3. Without
    // fold, each type finds only its own page. Type 5 is found in neither mode.
    const Case cases[] = {{3, true, 0}, {40, true, 1}, {29, true, 1},   {11, true, 1},  {17, true, 1},
                          {8, true, 2}, {8, false, 3}, {11, false, -1}, {29, false, 2}, {5, true, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(store.FindPageIndex(c.pageType, c.fold), c.index) << c.pageType << ' ' << c.fold;
}

TEST(PageInfoQueries, OutOfRangeGivesDefaults) {
    CPageInfo store = ReadStore(FileText({TestRow("P", 3, "P", 1, 16500).Line()}));
    // Negative indexes, the index equal to the page count, and both 32-bit extremes are each out
    // of range. Each getter gives its default, and RemovePageAt changes nothing.
    for (int index : {-1, 1, INT32_MAX, INT32_MIN}) {
        EXPECT_EQ(store.GetPage(index), PageInfoPage{});
        EXPECT_EQ(store.GetPageType(index), -1);
        EXPECT_EQ(store.GetPageName(index), "");
        EXPECT_EQ(store.GetPageCaptionPath(index), "");
        store.RemovePageAt(index);
    }
    EXPECT_EQ(store.GetPageCount(), 1);
    EXPECT_EQ(PageInfoPage{}.PageType, -1);
}

TEST(PageInfoQueries, BulkEditRemovesTheInformationPagesOnly) {
    // Types 1 and 2 are the pages removed in bulk edit. Type 3 stays.
    CPageInfo store = ReadStore(
        FileText({TestRow("Job", 1, "Job", 1, 16500, 0, "USR_NAME", 1).Line(),
                  TestRow("P", 3, "P", 2, 16501).Line(), TestRow("Tmp", 2, "Tmp", 3, 16502).Line()}));
    store.RemoveBulkEditPages();
    EXPECT_EQ(PageTypes(store), (std::vector<int>{3}));
    // The removed page's keyed item is still found, but no page name is given for its key any
    // more.
    EXPECT_EQ(store.FindItemByKey("USR_NAME").ControlId, 16500);
    EXPECT_EQ(store.GetPageNameOfKey("USR_NAME"), "");
    store.RemoveBulkEditPages(); // nothing left to remove
    EXPECT_EQ(store.GetPageCount(), 1);
}

// The single instance, read from files.
class PageInfoStore : public ::testing::Test {
protected:
    // Deleting the instance first means no store is left over from another test. Unscripted
    // message boxes answer OK, so no box waits for input.
    void SetUp() override {
        CPageInfo::DeleteInstance();
        m_Boxes.unscriptedAnswer = platform::MsgBox_IdOk;
        m_Dir = testsupport::TestTempDir();
    }
    void TearDown() override { CPageInfo::DeleteInstance(); }
    // Makes a host program path in the given folder. Bare file names are then resolved in that
    // folder.
    void HostIn(const std::string& folder) { m_Host.emplace(platform::JoinPath(folder, "host.exe")); }
    // Writes the lines with CR LF ends and returns the full path that the tests pass to
    // GetInstance.
    std::string Write(const std::string& name, const std::vector<std::string>& lines) {
        const std::string path = platform::JoinPath(m_Dir, name);
        EXPECT_TRUE(testsupport::WriteAll(path, FileText(lines)));
        return path;
    }

    std::string m_Dir;
    testsupport::ScriptedMessageBoxes m_Boxes;
    // A reference into the scripted boxes, so the tests read and clear the messages shown.
    std::vector<platform::MessageBoxRequest>& m_Messages = m_Boxes.shown;
    // Optional, so the host path is overridden only when a test sets it, and the override ends
    // with the fixture.
    std::optional<platform::ScopedHostModulePath> m_Host;
};

TEST_F(PageInfoStore, IsMadeByTheFirstNamedRequestAndKeptForEmptyOnes) {
    // An empty name cannot create the store. It only returns a store that already exists.
    EXPECT_EQ(CPageInfo::GetInstance(""), nullptr);
    const std::string path = Write("first", {TestRow("P", 3, "Page", 1, 16500).Line()});
    CPageInfo* store = CPageInfo::GetInstance(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetPageCount(), 1);
    EXPECT_EQ(store->GetFilePath(), path);
    EXPECT_EQ(CPageInfo::GetInstance(""), store);
    // The same name is not read again.
    Write("first", {});
    EXPECT_EQ(CPageInfo::GetInstance(path), store);
    EXPECT_EQ(store->GetPageCount(), 1);
    EXPECT_TRUE(m_Messages.empty());
    CPageInfo::DeleteInstance();
    EXPECT_EQ(CPageInfo::GetInstance(""), nullptr);
    // After DeleteInstance, the same path is read again and now gives the emptied file: no pages.
    EXPECT_EQ(CPageInfo::GetInstance(path)->GetPageCount(), 0);
}

TEST_F(PageInfoStore, AnotherNameReadsThatFileIntoTheSameStore) {
    const std::string first = Write("a", {TestRow("A", 3, "A", 1, 16500, 0, "PG_NUMBR", 1).Line()});
    const std::string second =
        Write("b", {TestRow("B", 4, "B", 1, 16501).Line(), TestRow("C", 8, "C", 2, 16502).Line()});
    CPageInfo* store = CPageInfo::GetInstance(first);
    // Removing pages before the second read has no effect on the result. The second file replaces
    // the content, and the first file's key is gone.
    store->RemoveBulkEditPages();
    EXPECT_EQ(CPageInfo::GetInstance(second), store);
    EXPECT_EQ(store->GetPageInfoName(), second);
    EXPECT_EQ(PageTypes(*store), (std::vector<int>{4, 8}));
    EXPECT_EQ(store->FindItemByKey("PG_NUMBR"), PageInfoItem{});
}

TEST_F(PageInfoStore, AnOversizedFileIsNotReadAtAll) {
    const std::string row = TestRow("P", 3, "Page", 1, 16500).Line();
    // One line more than fits in 1 MiB by row size alone, so the file is just over 1 MiB once line
    // ends are added.
    std::vector<std::string> lines(1024 * 1024 / row.size() + 1, row);
    const std::string path = Write("huge", lines);
    CPageInfo* store = CPageInfo::GetInstance(path);
    EXPECT_EQ(store->GetPageCount(), 0);
    ASSERT_EQ(m_Messages.size(), 1u);
    // The size limit is reported with cause 1, the same message as an unreadable file.
    EXPECT_EQ(m_Messages[0].text,
              platform::FormatPrintf(platform::LoadResString(IDS_PAGEINFO_ERROR), {1, path}));
    // Half the lines stay under the limit. Every line has page type 3, so they form one page with
    // one item per line, despite the repeated control id.
    lines.resize(lines.size() / 2);
    EXPECT_EQ(CPageInfo::GetInstance(Write("half", lines))->GetPage(0).Items.size(), lines.size());
}

TEST_F(PageInfoStore, ABareNameIsLookedForBesideTheHostProgram) {
    // The file is written under a bare name and found through the host program's folder, not the
    // working folder.
    Write("POptUI_PageInfo_Printer_W8", {TestRow("P", 3, "Page", 1, 16500).Line()});
    HostIn(m_Dir);
    CPageInfo* store = CPageInfo::GetInstance("POptUI_PageInfo_Printer_W8");
    EXPECT_EQ(store->GetFilePath(), platform::JoinPath(m_Dir, "POptUI_PageInfo_Printer_W8"));
    EXPECT_EQ(store->GetPageCount(), 1);
}

// Names whose characters end in the byte of a backslash ("ソ" 0x83 0x5C, "表" 0x95 0x5C): the host's name
// does not cut its folder, and a bare name holds no folder.
TEST_F(PageInfoStore, DoubleByteNamesOfTheHostAndTheFileStayWhole) {
    const std::string name = Cp932("表");
    Write(name, {TestRow("P", 3, "Page", 1, 16500).Line()});
    // The host name holds the byte of a backslash inside a double-byte character. The folder taken
    // from it must still be m_Dir.
    m_Host.emplace(platform::JoinPath(m_Dir, Cp932("ソフト.exe")));
    CPageInfo* store = CPageInfo::GetInstance(name);
    EXPECT_EQ(store->GetFilePath(), platform::JoinPath(m_Dir, name));
    EXPECT_EQ(store->GetPageCount(), 1);
    EXPECT_TRUE(m_Messages.empty());
}

TEST_F(PageInfoStore, AMissingFileIsReportedOnceAndLeavesAnEmptyStore) {
    const std::string path = platform::JoinPath(m_Dir, "missing");
    // A missing file still yields a store, an empty one, so callers get a non-null pointer.
    CPageInfo* store = CPageInfo::GetInstance(path);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetPageCount(), 0);
    EXPECT_EQ(store->FindItemByKey("PG_NUMBR"), PageInfoItem{});
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0].text,
              platform::FormatPrintf(platform::LoadResString(IDS_PAGEINFO_NOT_FOUND), {path}));
    EXPECT_NE(m_Messages[0].text.find(path), std::string::npos);
    EXPECT_EQ(m_Messages[0].style, platform::MsgBox_Ok | platform::MsgBox_IconError);
    // The failed path counts as already requested, so no second message appears.
    EXPECT_EQ(CPageInfo::GetInstance(path), store); // not tried again
    EXPECT_EQ(m_Messages.size(), 1u);
}

// A file that opens but gives no page would open no window and leave the plug-in without its option list:
// the user is told, with the message of an unreadable file (cause 1), as a missing file is told. A file that
// gives a page says nothing.
TEST_F(PageInfoStore, AFileThatGivesNoPageIsReportedAsUnreadable) {
    const TestRow hidden("P", 3, "Page", 0, 16500, 0, "PG_NUMBR", 1);
    struct Case {
        const char* label;
        std::vector<std::string> lines;
        bool reported;
    };
    const Case cases[] = {
        {"empty", {}, true},
        {"comments only", {"#\tcomment", "#\t" + hidden.Line()}, true},
        {"lines without tabs", {"one", "two"}, true},
        {"pages of order 0 only", {hidden.Line()}, true},
        {"one page", {hidden.Line(), TestRow("Q", 4, "Color", 1, 16501).Line()}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts with no instance and no recorded messages, so the counts refer to that
        // case alone.
        CPageInfo::DeleteInstance();
        m_Messages.clear();
        const std::string path = Write("nopage", c.lines);
        const CPageInfo* store = CPageInfo::GetInstance(path);
        ASSERT_NE(store, nullptr);
        // Only the last case gives a page: the Q page of order 1. The page of order 0 alone does
        // not count.
        EXPECT_EQ(store->GetPageCount(), c.reported ? 0 : 1);
        if (!c.reported) {
            EXPECT_TRUE(m_Messages.empty());
            continue;
        }
        ASSERT_EQ(m_Messages.size(), 1u);
        EXPECT_EQ(m_Messages[0].text,
                  platform::FormatPrintf(platform::LoadResString(IDS_PAGEINFO_ERROR), {1, path}));
        EXPECT_EQ(m_Messages[0].style, platform::MsgBox_Ok | platform::MsgBox_IconError);
    }
}

TEST_F(PageInfoStore, OtherOpenFailuresTellTheirCause) {
    // A folder opens with a different failure, which is reported as cause 5.
    CPageInfo* store = CPageInfo::GetInstance(m_Dir); // a folder
    EXPECT_EQ(store->GetPageCount(), 0);
    ASSERT_EQ(m_Messages.size(), 1u);
    EXPECT_EQ(m_Messages[0].text,
              platform::FormatPrintf(platform::LoadResString(IDS_PAGEINFO_ERROR), {5, m_Dir}));
    EXPECT_NE(m_Messages[0].text.find("Cause:[5]"), std::string::npos);
}

TEST_F(PageInfoStore, ABareNameMissingBesideTheHostIsReported) {
    HostIn(m_Dir);
    CPageInfo* store = CPageInfo::GetInstance("POptUI_PageInfo_Nothing");
    EXPECT_EQ(store->GetPageCount(), 0);
    ASSERT_EQ(m_Messages.size(), 1u);
    // The report names the full path built beside the host, not the bare name that was requested.
    EXPECT_NE(m_Messages[0].text.find(platform::JoinPath(m_Dir, "POptUI_PageInfo_Nothing")),
              std::string::npos);
}

} // namespace
