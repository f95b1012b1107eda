#include "PropUserInfo2.h"

#include "pages/PageResources.h"

#include "controls/EditRules.h"
#include "platform/ui/DataExchange.h"
#include "rules/SheetContext.h"
#include "sheet/PrintOptionPropSheet.h"

namespace {

constexpr std::size_t kUserBytes = 31; // USR_NAME and USR_ACNT: 32-byte fields with their terminator

constexpr sheet::PageBinding kBindings[] = {
    sheet::TextBinding(IDC_USER_COMMENT, "USR_COMT", 255),
    sheet::CheckBinding(IDC_USER_COVER, "BS_PRINT", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::TextBinding(IDC_USER_OUTPUT, "BS_COMMENT", 512),
};

} // namespace

UI_MESSAGE_MAP(CPropUserInfo2, CPrintOptionPropPage,
               Control<&CPropUserInfo2::OnControlChanged>(BN_CLICKED, IDC_USER_COVER))

CPropUserInfo2::CPropUserInfo2() : CPrintOptionPropPage(IDD_PROP_USERINFO2) {}

std::span<const sheet::PageBinding> CPropUserInfo2::GetBindings() const {
    return kBindings;
}

BOOL CPropUserInfo2::OnInitDialog() {
    m_UserNameEdit.SubclassDlgItem(IDC_USER_NAME, this);
    m_AccountEdit.SubclassDlgItem(IDC_USER_ACCOUNT, this);
    m_AccountEdit.charFilter = controls::SingleByteCharFilter;
    m_CommentEdit.SubclassDlgItem(IDC_USER_COMMENT, this);
    m_CommentEdit.lineFeedAllowed = 0;
    m_OutputEdit.SubclassDlgItem(IDC_USER_OUTPUT, this);
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    const int mode = g_PrintOptionPropSheet != nullptr ? static_cast<int>(g_PrintOptionPropSheet->m_SheetMode)
                                                       : SheetMode_Printer;
    if (mode == SheetMode_Sendwell || mode == SheetMode_Printer) {
        for (CEdit* edit : {static_cast<CEdit*>(&m_UserNameEdit), static_cast<CEdit*>(&m_AccountEdit)}) {
            edit->ModifyStyleEx(0, WS_EX_CLIENTEDGE, SWP_FRAMECHANGED);
            edit->SetReadOnly(false);
        }
    }
    m_CommentEdit.DisableWordBreak();
    return result;
}

void CPropUserInfo2::DoDataExchange(CDataExchange* dx) {
    CPrintOptionPropPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_USER_NAME, m_UserName, kUserBytes);
    DDX_Text(dx, IDC_USER_ACCOUNT, m_Account, kUserBytes);
}

void CPropUserInfo2::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    LoadUserName();
    LoadAccount();
}

void CPropUserInfo2::LoadUserName() {
    m_UserName = m_LoadedUserName = sheet::CutText(m_Record->m_Extension.USR_NAME.View(), kUserBytes);
}

void CPropUserInfo2::LoadAccount() {
    m_Account = m_LoadedAccount = sheet::CutText(m_Record->m_Extension.USR_ACNT.View(), kUserBytes);
}

void CPropUserInfo2::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    CPrintOptionPropPage::StoreToRecord(record);
    if (m_UserName != m_LoadedUserName)
        record->m_Extension.Set_USR_NAME(sheet::CutText(m_UserName, kUserBytes));
    if (m_Account != m_LoadedAccount)
        record->m_Extension.Set_USR_ACNT(sheet::CutText(m_Account, kUserBytes));
}

void CPropUserInfo2::Refresh() {
    if (!UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
}
