/*
 * A property sheet for print options with a profile row added at the top: a label, a drop-down of
 * the profile files in the profile folder, a button that opens the profile download dialog, and a
 * version button. The combo's selected text is kept in m_ProfileName. On each change, the active
 * page is told at once with UM_PROFILECHANGED and the other option pages are marked to refill.
 * After the download dialog closes, the folder is listed again and the selection follows the
 * downloaded or stored profile.
 */
#include "settingsui/PrintOptionSettingSheet.h"

#include "favorites/FavoriteName.h"
#include "platform/Strings.h"
#include "settingsui/Download.h"
#include "settingsui/ProfileDownloadDialog.h"
#include "settingsui/VersionInfoDialog.h"
#include "sheet/PrintOptionPropPage.h"
#include "platform/ui/PropertySheet.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstring>

namespace {

// Pixels the existing children are moved down to make room for the profile row.
constexpr int kProfileRowHeight = 30;

} // namespace

// Names of the non-directory files matching *<extension> in folder, with the extension cut off, in
// the order the file search returns them. A name that is only the extension is skipped.
std::vector<std::string> ListProfileNames(const std::string& folder) {
    std::vector<std::string> names;
    const std::string extension = platform::LoadResString(IDS_PRINTER_INFO_EXTENSION);
    const std::string pattern = folder + "\\*" + extension;
    if (pattern.size() + 1 > MAX_PATH) {
        return names; // the search pattern would not fit: no profile is listed
    }
    WIN32_FIND_DATAA found{};
    const HANDLE search = ::FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return names;
    }
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            continue;
        }
        // cFileName may fill its array without a terminator, so the length is bounded by the
        // array's size.
        std::string name(found.cFileName, ::strnlen(found.cFileName, sizeof(found.cFileName)));
        // The comparison is case-sensitive, so a file whose extension differs in letter case is
        // listed with its extension kept.
        if (name.size() >= extension.size() &&
            name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
            name.resize(name.size() - extension.size());
        }
        if (!name.empty()) {
            names.push_back(std::move(name));
        }
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

UI_MESSAGE_MAP(CPrintOptionSettingSheet, CPrintOptionPropSheet,
               Control<&CPrintOptionSettingSheet::OnProfileSelChange>(CBN_SELCHANGE, IDC_PROFILE_LIST),
               Control<&CPrintOptionSettingSheet::OnGetProfile>(BN_CLICKED, IDC_GET_PROFILE_BUTTON),
               Control<&CPrintOptionSettingSheet::OnVersionInfo>(BN_CLICKED, IDC_VERSION_BUTTON))

CPrintOptionSettingSheet::CPrintOptionSettingSheet(const std::string& pageInfoKey,
                                                   const std::string& profileName,
                                                   const std::string& profileFolder,
                                                   const std::string& spotColourFolder, CWnd* parent)
    : CPrintOptionPropSheet(pageInfoKey, parent) {
    m_ProfileName = profileName;
    m_ProfileFolder = profileFolder;
    m_DialogDataFolder = spotColourFolder;
    // The dialogs' user data lives in the User subfolder of the spot colour folder.
    m_DialogUserDataFolder = spotColourFolder + "\\User";
    ShowAllPages();
}

CPrintOptionSettingSheet::~CPrintOptionSettingSheet() = default;

void CPrintOptionSettingSheet::ShowAllPages() {
    m_ShowAllPages = 1;
}

// The base sheet is set up first so that its buttons exist. CreateVersionButton reads the Cancel
// button and the get-profile button, so the Create calls must keep this order.
BOOL CPrintOptionSettingSheet::OnInitDialog() {
    const BOOL result = CPrintOptionPropSheet::OnInitDialog();
    // The strip for the profile row, and a top edge above the screen's brought down to it.
    ShiftChildrenOntoScreen(kProfileRowHeight);
    CreateProfileLabel();
    CreateGetProfileButton();
    CreateVersionButton();
    SetOkButtonText();
    return result;
}

namespace {
// Width of a text in the window's font, in pixels.
int TextWidth(CWnd& window, const std::string& text) {
    SIZE extent{};
    if (HDC dc = ::GetDC(window.m_hWnd)) {
        HGDIOBJ previous = ::SelectObject(dc, window.GetFont());
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        ::SelectObject(dc, previous);
        ::ReleaseDC(window.m_hWnd, dc);
    }
    return extent.cx;
}
} // namespace

void CPrintOptionSettingSheet::CreateProfileLabel() {
    const HFONT font = GetFont();
    const std::string caption = platform::LoadResString(IDS_PROFILE_LABEL);
    // The list starts at 75; a label wider than the room before it (fonts differ between systems) moves the
    // list right, so that the label stays readable.
    const int listLeft = std::max(75, 10 + TextWidth(*this, caption) + 4);
    m_ProfileLabel.Create(caption, WS_CHILD | WS_VISIBLE, RECT{10, 5, listLeft, 20}, this, IDC_PROFILE_LABEL);
    m_ProfileLabel.SetFont(font);
    m_ProfileList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST,
                         RECT{listLeft, 2, listLeft + 237, 150}, this, IDC_PROFILE_LIST);
    m_ProfileList.SetFont(font);
    // Lists the profiles, selects the current one and tells the pages.
    FillProfileCombo();
}

void CPrintOptionSettingSheet::CreateGetProfileButton() {
    RECT list{};
    m_ProfileList.GetWindowRect(&list);
    ScreenToClient(&list);
    // Placed 10 pixels right of the list at the same top, 88 by 21 pixels.
    const RECT rect{list.right + 10, list.top, list.right + 10 + 88, list.top + 21};
    m_GetProfileButton.Create(platform::LoadResString(IDS_GET_PROFILE_BUTTON),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this, IDC_GET_PROFILE_BUTTON);
    m_GetProfileButton.SetFont(GetFont());
}

