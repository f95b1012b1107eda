// IsOptionAvailable on records: exclusion and requirement semantics, unset dependencies, exact keys.
#include "rules/Availability.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace {

using Assignments = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A freshly reset record (every integer unset) with the given options set through the option text syntax.
ddb::CPrintOption MakeRecord(Assignments values) {
    // A default-constructed record: as the comment above says, every integer in it is unset, so
    // any dependency not listed stays unset.
    ddb::CPrintOption record;
    for (const auto& [key, value] : values) {
        std::string text(value);
        // If a set fails, the test fails and names the key, but the record is still returned and
        // the case goes on.
        EXPECT_TRUE(SetPrintOptionByKey(key, text, record, false)) << key;
    }
    return record;
}

// Model 15 and sheet mode 1 are fixed for every case; ModelTypeAndSheetModeTakeNoPart shows these
// two arguments never change an answer.
int Available(const ddb::CPrintOption& record, std::string_view key) {
    return IsOptionAvailable(&record, key, 15, 1);
}

// One case of the parameterised test: name becomes the test name, values are set on a fresh
// record, and expected is 1 for available and 0 for not.
struct Case {
    const char* name;
    std::string_view key;
    Assignments values;
    // The cases pin these rules. An unset dependency never triggers an exclusion:
    // GammaRgbModeUnset and MixedSizeUnset give 1. Yet unset never satisfies the OUT_TRM or
    // OUT_IMPO cases: TrimUnsetNeverHolds gives 0. For OUT_TRM either of two held values is
    // enough. An exclusion wins even when a requirement holds. A key with no rules, or one that
    // differs in case or blanks, is always available.
    int expected;
};

