// The document-properties page.
#include "driverui/win/CommonDlg.h"

#include "driverui/DataFolders.h"
#include "driverui/FavoriteSettingManager.h"
#include "driverui/LanguageModule.h"
#include "driverui/PageTexts.h"
#include "driverui/win/PageDialogs.h"
#include "driverui/win/SettingsLibrary.h"
#include "favorites/FavoriteFile.h"
#include "favorites/FavoriteName.h"
#include "optionmodel/OptionValues.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "resources/StringIds.h"

#include <commctrl.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The spool radio buttons, in order. A button's position in this array is the spool value kept in
// the session keyword: GetSpoolOption returns the index of the checked button, and SetSpoolOption
// checks the button at that index.
constexpr std::array<int, 3> kSpoolButtons{IDC_SPOOL_OPTION0, IDC_SPOOL_OPTION1, IDC_SPOOL_OPTION2};

using PrintOptionSettingFn = int(ddb::CPrintOption*, ddb::CPrintOption*, char*, char*, char*, char*, HWND);
using FavoriteSummaryFn = int(void*, int*, ddb::CPrintOption*, ddb::CPrintOption*, char*, char*, void*, int*,
                              char*, HWND, HWND);
using GetPrintOptionListFn = int(std::string*, const char*, int, int*);
using DeleteMemberFn = void();

// The IC-card settings a saved favorite takes from the standard settings.
void CopyIcCardSettings(ddb::CPrintOption& to, const ddb::CPrintOption& from) {
    // Only the keys in favorites::AuthenticationKeys are copied. Every other option of `to` keeps
    // its value.
    for (std::string_view key : favorites::AuthenticationKeys)
        CopyOptionValue(&to, &from, key);
}

// Returns the text of combo entry `index`. A negative index, such as CB_GETCURSEL gives when
// nothing is selected, yields an empty string, as does an empty or failing entry.
std::string ComboText(HWND combo, LRESULT index) {
    if (index < 0)
        return {};
    // CB_GETLBTEXTLEN gives the length without the terminator, or CB_ERR (negative) for a bad
    // index, so the buffer is made one byte longer.
    const LRESULT length = ::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0)
        return {};
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    // Trims at the first NUL so the string holds only the entry's text and not the spare
    // terminator byte.
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Whether entry `index` of the preset list is the standard entry or its changed entry (item data -1), not a
// favorite's.
bool IsStandardEntry(HWND combo, LRESULT index) {
    // Favorite entries carry their non-negative list index as item data (see UpdatePresetCombo).
    // The index check keeps a negative index from being reported as standard, since CB_GETITEMDATA
    // also returns CB_ERR (-1).
    return index >= 0 && ::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0) < 0;
}

// Writes `text` into a fixed char field of `size` bytes. The text is cut to at most size-1 bytes
// and the rest is zero-filled, so the field always ends in NUL. For example, with size 8 and a
// 10-byte text, bytes 0 to 6 are copied and bytes 7 onward are 0. `size` must be at least 1.
void SetText(char* field, std::size_t size, std::string_view text) {
    const std::string cut = CutToBytes(text, size - 1);
    std::memset(field, 0, size);
    std::memcpy(field, cut.data(), cut.size());
}

} // namespace

// --- life cycle ---

INT_PTR CCommonDlg::OnInitDialog(HWND, LPARAM param) {
    // The property-sheet page's lParam is kept in the window's DWLP_USER slot. A null param stores
    // 0.
    const auto* page = reinterpret_cast<const PROPSHEETPAGEA*>(param);
    ::SetWindowLongPtrA(m_hWnd, DWLP_USER, page ? page->lParam : 0);
    // LoadPrintOptionList is where this file creates the favorite-setting manager, and the preset
    // steps below query the manager, so it runs first.
    LoadPrintOptionList();
    CreateDataFolders();
    InitPresetCombo();
    UpdatePresetChangedMark();
    Refresh(Session(), 0);
    // Returning 1 from WM_INITDIALOG lets the dialog manager set the default focus.
    return 1;
}

INT_PTR CCommonDlg::OnApply(BOOL, NMHDR*) {
    SetApplyResult(Session());
    return 1;
}

// The page marks itself as the session's page window. While it is, the Get* accessors read the
// controls; otherwise they read the stored keywords.
INT_PTR CCommonDlg::OnSetActive(NMHDR*) {
    SessionRecord* session = Session();
    if (session)
        session->hWndPage = m_hWnd;
    // Controls are rebuilt from the session each time the page comes to the front.
    ReloadControls(session);
    return 1;
}

