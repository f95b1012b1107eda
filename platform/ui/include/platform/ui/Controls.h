/*
 * Each wrapper derives from CWnd and turns member calls into SendMessage calls with the control's
 * own message. The LRESULT is converted to a typed answer: nonzero to bool, and handles and counts
 * by cast. Index and handle arguments go in whichever of wParam and lParam the message wants, so a
 * wrapper's argument order can differ from the message's. COwnerDrawControl sits between CWnd and
 * the classes that can be owner-drawn, and CComboBoxEx builds on CComboBox.
 */
#pragma once
// Thin wrappers over the system controls the pages use. They keep no state of their own besides the window,
// so a temporary wrapper (CWnd::FromHandleAs) works on any control of the class. Owner-drawn controls get
// their WM_DRAWITEM (reflected from the parent) in DrawItem.
#include "platform/ui/Window.h"

#include <string>

// Controls whose parent hands WM_DRAWITEM to them.
class COwnerDrawControl : public CWnd {
public:
    // The base draws nothing; a subclass paints the item that the DRAWITEMSTRUCT describes.
    virtual void DrawItem(DRAWITEMSTRUCT* item) { (void)item; }
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CEdit : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // A limit of 0 lets the control use its largest limit instead of zero characters.
    void SetLimitText(UINT limit) { SendMessage(EM_LIMITTEXT, limit); }
    UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
    void SetSel(int start, int end, bool noScroll = false);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const std::string& text, bool canUndo = false);
    bool GetModify() const { return SendMessage(EM_GETMODIFY) != 0; }
    void SetModify(bool modified = true) { SendMessage(EM_SETMODIFY, modified ? TRUE : FALSE); }
    // Answers whether the control accepted the change.
    bool SetReadOnly(bool readOnly = true) {
        return SendMessage(EM_SETREADONLY, readOnly ? TRUE : FALSE) != 0;
    }
    // An empty control still reports one line.
    int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
};

class CButton : public COwnerDrawControl {
public:
    bool Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // BST_UNCHECKED or BST_CHECKED, and BST_INDETERMINATE for three-state buttons.
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check)); }
    UINT GetState() const { return static_cast<UINT>(SendMessage(BM_GETSTATE)); }
    void SetState(bool highlight) { SendMessage(BM_SETSTATE, highlight ? TRUE : FALSE); }
    // The low word of the window style holds the button's BS_ type and flags; the high word holds
    // general window styles.
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, bool redraw = true) {
        SendMessage(BM_SETSTYLE, style, redraw ? TRUE : FALSE);
    }
    // Answers the image the button held before, or null.
    HICON SetIcon(HICON icon) {
        return reinterpret_cast<HICON>(SendMessage(BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon)));
    }
    HBITMAP SetBitmap(HBITMAP bitmap) {
        return reinterpret_cast<HBITMAP>(
            SendMessage(BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
    // Acts as a press by the user, so the parent gets BN_CLICKED.
    void Click() { SendMessage(BM_CLICK); }
};

class CStatic : public COwnerDrawControl {
public:
    bool Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
    HICON SetIcon(HICON icon) {
        // The icon goes in wParam; answers the icon the control showed before, or null.
        return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(icon)));
    }
    HICON GetIcon() const { return reinterpret_cast<HICON>(SendMessage(STM_GETICON)); }
    HBITMAP SetBitmap(HBITMAP bitmap) {
        return reinterpret_cast<HBITMAP>(
            SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
    }
    HBITMAP GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }
};

