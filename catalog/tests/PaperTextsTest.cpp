/*
 * Tests for the catalog's paper texts: the paper-size code lists offered per printer model type,
 * the ini setting that reorders them, paper-size names, custom-size formatting, the paper-size
 * change text of a job record, the job input text, and the tray and media texts. Only the
 * PaperSizeOrder fixture touches the file system. It gives each test its own folder and points the
 * host module path there, so the ini file that GetPaperSizeOrderSetting reads is the one WriteIni
 * wrote. The other tests only call the text functions and compare their output with CP932 text.
 */
#include "catalog/PaperTexts.h"

#include "platform/Files.h"
#include "platform/Process.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <cstring>
#include <vector>

namespace {

using catalog::PaperSizePair;
using testsupport::Cp932;

// The paper-size lists read an ini file beside the host program: each test gets its own folder as the host's.
class PaperSizeOrder : public ::testing::Test {
protected:
    // The folder is named after the running test, so no two tests share an ini file and a file
    // left by one test cannot change another's order.
    void SetUp() override {
        m_Folder = platform::JoinPath(testsupport::TestTempDir(),
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The error_code overload of create_directories reports failure instead of throwing. An
        // existing folder is no error.
        std::error_code error;
        std::filesystem::create_directories(m_Folder, error);
        // An ASSERT inside SetUp only returns from SetUp. Googletest then skips the test body
        // because a fatal failure was recorded.
        ASSERT_FALSE(error) << m_Folder;
        // The ini lookup happens beside this path, so the host file name matters only through its
        // folder. The last test replaces it with a double-byte name.
        m_Host.emplace(platform::JoinPath(m_Folder, "driverhost.exe"));
    }
    // Overwrites the whole file each call, so the loop in
    // MissingOrOtherSettingsKeepTheStandardOrder checks each text on its own.
    void WriteIni(const std::string& text) {
        ASSERT_TRUE(testsupport::WriteAll(platform::JoinPath(m_Folder, "RE_RuzaveVodiruv.ini"), text));
    }
    std::string m_Folder;
    // Held in an optional so a test can emplace a different host path. emplace destroys the
    // current scope before it builds the new one.
    std::optional<platform::ScopedHostModulePath> m_Host;
};

// Wraps the out-parameter call so results compare directly. The flags add the leading 0, the
// custom code 20 and the large sizes.
OptionValueList Sizes(int leadingZero, int allowCustom, int allowLarge, PrinterModelT model) {
    OptionValueList list;
    GetAllowedValues_PG_PSIZE(list, leadingZero, allowCustom, allowLarge, model);
    return list;
}

// With no flags, type 1 yields 22 codes in a fixed order that is not numeric. With all flags there
// are six more: 0 leads and 20 ends the list.
TEST_F(PaperSizeOrder, TypeOneWithoutLargeOrCustomSizes) {
    EXPECT_EQ(Sizes(0, 0, 0, 1), (OptionValueList{4,  2,  3,  1,  6,  7,  5,  9,  10, 11, 12,
                                                  13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24}));
    const OptionValueList all = Sizes(1, 1, 1, 1);
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(all.front(), 0);
    EXPECT_EQ(all.back(), 20);
}

// The array is indexed by model type, and each expected length is the full row with every flag
// set.
TEST_F(PaperSizeOrder, RowLengthsOfEveryModelType) {
    // With every flag set: the whole row of the type (10, 11 and unknown types have none).
    const std::array<std::size_t, 22> expected{0, 27, 31, 27, 31, 27, 35, 33, 27, 27, 0,
                                               0, 27, 42, 42, 44, 48, 37, 44, 44, 37, 0};
    for (PrinterModelT model = 0; model <= 21; ++model) {
        const std::size_t large = model == 2 ? 2u : 0u; // type 2 never offers its two doubled sizes (30, 38)
        // For type 2 the row holds 31 entries but only 29 are offered, because codes 30 and 38 are
        // withheld even with allowLarge set.
        EXPECT_EQ(Sizes(0, 1, 1, model).size(), expected[static_cast<std::size_t>(model)] - large) << model;
    }
}

// allowLarge is set here, yet 30 and 38 stay out while 48 appears exactly once.
TEST_F(PaperSizeOrder, TypeTwoNeverOffersTheDoubledSizes) {
    const OptionValueList sizes = Sizes(0, 1, 1, 2);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 30), 0);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 38), 0);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 48), 1);
}

