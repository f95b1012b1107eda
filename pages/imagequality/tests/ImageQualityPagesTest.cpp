// The image quality page and the image quality detail page on real controls under Wine, each case table in
// one sheet: what a record shows, what the controls and the sharpness slider store, the APPE question of the
// printer mode with both answers, the document types after a colour mode of another class, the detail page's
// panes and mode label, and its image settings always applied to text in colour modes 0 and 1. (That a visit
// changes nothing is the invariant table's, pages_invariant_tests.)
#include "../ImageQualityResources.h"
#include "../PropExtra.h"
#include "../PropExtraDetail.h"
#include "../../basic/PropBasic.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/PageResources.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "resources/StringIds.h"
#include "platform/Strings.h"
#include "sheet/PageBindings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

ddb::CPrintOption Defaults13(const Values& values = {}) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 13);
    return With(values, record);
}
// Moves the slider's trackbar as the user drags it (the slider tells its parent the new position).
void DragSlider(CUserSliderCtrl& slider, int position) {
    HWND track = slider.GetTrackbar().m_hWnd;
    ::SendMessageA(track, TBM_SETPOS, TRUE, position);
    ::SendMessageA(slider.m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                   reinterpret_cast<LPARAM>(track));
    PumpMessages();
}

HWND PaneOf(CPropMultiModePage& page) {
    CWnd* pane = page.GetPane(page.GetCurrentPane());
    return pane != nullptr ? pane->m_hWnd : nullptr;
}

std::vector<int> DocumentTypes(int colourMode, PrinterModelT model = 13) {
    OptionValueList values;
    GetAllowedValues_OT_IMGS(values, model, colourMode);
    return {values.begin(), values.end()};
}

class ImageQualityPage : public ::testing::Test {
protected:
    ScriptedServices services;
};
class ImageQualityDetailPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

TEST_F(ImageQualityPage, RecordShowsInTheControls) {
    const sheet::ChoiceMap printerModes(key::CL_PMODE, 13);
    ASSERT_GT(printerModes.Count(), 1);
    const std::vector<int> types = DocumentTypes(-1);
    ASSERT_GT(types.size(), 1u);
    const std::string secondMode = std::to_string(printerModes.ValueAt(1)),
                      secondType = std::to_string(types[1]);
    struct Case {
        Values values;
        std::function<void(CPropExtra&, HWND)> check;
    };
    const std::vector<Case> cases = {
        {{{key::CL_PMODE, secondMode.c_str()}},
         [](CPropExtra&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_EXTRA_PMODE), 1); }},
        {{{key::CL_PMODE, "999"}}, [](CPropExtra&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_EXTRA_PMODE), 0); }},
        {{{key::OT_PSOP, "3"}},
         [](CPropExtra&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_EXTRA_OVERPRINT), 5);
             EXPECT_EQ(ComboSel(p, IDC_EXTRA_OVERPRINT), 3);
         }},
        {{{key::OT_PSOP, "-1"}}, [](CPropExtra&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_EXTRA_OVERPRINT), -1); }},
        {{{key::OT_KOVER, "1"}, {key::OUT_WOKNT, "1"}, {key::OT_IQISTT, "1"}, {key::OT_GRSUP, "1"}},
         [](CPropExtra&, HWND p) {
             for (int id : {IDC_EXTRA_KOVERPRINT, IDC_EXTRA_KNOCKOUT_WHITE, IDC_EXTRA_APPLY_TO_TEXT,
                            IDC_EXTRA_STRONG_GLOSS})
                 EXPECT_EQ(Checked(p, id), BST_CHECKED) << id;
         }},
        {{{key::OT_KOVER, "5"}}, [](CPropExtra&, HWND p) { EXPECT_EQ(Checked(p, IDC_EXTRA_KOVERPRINT), 0); }},
        {{{key::OT_IMGS, secondType.c_str()}, {key::OT_TXTS, "9999"}},
         [](CPropExtra&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_EXTRA_IMAGE_TYPE), 1);
             EXPECT_EQ(ComboSel(p, IDC_EXTRA_TEXT_TYPE), 0) << "a type the list lacks shows the first";
         }},
        {{{key::OT_IMGC, "5"}, {key::OT_TXTC, "4242"}},
         [](CPropExtra&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_EXTRA_IMAGE_CALIB), 5); // the list is 201, 1 .. 100
             EXPECT_EQ(ComboSel(p, IDC_EXTRA_TEXT_CALIB), 0);
         }},
        {{{key::OT_SHRPN, "-1"}}, [](CPropExtra& page, HWND) { EXPECT_EQ(page.SharpnessSlider().GetPos(), 0); }},
        {{{key::OT_SHRPN, "7"}}, [](CPropExtra& page, HWND) { EXPECT_EQ(page.SharpnessSlider().GetPos(), 1); }},
        {{{key::OT_SHRPN, "6"}}, [](CPropExtra& page, HWND) { EXPECT_EQ(page.SharpnessSlider().GetPos(), 6); }},
        {{{key::OT_SHRPN, "55"}},
         [](CPropExtra& page, HWND) { EXPECT_EQ(page.SharpnessSlider().GetPos(), -3); }},
        {{{key::OT_SHRPNA, "1"}},
         [](CPropExtra&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_EXTRA_SHARPNESS_AREA), 1); }},
        {{{key::OT_SHRPNA, "8"}},
         [](CPropExtra&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_EXTRA_SHARPNESS_AREA), 0); }},
        {{{key::OT_GLSCTRL, "2"}},
         [](CPropExtra&, HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_EXTRA_GLOSS), 3);
             EXPECT_EQ(ComboSel(p, IDC_EXTRA_GLOSS), 2);
         }},
        {{{key::OT_GLSCTRL, "-1"}}, [](CPropExtra&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_EXTRA_GLOSS), -1); }},
    };
    PageSheet<CPropExtra> sheet(SheetMode_Printer, PageType_Extra, ddb::CPrintOption{});
    int shown = 0;
    sheet.Run(
        [&](CPropExtra& page, HWND hwnd) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(i));
                sheet.Reload(With(cases[i].values));
                cases[i].check(page, hwnd);
                ++shown;
            }
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(hwnd, IDC_EXTRA_GLOSS_ICON)))
                << "the printer's page information has no item for the icon";
            // Without a placement of its own the slider stands at 330, 20, 300 pixels wide.
            RECT slider{};
            ::GetWindowRect(page.SharpnessSlider().m_hWnd, &slider);
            ::MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&slider), 2);
            EXPECT_EQ(slider.top, 330);
            EXPECT_EQ(slider.left, 20);
            EXPECT_EQ(slider.right - slider.left, 300);
        },
        PSBTN_CANCEL);
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