INT_PTR CCommonDlg::OnKillActive(NMHDR*) {
    SessionRecord* session = Session();
    // Warns before leaving when the printer-default box exists and is checked while the session's
    // Flag4301 is 0xFFFFFFFF. The warning text is loaded with a 512-byte buffer.
    if (::GetDlgItem(m_hWnd, IDC_PRINTER_DEFAULT_CHECK) &&
        ::IsDlgButtonChecked(m_hWnd, IDC_PRINTER_DEFAULT_CHECK) == BST_CHECKED && session &&
        session->Flag4301 == 0xFFFFFFFFu)
        platform::ShowOwnedMessageBox(m_hWnd, LoadPluginText(IDS_DOCPROP_DEFAULT_PRINTER_UNSAVED, 512),
                                      MB_OK | MB_ICONWARNING, "");
    // The controls and the preset name are copied into the keywords before UpdateDevMode, so the
    // DEVMODE carries the page's current choices.
    if (session) {
        ApplyColorModel(session);
        ApplyPrinterMode(session);
        session->Keywords[KW_SPOOLOPTION].Current = GetSpoolOption();
        StorePresetName(session);
        CSession(session).UpdateDevMode();
    }
    // Runs the settings library's delete-member export whether or not there is a session.
    CallDeleteMember();
    ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, FALSE);
    return 1;
}

// Fills the three settings and the job name from the session. `defaults` is passed on to the combo
// and radio initializers.
INT_PTR CCommonDlg::Refresh(SessionRecord* session, int defaults) {
    InitColorModel(session, defaults);
    InitPrinterMode(session, defaults);
    InitSpoolOption(session, defaults);
    ShowJobName(session);
    return 1;
}

// --- the three settings ---

int CCommonDlg::InitColorModel(SessionRecord* session, int defaults) {
    // After InitComboBox fills the combo, each entry gets its own position as item data; for
    // example, with 3 options the entries carry 0, 1 and 2. ApplyColorModel and GetColorModel
    // store that item data, and SetColorModel finds an entry by it.
    InitComboBox(session, KW_COLORMODEL, IDC_COLORMODEL_LABEL, defaults, nullptr);
    HWND combo = ::GetDlgItem(m_hWnd, IDC_COLORMODEL_COMBO);
    // Without a session the count is 0 and no item data is set.
    const int count = session ? CSession(session).DRVGetKeywordNumOptions(KW_COLORMODEL) : 0;
    for (int i = 0; i < count; ++i)
        ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(i), i);
    return 1;
}

int CCommonDlg::InitPrinterMode(SessionRecord* session, int defaults) {
    return InitComboBox(session, KW_PRINTERMODE, IDC_PRINTERMODE_LABEL, defaults, nullptr);
}

int CCommonDlg::InitSpoolOption(SessionRecord* session, int defaults) {
    return InitRadioButtons(session, KW_SPOOLOPTION, IDC_SPOOL_GROUP, kSpoolButtons, defaults);
}

void CCommonDlg::ApplyColorModel(SessionRecord* session) {
    HWND combo = ::GetDlgItem(m_hWnd, IDC_COLORMODEL_COMBO);
    // Nothing is stored when no entry is selected (CB_GETCURSEL gives CB_ERR, which is negative)
    // or when there is no session.
    const LRESULT selected = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (session && selected >= 0)
        session->Keywords[KW_COLORMODEL].Current = static_cast<std::int32_t>(
            ::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
}

void CCommonDlg::ApplyPrinterMode(SessionRecord* session) {
    StoreComboSelection(session, KW_PRINTERMODE, IDC_PRINTERMODE_LABEL);
}

// True only when there is a session and its hWndPage is this dialog. The Get* methods use it to
// choose between control state and the stored keyword.
bool CCommonDlg::IsPageWindowOfSession() const {
    const SessionRecord* session = Session();
    return session && session->hWndPage == m_hWnd;
}

int CCommonDlg::GetColorModel() {
    SessionRecord* session = Session();
    // Away from this page, the stored keyword is returned, or 0 without a session. On the page, it
    // is the selected entry's item data.
    if (!IsPageWindowOfSession())
        return session ? session->Keywords[KW_COLORMODEL].Current : 0;
    HWND combo = ::GetDlgItem(m_hWnd, IDC_COLORMODEL_COMBO);
    const LRESULT selected = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    return static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
}

int CCommonDlg::GetPrinterModel() {
    SessionRecord* session = Session();
    if (!IsPageWindowOfSession())
        return session ? session->Keywords[KW_PRINTERMODE].Current : 0;
    // The printer mode is the combo index itself, with no item-data mapping.
    return static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_PRINTERMODE_COMBO, CB_GETCURSEL, 0, 0));
}

