// The page base's item look-ups, item rules and control states (Refresh: which items show and are enabled,
// and where they sit beside the check column and below the note bar), the caption labels of group heads and
// context help. The check column's boxes and the note bar themselves are made in PageCheckColumn.cpp.
#include "sheet/PrintOptionPropPage.h"
#include "platform/Spans.h"
#include "PageItemKinds.h"

#include "device/LayoutMode.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "platform/ui/Services.h"
#include "rules/Availability.h"
#include "rules/LumpCheckManager.h"
#include "controls/PageListCtrl.h"
#include "resources/StringIds.h"
#include "sheet/PageParts.h"

using namespace sheet::items;

namespace {

// Every caption label created for a group head shares this one child id; labels are found through
// m_Anchors, not by id.
constexpr UINT kAnchorLabelId = 0xFFFF;

} // namespace

// ---- Item look-ups ----

int CPrintOptionPropPage::GetOptionItem(int controlId, PageInfoItem* out) const {
    // A null output pointer counts as not found.
    if (out == nullptr)
        return 0;
    // Takes the first item with a matching control id and copies it out, without the colour-mode
    // filter that FindItemIndex applies.
    for (const PageInfoItem& item : m_PageInfo.Items) {
        if (item.ControlId == controlId) {
            *out = item;
            return 1;
        }
    }
    return 0;
}

CPrintOptionPropPage::ItemPlace CPrintOptionPropPage::PlaceOfItem(int controlId, ItemPlace fixed) const {
    // An item's own place is used only when its right edge lies beyond its left. For example, left
    // 10 and right 60 give a width of 50; otherwise the caller's fixed place is returned.
    if (PageInfoItem item; GetOptionItem(controlId, &item) && item.PlaceRight > item.PlaceLeft)
        return {item.PlaceTop, item.PlaceLeft, item.PlaceRight - item.PlaceLeft};
    return fixed;
}

// Finds the first item that matches both the control id and the effective colour mode.
int CPrintOptionPropPage::FindItemIndex(const PageInfoPage& page, int controlId) {
    for (std::size_t i = 0; i < page.Items.size(); ++i)
        if (page.Items[i].ControlId == controlId && MatchesColourModes(page.Items[i].ColorModes))
            return static_cast<int>(i);
    // Returns the item count, not -1, when nothing matches, so callers test the result against the
    // size.
    return static_cast<int>(page.Items.size());
}

// Matches on control id alone and returns an empty key when no item uses the id.
std::string CPrintOptionPropPage::GetItemKeyByControl(const PageInfoPage& page, int controlId) {
    for (const PageInfoItem& item : page.Items)
        if (item.ControlId == controlId)
            return item.OptionKey;
    return {};
}

std::string CPrintOptionPropPage::GetItemCaption(int controlId) {
    const int index = FindItemIndex(m_PageInfo, controlId);
    // An out-of-range index, the not-found result of FindItemIndex, gives an empty caption.
    return index < static_cast<int>(m_PageInfo.Items.size()) ? m_PageInfo.Items[index].Caption
                                                             : std::string();
}

// Items of the non-option kind, and items without a caption, never pass. With withKey nonzero, an
// item also needs an option key.
int CPrintOptionPropPage::ValidateItemText(const PageInfoItem& item, int withKey) {
    if (item.ControlKind == kKindNotOption || item.Caption.empty())
        return 0;
    return withKey == 0 || !item.OptionKey.empty() ? 1 : 0;
}

// Controls live directly on the page. GetControl goes through this method and returns null until
// the page's window exists.
CWnd* CPrintOptionPropPage::GetControlParent() {
    return this;
}

CWnd* CPrintOptionPropPage::GetControl(int controlId) {
    CWnd* parent = GetControlParent();
    if (parent == nullptr || parent->m_hWnd == nullptr)
        return nullptr;
    return parent->GetDlgItem(controlId);
}

CWnd* CPrintOptionPropPage::GetPaneOfControl(int) {
    return this;
}

// GW_CHILD asks this page for its first child; any other relation steps from the given window, and
// a null start ends the walk.
CWnd* CPrintOptionPropPage::GetChildWindow(UINT relation, CWnd* from) {
    if (relation == GW_CHILD)
        return m_hWnd != nullptr ? GetWindow(GW_CHILD) : nullptr;
    return from != nullptr ? from->GetWindow(relation) : nullptr;
}

// The sheet's font is applied only when the sheet exists and has one; otherwise the template font
// stays.
void CPrintOptionPropPage::ApplySheetFont() {
    HFONT font = Sheet() != nullptr ? Sheet()->GetDialogFont() : nullptr;
    if (font != nullptr)
        ApplyFontToWindow(this, font);
}

// Any flag other than 1, including 0 and 2, counts as not clear.
int CPrintOptionPropPage::IsOptionFlagNotClear(OptionKey key) const {
    return GetOptionFlag(m_Record, key) != 1 ? 1 : 0;
}

// With no lump buttons this reports 1, as if the first button were checked.
int CPrintOptionPropPage::IsFirstLumpButtonChecked() const {
    return m_LumpButtons.empty() ? 1 : (m_LumpButtons.front()->GetCheck() == BST_CHECKED ? 1 : 0);
}

