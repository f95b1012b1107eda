// The 1-bit TIFF basic page on real controls under Wine, in the 1-bit TIFF sheet modes, each case table in
// one sheet: what a record shows, what the controls store (and that the basic page's options this template
// lacks are never written), the copies check with its message and focus, the copies box and the sheet's
// copies flags, the job name, the density slider, the output destinations the printer profile marks, the
// check column made once, and a failed read of the controls storing nothing. (That a visit changes nothing
// over reset, populated and odd records in every mode is the invariant table's, pages_invariant_tests.)
#include "../PropTiffBasic.h"
#include "../TiffBasicResources.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "device/JobRecords.h"
#include "optionmodel/OptionText.h"
#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "rules/PageItemRules.h"
#include "sheet/PageBindings.h"
#include "sheet/pagetest/PageHarness.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

using Page = CProp1BitTiffBasic;
constexpr PrinterModelT kModel = 15; // a model with stacker and finisher destinations

// The options the basic page binds but this template lacks, set to values a store from never-loaded
// selections would change: colour mode, printer mode, duplex, page range and list, keeping RIP data, the
// paper stock. (Collation is this page's forced value: OK sets it.)
// Options in text form.
using Options = std::vector<std::pair<std::string, std::string>>;

const Options kCarried = {{key::CL_CMODE, "2"},   {key::CL_PMODE, "1"}, {key::OUT_BOTH, "2"},   {key::PG_RANGE, "3"},
                          {key::PG_RTEXT, "1-3"}, {key::SP_SPRIP, "1"}, {key::ST_NAME, "Stock"}};

// Factory defaults of the model with the carried options and the case's options set.
ddb::CPrintOption TiffRecord(const Options& values = {}) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, kModel);
    for (const auto& [key, value] : kCarried)
        SetOptionValue(&record, value, key);
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    return record;
}

// The copies box's item: cell 19 (0 hides the box) and cell 24 (its bulk-edit box).
struct CopiesBoxItem {
    int visibility = 1;
    int lumpCheckRef = 1;
};

// The sheet's page information: a stand-in page, then this page with an item per control. The copies box
// (unless the item says otherwise) and the two check boxes have check-column boxes (the bulk-edit modes show
// them).
std::string TiffPageInfo(const CopiesBoxItem& copiesBox = {}) {
    PageInfoPage page;
    page.Name = "TIFF";
    page.PageType = PageType_1BitTiffBasic;
    page.CaptionPath = "TIFF";
    auto boxed = [](int id, std::string key) {
        PageInfoItem item = Item(id, std::move(key));
        item.LumpCheckRef = 1;
        return item;
    };
    PageInfoItem copies = Item(IDC_BASIC_SPECIFY_COPIES, "", copiesBox.visibility);
    copies.LumpCheckRef = copiesBox.lumpCheckRef;
    page.Items = {Item(IDC_BASIC_JOBNAME, ""),
                  boxed(IDC_TIFF_MERGE_SEPARATIONS, key::OT_COMPO),
                  Item(IDC_TIFF_DENSITY, key::OBT_DGAINLV),
                  Item(IDC_BASIC_COPIES, key::PG_NUMBR),
                  copies,
                  Item(IDC_BASIC_SPOOL_NONE, key::SP_SPOPT),
                  boxed(IDC_TIFF_ALLOW_DELETE, key::OUT_LOCK),
                  Item(IDC_BASIC_TRAY, key::PG_PTRAY),
                  Item(IDC_TIFF_FACE, key::OUT_FACE),
                  Item(IDC_TIFF_OUTPUT_TRAY, key::OUT_TRAY),
                  Item(IDC_TIFF_OFFSET, key::OUT_OFST)};
    return WritePageInfo("tiffbasic_" + std::to_string(copiesBox.visibility) + "_" +
                             std::to_string(copiesBox.lumpCheckRef) + ".txt",
                         {StandInPage(), page});
}

// The sheet in a 1-bit TIFF mode over this page.
struct TiffSheet : PageSheet<Page> {
    explicit TiffSheet(SheetModeT mode = SheetMode_OneBit, const ddb::CPrintOption& record = TiffRecord(),
                       const CopiesBoxItem& copiesBox = {})
        : PageSheet<Page>(mode, PageType_1BitTiffBasic, record, kModel, TiffPageInfo(copiesBox)) {}
};

// Moves the slider's trackbar as the user drags it (the slider tells its parent the new position).
void DragSlider(CUserSliderCtrl& slider, int position) {
    HWND track = slider.GetTrackbar().m_hWnd;
    ::SendMessageA(track, TBM_SETPOS, TRUE, position);
    ::SendMessageA(slider.m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                   reinterpret_cast<LPARAM>(track));
    PumpMessages();
}

bool Visible(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}

class TiffBasicPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(TiffBasicPage, RecordShowsInTheControls) {
    const sheet::ChoiceMap destinations(key::OUT_TRAY, kModel);
    const int secondTray = destinations.ValueAt(1);
    struct Case {
        std::string name;
        Options values;
        std::function<void(Page&, HWND)> check;
        PrinterModelT model = kModel;
    };
    const std::vector<Case> cases = {
        {"separations kept apart",
         {{key::OT_COMPO, "1"}},
         [](Page&, HWND p) { EXPECT_EQ(Checked(p, IDC_TIFF_MERGE_SEPARATIONS), BST_UNCHECKED); }},
        {"separations merged",
         {{key::OT_COMPO, "0"}},
         [](Page&, HWND p) { EXPECT_EQ(Checked(p, IDC_TIFF_MERGE_SEPARATIONS), BST_CHECKED); }},
        {"merge value 2",
         {{key::OT_COMPO, "2"}},
         [](Page&, HWND p) { EXPECT_EQ(Checked(p, IDC_TIFF_MERGE_SEPARATIONS), BST_CHECKED); }},
        {"merge unset",
         {{key::OT_COMPO, "-1"}},
         [](Page&, HWND p) { EXPECT_EQ(Checked(p, IDC_TIFF_MERGE_SEPARATIONS), BST_CHECKED); }},
        {"density unset",
         {{key::OBT_DGAINLV, "-1"}},
         [](Page& page, HWND) { EXPECT_EQ(page.DensitySlider().GetPos(), 0); }},
        {"density 1",
         {{key::OBT_DGAINLV, "1"}},
         [](Page& page, HWND) { EXPECT_EQ(page.DensitySlider().GetPos(), -2); }},
        {"density 5",
         {{key::OBT_DGAINLV, "5"}},
         [](Page& page, HWND) { EXPECT_EQ(page.DensitySlider().GetPos(), 2); }},
        {"density 4",
         {{key::OBT_DGAINLV, "4"}},
         [](Page& page, HWND) { EXPECT_EQ(page.DensitySlider().GetPos(), 1); }},
        {"density 9 shows the middle",
         {{key::OBT_DGAINLV, "9"}},
         [](Page& page, HWND) { EXPECT_EQ(page.DensitySlider().GetPos(), 0); }},
        {"copies 0", {{key::PG_NUMBR, "0"}}, [](Page&, HWND p) { EXPECT_EQ(Text(p, IDC_BASIC_COPIES), "1"); }},
        {"copies 250",
         {{key::PG_NUMBR, "250"}},
         [](Page&, HWND p) { EXPECT_EQ(Text(p, IDC_BASIC_COPIES), "250"); }},
        {"spool unset",
         {{key::SP_SPOPT, "-1"}},
         [](Page&, HWND p) { EXPECT_EQ(Checked(p, IDC_BASIC_SPOOL_NONE), BST_CHECKED); }},
        {"spool only",
         {{key::SP_SPOPT, "2"}},
         [](Page&, HWND p) { EXPECT_EQ(Checked(p, IDC_BASIC_SPOOL_ONLY), BST_CHECKED); }},
        {"spool option of no button checks none",
         {{key::SP_SPOPT, "3"}},
         [](Page&, HWND p) {
             for (int id : {IDC_BASIC_SPOOL_NONE, IDC_BASIC_SPOOL_AFTER, IDC_BASIC_SPOOL_ONLY})
                 EXPECT_EQ(Checked(p, id), BST_UNCHECKED) << id;
         }},
        {"delete allowed",
         {{key::OUT_LOCK, "1"}},
         [](Page&, HWND p) { EXPECT_EQ(Checked(p, IDC_TIFF_ALLOW_DELETE), BST_CHECKED); }},
        {"delete not allowed",
         {{key::OUT_LOCK, "0"}},
         [](Page&, HWND p) { EXPECT_EQ(Checked(p, IDC_TIFF_ALLOW_DELETE), BST_UNCHECKED); }},
        {"back face",
         {{key::OUT_FACE, "1"}},
         [](Page&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_TIFF_FACE), 2);
             EXPECT_EQ(ComboSel(p, IDC_TIFF_FACE), 1);
             EXPECT_EQ(Text(p, IDC_TIFF_FACE), testsupport::Cp932("うら面排出"));
         }},
        {"face unset",
         {{key::OUT_FACE, "-1"}},
         [](Page&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_TIFF_FACE), -1); }},
        {"second destination",
         {{key::OUT_TRAY, std::to_string(secondTray)}},
         [](Page&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_TIFF_OUTPUT_TRAY), 1); }},
        {"destination the model lacks",
         {{key::OUT_TRAY, "99"}},
         [](Page&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_TIFF_OUTPUT_TRAY), 0); }},
        {"offset by job",
         {{key::OUT_OFST, "2"}},
         [](Page&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_TIFF_OFFSET), 3);
             EXPECT_EQ(ComboSel(p, IDC_TIFF_OFFSET), 2);
         }},
        {"offset unset",
         {{key::OUT_OFST, "-1"}},
         [](Page&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_TIFF_OFFSET), -1); }},
        {"offset by job on model 7",
         {{key::OUT_OFST, "2"}},
         [](Page&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_TIFF_OFFSET), 2);
             EXPECT_EQ(ComboSel(p, IDC_TIFF_OFFSET), -1);
         },
         7},
    };
    TiffSheet sheet;
    int shown = 0;
    sheet.Run(
        [&](Page& page, HWND window) {
            // The destinations of the sheet's model: a position outside stands for the first value, a value
            // the model lacks for the first position.
            ASSERT_GT(destinations.Count(), 2);
            EXPECT_EQ(Page::ValueAt_OUT_TRAY(1), secondTray);
            EXPECT_EQ(Page::ValueAt_OUT_TRAY(destinations.Count()), destinations.ValueAt(0));
            EXPECT_EQ(Page::ValueAt_OUT_TRAY(-1), destinations.ValueAt(0));
            EXPECT_EQ(Page::IndexOf_OUT_TRAY(destinations.ValueAt(2)), 2);
            EXPECT_EQ(Page::IndexOf_OUT_TRAY(99), 0);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Load(TiffRecord(c.values), c.model);
                sheet.Reload(TiffRecord(c.values));
                c.check(page, window);
                ++shown;
            }
        },
        PSBTN_CANCEL);
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

