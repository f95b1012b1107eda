/*
 * Binds the paper-setting options (paper type, weight, colour, preprint, punch, sheets per set and
 * the bypass tray's own type, weight and colour) to controls through a binding table, with a
 * custom load and store for the weight number. The automatic and bypass trays share one path
 * through kTrays: choosing a type writes it and the model's default weight into the record,
 * refills the weight list and asks about conflicts against OUT_BOTH, undoing what was declined.
 * Custom paper names from the sheet's profile replace the list texts of types 20 to 29. Leaving
 * the page checks the weight number, then the rows, then each tray's conflicts.
 */
#include "PropPaperSetting.h"

#include "pages/PageResources.h"
#include "pages/ValueLists.h"

#include "catalog/ValueTexts.h"
#include "controls/ComboRules.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <cstdlib>

namespace {

using namespace sheet;

// These limits feed the spin range, the limits text and the check in ValidateNumbers.
constexpr int kWeightMin = 55; // g/m2
constexpr int kWeightMax = 350;
// A stored weight above 350 does not show 350 but this value: 400 loads as "90", while 10 loads as
// the minimum "55".
constexpr int kWeightAboveRange = 90; // what a stored weight above the range shows
constexpr int kSheetsMin = 2;
constexpr int kSheetsMax = 255;
// Name n of the profile (1 to 10) goes to paper type kFirstCustomPaperType - 1 + n, so 1 maps to
// 20 and 10 to 29.
constexpr int kCustomPaperNames = 10; // paper types 20 .. 29
constexpr int kFirstCustomPaperType = 20;

// The weight number: its own load rule, the range of its spin button; an option edit of digits.
constexpr PageBinding WeightValueBinding() {
    // At most 3 bytes of digits; the text goes to and from the record through LoadWeightValue and
    // StoreWeightValue, not a generic integer rule.
    return WithSpinRange(
        DigitsOnly(TypedAs(
            AsNumberEdit(WithMaxBytes(CustomBinding(IDC_PAPER_WEIGHT_VALUE, key::PG_MTWTV, BindingKindT::Text,
                                                    &CPropPaperSetting::LoadWeightValue,
                                                    &CPropPaperSetting::StoreWeightValue),
                                      3)),
            EditClassT::Option)),
        IDC_PAPER_WEIGHT_SPIN, kWeightMin, kWeightMax);
}

constexpr PageBinding kPaperSettingBindings[] = {
    BulkAlways(ListBinding(IDC_PAPER_TYPE, key::PG_PTYPE, &CPropPaperSetting::PaperTypeList, AbsentT::First)),
    BulkAlways(ListBinding(IDC_PAPER_WEIGHT, key::PG_MTWT, &CPropPaperSetting::AutomaticTrayWeights,
                           AbsentT::First)),
    BulkAlways(CatalogListBinding(IDC_PAPER_COLOUR, key::PG_PPCL, AbsentT::First)),
    BulkNever(WeightValueBinding()),
    BulkNever(ChoiceBinding(IDC_PAPER_PREPRINT, key::PG_MTPRT, ChoicePolicyT::RawIndex)),
    BulkNever(ChoiceBinding(IDC_PAPER_PUNCH, key::PG_MTDP, ChoicePolicyT::RawIndex)),
    BulkNever(WithSpin(IntEditBinding(IDC_PAPER_SHEETS, key::PG_MTSEQ, kSheetsMin, kSheetsMax, kSheetsMin,
                                      IDS_SHEETS_RANGE, 3),
                       IDC_PAPER_SHEETS_SPIN)),
    BulkNever(StateCheckBinding(IDC_PAPER_APPLY_TO_BYPASS, key::PG_ATSB)),
    BulkNever(ListBinding(IDC_PAPER_BYPASS_TYPE, key::PG_PTYPEB, &CPropPaperSetting::PaperTypeList,
                          AbsentT::First)),
    BulkNever(ListBinding(IDC_PAPER_BYPASS_WEIGHT, key::PG_MTWTB, &CPropPaperSetting::BypassTrayWeights,
                          AbsentT::First)),
    BulkNever(CatalogListBinding(IDC_PAPER_BYPASS_COLOUR, key::PG_PPCLB, AbsentT::First)),
    BulkNever(CatalogListBinding(IDC_PAPER_MANUAL_DUPLEX, key::PG_DUPBF)),
};

// The controls and keys of each tray (0 automatic, 1 bypass).
struct TrayIds {
    int typeCombo;
    int weightCombo;
    OptionKey typeKey;
    OptionKey weightKey;
};
// Indexed by the bypass argument used throughout the page: 0 for the automatic tray, 1 for the
// bypass tray.
constexpr TrayIds kTrays[2] = {
    {IDC_PAPER_TYPE, IDC_PAPER_WEIGHT, key::PG_PTYPE, key::PG_MTWT},
    {IDC_PAPER_BYPASS_TYPE, IDC_PAPER_BYPASS_WEIGHT, key::PG_PTYPEB, key::PG_MTWTB},
};

// The weights offered depend on the paper type the list record holds under the tray's type key;
// with no list record the type passed is -1.
ValueList WeightsOf(ListSource& source, OptionKey typeKey) {
    const PrinterModelT model = source.GetBindingEnv().printerModel;
    const ddb::CPrintOption* record = source.GetListRecord();
    OptionValueList weights;
    GetPaperWeightChoices(weights, model, record != nullptr ? RecordInt(*record, typeKey) : -1);
    return pages::ValueListOf(weights, [model](int v) { return GetValueText_PG_MTWT(v, model); });
}

} // namespace