int CPrintOptionPropPage::UsesForceWriteColumn() const {
    return rules::UsesForceWriteColumn(SheetMode()) ? 1 : 0;
}

// Both check-column modes push controls by the same amount, 50 right and 10 down; any other mode
// gives no push.
SIZE CPrintOptionPropPage::CheckColumnPush() const {
    const int mode = SheetMode();
    if (rules::UsesLumpColumn(mode) || rules::UsesForceWriteColumn(mode))
        return SIZE{kColumnShift, kColumnDrop};
    return SIZE{0, 0};
}

int CPrintOptionPropPage::WantsForceWriteBox(int templateBoxId, int buildBoxId) const {
    return rules::WantsForceWriteBox(SheetMode(), templateBoxId, buildBoxId) ? 1 : 0;
}

// ---- Item rules ----

rules::ItemRuleInputs CPrintOptionPropPage::GetItemRuleInputs() const {
    rules::ItemRuleInputs inputs;
    // Rules read the sheet's working option when there is a sheet, and the page's own record only
    // without one.
    inputs.record = Sheet() != nullptr ? &Sheet()->m_WorkingOption : m_Record;
    inputs.printerModel = GetPrinterModel();
    inputs.sheetMode = SheetMode();
    if (Sheet() != nullptr) {
        inputs.colourMode = Sheet()->m_ColourMode;
        inputs.colourKind = Sheet()->GetColourKind();
        inputs.colourKindSpecial = Sheet()->IsColourKindSpecial() != 0;
        // Without a sheet, the colour and host inputs keep the defaults of ItemRuleInputs.
        inputs.hostId = Sheet()->m_HostId;
    }
    return inputs;
}

int CPrintOptionPropPage::GetEffectiveColourMode() const {
    rules::ItemRuleInputs inputs = GetItemRuleInputs();
    inputs.record = m_Record; // the flag of the page's own record decides
    return rules::EffectiveColourMode(inputs);
}

int CPrintOptionPropPage::MatchesColourModes(std::string_view colourModes) {
    return rules::MatchesColourModes(colourModes, GetEffectiveColourMode()) ? 1 : 0;
}

int CPrintOptionPropPage::MatchesPrinterModel(std::string_view printerModels) {
    return rules::MatchesPrinterModel(printerModels, GetPrinterModel()) ? 1 : 0;
}

int CPrintOptionPropPage::ListContainsSheetId(std::string_view list) {
    // Without a sheet, host id 0 is tested against the list.
    return rules::ListContainsSheetId(list, Sheet() != nullptr ? Sheet()->m_HostId : 0) ? 1 : 0;
}

int CPrintOptionPropPage::EvaluateCondition(int pageType, std::string_view condition) {
    return rules::EvaluateCondition(GetItemRuleInputs(), pageType, condition);
}

int CPrintOptionPropPage::GetItemDependencyState(const PageInfoItem& item, int pageType, CWnd* control,
                                                 int apply) {
    // Times the condition evaluation under the named span.
    MORVEK_SPAN("item rules: conditions");
    const rules::DependencyState state = rules::EvaluateItemDependency(GetItemRuleInputs(), item, pageType);
    // Items with no dependency rule in use report 0 and are left untouched.
    if (!state.used)
        return 0;
    // Evaluate-only rules, and calls without a control such as IsItemShown, only compute the
    // result and change no window.
    if (state.kind == rules::ItemDependency_Evaluate || control == nullptr)
        return rules::DependencyResult(state, control != nullptr);
    switch (state.kind) {
        case rules::ItemDependency_Caption:
            // Caption and position changes are applied only while m_ValuesLoaded is set, which
            // Refresh clears at its end.
            if (m_ValuesLoaded && state.value != 0)
                control->SetWindowText(item.Caption);
            break;
        case rules::ItemDependency_Position:
            if (m_ValuesLoaded) {
                // Value 1 places the control at the item's dialog-unit rectangle. Value 2 shows it
                // and moves it by the item's width and height fields, used as an offset.
                if (state.value == 1) {
                    RECT rect{item.PlaceLeft, item.PlaceTop, item.PlaceRight, item.PlaceBottom};
                    GetControlParent()->MapDialogRect(&rect);
                    control->MoveWindow(rect);
                } else if (state.value == 2) {
                    control->ShowWindow(SW_SHOWDEFAULT);
                    MoveControlBy(control, item.PlaceRight - item.PlaceLeft,
                                  item.PlaceBottom - item.PlaceTop);
                }
                // Any position change is followed by the note-bar offset, so the control stays
                // below the bar.
                OffsetForNoteBar(control);
            }
            break;
        case rules::ItemDependency_Visibility:
            // Value 0 hides the control; value 2 shows it but disabled, through its caption label
            // when it has one.
            control->ShowWindow(state.value == 0 ? SW_HIDE : SW_SHOW);
            if (state.value == 2)
                EnableWithBox(control, false);
            break;
        default:
            break;
    }
    // Only callers that pass apply also move or show the check-column box that belongs to the
    // item.
    if (apply)
        ApplyItemState(item, control, state.kind, state.value);
    // Reaching here means the control was acted on, so the result is built with the control flag
    // set.
    return rules::DependencyResult(state, true);
}

