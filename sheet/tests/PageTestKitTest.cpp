// The page test kit catches the faults its checks name. Pages made on the framework's sample template, each
// with a leave or a store of its own, run through the invariant that meets them (the page visit, the revisit
// of the whole sheet, the random walk's known refusals, the untouched visit of the build-option mode): a page
// that does something wrong behind a refusal the invariant table names must be reported, and its sound twin,
// which does only what the table allows, must pass. The store tables' comparisons are checked beside them.
#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageInvariants.h"
#include "sheet/pagetest/PageSheet.h"
#include "sheet/pagetest/SamplePages.h"

#include "catalog/OptionDisplayText.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/MessageBox.h"
#include "platform/MessageFormat.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/ConflictRules.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

using pagetest::ControlOf;
using pagetest::Differences;
using pagetest::Item;
using pagetest::kDefaultModel;
using pagetest::kStandInPageType;
using pagetest::PageSheet;
using pagetest::RunStoreCases;
using pagetest::StandInPage;
using pagetest::StoreCase;
using pagetest::StoredAsT;
using pagetest::Values;
using pagetest::With;
using pagetest::WithValues;
using pagetest::WritePageInfo;
using platform::ui::test::ScriptedServices;
using sheet::CheckBinding;
using sheet::ChoiceBinding;
using sheet::ListBinding;
using sheet::PageBinding;
using sheet::RadioBinding;
using sheet::StoreT;
using sheet::TextBinding;

constexpr int kFirstType = PageType_Memo; // a plain sample page, shown first

// What the invariant table reported while it ran (failures kept out of the test's own result), one message
// each, with the traces it was reported under.
std::vector<std::string> Reported(const std::function<void()>& run) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        run();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i)
        if (results.GetTestPartResult(i).failed())
            messages.emplace_back(results.GetTestPartResult(i).message());
    return messages;
}

// Passes when the table reported nothing (`expected` empty), or reported a failure that holds `expected`.
void ExpectReported(const std::vector<std::string>& reported, const std::string& expected) {
    std::string all;
    for (const std::string& message : reported)
        all += "\n---\n" + message;
    if (expected.empty()) {
        EXPECT_TRUE(reported.empty()) << "the table failed a sound page:" << all;
        return;
    }
    EXPECT_TRUE(
        std::any_of(reported.begin(), reported.end(),
                    [&](const std::string& message) { return message.find(expected) != std::string::npos; }))
        << "the table did not report \"" << expected
        << "\"; it reported:" << (all.empty() ? " nothing" : all);
}

// A value as the conflict messages name it (its display text, no record context).
std::string ValueText(OptionKey key, const char* value) {
    return GetOptionDisplayText(value, key, kDefaultModel, -1, nullptr, 1);
}

// The conflict question over the pair, offering `offered` for the second option.
std::string Question(OptionKey first, const char* firstValue, OptionKey second, const char* secondValue,
                     const char* offered) {
    return platform::FormatPositional(platform::LoadResString(IDS_CONFLICT_QUESTION),
                                      {GetOptionCaption(first), ValueText(first, firstValue),
                                       GetOptionCaption(second), ValueText(second, secondValue),
                                       ValueText(second, offered)});
}