CPropPaperSetting::CPropPaperSetting() : CPrintOptionPropPage(IDD_PROP_PAPERSETTING) {}

std::span<const PageBinding> CPropPaperSetting::GetBindings() const {
    return kPaperSettingBindings;
}

// The limits texts and the custom paper names are set up before the base's init runs; the
// overlapping controls are sorted out only after it.
BOOL CPropPaperSetting::OnInitDialog() {
    if (CWnd* limits = GetDlgItem(IDC_PAPER_WEIGHT_LIMITS))
        limits->SetWindowText(
            platform::FormatPrintf(platform::LoadResString(IDS_WEIGHT_RANGE_TEXT), {kWeightMin, kWeightMax}));
    if (CWnd* limits = GetDlgItem(IDC_PAPER_SHEETS_LIMITS))
        limits->SetWindowText(
            platform::FormatPrintf(platform::LoadResString(IDS_SHEETS_RANGE_TEXT), {kSheetsMin, kSheetsMax}));
    LoadCustomPaperNames();
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    ShowOverlappingControls();
    return result;
}

// The custom paper names are read again for the new printer's profile before the lists follow the model.
void CPropPaperSetting::OnOptionChanged(PrinterModelT model, int* changed) {
    LoadCustomPaperNames();
    CPrintOptionPropPage::OnOptionChanged(model, changed);
}

