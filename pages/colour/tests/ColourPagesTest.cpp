// The colour pages on real controls under Wine, each case table in one sheet: what a record shows, what the
// controls store, the brightness slider and its recoloured preview, the APPE questions, the panes of the
// detail pages by colour mode and model, the photo correction composed of three controls, restore defaults
// and the bulk-edit store. (That a visit changes nothing is the invariant table's, pages_invariant_tests.)
#include "../PropColor.h"
#include "../PropColorDetail.h"
#include "../PropColorDetailCMYK.h"
#include "../PropColorDetailRGB.h"
#include "sheet/pagetest/PageSheet.h"

#include "pages/ColourPageIds.h"

#include "catalog/ValueTexts.h"
#include "controls/ControlMessages.h"
#include "controls/ControlResources.h"
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionValues.h"
#include "rules/PageItemRules.h"
#include "sheet/PageBindings.h"
#include "testsupport/Cp932.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace platform::ui::test;
using namespace pagetest;

// Moves the slider's trackbar as the user drags it (the slider tells its parent the new position).
void DragSlider(CUserSliderCtrl& slider, int position) {
    // The position goes to the trackbar first and is then announced with WM_HSCROLL carrying
    // TB_THUMBPOSITION and the trackbar's handle, the pair a finished drag sends. A handler that
    // reads the position from the message and one that reads it from the trackbar therefore see
    // the same number.
    HWND track = slider.GetTrackbar().m_hWnd;
    ::SendMessageA(track, TBM_SETPOS, TRUE, position);
    ::SendMessageA(slider.m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                   reinterpret_cast<LPARAM>(track));
    // Lets whatever the slider or the page posts in answer run before the caller reads the record,
    // the row value or the preview's pixels.
    PumpMessages();
}

// Copies the first layer of the preview's image as three bytes a pixel. The caller gives the size:
// 156 x 216 for the colour page's sample and 150 x 107 for the RGB page's. With no layer or no
// bitmap the result is empty, which the callers assert against before they compare.
std::vector<std::uint8_t> LayerPixels(CUserPreViewCtrl& preview, int width, int height) {
    const auto& layers = preview.GetImage().GetLayers();
    if (layers.empty() || !layers[0].bitmap)
        return {};
    // The size is computed in size_t, so width times height cannot overflow int. For 156 x 216 the
    // buffer is 3 * 33696 = 101088 bytes.
    std::vector<std::uint8_t> pixels(3u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The buffer's size goes with its pointer, so the copy writes no more than was allocated.
    COverlapPngImage::GetBitmapBytes(layers[0].bitmap.get(), pixels.data(), pixels.size());
    return pixels;
}
// Adds up every channel byte, a rough measure of lightness: a darker recolouring gives a smaller
// sum than the neutral picture, a lighter one a larger sum.
long long Sum(const std::vector<std::uint8_t>& pixels) {
    long long sum = 0;
    for (std::uint8_t p : pixels)
        sum += p;
    return sum;
}

// The window of the multi-mode page's current pane, or null when no pane object exists for that
// index. A null pane makes every GetDlgItem on it answer null, so the checks that follow fail
// rather than crash.
HWND PaneOf(CPropMultiModePage& page) {
    CWnd* pane = page.GetPane(page.GetCurrentPane());
    return pane != nullptr ? pane->m_hWnd : nullptr;
}
// Reads the control's own WS_VISIBLE style rather than calling IsWindowVisible. A control whose
// style says shown counts even while a hidden parent keeps it off the screen. A control that does
// not exist counts as not shown.
bool StyleShown(HWND pane, int id) {
    HWND control = ::GetDlgItem(pane, id);
    return control != nullptr && (::GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The sheet reads its lists' names from a printer profile with these entries ("User2=Warm" and the like).
void UseProfile(CPrintOptionPropSheet& sheet, const std::string& entries) {
    // The profile goes into a fixed folder under the test temp directory. CreateDirectoryA's
    // result is ignored, so a folder left by an earlier test is reused. WriteAll then replaces the
    // file's contents.
    const std::string folder = testsupport::TestTempDir() + "\\colourprofiles";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    testsupport::WriteAll(folder + "\\Colour.cps", entries);
    // Folder, name and enabled flag together make the sheet read its list names from Colour.cps.
    // The call must come before Run, because the page fills its lists as it is created and shown.
    sheet.m_ProfileFolder = folder;
    sheet.m_ProfileName = "Colour";
    sheet.m_ProfileEnabled = 1;
}

// Factory defaults of model 13 as the sheet's defaults record; answers them.
ddb::CPrintOption UseFactoryDefaults(ddb::CPrintOptionTemplate& defaults) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, 13);
    defaults.m_Record = record.m_Record;
    return record;
}

// The shown controls of the page and of its current pane whose right edge lies past the page's (a person
// would see them cut off, a group without its closing border), as "id (pixels past)" each.
std::string ControlsPastTheRightEdge(CPrintOptionPropPage& page) {
    // The page's client rectangle is converted to screen coordinates, because GetWindowRect gives
    // each child in screen coordinates and the two are compared directly.
    RECT shown{};
    page.GetClientRect(&shown);
    page.ClientToScreen(&shown);
    // Each offender is appended as "id (n pixels) " with a trailing space, so an empty string
    // means every shown control fits.
    std::string out;
    // The page's own children are checked, and for a multi-mode page also those of its current
    // pane. Pane controls are not children of the page, so the page alone would miss them.
    std::vector<HWND> parents = {page.m_hWnd};
    if (auto* multiMode = dynamic_cast<CPropMultiModePage*>(&page))
        parents.push_back(PaneOf(*multiMode));
    for (HWND parent : parents)
        for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            RECT rect{};
            ::GetWindowRect(child, &rect);
            // IsWindowVisible also needs every parent visible, so controls of hidden panes are
            // skipped. The GetParent test keeps only direct children. The pane's own window is
            // excluded, because as a parent it is judged by its children, not by its own
            // rectangle.
            if (::IsWindowVisible(child) && ::GetParent(child) == parent &&
                std::find(parents.begin(), parents.end(), child) == parents.end() && rect.right > shown.right)
                out += std::to_string(::GetDlgCtrlID(child)) + " (" +
                       std::to_string(rect.right - shown.right) + " pixels) ";
        }
    return out;
}

// Shows the page over each record (colour mode and model) in one sheet and expects every control inside it.
template <typename Page>
void ExpectEveryControlInside(int pageType, const std::vector<std::pair<Values, int>>& cases) {
    // A single sheet serves every case. Each round leaves the page, loads the record with its
    // model and shows the page again, so it chooses its pane and fills its lists for that model as
    // a user would see it. The sheet ends with cancel, so nothing is stored.
    PageSheet<Page> sheet(SheetMode_Printer, pageType, ddb::CPrintOption{});
    sheet.Run(
        [&](Page& page, HWND) {
            for (const auto& [values, model] : cases) {
                // Names the case by the text of its first value (the colour mode in every table
                // used here) and the model. An empty value list prints only the model.
                SCOPED_TRACE(std::string(values.empty() ? "" : values.front().second) + " model " +
                             std::to_string(model));
                // ASSERT inside the lambda returns from the lambda, so a page that will not leave
                // or show stops the remaining cases instead of checking a stale pane.
                ASSERT_TRUE(sheet.LeavePage());
                sheet.Load(With(values), model);
                ASSERT_TRUE(sheet.ShowPage());
                EXPECT_EQ(ControlsPastTheRightEdge(page), "");
            }
        },
        PSBTN_CANCEL);
}

// ---- Colour page
// -----------------------------------------------------------------------------------------------------------

class ColourPage : public ::testing::Test {
protected:
    // Holds the scripted message-box answers and records each box the page shows. Tests read
    // messageBoxes to prove a question came up exactly once, or not at all.
    ScriptedServices services;
};

// The list's index of a colour mode. The list's order depends on the model (model 13 offers 1, 3,
// 4, 0), so tests choose and compare through this index rather than the raw mode number.
int ColourModeIndex(CPropColor& page, int mode) {
    return page.RowList(IDC_COLOR_MODE).IndexOf(mode);
}

// Each case reloads one record into the same sheet and checks a control. Values a control cannot
// show fall back to index 0 (mode 99, image adjustment 150 past a list of 101). The brightness
// slider sits at the stored level minus 5: 0 shows -5, 10 shows 5, while unset (-1) and 20 show 0.
TEST_F(ColourPage, RecordShowsInTheControls) {
    struct Case {
        Values values;
        std::function<void(CPropColor&, HWND)> check;
    };
    // Every case starts from an empty record plus its own values, so a key a case does not name is
    // unset when it is checked.
    const std::vector<Case> cases = {
        {{{key::CL_CMODE, "3"}},
         [](CPropColor& c, HWND p) { EXPECT_EQ(ComboSel(p, IDC_COLOR_MODE), ColourModeIndex(c, 3)); }},
        {{{key::CL_CMODE, "99"}}, [](CPropColor&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_COLOR_MODE), 0); }},
        {{{key::OT_RASCC, "1"}},
         [](CPropColor&, HWND p) { EXPECT_EQ(Checked(p, IDC_COLOR_RASTER), BST_CHECKED); }},
        {{{key::CL_ADUSRI, "7"}, {key::CL_ADUSRT, "100"}, {key::CL_ADUSR, "42"}},
         [](CPropColor&, HWND p) {
             // The adjustment lists hold 101 entries, values 0 to 100, so an entry's index equals
             // its value: 7, 100 and 42 select those indices.
             EXPECT_EQ(ComboCount(p, IDC_COLOR_IMAGE_ADJUST), 101);
             EXPECT_EQ(ComboSel(p, IDC_COLOR_IMAGE_ADJUST), 7);
             EXPECT_EQ(ComboSel(p, IDC_COLOR_TEXT_ADJUST), 100);
             EXPECT_EQ(ComboSel(p, IDC_COLOR_ADJUST), 42);
         }},
        {{{key::CL_ADUSRI, "150"}},
         [](CPropColor&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_COLOR_IMAGE_ADJUST), 0); }},
        {{{key::CL_TCFI, "12"}, {key::CL_TCFC, "3"}},
         [](CPropColor&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_COLOR_IMAGE_DENSITY), 12);
             EXPECT_EQ(ComboSel(p, IDC_COLOR_TEXT_DENSITY), 3);
         }},
        {{{key::CL_CISTT, "1"}},
         [](CPropColor&, HWND p) { EXPECT_EQ(Checked(p, IDC_COLOR_APPLY_TO_TEXT), BST_CHECKED); }},
        {{{key::OT_BRIGT, "-1"}},
         [](CPropColor& c, HWND) {
             // An unset brightness puts the thumb in the middle and the row value at 5, the level
             // position 0 stands for.
             EXPECT_EQ(c.BrightnessSlider().GetPos(), 0);
             EXPECT_EQ(c.RowValue(IDC_COLOR_BRIGHTNESS), 5);
         }},
        {{{key::OT_BRIGT, "0"}}, [](CPropColor& c, HWND) { EXPECT_EQ(c.BrightnessSlider().GetPos(), -5); }},
        {{{key::OT_BRIGT, "10"}}, [](CPropColor& c, HWND) { EXPECT_EQ(c.BrightnessSlider().GetPos(), 5); }},
        {{{key::OT_BRIGT, "20"}}, [](CPropColor& c, HWND) { EXPECT_EQ(c.BrightnessSlider().GetPos(), 0); }},
    };
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
    // Counts the cases that ran. If Run never reached the lambda, the count stays 0 and the check
    // after the run fails instead of passing with nothing checked.
    int shown = 0;
    sheet.Run(
        [&](CPropColor& page, HWND window) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.values.front().first) + "=" + c.values.front().second);
                sheet.Reload(With(c.values));
                c.check(page, window);
                ++shown;
            }
        },
        PSBTN_CANCEL);
    // Every case must have been reached, so a case that ends the lambda early cannot go unnoticed.
    EXPECT_EQ(shown, static_cast<int>(cases.size()));
}

