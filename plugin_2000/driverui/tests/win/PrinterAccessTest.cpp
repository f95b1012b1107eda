// The merge's outside world on the real spooler and registry (Wine's): a printer of the test's own with
// stored default DEVMODEs, the current user's saved copy, the marker file and the user's name.
#include "../OemDevModeTestData.h"

#include "driverui/PrinterAccessWin.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>

#include <shlobj.h>

using namespace devmode_test;

namespace {

// The test printer's name in both widths: the wide form goes to the spooler, the narrow form is
// what both readers must report and the saved copy's value name.
constexpr wchar_t kPrinter[] = L"Morvek Access Test";
constexpr char kPrinterA[] = "Morvek Access Test";
constexpr wchar_t kDriver[] = L"Morvek Access Test Driver";

// Wine's PostScript driver under another name serves as the printer's driver.
HANDLE OpenTestPrinter() {
    // A level-3 driver record whose three files all name the same DLL; the add's result is not
    // checked, so an already installed driver still lets the open below proceed.
    DRIVER_INFO_3W driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<wchar_t*>(kDriver);
    driver.pDriverPath = const_cast<wchar_t*>(L"wineps.drv");
    driver.pDataFile = const_cast<wchar_t*>(L"wineps.drv");
    driver.pConfigFile = const_cast<wchar_t*>(L"wineps.drv");
    ::AddPrinterDriverExW(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES);
    PRINTER_DEFAULTSW access{nullptr, nullptr, PRINTER_ALL_ACCESS};
    HANDLE printer = nullptr;
    // A printer left from an earlier run is reused; only when opening fails is a local printer
    // added, whose handle (or null) SetUp asserts on.
    if (::OpenPrinterW(const_cast<wchar_t*>(kPrinter), &printer, &access))
        return printer;
    // A local, unshared printer on the FILE: port, so the level-2 checks find no server name and
    // no shared or network attribute.
    PRINTER_INFO_2W info{};
    info.pPrinterName = const_cast<wchar_t*>(kPrinter);
    info.pDriverName = const_cast<wchar_t*>(kDriver);
    info.pPortName = const_cast<wchar_t*>(L"FILE:");
    info.pPrintProcessor = const_cast<wchar_t*>(L"WinPrint");
    info.pDatatype = const_cast<wchar_t*>(L"RAW");
    info.Attributes = PRINTER_ATTRIBUTE_LOCAL;
    return ::AddPrinterW(nullptr, 2, reinterpret_cast<BYTE*>(&info));
}

// Stores a complete wide DEVMODE carrying `part` as the printer's default.
bool StoreDefault(HANDLE printer, const COEMDevMode& part) {
    // A whole DEVMODE byte string is built around the part and patched in place through a DEVMODEW
    // view; it must live until SetPrinterW returns.
    std::string devmode = CompleteDevMode(Bytes(part));
    auto* dm = reinterpret_cast<DEVMODEW*>(devmode.data());
    lstrcpynW(dm->dmDeviceName, kPrinter, CCHDEVICENAME);
    dm->dmSpecVersion = DM_SPECVERSION;
    // Level 9 sets the per-user default DEVMODE, the one ReadUserDefaultDevMode reads back in the
    // merge test.
    PRINTER_INFO_9W info{dm};
    return ::SetPrinterW(printer, 9, reinterpret_cast<BYTE*>(&info), 0) != FALSE;
}

// Each test gets an open handle to the test printer and closes it in TearDown; the printer stays
// installed for later runs.
struct SpoolerFixture : testing::Test {
    HANDLE Printer = nullptr;
    void SetUp() override {
        Printer = OpenTestPrinter();
        ASSERT_NE(Printer, nullptr) << ::GetLastError();
    }
    void TearDown() override {
        if (Printer)
            ::ClosePrinter(Printer);
    }
};

TEST_F(SpoolerFixture, ReadsTheLevelTwoInformation) {
    for (const CPrinterAccess* access :
         std::initializer_list<const CPrinterAccess*>{new CAnsiPrinterAccess, new CWidePrinterAccess}) {
        const std::optional<PrinterInfo2> info = access->ReadPrinterInfo2(Printer);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->Name, kPrinterA);
        EXPECT_FALSE(info->HasServerName);
        EXPECT_EQ(info->Attributes & (PRINTER_ATTRIBUTE_SHARED | PRINTER_ATTRIBUTE_NETWORK), 0u);
        delete access;
    }
    EXPECT_FALSE(CAnsiPrinterAccess().ReadPrinterInfo2(nullptr));
}

