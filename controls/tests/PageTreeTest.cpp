// The settings tree's content: the line rules of a page (tables of cases over small page-information files)
// and the page nodes, marks, groups and sorting of a whole tree, built in a model.
#include "catalog/ValueTexts.h"
#include "controls/ModelTreeView.h"
#include "controls/PageTree.h"
#include "device/PageInfo.h"
#include "catalog/NameLists.h"
#include "catalog/OptionDisplayText.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionText.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/OptionFlags.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"
#include "device/LayoutMode.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include "PrinterFiles.h"
#include "StagedPageInfo.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::Cp932;

// One item of a test page, with the cells the line rules read.
struct ItemSpec {
    // The defaults describe a shown option item keyed PG_NUMBR on control 16600 with caption
    // "Cap", so each case overrides only the cells it tests through designated initializers.
    int controlId = 16600;
    std::string caption = "Cap";
    std::string group;
    int kind = 0;
    int visibility = 1;
    std::string key = "PG_NUMBR";
    int isOption = 1;
    std::string colourModes;
    // Row writes this to cell 26; the flag cases use -1, 0, 1 and another item's control id here.
    int commonRef = 0;
    std::string conditions; // ";;"-separated
    std::string dependency;
    std::string models;
};

// Builds one tab-separated line of 33 cells ending in CRLF; cells not set stay empty. Because cell
// 0 is empty, a row begins with a tab, e.g. "\tLines\t19\t\tLines\t10\t1\t16600\tCap...", with
// page name, page type, page caption, page order, item order and control id in cells 1, 2, 4, 5, 6
// and 7.
std::string Row(const std::string& page, int type, const std::string& caption, int order,
                const ItemSpec& item, int pageOrder = 10) {
    // Sized 33 because the highest cell written is 32 (models); a smaller vector would be indexed
    // out of range.
    std::vector<std::string> cells(33);
    cells[1] = page;
    cells[2] = std::to_string(type);
    cells[4] = caption;
    cells[5] = std::to_string(pageOrder);
    cells[6] = std::to_string(order);
    cells[7] = std::to_string(item.controlId);
    cells[8] = item.caption;
    cells[10] = item.group;
    cells[12] = std::to_string(item.kind);
    cells[19] = std::to_string(item.visibility);
    cells[21] = item.key;
    cells[22] = std::to_string(item.isOption);
    cells[23] = item.colourModes;
    cells[26] = std::to_string(item.commonRef);
    cells[29] = item.conditions;
    cells[30] = item.dependency;
    cells[32] = item.models;
    std::string row;
    // A tab goes before every cell but the first, so 33 cells give 32 tabs.
    for (std::size_t i = 0; i < cells.size(); ++i)
        row += (i == 0 ? "" : "\t") + cells[i];
    return row + "\r\n";
}

// A store read from a page-information file of the given items on one page "Lines" (type 19).
class PageFile {
public:
    // Each item becomes its own row on page "Lines" of type 19, with item orders 1, 2, 3… taken
    // from its position and the default page order 10.
    explicit PageFile(const std::vector<ItemSpec>& items, const std::string& caption = "Lines") {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i)
            text += Row("Lines", 19, caption, static_cast<int>(i) + 1, items[i]);
        Load(text);
    }
    // Takes raw file text, for files with several pages or with page captions that one caption
    // argument can't express.
    explicit PageFile(const std::string& text) { Load(text); }
    // Deleting the single store on destruction keeps the next case from seeing this file's items.
    // Copies are deleted because two copies would both delete the same store.
    ~PageFile() { CPageInfo::DeleteInstance(); }
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;
    const std::string& Path() const { return m_Path; }

private:
    // The existing store is deleted first: GetInstance keeps a store that already exists whatever
    // path it is given (see ATreeUsesTheStoreThatExistsWhateverItsName), so without this the new
    // file would never be read.
    void Load(const std::string& text) {
        CPageInfo::DeleteInstance();
        // Each load gets its own file through the shared counter, e.g. the third load of the run
        // writes "pageinfo_3", so an earlier file is never overwritten while a store may still
        // name it.
        m_Path = testsupport::TestTempDir() + "/pageinfo_" + std::to_string(++s_Count);
        EXPECT_TRUE(testsupport::WriteAll(m_Path, text));
        EXPECT_NE(CPageInfo::GetInstance(m_Path), nullptr);
    }
    // One counter for all PageFile objects in the run, kept as an inline static member.
    static inline int s_Count = 0;
    std::string m_Path;
};

// ASSERT_TRUE here returns only from this helper, not from the calling test; the key is streamed
// so a failure names it.
void Set(ddb::CPrintOption& record, const std::string& key, std::string value) {
    ASSERT_TRUE(SetPrintOptionByKey(key, value, record, false)) << key;
}

// Keeps only each line's Text, in order, so a case can compare the visible strings with a plain
// vector.
std::vector<std::string> LineTexts(const std::vector<PageTreeLine>& lines) {
    std::vector<std::string> texts;
    for (const PageTreeLine& line : lines)
        texts.push_back(line.Text);
    return texts;
}

// One table row: values are written into a fresh record, model goes to SetPrinterModel, showAll to
// the first argument of SetShowAllItems, and an empty expected list means the item gives no line.
struct LineCase {
    const char* name;
    ItemSpec item;
    std::vector<std::pair<std::string, std::string>> values;
    int model = 0;
    int showAll = 0;
    std::vector<std::string> expected;
};