// Control actions -> record out; values the page cannot show stay unless their control changes.
TEST_F(ColourPage, ControlsStoreIntoTheRecord) {
    // Each of these values lies outside what its control can show: mode 99, 7 for a tick box, 150
    // and 400 past their lists, -5 below one, and 20 past the brightness levels 0 to 10. The odd
    // cases check that an untouched control leaves such a value as stored.
    const Values odd = {{key::CL_CMODE, "99"}, {key::OT_RASCC, "7"},   {key::CL_ADUSRI, "150"},
                        {key::CL_TCFI, "400"}, {key::CL_ADUSRT, "-5"}, {key::OT_BRIGT, "20"}};
    struct Case {
        Values record;
        std::function<void(CPropColor&, HWND)> act;
        Values expected;
    };
    // A case reloads its record, acts on one control, commits, and compares the named keys. A
    // slider position p stores p + 5, so -3 stores 2 and 5 stores 10. With no action, brightness
    // and colour mode stay unset (-1).
    const std::vector<Case> cases = {
        {{},
         [](CPropColor& c, HWND p) { SelectComboIndex(p, IDC_COLOR_MODE, ColourModeIndex(c, 0)); },
         {{key::CL_CMODE, "0"}}},
        {{}, [](CPropColor&, HWND p) { ClickButton(p, IDC_COLOR_RASTER); }, {{key::OT_RASCC, "1"}}},
        {{},
         [](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_IMAGE_ADJUST, 9); },
         {{key::CL_ADUSRI, "9"}}},
        {{},
         [](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_IMAGE_DENSITY, 5); },
         {{key::CL_TCFI, "5"}}},
        {{}, [](CPropColor&, HWND p) { ClickButton(p, IDC_COLOR_APPLY_TO_TEXT); }, {{key::CL_CISTT, "1"}}},
        {{},
         [](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_TEXT_ADJUST, 3); },
         {{key::CL_ADUSRT, "3"}}},
        {{},
         [](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_TEXT_DENSITY, 2); },
         {{key::CL_TCFC, "2"}}},
        {{},
         [](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_ADJUST, 100); },
         {{key::CL_ADUSR, "100"}}},
        {{}, [](CPropColor& c, HWND) { DragSlider(c.BrightnessSlider(), -3); }, {{key::OT_BRIGT, "2"}}},
        {{}, [](CPropColor& c, HWND) { DragSlider(c.BrightnessSlider(), 5); }, {{key::OT_BRIGT, "10"}}},
        {{}, [](CPropColor&, HWND) {}, {{key::OT_BRIGT, "-1"}, {key::CL_CMODE, "-1"}}},
        {odd,
         [](CPropColor&, HWND p) { SelectComboIndex(p, IDC_COLOR_TEXT_DENSITY, 1); },
         {{key::OT_BRIGT, "20"},
          {key::CL_ADUSRI, "150"},
          {key::CL_TCFC, "1"},
          {key::CL_CMODE, "99"},
          {key::OT_RASCC, "7"}}},
        {odd, [](CPropColor& c, HWND) { DragSlider(c.BrightnessSlider(), 1); }, {{key::OT_BRIGT, "6"}}},
    };
    // One sheet for all cases: each round reloads the record, so a value a previous case stored
    // does not carry over.
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColor& page, HWND window) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(i));
                sheet.Reload(With(cases[i].record));
                cases[i].act(page, window);
                // Confirm commits the page into the record. A refused commit stops the lambda
                // here, before a stale record is compared.
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Differences(sheet.Record(), cases[i].expected), "");
            }
        },
        PSBTN_CANCEL);
    // None of the actions may raise a question or an error box.
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Starts from an empty record, so the first picture is the neutral one. The thumb at -3 darkens
// the sample and at 4 lightens it, and the row value is then 4 + 5 = 9. Back at 0 the bytes equal
// the neutral ones exactly, so each recolouring starts from the unchanged sample, not from the
// last colours.
TEST_F(ColourPage, SliderRecoloursThePreview) {
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
    sheet.Run([&](CPropColor& page, HWND) {
        const std::vector<std::uint8_t> neutral = LayerPixels(page.Preview(), 156, 216);
        ASSERT_FALSE(neutral.empty());
        DragSlider(page.BrightnessSlider(), -3);
        EXPECT_LT(Sum(LayerPixels(page.Preview(), 156, 216)), Sum(neutral));
        DragSlider(page.BrightnessSlider(), 4);
        EXPECT_GT(Sum(LayerPixels(page.Preview(), 156, 216)), Sum(neutral));
        EXPECT_EQ(page.RowValue(IDC_COLOR_BRIGHTNESS), 9);
        DragSlider(page.BrightnessSlider(), 0);
        EXPECT_EQ(LayerPixels(page.Preview(), 156, 216), neutral);
    });
}

// A loaded brightness moves the thumb where its position says and recolours the preview.
TEST_F(ColourPage, LoadedBrightnessMovesTheThumbAndRecoloursThePreview) {
    // Each stored level is loaded and the thumb and the picture are checked. "5" and unset ("-1")
    // mean position 0, "0" means -5, "8" means 3, "10" means 5.
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColor& page, HWND) {
            const long long neutral = Sum(LayerPixels(page.Preview(), 156, 216));
            for (const auto& [value, position] : std::vector<std::pair<const char*, int>>{
                     {"5", 0}, {"0", -5}, {"8", 3}, {"-1", 0}, {"10", 5}}) {
                SCOPED_TRACE(value);
                sheet.Reload(With({{key::OT_BRIGT, value}}));
                HWND track = page.BrightnessSlider().GetTrackbar().m_hWnd;
                RECT thumb{}, channel{};
                ::SendMessageA(track, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
                ::SendMessageA(track, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
                // The thumb's centre in trackbar coordinates, the same coordinates as the channel
                // rectangle it is compared with.
                const long centre = (thumb.left + thumb.right) / 2;
                // Positions -5 to 5 map linearly onto the channel: position 3 lies (3 + 5) / 10 =
                // 80 % of the way from the channel's left end. Up to 8 pixels of difference are
                // allowed for the thumb's and channel's own margins.
                const long expected = channel.left + (channel.right - channel.left) * (position + 5) / 10;
                EXPECT_NEAR(centre, expected, 8);
                const long long sum = Sum(LayerPixels(page.Preview(), 156, 216));
                // The sign of the position decides the picture: negative is darker than neutral
                // and positive lighter. At 0 both comparisons must be false, so the sum equals the
                // neutral one.
                EXPECT_EQ(sum < neutral, position < 0);
                EXPECT_EQ(sum > neutral, position > 0);
            }
        },
        PSBTN_CANCEL);
}

// A record in colour mode 1 with BS_RIPMODE 1 makes choosing mode 4 ask a question once. OK keeps
// mode 4 in the list and the sheet, and stores RIP mode 0. Cancel puts mode 1 back, queues the
// focus on the colour-mode list and leaves RIP mode 1.
TEST_F(ColourPage, ColourModeFourAgainstApPEAsksBothWays) {
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColor& page, HWND p) {
            for (int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer);
                services.messageBoxes.clear();
                // The answer is scripted before the reload and the selection, so the box the
                // selection raises takes it.
                services.AnswerMessageBox(answer);
                sheet.Reload(With({{key::CL_CMODE, "1"}, {key::BS_RIPMODE, "1"}}));
                SelectComboIndex(p, IDC_COLOR_MODE, ColourModeIndex(page, 4));
                EXPECT_EQ(ComboSel(p, IDC_COLOR_MODE), ColourModeIndex(page, answer == IDOK ? 4 : 1));
                EXPECT_EQ(sheet.Sheet().m_ColourMode, answer == IDOK ? 4 : 1);
                if (answer != IDOK) {
                    EXPECT_EQ(page.GetPendingFocus(), IDC_COLOR_MODE);
                }
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), answer == IDOK ? 0 : 1);
                EXPECT_EQ(Value(sheet.Record(), key::CL_CMODE), answer == IDOK ? 4 : 1);
            }
        },
        PSBTN_CANCEL);
}

// A colour page whose commit refuses every leave while it is told to (as a check of the page would refuse
// it): what leaving does before the commit is done all the same.
class CColourPageRefusingLeave : public CPropColor {
public:
    // While set, every commit fails with a message tied to the colour-mode list. The test answers
    // that message, and it counts as one box.
    bool refuse = false;
    int Validate() override {
        return refuse ? FailWithMessage("refused", IDC_COLOR_MODE) : CPropColor::Validate();
    }
};

