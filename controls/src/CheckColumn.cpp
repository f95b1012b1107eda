/*
 * Holds the controls of a check column. A bulk-edit check box writes its tick to the shared
 * CLumpCheckManager table for its own key and its key list, then posts UM_OPTIONCHECKCLICKED to
 * its parent; force-write check boxes and pictures send that message synchronously. A bitmap
 * static paints its bitmap over a copy of the parent's background, with one colour left
 * see-through. Two marker managers share one set of calls: the picture form stacks two pictures at
 * one rectangle and id (index 0 shown when checked, 1 when not), and the check-box form keeps one
 * auto check box. In both, Toggle and SetChecked change only the stored state, and the window
 * follows at the next UpdateView, SetVisible or SetBitmaps.
 */
#include "controls/CheckColumn.h"

#include <rules/LumpCheckManager.h>

#include <algorithm>

// --- bulk-edit box

UI_MESSAGE_MAP(CLumpCheckButton, CButton, ReflectControl<&CLumpCheckButton::OnClicked>(BN_CLICKED))

void CLumpCheckButton::SetKeyList(const std::vector<std::string>& keys) {
    m_KeyList.clear();
    // For example, 13 keys reserve (13 + 9) / 10 * 10 = 20 places, and an empty list reserves
    // none.
    m_KeyList.reserve((keys.size() + 9) / 10 * 10); // grows in blocks of ten
    m_KeyList.insert(m_KeyList.end(), keys.begin(), keys.end());
}

