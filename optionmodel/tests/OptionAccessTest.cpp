/*
 * Tests key-based access to the print option record: the sorted key table, get and set through
 * AccessPrintOptionByKey and its string wrappers, applying a whole option text, and the number
 * parsing, truncation and decimal formatting helpers. Golden files hold a record of distinct
 * values and the expected text of each key, so the record layout is checked against outside data.
 * Get and Set wrap AccessPrintOptionByKey, whose fourth argument selects set (1) or get (0) and
 * whose fifth selects the converted form. Get pre-fills its buffer with a marker, so a key that
 * writes nothing reads back as "<untouched>". Bytes stores the whole record so tests can compare
 * images.
 */
#include "GoldenFiles.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionText.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <locale>
#include <map>
#include <sstream>
#include <vector>

using optionmodel_test::ReadGoldenBytes;
using optionmodel_test::ReadGoldenText;

namespace {

ddb::CPrintOption LoadPattern() {
    ddb::CPrintOption option;
    option.Load(ReadGoldenBytes("print_option_pattern.bin"));
    return option;
}

std::string Get(std::string_view key, ddb::CPrintOption& option, int convert = 0) {
    // 513 bytes leaves room for the 510-byte ST_NAME text and its terminator.
    std::array<char, 513> buffer{};
    std::strcpy(buffer.data(), "<untouched>");
    AccessPrintOptionByKey(key, buffer, option, 0, convert);
    return buffer.data();
}

void Set(std::string_view key, std::string value, ddb::CPrintOption& option, int convert = 0) {
    // The value is copied into a writable, terminated buffer because a set may shorten it in
    // place, as group B texts do.
    std::vector<char> buffer(value.begin(), value.end());
    buffer.push_back('\0');
    AccessPrintOptionByKey(key, buffer, option, 1, convert);
}

std::vector<std::uint8_t> Bytes(const ddb::CPrintOption& option) {
    // The record is sized with GetSize before Store, so the byte image has the record's own
    // length.
    std::vector<std::uint8_t> bytes(option.GetSize());
    option.Store(bytes);
    return bytes;
}

std::string Escape(std::string_view text) {
    std::string out;
    // Printable ASCII other than the backslash is kept as is; every other byte becomes \x with two
    // lower-case hex digits. A backslash itself becomes "\x5c", so escaped text cannot be misread.
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out.push_back(static_cast<char>(c));
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        }
    }
    return out;
}

TEST(OptionKeyTable, HoldsTheKnownKeysSortedOnce) {
    const auto table = optionmodel::GetOptionKeyTable();
    // Strictly ascending keys also rule out duplicates, and each key must find its own table
    // entry.
    ASSERT_EQ(table.size(), 535u);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(table[i - 1].key, table[i].key);
        }
        // Lookup is exact: case, surrounding spaces and prefixes all miss, as the unknown list
        // shows.
        EXPECT_EQ(optionmodel::FindOptionKey(table[i].key), &table[i]) << table[i].key;
    }
    // Keys the option text carries but key access does not know, and near misses.
    for (const char* unknown :
         {"BUILD_PRINT_SETUP_F", "BUILD_NOT_INSIDE_F", "BUILD_PRINT_SETUP_R", "BUILD_NOT_INSIDE_R",
          "BUILD_NEW_SHEET_BACK", "BUILD_COMMON_SETTING_PAGE", "pg_numbr", "PG_NUMBR ", " PG_NUMBR",
          "PG_NUMB", "", "OUT_CPFP", "ST_PPSIZE_", "AAA", "ZZZ"})
        EXPECT_EQ(optionmodel::FindOptionKey(unknown), nullptr) << unknown;
    for (const char* known : {"PG_SIZEX", "PG_SIZEY", "CL_STYLE", "SP_MEMOM", "USR_NAME", "OBT_USEK",
                              "SP_SAVEFT", "ST_IOSCTTYP", "BS_COMMENT", "OUT_SMXROT"})
        EXPECT_NE(optionmodel::FindOptionKey(known), nullptr) << known;
}

