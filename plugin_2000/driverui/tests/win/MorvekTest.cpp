// Morvek.dll as the driver's user-interface module meets it: what both plug-ins do as COM servers (the shared
// typed test), and this plug-in's own identification, DEVMODE and colour-profile answers.
#include "driverkit/OemInterfaces.h"
#include "driverui/OemDevMode.h"
#include "testsupport/PluginComTests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Traits for the shared typed suite and the fixture: the module file, its class and interface, and
// a second class and interface pair used by the shared tests.
struct UiPlugin {
    using Interface = IPrintOemUI;
    using FakeDriver = testsupport::FakeDriverUI;
    static const char* File() { return "Morvek.dll"; }
    static const GUID& Class() { return CLSID_OEMUI; }
    static const GUID& Iid() { return IID_IPrintOemUI; }
    static const GUID& OtherClass() { return CLSID_OEMRENDER; }
    static const GUID& OtherIid() { return IID_IPrintOemPS; }
};
// Runs every shared PluginCom test against this plug-in under the prefix Morvek.
INSTANTIATE_TYPED_TEST_SUITE_P(Morvek, PluginCom, UiPlugin);

using MorvekTest = testsupport::PluginFixture<UiPlugin>;

// One GetInfo call: the mode and buffer size passed, then the expected result, needed size, value
// written and last error.
struct InfoCase {
    DWORD mode;
    DWORD bufferSize;
    HRESULT result;
    DWORD needed;
    DWORD value;
    DWORD lastError;
};

class MorvekGetInfo : public MorvekTest, public testing::WithParamInterface<InfoCase> {};

TEST_P(MorvekGetInfo, AnswersByMode) {
    const InfoCase& c = GetParam();
    // Sentinels: needed starts at 99 so a case expecting 99 shows it was left alone, and buffer
    // starts at 0 so a failure shows nothing was written.
    DWORD buffer = 0, needed = 99;
    ::SetLastError(0);
    EXPECT_EQ(Plugin->GetInfo(c.mode, &buffer, c.bufferSize, &needed), c.result);
    EXPECT_EQ(needed, c.needed);
    EXPECT_EQ(buffer, c.value);
    EXPECT_EQ(::GetLastError(), c.lastError);
}

// A 4-byte buffer gets the signature or the version; publisher information is not supported and
// sets needed to 0; a 3-byte buffer reports 4 needed with ERROR_INSUFFICIENT_BUFFER; the
// interface-version mode is refused with needed untouched at 99.
INSTANTIATE_TEST_SUITE_P(
    Modes, MorvekGetInfo,
    testing::Values(InfoCase{OEMGI_GETSIGNATURE, 4, S_OK, 4, 0x4D534654, 0},
                    InfoCase{OEMGI_GETVERSION, 4, S_OK, 4, 2, 0},
                    InfoCase{OEMGI_GETPUBLISHERINFO, 4, E_FAIL, 0, 0, ERROR_NOT_SUPPORTED},
                    InfoCase{OEMGI_GETSIGNATURE, 3, E_FAIL, 4, 0, ERROR_INSUFFICIENT_BUFFER},
                    InfoCase{OEMGI_GETINTERFACEVERSION, 4, E_FAIL, 99, 0, ERROR_INVALID_PARAMETER}));

// OEMDM_DEFAULT fills the plug-in's private DEVMODE part with its signature and a hairline width
// of 90; mode 0 is refused with ERROR_INVALID_PARAMETER.
TEST_F(MorvekTest, DevModeRequests) {
    COEMDevMode part{};
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.pOEMDMOut = &part;
    EXPECT_EQ(Plugin->DevMode(OEMDM_DEFAULT, &param), S_OK);
    EXPECT_EQ(part.dmOEMExtra.dwSignature, 0x4D534654u);
    EXPECT_EQ(part.HairlineWidth, 90u);
    EXPECT_EQ(Plugin->DevMode(0, &param), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(MorvekTest, QueryColorProfile) {
    wchar_t profile[32] = {};
    // 77 is a sentinel showing whether the call writes size or kind.
    ULONG size = 77, kind = 77;
    ::SetLastError(0);
    // A target-profile request fails without touching size, kind or the last error.
    EXPECT_EQ(Plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, QCP_TARGETPROFILE, profile, &size,
                                        &kind),
              E_FAIL);
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(kind, 77u);
    EXPECT_EQ(::GetLastError(), 0u);
    // A size of 31 is too small: the call fails, sets size to the 32 it needs and reports
    // ERROR_INSUFFICIENT_BUFFER.
    size = 31;
    EXPECT_EQ(Plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, QCP_DEVICEPROFILE, profile, &size,
                                        &kind),
              E_FAIL);
    EXPECT_EQ(size, 32u);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // With 32 the device profile name is copied, size stays 32 and kind is set to 2.
    size = 32;
    EXPECT_EQ(Plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, QCP_DEVICEPROFILE, profile, &size,
                                        &kind),
              S_OK);
    EXPECT_STREQ(profile, L"OEMPROFILE.icm");
    EXPECT_EQ(size, 32u);
    EXPECT_EQ(kind, 2u);
}

// Each of these methods answers E_NOTIMPL, even for null or zero arguments.
TEST_F(MorvekTest, MethodsWithoutAnImplementation) {
    EXPECT_EQ(Plugin->DevicePropertySheets(nullptr, 0), E_NOTIMPL);
    EXPECT_EQ(Plugin->DevQueryPrintEx(nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
    EXPECT_EQ(Plugin->UpgradePrinter(0, nullptr), E_NOTIMPL);
    EXPECT_EQ(Plugin->PrinterEvent(nullptr, 0, 0, 0), E_NOTIMPL);
    EXPECT_EQ(Plugin->DriverEvent(0, 0, nullptr, 0), E_NOTIMPL);
    EXPECT_EQ(Plugin->FontInstallerDlgProc(nullptr, 0, 0, 0), E_NOTIMPL);
    EXPECT_EQ(Plugin->UpdateExternalFonts(nullptr, nullptr, nullptr), E_NOTIMPL);
}

} // namespace
