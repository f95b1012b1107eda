#pragma once
// The version dialog: the library's picture with its file version and copyright notice written over it in
// white, both read from the version resource of the library's own file.
#include "controls/PngImages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Gdi.h"

#include <string>

inline constexpr UINT IDD_VERSION_INFO = 5106;
inline constexpr UINT IDC_VERSION_PICTURE = 5107;
inline constexpr UINT IDC_VERSION_COPYRIGHT = 5108;
inline constexpr UINT IDC_VERSION_TEXT = 5109;
inline constexpr UINT IDP_VERSION_PICTURE = 5113;

// A static text with its own font and text colour on a transparent background, sized to its text.
class CFontChangeStatic : public CStatic {
public:
    CFontChangeStatic();

    // Replaces the font (kept by the control) and sets it on the control when it exists.
    void SetTextFont(const LOGFONTA& font);
    void SetTextColour(COLORREF colour) { m_Colour = colour; }
    // Sets the text; before the window exists it is kept and shown once the window is attached.
    void SetText(const std::string& text);
    // Resizes the control to its text in its own font, keeping its top-left corner.
    void FitToText();

    void PreSubclassWindow() override;

    UI_DECLARE_MESSAGE_MAP()

private:
    HBRUSH OnCtlColor(HDC dc, UINT ctlType);

    CFont m_Font;
    LOGFONTA m_LogFont{};
    COLORREF m_Colour;
    std::string m_PendingText;
};

class CVersionInfoDlg : public CDialog {
public:
    // The dialog has no parent window; it shows picture `pictureId` and the version of `moduleName`.
    CVersionInfoDlg(CWnd* parent, UINT pictureId, const std::string& moduleName);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Reads the version, places the picture, sizes and centres the dialog, writes and places the texts.
    void LayoutDialog();

    const std::string& GetVersionText() const { return m_VersionText; }
    const std::string& GetCopyrightText() const { return m_CopyrightText; }

private:
    CPngStatic m_Picture;
    CFontChangeStatic m_Version;
    CFontChangeStatic m_Copyright;
    std::string m_VersionText;
    std::string m_CopyrightText;
    std::string m_ModuleName;
    UINT m_PictureId;
};
