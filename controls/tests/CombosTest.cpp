// The choice lists on real ComboBoxEx and combo box controls.
#include "controls/Combos.h"

#include "FakeHostDevice.h"

#include <catalog/PaperTexts.h>
#include <platform/ui/Dialog.h>
#include <platform/ui/test/SampleIds.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exposes the brushes the combo answers with.
class CColourCombo : public CPrintOptionPropComboBoxEx {
public:
    // Exposes the protected brushes so a test can compare them with the one a WM_CTLCOLOREDIT
    // returns.
    HBRUSH Window() const { return windowBrush.Handle(); }
    HBRUSH Face() const { return faceBrush.Handle(); }
};

class Combos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST));
        host.MoveWindow(0, 0, 500, 400);
    }
    // Converts a position and size to the corner RECT that Create expects.
    static RECT Box(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }
    // The drop-down width, which an extended combo keeps in its inner combo box.
    static int DroppedWidth(const CComboBoxEx& combo) {
        return static_cast<int>(::SendMessageA(combo.GetComboBoxCtrl(), CB_GETDROPPEDWIDTH, 0, 0));
    }
    // Both image fields of an entry must match, so a selected entry shows the same mark as an
    // unselected one.
    static int ImageOf(const CComboBoxEx& combo, int index) {
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = index;
        EXPECT_TRUE(combo.GetItem(&item));
        EXPECT_EQ(item.iImage, item.iSelectedImage);
        // An entry without a mark says so (I_IMAGECALLBACK would ask the parent, and shows image 0
        // unanswered).
        EXPECT_NE(item.iImage, I_IMAGECALLBACK);
        // I_IMAGENONE maps to -1, the value GetTrayMarkImage uses for no mark.
        return item.iImage == I_IMAGENONE ? -1 : item.iImage;
    }
    // Reads an entry's text into a fixed 256-byte buffer; a longer text comes back cut.
    static std::string TextOf(const CComboBoxEx& combo, int index) {
        char buffer[256] = {};
        COMBOBOXEXITEMA item{};
        item.mask = CBEIF_TEXT;
        item.iItem = index;
        item.pszText = buffer;
        item.cchTextMax = sizeof buffer;
        EXPECT_TRUE(combo.GetItem(&item));
        return buffer;
    }

    CDialog host;
};

// A device list of one printer with trays 1 and 2.
struct TwoTrayPrinter {
    TwoTrayPrinter() {
        printer.Tray(0, 1);
        printer.Tray(1, 2);
        devices.m_Devices = {&printer.device};
        devices.m_Count = 1;
    }
    devicetest::FakeHostDevice printer{1};
    CDeviceList devices;
};

TEST_F(Combos, DroppedWidthFitsTheLongestItemWithinTwiceTheComboWidth) {
    CPrintOptionPropComboBoxEx combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, Box(5, 5, 200, 200), &host, 1000));
    combo.SetFont(host.GetFont());
    // An empty list asked for 500 pixels gets 400, twice the combo's 200-pixel width, so the
    // request is capped at twice the width.
    combo.FitDroppedWidth(0, 500);
    EXPECT_EQ(DroppedWidth(combo), 400);

    // The list is never narrower than the combo itself (the system's rule).
    combo.InsertItem(-1, "A");
    combo.InsertItem(-1, std::string(30, 'W'));
    combo.FitDroppedWidth(1, 0);
    // The 30-character item lands between the combo's own 200 pixels and the cap of 400.
    EXPECT_GE(DroppedWidth(combo), 200);
    EXPECT_LE(DroppedWidth(combo), 400);
    // 300 wide characters exceed the cap, so the list is held at 400.
    combo.InsertItem(-1, std::string(300, 'W'));
    combo.FitDroppedWidth(0, 0);
    EXPECT_EQ(DroppedWidth(combo), 400);
}

// WM_CTLCOLOREDIT for the combo's edit must answer with the window brush and window colour while
// enabled. While disabled it must answer with the face brush and a transparent background.
TEST_F(Combos, ChildControlsGetThePageColours) {
    CColourCombo combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWN, Box(5, 5, 200, 200), &host, 1001));
    HWND edit = combo.GetEditCtrl();
    ASSERT_NE(edit, nullptr);
    // A DC of the edit lets the test read the colour and mode the handler sets; it is released at
    // the end.
    HDC dc = ::GetDC(edit);
    auto brush = [&] {
        return reinterpret_cast<HBRUSH>(::SendMessageA(combo, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(edit)));
    };
    EXPECT_EQ(brush(), combo.Window());
    EXPECT_EQ(::GetBkColor(dc), ::GetSysColor(COLOR_WINDOW));
    combo.EnableWindow(false);
    EXPECT_EQ(brush(), combo.Face());
    EXPECT_EQ(::GetBkMode(dc), TRANSPARENT);
    ::ReleaseDC(edit, dc);
}

