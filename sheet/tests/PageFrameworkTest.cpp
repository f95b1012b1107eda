// The page framework's own operations on real controls: the message and error-detail dialogs, and what a
// tray row's offer comes to in the sheet.
#include "sheet/PageBindings.h"
#include "controls/Combos.h"
#include "sheet/PageDialogs.h"
#include "sheet/PageParts.h"
#include "sheet/test/SheetFixture.h"

#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <richedit.h>

namespace {

using platform::ui::test::ModalScript;
using platform::ui::test::ScriptedServices;

// Returns the window's rectangle in screen coordinates; the tests only compare widths and gaps
// between rectangles, so the coordinate origin never matters.
RECT WindowRect(HWND window) {
    // Zero-initialised so that a failed GetWindowRect yields an empty rectangle rather than
    // garbage.
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

TEST(PageDialogsTest, MessageDialogWidthFollowsTheMessageAndTheButtonsStayCentred) {
    ScriptedServices services;
    // One character cell, taken as three quarters of the horizontal dialog base unit; multiplying
    // before dividing keeps precision, e.g. a base unit of 7 gives 21/4 = 5 pixels, whereas 7/4*3
    // would give 3.
    const int unit = static_cast<int>(LOWORD(::GetDialogBaseUnits())) * 3 / 4;
    const std::string message(60, 'x');
    // An empty OK caption and a 40-character Cancel caption, so one button keeps its default text
    // and the other must grow.
    CPropMessageDialog dialog(message, "", std::string(40, 'c'));
    ModalScript script;
    // The checks run inside the callback because DoModal does not return until a button closes the
    // dialog.
    script.Then([&](CWnd& modal) {
        const RECT box = WindowRect(modal.m_hWnd);
        // A 60-character message is expected to give a dialog exactly 60 cells wide, e.g. 360
        // pixels when a cell is 6.
        EXPECT_EQ(box.right - box.left, 60 * unit);
        const RECT text = WindowRect(::GetDlgItem(modal.m_hWnd, IDC_PROP_MESSAGE_TEXT));
        EXPECT_EQ(text.right - text.left, 60 * unit);
        const RECT ok = WindowRect(::GetDlgItem(modal.m_hWnd, IDOK));
        const RECT cancel = WindowRect(::GetDlgItem(modal.m_hWnd, IDCANCEL));
        EXPECT_EQ(cancel.right - cancel.left, 40 * unit) << "a long caption widens its button";
        EXPECT_GE(cancel.left - ok.right, 6) << "a gap of 6 pixels (7 when the halves round apart)";
        EXPECT_LE(cancel.left - ok.right, 7);
        // The left margin before OK and the right margin after Cancel may differ by one pixel from
        // rounding.
        EXPECT_LE(std::abs((ok.left - box.left) - (box.right - cancel.right)), 1) << "the pair is centred";
        EXPECT_EQ(platform::ui::test::ItemText(modal.m_hWnd, IDOK), "OK") << "an empty caption keeps OK";
        // A non-zero icon handle shows that the icon static was given an icon.
        EXPECT_NE(::SendDlgItemMessageA(modal.m_hWnd, IDC_PROP_MESSAGE_ICON, STM_GETICON, 0, 0), 0);
        platform::ui::test::ClickButton(modal.m_hWnd, IDCANCEL);
    });
    // Returns IDCANCEL because the scripted click pressed Cancel.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Fails if the callback never ran, since none of the expectations inside it would then have
    // been checked.
    EXPECT_TRUE(script.Finished());
}

// Mended: a message of any length never makes the dialog wider than the screen's work area.
TEST(PageDialogsTest, MessageDialogNeverWiderThanTheWorkArea) {
    ScriptedServices services;
    // The work area is read before the dialog opens, for use as the upper bound below.
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // At any plausible cell width, 5000 characters would be far wider than the work area if the
    // width were not capped.
    CPropMessageDialog dialog(std::string(5000, 'w'));
    ModalScript script;
    script.Then([&](CWnd& modal) {
        const RECT box = WindowRect(modal.m_hWnd);
        EXPECT_LE(box.right - box.left, work.right - work.left);
        platform::ui::test::ClickButton(modal.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Mended: the error-detail dialog loads the rich-edit library itself.
TEST(PageDialogsTest, ErrorDetailShowsTheTextReadOnlyInTheRichEdit) {
    ScriptedServices services;
    // The lines are separated by CRLF, so finding the second line shows that the whole text
    // reached the control.
    CPropInfoDisplayErr dialog("line one\r\nline two");
    dialog.m_Caption = "JDF";
    ModalScript script;
    script.Then([&](CWnd& modal) {
        HWND edit = ::GetDlgItem(modal.m_hWnd, IDC_PROP_INFO_TEXT);
        ASSERT_NE(edit, nullptr);
        EXPECT_NE(platform::ui::test::TextOf(edit).find("line two"), std::string::npos);
        // Tests only the read-only style bit and ignores the other style flags.
        EXPECT_NE(::GetWindowLongA(edit, GWL_STYLE) & ES_READONLY, 0);
        // The dialog title is expected to come from m_Caption, which is set before DoModal.
        EXPECT_EQ(platform::ui::test::TextOf(modal.m_hWnd), "JDF");
        platform::ui::test::ClickButton(modal.m_hWnd, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.Finished());
}

// The manual-feed tray follows the sheet unless the row never offers it; the special tray needs the row and
// the sheet's offer, in every sheet mode, or only in the sheet modes above 1 where the row says so (it used
// to be kept from every row in modes 0 and 1).
TEST(TrayOfferTest, ManualAndSpecialTraysFollowTheSheet) {
    using namespace sheet;
    // Each case sets the sheet's two offer flags and lists the bypass and special results expected
    // for one row offer in one sheet mode.
    struct Case {
        std::uint16_t offer;
        SheetModeT mode;
        int manualOffered;
        int specialOffered;
        bool bypass;
        bool special;
    };
    // For example, Automatic with NoBypass gives no bypass even when the sheet offers manual feed,
    // and SpecialInJobModes gives no special tray in Printer or Sendwell mode but does in JobEdit.
    const Case cases[] = {
        {TrayOffer_Automatic, SheetMode_Printer, 1, 1, true, false},
        {TrayOffer_Automatic, SheetMode_Printer, 0, 1, false, false},
        {TrayOffer_Automatic | TrayOffer_NoBypass, SheetMode_Printer, 1, 0, false, false},
        {TrayOffer_Special, SheetMode_Printer, 0, 1, false, true},
        {TrayOffer_Special, SheetMode_Sendwell, 0, 1, false, true},
        {TrayOffer_Special, SheetMode_JobEdit, 0, 1, false, true},
        {TrayOffer_Special, SheetMode_TempEdit, 1, 1, true, true},
        {TrayOffer_Special, SheetMode_JobEdit, 0, 0, false, false},
        {TrayOffer_Special, SheetMode_Printer, 0, 0, false, false},
        {TrayOffer_SpecialInJobModes, SheetMode_Printer, 0, 1, false, false},
        {TrayOffer_SpecialInJobModes, SheetMode_Sendwell, 0, 1, false, false},
        {TrayOffer_SpecialInJobModes, SheetMode_JobEdit, 0, 1, false, true},
        {TrayOffer_SpecialInJobModes, SheetMode_OneBit, 1, 1, true, true},
        {TrayOffer_SpecialInJobModes, SheetMode_JobEdit, 0, 0, false, false},
        {TrayOffer_Automatic, SheetMode_JobEdit, 0, 1, false, false},
        {TrayOffer_Special | TrayOffer_PlainFill, SheetMode_JobEdit, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        // Labels any failure with the offer bits and the mode so that the failing case can be
        // identified.
        SCOPED_TRACE(std::to_string(c.offer) + " in sheet mode " + std::to_string(c.mode));
        // A new fixture for each case keeps one case's offer flags from leaking into the next.
        sheettest::SheetFixture fixture({.mode = c.mode});
        fixture.Sheet().m_ManualTrayOffered = c.manualOffered;
        fixture.Sheet().m_SpecialTrayOffered = c.specialOffered;
        const TrayChoices choices = TrayChoicesFor(c.offer, &fixture.Sheet());
        EXPECT_EQ(choices.bypass, c.bypass);
        EXPECT_EQ(choices.special, c.special);
        // The automatic choice mirrors the row's bit whatever the sheet offers.
        EXPECT_EQ(choices.automatic, (c.offer & TrayOffer_Automatic) != 0);
        EXPECT_FALSE(choices.jobTray);
        // Cover comes before stock unless the row sets PlainFill.
        EXPECT_EQ(choices.coverBeforeStock, (c.offer & TrayOffer_PlainFill) == 0) << "8 before 25";
    }
    // Without a sheet, neither the bypass nor the special tray is chosen, yet sameAsCover still
    // follows the row.
    const TrayChoices alone = TrayChoicesFor(TrayOffer_Special | TrayOffer_SameAsCover, nullptr);
    EXPECT_FALSE(alone.bypass);
    EXPECT_FALSE(alone.special);
    EXPECT_TRUE(alone.sameAsCover);
    EXPECT_FALSE(alone.jobTray);
    // The job-tray choice also depends only on the row's bit and needs no sheet.
    EXPECT_TRUE(TrayChoicesFor(TrayOffer_JobTray, nullptr).jobTray);
}

// The job's own tray (20) comes first where the row offers it, before "same as cover" and the sheet's trays.
TEST(TrayOfferTest, TheJobsTrayComesFirst) {
    using namespace sheet;
    platform::ui::test::ScriptedServices services;
    sheettest::SheetFixture fixture({.mode = SheetMode_JobEdit});
    fixture.Sheet().m_DefaultTrays = {0, 1, 2};
    // The dialog serves only as a live parent window for the combo box.
    CPropMessageDialog dialog("trays");
    platform::ui::test::ModalScript script;
    std::vector<int> withJob;
    std::vector<int> without;
    script.Then([&](CWnd& window) {
        CTrayComboBox combo;
        RECT rect{0, 0, 200, 200};
        combo.Create(WS_CHILD | CBS_DROPDOWNLIST, rect, &window, 4321);
        // SetupTrayList returns the tray numbers in list order; the same combo is filled twice,
        // and each call's returned list is checked separately.
        withJob =
            SetupTrayList(combo, TrayChoicesFor(TrayOffer_JobTray | TrayOffer_SameAsCover, &fixture.Sheet()));
        without = SetupTrayList(combo, TrayChoicesFor(0, &fixture.Sheet()));
        platform::ui::test::ClickButton(window.m_hWnd, IDOK);
    });
    dialog.DoModal();
    // ASSERT stops the test before the indexing below can run past a short list.
    ASSERT_GE(withJob.size(), 2u);
    EXPECT_EQ(withJob[0], 20);
    EXPECT_EQ(withJob[1], 24);
    // Without the JobTray bit, tray 20 must not appear anywhere in the list.
    EXPECT_EQ(std::count(without.begin(), without.end(), 20), 0);
}

} // namespace