// Leaving the page makes the colour mode the list shows the sheet's, before the commit: a mode chosen without
// a change notification, the record's where the list has it, and the first entry the list shows for a mode
// the model's list lacks (model 13 offers 1, 3, 4, 0), also when the commit then refuses the leave (which
// stores nothing). An untouched record keeps its value.
TEST_F(ColourPage, LeavingMakesTheShownColourModeTheSheets) {
    // A case gives the stored mode, the mode chosen in the list without a notification, the
    // sheet's mode expected after leaving, and whether the commit refuses.
    struct Case {
        const char* stored;
        int chosen;    // the mode selected in the list without a notification (-1: none)
        int sheetMode; // the sheet's colour mode once the page was left
        bool refused = false; // the commit refuses the leave
    };
    // Model 13 lacks mode 2 and 99, and -1 is unset, so these show the list's first entry, 1, and
    // the sheet's mode becomes 1. Modes 3 and 0 are in the list and carry over as stored, and a
    // chosen 3 wins over the stored 1.
    const std::vector<Case> cases = {{"1", 3, 3},       {"3", -1, 3},       {"0", -1, 0},
                                     {"2", -1, 1},      {"99", -1, 1},      {"-1", -1, 1},
                                     {"1", 3, 3, true}, {"2", -1, 1, true}, {"0", -1, 0, true}};
    PageSheet<CColourPageRefusingLeave> sheet(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
    sheet.Run(
        [&](CColourPageRefusingLeave& page, HWND p) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string("CL_CMODE ") + c.stored + " chosen " + std::to_string(c.chosen) +
                             (c.refused ? ", leave refused" : ""));
                // Kept to prove that a refused leave stores nothing and that an untouched list
                // keeps the stored text, even where the sheet's mode became 1.
                const ddb::CPrintOption original = With({{key::CL_CMODE, c.stored}});
                page.refuse = false;
                sheet.Reload(original);
                // Seven is in none of the model's modes, so a mode found on the sheet after
                // leaving can only have been written by leaving.
                sheet.Sheet().m_ColourMode = 7; // none of the model's modes
                // CB_SETCURSEL sends no selection-change notification, so the page learns of this
                // choice only when it is left.
                if (c.chosen != -1)
                    ::SendDlgItemMessageA(p, IDC_COLOR_MODE, CB_SETCURSEL,
                                          static_cast<WPARAM>(ColourModeIndex(page, c.chosen)), 0);
                if (c.refused) {
                    page.refuse = true;
                    services.AnswerMessageBox(IDOK);
                    // The leave fails because the commit refuses, yet the sheet's colour mode has
                    // already been set, while the working record must still match the original
                    // byte for byte.
                    ASSERT_FALSE(sheet.LeavePage());
                    EXPECT_EQ(sheet.Sheet().m_ColourMode, c.sheetMode);
                    EXPECT_TRUE(SameBytes(sheet.Sheet().m_WorkingOption, original))
                        << "a refused leave stored";
                    ASSERT_EQ(services.messageBoxes.size(), 1u);
                    services.messageBoxes.clear();
                    page.refuse = false;
                    // A refused leave keeps the page shown, so this round skips the show and the
                    // commit below.
                    continue;
                }
                // On a leave that succeeds, the page is shown again and committed. The stored
                // CL_CMODE is then the chosen mode, or else exactly the stored text, so "2", "99"
                // and "-1" survive although the sheet's mode is 1.
                ASSERT_TRUE(sheet.LeavePage());
                EXPECT_EQ(sheet.Sheet().m_ColourMode, c.sheetMode);
                ASSERT_TRUE(sheet.ShowPage());
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(GetOptionValue(&sheet.Record(), key::CL_CMODE),
                          c.chosen != -1 ? std::to_string(c.chosen)
                                         : GetOptionValue(&original, key::CL_CMODE));
            }
            // Only the refusals' boxes were shown, and each was cleared where it came, so none may
            // remain.
            EXPECT_TRUE(services.messageBoxes.empty());
        },
        PSBTN_CANCEL);
}

TEST_F(ColourPage, ApplyToTextFollowsTheRulesAndEditButtonsStayHidden) {
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
    sheet.Run([&](CPropColor&, HWND p) {
        // The three edit buttons stay hidden whatever the record holds. Ticking "apply to text"
        // then disables both the text adjustment and the text density lists.
        for (int id : {IDC_COLOR_IMAGE_EDIT, IDC_COLOR_TEXT_EDIT, IDC_COLOR_ADJUST_EDIT})
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(p, id))) << id;
        EXPECT_TRUE(Enabled(p, IDC_COLOR_TEXT_ADJUST));
        ClickButton(p, IDC_COLOR_APPLY_TO_TEXT);
        EXPECT_FALSE(Enabled(p, IDC_COLOR_TEXT_ADJUST));
        EXPECT_FALSE(Enabled(p, IDC_COLOR_TEXT_DENSITY));
    });
}

// "標準に戻す" then OK stores what the page shows: the defaults, the brightness included (the page used to
// keep its own brightness value apart from the controls).
TEST_F(ColourPage, RestoreDefaultsStoresTheDefaults) {
    // Starts from a record whose values differ from model 13's factory defaults, so a key restore
    // leaves alone shows up in the comparison after the run.
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color,
                                With({{key::OT_BRIGT, "8"},
                                      {key::CL_ADUSRI, "4"},
                                      {key::CL_CMODE, "3"},
                                      {key::CL_TCFC, "9"},
                                      {key::OT_RASCC, "1"}}));
    const ddb::CPrintOption defaults = UseFactoryDefaults(sheet.Sheet().m_Defaults);
    sheet.Run([&](CPropColor& page, HWND window) {
        // A stored 8 puts the thumb at 8 - 5 = 3 before the restore.
        EXPECT_EQ(page.BrightnessSlider().GetPos(), 3);
        ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS);
        // After restore, the row value and the sheet's colour mode are the defaults' own. Because
        // the run ends without cancel, the record compared below holds what the page shows.
        EXPECT_EQ(page.RowValue(IDC_COLOR_BRIGHTNESS), Value(defaults, key::OT_BRIGT));
        EXPECT_EQ(sheet.Sheet().m_ColourMode, Value(defaults, key::CL_CMODE));
    });
    for (OptionKey key : {key::OT_BRIGT, key::CL_ADUSRI, key::CL_CMODE, key::CL_TCFC, key::OT_RASCC})
        EXPECT_EQ(Value(sheet.Record(), key), Value(defaults, key)) << key;
}

// Mended: the preview stood past the page's right edge where the dialog font makes the page narrower than
// its tuned place needs. It stands beside the slider, and inside the page wherever the page holds both (the
// settings window's does; the narrower page of this test's sheet does not).
TEST_F(ColourPage, PreviewStandsBesideTheSliderInsideThePage) {
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
    sheet.Run([&](CPropColor& page, HWND) {
        // Window rectangles are mapped into the page's client coordinates, so they compare with
        // the page's client rectangle.
        const auto rect = [&](HWND window) {
            RECT r{};
            ::GetWindowRect(window, &r);
            page.ScreenToClient(&r);
            return r;
        };
        RECT shown{};
        page.GetClientRect(&shown);
        const RECT slider = rect(page.BrightnessSlider().m_hWnd);
        const RECT preview = rect(page.Preview().m_hWnd);
        // The preview lies right of the slider, whatever the page's width.
        EXPECT_GT(preview.left, slider.right);
        // The preview must fit only where the page has room for the slider, an 8-pixel gap, the
        // preview and a further 8-pixel margin. The sheet of this test can be narrower than that.
        if (shown.right >= slider.right + 8 + (preview.right - preview.left) + 8) {
            EXPECT_LE(preview.right, shown.right);
        }
        // The same rule for a page as wide as the settings window's (the sheet sizes its pages).
        ::SetWindowPos(page.m_hWnd, nullptr, 0, 0, 507, shown.bottom,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        EXPECT_LE(rect(page.Preview().m_hWnd).right, 507);
        EXPECT_GT(rect(page.Preview().m_hWnd).left, slider.right);
    });
}

// The adjustment and density lists take the names the printer profile gives their numbered entries.
TEST_F(ColourPage, ProfileNamesNameTheAdjustmentLists) {
    // The profile gives names to entries 2 and 1 out of order. Each list keeps its 101 entries,
    // and entry 2 reads "2-Warm", its number, a dash and the name. The stored 2 stays selected and
    // is stored back as 2.
    PageSheet<CPropColor> sheet(SheetMode_Printer, PageType_Color, With({{key::CL_ADUSRI, "2"}}));
    UseProfile(sheet.Sheet(), "User2=Warm\r\nUser1=Cool\r\n");
    sheet.Run([&](CPropColor&, HWND p) {
        for (int id : {IDC_COLOR_IMAGE_ADJUST, IDC_COLOR_TEXT_ADJUST, IDC_COLOR_ADJUST}) {
            EXPECT_EQ(ComboCount(p, id), 101) << id;
            char text[64] = {};
            ::SendDlgItemMessageA(p, id, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text));
            EXPECT_EQ(std::string(text), "2-Warm") << id;
        }
        EXPECT_EQ(ComboSel(p, IDC_COLOR_IMAGE_ADJUST), 2);
    });
    EXPECT_EQ(Value(sheet.Record(), key::CL_ADUSRI), 2);
}

// ---- Colour detail page
// ----------------------------------------------------------------------------------------------------

class ColourDetailPage : public ::testing::Test {
protected:
    // Same scripted message boxes as the colour page's fixture, for the detail pages' tests.
    ScriptedServices services;
};

// Shows the page over the record (and model): the host hands the sheet the record while the page is not
// shown, so the page chooses its pane and fills its lists for the model as it is shown again.
template <typename Page>
void ShowOver(PageSheet<Page>& sheet, const ddb::CPrintOption& record, int model = 13) {
    // The record is loaded only while the page is not shown, as the host hands it over, so showing
    // the page again chooses its pane and fills its lists for the model.
    ASSERT_TRUE(sheet.LeavePage());
    sheet.Load(record, model);
    ASSERT_TRUE(sheet.ShowPage());
}

// Unset and modes 0 to 2 take pane 0, mode 3 pane 1 and mode 4 pane 2. Only the current pane is
// visible. The label reads the fixed prefix and the mode's text for model 13, and an unset mode is
// labelled as mode 1.
TEST_F(ColourDetailPage, PaneAndLabelFollowTheColourMode) {
    struct Case {
        const char* mode; // nullptr: unset
        int pane;
        int shownMode;
    };
    PageSheet<CPropColorDetail> sheet(SheetMode_Printer, PageType_ColorDetail, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetail& page, HWND) {
            for (const Case& c : {Case{nullptr, 0, 1}, Case{"0", 0, 0}, Case{"1", 0, 1}, Case{"2", 0, 2},
                                  Case{"3", 1, 3}, Case{"4", 2, 4}}) {
                SCOPED_TRACE(c.mode != nullptr ? c.mode : "unset");
                sheet.Reload(c.mode != nullptr ? With({{key::CL_CMODE, c.mode}}) : ddb::CPrintOption{});
                EXPECT_EQ(page.GetCurrentPane(), c.pane);
                for (int i = 0; i < page.GetPaneCount(); ++i)
                    EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == c.pane);
                EXPECT_EQ(page.GetModeLabelText(), testsupport::Cp932("選択されているカラーモード：") +
                                                       GetValueText_CL_CMODE(c.shownMode, 13));
                EXPECT_EQ(TextOf(::GetDlgItem(PaneOf(page), IDC_DETAIL_MODE_LABEL)), page.GetModeLabelText());
            }
        },
        PSBTN_CANCEL);
}