// An empty row still gets the leading 0 when asked for (types 10 and 0). Without it the list is
// empty (type 11).
TEST_F(PaperSizeOrder, TypesWithoutARowGiveOnlyTheLeadingZero) {
    EXPECT_EQ(Sizes(1, 1, 1, 10), OptionValueList{0});
    EXPECT_EQ(Sizes(1, 1, 1, 0), OptionValueList{0});
    EXPECT_EQ(Sizes(0, 1, 1, 11), OptionValueList{});
}

// Setting 1 moves 20 from the end to just after the leading 0, giving 0, 20, 2, … on type 15. The
// count check proves the code is moved, not duplicated.
TEST_F(PaperSizeOrder, SettingOnePutsTheCustomSizeFirstOnTypeFifteen) {
    WriteIni("[CHANGE_PAPER_SIZE_ORDER]\r\nPAPER_SIZE_ORDER_SETTING=1\r\n");
    EXPECT_EQ(GetPaperSizeOrderSetting(), 1);
    const OptionValueList sizes = Sizes(1, 1, 0, 15);
    ASSERT_GE(sizes.size(), 3u);
    EXPECT_EQ(sizes[0], 0);
    EXPECT_EQ(sizes[1], 20);
    EXPECT_EQ(sizes[2], 2);
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 20), 1);
    // With allowCustom off there is no 20 to move, so the row starts with its own first code, 2.
    EXPECT_EQ(Sizes(0, 0, 0, 15).front(), 2); // without the custom size nothing moves
    EXPECT_EQ(Sizes(0, 1, 1, 13).back(), 20); // only type 15 reads the setting
}

// The setting file is found beside a host whose name holds "ソ", whose second byte is that of a backslash.
TEST_F(PaperSizeOrder, TheSettingIsFoundBesideAHostWithADoubleByteName) {
    // Replaces the host path from SetUp; the ini still goes into the same folder.
    m_Host.emplace(platform::JoinPath(m_Folder, Cp932("ソフト.exe")));
    WriteIni("[CHANGE_PAPER_SIZE_ORDER]\r\nPAPER_SIZE_ORDER_SETTING=1\r\n");
    EXPECT_EQ(GetPaperSizeOrderSetting(), 1);
    EXPECT_EQ(Sizes(0, 1, 1, 15).front(), 20);
}

// With no ini file the setting reads -1. Each text below leaves type 15 at its standard 44 entries
// (the same length as in the row table) with 20 last.
TEST_F(PaperSizeOrder, MissingOrOtherSettingsKeepTheStandardOrder) {
    EXPECT_EQ(GetPaperSizeOrderSetting(), -1); // no file
    EXPECT_EQ(Sizes(0, 1, 1, 15).back(), 20);
    const char* const others[] = {
        "[CHANGE_PAPER_SIZE_ORDER]\nPAPER_SIZE_ORDER_SETTING=abc\n", // no digits: 0
        "[CHANGE_PAPER_SIZE_ORDER]\nPAPER_SIZE_ORDER_SETTING=2\n",
        "[OTHER]\nPAPER_SIZE_ORDER_SETTING=1\n",
        "\xFF\xFE garbage without sections",
    };
    for (const char* text : others) {
        WriteIni(text);
        EXPECT_NE(GetPaperSizeOrderSetting(), 1) << text;
        EXPECT_EQ(Sizes(0, 1, 1, 15).back(), 20) << text;
        EXPECT_EQ(Sizes(0, 1, 1, 15).size(), 44u) << text;
    }
}

