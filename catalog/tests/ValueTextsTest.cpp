/*
 * Tests the named value-text functions, their tables and their shared machinery. Each
 * parameterized case calls one function through a lambda and compares the result with
 * CP932-converted text. The cases cover model-dependent wording, numbered names with their ranges,
 * and texts that keep trailing blanks or special characters. Further tests check that every
 * resource id in the tables loads a text, pin the sizes of the longer tables, check that the
 * generic entry point agrees with the named functions, and check the result when no resource
 * module is set.
 */
#include "catalog/ValueTexts.h"

#include "ValueTextTable.h"

#include "platform/Strings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

using testsupport::Cp932;

// The std::function lets one parameter type call any function with any argument list; name labels
// the failure message.
struct TextCase {
    const char* name;
    std::function<std::string()> text;
    const char* expectedUtf8;
};

class ValueTextCases : public ::testing::TestWithParam<TextCase> {};

// Cp932 converts the UTF-8 expectation so it can be compared with the byte string the functions
// return.
TEST_P(ValueTextCases, NameTheValue) {
    EXPECT_EQ(GetParam().text(), Cp932(GetParam().expectedUtf8)) << GetParam().name;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Catalog, ValueTextCases, ::testing::Values(
    TextCase{"OnOff 0", [] { return GetValueText_OnOff(0); }, "しない"},
    TextCase{"OnOff 1", [] { return GetValueText_OnOff(1); }, "する"},
    TextCase{"OnOff 2", [] { return GetValueText_OnOff(2); }, ""},
    TextCase{"OnOff -1", [] { return GetValueText_OnOff(-1); }, ""},
    TextCase{"CL_CMODE 0 on type 2", [] { return GetValueText_CL_CMODE(0, 2); }, "グレースケール"},
    TextCase{"CL_CMODE 0 on type 1", [] { return GetValueText_CL_CMODE(0, 1); }, "グレースケール(K)"},
    TextCase{"CL_CMODE 1 on type 2", [] { return GetValueText_CL_CMODE(1, 2); }, "４色カラー"},
    TextCase{"CL_CMODE 4", [] { return GetValueText_CL_CMODE(4, 15); }, "フルカラー3(RGB/CMYK)"},
    TextCase{"CL_RGBMD 8", [] { return GetValueText_CL_RGBMD(8); }, ""},
    TextCase{"CL_RGBMD 10", [] { return GetValueText_CL_RGBMD(10); }, ""},
    TextCase{"CL_RGBMD 11", [] { return GetValueText_CL_RGBMD(11); }, "ユーザー1"},
    TextCase{"CL_RGBMD 110", [] { return GetValueText_CL_RGBMD(110); }, "ユーザー100"},
    TextCase{"CL_RGBMD 111", [] { return GetValueText_CL_RGBMD(111); }, ""},
    TextCase{"CL_SIMLT 20", [] { return GetValueText_CL_SIMLT(20, 15); }, "プロファイル1"},
    TextCase{"CL_SIMLT 119", [] { return GetValueText_CL_SIMLT(119, 15); }, "プロファイル100"},
    TextCase{"CL_SIMLT 16", [] { return GetValueText_CL_SIMLT(16, 15); }, ""},
    TextCase{"CL_SIMLT 19", [] { return GetValueText_CL_SIMLT(19, 15); }, ""},
    TextCase{"CL_SIMLT 120", [] { return GetValueText_CL_SIMLT(120, 15); }, ""},
    TextCase{"CL_SIMLT 178 on type 17", [] { return GetValueText_CL_SIMLT(178, 17); }, "JMPAカラーV3(非コート紙) "},
    TextCase{"CL_SIMLT 178 on type 16", [] { return GetValueText_CL_SIMLT(178, 16); }, "雑誌広告基準カラーV3(2011)"},
    TextCase{"CL_SIMLT 10 on type 19", [] { return GetValueText_CL_SIMLT(10, 19); }, "JC2001 上質紙(非コート紙) "},
    TextCase{"CL_SIMLT 10 on type 20", [] { return GetValueText_CL_SIMLT(10, 20); }, "JapanColor2001(上質紙)"},
    TextCase{"CL_SIMLT 11 on type 21", [] { return GetValueText_CL_SIMLT(11, 21); }, "JapanColor2001(アート紙)"},
    TextCase{"CL_SIMLT 131 on type 17", [] { return GetValueText_CL_SIMLT(131, 17); }, "JapanColor2003(輪転)"},
    TextCase{"CL_SIMLT 131 on type 18", [] { return GetValueText_CL_SIMLT(131, 18); }, "JC2003 輪転(非コート紙)"},
    TextCase{"CL_SIMLT 15 on type 16", [] { return GetValueText_CL_SIMLT(15, 16); }, "JMPA カラーV2(非コート紙)"},
    TextCase{"CL_SIMLT 180", [] { return GetValueText_CL_SIMLT(180, 15); }, "JapanColor2011"},
    TextCase{"CL_PRPR 0", [] { return GetValueText_CL_PRPR(0); }, "プロファイル1"},
    TextCase{"CL_RIPR 99", [] { return GetValueText_CL_RIPR(99); }, "プロファイル100"},
    TextCase{"CL_CIPR 100", [] { return GetValueText_CL_CIPR(100); }, ""},
    TextCase{"PR_PPRF -1", [] { return GetValueText_PR_PPRF(-1); }, ""},
    TextCase{"OT_IMGC 201", [] { return GetValueText_OT_IMGC(201); }, "自動"},
    TextCase{"OT_IMGC 150", [] { return GetValueText_OT_IMGC(150); }, ""},
    TextCase{"OT_IMGC 7", [] { return GetValueText_OT_IMGC(7); }, "キャリブレーション7"},
    TextCase{"OUT_TRAY 4", [] { return GetValueText_OUT_TRAY(4); }, ""},
    TextCase{"OUT_TRAY 9", [] { return GetValueText_OUT_TRAY(9); }, "スタッカートレイ(自動切り替え)"},
    TextCase{"OUT_FOLD 9", [] { return GetValueText_OUT_FOLD(9); }, ""},
    TextCase{"OUT_FOLD 10", [] { return GetValueText_OUT_FOLD(10); }, ""},
    TextCase{"OUT_FOLD 7", [] { return GetValueText_OUT_FOLD(7); }, "Z 折り（右とじ/上とじ）"},
    TextCase{"OUT_OFST 1", [] { return GetValueText_OUT_OFST(1); }, "部ごと（レコードごと）"},
    TextCase{"OUT_BKLE -1", [] { return GetValueText_OUT_BKLE(-1); }, "用紙サイズ"},
    TextCase{"OUT_BKLE 0", [] { return GetValueText_OUT_BKLE(0); }, "印字可能領域"},
    TextCase{"CL_PMODE 0", [] { return GetValueText_CL_PMODE(0, 1); }, "連続階調(標準)"},
    TextCase{"CL_PMODE 3", [] { return GetValueText_CL_PMODE(3, 1); }, "連続階調(標準)"},
    TextCase{"CL_PMODE 1", [] { return GetValueText_CL_PMODE(1, 1); }, "スクリーン(標準)"},
    TextCase{"CL_PMODE 1 on type 2", [] { return GetValueText_CL_PMODE(1, 2); }, "網点スクリーン"},
    TextCase{"CL_PMODE 5 on type 2", [] { return GetValueText_CL_PMODE(5, 2); }, "スクリーン(標準)"},
    TextCase{"CL_PMODE 4", [] { return GetValueText_CL_PMODE(4, 1); }, "連続階調(K100%高精細)"},
    TextCase{"OT_IMGS 0 keeps its blanks", [] { return GetValueText_OT_IMGS(0, 1); }, "150dot      "},
    TextCase{"OT_IMGS 6 on type 9", [] { return GetValueText_OT_IMGS(6, 9); }, "200dot(旧機種互換)"},
    TextCase{"OT_IMGS 6 on type 5", [] { return GetValueText_OT_IMGS(6, 5); }, "200dot(写真2)"},
    TextCase{"DeviceScreen 11", [] { return GetValueText_DeviceScreen(11, 15); }, "150dot      "},
    TextCase{"DeviceScreen 14", [] { return GetValueText_DeviceScreen(14, 16); }, "誤差拡散"},
    TextCase{"DeviceScreen 2", [] { return GetValueText_DeviceScreen(2, 15); }, ""},
    TextCase{"DocumentFormat 1", [] { return GetValueText_DocumentFormat(1); }, "PostScript"},
    TextCase{"DocumentFormat 5", [] { return GetValueText_DocumentFormat(5); }, "不明"},
    TextCase{"DocumentFormat 6", [] { return GetValueText_DocumentFormat(6); }, "不明"},
    TextCase{"DocumentFormat 11", [] { return GetValueText_DocumentFormat(11); }, "PPML"},
    TextCase{"JobInputChannel 3", [] { return GetValueText_JobInputChannel(3); }, "-"},
    TextCase{"JobInputChannel 14", [] { return GetValueText_JobInputChannel(14); }, "-"},
    TextCase{"JobInputChannel 4", [] { return GetValueText_JobInputChannel(4); }, "Windows ネットワーク"},
    TextCase{"OT_SHRPN 8 keeps its blank", [] { return GetValueText_OT_SHRPN(8); }, "強く(+3) "},
    TextCase{"OT_SCPE 0 keeps its blank", [] { return GetValueText_OT_SCPE(0); }, "不透明 "},
    TextCase{"CL_CICR 4", [] { return GetValueText_CL_CICR(4); }, "網%再現"},
    // Further options.
    TextCase{"NR_TEMPL 0", [] { return GetValueText_NR_TEMPL(0); }, "設定ファイル1"},
    TextCase{"NR_TEMPL 99", [] { return GetValueText_NR_TEMPL(99); }, "設定ファイル100"},
    TextCase{"NR_TEMPL 100", [] { return GetValueText_NR_TEMPL(100); }, ""},
    TextCase{"NR_TEMPL -1", [] { return GetValueText_NR_TEMPL(-1); }, ""},
    TextCase{"OUT_IDXSTF 0", [] { return GetValueText_OUT_IDXSTF(0); }, ""},
    TextCase{"OUT_IDXSTF 1", [] { return GetValueText_OUT_IDXSTF(1); }, "設定ファイル1"},
    TextCase{"OUT_IDXSTF 100", [] { return GetValueText_OUT_IDXSTF(100); }, "設定ファイル100"},
    TextCase{"OUT_IDXSTF 101", [] { return GetValueText_OUT_IDXSTF(101); }, ""},
    TextCase{"CL_SCCPRF 1 colour mode 3", [] { return GetValueText_CL_SCCPRF(1, 3); }, "プリンタプロファイルを使用する"},
    TextCase{"CL_SCCPRF 1 colour mode 4", [] { return GetValueText_CL_SCCPRF(1, 4); }, "プリンタプロファイルを使用する"},
    TextCase{"CL_SCCPRF 1 colour mode 2", [] { return GetValueText_CL_SCCPRF(1, 2); }, "RGB出力プロファイルを使用する"},
    TextCase{"CL_SCCPRF 1 colour mode -1", [] { return GetValueText_CL_SCCPRF(1, -1); }, "RGB出力プロファイルを使用する"},
    TextCase{"CL_SCCPRF 2", [] { return GetValueText_CL_SCCPRF(2, 3); }, "設定ファイル1"},
    TextCase{"CL_SCCPRF 101", [] { return GetValueText_CL_SCCPRF(101, 3); }, "設定ファイル100"},
    TextCase{"CL_SCCPRF 102", [] { return GetValueText_CL_SCCPRF(102, 3); }, ""},
    TextCase{"OT_ATRPRS 1 on type 17", [] { return GetValueText_OT_ATRPRS(1, 17); }, "する"},
    TextCase{"OT_ATRPRS 2 on type 17", [] { return GetValueText_OT_ATRPRS(2, 17); }, ""},
    TextCase{"OT_ATRPRS 1 on type 15", [] { return GetValueText_OT_ATRPRS(1, 15); }, "設定ファイル1"},
    TextCase{"OT_ATRPRS 100 on type 0", [] { return GetValueText_OT_ATRPRS(100, 0); }, "設定ファイル100"},
    TextCase{"OUT_IMTE 500", [] { return GetValueText_OUT_IMTE(500); }, "面付け設定ファイル500"},
    TextCase{"OUT_IMTE 501", [] { return GetValueText_OUT_IMTE(501); }, ""},
    TextCase{"OUT_IMTE 0", [] { return GetValueText_OUT_IMTE(0); }, ""},
    TextCase{"OUT_CPRP 0", [] { return GetValueText_OUT_CPRP(0); }, "ユーザー登録0"},
    TextCase{"OUT_CPRP 101", [] { return GetValueText_OUT_CPRP(101); }, "ユーザー登録101"},
    TextCase{"OUT_CPRP -1", [] { return GetValueText_OUT_CPRP(-1); }, "ユーザー登録-1"},
    TextCase{"FormatSheetsPerSet 0", [] { return FormatSheetsPerSet(0); }, ""},
    TextCase{"FormatSheetsPerSet 3", [] { return FormatSheetsPerSet(3); }, "1組の枚数:3"},
    TextCase{"OUT_SMXROT 7", [] { return GetValueText_OUT_SMXROT(7); }, "よこ向き原稿"},
    TextCase{"OUT_SMXROT 3", [] { return GetValueText_OUT_SMXROT(3); }, "たて向き原稿とよこ向き原稿"},
    TextCase{"OUT_PRPSB 3", [] { return GetValueText_OUT_PRPSB(3); }, ""},
    TextCase{"OUT_PRPSB 200", [] { return GetValueText_OUT_PRPSB(200); }, "ジョブ設定を使用"},
    TextCase{"LengthUnit 0", [] { return GetValueText_LengthUnit(0); }, ""},
    TextCase{"LengthUnit 5", [] { return GetValueText_LengthUnit(5); }, ""},
    TextCase{"LengthUnit 4", [] { return GetValueText_LengthUnit(4); }, "級"},
    TextCase{"PG_FITTN 2", [] { return GetValueText_PG_FITTN(2); }, ""},
    TextCase{"PG_FITTN 4", [] { return GetValueText_PG_FITTN(4); }, "縮小のみ"},
    TextCase{"OUT_SMXFSZ 2", [] { return GetValueText_OUT_SMXFSZ(2); }, "A4"},
    TextCase{"OUT_SMXFSZ 3", [] { return GetValueText_OUT_SMXFSZ(3); }, ""},
    TextCase{"OUT_PNCHL 1", [] { return GetValueText_OUT_PNCHL(1); }, "4穴"},
    TextCase{"OUT_SQFS 1 keeps its blank", [] { return GetValueText_OUT_SQFS(1); }, "やや弱く "},
    TextCase{"ST_PPTYP 0", [] { return GetValueText_ST_PPTYP(0); }, "カスタム"},
    TextCase{"OUT_DFAS 6", [] { return GetValueText_OUT_DFAS(6); }, "設定6"},
    TextCase{"OUT_A4A3SMX 4", [] { return GetValueText_OUT_A4A3SMX(4); }, "A4たて(180度回転)/A3よこ(180度回転)"},
    // Paper texts of the value-text form.
    TextCase{"PG_PTYPE 0", [] { return GetValueText_PG_PTYPE(0, 0); }, "普通紙1（フルカラー用）"},
    TextCase{"PG_PTYPE 0 short", [] { return GetValueText_PG_PTYPE(0, 1); }, "普通紙"},
    TextCase{"PG_PTYPE 3 short has none of its own", [] { return GetValueText_PG_PTYPE(3, 1); }, "OHPフィルム"},
    TextCase{"PG_PTYPE 1 keeps the wave dash", [] { return GetValueText_PG_PTYPE(1, 0); }, "厚紙1（105～162g/m2）"},
    TextCase{"PG_PTYPE 271 keeps the ideographic space", [] { return GetValueText_PG_PTYPE(271, 0); }, "非コート紙　うら面"},
    TextCase{"PG_PTYPE 29", [] { return GetValueText_PG_PTYPE(29, 0); }, "カスタムペーパー10"},
    TextCase{"PG_PTYPE 204 short", [] { return GetValueText_PG_PTYPE(204, 1); }, "ユーザー定義5"},
    TextCase{"PG_PTYPE 300", [] { return GetValueText_PG_PTYPE(300, 0); }, "フルカットタブ-エンボス紙(コート紙)"},
    TextCase{"PG_PTYPE 305 short", [] { return GetValueText_PG_PTYPE(305, 1); }, "エンボス紙(非コート紙)"},
    TextCase{"PG_PTYPE 342", [] { return GetValueText_PG_PTYPE(342, 0); }, "カスタムペーパー20"},
    TextCase{"PG_PTYPE 44", [] { return GetValueText_PG_PTYPE(44, 0); }, ""},
    TextCase{"PG_PTYPE 331", [] { return GetValueText_PG_PTYPE(331, 0); }, "普通紙"},
    TextCase{"PG_MTWT 8", [] { return GetValueText_PG_MTWT(8); }, "257～300g/m2"},
    TextCase{"PG_MTWT 9", [] { return GetValueText_PG_MTWT(9); }, ""},
    TextCase{"PG_PPCL 13", [] { return GetValueText_PG_PPCL(13); }, "ユーザ定義色"},
    TextCase{"PG_PPCL 17", [] { return GetValueText_PG_PPCL(17); }, "ユーザー定義色5"},
    TextCase{"PG_RANGE 3", [] { return GetValueText_PG_RANGE(3); }, "原稿ページ指定"},
    TextCase{"PG_DUPBF 4", [] { return GetValueText_PG_DUPBF(4); }, "うら面(短辺とじ)"}));
