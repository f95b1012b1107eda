#pragma once
// The tab-separated table reader: turns every line of an open text file into a row of cells cut at each tab.
// There is no quoting and no escaping: quotes, commas and blanks are ordinary bytes of a cell, and a tab
// that is a character of its own always separates.
#include "platform/TextFile.h"

#include <string>
#include <string_view>
#include <vector>

class CCSVReader {
public:
    using Row = std::vector<std::string>;

    // Reads all remaining lines of file at once (one row per line, in file order). The file stays the
    // caller's: it is neither kept nor closed.
    explicit CCSVReader(platform::LineReader& file);
    virtual ~CCSVReader() = default;
    CCSVReader(const CCSVReader&) = delete;
    CCSVReader& operator=(const CCSVReader&) = delete;

    // The rows; they live as long as the reader.
    const std::vector<Row>& GetRows() const { return m_Rows; }

    // The cells of one line: every piece before a tab is a cell (empty pieces too) and the text after the
    // last tab is the last cell (empty when the line ends in a tab). Carriage returns at the end of the line
    // are part of its line end, never of its last cell. A line without any tab, the empty line
    // included, gives a row without cells. The tabs are searched character by character: a lead byte of the
    // code page and the byte after it are one character, so a tab right after a lone lead byte is that
    // character's second byte and separates nothing.
    static Row ParseLine(std::string_view line);

private:
    std::vector<Row> m_Rows;
};
