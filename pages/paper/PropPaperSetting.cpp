#include "PropPaperSetting.h"

#include "pages/ChoiceIndex.h"
#include "pages/PageResources.h"
#include "pages/PageStore.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "controls/ComboRules.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "rules/ConflictCheck.h"
#include "sheet/PrintOptionPropSheet.h"

#include <commctrl.h>

#include <cstdlib>

namespace {

constexpr int kWeightMin = 55;
constexpr int kWeightMax = 350;
constexpr int kWeightAboveRange = 90; // what a stored weight above the range shows
constexpr int kSheetsMin = 2;
constexpr int kSheetsMax = 255;
constexpr int kCustomPaperNames = 10; // paper types 20 .. 29

constexpr sheet::PageBinding kBindings[] = {
    sheet::ChoiceBinding(IDC_PAPER_TYPE, "PG_PTYPE"),
    sheet::ChoiceBinding(IDC_PAPER_BYPASS_TYPE, "PG_PTYPEB"),
    sheet::ChoiceBinding(IDC_PAPER_PREPRINT, "PG_MTPRT", sheet::ChoicePolicyT::RawIndex),
    sheet::ChoiceBinding(IDC_PAPER_PUNCH, "PG_MTDP", sheet::ChoicePolicyT::RawIndex),
    sheet::CheckBinding(IDC_PAPER_APPLY_TO_BYPASS, "PG_ATSB", sheet::CheckLoadT::Raw,
                        sheet::CheckStoreT::State),
    sheet::IntEditBinding(IDC_PAPER_SHEETS, "PG_MTSEQ", kSheetsMin, kSheetsMax, kSheetsMin, IDS_SHEETS_RANGE,
                          3),
};

// The controls and keys of each tray.
struct TrayIds {
    int typeCombo;
    int weightCombo;
    int colourCombo;
    const char* typeKey;
    const char* weightKey;
    const char* colourKey;
};
constexpr TrayIds kTrayIds[2] = {
    {IDC_PAPER_TYPE, IDC_PAPER_WEIGHT, IDC_PAPER_COLOUR, "PG_PTYPE", "PG_MTWT", "PG_PPCL"},
    {IDC_PAPER_BYPASS_TYPE, IDC_PAPER_BYPASS_WEIGHT, IDC_PAPER_BYPASS_COLOUR, "PG_PTYPEB", "PG_MTWTB",
     "PG_PPCLB"},
};

void FillCombo(CWnd* page, int comboId, const std::vector<std::string>& texts) {
    CWnd* combo = page->GetDlgItem(comboId);
    if (combo == nullptr)
        return;
    combo->SendMessage(CB_RESETCONTENT);
    for (const std::string& text : texts)
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// A position only when the list has entries (an empty combo shows no selection).
int Position(const OptionValueList& list, int value) {
    return list.empty() ? -1 : pages::IndexOfValue(list, value);
}

} // namespace

UI_MESSAGE_MAP(CPropPaperSetting, CPrintOptionPropPage,
               Control<&CPropPaperSetting::OnPaperTypeChanged>(CBN_SELCHANGE, IDC_PAPER_TYPE),
               Control<&CPropPaperSetting::OnBypassPaperTypeChanged>(CBN_SELCHANGE, IDC_PAPER_BYPASS_TYPE),
               Control<&CPropPaperSetting::OnPaperWeightChanged>(CBN_SELCHANGE, IDC_PAPER_WEIGHT),
               Control<&CPropPaperSetting::OnBypassPaperWeightChanged>(CBN_SELCHANGE,
                                                                       IDC_PAPER_BYPASS_WEIGHT),
               Control<&CPropPaperSetting::OnControlChanged>(BN_CLICKED, IDC_PAPER_APPLY_TO_BYPASS))

CPropPaperSetting::CPropPaperSetting() : CPrintOptionPropPage(IDD_PROP_PAPERSETTING) {}

std::span<const sheet::PageBinding> CPropPaperSetting::GetBindings() const {
    return kBindings;
}

BOOL CPropPaperSetting::OnInitDialog() {
    AttachRecord();
    FillPaperColourCombo(IDC_PAPER_COLOUR);
    FillPaperColourCombo(IDC_PAPER_BYPASS_COLOUR);
    FillManualDuplexCombo();
    for (int id : {IDC_PAPER_WEIGHT_SPIN, IDC_PAPER_SHEETS_SPIN})
        if (CWnd* spin = GetDlgItem(id))
            spin->SendMessage(UDM_SETRANGE32, id == IDC_PAPER_WEIGHT_SPIN ? kWeightMin : kSheetsMin,
                              id == IDC_PAPER_WEIGHT_SPIN ? kWeightMax : kSheetsMax);
    if (CWnd* limits = GetDlgItem(IDC_PAPER_WEIGHT_LIMITS))
        limits->SetWindowText(
            platform::FormatPrintf(platform::LoadResString(IDS_WEIGHT_RANGE_TEXT), {kWeightMin, kWeightMax}));
    if (CWnd* limits = GetDlgItem(IDC_PAPER_SHEETS_LIMITS))
        limits->SetWindowText(
            platform::FormatPrintf(platform::LoadResString(IDS_SHEETS_RANGE_TEXT), {kSheetsMin, kSheetsMax}));
    const BOOL result = CPrintOptionPropPage::OnInitDialog(); // fills the type lists, loads and shows
    FillPaperTypeCombo(IDC_PAPER_TYPE);
    FillPaperTypeCombo(IDC_PAPER_BYPASS_TYPE);
    UpdateData(false);
    ShowOverlappingControls();
    return result;
}

void CPropPaperSetting::DoDataExchange(CDataExchange* dx) {
    CPrintOptionPropPage::DoDataExchange(dx);
    for (int bypass : {0, 1}) {
        DDX_CBIndex(dx, kTrayIds[bypass].weightCombo, m_Trays[bypass].weightIndex);
        DDX_CBIndex(dx, kTrayIds[bypass].colourCombo, m_Trays[bypass].colourIndex);
    }
    DDX_CBIndex(dx, IDC_PAPER_MANUAL_DUPLEX, m_ManualDuplex);
    DDX_Text(dx, IDC_PAPER_WEIGHT_VALUE, m_WeightText, 3);
}

// Of the controls that share a place (the weight list or the weight number, the tab-paper list or the
// sheets per set), those the page descriptor has an item for are shown; the others are hidden with their
// spin buttons, limits and labels.
void CPropPaperSetting::ShowOverlappingControls() {
    constexpr int kGroups[][4] = {
        {IDC_PAPER_WEIGHT, 0, 0, 0},
        {IDC_PAPER_WEIGHT_VALUE, IDC_PAPER_WEIGHT_SPIN, IDC_PAPER_WEIGHT_LIMITS, 0},
        {IDC_PAPER_TAB, IDC_PAPER_TAB_LABEL, 0, 0},
        {IDC_PAPER_SHEETS, IDC_PAPER_SHEETS_SPIN, IDC_PAPER_SHEETS_LIMITS, IDC_PAPER_SHEETS_LABEL},
    };
    for (const auto& group : kGroups) {
        PageInfoItem item;
        const bool shown = GetOptionItem(group[0], &item) != 0;
        for (int id : group)
            if (id != 0 && GetDlgItem(id) != nullptr)
                GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}

// ---- Lists
// ------------------------------------------------------------------------------------------------------

void CPropPaperSetting::LoadCustomPaperNames() {
    CPrintOptionPropSheet* sheet = g_PrintOptionPropSheet;
    if (sheet == nullptr)
        return;
    for (int n = 1; n <= kCustomPaperNames; ++n) {
        std::string name;
        int found = 0;
        sheet->GetProfileString(
            &name, platform::FormatPrintf(platform::LoadResString(IDS_CUSTOM_PAPER_NAME), {n}), &found);
        if (found != 0 && !name.empty())
            m_CustomPaperNames[19 + n] = name;
    }
}

void CPropPaperSetting::ApplyCustomPaperName(int comboId, int index) {
    CWnd* combo = GetDlgItem(comboId);
    const auto name = m_CustomPaperNames.find(pages::ValueAt_PG_PTYPE(GetPrinterModel(), index));
    if (combo == nullptr || name == m_CustomPaperNames.end())
        return;
    combo->SendMessage(CB_DELETESTRING, static_cast<WPARAM>(index));
    combo->SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(name->second.c_str()));
}

// The catalog's texts come with the bound list; the profile's names replace those of custom paper types.
void CPropPaperSetting::FillPaperTypeCombo(int comboId) {
    LoadCustomPaperNames();
    const sheet::PageBinding* binding = sheet::FindBinding(kBindings, comboId);
    if (binding == nullptr)
        return;
    FillCombo(this, comboId, sheet::BindingChoiceTexts(*binding, GetBindingEnv()));
    const int count =
        GetDlgItem(comboId) != nullptr ? static_cast<int>(GetDlgItem(comboId)->SendMessage(CB_GETCOUNT)) : 0;
    for (int i = 0; i < count; ++i)
        ApplyCustomPaperName(comboId, i);
}

int CPropPaperSetting::PaperTypeOf(int bypass) const {
    return pages::RecordValue(m_Record, kTrayIds[bypass].typeKey);
}

void CPropPaperSetting::FillPaperWeightCombo(int bypass) {
    OptionValueList weights;
    GetPaperWeightChoices(weights, GetPrinterModel(), PaperTypeOf(bypass));
    std::vector<std::string> texts;
    for (int weight : weights)
        texts.push_back(GetValueText_PG_MTWT(weight, GetPrinterModel()));
    FillCombo(this, kTrayIds[bypass].weightCombo, texts);
}

void CPropPaperSetting::FillPaperColourCombo(int comboId) {
    OptionValueList colours;
    GetAllowedValues_PG_PPCL(colours, GetPrinterModel());
    std::vector<std::string> texts;
    for (int colour : colours)
        texts.push_back(GetValueText_PG_PPCL(colour, GetPrinterModel()));
    FillCombo(this, comboId, texts);
}

void CPropPaperSetting::FillManualDuplexCombo() {
    std::vector<std::string> texts;
    for (int value = 0; value <= 4; ++value)
        texts.push_back(GetValueText_PG_DUPBF(value));
    FillCombo(this, IDC_PAPER_MANUAL_DUPLEX, texts);
}

// ---- Load and store
// ---------------------------------------------------------------------------------------------

void CPropPaperSetting::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    const PrinterModelT model = GetPrinterModel();
    for (int bypass : {0, 1}) {
        FillPaperWeightCombo(bypass);
        OptionValueList weights;
        GetPaperWeightChoices(weights, model, PaperTypeOf(bypass));
        OptionValueList colours;
        GetAllowedValues_PG_PPCL(colours, model);
        Tray& tray = m_Trays[bypass];
        tray.weightIndex = tray.loadedWeight =
            Position(weights, pages::RecordValue(m_Record, kTrayIds[bypass].weightKey));
        tray.colourIndex = tray.loadedColour =
            Position(colours, pages::RecordValue(m_Record, kTrayIds[bypass].colourKey));
        tray.previousType = BindingNumber(kTrayIds[bypass].typeCombo);
        tray.previousWeight = tray.weightIndex;
    }
    const int duplex = pages::RecordValue(m_Record, "PG_DUPBF");
    m_ManualDuplex = m_LoadedManualDuplex = duplex >= 0 && duplex <= 4 ? duplex : -1;
    LoadWeightValue();
}

