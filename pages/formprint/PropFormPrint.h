#pragma once
// The form print page (page type 12, "差込印刷"): print the job over a form registered on the print server
// (the form from the sheet's form list, its password and background erase), or register the job as a form
// (number 1-500, name, forced overwrite).
//
// Every control is a row: the mode radios (a form registration shows as "しない" in the job bulk-edit mode,
// where no job is registered), the form list (the sheet's registered forms, named by the printer profile),
// the password (shown in clear in a masked edit, kept scrambled in the record; never logged or shown in a
// message), the number, the name and the two boxes. The mode asks the authentication question. The page
// adds the typed form name's look-up, the password's minimum length and characters, and the registration
// controls disabled where no registration is possible (the job bulk-edit mode, an attached job that has been
// edited).
#include "FormPrintResources.h"

#include "controls/Edits.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropFormPrint : public CPrintOptionPropPage {
public:
    CPropFormPrint();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The form selection, the password, the form number, in that order.
    int Validate() override;
    // Base refresh, then the registration controls disabled in the job bulk-edit mode and for an edited job.
    void Refresh() override;

    // ---- The page's own operations ----
    // The radio index SP_VARIA shows: the value (0-2), a registration as "しない" in the job bulk-edit mode.
    static sheet::ControlValue LoadFormMode(sheet::ListSource& source, const ddb::CPrintOption& record);
    static void StoreFormMode(sheet::ListSource& source, const sheet::ControlValue& value,
                              ddb::CPrintOption& record);
    // The sheet's registered forms: SP_FMNUM (position + 1) behind each name.
    static sheet::ValueList FormList(sheet::ListSource& source);
    // Fills the form list again (its selection is shown by the next exchange).
    void FillFormList();
    // Enables or disables the registration controls (number, its spin and label, overwrite, name, label).
    virtual void EnableRegisterControls(int enable);
    // The typed form name must be an entry of the list (letter case ignored) while the list is enabled and a
    // form is used or a name typed; a found name is selected. 0 with message 18535.
    virtual int ValidateFormSelection();
    // A password typed, or one needed for a form: at least 5 printable single-byte characters. 0 with the
    // message (which never contains the password).
    virtual int ValidatePassword();
    virtual int ValidateFormNumber();

protected:
    CCharacterEdit m_PasswordEdit; // single-byte characters only
    CPrintOptionPropEdit m_NameEdit;
};
