// Reads arbitrary bytes as a page-information file and asks the store every query, checking the store's
// invariants: at most one page per page type, every item's control identifier in range, the filled conditions
// first, and every answer for an index out of range the default one.
#include "device/PageInfo.h"
#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

void CheckItem(const PageInfoItem& item) {
    Check(item.ControlId >= PageInfoFirstControlId && item.ControlId <= PageInfoLastControlId);
    Check(item.ApplyCaption == 0 || item.ApplyCaption == 1);
    Check(item.IsOption == 0 || item.IsOption == 1);
    bool ended = false;
    for (const std::string& condition : item.Conditions) {
        if (condition.empty())
            ended = true;
        else
            Check(!ended);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::MemoryLineReader lines(std::string(reinterpret_cast<const char*>(data), size));
    CPageInfo store;
    store.ReadRows(lines);

    std::set<int> types;
    for (int i = 0; i < store.GetPageCount(); ++i) {
        const PageInfoPage page = store.GetPage(i);
        Check(CPageInfo::IsValidPageType(page.PageType));
        Check(page.Order != 0 && !page.CaptionPath.empty());
        Check(types.insert(page.PageType).second);
        Check(store.GetPageType(i) == page.PageType && store.GetPageName(i) == page.Name);
        Check(store.FindPageByType(page.PageType) == i);
        Check(store.FindPageIndex(page.PageType, true) <= i);
        for (const PageInfoItem& item : page.Items) {
            CheckItem(item);
            const PageInfoItem keyed = store.FindItemByKey(item.OptionKey);
            if (keyed.ControlId != 0)
                CheckItem(keyed);
            (void)store.GetPageNameOfKey(item.OptionKey);
        }
    }
    Check(store.GetPageCount() <= PageTypeCount);
    Check(store.GetPage(store.GetPageCount()) == PageInfoPage{});
    Check(store.GetPageType(-1) == -1);
    for (int type = -1; type <= PageTypeCount; ++type) {
        const int folded = store.FindPageIndex(type, true);
        Check(folded >= -1 && folded < store.GetPageCount());
        Check((store.FindPageByType(type) >= 0) == (types.count(type) > 0));
    }
    store.RemoveBulkEditPages();
    Check(store.FindPageByType(PageType_Info) < 0 && store.FindPageByType(PageType_InfoTemp) < 0);
    store.RemovePageAt(0);
    return 0;
}
