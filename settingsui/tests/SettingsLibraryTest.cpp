// MorvekUI.dll as the driver plug-in uses it: loaded by path, its settings entry called by the decorated
// name, the window it shows driven as a user would (its own modal loop runs inside the library, so the steps
// come from a thread timer of this test), and the record handed back. The library picks its resources when it
// is loaded: with a Japanese interface its own, with any other MorvekUIENU.dll and the English
// page-information files of the driver folder.
#include "testsupport/JapaneseText.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/PrintOption.h"
#include "pages/PageResources.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/test/SheetFixture.h"
#include "testsupport/Cp932.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/GdiObjects.h"
#include "testsupport/SystemUILanguage.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCopiesEdit = 16579; // the basic page's copies (PG_NUMBR)
constexpr int kCopiesBox = 16581;  // "部数を指定する": copies given (left clear, OK gives PG_NUMBR -1)
constexpr int kOverviewTree = 16743; // the settings overview's tree
constexpr int kBasicPage = 1;        // the page after the settings overview
constexpr int kPageList = 16529;     // the window's page list
// The layout mode radios of every layout page, and one control each of the imposition, booklet and repeat
// print pages has and no other layout page.
constexpr int kNoLayoutRadio = 17189;
constexpr int kImpositionRadio = 17190;
constexpr int kBookletRadio = 17191;
constexpr int kImpositionSettingsFile = 17013;
constexpr int kBookletSubBooklets = 16650;
constexpr int kRepeatRipPrintable = 16940;

// Which layout page a page window is, by its controls: the page type (40 the layout page, 29 imposition,
// 11 booklet, 17 repeat print), -1 for a page that is none of them (or none at all).
int LayoutPageType(HWND page) {
    if (page == nullptr || ::GetDlgItem(page, kNoLayoutRadio) == nullptr)
        return -1;
    if (::GetDlgItem(page, kImpositionSettingsFile) != nullptr)
        return 29;
    if (::GetDlgItem(page, kBookletSubBooklets) != nullptr)
        return 11;
    if (::GetDlgItem(page, kRepeatRipPrintable) != nullptr)
        return 17;
    return 40;
}

