// The colour pages on real controls under Wine: what a record shows, what the controls store, the brightness
// slider and its recoloured preview, the APPE question, the panes of the detail pages by colour mode, and the
// untouched-record rule in several sheet modes.
#include "../PropColor.h"
#include "../PropColorDetail.h"
#include "../PropColorDetailCMYK.h"
#include "../PropColorDetailRGB.h"
#include "../../tests/PageHarness.h"

#include "pages/ColourPageIds.h"
#include "pages/PageStore.h"

#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "testsupport/Cp932.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "sheet/PageBindings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using pagetest::PageSheet;
using pagetest::SameBytes;

constexpr int kColour = 4;

int ComboSel(HWND page, int id) {
    return static_cast<int>(::SendDlgItemMessageA(page, id, CB_GETCURSEL, 0, 0));
}
int ComboCount(HWND page, int id) {
    return static_cast<int>(::SendDlgItemMessageA(page, id, CB_GETCOUNT, 0, 0));
}
int Checked(HWND page, int id) {
    return static_cast<int>(::SendDlgItemMessageA(page, id, BM_GETCHECK, 0, 0));
}
bool Enabled(HWND page, int id) {
    return ::IsWindowEnabled(::GetDlgItem(page, id)) != FALSE;
}
bool Visible(HWND page, int id) {
    return ::IsWindowVisible(::GetDlgItem(page, id)) != FALSE;
}
int Value(const ddb::CPrintOption& record, const char* key) {
    return pages::RecordValue(&record, key);
}
using Values = std::vector<std::pair<const char*, const char*>>;
ddb::CPrintOption With(const Values& values, ddb::CPrintOption record = {}) {
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    return record;
}
int ColourModeIndex(int value, PrinterModelT model = 13) {
    return sheet::ChoiceMap("CL_CMODE", model).IndexOf(value);
}

// Moves the slider's trackbar as the user drags it (the slider tells its parent the new position).
void DragSlider(CUserSliderCtrl& slider, int position) {
    HWND track = slider.GetTrackbar().m_hWnd;
    ::SendMessageA(track, TBM_SETPOS, TRUE, position);
    ::SendMessageA(slider.m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                   reinterpret_cast<LPARAM>(track));
}

std::vector<std::uint8_t> PreviewPixels(CPropColor& page) {
    const auto& layers = page.Preview().GetImage().GetLayers();
    if (layers.empty() || !layers[0].bitmap)
        return {};
    const std::size_t count = 3u * 156u * 216u;
    std::vector<std::uint8_t> pixels(count);
    COverlapPngImage::GetBitmapBytes(layers[0].bitmap.get(), pixels.data(), count);
    return pixels;
}
long long Sum(const std::vector<std::uint8_t>& pixels) {
    long long sum = 0;
    for (std::uint8_t p : pixels)
        sum += p;
    return sum;
}

// Factory defaults with this page's options away from their first entries.
ddb::CPrintOption PopulatedColourRecord() {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 13);
    return With({{"CL_CMODE", "3"},
                 {"OT_RASCC", "1"},
                 {"CL_ADUSRI", "7"},
                 {"CL_TCFI", "12"},
                 {"CL_CISTT", "1"},
                 {"CL_ADUSRT", "30"},
                 {"CL_TCFC", "4"},
                 {"CL_ADUSR", "100"},
                 {"OT_BRIGT", "8"}},
                record);
}
// Values the page cannot show: outside every list, outside the slider, unset.
ddb::CPrintOption OddColourRecord() {
    return With({{"CL_CMODE", "99"},
                 {"OT_RASCC", "7"},
                 {"CL_ADUSRI", "150"},
                 {"CL_TCFI", "400"},
                 {"CL_ADUSRT", "-5"},
                 {"OT_BRIGT", "20"}});
}

// Runs the step on the shown page and fails when the page could not be shown (the step never ran).
template <typename Sheet, typename Step> void RunShown(Sheet& sheet, Step step) {
    bool ran = false;
    sheet.Run([&](auto& page, HWND window) {
        ran = true;
        step(page, window);
    });
    EXPECT_TRUE(ran) << "the page was not shown";
}

class ColourPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(ColourPage, UntouchedRecordKeepsEveryByteInEveryMode) {
    const std::vector<std::pair<const char*, ddb::CPrintOption>> records = {
        {"reset", ddb::CPrintOption{}}, {"populated", PopulatedColourRecord()}, {"odd", OddColourRecord()}};
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt,
                            SheetMode_JobBulkEdit}) {
        for (const auto& [name, original] : records) {
            PageSheet<CPropColor> sheet(mode, kColour, original);
            RunShown(sheet, [&](CPropColor&, HWND) {
                EXPECT_TRUE(sheet.LeavePage()) << name << " mode " << mode;
                EXPECT_TRUE(sheet.ShowPage());
            });
            EXPECT_TRUE(SameBytes(sheet.Record(), original)) << name << " mode " << mode;
            EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, original)) << name << " mode " << mode;
        }
    }
    EXPECT_TRUE(services.messageBoxes.empty());
}

