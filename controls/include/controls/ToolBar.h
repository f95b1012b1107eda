#pragma once
// A flat tool bar with large icon buttons that carry a text, built in one call from a list of button
// definitions and laid across the top of a dialog (control id 0xE800, which the dialogs' help lookup
// recognises). The bar owns its image list.
//
// Images: image i of the bar's list belongs to definition i; an icon that cannot be loaded is held by a
// transparent placeholder, so the buttons after it keep their own icons.
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"

#include <cstdint>
#include <span>

struct ToolBarButtonDef {
    std::int32_t commandId; // WM_COMMAND id of the button
    std::int32_t iconId;    // icon resource of the module
    std::int32_t textId;    // string resource shown on the button
};
static_assert(sizeof(ToolBarButtonDef) == 12);

inline constexpr UINT IDW_TOOLBAR = 0xE800;

class CCommonToolBar : public CToolBarCtrl {
public:
    // 1 when the bar was built; 0 when its window could not be created (then nothing else happened).
    int CreateWithButtons(CWnd* parent, SIZE buttonSize, SIZE imageSize,
                          std::span<const ToolBarButtonDef> buttons);
    // Enables or disables the button of the command: nonzero on success, 0 when the bar has no such button.
    int EnableButton(int commandId, int enable);

    HIMAGELIST GetButtonImages() const { return m_Images; }
    static const char* GetRuntimeClassName() { return "CCommonToolBar"; }

private:
    CImageList m_Images;
};