TEST(PageTreeLines, ItemRulesDecideWhichItemsGiveLines) {
    // Traced cases: colour list "2::1" admits CL_CMODE 1 while "2" alone doesn't; "5" admits mode
    // 0; models "3::7" admit model 7 but not 5; OUT_INR set to 1 drops the item unless every item
    // is shown. Dependency "13?..." passes when CL_CMODE matches a listed value (1 does, 3
    // doesn't). "19?..." needs one ";;"-separated condition to hold. Showing every item ignores
    // the dependency.
    const LineCase cases[] = {
        {"shown", {}, {{"PG_NUMBR", "3"}}, 0, 0, {"Cap : 3"}},
        {"not an option", {.isOption = 0}, {{"PG_NUMBR", "3"}}, 0, 0, {}},
        {"hidden", {.visibility = 0}, {{"PG_NUMBR", "3"}}, 0, 0, {}},
        {"group caption leads", {.group = "G::"}, {{"PG_NUMBR", "3"}}, 0, 0, {"G::Cap : 3"}},
        {"other colour mode", {.colourModes = "2"}, {{"PG_NUMBR", "3"}, {"CL_CMODE", "1"}}, 0, 0, {}},
        {"own colour mode",
         {.colourModes = "2::1"},
         {{"PG_NUMBR", "3"}, {"CL_CMODE", "1"}},
         0,
         0,
         {"Cap : 3"}},
        {"every colour mode",
         {.colourModes = "5"},
         {{"PG_NUMBR", "3"}, {"CL_CMODE", "0"}},
         0,
         0,
         {"Cap : 3"}},
        {"listed model", {.models = "3::7"}, {{"PG_NUMBR", "3"}}, 7, 0, {"Cap : 3"}},
        {"unlisted model", {.models = "3::7"}, {{"PG_NUMBR", "3"}}, 5, 0, {}},
        {"unavailable", {.key = "OUT_INR"}, {{"CL_CMODE", "0"}, {"OUT_INR", "1"}}, 0, 0, {}},
        {"unavailable but all shown",
         {.key = "OUT_INR"},
         {{"CL_CMODE", "0"}, {"OUT_INR", "1"}},
         0,
         1,
         {Cp932("Cap : 全面")}},
        {"kind 13, a condition holds",
         {.conditions = "CL_CMODE::0::1", .dependency = "13?1:0"},
         {{"PG_NUMBR", "3"}, {"CL_CMODE", "1"}},
         0,
         0,
         {"Cap : 3"}},
        {"kind 13, none holds",
         {.conditions = "CL_CMODE::0::1", .dependency = "13?1:0"},
         {{"PG_NUMBR", "3"}, {"CL_CMODE", "3"}},
         0,
         0,
         {}},
        {"kind 19, none holds",
         {.conditions = "CL_CMODE::0", .dependency = "19?1:2"},
         {{"PG_NUMBR", "3"}, {"CL_CMODE", "1"}},
         0,
         0,
         {}},
        {"kind 19, one holds",
         {.conditions = "CL_CMODE::3;;CL_CMODE::1", .dependency = "19?1:2"},
         {{"PG_NUMBR", "3"}, {"CL_CMODE", "1"}},
         0,
         0,
         {"Cap : 3"}},
        {"dependency ignored when all shown",
         {.conditions = "CL_CMODE::0", .dependency = "19?1:2"},
         {{"PG_NUMBR", "3"}, {"CL_CMODE", "1"}},
         0,
         1,
         {"Cap : 3"}},
        {"full-width colon dropped",
         {.caption = Cp932("部数：")},
         {{"PG_NUMBR", "1"}},
         0,
         0,
         {Cp932("部数") + " : 1"}},
    };
    // Each case builds its own one-item file, record and tree, so no case depends on another's
    // store or settings.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The file lives only for this iteration; its destructor deletes the store before the next
        // case loads its own.
        PageFile file(std::vector<ItemSpec>{c.item});
        ddb::CPrintOption record;
        for (const auto& [key, value] : c.values)
            Set(record, key, value);
        CCommonPageTree tree;
        // The tree is given the record's address, so the record must stay alive for every
        // GetPageLines call below.
        tree.SetPrintOption(&record);
        tree.SetPrinterModel(c.model);
        tree.SetShowAllItems(c.showAll, 0);
        std::vector<PageTreeLine> lines;
        // The result is 1 whenever the page exists, even when the rules leave no lines, so an
        // empty expected list is still checked against a found page.
        ASSERT_EQ(tree.GetPageLines("Lines", &lines), 1);
        EXPECT_EQ(LineTexts(lines), c.expected);
    }
}

struct FlagCase {
    const char* name;
    std::vector<ItemSpec> items;
    std::vector<std::string> flagged; // keys whose flag is set
    std::vector<std::string> expected;
    std::vector<int> checkStates; // per expected line: 0 none, 1 off, 2 on
};

// commonRef -1 gives no line even with a flag set. 0 gives a line without a check box (state 0). 1
// lets the item's own flag decide: set gives a checked line, clear drops it. Any other value names
// a governing control: a missing one drops the line, and a set one gives a checked line, also for
// an item whose own key has no flag.
TEST(PageTreeLines, OptionFlagsSelectLinesAndTheirCheckBoxes) {
    const FlagCase cases[] = {
        {"never", {{.commonRef = -1}}, {"PG_NUMBR"}, {}, {}},
        {"no flag rule", {{.commonRef = 0}}, {}, {"Cap : "}, {0}},
        {"own flag set", {{.commonRef = 1}}, {"PG_NUMBR"}, {"Cap : "}, {2}},
        {"own flag clear", {{.commonRef = 1}}, {}, {}, {}},
        {"governing control not on the page", {{.commonRef = 17000}}, {}, {}, {}},
        {"governed by a set item",
         {{.controlId = 17000, .caption = "Head", .key = "OUT_COLT", .commonRef = 1}, {.commonRef = 17000}},
         {"OUT_COLT"},
         {"Head : ", "Cap : "},
         {2, 2}},
        {"flag group of a set head",
         {{.controlId = 17000, .caption = "Head", .kind = 1, .key = "OUT_COLT", .commonRef = 1},
          {.key = "XX_NOFLAG", .commonRef = 17000}},
         {"OUT_COLT"},
         {"Head : ", "Cap : "},
         {2, 2}},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        PageFile file(c.items);
        ddb::CPrintOption record;
        // Marks each listed key's flag in the record; keys not listed keep no flag.
        for (const std::string& key : c.flagged)
            SetOptionFlag(&record, key, 2);
        CCommonPageTree tree;
        tree.SetPrintOption(&record);
        // Every item is shown, so only the flag rules decide which lines appear; the values stay
        // unset, which is why the texts end in "Cap : ".
        tree.SetShowAllItems(1, 0);
        tree.SetShowOptionFlags(1);
        std::vector<PageTreeLine> lines;
        ASSERT_EQ(tree.GetPageLines("Lines", &lines), 1);
        EXPECT_EQ(LineTexts(lines), c.expected);
        // Only as many states as both lists hold are compared; a difference in count is already
        // reported by the text comparison above.
        for (std::size_t i = 0; i < lines.size() && i < c.checkStates.size(); ++i)
            EXPECT_EQ(MakeCheckState(lines[i].HasCheckState, lines[i].Checked), c.checkStates[i]) << i;
    }
}

