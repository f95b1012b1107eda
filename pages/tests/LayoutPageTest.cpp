// The layout page (the choice of the layout mode) on real controls under Wine: what a record shows, what a
// chosen mode stores, the imposition confirmation and the conflict questions answered by script, the check
// column of the mode radios, restore defaults. Each table runs in one sheet per sheet mode.
#include "../layout/LayoutResources.h"
#include "../layout/PropLayout.h"
#include "../output/PropOutPut.h"
#include "sheet/pagetest/PageSheet.h"

#include "controls/ControlMessages.h"
#include "device/PageInfo.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "rules/LumpCheckManager.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

constexpr int kLayout = PageType_Layout;
constexpr int kRadios[] = {IDC_LAYOUT_RADIO_NONE, IDC_LAYOUT_RADIO_IMPOSITION, IDC_LAYOUT_RADIO_BOOKLET,
                           IDC_LAYOUT_RADIO_REPEAT};

class LayoutPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Records the invariant table cannot make for the mode radios (their row is not one option): more than one
// mode key set, and values other than 0 and 1. A visit keeps every byte, in every mode (one sheet each).
TEST_F(LayoutPage, UntouchedRecordWithSeveralModeKeysKeepsEveryByte) {
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"two modes set", WithValues({{key::OUT_IMPO, "1"}, {key::OUT_BKLP, "1"}})},
        {"repeat", WithValues({{key::RPT_RPTP, "1"}, {key::OUT_IMPO, "0"}})},
        {"odd", WithValues({{key::OUT_IMPO, "7"}, {key::OUT_BKLP, "-1"}, {key::RPT_RPTP, "2"}})}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit, SheetMode_OneBitTemp}) {
        PageSheet<CPropLayout> sheet(mode, kLayout, WithValues({}));
        sheet.Run(
            [&](CPropLayout&, HWND) {
                for (const auto& [name, original] : records) {
                    SCOPED_TRACE(testing::Message() << name << " mode " << mode);
                    ASSERT_TRUE(sheet.LeavePage());
                    sheet.Load(original);
                    ASSERT_TRUE(sheet.ShowPage());
                    EXPECT_TRUE(sheet.LeavePage());
                    EXPECT_TRUE(sheet.ShowPage());
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_TRUE(mode == SheetMode_BuildOpt ? SameBytesButFlags(sheet.Record(), original)
                                                           : SameBytes(sheet.Record(), original));
                }
            },
            PSBTN_CANCEL);
    }
}

TEST_F(LayoutPage, RecordModeShowsInTheRadios) {
    struct Case {
        std::initializer_list<std::pair<OptionKey, const char*>> values;
        int mode;
    };
    const std::vector<Case> cases = {
        {{{key::OUT_IMPO, "1"}, {key::OUT_BKLP, "1"}}, LAYOUT_IMPOSITION},
        {{{key::OUT_BKLP, "1"}, {key::RPT_RPTP, "1"}}, LAYOUT_BOOKLET},
        {{{key::RPT_RPTP, "1"}}, LAYOUT_REPEAT},
        {{{key::OUT_IMPO, "2"}}, LAYOUT_NONE},
    };
    PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout, WithValues({}));
    sheet.Run(
        [&](CPropLayout& layout, HWND page) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.mode);
                sheet.Reload(WithValues(c.values));
                EXPECT_EQ(layout.LayoutMode(), c.mode);
                for (int m = LAYOUT_NONE; m <= LAYOUT_REPEAT; ++m)
                    EXPECT_EQ(Checked(page, kRadios[m]), m == c.mode ? BST_CHECKED : BST_UNCHECKED);
                EXPECT_EQ(sheet.Sheet().m_InitialLayoutMode, c.mode) << "the sheet's layout mode follows";
            }
        },
        PSBTN_CANCEL);
}