bool IsChecked(HWND page, int id) {
    return ::SendMessageA(::GetDlgItem(page, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The offsets of the bytes that differ between two objects, blank-separated (the first ones only), or "".
template <typename T> std::string ChangedOffsets(const T& was, const T& is) {
    std::string changed;
    const auto* from = reinterpret_cast<const unsigned char*>(&was);
    const auto* to = reinterpret_cast<const unsigned char*>(&is);
    for (std::size_t at = 0; at < sizeof(T); ++at)
        if (from[at] != to[at] && changed.size() < 200)
            changed += std::to_string(at) + " ";
    return changed;
}

using Entry = int (*)(ddb::CPrintOption*, ddb::CPrintOption*, char*, char*, char*, char*, HWND);

std::string ProgramFolder() {
    return testsupport::BesideProgram("");
}

// The steps run one per timer tick while the library's window is up; the window is the visible top-level
// property sheet of this thread. The window has no idle hook this test could reach (the library runs its own
// copy of the modal loop), hence the ticks; no step waits for time to pass. The script gives up only when no
// step could run for kStallGuard: a guard against a window that nobody can end, far beyond what a loaded
// machine takes for a step.
constexpr auto kStallGuard = std::chrono::minutes(5);
// Message boxes that come one after another with no step between them are answered up to this many: a window
// that asks again at every answer would otherwise keep the script answering for ever.
constexpr int kBoxesInARow = 8;
struct WindowScript {
    std::vector<std::function<void(HWND sheet)>> steps;
    std::size_t next = 0;
    std::chrono::steady_clock::time_point deadline;
    bool timedOut = false;
    std::vector<std::string> boxes; // the texts of the message boxes the window showed, in order
    std::vector<int> boxPages;      // the position of the page that was current when each box came
    int boxesInARow = 0;            // boxes answered since the last step
    bool endless = false;           // more than kBoxesInARow boxes came without a step between them
    std::vector<std::string>
        dialogs; // the captions of other dialogs the window showed (closed, not answered)
};
WindowScript* g_Script = nullptr;

std::string WindowTextOf(HWND window) {
    char text[256] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

HWND FindSheet() {
    HWND found = nullptr;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM out) -> BOOL {
            if (::IsWindowVisible(hwnd) && ::GetWindow(hwnd, GW_OWNER) == nullptr &&
                ::SendMessageA(hwnd, PSM_GETCURRENTPAGEHWND, 0, 0) != 0) {
                *reinterpret_cast<HWND*>(out) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Whether a dialog is a message box: besides its buttons (IDOK to IDCONTINUE) it holds only the text
// (0xFFFF) and the icon (1088) of the system's message box template.
bool IsMessageBox(HWND dialog) {
    constexpr int kMessageBoxText = 0xFFFF;
    constexpr int kMessageBoxIcon = 1088;
    if (::GetDlgItem(dialog, kMessageBoxText) == nullptr)
        return false;
    bool onlyMessageBoxParts = true;
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM out) -> BOOL {
            const int id = ::GetDlgCtrlID(child) & 0xFFFF;
            if (id != kMessageBoxText && id != kMessageBoxIcon && (id < IDOK || id > IDCONTINUE))
                *reinterpret_cast<bool*>(out) = false;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&onlyMessageBoxParts));
    return onlyMessageBoxParts;
}

// A dialog the window shows over itself (a dialog of this thread that the sheet owns), or none.
HWND FindMessageBox(HWND sheet) {
    struct Search {
        HWND sheet;
        HWND found;
    } search{sheet, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hwnd, LPARAM out) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(out);
            char name[16] = {};
            ::GetClassNameA(hwnd, name, sizeof name);
            if (hwnd != s.sheet && ::IsWindowVisible(hwnd) && ::GetWindow(hwnd, GW_OWNER) == s.sheet &&
                std::string(name) == "#32770") {
                s.found = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    WindowScript& script = *g_Script;
    HWND sheet = FindSheet();
    // A message box is noted and answered with its default button before the next step (boxes in a row are
    // bounded); a dialog that is no message box is noted as such and closed.
    if (HWND box = sheet != nullptr ? FindMessageBox(sheet) : nullptr) {
        if (!IsMessageBox(box)) {
            script.dialogs.push_back(WindowTextOf(box));
            ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return;
        }
        if (++script.boxesInARow > kBoxesInARow) {
            script.endless = true;
            ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            ::PostMessageA(sheet, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return;
        }
        constexpr int kMessageBoxText = 0xFFFF; // the static text of a message box
        char text[1024] = {};
        ::GetDlgItemTextA(box, kMessageBoxText, text, sizeof text);
        script.boxes.emplace_back(text);
        const HWND page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        script.boxPages.push_back(
            static_cast<int>(::SendMessageA(sheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(page), 0)));
        const LRESULT defaultId = ::SendMessageA(box, DM_GETDEFID, 0, 0);
        const int answer = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
        ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
        script.deadline = std::chrono::steady_clock::now() + kStallGuard;
        return;
    }
    if (std::chrono::steady_clock::now() > script.deadline) {
        // Nobody will answer: close whatever is up so the test ends instead of waiting.
        script.timedOut = true;
        HWND active = ::GetActiveWindow();
        ::PostMessageA(active != nullptr ? active : sheet, WM_CLOSE, 0, 0);
        return;
    }
    if (sheet == nullptr || script.next >= script.steps.size())
        return;
    script.boxesInARow = 0;
    script.steps[script.next++](sheet);
    script.deadline = std::chrono::steady_clock::now() + kStallGuard;
}

// The user-interface languages the library is tried with: its text of the OK button tells which resources
// it took (the English module's, or its own, which are this program's Japanese ones). The library chooses
// them when it is first loaded and then stays loaded with this thread (its window hook), so each language has
// its own copy of the library: the one beside this program, first loaded under the Japanese interface the
// tests run in, and a copy in "english" with the English module beside it.
struct Language {
    const char* name;
    LANGID id;
    bool english;
    const char* folder; // of the library, in this program's folder
};
constexpr Language kJapanese{"Japanese", 0x0411, false, ""};
constexpr Language kLanguages[] = {kJapanese, {"English", 0x0409, true, "english\\"}};

std::string ExpectedText(const Language& language, unsigned id) {
    if (!language.english)
        return platform::LoadResString(id);
    const testsupport::LoadedEnglishModule english;
    return platform::LoadResString(english.get(), id);
}

class SettingsLibraryWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The page-information sets of the driver folder under every name the entry may look for: the
        // Japanese set, and the English one with the English module's suffix.
        driverDir = testsupport::TestTempDir() + "\\dlldriver\\";
        profileDir = testsupport::TestTempDir() + "\\dllprofiles";
        ::CreateDirectoryA(driverDir.c_str(), nullptr);
        ::CreateDirectoryA(profileDir.c_str(), nullptr);
        const std::string japanese = testsupport::ReadAll(sheettest::PrinterPageInfoPath());
        const std::string english = testsupport::ReadAll(sheettest::EnglishPrinterPageInfoPath());
        ASSERT_FALSE(english.empty());
        for (const char* variant : {"_Morvek", "_Morvek_W8", "_Morvek_disable", "_Morvek_W8_disable"}) {
            testsupport::WriteAll(driverDir + "POptUI_PageInfo_Printer" + variant, japanese);
            testsupport::WriteAll(driverDir + "POptUI_PageInfo_Printer" + variant + "ENU", english);
        }
        current.m_Record.PG_NUMBR = 2;
        std::strcpy(profileName, "");
    }
    void TearDown() override { Unload(); }

    // Loads the library as a user of the language meets it (it chooses its resources when it is loaded).
    void Load(const Language& language) {
        Unload();
        uiLanguage.emplace(language.id);
        ASSERT_TRUE(uiLanguage->Active()) << "the interface language cannot be set for the library";
        library = ::LoadLibraryA((ProgramFolder() + language.folder + "MorvekUI.dll").c_str());
        ASSERT_NE(library, nullptr);
        entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(
            ::GetProcAddress(library, "_Z18PrintOptionSettingPN3ddb12CPrintOptionES1_PcS2_S2_S2_P6HWND__")));
        ASSERT_NE(entry, nullptr);
    }
    void Unload() {
        if (library != nullptr)
            ::FreeLibrary(library);
        library = nullptr;
        entry = nullptr;
        uiLanguage.reset();
    }

    // Runs the entry with the steps; answers what it answered. The message boxes the window showed (each
    // answered with its default button) are in `boxes`; a box is a failure unless the test says it expects
    // some (and then checks them).
    enum class BoxesT { None, Expected };
    int Run(std::vector<std::function<void(HWND)>> steps, BoxesT expected = BoxesT::None) {
        boxes.clear();
        WindowScript script{std::move(steps), 0, std::chrono::steady_clock::now() + kStallGuard};
        g_Script = &script;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &Tick);
        std::string spot = "C:\\Spot";
        const int result = entry(&current, &defaults, driverDir.data(), profileName, profileDir.data(),
                                 spot.data(), nullptr);
        ::KillTimer(nullptr, timer);
        g_Script = nullptr;
        boxes = std::move(script.boxes);
        boxPages = std::move(script.boxPages);
        if (expected == BoxesT::None) {
            EXPECT_TRUE(boxes.empty()) << "the window showed a message box: " << boxes.front();
        }
        EXPECT_FALSE(script.endless) << "message boxes came one after another without end: " << boxes.back();
        EXPECT_TRUE(script.dialogs.empty()) << "the window showed a dialog: " << script.dialogs.front();
        EXPECT_FALSE(script.timedOut) << "the window did not end by the script";
        EXPECT_EQ(script.next, script.steps.size()) << "steps left over";
        return result;
    }

    // Load, with the factory defaults of the sample printer's type as the record the window edits (every page
    // can be left with it).
    void LoadOverDefaults(const Language& language) {
        ASSERT_NO_FATAL_FAILURE(Load(language));
        current = ddb::CPrintOption{};
        SetDefaultSettings(current, 15);
    }

    // The driver folder's page-information sets (both languages) made from the delivered files less every
    // row of the given page types, as the set of a printer that offers no such page reads.
    void DropPages(std::initializer_list<int> pageTypes) {
        for (const auto& [source, suffix] : {std::pair{sheettest::PrinterPageInfoPath(), ""},
                                             std::pair{sheettest::EnglishPrinterPageInfoPath(), "ENU"}}) {
            const std::string text = WithoutPageRows(testsupport::ReadAll(source), pageTypes);
            for (const char* variant : {"_Morvek", "_Morvek_W8", "_Morvek_disable", "_Morvek_W8_disable"})
                ASSERT_TRUE(
                    testsupport::WriteAll(driverDir + "POptUI_PageInfo_Printer" + variant + suffix, text));
        }
    }
    // A page-information text less the rows whose page type (third cell) is one of the given; comment lines
    // and the other rows as they stand.
    static std::string WithoutPageRows(const std::string& text, std::initializer_list<int> pageTypes) {
        std::string kept;
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = std::min(text.find('\n', at), text.size() - 1);
            const std::string line = text.substr(at, end + 1 - at);
            at = end + 1;
            const std::size_t first = line.find('\t');
            const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
            if (line[0] != '#' && second != std::string::npos) {
                const int type = std::atoi(line.c_str() + second + 1);
                if (std::find(pageTypes.begin(), pageTypes.end(), type) != pageTypes.end())
                    continue;
            }
            kept += line;
        }
        return kept;
    }

    static HWND CurrentPage(HWND sheet) {
        return reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    }
    // A click on the page list's row of this text (the first row for an empty text), as the user clicks it:
    // the list tells the sheet, which switches the page by the list's rules.
    static void ClickRow(HWND sheet, const std::string& text) {
        HWND list = ::GetDlgItem(sheet, kPageList);
        ASSERT_NE(list, nullptr);
        const int rows = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < rows; ++row) {
            char shown[260] = {};
            LVITEMA item{};
            item.pszText = shown;
            item.cchTextMax = sizeof shown;
            ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
            if (text.empty() || text == shown) {
                LVITEMA state{};
                state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
                state.state = LVIS_SELECTED | LVIS_FOCUSED;
                ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row),
                               reinterpret_cast<LPARAM>(&state));
                return;
            }
        }
        ADD_FAILURE() << "the page list has no row " << text;
    }

    // Types into a control of the current page and tells the page, as the user's typing does.
    static void TypeIntoPage(HWND sheet, int id, const char* text) {
        HWND page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        HWND edit = ::GetDlgItem(page, id);
        ASSERT_NE(edit, nullptr) << "no control " << id << " on the current page";
        ::SetWindowTextA(edit, text);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), reinterpret_cast<LPARAM>(edit));
    }
    // Clicks a button of the current page, as the user does.
    static void ClickOnPage(HWND sheet, int id) {
        HWND page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        HWND button = ::GetDlgItem(page, id);
        ASSERT_NE(button, nullptr) << "no control " << id << " on the current page";
        ::SendMessageA(button, BM_CLICK, 0, 0);
    }

    std::optional<testsupport::ScopedSystemUILanguage> uiLanguage;
    HMODULE library = nullptr;
    Entry entry = nullptr;
    std::string driverDir, profileDir;
    std::vector<std::string> boxes;
    std::vector<int> boxPages; // the page that was current when each box came
    ddb::CPrintOption current, defaults;
    char profileName[260] = {};
};

