// The cover page on real controls under Wine: what a record shows (the print setting and inside bytes that
// no option key names included), what the controls store, and the tray lists. One sheet per table.
#include "../CoverResources.h"
#include "../PropCover.h"
#include "sheet/pagetest/PageSheet.h"

#include "device/PageInfo.h"
#include "sheet/PageBindings.h"
#include "sheet/pagetest/PageInvariants.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;
using testsupport::Cp932;

struct Bytes {
    std::uint8_t frontPrint = 0, frontInside = 0, backPrint = 0, backInside = 0;
};
ddb::CPrintOption RecordOf(Bytes bytes,
                           std::initializer_list<std::pair<OptionKey, const char*>> values = {}) {
    ddb::CPrintOption record = WithValues(values);
    record.m_Record.BUILD_PRINT_SETUP_F = bytes.frontPrint;
    record.m_Record.BUILD_NOT_INSIDE_F = bytes.frontInside;
    record.m_Record.BUILD_PRINT_SETUP_R = bytes.backPrint;
    record.m_Record.BUILD_NOT_INSIDE_R = bytes.backInside;
    return record;
}

// The printer's page information leaves the cover page out (a page of the job modes): a copy lists it.
const std::string& CoverPageInfo() {
    static const std::string path = pagetest::PageInfoListing(PageInfoCopy(), PageType_Cover);
    return path;
}

class CoverPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// The sheet with the cover page shown; the step runs only when the page shows, which the case asserts.
void RunCover(PageSheet<CPropCover>& sheet, const std::function<void(CPropCover&, HWND)>& step) {
    bool shown = false;
    sheet.Run(
        [&](CPropCover& page, HWND p) {
            shown = true;
            step(page, p);
        },
        PSBTN_CANCEL);
    EXPECT_TRUE(shown) << "the cover page shows";
}

// Record in -> control states; an untouched OK keeps every byte, also bytes the lists cannot show.
TEST_F(CoverPage, RecordShowsInTheControls) {
    struct Case {
        const char* name;
        Bytes bytes;
        int frontPrint, frontInside, backPrint, backInside;
    };
    const std::vector<Case> cases = {
        {"all clear", {0, 0, 0, 0}, 0, 0, 0, 0},
        {"front printed, back inside clear", {1, 0, 0, 1}, 1, 0, 0, 1},
        {"bytes the page cannot show", {7, 9, 255, 2}, -1, 0, -1, 0},
    };
    PageSheet<CPropCover> sheet(SheetMode_Printer, PageType_Cover, RecordOf({}), 13, CoverPageInfo());
    RunCover(sheet, [&](CPropCover&, HWND p) {
        EXPECT_EQ(ComboCount(p, IDC_COVER_FRONT_PRINT), 2);
        char text[64] = {};
        ::SendDlgItemMessageA(p, IDC_COVER_FRONT_PRINT, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(std::string(text), Cp932("表紙へ印刷する"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const ddb::CPrintOption original = RecordOf(c.bytes);
            sheet.Reload(original);
            EXPECT_EQ(ComboSel(p, IDC_COVER_FRONT_PRINT), c.frontPrint);
            EXPECT_EQ(Checked(p, IDC_COVER_FRONT_NO_INSIDE), c.frontInside);
            EXPECT_EQ(ComboSel(p, IDC_COVER_BACK_PRINT), c.backPrint);
            EXPECT_EQ(Checked(p, IDC_COVER_BACK_NO_INSIDE), c.backInside);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_TRUE(SameBytes(sheet.Record(), original));
        }
    });
}

// The cover boxes show their byte as the page's data exchange hands it to the two-state box: a 2 ticked, a
// value outside 0..2 clear; an untouched OK keeps the stored byte.
TEST_F(CoverPage, CoverBoxesShowOddBytesAsTheBoxDoes) {
    struct Case {
        std::uint8_t stored;
        int checked;
    };
    const std::vector<Case> cases = {
        {1, BST_CHECKED}, {2, BST_CHECKED}, {7, BST_UNCHECKED}, {255, BST_UNCHECKED}, {0, BST_UNCHECKED}};
    PageSheet<CPropCover> sheet(SheetMode_Printer, PageType_Cover, RecordOf({}), 13, CoverPageInfo());
    RunCover(sheet, [&](CPropCover&, HWND p) {
        for (const Case& c : cases) {
            SCOPED_TRACE("stored " + std::to_string(c.stored));
            ddb::CPrintOption original = RecordOf({});
            original.m_Record.BUILD_COVER_FRONT = c.stored;
            original.m_Record.BUILD_COVER_REVERSE = c.stored;
            sheet.Reload(original);
            EXPECT_EQ(Checked(p, IDC_COVER_FRONT), c.checked);
            EXPECT_EQ(Checked(p, IDC_COVER_BACK), c.checked);
            ASSERT_TRUE(sheet.Confirm());
            EXPECT_TRUE(SameBytes(sheet.Record(), original));
        }
    });
}

// Control action -> record out. A print-setting list without a selection stores nothing (not "print").
TEST_F(CoverPage, ControlsStoreTheirOptions) {
    struct Case {
        const char* name;
        std::function<void(HWND)> act;
        std::function<void(const ddb::CPrintOption&)> expect;
    };
    const std::vector<Case> cases = {
        {"front cover", [](HWND p) { ClickButton(p, IDC_COVER_FRONT); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(sheet::RecordInt(r, key::BUILD_COVER_FRONT), 1); }},
        {"back cover", [](HWND p) { ClickButton(p, IDC_COVER_BACK); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(sheet::RecordInt(r, key::BUILD_COVER_REVERSE), 1); }},
        {"front printed", [](HWND p) { SelectComboIndex(p, IDC_COVER_FRONT_PRINT, 1); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(r.m_Record.BUILD_PRINT_SETUP_F, 1); }},
        {"back printed", [](HWND p) { SelectComboIndex(p, IDC_COVER_BACK_PRINT, 1); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(r.m_Record.BUILD_PRINT_SETUP_R, 1); }},
        {"front inside", [](HWND p) { ClickButton(p, IDC_COVER_FRONT_NO_INSIDE); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(r.m_Record.BUILD_NOT_INSIDE_F, 1); }},
        {"back inside", [](HWND p) { ClickButton(p, IDC_COVER_BACK_NO_INSIDE); },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(r.m_Record.BUILD_NOT_INSIDE_R, 1); }},
        {"no selection stores nothing",
         [](HWND p) {
             ::SendDlgItemMessageA(p, IDC_COVER_FRONT_PRINT, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
         },
         [](const ddb::CPrintOption& r) { EXPECT_EQ(r.m_Record.BUILD_PRINT_SETUP_F, 0); }},
    };
    PageSheet<CPropCover> sheet(SheetMode_Printer, PageType_Cover, RecordOf({}), 13, CoverPageInfo());
    RunCover(sheet, [&](CPropCover&, HWND p) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            sheet.Reload(RecordOf({}, {{key::BUILD_COVER_FRONT, "0"}, {key::BUILD_COVER_REVERSE, "0"}}));
            c.act(p);
            PumpMessages();
            ASSERT_TRUE(sheet.Confirm());
            c.expect(sheet.Record());
        }
    });
}

