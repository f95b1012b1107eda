/*
 * Checks that a print option record is written as text of KEY=value entries separated by two tabs,
 * by the stream writer, the full-text writer and the string and ostream formatters. The helpers
 * above the tests parse that text back into entries so the tests can check which keys appear,
 * their values and their order against golden files and hand-written expectations. The stream
 * order itself comes from GetStreamSteps. Other tests check that unset values are omitted, how
 * scaling and the code maps work, that tabs and line breaks in texts become spaces, and that first
 * entries read back. A fixture captures the log line written for special trays by redirecting the
 * log stream under a fixed clock.
 */
#include "FixedClock.h"
#include "GoldenFiles.h"
#include "optionmodel/LogStream.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionStreamOrder.h"
#include "optionmodel/OptionText.h"
#include "platform/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <vector>

using optionmodel_test::ReadGoldenBytes;
using optionmodel_test::ReadGoldenText;

namespace {

// One parsed entry; the value is empty when the entry has no '='.
struct Entry {
    std::string key;
    std::string value;
};

// Splits option text into entries at the two-tab separators; the key runs to the first "=".
std::vector<Entry> SplitEntries(const std::string& text) {
    // For example, "A=1\t\tB" gives {A,"1"} and {B,""}, and a trailing separator adds no empty
    // entry because start then equals the text size.
    std::vector<Entry> entries;
    std::size_t start = 0;
    while (start < text.size()) {
        // Four tabs in a row produce an entry with an empty key between them.
        std::size_t end = text.find("\t\t", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = text.substr(start, end - start);
        const std::size_t eq = entry.find('=');
        // substr(0, npos) makes the whole entry the key when there is no '='; only the first '='
        // splits, so "X=a=b" has value "a=b".
        entries.push_back({entry.substr(0, eq), eq == std::string::npos ? "" : entry.substr(eq + 1)});
        // Skips both tab characters of the separator.
        start = end + 2;
    }
    return entries;
}

// Keeps every entry of the key in text order, so a key written twice yields both values.
std::vector<std::string> ValuesOf(const std::string& text, const std::string& key) {
    std::vector<std::string> values;
    for (const Entry& entry : SplitEntries(text))
        if (entry.key == key)
            values.push_back(entry.value);
    return values;
}

// Only the part produced by the stream writer.
std::string StreamText(const ddb::CPrintOptionBase& record) {
    std::string text;
    AppendPrintOptionStream(record, text);
    return text;
}

// The whole text, so keys written both as a first entry and in the stream appear twice here; in
// the cases below, PG_PTYPE 0 gives "0" and then the stream code "1".
std::string FullText(const ddb::CPrintOptionBase& record) {
    std::string text;
    AppendPrintOptionText(record, text);
    return text;
}

using Values = std::vector<std::string>;

// 526 steps, some carrying a second key, make 543 keys; the count and the set size are equal only
// if no key repeats.
TEST(OptionStreamOrder, StepsAndKeysCounted) {
    const auto steps = optionmodel::GetStreamSteps();
    ASSERT_EQ(steps.size(), 526u);
    std::set<std::string_view> keys;
    std::size_t count = 0;
    for (const optionmodel::StreamStep& step : steps) {
        keys.insert(step.key);
        ++count;
        if (!step.key2.empty()) {
            keys.insert(step.key2);
            ++count;
        }
    }
    EXPECT_EQ(count, 543u);
    EXPECT_EQ(keys.size(), 543u); // no key twice in the stream itself
    EXPECT_EQ(steps.front().key, "PG_NUMBR");
    EXPECT_EQ(steps.back().key, "ST_IOSCTTYP");
    // The RIP word comes before the BUILDJOB word, and words 15 to 22 are never written.
    std::vector<int> words;
    // Flag words are collected in write order by their word offset.
    for (const optionmodel::StreamStep& step : steps)
        if (step.code == optionmodel::StreamCodeT::FlagWord)
            words.push_back(step.offset);
    EXPECT_EQ(words, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 23, 14}));
}

