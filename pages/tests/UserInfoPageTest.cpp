// The user information page on real controls under Wine: what a record shows, the edits' character rules,
// the extension's user name and account, restore defaults and the bulk-edit store.
#include "../userinfo/PropUserInfo2.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "optionmodel/OptionValues.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

class UserInfoPage : public ::testing::Test {
protected:
    // Records what the page does to the user, such as beeps; TypedTextsAndTheirCharacterRules
    // reads `beeps` after a refused character.
    ScriptedServices services;
};

// A record that fills every field the page shows: a user name and account in the extension, a
// comment of 255 bytes (the full length the test expects shown), the cover page on and a comment
// of two CRLF lines.
ddb::CPrintOption Populated() {
    ddb::CPrintOption record;
    record.m_Extension.Set_USR_NAME("yamada");
    record.m_Extension.Set_USR_ACNT("acct-01");
    SetOptionValue(&record, std::string(255, 'c'), key::USR_COMT);
    SetOptionValue(&record, "1", key::BS_PRINT);
    SetOptionValue(&record, "line one\r\nline two", key::BS_COMMENT);
    return record;
}

// The extension's fields are rows of their own (the invariant table's records leave them empty): a visit
// that changes nothing keeps them, also a user name that fills its field without a terminator.
TEST_F(UserInfoPage, UntouchedVisitKeepsTheExtensionFields) {
    // BS_PRINT 7 is neither 0 nor 1, and the user name is all 'x' bytes, so an unchanged visit
    // must carry both through byte for byte.
    ddb::CPrintOption odd;
    SetOptionValue(&odd, "7", key::BS_PRINT);
    std::memset(static_cast<void*>(&odd.m_Extension.USR_NAME), 'x',
                sizeof odd.m_Extension.USR_NAME); // no terminator
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {{"populated", Populated()},
                                                                            {"odd", odd}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_JobBulkEdit}) {
        // The sheet starts on an empty record; each record of the loop is loaded into it later.
        PageSheet<CPropUserInfo2> sheet(mode, PageType_UserInfo2, ddb::CPrintOption{});
        sheet.Run(
            [&](CPropUserInfo2&, HWND) {
                for (const auto& [name, original] : records) {
                    SCOPED_TRACE(std::string(name) + " mode " + std::to_string(mode));
                    // Leaving first lets Load replace the record while the page is hidden, and the
                    // next show reads it. The second leave and the Confirm each store the page
                    // again, so SameBytes passes only if neither store changed a byte.
                    ASSERT_TRUE(sheet.LeavePage());
                    sheet.Load(original);
                    ASSERT_TRUE(sheet.ShowPage());
                    EXPECT_TRUE(sheet.LeavePage());
                    ASSERT_TRUE(sheet.ShowPage());
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_TRUE(SameBytes(sheet.Record(), original));
                }
            },
            PSBTN_CANCEL);
    }
}

TEST_F(UserInfoPage, RecordShowsAndUserFieldsAreEditableOnlyInPrinterMode) {
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit}) {
        PageSheet<CPropUserInfo2> sheet(mode, PageType_UserInfo2, Populated());
        sheet.Run(
            [&](CPropUserInfo2&, HWND page) {
                EXPECT_EQ(Text(page, IDC_USER_NAME), "yamada");
                EXPECT_EQ(Text(page, IDC_USER_ACCOUNT), "acct-01");
                EXPECT_EQ(Text(page, IDC_USER_COMMENT), std::string(255, 'c')) << "255 bytes show completely";
                EXPECT_EQ(Checked(page, IDC_USER_COVER), BST_CHECKED);
                EXPECT_TRUE(Enabled(page, IDC_USER_OUTPUT));
                const LONG style = ::GetWindowLongA(::GetDlgItem(page, IDC_USER_NAME), GWL_STYLE);
                // Only the printer mode leaves the name edit writable; in the job mode ES_READONLY
                // is set.
                EXPECT_EQ((style & ES_READONLY) == 0, mode == SheetMode_Printer) << mode;
                // The populated record has the cover page on, so this click turns it off.
                ClickButton(page, IDC_USER_COVER);
                EXPECT_FALSE(Enabled(page, IDC_USER_OUTPUT)) << "cover page off disables the output text";
            },
            PSBTN_CANCEL);
    }
}

