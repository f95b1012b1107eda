// The job information page in the job sheet modes, on real controls under Wine: the job's fields as the
// page shows them (case tables over one sheet each), the job name written back only when the user changed
// it, the details and JDF buttons, the status icons and the sheet modes' rules.
#include "../PropInfo.h"
#include "sheet/pagetest/PageSheet.h"

#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/PageDialogs.h"
#include "sheet/pagetest/PageHarness.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

// The single printer model handed to the sheet, the same 13 the sheet is built with.
constexpr int kModels[] = {13};

// The icon places in the order they are filled.
constexpr std::array<int, 9> kIconPlaces = {IDC_INFO_ICON1, IDC_INFO_ICON2, IDC_INFO_ICON3,
                                            IDC_INFO_ICON4, IDC_INFO_ICON5, IDC_INFO_ICON6,
                                            IDC_INFO_ICON7, IDC_INFO_ICON8, IDC_INFO_ICON9};

// The job sheet's page information: a stand-in page, then the job information page (its job-name item with
// boxes of the check columns when asked).
std::string JobPageInfo(bool withBoxes = false) {
    // The info file lists a placeholder page first and the job information page second. The two
    // variants get different file names so both can exist together.
    PageInfoPage info;
    info.Name = "Job";
    info.PageType = PageType_Info;
    info.CaptionPath = "Job";
    PageInfoItem name = Item(IDC_INFO_JOBNAME, "");
    if (withBoxes) {
        // Gives the job-name item a box in both check columns, which ShownAgainMakesNoWindowTwice
        // needs to get a check column.
        name.LumpCheckRef = 1;
        name.CommonCheckRef = 1;
    }
    info.Items = {name};
    return WritePageInfo(withBoxes ? "jobinfoboxes.txt" : "jobinfo.txt", {StandInPage(), info});
}

// Writes raw bytes into the extension at a byte offset. It clears a 32-byte slot, then copies the
// text without a terminator of its own, so callers keep texts shorter than 32 bytes. An empty text
// just clears the slot.
void SetExtensionText(ddb::PrintOptionExtension& ext, std::size_t offset, const std::string& text) {
    char* bytes = reinterpret_cast<char*>(&ext) + offset;
    std::memset(bytes, 0, 32);
    std::memcpy(bytes, text.data(), text.size());
}
// Byte offsets of the extension's text slots the cases fill, by the names the cases use them for.
constexpr std::size_t kOwner3 = 96;
constexpr std::size_t kDocumentFileName = 160;
constexpr std::size_t kApplication = 1410;
constexpr std::size_t kDocumentTitle = 1666;