TEST_F(SettingsLibraryWindow, AnOptionChangedOnAPageComesBackOnOk) {
    ASSERT_NO_FATAL_FAILURE(Load(kJapanese));
    const ddb::CPrintOption before = current;
    const int result = Run({
        // The window opens on the settings overview; to the basic page by way of another page.
        [](HWND sheet) { ::SendMessageA(sheet, PSM_SETCURSEL, 2, 0); },
        [](HWND sheet) { ::SendMessageA(sheet, PSM_SETCURSEL, kBasicPage, 0); },
        [](HWND sheet) { ClickOnPage(sheet, kCopiesBox); },
        [](HWND sheet) { TypeIntoPage(sheet, kCopiesEdit, "7"); },
        [](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0); },
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(current.m_Record.PG_NUMBR, 7);
    // Nothing else of the record changed but the values OK forces: the reset record's unset saved-file kind
    // follows its unticked save-as-TIFF box, and its unset perfect-binding setting is stored as none.
    ddb::CPrintOption expected = before;
    expected.m_Record.PG_NUMBR = 7;
    expected.m_Record.SP_SAVEFT = 0;
    expected.m_Record.OUT_PBSTF = 0;
    EXPECT_EQ(std::memcmp(&expected.m_Record, &current.m_Record, sizeof current.m_Record), 0);
}

// Every page the window shows has its "標準に戻す" button, visible inside the page, the page the window opens
// on too (that page is shown before the page list the button is placed by exists).
TEST_F(SettingsLibraryWindow, EveryPageHasItsRestoreDefaultsButton) {
    constexpr int kRestoreDefaults = 16985;
    constexpr int kPagesTried = 64; // more than the window has; selecting past the last page does nothing
    ASSERT_NO_FATAL_FAILURE(Load(kJapanese));
    // A record every page can be left with (an all-zero record has the form print page refuse its unset
    // form number).
    current = ddb::CPrintOption{};
    SetDefaultSettings(current, 15);
    std::vector<std::string> missing;
    int pagesSeen = 0;
    const auto look = [&](HWND sheet, const std::string& name) {
        HWND page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        ASSERT_NE(page, nullptr);
        ++pagesSeen;
        HWND button = ::GetDlgItem(page, kRestoreDefaults);
        RECT inPage{};
        RECT client{};
        if (button != nullptr) {
            ::GetWindowRect(button, &inPage);
            ::MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&inPage), 2);
            ::GetClientRect(page, &client);
        }
        if (button == nullptr || !::IsWindowVisible(button) || inPage.top < client.top ||
            inPage.bottom > client.bottom || inPage.left < client.left || inPage.right > client.right)
            missing.push_back(name);
    };
    std::vector<std::function<void(HWND)>> steps;
    steps.push_back([&](HWND sheet) { look(sheet, "the page the window opens on"); });
    for (int i = 0; i < kPagesTried; ++i)
        steps.push_back([&, i](HWND sheet) {
            if (::SendMessageA(sheet, PSM_SETCURSEL, i, 0) != 0)
                look(sheet, "page " + std::to_string(i));
        });
    steps.push_back([](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); });
    EXPECT_EQ(Run(std::move(steps)), 0);
    EXPECT_GT(pagesSeen, 10);
    EXPECT_TRUE(missing.empty()) << "no visible button on " << ::testing::PrintToString(missing);
}

