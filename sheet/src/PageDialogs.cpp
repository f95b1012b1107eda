// The message dialog with captions of the caller's choice and the read-only rich-text dialog.
#include "sheet/PageDialogs.h"

#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/DataExchange.h"

#include <richedit.h>

#include <algorithm>
#include <cstring>

namespace {

// Prefers the running application's name, and falls back to the title string resource when there
// is no application object or its name is empty.
std::string ApplicationTitle() {
    if (CWinApp* app = platform::ui::GetApp(); app != nullptr && !app->m_AppName.empty())
        return app->m_AppName;
    return platform::LoadResString(CWinApp::AppTitleStringId);
}

// The rectangle stays all zero if GetWindowRect fails, so callers get an empty rectangle rather
// than uninitialised values.
RECT WindowRectOf(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

} // namespace

// ---- CPropMessageDialog ----

CPropMessageDialog::CPropMessageDialog(std::string message, std::string okCaption, std::string cancelCaption)
    : CDialog(IDD_PROP_MESSAGE), m_Message(std::move(message)), m_OkCaption(std::move(okCaption)),
      m_CancelCaption(std::move(cancelCaption)) {}

void CPropMessageDialog::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    // The message is pushed into the static text field through data exchange, not set directly.
    DDX_Text(dx, IDC_PROP_MESSAGE_TEXT, m_Message);
    DDX_Control(dx, IDOK, m_OkButton);
    // A caption is exchanged only when the caller gave one, so an empty caption leaves the
    // template's own button text in place.
    if (!m_OkCaption.empty())
        DDX_Text(dx, IDOK, m_OkCaption);
    DDX_Control(dx, IDCANCEL, m_CancelButton);
    if (!m_CancelCaption.empty())
        DDX_Text(dx, IDCANCEL, m_CancelCaption);
    DDX_Control(dx, IDC_PROP_MESSAGE_ICON, m_Icon);
}

BOOL CPropMessageDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The dialog's title is always the application title and never a caption passed in by the
    // caller.
    SetWindowText(ApplicationTitle());

    // One character is estimated at three quarters of the horizontal dialog base unit. With a base
    // unit of 8 this gives 6 pixels, so a 50-character message asks for a width of 300 pixels.
    const int unit = static_cast<int>(LOWORD(::GetDialogBaseUnits())) * 3 / 4;
    int width = static_cast<int>(m_Message.size()) * unit;
    // Never wider than the work area: a longer message wraps in a taller text field instead.
    RECT work{};
    ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // The cap never drops below 200 pixels, even if the work area comes back empty.
    const int widest = std::max<int>(200, static_cast<int>(work.right - work.left));
    int extraHeight = 0;
    CWnd* text = GetDlgItem(IDC_PROP_MESSAGE_TEXT);
    RECT textRect = text != nullptr ? WindowRectOf(text->m_hWnd) : RECT{};
    // Only a message that is capped has its wrapped height measured; a message that fits keeps the
    // template's text height and gets no extra height.
    if (width > widest) {
        width = widest;
        if (text != nullptr) {
            // The usable wrap width is the capped dialog width, minus the text field's offset from
            // the dialog's left edge, minus 8 pixels.
            const int textWidth = width - static_cast<int>(textRect.left - WindowRectOf(m_hWnd).left) - 8;
            HDC dc = ::GetDC(text->m_hWnd);
            // The field's own font is selected before measuring so the wrapped height matches what
            // the control draws; the previous object is restored before the DC is released.
            HGDIOBJ old = ::SelectObject(dc, text->GetFont());
            RECT measure{0, 0, textWidth, 0};
            ::DrawTextA(dc, m_Message.c_str(), static_cast<int>(m_Message.size()), &measure,
                        DT_CALCRECT | DT_WORDBREAK);
            ::SelectObject(dc, old);
            ::ReleaseDC(text->m_hWnd, dc);
            // The extra height is the measured wrapped height minus the field's current height,
            // floored at zero. For example, a measurement of 60 against a 20-pixel field adds 40
            // to both the dialog and the field.
            extraHeight =
                std::max<int>(0, static_cast<int>(measure.bottom - (textRect.bottom - textRect.top)));
        }
    }

    RECT dialog = WindowRectOf(m_hWnd);
    // Only the size changes: SWP_NOMOVE keeps the dialog's position while the width and the grown
    // height are applied.
    SetWindowPos(nullptr, 0, 0, width, dialog.bottom - dialog.top + extraHeight, SWP_NOMOVE | SWP_NOZORDER);
    if (text != nullptr) {
        text->SetWindowPos(nullptr, 0, 0, width, textRect.bottom - textRect.top + extraHeight,
                           SWP_NOMOVE | SWP_NOZORDER);
    }

    // The rectangle is read again because the resize above changed the dialog's right edge, and
    // the button layout depends on it.
    dialog = WindowRectOf(m_hWnd);
    const int centre = dialog.right - (dialog.right - dialog.left) / 2;
    RECT ok = WindowRectOf(m_OkButton.m_hWnd);
    RECT cancel = WindowRectOf(m_CancelButton.m_hWnd);
    // Each button is at least as wide as the template made it, and it widens to fit a longer
    // caption at the same per-character estimate.
    const int okWidth = std::max<int>(ok.right - ok.left, static_cast<int>(m_OkCaption.size()) * unit);
    const int cancelWidth =
        std::max<int>(cancel.right - cancel.left, static_cast<int>(m_CancelCaption.size()) * unit);
    ok.right = centre - 3;
    ok.left = ok.right - okWidth;
    cancel.left = centre + 3;
    cancel.right = cancel.left + cancelWidth;
    // The two buttons are centred as a pair with a 6-pixel gap between them. In a 400-pixel dialog
    // with two 80-pixel buttons the margin is (400-80-80-6)/2 = 117, so OK starts 117 pixels in
    // and Cancel ends 117 pixels before the right edge.
    const int margin = (static_cast<int>(dialog.right - dialog.left) - okWidth - cancelWidth - 6) / 2;
    ok.left = dialog.left + margin;
    ok.right = ok.left + okWidth;
    cancel.right = dialog.right - margin;
    cancel.left = cancel.right - cancelWidth;
    // The button rectangles were built in screen co-ordinates and must be converted to client
    // co-ordinates before MoveWindow.
    ScreenToClient(&ok);
    ScreenToClient(&cancel);
    // Both buttons are pushed down by the same extra height the text field grew by, so they stay
    // below the wrapped message.
    m_OkButton.MoveWindow(ok.left, ok.top + extraHeight, okWidth, ok.bottom - ok.top);
    m_CancelButton.MoveWindow(cancel.left, cancel.top + extraHeight, cancelWidth, cancel.bottom - cancel.top);

    // The icon is always the system's stock warning icon, whatever the message says.
    m_Icon.SetIcon(::LoadIcon(nullptr, IDI_WARNING));
    return TRUE;
}

