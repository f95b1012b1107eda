// The preflight page on real controls under Wine, each case table in one sheet: what a record shows, what the
// controls store, the export folder's syntax refusals (a path that does not fit its field refused, never
// cut), the save destination, the sheet modes' PDF preflight list and export controls, the host's export
// keys, and the folder browser (a folder preselected only when its syntax is valid).
#include "../PreflightResources.h"
#include "../PropSoftProof.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

constexpr int kPreflight = PageType_SoftProof;

std::string Folder(const ddb::CPrintOption& record) {
    return std::string(record.m_Record.GetText(ddb::TextFieldT::PR_PDFXF));
}

class PreflightPage : public ::testing::Test {
protected:
    ScriptedServices services;
    const std::vector<std::string> destinations = {"Archive", "Backup", "archive2"};
};

TEST_F(PreflightPage, RecordShowsInTheControls) {
    struct Case {
        const char* name;
        Values values;
        std::vector<std::pair<int, std::string>> texts;
        std::vector<std::pair<int, int>> selections;
    };
    const std::vector<Case> cases = {
        {"resolution unset", {{key::SP_TFDPI, "-1"}}, {{IDC_PREFLIGHT_RESOLUTION, "600"}}, {}},
        {"resolution 1200", {{key::SP_TFDPI, "1200"}}, {{IDC_PREFLIGHT_RESOLUTION, "1200"}}, {}},
        {"PS preflight 0 shows the first entry", {{key::SP_PRFLT, "0"}}, {}, {{IDC_PREFLIGHT_PS, 0}}},
        {"PS preflight 2", {{key::SP_PRFLT, "2"}}, {}, {{IDC_PREFLIGHT_PS, 1}}},
        {"PDF preflight 3", {{key::PR_PDFP, "3"}}, {}, {{IDC_PREFLIGHT_PDF, 2}}},
        {"PDF profile 99", {{key::PR_PPRF, "99"}}, {}, {{IDC_PREFLIGHT_PROFILE, 99}}},
        {"PDF profile unset", {{key::PR_PPRF, "-1"}}, {}, {{IDC_PREFLIGHT_PROFILE, -1}}},
        {"export processing 0", {{key::PR_PDFX, "0"}}, {}, {{IDC_PREFLIGHT_EXPORT_KIND, 0}}},
        {"save destination by its beginning, letter case ignored",
         {{key::PR_PDFXS, "BACK"}},
         {},
         {{IDC_PREFLIGHT_DESTINATION, 1}}},
        // The list keeps what it showed for the record before ("BACK": "Backup").
        {"an unknown save destination keeps the previous selection",
         {{key::PR_PDFXS, "Zeta"}},
         {},
         {{IDC_PREFLIGHT_DESTINATION, 1}}},
        {"export folder", {{key::PR_PDFXF, "C:\\Jobs\\Out"}}, {{IDC_PREFLIGHT_FOLDER, "C:\\Jobs\\Out"}}, {}},
    };
    PageSheet<CPropSoftProof> sheet(SheetMode_Printer, kPreflight, WithValues({}));
    sheet.Sheet().m_SaveDestinations = &destinations;
    sheet.Run(
        [&](CPropSoftProof&, HWND window) {
            EXPECT_EQ(ComboCount(window, IDC_PREFLIGHT_PDF), 3);
            EXPECT_EQ(ComboCount(window, IDC_PREFLIGHT_PROFILE), 100);
            EXPECT_EQ(ComboCount(window, IDC_PREFLIGHT_DESTINATION), 3);
            // Resolutions the option's setter never writes, as a job's record may bring them.
            for (const int stored : {0, 2400}) {
                ddb::CPrintOption record = WithValues({});
                record.m_Record.SP_TFDPI = stored;
                sheet.Reload(record);
                EXPECT_EQ(Text(window, IDC_PREFLIGHT_RESOLUTION), "600") << stored;
            }
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(WithValues(c.values));
                for (const auto& [id, text] : c.texts)
                    EXPECT_EQ(Text(window, id), text) << id;
                for (const auto& [id, index] : c.selections)
                    EXPECT_EQ(ComboSel(window, id), index) << id;
            }
        },
        PSBTN_CANCEL);
}