// The sizes of the key lists named by the value syntax, so a slip in the table shows up here.
TEST(OptionKeyTable, KindsCountedAsTheValueSyntaxNamesThem) {
    std::map<optionmodel::OptionKindT, int> counts;
    // Counts of each kind, compared below against the sizes the value syntax names.
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable())
        ++counts[info.kind];
    using K = optionmodel::OptionKindT;
    EXPECT_EQ(counts[K::PairHundredths], 32);
    EXPECT_EQ(counts[K::SignedHundredths], 13);
    EXPECT_EQ(counts[K::SignedTenths], 4);
    EXPECT_EQ(counts[K::Text], 68);
    EXPECT_EQ(counts[K::ExtensionText], 2);
    EXPECT_EQ(counts[K::ByteFlag] + counts[K::ExtensionByteFlag], 7);
    EXPECT_EQ(counts[K::SmxField], 5);
    EXPECT_EQ(counts[K::PaperType], 2);
    EXPECT_EQ(counts[K::UserAdjust], 3);
    EXPECT_EQ(counts[K::GraphicSizeTenths], 2);
    EXPECT_EQ(counts[K::Ignored], 2);
    int cutAtAByte = 0;
    for (const ddb::TextFieldInfo& text : ddb::TextFieldTable)
        cutAtAByte += text.dbcsSafe ? 0 : 1;
    EXPECT_EQ(cutAtAByte, 28); // the other 40 never split a double-byte character
    // Two keys, one field.
    EXPECT_EQ(optionmodel::FindOptionKey("CL_STYLE")->offset, optionmodel::FindOptionKey("CL_OUTIT")->offset);
    EXPECT_EQ(optionmodel::FindOptionKey("SP_MEMOM")->offset, optionmodel::FindOptionKey("SP_MEMOT")->offset);
    // Absolute offsets pin a few fields, so a layout shift anywhere before them fails here.
    EXPECT_EQ(optionmodel::FindOptionKey("ST_TRAY")->offset, 6708);
    EXPECT_EQ(optionmodel::FindOptionKey("ST_SPPSIZEX")->offset, 7660);
    EXPECT_EQ(optionmodel::FindOptionKey("ST_IOSCTTYP")->offset, 16316);
    EXPECT_EQ(optionmodel::FindOptionKey("OBT_USEC")->offset, 2504);
}

// Every key read from a record of distinct values, against the values the layout gives (convert off and on).
TEST(OptionAccess, GetOfEveryKeyMatchesGolden) {
    ddb::CPrintOption option = LoadPattern();
    std::istringstream golden(ReadGoldenText("print_option_pattern_get.txt"));
    std::string line;
    std::size_t lines = 0;
    // Each golden line is a convert digit, one separator and then the key. A line with "=" gives
    // the expected escaped value; a line without it means get must leave the buffer untouched.
    while (std::getline(golden, line)) {
        ++lines;
        const int convert = line[0] - '0';
        const std::string rest = line.substr(2);
        const std::size_t eq = rest.find('=');
        const std::string key = rest.substr(0, eq);
        const std::string got = Get(key, option, convert);
        if (eq == std::string::npos)
            EXPECT_EQ(got, "<untouched>") << key;
        else
            EXPECT_EQ(Escape(got), rest.substr(eq + 1)) << key << " convert " << convert;
    }
    // Each of the 535 keys appears once with convert off and once with it on.
    EXPECT_EQ(lines, 2 * 535u);
}

// A value got from one record and set into a fresh one reads back the same, for every readable key.
TEST(OptionAccess, EveryKeyRoundTripsThroughItsText) {
    ddb::CPrintOption source = LoadPattern();
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable()) {
        for (int convert : {0, 1}) {
            const std::optional<std::string> value = GetPrintOptionByKey(info.key, source, convert != 0);
            // Keys that give no value on get are skipped, since there is nothing to set back.
            if (!value)
                continue;
            ddb::CPrintOption target;
            std::string text = *value;
            ASSERT_TRUE(SetPrintOptionByKey(info.key, text, target, convert != 0));
            if (info.key == "SP_SPTIF") // written 0 as 0 here; only 1 survives as 1
                continue;
            EXPECT_EQ(GetPrintOptionByKey(info.key, target, convert != 0), value)
                << info.key << " " << convert;
        }
    }
}

