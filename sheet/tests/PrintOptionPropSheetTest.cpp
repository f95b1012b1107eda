// The sheet's construction and data: which pages it makes in which mode and order, one sheet at a time, the
// data a host hands over (records, defaults, job, reference), and what the rules read of it.
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/test/SheetFixture.h"

#include "device/PageInfo.h"
#include "platform/Process.h"
#include "platform/ui/test/ScriptedServices.h"
#include "rules/SheetContext.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

namespace {

using namespace sheettest;
using platform::ui::test::ScriptedServices;

std::vector<int> TabPageTypes(CPrintOptionPropSheet& sheet) {
    std::vector<int> types;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        types.push_back(dynamic_cast<CTestSheetPage*>(sheet.CPropertySheet::GetPage(i))->m_PageType);
    }
    return types;
}

// A file with the job and template information pages and the print-position page.
std::string InfoPagesFile() {
    return WritePageInfoFile("InfoPages", {{0, "Overview", "Overview"},
                                           {1, "Job", "Job"},
                                           {2, "Template", "Template"},
                                           {16, "Position", "Position"},
                                           {3, "Paper", "Paper"}});
}

TEST(PrintOptionPropSheetTest, PagesFollowTheStoreOrderAndOnlyBuiltClassesGetOne) {
    ScriptedServices services;
    {
        SheetFixture fixture;
        const CPageInfo* store = fixture.Sheet().GetPageInfoStore();
        ASSERT_NE(store, nullptr);
        std::vector<int> storeTypes;
        for (int i = 0; i < store->GetPageCount(); ++i) {
            storeTypes.push_back(store->GetPageType(i));
        }
        EXPECT_EQ(TabPageTypes(fixture.Sheet()), storeTypes);
        EXPECT_EQ(fixture.Sheet().GetPageObjects().size(), 46u) << "one object per slot of the mode";
    }
    {
        // Only the paper and colour page classes are built: the other types get no page.
        SheetFixture fixture({.pageTypes = {3, 4}});
        EXPECT_EQ(TabPageTypes(fixture.Sheet()), (std::vector<int>{3, 4}));
        EXPECT_EQ(fixture.Sheet().GetPageObject(0), nullptr);
    }
    {
        // No class at all: no page, and the sheet does not run.
        SheetFixture fixture({.pageTypes = {-5}});
        EXPECT_EQ(fixture.Sheet().GetPageCount(), 0);
        EXPECT_EQ(fixture.Sheet().DoModal(), -1);
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST(PrintOptionPropSheetTest, ObjectsAreMadeInMemberOrderAndTypeSixteenFollowsTheMode) {
    ScriptedServices services;
    const std::string file = InfoPagesFile();
    const struct {
        SheetModeT mode;
        std::string_view positionClass;
    } cases[] = {{SheetMode_Printer, "CPropPrintPosition"},
                 {SheetMode_JobEdit, "CPropPrintPosition"},
                 {SheetMode_OneBit, "CProp1BitTiffPrintPosition"},
                 {SheetMode_OneBitBulkEdit, "CProp1BitTiffPrintPosition"},
                 {SheetMode_OneBitTemp, "CProp1BitTiffPrintPosition"}};
    for (const auto& c : cases) {
        SheetFixture fixture({.mode = c.mode, .pageInfoName = file});
        auto* position = dynamic_cast<CTestSheetPage*>(fixture.Sheet().GetPageObject(16));
        ASSERT_NE(position, nullptr) << c.mode;
        EXPECT_EQ(position->m_ClassName, c.positionClass) << c.mode;
        // Member order: the table's, with the one type-16 class of the mode.
        std::vector<std::string_view> classes;
        for (const auto& page : fixture.Sheet().GetPageObjects()) {
            classes.push_back(dynamic_cast<CTestSheetPage*>(page.get())->m_ClassName);
        }
        ASSERT_EQ(classes.size(), 46u);
        EXPECT_EQ(classes[0], "CPropSettingStates");
        EXPECT_EQ(classes[16], c.positionClass);
        EXPECT_EQ(classes[17], "CPropRepeatPrint");
        EXPECT_EQ(classes[18], "CPropImposition");
        EXPECT_EQ(classes.back(), "CPropMixSize");
    }
}

TEST(PrintOptionPropSheetTest, BulkEditModesDropTheJobAndTemplatePages) {
    ScriptedServices services;
    const std::string file = InfoPagesFile();
    for (int mode = 0; mode < 12; ++mode) {
        SheetFixture fixture({.mode = static_cast<SheetModeT>(mode), .pageInfoName = file});
        const bool bulk = mode == 7 || mode == 8 || mode == 10;
        EXPECT_EQ(TabPageTypes(fixture.Sheet()),
                  bulk ? (std::vector<int>{0, 16, 3}) : (std::vector<int>{0, 1, 2, 16, 3}))
            << "mode " << mode;
        EXPECT_EQ(fixture.Sheet().m_SheetMode, mode);
        EXPECT_EQ(fixture.Sheet().HasCheckColumn(),
                  (mode == 3 || mode == 4 || mode == 7 || mode == 8 || mode >= 10) ? 1 : 0);
    }
}

TEST(PrintOptionPropSheetTest, ModeNamesTheStoreWhenNoNameIsGiven) {
    // Mode 1 without a name reads the set beside the host program; on Windows 6.2 with "_W8".
    ScriptedServices services;
    services.AnswerMessageBox(IDOK); // the file is not beside the test program
    std::optional<platform::ScopedOsVersion> os;
    os.emplace(6, 2);
    {
        CPrintOptionPropSheet sheet("", nullptr);
        EXPECT_EQ(sheet.m_PageInfoName, "POptUI_PageInfo_Printer_W8");
        EXPECT_EQ(sheet.GetPageCount(), 0);
    }
    os.emplace(6, 1);
    services.AnswerMessageBox(IDOK);
    {
        CPrintOptionPropSheet sheet("", nullptr);
        EXPECT_EQ(sheet.m_PageInfoName, "POptUI_PageInfo_Printer");
    }
    os.reset();
    {
        // A given name is used unchanged.
        CPrintOptionPropSheet sheet(PrinterPageInfoPath(), nullptr);
        EXPECT_EQ(sheet.m_PageInfoName, PrinterPageInfoPath());
        EXPECT_EQ(sheet.m_SheetMode, SheetMode_Printer);
    }
}

TEST(PrintOptionPropSheetTest, OnlyOneSheetAtATime) {
    ScriptedServices services;
    SheetFixture first;
    EXPECT_EQ(g_PrintOptionPropSheet, &first.Sheet());
    EXPECT_EQ(rules::GetSheetContext(), &first.Sheet());
    const int pages = first.Sheet().GetPageCount();
    {
        CPrintOptionPropSheet second(PrinterPageInfoPath(), nullptr);
        EXPECT_TRUE(second.IsRefused());
        EXPECT_EQ(second.GetPageCount(), 0);
        EXPECT_EQ(second.DoModal(), -1);
        EXPECT_EQ(g_PrintOptionPropSheet, &first.Sheet());
    }
    // The refused sheet leaves the open one, its store and its registration alone.
    EXPECT_EQ(g_PrintOptionPropSheet, &first.Sheet());
    EXPECT_EQ(rules::GetSheetContext(), &first.Sheet());
    ASSERT_NE(first.Sheet().GetPageInfoStore(), nullptr);
    EXPECT_EQ(first.Sheet().GetPageInfoStore()->GetPageCount(), pages);
}

TEST(PrintOptionPropSheetTest, DestroyingTheSheetClearsTheGlobalAndTheStore) {
    ScriptedServices services;
    const std::string file = InfoPagesFile();
    {
        SheetFixture fixture({.mode = SheetMode_JobBulkEdit, .pageInfoName = file});
        EXPECT_EQ(fixture.Sheet().GetPageInfoStore()->GetPageCount(), 3);
    }
    EXPECT_EQ(g_PrintOptionPropSheet, nullptr);
    EXPECT_EQ(rules::GetSheetContext(), nullptr);
    // A new sheet reads the file again (the bulk-edit removal of the earlier one is gone).
    SheetFixture fixture({.mode = SheetMode_Printer, .pageInfoName = file});
    EXPECT_EQ(fixture.Sheet().GetPageInfoStore()->GetPageCount(), 5);
}

// The job's special-page lists are a host's to give: a sheet starts without them, in every mode.
TEST(PrintOptionPropSheetTest, SpecialPageListsStartEmpty) {
    ScriptedServices services;
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobBulkEdit}) {
        SheetFixture fixture({.mode = mode});
        EXPECT_EQ(fixture.Sheet().m_SlipSheetItems, nullptr);
        EXPECT_EQ(fixture.Sheet().m_ExceptionPageItems, nullptr);
    }
}