int CCommonDlg::GetSpoolOption() {
    SessionRecord* session = Session();
    if (!IsPageWindowOfSession())
        return session ? session->Keywords[KW_SPOOLOPTION].Current : 0;
    // Scans from the last button down, and the first checked one gives the value; for example,
    // with only IDC_SPOOL_OPTION1 checked the result is 1. With no button checked the result is
    // -1.
    for (std::size_t i = kSpoolButtons.size(); i-- > 0;) {
        if (::IsDlgButtonChecked(m_hWnd, kSpoolButtons[i]) == BST_CHECKED)
            return static_cast<int>(i);
    }
    return -1;
}

// Selects the entry whose item data equals `value`. When none matches, the current selection
// stays.
void CCommonDlg::SetColorModel(int value) {
    SessionRecord* session = Session();
    HWND combo = ::GetDlgItem(m_hWnd, IDC_COLORMODEL_COMBO);
    const int count = session ? CSession(session).DRVGetKeywordNumOptions(KW_COLORMODEL) : 0;
    for (int i = 0; i < count; ++i) {
        if (::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0) == value) {
            ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
    }
}

void CCommonDlg::SetPrinterModel(int value) {
    ::SendDlgItemMessageA(m_hWnd, IDC_PRINTERMODE_COMBO, CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

// All buttons are cleared first so that at most one ends up checked. A value outside 0 to 2, such
// as -1 from GetSpoolOption, leaves none checked.
void CCommonDlg::SetSpoolOption(int value) {
    for (std::size_t i = kSpoolButtons.size(); i-- > 0;)
        ::CheckDlgButton(m_hWnd, kSpoolButtons[i], BST_UNCHECKED);
    if (value >= 0 && static_cast<std::size_t>(value) < kSpoolButtons.size())
        ::CheckDlgButton(m_hWnd, kSpoolButtons[static_cast<std::size_t>(value)], BST_CHECKED);
}

// Counterpart of SaveData: shows the three session keywords in the controls. Without a session
// nothing happens.
void CCommonDlg::LoadData() {
    SessionRecord* session = Session();
    if (!session)
        return;
    SetSpoolOption(session->Keywords[KW_SPOOLOPTION].Current);
    SetColorModel(session->Keywords[KW_COLORMODEL].Current);
    SetPrinterModel(session->Keywords[KW_PRINTERMODE].Current);
}

// The Get* accessors read the controls only while this page is the session's page. Otherwise each
// keyword is written back with its own stored value.
void CCommonDlg::SaveData() {
    SessionRecord* session = Session();
    if (!session)
        return;
    session->Keywords[KW_SPOOLOPTION].Current = GetSpoolOption();
    session->Keywords[KW_COLORMODEL].Current = GetColorModel();
    session->Keywords[KW_PRINTERMODE].Current = GetPrinterModel();
}

void CCommonDlg::ShowJobName(SessionRecord* session) {
    if (!session)
        return;
    // JobName is a fixed array that may fill every byte. Copying it into a buffer one byte larger
    // guarantees a terminator. Without SpecificJobName, the localized automatic-name text is shown
    // instead.
    if (session->SpecificJobName) {
        char name[sizeof session->JobName + 1] = {};
        std::memcpy(name, session->JobName, sizeof session->JobName);
        ::SetDlgItemTextA(m_hWnd, IDC_JOBNAME_SHOWN, name);
    } else {
        ::SetDlgItemTextA(m_hWnd, IDC_JOBNAME_SHOWN, LoadPluginText(IDS_DOCPROP_JOBNAME_AUTOMATIC).c_str());
    }
}

// Same as Refresh with defaults 0.
void CCommonDlg::ReloadControls(SessionRecord* session) {
    InitColorModel(session, 0);
    InitPrinterMode(session, 0);
    InitSpoolOption(session, 0);
    ShowJobName(session);
}

// --- presets ---

std::string CCommonDlg::SelectedPresetText() const {
    HWND combo = Combo();
    return ComboText(combo, ::SendMessageA(combo, CB_GETCURSEL, 0, 0));
}

// Rebuilds the preset list. Entry 0 is the localized standard entry with item data -1, then
// favorite i goes at position i+1 with item data i. For example, favorites "A" and "B" give
// standard(-1), A(0), B(1). A marked entry is lost, so callers run UpdatePresetChangedMark
// afterwards.
void CCommonDlg::UpdatePresetCombo() {
    HWND combo = Combo();
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    const std::string standard = LoadPluginText(IDS_FAVORITE_STANDARD);
    ::SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(standard.c_str()));
    ::SendMessageA(combo, CB_SETITEMDATA, 0, -1);
    CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance();
    // Without a manager, only the standard entry is listed.
    const int count = manager ? manager->GetFavoriteSettingListCount() : 0;
    for (int i = 0; i < count; ++i) {
        const std::string name(manager->GetFavoriteSetting(i).m_Name.View());
        ::SendMessageA(combo, CB_INSERTSTRING, static_cast<WPARAM>(i + 1),
                       reinterpret_cast<LPARAM>(name.c_str()));
        ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(i + 1), i);
    }
}