// The entries of an option text that are set from text: those of known keys except SP_SAVEFT (the job-building
// bytes and words serve lookup only).
std::string SettableEntries(const std::string& text) {
    // Entries are split at "\t\t", and the last one may lack it: for "A=1\t\tB=2" the search for
    // the second entry gives npos, which is clamped to the text size. Adding 2 steps over the
    // separator. Kept entries are joined with "|", so order and content are both compared.
    std::string kept;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t end = std::min(text.find("\t\t", pos), text.size());
        const std::string entry = text.substr(pos, end - pos);
        const std::string key = entry.substr(0, entry.find('='));
        if (optionmodel::FindOptionKey(key) != nullptr && key != "SP_SAVEFT")
            kept += entry + "|";
        pos = end + 2;
    }
    return kept;
}

// A whole option text applied to a fresh record gives back the same option text: every entry that is set
// from text survives the round trip.
TEST(ApplyPrintOptionText, TheWholeTextOfARecordGivesItBack) {
    const std::string text = FormatPrintOptionTextEx(LoadPattern());
    ddb::CPrintOption target;
    // More than 500 entries are applied from a full text.
    EXPECT_GT(ApplyPrintOptionText(text, target, false), 500u);
    EXPECT_EQ(SettableEntries(FormatPrintOptionTextEx(target)), SettableEntries(text));
}

TEST(ApplyPrintOptionText, FirstEntryOfAKeyWinsAndOddEntriesChangeNothing) {
    ddb::CPrintOption option;
    // The explicit length 38 keeps the NUL inside "a\0b". The parts are 12 bytes for OUT_BOTH, 16
    // for BS_COMMENT and 10 for PG_PTYPE.
    const std::string text = std::string("PG_NUMBR=3\t\tNO_SUCH_KEY=1\t\tno equals sign\t\tPG_NUMBR=7\t\t") +
                             std::string("OUT_BOTH=2\t\tBS_COMMENT=a\0b\t\tPG_PTYPE=1", 38);
    // Four entries apply: the first PG_NUMBR, then OUT_BOTH, BS_COMMENT and PG_PTYPE. The repeated
    // key, the unknown key and the entry without "=" are not counted.
    EXPECT_EQ(ApplyPrintOptionText(text, option, false), 4u);
    EXPECT_EQ(GetPrintOptionByKey("PG_NUMBR", option, false), "3");
    EXPECT_EQ(GetPrintOptionByKey("OUT_BOTH", option, false), "2");
    // The stored text ends at the embedded NUL.
    EXPECT_EQ(GetPrintOptionByKey("BS_COMMENT", option, false), "a");
    EXPECT_EQ(GetPrintOptionByKey("PG_PTYPE", option, false), "1") << "the last entry needs no tabs";
    ddb::CPrintOption converted;
    ApplyPrintOptionText("PG_PTYPE=1\t\t", converted, true);
    EXPECT_EQ(GetPrintOptionByKey("PG_PTYPE", converted, false), "0") << "the favorites form, mapped back";
    // An empty text applies nothing.
    EXPECT_EQ(ApplyPrintOptionText("", option, false), 0u);
}

struct SetCase {
    const char* key;
    const char* value;
    int convert;
    // getKey may differ from key, either to read a field shared by two keys or to name the raw
    // pseudo key SP_SAVEFT_RAW.
    const char* getKey; // read back (convert off)
    const char* expected;
};

