// The page map of the special-pages editor: runs of pages, never overlapping, sorted by page.
#include "rules/ExceptionPageMap.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace ddb {

namespace {

// A field's pages within the job's pages: false when none is left (a malformed or reversed field).
bool ClampRun(int& first, int& last) {
    first = std::max(first, 1);
    last = std::min(last, MaxSpecialPage);
    return first <= last;
}

std::string RunText(int first, int last, bool open) {
    if (open)
        return std::to_string(first) + "-";
    if (first == last)
        return std::to_string(first);
    return std::to_string(first) + "-" + std::to_string(last);
}

} // namespace

// ---- The working lists

void CSpecialPageLists::LoadLists(const std::vector<SlipSheetItem>& slipSheets,
                                  const std::vector<ExceptionPageItem>& exceptionPages) {
    m_ExceptionPages.clear();
    m_SlipSheets.clear();
    m_ExceptionPages.reserve(exceptionPages.size());
    for (const ExceptionPageItem& item : exceptionPages) {
        ExceptionPageEntry entry;
        CopyExceptionPageItem(item, entry.m_Item);
        m_ExceptionPages.push_back(std::move(entry));
    }
    m_SlipSheets = slipSheets;
    RenumberExceptionIds();
    RebuildPageMap();
}

void CSpecialPageLists::WriteBack(std::vector<SlipSheetItem>& slipSheets,
                                  std::vector<ExceptionPageItem>& exceptionPages) const {
    slipSheets.clear();
    exceptionPages.clear();
    for (const ExceptionPageEntry& entry : m_ExceptionPages)
        exceptionPages.push_back(entry.m_Item);
    slipSheets = m_SlipSheets;
}

int CSpecialPageLists::FindSlipSheetAtPosition(const SlipSheetItem& item, int excluded) const {
    for (std::size_t i = 0; i < m_SlipSheets.size(); ++i) {
        const SlipSheetItem& other = m_SlipSheets[i];
        if (static_cast<int>(i) == excluded || other.m_Position != item.m_Position)
            continue;
        if (item.m_Position != 1 || other.m_Page == item.m_Page)
            return static_cast<int>(i);
    }
    return -1;
}

// ---- The page map

void CSpecialPageLists::RenumberExceptionIds() {
    std::int32_t id = 0;
    for (ExceptionPageEntry& entry : m_ExceptionPages)
        entry.m_Id = id++;
    m_NextId = id;
}

int CSpecialPageLists::NextExceptionId() {
    return m_NextId++;
}

void CSpecialPageLists::RebuildPageMap() {
    m_PageMap.clear();
    // Every field of every entry as a run, laid down in the order of its first page (list order among equal
    // first pages), so that each run takes over what the runs before it claimed of its pages.
    std::vector<SpecialPageRef> runs;
    std::vector<std::string> fields;
    std::int32_t k = 0;
    for (ExceptionPageEntry& entry : m_ExceptionPages) {
        entry.m_Id = k;
        fields.clear();
        SplitPageList(entry.m_Item.m_PageList, fields);
        for (const std::string& field : fields) {
            int first = 0;
            int last = 0;
            ParsePageListField(field, first, last, false);
            const bool open = last == 0;
            if (open)
                last = MaxSpecialPage;
            if (ClampRun(first, last))
                runs.push_back({k, first, last, open ? 1 : 0});
        }
        ++k;
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const SpecialPageRef& a, const SpecialPageRef& b) { return a.m_Page < b.m_Page; });
    for (const SpecialPageRef& run : runs)
        ClaimRun(run.m_Id, run.m_Page, run.m_LastPage, run.m_Open != 0);
}

int CSpecialPageLists::FindPageConflict(const ExceptionPageItem& item, int excluded) const {
    std::vector<std::string> fields;
    SplitPageList(item.m_PageList, fields);
    for (const std::string& field : fields) {
        int first = 0;
        int last = 0;
        ParsePageListField(field, first, last, true);
        if (last < first)
            continue;
        for (const SpecialPageRef& element : m_PageMap) {
            if (element.m_Page > last)
                break;
            if (element.m_LastPage < first)
                continue;
            for (std::size_t i = 0; i < m_ExceptionPages.size(); ++i)
                if (m_ExceptionPages[i].m_Id == element.m_Id && static_cast<int>(i) != excluded)
                    return static_cast<int>(i);
        }
    }
    return -1;
}

void CSpecialPageLists::ClaimPages(const ExceptionPageItem& item) {
    std::vector<std::string> fields;
    SplitPageList(item.m_PageList, fields);
    for (const std::string& field : fields) {
        int first = 0;
        int last = 0;
        ParsePageListField(field, first, last, false);
        const bool open = last == 0;
        if (open)
            last = MaxSpecialPage;
        const std::int32_t id = NextExceptionId();
        if (ClampRun(first, last))
            ClaimRun(id, first, last, open);
        ExceptionPageEntry entry;
        entry.m_Id = id;
        CopyExceptionPageItem(item, entry.m_Item);
        m_ExceptionPages.push_back(std::move(entry));
    }
}