class CComboBox : public COwnerDrawControl {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    // Answers the number of entries left, or CB_ERR for an index outside the list.
    int DeleteString(int index) { return static_cast<int>(SendMessage(CB_DELETESTRING, index)); }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    // CB_ERR (-1) when no entry is selected.
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    // An index of -1 clears the selection; CB_ERR comes back then and for an index outside the
    // list.
    int SetCurSel(int index) {
        return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
    }
    // The text of an entry; empty for an index outside the list.
    std::string GetLBText(int index) const;
    // Length without the terminating null, or CB_ERR for an index outside the list.
    int GetLBTextLen(int index) const { return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, index)); }
    // Entry search from after `start` (-1: from the top): prefix match, letter case ignored.
    int FindString(int start, const std::string& text) const;
    int FindStringExact(int start, const std::string& text) const;
    int SelectString(int start, const std::string& text);
    // For an index outside the list the answer is CB_ERR, which cannot be told apart from stored
    // data of that value.
    DWORD_PTR GetItemData(int index) const {
        return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, index));
    }
    int SetItemData(int index, DWORD_PTR data) {
        return static_cast<int>(SendMessage(CB_SETITEMDATA, index, static_cast<LPARAM>(data)));
    }
    // Answers the width that was set, or CB_ERR when it fails.
    int SetDroppedWidth(int width) { return static_cast<int>(SendMessage(CB_SETDROPPEDWIDTH, width)); }
    int GetDroppedWidth() const { return static_cast<int>(SendMessage(CB_GETDROPPEDWIDTH)); }
    // CB_LIMITTEXT answers TRUE in every case, so this is true.
    bool LimitText(int maxBytes) { return SendMessage(CB_LIMITTEXT, maxBytes) != 0; }
    void ShowDropDown(bool show = true) { SendMessage(CB_SHOWDROPDOWN, show ? TRUE : FALSE); }
    bool GetDroppedState() const { return SendMessage(CB_GETDROPPEDSTATE) != 0; }
};

// Entries with images go through the CBEM_ messages below. The combo box and the edit field inside
// it are separate windows, reached through GetComboBoxCtrl and GetEditCtrl.
class CComboBoxEx : public CComboBox {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Inserts an entry with text and images (-1: the end); answers its index or -1.
    int InsertItem(int index, const std::string& text, int image = -1, int selectedImage = -1,
                   LPARAM data = 0);
    int InsertItem(const COMBOBOXEXITEMA* item);
    // Answers the number of entries left, or CB_ERR.
    int DeleteItem(int index) { return static_cast<int>(SendMessage(CBEM_DELETEITEM, index)); }
    HIMAGELIST SetImageList(HIMAGELIST list) {
        return reinterpret_cast<HIMAGELIST>(
            SendMessage(CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list)));
    }
    HIMAGELIST GetImageList() const { return reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST)); }
    // The caller sets iItem and mask first; only the members named by mask are filled.
    bool GetItem(COMBOBOXEXITEMA* item) const {
        return SendMessage(CBEM_GETITEMA, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    HWND GetComboBoxCtrl() const { return reinterpret_cast<HWND>(SendMessage(CBEM_GETCOMBOCONTROL)); }
    // Null unless the control has the CBS_DROPDOWN style, the style that has an edit field.
    HWND GetEditCtrl() const { return reinterpret_cast<HWND>(SendMessage(CBEM_GETEDITCONTROL)); }
};

class CListBox : public COwnerDrawControl {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index) { return static_cast<int>(SendMessage(LB_DELETESTRING, index)); }
    void ResetContent() { SendMessage(LB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    // LB_ERR (-1) when nothing is selected.
    int GetCurSel() const { return static_cast<int>(SendMessage(LB_GETCURSEL)); }
    int SetCurSel(int index) {
        return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index)));
    }
    std::string GetText(int index) const;
    // Length without the terminating null, or LB_ERR for an index outside the list.
    int GetTextLen(int index) const { return static_cast<int>(SendMessage(LB_GETTEXTLEN, index)); }
    int FindString(int start, const std::string& text) const;
    int FindStringExact(int start, const std::string& text) const;
    int SelectString(int start, const std::string& text);
    DWORD_PTR GetItemData(int index) const {
        return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, index));
    }
    int SetItemData(int index, DWORD_PTR data) {
        return static_cast<int>(SendMessage(LB_SETITEMDATA, index, static_cast<LPARAM>(data)));
    }
    // Index of the first visible entry, which changes as the list scrolls.
    int GetTopIndex() const { return static_cast<int>(SendMessage(LB_GETTOPINDEX)); }
};

class CSpinButtonCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Lower goes in wParam and upper in lParam. Upper may be below lower; the up arrow still moves
    // toward upper.
    void SetRange32(int lower, int upper) { SendMessage(UDM_SETRANGE32, lower, upper); }
    // The control writes both limits through the pointers it gets in wParam and lParam.
    void GetRange32(int& lower, int& upper) const {
        SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    }
    // Answers the position before the change.
    int SetPos32(int pos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, pos)); }
    int GetPos32(bool* error = nullptr) const;
    // Answers the buddy window from before the change.
    HWND SetBuddy(HWND buddy) {
        return reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy)));
    }
    HWND GetBuddy() const { return reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)); }
    // Takes 10 or 16; answers the previous base, or 0 when the base given is neither.
    int SetBase(int base) { return static_cast<int>(SendMessage(UDM_SETBASE, base)); }
};

class CSliderCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int minimum, int maximum, bool redraw = false);
    // The message wants the redraw flag in wParam and the value in lParam, the reverse of this
    // wrapper's order.
    void SetRangeMin(int minimum, bool redraw = false) { SendMessage(TBM_SETRANGEMIN, redraw, minimum); }
    void SetRangeMax(int maximum, bool redraw = false) { SendMessage(TBM_SETRANGEMAX, redraw, maximum); }
    int GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
    int GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
    // Always redraws, since TRUE goes as the redraw flag.
    void SetPos(int pos) { SendMessage(TBM_SETPOS, TRUE, pos); }
    int GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
    // The step taken by Page Up, Page Down and clicks on the channel.
    void SetPageSize(int size) { SendMessage(TBM_SETPAGESIZE, 0, size); }
    // Takes effect only on a slider with the TBS_AUTOTICKS style.
    void SetTicFreq(int frequency) { SendMessage(TBM_SETTICFREQ, frequency); }
    // x of the tick in client pixels, -1 for a tick that does not exist.
    int GetTicPos(int tick) const { return static_cast<int>(SendMessage(TBM_GETTICPOS, tick)); }
    // Counts the two end ticks too.
    int GetNumTics() const { return static_cast<int>(SendMessage(TBM_GETNUMTICS)); }
    // The thumb's bounding rectangle in client pixels.
    RECT GetThumbRect() const {
        // Zeroed first, because the message answers nothing and only fills the rectangle.
        RECT rect{};
        SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // Removes the ticks set by position; the first and last ticks stay.
    void ClearTics(bool redraw = false) { SendMessage(TBM_CLEARTICS, redraw); }
};

class CTreeCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    HTREEITEM InsertItem(const TVINSERTSTRUCTA* insert);
    // By default the item becomes the last child of the root.
    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(UINT mask, const std::string& text, int image, int selectedImage, UINT state,
                         UINT stateMask, LPARAM data, HTREEITEM parent, HTREEITEM after);
    bool DeleteItem(HTREEITEM item) {
        return SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    // TVI_ROOT as the item deletes every item of the tree.
    bool DeleteAllItems() { return DeleteItem(TVI_ROOT); }
    // Answers null when the item has no neighbour of the kind that code asks for; the helpers
    // below pass the TVGN_ codes.
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const {
        return reinterpret_cast<HTREEITEM>(
            SendMessage(TVM_GETNEXTITEM, code, reinterpret_cast<LPARAM>(item)));
    }
    // TVGN_ROOT and TVGN_CARET ignore the item, so null is passed.
    HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
    HTREEITEM GetChildItem(HTREEITEM item) const { return GetNextItem(item, TVGN_CHILD); }
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_NEXT); }
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PREVIOUS); }
    HTREEITEM GetParentItem(HTREEITEM item) const { return GetNextItem(item, TVGN_PARENT); }
    HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
    // A null item clears the selection.
    bool SelectItem(HTREEITEM item) {
        return SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != 0;
    }
    // The caller sets hItem and mask first; only the members named by mask are filled.
    bool GetItem(TVITEMA* item) const {
        return SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    bool SetItem(const TVITEMA* item) {
        return SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    std::string GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const std::string& text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    bool SetItemData(HTREEITEM item, DWORD_PTR data);
    // The item goes in wParam and the mask in lParam; only the state bits in mask are answered.
    UINT GetItemState(HTREEITEM item, UINT mask) const {
        return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
    }
    bool SetItemState(HTREEITEM item, UINT state, UINT mask);
    // code is TVE_EXPAND, TVE_COLLAPSE or TVE_TOGGLE.
    bool Expand(HTREEITEM item, UINT code) {
        return SendMessage(TVM_EXPAND, code, reinterpret_cast<LPARAM>(item)) != 0;
    }
    // Expands the item's parents and scrolls as far as needed to show it.
    bool EnsureVisible(HTREEITEM item) {
        return SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
    // which is TVSIL_NORMAL or TVSIL_STATE; answers the list the tree had before.
    HIMAGELIST SetImageList(HIMAGELIST list, int which) {
        return reinterpret_cast<HIMAGELIST>(
            SendMessage(TVM_SETIMAGELIST, which, reinterpret_cast<LPARAM>(list)));
    }
    HIMAGELIST GetImageList(int which) const {
        return reinterpret_cast<HIMAGELIST>(SendMessage(TVM_GETIMAGELIST, which));
    }
    COLORREF GetBkColor() const { return static_cast<COLORREF>(SendMessage(TVM_GETBKCOLOR)); }
    // Answers the previous colour; -1 stands for the system colour, both when set and when
    // answered.
    COLORREF SetBkColor(COLORREF colour) {
        return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, colour));
    }
    // The caller fills pt in client pixels. flags comes back with where the point lies, and the
    // answer is null when no item lies there.
    HTREEITEM HitTest(TVHITTESTINFO* info) const {
        return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
    }
};

