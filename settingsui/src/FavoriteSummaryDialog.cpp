/*
 * Runs a modal dialog that lists the current settings, the standard settings and each favorite,
 * and shows the selected entry's print options in a tree, followed by lines a notification window
 * hands back on request. Each favorite entry's item data is its position in the caller's favorites
 * vector, so the list is refilled after every change to that vector. Name and comment edits reach
 * the favorite only when the selection moves away or OK is pressed, and only after validation. A
 * rename or a deletion first copies the favorite to the caller's deleted vector. Favorites can
 * also be imported from and exported to files using the favorite keys of the page-info store.
 */
#include "settingsui/FavoriteSummaryDialog.h"

#include "device/PageInfo.h"
#include "favorites/FavoriteFile.h"
#include "favorites/FavoriteKeys.h"
#include "favorites/FavoriteName.h"
#include "catalog/NameLists.h"
#include "optionmodel/TextChecks.h"
#include "optionmodel/TextUtilities.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Services.h"
#include "resources/StringIds.h"
#include "settingsui/FavoriteSummaryIds.h"

#include <commdlg.h>

#include <optional>

namespace {

using platform::ui::FileDialogCall;
using platform::ui::Services;

constexpr int kPrinterModel = 15;          // the printer model whose settings the tree shows
constexpr std::size_t kCommentLimit = 255; // bytes of a comment
// Description and pattern pairs separated by '|': the favorite extension first, then all files.
constexpr const char* kFileFilter = "*.pfj|*.pfj|All files(*.*)|*.*|";

// The query the window hands to the notification window; one instance, reused.
FavoriteLinesQuery g_LinesQuery;

// Loads a string-table entry by id; every label, caption and message of this dialog goes through
// it.
std::string Text(unsigned id) {
    return platform::LoadResString(id);
}

// The file dialog of an import or an export, opening in the favorites folder.
FileDialogCall FavoriteFileDialog(HWND owner, bool save, const std::string& folder) {
    FileDialogCall call;
    call.save = save;
    call.owner = owner;
    call.filter = kFileFilter;
    call.defaultExt = Text(IDS_FAVORITE_DEFAULT_EXT);
    call.initialDir = folder;
    return call;
}

} // namespace

// A selection change runs the validation of the entry being left; the three buttons map to delete,
// import and export.
UI_MESSAGE_MAP(CFavoriteSummaryDialog, CDialog,
               Control<&CFavoriteSummaryDialog::OnSelChangeList>(LBN_SELCHANGE, IDC_FAVORITE_LIST),
               Command<&CFavoriteSummaryDialog::OnDelete>(IDC_FAVORITE_DELETE),
               Command<&CFavoriteSummaryDialog::OnLoadFile>(IDC_FAVORITE_LOAD),
               Command<&CFavoriteSummaryDialog::OnSaveFile>(IDC_FAVORITE_SAVE))

CFavoriteSummaryDialog::CFavoriteSummaryDialog(std::vector<CFavoriteSetting>* favorites,
                                               const ddb::CPrintOption* current,
                                               const ddb::CPrintOption* defaults, std::string pageInfoKey,
                                               std::string favoriteDir,
                                               std::vector<CFavoriteSetting>* deleted,
                                               std::string profileFile, CWnd* parent, HWND notifyWnd)
    : CDialog(IDD_FAVORITE_SUMMARY, parent), m_Tree(std::make_unique<CCommonPageTreeCtrl>()),
      m_NotifyWnd(notifyWnd), m_Favorites(favorites), m_Current(current), m_Defaults(defaults),
      m_PageInfoKey(std::move(pageInfoKey)), m_FavoriteDir(std::move(favoriteDir)),
      m_ProfileFile(std::move(profileFile)), m_Deleted(deleted) {}

