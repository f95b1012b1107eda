#pragma once
// Measures of shown windows for the layout tests over the pages: rectangles on the screen and the width of a
// text in a control's own font.
#include <windows.h>

#include <string>

namespace pagetest {

inline RECT ScreenRect(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

// Width in pixels of the text in the control's font.
inline int TextWidth(HWND control, const std::string& text) {
    HDC dc = ::GetDC(control);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return size.cx;
}

} // namespace pagetest