// An unknown save destination at the first load shows none; a visit keeps it.
TEST_F(PreflightPage, UnknownSaveDestinationAtTheFirstLoadShowsNone) {
    const ddb::CPrintOption original = WithValues({{key::PR_PDFXS, "Zeta"}});
    PageSheet<CPropSoftProof> sheet(SheetMode_Printer, kPreflight, original);
    sheet.Sheet().m_SaveDestinations = &destinations;
    sheet.Run(
        [&](CPropSoftProof&, HWND window) { EXPECT_EQ(ComboSel(window, IDC_PREFLIGHT_DESTINATION), -1); });
    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::PR_PDFXS), "Zeta");
}

TEST_F(PreflightPage, ControlsStoreIntoTheRecord) {
    const std::vector<ActionCase> cases = {
        {"TIFF on writes the saved file kind with it",
         {{key::SP_SPTIF, "0"}},
         [](HWND w) { ClickButton(w, IDC_PREFLIGHT_TIFF); },
         [](const ddb::CPrintOption& r) {
             EXPECT_EQ(r.m_Record.SP_SPTIF, 1);
             EXPECT_EQ(r.m_Record.SP_SAVEFT, 1);
         }},
        {"an untouched visit keeps an unset resolution",
         {{key::SP_TFDPI, "-1"}},
         [](HWND) {},
         [](const ddb::CPrintOption& r) { EXPECT_EQ(r.m_Record.SP_TFDPI, -1); }},
        {"resolution typed",
         {{key::SP_SPTIF, "1"}},
         [](HWND w) { SetEditText(w, IDC_PREFLIGHT_RESOLUTION, "300"); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(r.m_Record.SP_TFDPI, 300); }},
        {"lists",
         {{key::PR_SPPRFLT, "2"}},
         [](HWND w) {
             SelectComboIndex(w, IDC_PREFLIGHT_PS, 1);
             SelectComboIndex(w, IDC_PREFLIGHT_PDF, 1);
             SelectComboIndex(w, IDC_PREFLIGHT_PROFILE, 41);
         },
         [](const ddb::CPrintOption& r) {
             EXPECT_EQ(sheet::RecordInt(r, key::SP_PRFLT), 2);
             EXPECT_EQ(sheet::RecordInt(r, key::PR_PDFP), 2);
             EXPECT_EQ(sheet::RecordInt(r, key::PR_PPRF), 41);
         }},
        {"export to a folder",
         {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "0"}},
         [](HWND w) { SetEditText(w, IDC_PREFLIGHT_FOLDER, "C:\\Jobs\\Out"); },
         [](const ddb::CPrintOption& r) {
             EXPECT_EQ(Folder(r), "C:\\Jobs\\Out");
             EXPECT_TRUE(r.m_Record.IsTextChanged(ddb::TextFieldT::PR_PDFXF));
         }},
        {"with export off a malformed folder is stored as typed",
         {{key::PR_SPPDFX, "0"}},
         [](HWND w) { SetEditText(w, IDC_PREFLIGHT_FOLDER, "Jobs\\Out."); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(Folder(r), "Jobs\\Out."); }},
        {"export to a save destination",
         {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "1"}},
         [](HWND w) { SelectComboIndex(w, IDC_PREFLIGHT_DESTINATION, 1); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(GetOptionValue(&r, key::PR_PDFXS), "Backup"); }},
        {"an untouched unknown save destination is kept",
         {{key::PR_PDFXS, "Zeta"}},
         [](HWND) {},
         [](const ddb::CPrintOption& r) { EXPECT_EQ(GetOptionValue(&r, key::PR_PDFXS), "Zeta"); }},
    };
    PageSheet<CPropSoftProof> sheet(SheetMode_Printer, kPreflight, WithValues({}));
    sheet.Sheet().m_SaveDestinations = &destinations;
    sheet.Run([&](CPropSoftProof&, HWND window) { RunActionCases(sheet, window, cases, services); },
              PSBTN_CANCEL);
}

