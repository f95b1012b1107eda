// The page base's check column and its flag bits: the common-setting boxes of the bulk-edit modes, the
// force-write boxes of the template and build-option modes, the note bar above them, the option flags
// those boxes write into the record, and the restore-defaults button.
#include "sheet/PrintOptionPropPage.h"
#include "platform/Spans.h"
#include "PageItemKinds.h"

#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "controls/PageListCtrl.h"
#include "platform/Strings.h"
#include "platform/ui/App.h"
#include "rules/Availability.h"
#include "rules/LumpCheckManager.h"
#include "resources/StringIds.h"

using namespace sheet::items;

// ---- Flag bits ----

void CPrintOptionPropPage::StoreForceWriteFlags(ddb::CPrintOption* record) {
    if (record == nullptr || !UsesForceWriteColumn() ||
        (!HasForceWriteCheckBoxes() && GetPageType() != PageType_Imposition))
        return;
    // Holds the box of the most recent visible group head. A later control with no box of its own
    // but a nonzero ImpositionLock takes its flag from this box.
    CForceWriteCheckBoxManager* head = nullptr;
    // Starts at the first page item, so the template-mode fallback below has something to compare
    // against before any visible box has been met.
    const PageInfoItem* lastBoxed = m_PageInfo.Items.empty() ? nullptr : &m_PageInfo.Items.front();
    const int mode = SheetMode();
    // Walks the child windows in window order. So "head" and "lastBoxed" follow the on-screen
    // sibling order, not the order of the page-information list.
    for (CWnd* window = GetChildWindow(GW_CHILD); window != nullptr;
         window = GetChildWindow(GW_HWNDNEXT, window)) {
        const int id = window->GetDlgCtrlID();
        const int index = FindItemIndex(m_PageInfo, id);
        // An index at or past the item count is treated as no item, and then no box lookup through
        // the item's references is tried.
        const PageInfoItem* item =
            index < static_cast<int>(m_PageInfo.Items.size()) ? &m_PageInfo.Items[index] : nullptr;
        // The box for this control is looked up in a fixed order: the control's own box, then the
        // box of the item's CommonCheckRef. In modes 3 or 11 it may then use the TemplateCheckRef
        // box, but only if the last visible boxed item is that template control and has a
        // different option key.
        CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(id + rules::CheckBoxIdOffset);
        if (box == nullptr && item != nullptr)
            box = FindForceWriteCheckBox(item->CommonCheckRef + rules::CheckBoxIdOffset);
        if (box == nullptr && item != nullptr && (mode == 3 || mode == 11) && lastBoxed != nullptr &&
            lastBoxed->ControlId == item->TemplateCheckRef && item->OptionKey != lastBoxed->OptionKey)
            box = FindForceWriteCheckBox(item->TemplateCheckRef + rules::CheckBoxIdOffset);
        if (box != nullptr && item != nullptr) {
            if (window->IsWindowVisible()) {
                // A ticked box writes flag 2 and an unticked one writes 1. A hidden control writes
                // nothing and leaves head and lastBoxed unchanged.
                SetOptionFlag(record, item->OptionKey, box->IsChecked() ? 2 : 1);
                if (item->ControlKind == kKindGroupHead)
                    head = box;
                // A flag head writes the flag of every flag-member item in the whole page list
                // from that member's own box. This holds wherever the member sits in the list.
                // Members without a box keep their flag.
                if (item->ControlKind == kKindFlagHead) {
                    for (const PageInfoItem& member : m_PageInfo.Items) {
                        if (member.ControlKind != kKindFlagMember)
                            continue;
                        if (CForceWriteCheckBoxManager* own =
                                FindForceWriteCheckBox(member.ControlId + rules::CheckBoxIdOffset))
                            SetOptionFlag(record, member.OptionKey, own->IsChecked() ? 2 : 1);
                    }
                }
                lastBoxed = item;
            }
            // Every control that found a box stops here, even a hidden one. So the group-head
            // fallback below reaches only controls that have no box at all.
            continue;
        }
        // Example: the current group head is ticked and a box-less control's item has
        // ImpositionLock 3, so that option gets flag 2.
        if (head != nullptr && item != nullptr && item->ImpositionLock != 0)
            SetOptionFlag(record, item->OptionKey, head->IsChecked() ? 2 : 1);
    }
}

