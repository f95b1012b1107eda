#pragma once
// The profile download dialog: asks for the profile name and the server, checks them, finds the printer of the
// server (from the stored profile of the same host, else from the server's list, asking the user when it
// lists several) and downloads the settings profile, the spot-colour data and the user spot-colour data.
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

namespace settingsui {

class CProfileDownloadDialog : public CDialog {
public:
    CProfileDownloadDialog();

    void SetProfileName(const std::string& profileName) { m_ProfileName = profileName; }
    const std::string& GetProfileName() const { return m_ProfileName; }
    const std::string& GetServerName() const { return m_ServerName; }
    const std::string& GetPrinter() const { return printer; }
    // Folders without a trailing separator.
    void SetFolders(const std::string& profileFolder, const std::string& spotFolder, const std::string& userSpotFolder);
    // The names the settings window lists ("なし" included); borrowed, may be null.
    void SetExistingNames(const std::vector<std::string>* existing) { m_ExistingNames = existing; }
    // The profiles this dialog's downloads stored, under the names the settings window lists them by
    // (ProfileNameOfFile), in the order stored; also those of a run whose later download failed, so that a
    // window whose dialog is then cancelled lists them.
    const std::vector<std::string>& GetStoredProfiles() const { return m_StoredProfiles; }

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void InitProfileName();
    void InitServerName();
    std::string ReadServerOfProfile() const;
    std::string ReadIotNumberOfProfile() const;
    static std::string HostPart(const std::string& text);
    int DeterminePrinter();
    int ValidateDownloadInput();
    int RunDownloads();

private:
    // The first two lines of the profile file, when the name and folder are set and the file exists.
    std::vector<std::string> ReadProfileHead() const;
    // Shows a message under `captionId` and focuses and selects the edit `focusId` (0: none).
    int Message(const std::string& text, unsigned captionId, UINT style, int focusId);

    CEdit m_NameEdit;
    std::string m_ProfileName;
    CEdit m_ServerEdit;
    std::string m_ServerName;
    std::string printer;
    std::string m_ProfileFolder, m_SpotFolder, m_UserSpotFolder;
    const std::vector<std::string>* m_ExistingNames = nullptr;
    int m_NameDefaulted = 0;
    std::vector<std::string> m_StoredProfiles;
};

class CProfileDownloadSelPrint : public CDialog {
public:
    explicit CProfileDownloadSelPrint(const std::vector<std::string>& printers);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelChangePrinter();
    std::string GetChoice() const { return m_Choice; }

    UI_DECLARE_MESSAGE_MAP()

private:
    CButton m_OkButton;
    std::string m_Selected;
    std::vector<std::string> m_Printers;
    std::string m_Choice = "1";
};

} // namespace settingsui