// A chosen mode is stored as its one key, also when it is the mode the record showed with a second key set.
TEST_F(LayoutPage, ChosenModeIsStoredAsItsOneKey) {
    PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout, WithValues({}));
    sheet.Run([&](CPropLayout& layout, HWND page) {
        for (int mode = LAYOUT_NONE; mode <= LAYOUT_REPEAT; ++mode) {
            SCOPED_TRACE(mode);
            sheet.Reload(WithValues({{key::OUT_IMPO, "1"}, {key::OUT_BKLP, "1"}}));
            ASSERT_TRUE(Enabled(page, kRadios[mode])) << "the mode is on by the availability rules";
            ClickButton(page, kRadios[mode]);
            EXPECT_EQ(layout.LayoutMode(), mode);
            ASSERT_TRUE(sheet.Confirm());
            const auto& r = sheet.Record().m_Record;
            EXPECT_EQ(r.OUT_IMPO, mode == LAYOUT_IMPOSITION ? 1 : 0);
            EXPECT_EQ(r.OUT_BKLP, mode == LAYOUT_BOOKLET ? 1 : 0);
            EXPECT_EQ(r.RPT_RPTP, mode == LAYOUT_REPEAT ? 1 : 0);
        }
        EXPECT_TRUE(services.messageBoxes.empty());
    });
}

// Perfect binding disables the modes: a record in booklet mode shows its radio checked and disabled.
// "しない" switches to no layout at once all the same (the disabled radio does not stay checked beside it).
TEST_F(LayoutPage, NoneSwitchesAtOnceWhenTheModesRadioIsDisabled) {
    PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout, WithValues({}));
    sheet.Run([&](CPropLayout& layout, HWND page) {
        sheet.Reload(WithValues({{key::OUT_BKLP, "1"}, {key::OUT_PBSTF, "1"}}));
        ASSERT_FALSE(Enabled(page, IDC_LAYOUT_RADIO_BOOKLET)) << "perfect binding disables the booklet";
        ASSERT_EQ(Checked(page, IDC_LAYOUT_RADIO_BOOKLET), BST_CHECKED);
        ASSERT_TRUE(Enabled(page, IDC_LAYOUT_RADIO_NONE));
        ClickButton(page, IDC_LAYOUT_RADIO_NONE);
        EXPECT_EQ(layout.LayoutMode(), LAYOUT_NONE);
        EXPECT_EQ(Checked(page, IDC_LAYOUT_RADIO_NONE), BST_CHECKED);
        EXPECT_EQ(Checked(page, IDC_LAYOUT_RADIO_BOOKLET), BST_UNCHECKED);
    });
    EXPECT_EQ(CLayoutMode::GetLayoutMode(&sheet.Record()), LAYOUT_NONE);
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Imposition chosen in the build-option mode: the click's validation sees the mode before the click, so the
// confirmation (18581) comes when the page is committed with imposition chosen (on the way to the imposition
// page; here, with no such page in the sheet, when it is left). OK keeps imposition and does not ask again;
// Cancel refuses the leave, shows no layout again and keeps the flag.
TEST_F(LayoutPage, ImpositionForBuildOptionsAsksOnceBothAnswers) {
    PageSheet<CPropLayout> sheet(SheetMode_BuildOpt, kLayout, WithValues({}));
    sheet.Run([&](CPropLayout& layout, HWND page) {
        for (int answer : {IDOK, IDCANCEL}) {
            SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
            ASSERT_TRUE(sheet.ShowPage());
            sheet.Reload(WithValues({{key::OUT_IMPO, "0"}}));
            services.messageBoxes.clear();
            services.AnswerMessageBox(answer);
            ASSERT_TRUE(Enabled(page, IDC_LAYOUT_RADIO_IMPOSITION))
                << "imposition is on by the availability rules";
            ClickButton(page, IDC_LAYOUT_RADIO_IMPOSITION);
            EXPECT_TRUE(services.messageBoxes.empty()) << "the click's validation sees the mode before";
            EXPECT_EQ(layout.LayoutMode(), LAYOUT_IMPOSITION);
            EXPECT_EQ(sheet.Confirm(), answer == IDOK);
            ASSERT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(
                services.messageBoxes[0].text,
                testsupport::Cp932(
                    "面付けをオンにすると、いくつかのプリントオプションを共通設定にする必要があります。"));
            EXPECT_EQ(layout.LayoutMode(), answer == IDOK ? LAYOUT_IMPOSITION : LAYOUT_NONE);
            EXPECT_EQ(Checked(page, IDC_LAYOUT_RADIO_IMPOSITION),
                      answer == IDOK ? BST_CHECKED : BST_UNCHECKED);
            EXPECT_EQ(sheet.Sheet().m_ImpositionForBuild, answer == IDOK ? 0 : 1) << "Cancel keeps the flag";
            if (answer != IDOK) {
                ASSERT_TRUE(sheet.Confirm()) << "no layout leaves without a question";
            }
            EXPECT_EQ(services.messageBoxes.size(), 1u) << "leaving again does not ask again";
            EXPECT_EQ(sheet.Record().m_Record.OUT_IMPO, answer == IDOK ? 1 : 0);
        }
    });
}