class SheetData : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(SheetData, OptionDataCopiesTheRecordAndTheDefaults) {
    SheetFixture fixture;
    CPrintOptionPropSheet& sheet = fixture.Sheet();
    ddb::CPrintOption record;
    record.m_Record.CL_CMODE = 3;
    record.m_Record.OUT_BKLP = 1;
    record.m_Extension.Set_USR_NAME("user");
    ddb::CPrintOptionTemplate defaults;
    defaults.m_Record.PG_NUMBR = 7;
    defaults.m_Head.m_TemplateName.AssignBytes("defaults");
    const int models[] = {15};
    sheet.SetOptionData(0, &record, &defaults, nullptr, 1, models, 0, nullptr, nullptr, 1, 0);
    EXPECT_EQ(sheet.m_EditedOption, &record);
    EXPECT_EQ(sheet.m_WorkingOption.m_Record.OUT_BKLP, 1);
    EXPECT_EQ(sheet.m_WorkingOption.m_Extension.USR_NAME.View(), "user");
    EXPECT_EQ(sheet.m_Defaults.m_Record.PG_NUMBR, 7);
    EXPECT_EQ(sheet.m_Defaults.m_Head.m_TemplateName.View(), "defaults");
    EXPECT_EQ(sheet.m_ColourMode, 3);
    EXPECT_EQ(sheet.m_InitialColourMode, 3);
    EXPECT_EQ(sheet.m_PreviousColourMode, -1);
    EXPECT_EQ(sheet.m_InitialLayoutMode, 2);
    EXPECT_EQ(sheet.m_HostId, 1);
    EXPECT_EQ(sheet.m_LengthUnit, 1);
    EXPECT_EQ(sheet.m_ManualTrayOffered, 0);
    EXPECT_EQ(sheet.m_SpecialTrayOffered, 1);
    // The rules read the defaults record.
    EXPECT_EQ(rules::GetSheetContext()->GetDefaultOption()->m_Record.PG_NUMBR, 7);
    EXPECT_EQ(rules::GetSheetContext()->GetLengthUnit(), 1);
}