// Each control stores its option; a value the page cannot show is kept while its control is untouched; the
// basic page's options this template lacks keep their values whatever the page stores; OK collates the job.
TEST_F(TiffBasicPage, ControlsStoreWhatTheUserChangedAndNothingElse) {
    struct Case {
        std::string name;
        Options record;
        std::function<void(Page&, HWND)> act;
        Options expected;
    };
    const std::vector<Case> cases = {
        {"merge",
         {{key::OT_COMPO, "1"}},
         [](Page&, HWND p) { ClickButton(p, IDC_TIFF_MERGE_SEPARATIONS); },
         {{key::OT_COMPO, "0"}}},
        {"keep apart",
         {{key::OT_COMPO, "0"}},
         [](Page&, HWND p) { ClickButton(p, IDC_TIFF_MERGE_SEPARATIONS); },
         {{key::OT_COMPO, "1"}}},
        {"merge value 2 untouched", {{key::OT_COMPO, "2"}}, [](Page&, HWND) {}, {{key::OT_COMPO, "2"}}},
        {"merge value 2 unticked",
         {{key::OT_COMPO, "2"}},
         [](Page&, HWND p) { ClickButton(p, IDC_TIFF_MERGE_SEPARATIONS); },
         {{key::OT_COMPO, "1"}}},
        {"lightest",
         {{key::OBT_DGAINLV, "3"}},
         [](Page& page, HWND) { DragSlider(page.DensitySlider(), -2); },
         {{key::OBT_DGAINLV, "1"}}},
        {"darkest",
         {{key::OBT_DGAINLV, "3"}},
         [](Page& page, HWND) { DragSlider(page.DensitySlider(), 2); },
         {{key::OBT_DGAINLV, "5"}}},
        {"unset density untouched", {{key::OBT_DGAINLV, "-1"}}, [](Page&, HWND) {}, {{key::OBT_DGAINLV, "-1"}}},
        {"odd density untouched", {{key::OBT_DGAINLV, "9"}}, [](Page&, HWND) {}, {{key::OBT_DGAINLV, "9"}}},
        {"odd density moved",
         {{key::OBT_DGAINLV, "9"}},
         [](Page& page, HWND) { DragSlider(page.DensitySlider(), 1); },
         {{key::OBT_DGAINLV, "4"}}},
        {"copies",
         {{key::PG_NUMBR, "3"}},
         [](Page&, HWND p) { SetEditText(p, IDC_BASIC_COPIES, "12"); },
         {{key::PG_NUMBR, "12"}}},
        {"spool after printing",
         {{key::SP_SPOPT, "0"}},
         [](Page&, HWND p) { ClickButton(p, IDC_BASIC_SPOOL_AFTER); },
         {{key::SP_SPOPT, "1"}}},
        {"allow deleting",
         {{key::OUT_LOCK, "0"}},
         [](Page&, HWND p) { ClickButton(p, IDC_TIFF_ALLOW_DELETE); },
         {{key::OUT_LOCK, "1"}}},
        {"back face",
         {{key::OUT_FACE, "0"}},
         [](Page&, HWND p) { SelectComboIndex(p, IDC_TIFF_FACE, 1); },
         {{key::OUT_FACE, "1"}}},
        {"unset face untouched", {{key::OUT_FACE, "-1"}}, [](Page&, HWND) {}, {{key::OUT_FACE, "-1"}}},
        {"second destination",
         {{key::OUT_TRAY, "99"}},
         [](Page&, HWND p) { SelectComboIndex(p, IDC_TIFF_OUTPUT_TRAY, 1); },
         {{key::OUT_TRAY, std::to_string(sheet::ChoiceMap(key::OUT_TRAY, kModel).ValueAt(1))}}},
        {"destination the model lacks untouched",
         {{key::OUT_TRAY, "99"}},
         [](Page&, HWND) {},
         {{key::OUT_TRAY, "99"}}},
        {"offset by record",
         {{key::OUT_OFST, "0"}},
         [](Page&, HWND p) { SelectComboIndex(p, IDC_TIFF_OFFSET, 1); },
         {{key::OUT_OFST, "1"}}},
        {"unset offset untouched", {{key::OUT_OFST, "-1"}}, [](Page&, HWND) {}, {{key::OUT_OFST, "-1"}}},
    };
    TiffSheet sheet;
    sheet.Run(
        [&](Page&, HWND window) {
            Page& page = sheet.GetPage();
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(TiffRecord(c.record));
                c.act(page, window);
                ASSERT_TRUE(sheet.Confirm());
                for (const auto& [key, value] : c.expected)
                    EXPECT_EQ(TextValue(sheet.Record(), key), value) << key;
                for (const auto& [key, value] : kCarried)
                    EXPECT_EQ(TextValue(sheet.Record(), key), value) << key << " is not this page's";
                EXPECT_EQ(sheet.Record().m_Record.OUT_COLT, 1) << "a 1-bit TIFF job is collated";
            }
            // The paper tray stores the code of the entry chosen.
            sheet.Reload(TiffRecord());
            const std::vector<int>& trays = page.RowList(IDC_BASIC_TRAY).values;
            ASSERT_GT(trays.size(), 1u);
            SelectComboIndex(window, IDC_BASIC_TRAY, 1);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.PG_PTRAY, trays[1]);
            // Offset by job on model 7, whose list lacks it: shown as no entry and kept.
            sheet.Load(TiffRecord({{key::OUT_OFST, "2"}}), 7);
            sheet.Reload(TiffRecord({{key::OUT_OFST, "2"}}));
            EXPECT_EQ(ComboSel(window, IDC_TIFF_OFFSET), -1);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.OUT_OFST, 2);
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// OK collates the job whatever the record held, in every 1-bit TIFF mode, also when the page was never shown
// (the sheet's result does not depend on the pages visited); Cancel leaves the record as it was.
TEST_F(TiffBasicPage, OkCollatesTheJobWhetherThePageWasShownOrNot) {
    struct Case {
        SheetModeT mode;
        const char* collate;
        bool show;
        int button;
        int stored;
    };
    const std::vector<Case> cases = {
        {SheetMode_OneBit, "0", false, PSBTN_OK, 1},     {SheetMode_OneBit, "-1", true, PSBTN_OK, 1},
        {SheetMode_OneBit, "0", true, PSBTN_CANCEL, 0},  {SheetMode_OneBitBulkEdit, "0", false, PSBTN_OK, 1},
        {SheetMode_OneBitTemp, "2", false, PSBTN_OK, 1}, {SheetMode_OneBitTemp, "0", true, PSBTN_OK, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " OUT_COLT " << c.collate << (c.show ? " shown" : ""));
        TiffSheet sheet(c.mode, TiffRecord({{key::OUT_COLT, c.collate}}));
        platform::ui::test::ModalScript script;
        script.Then([&](CWnd&) {
            if (c.show) {
                EXPECT_TRUE(sheet.ShowPage());
            }
            sheet.Sheet().PressButton(c.button);
        });
        sheet.Sheet().DoModal();
        EXPECT_TRUE(script.Finished());
        EXPECT_EQ(sheet.Record().m_Record.OUT_COLT, c.stored);
    }
}