TEST_F(ImageQualityPage, ControlsStoreIntoTheRecord) {
    const sheet::ChoiceMap printerModes(key::CL_PMODE, 13);
    const std::vector<int> types = DocumentTypes(-1);
    PageSheet<CPropExtra> sheet(SheetMode_Printer, PageType_Extra,
                                Defaults13({{key::OT_KOVER, "0"}, {key::OT_GLSCTRL, "0"}, {key::BS_RIPMODE, "0"}}));
    sheet.Run([&](CPropExtra&, HWND page) {
        SelectComboIndex(page, IDC_EXTRA_OVERPRINT, 4);
        ClickButton(page, IDC_EXTRA_KOVERPRINT);
        SelectComboIndex(page, IDC_EXTRA_IMAGE_TYPE, 1);
        SelectComboIndex(page, IDC_EXTRA_IMAGE_CALIB, 0);
        SelectComboIndex(page, IDC_EXTRA_TEXT_CALIB, 3);
        SelectComboIndex(page, IDC_EXTRA_SHARPNESS_AREA, 1);
        SelectComboIndex(page, IDC_EXTRA_GLOSS, 2);
    });
    const ddb::CPrintOption& r = sheet.Record();
    EXPECT_EQ(Value(r, key::OT_PSOP), 4);
    EXPECT_EQ(Value(r, key::OT_KOVER), 1);
    EXPECT_EQ(Value(r, key::OT_IMGS), types[1]);
    EXPECT_EQ(Value(r, key::OT_IMGC), 201);
    EXPECT_EQ(Value(r, key::OT_TXTC), 3);
    EXPECT_EQ(Value(r, key::OT_SHRPNA), 1);
    EXPECT_EQ(Value(r, key::OT_GLSCTRL), 2);
}

