/*
 * Lists the options of page-information kind 13 that are shown and whose conditions hold, and
 * edits the selected one through a single value list. LoadItems builds one item per listed option,
 * taking its entry texts and values from the choice map for the printer model and the record's
 * colour mode. Each list row stores its item's index, so the selection is an item index rather
 * than a row position. The one custom binding loads and stores through SelectedItem, so the value
 * list always follows whichever item is selected. Per-item check states sit in m_BulkChecks
 * (bulk-edit modes) or m_ForceWriteStates (force-write modes), kept in step with m_Items.
 */
#include "PropOtherSettings.h"

#include "OtherSettingsResources.h"

#include "catalog/OptionDisplayText.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "rules/Availability.h"
#include "rules/PageItemRules.h"

#include <algorithm>
#include <map>

namespace {

using namespace sheet;

constexpr int kOtherSettingsKind = 13; // page-information item kind of the options these pages list
constexpr int kNoSelection = -1;

// A reference dynamic_cast throws std::bad_cast when the source is not this page type, so these
// callbacks only work when registered by CPropOtherSettings.
const CPropOtherSettings& PageOf(ListSource& source) {
    return dynamic_cast<const CPropOtherSettings&>(source);
}

// The selected option's position in its value list: the entry whose text is the value text the list shows
// for the record, else the first entry; none without a selection or entries.
ControlValue LoadSelectedValue(ListSource& source, const ddb::CPrintOption& record) {
    const CPropOtherSettings& page = PageOf(source);
    const OtherSettingsItem* item = page.SelectedItem();
    if (item == nullptr || item->ValueTexts.empty())
        return {kNoSelection, {}};
    // Comparing the shown text keeps the selected entry in step with the list's value column,
    // including names from the printer profile. For example, with entries {"Off", "On"} and a
    // record showing "On", the position is 1. A value the list lacks matches no entry and falls to
    // 0.
    const std::string text = page.ItemValueText(*item, record);
    const auto found = std::find(item->ValueTexts.begin(), item->ValueTexts.end(), text);
    return {found != item->ValueTexts.end() ? static_cast<int>(found - item->ValueTexts.begin()) : 0, {}};
}

// The option value of the chosen entry into the selected option.
void StoreSelectedValue(ListSource& source, const ControlValue& value, ddb::CPrintOption& record) {
    const OtherSettingsItem* item = PageOf(source).SelectedItem();
    // An empty or unselected combo gives a negative position and writes nothing, as does any
    // position past the item's values.
    if (item == nullptr || value.number < 0 || value.number >= static_cast<int>(item->Values.size()))
        return;
    WriteRecordInt(record, item->Key, item->Values[static_cast<std::size_t>(value.number)]);
}

// The bulk-edit store of the selected option follows the page's own per-option checks, not a column box.
constexpr PageBinding kOtherSettingsBindings[] = {
    BulkNever(CustomBinding(IDC_OTHER_VALUE, OptionKey{}, BindingKindT::Choice, &LoadSelectedValue,
                            &StoreSelectedValue)),
};

// The two bulk-edit modes that keep one check per option; other bulk modes, such as the 1-bit one,
// keep no states here.
bool IsBulkMode(int mode) {
    return mode == SheetMode_JobBulkEdit || mode == SheetMode_BuildBulkEdit;
}

} // namespace

UI_MESSAGE_MAP(CPropOtherSettings, CPrintOptionPropPage,
               Notify<&CPropOtherSettings::OnItemChanged>(LVN_ITEMCHANGED, IDC_OTHER_LIST))

CPropOtherSettings::CPropOtherSettings() : CPrintOptionPropPage(IDD_PROP_OTHERSETTINGS) {}

std::span<const PageBinding> CPropOtherSettings::GetBindings() const {
    return kOtherSettingsBindings;
}

// The control is subclassed and the items loaded before the base initialisation runs, so the
// binding's callbacks find items already there. The columns and rows are set up only once the
// dialog is initialised.
BOOL CPropOtherSettings::OnInitDialog() {
    m_List.SubclassDlgItem(IDC_OTHER_LIST, this);
    LoadItems();
    CPrintOptionPropPage::OnInitDialog();
    InitItemList();
    return TRUE;
}