TEST_F(Combos, TrayListMarksTraysNotListedAsInstalled) {
    CTrayComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, Box(5, 5, 200, 200), &host, 1002));
    combo.Setup(nullptr, 0, {0, 1, 3, 25}, {1, 2}, 0, 0, 1, 1, 0, 0, nullptr, nullptr, 1, 1);
    // The shown order comes from the flags: 20 first, then 1 and 3 from the codes, then 8 and two
    // 25s. Code 0 is left out under these flags.
    EXPECT_EQ(combo.shownCodes, (std::vector<int>{20, 1, 3, 8, 25, 25}));
    ASSERT_EQ(combo.GetCount(), 6);
    // Only 3 and 8 are missing from the installed list and carry the mark; 20 and 25 never do.
    const int images[] = {-1, -1, 0, 0, -1, -1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ImageOf(combo, i), images[i]) << i;
    // The first entry uses wording 1 of the catalog text. Tray 3 has no device list and falls back
    // to wording 0.
    EXPECT_EQ(TextOf(combo, 0), GetValueText_PG_PTRAY(20, 0, 1));
    EXPECT_EQ(TextOf(combo, 2), GetValueText_PG_PTRAY(3, 0, 0));
    EXPECT_NE(combo.GetImageList(), nullptr);
    // The image list holds one image, the mark icon alone.
    EXPECT_EQ(ImageList_GetImageCount(combo.GetImageList()), 1) << "the mark icon loaded";

    // Nothing installed listed: no marks and no image list; Setup again rebuilds everything.
    combo.Setup(nullptr, 0, {1, 3}, {}, 0, 0, 0, 1, 0, 0, nullptr, nullptr, 0, 0);
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(ImageOf(combo, 1), -1);
    EXPECT_EQ(combo.GetImageList(), nullptr);

    // A null code vector clears both the shown codes and the control's items.
    combo.SetTrayCodes(nullptr);
    EXPECT_TRUE(combo.shownCodes.empty());
    EXPECT_EQ(combo.GetCount(), 0);
}

// Setting a tray list up again with the entries it holds leaves it alone (its selection too); a list whose
// entries were changed since, or that was filled another way, is filled again.
TEST_F(Combos, TrayListSetUpAgainKeepsWhatItHolds) {
    TwoTrayPrinter two;
    CDeviceList& devices = two.devices;
    CTrayComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, Box(5, 5, 200, 200), &host, 1007));
    // Every call passes the same codes and flags, so only the installed list differs between
    // calls.
    const auto setup = [&](const std::vector<int>& installed) {
        combo.Setup(&devices, 0, {1, 2, 3}, installed, 0, 0, 0, 1, 0, 0, nullptr, nullptr, 0, 0);
    };
    const auto texts = [&] {
        std::vector<std::string> shown;
        for (int i = 0; i < combo.GetCount(); ++i)
            shown.push_back(TextOf(combo, i));
        return shown;
    };
    setup({1});
    ASSERT_EQ(combo.GetCount(), 3);
    const std::vector<std::string> setUp = texts();
    // The selection is the witness: a refill resets it to -1.
    combo.SetCurSel(2);
    setup({1});
    EXPECT_EQ(combo.GetCurSel(), 2) << "the same entries: not filled again";

    setup({2}); // another tray installed: the marks change
    // The marks changed, so the list was refilled and the selection reset.
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(ImageOf(combo, 0), 0);
    EXPECT_EQ(ImageOf(combo, 1), -1);

    // Deleting an entry makes the held list differ from what Setup would build, so the next Setup
    // refills it.
    combo.DeleteString(2);
    setup({2});
    EXPECT_EQ(texts(), setUp) << "an entry taken out since";

    combo.Refill(3, nullptr, nullptr); // the device's trays, as many entries as the setup had
    ASSERT_EQ(combo.GetCount(), 3);
    // The device fill gives texts different from the setup's.
    ASSERT_NE(texts(), setUp);
    // installedCodes is set to what the next Setup passes, so only the way the list was filled
    // differs; Setup still refills.
    combo.installedCodes = {2};
    setup({2});
    EXPECT_EQ(texts(), setUp) << "filled again after another fill";
}

