// The control wrappers on real controls, and the control behaviour the option pages rely on.
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/SampleIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using platform::ui::test::TypeChars;

// Records the list view's item-changing notifications and may forbid them.
class CListHost : public CDialog {
public:
    // One item-changing notification as the host saw it: the row, and its state bits before and
    // after the change.
    struct Change {
        int item;
        UINT oldState, newState;
    };
    // Filled by OnItemChanging in arrival order. The selections helper in the list view test reads
    // it and clears it.
    std::vector<Change> changes;
    // When set, OnItemChanging answers nonzero, which makes the list view cancel the pending
    // change.
    bool forbid = false;
    // Commands that reached the host through its message map. The tool bar test checks that a
    // WM_COMMAND sent to the bar arrives here.
    std::vector<int> commands;
    UI_DECLARE_MESSAGE_MAP()

protected:
    // Only notifications whose uChanged includes LVIF_STATE are recorded, so other kinds of item
    // change leave changes untouched. The result is written for every notification, so forbid
    // vetoes those too.
    void OnItemChanging(NMHDR* header, LRESULT* result) {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
        if ((change->uChanged & LVIF_STATE) != 0)
            changes.push_back({change->iItem, change->uOldState, change->uNewState});
        *result = forbid ? 1 : 0;
    }
    // Records the id it is mapped to below, 801, so a test can see the command was routed to the
    // host.
    void OnToolCommand() { commands.push_back(801); }
};

// The notify entry fires only for control id 700, the id the list view test gives its CListCtrl. A
// list created with another id would record nothing.
UI_MESSAGE_MAP(CListHost, CDialog, Notify<&CListHost::OnItemChanging>(LVN_ITEMCHANGING, 700),
               Command<&CListHost::OnToolCommand>(801))

class Controls : public ::testing::Test {
protected:
    // Each test gets a freshly created host, large enough to hold every control the tests place
    // with Box.
    void SetUp() override {
        ASSERT_TRUE(host.Create(IDD_SAMPLE_HOST));
        host.MoveWindow(0, 0, 600, 400);
    }
    // Turns origin and size into edges. For example, Box(5, 5, 150, 200) gives left 5, top 5,
    // right 155, bottom 205.
    static RECT Box(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

    // Parent of every control the tests create, and receiver of their notifications and commands.
    CListHost host;
};

// The size of the bitmap a canvas draws on.
BITMAP CanvasBitmap(HDC canvas) {
    // Zeroed so that a failed GetObjectA leaves width, height and depth at 0 and the checks fail
    // visibly.
    BITMAP bitmap{};
    ::GetObjectA(::GetCurrentObject(canvas, OBJ_BITMAP), sizeof bitmap, &bitmap);
    return bitmap;
}

// The height is compared by absolute value so the check holds whichever row order the canvas uses.
// The pixel at 39, 29 is the last one inside a 40 by 30 bitmap, so it tests the far corner.
TEST_F(Controls, ACanvasIsA32BitBitmapOfTheSizeAskedThatKeepsWhatIsDrawn) {
    const CDibCanvas canvas(40, 30);
    ASSERT_TRUE(canvas.IsValid());
    const BITMAP bitmap = CanvasBitmap(canvas);
    EXPECT_EQ(bitmap.bmWidth, 40);
    EXPECT_EQ(std::abs(bitmap.bmHeight), 30);
    EXPECT_EQ(bitmap.bmBitsPixel, 32);
    ::SetPixel(canvas, 39, 29, RGB(10, 20, 30));
    EXPECT_EQ(::GetPixel(canvas, 39, 29), RGB(10, 20, 30)) << "top-down or not, a pixel stays where drawn";
    // A zero width, a zero height and a negative height each give an invalid canvas.
    for (const SIZE empty : {SIZE{0, 5}, SIZE{5, 0}, SIZE{5, -1}})
        EXPECT_FALSE(CDibCanvas(empty.cx, empty.cy).IsValid()) << empty.cx << " x " << empty.cy;
}

TEST_F(Controls, ComboBoxesFindAndSelectByPrefixIgnoringLetterCase) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL, Box(5, 5, 150, 200), &host, 701));
    // Adds four entries: two that differ from each other only in letter case and length, one
    // unrelated, and one four-byte entry.
    for (const char* name : {"Office", "AB", "abc", "\x95\x5C\x8E\xA6"}) // 表示
        combo.AddString(name);
    EXPECT_EQ(combo.GetCount(), 4);
    // Searching from -1 starts at the top. "Office" does not start with "a", so the first match is
    // "AB" at 1, not "abc" at 2.
    EXPECT_EQ(combo.SelectString(-1, "a"), 1) << "prefix, letter case ignored";
    // An exact match that ignores case skips "AB" and lands on "abc" at 2.
    EXPECT_EQ(combo.FindStringExact(-1, "ABC"), 2);
    // A prefix search with the first two bytes of the last entry finds it at 3.
    EXPECT_EQ(combo.FindString(-1, "\x95\x5C"), 3);
    EXPECT_EQ(combo.GetLBText(3), "\x95\x5C\x8E\xA6");
    // An index past the end yields an empty string.
    EXPECT_EQ(combo.GetLBText(9), "");
    combo.SetItemData(2, 1234);
    EXPECT_EQ(combo.GetItemData(2), 1234u);
    // Inserting at 0 shifts every entry down by one, including "AB", which was selected at 1.
    EXPECT_EQ(combo.InsertString(0, "first"), 0);
    EXPECT_EQ(combo.GetCurSel(), 2) << "the selection moves with its entry";
    combo.SetDroppedWidth(300);
    EXPECT_EQ(combo.GetDroppedWidth(), 300);
    combo.ResetContent();
    // After ResetContent nothing is selected, so GetCurSel answers CB_ERR.
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
}