BOOL CFavoriteSummaryDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The files of the resource module in use: the English set carries its suffix.
    AppendResourceModuleSuffix(m_PageInfoKey);
    // Every setter runs before FillFavoriteList, whose ShowSelection builds the tree for the first
    // time; the suffixed key set here is also the one GetFavoriteKeys looks up later.
    m_Tree->SetPrinterModel(kPrinterModel);
    m_Tree->SetPageInfoName(m_PageInfoKey);
    m_Tree->SetComparePrintOption(m_Defaults);
    m_Tree->SetShowAllItems(1, 0);
    m_Tree->SetCollateSpecial(1);
    m_Tree->CreateImageList(0);
    m_Tree->EnablePageIcons(1);
    m_Tree->EnableChangeHighlight(1);
    FillFavoriteList();
    return TRUE;
}

void CFavoriteSummaryDialog::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, IDC_FAVORITE_LIST, m_List);
    // m_Index mirrors the list selection; OnSelChangeList reads it before any UpdateData(true), so
    // at that point it still holds the entry being left.
    DDX_LBIndex(dx, IDC_FAVORITE_LIST, m_Index);
    DDX_Control(dx, IDC_FAVORITE_DELETE, m_DeleteButton);
    DDX_Control(dx, IDC_FAVORITE_NAME, m_NameEdit);
    DDX_Text(dx, IDC_FAVORITE_NAME, m_Name);
    DDX_Control(dx, IDC_FAVORITE_COMMENT, m_CommentEdit);
    DDX_Text(dx, IDC_FAVORITE_COMMENT, m_Comment);
    DDX_Control(dx, IDC_FAVORITE_LOAD, m_LoadButton);
    DDX_Control(dx, IDC_FAVORITE_SAVE, m_SaveButton);
    DDX_Control(dx, IDC_FAVORITE_TREE, *m_Tree);
}

// OnSelChangeList validates the entry being edited; the dialog closes only when its name and
// comment pass, otherwise it stays open with the faulty edit selected.
void CFavoriteSummaryDialog::OnOK() {
    if (OnSelChangeList())
        EndDialog(IDOK);
}

bool CFavoriteSummaryDialog::IsValidFavoriteName(std::string_view name) {
    // The plug-in writes every favorite of the list back under its name: the writer's rule, so that no
    // favorite is accepted here that could not be written there.
    return favorites::IsValidFavoriteName(name);
}

CFavoriteSetting* CFavoriteSummaryDialog::FavoriteOfEntry(int index) {
    // Returns null for the two fixed entries and for any position or item data outside the list or
    // the vector; the pointer is into the vector, so a push_back or erase invalidates it.
    if (m_Favorites == nullptr || index < 0 || index >= m_List.GetCount())
        return nullptr;
    const auto value = static_cast<INT_PTR>(m_List.GetItemData(index));
    if (value < 0 || static_cast<std::size_t>(value) >= m_Favorites->size())
        return nullptr;
    return &(*m_Favorites)[static_cast<std::size_t>(value)];
}

void CFavoriteSummaryDialog::FillFavoriteList() {
    if (m_Favorites == nullptr)
        return;
    // The list position is kept across the refill; with no selection, as on the first fill,
    // position 0 is chosen.
    const int selected = std::max(m_List.GetCurSel(), 0);
    m_List.ResetContent();
    // The fixed entries carry CurrentEntry and StandardEntry as item data and each favorite
    // carries its vector index, so a list position need not match a vector position.
    m_List.SetItemData(m_List.AddString(Text(IDS_FAVORITE_CURRENT)), static_cast<DWORD_PTR>(CurrentEntry));
    m_List.SetItemData(m_List.AddString(Text(IDS_FAVORITE_STANDARD)), static_cast<DWORD_PTR>(StandardEntry));
    for (std::size_t i = 0; i < m_Favorites->size(); ++i)
        m_List.SetItemData(m_List.AddString(std::string((*m_Favorites)[i].m_Name.View())), i);
    // A position past the end (the last favorite was deleted) leaves no entry selected.
    m_Index = selected < m_List.GetCount() ? selected : -1;
    UpdateData(false);
    ShowSelection();
}