TEST_F(ColourPage, RecordShowsInTheControls) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> values;
        std::function<void(CPropColor&, HWND)> check;
    };
    const std::vector<Case> cases = {
        {{{"CL_CMODE", "3"}},
         [](CPropColor&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_COLOR_MODE), ColourModeIndex(3)); }},
        {{{"OT_RASCC", "1"}},
         [](CPropColor&, HWND p) { EXPECT_EQ(Checked(p, IDC_COLOR_RASTER), BST_CHECKED); }},
        {{{"CL_ADUSRI", "7"}, {"CL_ADUSRT", "100"}, {"CL_ADUSR", "42"}},
         [](CPropColor&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_COLOR_IMAGE_ADJUST), 101);
             EXPECT_EQ(ComboSel(p, IDC_COLOR_IMAGE_ADJUST), 7);
             EXPECT_EQ(ComboSel(p, IDC_COLOR_TEXT_ADJUST), 100);
             EXPECT_EQ(ComboSel(p, IDC_COLOR_ADJUST), 42);
         }},
        {{{"CL_ADUSRI", "150"}},
         [](CPropColor&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_COLOR_IMAGE_ADJUST), 0); }},
        {{{"CL_TCFI", "12"}, {"CL_TCFC", "3"}},
         [](CPropColor&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_COLOR_IMAGE_DENSITY), 12);
             EXPECT_EQ(ComboSel(p, IDC_COLOR_TEXT_DENSITY), 3);
         }},
        {{{"CL_CISTT", "1"}},
         [](CPropColor&, HWND p) { EXPECT_EQ(Checked(p, IDC_COLOR_APPLY_TO_TEXT), BST_CHECKED); }},
        {{{"OT_BRIGT", "-1"}},
         [](CPropColor& c, HWND) {
             EXPECT_EQ(c.BrightnessSlider().GetPos(), 0);
             EXPECT_EQ(c.GetBrightness(), 5);
         }},
        {{{"OT_BRIGT", "0"}}, [](CPropColor& c, HWND) { EXPECT_EQ(c.BrightnessSlider().GetPos(), -5); }},
        {{{"OT_BRIGT", "10"}}, [](CPropColor& c, HWND) { EXPECT_EQ(c.BrightnessSlider().GetPos(), 5); }},
        {{{"OT_BRIGT", "20"}},
         [](CPropColor& c, HWND) {
             EXPECT_EQ(c.BrightnessSlider().GetPos(), 0);
             EXPECT_EQ(c.GetBrightness(), 20);
         }},
    };
    for (const Case& c : cases) {
        PageSheet<CPropColor> sheet(SheetMode_Printer, kColour, With(c.values));
        RunShown(sheet, [&](CPropColor& page, HWND window) { c.check(page, window); });
    }
}

TEST_F(ColourPage, ControlsStoreIntoTheRecord) {
    struct Case {
        std::function<void(CPropColor&, HWND)> act;
        const char* key;
        int expected;
    };
    const std::vector<Case> cases = {
        {[](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_MODE, ColourModeIndex(0)); }, "CL_CMODE", 0},
        {[](CPropColor&, HWND p) { ClickButton(p, IDC_COLOR_RASTER); }, "OT_RASCC", 1},
        {[](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_IMAGE_ADJUST, 9); }, "CL_ADUSRI", 9},
        {[](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_IMAGE_DENSITY, 5); }, "CL_TCFI", 5},
        {[](CPropColor&, HWND p) { ClickButton(p, IDC_COLOR_APPLY_TO_TEXT); }, "CL_CISTT", 1},
        {[](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_TEXT_ADJUST, 3); }, "CL_ADUSRT", 3},
        {[](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_TEXT_DENSITY, 2); }, "CL_TCFC", 2},
        {[](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_ADJUST, 100); }, "CL_ADUSR", 100},
        {[](CPropColor& c, HWND) { DragSlider(c.BrightnessSlider(), -3); }, "OT_BRIGT", 2},
        {[](CPropColor& c, HWND) { DragSlider(c.BrightnessSlider(), 5); }, "OT_BRIGT", 10},
    };
    for (const Case& c : cases) {
        PageSheet<CPropColor> sheet(SheetMode_Printer, kColour, ddb::CPrintOption{});
        RunShown(sheet, [&](CPropColor& page, HWND window) { c.act(page, window); });
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, c.key), c.expected) << c.key;
    }
}

TEST_F(ColourPage, UnshownValuesStayUnlessChanged) {
    // An unset brightness stays unset, one outside the slider stays as it is; a moved slider writes.
    {
        PageSheet<CPropColor> odd(SheetMode_Printer, kColour, OddColourRecord());
        RunShown(odd, [&](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_TEXT_DENSITY, 1); });
        EXPECT_EQ(Value(odd.Sheet().m_WorkingOption, "OT_BRIGT"), 20);
        EXPECT_EQ(Value(odd.Sheet().m_WorkingOption, "CL_ADUSRI"), 150);
        EXPECT_EQ(Value(odd.Sheet().m_WorkingOption, "CL_TCFC"), 1);
    }
    PageSheet<CPropColor> moved(SheetMode_Printer, kColour, OddColourRecord());
    RunShown(moved, [&](CPropColor& page, HWND) { DragSlider(page.BrightnessSlider(), 1); });
    EXPECT_EQ(Value(moved.Sheet().m_WorkingOption, "OT_BRIGT"), 6);
}

TEST_F(ColourPage, SliderRecoloursThePreview) {
    PageSheet<CPropColor> sheet(SheetMode_Printer, kColour, ddb::CPrintOption{});
    RunShown(sheet, [&](CPropColor& page, HWND) {
        const std::vector<std::uint8_t> neutral = PreviewPixels(page);
        ASSERT_FALSE(neutral.empty());
        DragSlider(page.BrightnessSlider(), -3);
        const std::vector<std::uint8_t> darker = PreviewPixels(page);
        EXPECT_LT(Sum(darker), Sum(neutral));
        DragSlider(page.BrightnessSlider(), 4);
        EXPECT_GT(Sum(PreviewPixels(page)), Sum(neutral));
        EXPECT_EQ(page.GetBrightness(), 9);
        DragSlider(page.BrightnessSlider(), 0);
        EXPECT_EQ(PreviewPixels(page), neutral);
    });
}

TEST_F(ColourPage, LoadedBrightnessRecoloursThePreview) {
    long long neutralSum = 0;
    {
        PageSheet<CPropColor> neutral(SheetMode_Printer, kColour, ddb::CPrintOption{});
        RunShown(neutral, [&](CPropColor& page, HWND) { neutralSum = Sum(PreviewPixels(page)); });
    }
    PageSheet<CPropColor> dark(SheetMode_Printer, kColour, With({{"OT_BRIGT", "0"}}));
    RunShown(dark, [&](CPropColor& page, HWND) { EXPECT_LT(Sum(PreviewPixels(page)), neutralSum); });
}

