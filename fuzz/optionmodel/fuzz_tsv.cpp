// Feeds outside bytes to the tab-separated table reader as a whole file, read through the platform's line
// reader as the page-information store reads it, and compares its rows with a table split here from the
// bytes by the rule itself, sharing no code with the reader or the line reader:
// - a line ends at a line feed; a file that ends in one has no empty line after it, an empty file has no
//   line, and the last line needs no line feed;
// - the carriage returns that end a line belong to its line end (CR LF, and the CR CR LF or lone last CR an
//   editor may leave), never to its last cell;
// - a line is walked character by character, a lead byte of code page 932 (0x81-0x9F, 0xE0-0xFC) and the
//   byte after it being one character; every tab that is a character of its own ends a cell, empty cells
//   included, and the text after the last such tab is the last cell; a line with no such tab gives a row
//   without cells, and every line gives a row.
#include "optionmodel/CsvReader.h"
#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

bool IsCp932LeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::vector<std::string> ExpectedCells(std::string_view line) {
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    std::vector<std::string> cells;
    std::string cell;
    bool cut = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (IsCp932LeadByte(byte) && i + 1 < line.size()) {
            cell += line[i];
            cell += line[++i];
        } else if (byte == '\t') {
            cells.push_back(cell);
            cell.clear();
            cut = true;
        } else {
            cell += line[i];
        }
    }
    if (cut)
        cells.push_back(cell);
    return cells;
}

Rows ExpectedRows(std::string_view bytes) {
    Rows rows;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        rows.push_back(ExpectedCells(bytes.substr(0, end)));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::MemoryLineReader file(bytes);
    const CCSVReader reader(file);
    if (reader.GetRows() != ExpectedRows(bytes))
        std::abort();
    return 0;
}
