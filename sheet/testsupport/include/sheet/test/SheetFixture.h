#pragma once
// Test support of the settings sheet (tests only; production never links it): a sheet built in any of the
// twelve sheet modes over any page-information file, with simple pages registered for the page types, and
// every member reachable (the state members are public). Registrations and the sheet are undone when the
// fixture goes, so tests stay independent of their order.
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropSheet.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace sheettest {

// Control ids of the test page's template.
inline constexpr int IDC_TESTPAGE_EDIT = 1001;
inline constexpr int IDC_TESTPAGE_CHECK = 1002;

// A plain property page standing in for an option page: an edit and a check box from an in-memory
// template. It can refuse to be left and records the sheet's private messages it receives.
class CTestSheetPage : public CPropertyPage {
public:
    explicit CTestSheetPage(const PageSlot& slot);

    int m_PageType;
    std::string_view m_ClassName; // the slot's class
    bool m_RefuseLeave = false;   // OnKillActive answers FALSE
    int m_KillActiveCalls = 0;
    int m_SetActiveCalls = 0;
    LRESULT m_CommitAnswer = 1;     // answer to UM_COMMITPAGE
    std::vector<UINT> m_Messages;   // UM_* messages received, in order
    std::vector<WPARAM> m_FocusIds; // wParam of each UM_FOCUSOPTION

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    bool OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// The sheet with the constructor that takes a mode, and a host's answer to the check before OK.
class CTestPropSheet : public CPrintOptionPropSheet {
public:
    CTestPropSheet(SheetModeT mode, const std::string& pageInfoName, CWnd* parent = nullptr)
        : CPrintOptionPropSheet(mode, pageInfoName, parent) {}

    int m_CheckBeforeOkAnswer = 1;
    std::vector<std::string> m_CheckedTemplateNames; // names CheckBeforeOk was asked with

    int CheckBeforeOk(const std::string& templateName) override {
        m_CheckedTemplateNames.push_back(templateName);
        return m_CheckBeforeOkAnswer;
    }
};

// One page of a page-information file the fixture writes: its type, name and caption path, and its items
// (control id, caption, option key); a page without items gets one item without a key.
struct TestPageRow {
    int pageType;
    std::string name;
    std::string captionPath;
    std::vector<std::tuple<int, std::string, std::string>> items;
};
// Writes a page-information file into the test's temporary folder; answers its full path.
std::string WritePageInfoFile(const std::string& fileName, const std::vector<TestPageRow>& pages);
// A private copy (in the test program's temporary folder) of the printer mode's page-information file of the
// project's data.
std::string PrinterPageInfoPath();
// The same of the English set (the file the English resource module's suffix names).
std::string EnglishPrinterPageInfoPath();

// Test pages (CTestSheetPage) registered for every page type while it lives.
class TestPagesRegistered {
public:
    TestPagesRegistered();

private:
    std::vector<std::unique_ptr<ScopedPageRegistration>> m_Registrations;
};

// Where a key pressed with Ctrl goes: the sheet's message filter (as the window's message loop hands it on),
// or the system sheet's own key handling reached directly (as a host's message loop reaches it).
enum class KeyPath { Sheet, SystemSheet };
// Presses key with Ctrl (and Shift) held, as a message to the sheet's page list; the keyboard state is set
// for the press and cleared after it. Answers whether the key was taken.
bool PressWithCtrl(CPrintOptionPropSheet& sheet, WPARAM key, bool shift = false,
                   KeyPath path = KeyPath::Sheet);

class SheetFixture {
public:
    struct Options {
        SheetModeT mode = SheetMode_Printer;
        std::string pageInfoName;   // empty: PrinterPageInfoPath()
        std::vector<int> pageTypes; // page types that get a test page; empty: every slot
        CWnd* parent = nullptr;
    };
    SheetFixture() : SheetFixture(Options{}) {}
    explicit SheetFixture(Options options);
    ~SheetFixture();
    SheetFixture(const SheetFixture&) = delete;
    SheetFixture& operator=(const SheetFixture&) = delete;

    CTestPropSheet& Sheet() { return *m_Sheet; }
    // The test page of a page type in the sheet, or null.
    CTestSheetPage* Page(int pageType) const;

private:
    std::vector<std::unique_ptr<ScopedPageRegistration>> m_Registrations;
    std::unique_ptr<CTestPropSheet> m_Sheet;
};

} // namespace sheettest