TEST(PageTreeLines, GroupingByColourModeRepeatsAnItemPerMode) {
    // The second argument of SetShowAllItems turns on colour-mode grouping below. A lists two
    // modes and so gives two lines, each prefixed by that mode's value text. B's list holds 5 and
    // stays one ungrouped line.
    PageFile file(std::vector<ItemSpec>{{.caption = "A", .colourModes = "2::3"},
                                        {.caption = "B", .colourModes = "1::5"}});
    ddb::CPrintOption record;
    Set(record, "PG_NUMBR", "2");
    CCommonPageTree tree;
    tree.SetPrintOption(&record);
    tree.SetShowAllItems(1, 1);
    std::vector<PageTreeLine> lines;
    ASSERT_EQ(tree.GetPageLines("Lines", &lines), 1);
    // Entries 2 and 3 stand for the colour modes 3 and 4; a list with entry 5 makes no group.
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{GetValueText_CL_CMODE(3) + "::A : 2",
                                                          GetValueText_CL_CMODE(4) + "::A : 2", "B : 2"}));
}

TEST(PageTreeLines, ChangedValuesAreMarkedAgainstTheComparisonRecord) {
    PageFile file(
        std::vector<ItemSpec>{{.caption = "A"}, {.controlId = 16601, .caption = "B", .key = "OUT_COLT"}});
    ddb::CPrintOption record;
    ddb::CPrintOption reference;
    Set(record, "PG_NUMBR", "2");
    Set(reference, "PG_NUMBR", "1");
    Set(record, "OUT_COLT", "1");
    Set(reference, "OUT_COLT", "1");
    CCommonPageTree tree;
    tree.SetPrintOption(&record);
    tree.SetComparePrintOption(&reference);
    tree.SetShowAllItems(1, 0);
    std::vector<PageTreeLine> lines;
    ASSERT_EQ(tree.GetPageLines("Lines", &lines), 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Changed, 1);
    // ControlId is carried over from cell 7 of the row, the default 16600 of the first item.
    EXPECT_EQ(lines[0].ControlId, 16600);
    EXPECT_EQ(lines[1].Changed, 0);
    // After DisableCompare the next GetPageLines call refills the vector and marks nothing as
    // changed.
    tree.DisableCompare();
    tree.GetPageLines("Lines", &lines);
    EXPECT_EQ(lines[0].Changed, 0);
}

// The tree is constructed with another file's path, but it reads the store that PageFile already
// loaded; the final check shows the store still names the test file.
TEST(PageTreeLines, ATreeUsesTheStoreThatExistsWhateverItsName) {
    PageFile file(std::vector<ItemSpec>{ItemSpec{}});
    CCommonPageTree tree(StagedPrinterPageInfo());
    std::vector<PageTreeLine> lines;
    EXPECT_EQ(tree.GetPageLines("Lines", &lines), 1);
    EXPECT_EQ(CPageInfo::GetInstance(std::string())->GetFilePath(), file.Path())
        << "the store was not read again";
}