TEST_F(SheetData, AJobIsTakenOverOnlyInTheJobModes) {
    ddb::CJobInfo job;
    job.m_Head.m_PrinterIndex = 1;
    job.m_Head.m_JobId = 4711;
    job.m_ValueB = 9;
    const int models[] = {15, 17};
    for (int mode = 0; mode < 12; ++mode) {
        SheetFixture fixture({.mode = static_cast<SheetModeT>(mode)});
        CPrintOptionPropSheet& sheet = fixture.Sheet();
        ddb::CPrintOption record;
        sheet.SetOptionData(0, &record, nullptr, &job, 1, models, 0, nullptr, nullptr, 1, 0);
        const bool taken =
            mode == 2 || mode == 4 || mode == 5 || mode == 7 || mode == 8 || mode == 9 || mode == 10;
        EXPECT_EQ(sheet.m_EditedJob, taken ? &job : nullptr) << mode;
        EXPECT_EQ(sheet.m_CurrentPrinter, taken ? 1 : 0) << mode;
        if (taken) {
            EXPECT_EQ(sheet.m_Job.m_Head.m_JobId, 4711);
            EXPECT_EQ(sheet.m_Job.m_ValueB, 9);
            EXPECT_EQ(sheet.GetJobNumber(), 4711);
            // Model 17 after model 15: manual offered, special kept.
            EXPECT_EQ(sheet.m_ManualTrayOffered, 1);
        }
    }
}

