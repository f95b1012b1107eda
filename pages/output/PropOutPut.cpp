#include "PropOutPut.h"

#include "OutputResources.h"

#include "pages/ChoiceIndex.h"
#include "pages/PageStore.h"

#include "catalog/AllowedValues.h"
#include "catalog/ChoiceLists.h"
#include "catalog/ValueTexts.h"
#include "controls/ControlResources.h"
#include "device/LayoutMode.h"
#include "optionmodel/OptionValues.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "rules/ConflictCheck.h"
#include "rules/FinishingPreview.h"
#include "sheet/PrintOptionPropSheet.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

using rules::FinishingOptionT;

// Finished size after trimming, hundredths of a millimetre.
constexpr int kFinishedSizeMin = 11970;
constexpr int kFinishedSizeMax = 22660;
constexpr int kFinishedSizeFallback = 20200;
constexpr int kFoldSheetsMax = 15;

constexpr sheet::PageBinding kBindings[] = {
    sheet::ChoiceBinding(IDC_OUT_FACE, "OUT_FACE", sheet::ChoicePolicyT::RawIndex),
    sheet::ChoiceBinding(IDC_OUT_OFFSET, "OUT_OFST", sheet::ChoicePolicyT::RawIndex),
    sheet::IntEditBinding(IDC_OUT_OFFSET_UNIT, "OUT_OFSTUT", 1, 9999, 1, IDS_OUTPUT_OFFSET_UNIT_RANGE, 4),
    sheet::CheckBinding(IDC_OUT_COLLATE, "OUT_COLT", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::CheckBinding(IDC_OUT_REVERSE, "OUT_FRST", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::ChoiceBinding(IDC_OUT_FINISHER, "OUT_DFAS"),
    sheet::ChoiceBinding(IDC_OUT_HOLES, "OUT_PNCHL", sheet::ChoicePolicyT::RawIndex),
    sheet::IntEditBinding(IDC_OUT_FOLD_SHEETS, "OUT_FLDN", 1, kFoldSheetsMax, 1, IDS_OUTPUT_FOLD_SHEETS_RANGE,
                          2),
    sheet::CheckBinding(IDC_OUT_AUTO_DISTRIBUTE, "OUT_ATSL", sheet::CheckLoadT::Raw,
                        sheet::CheckStoreT::State),
    sheet::CheckBinding(IDC_OUT_TRIM, "OUT_TRM", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::WithFallbackOutside(sheet::LengthEditBinding(IDC_OUT_FINISHED_SIZE, "OUT_TRMF", kFinishedSizeMin,
                                                        kFinishedSizeMax, kFinishedSizeFallback,
                                                        IDS_OUTPUT_FINISHED_SIZE_RANGE, 6)),
    sheet::CheckBinding(IDC_OUT_SQUARE_FOLD, "OUT_SQF", sheet::CheckLoadT::Raw, sheet::CheckStoreT::State),
    sheet::ChoiceBinding(IDC_OUT_STRENGTH, "OUT_SQFS", sheet::ChoicePolicyT::RawIndex),
};

// The finishing lists: option, control, key, in the order validation checks them.
struct FinishingList {
    FinishingOptionT option;
    int controlId;
    std::string_view key;
};
constexpr FinishingList kFinishingLists[] = {
    {FinishingOptionT::Staple, IDC_OUT_STAPLE, "OUT_STPL"},
    {FinishingOptionT::Punch, IDC_OUT_PUNCH, "OUT_PNCH"},
    {FinishingOptionT::Fold, IDC_OUT_FOLD, "OUT_FOLD"},
    {FinishingOptionT::PerfectBinding, IDC_OUT_PB, "OUT_PBSTF"},
};
const FinishingList& ListOf(FinishingOptionT option) {
    for (const FinishingList& list : kFinishingLists)
        if (list.option == option)
            return list;
    return kFinishingLists[0];
}

// The perfect-binding controls, shown together in the job and job-building modes.
constexpr int kPerfectBindingControls[] = {IDC_OUT_PB, IDC_OUT_PB_COMMENT, IDC_OUT_PB_LABEL, IDC_OUT_PB_EDIT};

CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}
int SheetMode() {
    return Sheet() != nullptr ? static_cast<int>(Sheet()->m_SheetMode) : SheetMode_Printer;
}

// The value at a shown position; -1 when nothing is shown.
int ValueIn(const OptionValueList& list, int position) {
    return position >= 0 && position < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(position)]
               : -1;
}

// The entry of values whose value is 0 ("しない"), or an empty text.
std::string NoneText(const OptionValueList& values, const catalog::StringList& names) {
    for (std::size_t i = 0; i < values.size() && i < names.size(); ++i)
        if (values[i] == 0)
            return names[i];
    return {};
}

void Setup(CIOTIconComboBox& combo, const catalog::StringList& names,
           const std::vector<std::string>& marked) {
    if (combo.m_hWnd == nullptr)
        return;
    combo.Setup(names, marked);
    combo.FitDroppedWidth(marked.empty() ? 0 : 1, 0);
}

std::string FinishingValueText(FinishingOptionT option, int value) {
    const PrinterModelT model = CPrintOptionPropPage::GetPrinterModel();
    switch (option) {
        case FinishingOptionT::Staple:
            return GetValueText_OUT_STPL(value, model);
        case FinishingOptionT::Punch:
            return GetValueText_OUT_PNCH(value, model);
        case FinishingOptionT::Fold:
            return GetValueText_OUT_FOLD(value, model);
        case FinishingOptionT::PerfectBinding:
            break;
    }
    return GetValueText_OUT_PBSTF(std::max(value, 0), model);
}

} // namespace

