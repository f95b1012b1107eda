#pragma once
// The working lists of the special-pages editor and the map from pages to the exception entry that claims
// them. With the map the editor finds whether a new or changed exception page touches pages another entry
// claims, lets a new item take those pages over, and rebuilds its list so that every entry covers one run of
// pages, the entries in page order.
//
// The map holds RUNS of pages, not one element per page: an element claims the pages page .. lastPage (an
// open element every page from `page` to the end of the job, lastPage MaxSpecialPage). The elements never
// overlap and are sorted by page, so the map has at most one element per page and, for a list of F fields,
// at most 2F + 1 elements: a list of overlapping ranges read from a job cannot make millions of elements,
// and every operation is linear in the map or better.
//
// Overlapping claims of a list that was never normalised (a list read from a job) are resolved when the map
// is built: the fields are laid down in the order of their first page (equal first pages in list order), and
// each field takes its pages over from the fields laid before it, so an inner range cuts the outer one
// ("1-10" and "5" give 1-4, 5 and 6-10) and a later start cuts an open range.
//
// Ids: every entry has an id, unique within the list; RenumberExceptionIds makes them 0 .. n-1 and m_NextId
// n; NextExceptionId hands out ids above every id of the list.
#include "rules/SpecialPages.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ddb {

// One entry of the editor's exception list.
struct ExceptionPageEntry {
    std::int32_t m_Id = 0;
    ExceptionPageItem m_Item;
};

// One element of the page map: entry m_Id claims m_Page .. m_LastPage; with m_Open it claims every page from
// m_Page on (m_LastPage is then MaxSpecialPage).
struct SpecialPageRef {
    std::int32_t m_Id = 0;
    std::int32_t m_Page = 0;
    std::int32_t m_LastPage = 0;
    std::int32_t m_Open = 0;
    bool operator==(const SpecialPageRef&) const = default;
};

// Limits of the editor's lists.
inline constexpr std::size_t MaxSlipSheets = 250;
inline constexpr std::size_t MaxExceptionPages = 1000;

// The working lists and the page map of the special-pages editor (the editor dialog derives from it).
class CSpecialPageLists {
public:
    // ---- The working lists
    // Copies the caller's lists into the working lists (exception pages with ids 0 .. n-1), then builds the
    // map.
    void LoadLists(const std::vector<SlipSheetItem>& slipSheets,
                   const std::vector<ExceptionPageItem>& exceptionPages);
    // Replaces the caller's lists by the working lists (exception pages without ids, in working order).
    void WriteBack(std::vector<SlipSheetItem>& slipSheets,
                   std::vector<ExceptionPageItem>& exceptionPages) const;
    // The first working slip sheet other than `excluded` with the item's insert position and, for position 1,
    // its page; -1 when there is none.
    int FindSlipSheetAtPosition(const SlipSheetItem& item, int excluded = -1) const;

    // ---- The page map
    void RenumberExceptionIds();
    int NextExceptionId();
    void RebuildPageMap();
    // The index of an entry other than `excluded` (-1: none excluded) that claims a page of the item's page
    // list; -1 when there is none.
    int FindPageConflict(const ExceptionPageItem& item, int excluded) const;
    // Gives the pages of each field of the item's page list to a new entry (a copy of the item), taking them
    // from the entries that claimed them; the new entries are appended to the list.
    void ClaimPages(const ExceptionPageItem& item);
    // Rebuilds the list from the map: one entry per run of pages, in page order.
    void NormalizeExceptionList();
    // Copies the entry with the id; false when there is none.
    bool FindExceptionById(int id, ExceptionPageEntry& entry) const;
    // Appends a copy of the entry with the id (a default item when there is none) with the run's page-list
    // text ("%d-" open, "%d" one page, else "%d-%d") and a new id.
    void AddExceptionRun(std::vector<ExceptionPageEntry>& list, int first, int last, int id, bool open);
    // Whether the element lies wholly within lower .. upper: such elements go when those pages are removed
    // (an element that reaches beyond is cut to what lies outside).
    static bool IsPageInRange(int lower, int upper, const SpecialPageRef& element);
    // Removes the pages of a page list from the map (an open end counts to the last page): the pages an
    // edited entry claimed before the edit.
    void RemoveClaimedPages(std::string_view pageList);

    const std::vector<SlipSheetItem>& SlipSheets() const { return m_SlipSheets; }
    const std::vector<ExceptionPageEntry>& ExceptionPages() const { return m_ExceptionPages; }
    const std::vector<SpecialPageRef>& PageMap() const { return m_PageMap; }
    int GetNextId() const { return m_NextId; }

protected:
    // Removes the pages first .. last from the map, cutting elements that reach beyond them.
    void RemovePages(int first, int last);
    // Lays a run over the map: its pages are taken from the elements that claimed them.
    void ClaimRun(int id, int first, int last, bool open);
    // AddExceptionRun with the entry's item (null: a default item).
    void AppendRun(std::vector<ExceptionPageEntry>& list, int first, int last,
                   const ExceptionPageItem* source, bool open);

    std::vector<SlipSheetItem> m_SlipSheets;
    std::vector<ExceptionPageEntry> m_ExceptionPages;
    std::vector<SpecialPageRef> m_PageMap;
    std::int32_t m_NextId = 0;

private:
    std::vector<ExceptionPageEntry> m_SpareList; // storage of the list NormalizeExceptionList builds
};

} // namespace ddb