// Code 0 is named by the variant, and variant 3 has no text. Codes 90, 92, 102 and -1 are unnamed,
// and 96 of codes 1 to 101 have a name.
TEST(PaperSizeNames, CodeZeroDependsOnTheVariant) {
    EXPECT_EQ(GetPaperSizeName(0, 0), Cp932("変更しない"));
    EXPECT_EQ(GetPaperSizeName(0, 1), Cp932("イメージサイズに合わせる"));
    EXPECT_EQ(GetPaperSizeName(0, 2), Cp932("自動"));
    EXPECT_EQ(GetPaperSizeName(0, 3), "");
    EXPECT_EQ(GetPaperSizeName(90, 0), "");
    EXPECT_EQ(GetPaperSizeName(92, 0), "");
    EXPECT_EQ(GetPaperSizeName(102, 0), "");
    EXPECT_EQ(GetPaperSizeName(-1, 0), "");
    EXPECT_EQ(GetPaperSizeName(20, 0), Cp932("カスタム"));
    EXPECT_EQ(GetPaperSizeName(25, 0), "A0x2");
    EXPECT_EQ(GetPaperSizeName(91, 2), "26x19");
    EXPECT_EQ(GetPaperSizeName(101, 0), Cp932("四六8切"));
    // With a second argument of 5, GetValueText_PG_PSIZE gives code 0 the same text as variant 1
    // of GetPaperSizeName.
    EXPECT_EQ(GetValueText_PG_PSIZE(0, 5), Cp932("イメージサイズに合わせる"));
    int named = 0;
    for (int code = 1; code <= 101; ++code)
        named += GetPaperSizeName(code, 0).empty() ? 0 : 1;
    EXPECT_EQ(named, 96);
}

// Sizes are in hundredths of a millimetre, so 21000 is 210.00 mm. Unit 1 is mm, 2 is pt and 3 is
// inch: 210 / 25.4 = 8.268 inch and 210 × 72 / 25.4 = 595.28 pt. The later flags give whole
// numbers, the custom prefix and the standard-name lookup.
TEST(CustomPaperSizes, FormsOfTheText) {
    const PaperSizePair a4{21000, 29700};
    EXPECT_EQ(FormatCustomPaperSize(a4, 1, 0, 0, 1), "A4");
    EXPECT_EQ(FormatCustomPaperSize(a4, 1, 0, 0, 0), "210.00x297.00mm");
    EXPECT_EQ(FormatCustomPaperSize(a4, 3, 0, 0, 0), "8.268x11.693inch");
    EXPECT_EQ(FormatCustomPaperSize(a4, 1, 1, 0, 0), "210x297mm");
    EXPECT_EQ(FormatCustomPaperSize(a4, 1, 0, 1, 0), Cp932("カスタム(210.00x297.00mm)"));
    // A zero side is left out and only the other side is printed. Both zero, or any negative side,
    // gives an empty text.
    EXPECT_EQ(FormatCustomPaperSize({0, 29700}, 1, 0, 0, 1), "297.00mm");
    EXPECT_EQ(FormatCustomPaperSize({21000, 0}, 2, 0, 0, 1), "595.28pt");
    EXPECT_EQ(FormatCustomPaperSize({0, 0}, 1, 0, 1, 1), "");
    EXPECT_EQ(FormatCustomPaperSize({-1, 29700}, 1, 0, 1, 1), "");
    EXPECT_EQ(FormatCustomPaperSize({21000, -1}, 1, 0, 1, 1), "");
    // Within 1.8 mm of A4 still names A4; beyond, the numbers.
    EXPECT_EQ(FormatCustomPaperSize({21180, 29700}, 1, 0, 0, 1), "A4");
    EXPECT_EQ(FormatCustomPaperSize({21190, 29700}, 1, 0, 0, 1), "211.90x297.00mm");
    // The input is in tenths: 2970 × 2100 is A4 turned sideways, named "A4L". For 1234 tenths,
    // 123.4 mm in unit 4 is 123.4 × 4 = 493.60.
    EXPECT_EQ(FormatCustomPaperSizeFromTenthsMm({2970, 2100}, 1), "A4L");
    EXPECT_EQ(FormatCustomPaperSizeFromTenthsMm({1234, 2345}, 4), Cp932("493.60x938.00級"));
    // A size of the job record far beyond the 32-bit hundredths does not wrap.
    EXPECT_EQ(FormatCustomPaperSizeFromTenthsMm({0x7FFFFFFF, 0}, 1), "21474836.47mm");
}

