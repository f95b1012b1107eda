// Morvek.dll as the driver's user-interface module meets it: loaded by path, its class factory and the
// plug-in object's identification, driver interface, DEVMODE and colour-profile answers.
#include "driverkit/OemInterfaces.h"
#include "driverui/OemDevMode.h"
#include "testsupport/PluginModule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

testsupport::PluginModule& Module() {
    static testsupport::PluginModule module("Morvek.dll");
    return module;
}

struct FakeDriverUI final : IPrintOemDriverUI {
    bool Answers = true;
    LONG Refs = 1;
    int Queries = 0;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        ++Queries;
        if (Answers && IsEqualGUID(riid, IID_IPrintOemDriverUI)) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++Refs); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--Refs); }
    HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(PVOID, PCSTR, PVOID, DWORD, PDWORD, PDWORD) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE, PCSTR, PCSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(PVOID, PVOID, DWORD, DWORD) override { return E_NOTIMPL; }
};

struct MorvekTest : testing::Test {
    IClassFactory* Factory = nullptr;
    IPrintOemUI* Plugin = nullptr;

    void SetUp() override {
        ASSERT_NE(Module().Module, nullptr);
        ASSERT_NE(Module().CanUnloadNow, nullptr);
        ASSERT_EQ(Module().GetClassObject(CLSID_OEMUI, IID_IClassFactory, reinterpret_cast<void**>(&Factory)),
                  S_OK);
        ASSERT_EQ(Factory->CreateInstance(nullptr, IID_IPrintOemUI, reinterpret_cast<void**>(&Plugin)), S_OK);
    }
    void TearDown() override {
        if (Plugin)
            Plugin->Release();
        if (Factory)
            Factory->Release();
    }
};

TEST_F(MorvekTest, ServesOnlyItsOwnClass) {
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(Module().GetClassObject(CLSID_OEMRENDER, IID_IClassFactory, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(Factory->CreateInstance(reinterpret_cast<IUnknown*>(Factory), IID_IPrintOemUI, &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(Plugin->QueryInterface(IID_IPrintOemPS, &object), E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
}

TEST_F(MorvekTest, CanUnloadOnlyWithoutObjectsAndLocks) {
    EXPECT_EQ(Module().CanUnloadNow(), S_FALSE);
    Plugin->Release();
    Plugin = nullptr;
    EXPECT_EQ(Module().CanUnloadNow(), S_OK);
    Factory->LockServer(TRUE);
    EXPECT_EQ(Module().CanUnloadNow(), S_FALSE);
    Factory->LockServer(FALSE);
    EXPECT_EQ(Module().CanUnloadNow(), S_OK);
}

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
    DWORD buffer = 0, needed = 99;
    ::SetLastError(0);
    EXPECT_EQ(Plugin->GetInfo(c.mode, &buffer, c.bufferSize, &needed), c.result);
    EXPECT_EQ(needed, c.needed);
    EXPECT_EQ(buffer, c.value);
    EXPECT_EQ(::GetLastError(), c.lastError);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MorvekGetInfo,
    testing::Values(InfoCase{OEMGI_GETSIGNATURE, 4, S_OK, 4, 0x4D534654, 0},
                    InfoCase{OEMGI_GETVERSION, 4, S_OK, 4, 2, 0},
                    InfoCase{OEMGI_GETPUBLISHERINFO, 4, E_FAIL, 0, 0, ERROR_NOT_SUPPORTED},
                    InfoCase{OEMGI_GETSIGNATURE, 3, E_FAIL, 4, 0, ERROR_INSUFFICIENT_BUFFER},
                    InfoCase{OEMGI_GETINTERFACEVERSION, 4, E_FAIL, 99, 0, ERROR_INVALID_PARAMETER}));

TEST_F(MorvekTest, GetInfoWithoutNeededSize) {
    DWORD buffer = 0;
    EXPECT_EQ(Plugin->GetInfo(OEMGI_GETSIGNATURE, &buffer, 4, nullptr), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(MorvekTest, PublishesTheDriverInterfaceOnce) {
    FakeDriverUI refusing;
    refusing.Answers = false;
    EXPECT_EQ(Plugin->PublishDriverInterface(&refusing), E_FAIL);
    FakeDriverUI first, second;
    EXPECT_EQ(Plugin->PublishDriverInterface(&first), S_OK);
    EXPECT_EQ(first.Refs, 2);
    EXPECT_EQ(Plugin->PublishDriverInterface(&second), S_OK);
    EXPECT_EQ(second.Queries, 0);
    Plugin->Release(); // the object releases what it holds
    Plugin = nullptr;
    EXPECT_EQ(first.Refs, 1);
}

TEST_F(MorvekTest, DevModeRequests) {
    COEMDevMode part{};
    OEMDMPARAM param{};
    param.cbSize = sizeof param;
    param.pOEMDMOut = &part;
    EXPECT_EQ(Plugin->DevMode(OEMDM_SIZE, &param), S_OK);
    EXPECT_EQ(param.cbBufSize, 9328u);
    EXPECT_EQ(Plugin->DevMode(OEMDM_DEFAULT, &param), S_OK);
    EXPECT_EQ(part.dmOEMExtra.dwSignature, 0x4D534654u);
    EXPECT_EQ(part.HairlineWidth, 90u);
    EXPECT_EQ(Plugin->DevMode(0, &param), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(MorvekTest, QueryColorProfile) {
    wchar_t profile[32] = {};
    ULONG size = 77, kind = 77;
    ::SetLastError(0);
    EXPECT_EQ(Plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, QCP_TARGETPROFILE, profile, &size,
                                        &kind),
              E_FAIL);
    EXPECT_EQ(size, 77u);
    EXPECT_EQ(kind, 77u);
    EXPECT_EQ(::GetLastError(), 0u);
    size = 31;
    EXPECT_EQ(Plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, QCP_DEVICEPROFILE, profile, &size,
                                        &kind),
              E_FAIL);
    EXPECT_EQ(size, 32u);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    size = 32;
    EXPECT_EQ(Plugin->QueryColorProfile(nullptr, nullptr, nullptr, nullptr, QCP_DEVICEPROFILE, profile, &size,
                                        &kind),
              S_OK);
    EXPECT_STREQ(profile, L"OEMPROFILE.icm");
    EXPECT_EQ(size, 32u);
    EXPECT_EQ(kind, 2u);
}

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
