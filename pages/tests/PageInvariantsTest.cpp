// The invariants of every page class the settings library registers, in every sheet mode that shows it (the
// checks are the framework's, sheet/pagetest/PageInvariants.h): a page is covered by registering it.
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageStore.h"

#include "sheet/PageRegistry.h"
#include "sheet/pagetest/PageInvariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Every registered page class with its slot, taken from the settings library's registration; the registry is
// left empty again, so each run registers only the page under test.
struct RegisteredPage {
    int slot;
    PageFactory factory;
};
const std::vector<RegisteredPage>& RegisteredPages() {
    static const std::vector<RegisteredPage> pages = [] {
        pages::RegisterOptionPages();
        std::vector<RegisteredPage> found;
        for (int slot = 0; slot < static_cast<int>(kPageSlots.size()); ++slot)
            if (PageFactory factory = RegisterPageFactory(slot, {}))
                found.push_back({slot, std::move(factory)});
        return found;
    }();
    return pages;
}

class PageInvariants : public ::testing::TestWithParam<int> {};

TEST_P(PageInvariants, InEverySheetMode) {
    const auto& pages = RegisteredPages();
    const auto found = std::find_if(pages.begin(), pages.end(),
                                    [](const RegisteredPage& page) { return page.slot == GetParam(); });
    ASSERT_NE(found, pages.end());
    pagetest::ExpectPageInvariants({.factory = found->factory,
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

} // namespace