TEST_F(SheetData, ReferenceColourModeInTheBuildModes) {
    ddb::CPrintOption reference;
    reference.m_Record.CL_CMODE = 4;
    for (SheetModeT mode : {SheetMode_BuildEdit, SheetMode_BuildBulkEdit, SheetMode_Printer}) {
        SheetFixture fixture({.mode = mode});
        CPrintOptionPropSheet& sheet = fixture.Sheet();
        ddb::CPrintOption record;
        record.m_Record.CL_CMODE = 1;
        sheet.SetReferenceJob(&reference, 1); // before the data: the record's own mode is kept as previous
        sheet.SetOptionData(0, &record, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
        const bool build = mode != SheetMode_Printer;
        EXPECT_EQ(sheet.m_ColourMode, build ? 4 : 1) << mode;
        EXPECT_EQ(sheet.m_PreviousColourMode, build ? 1 : -1) << mode;
        EXPECT_EQ(sheet.m_WorkingOption.m_Record.CL_CMODE, build ? 4 : 1) << mode;
    }
    SheetFixture fixture({.mode = SheetMode_BuildEdit});
    CPrintOptionPropSheet& sheet = fixture.Sheet();
    ddb::CPrintOption record;
    record.m_Record.CL_CMODE = 1;
    sheet.SetOptionData(0, &record, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
    sheet.SetReferenceJob(&reference, 0); // flag 0: the reference's mode is also what is stored back
    EXPECT_EQ(sheet.m_PreviousColourMode, 4);
    EXPECT_EQ(sheet.m_WorkingOption.m_Record.CL_CMODE, 4);
    sheet.StoreResult();
    EXPECT_EQ(record.m_Record.CL_CMODE, 4);
}

// Without any reference job there is no earlier colour mode to put back: the build-edit modes store the
// record's own (they used to write the never-set previous mode, -1, over it).
TEST_F(SheetData, BuildEditWithoutReferenceKeepsTheColourMode) {
    for (SheetModeT mode : {SheetMode_BuildEdit, SheetMode_BuildBulkEdit}) {
        SheetFixture fixture({.mode = mode});
        ddb::CPrintOption record;
        record.m_Record.CL_CMODE = 3;
        fixture.Sheet().SetOptionData(0, &record, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
        fixture.Sheet().StoreResult();
        EXPECT_EQ(record.m_Record.CL_CMODE, 3) << mode;
    }
}

TEST_F(SheetData, TemplateDataWorksOnTheTemplateAndStoresItsHead) {
    SheetFixture fixture({.mode = SheetMode_TempEdit});
    CPrintOptionPropSheet& sheet = fixture.Sheet();
    ddb::CPrintOptionTemplate templ;
    templ.m_Record.RPT_RPTP = 1;
    templ.m_Head.m_TemplateName.AssignBytes("old");
    sheet.SetTemplateData(0, &templ, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
    EXPECT_EQ(sheet.m_WorkingOption.m_Record.RPT_RPTP, 1);
    EXPECT_EQ(sheet.m_InitialLayoutMode, 3);
    sheet.m_WorkingOption.m_Record.RPT_RPTP = 0;
    sheet.SetTemplateName("new name", "");
    EXPECT_EQ(templ.m_Head.m_TemplateName.View(), "new name");
    sheet.StoreResult();
    EXPECT_EQ(templ.m_Record.RPT_RPTP, 0);
    EXPECT_EQ(templ.m_Head.m_TemplateName.View(), "new name");
}

// OK writes the values an option forces on another in every sheet mode, the bulk-edit modes included (their
// pages store what they show, a forced value as well, so a record that skipped the page would differ): the
// image settings apply to text in colour modes 0 and 1 (the template modes' check column decides there), a
// cover from the special tray is not printed on, and a colour mode of another class than the one the sheet
// opened with gives the document types its list lacks the defaults' value.
TEST_F(SheetData, OkWritesTheForcedValuesInEveryMode) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t ddb::PrintOptionRecord::*, std::int32_t>> record;
        int colourModeAtOk; // the colour mode chosen in the window (-1: the record's)
        std::vector<std::pair<std::int32_t ddb::PrintOptionRecord::*, std::int32_t>> stored;
        bool templatesDecide;
    };
    using R = ddb::PrintOptionRecord;
    const std::vector<Case> cases = {
        {"colour mode 0", {{&R::CL_CMODE, 0}, {&R::OT_IQISTT, 0}}, -1, {{&R::OT_IQISTT, 1}}, true},
        {"colour mode 1", {{&R::CL_CMODE, 1}, {&R::OT_IQISTT, 0}}, -1, {{&R::OT_IQISTT, 1}}, true},
        {"colour mode 3", {{&R::CL_CMODE, 3}, {&R::OT_IQISTT, 0}}, -1, {{&R::OT_IQISTT, 0}}, false},
        {"front cover from the special tray",
         {{&R::BUILD_COVER_TRAY_F, 9}, {&R::BUILD_PFCS_TAG, 2}},
         -1,
         {{&R::BUILD_PFCS_TAG, 0}},
         false},
        {"back cover from the special tray",
         {{&R::BUILD_COVER_TRAY_R, 9}, {&R::BUILD_PBCS_TAG, 3}},
         -1,
         {{&R::BUILD_PBCS_TAG, 0}},
         false},
        {"back cover from tray 1",
         {{&R::BUILD_COVER_TRAY_R, 1}, {&R::BUILD_PBCS_TAG, 3}},
         -1,
         {{&R::BUILD_PBCS_TAG, 3}},
         false},
        {"document types after a change to colour mode 3",
         {{&R::CL_CMODE, 0}, {&R::OT_IMGS, 5}, {&R::OT_TXTS, 5}},
         3,
         {{&R::OT_IMGS, 2}, {&R::OT_TXTS, 2}},
         false},
        {"document types after a change to colour mode 1",
         {{&R::CL_CMODE, 0}, {&R::OT_IMGS, 5}, {&R::OT_TXTS, 5}},
         1,
         {{&R::OT_IMGS, 5}, {&R::OT_TXTS, 5}},
         false},
    };
    const int models[] = {15}; // the document types of colour mode 3 lack 5 on this model
    ddb::CPrintOptionTemplate defaults;
    defaults.m_Record.OT_IMGS = 2;
    defaults.m_Record.OT_TXTS = 2;
    for (int mode = SheetMode_Sendwell; mode <= SheetMode_OneBitTemp; ++mode)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in sheet mode " + std::to_string(mode));
            SheetFixture fixture({.mode = static_cast<SheetModeT>(mode)});
            ddb::CPrintOption record;
            for (const auto& [field, value] : c.record)
                record.m_Record.*field = value;
            fixture.Sheet().SetOptionData(0, &record, &defaults, nullptr, 1, models, 0, nullptr, nullptr, 1,
                                          0);
            if (c.colourModeAtOk != -1)
                fixture.Sheet().m_WorkingOption.m_Record.CL_CMODE = c.colourModeAtOk;
            fixture.Sheet().StoreResult();
            const bool decides =
                c.templatesDecide && (mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp);
            for (const auto& [field, value] : c.stored) {
                std::int32_t given = value;
                for (const auto& [recordField, recordValue] : c.record)
                    if (decides && recordField == field)
                        given = recordValue;
                EXPECT_EQ(record.m_Record.*field, given);
            }
        }
}

TEST_F(SheetData, NoDataStoresNothing) {
    SheetFixture fixture;
    fixture.Sheet().m_WorkingOption.m_Record.OUT_BKLP = 1;
    fixture.Sheet().StoreResult(); // neither a record nor a template: nothing is written anywhere
    EXPECT_EQ(fixture.Sheet().m_ColourMode, -1);
}

} // namespace