const SetCase kSetCases[] = {
    {"PG_NUMBR", "0", 0, "PG_NUMBR", "1"},
    {"PG_NUMBR", "12000", 0, "PG_NUMBR", "9999"},
    {"PG_NUMBR", "abc", 0, "PG_NUMBR", "1"},
    {"PG_NUMBR", "", 0, "PG_NUMBR", "1"},
    {"SP_TFDPI", "-1", 0, "SP_TFDPI", "-1"},
    {"SP_TFDPI", "0", 0, "SP_TFDPI", "1"},
    {"SP_TFDPI", "5000", 0, "SP_TFDPI", "1200"},
    {"GR_DEPTH", "10", 0, "GR_DEPTH", "50"},
    {"GR_DEPTH", "", 0, "GR_DEPTH", "50"},
    {"PG_PPSIZEX", "210", 0, "PG_PPSIZEX", "210.00"},
    {"PG_PPSIZEX", "0.125", 0, "PG_PPSIZEX", "0.13"},
    {"PG_PPSIZEX", "0", 0, "PG_PPSIZEX", "0.0"},
    {"OUT_PPSWM", "1.55", 0, "OUT_PPSWM", "1.6"},
    {"OUT_PPSWM", "-0.05", 0, "OUT_PPSWM", "0.0"}, // floor(-0.5 + 0.5) = 0: halves round upward
    {"OUT_PPSWM", "-0.15", 0, "OUT_PPSWM", "-0.1"},
    {"OUT_TRMF", "-0.01", 0, "OUT_TRMF", "-0.01"},
    {"OUT_TRMF", "12.345", 0, "OUT_TRMF", "12.35"},
    {"CL_ADUSR", "14", 1, "CL_ADUSR", "5"},
    {"CL_ADUSR", "0", 1, "CL_ADUSR", "0"},
    {"CL_ADUSR", "-3", 1, "CL_ADUSR", "-3"},
    {"CL_ADUSR", "14", 0, "CL_ADUSR", "14"},
    {"CL_ADUSRT", "10", 1, "CL_ADUSRT", "1"},
    {"PG_PTYPE", "0", 1, "PG_PTYPE", "10"},
    {"PG_PTYPE", "0", 0, "PG_PTYPE", "0"},
    {"PG_PTYPEB", "4", 1, "PG_PTYPEB", "3"},
    {"PG_PTYPEB", "12", 1, "PG_PTYPEB", "12"},
    {"SP_SPTIF", "2", 0, "SP_SAVEFT_RAW", "0"},
    {"SP_SPTIF", "1", 1, "SP_SAVEFT_RAW", "1"},
    {"OUT_SMX", "3", 0, "OUT_SMX", "-1"},
    {"OUT_SMXFSZ", "600", 0, "OUT_SMXFSZ", "88"},
    {"OUT_SMXROT", "-1", 0, "OUT_SMXROT", "-1"},
    {"CL_STYLE", "3", 0, "CL_OUTIT", "3"},
    {"SP_MEMOM", "4", 0, "SP_MEMOT", "4"},
    {"BUILD_COVER_FRONT", "7", 0, "BUILD_COVER_FRONT", "1"},
    {"BUILD_NEW_SHEET", "0", 0, "BUILD_NEW_SHEET", "0"},
    {"OBT_USEY", "-2", 0, "OBT_USEY", "1"},
    {"USR_ACNT", "account", 0, "USR_ACNT", "account"},
    {"OUT_A4A3SMX", " \t-42xyz", 0, "OUT_A4A3SMX", "-42"},
    {"OUT_A4A3SMX", "+17", 0, "OUT_A4A3SMX", "17"},
    {"OUT_A4A3SMX", "2147483647", 0, "OUT_A4A3SMX", "2147483647"},
    {"OUT_A4A3SMX", "-2147483648", 0, "OUT_A4A3SMX", "-2147483648"},
    {"OUT_A4A3SMX", "2147483648", 0, "OUT_A4A3SMX", "0"},
    {"OUT_A4A3SMX", "99999999999999999999999", 0, "OUT_A4A3SMX", "0"},
    {"OUT_A4A3SMX", "+-5", 0, "OUT_A4A3SMX", "0"},
    {"ST_IOSTRAY", "8", 0, "ST_IOSTRAY", "8"},
    {"ST_TRAY", "9", 0, "ST_TRAY", "9"},
    {"ST_BLOSPPSIZEY", "297", 0, "ST_BLOSPPSIZEY", "297.00"},
};