// A missing page returns 0 and also empties the vector it was given; an empty page name and a null
// output vector both return 0.
TEST(PageTreeLines, PagesThatAreMissingOrUnnamedGiveNoLines) {
    PageFile file(std::vector<ItemSpec>{ItemSpec{}});
    CCommonPageTree tree;
    std::vector<PageTreeLine> lines{{"old"}};
    EXPECT_EQ(tree.GetPageLines("Nope", &lines), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(tree.GetPageLines("", &lines), 0);
    EXPECT_EQ(tree.GetPageLines("Lines", nullptr), 0);
}

// The number at the end of a value picks a 1-based entry of the list: "x1" gives "First", a value
// ending in 2 gives "Second". 3 lies beyond two entries and 0 before them, so both give "". So do
// a value with no number, a null list and an empty list.
TEST(PageTreeValues, ListNamesReplaceNumberedValuesWithinTheList) {
    CCommonPageTree tree;
    const catalog::StringList names = {"First", "Second"};
    struct Case {
        std::string value;
        std::string name;
    };
    const Case cases[] = {
        {Cp932("プロファイル2"), "Second"},
        {"x1", "First"},
        {"3", ""}, // beyond the list: no other resource's name
        {"0", ""},
        {Cp932("なし"), ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tree.GetListNameByNumber(&names, c.value), c.name) << c.value;
    EXPECT_EQ(tree.GetListNameByNumber(nullptr, "1"), "");
    const catalog::StringList empty;
    EXPECT_EQ(tree.GetListNameByNumber(&empty, "1"), "");
}

// GetControlValueText rewrites the value in place. For control 16849 it takes the list name only
// while the record's CL_RGBMD is in the key's range (12 is, 5 isn't). 16811 also takes a list
// name, and 16500, which has no list, keeps its text.
TEST(PageTreeValues, ControlValueTextsComeFromTheirListWhenTheKeyIsInRange) {
    ddb::CPrintOption record;
    Set(record, "CL_RGBMD", "12");
    CCommonPageTree tree;
    tree.SetPrintOption(&record);
    const catalog::StringList names = {"P1", "P2"};
    tree.SetValueList_CL_RGBMD(&names);
    tree.SetValueList_OUT_WTNO(&names);
    std::string value = "Profile2";
    tree.GetControlValueText(value, 16849);
    EXPECT_EQ(value, "P2");
    Set(record, "CL_RGBMD", "5");
    value = "Profile2";
    tree.GetControlValueText(value, 16849);
    EXPECT_EQ(value, "Profile2") << "outside the key's range";
    value = "Mark 1";
    tree.GetControlValueText(value, 16811);
    EXPECT_EQ(value, "P1");
    value = "Mark 1";
    tree.GetControlValueText(value, 16500);
    EXPECT_EQ(value, "Mark 1") << "a control without a list";
}

TEST(PageTreeLines, GroupingPrefixesFollowColourAndLayoutConditions) {
    // A's colour condition lists modes 1 and 3 and so gives two lines. B's CL_CMODE condition has
    // no values and drops B. C's OUT_LAYOUT condition with value 2 puts C under the group with
    // that text, ahead of its own group "H::".
    PageFile file(std::vector<ItemSpec>{
        {.caption = "A", .group = "G::", .conditions = "CL_CMODE::1::3"},
        {.caption = "B", .conditions = "CL_CMODE::"},
        {.caption = "C", .group = "H::", .conditions = "OUT_LAYOUT::2"},
    });
    ddb::CPrintOption record;
    Set(record, "PG_NUMBR", "2");
    CCommonPageTree tree;
    tree.SetPrintOption(&record);
    tree.SetShowAllItems(1, 1);
    std::vector<PageTreeLine> lines;
    ASSERT_EQ(tree.GetPageLines("Lines", &lines), 1);
    // The values of a CL_CMODE condition name the groups as they are; one without values drops the item.
    EXPECT_EQ(LineTexts(lines), (std::vector<std::string>{GetValueText_CL_CMODE(1) + "::G::A : 2",
                                                          GetValueText_CL_CMODE(3) + "::G::A : 2",
                                                          Cp932("小冊子") + "::H::C : 2"}));
}

// The flag decides the check box even though the owner reports nothing checked: A's PG_NUMBR flag
// gives state 2, while B's key has no flag and gives state 0.
TEST(PageTreeLines, CheckBoxesFollowTheOptionFlagsAndTheOwnersAnswer) {
    PageFile file(std::vector<ItemSpec>{{.caption = "A"}, {.caption = "B", .key = "XX_NOFLAG"}});
    ddb::CPrintOption record;
    SetOptionFlag(&record, "PG_NUMBR", 2);
    // A tree whose owner says that no check-column box is on.
    class CNothingChecked : public CCommonPageTree {
    public:
        // Overrides the owner's answer for every item, so the check-only filter below sees no item
        // as checked.
        int IsItemChecked(const PageInfoItem&, int) override { return 0; }
    } tree;
    tree.SetPrintOption(&record);
    tree.SetShowAllItems(1, 0);
    std::vector<PageTreeLine> lines;
    ASSERT_EQ(tree.GetPageLines("Lines", &lines), 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(MakeCheckState(lines[0].HasCheckState, lines[0].Checked), 2) << "flag set";
    EXPECT_EQ(MakeCheckState(lines[1].HasCheckState, lines[1].Checked), 0) << "a key without a flag";
    // With only checked items shown, both lines go, including A's flagged one: this filter follows
    // IsItemChecked, not the flag state.
    tree.SetShowCheckedOnly(1);
    tree.GetPageLines("Lines", &lines);
    EXPECT_TRUE(lines.empty());
}

TEST(PageTreeLines, CollateConditionsCountAsHeldWhenAllAreShown) {
    // A "19" dependency on OUT_COLT, with OUT_COLT set to 0 in the record.
    PageFile file(std::vector<ItemSpec>{{.conditions = "OUT_COLT", .dependency = "19?1:2"}});
    ddb::CPrintOption record;
    Set(record, "OUT_COLT", "0");
    CCommonPageTree tree;
    tree.SetPrintOption(&record);
    tree.SetShowAllItems(1, 0);
    std::vector<PageTreeLine> lines;
    // Every item is shown, so the line appears before the collate rule is turned on; the second
    // build checks that turning it on still keeps the line.
    tree.GetPageLines("Lines", &lines);
    EXPECT_EQ(lines.size(), 1u) << "without the collate rule the condition is not read";
    tree.SetCollateSpecial(1);
    tree.GetPageLines("Lines", &lines);
    EXPECT_EQ(lines.size(), 1u) << "OUT_COLT counts as held";
}

struct SpecialCase {
    int controlId;
    const char* key;
    const char* value;
    std::string expected; // empty: the item gives no line
};

// Cases for special controls: 16584 shows the on/off text opposite to PG_PTYPE (1 gives the text
// of 0). 17412 shows "2" for PG_NUMBR 5. 17414 shows the on text for CL_RGBMD 5 and no line for 2.
// 17427 and 16849 show CL_RGBMD's own value text.
TEST(PageTreeValues, SpecialControlsShowTheirOwnValueTexts) {
    const SpecialCase cases[] = {
        {16584, "PG_PTYPE", "1", GetValueText_OnOff(0)},
        {16584, "PG_PTYPE", "0", GetValueText_OnOff(1)},
        {17412, "PG_NUMBR", "5", "2"},
        {17414, "CL_RGBMD", "5", GetValueText_OnOff(1)},
        {17414, "CL_RGBMD", "2", ""},
        {17427, "CL_RGBMD", "6", GetValueText_CL_RGBMD(6, 0)},
        {16849, "CL_RGBMD", "2", GetValueText_CL_RGBMD(2, 0)},
    };
    for (const SpecialCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.controlId) + " " + c.value);
        // A one-item file per case, on the given control and key, so no other item affects the
        // special texts.
        PageFile file(std::vector<ItemSpec>{{.controlId = c.controlId, .key = c.key}});
        ddb::CPrintOption record;
        Set(record, c.key, c.value);
        CCommonPageTree tree;
        tree.SetPrintOption(&record);
        std::vector<PageTreeLine> lines;
        ASSERT_EQ(tree.GetPageLines("Lines", &lines), 1);
        if (c.expected.empty())
            EXPECT_TRUE(lines.empty());
        else
            EXPECT_EQ(LineTexts(lines), std::vector<std::string>{"Cap : " + c.expected});
    }
}

// --- whole trees

TEST(PageTreeNodes, CaptionPathsGiveNestedNodesWithTheModeText) {
    // The page caption is a "::" path whose first level is not shown: "xxx::Outer::Lines" gives a
    // group node Outer holding the page node Lines.
    PageFile file(Row("Lines", 19, "xxx::Outer::Lines", 1, {}));
    CCommonPageTree tree;
    CTreeModel model;
    // With -1 the levels become top-level nodes; with 0 (below) the whole tree sits under one root
    // node with a fixed text.
    ASSERT_EQ(tree.BuildPageNodes(model, -1), 1);
    EXPECT_EQ(TreeShape(model), "Outer(Lines)");
    EXPECT_EQ(model.GetChildItem(model.GetRootItem())->Data, 0) << "a page node carries its page index";
    EXPECT_EQ(model.GetRootItem()->Data, -1) << "a group node";
    tree.BuildPageNodes(model, 0);
    EXPECT_EQ(TreeShape(model), Cp932("現在の設定") + "(Outer(Lines))");
}

// Removal works only after EnableInfoSuffixRemoval. It returns 1 and rewrites the path in place,
// and in the third case takes out only the first matching level, leaving the trailing one. A plain
// tree returns 0.
TEST(PageTreeNodes, InfoSuffixesAreRemovedOnlyWhenAsked) {
    CCommonPageTree tree;
    struct Case {
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {Cp932("A::ジョブ情報"), "A"},
        {Cp932("A::情報"), "A"},
        {Cp932("A::ジョブ情報::B::情報"), Cp932("A::B::情報")},
    };
    tree.EnableInfoSuffixRemoval();
    for (const Case& c : cases) {
        std::string path = c.path;
        EXPECT_EQ(tree.RemoveInfoSuffix(path), 1);
        EXPECT_EQ(path, c.expected);
    }
    CCommonPageTree plain;
    std::string path = Cp932("A::情報");
    EXPECT_EQ(plain.RemoveInfoSuffix(path), 0);
}

TEST(PageTreeNodes, LineTextsSplitAtTheSeparatorOnlyBeforeTheValue) {
    CCommonPageTree tree;
    CTreeModel model;
    TreeItem page = model.InsertText("P");
    // The text before the last "::" ahead of the separator becomes group nodes, so "G::Cap : v"
    // gives group G holding the leaf "Cap : v".
    tree.InsertPageNode(model, "G::Cap : v", page, 0, 0, 0, TreeItemLast, 0);
    // Here "::" follows the separator, so it belongs to the value and no group is made; the
    // non-zero arguments give this line the "*" mark and a check box.
    tree.InsertPageNode(model, "Cap : a::b", page, 1, 1, 1, TreeItemLast, 0);
    EXPECT_EQ(TreeShape(model), "P(G(Cap : v),*Cap : a::b)");
    TreeItem marked = model.GetLastChild(page);
    EXPECT_EQ(marked->State & TreeState_ImageMask, 0x2000u) << "checked box";
    EXPECT_TRUE(model.IsVisible(marked)) << "a changed line's ancestors are expanded";
    EXPECT_EQ(model.GetChildItem(page)->State & TreeState_ImageMask, 0u) << "a group node has no check box";

    // 300 single-byte characters are cut to their first 257 and followed by "...".
    const std::string longText(300, 'a');
    TreeItem cut = tree.InsertPageNode(model, longText, TreeItemRoot, 0, 0, 0, TreeItemLast, 0);
    EXPECT_EQ(cut->Text, std::string(257, 'a') + "...");
    std::string kanji;
    for (int i = 0; i < 150; ++i)
        kanji += Cp932("漢");
    // After the one-byte "x", two-byte characters would put the 257-byte cut in the middle of one,
    // so only 256 bytes of them (128 characters) are kept before "...".
    TreeItem cutKanji = tree.InsertPageNode(model, "x" + kanji, TreeItemRoot, 0, 0, 0, TreeItemLast, 0);
    EXPECT_EQ(cutKanji->Text, "x" + kanji.substr(0, 256) + "...") << "no half character";
}

// Without a store BuildModel returns 0 and still empties the model, removing the "old" node.
TEST(PageTreeNodes, NoStoreMeansNoNodes) {
    CPageInfo::DeleteInstance();
    CCommonPageTree tree;
    CTreeModel model;
    model.InsertText("old");
    EXPECT_EQ(tree.BuildModel(model, -1), 0);
    EXPECT_EQ(model.GetRootItem(), nullptr);
}

TEST(PageTreeNodes, ColourModeGroupsFollowTheModelsColourModeOrder) {
    // A lists its modes as 3, 2, 1; the groups come out in the model's colour-mode order instead,
    // so the order in the file does not decide it.
    PageFile file(std::vector<ItemSpec>{{.caption = "Z"}, {.caption = "A", .colourModes = "3::2::1"}});
    ddb::CPrintOption record;
    CCommonPageTree tree;
    tree.SetPrintOption(&record);
    tree.SetShowAllItems(1, 1);
    tree.DisableCompare();
    CTreeModel model;
    ASSERT_EQ(tree.BuildModel(model, -1), 1);
    // Colour modes of model 0 in display order: 1, 3, 4, 0; lines outside a group last.
    EXPECT_EQ(TreeShape(model), "Lines(" + GetValueText_CL_CMODE(1) + "(A : )," + GetValueText_CL_CMODE(3) +
                                    "(A : )," + GetValueText_CL_CMODE(4) + "(A : ),Z : )");
}

// Three of the layout pages of a store, as the printer files make them: the layout page with a line of its
// own and one line per layout mode under its group "レイアウト" (which mode is on), the imposition page with
// its line in a group named as the page, the booklet page with its line outside any group.
std::string LayoutPages() {
    // Rows of the layout page use type 40 and page order 10; the two other pages use 20 and 30.
    const std::string layout = Cp932("レイアウト");
    // A mode line sits on the layout page in a group named as the page, so it shows as a nested
    // node with the page's own name.
    auto modeLine = [&](int order, int controlId, const std::string& mode, const char* key) {
        return Row(layout, 40, layout, order,
                   {.controlId = controlId, .caption = mode, .group = layout + "::", .key = key}, 10);
    };
    // Row A, the two mode lines on OUT_IMPO and OUT_BKLP, B on the imposition page (type 29) in a
    // group named as that page, and C on the booklet page (type 11) with no group.
    return Row(layout, 40, layout, 1, {.caption = "A"}, 10) +
           modeLine(2, 17190, Cp932("面付け"), "OUT_IMPO") + modeLine(3, 17191, Cp932("小冊子"), "OUT_BKLP") +
           Row(Cp932("面付け"), 29, Cp932("面付け"), 1, {.caption = "B", .group = Cp932("面付け::")}, 20) +
           Row(Cp932("小冊子"), 11, Cp932("小冊子"), 1, {.caption = "C"}, 30);
}

TEST(PageTreeNodes, OnlyTheLayoutPageOfTheRecordsLayoutModeIsFilled) {
    PageFile file(LayoutPages());
    ddb::CPrintOption record;
    Set(record, "PG_NUMBR", "1");
    // Only OUT_IMPO is set, so the imposition page is the one whose line fills the layout node.
    Set(record, "OUT_IMPO", "1");
    CCommonPageTree tree;
    tree.SetPrintOption(&record);
    tree.DisableCompare();
    CTreeModel model;
    ASSERT_EQ(tree.BuildModel(model, -1), 1);
    // The four layout pages are one node, whatever their captions: no node of its own for 面付け or 小冊子.
    EXPECT_EQ(TreeShape(model), Cp932("レイアウト(面付け(B : 1))"));
}

// The tree of a record with one copy in a layout mode, every item shown, without change marks.
struct EveryItemTree {
    // The constructor body runs after record, tree and model are built, as they are declared
    // before built, so all three are ready for use here.
    explicit EveryItemTree(int mode) {
        Set(record, "PG_NUMBR", "1");
        // The layout mode goes into the record before the tree reads it, so the build sees that
        // mode's page.
        CLayoutMode::SetLayoutMode(mode, &record);
        tree.SetPrintOption(&record);
        tree.DisableCompare();
        tree.SetShowAllItems(1, 0);
        // The result of BuildModel is kept so each test can assert it before reading the model.
        built = tree.BuildModel(model, -1);
    }
    ddb::CPrintOption record;
    CCommonPageTree tree;
    CTreeModel model;
    int built = 0;
};

// With every item shown (the favorites summary) the layout node tells the layout modes apart: it holds the
// layout page's own lines, whose mode lines say which mode is on, and the lines of that mode's page only. The
// booklet page's update once took the layout page's line "小冊子 : ..." for its own group and removed it, so
// that every mode showed the same lines and an empty group "レイアウト".
TEST(PageTreeNodes, EveryItemShownGivesTheLayoutPageAndThePageOfTheMode) {
    PageFile file(LayoutPages());
    const std::string off = GetValueText_OnOff(0);
    const std::string on = GetValueText_OnOff(1);
    struct Case {
        int mode;
        std::string shape;
    };
    // With no mode there is no mode page, so only A and the mode lines show. The imposition page's
    // group and the booklet page's ungrouped C come before A, and only the line of the active mode
    // shows the on text.
    const Case cases[] = {
        {LAYOUT_NONE,
         Cp932("レイアウト(A : 1,レイアウト(面付け : ") + off + Cp932(",小冊子 : ") + off + "))"},
        {LAYOUT_IMPOSITION, Cp932("レイアウト(面付け(B : 1),A : 1,レイアウト(面付け : ") + on +
                                Cp932(",小冊子 : ") + off + "))"},
        {LAYOUT_BOOKLET,
         Cp932("レイアウト(C : 1,A : 1,レイアウト(面付け : ") + off + Cp932(",小冊子 : ") + on + "))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const EveryItemTree whole(c.mode);
        ASSERT_EQ(whole.built, 1);
        EXPECT_EQ(TreeShape(whole.model), c.shape);
    }
}

TEST(PageTreeNodes, ALayoutPagesUpdateReplacesItsOwnLines) {
    PageFile file(LayoutPages());
    // Builds the imposition tree first, so the updates below start from a layout node that holds
    // B, A and the mode lines.
    EveryItemTree whole(LAYOUT_IMPOSITION);
    ASSERT_EQ(whole.built, 1);
    CCommonPageTree& tree = whole.tree;
    CTreeModel& model = whole.model;
    const std::string modeLines = Cp932("レイアウト(面付け : ") + GetValueText_OnOff(1) +
                                  Cp932(",小冊子 : ") + GetValueText_OnOff(0) + ")";
    ASSERT_EQ(TreeShape(model), Cp932("レイアウト(面付け(B : 1),A : 1,") + modeLines + ")");
    // After ExpandAll the page node's first grandchild, under the imposition group, is visible.
    tree.ExpandAll(model);
    EXPECT_TRUE(model.IsVisible(model.GetChildItem(model.GetChildItem(model.GetRootItem()))));

    // The imposition page replaces its group; the layout page's line named as the page stays.
    std::vector<PageTreeLine> lines = {{Cp932("面付け::Z : 9"), 0, 16650}};
    // Returns 1 for a page that exists; only the imposition group's B is replaced by Z, and A and
    // the mode lines stay.
    EXPECT_EQ(tree.UpdatePageNode(model, Cp932("面付け"), &lines), 1);
    EXPECT_EQ(TreeShape(model), Cp932("レイアウト(面付け(Z : 9),A : 1,") + modeLines + ")");
    // The layout page's own update clears the node; lines are removed by page name.
    lines = {{"Z : 9", 0, 16650}};
    // Updating the layout page replaces everything under the node with the given lines, including
    // the other page's group.
    EXPECT_EQ(tree.UpdatePageNode(model, Cp932("レイアウト"), &lines), 1);
    EXPECT_EQ(TreeShape(model), Cp932("レイアウト(Z : 9)"));
    // An unknown page name returns 0 and leaves the model as it is.
    EXPECT_EQ(tree.UpdatePageNode(model, "Nope", &lines), 0);
    // Removing a page's lines keeps its node, now childless.
    tree.RemovePageLines(model, Cp932("レイアウト"), 0);
    EXPECT_EQ(TreeShape(model), Cp932("レイアウト"));
}

// A whole record on the printer page-information file.
class WholeRecord : public ::testing::Test {
protected:
    // Any store left by another test is deleted so the staged printer file is read; the assertion
    // stops the test if it can't be.
    void SetUp() override {
        CPageInfo::DeleteInstance();
        ASSERT_NE(CPageInfo::GetInstance(StagedPrinterPageInfo()), nullptr);
    }
    void TearDown() override { CPageInfo::DeleteInstance(); }
    // Held for the lifetime of each test of this fixture.
    ScopedNoMessageBoxes noBoxes;
};

TEST_F(WholeRecord, ARebuildAfterOneOptionChangeTouchesOnlyThatLine) {
    ddb::CPrintOption record;
    ddb::CPrintOption reference;
    Set(record, "PG_NUMBR", "2");
    Set(reference, "PG_NUMBR", "1");
    CCommonPageTree tree;
    tree.SetPrinterModel(15);
    tree.SetPrintOption(&record);
    // The reference holds PG_NUMBR 1, so the record's 2 is marked with "*" in the first build.
    tree.CopyComparePrintOption(&reference);
    CModelTreeView view;
    {
        CTreeModel model;
        model.ReadFromTree(view);
        ASSERT_EQ(tree.BuildModel(model, -1), 1);
        model.WriteToTree(view);
    }
    const std::string before = TreeShape(view.Items());
    EXPECT_NE(before.find("*" + Cp932("部数 : 2")), std::string::npos) << before;
    Set(record, "PG_NUMBR", "5");
    // Counts are reset so the checks below measure only the next rebuild.
    view.ResetChanges();
    {
        CTreeModel model;
        model.ReadFromTree(view);
        tree.BuildModel(model, -1);
        model.WriteToTree(view);
    }
    // Changing one value gives exactly one updated node, with no inserts or deletes; every other
    // node is left as it was.
    EXPECT_EQ(view.Changes().updated, 1);
    EXPECT_EQ(view.Changes().inserted, 0);
    EXPECT_EQ(view.Changes().deleted, 0);
    std::string after = before;
    after.replace(after.find(Cp932("部数 : 2")), Cp932("部数 : 2").size(), Cp932("部数 : 5"));
    EXPECT_EQ(TreeShape(view.Items()), after);

    view.ResetChanges();
    CTreeModel model;
    model.ReadFromTree(view);
    tree.BuildModel(model, -1);
    model.WriteToTree(view);
    // A third rebuild of the same record writes nothing to the view.
    EXPECT_EQ(view.Changes().Total(), 0) << "an unchanged tree";
}

// Default settings for model 15, then OUT_WTMK on and OUT_WTNO 2; the name lists come from the
// staged cps file, so value 2 is shown as "2-" followed by the name from the list.
TEST_F(WholeRecord, NumberedValuesAreNamedFromTheProfilesNameLists) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 15);
    Set(record, "OUT_WTMK", "1");
    Set(record, "OUT_WTNO", "2");
    CCommonPageTree tree;
    tree.SetPrinterModel(15);
    tree.SetShowAllItems(1, 0);
    LoadInfoFileNameLists(&tree, StagedDataFile("cps/type15.cps"));
    tree.SetPrintOption(&record);
    CTreeModel model;
    ASSERT_EQ(tree.BuildModel(model, -1), 1);
    const std::string shape = TreeShape(model);
    EXPECT_NE(shape.find(Cp932("登録ファイル名 : ") + "2-" + Cp932("コピー禁止")), std::string::npos)
        << shape;
}