// ---- CPropInfoDisplayErr ----

bool EnsureRichEditLibrary() {
    // The function-local static runs the loader once, on the first call only. A failed load stays
    // cached as null and is never retried.
    static HMODULE library = [] {
        char folder[MAX_PATH] = {};
        // GetSystemDirectoryA returns 0 on failure, or the required size when the buffer is too
        // small; both cases give up rather than build a truncated path.
        const UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return static_cast<HMODULE>(nullptr);
        // The library is loaded by its full path in the system folder rather than by bare name.
        const std::string path = std::string(folder, length) + "\\riched20.dll";
        return ::LoadLibraryA(path.c_str());
    }();
    return library != nullptr;
}

CPropInfoDisplayErr::CPropInfoDisplayErr(std::string text)
    : CDialog(IDD_PROP_INFO_ERROR), m_Text(std::move(text)) {}

INT_PTR CPropInfoDisplayErr::DoModal() {
    // The rich-edit library must be loaded before the template's rich-edit control can be created,
    // so without it the dialog is never shown and -1 is returned.
    if (!EnsureRichEditLibrary())
        return -1;
    return CDialog::DoModal();
}

void CPropInfoDisplayErr::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_OkButton);
    DDX_Control(dx, IDC_PROP_INFO_TEXT, m_RichEdit);
    // The text is exchanged after the control is bound, so UpdateData(false) in OnInitDialog fills
    // the rich edit with m_Text.
    DDX_Text(dx, IDC_PROP_INFO_TEXT, m_Text);
}

BOOL CPropInfoDisplayErr::OnInitDialog() {
    CDialog::OnInitDialog();
    CHARFORMATA format{};
    format.cbSize = sizeof format;
    // The current default format is fetched first so that only the face name changes. The mask set
    // below limits EM_SETCHARFORMAT to the face.
    m_RichEdit.SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    const std::string face = platform::LoadResString(IDS_RICH_TEXT_FACE);
    std::memset(format.szFaceName, 0, sizeof format.szFaceName);
    // The buffer is zeroed and at most one byte less than its size is copied, so an over-long face
    // name is cut short and still ends in a terminator.
    std::memcpy(format.szFaceName, face.data(), std::min(face.size(), sizeof format.szFaceName - 1));
    format.dwMask = CFM_FACE;
    m_RichEdit.SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
    // An empty m_Caption keeps the template's title.
    if (!m_Caption.empty())
        SetWindowText(m_Caption);
    // UpdateData(false) writes the text into the rich edit after the font is set; if that exchange
    // fails, FALSE is returned.
    return UpdateData(false) ? TRUE : FALSE;
}