// The window opens on the first page of the page-information file, the settings overview, with its tree
// shown, in either interface language.
TEST_F(SettingsLibraryWindow, OpensOnTheSettingsOverview) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_NO_FATAL_FAILURE(Load(language));
        HWND shown = nullptr;
        HWND first = nullptr;
        bool treeShown = false;
        EXPECT_EQ(Run({
                      [&](HWND sheet) {
                          shown = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                          first = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_INDEXTOHWND, 0, 0));
                          treeShown = ::IsWindowVisible(::GetDlgItem(shown, kOverviewTree)) != FALSE;
                      },
                      [](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); },
                  }),
                  0);
        EXPECT_NE(shown, nullptr);
        EXPECT_EQ(shown, first) << "the window opens on its first page";
        EXPECT_TRUE(treeShown) << "the first page is the settings overview";
    }
}

// The page list's column fits the list in either language, with or without the list's vertical scroll bar.
// On an English system the window is shorter (the page area loses less to the system's language correction)
// and its list shows a vertical scroll bar in both languages; its column kept its 225 pixels, wider than the
// list inside the scroll bar, and a horizontal scroll bar stood over the last row. The list is given that
// height here: the system language of the tests is Japanese.
TEST_F(SettingsLibraryWindow, ThePageListShowsNoHorizontalScrollBarInEitherLanguage) {
    struct Look {
        bool vertical = false;
        bool horizontal = true;
        int column = 0;
        int client = 0;
    };
    const auto look = [](HWND list) {
        ::UpdateWindow(list);
        RECT client{};
        ::GetClientRect(list, &client);
        const LONG style = ::GetWindowLongA(list, GWL_STYLE);
        return Look{(style & WS_VSCROLL) != 0, (style & WS_HSCROLL) != 0, ListView_GetColumnWidth(list, 0),
                    static_cast<int>(client.right)};
    };
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_NO_FATAL_FAILURE(Load(language));
        Look opened, shortened;
        EXPECT_EQ(Run({
                      [&](HWND sheet) {
                          HWND list = ::GetDlgItem(sheet, kPageList);
                          ASSERT_NE(list, nullptr);
                          opened = look(list);
                          RECT rect{};
                          ::GetWindowRect(list, &rect);
                          ::SetWindowPos(list, nullptr, 0, 0, rect.right - rect.left,
                                         (rect.bottom - rect.top) / 2,
                                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
                          shortened = look(list);
                      },
                      [](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); },
                  }),
                  0);
        for (const auto& [how, seen] :
             {std::pair{"as opened", opened}, std::pair{"made shorter", shortened}}) {
            SCOPED_TRACE(how);
            EXPECT_FALSE(seen.horizontal) << "a horizontal scroll bar";
            EXPECT_GT(seen.column, 0);
            EXPECT_LE(seen.column, seen.client) << "the column is wider than the list";
        }
        EXPECT_TRUE(shortened.vertical) << "the case's own premise: the rows need a vertical scroll bar";
    }
}

