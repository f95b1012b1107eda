/*
 * Loads a page-information file of delimited rows into one process-wide store of pages, each
 * holding its ordered control items, and answers lookups by page index, page type and option key.
 * GetInstance creates the store or reuses it, and reloads it only when a different name is asked
 * for. Load opens the file under a size bound, and ReadRows parses into a temporary store and then
 * moves its pages, keyed items and malformed-row count into this one. ParseRows groups rows by
 * page type and places pages and items by their order numbers. It also copies every option item
 * into a second list that key lookups search.
 */
#include "device/PageInfo.h"
#include "platform/Spans.h"

#include "optionmodel/CsvReader.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/TextUtilities.h"
#include "platform/Format.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"
#include "resources/StringIds.h"

#include <climits>
#include <memory>

namespace {

// A page-information file of every page and option line is well below 200 kilobytes; a larger file is not
// read (items are placed by walking the page's items, so the bound also bounds the work).
constexpr std::size_t kMaxPageInfoFileBytes = 1024u * 1024u;

// The one store shared by every GetInstance caller. It lives until DeleteInstance resets it, and a
// later GetInstance with a name builds a new one.
std::unique_ptr<CPageInfo> g_PageInfo;

using Row = CCSVReader::Row;

// Column index of each field in a row. Cell 0 is only checked for the "#" comment marker, and
// columns 11 and 18 are never read.
enum CellT : std::size_t {
    Cell_Name = 1,
    Cell_PageType = 2,
    Cell_PageExtra = 3,
    Cell_CaptionPath = 4,
    Cell_PageOrder = 5,
    Cell_ItemOrder = 6,
    Cell_ControlId = 7,
    Cell_Caption = 8,
    Cell_ApplyCaption = 9,
    Cell_GroupCaption = 10,
    Cell_ControlKind = 12,
    Cell_Placement = 13,
    Cell_PlaceLeft = 14,
    Cell_PlaceTop = 15,
    Cell_PlaceRight = 16,
    Cell_PlaceBottom = 17,
    Cell_Visibility = 19,
    Cell_DisableStates = 20,
    Cell_OptionKey = 21,
    Cell_IsOption = 22,
    Cell_ColorModes = 23,
    Cell_LumpCheckRef = 24,
    Cell_TemplateCheckRef = 25,
    Cell_CommonCheckRef = 26,
    Cell_ImpositionLock = 27,
    Cell_ItemExtra = 28,
    Cell_Conditions = 29,
    Cell_DependencyRule = 30,
    Cell_DependentPages = 31,
    Cell_PrinterModels = 32,
};
// ParseRows pads rows to PageInfoCellCount cells before any CellT index is used. A column added
// past Cell_PrinterModels must therefore raise that count too, or short rows would be indexed past
// their end.
static_assert(Cell_PrinterModels + 1 == PageInfoCellCount);

// An empty or non-numeric cell reads as 0, and a cell with leading digits reads as those digits
// (see ParsePageInfoInt).
std::int32_t IntCell(const Row& row, CellT cell) {
    return ParsePageInfoInt(row[cell]);
}
// Any nonzero number sets the flag, so "2" and "-1" both give 1.
std::int32_t FlagCell(const Row& row, CellT cell) {
    return IntCell(row, cell) != 0 ? 1 : 0;
}

// The page cells are read from every row. ParseRows starts a new page only when they name a valid
// page type with a caption path that differs from the current page's type.
PageInfoPage ReadPageCells(const Row& row) {
    PageInfoPage page;
    page.Name = row[Cell_Name];
    page.PageType = IntCell(row, Cell_PageType);
    page.ExtraValue = IntCell(row, Cell_PageExtra);
    page.CaptionPath = row[Cell_CaptionPath];
    page.Order = IntCell(row, Cell_PageOrder);
    return page;
}

PageInfoItem ReadItemCells(const Row& row) {
    PageInfoItem item;
    item.Order = IntCell(row, Cell_ItemOrder);
    item.ControlId = IntCell(row, Cell_ControlId);
    item.Caption = row[Cell_Caption];
    item.ApplyCaption = FlagCell(row, Cell_ApplyCaption);
    item.GroupCaption = row[Cell_GroupCaption];
    item.ControlKind = IntCell(row, Cell_ControlKind);
    item.Placement = IntCell(row, Cell_Placement);
    item.PlaceLeft = IntCell(row, Cell_PlaceLeft);
    item.PlaceTop = IntCell(row, Cell_PlaceTop);
    item.PlaceRight = IntCell(row, Cell_PlaceRight);
    item.PlaceBottom = IntCell(row, Cell_PlaceBottom);
    item.Visibility = IntCell(row, Cell_Visibility);
    item.DisableStates = row[Cell_DisableStates];
    item.OptionKey = row[Cell_OptionKey];
    item.IsOption = FlagCell(row, Cell_IsOption);
    item.ColorModes = row[Cell_ColorModes];
    item.LumpCheckRef = IntCell(row, Cell_LumpCheckRef);
    item.TemplateCheckRef = IntCell(row, Cell_TemplateCheckRef);
    item.CommonCheckRef = IntCell(row, Cell_CommonCheckRef);
    item.ImpositionLock = IntCell(row, Cell_ImpositionLock);
    item.ExtraValue = IntCell(row, Cell_ItemExtra);
    std::string conditions = row[Cell_Conditions];
    // Each SplitEscapedToken call takes the next ";;"-separated token off the front of the copy.
    // An empty token stops the loop, so any condition after an empty one is dropped, and tokens
    // past PageInfoMaxConditions are ignored.
    for (std::size_t n = 0; n < PageInfoMaxConditions && !conditions.empty(); ++n) {
        std::string condition = SplitEscapedToken(conditions, ";;");
        if (condition.empty())
            break;
        item.Conditions[n] = std::move(condition);
    }
    item.DependencyRule = row[Cell_DependencyRule];
    item.DependentPages = row[Cell_DependentPages];
    item.PrinterModels = row[Cell_PrinterModels];
    return item;
}

// These four types are counted as a single page by FindPageIndex when folding.
bool IsLayoutPageType(int pageType) {
    return pageType == PageType_Layout || pageType == PageType_Imposition || pageType == PageType_Booklet ||
           pageType == PageType_RepeatPrint;
}

// Whether the name holds a folder (a drive alone is none): its folder part ends in a separator.
bool HasFolderPart(std::string_view name) {
    const std::string folder = platform::FolderPartOf(name);
    return !folder.empty() && folder.back() != ':';
}

// A file-not-found cause gets its own message with only the path. Every other cause shows its
// number together with the path.
void ShowOpenFailure(int cause, const std::string& path) {
    const std::string text =
        cause == platform::FileCause_FileNotFound
            ? platform::FormatPrintf(platform::LoadResString(IDS_PAGEINFO_NOT_FOUND), {path})
            : platform::FormatPrintf(platform::LoadResString(IDS_PAGEINFO_ERROR), {cause, path});
    platform::ShowMessageBox(text, platform::MsgBox_Ok | platform::MsgBox_IconError);
}

} // namespace