void CCommonDlg::InitPresetCombo() {
    char label[64] = {};
    // The translation goes into a 64-byte buffer, and its last byte is forced to NUL in case the
    // translation filled it.
    GetKeywordTranslation(LABEL_STD_PRESET, label, sizeof label);
    label[sizeof label - 1] = '\0';
    ::SetDlgItemTextA(m_hWnd, IDC_PRESET_LABEL, label);
    // Without a preset combo there is nothing more to do. Otherwise the manager first reloads its
    // favorite list, and the standard entry is selected.
    if (!Combo())
        return;
    if (CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance())
        manager->LoadFavoriteSettingList();
    UpdatePresetCombo();
    ::SendMessageA(Combo(), CB_SETCURSEL, 0, 0);
}

// Keeps one marked entry in step with the manager. If the selected preset is modified, a copy of
// its entry with the marker in front is inserted at the selected position and selected; the copy
// carries the same item data, and the original moves down by one. If it is not modified, the first
// marked entry is removed.
void CCommonDlg::UpdatePresetChangedMark() {
    CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance();
    HWND combo = Combo();
    if (!manager || !combo)
        return;
    const LRESULT selected = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (selected < 0)
        return;
    const auto data =
        static_cast<int>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
    // Item data at or beyond the favorite count is no known favorite. The standard entry's -1 is
    // below the count, so it goes on to IsModified.
    if (data >= manager->GetFavoriteSettingListCount())
        return;
    const std::string text = ComboText(combo, selected);
    const std::string marker = LoadPluginText(IDS_DOCPROP_PRESET_CHANGED);
    if (manager->IsModified(data)) {
        // An entry already marked is not marked again, so repeated calls never stack markers.
        if (BeginsWithMarker(text, marker))
            return;
        // For example, with marker M and favorite "A" selected at position 1, the list becomes
        // standard, "MA"(0), "A"(0), with position 1 selected. The text is cut to 127 bytes.
        const std::string changed = CutToBytes(marker + text, 127);
        ::SendMessageA(combo, CB_INSERTSTRING, static_cast<WPARAM>(selected),
                       reinterpret_cast<LPARAM>(changed.c_str()));
        ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(selected), data);
        ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
        return;
    }
    const LRESULT count = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // The marked copy sits directly above its original. After the deletion the original has
        // moved into index i, so selecting i selects the unmarked preset again.
        if (BeginsWithMarker(ComboText(combo, i), marker)) {
            ::SendMessageA(combo, CB_DELETESTRING, static_cast<WPARAM>(i), 0);
            ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
    }
}

