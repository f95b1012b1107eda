#include "ColourDetailPage.h"

#include "pages/PageStore.h"

#include "catalog/ValueTexts.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "sheet/PageBindings.h"
#include "sheet/PrintOptionPropSheet.h"

bool SheetReadsProfile() {
    return g_PrintOptionPropSheet != nullptr && g_PrintOptionPropSheet->m_ProfileEnabled != 0;
}

void RefillWithProfileNames(CWnd* combo, std::string_view key, PrinterModelT model) {
    if (combo == nullptr || !SheetReadsProfile())
        return;
    const auto selected = combo->SendMessage(CB_GETCURSEL);
    FillChoiceTexts(*combo, key, model);
    combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selected));
    pages::ComboNameList names(combo);
    g_PrintOptionPropSheet->FillValueListFromProfile(&names, key, nullptr, 1);
}

void FillChoiceTexts(CWnd& combo, std::string_view key, PrinterModelT model) {
    combo.SendMessage(CB_RESETCONTENT);
    for (const std::string& text : sheet::ChoiceMap(key, model).Texts())
        combo.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

BOOL CColourDetailPage::OnInitDialog() {
    CPropMultiModePage::OnInitDialog();
    return TRUE;
}

BOOL CColourDetailPage::OnSetActive() {
    SetCurrentPane(GetPaneIndex());
    Refresh();
    LoadPaneValues();
    UpdateModeLabel();
    return CPropMultiModePage::OnSetActive();
}

void CColourDetailPage::Refresh() {
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CPropMultiModePage::Refresh();
}

void CColourDetailPage::FillPane(int) {
    FillBoundLists();
    FillOwnChoices();
    LoadFromRecord();
    UpdateData(false);
}

void CColourDetailPage::LoadFromRecord() {
    CPropMultiModePage::LoadFromRecord();
    LoadOwnChoices();
    UpdateModeLabel();
}

void CColourDetailPage::FillOwnChoices() {
    for (const OwnChoice& own : GetOwnChoices())
        if (CWnd* combo = GetControl(own.controlId))
            own.fill(*combo, GetPrinterModel());
}

void CColourDetailPage::LoadOwnChoices() {
    if (m_Record == nullptr)
        return;
    for (const OwnChoice& own : GetOwnChoices())
        if (CWnd* combo = GetControl(own.controlId))
            combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(own.indexOf(
                                                 GetPrinterModel(), pages::RecordValue(m_Record, own.key))));
}

void CColourDetailPage::StoreOwnChoices(ddb::CPrintOption* record, bool checkedOnly) {
    for (const OwnChoice& own : GetOwnChoices()) {
        CWnd* combo = GetControl(own.controlId);
        if (combo == nullptr || (checkedOnly && !IsControlLumpChecked(own.controlId)))
            continue;
        const int index = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
        const PrinterModelT model = GetPrinterModel();
        if (index >= 0 && index != own.indexOf(model, pages::RecordValue(record, own.key)))
            pages::WriteRecordValue(record, own.key, own.valueAt(model, index));
    }
}

// Only the controls of the current pane are stored; before the panes exist nothing is.
void CColourDetailPage::StorePane(ddb::CPrintOption* record, bool checkedOnly) {
    if (record == nullptr || m_hWnd == nullptr)
        return;
    UpdateData(true);
    const sheet::BindingEnv env = GetBindingEnv();
    for (const sheet::PageBinding& binding : GetBindings()) {
        if (GetControl(binding.controlId) == nullptr || !IsBoundOnPane(binding.controlId) ||
            (checkedOnly && !IsControlLumpChecked(binding.controlId)))
            continue;
        sheet::StoreBinding(binding, BindingValue(binding.controlId), *record, env);
    }
    StorePaneExtras(record, checkedOnly);
}

void CColourDetailPage::StoreToRecord(ddb::CPrintOption* record) {
    StorePane(record, false);
}

void CColourDetailPage::StoreCheckedToRecord(ddb::CPrintOption* record) {
    StorePane(record, true);
}

void CColourDetailPage::UpdateModeLabel() {
    int mode = GetColourModeIndex();
    if (mode == -1)
        mode = 1;
    m_ModeLabel =
        platform::LoadResString(IDS_SELECTED_COLOUR_MODE) + GetValueText_CL_CMODE(mode, GetPrinterModel());
    if (CWnd* label = GetPaneControl(m_LabelId))
        label->SetWindowText(m_ModeLabel);
}

int CColourDetailPage::FullColourPaneIndex() {
    switch (GetColourModeIndex()) {
        case 3:
            return 1;
        case 4:
            return 2;
        default:
            return 0;
    }
}

void CColourDetailPage::RefillLists() {
    if (!SheetReadsProfile())
        return;
    for (const auto& [controlId, key] : GetProfileLists(GetCurrentPane()))
        RefillWithProfileNames(GetControl(controlId), key, GetPrinterModel());
}