// Skips leading whitespace and reads an optional sign, then digits up to the first non-digit. So "
// 12abc" gives 12, "" or "x" give 0, and "-" gives 0.
std::int32_t ParsePageInfoInt(std::string_view cell) {
    std::size_t i = 0;
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < cell.size() && isSpace(cell[i]))
        ++i;
    bool negative = false;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-'))
        negative = cell[i++] == '-';
    long long value = 0;
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) {
        value = value * 10 + (cell[i] - '0');
        // The cap is INT32_MAX + 1 rather than INT32_MAX so that the negative range reaches
        // INT32_MIN. "-2147483648" and "-9999999999" both give INT32_MIN, while "9999999999" is
        // clamped to INT32_MAX on the last line.
        if (value > static_cast<long long>(INT32_MAX) + 1)
            value = static_cast<long long>(INT32_MAX) + 1; // saturated; further digits change nothing
    }
    if (negative)
        return static_cast<std::int32_t>(-value);
    return value > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(value);
}

// Maps a 1-based entry number to a value: 1 to 1, 2 to 3, 3 to 4 and 4 to 0. Any other entry gives
// -1, which callers must treat as no mapping.
int ColorModeEntryToValue(int entry) {
    switch (entry) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 0;
        default:
            return -1;
    }
}

// With no store yet, an empty name returns nullptr and creates nothing. An empty name, or the name
// already loaded, returns the existing store without rereading the file. A new name clears and
// reloads the same object, so pointers handed out earlier stay valid but now see the new file.
// m_Name is set before Load, so after a failed load, asking again for that name returns the empty
// store without retrying or showing the message again.
CPageInfo* CPageInfo::GetInstance(const std::string& pageInfoName) {
    if (!g_PageInfo) {
        if (pageInfoName.empty())
            return nullptr;
        g_PageInfo = std::make_unique<CPageInfo>();
    } else if (pageInfoName.empty() || pageInfoName == g_PageInfo->m_Name) {
        return g_PageInfo.get();
    }
    CPageInfo& store = *g_PageInfo;
    store.Clear();
    store.m_Name = pageInfoName;
    store.SetFilePath(pageInfoName);
    store.Load();
    return &store;
}

void CPageInfo::DeleteInstance() {
    g_PageInfo.reset();
}

// Resets the name and path as well, so the next GetInstance with any nonempty name reloads.
void CPageInfo::Clear() {
    m_Pages.clear();
    m_Name.clear();
    m_FilePath.clear();
    m_KeyedItems.clear();
    m_MalformedRows = 0;
}

