#pragma once
// The settings window: the settings sheet with a profile row above the pages (a label, the drop-down list of
// the settings profiles of the profile folder, the download and version buttons) and the OK button labelled
// "設定". Choosing another profile tells the active page to take its value lists from it again and marks
// every other page for a refill.
#include "sheet/PrintOptionPropSheet.h"

#include "platform/ui/Controls.h"

#include <string>
#include <vector>

inline constexpr UINT IDC_PROFILE_LABEL = 4000;
inline constexpr UINT IDC_PROFILE_LIST = 4001;
inline constexpr UINT IDC_GET_PROFILE_BUTTON = 4002;
inline constexpr UINT IDC_VERSION_BUTTON = 4013;

class CPrintOptionSettingSheet : public CPrintOptionPropSheet {
public:
    // profileName: the profile to preselect (a base name, or the none text); profileFolder: the folder of the
    // ".cps" files, without a trailing separator; spotColourFolder: the spot-colour data folder.
    CPrintOptionSettingSheet(const std::string& pageInfoKey, const std::string& profileName,
                             const std::string& profileFolder, const std::string& spotColourFolder,
                             CWnd* parent);
    ~CPrintOptionSettingSheet() override;

    BOOL OnInitDialog() override;

    virtual void ShowAllPages();
    virtual void CreateProfileLabel();
    virtual void SetOkButtonText();
    // The button that downloads a profile from the print server, right of the profile list.
    virtual void CreateGetProfileButton();
    // The version button, level with Cancel and with the get button.
    virtual void CreateVersionButton();
    // Lists "なし" and the profiles of the folder (file-search order) and selects the current profile by its
    // whole name, letter case ignored ("なし" when no item has it); then tells the pages.
    virtual void FillProfileCombo();
    // What the get button does after its download dialog ended: with OK the folder is listed again and the
    // downloaded profile (ProfileNameOfFile of the dialog's name) selected; cancelled after a download stored
    // profiles (a later download of its run failed), the folder is listed again, the selection kept, and the
    // pages are told only when the selected profile's file was among those stored.
    void TakeDownloadResult(INT_PTR result, const std::string& profileName,
                            const std::vector<std::string>& storedProfiles);
    virtual std::string GetProfileName() const { return m_ProfileName; }
    virtual void SetModuleName(const std::string& name) { m_ModuleName = name; }
    const std::string& GetModuleName() const { return m_ModuleName; }

    // The texts of the profile list, in list order (empty before the window exists).
    std::vector<std::string> GetProfileItems() const;

    UI_DECLARE_MESSAGE_MAP()

protected:
    void OnProfileSelChange();
    void OnVersionInfo();
    void OnGetProfile();

private:
    // Fills the list and selects the current profile (FillProfileCombo without telling the pages).
    void ListProfiles();

    CStatic m_ProfileLabel;
    CComboBox m_ProfileList;
    CButton m_GetProfileButton;
    CButton m_VersionButton;
    std::string m_ModuleName;
};

// The ".cps" profile base names of a folder in file-search order: folders skipped, an exact ".cps" ending cut
// off, empty names left out. Empty when the folder's search pattern does not fit a 260-byte path.
std::vector<std::string> ListProfileNames(const std::string& folder);
