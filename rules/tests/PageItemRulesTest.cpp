// The page-information item rules: lists of colour modes, models and host ids, the condition language, the
// dependency entry and the sheet-mode gates of the check column.
#include "rules/PageItemRules.h"

#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionFlags.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Assignments = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Each assignment goes through SetPrintOptionByKey, and the test fails on any key that call
// refuses, so no case can silently run against an unset value.
ddb::CPrintOption ItemRecord(Assignments values) {
    ddb::CPrintOption record;
    for (const auto& [key, value] : values) {
        std::string text(value);
        EXPECT_TRUE(SetPrintOptionByKey(key, text, record, false)) << key;
    }
    return record;
}

// The inputs keep a pointer to the caller's record, so the record must outlive them. Printer model
// 15 and sheet mode 1 are the defaults; IsJobMode holds only for modes above 1, so mode 1 is not a
// job mode.
rules::ItemRuleInputs InputsFor(const ddb::CPrintOption& record, int sheetMode = 1) {
    rules::ItemRuleInputs inputs;
    inputs.record = &record;
    inputs.printerModel = 15;
    inputs.sheetMode = sheetMode;
    return inputs;
}

// Conditions fill the item's Conditions slots from slot 0 in the order given, and any slot not
// given keeps its default. A visibility of 0 makes an item whose dependency yields 0, as
// HiddenItemUnused shows.
PageInfoItem ItemWith(std::initializer_list<std::string_view> conditions, std::string_view rule,
                      int visibility = 1) {
    PageInfoItem item;
    item.ControlId = 17000;
    item.Visibility = visibility;
    item.DependencyRule = std::string(rule);
    std::size_t i = 0;
    for (std::string_view condition : conditions)
        item.Conditions[i++] = std::string(condition);
    return item;
}

