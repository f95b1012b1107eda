/*
 * Backs the security page of a print option sheet, where each row of a binding table ties a dialog
 * control to a record key, and the base page loads and stores those rows. The user ID mode goes
 * through its own load and store handlers. In the job modes this page forces that mode to typed
 * ID, both when it loads and after the base stores. When the authentication box or the mode
 * changes, the user ID text swaps between the login name and a kept typed ID. Validate reads the
 * controls, then runs four checks in order.
 */
#include "PropUserInfo.h"

#include "ScrambledPasswordRow.h"

#include "catalog/ChoiceLists.h"
#include "controls/EditRules.h"
#include "optionmodel/TextChecks.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/InputSyntax.h"

#include <windows.h>

namespace {

using namespace sheet;

// These byte limits cap the matching text rows; kUserIdBytes also caps the login name that
// GetLoginName returns.
constexpr std::size_t kMailBytes = 128;
constexpr std::size_t kUserIdBytes = 32;
constexpr std::size_t kAuthPasswordBytes = 12;
constexpr std::size_t kAccountBytes = 32;
// These are minimum lengths in bytes, checked by ValidateSecurePassword and ValidateAuthPassword.
constexpr int kSecurePasswordMinimum = 5;
constexpr int kAuthPasswordMinimum = 4;
// These are mode values as both the combo index and the record value; LoadUserIdMode maps any
// other record value to -1.
constexpr int kLoginNameMode = 0, kTypedIdMode = 1;
// PrintOptionExtension: the byte right after OBT_USEK asks for the user ID to be shown masked. Nothing in
// this system sets it; a job's record may bring it.
constexpr std::size_t kUserIdMaskFlagIndex = 0; // of m_Reserved2508

// The user ID mode row is read and written only through LoadUserIdMode and StoreUserIdMode, not
// straight from the record.
constexpr PageBinding kUserInfoBindings[] = {
    StateCheckBinding(IDC_SECURITY_PRINT, key::USR_SECURITY),
    pages::ScrambledPasswordBinding<ddb::TextFieldT::USR_SCPS>(IDC_SECURITY_PASSWORD, key::USR_SCPS),
    StateCheckBinding(IDC_SECURITY_MAIL_NOTIFY, key::OT_MNJE),
    TextBinding(IDC_SECURITY_MAIL_ADDRESS, key::USR_MLAD, kMailBytes),
    WithQuestions(StateCheckBinding(IDC_SECURITY_AUTHENTICATE, key::OT_USEICC)),
    CustomBinding(IDC_SECURITY_USER_ID_MODE, key::OT_USEICUID, BindingKindT::Choice,
                  &CPropUserInfo::LoadUserIdMode, &CPropUserInfo::StoreUserIdMode),
    TextBinding(IDC_SECURITY_USER_ID, key::OT_USEICUC, kUserIdBytes),
    TextBinding(IDC_SECURITY_AUTH_PASSWORD, key::OT_USEICUP, kAuthPasswordBytes),
    TextBinding(IDC_SECURITY_ACCOUNT, key::OT_USEICAID, kAccountBytes),
};

// This list is indexed in step with m_Edits in OnInitDialog, so the order and count of the two
// must match.
constexpr int kEditIds[] = {IDC_SECURITY_PASSWORD, IDC_SECURITY_MAIL_ADDRESS, IDC_SECURITY_USER_ID,
                            IDC_SECURITY_AUTH_PASSWORD, IDC_SECURITY_ACCOUNT};

} // namespace

CPropUserInfo::CPropUserInfo() : CPrintOptionPropPage(IDD_PROP_SECURITY) {
    // Every edit gets the single-byte filter, so text typed into any of them passes through
    // SingleByteCharFilter.
    for (CCharacterEdit& edit : m_Edits)
        edit.charFilter = controls::SingleByteCharFilter;
}

std::span<const PageBinding> CPropUserInfo::GetBindings() const {
    return kUserInfoBindings;
}

BOOL CPropUserInfo::OnInitDialog() {
    // Each m_Edits[i] takes over the control kEditIds[i], which ties the filter set in the
    // constructor to that control.
    for (std::size_t i = 0; i < m_Edits.size(); ++i)
        m_Edits[i].SubclassDlgItem(static_cast<UINT>(kEditIds[i]), this);
    FillUserIdModeList();
    LoadUserId();
    return CPrintOptionPropPage::OnInitDialog();
}