TEST(OptionAccess, SetRulesOfTheKinds) {
    for (const SetCase& c : kSetCases) {
        ddb::CPrintOption option;
        Set(c.key, c.value, option, c.convert);
        // The pseudo key reads both raw fields as "SP_SAVEFT/SP_SPTIF", so the expected value is
        // doubled to match.
        const std::string got =
            std::string_view(c.getKey) == "SP_SAVEFT_RAW"
                ? std::to_string(option.m_Record.SP_SAVEFT) + "/" + std::to_string(option.m_Record.SP_SPTIF)
                : Get(c.getKey, option);
        const std::string expected = std::string_view(c.getKey) == "SP_SAVEFT_RAW"
                                         ? std::string(c.expected) + "/" + c.expected
                                         : std::string(c.expected);
        EXPECT_EQ(got, expected) << c.key << "=" << c.value << " convert " << c.convert;
    }
}

TEST(OptionAccess, ConvertedGets) {
    ddb::CPrintOption option;
    option.m_Record.CL_ADUSR = 5;
    // A converted get adds 9 to a positive CL_ADUSR (5 gives 14) and turns -1 into 0.
    EXPECT_EQ(Get("CL_ADUSR", option, 1), "14");
    EXPECT_EQ(Get("CL_ADUSR", option, 0), "5");
    option.m_Record.CL_ADUSR = -1;
    EXPECT_EQ(Get("CL_ADUSR", option, 1), "0");
    option.m_Record.CL_ADUSRI = 2147483647; // plus 9 does not overflow the text
    // 2147483647 plus 9 is 2147483656, printed whole.
    EXPECT_EQ(Get("CL_ADUSRI", option, 1), "2147483656");
    option.m_Record.PG_PTYPE = 10;
    // A stored PG_PTYPE of 10 reads 0 converted, the inverse of the set shown in the table.
    EXPECT_EQ(Get("PG_PTYPE", option, 1), "0");
    EXPECT_EQ(Get("PG_PTYPE", option, 0), "10");
    option.m_Record.OUT_PPSWM = 15;
    // Tenths: the stored 15 reads "1.5".
    EXPECT_EQ(Get("OUT_PPSWM", option), "1.5");
    option.m_Record.PG_PPSIZEX = 21000;
    EXPECT_EQ(Get("PG_PPSIZEX", option), "210.00");
}

TEST(OptionAccess, PairKeysWriteOnlyTheirHalf) {
    ddb::CPrintOption option;
    option.m_Record.PG_PPSIZEY = 29700;
    Set("PG_PPSIZEX", "210", option);
    EXPECT_EQ(option.m_Record.PG_PPSIZEX, 21000u);
    EXPECT_EQ(option.m_Record.PG_PPSIZEY, 29700u);
    Set("GR_SIZEY", "29.75", option);
    // GR_SIZEY is in tenths: 29.75 is 297.5, which rounds up to 298. GR_SIZEX stays 0.
    EXPECT_EQ(option.m_Record.GR_SIZEY, 298);
    EXPECT_EQ(option.m_Record.GR_SIZEX, 0);
}

// The scaled value outside its field's range stores 0, as an out-of-range integer does.
TEST(OptionAccess, ScaledValuesOutsideTheirRangeStoreZero) {
    ddb::CPrintOption option;
    Set("PG_PPSIZEX", "42949672.95", option); // the largest unsigned half
    // 42949672.95 times 100 is 4294967295, the unsigned 32-bit maximum.
    EXPECT_EQ(option.m_Record.PG_PPSIZEX, 4294967295u);
    EXPECT_EQ(Get("PG_PPSIZEX", option), "42949672.95");
    Set("PG_PPSIZEX", "42949672.96", option);
    // One hundredth more is out of range and stores 0.
    EXPECT_EQ(option.m_Record.PG_PPSIZEX, 0u);
    Set("PG_PPSIZEX", "-0.01", option); // a negative half is kept as its two's complement
    EXPECT_EQ(option.m_Record.PG_PPSIZEX, 0xFFFFFFFFu);
    Set("OUT_TRMF", "21474836.47", option);
    EXPECT_EQ(option.m_Record.OUT_TRMF, 2147483647);
    Set("OUT_TRMF", "21474836.48", option);
    EXPECT_EQ(option.m_Record.OUT_TRMF, 0);
    Set("OUT_TRMF", "-21474836.48", option);
    // The signed minimum, -2147483648, is in range and is kept.
    EXPECT_EQ(option.m_Record.OUT_TRMF, -2147483647 - 1);
    Set("OUT_PPSWM", "1e308", option);
    // A finite value far too large, and the infinities that 1e999 and -1e999 parse to, all store
    // 0.
    EXPECT_EQ(option.m_Record.OUT_PPSWM, 0);
    Set("OUT_PPSWM", "1e999", option);
    EXPECT_EQ(option.m_Record.OUT_PPSWM, 0);
    Set("OUT_PPSWM", "-1e999", option);
    EXPECT_EQ(option.m_Record.OUT_PPSWM, 0);
    Set("GR_SIZEX", "999999999", option);
    // 999999999 in tenths is 9999999990, which is out of range, so 0 is stored.
    EXPECT_EQ(option.m_Record.GR_SIZEX, 0);
}

