/*
 * Tests CPrinterInfoFile, which loads a key=value text profile into m_Buffer and is read in
 * sequence: Rewind, then ReadKey and ReadValue in turns. ReadKey returns the key length, 0 for a
 * line it passes over, and -1 at the end. Name lists send each key to GetListEntryName, which
 * takes a numbered key of an option and rewrites it to its CP932 display name.
 * IsInstalledOptionKey decides which HasOption_ keys belong to an option and tray. Load reads the
 * given path, tries the name with ".cps" appended only when an existing path cannot be opened, and
 * rejects files over MaxFileBytes.
 */
#include "optionmodel/PrinterInfoFile.h"
#include "platform/Files.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#ifdef MORVEK_WINDOWS
#include <windows.h>
#endif

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::Cp932;
using NameValue = std::pair<std::string, std::string>;

// A scan as the name lists do it: every key that names a value of optionKey, with its default name and value.
std::vector<NameValue> ScanNames(CPrinterInfoFile& file, std::string_view optionKey,
                                 int keyLimit = CPrinterInfoFile::NameListKeyLimit,
                                 int valueLimit = CPrinterInfoFile::NameListValueLimit) {
    // The 1040-byte arrays must hold the largest key and value limits a caller passes, because
    // each limit counts the terminator.
    std::vector<NameValue> found;
    std::array<char, 1040> key{};
    std::array<char, 1040> value{};
    file.Rewind();
    // The assignment inside the condition ends the loop when ReadKey returns -1 at the end of the
    // buffer.
    for (int n = 0; (n = file.ReadKey(key.data(), keyLimit)) >= 0;) {
        // A return of 0 means an empty line or an over-long key, so there is no value to read.
        if (n == 0)
            continue;
        std::string entry(key.data());
        // GetListEntryName rewrites entry in place to the display name and returns 0 for a key
        // outside this option's list.
        if (file.GetListEntryName(optionKey, entry) == 0)
            continue;
        file.ReadValue(value.data(), valueLimit);
        found.emplace_back(entry, value.data());
    }
    return found;
}

// Every key=value of the file with the value collections' limits.
std::vector<NameValue> ScanAll(CPrinterInfoFile& file) {
    std::vector<NameValue> found;
    // The 272-byte arrays exceed the value collections' limits, which the binary test bounds at
    // 258 key bytes and 269 value bytes.
    std::array<char, 272> key{};
    std::array<char, 272> value{};
    file.Rewind();
    for (int n = 0; (n = file.ReadKey(key.data(), CPrinterInfoFile::ValueKeyLimit)) >= 0;) {
        if (n == 0)
            continue;
        file.ReadValue(value.data(), CPrinterInfoFile::ValueValueLimit);
        found.emplace_back(key.data(), value.data());
    }
    return found;
}

// Only keys starting with HasOption_ are offered to IsInstalledOptionKey, and the result keeps the
// file's order.
std::vector<std::string> InstalledKeys(CPrinterInfoFile& file, std::string_view optionKey,
                                       std::string_view tray) {
    std::vector<std::string> keys;
    for (const NameValue& entry : ScanAll(file)) {
        if (entry.first.starts_with("HasOption_") && file.IsInstalledOptionKey(optionKey, tray, entry.first))
            keys.push_back(entry.first);
    }
    return keys;
}

CPrinterInfoFile Loaded(std::string_view bytes) {
    CPrinterInfoFile file;
    EXPECT_EQ(file.LoadBytes(bytes), 1);
    return file;
}

