/*
 * Tests the reader and writer of favorites files, which hold three number lines, an optional
 * one-digit line and "Comment=" line, then KEY=VALUE entries each ended by two tabs. Bytes reach a
 * CFavoriteFile through Attach (in memory) or Open (a path) and are parsed by Read; Write builds
 * the pairs from SetKeyList's keys and, when the target already exists, rewrites it by the
 * reader's framing. In that rewrite, entries of other keys stay in place, and authentication and
 * password entries are dropped. Golden files pin the exact bytes written, and results are 1 for
 * success and 0 for failure, with GetLastError naming the cause.
 */
#include "favorites/FavoriteFile.h"

#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"
#include "platform/Files.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using favorites::CFavoriteFile;
using favorites::FavoriteFileErrorT;

namespace {

std::string Value(const CFavoriteSetting& favorite, std::string_view key) {
    return GetPrintOptionByKey(key, favorite.m_PrintOption, true).value_or("<none>");
}

// ASSERT_TRUE in a void helper only leaves this helper on failure, not the calling test; the key
// is streamed so the failing key is named.
void Set(CFavoriteSetting& favorite, std::string_view key, std::string value) {
    ASSERT_TRUE(SetPrintOptionByKey(key, value, favorite.m_PrintOption, true)) << key;
}

std::string TempPath(const std::string& name) {
    return platform::JoinPath(testsupport::TestTempDir(), name);
}

// The favorite of the golden files: numbers 2, 15, 3, a CP932 comment whose last trail byte is a backslash.
CFavoriteSetting GoldenFavorite() {
    CFavoriteSetting favorite;
    favorite.m_HeaderValue1 = 2;
    favorite.m_HeaderValue2 = 15;
    favorite.m_HeaderValue3 = 3;
    favorite.m_Comment.AssignBytes(testsupport::Cp932("夜勤表"));
    Set(favorite, "PG_NUMBR", "3");
    Set(favorite, "USR_COMT", "a=b");
    // The tab in this value comes back as a blank after the round trip ("x y").
    Set(favorite, "USR_NAME", "x\ty");
    Set(favorite, "OT_USEICC", "1");
    // An authentication key: neither it nor OT_USEICC is expected back after writing and reading.
    Set(favorite, "OT_USEICUP", "secret");
    return favorite;
}

// Its order differs from the order of the Set calls in GoldenFavorite; the golden file compares
// the bytes written from this list.
const std::vector<std::string> kGoldenKeys = {"PG_NUMBR", "USR_COMT", "OT_USEICC", "USR_NAME", "OT_USEICUP"};

// Attach loads the bytes without touching the disk; the check holds for failed reads as well as
// successful ones.
int ReadBytes(const std::string& bytes, CFavoriteSetting& favorite) {
    CFavoriteFile file;
    file.Attach(bytes);
    const int result = file.Read(&favorite);
    EXPECT_FALSE(file.IsOpen()) << "Read always closes the file";
    return result;
}

TEST(FavoriteFileTest, WritesTheGoldenFileOfANewFavoriteAndReadsItBack) {
    const std::string path = TempPath("new.pfj");
    // Removed first so Write creates a new file instead of rewriting one left by an earlier run,
    // whose foreign entries it would keep.
    platform::RemoveFile(path);
    CFavoriteFile file;
    file.SetKeyList(kGoldenKeys);
    // 1 means the write succeeded; the failure tests below expect 0.
    ASSERT_EQ(file.Write(GoldenFavorite(), path), 1);
    EXPECT_EQ(testsupport::ReadAll(path),
              testsupport::ReadAll(testsupport::TestDataPath("golden/favorites/written_new.pfj")));

    CFavoriteSetting back;
    CFavoriteFile reader;
    ASSERT_EQ(reader.Open(path), 1);
    ASSERT_EQ(reader.Read(&back), 1);
    EXPECT_EQ(back.m_HeaderValue1, 2);
    EXPECT_EQ(back.m_HeaderValue2, 15);
    EXPECT_EQ(back.m_HeaderValue3, 3);
    EXPECT_EQ(back.m_Comment.View(), testsupport::Cp932("夜勤表"));
    EXPECT_EQ(Value(back, "PG_NUMBR"), "3");
    EXPECT_EQ(Value(back, "USR_COMT"), "a=b");
    EXPECT_EQ(Value(back, "USR_NAME"), "x y");
    // The authentication settings never travel through a favorites file.
    EXPECT_EQ(Value(back, "OT_USEICC"), "0");
    // The password key reads back with empty value text, not the written "secret".
    EXPECT_EQ(Value(back, "OT_USEICUP"), "");
}

TEST(FavoriteFileTest, RewriteKeepsForeignEntriesInPlaceAndDropsAuthenticationEntries) {
    const std::string path = TempPath("rewrite.pfj");
    // Copied into the temporary folder so the rewrite changes the copy, not the test data.
    ASSERT_TRUE(testsupport::WriteAll(
        path, testsupport::ReadAll(testsupport::TestDataPath("favorites/old_foreign.pfj"))));
    CFavoriteSetting favorite;
    favorite.m_HeaderValue1 = 2;
    favorite.m_HeaderValue2 = 15;
    Set(favorite, "PG_NUMBR", "3");
    Set(favorite, "USR_COMT", "a=b");
    Set(favorite, "USR_NAME", "x y");
    const std::vector<std::string> keys = {"PG_NUMBR", "USR_COMT", "USR_NAME"};
    CFavoriteFile file;
    file.SetKeyList(keys);
    // The foreign entries of old_foreign.pfj and the dropped authentication entries are pinned by
    // this golden file.
    ASSERT_EQ(file.Write(favorite, path), 1);
    EXPECT_EQ(testsupport::ReadAll(path),
              testsupport::ReadAll(testsupport::TestDataPath("golden/favorites/rewritten.pfj")));
}

TEST(FavoriteFileTest, FullRecordRoundTripsThroughTheTextForm) {
    // Every known key with a value of its own kind: what is written reads back to the same text form.
    std::vector<std::string> keys;
    CFavoriteSetting favorite;
    favorite.m_HeaderValue1 = 2;
    favorite.m_HeaderValue2 = 15;
    int n = 0;
    for (const auto& info : optionmodel::GetOptionKeyTable()) {
        // Keys kept out of files never read back, so listing them would make the two texts differ.
        if (favorites::IsKeptOutOfFiles(info.key))
            continue;
        keys.emplace_back(info.key);
        // Values cycle through "1" to "7": the first key gets "1", the eighth "1" again.
        std::string value = std::to_string(1 + (n++ % 7));
        // The result is ignored: a key that refuses the value keeps its default, and both sides
        // are compared in text form, so the check still holds.
        SetPrintOptionByKey(info.key, value, favorite.m_PrintOption, true);
        // Two hundred keys keep the pair text under PairTextLimit, so Write does not fail on the
        // budget.
        if (keys.size() == 200)
            break; // within the pair budget
    }
    const std::string path = TempPath("full.pfj");
    platform::RemoveFile(path);
    CFavoriteFile file;
    file.SetKeyList(keys);
    // On failure the error code is printed as a number.
    ASSERT_EQ(file.Write(favorite, path), 1) << static_cast<int>(file.GetLastError());
    CFavoriteSetting back;
    CFavoriteFile reader;
    ASSERT_EQ(reader.Open(path), 1);
    ASSERT_EQ(reader.Read(&back), 1);
    // false leaves authentication keys out of both texts, as the file leaves them out.
    EXPECT_EQ(favorites::BuildFavoriteOptionText(back.m_PrintOption, keys, false),
              favorites::BuildFavoriteOptionText(favorite.m_PrintOption, keys, false));
}

// One Read input and every field's expected value after it; fields the read does not touch keep
// the starting values set below.
struct ReadCase {
    const char* name;
    std::string bytes;
    int result;
    int header1, header2, header3;
    std::string comment;
    std::string numbr; // PG_NUMBR after the read
    std::string comt;  // USR_COMT after the read
};

TEST(FavoriteFileTest, ReadsHeaderLinesOptionalLinesAndPairs) {
    // A first line of 255 bytes still parses (saturating to 2147483647), one of 256 bytes refuses
    // the whole file.
    const std::string line255(255, '1');
    // "Comment=" (8 bytes) plus these 255 plus "12" gives the 265-byte line that is still a
    // comment, cut to these 255 bytes; one byte more and the line is no comment but the start of
    // the pair text.
    const std::string comment255(255, 'c');
    // A third line other than a single digit is neither the digit line nor, through it, the
    // comment line: it and what follows become pair text, so header3 stays 9 and "Comment=c" is
    // only part of an entry.
    const std::vector<ReadCase> cases = {
        {"two lines only", "2\n15\n", 1, 2, 15, 9, "keep", "4", "old"},
        {"digit line", "2\n15\n7\n", 1, 2, 15, 7, "keep", "4", "old"},
        {"digit and comment", "2\n15\n0\nComment=night\nPG_NUMBR=3\t\t", 1, 2, 15, 0, "night", "3", "old"},
        {"comment without digit line", "2\n15\nComment=x\nPG_NUMBR=5\t\t", 1, 2, 15, 9, "x", "5", "old"},
        {"two-digit third line runs into the pairs", "2\n15\n12\nComment=c\nPG_NUMBR=3\t\tUSR_COMT=z\t\t", 1,
         2, 15, 9, "keep", "4", "z"},
        {"negative third line runs into the pairs", "2\n15\n-1\nComment=c\nPG_NUMBR=3\t\t", 1, 2, 15, 9,
         "keep", "4", "old"},
        {"wrong second number still reads", "2\n14\n", 1, 2, 14, 9, "keep", "4", "old"},
        {"number text", " -3x\n+8\n", 1, -3, 8, 9, "keep", "4", "old"},
        {"no digits", "abc\n\n", 1, 0, 0, 9, "keep", "4", "old"},
        {"saturated", "99999999999\n-99999999999\n", 1, 2147483647, -2147483647 - 1, 9, "keep", "4", "old"},
        {"one line", "2\n", 0, 1, 1, 9, "keep", "4", "old"},
        {"no line feed", "2\n15", 0, 1, 1, 9, "keep", "4", "old"},
        {"first line of 255 bytes", line255 + "\n15\n", 1, 2147483647, 15, 9, "keep", "4", "old"},
        {"first line of 256 bytes", line255 + "1\n15\n", 0, 1, 1, 9, "keep", "4", "old"},
        {"comment line of 265 bytes", "2\n15\nComment=" + comment255 + "12\nPG_NUMBR=6\t\t", 1, 2, 15, 9,
         comment255, "6", "old"},
        {"comment line of 266 bytes is not a comment", "2\n15\nComment=" + comment255 + "123\nPG_NUMBR=6\t\t",
         1, 2, 15, 9, "keep", "4", "old"},
        {"value with =", "2\n15\nUSR_COMT=a=b\t\t", 1, 2, 15, 9, "keep", "4", "a=b"},
        {"value naming another key", "2\n15\nUSR_COMT=PG_NUMBR=7\t\tPG_NUMBR=8\t\t", 1, 2, 15, 9, "keep", "8",
         "PG_NUMBR=7"},
        {"entry cut off by the end", "2\n15\nUSR_COMT=a\t\tPG_NUMBR=5", 1, 2, 15, 9, "keep", "4", "a"},
        {"tab inside a key is skipped", "2\n15\nPG_\tNUMBR=5\t\t", 1, 2, 15, 9, "keep", "5", "old"},
        {"single tabs", "2\n15\nPG_NUMBR=5\tUSR_COMT=q\t", 1, 2, 15, 9, "keep", "5", "q"},
        {"unknown key", "2\n15\nNO_SUCH_KEY=1\t\tPG_NUMBR=2\t\t", 1, 2, 15, 9, "keep", "2", "old"},
        {"key over 19 bytes is skipped", "2\n15\nPG_NUMBRXXXXXXXXXXXX=1\t\tPG_NUMBR=2\t\t", 1, 2, 15, 9,
         "keep", "2", "old"},
        {"value over 599 bytes is skipped", "2\n15\nUSR_COMT=" + std::string(600, 'v') + "\t\tPG_NUMBR=2\t\t",
         1, 2, 15, 9, "keep", "2", "old"},
        {"CR stays part of a line", "2\r\n15\r\n3\r\nPG_NUMBR=2\t\t", 1, 2, 15, 9, "keep", "4", "old"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFavoriteSetting favorite;
        favorite.m_HeaderValue1 = 1;
        favorite.m_HeaderValue2 = 1;
        // 9 is no value a single digit line gives in these cases, so header3 staying 9 shows no
        // digit line was taken.
        favorite.m_HeaderValue3 = 9;
        // "keep" stays when no comment line was read.
        favorite.m_Comment.AssignBytes("keep");
        Set(favorite, "PG_NUMBR", "4");
        Set(favorite, "USR_COMT", "old");
        // A failed read (one line, no line feed, a 256-byte first line) must leave the headers at
        // 1 and 1.
        EXPECT_EQ(ReadBytes(c.bytes, favorite), c.result);
        EXPECT_EQ(favorite.m_HeaderValue1, c.header1);
        EXPECT_EQ(favorite.m_HeaderValue2, c.header2);
        EXPECT_EQ(favorite.m_HeaderValue3, c.header3);
        EXPECT_EQ(favorite.m_Comment.View(), c.comment);
        EXPECT_EQ(Value(favorite, "PG_NUMBR"), c.numbr);
        EXPECT_EQ(Value(favorite, "USR_COMT"), c.comt);
    }
}

TEST(FavoriteFileTest, AnImportedFileNeverSwitchesAuthenticationOn) {
    std::string bytes = "2\n15\n";
    // Each authentication key is set to "1" in the file.
    for (const std::string_view key : favorites::AuthenticationKeys)
        bytes += std::string(key) + "=1\t\t";
    bytes += "PG_NUMBR=2\t\t";
    CFavoriteSetting favorite;
    ASSERT_EQ(ReadBytes(bytes, favorite), 1);
    for (const std::string_view key : favorites::AuthenticationKeys) {
        const std::string value = Value(favorite, key);
        // "0" or empty, as the keys are of different kinds.
        EXPECT_TRUE(value == "0" || value.empty()) << key << " became " << value;
    }
    // The entry after the skipped ones still reads, so skipping them keeps the framing of what
    // follows.
    EXPECT_EQ(Value(favorite, "PG_NUMBR"), "2");
}

// The scrambled passwords are obfuscated, not protected: no favorites file carries them, none takes one over,
// and a rewrite drops those an older file held.
TEST(FavoriteFileTest, PasswordsNeverTravelThroughAFavoritesFile) {
    CFavoriteSetting favorite;
    favorite.m_HeaderValue1 = 2;
    favorite.m_HeaderValue2 = 15;
    Set(favorite, "PG_NUMBR", "3");
    Set(favorite, "USR_SCPS", "0a1b2c3d4e5f");
    Set(favorite, "SP_FMPAS", "a0b1c2d3e4f5");
    const std::vector<std::string> keys = {"PG_NUMBR", "USR_SCPS", "SP_FMPAS"};
    const std::string path = TempPath("passwords.pfj");
    ASSERT_TRUE(
        testsupport::WriteAll(path, "2\n15\n0\nComment=\nUSR_SCPS=99aa\t\tOTHER=1\t\tSP_FMPAS=88bb\t\t"));
    CFavoriteFile file;
    file.SetKeyList(keys);
    ASSERT_EQ(file.Write(favorite, path), 1);
    const std::string written = testsupport::ReadAll(path);
    EXPECT_EQ(written.find("USR_SCPS"), std::string::npos) << written;
    EXPECT_EQ(written.find("SP_FMPAS"), std::string::npos) << written;
    EXPECT_NE(written.find("PG_NUMBR=3"), std::string::npos) << written;
    EXPECT_NE(written.find("OTHER=1"), std::string::npos) << written;

    CFavoriteSetting back;
    // Reading ignores password entries in a file while still taking the entry after them.
    ASSERT_EQ(ReadBytes("2\n15\nUSR_SCPS=0a1b2c\t\tSP_FMPAS=0a1b2c\t\tPG_NUMBR=2\t\t", back), 1);
    EXPECT_EQ(Value(back, "USR_SCPS"), "");
    EXPECT_EQ(Value(back, "SP_FMPAS"), "");
    EXPECT_EQ(Value(back, "PG_NUMBR"), "2");

    // true adds the passwords to the text, false leaves them out, as a file leaves them out.
    EXPECT_EQ(favorites::BuildFavoriteOptionText(favorite.m_PrintOption, keys, false).find("USR_SCPS"),
              std::string::npos);
    EXPECT_NE(favorites::BuildFavoriteOptionText(favorite.m_PrintOption, keys, true).find("USR_SCPS"),
              std::string::npos);
}

TEST(FavoriteFileTest, ReadRefusesMissingFilesNullFavoritesAndOversizedFiles) {
    CFavoriteFile file;
    CFavoriteSetting favorite;
    // Read with neither Attach nor Open has nothing to read and reports Open.
    EXPECT_EQ(file.Read(&favorite), 0);
    EXPECT_EQ(file.GetLastError(), FavoriteFileErrorT::Open);
    EXPECT_EQ(file.Open(TempPath("missing.pfj")), 0);
    EXPECT_EQ(file.GetLastError(), FavoriteFileErrorT::Open);
    file.Attach("2\n15\n");
    // A null target is refused both by Read and by ReadOptions.
    EXPECT_EQ(file.Read(nullptr), 0);
    EXPECT_EQ(file.ReadOptions(nullptr), 0);

    const std::string big = TempPath("big.pfj");
    // The header plus MaxFileBytes tabs is more than MaxFileBytes bytes, so Open refuses the file.
    ASSERT_TRUE(testsupport::WriteAll(big, "2\n15\n" + std::string(favorites::MaxFileBytes, '\t')));
    EXPECT_EQ(file.Open(big), 0);
    // A value no read of these bytes gives, to show the refused read leaves it untouched.
    favorite.m_HeaderValue2 = 3;
    file.Attach("2\n");
    EXPECT_EQ(file.Read(&favorite), 0);
    // A single header line fails with Header, not Open.
    EXPECT_EQ(file.GetLastError(), FavoriteFileErrorT::Header);
    EXPECT_EQ(favorite.m_HeaderValue2, 3) << "a refused file changes nothing";
}

TEST(FavoriteFileTest, OptionalLinesRestoreTheReadPosition) {
    CFavoriteFile file;
    file.Attach("12\nComment=x\n");
    std::string text = "stale";
    // "12" has two digits, so the digit line is refused and the text cleared.
    EXPECT_EQ(file.ReadDigitLine(text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(file.ReadCommentLine(text), 0);
    // Each failed optional line puts the read position back, so the same first line is tried
    // again.
    EXPECT_EQ(file.ReadDigitLine(text), 0) << "the position went back to the first line";
    file.Attach("Comment=x\n5\n");
    EXPECT_EQ(file.ReadDigitLine(text), 0);
    // After the digit line is refused on the comment line, the comment line still reads from the
    // same position.
    EXPECT_EQ(file.ReadCommentLine(text), 1);
    EXPECT_EQ(text, "x");
    EXPECT_EQ(file.ReadDigitLine(text), 1);
    EXPECT_EQ(text, "5");
}

TEST(FavoriteFileTest, CommentIsCutAtACharacterBoundary) {
    // 254 single bytes, then a double-byte character: 256 bytes, cut to 254.
    const std::string comment = std::string(254, 'a') + testsupport::Cp932("表");
    CFavoriteSetting favorite;
    ASSERT_EQ(ReadBytes("2\n15\nComment=" + comment + "\n", favorite), 1);
    // 254 bytes plus the two-byte character exceed the comment limit, and cutting at 255 would
    // split the character, so only the 254 single bytes are kept.
    EXPECT_EQ(favorite.m_Comment.View(), std::string(254, 'a'));
}

// SetPair's input: pair text before, the key and value set, the result and the pair text after.
struct PairCase {
    const char* name;
    std::string before;
    std::string key, value;
    int result;
    std::string after;
};

TEST(FavoriteFileTest, SetPairReplacesOnlyAtAnEntryStartAndKeepsTheBudget) {
    // fill is "F=" plus 4988 bytes: a 4990-byte entry.
    const std::string fill = "F=" + std::string(4988, 'x');
    const std::string nearlyFull = "B=1\t\t" + fill + "\t\t"; // 4,997 bytes
    // Limits traced: a key of 19 bytes passes, 20 fail; "K=" plus 607 value bytes is a 609-byte
    // entry and passes, 608 fail; "F=" plus 4990 plus two tabs (4994) plus "C=1" and two tabs (5)
    // is 4999 and passes, one byte more fails; replacing "B=1" by "B=123" in the 4997-byte text
    // gives 4999, "B=1234" gives 5000 and is refused, text unchanged.
    const std::vector<PairCase> cases = {
        {"empty text", "", "PG_NUMBR", "5", 1, "PG_NUMBR=5\t\t"},
        {"replace first entry", "PG_NUMBR=3\t\tPG_RANGE=0\t\t", "PG_NUMBR", "5", 1,
         "PG_NUMBR=5\t\tPG_RANGE=0\t\t"},
        {"replace later entry", "A=1\t\tPG_RANGE=0\t\tB=2\t\t", "PG_RANGE", "12", 1,
         "A=1\t\tPG_RANGE=12\t\tB=2\t\t"},
        {"key inside another value", "USR_COMT=PG_NUMBR=3\t\t", "PG_NUMBR", "5", 1,
         "USR_COMT=PG_NUMBR=3\t\tPG_NUMBR=5\t\t"},
        {"key as suffix of another key", "XPG_NUMBR=3\t\t", "PG_NUMBR", "5", 1,
         "XPG_NUMBR=3\t\tPG_NUMBR=5\t\t"},
        {"key as prefix of another key", "PG_NUMBRX=3\t\t", "PG_NUMBR", "5", 1,
         "PG_NUMBRX=3\t\tPG_NUMBR=5\t\t"},
        {"tabs and line breaks in the value", "", "USR_COMT", "a\tb\r\nc", 1, "USR_COMT=a b  c\t\t"},
        {"empty key", "", "", "1", 0, ""},
        {"key of 19 bytes", "", std::string(19, 'K'), "1", 1, std::string(19, 'K') + "=1\t\t"},
        {"key of 20 bytes", "", std::string(20, 'K'), "1", 0, ""},
        {"entry of 609 bytes", "", "K", std::string(607, 'v'), 1, "K=" + std::string(607, 'v') + "\t\t"},
        {"entry of 610 bytes", "", "K", std::string(608, 'v'), 0, ""},
        {"appended to 4,999 bytes", "F=" + std::string(4990, 'x') + "\t\t", "C", "1", 1,
         "F=" + std::string(4990, 'x') + "\t\tC=1\t\t"},
        {"appended over the budget", "F=" + std::string(4991, 'x') + "\t\t", "C", "1", 0,
         "F=" + std::string(4991, 'x') + "\t\t"},
        {"replaced to 4,999 bytes", nearlyFull, "B", "123", 1, "B=123\t\t" + fill + "\t\t"},
        {"replaced over the budget", nearlyFull, "B", "1234", 0, nearlyFull},
        // The entries as the reader frames them (a hand-edited file).
        {"key with a tab in it", "A=1\t\tPG_\tNUMBR=3\t\tB=2\t\t", "PG_NUMBR", "5", 1,
         "A=1\t\tPG_NUMBR=5\t\tB=2\t\t"},
        {"key after a tab inside another key", "X\t\tPG_NUMBR=3\t\t", "PG_NUMBR", "5", 1,
         "X\t\tPG_NUMBR=3\t\tPG_NUMBR=5\t\t"},
        {"later entries of the key go", "PG_NUMBR=1\t\tA=1\t\tPG_NUMBR=2\t\tPG_NUMBR=4\t", "PG_NUMBR", "5", 1,
         "PG_NUMBR=5\t\tA=1\t\t"},
        {"key with \"=\"", "", "A=B", "1", 0, ""},
        {"key with a tab", "", "A\tB", "1", 0, ""},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        CFavoriteFile file;
        // Seed the text through the reader of an old file's pairs.
        const std::string seed = TempPath("seed.pfj");
        // The seed is a favorites file whose header lines are followed by the case's pair text.
        ASSERT_TRUE(testsupport::WriteAll(seed, "2\n15\n" + c.before));
        // ReadRest takes the pair text after the header lines of the file at the path.
        ASSERT_EQ(file.ReadRest(seed), 1);
        // The seed must reach SetPair byte for byte, else the expected text would not apply.
        ASSERT_EQ(file.GetPairText(), c.before);
        EXPECT_EQ(file.SetPair(c.key, c.value), c.result);
        // The size is printed because the texts can be about 5,000 bytes long.
        EXPECT_TRUE(file.GetPairText() == c.after) << file.GetPairText().size() << " bytes";
    }
}

TEST(FavoriteFileTest, WriteSkipsKeysWithoutValueTextInsteadOfRepeatingAnother) {
    CFavoriteSetting favorite;
    Set(favorite, "PG_NUMBR", "3");
    // Only PG_NUMBR has value text; the three other keys are expected to be skipped.
    const std::vector<std::string> keys = {"PG_NUMBR", "NO_SUCH_KEY", "SP_SAVEFT", "PG_SIZEX"};
    CFavoriteFile file;
    file.SetKeyList(keys);
    const std::string path = TempPath("novalue.pfj");
    platform::RemoveFile(path);
    ASSERT_EQ(file.Write(favorite, path), 1);
    // A new favorite's header values are 0, so the file starts with "0", "0", digit line "0" and
    // an empty comment.
    EXPECT_EQ(testsupport::ReadAll(path), "0\n0\n0\nComment=\nPG_NUMBR=3\t\t");
}

TEST(FavoriteFileTest, WriteWithoutPairsWritesTheHeaderAndFails) {
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{}, std::vector<std::string>(std::begin(favorites::AuthenticationKeys),
                                                               std::end(favorites::AuthenticationKeys))}) {
        const std::string path = TempPath("nopairs.pfj");
        platform::RemoveFile(path);
        CFavoriteSetting favorite;
        favorite.m_HeaderValue1 = 2;
        favorite.m_HeaderValue2 = 15;
        // The line feed in the comment is written as a blank, keeping the comment on one line.
        favorite.m_Comment.AssignBytes("two\nlines");
        CFavoriteFile file;
        file.SetKeyList(keys);
        EXPECT_EQ(file.Write(favorite, path), 0);
        EXPECT_EQ(file.GetLastError(), FavoriteFileErrorT::NoPairs);
        // The header and comment lines are written even though the write fails.
        EXPECT_EQ(testsupport::ReadAll(path), "2\n15\n0\nComment=two lines\n");
    }
}

TEST(FavoriteFileTest, PairsOverTheBudgetFailTheWriteAndKeepTheOldFile) {
    std::vector<std::string> keys;
    for (const auto& info : optionmodel::GetOptionKeyTable())
        keys.emplace_back(info.key); // every key: far more than 4,999 bytes of pairs
    const std::string path = TempPath("budget.pfj");
    ASSERT_TRUE(testsupport::WriteAll(path, "2\n15\nPG_NUMBR=7\t\t"));
    CFavoriteSetting favorite;
    CFavoriteFile file;
    file.SetKeyList(keys);
    EXPECT_EQ(file.Write(favorite, path), 0);
    EXPECT_EQ(file.GetLastError(), FavoriteFileErrorT::Budget);
    // The failed write leaves the old file as it was.
    EXPECT_EQ(testsupport::ReadAll(path), "2\n15\nPG_NUMBR=7\t\t");

    // An old file whose kept pairs alone exceed the budget is not rewritten either.
    const std::string old = "2\n15\nFOREIGN=" + std::string(favorites::PairTextLimit, 'f') + "\t\t";
    ASSERT_TRUE(testsupport::WriteAll(path, old));
    const std::vector<std::string> one = {"PG_NUMBR"};
    file.SetKeyList(one);
    EXPECT_EQ(file.Write(favorite, path), 0);
    EXPECT_EQ(file.GetLastError(), FavoriteFileErrorT::Budget);
    EXPECT_EQ(testsupport::ReadAll(path), old);
}

TEST(FavoriteFileTest, WriteIntoAMissingFolderFails) {
    CFavoriteSetting favorite;
    const std::vector<std::string> keys = {"PG_NUMBR"};
    CFavoriteFile file;
    file.SetKeyList(keys);
    // The folder does not exist, so the write fails with Write.
    EXPECT_EQ(file.Write(favorite, platform::JoinPath(TempPath("no_such_folder"), "x.pfj")), 0);
    EXPECT_EQ(file.GetLastError(), FavoriteFileErrorT::Write);
}

TEST(FavoriteFileTest, RewriteOfAFileThatIsNoFavoriteKeepsNothingOfIt) {
    const std::string path = TempPath("notfavorite.pfj");
    // A single line is no favorite: the reader refuses it, so a rewrite keeps none of its bytes.
    ASSERT_TRUE(testsupport::WriteAll(path, "just one line"));
    CFavoriteSetting favorite;
    const std::vector<std::string> keys = {"PG_NUMBR"};
    CFavoriteFile file;
    file.SetKeyList(keys);
    ASSERT_EQ(file.Write(favorite, path), 1);
    // A default favorite gives 0 for the headers and PG_NUMBR.
    EXPECT_EQ(testsupport::ReadAll(path), "0\n0\n0\nComment=\nPG_NUMBR=0\t\t");
}

// A rewrite of an old file (the three header lines, an empty comment, then oldPairs) by a favorite of
// PG_NUMBR 3 and USR_COMT "x": the file afterwards, the same after a second rewrite, and read back with every
// pair under its own key (the written keys with the favorite's values, every other key as the old file gave
// it).
struct RewriteCase {
    std::string oldPairs;
    std::string pairs; // written after the header and comment lines
};

// For each case the old file is read first, its values kept in before to compare against what the
// rewritten file gives.
void ExpectRewrites(std::span<const RewriteCase> cases) {
    const std::string path = TempPath("rewrite-cases.pfj");
    const std::vector<std::string> keys = {"PG_NUMBR", "USR_COMT"};
    CFavoriteSetting favorite;
    favorite.m_HeaderValue1 = 2;
    favorite.m_HeaderValue2 = 15;
    Set(favorite, "PG_NUMBR", "3");
    Set(favorite, "USR_COMT", "x");
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.oldPairs);
        const std::string old = "2\n15\n0\nComment=\n" + c.oldPairs;
        CFavoriteSetting before;
        ASSERT_EQ(ReadBytes(old, before), 1);
        ASSERT_TRUE(testsupport::WriteAll(path, old));
        const std::string expected = "2\n15\n0\nComment=\n" + c.pairs;
        // A second rewrite over the first one's output must give the same bytes, so a rewrite is
        // stable.
        for (int rewrite = 0; rewrite < 2; ++rewrite) {
            CFavoriteFile file;
            file.SetKeyList(keys);
            ASSERT_EQ(file.Write(favorite, path), 1);
            EXPECT_EQ(testsupport::ReadAll(path), expected) << "rewrite " << rewrite;
        }
        CFavoriteSetting back;
        CFavoriteFile reader;
        ASSERT_EQ(reader.Open(path), 1);
        ASSERT_EQ(reader.Read(&back), 1);
        for (const auto& info : optionmodel::GetOptionKeyTable()) {
            const bool written = std::find(keys.begin(), keys.end(), info.key) != keys.end();
            // Written keys must carry the favorite's values; every other key must read as the old
            // file gave it.
            EXPECT_EQ(Value(back, info.key), Value(written ? favorite : before, info.key)) << info.key;
        }
    }
}

