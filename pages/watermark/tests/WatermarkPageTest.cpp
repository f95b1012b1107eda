// The watermark page on real controls under Wine, each case table in one sheet: what a record shows, what the
// controls store, the radios and the position list in step, typed names against the registered list (and
// the printer profile's names), and values the page cannot show kept on a visit.
#include "../PropWaterMark.h"
#include "sheet/pagetest/PageSheet.h"

#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "resources/StringIds.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

int CheckedRadio(HWND page) {
    for (int id = IDC_WM_POS_CENTRE; id <= IDC_WM_POS_BOTTOM_RIGHT; ++id)
        if (Checked(page, id) == BST_CHECKED)
            return id;
    return 0;
}
std::string PlaceholderName(int number) {
    return platform::FormatPrintf(platform::LoadResString(IDS_WATERMARK_PLACEHOLDER), {number});
}

class WatermarkPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(WatermarkPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int file;     // selection of the registered list
        int radio;    // the checked position radio
        int position; // selection of the position list
        int order;
    };
    const std::vector<Case> cases = {
        {{{key::OUT_WTNO, "0"}, {key::OUT_WTPO, "0"}, {key::OUT_WTOR, "0"}}, 0, IDC_WM_POS_CENTRE, 4, 0},
        {{{key::OUT_WTNO, "-1"}, {key::OUT_WTPO, "1"}, {key::OUT_WTOR, "1"}}, 0, IDC_WM_POS_TOP_LEFT, 0, 1},
        // Below the unset value too: the first entry.
        {{{key::OUT_WTNO, "-2"}, {key::OUT_WTPO, "1"}, {key::OUT_WTOR, "1"}}, 0, IDC_WM_POS_TOP_LEFT, 0, 1},
        {{{key::OUT_WTNO, "-99"}, {key::OUT_WTPO, "0"}, {key::OUT_WTOR, "0"}}, 0, IDC_WM_POS_CENTRE, 4, 0},
        {{{key::OUT_WTNO, "5"}, {key::OUT_WTPO, "4"}, {key::OUT_WTOR, "2"}}, 4, IDC_WM_POS_BOTTOM_RIGHT, 3, 2},
        {{{key::OUT_WTNO, "100"}, {key::OUT_WTPO, "2"}, {key::OUT_WTOR, "-1"}}, 99, IDC_WM_POS_TOP_RIGHT, 1, -1},
        // Past the registered list: no entry. A position outside 0..4 shows top left in both controls.
        {{{key::OUT_WTNO, "150"}, {key::OUT_WTPO, "7"}, {key::OUT_WTOR, "3"}}, -1, IDC_WM_POS_TOP_LEFT, 0, -1},
        {{{key::OUT_WTNO, "1"}, {key::OUT_WTPO, "-1"}, {key::OUT_WTOR, "9"}}, 0, IDC_WM_POS_TOP_LEFT, 0, -1},
    };
    PageSheet<CPropWaterMark> sheet(SheetMode_Printer, PageType_WaterMark, WithValues({}));
    int shown = 0;
    sheet.Run(
        [&](CPropWaterMark&, HWND page) {
            EXPECT_EQ(ComboCount(page, IDC_WM_FILE), 100);
            EXPECT_EQ(ComboCount(page, IDC_WM_POSITION), 5);
            EXPECT_EQ(ComboCount(page, IDC_WM_ORDER), 3);
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.values[0].second) + "/" + c.values[1].second + "/" +
                             c.values[2].second);
                sheet.Reload(WithValues(c.values));
                EXPECT_EQ(ComboSel(page, IDC_WM_FILE), c.file);
                EXPECT_EQ(CheckedRadio(page), c.radio);
                EXPECT_EQ(ComboSel(page, IDC_WM_POSITION), c.position);
                EXPECT_EQ(ComboSel(page, IDC_WM_ORDER), c.order);
                ++shown;
            }
            sheet.Reload(WithValues({{key::OUT_WTPO, "3"}}));
            EXPECT_EQ(Text(page, IDC_WM_POSITION), testsupport::Cp932("左下"));
            sheet.Reload(WithValues({{key::OUT_WTMK, "1"}, {key::OUT_WTNO, "3"}}));
            EXPECT_EQ(Checked(page, IDC_WM_INSERT), BST_CHECKED);
            EXPECT_EQ(Text(page, IDC_WM_FILE), PlaceholderName(3));
        },
        PSBTN_CANCEL);
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