// Every store of the shown page collates (OUT_COLT 1), not only OK: a store into another record and the
// scratch record the rules read.
TEST_F(TiffBasicPage, EveryStoreCollates) {
    PageSheet<CProp1BitTiffBasic> sheet(SheetMode_OneBit, PageType_1BitTiffBasic,
                                        TiffRecord({{key::OUT_COLT, "0"}}), kModel, TiffPageInfo());
    sheet.Run(
        [&](CProp1BitTiffBasic& page, HWND) {
            ddb::CPrintOption target = *page.GetRecord();
            ASSERT_EQ(target.m_Record.OUT_COLT, 0);
            page.StoreToRecord(&target, sheet::StoreT::WhatChanged);
            EXPECT_EQ(target.m_Record.OUT_COLT, 1);
            ddb::CPrintOption scratch;
            page.CopyToScratchRecord(&scratch);
            EXPECT_EQ(scratch.m_Record.OUT_COLT, 1);
        },
        PSBTN_CANCEL);
}

// The copies must lie within 1 to 9999 while their edit is enabled; a refusal names the range, keeps the
// page, focuses the edit and stores nothing. A disabled edit is not checked and its text not stored.
TEST_F(TiffBasicPage, CopiesCheck) {
    struct Case {
        const char* copies;
        bool specified; // the copies box ticked (else the edit is disabled)
        bool accepted;
        int stored;
    };
    const std::vector<Case> cases = {
        {"0", true, false, 5},      {"", true, false, 5}, {"x", true, false, 5},
        {"9999", true, true, 9999}, {"1", true, true, 1}, {"0", false, true, 5},
    };
    TiffSheet sheet;
    sheet.Run(
        [&](Page& page, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.copies) + (c.specified ? " specified" : " not specified"));
                sheet.Sheet().m_SpecifyCopies = c.specified ? 1 : 0;
                sheet.Reload(TiffRecord({{key::PG_NUMBR, "5"}}));
                EXPECT_EQ(Enabled(window, IDC_BASIC_COPIES), c.specified);
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                ::SetDlgItemTextA(window, IDC_BASIC_COPIES, c.copies);
                const bool left = sheet.Confirm();
                EXPECT_EQ(left, c.accepted);
                EXPECT_EQ(sheet.Record().m_Record.PG_NUMBR, c.stored);
                if (c.accepted) {
                    EXPECT_TRUE(services.messageBoxes.empty());
                } else {
                    ASSERT_EQ(services.messageBoxes.size(), 1u);
                    EXPECT_EQ(services.messageBoxes[0].text,
                              testsupport::Cp932("部数は1～9999を指定してください。"));
                    EXPECT_NE(services.messageBoxes[0].style & MB_ICONERROR, 0u);
                    EXPECT_EQ(page.GetPendingFocus(), IDC_BASIC_COPIES);
                }
            }
            // The edit takes four characters: a fifth digit typed is not taken, so 10000 cannot be entered.
            sheet.Sheet().m_SpecifyCopies = 1;
            sheet.Reload(TiffRecord({{key::PG_NUMBR, "5"}}));
            ::SetDlgItemTextA(window, IDC_BASIC_COPIES, "");
            TypeChars(::GetDlgItem(window, IDC_BASIC_COPIES), "10000");
            EXPECT_EQ(Text(window, IDC_BASIC_COPIES), "1000");
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.PG_NUMBR, 1000);
            sheet.Sheet().m_SpecifyCopies = 0;
        },
        PSBTN_CANCEL);
}