// Of the controls that share a place (the weight list or the weight number, the tab-paper list or the
// sheets per set), those the page descriptor has an item for are shown; the others are hidden with their
// spin buttons, limits and labels.
void CPropPaperSetting::ShowOverlappingControls() {
    // The first id of each group decides whether the whole group is shown; zeros only pad the rows
    // to four.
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

// ---- Lists and the weight number ----

void CPropPaperSetting::LoadCustomPaperNames() {
    // Without a sheet there is no profile to read and the map keeps what it holds.
    if (Sheet() == nullptr)
        return;
    for (int n = 1; n <= kCustomPaperNames; ++n) {
        std::string name;
        int found = 0;
        Sheet()->GetProfileString(
            &name, platform::FormatPrintf(platform::LoadResString(IDS_CUSTOM_PAPER_NAME), {n}), &found);
        // Only a name that was found and is not empty is stored; any other leaves that type's
        // entry as it was.
        if (found != 0 && !name.empty())
            m_CustomPaperNames[kFirstCustomPaperType - 1 + n] = name;
    }
}

ValueList CPropPaperSetting::PaperTypeList(ListSource& source) {
    // The list source must be this page, since the names come from its map.
    const auto& page = static_cast<CPropPaperSetting&>(source);
    const ChoiceMap types(key::PG_PTYPE, source.GetBindingEnv().printerModel);
    ValueList list;
    list.texts = types.Texts();
    for (int i = 0; i < types.Count(); ++i) {
        list.values.push_back(types.ValueAt(i));
        const auto name = page.m_CustomPaperNames.find(list.values.back());
        // The index guard keeps a value beyond the texts from writing past them.
        if (name != page.m_CustomPaperNames.end() && i < static_cast<int>(list.texts.size()))
            list.texts[static_cast<std::size_t>(i)] = name->second;
    }
    return list;
}

ValueList CPropPaperSetting::AutomaticTrayWeights(ListSource& source) {
    return WeightsOf(source, kTrays[0].typeKey);
}

ValueList CPropPaperSetting::BypassTrayWeights(ListSource& source) {
    return WeightsOf(source, kTrays[1].typeKey);
}

// The edit shows the clamped weight as text; the stored value is not changed by loading.
ControlValue CPropPaperSetting::LoadWeightValue(ListSource&, const ddb::CPrintOption& record) {
    int weight = sheet::RecordInt(record, key::PG_MTWTV);
    if (weight < kWeightMin)
        weight = kWeightMin;
    else if (weight > kWeightMax)
        weight = kWeightAboveRange;
    return {0, std::to_string(weight)};
}

void CPropPaperSetting::StoreWeightValue(ListSource&, const ControlValue& value, ddb::CPrintOption& record) {
    // atoi gives 0 for text with no leading digits.
    WriteRecordInt(record, key::PG_MTWTV, std::atoi(value.text.c_str()));
}

// ---- Checks ----

int CPropPaperSetting::Validate() {
    // The first tray whose conflict is declined has its refused control put back and stops the
    // leave, so the bypass tray is asked only after the automatic one stands.
    if (!ValidateNumbers())
        return 0;
    for (int bypass : {0, 1})
        if (!CheckPaperConflicts(bypass)) {
            RevertControl(m_RefusedPaperControl);
            return 0;
        }
    return 1;
}

// The weight number while its edit is usable, then the rows (the sheets per set).
int CPropPaperSetting::ValidateNumbers() {
    // A hidden or disabled weight edit is not checked; for example 30 in a shown, enabled edit
    // fails with the range message and focus on the edit.
    CWnd* weight = GetDlgItem(IDC_PAPER_WEIGHT_VALUE);
    if (weight != nullptr && weight->IsWindowEnabled() && weight->IsWindowVisible()) {
        const int value = std::atoi(BindingText(IDC_PAPER_WEIGHT_VALUE).c_str());
        if (value < kWeightMin || value > kWeightMax)
            return FailWithMessage(
                platform::FormatPrintf(platform::LoadResString(IDS_WEIGHT_RANGE), {kWeightMin, kWeightMax}),
                IDC_PAPER_WEIGHT_VALUE);
    }
    return CPrintOptionPropPage::Validate();
}

// Asks against a scratch record of what the controls show: the type first, the weight only when
// the type stands. m_RefusedPaperControl is reset on each call and then names the declined list,
// or stays 0 when both stand.
int CPropPaperSetting::CheckPaperConflicts(int bypass) {
    const TrayIds& tray = kTrays[bypass];
    m_RefusedPaperControl = 0;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    if (AskConflict(scratch, tray.typeKey, key::OUT_BOTH) == CONFLICT_DECLINED)
        m_RefusedPaperControl = tray.typeCombo;
    else if (AskConflict(scratch, tray.weightKey, key::OUT_BOTH) == CONFLICT_DECLINED)
        m_RefusedPaperControl = tray.weightCombo;
    return m_RefusedPaperControl == 0 ? 1 : 0;
}

void CPropPaperSetting::ShowWeights(int bypass) {
    const PageBinding* row = FindRow(kTrays[bypass].weightCombo);
    if (row == nullptr || m_Record == nullptr)
        return;
    FillRowList(*row);
    LoadRow(*row, *m_Record);
    if (m_hWnd != nullptr)
        UpdateData(false);
}

// A new type takes the model's default weight at once so the refilled weight list matches it. If a
// conflict is declined, the old weight comes back; when only the weight was declined the type
// stays, the old weight is shown and focus moves to the weight list (the change stands). When the
// type was declined it is restored as well and the change is refused.
int CPropPaperSetting::ChoosePaperType(int bypass) {
    const TrayIds& tray = kTrays[bypass];
    if (m_Record == nullptr)
        return 1;
    // A full copy, so the type and weight can be restored one key at a time.
    const ddb::CPrintOption saved = *m_Record;
    const int type = RowValue(tray.typeCombo);
    WriteRecordInt(*m_Record, tray.typeKey, type);
    WriteRecordInt(*m_Record, tray.weightKey, GetDefaultPaperWeight(type, GetPrinterModel()));
    ShowWeights(bypass);
    if (CheckPaperConflicts(bypass))
        return 1;
    CopyOptionValue(m_Record, &saved, tray.weightKey);
    if (m_RefusedPaperControl == tray.weightCombo) {
        ShowWeights(bypass);
        SetPendingFocus(tray.weightCombo);
        return 1;
    }
    CopyOptionValue(m_Record, &saved, tray.typeKey);
    ShowWeights(bypass);
    return 0;
}

// A type change goes through ChoosePaperType; other rows, not tray lists, pass without a check.
int CPropPaperSetting::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    for (int bypass : {0, 1}) {
        if (row.controlId == kTrays[bypass].typeCombo)
            return ChoosePaperType(bypass);
        if (row.controlId == kTrays[bypass].weightCombo) {
            if (CheckPaperConflicts(bypass))
                return 1;
            // The tray's paper type refused against duplex: only the type list goes back (to the type the
            // record holds), the weight chosen stays.
            if (m_RefusedPaperControl != kTrays[bypass].typeCombo)
                return 0;
            // The weight stays as chosen while the type list shows the record's type again, so the
            // change is accepted.
            RevertControl(m_RefusedPaperControl);
            return 1;
        }
    }
    return 1;
}
