// The settings window and the settings entry: the profile row (listing, exact selection, a folder too long
// for the search), the entry over a working copy (OK copies back, Cancel changes nothing, the profile name
// bounded by the caller's buffer), and the DLL's exports as the plug-in finds them.
#include "settingsui/PrintOptionSetting.h"
#include "settingsui/PrintOptionSettingSheet.h"

#include "controls/PageListCtrl.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/test/SheetFixture.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <optional>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;

const std::string kNone = "\x82\xc8\x82\xb5"; // "なし"

std::string MakeFolder(const std::string& name) {
    const std::string folder = testsupport::TestTempDir() + "\\" + name;
    ::CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

// Test pages for every page type while the test runs.
class PagesRegistered {
public:
    PagesRegistered() {
        for (std::size_t slot = 0; slot < kPageSlots.size(); ++slot) {
            m_Registrations.push_back(std::make_unique<ScopedPageRegistration>(
                static_cast<int>(slot), [](const PageSlot& s) -> std::unique_ptr<CPropertyPage> {
                    return std::make_unique<sheettest::CTestSheetPage>(s);
                }));
        }
    }

private:
    std::vector<std::unique_ptr<ScopedPageRegistration>> m_Registrations;
};

TEST(SettingsWindow, ProfilesOfTheFolderInSearchOrderWithoutFoldersOrEmptyNames) {
    const std::string folder = MakeFolder("profiles1");
    testsupport::WriteAll(folder + "\\A.cps", "");
    testsupport::WriteAll(folder + "\\B.cps", "");
    testsupport::WriteAll(folder + "\\D.CPS", "");
    testsupport::WriteAll(folder + "\\.cps", "");
    ::CreateDirectoryA((folder + "\\C.cps").c_str(), nullptr);
    std::vector<std::string> names = ListProfileNames(folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "D.CPS"}));
    EXPECT_TRUE(ListProfileNames(folder + "\\missing").empty());
    // A folder too long for the 260-byte search pattern lists nothing (and reads nothing beyond it).
    EXPECT_TRUE(ListProfileNames("C:\\" + std::string(260, 'f')).empty());
}

class SettingsSheet : public ::testing::Test {
protected:
    ScriptedServices services;
    PagesRegistered pages;
};

TEST_F(SettingsSheet, TheCurrentProfileIsSelectedByItsExactName) {
    const std::string folder = MakeFolder("profiles2");
    testsupport::WriteAll(folder + "\\AB.cps", "");
    testsupport::WriteAll(folder + "\\A.cps", "");
    testsupport::WriteAll(folder + "\\a.cps.txt", "");
    for (const auto& [current, expected] :
         {std::pair{std::string("A"), std::string("A")}, std::pair{std::string("AB"), std::string("AB")},
          std::pair{std::string("a"), kNone}, std::pair{std::string("Gone"), kNone}}) {
        CPrintOptionSettingSheet sheet(sheettest::PrinterPageInfoPath(), current, folder, "C:\\Spot",
                                       nullptr);
        EXPECT_EQ(sheet.m_DialogUserDataFolder, "C:\\Spot\\User");
        EXPECT_EQ(sheet.m_ShowAllPages, 1);
        ModalScript script;
        script.Then([&](CWnd&) {
            const std::vector<std::string> items = sheet.GetProfileItems();
            ASSERT_EQ(items.size(), 3u);
            EXPECT_EQ(items[0], kNone);
            EXPECT_EQ(sheet.GetProfileName(), expected) << current;
            EXPECT_EQ(TextOf(::GetDlgItem(sheet.m_hWnd, IDOK)), platform::LoadResString(4128));
            EXPECT_EQ(TextOf(::GetDlgItem(sheet.m_hWnd, IDC_PROFILE_LABEL)), platform::LoadResString(4101));
            auto* page = dynamic_cast<sheettest::CTestSheetPage*>(sheet.GetActivePage());
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(std::count(page->m_Messages.begin(), page->m_Messages.end(), UM_PROFILECHANGED), 1)
                << "the first listing tells the active page";
            // Choosing another item tells the page again and takes its name.
            SelectComboIndex(sheet.m_hWnd, IDC_PROFILE_LIST, 0);
            EXPECT_EQ(sheet.GetProfileName(), kNone);
            EXPECT_EQ(std::count(page->m_Messages.begin(), page->m_Messages.end(), UM_PROFILECHANGED), 2);
            sheet.PressButton(PSBTN_CANCEL);
        });
        sheet.DoModal();
    }
}

class SettingsEntry : public ::testing::Test {
protected:
    SettingsEntry() {
        driverDir = MakeFolder("driver") + "\\";
        os.emplace(6, 1);
        // Not the shell: the key ends in "_disable".
        testsupport::WriteAll(driverDir + "POptUI_PageInfo_Printer_Morvek_disable",
                              testsupport::ReadAll(sheettest::PrinterPageInfoPath()));
        profileDir = MakeFolder("entryprofiles");
        testsupport::WriteAll(profileDir + "\\Office.cps", "");
        testsupport::WriteAll(profileDir + "\\Home.cps", "");
        current.m_Record.OUT_BKLP = 0;
        defaults.m_Record.PG_NUMBR = 3;
        defaults.m_CodePage932 = 7; // never reaches the window
        std::strcpy(profileName, "Office");
    }