// The settings overview in either language lists the option lines of the colour detail pages and the image
// quality details page under the pages' nodes: the tree finds a page's node by the page's name, and these
// pages are named as their nodes (once they had a name other than their caption path's last level, and no
// lines).
TEST_F(SettingsLibraryWindow, TheOverviewListsTheLinesOfTheDetailPagesInBothLanguages) {
    const std::vector<std::string> names[] = {
        {"カラー詳細(全般)", "カラー詳細(RGB)", "カラー詳細(CMYK)", "カラー詳細(特色設定)", "画質(詳細)"},
        {"Color Details (General)", "Color Details (RGB)", "Color Details (CMYK)",
         "Color Details (Spot Color)", "Image Quality (Details)"},
    };
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_NO_FATAL_FAILURE(Load(language));
        current = ddb::CPrintOption{};
        SetDefaultSettings(current, 15);
        std::vector<std::pair<std::string, int>> nodes; // root nodes and their children's count
        EXPECT_EQ(
            Run({
                [&](HWND sheet) {
                    HWND page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                    HWND tree = ::GetDlgItem(page, kOverviewTree);
                    for (auto item =
                             reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
                         item != nullptr;
                         item = reinterpret_cast<HTREEITEM>(::SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT,
                                                                           reinterpret_cast<LPARAM>(item)))) {
                        char text[260] = {};
                        TVITEMA read{};
                        read.mask = TVIF_TEXT | TVIF_CHILDREN;
                        read.hItem = item;
                        read.pszText = text;
                        read.cchTextMax = sizeof text;
                        ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read));
                        nodes.emplace_back(text, read.cChildren);
                    }
                },
                [](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); },
            }),
            0);
        for (const std::string& name : names[language.english ? 1 : 0]) {
            const std::string shown = language.english ? name : testsupport::Cp932(name);
            const auto node = std::find_if(nodes.begin(), nodes.end(),
                                           [&](const auto& entry) { return entry.first == shown; });
            ASSERT_NE(node, nodes.end()) << name << " is no page node of the overview";
            EXPECT_GT(node->second, 0) << name << " shows no option lines";
        }
    }
}

