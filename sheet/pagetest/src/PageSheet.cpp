#include "sheet/pagetest/PageSheet.h"
#include "sheet/pagetest/PageHarness.h"

#include "rules/ConflictRules.h"
#include "testsupport/TestData.h"

namespace pagetest {

PageInfoPage StandInPage() {
    PageInfoPage standIn;
    standIn.Name = "Other";
    standIn.PageType = kStandInPageType;
    standIn.CaptionPath = "Other";
    standIn.Items = {Item(1, "")};
    return standIn;
}

const std::string& PageInfoCopy() {
    static const std::string path = [] {
        // ReadAll waits while another program holds the file.
        PageInfoEditor file = PageInfoEditor::Of(sheettest::PrinterPageInfoPath());
        int lastPage = -1;
        int itemOrder = 0;
        for (PageInfoEditor::Row& row : file.Rows()) {
            if (!PageInfoEditor::IsItemRow(row) || row[0] != "P" ||
                PageInfoEditor::IntCell(row, PageInfoCell::PageOrder) != 0)
                continue;
            const int pageType = PageInfoEditor::IntCell(row, PageInfoCell::PageType);
            itemOrder = pageType == lastPage ? itemOrder + 1 : 1;
            lastPage = pageType;
            PageInfoEditor::Cell(row, PageInfoCell::PageOrder) = std::to_string(900 + pageType);
            if (PageInfoEditor::IntCell(row, PageInfoCell::ItemOrder) == 0)
                PageInfoEditor::Cell(row, PageInfoCell::ItemOrder) = std::to_string(itemOrder);
        }
        return file.Write("POptUI_PageInfo_Printer");
    }();
    return path;
}

std::string PageInfoWith(const std::string& name, int pageType, std::initializer_list<CellChange> changes) {
    PageInfoEditor file = PageInfoEditor::Of(PageInfoCopy());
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
    PageInfoEditor file = PageInfoEditor::Of(pageInfoPath.empty() ? PageInfoCopy() : pageInfoPath);
    file.GiveBulkBoxes(pageType);
    return file.Write("POptUI_PageInfo_Bulk" + std::to_string(pageType));
}

::testing::AssertionResult NamesOptions(const std::string& text, OptionKey first, OptionKey second) {
    const std::string firstName = "\"" + GetOptionCaption(std::string(first)) + "-";
    const std::string secondName = "\"" + GetOptionCaption(std::string(second)) + "-";
    if (firstName.size() < 3 || secondName.size() < 3)
        return ::testing::AssertionFailure()
               << "no caption for " << std::string(first) << " or " << std::string(second);
    if (!text.starts_with(firstName))
        return ::testing::AssertionFailure()
               << "\"" << text << "\" does not begin with " << std::string(first);
    if (text.find(secondName, firstName.size()) == std::string::npos)
        return ::testing::AssertionFailure()
               << "\"" << text << "\" does not name " << std::string(second) << " next";
    return ::testing::AssertionSuccess();
}

} // namespace pagetest
