#pragma once
// An owner-drawn report list for status texts on a coloured background: no selection highlight, no focus
// rectangle, a small image at the start of each row, and either single-line column texts or one message
// wrapped over two lines. Its first column is kept as wide as the client area (less 8 pixels) and it never
// shows a horizontal scroll bar. The job status strip above the option pages uses one with three columns for
// the job's status line and one in message mode for a status message.
//
// The owner creates the list (report view, owner-draw fixed, no column header), subclasses it, inserts the
// columns, sets the small image list and may change the colours, the font and the mode at any time; they
// take effect at the next painting. The font stays the owner's.
#include "platform/ui/Controls.h"

class CCommonPrinterStatusListCtrl : public CListCtrl {
public:
    COLORREF m_BackColor = RGB(255, 255, 255);
    COLORREF m_TextColor = RGB(0, 0, 0);
    HFONT m_Font = nullptr;
    int m_MessageMode = 0; // 1: vertical scroll bar only, row text wrapped over two lines

    void DrawItem(DRAWITEMSTRUCT* item) override;
    // Column 0: inserts a row at `row` (text, image, item data; state image 1 when checked is nonzero) and
    // answers its index or -1. Other columns: sets that column's text of the row; TRUE or FALSE.
    virtual int SetItem(int row, int column, DWORD_PTR data, int image, const std::string& text, int checked);
    // Scrolls by the height of row 0, towards the first row when up is nonzero.
    virtual int ScrollRow(int up);
    virtual void SetVerticalScrollOnly(int messageMode) { m_MessageMode = messageMode; }

    static const char* GetRuntimeClassName() { return "CCommonPrinterStatusListCtrl"; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);
    LRESULT OnSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
};
