// The download jobs against the scripted HTTP server: stored bytes, result codes and texts, and that a failed
// download leaves the file that was there.
#include "settingsui/Download.h"

#include "DownloadTestSupport.h"
#include "HttpTestServer.h"

#include "platform/inet/Internet.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

namespace settingsui::test {
namespace {

using platform::ui::test::ModalScript;
using platform::ui::test::ScriptedServices;

const std::string ProfileUrl3 = "/cgi-bin/download.dll?Profile?3&0";
// The three header lines every reply of the download program starts with.
const std::string Header = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
const std::string ProfileBody = "Server=printsrv\r\nIotNumber=3\r\n[General]\r\nName=Office\r\n";

class DownloadJob : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_HTTP_SERVER(); }

    // Runs a profile job for `name` into the scratch folder with printer 3.
    int RunProfile(const std::string& name, CExecute& job, const std::string& server = HttpTestServer::Address()) {
        job.SetParams(name, server, folder.Path());
        int code = -1;
        job.Run(code, "3");
        return code;
    }

    ScratchFolder folder;
    ScriptedServices services;
};

TEST_F(DownloadJob, StoresTheReplyWithoutItsThreeHeaderLines) {
    HttpTestServer::Script({{ProfileUrl3, 200, Header + ProfileBody}});
    CExecute job;
    EXPECT_EQ(RunProfile("Office", job), 0);
    EXPECT_EQ(ReadFile(folder / "Office.cps"), ProfileBody);
    EXPECT_EQ(ListFolder(folder.Path()), "Office.cps"); // no temporary file left behind

    std::string text;
    std::string name = "Office";
    job.GetErrorText(text, 0, &name);
    // "%1からプロファイル設定”%2”をダウンロードしました。"
    EXPECT_EQ(text, HttpTestServer::Address() + testsupport::Cp932("からプロファイル設定”Office”をダウンロードしました。"));
}

TEST_F(DownloadJob, ProfileExtensionIsAppendedUnlessTheNameEndsInItExactly) {
    HttpTestServer::Script({{ProfileUrl3, 200, Header + "x"}});
    CExecute a, b;
    EXPECT_EQ(RunProfile("A.cps", a), 0);
    EXPECT_EQ(RunProfile("B.CPS", b), 0);
    EXPECT_EQ(ListFolder(folder.Path()), "A.cps B.CPS.cps");
    EXPECT_EQ(b.GetName(), "B.CPS.cps");
}

TEST_F(DownloadJob, HeaderSearchStartsAtTheSecondByte) {
    // A reply that begins with CR LF needs three further line ends.
    HttpTestServer::Script({{ProfileUrl3, 200, "\r\nA\r\nB\r\nC\r\nrest"}});
    CExecute job;
    EXPECT_EQ(RunProfile("P", job), 0);
    EXPECT_EQ(ReadFile(folder / "P.cps"), "rest");
}

TEST_F(DownloadJob, EveryByteAfterTheHeaderIsStoredZeroBytesAndLaterChunksIncluded) {
    std::string body("a\0b", 3);
    body += std::string(300, 'x') + std::string("\0\r\n", 3);
    HttpTestServer::Script({{ProfileUrl3, 200, Header + body}});
    CExecute job;
    EXPECT_EQ(RunProfile("Zero", job), 0);
    EXPECT_EQ(ReadFile(folder / "Zero.cps"), body);
}

TEST_F(DownloadJob, ChunkedAndSlowRepliesAreStoredWhole) {
    std::string big = std::string(5000, 'q');
    HttpTestServer::Script({{ProfileUrl3, 200, Header + big, 1, 0.5, -1, -1, true}});
    CExecute job;
    EXPECT_EQ(RunProfile("Chunked", job), 0);
    EXPECT_EQ(ReadFile(folder / "Chunked.cps"), big);
}

// Time limits of the sessions: a short one where the server never answers (the limit is what the case tests,
// so no machine can be too slow for it), a generous one where the server answers, which only keeps a faulty
// client that would wait for more from hanging the test.
constexpr DWORD kNoAnswerLimitMs = 2000;
constexpr DWORD kHangGuardMs = 600000;

