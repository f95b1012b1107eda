/*
 * Runs the profile download dialog: it takes a profile name and a server, checks them, and finds
 * the printer number. It then downloads the profile, spot and user spot files into the folders
 * given to SetFolders and reports the outcome. OnOK drives this through ValidateDownloadInput,
 * DeterminePrinter and RunDownloads in that order, closing the dialog only when all of them
 * succeed. A stored profile's first two lines hold its server and printer number, which
 * ReadProfileHead reads. CProfileDownloadSelPrint lets the user pick one of the printers a server
 * lists.
 */
#include "settingsui/ProfileDownloadDialog.h"

#include "settingsui/Download.h"
#include "settingsui/DownloadResource.h"
#include "resources/StringIds.h"

#include "favorites/FavoriteName.h"
#include "optionmodel/TextChecks.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/TextFile.h"
#include "platform/ui/Services.h"

#include <algorithm>
#include <memory>

namespace settingsui {
namespace {
// Only the first two lines of a profile are read here; a profile is never larger than the profile reader takes.
constexpr std::size_t MaxProfileHeadBytes = MaxProfileBytes;
} // namespace

CProfileDownloadDialog::CProfileDownloadDialog() : CDialog(IDD_PROFILE_DOWNLOAD) {}

void CProfileDownloadDialog::SetFolders(const std::string& profileFolder, const std::string& spotFolder,
                                        const std::string& userSpotFolder) {
    m_ProfileFolder = profileFolder;
    m_SpotFolder = spotFolder;
    m_UserSpotFolder = userSpotFolder;
}

void CProfileDownloadDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_DOWNLOAD_NAME, m_NameEdit);
    DDX_Text(dx, IDC_DOWNLOAD_NAME, m_ProfileName);
    DDX_Control(dx, IDC_DOWNLOAD_SERVER, m_ServerEdit);
    DDX_Text(dx, IDC_DOWNLOAD_SERVER, m_ServerName);
}

BOOL CProfileDownloadDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    InitProfileName();
    InitServerName();
    return TRUE;
}

// An empty name, or the list's "none" entry, is replaced by the unnamed default. m_NameDefaulted
// then keeps the server field blank instead of reading a profile.
void CProfileDownloadDialog::InitProfileName() {
    if (m_ProfileName.empty() || m_ProfileName == platform::LoadResString(IDS_PROFILE_LIST_NONE)) {
        m_ProfileName = platform::LoadResString(IDS_PROFILE_UNNAMED);
        m_NameDefaulted = 1;
    }
    UpdateData(false);
}

void CProfileDownloadDialog::InitServerName() {
    m_ServerName = m_NameDefaulted ? std::string() : ReadServerOfProfile();
    UpdateData(false);
}

// Reads up to two lines of the folder's file named after the profile with the profile extension. A
// missing name, folder or file, or a failed open, gives an empty list.
std::vector<std::string> CProfileDownloadDialog::ReadProfileHead() const {
    std::vector<std::string> lines;
    if (m_ProfileName.empty() || m_ProfileFolder.empty())
        return lines;
    std::string path = platform::FormatPrintf("%s\\%s%s", {m_ProfileFolder, m_ProfileName,
                                                            platform::LoadResString(IDS_PROFILE_EXTENSION)});
    if (!platform::FileExists(path))
        return lines;
    platform::TextFile file;
    if (file.Open(path, MaxProfileHeadBytes) != platform::FileCause_None)
        return lines;
    std::string line;
    while (lines.size() < 2 && file.ReadString(line))
        lines.push_back(line);
    return lines;
}

// The first line must begin with the server key, and the rest of that line is the server;
// otherwise the answer is empty.
std::string CProfileDownloadDialog::ReadServerOfProfile() const {
    std::vector<std::string> head = ReadProfileHead();
    std::string key = platform::LoadResString(IDS_PROFILE_SERVER_KEY);
    if (head.empty() || head[0].empty() || head[0].compare(0, key.size(), key) != 0)
        return {};
    return head[0].substr(key.size());
}

std::string CProfileDownloadDialog::ReadIotNumberOfProfile() const {
    std::vector<std::string> head = ReadProfileHead();
    std::string serverKey = platform::LoadResString(IDS_PROFILE_SERVER_KEY);
    std::string iotKey = platform::LoadResString(IDS_PROFILE_IOT_KEY);
    std::string stored;
    if (!head.empty() && head[0].compare(0, serverKey.size(), serverKey) == 0)
        stored = head[0].substr(serverKey.size());
    // The stored number counts only for the same host: the texts up to their first dot must match,
    // so "srv1.corp" and "srv1" agree. The second line must then begin with the printer key.
    if (HostPart(m_ServerName) == HostPart(stored) && head.size() > 1 && !head[1].empty() &&
        head[1].compare(0, iotKey.size(), iotKey) == 0)
        return head[1].substr(iotKey.size());
    return {};
}