void CPropPaperSetting::LoadWeightValue() {
    int weight = pages::RecordValue(m_Record, "PG_MTWTV");
    if (weight < kWeightMin)
        weight = kWeightMin;
    else if (weight > kWeightMax)
        weight = kWeightAboveRange;
    m_WeightText = m_LoadedWeightText = std::to_string(weight);
}

void CPropPaperSetting::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    CPrintOptionPropPage::StoreToRecord(record);
    StoreTrays(record, false);
    if (m_WeightText != m_LoadedWeightText)
        pages::WriteRecordValue(record, "PG_MTWTV", std::atoi(m_WeightText.c_str()));
    if (m_ManualDuplex >= 0 && m_ManualDuplex != m_LoadedManualDuplex)
        pages::WriteRecordValue(record, "PG_DUPBF", m_ManualDuplex);
}

// The weight and colour of each tray: written when the user chose another entry (always, for the automatic
// tray's in the bulk-edit store); the weight list follows the page record's paper type.
void CPropPaperSetting::StoreTrays(ddb::CPrintOption* record, bool always) {
    const PrinterModelT model = GetPrinterModel();
    for (int bypass : {0, 1}) {
        const Tray& tray = m_Trays[bypass];
        const bool write = always && bypass == 0;
        if (tray.weightIndex >= 0 && (write || tray.weightIndex != tray.loadedWeight)) {
            const int weight =
                pages::ValueAt_PG_MTWT_PaperSetting(model, PaperTypeOf(bypass), tray.weightIndex);
            pages::WriteRecordValue(record, kTrayIds[bypass].weightKey, weight);
        }
        if (tray.colourIndex >= 0 && (write || tray.colourIndex != tray.loadedColour))
            pages::WriteRecordValue(record, kTrayIds[bypass].colourKey,
                                    pages::ValueAt_PG_PPCL(model, PaperTypeOf(bypass), tray.colourIndex));
    }
}