TEST_F(ColourPage, ColourModeFourAgainstApPEAsksBothWays) {
    for (int answer : {IDOK, IDCANCEL}) {
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        PageSheet<CPropColor> sheet(SheetMode_Printer, kColour,
                                    With({{"CL_CMODE", "1"}, {"BS_RIPMODE", "1"}}));
        RunShown(sheet, [&](CPropColor&, HWND p) {
            SelectComboIndex(p, IDC_COLOR_MODE, ColourModeIndex(4));
            EXPECT_EQ(ComboSel(p, IDC_COLOR_MODE), ColourModeIndex(answer == IDOK ? 4 : 1));
            EXPECT_EQ(sheet.Sheet().m_ColourMode, answer == IDOK ? 4 : 1);
        });
        ASSERT_EQ(services.messageBoxes.size(), 1u);
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "BS_RIPMODE"), answer == IDOK ? 0 : 1);
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_CMODE"), answer == IDOK ? 4 : 1);
    }
}

TEST_F(ColourPage, LeavingMakesAChosenModeTheSheets) {
    PageSheet<CPropColor> sheet(SheetMode_Printer, kColour, With({{"CL_CMODE", "1"}}));
    RunShown(sheet, [&](CPropColor&, HWND p) {
        ::SendDlgItemMessageA(p, IDC_COLOR_MODE, CB_SETCURSEL, static_cast<WPARAM>(ColourModeIndex(3)), 0);
        EXPECT_TRUE(sheet.LeavePage());
        EXPECT_EQ(sheet.Sheet().m_ColourMode, 3);
    });
}

TEST_F(ColourPage, ApplyToTextFollowsTheRulesAndEditButtonsStayHidden) {
    PageSheet<CPropColor> sheet(SheetMode_Printer, kColour, ddb::CPrintOption{});
    RunShown(sheet, [&](CPropColor&, HWND p) {
        for (int id : {IDC_COLOR_IMAGE_EDIT, IDC_COLOR_TEXT_EDIT, IDC_COLOR_ADJUST_EDIT})
            EXPECT_FALSE(Visible(p, id)) << id;
        const bool before = Enabled(p, IDC_COLOR_TEXT_ADJUST);
        ClickButton(p, IDC_COLOR_APPLY_TO_TEXT);
        if (before) { // the printer's page information binds the text lists to their options
            EXPECT_FALSE(Enabled(p, IDC_COLOR_TEXT_ADJUST));
        }
    });
}

TEST_F(ColourPage, BulkEditLeavesTheFurtherAdjustmentOut) {
    PageSheet<CPropColor> sheet(SheetMode_JobBulkEdit, kColour, ddb::CPrintOption{});
    RunShown(sheet, [&](CPropColor& page, HWND p) {
        SelectComboIndex(p, IDC_COLOR_ADJUST, 12);
        ddb::CPrintOption target;
        page.StoreCheckedToRecord(&target);
        EXPECT_EQ(Value(target, "CL_ADUSR"), -1);
    });
}

// Restoring the defaults shows the defaults record (all unset here: brightness neutral) and stores it.
TEST_F(ColourPage, RestoreDefaultsResetsTheBrightness) {
    PageSheet<CPropColor> sheet(SheetMode_Printer, kColour, With({{"OT_BRIGT", "8"}, {"CL_ADUSRI", "4"}}));
    RunShown(sheet, [&](CPropColor& page, HWND window) {
        EXPECT_EQ(page.BrightnessSlider().GetPos(), 3);
        ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS);
        PumpMessages();
        EXPECT_EQ(page.BrightnessSlider().GetPos(), 0);
        EXPECT_EQ(page.GetBrightness(), 5);
    });
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "OT_BRIGT"), 5);
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_ADUSRI"), 0);
}

// The thumb stands where the position says, also when a new range leaves the position as it was.
TEST_F(ColourPage, SliderThumbStandsAtItsPosition) {
    for (const auto& [value, position] :
         std::vector<std::pair<const char*, int>>{{"5", 0}, {"0", -5}, {"8", 3}}) {
        PageSheet<CPropColor> sheet(SheetMode_Printer, kColour, With({{"OT_BRIGT", value}}));
        RunShown(sheet, [&](CPropColor& page, HWND) {
            HWND track = page.BrightnessSlider().GetTrackbar().m_hWnd;
            RECT thumb{}, channel{};
            ::SendMessageA(track, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
            ::SendMessageA(track, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
            const long centre = (thumb.left + thumb.right) / 2;
            const long expected = channel.left + (channel.right - channel.left) * (position + 5) / 10;
            EXPECT_NEAR(centre, expected, 8) << value;
        });
    }
}

// ---- Colour detail page
// ----------------------------------------------------------------------------------------------------

constexpr int kColourDetail = 5;

HWND PaneOf(CPropMultiModePage& page) {
    CWnd* pane = page.GetPane(page.GetCurrentPane());
    return pane != nullptr ? pane->m_hWnd : nullptr;
}

// Every sheet mode x colour mode x record x model: the page visited, left, shown again and committed keeps
// every byte of the record. A page that places check-column boxes of its own (placesBoxes) has their
// force-write flags (and those of the imposition keys) marked by the page base's commit in the build-option
// mode, so there the values of the page's keys are compared.
template <typename Page>
void ExpectUntouched(int pageType, const std::vector<ddb::CPrintOption>& records,
                     std::initializer_list<const char*> colourModes, std::initializer_list<int> models,
                     std::initializer_list<const char*> keys, bool placesBoxes = false) {
    for (SheetModeT mode : {SheetMode_Printer, SheetMode_JobEdit, SheetMode_TempEdit, SheetMode_BuildOpt}) {
        for (const char* colourMode : colourModes) {
            for (const ddb::CPrintOption& base : records) {
                for (int model : models) {
                    const ddb::CPrintOption original = With({{"CL_CMODE", colourMode}}, base);
                    PageSheet<Page> sheet(mode, pageType, original, model);
                    RunShown(sheet, [&](Page&, HWND) {
                        EXPECT_TRUE(sheet.LeavePage());
                        EXPECT_TRUE(sheet.ShowPage());
                    });
                    std::string changed;
                    for (const char* key : keys)
                        if (Value(sheet.Sheet().m_WorkingOption, key) != Value(original, key))
                            changed += std::string(key) + "=" + std::to_string(Value(original, key)) + "->" +
                                       std::to_string(Value(sheet.Sheet().m_WorkingOption, key)) + " ";
                    if (mode == SheetMode_BuildOpt && placesBoxes)
                        EXPECT_EQ(changed, "") << colourMode << " model " << model;
                    else
                        EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, original))
                            << mode << " " << colourMode << " model " << model << " " << changed;
                }
            }
        }
    }
}

class ColourDetailPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(ColourDetailPage, PaneAndLabelFollowTheColourMode) {
    struct Case {
        const char* mode; // nullptr: unset
        int pane;
        int shownMode;
    };
    for (const Case& c : {Case{nullptr, 0, 1}, Case{"0", 0, 0}, Case{"1", 0, 1}, Case{"2", 0, 2},
                          Case{"3", 1, 3}, Case{"4", 2, 4}}) {
        const ddb::CPrintOption record =
            c.mode != nullptr ? With({{"CL_CMODE", c.mode}}) : ddb::CPrintOption{};
        PageSheet<CPropColorDetail> sheet(SheetMode_Printer, kColourDetail, record);
        RunShown(sheet, [&](CPropColorDetail& page, HWND) {
            EXPECT_EQ(page.GetCurrentPane(), c.pane) << (c.mode ? c.mode : "unset");
            for (int i = 0; i < page.GetPaneCount(); ++i)
                EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == c.pane);
            EXPECT_EQ(page.GetModeLabelText(), testsupport::Cp932("選択されているカラーモード：") +
                                                   GetValueText_CL_CMODE(c.shownMode, 13));
            EXPECT_EQ(TextOf(::GetDlgItem(PaneOf(page), IDC_DETAIL_MODE_LABEL)), page.GetModeLabelText());
        });
    }
}

TEST_F(ColourDetailPage, RecordShowsInThePane) {
    struct Case {
        Values values;
        int model;
        std::function<void(HWND)> check;
    };
    const std::vector<Case> cases = {
        {{{"CL_TOTO2", "3"}, {"CL_RPCL", "7"}},
         13,
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_DETAIL_TOTO2), 6);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO2), 3);
             EXPECT_EQ(ComboCount(p, IDC_DETAIL_RPCL), 101);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_RPCL), 7);
         }},
        {{{"CL_CMODE", "3"}, {"CL_UNOBJ", "1"}, {"CL_ILCL", "1"}, {"CL_PRPR", "5"}, {"CL_TOTO", "3"}},
         13,
         [](HWND p) {
             EXPECT_EQ(Checked(p, IDC_DETAIL_UNOBJ), BST_CHECKED);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_ILCL), 1);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_PRPR), 5);
             EXPECT_EQ(ComboCount(p, IDC_DETAIL_TOTO), 3);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO), 2); // 3 shows as "濃く" on model type 13
         }},
        {{{"CL_CMODE", "4"}, {"CL_TOTO", "1"}},
         13,
         [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO), 0); }},
        {{{"CL_CMODE", "4"}, {"CL_TOTO", "1"}},
         14,
         [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO), 0); }},
        {{{"CL_CMODE", "3"}, {"CL_TOTO", "3"}},
         2,
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_DETAIL_TOTO), 5);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO), 3);
         }},
    };
    for (const Case& c : cases) {
        PageSheet<CPropColorDetail> sheet(SheetMode_Printer, kColourDetail, With(c.values), c.model);
        RunShown(sheet, [&](CPropColorDetail& page, HWND) { c.check(PaneOf(page)); });
    }
}

TEST_F(ColourDetailPage, PaneStoresOnlyItsOwnOptions) {
    const ddb::CPrintOption original =
        With({{"CL_CMODE", "3"}, {"CL_TOTO2", "4"}, {"CL_RPCL", "9"}, {"CL_TOTO", "3"}});
    PageSheet<CPropColorDetail> sheet(SheetMode_Printer, kColourDetail, original);
    RunShown(sheet, [&](CPropColorDetail& page, HWND) {
        SelectComboIndex(PaneOf(page), IDC_DETAIL_TOTO, 1);
        SelectComboIndex(PaneOf(page), IDC_DETAIL_ILCL, 1);
        SelectComboIndex(PaneOf(page), IDC_DETAIL_PRPR, 42);
        ClickButton(PaneOf(page), IDC_DETAIL_UNOBJ);
        PumpMessages();
    });
    const ddb::CPrintOption& out = sheet.Sheet().m_WorkingOption;
    EXPECT_EQ(Value(out, "CL_TOTO"), 2); // the middle entry of model type 13's list
    EXPECT_EQ(Value(out, "CL_ILCL"), 1);
    EXPECT_EQ(Value(out, "CL_PRPR"), 42);
    EXPECT_EQ(Value(out, "CL_UNOBJ"), 1);
    EXPECT_EQ(Value(out, "CL_TOTO2"), 4);
    EXPECT_EQ(Value(out, "CL_RPCL"), 9);
}

TEST_F(ColourDetailPage, StandardPaneStores) {
    PageSheet<CPropColorDetail> sheet(SheetMode_Printer, kColourDetail, With({{"CL_PRPR", "77"}}));
    RunShown(sheet, [&](CPropColorDetail& page, HWND) {
        SelectComboIndex(PaneOf(page), IDC_DETAIL_TOTO2, 5);
        SelectComboIndex(PaneOf(page), IDC_DETAIL_RPCL, 100);
        PumpMessages();
    });
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_TOTO2"), 5);
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RPCL"), 100);
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_PRPR"), 77);
}

TEST_F(ColourDetailPage, MonochromePriorityWritesAtOnceAndSurvivesLeaving) {
    PageSheet<CPropColorDetail> sheet(SheetMode_Printer, kColourDetail, With({{"CL_CMODE", "3"}}));
    RunShown(sheet, [&](CPropColorDetail& page, HWND) {
        ClickButton(PaneOf(page), IDC_DETAIL_MONO_PRIORITY);
        PumpMessages();
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RIKS"), 2);
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RTKS"), 2);
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_BLHD"), 1);
        EXPECT_TRUE(sheet.LeavePage());
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RIKS"), 2) << "after leaving";
    });
    EXPECT_EQ(Value(sheet.Record(), "CL_RIKS"), 2) << "edited";
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RIKS"), 2);
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_BLHD"), 1);
}

