// The settings window and the settings entry: the profile row (listing, exact selection, a folder too long
// for the search), the entry over a working copy (OK copies back, Cancel changes nothing, the profile name
// bounded by the caller's buffer), and the DLL's exports as the plug-in finds them.
#include "settingsui/PrintOptionSetting.h"
#include "settingsui/PrintOptionSettingSheet.h"

#include "controls/PageListCtrl.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/test/PrinterLanguages.h"
#include "sheet/test/SheetFixture.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <cstring>
#include <tuple>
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

// MorvekUI.dll beside this program, as the plug-in loads it: by path.
std::string LibraryPath() {
    return testsupport::BesideProgram("MorvekUI.dll");
}

using PagesRegistered = sheettest::TestPagesRegistered;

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

// The whole name, letter case ignored as the file system ignores it: "a" is the file A.cps, never AB.cps.
TEST_F(SettingsSheet, TheCurrentProfileIsSelectedByItsNameWithLetterCaseIgnored) {
    const std::string folder = MakeFolder("profiles2");
    testsupport::WriteAll(folder + "\\AB.cps", "");
    testsupport::WriteAll(folder + "\\A.cps", "");
    testsupport::WriteAll(folder + "\\a.cps.txt", "");
    for (const auto& [current, expected] :
         {std::pair{std::string("A"), std::string("A")}, std::pair{std::string("AB"), std::string("AB")},
          std::pair{std::string("a"), std::string("A")}, std::pair{std::string("ab"), std::string("AB")},
          std::pair{std::string("Gone"), kNone}, std::pair{std::string("A "), kNone}}) {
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

// ---- Switching pages over the delivered page-information files

int TypeOfTab(CPrintOptionPropSheet& sheet, int tab) {
    auto* page = dynamic_cast<sheettest::CTestSheetPage*>(sheet.CPropertySheet::GetPage(tab));
    return page != nullptr ? page->m_PageType : -1;
}

int TabOfType(CPrintOptionPropSheet& sheet, int pageType) {
    for (int tab = 0; tab < sheet.GetPageCount(); ++tab)
        if (TypeOfTab(sheet, tab) == pageType)
            return tab;
    return -1;
}

int ActiveType(CPrintOptionPropSheet& sheet) {
    return TypeOfTab(sheet, sheet.GetActiveIndex());
}

int SelectedRow(CPrintOptionPropSheet& sheet) {
    return ListView_GetNextItem(sheet.GetPageList()->m_hWnd, -1, LVNI_SELECTED);
}

// The page key (tab) of each row of the page list, in row order.
std::vector<int> RowKeys(CPrintOptionPropSheet& sheet) {
    CPageListCtrl& list = *sheet.GetPageList();
    std::vector<int> keys;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        PageListItem item;
        list.GetItem(item, static_cast<int>(list.GetItemData(row)));
        keys.push_back(item.pageKey);
    }
    return keys;
}

// A click on a row: the row selected as the user selects it (the list notifies the sheet).
void ClickRow(CPrintOptionPropSheet& sheet, int row) {
    ListView_SetItemState(sheet.GetPageList()->m_hWnd, row, LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
}

// The settings window over the delivered page-information files, in Japanese and in English (a test page for
// every page type). The files title the four layout pages レイアウト, 面付け, 小冊子 and リピート: the page
// list showed four rows, a click on 小冊子 opened the layout page of the record's mode while 小冊子 stayed
// selected, the window's first selection, UM_SHOWOPTIONPAGE and a refused switch took rows for tab positions,
// Ctrl+Tab from a layout page went to the imposition page and then no further, and the switches the system
// sheet made by itself (its keys, its tab control) went on behind the list. Now the layout pages are one row,
// and however a page is switched the list's rules hold and its selection stays on the page shown.
TEST_F(SettingsSheet, EveryWayOfSwitchingPagesKeepsThePageListInStepOverTheDeliveredFiles) {
    sheettest::ForBothPrinterLanguages([&](const std::string& pageInfoName) {
        const std::string layoutTitle = platform::LoadResString(IDS_LAYOUT_TITLE);
        // The window opens on its first selection; the host names a page after the layout entry.
        CPrintOptionSettingSheet sheet(pageInfoName, "", "C:\\none", "C:\\Spot", nullptr);
        const int startTab = sheet.GetPageCount() - 2;
        ASSERT_GT(startTab, TabOfType(sheet, PageType_RepeatPrint));
        sheet.m_CurrentPage = startTab;
        ModalScript script;
        script.Then([&](CWnd&) {
            const CPageInfo& store = *sheet.GetPageInfoStore();
            EXPECT_EQ(sheet.GetActiveIndex(), startTab) << "the window opens on the host's page";
            const std::vector<int> keys = RowKeys(sheet);
            const int rows = static_cast<int>(keys.size());
            ASSERT_EQ(SelectedRow(sheet),
                      static_cast<int>(std::find(keys.begin(), keys.end(), startTab) - keys.begin()));

            // One row for the four layout pages, each other page a row of its name, in tab order.
            std::vector<std::string> expectedTexts;
            int layoutRow = -1;
            for (int tab = 0; tab < sheet.GetPageCount(); ++tab) {
                const int type = TypeOfTab(sheet, tab);
                if (!CLayoutMode::IsLayoutPage(type)) {
                    expectedTexts.push_back(store.GetPageName(store.FindPageByType(type)));
                } else if (layoutRow < 0) {
                    layoutRow = static_cast<int>(expectedTexts.size());
                    expectedTexts.push_back(layoutTitle);
                }
            }
            ASSERT_EQ(rows, sheet.GetPageCount() - 3);
            std::vector<std::string> texts;
            for (int row = 0; row < rows; ++row)
                texts.push_back(sheet.GetPageList()->GetItemText(row, 0));
            EXPECT_EQ(texts, expectedTexts);
            ASSERT_GE(layoutRow, 0);

            for (const int mode : {LAYOUT_NONE, LAYOUT_IMPOSITION, LAYOUT_BOOKLET, LAYOUT_REPEAT}) {
                SCOPED_TRACE("layout mode " + std::to_string(mode));
                CLayoutMode::SetLayoutMode(mode, &sheet.m_WorkingOption);
                const auto pageOfRow = [&](int row) {
                    const int type = TypeOfTab(sheet, keys[static_cast<std::size_t>(row)]);
                    return CLayoutMode::IsLayoutPage(type) ? CLayoutMode::LayoutModeToPage(mode) : type;
                };
                const auto expectOnRow = [&](int row, const std::string& how) {
                    EXPECT_EQ(ActiveType(sheet), pageOfRow(row)) << how << ", row " << row;
                    EXPECT_EQ(SelectedRow(sheet), row) << how;
                    EXPECT_EQ(sheet.m_CurrentPage, sheet.GetActiveIndex()) << how << ", row " << row;
                };
                // The layout row shows the page of the record's mode, and from any layout page Ctrl+Tab goes
                // to the row after the layout entry, Ctrl+Shift+Tab back to the one before it.
                ClickRow(sheet, 0);
                ClickRow(sheet, layoutRow);
                expectOnRow(layoutRow, "the layout row clicked");
                for (const int layoutType :
                     {PageType_Layout, PageType_Imposition, PageType_Booklet, PageType_RepeatPrint}) {
                    ASSERT_EQ(sheet.SelectPage(TabOfType(sheet, layoutType)), 1);
                    EXPECT_EQ(SelectedRow(sheet), layoutRow) << "the list follows the sheet";
                    EXPECT_TRUE(sheettest::PressWithCtrl(sheet, VK_TAB));
                    expectOnRow(layoutRow + 1, "Ctrl+Tab from page type " + std::to_string(layoutType));
                    ASSERT_EQ(sheet.SelectPage(TabOfType(sheet, layoutType)), 1);
                    EXPECT_TRUE(sheettest::PressWithCtrl(sheet, VK_TAB, true));
                    expectOnRow(layoutRow - 1, "Ctrl+Shift+Tab from page type " + std::to_string(layoutType));
                }
                // Ctrl+Page Down and Ctrl+Page Up step over the layout entry as Ctrl+Tab does, and wrap.
                for (const auto& [key, row] :
                     {std::pair{VK_NEXT, layoutRow}, std::pair{VK_NEXT, layoutRow + 1},
                      std::pair{VK_PRIOR, layoutRow}, std::pair{VK_PRIOR, layoutRow - 1}}) {
                    EXPECT_TRUE(sheettest::PressWithCtrl(sheet, static_cast<WPARAM>(key)));
                    expectOnRow(row, "Ctrl+" + std::string(key == VK_NEXT ? "Page Down" : "Page Up"));
                }
                ClickRow(sheet, 0);
                EXPECT_TRUE(sheettest::PressWithCtrl(sheet, VK_PRIOR));
                expectOnRow(rows - 1, "Ctrl+Page Up from the first row");
                EXPECT_TRUE(sheettest::PressWithCtrl(sheet, VK_NEXT));
                expectOnRow(0, "Ctrl+Page Down from the last row");
                if (mode == LAYOUT_BOOKLET) {
                    // A click on each row shows its page, and the row stays selected.
                    for (int row = 0; row < rows; ++row) {
                        ClickRow(sheet, row);
                        expectOnRow(row, "clicked");
                    }
                    // As many presses as there are rows visit every row once, in row order, back to the
                    // first; with Shift the other way.
                    for (const auto& [shift, step] : {std::pair{false, 1}, std::pair{true, -1}}) {
                        ClickRow(sheet, 0);
                        for (int press = 1; press <= rows; ++press) {
                            EXPECT_TRUE(sheettest::PressWithCtrl(sheet, VK_TAB, shift));
                            expectOnRow(((step * press) % rows + rows) % rows,
                                        shift ? "Ctrl+Shift+Tab" : "Ctrl+Tab");
                        }
                    }
                    // A page named by its key (a double click in the settings overview) is shown with its
                    // row.
                    for (int tab = 0; tab < sheet.GetPageCount(); ++tab) {
                        sheet.SendMessage(UM_SHOWOPTIONPAGE, static_cast<WPARAM>(tab), 0);
                        const int row =
                            CLayoutMode::IsLayoutPage(TypeOfTab(sheet, tab))
                                ? layoutRow
                                : static_cast<int>(std::find(keys.begin(), keys.end(), tab) - keys.begin());
                        expectOnRow(row, "shown by its key " + std::to_string(tab));
                    }
                }
                // The system sheet's own switches: its key handling reached directly (as a host's message
                // loop reaches it), and its tab control's notification. The row before the layout entry steps
                // onto it, and a layout tab gives way to the page of the record's mode.
                ClickRow(sheet, layoutRow - 1);
                sheettest::PressWithCtrl(sheet, VK_TAB, false, sheettest::KeyPath::SystemSheet);
                expectOnRow(layoutRow, "the system's Ctrl+Tab");
                for (const int tab : {TabOfType(sheet, PageType_Imposition), keys.back()}) {
                    // What the tab control sends when a tab is clicked.
                    CTabCtrl* tabs = sheet.GetTabControl();
                    NMHDR change{tabs->m_hWnd, static_cast<UINT_PTR>(IDC_SHEET_TABCONTROL),
                                 static_cast<UINT>(TCN_SELCHANGING)};
                    ASSERT_EQ(
                        sheet.SendMessage(WM_NOTIFY, IDC_SHEET_TABCONTROL, reinterpret_cast<LPARAM>(&change)),
                        0);
                    TabCtrl_SetCurSel(tabs->m_hWnd, tab);
                    change.code = static_cast<UINT>(TCN_SELCHANGE);
                    sheet.SendMessage(WM_NOTIFY, IDC_SHEET_TABCONTROL, reinterpret_cast<LPARAM>(&change));
                    expectOnRow(tab == keys.back() ? rows - 1 : layoutRow,
                                "the tab control to " + std::to_string(tab));
                }
            }
            sheet.PressButton(PSBTN_CANCEL);
        });
        sheet.DoModal();
        EXPECT_TRUE(script.Finished()) << "the window did not open";
    });
    EXPECT_TRUE(services.messageBoxes.empty());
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

// The host program is known by the name its file has on disk, whatever the spelling of the path it was
// started by: the shell started as "Explorer.EXE" is still the shell, and a file stored as "Explorer.EXE" is
// no shell even when the path spells it "explorer.exe".
TEST_F(SettingsEntry, TheHostProgramIsKnownByTheNameOfItsFileOnDisk) {
    struct Case {
        const char* stored;
        const char* started;
        const char* key;
    };
    const Case cases[] = {
        {"explorer.exe", "Explorer.EXE", "C:\\drv\\POptUI_PageInfo_Printer_Morvek"},
        {"explorer.exe", "explorer.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek"},
        {"mmc.exe", "MMC.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek"},
        {"Explorer.EXE", "explorer.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_disable"},
        {"word.exe", "WORD.EXE", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_disable"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string folder = MakeFolder("host" + std::to_string(n++));
        ASSERT_TRUE(testsupport::WriteAll(folder + "\\" + c.stored, "MZ"));
        const platform::ScopedHostModulePath host(folder + "\\" + c.started);
        std::string key;
        ASSERT_EQ(BuildPageInfoKey(key, "C:\\drv\\"), 1) << c.started;
        EXPECT_EQ(key, c.key) << c.stored << " started as " << c.started;
    }
    const platform::ScopedHostModulePath missing(MakeFolder("host_missing") + "\\explorer.exe");
    std::string key = "old";
    EXPECT_EQ(BuildPageInfoKey(key, "C:\\drv\\"), 0);
    EXPECT_EQ(key, "");
}

// The key names the Japanese set; with the English module the window and the option list read the English set
// of the driver folder, whose name carries the module's suffix once.
TEST_F(SettingsEntry, TheEnglishModuleReadsTheEnglishSetOfTheDriverFolder) {
    const std::string japaneseSet = driverDir + "POptUI_PageInfo_Printer_Morvek_disable";
    ASSERT_TRUE(::DeleteFileA(japaneseSet.c_str()));
    testsupport::WriteAll(japaneseSet + "ENU", testsupport::ReadAll(sheettest::EnglishPrinterPageInfoPath()));
    const testsupport::EnglishLibrary english;
    ASSERT_TRUE(english.Loaded());
    std::string key;
    ASSERT_EQ(BuildPageInfoKey(key, driverDir.c_str()), 1);
    EXPECT_EQ(key, japaneseSet);
    ModalScript script;
    script.Then([&](CWnd& modal) {
        auto& sheet = dynamic_cast<CPrintOptionSettingSheet&>(modal);
        EXPECT_EQ(sheet.GetPageInfoName(), japaneseSet + "ENU");
        EXPECT_GT(sheet.GetPageCount(), 10);
        EXPECT_EQ(TextOf(::GetDlgItem(sheet.m_hWnd, IDOK)), platform::LoadResString(english.get(), 4128));
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(script.Finished()) << "the window did not open";
    EXPECT_TRUE(services.messageBoxes.empty()) << services.messageBoxes.front().text;
    int count = 0;
    EXPECT_EQ(RunGetPrintOptionList(nullptr, driverDir.c_str(), 0, &count), 0);
    EXPECT_GT(count, 100) << "the keys of the English set";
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

// A stored name in other letters than the file's opens the window on that profile and hands the file's
// name back; a name the download dialog ends with is found the same way when the list is filled again.
TEST_F(SettingsEntry, AStoredNameInOtherLettersFindsItsProfile) {
    std::strcpy(profileName, "office");
    ModalScript script;
    script.Then([&](CWnd& modal) {
        auto& sheet = dynamic_cast<CPrintOptionSettingSheet&>(modal);
        EXPECT_EQ(sheet.GetProfileName(), "Office");
        // What the get button does after a download: the folder listed again, the dialog's name selected.
        testsupport::WriteAll(profileDir + "\\Night Shift.cps", "");
        sheet.m_ProfileName = "NIGHT SHIFT";
        sheet.FillProfileCombo();
        EXPECT_EQ(sheet.GetProfileName(), "Night Shift");
        const std::vector<std::string> items = sheet.GetProfileItems();
        EXPECT_EQ(std::count(items.begin(), items.end(), "Night Shift"), 1);
        sheet.m_ProfileName = "office";
        sheet.FillProfileCombo();
        sheet.PressButton(PSBTN_OK);
    });
    EXPECT_EQ(Run(), 1);
    EXPECT_STREQ(profileName, "Office");
    ::DeleteFileA((profileDir + "\\Night Shift.cps").c_str());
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
    HMODULE library = ::LoadLibraryA(LibraryPath().c_str());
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
    // The entry points the plug-in binds: the settings entry, the keyword labels, the favorite key list and
    // the favorites exports (functions and the two exported arrays), and the image correction of the colour
    // previews; nothing else.
    EXPECT_EQ(
        exported,
        (std::vector<std::string>{
            "_Z12DeleteMemberv", "_Z15FavoriteSummaryPvPiPN3ddb12CPrintOptionES3_PcS4_S_S0_S4_P6HWND__S6_",
            "_Z18GetPrintOptionListPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPKciPi",
            "_Z18PrintOptionSettingPN3ddb12CPrintOptionES1_PcS2_S2_S2_P6HWND__",
            "_Z18QVeVUDCorrectImagePhPKhiiiii", "_Z20GetPrintOptionStringPiPcm",
            "_Z24GetPrintOptionStringListPiPcmS_", "g_FavoriteDelList", "g_FavoriteList"}));
    // The image correction under its decorated name: a brighter midtone, and a refused adjustment.
    using Correct = int (*)(unsigned char*, const unsigned char*, int, int, int, int, int);
    auto correct = reinterpret_cast<Correct>(
        reinterpret_cast<void*>(::GetProcAddress(library, "_Z18QVeVUDCorrectImagePhPKhiiiii")));
    ASSERT_NE(correct, nullptr);
    const unsigned char grey[] = {128, 128, 128, 40, 90, 200};
    unsigned char out[sizeof grey] = {};
    EXPECT_EQ(correct(out, grey, 2, 1, 60, 0, 0), 0);
    EXPECT_GT(out[0], grey[0]) << "a positive midtone adjustment lightens grey";
    EXPECT_EQ(correct(out, grey, 2, 1, 101, 0, 0), 1);
    EXPECT_EQ(std::memcmp(out, grey, sizeof grey), 0) << "refused, the destination holds the copy";
    // The keyword labels as the plug-in calls them.
    using Caption = int (*)(int*, char*, unsigned long);
    auto caption = reinterpret_cast<Caption>(
        reinterpret_cast<void*>(::GetProcAddress(library, "_Z20GetPrintOptionStringPiPcm")));
    ASSERT_NE(caption, nullptr);
    int id = 126;
    char text[256] = {};
    EXPECT_EQ(caption(&id, text, sizeof(text)), 1);
    EXPECT_STREQ(text, platform::LoadResString(4188).c_str());
    ::FreeLibrary(library);
}

// A page-information file of (page type, caption path, control id, visibility cell, option key) rows.
std::string WriteKeyRows(const std::string& name,
                         const std::vector<std::tuple<int, std::string, int, int, std::string>>& rows) {
    std::string text;
    int order = 10;
    for (const auto& [type, caption, control, visible, key] : rows) {
        std::vector<std::string> cells(33);
        cells[0] = "x";
        cells[1] = caption;
        cells[2] = std::to_string(type);
        cells[4] = caption;
        cells[5] = std::to_string(type * 10 + 10);
        cells[6] = std::to_string(order++);
        cells[7] = std::to_string(control);
        cells[19] = std::to_string(visible);
        cells[21] = key;
        cells[22] = key.empty() ? "0" : "1";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text += (i > 0 ? "\t" : "") + cells[i];
        }
        text += "\r\n";
    }
    const std::string path = testsupport::TestTempDir() + "\\" + name;
    testsupport::WriteAll(path, text);
    return path;
}

TEST(SettingsLibrary, FavoriteKeysOfTheSetAskedAbout) {
    ScriptedServices services;
    const std::string first = WriteKeyRows("KeysA", {{3, "Paper", 17000, 1, "OUT_BOTH"},
                                                     {3, "Paper", 17001, 0, "PG_NUMBR"},
                                                     {3, "Paper", 17002, 1, "A_VERY_LONG_OPTION_KEY_NAME"},
                                                     {8, "Output", 17003, 2, "OUT_BOTH"},
                                                     {8, "Output", 17004, 1, "OUT_STPL"}});
    const std::string second = WriteKeyRows("KeysB", {{4, "Colour", 17010, 1, "CL_CMODE"}});
    HMODULE library = ::LoadLibraryA(LibraryPath().c_str());
    ASSERT_NE(library, nullptr);
    using List = int (*)(std::string*, const char*, int, int*);
    auto list = reinterpret_cast<List>(reinterpret_cast<void*>(::GetProcAddress(
        library, "_Z18GetPrintOptionListPNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEPKciPi")));
    ASSERT_NE(list, nullptr);
    int count = -1;
    EXPECT_EQ(list(nullptr, first.c_str(), 1, &count), 0) << "the count call answers 0";
    EXPECT_EQ(count, 3);
    std::vector<std::string> keys(static_cast<std::size_t>(count));
    EXPECT_EQ(list(keys.data(), first.c_str(), 1, &count), 1);
    EXPECT_EQ(keys, (std::vector<std::string>{"OUT_BOTH", "A_VERY_LONG_OPTION_KEY_NAME", "OUT_STPL"}));
    // Another set while the store of the first is open: the keys of the set asked about.
    std::vector<std::string> other(1);
    EXPECT_EQ(list(other.data(), second.c_str(), 1, &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(other, std::vector<std::string>{"CL_CMODE"});
    ::FreeLibrary(library);
}

} // namespace