void CPrintOptionPropPage::CommitForceWriteFlags() {
    // Same guard as StoreForceWriteFlags, so the build-option extras below never run when the
    // store itself was skipped.
    if (!UsesForceWriteColumn() || (!HasForceWriteCheckBoxes() && GetPageType() != PageType_Imposition))
        return;
    StoreForceWriteFlags(m_Record);
    if (SheetMode() != SheetMode_BuildOpt)
        return;
    // In build-option mode, committing always marks OUT_PAGI and OUT_IMPG as written (flag 2),
    // whatever the boxes show.
    SetOptionFlag(m_Record, key::OUT_PAGI, 2);
    SetOptionFlag(m_Record, key::OUT_IMPG, 2);
    // m_BuildCommonFlag works once. Every page in the store gets its build-common flag and its
    // presets, then the flag is cleared so later commits don't repeat this.
    if (GetPageType() == PageType_Imposition && m_BuildCommonFlag) {
        if (CPageInfo* store = Sheet() != nullptr ? Sheet()->GetPageInfoStore() : nullptr) {
            for (int i = 0; i < store->GetPageCount(); ++i) {
                CPrintOptionPropSheet::SetPageBuildCommonFlag(store->GetPageType(i));
                ApplyPresetFlags(store->GetPage(i));
            }
        }
        m_BuildCommonFlag = 0;
    }
}

// Only lock values 2 and 3 are presets: 2 forces flag 2 and 3 forces flag 1. Items whose colour
// modes don't match are skipped. Example: an item with ImpositionLock 3 and a matching colour mode
// gets flag 1.
void CPrintOptionPropPage::ApplyPresetFlags(const PageInfoPage& page) {
    for (const PageInfoItem& item : page.Items) {
        if ((item.ImpositionLock == 2 || item.ImpositionLock == 3) && MatchesColourModes(item.ColorModes))
            SetOptionFlag(m_Record, item.OptionKey, item.ImpositionLock == 2 ? 2 : 1);
    }
}

void CPrintOptionPropPage::ApplyImpositionPresets() {
    // Presets are applied only for pages whose colour detail pane selection returns nonzero. The
    // OT_IMGS reset below runs whatever the mode or imposition value.
    if (SheetMode() == SheetMode_BuildOpt && RecordInt(key::OUT_IMPO) == 1) {
        if (CPageInfo* store = Sheet() != nullptr ? Sheet()->GetPageInfoStore() : nullptr) {
            for (int i = 0; i < store->GetPageCount(); ++i)
                if (Sheet()->SelectColourDetailPane(store->GetPageType(i)) != 0)
                    ApplyPresetFlags(store->GetPage(i));
        }
    }
    ResetOptionIfNotAllowed(key::OT_IMGS);
}

void CPrintOptionPropPage::UpdateImageSettingsText() {
    // Returns before the OT_IMGS reset when there is no record or the mode or imposition value
    // doesn't match. This differs from ApplyImpositionPresets.
    if (m_Record == nullptr || SheetMode() != SheetMode_BuildOpt || RecordInt(key::OUT_IMPO) != 1)
        return;
    // Unlike ApplyImpositionPresets, this scans every page with no pane selection check. It writes
    // only OT_IMGS items, using the same lock-2/lock-3 preset rule.
    if (CPageInfo* store = Sheet() != nullptr ? Sheet()->GetPageInfoStore() : nullptr)
        for (int i = 0; i < store->GetPageCount(); ++i)
            for (const PageInfoItem& item : store->GetPage(i).Items)
                if (item.OptionKey == key::OT_IMGS &&
                    (item.ImpositionLock == 2 || item.ImpositionLock == 3) &&
                    MatchesColourModes(item.ColorModes))
                    SetOptionFlag(m_Record, item.OptionKey, item.ImpositionLock == 2 ? 2 : 1);
    ResetOptionIfNotAllowed(key::OT_IMGS);
}

int CPrintOptionPropPage::IsSpoolOptionLocked() {
    // Without a sheet the spool option counts as unlocked (0).
    return Sheet() != nullptr && Sheet()->m_HostFlag3 != 0 ? 1 : 0;
}

