// Shows one option page in the settings sheet for a person to look at (scripts/screenshot.sh takes the
// picture; not part of the deliverables).
//
//   pagesview [--ready FILE] [--seconds N] [--profile CPS] [--job] [--special-pages] [--set KEY=VALUE]...
//             [--click ID] [--select-row ID ROW]... page PAGEINFO PAGETYPE [MODE [COLOURMODE [MODEL]]]
//             [KEY=VALUE...]
//
// The sheet is built over the page-information file PAGEINFO (a Windows path) in sheet mode MODE (default
// 1) with the pages of this folder, on a record with the factory defaults of printer model 13, and shows the
// page of PAGETYPE. COLOURMODE sets the record's colour mode (the panes of the colour detail pages follow
// it), MODEL the printer model type (default 13). CPS (a Windows path) is the sheet's selected printer
// profile; each --set KEY=VALUE or trailing KEY=VALUE gives an option of the record its value (text
// form), e.g. OUT_BKLP=1 for the booklet pane of the layout output page. --job attaches a sample job (in the
// sheet modes that take a job over: the job information page shows it and the job status strip stands above
// the pages); the job has been edited on the print server. --special-pages attaches the sample job with its
// slip sheets and exception pages instead, not edited, so that the special pages page can open their editor.
//
// --click and --select-row are what a person does before the picture, in the order given, each in the window
// that is modal when it runs (a click that opens a dialog makes the next steps act in it); the picture shows
// the window that is modal after the last one. --click ID clicks the button ID (of the dialog, or of the
// sheet's shown page); without a window of that id, it sends the command a tool bar's button of that id
// sends. --select-row ID ROW selects row ROW (from 0) of the list view ID. E.g. the special-pages editor
// over the sample job's items, and its exception page dialog over the fourth row:
//
//   pagesview --special-pages --click 17155 page PAGEINFO 35 2 BUILD_EXPG=1
//   pagesview --special-pages --click 17155 --select-row 17202 3 --click 17198 page PAGEINFO 35 2
//   BUILD_EXPG=1
//
// The viewer takes its resources as the settings library does, by the user's interface language: the English
// module copied beside it (MorvekUIENU.dll) for any language but Japanese, its own Japanese ones otherwise.
// It stands in for the library under the library's name, so that PAGEINFO (the name of the Japanese set) is
// read with the English module's suffix ("ENU").
#include "pages/PageStore.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/Files.h"
#include "platform/ui/test/ViewerSupport.h"
#include "sheet/PrintOptionPropSheet.h"

#include "device/JobRecords.h"
#include "rules/SpecialPages.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class CShownSheet : public CPrintOptionPropSheet {
public:
    CShownSheet(SheetModeT mode, const std::string& pageInfo)
        : CPrintOptionPropSheet(mode, pageInfo, nullptr) {}
};

// A job as a print server might hold it: a named, partly output PDF of 12 pages with a few status marks; its
// names in ASCII for an English user.
void FillSampleJob(ddb::CJobInfo& job, const ddb::CPrintOption& record, bool english) {
    job.m_Head.m_PrinterIndex = 0;
    job.m_Head.m_JobId = 1024;
    job.m_Head.m_JobName.AssignBytes(english ? "Monthly report"
                                             : "\x8C\x8E\x8E\x9F\x95\xF1\x8D\x90\x8F\x91"); // 月次報告書
    job.m_Head.m_DocumentFormat = 2;
    job.m_Head.m_FileSize = 3'355'443;
    job.m_Head.m_PageCount = 12;
    job.m_Head.m_PaperSize = 4;
    job.m_Head.m_TemplateName.AssignBytes(english ? "Standard" : "\x95\x57\x8F\x80"); // 標準
    job.m_Head.m_QueueName.AssignBytes("Office");
    job.m_Head.m_PartlyOutput = 1;
    job.m_Head.m_SheetReached = 5;
    job.m_Head.m_CopyReached = 1;
    job.m_Head.m_ControlsLockedFlag = 1;
    job.m_Times.m_Times[ddb::CJobTimes::Received] = 1'765'790'400;
    job.m_Status.m_Data.m_StatusValue = 1;
    job.m_Status.m_Data.m_Flags[0] = 1;
    job.m_Status.m_Data.m_Flags[2] = 1;
    job.m_PrintOption = record;
    const std::string file = "C:\\Reports\\monthly.pdf";
    std::memcpy(reinterpret_cast<char*>(&job.m_PrintOption.m_Extension) + 160, file.c_str(), file.size() + 1);
}

// The sample job's slip sheets and exception pages: a slip sheet at the top of the job and one after page 4
// from another tray; the first page from another tray single-sided, pages 5 to 8 duplex with their print
// position shifted, and the pages from 12 to the end from the job's tray single-sided.
void FillSampleSpecialPages(std::vector<ddb::SlipSheetItem>& slips,
                            std::vector<ddb::ExceptionPageItem>& pages) {
    slips.assign(2, ddb::SlipSheetItem{});
    slips[0].m_Position = 0;
    slips[0].m_Page = 1;
    slips[0].m_SheetCount = 1;
    slips[0].m_Tray = ddb::SpecialTray_Job;
    slips[1].m_Position = 1;
    slips[1].m_Page = 4;
    slips[1].m_SheetCount = 2;
    slips[1].m_Tray = 3;
    pages.assign(3, ddb::ExceptionPageItem{});
    pages[0].m_PageList = "1";
    pages[0].m_Tray = 2;
    pages[0].m_Duplex = 0;
    pages[1].m_PageList = "5-8";
    pages[1].m_Duplex = 1;
    pages[1].m_PositionBasis = 1;
    pages[1].m_FrontShiftX = 250;
    pages[1].m_FrontShiftY = -150;
    pages[1].m_BackShiftX = -250;
    pages[1].m_BackShiftY = 150;
    pages[2].m_PageList = "12-";
    pages[2].m_Duplex = 0;
}

