/*
 * Tests the per-key option flags, where each listed key has one bit in one of the record's
 * OptionFlagArray words, read and written through GetOptionFlag and SetOptionFlag. A flag reads 1
 * when clear, 2 when set, and 0 when the key has no flag or the option is null; SetOptionFlag acts
 * only on states 1 and 2. AllWordsZeroExcept checks the whole array, so a bit written outside the
 * expected word is caught. The bit primitives take a word number and a mask, and the word numbers
 * tested outside the array are ignored.
 */
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionText.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace {

using optionmodel::GetOptionFlagTable;

bool AllWordsZeroExcept(const ddb::CPrintOptionBase& option, int word, std::uint32_t bits) {
    for (int w = 0; w < static_cast<int>(ddb::OptionFlagWordCount); ++w) {
        // Word `word` must equal `bits` exactly, and every other word must be 0.
        if (option.m_Record.OptionFlagArray[w] != (w == word ? bits : 0u))
            return false;
    }
    return true;
}

TEST(OptionFlags, EveryFlaggedKeyAnswersClearOnAResetRecordAndOwnsOneBit) {
    ASSERT_EQ(GetOptionFlagTable().size(), 419u);
    auto option = std::make_unique<ddb::CPrintOption>();
    // The same record is reused across keys, so each flag is cleared again before the next one.
    // The final check shows that clearing leaves every word at zero.
    for (const optionmodel::OptionFlagInfo& flag : GetOptionFlagTable()) {
        SCOPED_TRACE(std::string(flag.key));
        EXPECT_EQ(GetOptionFlag(option.get(), flag.key), 1);
        SetOptionFlag(option.get(), flag.key, 2);
        EXPECT_EQ(GetOptionFlag(option.get(), flag.key), 2);
        EXPECT_TRUE(AllWordsZeroExcept(*option, flag.word, flag.Mask()));
        SetOptionFlag(option.get(), flag.key, 1);
        EXPECT_EQ(GetOptionFlag(option.get(), flag.key), 1);
        EXPECT_TRUE(AllWordsZeroExcept(*option, 0, 0));
    }
}

TEST(OptionFlags, KeysWithoutAFlagAnswerZero) {
    const ddb::CPrintOption option;
    std::size_t flagged = 0;
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable())
        flagged += GetOptionFlag(&option, info.key) != 0 ? 1 : 0;
    // Every flagged key is a key of AccessPrintOptionByKey except BUILD_NEW_SHEET_BACK, which the option text
    // carries for lookup only.
    EXPECT_EQ(flagged, 418u);
    EXPECT_EQ(GetOptionFlag(&option, "BUILD_NEW_SHEET_BACK"), 1);
    for (const char* key :
         {"ST_PPSIZE", "PG_RANGE", "USR_NAME", "pg_numbr", "PG_NUMBR ", "PG_NUMB", "", "ST_PPSIZEX",
          "ST_BLFSPPSIZE", "ST_CTTYP", "ST_BLOSCTTYP", "BUILD_COMMON_SETTING_PAGE"})
        EXPECT_EQ(GetOptionFlag(&option, key), 0) << key;
    EXPECT_EQ(GetOptionFlag(&option, "PG_NUMBR"), 1);
}

