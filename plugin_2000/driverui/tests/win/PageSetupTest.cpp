// The set-up of the document properties and the binding of the settings library.
#include "driverui/LanguageModule.h"
#include "driverui/OemDevModeHandler.h"
#include "driverui/win/PSPageDlg.h"
#include "driverui/win/SettingsLibrary.h"
#include "platform/Process.h"
#include "platform/ui/test/ScriptedServices.h"
#include "resources/StringIds.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

using testsupport::Cp932;

namespace {

// Makes the test program the plug-in instance, the module resources are loaded from, for the
// object's lifetime, then restores the previous instance.
struct ProgramAsPlugin {
    ProgramAsPlugin() : previous(GetPluginInstance()) { SetPluginInstance(::GetModuleHandleA(nullptr)); }
    ~ProgramAsPlugin() { SetPluginInstance(previous); }
    HINSTANCE previous;
};

// Printer access on which every read yields nothing, no marker file exists and no user is logged
// on.
class NoPrinter final : public CPrinterAccess {
public:
    std::optional<PrinterInfo2> ReadPrinterInfo2(void*) const override { return std::nullopt; }
    std::optional<std::string> ReadSavedDevMode(const PrinterInfo2&) const override { return std::nullopt; }
    std::optional<std::string> ReadUserDefaultDevMode(void*) const override { return std::nullopt; }
    std::optional<std::string> ReadGlobalDefaultDevMode(void*) const override { return std::nullopt; }
    bool MarkerFileExists() const override { return false; }
    std::optional<std::string> LoggedOnUserName() const override { return std::nullopt; }
};

// The common property sheet's callback as a test plays it: pages are recorded, not created.
struct FakeSheet {
    // The sheet handle is the FakeSheet itself, since info.hComPropSheet points at the fixture's
    // sheet.
    static LONG_PTR CALLBACK Callback(HANDLE sheet, UINT function, LPARAM first, LPARAM second) {
        auto* self = static_cast<FakeSheet*>(sheet);
        self->calls.push_back({function, first, second});
        if (function == CPSFUNC_ADD_PROPSHEETPAGEA)
            self->added = *reinterpret_cast<const PROPSHEETPAGEA*>(first);
        // An added page is answered with the handle 0x4711, which tests compare with info.Result
        // and session->hPage; any other function is answered with 1.
        return function == CPSFUNC_ADD_PROPSHEETPAGEA ? 0x4711 : 1;
    }
    struct Call {
        UINT function;
        LPARAM first, second;
    };
    std::vector<Call> calls;
    // A copy of the last page added, so the test can check its template, procedure and lParam
    // after the call.
    PROPSHEETPAGEA added{};
};

class DocumentSetup : public ::testing::Test {
protected:
    DocumentSetup() {
        // The driver's items: a standard item, the feature group (named by resource id 418) with three
        // features, then a level-1 item that follows the group.
        items.resize(6);
        for (OPTITEM& item : items)
            item.cbSize = sizeof item;
        items[0].Level = 1;
        items[1].Level = 1;
        // The name holds a resource id in the pointer; TheFeatureGroupIsHidden expects this item
        // and the three level-2 items after it hidden, and item 5 shown.
        items[1].pName = reinterpret_cast<const char*>(kFeatureGroupNameId);
        items[2].Level = items[3].Level = items[4].Level = 2;
        items[5].Level = 1;
        params.cbSize = sizeof params;
        params.hOEMHeap = ::GetProcessHeap();
        params.pDrvOptItems = items.data();
        params.cDrvOptItems = static_cast<DWORD>(items.size());
        info.cbSize = sizeof info;
        info.Version = PROPSHEETUI_INFO_VERSION;
        info.hComPropSheet = &sheet;
        info.pfnComPropSheet = &FakeSheet::Callback;
    }
    ~DocumentSetup() override {
        // Whatever a test left open is closed: a session set up without a page is given one, so that the
        // page's destroy frees it as the driver's would (the next test starts without a session).
        if (GetCurrentSession() != nullptr && GetPageCount() == 0)
            Sheets(PROPSHEETUI_REASON_INIT);
        info.Reason = PROPSHEETUI_REASON_DESTROY;
        // Each destroy lowers the page count by one, as
        // OnePageSecondRefusedAndFreedByItsOwnDestroy shows, so this loop closes every page the
        // test left open.
        while (GetPageCount() > 0)
            DocumentPropertySheetsHandler(&info, 0, nullptr);
    }
    // Sets the reason and calls the handler once; the handler's answer to the sheet lands in
    // info.Result.
    HRESULT Sheets(WORD reason, LPARAM param = 0) {
        info.Reason = reason;
        return DocumentPropertySheetsHandler(&info, param, nullptr);
    }

