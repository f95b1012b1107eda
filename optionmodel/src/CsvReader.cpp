#include "optionmodel/CsvReader.h"

CCSVReader::CCSVReader(platform::LineReader& file) {
    std::string line;
    while (file.ReadString(line))
        m_Rows.push_back(ParseLine(line));
}

CCSVReader::Row CCSVReader::ParseLine(std::string_view line) {
    Row row;
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos)
        return row;
    std::size_t start = 0;
    while (tab != std::string_view::npos) {
        row.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
        tab = line.find('\t', start);
    }
    row.emplace_back(line.substr(start));
    return row;
}