TEST(OptionAccess, TextsOfGroupBShortenTheValueText) {
    ddb::CPrintOption option;
    std::string value(70, 'm');
    SetPrintOptionByKey("MEMO_CMT", value, option, false);
    // MEMO_CMT keeps 64 bytes. The caller's value is shortened to the same 64 bytes, and the text
    // is marked changed.
    EXPECT_EQ(option.m_Record.MEMO_CMT.View(), std::string(64, 'm'));
    EXPECT_EQ(value, std::string(64, 'm'));
    EXPECT_TRUE(option.m_Record.IsTextChanged(ddb::TextFieldT::MEMO_CMT));

    // The 64th byte is the lead byte of a double-byte character: 63 bytes are stored.
    std::vector<char> buffer(63, 'm');
    buffer.push_back('\x95');
    buffer.push_back('\x5C');
    buffer.push_back('\0');
    // 63 'm' bytes, then a lead and a trail byte: the lead would be byte 64, so the pair is
    // dropped whole.
    AccessPrintOptionByKey("MEMO_CMT", buffer, option, 1, 0);
    EXPECT_EQ(option.m_Record.MEMO_CMT.View(), std::string(63, 'm'));
    EXPECT_EQ(std::string(buffer.data()), std::string(63, 'm'));

    std::string name = "\x8ER\x93"
                       "c" +
                       std::string(40, 'n'); // USR_NAME holds 31 bytes
    SetPrintOptionByKey("USR_NAME", name, option, false);
    // USR_NAME lives in the extension record, not m_Record. The 44-byte value is cut to 31 bytes
    // both there and in the caller's string.
    EXPECT_EQ(option.m_Extension.USR_NAME.View().size(), 31u);
    EXPECT_EQ(name.size(), 31u);
}

TEST(OptionAccess, TextsOfGroupACutAtAByteAndKeepTheValueText) {
    ddb::CPrintOption option;
    std::string value(600, 'n');
    SetPrintOptionByKey("ST_NAME", value, option, false);
    // ST_NAME keeps 510 bytes, while the caller's 600-byte value is left unchanged.
    EXPECT_EQ(option.m_Record.ST_.NAME.View(), std::string(510, 'n'));
    EXPECT_EQ(value.size(), 600u);
    // Group A may split a double-byte character: the stored text ends in a lead byte.
    std::string split(254, 'p');
    split += "\x95\x5C";
    SetPrintOptionByKey("PG_RTEXT", split, option, false);
    // 256 bytes in, and 255 stored, ending in the lead byte.
    EXPECT_EQ(option.m_Record.PG_RTEXT.View(), std::string(254, 'p') + "\x95");
    // An empty value stores an empty, marked text.
    std::string empty;
    SetPrintOptionByKey("OUT_IMSN", empty, option, false);
    EXPECT_TRUE(option.m_Record.IsTextChanged(ddb::TextFieldT::OUT_IMSN));
}