TEST_F(Controls, ComboBoxExEntriesCarryTextAndImages) {
    CComboBoxEx combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST, Box(5, 5, 150, 200), &host, 702));
    CImageList images;
    ASSERT_TRUE(images.Create(IDB_SAMPLE_STRIP, 16, 1, RGB(255, 0, 255)));
    // A freshly created control has no image list, so setting one returns the previous, null
    // handle.
    EXPECT_EQ(combo.SetImageList(images), nullptr);
    EXPECT_EQ(combo.GetImageList(), images.Handle());
    EXPECT_EQ(combo.InsertItem(-1, "\x83\x67\x83\x8C\x83\x43\x82\x50", 0, 0), 0); // トレイ１
    // Index -1 appends, so the two entries come back as 0 and 1.
    EXPECT_EQ(combo.InsertItem(-1, "auto", 2, 2, 99), 1);
    EXPECT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(combo.SetCurSel(1), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    // The item is read back into a caller-owned buffer. cchTextMax tells the control it may write
    // at most 64 bytes.
    char text[64] = {};
    COMBOBOXEXITEMA item{};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_LPARAM;
    item.iItem = 0;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(combo.GetItem(&item));
    EXPECT_EQ(std::string(text), "\x83\x67\x83\x8C\x83\x43\x82\x50");
    EXPECT_EQ(item.iImage, 0);
    // The extended combo hosts an inner combo box, whose handle must exist.
    EXPECT_NE(combo.GetComboBoxCtrl(), nullptr);
    // Detaches the image list while images is still in scope.
    combo.SetImageList(nullptr);
}

TEST_F(Controls, ListBoxesFindExactNamesIgnoringLetterCase) {
    CListBox list;
    // LBS_SORT makes the list box order its entries itself, so "Alpha" lands at 0 although it was
    // added second.
    ASSERT_TRUE(list.Create(LBS_NOTIFY | LBS_SORT | WS_VSCROLL, Box(5, 5, 150, 100), &host, 703));
    list.AddString("beta");
    list.AddString("Alpha");
    EXPECT_EQ(list.GetText(0), "Alpha") << "a sorted list box";
    EXPECT_EQ(list.FindStringExact(-1, "ALPHA"), 0);
    // An exact search does not accept a prefix, so "alp" finds nothing.
    EXPECT_EQ(list.FindStringExact(-1, "alp"), LB_ERR);
    EXPECT_EQ(list.SetCurSel(1), 1);
    EXPECT_EQ(list.GetCurSel(), 1);
    list.SetItemData(1, 7);
    EXPECT_EQ(list.GetItemData(1), 7u);
}

