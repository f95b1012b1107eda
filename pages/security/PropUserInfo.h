#pragma once
// The security page (page type 24, "その他(セキュリティ)"): secure printing with its password, the job-end
// mail notification with its addresses, and authentication management (whether the job is authenticated,
// whether the user ID is the Windows login name or typed in, the user ID, the authentication password and
// the account ID).
//
// Every control is a row. The secure-print password is shown in clear in a masked edit and kept scrambled in
// the record (pages::ScrambledPasswordRow); the authentication password is kept in OT_USEICUP as the
// typed text, the form in which the sheet's authentication check, the driver's private DEVMODE part and the
// PostScript stream already carry it (its field is too short for the scrambled form); the account ID in
// OT_USEICAID. No favorites file carries any of them. Turning authentication on asks the form-registration
// question. Beyond the table the page keeps the typed user ID while the login name is shown, and checks the
// typed values before it may be left (password lengths, the mail address syntax, a user ID to be typed).
// No password ever appears in a message.
#include "SecurityResources.h"

#include "controls/Edits.h"
#include "sheet/PrintOptionPropPage.h"

#include <array>
#include <optional>
#include <span>
#include <string>

class CPropUserInfo : public CPrintOptionPropPage {
public:
    CPropUserInfo();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // Base load, but the user-ID mode only at the first load over the record (it is set once: an activation
    // or "標準に戻す" keeps the mode shown); the kept user ID is seeded by that first load only.
    void LoadFromRecord() override;
    // The next load sets the user-ID mode again.
    void OnRecordHandedOver() override;
    // Base store; in the job modes the user-ID mode typed in ("IDを入力する"), which the list always shows
    // there.
    void StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) override;
    // In the job modes OT_USEICUID 1, whether the page was shown or not.
    void ApplyForcedValues(ddb::CPrintOption& result) override;
    // "標準に戻す" shows the defaults' user-ID mode too (the button shows and writes the default of every
    // option of the page); an activation afterwards keeps it.
    void ShowDefaults() override;
    // The secure-print password, the mail address, the user ID, the authentication password, in that order,
    // on every leave, whatever the page shows.
    int Validate() override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The page's own operations ----
    // "ログイン名を使用する", "IDを入力する".
    void FillUserIdModeList();
    // The user-ID mode index: "IDを入力する" in the job modes (sheet mode above 1), else OT_USEICUID (0 or 1;
    // any other value shows no entry). An untouched list stores nothing.
    static sheet::ControlValue LoadUserIdMode(sheet::ListSource& source, const ddb::CPrintOption& record);
    static void StoreUserIdMode(sheet::ListSource& source, const sheet::ControlValue& value,
                                ddb::CPrintOption& record);
    // The user-ID edit shows its text in clear unless the record's extension asks for the mask.
    void LoadUserId();
    virtual int ValidateSecurePassword();
    virtual int ValidateMailAddress();
    virtual int ValidateUserId();
    virtual int ValidateAuthPassword();
    // The Windows login name, or nullopt when it cannot be read.
    virtual std::optional<std::string> GetLoginName();

    const std::string& GetSavedUserId() const { return m_SavedUserId; }

protected:
    // The five edits take single-byte characters only.
    std::array<CCharacterEdit, 5> m_Edits;
    std::string m_SavedUserId; // the typed user ID, kept while the login name is shown
    int m_PreviousModeIndex = -1;
    bool m_UserIdModeSet = false; // the user-ID mode was loaded from the record the page shows
};
