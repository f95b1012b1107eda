/*
 * Checks the line readers. LinesOf drains any LineReader and is shared by these tests, and
 * MemoryLineReader splits in-memory buffers. TextFile reads a file up to a byte limit given to
 * Open, tells through IsComplete whether all of it fit, and reports a FileCause when opening
 * fails. On Windows the test holds its own handles to check which sharing Open tolerates.
 */
#include "platform/Files.h"
#include "platform/TextFile.h"

#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#ifdef MORVEK_WINDOWS
#include <windows.h>
#endif

#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(platform::LineReader& reader) {
    std::vector<std::string> lines;
    // Starts non-empty so that the check after the loop shows that the failing read clears the
    // line.
    std::string line = "junk";
    while (reader.ReadString(line))
        lines.push_back(line);
    EXPECT_TRUE(line.empty());
    return lines;
}

struct LineCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

TEST(MemoryLineReader, SplitsLinesAsTextModeDoes) {
    // Only LF ends a line, and only one CR right before it is dropped: "a\r\r\n" gives "a\r",
    // while a CR at the very end or inside a line stays.
    const LineCase cases[] = {
        {"empty buffer", "", {}},
        {"LF ends", "a\nb\n", {"a", "b"}},
        {"CR LF ends", "a\tb\r\nc\r\n", {"a\tb", "c"}},
        {"last line without end", "a\r\nb", {"a", "b"}},
        {"last line ends in CR", "a\r\nb\r", {"a", "b\r"}},
        {"empty lines stay", "\n\r\n\n", {"", "", ""}},
        {"CR inside a line stays", "a\rb\r\n", {"a\rb"}},
        {"several CRs before LF: one is the line end's", "a\r\r\n", {"a\r"}},
        {"trailing tab kept", "a\t\r\n", {"a\t"}},
        {"zero bytes kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const LineCase& c : cases) {
        platform::MemoryLineReader reader(c.bytes);
        EXPECT_EQ(LinesOf(reader), c.lines) << c.name;
    }
}

TEST(TextFile, ReadsAWholeFileAndClosesIt) {
    const std::string path = platform::JoinPath(testsupport::TestTempDir(), "lines.txt");
    ASSERT_TRUE(testsupport::WriteAll(path, "one\r\ntwo\r\n"));
    platform::TextFile file;
    // The limit 1024 exceeds the 10-byte file, so all of it is read and IsComplete is true.
    ASSERT_EQ(file.Open(path, 1024), platform::FileCause_None);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_TRUE(file.IsComplete());
    EXPECT_EQ(LinesOf(file), (std::vector<std::string>{"one", "two"}));
    file.Close();
    EXPECT_FALSE(file.IsOpen());
    std::string line;
    // Once the file is closed, ReadString answers false.
    EXPECT_FALSE(file.ReadString(line));
}

TEST(TextFile, ALongerFileIsCutAndMarkedIncomplete) {
    const std::string path = platform::JoinPath(testsupport::TestTempDir(), "long.txt");
    ASSERT_TRUE(testsupport::WriteAll(path, "0123456789\n"));
    platform::TextFile file;
    // A 4-byte limit keeps "0123" of the 11-byte file, and the cut piece still comes back as a
    // line without its end.
    ASSERT_EQ(file.Open(path, 4), platform::FileCause_None);
    EXPECT_FALSE(file.IsComplete());
    EXPECT_EQ(LinesOf(file), (std::vector<std::string>{"0123"}));
}

TEST(TextFile, FailedOpensTellTheirCause) {
    const std::string dir = testsupport::TestTempDir();
    platform::TextFile file;
    // A missing file in an existing folder is FileNotFound, while a path through a missing folder
    // is BadPath, as is the empty path.
    EXPECT_EQ(file.Open(platform::JoinPath(dir, "missing"), 10), platform::FileCause_FileNotFound);
    EXPECT_EQ(file.Open(platform::JoinPath(platform::JoinPath(dir, "no-such-folder"), "x"), 10),
              platform::FileCause_BadPath);
    EXPECT_EQ(file.Open(dir, 10), platform::FileCause_AccessDenied); // a folder
    EXPECT_EQ(file.Open("", 10), platform::FileCause_BadPath);
    EXPECT_FALSE(file.IsOpen());
}

#ifdef MORVEK_WINDOWS
TEST(TextFile, AnotherReaderDoesNotStopTheReadButAWriterDoes) {
    const std::string path = platform::JoinPath(testsupport::TestTempDir(), "shared.txt");
    ASSERT_TRUE(testsupport::WriteAll(path, "a\n"));
    platform::TextFile file;
    {
        // Another program reading the same file at this moment (a second settings window).
        HANDLE reader = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(reader, INVALID_HANDLE_VALUE);
        // Open succeeds while another handle reads with read sharing only, so Open itself asks for
        // no more than read access.
        EXPECT_EQ(file.Open(path, 10), platform::FileCause_None);
        EXPECT_EQ(LinesOf(file), (std::vector<std::string>{"a"}));
        ::CloseHandle(reader);
    }
    HANDLE writer = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    // A handle that writes makes Open fail even though it shares writing, so Open does not let
    // others write meanwhile.
    EXPECT_EQ(file.Open(path, 10), platform::FileCause_SharingViolation);
    ::CloseHandle(writer);
}
#endif

} // namespace