// The saved-file radios show SP_SAVEFT and never store it; every store writes the kind from the TIFF box (1
// for saving as TIFF, else 0), whatever kind the record held. The radios are set from the record the page
// loads: the page record's kind, the defaults' after "標準に戻す" (whose defaults leave the kind unset: none
// checked); the TIFF box does not move them.
TEST_F(PreflightPage, SavedFileRadiosShowTheKindAndNeverStoreIt) {
    constexpr int kRadios[] = {IDC_PREFLIGHT_SAVE_NONE, IDC_PREFLIGHT_SAVE_TIFF, IDC_PREFLIGHT_SAVE_PDF};
    const auto shows = [&](HWND w, int kind) {
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Checked(w, kRadios[i]), i == kind ? BST_CHECKED : BST_UNCHECKED) << "radio " << i;
    };
    struct Case {
        const char* name;
        int tiff; // the record's SP_SPTIF and SP_SAVEFT (the kind set as a job's record may bring it)
        int kind;
        std::function<void(HWND)> act;
        int shown; // the radio checked after the action (-1: none)
        int storedTiff;
        int storedKind;
    };
    const std::vector<Case> cases = {
        {"the record's kind shown, the TIFF box's stored", 0, 2, [](HWND) {}, 2, 0, 0},
        {"an unset kind with TIFF on", 1, -1, [](HWND) {}, -1, 1, 1},
        {"a radio clicked stores nothing", 0, 0,
         [](HWND w) {
             // The radios stand over other rows and no item of the printer's page information shows them:
             // shown here so that they can be clicked.
             for (int id : {IDC_PREFLIGHT_SAVE_NONE, IDC_PREFLIGHT_SAVE_TIFF, IDC_PREFLIGHT_SAVE_PDF})
                 ::ShowWindow(::GetDlgItem(w, id), SW_SHOW);
             ClickButton(w, IDC_PREFLIGHT_SAVE_PDF);
             PumpMessages();
         },
         2, 0, 0},
        {"TIFF on", 0, 2, [](HWND w) { ClickButton(w, IDC_PREFLIGHT_TIFF); }, 2, 1, 1},
        {"TIFF on over no kind", 0, 0, [](HWND w) { ClickButton(w, IDC_PREFLIGHT_TIFF); }, 0, 1, 1},
        {"TIFF off", 1, 1, [](HWND w) { ClickButton(w, IDC_PREFLIGHT_TIFF); }, 1, 0, 0},
        {"TIFF on and off again", 0, 2,
         [](HWND w) {
             ClickButton(w, IDC_PREFLIGHT_TIFF);
             ClickButton(w, IDC_PREFLIGHT_TIFF);
         },
         2, 0, 0},
        {"restore defaults turning TIFF off", 1, 1, [](HWND w) { ClickButton(w, IDC_PAGE_RESTORE_DEFAULTS); },
         -1, 0, 0},
        {"restore defaults leaving TIFF off", 0, 2, [](HWND w) { ClickButton(w, IDC_PAGE_RESTORE_DEFAULTS); },
         -1, 0, 0},
    };
    PageSheet<CPropSoftProof> sheet(SheetMode_Printer, kPreflight, WithValues({}));
    sheet.Run(
        [&](CPropSoftProof&, HWND window) {
            ASSERT_EQ(ddb::CPrintOption{}.m_Record.SP_SAVEFT, -1)
                << "the sheet's defaults leave the kind unset";
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                ddb::CPrintOption record = WithValues({});
                record.m_Record.SP_SPTIF = c.tiff;
                record.m_Record.SP_SAVEFT = c.kind;
                sheet.Reload(record);
                c.act(window);
                shows(window, c.shown);
                services.messageBoxes.clear();
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_TRUE(services.messageBoxes.empty());
                EXPECT_EQ(sheet.Record().m_Record.SP_SPTIF, c.storedTiff);
                EXPECT_EQ(sheet.Record().m_Record.SP_SAVEFT, c.storedKind);
            }
        },
        PSBTN_CANCEL);
}