struct FaultCase {
    const char* label;
    HttpRoute route;
    int code;
    DWORD timeLimitMs = kHangGuardMs;
};

// A reply body just over the profile cap: the three header lines and 1 MiB blocks.
HttpRoute OverTheCap(HttpRoute route) {
    route.body = "x\r\ny\r\nz\r\n" + std::string(1 << 20, 'h');
    route.repeat = static_cast<int>(MaxProfileBytes >> 20) + 1;
    return route;
}

class DownloadFault : public DownloadJob, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(DownloadFault, KeepsTheOldProfileAndReportsTheCode) {
    const FaultCase& c = GetParam();
    WriteFile(folder / "Office.cps", "old profile");
    HttpTestServer::Script({c.route});
    CExecute job;
    platform::inet::ScopedInternetTimeouts timeouts(c.timeLimitMs);
    EXPECT_EQ(RunProfile("Office", job), c.code) << c.label;
    EXPECT_EQ(ReadFile(folder / "Office.cps"), "old profile") << c.label;
    EXPECT_EQ(ListFolder(folder.Path()), "Office.cps") << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, DownloadFault,
    ::testing::Values(
        FaultCase{"not found", {ProfileUrl3, 404, Header + "no such printer"}, DownloadErr_HttpStatus},
        FaultCase{"server error", {ProfileUrl3, 500, Header + "broken"}, DownloadErr_HttpStatus},
        FaultCase{"reply cut in the middle", {ProfileUrl3, 200, Header + std::string(2000, 'c'), 1, 0, 700},
                  DownloadErr_ReadFailed},
        // The server announces more than a profile can be and then sends nothing more: refused on the
        // announcement (a client that waited for the bytes would run into the time limit instead).
        FaultCase{"announced length over the cap",
                  {.path = ProfileUrl3,
                   .body = Header + "p",
                   .length = static_cast<long long>(MaxProfileBytes) + 1,
                   .stall = true},
                  DownloadErr_TooLarge},
        // No length announced, a byte more than the cap, and then the reply never ends: refused when the cap
        // is passed, however long the bytes took to come (a client that waited for the end would time out).
        FaultCase{"reply longer than a profile can be",
                  OverTheCap({.path = ProfileUrl3, .chunked = true, .stall = true}), DownloadErr_TooLarge},
        FaultCase{"fewer than three header lines", {ProfileUrl3, 200, "one\r\ntwo\r\nno third"}, DownloadErr_NoHeader},
        FaultCase{"empty reply", {ProfileUrl3, 200, ""}, DownloadErr_NoHeader},
        FaultCase{"no reply within the time limit", {.path = ProfileUrl3, .hang = true}, DownloadErr_OpenerOther,
                  kNoAnswerLimitMs}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(DownloadJob, ConnectionFailuresAreWordedWithTheServer) {
    CExecute refused;
    std::string closed = HttpTestServer::ClosedAddress();
    EXPECT_EQ(RunProfile("Office", refused, closed), DownloadErr_OpenerOther);
    std::string text;
    refused.GetResultMessage(text, nullptr);
    // "%s: %s" with the kind title and "ダウンロードに失敗しました。（%d）"
    EXPECT_EQ(text.rfind(testsupport::Cp932("プロファイルダウンロード: ダウンロードに失敗しました。（"), 0), 0u) << text;

    CExecute invalid;
    EXPECT_EQ(RunProfile("Office", invalid, "host/evil?x=1"), DownloadErr_InvalidParameter);
    invalid.GetResultMessage(text, nullptr);
    EXPECT_EQ(text, testsupport::Cp932("プロファイルダウンロード: host/evil?x=1に接続できませんでした。"));
    EXPECT_EQ(ListFolder(folder.Path()), "");
}

TEST_F(DownloadJob, MissingFoldersAreMadeForAnAdministratorOnly) {
    HttpTestServer::Script({{ProfileUrl3, 200, Header + "p"}});
    {
        ScopedAdministratorOverride user(false);
        CExecute job;
        job.SetParams("P", HttpTestServer::Address(), folder / "a\\b");
        int code = 0;
        EXPECT_EQ(job.Run(code, "3"), 0);
        EXPECT_EQ(code, DownloadErr_NotAdministrator);
        EXPECT_EQ(ListFolder(folder.Path()), "");
        std::string text;
        job.GetResultMessage(text, nullptr);
        EXPECT_EQ(text, testsupport::Cp932("プロファイルダウンロード: 制限ユーザはプロファイル設定ファイルを保存できません。"));
    }
    ScopedAdministratorOverride admin(true);
    CExecute job;
    job.SetParams("P", HttpTestServer::Address(), folder / "a\\b");
    int code = -1;
    EXPECT_EQ(job.Run(code, "3"), 1);
    EXPECT_EQ(ReadFile(folder / "a\\b\\P.cps"), "p");
}

// An administrator is one whose token lists the Administrators group, enabled or not: an administrator who
// runs without elevation (the group deny-only) still gets the missing profile folders made. The test is the
// process token's, not that of a thread that impersonates another.
TEST(Administrator, TheGroupInTheTokenCountsWhateverItsAttributes) {
    HANDLE process = nullptr;
    ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_ALL_ACCESS, &process));
    SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
    PSID administrators = nullptr;
    ASSERT_TRUE(::AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID,
                                           DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0, &administrators));
    if (!IsAdministratorToken(process)) {
        ::FreeSid(administrators);
        ::CloseHandle(process);
        GTEST_SKIP() << "this process runs without the Administrators group";
    }
    // The same token with the group deny-only, as a token without elevation holds it.
    SID_AND_ATTRIBUTES disabled{administrators, 0};
    HANDLE restricted = nullptr;
    ASSERT_TRUE(::CreateRestrictedToken(process, 0, 1, &disabled, 0, nullptr, 0, nullptr, &restricted));
    HANDLE impersonation = nullptr;
    ASSERT_TRUE(::DuplicateToken(restricted, SecurityImpersonation, &impersonation));
    BOOL enabledMember = TRUE;
    ASSERT_TRUE(::CheckTokenMembership(impersonation, administrators, &enabledMember));
    EXPECT_FALSE(enabledMember) << "the group is deny-only in the restricted token";
    EXPECT_EQ(IsAdministratorToken(restricted), 1);
    EXPECT_EQ(IsAdministratorToken(nullptr), 0);
    ASSERT_TRUE(::SetThreadToken(nullptr, impersonation));
    const int whileImpersonating = IsAdministrator();
    ::RevertToSelf();
    EXPECT_EQ(whileImpersonating, 1);
    ::CloseHandle(impersonation);
    ::CloseHandle(restricted);
    ::CloseHandle(process);
    ::FreeSid(administrators);
}

