// The job status strip in the job sheet modes under Wine: made by the sheet when a job is attached, placed
// above the pages, and its two rows' texts, colours and column widths. The texts are made once, when the
// strip opens, so each case runs in a sheet of its own.
#include "../PropStatusDialog.h"

#include "device/JobTexts.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/test/SheetFixture.h"
#include "testsupport/Cp932.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using testsupport::Cp932;

// The one model passed to SetOptionData; the expected status text below is built from the same
// model 13 with a count of 1.
constexpr int kStripModels[] = {13};

// Reads the text of row 0 (iItem stays 0 from value-initialisation) in the given column; the
// zeroed buffer makes a failed send return an empty string, and longer texts are cut to 511 bytes.
std::string RowText(CCommonPrinterStatusListCtrl& list, int column) {
    char buffer[512] = {};
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    ::SendMessageA(list.m_hWnd, LVM_GETITEMTEXTA, 0, reinterpret_cast<LPARAM>(&item));
    return buffer;
}

// Maps both corners of the child's screen rectangle into the sheet's client coordinates, so
// positions of the strip and the active page can be compared directly.
RECT RectInSheet(HWND sheet, HWND child) {
    RECT rect{};
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// One sheet configuration and the info-row texts it must produce, in column order; a shorter
// vector means the trailing columns stay empty.
struct StripCase {
    const char* name;
    SheetModeT mode;
    std::int32_t pageCount;
    const char* userName;
    const char* owner3; // the extension's third owner text
    std::vector<std::string> infoTexts;
};

TEST(StatusStrip, ShowsTheJobAboveThePages) {
    ScriptedServices services;
    const ScopedStatusStripRegistration strip([] { return std::make_unique<CPropStatusDialog>(); });
    const std::string unknown = Cp932("<不明>");
    const std::string paper = Cp932("用紙サイズ：") + unknown;
    const StripCase cases[] = {
        {"job edit, nothing known",
         SheetMode_JobEdit,
         -1,
         "",
         "",
         {Cp932("所有者：") + unknown, Cp932("ページ数：") + unknown, paper}},
        {"job edit, owner and pages",
         SheetMode_JobEdit,
         12,
         "user",
         "third",
         {Cp932("所有者：user"), Cp932("ページ数：12"), paper}},
        {"next owner text",
         SheetMode_OneBit,
         3,
         "",
         "third",
         {Cp932("所有者：third"), Cp932("ページ数：3"), paper}},
        {"build option: no paper size",
         SheetMode_BuildOpt,
         5,
         "user",
         "",
         {Cp932("所有者：user"), Cp932("ページ数：5")}},
        {"build edit",
         SheetMode_BuildEdit,
         7,
         "user",
         "",
         {Cp932("所有者：user"), Cp932("ページ数：7"), paper}},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        ddb::CJobInfo job;
        job.m_Head.m_PrinterIndex = 0;
        // A page count of -1 is shown as the unknown text, as the first case expects.
        job.m_Head.m_PageCount = c.pageCount;
        ddb::CPrintOption record;
        record.m_Extension.Set_USR_NAME(c.userName);
        // Writes the third owner text at byte 96 of the extension; the "next owner text" case
        // shows it is used when the user name is empty, and with both empty the owner is unknown.
        std::strcpy(reinterpret_cast<char*>(&record.m_Extension) + 96, c.owner3);
        sheettest::SheetFixture fixture({.mode = c.mode, .pageTypes = {0}});
        CPrintOptionPropSheet& sheet = fixture.Sheet();
        sheet.SetOptionData(0, &record, nullptr, &job, 1, kStripModels, 0, nullptr, nullptr, 1, 0);
        ModalScript script;
        // Runs while the sheet is modal; pressing Cancel at the end is what lets DoModal return.
        script.Then([&](CWnd&) {
            auto* shown = dynamic_cast<CPropStatusDialog*>(sheet.m_StatusDialog.get());
            ASSERT_NE(shown, nullptr);
            ASSERT_TRUE(::IsWindowVisible(shown->m_hWnd));
            EXPECT_EQ(shown->InfoTexts(), c.infoTexts);
            // Always checks three columns, so a mode without the paper-size text (build option)
            // must leave column 2 empty.
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_EQ(RowText(shown->m_InfoList, static_cast<int>(i)),
                          i < c.infoTexts.size() ? c.infoTexts[i] : std::string())
                    << i;
            // The status row is the label followed by the same job status text the device code
            // gives for this job, count and model.
            EXPECT_EQ(shown->StatusText(), Cp932("ジョブ状態：") + GetJobInfoStatusText(job, 1, 13));
            EXPECT_EQ(RowText(shown->m_StatusList, 0), shown->StatusText());
            EXPECT_EQ(shown->m_StatusList.m_BackColor, CPropStatusDialog::StatusRowColour);
            EXPECT_EQ(shown->m_InfoList.m_BackColor, CPropStatusDialog::InfoRowColour);
            EXPECT_EQ(shown->m_InfoList.m_TextColor, RGB(255, 255, 255));

            // The columns share the list's width 2:1:2.
            RECT client{};
            shown->m_InfoList.GetClientRect(&client);
            // Integer division drops the remainder: a 503-pixel client width gives fifth 100 and
            // columns 200, 100, 200, leaving 3 pixels unassigned.
            const int fifth = (client.right - client.left) / 5;
            EXPECT_EQ(ListView_GetColumnWidth(shown->m_InfoList.m_hWnd, 0), 2 * fifth);
            EXPECT_EQ(ListView_GetColumnWidth(shown->m_InfoList.m_hWnd, 1), fifth);
            EXPECT_EQ(ListView_GetColumnWidth(shown->m_InfoList.m_hWnd, 2), 2 * fifth);

            // The strip lies above the pages, which moved down by its height and 10 pixels.
            RECT stripClient{};
            ::GetClientRect(shown->m_hWnd, &stripClient);
            // The shift is the strip's client height plus 10, e.g. a strip 40 pixels high moves
            // the pages down by 50.
            EXPECT_EQ(sheet.m_LastShift, stripClient.bottom + 10);
            const RECT stripRect = RectInSheet(sheet.m_hWnd, shown->m_hWnd);
            const RECT pageRect = RectInSheet(sheet.m_hWnd, sheet.GetActivePage()->m_hWnd);
            EXPECT_LE(stripRect.bottom, pageRect.top);
            // The strip's left edge sits 7 pixels in from the sheet's client edge.
            EXPECT_EQ(stripRect.left, 7);
            sheet.PressButton(PSBTN_CANCEL);
        });
        sheet.DoModal();
        EXPECT_TRUE(script.Finished());
        // Checked after DoModal returns: destroying the sheet window releases the strip object.
        EXPECT_EQ(sheet.m_StatusDialog, nullptr) << "the strip goes with the sheet window";
    }
}

// Outside the job modes the sheet holds no job and shows no strip.
TEST(StatusStrip, NoStripWithoutAJob) {
    ScriptedServices services;
    const ScopedStatusStripRegistration strip([] { return std::make_unique<CPropStatusDialog>(); });
    ddb::CJobInfo job;
    ddb::CPrintOption record;
    sheettest::SheetFixture fixture({.mode = SheetMode_Printer, .pageTypes = {0}});
    CPrintOptionPropSheet& sheet = fixture.Sheet();
    sheet.SetOptionData(0, &record, nullptr, &job, 1, kStripModels, 0, nullptr, nullptr, 1, 0);
    ModalScript script;
    script.Then([&](CWnd&) {
        EXPECT_EQ(sheet.m_StatusDialog, nullptr);
        // A shift of 0 shows the pages were never moved down for a strip.
        EXPECT_EQ(sheet.m_LastShift, 0);
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
}

} // namespace
