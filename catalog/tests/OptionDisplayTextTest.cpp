/*
 * Tests how an option's value becomes display text. GetOptionDisplayTextFromRecord and
 * GetOptionDisplayTextFromPrintOption read a key's value from a ddb::CPrintOption's record and add
 * context from the record, such as a plate's spot name, a page range's text or the colour mode.
 * The PrintOption variant also reads the user block in m_Extension. GetOptionDisplayText and
 * GetOptionDisplayTextOfValue take a value string instead and, without a record, give the catalog
 * text, the value itself, or empty text for an unset catalog option.
 */
#include "catalog/OptionDisplayText.h"

#include "LookupTestSupport.h"

#include "catalog/PaperTexts.h"
#include "catalog/ValueTexts.h"
#include "optionmodel/OptionValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using catalog::test::Sjis;

// set prepares the option before the lookup, and unit is passed as the third argument. Every call
// uses model type 15.
struct RecordCase {
    const char* name;
    const char* key;
    std::function<void(ddb::CPrintOption&)> set;
    const char* text; // UTF-8
    int unit = 1;
};

class DisplayTextInRecord : public testing::TestWithParam<RecordCase> {};

// Outside the user block, both record-based functions must give the same text for each case.
TEST_P(DisplayTextInRecord, ShowsTheOptionFromTheRecord) {
    const RecordCase& c = GetParam();
    ddb::CPrintOption option;
    c.set(option);
    EXPECT_EQ(GetOptionDisplayTextFromRecord(&option, c.key, c.unit, 15), Sjis(c.text)) << c.key;
    EXPECT_EQ(GetOptionDisplayTextFromPrintOption(&option, c.key, c.unit, 15), Sjis(c.text)) << c.key;
}

// Captures by value, so the returned setter stays valid after Int returns; the field is chosen
// through a pointer to member.
auto Int(std::int32_t ddb::PrintOptionRecord::*field, std::int32_t value) {
    return [=](ddb::CPrintOption& o) { o.m_Record.*field = value; };
}
// Sets the value through SetOptionValue as a string, the way the option model stores it, instead
// of writing a field.
auto Value(const char* key, const char* value) {
    return [=](ddb::CPrintOption& o) { SetOptionValue(&o, value, key); };
}
auto Nothing() {
    return [](ddb::CPrintOption&) {};
}