// The automatic tray's type, weight and colour, whatever the check column says (their boxes are not
// consulted: the three travel with the page).
void CPropPaperSetting::StoreCheckedToRecord(ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    const int type = BindingNumber(IDC_PAPER_TYPE);
    if (type >= 0)
        pages::WriteRecordValue(record, "PG_PTYPE", pages::ValueAt_PG_PTYPE(GetPrinterModel(), type));
    StoreTrays(record, true);
}

// ---- Validation and conflicts
// -----------------------------------------------------------------------------------

int CPropPaperSetting::Validate() {
    return ValidateNumbers() && CheckPaperConflicts(0) && CheckPaperConflicts(1) ? 1 : 0;
}

int CPropPaperSetting::ValidateNumbers() {
    if (!UpdateData(true))
        return 0;
    CWnd* weight = GetDlgItem(IDC_PAPER_WEIGHT_VALUE);
    if (weight != nullptr && weight->IsWindowEnabled() && weight->IsWindowVisible()) {
        const int value = std::atoi(m_WeightText.c_str());
        if (value < kWeightMin || value > kWeightMax)
            return FailWithMessage(
                platform::FormatPrintf(platform::LoadResString(IDS_WEIGHT_RANGE), {kWeightMin, kWeightMax}),
                IDC_PAPER_WEIGHT_VALUE);
    }
    return CPrintOptionPropPage::Validate(); // the sheets per set, while its edit is usable
}