TEST_F(DownloadJob, AFileThatCannotReplaceTheTargetIsAWriteFailure) {
    // A folder stands where the profile would go: the finished download cannot be moved there.
    CreateDirectoryA((folder / "Busy.cps").c_str(), nullptr);
    HttpTestServer::Script({{ProfileUrl3, 200, Header + "p"}});
    CExecute job;
    EXPECT_EQ(RunProfile("Busy", job), DownloadErr_CreateFailed);
    std::string text;
    job.GetResultMessage(text, nullptr);
    EXPECT_EQ(text, testsupport::Cp932("プロファイルダウンロード: ファイルの書き込みに失敗しました。"));
    EXPECT_EQ(ListFolder(folder.Path()), "Busy.cps");
}

TEST_F(DownloadJob, PrinterNumberIsEncodedIntoTheUrl) {
    HttpTestServer::Script({{"*", 200, Header + "p"}});
    CExecute job;
    job.SetParams("P", HttpTestServer::Address(), folder.Path());
    int code = -1;
    job.Run(code, "1&X_COMMAND=DELETE");
    std::vector<HttpRequestSeen> seen = HttpTestServer::Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/cgi-bin/download.dll?Profile?1%26X_COMMAND%3DDELETE&0");
}

TEST(DownloadNames, ServerNamesAndFileNames) {
    // A host name of double-byte characters is tried (its trail bytes "@" of "ァ" 0x83 0x40 and "\\" of "表"
    // 0x95 0x5C are no separators); before, it was refused as no host name.
    for (const char* good : {"printsrv", "printsrv.example.local", "127.0.0.1:8080", "[::1]:80", "a-b_c",
                             "h\x82\xA0", "\x88\xF3\x8D\xFC.example:8080" /* 印刷 */, "\x83\x40\x95\x5C"})
        EXPECT_TRUE(IsValidServerName(good)) << good;
    for (const char* bad : {"", "a b", "host/path", "user@host", "host?x", "host:0", "host:99999", ":80",
                            "-x", "host#frag", "h\x82", "[\x82\xA0]:80", "\x82\xA0/x", "\x82\xA0 x"})
        EXPECT_FALSE(IsValidServerName(bad)) << bad;
    for (const char* good : {"DIC 156", "A.dat", "\x93\xC1\x90\x46" /* 特色 */, "x\x83\x5C" /* trail byte 0x5C */})
        EXPECT_TRUE(IsSafeDownloadName(good)) << good;
    for (const char* bad : {"", "..", "..\\up", "a/b", "a\\b", "C:x", "con", "LPT1.dat", "a\tb", "a..b", " lead"})
        EXPECT_FALSE(IsSafeDownloadName(bad)) << bad;
}