UI_MESSAGE_MAP(CPropOutPut, CPrintOptionPropPage,
               Control<&CPropOutPut::OnDuplexChanged>(CBN_SELCHANGE, IDC_OUT_DUPLEX),
               Control<&CPropOutPut::OnControlChanged>(CBN_SELCHANGE, IDC_OUT_TRAY),
               Control<&CPropOutPut::OnFoldChanged>(CBN_SELCHANGE, IDC_OUT_FOLD),
               Control<&CPropOutPut::OnStapleChanged>(CBN_SELCHANGE, IDC_OUT_STAPLE),
               Control<&CPropOutPut::OnPunchChanged>(CBN_SELCHANGE, IDC_OUT_PUNCH),
               Control<&CPropOutPut::OnPunchHolesChanged>(CBN_SELCHANGE, IDC_OUT_HOLES),
               Control<&CPropOutPut::OnPerfectBindingChanged>(CBN_SELCHANGE, IDC_OUT_PB),
               Control<&CPropOutPut::OnEditPerfectBinding>(BN_CLICKED, IDC_OUT_PB_EDIT),
               CtlColor<&CPropOutPut::OnCtlColor>(),
               Control<&CPropOutPut::OnControlChanged>(BN_CLICKED, IDC_OUT_TRIM),
               Control<&CPropOutPut::OnControlChanged>(BN_CLICKED, IDC_OUT_SQUARE_FOLD),
               Control<&CPropOutPut::OnControlChanged>(CBN_SELCHANGE, IDC_OUT_OFFSET))

CPropOutPut::CPropOutPut() : CPrintOptionPropPage(IDD_PROP_OUTPUT) {
    m_PerfectBindingValues.resize(101);
    std::iota(m_PerfectBindingValues.begin(), m_PerfectBindingValues.end(), 0);
}

std::span<const sheet::PageBinding> CPropOutPut::GetBindings() const {
    return kBindings;
}

std::span<const CPropOutPut::OwnList> CPropOutPut::OwnLists() {
    static const OwnList lists[] = {
        {IDC_OUT_DUPLEX, "OUT_BOTH", &CPropOutPut::m_DuplexValues, &CPropOutPut::m_Duplex, true},
        {IDC_OUT_TRAY, "OUT_TRAY", &CPropOutPut::m_TrayValues, &CPropOutPut::m_Tray, false},
        {IDC_OUT_STAPLE, "OUT_STPL", &CPropOutPut::m_StapleValues, &CPropOutPut::m_Staple, false},
        {IDC_OUT_PUNCH, "OUT_PNCH", &CPropOutPut::m_PunchValues, &CPropOutPut::m_Punch, false},
        {IDC_OUT_FOLD, "OUT_FOLD", &CPropOutPut::m_FoldValues, &CPropOutPut::m_Fold, false},
        {IDC_OUT_PB, "OUT_PBSTF", &CPropOutPut::m_PerfectBindingValues, &CPropOutPut::m_PerfectBinding,
         false},
    };
    return lists;
}

