/*
 * Tests the key-driven choice lists. The catalog's key table maps option key strings to a member
 * and an argument form. GetOptionChoiceValues gives a key's values, and GetOptionChoiceList or
 * FillOptionChoiceList give the matching texts. FindChoiceIndexOfValue and
 * ChoiceIndexToOptionValue convert between a list position and a value. GetKeyChoices gives pages
 * both values and texts. The tests check these against one another, against GetOptionValueText and
 * against the named GetAllowedValues builders. They run for every model type, including -1, 0 and
 * 21.
 */
#include "catalog/ChoiceListsByKey.h"
#include "catalog/AllowedValues.h"
#include "catalog/ValueTextByKey.h"

#include "LookupTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

using catalog::ChoiceArgFormT;
using catalog::ChoiceMemberId;
using catalog::IndexConversionT;
using catalog::StringList;
using catalog::test::Sjis;

// Gives 23 types: -1, 0 and 21 first, then 1..20. The three out-of-range ones must still produce
// consistent lists.
std::vector<PrinterModelT> AllModelTypes() {
    std::vector<PrinterModelT> models{-1, 0, 21};
    for (PrinterModelT m = 1; m <= 20; ++m)
        models.push_back(m);
    return models;
}

// Checks the shape of both tables: 270 keys, none repeated; how many use each argument form; and
// how many distinct members they reach.
TEST(ChoiceListsByKey, TablesHoldTheirKeysOnce) {
    const auto keys = catalog::GetChoiceKeyTable();
    EXPECT_EQ(keys.size(), 270u);
    std::set<std::string_view> names;
    std::map<ChoiceArgFormT, int> forms;
    int onOff = 0;
    std::set<ChoiceMemberId> members;
    for (const catalog::ChoiceKeyEntry& entry : keys) {
        names.insert(entry.key);
        ++forms[entry.form];
        // The bool adds 1 for each key whose member is OnOff. That gives 126 of the 270 keys.
        onOff += entry.member == ChoiceMemberId::OnOff;
        members.insert(entry.member);
    }
    // The set has as many names as the table has rows, so no key string appears twice.
    EXPECT_EQ(names.size(), 270u);
    EXPECT_EQ(onOff, 126);
    EXPECT_EQ(forms[ChoiceArgFormT::KeyItself], 5);
    EXPECT_EQ(forms[ChoiceArgFormT::FlagClear], 3);
    EXPECT_EQ(forms[ChoiceArgFormT::FlagSet], 1);
    EXPECT_EQ(forms[ChoiceArgFormT::ColourMode], 1);
    EXPECT_EQ(forms[ChoiceArgFormT::ModelAsFlag], 1);
    // 93 members are reached by a key, and CL_TOTO2 has a list of its own.
    EXPECT_EQ(members.size(), 93u + 1u);
    // CL_TOTO2 and CL_TOTO map to different members. That is the extra one in the count of 94.
    EXPECT_EQ(catalog::FindChoiceKey("CL_TOTO2")->member, ChoiceMemberId::CL_TOTO2);
    EXPECT_EQ(catalog::FindChoiceKey("CL_TOTO")->member, ChoiceMemberId::CL_TOTO);

    const auto conversions = catalog::GetIndexConversionTable();
    EXPECT_EQ(conversions.size(), 31u);
    std::set<std::string_view> converted;
    int identity = 0;
    for (const catalog::IndexConversionEntry& entry : conversions) {
        converted.insert(entry.key);
        identity += entry.how == IndexConversionT::Identity;
        // Every key with an index conversion must also be in the choice key table. FindChoiceKey
        // answers null for a key that is not there.
        EXPECT_NE(catalog::FindChoiceKey(entry.key), nullptr) << entry.key;
    }
    EXPECT_EQ(converted.size(), 31u);
    EXPECT_EQ(identity, 15);
}

