/*
 * Checks CFavoriteSetting, which holds a ddb::CPrintOption (a PrintOptionRecord, a code-page field
 * and an extension block) plus name, comment and folder texts and three header values. The tests
 * pin four things: a new holder reads as zero, its field offsets match a fixed 64-bit layout, and
 * a copy carries the data but not the bytes past a text's terminator. The fourth is that
 * DecodeScrambledTexts replaces a hex-scrambled secret text in the record with its plain form and
 * sets that text's changed flag.
 */
#include "optionmodel/Scrambler.h"
#include "optionmodel/SettingHolders.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Returns the byte distance of a member from the start of its object, which the layout test
// compares with fixed offsets.
std::ptrdiff_t OffsetIn(const void* object, const void* member) {
    return static_cast<const char*>(member) - static_cast<const char*>(object);
}

TEST(SettingHolders, AFreshFavoriteIsAllZero) {
    const auto favorite = [] {
        // The holder is built while the ANSI code page is 932, and its fields must still read as
        // zero.
        const platform::ScopedAnsiCodePage japanese(932);
        return std::make_unique<CFavoriteSetting>();
    }();
    const ddb::CPrintOption& option = favorite->m_PrintOption;
    EXPECT_EQ(option.m_Record.PG_NUMBR, 0);
    EXPECT_EQ(option.m_Record.m_SmxWord, 0u);
    EXPECT_EQ(option.m_CodePage932, 0);
    EXPECT_EQ(option.m_Extension.m_Reserved416, 0);
    EXPECT_EQ(option.GetSize(), 19088u);
    EXPECT_EQ(favorite->m_Name.View(), "");
    EXPECT_EQ(favorite->m_Comment.View(), "");
    EXPECT_EQ(favorite->m_Folder.View(), "");
    EXPECT_EQ(favorite->m_HeaderValue1, 0);
    EXPECT_EQ(favorite->m_HeaderValue2, 0);
    EXPECT_EQ(favorite->m_HeaderValue3, 0);
    EXPECT_EQ(favorite->ReadFromSession(), 1);
    // Every byte of the record is checked, not only the named fields.
    for (std::size_t i = 0; i < sizeof(ddb::PrintOptionRecord); ++i)
        ASSERT_EQ(option.m_Record.Bytes()[i], 0) << i;
}

// The byte offsets of FavoriteRecord, which the favorite arrays carry across the two deliverables.
TEST(SettingHolders, FavoriteRecordLayout) {
    // The offsets below are checked only when pointers are 8 bytes.
    if (sizeof(void*) != 8)
        GTEST_SKIP() << "the FavoriteRecord offsets are those of the 64-bit build";
    const auto favorite = std::make_unique<CFavoriteSetting>();
    const CFavoriteSetting* f = favorite.get();
    EXPECT_EQ(sizeof(CFavoriteSetting), 19904u);
    EXPECT_EQ(OffsetIn(f, &f->m_PrintOption), 8);
    EXPECT_EQ(OffsetIn(f, &f->m_PrintOption.m_Record), 16);
    EXPECT_EQ(OffsetIn(f, &f->m_PrintOption.m_CodePage932), 16540);
    EXPECT_EQ(OffsetIn(f, &f->m_PrintOption.m_Extension), 16544);
    // m_Name and m_Folder each span 260 bytes up to the next field, and m_Comment spans 256.
    EXPECT_EQ(OffsetIn(f, &f->m_Name), 19112);
    EXPECT_EQ(OffsetIn(f, &f->m_Comment), 19372);
    // m_HeaderValue2 lies before m_HeaderValue1 in memory, so the storage order differs from the
    // numbering.
    EXPECT_EQ(OffsetIn(f, &f->m_HeaderValue2), 19628);
    EXPECT_EQ(OffsetIn(f, &f->m_HeaderValue1), 19632);
    EXPECT_EQ(OffsetIn(f, &f->m_Folder), 19636);
    EXPECT_EQ(OffsetIn(f, &f->m_HeaderValue3), 19896);
}