// The visible window of an id inside the modal window (a sheet's shown page included), or null.
HWND FindShownControl(HWND modal, int id) {
    struct Search {
        int id;
        HWND found;
    } search{id, nullptr};
    ::EnumChildWindows(
        modal,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (::GetDlgCtrlID(child) != s->id || !::IsWindowVisible(child))
                return TRUE;
            s->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void Click(CWnd& modal, int id) {
    if (HWND control = FindShownControl(modal.m_hWnd, id))
        ::SendMessageA(control, BM_CLICK, 0, 0);
    else // a tool bar's button is no window: the command it sends
        modal.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

void SelectRow(CWnd& modal, int id, int row) {
    if (HWND list = FindShownControl(modal.m_hWnd, id)) {
        LVITEMA item{};
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        ::SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
        ::SetFocus(list);
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: pagesview [--ready FILE] [--seconds N] [--profile CPS] [--job] [--special-pages] "
                 "[--set KEY=VALUE]... [--click ID] [--select-row ID ROW]... page PAGEINFO PAGETYPE [MODE "
                 "[COLOURMODE [MODEL]]] [KEY=VALUE...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string readyFile;
    unsigned seconds = 60;
    std::string profile;
    std::vector<std::string> settings;
    const auto takeFlag = [&args](const char* flag) {
        const auto found = std::find(args.begin(), args.end(), flag);
        if (found == args.end())
            return false;
        args.erase(found);
        return true;
    };
    const bool withJob = takeFlag("--job");
    const bool withSpecialPages = takeFlag("--special-pages");
    std::vector<std::function<void(CWnd&)>> steps;
    for (std::size_t i = 0; i + 1 < args.size();) { // the page's own options, wherever they stand
        const auto take = [&](std::size_t count) {
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + count));
        };
        if (args[i] == "--profile" || args[i] == "--set") {
            (args[i] == "--profile" ? profile : settings.emplace_back()) = args[i + 1];
            take(2);
        } else if (args[i] == "--click") {
            const int id = std::atoi(args[i + 1].c_str());
            steps.emplace_back([id](CWnd& modal) { Click(modal, id); });
            take(2);
        } else if (args[i] == "--select-row" && i + 2 < args.size()) {
            const int id = std::atoi(args[i + 1].c_str());
            const int row = std::atoi(args[i + 2].c_str());
            steps.emplace_back([id, row](CWnd& modal) { SelectRow(modal, id, row); });
            take(3);
        } else {
            ++i;
        }
    }
    if (!platform::ui::test::TakeViewerOptions(args, readyFile, seconds))
        return Usage();
    if (args.size() < 3 || args[0] != "page")
        return Usage();
    for (auto it = args.begin() + 3; it != args.end();)
        if (it->find('=') != std::string::npos) {
            settings.push_back(*it);
            it = args.erase(it);
        } else {
            ++it;
        }
    const int pageType = std::atoi(args[2].c_str());
    const auto mode = static_cast<SheetModeT>(args.size() > 3 ? std::atoi(args[3].c_str()) : 1);
    const platform::ui::test::ScopedLibraryResources resources(
        platform::ui::test::BesideViewer("MorvekUI.dll"));
    pages::RegisterOptionPages();
    ddb::CPrintOption record;
    SetDefaultSettings(record, 13);
    record.m_Extension.Set_USR_NAME("yamada");
    if (args.size() > 4)
        SetOptionValue(&record, args[4], key::CL_CMODE);
    for (const std::string& setting : settings)
        if (const std::size_t equals = setting.find('='); equals != std::string::npos)
            SetOptionValue(&record, setting.substr(equals + 1), setting.substr(0, equals));
    ddb::CPrintOptionTemplate defaults;
    defaults.m_Record = record.m_Record;
    const int models[] = {args.size() > 5 ? std::atoi(args[5].c_str()) : 13};
    ddb::CJobInfo job;
    if (withJob || withSpecialPages)
        FillSampleJob(job, record, resources.English());
    if (withSpecialPages)
        job.m_Head.m_ControlsLockedFlag = 0; // not edited: its special pages can be edited
    std::vector<ddb::SlipSheetItem> slipSheets;
    std::vector<ddb::ExceptionPageItem> exceptionPages;
    FillSampleSpecialPages(slipSheets, exceptionPages);
    const auto watcher = platform::ui::test::ArmViewerWindow(readyFile, seconds, std::move(steps));
    INT_PTR result = -1;
    {
        CShownSheet sheet(mode, args[1]);
        sheet.SetOptionData(0, &record, &defaults, withJob || withSpecialPages ? &job : nullptr, 1, models, 0,
                            nullptr, nullptr, 1, 0);
        if (withSpecialPages) {
            sheet.m_SlipSheetItems = &slipSheets;
            sheet.m_ExceptionPageItems = &exceptionPages;
        }
        if (!platform::FolderPartOf(profile).empty()) {
            sheet.m_ProfileEnabled = 1;
            sheet.m_ProfileFolder = platform::DirectoryOf(profile);
            sheet.m_ProfileName = platform::FileNameOf(profile);
        }
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (sheet.CPropertySheet::GetPage(i) == sheet.GetPageObject(pageType))
                sheet.m_CurrentPage = i;
        result = sheet.DoModal();
    }
    if (result == -1) {
        std::fprintf(stderr, "pagesview: the sheet could not be shown\n");
        return 1;
    }
    return 0;
}
