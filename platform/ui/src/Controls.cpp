/*
 * Thin wrappers over Win32 common controls. Each Create calls CreateEx with the control's class
 * name and forces WS_CHILD. The other methods pack their arguments into the control's message
 * structures, send them synchronously with SendMessage, and cast the result back to int, bool or a
 * handle. Text reads copy into a local buffer: fixed-size for tree, list and tab items, and sized
 * by a length query for combo and list boxes. COwnerDrawControl handles WM_DRAWITEM by calling its
 * own DrawItem.
 */
#include "platform/ui/Controls.h"

#include <vector>

// WM_DRAWITEM is drawn here and reported as handled with TRUE. Every other message falls through
// to the base class.
bool COwnerDrawControl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        *result = TRUE;
        return true;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}

namespace {

// Asks for the entry's length first, then sizes the buffer at length + 1 so the control can write
// its terminator.
std::string ReadIndexedText(const CWnd& wnd, UINT lengthMessage, UINT textMessage, int index) {
    const auto length = static_cast<int>(wnd.SendMessage(lengthMessage, static_cast<WPARAM>(index)));
    if (length < 0) // CB_ERR / LB_ERR: no such entry
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    const auto got = static_cast<int>(
        wnd.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data())));
    if (got < 0)
        return {};
    // The copy count is capped by the buffer. For example, length 5 gives a 6-char buffer, and a
    // reply of 5 copies 5 chars. A reply of 6 or more would fall back to the queried length of 5.
    return std::string(buffer.data(), static_cast<std::size_t>(got) < buffer.size() ? got : length);
}

} // namespace

// --- edit

bool CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // Every Create in this file ORs in WS_CHILD, so the control is a child window whatever style
    // the caller passes.
    return CreateEx(0, "EDIT", "", style | WS_CHILD, rect, parent, id);
}

void CEdit::SetSel(int start, int end, bool noScroll) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
    // The caret is scrolled into view after selecting unless noScroll is set.
    if (!noScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::GetSel(int& start, int& end) const {
    DWORD s = 0, e = 0;
    // EM_GETSEL writes the start and end positions through the two pointers. They are read as
    // DWORDs and then narrowed to int.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

void CEdit::ReplaceSel(const std::string& text, bool canUndo) {
    // canUndo becomes the wParam flag that decides whether the replacement can be undone.
    SendMessage(EM_REPLACESEL, canUndo ? TRUE : FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

// --- button, static

bool CButton::Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "BUTTON", text.c_str(), style | WS_CHILD, rect, parent, id);
}

bool CStatic::Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "STATIC", text.c_str(), style | WS_CHILD, rect, parent, id);
}

// --- combo box

bool CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "COMBOBOX", "", style | WS_CHILD, rect, parent, id);
}

// Returns the control's reply as an int: the new entry's index, or a negative error code.
int CComboBox::AddString(const std::string& text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int CComboBox::InsertString(int index, const std::string& text) {
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
}

std::string CComboBox::GetLBText(int index) const {
    return ReadIndexedText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

int CComboBox::FindString(int start, const std::string& text) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text.c_str())));
}

int CComboBox::FindStringExact(int start, const std::string& text) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text.c_str())));
}

int CComboBox::SelectString(int start, const std::string& text) {
    return static_cast<int>(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text.c_str())));
}

bool CComboBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, WC_COMBOBOXEXA, "", style | WS_CHILD, rect, parent, id);
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEMA* item) {
    return static_cast<int>(SendMessage(CBEM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item)));
}

// Text and lParam are always sent. A negative image or selectedImage leaves that field out of the
// mask, so the control ignores it.
int CComboBoxEx::InsertItem(int index, const std::string& text, int image, int selectedImage, LPARAM data) {
    COMBOBOXEXITEMA item{};
    item.mask = CBEIF_TEXT | CBEIF_LPARAM;
    item.iItem = index;
    // pszText points into the caller's string. This works because SendMessage returns only after
    // the control has copied the text.
    item.pszText = const_cast<char*>(text.c_str());
    item.lParam = data;
    if (image >= 0) {
        item.mask |= CBEIF_IMAGE;
        item.iImage = image;
    }
    if (selectedImage >= 0) {
        item.mask |= CBEIF_SELECTEDIMAGE;
        item.iSelectedImage = selectedImage;
    }
    return InsertItem(&item);
}