void CPageInfo::SetFilePath(const std::string& pageInfoName) {
    // A name with a folder is used as the path as given. Otherwise GetHostModulePath builds the
    // path from the bare name.
    m_FilePath = HasFolderPart(pageInfoName) ? pageInfoName : GetHostModulePath(pageInfoName);
}

// An empty path does nothing. An open failure, a partial read or a file that yields no page each
// shows one message. After GetInstance's Clear, each such failure leaves the store with no pages.
void CPageInfo::Load() {
    MORVEK_SPAN("page-information store: read");
    if (m_FilePath.empty())
        return;
    platform::TextFile file;
    // The byte bound stops the read of an oversized file, which then fails the IsComplete check
    // below.
    const int cause = file.Open(m_FilePath, kMaxPageInfoFileBytes);
    if (cause != platform::FileCause_None) {
        ShowOpenFailure(cause, m_FilePath);
        return;
    }
    if (!file.IsComplete()) {
        // Cut short (too large or a read error): nothing of it is used.
        file.Close();
        ShowOpenFailure(platform::FileCause_Generic, m_FilePath);
        return;
    }
    ReadRows(file);
    file.Close();
    // A file that gives no page would open no window, and nothing would say why: the user is told as for a
    // file that cannot be read.
    if (m_Pages.empty())
        ShowOpenFailure(platform::FileCause_Generic, m_FilePath);
}

// A fresh local store is used so that the lists and the malformed-row count start empty whatever
// this store held. Only those three results are moved in, so this store's m_Name and m_FilePath
// are kept.
void CPageInfo::ReadRows(platform::LineReader& lines) {
    CPageInfo parsed;
    {
        CCSVReader reader(lines);
        parsed.ParseRows(reader.GetRows());
    }
    m_Pages = std::move(parsed.m_Pages);
    m_KeyedItems = std::move(parsed.m_KeyedItems);
    m_MalformedRows = parsed.m_MalformedRows;
}

// Rows belong to the current page until a row names a different valid page type with a nonempty
// caption path. The finished page is then inserted by its order, and a type already stored is
// pulled back out so that its later rows extend it. Example: with row types 3, 3, 5, 3, page 3
// takes rows 1 and 2 and page 5 takes row 3. At row 4, page 5 is inserted, page 3 is taken back
// out, and row 4's item is added to it. A page whose order is 0 is never stored, and its items are
// lost.
void CPageInfo::ParseRows(const std::vector<std::vector<std::string>>& rows) {
    PageInfoPage current;
    Row padded;
    for (const Row& cells : rows) {
        // An empty row is counted as malformed, while a "#" comment row is skipped without being
        // counted.
        if (cells.empty()) {
            ++m_MalformedRows;
            continue;
        }
        if (cells[0] == "#")
            continue;
        // An editor that trims trailing tabs leaves a row without its trailing empty cells: they read as
        // empty.
        const Row* rowCells = &cells;
        // The same padded buffer is reused for each short row, so every CellT index stays within
        // the row that is read.
        if (cells.size() < PageInfoCellCount) {
            padded = cells;
            padded.resize(PageInfoCellCount);
            rowCells = &padded;
        }
        const Row& row = *rowCells;
        PageInfoPage rowPage = ReadPageCells(row);
        // A row that repeats the current page type continues that page, so every item row may also
        // carry the page cells.
        if (IsValidPageType(rowPage.PageType) && !rowPage.CaptionPath.empty() &&
            rowPage.PageType != current.PageType) {
            if (IsValidPageType(current.PageType) && current.Order != 0)
                InsertPageByOrder(std::move(current));
            current = std::move(rowPage);
            // When the type is already stored, the stored copy with its earlier items replaces the
            // fields just read from this row. It is removed from m_Pages so that it is inserted
            // only once, by its order, when it ends.
            if (const int stored = FindPageByType(current.PageType); stored >= 0) {
                current = m_Pages[static_cast<std::size_t>(stored)];
                RemovePageAt(stored);
            }
        }
        PageInfoItem item = ReadItemCells(row);
        // Rows whose control id lies outside the id range add no item. They can still start a page
        // through the check above.
        if (item.ControlId < PageInfoFirstControlId || item.ControlId > PageInfoLastControlId)
            continue;
        // The option item is copied here before the move below, so FindItemByKey finds it even if
        // its page is later dropped for having order 0.
        if (item.IsOption)
            m_KeyedItems.push_back(item);
        // Nonzero orders are inserted after every earlier item whose order is not greater, while
        // order 0 is appended. Ordering therefore holds only between the appended runs. Example:
        // orders 5 and then 0 give [5,0], and a later 3 stops at the 0 to give [5,0,3].
        if (item.Order != 0)
            InsertItemByOrder(current.Items, std::move(item));
        else
            current.Items.push_back(std::move(item));
    }
    // This flushes the last page, which otherwise would be left out.
    if (IsValidPageType(current.PageType) && !current.CaptionPath.empty() && current.Order != 0)
        InsertPageByOrder(std::move(current));
}