int CPropPaperSetting::CheckPaperConflicts(int bypass) {
    if (!UpdateData(true))
        return 0;
    const TrayIds& ids = kTrayIds[bypass];
    Tray& tray = m_Trays[bypass];
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    for (const char* key : {ids.typeKey, ids.weightKey}) {
        if (AskConflict(scratch, key, "OUT_BOTH") == CONFLICT_DECLINED) {
            const bool typeRefused = key == ids.typeKey;
            if (typeRefused && m_TypeChangePending[bypass] != 0) {
                // The record takes back the type and weight the refused choice wrote, and the weight list
                // follows the restored type.
                BindingValue(ids.typeCombo).number = tray.previousType;
                CopyOptionValue(m_Record, &m_SavedBeforeTypeChange, ids.typeKey);
                CopyOptionValue(m_Record, &m_SavedBeforeTypeChange, ids.weightKey);
                FillPaperWeightCombo(bypass);
                tray.weightIndex = tray.previousWeight;
            } else if (typeRefused) {
                BindingValue(ids.typeCombo).number = tray.previousType;
            } else {
                tray.weightIndex = tray.previousWeight;
            }
            SetPendingFocus(typeRefused ? ids.typeCombo : ids.weightCombo);
            UpdateData(false);
            return 0;
        }
    }
    return 1;
}

// ---- Handlers
// ---------------------------------------------------------------------------------------------------

void CPropPaperSetting::OnTypeChanged(int bypass) {
    const TrayIds& ids = kTrayIds[bypass];
    Tray& tray = m_Trays[bypass];
    tray.previousType = BindingNumber(ids.typeCombo);
    tray.previousWeight = tray.weightIndex;
    m_SavedBeforeTypeChange = *m_Record;
    Refresh();
    if (!UpdateData(true))
        return;
    const PrinterModelT model = GetPrinterModel();
    const int type = pages::ValueAt_PG_PTYPE(model, BindingNumber(ids.typeCombo));
    pages::WriteRecordValue(m_Record, ids.typeKey, type);
    FillPaperWeightCombo(bypass);
    const int weight = GetDefaultPaperWeight(type, model);
    OptionValueList weights;
    GetPaperWeightChoices(weights, model, type);
    tray.weightIndex = Position(weights, weight);
    pages::WriteRecordValue(m_Record, ids.weightKey, weight);
    // The record holds the chosen type and weight now: later stores compare against them.
    tray.loadedWeight = tray.weightIndex;
    BindingValue(ids.typeCombo).number = pages::IndexOf_PG_PTYPE(model, type);
    if (!UpdateData(false))
        return;
    m_TypeChangePending[bypass] = 1;
    CheckPaperConflicts(bypass);
    m_TypeChangePending[bypass] = 0;
}

void CPropPaperSetting::OnWeightChanged(int bypass) {
    m_Trays[bypass].previousWeight = m_Trays[bypass].weightIndex;
    CheckPaperConflicts(bypass);
    Refresh();
}

void CPropPaperSetting::Refresh() {
    if (!UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
}

void CPropPaperSetting::OnOptionChanged(PrinterModelT model, int* changed) {
    if (GetDlgItem(IDC_PAPER_TYPE) != nullptr) {
        FillPaperTypeCombo(IDC_PAPER_TYPE);
        int found = 0;
        int index = pages::IndexOf_PG_PTYPE_PaperSetting(model, PaperTypeOf(0), &found);
        if (found == 0)
            index = pages::IndexOf_PG_PTYPE(model, GetDefaultValue("PG_PTYPE"));
        BindingValue(IDC_PAPER_TYPE).number = index;
        UpdateData(false);
    }
    CPrintOptionPropPage::OnOptionChanged(model, changed);
}