    int Run() {
        return RunPrintOptionSetting(&current, &defaults, driverDir.c_str(), profileName, profileDir.c_str(),
                                     "C:\\Spot", nullptr);
    }

    std::optional<platform::ScopedOsVersion> os;
    ScriptedServices services;
    PagesRegistered pages;
    std::string driverDir, profileDir;
    ddb::CPrintOption current, defaults;
    char profileName[260] = {};
};

TEST_F(SettingsEntry, PageInfoKeyNamesTheDriverFolderSetAndHost) {
    std::string key;
    ASSERT_EQ(BuildPageInfoKey(key, "C:\\drv\\"), 1);
    EXPECT_EQ(key, "C:\\drv\\POptUI_PageInfo_Printer_Morvek_disable");
    os.emplace(6, 2);
    ASSERT_EQ(BuildPageInfoKey(key, "C:\\drv\\"), 1);
    EXPECT_EQ(key, "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8_disable");
}

TEST_F(SettingsEntry, OkCopiesTheWorkingRecordAndTheChosenProfileBack) {
    ModalScript script;
    script.Then([&](CWnd& modal) {
        auto& sheet = dynamic_cast<CPrintOptionSettingSheet&>(modal);
        EXPECT_EQ(sheet.GetProfileName(), "Office");
        EXPECT_EQ(sheet.m_Defaults.m_Record.PG_NUMBR, 3);
        EXPECT_NE(sheet.m_Defaults.m_CodePage932, 7);
        EXPECT_EQ(sheet.m_ProfileEnabled, 1);
        EXPECT_EQ(sheet.GetModuleName(), "MorvekUI.dll");
        sheet.GetPageList()->SelectPage(2); // another page
        EXPECT_EQ(sheet.m_CurrentPage, 2);
        sheet.m_WorkingOption.m_Record.OUT_BKLP = 1; // what a page's control writes
        const std::vector<std::string> items = sheet.GetProfileItems();
        const auto home = std::find(items.begin(), items.end(), "Home") - items.begin();
        SelectComboIndex(sheet.m_hWnd, IDC_PROFILE_LIST, static_cast<int>(home));
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(current.m_Record.OUT_BKLP, 1);
    EXPECT_STREQ(profileName, "Home");
}

TEST_F(SettingsEntry, CancelChangesNothing) {
    const ddb::PrintOptionRecord before = current.m_Record;
    ModalScript script;
    script.Then([&](CWnd& modal) {
        auto& sheet = dynamic_cast<CPrintOptionSettingSheet&>(modal);
        sheet.m_WorkingOption.m_Record.OUT_BKLP = 1;
        SelectComboIndex(sheet.m_hWnd, IDC_PROFILE_LIST, 0);
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(std::memcmp(&current.m_Record, &before, sizeof(before)), 0);
    EXPECT_STREQ(profileName, "Office");
}

TEST_F(SettingsEntry, AnUnterminatedProfileNameIsReadWithinItsBuffer) {
    std::memset(profileName, 'x', sizeof(profileName)); // no terminator in the caller's 260 bytes
    ModalScript script;
    script.Then([&](CWnd& modal) {
        auto& sheet = dynamic_cast<CPrintOptionSettingSheet&>(modal);
        EXPECT_EQ(sheet.m_ProfileName.size(), 0u + kNone.size()) << "no such profile: none";
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(std::string(profileName), kNone);
}

// MorvekUI.dll as the plug-in loads it: by path, its export found by the decorated name.
TEST(SettingsLibrary, ExportsExactlyItsEntryPoints) {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, length);
    folder = folder.substr(0, folder.find_last_of('\\') + 1);
    HMODULE library = ::LoadLibraryA((folder + "MorvekUI.dll").c_str());
    ASSERT_NE(library, nullptr);
    using Entry = int (*)(ddb::CPrintOption*, ddb::CPrintOption*, char*, char*, char*, char*, HWND);
    auto entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(
        ::GetProcAddress(library, "_Z18PrintOptionSettingPN3ddb12CPrintOptionES1_PcS2_S2_S2_P6HWND__")));
    EXPECT_NE(entry, nullptr);
    // The export directory names nothing else.
    const auto* base = reinterpret_cast<const BYTE*>(library);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    ASSERT_NE(dir.VirtualAddress, 0u);
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    std::vector<std::string> exported;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        exported.emplace_back(reinterpret_cast<const char*>(base + names[i]));
    }
    EXPECT_EQ(exported, (std::vector<std::string>{
                            "_Z12DeleteMemberv",
                            "_Z15FavoriteSummaryPvPiPN3ddb12CPrintOptionES3_PcS4_S_S0_S4_P6HWND__S6_",
                            "_Z18PrintOptionSettingPN3ddb12CPrintOptionES1_PcS2_S2_S2_P6HWND__",
                            "g_FavoriteDelList", "g_FavoriteList"}));
    ::FreeLibrary(library);
}

} // namespace