void CPrintOptionPropPage::ApplyItemState(const PageInfoItem& item, CWnd* control, int kind, int value) {
    CWnd* lumpBox = nullptr;
    CForceWriteCheckBoxManager* forceWrite = nullptr;
    // The lump column wins when its boxes were created. The force-write column is used only
    // without it, and in any other mode there is nothing to do.
    if (m_LumpCreated) {
        const int boxId = rules::LumpBoxIdOf(item);
        lumpBox = boxId != 0 ? GetControlParent()->GetDlgItem(boxId) : nullptr;
    } else if (!UsesForceWriteColumn()) {
        return;
    } else if (item.TemplateCheckRef == 1) {
        // Only items marked for a template check box have a force-write box, found at the control
        // id plus the check-box offset.
        forceWrite = FindForceWriteCheckBoxById(item.ControlId + rules::CheckBoxIdOffset);
    }
    // On the first refresh, a hidden result pulls the control back out of the check-column layout:
    // 50 left and 10 + 28 = 38 up.
    if ((kind == 0 || kind == rules::ItemDependency_Caption) && m_FirstRefresh && value == 0)
        MoveControlBy(control, -kColumnShift, -(kColumnDrop + kNoteBarHeight));
    if (kind == rules::ItemDependency_Position && value != 0) {
        // With values loaded, the control first takes the check-column shift; the box row is then
        // lined up with the control's top.
        if (m_ValuesLoaded)
            ShiftForCheckColumn(item, control);
        const RECT controlRect = RectIn(control, GetControlParent());
        if (lumpBox != nullptr) {
            const RECT box = RectIn(lumpBox, GetControlParent());
            // Only the box's vertical position follows the control; its left edge and size stay.
            lumpBox->MoveWindow(box.left, controlRect.top, box.right - box.left, box.bottom - box.top);
        } else if (forceWrite != nullptr && forceWrite->GetCheckBox().m_hWnd != nullptr) {
            const RECT box = RectIn(&forceWrite->GetCheckBox(), GetControlParent());
            forceWrite->GetCheckBox().MoveWindow(box.left, controlRect.top, box.right - box.left,
                                                 box.bottom - box.top);
        }
        // Value 1 placed the control at absolute dialog units, which lack the column's rightward
        // shift, so 50 pixels are added back.
        if (m_ValuesLoaded && value == 1)
            MoveControlBy(control, kColumnShift, 0);
    }
    // In the force-write column, visibility reaches the boxes only while the sheet's check state
    // is set.
    if (kind == rules::ItemDependency_Visibility &&
        (!UsesForceWriteColumn() || (Sheet() != nullptr && Sheet()->m_CheckState != 0))) {
        // Value 2 shows the control disabled, but its check box is hidden just as for value 0.
        const bool show = value != 0 && value != 2;
        if (lumpBox != nullptr) {
            auto* button = dynamic_cast<CLumpCheckButton*>(CWnd::FromHandlePermanent(lumpBox->m_hWnd));
            const std::string key = button != nullptr ? button->GetKey() : item.OptionKey;
            CLumpCheckManager* manager = CLumpCheckManager::GetInstance();
            // A key with no group shows its box. A grouped key follows the group's check only when
            // the group's value is above zero; otherwise the box is left as it is.
            const std::string group = manager->GetGroupKey(key);
            if (!show)
                lumpBox->ShowWindow(SW_HIDE);
            else if (group.empty())
                lumpBox->ShowWindow(SW_SHOW);
            else if (manager->GetValue(group) > 0)
                lumpBox->ShowWindow(manager->IsChecked(group) ? SW_SHOW : SW_HIDE);
        }
        if (forceWrite != nullptr) {
            if (show) {
                // A box that was hidden takes its check from the record's flag when shown again,
                // with flag 2 meaning checked, so stale state is not shown.
                if (!forceWrite->GetCheckBox().IsWindowVisible())
                    forceWrite->SetChecked(GetOptionFlag(m_Record, forceWrite->GetKey()) == 2 ? 1 : 0);
                forceWrite->SetVisible(1);
            } else {
                forceWrite->SetVisible(0);
            }
        }
    }
}

void CPrintOptionPropPage::ApplyModelVisibility(const PageInfoItem& item, CWnd* control) {
    // Items without a model list keep their visibility; otherwise the control shows only for a
    // matching printer model.
    if (control != nullptr && !item.PrinterModels.empty())
        control->ShowWindow(MatchesPrinterModel(item.PrinterModels) ? SW_SHOW : SW_HIDE);
}

int CPrintOptionPropPage::IsItemShown(int itemIndex, int pageType) {
    // Out-of-range indexes report 0. Otherwise the rule result is computed with no control, so
    // nothing on screen changes.
    if (itemIndex < 0 || itemIndex >= static_cast<int>(m_PageInfo.Items.size()))
        return 0;
    return GetItemDependencyState(m_PageInfo.Items[itemIndex], pageType, nullptr, 0);
}

