#pragma once
// The favorites summary window: lists the current settings, the standard settings and the favorites, shows
// the settings of the selected entry in a settings tree, and lets the user rename a favorite, edit its
// comment, delete it, import a favorite from a favorites file and export the selected one to a file.
//
// It edits the caller's two working lists in place (favorites, deleted favorites): a rename, a comment, a
// deletion or an import happens at once in the lists; the caller takes them over only when the window ends
// with OK. A rename or a deletion puts a copy of the favorite as it was into the deleted list.
#include "controls/PageTreeCtrl.h"
#include "optionmodel/SettingHolders.h"
#include "platform/ui/Controls.h"
#include "settingsui/FavoriteExports.h"
#include "platform/ui/Dialog.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class CFavoriteSummaryDialog : public CDialog {
public:
    // Item values of the two fixed entries; a favorite's entry carries its index in the favorites list.
    static constexpr int CurrentEntry = -2;
    static constexpr int StandardEntry = -1;

    // The lists and option objects are borrowed and must outlive the window. pageInfoKey names the Japanese
    // page-information set (BuildPageInfoKey); the window adds the resource module's suffix when it opens.
    CFavoriteSummaryDialog(std::vector<CFavoriteSetting>* favorites, const ddb::CPrintOption* current,
                           const ddb::CPrintOption* defaults, std::string pageInfoKey,
                           std::string favoriteDir, std::vector<CFavoriteSetting>* deleted,
                           std::string profileFile, CWnd* parent, HWND notifyWnd);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Validates the entry shown (as a selection change does) and ends with OK only when it is accepted.
    void OnOK() override;

    // A favorite name: 1 to 27 bytes, not blank, none of \ / : * ? " < > | as a single-byte character.
    static bool IsValidFavoriteName(std::string_view name);

    // Controls and the members bound to them.
    CListBox m_List;
    int m_Index = -1; // the entry whose name and comment the edits show
    CButton m_DeleteButton;
    CEdit m_NameEdit;
    std::string m_Name;
    CEdit m_CommentEdit;
    std::string m_Comment;
    CButton m_LoadButton;
    CButton m_SaveButton;
    std::unique_ptr<CCommonPageTreeCtrl> m_Tree; // the settings of the selected entry

    UI_DECLARE_MESSAGE_MAP()

private:
    // Refills the list (the two fixed entries, then the favorites), keeps the selected position and shows it.
    void FillFavoriteList();
    // Shows the selected entry: its name and comment in the edits, its settings in the tree.
    void ShowSelection();
    void InsertQueriedLines(const FavoriteLinesQuery& query);
    // Validates the entry left behind; 1 and the new entry shown, or 0 with the old entry selected again.
    int OnSelChangeList();
    int ValidateName(int index);
    // The message for a refused name, or the empty text when name may be used by the entry at index.
    std::string CheckNewName(const std::string& name, int index) const;
    // Whether name is taken for the entry at index (-1: a new favorite): an entry of the list other than that
    // one bears it in any letter case, or it is a name of the standard entry in any module, which no
    // favorite may take unless its file bears it already.
    bool IsNameTaken(const std::string& name, int index) const;
    // The message that refuses a taken name: that the name already exists when the list shows an entry of
    // it; for a name of the standard entry that the list does not show (the other module's), that the name
    // must be another than the standard entry's, as the page's save dialog says.
    std::string TakenNameMessage(const std::string& name) const;
    int ValidateComment(int index);
    void OnDelete();
    void OnLoadFile();
    void OnSaveFile();
    // The option keys that favorites store, from the page information of the window.
    bool GetFavoriteKeys(std::vector<std::string>& keys) const;

    // The favorite of a list entry, or null for the fixed entries and positions outside the list.
    CFavoriteSetting* FavoriteOfEntry(int index);
    // Appends a copy of the favorite as it was to the deleted list (when the window has one).
    void KeepDeleted(const CFavoriteSetting& favorite);
    void EnableFavoriteControls(bool enable);
    void SelectEditText(CEdit& edit);
    int ShowMessage(const std::string& text, unsigned captionId, UINT style);

    HWND m_NotifyWnd;
    std::vector<CFavoriteSetting>* m_Favorites;
    const ddb::CPrintOption* m_Current;
    const ddb::CPrintOption* m_Defaults;
    std::string m_PageInfoKey;
    std::string m_FavoriteDir;
    std::string m_ProfileFile;
    std::vector<CFavoriteSetting>* m_Deleted;
    ddb::CPrintOption m_Shown; // the settings the tree shows (it keeps a pointer to them)
};