// Entries come back in file order. CL_SCCPRF depends on m_ColorMode: -1 and 2 give nothing, 1
// gives one setting file and 3 the two printer profiles. PG_NUMBR has no name list at all.
TEST(PrinterInfoFile, SampleProfileOfType15) {
    CPrinterInfoFile file;
    ASSERT_EQ(file.Load(testsupport::TestDataPath("cps/type15.cps")), 1);
    EXPECT_EQ(ScanNames(file, "CL_SIMLT"),
              (std::vector<NameValue>{{Cp932("プロファイル1"), Cp932("標準(Japan Color 2011)")},
                                      {Cp932("プロファイル2"), Cp932("コート紙 ソフト")},
                                      {Cp932("プロファイル3"), Cp932("ポスター用 高彩度")}}));
    EXPECT_EQ(ScanNames(file, "CL_ADUSRT"),
              (std::vector<NameValue>{{Cp932("ユーザー調整1"), Cp932("肌色補正")},
                                      {Cp932("ユーザー調整2"), Cp932("表紙用 調整")}}));
    EXPECT_EQ(ScanNames(file, "SP_FMNUM").at(1), NameValue(Cp932("フォーム2"), Cp932("請求書|控え")));
    EXPECT_EQ(ScanNames(file, "OUT_IMTE").at(1),
              NameValue(Cp932("面付け設定ファイル4"), Cp932("ポスター 分割")));
    EXPECT_EQ(
        ScanNames(file, "PA_PBCMT"),
        (std::vector<NameValue>{{Cp932("くるみ製本するための標準設定ファイル"), Cp932("くるみ製本 標準")}}));
    EXPECT_EQ(ScanNames(file, "PA_PBETR"), (std::vector<NameValue>{{"false", "true"}}));
    EXPECT_EQ(ScanNames(file, "PG_PTYPE").size(), 2u);
    EXPECT_EQ(ScanNames(file, "PG_PTYPE")[0].first, "custom1");
    EXPECT_EQ(ScanNames(file, "OUT_CPRP").at(0).first, Cp932("ユーザー登録1"));
    EXPECT_EQ(ScanNames(file, "CL_PRPR").size(), 2u);
    EXPECT_TRUE(ScanNames(file, "CL_SCCPRF").empty()); // colour mode -1
    file.m_ColorMode = 1;
    EXPECT_EQ(ScanNames(file, "CL_SCCPRF"),
              (std::vector<NameValue>{{Cp932("設定ファイル1"), Cp932("DIC 特色表")}}));
    file.m_ColorMode = 3;
    EXPECT_EQ(ScanNames(file, "CL_SCCPRF").size(), 2u); // the printer profiles
    file.m_ColorMode = 2;
    EXPECT_TRUE(ScanNames(file, "CL_SCCPRF").empty());
    EXPECT_TRUE(ScanNames(file, "PG_NUMBR").empty());

    EXPECT_EQ(
        InstalledKeys(file, "PG_PTRAY", ""),
        (std::vector<std::string>{"HasOption_InputSlot1", "HasOption_InputSlot2", "HasOption_InputSlot5"}));
    EXPECT_EQ(InstalledKeys(file, "OUT_TRAY", "HCS"),
              (std::vector<std::string>{"HasOption_OutputTray_StackerTray",
                                        "HasOption_OutputTray_StackerTopTray"}));
    EXPECT_EQ(InstalledKeys(file, "OUT_TRAY", "DFA"), (std::vector<std::string>{"HasOption_DFA"}));
    EXPECT_EQ(InstalledKeys(file, "OUT_PBSTF", ""), (std::vector<std::string>{"HasOption_PerfectBind"}));
    // OUT_CPRP accepts any key, so the count equals the number of HasOption_ keys in the sample.
    EXPECT_EQ(InstalledKeys(file, "OUT_CPRP", "").size(),
              16u); // an option without hardware accepts every key
    // Clear drops the content, so a later scan finds no key.
    file.Clear();
    EXPECT_TRUE(ScanAll(file).empty());
}

TEST(PrinterInfoFile, SampleProfileOfType13) {
    CPrinterInfoFile file;
    ASSERT_EQ(file.Load(testsupport::TestDataPath("cps/type13.cps")), 1);
    // Profile2 comes before Profile1 here, which shows the list keeps file order rather than
    // sorting by number.
    EXPECT_EQ(ScanNames(file, "CL_SIMLT"),
              (std::vector<NameValue>{{Cp932("プロファイル2"), Cp932("マット紙")},
                                      {Cp932("プロファイル1"), Cp932("上質紙 ソフト")}}));
    file.m_ColorMode = 0;
    EXPECT_EQ(ScanNames(file, "CL_SCCPRF").at(1), NameValue(Cp932("設定ファイル2"), Cp932("特色 ポップ")));
    EXPECT_EQ(InstalledKeys(file, "OUT_TRAY", "SideTray"), (std::vector<std::string>{"HasOption_SideTray"}));
    EXPECT_EQ(InstalledKeys(file, "OUT_STPL", ""), (std::vector<std::string>{"HasOption_QVStaple"}));
}