void CPrintOptionPropPage::EnableSpoolOptions(int enable) {
    // Enables or disables each radio button of every SP_SPOPT binding that is shown as a radio
    // group. Bindings of other keys or kinds are left alone.
    for (const sheet::PageBinding& row : GetBindings()) {
        if (row.key != key::SP_SPOPT || sheet::ShownKind(row) != sheet::BindingKindT::Radio)
            continue;
        for (int i = 0; i < row.radio.count; ++i)
            if (CWnd* radio = GetControl(sheet::RadioButtonId(row, i)))
                radio->EnableWindow(enable != 0);
    }
    if (!UsesForceWriteColumn())
        return;
    // In force-write modes the SP_SPOPT group head's box is hidden together with the disabled
    // radios, so a disabled option can't be ticked.
    for (const PageInfoItem& item : m_PageInfo.Items)
        if (item.OptionKey == key::SP_SPOPT && item.ControlKind == kKindGroupHead)
            if (CForceWriteCheckBoxManager* box =
                    FindForceWriteCheckBox(item.ControlId + rules::CheckBoxIdOffset))
                box->SetVisible(enable != 0 ? 1 : 0);
}

void CPrintOptionPropPage::CopyCheckedOptions(ddb::CPrintOption* destination) {
    const int mode = SheetMode();
    // Only modes 7 and 10 with lump buttons copy anything. Values go from m_Record into
    // destination only for options whose governing lump check is ticked.
    if (destination == nullptr || m_Record == nullptr || (mode != 7 && mode != 10) ||
        !HasLumpCheckButtons() || m_PageInfo.Items.empty())
        return;
    // head tracks the latest item with LumpCheckRef 1. A later item is governed by that head when
    // its LumpCheckRef equals the head's ControlId and its option key differs. All other items are
    // skipped.
    const PageInfoItem* head = &m_PageInfo.Items.front();
    for (const PageInfoItem& item : m_PageInfo.Items) {
        int governing = 0;
        if (item.LumpCheckRef == 1) {
            head = &item;
            governing = item.ControlId;
        } else if (item.LumpCheckRef == head->ControlId && item.OptionKey != head->OptionKey) {
            governing = item.LumpCheckRef;
        } else {
            continue;
        }
        // With locked checks, the item's own on-screen button is read. Otherwise the shared
        // lump-check manager is asked by the option key of the governing control.
        const bool checked = HasLockedChecks() ? IsControlLumpChecked(item.ControlId) != 0
                                               : CLumpCheckManager::GetInstance()->IsChecked(
                                                     GetItemKeyByControl(m_PageInfo, governing)) != 0;
        if (checked)
            CopyOptionValue(destination, m_Record, item.OptionKey);
    }
}

void CPrintOptionPropPage::CopyGroupCheckedOptions(ddb::CPrintOption* destination,
                                                   const ddb::CPrintOption* source) {
    // Ignores mode and group structure. Each item whose own option key is ticked in the manager is
    // copied from source to destination.
    if (destination == nullptr || source == nullptr)
        return;
    for (const PageInfoItem& item : m_PageInfo.Items)
        if (CLumpCheckManager::GetInstance()->IsChecked(item.OptionKey))
            CopyOptionValue(destination, source, item.OptionKey);
}

// ---- Check column and note bar ----

void CPrintOptionPropPage::CreateLumpCheckButton(const PageInfoItem& item, RECT rect) {
    CWnd* parent = GetControlParent();
    // The button id is the control id plus CheckBoxIdOffset. An existing window with that id under
    // the control parent prevents a second button.
    if (parent == nullptr || parent->GetDlgItem(item.ControlId + rules::CheckBoxIdOffset) != nullptr)
        return;
    auto button = std::make_unique<CLumpCheckButton>();
    // Only the rectangle's top reaches BoxRect. On failure the function returns before
    // m_LumpCreated is set, so a failed button doesn't bring up the caption or note bar.
    if (!button->Create(platform::LoadResString(IDS_CHECK_COLUMN_APPLY), 0x50010003, BoxRect(rect.top),
                        parent, item.ControlId + rules::CheckBoxIdOffset))
        return;
    button->SetFont(SheetFontOr(this));
    m_LumpCreated = 1;
    button->SetKey(item.OptionKey);
    // Registers the option key with the control id in the shared manager, so key-based IsChecked
    // lookups find this row.
    CLumpCheckManager::GetInstance()->SetValue(item.OptionKey, item.ControlId);
    // The page owns the button object; DeleteLumpCheckButtons destroys its window and frees it.
    m_LumpButtons.push_back(std::move(button));
}