// Checks the controls of whichever pane the record's mode selects. A pane's lists for CL_TOTO2,
// CL_RPCL, CL_ILCL and CL_PRPR show a value as its index. Out-of-range values (9, 500, 7) and
// unset ones show no entry (-1), not index 0 as the colour page's lists do.
TEST_F(ColourDetailPage, RecordShowsInThePane) {
    struct Case {
        Values values;
        int model;
        std::function<void(HWND)> check;
    };
    const std::vector<Case> cases = {
        {{{key::CL_TOTO2, "3"}, {key::CL_RPCL, "7"}},
         13,
         [](HWND p) {
             // Six entries for CL_TOTO2 and 101 for CL_RPCL, values 0 to 100, so 3 and 7 select
             // those indices.
             EXPECT_EQ(ComboCount(p, IDC_DETAIL_TOTO2), 6);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO2), 3);
             EXPECT_EQ(ComboCount(p, IDC_DETAIL_RPCL), 101);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_RPCL), 7);
         }},
        {{{key::CL_TOTO2, "9"}, {key::CL_RPCL, "500"}},
         13,
         [](HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO2), -1);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_RPCL), -1);
         }},
        {{{key::CL_CMODE, "3"},
          {key::CL_UNOBJ, "1"},
          {key::CL_ILCL, "1"},
          {key::CL_PRPR, "5"},
          {key::CL_TOTO, "3"}},
         13,
         [](HWND p) {
             EXPECT_EQ(Checked(p, IDC_DETAIL_UNOBJ), BST_CHECKED);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_ILCL), 1);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_PRPR), 5);
             // Model type 13 has three CL_TOTO entries and maps 3 to index 2. Model 2's list of
             // five shows 3 at index 3, so the mapping depends on the model.
             EXPECT_EQ(ComboCount(p, IDC_DETAIL_TOTO), 3);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO), 2); // 3 shows as "濃く" on model type 13
         }},
        {{{key::CL_CMODE, "4"}, {key::CL_TOTO, "1"}},
         13,
         [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO), 0); }},
        // An unset or unlisted illustration class shows no entry, as the index-valued lists of the page do.
        {{{key::CL_CMODE, "3"}, {key::CL_ILCL, "-1"}},
         13,
         [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_DETAIL_ILCL), -1); }},
        {{{key::CL_CMODE, "3"}, {key::CL_ILCL, "7"}},
         13,
         [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_DETAIL_ILCL), -1); }},
        {{{key::CL_CMODE, "4"}, {key::CL_TOTO, "1"}},
         14,
         [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO), 0); }},
        {{{key::CL_CMODE, "3"}, {key::CL_TOTO, "3"}},
         2,
         [](HWND p) {
             EXPECT_EQ(ComboCount(p, IDC_DETAIL_TOTO), 5);
             EXPECT_EQ(ComboSel(p, IDC_DETAIL_TOTO), 3);
         }},
    };
    PageSheet<CPropColorDetail> sheet(SheetMode_Printer, PageType_ColorDetail, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetail& page, HWND) {
            // ShowOver and not Reload, because the model changes between cases and the lists must
            // be filled for each one's model.
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(i));
                ShowOver(sheet, With(cases[i].values), cases[i].model);
                cases[i].check(PaneOf(page));
            }
        },
        PSBTN_CANCEL);
}

// A pane stores its own options only; the keys of the other panes keep their record values.
TEST_F(ColourDetailPage, PaneStoresOnlyItsOwnOptions) {
    // Each case loads a record, acts on the pane its mode selects, commits, and expects the keys
    // of the other panes unchanged. Mode 3 keeps CL_TOTO2 and CL_RPCL, and choosing entry 1 of
    // CL_TOTO stores 2. Pane 0 keeps CL_PRPR 77. Mode 4 leaves CL_UNOBJ unset at -1.
    struct Case {
        Values record;
        std::function<void(HWND)> act;
        Values expected;
    };
    const std::vector<Case> cases = {
        {{{key::CL_CMODE, "3"}, {key::CL_TOTO2, "4"}, {key::CL_RPCL, "9"}, {key::CL_TOTO, "3"}},
         [](HWND p) {
             SelectComboIndex(p, IDC_DETAIL_TOTO, 1);
             SelectComboIndex(p, IDC_DETAIL_ILCL, 1);
             SelectComboIndex(p, IDC_DETAIL_PRPR, 42);
             ClickButton(p, IDC_DETAIL_UNOBJ);
         },
         // CL_TOTO 2: the middle entry of model type 13's list.
         {{key::CL_TOTO, "2"},
          {key::CL_ILCL, "1"},
          {key::CL_PRPR, "42"},
          {key::CL_UNOBJ, "1"},
          {key::CL_TOTO2, "4"},
          {key::CL_RPCL, "9"}}},
        {{{key::CL_PRPR, "77"}},
         [](HWND p) {
             SelectComboIndex(p, IDC_DETAIL_TOTO2, 5);
             SelectComboIndex(p, IDC_DETAIL_RPCL, 100);
         },
         {{key::CL_TOTO2, "5"}, {key::CL_RPCL, "100"}, {key::CL_PRPR, "77"}}},
        {{{key::CL_CMODE, "4"}, {key::CL_ILCL, "1"}, {key::CL_TOTO2, "2"}},
         [](HWND p) { SelectComboIndex(p, IDC_DETAIL_PRPR, 3); },
         {{key::CL_PRPR, "3"}, {key::CL_ILCL, "1"}, {key::CL_TOTO2, "2"}, {key::CL_UNOBJ, "-1"}}},
        {{{key::CL_CMODE, "4"}, {key::CL_TOTO, "3"}}, [](HWND) {}, {{key::CL_TOTO, "3"}}},
    };
    PageSheet<CPropColorDetail> sheet(SheetMode_Printer, PageType_ColorDetail, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetail& page, HWND) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(i));
                sheet.Reload(With(cases[i].record));
                cases[i].act(PaneOf(page));
                // Lets the pane's notifications for the clicks and selections run before the
                // commit reads the controls.
                PumpMessages();
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Differences(sheet.Record(), cases[i].expected), "");
            }
        },
        PSBTN_CANCEL);
}

// The monochrome-priority button writes CL_RIKS 2, CL_RTKS 2 and CL_BLHD 1 into the sheet's
// working record at once, with no commit. Leaving the page keeps them, and the final record holds
// them.
TEST_F(ColourDetailPage, MonochromePriorityWritesAtOnceAndSurvivesLeaving) {
    PageSheet<CPropColorDetail> sheet(SheetMode_Printer, PageType_ColorDetail, With({{key::CL_CMODE, "3"}}));
    sheet.Run([&](CPropColorDetail& page, HWND) {
        ClickButton(PaneOf(page), IDC_DETAIL_MONO_PRIORITY);
        PumpMessages();
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, key::CL_RIKS), 2);
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, key::CL_RTKS), 2);
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, key::CL_BLHD), 1);
        EXPECT_TRUE(sheet.LeavePage());
        EXPECT_EQ(Value(sheet.Sheet().m_WorkingOption, key::CL_RIKS), 2) << "after leaving";
    });
    EXPECT_EQ(Value(sheet.Record(), key::CL_RIKS), 2);
    EXPECT_EQ(Value(sheet.Record(), key::CL_BLHD), 1);
}

TEST_F(ColourDetailPage, RestoreDefaultsStoresTheDefaults) {
    PageSheet<CPropColorDetail> sheet(SheetMode_Printer, PageType_ColorDetail,
                                      With({{key::CL_CMODE, "3"},
                                            {key::CL_UNOBJ, "1"},
                                            {key::CL_ILCL, "1"},
                                            {key::CL_PRPR, "12"},
                                            {key::CL_TOTO, "3"}}));
    // Factory defaults of model 13 become the sheet's defaults before Run, so the restore button
    // reads them.
    const ddb::CPrintOption defaults = UseFactoryDefaults(sheet.Sheet().m_Defaults);
    // The defaults' colour mode is not this pane's: restore keeps the pane and shows the defaults in it.
    sheet.Run([&](CPropColorDetail& page, HWND window) {
        ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS);
        // CL_PRPR's list shows a value as its index, so the selection after restore equals the
        // defaults' value.
        EXPECT_EQ(ComboSel(PaneOf(page), IDC_DETAIL_PRPR), Value(defaults, key::CL_PRPR));
    });
    for (OptionKey key : {key::CL_UNOBJ, key::CL_ILCL, key::CL_PRPR, key::CL_TOTO})
        EXPECT_EQ(Value(sheet.Record(), key), Value(defaults, key)) << key;
}

TEST_F(ColourDetailPage, EveryControlLiesWithinThePage) {
    // Modes 1, 3 and 4 put panes 0, 1 and 2 in turn on model 13.
    ExpectEveryControlInside<CPropColorDetail>(
        PageType_ColorDetail,
        {{{{key::CL_CMODE, "1"}}, 13}, {{{key::CL_CMODE, "3"}}, 13}, {{{key::CL_CMODE, "4"}}, 13}});
}

// ---- CMYK colour detail page
// -----------------------------------------------------------------------------------------------

class CmykDetailPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// Same mode-to-pane mapping as the colour detail page. The sample picture's parent is pane 0, even
// while another pane is current. It holds exactly one layer with a bitmap after every reload, so
// reloading never adds a layer.
TEST_F(CmykDetailPage, PaneFollowsTheColourMode) {
    PageSheet<CPropColorDetailCMYK> sheet(SheetMode_Printer, PageType_ColorDetailCMYK, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetailCMYK& page, HWND) {
            for (const auto& [mode, pane] : std::vector<std::pair<const char*, int>>{
                     {nullptr, 0}, {"0", 0}, {"1", 0}, {"2", 0}, {"3", 1}, {"4", 2}}) {
                SCOPED_TRACE(mode != nullptr ? mode : "unset");
                sheet.Reload(mode != nullptr ? With({{key::CL_CMODE, mode}}) : ddb::CPrintOption{});
                EXPECT_EQ(page.GetCurrentPane(), pane);
                for (int i = 0; i < page.GetPaneCount(); ++i)
                    EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == pane);
                EXPECT_EQ(TextOf(::GetDlgItem(PaneOf(page), IDC_CMYK_MODE_LABEL)), page.GetModeLabelText());
                // The sample picture lives on the standard pane and is loaded once.
                ASSERT_NE(page.Preview().m_hWnd, nullptr);
                EXPECT_EQ(::GetParent(page.Preview().m_hWnd), page.GetPane(0)->m_hWnd);
                ASSERT_EQ(page.Preview().GetImage().GetLayers().size(), 1u);
                EXPECT_TRUE(static_cast<bool>(page.Preview().GetImage().GetLayers()[0].bitmap));
            }
        },
        PSBTN_CANCEL);
}

