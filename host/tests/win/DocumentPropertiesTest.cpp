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

constexpr const char* kPageInfo = "POptUI_PageInfo_Printer_Morvek_disable";
constexpr const char* kPageInfoW8 = "POptUI_PageInfo_Printer_Morvek_W8_disable";
// The English set beside them (the names with "ENU"), which the settings library reads for a user whose
// interface language is not Japanese; without it the page tells that user the file is missing.
constexpr const char* kEnglishSuffix = "ENU";

// The favorites the tests save; none is left behind.
constexpr const char* kFavorites[] = {"E2E One", "E2E Two", "E2E Three", "E2E Dup"};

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
        // The settings window's page information, as the driver folder holds it (the "_W8" name on Windows
        // later than 6.1, which Wine reports), in Japanese and in English, as an installation for users of
        // any interface language has it.
        for (const char* name : {kPageInfo, kPageInfoW8}) {
            testsupport::WriteAll(m_Temp + "\\" + name, testsupport::ReadAll(testsupport::TestDataPath(
                                                            "pageinfo/POptUI_PageInfo_Printer")));
            testsupport::WriteAll(
                m_Temp + "\\" + name + kEnglishSuffix,
                testsupport::ReadAll(testsupport::TestDataPath("pageinfo/POptUI_PageInfo_PrinterENU")));
        }
    }
    ~DocumentProperties() override {
        for (const char* name : kFavorites)
            ::DeleteFileA(FavoriteFile(name).c_str());
    }

    // Runs the stand-in with the document properties and the script; answers its exit code. `more` holds
    // further arguments of the stand-in (each with its leading blank).
    DWORD RunSheet(const std::string& script, const std::string& output,
                   const std::string& printer = "Morvek Sheet Test", const std::wstring& more = {}) {
        const std::string scriptFile = m_Temp + "\\sheet-script.txt";
        testsupport::WriteAll(scriptFile, script);
        return RunProgram(L"\"" + ProgramFolder() + L"driverhost.exe\" print --install-printer --printer \"" +
                              ToWide(printer) + L"\"" + L" --ppd \"" +
                              ToWide(testsupport::TestDataPath("host/sample_printer.ppd")) + L"\"" +
                              L" --input \"" + ToWide(testsupport::TestDataPath("host/sample_input.ps")) +
                              L"\"" + L" --document-properties --sheet-script \"" + ToWide(scriptFile) +
                              L"\"" + L" --driver-file \"" + ToWide(m_Temp + "\\" + kPageInfo) +
                              L"\" --driver-file \"" + ToWide(m_Temp + "\\" + kPageInfoW8) +
                              L"\" --driver-file \"" + ToWide(m_Temp + "\\" + kPageInfo + kEnglishSuffix) +
                              L"\" --driver-file \"" + ToWide(m_Temp + "\\" + kPageInfoW8 + kEnglishSuffix) +
                              L"\" --driver-file \"" + ToWide(testsupport::TestDataPath("host/Morvek_def")) +
                              L"\" --output \"" + ToWide(output) + L"\"" + more,
                          m_Temp + "\\sheet-report.txt");
    }

    std::string Report() const { return testsupport::ReadAll(m_Temp + "\\sheet-report.txt"); }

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
expect-check 1081 checked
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
    EXPECT_NE(features.find("%%BeginFeature: *QVSpoolOption V1\n"), std::string::npos);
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
    // The document's settings are not the standard ones: the standard entry is shown changed.
    const std::string standard = Cp932("<変更>標準");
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
// no second favorite; before, "e2e dup" was listed beside it while its settings went into the same file.
// Saving under another favorite's name, in any letters, makes a new entry whose file replaces that favorite's
// (both stay listed until the favorites are read again from the folder).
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
expect 1057 E2E DUP
expect-entry 1057 E2E Dup
ok
)");
    ASSERT_EQ(RunSheet(script, m_Temp + "\\dup.ps"), 0u) << Report();
    EXPECT_EQ(ScriptTrouble(Report()), "") << Report();
    // One file for the one name, holding what was saved last.
    const std::string favorite = testsupport::ReadAll(FavoriteFile("E2E Dup"));
    EXPECT_NE(favorite.find("Comment=third"), std::string::npos) << favorite;
    WIN32_FIND_DATAA found{};
    int files = 0;
    HANDLE search = ::FindFirstFileA(FavoriteFile("E2E D*").c_str(), &found);
    for (BOOL more = search != INVALID_HANDLE_VALUE; more; more = ::FindNextFileA(search, &found))
        ++files;
    if (search != INVALID_HANDLE_VALUE)
        ::FindClose(search);
    EXPECT_EQ(files, 1);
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
                               // The standard entry changed by the document's settings, the marker apart from
                               // the name; the save dialog proposes no name for the standard settings (the
                               // marker's blank is no name).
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