void CSpecialPageLists::NormalizeExceptionList() {
    // The entries by id (ids are unique), so that a long list is normalised in one pass.
    std::unordered_map<std::int32_t, const ExceptionPageItem*> byId;
    for (const ExceptionPageEntry& entry : m_ExceptionPages)
        byId.emplace(entry.m_Id, &entry.m_Item);
    // The new list is built in the spare list, whose storage is kept from the last normalisation.
    std::vector<ExceptionPageEntry>& list = m_SpareList;
    list.clear();
    list.reserve(m_PageMap.size());
    for (std::size_t i = 0; i < m_PageMap.size();) {
        // A run: elements of one id whose pages follow one another without a gap.
        const SpecialPageRef& head = m_PageMap[i];
        std::size_t j = i + 1;
        while (j < m_PageMap.size() && m_PageMap[j].m_Id == head.m_Id &&
               m_PageMap[j].m_Page == m_PageMap[j - 1].m_LastPage + 1)
            ++j;
        const bool open = j == m_PageMap.size() && m_PageMap.back().m_Open != 0;
        const auto source = byId.find(head.m_Id);
        AppendRun(list, head.m_Page, m_PageMap[j - 1].m_LastPage,
                  source != byId.end() ? source->second : nullptr, open);
        i = j;
    }
    m_ExceptionPages.swap(list);
}

bool CSpecialPageLists::FindExceptionById(int id, ExceptionPageEntry& entry) const {
    for (const ExceptionPageEntry& candidate : m_ExceptionPages)
        if (candidate.m_Id == id) {
            entry.m_Id = candidate.m_Id;
            CopyExceptionPageItem(candidate.m_Item, entry.m_Item);
            return true;
        }
    return false;
}

void CSpecialPageLists::AddExceptionRun(std::vector<ExceptionPageEntry>& list, int first, int last, int id,
                                        bool open) {
    ExceptionPageEntry found;
    AppendRun(list, first, last, FindExceptionById(id, found) ? &found.m_Item : nullptr, open);
}

void CSpecialPageLists::AppendRun(std::vector<ExceptionPageEntry>& list, int first, int last,
                                  const ExceptionPageItem* source, bool open) {
    ExceptionPageEntry entry;
    if (source != nullptr)
        CopyExceptionPageItem(*source, entry.m_Item);
    entry.m_Item.m_PageList = RunText(first, last, open);
    entry.m_Id = NextExceptionId();
    list.push_back(std::move(entry));
}

bool CSpecialPageLists::IsPageInRange(int lower, int upper, const SpecialPageRef& element) {
    return lower <= element.m_Page && element.m_LastPage <= upper;
}

void CSpecialPageLists::RemoveClaimedPages(std::string_view pageList) {
    std::vector<std::string> fields;
    SplitPageList(pageList, fields);
    for (const std::string& field : fields) {
        int first = 0;
        int last = 0;
        ParsePageListField(field, first, last, true);
        if (ClampRun(first, last))
            RemovePages(first, last);
    }
}

void CSpecialPageLists::RemovePages(int first, int last) {
    // The elements that reach into first .. last form one stretch of the sorted map (their last pages are
    // sorted as well): the first element ending at or after `first` up to the last beginning at or before
    // `last`.
    auto begin = std::lower_bound(m_PageMap.begin(), m_PageMap.end(), first,
                                  [](const SpecialPageRef& e, int page) { return e.m_LastPage < page; });
    auto end = begin;
    while (end != m_PageMap.end() && end->m_Page <= last)
        ++end;
    if (begin == end)
        return;
    std::vector<SpecialPageRef> kept;
    if (!IsPageInRange(first, MaxSpecialPage, *begin)) // the part before the removed pages ends the claim
        kept.push_back({begin->m_Id, begin->m_Page, first - 1, 0});
    const SpecialPageRef& tail = *(end - 1);
    if (tail.m_LastPage > last) // the part behind them keeps an open claim open
        kept.push_back({tail.m_Id, last + 1, tail.m_LastPage, tail.m_Open});
    const auto at = m_PageMap.erase(begin, end);
    m_PageMap.insert(at, kept.begin(), kept.end());
}

void CSpecialPageLists::ClaimRun(int id, int first, int last, bool open) {
    RemovePages(first, last);
    auto at = std::lower_bound(m_PageMap.begin(), m_PageMap.end(), first,
                               [](const SpecialPageRef& e, int page) { return e.m_Page < page; });
    m_PageMap.insert(at, SpecialPageRef{id, first, last, open ? 1 : 0});
}

} // namespace ddb