TEST(CustomPaperSizes, NumbersWithUnits) {
    EXPECT_EQ(FormatValueWithUnit(1.5, 2, 0, 0), "1.50");
    EXPECT_EQ(FormatValueWithUnit(1.5, 2, 0, 1), "1");
    EXPECT_EQ(FormatValueWithUnit(-0.7, 1, 0, 1), "0");
    EXPECT_EQ(FormatValueWithUnit(2.5, 3, 1, 0), "2.500inch");
    EXPECT_EQ(FormatValueWithUnit(1e300, 1, 1, 1), "2147483647mm");
    // FormatLengthValue takes millimetres and converts them: 25.4 mm is 1.000 inch and 10 mm in
    // unit 4 is 40.
    EXPECT_EQ(FormatLengthValue(25.4, 3, 1, 0), "1.000inch");
    EXPECT_EQ(FormatLengthValue(10, 5, 1, 0), "0.00"); // no such unit: 0 and no name
    EXPECT_EQ(FormatLengthValue(10, 4, 1, 1), Cp932("40級"));
}

// Codes 0 and -1 have no text. For code 20 the size gives the text, and with the lookup flag off
// no standard name replaces it.
TEST(PaperSizeTexts, StandardAndCustomCodes) {
    EXPECT_EQ(GetPaperSizeText(3, {}, 1, 1, 0), "A4");
    EXPECT_EQ(GetPaperSizeText(0, {}, 1, 1, 0), "");
    EXPECT_EQ(GetPaperSizeText(-1, {}, 1, 1, 0), "");
    EXPECT_EQ(GetPaperSizeText(20, {21000, 29700}, 1, 0, 1), Cp932("カスタム(210x297mm)"));
    EXPECT_EQ(GetPaperSizeText(20, {21000, 29700}, 1, 1, 0), "210.00x297.00mm"); // no standard-name lookup
    // Sizes are compared only when both codes are 20. Other equal codes match whatever their
    // sizes.
    EXPECT_TRUE(IsSamePaperSize(3, {1, 2}, 3, {5, 6}));
    EXPECT_FALSE(IsSamePaperSize(3, {}, 2, {}));
    EXPECT_TRUE(IsSamePaperSize(20, {100, 200}, 20, {100, 200}));
    EXPECT_FALSE(IsSamePaperSize(20, {100, 200}, 20, {100, 201}));
}

// A job record head with the fields that the texts read.
struct JobFixture {
    // The head is zero-filled to kHeadSize, so any field not written reads as 0 and a queue name
    // copied without its terminator is still terminated.
    std::vector<std::uint8_t> head = std::vector<std::uint8_t>(catalog::JobRecordView::kHeadSize, 0);
    ddb::CPrintOption option;
    // The paper-size code starts at -1, which reads as unset in FormatPaperSizeChange.
    JobFixture() { PutInt(catalog::JobRecordView::kPaperSizeCode, -1); }
    // Copies the four bytes in host byte order with memcpy, so offsets need no alignment.
    void PutInt(std::size_t offset, std::int32_t value) { std::memcpy(head.data() + offset, &value, 4); }
    void PutQueue(const char* name) {
        std::memcpy(head.data() + catalog::JobRecordView::kQueueName, name, std::strlen(name));
    }
    // The view borrows head and option, so the fixture must outlive every view taken from it.
    catalog::JobRecordView View() const { return {head, &option}; }
};

