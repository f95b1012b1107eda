/*
 * Runs two modal dialogs: one chooses an automatic or typed job name in the session, and the other
 * collects a favorite name and comment. DoModal passes the object pointer as the dialog's init
 * parameter, and the static DlgProc stores it in DWLP_USER on WM_INITDIALOG and routes every later
 * message to the object. Messages that arrive before WM_INITDIALOG find no object and return 0.
 * The save dialog validates both fields and touches the caller's buffers only once both are
 * accepted.
 */
#include "driverui/win/PageDialogs.h"

#include "driverui/LanguageModule.h"
#include "driverui/PageTexts.h"
#include "platform/MessageBox.h"
#include "platform/ui/Services.h"
#include "resources/StringIds.h"

#include <cstdio>
#include <cstring>

namespace {

// The dialogs' texts and messages are read with room for 511 bytes.
constexpr int kDialogTextBytes = 512;

// GetDlgItemTextA copies at most size-1 bytes. The string is cut to the returned length, and a
// failure or empty field yields "".
std::string ItemText(HWND dialog, int id, int size) {
    std::string text(static_cast<std::size_t>(size), '\0');
    const int length = ::GetDlgItemTextA(dialog, id, text.data(), size);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

} // namespace

INT_PTR CALLBACK CModalDlg::DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CModalDlg* self = nullptr;
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<CModalDlg*>(lParam);
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
        if (self)
            self->m_hWnd = window;
    } else {
        self = reinterpret_cast<CModalDlg*>(::GetWindowLongPtrA(window, DWLP_USER));
    }
    if (!self)
        return 0;
    switch (message) {
        case WM_CLOSE:
            ::EndDialog(window, IDCANCEL);
            return 1;
        case WM_DRAWITEM:
            return self->OnDrawItem(lParam);
        case WM_NOTIFY:
            return self->OnNotify(wParam, lParam);
        case WM_INITDIALOG:
            return self->OnInitDialog(wParam, lParam);
        case WM_COMMAND:
            return self->OnCommand(HIWORD(wParam), LOWORD(wParam), lParam);
        default:
            return 0;
    }
}

// The pointer is passed as CModalDlg* because DlgProc casts lParam straight back to that type, so
// both sides must name the same subobject.
INT_PTR CJobNameDlg::DoModal(JobNameDlgData* data) {
    m_Data = data;
    return ::DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_JOB_NAME), ::GetActiveWindow(),
                             &CModalDlg::DlgProc, reinterpret_cast<LPARAM>(static_cast<CModalDlg*>(this)));
}

INT_PTR CJobNameDlg::OnInitDialog(WPARAM, LPARAM) {
    InitControls();
    // The edit box starts enabled only when the typed-name radio button is checked.
    EnableJobNameEdit(::IsDlgButtonChecked(m_hWnd, IDC_JOBNAME_TYPED) == BST_CHECKED);
    return 1;
}

void CJobNameDlg::InitControls() {
    SessionRecord* session = Session();
    if (!session)
        return;
    ::CheckDlgButton(m_hWnd, IDC_JOBNAME_AUTOMATIC,
                     session->SpecificJobName == 0 ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_JOBNAME_TYPED, session->SpecificJobName == 1 ? BST_CHECKED : BST_UNCHECKED);
    // One byte larger than JobName, so a name filling the whole field is still terminated for
    // display.
    char name[sizeof session->JobName + 1] = {};
    std::memcpy(name, session->JobName, sizeof session->JobName);
    ::SetDlgItemTextA(m_hWnd, IDC_JOBNAME_EDIT, name);
}

void CJobNameDlg::EnableJobNameEdit(bool enable) {
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_JOBNAME_EDIT), enable ? TRUE : FALSE);
}