// For every key with a choice list and every model type: entry i is the text that GetOptionValueText gives
// for element i of the key's allowed values; FindChoiceIndexOfValue finds the first entry of that text; a key
// with index conversion turns index i back into element i (an identity key lists exactly 0 and 1).
TEST(ChoiceListsByKey, EntryIStandsForValueIOfEveryKeyAndModelType) {
    for (const catalog::ChoiceKeyEntry& entry : catalog::GetChoiceKeyTable()) {
        const auto conversions = catalog::GetIndexConversionTable();
        // The search compares only the key field. end() means the key has no index conversion, and
        // then the conversion checks below are skipped.
        const auto conversion =
            std::ranges::find(conversions, entry.key, &catalog::IndexConversionEntry::key);
        for (PrinterModelT model : AllModelTypes()) {
            OptionValueList values;
            ASSERT_TRUE(catalog::GetOptionChoiceValues(entry.key, values, model, -1));
            // The list starts with a stray entry. Its size must still equal the number of values,
            // so GetOptionChoiceList replaces the contents rather than appending to them.
            StringList list{"dropped"};
            ASSERT_TRUE(GetOptionChoiceList(entry.key, &list, model, -1));
            ASSERT_EQ(list.size(), values.size()) << entry.key << " model " << model;
            // The index lookup builds the whole list per value: long lists are sampled.
            const std::size_t step = values.size() > 12 ? 11 : 1;
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::string text =
                    GetOptionValueText(entry.key, std::to_string(values[i]), model, -1, 1);
                ASSERT_EQ(list[i], text) << entry.key << " model " << model << " value " << values[i];
                if (i % step == 0 || i + 1 == values.size()) {
                    // Two values may share a text. FindChoiceIndexOfValue is expected to return
                    // the first entry with that text, which need not be i.
                    const auto first = std::ranges::find(list, text) - list.begin();
                    EXPECT_EQ(FindChoiceIndexOfValue(entry.key, values[i], model), first)
                        << entry.key << " model " << model << " value " << values[i];
                }
                if (conversion != conversions.end()) {
                    EXPECT_EQ(ChoiceIndexToOptionValue(entry.key, std::to_string(i), model),
                              std::to_string(values[i]))
                        << entry.key << " model " << model;
                }
            }
            if (conversion != conversions.end()) {
                // The index equal to the list's size is one past the end. Only ValueList
                // conversions must answer empty there; other conversion kinds must give a text.
                EXPECT_EQ(ChoiceIndexToOptionValue(entry.key, std::to_string(values.size()), model).empty(),
                          conversion->how == IndexConversionT::ValueList)
                    << entry.key;
                if (conversion->how == IndexConversionT::Identity) {
                    // For an identity key, index and value coincide, which holds only because its
                    // values are exactly 0 and 1.
                    EXPECT_EQ(values, (OptionValueList{0, 1})) << entry.key;
                }
            }
        }
    }
}

// Only an empty key or a null list makes these return false, and then the list is left alone. A
// key spelled in the wrong case, with a trailing space, or without a choice list still returns
// true but yields an empty list. So true does not mean that entries were found.
TEST(ChoiceListsByKey, EmptyKeyOrMissingListFillsNothing) {
    StringList list{"kept"};
    EXPECT_FALSE(GetOptionChoiceList("", &list, 15, -1));
    EXPECT_FALSE(FillOptionChoiceList("", &list, 15, -1));
    EXPECT_EQ(list, StringList{"kept"});
    EXPECT_FALSE(GetOptionChoiceList("CL_CMODE", nullptr, 15, -1));
    EXPECT_FALSE(FillOptionChoiceList("CL_CMODE", nullptr, 15, -1));
    for (const char* key : {"cl_cmode", "CL_CMODE ", "OT_GLSCTRL", "PG_PSIZE"}) {
        StringList other{"dropped"};
        EXPECT_TRUE(GetOptionChoiceList(key, &other, 15, -1)) << key;
        EXPECT_TRUE(other.empty()) << key;
    }
}

// The return value of FillOptionChoiceList is ignored, so a key with no list simply gives an empty
// result. Colour mode -1 means none.
StringList ListOf(const char* key, PrinterModelT model, int colourMode = -1) {
    StringList list;
    FillOptionChoiceList(key, &list, model, colourMode);
    return list;
}

