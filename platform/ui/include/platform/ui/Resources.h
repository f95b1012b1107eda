#pragma once
// Resources of the current resource module (platform::SetResourceInstance): dialog templates, icons,
// bitmaps and custom data such as PNG pictures. The module is the settings library itself or its English
// resource library.
#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::ui {

// The current resource module as a module handle.
HINSTANCE ResourceHandle();

// The bytes of a resource (read-only, valid while the module is loaded); empty when it is missing.
std::span<const std::byte> FindResourceBytes(UINT id, const char* type, HINSTANCE module = ResourceHandle());

// A copy of the dialog template resource `id`, or empty when the module has none.
std::vector<std::byte> LoadDialogTemplate(UINT id, HINSTANCE module = ResourceHandle());

// Style word of a dialog template (either layout), 0 when the bytes are not a template.
DWORD GetDialogTemplateStyle(std::span<const std::byte> dialogTemplate);

struct DialogFontInfo {
    std::string face; // process code-page bytes
    int pointSize = 0;
};
// The font a dialog template names (DS_SETFONT), or nullopt when it names none or the bytes are cut short.
std::optional<DialogFontInfo> GetDialogTemplateFont(std::span<const std::byte> dialogTemplate);

// An icon resource: at its own size (cx = cy = 0 and LR_DEFAULTSIZE not given) or at the given size.
// Null when missing. An LR_SHARED icon belongs to this module: the same one is answered for the same module,
// id, size and flags while the module holds the same icon, and it is destroyed when this module unloads;
// callers never destroy it. Without LR_SHARED the caller owns the icon. (The icon loads of this module go
// through here: the system's store of shared icons does not keep those of a resource module loaded as a data
// file.)
HICON LoadIconResource(UINT id, int cx = 0, int cy = 0, UINT flags = LR_SHARED | LR_DEFAULTSIZE);
// A bitmap resource, owned by the caller; null when missing.
HBITMAP LoadBitmapResource(UINT id);

// Builds an in-memory dialog template (the classic layout: DLGTEMPLATE and DLGITEMTEMPLATE records),
// for dialogs and pages made at run time and for tests. Texts are process code-page bytes.
class DialogTemplateBuilder {
public:
    DialogTemplateBuilder(DWORD style, short x, short y, short cx, short cy, std::string caption = {},
                          std::string fontFace = {}, WORD pointSize = 0);
    // className is a window class name ("BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX",
    // "SysTreeView32", ...).
    DialogTemplateBuilder& Add(const std::string& className, const std::string& text, DWORD style, short x,
                               short y, short cx, short cy, WORD id, DWORD exStyle = 0);
    std::vector<std::byte> Build() const;

private:
    struct Item {
        std::string className, text;
        DWORD style, exStyle;
        short x, y, cx, cy;
        WORD id;
    };
    DWORD m_Style;
    short m_X, m_Y, m_Cx, m_Cy;
    std::string m_Caption, m_Face;
    WORD m_PointSize;
    std::vector<Item> m_Items;
};

} // namespace platform::ui