// The cases below each pin one behaviour of the check or one row of the table.
const Case kCases[] = {
    {"GammaRgbMode2", "CL_GAMMA", {{"CL_RGBMD", "2"}}, 1},
    {"GammaRgbMode0", "CL_GAMMA", {{"CL_RGBMD", "0"}}, 0},
    {"GammaRgbModeUnset", "CL_GAMMA", {}, 1},
    {"GammaRgbMode11", "CL_GAMMA", {{"CL_RGBMD", "11"}}, 1},
    {"WhiteRgbMode11", "CL_WHITE", {{"CL_RGBMD", "11"}}, 0},
    {"WhiteRgbMode111", "CL_WHITE", {{"CL_RGBMD", "111"}}, 1},
    {"WhiteRgbMode9", "CL_WHITE", {{"CL_RGBMD", "9"}}, 1},
    {"RcodiRipModeWins", "CL_RCODI", {{"CL_RGBMD", "8"}, {"BS_RIPMODE", "1"}}, 0},
    {"RcodiAvailable", "CL_RCODI", {{"CL_RGBMD", "8"}, {"BS_RIPMODE", "0"}}, 1},
    {"TrimStapleHeld", "OUT_TRM", {{"OUT_STPL", "9"}, {"OUT_FOLD", "0"}}, 1},
    {"TrimNeitherHeld", "OUT_TRM", {{"OUT_STPL", "0"}, {"OUT_FOLD", "0"}}, 0},
    {"TrimFoldHeld", "OUT_TRM", {{"OUT_STPL", "0"}, {"OUT_FOLD", "11"}}, 1},
    {"TrimUnsetNeverHolds", "OUT_TRM", {}, 0},
    {"ExclusionBeatsRequirement", "OUT_TRMF", {{"OUT_STPL", "9"}, {"OUT_TRM", "0"}}, 0},
    {"TrimFormAvailable", "OUT_TRMF", {{"OUT_STPL", "30"}, {"OUT_TRM", "1"}}, 1},
    {"ImpositionStockNone", "OUT_IMPO", {{"OUT_PBSTF", "0"}}, 1},
    {"ImpositionStockOne", "OUT_IMPO", {{"OUT_PBSTF", "1"}}, 0},
    {"ImpositionStockUnset", "OUT_IMPO", {}, 0},
    {"DfasTray12", "OUT_DFAS", {{"OUT_PBSTF", "0"}, {"OUT_TRAY", "12"}}, 1},
    {"DfasTray3", "OUT_DFAS", {{"OUT_PBSTF", "0"}, {"OUT_TRAY", "3"}}, 0},
    {"DfasStock1", "OUT_DFAS", {{"OUT_PBSTF", "1"}, {"OUT_TRAY", "12"}}, 0},
    {"SprIpSpoolOpt2", "SP_SPRIP", {{"SP_SPOPT", "2"}, {"OT_USEICC", "0"}}, 1},
    {"SprIpIcc", "SP_SPRIP", {{"SP_SPOPT", "0"}, {"OT_USEICC", "1"}}, 1},
    {"SprIpNeither", "SP_SPRIP", {{"SP_SPOPT", "0"}, {"OT_USEICC", "0"}}, 0},
    {"FaceFold11Staple9", "OUT_FACE", {{"OUT_FOLD", "11"}, {"OUT_STPL", "9"}}, 1},
    {"FaceFold10", "OUT_FACE", {{"OUT_FOLD", "10"}}, 0},
    {"FaceStaple31", "OUT_FACE", {{"OUT_STPL", "31"}}, 0},
    {"BookletOutTypeBookletOff", "OUT_BKLO", {{"OUT_BKLP", "0"}}, 0},
    {"BookletOutTypeSaddle", "OUT_BKLO", {{"OUT_BKLP", "1"}, {"OUT_BKLS", "1"}, {"OUT_BKLT", "2"}}, 0},
    {"BookletOutTypeOpen", "OUT_BKLO", {{"OUT_BKLP", "1"}, {"OUT_BKLS", "1"}, {"OUT_BKLT", "0"}}, 1},
    {"ImofImfn1", "OUT_IMOF", {{"OUT_IMPO", "1"}, {"OUT_IMFN", "1"}}, 0},
    {"ImfnImof1", "OUT_IMFN", {{"OUT_IMPO", "1"}, {"OUT_IMOF", "1"}}, 0},
    {"MemoCommentType3", "MEMO_CMT", {{"SP_MEMO", "1"}, {"SP_MEMOT", "3"}}, 1},
    {"MemoCommentType14", "MEMO_CMT", {{"SP_MEMO", "1"}, {"SP_MEMOT", "14"}}, 1},
    {"MemoCommentType13", "MEMO_CMT", {{"SP_MEMO", "1"}, {"SP_MEMOT", "13"}}, 0},
    {"MemoCommentMemoOff", "MEMO_CMT", {{"SP_MEMO", "0"}, {"SP_MEMOT", "3"}}, 0},
    {"StockNameAvailable", "ST_SNAME", {{"OUT_PBSTF", "0"}, {"OUT_SPRT", "1"}, {"OUT_STRAY", "11"}}, 1},
    {"StockNameTray24", "ST_SNAME", {{"OUT_PBSTF", "0"}, {"OUT_SPRT", "1"}, {"OUT_STRAY", "24"}}, 0},
    {"StockNameTray25", "ST_SNAME", {{"OUT_PBSTF", "0"}, {"OUT_SPRT", "1"}, {"OUT_STRAY", "25"}}, 1},
    {"MixedSizeOff", "OUT_SMXMSZ", {{"OUT_SMX", "0"}}, 0},
    {"MixedSizeOn", "OUT_SMXMSZ", {{"OUT_SMX", "1"}}, 1},
    {"MixedSizeUnset", "OUT_SMXMSZ", {}, 1},
    {"CoverByteFlagOff", "BUILD_COVER_TRAY_F", {{"OUT_PBSTF", "0"}, {"BUILD_COVER_FRONT", "0"}}, 0},
    {"CoverByteFlagOn", "BUILD_COVER_TRAY_F", {{"OUT_PBSTF", "0"}, {"BUILD_COVER_FRONT", "1"}}, 1},
    {"NoRules", "PG_NUMBR", {{"BS_RIPMODE", "1"}}, 1},
    {"LowerCaseKey", "cl_gamma", {{"CL_RGBMD", "0"}}, 1},
    {"KeyWithBlank", "CL_GAMMA ", {{"CL_RGBMD", "0"}}, 1},
    {"EmptyKey", "", {{"CL_RGBMD", "0"}}, 1},
};

class AvailabilityCase : public testing::TestWithParam<Case> {};

// Each case builds its own record, so no state carries over from one case to the next.
TEST_P(AvailabilityCase, Answer) {
    const Case& c = GetParam();
    const ddb::CPrintOption record = MakeRecord(c.values);
    EXPECT_EQ(Available(record, c.key), c.expected);
}