// The rich-edit text of the text dialog (read into a buffer of its own: the control counts its length in
// characters, not bytes).
std::string RichText(HWND dialog) {
    // The zeroed buffer and the size given to WM_GETTEXT keep the result terminated and at most
    // 1023 bytes.
    char buffer[1024] = {};
    ::SendDlgItemMessageA(dialog, IDC_PROP_INFO_TEXT, WM_GETTEXT, sizeof buffer,
                          reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

// IsWindowVisible also checks the parents, so a control of a hidden page counts as not shown.
bool Shown(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}
int IconsShown(HWND page) {
    int shown = 0;
    for (int id : kIconPlaces)
        shown += Shown(page, id) ? 1 : 0;
    return shown;
}

// The page in a job sheet mode with a job attached; the job and the host's record can be changed and the
// page shown again (Attach, then Revisit).
class JobSheet {
public:
    explicit JobSheet(SheetModeT mode, bool withBoxes = false)
        : m_Sheet(mode, PageType_Info, ddb::CPrintOption{}, 13, JobPageInfo(withBoxes)) {
        job.m_Head.m_PrinterIndex = 0;
        Attach();
    }
    // The sheet takes the job and the host's record (record()) over.
    void Attach() {
        // Called again after every change to the job or record, so the sheet holds the current
        // ones when the page next loads.
        m_Sheet.Sheet().SetOptionData(0, &m_Sheet.Record(), &m_Defaults, &job, 1, kModels, 0, nullptr,
                                      nullptr, 1, 0);
    }
    // Attach, then leave the page and show it again: it shows the job and record.
    bool Revisit() {
        Attach();
        // Leaving and showing the page again makes it reload every field from what was just
        // attached.
        return m_Sheet.LeavePage() && m_Sheet.ShowPage();
    }
    // Leaves the page, gives the sheet a fresh job and record as `set` makes them, and shows the page again
    // (the job changes only while the page is not shown, as in a host).
    bool ShowJob(const std::function<void(ddb::CJobInfo&, ddb::CPrintOption&)>& set) {
        // The page is left before the job is reset, so it never loads a half-built job; a refused
        // leave fails the case.
        if (!m_Sheet.LeavePage())
            return false;
        // Each case starts from a fresh job and record, so fields set by an earlier case cannot
        // leak into a later one; the printer index is reset as in the constructor.
        job = ddb::CJobInfo{};
        job.m_Head.m_PrinterIndex = 0;
        record() = ddb::CPrintOption{};
        set(job, record());
        Attach();
        return m_Sheet.ShowPage();
    }
    ddb::CPrintOption& record() { return m_Sheet.Record(); }
    PageSheet<CPropInfo>& sheet() { return m_Sheet; }

    ddb::CJobInfo job;

private:
    PageSheet<CPropInfo> m_Sheet;
    ddb::CPrintOptionTemplate m_Defaults;
};

class JobInfoPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Job in -> what the page shows.
TEST_F(JobInfoPage, ShowsTheJobsFields) {
    const std::string unknown = Cp932("<不明>");
    // The two-byte character sits at bytes 254 and 255, so the cut must drop it whole. The
    // expected text is therefore just the 254 'n's.
    const std::string longName = std::string(254, 'n') + Cp932("字") + "tail"; // the character at 254-255
    struct Case {
        const char* name;
        std::function<void(ddb::CJobInfo&, ddb::CPrintOption&)> set;
        std::function<void(CPropInfo&, HWND)> check;
    };
    // All cases run in order on one sheet; ShowJob rebuilds the job before each check.
    const Case cases[] = {
        {"nothing known", [](ddb::CJobInfo&, ddb::CPrintOption&) {},
         [&](CPropInfo& page, HWND p) {
             // With nothing set, each of these rows falls back on the unknown text.
             for (int id : {IDC_INFO_JOBNAME, IDC_INFO_FILENAME, IDC_INFO_PAGECOUNT, IDC_INFO_OWNER,
                            IDC_INFO_APPLICATION, IDC_INFO_TEMPLATE, IDC_INFO_PAPERSIZE})
                 EXPECT_EQ(Text(p, id), unknown) << id;
             EXPECT_EQ(Text(p, IDC_INFO_INPUT), "-") << "a job without an input channel";
             EXPECT_EQ(Text(p, IDC_INFO_FILETYPE), Cp932("不明"));
             EXPECT_EQ(Text(p, IDC_INFO_FILESIZE), "0 Byte");
             EXPECT_EQ(Text(p, IDC_INFO_OUTPUT), Cp932("<未出力>"));
             EXPECT_FALSE(Shown(p, IDC_INFO_DETAILS));
             EXPECT_FALSE(Shown(p, IDC_INFO_JDF));
             EXPECT_FALSE(Shown(p, IDC_INFO_JDF_LABEL));
             // The job id row stays hidden in this sheet even though the page loads it.
             EXPECT_FALSE(Shown(p, IDC_INFO_JOBID)) << "the sheet does not show the job id";
             EXPECT_EQ(IconsShown(p), 0);
             EXPECT_EQ(page.ErrorDetails(), "");
         }},
        {"name before title before file name",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             // Only the file name is set, so the job-name row falls through the name and title to
             // it.
             SetExtensionText(job.m_PrintOption.m_Extension, kDocumentFileName, "doc.pdf");
         },
         [](CPropInfo&, HWND p) {
             EXPECT_EQ(Text(p, IDC_INFO_JOBNAME), "doc.pdf");
             EXPECT_EQ(Text(p, IDC_INFO_FILENAME), "doc.pdf");
         }},
        {"title",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             SetExtensionText(job.m_PrintOption.m_Extension, kDocumentTitle, "Title");
         },
         [](CPropInfo&, HWND p) {
             EXPECT_EQ(Text(p, IDC_INFO_JOBNAME), "Title");
             EXPECT_EQ(Text(p, IDC_INFO_FILENAME), "Title") << "the file name falls back on the title";
         }},
        {"name",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             SetExtensionText(job.m_PrintOption.m_Extension, kDocumentTitle, "Title");
             // With both set, the job's own name wins over the title.
             job.m_Head.m_JobName.AssignBytes(Cp932("見積書"));
         },
         [](CPropInfo&, HWND p) { EXPECT_EQ(Text(p, IDC_INFO_JOBNAME), Cp932("見積書")); }},
        {"long name cut at a character boundary",
         [&](ddb::CJobInfo& job, ddb::CPrintOption&) { job.m_Head.m_JobName.AssignBytes(longName); },
         [](CPropInfo&, HWND p) { EXPECT_EQ(Text(p, IDC_INFO_JOBNAME), std::string(254, 'n')); }},
        {"page count, owner, application, template",
         [](ddb::CJobInfo& job, ddb::CPrintOption& record) {
             job.m_Head.m_PageCount = 12;
             job.m_Head.m_TemplateName.AssignBytes("Weekly");
             // The owner and application come from the host's record passed to the page, not from
             // the job's own print option.
             SetExtensionText(record.m_Extension, kOwner3, "owner3");
             SetExtensionText(record.m_Extension, kApplication, "Writer");
         },
         [](CPropInfo&, HWND p) {
             EXPECT_EQ(Text(p, IDC_INFO_PAGECOUNT), "12");
             EXPECT_EQ(Text(p, IDC_INFO_OWNER), "owner3") << "USR_NAME empty: the next owner text";
             EXPECT_EQ(Text(p, IDC_INFO_APPLICATION), "Writer");
             EXPECT_EQ(Text(p, IDC_INFO_TEMPLATE), "Weekly");
         }},
        {"owner from USR_NAME",
         [](ddb::CJobInfo&, ddb::CPrintOption& record) {
             // A non-empty USR_NAME wins over the other owner text.
             record.m_Extension.Set_USR_NAME("user");
             SetExtensionText(record.m_Extension, kOwner3, "owner3");
         },
         [](CPropInfo&, HWND p) { EXPECT_EQ(Text(p, IDC_INFO_OWNER), "user"); }},
        {"built TIFF job",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             // The kind and format pair the case names a built TIFF job; the file-type text
             // follows from the pair.
             job.m_Head.m_JobKind = 1;
             job.m_Head.m_DocumentFormat = 4;
         },
         [](CPropInfo&, HWND p) {
             EXPECT_EQ(Text(p, IDC_INFO_FILETYPE), "BJ");
             EXPECT_FALSE(Shown(p, IDC_INFO_JDF));
         }},
        {"built JDF job",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             job.m_Head.m_JobKind = 1;
             // Format 12 makes the job a JDF job, which shows and enables the JDF button and its
             // label. The later tests set the same format to get them.
             job.m_Head.m_DocumentFormat = 12;
         },
         [](CPropInfo&, HWND p) {
             EXPECT_EQ(Text(p, IDC_INFO_FILETYPE), "JDF");
             EXPECT_TRUE(Shown(p, IDC_INFO_JDF));
             EXPECT_TRUE(Shown(p, IDC_INFO_JDF_LABEL));
             EXPECT_TRUE(Enabled(p, IDC_INFO_JDF));
         }},
        {"partly output without a copy",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             // A sheet count without a copy count adds no further status line.
             job.m_Head.m_PartlyOutput = 1;
             job.m_Head.m_SheetReached = 3;
         },
         [](CPropInfo&, HWND p) { EXPECT_EQ(Text(p, IDC_INFO_STATUS).find('\n'), std::string::npos); }},
        {"partly output, mail sent",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             job.m_Head.m_PartlyOutput = 1;
             job.m_Head.m_SheetReached = 3;
             job.m_Head.m_CopyReached = 2;
             job.m_Head.m_Flags936[ddb::JobInfoHead::MailSentFlag] = 1;
         },
         [](CPropInfo&, HWND p) {
             const std::string status = Text(p, IDC_INFO_STATUS);
             // The status lines are joined with CRLF, so each added line starts with "\r\n".
             EXPECT_NE(status.find(Cp932("\r\n3枚目 2部目 出力済み")), std::string::npos) << status;
             EXPECT_NE(status.find(Cp932("\r\nメール通知しました")), std::string::npos) << status;
         }},
        {"stock error",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             // The case calls this code a stock error. The details then take the nine-line stock
             // form FormatStockDetails writes.
             job.m_Status.m_Data.m_Entries[ddb::JobError_Rip].m_Code = 288;
         },
         [](CPropInfo& page, HWND p) {
             EXPECT_TRUE(Shown(p, IDC_INFO_DETAILS));
             // The sheet's own hook leaves the stock as it is: nine lines of "-".
             const std::string& details = page.ErrorDetails();
             // Each of the nine lines ends in CRLF, so there are exactly nine '\n'.
             EXPECT_EQ(std::count(details.begin(), details.end(), '\n'), 9) << details;
             EXPECT_EQ(details.find(Cp932("ストック名：-\r\n")), 0u) << details;
             EXPECT_NE(details.find(Cp932("コートのタイプ：-\r\n")), std::string::npos) << details;
         }},
        {"interpreter error without details",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             // Code 100 in the first entry alone gives no details. The next case shows that an
             // added stage entry brings the button.
             job.m_Status.m_Data.m_Entries[ddb::JobError_Rip].m_Code = 100;
         },
         [](CPropInfo&, HWND p) { EXPECT_FALSE(Shown(p, IDC_INFO_DETAILS)); }},
        {"processing-stage error with details",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             job.m_Status.m_Data.m_Entries[ddb::JobError_Rip].m_Code = 100;
             job.m_Status.m_Data.m_Entries[ddb::JobError_Stage].m_Code = 16897;
         },
         [](CPropInfo&, HWND p) { EXPECT_TRUE(Shown(p, IDC_INFO_DETAILS)); }},
        {"every mark but the special toner",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             // Every status flag, a status value and the locked flag are set. That fills 8 of the
             // 9 places in order, each with an icon, and leaves the ninth hidden.
             job.m_Status.m_Data.m_StatusValue = 1;
             for (std::uint8_t& flag : job.m_Status.m_Data.m_Flags)
                 flag = 1;
             job.m_Head.m_ControlsLockedFlag = 1;
         },
         [](CPropInfo&, HWND p) {
             EXPECT_EQ(IconsShown(p), 8);
             EXPECT_FALSE(Shown(p, IDC_INFO_ICON9));
             for (int i = 0; i < 8; ++i)
                 EXPECT_NE(
                     ::SendDlgItemMessageA(p, kIconPlaces[static_cast<std::size_t>(i)], STM_GETICON, 0, 0), 0)
                     << i;
         }},
        {"special toner without the printer's status",
         [](ddb::CJobInfo& job, ddb::CPrintOption&) {
             job.m_Status.m_Data.m_StatusValue = 1;
             for (std::uint8_t& flag : job.m_Status.m_Data.m_Flags)
                 flag = 1;
             // With the printer-state flag instead of the locked flag, the page stops before the
             // special-toner mark, so only 6 places are filled.
             job.m_Head.m_PrinterStateIconFlag = 1;
         },
         [](CPropInfo&, HWND p) {
             EXPECT_EQ(IconsShown(p), 6) << "the marks from the special toner on are left out";
         }},
    };
    // One job-edit sheet serves every case; ShowJob swaps the job between them.
    JobSheet js(SheetMode_JobEdit);
    js.sheet().Run([&](CPropInfo& page, HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(js.ShowJob(c.set));
            c.check(page, window);
        }
    });
    // No case may raise a message box.
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Control action -> the job's name; no option record is written.
TEST_F(JobInfoPage, JobNameGoesBackOnlyWhenChanged) {
    struct Case {
        const char* name;
        std::string jobName;  // in the job
        std::string title;    // the document title
        const char* typed;    // null: left as shown
        std::string expected; // the job's name after the commit
    };
    // Like longName above: 254 'a's, then a two-byte character that the cut drops whole, then "b".
    const std::string longTyped = std::string(254, 'a') + Cp932("字") + "b";
    const Case cases[] = {
        {"unnamed job left as shown", "", "", nullptr, ""},
        {"title shown, not stored", "", "Title", nullptr, ""},
        {"named job left as shown", "Job", "", nullptr, "Job"},
        {"renamed", "Job", "", "Renamed", "Renamed"},
        {"unnamed job named", "", "Title", "Named", "Named"},
        {"long name cut at a character boundary", "", "", longTyped.c_str(), std::string(254, 'a')},
        {"emptied", "Job", "", "", ""},
    };
    JobSheet js(SheetMode_JobEdit);
    js.sheet().Run([&](CPropInfo& page, HWND window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(js.ShowJob([&](ddb::CJobInfo& job, ddb::CPrintOption& record) {
                job.m_Head.m_JobName.AssignBytes(c.jobName);
                SetExtensionText(job.m_PrintOption.m_Extension, kDocumentTitle, c.title);
                // A non-empty record, so the byte comparison after the commit checks a real
                // record.
                record = WithValues({{key::PG_NUMBR, "3"}});
            }));
            const ddb::CPrintOption before = js.record();
            if (c.typed != nullptr) {
                ::SetDlgItemTextA(window, IDC_INFO_JOBNAME, c.typed);
                // A store into a scratch copy (a rule check) leaves the job alone.
                ddb::CPrintOption scratch;
                page.CopyToScratchRecord(&scratch);
                EXPECT_EQ(js.job.m_Head.m_JobName.View(), c.jobName);
            }
            // Confirm commits the page; only now does a typed name reach the job.
            ASSERT_TRUE(js.sheet().Confirm());
            EXPECT_EQ(js.job.m_Head.m_JobName.View(), c.expected);
            EXPECT_TRUE(SameBytes(js.record(), before)) << "no option is written";
            // Shows the page again so the next case's ShowJob can leave it.
            ASSERT_TRUE(js.sheet().ShowPage());
        }
    });
}