// The copies box follows the sheet's copies state and sets it; with copies always given the box is hidden
// and the edit and its up-down control are enabled. OK leaves the copies alone on this page, also while
// they are not given (only the basic page gives such copies up to the application).
TEST_F(TiffBasicPage, CopiesBoxAndTheSheetsCopiesFlags) {
    TiffSheet sheet;
    sheet.Run(
        [&](Page&, HWND window) {
            sheet.Sheet().m_SpecifyCopies = 0;
            sheet.Sheet().m_CopiesAlwaysSpecified = 0;
            sheet.Reload(TiffRecord({{key::PG_NUMBR, "5"}}));
            EXPECT_TRUE(Visible(window, IDC_BASIC_SPECIFY_COPIES));
            EXPECT_EQ(Checked(window, IDC_BASIC_SPECIFY_COPIES), BST_UNCHECKED);
            EXPECT_FALSE(Enabled(window, IDC_BASIC_COPIES));
            EXPECT_FALSE(Enabled(window, IDC_BASIC_COPIES_SPIN));
            ClickButton(window, IDC_BASIC_SPECIFY_COPIES);
            EXPECT_EQ(sheet.Sheet().m_SpecifyCopies, 1);
            EXPECT_TRUE(Enabled(window, IDC_BASIC_COPIES));
            EXPECT_TRUE(Enabled(window, IDC_BASIC_COPIES_SPIN));
            ClickButton(window, IDC_BASIC_SPECIFY_COPIES);
            EXPECT_EQ(sheet.Sheet().m_SpecifyCopies, 0);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(sheet.Record().m_Record.PG_NUMBR, 5) << "copies not given are kept";

            // The host's flag (handed over with the record, so set after the reload) takes effect at the
            // next refresh.
            sheet.Reload(TiffRecord({{key::PG_NUMBR, "5"}}));
            sheet.Sheet().m_CopiesAlwaysSpecified = 1;
            sheet.GetPage().Refresh();
            EXPECT_FALSE(Visible(window, IDC_BASIC_SPECIFY_COPIES));
            EXPECT_TRUE(Enabled(window, IDC_BASIC_COPIES));
            EXPECT_TRUE(Enabled(window, IDC_BASIC_COPIES_SPIN));
            SelectComboIndex(window, IDC_TIFF_FACE, 1); // a change refreshes the page
            EXPECT_TRUE(Enabled(window, IDC_BASIC_COPIES));
            int low = 0, high = 0;
            ::SendDlgItemMessageA(window, IDC_BASIC_COPIES_SPIN, UDM_GETRANGE32,
                                  reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
            EXPECT_EQ(low, 1);
            EXPECT_EQ(high, 9999);
            sheet.Sheet().m_CopiesAlwaysSpecified = 0;
        },
        PSBTN_CANCEL);
}

// Cell 19 of the copies box's item decides whether the box counts (cell 24, its bulk-edit box, has no say):
// shown, the edit follows the box; hidden, the edit stays enabled, unless the sheet restricts editing, which
// leaves it following the (hidden, so clear) box. OK stores the copies the edit shows and never leaves them
// unspecified on this page: the option text always carries them.
TEST_F(TiffBasicPage, CopiesBoxItemDecidesWhetherTheBoxCounts) {
    struct Step {
        const char* name;
        int restricted; // the sheet's restricted editing
        bool click;     // the copies box clicked
        const char* typed;
        bool enabled; // the copies edit and its up-down control
        int stored;
    };
    struct Case {
        const char* name;
        CopiesBoxItem item;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"box shown, no bulk-edit box",
         {1, 0},
         {
             {"untouched", 0, false, nullptr, false, 7},
             {"ticked, 12 typed", 0, true, "12", true, 12},
             {"cleared", 0, true, nullptr, false, 7},
             {"restricted", 1, false, nullptr, false, 7},
         }},
        {"box hidden, with a bulk-edit box",
         {0, 1},
         {
             {"untouched", 0, false, nullptr, true, 7},
             {"12 typed", 0, false, "12", true, 12},
             {"restricted", 1, false, nullptr, false, 7},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TiffSheet sheet(SheetMode_OneBit, TiffRecord(), c.item);
        std::size_t done = 0;
        sheet.Run(
            [&](Page&, HWND window) {
                for (const Step& step : c.steps) {
                    SCOPED_TRACE(step.name);
                    sheet.Sheet().m_HostFlag1 = step.restricted;
                    sheet.Reload(TiffRecord({{key::PG_NUMBR, "7"}}));
                    EXPECT_EQ(Visible(window, IDC_BASIC_SPECIFY_COPIES), c.item.visibility != 0);
                    if (step.click)
                        ClickButton(window, IDC_BASIC_SPECIFY_COPIES);
                    if (step.typed != nullptr)
                        SetEditText(window, IDC_BASIC_COPIES, step.typed);
                    EXPECT_EQ(Enabled(window, IDC_BASIC_COPIES), step.enabled);
                    EXPECT_EQ(Enabled(window, IDC_BASIC_COPIES_SPIN), step.enabled);
                    ASSERT_TRUE(sheet.Confirm());
                    EXPECT_EQ(sheet.Record().m_Record.PG_NUMBR, step.stored);
                    EXPECT_NE(FormatPrintOptionTextEx(sheet.Record())
                                  .find("PG_NUMBR=" + std::to_string(step.stored)),
                              std::string::npos);
                    ++done;
                }
                sheet.Sheet().m_HostFlag1 = 0;
            },
            PSBTN_CANCEL);
        EXPECT_EQ(done, c.steps.size());
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

// The spool options locked by the host: the three radios are disabled.
TEST_F(TiffBasicPage, LockedSpoolOptions) {
    TiffSheet sheet;
    sheet.Run(
        [&](Page&, HWND window) {
            for (int locked : {0, 1}) {
                sheet.Sheet().m_HostFlag3 = locked;
                sheet.Reload(TiffRecord());
                for (int id : {IDC_BASIC_SPOOL_NONE, IDC_BASIC_SPOOL_AFTER, IDC_BASIC_SPOOL_ONLY})
                    EXPECT_EQ(Enabled(window, id), locked == 0) << id << " locked " << locked;
            }
            sheet.Sheet().m_HostFlag3 = 0;
        },
        PSBTN_CANCEL);
}

// The job name: the attached job's, "<不明>" for a job without one (never stored back as its name), cut to
// 255 bytes at a character boundary; editable in the 1-bit TIFF job mode, not in its bulk-edit mode.
class TiffBasicJobName : public TiffBasicPage, public ::testing::WithParamInterface<SheetModeT> {};

TEST_P(TiffBasicJobName, ShowsAndStoresTheJobsName) {
    const bool editable = GetParam() != SheetMode_OneBitBulkEdit;
    const std::string kanji = testsupport::Cp932("名");
    ddb::CJobInfo job;
    TiffSheet sheet(GetParam());
    sheet.Sheet().m_EditedJob = &job;
    sheet.Run(
        [&](Page&, HWND window) {
            EXPECT_EQ(Enabled(window, IDC_BASIC_JOBNAME), editable);
            EXPECT_EQ(Enabled(window, IDC_BASIC_JOBNAME_LABEL), editable);

            job.m_Head.m_JobName.AssignBytes("");
            sheet.Reload(TiffRecord());
            EXPECT_EQ(Text(window, IDC_BASIC_JOBNAME), testsupport::Cp932("<不明>"));
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_EQ(job.m_Head.m_JobName.View(), "") << "the stand-in text is not the job's name";

            job.m_Head.m_JobName.AssignBytes("scan.tif");
            sheet.Reload(TiffRecord());
            EXPECT_EQ(Text(window, IDC_BASIC_JOBNAME), "scan.tif");
            if (editable) {
                SetEditText(window, IDC_BASIC_JOBNAME, "renamed");
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(job.m_Head.m_JobName.View(), "renamed");
                // 254 bytes and a double-byte character: the character is left out whole.
                sheet.Reload(TiffRecord());
                ::SetDlgItemTextA(window, IDC_BASIC_JOBNAME, (std::string(254, 'a') + kanji).c_str());
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(job.m_Head.m_JobName.View(), std::string(254, 'a'));
            }
        },
        PSBTN_CANCEL);
}

INSTANTIATE_TEST_SUITE_P(OneBitModes, TiffBasicJobName,
                         ::testing::Values(SheetMode_OneBit, SheetMode_OneBitBulkEdit),
                         [](const ::testing::TestParamInfo<SheetModeT>& info) {
                             return "Mode" + std::to_string(static_cast<int>(info.param));
                         });

// The slider: its caption, range and side captions, after the merge box in the tab order, and the focus of
// its option control on its trackbar.
TEST_F(TiffBasicPage, DensitySlider) {
    TiffSheet sheet;
    sheet.Run([&](Page& page, HWND window) {
        CUserSliderCtrl& slider = page.DensitySlider();
        ASSERT_NE(slider.m_hWnd, nullptr);
        EXPECT_EQ(::GetDlgCtrlID(slider.m_hWnd), IDC_TIFF_DENSITY);
        EXPECT_EQ(::GetParent(slider.m_hWnd), window);
        EXPECT_EQ(::GetWindow(::GetDlgItem(window, IDC_TIFF_MERGE_SEPARATIONS), GW_HWNDNEXT), slider.m_hWnd);
        HWND track = slider.GetTrackbar().m_hWnd;
        EXPECT_EQ(::SendMessageA(track, TBM_GETRANGEMIN, 0, 0), -2);
        EXPECT_EQ(::SendMessageA(track, TBM_GETRANGEMAX, 0, 0), 2);
        EXPECT_EQ(ItemText(slider.m_hWnd, IDC_USERSLIDER_LEFT_CAPTION), testsupport::Cp932("薄く"));
        EXPECT_EQ(ItemText(slider.m_hWnd, IDC_USERSLIDER_RIGHT_CAPTION), testsupport::Cp932("濃く"));
        EXPECT_NE(
            ItemText(slider.m_hWnd, IDC_USERSLIDER_CAPTION).find(testsupport::Cp932("濃度調整(光量調整)")),
            std::string::npos);

        page.SetDensityPosition(5);
        EXPECT_EQ(slider.GetPos(), 2);
        page.SetDensityPosition(8); // outside: the slider stays
        EXPECT_EQ(slider.GetPos(), 2);
        page.SetDensityPosition(3);

        DragSlider(slider, -1);
        EXPECT_EQ(page.RowValue(IDC_TIFF_DENSITY), 2);
        EXPECT_EQ(page.OnDensityChanged(IDC_TIFF_DENSITY, -1), 1);

        page.FocusOptionControl(IDC_TIFF_DENSITY);
        EXPECT_TRUE(HasFocusUnlessInBackground(track));
    });
    EXPECT_EQ(sheet.Record().m_Record.OBT_DGAINLV, 2);
}

// The output destinations the printer profile does not report are marked, every entry of the same name
// alike; a profile that cannot be read marks nothing, and so does "なし", which chooses none. With profile
// look-ups off the stackers are marked (nothing confirms them) and the finisher counts as present. The sample
// profiles of the printer mark what they lack.
TEST_F(TiffBasicPage, OutputDestinationsMarkedByTheProfile) {
    for (const char* sample : {"type13.cps", "type15.cps"}) {
        const std::string bytes =
            testsupport::ReadAll(testsupport::TestDataPath(std::string("cps/") + sample));
        ASSERT_FALSE(bytes.empty()) << sample;
        ASSERT_TRUE(testsupport::WriteAll(testsupport::TestTempDir() + "\\" + sample, bytes)) << sample;
    }
    const std::vector<const char*> stackers = {"スタッカートレイ", "スタッカートレイ(自動切り替え)",
                                               "スタッカー排出トレイ", "スタッカートレイ2",
                                               "スタッカー排出トレイ2"};
    struct Case {
        std::string name;
        std::vector<const char*> lines; // written as the profile; empty: no file written
        std::vector<const char*> marked;
        std::optional<std::string> profile = {}; // the name chosen (default: a name of its own for the lines)
        int enabled = 1;                         // profile look-ups
    };
    // The list is marked when it is built, with the page's window: each row's page is made under the row's
    // profile. (The page's refill after a profile change leaves the list as it was built: ListsBuiltOnce.)
    const std::vector<Case> cases = {
        {"look-ups off", {}, stackers, std::string("type13"), 0},
        {"everything there",
         {"PrinterName=test", "HasOption_QVStaple=true", "HasOption_OutputTray_StackerTray=true",
          "HasOption_OutputTray_StackerTray2=true"},
         {}},
        {"no stackers, no finisher",
         {"PrinterName=test", "HasOption_QVStaple=false", "HasOption_QVPunch=false",
          "HasOption_QVFold=false"},
         {"スタッカートレイ", "スタッカートレイ(自動切り替え)", "スタッカー排出トレイ", "スタッカートレイ2",
          "スタッカー排出トレイ2", "フィニッシャートレイ", "フィニッシャー排出トレイ"}},
        {"second stacker only missing",
         {"PrinterName=test", "HasOption_OutputTray_StackerTray=true",
          "HasOption_OutputTray_StackerTray2=false"},
         {"スタッカートレイ2", "スタッカー排出トレイ2"}},
        {"profile cannot be read", {}, {}},
        {"none chosen", {}, {}, testsupport::Cp932("なし")},
        {"no name", {}, {}, std::string()},
        {"type13: no stackers", {}, stackers, std::string("type13")},
        {"type15: no second stacker",
         {},
         {"スタッカートレイ2", "スタッカー排出トレイ2"},
         std::string("type15.cps")},
    };
    int profiles = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.profile.value_or("tiffbasic" + std::to_string(++profiles) + ".cps");
        if (!c.lines.empty()) {
            std::string text;
            for (const char* line : c.lines)
                text += testsupport::Cp932(line) + "\r\n";
            ASSERT_TRUE(testsupport::WriteAll(testsupport::TestTempDir() + "\\" + name, text));
        }
        TiffSheet sheet;
        sheet.Sheet().m_ProfileEnabled = c.enabled;
        sheet.Sheet().m_ProfileFolder = testsupport::TestTempDir();
        sheet.Sheet().m_ProfileName = name;
        sheet.Run(
            [&](Page&, HWND window) {
                const std::vector<IconEntry> entries = IconEntries(window, IDC_TIFF_OUTPUT_TRAY);
                const int count = static_cast<int>(entries.size());
                ASSERT_EQ(count, sheet::ChoiceMap(key::OUT_TRAY, kModel).Count());
                std::vector<std::string> expected;
                for (int i = 0; i < count; ++i) {
                    const std::string text =
                        GetValueText_OUT_TRAY(CProp1BitTiffBasic::ValueAt_OUT_TRAY(i), kModel);
                    for (const char* want : c.marked)
                        if (text == testsupport::Cp932(want))
                            expected.push_back(text);
                }
                EXPECT_EQ(MarkedTexts(entries), expected);
                sheet.Sheet().m_ProfileEnabled = 0;
            },
            PSBTN_CANCEL);
    }
}

// In the bulk-edit mode the check column's boxes are made once: showing the page again makes no second box.
TEST_F(TiffBasicPage, CheckColumnMadeOnce) {
    TiffSheet sheet(SheetMode_OneBitBulkEdit);
    sheet.Run(
        [&](Page&, HWND window) {
            auto boxes = [&](int controlId) {
                int count = 0;
                for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr;
                     child = ::GetWindow(child, GW_HWNDNEXT))
                    if (::GetDlgCtrlID(child) == controlId + rules::CheckBoxIdOffset)
                        ++count;
                return count;
            };
            for (int visit = 0; visit < 3; ++visit) {
                SCOPED_TRACE(visit);
                for (int id : {IDC_TIFF_MERGE_SEPARATIONS, IDC_TIFF_ALLOW_DELETE})
                    EXPECT_EQ(boxes(id), 1) << id;
                ASSERT_TRUE(sheet.LeavePage());
                ASSERT_TRUE(sheet.ShowPage());
            }
        },
        PSBTN_CANCEL);
}

// A read of the controls that fails stores nothing, neither the page's store nor its bulk-edit store.
class FailingReadPage : public CProp1BitTiffBasic {
public:
    bool failRead = false;

protected:
    void DoDataExchange(CDataExchange* dx) override {
        CProp1BitTiffBasic::DoDataExchange(dx);
        if (failRead && dx->m_bSaveAndValidate)
            dx->Fail();
    }
};

TEST_F(TiffBasicPage, FailedReadStoresNothing) {
    PageSheet<FailingReadPage> sheet(SheetMode_OneBit, PageType_1BitTiffBasic, TiffRecord(), kModel,
                                     TiffPageInfo());
    sheet.Run(
        [&](FailingReadPage& page, HWND window) {
            ClickButton(window, IDC_TIFF_MERGE_SEPARATIONS);
            SelectComboIndex(window, IDC_TIFF_FACE, 1);
            SetEditText(window, IDC_BASIC_COPIES, "42");
            page.failRead = true;
            const ddb::CPrintOption before = *page.GetRecord();
            ddb::CPrintOption target = before;
            page.StoreToRecord(&target, sheet::StoreT::WhatChanged);
            EXPECT_TRUE(SameBytes(target, before));
            page.StoreCheckedToRecord(&target);
            EXPECT_TRUE(SameBytes(target, before));
            page.failRead = false;
            page.StoreToRecord(&target, sheet::StoreT::WhatChanged);
            EXPECT_EQ(target.m_Record.PG_NUMBR, 42);
            EXPECT_EQ(target.m_Record.OUT_FACE, 1);
        },
        PSBTN_CANCEL);
}

} // namespace
