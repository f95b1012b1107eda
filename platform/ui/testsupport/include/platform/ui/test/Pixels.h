#pragma once
// Reading drawn text back from a device context without depending on the font the machine draws it with (the
// Japanese font of the dialogs or Wine's fallback, with or without smoothed edges): a pixel is ink when it is
// nearer the text colour than the background colour, so a test asks where text was drawn, not how.
#include <windows.h>

namespace platform::ui::test {

// Whether `pixel` is nearer `ink` than `paper` (by the sum of the squared channel differences).
bool IsInk(COLORREF pixel, COLORREF ink, COLORREF paper);

// The smallest rectangle (right and bottom exclusive) holding every ink pixel of `area` of `dc`; an empty
// rectangle (all zero) when the area holds none.
RECT InkBounds(HDC dc, const RECT& area, COLORREF ink, COLORREF paper);

inline bool HasInk(const RECT& bounds) {
    return bounds.right > bounds.left && bounds.bottom > bounds.top;
}

} // namespace platform::ui::test
