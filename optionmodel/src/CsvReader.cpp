#include "optionmodel/CsvReader.h"

#include "platform/CodePage.h"

CCSVReader::CCSVReader(platform::LineReader& file) {
    std::string line;
    while (file.ReadString(line))
        m_Rows.push_back(ParseLine(line));
}

CCSVReader::Row CCSVReader::ParseLine(std::string_view line) {
    // Carriage returns at the end belong to the line end, whatever an editor made of it (CR CR LF from a
    // second conversion to CR LF, a last line ended by a lone CR): never to the last cell.
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    Row row;
    std::size_t start = 0;
    bool cut = false;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '\t') {
            row.emplace_back(line.substr(start, i - start));
            start = ++i;
            cut = true;
            continue;
        }
        // A lead byte takes the byte after it as its second byte, whatever that byte is (a tab too).
        i += platform::IsLeadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size() ? 2 : 1;
    }
    if (cut)
        row.emplace_back(line.substr(start));
    return row;
}
