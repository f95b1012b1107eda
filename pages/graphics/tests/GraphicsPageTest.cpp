// The graphics page on real controls under Wine, each case table in one sheet: what a record shows, what the
// controls store, values the page cannot show kept on a visit, and the title check with its message and
// focus.
#include "../PropGraphics.h"
#include "sheet/pagetest/PageSheet.h"

#include "optionmodel/OptionValues.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

int CheckedTitle(HWND page) {
    for (int id : {IDC_GR_TITLE_NONE, IDC_GR_TITLE_FILE, IDC_GR_TITLE_TEXT})
        if (Checked(page, id) == BST_CHECKED)
            return id;
    return 0;
}

class GraphicsPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(GraphicsPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        int direction;
        int title;
    };
    const std::vector<Case> cases = {
        {{{key::GR_DIRCT, "2"}, {key::GR_PTITL, "0"}}, 0, IDC_GR_TITLE_NONE},
        {{{key::GR_DIRCT, "0"}, {key::GR_PTITL, "1"}}, 1, IDC_GR_TITLE_FILE},
        {{{key::GR_DIRCT, "1"}, {key::GR_PTITL, "2"}}, 2, IDC_GR_TITLE_TEXT},
        {{{key::GR_DIRCT, "5"}, {key::GR_PTITL, "-1"}}, 0, IDC_GR_TITLE_NONE},
        // Only the unset mode shows "なし"; another mode outside the three checks no button.
        {{{key::GR_DIRCT, "-1"}, {key::GR_PTITL, "7"}}, 0, 0},
    };
    PageSheet<CPropGraphics> sheet(SheetMode_Printer, PageType_Graphics, WithValues({}));
    sheet.Run(
        [&](CPropGraphics&, HWND page) {
            EXPECT_EQ(ComboCount(page, IDC_GR_DIRECTION), 3);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.values[0].second + "/" + c.values[1].second);
                sheet.Reload(WithValues(c.values));
                EXPECT_EQ(ComboSel(page, IDC_GR_DIRECTION), c.direction);
                EXPECT_EQ(CheckedTitle(page), c.title);
            }
            sheet.Reload(WithValues({{key::GR_DIRCT, "0"}, {key::GR_TITLE, "Report"}}));
            EXPECT_EQ(Text(page, IDC_GR_DIRECTION), testsupport::Cp932("縦"));
            EXPECT_EQ(Text(page, IDC_GR_TITLE), "Report");
        },
        PSBTN_CANCEL);
}

TEST_F(GraphicsPage, ControlsStoreAndUntouchedValuesStay) {
    const std::string kanji = testsupport::Cp932("表");
    const std::vector<StoreCase> cases = {
        {"portrait", {}, [](HWND p) { SelectComboIndex(p, IDC_GR_DIRECTION, 1); }, {{key::GR_DIRCT, "0"}}},
        {"automatic",
         {{key::GR_DIRCT, "1"}},
         [](HWND p) { SelectComboIndex(p, IDC_GR_DIRECTION, 0); },
         {{key::GR_DIRCT, "2"}}},
        {"file name",
         {{key::GR_PTITL, "0"}},
         [](HWND p) { ClickButton(p, IDC_GR_TITLE_FILE); },
         {{key::GR_PTITL, "1"}}},
        {"typed title",
         {{key::GR_PTITL, "0"}},
         [](HWND p) {
             ClickButton(p, IDC_GR_TITLE_TEXT);
             SetEditText(p, IDC_GR_TITLE, "Plan");
         },
         {{key::GR_PTITL, "2"}, {key::GR_TITLE, "Plan"}}},
        // A double-byte character that would cross the 31-byte limit is left out whole.
        {"title at the limit",
         {{key::GR_PTITL, "2"}},
         [&](HWND p) { ::SetDlgItemTextA(p, IDC_GR_TITLE, (std::string(30, 'a') + kanji).c_str()); },
         {{key::GR_TITLE, std::string(30, 'a')}}},
        {"untouched odd values",
         {{key::GR_DIRCT, "5"}, {key::GR_PTITL, "-1"}},
         [](HWND) {},
         {{key::GR_DIRCT, "5"}, {key::GR_PTITL, "-1"}}},
    };
    PageSheet<CPropGraphics> sheet(SheetMode_Printer, PageType_Graphics, WithValues({}));
    sheet.Run(
        [&](CPropGraphics&, HWND page) {
            RunStoreCases(sheet, page, cases, StoredAsT::Text);
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

// The typed-text title must not be empty while its edit is enabled: 18525 with the focus on the edit.
TEST_F(GraphicsPage, TitleCheck) {
    const Values record = {{key::GR_PTITL, "0"}, {key::GR_TITLE, "old"}};
    const std::string message = testsupport::Cp932("テキストを入力してください。");
    const auto stores = [](std::string title) {
        return [title](const ddb::CPrintOption& stored, const ScriptedServices&) {
            EXPECT_EQ(TextValue(stored, key::GR_TITLE), title);
        };
    };
    const auto disable = [](HWND page) { ::EnableWindow(::GetDlgItem(page, IDC_GR_TITLE), FALSE); };
    // The disabled edit's case comes last: the edit stays disabled after it.
    const std::vector<RefusalCase> cases = {
        {"typed text, empty", record, {{IDC_GR_TITLE, ""}}, message, IDC_GR_TITLE, {IDC_GR_TITLE_TEXT}},
        {"typed text, entered", record, {{IDC_GR_TITLE, "T"}}, "", 0, {IDC_GR_TITLE_TEXT}, {}, stores("T")},
        {"file name, empty", record, {{IDC_GR_TITLE, ""}}, "", 0, {IDC_GR_TITLE_FILE}, {}, stores("")},
        {"typed text, empty, edit disabled",
         record,
         {{IDC_GR_TITLE, ""}},
         "",
         0,
         {IDC_GR_TITLE_TEXT},
         disable,
         stores("")},
    };
    PageSheet<CPropGraphics> sheet(SheetMode_Printer, PageType_Graphics, WithValues({}));
    sheet.Run([&](CPropGraphics&, HWND) { RunRefusalCases(sheet, cases, services, LeaveByT::Ok); },
              PSBTN_CANCEL);
}

} // namespace
