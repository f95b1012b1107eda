#include "PropIndexPrint.h"

#include "pages/PageResources.h"
#include "pages/PageStore.h"
#include "pages/PaperParts.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "controls/ComboRules.h"
#include "platform/ui/DataExchange.h"
#include "sheet/PrintOptionPropSheet.h"

namespace {

constexpr sheet::PageBinding kBindings[] = {
    sheet::CheckBinding(IDC_INDEX_ON, "OUT_IDXPRN", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::ChoiceBinding(IDC_INDEX_FILE, "OUT_IDXSTF"),
};

// The position of value in the list; 0 when absent, -1 for an empty list (nothing to select).
int PositionIn(const std::vector<int>& list, int value) {
    return list.empty() ? -1 : FindIntKey(list, value, nullptr);
}

} // namespace

UI_MESSAGE_MAP(CPropIndexPrint, CPrintOptionPropPage,
               Control<&CPropIndexPrint::OnControlChanged>(BN_CLICKED, IDC_INDEX_ON))

CPropIndexPrint::CPropIndexPrint() : CPrintOptionPropPage(IDD_PROP_INDEXPRINT) {}

std::span<const sheet::PageBinding> CPropIndexPrint::GetBindings() const {
    return kBindings;
}

BOOL CPropIndexPrint::OnInitDialog() {
    // The setting files are a bound list, filled by the page base; the tray and weight lists first here.
    AttachRecord();
    m_TrayCombo.SubclassDlgItem(IDC_INDEX_TRAY, this);
    FillTrays();
    FillWeights();
    return CPrintOptionPropPage::OnInitDialog();
}

void CPropIndexPrint::DoDataExchange(CDataExchange* dx) {
    CPrintOptionPropPage::DoDataExchange(dx);
    DDX_CBIndex(dx, IDC_INDEX_TRAY, m_TrayIndex);
    DDX_CBIndex(dx, IDC_INDEX_WEIGHT, m_WeightIndex);
}

void CPropIndexPrint::FillSettingFiles() {
    FillBoundLists();
}

void CPropIndexPrint::FillTrays() {
    m_TrayCodes = pages::SetupTrayList(m_TrayCombo, false, 0);
}

void CPropIndexPrint::FillWeights() {
    OptionValueList weights;
    GetAllowedValues_PG_MTWT(weights, GetPrinterModel(), -1, nullptr);
    m_Weights.assign(weights.begin(), weights.end());
    if (CWnd* combo = GetDlgItem(IDC_INDEX_WEIGHT)) {
        combo->SendMessage(CB_RESETCONTENT);
        for (int weight : m_Weights)
            combo->SendMessage(
                CB_ADDSTRING, 0,
                reinterpret_cast<LPARAM>(GetValueText_PG_MTWT(weight, GetPrinterModel()).c_str()));
    }
}

void CPropIndexPrint::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    m_TrayIndex = m_LoadedTray = PositionIn(m_TrayCodes, pages::RecordValue(m_Record, "OUT_IDXTRY"));
    m_WeightIndex = m_LoadedWeight = PositionIn(m_Weights, pages::RecordValue(m_Record, "OUT_IDXWT"));
}

void CPropIndexPrint::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    CPrintOptionPropPage::StoreToRecord(record);
    StoreLists(record, false);
}

void CPropIndexPrint::StoreCheckedToRecord(ddb::CPrintOption* record) {
    if (record == nullptr || !IsControlLumpChecked(IDC_INDEX_ON))
        return;
    const sheet::BindingEnv env = GetBindingEnv();
    for (const sheet::PageBinding& binding : kBindings)
        sheet::StoreBinding(binding, BindingValue(binding.controlId), *record, env);
    StoreLists(record, true);
}

// The tray and the weight: written when the user chose another entry (or, in the bulk-edit store, whenever
// the page has one); an empty list writes -1 for its key only when the bulk-edit store asks.
void CPropIndexPrint::StoreLists(ddb::CPrintOption* record, bool checked) {
    const auto store = [&](const std::vector<int>& list, int index, int loaded, std::string_view key) {
        if (list.empty()) {
            if (checked)
                pages::WriteRecordValue(record, key, -1);
        } else if (index >= 0 && (checked || index != loaded)) {
            pages::WriteRecordValue(record, key, GetIntVectorValue(list, index));
        }
    };
    store(m_TrayCodes, m_TrayIndex, m_LoadedTray, "OUT_IDXTRY");
    store(m_Weights, m_WeightIndex, m_LoadedWeight, "OUT_IDXWT");
}

void CPropIndexPrint::Refresh() {
    if (!UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
    pages::FollowEnabledState(m_TrayCombo);
    const bool on = BindingNumber(IDC_INDEX_ON) == BST_CHECKED;
    for (int id : {IDC_INDEX_TEXT_LABEL, IDC_INDEX_TEXT_BUTTON})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}

void CPropIndexPrint::RefillLists() {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    CWnd* combo = GetDlgItem(IDC_INDEX_FILE);
    if (sheet == nullptr || sheet->m_ProfileEnabled == 0 || combo == nullptr)
        return;
    const auto selected = combo->SendMessage(CB_GETCURSEL);
    FillSettingFiles();
    combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selected));
    pages::ComboNameList names(combo);
    sheet->FillValueListFromProfile(&names, "OUT_IDXSTF", nullptr, 1);
}
