/*
 * Checks the catalog's choice lists. For every member id, model type and argument variant,
 * FillChoiceList must append one text per value that GetChoiceValues gives, in the same order and
 * equal to GetChoiceText of that value, after whatever the caller's list already holds. Further
 * tests call the named per-member fill functions directly: they pin whole lists for a few members,
 * count entries as arguments change, and check that the spot-colour profile and user adjustment
 * lists vary only where expected. Japanese expectations are written in UTF-8 and converted by
 * Sjis, because the lists hold CP932 bytes.
 */
#include "catalog/ChoiceLists.h"

#include "LookupTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using catalog::ChoiceArgs;
using catalog::ChoiceMemberId;
using catalog::StringList;
using catalog::test::Sjis;

// The model types a member can be given: every named type and a few that no table names.
std::vector<PrinterModelT> AllModelTypesAndStrays() {
    // The strays come first: negative, zero, one past the last named type and a far value, so
    // every member must also cope with types outside 1 to 20.
    std::vector<PrinterModelT> models{-1, 0, 21, 1000};
    // Adds the named types 1 to 20, giving 24 model types in all.
    for (PrinterModelT m = 1; m <= 20; ++m)
        models.push_back(m);
    return models;
}

// The defaults, then each further argument that changes some member's list.
std::vector<ChoiceArgs> ArgumentVariants(PrinterModelT model) {
    // Each variant sets one or two fields and leaves the rest at their defaults. Designated
    // initializers must follow the field order of ChoiceArgs. The two keys are the ones that
    // shorten the CL_RICR and CL_CICR lists in ArgumentsChangeTheNumberOfEntries.
    return {{.model = model},
            {.model = model, .flag = 1},
            {.model = model, .flagB = 1},
            {.model = model, .flag = 1, .flagB = 1},
            {.model = model, .key = "CL_RTCR"},
            {.model = model, .key = "CL_CTCR"},
            {.model = model, .colourMode = 3}};
}

TEST(ChoiceLists, EveryMemberKeepsTheIndexInvariantAndAppendsOnly) {
    // Count is one above kChoiceListMemberCount, and the loop below runs up to Count, so that
    // extra id must keep the invariant too.
    ASSERT_EQ(static_cast<std::size_t>(ChoiceMemberId::Count), catalog::kChoiceListMemberCount + 1);
    for (std::size_t m = 0; m < static_cast<std::size_t>(ChoiceMemberId::Count); ++m) {
        const auto member = static_cast<ChoiceMemberId>(m);
        for (PrinterModelT model : AllModelTypesAndStrays())
            for (const ChoiceArgs& args : ArgumentVariants(model)) {
                // The values come first, so that each list entry can be matched with the value at
                // the same index.
                OptionValueList values;
                catalog::GetChoiceValues(member, values, args);
                // The list starts with one entry, to prove that FillChoiceList appends and never
                // clears or overwrites.
                StringList list{"kept"};
                catalog::FillChoiceList(member, list, args);
                // For example, a member with 3 values must leave 4 entries: "kept" plus one text
                // per value.
                ASSERT_EQ(list.size(), values.size() + 1)
                    << catalog::GetChoiceMemberName(member) << " " << model;
                EXPECT_EQ(list.front(), "kept");
                // Entry i + 1 must be the text of values[i]. That is the index invariant: a
                // position in the list picks the value at the same position.
                for (std::size_t i = 0; i < values.size(); ++i)
                    ASSERT_EQ(list[i + 1], catalog::GetChoiceText(member, values[i], args))
                        << catalog::GetChoiceMemberName(member) << " model " << model << " index " << i;
            }
    }
}

// A named fill function appends to the caller's list, so two calls give the two texts twice after
// the existing entry.
TEST(ChoiceLists, NamedMembersFillTheCallersList) {
    StringList list{"first"};
    FillChoiceList_OnOff(&list, 15);
    FillChoiceList_OnOff(&list, 15);
    EXPECT_EQ(list, (StringList{"first", Sjis("しない"), Sjis("する"), Sjis("しない"), Sjis("する")}));
    FillChoiceList_OnOff(nullptr, 15); // a missing list is left alone
}

// name becomes the suffix of the generated test name; expected holds the whole list, so an extra
// or missing entry fails.
struct MemberCase {
    const char* name;
    void (*fill)(StringList*);
    std::vector<const char*> expected; // UTF-8; the whole list
};

class ChoiceListOfMember : public testing::TestWithParam<MemberCase> {};

// The list starts empty, so the comparison covers every entry that fill adds.
TEST_P(ChoiceListOfMember, HoldsTheTextsOfItsValues) {
    StringList list;
    GetParam().fill(&list);
    StringList expected;
    for (const char* text : GetParam().expected)
        expected.push_back(Sjis(text));
    EXPECT_EQ(list, expected);
}