TEST(DownloadNames, PrinterEntriesDecodeOneOrTwoHexDigits) {
    EXPECT_EQ(DecodePrinterEntry("Printer%20A/1"), "Printer A/1");
    EXPECT_EQ(DecodePrinterEntry("%4"), "\x04");
    EXPECT_EQ(DecodePrinterEntry("%414"), "A4");
    EXPECT_EQ(DecodePrinterEntry("50%"), std::string("50\0", 3));
    EXPECT_EQ(DecodePrinterEntry("%zz"), std::string("\0zz", 3));
    EXPECT_EQ(EncodeUrlPart("a b/\x93\xC1"), "a%20b%2F%93%C1");
}

TEST(DownloadHeader, StripHeaderNeedsThreeLineEndsFromTheSecondByte) {
    CExecute job;
    char chunk[64] = "a\r\nb\r\nc\r\nbody";
    int left = -1;
    ASSERT_NE(job.StripHeader(chunk, 13, 3, &left), nullptr);
    EXPECT_EQ(std::string(chunk, static_cast<std::size_t>(left)), "body");
    char two[64] = "a\r\nb\r\nbody";
    EXPECT_EQ(job.StripHeader(two, 10, 3, &left), nullptr);
    std::string folder;
    EXPECT_EQ(job.SplitFolder(folder, "C:\\a\\b", 2), "C:\\a\\");
    EXPECT_EQ(job.SplitFolder(folder, "C:\\a", 3), "");
}

// ---------------------------------------------------------------------------------------------------------
// Spot-colour data

const std::string SpotList = "/cgi-bin/download.dll?ColorProfile?-";

TEST_F(DownloadJob, SpotListFetchesEveryNamedFileInOrderUnchanged) {
    HttpTestServer::Script({{SpotList, 200, "A\r\nB.dat\r\nC"},
                            {"/cgi-bin/download.dll?ColorProfile?A", 200, "raw\r\nA"},
                            {"/cgi-bin/download.dll?ColorProfile?B.dat", 200, "raw B"}});
    CSpotExecute job;
    job.SetParams("", HttpTestServer::Address(), folder.Path());
    int code = -1;
    EXPECT_EQ(job.Run(code, "3"), 1);
    EXPECT_EQ(ListFolder(folder.Path()), "A.dat B.dat"); // "C" had no line end
    EXPECT_EQ(ReadFile(folder / "A.dat"), "raw\r\nA");
    std::vector<HttpRequestSeen> seen = HttpTestServer::Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].path, "/cgi-bin/download.dll?ColorProfile?A");
    EXPECT_EQ(seen[2].path, "/cgi-bin/download.dll?ColorProfile?B.dat");
}