bool HasDoubleByte(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

const std::string& StrayWarning() {
    static const std::string text = "A warning no refusal names.";
    return text;
}
const std::string& MailRefused() {
    static const std::string text = "The mail address takes no double-byte character.";
    return text;
}

// ---- Pages on the sample template whose leave does what a case says

// What a page does when it is left, before the base's checks: answers 0 to refuse (with its message shown and
// the focus waiting for a control) or 1 to go on.
using LeaveFn = std::function<int(CPrintOptionPropPage& page)>;

class CLeaveCheckedPage : public CPrintOptionPropPage {
public:
    CLeaveCheckedPage(std::span<const PageBinding> rows, LeaveFn leave, bool flagsEveryStore = false)
        : CPrintOptionPropPage(IDD_SAMPLE_OPTIONS), m_Rows(rows), m_Leave(std::move(leave)),
          m_FlagsEveryStore(flagsEveryStore) {}
    std::span<const PageBinding> GetBindings() const override { return m_Rows; }
    int Validate() override {
        UpdateData(true);
        if (m_Leave && !m_Leave(*this))
            return 0;
        return CPrintOptionPropPage::Validate();
    }
    // The fault of the build-option mode: a store that sets the common-setting flag of the colour mode,
    // whatever the page shows.
    void StoreToOwnRecord(StoreT store) override {
        CPrintOptionPropPage::StoreToOwnRecord(store);
        if (m_FlagsEveryStore)
            SetOptionFlag(GetRecord(), key::CL_CMODE, 2);
    }

private:
    std::span<const PageBinding> m_Rows;
    LeaveFn m_Leave;
    bool m_FlagsEveryStore;
};

PageFactory Factory(std::span<const PageBinding> rows, LeaveFn leave, bool flagsEveryStore = false) {
    return [rows, leave, flagsEveryStore](const PageSlot&) {
        return std::make_unique<CLeaveCheckedPage>(rows, leave, flagsEveryStore);
    };
}

// The page-information page of a type with one item per row.
PageInfoPage Listed(int pageType, std::span<const PageBinding> rows) {
    PageInfoPage page;
    page.Name = "Page" + std::to_string(pageType);
    page.PageType = pageType;
    page.CaptionPath = page.Name;
    for (const PageBinding& row : rows)
        page.Items.push_back(Item(row.controlId, std::string(row.key)));
    return page;
}

constexpr std::array kFirstRows = {ChoiceBinding(IDC_SAMPLE_COLOUR_MODE, key::CL_CMODE)};

// The preflight page's stand-in: the export box (whose named refusal, a save destination missing, the user
// resolves by clearing it), a box a question offers to clear, and a text whose double-byte characters the
// page refuses. The populated record ticks both boxes and holds a double-byte text; the page checks nothing
// over any other record.
constexpr std::array kPreflightRows = {
    CheckBinding(IDC_SAMPLE_COLLATE, key::PR_SPPDFX),
    CheckBinding(IDC_SAMPLE_COMPOSITE, key::OUT_COLT),
    RadioBinding(IDC_SAMPLE_RIP_CPSI, key::OT_MNJE, 2), // the second button makes the text available
    TextBinding(IDC_SAMPLE_MAIL, key::USR_MLAD, 20),
};

// What the preflight stand-in does on leaving, before its named refusal.
struct PreflightLeave {
    const char* name;
    bool question = false;     // asks to clear OUT_COLT while it shows ticked
    bool writesOther = false;  // answered OK, writes OUT_PGST instead of what the question offered
    bool typedRefusal = false; // refuses the double-byte text while its edit is enabled
    bool strayWarning = false; // shows a warning beside the question, or before the text's message
    const char* reported;      // what the table must report ("": nothing)
};

int PreflightLeaveCheck(const PreflightLeave& c, CPrintOptionPropPage& page) {
    if (!HasDoubleByte(GetOptionValue(page.GetRecord(), key::USR_MLAD)))
        return 1; // not the populated record
    const HWND mail = ControlOf(&page, IDC_SAMPLE_MAIL);
    if (c.typedRefusal && ::IsWindowEnabled(mail) && HasDoubleByte(page.BindingText(IDC_SAMPLE_MAIL))) {
        if (c.strayWarning)
            platform::ShowMessageBox(StrayWarning(), platform::MsgBox_Ok | platform::MsgBox_IconWarning);
        return page.FailWithMessage(MailRefused(), IDC_SAMPLE_MAIL);
    }
    if (c.question && page.BindingNumber(IDC_SAMPLE_COMPOSITE) == BST_CHECKED &&
        GetOptionValue(page.GetRecord(), key::OUT_PGST) != "42") {
        const std::string text = Question(key::PR_SPPDFX, "1", key::OUT_COLT, "1", "0");
        if (platform::ShowMessageBox(text, platform::MsgBox_OkCancel | platform::MsgBox_IconWarning) !=
            platform::MsgBox_IdOk) {
            page.SetPendingFocus(IDC_SAMPLE_COMPOSITE);
            return 0;
        }
        if (c.writesOther) {
            SetOptionValue(page.GetRecord(), "42", key::OUT_PGST);
        } else {
            SetOptionValue(page.GetRecord(), "0", key::OUT_COLT);
            ::CheckDlgButton(page.m_hWnd, IDC_SAMPLE_COMPOSITE, BST_UNCHECKED);
            page.UpdateData(true);
        }
        if (c.strayWarning)
            platform::ShowMessageBox(StrayWarning(), platform::MsgBox_Ok | platform::MsgBox_IconWarning);
    }
    if (page.BindingNumber(IDC_SAMPLE_COLLATE) == BST_CHECKED)
        return page.FailWithMessage(platform::LoadResString(IDS_PREFLIGHT_DESTINATION_REQUIRED),
                                    IDC_SAMPLE_COLLATE);
    return 1;
}

// The sheet of the revisit: a plain page first (the first OK commits it alone), the preflight stand-in
// second.
pagetest::SheetSubject PreflightSheet(const PreflightLeave& c) {
    pagetest::SheetSubject subject;
    subject.pageInfoPath =
        WritePageInfo("KitPreflightSheet.txt",
                      {Listed(kFirstType, kFirstRows), Listed(PageType_SoftProof, kPreflightRows)});
    subject.pages = {
        {FindPageSlot(kFirstType, SheetMode_Printer), Factory(kFirstRows, {})},
        {FindPageSlot(PageType_SoftProof, SheetMode_Printer),
         Factory(kPreflightRows, [c](CPrintOptionPropPage& page) { return PreflightLeaveCheck(c, page); })},
    };
    subject.part = 1; // the records of the second page: the preflight stand-in's
    return subject;
}

// The revisit of the whole sheet over the preflight stand-in's populated record: OK at once, then every page
// shown again; leaving the stand-in asks, or refuses a typed value, and then refuses as the table names it.
// The named refusal accounts for every try of the leave: the question answered OK on the first and what it
// changed, a warning shown only then, the typed value's own message (taken out of the check) and nothing
// beside it.
const PreflightLeave kRevisitLeaves[] = {
    {"a question answered OK changes what it offered", true, false, false, false, ""},
    {"a question answered OK changes another option", true, true, false, false,
     "OUT_PGST 0 -> 42, which no question answered OK offered"},
    {"a warning beside the question answered OK", true, false, false, true, "the box \"A warning no refusal"},
    {"the typed value's message", false, false, true, false, ""},
    {"a warning before the typed value's message", false, false, true, true,
     "the box \"A warning no refusal"},
};

TEST(InvariantTable, RevisitJudgesEveryTryOfALeave) {
    for (const PreflightLeave& c : kRevisitLeaves) {
        SCOPED_TRACE(c.name);
        const pagetest::SheetSubject subject = PreflightSheet(c);
        ExpectReported(Reported([&] {
                           pagetest::ExpectRevisitKeepsRecord(subject, pagetest::RevisitRecordT::Populated);
                       }),
                       c.reported);
    }
}

// The page visit over the preflight stand-in's populated record (printer mode): the typed value's message is
// taken out of the check with its edit, and nothing else of that try.
const PreflightLeave kVisitLeaves[] = {
    {"the typed value's message", false, false, true, false, ""},
    {"a warning before the typed value's message", false, false, true, true,
     "the box \"A warning no refusal"},
};

TEST(InvariantTable, PageVisitTakesOutOnlyTheTypedValuesMessage) {
    for (const PreflightLeave& c : kVisitLeaves) {
        SCOPED_TRACE(c.name);
        const std::string pageInfo = WritePageInfo(
            "KitPreflightVisit.txt", {StandInPage(), Listed(PageType_SoftProof, kPreflightRows)});
        ExpectReported(Reported([&] {
                           pagetest::ExpectPageInvariants(
                               {.factory = Factory(
                                    kPreflightRows,
                                    [c](CPrintOptionPropPage& page) { return PreflightLeaveCheck(c, page); }),
                                .slot = FindPageSlot(PageType_SoftProof, SheetMode_Printer),
                                .pageInfoPath = pageInfo,
                                .standInPageType = kStandInPageType,
                                .modes = {SheetMode_Printer}});
                       }),
                       c.reported);
    }
}

// ---- The walk's known refusals: a warning that names two options, never a question

// The paper page's stand-in refuses a paper size beside mixed sizes; the special pages page's stand-in the
// back cover beside them, with the conflict check's own warning. The walk goes to each over such a record
// and presses OK; the user resolves the refusal on the page as the table names it.
sheet::ValueList PaperSizes(sheet::ListSource&) {
    return {.values = {0, 1, 2}, .texts = {"0", "1", "2"}};
}
constexpr std::array kPaperRows = {
    ListBinding(IDC_SAMPLE_COLOUR_MODE, key::PG_PSIZE, &PaperSizes, sheet::AbsentT::First),
    CheckBinding(IDC_SAMPLE_COLLATE, key::OUT_SMX)};
constexpr std::array kSpecialRows = {CheckBinding(IDC_SAMPLE_COLLATE, key::BUILD_COVER_REVERSE),
                                     CheckBinding(IDC_SAMPLE_COMPOSITE, key::OUT_SMX)};

// The conflict check of the changed option against the mixed sizes over what the page shows: its warning
// refuses the leave.
int WarnsBesideMixedSizes(CPrintOptionPropPage& page, OptionKey changed, int controlId) {
    ddb::CPrintOption scratch;
    page.CopyToScratchRecord(&scratch);
    if (page.AskConflict(scratch, changed, key::OUT_SMX) != CONFLICT_DECLINED)
        return 1;
    page.SetPendingFocus(controlId);
    return 0;
}

// A question in place of the paper page's warning: it asks to change the mixed sizes to what they are, so
// that OK changes nothing and the leave is refused with no other box.
int AsksBesideMixedSizes(CPrintOptionPropPage& page) {
    ddb::CPrintOption scratch;
    page.CopyToScratchRecord(&scratch);
    const std::string size = GetOptionValue(&scratch, key::PG_PSIZE);
    if (size == "0" || GetOptionValue(&scratch, key::OUT_SMX) != "1")
        return 1;
    platform::ShowMessageBox(Question(key::PG_PSIZE, size.c_str(), key::OUT_SMX, "1", "1"),
                             platform::MsgBox_OkCancel | platform::MsgBox_IconWarning);
    page.SetPendingFocus(IDC_SAMPLE_COLOUR_MODE);
    return 0;
}

struct WalkCase {
    const char* name;
    LeaveFn paperLeave;
    const char* reported;
};

TEST(InvariantTable, WalksKnownRefusalIsAWarningNotAQuestion) {
    const WalkCase cases[] = {
        {"the paper page warns",
         [](CPrintOptionPropPage& page) {
             return WarnsBesideMixedSizes(page, key::PG_PSIZE, IDC_SAMPLE_COLOUR_MODE);
         },
         ""},
        {"the paper page asks, and refuses once answered", AsksBesideMixedSizes, "no box shows the refusal"},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        pagetest::SheetSubject subject;
        subject.pageInfoPath =
            WritePageInfo("KitWalk.txt", {Listed(kFirstType, kFirstRows), Listed(PageType_Page, kPaperRows),
                                          Listed(PageType_Special, kSpecialRows)});
        subject.pages = {
            {FindPageSlot(kFirstType, SheetMode_Printer), Factory(kFirstRows, {})},
            {FindPageSlot(PageType_Page, SheetMode_Printer), Factory(kPaperRows, c.paperLeave)},
            {FindPageSlot(PageType_Special, SheetMode_Printer),
             Factory(kSpecialRows,
                     [](CPrintOptionPropPage& page) {
                         return WarnsBesideMixedSizes(page, key::BUILD_COVER_REVERSE, IDC_SAMPLE_COLLATE);
                     })},
        };
        subject.walkSteps = 0;
        subject.knownRefusal = true;
        ExpectReported(
            Reported([&] { pagetest::ExpectRevisitKeepsRecord(subject, pagetest::RevisitRecordT::Walk); }),
            c.reported);
    }
}

// ---- The untouched visit of the build-option mode: only the flags a commit writes whatever the boxes show

TEST(InvariantTable, BuildOptionVisitKeepsTheFlagsNoCommitWrites) {
    for (const bool faulty : {false, true}) {
        SCOPED_TRACE(faulty ? "a store that sets a flag" : "a sound store");
        const std::string pageInfo =
            WritePageInfo("KitBuildOption.txt", {StandInPage(), Listed(kFirstType, kFirstRows)});
        ExpectReported(Reported([&] {
                           pagetest::ExpectPageInvariants(
                               {.factory = Factory(kFirstRows, {}, faulty),
                                .slot = FindPageSlot(kFirstType, SheetMode_BuildOpt),
                                .pageInfoPath = pageInfo,
                                .standInPageType = kStandInPageType,
                                .modes = {SheetMode_BuildOpt}});
                       }),
                       faulty ? "flag of CL_CMODE" : "");
    }
}

// ---- What the store tables compare

// A whole-number option by its number, a text option by its bytes.
TEST(StoredValues, DifferencesCompareTextOptionsByTheirText) {
    struct Case {
        const char* name;
        Values record;
        Values expected;
        bool holds;
    };
    const Case cases[] = {
        {"a number", {{key::OUT_PGST, "7"}}, {{key::OUT_PGST, "7"}}, true},
        {"another number", {{key::OUT_PGST, "7"}}, {{key::OUT_PGST, "8"}}, false},
        {"a number against a text that is none", {{key::OUT_PGST, "12"}}, {{key::OUT_PGST, "12.50"}}, false},
        {"a text", {{key::USR_MLAD, "12.50"}}, {{key::USR_MLAD, "12.50"}}, true},
        {"a text of a number against its whole part",
         {{key::USR_MLAD, "12.50"}},
         {{key::USR_MLAD, "12"}},
         false},
        {"a text of a whole number against a decimal",
         {{key::USR_MLAD, "12"}},
         {{key::USR_MLAD, "12.50"}},
         false},
        {"an empty text against -1", {{key::USR_MLAD, ""}}, {{key::USR_MLAD, "-1"}}, false},
        {"an empty text", {{key::USR_MLAD, ""}}, {{key::USR_MLAD, ""}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Differences(With(c.record), c.expected).empty(), c.holds) << c.name;
}

TEST(StoredValues, StoreTableComparesTextOptionsByTheirText) {
    ScriptedServices services;
    const std::string pageInfo = WritePageInfo(
        "KitStoreTable.txt",
        {StandInPage(), Listed(kFirstType, std::array{TextBinding(IDC_SAMPLE_MAIL, key::USR_MLAD, 20)})});
    PageSheet<CSampleOptionsPage> sheet(SheetMode_Printer, kFirstType, WithValues({}), kDefaultModel,
                                        pageInfo);
    const StoreCase held[] = {
        {"a decimal text kept", {{key::USR_MLAD, "12.50"}}, [](HWND) {}, {{key::USR_MLAD, "12.50"}}}};
    const StoreCase whole[] = {
        {"a decimal text kept", {{key::USR_MLAD, "12.50"}}, [](HWND) {}, {{key::USR_MLAD, "12"}}}};
    const StoreCase empty[] = {
        {"an empty text kept", {{key::USR_MLAD, ""}}, [](HWND) {}, {{key::USR_MLAD, "-1"}}}};
    sheet.Run(
        [&](CSampleOptionsPage&, HWND page) {
            RunStoreCases(sheet, page, std::span<const StoreCase>(held), StoredAsT::Number);
            EXPECT_NONFATAL_FAILURE(
                RunStoreCases(sheet, page, std::span<const StoreCase>(whole), StoredAsT::Number),
                "USR_MLAD=12.50(12)");
            EXPECT_NONFATAL_FAILURE(
                RunStoreCases(sheet, page, std::span<const StoreCase>(empty), StoredAsT::Number),
                "USR_MLAD=(-1)");
        },
        PSBTN_CANCEL);
}

} // namespace