INT_PTR CJobNameDlg::OnCommand(int code, int id, LPARAM) {
    // Code 0 is the click and menu code. EN_CHANGE and EN_UPDATE let the edit box be checked as
    // the user types, so the check runs on both notifications.
    if (code != 0 && code != EN_CHANGE && code != EN_UPDATE)
        return 0;
    switch (id) {
        case IDOK:
            if (SaveData())
                ::EndDialog(m_hWnd, IDOK);
            return 1;
        case IDCANCEL:
            ::EndDialog(m_hWnd, IDCANCEL);
            return 1;
        case IDC_JOBNAME_AUTOMATIC:
            EnableJobNameEdit(false);
            return 1;
        case IDC_JOBNAME_TYPED:
            EnableJobNameEdit(true);
            return 1;
        case IDC_JOBNAME_EDIT:
            LimitJobNameLength();
            return 1;
        default:
            return 0;
    }
}

bool CJobNameDlg::SaveData() {
    SessionRecord* session = Session();
    // With no session there is nothing to save, and the dialog may close.
    if (!session)
        return true;
    // If neither radio button is checked, the stored choice is left unchanged.
    if (::IsDlgButtonChecked(m_hWnd, IDC_JOBNAME_TYPED) != BST_CHECKED) {
        if (::IsDlgButtonChecked(m_hWnd, IDC_JOBNAME_AUTOMATIC) == BST_CHECKED)
            session->SpecificJobName = 0;
        return true;
    }
    // Reads up to 256 bytes. The message reports the allowed range as 1 to kJobNameMaxBytes.
    const std::string text = ItemText(m_hWnd, IDC_JOBNAME_EDIT, 257);
    if (!IsJobNameAcceptable(text)) {
        char message[512];
        std::snprintf(message, sizeof message,
                      LoadPluginText(IDS_DOCPROP_JOBNAME_LENGTH, kDialogTextBytes).c_str(), 1,
                      static_cast<int>(kJobNameMaxBytes));
        platform::ShowOwnedMessageBox(m_hWnd, message, MB_OK | MB_ICONWARNING, GetWarningCaption());
        return false;
    }
    // Clearing the whole field first removes any bytes left over from a longer earlier name.
    std::memset(session->JobName, 0, sizeof session->JobName);
    std::memcpy(session->JobName, text.data(), text.size());
    session->SpecificJobName = 1;
    return true;
}

void CJobNameDlg::LimitJobNameLength() {
    const std::string text = ItemText(m_hWnd, IDC_JOBNAME_EDIT, 257);
    // An over-long entry beeps and restores the last accepted text. The caret moves one back, so a
    // selection of 6 to 6 after typing becomes 5 to 5.
    if (text.size() > kJobNameMaxBytes) {
        platform::ui::Services().Beep(MB_ICONINFORMATION);
        DWORD start = 0, end = 0;
        HWND edit = ::GetDlgItem(m_hWnd, IDC_JOBNAME_EDIT);
        ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        ::SetWindowTextA(edit, m_LastJobName.c_str());
        ::SendMessageA(edit, EM_SETSEL, start > 0 ? start - 1 : 0, end > 0 ? end - 1 : 0);
        return;
    }
    m_LastJobName = text;
}

// --- the save dialog ---

INT_PTR CSavePresetDlg::DoModal(char* name, char* comment) {
    // Without both buffers, the dialog is not shown and the result is IDCANCEL.
    if (!name || !comment)
        return IDCANCEL;
    m_Name = name;
    m_Comment = comment;
    return ::DialogBoxParamA(GetResourceHandle(), MAKEINTRESOURCEA(IDD_SAVE_PRESET), ::GetActiveWindow(),
                             &CSavePresetDlg::DlgProc, reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK CSavePresetDlg::DlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CSavePresetDlg* self = nullptr;
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<CSavePresetDlg*>(lParam);
        ::SetWindowLongPtrA(window, DWLP_USER, lParam);
        if (self)
            self->m_hWnd = window;
    } else {
        self = reinterpret_cast<CSavePresetDlg*>(::GetWindowLongPtrA(window, DWLP_USER));
    }
    return self ? self->OnMessage(message, wParam, lParam) : 0;
}

