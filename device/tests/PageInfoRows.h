#pragma once
// Builders of page-information rows and files for the tests.
#include "device/PageInfo.h"

#include <array>
#include <string>
#include <vector>

namespace pageinfo_test {

// One data row: cell 0 "x", every other cell empty unless set.
struct TestRow {
    std::array<std::string, PageInfoCellCount> cells;

    TestRow() { cells[0] = "x"; }
    TestRow(std::string name, int pageType, std::string captionPath, int pageOrder, int controlId,
            int itemOrder = 0, std::string key = {}, int isOption = 0) {
        cells[0] = "x";
        cells[1] = std::move(name);
        cells[2] = std::to_string(pageType);
        cells[4] = std::move(captionPath);
        cells[5] = std::to_string(pageOrder);
        cells[6] = std::to_string(itemOrder);
        cells[7] = std::to_string(controlId);
        cells[21] = std::move(key);
        cells[22] = std::to_string(isOption);
    }
    TestRow& Set(std::size_t cell, std::string value) {
        cells[cell] = std::move(value);
        return *this;
    }
    std::string Line() const {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                line += '\t';
            line += cells[i];
        }
        return line;
    }
};

// The rows as a file written on Windows (CR LF after every line).
inline std::string FileText(const std::vector<std::string>& lines, const char* lineEnd = "\r\n") {
    std::string text;
    for (const std::string& line : lines)
        text += line + lineEnd;
    return text;
}

// A store read from file text without touching the single instance.
CPageInfo ReadStore(const std::string& text);

std::vector<int> PageTypes(const CPageInfo& store);
std::vector<int> ItemIds(const PageInfoPage& page);

} // namespace pageinfo_test