// clang-format on

// Every id that a table names has a text in the Japanese table, and every member is reachable by the
// generic entry point with the same answer as its named function.
TEST(ValueTextTables, EveryNamedIdHasAText) {
    using namespace catalog;
    // Walks every member below Count. entries and modelTexts list resource ids, and a numbered
    // formatId of 0 means the member has no numbered format.
    for (int i = 0; i < static_cast<int>(ValueTextId::Count); ++i) {
        const auto& table = detail::GetValueTextTable(static_cast<ValueTextId>(i));
        for (const auto& entry : table.entries)
            EXPECT_FALSE(platform::LoadResString(entry.id).empty()) << "member " << i << " id " << entry.id;
        for (const auto& entry : table.modelTexts)
            EXPECT_FALSE(platform::LoadResString(entry.id).empty()) << "member " << i << " id " << entry.id;
        if (table.numbered.formatId != 0) {
            EXPECT_FALSE(platform::LoadResString(table.numbered.formatId).empty()) << "member " << i;
        }
    }
    // Paper type texts sit outside the per-member tables and are checked separately.
    for (const auto& entry : detail::PaperTypeTexts())
        EXPECT_FALSE(platform::LoadResString(entry.id).empty()) << entry.value;
}

// Pins the lengths of the largest tables, so an entry added or dropped shows up here before it
// shows in wording.
TEST(ValueTextTables, CountsOfTheLongerMembers) {
    using namespace catalog;
    EXPECT_EQ(detail::PaperTypeTexts().size(), 125u);
    EXPECT_EQ(detail::PaperTypeShortTexts().size(), 33u);
    EXPECT_EQ(detail::JobInputChannelTexts().size(), 13u);
    EXPECT_EQ(detail::GetValueTextTable(ValueTextId::OUT_STPL).entries.size(), 38u);
    EXPECT_EQ(detail::GetValueTextTable(ValueTextId::OUT_TRAY).entries.size(), 22u);
    EXPECT_EQ(detail::GetValueTextTable(ValueTextId::CL_SIMLT).entries.size(), 42u);
    EXPECT_EQ(detail::GetValueTextTable(ValueTextId::CL_SIMLT).modelTexts.size(), 11u);
    EXPECT_EQ(detail::GetValueTextTable(ValueTextId::PG_PPCL).entries.size(), 18u);
}