// Words and bits of the keys at the departures of the paper-stock words and at the ends of words.
TEST(OptionFlags, WordAndBitOfChosenKeys) {
    struct Case {
        const char* key;
        int word;
        int bit;
    };
    // Each entry is a key, its word number and its bit number within that word.
    constexpr Case kCases[] = {
        {"PG_NUMBR", 0, 0},      {"PG_MTWTV", 0, 23},     {"CL_SCCINT", 1, 26},    {"CL_RKSU", 2, 16},
        {"CL_PDFXINT", 3, 17},   {"OUT_OFSTUT", 4, 25},   {"OUT_PBSTF", 5, 21},    {"OUT_A4A3SMX", 6, 29},
        {"OUT_SMXROT", 7, 29},   {"OT_QRWC", 8, 13},      {"OT_INKTA", 9, 25},     {"OUT_CPPR_S", 10, 31},
        {"OT_USEICC", 11, 12},   {"PP_REVPO", 12, 5},     {"NR_TEMPL", 13, 3},     {"BUILD_EXPG", 14, 8},
        {"SP_SAVEFT", 15, 31},   {"OT_EGDN", 16, 7},      {"ST_BCPPSIZE", 17, 3},  {"ST_SCOAT", 17, 20},
        {"ST_BBCOAT", 18, 20},   {"ST_BCCOAT", 19, 20},   {"ST_BLFSCOAT", 20, 9},  {"ST_BLOSPPCLR", 20, 16},
        {"ST_BLOSCOAT", 20, 21}, {"ST_IFSPPCLR", 21, 15}, {"ST_IOSCTTYP", 22, 10}, {"BS_PRLRIP", 23, 1},
    };
    for (const Case& c : kCases) {
        const optionmodel::OptionFlagInfo* flag = optionmodel::FindOptionFlag(c.key);
        ASSERT_NE(flag, nullptr) << c.key;
        EXPECT_EQ(flag->word, c.word) << c.key;
        EXPECT_EQ(flag->bit, c.bit) << c.key;
    }
    ddb::CPrintOption option;
    SetOptionFlag(&option, "ST_BCPPSIZE", 2);
    // Bit 3 of word 17 is the value 8, and no other paper-stock word is touched.
    EXPECT_EQ(option.m_Record.OptionFlagArray[17], 1u << 3);
    EXPECT_EQ(option.m_Record.OptionFlagArray[19], 0u);
}

TEST(OptionFlags, StatesOtherThanSetAndClearAndNullOptionsChangeNothing) {
    ddb::CPrintOption option;
    SetOptionFlag(&option, "CL_CMODE", 2);
    // States 0, 3, -1 and 100 are ignored, so CL_CMODE stays set and PG_NUMBR stays clear.
    for (const int state : {0, 3, -1, 100}) {
        SetOptionFlag(&option, "CL_CMODE", state);
        SetOptionFlag(&option, "PG_NUMBR", state);
    }
    EXPECT_EQ(GetOptionFlag(&option, "CL_CMODE"), 2);
    EXPECT_EQ(GetOptionFlag(&option, "PG_NUMBR"), 1);
    EXPECT_EQ(GetOptionFlag(nullptr, "CL_CMODE"), 0);
    SetOptionFlag(nullptr, "CL_CMODE", 2);
    SetOptionFlag(&option, "ST_PPSIZE", 2);
    // Only CL_CMODE's bit remains: bit 0 of word 1. The null option and the unflagged ST_PPSIZE
    // changed nothing.
    EXPECT_TRUE(AllWordsZeroExcept(option, 1, 1u));
    // Flags and option values are independent.
    EXPECT_EQ(option.m_Record.CL_CMODE, -1);
}

TEST(OptionFlags, BitPrimitivesGuardTheWordNumber) {
    ddb::CPrintOptionTemplate option;
    // Mask 0x30 sets bits 4 and 5. A get of 0x10 is true and a get of 0x40 is false.
    SetOptionFlagBit(&option, 9, 0x30u, true);
    EXPECT_TRUE(GetOptionFlagBit(&option, 9, 0x10u));
    EXPECT_FALSE(GetOptionFlagBit(&option, 9, 0x40u));
    SetOptionFlagBit(&option, 9, 0x10u, false);
    // Clearing 0x10 leaves 0x20.
    EXPECT_EQ(option.m_Record.OptionFlagArray[9], 0x20u);
    for (const int word : {-1, 24, 1000}) {
        // Word numbers -1, 24 and 1000 are ignored by set, and get reports false for them.
        SetOptionFlagBit(&option, word, ~0u, true);
        EXPECT_FALSE(GetOptionFlagBit(&option, word, ~0u));
    }
    EXPECT_TRUE(AllWordsZeroExcept(option, 9, 0x20u));
}

TEST(OptionFlags, TopBitMakesTheWordNegativeInTheOptionText) {
    ddb::CPrintOption option;
    SetOptionFlag(&option, "OUT_CPPR_S", 2);
    std::ostringstream text;
    WritePrintOptionText(option, text);
    // OUT_CPPR_S is bit 31 of word 10. The text prints the word as signed, so 0x80000000 appears
    // as -2147483648 under this key.
    EXPECT_NE(text.str().find("BUILD_COMMON_SETTING_IMAGE2=-2147483648\t\t"), std::string::npos);
}

} // namespace