// --- list box

bool CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, "LISTBOX", "", style | WS_CHILD, rect, parent, id);
}

int CListBox::AddString(const std::string& text) {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

int CListBox::InsertString(int index, const std::string& text) {
    return static_cast<int>(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.c_str())));
}

std::string CListBox::GetText(int index) const {
    return ReadIndexedText(*this, LB_GETTEXTLEN, LB_GETTEXT, index);
}

int CListBox::FindString(int start, const std::string& text) const {
    return static_cast<int>(
        SendMessage(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text.c_str())));
}

int CListBox::FindStringExact(int start, const std::string& text) const {
    return static_cast<int>(
        SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text.c_str())));
}

int CListBox::SelectString(int start, const std::string& text) {
    return static_cast<int>(
        SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text.c_str())));
}

// --- up-down, trackbar

bool CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, UPDOWN_CLASSA, "", style | WS_CHILD, rect, parent, id);
}

int CSpinButtonCtrl::GetPos32(bool* error) const {
    BOOL failed = FALSE;
    // The control reports failure through the BOOL whose address goes in lParam. The returned
    // position comes back either way, and error is written only when the caller passes a pointer.
    const auto pos = static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    if (error != nullptr)
        *error = failed != FALSE;
    return pos;
}

bool CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, TRACKBAR_CLASSA, "", style | WS_CHILD, rect, parent, id);
}

void CSliderCtrl::SetRange(int minimum, int maximum, bool redraw) {
    // The minimum is set without redrawing, so only the maximum update can trigger a repaint. The
    // control then redraws at most once.
    SendMessage(TBM_SETRANGEMIN, FALSE, minimum);
    SendMessage(TBM_SETRANGEMAX, redraw ? TRUE : FALSE, maximum);
}

// --- tree view

bool CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, WC_TREEVIEWA, "", style | WS_CHILD, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCTA* insert) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(insert)));
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM after) {
    // Text-only insert: image, state and data fields are zero and masked out by TVIF_TEXT.
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, const std::string& text, int image, int selectedImage, UINT state,
                                UINT stateMask, LPARAM data, HTREEITEM parent, HTREEITEM after) {
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = mask;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    insert.item.state = state;
    insert.item.stateMask = stateMask;
    insert.item.lParam = data;
    return InsertItem(&insert);
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    std::vector<char> buffer(1024, '\0');
    TVITEMA info{};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = buffer.data();
    // Item text is limited to the 1024-char buffer, terminator included.
    info.cchTextMax = static_cast<int>(buffer.size());
    if (!GetItem(&info))
        return {};
    // The text is read through info.pszText rather than the buffer, so a pointer the control
    // substitutes is honored.
    return std::string(info.pszText != nullptr ? info.pszText : "");
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
    TVITEMA info{};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = const_cast<char*>(text.c_str());
    return SetItem(&info);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TVITEMA info{};
    info.mask = TVIF_PARAM;
    info.hItem = item;
    // A failed lookup returns 0, which cannot be told apart from an item whose stored data is 0.
    return GetItem(&info) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TVITEMA info{};
    info.mask = TVIF_PARAM;
    info.hItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return SetItem(&info);
}

bool CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TVITEMA info{};
    info.mask = TVIF_STATE;
    info.hItem = item;
    info.state = state;
    // Only the bits set in mask are changed. For example, state 0 with a given mask clears those
    // bits.
    info.stateMask = mask;
    return SetItem(&info);
}

// --- list view

bool CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, WC_LISTVIEWA, "", style | WS_CHILD, rect, parent, id);
}