TEST_F(SettingsLibraryWindow, CancelHandsNothingBack) {
    ASSERT_NO_FATAL_FAILURE(Load(kJapanese));
    const ddb::CPrintOption before = current;
    const int result = Run({
        [](HWND sheet) { ::SendMessageA(sheet, PSM_SETCURSEL, kBasicPage, 0); },
        [](HWND sheet) { TypeIntoPage(sheet, kCopiesEdit, "9"); },
        [](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); },
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(std::memcmp(&before.m_Record, &current.m_Record, sizeof current.m_Record), 0);
}

// Visiting every page of the window and pressing OK hands back the record it was given, byte for byte, but
// for the values OK forces and the answer to the one question asked: a page that was only looked at writes
// nothing; the copies box left clear (as every opening of the window starts it) leaves the copies to the
// application (PG_NUMBR -1), the saved-file kind (SP_SAVEFT) is written from the save-as-TIFF box, and an
// unset perfect-binding setting (OUT_PBSTF) is stored as none; over the unset record the spot colour page's
// question, answered OK, writes the composite correction (CL_SPOTM). Three records (the factory
// defaults of two printer types and a record with every option unset but the form print mode), in each
// interface language; both languages show the same pages. With no form print mode chosen the registration's
// form number is enabled and shows the unset number as it is, which the form print page refuses to be left
// with (the page invariants check that); the unset record chooses no form printing. Each record comes with a
// user name and an account in its extension, which the user information page shows (editable in this
// window): the extension comes back byte for byte too. The window is handed the factory defaults of the
// record's printer type, as the plug-in hands its own. Over the unset record the spot colour page shows both
// of its boxes clear, a pair the conflict rules refuse: leaving it asks once whether
// the composite correction (CL_SPOTM) may take the default, "する" (1); the answer, OK, writes it, and
// leaving the page a second time asks nothing. The defaults ask nothing. The spot colour page's question over
// the unset record (its boxes shown clear), in each language: the CMYK box's option against the composite
// correction, which may take the defaults' "する" (1).
const char* const kSpotQuestion =
    "\"特色にCMYK色調整を適用-しない\"と\"コンポジット特色補正-しない\"は同時に指定できませ"
    "ん。\"コンポジット特色補正\"をするに変更しますか？";
const char* const kSpotQuestionEnglish = "\"Apply CMYK color adjustment to spot colors-Off\" and \"Composite "
                                         "spot color correction-Off\" cannot be set "
                                         "together. Change \"Composite spot color correction\" to On?";

TEST_F(SettingsLibraryWindow,
       VisitingEveryPageAndPressingOkChangesOnlyTheForcedValuesAndTheSpotColourAnswer) {
    constexpr int kPagesTried = 64; // more than the window has; selecting past the last page does nothing
    struct Case {
        const char* name;
        int model; // -1: the reset record
    };
    // A user name in double-byte characters and an account (single-byte only) in the extension.
    const std::string userName = testsupport::Cp932("山田 太郎（営業部）");
    const std::string account = "ACCT-0042";
    std::optional<int> japanesePages;
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_NO_FATAL_FAILURE(Load(language));
        const std::string okText = ExpectedText(language, IDS_SETTINGS_OK);
        for (const Case& c :
             {Case{"defaults of type 13", 13}, Case{"defaults of type 15", 15}, Case{"reset", -1}}) {
            SCOPED_TRACE(c.name);
            current = ddb::CPrintOption{};
            if (c.model >= 0)
                SetDefaultSettings(current, c.model);
            else
                current.m_Record.SP_VARIA = 0;
            current.m_Extension.Set_USR_NAME(userName);
            current.m_Extension.Set_USR_ACNT(account);
            defaults = ddb::CPrintOption{};
            SetDefaultSettings(defaults, c.model >= 0 ? c.model : 13);
            ddb::CPrintOption before = current;
            before.m_Record.PG_NUMBR = -1;
            // The answer to the spot colour page's question over the unset record: the default correction.
            if (c.model < 0)
                before.m_Record.CL_SPOTM = defaults.m_Record.CL_SPOTM;
            // The saved-file kind follows the save-as-TIFF box (a reset record's unset kind becomes 0); an
            // unset perfect-binding setting becomes none.
            before.m_Record.SP_SAVEFT = before.m_Record.SP_SPTIF == 1 ? 1 : 0;
            if (before.m_Record.OUT_PBSTF == -1)
                before.m_Record.OUT_PBSTF = 0;
            int pagesShown = 0;
            std::string shownOkText;
            std::optional<std::pair<std::string, std::string>> shownUser; // the user name and account shown
            std::vector<std::function<void(HWND)>> steps;
            steps.push_back(
                [&shownOkText](HWND sheet) { shownOkText = WindowTextOf(::GetDlgItem(sheet, IDOK)); });
            for (int i = 0; i < kPagesTried; ++i)
                steps.push_back([i, &pagesShown, &shownUser](HWND sheet) {
                    if (::SendMessageA(sheet, PSM_SETCURSEL, i, 0) == 0)
                        return;
                    ++pagesShown;
                    const HWND page = CurrentPage(sheet);
                    if (::GetDlgItem(page, IDC_USER_NAME) != nullptr)
                        shownUser.emplace(WindowTextOf(::GetDlgItem(page, IDC_USER_NAME)),
                                          WindowTextOf(::GetDlgItem(page, IDC_USER_ACCOUNT)));
                });
            // The page that asked (the first page where none did) shown and left a second time.
            steps.push_back([](HWND sheet) {
                const std::vector<int>& asked = g_Script->boxPages;
                ::SendMessageA(sheet, PSM_SETCURSEL, asked.empty() ? 0 : asked.front(), 0);
            });
            steps.push_back([](HWND sheet) { ::SendMessageA(sheet, PSM_SETCURSEL, 1, 0); });
            steps.push_back([](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0); });
            EXPECT_EQ(Run(std::move(steps), BoxesT::Expected), 1);
            if (c.model < 0) {
                ASSERT_EQ(boxes.size(), 1u) << "leaving the page a second time asked again";
                EXPECT_EQ(boxes[0],
                          testsupport::Cp932(language.english ? kSpotQuestionEnglish : kSpotQuestion));
                EXPECT_EQ(current.m_Record.CL_SPOTM, 1) << "the answer wrote the default correction";
            } else {
                EXPECT_TRUE(boxes.empty()) << boxes.front();
            }
            EXPECT_EQ(shownOkText, okText) << "the window's texts come from the language's resources";
            EXPECT_GT(pagesShown, 10);
            if (!japanesePages)
                japanesePages = pagesShown;
            EXPECT_EQ(pagesShown, *japanesePages);
            EXPECT_EQ(ChangedOffsets(before.m_Record, current.m_Record), "")
                << "record bytes changed at these offsets";
            ASSERT_TRUE(shownUser.has_value()) << "no page showed the user name";
            EXPECT_EQ(shownUser->first, userName);
            EXPECT_EQ(shownUser->second, account);
            EXPECT_EQ(ChangedOffsets(before.m_Extension, current.m_Extension), "")
                << "extension bytes changed at these offsets";
        }
    }
}

