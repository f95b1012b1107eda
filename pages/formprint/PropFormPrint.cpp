/*
 * Ties the form print page's controls to print-option record keys through one constant binding
 * table, with custom load and store for the mode radios and a list row filled from the sheet's
 * form names. OnInitDialog attaches the password and name edits before the base initialisation
 * runs, then caps the list's typed text. Validate first exchanges the controls into the bindings,
 * then checks the form selection, the password and the form number, stopping at the first refusal.
 * Refresh lets the base enable rows, then disables the registration radio and controls in the job
 * bulk-edit mode or for an edited attached job.
 */
#include "PropFormPrint.h"

#include "../security/ScrambledPasswordRow.h"

#include "controls/EditRules.h"
#include "optionmodel/TextChecks.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PageParts.h"

namespace {

using namespace sheet;

// Range of the registration number edit; a number outside it is refused with
// IDS_FORM_NUMBER_RANGE.
constexpr int kFormNumberMin = 1, kFormNumberMax = 500;
constexpr int kPasswordMinimum = 5;
// Radio indices of SP_VARIA, counted from IDC_FORM_NONE as index 0.
constexpr int kFormModeRegister = 2;
constexpr int kFormModeUse = 1;
constexpr std::size_t kFormNameBytes = 255; // SP_FMSTR: 256 bytes with the terminator
constexpr std::size_t kFormListTextLimit = 261;

// The mode row covers three consecutive radios starting at IDC_FORM_NONE.
constexpr PageBinding kFormPrintBindings[] = {
    WithQuestions(WithRadioCount(CustomBinding(IDC_FORM_NONE, key::SP_VARIA, BindingKindT::Radio,
                                               &CPropFormPrint::LoadFormMode, &CPropFormPrint::StoreFormMode),
                                 3)),
    WithProfileNames(ListBinding(IDC_FORM_LIST, key::SP_FMNUM, &CPropFormPrint::FormList, AbsentT::First)),
    pages::ScrambledPasswordBinding<ddb::TextFieldT::SP_FMPAS>(IDC_FORM_PASSWORD, key::SP_FMPAS),
    StateCheckBinding(IDC_FORM_ERASE, key::SP_FMRMW),
    WithSpin(ShowingOutside(IntEditBinding(IDC_FORM_NUMBER, key::SP_FMNMR, kFormNumberMin, kFormNumberMax,
                                           kFormNumberMin, IDS_FORM_NUMBER_RANGE, 3),
                            EditOutsideT::Shown),
             IDC_FORM_NUMBER_SPIN),
    StateCheckBinding(IDC_FORM_OVERWRITE, key::SP_FMFOC),
    TextBinding(IDC_FORM_NAME, key::SP_FMSTR, kFormNameBytes),
};

// The controls of a registration.
constexpr int kRegisterControls[] = {IDC_FORM_NUMBER_LABEL, IDC_FORM_NUMBER,     IDC_FORM_NUMBER_SPIN,
                                     IDC_FORM_OVERWRITE,    IDC_FORM_NAME_LABEL, IDC_FORM_NAME};

} // namespace

CPropFormPrint::CPropFormPrint() : CPrintOptionPropPage(IDD_PROP_FORMPRINT) {}

std::span<const PageBinding> CPropFormPrint::GetBindings() const {
    return kFormPrintBindings;
}

BOOL CPropFormPrint::OnInitDialog() {
    // Both edits are subclassed before the base OnInitDialog, so they are already attached when it
    // runs.
    m_PasswordEdit.SubclassDlgItem(IDC_FORM_PASSWORD, this);
    m_PasswordEdit.charFilter = controls::SingleByteCharFilter;
    m_NameEdit.SubclassDlgItem(IDC_FORM_NAME, this);
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    // Done after the base initialisation; CB_LIMITTEXT caps what the user can type into the list's
    // edit part.
    if (CWnd* list = GetDlgItem(IDC_FORM_LIST))
        list->SendMessage(CB_LIMITTEXT, kFormListTextLimit);
    return result;
}

// ---- Rows ----