TEST_F(SpoolerFixture, MergeTakesTheIcCardFieldsOfTheStoredDefault) {
    // Both readers must find the plug-in part at the end of the per-user default, and the merge
    // must carry its IC-card fields into the output.
    ASSERT_TRUE(StoreDefault(Printer, IcCardPart(1, 1, "spooler-user", "pw", "acct")));
    const CAnsiPrinterAccess ansi;
    const CWidePrinterAccess wide;
    for (const CPrinterAccess* access : std::initializer_list<const CPrinterAccess*>{&ansi, &wide}) {
        const std::optional<std::string> stored = access->ReadUserDefaultDevMode(Printer);
        ASSERT_TRUE(stored);
        const std::optional<COEMDevMode> found = FindOemPartAtEnd(*stored);
        ASSERT_TRUE(found);
        EXPECT_STREQ(found->UseICUserIDCont, "spooler-user");

        // Input and output start as the default part, so IC-card values in out can only come from
        // the stored default read through the given access object.
        COEMDevMode in = DefaultPart(), out = DefaultPart();
        OEMDMPARAM param{};
        param.cbSize = sizeof param;
        param.hPrinter = Printer;
        param.pOEMDMIn = &in;
        param.pOEMDMOut = &out;
        EXPECT_EQ(hrOEMDevMode(OEMDM_MERGE, &param, *access), driverkit::kS_OK);
        EXPECT_EQ(out.m_UseIcCard, 1u);
        EXPECT_STREQ(out.UseICUserIDCont, "spooler-user");
        EXPECT_STREQ(out.UseICAccountID, "acct");
    }
}

TEST_F(SpoolerFixture, ReadsTheCurrentUsersSavedCopy) {
    const std::string saved = CompleteDevMode(Bytes(IcCardPart(1, 0, "saved-user", "s", "s")));
    HKEY key = nullptr;
    // The saved copy is written directly as a binary value named after the printer under the
    // current user's Printers\DevModes2 key, where ReadSavedDevMode must find it.
    ASSERT_EQ(::RegCreateKeyExA(HKEY_CURRENT_USER, "Printers\\DevModes2", 0, nullptr, 0, KEY_WRITE, nullptr,
                                &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExA(key, kPrinterA, 0, REG_BINARY, reinterpret_cast<const BYTE*>(saved.data()),
                     static_cast<DWORD>(saved.size()));
    ::RegCloseKey(key);
    // ReadSavedDevMode takes printer information rather than a handle, so a name with no registry
    // value is tested without any printer.
    const PrinterInfo2 printer{kPrinterA, kPrinter, true, PRINTER_ATTRIBUTE_SHARED};
    EXPECT_EQ(CAnsiPrinterAccess().ReadSavedDevMode(printer), saved);
    EXPECT_EQ(CWidePrinterAccess().ReadSavedDevMode(printer), saved);
    const PrinterInfo2 unknown{"No Such Printer", L"No Such Printer", true, PRINTER_ATTRIBUTE_SHARED};
    EXPECT_FALSE(CAnsiPrinterAccess().ReadSavedDevMode(unknown));
    EXPECT_FALSE(CWidePrinterAccess().ReadSavedDevMode(unknown));
    COEMDevMode out = DefaultPart();
    // With the saved copy present, the call answers 1 and the saved user ID replaces the default
    // one.
    EXPECT_EQ(OverWriteRegistry(printer, out, CWidePrinterAccess()), 1);
    EXPECT_STREQ(out.UseICUserIDCont, "saved-user");
}

TEST(ProductFolder, MarkerFileAndUserName) {
    // The marker check runs in a temporary folder given to the constructor: absent at first,
    // present once an empty file is written.
    const std::string folder = testsupport::TestTempDir();
    const std::wstring wideFolder(folder.begin(), folder.end());
    EXPECT_FALSE(CAnsiPrinterAccess(folder).MarkerFileExists());
    ASSERT_TRUE(testsupport::WriteAll(folder + "\\Morvek.ini", ""));
    EXPECT_TRUE(CAnsiPrinterAccess(folder).MarkerFileExists());
    EXPECT_TRUE(CWidePrinterAccess(wideFolder).MarkerFileExists());

    char expected[257] = {};
    DWORD size = sizeof expected;
    ASSERT_TRUE(::GetUserNameA(expected, &size));
    EXPECT_EQ(CAnsiPrinterAccess().LoggedOnUserName(), std::string(expected));
    EXPECT_EQ(CWidePrinterAccess().LoggedOnUserName(), std::string(expected));

    char documents[MAX_PATH] = {};
    // The product data folder is expected below the shared Documents folder; the wide form is only
    // checked to be non-empty.
    ASSERT_TRUE(::SHGetSpecialFolderPathA(nullptr, documents, CSIDL_COMMON_DOCUMENTS, FALSE));
    EXPECT_EQ(GetProductDataFolder(), std::string(documents) + "\\Korlund\\Quillon RS");
    EXPECT_FALSE(GetProductDataFolderW().empty());
}

} // namespace