TEST_F(DownloadJob, UserSpotJobUsesItsOwnUrlAndTitle) {
    HttpTestServer::Script({{"/cgi-bin/download.dll?SpotColorDataUser?-", 200, "U 1\r\n"},
                            {"/cgi-bin/download.dll?SpotColorDataUser?U%201", 404, "gone"}});
    WriteFile(folder / "U 1.dat", "kept");
    CUserSpotExecute job;
    job.SetParams("", HttpTestServer::Address(), folder.Path());
    int code = -1;
    EXPECT_EQ(job.Run(code, "1"), 0);
    EXPECT_EQ(code, DownloadErr_HttpStatus);
    EXPECT_EQ(ReadFile(folder / "U 1.dat"), "kept");
    std::string text;
    job.GetResultMessage(text, nullptr);
    EXPECT_EQ(text, testsupport::Cp932("ユーザー特色データダウンロード: プロファイル設定””のダウンロードに失敗しました。"));
}

TEST_F(DownloadJob, EmptyOrUnterminatedListsDownloadNothing) {
    for (const char* list : {"", "no line end"}) {
        HttpTestServer::Script({{SpotList, 200, list}});
        CSpotExecute job;
        job.SetParams("", HttpTestServer::Address(), folder.Path());
        int code = -1;
        EXPECT_EQ(job.Run(code, "1"), 1) << list;
        EXPECT_EQ(HttpTestServer::Requests().size(), 1u) << list;
    }
    EXPECT_EQ(ListFolder(folder.Path()), "");
}

TEST_F(DownloadJob, SpotFileAnnouncedOverItsCapIsRefusedBeforeItsBytes) {
    HttpTestServer::Script({{SpotList, 200, "A\r\n"},
                            {.path = "/cgi-bin/download.dll?ColorProfile?A",
                             .body = "x",
                             .length = static_cast<long long>(MaxSpotDataBytes) + 1,
                             .stall = true}});
    WriteFile(folder / "A.dat", "kept");
    CSpotExecute job;
    job.SetParams("", HttpTestServer::Address(), folder.Path());
    platform::inet::ScopedInternetTimeouts timeouts(kHangGuardMs);
    int code = -1;
    EXPECT_EQ(job.Run(code, "1"), 0);
    EXPECT_EQ(code, DownloadErr_TooLarge);
    EXPECT_EQ(ReadFile(folder / "A.dat"), "kept");
    EXPECT_EQ(ListFolder(folder.Path()), "A.dat");
}

TEST_F(DownloadJob, SpotNamesThatWouldLeaveTheFolderStopTheJob) {
    for (const char* list : {"..\\evil\r\n", "sub/evil\r\n", "C:evil\r\n", "..\r\n", "bad\x01name\r\n", "CON\r\n"}) {
        HttpTestServer::Script({{SpotList, 200, std::string("ok\r\n") + list}, {"*", 200, "data"}});
        CSpotExecute job;
        job.SetParams("", HttpTestServer::Address(), folder / "spot");
        CreateDirectoryA((folder / "spot").c_str(), nullptr);
        int code = -1;
        EXPECT_EQ(job.Run(code, "1"), 0) << list;
        EXPECT_EQ(code, DownloadErr_InvalidName) << list;
        EXPECT_EQ(ListFolder(folder.Path()), "spot") << list;
        EXPECT_EQ(ListFolder(folder / "spot"), "ok.dat") << list;
        EXPECT_EQ(HttpTestServer::Requests().size(), 2u) << list; // the list and "ok" only
    }
}

TEST_F(DownloadJob, SpotListBeyondItsFirstChunkIsNotFetched) {
    std::string list;
    for (int i = 0; i < 40; ++i)
        list += "Name" + std::to_string(i) + "\r\n"; // about 300 bytes
    HttpTestServer::Script({{SpotList, 200, list}, {"*", 200, "d"}});
    CSpotExecute job;
    job.SetParams("", HttpTestServer::Address(), folder.Path());
    int code = -1;
    EXPECT_EQ(job.Run(code, "1"), 1);
    ASSERT_GT(job.GetNames().size(), 20u);
    EXPECT_LT(job.GetNames().size(), 40u);
    EXPECT_EQ(job.GetNames().back().rfind("Name", 0), 0u);
}

// ---------------------------------------------------------------------------------------------------------
// The server's printer list

const std::string SendwellPath = "/cgi-bin/sendwell.dll";

