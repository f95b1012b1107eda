/*
 * Owner-draws a list control in its own background colour, text colour and font. Column 0 inserts
 * a row and the other columns only set text. In message mode each row is drawn as wrapped text and
 * the vertical scrollbar is forced on; otherwise each column is a single clipped line and both
 * scrollbars are hidden. Resizing stretches column 0 to the new width less a margin.
 */
#include "controls/StatusListCtrl.h"

#include "controls/ControlImages.h"

#include <vector>

UI_MESSAGE_MAP(CCommonPrinterStatusListCtrl, CListCtrl,
               Message<&CCommonPrinterStatusListCtrl::OnEraseBkgnd>(WM_ERASEBKGND),
               Message<&CCommonPrinterStatusListCtrl::OnSize>(WM_SIZE),
               Message<&CCommonPrinterStatusListCtrl::OnNcCalcSize>(WM_NCCALCSIZE))

namespace {

constexpr int kTextIndent = 5;
constexpr int kTextTop = 2;
// Subtracted from the new client width for column 0, so a width of 300 gives a column of 292.
constexpr int kColumnMargin = 8;

} // namespace

int CCommonPrinterStatusListCtrl::SetItem(int row, int column, DWORD_PTR data, int image,
                                          const std::string& text, int checked) {
    // Column 0 inserts a new row with data, image, text and check state; other columns set the
    // text of an existing row and return TRUE or FALSE.
    if (column == 0)
        return controls::InsertListRow(*this, row, static_cast<std::intptr_t>(data), image, text,
                                       checked != 0 ? 1 : 0);
    return SetItemText(row, column, text) ? TRUE : FALSE;
}

int CCommonPrinterStatusListCtrl::ScrollRow(int up) {
    RECT bounds{};
    GetItemRect(0, &bounds, LVIR_BOUNDS);
    const int height = bounds.bottom - bounds.top;
    // Scrolls by the height of row 0; with rows 18 pixels high, a nonzero up scrolls by -18.
    return Scroll(0, up != 0 ? -height : height) ? TRUE : FALSE;
}

LRESULT CCommonPrinterStatusListCtrl::OnEraseBkgnd(WPARAM wParam, LPARAM) {
    RECT client{};
    GetClientRect(&client);
    HBRUSH brush = ::CreateSolidBrush(m_BackColor);
    ::FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
    ::DeleteObject(brush);
    // Returning TRUE after filling the client area tells the control the background is already
    // erased.
    return TRUE;
}

LRESULT CCommonPrinterStatusListCtrl::OnSize(WPARAM, LPARAM lParam) {
    // The default handling runs first; column 0 then takes the new width and the horizontal
    // scrollbar is hidden.
    const LRESULT result = Default();
    if (m_hWnd != nullptr) {
        SetColumnWidth(0, static_cast<short>(LOWORD(lParam) - kColumnMargin));
        ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
    }
    return result;
}

LRESULT CCommonPrinterStatusListCtrl::OnNcCalcSize(WPARAM, LPARAM) {
    // Runs on every frame recalculation, so the scrollbar choice is reapplied each time.
    if (m_MessageMode != 0) {
        ::ShowScrollBar(m_hWnd, SB_VERT, TRUE);
    } else {
        ::ShowScrollBar(m_hWnd, SB_HORZ, FALSE);
        ::ShowScrollBar(m_hWnd, SB_VERT, FALSE);
    }
    return Default();
}

void CCommonPrinterStatusListCtrl::DrawItem(DRAWITEMSTRUCT* draw) {
    // A negative itemID means there is no item to draw.
    if (draw == nullptr || static_cast<int>(draw->itemID) < 0)
        return;
    HDC dc = draw->hDC;
    const int row = static_cast<int>(draw->itemID);
    const RECT& r = draw->rcItem;
    // The context state is saved so the font and colours chosen here are undone at the end.
    const int saved = ::SaveDC(dc);
    LVITEMA lv{};
    lv.mask = LVIF_IMAGE | LVIF_STATE;
    lv.iItem = row;
    lv.stateMask = static_cast<UINT>(-1);
    CListCtrl::GetItem(&lv);

    ::SetBkColor(dc, m_BackColor);
    RECT bounds{};
    GetItemRect(row, &bounds, LVIR_BOUNDS);
    HBRUSH brush = ::CreateSolidBrush(m_BackColor);
    ::FillRect(dc, &bounds, brush);
    ::DeleteObject(brush);

    HIMAGELIST images = GetImageList(LVSIL_SMALL);
    int x = 0;
    // The loop runs until GetColumn fails; x tracks the left edge of each column.
    for (int column = 0;; ++column) {
        LVCOLUMNA info{};
        info.mask = LVCF_FMT | LVCF_WIDTH;
        if (!GetColumn(column, &info))
            break;
        if (images != nullptr && lv.iImage >= 0)
            ::ImageList_Draw(images, lv.iImage, dc, r.left, r.top, ILD_TRANSPARENT);
        const std::string text = GetItemText(row, column);
        if (!text.empty()) {
            if (m_Font != nullptr)
                ::SelectObject(dc, m_Font);
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, m_TextColor);
            if (m_MessageMode != 0) {
                RECT box{r.left + kTextIndent, r.top + kTextTop, r.right, 2 * (r.bottom - r.top - kTextTop)};
                ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box,
                            DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_END_ELLIPSIS | DT_VCENTER);
            } else {
                // Text is clipped to its column and indented 5 pixels: a column starting at x=100
                // with width 80 gives a box from 105 to 180.
                RECT box{x + kTextIndent, r.top + kTextTop, x + info.cx, r.bottom};
                ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box,
                            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            }
        }
        x += info.cx;
    }
    ::RestoreDC(dc, saved);
}