// Both tray lists show the sheet's trays in one order; a tray the printer does not offer shows the first
// entry and is kept while untouched; a chosen entry stores its code, the back side stored from its own list.
TEST_F(CoverPage, TrayListsShareTheirCodes) {
    PageSheet<CPropCover> sheet(SheetMode_Printer, PageType_Cover, RecordOf({}), 13, CoverPageInfo());
    RunCover(sheet, [&](CPropCover& page, HWND p) {
        const std::vector<int>& codes = page.RowList(IDC_COVER_FRONT_TRAY).values;
        ASSERT_GE(codes.size(), 2u);
        EXPECT_EQ(codes, page.RowList(IDC_COVER_BACK_TRAY).values);
        EXPECT_EQ(ComboCount(p, IDC_COVER_FRONT_TRAY), static_cast<int>(codes.size()));

        const std::string backCode = std::to_string(codes[1]);
        const ddb::CPrintOption unlisted =
            RecordOf({}, {{key::BUILD_COVER_TRAY_F, "77"}, {key::BUILD_COVER_TRAY_R, backCode.c_str()}});
        sheet.Reload(unlisted);
        EXPECT_EQ(ComboSel(p, IDC_COVER_FRONT_TRAY), 0);
        EXPECT_EQ(ComboSel(p, IDC_COVER_BACK_TRAY), 1);
        ASSERT_TRUE(sheet.Confirm());
        EXPECT_TRUE(SameBytes(sheet.Record(), unlisted));

        SelectComboIndex(p, IDC_COVER_FRONT_TRAY, 1);
        PumpMessages();
        ASSERT_TRUE(sheet.Confirm());
        EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::BUILD_COVER_TRAY_F), codes[1]);
        EXPECT_EQ(sheet::RecordInt(sheet.Record(), key::BUILD_COVER_TRAY_R), codes[1]);
    });
}

} // namespace
