// The document properties end to end: driverhost.exe shows the driver's property sheet with the plug-in's
// page (the real settings library beside the plug-in in the printer's driver folder), a script acts in it as
// a user would (favorites, job name), and the job printed afterwards carries what the sheet left in the
// DEVMODE.
#include "platform/WideText.h"
#include "testsupport/Cp932.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>
#include <winspool.h>
#undef DocumentProperties // the spooler's ANSI/wide name, not the fixture below

#include <sstream>
#include <string>

namespace {

using platform::ToWide;
using testsupport::Cp932;

// The driver folder's files beside the plug-ins: the settings window's page information of the driver folder
// (data/pageinfo/POptUI_PageInfo_Printer_Morvek..., in Japanese and English, as an installation for users of
// any interface language has it) and the defaults file of the "標準" preset.
std::string PageInformationFolder() {
    return testsupport::TestDataPath("pageinfo");
}
std::string DefaultsFile() {
    return testsupport::TestDataPath("host/Morvek_def");
}

// The favorites the tests save; none is left behind.
constexpr const char* kFavorites[] = {"E2E One",    "E2E Two",  "E2E Three",       "E2E Dup",
                                      " E2E Lead",  "E2E Lead", "E2E Opened",      "E2E Standard",
                                      "E2E Copies", "Standard", "\x95\x57\x8f\x80"}; // "標準"

// How long a run of the stand-in may take before it is ended: only a guard against a program that hangs, far
// beyond what a run takes on a loaded machine (the test program's own limit is longer still).
constexpr DWORD kProgramGuardMs = 600000;

std::wstring ProgramFolder() {
    return ToWide(testsupport::BesideProgram(""));
}

// Runs a program with its output into `report`; answers its exit code.
DWORD RunProgram(std::wstring command, const std::string& report) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE log = ::CreateFileA(report.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = log;
    startup.hStdError = log;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &process);
    ::CloseHandle(log);
    if (!started)
        return 0xFFFFFFFF;
    if (::WaitForSingleObject(process.hProcess, kProgramGuardMs) == WAIT_TIMEOUT)
        ::TerminateProcess(process.hProcess, 0xFFFFFFFE);
    DWORD code = 0xFFFFFFFF;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code;
}

// The plug-in's favorites folder under the common documents.
std::string FavoriteFile(const std::string& name) {
    char documents[MAX_PATH] = {};
    ::SHGetFolderPathA(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, 0, documents);
    return std::string(documents) + "\\Korlund\\Quillon RS\\M5200Q\\favorite\\" + name + ".pfj";
}

class DocumentProperties : public testing::Test {
protected:
    DocumentProperties() {
        for (const char* name : kFavorites)
            ::DeleteFileA(FavoriteFile(name).c_str());
    }
    ~DocumentProperties() override {
        for (const char* name : kFavorites)
            ::DeleteFileA(FavoriteFile(name).c_str());
    }

    // Runs the stand-in with the document properties and the script; answers its exit code. `more` holds
    // further arguments of the stand-in (each with its leading blank); `defaults` is the file that goes into
    // the driver folder as the defaults file (the sample printer's, unless a test gives another).
    DWORD RunSheet(const std::string& script, const std::string& output,
                   const std::string& printer = "Morvek Sheet Test", const std::wstring& more = {},
                   const std::string& defaults = DefaultsFile()) {
        const std::string scriptFile = m_Temp + "\\sheet-script.txt";
        testsupport::WriteAll(scriptFile, script);
        return RunProgram(L"\"" + ProgramFolder() + L"driverhost.exe\" print --install-printer --printer \"" +
                              ToWide(printer) + L"\"" + L" --ppd \"" +
                              ToWide(testsupport::TestDataPath("host/sample_printer.ppd")) + L"\"" +
                              L" --input \"" + ToWide(testsupport::TestDataPath("host/sample_input.ps")) +
                              L"\"" + L" --document-properties --sheet-script \"" + ToWide(scriptFile) +
                              L"\" --page-information \"" + ToWide(PageInformationFolder()) +
                              L"\" --driver-file \"" + ToWide(defaults) + L"\" --output \"" + ToWide(output) +
                              L"\"" + more,
                          m_Temp + "\\sheet-report.txt");
    }

    std::string Report() const { return testsupport::ReadAll(m_Temp + "\\sheet-report.txt"); }