TEST_F(PreflightPage, RefusalsShowTheirMessageAndKeepThePage) {
    const std::string resolution = Cp932("解像度は1～1200を指定してください。");
    const std::string required = Cp932("フォルダを指定してください。");
    const std::string noDrive = Cp932("フォルダ名にはドライブ名を含めたパスを指定してください。");
    const std::string edge = Cp932("フォルダ名の先頭あるいは末尾にスペースを使用することはできません。");
    const std::string period = Cp932("フォルダ名の末尾に\".\"を使用することはできません。");
    const std::string device = Cp932("そのフォルダ名は使えません。");
    const std::string bad = Cp932("フォルダ名に : ; , * ? \" < > | は使えません。");
    const std::string tooLong = Cp932("フォルダのパスは259バイト以内で指定してください。");
    const std::string destination =
        Cp932("保存先を指定してください。（保存先は、保存・接続先設定の管理から登録できます。）");
    const Values folder = {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "0"}};
    const std::string longPath = "C:\\" + std::string(120, 'a') + "\\" + std::string(140, 'b'); // 264 bytes
    const std::vector<RefusalCase> cases = {
        {"resolution 1201",
         {{key::SP_SPTIF, "1"}},
         {{IDC_PREFLIGHT_RESOLUTION, "1201"}},
         resolution,
         IDC_PREFLIGHT_RESOLUTION},
        {"empty resolution",
         {{key::SP_SPTIF, "1"}},
         {{IDC_PREFLIGHT_RESOLUTION, ""}},
         resolution,
         IDC_PREFLIGHT_RESOLUTION},
        {"a valid folder", folder, {{IDC_PREFLIGHT_FOLDER, "C:\\Jobs\\Out"}}, "", 0},
        {"folder emptied",
         {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "0"}, {key::PR_PDFXF, "C:\\Jobs"}},
         {{IDC_PREFLIGHT_FOLDER, ""}},
         required,
         IDC_PREFLIGHT_FOLDER},
        {"export turned on without a folder",
         {{key::PR_SPPDFX, "0"}, {key::PR_PDFXD, "0"}},
         {},
         required,
         IDC_PREFLIGHT_FOLDER,
         {IDC_PREFLIGHT_EXPORT}},
        {"relative folder", folder, {{IDC_PREFLIGHT_FOLDER, "Jobs\\Out"}}, noDrive, IDC_PREFLIGHT_FOLDER},
        {"network folder",
         folder,
         {{IDC_PREFLIGHT_FOLDER, "\\\\server\\share"}},
         noDrive,
         IDC_PREFLIGHT_FOLDER},
        {"digit drive", folder, {{IDC_PREFLIGHT_FOLDER, "1:\\Jobs"}}, noDrive, IDC_PREFLIGHT_FOLDER},
        {"trailing point", folder, {{IDC_PREFLIGHT_FOLDER, "C:\\Jobs\\Out."}}, period, IDC_PREFLIGHT_FOLDER},
        {"leading blank", folder, {{IDC_PREFLIGHT_FOLDER, "C:\\ Jobs"}}, edge, IDC_PREFLIGHT_FOLDER},
        {"device name", folder, {{IDC_PREFLIGHT_FOLDER, "C:\\con"}}, device, IDC_PREFLIGHT_FOLDER},
        {"asterisk", folder, {{IDC_PREFLIGHT_FOLDER, "C:\\Jo*bs"}}, bad, IDC_PREFLIGHT_FOLDER},
        {"a path longer than its field",
         folder,
         {{IDC_PREFLIGHT_FOLDER, longPath}},
         tooLong,
         IDC_PREFLIGHT_FOLDER},
        {"an empty folder with export off", {{key::PR_SPPDFX, "0"}}, {{IDC_PREFLIGHT_FOLDER, ""}}, "", 0},
        {"export to a save destination turned on without one",
         {{key::PR_SPPDFX, "0"}, {key::PR_PDFXD, "1"}},
         {},
         destination,
         IDC_PREFLIGHT_DESTINATION,
         {IDC_PREFLIGHT_EXPORT}},
        // Every leave checks what the page shows, whatever the user changed: a record that came exporting to
        // a save destination, which this system has none of, is refused for it.
        {"a record exporting to a save destination, untouched",
         {{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "1"}},
         {},
         destination,
         IDC_PREFLIGHT_DESTINATION},
    };
    PageSheet<CPropSoftProof> sheet(SheetMode_Printer, kPreflight, WithValues({}));
    sheet.Run([&](CPropSoftProof&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::Ok); },
              PSBTN_CANCEL);
}