bool CPropOtherSettings::IsItemListed(const PageInfoItem& item) {
    if (item.Visibility == 0)
        return false;
    // An item with no first condition is listed unconditionally; otherwise its dependency state
    // over the page type must be nonzero.
    return item.Conditions[0].empty() || GetItemDependencyState(item, GetPageType(), nullptr, 0) != 0;
}

const OtherSettingsItem* CPropOtherSettings::SelectedItem() const {
    if (m_SelectedItem < 0 || m_SelectedItem >= static_cast<int>(m_Items.size()))
        return nullptr;
    return &m_Items[static_cast<std::size_t>(m_SelectedItem)];
}

int CPropOtherSettings::BulkCheckOf(int itemIndex) const {
    return itemIndex >= 0 && itemIndex < static_cast<int>(m_BulkChecks.size())
               ? m_BulkChecks[static_cast<std::size_t>(itemIndex)]
               : 0;
}

// The items and their check states, rebuilt from the page information over the page record. A check state
// follows its option (by key) from the items before; the selection follows its option too, and is gone when
// the option is no longer listed.
void CPropOtherSettings::LoadItems() {
    // Check states are keyed by option rather than position, because the rebuilt list may drop or
    // add items. For example, items A, B, C with checks 1, 0, 1, where B is no longer listed,
    // become A, C with 1, 1.
    std::map<std::string, int> bulkChecks;
    for (std::size_t i = 0; i < m_Items.size() && i < m_BulkChecks.size(); ++i)
        bulkChecks[m_Items[i].Item.OptionKey] = m_BulkChecks[i];
    const std::string selectedKey =
        SelectedItem() != nullptr ? SelectedItem()->Item.OptionKey : std::string();
    m_Items.clear();
    m_BulkChecks.clear();
    m_ForceWriteStates.clear();
    m_SelectedItem = kNoSelection;
    // Resetting the shown item makes the next ShowSelectedItem refill the value list, even for the
    // same option.
    m_ShownItem = kNoSelection;
    // Without a record the page lists nothing and keeps no states.
    if (m_Record == nullptr)
        return;
    const BindingEnv env = GetBindingEnv();
    for (const PageInfoItem& info : m_PageInfo.Items) {
        if (info.ControlKind != kOtherSettingsKind || !IsItemListed(info))
            continue;
        OtherSettingsItem item;
        item.Item = info;
        item.Key = optionmodel::ReadOptionKey(info.OptionKey);
        // The entries depend on the record's colour mode, so a colour-mode change can change an
        // option's entries.
        const ChoiceMap choices(item.Key, env.printerModel, RecordInt(key::CL_CMODE));
        item.ValueTexts.assign(choices.Texts().begin(), choices.Texts().end());
        for (int i = 0; i < choices.Count(); ++i)
            item.Values.push_back(choices.ValueAt(i));
        m_Items.push_back(std::move(item));
        const int index = static_cast<int>(m_Items.size()) - 1;
        // This must follow the push_back, since it indexes the new item. It adds one entry to
        // whichever vector the sheet mode uses, or none.
        AddItemCheckState(index);
        // Outside the bulk modes m_BulkChecks stays empty, so the index check stops a carried
        // value from being written there.
        if (const auto carried = bulkChecks.find(info.OptionKey);
            carried != bulkChecks.end() && index < static_cast<int>(m_BulkChecks.size()))
            m_BulkChecks[static_cast<std::size_t>(index)] = carried->second;
        // The selection goes back to its option by key; if the option is not listed again, the
        // selection stays empty.
        if (!selectedKey.empty() && info.OptionKey == selectedKey)
            m_SelectedItem = index;
    }
}