// Control actions -> record out; the radios and the position list follow each other.
TEST_F(WatermarkPage, ControlsStoreIntoTheRecord) {
    const std::vector<StoreCase> cases = {
        {"radio bottom right",
         {{key::OUT_WTPO, "0"}},
         [](HWND p) {
             ClickButton(p, IDC_WM_POS_BOTTOM_RIGHT);
             EXPECT_EQ(Text(p, IDC_WM_POSITION), testsupport::Cp932("右下"));
         },
         {{key::OUT_WTPO, "4"}}},
        {"list centre",
         {{key::OUT_WTPO, "2"}},
         [](HWND p) {
             SelectComboIndex(p, IDC_WM_POSITION, 4);
             EXPECT_EQ(CheckedRadio(p), IDC_WM_POS_CENTRE);
         },
         {{key::OUT_WTPO, "0"}}},
        {"radio from an unlisted position",
         {{key::OUT_WTPO, "7"}},
         [](HWND p) { ClickButton(p, IDC_WM_POS_TOP_RIGHT); },
         {{key::OUT_WTPO, "2"}}},
        {"fifth watermark",
         {{key::OUT_WTNO, "1"}},
         [](HWND p) { SelectComboIndex(p, IDC_WM_FILE, 4); },
         {{key::OUT_WTNO, "5"}}},
        {"order",
         {{key::OUT_WTOR, "0"}},
         [](HWND p) { SelectComboIndex(p, IDC_WM_ORDER, 1); },
         {{key::OUT_WTOR, "1"}}},
        {"insert", {{key::OUT_WTMK, "0"}}, [](HWND p) { ClickButton(p, IDC_WM_INSERT); }, {{key::OUT_WTMK, "1"}}},
        // Shown as the first entry, top left and no order: kept while their controls are not touched.
        {"untouched odd values",
         {{key::OUT_WTNO, "0"}, {key::OUT_WTPO, "7"}, {key::OUT_WTOR, "3"}},
         [](HWND) {},
         {{key::OUT_WTNO, "0"}, {key::OUT_WTPO, "7"}, {key::OUT_WTOR, "3"}}},
        {"untouched unset values",
         {{key::OUT_WTNO, "-1"}, {key::OUT_WTOR, "-1"}},
         [](HWND) {},
         {{key::OUT_WTNO, "-1"}, {key::OUT_WTOR, "-1"}}},
        {"untouched number past the list", {{key::OUT_WTNO, "150"}}, [](HWND) {}, {{key::OUT_WTNO, "150"}}},
        {"untouched number below -1", {{key::OUT_WTNO, "-5"}}, [](HWND) {}, {{key::OUT_WTNO, "-5"}}},
        {"the next entry chosen over a number below -1",
         {{key::OUT_WTNO, "-5"}},
         [](HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_WM_FILE), 0);
             SelectComboIndex(p, IDC_WM_FILE, 1);
         },
         {{key::OUT_WTNO, "2"}}},
        {"an entry chosen over a number past the list",
         {{key::OUT_WTNO, "150"}},
         [](HWND p) { SelectComboIndex(p, IDC_WM_FILE, 1); },
         {{key::OUT_WTNO, "2"}}},
    };
    PageSheet<CPropWaterMark> sheet(SheetMode_Printer, PageType_WaterMark, WithValues({}));
    sheet.Run(
        [&](CPropWaterMark&, HWND page) {
            RunStoreCases(sheet, page, cases, StoredAsT::Number);
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// A typed name must match an entry (ignoring letter case) while it is not empty, insertion is on or the
// option's flag is set; otherwise 18533 with the focus on the box.
TEST_F(WatermarkPage, TypedNamesAgainstTheRegisteredList) {
    const std::vector<HostNumberedName> marks = {{1, "Confidential"}, {3, "Draft"}};
    struct Case {
        const char* name;
        const char* insert;
        bool flag;
        std::string text;
        int stored; // OUT_WTNO after OK; 0 when refused (the record keeps 9)
    };
    const std::vector<Case> cases = {
        {"insertion on, empty", "1", false, "", 0},
        {"insertion off, empty", "0", false, "", 0},
        {"insertion off, empty, flag set", "0", true, "", 0},
        {"insertion off, unknown name", "0", false, "Secret", 0},
        {"insertion on, other case", "1", false, "dRAFT", 3},
        {"insertion on, exact", "1", false, "Confidential", 1},
        {"insertion on, placeholder", "1", false, PlaceholderName(42), 42},
    };
    const std::vector<bool> accepted = {false, true, false, false, true, true, true};
    PageSheet<CPropWaterMark> sheet(SheetMode_Printer, PageType_WaterMark, WithValues({}));
    sheet.Sheet().SetHostData(0, 0, nullptr, nullptr, &marks, nullptr);
    sheet.Run(
        [&](CPropWaterMark& wm, HWND page) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const Case& c = cases[i];
                SCOPED_TRACE(c.name);
                ddb::CPrintOption record = WithValues({{key::OUT_WTMK, c.insert}, {key::OUT_WTNO, "9"}});
                if (c.flag)
                    SetOptionFlag(&record, key::OUT_WTNO, 2);
                sheet.Reload(record);
                // With insertion off the item rules disable the box (which is then never checked); the
                // page's own rule is tested on the box as a sheet without those rules shows it.
                EXPECT_EQ(Enabled(page, IDC_WM_FILE), std::string(c.insert) == "1");
                ::EnableWindow(::GetDlgItem(page, IDC_WM_FILE), TRUE);
                ::SetDlgItemTextA(page, IDC_WM_FILE, c.text.c_str());
                services.messageBoxes.clear();
                services.AnswerMessageBox(IDOK);
                const bool left = sheet.Confirm();
                EXPECT_EQ(left, accepted[i]);
                if (left) {
                    EXPECT_TRUE(services.messageBoxes.empty());
                    EXPECT_EQ(Value(sheet.Record(), key::OUT_WTNO), c.stored);
                } else {
                    ASSERT_TRUE(Refused(services, wm,
                                        testsupport::Cp932("該当するウォーターマークが見つかりません。"),
                                        IDC_WM_FILE));
                    EXPECT_EQ(Value(sheet.Record(), key::OUT_WTNO), 9) << "a refused page stores nothing";
                }
            }
        },
        PSBTN_CANCEL);
}