// Stops at the first page whose order is greater than or equal to the new one, so an equal order
// goes in front. Example: inserting order 3 into [1,3,3] puts it at index 1, before the existing
// 3s.
void CPageInfo::InsertPageByOrder(PageInfoPage page) {
    auto it = m_Pages.begin();
    while (it != m_Pages.end() && it->Order < page.Order)
        ++it;
    m_Pages.insert(it, std::move(page));
}

// Walks back from the end past items with a greater order, so equal orders keep their file order.
// Example: inserting 3 into [1,3,5] puts it at index 2.
void CPageInfo::InsertItemByOrder(std::vector<PageInfoItem>& items, PageInfoItem item) {
    auto it = items.end();
    while (it != items.begin() && std::prev(it)->Order > item.Order)
        --it;
    items.insert(it, std::move(item));
}

// Returns the page by value; an index out of range gives a default-constructed page.
PageInfoPage CPageInfo::GetPage(int index) const {
    MORVEK_SPAN("page-information store: page copy");
    if (index < 0 || index >= GetPageCount())
        return {};
    return m_Pages[static_cast<std::size_t>(index)];
}

int CPageInfo::GetPageType(int index) const {
    return (index < 0 || index >= GetPageCount()) ? -1 : m_Pages[static_cast<std::size_t>(index)].PageType;
}

std::string CPageInfo::GetPageName(int index) const {
    return (index < 0 || index >= GetPageCount()) ? std::string{}
                                                  : m_Pages[static_cast<std::size_t>(index)].Name;
}

std::string CPageInfo::GetPageCaptionPath(int index) const {
    return (index < 0 || index >= GetPageCount()) ? std::string{}
                                                  : m_Pages[static_cast<std::size_t>(index)].CaptionPath;
}

// Without folding, this is the plain position. With folding, all layout-type pages count as one
// slot held by the first of them, and any layout type asked for matches that first one. Example:
// for types [Info, Layout, Imposition, X], asking for X passes one extra layout page and returns 3
// - 1 = 2, and asking for Booklet returns 1. A type that is not present returns -1.
int CPageInfo::FindPageIndex(int pageType, bool fold) const {
    if (!fold)
        return FindPageByType(pageType);
    const bool wantLayout = IsLayoutPageType(pageType);
    int folded = 0;
    bool layoutPassed = false;
    for (int i = 0; i < GetPageCount(); ++i) {
        const int type = m_Pages[static_cast<std::size_t>(i)].PageType;
        const bool isLayout = IsLayoutPageType(type);
        if (type == pageType || (isLayout && wantLayout))
            return i - folded;
        if (isLayout) {
            if (layoutPassed)
                ++folded;
            layoutPassed = true;
        }
    }
    return -1;
}

// Returns the first match. ParseRows stores at most one page per type.
int CPageInfo::FindPageByType(int pageType) const {
    for (int i = 0; i < GetPageCount(); ++i) {
        if (m_Pages[static_cast<std::size_t>(i)].PageType == pageType)
            return i;
    }
    return -1;
}

void CPageInfo::RemovePageAt(int index) {
    if (index < 0 || index >= GetPageCount())
        return;
    m_Pages.erase(m_Pages.begin() + index);
}

// Both lookups are unfolded, so each index is a real position in m_Pages. The second lookup runs
// after the first removal, so its index is already shifted.
void CPageInfo::RemoveBulkEditPages() {
    if (const int info = FindPageIndex(PageType_Info, false); info >= 0)
        RemovePageAt(info);
    if (const int infoTemp = FindPageIndex(PageType_InfoTemp, false); infoTemp >= 0)
        RemovePageAt(infoTemp);
}

// Searches only the option items in m_KeyedItems and returns the first match, or a
// default-constructed item if none matches.
PageInfoItem CPageInfo::FindItemByKey(std::string_view key) const {
    MORVEK_SPAN("page-information store: item by key");
    for (const PageInfoItem& item : m_KeyedItems) {
        if (KeyIs(item.OptionKey, key))
            return item;
    }
    return {};
}

// Searches every item of the stored pages, option or not. It can therefore find keys that
// FindItemByKey misses, and it misses keys whose pages were dropped.
std::string CPageInfo::GetPageNameOfKey(std::string_view key) const {
    for (const PageInfoPage& page : m_Pages) {
        for (const PageInfoItem& item : page.Items) {
            if (KeyIs(item.OptionKey, key))
                return page.Name;
        }
    }
    return {};
}