void CFavoriteSummaryDialog::ShowSelection() {
    if (m_Favorites == nullptr || !UpdateData(true))
        return;
    const int selected = m_List.GetCurSel();
    // With nothing selected the standard settings are shown.
    const auto value =
        selected < 0 ? StandardEntry : static_cast<int>(static_cast<INT_PTR>(m_List.GetItemData(selected)));
    const CFavoriteSetting* favorite = FavoriteOfEntry(selected);
    if (favorite != nullptr) {
        m_Shown = favorite->m_PrintOption;
        m_Name = favorite->m_Name.View();
        m_Comment = favorite->m_Comment.View();
    } else {
        // m_Shown is a copy, and the tree is pointed at it rather than at the caller's options.
        m_Shown = value == CurrentEntry ? *m_Current : *m_Defaults;
        m_Name.clear();
        m_Comment.clear();
    }
    EnableFavoriteControls(favorite != nullptr);
    m_Tree->DeleteAllItems();
    bool queried = false;
    if (m_NotifyWnd != nullptr) {
        // Reset before each send; kind is 2 for a favorite, 1 for the current settings and 0 for
        // the standard settings. SendMessage returns only after the receiver has handled the
        // query, and InsertQueriedLines then reads the lines and count left in it.
        g_LinesQuery = {};
        g_LinesQuery.kind = favorite != nullptr ? 2 : value == CurrentEntry ? 1 : 0;
        g_LinesQuery.name = favorite != nullptr ? favorite->m_Name.Bytes() : nullptr;
        ::SendMessageA(m_NotifyWnd, UM_QUERYFAVORITELINES, reinterpret_cast<WPARAM>(&g_LinesQuery), 0);
        queried = true;
    }
    LoadInfoFileNameLists(m_Tree.get(), m_ProfileFile);
    m_Tree->SetPrintOption(&m_Shown);
    m_Tree->Rebuild(-1);
    // The receiver's lines stand after the settings, so that a rebuild of the settings never hides them.
    if (queried)
        InsertQueriedLines(g_LinesQuery);
    UpdateData(false);
}

void CFavoriteSummaryDialog::InsertQueriedLines(const FavoriteLinesQuery& query) {
    if (query.lines == nullptr || query.count <= 0)
        return;
    // lastOfLevel[k] is the last item placed at level k; a line can hang only under an entry that
    // exists for the level above it.
    std::vector<HTREEITEM> lastOfLevel;
    for (int i = 0; i < query.count; ++i) {
        const FavoriteTreeLine& line = query.lines[i];
        const std::size_t level = line.level;
        if (level > lastOfLevel.size())
            continue; // no item of the level above to hang it under
        const std::string_view text = platform::FieldText(line.text, sizeof line.text);
        if (text.empty()) {
            // The previous item stands for this level.
            if (level == lastOfLevel.size())
                lastOfLevel.push_back(level == 0 ? TVI_ROOT : lastOfLevel[level - 1]);
            continue;
        }
        const HTREEITEM parent = level == 0 ? TVI_ROOT : lastOfLevel[level - 1];
        const HTREEITEM item = m_Tree->InsertItem(
            line.mark == 1 ? "*" + std::string(text) : std::string(text), parent, TVI_LAST);
        // Truncating to level+1 drops the deeper entries, so a following deeper line hangs under
        // this item and not under an older branch.
        lastOfLevel.resize(level + 1);
        lastOfLevel[level] = item;
        // A marked line gets a leading '*' and is scrolled into view.
        if (line.mark == 1)
            m_Tree->SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    }
}