// Writes each record's text once, then checks every option key in the store: the display text read
// from the text must equal the one read from the record, and the difference check on texts must
// match the one on records.
TEST_F(WholeRecord, TextsWrittenOnceGiveTheSameValuesAndChangesAsPerKeyLookups) {
    ddb::CPrintOption record;
    ddb::CPrintOption reference;
    SetDefaultSettings(record, 15);
    Set(record, "PG_NUMBR", "4");
    Set(record, "CL_CMODE", "0");
    Set(record, "PG_CSIZX", "210.5");
    record.m_Extension.Set_USR_NAME("user");
    std::string text;
    std::string referenceText;
    AppendPrintOptionTextEx(record, text);
    AppendPrintOptionTextEx(reference, referenceText);
    const CPageInfo* store = CPageInfo::GetInstance("");
    int keys = 0;
    for (int page = 0; page < store->GetPageCount(); ++page) {
        for (const PageInfoItem& item : store->GetPage(page).Items) {
            // Items without an option key have no value to compare.
            if (item.OptionKey.empty())
                continue;
            ++keys;
            EXPECT_EQ(GetOptionDisplayTextFromOptionText(record, text, item.OptionKey, 1, 15),
                      GetOptionDisplayTextFromPrintOption(&record, item.OptionKey, 1, 15))
                << item.OptionKey;
            EXPECT_EQ(IsOptionValueDifferentInTexts(record, text, reference, referenceText, item.OptionKey),
                      IsOptionValueDifferentEx(&record, &reference, item.OptionKey))
                << item.OptionKey;
        }
    }
    // More than 300 keys must have been compared, so a store that read almost nothing can't pass
    // with an empty loop.
    EXPECT_GT(keys, 300);
}