int CPrintOptionPropPage::IsControlEnabled(int controlId) {
    const int mode = SheetMode();
    PageInfoItem item;
    // Before the window exists, and in sheet modes 7 and 10, the answer comes from the
    // availability rules for the item's key instead of the control's enabled state.
    if ((m_hWnd == nullptr || mode == 7 || mode == 10) && GetOptionItem(controlId, &item) &&
        !item.OptionKey.empty())
        return IsOptionAvailable(Sheet() != nullptr ? &Sheet()->m_WorkingOption : m_Record, item.OptionKey,
                                 GetPrinterModel(), mode);
    CWnd* control = GetControl(controlId);
    // A control that cannot be found counts as disabled.
    return control != nullptr && control->IsWindowEnabled() ? 1 : 0;
}

CStatic* CPrintOptionPropPage::FindAnchorLabel(int controlId) {
    // Before the caption labels are created, or after they are cleared, no control has a label.
    if (!m_Anchors)
        return nullptr;
    for (AnchorEntry& entry : *m_Anchors)
        if (entry.controlId == controlId && entry.label && entry.label->m_hWnd != nullptr)
            return entry.label.get();
    return nullptr;
}

void CPrintOptionPropPage::EnableWithBox(CWnd* control, bool enable) {
    if (control == nullptr)
        return;
    // A group head with a caption label stays disabled itself, so enabling it only changes how its
    // label looks.
    if (CStatic* label = FindAnchorLabel(control->GetDlgCtrlID())) {
        control->EnableWindow(false); // the head keeps its own control disabled; the label carries the state
        label->EnableWindow(enable);
        return;
    }
    control->EnableWindow(enable);
}

void CPrintOptionPropPage::EnableByRules(CWnd* control, std::string_view key,
                                         const ddb::CPrintOption* record) {
    EnableWithBox(control, IsOptionAvailable(record, key, GetPrinterModel(), SheetMode()) != 0);
}

void CPrintOptionPropPage::DisableAllControls() {
    // Walks every child of the page; on the info page the keep-enabled control is skipped.
    for (CWnd* child = GetChildWindow(GW_CHILD); child != nullptr; child = GetChildWindow(GW_HWNDNEXT, child))
        if (!(GetPageType() == PageType_Info &&
              child->GetDlgCtrlID() == static_cast<int>(IDC_PAGE_KEEP_ENABLED)))
            child->EnableWindow(false);
}

void CPrintOptionPropPage::MoveControlBy(CWnd* control, int dx, int dy) {
    // Measures in the control's own parent co-ordinates, falling back to the page, and keeps its
    // size while moving it.
    const RECT rect = RectIn(control, control->GetParent() != nullptr ? control->GetParent() : this);
    control->MoveWindow(rect.left + dx, rect.top + dy, rect.right - rect.left, rect.bottom - rect.top);
}

// The controls are read back first, so the rules see what the page shows.
void CPrintOptionPropPage::Refresh() {
    MORVEK_SPAN("page: refresh");
    // A failed read-back from the controls stops the refresh before any state changes.
    if (m_hWnd != nullptr && !UpdateData(true))
        return;
    ddb::CPrintOption scratch;
    // The scratch copy holds the record as the controls now show it, and the enabling rules below
    // read it.
    CopyToScratchRecord(&scratch);
    // The force-write boxes are reloaded from the record's flags only once per set flag, and the
    // flag is cleared afterwards.
    if (m_BuildCommonFlag && HasForceWriteCheckBoxes()) {
        for (const auto& box : m_ForceWriteBoxes) {
            box->SetChecked(GetOptionFlag(m_Record, box->GetKey()) == 2 ? 1 : 0);
            box->UpdateView();
        }
        m_BuildCommonFlag = 0;
    }
    // The first-refresh flag is captured here because it is cleared near the end, while the
    // one-time layout steps below still need it.
    const bool first = m_FirstRefresh != 0;
    if (first)
        ApplySheetFont();
    const int pageType = GetPageType();
    for (const PageInfoItem& item : m_PageInfo.Items) {
        // Non-option items have no control to drive.
        if (item.ControlKind == kKindNotOption)
            continue;
        CWnd* control = GetControl(item.ControlId);
        if (control == nullptr)
            continue;
        // Template visibility, placement and check-column shifting happen only on the first
        // refresh; later refreshes only re-enable and re-evaluate.
        if (first)
            ApplyItemVisibility(item, control);
        RefreshItemsForMode(item, control, scratch);
        // Visibility 2 forces the control disabled after the mode rules, whatever those decided.
        if (item.Visibility == 2)
            EnableWithBox(control, false);
        // With conflict checking off, visibility-1 items are re-enabled. With the host flag set
        // instead, everything is disabled except group heads without a lump check.
        if (Sheet() != nullptr && Sheet()->m_NoConflictCheck != 0) {
            if (item.Visibility == 1)
                EnableWithBox(control, true);
        } else if (Sheet() != nullptr && Sheet()->m_HostFlag1 != 0) {
            if (!(item.ControlKind == kKindGroupHead && item.LumpCheckRef == 0))
                EnableWithBox(control, false);
        }
        // Conditions are applied last, so their show, hide and move results override the mode
        // rules for the item.
        if (!item.Conditions[0].empty())
            GetItemDependencyState(item, pageType, control, 1);
        if (m_PrinterChanged)
            ApplyModelVisibility(item, control);
    }
    // The caption, note bar and offsets are created once, after every item's first placement.
    if (first) {
        CreateCheckColumnCaption();
        CreateNoteBar();
        OffsetItemsForNoteBar();
    }
    m_FirstRefresh = 0;
    // Clearing this stops later refreshes from re-applying condition positions, which are relative
    // moves.
    m_ValuesLoaded = 0;
    ShowRipTypeLabel(nullptr);
    // A locked spool option is disabled after the rules, so no rule can re-enable it.
    if (IsSpoolOptionLocked())
        EnableSpoolOptions(0);
    ApplyRowLooks();
}

