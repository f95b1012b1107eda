#pragma once
// Test harness of the option pages (tests only; production never links it). It builds the settings sheet
// in any of the twelve sheet modes over a page-information file written from full PageInfoItem rows, with
// the page classes under test registered for their page types, hands it a record, runs it modally on real
// controls and lets a test act inside the run step by step (message boxes answered by the scripted UI
// services of the test). Registrations and the sheet are undone when the harness goes.
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/test/SheetFixture.h"
#include "sheet/pagetest/Records.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pagetest {

// Writes a page-information file of the pages (every cell of every item) into the test's temporary
// folder; answers its full path.
std::string WritePageInfo(const std::string& fileName, const std::vector<PageInfoPage>& pages);

// An item row with the cells most tests set; the rest stay at their defaults.
PageInfoItem Item(int controlId, std::string key, int visibility = 1);

class PageHarness {
public:
    struct Options {
        SheetModeT mode = SheetMode_Printer;
        std::vector<PageInfoPage> pages;                    // the sheet's pages, in order
        std::vector<std::pair<int, PageFactory>> factories; // page type -> the class under test
        ddb::CPrintOption record;                           // the record the sheet edits
        ddb::CPrintOptionTemplate defaults;                 // the defaults record
        PrinterModelT model = kDefaultModel;
        int lengthUnit = 1;
        int checkState = 0; // the sheet's column switch (shows the boxes of the template modes)
    };

    explicit PageHarness(Options options);
    ~PageHarness();
    PageHarness(const PageHarness&) = delete;
    PageHarness& operator=(const PageHarness&) = delete;

    sheettest::CTestPropSheet& Sheet() { return *m_Sheet; }
    template <class T> T* Page(int pageType) const {
        return dynamic_cast<T*>(m_Sheet->GetPageObject(pageType));
    }
    const ddb::CPrintOption& Working() const { return m_Sheet->m_WorkingOption; }

    using Step = std::function<void(sheettest::CTestPropSheet& sheet)>;
    // Runs the sheet modally; each step runs once at an idle moment of the run, in order. The last step
    // usually presses OK or Cancel (PressOk, PressCancel). Answers DoModal's result.
    INT_PTR Run(std::vector<Step> steps);

    // Shows the page of a type; false when the page shown refused to be left (or the new one to be shown).
    bool ShowPage(int pageType);
    static Step PressOk();
    static Step PressCancel();

private:
    std::vector<std::unique_ptr<ScopedPageRegistration>> m_Registrations;
    std::unique_ptr<sheettest::CTestPropSheet> m_Sheet;
    Options m_Options;
    int m_Models[1] = {kDefaultModel};
};

// A control of the open page of a type (its window in the page or in the page's current pane).
HWND ControlOf(CPrintOptionPropPage* page, int controlId);
bool IsShown(CPrintOptionPropPage* page, int controlId);
bool IsEnabled(CPrintOptionPropPage* page, int controlId);
int ComboIndex(CPrintOptionPropPage* page, int controlId);
int CheckState(CPrintOptionPropPage* page, int controlId);
// Drives a control as the user does (the notification reaches the control's parent).
void SelectCombo(CPrintOptionPropPage* page, int controlId, int index);
void Click(CPrintOptionPropPage* page, int controlId);
void TypeText(CPrintOptionPropPage* page, int controlId, const std::string& text);

} // namespace pagetest