TEST_F(JobInfoPage, DetailsAndJdfButtonsShowTheTextDialog) {
    JobSheet js(SheetMode_JobEdit);
    // A JDF job with error code 92 shows both buttons on this page.
    js.job.m_Head.m_DocumentFormat = 12;
    js.job.m_Status.m_Data.m_Entries[ddb::JobError_Rip].m_Code = 92;
    js.Attach();
    js.sheet().Run([&](CPropInfo& page, HWND window) {
        // Reattaches and reloads inside the running sheet, so the page shows the job set up before
        // Run.
        ASSERT_TRUE(js.Revisit());
        ASSERT_TRUE(Shown(window, IDC_INFO_DETAILS));
        std::string caption;
        std::string text;
        {
            // The scripted step runs once the button's modal dialog opens. It reads the caption
            // and rich text, then closes the dialog with OK; Finished checks that the step ran.
            ModalScript script;
            script.Then([&](CWnd& modal) {
                caption = TextOf(modal.m_hWnd);
                text = RichText(modal.m_hWnd);
                ClickButton(modal.m_hWnd, IDOK);
            });
            ClickButton(window, IDC_INFO_DETAILS);
            EXPECT_TRUE(script.Finished());
        }
        // The sheet's own hook gives no text.
        EXPECT_EQ(page.ErrorDetails(), Cp932("エラー詳細情報がありません。"));
        EXPECT_EQ(caption, Cp932("エラーの詳細"));
        EXPECT_EQ(text, Cp932("エラー詳細情報がありません。"));
        {
            ModalScript script;
            script.Then([&](CWnd& modal) {
                caption = TextOf(modal.m_hWnd);
                text = RichText(modal.m_hWnd);
                ClickButton(modal.m_hWnd, IDOK);
            });
            ClickButton(window, IDC_INFO_JDF);
            EXPECT_TRUE(script.Finished());
        }
        EXPECT_EQ(caption, Cp932("JDFジョブ情報"));
        // This sheet's JDF information is empty, so the dialog opens with no text.
        EXPECT_EQ(text, "");
    });
}