TEST(PrinterInfoFile, LineEnds) {
    // CR alone, LF alone and a missing final newline must all give the same entries, and the last
    // entry must still be read.
    for (const char* name : {"cr_only.cps", "lf_only.cps", "no_final_newline.cps"}) {
        SCOPED_TRACE(name);
        CPrinterInfoFile file;
        ASSERT_EQ(file.Load(testsupport::TestDataPath(std::string("cps/malformed/") + name)), 1);
        EXPECT_EQ(ScanNames(file, "CL_SIMLT"),
                  (std::vector<NameValue>{{Cp932("プロファイル1"), Cp932("上質紙")},
                                          {Cp932("プロファイル2"), Cp932("コート紙 ソフト")}}));
        EXPECT_EQ(ScanAll(file).back(), NameValue("HasOption_QVStaple", "true"));
    }
    // With CR LF the LF is read as an empty line.
    CPrinterInfoFile file = Loaded("A=1\r\nB=2");
    std::array<char, 16> key{};
    std::array<char, 16> value{};
    // After "A=1" the CR ends the line and the LF is a line of its own, so the second ReadKey
    // returns 0. B follows, then -1 at the end.
    EXPECT_EQ(file.ReadKey(key), 1);
    EXPECT_EQ(file.ReadValue(value), 1);
    EXPECT_EQ(file.ReadKey(key), 0);
    EXPECT_EQ(file.ReadKey(key), 1);
    EXPECT_STREQ(key.data(), "B");
    EXPECT_EQ(file.ReadValue(value), 1);
    EXPECT_STREQ(value.data(), "2");
    EXPECT_EQ(file.ReadKey(key), -1);
}

TEST(PrinterInfoFile, EntriesThatArePassedOverOrParsed) {
    CPrinterInfoFile file;
    ASSERT_EQ(file.Load(testsupport::TestDataPath("cps/malformed/odd_lines.cps")), 1);
    // A value keeps everything after the first '=', including further '=' signs.
    EXPECT_EQ(ScanNames(file, "CL_SIMLT"),
              (std::vector<NameValue>{{Cp932("プロファイル2"), "text after the number"},
                                      {Cp932("プロファイル-3"), "a sign and a blank"},
                                      {Cp932("プロファイル4"), "value=with=equals"}}));
    // Numbers keep the file's order and gaps.
    ASSERT_EQ(file.Load(testsupport::TestDataPath("cps/malformed/gapped_numbers.cps")), 1);
    const std::vector<NameValue> gapped = ScanNames(file, "CL_SIMLT");
    ASSERT_EQ(gapped.size(), 4u);
    EXPECT_EQ(gapped[0].first, Cp932("プロファイル7"));
    EXPECT_EQ(gapped[3].first, Cp932("プロファイル0"));

    // Keys are matched case for case, so only "Profile2" is taken and "profile2" is passed over.
    // IsSameText below shows the same rule.
    file.LoadBytes("Profile2=Coated stock\nprofile2=x\n");
    EXPECT_EQ(ScanNames(file, "CL_SIMLT"),
              (std::vector<NameValue>{{Cp932("プロファイル2"), "Coated stock"}}));
    // GetListEntryName leaves a key it does not take as it is.
    std::string entry = "Watermark1";
    // A key outside the option's list, or an empty option key, gives 0 and leaves entry unchanged,
    // while "Watermark1" under OUT_WTNO is rewritten.
    EXPECT_EQ(file.GetListEntryName("CL_SIMLT", entry), 0);
    EXPECT_EQ(entry, "Watermark1");
    EXPECT_EQ(file.GetListEntryName("", entry), 0);
    EXPECT_EQ(file.GetListEntryName("OUT_WTNO", entry), 1);
    EXPECT_EQ(entry, Cp932("登録済みウォーターマーク1"));
    EXPECT_TRUE(file.IsSameText("ModelType", "ModelType"));
    EXPECT_FALSE(file.IsSameText("ModelType", "modeltype"));
}

TEST(PrinterInfoFile, InstalledOptionKeys) {
    // No file is loaded, so the answer depends only on the three arguments. HCS accepts the
    // StackerTopTray key but not StackerTray2, which belongs to HCS2. An unlisted tray such as
    // "Other" accepts any key. An input slot key needs a number after "InputSlot".
    const CPrinterInfoFile file;
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_TRAY", "HCS", "HasOption_OutputTray_StackerTopTray"), 1);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_TRAY", "HCS", "HasOption_OutputTray_StackerTray2"), 0);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_TRAY", "HCS2", "HasOption_OutputTray_StackerTray2"), 1);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_TRAY", "InterTray", "HasOption_InterTray"), 1);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_TRAY", "InterTray", "HasOption_SideTray"), 0);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_TRAY", "Other", "HasOption_SideTray"), 1);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_STPL", "", "HasOption_QVStaple"), 1);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_STPL", "", "HasOption_QVStaple2"), 0);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_SQF", "HCS", "HasOption_QVSquareFold"), 1);
    EXPECT_EQ(file.IsInstalledOptionKey("PG_PTRAY", "", "HasOption_InputSlot12"), 1);
    EXPECT_EQ(file.IsInstalledOptionKey("PG_PTRAY", "", "HasOption_InputSlot"), 0);
    EXPECT_EQ(file.IsInstalledOptionKey("OUT_CPRP", "", "anything"), 1);
}

