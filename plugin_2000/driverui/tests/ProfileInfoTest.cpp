// The printer profile reader: the key table, presence and value items line by line, a missing profile, and
// long or hostile input.
#include "driverui/ProfileInfo.h"

#include "driverui/DataFolders.h"

#include "platform/Files.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ProfileFile : testing::Test {
    std::string Path = platform::JoinPath(testsupport::TestTempDir(), "profile.cps");
    CProfileInfo Info;

    int Read(const std::string& text) {
        EXPECT_TRUE(testsupport::WriteAll(Path, text));
        return Info.UpdateProfileFromFile(Path);
    }
    int Present(std::string_view key, std::string_view value = {}) const {
        const ProfileItem* item = Info.FindItem(key, value);
        return item ? item->Present : -1;
    }
    std::string Value(std::string_view key) const {
        const ProfileItem* item = Info.FindItem(key);
        return item ? item->Value : "<none>";
    }
    void TearDown() override { platform::RemoveFile(Path); }
};

// Before any profile is read, the table holds all kProfileItemCount keys in fixed order, some
// paired with a value such as "Manual", and every Present flag is 0.
TEST_F(ProfileFile, KeyTableHasEveryItemInOrder) {
    Info.SetItems();
    const auto& items = Info.Items();
    ASSERT_EQ(items.size(), kProfileItemCount);
    EXPECT_EQ(items[4].Key, "HasOption_InputSlot");
    EXPECT_EQ(items[4].Value, "Manual");
    EXPECT_EQ(items[8].Key, "HasOption_CFinisher");
    EXPECT_EQ(items[8].Value, "true");
    EXPECT_EQ(items[25].Key, "HasOption_SideTray");
    EXPECT_EQ(items[26].Key, "CustomPaperName1");
    EXPECT_EQ(items[46].Key, "Watermark1");
    EXPECT_EQ(items[245].Key, "TrappingProfile100");
    for (const ProfileItem& item : items)
        EXPECT_EQ(item.Present, 0);
}

// Read returns 1 when the file was read. The InputSlot line marks only the item of its first word.
// A line without "=" gives an empty value. GetWaterMarkConfig counts from 0, so index 9 is
// Watermark10. With 4 bytes, 3 can hold text, but the third would be a lead byte without its
// trail, so only 2 are kept.
TEST_F(ProfileFile, LinesMarkItemsAndGiveValues) {
    ASSERT_EQ(Read("Watermark10=Logo\r\n"
                   "HasOption_InputSlot=Tray1 Tray2\r\n"
                   "HasOption_QVStaple=false\r\n"
                   "HasOption_QVPunch=true\r\n"
                   "CustomPaperName3=\r\n"
                   "CustomPaperName4\r\n"
                   "Watermark2=\x83\x5C\x83\x74\x83\x67\r\n"
                   "unrelated line\r\n"),
              1);
    EXPECT_EQ(Value("Watermark10"), "Logo");
    EXPECT_EQ(Value("Watermark1"), ""); // the character after its key is a digit
    EXPECT_EQ(Present("HasOption_InputSlot", "Tray1"), 1);
    EXPECT_EQ(Present("HasOption_InputSlot", "Tray2"), 0); // only the first item of a line
    EXPECT_EQ(Present("HasOption_QVStaple"), 0);
    EXPECT_EQ(Present("HasOption_QVPunch"), 1);
    EXPECT_EQ(Value("CustomPaperName3"), "");
    EXPECT_EQ(Value("CustomPaperName4"), "");
    EXPECT_EQ(Value("Watermark2"), "\x83\x5C\x83\x74\x83\x67"); // no CR kept
    char text[8] = "xxxxxxx";
    EXPECT_EQ(Info.GetWaterMarkConfig(text, sizeof text, 9), 1);
    EXPECT_STREQ(text, "Logo");
    EXPECT_EQ(Info.GetWaterMarkConfig(text, 4, 1), 1);
    EXPECT_STREQ(text, "\x83\x5C"); // cut at a character boundary
    EXPECT_EQ(Info.GetWaterMarkConfig(text, sizeof text, 100), 0);
    EXPECT_EQ(Info.GetWaterMarkConfig(text, sizeof text, -1), 0);
    EXPECT_EQ(Info.GetWaterMarkConfig(nullptr, 8, 0), 0);
}

// A blank may part the key from its value, and the value "Tray10" still marks the Tray1 item.
TEST_F(ProfileFile, TrayTenMarksTheFirstTray) {
    ASSERT_EQ(Read("HasOption_InputSlot Tray10\n"), 1);
    EXPECT_EQ(Present("HasOption_InputSlot", "Tray1"), 1);
}

// Each read starts from a fresh table. A missing file returns 0 and leaves a table with QVFold and
// Tray8 marked and Watermark2 empty, so nothing of the last file lingers.
TEST_F(ProfileFile, NothingOfAnEarlierProfileSurvives) {
    ASSERT_EQ(Read("Watermark1=First\nHasOption_QVFold=true\n"), 1);
    ASSERT_EQ(Read("Watermark2=Second\n"), 1);
    EXPECT_EQ(Value("Watermark1"), "");
    EXPECT_EQ(Present("HasOption_QVFold"), 0);
    platform::RemoveFile(Path);
    EXPECT_EQ(Info.UpdateProfileFromFile(Path), 0);
    EXPECT_EQ(Present("HasOption_QVFold"), 1);
    EXPECT_EQ(Present("HasOption_InputSlot", "Tray8"), 1);
    EXPECT_EQ(Value("Watermark2"), "");
}

// A value is cut to kProfileValueMax bytes. A line longer than kProfileLineMax is skipped whole,
// and reading continues with the next line.
TEST_F(ProfileFile, LongLinesAndLongValuesAreBounded) {
    const std::string longValue(1000, 'v');
    ASSERT_EQ(Read("Watermark3=" + longValue + "\n" + "HasOption_QVFold=true" +
                   std::string(kProfileLineMax, ' ') + "\nWatermark4=ok"),
              1);
    EXPECT_EQ(Value("Watermark3"), std::string(kProfileValueMax, 'v'));
    EXPECT_EQ(Present("HasOption_QVFold"), 0); // a line over the limit is passed over
    EXPECT_EQ(Value("Watermark4"), "ok");      // the last line needs no line feed
}

// ScopedDataBaseFolder points the data folders at a test directory. Every refused name returns 0
// and leaves the missing-profile table, with QVFold marked. A 300-character name is refused too,
// while "v1..2" opens "v1..2.cps".
TEST_F(ProfileFile, NamesThatLeaveTheProfileFolderAreNotOpened) {
    const std::string base = platform::JoinPath(testsupport::TestTempDir(), "profile-names");
    const ScopedDataBaseFolder folder(base);
    ASSERT_EQ(CreateDataFolders(), 1);
    for (const char* name : {"..\\other", "../other", "a/b", "a\\b", "..", "."}) {
        EXPECT_EQ(Info.UpdateProfile(name), 0) << name;
        EXPECT_EQ(Present("HasOption_QVFold"), 1);
    }
    EXPECT_EQ(Info.UpdateProfile(std::string(300, 'n')), 0);
    // Dots inside a name are the file's: the settings window offers the profile "v1..2" of "v1..2.cps".
    ASSERT_TRUE(
        testsupport::WriteAll(platform::JoinPath(GetProfileFolder(), "v1..2.cps"), "Watermark1=mark\n"));
    EXPECT_EQ(Info.UpdateProfile("v1..2"), 1);
    EXPECT_EQ(Value("Watermark1"), "mark");
}

} // namespace