// The last level of a line's text: what its node shows under the groups of the line.
std::string LeafText(const std::string& line) {
    // Searches back from the first separator for the last "::" before it. For "G::Cap : v" with
    // separator " : " it finds the one after G and returns "Cap : v"; "Cap : a::b" has no "::"
    // before its separator and is returned whole.
    const std::size_t group = line.rfind("::", line.find(platform::LoadResString(IDS_ITEM_SEPARATOR)));
    return group == std::string::npos ? line : line.substr(group + 2);
}

// The texts of the line nodes under parent (a line may head the group of its members), depth first; fails on
// a group node (-1) that holds no line.
void AppendLines(const CTreeModel& model, TreeItem parent, std::vector<std::string>& lines) {
    // A node whose text holds the separator is a line. Any other node must carry a page index
    // (Data other than -1) or have children, or the EXPECT reports an empty group.
    const std::string separator = platform::LoadResString(IDS_ITEM_SEPARATOR);
    for (TreeItem node = model.GetChildItem(parent); node != nullptr; node = model.GetNextSiblingItem(node)) {
        if (node->Text.find(separator) != std::string::npos)
            lines.push_back(node->Text);
        else
            EXPECT_TRUE(node->Data != -1 || node->FirstChild != nullptr) << "an empty group " << node->Text;
        // Recursion covers every node, lines included, because a line may head a group with
        // members of its own.
        AppendLines(model, node, lines);
    }
}