// -1 for an empty list; a value the list lacks shows the first entry, or none for the duplex list (whose
// "use the job's setting" and unknown values must not read as "しない").
int CPropOutPut::PositionOf(const OwnList& list, int value) const {
    const OptionValueList& values = this->*list.values;
    if (values.empty())
        return -1;
    int found = 0;
    const int position = pages::IndexOfValue(values, value, &found);
    return found == 0 && list.blankWhenAbsent ? -1 : position;
}

// ---- Initialisation
// -------------------------------------------------------------------------------------------------

BOOL CPropOutPut::OnInitDialog() {
    AttachRecord();
    m_Preview.SubclassDlgItem(IDC_OUT_PREVIEW, this);
    m_TrayCombo.SubclassDlgItem(IDC_OUT_TRAY, this);
    m_StapleCombo.SubclassDlgItem(IDC_OUT_STAPLE, this);
    m_PunchCombo.SubclassDlgItem(IDC_OUT_PUNCH, this);
    m_FoldCombo.SubclassDlgItem(IDC_OUT_FOLD, this);
    m_PerfectBindingCombo.SubclassDlgItem(IDC_OUT_PB, this);
    PlacePreview();
    DetectExtendedValues();
    FillDuplexList();
    FillOutputTrayList();
    FillStapleList();
    FillPunchList();
    FillFoldList();
    FillPerfectBindingList();
    ::SendDlgItemMessageA(m_hWnd, IDC_OUT_FOLD_SHEETS_SPIN, UDM_SETRANGE32, 1, kFoldSheetsMax);
    SetupFinishedSizeRange();
    const BOOL result = CPrintOptionPropPage::OnInitDialog();
    if (IsPunchHoleItemOff())
        ::SendDlgItemMessageA(m_hWnd, IDC_OUT_HOLES, CB_RESETCONTENT, 0, 0);
    ShowFinishingIcons();
    UpdateFinishingPreview();
    return result;
}