// Handles a preset choice. byUser 1, from CBN_SELENDOK, applies the chosen preset through the
// manager; 0, from SelectPresetByName, applies nothing. Both then drop a stale marked entry,
// refresh the mark and reload the controls.
void CCommonDlg::OnPresetSelChange(int byUser) {
    HWND combo = Combo();
    const LRESULT selected = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    const std::string text = ComboText(combo, selected);
    CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance();
    if (byUser == 1 && manager) {
        // The standard entry is the one of item data -1: a favorite whose file bears its name (saved where
        // the settings library spoke another language) is that favorite.
        if (IsStandardEntry(combo, selected) && text == LoadPluginText(IDS_FAVORITE_STANDARD)) {
            // Without the defaults file there are no standard settings to take: nothing changes, and the user
            // is told so the first time.
            if (!manager->ApplyPreset(-1) && manager->TakeDefaultsUnreadNotice())
                TellDefaultsUnread();
        } else if (const int index = manager->FindFavoriteSettingIndex(text); index >= 0) {
            // The favorite is looked up by the entry's displayed text, not by its item data.
            manager->ApplyPreset(index);
        }
    }
    const std::string marker = LoadPluginText(IDS_DOCPROP_PRESET_CHANGED);
    const LRESULT count = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // Stops after the first deletion, because the deletion shifts the indexes after it. The
        // selected entry itself is never removed here.
        if (i != selected && BeginsWithMarker(ComboText(combo, i), marker)) {
            ::SendMessageA(combo, CB_DELETESTRING, static_cast<WPARAM>(i), 0);
            break;
        }
    }
    UpdatePresetChangedMark();
    ReloadControls(Session());
}

void CCommonDlg::TellDefaultsUnread() {
    const CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance();
    // The message id comes from the manager when there is one, else a fixed default.
    const unsigned message =
        manager ? manager->StandardSettingsMissingMessage() : IDS_DOCPROP_STANDARD_UNREAD;
    platform::ShowOwnedMessageBox(m_hWnd, LoadPluginText(message, 512), MB_OK | MB_ICONWARNING,
                                  LoadPluginText(IDS_WARNING_CAPTION));
}

// Selects the entry whose text equals `name` and whose kind fits `favorite`: true means a favorite
// entry, false the standard entry. An empty name or no match selects entry 0, the standard entry.
// OnPresetSelChange(0) then tidies the marker and reloads the controls without applying a preset.
void CCommonDlg::SelectPresetByName(HWND combo, const std::string& name, bool favorite) {
    if (!combo)
        return;
    LRESULT index = 0;
    if (!name.empty()) {
        const LRESULT count = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // Matching the kind as well as the text keeps a favorite named like the standard entry
            // apart from it.
            if (ComboText(combo, i) == name && IsStandardEntry(combo, i) != favorite) {
                index = i;
                break;
            }
        }
    }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    OnPresetSelChange(0);
}

void CCommonDlg::StorePresetName(SessionRecord* session) {
    if (!session)
        return;
    const std::string marker = LoadPluginText(IDS_DOCPROP_PRESET_CHANGED);
    std::string name = SelectedPresetText();
    // When the marker occurs in the text, its first marker.size() bytes are dropped; for example,
    // marker M and text "MA" give "A".
    if (name.find(marker) != std::string::npos && name.size() >= marker.size())
        name = name.substr(marker.size());
    // The name is cut to fit FavoriteName with its terminator.
    SetText(session->FavoriteName, sizeof session->FavoriteName, name);
}