int CFavoriteSummaryDialog::OnSelChangeList() {
    // ValidateName's UpdateData(true) moves m_Index to the new selection, so the entry being left
    // is captured here first.
    const int previous = m_Index;
    if (ValidateName(previous) && ValidateComment(previous)) {
        FillFavoriteList();
        return 1;
    }
    // On failure the old selection is put back and the edit that has the focus gets its text
    // selected again.
    m_Index = previous;
    UpdateData(false);
    CWnd* focus = CWnd::GetFocus();
    if (focus != nullptr && focus->m_hWnd == m_NameEdit.m_hWnd)
        SelectEditText(m_NameEdit);
    else if (focus != nullptr && focus->m_hWnd == m_CommentEdit.m_hWnd)
        SelectEditText(m_CommentEdit);
    return 0;
}

bool CFavoriteSummaryDialog::IsNameTaken(const std::string& name, int index) const {
    // A favorite keeps the name its file bears, also a name of the standard entry (saved where the plug-in
    // spoke another language than this window): only another favorite's entry takes it from it.
    const auto value = index < 0 ? LB_ERR : static_cast<INT_PTR>(m_List.GetItemData(index));
    const bool kept = value >= 0 && static_cast<std::size_t>(value) < m_Favorites->size() &&
                      (*m_Favorites)[static_cast<std::size_t>(value)].m_Name.View() == name;
    // The standard entry bears another name in the plug-in's page when it speaks another language.
    if (!kept && !favorites::StandardEntryNameOf(name).empty())
        return true;
    // Every entry of that name, by the list's own search (which ignores letter case).
    const int first = name.empty() ? LB_ERR : m_List.FindStringExact(-1, name);
    // FindStringExact searches after found and wraps round, so the loop ends on reaching first
    // again. The entry's own position is always skipped, and while kept, matches with negative
    // item data are skipped too. Example: entries current, standard, "A", "a" and name "A" at
    // index 2: first is 2 and is skipped, the next match 3 makes the name taken.
    for (int found = first; found != LB_ERR;) {
        if (found != index && !(kept && static_cast<INT_PTR>(m_List.GetItemData(found)) < 0))
            return true;
        found = m_List.FindStringExact(found, name);
        if (found == first)
            break;
    }
    return false;
}

std::string CFavoriteSummaryDialog::TakenNameMessage(const std::string& name) const {
    const std::string_view standard = favorites::StandardEntryNameOf(name);
    // The reserved-name message, naming the standard entry, is used only when the name is not
    // itself in the list; otherwise the plain taken message.
    if (!standard.empty() && m_List.FindStringExact(-1, name) == LB_ERR)
        return platform::FormatPrintf(Text(IDS_DOCPROP_FAVORITE_NAME_RESERVED), {std::string(standard)});
    return platform::FormatPrintf(Text(IDS_FAVORITE_NAME_TAKEN), {name});
}

std::string CFavoriteSummaryDialog::CheckNewName(const std::string& name, int index) const {
    // A name the list holds is taken before it is anything else: "<現在の設定>" is refused as taken.
    if (IsNameTaken(name, index))
        return TakenNameMessage(name);
    if (!IsValidFavoriteName(name))
        return Text(IDS_FAVORITE_NAME_INVALID);
    return {};
}

int CFavoriteSummaryDialog::ValidateName(int index) {
    // Nothing is checked when the name edit is disabled, as EnableFavoriteControls leaves it for
    // the fixed entries, or when the index is not a favorite.
    if (m_Favorites == nullptr || !m_NameEdit.IsWindowEnabled())
        return 1;
    UpdateData(true);
    CFavoriteSetting* favorite = FavoriteOfEntry(index);
    if (favorite == nullptr)
        return 1;
    const std::string message = CheckNewName(m_Name, index);
    if (message.empty()) {
        if (m_Name != favorite->m_Name.View()) {
            // The favorite is copied to the deleted list under its old name before the rename; an
            // unchanged name adds nothing.
            KeepDeleted(*favorite);
            favorite->m_Name.AssignBytes(m_Name);
        }
        return 1;
    }
    ShowMessage(message, IDS_WARNING_CAPTION, MB_ICONWARNING);
    m_NameEdit.SetFocus();
    SelectEditText(m_NameEdit);
    return 0;
}