// In the build-option mode the conflict questions of the imposition click come first (imposition against
// the front cover, offering the defaults' cover, 0); the confirmation comes when the page is committed, and
// Cancel there keeps what the conflict question's OK adopted (the cover off) while the mode goes back to no
// layout.
TEST_F(LayoutPage, ImpositionForBuildOptionsAsksAfterTheConflictQuestions) {
    const ddb::CPrintOption original = WithValues({{key::BUILD_COVER_FRONT, "1"}, {key::OUT_IMPO, "0"}});
    PageSheet<CPropLayout> sheet(SheetMode_BuildOpt, kLayout, original);
    sheet.Sheet().m_Defaults.m_Record = WithValues({{key::BUILD_COVER_FRONT, "0"}}).m_Record;
    sheet.Run([&](CPropLayout& layout, HWND page) {
        ASSERT_TRUE(Enabled(page, IDC_LAYOUT_RADIO_IMPOSITION));
        services.AnswerMessageBox(IDOK);     // the cover gives way to imposition
        services.AnswerMessageBox(IDCANCEL); // the confirmation
        ClickButton(page, IDC_LAYOUT_RADIO_IMPOSITION);
        ASSERT_EQ(services.messageBoxes.size(), 1u);
        EXPECT_TRUE(NamesOptions(services.messageBoxes[0].text, key::OUT_IMPO, key::BUILD_COVER_FRONT))
            << services.messageBoxes[0].text;
        EXPECT_EQ(sheet.Sheet().m_WorkingOption.m_Record.BUILD_COVER_FRONT, 0) << "adopted at once";
        EXPECT_EQ(layout.LayoutMode(), LAYOUT_IMPOSITION);
        EXPECT_FALSE(sheet.Confirm());
        ASSERT_EQ(services.messageBoxes.size(), 2u);
        EXPECT_EQ(services.messageBoxes[1].text,
                  testsupport::Cp932(
                      "面付けをオンにすると、いくつかのプリントオプションを共通設定にする必要があります。"));
        EXPECT_EQ(layout.LayoutMode(), LAYOUT_NONE);
        ASSERT_TRUE(sheet.Confirm());
    });
    EXPECT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_EQ(sheet.Record().m_Record.OUT_IMPO, 0);
    EXPECT_EQ(sheet.Record().m_Record.BUILD_COVER_FRONT, 0) << "the adopted cover stays";
}

TEST_F(LayoutPage, BookletAgainstRecordSplittingBothAnswers) {
    PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout, WithValues({}));
    sheet.Run([&](CPropLayout& layout, HWND page) {
        for (int answer : {IDOK, IDCANCEL}) {
            SCOPED_TRACE(answer == IDOK ? "OK" : "Cancel");
            sheet.Reload(WithValues({{key::PG_RECDV, "1"}}));
            layout.ClearPendingFocus();
            services.messageBoxes.clear();
            services.AnswerMessageBox(answer);
            ASSERT_TRUE(Enabled(page, IDC_LAYOUT_RADIO_BOOKLET)) << "booklet is on by the availability rules";
            ClickButton(page, IDC_LAYOUT_RADIO_BOOKLET);
            EXPECT_EQ(services.messageBoxes.size(), 1u);
            EXPECT_EQ(layout.LayoutMode(), answer == IDOK ? LAYOUT_BOOKLET : LAYOUT_NONE);
            EXPECT_EQ(Checked(page, IDC_LAYOUT_RADIO_NONE), answer == IDOK ? BST_UNCHECKED : BST_CHECKED);
            EXPECT_EQ(layout.GetPendingFocus(), answer == IDOK ? 0 : IDC_LAYOUT_RADIO_NONE);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_BKLP, answer == IDOK ? 1 : 0);
            if (answer == IDOK) {
                EXPECT_NE(sheet.Record().m_Record.PG_RECDV, 1) << "record splitting gives way to the booklet";
            } else {
                EXPECT_EQ(sheet.Record().m_Record.PG_RECDV, 1);
            }
        }
    });
}