// Has no Create, so it wraps an existing header, such as the one a list control answers from
// GetHeaderCtrl.
class CHeaderCtrl : public CWnd {
public:
    int GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }
    bool GetItem(int index, HDITEMA* item) const {
        return SendMessage(HDM_GETITEMA, index, reinterpret_cast<LPARAM>(item)) != 0;
    }
    bool SetItem(int index, const HDITEMA* item) {
        return SendMessage(HDM_SETITEMA, index, reinterpret_cast<LPARAM>(item)) != 0;
    }
    // The rectangle is in the header's client pixels.
    bool GetItemRect(int index, RECT* rect) const {
        return SendMessage(HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)) != 0;
    }
};

class CListCtrl : public COwnerDrawControl {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int column, const std::string& heading, int format = LVCFMT_LEFT, int width = -1);
    bool DeleteColumn(int column) { return SendMessage(LVM_DELETECOLUMN, column) != 0; }
    bool GetColumn(int column, LVCOLUMNA* info) const {
        return SendMessage(LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(info)) != 0;
    }
    int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
    bool SetColumnWidth(int column, int width) { return SendMessage(LVM_SETCOLUMNWIDTH, column, width) != 0; }
    int InsertItem(const LVITEMA* item);
    int InsertItem(int index, const std::string& text, int image = -1);
    bool DeleteItem(int index) { return SendMessage(LVM_DELETEITEM, index) != 0; }
    bool DeleteAllItems() { return SendMessage(LVM_DELETEALLITEMS) != 0; }
    // The caller sets iItem, iSubItem and mask first.
    bool GetItem(LVITEMA* item) const {
        return SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    bool SetItem(const LVITEMA* item) {
        return SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(item)) != 0;
    }
    std::string GetItemText(int index, int subItem) const;
    bool SetItemText(int index, int subItem, const std::string& text);
    DWORD_PTR GetItemData(int index) const;
    bool SetItemData(int index, DWORD_PTR data);
    // Only the state bits in mask are answered.
    UINT GetItemState(int index, UINT mask) const {
        return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, index, mask));
    }
    bool SetItemState(int index, UINT state, UINT mask);
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    // A start of -1 searches from the first item. flags are LVNI_ values, and the answer is -1
    // when no item matches.
    int GetNextItem(int start, UINT flags) const {
        return static_cast<int>(SendMessage(LVM_GETNEXTITEM, start, flags));
    }
    int GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
    // The caller fills pt in client pixels; answers the item index, or -1 when no item lies there.
    int HitTest(LVHITTESTINFO* info) const {
        return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
    }
    bool GetItemRect(int index, RECT* rect, UINT code) const;
    bool Scroll(int dx, int dy) { return SendMessage(LVM_SCROLL, dx, dy) != 0; }
    // With partialOk true, a partly visible item is left where it is.
    bool EnsureVisible(int index, bool partialOk) {
        return SendMessage(LVM_ENSUREVISIBLE, index, partialOk) != 0;
    }
    HIMAGELIST SetImageList(HIMAGELIST list, int which) {
        return reinterpret_cast<HIMAGELIST>(
            SendMessage(LVM_SETIMAGELIST, which, reinterpret_cast<LPARAM>(list)));
    }
    HIMAGELIST GetImageList(int which) const {
        return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, which));
    }
    // A wParam of 0 means every extended style is replaced by style; answers the styles from
    // before.
    DWORD SetExtendedStyle(DWORD style) {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, style));
    }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    // CLR_NONE gives no background colour.
    bool SetBkColor(COLORREF colour) { return SendMessage(LVM_SETBKCOLOR, 0, colour) != 0; }
    bool SetTextColor(COLORREF colour) { return SendMessage(LVM_SETTEXTCOLOR, 0, colour) != 0; }
    bool SetTextBkColor(COLORREF colour) { return SendMessage(LVM_SETTEXTBKCOLOR, 0, colour) != 0; }
    // The header window of a report-view list, for use with CHeaderCtrl.
    HWND GetHeaderCtrl() const { return reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER)); }
};