void CPrintOptionPropPage::DeleteLumpCheckButtons() {
    // Only windows that still exist are destroyed; then all objects are released.
    for (auto& button : m_LumpButtons)
        if (button->m_hWnd != nullptr)
            button->DestroyWindow();
    m_LumpButtons.clear();
}

// A control has one box: a run-time control that asked for its box when it was made (AddCheckForControl) is
// not given a second one by its page-information item's first refresh on the same pane.
void CPrintOptionPropPage::CreateForceWriteCheckBox(int controlId, std::string_view key, RECT rect) {
    CWnd* parent = GetControlParent();
    // The duplicate check matches only boxes under the current control parent, so the same id on
    // another pane doesn't block creation.
    if (parent == nullptr || FindForceWriteCheckBox(controlId + rules::CheckBoxIdOffset) != nullptr)
        return;
    auto box = std::make_unique<CForceWriteCheckBoxManager>();
    if (!box->Create(platform::LoadResString(IDS_YES), 0, BoxRect(rect.top), parent,
                     static_cast<UINT>(controlId + rules::CheckBoxIdOffset), std::string(key)))
        return;
    m_ForceWriteCreated = 1;
    box->SetTransparentColor(1, 0xFF0000);
    // The pictures of the check column are loaded with the page's first box, not with every page object
    // (two bitmap loads for each of the sheet's pages took 20 ms of the window's opening).
    if (m_CheckBitmaps[0].IsNull())
        m_CheckBitmaps[0].LoadBitmap(IDB_CHECK_COLUMN_ON);
    if (m_CheckBitmaps[1].IsNull())
        m_CheckBitmaps[1].LoadBitmap(IDB_CHECK_COLUMN_OFF);
    // Every box shares the page's two bitmaps from m_CheckBitmaps, which are loaded once.
    box->SetBitmaps(m_CheckBitmaps);
    // Flag 2 ticks the box and flag 1 leaves it unticked. Flag 0 means no flag of its own, so the
    // group members decide below.
    const int flag = GetOptionFlag(m_Record, key);
    box->SetChecked(flag == 2 ? 1 : 0);
    if (flag == 0) {
        // A group head has no flag of its own: the first member of its group that is set ticks it.
        bool after = false;
        const PageInfoItem* head = nullptr;
        // The scan begins after the item whose ControlId equals controlId and ends at the first
        // item that is not a member of its group. If controlId isn't in the list, nothing is
        // ticked.
        for (const PageInfoItem& item : m_PageInfo.Items) {
            if (!after) {
                if (item.ControlId == controlId) {
                    after = true;
                    head = &item;
                }
                continue;
            }
            if (!rules::IsGroupMember(*head, item, true))
                break;
            if (MatchesColourModes(item.ColorModes) && GetOptionFlag(m_Record, item.OptionKey) == 2) {
                box->SetChecked(1);
                break;
            }
        }
    }
    // Runs after the final check state is known, so the shown bitmap matches it.
    box->UpdateView();
    m_ForceWriteBoxes.push_back(std::move(box));
}

void CPrintOptionPropPage::DeleteForceWriteCheckBoxes() {
    for (auto& box : m_ForceWriteBoxes)
        if (box->GetCheckBox().m_hWnd != nullptr)
            box->GetCheckBox().DestroyWindow();
    m_ForceWriteBoxes.clear();
}

CForceWriteCheckBoxManager* CPrintOptionPropPage::FindForceWriteCheckBox(int boxId) {
    // Only boxes whose parent window is the current control parent match. With no parent, nothing
    // is found.
    CWnd* parent = GetControlParent();
    for (auto& box : m_ForceWriteBoxes)
        if (box->GetControlId() == boxId && parent != nullptr && box->GetParentWnd() != nullptr &&
            box->GetParentWnd()->m_hWnd == parent->m_hWnd)
            return box.get();
    return nullptr;
}

CForceWriteCheckBoxManager* CPrintOptionPropPage::FindForceWriteCheckBoxById(int boxId) {
    // Ignores the parent and returns the first box with this id on any pane.
    for (auto& box : m_ForceWriteBoxes)
        if (box->GetControlId() == boxId)
            return box.get();
    return nullptr;
}