INT_PTR CSavePresetDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            ::EndDialog(m_hWnd, IDCANCEL);
            return 1;
        case WM_NOTIFY:
            return OnNotify(wParam, lParam);
        case WM_INITDIALOG:
            return OnInitDialog(wParam, lParam);
        case WM_COMMAND:
            return OnCommand(HIWORD(wParam), LOWORD(wParam), lParam);
        default:
            return 0;
    }
}

INT_PTR CSavePresetDlg::OnInitDialog(WPARAM, LPARAM) {
    // No name of the standard entry is proposed (a favorite whose file bears one is chosen on the page by
    // that name): OK would only refuse it.
    const bool standard =
        m_Name &&
        !ReservedFavoriteName(m_Name, LoadPluginText(IDS_FAVORITE_STANDARD, kDialogTextBytes)).empty();
    ::SetDlgItemTextA(m_hWnd, IDC_PRESET_NAME, m_Name && !standard ? m_Name : "");
    ::SetDlgItemTextA(m_hWnd, IDC_PRESET_COMMENT, m_Comment ? m_Comment : "");
    return 1;
}

INT_PTR CSavePresetDlg::OnCommand(int code, int id, LPARAM) {
    // Only code 0 is handled, so edit-box notifications are ignored.
    if (code != 0)
        return 0;
    if (id == IDOK) {
        // Nothing reaches the caller's buffers until both fields are accepted.
        if (GetName() && GetComment()) {
            // Both copies include the terminator of the accepted text.
            std::memcpy(m_Name, m_AcceptedName.c_str(), m_AcceptedName.size() + 1);
            std::memcpy(m_Comment, m_AcceptedComment.c_str(), m_AcceptedComment.size() + 1);
            ::EndDialog(m_hWnd, IDOK);
        }
        return 1;
    }
    if (id == IDCANCEL) {
        ::EndDialog(m_hWnd, IDCANCEL);
        return 1;
    }
    return 0;
}

// Warns, moves focus to the field, then selects all of it or puts the caret at its start.
void CSavePresetDlg::Refuse(const std::string& text, int id, bool selectAll) {
    platform::ShowOwnedMessageBox(m_hWnd, text, MB_OK | MB_ICONWARNING,
                                  LoadPluginText(IDS_WARNING_CAPTION, kDialogTextBytes));
    HWND field = ::GetDlgItem(m_hWnd, id);
    ::SetFocus(field);
    ::SendMessageA(field, EM_SETSEL, 0, selectAll ? -1 : 0);
}

bool CSavePresetDlg::GetName() {
    const std::string name = ItemText(m_hWnd, IDC_PRESET_NAME, 512);
    const std::string standard = LoadPluginText(IDS_FAVORITE_STANDARD, kDialogTextBytes);
    // An invalid name selects the whole field. A reserved name names the matching reserved entry
    // in the message and leaves the caret at the start.
    switch (CheckFavoriteName(name, standard)) {
        case FavoriteNameCheckT::Invalid:
            Refuse(LoadPluginText(IDS_FAVORITE_NAME_INVALID, kDialogTextBytes), IDC_PRESET_NAME, true);
            return false;
        case FavoriteNameCheckT::Reserved: {
            char message[512];
            const std::string reserved(ReservedFavoriteName(name, standard));
            std::snprintf(message, sizeof message,
                          LoadPluginText(IDS_DOCPROP_FAVORITE_NAME_RESERVED, kDialogTextBytes).c_str(),
                          reserved.c_str());
            Refuse(message, IDC_PRESET_NAME, false);
            return false;
        }
        case FavoriteNameCheckT::Accepted:
            break;
    }
    m_AcceptedName = name;
    return true;
}

bool CSavePresetDlg::GetComment() {
    const std::string comment = ItemText(m_hWnd, IDC_PRESET_COMMENT, 512);
    // A refused comment is not saved, and the whole field is selected for correction.
    if (!IsFavoriteCommentAcceptable(comment)) {
        Refuse(LoadPluginText(IDS_FAVORITE_COMMENT_INVALID, kDialogTextBytes), IDC_PRESET_COMMENT, true);
        return false;
    }
    m_AcceptedComment = comment;
    return true;
}