// The sheet modes' rules, one sheet per mode.
struct ModeCase {
    SheetModeT mode;
    bool fieldsEmpty;  // file name, paper size, application and receiving printer left empty (mode 4)
    bool fieldsHidden; // everything but the job name hidden (modes 7, 8, 10)
    const char* pages; // the page-count text of a 12-page job
};

// Each mode gets its own sheet, since the mode is fixed when the sheet is built.
class JobInfoModes : public ::testing::TestWithParam<ModeCase> {
protected:
    ScriptedServices services;
};

TEST_P(JobInfoModes, ApplyTheirRules) {
    const ModeCase& c = GetParam();
    JobSheet js(c.mode);
    js.job.m_Head.m_PageCount = 12;
    // A 12-page JDF job with a file name, so every rule has a field to act on.
    js.job.m_Head.m_DocumentFormat = 12;
    SetExtensionText(js.job.m_PrintOption.m_Extension, kDocumentFileName, "doc.jdf");
    js.Attach();
    bool shown = false;
    js.sheet().Run([&](CPropInfo& page, HWND window) {
        shown = true;
        ASSERT_FALSE(c.fieldsHidden) << "the bulk-edit sheets leave the information pages out";
        ASSERT_TRUE(js.Revisit());
        // Mode 4 (build options) leaves these four fields empty. The other shown modes load them.
        EXPECT_EQ(Text(window, IDC_INFO_FILENAME), c.fieldsEmpty ? "" : "doc.jdf");
        EXPECT_EQ(Text(window, IDC_INFO_PAPERSIZE).empty(), c.fieldsEmpty);
        EXPECT_EQ(Text(window, IDC_INFO_APPLICATION).empty(), c.fieldsEmpty);
        EXPECT_EQ(Text(window, IDC_INFO_INPUT).empty(), c.fieldsEmpty);
        EXPECT_EQ(Text(window, IDC_INFO_PAGECOUNT), c.pages);
        EXPECT_TRUE(Shown(window, IDC_INFO_JOBNAME));
        for (int id : {IDC_INFO_FILENAME, IDC_INFO_STATUS, IDC_INFO_JDF, IDC_INFO_LINE, IDC_INFO_OWNER_LABEL})
            EXPECT_EQ(Shown(window, id), !c.fieldsHidden) << id;
        EXPECT_TRUE(Shown(window, IDC_INFO_TEMPLATE)) << "the template row stays";
        if (c.mode == SheetMode_BuildOpt) {
            EXPECT_TRUE(Enabled(window, IDC_INFO_JDF_LABEL));
        }
        // A refresh keeps the rules.
        page.Refresh();
        EXPECT_EQ(Shown(window, IDC_INFO_STATUS), !c.fieldsHidden);
    });
    // The page showed exactly when its mode is not a bulk-edit one.
    EXPECT_EQ(shown, !c.fieldsHidden);
}

