// Page-list texts from a job: each line of the input is one exception page's list. Every field is parsed,
// the lists go into the editor's working lists and page map, the last line claims its pages over the others
// and the list is normalised. The map must stay sorted, free of overlaps and within the job's pages, and
// every element must name an entry of the list.
#include "rules/ExceptionPageMap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

void CheckMap(const ddb::CSpecialPageLists& lists) {
    const auto& map = lists.PageMap();
    Check(map.size() <= static_cast<std::size_t>(ddb::MaxSpecialPage));
    for (std::size_t i = 0; i < map.size(); ++i) {
        Check(map[i].m_Page >= 1 && map[i].m_Page <= map[i].m_LastPage &&
              map[i].m_LastPage <= ddb::MaxSpecialPage);
        Check(map[i].m_Open == 0 || (map[i].m_LastPage == ddb::MaxSpecialPage && i + 1 == map.size()));
        if (i > 0)
            Check(map[i - 1].m_LastPage < map[i].m_Page);
        bool named = false;
        for (const auto& entry : lists.ExceptionPages())
            named = named || entry.m_Id == map[i].m_Id;
        Check(named);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<ddb::ExceptionPageItem> items;
    for (std::size_t start = 0; start <= input.size() && items.size() < 64;) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos)
            end = input.size();
        ddb::ExceptionPageItem item;
        item.m_PageList = std::string(input.substr(start, end - start));
        std::vector<std::string> fields;
        ddb::SplitPageList(item.m_PageList, fields);
        for (const std::string& field : fields) {
            int first = 0;
            int last = 0;
            ddb::ParsePageListField(field, first, last, true);
            ddb::ParsePageListField(field, first, last, false);
        }
        items.push_back(std::move(item));
        start = end + 1;
    }
    const ddb::ExceptionPageItem claim = items.back();
    items.pop_back();

    ddb::CSpecialPageLists lists;
    lists.LoadLists({}, items);
    CheckMap(lists);
    const int conflict = lists.FindPageConflict(claim, -1);
    Check(conflict >= -1 && conflict < static_cast<int>(lists.ExceptionPages().size()));
    if (!items.empty())
        lists.RemoveClaimedPages(items.front().m_PageList);
    lists.ClaimPages(claim);
    lists.NormalizeExceptionList();
    lists.RenumberExceptionIds();
    lists.RebuildPageMap();
    CheckMap(lists);
    // A normalised list claims its pages once more the same way.
    const auto before = lists.PageMap();
    lists.NormalizeExceptionList();
    lists.RenumberExceptionIds();
    lists.RebuildPageMap();
    Check(lists.PageMap() == before);
    return 0;
}
