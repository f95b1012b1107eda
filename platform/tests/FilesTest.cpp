/*
 * Tests the file helpers against a temp folder: existence checks, bounded reads, all-or-nothing
 * reading through a scripted read callback, atomic replacement, and path splitting. The path cases
 * include CP932 double-byte characters whose trail byte is 0x5C.
 */
#include "platform/Files.h"

#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Files, ReadsAFileAndRefusesAFolder) {
    const std::string dir = testsupport::TestTempDir();
    const std::string path = platform::JoinPath(dir, "a.bin");
    // The content holds a NUL byte, so a read that stopped at a terminator would show up as a
    // mismatch.
    ASSERT_TRUE(testsupport::WriteAll(path, std::string("x\0y", 3)));
    EXPECT_TRUE(platform::FileExists(path));
    EXPECT_FALSE(platform::FileExists(dir));
    EXPECT_TRUE(platform::DirectoryExists(dir));
    // value_or("?") turns a missing result into a failed comparison instead of an exception.
    EXPECT_EQ(platform::ReadFileBytes(path, 100).value_or("?"), std::string("x\0y", 3));
    EXPECT_FALSE(platform::ReadFileBytes(dir, 100).has_value());
    // The 3-byte file under a limit of 2 shows that the cap refuses the file rather than cutting
    // it.
    EXPECT_FALSE(platform::ReadFileBytes(path, 2).has_value()); // larger than allowed
    EXPECT_FALSE(platform::ReadFileBytes(platform::JoinPath(dir, "missing"), 100).has_value());
}

// Whole file or nothing: a read that fails or ends early after some bytes gives no text at all.
TEST(Files, ReadingIsAllOrNothing) {
    const std::string source = "0123456789";
    struct Case {
        const char* name;
        std::vector<std::int64_t> reads; // bytes each read gives (0: end of file, -1: failure)
        bool whole;
    };
    const Case cases[] = {
        {"one read", {10}, true},
        {"several reads", {3, 3, 4}, true},
        {"a read fails after some bytes", {4, -1}, false},
        {"the file ends early", {4, 0}, false},
        {"the first read fails", {-1}, false},
    };
    for (const Case& c : cases) {
        std::size_t call = 0;
        std::size_t at = 0;
        // The callback hands out source bytes in the scripted sizes and checks that no read is
        // larger than the room ReadExactly asks for. Once the script runs out, it answers 0,
        // meaning end of file.
        const auto bytes = platform::detail::ReadExactly(source.size(), [&](char* into, std::size_t size) {
            const std::int64_t n = call < c.reads.size() ? c.reads[call++] : 0;
            if (n > 0) {
                EXPECT_LE(static_cast<std::size_t>(n), size) << c.name;
                source.copy(into, static_cast<std::size_t>(n), at);
                at += static_cast<std::size_t>(n);
            }
            return n;
        });
        EXPECT_EQ(bytes.has_value(), c.whole) << c.name;
        if (c.whole) {
            EXPECT_EQ(bytes.value_or(""), source) << c.name;
        }
    }
    // Zero bytes are asked for, so even a reader that always fails gives an empty string, not an
    // empty result.
    EXPECT_EQ(platform::detail::ReadExactly(0, [](char*, std::size_t) { return std::int64_t{-1}; }).value_or("?"),
              "");
}

TEST(Files, AtomicWriteReplacesTheWholeFile) {
    const std::string path = platform::JoinPath(testsupport::TestTempDir(), "w.txt");
    ASSERT_TRUE(platform::WriteFileAtomic(path, "first version"));
    ASSERT_TRUE(platform::WriteFileAtomic(path, "2nd"));
    EXPECT_EQ(platform::ReadFileBytes(path, 100).value_or(""), "2nd");
    // The temporary file must be gone after a successful move.
    EXPECT_FALSE(platform::FileExists(path + ".tmp"));
    // Writing below a file fails, and the failed attempt leaves the earlier content as it was.
    EXPECT_FALSE(platform::WriteFileAtomic(platform::JoinPath(path, "sub"), "x")); // parent is a file
    EXPECT_EQ(platform::ReadFileBytes(path, 100).value_or(""), "2nd");
}

