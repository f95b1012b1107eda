/*
 * Checks the catalog's allowed-value builders. Each GetAllowedValues_ function appends one
 * option's values, in display order, to a caller's OptionValueList. The tests compare what a fresh
 * list receives with exact expected lists for chosen model types and flags, or only with its
 * length when the list is long. Further tests show that builders append without clearing, that the
 * generic catalog::GetAllowedValues agrees with the named OUT_TRAY builder, how PG_MTWT reports a
 * default weight, how the index/value search helpers answer, and which factory defaults from
 * SetDefaultSettings their own model type's list lacks.
 */
#include "catalog/AllowedValues.h"

#include "optionmodel/Defaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <tuple>

namespace {

using Values = OptionValueList;

// Runs written out: {a, b} is a..b ascending, {a} a single value.
Values Runs(std::initializer_list<std::initializer_list<int>> runs) {
    Values v;
    for (const auto& run : runs) {
        // Only the first two elements of a run are read. A one-element run gives b == a, so {13}
        // appends just 13. A run with a > b appends nothing. For example, {{0}, {2}, {1}, {11,
        // 110}} gives 0, 2, 1 and then 11..110, which is 103 values in all.
        const int a = *run.begin();
        const int b = run.size() > 1 ? *(run.begin() + 1) : a;
        for (int x = a; x <= b; ++x)
            v.push_back(x);
    }
    return v;
}

// Runs the filler on a new empty list, so the result is exactly what the filler appended.
// AppendWithoutClearing shows why: the builders keep whatever the list already held.
template <class F> Values Build(F&& f) {
    Values v;
    f(v);
    return v;
}

// One table row: name is streamed on failure to identify the row, build appends to the list, and
// expected is the full list in display order.
struct ListCase {
    const char* name;
    std::function<void(Values&)> build;
    Values expected;
};

class AllowedValueLists : public ::testing::TestWithParam<ListCase> {};

// Values compares element by element, so order matters as well as content. For example, CL_CMODE
// type 8 with flag must be {1, 3, 4, 0}, not 0, 1, 3, 4.
TEST_P(AllowedValueLists, AppendTheValuesInDisplayOrder) {
    EXPECT_EQ(Build(GetParam().build), GetParam().expected) << GetParam().name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Catalog, AllowedValueLists, ::testing::Values(
    ListCase{"CL_CMODE type 2 without flag", [](Values& v) { GetAllowedValues_CL_CMODE(v, 2, 0); }, {2, 1, 0}},
    ListCase{"CL_CMODE type 2 with flag", [](Values& v) { GetAllowedValues_CL_CMODE(v, 2, 1); }, {2, 1, 0}},
    ListCase{"CL_CMODE type 8 with flag", [](Values& v) { GetAllowedValues_CL_CMODE(v, 8, 1); }, {1, 3, 4, 0}},
    ListCase{"CL_CMODE type 8 without flag", [](Values& v) { GetAllowedValues_CL_CMODE(v, 8, 0); }, {1, 0}},
    ListCase{"CL_CMODE type 9 with flag", [](Values& v) { GetAllowedValues_CL_CMODE(v, 9, 7); }, {1, 0}},
    ListCase{"OT_IMGS type 12 without colour mode", [](Values& v) { GetAllowedValues_OT_IMGS(v, 12, -1); }, Runs({{0, 5}})},
    ListCase{"OT_IMGS type 12 grey", [](Values& v) { GetAllowedValues_OT_IMGS(v, 12, 0); }, {1, 3, 5}},
    ListCase{"OT_IMGS type 12 full colour 2", [](Values& v) { GetAllowedValues_OT_IMGS(v, 12, 3); }, Runs({{0, 4}})},
    ListCase{"OT_IMGS type 16 full colour 2", [](Values& v) { GetAllowedValues_OT_IMGS(v, 16, 3); }, {0, 1, 2, 3, 7}},
    ListCase{"OT_IMGS type 15 colour mode 2", [](Values& v) { GetAllowedValues_OT_IMGS(v, 15, 2); }, Runs({{0, 4}})},
    ListCase{"OUT_BOTH flag B only", [](Values& v) { GetAllowedValues_OUT_BOTH(v, 0, 1); }, {200, 0, 1, 2}},
    ListCase{"OUT_BOTH flag A as a model type", [](Values& v) { GetAllowedValues_OUT_BOTH(v, 15, 0); }, Runs({{0, 4}})},
    ListCase{"CL_CICR for CL_CXCR", [](Values& v) { GetAllowedValues_CL_CICR(v, "CL_CXCR"); }, Runs({{0, 4}})},
    ListCase{"CL_CICR without key", [](Values& v) { GetAllowedValues_CL_CICR(v, nullptr); }, Runs({{0, 4}})},
    ListCase{"CL_CICR for CL_CTCR", [](Values& v) { GetAllowedValues_CL_CICR(v, "CL_CTCR"); }, {0, 1, 3, 4}},
    ListCase{"CL_RICR for CL_RTCR", [](Values& v) { GetAllowedValues_CL_RICR(v, "CL_RTCR"); }, {0, 3}},
    ListCase{"CL_RICR for a lower-case key", [](Values& v) { GetAllowedValues_CL_RICR(v, "cl_rtcr"); }, Runs({{0, 3}})},
    ListCase{"OT_BRIGT descends", [](Values& v) { GetAllowedValues_OT_BRIGT(v); }, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    ListCase{"OT_SHRPN", [](Values& v) { GetAllowedValues_OT_SHRPN(v); }, {6, 9, 5, 8, 4, 7, 3, 2, 1, 0}},
    ListCase{"Range6To0", [](Values& v) { GetAllowedValues_Range6To0(v); }, {6, 5, 4, 3, 2, 1, 0}},
    ListCase{"PG_PTYPE type 15", [](Values& v) { GetAllowedValues_PG_PTYPE(v, 15); },
             Runs({{280, 282}, {3, 5}, {286, 289}, {283, 285}, {290, 307}})},
    ListCase{"PG_PTYPE type 4", [](Values& v) { GetAllowedValues_PG_PTYPE(v, 4); },
             {0, 31, 1, 2, 3, 4, 5, 9, 12, 32, 19, 30, 11}},
    ListCase{"PG_PTYPE type 0 takes the default", [](Values& v) { GetAllowedValues_PG_PTYPE(v, 0); }, Runs({{0, 9}})},
    ListCase{"PG_PTYPE type 21 takes the default", [](Values& v) { GetAllowedValues_PG_PTYPE(v, 21); }, Runs({{0, 9}})},
    ListCase{"PG_PTYPE type -1 takes the default", [](Values& v) { GetAllowedValues_PG_PTYPE(v, -1); }, Runs({{0, 9}})},
    ListCase{"PG_PPCL type 15", [](Values& v) { GetAllowedValues_PG_PPCL(v, 15); }, Runs({{1, 13}})},
    ListCase{"PG_PPCL type 12 has none", [](Values& v) { GetAllowedValues_PG_PPCL(v, 12); }, {}},
    ListCase{"CL_PMODE type 4 takes the default", [](Values& v) { GetAllowedValues_CL_PMODE(v, 4); }, {0, 1}},
    ListCase{"CL_PMODE type 17", [](Values& v) { GetAllowedValues_CL_PMODE(v, 17); }, {3, 7, 5}},
    ListCase{"CL_RGBMD type 3", [](Values& v) { GetAllowedValues_CL_RGBMD(v, 3); }, Runs({{0}, {2}, {1}, {11, 110}})},
    ListCase{"OUT_TRAY type 15", [](Values& v) { GetAllowedValues_OUT_TRAY(v, 15); }, {2, 6, 9, 13, 8, 16, 14, 15, 12}},
    ListCase{"OUT_TRAY type 12", [](Values& v) { GetAllowedValues_OUT_TRAY(v, 12); }, {5, 6, 7, 8, 9, 12}},
    ListCase{"OUT_STPL type 15 without flag", [](Values& v) { GetAllowedValues_OUT_STPL(v, 15, 0); },
             Runs({{0, 9}, {30, 31}, {10, 17}, {36, 37}})},
    ListCase{"OUT_STPL type 15 with flag", [](Values& v) { GetAllowedValues_OUT_STPL(v, 15, 1); },
             Runs({{0, 9}, {30, 31}, {10, 29}, {32, 37}})},
    ListCase{"OUT_STPL type 17 ignores the flag", [](Values& v) { GetAllowedValues_OUT_STPL(v, 17, 1); },
             Runs({{0, 9}, {30, 31}, {14, 17}})},
    ListCase{"OUT_STPL type 1", [](Values& v) { GetAllowedValues_OUT_STPL(v, 1, 1); }, Runs({{0, 8}})},
    ListCase{"OUT_PNCH with flag", [](Values& v) { GetAllowedValues_OUT_PNCH(v, 1, 1); }, Runs({{0, 4}, {9, 13}})},
    ListCase{"OUT_PNCH without flag", [](Values& v) { GetAllowedValues_OUT_PNCH(v, 1, 0); }, Runs({{0, 4}, {13}})},
    ListCase{"OUT_PRPSB with flag", [](Values& v) { GetAllowedValues_OUT_PRPSB(v, 15, 1); }, {200, 1, 2}},
    ListCase{"PR_PDFP with flag", [](Values& v) { GetAllowedValues_PR_PDFP(v, 15, 1); }, {1}},
    ListCase{"OUT_PNCHL type 1 has none", [](Values& v) { GetAllowedValues_OUT_PNCHL(v, 1); }, {}},
    ListCase{"OUT_FOLD type 13", [](Values& v) { GetAllowedValues_OUT_FOLD(v, 13); }, Runs({{0}, {11}, {1, 8}, {12}})},
    ListCase{"ST_PPTYP type 13", [](Values& v) { GetAllowedValues_ST_PPTYP(v, 13); }, Runs({{1, 7}, {0}})},
    ListCase{"OT_ATRPRS type 17", [](Values& v) { GetAllowedValues_OT_ATRPRS(v, 17); }, {0, 1}},
    ListCase{"OT_IMGC", [](Values& v) { GetAllowedValues_OT_IMGC(v); }, Runs({{201}, {1, 100}})},
    ListCase{"OUT_SMXFSZ", [](Values& v) { GetAllowedValues_OUT_SMXFSZ(v); }, {1, 2, 5, 6, 12, 16}},
    ListCase{"DeviceScreen type 1", [](Values& v) { GetAllowedValues_DeviceScreen(v, 1); }, {0, 1, 4}},
    ListCase{"DeviceScreen type 9", [](Values& v) { GetAllowedValues_DeviceScreen(v, 9); }, {0, 1, 4, 8}},
    ListCase{"DeviceScreen type 16", [](Values& v) { GetAllowedValues_DeviceScreen(v, 16); }, {11, 0, 12, 1, 14, 4}},
    ListCase{"DeviceScreen type 20", [](Values& v) { GetAllowedValues_DeviceScreen(v, 20); }, {11, 0, 1}},
    ListCase{"DeviceScreen type 18", [](Values& v) { GetAllowedValues_DeviceScreen(v, 18); }, {11, 0, 12, 1, 13, 14, 4}},
    ListCase{"DeviceScreen type 15", [](Values& v) { GetAllowedValues_DeviceScreen(v, 15); }, {11, 0, 12, 1, 13, 4}}));
// clang-format on

TEST(AllowedValueCounts, MatchTheListsOfEachModelType) {
    // These lists are too long to write out, so only their lengths are checked. For example,
    // CL_SIMLT gives 117 values on type 1, 119 on type 16 and 100 on type 2.
    struct {
        std::function<void(Values&)> build;
        std::size_t count;
    } const cases[] = {
        {[](Values& v) { GetAllowedValues_CL_SIMLT(v, 1); }, 117},
        {[](Values& v) { GetAllowedValues_CL_SIMLT(v, 16); }, 119},
        {[](Values& v) { GetAllowedValues_CL_SIMLT(v, 2); }, 100},
        {[](Values& v) { GetAllowedValues_PG_PTYPE(v, 17); }, 38},
        {[](Values& v) { GetAllowedValues_PG_PTYPE(v, 18); }, 35},
        {[](Values& v) { GetAllowedValues_PG_PTYPE(v, 6); }, 25},
        {[](Values& v) { GetAllowedValues_PG_PTYPE(v, 8); }, 25},
        {[](Values& v) { GetAllowedValues_CL_RGBMD(v, 1); }, 108},
        {[](Values& v) { GetAllowedValues_OUT_IMTE(v); }, 500},
        {[](Values& v) { GetAllowedValues_CL_SCCPRF(v); }, 102},
        {[](Values& v) { GetAllowedValues_Range0To99(v); }, 100},
        {[](Values& v) { GetAllowedValues_Range0To100(v); }, 101},
    };
    // The lambdas carry no name, so the row index is what identifies a failing case.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Build(cases[i].build).size(), cases[i].count) << "case " << i;
}

TEST(AllowedValueLists, AppendWithoutClearing) {
    Values v{99};
    // The second call appends after the first, and both land after the 99 already in the list.
    // Duplicates are kept, so a caller wanting only the option's values must pass an empty list.
    GetAllowedValues_PG_FITTN(v);
    GetAllowedValues_PG_FITTN(v);
    EXPECT_EQ(v, (Values{99, 0, 1, 4, 0, 1, 4}));
}

TEST(AllowedValueLists, GenericEntryPointMatchesTheNamedOnes) {
    // The range runs from -1 to 21, so it covers -1, 0 and 21 as well as 1..20. The PG_PTYPE cases
    // show that those three types fall to a default list.
    for (PrinterModelT model = -1; model <= 21; ++model) {
        Values named, generic;
        GetAllowedValues_OUT_TRAY(named, model);
        catalog::GetAllowedValues(catalog::AllowedListId::OUT_TRAY, generic, model);
        EXPECT_EQ(named, generic) << model;
    }
}

TEST(PaperWeights, OnlyTheWeightModelTypesHaveThem) {
    int weight = 77;
    Values v;
    // The third argument is a paper type, and the fourth receives the default weight. On type 15
    // the list stays empty and the weight is not written.
    GetAllowedValues_PG_MTWT(v, 15, 30, &weight);
    EXPECT_TRUE(v.empty());
    EXPECT_EQ(weight, 77); // left as it was
    GetAllowedValues_PG_MTWT(v, 13, 30, &weight);
    EXPECT_EQ(v, (Values{3, 4, 5, 6}));
    EXPECT_EQ(weight, 3); // the factory weight 1 is not in the list: its first element
}

TEST(PaperWeights, DefaultWeightByPaperType) {
    struct {
        PrinterModelT model;
        int paperType;
        std::size_t count;
        int weight;
    } const cases[] = {
        {13, -1, 9, 1},  {14, 270, 9, 1}, {16, 34, 3, 1}, {18, 9, 6, 3},
        {19, 272, 2, 4}, {20, 41, 6, 3},  {13, 0, 0, -1}, {17, 280, 0, -1},
    };
    for (const auto& c : cases) {
        Values v;
        // 55 is not the expected weight of any row, so a call that failed to write the weight is
        // caught.
        int weight = 55;
        GetAllowedValues_PG_MTWT(v, c.model, c.paperType, &weight);
        EXPECT_EQ(v.size(), c.count) << c.model << "/" << c.paperType;
        EXPECT_EQ(weight, c.weight) << c.model << "/" << c.paperType;
    }
    Values v;
    // A null weight pointer is accepted, and the list is still filled: 9 weights, the same count
    // as for type 13 with paper type -1.
    GetAllowedValues_PG_MTWT(v, 13, 43, nullptr); // no place for the default is fine
    EXPECT_EQ(v.size(), 9u);
}

TEST(ValueSearch, FindsValuesAndIndexesWithinTheList) {
    Values brightness;
    GetAllowedValues_OT_BRIGT(brightness);
    // OT_BRIGT is ordered 10 down to 0. So value 10 sits at index 0, value 0 at index 10, and
    // index 11 is one past the end of the 11 entries.
    EXPECT_EQ(catalog::FindValueIndex(brightness, 10), 0u);
    EXPECT_EQ(catalog::FindValueIndex(brightness, 0), 10u);
    EXPECT_EQ(catalog::FindValueIndex(brightness, -1), std::nullopt);
    EXPECT_EQ(catalog::ValueAtIndex(brightness, 10), 0);
    EXPECT_EQ(catalog::ValueAtIndex(brightness, 11), std::nullopt);
    EXPECT_EQ(catalog::ValueAtIndex(brightness, -1), std::nullopt);
    // IsValueInList takes the value first and the list second. It answers 0 or 1 as an int, and an
    // empty list gives 0.
    EXPECT_EQ(IsValueInList(5, Values{}), 0);
    EXPECT_EQ(IsValueInList(5, brightness), 1);
}

// Factory defaults that their own model type's list does not offer. A page must not take a stored value for
// a choice index: FindValueIndex answers nullopt for these, and the pages leave the box without a selection.
TEST(FactoryDefaults, SomeAreNotOfferedByTheirOwnModelType) {
    using Field = std::int32_t ddb::PrintOptionRecord::*;
    // field is a pointer to an int32 member of the record, so one loop can read any option's
    // stored default from m_Record.
    struct Option {
        const char* key;
        Field field;
        std::function<void(Values&, PrinterModelT)> build;
    };
    // PG_PTYPEB is checked against the PG_PTYPE builder. CL_CMODE is built with flag 1, and
    // OT_IMGS with colour mode -1, which means no colour mode.
    const Option options[] = {
        {"PG_PTYPE", &ddb::PrintOptionRecord::PG_PTYPE,
         [](Values& v, PrinterModelT m) { GetAllowedValues_PG_PTYPE(v, m); }},
        {"PG_PTYPEB", &ddb::PrintOptionRecord::PG_PTYPEB,
         [](Values& v, PrinterModelT m) { GetAllowedValues_PG_PTYPE(v, m); }},
        {"PG_FITTN", &ddb::PrintOptionRecord::PG_FITTN,
         [](Values& v, PrinterModelT) { GetAllowedValues_PG_FITTN(v); }},
        {"CL_CMODE", &ddb::PrintOptionRecord::CL_CMODE,
         [](Values& v, PrinterModelT m) { GetAllowedValues_CL_CMODE(v, m, 1); }},
        {"CL_PMODE", &ddb::PrintOptionRecord::CL_PMODE,
         [](Values& v, PrinterModelT m) { GetAllowedValues_CL_PMODE(v, m); }},
        {"CL_RGBMD", &ddb::PrintOptionRecord::CL_RGBMD,
         [](Values& v, PrinterModelT m) { GetAllowedValues_CL_RGBMD(v, m); }},
        {"CL_SIMLT", &ddb::PrintOptionRecord::CL_SIMLT,
         [](Values& v, PrinterModelT m) { GetAllowedValues_CL_SIMLT(v, m); }},
        {"CL_GAMMA", &ddb::PrintOptionRecord::CL_GAMMA,
         [](Values& v, PrinterModelT) { GetAllowedValues_CL_GAMMA(v); }},
        {"CL_TOTO", &ddb::PrintOptionRecord::CL_TOTO,
         [](Values& v, PrinterModelT m) { GetAllowedValues_CL_TOTO(v, m); }},
        {"OT_IMGS", &ddb::PrintOptionRecord::OT_IMGS,
         [](Values& v, PrinterModelT m) { GetAllowedValues_OT_IMGS(v, m, -1); }},
        {"OUT_TRAY", &ddb::PrintOptionRecord::OUT_TRAY,
         [](Values& v, PrinterModelT m) { GetAllowedValues_OUT_TRAY(v, m); }},
        {"OUT_BKLF", &ddb::PrintOptionRecord::OUT_BKLF,
         [](Values& v, PrinterModelT m) { GetAllowedValues_OUT_BKLF(v, m); }},
        {"OUT_BKLB", &ddb::PrintOptionRecord::OUT_BKLB,
         [](Values& v, PrinterModelT) { GetAllowedValues_Range1To2(v); }},
        {"OUT_OFST", &ddb::PrintOptionRecord::OUT_OFST,
         [](Values& v, PrinterModelT m) { GetAllowedValues_OUT_OFST(v, m); }},
        {"OT_BRIGT", &ddb::PrintOptionRecord::OT_BRIGT,
         [](Values& v, PrinterModelT) { GetAllowedValues_OT_BRIGT(v); }},
        {"OT_SHRPN", &ddb::PrintOptionRecord::OT_SHRPN,
         [](Values& v, PrinterModelT) { GetAllowedValues_OT_SHRPN(v); }},
        {"GR_DIRCT", &ddb::PrintOptionRecord::GR_DIRCT,
         [](Values& v, PrinterModelT) { GetAllowedValues_GR_DIRCT(v); }},
        {"SP_MEMOT", &ddb::PrintOptionRecord::SP_MEMOT,
         [](Values& v, PrinterModelT) { GetAllowedValues_SP_MEMOT(v); }},
        {"OUT_DFAS", &ddb::PrintOptionRecord::OUT_DFAS,
         [](Values& v, PrinterModelT) { GetAllowedValues_OUT_DFAS(v); }},
    };
    std::set<std::string> notOffered;
    // Both values of m_CodePage932 are tried because the defaults can differ with it. On type 17
    // the missing CL_SIMLT default is 174 without it and 162 with it.
    for (int codePage932 = 0; codePage932 <= 1; ++codePage932) {
        for (PrinterModelT model = 1; model <= 20; ++model) {
            ddb::CPrintOption option;
            // The flag is set before SetDefaultSettings so that the defaults it fills follow the
            // chosen code page.
            option.m_CodePage932 = static_cast<std::uint8_t>(codePage932);
            SetDefaultSettings(option, model);
            for (const Option& o : options) {
                Values list;
                o.build(list, model);
                const std::int32_t value = option.m_Record.*o.field;
                // A found value at index 0 is an engaged optional and counts as true. So only a
                // real nullopt marks the default as not offered.
                if (!catalog::FindValueIndex(list, value))
                    notOffered.insert(std::string(o.key) + " " + std::to_string(value) + " on " +
                                      std::to_string(model) + (codePage932 ? " (932)" : ""));
            }
        }
    }
    // Types 10 and 11 take defaults of type 8 that their default lists lack; 19 and 20 take those of type 3.
    const std::set<std::string> expected{
        "CL_PMODE 0 on 19",         "CL_PMODE 0 on 19 (932)",   "CL_PMODE 0 on 20",
        "CL_PMODE 0 on 20 (932)",   "CL_PMODE 3 on 10",         "CL_PMODE 3 on 10 (932)",
        "CL_PMODE 3 on 11",         "CL_PMODE 3 on 11 (932)",   "CL_SIMLT 0 on 19",
        "CL_SIMLT 0 on 19 (932)",   "CL_SIMLT 141 on 1",        "CL_SIMLT 141 on 5",
        "CL_SIMLT 141 on 9",        "CL_SIMLT 162 on 17 (932)", "CL_SIMLT 174 on 17",
        "OUT_BKLF 0 on 10",         "OUT_BKLF 0 on 10 (932)",   "OUT_BKLF 0 on 11",
        "OUT_BKLF 0 on 11 (932)",   "OUT_BKLF 0 on 12",         "OUT_BKLF 0 on 12 (932)",
        "OUT_BKLF 0 on 7",          "OUT_BKLF 0 on 7 (932)",    "OUT_BKLF 0 on 8",
        "OUT_BKLF 0 on 8 (932)",    "OUT_TRAY 0 on 19",         "OUT_TRAY 0 on 19 (932)",
        "OUT_TRAY 0 on 20",         "OUT_TRAY 0 on 20 (932)",   "OUT_TRAY 5 on 10",
        "OUT_TRAY 5 on 10 (932)",   "OUT_TRAY 5 on 11",         "OUT_TRAY 5 on 11 (932)",
        "PG_FITTN 2 on 2",          "PG_FITTN 2 on 2 (932)",    "PG_PTYPE 0 on 19",
        "PG_PTYPE 0 on 19 (932)",   "PG_PTYPE 0 on 20",         "PG_PTYPE 0 on 20 (932)",
        "PG_PTYPE 251 on 10",       "PG_PTYPE 251 on 10 (932)", "PG_PTYPE 251 on 11",
        "PG_PTYPE 251 on 11 (932)", "PG_PTYPEB 0 on 15",        "PG_PTYPEB 0 on 15 (932)",
        "PG_PTYPEB 0 on 19",        "PG_PTYPEB 0 on 19 (932)",  "PG_PTYPEB 0 on 20",
        "PG_PTYPEB 0 on 20 (932)",  "PG_PTYPEB 251 on 10",      "PG_PTYPEB 251 on 10 (932)",
        "PG_PTYPEB 251 on 11",      "PG_PTYPEB 251 on 11 (932)"};
    // The whole set must match. A default that newly goes missing fails the test, and so does one
    // that a list now offers.
    EXPECT_EQ(notOffered, expected);
}

} // namespace
