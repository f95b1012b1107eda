/*
 * Checks the string-keyed access to a print option: which keys the value lookup knows, reading a
 * stored value, finding a value in option text, copying a value between options, comparing two
 * options by key, and setting from text. Reading and setting work on stored values without the
 * stream code maps. Copying and comparing go through the option text, so unset values stay unset
 * and texts keep their changed marks. The Ex variants also reach the user fields of the extension.
 * Null options and unknown keys are checked to give empty or zero results and to change nothing.
 */
#include "optionmodel/OptionStreamOrder.h"
#include "optionmodel/OptionValues.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

namespace {

using Option = ddb::CPrintOption;

// Counts the stream's first and second keys that the lookup accepts; adding the two keys written
// outside the stream gives 507.
TEST(GetOptionValue, KnowsTheStreamKeysLessTheLookupOnesPlusTwo) {
    std::size_t known = 0;
    for (const optionmodel::StreamStep& step : optionmodel::GetStreamSteps()) {
        known += IsOptionValueKey(step.key) ? 1 : 0;
        known += (!step.key2.empty() && IsOptionValueKey(step.key2)) ? 1 : 0;
    }
    EXPECT_EQ(known + 2, 507u); // the two besides the stream: USR_MLAD and OT_ATRAP
    EXPECT_TRUE(IsOptionValueKey("USR_MLAD"));
    EXPECT_TRUE(IsOptionValueKey("OT_ATRAP"));
    // Rejected keys include the base size-pair key, flag-word keys, the user fields and a
    // lower-cased name, so lookup is exact and case-sensitive.
    for (const char* key :
         {"PG_PPSIZE", "PG_PPSIZEX", "PG_MAGNI", "GR_DEPTH", "OT_ITYPE", "BUILD_PRINT_SETUP_F",
          "BUILD_COMMON_SETTING_RIP", "USR_NAME", "USR_ACNT", "OT_ATRPR", "OBT_USEC", "pg_numbr"})
        EXPECT_FALSE(IsOptionValueKey(key)) << key;
}

// Values come back as stored: PG_PTYPE 10 stays 10 rather than its stream code, OUT_BKLX stays
// 29700 rather than 297.00, and OUT_TRMF's default reads as -2147483648.
TEST(GetOptionValue, StoredValuesWithoutCodeMaps) {
    auto option = std::make_unique<Option>();
    ddb::PrintOptionRecord& r = option->m_Record;
    r.PG_PTYPE = 10;
    r.CL_ADUSR = 3;
    r.ST_BLOS.WIGHT = 77;
    r.ST_BLOS.COAT = 5;
    r.ST_.TRAY = 12;
    r.OUT_BKLX = 29700;
    r.OUT_BKLY = 42000;
    r.OUT_PPSWM = -1;
    r.BUILD_NEW_SHEET_BACK = 200;
    r.BUILD_COVER_FRONT = 1;
    r.Set_OUT_SMXFSZ(2);
    r.SP_SAVEFT = 1;
    r.PG_MAGNI = 150;
    // Copies the text and its terminator straight into the record, leaving the text unmarked.
    std::memcpy(r.Bytes() + offsetof(ddb::PrintOptionRecord, PG_RTEXT), "1-3", 4); // not marked changed
    option->m_Extension.Set_USR_NAME("sato");

    struct Case {
        const char* key;
        const char* expected;
    };
    // Unknown keys, keys the lookup rejects (PG_MAGNI even though it was set, and USR_NAME without
    // Ex) give "-1", while USR_MLAD with no text gives an empty string.
    constexpr Case kCases[] = {
        {"PG_FITTN", "-1"},
        {"PG_PTYPE", "10"},
        {"CL_ADUSR", "3"},
        {"ST_BLOSCOAT", "5"},
        {"ST_BLOSWIGHT", "77"},
        {"ST_TRAY", "12"},
        {"OUT_BKLX", "29700"},
        {"OUT_BKLY", "42000"},
        {"OUT_PPSWM", "-1"},
        {"OUT_TRMF", "-2147483648"},
        {"BUILD_NEW_SHEET_BACK", "200"},
        {"BUILD_COVER_FRONT", "1"},
        {"OUT_SMX", "-1"},
        {"OUT_SMXFSZ", "2"},
        {"SP_SAVEFT", "1"},
        {"PG_RTEXT", "1-3"},
        {"PG_MAGNI", "-1"},
        {"UNKNOWN", "-1"},
        {"USR_NAME", "-1"},
        {"OT_MNJE", "-1"},
        {"USR_MLAD", ""},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(GetOptionValue(option.get(), c.key), c.expected) << c.key;
    // Reading the text did not mark it changed.
    EXPECT_FALSE(r.IsTextChanged(ddb::TextFieldT::PG_RTEXT));
    EXPECT_EQ(GetOptionValueEx(option.get(), "USR_NAME"), "sato");
    EXPECT_EQ(GetOptionValueEx(option.get(), "USR_ACNT"), "");
    EXPECT_EQ(GetOptionValueEx(option.get(), "PG_PTYPE", 15), "10");
    // A null option gives an empty string, not "-1".
    EXPECT_EQ(GetOptionValue(nullptr, "PG_PTYPE"), "");
    EXPECT_EQ(GetOptionValueEx(nullptr, "USR_NAME"), "");
}

TEST(FindOptionValueInText, FirstEntryOfTheExactKey) {
    std::array<char, OptionValueBufferSize> out{};
    // The text has a duplicated key, a value containing '=', an empty entry from four tabs, an
    // entry without '=' and a last entry without a separator.
    const std::string text = "PG_PTYPEB=3\t\tOT_MNJE=5\t\tX=a=b\t\tOT_MNJE=0\t\t\t\tNOVALUE\t\tLAST=end";
    // Of the two OT_MNJE entries, the first one wins.
    EXPECT_EQ(FindOptionValueInText(text, "OT_MNJE", out), 1);
    EXPECT_STREQ(out.data(), "5");
    EXPECT_EQ(FindOptionValueInText(text, "X", out), 1);
    EXPECT_STREQ(out.data(), "a=b");
    EXPECT_EQ(FindOptionValueInText(text, "LAST", out), 1); // the last entry needs no tabs
    EXPECT_STREQ(out.data(), "end");
    std::strcpy(out.data(), "kept");
    // Misses cover a prefix of a longer key, an entry without '=', an absent key, an empty key and
    // keys containing '='.
    for (const char* key : {"PG_PTYPE", "NOVALUE", "ABSENT", "", "LAST=end", "OT_MNJE=5"})
        EXPECT_EQ(FindOptionValueInText(text, key, out), 0) << key;
    // A miss leaves the output buffer as it was.
    EXPECT_STREQ(out.data(), "kept");
    EXPECT_EQ(FindOptionValueInText("", "X", out), 0);
    // An empty buffer returns 0 even when the key is present.
    EXPECT_EQ(FindOptionValueInText(text, "X", std::span<char>{}), 0);
    EXPECT_EQ(FindOptionValueInText(text, "X"), std::optional<std::string>("a=b"));
    EXPECT_EQ(FindOptionValueInText(text, "Y"), std::nullopt);
    // An empty value is found as empty.
    EXPECT_EQ(FindOptionValueInText("A=\t\tB=1\t\t", "A"), std::optional<std::string>(""));
}

TEST(FindOptionValueInText, LongValuesStayInsideTheBuffer) {
    // 598 single bytes, then a double-byte character: only 598 bytes fit besides the terminator.
    const std::string value = std::string(598, 'v') + "\x83\x5C" + std::string(100, 'w');
    const std::string text = "K=" + value + "\t\t";
    std::array<char, OptionValueBufferSize + 8> out{};
    out.fill('#');
    EXPECT_EQ(FindOptionValueInText(text, "K", std::span<char>(out.data(), OptionValueBufferSize)), 1);
    EXPECT_EQ(std::strlen(out.data()), 598u);
    // The byte just past the given span is left untouched.
    EXPECT_EQ(out[OptionValueBufferSize], '#');
    std::array<char, 4> small{};
    EXPECT_EQ(FindOptionValueInText(text, "K", small), 1);
    // A four-byte buffer holds three bytes and the terminator.
    EXPECT_STREQ(small.data(), "vvv");
}

TEST(CopyOptionValue, SetValuesTravelThroughTheOptionText) {
    auto source = std::make_unique<Option>();
    auto destination = std::make_unique<Option>();
    source->m_Record.PG_PTYPE = 10;
    source->m_Record.CL_ADUSR = 4;
    source->m_Record.OT_MNJE = 5;
    source->m_Record.OUT_PPSWM = 15;
    source->m_Record.OUT_TRMF = -1;
    source->m_Record.PG_PPSIZEX = 29700;
    source->m_Record.SP_SPTIF = 0;
    source->m_Record.Set_OUT_SMXROT(7);
    source->m_Record.Set_MEMO_CMT("memo");
    source->m_Extension.Set_USR_NAME("sato");
    // Each key is copied through the option text, so stored values, scaled values, packed fields,
    // texts and the user name must all arrive unchanged.
    for (const char* key : {"PG_PTYPE", "CL_ADUSR", "OT_MNJE", "OUT_PPSWM", "OUT_TRMF", "PG_PPSIZEX",
                            "SP_SPTIF", "OUT_SMXROT", "MEMO_CMT", "USR_NAME"})
        CopyOptionValue(destination.get(), source.get(), key);
    const ddb::PrintOptionRecord& d = destination->m_Record;
    EXPECT_EQ(d.PG_PTYPE, 10);
    EXPECT_EQ(d.CL_ADUSR, 4);
    EXPECT_EQ(d.OT_MNJE, 5);
    EXPECT_EQ(d.OUT_PPSWM, 15);
    EXPECT_EQ(d.OUT_TRMF, -1);
    EXPECT_EQ(d.PG_PPSIZEX, 29700u);
    // Copying PG_PPSIZEX leaves PG_PPSIZEY at its default.
    EXPECT_EQ(d.PG_PPSIZEY, 0u);
    EXPECT_EQ(d.SP_SPTIF, 0);
    EXPECT_EQ(d.SP_SAVEFT, 0); // set together with SP_SPTIF, as a set by key does
    EXPECT_EQ(d.Get_OUT_SMXROT(), 7);
    EXPECT_EQ(d.GetText(ddb::TextFieldT::MEMO_CMT), "memo");
    // A copied text arrives marked as changed.
    EXPECT_TRUE(d.IsTextChanged(ddb::TextFieldT::MEMO_CMT));
    EXPECT_EQ(destination->m_Extension.USR_NAME.View(), "sato");
}

// Copying an unset option leaves the destination unset instead of inventing 0 (or 1 for PG_NUMBR), and an
// unmarked text is copied as it is instead of as an empty marked text.
TEST(CopyOptionValue, UnsetAndUnwrittenValuesAreCopiedAsTheyAre) {
    auto source = std::make_unique<Option>();
    auto destination = std::make_unique<Option>();
    ddb::PrintOptionRecord& d = destination->m_Record;
    d.PG_NUMBR = 5;
    d.PG_FITTN = 2;
    d.OT_MNJE = 3;
    d.OUT_PPSW = 100;
    d.Set_MEMO_CMT("old");
    d.Set_OUT_SMXFOR(4);
    d.PG_CSIZX = 100;
    source->m_Record.PG_CSIZY = 50; // PG_CSIZX 0 is written (0.00) beside a set PG_CSIZY, yet it is unset
    std::memcpy(source->m_Record.Bytes() + offsetof(ddb::PrintOptionRecord, USR_COMT), "unmarked", 9);
    source->m_Record.OT_ATRPR = 8; // a key the option text does not carry
    for (const char* key : {"PG_NUMBR", "PG_FITTN", "OT_MNJE", "OUT_PPSW", "MEMO_CMT", "OUT_SMXFOR",
                            "PG_CSIZX", "USR_COMT", "OT_ATRPR"})
        CopyOptionValue(destination.get(), source.get(), key);
    // Unset source values arrive as -1 or kUnsetSigned instead of as 0.
    EXPECT_EQ(d.PG_NUMBR, -1);
    EXPECT_EQ(d.PG_FITTN, -1);
    EXPECT_EQ(d.OT_MNJE, -1);
    EXPECT_EQ(d.OUT_PPSW, ddb::kUnsetSigned);
    // The unmarked empty MEMO_CMT replaces "old" and leaves the text unmarked.
    EXPECT_EQ(d.GetText(ddb::TextFieldT::MEMO_CMT), "");
    EXPECT_FALSE(d.IsTextChanged(ddb::TextFieldT::MEMO_CMT));
    EXPECT_EQ(d.Get_OUT_SMXFOR(), -1);
    // Although the text writes PG_CSIZX as 0.00 beside a set PG_CSIZY, the copy still arrives as 0
    // here.
    EXPECT_EQ(d.PG_CSIZX, 0u);
    EXPECT_EQ(d.GetText(ddb::TextFieldT::USR_COMT), "unmarked");
    EXPECT_FALSE(d.IsTextChanged(ddb::TextFieldT::USR_COMT));
    EXPECT_EQ(d.OT_ATRPR, 8);
}

TEST(CopyOptionValue, NullRecordsAndUnknownKeysChangeNothing) {
    auto source = std::make_unique<Option>();
    auto destination = std::make_unique<Option>();
    source->m_Record.PG_FITTN = 1;
    // A copy of the untouched destination to compare against byte for byte.
    const auto before = std::make_unique<Option>(*destination);
    CopyOptionValue(nullptr, source.get(), "PG_FITTN");
    CopyOptionValue(destination.get(), nullptr, "PG_FITTN");
    // Unknown, empty, wrong-case, item and flag-word keys, SP_SAVEFT and PG_SIZEX all copy
    // nothing.
    for (const char* key : {"UNKNOWN", "", "pg_fittn", "SP_SAVEFT", "PG_SIZEX", "BUILD_NEW_SHEET_BACK",
                            "BUILD_COMMON_SETTING_PAGE"})
        CopyOptionValue(destination.get(), source.get(), key);
    EXPECT_EQ(
        std::memcmp(destination->m_Record.Bytes(), before->m_Record.Bytes(), sizeof(ddb::PrintOptionRecord)),
        0);
}

TEST(IsOptionValueDifferent, ComparesTheValuesOfTheOptionText) {
    auto a = std::make_unique<Option>();
    auto b = std::make_unique<Option>();
    // The result is 1 when the values differ and 0 otherwise; two unset values compare equal.
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "PG_FITTN"), 0); // both unset
    b->m_Record.PG_FITTN = 0;
    // Unset and 0 differ.
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "PG_FITTN"), 1);
    a->m_Record.PG_FITTN = 0;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "PG_FITTN"), 0);
    // An unset OT_MNJE has no value; the option stream's constant entry does not stand in for it.
    b->m_Record.OT_MNJE = 0;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "OT_MNJE"), 1);
    a->m_Record.OT_MNJE = 0;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "OT_MNJE"), 0);
    // Converted keys compare by their stored values.
    a->m_Record.PG_PTYPE = 10;
    b->m_Record.PG_PTYPE = 0;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "PG_PTYPE"), 1);
    // Tenths compare by the written value.
    a->m_Record.OUT_PPSWM = 15;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "OUT_PPSWM"), 1);
    b->m_Record.OUT_PPSWM = 15;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "OUT_PPSWM"), 0);
    // Flags are part of the text form.
    b->m_Record.OptionFlagArray[0] = 1;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "BUILD_COMMON_SETTING_PAGE"), 1);
    // The user fields only with the Ex form.
    a->m_Extension.Set_USR_NAME("sato");
    // Without Ex, USR_NAME is not compared and the result is 0; the Ex form sees the difference.
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "USR_NAME"), 0);
    EXPECT_EQ(IsOptionValueDifferentEx(a.get(), b.get(), "USR_NAME"), 1);
    EXPECT_EQ(IsOptionValueDifferentEx(a.get(), b.get(), "PG_FITTN"), 0);
    // A null option on either side, or an unknown key, gives 0.
    EXPECT_EQ(IsOptionValueDifferent(nullptr, b.get(), "PG_FITTN"), 0);
    EXPECT_EQ(IsOptionValueDifferent(a.get(), nullptr, "PG_FITTN"), 0);
    EXPECT_EQ(IsOptionValueDifferentEx(a.get(), nullptr, "USR_NAME"), 0);
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "UNKNOWN"), 0);
}