// 205 values times 7 models per function. ASSERT stops at the first mismatch instead of reporting
// hundreds.
TEST(ValueTexts, GenericEntryPointAgreesWithTheNamedFunctions) {
    for (std::int32_t value = -2; value <= 202; ++value) {
        for (PrinterModelT model : {0, 2, 9, 16, 17, 18, 21}) {
            ASSERT_EQ(catalog::GetValueText(catalog::ValueTextId::CL_SIMLT, value, model),
                      GetValueText_CL_SIMLT(value, model));
            ASSERT_EQ(catalog::GetValueText(catalog::ValueTextId::OT_ATRPRS, value, model),
                      GetValueText_OT_ATRPRS(value, model));
        }
    }
}

// The number is printed as signed, so 0xFFFFFFFF reads as -1. Id 65000 loads no format string,
// which gives an empty text.
TEST(ValueTexts, NumberedNamesPrintTheNumberAsSigned) {
    EXPECT_EQ(FormatNumberedName_SettingFile(3), Cp932("設定ファイル3"));
    EXPECT_EQ(FormatNumberedName_OUT_CPRP(0xFFFFFFFFu), Cp932("ユーザー登録-1"));
    EXPECT_EQ(FormatNumberedName_CL_TCFI(100), Cp932("濃度調整100"));
    EXPECT_EQ(catalog::FormatNumberedName(65000, 1), ""); // a missing format
}

// With no resource module, loaded texts are empty while fixed texts remain. DocumentFormat 5's
// "不明" is a loaded text and so becomes empty. EXPECT failures do not return, so the module is
// always restored at the end.
TEST(ValueTexts, MissingModuleGivesEmptyTextsExceptFixedOnes) {
    const platform::ResourceModule own = platform::GetResourceInstance();
    platform::SetResourceInstance(nullptr);
    EXPECT_EQ(GetValueText_OnOff(1), "");
    EXPECT_EQ(GetValueText_CL_RGBMD(11), "");
    EXPECT_EQ(GetValueText_DocumentFormat(1), "PostScript");
    EXPECT_EQ(GetValueText_DocumentFormat(5), "");
    EXPECT_EQ(GetValueText_JobInputChannel(0), "-");
    platform::SetResourceInstance(own);
}

} // namespace