// The favorites summary's tree (every item shown, the collate rule, printer model 15) over the delivered
// printer files of both languages: the layout node holds the layout page's lines, whose mode lines say which
// layout mode the record holds, and the lines of that mode's page, and no group stands empty. The four modes
// once showed the same lines: every layout page was filled, and each mode's page removed the layout page's
// mode line named as the page, leaving the group of the mode lines empty.
TEST(PageTreeLayout, EveryItemShownTellsTheLayoutModesApartInBothPrinterFiles) {
    // For each printer file and each layout mode from LAYOUT_NONE to LAYOUT_REPEAT, the tree is
    // built with settings for model 15, and the lines under the layout node are compared with
    // those the layout page and the mode's page give on their own.
    ForEachPrinterFile([&](const std::string& file, CPageInfo& store) {
        const std::string separator = platform::LoadResString(IDS_ITEM_SEPARATOR);
        std::vector<std::vector<std::string>> layouts;
        for (int mode = LAYOUT_NONE; mode <= LAYOUT_REPEAT; ++mode) {
            SCOPED_TRACE(mode);
            ddb::CPrintOption record;
            SetDefaultSettings(record, 15);
            CLayoutMode::SetLayoutMode(mode, &record);
            CCommonPageTree tree(file);
            tree.SetPrinterModel(15);
            tree.SetShowAllItems(1, 0);
            tree.SetCollateSpecial(1);
            tree.DisableCompare();
            tree.SetPrintOption(&record);
            CTreeModel model;
            ASSERT_EQ(tree.BuildModel(model, -1), 1);
            std::vector<std::string> everyLine;
            // Walking the whole tree applies the empty-group check to every node, not just those
            // under the layout node.
            AppendLines(model, TreeItemRoot, everyLine);
            TreeItem layout = tree.FindPageNode(model, platform::LoadResString(IDS_LAYOUT_TITLE), nullptr);
            ASSERT_NE(layout, nullptr);
            std::vector<std::string> shown;
            AppendLines(model, layout, shown);

            std::vector<std::string> expected;
            // The layout page always counts; a mode's page is added only when a mode is set.
            std::vector<int> pages = {PageType_Layout};
            if (mode != LAYOUT_NONE)
                pages.push_back(CLayoutMode::LayoutModeToPage(mode));
            for (const int type : pages) {
                std::vector<PageTreeLine> lines;
                ASSERT_EQ(tree.GetPageLines(store.GetPageName(store.FindPageByType(type)), &lines), 1);
                EXPECT_FALSE(lines.empty()) << type;
                for (const PageTreeLine& line : lines)
                    expected.push_back(LeafText(line.Text));
            }
            // Both lists are sorted because only the set of lines is compared, not their order in
            // the tree.
            std::sort(expected.begin(), expected.end());
            std::vector<std::string> sorted = shown;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, expected);
            // Each mode's line must show once, with the on text only for the mode the record
            // holds.
            for (int other = LAYOUT_IMPOSITION; other <= LAYOUT_REPEAT; ++other) {
                const std::string modeLine = CLayoutMode::GetLayoutModeText(other) + separator +
                                             GetValueText_OnOff(other == mode ? 1 : 0);
                EXPECT_EQ(std::count(shown.begin(), shown.end(), modeLine), 1) << modeLine;
            }
            layouts.push_back(shown);
        }
        // No two modes may give the same lines under the layout node.
        for (std::size_t a = 0; a < layouts.size(); ++a)
            for (std::size_t b = a + 1; b < layouts.size(); ++b)
                EXPECT_NE(layouts[a], layouts[b]) << a << " " << b;
    });
}

} // namespace
