/*
 * Builds page-info files for page tests and reads ComboBoxEx items back out of dialog pages.
 * PageInfoCopy writes one listed copy of the printer's Japanese or English page info per process,
 * choosing by the flag CopyEnglishPageInfo sets, so that call only matters before the first
 * PageInfoCopy. PageInfoWith, PageInfoListingAs and PageInfoWithBulkBoxes each load that copy, or
 * a given path, edit it and write a new file under their own name. IconEntries, EntryTexts,
 * MarkedTexts and NamesOptions turn control contents into values tests can assert on.
 */
#include "sheet/pagetest/PageSheet.h"
#include "sheet/pagetest/PageHarness.h"

#include "rules/ConflictRules.h"
#include "testsupport/TestData.h"

#include <commctrl.h>

namespace pagetest {

PageInfoPage StandInPage() {
    PageInfoPage standIn;
    standIn.Name = "Other";
    standIn.PageType = kStandInPageType;
    standIn.CaptionPath = "Other";
    standIn.Items = {Item(1, "")};
    return standIn;
}

namespace {

// `source` (the printer's Japanese or English set) with every page listed, written as `name`.
std::string WriteEveryPageCopy(const std::string& source, const std::string& name) {
    // ReadAll waits while another program holds the file.
    PageInfoEditor file = PageInfoEditor::Of(source);
    int lastPage = -1;
    int itemOrder = 0;
    // Only item rows whose first cell is "P" and whose page order is 0 are changed; every other
    // row is written out as read.
    for (PageInfoEditor::Row& row : file.Rows()) {
        if (!PageInfoEditor::IsItemRow(row) || row[0] != "P" ||
            PageInfoEditor::IntCell(row, PageInfoCell::PageOrder) != 0)
            continue;
        const int pageType = PageInfoEditor::IntCell(row, PageInfoCell::PageType);
        // Item order counts consecutive rows of one page type and restarts at 1 on a new type:
        // types 5, 5, 7 give item orders 1, 2, 1 and page orders 905, 905, 907.
        itemOrder = pageType == lastPage ? itemOrder + 1 : 1;
        lastPage = pageType;
        PageInfoEditor::Cell(row, PageInfoCell::PageOrder) = std::to_string(900 + pageType);
        // A nonzero item order already in the file is kept, though the counter still advances past
        // it.
        if (PageInfoEditor::IntCell(row, PageInfoCell::ItemOrder) == 0)
            PageInfoEditor::Cell(row, PageInfoCell::ItemOrder) = std::to_string(itemOrder);
    }
    return file.Write(name);
}

// Read only when PageInfoCopy first runs; setting it afterwards changes nothing.
bool g_CopiesEnglish = false; // CopyEnglishPageInfo was called

} // namespace

void CopyEnglishPageInfo() {
    g_CopiesEnglish = true;
}
bool IsEnglishRun() {
    return g_CopiesEnglish;
}

const std::string& PageInfoCopy() {
    // Initialised once, so every caller shares one written file and its path.
    static const std::string path = WriteEveryPageCopy(
        g_CopiesEnglish ? sheettest::EnglishPrinterPageInfoPath() : sheettest::PrinterPageInfoPath(),
        "POptUI_PageInfo_Printer");
    return path;
}

std::string PageInfoWith(const std::string& name, int pageType, std::initializer_list<CellChange> changes) {
    PageInfoEditor file = PageInfoEditor::Of(PageInfoCopy());
    // The first change that cannot be applied returns an empty string and nothing is written.
    for (const CellChange& change : changes)
        if (!file.SetItemCell(pageType, change.controlId, change.cell, change.value))
            return {};
    return file.Write(name);
}

std::string PageInfoListingAs(int pageType, int fromPageType, const std::string& name) {
    PageInfoEditor file = PageInfoEditor::Of(PageInfoCopy());
    file.CopyPage(fromPageType, pageType, 9999);
    return file.Write(name);
}

std::string PageInfoWithBulkBoxes(int pageType, const std::string& pageInfoPath) {
    // An empty path falls back to the shared copy; page type 12 writes "POptUI_PageInfo_Bulk12".
    PageInfoEditor file = PageInfoEditor::Of(pageInfoPath.empty() ? PageInfoCopy() : pageInfoPath);
    file.GiveBulkBoxes(pageType);
    return file.Write("POptUI_PageInfo_Bulk" + std::to_string(pageType));
}

std::vector<IconEntry> IconEntries(HWND page, int id) {
    HWND combo = ::GetDlgItem(page, id);
    std::vector<IconEntry> entries;
    // CB_GETCOUNT returns CB_ERR (-1) on failure, which leaves the loop empty.
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE;
        item.iItem = i;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        const bool read = ::SendMessageA(combo, CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item)) != 0;
        // An item that cannot be read still yields an entry, with empty text and unmarked, so
        // indexes stay aligned with the combo.
        entries.push_back({text, read && item.iImage == 0});
    }
    return entries;
}

std::vector<std::string> EntryTexts(const std::vector<IconEntry>& entries) {
    std::vector<std::string> texts;
    for (const IconEntry& entry : entries)
        texts.push_back(entry.text);
    return texts;
}

std::vector<std::string> MarkedTexts(const std::vector<IconEntry>& entries) {
    std::vector<std::string> texts;
    for (const IconEntry& entry : entries)
        if (entry.marked)
            texts.push_back(entry.text);
    return texts;
}

::testing::AssertionResult NamesOptions(const std::string& text, OptionKey first, OptionKey second) {
    const std::string firstName = "\"" + GetOptionCaption(std::string(first)) + "-";
    const std::string secondName = "\"" + GetOptionCaption(std::string(second)) + "-";
    // Each name is a quote, the caption and a dash, so a length under 3 means the caption came
    // back empty.
    if (firstName.size() < 3 || secondName.size() < 3)
        return ::testing::AssertionFailure()
               << "no caption for " << std::string(first) << " or " << std::string(second);
    if (!text.starts_with(firstName))
        return ::testing::AssertionFailure()
               << "\"" << text << "\" does not begin with " << std::string(first);
    // The search starts after the first name, so the second option must follow it.
    if (text.find(secondName, firstName.size()) == std::string::npos)
        return ::testing::AssertionFailure()
               << "\"" << text << "\" does not name " << std::string(second) << " next";
    return ::testing::AssertionSuccess();
}

} // namespace pagetest