// What the rows' controls show beyond their values: an extended combo's inner list follows the combo's
// enabled state, and a stock row shows its edit outside the job modes and its combo in them.
void CPrintOptionPropPage::ApplyRowLooks() {
    MORVEK_SPAN("page: row looks");
    if (m_hWnd == nullptr)
        return;
    for (const sheet::PageBinding& row : GetBindings()) {
        // Rows whose controls are not on this page are skipped.
        if (!IsRowPresent(row))
            continue;
        if (row.kind == sheet::BindingKindT::Stock) {
            // In job mode the stock row's edit, its control id, is hidden; otherwise its combo is
            // hidden.
            if (CWnd* unused = GetControl(IsJobMode() ? row.controlId : row.stock.comboId))
                unused->ShowWindow(SW_HIDE);
            continue;
        }
        if (CWnd* control = RowWindow(row))
            sheet::FollowEnabledState(*control);
    }
}

void CPrintOptionPropPage::RefreshItemsForMode(const PageInfoItem& item, CWnd* control,
                                               const ddb::CPrintOption& scratch) {
    MORVEK_SPAN("item rules: mode states");
    const int mode = SheetMode();
    const int checkState = Sheet() != nullptr ? Sheet()->m_CheckState : 0;
    // The colour and model matches are computed once, because most mode branches hide boxes on a
    // mismatch.
    const bool coloursMatch = MatchesColourModes(item.ColorModes) != 0;
    const bool modelMatches = MatchesPrinterModel(item.PrinterModels) != 0;
    switch (mode) {
        case SheetMode_TempEdit:
        case SheetMode_OneBitTemp: {
            // Template modes only drive force-write boxes: items without a template check, or
            // hidden items, keep their state, and their control's enabling is not touched here.
            if (item.TemplateCheckRef != 1 || item.Visibility == 0)
                return;
            CForceWriteCheckBoxManager* box =
                FindForceWriteCheckBox(item.ControlId + rules::CheckBoxIdOffset);
            if (box == nullptr)
                return;
            if (!coloursMatch || !modelMatches)
                box->SetVisible(0);
            else
                box->SetVisible(checkState != 0 &&
                                !(GetPageType() == PageType_SoftProof && !control->IsWindowEnabled()));
            return;
        }
        case SheetMode_BuildOpt: {
            // CommonCheckRef -1 marks an item that is always disabled in this mode.
            if (item.CommonCheckRef == -1) {
                EnableWithBox(control, false);
                return;
            }
            CForceWriteCheckBoxManager* box = nullptr;
            if (item.CommonCheckRef == 1) {
                box = FindForceWriteCheckBox(item.ControlId + rules::CheckBoxIdOffset);
                if (box != nullptr) {
                    // A hidden item whose colours match, or any item for another printer model,
                    // loses its box and skips the enabling below.
                    if ((item.Visibility == 0 && coloursMatch) || !modelMatches) {
                        box->SetVisible(0);
                        return;
                    }
                    box->SetVisible(checkState != 0);
                    // Lock values 2 and 3 reload the box's check from the record's flag while a
                    // build-common reload is pending.
                    if (m_BuildCommonFlag && (item.ImpositionLock == 2 || item.ImpositionLock == 3))
                        box->SetChecked(GetOptionFlag(m_Record, item.OptionKey) == 2 ? 1 : 0);
                }
            }
            // An item without its own box is governed by the box of the control its CommonCheckRef
            // names.
            if (box == nullptr)
                box = FindForceWriteCheckBox(item.CommonCheckRef + rules::CheckBoxIdOffset);
            // An unchecked governing box, while check state is set, disables the control;
            // otherwise the availability rules decide.
            if (box != nullptr && checkState != 0 && !box->IsChecked())
                EnableWithBox(control, false);
            else
                EnableByRules(control, item.OptionKey, &scratch);
            return;
        }
        case SheetMode_JobBulkEdit:
        case SheetMode_OneBitBulkEdit: {
            if (item.Visibility == 0)
                return;
            const int boxId = rules::LumpBoxIdOf(item);
            // Items without a lump box are enabled by the rules alone.
            CWnd* box = boxId != 0 ? GetControlParent()->GetDlgItem(boxId) : nullptr;
            if (box == nullptr) {
                EnableByRules(control, item.OptionKey, &scratch);
                return;
            }
            if (!coloursMatch || !modelMatches) {
                box->ShowWindow(SW_HIDE);
                return;
            }
            box->ShowWindow(SW_SHOW);
            EnableByRules(control, item.OptionKey, &scratch);
            auto* button = dynamic_cast<CLumpCheckButton*>(CWnd::FromHandlePermanent(box->m_hWnd));
            if (button == nullptr)
                return;
            CLumpCheckManager* manager = CLumpCheckManager::GetInstance();
            const std::string key = button->GetKey();
            // The button mirrors the lump manager's stored check for its key, when the manager has
            // one.
            if (manager->Contains(key))
                button->SetCheck(manager->IsChecked(key) ? BST_CHECKED : BST_UNCHECKED);
            const std::string group = manager->GetGroupKey(key);
            // A grouped box follows its group's check only when the group's value is above zero.
            if (!group.empty() && manager->GetValue(group) > 0)
                box->ShowWindow(manager->IsChecked(group) ? SW_SHOW : SW_HIDE);
            return;
        }
        case SheetMode_BuildEdit:
        case SheetMode_BuildBulkEdit: {
            bool checked = true;
            // In bulk build editing, an unchecked lump box disables the item; without a box the
            // item counts as checked.
            if (mode == SheetMode_BuildBulkEdit) {
                const int boxId = rules::LumpBoxIdOf(item);
                if (CWnd* box = boxId != 0 ? GetControlParent()->GetDlgItem(boxId) : nullptr)
                    checked = box->SendMessage(BM_GETCHECK) == BST_CHECKED;
            }
            // Items with neither a positive lock nor a positive common reference are never
            // editable here.
            if ((item.ImpositionLock < 1 && item.CommonCheckRef < 1) || !checked) {
                EnableWithBox(control, false);
                return;
            }
            const ddb::CPrintOption* reference = Sheet() != nullptr ? Sheet()->GetReferenceJob() : nullptr;
            std::string key = item.OptionKey;
            // A reference other than 1 names another control, whose option key gives the flag to
            // read. An empty key there keeps the item's own key.
            if (item.CommonCheckRef != 1) {
                const std::string other = GetItemKeyByControl(m_PageInfo, item.CommonCheckRef);
                if (!other.empty())
                    key = other;
            }
            // Flag 2 locks the control; any other flag falls back to the availability rules for
            // the item's own key.
            auto decide = [&](int flag) {
                if (flag == 2)
                    EnableWithBox(control, false);
                else
                    EnableByRules(control, item.OptionKey, &scratch);
            };
            const int flag = GetOptionFlag(reference, key);
            // A locked group head stays disabled unless a following member of its group is locked,
            // present on the page, and has flag 1 in the reference job. The scan stops at the
            // first non-member.
            if (item.ControlKind == kKindGroupHead && item.ImpositionLock > 0) {
                EnableWithBox(control, false);
                bool inGroup = false;
                for (const PageInfoItem& member : m_PageInfo.Items) {
                    if (&member == &item) {
                        inGroup = true;
                        continue;
                    }
                    if (!inGroup)
                        continue;
                    if (!rules::IsGroupMember(item, member, true))
                        break;
                    if (member.ImpositionLock > 0 && GetControl(member.ControlId) != nullptr &&
                        GetOptionFlag(reference, member.OptionKey) == 1) {
                        EnableWithBox(control, true);
                        break;
                    }
                }
                return;
            }
            // A nonzero flag on the item's key decides on its own.
            if (flag != 0) {
                decide(flag);
                return;
            }
            // No flag of its own: the group head before it decides when it governs the item.
            const PageInfoItem* head = nullptr;
            // The governing head is the last locked group head that appears before the item in
            // page order.
            for (const PageInfoItem& candidate : m_PageInfo.Items) {
                if (&candidate == &item)
                    break;
                if (candidate.ControlKind == kKindGroupHead && candidate.ImpositionLock > 0)
                    head = &candidate;
            }
            // A head decides only when the item's common reference points at that head; any other
            // item with no flag is enabled.
            if (head != nullptr && item.CommonCheckRef == head->ControlId)
                decide(GetOptionFlag(reference, head->OptionKey));
            else
                EnableWithBox(control, true);
            return;
        }
        default:
            // Modes without a rule of their own use only the availability rules.
            EnableByRules(control, item.OptionKey, &scratch);
            return;
    }
}

