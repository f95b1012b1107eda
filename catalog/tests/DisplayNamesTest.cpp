/*
 * Checks GetPrintOptionDisplayName against OptionDisplayNameTable, which pairs each option key
 * with a string-resource id. The tests cover the table's size and sample rows, that each key's
 * name is the resource string of its id, and that every id is distinct. They also check
 * exact-match lookups for chosen keys, and how the result follows the current resource module:
 * none, or the English one.
 */
#include "catalog/DisplayNames.h"

#include "LookupTestSupport.h"

#include "platform/Strings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using catalog::test::Sjis;

TEST(DisplayNames, TableHoldsEveryEntryOnceInItsOrder) {
    // This is checked at compile time, so adding or removing a row breaks the build rather than a
    // test run.
    static_assert(OptionDisplayNameTable.size() == 317);
    EXPECT_EQ(OptionDisplayNameTable.front().key, "LOG_NAME");
    EXPECT_EQ(OptionDisplayNameTable.front().id, 14899u);
    EXPECT_EQ(OptionDisplayNameTable[100].key, "PG_PDFTS"); // row 101, out of the id order
    EXPECT_EQ(OptionDisplayNameTable[100].id, 14543u);
    EXPECT_EQ(OptionDisplayNameTable.back().key, "BS_RIPMODE");
    EXPECT_EQ(OptionDisplayNameTable.back().id, 15042u);
}

TEST(DisplayNames, EveryEntryHasItsText) {
    std::set<unsigned> ids;
    for (const OptionDisplayNameEntry& entry : OptionDisplayNameTable) {
        // Each name must be non-empty and equal to the resource string loaded for the entry's id,
        // so the lookup returns the resource text unchanged.
        EXPECT_FALSE(GetPrintOptionDisplayName(entry.key).empty()) << entry.key;
        EXPECT_EQ(GetPrintOptionDisplayName(entry.key), platform::LoadResString(entry.id)) << entry.key;
        ids.insert(entry.id);
    }
    // The set has as many ids as the table has rows, which shows that no two keys share an id.
    EXPECT_EQ(ids.size(), 317u);
}

struct NameCase {
    const char* key;
    // An empty name is converted like any other, so "no name" is compared as an empty string.
    const char* name; // UTF-8; empty for "no name"
};

class DisplayNameOfKey : public testing::TestWithParam<NameCase> {};

// Each key is checked with two different second arguments, which must give the same text.
TEST_P(DisplayNameOfKey, IsTheStoredTextOrEmpty) {
    const NameCase& c = GetParam();
    EXPECT_EQ(GetPrintOptionDisplayName(c.key, 0), Sjis(c.name));
    EXPECT_EQ(GetPrintOptionDisplayName(c.key, 7), Sjis(c.name)); // the second argument changes nothing
}

// The lookup is exact. Lower case, a trailing space, the empty key, a shorter key (CL_ADUS) and
// unlisted keys all give an empty name. Distinct keys such as OT_2CPS_C and OT_2CPS_K may share
// one name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayNameOfKey,
    testing::Values(
        NameCase{"CL_CMODE", "カラーモード"}, NameCase{"BS_RIPMODE", "RIPの種類"},
        NameCase{"LOG_NAME", "論理プリンタ名"}, NameCase{"cl_cmode", ""}, NameCase{"CL_CMODE ", ""},
        NameCase{"", ""}, NameCase{"CL_ADUSR", "ユーザー調整"}, NameCase{"CL_ADUSRI", "画像用ユーザー調整"},
        NameCase{"CL_ADUS", ""}, NameCase{"PG_PTYPEB", ""}, NameCase{"OUT_SMX", ""},
        NameCase{"OT_2CPS_C", "2色印刷シミュレーション"}, NameCase{"OT_2CPS_K", "2色印刷シミュレーション"},
        NameCase{"OUT_R180", "出力画像を180"}, NameCase{"NOUI_USR_BY_SVR", "ユーザー名(NonUI"},
        NameCase{"FMT_VERSION", "ジョブ保存の際ののバージョン"},
        NameCase{"GR_SIZEX", "変更後の用紙サイズ（幅）"}, NameCase{"OT_PSOP", "コンポジットオーバープリント"},
        NameCase{"OUT_IMOR", "面付け-2x1 中とじオプション（出力範囲）"}));

// Every key in this set must name itself through the table; a key missing from it would show an
// empty name.
TEST(DisplayNames, KeysOfTheExportedOptionReportAllHaveNames) {
    for (const char* key : {"CL_PMODE", "SP_SPOPT", "OUT_BOTH", "CL_CMODE", "OUT_TRAY", "OUT_OFST",
                            "OUT_COLT", "OUT_STPL", "OUT_PNCH", "PG_PTYPE", "PG_MTWT", "PG_DUPBF", "PG_PPCL",
                            "OUT_BKLI", "PG_FITTN", "DOCOR_TAG", "PG_PTRAY"})
        EXPECT_FALSE(GetPrintOptionDisplayName(key).empty()) << key;
}

// With no resource module set, even a listed key gives the empty text.
TEST(DisplayNames, NoModuleGivesTheEmptyText) {
    catalog::test::ScopedResourceModule none(nullptr);
    EXPECT_EQ(GetPrintOptionDisplayName("CL_CMODE"), "");
}

// The module is checked before the texts, so a module that failed to load fails here rather than
// as a wrong text. The English texts are plain ASCII, so no Sjis conversion is needed.
TEST(DisplayNames, EnglishModuleNamesTheOptionsInEnglish) {
    catalog::test::ScopedResourceModule english(catalog::test::LoadEnglishModule());
    ASSERT_NE(platform::GetResourceInstance(), nullptr);
    EXPECT_EQ(GetPrintOptionDisplayName("CL_CMODE"), "Color Mode");
    EXPECT_EQ(GetPrintOptionDisplayName("BS_RIPMODE"), "RIP Type");
}

} // namespace