// Builds the expected texts by passing each UTF-8 literal through Sjis, which is how the lists'
// texts are compared.
StringList Texts(std::initializer_list<const char*> utf8) {
    StringList texts;
    for (const char* text : utf8)
        texts.push_back(Sjis(text));
    return texts;
}

TEST(ChoiceListsByKey, ListsOfParticularKeys) {
    for (PrinterModelT model = 1; model <= 20; ++model) {
        EXPECT_EQ(ListOf("OT_RASCC", model), Texts({"しない", "する"}));
        EXPECT_EQ(ListOf("CL_RMUP", model).size(), 2u);
        EXPECT_EQ(ListOf("OUT_BOTH", model),
                  Texts({"しない", "長辺とじ", "短辺とじ", "両面(天地同じ)", "両面(天地逆)"}));
    }
    auto valuesOf = [](const char* key, PrinterModelT model) {
        OptionValueList values;
        catalog::GetOptionChoiceValues(key, values, model, -1);
        return values;
    };
    EXPECT_EQ(valuesOf("CL_CMODE", 8), (OptionValueList{1, 3, 4, 0}));
    EXPECT_EQ(valuesOf("CL_CMODE", 2), (OptionValueList{2, 1, 0}));
    EXPECT_EQ(valuesOf("CL_CMODE", 5), (OptionValueList{1, 0}));
    EXPECT_EQ(valuesOf("CL_RTCR", 15), (OptionValueList{0, 3}));
    EXPECT_EQ(valuesOf("CL_RICR", 15), (OptionValueList{0, 1, 2, 3}));
    EXPECT_EQ(valuesOf("CL_CTCR", 15), (OptionValueList{0, 1, 3, 4}));
    EXPECT_EQ(valuesOf("CL_CICR", 15), (OptionValueList{0, 1, 2, 3, 4}));
    EXPECT_EQ(valuesOf("CL_CXCR", 15), (OptionValueList{0, 1, 2, 3, 4}));
    EXPECT_EQ(valuesOf("OUT_PNCH", 15), (OptionValueList{0, 1, 2, 3, 4, 13}));
    EXPECT_EQ(valuesOf("OUT_PRPSB", 15), (OptionValueList{1, 2}));
    EXPECT_EQ(valuesOf("OUT_BOTH", 0), (OptionValueList{0, 1, 2})); // model type 0 as flag A: no 3 and 4

    // CL_TOTO2 has a six-entry list of its own. It must differ from CL_TOTO's list even though the
    // keys are related.
    const StringList toto2 = ListOf("CL_TOTO2", 15);
    ASSERT_EQ(toto2.size(), 6u);
    EXPECT_EQ(toto2.front(), Sjis("標準"));
    EXPECT_EQ(toto2.back(), Sjis("薄く(-5)"));
    EXPECT_NE(ListOf("CL_TOTO", 15), toto2);

    // For CL_SCCPRF, colour modes 3 and 4 change the text of entry 1 away from the text shown with
    // no colour mode. The list has 102 entries, the same count the value tests expect for
    // CL_SCCPRF.
    const StringList printer = ListOf("CL_SCCPRF", 15, 3);
    ASSERT_EQ(printer.size(), 102u);
    EXPECT_EQ(printer[1], Sjis("プリンタプロファイルを使用する"));
    EXPECT_EQ(ListOf("CL_SCCPRF", 15, 4)[1], Sjis("プリンタプロファイルを使用する"));
    EXPECT_EQ(ListOf("CL_SCCPRF", 15, -1)[1], Sjis("RGB出力プロファイルを使用する"));
}

// Index and result are strings because the conversion works on the text a page holds. An empty
// value means no conversion.
struct IndexCase {
    const char* key;
    const char* index;
    PrinterModelT model;
    const char* value;
};

class ChoiceIndexConversion : public testing::TestWithParam<IndexCase> {};