// The bulk-edit modes' rule (those sheets leave the page out, so the rule is applied here with the sheet's
// mode switched while the page shows): every field but the job name and the template is hidden.
TEST_F(JobInfoPage, BulkEditModesHideEverythingButTheName) {
    JobSheet js(SheetMode_JobEdit);
    js.job.m_Head.m_DocumentFormat = 12;
    js.job.m_Status.m_Data.m_Entries[ddb::JobError_Rip].m_Code = 92;
    js.Attach();
    js.sheet().Run([&](CPropInfo& page, HWND window) {
        ASSERT_TRUE(js.Revisit());
        for (SheetModeT mode : {SheetMode_JobBulkEdit, SheetMode_BuildBulkEdit, SheetMode_OneBitBulkEdit}) {
            // The mode is switched only while the rules are applied and restored at once; the
            // checks read the control states the rules left.
            js.sheet().Sheet().m_SheetMode = mode;
            page.ApplyModeRules();
            js.sheet().Sheet().m_SheetMode = SheetMode_JobEdit;
            for (int id : {IDC_INFO_FILENAME, IDC_INFO_FILENAME_LABEL, IDC_INFO_PAPERSIZE, IDC_INFO_PAGECOUNT,
                           IDC_INFO_OWNER, IDC_INFO_FILETYPE, IDC_INFO_RECEIVED, IDC_INFO_OUTPUT,
                           IDC_INFO_FILESIZE, IDC_INFO_APPLICATION, IDC_INFO_STATUS, IDC_INFO_INPUT,
                           IDC_INFO_JDF, IDC_INFO_JDF_LABEL, IDC_INFO_DETAILS, IDC_INFO_LINE})
                EXPECT_FALSE(Shown(window, id)) << mode << " " << id;
            for (int id :
                 {IDC_INFO_JOBNAME, IDC_INFO_JOBNAME_LABEL, IDC_INFO_TEMPLATE, IDC_INFO_TEMPLATE_LABEL})
                EXPECT_TRUE(Shown(window, id)) << mode << " " << id;
        }
    });
}