// Visibility 0 hides, 1 shows enabled, 2 shows disabled; any other value leaves the control as the dialog
// template has it (a printer's file uses 3 for controls its set-up does not offer, hidden in the template).
void CPrintOptionPropPage::ApplyItemVisibility(const PageInfoItem& item, CWnd* control) {
    switch (item.Visibility) {
        case 0:
            control->ShowWindow(SW_HIDE);
            break;
        case 1:
        case 2:
            control->ShowWindow(SW_SHOW);
            EnableWithBox(control, item.Visibility == 1);
            break;
        default:
            break;
    }
    // A host id in the item's disable list disables the control directly, bypassing its caption
    // label.
    if (ListContainsSheetId(item.DisableStates))
        control->EnableWindow(false);
    if (item.ControlKind == kKindUnitText)
        ShowUnitLabel(control);
    if (item.ApplyCaption != 0)
        control->SetWindowText(item.Caption);
    // Placement 1 sets an absolute rectangle in dialog units; placement 2 moves by the item's
    // width and height fields, used as an offset.
    if (item.Placement == 1) {
        RECT rect{item.PlaceLeft, item.PlaceTop, item.PlaceRight, item.PlaceBottom};
        GetControlParent()->MapDialogRect(&rect);
        control->MoveWindow(rect);
    } else if (item.Placement == 2) {
        MoveControlBy(control, item.PlaceRight - item.PlaceLeft, item.PlaceBottom - item.PlaceTop);
    }
    const int mode = SheetMode();
    const bool coloursMatch = MatchesColourModes(item.ColorModes) != 0;
    if (rules::UsesLumpColumn(mode)) {
        // The rectangle is taken before the shift, so the lump button occupies the spot the
        // control leaves.
        const RECT before = RectIn(control, GetControlParent());
        if (coloursMatch) {
            MoveControlBy(control, kColumnShift, 0);
            ShiftForCheckColumn(item, control);
        }
        // Visible items marked for a lump check get a button; a colour mismatch gives it an empty
        // rectangle.
        if (item.LumpCheckRef == 1 && item.Visibility != 0)
            CreateLumpCheckButton(item, coloursMatch ? before : RECT{});
    } else if (UsesForceWriteColumn()) {
        // The box rectangle is likewise measured before the control shifts right to make room for
        // it.
        const RECT boxRect = GetCheckBoxRect(control, item.ControlKind);
        if (coloursMatch) {
            MoveControlBy(control, kColumnShift, 0);
            ShiftForCheckColumn(item, control);
        }
        if (WantsForceWriteBox(item.TemplateCheckRef, item.CommonCheckRef))
            CreateForceWriteCheckBox(item.ControlId, item.OptionKey, boxRect);
    }
    // Model visibility is applied last, so it can hide a control shown above.
    if (!item.PrinterModels.empty())
        ApplyModelVisibility(item, control);
}