// The window gives back every GDI object it made when it closes, in either interface language: opened, every
// page shown several times over and closed, again and again, the process holds no more objects of any type
// after each closing than after the first one (which leaves what is kept for the process, such as the page
// icons). The English module's window once kept the bitmaps of every icon a page showed, at every showing.
TEST_F(SettingsLibraryWindow, ClosingTheWindowFreesWhatItsPagesMade) {
    constexpr int kPasses = 3;   // times every page is shown in one opening
    constexpr int kOpenings = 3; // openings with page switches; the first fills what is kept for the process
    ASSERT_TRUE(testsupport::SeesOwnObjects()) << "the GDI handle walk does not see this process's objects";
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_NO_FATAL_FAILURE(Load(language));
        current = ddb::CPrintOption{};
        SetDefaultSettings(current, 15);
        const ddb::CPrintOption record = current;
        int pages = 0;
        EXPECT_EQ(Run({
                      [&pages](HWND sheet) {
                          HWND tabs = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0));
                          pages = static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
                      },
                      [](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); },
                  }),
                  0);
        ASSERT_GT(pages, 10);
        std::optional<testsupport::GdiObjectCounts> first;
        for (int opening = 1; opening <= kOpenings; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            current = record;
            std::vector<std::function<void(HWND)>> steps;
            int switched = 0;
            for (int shown = 0; shown < kPasses * pages; ++shown)
                steps.push_back([shown, pages, &switched](HWND sheet) {
                    if (::SendMessageA(sheet, PSM_SETCURSEL, (shown + 1) % pages, 0) != 0)
                        ++switched;
                });
            steps.push_back([](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); });
            EXPECT_EQ(Run(std::move(steps)), 0);
            EXPECT_EQ(switched, kPasses * pages) << "every switch was taken";
            const testsupport::GdiObjectCounts after = testsupport::CountLiveGdiObjects();
            if (!first)
                first = after;
            else
                EXPECT_EQ(testsupport::GdiObjectGrowth(*first, after), "")
                    << "objects held after this closing beyond those after the first";
        }
    }
}