// The printer profile's names replace the registered names at their places; the selection stays.
TEST_F(WatermarkPage, ProfileNamesKeepTheSelection) {
    PageSheet<CPropWaterMark> sheet(SheetMode_Printer, PageType_WaterMark,
                                    WithValues({{key::OUT_WTMK, "1"}, {key::OUT_WTNO, "3"}}));
    const std::string folder = testsupport::TestTempDir() + "\\watermarkprofiles";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    testsupport::WriteAll(folder + "\\Marks.cps", "Watermark3=Draft\r\nWatermark7=Copy\r\n");
    sheet.Run([&](CPropWaterMark& wm, HWND page) {
        EXPECT_EQ(ComboSel(page, IDC_WM_FILE), 2);
        sheet.Sheet().m_ProfileFolder = folder;
        sheet.Sheet().m_ProfileName = "Marks";
        sheet.Sheet().m_ProfileEnabled = 1;
        wm.RefillLists();
        EXPECT_EQ(ComboCount(page, IDC_WM_FILE), 100);
        EXPECT_EQ(ComboSel(page, IDC_WM_FILE), 2);
        EXPECT_EQ(Text(page, IDC_WM_FILE), "3-Draft");
        ::SetDlgItemTextA(page, IDC_WM_FILE, "7-copy");
    });
    EXPECT_EQ(Value(sheet.Record(), key::OUT_WTNO), 7);
}

} // namespace
