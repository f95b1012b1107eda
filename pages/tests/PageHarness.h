#pragma once
// Test harness of the option pages: the settings sheet in a chosen mode holding one real page (registered
// for its page type) and, before it, a plain stand-in page, so a test can show the page, leave it and come
// back. Steps run while the sheet is open (ModalScript); the sheet ends with OK or Cancel.
//
// A case table runs in one sheet: each case hands the sheet its record (Load, as a host does), shows the
// page, acts, and confirms (Confirm: the page is committed and takes OK, the sheet hands the record back to
// Record()); building a sheet per case costs a Wine window each.
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/test/SheetFixture.h"

#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PrintOption.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/PageBindings.h"
#include "sheet/PrintOptionPropPage.h"
#include "testsupport/TestData.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pagetest {

// Control states of a page window.
inline int ComboCount(HWND page, int id) {
    return static_cast<int>(::SendDlgItemMessageA(page, id, CB_GETCOUNT, 0, 0));
}
inline int ComboSel(HWND page, int id) {
    return static_cast<int>(::SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
}
inline int Checked(HWND page, int id) {
    return static_cast<int>(::SendDlgItemMessageA(page, id, BM_GETCHECK, 0, 0));
}
inline bool Enabled(HWND page, int id) {
    return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE;
}
inline std::string Text(HWND page, int id) {
    char buffer[1100] = {};
    ::GetDlgItemTextA(page, id, buffer, sizeof buffer);
    return buffer;
}

inline constexpr int kStandInPageType = 0; // a plain page before the real one

// Every byte of the record proper and of its extension.
inline bool SameBytes(const ddb::CPrintOption& a, const ddb::CPrintOption& b) {
    return std::memcmp(&a.m_Record, &b.m_Record, sizeof a.m_Record) == 0 &&
           std::memcmp(&a.m_Extension, &b.m_Extension, sizeof a.m_Extension) == 0;
}

// Options in text form, as the case tables give them (values in CP932).
using Values = std::vector<std::pair<const char*, std::string>>;

// Factory defaults of printer model 13 with the given options set (text form).
// Any list of (key, value) pairs whose value SetOptionValue takes.
template <typename List = Values> ddb::CPrintOption WithValues(const List& values) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 13);
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    return record;
}

// The page-information rows with every page listed: the printer set leaves the pages of the job modes out
// (page and item order 0: the cover, job-building and special pages); the copy gives them an order behind
// the printer's pages and their items their row order, so that their pages can be shown and checked too.
inline std::string ListEveryPage(const std::string& bytes) {
    std::string out;
    std::size_t start = 0;
    int itemOrder = 0;
    std::string lastPage;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        end = end == std::string::npos ? bytes.size() : end + 1;
        std::string line = bytes.substr(start, end - start);
        start = end;
        std::vector<std::size_t> tabs;
        for (std::size_t i = 0; i < line.size() && tabs.size() < 7; ++i)
            if (line[i] == '\t')
                tabs.push_back(i);
        // Cells 5 (page order) and 6 (item order) of a page row.
        if (line.rfind("P\t", 0) == 0 && tabs.size() == 7 &&
            line.substr(tabs[4] + 1, tabs[5] - tabs[4] - 1) == "0") {
            const std::string pageType = line.substr(tabs[1] + 1, tabs[2] - tabs[1] - 1);
            itemOrder = pageType == lastPage ? itemOrder + 1 : 1;
            lastPage = pageType;
            const bool item = line.substr(tabs[5] + 1, tabs[6] - tabs[5] - 1) == "0";
            line = line.substr(0, tabs[4] + 1) + std::to_string(900 + std::atoi(pageType.c_str())) + "\t" +
                   (item ? std::to_string(itemOrder) : line.substr(tabs[5] + 1, tabs[6] - tabs[5] - 1)) +
                   line.substr(tabs[6]);
        }
        out += line;
    }
    return out;
}

