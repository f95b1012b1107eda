#include "optionmodel/CsvReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<CCSVReader::Row>;

struct CsvCase {
    const char* name;
    std::string bytes;
    Rows rows;
};

TEST(CsvReader, CutsEveryLineAtEachTab) {
    const CsvCase cases[] = {
        {"three cells", "a\tb\tc\n", {{"a", "b", "c"}}},
        {"line ending in a tab", "a\t\n", {{"a", ""}}},
        {"one tab", "\t\n", {{"", ""}}},
        {"two tabs in a row", "a\t\tb\n", {{"a", "", "b"}}},
        {"no tab gives no cells", "abc\n\nx\ty\n", {{}, {}, {"x", "y"}}},
        {"last line without line end", "a\tb\r\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"CR LF not in the last cell", "a\t\r\n", {{"a", ""}}},
        // Carriage returns at the end of a line are its line end, never the last cell's: of "\r\r\n" (a file
        // converted to CR LF twice) text mode leaves one CR in the line, and a file may end in a lone CR.
        {"CR CR LF", "a\tb\r\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"CR CR CR LF", "a\tb\r\r\r\n", {{"a", "b"}}},
        {"CR at the end of the file", "a\tb\r", {{"a", "b"}}},
        {"CR after a last tab", "a\t\r\r\n", {{"a", ""}}},
        {"CR inside a cell stays", "a\rb\tc\n", {{"a\rb", "c"}}},
        {"quotes, commas and blanks stay", "\"a,b\"\t c \n", {{"\"a,b\"", " c "}}},
        // The search goes character by character: a lone lead byte takes the tab after it for its second
        // byte.
        {"tab after a lone lead byte", "\x81\tb\n", {{}}},
        {"tab after a lone lead byte in a later cell", "x\ta\x81\tb\tc\n", {{"x", "a\x81\tb", "c"}}},
        {"lead byte at the end of the line", "x\ta\x81\n", {{"x", "a\x81"}}},
        {"double-byte cells", "\x95\x5c\t\x83\x5c\n", {{"\x95\x5c", "\x83\x5c"}}},
    };
    for (const CsvCase& c : cases) {
        platform::MemoryLineReader file(c.bytes);
        CCSVReader reader(file);
        EXPECT_EQ(reader.GetRows(), c.rows) << c.name;
    }
}

TEST(CsvReader, ReadsOnlyTheRemainingLines) {
    platform::MemoryLineReader file("skip\ta\nkeep\tb\n");
    std::string first;
    ASSERT_TRUE(file.ReadString(first));
    CCSVReader reader(file);
    EXPECT_EQ(reader.GetRows(), (Rows{{"keep", "b"}}));
}

} // namespace