TEST_F(ColourDetailPage, UntouchedRecordKeepsEveryByteInEveryMode) {
    ddb::CPrintOption populated;
    SetDefaultSettings(populated, 13);
    populated = With({{"CL_TOTO2", "2"},
                      {"CL_RPCL", "40"},
                      {"CL_UNOBJ", "1"},
                      {"CL_ILCL", "1"},
                      {"CL_PRPR", "12"},
                      {"CL_TOTO", "3"}},
                     populated);
    const Values odd = {
        {"CL_TOTO2", "9"}, {"CL_RPCL", "500"}, {"CL_ILCL", "7"}, {"CL_PRPR", "-4"}, {"CL_TOTO", "1"}};
    ExpectUntouched<CPropColorDetail>(kColourDetail, {ddb::CPrintOption{}, populated, With(odd)},
                                      {"1", "3", "4"}, {13},
                                      {"CL_TOTO2", "CL_RPCL", "CL_UNOBJ", "CL_ILCL", "CL_PRPR", "CL_TOTO"});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// ---- CMYK colour detail page
// -----------------------------------------------------------------------------------------------

constexpr int kCmykDetail = 7;

class CmykDetailPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(CmykDetailPage, PaneFollowsTheColourMode) {
    for (const auto& [mode, pane] : std::vector<std::pair<const char*, int>>{
             {nullptr, 0}, {"0", 0}, {"1", 0}, {"2", 0}, {"3", 1}, {"4", 2}}) {
        const ddb::CPrintOption record = mode != nullptr ? With({{"CL_CMODE", mode}}) : ddb::CPrintOption{};
        PageSheet<CPropColorDetailCMYK> sheet(SheetMode_Printer, kCmykDetail, record);
        RunShown(sheet, [&](CPropColorDetailCMYK& page, HWND) {
            EXPECT_EQ(page.GetCurrentPane(), pane);
            for (int i = 0; i < page.GetPaneCount(); ++i)
                EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == pane);
            EXPECT_EQ(TextOf(::GetDlgItem(PaneOf(page), IDC_CMYK_MODE_LABEL)), page.GetModeLabelText());
            // The sample picture lives on the standard pane and is loaded once.
            ASSERT_NE(page.Preview().m_hWnd, nullptr);
            EXPECT_EQ(::GetParent(page.Preview().m_hWnd), page.GetPane(0)->m_hWnd);
            ASSERT_EQ(page.Preview().GetImage().GetLayers().size(), 1u);
            EXPECT_TRUE(static_cast<bool>(page.Preview().GetImage().GetLayers()[0].bitmap));
        });
    }
}

TEST_F(CmykDetailPage, RecordShowsInThePane) {
    struct Case {
        Values values;
        std::function<void(HWND)> check;
    };
    const std::vector<Case> cases = {
        {{{"CL_CMYKM", "1"}, {"CL_PDFXINT", "1"}},
         [](HWND p) {
             EXPECT_EQ(Checked(p, IDC_CMYK_CORRECTION), BST_CHECKED);
             EXPECT_EQ(Checked(p, IDC_CMYK_PDFX_INTENT), BST_CHECKED);
             EXPECT_GT(ComboCount(p, IDC_CMYK_SIMULATION), 0);
         }},
        {{{"CL_CMODE", "3"},
          {"CL_CMUP", "1"},
          {"CL_BLHD", "1"},
          {"CL_CIPR", "4"},
          {"CL_CICR", "3"},
          {"CL_PFSI", "1"},
          {"CL_RTNI", "1"},
          {"CL_RTRI", "1"},
          {"CL_CTPR", "99"},
          {"CL_CTCR", "4"},
          {"CL_PFSM", "1"},
          {"CL_RTNM", "1"},
          {"CL_RTRM", "1"}},
         [](HWND p) {
             for (int id :
                  {IDC_CMYK_EMBEDDED, IDC_CMYK_KEEP_BLACK, IDC_CMYK_IMAGE_PFS, IDC_CMYK_IMAGE_K100,
                   IDC_CMYK_IMAGE_RGB100, IDC_CMYK_TEXT_PFS, IDC_CMYK_TEXT_K100, IDC_CMYK_TEXT_RGB100})
                 EXPECT_EQ(Checked(p, id), BST_CHECKED) << id;
             EXPECT_EQ(ComboSel(p, IDC_CMYK_IMAGE_PROFILE), 4);
             EXPECT_EQ(ComboCount(p, IDC_CMYK_IMAGE_PROFILE), 100);
             EXPECT_EQ(ComboSel(p, IDC_CMYK_IMAGE_REPRO), 3);
             EXPECT_EQ(ComboCount(p, IDC_CMYK_IMAGE_REPRO), 5);
             EXPECT_EQ(ComboSel(p, IDC_CMYK_TEXT_PROFILE), 99);
             EXPECT_EQ(ComboCount(p, IDC_CMYK_TEXT_REPRO), 4); // no "標準" for text
             EXPECT_EQ(ComboSel(p, IDC_CMYK_TEXT_REPRO), 3);
         }},
        {{{"CL_CMODE", "3"}, {"CL_CTCR", "2"}},
         [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_CMYK_TEXT_REPRO), 0); }},
        {{{"CL_CMODE", "4"},
          {"CL_BLHD", "1"},
          {"CL_CXPR", "7"},
          {"CL_CXCR", "2"},
          {"CL_PFSC", "1"},
          {"CL_RTNK", "1"},
          {"CL_RTNR", "1"}},
         [](HWND p) {
             for (int id :
                  {IDC_CMYK_KEEP_BLACK, IDC_CMYK_SOURCE_PFS, IDC_CMYK_SOURCE_K100, IDC_CMYK_SOURCE_RGB100})
                 EXPECT_EQ(Checked(p, id), BST_CHECKED) << id;
             EXPECT_EQ(ComboSel(p, IDC_CMYK_SOURCE_PROFILE), 7);
             EXPECT_EQ(ComboSel(p, IDC_CMYK_SOURCE_REPRO), 2);
             EXPECT_EQ(::GetDlgItem(p, IDC_CMYK_EMBEDDED), nullptr);
         }},
    };
    for (const Case& c : cases) {
        PageSheet<CPropColorDetailCMYK> sheet(SheetMode_Printer, kCmykDetail, With(c.values));
        RunShown(sheet, [&](CPropColorDetailCMYK& page, HWND) { c.check(PaneOf(page)); });
    }
}