TEST_F(Controls, UpDownAndTrackbar) {
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(ES_NUMBER, Box(5, 5, 50, 20), &host, 704));
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(UDS_SETBUDDYINT | UDS_ALIGNRIGHT, Box(55, 5, 16, 20), &host, 705));
    // With UDS_SETBUDDYINT, the up-down writes its position into the buddy edit as text. That is
    // why the edit reads "42" after SetPos32.
    spin.SetBuddy(buddy);
    spin.SetRange32(1, 999);
    spin.SetPos32(42);
    EXPECT_EQ(spin.GetPos32(), 42);
    EXPECT_EQ(buddy.GetWindowText(), "42");
    int lower = 0, upper = 0;
    // GetRange32 fills its two out-parameters, lower bound first.
    spin.GetRange32(lower, upper);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 999);
    EXPECT_EQ(spin.GetClassName(), "msctls_updown32");

    CSliderCtrl slider;
    ASSERT_TRUE(slider.Create(TBS_AUTOTICKS | TBS_HORZ, Box(5, 40, 200, 30), &host, 706));
    // The range includes negative values, -5 to 5, with a tick at every step. The true argument
    // asks for a redraw.
    slider.SetRange(-5, 5, true);
    slider.SetTicFreq(1);
    slider.SetPos(3);
    EXPECT_EQ(slider.GetPos(), 3);
    EXPECT_EQ(slider.GetRangeMin(), -5);
    EXPECT_EQ(slider.GetRangeMax(), 5);
    // Tick positions grow from left to right; a tick that does not exist answers -1.
    EXPECT_GT(slider.GetNumTics(), 2);
    EXPECT_LT(slider.GetTicPos(0), slider.GetTicPos(1));
    EXPECT_EQ(slider.GetTicPos(500), -1);
}