// The preview is 280 x 160 pixels, its top at the staple list's top and 10 pixels right of that list.
void CPropOutPut::PlacePreview() {
    CWnd* staple = GetDlgItem(IDC_OUT_STAPLE);
    if (staple == nullptr || m_Preview.m_hWnd == nullptr)
        return;
    RECT r{};
    ::GetWindowRect(staple->m_hWnd, &r);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&r), 2);
    ::SetWindowPos(m_Preview.m_hWnd, nullptr, r.right + 10, r.top, 280, 160, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The trimming and square-fold icons, where the page's items show them.
void CPropOutPut::ShowFinishingIcons() {
    const std::pair<int, UINT> icons[] = {{IDC_OUT_TRIM_ICON, IDI_OUT_TRIMMING},
                                          {IDC_OUT_SQUARE_FOLD_ICON, IDI_OUT_SQUARE_FOLD}};
    for (const auto& [controlId, iconId] : icons) {
        PageInfoItem item;
        if (GetOptionItem(controlId, &item) != 0 && item.Visibility != 0)
            ShowIcon(static_cast<CStatic*>(GetDlgItem(controlId)), iconId, 1);
    }
}

void CPropOutPut::DetectExtendedValues() {
    const int duplex = pages::RecordValue(m_Record, "OUT_BOTH");
    const int staple = pages::RecordValue(m_Record, "OUT_STPL");
    const int punch = pages::RecordValue(m_Record, "OUT_PNCH");
    const int fold = pages::RecordValue(m_Record, "OUT_FOLD");
    m_DuplexFlag = duplex == 3 || duplex == 4 ? 1 : 0;
    m_StapleFlag = staple >= 18 && staple <= 35 ? 1 : 0;
    m_PunchFlag = punch >= 9 && punch <= 12 ? 1 : 0;
    m_FoldFlag = fold == 9 || fold == 10 ? 1 : 0;
}

void CPropOutPut::FillDuplexList() {
    m_DuplexValues.clear();
    GetAllowedValues_OUT_BOTH(m_DuplexValues, m_DuplexFlag, 0);
    CWnd* combo = GetDlgItem(IDC_OUT_DUPLEX);
    if (combo == nullptr)
        return;
    combo->SendMessage(CB_RESETCONTENT);
    catalog::StringList names;
    FillChoiceList_OUT_BOTH(&names, m_DuplexFlag, 0);
    for (const std::string& name : names)
        combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

// Trays the printer profile does not confirm (stacker, second stacker, finisher, external finisher) carry the
// warning icon; every tray named like one of them does.
void CPropOutPut::FillOutputTrayList() {
    const PrinterModelT model = GetPrinterModel();
    m_TrayValues.clear();
    GetAllowedValues_OUT_TRAY(m_TrayValues, model);
    catalog::StringList names;
    FillChoiceList_OUT_TRAY(&names, model);
    std::vector<std::string> marked;
    rules::OutputTrayHardware hardware;
    int done = 0;
    if (Sheet() != nullptr &&
        Sheet()->GetOutputFinisherCaps("OUT_TRAY", &hardware.stacker, &hardware.stacker2, &hardware.finisher,
                                       &hardware.externalFinisher, &done) == 1)
        for (int code : rules::MarkedOutputTrayCodes(hardware))
            if (std::string name = GetValueText_OUT_TRAY(code, model); !name.empty())
                marked.push_back(std::move(name));
    Setup(m_TrayCombo, names, marked);
}

std::vector<std::string> CPropOutPut::FinishingMarks(std::string_view key,
                                                     const std::vector<std::string>& names,
                                                     const std::string& noneText) {
    int found = 0;
    if (Sheet() == nullptr || Sheet()->GetProfileBool(key, &found) != 0 || found == 0)
        return {};
    return rules::MarkAllButNone(names, noneText);
}

void CPropOutPut::FillStapleList() {
    m_StapleValues.clear();
    GetAllowedValues_OUT_STPL(m_StapleValues, GetPrinterModel(), m_StapleFlag);
    catalog::StringList names;
    FillChoiceList_OUT_STPL(&names, GetPrinterModel(), m_StapleFlag);
    Setup(m_StapleCombo, names, FinishingMarks("OUT_STPL", names, NoneText(m_StapleValues, names)));
}

void CPropOutPut::FillPunchList() {
    m_PunchValues.clear();
    GetAllowedValues_OUT_PNCH(m_PunchValues, GetPrinterModel(), m_PunchFlag);
    catalog::StringList names;
    FillChoiceList_OUT_PNCH(&names, GetPrinterModel(), m_PunchFlag);
    Setup(m_PunchCombo, names, FinishingMarks("OUT_PNCH", names, NoneText(m_PunchValues, names)));
}

// A model without a folder has no fold values: the list stays empty and nothing else is done.
void CPropOutPut::FillFoldList() {
    m_FoldValues.clear();
    GetAllowedValues_OUT_FOLD(m_FoldValues, GetPrinterModel());
    if (m_FoldValues.empty())
        return;
    catalog::StringList names;
    FillChoiceList_OUT_FOLD(&names, GetPrinterModel());
    Setup(m_FoldCombo, names, FinishingMarks("OUT_FOLD", names, NoneText(m_FoldValues, names)));
}

std::vector<std::string> CPropOutPut::ProfileList(std::string_view key) const {
    catalog::StringList list;
    if (Sheet() != nullptr)
        Sheet()->FillValueListFromProfile(nullptr, key, &list, 1);
    return list;
}

// "しない" and the printer profile's settings; a setting is marked when the profile lacks the binder, else
// when the setting trims.
void CPropOutPut::FillPerfectBindingList() {
    const std::string none = GetValueText_OUT_PBSTF(0, GetPrinterModel());
    std::vector<std::string> names = ProfileList("OUT_PBSTF");
    int found = 0;
    const bool missing =
        Sheet() != nullptr && Sheet()->GetProfileBool("OUT_PBSTF", &found) == 0 && found != 0;
    const std::vector<std::string> marked = rules::PerfectBindingMarkedNames(
        names, missing ? std::vector<std::string>{} : ProfileList("PA_PBETR"), missing, none,
        platform::LoadResString(IDS_PB_TRIMS));
    names.insert(names.begin(), none);
    Setup(m_PerfectBindingCombo, names, marked);
    UpdatePerfectBindingComment();
}

void CPropOutPut::SetupFinishedSizeRange() {
    ShowRangeText(GetDlgItem(IDC_OUT_FINISHED_SIZE_RANGE), kFinishedSizeMin / 100.0, kFinishedSizeMax / 100.0,
                  1);
}

// After a profile change: the lists that depend on the profile, each keeping its position.
void CPropOutPut::RefillLists() {
    if (Sheet() == nullptr || Sheet()->m_ProfileEnabled == 0)
        return;
    const std::pair<int, void (CPropOutPut::*)()> lists[] = {
        {IDC_OUT_STAPLE, &CPropOutPut::FillStapleList},     {IDC_OUT_PUNCH, &CPropOutPut::FillPunchList},
        {IDC_OUT_FOLD, &CPropOutPut::FillFoldList},         {IDC_OUT_TRAY, &CPropOutPut::FillOutputTrayList},
        {IDC_OUT_PB, &CPropOutPut::FillPerfectBindingList},
    };
    for (const auto& [id, fill] : lists) {
        if (GetDlgItem(id) == nullptr)
            continue;
        const int position = static_cast<int>(::SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0));
        (this->*fill)();
        ::SendDlgItemMessageA(m_hWnd, id, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    }
}

int CPropOutPut::IsPunchHoleItemOff() {
    PageInfoItem item;
    return GetOptionItem(IDC_OUT_HOLES, &item) != 0 && item.Visibility == 0 ? 1 : 0;
}

int CPropOutPut::GetPunchHoleIndex() {
    return IsPunchHoleItemOff() ? 0 : BindingNumber(IDC_OUT_HOLES);
}

// ---- Exchange, load and store
// --------------------------------------------------------------------------------------

// A position the list cannot show (a perfect-binding setting of a profile that is not loaded) reads back as
// no entry; the page keeps it rather than losing the value.
void CPropOutPut::DoDataExchange(CDataExchange* dx) {
    CPrintOptionPropPage::DoDataExchange(dx);
    for (const OwnList& list : OwnLists()) {
        int& position = this->*list.position;
        int shown = position;
        DDX_CBIndex(dx, list.controlId, shown);
        const int count = static_cast<int>(::SendDlgItemMessageA(m_hWnd, list.controlId, CB_GETCOUNT, 0, 0));
        if (dx->m_bSaveAndValidate && !(shown < 0 && position >= count))
            position = shown;
    }
}

void CPropOutPut::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record == nullptr)
        return;
    for (const OwnList& list : OwnLists())
        this->*list.position = PositionOf(list, pages::RecordValue(m_Record, list.key));
    m_Accepted = {m_Duplex, m_Staple, m_Punch, m_Fold, m_PerfectBinding};
    m_EverLoaded = true;
}