// Slider positions -3 .. 6 store the values 0, 1, 2, 3, 7, 4, 8, 5, 9, 6; an unset or unlisted value is kept
// while the slider stays where it showed it (mended: the value used to become 3 or 0 on a mere visit).
TEST_F(ImageQualityPage, SharpnessSliderStoresItsListValue) {
    const int expected[] = {0, 1, 2, 3, 7, 4, 8, 5, 9, 6};
    PageSheet<CPropExtra> sheet(SheetMode_Printer, PageType_Extra, ddb::CPrintOption{});
    for (int position = -3; position <= 6; ++position) {
        SCOPED_TRACE(position);
        sheet.Load(Defaults13({{key::OT_SHRPN, position == 0 ? "9" : "3"}}));
        sheet.Run([&](CPropExtra& page, HWND) { DragSlider(page.SharpnessSlider(), position); });
        EXPECT_EQ(Value(sheet.Record(), key::OT_SHRPN), expected[position + 3]);
    }
    for (const char* kept : {"-1", "55"}) {
        SCOPED_TRACE(kept);
        sheet.Load(Defaults13({{key::OT_SHRPN, kept}}));
        sheet.Run([&](CPropExtra&, HWND page) { ClickButton(page, IDC_EXTRA_KOVERPRINT); });
        EXPECT_EQ(GetOptionValue(&sheet.Record(), key::OT_SHRPN), kept);
    }
}

TEST(ImageQualitySharpness, ValueAtAndIndexOf) {
    const int values[] = {0, 1, 2, 3, 7, 4, 8, 5, 9, 6};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(CPropExtra::SharpnessValueAt(i), values[i]);
        EXPECT_EQ(CPropExtra::SharpnessIndexOf(values[i]), i);
    }
    EXPECT_EQ(CPropExtra::SharpnessValueAt(-1), 0);
    EXPECT_EQ(CPropExtra::SharpnessValueAt(10), 0);
    EXPECT_EQ(CPropExtra::SharpnessIndexOf(-1), 0);
    EXPECT_EQ(CPropExtra::SharpnessIndexOf(42), 0);
    for (int mode : {-1, 2, 5})
        EXPECT_EQ(CPropExtra::GetColourModeClass(mode), -1) << mode;
    for (int mode : {0, 1})
        EXPECT_EQ(CPropExtra::GetColourModeClass(mode), 0) << mode;
    for (int mode : {3, 4})
        EXPECT_EQ(CPropExtra::GetColourModeClass(mode), 1) << mode;
}

// Printer modes 4 and 5 against the RIP kind APPE: OK sets the RIP kind to CPSI and keeps the new mode,
// Cancel puts the record's printer mode back (also over a mode chosen before on the page, and as the first
// entry where the list lacks the record's mode, which the record keeps); with CPSI nothing is asked.
TEST_F(ImageQualityPage, PrinterModeApPEQuestionBothAnswers) {
    const sheet::ChoiceMap printerModes(key::CL_PMODE, 13);
    const int fourAt = printerModes.IndexOf(4);
    ASSERT_EQ(printerModes.ValueAt(fourAt), 4) << "model 13 offers printer mode 4";
    const int threeAt = printerModes.IndexOf(3);
    ASSERT_EQ(printerModes.ValueAt(threeAt), 3);
    int otherAt = -1; // another mode, which asks nothing
    for (int i = 0; i < printerModes.Count() && otherAt < 0; ++i)
        if (const int mode = printerModes.ValueAt(i); mode != 3 && mode != 4 && mode != 5)
            otherAt = i;
    ASSERT_GE(otherAt, 0);
    bool found = true;
    printerModes.IndexOf(0, &found);
    ASSERT_FALSE(found) << "model 13 lacks printer mode 0";
    struct Case {
        const char* name;
        const char* ripMode;
        const char* printerMode;
        int chosenBefore; // an entry chosen first (no question), -1: none
        int answer;
        std::size_t questions;
        int shownAfter;
        int modeAfter;
        int ripAfter;
    };
    const std::vector<Case> cases = {
        {"APPE, OK", "1", "3", -1, IDOK, 1, fourAt, 4, 0},
        {"APPE, Cancel", "1", "3", -1, IDCANCEL, 1, threeAt, 3, 1},
        {"APPE, Cancel after another mode was chosen", "1", "3", otherAt, IDCANCEL, 1, threeAt, 3, 1},
        {"APPE, Cancel with a mode the list lacks", "1", "0", otherAt, IDCANCEL, 1, 0, 0, 1},
        {"CPSI asks nothing", "0", "3", -1, IDOK, 0, fourAt, 4, 0},
    };
    PageSheet<CPropExtra> sheet(SheetMode_Printer, PageType_Extra, Defaults13());
    sheet.Run(
        [&](CPropExtra& page, HWND hwnd) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                sheet.Reload(Defaults13({{key::BS_RIPMODE, c.ripMode}, {key::CL_PMODE, c.printerMode}}));
                page.ClearPendingFocus();
                if (c.chosenBefore >= 0)
                    SelectComboIndex(hwnd, IDC_EXTRA_PMODE, c.chosenBefore);
                services.messageBoxes.clear();
                services.AnswerMessageBox(c.answer);
                SelectComboIndex(hwnd, IDC_EXTRA_PMODE, fourAt);
                ASSERT_EQ(services.messageBoxes.size(), c.questions);
                if (c.questions != 0) {
                    EXPECT_NE(services.messageBoxes[0].style & MB_ICONWARNING, 0u);
                }
                EXPECT_EQ(ComboSel(hwnd, IDC_EXTRA_PMODE), c.shownAfter);
                if (c.answer != IDOK) {
                    EXPECT_EQ(page.GetPendingFocus(), IDC_EXTRA_PMODE);
                }
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::CL_PMODE), c.modeAfter);
                EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), c.ripAfter);
            }
        },
        PSBTN_CANCEL);
}