TEST_F(CmykDetailPage, PaneStoresOnlyItsOwnOptions) {
    struct Case {
        const char* colourMode;
        std::function<void(HWND)> act;
        Values expected;
    };
    const std::vector<Case> cases = {
        {"1",
         [](HWND p) {
             ClickButton(p, IDC_CMYK_CORRECTION);
             ClickButton(p, IDC_CMYK_PDFX_INTENT);
         },
         {{"CL_CMYKM", "1"}, {"CL_PDFXINT", "1"}, {"CL_CMUP", "1"}, {"CL_CTCR", "2"}}},
        {"3",
         [](HWND p) {
             ClickButton(p, IDC_CMYK_KEEP_BLACK);
             ClickButton(p, IDC_CMYK_TEXT_K100);
             SelectComboIndex(p, IDC_CMYK_IMAGE_REPRO, 4);
             SelectComboIndex(p, IDC_CMYK_TEXT_PROFILE, 30);
         },
         {{"CL_BLHD", "1"},
          {"CL_RTNM", "1"},
          {"CL_CICR", "4"},
          {"CL_CTPR", "30"},
          {"CL_CMUP", "1"},
          {"CL_CTCR", "2"},
          {"CL_CMYKM", "-1"}}},
        {"4",
         [](HWND p) {
             SelectComboIndex(p, IDC_CMYK_SOURCE_REPRO, 4);
             ClickButton(p, IDC_CMYK_SOURCE_PFS);
         },
         {{"CL_CXCR", "4"}, {"CL_PFSC", "1"}, {"CL_CMUP", "1"}, {"CL_CTCR", "2"}}},
    };
    for (const Case& c : cases) {
        PageSheet<CPropColorDetailCMYK> sheet(
            SheetMode_Printer, kCmykDetail,
            With({{"CL_CMODE", c.colourMode}, {"CL_CMUP", "1"}, {"CL_CTCR", "2"}}));
        RunShown(sheet, [&](CPropColorDetailCMYK& page, HWND) {
            c.act(PaneOf(page));
            PumpMessages();
        });
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, key), std::stoi(value))
                << c.colourMode << " " << key;
    }
}

TEST_F(CmykDetailPage, KeepBlackSetElsewhereShowsOnActivation) {
    PageSheet<CPropColorDetailCMYK> sheet(SheetMode_Printer, kCmykDetail, With({{"CL_CMODE", "4"}}));
    RunShown(sheet, [&](CPropColorDetailCMYK& page, HWND) {
        EXPECT_EQ(Checked(PaneOf(page), IDC_CMYK_KEEP_BLACK), BST_UNCHECKED);
        EXPECT_TRUE(sheet.LeavePage());
        pages::WriteRecordValue(&sheet.Sheet().m_WorkingOption, "CL_BLHD", 1);
        EXPECT_TRUE(sheet.ShowPage());
        EXPECT_EQ(Checked(PaneOf(page), IDC_CMYK_KEEP_BLACK), BST_CHECKED);
    });
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_BLHD"), 1);
}

TEST_F(CmykDetailPage, UntouchedRecordKeepsEveryByteInEveryMode) {
    ddb::CPrintOption populated;
    SetDefaultSettings(populated, 13);
    populated = With({{"CL_CMYKM", "1"},
                      {"CL_PDFXINT", "1"},
                      {"CL_CMUP", "1"},
                      {"CL_BLHD", "1"},
                      {"CL_CIPR", "3"},
                      {"CL_CICR", "4"},
                      {"CL_CTPR", "5"},
                      {"CL_CTCR", "3"},
                      {"CL_CXPR", "9"},
                      {"CL_CXCR", "1"}},
                     populated);
    const Values odd = {{"CL_SIMLT", "999"}, {"CL_CTCR", "2"},  {"CL_CICR", "77"},
                        {"CL_CIPR", "300"},  {"CL_CXCR", "-3"}, {"CL_BLHD", "5"}};
    ExpectUntouched<CPropColorDetailCMYK>(kCmykDetail, {ddb::CPrintOption{}, populated, With(odd)},
                                          {"1", "3", "4"}, {13},
                                          {"CL_CMYKM", "CL_SIMLT", "CL_PDFXINT", "CL_CMUP", "CL_BLHD",
                                           "CL_CIPR", "CL_CICR", "CL_CTPR", "CL_CTCR", "CL_CXPR", "CL_CXCR"});
    EXPECT_TRUE(services.messageBoxes.empty());
}

// ---- RGB colour detail page
// ------------------------------------------------------------------------------------------------

constexpr int kRgbDetail = 6;

class RgbDetailPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