void CCommonDlg::OnSavePreset() {
    CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance();
    if (!manager)
        return;
    // The manager's current settings are refreshed from the session first, so the favorite gets
    // what the page shows now.
    manager->m_Current.ReadFromSession();
    const std::string proposed =
        ProposedFavoriteName(SelectedPresetText(), LoadPluginText(IDS_DOCPROP_PRESET_CHANGED));
    // The selected entry's favorite, by the entry's item data (its index; the changed entry carries its
    // preset's): the standard entry has none, also when a favorite's file bears the standard entry's name.
    HWND combo = Combo();
    const LRESULT selected = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    const LRESULT data =
        selected < 0 ? -1 : ::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0);
    // Item data that is negative or beyond the favorite count means no existing favorite.
    const int existing =
        data >= 0 && data < manager->GetFavoriteSettingListCount() ? static_cast<int>(data) : -1;
    // The buffers are one byte larger than their limits, so SetText always leaves a terminator.
    char name[favorites::NameLimit + 1] = {};
    char comment[kFavoriteCommentMaxBytes + 1] = {};
    SetText(name, sizeof name, proposed);
    // Only an existing favorite's comment is offered for editing; a new favorite starts with an
    // empty comment.
    if (existing >= 0)
        SetText(comment, sizeof comment, manager->GetFavoriteSetting(existing).m_Comment.View());
    CSavePresetDlg dialog;
    if (dialog.DoModal(name, comment) == IDOK) {
        // A favorite's name is its file's, and the file system does not tell letter case apart: a name equal
        // to a favorite's in any letters is that favorite (the proposed one first), which keeps its name.
        // Only another name makes a new favorite, so no two entries stand for one file.
        int index = existing >= 0 && favorites::IsSameFavoriteName(proposed, name)
                        ? existing
                        : manager->FindFavoriteFileIndex(name);
        // For an existing favorite, its stored name is copied back into `name` so the later search
        // finds it by its listed spelling. Its comment and settings are replaced, and its IC-card
        // settings come from the defaults.
        if (index >= 0) {
            morvek::CFavoriteSetting& favorite = manager->GetFavoriteSetting(index);
            SetText(name, sizeof name, favorite.m_Name.View());
            favorite.m_Comment.AssignBytes(comment);
            favorite.m_PrintOption = manager->m_Current.m_PrintOption;
            CopyIcCardSettings(favorite.m_PrintOption, manager->m_Default.m_PrintOption);
        } else {
            ::CFavoriteSetting favorite;
            favorite.m_Name.AssignBytes(name);
            favorite.m_Comment.AssignBytes(comment);
            favorite.m_Folder.AssignBytes(GetFavoriteFolder());
            // The header values written for a new favorite are 2, the format number and 0.
            favorite.m_HeaderValue1 = 2;
            favorite.m_HeaderValue2 = kFavoriteFormatNumber;
            favorite.m_HeaderValue3 = 0;
            favorite.m_PrintOption = manager->m_Current.m_PrintOption;
            CopyIcCardSettings(favorite.m_PrintOption, manager->m_Default.m_PrintOption);
            index = manager->AddFavoriteSetting(favorite);
        }
        // A negative index from AddFavoriteSetting skips the save.
        if (index >= 0)
            manager->SaveFavoriteSetting(index, false);
        ::SendMessageA(combo, CB_DELETESTRING, static_cast<WPARAM>(::SendMessageA(combo, CB_GETCURSEL, 0, 0)),
                       0);
        // The list is rebuilt from the manager, and the saved favorite is selected by name as a
        // favorite entry, not as the standard one.
        UpdatePresetCombo();
        SelectPresetByName(combo, name, true);
    }
    // Runs whether or not the dialog was confirmed, to restore or clear the marker.
    UpdatePresetChangedMark();
}

void CCommonDlg::OnSummaryPreset() {
    // The selected text and kind are taken before the window opens, because the list is rebuilt
    // afterwards.
    const std::string text = SelectedPresetText();
    const bool favorite = !IsStandardEntry(Combo(), ::SendMessageA(Combo(), CB_GETCURSEL, 0, 0));
    if (DoModalFavoriteSummaryUI() == 1) {
        CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance();
        UpdatePresetCombo();
        if (manager) {
            // m_Current's print options are copied before reselecting and put back after, then
            // written to the session.
            const ddb::CPrintOption kept = manager->m_Current.m_PrintOption;
            SelectPresetByName(Combo(), StripMarker(text, LoadPluginText(IDS_DOCPROP_PRESET_CHANGED)),
                               favorite);
            manager->m_Current.m_PrintOption = kept;
            manager->m_Current.WriteToSession();
        }
        UpdatePresetChangedMark();
    }
    // The page is set again as the session's page before the reload, as OnSetActive does.
    if (SessionRecord* session = Session())
        session->hWndPage = m_hWnd;
    ReloadControls(Session());
}