// Mode 1 puts pane 0 and modes 3 and 4 panes 1 and 2. The profile list of 100 entries and the
// image intent list of 5 show a value as its index. The text intent list of four does not: 4 shows
// index 3 and 2 shows index 0.
TEST_F(CmykDetailPage, RecordShowsInThePane) {
    struct Case {
        Values values;
        std::function<void(HWND)> check;
    };
    const std::vector<Case> cases = {
        {{{key::CL_CMYKM, "1"}, {key::CL_PDFXINT, "1"}},
         [](HWND p) {
             EXPECT_EQ(Checked(p, IDC_CMYK_CORRECTION), BST_CHECKED);
             EXPECT_EQ(Checked(p, IDC_CMYK_PDFX_INTENT), BST_CHECKED);
             EXPECT_GT(ComboCount(p, IDC_CMYK_SIMULATION), 0);
         }},
        {{{key::CL_CMODE, "3"},
          {key::CL_CMUP, "1"},
          {key::CL_BLHD, "1"},
          {key::CL_CIPR, "4"},
          {key::CL_CICR, "3"},
          {key::CL_PFSI, "1"},
          {key::CL_RTNI, "1"},
          {key::CL_RTRI, "1"},
          {key::CL_CTPR, "99"},
          {key::CL_CTCR, "4"},
          {key::CL_PFSM, "1"},
          {key::CL_RTNM, "1"},
          {key::CL_RTRM, "1"}},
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
        {{{key::CL_CMODE, "3"}, {key::CL_CTCR, "2"}},
         [](HWND p) { EXPECT_EQ(ComboSel(p, IDC_CMYK_TEXT_REPRO), 0); }},
        {{{key::CL_CMODE, "4"},
          {key::CL_BLHD, "1"},
          {key::CL_CXPR, "7"},
          {key::CL_CXCR, "2"},
          {key::CL_PFSC, "1"},
          {key::CL_RTNK, "1"},
          {key::CL_RTNR, "1"}},
         [](HWND p) {
             for (int id :
                  {IDC_CMYK_KEEP_BLACK, IDC_CMYK_SOURCE_PFS, IDC_CMYK_SOURCE_K100, IDC_CMYK_SOURCE_RGB100})
                 EXPECT_EQ(Checked(p, id), BST_CHECKED) << id;
             EXPECT_EQ(ComboSel(p, IDC_CMYK_SOURCE_PROFILE), 7);
             EXPECT_EQ(ComboSel(p, IDC_CMYK_SOURCE_REPRO), 2);
             // Pane 2 has no embedded-profile box at all, not merely a hidden one.
             EXPECT_EQ(::GetDlgItem(p, IDC_CMYK_EMBEDDED), nullptr);
         }},
    };
    PageSheet<CPropColorDetailCMYK> sheet(SheetMode_Printer, PageType_ColorDetailCMYK, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetailCMYK& page, HWND) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(i));
                sheet.Reload(With(cases[i].values));
                cases[i].check(PaneOf(page));
            }
        },
        PSBTN_CANCEL);
}

// Each record also holds CL_CMUP 1 and CL_CTCR 2. Each pane must leave them as stored, whether or
// not it shows their controls. Pane 1 leaves pane 0's CL_CMYKM unset. Image intent index 4 stores
// 4 and text profile index 30 stores 30.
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
         {{key::CL_CMYKM, "1"}, {key::CL_PDFXINT, "1"}, {key::CL_CMUP, "1"}, {key::CL_CTCR, "2"}}},
        {"3",
         [](HWND p) {
             ClickButton(p, IDC_CMYK_KEEP_BLACK);
             ClickButton(p, IDC_CMYK_TEXT_K100);
             SelectComboIndex(p, IDC_CMYK_IMAGE_REPRO, 4);
             SelectComboIndex(p, IDC_CMYK_TEXT_PROFILE, 30);
         },
         {{key::CL_BLHD, "1"},
          {key::CL_RTNM, "1"},
          {key::CL_CICR, "4"},
          {key::CL_CTPR, "30"},
          {key::CL_CMUP, "1"},
          {key::CL_CTCR, "2"},
          {key::CL_CMYKM, "-1"}}},
        {"4",
         [](HWND p) {
             SelectComboIndex(p, IDC_CMYK_SOURCE_REPRO, 4);
             ClickButton(p, IDC_CMYK_SOURCE_PFS);
         },
         {{key::CL_CXCR, "4"}, {key::CL_PFSC, "1"}, {key::CL_CMUP, "1"}, {key::CL_CTCR, "2"}}},
    };
    PageSheet<CPropColorDetailCMYK> sheet(SheetMode_Printer, PageType_ColorDetailCMYK, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetailCMYK& page, HWND) {
            for (const Case& c : cases) {
                SCOPED_TRACE(c.colourMode);
                sheet.Reload(With({{key::CL_CMODE, c.colourMode}, {key::CL_CMUP, "1"}, {key::CL_CTCR, "2"}}));
                c.act(PaneOf(page));
                // Lets the pane's notifications run before the commit reads the controls.
                PumpMessages();
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Differences(sheet.Record(), c.expected), "");
            }
        },
        PSBTN_CANCEL);
}

// CL_BLHD is written into the working record while the page is left. Showing the page again ticks
// the box, so activation re-reads the working record, and the final record keeps 1.
TEST_F(CmykDetailPage, KeepBlackSetElsewhereShowsOnActivation) {
    PageSheet<CPropColorDetailCMYK> sheet(SheetMode_Printer, PageType_ColorDetailCMYK,
                                          With({{key::CL_CMODE, "4"}}));
    sheet.Run([&](CPropColorDetailCMYK& page, HWND) {
        EXPECT_EQ(Checked(PaneOf(page), IDC_CMYK_KEEP_BLACK), BST_UNCHECKED);
        EXPECT_TRUE(sheet.LeavePage());
        sheet::WriteRecordInt(sheet.Sheet().m_WorkingOption, key::CL_BLHD, 1);
        EXPECT_TRUE(sheet.ShowPage());
        EXPECT_EQ(Checked(PaneOf(page), IDC_CMYK_KEEP_BLACK), BST_CHECKED);
    });
    EXPECT_EQ(Value(sheet.Record(), key::CL_BLHD), 1);
}

TEST_F(CmykDetailPage, RestoreDefaultsStoresTheDefaults) {
    PageSheet<CPropColorDetailCMYK> sheet(
        SheetMode_Printer, PageType_ColorDetailCMYK,
        With({{key::CL_CMODE, "1"}, {key::CL_CMYKM, "0"}, {key::CL_PDFXINT, "1"}, {key::CL_SIMLT, "999"}}));
    const ddb::CPrintOption defaults = UseFactoryDefaults(sheet.Sheet().m_Defaults);
    sheet.Run([&](CPropColorDetailCMYK&, HWND window) { ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS); });
    for (OptionKey key : {key::CL_CMYKM, key::CL_PDFXINT, key::CL_SIMLT})
        EXPECT_EQ(Value(sheet.Record(), key), Value(defaults, key)) << key;
}

// Mended: the correction group ran past the page's right edge without its closing border.
TEST_F(CmykDetailPage, EveryControlLiesWithinThePage) {
    // Modes 1, 3 and 4 put each of the CMYK page's three panes on model 13.
    ExpectEveryControlInside<CPropColorDetailCMYK>(
        PageType_ColorDetailCMYK,
        {{{{key::CL_CMODE, "1"}}, 13}, {{{key::CL_CMODE, "3"}}, 13}, {{{key::CL_CMODE, "4"}}, 13}});
}

// ---- RGB colour detail page
// ------------------------------------------------------------------------------------------------

class RgbDetailPage : public ::testing::Test {
protected:
    ScriptedServices services;
};

// The index of an RGB colour correction value in the model's choice map, the order the correction
// list shows.
int RgbIndex(int value, int model = 13) {
    return sheet::ChoiceMap(key::CL_RGBMD, model).IndexOf(value);
}

// Profile names take the place of the numbered user entries, never more of them than there are user values.
TEST(RgbCorrectionTexts, ProfileNamesReplaceTheUserEntriesUpToTheirCount) {
    const sheet::ChoiceMap map(key::CL_RGBMD, 13);
    // Value 11 is the first user entry, so its index is where profile names begin.
    const int standard = map.IndexOf(11); // the first user entry
    // With no names the texts are exactly the map's own.
    EXPECT_EQ(CPropColorDetailRGB::RgbCorrectionTexts(13, {}), map.Texts());
    const catalog::StringList three = CPropColorDetailRGB::RgbCorrectionTexts(13, {"A", "B", "C"});
    // Three names cut the list to the standard entries plus three. The names sit at the first user
    // index onward, and the third stands for value 13.
    ASSERT_EQ(static_cast<int>(three.size()), standard + 3);
    EXPECT_EQ(three[static_cast<std::size_t>(standard)], "A");
    EXPECT_EQ(three.back(), "C");
    EXPECT_EQ(map.ValueAt(standard + 2), 13); // the third name stands for 13
    const catalog::StringList many =
        CPropColorDetailRGB::RgbCorrectionTexts(13, catalog::StringList(150, "N"));
    // A hundred and fifty names are capped at the map's count, so no name stands without a value
    // behind it.
    EXPECT_EQ(static_cast<int>(many.size()), map.Count());
}

// Unset and full colour 1 on models 9 and 13 take pane 0, and mode 2 on model 2 too. Mode 0 takes
// pane 3, mode 3 pane 1 and mode 4 pane 2. Mode 1 on model 5 takes the short pane 4. ShowOver
// reloads the lists for each case's model.
TEST_F(RgbDetailPage, PaneFollowsColourModeAndModel) {
    struct Case {
        const char* mode;
        int model;
        int pane;
    };
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetailRGB& page, HWND) {
            for (const Case& c : {Case{nullptr, 13, 0}, Case{"0", 13, 3}, Case{"1", 5, 4}, Case{"1", 9, 0},
                                  Case{"1", 13, 0}, Case{"2", 2, 0}, Case{"3", 13, 1}, Case{"4", 13, 2}}) {
                SCOPED_TRACE(std::string(c.mode != nullptr ? c.mode : "unset") + " model " +
                             std::to_string(c.model));
                ShowOver(sheet, c.mode != nullptr ? With({{key::CL_CMODE, c.mode}}) : ddb::CPrintOption{},
                         c.model);
                EXPECT_EQ(page.GetCurrentPane(), c.pane);
                for (int i = 0; i < page.GetPaneCount(); ++i)
                    EXPECT_EQ(::IsWindowVisible(page.GetPane(i)->m_hWnd) != FALSE, i == c.pane);
                EXPECT_EQ(TextOf(::GetDlgItem(PaneOf(page), IDC_RGB_MODE_LABEL)), page.GetModeLabelText());
            }
        },
        PSBTN_CANCEL);
}

