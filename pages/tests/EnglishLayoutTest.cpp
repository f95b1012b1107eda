// The pages whose English texts need more room than the Japanese ones, shown from the English module as an
// English user sees them: the controls stay inside their boxes and show their texts whole. The sliders and
// the preview are placed in pixels at run time, the rest in dialog units, which are smaller in English; the
// bulk edit's check column pushes the rows right and down.
#include "../colour/PropColorDetailRGB.h"
#include "../imagequality/ImageQualityResources.h"
#include "../imagequality/PropExtra.h"
#include "../layoutoutput/LayoutOutputResources.h"
#include "../layoutoutput/PropLayoutOutput.h"
#include "../othersettings/OtherSettingsResources.h"
#include "../othersettings/PropOtherSettings.h"
#include "../pagination/PaginationResources.h"
#include "../pagination/PropPagination.h"
#include "../paper/PropPage.h"
#include "WindowMeasures.h"
#include "sheet/pagetest/PageHarness.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/ColourPageIds.h"
#include "pages/PageResources.h"

#include "catalog/ValueTexts.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace pagetest;

class EnglishLayout : public ::testing::Test {
protected:
    platform::ui::test::ScriptedServices services;
    testsupport::EnglishModule english;
};

// The RGB colour detail page's pane with the photo box (full colour 1 on model type 13), in the printer sheet
// and in the bulk edit: the colour correction list ends inside its box, the lowest slider stands above the
// photo box's bottom border, and the photo type list is wide enough for its longest entry.
TEST_F(EnglishLayout, TheRgbPageKeepsItsListsAndSlidersInsideTheirBoxes) {
    ASSERT_TRUE(english.Loaded());
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobBulkEdit}) {
        SCOPED_TRACE("sheet mode " + std::to_string(mode));
        // Over the factory defaults: the bulk edit shows its check column then, which pushes the rows.
        PageSheet<CPropColorDetailRGB> sheet(mode, PageType_ColorDetailRGB, WithValues(Values{}));
        sheet.Run(
            [&](CPropColorDetailRGB& page, HWND) {
                ASSERT_EQ(page.GetCurrentPane(), 0);
                HWND pane = page.GetPane(0)->m_hWnd;
                const RECT correctionBox = ScreenRect(::GetDlgItem(pane, IDC_RGB_CORRECTION_GROUP));
                EXPECT_LE(ScreenRect(::GetDlgItem(pane, IDC_RGB_CORRECTION)).right, correctionBox.right)
                    << "the colour correction list runs past its box";
                const RECT photoBox = ScreenRect(::GetDlgItem(pane, IDC_RGB_PHOTO_GROUP));
                for (int slider : {IDC_RGB_BRIGHTNESS, IDC_RGB_CONTRAST, IDC_RGB_VIVIDNESS}) {
                    HWND window = ControlOf(&page, slider);
                    ASSERT_NE(window, nullptr) << slider;
                    EXPECT_LT(ScreenRect(window).bottom, photoBox.bottom - 1)
                        << "slider " << slider << " covers the photo box's border";
                }
                HWND photoType = ::GetDlgItem(pane, IDC_RGB_PHOTO_TYPE);
                EXPECT_LE(ScreenRect(photoType).right, photoBox.right)
                    << "the photo type list runs past its box";
                RECT client{};
                ::GetClientRect(photoType, &client);
                const int room = client.right - ::GetSystemMetrics(SM_CXVSCROLL) - 6;
                for (int value = 4; value <= 7;
                     ++value) { // the photo types, "sRGB (Auto Photo Correction: ...)"
                    const std::string text = GetValueText_CL_RGBMD(value, kDefaultModel);
                    EXPECT_LE(TextWidth(photoType, text), room) << text;
                }
            },
            PSBTN_CANCEL);
    }
}

