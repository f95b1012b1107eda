/*
 * Holds a page-information file as rows of cells read by the CSV reader, lets tests query and
 * rewrite its item rows, and writes it back. An item row has at least PageInfoCellCount cells and
 * a first cell other than "#". Rows are matched by their PageType and ControlId cells, read as
 * integers. PageRows lays out one row per item of a PageInfoPage, and AddPage and AddItem append
 * such rows. ListPage, CopyPage and GiveBulkBoxes edit the rows of one page type, and Write saves
 * Text() in the test temporary directory.
 */
#include "sheet/pagetest/PageInfoEditor.h"

#include "optionmodel/CsvReader.h"
#include "platform/TextFile.h"
#include "testsupport/TestData.h"

#include <algorithm>
#include <optional>

namespace pagetest {
namespace {

constexpr std::size_t Index(PageInfoCell cell) {
    return static_cast<std::size_t>(cell);
}

std::string JoinConditions(const PageInfoItem& item) {
    std::string text;
    for (const std::string& condition : item.Conditions) {
        if (condition.empty())
            break;
        // Conditions are joined with ";;" and stop at the first empty one: {"a", "b", "", "c"}
        // gives "a;;b".
        text += (text.empty() ? "" : ";;") + condition;
    }
    return text;
}

} // namespace

std::vector<PageInfoEditor::Row> PageRows(const PageInfoPage& page, int order) {
    std::vector<PageInfoEditor::Row> rows;
    int itemOrder = 1;
    for (const PageInfoItem& item : page.Items) {
        // The row has PageInfoCellCount cells from the start; cells this function does not set
        // (11, 18) stay empty.
        PageInfoEditor::Row cells(PageInfoCellCount);
        const auto number = [](int value) { return std::to_string(value); };
        // A first cell of "x" keeps the row from reading as a "#" row, which IsItemRow skips.
        cells[0] = "x";
        cells[1] = page.Name;
        cells[2] = number(page.PageType);
        cells[3] = number(page.ExtraValue);
        cells[4] = page.CaptionPath;
        // A page's own nonzero Order wins over the order the caller passes.
        cells[5] = number(page.Order != 0 ? page.Order : order);
        // Items are numbered 1, 2, 3… in the order the page lists them.
        cells[6] = number(itemOrder++);
        cells[7] = number(item.ControlId);
        cells[8] = item.Caption;
        cells[9] = number(item.ApplyCaption);
        cells[10] = item.GroupCaption;
        cells[12] = number(item.ControlKind);
        cells[13] = number(item.Placement);
        cells[14] = number(item.PlaceLeft);
        cells[15] = number(item.PlaceTop);
        cells[16] = number(item.PlaceRight);
        cells[17] = number(item.PlaceBottom);
        cells[19] = number(item.Visibility);
        cells[20] = item.DisableStates;
        cells[21] = item.OptionKey;
        cells[22] = number(item.IsOption);
        cells[23] = item.ColorModes;
        cells[24] = number(item.LumpCheckRef);
        cells[25] = number(item.TemplateCheckRef);
        cells[26] = number(item.CommonCheckRef);
        cells[27] = number(item.ImpositionLock);
        cells[28] = number(item.ExtraValue);
        cells[29] = JoinConditions(item);
        cells[30] = item.DependencyRule;
        cells[31] = item.DependentPages;
        cells[32] = item.PrinterModels;
        rows.push_back(std::move(cells));
    }
    return rows;
}

// WritePageInfo starts an editor from an empty text and adds every row itself.
PageInfoEditor::PageInfoEditor(const std::string& bytes) {
    platform::MemoryLineReader lines(bytes);
    CCSVReader reader(lines);
    m_Rows = reader.GetRows();
}

PageInfoEditor PageInfoEditor::Of(const std::string& path) {
    return PageInfoEditor(testsupport::ReadAll(path));
}

bool PageInfoEditor::IsItemRow(const Row& row) {
    return row.size() >= PageInfoCellCount && row[0] != "#";
}

int PageInfoEditor::IntCell(const Row& row, PageInfoCell cell) {
    // A cell past the row's end reads as 0.
    return Index(cell) < row.size() ? ParsePageInfoInt(row[Index(cell)]) : 0;
}

int PageInfoEditor::EditItems(int pageType, const std::function<void(Row&)>& edit) {
    int seen = 0;
    for (Row& row : m_Rows)
        if (IsItemRow(row) && IntCell(row, PageInfoCell::PageType) == pageType) {
            edit(row);
            ++seen;
        }
    return seen;
}

// Only the first row with both the page type and the control id is changed; false when no row
// matches.
bool PageInfoEditor::SetItemCell(int pageType, int controlId, PageInfoCell cell, const std::string& value) {
    for (Row& row : m_Rows)
        if (IsItemRow(row) && IntCell(row, PageInfoCell::PageType) == pageType &&
            IntCell(row, PageInfoCell::ControlId) == controlId) {
            row[Index(cell)] = value;
            return true;
        }
    return false;
}

// A page counts as listed only when a row has a nonzero page order; HasPage below accepts any item
// row of the type.
bool PageInfoEditor::ListsPage(int pageType) const {
    for (const Row& row : m_Rows)
        if (IsItemRow(row) && IntCell(row, PageInfoCell::PageType) == pageType &&
            IntCell(row, PageInfoCell::PageOrder) != 0)
            return true;
    return false;
}

bool PageInfoEditor::HasPage(int pageType) const {
    for (const Row& row : m_Rows)
        if (IsItemRow(row) && IntCell(row, PageInfoCell::PageType) == pageType)
            return true;
    return false;
}

int PageInfoEditor::ListPage(int pageType, int order) {
    int changed = 0;
    EditItems(pageType, [&](Row& row) {
        // Only rows at order 0 are changed, so a result of 0 means the page is already listed or
        // absent.
        if (IntCell(row, PageInfoCell::PageOrder) == 0) {
            Cell(row, PageInfoCell::PageOrder) = std::to_string(order);
            ++changed;
        }
    });
    return changed;
}

void PageInfoEditor::GiveBulkBoxes(int pageType) {
    EditItems(pageType, [](Row& row) {
        // Only rows bound to an option (a nonempty key) get a check-column reference of "1".
        if (!Cell(row, PageInfoCell::OptionKey).empty())
            Cell(row, PageInfoCell::LumpCheckRef) = "1";
    });
}

void PageInfoEditor::CopyPage(int fromPageType, int toPageType, int order) {
    std::vector<Row> copies;
    // Only listed rows are copied; the copies are collected first and appended after the loop,
    // which keeps the loop from iterating over rows it adds.
    for (const Row& row : m_Rows)
        if (IsItemRow(row) && IntCell(row, PageInfoCell::PageType) == fromPageType &&
            IntCell(row, PageInfoCell::PageOrder) != 0) {
            Row copy = row;
            Cell(copy, PageInfoCell::PageType) = std::to_string(toPageType);
            Cell(copy, PageInfoCell::PageOrder) = std::to_string(order);
            copies.push_back(std::move(copy));
        }
    m_Rows.insert(m_Rows.end(), copies.begin(), copies.end());
}

bool PageInfoEditor::AddItem(int pageType, const PageInfoItem& item) {
    std::optional<Row> first;
    int lastOrder = 0;
    for (const Row& row : m_Rows) {
        if (!IsItemRow(row) || IntCell(row, PageInfoCell::PageType) != pageType)
            continue;
        // A control id the page already has adds nothing and returns false.
        if (IntCell(row, PageInfoCell::ControlId) == item.ControlId)
            return false;
        if (!first)
            first = row;
        lastOrder = std::max(lastOrder, IntCell(row, PageInfoCell::ItemOrder));
    }
    // A page type with no rows cannot take an item: the new row's page cells come from an existing
    // row.
    if (!first)
        return false;
    PageInfoPage page;
    page.Items = {item};
    // The row is laid out from a one-item page, then its page cells are taken from the page's
    // first row. Its item order is one past the highest: orders 1 and 3 give 4.
    Row added = PageRows(page, 0).front();
    for (PageInfoCell cell : {PageInfoCell::PageName, PageInfoCell::PageType, PageInfoCell::PageExtraValue,
                              PageInfoCell::CaptionPath, PageInfoCell::PageOrder})
        Cell(added, cell) = Cell(*first, cell);
    Cell(added, PageInfoCell::ItemOrder) = std::to_string(lastOrder + 1);
    m_Rows.push_back(std::move(added));
    return true;
}

void PageInfoEditor::AddPage(const PageInfoPage& page, int order) {
    for (Row& row : PageRows(page, order))
        m_Rows.push_back(std::move(row));
}

std::string PageInfoEditor::Text() const {
    std::string text;
    for (const Row& row : m_Rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            text += (i > 0 ? "\t" : "") + row[i];
        text += "\r\n";
    }
    return text;
}

std::string PageInfoEditor::Write(const std::string& fileName) const {
    const std::string path = testsupport::TestTempDir() + "\\" + fileName;
    // An empty path tells the caller the write failed.
    return testsupport::WriteAll(path, Text()) ? path : std::string();
}

} // namespace pagetest