// These cases show three things. Flag A adds two entries after the three plain ones. Flag B puts
// one entry in front of them. Type 1 has no punch locations at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceListOfMember,
    testing::Values(
        MemberCase{"BothPlain",
                   [](StringList* l) { FillChoiceList_OUT_BOTH(l, 0, 0); },
                   {"しない", "長辺とじ", "短辺とじ"}},
        MemberCase{"BothFlagA",
                   [](StringList* l) { FillChoiceList_OUT_BOTH(l, 1, 0); },
                   {"しない", "長辺とじ", "短辺とじ", "両面(天地同じ)", "両面(天地逆)"}},
        MemberCase{"BothFlagB",
                   [](StringList* l) { FillChoiceList_OUT_BOTH(l, 0, 1); },
                   {"ジョブ設定を使用", "しない", "長辺とじ", "短辺とじ"}},
        MemberCase{"OnOff", [](StringList* l) { FillChoiceList_OnOff(l, 7); }, {"しない", "する"}},
        MemberCase{"PunchLocationsOnType1", [](StringList* l) { FillChoiceList_OUT_PNCHL(l, 1); }, {}}),
    [](const testing::TestParamInfo<MemberCase>& info) { return std::string(info.param.name); });

// Fills an empty list and returns its size, so each check below reads as a single count.
std::size_t CountOf(void (*fill)(StringList*)) {
    StringList list;
    fill(&list);
    return list.size();
}

TEST(ChoiceLists, ArgumentsChangeTheNumberOfEntries) {
    // On type 15 the bool takes CL_CMODE from 4 entries to 2. On type 2 it changes nothing: 3
    // either way.
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_CMODE(l, 15, true); }), 4u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_CMODE(l, 15, false); }), 2u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_CMODE(l, 2, true); }), 3u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_CMODE(l, 2, false); }), 3u);
    // Only the key "CL_RTCR" shortens CL_RICR, to 2; any other key, or none, gives 4. For CL_CICR,
    // "CL_CTCR" gives 4 and no key gives 5.
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_RICR(l, "CL_RTCR", 15); }), 2u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_RICR(l, "CL_RICR", 15); }), 4u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_RICR(l, nullptr, 15); }), 4u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_CICR(l, "CL_CTCR", 15); }), 4u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_CL_CICR(l, nullptr, 15); }), 5u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_PR_PDFP(l, 15, true); }), 1u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_PR_PDFP(l, 15, false); }), 3u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_OUT_PRPSB(l, 15, 1); }), 3u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_OUT_PRPSB(l, 15, 0); }), 2u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_OUT_PNCH(l, 15, 1); }), 10u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_OUT_PNCH(l, 15, 0); }), 6u);
    EXPECT_EQ(CountOf([](StringList* l) { FillChoiceList_OUT_IMTE(l, 15); }), 500u);
    // Types 13 to 20 each have 3 punch locations, unlike the empty list on type 1.
    for (PrinterModelT model = 13; model <= 20; ++model) {
        StringList list;
        FillChoiceList_OUT_PNCHL(&list, model);
        EXPECT_EQ(list.size(), 3u) << model;
    }
}

// The second argument changes only entry 1. With 3 it carries the printer-profile wording; with -1
// or 1 it carries the RGB wording. Every model type, strays included, gives 102 entries.
TEST(ChoiceLists, SpotColourProfilesChangeOnlyTheWordingOfValue1) {
    for (PrinterModelT model : AllModelTypesAndStrays()) {
        StringList none;
        StringList printer;
        StringList rgb;
        FillChoiceList_CL_SCCPRF(&none, -1, model);
        FillChoiceList_CL_SCCPRF(&printer, 3, model);
        FillChoiceList_CL_SCCPRF(&rgb, 1, model);
        ASSERT_EQ(none.size(), 102u) << model;
        EXPECT_EQ(none[1], Sjis("RGB出力プロファイルを使用する"));
        EXPECT_EQ(rgb[1], none[1]);
        EXPECT_EQ(printer[1], Sjis("プリンタプロファイルを使用する"));
        // Copying the RGB wording into the printer list makes the whole-list comparison show that
        // every other entry is identical.
        printer[1] = none[1];
        EXPECT_EQ(printer, none);
        EXPECT_EQ(rgb, none);
    }
}

// The type 15 list, with 101 entries, is the reference. Every other model type, strays included,
// must give exactly the same list.
TEST(ChoiceLists, UserAdjustmentIsTheSameForEveryModelType) {
    StringList reference;
    FillChoiceList_CL_ADUSR(&reference, 15);
    ASSERT_EQ(reference.size(), 101u);
    for (PrinterModelT model : AllModelTypesAndStrays()) {
        StringList list;
        FillChoiceList_CL_ADUSR(&list, model);
        EXPECT_EQ(list, reference) << model;
    }
}

} // namespace