ControlValue CPropFormPrint::LoadFormMode(ListSource&, const ddb::CPrintOption& record) {
    int mode = sheet::RecordInt(record, key::SP_VARIA);
    // A stored registration shows as index 0 in the bulk-edit mode, e.g. SP_VARIA 2 gives radio 0;
    // the record itself is not changed here.
    if (SheetMode() == SheetMode_JobBulkEdit && mode == kFormModeRegister)
        mode = 0;
    // Any other value yields -1, so no radio is checked, e.g. 7 gives -1.
    return {mode >= 0 && mode <= kFormModeRegister ? mode : -1, {}};
}

void CPropFormPrint::StoreFormMode(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    // -1 (no radio checked) through 2 are written; any other number leaves SP_VARIA as it was.
    if (value.number >= -1 && value.number <= kFormModeRegister)
        WriteRecordInt(record, key::SP_VARIA, value.number);
}

ValueList CPropFormPrint::FormList(ListSource&) {
    ValueList list;
    if (Sheet() == nullptr)
        return list;
    for (const SheetNameEntry& entry : Sheet()->m_FormNames) {
        // Stored values are one above the entry's index, e.g. index 2 stores SP_FMNUM 3.
        list.values.push_back(entry.index + 1);
        list.texts.push_back(entry.name);
    }
    return list;
}

void CPropFormPrint::FillFormList() {
    if (const PageBinding* row = FindRow(IDC_FORM_LIST))
        FillRowList(*row);
}

// ---- Validation ----

int CPropFormPrint::ValidateFormSelection() {
    CWnd* list = GetDlgItem(IDC_FORM_LIST);
    if (list == nullptr || !list->IsWindowEnabled())
        return 1;
    const std::string text = list->GetWindowText();
    // An empty name is refused only in the form-use mode, where the look-up below then fails.
    if (text.empty() && RowValue(IDC_FORM_NONE) != kFormModeUse)
        return 1;
    // Searching from -1 scans the whole list; CB_FINDSTRINGEXACT ignores letter case.
    const int found = static_cast<int>(list->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                         reinterpret_cast<LPARAM>(text.c_str())));
    if (found < 0)
        return FailWithMessage(platform::LoadResString(IDS_FORM_NOT_FOUND), IDC_FORM_LIST);
    list->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(found));
    // The found position becomes the row's value, so the next store writes the matched entry.
    BindingValue(IDC_FORM_LIST).number = found;
    return 1;
}

int CPropFormPrint::ValidatePassword() {
    CWnd* edit = GetDlgItem(IDC_FORM_PASSWORD);
    if (edit == nullptr || !edit->IsWindowEnabled())
        return 1;
    const std::string& password = BindingText(IDC_FORM_PASSWORD);
    // As with the form name, an empty password is refused only in the form-use mode.
    if (password.empty() && RowValue(IDC_FORM_NONE) != kFormModeUse)
        return 1;
    const std::string message =
        CheckMinLengthText(password, kPasswordMinimum, static_cast<int>(pages::PasswordMaxBytes), true);
    return message.empty() ? 1 : FailWithMessage(message, IDC_FORM_PASSWORD);
}

int CPropFormPrint::ValidateFormNumber() {
    const PageBinding* row = FindRow(IDC_FORM_NUMBER);
    // An absent number row passes without a check.
    return row == nullptr || !IsRowPresent(*row) ? 1 : ValidateRow(*row);
}

int CPropFormPrint::Validate() {
    // Without a window there is nothing to exchange; a failed exchange refuses before any check
    // runs.
    if (m_hWnd != nullptr && !UpdateData(true))
        return 0;
    // && short-circuits, so only the first failing check shows its message.
    return ValidateFormSelection() && ValidatePassword() && ValidateFormNumber() ? 1 : 0;
}

// ---- Refresh ----

void CPropFormPrint::EnableRegisterControls(int enable) {
    for (int id : kRegisterControls)
        if (CWnd* control = GetDlgItem(id))
            EnableWithBox(control, enable != 0);
}

void CPropFormPrint::Refresh() {
    CPrintOptionPropPage::Refresh();
    // Runs after the base refresh so these disables win; outside bulk-edit and without an edited
    // attached job, the rows keep the base's state.
    if (m_hWnd == nullptr || (SheetMode() != SheetMode_JobBulkEdit && !IsAttachedJobEdited()))
        return;
    if (CWnd* radio = GetDlgItem(IDC_FORM_REGISTER))
        EnableWithBox(radio, false);
    EnableRegisterControls(0);
}