// The printer page-information file, copied once into this program's temporary folder: the sheet opens it
// without sharing, so test programs running side by side must not open the one data file at the same time.
inline const std::string& PageInfoCopy() {
    static const std::string path = [] {
        const std::string copy = testsupport::TestTempDir() + "\\POptUI_PageInfo_Printer";
        // ReadAll waits while another program holds the file.
        testsupport::WriteAll(copy, ListEveryPage(testsupport::ReadAll(sheettest::PrinterPageInfoPath())));
        return copy;
    }();
    return path;
}

template <typename Page> class PageSheet {
public:
    // pageInfo: another page-information file (default: the printer's, PageInfoCopy).
    PageSheet(SheetModeT mode, int pageType, const ddb::CPrintOption& record, int model = 13,
              const std::string& pageInfo = {})
        : m_Record(record), m_Model(model) {
        const int slot = FindPageSlot(pageType, mode);
        m_Registration.emplace(slot, [this](const PageSlot&) -> std::unique_ptr<CPropertyPage> {
            auto page = std::make_unique<Page>();
            m_Page = page.get();
            return page;
        });
        m_Fixture.emplace(
            sheettest::SheetFixture::Options{.mode = mode,
                                             .pageInfoName = pageInfo.empty() ? PageInfoCopy() : pageInfo,
                                             .pageTypes = {kStandInPageType}});
        m_Defaults.m_Record = ddb::CPrintOption{}.m_Record;
        Sheet().SetOptionData(0, &m_Record, &m_Defaults, nullptr, 1, &m_Model, 0, nullptr, nullptr, 1, 0);
        m_PageType = pageType;
    }

    sheettest::CTestPropSheet& Sheet() { return m_Fixture->Sheet(); }
    // The sheet takes a record over as the host hands it one (also while it is open: leave the page first,
    // then show it, and it shows the record); the result of Confirm goes to Record().
    void Load(const ddb::CPrintOption& record) {
        m_Record = record;
        Sheet().SetOptionData(0, &m_Record, &m_Defaults, nullptr, 1, &m_Model, 0, nullptr, nullptr, 1, 0);
    }
    // The same for a printer of another model type (the page shows it once it is shown again).
    void Load(const ddb::CPrintOption& record, int model) {
        m_Model = model;
        Load(record);
    }
    // The shown page shows another record, as after the sheet's reload (no commit of what it showed).
    void Reload(const ddb::CPrintOption& record) {
        Load(record);
        m_Page->SendMessage(UM_RELOADPAGE);
    }
    // What OK does to the shown page: commit (false when the page refuses to be left) and OK, the record
    // handed back to Record().
    bool Confirm() {
        if (!m_Page->OnKillActive())
            return false;
        m_Page->OnOK();
        return true;
    }
    Page& GetPage() { return *m_Page; }
    HWND PageWindow() { return m_Page->m_hWnd; }
    ddb::CPrintOption& Record() { return m_Record; }

    // The sheet position of the real page.
    int PagePosition() {
        for (int i = 0; i < Sheet().GetPageCount(); ++i)
            if (Sheet().CPropertySheet::GetPage(i) == m_Page)
                return i;
        return -1;
    }
    // Makes the real page active (the stand-in page is left first).
    bool ShowPage() { return Sheet().SelectPage(PagePosition()) != 0 && Sheet().GetActivePage() == m_Page; }
    // Leaves the real page for the stand-in; false when the page refused.
    bool LeavePage() {
        Sheet().SelectPage(0);
        return Sheet().GetActivePage() != m_Page;
    }

    // Opens the sheet, shows the page, runs the step, then ends with the button (PSBTN_OK / PSBTN_CANCEL).
    void Run(const std::function<void(Page&, HWND)>& step, int button = PSBTN_OK) {
        platform::ui::test::ModalScript script;
        script.Then([&](CWnd&) {
            if (ShowPage() && step)
                step(*m_Page, m_Page->m_hWnd);
            Sheet().PressButton(button);
        });
        Sheet().DoModal();
    }

private:
    ddb::CPrintOption m_Record;
    ddb::CPrintOptionTemplate m_Defaults;
    int m_Model;
    int m_PageType = 0;
    Page* m_Page = nullptr;
    std::optional<ScopedPageRegistration> m_Registration;
    std::optional<sheettest::SheetFixture> m_Fixture;
};

