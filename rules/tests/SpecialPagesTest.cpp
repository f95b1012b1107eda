// The special-page records, the page-list texts and the exception page map of the special-pages editor.
#include "rules/ExceptionPageMap.h"
#include "rules/SpecialPages.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using ddb::CSpecialPageLists;
using ddb::ExceptionPageItem;
using ddb::SlipSheetItem;

// ---- Records

TEST(SpecialPageRecords, NewItemsHoldTheirDefaults) {
    // The defaults pinned here are tray 20, duplex and position basis 200, every shift and
    // reserved field 0, and a paper of size code 3 (21000 by 29700), weight 90, colour 1 and type
    // 1, with empty texts.
    const ExceptionPageItem item;
    EXPECT_TRUE(item.m_PageList.empty());
    EXPECT_EQ(item.m_Tray, 20);
    EXPECT_EQ(item.m_Duplex, 200);
    EXPECT_EQ(item.m_PositionBasis, 200);
    for (int shift : {item.m_FrontShiftX, item.m_FrontShiftY, item.m_BackShiftX, item.m_BackShiftY,
                      item.m_Reserved1, item.m_Reserved2, item.m_Reserved3, item.m_Reserved4})
        EXPECT_EQ(shift, 0);
    const ddb::SpecialPaperRecord& paper = item.m_Paper;
    EXPECT_EQ(paper.m_NameSet, 0);
    EXPECT_EQ(paper.m_FileNameSet, 0);
    EXPECT_TRUE(paper.m_StockName.Empty());
    EXPECT_TRUE(paper.m_FileName.Empty());
    EXPECT_TRUE(paper.m_ColorName.Empty());
    EXPECT_TRUE(paper.m_PaperTypeName.Empty());
    EXPECT_EQ(paper.m_Tray, 0);
    EXPECT_EQ(paper.m_SizeCode, 3);
    EXPECT_EQ(paper.m_Width, 21000);
    EXPECT_EQ(paper.m_Length, 29700);
    EXPECT_EQ(paper.m_Color, 1);
    EXPECT_EQ(paper.m_PaperType, 1);
    EXPECT_EQ(paper.m_Weight, 90);
    EXPECT_EQ(paper.m_Order, 0);
    EXPECT_EQ(paper.m_Drilled, 0);
    EXPECT_EQ(paper.m_Coating, 0);
    EXPECT_EQ(paper.m_CoatingType, 0);

    // A slip sheet starts at position 0 and page 0, and it shares the tray default of 20 and the
    // same paper defaults.
    const SlipSheetItem slip;
    EXPECT_EQ(slip.m_Position, 0);
    EXPECT_EQ(slip.m_Page, 0);
    EXPECT_EQ(slip.m_SheetCount, 0);
    EXPECT_EQ(slip.m_Tray, 20);
    EXPECT_EQ(slip.m_Paper.m_Weight, 90);
}

// Comparing with ExceptionPageItem{} checks every field that operator== compares, not only the
// ones changed here, so Reset must restore every one of them.
TEST(SpecialPageRecords, ResetEmptiesTheListAndRestoresEveryField) {
    ExceptionPageItem item;
    item.m_PageList = "1-5";
    item.m_Tray = 3;
    item.m_Paper.m_Weight = 200;
    item.m_Paper.m_NameSet = 1;
    item.m_Reserved3 = 7;
    item.Reset();
    EXPECT_EQ(item, ExceptionPageItem{});
}

// The copy has to carry the page list, a paper text, negative shifts and large values alike. The
// check is operator==, so it covers exactly the fields that operator== compares.
TEST(SpecialPageRecords, CopyCarriesTheListAndEveryInteger) {
    ExceptionPageItem source;
    source.m_PageList = "3-9,12";
    source.m_Tray = 25;
    ddb::AssignSpecialText(source.m_Paper.m_StockName, "stock");
    source.m_Duplex = 2;
    source.m_PositionBasis = 1;
    source.m_FrontShiftX = -100;
    source.m_Reserved2 = 5;
    source.m_BackShiftY = 24400;
    source.m_Reserved4 = -9;
    ExceptionPageItem destination;
    ddb::CopyExceptionPageItem(source, destination);
    EXPECT_EQ(destination, source);
}

