// Shows one option page in the settings sheet for a person to look at (scripts/screenshot.sh takes the
// picture; not part of the deliverables).
//
//   pagesview [--ready FILE] [--seconds N] [--profile CPS] [--job] [--set KEY=VALUE]... page PAGEINFO
//   PAGETYPE
//            [MODE [COLOURMODE [MODEL]]] [KEY=VALUE...]
//
// The sheet is built over the page-information file PAGEINFO (a Windows path) in sheet mode MODE (default
// 1) with the pages of this folder, on a record with the factory defaults of printer model 13, and shows the
// page of PAGETYPE. COLOURMODE sets the record's colour mode (the panes of the colour detail pages follow
// it), MODEL the printer model type (default 13). CPS (a Windows path) is the sheet's selected printer
// profile; each --set KEY=VALUE or trailing KEY=VALUE gives an option of the record its value (text
// form), e.g. OUT_BKLP=1 for the booklet pane of the layout output page. --job attaches a sample job (in the
// sheet modes that take a job over: the job information page shows it and the job status strip stands above
// the pages).
#include "pages/PageStore.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ViewerSupport.h"
#include "sheet/PrintOptionPropSheet.h"

#include "device/JobRecords.h"

#include <cstdio>
#include <cstring>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class CShownSheet : public CPrintOptionPropSheet {
public:
    CShownSheet(SheetModeT mode, const std::string& pageInfo)
        : CPrintOptionPropSheet(mode, pageInfo, nullptr) {}
};

// A job as a print server might hold it: a named, partly output PDF of 12 pages with a few status marks.
void FillSampleJob(ddb::CJobInfo& job, const ddb::CPrintOption& record) {
    job.m_Head.m_PrinterIndex = 0;
    job.m_Head.m_JobId = 1024;
    job.m_Head.m_JobName.AssignBytes("\x8C\x8E\x8E\x9F\x95\xF1\x8D\x90\x8F\x91"); // 月次報告書
    job.m_Head.m_DocumentFormat = 2;
    job.m_Head.m_FileSize = 3'355'443;
    job.m_Head.m_PageCount = 12;
    job.m_Head.m_PaperSize = 4;
    job.m_Head.m_TemplateName.AssignBytes("\x95\x57\x8F\x80"); // 標準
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

int Usage() {
    std::fprintf(stderr,
                 "usage: pagesview [--ready FILE] [--seconds N] [--profile CPS] [--job] [--set KEY=VALUE]... "
                 "page PAGEINFO PAGETYPE [MODE [COLOURMODE [MODEL]]] [KEY=VALUE...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string readyFile;
    unsigned seconds = 60;
    std::string profile;
    std::vector<std::string> settings;
    bool withJob = false;
    if (const auto job = std::find(args.begin(), args.end(), "--job"); job != args.end()) {
        withJob = true;
        args.erase(job);
    }
    for (std::size_t i = 0; i + 1 < args.size();) { // the page's own options, wherever they stand
        if (args[i] == "--profile" || args[i] == "--set") {
            (args[i] == "--profile" ? profile : settings.emplace_back()) = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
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
    pages::RegisterOptionPages();
    ddb::CPrintOption record;
    SetDefaultSettings(record, 13);
    record.m_Extension.Set_USR_NAME("yamada");
    if (args.size() > 4)
        SetOptionValue(&record, args[4], "CL_CMODE");
    for (const std::string& setting : settings)
        if (const std::size_t equals = setting.find('='); equals != std::string::npos)
            SetOptionValue(&record, setting.substr(equals + 1), setting.substr(0, equals));
    ddb::CPrintOptionTemplate defaults;
    defaults.m_Record = record.m_Record;
    const int models[] = {args.size() > 5 ? std::atoi(args[5].c_str()) : 13};
    ddb::CJobInfo job;
    if (withJob)
        FillSampleJob(job, record);
    const auto watcher = platform::ui::test::ArmViewerWindow(readyFile, seconds);
    INT_PTR result = -1;
    {
        CShownSheet sheet(mode, args[1]);
        sheet.SetOptionData(0, &record, &defaults, withJob ? &job : nullptr, 1, models, 0, nullptr, nullptr,
                            1, 0);
        if (const std::size_t slash = profile.rfind('\\'); slash != std::string::npos) {
            sheet.m_ProfileEnabled = 1;
            sheet.m_ProfileFolder = profile.substr(0, slash);
            sheet.m_ProfileName = profile.substr(slash + 1);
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