// The document-type lists are those of the class of the sheet's colour mode they were last filled for: an
// activation under a colour mode of another class fills them again and gives a type the new list lacks the
// default, also on the way back to the class the sheet opened with; a change within one class changes
// nothing. A page first shown after the change fills its lists for the class it shows and replaces nothing;
// the sheet's OK gives the type the default then (a colour mode of another class than the sheet opened with).
TEST_F(ImageQualityPage, DocumentTypesFollowTheColourModeClass) {
    constexpr PrinterModelT kModel = 8; // its document types differ between the classes
    const std::vector<int> classZero = DocumentTypes(0, kModel), classOne = DocumentTypes(3, kModel);
    int onlyInOne = -1;
    for (int type : classOne)
        if (std::find(classZero.begin(), classZero.end(), type) == classZero.end())
            onlyInOne = type;
    ASSERT_GE(onlyInOne, 0);
    ddb::CPrintOption defaults;
    SetDefaultSettings(defaults, kModel);
    const int byDefault = Value(defaults, key::OT_IMGS);
    ASSERT_EQ(Value(defaults, key::OT_TXTS), byDefault);
    ASSERT_NE(std::find(classZero.begin(), classZero.end(), byDefault), classZero.end());
    ASSERT_NE(byDefault, onlyInOne);
    const auto record = [&](int colourMode, int type) {
        const std::string mode = std::to_string(colourMode), shown = std::to_string(type);
        return With(
            {{key::CL_CMODE, mode.c_str()}, {key::OT_IMGS, shown.c_str()}, {key::OT_TXTS, shown.c_str()}},
            defaults);
    };
    // A colour mode the sheet and the record take (as the colour page sets it) before the page is shown
    // again, and the type then chosen in both lists (-1: none).
    struct Step {
        int colourMode;
        int chosen;
    };
    struct Case {
        const char* name;
        int openedWith; // the record's colour mode
        int type;       // its document types
        std::vector<Step> steps;
        int typeAfter;
    };
    const std::vector<Case> cases = {
        {"another class", 3, onlyInOne, {{0, -1}}, byDefault},
        {"within one class", 3, onlyInOne, {{4, -1}}, onlyInOne},
        {"back to the class the sheet opened with", 0, byDefault, {{3, onlyInOne}, {0, -1}}, byDefault},
    };
    {
        PageSheet<CPropExtra> sheet(SheetMode_Printer, PageType_Extra, record(3, onlyInOne), kModel);
        sheet.Run(
            [&](CPropExtra& page, HWND hwnd) {
                for (const Case& c : cases) {
                    SCOPED_TRACE(c.name);
                    ASSERT_TRUE(sheet.LeavePage());
                    sheet.Load(record(c.openedWith, c.type));
                    sheet.Sheet().m_Defaults.m_Record = defaults.m_Record;
                    ASSERT_TRUE(sheet.ShowPage());
                    EXPECT_EQ(page.GetShownColourModeClass(), CPropExtra::GetColourModeClass(c.openedWith));
                    for (const Step& step : c.steps) {
                        ASSERT_TRUE(sheet.LeavePage());
                        sheet.Sheet().m_ColourMode = step.colourMode;
                        page.GetRecord()->m_Record.CL_CMODE = step.colourMode;
                        ASSERT_TRUE(sheet.ShowPage());
                        EXPECT_EQ(page.GetShownColourModeClass(),
                                  CPropExtra::GetColourModeClass(step.colourMode));
                        const std::vector<int> types = DocumentTypes(step.colourMode, kModel);
                        EXPECT_EQ(ComboCount(hwnd, IDC_EXTRA_IMAGE_TYPE), static_cast<int>(types.size()));
                        if (step.chosen < 0)
                            continue;
                        const auto at = std::find(types.begin(), types.end(), step.chosen);
                        ASSERT_NE(at, types.end());
                        for (int id : {IDC_EXTRA_IMAGE_TYPE, IDC_EXTRA_TEXT_TYPE})
                            SelectComboIndex(hwnd, id, static_cast<int>(at - types.begin()));
                    }
                    ASSERT_TRUE(sheet.Confirm());
                    for (OptionKey key : {key::OT_IMGS, key::OT_TXTS})
                        EXPECT_EQ(Value(sheet.Record(), key), c.typeAfter) << key;
                }
            },
            PSBTN_CANCEL);
    }

    SCOPED_TRACE("first shown after a change of class");
    PageSheet<CPropExtra> later(SheetMode_Printer, PageType_Extra, record(3, onlyInOne), kModel);
    later.Sheet().m_Defaults.m_Record = defaults.m_Record;
    later.Sheet().m_ColourMode = 0;
    later.Sheet().m_WorkingOption.m_Record.CL_CMODE = 0;
    later.Run([&](CPropExtra& page, HWND hwnd) {
        EXPECT_EQ(page.GetShownColourModeClass(), 0);
        EXPECT_EQ(ComboCount(hwnd, IDC_EXTRA_IMAGE_TYPE), static_cast<int>(classZero.size()));
        EXPECT_EQ(ComboSel(hwnd, IDC_EXTRA_IMAGE_TYPE), 0) << "a type the list lacks shows the first entry";
        EXPECT_EQ(Value(*page.GetRecord(), key::OT_IMGS), onlyInOne) << "the activation replaces nothing";
    });
    for (OptionKey key : {key::OT_IMGS, key::OT_TXTS})
        EXPECT_EQ(Value(later.Record(), key), byDefault) << key;
}