// Returns 1 only when the export is bound, a manager and a session exist, and the library returns
// nonzero; otherwise 0.
int CCommonDlg::DoModalFavoriteSummaryUI() {
    SessionRecord* session = Session();
    CSettingsLibraryCall call(PrinterOf(session), IDS_DOCPROP_EXPORT_FAVORITE_SUMMARY);
    CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance();
    if (!call.Bound() || !manager || !session)
        return 0;
    std::string driverFolder = call.DriverFolder();
    std::string favoriteFolder = GetFavoriteFolder();
    // The session's name is read up to strnlen, so an unterminated field is handled. The copy
    // keeps at most sizeof-1 bytes and always ends in NUL.
    char profileName[sizeof session->ProfileName] = {};
    SetText(
        profileName, sizeof profileName,
        std::string_view(session->ProfileName, strnlen(session->ProfileName, sizeof session->ProfileName)));
    // The profile file is the profile folder, a backslash, the profile name and ".cps".
    std::string profileFile = GetProfileFolder() + "\\" + profileName + ".cps";
    manager->m_Current.ReadFromSession();

    int count = manager->GetFavoriteSettingListCount();
    // The library gets copies of the favorites and the count by address. The count is read back
    // below as the new list length.
    auto favorites = std::make_unique<::CFavoriteSetting[]>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        favorites[static_cast<std::size_t>(i)] = manager->GetFavoriteSetting(i);
    // Zero-length array for removed favorites; their number comes back through deletedCount.
    auto deleted = std::make_unique<::CFavoriteSetting[]>(0);
    int deletedCount = 0;
    const int answer = call.As<FavoriteSummaryFn>()(
        favorites.get(), &count, &manager->m_Current.m_PrintOption, &manager->m_Default.m_PrintOption,
        driverFolder.data(), favoriteFolder.data(), deleted.get(), &deletedCount, profileFile.data(),
        ::GetParent(m_hWnd), nullptr);
    if (!answer)
        return 0;
    // After the call, the library's variables g_FavoriteList and g_FavoriteDelList are read by
    // name. Each points to an array pointer.
    auto* const* list = static_cast<::CFavoriteSetting* const*>(call.Data("g_FavoriteList"));
    auto* const* removed = static_cast<::CFavoriteSetting* const*>(call.Data("g_FavoriteDelList"));
    // Files of the removed favorites are deleted first, one for each of deletedCount.
    if (removed && *removed) {
        for (int i = 0; i < deletedCount; ++i)
            manager->DeleteFavoriteSettingFile((*removed)[i], true);
    }
    if (list && *list) {
        // The manager's list is then replaced with the library's list of `count` entries, where a
        // negative count counts as 0, and every favorite is saved.
        manager->SetFavoriteSettingList(*list, static_cast<std::size_t>(count > 0 ? count : 0));
        for (int i = 0; i < manager->GetFavoriteSettingListCount(); ++i)
            manager->SaveFavoriteSetting(i, true);
    }
    return 1;
}

INT_PTR CCommonDlg::OnAdvancedSetting() {
    // Controls go into the session, the option window edits the session, and then the session
    // values come back into the controls.
    SaveData();
    const int result = DoModalPrintOptionSettingUI();
    LoadData();
    SessionRecord* session = Session();
    if (session)
        session->hWndPage = m_hWnd;
    // Only on confirmation: the profile is updated with the possibly new profile name, the
    // color-model combo is refilled and the mark is updated.
    if (result == 1 && session) {
        if (m_Profile)
            m_Profile->UpdateProfile(session->ProfileName);
        InitColorModel(session, 0);
        UpdatePresetChangedMark();
    }
    return 1;
}

int CCommonDlg::DoModalPrintOptionSettingUI() {
    SessionRecord* session = Session();
    CSettingsLibraryCall call(PrinterOf(session), IDS_DOCPROP_EXPORT_PRINT_OPTION_SETTING);
    CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance();
    if (!call.Bound() || !manager || !session)
        return 0;
    char profileName[sizeof session->ProfileName] = {};
    SetText(
        profileName, sizeof profileName,
        std::string_view(session->ProfileName, strnlen(session->ProfileName, sizeof session->ProfileName)));
    std::string driverFolder = call.DriverFolder();
    std::string profileFolder = GetProfileFolder();
    std::string spotColorFolder = GetSpotColorFolder();
    manager->m_Current.ReadFromSession();
    // No standard settings when the defaults file could not be read: the window's "標準に戻す" then changes
    // nothing (and says why) instead of setting every option of its page to 0.
    ddb::CPrintOption* defaults = manager->DefaultsLoaded() ? &manager->m_Default.m_PrintOption : nullptr;
    // On a nonzero answer, the edited profile name goes back into the session and m_Current is
    // written to the session. On 0 the session is left unchanged.
    const int answer = call.As<PrintOptionSettingFn>()(&manager->m_Current.m_PrintOption, defaults,
                                                       driverFolder.data(), profileName, profileFolder.data(),
                                                       spotColorFolder.data(), ::GetParent(m_hWnd));
    if (!answer)
        return 0;
    SetText(session->ProfileName, sizeof session->ProfileName, profileName);
    manager->m_Current.WriteToSession();
    return 1;
}

void CCommonDlg::OnJobName() {
    JobNameDlgData data{Session()};
    CJobNameDlg dialog;
    // The shown name is refreshed only when the dialog ends with OK.
    if (dialog.DoModal(&data) == IDOK)
        ShowJobName(Session());
}

