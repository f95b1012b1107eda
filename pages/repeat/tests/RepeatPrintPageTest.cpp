// The repeat print page on real controls under Wine: what a record shows (values it cannot show kept), what
// the controls store, the refusals of the custom size, origin and margins, the state icons, and the repeat
// count: none without a job (the rotation box off), the count with a job (with and without rotation, even
// margins ignoring origin and margins), "不明" for an unusable edit, the unknown-size text, and 1 x 1 where
// the origin lies beyond the sheet. Each table runs in one sheet; the record is handed to it again between
// rows.
#include "../PropRepeatPrint.h"
#include "../RepeatResources.h"
#include "sheet/pagetest/PageSheet.h"

#include "catalog/PaperTexts.h"
#include "controls/ComboRules.h"
#include "device/JobRecords.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PaperGeometry.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kRepeat = PageType_RepeatPrint;
constexpr int kA4 = 2;
constexpr int kCustom = 20;

// Factory defaults of model 13 in repeat mode, with the given options set (text form).
ddb::CPrintOption RepeatRecord(const Values& values) {
    return With(values, WithValues({{key::RPT_RPTP, "1"}}));
}
bool RepeatShows(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}

class RepeatPrintPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(RepeatPrintPage, RecordShowsInTheControlsAndAVisitKeepsIt) {
    PaperSizePair minimum{};
    PaperSizePair maximum{};
    GetCustomPaperSizeRange(&minimum, &maximum, 13, false);
    struct Case {
        const char* name;
        Values values;
        int printable, paper;
        const char* width;
        const char* origin;
        const char* margin;
        int sizeIndex;
    };
    const std::vector<Case> cases = {
        {"not set",
         {{key::RPT_RIPS, "-1"},
          {key::RPT_OPSX, "0"},
          {key::RPT_BPTX, "-0.01"},
          {key::RPT_MGNX, "-0.01"},
          {key::RPT_OPSZ, "-1"}},
         BST_CHECKED,
         BST_UNCHECKED,
         minimum.width > 0 ? "297.00" : "0.00",
         "0.00",
         "0.00",
         0},
        {"outside",
         {{key::RPT_RIPS, "1"},
          {key::RPT_OPSX, "99999.00"},
          {key::RPT_BPTX, "300.00"},
          {key::RPT_MGNX, "244.01"},
          {key::RPT_OPSZ, "999"}},
         BST_UNCHECKED,
         BST_CHECKED,
         "297.00",
         "0.00",
         "0.00",
         0},
        {"inside",
         {{key::RPT_RIPS, "0"}, {key::RPT_BPTX, "244.00"}, {key::RPT_MGNX, "12.50"}},
         BST_CHECKED,
         BST_UNCHECKED,
         nullptr,
         "244.00",
         "12.50",
         -2},
    };
    PageSheet<CPropRepeatPrint> sheet(SheetMode_Printer, kRepeat, RepeatRecord({}));
    sheet.Run(
        [&](CPropRepeatPrint& repeat, HWND page) {
            const std::vector<int>& sizes = repeat.RowList(IDC_RPT_SIZE).values;
            ASSERT_FALSE(sizes.empty());
            EXPECT_EQ(std::count(sizes.begin(), sizes.end(), 0), 0) << "no leading entry";
            for (int code : sizes)
                EXPECT_FALSE(IsAlternatePaperSizeIndex(code) || IsLargePaperSizeIndex(code)) << code;
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const ddb::CPrintOption original = RepeatRecord(c.values);
                sheet.Reload(original);
                EXPECT_EQ(Checked(page, IDC_RPT_RIP_PRINTABLE), c.printable);
                EXPECT_EQ(Checked(page, IDC_RPT_RIP_PAPER), c.paper);
                if (c.width != nullptr) {
                    EXPECT_EQ(Text(page, IDC_RPT_WIDTH), c.width);
                }
                EXPECT_EQ(Text(page, IDC_RPT_ORIGIN_X), c.origin);
                EXPECT_EQ(Text(page, IDC_RPT_MARGIN_X), c.margin);
                if (c.sizeIndex >= 0) {
                    EXPECT_EQ(ComboSel(page, IDC_RPT_SIZE), c.sizeIndex);
                }
                EXPECT_EQ(Text(page, IDC_RPT_COUNT), "") << "no job, no count";
                EXPECT_FALSE(Enabled(page, IDC_RPT_ALLOW_ROTATION)) << "no count, no rotation";
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(SameBytes(sheet.Record(), original)) << "a visit keeps what the page cannot show";
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

TEST_F(RepeatPrintPage, ControlsStoreAndIconsFollowTheBoxes) {
    PageSheet<CPropRepeatPrint> sheet(
        SheetMode_Printer, kRepeat,
        RepeatRecord({{key::RPT_R180, "0"}, {key::RPT_BLNK, "0"}, {key::RPT_RIPS, "0"}}));
    sheet.Run([&](CPropRepeatPrint& repeat, HWND page) {
        EXPECT_TRUE(RepeatShows(page, IDC_RPT_UPRIGHT_ICON));
        EXPECT_FALSE(RepeatShows(page, IDC_RPT_TURNED_ICON));
        EXPECT_TRUE(RepeatShows(page, IDC_RPT_PACKED_ICON));
        EXPECT_FALSE(RepeatShows(page, IDC_RPT_EVEN_ICON));
        ClickButton(page, IDC_RPT_ROTATE180);
        ClickButton(page, IDC_RPT_EVEN_MARGINS);
        EXPECT_FALSE(RepeatShows(page, IDC_RPT_UPRIGHT_ICON));
        EXPECT_TRUE(RepeatShows(page, IDC_RPT_TURNED_ICON));
        EXPECT_FALSE(RepeatShows(page, IDC_RPT_PACKED_ICON));
        EXPECT_TRUE(RepeatShows(page, IDC_RPT_EVEN_ICON));
        ClickButton(page, IDC_RPT_RIP_PAPER);
        SetEditText(page, IDC_RPT_ORIGIN_X, "10");
        SetEditText(page, IDC_RPT_MARGIN_Y, "5.5");
        const std::vector<int>& sizes = repeat.RowList(IDC_RPT_SIZE).values;
        ASSERT_GT(sizes.size(), 1u);
        SelectComboIndex(page, IDC_RPT_SIZE, 1);
        ASSERT_TRUE(sheet.Confirm());
        const ddb::CPrintOption& out = sheet.Record();
        EXPECT_EQ(Value(out, key::RPT_R180), 1);
        EXPECT_EQ(Value(out, key::RPT_BLNK), 1);
        EXPECT_EQ(Value(out, key::RPT_RIPS), 1);
        EXPECT_EQ(Value(out, key::RPT_BPTX), 1000);
        EXPECT_EQ(Value(out, key::RPT_MGNY), 550);
        EXPECT_EQ(Value(out, key::RPT_OPSZ), sizes[1]);
        EXPECT_TRUE(services.messageBoxes.empty());
    });
}

TEST_F(RepeatPrintPage, RefusalsNameTheLimitsAndFocusTheEdit) {
    struct Case {
        int edit;
        const char* text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {IDC_RPT_ORIGIN_X, "244.01", "開始原点の幅方向は0.00mm～244.00mmを指定してください。"},
        {IDC_RPT_ORIGIN_Y, "", "開始原点の長さ方向は0.00mm～244.00mmを指定してください。"},
        {IDC_RPT_MARGIN_X, "-1", "マージンの幅方向は0.00mm～244.00mmを指定してください。"},
        {IDC_RPT_MARGIN_Y, "x", "マージンの長さ方向は0.00mm～244.00mmを指定してください。"},
        {IDC_RPT_WIDTH, "0", nullptr},
    };
    PageSheet<CPropRepeatPrint> sheet(SheetMode_Printer, kRepeat, RepeatRecord({}));
    sheet.Run(
        [&](CPropRepeatPrint& repeat, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.edit);
                sheet.Reload(RepeatRecord({}));
                services.messageBoxes.clear();
                if (!Enabled(page, c.edit))
                    continue;
                services.AnswerMessageBox(IDOK);
                SetEditText(page, c.edit, c.text);
                EXPECT_EQ(repeat.Validate(), 0);
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                if (c.message != nullptr) {
                    EXPECT_EQ(services.messageBoxes[0].text, Cp932(c.message));
                }
                EXPECT_EQ(repeat.GetPendingFocus(), c.edit);
            }
        },
        PSBTN_CANCEL);
}

// With a job the count is the geometry's for the document's paper on the output sheet: rotation where it
// fits more (and said so), even margins ignore origin and margins, an origin beyond the sheet gives 1 x 1
// (never a count from a negative amount read as unsigned), an unusable edit "不明", a paper without a size
// the unknown-size text. The rotation box is on exactly while a count is shown.
TEST_F(RepeatPrintPage, RepeatCountWithAJob) {
    ddb::CJobInfo job;
    job.m_Head.m_PaperSize = -1;
    PageSheet<CPropRepeatPrint> sheet(SheetMode_JobEdit, kRepeat, RepeatRecord({}));
    sheet.Sheet().m_EditedJob = &job;
    sheet.Run(
        [&](CPropRepeatPrint& repeat, HWND page) {
            const std::vector<int>& sizes = repeat.RowList(IDC_RPT_SIZE).values;
            const auto custom = std::find(sizes.begin(), sizes.end(), kCustom);
            ASSERT_NE(custom, sizes.end()) << "the custom size is offered";
            struct Case {
                const char* name;
                Values values;
                bool rotation;
                bool even;
            };
            const std::vector<Case> cases = {
                {"A4 on 600 x 420, no rotation", {}, false, false},
                {"A4 on 600 x 420, rotation", {{key::RPT_PROT, "1"}}, true, false},
                {"origin and margins", {{key::RPT_BPTX, "100.00"}, {key::RPT_MGNY, "20.00"}}, false, false},
                {"even margins ignore them",
                 {{key::RPT_BPTX, "100.00"}, {key::RPT_MGNY, "20.00"}, {key::RPT_BLNK, "1"}},
                 false,
                 true},
                {"origin beyond the sheet", {{key::RPT_BPTX, "244.00"}, {key::RPT_OPSX, "200.00"}}, false, false},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                Values values = {{key::PG_PSIZE, "2"},  {key::PG_CSIZX, "210.00"}, {key::PG_CSIZY, "297.00"},
                                 {key::RPT_OPSZ, "20"}, {key::RPT_OPSX, "600.00"}, {key::RPT_OPSY, "420.00"},
                                 {key::RPT_RIPS, "1"},  {key::RPT_PROT, "0"},      {key::RPT_BLNK, "0"},
                                 {key::RPT_BPTX, "0"},  {key::RPT_BPTY, "0"},      {key::RPT_MGNX, "0"},
                                 {key::RPT_MGNY, "0"}};
                for (const auto& value : c.values)
                    values.push_back(value);
                const ddb::CPrintOption record = RepeatRecord(values);
                sheet.Reload(record);
                int rows = 0, columns = 0;
                bool rotated = false;
                const auto mm = [&](OptionKey key) {
                    return c.even && std::string(key).rfind("RPT_", 0) == 0 ? 0 : Value(record, key) / 10;
                };
                const PaperSizePair output{Value(record, key::RPT_OPSX) / 10, Value(record, key::RPT_OPSY) / 10};
                CountFittingPages(13, kA4, {2100, 2970}, kCustom, output, c.rotation, true, mm(key::RPT_BPTX),
                                  mm(key::RPT_BPTY), 0, 0, mm(key::RPT_MGNX), mm(key::RPT_MGNY), rows, columns,
                                  rotated, 0, 0);
                const std::string expected =
                    Cp932("原稿サイズは") +
                    GetPaperSizeText(kA4, {21000, 29700}, LengthUnit_Millimeter, 0, 0) +
                    Cp932("です。\r\nリピート回数は") + std::to_string(rows * columns) +
                    Cp932("回です。\r\n(縦方向") + std::to_string(rows) + Cp932("回, 横方向") +
                    std::to_string(columns) + Cp932("回)\r\n") +
                    (rotated ? Cp932("イメージを回転してリピートします。") : std::string());
                EXPECT_EQ(Text(page, IDC_RPT_COUNT), expected);
                EXPECT_EQ(repeat.m_CountDown, rows);
                EXPECT_EQ(repeat.m_CountAcross, columns);
                EXPECT_TRUE(Enabled(page, IDC_RPT_ALLOW_ROTATION));
                if (std::string(c.name) == "origin beyond the sheet") {
                    EXPECT_EQ(rows, 1);
                    EXPECT_EQ(columns, 1);
                }
            }
            // An unusable edit: "不明" and the rotation box off.
            SetEditText(page, IDC_RPT_MARGIN_X, "x");
            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_RPT_MARGIN_X, EN_KILLFOCUS),
                           reinterpret_cast<LPARAM>(::GetDlgItem(page, IDC_RPT_MARGIN_X)));
            EXPECT_EQ(Text(page, IDC_RPT_COUNT), Cp932("不明"));
            EXPECT_FALSE(Enabled(page, IDC_RPT_ALLOW_ROTATION));
            // A paper with no size text.
            sheet.Reload(RepeatRecord({{key::PG_PSIZE, "0"}, {key::PG_PPSIZE, "0"}}));
            job.m_Head.m_PaperSize = 0;
            repeat.UpdateRepeatCount();
            EXPECT_EQ(Text(page, IDC_RPT_COUNT),
                      Cp932("イメージサイズが不明のため、リピート回数が計算できません。"));
            EXPECT_FALSE(Enabled(page, IDC_RPT_ALLOW_ROTATION));
        },
        PSBTN_CANCEL);
}