    // Puts a favorites file into the plug-in's favorites folder, made first when the page has not made it
    // yet.
    static bool WriteFavorite(const std::string& name, const std::string& text) {
        const std::string file = FavoriteFile(name);
        const int made = ::SHCreateDirectoryExA(nullptr, file.substr(0, file.rfind('\\')).c_str(), nullptr);
        return (made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS) && testsupport::WriteAll(file, text);
    }

    std::string m_Temp = testsupport::TestTempDir();
};

// Reads the page as it opens (the document's settings: the printer description's defaults, no job name),
// saves favorite "E2E One", chooses it, types a job name that begins with a blank, opens the settings window
// (MorvekUI.dll), shows its version dialog (which keeps the window behind it from input) and its user
// information page (by its title), types a comment there, confirms it, saves a second favorite; the favorites
// summary shows the first favorite's name and comment when its entry is chosen; a colour mode other than the
// favorite's marks it changed, the favorite's own takes the mark away again; then the third colour mode, the
// second printer mode and the third spool option, each read back as shown, and confirms the sheet. The labels
// the page takes from the settings library carry their accelerators, which no button of the page shares.
std::string ConfirmedScript() {
    return Cp932(R"(expect 1213 お気に入り(&J)
expect 1058 カラーモード(&M):
expect 1059 プリンタモード(&P):
expect 1079 スプールオプション(&S)
expect 1214 保存(&V)...
expect 1035 詳細設定(&A)...
expect 1036 フルカラー1(RGB/CMYK)
expect 8002 連続階調(標準)
expect-check 1080 checked
expect-check 1082 unchecked
expect 1225 自動取得
click 1214
text 1226 E2E One
text 1227 made by the end-to-end test
ok
choose 1057 E2E One
click 1216
expect-check 1221 checked
expect-enabled 1224 no
click 1222
expect-enabled 1224 yes
text 1224  E2E-Job
ok
expect 1225  E2E-Job
click 1035
wait
click 4013
expect-enabled 1 yes
ok
page ユーザー情報
wait
text 16504 E2E-Comment
ok
click 1214
text 1226 E2E Two
ok
expect 1057 E2E Two
click 1215
expect-entry 4008 E2E One
choose 4008 E2E One
expect 4008 E2E One
expect 4011 E2E One
expect 4012 made by the end-to-end test
expect-enabled 4009 yes
cancel
expect 1057 E2E Two
select 1036 2
expect 1057 <変更>E2E Two
select 1036 0
expect 1057 E2E Two
select 1036 2
select 8002 1
click 1082
expect 1036 フルカラー3(RGB/CMYK)
expect 8002 連続階調(K100%高精細)
expect-check 1082 checked
expect-check 1081 unchecked
ok
)");
}

// The report's lines of script steps that went wrong: a read that differed, a control (or entry, or page)
// that was not found, a step the stand-in does not know.
std::string ScriptTrouble(const std::string& report) {
    std::string trouble;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        for (const char* kind : {"script: mismatch", "script: no control", "script: unknown step"}) {
            if (line.find(kind) != std::string::npos) {
                trouble += line + "\n";
                break;
            }
        }
    }
    return trouble;
}

// How many times the report lists a script step that begins with `step`.
std::size_t StepsDone(const std::string& report, const std::string& step) {
    std::size_t count = 0;
    for (std::size_t at = report.find("script: " + step); at != std::string::npos;
         at = report.find("script: " + step, at + 1))
        ++count;
    return count;
}

// The driver's feature code in the document set-up, before the rendering plug-in's options.
std::string DriverFeatures(const std::string& printed) {
    const std::size_t setup = printed.find("%%BeginSetup\n");
    const std::size_t options = printed.find("%QV_BeginInjectOptions\n");
    if (setup == std::string::npos || options == std::string::npos || options < setup)
        return {};
    return printed.substr(setup, options - setup);
}