// The framework's image-settings service after a colour-mode change on the basic page: in the build-option
// mode with imposition on an image type the new colour mode does not allow takes the default; in the printer
// mode the sheet's OK gives it the default as well (a colour mode of another class than the sheet opened
// with), though the image quality page was never shown.
TEST_F(ImageQualityPage, ColourModeChangeUpdatesTheImageSettingsUnderImposition) {
    for (SheetModeT mode : {SheetMode_BuildOpt, SheetMode_Printer}) {
        SCOPED_TRACE(mode);
        PageSheet<CPropBasic> sheet(mode, PageType_Basic,
                                    Defaults13({{key::OUT_IMPO, "1"}, {key::CL_CMODE, "3"}, {key::OT_IMGS, "9999"}}));
        sheet.Run([&](CPropBasic& page, HWND hwnd) {
            const int zeroAt = page.RowList(IDC_BASIC_COLOUR).IndexOf(0);
            ASSERT_GE(zeroAt, 0);
            SelectComboIndex(hwnd, IDC_BASIC_COLOUR, zeroAt);
        });
        EXPECT_NE(Value(sheet.Record(), key::OT_IMGS), 9999);
    }
}

TEST_F(ImageQualityDetailPage, PaneAndLabelFollowTheColourMode) {
    struct Case {
        const char* mode; // nullptr: unset
        int pane;
        int shownMode;
    };
    PageSheet<CPropExtraDetail> sheet(SheetMode_Printer, PageType_ExtraDetail, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropExtraDetail& page, HWND) {
            for (const Case& c : {Case{nullptr, 0, 1}, Case{"0", 0, 0}, Case{"1", 0, 1}, Case{"2", 0, 2},
                                  Case{"3", 1, 3}, Case{"4", 1, 4}, Case{"5", 0, 5}}) {
                SCOPED_TRACE(c.mode != nullptr ? c.mode : "unset");
                sheet.Reload(c.mode != nullptr ? With({{key::CL_CMODE, c.mode}}) : ddb::CPrintOption{});
                EXPECT_EQ(page.GetCurrentPane(), c.pane);
                for (int i = 0; i < page.GetPaneCount(); ++i)
                    EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == c.pane);
                EXPECT_EQ(page.GetModeLabelText(), platform::LoadResString(IDS_SELECTED_COLOUR_MODE) +
                                                       GetValueText_CL_CMODE(c.shownMode, 13));
                EXPECT_EQ(Text(PaneOf(page), IDC_EXTRADETAIL_MODE_LABEL), page.GetModeLabelText());
            }
        },
        PSBTN_CANCEL);
}