// The box sits 5 pixels right of the control and is 18 pixels wide. Callers pass only its top to
// BoxRect.
RECT CPrintOptionPropPage::GetCheckBoxRect(CWnd* control, int kind) {
    if (control == nullptr)
        return {};
    RECT rect = RectIn(control, GetControlParent());
    // For a group head, the box follows the caption text rather than the control's full width.
    // Unless the id is measured exactly, the measured width is scaled by code page: 932 or 1252
    // give five sixths, 936 is unchanged, any other gives three quarters. Example: 120 pixels on
    // 1252 becomes 100, so the box starts at left plus 105.
    if (kind == kKindGroupHead) {
        const std::string text = control->GetWindowText();
        CClientDC dc(control->m_hWnd);
        HGDIOBJ old = ::SelectObject(dc, control->GetFont());
        SIZE extent{};
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        ::SelectObject(dc, old);
        const UINT codePage = ::GetACP();
        const int id = control->GetDlgCtrlID();
        long width = extent.cx;
        if (!MeasuresCaptionExactly(id))
            width = codePage == 932 || codePage == 1252 ? width * 5 / 6
                    : codePage == 936                   ? width
                                                        : width * 3 / 4;
        rect.right = rect.left + width;
    } else if (kind == 2) {
        // For kind 2, an up-down control that follows in window order takes the control's place,
        // so the box lands right of the spinner.
        CWnd* next = control->GetWindow(GW_HWNDNEXT);
        if (next != nullptr && next->GetClassName() == "msctls_updown32")
            rect = RectIn(next, GetControlParent());
    }
    return {rect.right + 5, rect.top, rect.right + 23, 12};
}

void CPrintOptionPropPage::AddCheckForControl(CWnd* control, std::string_view key) {
    if (control == nullptr)
        return;
    const int mode = SheetMode();
    // In lump modes the control is shifted for the column. It gets a button only when its item is
    // a visible lump head (LumpCheckRef 1). In force-write modes every control passed here gets a
    // box.
    if (rules::UsesLumpColumn(mode)) {
        PageInfoItem item;
        // A control without a page-information item is neither shifted nor given a button.
        if (!GetOptionItem(control->GetDlgCtrlID(), &item))
            return;
        if (MatchesColourModes(item.ColorModes))
            ShiftForCheckColumn(item, control);
        if (item.LumpCheckRef == 1 && item.Visibility != 0)
            CreateLumpCheckButton(item, RECT{});
    } else if (rules::UsesForceWriteColumn(mode)) {
        CreateForceWriteCheckBox(control->GetDlgCtrlID(), key, GetCheckBoxRect(control, 11));
    }
}

void CPrintOptionPropPage::ShiftForCheckColumn(const PageInfoItem& item, CWnd* control) {
    // Every control passed in moves down by kColumnDrop. Only visible items for the current
    // printer model push m_ColumnBottom, which sizes the column frame.
    MoveControlBy(control, 0, kColumnDrop);
    if (item.Visibility != 0 && MatchesPrinterModel(item.PrinterModels)) {
        const RECT rect = RectIn(control, GetControlParent());
        m_ColumnBottom = std::max<int>(m_ColumnBottom, rect.bottom);
    }
}

void CPrintOptionPropPage::OffsetItemsForNoteBar() {
    for (const PageInfoItem& item : m_PageInfo.Items) {
        // Non-option items and items for other colour modes keep their position.
        if (item.ControlKind == kKindNotOption || !MatchesColourModes(item.ColorModes))
            continue;
        if (CWnd* control = GetControl(item.ControlId))
            OffsetForNoteBar(control);
    }
}

void CPrintOptionPropPage::OffsetForNoteBar(CWnd* control) {
    // Controls move only when a button or box was created. Each call moves the control again by
    // kNoteBarHeight.
    if (control != nullptr && (m_LumpCreated || m_ForceWriteCreated))
        MoveControlBy(control, 0, kNoteBarHeight);
}

