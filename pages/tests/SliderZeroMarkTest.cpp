// The sliders of every page, in both languages: with the thumb at 0, the painted "0" under the trackbar
// stands where the thumb stands. An operator drags the thumb onto the mark to set 0; a mark one tick off
// makes that -1. Every page class the sheet can show is shown once (in the printer mode over the printer's
// page information with every page listed; the pages the printer mode never shows in the 1-bit TIFF mode,
// over the basic page's rows), and every slider it made is measured on the real trackbar.
#include "RegisteredPages.h"
#include "WindowMeasures.h"

#include "sheet/pagetest/PageSheet.h"

#include "controls/ControlResources.h"
#include "controls/UserControls.h"
#include "device/PageInfo.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/EnglishModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

BOOL CALLBACK CollectSlider(HWND window, LPARAM sliders) {
    if (auto* slider = dynamic_cast<CUserSliderCtrl*>(CWnd::FromHandlePermanent(window)))
        reinterpret_cast<std::vector<CUserSliderCtrl*>*>(sliders)->push_back(slider);
    return TRUE;
}

// Every slider inside the page, on its panes too.
std::vector<CUserSliderCtrl*> SlidersOf(HWND page) {
    std::vector<CUserSliderCtrl*> sliders;
    ::EnumChildWindows(page, &CollectSlider, reinterpret_cast<LPARAM>(&sliders));
    return sliders;
}

// The slider's thumb put at 0 (and back): the centre of the "0" it paints (left-aligned in its static) lies
// within 3 pixels of the thumb's centre.
void ExpectZeroUnderTheThumb(CUserSliderCtrl& slider, const std::string& where) {
    CSliderCtrl& track = slider.GetTrackbar();
    const int minimum = track.GetRangeMin(), maximum = track.GetRangeMax();
    SCOPED_TRACE(where + ", slider " + std::to_string(slider.GetDlgCtrlID()) + " of " +
                 std::to_string(minimum) + ".." + std::to_string(maximum));
    ASSERT_LT(minimum, 0);
    ASSERT_GT(maximum, 0);
    const HWND mark = slider.GetDlgItemHandle(IDC_USERSLIDER_ZERO_MARK);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(::IsWindowVisible(mark));
    EXPECT_EQ(slider.GetDlgItemText(IDC_USERSLIDER_ZERO_MARK), "0");
    const int shown = slider.GetPos();
    slider.SetPos(0);
    RECT thumb = track.GetThumbRect();
    ::MapWindowPoints(track.m_hWnd, nullptr, reinterpret_cast<POINT*>(&thumb), 2);
    slider.SetPos(shown);
    const int thumbCentre = (thumb.left + thumb.right) / 2;
    const int markCentre = ScreenRect(mark).left + TextWidth(mark, "0") / 2;
    EXPECT_NEAR(markCentre, thumbCentre, 3)
        << "the thumb at 0 is " << (thumbCentre - markCentre) << " pixels right of the mark's centre";
}

// One sheet of the mode with the page classes (and the stand-in to leave them for); each page it can show is
// shown over the factory defaults of the default model and its sliders measured. Returns how many it met;
// the page types it could not show go to `notShown`.
int MeasureEverySlider(SheetModeT mode, const std::string& pageInfo, const std::vector<int>& pageTypes,
                       const std::string& language, std::vector<int>* notShown = nullptr) {
    std::vector<std::unique_ptr<ScopedPageRegistration>> registrations;
    for (int pageType : pageTypes) {
        const int slot = FindPageSlot(pageType, mode);
        if (const RegisteredPage* page = FindRegisteredPage(slot))
            registrations.push_back(std::make_unique<ScopedPageRegistration>(slot, page->factory));
    }
    sheettest::SheetFixture fixture(sheettest::SheetFixture::Options{
        .mode = mode, .pageInfoName = pageInfo, .pageTypes = {kStandInPageType}});
    sheettest::CTestPropSheet& sheet = fixture.Sheet();
    ddb::CPrintOption record = WithValues(Values{});
    ddb::CPrintOptionTemplate defaults;
    defaults.m_Record = record.m_Record;
    PrinterModelT model = kDefaultModel;
    sheet.SetOptionData(0, &record, &defaults, nullptr, 1, &model, 0, nullptr, nullptr, 1, 0);
    auto positionOf = [&](const CPropertyPage* page) {
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            if (sheet.CPropertySheet::GetPage(i) == page)
                return i;
        return -1;
    };
    int measured = 0;
    ModalScript script;
    script.Then([&](CWnd&) {
        for (int pageType : pageTypes) {
            CPropertyPage* page = sheet.GetPageObject(pageType);
            if (page == nullptr || sheet.SelectPage(positionOf(page)) == 0 || sheet.GetActivePage() != page) {
                if (notShown != nullptr)
                    notShown->push_back(pageType);
                continue;
            }
            for (CUserSliderCtrl* slider : SlidersOf(page->m_hWnd)) {
                ExpectZeroUnderTheThumb(*slider, language + ", page " + std::to_string(pageType));
                ++measured;
            }
            sheet.SelectPage(positionOf(sheet.GetPageObject(kStandInPageType)));
        }
        sheet.PressButton(PSBTN_CANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(script.Finished());
    return measured;
}

TEST(SliderZeroMark, TheZeroOfEverySliderStandsUnderTheThumbAtZero) {
    ScriptedServices services;
    services.AnswerUnscriptedMessageBoxes(IDOK);
    std::vector<int> pageTypes;
    for (const RegisteredPage& page : RegisteredPages())
        pageTypes.push_back(kPageSlots[static_cast<std::size_t>(page.slot)].pageType);
    const std::string oneBitInfo =
        PageInfoListingAs(PageType_1BitTiffBasic, PageType_Basic, "POptUI_PageInfo_SliderZeroMark");
    ASSERT_FALSE(oneBitInfo.empty());
    for (const bool english : {false, true}) {
        std::optional<testsupport::EnglishModule> module;
        if (english) {
            module.emplace();
            ASSERT_TRUE(module->Loaded());
        }
        const std::string language = english ? "English" : "Japanese";
        // The colour page's brightness, the RGB colour detail page's lightness, contrast and vividness, the
        // image quality page's sharpness; the 1-bit TIFF basic page's density.
        std::vector<int> notShown;
        EXPECT_EQ(MeasureEverySlider(SheetMode_Printer, PageInfoCopy(), pageTypes, language, &notShown), 5)
            << language;
        EXPECT_EQ(MeasureEverySlider(SheetMode_OneBit, oneBitInfo, notShown, language), 1) << language;
    }
}

} // namespace
