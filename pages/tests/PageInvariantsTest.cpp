// The invariants of every page class the settings library registers, in every sheet mode that shows it (the
// checks are the framework's, sheet/pagetest/PageInvariants.h): a page is covered by registering it.
#include "sheet/pagetest/PageSheet.h"

#include "RegisteredPages.h"

#include "sheet/PageRegistry.h"
#include "sheet/pagetest/PageInvariants.h"
#include "testsupport/EnglishModule.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using pagetest::RegisteredPage;
using pagetest::RegisteredPages;

// MORVEK_TEST_LANGUAGE=en runs the whole table as an English user meets the pages: the English module current
// and the English set of the page information read. The run is not one of CTest's entries (it would double
// the suite's longest program); docs/building-and-testing.md says when to run it.
class EnglishRun : public ::testing::Environment {
public:
    void SetUp() override {
        const char* language = std::getenv("MORVEK_TEST_LANGUAGE");
        if (language == nullptr || std::string_view(language) != "en")
            return;
        m_Module.emplace();
        ASSERT_TRUE(m_Module->Loaded()) << testsupport::EnglishModulePath();
        pagetest::CopyEnglishPageInfo();
    }
    void TearDown() override { m_Module.reset(); }

private:
    std::optional<testsupport::EnglishModule> m_Module;
};
// GoogleTest owns the environment.
::testing::Environment* const g_EnglishRun = ::testing::AddGlobalTestEnvironment(new EnglishRun);

class PageInvariants : public ::testing::TestWithParam<int> {};

TEST_P(PageInvariants, InEverySheetMode) {
    const RegisteredPage* found = pagetest::FindRegisteredPage(GetParam());
    ASSERT_NE(found, nullptr);
    pagetest::ExpectPageInvariants({.factory = found->factory,
                                    .slot = found->slot,
                                    .pageInfoPath = pagetest::PageInfoCopy(),
                                    .standInPageType = pagetest::kStandInPageType});
}

// A number typed outside an edit's range stays there for correction, and the page cannot be left with it.
TEST_P(PageInvariants, RefusedNumberStaysInItsEdit) {
    const RegisteredPage* found = pagetest::FindRegisteredPage(GetParam());
    ASSERT_NE(found, nullptr);
    pagetest::ExpectRefusedNumbersStay({.factory = found->factory,
                                        .slot = found->slot,
                                        .pageInfoPath = pagetest::PageInfoCopy(),
                                        .standInPageType = pagetest::kStandInPageType});
}

std::vector<int> RegisteredSlots() {
    std::vector<int> slots;
    for (const RegisteredPage& page : RegisteredPages())
        slots.push_back(page.slot);
    return slots;
}

INSTANTIATE_TEST_SUITE_P(Registered, PageInvariants, ::testing::ValuesIn(RegisteredSlots()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const PageSlot& slot = kPageSlots[static_cast<std::size_t>(info.param)];
                             return std::string(slot.className) + "_" + std::to_string(slot.pageType);
                         });

// The whole settings sheet with every registered page: "OK, open again, show every page, OK" keeps every byte
// (forced values, the copy count of copies left unspecified among them, are the sheet's at OK, not a visited
// page's: the first OK writes them, the second keeps them), over the reset record and the defaults, the
// records made from the pages' rows, after random walks of changes, and over the records and changes in the
// window that set off every rule that sets an option from another; over a record that holds a pair of values
// a page's leave checks refuse (records made to hold one, and any of those above) the pages ask when they
// are left, the answers decide, and the record then stored revisits byte for byte, asking nothing. A walk's
// seed follows the test program's (--gtest_random_seed repeats it) and a failure names it.
struct RevisitCase {
    pagetest::RevisitRecordT which;
    int part = 0;
    int mode = SheetMode_Printer;
    PrinterModelT model = pagetest::kDefaultModel;
};

class RevisitKeepsRecord : public ::testing::TestWithParam<RevisitCase> {};

TEST_P(RevisitKeepsRecord, EveryPageShownAgain) {
    pagetest::SheetSubject subject{.pageInfoPath = pagetest::PageInfoCopy(),
                                   .mode = GetParam().mode,
                                   .model = GetParam().model,
                                   .part = GetParam().part};
    for (const RegisteredPage& page : RegisteredPages())
        subject.pages.emplace_back(page.slot, page.factory);
    if (GetParam().which != pagetest::RevisitRecordT::Walk) {
        pagetest::ExpectRevisitKeepsRecord(subject, GetParam().which);
        return;
    }
    const unsigned base = static_cast<unsigned>(::testing::UnitTest::GetInstance()->random_seed());
    for (unsigned walk = 0; walk < 3; ++walk) {
        subject.seed = base * 3 + walk;
        subject.knownRefusal = walk == 0;
        pagetest::ExpectRevisitKeepsRecord(subject, pagetest::RevisitRecordT::Walk);
    }
}

// The printer model whose colour modes take document-type lists of their own (the kit's model takes one list
// for every colour mode), so that the rule that follows them has something to change; the framework's
// samples run their invariants in it.
constexpr PrinterModelT kModelWithColourDocumentTypes = 15;

std::string CaseName(const RevisitCase& c) {
    constexpr std::array<const char*, 6> names = {"Reset",       "Populated", "Odd",
                                                  "RandomWalks", "Forced",    "ConflictingPairs"};
    std::string name = std::string(names[static_cast<std::size_t>(c.which)]) +
                       (c.which == pagetest::RevisitRecordT::Populated ? std::to_string(c.part) : "") +
                       (c.model != pagetest::kDefaultModel ? "Model" + std::to_string(c.model) : "");
    return c.mode == SheetMode_Printer ? name : "Mode" + std::to_string(c.mode) + "_" + name;
}

// Every sheet mode the page invariants run in: the records of every rule that sets an option from another in
// both models, the reset record and the defaults, and the pages' records of values they cannot show. The
// printer mode also runs the pages' records of values they can show, the records made to hold pairs the
// leave checks refuse, and the random walks (the costliest, once).
std::vector<RevisitCase> RevisitCases() {
    using pagetest::RevisitRecordT;
    std::vector<RevisitCase> cases;
    for (int mode = SheetMode_Sendwell; mode <= SheetMode_OneBitTemp; ++mode) {
        cases.push_back({RevisitRecordT::Reset, 0, mode});
        if (mode == SheetMode_Printer)
            for (int part = 0; part < 4; ++part)
                cases.push_back({RevisitRecordT::Populated, part, mode});
        cases.push_back({RevisitRecordT::Odd, 0, mode});
        if (mode == SheetMode_Printer) {
            cases.push_back({RevisitRecordT::ConflictingPairs, 0, mode});
            cases.push_back({RevisitRecordT::Walk, 0, mode});
        }
        cases.push_back({RevisitRecordT::Forced, 0, mode});
        cases.push_back({RevisitRecordT::Forced, 0, mode, kModelWithColourDocumentTypes});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Sheet, RevisitKeepsRecord, ::testing::ValuesIn(RevisitCases()),
                         [](const ::testing::TestParamInfo<RevisitCase>& info) {
                             return CaseName(info.param);
                         });

} // namespace