// A path longer than the field is never cut into another folder: with export off (the edit then disabled)
// it is not stored at all, and the record keeps its folder.
TEST_F(PreflightPage, AFolderTooLongForItsFieldIsNeverCut) {
    PageSheet<CPropSoftProof> sheet(SheetMode_Printer, kPreflight,
                                    WithValues({{key::PR_SPPDFX, "0"}, {key::PR_PDFXF, "C:\\Kept"}}));
    sheet.Run(
        [&](CPropSoftProof&, HWND window) {
            SetEditText(window, IDC_PREFLIGHT_FOLDER, "C:\\" + std::string(300, 'a'));
            EXPECT_TRUE(sheet.Confirm());
            EXPECT_EQ(Folder(sheet.Record()), "C:\\Kept");
        },
        PSBTN_CANCEL);
}

// Sheet mode 4 offers one PDF preflight processing; a stored 3 shows it and, untouched, is kept.
TEST_F(PreflightPage, BuildOptionModeOffersOnePdfProcessing) {
    PageSheet<CPropSoftProof> sheet(SheetMode_BuildOpt, kPreflight,
                                    WithValues({{key::PR_PDFP, "3"}, {key::OUT_IMPO, "0"}}));
    sheet.Run([&](CPropSoftProof&, HWND window) {
        EXPECT_EQ(ComboCount(window, IDC_PREFLIGHT_PDF), 1);
        EXPECT_EQ(ComboSel(window, IDC_PREFLIGHT_PDF), 0);
        for (int id :
             {IDC_PREFLIGHT_EXPORT, IDC_PREFLIGHT_FOLDER, IDC_PREFLIGHT_BROWSE, IDC_PREFLIGHT_DESTINATION})
            EXPECT_FALSE(Enabled(window, id)) << id;
    });
    EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::PR_PDFP), 3);
}

// With the host's second value set the export controls are disabled, the browse button hidden, and the
// export keys keep what the record has, also after "標準に戻す".
TEST_F(PreflightPage, HostValueTwoLeavesTheExportKeys) {
    const ddb::CPrintOption record =
        WithValues({{key::PR_SPPDFX, "1"}, {key::PR_PDFXD, "1"}, {key::PR_PDFXF, "C:\\Keep"}, {key::PR_PDFXS, "Kept"}});
    PageSheet<CPropSoftProof> sheet(SheetMode_Printer, kPreflight, record);
    sheet.Sheet().m_HostInt2 = 1;
    sheet.Run([&](CPropSoftProof&, HWND window) {
        EXPECT_FALSE(Enabled(window, IDC_PREFLIGHT_EXPORT));
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, IDC_PREFLIGHT_BROWSE)));
        ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS);
    });
    EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::PR_SPPDFX), 1);
    EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::PR_PDFXD), 1);
    EXPECT_EQ(Folder(sheet.Record()), "C:\\Keep");
    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::PR_PDFXS), "Kept");
}

// The browser preselects only a folder of valid syntax (a network path from a record is never handed to
// the shell); the chosen folder becomes the text, a cancelled browser leaves it.
TEST_F(PreflightPage, FolderBrowser) {
    PageSheet<CPropSoftProof> sheet(SheetMode_Printer, kPreflight, WithValues({{key::PR_SPPDFX, "1"}}));
    sheet.Run(
        [&](CPropSoftProof&, HWND window) {
            struct Case {
                std::string typed;
                std::string preselected;
                std::optional<std::string> answer;
                std::string shown;
            };
            const std::vector<Case> cases = {
                {"C:\\Jobs", "C:\\Jobs", std::string("D:\\Out"), "D:\\Out"},
                {"\\\\server\\share", "", std::string("E:\\X"), "E:\\X"},
                {"C:\\Jobs", "C:\\Jobs", std::nullopt, "C:\\Jobs"},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.typed);
                SetEditText(window, IDC_PREFLIGHT_FOLDER, c.typed);
                services.folderDialogs.clear();
                services.AnswerFolderDialog(c.answer);
                ClickButton(window, IDC_PREFLIGHT_BROWSE);
                ASSERT_EQ(services.folderDialogs.size(), 1u);
                EXPECT_EQ(services.folderDialogs[0].title, Cp932("フォルダ選択"));
                EXPECT_EQ(services.folderDialogs[0].initialFolder, c.preselected);
                EXPECT_EQ(Text(window, IDC_PREFLIGHT_FOLDER), c.shown);
            }
        },
        PSBTN_CANCEL);
}

} // namespace
