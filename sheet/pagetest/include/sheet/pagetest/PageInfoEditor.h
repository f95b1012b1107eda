#pragma once
// Copies of page-information files with cells changed, for the tests that need a page or an item the file
// does not give (a page it keeps unlisted, a check-column box, a hidden line). The rows are read by the
// product's reader of the format (CCSVReader: every row kept, comments and rows the store would skip
// included, in file order) and written back one row a line, cells joined by tabs, lines ended by CR LF. The
// cells are those of device/PageInfo.h; a row with fewer than 33 cells is kept as it is and never edited.
#include "device/PageInfo.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pagetest {

// The cells of a data row (device/PageInfo.h lists them with their meaning).
enum class PageInfoCell : std::size_t {
    PageName = 1,
    PageType = 2,
    PageExtraValue = 3,
    CaptionPath = 4,
    PageOrder = 5,
    ItemOrder = 6,
    ControlId = 7,
    Caption = 8,
    Visibility = 19,
    OptionKey = 21,
    IsOption = 22,
    ColorModes = 23,
    LumpCheckRef = 24,
    TemplateCheckRef = 25,
    CommonCheckRef = 26,
    ImpositionLock = 27,
};

// The rows of one page-information file (tests only).
class PageInfoEditor {
public:
    using Row = std::vector<std::string>;

    // The rows of the bytes of a file.
    explicit PageInfoEditor(const std::string& bytes);
    // The rows of the file at the path (none when it cannot be read).
    static PageInfoEditor Of(const std::string& path);

    // Every row, in file order.
    std::vector<Row>& Rows() { return m_Rows; }
    const std::vector<Row>& Rows() const { return m_Rows; }
    // True for a data row (at least 33 cells, not a comment); only those are edited.
    static bool IsItemRow(const Row& row);
    static int IntCell(const Row& row, PageInfoCell cell);
    static std::string& Cell(Row& row, PageInfoCell cell) { return row[static_cast<std::size_t>(cell)]; }
    static const std::string& Cell(const Row& row, PageInfoCell cell) {
        return row[static_cast<std::size_t>(cell)];
    }

    // Runs the edit on every item row of the page type; answers how many rows it saw.
    int EditItems(int pageType, const std::function<void(Row&)>& edit);
    // Sets one cell of the item of a control on a page; false when the page has no item of the control.
    bool SetItemCell(int pageType, int controlId, PageInfoCell cell, const std::string& value);
    // True when a row of the page type has a page order other than 0 (the sheet shows the page).
    bool ListsPage(int pageType) const;
    // True when any row has the page type.
    bool HasPage(int pageType) const;
    // Gives the rows of the page type that carry page order 0 the order (the sheet then shows the page);
    // answers how many rows changed.
    int ListPage(int pageType, int order);
    // Gives every option item (a key in cell 21) of the page type a check-column box of its own (the "する"
    // box of the bulk-edit modes).
    void GiveBulkBoxes(int pageType);
    // Appends an item row of the page type (its page cells as the page's first row has them, the item after
    // the page's other items); false when the file has no row of the page type or already an item of the
    // control.
    bool AddItem(int pageType, const PageInfoItem& item);
    // Appends a copy of the listed rows of one page type under another type and page order.
    void CopyPage(int fromPageType, int toPageType, int order);
    // Appends the rows of a page: one per item, every cell written (the page's order, or `order` when 0,
    // items numbered in their order from 1).
    void AddPage(const PageInfoPage& page, int order = 0);

    // The file's bytes.
    std::string Text() const;
    // Writes the bytes under the name into the test program's temporary folder; answers the path (empty on
    // failure).
    std::string Write(const std::string& fileName) const;

private:
    std::vector<Row> m_Rows;
};

// The rows of a page, one per item, every cell written (items numbered in their order from 1); the page order
// is the page's own, or `order` when that is 0.
std::vector<PageInfoEditor::Row> PageRows(const PageInfoPage& page, int order);

} // namespace pagetest