// Full colour 1 on model type 13: the photo box is shown, so a photo correction shows as "sRGB", the box
// ticked and its type chosen.
TEST_F(RgbDetailPage, RecordShowsInThePanes) {
    // A correction of 5 shows as "sRGB" in the list, the box ticked and photo type 5 - 4 = 1. A
    // plain sRGB (1) leaves the box unticked but enabled and the type disabled. Correction 2
    // disables the box, and 9 shows index 0. Slider positions are the stored level minus 3: 5
    // shows 2, 1 shows -2, 6 shows 3, while -1 and 17 show 0.
    struct Case {
        Values values;
        std::function<void(CPropColorDetailRGB&, HWND)> check;
    };
    const std::vector<Case> cases = {
        {{{key::CL_RGBMD, "5"}},
         [](CPropColorDetailRGB&, HWND p) {
             ASSERT_TRUE(StyleShown(p, IDC_RGB_PHOTO_CHECK) && StyleShown(p, IDC_RGB_PHOTO_TYPE));
             EXPECT_EQ(ComboSel(p, IDC_RGB_CORRECTION), RgbIndex(1));
             EXPECT_EQ(Checked(p, IDC_RGB_PHOTO_CHECK), BST_CHECKED);
             EXPECT_EQ(ComboSel(p, IDC_RGB_PHOTO_TYPE), 1);
             EXPECT_TRUE(Enabled(p, IDC_RGB_PHOTO_TYPE));
         }},
        {{{key::CL_RGBMD, "1"}},
         [](CPropColorDetailRGB&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_RGB_CORRECTION), RgbIndex(1));
             EXPECT_EQ(Checked(p, IDC_RGB_PHOTO_CHECK), BST_UNCHECKED);
             EXPECT_TRUE(Enabled(p, IDC_RGB_PHOTO_CHECK));
             EXPECT_FALSE(Enabled(p, IDC_RGB_PHOTO_TYPE));
         }},
        {{{key::CL_RGBMD, "2"}},
         [](CPropColorDetailRGB&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_RGB_CORRECTION), RgbIndex(2));
             EXPECT_FALSE(Enabled(p, IDC_RGB_PHOTO_CHECK));
         }},
        {{{key::CL_RGBMD, "9"}},
         [](CPropColorDetailRGB&, HWND p) { EXPECT_EQ(ComboSel(p, IDC_RGB_CORRECTION), 0); }},
        // ... and stays disabled when the page reloads its pane (the pane's layout enables the controls the
        // page information shows, the refresh after it gives the rules' answer).
        {{{key::CL_RGBMD, "6"}, {key::BS_RIPMODE, "1"}},
         [](CPropColorDetailRGB& page, HWND p) {
             EXPECT_FALSE(Enabled(p, IDC_RGB_SPLIT_IMAGES));
             page.SendMessage(UM_RELOADPAGE);
             EXPECT_FALSE(Enabled(p, IDC_RGB_SPLIT_IMAGES));
         }},
        {{{key::CL_BRGT, "5"}, {key::CL_VIVD, "1"}, {key::CL_CNTR, "6"}},
         [](CPropColorDetailRGB& page, HWND) {
             EXPECT_EQ(page.Slider(IDC_RGB_BRIGHTNESS).GetPos(), 2);
             EXPECT_EQ(page.Slider(IDC_RGB_VIVIDNESS).GetPos(), -2);
             EXPECT_EQ(page.Slider(IDC_RGB_CONTRAST).GetPos(), 3);
         }},
        {{{key::CL_BRGT, "-1"}, {key::CL_VIVD, "17"}},
         [](CPropColorDetailRGB& page, HWND) {
             for (int id : {IDC_RGB_BRIGHTNESS, IDC_RGB_VIVIDNESS, IDC_RGB_CONTRAST})
                 EXPECT_EQ(page.Slider(id).GetPos(), 0) << id;
         }},
        {{{key::CL_CMODE, "3"}, {key::CL_RTCR, "3"}, {key::CL_RIKS, "2"}},
         [](CPropColorDetailRGB&, HWND p) {
             // On pane 1 the text intent list has two entries, and CL_RTCR 3 shows as index 1. The
             // image black list shows CL_RIKS 2 at index 2.
             EXPECT_EQ(ComboCount(p, IDC_RGB_TEXT_REPRO), 2);
             EXPECT_EQ(ComboSel(p, IDC_RGB_TEXT_REPRO), 1);
             EXPECT_EQ(ComboSel(p, IDC_RGB_IMAGE_BLACK), 2);
         }},
        {{{key::CL_CMODE, "0"}, {key::CL_OUTPF, "12"}, {key::CL_OUTIT, "3"}},
         [](CPropColorDetailRGB&, HWND p) {
             EXPECT_EQ(ComboSel(p, IDC_RGB_OUTPUT_PROFILE), 12);
             EXPECT_EQ(ComboSel(p, IDC_RGB_OUTPUT_INTENT), 3);
         }},
    };
    // The sheet starts in colour mode 1, and each case's values are laid over that, so mode-3 and
    // mode-0 cases take their own panes.
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB,
                                         With({{key::CL_CMODE, "1"}}));
    sheet.Run(
        [&](CPropColorDetailRGB& page, HWND) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(i));
                sheet.Reload(With(cases[i].values, With({{key::CL_CMODE, "1"}})));
                cases[i].check(page, PaneOf(page));
            }
        },
        PSBTN_CANCEL);
}

// The short correction pane (full colour 1 on model type 5) of a sheet whose standard pane was never shown:
// the photo box of that pane stands as its template has it, shown, so a photo correction shows as "sRGB";
// a visit keeps the stored correction.
TEST_F(RgbDetailPage, ShortPaneShowsPhotoCorrectionAsSrgbBeforeTheStandardPaneWasShown) {
    // A model 5 sheet opens on the short pane, so pane 0 never gets a window. The stored 5 still
    // shows as "sRGB" in model 5's list, and after the run the record keeps 5.
    const ddb::CPrintOption original = With({{key::CL_CMODE, "1"}, {key::CL_RGBMD, "5"}});
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB, original, 5);
    sheet.Run([&](CPropColorDetailRGB& page, HWND) {
        ASSERT_EQ(page.GetCurrentPane(), 4);
        ASSERT_EQ(page.GetPane(0)->m_hWnd, nullptr) << "the standard pane was never current";
        EXPECT_EQ(ComboSel(PaneOf(page), IDC_RGB_CORRECTION), RgbIndex(1, 5));
    });
    EXPECT_EQ(Value(sheet.Record(), key::CL_RGBMD), 5);
}

// Control actions -> record out, on full colour 1 (pane 0 with the photo controls) unless the record says
// otherwise. The correction is composed of the list, the photo box and the photo type, whichever changed.
TEST_F(RgbDetailPage, ControlsStoreIntoTheRecord) {
    // A slider position p stores p + 3: brightness -3 stores 0 and vividness 0 stores 3, while
    // untouched levels stay as loaded or unset. With the list on "sRGB", the photo box ticked
    // stores 4 + the photo type's index and unticked stores 1. Pane 1 leaves CL_RGBMD unset.
    struct Case {
        Values record;
        std::function<void(CPropColorDetailRGB&, HWND)> act;
        Values expected;
    };
    // Builds a case action that chooses the photo type by index, so a case can name one in a
    // single call.
    const auto photoType = [](int index) {
        return [index](CPropColorDetailRGB&, HWND p) { SelectComboIndex(p, IDC_RGB_PHOTO_TYPE, index); };
    };
    const std::vector<Case> cases = {
        {{{key::CL_BRGT, "5"}, {key::CL_VIVD, "1"}, {key::CL_CNTR, "6"}},
         [](CPropColorDetailRGB& page, HWND) {
             DragSlider(page.Slider(IDC_RGB_BRIGHTNESS), -3);
             DragSlider(page.Slider(IDC_RGB_VIVIDNESS), 0);
         },
         {{key::CL_BRGT, "0"}, {key::CL_VIVD, "3"}, {key::CL_CNTR, "6"}}},
        {{},
         [](CPropColorDetailRGB&, HWND) {},
         {{key::CL_BRGT, "-1"}, {key::CL_VIVD, "-1"}, {key::CL_CNTR, "-1"}}},
        {{{key::CL_CMODE, "3"}, {key::CL_RTCR, "3"}},
         [](CPropColorDetailRGB&, HWND p) {
             ClickButton(p, IDC_RGB_TO_CMYK);
             SelectComboIndex(p, IDC_RGB_IMAGE_BLACK, 2);
             SelectComboIndex(p, IDC_RGB_SHARPNESS, 3);
             SelectComboIndex(p, IDC_RGB_IMAGE_REPRO, 2);
         },
         {{key::CL_CCMYK, "1"},
          {key::CL_RIKS, "2"},
          {key::CL_SHRP, "3"},
          {key::CL_RICR, "2"},
          {key::CL_RTCR, "3"},
          {key::CL_RGBMD, "-1"}}},
        {{{key::CL_RGBMD, "5"}}, [](CPropColorDetailRGB&, HWND) {}, {{key::CL_RGBMD, "5"}}},
        {{{key::CL_RGBMD, "5"}},
         [](CPropColorDetailRGB&, HWND p) { ClickButton(p, IDC_RGB_PHOTO_CHECK); },
         {{key::CL_RGBMD, "1"}}},
        {{{key::CL_RGBMD, "1"}},
         [](CPropColorDetailRGB&, HWND p) { ClickButton(p, IDC_RGB_PHOTO_CHECK); },
         {{key::CL_RGBMD, "4"}}},
        {{{key::CL_RGBMD, "4"}, {key::CL_AWBA, "0"}, {key::CL_PSCR, "0"}},
         [](CPropColorDetailRGB&, HWND p) {
             SelectComboIndex(p, IDC_RGB_PHOTO_TYPE, 1); // "人物": white balance and skin tone
             // Lets the photo preset run, so the white balance and skin-tone boxes are read after
             // it has set them.
             PumpMessages();
             EXPECT_EQ(Checked(p, IDC_RGB_WHITE_BALANCE), BST_CHECKED);
             EXPECT_EQ(Checked(p, IDC_RGB_SKIN_TONE), BST_CHECKED);
             SelectComboIndex(p, IDC_RGB_PHOTO_TYPE, 0); // "標準": white balance only
             PumpMessages();
             EXPECT_EQ(Checked(p, IDC_RGB_WHITE_BALANCE), BST_CHECKED);
             EXPECT_EQ(Checked(p, IDC_RGB_SKIN_TONE), BST_UNCHECKED);
             // Landscape (index 2) stores 6. After the standard type's preset, white balance stays
             // ticked and skin tone unticked, and they are stored so.
             SelectComboIndex(p, IDC_RGB_PHOTO_TYPE, 2);
         },
         {{key::CL_RGBMD, "6"}, {key::CL_AWBA, "1"}, {key::CL_PSCR, "0"}}},
        {{{key::CL_RGBMD, "5"}},
         [](CPropColorDetailRGB&, HWND p) { SelectComboIndex(p, IDC_RGB_CORRECTION, RgbIndex(0)); },
         {{key::CL_RGBMD, "0"}}},
        {{{key::CL_RGBMD, "0"}},
         [](CPropColorDetailRGB&, HWND p) {
             SelectComboIndex(p, IDC_RGB_CORRECTION, RgbIndex(1));
             // Each step is pumped before the next, so the photo box is enabled by the "sRGB"
             // choice before it is clicked, and the type list by the box before the type is
             // chosen.
             PumpMessages();
             ClickButton(p, IDC_RGB_PHOTO_CHECK);
             PumpMessages();
             SelectComboIndex(p, IDC_RGB_PHOTO_TYPE, 2);
         },
         {{key::CL_RGBMD, "6"}}},
        {{{key::CL_RGBMD, "0"}},
         [](CPropColorDetailRGB&, HWND p) { SelectComboIndex(p, IDC_RGB_CORRECTION, RgbIndex(1)); },
         {{key::CL_RGBMD, "1"}}},
        {{{key::CL_RGBMD, "7"}}, photoType(0), {{key::CL_RGBMD, "4"}}},
    };
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetailRGB& page, HWND) {
            for (std::size_t i = 0; i < cases.size(); ++i) {
                SCOPED_TRACE("case " + std::to_string(i));
                // Every record gets full colour 1, so each case acts on pane 0 with its photo
                // controls unless the case names another mode.
                sheet.Reload(With(cases[i].record, With({{key::CL_CMODE, "1"}})));
                cases[i].act(page, PaneOf(page));
                PumpMessages();
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Differences(sheet.Record(), cases[i].expected), "");
            }
        },
        PSBTN_CANCEL);
    // None of the corrections chosen here may raise the APPE question or any other box.
    EXPECT_TRUE(services.messageBoxes.empty());
}