using R = ddb::PrintOptionRecord;

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayTextInRecord,
    testing::Values(RecordCase{"PlateWithName", "OT_2CPS_C",
                               [](ddb::CPrintOption& o) {
                                   // Value 1 with a spot name shows the "on" text with the name in
                                   // parentheses. Without a name the parentheses stay empty. Value
                                   // 2 shows the plain "on" text, and -1 shows nothing.
                                   o.m_Record.OT_2CPS_C = 1;
                                   o.m_Record.Set_OT_2CPS_C_SP("Red");
                               },
                               "する(Red)"},
                    RecordCase{"PlateWithoutName", "OT_2CPS_C", Int(&R::OT_2CPS_C, 1), "する()"},
                    RecordCase{"PlateOtherValue", "OT_2CPS_K", Int(&R::OT_2CPS_K, 2), "する"},
                    RecordCase{"PlateOff", "OT_2CPS_S", Int(&R::OT_2CPS_S, 0), "しない"},
                    RecordCase{"PlateUnset", "OT_2CPS_C", Int(&R::OT_2CPS_C, -1), ""},
                    RecordCase{"SpotReplacement", "OUT_CPPR_S",
                               [](ddb::CPrintOption& o) {
                                   o.m_Record.OUT_CPPR_S = 1;
                                   // The "%s" in the name comes through as written.
                                   o.m_Record.Set_OUT_CPPRS_SS("Gold%s");
                               },
                               "する(Gold%s)"},
                    RecordCase{"PageRangeText", "PG_RANGE",
                               [](ddb::CPrintOption& o) {
                                   // Range 3 adds the range text in parentheses; range 0 shows its
                                   // own text and ignores the stored range.
                                   o.m_Record.PG_RANGE = 3;
                                   o.m_Record.Set_PG_RTEXT("1-5");
                               },
                               "原稿ページ指定(1-5)"},
                    RecordCase{"PageRangeAll", "PG_RANGE",
                               [](ddb::CPrintOption& o) {
                                   o.m_Record.PG_RANGE = 0;
                                   o.m_Record.Set_PG_RTEXT("1-5");
                               },
                               "全ページ"},
                    RecordCase{"TitleFileName", "GR_PTITL",
                               [](ddb::CPrintOption& o) {
                                   // Title 1 ignores the stored title, while title 2 adds it in
                                   // parentheses.
                                   o.m_Record.GR_PTITL = 1;
                                   o.m_Record.Set_GR_TITLE("ABC");
                               },
                               "ファイル名"},
                    RecordCase{"TitleText", "GR_PTITL",
                               [](ddb::CPrintOption& o) {
                                   o.m_Record.GR_PTITL = 2;
                                   o.m_Record.Set_GR_TITLE("ABC");
                               },
                               "テキスト入力(ABC)"},
                    RecordCase{"PaperUnchanged", "PG_PSIZE", Int(&R::PG_PSIZE, 0), "変更しない"},
                    RecordCase{"ImpositionUnchanged", "OUT_IMPSIZE", Int(&R::OUT_IMPSIZE, 0), "変更しない"},
                    RecordCase{"BookletAuto", "OUT_BKLZ", Int(&R::OUT_BKLZ, 0), "自動"},
                    RecordCase{"RepeatZero", "RPT_OPSZ", Int(&R::RPT_OPSZ, 0), ""},
                    RecordCase{"PaperUnset", "PG_PSIZE", Int(&R::PG_PSIZE, -1), ""},
                    RecordCase{"ImpositionUnset", "OUT_IMPSIZE", Int(&R::OUT_IMPSIZE, -1), ""},
                    RecordCase{"BookletUnset", "OUT_BKLZ", Int(&R::OUT_BKLZ, -1), ""},
                    RecordCase{"RepeatUnset", "RPT_OPSZ", Int(&R::RPT_OPSZ, -1), ""},
                    RecordCase{"Dpi", "SP_TFDPI", Int(&R::SP_TFDPI, 600), "600dpi"},
                    RecordCase{"DpiUnset", "SP_TFDPI", Int(&R::SP_TFDPI, -1), ""},
                    RecordCase{"Hairline", "OT_HRLNW", Int(&R::OT_HRLNW, 250), "0.250pt以下"},
                    RecordCase{"HairlineUnset", "OT_HRLNW", Int(&R::OT_HRLNW, -1), ""},
                    RecordCase{"SpotWarningOff", "OT_SPOTW", Int(&R::OT_SPOTW, 0), "しない"},
                    RecordCase{"SpotWarningOn", "OT_SPOTW", Int(&R::OT_SPOTW, 1), "する"},
                    RecordCase{"SpotWarningUnset", "OT_SPOTW", Int(&R::OT_SPOTW, -1), ""},
                    RecordCase{"OnOffUnset", "OT_RASCC", Value("OT_RASCC", "-1"), ""},
                    RecordCase{"OnOffSet", "OT_RASCC", Value("OT_RASCC", "1"), "する"},
                    RecordCase{"ColourModeOfTheRecord", "CL_SCCPRF",
                               [](ddb::CPrintOption& o) {
                                   // CL_CMODE 3 selects the printer-profile wording for value 1,
                                   // as the argument 3 does in the choice-list test; mode 1 keeps
                                   // the RGB wording.
                                   o.m_Record.CL_SCCPRF = 1;
                                   o.m_Record.CL_CMODE = 3;
                               },
                               "プリンタプロファイルを使用する"},
                    RecordCase{"ColourModeOther", "CL_SCCPRF",
                               [](ddb::CPrintOption& o) {
                                   o.m_Record.CL_SCCPRF = 1;
                                   o.m_Record.CL_CMODE = 1;
                               },
                               "RGB出力プロファイルを使用する"},
                    RecordCase{"LengthInInch", "OUT_TRMF", Value("OUT_TRMF", "12.5"), "0.492inch", 3},
                    RecordCase{"LowerCaseKey", "cl_cmode", Nothing(), ""},
                    RecordCase{"EmptyKey", "", Nothing(), ""},
                    RecordCase{"UnknownKey", "NO_SUCH_KEY", Nothing(), ""}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(OptionDisplayText, PaperTypeShowsTheRecordsOwnCode) {
    ddb::CPrintOption option;
    SetOptionValue(&option, "4", "PG_PTYPE"); // the option stream writes it as code 10 after this entry
    // The text must come from code 4 as stored in the record.
    const std::string text = GetOptionDisplayTextFromRecord(&option, "PG_PTYPE", 1, 15);
    EXPECT_EQ(text, GetValueText_PG_PTYPE(4, 0));
    EXPECT_NE(text, GetValueText_PG_PTYPE(10, 0));
}

TEST(OptionDisplayText, CustomSizesAreShownFromTheRecord) {
    ddb::CPrintOption option;
    option.m_Record.PG_PSIZE = catalog::kCustomPaperSizeCode;
    option.m_Record.PG_CSIZX = 21000;
    option.m_Record.PG_CSIZY = 29700;
    // Every unit from 1 to 4 must give the same text that GetPaperSizeText builds from the
    // record's custom width and height.
    for (int unit = 1; unit <= 4; ++unit)
        EXPECT_EQ(GetOptionDisplayTextFromRecord(&option, "PG_PSIZE", unit, 15),
                  GetPaperSizeText(catalog::kCustomPaperSizeCode, {21000, 29700}, unit, 0, 0));
    EXPECT_FALSE(GetOptionDisplayTextFromRecord(&option, "PG_PSIZE", 1, 15).empty());
}

TEST(OptionDisplayText, UserBlockOnlyWithThePrintOption) {
    ddb::CPrintOption option;
    option.m_Extension.Set_USR_NAME("Suzuki");
    // The user name and account live in m_Extension, which only the PrintOption variant reads. An
    // account that was never set gives empty text.
    EXPECT_EQ(GetOptionDisplayTextFromPrintOption(&option, "USR_NAME", 1, 15), "Suzuki");
    EXPECT_EQ(GetOptionDisplayTextFromRecord(&option, "USR_NAME", 1, 15), "");
    EXPECT_EQ(GetOptionDisplayTextFromPrintOption(&option, "USR_ACNT", 1, 15), "");
    option.m_Extension.Set_USR_ACNT(Sjis("経理"));
    EXPECT_EQ(GetOptionDisplayTextFromPrintOption(&option, "USR_ACNT", 1, 15), Sjis("経理"));
}

TEST(OptionDisplayText, NoRecord) {
    // A null option gives empty text from both functions.
    EXPECT_EQ(GetOptionDisplayTextFromRecord(nullptr, "CL_CMODE", 1, 15), "");
    EXPECT_EQ(GetOptionDisplayTextFromPrintOption(nullptr, "USR_NAME", 1, 15), "");
    // Without a record the record-context rules do not apply.
    EXPECT_EQ(GetOptionDisplayText("3", "PG_RANGE", 15, -1, nullptr, 1), Sjis("原稿ページ指定"));
    EXPECT_EQ(GetOptionDisplayText("600", "SP_TFDPI", 15, -1, nullptr, 1), "600");
    EXPECT_EQ(GetOptionDisplayText("1", "CL_CMODE", 15, -1, nullptr, 1), Sjis("フルカラー1(RGB/CMYK)"));
    // The value text itself when the catalog has no text for it...
    EXPECT_EQ(GetOptionDisplayText("abc", "", 15, -1, nullptr, 1), "abc");
    EXPECT_EQ(GetOptionDisplayText("abc", "NO_SUCH_KEY", 15, -1, nullptr, 1), "abc");
    EXPECT_EQ(GetOptionDisplayText("7", "PG_NUMBR", 15, -1, nullptr, 1), "7");
    EXPECT_EQ(GetOptionDisplayText("9", "CL_CMODE", 15, -1, nullptr, 1), "9");
    // ... but an unset option of the catalog is not shown as "-1".
    EXPECT_EQ(GetOptionDisplayText("-1", "OT_RASCC", 15, -1, nullptr, 1), "");
    EXPECT_EQ(GetOptionDisplayText("-1", "CL_CMODE", 15, -1, nullptr, 1), "");
    // This wrapper takes unit and model type in another order, yet must give the same text as
    // GetOptionDisplayText.
    EXPECT_EQ(GetOptionDisplayTextOfValue("3", "PG_RANGE", 1, 15, -1, nullptr), Sjis("原稿ページ指定"));
}

} // namespace