// The page-count text is "12" in every mode.
INSTANTIATE_TEST_SUITE_P(JobModes, JobInfoModes,
                         ::testing::Values(ModeCase{SheetMode_JobEdit, false, false, "12"},
                                           ModeCase{SheetMode_BuildOpt, true, false, "12"},
                                           ModeCase{SheetMode_BuildEdit, false, false, "12"},
                                           ModeCase{SheetMode_JobBulkEdit, false, true, "12"},
                                           ModeCase{SheetMode_BuildBulkEdit, false, true, "12"},
                                           ModeCase{SheetMode_OneBit, false, false, "12"},
                                           ModeCase{SheetMode_OneBitBulkEdit, false, true, "12"}));

// Without an attached job the page loads nothing and stores nothing: every field shows its template's text
// (the job id its "1"), also when the page is shown again.
TEST_F(JobInfoPage, WithoutAJobNothingIsLoadedOrStored) {
    // A template-edit sheet has no attached job; the record gets a value so the final byte
    // comparison checks a non-empty record.
    PageSheet<CPropInfo> sheet(SheetMode_TempEdit, PageType_Info, WithValues({{key::PG_NUMBR, "4"}}), 13,
                               JobPageInfo());
    const ddb::CPrintOption before = sheet.Record();
    sheet.Run([&](CPropInfo&, HWND window) {
        const auto expectTemplateTexts = [&] {
            for (int id :
                 {IDC_INFO_JOBNAME, IDC_INFO_FILENAME, IDC_INFO_PAPERSIZE, IDC_INFO_PAGECOUNT, IDC_INFO_OWNER,
                  IDC_INFO_FILETYPE, IDC_INFO_RECEIVED, IDC_INFO_OUTPUT, IDC_INFO_FILESIZE,
                  IDC_INFO_APPLICATION, IDC_INFO_INPUT, IDC_INFO_TEMPLATE, IDC_INFO_STATUS})
                EXPECT_EQ(Text(window, id), "") << id;
            // The job-id control keeps its template text "1".
            EXPECT_EQ(Text(window, IDC_INFO_JOBID), "1");
        };
        expectTemplateTexts();
        ASSERT_TRUE(sheet.LeavePage() && sheet.ShowPage());
        expectTemplateTexts();
        EXPECT_EQ(IconsShown(window), 0);
        ::SetDlgItemTextA(window, IDC_INFO_JOBNAME, "typed");
        EXPECT_TRUE(sheet.Confirm());
    });
    EXPECT_TRUE(SameBytes(sheet.Record(), before));
}