// Reached through the reflected BN_CLICKED.
void CLumpCheckButton::OnClicked() {
    // An auto check box: the state has already changed when the click arrives.
    const int checked = GetCheck() == BST_CHECKED ? 1 : 0;
    // The same tick goes to the own key and then to every listed key in order, so a key that is
    // listed twice is only set twice.
    CLumpCheckManager* table = CLumpCheckManager::GetInstance();
    table->SetChecked(m_Key, checked);
    for (const auto& key : m_KeyList)
        table->SetChecked(key, checked);
    // Posted, so the page handles it after the table holds the new tick.
    if (HWND parent = ::GetParent(m_hWnd))
        ::PostMessageA(parent, UM_OPTIONCHECKCLICKED, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

// --- force-write box

UI_MESSAGE_MAP(CForceWriteCheckBox, CButton, ReflectControl<&CForceWriteCheckBox::OnClicked>(BN_CLICKED))

namespace {
// Sent, not posted, so the page has handled the click before the control's handler returns; a
// control without a parent sends nothing.
void SendCheckClicked(HWND control) {
    if (HWND parent = ::GetParent(control))
        ::SendMessageA(parent, UM_OPTIONCHECKCLICKED, static_cast<WPARAM>(::GetDlgCtrlID(control)), 0);
}
} // namespace

void CForceWriteCheckBox::OnClicked() {
    SendCheckClicked(m_hWnd);
}

// --- bitmap static with a transparent colour

UI_MESSAGE_MAP(CCustomBmp, CStatic, Message<&CCustomBmp::OnPaint>(WM_PAINT))

bool CCustomBmp::LoadBitmap(UINT id) {
    // Only the low 16 bits of the id are used, so an id of 65536 + n loads resource n.
    return m_Bitmap.LoadBitmap(LOWORD(id));
}

// With on at 0, OnPaint returns before drawing anything.
void CCustomBmp::SetTransparentColor(int on, COLORREF colour) {
    m_Transparent = on;
    m_TransparentColour = colour;
}

// The paint DC is taken before the checks, so each early return below still ends the paint cycle.
LRESULT CCustomBmp::OnPaint(WPARAM, LPARAM) {
    CPaintDC paint(m_hWnd);
    if (m_Transparent == 0)
        return 0;
    // Without a bitmap there is nothing to draw over the parent's own background.
    if (m_Bitmap.IsNull())
        return 0;
    // Without a parent there is no background to copy, so nothing is drawn.
    HWND parent = ::GetParent(m_hWnd);
    if (parent == nullptr)
        return 0;
    // The parent's client DC: the offset below is between client origins.
    HDC parentDC = ::GetDC(parent);
    if (parentDC == nullptr)
        return 0;
    // For example, a control client origin at screen (130, 220) under a parent at (100, 200)
    // shifts the rectangle by (30, 20) in the parent's client coordinates.
    POINT controlOrigin{0, 0};
    POINT parentOrigin{0, 0};
    ::ClientToScreen(m_hWnd, &controlOrigin);
    ::ClientToScreen(parent, &parentOrigin);
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // The parent repaints the area under the control first, so the copy below is its current background.
    RECT under = client;
    ::OffsetRect(&under, controlOrigin.x - parentOrigin.x, controlOrigin.y - parentOrigin.y);
    ::RedrawWindow(parent, &under, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);

    // The DC holding the bitmap is the source for DrawTransparent; its old object is put back
    // before the DC is deleted.
    HDC memory = ::CreateCompatibleDC(paint);
    if (memory != nullptr) {
        HGDIOBJ old = ::SelectObject(memory, m_Bitmap.Handle());
        DrawTransparent(m_Bitmap, memory, paint, controlOrigin, client, m_TransparentColour, parentDC,
                        parentOrigin);
        ::SelectObject(memory, old);
        ::DeleteDC(memory);
    }
    ::ReleaseDC(parent, parentDC);
    return 0;
}

void CCustomBmp::DrawTransparent(const CBitmap& bitmap, HDC bitmapDC, HDC target, POINT controlOrigin,
                                 const RECT& client, COLORREF transparent, HDC parentDC, POINT parentOrigin) {
    BITMAP info{};
    // A bitmap whose information cannot be read is not drawn.
    if (!bitmap.GetBitmap(&info))
        return;
    const int w = info.bmWidth;
    const int h = info.bmHeight;
    const int cw = client.right - client.left;
    const int ch = client.bottom - client.top;

    // If any of the three DCs fails, the ones that were made are deleted and nothing is drawn.
    HDC back = ::CreateCompatibleDC(target);
    HDC image = ::CreateCompatibleDC(bitmapDC);
    HDC mask = ::CreateCompatibleDC(bitmapDC);
    if (back == nullptr || image == nullptr || mask == nullptr) {
        for (HDC dc : {back, image, mask})
            if (dc != nullptr)
                ::DeleteDC(dc);
        return;
    }
    // The buffer has the client's size and the image and mask have the bitmap's; the mask is
    // monochrome, which is why the copy into it uses the image's background colour to choose the
    // white pixels.
    HBITMAP backBitmap = ::CreateCompatibleBitmap(target, cw, ch);
    HBITMAP imageBitmap = ::CreateCompatibleBitmap(bitmapDC, w, h);
    HBITMAP maskBitmap = ::CreateBitmap(w, h, 1, 1, nullptr);
    HGDIOBJ oldBack = ::SelectObject(back, backBitmap);
    HGDIOBJ oldImage = ::SelectObject(image, imageBitmap);
    HGDIOBJ oldMask = ::SelectObject(mask, maskBitmap);

    ::BitBlt(image, 0, 0, w, h, bitmapDC, 0, 0, SRCCOPY);
    // Pixels of the transparent colour become 1 (white) in the mask, every other pixel 0.
    ::SetBkColor(image, transparent);
    ::BitBlt(mask, 0, 0, w, h, image, 0, 0, SRCCOPY);
    // The parent's pixels under the control.
    const int offsetX = controlOrigin.x - parentOrigin.x;
    const int offsetY = controlOrigin.y - parentOrigin.y;
    ::BitBlt(back, 0, 0, cw, ch, parentDC, offsetX, offsetY, SRCCOPY);

    // Centred: a smaller bitmap leaves background around it, a larger one is cropped evenly (the far side
    // loses the odd pixel).
    const int destX = cw > w ? (cw - w) / 2 : 0;
    // For example, a client 100 wide with a bitmap 60 wide gives destX 20, srcX 0 and drawW 60; a
    // client 60 wide with a bitmap 101 wide gives destX 0, srcX 20 and drawW 60, so 20 columns go
    // on the left and 21 on the right.
    const int srcX = cw > w ? 0 : (w - cw) / 2;
    const int destY = ch > h ? (ch - h) / 2 : 0;
    const int srcY = ch > h ? 0 : (h - ch) / 2;
    const int drawW = std::min(w, cw);
    // In the steps below, ANDing the mask keeps the background only where the bitmap is
    // see-through, the inverted mask blanks those pixels in the image, and ORing the image then
    // fills the opaque places; the finished buffer reaches the control in one copy.
    const int drawH = std::min(h, ch);

    ::BitBlt(back, destX, destY, drawW, drawH, mask, srcX, srcY, SRCAND);
    ::BitBlt(mask, 0, 0, w, h, nullptr, 0, 0, DSTINVERT);
    ::SetBkColor(image, RGB(255, 255, 255));
    ::BitBlt(image, 0, 0, w, h, mask, 0, 0, SRCAND);
    ::BitBlt(back, destX, destY, drawW, drawH, image, srcX, srcY, SRCPAINT);
    ::BitBlt(target, 0, 0, cw, ch, back, 0, 0, SRCCOPY);

    ::SelectObject(back, oldBack);
    ::SelectObject(image, oldImage);
    ::SelectObject(mask, oldMask);
    // The bitmaps are deselected above before they are deleted, and the DCs are deleted last.
    for (HBITMAP made : {backBitmap, imageBitmap, maskBitmap})
        if (made != nullptr)
            ::DeleteObject(made);
    for (HDC dc : {back, image, mask})
        ::DeleteDC(dc);
}

// --- force-write picture

// The transparent paint is the base's (its map entry for WM_PAINT).
UI_MESSAGE_MAP(CForceWriteBmp, CCustomBmp, ReflectControl<&CForceWriteBmp::OnClicked>(STN_CLICKED))

CForceWriteBmp::~CForceWriteBmp() {
    // The shown bitmap belongs to the page.
    m_Bitmap.Detach();
}

// A null bitmap is ignored and the picture keeps what it showed.
void CForceWriteBmp::SetBitmap(CBitmap* bitmap) {
    if (bitmap == nullptr)
        return;
    // The static shows the page's handle, and SyncBitmap attaches the same handle to m_Bitmap so
    // that the transparent paint draws it; the destructor detaches it again.
    CStatic::SetBitmap(bitmap->Handle());
    SyncBitmap();
}

void CForceWriteBmp::SyncBitmap() {
    // Detaching releases the previous handle from m_Bitmap without deleting it.
    m_Bitmap.Detach();
    m_Bitmap.Attach(GetBitmap());
}

void CForceWriteBmp::OnClicked() {
    SendCheckClicked(m_hWnd);
}

// --- force-write marker, picture form

int CForceWriteBmpManager::Create(const std::string& text, DWORD style, const RECT& rect, CWnd* parent,
                                  UINT id, const std::string& key) {
    // Both pictures get the same text, style, rectangle and id, so they lie on top of each other;
    // the id, key and rectangle are stored even when a creation fails, and the result is 1 only if
    // both succeed.
    const bool checkedPicture = m_Pictures[0].Create(text, style, rect, parent, id);
    const bool uncheckedPicture = m_Pictures[1].Create(text, style, rect, parent, id);
    m_ControlId = static_cast<int>(id);
    m_Key = key;
    m_Rect = rect;
    return checkedPicture && uncheckedPicture ? 1 : 0;
}

void CForceWriteBmpManager::SetTransparentColor(int on, COLORREF colour) {
    for (auto& picture : m_Pictures)
        picture.SetTransparentColor(on, colour);
}

// pair points at two bitmaps, [0] for checked and [1] for unchecked; a null pair still refreshes
// the view.
void CForceWriteBmpManager::SetBitmaps(CBitmap* pair) {
    if (pair != nullptr) {
        m_Pictures[0].SetBitmap(&pair[0]);
        m_Pictures[1].SetBitmap(&pair[1]);
    }
    UpdateView();
}

void CForceWriteBmpManager::UpdateView() {
    // At most one picture shows: 0 when visible and checked, 1 when visible and unchecked, and
    // neither when hidden. A picture without a window is skipped.
    const bool showChecked = m_Visible != 0 && m_Checked != 0;
    const bool showUnchecked = m_Visible != 0 && m_Checked == 0;
    if (m_Pictures[0].m_hWnd != nullptr)
        m_Pictures[0].ShowWindow(showChecked ? SW_SHOW : SW_HIDE);
    if (m_Pictures[1].m_hWnd != nullptr)
        m_Pictures[1].ShowWindow(showUnchecked ? SW_SHOW : SW_HIDE);
}

void CForceWriteBmpManager::SetVisible(int visible) {
    m_Visible = visible;
    UpdateView();
}

int CForceWriteBmpManager::GetControlId() {
    return m_ControlId;
}

std::string CForceWriteBmpManager::GetKey() {
    return m_Key;
}

// Returns the new state; nothing on screen changes until UpdateView runs.
int CForceWriteBmpManager::Toggle() {
    m_Checked = m_Checked == 0 ? 1 : 0;
    return m_Checked;
}

int CForceWriteBmpManager::IsChecked() {
    return m_Checked;
}

void CForceWriteBmpManager::SetChecked(int checked) {
    m_Checked = checked;
}

CWnd* CForceWriteBmpManager::GetParentWnd() {
    // Null until the checked picture has a window.
    return m_Pictures[0].m_hWnd != nullptr ? m_Pictures[0].GetParent() : nullptr;
}

RECT CForceWriteBmpManager::GetRect() {
    return m_Rect;
}

// --- force-write marker, check-box form

int CForceWriteCheckBoxManager::Create(const std::string& text, DWORD, const RECT& rect, CWnd* parent,
                                       UINT id, const std::string& key) {
    // The style argument is not used: the box is always a visible auto check box with a tab stop.
    const bool created =
        m_CheckBox.Create(text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, rect, parent, id);
    // The box takes the parent's font so that it matches the page.
    if (created && parent != nullptr)
        m_CheckBox.SetFont(parent->GetFont(), true);
    m_OwnControlId = static_cast<int>(id);
    m_OwnRect = rect;
    m_Key = key;
    return created ? 1 : 0;
}

void CForceWriteCheckBoxManager::SetTransparentColor(int on, COLORREF colour) {
    CForceWriteBmpManager::SetTransparentColor(on, colour);
}

// The bitmaps are not used; only the view is refreshed.
void CForceWriteCheckBoxManager::SetBitmaps(CBitmap*) {
    UpdateView();
}

void CForceWriteCheckBoxManager::UpdateView() {
    if (m_CheckBox.m_hWnd == nullptr)
        return;
    // A hidden box keeps its stored state, and the tick is written to it only when it is shown.
    if (m_OwnVisible == 0) {
        m_CheckBox.ShowWindow(SW_HIDE);
        return;
    }
    m_CheckBox.ShowWindow(SW_SHOW);
    m_CheckBox.SetCheck(m_OwnChecked != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CForceWriteCheckBoxManager::SetVisible(int visible) {
    m_OwnVisible = visible;
    UpdateView();
}

int CForceWriteCheckBoxManager::GetControlId() {
    return m_OwnControlId;
}

// Works on m_OwnChecked, not on the picture form's m_Checked, and like that form it does not
// redraw.
int CForceWriteCheckBoxManager::Toggle() {
    m_OwnChecked = m_OwnChecked == 0 ? 1 : 0;
    return m_OwnChecked;
}

int CForceWriteCheckBoxManager::IsChecked() {
    return m_OwnChecked;
}

void CForceWriteCheckBoxManager::SetChecked(int checked) {
    m_OwnChecked = checked;
}

CWnd* CForceWriteCheckBoxManager::GetParentWnd() {
    return m_CheckBox.m_hWnd != nullptr ? m_CheckBox.GetParent() : nullptr;
}

RECT CForceWriteCheckBoxManager::GetRect() {
    return m_OwnRect;
}