// Runs of the order that differ from the record's own order, restated by hand.
TEST(OptionStreamOrder, RunsThatLeaveTheRecordOrder) {
    std::vector<std::string_view> keys;
    for (const optionmodel::StreamStep& step : optionmodel::GetStreamSteps())
        keys.push_back(step.key);
    // Returns the index where the whole run appears contiguously in the key order, or -1 when it
    // does not appear.
    auto runAt = [&](std::vector<std::string_view> run) {
        const auto it = std::search(keys.begin(), keys.end(), run.begin(), run.end());
        return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
    };
    EXPECT_GE(runAt({"CL_PSCR", "CL_RMUP", "CL_CCMYK", "CL_RCO2", "CL_RIPR"}), 0);
    EXPECT_GE(runAt({"CL_CICR", "CL_PFSI", "CL_RTNI", "CL_RTRI", "CL_CTPR"}), 0);
    EXPECT_GE(runAt({"OUT_BKLX", "OUT_BKLE", "OUT_BKLW", "OUT_BKLM", "OUT_BKLR", "OUT_BKLF"}), 0);
    EXPECT_GE(runAt({"OUT_PMLI", "OUT_A4A3SMX", "OUT_SMX", "OUT_SMXFSZ"}), 0);
    EXPECT_GE(runAt({"OT_TXTC", "OBT_DGAINLV", "OUT_INR", "OT_GLSCTRL", "OT_EGDN", "GR_DIRCT"}), 0);
    EXPECT_GE(runAt({"USR_SCPS", "OT_MNJE", "BS_PRINT", "BS_COMMENT", "USR_COMT"}), 0);
    EXPECT_GE(runAt({"ST_BCCTTYP", "PG_MTPRT", "PG_MTDP"}), 0);
    EXPECT_GE(runAt({"OT_SHRPNA", "ST_BLFSNAME"}), 0);
    EXPECT_LT(runAt({"PG_PTRAY"}), runAt({"PG_PTYPE"}));
}

