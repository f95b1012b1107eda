// The user information page on real controls under Wine.
#include "../userinfo/PropUserInfo2.h"
#include "PageHarness.h"

#include "pages/PageResources.h"

#include "optionmodel/OptionValues.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

constexpr int kUserInfo = 39;

class UserInfoPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

ddb::CPrintOption Populated() {
    ddb::CPrintOption record;
    record.m_Extension.Set_USR_NAME("yamada");
    record.m_Extension.Set_USR_ACNT("acct-01");
    SetOptionValue(&record, std::string(255, 'c'), "USR_COMT");
    SetOptionValue(&record, "1", "BS_PRINT");
    SetOptionValue(&record, "line one\r\nline two", "BS_COMMENT");
    return record;
}

TEST_F(UserInfoPage, UntouchedRecordKeepsEveryByte) {
    ddb::CPrintOption odd;
    SetOptionValue(&odd, "7", "BS_PRINT");
    std::memset(static_cast<void*>(&odd.m_Extension.USR_NAME), 'x',
                sizeof odd.m_Extension.USR_NAME); // no terminator
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"reset", ddb::CPrintOption{}}, {"populated", Populated()}, {"odd", odd}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        for (const auto& [name, original] : records) {
            PageSheet<CPropUserInfo2> sheet(mode, kUserInfo, original);
            bool shown = false;
            sheet.Run([&](CPropUserInfo2&, HWND) {
                shown = true;
                EXPECT_TRUE(sheet.LeavePage());
                EXPECT_TRUE(sheet.ShowPage());
            });
            EXPECT_TRUE(shown);
            EXPECT_TRUE(SameBytes(sheet.Record(), original)) << name << " mode " << mode;
        }
    }
}

TEST_F(UserInfoPage, RecordShowsAndUserFieldsAreEditableOnlyInPrinterMode) {
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit}) {
        PageSheet<CPropUserInfo2> sheet(mode, kUserInfo, Populated());
        sheet.Run(
            [&](CPropUserInfo2&, HWND page) {
                EXPECT_EQ(Text(page, IDC_USER_NAME), "yamada");
                EXPECT_EQ(Text(page, IDC_USER_ACCOUNT), "acct-01");
                EXPECT_EQ(Text(page, IDC_USER_COMMENT), std::string(255, 'c')) << "255 bytes show completely";
                EXPECT_EQ(Checked(page, IDC_USER_COVER), BST_CHECKED);
                EXPECT_TRUE(Enabled(page, IDC_USER_OUTPUT));
                const LONG style = ::GetWindowLongA(::GetDlgItem(page, IDC_USER_NAME), GWL_STYLE);
                EXPECT_EQ((style & ES_READONLY) == 0, mode == SheetMode_Printer) << mode;
                ClickButton(page, IDC_USER_COVER);
                EXPECT_FALSE(Enabled(page, IDC_USER_OUTPUT)) << "cover page off disables the output text";
            },
            PSBTN_CANCEL);
    }
}

TEST_F(UserInfoPage, TypedTextsAndTheirCharacterRules) {
    ddb::CPrintOption record;
    SetOptionValue(&record, "-1", "BS_PRINT");
    PageSheet<CPropUserInfo2> sheet(SheetMode_Printer, kUserInfo, record);
    sheet.Run([&](CPropUserInfo2&, HWND page) {
        EXPECT_EQ(Checked(page, IDC_USER_COVER), BST_UNCHECKED);
        TypeChars(::GetDlgItem(page, IDC_USER_ACCOUNT), "ab\x82\xa0"
                                                        "9");
        EXPECT_EQ(Text(page, IDC_USER_ACCOUNT), "ab9") << "a double-byte character is refused";
        EXPECT_FALSE(services.beeps.empty());
        SetEditText(page, IDC_USER_NAME, "suzuki");
        SetEditText(page, IDC_USER_COMMENT, "hello");
    });
    EXPECT_EQ(sheet.Record().m_Extension.USR_NAME.View(), "suzuki");
    EXPECT_EQ(sheet.Record().m_Extension.USR_ACNT.View(), "ab9");
    EXPECT_EQ(GetOptionValue(&sheet.Record(), "USR_COMT"), "hello");
    EXPECT_EQ(sheet.Record().m_Record.BS_PRINT, -1) << "an unset cover-page switch is kept";
}

} // namespace
