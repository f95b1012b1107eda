// Feeds outside bytes to the tab-separated table reader as a whole file: every line must give one row, and
// the cells of a row joined with tabs must give the line back without the carriage returns that end it
// (they belong to the line end); a line without a tab that is a character of its own, not the second byte
// of a lead byte, gives no cells.
#include "optionmodel/CsvReader.h"
#include "platform/CodePage.h"
#include "platform/TextFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    platform::MemoryLineReader file(bytes);
    const CCSVReader reader(file);

    platform::MemoryLineReader lines(bytes);
    std::string line;
    std::size_t index = 0;
    while (lines.ReadString(line)) {
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (index >= reader.GetRows().size())
            std::abort();
        const CCSVReader::Row& row = reader.GetRows()[index++];
        if (platform::FindByte(line, '\t') == std::string::npos) {
            if (!row.empty())
                std::abort();
            continue;
        }
        std::string joined;
        for (std::size_t i = 0; i < row.size(); ++i)
            joined += (i == 0 ? "" : "\t") + row[i];
        if (joined != line)
            std::abort();
    }
    if (index != reader.GetRows().size())
        std::abort();
    return 0;
}
