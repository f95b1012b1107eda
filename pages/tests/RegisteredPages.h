#pragma once
// The page classes the settings library registers, for the test programs that run over every page: taken
// out of the process-wide registry once, which is left empty, so that a sheet a test makes shows only the
// pages it registers itself (ScopedPageRegistration).
#include "pages/PageStore.h"

#include "sheet/PageRegistry.h"

#include <algorithm>
#include <vector>

namespace pagetest {

struct RegisteredPage {
    int slot;
    PageFactory factory;
};

// Every registered page class with its slot, in slot order.
inline const std::vector<RegisteredPage>& RegisteredPages() {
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

// The registered page class of a slot, or nullptr.
inline const RegisteredPage* FindRegisteredPage(int slot) {
    const auto& pages = RegisteredPages();
    const auto found = std::find_if(pages.begin(), pages.end(),
                                    [slot](const RegisteredPage& page) { return page.slot == slot; });
    return found != pages.end() ? &*found : nullptr;
}

} // namespace pagetest