// Mended: the correction and photo groups ran past the page's right edge without their closing borders, and
// so did the boxes of the short correction pane.
TEST_F(RgbDetailPage, EveryControlLiesWithinThePage) {
    // The three standard panes and greyscale on model 13, and the short pane on model 5, so all
    // five panes are checked.
    ExpectEveryControlInside<CPropColorDetailRGB>(PageType_ColorDetailRGB, {{{{key::CL_CMODE, "1"}}, 13},
                                                                            {{{key::CL_CMODE, "3"}}, 13},
                                                                            {{{key::CL_CMODE, "4"}}, 13},
                                                                            {{{key::CL_CMODE, "0"}}, 13},
                                                                            {{{key::CL_CMODE, "1"}}, 5}});
}

// Mended: where the dialog font puts the photo boxes lower than the tuned places, the sliders covered the
// skin-tone box. They stand below it, and the preview beside them, inside the photo group. Mended too: in
// the bulk edit of jobs the check column pushed the sliders under the preview; they give up that width.
TEST_F(RgbDetailPage, SlidersAndPreviewStandInsideThePhotoGroup) {
    // Printer mode and the bulk edit of jobs. The latter adds the check column, which takes width
    // from the rows.
    for (const SheetModeT mode : {SheetMode_Printer, SheetMode_JobBulkEdit}) {
        SCOPED_TRACE(mode);
        PageSheet<CPropColorDetailRGB> sheet(mode, PageType_ColorDetailRGB, With({{key::CL_CMODE, "1"}}));
        sheet.Run([&](CPropColorDetailRGB& page, HWND) {
            // Screen coordinates throughout: pane controls and the preview are compared with one
            // another, never with the page's client area.
            const auto rect = [](HWND window) {
                RECT r{};
                ::GetWindowRect(window, &r);
                return r;
            };
            const RECT group = rect(::GetDlgItem(PaneOf(page), IDC_RGB_PHOTO_GROUP));
            const RECT skin = rect(::GetDlgItem(PaneOf(page), IDC_RGB_SKIN_TONE));
            const RECT preview = rect(page.Preview().m_hWnd);
            // Each slider, in the order brightness, contrast, vividness, must start at or below
            // the one above it, the first below the skin-tone box. Each must lie within the
            // group's bottom and left edges and end left of the preview.
            long above = skin.bottom;
            for (int id : {IDC_RGB_BRIGHTNESS, IDC_RGB_CONTRAST, IDC_RGB_VIVIDNESS}) {
                const RECT slider = rect(page.Slider(id).m_hWnd);
                EXPECT_GE(slider.top, above) << id;
                EXPECT_LE(slider.bottom, group.bottom) << id;
                EXPECT_GT(slider.left, group.left) << id;
                EXPECT_LE(slider.right, preview.left) << id;
                above = slider.bottom;
            }
            // The preview lies below the skin-tone box and within the group's right edge.
            EXPECT_GE(preview.top, skin.bottom);
            EXPECT_LE(preview.right, group.right);
        });
    }
}

// Mended: in the bulk edit of jobs the check column pushed each colour detail pane's RIP-type line down onto
// the mode label under it; both stay at the top left, apart.
template <typename Page>
void ExpectRipLineClearOfTheModeLabel(int pageType, const char* colourMode, int label) {
    // In the bulk-edit sheet, the RIP-type line must exist and be visible on the pane. Its bottom
    // must be no lower than the top of the mode label beneath it.
    PageSheet<Page> sheet(SheetMode_JobBulkEdit, pageType, With({{key::CL_CMODE, colourMode}}));
    sheet.Run([&](Page& page, HWND) {
        RECT rip{};
        RECT mode{};
        ASSERT_NE(::GetDlgItem(PaneOf(page), IDC_COLOR_RIP_LABEL), nullptr);
        ::GetWindowRect(::GetDlgItem(PaneOf(page), IDC_COLOR_RIP_LABEL), &rip);
        ::GetWindowRect(::GetDlgItem(PaneOf(page), label), &mode);
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(PaneOf(page), IDC_COLOR_RIP_LABEL)));
        EXPECT_LE(rip.bottom, mode.top);
    });
}

TEST(ColourDetailPages, RipLineStaysClearOfTheModeLabelBesideTheCheckColumn) {
    ScriptedServices services;
    // One sheet in turn for each detail page, each with a mode that puts a pane carrying the RIP
    // line.
    ExpectRipLineClearOfTheModeLabel<CPropColorDetail>(PageType_ColorDetail, "3", IDC_DETAIL_MODE_LABEL);
    ExpectRipLineClearOfTheModeLabel<CPropColorDetailCMYK>(PageType_ColorDetailCMYK, "1",
                                                           IDC_CMYK_MODE_LABEL);
    ExpectRipLineClearOfTheModeLabel<CPropColorDetailRGB>(PageType_ColorDetailRGB, "1", IDC_RGB_MODE_LABEL);
}

// Three profile names for the RGB correction follow the standard entries and stand for the values 11 to 13.
TEST_F(RgbDetailPage, ProfileNamesFollowTheStandardCorrections) {
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB,
                                         With({{key::CL_CMODE, "1"}}));
    // Three profile names follow the standard corrections. Choosing the third, at the first user
    // index plus 2, stores 13.
    UseProfile(sheet.Sheet(), "RGBProfile1=A\r\nRGBProfile2=B\r\nRGBProfile3=C\r\n");
    const int standard = RgbIndex(11);
    sheet.Run([&](CPropColorDetailRGB& page, HWND) {
        HWND p = PaneOf(page);
        ASSERT_EQ(ComboCount(p, IDC_RGB_CORRECTION), standard + 3);
        SelectComboIndex(p, IDC_RGB_CORRECTION, standard + 2);
        PumpMessages();
    });
    EXPECT_EQ(Value(sheet.Record(), key::CL_RGBMD), 13);
}

// The RGB sample is 150 x 107. Brightness -3 darkens it. With brightness back at 0, contrast 3
// changes the pixels, and contrast back at 0 gives the neutral bytes exactly, so each recolouring
// starts from the unchanged sample.
TEST_F(RgbDetailPage, SlidersRecolourThePreview) {
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB, ddb::CPrintOption{});
    sheet.Run([&](CPropColorDetailRGB& page, HWND) {
        const std::vector<std::uint8_t> neutral = LayerPixels(page.Preview(), 150, 107);
        ASSERT_FALSE(neutral.empty());
        DragSlider(page.Slider(IDC_RGB_BRIGHTNESS), -3);
        EXPECT_LT(Sum(LayerPixels(page.Preview(), 150, 107)), Sum(neutral));
        DragSlider(page.Slider(IDC_RGB_BRIGHTNESS), 0);
        DragSlider(page.Slider(IDC_RGB_CONTRAST), 3);
        EXPECT_NE(LayerPixels(page.Preview(), 150, 107), neutral);
        DragSlider(page.Slider(IDC_RGB_CONTRAST), 0);
        EXPECT_EQ(LayerPixels(page.Preview(), 150, 107), neutral);
    });
}

// With no correction and BS_RIPMODE 1, choosing correction 2 asks once. OK keeps 2 and stores RIP
// mode 0. Cancel puts the list back on correction 0 and leaves RIP mode 1.
TEST_F(RgbDetailPage, CorrectionOnAgainstApPEAsksBothWays) {
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB, ddb::CPrintOption{});
    sheet.Run(
        [&](CPropColorDetailRGB& page, HWND) {
            for (int answer : {IDOK, IDCANCEL}) {
                SCOPED_TRACE(answer);
                services.messageBoxes.clear();
                services.AnswerMessageBox(answer);
                sheet.Reload(With({{key::CL_RGBMD, "0"}, {key::BS_RIPMODE, "1"}}));
                SelectComboIndex(PaneOf(page), IDC_RGB_CORRECTION, RgbIndex(2));
                PumpMessages();
                EXPECT_EQ(ComboSel(PaneOf(page), IDC_RGB_CORRECTION), RgbIndex(answer == IDOK ? 2 : 0));
                ASSERT_EQ(services.messageBoxes.size(), 1u);
                ASSERT_TRUE(sheet.Confirm());
                EXPECT_EQ(Value(sheet.Record(), key::BS_RIPMODE), answer == IDOK ? 0 : 1);
                EXPECT_EQ(Value(sheet.Record(), key::CL_RGBMD), answer == IDOK ? 2 : 0);
            }
        },
        PSBTN_CANCEL);
}

// A printer change keeps a photo correction shown as "sRGB" (the new model's list lacks it as the old one
// did) instead of putting the default in its place.
TEST_F(RgbDetailPage, PrinterChangeKeepsAPhotoCorrection) {
    // The same record is loaded for model 14 and the page is told that the printer changed. Model
    // 14's list shows correction 6 as "sRGB" with the box ticked, and after the run the record
    // keeps 6.
    const ddb::CPrintOption record = With({{key::CL_CMODE, "1"}, {key::CL_RGBMD, "6"}});
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB, record);
    sheet.Run([&](CPropColorDetailRGB& page, HWND) {
        sheet.Load(record, 14);
        page.SendMessage(UM_PRINTERCHANGED);
        EXPECT_EQ(ComboSel(PaneOf(page), IDC_RGB_CORRECTION), RgbIndex(1, 14));
        EXPECT_EQ(Checked(PaneOf(page), IDC_RGB_PHOTO_CHECK), BST_CHECKED);
    });
    EXPECT_EQ(Value(sheet.Record(), key::CL_RGBMD), 6);
}