TEST(Files, PathParts) {
    EXPECT_EQ(platform::DirectoryOf("C:\\a\\b.txt"), "C:\\a");
    EXPECT_EQ(platform::FileNameOf("C:\\a\\b.txt"), "b.txt");
    EXPECT_EQ(platform::FileNameOf("b.txt"), "b.txt");
    EXPECT_EQ(platform::JoinPath("C:\\a\\", "b"), "C:\\a\\b");
    // An empty folder joins to the bare name, with no separator.
    EXPECT_EQ(platform::JoinPath("", "b"), "b");
}

// Each row gives the expected answers of FolderPartOf, DirectoryOf, FileNameOf, BaseNameOf and
// ExtensionOf, in that order.
struct PathPartsCase {
    std::string path;
    std::string folderPart, directory, fileName, baseName, extension;
};

// "ソ" is 0x83 0x5C and "表" 0x95 0x5C: their second bytes are no separators, wherever they stand.
TEST(Files, PathSplitsOfEveryKind) {
    const std::string so = "\x83\x5C";
    const std::string hyou = "\x95\x5C";
    // FolderPartOf keeps the trailing separator and DirectoryOf drops it. The extension starts at
    // the name's last dot, so x.tar.gz gives .gz, a dot in a folder name is ignored, and .ext
    // leaves an empty base name.
    const PathPartsCase cases[] = {
        {"C:\\a\\b.txt", "C:\\a\\", "C:\\a", "b.txt", "b", ".txt"},
        {"C:\\Apps\\" + so + "\x83\x74\x83\x67.exe", "C:\\Apps\\", "C:\\Apps", so + "\x83\x74\x83\x67.exe",
         so + "\x83\x74\x83\x67", ".exe"},
        {"C:\\x\\" + so + ".txt", "C:\\x\\", "C:\\x", so + ".txt", so, ".txt"},
        {"C:\\x\\a." + hyou, "C:\\x\\", "C:\\x", "a." + hyou, "a", "." + hyou},
        {"C:\\" + hyou + "\\x", "C:\\" + hyou + "\\", "C:\\" + hyou, "x", "x", ""},
        {hyou, "", "", hyou, hyou, ""},
        {"/opt/app/host", "/opt/app/", "/opt/app", "host", "host", ""},
        {"C:\\a.b\\name", "C:\\a.b\\", "C:\\a.b", "name", "name", ""},
        {"C:\\d\\x.tar.gz", "C:\\d\\", "C:\\d", "x.tar.gz", "x.tar", ".gz"},
        {"C:\\d\\.ext", "C:\\d\\", "C:\\d", ".ext", "", ".ext"},
        {"C:\\d\\", "C:\\d\\", "C:\\d", "", "", ""},
        {"C:\\b", "C:\\", "C:", "b", "b", ""},
        {"C:b.txt", "C:", "C:", "b.txt", "b", ".txt"}, // a drive alone is the folder part
        {"", "", "", "", "", ""},
    };
    for (const PathPartsCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(platform::FolderPartOf(c.path), c.folderPart);
        EXPECT_EQ(platform::DirectoryOf(c.path), c.directory);
        EXPECT_EQ(platform::FileNameOf(c.path), c.fileName);
        EXPECT_EQ(platform::BaseNameOf(c.path), c.baseName);
        EXPECT_EQ(platform::ExtensionOf(c.path), c.extension);
    }
}

TEST(Files, PathPartsKeepDoubleByteCharactersWhole) {
    // "表" is 0x95 0x5C: its second byte is not a separator.
    const std::string hyou = "\x95\x5C";
    EXPECT_EQ(platform::DirectoryOf("C:\\a\\" + hyou + ".txt"), "C:\\a");
    EXPECT_EQ(platform::FileNameOf("C:\\a\\" + hyou + ".txt"), hyou + ".txt");
    EXPECT_EQ(platform::FileNameOf(hyou), hyou);
    EXPECT_EQ(platform::DirectoryOf("C:\\" + hyou + "\\x"), "C:\\" + hyou);
    // The separator is taken from a join result, so the check holds whatever separator the build
    // uses.
    const char separator = platform::JoinPath("x", "y")[1];
    EXPECT_EQ(platform::JoinPath("C:\\" + hyou, "b"), "C:\\" + hyou + separator + "b");
}

TEST(Files, DataFolderIsReachable) {
    // Checks that the test data folder can be reached from the running test.
    EXPECT_TRUE(platform::FileExists(testsupport::TestDataPath("README.md")));
}

} // namespace