std::vector<std::uint8_t> LayerPixels(CUserPreViewCtrl& preview, int width, int height) {
    const auto& layers = preview.GetImage().GetLayers();
    if (layers.empty() || !layers[0].bitmap)
        return {};
    std::vector<std::uint8_t> pixels(3u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    COverlapPngImage::GetBitmapBytes(layers[0].bitmap.get(), pixels.data(), pixels.size());
    return pixels;
}

bool StyleShown(HWND pane, int id) {
    HWND control = ::GetDlgItem(pane, id);
    return control != nullptr && (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Profile names take the place of the numbered user entries, never more of them than there are user values.
TEST(RgbCorrectionTexts, ProfileNamesReplaceTheUserEntriesUpToTheirCount) {
    const sheet::ChoiceMap map("CL_RGBMD", 13);
    const int standard = map.IndexOf(11); // the first user entry
    EXPECT_EQ(CPropColorDetailRGB::RgbCorrectionTexts(13, {}), map.Texts());
    const catalog::StringList three = CPropColorDetailRGB::RgbCorrectionTexts(13, {"A", "B", "C"});
    ASSERT_EQ(static_cast<int>(three.size()), standard + 3);
    EXPECT_EQ(three[static_cast<std::size_t>(standard)], "A");
    EXPECT_EQ(three.back(), "C");
    EXPECT_EQ(map.ValueAt(standard + 2), 13); // the third name stands for 13
    const catalog::StringList many =
        CPropColorDetailRGB::RgbCorrectionTexts(13, catalog::StringList(150, "N"));
    EXPECT_EQ(static_cast<int>(many.size()), map.Count());
}

TEST_F(RgbDetailPage, PaneFollowsColourModeAndModel) {
    struct Case {
        const char* mode;
        int model;
        int pane;
    };
    for (const Case& c : {Case{nullptr, 13, 0}, Case{"0", 13, 3}, Case{"1", 5, 4}, Case{"1", 9, 0},
                          Case{"1", 13, 0}, Case{"2", 2, 0}, Case{"3", 13, 1}, Case{"4", 13, 2}}) {
        const ddb::CPrintOption record =
            c.mode != nullptr ? With({{"CL_CMODE", c.mode}}) : ddb::CPrintOption{};
        PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, kRgbDetail, record, c.model);
        RunShown(sheet, [&](CPropColorDetailRGB& page, HWND) {
            EXPECT_EQ(page.GetCurrentPane(), c.pane) << (c.mode ? c.mode : "unset") << " model " << c.model;
            for (int i = 0; i < page.GetPaneCount(); ++i)
                EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == c.pane);
            EXPECT_EQ(TextOf(::GetDlgItem(PaneOf(page), IDC_RGB_MODE_LABEL)), page.GetModeLabelText());
        });
    }
}

TEST_F(RgbDetailPage, SliderLevelsLoadAndStoreAsPositionsPlusThree) {
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, kRgbDetail,
                                         With({{"CL_BRGT", "5"}, {"CL_VIVD", "1"}, {"CL_CNTR", "6"}}));
    RunShown(sheet, [&](CPropColorDetailRGB& page, HWND) {
        EXPECT_EQ(page.Slider(IDC_RGB_BRIGHTNESS).GetPos(), 2);
        EXPECT_EQ(page.Slider(IDC_RGB_VIVIDNESS).GetPos(), -2);
        EXPECT_EQ(page.Slider(IDC_RGB_CONTRAST).GetPos(), 3);
        DragSlider(page.Slider(IDC_RGB_BRIGHTNESS), -3);
        DragSlider(page.Slider(IDC_RGB_VIVIDNESS), 0);
        PumpMessages();
    });
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_BRGT"), 0);
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_VIVD"), 3);
    EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_CNTR"), 6);
}

TEST_F(RgbDetailPage, UnsetLevelsShowTheMiddleAndStayUnset) {
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, kRgbDetail, ddb::CPrintOption{});
    RunShown(sheet, [&](CPropColorDetailRGB& page, HWND) {
        for (int id : {IDC_RGB_BRIGHTNESS, IDC_RGB_VIVIDNESS, IDC_RGB_CONTRAST})
            EXPECT_EQ(page.Slider(id).GetPos(), 0) << id;
    });
    for (const char* key : {"CL_BRGT", "CL_VIVD", "CL_CNTR"})
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, key), -1) << key;
}

TEST_F(RgbDetailPage, SlidersRecolourThePreview) {
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, kRgbDetail, ddb::CPrintOption{});
    RunShown(sheet, [&](CPropColorDetailRGB& page, HWND) {
        const std::vector<std::uint8_t> neutral = LayerPixels(page.Preview(), 150, 107);
        ASSERT_FALSE(neutral.empty());
        DragSlider(page.Slider(IDC_RGB_BRIGHTNESS), -3);
        PumpMessages();
        EXPECT_LT(Sum(LayerPixels(page.Preview(), 150, 107)), Sum(neutral));
        DragSlider(page.Slider(IDC_RGB_BRIGHTNESS), 0);
        DragSlider(page.Slider(IDC_RGB_CONTRAST), 3);
        PumpMessages();
        EXPECT_NE(LayerPixels(page.Preview(), 150, 107), neutral);
        DragSlider(page.Slider(IDC_RGB_CONTRAST), 0);
        PumpMessages();
        EXPECT_EQ(LayerPixels(page.Preview(), 150, 107), neutral);
    });
}

TEST_F(RgbDetailPage, SourcePanesStoreTheirOptions) {
    PageSheet<CPropColorDetailRGB> full2(SheetMode_Printer, kRgbDetail,
                                         With({{"CL_CMODE", "3"}, {"CL_RTCR", "3"}}));
    RunShown(full2, [&](CPropColorDetailRGB& page, HWND) {
        HWND p = PaneOf(page);
        EXPECT_EQ(ComboCount(p, IDC_RGB_TEXT_REPRO), 2);
        EXPECT_EQ(ComboSel(p, IDC_RGB_TEXT_REPRO), 1);
        ClickButton(p, IDC_RGB_TO_CMYK);
        SelectComboIndex(p, IDC_RGB_IMAGE_BLACK, 2);
        SelectComboIndex(p, IDC_RGB_SHARPNESS, 3);
        SelectComboIndex(p, IDC_RGB_IMAGE_REPRO, 2);
        PumpMessages();
    });
    const ddb::CPrintOption& out = full2.Sheet().m_WorkingOption;
    EXPECT_EQ(Value(out, "CL_CCMYK"), 1);
    EXPECT_EQ(Value(out, "CL_RIKS"), 2);
    EXPECT_EQ(Value(out, "CL_SHRP"), 3);
    EXPECT_EQ(Value(out, "CL_RICR"), 2);
    EXPECT_EQ(Value(out, "CL_RTCR"), 3);
    EXPECT_EQ(Value(out, "CL_RGBMD"), -1);
}

