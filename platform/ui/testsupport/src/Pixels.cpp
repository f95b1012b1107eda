/*
 * Tells ink from paper by colour and finds the box around the ink in an area, reading the device
 * context one pixel at a time.
 */
#include "platform/ui/test/Pixels.h"

namespace platform::ui::test {
namespace {
// Squared distance in RGB space: black to white is 3 × 255² = 195075.
int Distance(COLORREF a, COLORREF b) {
    const int r = GetRValue(a) - GetRValue(b), g = GetGValue(a) - GetGValue(b),
              bl = GetBValue(a) - GetBValue(b);
    return r * r + g * g + bl * bl;
}
} // namespace

bool IsInk(COLORREF pixel, COLORREF ink, COLORREF paper) {
    // Drops the top byte so only the colour counts. A pixel exactly as near to paper as to ink
    // counts as paper.
    pixel &= 0xFFFFFF;
    return Distance(pixel, ink) < Distance(pixel, paper);
}

RECT InkBounds(HDC dc, const RECT& area, COLORREF ink, COLORREF paper) {
    RECT bounds{};
    bool any = false;
    for (LONG y = area.top; y < area.bottom; ++y) {
        for (LONG x = area.left; x < area.right; ++x) {
            if (!IsInk(::GetPixel(dc, x, y), ink, paper))
                continue;
            if (!any) {
                bounds = RECT{x, y, x + 1, y + 1};
                any = true;
                continue;
            }
            bounds.left = x < bounds.left ? x : bounds.left;
            bounds.right = x + 1 > bounds.right ? x + 1 : bounds.right;
            // Rows are scanned top down, so the latest ink row is always the bottom, and top stays
            // at the first ink found. With no ink at all, the result is an all-zero rectangle.
            bounds.bottom = y + 1;
        }
    }
    return bounds;
}

} // namespace platform::ui::test
