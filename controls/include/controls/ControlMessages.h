#pragma once
// Private window messages the custom controls send or post to their parent window.
#include <windows.h>

// A check-column box was clicked. wParam: the box's control id (the option control's id plus 200); lParam 0.
// The bulk-edit box posts it after its tick is stored; the force-write box sends it.
inline constexpr UINT UM_OPTIONCHECKCLICKED = WM_USER + 53; // 0x435
// The user slider moved. Sent to the slider's parent; wParam: the slider's control id; lParam: the position.
inline constexpr UINT UM_USERSLIDERCHANGED = 0x800A;

// The check-column box of an option control has the control's id plus this offset.
inline constexpr int kCheckColumnIdOffset = 200;