// Text up to the first dot, or all of it when there is none.
std::string CProfileDownloadDialog::HostPart(const std::string& text) {
    std::size_t dot = platform::FindByte(text, '.');
    return dot == std::string::npos ? text : text.substr(0, dot);
}

// After the box closes, a nonzero focusId puts the caret in that edit with all its text selected;
// any id other than the name field's selects the server field.
int CProfileDownloadDialog::Message(const std::string& text, unsigned captionId, UINT style, int focusId) {
    int answer = platform::ShowOwnedMessageBox(m_hWnd, text, style, platform::LoadResString(captionId));
    if (focusId) {
        CEdit& edit = focusId == IDC_DOWNLOAD_NAME ? m_NameEdit : m_ServerEdit;
        edit.SetFocus();
        edit.SetSel(0, -1);
    }
    return answer;
}

// The checks run in this order and stop at the first failure, each with its own warning: empty
// name, empty server, overwrite question, forbidden characters, unusable file name, invalid server
// text.
int CProfileDownloadDialog::ValidateDownloadInput() {
    if (!UpdateData(true))
        return 0;
    if (m_ProfileName.empty()) {
        Message(platform::LoadResString(IDS_PROFILE_NAME_EMPTY), IDS_DOWNLOAD_ERROR_CAPTION, MB_ICONWARNING,
                IDC_DOWNLOAD_NAME);
        return 0;
    }
    if (m_ServerName.empty()) {
        Message(platform::LoadResString(IDS_PROFILE_SERVER_EMPTY), IDS_DOWNLOAD_ERROR_CAPTION, MB_ICONWARNING,
                IDC_DOWNLOAD_SERVER);
        return 0;
    }
    // Asked whenever the download would write over a file: a listed name, or a name whose file the profile
    // folder holds, as the file system finds it ("office" and "Office.cps" are the file Office.cps).
    const bool listed =
        m_ExistingNames != nullptr &&
        std::find(m_ExistingNames->begin(), m_ExistingNames->end(), m_ProfileName) != m_ExistingNames->end();
    const bool stored =
        !m_ProfileFolder.empty() && favorites::IsFileNameInFolder(m_ProfileName) &&
        platform::FileExists(platform::JoinPath(m_ProfileFolder, ProfileFileName(m_ProfileName)));
    // Answering No returns to the name field; Yes goes on to the remaining checks.
    if (listed || stored) {
        std::string question =
            platform::FormatPrintf(platform::LoadResString(IDS_PROFILE_OVERWRITE), {m_ProfileName});
        if (Message(question, IDS_DOWNLOAD_ERROR_CAPTION, MB_ICONWARNING | MB_YESNO, 0) == IDNO) {
            m_NameEdit.SetFocus();
            m_NameEdit.SetSel(0, -1);
            return 0;
        }
    }
    std::string forbidden = platform::LoadResString(IDS_PROFILE_FORBIDDEN);
    // Any byte of the forbidden list found in the name refuses it, and the warning shows the whole
    // list.
    for (char c : forbidden) {
        if (platform::FindByte(m_ProfileName, c) != std::string::npos) {
            std::string text = platform::LoadResString(IDS_PROFILE_BAD_CHARACTER) + "\n" + forbidden;
            Message(text, IDS_DOWNLOAD_ERROR_CAPTION, MB_ICONWARNING, IDC_DOWNLOAD_NAME);
            return 0;
        }
    }
    // The name becomes a file name: ":" (a stream of another file), reserved device names, control bytes, a
    // name of dots alone and one too long for a file are refused as well; dots and blanks elsewhere are the
    // user's.
    if (!favorites::IsFileNameInFolder(m_ProfileName) ||
        !IsValidProfileFileName(m_ProfileName + platform::LoadResString(IDS_PROFILE_EXTENSION))) {
        Message(platform::FormatPrintf(platform::LoadResString(IDS_PROFILE_NAME_UNUSABLE), {m_ProfileName}),
                IDS_DOWNLOAD_ERROR_CAPTION, MB_ICONWARNING, IDC_DOWNLOAD_NAME);
        return 0;
    }
    // The server goes into URLs: only a host name or address with an optional port.
    if (!IsValidServerName(m_ServerName)) {
        Message(platform::FormatPrintf(platform::LoadResString(IDS_PROFILE_SERVER_INVALID), {m_ServerName}),
                IDS_DOWNLOAD_ERROR_CAPTION, MB_ICONWARNING, IDC_DOWNLOAD_SERVER);
        return 0;
    }
    return 1;
}