// The name lambda makes each instance readable, for example
// Rules/AvailabilityCase.Answer/WhiteRgbMode11. gtest needs these names to be unique and made of
// letters, digits and underscores, which every name in kCases is.
INSTANTIATE_TEST_SUITE_P(Rules, AvailabilityCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// Without a record nothing is checked: the answer is 1 whatever the key, even with model 0 and
// sheet mode -1.
TEST(Availability, NullRecordIsAlwaysAvailable) {
    EXPECT_EQ(IsOptionAvailable(nullptr, "CL_WHITE", 15, 1), 1);
    EXPECT_EQ(IsOptionAvailable(nullptr, "OUT_IMPO", 0, -1), 1);
}

// The custom-size options follow their size option at the edges of each range of standard sizes.
TEST(Availability, CustomSizeBoundaries) {
    // The pairs trace the range edges: 20 is available while 19 and 21 are not; 86 and 87 are
    // available while 85 and 88 are not; 93 to 95 are available while 92 and 96 are not. 101 is
    // not available and 102 is, -1 gives 1, and 0 gives 0.
    const std::pair<std::string_view, int> sizes[] = {
        {"19", 0}, {"20", 1}, {"21", 0}, {"85", 0},  {"86", 1},  {"87", 1}, {"88", 0}, {"92", 0},
        {"93", 1}, {"95", 1}, {"96", 0}, {"101", 0}, {"102", 1}, {"-1", 1}, {"0", 0},
    };
    for (const auto& [size, expected] : sizes) {
        ddb::CPrintOption record = MakeRecord({});
        // The size is written straight into the record field rather than through
        // SetPrintOptionByKey, so values such as -1 and 0 reach the check exactly as written.
        record.m_Record.PG_PSIZE = static_cast<std::int32_t>(std::stoi(std::string(size)));
        for (std::string_view key : {"PG_CSIZX", "PG_CSIZY"})
            EXPECT_EQ(Available(record, key), expected) << key << " with PG_PSIZE " << size;
    }
}

// Neither the printer model type nor the sheet mode changes an answer.
TEST(Availability, ModelTypeAndSheetModeTakeNoPart) {
    ddb::CPrintOption record;
    // Default settings for model 15 give most dependencies a value, so the comparison is not made
    // only against unset fields.
    SetDefaultSettings(record, 15);
    std::string text = "1";
    SetPrintOptionByKey("BS_RIPMODE", text, record, false);
    // For every option key, the answer at model 15 and mode 1 is the reference that all other
    // model and mode pairs must match; ASSERT stops at the first mismatch.
    for (const auto& info : optionmodel::GetOptionKeyTable()) {
        const int reference = IsOptionAvailable(&record, info.key, 15, 1);
        for (PrinterModelT model : {0, 1, 2, 13, 20, 99})
            for (int mode : {-1, 0, 4, 7, 11})
                ASSERT_EQ(IsOptionAvailable(&record, info.key, model, mode), reference) << info.key;
    }
}

// The ripping mode 1 switches off its 63 options, and only options the table names change.
TEST(Availability, RipModeOneSwitchesOffItsGroup) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 15);
    std::string zero = "0", one = "1";
    SetPrintOptionByKey("BS_RIPMODE", zero, record, false);
    // The copy makes the two records differ only in BS_RIPMODE.
    ddb::CPrintOption ripped = record;
    SetPrintOptionByKey("BS_RIPMODE", one, ripped, false);
    int switchedOff = 0;
    for (const auto& info : optionmodel::GetOptionKeyTable()) {
        const int before = Available(record, info.key);
        const int after = Available(ripped, info.key);
        // Switching BS_RIPMODE from 0 to 1 may turn options off but never on.
        EXPECT_LE(after, before) << info.key;
        if (before == 1 && after == 0) {
            ++switchedOff;
            // Every option that goes from available to unavailable must have a rule on BS_RIPMODE
            // with value 1, so each drop is traced to that row of the table.
            const auto rules = rules::GetAvailabilityRules(info.key);
            EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [](const rules::AvailabilityRule& r) {
                return r.dependency == "BS_RIPMODE" && r.value == "1";
            })) << info.key;
        }
    }
    // Some of the 63 are already off on the default record for other reasons; at least half switch here.
    EXPECT_GT(switchedOff, 30);
}

} // namespace