// The visible controls of `parent` (children of children too) whose text holds a Japanese character, as
// "class id: text" (UTF-8) for the failure message. Edit controls are left out: what they show is the
// user's data (job name, comments, passwords, page lists, stock names typed or taken from the job), which
// keeps the language it was written in; so is the text of a drop-down box the user types into (a stock or
// watermark name).
void CollectJapaneseTexts(HWND parent, const std::string& where, std::vector<std::string>& found) {
    struct Walk {
        const std::string* where;
        std::vector<std::string>* found;
    } walk{&where, &found};
    ::EnumChildWindows(
        parent,
        [](HWND control, LPARAM out) -> BOOL {
            const Walk& walk = *reinterpret_cast<const Walk*>(out);
            if (!::IsWindowVisible(control))
                return TRUE;
            char className[64] = {};
            ::GetClassNameA(control, className, sizeof className);
            if (::lstrcmpiA(className, "Edit") == 0)
                return TRUE;
            const LONG style = ::GetWindowLongA(control, GWL_STYLE);
            char parentClass[64] = {};
            ::GetClassNameA(::GetParent(control), parentClass, sizeof parentClass);
            const bool comboBox = ::lstrcmpiA(className, "ComboBox") == 0;
            if (comboBox && ((style & 3) == CBS_DROPDOWN || ::lstrcmpiA(parentClass, "ComboBoxEx32") == 0))
                return TRUE; // typed by the user, or the inner box of an extended one (read below)
            // An owner-drawn list without strings holds no text a window can give (its pages draw entries
            // of the string table, which the string table's own test covers).
            if (comboBox && (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0 &&
                (style & CBS_HASSTRINGS) == 0)
                return TRUE;
            // The property sheet's Cancel is the system's (comctl32's), in the system's language.
            if (::GetDlgCtrlID(control) == IDCANCEL &&
                ::GetParent(control) == ::GetAncestor(control, GA_ROOT))
                return TRUE;
            wchar_t text[512] = {};
            if (::lstrcmpiA(className, "ComboBoxEx32") == 0) {
                // The chosen entry (a tray list: its names come from the string table).
                COMBOBOXEXITEMW item{};
                item.mask = CBEIF_TEXT;
                item.iItem = ::SendMessageW(control, CB_GETCURSEL, 0, 0);
                item.pszText = text;
                item.cchTextMax = 512;
                if (item.iItem < 0 ||
                    !::SendMessageW(control, CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
                    text[0] = 0;
            } else {
                ::GetWindowTextW(control, text, 512);
            }
            bool japanese = false;
            for (const wchar_t* c = text; *c != 0 && !japanese; ++c)
                japanese = testsupport::IsJapaneseCharacter(*c);
            if (japanese) {
                char utf8[1536] = {};
                ::WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
                walk.found->push_back(*walk.where + ": " + className + " " +
                                      std::to_string(::GetDlgCtrlID(control)) + " \"" + utf8 + "\"");
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&walk));
}

// Under an English interface every page of the window, and the window around it, shows no Japanese text: the
// labels, boxes, buttons and chosen list entries come from the English module. One window walks every page
// over the factory defaults of the sample printer's type.
TEST_F(SettingsLibraryWindow, EveryPageOfTheEnglishWindowShowsNoJapaneseText) {
    constexpr int kPagesTried = 64; // more than the window has; selecting past the last page does nothing
    ASSERT_NO_FATAL_FAILURE(Load(kLanguages[1]));
    current = ddb::CPrintOption{};
    SetDefaultSettings(current, 15);
    std::vector<std::string> found;
    int pagesSeen = 0;
    const auto look = [&](HWND sheet, int index) {
        HWND page = reinterpret_cast<HWND>(::SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        ASSERT_NE(page, nullptr);
        ++pagesSeen;
        CollectJapaneseTexts(page, "page " + std::to_string(index), found);
    };
    std::vector<std::function<void(HWND)>> steps;
    steps.push_back([&](HWND sheet) {
        look(sheet, 0);
        CollectJapaneseTexts(sheet, "window", found);
    });
    for (int i = 1; i < kPagesTried; ++i)
        steps.push_back([&, i](HWND sheet) {
            if (::SendMessageA(sheet, PSM_SETCURSEL, i, 0) != 0)
                look(sheet, i);
        });
    steps.push_back([](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); });
    EXPECT_EQ(Run(std::move(steps)), 0);
    EXPECT_GT(pagesSeen, 10);
    std::string list;
    for (const std::string& text : found)
        list += text + "\n";
    EXPECT_TRUE(found.empty()) << found.size() << " Japanese texts:\n" << list;
}

// A printer's set without the booklet page: the layout row shows the layout page, a click on "小冊子" there
// keeps the page with the booklet radio checked, leaving the page stores the booklet mode, and the layout row
// shows the layout page again with the mode. (The radio once went back to the mode before without a word.)
TEST_F(SettingsLibraryWindow, WithoutTheBookletPageTheLayoutPageKeepsTheBookletMode) {
    ASSERT_NO_FATAL_FAILURE(DropPages({11}));
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_NO_FATAL_FAILURE(LoadOverDefaults(language));
        ASSERT_EQ(current.m_Record.OUT_BKLP, 0);
        const std::string layoutRow = ExpectedText(language, IDS_LAYOUT_TITLE);
        HWND layout = nullptr;
        HWND afterClick = nullptr;
        bool bookletShown = false;
        int typeShown = -1;
        int typeAgain = -1;
        bool bookletAgain = false;
        EXPECT_EQ(Run({
                      [&](HWND sheet) {
                          ClickRow(sheet, layoutRow);
                          layout = CurrentPage(sheet);
                          typeShown = LayoutPageType(layout);
                      },
                      [&](HWND sheet) {
                          ClickOnPage(sheet, kBookletRadio);
                          afterClick = CurrentPage(sheet);
                          bookletShown =
                              IsChecked(afterClick, kBookletRadio) && !IsChecked(afterClick, kNoLayoutRadio);
                      },
                      [](HWND sheet) { ClickRow(sheet, ""); },
                      [&](HWND sheet) {
                          ClickRow(sheet, layoutRow);
                          typeAgain = LayoutPageType(CurrentPage(sheet));
                          bookletAgain = IsChecked(CurrentPage(sheet), kBookletRadio);
                      },
                      [](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0); },
                  }),
                  1);
        EXPECT_EQ(typeShown, 40) << "the layout row shows the layout page";
        EXPECT_EQ(afterClick, layout) << "the layout page stays";
        EXPECT_TRUE(bookletShown) << "the booklet radio stays checked";
        EXPECT_EQ(typeAgain, 40);
        EXPECT_TRUE(bookletAgain) << "the layout page shows the mode stored";
        EXPECT_EQ(current.m_Record.OUT_BKLP, 1);
        EXPECT_EQ(current.m_Record.OUT_IMPO, 0);
        EXPECT_EQ(current.m_Record.RPT_RPTP, 0);
    }
}

// A printer's set without the layout page, over a record with no layout mode: the layout row shows the first
// layout page the set has (imposition) with "しない" checked, every time it is clicked; a mode chosen there
// whose page it is keeps the page. (The row once hid the page shown and showed none, and a second click did
// nothing.)
TEST_F(SettingsLibraryWindow, WithoutTheLayoutPageTheLayoutRowShowsTheFirstLayoutPage) {
    ASSERT_NO_FATAL_FAILURE(DropPages({40}));
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        ASSERT_NO_FATAL_FAILURE(LoadOverDefaults(language));
        ASSERT_EQ(current.m_Record.OUT_IMPO, 0);
        const std::string layoutRow = ExpectedText(language, IDS_LAYOUT_TITLE);
        struct Shown {
            HWND page = nullptr;
            int type = -1;
            bool visible = false;
            bool none = false;
        };
        const auto look = [](HWND sheet) {
            HWND page = CurrentPage(sheet);
            return Shown{page, LayoutPageType(page), page != nullptr && ::IsWindowVisible(page) != FALSE,
                         page != nullptr && IsChecked(page, kNoLayoutRadio)};
        };
        Shown first, second;
        HWND afterClick = nullptr;
        bool impositionShown = false;
        EXPECT_EQ(Run({
                      [&](HWND sheet) {
                          ClickRow(sheet, layoutRow);
                          first = look(sheet);
                      },
                      [](HWND sheet) { ClickRow(sheet, ""); },
                      [&](HWND sheet) {
                          ClickRow(sheet, layoutRow);
                          second = look(sheet);
                      },
                      [&](HWND sheet) {
                          ClickOnPage(sheet, kImpositionRadio);
                          afterClick = CurrentPage(sheet);
                          impositionShown = IsChecked(afterClick, kImpositionRadio);
                      },
                      [](HWND sheet) { ::SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0); },
                  }),
                  1);
        for (const Shown& shown : {first, second}) {
            EXPECT_EQ(shown.type, 29) << "the layout row shows the imposition page";
            EXPECT_TRUE(shown.visible);
            EXPECT_TRUE(shown.none) << "with no layout chosen";
        }
        EXPECT_EQ(afterClick, second.page) << "the imposition page stays for its mode";
        EXPECT_TRUE(impositionShown);
        EXPECT_EQ(current.m_Record.OUT_IMPO, 1);
        EXPECT_EQ(current.m_Record.OUT_BKLP, 0);
    }
}

} // namespace