// The RGB colour detail page in the bulk edit of jobs, in both languages: over a page-information set that
// gives its rows no box (the printer's) the check column is never drawn, and every row, label, slider and the
// preview stand where they stand in the printer's window (the lists beside their labels and inside their
// group boxes); over a set that gives every row a box, the rows make room for the column.
TEST(RgbPageLayout, TheRowsMakeRoomOnlyForACheckColumnThePageDraws) {
    const int controls[] = {IDC_RGB_CORRECTION, IDC_RGB_GAMMA_LABEL,   IDC_RGB_GAMMA,
                            IDC_RGB_WHITE,      IDC_RGB_PHOTO_CHECK,   IDC_RGB_PHOTO_TYPE,
                            IDC_RGB_SKIN_TONE,  IDC_RGB_BRIGHTNESS,    IDC_RGB_VIVIDNESS,
                            IDC_RGB_PREVIEW,    IDC_RGB_OUTPUT_PROFILE};
    const std::string withBoxes = PageInfoWithBulkBoxes(PageType_ColorDetailRGB);
    ASSERT_FALSE(withBoxes.empty());
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        std::optional<testsupport::EnglishModule> module;
        if (english)
            module.emplace();
        // The controls' rectangles in the pane, in a sheet of the mode over the page-information set.
        auto placesIn = [&](SheetModeT mode, const std::string& pageInfo) {
            std::vector<RECT> places;
            PageSheet<CPropColorDetailRGB> sheet(mode, PageType_ColorDetailRGB, WithValues(Values{}),
                                                 kDefaultModel, pageInfo);
            sheet.Run(
                [&](CPropColorDetailRGB& page, HWND) {
                    ASSERT_EQ(page.GetCurrentPane(), 0);
                    HWND pane = page.GetPane(0)->m_hWnd;
                    for (int id : controls) {
                        RECT rect = ScreenRect(::GetDlgItem(pane, id));
                        ::MapWindowPoints(nullptr, pane, reinterpret_cast<POINT*>(&rect), 2);
                        places.push_back(rect);
                    }
                },
                PSBTN_CANCEL);
            return places;
        };
        const std::vector<RECT> printer = placesIn(SheetMode_Printer, {});
        const std::vector<RECT> bulk = placesIn(SheetMode_JobBulkEdit, {});
        const std::vector<RECT> bulkWithBoxes = placesIn(SheetMode_JobBulkEdit, withBoxes);
        ASSERT_EQ(printer.size(), std::size(controls));
        ASSERT_EQ(bulk.size(), std::size(controls));
        ASSERT_EQ(bulkWithBoxes.size(), std::size(controls));
        for (std::size_t i = 0; i < std::size(controls); ++i) {
            EXPECT_EQ(bulk[i].left, printer[i].left) << controls[i];
            EXPECT_EQ(bulk[i].top, printer[i].top) << controls[i];
            EXPECT_EQ(bulk[i].right, printer[i].right) << controls[i];
        }
        // With boxes the correction list stands right of where it stood.
        EXPECT_GT(bulkWithBoxes[0].left, printer[0].left);
    }
}

// The image quality page: the rows below the sharpness slider start half a line (4 dialog units) below it, as
// in Japanese; they touched it.
TEST_F(EnglishLayout, TheImageQualityRowsStandClearOfTheSharpnessSlider) {
    ASSERT_TRUE(english.Loaded());
    PageSheet<CPropExtra> sheet(SheetMode_Printer, PageType_Extra, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropExtra& page, HWND window) {
            HWND slider = ControlOf(&page, IDC_EXTRA_SHARPNESS);
            ASSERT_NE(slider, nullptr);
            RECT halfLine{0, 0, 0, 4};
            ::MapDialogRect(window, &halfLine);
            EXPECT_GE(ScreenRect(::GetDlgItem(window, IDC_EXTRA_SHARPNESS_AREA_LABEL)).top,
                      ScreenRect(slider).bottom + halfLine.bottom);
        },
        PSBTN_CANCEL);
}