TEST_F(DocumentProperties, ConfirmedSheetTravelsIntoThePostScript) {
    const std::string output = m_Temp + "\\docprops.ps";
    ASSERT_EQ(RunSheet(ConfirmedScript(), output), 0u) << Report();
    const std::string printed = testsupport::ReadAll(output);
    EXPECT_NE(printed.find("%QV_PrintOption: SpecificJobName True"), std::string::npos);
    EXPECT_NE(printed.find("%QV_PrintOption: JobName \" E2E-Job\""), std::string::npos);
    // The option changed on a page of the settings window travelled through the DEVMODE into the job.
    EXPECT_NE(printed.find("%%PrintOption: Comment \"E2E-Comment\""), std::string::npos) << Report();
    EXPECT_NE(Report().find("took the sheet's result 1 as its result 1"), std::string::npos) << Report();
    // Every control showed what was expected: the preset's changed mark came and went with the colour mode.
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect"), 29u) << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 1057"), 4u);
    // The three common settings of the page reached the driver's feature choices: the chosen options' code of
    // the printer description stands in the set-up (options V4, V4 and V2 of the three features).
    const std::string features = DriverFeatures(printed);
    EXPECT_NE(
        features.find("%%BeginFeature: *ColorModel V4\n<< /ColorModel (V4) >> setpagedevice\n%%EndFeature\n"),
        std::string::npos)
        << Report();
    EXPECT_NE(features.find("%%BeginFeature: *QVPrinterMode V4\n"), std::string::npos);
    EXPECT_NE(features.find("%%BeginFeature: *QVSpoolOption V2\n"), std::string::npos);
    const std::string favorite = testsupport::ReadAll(FavoriteFile("E2E One"));
    EXPECT_NE(favorite.find("Comment=made by the end-to-end test"), std::string::npos);
    EXPECT_FALSE(testsupport::ReadAll(FavoriteFile("E2E Two")).empty());
}

TEST_F(DocumentProperties, CancelledSheetChangesNothing) {
    const std::string untouched = m_Temp + "\\untouched.ps";
    ASSERT_EQ(RunSheet("cancel\n", untouched), 0u) << Report();
    std::string script = ConfirmedScript();
    script.replace(script.rfind("ok\n"), 3, "cancel\n");
    const std::string cancelled = m_Temp + "\\cancelled.ps";
    ASSERT_EQ(RunSheet(script, cancelled), 0u) << Report();
    const std::string printed = testsupport::ReadAll(cancelled);
    EXPECT_EQ(printed.find("E2E-Job"), std::string::npos);
    EXPECT_EQ(printed.find("E2E-Comment"), std::string::npos);
    EXPECT_NE(printed.find("%QV_PrintOption: SpecificJobName False"), std::string::npos);
    // The printer description's defaults.
    const std::string features = DriverFeatures(printed);
    EXPECT_NE(features.find("%%BeginFeature: *ColorModel V1\n"), std::string::npos);
    EXPECT_NE(features.find("%%BeginFeature: *QVSpoolOption V0\n"), std::string::npos);
    EXPECT_TRUE(printed == testsupport::ReadAll(untouched)) << "the cancelled sheet changed the job";
}