int CFavoriteSummaryDialog::ValidateComment(int index) {
    if (m_Favorites == nullptr || !m_CommentEdit.IsWindowEnabled())
        return 1;
    UpdateData(true);
    CFavoriteSetting* favorite = FavoriteOfEntry(index);
    if (favorite == nullptr)
        return 1;
    // The limit counts bytes, not characters: 255 bytes pass and 256 are refused. A passing
    // comment is stored even when unchanged.
    if (m_Comment.size() <= kCommentLimit) {
        favorite->m_Comment.AssignBytes(m_Comment);
        return 1;
    }
    ShowMessage(Text(IDS_FAVORITE_COMMENT_INVALID), IDS_WARNING_CAPTION, MB_ICONWARNING);
    m_CommentEdit.SetFocus();
    SelectEditText(m_CommentEdit);
    return 0;
}

void CFavoriteSummaryDialog::OnDelete() {
    UpdateData(true);
    const int selected = m_List.GetCurSel();
    if (FavoriteOfEntry(selected) == nullptr)
        return;
    if (ShowMessage(Text(IDS_FAVORITE_DELETE_CONFIRM), IDS_FAVORITE_CONFIRM_CAPTION,
                    MB_ICONQUESTION | MB_YESNO) != IDYES)
        return;
    // The confirmed favorite goes to the deleted list before the erase; the refill renumbers the
    // item data and keeps the list position, which now holds the entry that followed.
    const auto position = static_cast<std::size_t>(static_cast<INT_PTR>(m_List.GetItemData(selected)));
    KeepDeleted((*m_Favorites)[position]);
    m_Favorites->erase(m_Favorites->begin() + static_cast<std::ptrdiff_t>(position));
    FillFavoriteList();
}

void CFavoriteSummaryDialog::OnLoadFile() {
    FileDialogCall call = FavoriteFileDialog(m_hWnd, false, m_FavoriteDir);
    call.flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    call.filterIndex = 1;
    std::string title;
    std::string folder;
    // Asks again until the file title is a valid, unused favorite name; a cancel returns with the
    // list unchanged.
    for (;;) {
        const auto answer = Services().AskFileName(call);
        if (!answer)
            return;
        title = platform::ui::FileTitleOf(answer->path);
        folder = platform::DirectoryOf(answer->path);
        if (!IsValidFavoriteName(title)) {
            ShowMessage(Text(IDS_FAVORITE_FILE_NAME_INVALID), IDS_WARNING_CAPTION, MB_ICONWARNING);
        } else if (IsNameTaken(title, -1)) {
            ShowMessage(TakenNameMessage(title), IDS_WARNING_CAPTION, MB_ICONWARNING);
        } else {
            break;
        }
    }
    CFavoriteSetting favorite;
    favorite.m_Name.AssignBytes(title);
    favorite.m_Folder.AssignBytes(folder);
    // The new favorite starts from the standard settings before the file is read into it.
    favorite.m_PrintOption = *m_Defaults;
    // A file that is not a favorite (unreadable, malformed or of another kind) leaves the list as it was.
    std::vector<std::string> keys;
    favorites::CFavoriteFile file;
    // The import needs the store's favorite keys, an opened and read file, and both header values
    // equal to the accepted ones; evaluation stops at the first failure.
    const bool imported = GetFavoriteKeys(keys) && file.Open(favorites::MakeFavoritePath(folder, title)) &&
                          file.Read(&favorite) && favorite.m_HeaderValue1 == favorites::AcceptedHeader1 &&
                          favorite.m_HeaderValue2 == favorites::AcceptedHeader2;
    if (imported) {
        m_Favorites->push_back(favorite);
        FillFavoriteList();
        return;
    }
    Services().Beep(MB_ICONASTERISK);
    ShowMessage(Text(IDS_FAVORITE_IMPORT_FAILED), IDS_FAVORITE_ERROR_CAPTION, MB_ICONERROR);
}