// A page the sheet never loaded (bulk edit or commit of pages the user did not open) stores nothing: its
// controls and members show no record.
void CPropOutPut::StoreToRecord(ddb::CPrintOption* record) {
    if (record == nullptr || !m_EverLoaded)
        return;
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    const int holes = pages::RecordValue(record, "OUT_PNCHL");
    CPrintOptionPropPage::StoreToRecord(record);
    if (IsPunchHoleItemOff() && pages::RecordValue(record, "OUT_PNCHL") != holes)
        pages::WriteRecordValue(record, "OUT_PNCHL", holes); // the page does not show the hole count
    StoreOwnValues(record, false);
}

// Bulk edit: each option whose check-column box is ticked, by its own box (the hole count not while its line
// is off).
void CPropOutPut::StoreCheckedToRecord(ddb::CPrintOption* record) {
    if (record == nullptr || !m_EverLoaded)
        return;
    // The finisher, distribution, trimming and square-fold options are never written in a bulk edit, whatever
    // their boxes say; the perfect-binding setting always is (see StoreOwnValues).
    if (IsPunchHoleItemOff())
        pages::StoreCheckedBindings(*this, record,
                                    {IDC_OUT_FINISHER, IDC_OUT_AUTO_DISTRIBUTE, IDC_OUT_TRIM, IDC_OUT_FINISHED_SIZE,
                                     IDC_OUT_SQUARE_FOLD, IDC_OUT_STRENGTH, IDC_OUT_HOLES});
    else
        pages::StoreCheckedBindings(*this, record,
                                    {IDC_OUT_FINISHER, IDC_OUT_AUTO_DISTRIBUTE, IDC_OUT_TRIM, IDC_OUT_FINISHED_SIZE,
                                     IDC_OUT_SQUARE_FOLD, IDC_OUT_STRENGTH});
    StoreOwnValues(record, true);
}

