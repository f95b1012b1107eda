// The main job end to end: driverhost.exe prints the sample job through Morvek.dll and Morvekps.dll against a
// printer it adds to Wine's spooler, and the PostScript file equals the golden one; failed spool writes.
#include "platform/WideText.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

using platform::ToWide;

// How long a run of the stand-in may take before it is ended: only a guard against a program that hangs, far
// beyond what a run takes on a loaded machine (the test program's own limit is longer still).
constexpr DWORD kStandInGuardMs = 600000;

std::wstring StandInFolder() {
    return ToWide(testsupport::BesideProgram(""));
}

std::wstring Data(const std::string& relative) {
    return ToWide(testsupport::TestDataPath(relative));
}

// Runs driverhost.exe with the sample job's arguments and more; answers its exit code.
DWORD RunHost(const std::wstring& output, const std::wstring& more = L"") {
    std::wstring command = L"\"" + StandInFolder() + L"driverhost.exe\" print --install-printer" +
                           L" --printer \"Morvek Host Test\"" + L" --printer-options \"" +
                           Data("host/sample_printer.txt") + L"\" --job-options \"" +
                           Data("host/sample_job.txt") + L"\" --input \"" + Data("host/sample_input.ps") +
                           L"\" --output \"" + output + L"\" " + more;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return 0xFFFFFFFF;
    ::WaitForSingleObject(process.hProcess, kStandInGuardMs);
    DWORD code = 0xFFFFFFFF;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return code;
}

struct MainJob : testing::Test {
    std::string Output = testsupport::TestTempDir() + "\\job.ps";
    std::string Golden = testsupport::ReadAll(testsupport::TestDataPath("golden/host/sample_job.ps"));
};

TEST_F(MainJob, PrintsTheSampleJobAsTheGoldenFile) {
    ASSERT_FALSE(Golden.empty());
    ASSERT_EQ(RunHost(ToWide(Output)), 0u);
    const std::string printed = testsupport::ReadAll(Output);
    EXPECT_EQ(printed.size(), Golden.size());
    EXPECT_TRUE(printed == Golden) << "the printed job differs from golden/host/sample_job.ps";
    // The options stand between the markers inside the document set-up, with the printer's IC card.
    const std::size_t begin = printed.find("%QV_BeginInjectOptions\n");
    const std::size_t end = printed.find("%QV_EndInjectOptions\n");
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(printed.find("%%BeginSetup\n"), begin);
    EXPECT_LT(end, printed.find("%%EndSetup\n"));
    EXPECT_LT(printed.find("%QV_CharSet: 932\n"), printed.find("%%EndComments\n"));
    EXPECT_NE(printed.find("%QV_PrintOption: UseICUserIDCont \"card-0042\"\n"), std::string::npos);
    EXPECT_NE(printed.find("/QV_dict where { pop (90) QV_dict /SetHairlineWidth get exec } if\n"),
              std::string::npos);
}

TEST_F(MainJob, OffersTheDriverItemsOfThePrinterDescription) {
    // The document properties come before the job; the job is the same but for the driver's feature code of
    // the description's default options at the start of the document set-up: one block per feature, in the
    // order of the description.
    ASSERT_EQ(RunHost(ToWide(Output), L"--ppd \"" + Data("host/sample_printer.ppd") + L"\""), 0u);
    const std::string printed = testsupport::ReadAll(Output);
    const std::size_t setup = Golden.find("%%BeginSetup\n") + 13;
    ASSERT_GT(printed.size(), Golden.size());
    EXPECT_EQ(printed.substr(0, setup), Golden.substr(0, setup));
    EXPECT_EQ(printed.substr(printed.size() - (Golden.size() - setup)), Golden.substr(setup));
    const std::string features = printed.substr(setup, printed.size() - Golden.size());
    EXPECT_EQ(features.rfind("featurebegin{\n%%BeginFeature: *QVRGBGamma V3\n"
                             "<< /QVRGBGamma (V3) >> setpagedevice\n%%EndFeature\n}featurecleanup\n",
                             0),
              0u);
    EXPECT_TRUE(features.ends_with("featurebegin{\n%%BeginFeature: *PageSize A4\n"
                                   "<< /PageSize (A4) >> setpagedevice\n%%EndFeature\n}featurecleanup\n"));
    std::size_t blocks = 0;
    for (std::size_t at = features.find("%%BeginFeature: "); at != std::string::npos;
         at = features.find("%%BeginFeature: ", at + 1))
        ++blocks;
    EXPECT_EQ(blocks, 257u); // keywords 0 to 256 of the sample description
    // The description's defaults are the standard settings (data/host/Morvek_def): no spool save.
    EXPECT_NE(features.find("%%BeginFeature: *QVSpoolOption V0\n"), std::string::npos);
}

TEST_F(MainJob, AFailedMarkerWriteStopsTheJob) {
    // Write 1 is the character-set comment (not examined); write 2 is the begin marker.
    ASSERT_EQ(RunHost(ToWide(Output), L"--fail-write 2"), 3u);
    const std::string printed = testsupport::ReadAll(Output);
    const std::size_t setup = Golden.find("%QV_BeginInjectOptions\n");
    ASSERT_NE(setup, std::string::npos);
    EXPECT_EQ(printed, Golden.substr(0, setup));
}

TEST_F(MainJob, AFailedFeatureBlockIsPassedOver) {
    ASSERT_EQ(RunHost(ToWide(Output), L"--fail-write 1"), 0u);
    std::string expected = Golden;
    expected.erase(expected.find("%QV_CharSet: 932\n"), 17);
    EXPECT_TRUE(testsupport::ReadAll(Output) == expected);
    // Write 3 is the first feature block after the marker.
    ASSERT_EQ(RunHost(ToWide(Output), L"--fail-write 3"), 0u);
    expected = Golden;
    const std::size_t block = expected.find("featurebegin{\n", expected.find("%QV_BeginInjectOptions\n"));
    expected.erase(block, expected.find("}featurecleanup\n", block) + 16 - block);
    EXPECT_TRUE(testsupport::ReadAll(Output) == expected);
}

} // namespace
