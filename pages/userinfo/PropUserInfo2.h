#pragma once
// The user information page (page type 39): user name and account of the job, a comment, and the cover
// page with its output text. Comment, cover-page switch and output text are rows of the binding table; the
// user name and account live in the record's extension and are kept by the page. User name and account can
// be edited only in the printer and send modes.
#include "controls/Edits.h"
#include "sheet/PrintOptionPropPage.h"

#include <string>

class CPropUserInfo2 : public CPrintOptionPropPage {
public:
    CPropUserInfo2();

    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    void LoadFromRecord() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void Refresh() override;

    virtual void LoadUserName();
    virtual void LoadAccount();

    std::string m_UserName;
    std::string m_Account;

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;

    std::string m_LoadedUserName;
    std::string m_LoadedAccount;
    CPrintOptionPropEdit m_UserNameEdit;
    CCharacterEdit m_AccountEdit;
    CPrintOptionPropEdit m_CommentEdit;
    CPrintOptionPropEdit m_OutputEdit;
};