int CCommonDlg::LoadPrintOptionList() {
    SessionRecord* session = Session();
    CSettingsLibraryCall call(PrinterOf(session), IDS_DOCPROP_EXPORT_GET_PRINT_OPTION_LIST);
    if (!call.Bound())
        return 0;
    std::string folder = call.DriverFolder();
    auto* list = call.As<GetPrintOptionListFn>();
    int count = 0;
    // The first call, with a null array, only reports the key count. The second fills a vector of
    // that size.
    list(nullptr, folder.c_str(), 0, &count);
    // A negative count gives an empty vector.
    std::vector<std::string> keys(count > 0 ? static_cast<std::size_t>(count) : 0);
    if (count <= 0 || !list(keys.data(), folder.c_str(), 0, &count)) {
        // Without the option keys of the page information the defaults file is not read: the page says so
        // when the standard settings are asked for.
        if (CFavoriteSettingManager* manager = CFavoriteSettingManager::GetInstance())
            manager->NoteNoOptionKeys();
        return 0;
    }
    // The defaults file: the driver folder, the plug-in's own base name and the suffix.
    char module[MAX_PATH] = {};
    ::GetModuleFileNameA(GetPluginInstance(), module, MAX_PATH);
    const std::string base = platform::BaseNameOf(module);
    CFavoriteSettingManager* manager =
        CFavoriteSettingManager::CreateInstance(folder + base + LoadPluginText(IDS_DOCPROP_DEFAULTS_SUFFIX));
    if (!manager)
        return 0;
    // SetOptionKeyList takes C strings, so an array of pointers into `keys` is built.
    std::vector<const char*> pointers;
    pointers.reserve(keys.size());
    for (const std::string& key : keys)
        pointers.push_back(key.c_str());
    manager->SetOptionKeyList(pointers.data(), static_cast<int>(pointers.size()));
    // Returns 1 on success. It returns 0 when the export is unbound, no keys come back or no
    // manager is created.
    return 1;
}

void CCommonDlg::CallDeleteMember() {
    CSettingsLibraryCall call(PrinterOf(Session()), IDS_DOCPROP_EXPORT_DELETE_MEMBER);
    // The delete-member export takes no arguments and is called only when bound.
    if (call.Bound())
        call.As<DeleteMemberFn>()();
}

// --- commands ---

INT_PTR CCommonDlg::OnCommand(int code, WPARAM command, HWND) {
    const int id = LOWORD(command);
    SessionRecord* session = Session();
    // Code 0 is BN_CLICKED for buttons and 1 is CBN_SELCHANGE for combo boxes. The
    // restore-defaults and advanced-setting cases return early; every other id here, known or not,
    // ends with PSM_CHANGED.
    if (code == 0 || code == 1) {
        switch (id) {
            case IDC_RESTORE_DEFAULTS:
                // After RefreshPage, the page claims the session and copies all three controls
                // into the keywords.
                RefreshPage();
                if (session)
                    session->hWndPage = m_hWnd;
                ApplyPrinterMode(session);
                ApplyColorModel(session);
                if (session)
                    session->Keywords[KW_SPOOLOPTION].Current = GetSpoolOption();
                UpdatePresetChangedMark();
                return 1;
            case IDC_ADVANCED_SETTING:
                return OnAdvancedSetting();
            case IDC_COLORMODEL_COMBO:
                ApplyColorModel(session);
                UpdatePresetChangedMark();
                break;
            case IDC_SPOOL_OPTION0:
            case IDC_SPOOL_OPTION1:
            case IDC_SPOOL_OPTION2:
                if (session)
                    session->Keywords[KW_SPOOLOPTION].Current = GetSpoolOption();
                UpdatePresetChangedMark();
                break;
            case IDC_PRINTERMODE_COMBO:
                ApplyPrinterMode(session);
                UpdatePresetChangedMark();
                break;
            case IDC_PRESET_SAVE:
                OnSavePreset();
                break;
            case IDC_PRESET_SUMMARY:
                OnSummaryPreset();
                break;
            case IDC_JOBNAME_BUTTON:
                OnJobName();
                break;
            default:
                break;
        }
        ::SendMessageA(::GetParent(m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
        return 1;
    }
    // Drop-down and close-up are consumed without action.
    if (code == CBN_DROPDOWN || code == CBN_CLOSEUP)
        return 1;
    // A preset is applied only when the selection is confirmed. The preset combo's CBN_SELCHANGE
    // goes through the default case above.
    if (code == CBN_SELENDOK) {
        if (id == IDC_PRESET_COMBO)
            OnPresetSelChange(1);
        return 1;
    }
    // Any other notification is left unhandled.
    return 0;
}