void CPropOtherSettings::AddItemCheckState(int itemIndex) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(m_Items.size()))
        return;
    const PageInfoItem& item = m_Items[static_cast<std::size_t>(itemIndex)].Item;
    const int mode = SheetMode();
    if (IsBulkMode(mode)) {
        m_BulkChecks.push_back(0);
    } else if (UsesForceWriteColumn()) {
        // The record's option flag becomes the initial state only in the template modes when
        // TemplateCheckRef is 1, or in BuildOpt when CommonCheckRef is 1. Every other case starts
        // at 0, which hides the box.
        const bool initial = (mode == SheetMode_TempEdit || mode == SheetMode_OneBitTemp)
                                 ? item.TemplateCheckRef == 1
                                 : mode == SheetMode_BuildOpt && item.CommonCheckRef == 1;
        m_ForceWriteStates.push_back(initial ? GetOptionFlag(m_Record, item.OptionKey) : 0);
    }
}

void CPropOtherSettings::InitItemList() {
    if (m_List.m_hWnd == nullptr)
        return;
    m_List.SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    RECT client{};
    m_List.GetClientRect(&client);
    // The two columns, caption and value text, split the client width evenly; a 400-pixel list
    // gives 200 each.
    const int half = (client.right - client.left) / 2;
    m_List.InsertColumn(0, "", LVCFMT_LEFT, half);
    m_List.InsertColumn(1, "", LVCFMT_LEFT, half);
    FillItemList();
    ShowSelectedItem();
}

std::string CPropOtherSettings::ItemValueText(const OtherSettingsItem& item,
                                              const ddb::CPrintOption& record) const {
    const BindingEnv env = GetBindingEnv();
    // For profile-named entries the stored value is an entry position. For example, "2" picks
    // ValueTexts[2]. An empty or out-of-range value falls back to the catalog's display text.
    if (item.ProfileTexts == 1) {
        const std::string value = GetOptionValueEx(&record, item.Item.OptionKey, env.printerModel);
        if (!value.empty()) {
            const int position = std::atoi(value.c_str());
            if (position >= 0 && position < static_cast<int>(item.ValueTexts.size()))
                return item.ValueTexts[static_cast<std::size_t>(position)];
        }
    }
    return GetOptionDisplayTextFromPrintOption(&record, item.Item.OptionKey, env.lengthUnit,
                                               env.printerModel);
}

// One row per listed item, its data the item's index; the selected item's row is selected again.
void CPropOtherSettings::FillItemList() {
    if (m_List.m_hWnd == nullptr || m_Record == nullptr)
        return;
    // A counter rather than a flag, so nested fills still mute OnItemChanged. The re-selection
    // below also happens while it is raised, so it does not count as a user selection.
    ++m_FillingList;
    int selectedRow = -1;
    {
        const CRedrawLock held(m_List); // the rows go in with drawing held
        m_List.DeleteAllItems();
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            const OtherSettingsItem& item = m_Items[i];
            // Conditions may have changed since the last LoadItems, so an item can lose its row
            // here. Later rows still carry their own item index as data.
            if (!IsItemListed(item.Item))
                continue;
            const int row = m_List.InsertItem(m_List.GetItemCount(), item.Item.Caption);
            if (row < 0)
                continue;
            m_List.SetItemData(row, static_cast<DWORD_PTR>(i));
            m_List.SetItemText(row, 1, ItemValueText(item, *m_Record));
            if (static_cast<int>(i) == m_SelectedItem)
                selectedRow = row;
        }
    }
    if (selectedRow >= 0) {
        m_List.SetItemState(selectedRow, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_List.EnsureVisible(selectedRow, false);
    } else {
        // When the selected item got no row, the selection is dropped, so the value list cannot
        // edit an option that is no longer shown.
        m_SelectedItem = kNoSelection;
    }
    --m_FillingList;
}