void CPropUserInfo::FillUserIdModeList() {
    CWnd* list = GetDlgItem(IDC_SECURITY_USER_ID_MODE);
    // Without the combo the fill is skipped and the page goes on.
    if (list == nullptr)
        return;
    catalog::StringList texts;
    // The choices depend on the printer model, and the list is reset first so that a second call
    // does not add duplicates.
    FillChoiceList_OT_USEICUID(&texts, GetPrinterModel());
    list->SendMessage(CB_RESETCONTENT);
    for (const std::string& text : texts)
        list->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void CPropUserInfo::LoadUserId() {
    CWnd* edit = GetDlgItem(IDC_SECURITY_USER_ID);
    // With no sheet there is no record to read, so the mask flag counts as unset and the ID is
    // unmasked.
    const ddb::CPrintOption* record = Sheet() != nullptr ? &Sheet()->m_WorkingOption : nullptr;
    if (edit == nullptr ||
        (record != nullptr && record->m_Extension.m_Reserved2508[kUserIdMaskFlagIndex] != 0))
        return;
    // A password char of 0 shows the ID in plain text, and Invalidate repaints it; when the
    // record's flag is nonzero this is skipped and the mask stays.
    edit->SendMessage(EM_SETPASSWORDCHAR, 0);
    edit->Invalidate();
}

// The kept user ID is the two handlers' (a switch to the login name keeps the typed one, authentication
// turned off keeps the one shown); only the first load over a record seeds it with the record's, so that
// turning authentication on with the ID typed in does not empty an ID the record holds.
void CPropUserInfo::LoadFromRecord() {
    const PageBinding* mode = FindRow(IDC_SECURITY_USER_ID_MODE);
    const bool first = !m_UserIdModeSet;
    // After the first load, the mode shown is kept across the base reload. For example, if 0 is
    // shown and the record holds 1, the combo stays at 0.
    const std::optional<ControlValue> shown =
        mode != nullptr && !first ? std::optional(StateOf(*mode).value) : std::nullopt;
    CPrintOptionPropPage::LoadFromRecord();
    if (shown)
        StateOf(*mode).value = *shown;
    // The flag is set only once a record is there, so loads without m_Record still count as first.
    m_UserIdModeSet = m_UserIdModeSet || m_Record != nullptr;
    if (first)
        m_SavedUserId = BindingText(IDC_SECURITY_USER_ID);
}

// In the job modes the user ID is typed in ("IDを入力する" is the mode shown, whatever the record holds):
// every store writes that mode, as the sheet's OK does for the page (ApplyForcedValues).
void CPropUserInfo::StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) {
    // The base store runs first, so the forced mode written next overrides what StoreUserIdMode
    // put in the record.
    CPrintOptionPropPage::StoreToRecord(record, store);
    const PageBinding* mode = FindRow(IDC_SECURITY_USER_ID_MODE);
    if (record != nullptr && mode != nullptr && StateOf(*mode).loaded &&
        StateOf(*mode).value.number == kTypedIdMode)
        ApplyForcedValues(*record);
}

void CPropUserInfo::ApplyForcedValues(ddb::CPrintOption& result) {
    // The mode is only written when the sheet mode is past SheetMode_Printer and the record does
    // not already hold the typed mode.
    if (SheetMode() > SheetMode_Printer && sheet::RecordInt(result, key::OT_USEICUID) != kTypedIdMode)
        WriteRecordInt(result, key::OT_USEICUID, kTypedIdMode);
}

void CPropUserInfo::OnRecordHandedOver() {
    // A new record makes the next load count as first again, so the kept ID is seeded from that
    // record.
    m_UserIdModeSet = false;
}

void CPropUserInfo::ShowDefaults() {
    // The flag is cleared before the defaults are shown, so the load after them seeds the kept ID
    // afresh.
    m_UserIdModeSet = false;
    CPrintOptionPropPage::ShowDefaults();
}

ControlValue CPropUserInfo::LoadUserIdMode(ListSource&, const ddb::CPrintOption& record) {
    // In job modes the record's value is ignored and the typed ID mode is always shown.
    if (SheetMode() > SheetMode_Printer)
        return {kTypedIdMode, {}};
    const int value = sheet::RecordInt(record, key::OT_USEICUID);
    // Any other value, such as 5, becomes -1, which shows no choice.
    return {value == kLoginNameMode || value == kTypedIdMode ? value : -1, {}};
}

void CPropUserInfo::StoreUserIdMode(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    // Only -1, 0 and 1 are written; any other number leaves the record's value as it was.
    if (value.number >= -1 && value.number <= kTypedIdMode)
        WriteRecordInt(record, key::OT_USEICUID, value.number);
}

std::optional<std::string> CPropUserInfo::GetLoginName() {
    char name[256] = {};
    DWORD size = sizeof name;
    // On failure this returns nullopt, and the callers then leave the user ID text unchanged.
    if (!::GetUserNameA(name, &size))
        return std::nullopt;
    return sheet::CutText(name, kUserIdBytes);
}

// ---- The change path ----

int CPropUserInfo::CheckBindingChange(const PageBinding& row, const ControlValue& before) {
    // The mode from before the change is saved so that OnBindingChanged can tell a new mode from
    // the same entry picked again; the change is always accepted.
    if (row.controlId == IDC_SECURITY_USER_ID_MODE)
        m_PreviousModeIndex = before.number;
    return 1;
}