TEST(OptionAccess, KeysThatNeitherGetNorSetLeaveEverythingAsItWas) {
    ddb::CPrintOption option = LoadPattern();
    const std::vector<std::uint8_t> before = Bytes(option);
    for (const char* key :
         {"SP_SAVEFT", "PG_SIZEX", "PG_SIZEY", "GR_SIZEX", "GR_SIZEY", "NO_SUCH_KEY", "pg_numbr"})
        EXPECT_EQ(Get(key, option), "<untouched>") << key;
    for (const char* key : {"SP_SAVEFT", "PG_SIZEX", "PG_SIZEY", "NO_SUCH_KEY", "BUILD_PRINT_SETUP_F",
                            "BUILD_COMMON_SETTING_RIP"}) {
        Set(key, "1", option);
        // The whole record image must be unchanged after each of these sets.
        EXPECT_EQ(Bytes(option), before) << key;
    }
}

TEST(OptionAccess, GetNeverWritesPastTheBuffer) {
    ddb::CPrintOption option;
    option.m_Record.Set_BS_COMMENT(std::string(10, 'a') + "\x95\x5C" + std::string(400, 'b'));
    option.m_Record.OUT_A4A3SMX = -2147483647 - 1;
    std::array<char, 16> guarded{};
    guarded.fill('#');
    // The span is 11 bytes. Ten 'a' bytes plus the pair plus a terminator would need 13, so the
    // text stops before the lead byte and the terminator lands in byte 11.
    AccessPrintOptionByKey("BS_COMMENT", std::span<char>(guarded.data(), 11), option, 0, 0);
    EXPECT_EQ(std::string(guarded.data()), std::string(10, 'a')); // the lead byte does not fit with its trail
    // The bytes after the span keep their fill.
    EXPECT_EQ(std::string(guarded.data() + 11, 5), "#####");
    guarded.fill('#');
    AccessPrintOptionByKey("OUT_A4A3SMX", std::span<char>(guarded.data(), 6), option, 0, 0);
    // "-2147483648" into 6 bytes: five characters and the terminator.
    EXPECT_EQ(std::string(guarded.data()), "-2147");
    EXPECT_EQ(std::string(guarded.data() + 6, 10), "##########");
    AccessPrintOptionByKey("OUT_A4A3SMX", std::span<char>(), option, 0, 0); // nothing to write into
    // A set reads no further than the span when the value has no terminator.
    std::array<char, 3> unterminated{'4', '2', '7'};
    AccessPrintOptionByKey("OUT_A4A3SMX", std::span<char>(unterminated.data(), 2), option, 1, 0);
    // Only the 2 bytes of the span are read, so '7' is never seen and 42 is stored.
    EXPECT_EQ(option.m_Record.OUT_A4A3SMX, 42);
}

// An empty span has no address at all: setting an empty value and getting into no buffer touch no memory
// through it, for every kind of key (found by the fuzzer: a null pointer handed to memchr and memcpy with
// length 0, which the sanitizers report as undefined behaviour).
TEST(OptionAccess, EmptySpansOfEveryKeyPassNoNullPointerOn) {
    // Every key is tried with set and get, with convert off and on, on an empty span.
    for (const optionmodel::OptionKeyInfo& info : optionmodel::GetOptionKeyTable()) {
        ddb::CPrintOption option;
        AccessPrintOptionByKey(info.key, std::span<char>(), option, 1, 0);
        AccessPrintOptionByKey(info.key, std::span<char>(), option, 1, 1);
        AccessPrintOptionByKey(info.key, std::span<char>(), option, 0, 0);
        AccessPrintOptionByKey(info.key, std::span<char>(), option, 0, 1);
    }
    ddb::PrintOptionRecord record;
    // Setting a text from an empty view stores an empty text.
    record.Set_BS_COMMENT(std::string_view());
    EXPECT_EQ(record.GetText(ddb::TextFieldT::BS_COMMENT), "");
}

// Number reading does not depend on the global locale (a comma-decimal locale must not change anything).
TEST(OptionAccess, IndependentOfTheGlobalLocale) {
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The global locale gets a comma decimal point and dot grouping. The previous locale is
    // restored before the checks so that later tests are not affected.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ddb::CPrintOption option;
    Set("OUT_PPSWM", "1.55", option);
    Set("OUT_A4A3SMX", "1234567", option);
    const std::string tenths = Get("OUT_PPSWM", option);
    const std::string integer = Get("OUT_A4A3SMX", option);
    std::locale::global(previous);
    EXPECT_EQ(tenths, "1.6");
    EXPECT_EQ(integer, "1234567");
}