// A list holds colour mode numbers separated by '::', and an empty list matches any mode. Listed
// numbers can match other modes: 5 matched modes 0, 1 and 4; 4 matched 0; 3 matched 4; and 2
// matched 3. A lone '::' matches nothing, while a token that is not a number is skipped, so 'x::1'
// still matches 1.
TEST(PageItemRulesTest, ColourModeLists) {
    struct Case {
        std::string_view list;
        int colourMode;
        bool expected;
    };
    const Case cases[] = {
        {"", 4, true},     {"5", 0, true},    {"5", 1, true},     {"5", 4, true},
        {"1::2", 1, true}, {"1::2", 3, true}, {"1::2", 0, false}, {"1::2", 4, false},
        {"4", 0, true},    {"3", 4, true},    {"2", 3, true},     {"9", 2, false},
        {"::", 1, false},  {"1::", 1, true},  {"x::1", 1, true},  {"7::5", 2, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::MatchesColourModes(c.list, c.colourMode), c.expected)
            << c.list << " " << c.colourMode;
}

// A model list stops at its first empty token, so '::15' never reaches 15. Host-id lists allow
// spaces around their tokens. An empty list, or one whose tokens hold no number, contains no id at
// all, not even 0.
TEST(PageItemRulesTest, ModelAndHostLists) {
    EXPECT_TRUE(rules::MatchesPrinterModel("", 15));
    EXPECT_TRUE(rules::MatchesPrinterModel("3::7", 3));
    EXPECT_TRUE(rules::MatchesPrinterModel("3::7", 7));
    EXPECT_FALSE(rules::MatchesPrinterModel("3::7", 15));
    EXPECT_FALSE(rules::MatchesPrinterModel("::15", 0)) << "an empty token ends the list";

    EXPECT_TRUE(rules::ListContainsSheetId(" 3 :: 5 ", 5));
    EXPECT_TRUE(rules::ListContainsSheetId("3::5", 3));
    EXPECT_FALSE(rules::ListContainsSheetId("3::5", 4));
    EXPECT_FALSE(rules::ListContainsSheetId("", 0)) << "no id: no host is disabled";
    EXPECT_FALSE(rules::ListContainsSheetId("abc:: ", 0)) << "a token without a number is no host id 0";
    EXPECT_TRUE(rules::ListContainsSheetId("-1", -1));
}

// A condition of the form 'KEY::v1::v2' gives 1 or 0, while a bare key gives the value itself, or
// -1 when it is unset. OUT_LAYOUT is derived: it is 1 or 2 when OUT_IMPO or OUT_BKLP is set, 0
// when no layout is set, and something outside 1 and 2 for RPT_RPTP.
TEST(PageItemRulesTest, ConditionsReadTheWorkingRecord) {
    struct Case {
        const char* name;
        Assignments values;
        std::string_view condition;
        int expected;
    };
    const Case cases[] = {
        {"ValueListed", {{"CL_CMODE", "3"}}, "CL_CMODE::1::3", 1},
        {"ValueFirst", {{"CL_CMODE", "1"}}, "CL_CMODE::1::3", 1},
        {"ValueNotListed", {{"CL_CMODE", "4"}}, "CL_CMODE::1::3", 0},
        {"UnsetValueText", {}, "CL_CMODE::-1", 1},
        {"EmptyKey", {{"CL_CMODE", "1"}}, "::1", 0},
        {"LayoutImposition", {{"OUT_IMPO", "1"}}, "OUT_LAYOUT::1::2", 1},
        {"LayoutBooklet", {{"OUT_BKLP", "1"}}, "OUT_LAYOUT::1::2", 1},
        {"LayoutRepeat", {{"RPT_RPTP", "1"}}, "OUT_LAYOUT::1::2", 0},
        {"LayoutNone", {}, "OUT_LAYOUT::1::2", 0},
        {"LayoutNoneListed", {}, "OUT_LAYOUT::0", 1},
        {"LayoutLookalikeKey", {{"OUT_IMPO", "1"}}, "OUT_LAYOUTX::1", 0},
        {"BareKeyTwo", {{"OUT_IMPO", "2"}}, "OUT_IMPO", 2},
        {"BareKeyZero", {{"OUT_IMPO", "0"}}, "OUT_IMPO", 0},
        {"BareKeyUnset", {}, "OUT_IMPO", -1},
        {"EmptyCondition", {}, "", 0},
    };
    // Page 3 is passed in every case. It is not page 19, the page on which the colour-kind
    // substitution below is skipped.
    for (const Case& c : cases) {
        const ddb::CPrintOption record = ItemRecord(c.values);
        EXPECT_EQ(rules::EvaluateCondition(InputsFor(record), 3, c.condition), c.expected) << c.name;
    }
}

// With sheet mode 4, a CL_CMODE flag of 1 and colourKindSpecial set, EffectiveColourMode gives the
// colour kind 3 rather than the record's 4 or inputs.colourMode 0.
TEST(PageItemRulesTest, BuildOptionColourKindStandsForColourMode) {
    ddb::CPrintOption record = ItemRecord({{"CL_CMODE", "4"}});
    SetOptionFlag(&record, "CL_CMODE", 1);
    rules::ItemRuleInputs inputs = InputsFor(record, 4);
    inputs.colourMode = 0;
    inputs.colourKind = 3;
    inputs.colourKindSpecial = true;

    EXPECT_EQ(rules::EffectiveColourMode(inputs), 3);
    // The first value decides, whatever the record holds.
    EXPECT_EQ(rules::EvaluateCondition(inputs, 3, "CL_CMODE::1::0"), 1);
    // The record's value 4 is listed in this condition, yet the condition fails, so the record's
    // colour mode is not read while the colour kind stands in for it.
    EXPECT_EQ(rules::EvaluateCondition(inputs, 3, "CL_CMODE::0::4"), 0);
    // Not on the extra-quality page.
    EXPECT_EQ(rules::EvaluateCondition(inputs, 19, "CL_CMODE::0::4"), 1);

    SetOptionFlag(&record, "CL_CMODE", 2); // the colour mode is a common setting: the record decides
    EXPECT_EQ(rules::EffectiveColourMode(inputs), 0);
    // With flag 2 the same condition now fails, so the colour kind no longer stands in.
    EXPECT_EQ(rules::EvaluateCondition(inputs, 3, "CL_CMODE::1::0"), 0);
    inputs.sheetMode = 3;
    SetOptionFlag(&record, "CL_CMODE", 1);
    EXPECT_EQ(rules::EffectiveColourMode(inputs), 0) << "only the build-option mode";
}

// An entry has the form 'kind?ifTrue:ifFalse', read as integers. '1:2' gives kind 1, ifTrue 1 and
// ifFalse 2. Without a ':' ifFalse is 0, and text or an empty entry gives all zeros.
TEST(PageItemRulesTest, DependencyEntries) {
    struct Case {
        const char* name;
        std::string_view entry;
        int kind, ifTrue, ifFalse;
    };
    const Case cases[] = {
        {"Visibility", "19?1:0", 19, 1, 0}, {"Position", "13?2:1", 13, 2, 1}, {"NoQuestion", "1:2", 1, 1, 2},
        {"NoColon", "19?3", 19, 3, 0},      {"Text", "a?b:c", 0, 0, 0},       {"Empty", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        const rules::DependencyEntry entry = rules::ParseDependencyEntry(c.entry);
        EXPECT_EQ(entry.kind, c.kind) << c.name;
        EXPECT_EQ(entry.valueIfTrue, c.ifTrue) << c.name;
        EXPECT_EQ(entry.valueIfFalse, c.ifFalse) << c.name;
    }
}

// Conditions are tried slot by slot, so a later one can hold after an earlier one fails, and an
// empty slot ends the list. For '9?5:0' the result with the control is 1, but without it is 5. For
// kind 30 the result is the value the holding bare key read (OUT_IMPO=2 gives 2), not 7 or 8, and
// 0 when nothing holds. For '19?1:2' a false condition gives 0, not 2. A condition on OUT_COLT
// counts as met in sheet mode 1 but is read from the record in job mode 2.
TEST(PageItemRulesTest, DependencyStatesWithAndWithoutControl) {
    struct Case {
        const char* name;
        Assignments values;
        PageInfoItem item;
        int sheetMode;
        int withControl;
        int withoutControl;
    };
    const Case cases[] = {
        {"VisibleInColourMode1", {{"CL_CMODE", "1"}}, ItemWith({"CL_CMODE::1::3"}, "19?1:0"), 1, 1, 1},
        {"VisibleInColourMode3", {{"CL_CMODE", "3"}}, ItemWith({"CL_CMODE::1::3"}, "19?1:0"), 1, 1, 1},
        {"HiddenInColourMode4", {{"CL_CMODE", "4"}}, ItemWith({"CL_CMODE::1::3"}, "19?1:0"), 1, 0, 0},
        {"ShownDisabledIsNotShown", {{"CL_CMODE", "4"}}, ItemWith({"CL_CMODE::1"}, "19?1:2"), 1, 0, 0},
        {"SecondConditionHolds",
         {{"OUT_IMPO", "1"}},
         ItemWith({"CL_CMODE::9", "OUT_IMPO"}, "13?1:0"),
         1,
         1,
         1},
        {"PositionFalse", {}, ItemWith({"OUT_LAYOUT::1"}, "13?1:0"), 1, 0, 0},
        {"CaptionValue", {{"CL_CMODE", "1"}}, ItemWith({"CL_CMODE::1"}, "9?5:0"), 1, 1, 5},
        {"CollateMetInPrinterMode", {{"OUT_COLT", "0"}}, ItemWith({"OUT_COLT::1"}, "19?1:0"), 1, 1, 1},
        {"CollateReadInJobMode", {{"OUT_COLT", "0"}}, ItemWith({"OUT_COLT::1"}, "19?1:0"), 2, 0, 0},
        {"CollateLaterCondition", {}, ItemWith({"CL_CMODE::7", "OUT_COLT::1"}, "19?1:0"), 1, 1, 1},
        {"EvaluateHeldValue", {{"OUT_IMPO", "2"}}, ItemWith({"CL_CMODE::9", "OUT_IMPO"}, "30?7:8"), 1, 2, 2},
        {"EvaluateNoneHeld", {}, ItemWith({"CL_CMODE::9"}, "30?7:8"), 1, 0, 0},
        {"EmptyConditionEnds", {{"OUT_IMPO", "1"}}, ItemWith({"", "OUT_IMPO"}, "19?1:0"), 1, 0, 0},
        {"HiddenItemUnused", {{"CL_CMODE", "1"}}, ItemWith({"CL_CMODE::1"}, "19?1:0", 0), 1, 0, 0},
        {"NoEntryUnused", {{"CL_CMODE", "1"}}, ItemWith({"CL_CMODE::1"}, ""), 1, 0, 0},
    };
    for (const Case& c : cases) {
        const ddb::CPrintOption record = ItemRecord(c.values);
        const rules::DependencyState state =
            rules::EvaluateItemDependency(InputsFor(record, c.sheetMode), c.item, 3);
        EXPECT_EQ(rules::DependencyResult(state, true), c.withControl) << c.name;
        EXPECT_EQ(rules::DependencyResult(state, false), c.withoutControl) << c.name;
    }
}

// With layoutConditions off, OUT_LAYOUT is read like any other key. It is not an option key, so it
// reads as '-1' even though OUT_IMPO is set.
TEST(PageItemRulesTest, LayoutConditionsOffForTheTree) {
    const ddb::CPrintOption record = ItemRecord({{"OUT_IMPO", "1"}});
    rules::ItemRuleInputs inputs = InputsFor(record);
    inputs.layoutConditions = false;
    // OUT_LAYOUT is no option key: its value text is "-1".
    EXPECT_EQ(rules::EvaluateCondition(inputs, 3, "OUT_LAYOUT::1"), 0);
    EXPECT_EQ(rules::EvaluateCondition(inputs, 3, "OUT_LAYOUT::-1"), 1);
}

// Across modes 0 to 11, the force-write column appears in modes 3, 4 and 11, the lump column in
// modes 7, 8 and 10, and a check column in any of these. WantsForceWriteBox holds for (1, 0) only
// in modes 3 and 11, for (0, 1) only in mode 4, and never when the last argument is -1.
TEST(PageItemRulesTest, SheetModeGates) {
    for (int mode = 0; mode < 12; ++mode) {
        const bool forceWrite = mode == 3 || mode == 4 || mode == 11;
        const bool lump = mode == 7 || mode == 8 || mode == 10;
        EXPECT_EQ(rules::UsesForceWriteColumn(mode), forceWrite) << mode;
        EXPECT_EQ(rules::UsesLumpColumn(mode), lump) << mode;
        EXPECT_EQ(rules::HasCheckColumn(mode), forceWrite || lump) << mode;
        EXPECT_EQ(rules::IsJobMode(mode), mode > 1) << mode;
        EXPECT_EQ(rules::WantsForceWriteBox(mode, 1, 0), mode == 3 || mode == 11) << mode;
        EXPECT_EQ(rules::WantsForceWriteBox(mode, 0, 1), mode == 4) << mode;
        EXPECT_FALSE(rules::WantsForceWriteBox(mode, 17000, -1)) << mode;
    }
    // Worked values: with ControlId 17000, a LumpCheckRef of 1 gives 17000 + 200, and a ref of
    // 16990 gives 16990 + 200. A ref of 0 or below gives 0, meaning there is no box.
    PageInfoItem item;
    item.ControlId = 17000;
    item.LumpCheckRef = 1;
    EXPECT_EQ(rules::LumpBoxIdOf(item), 17200);
    item.LumpCheckRef = 16990;
    EXPECT_EQ(rules::LumpBoxIdOf(item), 17190);
    item.LumpCheckRef = 0;
    EXPECT_EQ(rules::LumpBoxIdOf(item), 0);
    item.LumpCheckRef = -1;
    EXPECT_EQ(rules::LumpBoxIdOf(item), 0);
}

// The captions are CP932 bytes. The head's caption, with its leading full-width colon dropped,
// matches the part of the member's group caption after '::'. An item with no group caption counts
// as a member only when the check is not strict.
TEST(PageItemRulesTest, GroupMembership) {
    PageInfoItem head;
    head.Caption = "\x81\x46\x97\x70\x8e\x86"; // "：用紙"
    PageInfoItem member;
    member.GroupCaption = "\x8f\x6f\x97\xcd::\x97\x70\x8e\x86"; // "出力::用紙"
    PageInfoItem stranger;
    stranger.GroupCaption = "\x8f\x6f\x97\xcd"; // "出力"
    PageInfoItem loose;

    EXPECT_TRUE(rules::IsGroupMember(head, member, true)) << "the leading full-width colon is not compared";
    EXPECT_FALSE(rules::IsGroupMember(head, stranger, true));
    EXPECT_FALSE(rules::IsGroupMember(head, stranger, false));
    EXPECT_TRUE(rules::IsGroupMember(head, loose, false)) << "no group caption belongs when not strict";
    EXPECT_FALSE(rules::IsGroupMember(head, loose, true));
}

} // namespace