// The string formatter and the ostream writer must both produce exactly the same golden text from
// the same loaded bytes.
TEST(OptionText, RecordOfDistinctValuesMatchesGolden) {
    ddb::CPrintOption option;
    option.Load(ReadGoldenBytes("print_option_pattern.bin"));
    const std::string golden = ReadGoldenText("print_option_pattern.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(FormatPrintOptionTextEx(option), golden);

    std::ostringstream out;
    WritePrintOptionTextEx(option, out);
    EXPECT_EQ(out.str(), golden);
    // The stream is left as a value-by-value writer leaves it: fixed notation, the last value's precision
    // (the last scaled entry of this text is a size pair in hundredths).
    EXPECT_EQ(out.flags() & std::ios_base::floatfield, std::ios_base::fixed);
    EXPECT_EQ(out.precision(), 2);
}

// A default-constructed record formats to the reset golden.
TEST(OptionText, ResetRecordMatchesGolden) {
    const ddb::CPrintOption option;
    EXPECT_EQ(FormatPrintOptionTextEx(option), ReadGoldenText("print_option_reset.txt"));
    std::ostringstream out;
    ddb::WritePrintOptionStream(option, out);
    // No floatfield flags and the default precision of 6 show that no scaled value touched the
    // stream.
    EXPECT_EQ(out.flags() & std::ios_base::floatfield, std::ios_base::fmtflags{}); // no scaled value written
    EXPECT_EQ(out.precision(), 6);
}

// Every 32-bit field is all-ones (unset), so only entries that survive that pattern remain:
// all-ones signed scaled values read as -1 and print as -0.01 or -0.1, byte flags print 255, and
// OT_MNJE still gives its constant 0.
TEST(OptionText, AllUnsetThirtyTwoBitValues) {
    ddb::CPrintOptionBase record;
    // Fills the whole record, including the packed words and the flag arrays.
    std::memset(record.m_Record.Bytes(), 0xFF, sizeof record.m_Record);
    for (std::size_t i = 0; i < ddb::TextFieldCount; ++i) {
        // Texts are emptied and their changed marks cleared so that no text entry appears.
        record.m_Record.SetText(static_cast<ddb::TextFieldT>(i), "");
        record.m_Record.m_Changed[i] = 0;
    }
    std::set<std::string> keys;
    for (const Entry& entry : SplitEntries(StreamText(record)))
        keys.insert(entry.key + "=" + entry.value);
    const std::set<std::string> expected = {
        "OUT_TRMF=-0.01",          "OUT_PPSW=-0.01",           "OUT_PPSL=-0.01",
        "OUT_PPRW=-0.01",          "OUT_PPRL=-0.01",           "OUT_PPSWM=-0.1",
        "OUT_PPSLM=-0.1",          "OUT_PPRWM=-0.1",           "OUT_PPRLM=-0.1",
        "RPT_BPTX=-0.01",          "RPT_BPTY=-0.01",           "RPT_MGNX=-0.01",
        "RPT_MGNY=-0.01",          "OUT_ITRMF=-0.01",          "OUT_BTRMF=-0.01",
        "BUILD_COVER_FRONT=255",   "BUILD_PRINT_SETUP_F=255",  "BUILD_NOT_INSIDE_F=255",
        "BUILD_COVER_REVERSE=255", "BUILD_PRINT_SETUP_R=255",  "BUILD_NOT_INSIDE_R=255",
        "BUILD_NEW_SHEET=255",     "BUILD_NEW_SHEET_BACK=255", "OT_MNJE=0"};
    EXPECT_EQ(keys, expected);
}

struct FirstEntryCase {
    const char* name;
    void (*prepare)(ddb::PrintOptionRecord&);
    const char* key;
    // An empty list means the key must not appear anywhere in the text.
    Values values; // every entry of the key in the whole text, in order
};

// Rules traced by the cases: PG_NUMBR 0 is written but -5 is not, OUT_TRMF -1 prints -0.01 while
// kUnsetSigned is dropped, OUT_BKLW -150 prints -1.50 while -1 is dropped, GR_SIZEX 2100 prints
// 210.0 with a GR_SIZEY of 0.0, an all-ones flag word is dropped, and a word with only its top bit
// set prints as a signed -2147483648.
const FirstEntryCase kFirstEntryCases[] = {
    {"PaperType0", [](auto& r) { r.PG_PTYPE = 0; }, "PG_PTYPE", {"0", "1"}},
    {"PaperType10", [](auto& r) { r.PG_PTYPE = 10; }, "PG_PTYPE", {"10", "0"}},
    {"PaperTypeUnset", [](auto& r) { r.PG_PTYPE = -1; }, "PG_PTYPE", {}},
    {"PaperTypeB5", [](auto& r) { r.PG_PTYPEB = 5; }, "PG_PTYPEB", {"5", "11"}},
    {"UserAdjust3", [](auto& r) { r.CL_ADUSR = 3; }, "CL_ADUSR", {"3", "12"}},
    {"UserAdjust0", [](auto& r) { r.CL_ADUSR = 0; }, "CL_ADUSR", {"0", "0"}},
    {"UserAdjustT", [](auto& r) { r.CL_ADUSRT = 1; }, "CL_ADUSRT", {"1", "10"}},
    {"SpoolTiff0", [](auto& r) { r.SP_SPTIF = 0; }, "SP_SPTIF", {"0", "2"}},
    {"SpoolTiff1", [](auto& r) { r.SP_SPTIF = 1; }, "SP_SPTIF", {"1", "1"}},
    {"Mnje5", [](auto& r) { r.OT_MNJE = 5; }, "OT_MNJE", {"5", "0"}},
    {"MnjeUnset", [](auto& r) { r.OT_MNJE = -1; }, "OT_MNJE", {"0"}},
    {"MailOnlyFirst", [](auto& r) { r.Set_USR_MLAD("a@b"); }, "USR_MLAD", {"a@b"}},
    {"TrapOnlyFirst", [](auto& r) { r.OT_ATRAP = 2; }, "OT_ATRAP", {"2"}},
    {"Copies0", [](auto& r) { r.PG_NUMBR = 0; }, "PG_NUMBR", {"0"}},
    {"CopiesNegative", [](auto& r) { r.PG_NUMBR = -5; }, "PG_NUMBR", {}},
    {"Magni0", [](auto& r) { r.PG_MAGNI = 0; }, "PG_MAGNI", {"0"}},
    {"TiffNegative", [](auto& r) { r.SP_TFDPI = -3; }, "SP_TFDPI", {}},
    {"DepthZero", [](auto& r) { r.GR_DEPTH = 0; }, "GR_DEPTH", {"0"}},
    {"TrimUnset", [](auto& r) { r.OUT_TRMF = ddb::kUnsetSigned; }, "OUT_TRMF", {}},
    {"TrimMinusOne", [](auto& r) { r.OUT_TRMF = -1; }, "OUT_TRMF", {"-0.01"}},
    {"BookletWidthUnset", [](auto& r) { r.OUT_BKLW = -1; }, "OUT_BKLW", {}},
    {"BookletWidth", [](auto& r) { r.OUT_BKLW = -150; }, "OUT_BKLW", {"-1.50"}},
    {"TenthsNegative", [](auto& r) { r.OUT_PPSWM = -1; }, "OUT_PPSWM", {"-0.1"}},
    {"GraphicPair", [](auto& r) { r.GR_SIZEX = 2100; }, "GR_SIZEX", {"210.0"}},
    {"GraphicPairYZero", [](auto& r) { r.GR_SIZEX = 2100; }, "GR_SIZEY", {"0.0"}},
    {"GraphicPairUnsetHalf",
     [](auto& r) {
         // An unset X drops X even though Y holds a value.
         r.GR_SIZEX = -1;
         r.GR_SIZEY = 5;
     },
     "GR_SIZEX",
     {}},
    {"FlagWordAllOnes", [](auto& r) { r.OptionFlagArray[0] = 0xFFFFFFFF; }, "BUILD_COMMON_SETTING_PAGE", {}},
    {"FlagWordTopBit",
     [](auto& r) { r.OptionFlagArray[23] = 0x80000000; },
     "BUILD_COMMON_SETTING_RIP",
     {"-2147483648"}},
    {"TextUnmarked",
     [](auto& r) {
         r.Set_GR_TITLE("t");
         // Clears the changed mark that Set_GR_TITLE set, so this text is not written even though
         // it is non-empty.
         r.m_Changed[7] = 0;
     },
     "GR_TITLE",
     {}},
    {"TextMarkedEmpty", [](auto& r) { r.Set_GR_TITLE(""); }, "GR_TITLE", {""}},
    {"NonEmptyTextUnmarked",
     [](auto& r) {
         r.Set_OUT_PGSS("p");
         // OUT_PGSS is still written while unmarked, because it is written whenever it is
         // non-empty; an empty OUT_IMSN is omitted instead.
         r.m_Changed[16] = 0;
     },
     "OUT_PGSS",
     {"p"}},
    {"NonEmptyTextEmpty", [](auto& r) { r.Set_OUT_IMSN(""); }, "OUT_IMSN", {}},
    {"StockTextsInStockBlock", [](auto& r) { r.Set_ST_BLOSNAME("blos"); }, "ST_BLOSNAME", {"blos"}},
    {"ByteFlagLargeValue", [](auto& r) { r.BUILD_NEW_SHEET = 200; }, "BUILD_NEW_SHEET", {"200"}},
};

TEST(OptionText, EntriesAndOmissions) {
    // Each case starts from a fresh default record, so the cases do not affect one another.
    for (const FirstEntryCase& c : kFirstEntryCases) {
        ddb::CPrintOptionBase record;
        c.prepare(record.m_Record);
        EXPECT_EQ(ValuesOf(FullText(record), c.key), c.values) << c.name;
    }
}

struct PairCase {
    std::uint32_t x;
    std::uint32_t y;
    Values entries;
};

// Pairs are in hundredths: 29700 by 21000 gives 297.00 by 210.00, 0 by 0 writes neither, a zero X
// beside a non-zero Y writes both, and an all-ones X drops X but keeps Y.
TEST(OptionText, SizePairs) {
    const PairCase cases[] = {
        {29700, 21000, {"PG_PPSIZEX=297.00", "PG_PPSIZEY=210.00"}},
        {0, 0, {}},
        {0, 5, {"PG_PPSIZEX=0.00", "PG_PPSIZEY=0.05"}},
        {0xFFFFFFFF, 0, {"PG_PPSIZEY=0.00"}},
    };
    for (const PairCase& c : cases) {
        ddb::CPrintOptionBase record;
        record.m_Record.PG_PPSIZEX = c.x;
        record.m_Record.PG_PPSIZEY = c.y;
        Values entries;
        for (const Entry& entry : SplitEntries(StreamText(record)))
            if (entry.key.rfind("PG_PPSIZE", 0) == 0 && entry.key != "PG_PPSIZE")
                entries.push_back(entry.key + "=" + entry.value);
        EXPECT_EQ(entries, c.entries) << c.x << "x" << c.y;
    }
}

// m_SmxWord packs the OUT_SMX fields: a default record writes none of them, a zero word writes all
// five as 0, and an all-ones word with only FSZ set writes FSZ alone, so each field is unset on
// its own.
TEST(OptionText, PackedWordEntries) {
    ddb::CPrintOptionBase record;
    auto smxEntries = [&] {
        Values entries;
        for (const Entry& entry : SplitEntries(StreamText(record)))
            if (entry.key.rfind("OUT_SMX", 0) == 0)
                entries.push_back(entry.key + "=" + entry.value);
        return entries;
    };
    EXPECT_EQ(smxEntries(), Values{});
    record.m_Record.m_SmxWord = 0;
    EXPECT_EQ(smxEntries(),
              (Values{"OUT_SMX=0", "OUT_SMXFSZ=0", "OUT_SMXFOR=0", "OUT_SMXMOR=0", "OUT_SMXROT=0"}));
    record.m_Record.m_SmxWord = 0xFFFFFFFF;
    record.m_Record.Set_OUT_SMXFSZ(300);
    EXPECT_EQ(smxEntries(), Values{"OUT_SMXFSZ=300"});
}

TEST(OptionText, UserBlockAlwaysWrittenFirst) {
    ddb::CPrintOption option;
    const std::string text = FormatPrintOptionTextEx(option);
    // Even a default option starts with empty USR_NAME and USR_ACNT entries.
    EXPECT_EQ(text.rfind("USR_NAME=\t\tUSR_ACNT=\t\t", 0), 0u);
    // The literal is split so that the hex escape \x93 does not absorb the following "c" into a
    // single character.
    option.m_Extension.Set_USR_NAME("\x8ER\x93"
                                    "c");
    EXPECT_EQ(FormatPrintOptionTextEx(option).rfind("USR_NAME=\x8ER\x93"
                                                    "c\t\t",
                                                    0),
              0u);
}

// No text value can end its entry: TAB, CR and LF inside texts are written as spaces.
TEST(OptionText, TextValuesCannotInjectEntries) {
    ddb::CPrintOption option;
    option.m_Record.Set_USR_COMT("note\t\tUSR_SCPS=stolen\t\t");
    option.m_Record.Set_BS_COMMENT("line1\r\nline2\rline3\n");
    option.m_Record.Set_GR_TITLE("ends in a tab\t");
    option.m_Extension.Set_USR_NAME("a\tb");
    const std::string text = FormatPrintOptionTextEx(option);
    // Each TAB becomes one space, so the embedded double tab cannot start a USR_SCPS entry.
    EXPECT_EQ(ValuesOf(text, "USR_COMT"), Values{"note  USR_SCPS=stolen  "});
    EXPECT_EQ(ValuesOf(text, "USR_SCPS"), Values{});
    // CR and LF are each replaced, so "\r\n" becomes two spaces.
    EXPECT_EQ(ValuesOf(text, "BS_COMMENT"), Values{"line1  line2 line3 "});
    EXPECT_EQ(ValuesOf(text, "GR_TITLE"), Values{"ends in a tab "});
    EXPECT_EQ(ValuesOf(text, "USR_NAME"), Values{"a b"});
    // No run of three tabs means no text value ended in a tab next to a separator.
    EXPECT_EQ(text.find("\t\t\t"), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Every entry's key is a key the writers know.
    std::set<std::string_view> known = {"USR_NAME", "USR_ACNT", "USR_MLAD", "OT_ATRAP"};
    for (const optionmodel::StreamStep& step : optionmodel::GetStreamSteps()) {
        known.insert(step.key);
        known.insert(step.key2);
    }
    for (const Entry& entry : SplitEntries(text))
        EXPECT_TRUE(known.count(entry.key)) << entry.key;
}

// Each first entry, set by key with conversion off, gives back the stored value (texts without TAB, CR, LF).
TEST(OptionText, FirstEntriesReadBackToTheStoredValues) {
    ddb::CPrintOption source;
    source.Load(ReadGoldenBytes("print_option_pattern.bin"));
    const std::string text = FormatPrintOptionTextEx(source);
    std::set<std::string> seen;
    std::size_t checked = 0;
    for (const Entry& entry : SplitEntries(text)) {
        // Only the first entry of each key is checked.
        if (!seen.insert(entry.key).second)
            continue;
        // Keys that are not in the key table are skipped, and so is SP_SAVEFT.
        if (!optionmodel::FindOptionKey(entry.key) || entry.key == "SP_SAVEFT")
            continue;
        const std::optional<std::string> stored = GetPrintOptionByKey(entry.key, source, false);
        // Stored texts with TAB, CR or LF cannot read back, because the writer turned those
        // characters into spaces.
        if (!stored || stored->find_first_of("\t\r\n") != std::string::npos)
            continue;
        // A fresh target for each key, so one key's set cannot affect another key's result.
        ddb::CPrintOption target;
        std::string value = entry.value;
        SetPrintOptionByKey(entry.key, value, target, false);
        EXPECT_EQ(GetPrintOptionByKey(entry.key, target, false), stored) << entry.key;
        ++checked;
    }
    // The lower bound keeps the filters above from quietly emptying the test.
    EXPECT_GT(checked, 500u);
}

TEST(OptionText, CodeMaps) {
    // On 0 to 11 the two paper-type maps undo each other in both directions.
    for (std::int32_t v = 0; v < 12; ++v) {
        EXPECT_EQ(PaperTypeFromStream(PaperTypeToStream(v)), v);
        EXPECT_EQ(PaperTypeToStream(PaperTypeFromStream(v)), v);
    }
    const std::int32_t toStream[12] = {1, 2, 3, 4, 10, 11, 5, 7, 6, 9, 0, 8};
    for (std::int32_t v = 0; v < 12; ++v)
        EXPECT_EQ(PaperTypeToStream(v), toStream[v]) << v;
    // Values outside 0 to 11, including the minimum int, pass through both maps unchanged.
    for (std::int32_t v : {-1, 12, 100, -2147483647 - 1}) {
        EXPECT_EQ(PaperTypeToStream(v), v);
        EXPECT_EQ(PaperTypeFromStream(v), v);
    }
    // Zero and negative user adjustments pass through unchanged, while 3 maps to 12.
    EXPECT_EQ(UserAdjustToStream(3), 12);
    EXPECT_EQ(UserAdjustToStream(0), 0);
    EXPECT_EQ(UserAdjustToStream(-4), -4);
    EXPECT_EQ(UserAdjustToStream(2147483647), -2147483640); // wraps instead of overflowing
    // For SP_SPTIF, 0 maps to 2, 1 stays 1 and -1 passes through.
    EXPECT_EQ(SP_SPTIFToStream(0), 2);
    EXPECT_EQ(SP_SPTIFToStream(1), 1);
    EXPECT_EQ(SP_SPTIFToStream(-1), -1);
}

TEST(OptionText, ValueWritersOnAStream) {
    std::ostringstream out;
    // WriteOptionInt omits -1 but writes -7.
    WriteOptionInt(out, "K", -1);
    WriteOptionInt(out, "K", -7);
    // Signed tenths and hundredths write -1 and -5 as -0.1 and -0.05, and each writer leaves its
    // own precision on the stream.
    WriteOptionSignedTenths(out, "T", -1);
    EXPECT_EQ(out.precision(), 1);
    WriteOptionSignedHundredths(out, "H", -5);
    EXPECT_EQ(out.precision(), 2);
    // Unsigned tenths omit -1, hundredths write 0 as 0.00, and a size pair of 0 and 0 writes
    // nothing.
    WriteOptionTenths(out, "T", -1);
    WriteOptionHundredths(out, "H", 0);
    WriteOptionSizePair(out, "X", "Y", 0, 0);
    // The graphic pair writes fixed GR_SIZEX and GR_SIZEY keys in tenths, so 15 prints as 1.5; its
    // precision of 1 is the one left at the end.
    WriteGraphicSizePair(out, 0, 15);
    // A changed-gated text is written only when marked, even if empty, while WriteOptionText omits
    // an empty value.
    WriteOptionTextIfChanged(out, "S", "x", false);
    WriteOptionTextIfChanged(out, "S", "", true);
    WriteOptionText(out, "E", "");
    WriteOptionText(out, "E", "e");
    EXPECT_EQ(out.str(),
              "K=-7\t\tT=-0.1\t\tH=-0.05\t\tH=0.00\t\tGR_SIZEX=0.0\t\tGR_SIZEY=1.5\t\tS=\t\tE=e\t\t");
    EXPECT_EQ(out.precision(), 1);
    std::string framed;
    AppendOptionEntry(framed, "PG_NUMBR", "3");
    // The text variant replaces the tab with a space but leaves '=' inside the value.
    AppendOptionTextEntry(framed, "MEMO_CMT", "a\tb=c");
    EXPECT_EQ(framed, "PG_NUMBR=3\t\tMEMO_CMT=a b=c\t\t");
}

class TrayLogLine : public ::testing::Test {
protected:
    // Redirects the log stream into m_Capture for each test; TearDown restores the previous
    // buffer.
    void SetUp() override { m_Previous = GetLogStream().rdbuf(&m_Capture); }
    void TearDown() override { GetLogStream().rdbuf(m_Previous); }
    // The fixed clock makes the timestamp at the start of each log line predictable.
    const platform::ScopedClock m_Clock{optionmodel_test::FirstOfFebruary, {}};
    std::stringbuf m_Capture;
    std::streambuf* m_Previous = nullptr;
};

TEST_F(TrayLogLine, SpecialTraysAreLoggedOnceAndStillWritten) {
    struct Case {
        std::int32_t tray;
        const char* log;
    };
    // Trays 20 and 21 each log one ERR line naming the tray and are still written; tray 7 logs
    // nothing; tray -1 is neither logged nor written.
    const Case cases[] = {
        {20, "0201.090503007 ERR  ddb::WritePrintOptionStream() Tray()=TRAY_JOBSAME_TRAY\n"},
        {21, "0201.090503007 ERR  ddb::WritePrintOptionStream() Tray()=TRAY_MOST_LARGE_TRYE\n"},
        {7, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        // The capture is cleared so each case sees only its own log output.
        m_Capture.str("");
        ddb::CPrintOptionBase record;
        record.m_Record.PG_PTRAY = c.tray;
        const std::string text = StreamText(record);
        EXPECT_EQ(m_Capture.str(), c.log) << c.tray;
        EXPECT_EQ(ValuesOf(text, "PG_PTRAY"), c.tray == -1 ? Values{} : Values{std::to_string(c.tray)});
    }
}

} // namespace