// Authentication on shows the login name or the kept typed ID by the mode; off keeps the typed ID. A mode
// change keeps the typed ID while the login name is shown and brings it back.
void CPropUserInfo::OnBindingChanged(const PageBinding& row) {
    // This is a reference, so each assignment below edits the binding's value directly;
    // UpdateData(false) then shows it, but only if a text was set and the window exists.
    std::string& userId = BindingValue(IDC_SECURITY_USER_ID).text;
    const int mode = BindingNumber(IDC_SECURITY_USER_ID_MODE);
    bool shown = false;
    if (row.controlId == IDC_SECURITY_AUTHENTICATE) {
        if (BindingNumber(IDC_SECURITY_AUTHENTICATE) == BST_CHECKED) {
            if (mode == kLoginNameMode) {
                if (const std::optional<std::string> login = GetLoginName())
                    userId = *login;
            } else if (mode == kTypedIdMode) {
                userId = m_SavedUserId;
            }
            shown = true;
        } else if (mode == kTypedIdMode) {
            // When authentication is turned off in typed mode, the typed ID is stored so that
            // turning it back on brings the same ID back.
            m_SavedUserId = userId;
        }
    } else if (row.controlId == IDC_SECURITY_USER_ID_MODE && mode != m_PreviousModeIndex) {
        if (mode == kLoginNameMode) {
            // Going from typed ID to login name keeps the typed text, and going back from 0 to 1
            // restores it.
            m_SavedUserId = userId;
            if (const std::optional<std::string> login = GetLoginName())
                userId = *login;
        } else if (mode == kTypedIdMode) {
            userId = m_SavedUserId;
        }
        shown = true;
    }
    if (shown && m_hWnd != nullptr)
        UpdateData(false);
}

// ---- Validation ----

namespace {

bool IsEnabled(CWnd* control) {
    // A control that is missing counts as disabled, so its check passes.
    return control != nullptr && control->IsWindowEnabled();
}

} // namespace

int CPropUserInfo::ValidateSecurePassword() {
    const std::string& password = BindingText(IDC_SECURITY_PASSWORD);
    // This fails when the control is enabled and the password is under 5 bytes, except for an
    // empty password with secure print unchecked; for example, "abc" with secure print checked
    // fails.
    if (!IsEnabled(GetDlgItem(IDC_SECURITY_PASSWORD)) ||
        (password.empty() && BindingNumber(IDC_SECURITY_PRINT) == BST_UNCHECKED) ||
        password.size() >= static_cast<std::size_t>(kSecurePasswordMinimum))
        return 1;
    return FailWithMessage(CheckMinLengthText(password, kSecurePasswordMinimum,
                                              static_cast<int>(pages::PasswordMaxBytes), false),
                           IDC_SECURITY_PASSWORD);
}

int CPropUserInfo::ValidateMailAddress() {
    const std::string& address = BindingText(IDC_SECURITY_MAIL_ADDRESS);
    // An address is not checked when the control is disabled, or when it is empty with mail notify
    // unchecked.
    if (!IsEnabled(GetDlgItem(IDC_SECURITY_MAIL_ADDRESS)) ||
        (address.empty() && BindingNumber(IDC_SECURITY_MAIL_NOTIFY) == BST_UNCHECKED) ||
        rules::IsMailAddressListSyntax(address))
        return 1;
    return FailWithMessage(platform::LoadResString(IDS_MAIL_ADDRESS_SYNTAX), IDC_SECURITY_MAIL_ADDRESS);
}

int CPropUserInfo::ValidateUserId() {
    const std::string& userId = BindingText(IDC_SECURITY_USER_ID);
    // This fails only if the field is enabled, the ID is empty, authentication is not unchecked,
    // and the mode is not login name, which includes -1.
    if (!IsEnabled(GetDlgItem(IDC_SECURITY_USER_ID)) ||
        (userId.empty() && BindingNumber(IDC_SECURITY_AUTHENTICATE) == BST_UNCHECKED) ||
        BindingNumber(IDC_SECURITY_USER_ID_MODE) == kLoginNameMode || !userId.empty())
        return 1;
    return FailWithMessage(platform::LoadResString(IDS_USER_ID_REQUIRED), IDC_SECURITY_USER_ID);
}

int CPropUserInfo::ValidateAuthPassword() {
    const std::string& password = BindingText(IDC_SECURITY_AUTH_PASSWORD);
    // An empty password passes, while 1 to 3 bytes fail.
    if (!IsEnabled(GetDlgItem(IDC_SECURITY_AUTH_PASSWORD)) || password.empty() ||
        password.size() >= static_cast<std::size_t>(kAuthPasswordMinimum))
        return 1;
    return FailWithMessage(platform::LoadResString(IDS_AUTH_PASSWORD_LENGTH), IDC_SECURITY_AUTH_PASSWORD);
}

int CPropUserInfo::Validate() {
    // The controls are read into the bindings first. The && stops at the first check that fails,
    // so only that one reports its message.
    if (m_hWnd != nullptr)
        UpdateData(true);
    return ValidateSecurePassword() && ValidateMailAddress() && ValidateUserId() && ValidateAuthPassword()
               ? 1
               : 0;
}