// The other settings page over the English page information: each listed option's English caption fits its
// column (the columns are half the list's width each).
TEST_F(EnglishLayout, TheOtherSettingsListShowsItsEnglishCaptionsWhole) {
    ASSERT_TRUE(english.Loaded());
    PageSheet<CPropOtherSettings> sheet(SheetMode_Printer, PageType_OtherSettings1, ddb::CPrintOption{},
                                        kDefaultModel, sheettest::EnglishPrinterPageInfoPath());
    sheet.Run(
        [&](CPropOtherSettings&, HWND window) {
            HWND list = ::GetDlgItem(window, IDC_OTHER_LIST);
            const int rows = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
            ASSERT_GT(rows, 5);
            const int column = static_cast<int>(::SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0));
            for (int row = 0; row < rows; ++row) {
                char text[260] = {};
                LVITEMA item{};
                item.iSubItem = 0;
                item.pszText = text;
                item.cchTextMax = sizeof text;
                ::SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                               reinterpret_cast<LPARAM>(&item));
                const int width = static_cast<int>(
                    ::SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text)));
                EXPECT_LE(width + 12, column) << text; // the list's margins beside the text
            }
        },
        PSBTN_CANCEL);
}

// The page lists' checks quote the caption of the list's option in their messages, as the pages refuse an
// empty or malformed list when they are left: the English captions of those options end in no colon, so a
// message reads 'Please enter "Pages to print".', not "Please enter Pages:.". Over the delivered English
// page-information file, each page in one sheet.
template <typename Page>
void ExpectPageListMessages(int pageType, const std::vector<RefusalCase>& cases,
                            platform::ui::test::ScriptedServices& services) {
    static const std::string pageInfo =
        PageInfoEditor::Of(testsupport::TestDataPath("pageinfo/POptUI_PageInfo_PrinterENU"))
            .Write("POptUI_PageInfo_PageListsENU");
    PageSheet<Page> sheet(SheetMode_Printer, pageType, WithValues(Values{}), kDefaultModel, pageInfo);
    sheet.Run([&](Page&, HWND) { RunRefusalCases<Page>(sheet, cases, services, LeaveByT::Ok); },
              PSBTN_CANCEL);
}

TEST_F(EnglishLayout, PageListMessagesQuoteTheirCaptionWithoutItsColon) {
    ASSERT_TRUE(english.Loaded());
    const Values recordsChosen = {{key::PG_RECDV, "1"}, {key::PG_RECSPC, "1"}};
    ExpectPageListMessages<CPropPage>(PageType_Page,
                                      {{"pages to print, empty",
                                        {{key::PG_RANGE, "3"}},
                                        {{IDC_PAGE_LIST, ""}},
                                        "Please enter \"Pages to print\".",
                                        IDC_PAGE_LIST},
                                       {"pages to print, malformed",
                                        {{key::PG_RANGE, "3"}},
                                        {{IDC_PAGE_LIST, ",,"}},
                                        "\"Pages to print\" is not valid.",
                                        IDC_PAGE_LIST},
                                       {"record numbers, empty",
                                        recordsChosen,
                                        {{IDC_PAGE_RECSPN, ""}},
                                        "Please enter \"Record numbers\".",
                                        IDC_PAGE_RECSPN}},
                                      services);
    ExpectPageListMessages<CPropLayoutOutput>(PageType_LayoutOutput,
                                              {{"designated sheets of imposition, malformed",
                                                {{key::OUT_IMPO, "1"}, {key::OUT_IMSR, "3"}},
                                                {{IDC_IMPO_SHEETS, "1,,3"}},
                                                "\"Designated sheets\" is not valid.",
                                                IDC_IMPO_SHEETS}},
                                              services);
    ExpectPageListMessages<CPropPagination>(PageType_Pagination,
                                            {{"designated sheets of page numbers, empty",
                                              {{key::OUT_PAGI, "1"}, {key::OUT_PGSR, "1"}},
                                              {{IDC_PGN_SHEETS, ""}},
                                              "Please enter \"Designated sheets\".",
                                              IDC_PGN_SHEETS}},
                                            services);
}

} // namespace