// With document format 4 the document's size shows as unknown, followed by the job's size if it
// has one. With format 1 the option's PG_PPSIZE is the document side, and equal codes print once.
TEST(PaperSizeChange, OfImagesAndOfDocuments) {
    JobFixture tiff;
    tiff.PutInt(catalog::JobRecordView::kDocumentFormat, 4);
    tiff.PutInt(catalog::JobRecordView::kPaperSizeCode, 3);
    EXPECT_EQ(FormatPaperSizeChange(tiff.View(), 1), Cp932("<不明> → A4"));
    tiff.PutInt(catalog::JobRecordView::kPaperSizeCode, -1);
    EXPECT_EQ(FormatPaperSizeChange(tiff.View(), 1), Cp932("<不明>"));

    JobFixture ps;
    ps.PutInt(catalog::JobRecordView::kDocumentFormat, 1);
    ps.PutInt(catalog::JobRecordView::kPaperSizeCode, 3);
    ps.option.m_Record.PG_PPSIZE = 3;
    EXPECT_EQ(FormatPaperSizeChange(ps.View(), 1), "A4");
    ps.PutInt(catalog::JobRecordView::kPaperSizeCode, 1);
    EXPECT_EQ(FormatPaperSizeChange(ps.View(), 1), Cp932("A4 → A3"));
    // A custom document size against a custom job size of other dimensions (job sizes in 1/10 mm).
    ps.option.m_Record.PG_PPSIZE = 20;
    ps.option.m_Record.PG_PPSIZEX = 10000;
    ps.option.m_Record.PG_PPSIZEY = 20000;
    ps.PutInt(catalog::JobRecordView::kPaperSizeCode, 20);
    ps.PutInt(catalog::JobRecordView::kPaperSize, 1000);
    ps.PutInt(catalog::JobRecordView::kPaperSize + 4, 2000);
    EXPECT_EQ(FormatPaperSizeChange(ps.View(), 1), "100.00x200.00mm");
    ps.PutInt(catalog::JobRecordView::kPaperSize + 4, 2100);
    EXPECT_EQ(FormatPaperSizeChange(ps.View(), 1), Cp932("100.00x200.00mm → 100.00x210.00mm"));
    // A head cut short reads as defaults.
    catalog::JobRecordView cut{std::span<const std::uint8_t>(ps.head.data(), 100), nullptr};
    EXPECT_EQ(FormatPaperSizeChange(cut, 1), "");
}

// Channel 11 with an empty queue names a default queue. Either marker (an int at kMarkerA or a
// byte at kMarkerB) wraps the text in parentheses, and job kind 1 overrides everything with "-".
TEST(JobInputText, ChannelQueueAndMarkers) {
    JobFixture job;
    EXPECT_EQ(GetJobInputText(nullptr), "");
    job.option.m_Extension.m_JobInputChannel = 11;
    auto view = job.View();
    EXPECT_EQ(GetJobInputText(&view), Cp932("JDF受信サーバー/デフォルト"));
    job.option.m_Extension.m_JobInputChannel = 2;
    job.PutQueue("A");
    EXPECT_EQ(GetJobInputText(&view), Cp932("ホットフォルダ/A"));
    job.option.m_Extension.m_JobInputChannel = 0;
    // strlen of "\0" is 0, so nothing is copied. The next line clears the first queue byte that
    // "A" had set.
    job.PutQueue("\0");
    job.head[catalog::JobRecordView::kQueueName] = 0;
    EXPECT_EQ(GetJobInputText(&view), "AppleTalk");
    job.PutInt(catalog::JobRecordView::kMarkerA, 1);
    EXPECT_EQ(GetJobInputText(&view), "(AppleTalk)");
    job.PutInt(catalog::JobRecordView::kMarkerA, 0);
    job.head[catalog::JobRecordView::kMarkerB] = 1;
    EXPECT_EQ(GetJobInputText(&view), "(AppleTalk)");
    job.PutInt(catalog::JobRecordView::kJobKind, 1);
    EXPECT_EQ(GetJobInputText(&view), "-");
    // A queue name without its terminator is read no further than its field.
    JobFixture unterminated;
    // Filling from kQueueName to the end also fills the marker byte, which is why the expected
    // text is parenthesised. Only 256 bytes of the name are read.
    std::fill(unterminated.head.begin() + catalog::JobRecordView::kQueueName, unterminated.head.end(), 'Q');
    unterminated.option.m_Extension.m_JobInputChannel = 1;
    auto longView = unterminated.View();
    EXPECT_EQ(GetJobInputText(&longView),
              "(LPD/" + std::string(256, 'Q') + ")"); // the marker byte is 'Q' too
}