void CPrintOptionPropPage::CreateCheckColumnCaption() {
    MORVEK_SPAN("page: check-column caption");
    // Nothing is drawn until at least one lump button or force-write box exists.
    if (!m_LumpCreated && !m_ForceWriteCreated)
        return;
    const int mode = SheetMode();
    // Modes 3 and 11 use the template caption, mode 4 the common caption, and all others the bulk
    // caption.
    const unsigned captionId = mode == 3 || mode == 11 ? IDS_COLUMN_TEMPLATE
                               : mode == 4             ? IDS_COLUMN_COMMON
                                                       : IDS_COLUMN_BULK;
    const RECT frame{0, 48, 60, m_ColumnBottom + 30};
    // An existing frame is only resized to the new m_ColumnBottom plus 30; the caption isn't
    // created again.
    if (m_ColumnFrame.m_hWnd != nullptr) {
        m_ColumnFrame.MoveWindow(frame);
        return;
    }
    m_ColumnFrame.Create("", 0x50010007, frame, this, 0xFFFF);
    m_ColumnCaption.Create(platform::LoadResString(captionId), 0x50000000, RECT{5, 33, 117, 48}, this,
                           0xFFFF);
    m_ColumnCaption.SetFont(SheetFontOr(this));
}

void CPrintOptionPropPage::ShowCheckColumnDecorations(bool show) {
    if (!HasCheckColumn())
        return;
    // Frame, caption, note band and note text are shown or hidden together. Windows never created
    // are skipped.
    for (CWnd* decoration : {static_cast<CWnd*>(&m_ColumnFrame), static_cast<CWnd*>(&m_ColumnCaption),
                             static_cast<CWnd*>(&m_NoteBand), static_cast<CWnd*>(&m_NoteText)})
        if (decoration->m_hWnd != nullptr)
            decoration->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CPrintOptionPropPage::CreateNoteBar() {
    MORVEK_SPAN("page: note bar");
    // The note bar is made at most once, and only when the page has a check column.
    if ((!m_LumpCreated && !m_ForceWriteCreated) || m_NoteBand.m_hWnd != nullptr)
        return;
    const int mode = SheetMode();
    // Unlike the caption, mode 8 also gets the common note. Modes 3 and 11 get the template note,
    // and all others the bulk note.
    const unsigned noteId = mode == 3 || mode == 11  ? IDS_NOTE_TEMPLATE
                            : mode == 4 || mode == 8 ? IDS_NOTE_COMMON
                                                     : IDS_NOTE_BULK;
    RECT client{};
    GetClientRect(&client);
    // The bar's right edge is clipped to 10 pixels inside the sheet's right edge, in page client
    // coordinates. Example: with a 500-pixel client and the sheet edge mapping to 480, right
    // becomes 470.
    int right = client.right;
    if (Sheet() != nullptr && Sheet()->m_hWnd != nullptr) {
        RECT sheetRect{};
        Sheet()->GetWindowRect(&sheetRect);
        POINT edge{sheetRect.right - 10, sheetRect.top};
        ScreenToClient(&edge);
        right = std::min<int>(right, edge.x);
    }
    m_NoteBand.Create("", 0x50000000, RECT{0, 0, right, kNoteBarHeight}, this, IDC_PAGE_NOTE_BAND);
    m_NoteText.Create(platform::LoadResString(noteId), 0x50000000, RECT{2, 2, right, kNoteBarHeight}, this,
                      IDC_PAGE_NOTE_TEXT);
    m_NoteText.SetFont(SheetFontOr(this));
}

CWnd* CPrintOptionPropPage::FindLumpButtonOfControl(int controlId) {
    // Returns null without lump buttons, or for a missing, disabled or unlisted control.
    if (!HasLumpCheckButtons())
        return nullptr;
    CWnd* control = GetControl(controlId);
    PageInfoItem item;
    if (control == nullptr || !control->IsWindowEnabled() || !GetOptionItem(controlId, &item))
        return nullptr;
    // A head (LumpCheckRef 1) uses its own button id. A member uses its head's id stored in
    // LumpCheckRef; a member with LumpCheckRef 1200 looks up 1200 plus CheckBoxIdOffset.
    const int boxId = item.LumpCheckRef == 1 ? controlId + rules::CheckBoxIdOffset
                                             : item.LumpCheckRef + rules::CheckBoxIdOffset;
    return GetControlParent()->GetDlgItem(boxId);
}

int CPrintOptionPropPage::IsControlLumpChecked(int controlId) {
    // Without lump buttons every control counts as checked. With them, only a visible, checked
    // button counts.
    if (!HasLumpCheckButtons())
        return 1;
    CWnd* box = FindLumpButtonOfControl(controlId);
    return box != nullptr && box->IsWindowVisible() && box->SendMessage(BM_GETCHECK) == BST_CHECKED ? 1 : 0;
}

int CPrintOptionPropPage::IsControlForceWriteChecked(int controlId) {
    // Without force-write boxes every control counts as checked. A disabled or unlisted control
    // counts as unchecked.
    if (!HasForceWriteCheckBoxes())
        return 1;
    CWnd* control = GetControl(controlId);
    PageInfoItem item;
    if (control == nullptr || !control->IsWindowEnabled() || !GetOptionItem(controlId, &item))
        return 0;
    CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(
        (item.CommonCheckRef == 1 ? controlId : item.CommonCheckRef) + rules::CheckBoxIdOffset);
    return box != nullptr && box->IsChecked() ? 1 : 0;
}

LRESULT CPrintOptionPropPage::OnOptionCheckClicked(WPARAM boxId, LPARAM) {
    // The box id arrives in wParam. Zero is ignored without a refresh.
    if (boxId == 0)
        return 0;
    if (CForceWriteCheckBoxManager* box = FindForceWriteCheckBox(static_cast<int>(boxId))) {
        bool refuse = false;
        // Unticking is always allowed. Ticking in build-option mode with a nonzero OUT_IMPO is
        // refused when checks are locked, or when a lock of 2 applies.
        if (box->IsChecked() && SheetMode() == SheetMode_BuildOpt && RecordInt(key::OUT_IMPO) != 0) {
            const int index = FindItemIndex(m_PageInfo, static_cast<int>(boxId) - rules::CheckBoxIdOffset);
            if (index < static_cast<int>(m_PageInfo.Items.size())) {
                const PageInfoItem& item = m_PageInfo.Items[index];
                if (HasLockedChecks() && IsCheckLocked()) {
                    refuse = true;
                } else if (item.ControlKind == kKindGroupHead && item.ImpositionLock > 0) {
                    refuse = item.ImpositionLock == 2 && MatchesColourModes(item.ColorModes);
                    for (std::size_t i = index + 1; !refuse && i < m_PageInfo.Items.size(); ++i) {
                        const PageInfoItem& member = m_PageInfo.Items[i];
                        if (!rules::IsGroupMember(item, member, true))
                            break;
                        refuse = member.ImpositionLock == 2 && MatchesColourModes(member.ColorModes);
                    }
                } else {
                    // A non-head item refuses on lock 2 whatever its colour modes.
                    refuse = item.ImpositionLock == 2;
                }
            }
        }
        if (refuse)
            platform::ui::AppMessageBox(IDS_COMMON_SETTING_LOCKED, MB_ICONERROR);
        else
            box->Toggle();
        // The view is redrawn even after a refusal. The page is marked modified only when the
        // sheet has an apply button.
        box->UpdateView();
        if (Sheet() != nullptr && Sheet()->m_ApplyButton != 0)
            SetModified(true);
    }
    // Runs even when the id matches no box on this pane.
    Refresh();
    return 0;
}

void CPrintOptionPropPage::CreateRestoreDefaultsButton() {
    MORVEK_SPAN("page: restore-defaults button");
    // The button is created once, and only when the sheet's page list exists.
    if (m_RestoreDefaults.m_hWnd != nullptr || Sheet() == nullptr || Sheet()->GetPageList() == nullptr)
        return;
    HWND list = Sheet()->GetPageList()->m_hWnd;
    if (list == nullptr)
        return;
    RECT listRect{};
    ::GetWindowRect(list, &listRect);
    RECT pageRect{};
    GetWindowRect(&pageRect);
    // The button's bottom aligns with the page list's bottom minus GetDefaultsButtonOffset.
    // Example: a list bottom of 600 and an offset of 10 give a 21-pixel-tall button spanning 569
    // to 590, 110 pixels wide, 6 pixels in from the page's left.
    const int bottom = listRect.bottom - GetDefaultsButtonOffset();
    RECT rect{pageRect.left + 6, bottom - 21, pageRect.left + 116, bottom};
    // The rectangle is built in screen coordinates and converted into the control parent's client
    // coordinates.
    GetControlParent()->ScreenToClient(&rect);
    m_RestoreDefaults.Create(platform::LoadResString(IDS_RESTORE_DEFAULTS), 0x50010000, rect, this,
                             IDC_PAGE_RESTORE_DEFAULTS);
    m_RestoreDefaults.SetFont(GetFont());
}