// Copies into the paper's texts keep their terminator and never split a double-byte character.
TEST(SpecialPageRecords, TextCopiesKeepTheirTerminatorAndWholeCharacters) {
    struct Case {
        std::size_t fieldBytes;
        std::string text;
        std::size_t kept;
    };
    const std::string kanji = "\x93\xfa"; // one double-byte character
    ddb::SpecialPaperRecord paper;
    // The stock name keeps at most 510 bytes and the file name at most 260. A double-byte
    // character that would cross the limit is dropped whole: 509 'a' plus a two-byte character
    // keeps 509 bytes, not 510.
    ddb::AssignSpecialText(paper.m_StockName, std::string(600, 'a'));
    EXPECT_EQ(paper.m_StockName.View().size(), 510u);
    ddb::AssignSpecialText(paper.m_StockName, std::string(509, 'a') + kanji);
    EXPECT_EQ(paper.m_StockName.View().size(), 509u);
    ddb::AssignSpecialText(paper.m_FileName, std::string(300, 'b'));
    EXPECT_EQ(paper.m_FileName.View().size(), 260u);
    // 59 'c' plus a two-byte character keeps 59 bytes, so the colour name's limit lies below 61.
    // The paper type name holds both characters, 4 bytes in all.
    ddb::AssignSpecialText(paper.m_ColorName, std::string(59, 'c') + kanji);
    EXPECT_EQ(paper.m_ColorName.View().size(), 59u);
    ddb::AssignSpecialText(paper.m_PaperTypeName, kanji + kanji);
    EXPECT_EQ(paper.m_PaperTypeName.View(), kanji + kanji);
}

// ---- Page-list texts

TEST(PageListTexts, FieldsParseAsTheListsReadThem) {
    struct Case {
        const char* field;
        bool openAsMaximum;
        int first;
        int last;
    };
    // A field is 'first' or 'first-last'. A lone number sets both ends, and an open end gives 0,
    // or 65535 when openAsMaximum is set. A leading '-' is read as a sign, so '-6' gives -6 and 6.
    // Numbers clamp to INT_MIN and INT_MAX, text after the digits is ignored ('12a-4b' gives 12
    // and 4), '2-5-8' uses only 2 and 5, and a reversed range stays reversed.
    const Case cases[] = {
        {"7", false, 7, 7},
        {"3-9", false, 3, 9},
        {"4-", false, 4, 0},
        {"4-", true, 4, 65535},
        {"-6", false, -6, 6},
        {"2-5-8", false, 2, 5},
        {"9-3", false, 9, 3},
        {"", false, 0, 0},
        {"", true, 0, 0},
        {" 3-9", false, 3, 9},
        {" 7", false, 7, 7},
        {"x", false, 0, 0},
        {"99999999999", false, INT_MAX, INT_MAX},
        {"-99999999999-", false, INT_MIN, INT_MAX},
        {"12a-4b", false, 12, 4},
    };
    for (const Case& c : cases) {
        // Both outputs start at -99, so every case shows that the parser writes both ends, even
        // for empty or non-numeric text.
        int first = -99;
        int last = -99;
        ddb::ParsePageListField(c.field, first, last, c.openAsMaximum);
        EXPECT_EQ(first, c.first) << '"' << c.field << '"';
        EXPECT_EQ(last, c.last) << '"' << c.field << '"';
    }
}

