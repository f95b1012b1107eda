#pragma once
// The sheet of one option page under test (tests only; production never links it): the settings sheet in a
// chosen mode holding one real page (registered for its page type) and, before it, a plain stand-in page, so
// a test can show the page, leave it and come back. Steps run while the sheet is open (Run); the sheet ends
// with OK or Cancel.
//
// A case table runs in one sheet: each case hands the sheet its record (Reload, as a host does), shows the
// page, acts, and confirms (Confirm: the page is committed and takes OK, the sheet hands the record back to
// Record()); building a sheet per case costs a Wine window each. The runners below run the three kinds of
// table: actions (record in, user action, record checked), stores (record in, action, options expected) and
// refusals (record in, texts typed, the page refuses with a message and the focus, or lets itself be left).
#include "sheet/pagetest/PageInfoEditor.h"
#include "sheet/pagetest/Records.h"

#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "sheet/PageBindings.h"
#include "sheet/PageRegistry.h"
#include "sheet/PrintOptionPropPage.h"
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/test/SheetFixture.h"
#include "rules/PageItemRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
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
// The stand-in page of a page-information file a test writes: of kStandInPageType, listed through its one
// item (a page is listed through its items).
PageInfoPage StandInPage();

// The printer page-information file with every page listed: the printer set leaves the pages of the job
// modes out (page and item order 0: the cover, job-building and special pages); the copy gives them an order
// behind the printer's pages (900 + the page type) and their unordered items their row order, so that their
// pages can be shown and checked too. Copied once into this program's temporary folder: the sheet opens the
// file without sharing, so test programs running side by side must not open the one data file at the same
// time.
const std::string& PageInfoCopy();
// Makes PageInfoCopy copy the printer's English set in place of the Japanese one, under the same name (call
// it before the first PageInfoCopy): for a run of a table as an English user meets the pages, with the
// English module current. The files the cases make from the copy then hold the English captions too.
void CopyEnglishPageInfo();
// Whether CopyEnglishPageInfo was called: the run's tables expect the English texts.
bool IsEnglishRun();

// A copy of PageInfoCopy (written into the program's temporary folder under the name given; empty when an
// item is missing) in which the items of the page type have the cells changed: for the cases that need an
// item the file does not give (a check-column box, a hidden line).
struct CellChange {
    int controlId;
    PageInfoCell cell;
    const char* value;
};
std::string PageInfoWith(const std::string& name, int pageType, std::initializer_list<CellChange> changes);
// A copy of PageInfoCopy (written into the program's temporary folder under the name given) that lists the
// page type with the rows of another page type as its own: for a page the printer's files do not list (the
// 1-bit TIFF basic page with the basic page's rows).
std::string PageInfoListingAs(int pageType, int fromPageType, const std::string& name);
// A copy of the page-information file (default PageInfoCopy) in which every option item of the page type
// has a check-column box of its own (the "する" box of the bulk-edit modes).
std::string PageInfoWithBulkBoxes(int pageType, const std::string& pageInfoPath = {});