// ---- Caption labels of group heads ----

namespace {
// Returns a rectangle 6 pixels in from the head's left, sized to the text in the sheet's font.
// Text measuring 40 by 13 gives {6, 0, 46, 13}.
RECT FitAnchorToText(CWnd* head, const std::string& text) {
    CClientDC dc(head->m_hWnd);
    HFONT font = SheetFontOr(head);
    // A null font leaves the DC's own font for measuring, and nothing is restored.
    HGDIOBJ old = font != nullptr ? ::SelectObject(dc, font) : nullptr;
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    if (old != nullptr)
        ::SelectObject(dc, old);
    return {6, 0, 6 + extent.cx, extent.cy};
}
} // namespace

void CPrintOptionPropPage::CreateGroupCaptionLabels(int skipMultiMode, int skipCurrentLayoutPage) {
    MORVEK_SPAN("page: group caption labels");
    // The labels are built only once: existing m_Anchors means they already exist.
    if ((skipMultiMode && IsMultiModePage()) || m_Anchors)
        return;
    if (skipCurrentLayoutPage && Sheet() != nullptr && Sheet()->m_LayoutPageType == GetPageType() &&
        CLayoutMode::IsLayoutPage(GetPageType()))
        return;
    if (m_hWnd == nullptr)
        return;
    m_Anchors = std::make_unique<std::vector<AnchorEntry>>();
    for (const PageInfoItem& item : m_PageInfo.Items) {
        if (item.ControlKind != kKindGroupHead || item.Visibility == 0)
            continue;
        CWnd* head = GetControl2(item.ControlId);
        if (head == nullptr)
            continue;
        // The head's enabled state is captured before it is disabled, and the label takes that
        // state on.
        const bool enabled = head->IsWindowEnabled();
        head->EnableWindow(false);
        const std::string text = head->GetWindowText();
        AnchorEntry entry;
        entry.label = std::make_unique<CStatic>();
        // The label is a child of the head at the text's position, and it takes over the head's
        // caption.
        entry.label->Create(text, WS_CHILD | WS_VISIBLE, FitAnchorToText(head, text), head, kAnchorLabelId);
        entry.label->SetFont(SheetFontOr(this));
        entry.label->EnableWindow(enabled);
        // Clearing the head's text leaves only the label's copy visible.
        head->SetWindowText("");
        entry.pane = GetPaneOfControl(item.ControlId);
        entry.controlId = item.ControlId;
        m_Anchors->push_back(std::move(entry));
    }
    // The group's own check box stands right after the caption text.
    for (std::size_t i = 0; i + 1 < m_PageInfo.Items.size(); ++i) {
        const PageInfoItem& head = m_PageInfo.Items[i];
        const PageInfoItem& next = m_PageInfo.Items[i + 1];
        CStatic* label = FindAnchorLabel(head.ControlId);
        // A group box directly after its head, sharing the head's key, is moved beside the caption
        // when the head calls for it.
        if (label == nullptr || next.ControlKind != kKindGroupBox || next.OptionKey != head.OptionKey ||
            !PlacesGroupBoxBesideCaption(head))
            continue;
        CWnd* box = GetControl2(next.ControlId);
        if (box == nullptr)
            continue;
        RECT labelRect{};
        label->GetWindowRect(&labelRect);
        CWnd* parent = box->GetParent();
        parent->ScreenToClient(&labelRect);
        const RECT boxRect = RectIn(box, parent);
        const int height = boxRect.bottom - boxRect.top;
        // Centres the box on the label vertically. A label from 0 to 13 with a 9-pixel box gives a
        // top of (13 - 9) / 2 = 2.
        const int top = labelRect.top + (labelRect.bottom - labelRect.top - height) / 2;
        // The box's left edge goes to the label's right edge, so it sits right after the caption
        // text.
        box->MoveWindow(labelRect.right, top, boxRect.right - boxRect.left, height);
    }
}