// The value list is filled and shows the record's value when another option is selected (or the items were
// loaded again); while the same option stays selected it keeps what it shows, which a change being checked
// has not yet written.
void CPropOtherSettings::ShowSelectedItem() {
    CWnd* combo = GetDlgItem(IDC_OTHER_VALUE);
    const OtherSettingsItem* item = SelectedItem();
    // With no selection this is always true, so the value list is emptied on each call.
    const bool otherItem = m_ShownItem != m_SelectedItem || item == nullptr;
    m_ShownItem = m_SelectedItem;
    if (combo != nullptr && otherItem) {
        combo->SendMessage(CB_RESETCONTENT);
        if (item != nullptr)
            for (const std::string& text : item->ValueTexts)
                combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    if (item == nullptr) {
        m_ItemCaption.clear();
        m_Description.clear();
        if (combo != nullptr)
            combo->EnableWindow(false);
    } else {
        m_ItemCaption = item->Item.Caption + platform::LoadResString(IDS_FULL_WIDTH_COLON);
        // A positive ExtraValue is the string resource id of the description; zero or less gives
        // no description.
        m_Description = item->Item.ExtraValue > 0
                            ? platform::LoadResString(static_cast<unsigned>(item->Item.ExtraValue))
                            : "";
        UpdateValueComboState();
    }
    // The only binding row is loaded from the record just when the shown option changes.
    if (m_Record != nullptr && otherItem)
        LoadRow(kOtherSettingsBindings[0], *m_Record);
    if (m_hWnd != nullptr) {
        SetDlgItemText(IDC_OTHER_CAPTION, m_ItemCaption);
        SetDlgItemText(IDC_OTHER_DESCRIPTION, m_Description);
        if (otherItem)
            UpdateData(false);
    }
    UpdateItemCheck();
}

void CPropOtherSettings::UpdateValueComboState() {
    const OtherSettingsItem* item = SelectedItem();
    CWnd* combo = GetDlgItem(IDC_OTHER_VALUE);
    if (item == nullptr || combo == nullptr)
        return;
    // Force-write states encode 0 for no box, 1 for unchecked and 2 for checked. In the template
    // modes the box's state is recorded here without limiting the value list.
    const auto index = static_cast<std::size_t>(m_SelectedItem);
    const int boxId = IDC_OTHER_VALUE + rules::CheckBoxIdOffset;
    bool allowed = true;
    switch (SheetMode()) {
        case SheetMode_TempEdit:
        case SheetMode_OneBitTemp:
            if (CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(boxId);
                box != nullptr && index < m_ForceWriteStates.size())
                m_ForceWriteStates[index] = box->IsChecked() ? 2 : 1;
            break;
        case SheetMode_BuildOpt:
            // A CommonCheckRef of -1 always disables the value list, and 0 leaves it free. Any
            // other value ties enabling to the force-write box being checked.
            if (item->Item.CommonCheckRef == -1) {
                allowed = false;
            } else if (item->Item.CommonCheckRef != 0) {
                CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(boxId);
                if (box != nullptr && index < m_ForceWriteStates.size()) {
                    m_ForceWriteStates[index] = box->IsChecked() ? 2 : 1;
                    allowed = box->IsChecked();
                }
            }
            break;
        case SheetMode_BuildEdit: {
            const ddb::CPrintOption* reference = Sheet() != nullptr ? Sheet()->GetReferenceJob() : nullptr;
            // In build editing, the option needs an ImpositionLock of at least 1, and the
            // reference job must not flag it as 2.
            allowed = item->Item.ImpositionLock >= 1 && GetOptionFlag(reference, item->Item.OptionKey) != 2;
            break;
        }
        case SheetMode_JobBulkEdit:
        case SheetMode_BuildBulkEdit:
            // The bulk-edit box is a plain check box here; its state is copied into the selected
            // item's entry.
            if (CWnd* box = GetDlgItem(boxId); box != nullptr && index < m_BulkChecks.size())
                m_BulkChecks[index] = box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
            break;
        default:
            break;
    }
    // Without a record the option counts as available, leaving only the mode rules above.
    const int available = m_Record != nullptr ? IsOptionAvailable(m_Record, item->Item.OptionKey,
                                                                  GetPrinterModel(), SheetMode())
                                              : 1;
    combo->EnableWindow(available == 1 && allowed);
}

void CPropOtherSettings::UpdateItemCheck() {
    const int boxId = IDC_OTHER_VALUE + rules::CheckBoxIdOffset;
    const int mode = SheetMode();
    // With nothing selected, the mode's check box is hidden rather than left showing a previous
    // option's state.
    if (SelectedItem() == nullptr) {
        if (IsBulkMode(mode)) {
            if (CWnd* box = GetDlgItem(boxId))
                box->ShowWindow(SW_HIDE);
        } else if (UsesForceWriteColumn()) {
            if (CForceWriteCheckBoxManager* box = CPrintOptionPropPage::FindForceWriteCheckBox(boxId))
                box->SetVisible(false);
        }
        return;
    }
    const auto index = static_cast<std::size_t>(m_SelectedItem);
    if (IsBulkMode(mode)) {
        if (CWnd* box = GetDlgItem(boxId)) {
            if (index < m_BulkChecks.size())
                box->SendMessage(BM_SETCHECK, m_BulkChecks[index] != 0 ? BST_CHECKED : BST_UNCHECKED);
            box->ShowWindow(SW_SHOW);
        }
    } else if (UsesForceWriteColumn()) {
        CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(boxId);
        if (box != nullptr && index < m_ForceWriteStates.size()) {
            // An option whose force-write state is 0 shows no box.
            box->SetVisible(m_ForceWriteStates[index] != 0);
            box->UpdateView();
        }
    }
}

// The page's one force-write box is the framework's box of the value list; it shows the state of the
// selected option.
CForceWriteCheckBoxManager* CPropOtherSettings::FindForceWriteCheckBox(int boxId) {
    // A boxId of 0, or one that is just the offset, means no control was named.
    if (boxId == 0 || boxId == rules::CheckBoxIdOffset)
        return nullptr;
    CForceWriteCheckBoxManager* box =
        CPrintOptionPropPage::FindForceWriteCheckBox(IDC_OTHER_VALUE + rules::CheckBoxIdOffset);
    if (box == nullptr)
        return nullptr;
    // Whatever boxId is, the returned box is the value list's. boxId only picks which item's
    // stored state, if nonzero, sets its checked mark.
    for (std::size_t i = 0; i < m_Items.size() && i < m_ForceWriteStates.size(); ++i)
        if (m_Items[i].Item.ControlId + rules::CheckBoxIdOffset == boxId && m_ForceWriteStates[i] > 0) {
            box->SetChecked(m_ForceWriteStates[i] == 2);
            break;
        }
    return box;
}

void CPropOtherSettings::SetItemTextsFromProfile(int itemIndex, const std::vector<std::string>& names,
                                                 const std::string& numberedFormat) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(m_Items.size()))
        return;
    std::vector<std::string>& texts = m_Items[static_cast<std::size_t>(itemIndex)].ValueTexts;
    std::size_t next = 0;
    // Only entries equal to the format filled with their own position are replaced, each taking
    // the next name. For example, with names {"1-Alpha", "2-Beta"}, positions 1 and 2 are renamed
    // and position 3 keeps its numbered text.
    for (std::size_t position = 0; position < texts.size() && next < names.size(); ++position)
        if (texts[position] == platform::FormatPrintf(numberedFormat, {static_cast<int>(position)}))
            texts[position] = names[next++];
}