// The stock colour ST_BLOSPPCLR is 0 after a reset, and 0 is the real colour "その他": it differs from the
// unset -1, and only -1 is unset.
TEST(IsOptionValueDifferent, AResetValueThatIsARealValueDiffersFromUnset) {
    auto a = std::make_unique<Option>();
    auto b = std::make_unique<Option>();
    ASSERT_EQ(a->m_Record.ST_BLOS.PPCLR, 0);
    b->m_Record.ST_BLOS.PPCLR = -1;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "ST_BLOSPPCLR"), 1);
    EXPECT_EQ(IsOptionValueDifferentEx(a.get(), b.get(), "ST_BLOSPPCLR"), 1);
    a->m_Record.ST_BLOS.PPCLR = -1;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "ST_BLOSPPCLR"), 0);
    a->m_Record.ST_BLOS.PPCLR = 3;
    b->m_Record.ST_BLOS.PPCLR = 0;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "ST_BLOSPPCLR"), 1);
    a->m_Record.ST_BLOS.PPCLR = 0;
    EXPECT_EQ(IsOptionValueDifferent(a.get(), b.get(), "ST_BLOSPPCLR"), 0);
    // Copying the unset value keeps it unset; copying the real 0 gives 0.
    b->m_Record.ST_BLOS.PPCLR = -1;
    // Copying -1 leaves the destination unset rather than turning it into 0.
    CopyOptionValue(a.get(), b.get(), "ST_BLOSPPCLR");
    EXPECT_EQ(a->m_Record.ST_BLOS.PPCLR, -1);
    b->m_Record.ST_BLOS.PPCLR = 0;
    CopyOptionValue(a.get(), b.get(), "ST_BLOSPPCLR");
    EXPECT_EQ(a->m_Record.ST_BLOS.PPCLR, 0);
}

TEST(SetOptionValue, ReadsTheTextSyntaxWithoutCodeMaps) {
    auto option = std::make_unique<Option>();
    // Text "0" is stored as PG_PTYPE 0 without going through the paper-type code map.
    SetOptionValue(option.get(), "0", "PG_PTYPE");
    // "1.5" for OUT_PPSWM is stored as 15 tenths.
    SetOptionValue(option.get(), "1.5", "OUT_PPSWM", 15);
    // The text is stored byte for byte in its CP932 form.
    SetOptionValue(option.get(), testsupport::Cp932("コメント"), "USR_COMT");
    // A null option is accepted and nothing is set.
    SetOptionValue(nullptr, "1", "PG_FITTN");
    EXPECT_EQ(option->m_Record.PG_PTYPE, 0);
    EXPECT_EQ(option->m_Record.OUT_PPSWM, 15);
    EXPECT_EQ(option->m_Record.GetText(ddb::TextFieldT::USR_COMT), testsupport::Cp932("コメント"));
}

} // namespace