TEST(PrinterInfoFile, LimitsOfKeysAndValues) {
    CPrinterInfoFile file;
    // A key longer than the limit is passed over with its line: its tail is not read as a key.
    ASSERT_EQ(file.Load(testsupport::TestDataPath("cps/malformed/key_over_limit.cps")), 1);
    EXPECT_EQ(ScanNames(file, "CL_SIMLT"), (std::vector<NameValue>{{Cp932("プロファイル1"), "visible"}}));
    // "Profile1" has 8 bytes and needs 9 with its terminator, so a limit of 8 hides it and 10
    // shows it.
    EXPECT_EQ(ScanNames(file, "CL_SIMLT", 8, 16), (std::vector<NameValue>{}));
    EXPECT_EQ(ScanNames(file, "CL_SIMLT", 10, 16),
              (std::vector<NameValue>{{Cp932("プロファイル1"), "visible"}}));
    // A key of exactly count - 1 bytes fits; one of count bytes does not.
    file.LoadBytes("ABCD=1\nABCDE=2\nZ=3");
    std::array<char, 5> key{};
    std::array<char, 8> value{};
    // With a 5-byte span, "ABCD" fits and returns 4. "ABCDE" returns 0 with an empty key, and its
    // whole line is skipped, so Z comes next. An empty span returns -1.
    EXPECT_EQ(file.ReadKey(key), 4);
    EXPECT_STREQ(key.data(), "ABCD");
    file.ReadValue(value);
    EXPECT_EQ(file.ReadKey(key), 0);
    EXPECT_STREQ(key.data(), "");
    EXPECT_EQ(file.ReadKey(key), 1);
    EXPECT_STREQ(key.data(), "Z");
    EXPECT_EQ(file.ReadKey(std::span<char>{}), -1);
    // A value keeps its first V - 1 bytes.
    ASSERT_EQ(file.Load(testsupport::TestDataPath("cps/malformed/value_over_limit.cps")), 1);
    const std::vector<NameValue> names = ScanNames(file, "CL_SIMLT");
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].second, std::string(1034, 'v'));
    std::string twoHundred;
    for (int i = 0; i < 200; ++i)
        twoHundred += Cp932("表");
    EXPECT_EQ(names[1].second, twoHundred); // trail bytes 0x5C stay as they are
    // With the value collections' limit a double-byte value may be cut inside a character: 269 bytes kept.
    EXPECT_EQ(ScanNames(file, "CL_SIMLT", 259, 270)[1].second, twoHundred.substr(0, 269));
}

TEST(PrinterInfoFile, EmptyAndBinaryContent) {
    CPrinterInfoFile file;
    ASSERT_EQ(file.Load(testsupport::TestDataPath("cps/malformed/empty.cps")), 1);
    std::array<char, 8> key{};
    // An empty buffer ends at once: ReadKey gives -1, and ReadChar gives 0 without touching c.
    EXPECT_EQ(file.ReadKey(key), -1);
    char c = 'x';
    EXPECT_EQ(file.ReadChar(c), 0);
    EXPECT_EQ(c, 'x');
    ASSERT_EQ(file.Load(testsupport::TestDataPath("cps/malformed/binary.cps")), 1);
    const std::vector<NameValue> all = ScanAll(file);
    EXPECT_FALSE(all.empty());
    EXPECT_EQ(all.back().first, "Profile1");
    for (const NameValue& entry : all) {
        // Arbitrary bytes never produce a key over 258 bytes or a value over 269, the value
        // collections' limits less the terminator.
        EXPECT_LE(entry.first.size(), 258u);
        EXPECT_LE(entry.second.size(), 269u);
    }
}

