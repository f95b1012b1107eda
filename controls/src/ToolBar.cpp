/*
 * Creates a flat toolbar child window across the top of a parent from a list of button
 * definitions, and switches one button's enabled bit by command id. CreateWithButtons builds one
 * image list with an icon per definition, so each button's image index is its position in the
 * list. It then loads each caption from the string resources, adds all buttons in one call, and
 * sizes the bar to the parent's client width.
 */
#include "controls/ToolBar.h"

#include "controls/ControlImages.h"
#include "platform/Strings.h"

#include <string>
#include <vector>

namespace {

constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_TOP | CCS_NODIVIDER | CCS_NORESIZE;
constexpr int kIndent = 8;

} // namespace

int CCommonToolBar::CreateWithButtons(CWnd* parent, SIZE buttonSize, SIZE imageSize,
                                      std::span<const ToolBarButtonDef> buttons) {
    if (parent == nullptr ||
        !CreateEx(0, TOOLBARCLASSNAMEA, "", kBarStyle, RECT{0, 0, 0, 0}, parent, IDW_TOOLBAR))
        return 0;
    SetButtonStructSize();
    m_Images.Create(imageSize.cx, imageSize.cy, ILC_COLOR32 | ILC_MASK, 0, 1);
    for (const ToolBarButtonDef& button : buttons)
        controls::AppendIconImage(m_Images, button.iconId);
    SetImageList(m_Images);
    SetIndent(kIndent);
    std::vector<std::string> texts;
    for (const ToolBarButtonDef& button : buttons)
        texts.push_back(platform::LoadResString(static_cast<unsigned>(button.textId)));
    // iString points into texts, so texts must stay unchanged from here until AddButtons has run.
    std::vector<TBBUTTON> tb(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        tb[i].iBitmap = static_cast<int>(i);
        tb[i].idCommand = buttons[i].commandId;
        tb[i].fsState = TBSTATE_ENABLED;
        tb[i].fsStyle = TBSTYLE_AUTOSIZE;
        tb[i].iString = reinterpret_cast<INT_PTR>(texts[i].c_str());
    }
    if (!tb.empty())
        AddButtons(static_cast<int>(tb.size()), tb.data());
    SetBitmapSize(imageSize.cx, imageSize.cy);
    SetButtonSize(buttonSize.cx, buttonSize.cy);
    // Across the top of the parent: its client width, the bar's own height.
    RECT client{};
    parent->GetClientRect(&client);
    SIZE size{};
    SendMessage(TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    // A reported height of 0 or less falls back to the requested button height.
    const int height = size.cy > 0 ? size.cy : buttonSize.cy;
    MoveWindow(0, 0, client.right - client.left, height, true);
    return 1;
}

int CCommonToolBar::EnableButton(int commandId, int enable) {
    const int state = GetState(commandId);
    if (state == -1)
        return 0;
    // Only TBSTATE_ENABLED changes, and every other state bit is kept; an unknown command
    // (GetState gives -1) has already returned 0.
    const UINT next = enable != 0 ? (static_cast<UINT>(state) | TBSTATE_ENABLED)
                                  : (static_cast<UINT>(state) & ~TBSTATE_ENABLED);
    return SetState(commandId, next) ? 1 : 0;
}
