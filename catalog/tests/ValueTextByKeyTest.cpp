/*
 * Tests the lookup of value texts by option key. The key table holds 366 distinct keys, each with
 * a form that picks how the value is read and which text function names it. Parameterized cases
 * call GetOptionValueText with the key, the value text, the model type, the colour mode and the
 * length unit, and compare the result with a UTF-8 expectation converted to Shift JIS. A second
 * parameterized suite checks the integer and length parsing of value texts on their own.
 */
#include "catalog/ValueTextByKey.h"

#include "LookupTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>

namespace {

using catalog::ValueTextFormT;
using catalog::test::Sjis;

// Standard-form entries name a text id, and every other form carries ValueTextId::Count as "none";
// the check inside the loop holds each entry to that rule.
TEST(ValueTextByKey, TableHoldsEveryKeyOnceWithItsForm) {
    const auto table = catalog::GetValueTextKeyTable();
    EXPECT_EQ(table.size(), 366u);
    std::set<std::string_view> keys;
    std::map<ValueTextFormT, int> forms;
    int onOff = 0;
    for (const catalog::ValueTextKeyEntry& entry : table) {
        keys.insert(entry.key);
        ++forms[entry.form];
        onOff += entry.form == ValueTextFormT::Standard && entry.text == catalog::ValueTextId::OnOff;
        EXPECT_EQ(entry.form == ValueTextFormT::Standard, entry.text != catalog::ValueTextId::Count)
            << entry.key;
    }
    // The set has one slot per distinct key, so 366 here means no key is repeated.
    EXPECT_EQ(keys.size(), 366u);
    // Only the 13 Length entries read a floating-point value; the remaining 353 read an integer.
    EXPECT_EQ(366 - forms[ValueTextFormT::Length], 353); // integer keys
    EXPECT_EQ(forms[ValueTextFormT::Length], 13);
    EXPECT_EQ(forms[ValueTextFormT::Standard], 134 + 89 + 89);
    EXPECT_EQ(onOff, 134);
    EXPECT_EQ(forms[ValueTextFormT::Tray], 23);
    EXPECT_EQ(forms[ValueTextFormT::PaperSizeUnchanged], 1);
    EXPECT_EQ(forms[ValueTextFormT::PaperSizeByModel], 14);
    EXPECT_EQ(forms[ValueTextFormT::PaperType], 2);
    EXPECT_EQ(forms[ValueTextFormT::SpotColourProfile], 1);
}

// One case of GetOptionValueText: key and value text as given, model type, colour mode and length
// unit.
struct TextCase {
    const char* key;
    const char* value;
    PrinterModelT model;
    int colourMode;
    int unit;
    const char* text; // UTF-8
};

class ValueTextOfKey : public testing::TestWithParam<TextCase> {};

// Sjis converts the UTF-8 expectation, so the cases can be written as readable text.
TEST_P(ValueTextOfKey, IsTheTextOfTheKeysFunction) {
    const TextCase& c = GetParam();
    EXPECT_EQ(GetOptionValueText(c.key, c.value, c.model, c.colourMode, c.unit), Sjis(c.text))
        << c.key << "=" << c.value;
}

// Keys match exactly: lower case, a trailing blank or an unknown key gives no text. Values are
// read like strtol, so blanks, a plus sign and trailing letters are accepted, empty or "abc" reads
// 0, and out-of-range values clamp rather than wrap. Lengths are millimetres: 12.5 mm is 35.43 pt,
// 0.492 inch or 50.00 in unit 4. An unset -1 gives no text even though GetValueText_OUT_BKLE(-1)
// has one.
INSTANTIATE_TEST_SUITE_P(
    Keys, ValueTextOfKey,
    testing::Values(
        // Keys that match no entry.
        TextCase{"", "1", 15, -1, 1, ""}, TextCase{"cl_cmode", "1", 15, -1, 1, ""},
        TextCase{"CL_CMODE ", "1", 15, -1, 1, ""}, TextCase{"OT_GLSCTRL", "1", 15, -1, 1, ""},
        // Texts that depend on the model type.
        TextCase{"CL_CMODE", "0", 2, -1, 1, "グレースケール"},
        TextCase{"CL_CMODE", "0", 15, -1, 1, "グレースケール(K)"},
        TextCase{"CL_CMODE", "1", 2, -1, 1, "４色カラー"},
        TextCase{"CL_CMODE", "1", 15, -1, 1, "フルカラー1(RGB/CMYK)"},
        TextCase{"CL_CMODE", "5", 15, -1, 1, ""},
        // Reading the value text.
        TextCase{"CL_CMODE", "", 15, -1, 1, "グレースケール(K)"},
        TextCase{"CL_CMODE", "abc", 15, -1, 1, "グレースケール(K)"},
        TextCase{"CL_CMODE", "  1", 15, -1, 1, "フルカラー1(RGB/CMYK)"},
        TextCase{"CL_CMODE", "+1", 15, -1, 1, "フルカラー1(RGB/CMYK)"},
        TextCase{"CL_CMODE", "1abc", 15, -1, 1, "フルカラー1(RGB/CMYK)"},
        TextCase{"BS_PRINT", "1", 15, -1, 1, "する"}, TextCase{"BS_PRINT", "0", 15, -1, 1, "しない"},
        TextCase{"BS_PRINT", "2", 15, -1, 1, ""}, TextCase{"BS_PRINT", "99999999999", 15, -1, 1, ""},
        TextCase{"BS_PRINT", "4294967297", 15, -1, 1, ""}, // no wrap to 1 beyond the 32-bit range
        // Argument forms.
        TextCase{"PG_PTRAY", "20", 15, -1, 1, "ジョブ設定を使用"},
        TextCase{"ST_TRAY", "20", 0, -1, 1, "ジョブ設定を使用"}, TextCase{"PG_PTRAY", "11", 15, -1, 1, ""},
        TextCase{"PG_PSIZE", "0", 15, -1, 1, "変更しない"},
        TextCase{"ST_PPSIZE", "0", 15, -1, 1, "イメージサイズに合わせる"},
        TextCase{"ST_PPSIZE", "0", 0, -1, 1, "変更しない"},
        TextCase{"RPT_OPSZ", "0", 1, -1, 1, "イメージサイズに合わせる"},
        TextCase{"CL_SCCPRF", "1", 15, 4, 1, "プリンタプロファイルを使用する"},
        TextCase{"CL_SCCPRF", "1", 15, 3, 1, "プリンタプロファイルを使用する"},
        TextCase{"CL_SCCPRF", "1", 15, 1, 1, "RGB出力プロファイルを使用する"},
        TextCase{"CL_SCCPRF", "1", 15, -1, 1, "RGB出力プロファイルを使用する"},
        TextCase{"CL_SCCPRF", "0", 15, -1, 1, "デフォルト"},
        TextCase{"CL_SCCPRF", "2", 15, -1, 1, "設定ファイル1"},
        TextCase{"CL_SCCPRF", "101", 15, -1, 1, "設定ファイル100"},
        TextCase{"CL_SCCPRF", "102", 15, -1, 1, ""},
        // Lengths, in millimetres in the value text.
        TextCase{"OUT_TRMF", "12.5", 15, -1, 1, "12.50mm"},
        TextCase{"OUT_TRMF", "12.5", 15, -1, 2, "35.43pt"},
        TextCase{"OUT_TRMF", "12.5", 15, -1, 3, "0.492inch"},
        TextCase{"OUT_TRMF", "12.5", 15, -1, 4, "50.00級"}, TextCase{"OUT_TRMF", "12.5", 15, -1, 0, "0.00"},
        TextCase{"OUT_TRMF", "abc", 15, -1, 1, "0.00mm"},
        TextCase{"OUT_PPRL", " -1.25x", 15, -1, 1, "-1.25mm"},
        // An unset integer (-1) has no text, also where the value's function would name -1.
        TextCase{"OUT_BKLE", "-1", 15, -1, 1, ""}, TextCase{"OUT_CPRP", "-1", 15, -1, 1, ""},
        TextCase{"CL_CMODE", "-1", 15, -1, 1, ""}));

// Models 0 to 20 word the same paper type alike, and PG_PTYPEB shares the text of PG_PTYPE.
TEST(ValueTextByKey, PaperTypesAreWordedAlikeOnEveryModelType) {
    const std::string reference = GetOptionValueText("PG_PTYPE", "3", 15, -1, 1);
    EXPECT_FALSE(reference.empty());
    for (PrinterModelT model = 0; model <= 20; ++model) {
        EXPECT_EQ(GetOptionValueText("PG_PTYPE", "3", model, -1, 1), reference) << model;
        EXPECT_EQ(GetOptionValueText("PG_PTYPEB", "3", model, -1, 1), reference) << model;
    }
}

// Expected results of both parsers for one text.
struct ParseCase {
    const char* text;
    std::int32_t integer;
    double length;
};

class OptionValueReading : public testing::TestWithParam<ParseCase> {};

// The integer parser stops at a decimal point or exponent, so "12.5" gives 12 and "-7.25e1" gives
// -7 while the length parser gives 12.5 and -72.5. "+-1" and "- 1" hold no number and give 0.
// Integers beyond the int32 range clamp to its limits.
TEST_P(OptionValueReading, FollowsTheStandardConversions) {
    EXPECT_EQ(catalog::ParseOptionValueInt(GetParam().text), GetParam().integer) << GetParam().text;
    EXPECT_DOUBLE_EQ(catalog::ParseOptionValueLength(GetParam().text), GetParam().length) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OptionValueReading,
    testing::Values(ParseCase{"", 0, 0}, ParseCase{"abc", 0, 0}, ParseCase{" \t1", 1, 1},
                    ParseCase{"+1", 1, 1}, ParseCase{"-0", 0, 0}, ParseCase{"1abc", 1, 1},
                    ParseCase{"12.5", 12, 12.5}, ParseCase{"-7.25e1", -7, -72.5}, ParseCase{"+-1", 0, 0},
                    ParseCase{"- 1", 0, 0},
                    ParseCase{"99999999999", std::numeric_limits<std::int32_t>::max(), 99999999999.0},
                    ParseCase{"-99999999999", std::numeric_limits<std::int32_t>::min(), -99999999999.0},
                    ParseCase{"2147483647", 2147483647, 2147483647.0},
                    ParseCase{"-2147483648", std::numeric_limits<std::int32_t>::min(), -2147483648.0}));

} // namespace