    ProgramAsPlugin module;
    NoPrinter printers;
    std::vector<OPTITEM> items;
    OEMCUIPPARAM params{};
    OPTITEM none{};
    FakeSheet sheet;
    PROPSHEETUI_INFO info{};
};

TEST_F(DocumentSetup, ModesAndTheCountQuery) {
    ::SetLastError(0);
    // A mode other than document or printer properties is refused with ERROR_INVALID_PARAMETER.
    EXPECT_EQ(CommonUIPropHandler(3, &params, printers), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    // With pOEMOptItems null the call only asks how many items the plug-in adds: 7 is overwritten
    // with 0 and no session is made.
    params.cOEMOptItems = 7;
    EXPECT_EQ(CommonUIPropHandler(OEMCUIP_DOCPROP, &params, printers), S_OK);
    EXPECT_EQ(params.cOEMOptItems, 0u);
    EXPECT_EQ(GetCurrentSession(), nullptr);
    params.cOEMOptItems = 7;
    EXPECT_EQ(CommonUIPropHandler(OEMCUIP_PRNPROP, &params, printers), S_OK);
    EXPECT_EQ(params.cOEMOptItems, 0u);
    EXPECT_EQ(GetCurrentSession(), nullptr);
}

TEST_F(DocumentSetup, TheFeatureGroupIsHidden) {
    // A non-null item array makes this the real set-up, which creates the session.
    params.pOEMOptItems = &none;
    ASSERT_EQ(CommonUIPropHandler(OEMCUIP_DOCPROP, &params, printers), S_OK);
    EXPECT_NE(GetCurrentSession(), nullptr);
    const bool hidden[] = {false, true, true, true, true, false};
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ((items[i].Flags & OPTIF_HIDE) != 0, hidden[i]) << i;
}

TEST_F(DocumentSetup, OnePageSecondRefusedAndFreedByItsOwnDestroy) {
    platform::ui::test::ScriptedServices services;
    // One OK answer is queued for the warning shown when the second page is refused.
    services.AnswerMessageBox(IDOK);
    params.pOEMOptItems = &none;
    ASSERT_EQ(CommonUIPropHandler(OEMCUIP_DOCPROP, &params, printers), S_OK);
    SessionRecord* session = GetCurrentSession();
    ASSERT_NE(session, nullptr);

    ASSERT_EQ(Sheets(PROPSHEETUI_REASON_INIT), S_OK);
    EXPECT_EQ(info.Result, 0x4711u);
    ASSERT_EQ(sheet.calls.size(), 1u);
    EXPECT_EQ(sheet.calls[0].function, CPSFUNC_ADD_PROPSHEETPAGEA);
    EXPECT_EQ(sheet.added.pszTemplate, MAKEINTRESOURCEA(IDD_COMMON_PAGE));
    EXPECT_EQ(sheet.added.pfnDlgProc, &PageDlgProc);
    EXPECT_EQ(sheet.added.lParam, reinterpret_cast<LPARAM>(session));
    EXPECT_EQ(session->hPage, reinterpret_cast<void*>(0x4711));
    EXPECT_EQ(GetPageCount(), 1);

    // A second set-up while the page is open changes nothing.
    EXPECT_EQ(CommonUIPropHandler(OEMCUIP_DOCPROP, &params, printers), S_OK);
    EXPECT_EQ(GetCurrentSession(), session);

    // The second page is refused: nothing is added, info.Result is 0 and a warning is shown, yet
    // the page count still rises to 2, so its later destroy is counted as well.
    ASSERT_EQ(Sheets(PROPSHEETUI_REASON_INIT), S_OK);
    EXPECT_EQ(info.Result, 0u);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].text,
              Cp932("QuillonRSタブページは、既に使用されているため、表示することができません。"));
    EXPECT_EQ(services.messageBoxes[0].caption, Cp932("警告"));
    EXPECT_EQ(GetPageCount(), 2);

    // The refused sheet goes first: the open page keeps its session.
    ASSERT_EQ(Sheets(PROPSHEETUI_REASON_DESTROY), S_OK);
    EXPECT_EQ(info.Result, 1u);
    EXPECT_EQ(GetPageCount(), 1);
    EXPECT_EQ(GetCurrentSession(), session);
    ASSERT_EQ(Sheets(PROPSHEETUI_REASON_DESTROY), S_OK);
    EXPECT_EQ(GetPageCount(), 0);
    EXPECT_EQ(GetCurrentSession(), nullptr);
}