TEST_F(RgbDetailPage, CorrectionOnAgainstApPEAsksBothWays) {
    const int onIndex = sheet::ChoiceMap("CL_RGBMD", 13).IndexOf(2);
    const int offIndex = sheet::ChoiceMap("CL_RGBMD", 13).IndexOf(0);
    for (int answer : {IDOK, IDCANCEL}) {
        services.messageBoxes.clear();
        services.AnswerMessageBox(answer);
        PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, kRgbDetail,
                                             With({{"CL_RGBMD", "0"}, {"BS_RIPMODE", "1"}}));
        RunShown(sheet, [&](CPropColorDetailRGB& page, HWND) {
            SelectComboIndex(PaneOf(page), IDC_RGB_CORRECTION, onIndex);
            PumpMessages();
            EXPECT_EQ(ComboSel(PaneOf(page), IDC_RGB_CORRECTION), answer == IDOK ? onIndex : offIndex);
        });
        ASSERT_EQ(services.messageBoxes.size(), 1u);
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "BS_RIPMODE"), answer == IDOK ? 0 : 1);
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RGBMD"), answer == IDOK ? 2 : 0);
    }
}

TEST_F(RgbDetailPage, PhotoCorrectionComposesTheValue) {
    // Model type 2 offers the photo-correction values 4 to 7.
    const int srgb = sheet::ChoiceMap("CL_RGBMD", 2).IndexOf(1);
    {
        PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, kRgbDetail, With({{"CL_RGBMD", "5"}}), 2);
        bool photoShown = false;
        RunShown(sheet, [&](CPropColorDetailRGB& page, HWND) {
            HWND p = PaneOf(page);
            photoShown = StyleShown(p, IDC_RGB_PHOTO_CHECK) && StyleShown(p, IDC_RGB_PHOTO_TYPE);
            if (!photoShown) {
                EXPECT_EQ(ComboSel(p, IDC_RGB_CORRECTION), sheet::ChoiceMap("CL_RGBMD", 2).IndexOf(5));
                return;
            }
            EXPECT_EQ(ComboSel(p, IDC_RGB_CORRECTION), srgb);
            EXPECT_EQ(Checked(p, IDC_RGB_PHOTO_CHECK), BST_CHECKED);
            EXPECT_EQ(ComboSel(p, IDC_RGB_PHOTO_TYPE), 1);
            EXPECT_TRUE(sheet.LeavePage());
            EXPECT_TRUE(sheet.ShowPage());
        });
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RGBMD"), 5);
        if (!photoShown)
            return;
    }
    {
        PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, kRgbDetail, With({{"CL_RGBMD", "5"}}), 2);
        RunShown(sheet, [&](CPropColorDetailRGB& page, HWND) {
            ClickButton(PaneOf(page), IDC_RGB_PHOTO_CHECK);
            PumpMessages();
        });
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RGBMD"), 1);
    }
    {
        PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, kRgbDetail, With({{"CL_RGBMD", "4"}}), 2);
        RunShown(sheet, [&](CPropColorDetailRGB& page, HWND) {
            HWND p = PaneOf(page);
            SelectComboIndex(p, IDC_RGB_PHOTO_TYPE, 1); // "人物": white balance and skin tone
            PumpMessages();
            EXPECT_EQ(Checked(p, IDC_RGB_WHITE_BALANCE), BST_CHECKED);
            EXPECT_EQ(Checked(p, IDC_RGB_SKIN_TONE), BST_CHECKED);
            SelectComboIndex(p, IDC_RGB_PHOTO_TYPE, 0); // "標準": white balance only
            PumpMessages();
            EXPECT_EQ(Checked(p, IDC_RGB_WHITE_BALANCE), BST_CHECKED);
            EXPECT_EQ(Checked(p, IDC_RGB_SKIN_TONE), BST_UNCHECKED);
            SelectComboIndex(p, IDC_RGB_PHOTO_TYPE, 2);
            PumpMessages();
        });
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, "CL_RGBMD"), 6);
    }
}

TEST_F(RgbDetailPage, UntouchedRecordKeepsEveryByteInEveryMode) {
    ddb::CPrintOption populated;
    SetDefaultSettings(populated, 13);
    populated = With({{"CL_RGBMD", "3"},
                      {"CL_GAMMA", "2"},
                      {"CL_WHITE", "2"},
                      {"CL_BRGT", "6"},
                      {"CL_VIVD", "0"},
                      {"CL_CNTR", "4"},
                      {"CL_OUTPF", "12"},
                      {"CL_OUTIT", "3"},
                      {"CL_RIPR", "8"},
                      {"CL_RICR", "3"},
                      {"CL_RTCR", "3"},
                      {"CL_RIKS", "1"},
                      {"CL_RXPR", "99"},
                      {"CL_RKSU", "2"}},
                     populated);
    const Values odd = {{"CL_RGBMD", "6"}, {"CL_GAMMA", "42"}, {"CL_BRGT", "17"}, {"CL_CNTR", "-6"},
                        {"CL_RTCR", "1"},  {"CL_RIKS", "9"},   {"CL_OUTPF", "-8"}};
    ExpectUntouched<CPropColorDetailRGB>(
        kRgbDetail, {ddb::CPrintOption{}, populated, With(odd)}, {"0", "1", "3", "4"}, {13, 2, 5},
        {"CL_RGBMD", "CL_GAMMA", "CL_WHITE", "CL_RCODI", "CL_AWBA",  "CL_PSCR", "CL_BRGT", "CL_VIVD",
         "CL_CNTR",  "CL_OUTPF", "CL_OUTIT", "CL_RMUP",  "CL_CCMYK", "CL_RCO2", "CL_RIPR", "CL_RICR",
         "CL_RIKS",  "CL_SHRP",  "CL_RTPR",  "CL_RTCR",  "CL_RTKS",  "CL_RXPR", "CL_RKSU", "CL_CMODE"},
        true);
    EXPECT_TRUE(services.messageBoxes.empty());
}

} // namespace