TEST_P(ChoiceIndexConversion, GivesTheValueOrNothing) {
    const IndexCase& c = GetParam();
    EXPECT_EQ(ChoiceIndexToOptionValue(c.key, c.index, c.model), c.value) << c.key << " " << c.index;
}

// On OT_COMPO, "abc" gives the value at index 0, and " +2x" is read as index 2, giving 9.
// Negative, too-large or past-the-end indexes give "". OT_IGOP passes indexes through unchanged,
// -3 included. OUT_CPRP maps index i to i + 1 for indexes 0..99. CL_CMODE has no conversion, and
// keys are case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceIndexConversion,
    testing::Values(IndexCase{"OT_COMPO", "2", 15, "9"}, IndexCase{"OT_COMPO", "9", 15, "8"},
                    IndexCase{"OT_COMPO", "10", 15, ""}, IndexCase{"OT_COMPO", "-1", 15, ""},
                    IndexCase{"OT_COMPO", "abc", 15, "0"}, IndexCase{"OT_COMPO", " +2x", 15, "9"},
                    IndexCase{"OT_COMPO", "99999999999", 15, ""}, IndexCase{"OT_IGOP", "7", 15, "7"},
                    IndexCase{"OT_IGOP", "-3", 15, "-3"}, IndexCase{"OT_ATRPRS", "2", 17, ""},
                    IndexCase{"OT_ATRPRS", "2", 1, "2"}, IndexCase{"OUT_CPRP", "0", 15, "1"},
                    IndexCase{"OUT_CPRP", "99", 15, "100"}, IndexCase{"OUT_CPRP", "100", 15, ""},
                    IndexCase{"CL_CMODE", "0", 15, ""}, IndexCase{"CL_CMODE", "1", 15, ""},
                    IndexCase{"", "1", 15, ""}, IndexCase{"ot_compo", "1", 15, ""}));

// On success the text is rewritten in place and the call returns true. A past-the-end index
// empties the text and returns false. An empty key keeps the text and returns true unless the text
// itself is empty.
TEST(ChoiceListsByKey, ConvertingInPlace) {
    std::string text = "1";
    EXPECT_TRUE(ConvertChoiceIndexToOptionValue(text, "OUT_CPM", 15));
    EXPECT_EQ(text, "1");
    text = "2";
    EXPECT_FALSE(ConvertChoiceIndexToOptionValue(text, "OUT_CPM", 15));
    EXPECT_EQ(text, "");
    text = "3";
    EXPECT_TRUE(ConvertChoiceIndexToOptionValue(text, "", 15));
    EXPECT_EQ(text, "3");
    text = "";
    EXPECT_FALSE(ConvertChoiceIndexToOptionValue(text, "", 15));
}

// A value that is not listed, or an empty key, gives index 0. That is the same answer as a value
// found at the first entry, so 0 alone does not show the value was found.
TEST(ChoiceListsByKey, IndexOfAValueByItsText) {
    EXPECT_EQ(FindChoiceIndexOfValue("OT_COMPO", 9, 15), 2);
    EXPECT_EQ(FindChoiceIndexOfValue("OT_COMPO", 0, 15), 0);
    EXPECT_EQ(FindChoiceIndexOfValue("OT_COMPO", 11, 15), 0); // not in the list: the first entry
    EXPECT_EQ(FindChoiceIndexOfValue("CL_RTCR", 3, 15), 1);
    EXPECT_EQ(FindChoiceIndexOfValue("CL_SCCPRF", 1, 15), 1);
    EXPECT_EQ(FindChoiceIndexOfValue("", 1, 15), 0);
    // CL_CMODE on type 8 lists {1, 3, 4, 0}, so value 0 sits at index 3.
    EXPECT_EQ(FindChoiceIndexOfValue("CL_CMODE", 0, 8), 3);
    EXPECT_EQ(FindChoiceIndexOfValue("CL_CMODE", -1, 8), 0); // unset
}