// The items are loaded again from the page information over the page record (their conditions may have
// changed), the profile names the entries of OT_ATRPRS, and the list shows the record's values.
void CPropOtherSettings::RefillLists() {
    LoadItems();
    if (Sheet() != nullptr && Sheet()->m_ProfileEnabled != 0)
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            if (m_Items[i].Item.OptionKey != key::OT_ATRPRS)
                continue;
            catalog::StringList names;
            // If the profile cannot fill the list, the entries keep their catalog texts and
            // ProfileTexts stays as LoadItems left it.
            if (!Sheet()->FillValueListFromProfile(nullptr, key::OT_ATRPRS, &names, 1))
                continue;
            if (names.empty()) {
                // No names means the stored value is read through the catalog's text, not as an
                // entry position.
                m_Items[i].ProfileTexts = 0;
                continue;
            }
            SetItemTextsFromProfile(static_cast<int>(i), std::vector<std::string>(names.begin(), names.end()),
                                    platform::LoadResString(IDS_NUMBERED_EXTRA_SETTING_FILE));
            m_Items[i].ProfileTexts = 1;
        }
    FillItemList();
}

void CPropOtherSettings::LoadFromRecord() {
    // The items are rebuilt before the base load, so the binding reads the record against the
    // current option list.
    RefillLists();
    CPrintOptionPropPage::LoadFromRecord();
}

