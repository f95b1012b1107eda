// Morvekps.dll as the driver's rendering module meets it: what both plug-ins do as COM servers (the shared
// typed test), and this plug-in's hook table, device records, pass-through hooks and commands.
#include "../MemorySpool.h"

#include "driverkit/DdiHooks.h"
#include "driverkit/OemInterfaces.h"
#include "testsupport/PluginComTests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using render_test::MemorySpool;

namespace {

struct RenderPlugin {
    using Interface = IPrintOemPS;
    using FakeDriver = testsupport::FakeDriverPS;
    static const char* File() { return "Morvekps.dll"; }
    static const GUID& Class() { return CLSID_OEMRENDER; }
    static const GUID& Iid() { return IID_IPrintOemPS; }
    static const GUID& OtherClass() { return CLSID_OEMUI; }
    static const GUID& OtherIid() { return IID_IPrintOemUI; }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Morvekps, PluginCom, RenderPlugin);

using MorvekpsTest = testsupport::PluginFixture<RenderPlugin>;

// The publisher information is the one identification this plug-in does not give; the last error stays.
TEST_F(MorvekpsTest, GetInfoWithoutPublisherInformation) {
    DWORD value = 0, needed = 0;
    ::SetLastError(12345);
    // The 4-byte buffer is offered. The call fails with E_FAIL and still reports through `needed`
    // a size of 8. The thread's last error keeps the 12345 set beforehand, so this failure path
    // leaves GetLastError untouched.
    EXPECT_EQ(Plugin->GetInfo(OEMGI_GETPUBLISHERINFO, &value, 4, &needed), E_FAIL);
    EXPECT_EQ(needed, 8u);
    EXPECT_EQ(::GetLastError(), 12345u);
}

// Disabling the driver lets go of the driver's interface at once.
TEST_F(MorvekpsTest, DisablingTheDriverReleasesItsInterface) {
    testsupport::FakeDriverPS driver;
    // The fake starts with one reference of its own. Publishing makes the plug-in take a second
    // one, and DisableDriver drops it back to one.
    EXPECT_EQ(Plugin->PublishDriverInterface(&driver), S_OK);
    EXPECT_EQ(driver.Refs, 2);
    EXPECT_EQ(Plugin->DisableDriver(), S_OK);
    EXPECT_EQ(driver.Refs, 1);
}

TEST_F(MorvekpsTest, HookTableListsTheHooksInOrder) {
    DRVENABLEDATA table{};
    // The plug-in copies the requested version back into iDriverVersion and fills pdrvfn with its
    // own hooks.
    EXPECT_EQ(Plugin->EnableDriver(0x00010000, sizeof table, &table), S_OK);
    EXPECT_EQ(table.iDriverVersion, 0x00010000u);
    // ASSERT rather than EXPECT, so a shorter table stops the test before the loop reads past
    // `expected`.
    ASSERT_EQ(table.c, 27u);
    // The order is part of the contract. DeviceFixture::HookAt reaches a hook by its position
    // here: position 0 for the brush hook, 1 for copy bits, 2 for BitBlt, 14 for SendPage and 18
    // for QueryFont.
    const ULONG expected[27] = {12, 19, 18, 20, 69, 70, 74, 71, 68, 23, 14, 15, 16, 33,
                                32, 24, 35, 34, 26, 27, 28, 53, 47, 37, 64, 65, 76};
    for (ULONG i = 0; i < table.c; ++i) {
        EXPECT_EQ(table.pdrvfn[i].iFunc, expected[i]) << "position " << i;
        EXPECT_NE(table.pdrvfn[i].pfn, nullptr);
    }
}

// The driver's own drawing functions of the tests: record what reached them.
struct DriverCalls {
    // One counter per fake driver function, so a test can tell which one a hook reached and how
    // often.
    int BitBlt = 0, SendPage = 0, RealizeBrush = 0, QueryFont = 0;
    // The last rop4 and target surface that reached the fake BitBlt or SendPage.
    ULONG Rop = 0;
    SURFOBJ* Surface = nullptr;
} g_Calls;

// Answers 77 rather than TRUE, so a test can tell that the hook handed back the driver's own
// result.
BOOL OEMKIT_API DriverBitBlt(SURFOBJ* psoTrg, SURFOBJ*, SURFOBJ*, CLIPOBJ*, XLATEOBJ*, RECTL*, POINTL*,
                             POINTL*, BRUSHOBJ*, POINTL*, ULONG rop4) {
    ++g_Calls.BitBlt;
    g_Calls.Surface = psoTrg;
    g_Calls.Rop = rop4;
    return 77;
}
BOOL OEMKIT_API DriverSendPage(SURFOBJ* pso) {
    ++g_Calls.SendPage;
    g_Calls.Surface = pso;
    return TRUE;
}
BOOL OEMKIT_API DriverRealizeBrush(BRUSHOBJ*, SURFOBJ*, SURFOBJ*, SURFOBJ*, XLATEOBJ*, ULONG) {
    ++g_Calls.RealizeBrush;
    return TRUE;
}
// Echoes the face index as the pointer value: an iFace of 42 comes back as the pointer 42, proving
// that argument and result pass through unchanged.
IFIMETRICS* OEMKIT_API DriverQueryFont(DHPDEV, ULONG_PTR, ULONG iFace, ULONG_PTR*) {
    ++g_Calls.QueryFont;
    return reinterpret_cast<IFIMETRICS*>(static_cast<ULONG_PTR>(iFace));
}

// Fixture with an enabled device. Part is the OEM dev mode behind the MemorySpool, whose DEVOBJ
// records every write. Hooks receives the plug-in's table, and DriverTable is the fake driver's
// list handed to EnablePDEV.
struct DeviceFixture : MorvekpsTest {
    COEMDevMode Part{};
    MemorySpool Spool{&Part};
    DRVENABLEDATA Hooks{};
    std::vector<DRVFN> DriverTable;