// The presets of the page: saving with the standard entry selected proposes no name; the saved favorite is
// selected; a change marks it; saving the changed entry proposes the favorite's name and comment, and keeping
// the name overwrites the favorite (its file too); the standard entry puts the driver's defaults back (the
// defaults file beside the driver) and is no longer marked changed.
TEST_F(DocumentProperties, PresetsOfThePage) {
    const std::string changed = "<\x95\xcf\x8d\x58>"; // "<変更>"
    const std::string standard = "\x95\x57\x8f\x80";  // "標準"
    const std::string script = "click 1214\n"
                               "expect 1226\n"
                               "text 1226 E2E Three\n"
                               "text 1227 first comment\n"
                               "ok\n"
                               "expect 1057 E2E Three\n"
                               "select 1036 2\n"
                               "expect 1057 " +
                               changed +
                               "E2E Three\n"
                               "click 1214\n"
                               "expect 1226 E2E Three\n"
                               "expect 1227 first comment\n"
                               "text 1227 second comment\n"
                               "ok\n"
                               "expect 1057 E2E Three\n"
                               "expect 1036 " +
                               Cp932("フルカラー3(RGB/CMYK)") +
                               "\n"
                               "choose 1057 " +
                               standard +
                               "\n"
                               "expect 1057 " +
                               standard +
                               "\n"
                               "expect 1036 " +
                               Cp932("フルカラー1(RGB/CMYK)") +
                               "\n"
                               "ok\n";
    const std::string output = m_Temp + "\\presets.ps";
    ASSERT_EQ(RunSheet(script, output), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_NE(testsupport::ReadAll(FavoriteFile("E2E Three")).find("Comment=second comment"),
              std::string::npos);
    // The favorite keeps the colour mode chosen on the page; the job has the defaults' (CL_CMODE=1).
    EXPECT_NE(testsupport::ReadAll(FavoriteFile("E2E Three")).find("CL_CMODE="), std::string::npos);
    EXPECT_NE(DriverFeatures(testsupport::ReadAll(output)).find("%%BeginFeature: *ColorModel V1\n"),
              std::string::npos);
}

// Names the file system cannot hold as a favorite's file are refused by the save dialog with the invalid-name
// message (read from the message box), and no such favorite stands in the preset list afterwards. Once they
// were taken, listed for the session and never written.
TEST_F(DocumentProperties, FavoriteNamesNoFileCanHoldAreRefused) {
    const std::string invalid =
        Cp932("[名前]に無効な文字列が設定されています。1から27バイト(半角27/全角13文字)までの"
              "範囲内で設定してください。");
    const std::string names[] = {"CON", "con", "AUX", "LPT1", "lpt1", "..", ".", "tab\tname"};
    // The document has the printer's default settings, the standard ones: the standard entry is not marked.
    // (It was "<変更>標準" at every opening, the comparison running over options the page never carries.)
    const std::string standard = Cp932("標準");
    std::string script = "expect 1057 " + standard + "\nclick 1214\n";
    for (const std::string& name : names)
        script += "text 1226 " + name + "\nok\nexpect 65535 " + invalid + "\nok\n";
    script += "expect 1226 tab\tname\ncancel\nexpect 1057 " + standard + "\n";
    for (const std::string& name : names)
        script += "expect-no-entry 1057 " + name + "\n";
    script += "ok\n";
    ASSERT_EQ(RunSheet(script, m_Temp + "\\names.ps"), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 65535"), std::size(names)) << Report();
    EXPECT_EQ(::GetFileAttributesA(FavoriteFile("..").c_str()), INVALID_FILE_ATTRIBUTES);
}

// A name that differs from an existing favorite's only in letter case is that favorite's name. Saving the
// changed entry of "E2E Dup" as "e2e dup" overwrites "E2E Dup" (which keeps its name, its file's) and lists
// no second favorite; so does saving "E2E DUP" over the standard entry (before, a second entry stood for the
// one file, and the favorites summary refused to leave it). A favorite whose name begins with a blank keeps
// it: its changed entry proposes " E2E Lead" with its comment, and OK overwrites it (before, the blank went
// and OK made a new favorite "E2E Lead").
TEST_F(DocumentProperties, ANameInOtherLetterCaseIsThatFavorite) {
    const std::string script = Cp932(R"(click 1214
text 1226 E2E Dup
text 1227 first
ok
expect 1057 E2E Dup
select 1036 2
expect 1057 <変更>E2E Dup
click 1214
expect 1226 E2E Dup
expect 1227 first
text 1226 e2e dup
text 1227 second
ok
expect 1057 E2E Dup
expect-no-entry 1057 e2e dup
expect-no-entry 1057 <変更>E2E Dup
click 1214
expect 1227 second
cancel
choose 1057 標準
click 1214
text 1226 E2E DUP
text 1227 third
ok
expect 1057 E2E Dup
expect-no-entry 1057 E2E DUP
click 1214
text 1226  E2E Lead
text 1227 lead first
ok
expect 1057  E2E Lead
select 1036 2
expect 1057 <変更> E2E Lead
click 1214
expect 1226  E2E Lead
expect 1227 lead first
text 1227 lead second
ok
expect 1057  E2E Lead
expect-no-entry 1057 E2E Lead
ok
)");
    ASSERT_EQ(RunSheet(script, m_Temp + "\\dup.ps"), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    // One file for the one name, holding what was saved last.
    const std::string favorite = testsupport::ReadAll(FavoriteFile("E2E Dup"));
    EXPECT_NE(favorite.find("Comment=third"), std::string::npos) << favorite;
    EXPECT_NE(testsupport::ReadAll(FavoriteFile(" E2E Lead")).find("Comment=lead second"), std::string::npos);
    EXPECT_EQ(::GetFileAttributesA(FavoriteFile("E2E Lead").c_str()), INVALID_FILE_ATTRIBUTES);
    WIN32_FIND_DATAA found{};
    int files = 0;
    HANDLE search = ::FindFirstFileA(FavoriteFile("E2E D*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(search, &found))
        ++files;
    if (search != INVALID_HANDLE_VALUE)
        ::FindClose(search);
    EXPECT_EQ(files, 1);
}

// A favorite whose file bears a name of the standard entry (saved before the page and the favorites summary
// refused those names, or where the summary spoke English) is that favorite: the list holds the standard
// entry first and the favorite once among the favorites, and choosing the favorite "標準" applies its own
// colour mode, not the standard settings' (before, it applied the standard settings, and its own could not be
// reached). "Standard", the English module's name, is a favorite of the Japanese page like others. The save
// dialog refuses both names in any letter case and proposes neither; it proposes the comment of the selected
// favorite "標準", and none for the standard entry (before, the standard entry proposed the comment of the
// favorite "標準", found by its name).
TEST_F(DocumentProperties, AFavoriteNamedAsTheStandardEntryIsThatFavorite) {
    const std::string standard = Cp932("標準");
    ASSERT_TRUE(WriteFavorite(standard, Cp932("2\n15\n0\nComment=夜勤\nCL_CMODE=4\t\t")));
    ASSERT_TRUE(WriteFavorite("Standard", "2\n15\n0\nComment=\nCL_CMODE=3\t\t"));
    // The list is the standard entry, then the favorites in the folder's order: "Standard", "標準". Entry 0
    // bears the name and applies the standard settings' colour mode (the first), entry 2 bears it and
    // applies the favorite's own; no other entry bears it (the favorite once).
    const std::string script = Cp932(R"(expect 1057 標準
expect 1036 フルカラー1(RGB/CMYK)
expect-entries 1057 2 標準
expect-entries 1057 1 Standard
select 1057 2
expect 1057 標準
expect 1036 フルカラー3(RGB/CMYK)
click 1214
expect 1226
expect 1227 夜勤
cancel
select 1057 0
expect 1057 標準
expect 1036 フルカラー1(RGB/CMYK)
click 1214
expect 1226
expect 1227
cancel
select 1057 1
expect 1057 Standard
expect 1036 フルカラー2(RGB/CMYK)
click 1214
expect 1226
text 1226 STANDARD
ok
expect 65535 [名前]には"Standard"以外の文字列を設定してください。
ok
text 1226 標準
ok
expect 65535 [名前]には"標準"以外の文字列を設定してください。
ok
cancel
select 1057 2
expect 1036 フルカラー3(RGB/CMYK)
ok
)");
    const std::string output = m_Temp + "\\standard-names.ps";
    ASSERT_EQ(RunSheet(script, output), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 1036"), 5u) << Report();
    EXPECT_EQ(StepsDone(Report(), "expect-entries 1057"), 2u) << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 65535"), 2u) << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 1227"), 2u) << Report();
    // The job has the favorite's colour mode (CL_CMODE 4: the third entry, option V4 of the feature).
    EXPECT_NE(DriverFeatures(testsupport::ReadAll(output)).find("%%BeginFeature: *ColorModel V4\n"),
              std::string::npos)
        << Report();
}

// Choosing a favorite whose file holds an option the page does not carry (Office A's copy count 3) leaves
// that option at the standard settings, as opening does: the settings window shows the copies the job gets
// (the driver's, 1), disabled. Before, it showed 3 in the disabled copies field.
TEST_F(DocumentProperties, AFavoritesOptionsThePageDoesNotCarryStayAtTheStandardSettings) {
    ASSERT_TRUE(WriteFavorite("E2E Copies", "2\n15\n0\nComment=night shift\nPG_NUMBR=3\t\tCL_CMODE=4\t\t"));
    const std::string script = Cp932(R"(choose 1057 E2E Copies
expect 1057 E2E Copies
expect 1036 フルカラー3(RGB/CMYK)
click 1035
page 基本
wait
expect 16579 1
expect-enabled 16579 no
cancel
ok
)");
    ASSERT_EQ(RunSheet(script, m_Temp + "\\copies.ps"), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 16579"), 1u) << Report();
}

// A page-information file with the option key cell of every row emptied: its pages and rows stay, and none
// of them names an option.
std::string WithoutOptionKeys(const std::string& text) {
    constexpr int kKeyCell = 21;
    std::string out;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        start = end;
        std::size_t at = 0;
        for (int cell = 0; cell < kKeyCell && at != std::string::npos; ++cell) {
            at = line.find('\t', at);
            at = at == std::string::npos ? at : at + 1;
        }
        if (!line.starts_with("#") && at != std::string::npos)
            line.erase(at, line.find_first_of("\t\r\n", at) - at);
        out += line;
    }
    return out;
}

// Page information that names no option gives the page no option keys, and without them the defaults file is
// not read: "標準" then changes nothing and says that the page information is the cause. Before, it said that
// the standard settings could not be read. (Every driver-folder file of the run's page information is one
// without rows; the tests after it install the delivered ones again.)
TEST_F(DocumentProperties, WithoutOptionKeysTheStandardPresetNamesThePageInformation) {
    const std::string folder = m_Temp + "\\no-option-keys";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    WIN32_FIND_DATAA found{};
    HANDLE search =
        ::FindFirstFileA((PageInformationFolder() + "\\POptUI_PageInfo_Printer_Morvek*").c_str(), &found);
    int files = 0;
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(search, &found), ++files) {
        const std::string text = testsupport::ReadAll(PageInformationFolder() + "\\" + found.cFileName);
        ASSERT_TRUE(testsupport::WriteAll(folder + "\\" + found.cFileName, WithoutOptionKeys(text)));
    }
    if (search != INVALID_HANDLE_VALUE)
        ::FindClose(search);
    ASSERT_EQ(files, 8);
    const std::string told =
        Cp932("ページ情報ファイルから設定項目を読み込めなかったため、標準の設定は使用できません。"
              "設定は変更されません。");
    const std::string script = Cp932(R"(expect 1036 フルカラー1(RGB/CMYK)
select 1036 2
choose 1057 標準
expect 65535 )") + told + Cp932(R"(
ok
expect 1036 フルカラー3(RGB/CMYK)
ok
)");
    const std::wstring keyless = L" --page-information \"" + ToWide(folder) + L"\"";
    ASSERT_EQ(RunSheet(script, m_Temp + "\\no-keys.ps", "Morvek Sheet Test", keyless), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 65535"), 1u) << Report();
}

// A printer the spooler does not know yet is added with the driver and its plug-ins, and shows the page.
TEST_F(DocumentProperties, ANewPrinterShowsThePage) {
    const std::string printer = "Morvek New Printer " + std::to_string(::GetCurrentProcessId()) + "-" +
                                std::to_string(::GetTickCount64());
    struct Removal {
        std::string Name;
        ~Removal() {
            HANDLE handle = nullptr;
            PRINTER_DEFAULTSA access{nullptr, nullptr, PRINTER_ALL_ACCESS};
            if (::OpenPrinterA(Name.data(), &handle, &access)) {
                ::DeletePrinter(handle);
                ::ClosePrinter(handle);
            }
        }
    } removal{printer};
    const std::string output = m_Temp + "\\new-printer.ps";
    ASSERT_EQ(RunSheet("cancel\n", output, printer), 0u) << Report();
    EXPECT_NE(Report().find("added 1 page(s)"), std::string::npos) << Report();
    EXPECT_NE(testsupport::ReadAll(output).find("%%BeginFeature: *ColorModel V1\n"), std::string::npos);
}

// The sample printer and job, as scripts/document-properties.sh shows them: the settings window opened from
// the page, its spot-colour page shown and left for another page without a touch asks nothing. The record
// the page hands to the window had both spot-colour options off, a pair the conflict rules forbid, and
// leaving the page asked in a box titled "エラー" to change one of them (the printer description's default
// options; they are now the printer's defaults, both on).
TEST_F(DocumentProperties, AnUntouchedSpotColourPageAsksNothingWhenLeft) {
    const std::string window = Cp932("詳細設定");
    const std::string script = Cp932(R"(click 1035
page カラー詳細(特色設定)
expect-check 16528 checked
expect-check 17057 checked
page ユーザー情報
wait
cancel
ok
)");
    const std::wstring sample =
        L" --printer-options \"" + ToWide(testsupport::TestDataPath("host/sample_printer.txt")) +
        L"\" --job-options \"" + ToWide(testsupport::TestDataPath("host/sample_job.txt")) + L"\"";
    ASSERT_EQ(RunSheet(script, m_Temp + "\\spot.ps", "Morvek Sheet Test", sample), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    // The step after the page switch ran in the settings window: no dialog came up over it.
    EXPECT_NE(Report().find("script: wait 0  in \"" + window + "\""), std::string::npos) << Report();
    EXPECT_EQ(Report().find(" in \"" + Cp932("エラー") + "\""), std::string::npos) << Report();
    EXPECT_EQ(Report().find("waits after the last step"), std::string::npos) << Report();
    EXPECT_NE(Report().find("the document properties were confirmed"), std::string::npos) << Report();
}

// What the driver's window offers reaches the job. A table of rows of the settings window opened from the
// page (over the driver files of data/pageinfo): a row the plug-in carries is changed, and the printed job
// carries the change; a row it cannot carry is disabled (the driver's own settings too: copies, collate,
// duplex, paper); a page none of whose options it carries is not listed. All in one window. Before, the
// driver folder held the printer's full page information: copies, duplex, record division, PDF export, the
// pagination's start number, and the graphics, normalizer, pre-RIP, index print and RIP pages were offered,
// and what the user set there was dropped.
TEST_F(DocumentProperties, TheDriversWindowOffersOnlyWhatReachesTheJob) {
    struct Row {
        const char* page;    // the page's title
        int control;         // the row's control
        const char* step;    // what the script does or reads there
        const char* printed; // what the job holds after it; empty for a row that cannot reach the job
    };
    const Row rows[] = {
        {"基本", 16579, "expect-enabled no", ""},                     // copies
        {"基本", 16581, "expect-enabled no", ""},                     // the copies' box
        {"基本", 16548, "expect-enabled no", ""},                     // collate
        {"基本", 16544, "expect-enabled no", ""},                     // duplex
        {"基本", 16588, "expect-enabled no", ""},                     // pages to print
        {"基本", 16512, "expect-enabled yes", ""},                    // colour mode (carried)
        {"用紙/ページ", 16582, "expect-enabled no", ""},              // paper tray
        {"用紙/ページ", 17031, "expect-enabled no", ""},              // record division
        {"用紙/ページ", 17037, "expect-enabled no", ""},              // record numbers
        {"用紙/ページ", 16589, "expect-enabled no", ""},              // paper size change
        {"排出/フィニッシング/両面", 16544, "expect-enabled no", ""}, // duplex
        {"排出/フィニッシング/両面", 17451, "expect-enabled no", ""}, // offset unit
        {"排出/フィニッシング/両面", 16549, "click", "%%BeginFeature: *QVReversePrint V1\n"},
        {"警告", 16747, "click", "%%BeginFeature: *QVCSWarning V1\n"},
        {"プリフライト", 17394, "expect-enabled no", ""}, // PDF export
        {"プリフライト", 16798, "expect-enabled no", ""}, // its PDF/X processing
        {"プリフライト", 16789, "click", "%%BeginFeature: *QVSaveTIFF True\n"},
        {"ページ番号", 17074, "click", "%%BeginFeature: *QVPagination V1\n"},
        {"ページ番号", 17442, "expect-enabled no", ""}, // the start number over the setting file's
        {"ユーザー情報", 16502, "text E2E-Account", "%%PrintOption: Account \"E2E-Account\"\n"},
    };
    const char* leftOut[] = {"グラフィックス", "ノーマライザ", "PreRIP", "インデックスプリント", "RIP"};
    std::string script = "click 1035\nwait\n";
    for (const char* page : leftOut)
        script += "expect-no-page " + Cp932(page) + "\n";
    std::size_t reads = std::size(leftOut);
    for (const Row& row : rows) {
        script += "page " + Cp932(row.page) + "\nwait\n";
        const std::string step = row.step;
        const std::size_t blank = step.find(' ');
        script += step.substr(0, blank) + " " + std::to_string(row.control) +
                  (blank == std::string::npos ? "" : step.substr(blank)) + "\n";
        reads += step.rfind("expect", 0) == 0 ? 1 : 0;
    }
    script += "ok\nok\n";
    const std::string output = m_Temp + "\\window-rows.ps";
    ASSERT_EQ(RunSheet(script, output), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect"), reads) << Report();
    const std::string printed = testsupport::ReadAll(output);
    for (const Row& row : rows) {
        if (*row.printed) {
            EXPECT_NE(printed.find(row.printed), std::string::npos) << row.printed;
        }
    }
}

// The page opens on a document with the printer's default settings (the sample printer's, IC-card
// authentication on) as "標準", unmarked; a favorite saved right after opening holds what one saved after
// choosing "標準" holds; choosing "標準" or a favorite shows it unmarked, as every preset keeps the session's
// IC-card settings. Before, every opening was marked "<変更>標準" (the comparison ran over options the
// session never fills, and two it fills came back from the sample printer otherwise than the standard
// settings hold them), the two favorites differed in 19 entries, and with IC-card authentication every preset
// was marked.
TEST_F(DocumentProperties, AStandardDocumentOpensAsTheStandardPreset) {
    const std::string script = Cp932(R"(expect 1057 標準
click 1214
text 1226 E2E Opened
ok
expect 1057 E2E Opened
choose 1057 標準
expect 1057 標準
click 1214
text 1226 E2E Standard
ok
expect 1057 E2E Standard
choose 1057 E2E Opened
expect 1057 E2E Opened
choose 1057 標準
expect 1057 標準
ok
)");
    const std::wstring icCard =
        L" --printer-options \"" + ToWide(testsupport::TestDataPath("host/sample_printer.txt")) + L"\"";
    ASSERT_EQ(RunSheet(script, m_Temp + "\\standard.ps", "Morvek Sheet Test", icCard), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 1057"), 6u) << Report();
    // The two files differ in their name lines only: the same entries, in the same order.
    const auto entries = [](const std::string& file) {
        const std::string text = testsupport::ReadAll(file);
        const std::size_t comment = text.find("Comment=");
        return comment == std::string::npos ? std::string() : text.substr(text.find('\n', comment) + 1);
    };
    const std::string opened = entries(FavoriteFile("E2E Opened"));
    EXPECT_GT(opened.size(), 1000u);
    EXPECT_EQ(opened, entries(FavoriteFile("E2E Standard")));
    EXPECT_EQ(opened.find("PG_NUMBR="), std::string::npos) << "an option the page does not carry";
}

// Without readable standard settings (the defaults file beside the driver unreadable), "標準" on the page
// and "標準に戻す" on a page of the settings window change nothing and tell the user so, once each. Before,
// they set every option to 0 without a word: the colour mode became the list's fourth entry, the ink total 0.
TEST_F(DocumentProperties, WithoutStandardSettingsTheStandardPresetChangesNothing) {
    const std::string unreadable = m_Temp + "\\unreadable\\Morvek_def";
    ::CreateDirectoryA((m_Temp + "\\unreadable").c_str(), nullptr);
    ASSERT_TRUE(testsupport::WriteAll(unreadable, "not a favorites file"));
    const std::string told = Cp932("標準の設定を読み込めませんでした。設定は変更されません。");
    const std::string script = Cp932(R"(expect 1036 フルカラー1(RGB/CMYK)
choose 1057 標準
expect 65535 )") + told + Cp932(R"(
ok
expect 1036 フルカラー1(RGB/CMYK)
choose 1057 標準
expect 1036 フルカラー1(RGB/CMYK)
click 1035
page 警告
wait
expect 16751 300
click 16985
expect 65535 )") + told + Cp932(R"(
ok
expect 16751 300
click 16985
wait
expect 16751 300
cancel
ok
)");
    const std::string output = m_Temp + "\\unreadable.ps";
    ASSERT_EQ(RunSheet(script, output, "Morvek Sheet Test", {}, unreadable), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 65535"), 2u) << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 16751"), 3u) << Report();
    EXPECT_NE(DriverFeatures(testsupport::ReadAll(output)).find("%%BeginFeature: *ColorModel V1\n"),
              std::string::npos);
}

// A user on a system whose ANSI code page is not 932 gets the page from the plug-in's English language module
// MorvekENU.dll beside it, and the settings library's labels and choices on it from the library's English
// module: every control of the page and of the job-name dialog reads in English (the job name is the
// document's title, set to an English one). Runs under an English locale, code page 1252 (CTest entry
// host_english_tests); under code page 932 the page stays Japanese, as the tests above read it.
using EnglishUser = DocumentProperties;
TEST_F(EnglishUser, ThePageAndItsDialogsReadInEnglish) {
    if (::GetACP() == 932)
        GTEST_SKIP() << "runs under an English locale (host_english_tests)";
    // The labels the page takes from the settings library read like its other labels, each accelerator inside
    // a word and none shared with a button.
    const std::string script = "expect-ascii\n"
                               "expect 1213 &Favorites\n"
                               "expect 1058 Color &mode:\n"
                               "expect 1059 &Printer mode:\n"
                               "expect 1079 Spool &option\n"
                               "expect 1214 &Save...\n"
                               "expect 1035 Ad&vanced...\n"
                               "expect 1012 Restore &Defaults\n"
                               "expect 1036 Full Color 1 (RGB/CMYK)\n"
                               "expect 1081 Save after printing\n"
                               // The document has the standard settings (before, every opening was marked
                               // changed: the comparison ran over options the page never carries). A changed
                               // colour mode marks it, the marker apart from the name; the save dialog
                               // proposes no name for the standard settings (the marker's blank is no name).
                               "expect 1057 Standard\n"
                               "select 1036 2\n"
                               "expect 1057 <Changed> Standard\n"
                               "click 1214\n"
                               "expect 1226 \n"
                               "cancel\n"
                               "click 1216\n"
                               "expect 1221 Automatic\n"
                               "expect 1222 Enter a job name\n"
                               "expect-ascii\n"
                               "cancel\n"
                               "cancel\n";
    const std::wstring more =
        L" --title \"English Report\" --driver-file \"" + ToWide(testsupport::EnglishModulePath()) + L"\"";
    ASSERT_EQ(RunSheet(script, m_Temp + "\\english.ps", "Morvek Sheet English", more), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    EXPECT_EQ(StepsDone(Report(), "expect-ascii"), 2u) << Report();
    EXPECT_EQ(StepsDone(Report(), "expect 1222"), 1u) << Report();
}

} // namespace
