#include "settingsui/VersionInfoDialog.h"

#include "settingsui/ModuleVersion.h"

#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

#include <cstring>

namespace {

constexpr POINT kVersionPosition{27, 297};
constexpr POINT kCopyrightPosition{27, 423};
constexpr int kVersionPoints = 14;
constexpr int kCopyrightPoints = 12;
constexpr int kButtonMargin = 15;

LOGFONTA WhiteTextFont(int points) {
    LOGFONTA font{};
    HDC screen = ::GetDC(nullptr);
    // A negative height asks for the character height, and MulDiv turns points into pixels at
    // screen DPI: 14 points at 96 DPI give -MulDiv(14, 96, 72) = -19, as MulDiv rounds 18.67.
    font.lfHeight = -::MulDiv(points, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
    ::ReleaseDC(nullptr, screen);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = ANSI_CHARSET;
    std::strcpy(font.lfFaceName, "Arial");
    return font;
}

} // namespace

// ---- CFontChangeStatic ----

UI_MESSAGE_MAP(CFontChangeStatic, CStatic, ReflectCtlColor<&CFontChangeStatic::OnCtlColor>())

CFontChangeStatic::CFontChangeStatic() : m_Colour(::GetSysColor(COLOR_WINDOWTEXT)) {
    ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof(m_LogFont), &m_LogFont);
    m_Font.CreateFontIndirect(m_LogFont);
}

void CFontChangeStatic::SetTextFont(const LOGFONTA& font) {
    m_LogFont = font;
    // The font is rebuilt from the new description; a control that already has a window also gets
    // it applied and redrawn at once.
    m_Font.DeleteObject();
    m_Font.CreateFontIndirect(m_LogFont);
    if (m_hWnd != nullptr) {
        SetFont(m_Font.Handle(), true);
    }
}

void CFontChangeStatic::SetText(const std::string& text) {
    if (m_hWnd == nullptr) {
        // With no window yet, the text waits in m_PendingText, and PreSubclassWindow sets it once
        // the control is attached.
        m_PendingText = text;
        return;
    }
    SetWindowText(text);
}

void CFontChangeStatic::PreSubclassWindow() {
    if (!m_PendingText.empty()) {
        SetWindowText(m_PendingText);
        m_PendingText.clear();
    }
}

// A transparent background and a hollow brush let the picture behind the control show around the
// glyphs.
HBRUSH CFontChangeStatic::OnCtlColor(HDC dc, UINT) {
    ::SetTextColor(dc, m_Colour);
    ::SetBkMode(dc, TRANSPARENT);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

void CFontChangeStatic::FitToText() {
    if (m_hWnd == nullptr) {
        return;
    }
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ previous = ::SelectObject(dc, m_Font.Handle());
    const std::string text = GetWindowText();
    RECT extent{0, 0, 0, 0};
    ::DrawTextA(dc, text.c_str(), -1, &extent, DT_CALCRECT | DT_NOCLIP);
    if (CWnd* parent = GetParent()) {
        RECT rect{};
        GetWindowRect(&rect);
        // The window rectangle is in screen coordinates, so it is mapped into the parent's client
        // area; the control keeps its place and only its size changes.
        parent->ScreenToClient(&rect);
        MoveWindow(rect.left, rect.top, extent.right - extent.left, extent.bottom - extent.top, true);
    }
    ::SelectObject(dc, previous);
    ::ReleaseDC(m_hWnd, dc);
}

// ---- CVersionInfoDlg ----

CVersionInfoDlg::CVersionInfoDlg(CWnd* /*parent*/, UINT /*pictureId*/, const std::string& moduleName)
    : CDialog(IDD_VERSION_INFO, nullptr), m_ModuleName(moduleName), m_PictureId(IDP_VERSION_PICTURE) {}

void CVersionInfoDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_VERSION_PICTURE, m_Picture);
    DDX_Control(dx, IDC_VERSION_TEXT, m_Version);
    DDX_Control(dx, IDC_VERSION_COPYRIGHT, m_Copyright);
}

BOOL CVersionInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LayoutDialog();
    return TRUE;
}

void CVersionInfoDlg::LayoutDialog() {
    std::string fileVersion;
    std::string copyright;
    CModuleVersion version;
    // A zero result leaves both strings empty, so each falls back to its resource text below.
    if (version.GetFileVersionInfo(m_ModuleName) != 0) {
        fileVersion = version.GetValue("FileVersion");
        copyright = version.GetValue("LegalCopyright");
    }
    if (fileVersion.empty()) {
        fileVersion = platform::LoadResString(IDS_VERSION_UNKNOWN);
    }
    if (copyright.empty()) {
        copyright = platform::LoadResString(IDS_VERSION_COPYRIGHT);
    }
    m_VersionText = platform::FormatPrintf(platform::LoadResString(IDS_VERSION_FORMAT), {fileVersion});
    m_CopyrightText = copyright;

    m_Picture.SetImage(m_PictureId);
    m_Picture.FitToImage();
    RECT picture{};
    m_Picture.GetWindowRect(&picture);
    const int pictureWidth = picture.right - picture.left;
    const int pictureHeight = picture.bottom - picture.top;
    // The picture is pinned to the client origin so it fills the client area set up next.
    m_Picture.MoveWindow(0, 0, pictureWidth, pictureHeight, true);

    // Centre the dialog over its parent in the window tree (the desktop for this ownerless dialog) and give
    // it the outer size whose client area is the picture.
    RECT window{}, client{}, parent{};
    GetWindowRect(&window);
    GetClientRect(&client);
    HWND parentWindow = ::GetParent(m_hWnd);
    ::GetWindowRect(parentWindow != nullptr ? parentWindow : ::GetDesktopWindow(), &parent);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const int left = parent.left + ((parent.right - parent.left) - width) / 2;
    const int top = parent.top + ((parent.bottom - parent.top) - height) / 2;
    // Outer minus client size is the frame, and frame plus picture gives the new outer size. For
    // example, a 300x200 window with a 294x171 client and a 500x400 picture becomes 506x429.
    MoveWindow(left, top, width - (client.right - client.left) + pictureWidth,
               height - (client.bottom - client.top) + pictureHeight, true);

    // The font is set before the text and FitToText runs after both, because it measures the
    // current window text with m_Font; only then is the control moved to its fixed point.
    const auto placeText = [](CFontChangeStatic& control, int points, const std::string& text, POINT at) {
        control.SetTextFont(WhiteTextFont(points));
        control.SetTextColour(RGB(255, 255, 255));
        control.SetText(text);
        control.FitToText();
        RECT rect{};
        control.GetWindowRect(&rect);
        control.MoveWindow(at.x, at.y, rect.right - rect.left, rect.bottom - rect.top, true);
    };
    placeText(m_Version, kVersionPoints, m_VersionText, kVersionPosition);
    placeText(m_Copyright, kCopyrightPoints, m_CopyrightText, kCopyrightPosition);

    if (CWnd* ok = GetDlgItem(IDOK)) {
        RECT button{};
        ok->GetWindowRect(&button);
        // The client rectangle is read again because the dialog was resized above; OK then sits 15
        // pixels in from the new client area's right and bottom edges.
        GetClientRect(&client);
        const int buttonWidth = button.right - button.left;
        const int buttonHeight = button.bottom - button.top;
        ok->MoveWindow(client.right - kButtonMargin - buttonWidth,
                       client.bottom - kButtonMargin - buttonHeight, buttonWidth, buttonHeight, true);
    }
}
