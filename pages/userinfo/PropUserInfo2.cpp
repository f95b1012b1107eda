/*
 * Ties the user information page's five controls to record options through a binding table, with
 * its own load and store methods for user name and account. Those two methods read and write the
 * record's extension fields and cut the text to 31 bytes both ways, so a value shown or stored
 * always fits its field. OnInitDialog subclasses the four edits and sets their character rules
 * before the base initialisation runs, then adjusts the name and account edits for the send and
 * printer modes.
 */
#include "PropUserInfo2.h"

#include "pages/PageResources.h"

#include "controls/EditRules.h"

namespace {

using namespace sheet;

constexpr std::size_t kUserBytes = 31; // USR_NAME and USR_ACNT: 32-byte fields with their terminator

// The 31-byte limit on the name and account edits matches the cut in their load and store, so
// typing, loading and storing all keep the same bound.
constexpr PageBinding kUserInfo2Bindings[] = {
    BulkNever(WithMaxBytes(CustomBinding(IDC_USER_NAME, key::USR_NAME, BindingKindT::Text,
                                         &CPropUserInfo2::LoadUserName, &CPropUserInfo2::StoreUserName),
                           kUserBytes)),
    BulkNever(WithMaxBytes(CustomBinding(IDC_USER_ACCOUNT, key::USR_ACNT, BindingKindT::Text,
                                         &CPropUserInfo2::LoadAccount, &CPropUserInfo2::StoreAccount),
                           kUserBytes)),
    BulkNever(TextBinding(IDC_USER_COMMENT, key::USR_COMT, 255)),
    BulkNever(StateCheckBinding(IDC_USER_COVER, key::BS_PRINT)),
    BulkNever(TextBinding(IDC_USER_OUTPUT, key::BS_COMMENT, 512)),
};

} // namespace

CPropUserInfo2::CPropUserInfo2() : CPrintOptionPropPage(IDD_PROP_USERINFO2) {}

std::span<const PageBinding> CPropUserInfo2::GetBindings() const {
    return kUserInfo2Bindings;
}

ControlValue CPropUserInfo2::LoadUserName(ListSource&, const ddb::CPrintOption& record) {
    return {0, CutText(record.m_Extension.USR_NAME.View(), kUserBytes)};
}

void CPropUserInfo2::StoreUserName(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    record.m_Extension.Set_USR_NAME(CutText(value.text, kUserBytes));
}

ControlValue CPropUserInfo2::LoadAccount(ListSource&, const ddb::CPrintOption& record) {
    return {0, CutText(record.m_Extension.USR_ACNT.View(), kUserBytes)};
}

void CPropUserInfo2::StoreAccount(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    record.m_Extension.Set_USR_ACNT(CutText(value.text, kUserBytes));
}

BOOL CPropUserInfo2::OnInitDialog() {
    m_UserNameEdit.SubclassDlgItem(IDC_USER_NAME, this);
    m_AccountEdit.SubclassDlgItem(IDC_USER_ACCOUNT, this);
    m_AccountEdit.charFilter = controls::SingleByteCharFilter;
    m_CommentEdit.SubclassDlgItem(IDC_USER_COMMENT, this);
    m_CommentEdit.lineFeedAllowed = 0;
    m_OutputEdit.SubclassDlgItem(IDC_USER_OUTPUT, this);
    // The edits are subclassed and given their rules before this call, so they are already in
    // place when the base initialisation runs.
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    if (SheetMode() == SheetMode_Sendwell || SheetMode() == SheetMode_Printer) {
        for (CEdit* edit : {static_cast<CEdit*>(&m_UserNameEdit), static_cast<CEdit*>(&m_AccountEdit)}) {
            // SWP_FRAMECHANGED makes the edit redraw its frame so the added sunken client edge
            // shows at once.
            edit->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
            edit->SetReadOnly(false);
        }
    }
    // Word breaking is turned off only after the base initialisation has finished.
    m_CommentEdit.DisableWordBreak();
    return result;
}