TEST_F(Controls, TreeViewItemsDataAndStateImages) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
                            Box(5, 5, 200, 200), &host, 707));
    CImageList states;
    ASSERT_TRUE(states.Create(IDB_SAMPLE_STRIP, 16, 1, RGB(255, 0, 255)));
    // TVSIL_STATE puts the strip in the state-image slot, which INDEXTOSTATEIMAGEMASK(2) below
    // refers to.
    tree.SetImageList(states, TVSIL_STATE);
    // A page node expanded at insertion, with its page index as data; a line under it with a state image.
    HTREEITEM page = tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_STATE, "\x97\x70\x8E\x86", 0, 0,
                                     TVIS_EXPANDED, TVIS_EXPANDED, 3, TVI_ROOT, TVI_LAST);
    // The state value is applied only under the TVIS_STATEIMAGEMASK mask, selecting state image 2.
    // The value 16582 is the line's item data, and page is its parent.
    HTREEITEM line = tree.InsertItem(TVIF_TEXT | TVIF_PARAM | TVIF_STATE, "line", 0, 0,
                                     INDEXTOSTATEIMAGEMASK(2), TVIS_STATEIMAGEMASK, 16582, page, TVI_LAST);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(tree.GetItemData(page), 3u);
    EXPECT_EQ(tree.GetItemData(line), 16582u);
    // Only the expanded bit is tested, since other state bits may be set as well.
    EXPECT_NE(tree.GetItemState(page, TVIS_EXPANDED) & TVIS_EXPANDED, 0u);
    EXPECT_EQ(tree.GetItemState(line, TVIS_STATEIMAGEMASK), static_cast<UINT>(INDEXTOSTATEIMAGEMASK(2)));
    EXPECT_EQ(tree.GetChildItem(page), line);
    EXPECT_EQ(tree.GetParentItem(line), page);
    EXPECT_EQ(tree.GetRootItem(), page);
    EXPECT_TRUE(tree.SetItemText(line, "\x8F\x63")); // 縦
    EXPECT_EQ(tree.GetItemText(line), "\x8F\x63");
    EXPECT_TRUE(tree.SelectItem(line));
    EXPECT_EQ(tree.GetSelectedItem(), line);
    // Selecting null clears the selection.
    EXPECT_TRUE(tree.SelectItem(nullptr));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    EXPECT_NE(tree.SetBkColor(RGB(200, 200, 200)), static_cast<COLORREF>(-2));
    EXPECT_EQ(tree.GetBkColor(), RGB(200, 200, 200));
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST_F(Controls, ListViewAsksBeforeEverySelectionChange) {
    CListCtrl list;
    // Id 700 matches the host's message map entry, so the host sees this list's LVN_ITEMCHANGING.
    ASSERT_TRUE(list.Create(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                            Box(5, 5, 250, 200), &host, 700));
    EXPECT_EQ(list.InsertColumn(0, "\x83\x79\x81\x5B\x83\x57", LVCFMT_LEFT, 225), 0); // ページ
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.InsertItem(i, "row" + std::to_string(i)), i);
        list.SetItemData(i, 100 + i);
    }
    EXPECT_EQ(list.GetColumnWidth(0), 225);
    EXPECT_EQ(list.GetItemData(2), 102u);
    EXPECT_EQ(list.GetItemText(1, 0), "row1");
    EXPECT_NE(list.GetHeaderCtrl(), nullptr);
    // The header is returned as a raw handle and wrapped to count its columns; one column was
    // inserted.
    EXPECT_EQ(CWnd::FromHandleAs<CHeaderCtrl>(list.GetHeaderCtrl())->GetItemCount(), 1);

    // Row 0 starts selected and focused, so every later selection involves an old row and a new
    // one.
    ASSERT_TRUE(list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    // Keeps only records whose selected bit flipped, as pairs of row and new selected state. The
    // XOR drops focus-only changes. It also clears host.changes, so each call sees only what
    // happened since the previous call.
    auto selections = [&] {
        std::vector<std::pair<int, bool>> seen;
        for (const auto& c : host.changes)
            if (((c.oldState ^ c.newState) & LVIS_SELECTED) != 0)
                seen.emplace_back(c.item, (c.newState & LVIS_SELECTED) != 0);
        host.changes.clear();
        return seen;
    };
    // Discards the records produced by selecting row 0.
    selections();
    // Selected by the program: the new row is asked first, then the old row's deselection.
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(selections(), (std::vector<std::pair<int, bool>>{{2, true}, {0, false}}));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
    // Clicked by the user: the old row's deselection first, then the new row.
    RECT row{};
    ASSERT_TRUE(list.GetItemRect(1, &row, LVIR_LABEL));
    // Aims at the middle of row 1's label. MAKELPARAM packs x into the low word and y into the
    // high word, as mouse messages expect.
    const LPARAM at = MAKELPARAM((row.left + row.right) / 2, (row.top + row.bottom) / 2);
    list.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    list.SendMessage(WM_LBUTTONUP, 0, at);
    EXPECT_EQ(selections(), (std::vector<std::pair<int, bool>>{{2, false}, {1, true}}));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    // Moves the selection back to row 2 and drops those records, so the forbid check starts from a
    // known selection.
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    selections();

    // From here on, every item-changing notification is answered with 1, so row 1 cannot become
    // selected and row 2 keeps the selection.
    host.forbid = true;
    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2) << "a forbidden change does not happen";
    RECT bounds{};
    EXPECT_TRUE(list.GetItemRect(0, &bounds, LVIR_BOUNDS));
    EXPECT_GT(bounds.bottom, bounds.top);
    EXPECT_TRUE(list.DeleteColumn(0));
}