TEST_F(RgbDetailPage, RestoreDefaultsStoresTheDefaults) {
    PageSheet<CPropColorDetailRGB> sheet(SheetMode_Printer, PageType_ColorDetailRGB,
                                         With({{key::CL_CMODE, "1"},
                                               {key::CL_RGBMD, "6"},
                                               {key::CL_BRGT, "5"},
                                               {key::CL_CNTR, "0"},
                                               {key::CL_GAMMA, "2"},
                                               {key::CL_OUTPF, "40"}}));
    const ddb::CPrintOption defaults = UseFactoryDefaults(sheet.Sheet().m_Defaults);
    sheet.Run([&](CPropColorDetailRGB& page, HWND window) {
        ClickButton(window, IDC_PAGE_RESTORE_DEFAULTS);
        // After restore the brightness thumb sits at 0. Each listed key in the record then equals
        // the defaults' own.
        EXPECT_EQ(page.Slider(IDC_RGB_BRIGHTNESS).GetPos(), 0);
    });
    for (OptionKey key : {key::CL_RGBMD, key::CL_BRGT, key::CL_CNTR, key::CL_GAMMA, key::CL_OUTPF})
        EXPECT_EQ(Value(sheet.Record(), key), Value(defaults, key)) << key;
}

// The bulk-edit store of the colour pages writes the options whose boxes are ticked, never the further user
// adjustment; the RGB detail page's slider levels are stored whatever the check column says, its other
// options by their boxes. (Not in a bulk-edit page's row: the reset target keeps -1.)
TEST(ColourPages, BulkEditStoresTheTickedOptions) {
    // Each case names the rows whose boxes are ticked. The colour page stores its ticked
    // brightness, -2 + 5 = 3, and the raster box. It leaves the further adjustment at -1 though
    // ticked, and the unticked image adjustment too. The RGB page stores contrast 2 + 3 = 5
    // unticked, and leaves the unticked gamma at -1.
    ScriptedServices services;
    const std::vector<BulkStoreCase> cases = {
        {"colour page",
         &RunBulkStoreCase<CPropColor>,
         PageType_Color,
         {},
         {IDC_COLOR_BRIGHTNESS, IDC_COLOR_ADJUST, IDC_COLOR_RASTER},
         [](CPrintOptionPropPage& page, HWND p) {
             DragSlider(dynamic_cast<CPropColor&>(page).BrightnessSlider(), -2);
             SelectComboIndex(p, IDC_COLOR_ADJUST, 12);
             SelectComboIndex(p, IDC_COLOR_IMAGE_ADJUST, 7);
             ClickButton(p, IDC_COLOR_RASTER);
         },
         {{key::OT_BRIGT, "3"}, {key::OT_RASCC, "1"}, {key::CL_ADUSR, "-1"}, {key::CL_ADUSRI, "-1"}}},
        {"colour detail page, its pane",
         &RunBulkStoreCase<CPropColorDetail>,
         PageType_ColorDetail,
         {{key::CL_CMODE, "3"}},
         {IDC_DETAIL_PRPR},
         [](CPrintOptionPropPage&, HWND p) {
             SelectComboIndex(p, IDC_DETAIL_PRPR, 8);
             SelectComboIndex(p, IDC_DETAIL_ILCL, 1);
         },
         {{key::CL_PRPR, "8"}, {key::CL_ILCL, "-1"}, {key::CL_TOTO2, "-1"}}},
        {"CMYK detail page, its pane",
         &RunBulkStoreCase<CPropColorDetailCMYK>,
         PageType_ColorDetailCMYK,
         {{key::CL_CMODE, "4"}},
         {IDC_CMYK_KEEP_BLACK},
         [](CPrintOptionPropPage&, HWND p) {
             ClickButton(p, IDC_CMYK_KEEP_BLACK);
             ClickButton(p, IDC_CMYK_SOURCE_PFS);
         },
         {{key::CL_BLHD, "1"}, {key::CL_PFSC, "-1"}, {key::CL_CMYKM, "-1"}}},
        {"RGB detail page: the slider levels always",
         &RunBulkStoreCase<CPropColorDetailRGB>,
         PageType_ColorDetailRGB,
         {{key::CL_CMODE, "1"}},
         {IDC_RGB_OUTPUT_INTENT},
         [](CPrintOptionPropPage& page, HWND p) {
             DragSlider(dynamic_cast<CPropColorDetailRGB&>(page).Slider(IDC_RGB_CONTRAST), 2);
             SelectComboIndex(p, IDC_RGB_GAMMA, 2);
             SelectComboIndex(p, IDC_RGB_OUTPUT_INTENT, 3);
         },
         {{key::CL_CNTR, "5"}, {key::CL_GAMMA, "-1"}, {key::CL_OUTIT, "3"}}},
    };
    // Each case runs in its own sheet through the runner for its page type.
    for (const BulkStoreCase& c : cases)
        c.run(c);
}

// ---- Icons, in both resource modules

// The size of the icon a slider's end shows; 0 when it shows none (or the slider cuts it off).
int SliderIconSize(HWND page, int sliderId, int iconId) {
    // The icon is a child of the slider, found by its own id. Missing or hidden gives 0.
    HWND slider = ::GetDlgItem(page, sliderId);
    HWND icon = ::GetDlgItem(slider, iconId);
    if (icon == nullptr || !::IsWindowVisible(icon))
        return 0;
    RECT area{};
    RECT place{};
    ::GetClientRect(slider, &area);
    ::GetWindowRect(icon, &place);
    ::MapWindowPoints(nullptr, slider, reinterpret_cast<POINT*>(&place), 2);
    // The icon's rectangle, mapped into the slider's client coordinates, must lie wholly inside
    // it. An icon cut off by the slider's edge counts as none.
    if (place.left < area.left || place.right > area.right)
        return 0;
    auto* handle = reinterpret_cast<HICON>(::SendMessageA(icon, STM_GETICON, 0, 0));
    ICONINFO info{};
    // GetIconInfo creates bitmap copies that the caller must delete, which the lines below do
    // after reading the size.
    if (handle == nullptr || !::GetIconInfo(handle, &info))
        return 0;
    BITMAP bitmap{};
    ::GetObjectA(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    // The width of the colour bitmap, or of the mask for an icon without colour. A mask is as wide
    // as the icon.
    return bitmap.bmWidth;
}

// An extended list's pictures: the images of its entries in order, its image count and their size.
struct ListPictures {
    std::vector<int> images;
    int count = 0;
    int size = 0;
};
// Reads each entry's image index through CBEM_GETITEMA with only CBEIF_IMAGE asked for. It also
// reads the image list's count and icon width, the height being discarded. A list without images
// keeps count and size at 0.
ListPictures PicturesOf(HWND pane, int id) {
    HWND combo = ::GetDlgItem(pane, id);
    ListPictures pictures;
    const int entries = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < entries; ++i) {
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_IMAGE;
        item.iItem = i;
        ::SendMessageA(combo, CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        pictures.images.push_back(item.iImage);
    }
    if (auto* list = reinterpret_cast<HIMAGELIST>(::SendMessageA(combo, CBEM_GETIMAGELIST, 0, 0))) {
        pictures.count = ::ImageList_GetImageCount(list);
        int height = 0;
        ::ImageList_GetIconSize(list, &pictures.size, &height);
    }
    return pictures;
}

// The brightness slider's two ends, the left ends of the RGB page's three sliders (their right ends show
// none), and the RGB correction and photo-type lists with a 24 x 24 image per entry: each standard
// correction, 0 to 7, its own image in that order, every user correction the ninth; the four photo types
// theirs. From the library's own module and from the English one.
TEST(ColourPageIcons, SlidersAndListsShowTheirIcons) {
    const sheet::ChoiceMap corrections(key::CL_RGBMD, 13);
    std::vector<int> correctionImages;
    // A value of 7 or less expects the image of its own number, any user value image 8, as
    // GetRgbCorrectionImage maps them.
    for (int i = 0; i < corrections.Count(); ++i)
        correctionImages.push_back(corrections.ValueAt(i) <= 7 ? corrections.ValueAt(i) : 8);
    // The list must begin with no correction (image 0) and end with user entries (image 8), or the
    // comparison below would test less than it claims.
    ASSERT_EQ(correctionImages.front(), 0);
    ASSERT_EQ(correctionImages.back(), 8);
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English module" : "own module");
        // The English module is loaded for that round only and released as the round ends, so the
        // first round uses the library's own resources.
        std::optional<testsupport::EnglishModule> module;
        if (english) {
            module.emplace();
            ASSERT_TRUE(module->Loaded());
        }
        {
            PageSheet<CPropColor> colour(SheetMode_Printer, PageType_Color, ddb::CPrintOption{});
            colour.Run(
                [&](CPropColor&, HWND page) {
                    // Both ends of the colour page's brightness slider show a 24-pixel icon.
                    EXPECT_EQ(SliderIconSize(page, IDC_COLOR_BRIGHTNESS, IDC_USERSLIDER_LEFT_ICON), 24);
                    EXPECT_EQ(SliderIconSize(page, IDC_COLOR_BRIGHTNESS, IDC_USERSLIDER_RIGHT_ICON), 24);
                },
                PSBTN_CANCEL);
        }
        PageSheet<CPropColorDetailRGB> rgb(SheetMode_Printer, PageType_ColorDetailRGB,
                                           With({{key::CL_CMODE, "1"}}));
        rgb.Run(
            [&](CPropColorDetailRGB& page, HWND) {
                HWND pane = PaneOf(page);
                for (int id : {IDC_RGB_BRIGHTNESS, IDC_RGB_CONTRAST, IDC_RGB_VIVIDNESS}) {
                    EXPECT_EQ(SliderIconSize(pane, id, IDC_USERSLIDER_LEFT_ICON), 24) << id;
                    // The RGB page's sliders show a 24-pixel icon at their left ends only.
                    EXPECT_EQ(SliderIconSize(pane, id, IDC_USERSLIDER_RIGHT_ICON), 0) << id;
                }
                const ListPictures correction = PicturesOf(pane, IDC_RGB_CORRECTION);
                EXPECT_EQ(correction.images, correctionImages);
                // The correction list holds nine images of 24 pixels, as RgbCorrectionIcons lists
                // them. The photo-type list holds four, shown in order 0 to 3.
                EXPECT_EQ(correction.count, 9);
                EXPECT_EQ(correction.size, 24);
                const ListPictures photo = PicturesOf(pane, IDC_RGB_PHOTO_TYPE);
                EXPECT_EQ(photo.images, (std::vector<int>{0, 1, 2, 3}));
                EXPECT_EQ(photo.count, 4);
                EXPECT_EQ(photo.size, 24);
            },
            PSBTN_CANCEL);
    }
}

} // namespace