// In the build-option mode a special colour kind over greyscale does not choose the pane here: the pane and
// the label follow the sheet's colour mode (the other modes' pane, "グレースケール"), and its RGB
// replacements are stored.
TEST_F(ImageQualityDetailPage, BuildOptionPaneFollowsTheColourModeNotTheKind) {
    if (FindPageSlot(PageType_ExtraDetail, SheetMode_BuildOpt) < 0)
        GTEST_SKIP() << "no image quality detail page in the build-option mode";
    ddb::CPrintOption record = Defaults13({{key::CL_CMODE, "0"}, {key::OT_RGB2K, "0"}, {key::OT_RGB2G, "0"}});
    SetOptionFlag(&record, key::CL_CMODE, 1);
    PageSheet<CPropExtraDetail> sheet(SheetMode_BuildOpt, PageType_ExtraDetail, record);
    sheet.Sheet().SetColourKind(3);
    sheet.Run([&](CPropExtraDetail& page, HWND) {
        ASSERT_TRUE(sheet.LeavePage());
        sheet.Sheet().m_ColourMode = 0;
        sheet.Sheet().SetColourKind(3);
        ASSERT_TRUE(sheet.ShowPage());
        EXPECT_EQ(page.GetCurrentPane(), 0);
        EXPECT_EQ(Text(PaneOf(page), IDC_EXTRADETAIL_MODE_LABEL),
                  platform::LoadResString(IDS_SELECTED_COLOUR_MODE) + GetValueText_CL_CMODE(0, 13));
        ASSERT_TRUE(Enabled(PaneOf(page), IDC_EXTRADETAIL_RGB_BLACK));
        ClickButton(PaneOf(page), IDC_EXTRADETAIL_RGB_BLACK);
        ClickButton(PaneOf(page), IDC_EXTRADETAIL_RGB_GREY);
    });
    EXPECT_EQ(Value(sheet.Record(), key::OT_RGB2K), 1);
    EXPECT_EQ(Value(sheet.Record(), key::OT_RGB2G), 1);
}

TEST_F(ImageQualityDetailPage, RecordShowsInThePane) {
    const std::vector<int> types = DocumentTypes(-1);
    const std::string lastType = std::to_string(types.back()), secondType = std::to_string(types[1]);
    struct Case {
        Values values;
        std::function<void(HWND)> check;
    };
    const std::vector<Case> cases = {
        {{{key::CL_CMODE, "2"},
          {key::OT_IMGS, lastType.c_str()},
          {key::OT_TXTS, "777"},
          {key::OT_IMGC, "1"},
          {key::OT_TXTC, "201"},
          {key::OT_RASCC, "1"},
          {key::OT_RGB2K, "1"},
          {key::OT_RGB2G, "0"},
          {key::OT_IQISTT, "1"}},
         [&](HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_EXTRADETAIL_IMAGE_TYPE), static_cast<int>(types.size()) - 1);
             EXPECT_EQ(ComboSel(p, IDC_EXTRADETAIL_TEXT_TYPE), 0);
             EXPECT_EQ(ComboSel(p, IDC_EXTRADETAIL_IMAGE_CALIB), 1);
             EXPECT_EQ(ComboSel(p, IDC_EXTRADETAIL_TEXT_CALIB), 0);
             EXPECT_EQ(Checked(p, IDC_EXTRADETAIL_RASTER), BST_CHECKED);
             EXPECT_EQ(Checked(p, IDC_EXTRADETAIL_RGB_BLACK), BST_CHECKED);
             EXPECT_EQ(Checked(p, IDC_EXTRADETAIL_RGB_GREY), BST_UNCHECKED);
             EXPECT_EQ(Checked(p, IDC_EXTRADETAIL_APPLY_TO_TEXT), BST_CHECKED);
             EXPECT_TRUE(Enabled(p, IDC_EXTRADETAIL_APPLY_TO_TEXT));
         }},
        {{{key::CL_CMODE, "3"}, {key::OT_IMGS, secondType.c_str()}, {key::OT_RASCC, "2"}, {key::OT_IQISTT, "0"}},
         [&](HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_EXTRA_IMAGE_TYPE), 1);
             EXPECT_EQ(Checked(p, IDC_EXTRADETAIL_FULL_RASTER), BST_UNCHECKED) << "checked only for 1";
             EXPECT_EQ(Checked(p, IDC_EXTRA_APPLY_TO_TEXT), BST_UNCHECKED);
         }},
        {{{key::CL_CMODE, "0"}, {key::OT_IQISTT, "0"}},
         [&](HWND p) {
             EXPECT_EQ(Checked(p, IDC_EXTRADETAIL_APPLY_TO_TEXT), BST_CHECKED);
             EXPECT_FALSE(Enabled(p, IDC_EXTRADETAIL_APPLY_TO_TEXT));
         }},
    };
    PageSheet<CPropExtraDetail> sheet(SheetMode_Printer, PageType_ExtraDetail, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropExtraDetail& page, HWND) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(i));
                ASSERT_TRUE(sheet.LeavePage());
                sheet.Load(With(cases[i].values));
                ASSERT_TRUE(sheet.ShowPage());
                cases[i].check(PaneOf(page));
            }
        },
        PSBTN_CANCEL);
}