TEST_F(UserInfoPage, TypedTextsAndTheirCharacterRules) {
    ddb::CPrintOption record;
    // -1 leaves the cover-page switch unset: it shows unchecked, and the last check demands the
    // store keeps -1 rather than writing 0.
    SetOptionValue(&record, "-1", key::BS_PRINT);
    PageSheet<CPropUserInfo2> sheet(SheetMode_Printer, PageType_UserInfo2, record);
    sheet.Run([&](CPropUserInfo2&, HWND page) {
        EXPECT_EQ(Checked(page, IDC_USER_COVER), BST_UNCHECKED);
        // The literal is split so the '9' is its own character; "\xa09" would be read as one hex
        // escape. The two bytes before it form one double-byte character, which the account edit
        // refuses.
        TypeChars(::GetDlgItem(page, IDC_USER_ACCOUNT), "ab\x82\xa0"
                                                        "9");
        EXPECT_EQ(Text(page, IDC_USER_ACCOUNT), "ab9") << "a double-byte character is refused";
        EXPECT_FALSE(services.beeps.empty());
        SetEditText(page, IDC_USER_NAME, "suzuki");
        SetEditText(page, IDC_USER_COMMENT, "hello");
    });
    // After the sheet closes, the record holds the typed name and comment, and an account with
    // only the characters the edit took.
    EXPECT_EQ(sheet.Record().m_Extension.USR_NAME.View(), "suzuki");
    EXPECT_EQ(sheet.Record().m_Extension.USR_ACNT.View(), "ab9");
    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::USR_COMT), "hello");
    EXPECT_EQ(sheet.Record().m_Record.BS_PRINT, -1) << "an unset cover-page switch is kept";
}

// "標準に戻す" then OK stores what the page shows: the user name and account, which the page used to keep
// itself, stayed as they were while their fields showed them empty.
TEST_F(UserInfoPage, RestoreDefaultsStoresWhatIsShown) {
    PageSheet<CPropUserInfo2> sheet(SheetMode_Printer, PageType_UserInfo2, Populated());
    ddb::CPrintOption defaults;
    SetOptionValue(&defaults, "0", key::BS_PRINT);
    // Only the defaults' `m_Record` is copied, with BS_PRINT 0 set in it. The extension therefore
    // has no defaults, so restoring empties the name and account.
    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
    sheet.Run([&](CPropUserInfo2&, HWND page) {
        ClickButton(page, IDC_PAGE_RESTORE_DEFAULTS);
        EXPECT_EQ(Text(page, IDC_USER_NAME), "");
        EXPECT_EQ(Checked(page, IDC_USER_COVER), BST_UNCHECKED);
    });
    EXPECT_EQ(sheet.Record().m_Extension.USR_NAME.View(), "");
    EXPECT_EQ(sheet.Record().m_Extension.USR_ACNT.View(), "");
    // The comment ends up as the defaults' own value, whatever that is.
    EXPECT_EQ(GetOptionValue(&sheet.Record(), key::USR_COMT), GetOptionValue(&defaults, key::USR_COMT));
    EXPECT_EQ(sheet.Record().m_Record.BS_PRINT, 0);
}

// The page writes nothing in the bulk-edit store.
TEST_F(UserInfoPage, BulkEditStoreWritesNothing) {
    PageSheet<CPropUserInfo2> sheet(SheetMode_JobBulkEdit, PageType_UserInfo2, Populated());
    ddb::CPrintOption target;
    target.m_Extension.Set_USR_NAME("other");
    // Copied before the store so SameBytes can show that StoreCheckedToRecord in the bulk-edit
    // mode leaves even the extension's user name untouched.
    const ddb::CPrintOption before = target;
    sheet.Run([&](CPropUserInfo2& page, HWND) { page.StoreCheckedToRecord(&target); }, PSBTN_CANCEL);
    EXPECT_TRUE(SameBytes(target, before));
}

} // namespace
