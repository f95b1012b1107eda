// The sheet window under Wine: the tab row hidden and replaced by the page list and its buttons, the layout
// with and without a check column, page switching through the list (and a page that refuses to be left),
// layout pages, Ctrl+Tab, help, and the result on OK and Cancel.
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/test/SheetFixture.h"

#include "controls/PageListCtrl.h"
#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"
#include "platform/Process.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Resources.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/TestData.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include <string>
#include <vector>

namespace {

using namespace sheettest;
using namespace platform::ui::test;

RECT ChildRect(CWnd& sheet, int id) {
    RECT rect{};
    HWND child = ::GetDlgItem(sheet.m_hWnd, id);
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, sheet.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

int ActiveType(CPrintOptionPropSheet& sheet) {
    auto* page = dynamic_cast<CTestSheetPage*>(sheet.GetActivePage());
    return page != nullptr ? page->m_PageType : -1;
}

// Selects the list row of a page key as a click does (the list notifies the sheet).
void ClickRowOfPage(CPrintOptionPropSheet& sheet, int pageKey) {
    sheet.GetPageList()->SelectPage(pageKey);
}

int SelectedRow(CPrintOptionPropSheet& sheet) {
    return ListView_GetNextItem(sheet.GetPageList()->m_hWnd, -1, LVNI_SELECTED);
}

class SheetWindow : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(SheetWindow, TabRowIsReplacedByThePageListAndItsButtons) {
    SheetFixture fixture;
    CTestPropSheet& sheet = fixture.Sheet();
    ModalScript script;
    script.Then([&](CWnd&) {
        CTabCtrl* tabs = sheet.GetTabControl();
        ASSERT_NE(tabs, nullptr);
        EXPECT_FALSE(tabs->IsWindowVisible());
        EXPECT_FALSE(tabs->IsWindowEnabled());
        CPageListCtrl* list = sheet.GetPageList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetDlgCtrlID(), static_cast<int>(IDC_PAGE_LIST));
        EXPECT_GT(list->GetItemCount(), 0);
        EXPECT_EQ(TextOf(::GetDlgItem(sheet.m_hWnd, IDC_SHEET_EXPANDALL)), platform::LoadResString(18940));
        EXPECT_EQ(TextOf(::GetDlgItem(sheet.m_hWnd, IDC_SHEET_COLLAPSEALL)), platform::LoadResString(18941));
        // The list lies left of the page, below its buttons.
        const RECT listRect = ChildRect(sheet, IDC_PAGE_LIST);
        const RECT expand = ChildRect(sheet, IDC_SHEET_EXPANDALL);
        RECT page{};
        sheet.GetActivePage()->GetWindowRect(&page);
        sheet.ScreenToClient(&page);
        EXPECT_LE(listRect.right, page.left);
        EXPECT_GE(listRect.top, expand.bottom);
        EXPECT_EQ(listRect.right - listRect.left, 230);
        EXPECT_EQ(SelectedRow(sheet), 0);
        EXPECT_EQ(sheet.GetWindowText(), platform::LoadResString(6004));
        sheet.PressButton(PSBTN_CANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(sheet.GetPageList(), nullptr) << "the list goes with the window";
}

TEST_F(SheetWindow, CheckColumnMovesTheButtonsDownAndMakesTheListTaller) {
    struct Measure {
        RECT ok{};
        RECT list{};
    };
    const auto measure = [&](SheetModeT mode) {
        Measure m;
        SheetFixture fixture({.mode = mode});
        ModalScript script;
        script.Then([&](CWnd&) {
            m.ok = ChildRect(fixture.Sheet(), IDOK);
            m.list = ChildRect(fixture.Sheet(), IDC_PAGE_LIST);
            fixture.Sheet().PressButton(PSBTN_CANCEL);
        });
        fixture.Sheet().DoModal();
        return m;
    };
    const Measure plain = measure(SheetMode_Printer);
    const Measure column = measure(SheetMode_JobBulkEdit);
    EXPECT_EQ(column.ok.top - plain.ok.top, 50);
    EXPECT_EQ((column.list.bottom - column.list.top) - (plain.list.bottom - plain.list.top), 50);
}

TEST_F(SheetWindow, ARowSwitchesThePageAndARefusingPageKeepsItsRow) {
    SheetFixture fixture;
    CTestPropSheet& sheet = fixture.Sheet();
    ModalScript script;
    script.Then([&](CWnd&) {
        ASSERT_EQ(ActiveType(sheet), 0);
        ClickRowOfPage(sheet, 2); // the third page of the store
        const int third = sheet.GetPageInfoStore()->GetPageType(2);
        EXPECT_EQ(ActiveType(sheet), third);
        EXPECT_EQ(sheet.m_CurrentPage, 2);
        EXPECT_EQ(SelectedRow(sheet), 2);
        // The page refuses to be left: the list stays on its row, the page stays.
        fixture.Page(third)->m_RefuseLeave = true;
        ClickRowOfPage(sheet, 1);
        EXPECT_EQ(ActiveType(sheet), third);
        EXPECT_EQ(SelectedRow(sheet), 2);
        EXPECT_EQ(sheet.m_LastListPage, 2);
        fixture.Page(third)->m_RefuseLeave = false;
        ClickRowOfPage(sheet, 1);
        EXPECT_EQ(ActiveType(sheet), sheet.GetPageInfoStore()->GetPageType(1));
        EXPECT_EQ(SelectedRow(sheet), 1);
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
}

TEST_F(SheetWindow, LayoutRowsShowTheLayoutPageOfTheRecordsMode) {
    SheetFixture fixture;
    CTestPropSheet& sheet = fixture.Sheet();
    ddb::CPrintOption record;
    record.m_Record.OUT_BKLP = 1; // booklet
    sheet.SetOptionData(0, &record, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
    const CPageInfo& store = *sheet.GetPageInfoStore();
    const int layoutRow = store.FindPageIndex(PageType_Layout, true);
    ModalScript script;
    script.Then([&](CWnd&) {
        ClickRowOfPage(sheet, store.FindPageIndex(PageType_Layout, false));
        EXPECT_EQ(ActiveType(sheet), PageType_Booklet);
        EXPECT_EQ(SelectedRow(sheet), layoutRow);
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
}

// With pages of the store left out (classes not built), a row shows its own page even where the store's page
// at the same place is a layout page.
TEST_F(SheetWindow, ARowShowsItsPageWhenStorePagesAreLeftOut) {
    SheetFixture fixture({.pageTypes = {0, 36, 3, 38, 9, 45, 8, PageType_Layout, PageType_IndexPrint}});
    CTestPropSheet& sheet = fixture.Sheet();
    const CPageInfo& store = *sheet.GetPageInfoStore();
    const int row = sheet.GetPageCount() - 1; // the index print page's
    ASSERT_EQ(store.GetPageType(row), PageType_Imposition)
        << "the data file's order changed: choose other pages";
    ModalScript script;
    script.Then([&](CWnd&) {
        ClickRowOfPage(sheet, row);
        EXPECT_EQ(ActiveType(sheet), PageType_IndexPrint);
        EXPECT_EQ(SelectedRow(sheet), row);
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
}

// The layout row opens the page of the record's layout mode, or the layout page when the sheet has no page of
// that mode, also where pages before it in the store are left out (their classes not built).
TEST_F(SheetWindow, TheLayoutRowOpensTheLayoutPageWhenStorePagesAreLeftOut) {
    struct Case {
        const char* name;
        OptionKey key; // the layout mode's option set to 1, or none
        int expected;
    };
    for (const Case& c : {Case{"no layout mode", OptionKey{}, PageType_Layout},
                          Case{"imposition, no imposition page", key::OUT_IMPO, PageType_Layout},
                          Case{"booklet, no booklet page", key::OUT_BKLP, PageType_Layout}}) {
        SCOPED_TRACE(c.name);
        SheetFixture fixture({.pageTypes = {36, 3, 38, 8, PageType_Layout, 41, 4, 5, 6}});
        CTestPropSheet& sheet = fixture.Sheet();
        if (!c.key.IsNone())
            SetOptionValue(&sheet.m_WorkingOption, "1", c.key);
        int layoutTab = -1;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (auto* page = dynamic_cast<CTestSheetPage*>(sheet.CPropertySheet::GetPage(i));
                page != nullptr && page->m_PageType == PageType_Layout)
                layoutTab = i;
        ASSERT_GE(layoutTab, 0);
        ASSERT_NE(sheet.GetPageInfoStore()->GetPageType(layoutTab), PageType_Layout)
            << "the store no longer leaves pages out before the layout page: choose other pages";
        ModalScript script;
        script.Then([&](CWnd&) {
            ClickRowOfPage(sheet, layoutTab);
            EXPECT_EQ(ActiveType(sheet), c.expected);
            // Ctrl+Tab from the layout page goes on to the page after it.
            BYTE keys[256] = {};
            ::GetKeyboardState(keys);
            keys[VK_CONTROL] = 0x80;
            ::SetKeyboardState(keys);
            MSG msg{sheet.GetPageList()->m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {}};
            EXPECT_TRUE(sheet.PreTranslateMessage(&msg));
            keys[VK_CONTROL] = 0;
            ::SetKeyboardState(keys);
            EXPECT_EQ(ActiveType(sheet), 41);
            sheet.PressButton(PSBTN_CANCEL);
        });
        sheet.DoModal();
    }
}

TEST_F(SheetWindow, CtrlTabStepsToTheNextPageAndWraps) {
    SheetFixture fixture({.pageTypes = {0, 36, 3}});
    CTestPropSheet& sheet = fixture.Sheet();
    ASSERT_EQ(sheet.GetPageCount(), 3);
    ModalScript script;
    script.Then([&](CWnd&) {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        keys[VK_CONTROL] = 0x80;
        ::SetKeyboardState(keys);
        MSG msg{sheet.GetPageList()->m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {}};
        std::vector<int> visited;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(sheet.PreTranslateMessage(&msg));
            visited.push_back(sheet.m_CurrentPage);
        }
        EXPECT_EQ(visited, (std::vector<int>{1, 2, 0}));
        EXPECT_EQ(SelectedRow(sheet), 0);
        keys[VK_CONTROL] = 0;
        ::SetKeyboardState(keys);
        sheet.PreTranslateMessage(&msg); // Tab alone is the dialog's: no page switch
        EXPECT_EQ(sheet.m_CurrentPage, 0);
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
}

// The keys with which the system sheet steps through its tabs (Ctrl+Shift+Tab, Ctrl+Page Down, Ctrl+Page Up)
// step through the list's rows, and a switch the system sheet still makes by itself (its key handling
// reached directly, as a host's message loop reaches it, or its tab control) is followed: a layout tab gives
// way to the page of the record's layout mode, and the list selects the row of the page shown (the system
// switched behind the list, which kept its old row).
TEST_F(SheetWindow, TheSystemSheetsOwnSwitchesKeepTheListInStep) {
    SheetFixture fixture;
    CTestPropSheet& sheet = fixture.Sheet();
    CLayoutMode::SetLayoutMode(LAYOUT_BOOKLET, &sheet.m_WorkingOption);
    ModalScript script;
    script.Then([&](CWnd&) {
        const CPageInfo& store = *sheet.GetPageInfoStore();
        const int layoutRow = store.FindPageByType(PageType_Layout);
        ASSERT_GT(layoutRow, 2) << "the pages before the layout pages are rows of their own";
        const auto expectOn = [&](int row, int type, const char* how) {
            EXPECT_EQ(ActiveType(sheet), type) << how;
            EXPECT_EQ(SelectedRow(sheet), row) << how;
            EXPECT_EQ(sheet.m_CurrentPage, sheet.GetActiveIndex()) << how;
        };
        ClickRowOfPage(sheet, 2);
        EXPECT_TRUE(PressWithCtrl(sheet, VK_TAB, true));
        expectOn(1, store.GetPageType(1), "Ctrl+Shift+Tab");
        EXPECT_TRUE(PressWithCtrl(sheet, VK_NEXT, false));
        expectOn(2, store.GetPageType(2), "Ctrl+Page Down");
        EXPECT_TRUE(PressWithCtrl(sheet, VK_PRIOR, false));
        expectOn(1, store.GetPageType(1), "Ctrl+Page Up");
        PressWithCtrl(sheet, VK_TAB, false, KeyPath::SystemSheet);
        expectOn(2, store.GetPageType(2), "the system's Ctrl+Tab");
        ClickRowOfPage(sheet, layoutRow - 1);
        PressWithCtrl(sheet, VK_TAB, false, KeyPath::SystemSheet);
        expectOn(layoutRow, PageType_Booklet, "the system's Ctrl+Tab onto the layout page");
        ClickRowOfPage(sheet, 0);
        NMHDR change{sheet.GetTabControl()->m_hWnd, static_cast<UINT_PTR>(IDC_SHEET_TABCONTROL),
                     static_cast<UINT>(TCN_SELCHANGING)};
        ASSERT_EQ(sheet.SendMessage(WM_NOTIFY, IDC_SHEET_TABCONTROL, reinterpret_cast<LPARAM>(&change)), 0);
        TabCtrl_SetCurSel(change.hwndFrom, store.FindPageByType(PageType_Imposition));
        change.code = static_cast<UINT>(TCN_SELCHANGE);
        sheet.SendMessage(WM_NOTIFY, IDC_SHEET_TABCONTROL, reinterpret_cast<LPARAM>(&change));
        expectOn(layoutRow, PageType_Booklet, "the tab control to the imposition tab");
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(script.Finished());
}

// A page that refuses to be left keeps the list on its row, however the switch is asked for: a click, the
// keys that step through the rows, a page named by its key, and the system sheet's own key handling and tab
// control. The sheet's current page stays the page shown (a refused click left it on the refused row's page,
// and the next Ctrl+Tab stepped on from there).
TEST_F(SheetWindow, ARefusingPageKeepsTheListOnItsRowWhateverAsksToLeaveIt) {
    SheetFixture fixture;
    CTestPropSheet& sheet = fixture.Sheet();
    ModalScript script;
    script.Then([&](CWnd&) {
        CPageListCtrl& list = *sheet.GetPageList();
        ClickRowOfPage(sheet, 2);
        ASSERT_EQ(SelectedRow(sheet), 2);
        const int type = ActiveType(sheet);
        fixture.Page(type)->m_RefuseLeave = true;
        const auto expectKept = [&](const char* how) {
            EXPECT_EQ(ActiveType(sheet), type) << how;
            EXPECT_EQ(SelectedRow(sheet), 2) << how;
            EXPECT_EQ(sheet.m_CurrentPage, 2) << how;
        };
        ListView_SetItemState(list.m_hWnd, 5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        expectKept("a click on another row");
        EXPECT_TRUE(PressWithCtrl(sheet, VK_TAB, false));
        expectKept("Ctrl+Tab");
        EXPECT_TRUE(PressWithCtrl(sheet, VK_NEXT, false));
        expectKept("Ctrl+Page Down");
        EXPECT_TRUE(PressWithCtrl(sheet, VK_TAB, true));
        expectKept("Ctrl+Shift+Tab");
        EXPECT_TRUE(PressWithCtrl(sheet, VK_PRIOR, false));
        expectKept("Ctrl+Page Up");
        PressWithCtrl(sheet, VK_TAB, false, KeyPath::SystemSheet);
        expectKept("the system's Ctrl+Tab");
        sheet.SendMessage(UM_SHOWOPTIONPAGE, 5, 0);
        expectKept("a page named by its key");
        // What the tab control sends when a tab is clicked: the sheet refuses the change.
        NMHDR changing{sheet.GetTabControl()->m_hWnd, static_cast<UINT_PTR>(IDC_SHEET_TABCONTROL),
                       static_cast<UINT>(TCN_SELCHANGING)};
        EXPECT_NE(sheet.SendMessage(WM_NOTIFY, IDC_SHEET_TABCONTROL, reinterpret_cast<LPARAM>(&changing)), 0);
        expectKept("the tab control");
        // Allowed again, the next row is the one after the page shown.
        fixture.Page(type)->m_RefuseLeave = false;
        EXPECT_TRUE(PressWithCtrl(sheet, VK_TAB, false));
        EXPECT_EQ(SelectedRow(sheet), 3);
        EXPECT_EQ(sheet.m_CurrentPage, 3);
        EXPECT_EQ(ActiveType(sheet), sheet.GetPageInfoStore()->GetPageType(3));
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(script.Finished());
}

TEST_F(SheetWindow, HelpOpensTheManualOrSaysItIsMissing) {
    const std::string folder = testsupport::TestTempDir() + "\\lib";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ::CreateDirectoryA((folder + "\\Help").c_str(), nullptr);
    std::optional<platform::ScopedOwnModulePath> ownPath;
    ownPath.emplace(folder + "\\MorvekUI.dll");
    const std::string manual = folder + "\\Help\\Manual.hta";
    ::DeleteFileA(manual.c_str());
    SheetFixture fixture;
    CTestPropSheet& sheet = fixture.Sheet();
    services.AnswerMessageBox(IDOK);
    ModalScript script;
    script.Then([&](CWnd&) {
        sheet.SendMessage(WM_SYSCOMMAND, SC_CONTEXTHELP);
        ASSERT_EQ(services.messageBoxes.size(), 1u);
        EXPECT_EQ(services.messageBoxes[0].text,
                  platform::LoadResString(18700) + "\n" + manual + "\n" + platform::LoadResString(18701));
        EXPECT_EQ(services.messageBoxes[0].caption, platform::LoadResString(18699));
        EXPECT_EQ(services.messageBoxes[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_TRUE(services.shellOpens.empty());
        testsupport::WriteAll(manual, "<html></html>");
        HELPINFO help{sizeof(HELPINFO), HELPINFO_WINDOW, 0, nullptr, 0, {}};
        EXPECT_EQ(sheet.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), TRUE);
        ASSERT_EQ(services.shellOpens.size(), 1u);
        EXPECT_EQ(services.shellOpens[0].verb, "open");
        EXPECT_EQ(services.shellOpens[0].file, manual);
        EXPECT_TRUE(services.shellOpens[0].parameters.empty());
        EXPECT_EQ(services.shellOpens[0].show, SW_SHOWNA);
        EXPECT_EQ(services.shellOpens[0].owner, sheet.m_hWnd);
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
}

// The context-help file is the application's help-file path with its file name replaced: drive, folder and
// the help file's extension kept, not the library's own extension; without an application object, the
// framework's help-file path of the library. A folder whose double-byte name ends in the byte of a
// backslash stays whole.
TEST_F(SheetWindow, ContextHelpFileTakesTheHelpFilesExtension) {
    struct Case {
        std::string ownModule;
        const char* appHelpPath; // null: no application object
        std::string expected;
    };
    const std::string table = "\x95\x5c"; // a folder "表", whose second byte is the backslash's
    const std::vector<Case> cases = {
        {"C:\\lib\\MorvekUI.dll", nullptr, "C:\\lib\\RevovOvudurIvirIZ.HLP"},
        {"C:\\lib\\MorvekUI", nullptr, "C:\\lib\\RevovOvudurIvirIZ.HLP"},
        {"C:\\" + table + "\\MorvekUI.dll", nullptr, "C:\\" + table + "\\RevovOvudurIvirIZ.HLP"},
        {"C:\\lib\\MorvekUI.dll", "D:\\drv\\MorvekUI.HLP", "D:\\drv\\RevovOvudurIvirIZ.HLP"},
        {"C:\\lib\\MorvekUI.dll", "D:\\v1.2\\MorvekUI.HLP", "D:\\v1.2\\RevovOvudurIvirIZ.HLP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownModule + " " + (c.appHelpPath != nullptr ? c.appHelpPath : "(no application)"));
        platform::ScopedOwnModulePath ownPath(c.ownModule);
        std::optional<CWinApp> app;
        if (c.appHelpPath != nullptr) {
            app.emplace("help test");
            app->m_HelpFilePath = c.appHelpPath;
        }
        EXPECT_EQ(GetHelpFilePath(), c.expected);
    }
}

TEST_F(SheetWindow, OkStoresTheWorkingRecordAndCancelLeavesTheHostsRecord) {
    for (const bool ok : {true, false}) {
        SheetFixture fixture;
        CTestPropSheet& sheet = fixture.Sheet();
        ddb::CPrintOption record;
        record.m_Record.OUT_BKLP = 0;
        sheet.SetOptionData(0, &record, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
        ModalScript script;
        script.Then([&](CWnd&) {
            sheet.m_WorkingOption.m_Record.OUT_BKLP = 1;
            sheet.PressButton(ok ? PSBTN_OK : PSBTN_CANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), ok ? IDOK : IDCANCEL);
        EXPECT_EQ(record.m_Record.OUT_BKLP, ok ? 1 : 0);
    }
}

TEST_F(SheetWindow, OkWaitsForTheHostsTemplateCheck) {
    const std::string file = WritePageInfoFile(
        "TemplatePages", {{0, "Overview", "Overview"}, {3, "Paper", "Paper"}, {2, "Template", "Template"}});
    SheetFixture fixture({.mode = SheetMode_TempEdit, .pageInfoName = file});
    CTestPropSheet& sheet = fixture.Sheet();
    ddb::CPrintOptionTemplate templ;
    templ.m_Head.m_TemplateName.AssignBytes("T1");
    const int before = templ.m_Record.OUT_BKLP;
    sheet.SetTemplateData(0, &templ, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
    sheet.m_CheckBeforeOkAnswer = 0;
    ModalScript script;
    script
        .Then([&](CWnd&) {
            sheet.m_WorkingOption.m_Record.OUT_BKLP = 1;
            sheet.PressButton(PSBTN_OK);
        })
        .Then([&](CWnd&) {
            EXPECT_EQ(sheet.m_CheckedTemplateNames, std::vector<std::string>{"T1"});
            EXPECT_EQ(ActiveType(sheet), PageType_InfoTemp) << "the sheet shows the template page";
            EXPECT_EQ(templ.m_Record.OUT_BKLP, before) << "nothing is stored";
            sheet.m_CheckBeforeOkAnswer = 1;
            sheet.PressButton(PSBTN_OK);
        });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(templ.m_Record.OUT_BKLP, 1);
}

TEST_F(SheetWindow, ExpandAndCollapseButtonsOpenAndCloseTheGroups) {
    const std::string file = WritePageInfoFile("GroupPages", {{0, "Overview", "x::Overview"},
                                                              {4, "Colour", "x::Colour"},
                                                              {5, "General", "x::Colour::General"},
                                                              {6, "RGB", "x::Colour::RGB"},
                                                              {3, "Paper", "x::Paper"}});
    SheetFixture fixture({.pageInfoName = file});
    CTestPropSheet& sheet = fixture.Sheet();
    ModalScript script;
    script.Then([&](CWnd&) {
        const int open = sheet.GetPageList()->GetItemCount();
        ClickButton(sheet.m_hWnd, IDC_SHEET_COLLAPSEALL);
        const int closed = sheet.GetPageList()->GetItemCount();
        EXPECT_EQ(open, 5);
        EXPECT_EQ(closed, 3) << "the colour group closes";
        ClickButton(sheet.m_hWnd, IDC_SHEET_EXPANDALL);
        EXPECT_EQ(sheet.GetPageList()->GetItemCount(), open);
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
}

// A stand-in for the job status strip the pages library registers: a plain child dialog of its own size.
class CTestStatusStrip : public CDialog {
public:
    CTestStatusStrip() : CDialog(0) {}
    bool Create(UINT, CWnd* parent) override {
        return CreateIndirect(
            platform::ui::DialogTemplateBuilder(WS_CHILD | DS_CONTROL, 0, 0, 200, 30).Build(), parent);
    }
};

// With a job attached, the sheet makes the registered strip once, shows it at the top and moves every other
// child down by its height and 10 pixels; without a job, or without a strip to make, nothing moves.
TEST_F(SheetWindow, JobStatusStripAboveThePages) {
    struct Case {
        const char* name;
        SheetModeT mode;
        bool registered;
        bool makesStrip; // the factory answers a strip
        bool shown;
    };
    const Case cases[] = {
        {"job attached", SheetMode_JobEdit, true, true, true},
        {"printer mode holds no job", SheetMode_Printer, true, true, false},
        {"no strip registered", SheetMode_JobEdit, false, true, false},
        {"the factory makes none", SheetMode_JobEdit, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ScopedStatusStripRegistration> registration;
        const bool makes = c.makesStrip;
        if (c.registered)
            registration.emplace([makes]() -> std::unique_ptr<CDialog> {
                return makes ? std::make_unique<CTestStatusStrip>() : nullptr;
            });
        ddb::CJobInfo job;
        job.m_Head.m_PrinterIndex = 0;
        ddb::CPrintOption record;
        const int models[] = {15};
        SheetFixture fixture({.mode = c.mode});
        CTestPropSheet& sheet = fixture.Sheet();
        sheet.SetOptionData(0, &record, nullptr, &job, 1, models, 0, nullptr, nullptr, 1, 0);
        ModalScript script;
        script.Then([&](CWnd&) {
            ASSERT_EQ(sheet.m_StatusDialog != nullptr, c.shown);
            if (!c.shown) {
                EXPECT_EQ(sheet.m_LastShift, 0);
            } else {
                HWND strip = sheet.m_StatusDialog->m_hWnd;
                EXPECT_TRUE(::IsWindowVisible(strip));
                EXPECT_EQ(::GetParent(strip), sheet.m_hWnd);
                RECT client{};
                ::GetClientRect(strip, &client);
                EXPECT_EQ(sheet.m_LastShift, client.bottom + 10);
                RECT rect{};
                ::GetWindowRect(strip, &rect);
                sheet.ScreenToClient(&rect);
                EXPECT_EQ(rect.left, 7);
                EXPECT_EQ(rect.top, 10);
                RECT page{};
                sheet.GetActivePage()->GetWindowRect(&page);
                sheet.ScreenToClient(&page);
                EXPECT_GE(page.top, rect.bottom);
            }
            sheet.PressButton(PSBTN_CANCEL);
        });
        EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(sheet.m_StatusDialog, nullptr) << "the strip goes with the window";
    }
}

} // namespace

// The sheet's font goes to a page's controls only where it would change how their text looks: a control
// whose font draws alike keeps its own (setting a font makes a control measure and place itself again).
TEST(SheetFont, FontsDrawAlikeOnlyWhereTextLooksTheSame) {
    LOGFONTA base{};
    base.lfHeight = -12;
    base.lfWeight = FW_NORMAL;
    base.lfCharSet = DEFAULT_CHARSET;
    base.lfQuality = DEFAULT_QUALITY;
    std::strcpy(base.lfFaceName, "Tahoma");
    struct Case {
        const char* what;
        void (*change)(LOGFONTA&);
        bool alike;
    };
    const Case cases[] = {
        {"the same description", [](LOGFONTA&) {}, true},
        {"no weight counts as normal", [](LOGFONTA& f) { f.lfWeight = FW_DONTCARE; }, true},
        {"proof quality counts as default", [](LOGFONTA& f) { f.lfQuality = PROOF_QUALITY; }, true},
        {"the face in other letter case", [](LOGFONTA& f) { std::strcpy(f.lfFaceName, "TAHOMA"); }, true},
        {"another size", [](LOGFONTA& f) { f.lfHeight = -13; }, false},
        {"bold", [](LOGFONTA& f) { f.lfWeight = FW_BOLD; }, false},
        {"italic", [](LOGFONTA& f) { f.lfItalic = TRUE; }, false},
        {"underlined", [](LOGFONTA& f) { f.lfUnderline = TRUE; }, false},
        {"another character set", [](LOGFONTA& f) { f.lfCharSet = SHIFTJIS_CHARSET; }, false},
        {"another face", [](LOGFONTA& f) { std::strcpy(f.lfFaceName, "Arial"); }, false},
        {"no antialiasing", [](LOGFONTA& f) { f.lfQuality = NONANTIALIASED_QUALITY; }, false},
    };
    CFont first;
    ASSERT_TRUE(first.CreateFontIndirect(base));
    EXPECT_TRUE(FontsDrawAlike(first.Handle(), first.Handle()));
    EXPECT_FALSE(FontsDrawAlike(first.Handle(), nullptr)) << "a control without a font of its own";
    for (const Case& c : cases) {
        LOGFONTA changed = base;
        c.change(changed);
        CFont second;
        ASSERT_TRUE(second.CreateFontIndirect(changed)) << c.what;
        EXPECT_EQ(FontsDrawAlike(first.Handle(), second.Handle()), c.alike) << c.what;
        EXPECT_EQ(FontsDrawAlike(second.Handle(), first.Handle()), c.alike) << c.what;
    }
}

TEST(SheetFont, AControlWhoseFontDrawsAlikeKeepsIt) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "STATIC", "", WS_POPUP, RECT{0, 0, 200, 100}, nullptr, 0));
    CWnd alike;
    CWnd other;
    ASSERT_TRUE(alike.CreateEx(0, "STATIC", "a", WS_CHILD, RECT{0, 0, 50, 20}, &host, 1));
    ASSERT_TRUE(other.CreateEx(0, "STATIC", "b", WS_CHILD, RECT{0, 30, 50, 50}, &host, 2));
    CFont sheetFont;
    CFont sameLooks;
    CFont bold;
    ASSERT_TRUE(sheetFont.CreatePointFont(90, "Tahoma"));
    LOGFONTA description{};
    ASSERT_TRUE(sheetFont.GetLogFont(&description));
    description.lfWeight = FW_NORMAL;
    ASSERT_TRUE(sameLooks.CreateFontIndirect(description));
    description.lfWeight = FW_BOLD;
    ASSERT_TRUE(bold.CreateFontIndirect(description));
    alike.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(sameLooks.Handle()));
    other.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(bold.Handle()));

    ApplyFontToWindow(&host, sheetFont.Handle());
    EXPECT_EQ(reinterpret_cast<HFONT>(alike.SendMessage(WM_GETFONT)), sameLooks.Handle());
    EXPECT_EQ(reinterpret_cast<HFONT>(other.SendMessage(WM_GETFONT)), sheetFont.Handle());
    host.DestroyWindow();
}