// A file that ends inside its last entry (cut off before the tab that ends it) is rewritten without that
// entry, as the reader drops it: before, the rewrite closed it, and its shortened value ("USR_NAME=ab" of
// "abcdef") was read from then on. So does a cut inside a double-byte character, or inside a key, also a key
// with a tab in it (which the reader passes over) or a piece without "=" that ends in a tab: the entry goes
// from where the reader starts it. Before, a rewrite dropped only what followed the file's last tab, so
// "USR_NA<TAB>" stayed and the pair appended after it read back under the key "USR_NA" and its own. The
// reader drops the cut entry, and USR_NAME stays unset after the rewrite.
TEST(FavoriteFileTest, ARewriteDropsTheEntryAFileWasCutOffIn) {
    const std::string cutInsideCharacter =
        testsupport::Cp932("USR_NAME=あい").substr(0, 12); // い's lead byte
    // A single tab after an entry is kept as it stands, and the new pairs follow it; a line feed
    // after the last two tabs is dropped.
    const RewriteCase cases[] = {
        {"PG_RANGE=1\t\tUSR_NAME=ab", "PG_RANGE=1\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_RANGE=1\t\t" + cutInsideCharacter, "PG_RANGE=1\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {cutInsideCharacter, "PG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_NUMBR=9", "PG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"USR_COMT=a=", "PG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_RANGE=1\t\tUSR_NA", "PG_RANGE=1\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"USR_NA", "PG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_RANGE=1\t", "PG_RANGE=1\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_RANGE=1\tUSR_NAME=ab", "PG_RANGE=1\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_RANGE=1\t\tUSR_NA\tME=ab", "PG_RANGE=1\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"USR_NA\tME=ab", "PG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_RANGE=1\t\tUSR_NA\t", "PG_RANGE=1\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_RANGE=1\t\t\tUSR_\tNA\t", "PG_RANGE=1\t\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_RANGE=1\t\t\n", "PG_RANGE=1\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
    };
    for (const RewriteCase& c : cases) {
        CFavoriteSetting before;
        ASSERT_EQ(ReadBytes("2\n15\n0\nComment=\n" + c.oldPairs, before), 1);
        // Each case is first checked to be read without USR_NAME, as the rewrite relies on the
        // reader dropping that entry.
        EXPECT_EQ(Value(before, "USR_NAME"), "") << "the reader drops the cut entry of " << c.oldPairs;
    }
    ExpectRewrites(cases);
}

// A hand-edited file whose entries the reader frames otherwise than "KEY=VALUE<TAB><TAB>" is rewritten by
// the reader's framing: a key with a tab in it is that key's entry, a key after a tab inside another entry's
// key is none, and of two entries of one key the later, which the reader takes, goes. Before, the rewrite
// looked for "KEY=" after any tab: it put PG_NUMBR's value into an entry read as "XPG_NUMBR", left a later
// entry that hid the new value, and took an authentication entry out of the middle of another entry, which
// then ran into the next one (PG_RANGE read as "9PG_RANGE").
TEST(FavoriteFileTest, ARewriteTakesEachEntryAsTheReaderDoes) {
    const RewriteCase cases[] = {
        {"USR_\tCOMT=a\t\tPG_RANGE=1\t\t", "USR_COMT=x\t\tPG_RANGE=1\t\tPG_NUMBR=3\t\t"},
        {"X\t\tUSR_COMT=a\t\tPG_RANGE=1\t\t",
         "X\t\tUSR_COMT=a\t\tPG_RANGE=1\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
        {"PG_NUMBR=1\t\tPG_RANGE=1\t\tPG_NUMBR=2\t\t", "PG_NUMBR=3\t\tPG_RANGE=1\t\tUSR_COMT=x\t\t"},
        {"PG_NUMBR=\t9\tOT_USEICC=1\t\tPG_RANGE=1\t\t",
         "PG_NUMBR=3\t9\tOT_USEICC=1\t\tPG_RANGE=1\t\tUSR_COMT=x\t\t"},
        {"OT_USE\tICC=1\t\tPG_RANGE=1\t\t", "PG_RANGE=1\t\tPG_NUMBR=3\t\tUSR_COMT=x\t\t"},
    };
    ExpectRewrites(cases);
}

TEST(FavoriteFileTest, OptionTextForComparingIncludesAuthenticationOnRequest) {
    CFavoriteSetting favorite;
    Set(favorite, "PG_NUMBR", "2");
    Set(favorite, "OT_USEICC", "1");
    // PG_NUMBR listed twice yields one entry.
    const std::vector<std::string> keys = {"PG_NUMBR", "OT_USEICC", "PG_NUMBR"};
    EXPECT_EQ(favorites::BuildFavoriteOptionText(favorite.m_PrintOption, keys, true),
              "PG_NUMBR=2\t\tOT_USEICC=1\t\t");
    // Without the request the authentication key is left out.
    EXPECT_EQ(favorites::BuildFavoriteOptionText(favorite.m_PrintOption, keys, false), "PG_NUMBR=2\t\t");
}

TEST(FavoriteFileTest, PathAndFixedTexts) {
    EXPECT_EQ(favorites::GetFavoriteExtension(), ".pfj");
    EXPECT_EQ(favorites::GetCommentPrefix(), "Comment=");
    // The name is taken as it stands, blank included, with the extension added.
    EXPECT_EQ(favorites::MakeFavoritePath("dir", "Office A"), platform::JoinPath("dir", "Office A.pfj"));
    EXPECT_TRUE(favorites::IsAuthenticationKey("OT_USEICAID"));
    // The key test is case-sensitive: a lower-case name is no authentication key.
    EXPECT_FALSE(favorites::IsAuthenticationKey("ot_useicc"));
}

} // namespace