void CFavoriteSummaryDialog::OnSaveFile() {
    const CFavoriteSetting* selected = FavoriteOfEntry(m_List.GetCurSel());
    if (selected == nullptr)
        return;
    // The export writes a copy whose name and folder follow the chosen path.
    CFavoriteSetting copy(*selected);
    FileDialogCall call = FavoriteFileDialog(m_hWnd, true, m_FavoriteDir);
    call.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    call.filterIndex = 0;
    // The save dialog proposes the favorite's name with the favorite extension.
    call.fileName = std::string(copy.m_Name.View()) + favorites::GetFavoriteExtension();
    std::optional<platform::ui::FileDialogAnswer> answer;
    std::string title;
    for (;;) {
        answer = Services().AskFileName(call);
        if (!answer)
            return;
        title = platform::ui::FileTitleOf(answer->path);
        // The file is a favorite of that name where it is read (the page's favorites folder, an import): a
        // name of the standard entry is taken there as it is here, unless it is the favorite's own.
        if (title == copy.m_Name.View() || favorites::StandardEntryNameOf(title).empty())
            break;
        ShowMessage(TakenNameMessage(title), IDS_WARNING_CAPTION, MB_ICONWARNING);
    }
    const std::string folder = platform::DirectoryOf(answer->path);
    copy.m_Name.AssignBytes(title);
    copy.m_Folder.AssignBytes(folder);
    const std::string path = favorites::MakeFavoritePath(folder, title);
    // The list keeps the favorite's own name; a failed export is told, never passed over.
    std::vector<std::string> keys;
    favorites::CFavoriteFile file;
    // A key list that cannot be found counts as a failed export.
    if (GetFavoriteKeys(keys)) {
        file.SetKeyList(keys);
        if (file.Write(copy, path))
            return;
    }
    ShowMessage(platform::FormatPrintf(Text(IDS_FAVORITE_EXPORT_FAILED), {path}), IDS_FAVORITE_ERROR_CAPTION,
                MB_ICONERROR);
}

bool CFavoriteSummaryDialog::GetFavoriteKeys(std::vector<std::string>& keys) const {
    // Appends to keys without clearing them; returns false when no store exists for the suffixed
    // key or its favorite keys are not found.
    const CPageInfo* store = CPageInfo::GetInstance(m_PageInfoKey);
    if (store == nullptr)
        return false;
    bool found = false;
    std::vector<std::string> listed = favorites::CollectFavoriteKeys(*store, &found);
    if (!found)
        return false;
    keys.insert(keys.end(), listed.begin(), listed.end());
    return true;
}

void CFavoriteSummaryDialog::KeepDeleted(const CFavoriteSetting& favorite) {
    if (m_Deleted != nullptr)
        m_Deleted->push_back(favorite);
}

// The load button stays enabled for every entry; ValidateName and ValidateComment rely on the
// disabled edits to skip the fixed entries.
void CFavoriteSummaryDialog::EnableFavoriteControls(bool enable) {
    m_NameEdit.EnableWindow(enable);
    m_CommentEdit.EnableWindow(enable);
    m_DeleteButton.EnableWindow(enable);
    m_SaveButton.EnableWindow(enable);
}

void CFavoriteSummaryDialog::SelectEditText(CEdit& edit) {
    // Selects all of the text and scrolls the caret into view, so the refused value is visible.
    edit.SetSel(0, -1);
    edit.SendMessage(EM_SCROLLCARET);
}

int CFavoriteSummaryDialog::ShowMessage(const std::string& text, unsigned captionId, UINT style) {
    // Owned by the dialog, with its caption from the string table; returns the button pressed,
    // which OnDelete compares with IDYES.
    return platform::ShowOwnedMessageBox(m_hWnd, text, style, Text(captionId));
}