// Has no Create, so it wraps an existing tab control.
class CTabCtrl : public CWnd {
public:
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    bool GetItem(int index, TCITEMA* item) const {
        return SendMessage(TCM_GETITEMA, index, reinterpret_cast<LPARAM>(item)) != 0;
    }
    bool SetItem(int index, const TCITEMA* item) {
        return SendMessage(TCM_SETITEMA, index, reinterpret_cast<LPARAM>(item)) != 0;
    }
    // The text of a tab (read through a 260-byte buffer); empty for an index outside the row.
    std::string GetItemText(int index) const;
    int InsertItem(int index, const std::string& text);
    bool DeleteItem(int index) { return SendMessage(TCM_DELETEITEM, index) != 0; }
    // -1 when no tab is selected.
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    // Sends no TCN_SELCHANGING or TCN_SELCHANGE, so work done on those notifications is left to
    // the caller. Answers the tab selected before, or -1.
    int SetCurSel(int index) { return static_cast<int>(SendMessage(TCM_SETCURSEL, index)); }
    bool GetItemRect(int index, RECT* rect) const {
        return SendMessage(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)) != 0;
    }
    // With larger true, turns a display area into the window rectangle it needs; with false, turns
    // a window rectangle into its display area, in place.
    void AdjustRect(bool larger, RECT* rect) {
        SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect));
    }
};

class CToolBarCtrl : public CWnd {
public:
    bool Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Must be sent before any buttons are added, so that the control knows the TBBUTTON size.
    void SetButtonStructSize() { SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON)); }
    HIMAGELIST SetImageList(HIMAGELIST list) {
        return reinterpret_cast<HIMAGELIST>(SendMessage(TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(list)));
    }
    // count TBBUTTON entries are read from buttons.
    bool AddButtons(int count, const TBBUTTON* buttons) {
        return SendMessage(TB_ADDBUTTONSA, count, reinterpret_cast<LPARAM>(buttons)) != 0;
    }
    // Answers the index of the new string, for use as a button's iString, or -1.
    int AddString(const std::string& text);
    int GetButtonCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
    bool GetButton(int index, TBBUTTON* button) const {
        return SendMessage(TB_GETBUTTON, index, reinterpret_cast<LPARAM>(button)) != 0;
    }
    bool GetItemRect(int index, RECT* rect) const {
        return SendMessage(TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)) != 0;
    }
    // TBSTATE_ flags of the button with that command id, or -1 for an unknown id.
    int GetState(int id) const { return static_cast<int>(SendMessage(TB_GETSTATE, id)); }
    // The state goes in the low word of lParam.
    bool SetState(int id, UINT state) { return SendMessage(TB_SETSTATE, id, MAKELPARAM(state, 0)) != 0; }
    bool EnableButton(int id, bool enable = true) {
        return SendMessage(TB_ENABLEBUTTON, id, MAKELPARAM(enable ? TRUE : FALSE, 0)) != 0;
    }
    bool SetIndent(int indent) { return SendMessage(TB_SETINDENT, indent) != 0; }
    bool SetButtonInfo(int id, const TBBUTTONINFOA* info) {
        return SendMessage(TB_SETBUTTONINFOA, id, reinterpret_cast<LPARAM>(info)) != 0;
    }
    // MAKELPARAM packs both sizes into the 16-bit halves of lParam.
    bool SetButtonSize(int cx, int cy) { return SendMessage(TB_SETBUTTONSIZE, 0, MAKELPARAM(cx, cy)) != 0; }
    // Takes effect only before any images are added to the toolbar.
    bool SetBitmapSize(int cx, int cy) { return SendMessage(TB_SETBITMAPSIZE, 0, MAKELPARAM(cx, cy)) != 0; }
    // Resizes the toolbar to fit its parent and buttons; needed after buttons or sizes change.
    void AutoSize() { SendMessage(TB_AUTOSIZE); }
    // point is in client pixels; answers a button index, or a negative number when no button lies
    // there.
    int HitTest(POINT* point) const {
        return static_cast<int>(SendMessage(TB_HITTEST, 0, reinterpret_cast<LPARAM>(point)));
    }
};