// The lists by key that pages show (GetKeyChoices): a key with a choice list gives that list; a key of the
// value lists gives its values, each named by the key's value text, for every model type; a key with neither
// gives nothing. The value lists are the named lists of their keys (the lists the pages built by hand).
TEST(ChoiceListsByKey, KeyChoicesAreTheChoiceListOrTheKeysValuesWithTheirTexts) {
    for (PrinterModelT model : AllModelTypes()) {
        for (std::string_view key : catalog::GetKeyValueListKeys()) {
            // A key that is served by a value list must not also have a choice list.
            ASSERT_EQ(catalog::FindChoiceKey(key), nullptr) << key;
            OptionValueList values;
            StringList texts;
            ASSERT_TRUE(catalog::GetKeyChoices(key, values, texts, model, -1)) << key;
            ASSERT_EQ(texts.size(), values.size()) << key;
            // A key whose texts come from a member of its own is skipped here. Its texts are
            // checked against that member further down.
            if (catalog::FindValueTextKey(key) == nullptr)
                continue; // a key with a member of its own: below
            for (std::size_t i = 0; i < values.size(); ++i)
                EXPECT_EQ(texts[i], GetOptionValueText(key, std::to_string(values[i]), model, -1, 1))
                    << key << " model " << model << " value " << values[i];
        }
        // For keys with a choice list, GetKeyChoices must give exactly the choice values and the
        // choice texts.
        for (const char* key : {"CL_CMODE", "OUT_TRAY", "OUT_IMTE"}) {
            OptionValueList values, choiceValues;
            StringList texts, choiceTexts;
            ASSERT_TRUE(catalog::GetKeyChoices(key, values, texts, model, -1));
            catalog::GetOptionChoiceValues(key, choiceValues, model, -1);
            GetOptionChoiceList(key, &choiceTexts, model, -1);
            EXPECT_EQ(values, choiceValues) << key << " model " << model;
            EXPECT_EQ(texts, choiceTexts) << key << " model " << model;
        }
        OptionValueList none;
        StringList noTexts;
        // An unknown key and an empty key both answer false and leave both outputs empty.
        EXPECT_FALSE(catalog::GetKeyChoices("OUT_BKLFT", none, noTexts, model, -1));
        EXPECT_FALSE(catalog::GetKeyChoices("", none, noTexts, model, -1));
        EXPECT_TRUE(none.empty() && noTexts.empty());

        // The named lists of the value-list keys, as the pages called them.
        struct Named {
            const char* key;
            OptionValueList values;
        };
        const auto named = [model](auto build) {
            OptionValueList l;
            build(l);
            return l;
        };
        // Pairs each value-list key with the builder the pages called for it. Several keys share
        // one builder; for example, PG_PPCL and PG_PPCLB both use the PG_PPCL builder.
        const Named lists[] = {
            {"DOCOR_TAG", named([](auto& l) { GetAllowedValues_Range0To2(l); })},
            {"OUT_BKLA", named([&](auto& l) { GetAllowedValues_Range0To2(l, model); })},
            {"OUT_BKLF", named([&](auto& l) { GetAllowedValues_OUT_BKLF(l, model); })},
            {"OUT_DFAS", named([](auto& l) { GetAllowedValues_OUT_DFAS(l); })},
            {"OUT_IDXWT", named([&](auto& l) { GetAllowedValues_PG_MTWT(l, model, -1, nullptr); })},
            {"OUT_IMFI", named([](auto& l) { GetAllowedValues_PG_FITTN(l); })},
            {"OUT_IMOR", named([&](auto& l) { GetAllowedValues_Range0To2(l, model); })},
            {"OUT_IMPGS", named([](auto& l) { GetAllowedValues_OUT_IMPGS(l); })},
            {"OUT_IMSR", named([](auto& l) { GetAllowedValues_OUT_IMSR(l); })},
            {"OUT_PGSR", named([&](auto& l) { GetAllowedValues_Range0To1(l, model); })},
            {"OUT_PGST", named([](auto& l) { GetAllowedValues_OUT_IMPGS(l); })},
            {"PG_DUPBF", named([](auto& l) { GetAllowedValues_PG_DUPBF(l); })},
            {"PG_FITTN", named([](auto& l) { GetAllowedValues_PG_FITTN(l); })},
            {"PG_PPCL", named([&](auto& l) { GetAllowedValues_PG_PPCL(l, model); })},
            {"PG_PPCLB", named([&](auto& l) { GetAllowedValues_PG_PPCL(l, model); })},
            {"PG_RANGE", named([](auto& l) { GetAllowedValues_Range0To3(l); })},
            {"PG_RECDV", named([](auto& l) { GetAllowedValues_Range0To2(l); })},
            {"PR_PDFP", named([&](auto& l) { GetAllowedValues_PR_PDFP(l, model, 0); })},
            {"OT_GLSCTRL", named([&](auto& l) { GetAllowedValues_Range0To2(l, model); })},
        };
        // A key added to GetKeyValueListKeys without a row in this table makes the sizes differ
        // and fails here.
        EXPECT_EQ(std::size(lists), catalog::GetKeyValueListKeys().size());
        for (const Named& list : lists) {
            OptionValueList values;
            StringList texts;
            catalog::GetKeyChoices(list.key, values, texts, model, -1);
            EXPECT_EQ(values, list.values) << list.key << " model " << model;
        }
        // The gloss levels: the member the key table names for no key.
        OptionValueList gloss;
        StringList glossTexts, memberTexts;
        // The gloss texts are compared with FillChoiceList_OT_GLSCTRL for the same model type.
        catalog::GetKeyChoices("OT_GLSCTRL", gloss, glossTexts, model, -1);
        FillChoiceList_OT_GLSCTRL(&memberTexts, model);
        EXPECT_EQ(glossTexts, memberTexts) << "model " << model;
    }
}