TEST_F(DocumentSetup, NoSessionNoPage) {
    // Without a session no page is added and the sheet callback is never called.
    ASSERT_EQ(Sheets(PROPSHEETUI_REASON_INIT), S_OK);
    EXPECT_EQ(info.Result, 0u);
    EXPECT_TRUE(sheet.calls.empty());
    EXPECT_EQ(GetPageCount(), 0);
}

TEST_F(DocumentSetup, HeaderResultAndBadInformation) {
    PROPSHEETUI_INFO_HEADER header{};
    ASSERT_EQ(Sheets(PROPSHEETUI_REASON_GET_INFO_HEADER, reinterpret_cast<LPARAM>(&header)), S_OK);
    EXPECT_EQ(info.Result, 1u);
    EXPECT_STREQ(header.pTitle, L"OEM UI Page");

    // The last field, 5, is the result the handler copies into info.Result.
    SETRESULT_INFO result{sizeof result, 0, nullptr, 5};
    ASSERT_EQ(Sheets(PROPSHEETUI_REASON_SET_RESULT, reinterpret_cast<LPARAM>(&result)), S_OK);
    EXPECT_EQ(info.Result, 5u);
    // An unknown reason still returns S_OK, with info.Result set to 0.
    ASSERT_EQ(Sheets(9), S_OK);
    EXPECT_EQ(info.Result, 0u);

    // A version other than PROPSHEETUI_INFO_VERSION is refused, like a null information block
    // below.
    info.Version = 0x200;
    ::SetLastError(0);
    EXPECT_EQ(Sheets(PROPSHEETUI_REASON_INIT), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    ::SetLastError(0);
    EXPECT_EQ(DocumentPropertySheetsHandler(nullptr, 0, nullptr), E_FAIL);
    EXPECT_EQ(::GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

// --- the settings library ---

std::string ProgramFolder() {
    // The folder of the host module with its trailing separator; a path without any separator
    // gives npos + 1 = 0, hence an empty string.
    const std::string path = platform::GetHostModulePath();
    return path.substr(0, path.find_last_of("\\/") + 1);
}

TEST(SettingsLibrary, EveryExportNameOfTheStringTableIsExported) {
    ProgramAsPlugin module;
    ScopedPrinterDriverFile driver(ProgramFolder() + "PSCRIPT5.DLL");
    std::string folder;
    // With the driver file in the program's folder, the library is loaded from that folder and the
    // folder is reported.
    HMODULE library = LoadSettingsLibrary(nullptr, &folder);
    ASSERT_NE(library, nullptr) << "MorvekUI.dll beside the test program";
    EXPECT_EQ(folder, ProgramFolder());
    for (UINT id : {IDS_DOCPROP_EXPORT_PRINT_OPTION_SETTING, IDS_DOCPROP_EXPORT_FAVORITE_SUMMARY,
                    IDS_DOCPROP_EXPORT_GET_PRINT_OPTION_LIST, IDS_DOCPROP_EXPORT_DELETE_MEMBER,
                    IDS_DOCPROP_EXPORT_GET_PRINT_OPTION_STRING, IDS_DOCPROP_EXPORT_GET_PRINT_OPTION_STRING_LIST}) {
        // Each export name from the string table binds to a function of the loaded library.
        CSettingsLibraryCall call(nullptr, id);
        EXPECT_TRUE(call.Bound()) << id;
    }
    ::FreeLibrary(library);
}

TEST(SettingsLibrary, MissingDriverLibraryOrExportBindsNothing) {
    ProgramAsPlugin module;
    {
        ScopedPrinterDriverFile driver(testsupport::TestTempDir() + "\\PSCRIPT5.DLL");
        std::string folder;
        EXPECT_EQ(LoadSettingsLibrary(nullptr, &folder), nullptr);
        // The driver's folder is still reported, with its trailing backslash, though no library
        // lies there.
        EXPECT_EQ(folder, testsupport::TestTempDir() + "\\");
        EXPECT_FALSE(CSettingsLibraryCall(nullptr, IDS_DOCPROP_EXPORT_DELETE_MEMBER).Bound());
    }
    // No printer: no driver, no path, no library from any other folder.
    std::string folder = "x";
    // With no driver file the folder is cleared, even from a previous value of "x".
    EXPECT_EQ(LoadSettingsLibrary(nullptr, &folder), nullptr);
    EXPECT_EQ(folder, "");
    ScopedPrinterDriverFile driver(ProgramFolder() + "PSCRIPT5.DLL");
    // A string id that names no export binds nothing, even with the library present.
    EXPECT_FALSE(CSettingsLibraryCall(nullptr, IDS_DOCPROP_DEFAULTS_SUFFIX).Bound()); // "_def" is no export
}

} // namespace