// A later refusal undoes what an earlier check of the same mode change adopted.
TEST_F(LayoutPage, RefusedModeChangeLeavesNoEarlierAdoption) {
    const ddb::CPrintOption original = WithValues({{key::BUILD_COVER_FRONT, "1"}, {key::PG_RECDV, "1"}});
    PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout, original);
    services.messageBoxes.clear();
    services.AnswerMessageBox(IDOK);     // the cover gives way ...
    services.AnswerMessageBox(IDCANCEL); // ... but record splitting does not
    sheet.Run([&](CPropLayout& layout, HWND page) {
        ASSERT_TRUE(Enabled(page, IDC_LAYOUT_RADIO_BOOKLET)) << "booklet is on by the availability rules";
        ClickButton(page, IDC_LAYOUT_RADIO_BOOKLET);
        EXPECT_EQ(layout.LayoutMode(), LAYOUT_NONE);
    });
    EXPECT_EQ(services.messageBoxes.size(), 2u);
    EXPECT_TRUE(SameBytes(sheet.Record(), original));
}

// "標準に戻す" then OK stores the default mode as the page shows it.
TEST_F(LayoutPage, RestoreDefaultsStoresTheDefaultMode) {
    struct Case {
        std::initializer_list<std::pair<OptionKey, const char*>> record, defaults;
        int mode;
    };
    const std::vector<Case> cases = {
        {{{key::OUT_BKLP, "1"}}, {{key::OUT_IMPO, "0"}, {key::OUT_BKLP, "0"}, {key::RPT_RPTP, "0"}}, LAYOUT_NONE},
        {{{key::OUT_IMPO, "0"}}, {{key::RPT_RPTP, "1"}, {key::OUT_IMPO, "0"}, {key::OUT_BKLP, "0"}}, LAYOUT_REPEAT},
    };
    PageSheet<CPropLayout> sheet(SheetMode_Printer, kLayout, WithValues({}));
    sheet.Run([&](CPropLayout& layout, HWND page) {
        ASSERT_NE(::GetDlgItem(page, IDC_PAGE_RESTORE_DEFAULTS), nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mode);
            sheet.Reload(WithValues(c.record));
            sheet.Sheet().m_Defaults.m_Record = WithValues(c.defaults).m_Record;
            ClickButton(page, IDC_PAGE_RESTORE_DEFAULTS);
            EXPECT_EQ(layout.LayoutMode(), c.mode);
            EXPECT_EQ(Checked(page, kRadios[c.mode]), BST_CHECKED);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(CLayoutMode::GetLayoutMode(&sheet.Record()), c.mode);
            const auto& r = sheet.Record().m_Record;
            EXPECT_EQ(r.OUT_IMPO + r.OUT_BKLP + r.RPT_RPTP, c.mode == LAYOUT_NONE ? 0 : 1);
        }
    });
}