// A page may ask for a key's list with the member's flag set (the further staples and punches) or with its
// colour mode (the document types of a colour mode); the key's own arguments ignore both.
TEST(ChoiceListsByKey, KeyChoicesWithAFlagOrTheColourMode) {
    struct Case {
        const char* key;
        PrinterModelT model;
        int colourMode;
        catalog::KeyChoiceVariant variant;
        OptionValueList values;
    };
    // OT_IMGS on type 16 adds 5 to the list when no variant is given, even with colour mode 5.
    // With the colourMode variant, colour mode 5 drops that entry while colour mode 0 keeps it.
    // With flag 1, OUT_STPL on type 15 adds 18..29 and 32..35.
    const Case cases[] = {
        {"PG_FITTN", 15, -1, {}, {0, 1, 4}},
        {"OUT_BKLF", 13, -1, {}, {0, 1, 2}},
        {"OUT_BKLF", 15, -1, {}, {1, 2}},
        {"OT_IMGS", 16, 5, {}, {0, 1, 2, 3, 7, 5}},
        {"OT_IMGS", 16, 5, {.colourMode = true}, {0, 1, 2, 3, 7}},
        {"OT_IMGS", 16, 0, {.colourMode = true}, {0, 1, 2, 3, 7, 5}},
        {"OUT_STPL", 15, -1, {}, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  30,
                                  31, 10, 11, 12, 13, 14, 15, 16, 17, 36, 37}},
        {"OUT_STPL", 15, -1, {.flag = 1}, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  30, 31, 10,
                                           11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                           24, 25, 26, 27, 28, 29, 32, 33, 34, 35, 36, 37}},
    };
    for (const Case& c : cases) {
        OptionValueList values;
        StringList texts;
        // The variant is the extra final argument. It carries the flag and whether the colour mode
        // should be applied.
        ASSERT_TRUE(catalog::GetKeyChoices(c.key, values, texts, c.model, c.colourMode, c.variant)) << c.key;
        EXPECT_EQ(values, c.values) << c.key << " model " << c.model << " colour mode " << c.colourMode;
        ASSERT_EQ(texts.size(), values.size()) << c.key;
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(texts[i], GetOptionValueText(c.key, std::to_string(values[i]), c.model, -1, 1))
                << c.key << " value " << values[i];
    }
}

} // namespace