TEST(SettingHolders, ACopyTakesTheDataButNotTheIdentity) {
    auto source = std::make_unique<CFavoriteSetting>();
    source->m_PrintOption.m_Record.Reset();
    source->m_PrintOption.m_Record.PG_FITTN = 2;
    source->m_PrintOption.m_Record.Set_USR_COMT("comment");
    source->m_PrintOption.m_CodePage932 = 1;
    source->m_PrintOption.m_Extension.Set_USR_NAME("sato");
    source->m_PrintOption.m_Extension.m_Reserved2232 = 7;
    source->m_Name.AssignBytes("fav");
    // Bytes 10 to 29 of the comment buffer are filled so the copy can show they are not carried.
    std::memset(const_cast<char*>(source->m_Comment.Bytes()) + 10, 'x', 20); // bytes after the terminator
    source->m_Folder.AssignBytes("C:\\fav");
    source->m_HeaderValue1 = 2;
    source->m_HeaderValue2 = 15;
    source->m_HeaderValue3 = 3;
    const auto copy = std::make_unique<CFavoriteSetting>(*source);
    EXPECT_EQ(std::memcmp(copy->m_PrintOption.m_Record.Bytes(), source->m_PrintOption.m_Record.Bytes(),
                          sizeof(ddb::PrintOptionRecord)),
              0);
    EXPECT_EQ(std::memcmp(&copy->m_PrintOption.m_Extension, &source->m_PrintOption.m_Extension,
                          sizeof(ddb::PrintOptionExtension)),
              0);
    EXPECT_EQ(copy->m_PrintOption.m_CodePage932, 1);
    EXPECT_EQ(copy->m_Name.View(), "fav");
    EXPECT_EQ(copy->m_Comment.View(), "");
    // Byte 12 lies inside the source's 'x' run, yet it is zero in the copy.
    EXPECT_EQ(copy->m_Comment.Bytes()[12], '\0'); // texts are copied up to their terminators
    EXPECT_EQ(copy->m_Folder.View(), "C:\\fav");
    EXPECT_EQ(copy->m_HeaderValue1, 2);
    EXPECT_EQ(copy->m_HeaderValue2, 15);
    EXPECT_EQ(copy->m_HeaderValue3, 3);
    // The copy reports the same fixed print-option size as a fresh holder.
    EXPECT_EQ(copy->m_PrintOption.GetSize(), 19088u);
}

TEST(SettingHolders, DecodeScrambledTextsTouchesOnlyScrambledTexts) {
    auto favorite = std::make_unique<CFavoriteSetting>();
    ddb::PrintOptionRecord& record = favorite->m_PrintOption.m_Record;
    const std::string scrambled = ScrambleText("secure-print-31-characters-long");
    // 64 characters are the 2 start digits plus 2 for each of the 31 plain bytes.
    ASSERT_EQ(scrambled.size(), 64u);
    record.Set_USR_SCPS(scrambled);
    // Clearing the changed flag lets the test see that DecodeScrambledTexts sets it again.
    record.m_Changed[ddb::TextIndex(ddb::TextFieldT::USR_SCPS)] = 0;
    favorite->DecodeScrambledTexts();
    EXPECT_EQ(record.GetText(ddb::TextFieldT::USR_SCPS), "secure-print-31-characters-long");
    EXPECT_TRUE(record.IsTextChanged(ddb::TextFieldT::USR_SCPS));
    EXPECT_EQ(record.GetText(ddb::TextFieldT::SP_FMPAS), "");
    EXPECT_FALSE(record.IsTextChanged(ddb::TextFieldT::SP_FMPAS));

    // A plain text (not hexadecimal) is left as it is, changed byte included.
    record.Set_SP_FMPAS("plain pass");
    // The flag is cleared again so that leaving the text alone also leaves the flag clear.
    record.m_Changed[ddb::TextIndex(ddb::TextFieldT::SP_FMPAS)] = 0;
    favorite->DecodeScrambledTexts();
    EXPECT_EQ(record.GetText(ddb::TextFieldT::SP_FMPAS), "plain pass");
    EXPECT_FALSE(record.IsTextChanged(ddb::TextFieldT::SP_FMPAS));
}

} // namespace