void CPropOtherSettings::Refresh() {
    // The controls' values are taken into the page first; if that fails, the refresh stops.
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    CPrintOptionPropPage::Refresh();
    ShowSelectedItem();
}

void CPropOtherSettings::OnItemChanged(NMHDR* header, LRESULT* result) {
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    // Only state changes made by the user are handled; changes during a fill are ignored.
    if (m_FillingList != 0 || (change->uChanged & LVIF_STATE) == 0)
        return;
    const int row = m_List.GetNextItem(-1, LVNI_SELECTED);
    // The item comes from the row's data, not its position, so hidden rows above it do not shift
    // the selection.
    m_SelectedItem = row >= 0 ? static_cast<int>(m_List.GetItemData(row)) : kNoSelection;
    UpdateItemCheck();
    ShowSelectedItem();
}

// The one question of a chosen value is noise reduction for photographs against APPE; whatever else the page
// lists is taken as chosen. A refusal puts the list back.
int CPropOtherSettings::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    const OtherSettingsItem* item = SelectedItem();
    // The position chosen in the value list. Options other than OUT_INR, and positions with no
    // value, are accepted as they are (1).
    const int position = BindingNumber(row.controlId);
    if (item == nullptr || item->Key != key::OUT_INR || position < 0 ||
        position >= static_cast<int>(item->Values.size()))
        return 1;
    // The option value, not the entry position, is passed to the question.
    return CheckNoiseReductionVsApPE(item->Values[static_cast<std::size_t>(position)]);
}

// The chosen value goes into the record at once, and the list shows it.
void CPropOtherSettings::OnBindingChanged(const PageBinding& row) {
    if (m_Record != nullptr)
        StoreRow(row, *m_Record, sheet::StoreT::WhatChanged);
    FillItemList();
}

// Every listed option takes its default value (as a value); an unset default takes the first entry.
void CPropOtherSettings::ShowDefaults() {
    CPrintOptionPropPage::ShowDefaults();
    if (m_Record == nullptr)
        return;
    // The items are loaded again so the defaults apply to the options listed now, with their
    // current values.
    LoadItems();
    for (const OtherSettingsItem& item : m_Items) {
        if (item.Values.empty())
            continue;
        const int value = GetDefaultValue(item.Key);
        // For example, an OT_IGOP default of -1 writes Values[0], the first entry's value.
        WriteRecordInt(*m_Record, item.Key, value < 0 ? item.Values.front() : value);
    }
    FillItemList();
    ShowSelectedItem();
}

int CPropOtherSettings::IsControlLumpChecked(int controlId) {
    // An edited mark makes every control count as checked.
    if (HasEditedMark())
        return 1;
    // Outside the bulk modes m_BulkChecks is empty, so every control reports 0.
    for (std::size_t i = 0; i < m_Items.size() && i < m_BulkChecks.size(); ++i)
        if (m_Items[i].Item.ControlId == controlId)
            return m_BulkChecks[i];
    return 0;
}

void CPropOtherSettings::ClearEditedMark() {
    if (!HasEditedMark() || m_BulkChecks.empty())
        return;
    // Clearing the edited mark turns it into a check on every option, so each stays marked for the
    // bulk store.
    std::fill(m_BulkChecks.begin(), m_BulkChecks.end(), 1);
    SetEditedMark(0);
}

int CPropOtherSettings::IsCheckLocked() {
    const OtherSettingsItem* item = SelectedItem();
    // Only an ImpositionLock of 2 on the selected option locks its check; with no selection
    // nothing is locked.
    return item != nullptr && item->Item.ImpositionLock == 2 ? 1 : 0;
}