// The page's own lists: written when the entry shown differs from what the record's value shows; in the
// bulk-edit store only when the list's check-column box is ticked, but for the perfect-binding setting, which
// the bulk edit always writes.
void CPropOutPut::StoreOwnValues(ddb::CPrintOption* record, bool checked) {
    for (const OwnList& list : OwnLists()) {
        const int position = this->*list.position;
        if (position < 0 || position == PositionOf(list, pages::RecordValue(record, list.key)))
            continue;
        if (checked && list.controlId != IDC_OUT_PB && !IsControlLumpChecked(list.controlId))
            continue;
        pages::WriteRecordValue(record, list.key, ValueIn(this->*list.values, position));
    }
}

BOOL CPropOutPut::OnSetActive() {
    // Duplex is edited on other pages too: show the record's value again.
    if (m_Record != nullptr && m_hWnd != nullptr) {
        m_Duplex = PositionOf(OwnLists()[0], pages::RecordValue(m_Record, "OUT_BOTH"));
        m_Accepted.duplex = m_Duplex;
        if (!UpdateData(false))
            return FALSE;
    }
    return CPrintOptionPropPage::OnSetActive();
}

// ---- Refresh and preview
// -------------------------------------------------------------------------------------------

void CPropOutPut::Refresh() {
    if (!UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
    for (CWnd* combo : {static_cast<CWnd*>(&m_TrayCombo), static_cast<CWnd*>(&m_StapleCombo),
                        static_cast<CWnd*>(&m_PunchCombo), static_cast<CWnd*>(&m_FoldCombo),
                        static_cast<CWnd*>(&m_PerfectBindingCombo)})
        pages::FollowEnabledState(*combo);
    UpdateFinishingPreview();
    ApplyPerfectBindingVisibility();
}

// The perfect-binding controls are shown in the job and job-building modes (disabled while a building job
// is edited), the edit button not in the building modes nor for a host that asks so; elsewhere they stay
// hidden (the list's item alone would show it).
void CPropOutPut::ApplyPerfectBindingVisibility() {
    const int mode = SheetMode();
    const bool shown = mode == SheetMode_JobEdit || mode == SheetMode_BuildOpt ||
                       mode == SheetMode_BuildEdit || mode == SheetMode_JobBulkEdit;
    for (int id : kPerfectBindingControls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    if (!shown)
        return;
    UpdatePerfectBindingComment();
    if (mode == SheetMode_BuildEdit) {
        for (int id : kPerfectBindingControls)
            if (CWnd* control = GetDlgItem(id))
                control->EnableWindow(false);
        pages::FollowEnabledState(m_PerfectBindingCombo);
    }
    const bool noButton = mode == SheetMode_BuildOpt || mode == SheetMode_BuildEdit ||
                          (Sheet() != nullptr && Sheet()->GetHostValue2() != 0);
    if (CWnd* button = GetDlgItem(IDC_OUT_PB_EDIT); button != nullptr && noButton)
        button->ShowWindow(SW_HIDE);
}

void CPropOutPut::UpdatePerfectBindingComment() {
    CWnd* comment = GetDlgItem(IDC_OUT_PB_COMMENT);
    CWnd* button = GetDlgItem(IDC_OUT_PB_EDIT);
    if (comment == nullptr || button == nullptr)
        return;
    if (m_PerfectBinding <= 0) {
        comment->SetWindowText("");
        button->EnableWindow(false);
        return;
    }
    button->EnableWindow(true);
    comment->SetWindowText(rules::PerfectBindingCommentText(rules::ProfileEntryValue(
        ProfileList("PA_PBCMT"), ValueIn(m_PerfectBindingValues, m_PerfectBinding))));
}

int CPropOutPut::GetPerfectBindingImage() {
    if (m_PerfectBinding <= 0)
        return -1;
    return rules::GetPerfectBindingImage(
        rules::ProfileEntryValue(ProfileList("PA_PBSIM"), ValueIn(m_PerfectBindingValues, m_PerfectBinding)));
}

void CPropOutPut::ShowDefaults() {
    CPrintOptionPropPage::ShowDefaults();
    UpdateFinishingPreview();
}

int CPropOutPut::UpdateDataAndFlag() {
    const int result = CPrintOptionPropPage::UpdateDataAndFlag();
    UpdateFinishingPreview();
    return result;
}

rules::FinishingValues CPropOutPut::CurrentFinishing() const {
    return {ValueIn(m_StapleValues, m_Staple), ValueIn(m_PunchValues, m_Punch), ValueIn(m_FoldValues, m_Fold),
            ValueIn(m_PerfectBindingValues, m_PerfectBinding)};
}

void CPropOutPut::SetFinishing(const rules::FinishingValues& values) {
    const std::span<const OwnList> lists = OwnLists();
    m_Staple = PositionOf(lists[2], values.staple);
    m_Punch = PositionOf(lists[3], values.punch);
    m_Fold = PositionOf(lists[4], values.fold);
    m_PerfectBinding = PositionOf(lists[5], values.perfectBinding);
}

void CPropOutPut::AcceptFinishing() {
    m_Accepted.staple = m_Staple;
    m_Accepted.punch = m_Punch;
    m_Accepted.fold = m_Fold;
    m_Accepted.perfectBinding = m_PerfectBinding;
}

void CPropOutPut::UpdateFinishingPreview() {
    if (m_hWnd == nullptr || !UpdateData(true))
        return;
    const rules::FinishingValues values = CurrentFinishing();
    m_PreviewLayers = rules::ChooseFinishingPreviewLayers(
        values, GetPunchHoleIndex(), values.perfectBinding > 0 ? GetPerfectBindingImage() : -1);
    if (m_Preview.m_hWnd != nullptr) {
        m_Preview.ClearLayers();
        for (int layer : m_PreviewLayers)
            m_Preview.AddLayer(layer);
        m_Preview.LoadLayers();
    }
    const int mode = SheetMode();
    const bool templateMode = mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp;
    const bool notice = !templateMode && !rules::AreFinishingValuesCompatible(values);
    if (CWnd* text = GetDlgItem(IDC_OUT_CONFLICT_NOTICE)) {
        if (notice)
            text->SetWindowText(platform::LoadResString(IDS_FINISHING_CONFLICT_NOTICE));
        text->ShowWindow(notice ? SW_SHOW : SW_HIDE);
    }
}

// The conflict notice is drawn without a background of its own.
HBRUSH CPropOutPut::OnCtlColor(HDC dc, HWND control, UINT type) {
    const HBRUSH brush = CPrintOptionPropPage::OnCtlColor(dc, control, type);
    if (control != nullptr && ::GetDlgCtrlID(control) == IDC_OUT_CONFLICT_NOTICE) {
        ::SetBkMode(dc, TRANSPARENT);
        return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
    }
    return brush;
}

// ---- Conflicts
// ------------------------------------------------------------------------------------------------------

int CPropOutPut::CheckFinishingConflict(std::string_view key) {
    if (!UpdateData(true))
        return 0;
    ddb::CPrintOption scratch;
    CopyToScratchRecord(&scratch);
    const int layout = CLayoutMode::GetLayoutMode(&scratch);
    const std::string_view layoutKey = layout == 1 ? "OUT_IMFN" : layout == 2 ? "OUT_BKLT" : "";
    if (!layoutKey.empty()) {
        const ConflictResultT answer = AskConflict(scratch, key, layoutKey);
        if (answer == CONFLICT_DECLINED)
            return 0;
        if (answer == CONFLICT_RESOLVED)
            if (CPrintOptionPropPage* page =
                    Sheet() != nullptr ? Sheet()->GetPage(layout == 1 ? 29 : 11) : nullptr)
                page->SetOverviewDirty(1);
    }
    return AskConflict(scratch, key, "OUT_SMX") == CONFLICT_DECLINED ? 0 : 1;
}

int CPropOutPut::ResolveFinishingConflicts(int controlId) {
    if (!UpdateData(true))
        return 1;
    FinishingOptionT changed = FinishingOptionT::PerfectBinding;
    for (const FinishingList& list : kFinishingLists)
        if (list.controlId == controlId)
            changed = list.option;
    const rules::FinishingResolution resolution =
        rules::ResolveFinishingConflicts(CurrentFinishing(), changed);
    int result = 1;
    if (resolution.conflict) {
        SetFinishing(resolution.values);
        const std::string text = rules::FormatFinishingConflictMessage(resolution, &FinishingValueText);
        if (platform::ui::AppMessageBox(text, MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2) != IDOK) {
            m_Staple = m_Accepted.staple;
            m_Punch = m_Accepted.punch;
            m_Fold = m_Accepted.fold;
            m_PerfectBinding = m_Accepted.perfectBinding;
            result = 0;
        }
        UpdateData(false);
    }
    AcceptFinishing();
    return result;
}

void CPropOutPut::OnFinishingChanged(FinishingOptionT option) {
    const FinishingList& list = ListOf(option);
    int& position = option == FinishingOptionT::Staple  ? m_Staple
                    : option == FinishingOptionT::Punch ? m_Punch
                    : option == FinishingOptionT::Fold  ? m_Fold
                                                        : m_PerfectBinding;
    const int previous = position; // still the position from before the change
    if (CheckFinishingConflict(list.key)) {
        ResolveFinishingConflicts(list.controlId);
        UpdateFinishingPreview();
    } else {
        position = previous;
        SetPendingFocus(list.controlId);
        UpdateData(false);
    }
    Refresh();
}

void CPropOutPut::OnEditPerfectBinding() {
    if (m_PerfectBinding <= 0)
        return;
    const int selection = static_cast<int>(m_PerfectBindingCombo.SendMessage(CB_GETCURSEL));
    m_PerfectBinding = -1;
    if (Sheet() != nullptr) {
        Sheet()->ReloadStockList(1);
        Sheet()->ReloadOverviewLists();
    }
    FillPerfectBindingList();
    m_PerfectBindingCombo.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(selection));
    Refresh();
    UpdatePerfectBindingComment();
}

int CPropOutPut::CheckDuplexAgainstPaper(int side) {
    if (!UpdateData(true))
        return 0;
    if (AskDuplexAgainstPaper(side) != 0)
        return 1;
    SetPendingFocus(IDC_OUT_DUPLEX);
    m_Duplex = m_Accepted.duplex;
    UpdateData(false);
    return 0;
}

void CPropOutPut::OnDuplexChanged() {
    m_Accepted.duplex = m_Duplex; // the member still holds the position from before the change
    if (CheckDuplexAgainstPaper(0))
        CheckDuplexAgainstPaper(1);
}

void CPropOutPut::OnPunchHolesChanged() {
    UpdateFinishingPreview();
    Refresh();
}

// ---- Validation
// -----------------------------------------------------------------------------------------------------

int CPropOutPut::Validate() {
    if (!CPrintOptionPropPage::Validate())
        return 0;
    m_Accepted.duplex = m_Duplex;
    if (!CheckDuplexAgainstPaper(0) || !CheckDuplexAgainstPaper(1))
        return 0;
    for (const FinishingList& list : kFinishingLists) {
        const rules::FinishingValues before = CurrentFinishing();
        if (CheckFinishingConflict(list.key))
            continue;
        rules::FinishingValues restored = CurrentFinishing();
        restored[list.option] = before[list.option];
        SetFinishing(restored);
        SetPendingFocus(list.controlId);
        UpdateData(false);
        Refresh();
        return 0;
    }
    return 1;
}