TEST(PageListTexts, ListsSplitIntoTheirFields) {
    struct Case {
        const char* text;
        std::vector<std::string> fields;
    };
    // The fields are appended after the element already in the vector. A separator at a field's
    // start belongs to that field, so '1,,3' gives '1', then ',3', then '3', and a trailing comma
    // adds an empty field.
    const Case cases[] = {
        {"", {}},
        {"1,3", {"1", "3"}},
        {"1,,3", {"1", ",3", "3"}},
        {" 1 , 3 ", {" 1 ", " 3 "}},
        {"5-", {"5-"}},
        {"1,", {"1", ""}},
        {",", {",", ""}},
        {",,", {",", ",", ""}},
        {"\x93\xfa,2", {"\x93\xfa", "2"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields{"kept"};
        ddb::SplitPageList(c.text, fields);
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.fields.begin(), c.fields.end());
        EXPECT_EQ(fields, expected) << '"' << c.text << '"';
    }
    // ",3" reads as 0.
    int first = -1;
    int last = -1;
    ddb::ParsePageListField(",3", first, last, false);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
}

// PageListField(text, n, separator) returns field n, and a separator in a field's first character
// is kept as part of it, so '-6' split on '-' gives '-6' as field 0 and '6' as field 1. An index
// past the end, or below 0, gives an empty string.
TEST(PageListTexts, TheFieldRuleNeverEndsAFieldAtItsFirstCharacter) {
    EXPECT_EQ(ddb::PageListField("-6", 0, '-'), "-6");
    EXPECT_EQ(ddb::PageListField("-6", 1, '-'), "6");
    EXPECT_EQ(ddb::PageListField("1,,3", 1, ','), ",3");
    EXPECT_EQ(ddb::PageListField("1,,3", 3, ','), "");
    EXPECT_EQ(ddb::PageListField("1,3", -1, ','), "");
}

// ---- The page map

// A list entry written plainly: its name (kept in the tray field) and its page list.
struct Named {
    char name;
    std::string pages;
    bool operator==(const Named&) const = default;
};

// Writes a list as 'A 1-4, B 5', so that a failing comparison prints both lists in a readable
// form.
std::string Describe(const std::vector<Named>& list) {
    std::string text;
    for (const Named& n : list)
        text += (text.empty() ? "" : ", ") + std::string(1, n.name) + " " + n.pages;
    return text;
}

ExceptionPageItem ItemOf(const Named& n) {
    ExceptionPageItem item;
    item.m_PageList = n.pages;
    item.m_Tray = n.name; // the entry's settings, carried into every run it leaves
    return item;
}

// Builds the working lists from named entries with no slip sheets and reads the entries back as
// pairs of tray-as-name and page list.
class Lists : public CSpecialPageLists {
public:
    explicit Lists(const std::vector<Named>& entries) {
        std::vector<ExceptionPageItem> items;
        for (const Named& n : entries)
            items.push_back(ItemOf(n));
        // The page map is already filled once construction ends, as TheMapHoldsRunsOfPages shows.
        LoadLists({}, items);
    }
    std::vector<Named> Entries() const {
        std::vector<Named> list;
        for (const ddb::ExceptionPageEntry& e : m_ExceptionPages)
            list.push_back({static_cast<char>(e.m_Item.m_Tray), e.m_Item.m_PageList});
        return list;
    }
    // The editor's steps after an accepted add.
    void Claim(const Named& n) {
        // The order matters, as IdsAreRenumberedAndNewIdsNeverReuseOnes shows. ClaimPages appends
        // the entry with the next id, normalising splits and reorders the runs under ids of 5 or
        // more, renumbering packs them back to 0 through n-1, and only then is the map rebuilt.
        ClaimPages(ItemOf(n));
        NormalizeExceptionList();
        RenumberExceptionIds();
        RebuildPageMap();
    }
};

// The claimed pages leave every entry that held them, and what remains of each entry stays before
// and after the claim. For example, A '5-' with B claiming '8-10' leaves A '5-7' and A '11-',
// while a claim of '100-65535' leaves only A '5-99'. A claim of '1,3' becomes one entry per run,
// and A '1-3,4-5' is merged into '1-5'.
TEST(ExceptionPageMap, ClaimingPagesSplitsTheEntriesThatHeldThem) {
    struct Case {
        std::vector<Named> list;
        Named claim;
        std::vector<Named> result;
    };
    const Case cases[] = {
        {{{'A', "1-10"}}, {'B', "5"}, {{'A', "1-4"}, {'B', "5"}, {'A', "6-10"}}},
        {{{'A', "5-"}}, {'B', "8-10"}, {{'A', "5-7"}, {'B', "8-10"}, {'A', "11-"}}},
        {{{'A', "5-"}}, {'B', "3-5"}, {{'B', "3-5"}, {'A', "6-"}}},
        {{{'A', "5-"}}, {'B', "3-"}, {{'B', "3-"}}},
        {{{'A', "5-"}}, {'B', "6-"}, {{'A', "5"}, {'B', "6-"}}},
        {{{'A', "5-"}}, {'B', "1-3"}, {{'B', "1-3"}, {'A', "5-"}}},
        {{{'A', "5-"}}, {'B', "100-65535"}, {{'A', "5-99"}, {'B', "100-65535"}}},
        {{}, {'B', "1,3"}, {{'B', "1"}, {'B', "3"}}},
        {{{'A', "1,3"}}, {'B', "7"}, {{'A', "1"}, {'A', "3"}, {'B', "7"}}},
        {{{'A', "1-3,4-5"}}, {'B', "9"}, {{'A', "1-5"}, {'B', "9"}}},
        {{{'A', "1-10"}, {'C', "20-"}}, {'B', "8-25"}, {{'A', "1-7"}, {'B', "8-25"}, {'C', "26-"}}},
        {{{'A', "1-10"}}, {'B', "1-10"}, {{'B', "1-10"}}},
    };
    for (const Case& c : cases) {
        Lists lists(c.list);
        lists.Claim(c.claim);
        EXPECT_EQ(Describe(lists.Entries()), Describe(c.result))
            << Describe(c.list) << "; claiming " << c.claim.name << " " << c.claim.pages;
    }
}

// The result is the index of an entry that shares a page with any field of the item, with the
// excluded index skipped, or -1 when there is none. '1-4' against A '5-' does not conflict, '4-8'
// against A '3-7' finds nothing only because A is excluded, and the reversed field '9-3' covers no
// page.
TEST(ExceptionPageMap, ConflictsAreTheFieldsThatTouchAnotherEntry) {
    struct Case {
        std::vector<Named> list;
        const char* pages;
        int excluded;
        int conflict;
    };
    const Case cases[] = {
        {{{'A', "5-"}}, "7", -1, 0},
        {{{'A', "5-"}}, "2-5", -1, 0},
        {{{'A', "5-"}}, "3-", -1, 0},
        {{{'A', "5-"}}, "1-4", -1, -1},
        {{{'A', "3-7"}}, "4-8", 0, -1},
        {{{'A', "1-3"}, {'B', "10"}}, "4-9", -1, -1},
        {{{'A', "1-3"}, {'B', "10"}}, "4-9,10", -1, 1},
        {{{'A', "1-3"}, {'B', "10"}}, "2,10", 0, 1},
        {{{'A', "1-3"}}, "9-3", -1, -1},
        {{}, "1-", -1, -1},
    };
    for (const Case& c : cases) {
        Lists lists(c.list);
        ExceptionPageItem item;
        item.m_PageList = c.pages;
        EXPECT_EQ(lists.FindPageConflict(item, c.excluded), c.conflict)
            << Describe(c.list) << "; " << c.pages;
    }
}

// After loading, the ids are 0 through n-1 and GetNextId is n. ClaimPages gives the new entry id 3
// and moves the counter to 4, and normalising hands out ids of 5 or more until
// RenumberExceptionIds packs them again.
TEST(ExceptionPageMap, IdsAreRenumberedAndNewIdsNeverReuseOnes) {
    Lists lists({{'A', "1-3"}, {'B', "5"}, {'C', "9-"}});
    for (std::size_t i = 0; i < lists.ExceptionPages().size(); ++i)
        EXPECT_EQ(lists.ExceptionPages()[i].m_Id, static_cast<int>(i));
    EXPECT_EQ(lists.GetNextId(), 3);
    ExceptionPageItem item;
    item.m_PageList = "4";
    lists.ClaimPages(item);
    EXPECT_EQ(lists.ExceptionPages().back().m_Id, 3);
    EXPECT_EQ(lists.NextExceptionId(), 4);
    lists.NormalizeExceptionList();
    for (const ddb::ExceptionPageEntry& entry : lists.ExceptionPages())
        EXPECT_GE(entry.m_Id, 5);
    lists.RenumberExceptionIds();
    lists.RebuildPageMap();
    for (std::size_t i = 0; i < lists.ExceptionPages().size(); ++i)
        EXPECT_EQ(lists.ExceptionPages()[i].m_Id, static_cast<int>(i));
}

// Each map element reads as id, first page, last page and a last value that is 1 only for the open
// range, which runs to 65535. Elements are ordered by first page, not by list order: C's runs at
// 12 and 14 come before B's at 20.
TEST(ExceptionPageMap, TheMapHoldsRunsOfPages) {
    Lists lists({{'A', "1-10"}, {'B', "20-"}, {'C', "12,14"}});
    const std::vector<ddb::SpecialPageRef> expected{
        {0, 1, 10, 0}, {2, 12, 12, 0}, {2, 14, 14, 0}, {1, 20, 65535, 1}};
    EXPECT_EQ(lists.PageMap(), expected);
    // The pages an entry had before an edit go from the map.
    lists.RemoveClaimedPages("5-");
    // Taking pages 5 and up out of the map drops B's and C's runs and cuts A's run to 1-4.
    const std::vector<ddb::SpecialPageRef> cut{{0, 1, 4, 0}};
    EXPECT_EQ(lists.PageMap(), cut);
    // The span (1, 4) matches the run while (2, 4) does not, so a span that starts inside a run is
    // not reported as in range.
    EXPECT_TRUE(CSpecialPageLists::IsPageInRange(1, 4, cut[0]));
    EXPECT_FALSE(CSpecialPageLists::IsPageInRange(2, 4, cut[0]));
}

// A list read from a job may overlap itself: the map stays one element per run, whatever the ranges.
TEST(ExceptionPageMap, OverlappingListsFromAJobStayBounded) {
    std::vector<Named> list;
    for (int i = 0; i < 1000; ++i)
        list.push_back({'A', "1-65535"});
    Lists lists(list);
    // The thousand copies of 1-65535 collapse into one run held by the last entry, id 999, since
    // each entry takes the pages over from those before it.
    ASSERT_EQ(lists.PageMap().size(), 1u);
    EXPECT_EQ(lists.PageMap()[0].m_Id, 999);

    // Pages below 1 are cut, so A, C and D all start at page 1 and are laid in list order: A 1-10,
    // C 1-3, then D 1-6 ('-6' reads as -6 to 6), then B 5. '70000' lies past 65535 and '9-3' is
    // reversed, so both lay nothing. This leaves D 1-4, B 5, D 6 and A 7-10, and C is gone.
    Lists nested({{'A', "1-10"}, {'B', "5"}, {'C', "0-3"}, {'D', "-6"}, {'E', "70000"}, {'F', "9-3"}});
    // Laid down by first page, equal first pages in list order: each takes its pages over from those before.
    nested.NormalizeExceptionList();
    EXPECT_EQ(Describe(nested.Entries()), "D 1-4, B 5, D 6, A 7-10");
}

TEST(ExceptionPageMap, ANormalisedListIsOneEntryPerRunInPageOrder) {
    // Normalising splits B's '3,1' into separate runs and orders all runs by first page. An empty
    // list stays empty.
    Lists lists({{'A', "20-"}, {'B', "3,1"}, {'C', "7-9"}});
    lists.NormalizeExceptionList();
    EXPECT_EQ(Describe(lists.Entries()), "B 1, B 3, C 7-9, A 20-");
    Lists empty({});
    empty.NormalizeExceptionList();
    EXPECT_TRUE(empty.ExceptionPages().empty());
}

TEST(ExceptionPageMap, RunsOfAnUnknownIdTakeTheDefaults) {
    Lists lists({});
    std::vector<ddb::ExceptionPageEntry> list;
    // Id 77 belongs to no entry, so each run is filled from a default item with tray 20. The text
    // is 'first-last', a lone number when both ends are equal, or 'first-' when the last argument
    // is true, and each run takes the next id.
    lists.AddExceptionRun(list, 4, 9, 77, false);
    lists.AddExceptionRun(list, 4, 4, 77, false);
    lists.AddExceptionRun(list, 4, 65535, 77, true);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].m_Item.m_PageList, "4-9");
    EXPECT_EQ(list[1].m_Item.m_PageList, "4");
    EXPECT_EQ(list[2].m_Item.m_PageList, "4-");
    EXPECT_EQ(list[0].m_Item.m_Tray, 20);
    EXPECT_EQ(list[1].m_Id, list[0].m_Id + 1);
}