// The document's paper the count is made for: the record's paper size where one is set; else the job's where
// the job does not know its size (-1: no size text, no count); else the record's paper of the document
// (PG_PPSIZE with its sizes, fields the option-by-key reading does not know). The text names that paper, and
// the rotation box is on exactly with a count. On the output sheet of 297 x 420 mm an A4 page fits twice, as
// "A4L" (297 x 210 mm), in two rows of one; so does a custom page of 150 x 200 mm.
TEST_F(RepeatPrintPage, CountNamesTheDocumentsPaper) {
    ddb::CJobInfo job;
    struct Case {
        const char* name;
        Values values;
        int jobPaper; // the job's paper size code (its sheet 297 x 420 mm; the output sheet is the same)
        // The count's text (UTF-8), or none: the paper is not known.
        const char* text;
    };
    const std::vector<Case> cases = {
        {"the record's paper size",
         {{key::PG_PSIZE, "2"}, {key::PG_CSIZX, "210.00"}, {key::PG_CSIZY, "297.00"}},
         3,
         "原稿サイズはA4Lです。\r\nリピート回数は2回です。\r\n(縦方向2回, 横方向1回)\r\n"},
        {"the job's paper, which the job does not know",
         {{key::PG_PSIZE, "0"},
          {key::PG_PPSIZE, "2"},
          {key::PG_PPSIZEX, "210.00"},
          {key::PG_PPSIZEY, "297.00"}},
         -1,
         nullptr},
        {"the document's paper where the job knows its size",
         {{key::PG_PSIZE, "0"},
          {key::PG_PPSIZE, "2"},
          {key::PG_PPSIZEX, "210.00"},
          {key::PG_PPSIZEY, "297.00"}},
         3,
         "原稿サイズはA4Lです。\r\nリピート回数は2回です。\r\n(縦方向2回, 横方向1回)\r\n"},
        {"a custom document paper",
         {{key::PG_PSIZE, "0"},
          {key::PG_PPSIZE, "20"},
          {key::PG_PPSIZEX, "150.00"},
          {key::PG_PPSIZEY, "200.00"}},
         3,
         "原稿サイズはカスタム(150.00x200.00mm)です。\r\n"
         "リピート回数は2回です。\r\n(縦方向2回, 横方向1回)\r\n"},
    };
    PageSheet<CPropRepeatPrint> sheet(SheetMode_JobEdit, kRepeat, RepeatRecord({}));
    sheet.Sheet().m_EditedJob = &job;
    sheet.Run(
        [&](CPropRepeatPrint& repeat, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                job.m_Head.m_PaperSize = c.jobPaper;
                job.m_Head.m_PaperWidth = 2970;
                job.m_Head.m_PaperHeight = 4200;
                Values values = {{key::RPT_OPSZ, "20"}, {key::RPT_OPSX, "297.00"}, {key::RPT_OPSY, "420.00"},
                                 {key::RPT_RIPS, "1"},  {key::RPT_PROT, "0"},      {key::RPT_BLNK, "0"},
                                 {key::RPT_BPTX, "0"},  {key::RPT_BPTY, "0"},      {key::RPT_MGNX, "0"},
                                 {key::RPT_MGNY, "0"}};
                values.insert(values.end(), c.values.begin(), c.values.end());
                sheet.Reload(RepeatRecord(values));
                if (c.text == nullptr) {
                    EXPECT_EQ(Text(page, IDC_RPT_COUNT),
                              Cp932("イメージサイズが不明のため、リピート回数が計算できません。"));
                    EXPECT_EQ(repeat.m_RepeatCountValid, 0);
                    EXPECT_FALSE(Enabled(page, IDC_RPT_ALLOW_ROTATION));
                    continue;
                }
                EXPECT_EQ(Text(page, IDC_RPT_COUNT), Cp932(c.text));
                EXPECT_EQ(repeat.m_RepeatCountValid, 1);
                EXPECT_TRUE(Enabled(page, IDC_RPT_ALLOW_ROTATION));
            }
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

} // namespace