template <typename Page> class PageSheet {
public:
    // pageInfo: another page-information file (default: the printer's, PageInfoCopy).
    PageSheet(SheetModeT mode, int pageType, const ddb::CPrintOption& record,
              PrinterModelT model = kDefaultModel, const std::string& pageInfo = {})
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
    // The sheet changes to a printer of another model type as the printer profile list does (the shown page
    // is committed, then told of the change; the other pages when they are shown next).
    void SelectPrinterOfModel(int model) {
        m_Model = model;
        Sheet().SelectPrinter(0);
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
bool VisitKeepsEveryByte(SheetModeT mode, int pageType, const ddb::CPrintOption& original,
                         PrinterModelT model = kDefaultModel) {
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

// How a store table reads a stored option: as its text, or as Difference compares it (a whole-number option
// by its number, a text option by its bytes).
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
                EXPECT_EQ(Difference(sheet.Record(), key, value), "");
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

// One row of a refusal table: the record shown (options in text form over the factory defaults), the buttons
// clicked and the texts typed (controls of the page or of its shown pane), and either the message of the
// refusal with the control the focus waits for, or no message: the page lets itself be left. `act` does more
// before the page is left, `check` reads the record and the messages after (both may be empty).
struct RefusalCase {
    const char* name;
    Values values;
    std::vector<std::pair<int, std::string>> typed;
    std::string message;
    int focus = 0;
    std::vector<int> clicks = {};
    std::function<void(HWND page)> act = {};
    std::function<void(const ddb::CPrintOption& record, const platform::ui::test::ScriptedServices& services)>
        check = {};
};

// How a refusal table leaves the page: by OK (commit and OK, as Confirm) or by showing another page.
enum class LeaveByT { Ok, OtherPage };

// Runs a refusal table in the open sheet (call it from PageSheet::Run's step): per row the page shows the
// row's record, the buttons are clicked and the texts typed, and the page is left. A refused row has its
// message in one error box, the focus waiting for its control (taken by it when another page was to be
// shown) and the record as it was; a row let go shows no message.
inline HWND ControlWindow(CPrintOptionPropPage& page, int id) {
    CWnd* control = page.GetControl(id);
    return control != nullptr ? control->m_hWnd : nullptr;
}
template <typename Page>
void RunRefusalCases(PageSheet<Page>& sheet, std::span<const RefusalCase> cases,
                     platform::ui::test::ScriptedServices& services, LeaveByT leaveBy) {
    using namespace platform::ui::test;
    Page& page = sheet.GetPage();
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ddb::CPrintOption shown = WithValues(c.values);
        sheet.Reload(shown);
        page.ClearPendingFocus();
        services.messageBoxes.clear();
        services.AnswerMessageBox(IDOK);
        for (int id : c.clicks) {
            HWND control = ControlWindow(page, id);
            ASSERT_NE(control, nullptr) << id;
            ClickButton(::GetParent(control), id);
        }
        for (const auto& [id, text] : c.typed) {
            HWND control = ControlWindow(page, id);
            ASSERT_NE(control, nullptr) << id;
            SetEditText(::GetParent(control), id, text);
        }
        if (c.act)
            c.act(sheet.PageWindow());
        PumpMessages();
        const bool left = leaveBy == LeaveByT::Ok ? sheet.Confirm() : sheet.LeavePage();
        EXPECT_EQ(left, c.message.empty());
        if (left) {
            EXPECT_TRUE(services.messageBoxes.empty());
        } else if (!c.message.empty()) {
            ASSERT_TRUE(Refused(services, page, c.message, c.focus));
            EXPECT_TRUE(SameBytes(sheet.Record(), shown)) << "a refused page stores nothing";
            if (leaveBy == LeaveByT::OtherPage) {
                EXPECT_EQ(::GetFocus(), ControlWindow(page, c.focus))
                    << "the focus is on the refused control";
            }
        }
        if (c.check)
            c.check(sheet.Record(), services);
        if (left && leaveBy == LeaveByT::OtherPage) {
            ASSERT_TRUE(sheet.ShowPage());
        }
    }
}

// One entry of an icon list (an extended combo box whose marked entries show the mark, image 0): its text and
// whether it carries the mark.
struct IconEntry {
    std::string text;
    bool marked;
    bool operator==(const IconEntry&) const = default;
};
// The entries of the icon list `id` of the page or pane, in list order.
std::vector<IconEntry> IconEntries(HWND page, int id);
// The texts of the entries, and of those that carry the mark.
std::vector<std::string> EntryTexts(const std::vector<IconEntry>& entries);
std::vector<std::string> MarkedTexts(const std::vector<IconEntry>& entries);

// What a choice control shows: a button's check state, else the selection of its list.
inline int ChoiceState(HWND control) {
    char className[32] = {};
    ::GetClassNameA(control, className, sizeof className);
    const std::string kind = className;
    if (kind == "Button")
        return static_cast<int>(::SendMessageA(control, BM_GETCHECK, 0, 0));
    return static_cast<int>(::SendMessageA(control, kind == "ListBox" ? LB_GETCURSEL : CB_GETCURSEL, 0, 0));
}

// Whether a conflict question (or a mixed-size message) names the option `first`, then `second`: its text
// begins with the caption of the one and holds the caption of the other after it, each as the message
// quotes it ("caption-value"). The captions come from the open sheet's page information.
::testing::AssertionResult NamesOptions(const std::string& text, OptionKey first, OptionKey second);
// Whether a message box asks (OK and Cancel: a conflict question) rather than tells (a warning, a page's
// message). The conflict question and the mixed-size warning begin alike, with the two options they name:
// only the box's buttons tell them apart.
inline bool IsQuestion(const platform::ui::MessageBoxCall& box) {
    return (box.style & MB_TYPEMASK) == MB_OKCANCEL;
}

// One row of a leave-question table: the user's choices on the shown page (asking nothing then), options
// another page changes in the page record afterwards (so that leaving asks about the choices again), and
// the page then left by OK with the questions answered in turn: which questions came, in order (each by the
// two options it names), whether the page was left, and, where a question about a choice was refused, that
// choice's control: it has the focus and shows the record's value again (`setBack`) or the user's choice,
// and the refused leave stored nothing but what the questions answered OK on it changed (`agreed`, text
// form: an answered question's change is in the record at once and stays). `thenLeaves`: a second OK
// leaves the page without a question and the choice's option as the record had it. `check` reads the page
// (pane: the page or its shown pane) and the record (the page record when the page stayed).
struct LeaveQuestionCase {
    const char* name;
    Values values;
    std::function<void(HWND pane)> choose;
    Values changedUnder;
    std::vector<int> answers;
    std::vector<std::pair<OptionKey, OptionKey>> asked;
    bool left = false;
    int refusedId = 0;
    bool setBack = true;
    Values agreed;
    bool thenLeaves = false;
    std::function<void(HWND pane, const ddb::CPrintOption& record)> check = {};
};

// Runs a leave-question table in the open sheet (call it from PageSheet::Run's step); the conflict checks
// take their replacement values from `defaults`.
template <typename Page>
void RunLeaveQuestionCases(PageSheet<Page>& sheet, std::span<const LeaveQuestionCase> cases,
                           platform::ui::test::ScriptedServices& services,
                           const ddb::CPrintOption& defaults) {
    using namespace platform::ui::test;
    Page& page = sheet.GetPage();
    for (const LeaveQuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.Reload(WithValues(c.values));
        sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
        page.ClearPendingFocus();
        services.messageBoxes.clear();
        HWND pane = page.GetControlParent()->m_hWnd;
        HWND refused = c.refusedId != 0 ? ControlWindow(page, c.refusedId) : nullptr;
        const int recordShows = refused != nullptr ? ChoiceState(refused) : 0;
        c.choose(pane);
        PumpMessages();
        EXPECT_TRUE(services.messageBoxes.empty()) << "the choices ask nothing";
        const int chosen = refused != nullptr ? ChoiceState(refused) : 0;
        for (const auto& [key, value] : c.changedUnder)
            SetOptionValue(page.GetRecord(), value, key);
        const ddb::CPrintOption before = *page.GetRecord();
        services.messageBoxes.clear();
        for (int answer : c.answers)
            services.AnswerMessageBox(answer);
        ASSERT_EQ(sheet.Confirm(), c.left);
        ASSERT_EQ(services.messageBoxes.size(), c.asked.size());
        for (std::size_t i = 0; i < c.asked.size(); ++i)
            EXPECT_TRUE(NamesOptions(services.messageBoxes[i].text, c.asked[i].first, c.asked[i].second))
                << "question " << i + 1;
        if (c.refusedId != 0) {
            ASSERT_NE(refused, nullptr);
            EXPECT_EQ(ChoiceState(refused), c.setBack ? recordShows : chosen)
                << (c.setBack ? "the refused choice goes back" : "the refused choice stays");
            EXPECT_NE(recordShows, chosen) << "the choice changed the control";
            EXPECT_EQ(page.GetPendingFocus(), c.refusedId);
            EXPECT_TRUE(::GetFocus() == refused || ::IsChild(refused, ::GetFocus()))
                << "the focus is on the refused choice";
            EXPECT_TRUE(SameBytes(*page.GetRecord(), With(c.agreed, before)))
                << "a refused leave stores nothing but what was agreed on it";
        }
        if (c.check)
            c.check(pane, c.left ? sheet.Record() : *page.GetRecord());
        if (c.thenLeaves) {
            services.messageBoxes.clear();
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_TRUE(services.messageBoxes.empty()) << "the second OK asks nothing";
            if (const sheet::PageBinding* row = page.FindRow(c.refusedId)) {
                EXPECT_EQ(TextValue(sheet.Record(), row->key), TextValue(before, row->key));
            }
        }
        EXPECT_TRUE(services.AllAnswersUsed());
    }
}

// Ticks the check-column box of a control (the box the page base made for its item, beside the control on
// the page or its shown pane), as the user clicks it.
inline void TickBulkBox(CPrintOptionPropPage& page, int controlId) {
    platform::ui::test::ClickButton(page.GetControlParent()->m_hWnd, controlId + rules::CheckBoxIdOffset);
    platform::ui::test::PumpMessages();
    EXPECT_EQ(page.IsControlLumpChecked(controlId), 1) << controlId;
}

// One bulk-edit store case: a page of the type shown in the job bulk-edit mode over the record (options over
// a reset record), with a box beside every option item (PageInfoWithBulkBoxes); the boxes of the controls
// ticked, the action done on the page (`pane`: the page or its shown pane), and the options the bulk-edit
// store then writes into a reset target. Cases of several page classes share one table: `run` is the
// RunBulkStoreCase of the case's class.
struct BulkStoreCase {
    const char* name;
    void (*run)(const BulkStoreCase&);
    int pageType;
    Values record;
    std::vector<int> ticked;
    std::function<void(CPrintOptionPropPage& page, HWND pane)> act;
    Values expected;
};

template <typename Page> void RunBulkStoreCase(const BulkStoreCase& c) {
    SCOPED_TRACE(c.name);
    PageSheet<Page> sheet(SheetMode_JobBulkEdit, c.pageType, With(c.record), kDefaultModel,
                          PageInfoWithBulkBoxes(c.pageType));
    sheet.Run(
        [&](Page& page, HWND) {
            for (int id : c.ticked)
                TickBulkBox(page, id);
            if (c.act)
                c.act(page, page.GetControlParent()->m_hWnd);
            platform::ui::test::PumpMessages();
            ddb::CPrintOption target;
            page.StoreCheckedToRecord(&target);
            EXPECT_EQ(Differences(target, c.expected), "");
        },
        PSBTN_CANCEL);
}

} // namespace pagetest