// The bulk-edit box of the mode radios stands for the three mode keys and shows the sheet's layout check;
// a radio click takes the box back into the sheet, and the mode reaches the jobs only while it is ticked.
TEST_F(LayoutPage, BulkEditBoxIsTheSheetsLayoutCheck) {
    const std::string boxes = PageInfoWith("PageInfo_LayoutBox", kLayout,
                                           {{IDC_LAYOUT_RADIO_NONE, PageInfoCell::LumpCheckRef, "1"}});
    ASSERT_FALSE(boxes.empty());
    PageSheet<CPropLayout> sheet(SheetMode_JobBulkEdit, kLayout, WithValues({{key::OUT_BKLP, "1"}}), 13, boxes);
    sheet.Sheet().SetLayoutCheck(1);
    sheet.Run(
        [&](CPropLayout& layout, HWND page) {
            HWND box = ::GetDlgItem(page, CPropLayout::IDC_LAYOUT_MODE_BOX);
            ASSERT_NE(box, nullptr);
            auto* button = dynamic_cast<CLumpCheckButton*>(CWnd::FromHandlePermanent(box));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->GetKeyList(), (std::vector<std::string>{key::OUT_IMPO, key::OUT_BKLP, key::RPT_RPTP}));
            EXPECT_EQ(::SendMessageA(box, BM_GETCHECK, 0, 0), BST_CHECKED);

            ddb::CPrintOption job = WithValues({{key::OUT_IMPO, "1"}});
            layout.CopyCheckedOptions(&job);
            EXPECT_EQ(CLayoutMode::GetLayoutMode(&job), LAYOUT_BOOKLET) << "ticked: the mode goes to the job";

            ::SendMessageA(box, BM_SETCHECK, BST_UNCHECKED, 0);
            ClickButton(page, IDC_LAYOUT_RADIO_NONE);
            EXPECT_EQ(sheet.Sheet().GetLayoutCheck(), 0);
            job = WithValues({{key::OUT_IMPO, "1"}});
            layout.CopyCheckedOptions(&job);
            EXPECT_EQ(CLayoutMode::GetLayoutMode(&job), LAYOUT_IMPOSITION)
                << "unticked: the job keeps its mode";
        },
        PSBTN_CANCEL);
}

// Template editing: the force-write box of the mode radios shows checked when any mode key's flag is set;
// leaving the page writes the box into the flags of the three keys (a flag that already says so keeps its
// byte).
TEST_F(LayoutPage, ForceWriteBoxStandsForTheThreeModeKeys) {
    const std::string boxes = PageInfoWith("PageInfo_LayoutTemplateBox", kLayout,
                                           {{IDC_LAYOUT_RADIO_NONE, PageInfoCell::TemplateCheckRef, "1"}});
    ASSERT_FALSE(boxes.empty());
    ddb::CPrintOption record = WithValues({});
    SetOptionFlag(&record, key::RPT_RPTP, 2);
    PageSheet<CPropLayout> sheet(SheetMode_TempEdit, kLayout, record, 13, boxes);
    sheet.Sheet().m_CheckState = 1; // the force-write column is shown
    sheet.Run([&](CPropLayout& layout, HWND page) {
        CForceWriteCheckBoxManager* box = layout.FindForceWriteCheckBox(CPropLayout::IDC_LAYOUT_MODE_BOX);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->IsChecked(), 1);
        EXPECT_EQ(Checked(page, CPropLayout::IDC_LAYOUT_MODE_BOX), BST_CHECKED);
        ::SendMessageA(page, UM_OPTIONCHECKCLICKED, CPropLayout::IDC_LAYOUT_MODE_BOX, 0); // the box's click
        EXPECT_EQ(box->IsChecked(), 0);
        ASSERT_TRUE(sheet.Confirm());
        EXPECT_EQ(GetOptionFlag(&sheet.Record(), key::RPT_RPTP), 1);
        for (OptionKey key : {key::OUT_IMPO, key::OUT_BKLP})
            EXPECT_NE(GetOptionFlag(&sheet.Record(), key), 2) << key;
    });
}

// The sheet may store pages the user never opened (bulk edit, commit): they write nothing.
TEST(LayoutAndOutputPages, NeverOpenedPagesStoreNothing) {
    const ddb::CPrintOption original = WithValues(
        {{key::OUT_IMPO, "1"}, {key::OUT_BKLP, "1"}, {key::OUT_STPL, "20"}, {key::OUT_PBSTF, "3"}, {key::OUT_BOTH, "4"}});
    CPropLayout layout;
    CPropOutPut output;
    ddb::CPrintOption record = original;
    layout.StoreToRecord(&record, sheet::StoreT::WhatChanged);
    EXPECT_TRUE(SameBytes(record, original)) << "layout store";
    layout.StoreCheckedToRecord(&record);
    EXPECT_TRUE(SameBytes(record, original)) << "layout bulk store";
    layout.CopyCheckedOptions(&record);
    EXPECT_TRUE(SameBytes(record, original)) << "layout copy";
    output.StoreToRecord(&record, sheet::StoreT::WhatChanged);
    EXPECT_TRUE(SameBytes(record, original)) << "output store";
    output.StoreCheckedToRecord(&record);
    EXPECT_TRUE(SameBytes(record, original));
}

} // namespace