int CListCtrl::InsertColumn(int column, const std::string& heading, int format, int width) {
    LVCOLUMNA info{};
    // The column index is sent both as the insert position and as iSubItem. A width is sent only
    // when it is non-negative, so a negative width leaves the width unset.
    info.mask = LVCF_TEXT | LVCF_FMT | LVCF_SUBITEM;
    info.fmt = format;
    info.pszText = const_cast<char*>(heading.c_str());
    info.iSubItem = column;
    if (width >= 0) {
        info.mask |= LVCF_WIDTH;
        info.cx = width;
    }
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, column, reinterpret_cast<LPARAM>(&info)));
}

int CListCtrl::InsertItem(const LVITEMA* item) {
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(item)));
}

int CListCtrl::InsertItem(int index, const std::string& text, int image) {
    LVITEMA item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<char*>(text.c_str());
    if (image >= 0) {
        item.mask |= LVIF_IMAGE;
        item.iImage = image;
    }
    return InsertItem(&item);
}

std::string CListCtrl::GetItemText(int index, int subItem) const {
    std::vector<char> buffer(1024, '\0');
    LVITEMA item{};
    item.iSubItem = subItem;
    item.pszText = buffer.data();
    item.cchTextMax = static_cast<int>(buffer.size());
    const auto length =
        static_cast<int>(SendMessage(LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item)));
    // The reply is the number of chars copied. Zero or a negative reply yields an empty string.
    return std::string(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
}

bool CListCtrl::SetItemText(int index, int subItem, const std::string& text) {
    LVITEMA item{};
    // LVM_SETITEMTEXTA takes the row from wParam, so only iSubItem and pszText are filled.
    item.iSubItem = subItem;
    item.pszText = const_cast<char*>(text.c_str());
    return SendMessage(LVM_SETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item)) != 0;
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

bool CListCtrl::SetItemData(int index, DWORD_PTR data) {
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.lParam = static_cast<LPARAM>(data);
    return SetItem(&item);
}

bool CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEMA item{};
    item.state = state;
    item.stateMask = mask;
    // Only state and stateMask are filled. The row travels in wParam and the mask limits which
    // state bits change.
    return SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) != 0;
}

bool CListCtrl::GetItemRect(int index, RECT* rect, UINT code) const {
    // LVM_GETITEMRECT reads the requested portion code from rect->left on input and overwrites the
    // whole rectangle on success.
    rect->left = static_cast<LONG>(code);
    return SendMessage(LVM_GETITEMRECT, index, reinterpret_cast<LPARAM>(rect)) != 0;
}

// --- tab control

std::string CTabCtrl::GetItemText(int index) const {
    char buffer[260] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    // Tab text is limited to this 260-char stack buffer, terminator included.
    item.cchTextMax = static_cast<int>(sizeof buffer);
    if (!GetItem(index, &item))
        return {};
    return std::string(item.pszText != nullptr ? item.pszText : "");
}

int CTabCtrl::InsertItem(int index, const std::string& text) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(text.c_str());
    // Returns the control's reply: the new tab's index, or a negative value on failure.
    return static_cast<int>(SendMessage(TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item)));
}

// --- tool bar

bool CToolBarCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CreateEx(0, TOOLBARCLASSNAMEA, "", style | WS_CHILD, rect, parent, id))
        return false;
    // The button structure size is sent right after a successful create, so later button messages
    // on this control see it.
    SetButtonStructSize();
    return true;
}

int CToolBarCtrl::AddString(const std::string& text) {
    std::string doubleTerminated = text;
    // TB_ADDSTRINGA reads a list of strings ended by an empty one. With the pushed '\0' plus the
    // terminator from c_str, "Open" is sent as "Open\0\0", a list of exactly one string.
    doubleTerminated.push_back('\0');
    return static_cast<int>(
        SendMessage(TB_ADDSTRINGA, 0, reinterpret_cast<LPARAM>(doubleTerminated.c_str())));
}