void CPrintOptionSettingSheet::CreateVersionButton() {
    RECT cancel{};
    RECT get{};
    // Without a Cancel button, its rectangle stays all zero.
    if (CWnd* button = GetDlgItem(IDCANCEL)) {
        button->GetWindowRect(&cancel);
        ScreenToClient(&cancel);
    }
    m_GetProfileButton.GetWindowRect(&get);
    ScreenToClient(&get);
    // Level with Cancel; a caption wider than Cancel (fonts differ between systems) widens it to the left, so
    // that it stays readable.
    const std::string caption = platform::LoadResString(IDS_VERSION_BUTTON);
    // Example: Cancel from 300 to 375 with a 70-pixel caption gives min(300, 375 - 70 - 16 = 289),
    // so the button starts at 289.
    const int left = std::min<int>(cancel.left, cancel.right - TextWidth(*this, caption) - 16);
    const RECT rect{left, get.top, cancel.right, get.bottom};
    m_VersionButton.Create(caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, this, IDC_VERSION_BUTTON);
    m_VersionButton.SetFont(GetFont());
}

// The dialog receives every combo text as an existing name, the none entry included.
void CPrintOptionSettingSheet::OnGetProfile() {
    settingsui::CProfileDownloadDialog dialog;
    dialog.SetProfileName(m_ProfileName);
    dialog.SetFolders(m_ProfileFolder, m_DialogDataFolder, m_DialogUserDataFolder);
    const std::vector<std::string> items = GetProfileItems();
    dialog.SetExistingNames(&items);
    const INT_PTR result = dialog.DoModal();
    TakeDownloadResult(result, dialog.GetProfileName(), dialog.GetStoredProfiles());
}

void CPrintOptionSettingSheet::TakeDownloadResult(INT_PTR result, const std::string& profileName,
                                                  const std::vector<std::string>& storedProfiles) {
    if (result == IDOK) {
        // The folder is listed again, so a profile just downloaded is listed and selected: by the name the
        // list gives its file ("Office.cps" typed is the profile Office).
        m_ProfileName = settingsui::ProfileNameOfFile(settingsui::ProfileFileName(profileName));
        FillProfileCombo();
        return;
    }
    // After a cancel, only stored profiles change anything. The list is rebuilt, and the pages are
    // told only if the selected profile's file was among those stored.
    if (storedProfiles.empty())
        return;
    const bool selectedChanged =
        std::any_of(storedProfiles.begin(), storedProfiles.end(), [&](const std::string& stored) {
            return favorites::IsSameFileName(stored, m_ProfileName);
        });
    ListProfiles();
    if (selectedChanged)
        OnProfileSelChange();
}

void CPrintOptionSettingSheet::OnVersionInfo() {
    CVersionInfoDlg dialog(nullptr, IDP_VERSION_PICTURE, m_ModuleName);
    dialog.DoModal();
}

void CPrintOptionSettingSheet::SetOkButtonText() {
    if (CWnd* ok = GetDlgItem(IDOK)) {
        ok->SetWindowText(platform::LoadResString(IDS_SETTINGS_OK));
    }
}

void CPrintOptionSettingSheet::FillProfileCombo() {
    // Does nothing until CreateProfileLabel has created the combo.
    if (m_ProfileList.m_hWnd == nullptr) {
        return;
    }
    ListProfiles();
    OnProfileSelChange();
}

// Index 0 is always the none entry, so a current profile that is not found in the folder selects
// it.
void CPrintOptionSettingSheet::ListProfiles() {
    m_ProfileList.ResetContent();
    m_ProfileList.AddString(platform::LoadResString(IDS_PROFILE_NONE));
    int selected = 0;
    for (const std::string& name : ListProfileNames(m_ProfileFolder)) {
        const int index = m_ProfileList.AddString(name);
        // The current profile by its whole name, letter case ignored as the file system ignores it: a
        // stored "office" is the file Office.cps. (The list's own search would take the first item that
        // merely begins with the name.)
        if (selected == 0 && index > 0 && favorites::IsSameFileName(name, m_ProfileName)) {
            selected = index;
        }
    }
    m_ProfileList.SetCurSel(selected);
}

void CPrintOptionSettingSheet::OnProfileSelChange() {
    const int index = m_ProfileList.GetCurSel();
    // The selected text becomes the profile name, so choosing the first entry sets it to the none
    // text. The none text is also used when nothing is selected.
    m_ProfileName = index >= 0 ? m_ProfileList.GetLBText(index) : platform::LoadResString(IDS_PROFILE_NONE);
    CPropertyPage* active = GetActivePage();
    if (active != nullptr && active->m_hWnd != nullptr) {
        active->SendMessage(UM_PROFILECHANGED);
    }
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = CPropertySheet::GetPage(i);
        if (page != active) {
            // Pages for which GetPageAt gives null are skipped.
            if (CPrintOptionPropPage* option = GetPageAt(i)) {
                option->SetRefillPending(1);
            }
        }
    }
}

// The text of every combo entry in order, the none entry first; the result is empty before the
// combo exists.
std::vector<std::string> CPrintOptionSettingSheet::GetProfileItems() const {
    std::vector<std::string> items;
    if (m_ProfileList.m_hWnd == nullptr) {
        return items;
    }
    for (int i = 0; i < m_ProfileList.GetCount(); ++i) {
        items.push_back(m_ProfileList.GetLBText(i));
    }
    return items;
}