    void SetUp() override {
        MorvekpsTest::SetUp();
        Part.SetDefaults(kOemDevModeSize);
        // g_Calls is global and outlives each test, so it is cleared here before any hook can
        // reach it.
        g_Calls = DriverCalls{};
        // A driver without DrvGradientFill.
        DriverTable = {{INDEX_DrvBitBlt, ToPfn(&DriverBitBlt)},
                       {INDEX_DrvSendPage, ToPfn(&DriverSendPage)},
                       {INDEX_DrvRealizeBrush, ToPfn(&DriverRealizeBrush)},
                       {INDEX_DrvQueryFont, ToPfn(&DriverQueryFont)}};
        // Points at DriverTable's storage. DriverTable is a member, so the storage stays valid
        // after SetUp returns.
        DRVENABLEDATA driver{0x00010000, static_cast<ULONG>(DriverTable.size()), DriverTable.data()};
        // EnableDriver runs before EnablePDEV, so Hooks already holds the table HookAt reads.
        ASSERT_EQ(Plugin->EnableDriver(0x00010000, sizeof Hooks, &Hooks), S_OK);
        // The plug-in's device record comes back through the last argument into
        // Spool.Device.pdevOEM.
        ASSERT_EQ(Plugin->EnablePDEV(&Spool.Device, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, &driver,
                                     &Spool.Device.pdevOEM),
                  S_OK);
        ASSERT_NE(Spool.Device.pdevOEM, nullptr);
    }
    void TearDown() override {
        // A failed ASSERT in SetUp can leave no record, and then DisablePDEV is not called.
        if (Plugin && Spool.Device.pdevOEM) {
            EXPECT_EQ(Plugin->DisablePDEV(&Spool.Device), S_OK);
        }
        MorvekpsTest::TearDown();
    }
    // No bounds check against Hooks.c: the position must be one of the 27 that
    // HookTableListsTheHooksInOrder fixes.
    template <typename Fn> Fn HookAt(std::size_t position) { return FromPfn<Fn>(Hooks.pdrvfn[position].pfn); }
};

TEST_F(DeviceFixture, DeviceRecordHoldsTheDriverFunctionsByPosition) {
    // The record begins with one saved driver function per hook position. It is filled by function
    // index from the driver's table and is null where the driver gave none.
    const auto* saved = static_cast<const PFN*>(Spool.Device.pdevOEM);
    // Each slot matches its hook's position in the table: 0 for the brush, 2 for BitBlt, 14 for
    // SendPage and 18 for QueryFont.
    EXPECT_EQ(saved[0], ToPfn(&DriverRealizeBrush));
    EXPECT_EQ(saved[2], ToPfn(&DriverBitBlt));
    EXPECT_EQ(saved[8], nullptr); // DrvGradientFill: the driver has none
    EXPECT_EQ(saved[14], ToPfn(&DriverSendPage));
    EXPECT_EQ(saved[18], ToPfn(&DriverQueryFont));
    // These positions are hooks whose functions DriverTable does not list, so their slots stay
    // null.
    for (const std::size_t position : {1u, 3u, 9u, 13u, 26u})
        EXPECT_EQ(saved[position], nullptr);
}

TEST_F(DeviceFixture, HooksPassTheirCallsThrough) {
    SURFOBJ surface{};
    // The hooks receive the device through the surface's dhpdev, which is set here to the spool's
    // DEVOBJ.
    surface.dhpdev = reinterpret_cast<DHPDEV>(&Spool.Device);
    surface.iType = STYPE_DEVICE;
    EXPECT_EQ(HookAt<PFN_DrvBitBlt>(2)(&surface, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                       nullptr, nullptr, nullptr, 0xCCAA),
              77);
    // The target surface, the rop4 of 0xCCAA and the driver's 77 all pass through unchanged.
    EXPECT_EQ(g_Calls.BitBlt, 1);
    EXPECT_EQ(g_Calls.Surface, &surface);
    EXPECT_EQ(g_Calls.Rop, 0xCCAAu);
    EXPECT_EQ(HookAt<PFN_DrvQueryFont>(18)(reinterpret_cast<DHPDEV>(&Spool.Device), 0, 42, nullptr),
              reinterpret_cast<IFIMETRICS*>(42));
    // The brush hook gets its surface as the second argument, so only that one is given.
    EXPECT_EQ(HookAt<PFN_DrvRealizeBrush>(0)(nullptr, &surface, nullptr, nullptr, nullptr, 0), TRUE);
    EXPECT_EQ(g_Calls.RealizeBrush, 1);
    // A function the driver lacks answers failure rather than calling through null.
    EXPECT_EQ(HookAt<PFN_DrvCopyBits>(1)(&surface, nullptr, nullptr, nullptr, nullptr, nullptr), FALSE);
}

TEST_F(DeviceFixture, SendPageOfABitmapSurfaceWritesNothingIntoTheJob) {
    SURFOBJ surface{};
    surface.dhpdev = reinterpret_cast<DHPDEV>(&Spool.Device);
    surface.iType = STYPE_BITMAP;
    // Even for a bitmap surface the driver's SendPage is called once. The spool records no write
    // call at all.
    EXPECT_EQ(HookAt<PFN_DrvSendPage>(14)(&surface), TRUE);
    EXPECT_EQ(g_Calls.SendPage, 1);
    EXPECT_EQ(Spool.Calls, 0);
}

TEST_F(DeviceFixture, CommandsMapTheInjectionResult) {
    // Starts at 0xFFFF, so a result the command never wrote would still show.
    DWORD result = 0xFFFF;
    // PSINJECT_COMMENTS writes the charset comment into the job, yet it reports
    // ERROR_NOT_SUPPORTED through `result` while the HRESULT stays S_OK.
    EXPECT_EQ(Plugin->Command(&Spool.Device, PSINJECT_COMMENTS, nullptr, 0, &result), S_OK);
    EXPECT_EQ(result, static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(Spool.Output, "%QV_CharSet: 932\n");
    // An injection index the plug-in does not know gets the same S_OK with ERROR_NOT_SUPPORTED.
    EXPECT_EQ(Plugin->Command(&Spool.Device, 99, nullptr, 0, &result), S_OK);
    EXPECT_EQ(result, static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    EXPECT_EQ(Plugin->Command(&Spool.Device, PSINJECT_ENDSETUP, nullptr, 0, &result), S_OK);
    EXPECT_EQ(result, 0u);
    // Searched with find rather than compared, because Output already holds the comment from the
    // first command.
    EXPECT_NE(Spool.Output.find("%QV_EndInjectOptions\n"), std::string::npos);
}

// The spool callbacks of these tests set the thread's last error when they fail a write.
std::uint32_t OEMKIT_API FailingWrite(DEVOBJ*, void*, std::uint32_t) {
    ::SetLastError(ERROR_DISK_FULL);
    // Zero bytes written is the failure this callback reports.
    return 0;
}
std::uint32_t OEMKIT_API SilentlyFailingWrite(DEVOBJ*, void*, std::uint32_t) {
    return 0;
}

TEST_F(DeviceFixture, AFailedWriteAnswersTheWritesLastError) {
    DWORD result = 0;
    Spool.Procs.DrvWriteSpoolBuf = &FailingWrite;
    // A failed write turns the HRESULT into S_FALSE and passes the callback's last error through
    // `result`.
    EXPECT_EQ(Plugin->Command(&Spool.Device, PSINJECT_ENDSETUP, nullptr, 0, &result), S_FALSE);
    EXPECT_EQ(result, static_cast<DWORD>(ERROR_DISK_FULL));
    // A callback that leaves no last error still reports a failure code, not success.
    Spool.Procs.DrvWriteSpoolBuf = &SilentlyFailingWrite;
    ::SetLastError(0);
    EXPECT_EQ(Plugin->Command(&Spool.Device, PSINJECT_ENDSETUP, nullptr, 0, &result), S_FALSE);
    // With the last error cleared beforehand, the failure is reported as ERROR_WRITE_FAULT rather
    // than as 0.
    EXPECT_EQ(result, static_cast<DWORD>(ERROR_WRITE_FAULT));
}

} // namespace
