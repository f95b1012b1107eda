// What the page base's parts share about page-information items and their controls: the control kinds the
// page-information files give an item, and where a control stands on its page. Internal to the sheet target.
#pragma once

#include "platform/ui/Window.h"
#include "sheet/PrintOptionPropSheet.h"

namespace sheet::items {

// Control kinds of a page-information item.
constexpr int kKindGroupHead = 1;
constexpr int kKindEdit = 2;
constexpr int kKindGroupBox = 3;
constexpr int kKindUnitText = 9;
constexpr int kKindFlagHead = 12;
constexpr int kKindFlagMember = 13;
constexpr int kKindNotOption = 100;

// The check column: how far it pushes the controls right and down, and the note bar's height above them
// (dialog pixels as the page's template places them).
constexpr int kColumnShift = 50;
constexpr int kColumnDrop = 10;
constexpr int kNoteBarHeight = 28;

// A control's rectangle in its parent's client co-ordinates.
inline RECT RectIn(CWnd* control, CWnd* parent) {
    RECT rect{};
    control->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

// The common-setting box of a group whose head stands at `top`.
inline RECT BoxRect(int top) {
    return {5, top + 38, 50, top + 53};
}

// The sheet's dialog font, or the window's own where the sheet has none.
inline HFONT SheetFontOr(CWnd* fallback) {
    HFONT font = g_PrintOptionPropSheet != nullptr ? g_PrintOptionPropSheet->GetDialogFont() : nullptr;
    return font != nullptr ? font : fallback->GetFont();
}

} // namespace sheet::items