void CPrintOptionPropPage::UpdateGroupCaptionLabels() {
    if (!m_Anchors)
        return;
    for (AnchorEntry& entry : *m_Anchors) {
        CWnd* head = entry.label ? GetControl2(entry.controlId) : nullptr;
        // Heads whose text is still empty have nothing new to move; a head with text has had its
        // caption set again since the label took it.
        if (head == nullptr || head->GetWindowText().empty())
            continue;
        std::string key;
        // When several items share the control id, the last one's key is used.
        for (const PageInfoItem& item : m_PageInfo.Items)
            if (item.ControlId == entry.controlId)
                key = item.OptionKey;
        // With no key, the label stays enabled.
        int available = 1;
        if (!key.empty()) {
            ddb::CPrintOption scratch;
            CopyToScratchRecord(&scratch);
            available = IsOptionAvailable(&scratch, key, GetPrinterModel(), SheetMode());
        }
        const std::string text = head->GetWindowText();
        const RECT rect = FitAnchorToText(head, text);
        head->SetWindowText("");
        // Every label entry for the same control takes the new text, size and availability.
        for (AnchorEntry& same : *m_Anchors) {
            if (same.controlId != entry.controlId || !same.label)
                continue;
            same.label->SetWindowText(text);
            same.label->MoveWindow(rect);
            same.label->EnableWindow(available != 0);
        }
    }
}

void CPrintOptionPropPage::ClearGroupCaptionLabels() {
    if (m_Anchors)
        for (AnchorEntry& entry : *m_Anchors)
            if (entry.label && entry.label->m_hWnd != nullptr)
                entry.label->DestroyWindow();
    // The reset lets CreateGroupCaptionLabels build the labels again.
    m_Anchors.reset();
}

// ---- Context help ----

LRESULT CPrintOptionPropPage::OnHelpInfo(WPARAM, LPARAM lParam) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    // A missing HELPINFO shows no help and reports 0.
    if (info == nullptr)
        return 0;
    const POINT point = info->MousePos;
    const int mode = SheetMode();
    auto contains = [&point](CWnd* window) {
        RECT rect{};
        window->GetWindowRect(&rect);
        return ::PtInRect(&rect, point) != 0;
    };
    DWORD context = 0;
    // Check-column boxes take priority: force-write boxes first, then lump boxes, then the whole
    // setting-states page. The loops keep the last box that contains the point.
    if (HasForceWriteCheckBoxes()) {
        for (auto& box : m_ForceWriteBoxes)
            if (box->GetCheckBox().m_hWnd != nullptr && contains(&box->GetCheckBox()))
                context = mode == 4 ? 10210 : 10214;
    } else if (HasLumpCheckButtons()) {
        for (const PageInfoItem& item : m_PageInfo.Items)
            if (item.LumpCheckRef == 1)
                if (CWnd* box = GetControlParent()->GetDlgItem(item.ControlId + rules::CheckBoxIdOffset);
                    box && contains(box))
                    context = 10003;
    } else if (GetPageType() == PageType_SettingStates) {
        context = 10008;
    }
    if (context == 0) {
        const PageInfoItem* candidate = nullptr;
        // Scans items in page order. A group head under the point with a nonzero context is only
        // remembered, and a non-head control under the point decides at once.
        for (std::size_t i = 0; i < m_PageInfo.Items.size(); ++i) {
            const PageInfoItem& item = m_PageInfo.Items[i];
            CWnd* control = GetControl(item.ControlId);
            const bool inside =
                control != nullptr && item.Visibility != 0 && control->IsWindowVisible() && contains(control);
            if (inside) {
                if (item.ControlKind == kKindGroupHead) {
                    if (item.ExtraValue != 0)
                        candidate = &item;
                    continue;
                }
                // A conditional item counts only if it is the control help was asked for.
                if (!item.Conditions[0].empty() && item.ControlId != info->iCtrlId)
                    continue;
                context = static_cast<DWORD>(item.ExtraValue);
                break;
            }
            // A remembered head decides when the scan leaves its group or reaches the last item.
            if (candidate != nullptr &&
                (!rules::IsGroupMember(*candidate, item, false) || i + 1 == m_PageInfo.Items.size())) {
                context = static_cast<DWORD>(candidate->ExtraValue);
                break;
            }
        }
    }
    // This context is swapped for another when the sheet's colour mode is 0.
    if (context == 10055 && Sheet() != nullptr && Sheet()->m_ColourMode == 0)
        context = 10069;
    // No context found means no help popup and a result of 0.
    if (context == 0)
        return 0;
    platform::ui::HelpCall call;
    call.owner = static_cast<HWND>(info->hItemHandle);
    call.helpFile = GetHelpFilePath();
    call.command = HELP_CONTEXTPOPUP;
    call.data = context;
    // Returns 1 only when the help service reports that the popup was shown.
    return platform::ui::Services().ShowHelp(call) ? 1 : 0;
}