// Shows the page over the record in the sheet mode, leaves it, shows it again and ends with OK: true when the
// page showed and let itself be left, and every byte of the record came back as it was.
template <typename Page>
bool VisitKeepsEveryByte(SheetModeT mode, int pageType, const ddb::CPrintOption& original, int model = 13) {
    PageSheet<Page> sheet(mode, pageType, original, model);
    bool visited = false;
    sheet.Run([&](Page&, HWND) { visited = sheet.LeavePage() && sheet.ShowPage(); });
    return visited && SameBytes(sheet.Record(), original);
}

// One row of an action table: the record (options in text form, over the factory defaults), what the user
// does on the shown page, and what the record holds once the page is committed.
struct ActionCase {
    const char* name;
    Values values;
    std::function<void(HWND)> act;
    std::function<void(const ddb::CPrintOption&)> check;
};

// Runs an action table in the open sheet (call it from PageSheet::Run's step): per row the page shows the
// record made from the row's values, the action is done and the page committed, and no message comes up
// on the commit.
template <typename Page>
void RunActionCases(PageSheet<Page>& sheet, HWND window, std::span<const ActionCase> cases,
                    platform::ui::test::ScriptedServices& services) {
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.Reload(WithValues(c.values));
        c.act(window);
        services.messageBoxes.clear();
        ASSERT_TRUE(sheet.Confirm());
        EXPECT_TRUE(services.messageBoxes.empty());
        c.check(sheet.Record());
    }
}

// One row of a store table: the record (options in text form, over the factory defaults), what the user does
// on the shown page, and the options the record holds once the page is committed.
struct StoreCase {
    const char* name;
    Values record;
    std::function<void(HWND)> act;
    Values expected;
};

// How a store table reads a stored option: as its text, or as a number compared with the expected text's.
enum class StoredAsT { Text, Number };

// Runs a store table in the open sheet (call it from PageSheet::Run's step): per row the page shows the row's
// record, the action is done, the page is committed and the expected options are read back.
template <typename Page>
void RunStoreCases(PageSheet<Page>& sheet, HWND window, std::span<const StoreCase> cases,
                   StoredAsT storedAs) {
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.Reload(WithValues(c.record));
        c.act(window);
        ASSERT_TRUE(sheet.Confirm());
        for (const auto& [key, value] : c.expected) {
            if (storedAs == StoredAsT::Text) {
                EXPECT_EQ(GetOptionValue(&sheet.Record(), key), value) << key;
            } else {
                EXPECT_EQ(sheet::RecordInt(sheet.Record(), key), std::stoi(value)) << key;
            }
        }
    }
}

// A page's refusal: exactly one error box with the message, and the focus waiting for the control
// (ASSERT_TRUE(Refused(...)) stops the case where the box is missing).
inline ::testing::AssertionResult Refused(const platform::ui::test::ScriptedServices& services,
                                          const CPrintOptionPropPage& page, const std::string& message,
                                          int focus) {
    if (services.messageBoxes.size() != 1)
        return ::testing::AssertionFailure() << services.messageBoxes.size() << " message boxes, not one";
    const auto& box = services.messageBoxes[0];
    if (box.text != message)
        return ::testing::AssertionFailure()
               << "the message \"" << box.text << "\", not \"" << message << "\"";
    if ((box.style & MB_ICONERROR) == 0)
        return ::testing::AssertionFailure() << "the message box has no error icon";
    if (page.GetPendingFocus() != focus)
        return ::testing::AssertionFailure()
               << "the focus waits for " << page.GetPendingFocus() << ", not " << focus;
    return ::testing::AssertionSuccess();
}

} // namespace pagetest