TEST(PrinterInfoFile, LoadFailuresAndTheCpsFallback) {
    const std::string dir = testsupport::TestTempDir();
    const std::string plain = platform::JoinPath(dir, "plain");
    ASSERT_TRUE(testsupport::WriteAll(plain + ".cps", "Profile1=from cps\r\n"));
    CPrinterInfoFile file;
    EXPECT_EQ(file.Load(""), 0);
    // The ".cps" fallback is not used for a name that does not exist, even though plain.cps does.
    EXPECT_EQ(file.Load(plain), 0); // the name does not exist, even though plain.cps does
    EXPECT_EQ(file.Load(plain + ".cps"), 1);
    EXPECT_EQ(ScanNames(file, "CL_SIMLT").size(), 1u);
    EXPECT_EQ(file.Load(platform::JoinPath(dir, "missing.cps")), 0);
    // A failed Load leaves m_Buffer empty instead of keeping the previous content.
    EXPECT_TRUE(file.m_Buffer.empty());

    // A folder of the name cannot be read: the name with ".cps" appended is read instead.
    const std::string folder = platform::JoinPath(dir, "folder");
    std::filesystem::create_directory(folder);
    // A folder exists but cannot be read as a file, so once folder.cps is written, Load reads that
    // file instead.
    EXPECT_EQ(file.Load(folder), 0);
    ASSERT_TRUE(testsupport::WriteAll(folder + ".cps", "Profile5=beside the folder"));
    EXPECT_EQ(file.Load(folder), 1);
    EXPECT_EQ(ScanNames(file, "CL_SIMLT"),
              (std::vector<NameValue>{{Cp932("プロファイル5"), "beside the folder"}}));

    // A file over the cap is not read, and the previous content is gone.
    const std::string huge = platform::JoinPath(dir, "huge.cps");
    ASSERT_TRUE(testsupport::WriteAll(huge, std::string(CPrinterInfoFile::MaxFileBytes + 1, 'A')));
    // Over the cap, Load returns 0 and resets both the buffer and m_ReadPos. LoadBytes accepts
    // exactly MaxFileBytes and rejects one byte more.
    EXPECT_EQ(file.Load(huge), 0);
    EXPECT_TRUE(file.m_Buffer.empty());
    EXPECT_EQ(file.m_ReadPos, 0);
    EXPECT_EQ(file.LoadBytes(std::string(CPrinterInfoFile::MaxFileBytes + 1, 'A')), 0);
    EXPECT_EQ(file.LoadBytes(std::string(CPrinterInfoFile::MaxFileBytes, 'A')), 1);

    // A file that opens is the file: over the cap, its ".cps" name is not tried.
    const std::string big = platform::JoinPath(dir, "big");
    ASSERT_TRUE(testsupport::WriteAll(big, std::string(CPrinterInfoFile::MaxFileBytes + 1, 'A')));
    ASSERT_TRUE(testsupport::WriteAll(big + ".cps", "Profile1=not this one\r\n"));
    // "big" opens, so it is the file, and being over the cap it fails without trying big.cps.
    EXPECT_EQ(file.Load(big), 0);
    EXPECT_TRUE(file.m_Buffer.empty());
}

#ifdef MORVEK_WINDOWS
// The file is opened for the reader alone: while another program has it open, the open fails and the name
// with ".cps" appended is read instead.
TEST(PrinterInfoFile, AFileAnotherProgramHoldsIsNotOpened) {
    const std::string dir = testsupport::TestTempDir();
    const std::string held = platform::JoinPath(dir, "held");
    ASSERT_TRUE(testsupport::WriteAll(held, "Profile1=held\r\n"));
    ASSERT_TRUE(testsupport::WriteAll(held + ".cps", "Profile2=beside\r\n"));
    CPrinterInfoFile file;
    {
        // This handle shares read and write, yet Load still reads held.cps while it is open, so
        // the reader's own open of "held" fails. Closing the handle lets the next Load read "held"
        // itself.
        const HANDLE other = ::CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(other, INVALID_HANDLE_VALUE);
        EXPECT_EQ(file.Load(held), 1);
        ::CloseHandle(other);
    }
    EXPECT_EQ(ScanNames(file, "CL_SIMLT"), (std::vector<NameValue>{{Cp932("プロファイル2"), "beside"}}));
    EXPECT_EQ(file.Load(held), 1);
    EXPECT_EQ(ScanNames(file, "CL_SIMLT"), (std::vector<NameValue>{{Cp932("プロファイル1"), "held"}}));
}
#endif

} // namespace
