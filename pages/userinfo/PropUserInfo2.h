#pragma once
// The user information page (page type 39): user name and account of the job, a comment, and the cover
// page with its output text. Every control is a row of the binding table; user name and account live in
// the record's extension (rows of their own load and store). The page adds the edits' character rules and
// makes user name and account editable in the printer and send modes only. In the bulk-edit modes the page
// writes nothing.
#include "controls/Edits.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropUserInfo2 : public CPrintOptionPropPage {
public:
    CPropUserInfo2();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;

    // ---- The page's own operations ----
    // The extension's user name and account, each cut to 31 bytes (their 32-byte fields with the terminator).
    static sheet::ControlValue LoadUserName(sheet::ListSource& source, const ddb::CPrintOption& record);
    static void StoreUserName(sheet::ListSource& source, const sheet::ControlValue& value,
                              ddb::CPrintOption& record);
    static sheet::ControlValue LoadAccount(sheet::ListSource& source, const ddb::CPrintOption& record);
    static void StoreAccount(sheet::ListSource& source, const sheet::ControlValue& value,
                             ddb::CPrintOption& record);

protected:
    CPrintOptionPropEdit m_UserNameEdit;
    CCharacterEdit m_AccountEdit;       // single-byte characters only
    CPrintOptionPropEdit m_CommentEdit; // no line feeds, wraps without keeping words together
    CPrintOptionPropEdit m_OutputEdit;
};