// The second argument picks one of four text kinds (0 to 3), and kind 4 has no text. Kind 2 holds
// a "%s" placeholder and kind 3 holds an escaped "%%s".
TEST(TrayTexts, FourKinds) {
    EXPECT_EQ(GetValueText_PG_PTRAY(11, 0, 0), "");
    EXPECT_EQ(GetValueText_PG_PTRAY(11, 3, 0), " (%%s)");
    EXPECT_EQ(GetValueText_PG_PTRAY(5, 0, 0), Cp932("手差しトレイ"));
    EXPECT_EQ(GetValueText_PG_PTRAY(5, 1, 0), "M");
    EXPECT_EQ(GetValueText_PG_PTRAY(5, 2, 0), "");
    EXPECT_EQ(GetValueText_PG_PTRAY(1, 2, 0), Cp932("トレイ１ (%s)"));
    EXPECT_EQ(GetValueText_PG_PTRAY(8, 1, 0), Cp932("合紙/表紙"));
    EXPECT_EQ(GetValueText_PG_PTRAY(25, 3, 0), "S (%%s)");
    EXPECT_EQ(GetValueText_PG_PTRAY(20, 0, 0), Cp932("ジョブと同じ"));
    EXPECT_EQ(GetValueText_PG_PTRAY(20, 1, 1), Cp932("ジョブ設定を使用"));
    EXPECT_EQ(GetValueText_PG_PTRAY(22, 0, 0), Cp932("手差しトレイ（短辺とじ）"));
    EXPECT_EQ(GetValueText_PG_PTRAY(22, 1, 0), "");
    EXPECT_EQ(GetValueText_PG_PTRAY(1, 4, 0), "");
}

// Arguments are type, weight, colour, preprinted, punch, sheets per set and model. A weight of
// 0xFFFF or -1 elsewhere leaves that part out. Type 286 drops the weight, preprint and punch
// parts, and only type 290 adds the sheets-per-set part.
TEST(MediaTexts, PartsOnlyWhereTheyApply) {
    EXPECT_EQ(GetMediaDescription(0, 0xFFFF, -1, -1, -1, -1, 15), Cp932("普通紙1（フルカラー用）"));
    EXPECT_EQ(GetMediaDescription(280, 128, 1, 1, 2, 3, 15),
              Cp932("普通紙(非コート紙),128g/m2,白,プレプリント紙オン,パンチ穴3穴"));
    EXPECT_EQ(GetMediaDescription(286, 128, 1, 1, 2, 3, 15), Cp932("フィルム,白"));
    EXPECT_EQ(GetMediaDescription(290, 0xFFFF, -1, -1, -1, 3, 15),
              Cp932("インデックス紙-普通紙(非コート紙),1組の枚数:3"));
    EXPECT_EQ(GetMediaDescription(296, 0xFFFF, -1, -1, -1, 3, 15),
              Cp932("フルカットタブ-普通紙(非コート紙)"));
    EXPECT_EQ(GetMediaDescription(30, 200, 5, 1, 1, -1, 13), Cp932("はがき,200g/m2,ピンク"));
    // On model 1 only the type name remains, even with a weight and colour given.
    EXPECT_EQ(GetMediaDescription(0, 200, 5, 1, 1, -1, 1), Cp932("普通紙1（フルカラー用）"));
    EXPECT_EQ(FormatPaperWeightGsm(128), "128g/m2");
    EXPECT_EQ(FormatPaperWeightGsm(0xFFFF), "");
    EXPECT_EQ(GetPaperTypeAndWeightText(0, 1, 13), Cp932("普通紙"));
    EXPECT_EQ(GetPaperTypeAndWeightText(30, 4, 13), Cp932("はがき,129～150g/m2"));
    EXPECT_EQ(GetPaperTypeAndWeightText(287, 2, 15), Cp932("はがき(非コート紙),91～105g/m2"));
    EXPECT_EQ(GetPaperTypeAndWeightText(-1, -1, 13), "");
}

} // namespace