TEST_F(Combos, NamedEntriesMarkTheChosenNames) {
    CIOTIconComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, Box(5, 5, 200, 200), &host, 1003));
    // "a" differs only in case from the chosen "A" and carries no mark, as GetNameMarkImage rules.
    combo.Setup({"A", "B", "a"}, {"A"});
    ASSERT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(ImageOf(combo, 0), 0);
    EXPECT_EQ(ImageOf(combo, 1), -1);
    EXPECT_EQ(ImageOf(combo, 2), -1);
    EXPECT_EQ(TextOf(combo, 2), "a");
    EXPECT_NE(combo.GetImageList(), nullptr);
    // When no shown name is chosen, the image list is dropped along with the marks.
    combo.Setup({"B"}, {"A"});
    EXPECT_EQ(combo.GetCount(), 1);
    EXPECT_EQ(combo.GetImageList(), nullptr) << "no item carries the mark";
}

TEST_F(Combos, PlainCombosFilledWithTraysAndPaperSizesPairItemsWithCodes) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, Box(5, 5, 200, 200), &host, 1004));
    std::vector<int> codes = {5};
    combo.AddString("old");
    // The old item is cleared and the code vector emptied even though no device list is given.
    FillTrayCombo(nullptr, 0, &combo, &codes, 3, 1, 1, 1, nullptr, nullptr, 1, 1, 1);
    EXPECT_EQ(combo.GetCount(), 0) << "no device: an empty list";
    EXPECT_TRUE(codes.empty());
    // A null combo together with a null device list must pass without failing.
    FillTrayCombo(nullptr, 0, nullptr, &codes, 0, 0, 0, 1, nullptr, nullptr, 0, 0, 0); // no combo: nothing

    std::vector<int> sizes;
    // The paper size codes go into sizes and one name per code into the combo, in the same order.
    FillOptionValueCombo(&combo, sizes, 1, 1, 0, 0, 0, 1, 1);
    ASSERT_EQ(combo.GetCount(), static_cast<int>(sizes.size()));
    ASSERT_GT(sizes.size(), 1u);
    for (int i = 0; i < combo.GetCount(); ++i)
        EXPECT_EQ(combo.GetLBText(i), GetPaperSizeName(sizes[static_cast<std::size_t>(i)], 0)) << i;
    std::vector<int> withoutCombo;
    // Without a combo the same codes are still written, so the call also serves to get the values
    // alone.
    FillOptionValueCombo(nullptr, withoutCombo, 1, 1, 0, 0, 0, 1, 1);
    EXPECT_EQ(withoutCombo, sizes);
}

TEST_F(Combos, DeviceTraysFillPlainAndExtendedListsAlike) {
    TwoTrayPrinter two;
    devicetest::FakeHostDevice& printer = two.printer;
    CDeviceList& devices = two.devices;

    CComboBox plain;
    ASSERT_TRUE(plain.Create(CBS_DROPDOWNLIST | WS_VSCROLL, Box(5, 5, 200, 200), &host, 1005));
    std::vector<int> codes;
    // The device has trays 1 and 2. autoKind 3 adds 0 for a device with two trays, and a trailing
    // 25 follows from the flags.
    FillTrayCombo(&devices, 0, &plain, &codes, 3, 0, 0, 1, nullptr, nullptr, 0, 1, 0);
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 25}));
    ASSERT_EQ(plain.GetCount(), 4);
    EXPECT_EQ(plain.GetLBText(0), GetValueText_PG_PTRAY(0, 0, 0));

    // The tray list refilled from the device: every filled tray then counts as installed.
    CTrayComboBox trays;
    ASSERT_TRUE(trays.Create(CBS_DROPDOWNLIST | WS_VSCROLL, Box(5, 40, 200, 200), &host, 1006));
    trays.Setup(&devices, 0, {1, 2, 3}, {1}, 0, 0, 0, 1, 0, 0, nullptr, nullptr, 0, 0);
    // Entry 0 is tray 1, shown with the device's text rather than the catalog's.
    EXPECT_EQ(TextOf(trays, 0), printer.device.GetTrayText(1, 1)) << "the device's own tray text";
    // Tray 2 is not in the installed list {1}, so it carries the mark.
    EXPECT_EQ(ImageOf(trays, 1), 0);
    trays.Refill(3, nullptr, nullptr);
    // After Refill every code it filled counts as installed, so none carries a mark.
    EXPECT_EQ(trays.installedCodes, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(trays.GetCount(), 3);
    // The refilled entries match the plain list's texts one for one, so both fills draw text from
    // the same source.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(TextOf(trays, i), plain.GetLBText(i)) << i;
}

} // namespace
