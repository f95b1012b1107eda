#pragma once
// Test data of the output and layout pages beyond the harness: copies of the printer page-information file
// with cells of one page's items changed, for the cases that need an item the file does not give (a
// check-column box, a hidden line), and the record comparison of the build-option mode.
#include "PageHarness.h"

#include "testsupport/TestData.h"

#include <algorithm>
#include <cstring>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace pagetest {

// Cells of an item line (device/PageInfo.h, PageInfoItem).
inline constexpr std::size_t kVisibilityCell = 19;
inline constexpr std::size_t kLumpCheckCell = 24;
inline constexpr std::size_t kTemplateCheckCell = 25;

struct CellChange {
    int controlId;
    std::size_t cell;
    const char* value;
};

// The path of the copy (written into the program's temporary folder under the name given; empty when an item
// or cell is missing) in which the items of page type `pageType` have the cells changed.
inline std::string PageInfoWith(const std::string& name, int pageType,
                                std::initializer_list<CellChange> changes) {
    std::string info = testsupport::ReadAll(PageInfoCopy());
    const std::string page = "\t" + std::to_string(pageType) + "\t0\t";
    for (const CellChange& change : changes) {
        const std::size_t at = info.find(page);
        const std::size_t row = at == std::string::npos
                                    ? std::string::npos
                                    : info.find("\t" + std::to_string(change.controlId) + "\t", at);
        if (row == std::string::npos)
            return {};
        const std::size_t start = info.rfind("\r\n", row) + 2;
        const std::size_t end = info.find("\r\n", row);
        std::vector<std::string> cells;
        for (std::size_t from = start;;) {
            const std::size_t tab = info.find('\t', from);
            cells.push_back(info.substr(from, std::min(tab, end) - from));
            if (tab == std::string::npos || tab > end)
                break;
            from = tab + 1;
        }
        if (change.cell >= cells.size())
            return {};
        cells[change.cell] = change.value;
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i)
            line += (i != 0 ? "\t" : "") + cells[i];
        info = info.substr(0, start) + line + info.substr(end);
    }
    const std::string path = testsupport::TestTempDir() + "\\" + name;
    return testsupport::WriteAll(path, info) ? path : std::string();
}

// Every byte but the option flags (a committed page of the build-option mode writes its flags, whatever
// they were).
inline bool SameBytesButFlags(ddb::CPrintOption a, ddb::CPrintOption b) {
    std::memset(&a.m_Record.OptionFlagArray, 0, sizeof a.m_Record.OptionFlagArray);
    std::memset(&b.m_Record.OptionFlagArray, 0, sizeof b.m_Record.OptionFlagArray);
    return SameBytes(a, b);
}

} // namespace pagetest