// The page is loaded again each time it is shown, but its check column (and every other window of the
// page) is made once.
TEST_F(JobInfoPage, ShownAgainMakesNoWindowTwice) {
    // Counts the page's direct child windows; a check column made twice would raise the count.
    const auto children = [](HWND page) {
        int count = 0;
        for (HWND child = ::GetWindow(page, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT))
            ++count;
        return count;
    };
    for (SheetModeT mode : {SheetMode_JobEdit, SheetMode_BuildOpt}) {
        JobSheet js(mode, true);
        js.sheet().Run([&](CPropInfo& page, HWND window) {
            const int first = children(window);
            const bool column = page.HasCheckColumn() != 0;
            // In mode 4 the job name's common-setting box makes a check column; in job-edit mode
            // the test only checks that the state does not change.
            if (mode == SheetMode_BuildOpt) {
                EXPECT_TRUE(column) << "the job name's box of the common-setting column";
            }
            for (int visit = 0; visit < 3; ++visit) {
                // The page counts 0, 1 and 2 on the three visits; the last reload must show "2".
                js.job.m_Head.m_PageCount = visit;
                ASSERT_TRUE(js.Revisit());
            }
            EXPECT_EQ(Text(window, IDC_INFO_PAGECOUNT), "2") << "every field loaded again";
            // After three reloads the page has the same windows and check-column state as at
            // first.
            EXPECT_EQ(children(window), first) << mode;
            EXPECT_EQ(page.HasCheckColumn() != 0, column) << mode;
        });
    }
}

// In a read-only sheet every control of the page is disabled but the details button.
TEST_F(JobInfoPage, ReadOnlySheetKeepsOnlyTheDetailsButton) {
    JobSheet js(SheetMode_JobEdit);
    js.job.m_Head.m_DocumentFormat = 12;
    js.job.m_Status.m_Data.m_Entries[ddb::JobError_Rip].m_Code = 288;
    js.Attach();
    js.sheet().Run([&](CPropInfo&, HWND window) {
        // Read-only is set while the page shows, so it is left and shown again to take effect, and
        // reset before the sheet closes.
        js.sheet().Sheet().m_ReadOnly = 1;
        ASSERT_TRUE(js.sheet().LeavePage() && js.sheet().ShowPage());
        EXPECT_TRUE(Enabled(window, IDC_INFO_DETAILS));
        for (int id : {IDC_INFO_JOBNAME, IDC_INFO_FILENAME, IDC_INFO_STATUS, IDC_INFO_JDF})
            EXPECT_FALSE(Enabled(window, id)) << id;
        js.sheet().Sheet().m_ReadOnly = 0;
    });
}

} // namespace