struct NumberCase {
    const char* text;
    double expected;
};

TEST(OptionAccess, NumberReadingOfAStream) {
    const NumberCase cases[] = {
        {"210", 210},     {"  0.125", 0.125}, {"-1.5e2x", -150}, {"+.5", 0.5}, {"1.2.3", 1.2}, {"7e", 0},
        {"1e+", 0},       {".", 0},           {"-", 0},          {"", 0},      {"abc", 0},     {"1E2", 100},
        {"\n\v\f\r3", 3}, {"inf", 0},         {"nan", 0},        {"0x10", 0},
    };
    for (const NumberCase& c : cases)
        EXPECT_DOUBLE_EQ(optionmodel::ParseOptionNumber(c.text), c.expected) << c.text;
}

struct TruncateCase {
    const char* name;
    std::string text;
    std::size_t limit;
    std::size_t expected;
};

TEST(TruncateDbcsSafe, NeverSplitsACharacter) {
    const TruncateCase cases[] = {
        {"short", "abc", 10, 3},
        {"exact", "abcd", 4, 4},
        {"cut", "abcdef", 4, 4},
        {"leadAtLastAllowedByte", "abc\x95\x5C", 4, 3},
        {"wholeCharacterFits", "ab\x95\x5C", 4, 4},
        {"danglingLeadAtEnd", "ab\x95", 10, 2},
        {"trailByteIsBackslash", "\x83\x5C\x83\x5C", 3, 2},
        {"zeroLimit", "abc", 0, 0},
        {"empty", "", 5, 0},
    };
    for (const TruncateCase& c : cases) {
        // Truncation works on a terminated buffer: it writes a new terminator and returns the kept
        // length, and strlen checks both.
        std::vector<char> buffer(c.text.begin(), c.text.end());
        buffer.push_back('\0');
        EXPECT_EQ(TruncateDbcsSafe(buffer, c.limit), c.expected) << c.name;
        EXPECT_EQ(std::strlen(buffer.data()), c.expected) << c.name;
    }
    // Under a single-byte code page every byte is a character.
    const platform::ScopedAnsiCodePage western(1252);
    // Under a single-byte code page, the lead byte counts as an ordinary character, so all 4 bytes
    // fit.
    EXPECT_EQ(DbcsSafeLength("abc\x95\x5C", 4), 4u);
}

struct DecimalCase {
    double x;
    int decimals;
    const char* expected;
};

TEST(FormatDecimal, FixedPointWithZeroAsOneDecimal) {
    // Zero is always "0.0", whatever the decimals. Halves here go to the even digit (2.5 gives
    // "2", 0.125 gives "0.12"), unlike the round-half-up of set.
    const DecimalCase cases[] = {
        {0, 2, "0.0"},
        {210, 2, "210.00"},
        {1.5, 1, "1.5"},
        {-0.05, 2, "-0.05"},
        {42949672.95, 2, "42949672.95"},
        {2.5, 0, "2"},
        {0.125, 2, "0.12"},
    };
    for (const DecimalCase& c : cases) {
        std::array<char, 64> buffer;
        buffer.fill('#');
        FormatDecimal(buffer, c.x, c.decimals);
        EXPECT_STREQ(buffer.data(), c.expected) << c.x;
        EXPECT_EQ(buffer[63], '\0'); // the rest of the buffer is zero-filled
        EXPECT_EQ(FormatDecimal(c.x, c.decimals), c.expected);
    }
    std::array<char, 4> small;
    FormatDecimal(small, 1234.5, 1);
    // A 4-byte buffer keeps three characters and the terminator.
    EXPECT_STREQ(small.data(), "123");
    // An empty span writes nothing.
    FormatDecimal(std::span<char>(), 1.0, 1); // nothing to write into
}

} // namespace