class PrinterList : public DownloadJob {};

TEST_F(PrinterList, UserChoosesAmongSeveralPrintersAndCrLfRepliesWork) {
    HttpTestServer::Script(
        {{"/QV_WebPath.txt", 200, "CGI_PATH=/cgi-bin/\r\nOTHER=1\r\n"},
         {SendwellPath, 200, "Y_RESULT=0\r\nY_STATUS=0\r\nY_PRINTER=Printer%20A/1\tPrinter%20B/2\t\r\n"}});
    ModalScript script;
    script.Then([](CWnd& dialog) {
        HWND list = dialog.GetDlgItemHandle(307);
        ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
        EXPECT_EQ(platform::ui::test::TextOf(dialog.m_hWnd), testsupport::Cp932("プリンタ選択"));
        platform::ui::test::SelectListIndex(dialog.m_hWnd, 307, 1);
        platform::ui::test::ClickButton(dialog.m_hWnd, IDOK);
    });
    CExecute job;
    std::string printer;
    EXPECT_EQ(job.GetPrinterList(HttpTestServer::Address(), printer), 1);
    EXPECT_EQ(printer, "2");
    EXPECT_TRUE(script.Finished());
    std::vector<HttpRequestSeen> seen = HttpTestServer::Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].method, "POST");
    EXPECT_EQ(seen[1].path, SendwellPath);
    EXPECT_EQ(seen[1].body, "X_PROTOCOL=100&X_COMMAND=SW_GETPRINTERLIST");
}

TEST_F(PrinterList, CancelledChoiceStops) {
    HttpTestServer::Script({{"/QV_WebPath.txt", 200, "CGI_PATH=/cgi-bin/\n"},
                            {SendwellPath, 200, "Y_RESULT=0\nY_PRINTER=A/1\tB/2\n"}});
    ModalScript script;
    script.Then([](CWnd& dialog) { platform::ui::test::ClickButton(dialog.m_hWnd, IDCANCEL); });
    CExecute job;
    std::string printer;
    EXPECT_EQ(job.GetPrinterList(HttpTestServer::Address(), printer), 0);
}

struct ListCase {
    const char* label;
    std::string webPath;
    std::string reply;
    size_t requests;
};

class PrinterListFallback : public PrinterList, public ::testing::WithParamInterface<ListCase> {};

TEST_P(PrinterListFallback, UsesPrinterOneWithoutAsking) {
    const ListCase& c = GetParam();
    HttpTestServer::Script({{"/QV_WebPath.txt", 200, c.webPath}, {SendwellPath, 200, c.reply}});
    CExecute job;
    std::string printer = "x";
    // A list dialog would fail the test: no modal script is set, except for the empty list, which closes
    // by itself.
    EXPECT_EQ(job.GetPrinterList(HttpTestServer::Address(), printer), 1) << c.label;
    EXPECT_EQ(printer, "1") << c.label;
    EXPECT_EQ(HttpTestServer::Requests().size(), c.requests) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, PrinterListFallback,
    ::testing::Values(ListCase{"one printer", "CGI_PATH=/cgi-bin/\n", "Y_RESULT=0\nY_PRINTER=Only/3\t\n", 2},
                      ListCase{"no printers", "CGI_PATH=/cgi-bin/\n", "Y_RESULT=0\n", 2},
                      ListCase{"server refuses", "CGI_PATH=/cgi-bin/\n", "Y_RESULT=5\nY_PRINTER=A/1\tB/2\n", 2},
                      ListCase{"no CGI path", "SOMETHING=else\n", "", 1}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(PrinterList, UnreachableServerGoesOnWithPrinterOne) {
    CExecute job;
    std::string printer;
    platform::inet::ScopedInternetTimeouts timeouts(kHangGuardMs); // the refusal comes at once
    // Nothing answers: the web-path request fails, which stops the download quietly (code 26).
    EXPECT_EQ(job.GetPrinterList(HttpTestServer::ClosedAddress(), printer), 0);
    EXPECT_EQ(job.GetCode(), DownloadErr_NameNotResolved);
    EXPECT_EQ(printer, "1");
}

} // namespace
} // namespace settingsui::test