// A number stored in the profile for the same host wins; otherwise the server is asked, and its 0
// (a failed request or a cancelled choice) stops the download.
int CProfileDownloadDialog::DeterminePrinter() {
    printer = ReadIotNumberOfProfile();
    if (!printer.empty())
        return 1;
    CExecute job;
    return job.GetPrinterList(m_ServerName, printer);
}

// The profile job comes first, then the spot and user spot jobs, each into its own folder and all
// from the same server and printer.
int CProfileDownloadDialog::RunDownloads() {
    std::vector<std::unique_ptr<CExecute>> jobs;
    jobs.push_back(std::make_unique<CExecute>());
    jobs.back()->SetParams(m_ProfileName, m_ServerName, m_ProfileFolder);
    jobs.push_back(std::make_unique<CSpotExecute>());
    jobs.back()->SetParams("", m_ServerName, m_SpotFolder);
    jobs.push_back(std::make_unique<CUserSpotExecute>());
    jobs.back()->SetParams("", m_ServerName, m_UserSpotFolder);

    CExecute* last = nullptr;
    int code = 0;
    {
        // The wait cursor covers the printer lookup and the downloads, and is gone before any
        // message box appears.
        platform::ui::CWaitCursor wait;
        // A stop here returns without any result message.
        if (!DeterminePrinter())
            return 0;
        // The first job that fails stops the rest. last is then that job, or the final one when
        // all succeed, and its GetErrorText builds the message from code.
        for (auto& job : jobs) {
            last = job.get();
            if (!job->Run(code, printer))
                break;
            // Only the profile job adds to the stored list, by name without the extension that
            // OpenTargetFileWithExtension added.
            if (job == jobs.front())
                m_StoredProfiles.push_back(ProfileNameOfFile(job->GetName()));
        }
    }
    std::string text;
    last->GetErrorText(text, code, &m_ProfileName);
    bool ok = code == 0;
    Message(text, ok ? IDS_DOWNLOAD_CAPTION : IDS_DOWNLOAD_ERROR_CAPTION, ok ? MB_ICONINFORMATION : MB_ICONERROR, 0);
    return ok ? 1 : 0;
}

void CProfileDownloadDialog::OnOK() {
    if (ValidateDownloadInput() && RunDownloads())
        EndDialog(IDOK);
}

// ---------------------------------------------------------------------------------------------------------

UI_MESSAGE_MAP(CProfileDownloadSelPrint, CDialog,
               Control<&CProfileDownloadSelPrint::OnSelChangePrinter>(LBN_SELCHANGE, IDC_SELPRINT_LIST))

CProfileDownloadSelPrint::CProfileDownloadSelPrint(const std::vector<std::string>& printers)
    : CDialog(IDD_PROFILE_SELPRINT), m_Printers(printers) {}

void CProfileDownloadSelPrint::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, IDOK, m_OkButton); }

BOOL CProfileDownloadSelPrint::OnInitDialog() {
    CDialog::OnInitDialog();
    HWND list = GetDlgItemHandle(IDC_SELPRINT_LIST);
    // Entries are added from last to first, and the item at index 0 is then selected.
    for (auto it = m_Printers.rbegin(); it != m_Printers.rend(); ++it)
        ::SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(it->c_str()));
    ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    // With one printer or none the dialog ends at once as if OK were pressed, so the caller gets
    // IDOK without the user seeing a choice.
    if (m_Printers.size() <= 1) {
        OnOK();
        return FALSE;
    }
    // With no item selected, OK starts disabled; OnSelChangePrinter enables it once there is a
    // selection.
    if (::SendMessageA(list, LB_GETCURSEL, 0, 0) == LB_ERR)
        m_OkButton.EnableWindow(false);
    return TRUE;
}

void CProfileDownloadSelPrint::OnSelChangePrinter() {
    m_OkButton.EnableWindow(SendDlgItemMessage(IDC_SELPRINT_LIST, LB_GETCURSEL) != LB_ERR);
}

// Keeps the selected text's part after its last '/' as the choice, so "floor2/17" gives "17". With
// no '/' or no selection, m_Choice keeps its earlier value, but the dialog still ends with IDOK.
void CProfileDownloadSelPrint::OnOK() {
    HWND list = GetDlgItemHandle(IDC_SELPRINT_LIST);
    LRESULT selected = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (selected != LB_ERR) {
        LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
        if (length != LB_ERR) {
            // One byte more for the zero that LB_GETTEXT writes, trimmed off afterwards.
            std::string text(static_cast<std::size_t>(length) + 1, '\0');
            ::SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(length));
            m_Selected = text;
            std::size_t slash = platform::FindLastByte(text, '/');
            if (slash != std::string::npos)
                m_Choice = text.substr(slash + 1);
        }
    }
    EndDialog(IDOK);
}

void CProfileDownloadSelPrint::OnCancel() { EndDialog(IDCANCEL); }

} // namespace settingsui