TEST_F(Controls, TabControlTextsAndToolBarButtons) {
    CTabCtrl tab;
    // The tab control is created by class name through CreateEx, with an empty window text.
    ASSERT_TRUE(tab.CreateEx(0, WC_TABCONTROLA, "", WS_CHILD, Box(5, 5, 300, 100), &host, 708));
    EXPECT_EQ(tab.InsertItem(0, "\x97\x70\x8E\x86"), 0);
    EXPECT_EQ(tab.InsertItem(1, "two"), 1);
    EXPECT_EQ(tab.GetItemCount(), 2);
    EXPECT_EQ(tab.GetItemText(0), "\x97\x70\x8E\x86");
    tab.SetCurSel(1);
    EXPECT_EQ(tab.GetCurSel(), 1);

    CToolBarCtrl bar;
    // CCS_TOP lets the tool bar place and size itself along the parent's top edge, so the zero box
    // is not used as its size.
    ASSERT_TRUE(bar.Create(TBSTYLE_FLAT | TBSTYLE_LIST | CCS_TOP, Box(0, 0, 0, 0), &host, 0xE800));
    CImageList images;
    ASSERT_TRUE(images.Create(IDB_SAMPLE_STRIP, 16, 1, RGB(255, 0, 255)));
    bar.SetImageList(images);
    // AddString returns the index of the new string. The first button uses it as its iString; the
    // second button's -1 gives that button no text.
    const int text = bar.AddString("\x95\xD2\x8F\x57"); // 編集
    TBBUTTON buttons[2] = {};
    // The fields follow TBBUTTON order: image index, command id, state, style, padding, data,
    // string.
    buttons[0] = {0, 801, TBSTATE_ENABLED, BTNS_AUTOSIZE, {}, 0, text};
    buttons[1] = {1, 802, TBSTATE_ENABLED, BTNS_AUTOSIZE, {}, 0, -1};
    ASSERT_TRUE(bar.AddButtons(2, buttons));
    EXPECT_TRUE(bar.SetIndent(8));
    EXPECT_EQ(bar.GetButtonCount(), 2);
    TBBUTTON second{};
    ASSERT_TRUE(bar.GetButton(1, &second));
    EXPECT_EQ(second.idCommand, 802);
    EXPECT_TRUE(bar.EnableButton(802, false));
    // Disabling clears TBSTATE_ENABLED in the state GetState reports.
    EXPECT_EQ(bar.GetState(802) & TBSTATE_ENABLED, 0);
    RECT item{};
    EXPECT_TRUE(bar.GetItemRect(0, &item));
    bar.SendMessage(WM_COMMAND, 801, 0); // a tool bar hands its commands on to its parent
    EXPECT_EQ(host.commands, std::vector<int>{801});
    bar.SetImageList(nullptr);
}

// What the byte-limited edits of the pages build on: in an edit that has an object, a double-byte character
// typed as two WM_CHAR (lead, then trail) becomes one character, and the edit's own limit counts characters,
// not bytes, so the byte limit is the edit control class's to keep.
TEST_F(Controls, AnsiEditsJoinLeadAndTrailBytesAndLimitByCharacter) {
    CEdit edit;
    ASSERT_TRUE(edit.Create(ES_AUTOHSCROLL, Box(5, 5, 200, 20), &host, 709));
    // TypeChars sends the bytes one WM_CHAR at a time, so the edit must join the lead byte and the
    // trail byte itself.
    TypeChars(edit, "A\x82\xA0"); // A, あ
    EXPECT_EQ(edit.GetWindowText(), "A\x82\xA0");
    int start = 0, end = 0;
    edit.GetSel(start, end);
    // Three bytes were typed but two characters, and the caret after them sits at 2.
    EXPECT_EQ(start, 2) << "the caret counts characters";
    edit.SetWindowText("");
    // A limit of 2 characters. The three two-byte characters typed next are 6 bytes, and only the
    // first two characters are kept.
    edit.SetLimitText(2);
    TypeChars(edit, "\x82\xA0\x82\xA2\x82\xA4"); // あいう
    const std::string typed = edit.GetWindowText();
    EXPECT_EQ(typed, "\x82\xA0\x82\xA2") << "two characters fit a limit of 2, although they are 4 bytes";
}

} // namespace