// ---- The working lists

TEST(SpecialPageLists, WriteBackKeepsTheOrderItWasLoadedIn) {
    std::vector<SlipSheetItem> slips(3);
    slips[0].m_Page = 9;
    slips[1].m_Position = 1;
    slips[1].m_Page = 4;
    slips[2].m_Position = 1;
    slips[2].m_Page = 2;
    std::vector<ExceptionPageItem> pages(2);
    pages[0].m_PageList = "9-";
    pages[1].m_PageList = "1-3";
    CSpecialPageLists lists;
    lists.LoadLists(slips, pages);
    std::vector<SlipSheetItem> slipsOut(1);
    std::vector<ExceptionPageItem> pagesOut(5);
    // WriteBack resizes both outputs to the loaded sizes, 1 to 3 slips and 5 to 2 pages, and keeps
    // the order of loading even though the slips are not sorted by position or page.
    lists.WriteBack(slipsOut, pagesOut);
    ASSERT_EQ(slipsOut.size(), 3u);
    EXPECT_EQ(slipsOut[0].m_Page, 9);
    EXPECT_EQ(slipsOut[2].m_Page, 2);
    EXPECT_EQ(pagesOut, pages);
}

TEST(SpecialPageLists, SlipSheetsMeetAtTheSameInsertPosition) {
    std::vector<SlipSheetItem> slips(3);
    slips[0].m_Position = 0;
    slips[0].m_Page = 1;
    slips[1].m_Position = 1;
    slips[1].m_Page = 4;
    slips[2].m_Position = 1;
    slips[2].m_Page = 8;
    CSpecialPageLists lists;
    lists.LoadLists(slips, {});
    SlipSheetItem top;
    top.m_Page = 30; // the page does not count at the top
    // A slip sheet matches an entry at the same position, and beyond position 0 it must also have
    // the same page; at position 0 the page is ignored. The second argument is an index left out
    // of the search, so a slip that matches only itself gives -1.
    EXPECT_EQ(lists.FindSlipSheetAtPosition(top), 0);
    EXPECT_EQ(lists.FindSlipSheetAtPosition(top, 0), -1);
    SlipSheetItem after;
    after.m_Position = 1;
    after.m_Page = 8;
    EXPECT_EQ(lists.FindSlipSheetAtPosition(after), 2);
    EXPECT_EQ(lists.FindSlipSheetAtPosition(after, 2), -1);
    after.m_Page = 5;
    EXPECT_EQ(lists.FindSlipSheetAtPosition(after), -1);
}

} // namespace