// Each pane stores its own options (the RGB replacements only while the other modes' pane is shown), and in
// colour modes 0 and 1 the image settings apply to text outside the template modes.
TEST_F(ImageQualityDetailPage, PaneStoresItsOwnOptions) {
    const std::vector<int> types = DocumentTypes(-1);
    struct Case {
        SheetModeT mode;
        Values record;
        std::function<void(HWND)> act;
        Values expected;
    };
    const std::string lastType = std::to_string(types.back());
    const std::vector<Case> cases = {
        {SheetMode_Printer,
         {{key::CL_CMODE, "2"}, {key::OT_RGB2K, "0"}, {key::OT_RASCC, "0"}, {key::OT_IQISTT, "0"}},
         [](HWND p) {
             ClickButton(p, IDC_EXTRADETAIL_RGB_BLACK);
             ClickButton(p, IDC_EXTRADETAIL_RASTER);
             ClickButton(p, IDC_EXTRADETAIL_APPLY_TO_TEXT);
             SelectComboIndex(p, IDC_EXTRADETAIL_IMAGE_CALIB, 2);
         },
         {{key::OT_RGB2K, "1"}, {key::OT_RASCC, "1"}, {key::OT_IQISTT, "1"}, {key::OT_IMGC, "2"}}},
        {SheetMode_Printer,
         {{key::CL_CMODE, "4"}, {key::OT_RGB2K, "0"}, {key::OT_RASCC, "0"}},
         [&](HWND p) {
             EXPECT_EQ(::GetDlgItem(p, IDC_EXTRADETAIL_RGB_BLACK), nullptr);
             ClickButton(p, IDC_EXTRADETAIL_FULL_RASTER);
             SelectComboIndex(p, IDC_EXTRA_TEXT_TYPE, static_cast<int>(types.size()) - 1);
         },
         {{key::OT_RGB2K, "0"}, {key::OT_RASCC, "1"}, {key::OT_TXTS, lastType.c_str()}}},
        {SheetMode_Printer, {{key::CL_CMODE, "1"}, {key::OT_IQISTT, "0"}}, [](HWND) {}, {{key::OT_IQISTT, "1"}}},
        {SheetMode_TempEdit, {{key::CL_CMODE, "1"}, {key::OT_IQISTT, "0"}}, [](HWND) {}, {{key::OT_IQISTT, "0"}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        if (FindPageSlot(PageType_ExtraDetail, cases[i].mode) < 0)
            continue;
        PageSheet<CPropExtraDetail> sheet(cases[i].mode, PageType_ExtraDetail, Defaults13(cases[i].record));
        sheet.Run([&](CPropExtraDetail& page, HWND) { cases[i].act(PaneOf(page)); });
        for (const auto& [key, value] : cases[i].expected)
            EXPECT_EQ(Value(sheet.Record(), key), std::stoi(value)) << key;
    }
}

} // namespace
