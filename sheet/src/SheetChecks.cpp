// Checks across pages: duplex against paper type and weight, the layout features that exclude each other,
// record split and the range features. A check either answers or asks the user (OK / Cancel, Cancel the
// default); on OK it clears the conflicting options in the record and marks the pages whose overview lines
// change.
//
// Pages are found by their page type among the pages the sheet shows (a type the page-information store
// does not list, or whose class is not built, has no page).
#include "sheet/PrintOptionPropSheet.h"

#include "SheetPageCalls.h"
#include "resources/StringIds.h"

#include "device/LayoutMode.h"
#include "device/PageInfo.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "rules/Availability.h"
#include "rules/LumpCheckManager.h"

#include <array>

namespace {

// Control ids on the sheet's pages; the front and back pairs are chosen below by each check's back
// flag, and the others name the duplex box and the three range boxes.
constexpr int kPaperTypeFront = 16583;
constexpr int kPaperTypeBack = 16584;
constexpr int kPaperWeightFront = 17051;
constexpr int kPaperWeightBack = 17056;
constexpr int kDuplexControl = 16544;
constexpr int kRecordSpecControl = 17035;
constexpr int kPageRangeControl = 17134;
constexpr int kSheetRangeControl = 16644;
constexpr int kRecordSplitControl = 17031;

} // namespace

// A page counts as shown only if the page-information store lists its type and its page object is
// one of the sheet's pages (GetPageIndex not negative); otherwise the answer is null, so callers
// skip that feature.
CPropertyPage* CPrintOptionPropSheet::ShownPageOfType(int pageType) const {
    CPageInfo* store = GetPageInfoStore();
    if (store == nullptr || store->FindPageIndex(pageType, false) < 0) {
        return nullptr;
    }
    CPropertyPage* page = GetPageObject(pageType);
    return (page != nullptr && GetPageIndex(page) >= 0) ? page : nullptr;
}

// When the active page has no lump-check buttons, or the sheet has no window yet, every page takes
// part. Otherwise a page takes part only if it was opened or carries the edited mark, and its box
// is checked; a page without lump buttons takes part once seen.
bool CPrintOptionPropSheet::PageTakesPart(CPropertyPage* other, int boxControlId) const {
    CPropertyPage* active = m_hWnd != nullptr ? GetActivePage() : nullptr;
    if (sheetpages::HasLumpCheckButtons(active) == 0) {
        return true;
    }
    const bool seen = (other->m_hWnd != nullptr) || sheetpages::HasEditedMark(other) != 0;
    if (!seen) {
        return false;
    }
    if (sheetpages::HasLumpCheckButtons(other) == 0) {
        return true;
    }
    // A negative box id asks for the page's first lump button, not a named control.
    return boxControlId < 0 ? sheetpages::IsFirstLumpButtonChecked(other) != 0
                            : sheetpages::IsControlLumpChecked(other, boxControlId) != 0;
}

// The resource text gets the insert through printf-style formatting. Cancel is the default button,
// so pressing Enter cancels. The box's answer is returned as it is, and callers test it against
// IDCANCEL and IDOK.
int CPrintOptionPropSheet::AskConflict(unsigned messageId, const std::string& insert) {
    const std::string text = platform::FormatPrintf(platform::LoadResString(messageId), {insert});
    return platform::ShowOwnedMessageBox(
        m_hWnd, text, platform::MsgBox_OkCancel | platform::MsgBox_IconWarning | platform::MsgBox_DefButton2,
        platform::LoadResString(IDS_APP_TITLE));
}

// Gives the caption of the caller page's item for the control. It is empty when there is no store
// or no item has that control id.
std::string CPrintOptionPropSheet::CallerItemCaption(int callerType, int controlId) const {
    CPageInfo* store = GetPageInfoStore();
    if (store == nullptr) {
        return {};
    }
    const PageInfoPage page = store->GetPage(store->FindPageIndex(callerType, false));
    for (const PageInfoItem& item : page.Items) {
        if (item.ControlId == controlId) {
            return item.Caption;
        }
    }
    return {};
}

// Gives an empty name when there is no store; the name fills the page slot of the conflict
// message.
std::string CPrintOptionPropSheet::PageNameOfType(int pageType) const {
    CPageInfo* store = GetPageInfoStore();
    return store != nullptr ? store->GetPageName(store->FindPageIndex(pageType, false)) : std::string();
}

// ---- Duplex against paper type and weight ----

int CPrintOptionPropSheet::CheckDuplexOnPaperSetting(const ddb::CPrintOption* record, int paperControl,
                                                     bool forbidden) {
    // Gives 0 when there is no record or no shown paper-setting page, and 1 when the paper control
    // there is disabled. Otherwise it gives 0 only when the paper choice forbids duplex and
    // OUT_BOTH holds a duplex value.
    CPropertyPage* page = ShownPageOfType(PageType_PaperSetting);
    if (record == nullptr || page == nullptr) {
        return 0;
    }
    if (sheetpages::IsControlEnabled(page, paperControl) == 0) {
        return 1;
    }
    return (forbidden && sheetrules::IsDuplexValue(record->m_Record.OUT_BOTH)) ? 0 : 1;
}

int CPrintOptionPropSheet::IsCheckedOnPaperSettingPage(const ddb::CPrintOption* record, int back) {
    // A null record counts as paper type 0 when asking whether the type forbids duplex.
    const int paperType =
        record == nullptr ? 0 : (back != 0 ? record->m_Record.PG_PTYPEB : record->m_Record.PG_PTYPE);
    return CheckDuplexOnPaperSetting(record, back != 0 ? kPaperTypeBack : kPaperTypeFront,
                                     sheetrules::PaperTypeForbidsDuplex(paperType));
}

// Like the paper-type check, but the ban depends on both paper type and weight, and the weight
// control decides whether the check applies.
int CPrintOptionPropSheet::IsCheckedOnPaperSettingPageEx(const ddb::CPrintOption* record, int back) {
    const int paperType =
        record == nullptr ? 0 : (back != 0 ? record->m_Record.PG_PTYPEB : record->m_Record.PG_PTYPE);
    const int weight =
        record == nullptr ? 0 : (back != 0 ? record->m_Record.PG_MTWTB : record->m_Record.PG_MTWT);
    return CheckDuplexOnPaperSetting(record, back != 0 ? kPaperWeightBack : kPaperWeightFront,
                                     sheetrules::PaperTypeWeightForbidsDuplex(paperType, weight));
}

// Looks up the item for the control on the page of that type. The answer is 1 only when its
// lump-check key is known to the manager, is checked and is shown by its group.
int CPrintOptionPropSheet::IsControlCheckedOnPage(int controlId, int pageType) {
    const CPageInfo* store = GetPageInfoStore();
    const int index = store != nullptr ? store->FindPageByType(pageType) : -1;
    if (index < 0)
        return 0;
    const PageInfoPage page = store->GetPage(index);
    const auto itemOf = [&page](int id) -> const PageInfoItem* {
        for (const PageInfoItem& item : page.Items)
            if (item.ControlId == id)
                return &item;
        return nullptr;
    };
    const PageInfoItem* item = itemOf(controlId);
    // LumpCheckRef 0 or below means the item has no lump box of its own.
    if (item == nullptr || item->LumpCheckRef <= 0)
        return 0;
    // A box shared with another control's item carries that item's key.
    const PageInfoItem* owner = item->LumpCheckRef == 1 ? item : itemOf(item->LumpCheckRef);
    if (owner == nullptr)
        return 0;
    CLumpCheckManager* manager = CLumpCheckManager::GetInstance();
    return manager->Contains(owner->OptionKey) && manager->IsChecked(owner->OptionKey) != 0 &&
                   manager->IsShownByGroup(owner->OptionKey)
               ? 1
               : 0;
}

// Paper type and duplex must both be lump-checked, so a checked paper type alone gives 0.
int CPrintOptionPropSheet::IsPaperTypeLumpChecked(int back) {
    return (sheetpages::IsLumpChecked(back != 0 ? key::PG_PTYPEB : key::PG_PTYPE) &&
            sheetpages::IsLumpChecked(key::OUT_BOTH))
               ? 1
               : 0;
}

int CPrintOptionPropSheet::IsPaperWeightLumpChecked(int back) {
    return (sheetpages::IsLumpChecked(back != 0 ? key::PG_MTWTB : key::PG_MTWT) &&
            sheetpages::IsLumpChecked(key::OUT_BOTH))
               ? 1
               : 0;
}

// Gives 0 unless the paper-setting page is shown, has force-write boxes and the given paper
// control's box is on. After that, the output and spool pages are asked in that order.
int CPrintOptionPropSheet::CheckDuplexForceWrite(int paperControl, int pageCode) {
    CPropertyPage* paper = ShownPageOfType(PageType_PaperSetting);
    if (paper == nullptr || sheetpages::HasForceWriteCheckBoxes(paper) == 0 ||
        sheetpages::IsControlForceWriteChecked(paper, paperControl) == 0) {
        return 0;
    }
    int agreed = 0;
    const struct {
        int pageType;
        int code;
    } duplexPages[] = {{PageType_OutPut, 8}, {PageType_Spool, 10}};
    for (const auto& duplexPage : duplexPages) {
        CPropertyPage* page = ShownPageOfType(duplexPage.pageType);
        if (page == nullptr || sheetpages::HasForceWriteCheckBoxes(page) == 0) {
            continue;
        }
        // With pageCode -1 every qualifying page answers by its OUT_BOTH flag, and a later page
        // overwrites an earlier answer. With both pages shown, the spool page decides.
        if (pageCode == -1) {
            agreed = sheetpages::IsOptionFlagNotClear(page, key::OUT_BOTH);
        } else if (pageCode == duplexPage.code) {
            agreed = sheetpages::IsControlForceWriteChecked(page, kDuplexControl);
        }
    }
    return agreed != 0 ? 1 : 0;
}

int CPrintOptionPropSheet::CheckDuplexOnPaperSettingPage(int back, int pageCode) {
    return CheckDuplexForceWrite(back != 0 ? kPaperTypeBack : kPaperTypeFront, pageCode);
}

int CPrintOptionPropSheet::CheckDuplexOnPaperSettingPageEx(int back, int pageCode) {
    return CheckDuplexForceWrite(back != 0 ? kPaperWeightBack : kPaperWeightFront, pageCode);
}

// ---- Layout features ----

int CPrintOptionPropSheet::CountLayoutFeatures(const ddb::CPrintOption* record, int* count) {
    // A null record gives 0 and leaves *count untouched.
    return record != nullptr ? sheetrules::CountLayoutFeatures(record->m_Record, count) : 0;
}

int CPrintOptionPropSheet::CountLayoutFeaturesEx(const ddb::CPrintOption* record, int* count) {
    return record != nullptr ? sheetrules::CountLayoutFeaturesEx(record->m_Record, count) : 0;
}

int CPrintOptionPropSheet::CountRangeFeatures(const ddb::CPrintOption* record, int* count) {
    return record != nullptr ? sheetrules::CountRangeFeatures(record->m_Record, count) : 0;
}

// Adds the feature bit of each layout feature whose page is shown, takes part and has its flag at
// 1. The caller's own page is left out, so a page never conflicts with itself.
int CPrintOptionPropSheet::GetLayoutConflictMessage(const ddb::CPrintOption* record, int callerType,
                                                    int* messageId) {
    if (record == nullptr || GetPageInfoStore() == nullptr) {
        return 0;
    }
    const ddb::PrintOptionRecord& r = record->m_Record;
    const struct {
        int pageType;
        int bit;
        bool set;
    } features[] = {
        {PageType_Booklet, sheetrules::Feature_Booklet, r.OUT_BKLP == 1},
        {PageType_RepeatPrint, sheetrules::Feature_Repeat, r.RPT_RPTP == 1},
        {PageType_Imposition, sheetrules::Feature_Imposition, r.OUT_IMPO == 1},
    };
    int count = 0;
    for (const auto& feature : features) {
        if (feature.pageType == callerType) {
            continue;
        }
        CPropertyPage* page = ShownPageOfType(feature.pageType);
        if (page != nullptr && PageTakesPart(page, -1) && feature.set) {
            count += feature.bit;
        }
    }
    // messageId is written only when the rules give a message for the total; otherwise the
    // caller's value stays as it was.
    if (const unsigned id = sheetrules::LayoutConflictMessageId(count); id != 0 && messageId != nullptr) {
        *messageId = static_cast<int>(id);
    }
    return count;
}

int CPrintOptionPropSheet::ConfirmLayoutConflict(ddb::CPrintOption* record) {
    if (record == nullptr || GetPageInfoStore() == nullptr) {
        return 1;
    }
    int count = 0;
    // A nonzero answer from the counter means nothing is asked, and the change goes ahead.
    if (CountLayoutFeatures(record, &count) != 0) {
        return 1;
    }
    int namedPage = PageType_Booklet;
    bool clearRepeat = false;
    bool clearImposition = false;
    unsigned messageId = 0;
    // Only totals 3, 5, 6 and 7 ask a question, and every other total lets the change through. For
    // total 6 the repeat-print page is named in the message and only imposition is cleared. Total
    // 7 clears both repeat print and imposition.
    switch (count) {
        case 3:
            clearRepeat = true;
            messageId = IDS_CONFLICT_REPEAT;
            break;
        case 5:
            clearImposition = true;
            messageId = IDS_CONFLICT_IMPOSITION;
            break;
        case 6:
            namedPage = PageType_RepeatPrint;
            clearImposition = true;
            messageId = IDS_CONFLICT_IMPOSITION;
            break;
        case 7:
            clearRepeat = clearImposition = true;
            messageId = IDS_CONFLICT_REPEAT_IMPOSITION;
            break;
        default:
            return 1;
    }
    const int answer = AskConflict(messageId, PageNameOfType(namedPage));
    // Cancel gives 0 so the caller drops the change. Any answer other than OK or Cancel also gives
    // 1, but clears nothing.
    if (answer == IDCANCEL) {
        return 0;
    }
    if (answer != IDOK) {
        return 1;
    }
    // Each cleared flag marks its page, so that page's overview lines are rebuilt.
    if (clearRepeat) {
        record->m_Record.RPT_RPTP = 0;
        SetPageOverviewDirty(PageType_RepeatPrint, 1);
    }
    if (clearImposition) {
        record->m_Record.OUT_IMPO = 0;
        SetPageOverviewDirty(PageType_Imposition, 1);
    }
    return 1;
}

// ---- Record split and ranges ----

namespace {
// The model comes from the model table at the current printer's index; with no table the model is
// 0.
int CurrentModel(const CPrintOptionPropSheet& sheet) {
    return sheet.m_PrinterModelTable != nullptr ? sheet.m_PrinterModelTable[sheet.m_CurrentPrinter] : 0;
}
} // namespace

bool CPrintOptionPropSheet::IsKeyAvailable(const ddb::CPrintOption* record, std::string_view key) const {
    return IsOptionAvailable(record, key, CurrentModel(*this), m_SheetMode) != 0;
}

// Runs only while record split (PG_RECDV) is 1 or 2. Each feature that also stands gets its own
// question, in the order of the rows.
int CPrintOptionPropSheet::ConfirmRecordSplitConflict(ddb::CPrintOption* record, int callerType,
                                                      int controlId) {
    if (record == nullptr || GetPageInfoStore() == nullptr) {
        return 1;
    }
    ddb::PrintOptionRecord& r = record->m_Record;
    if (r.PG_RECDV != 1 && r.PG_RECDV != 2) {
        return 1;
    }
    const std::string caption = CallerItemCaption(callerType, controlId);
    struct Row {
        int pageType;
        int boxControl; // -1: the page's first check-column button
        unsigned messageId;
    };
    const std::array<Row, 4> rows = {{
        {PageType_Page, kRecordSplitControl, IDS_CONFLICT_RECORD_SPLIT},
        {PageType_Booklet, -1, IDS_CONFLICT_BOOKLET},
        {PageType_RepeatPrint, -1, IDS_CONFLICT_REPEAT},
        {PageType_Imposition, -1, IDS_CONFLICT_IMPOSITION_OFFSET},
    }};
    // The caller's own page is skipped. A page that is not shown or does not take part through its
    // box is also skipped.
    for (const Row& row : rows) {
        if (row.pageType == callerType) {
            continue;
        }
        CPropertyPage* page = ShownPageOfType(row.pageType);
        if (page == nullptr || !PageTakesPart(page, row.boxControl)) {
            continue;
        }
        std::int32_t* value = nullptr;
        switch (row.pageType) {
            case PageType_Page:
                // value points at the record field to clear on OK; null means the feature is off,
                // so no question is asked.
                value = (r.PG_RECDV == 1 || r.PG_RECDV == 2) ? &r.PG_RECDV : nullptr;
                break;
            case PageType_Booklet:
                value = r.OUT_BKLP == 1 ? &r.OUT_BKLP : nullptr;
                break;
            case PageType_RepeatPrint:
                value = r.RPT_RPTP == 1 ? &r.RPT_RPTP : nullptr;
                break;
            default:
                // The imposition row tests the offset option OUT_IMOF, and only while that key is
                // available for the current model and sheet mode.
                value = (r.OUT_IMOF == 1 && IsKeyAvailable(record, key::OUT_IMOF)) ? &r.OUT_IMOF : nullptr;
                break;
        }
        if (value == nullptr) {
            continue;
        }
        const int answer = AskConflict(row.messageId, caption);
        // Cancel stops at once with 0. Fields cleared by earlier rows stay cleared, and later rows
        // are not asked.
        if (answer == IDCANCEL) {
            return 0;
        }
        if (answer == IDOK) {
            *value = 0;
            SetPageOverviewDirty(row.pageType, 1);
        }
    }
    return 1;
}

// Runs only while record spec (PG_RECSPC) is 1 and available. It totals the range features that
// stand beside the caller's control and asks once.
int CPrintOptionPropSheet::ConfirmRangeConflict(ddb::CPrintOption* record, int callerType, int controlId) {
    if (record == nullptr || GetPageInfoStore() == nullptr) {
        return 1;
    }
    ddb::PrintOptionRecord& r = record->m_Record;
    if (r.PG_RECSPC != 1 || !IsKeyAvailable(record, key::PG_RECSPC)) {
        return 1;
    }
    const struct {
        OptionKey key;
        int control;
        int pageType;
    } candidates[] = {
        {key::PG_RECSPC, kRecordSpecControl, PageType_Page},
        {key::PG_RANGE, kPageRangeControl, PageType_Page},
        {key::OUT_IMSR, kSheetRangeControl, PageType_Imposition},
    };
    int sum = 0;
    unsigned messageId = 0;
    for (const auto& candidate : candidates) {
        // The caller's own control is never counted against itself.
        if (candidate.control == controlId) {
            continue;
        }
        CPropertyPage* page = ShownPageOfType(candidate.pageType);
        if (page == nullptr || !PageTakesPart(page, candidate.control) ||
            !IsKeyAvailable(record, candidate.key)) {
            continue;
        }
        if (candidate.control == kSheetRangeControl) {
            // Sheet range values 1 to 3 count, but not when the caller is the page-range control.
            if (r.OUT_IMSR >= 1 && r.OUT_IMSR <= 3 && controlId != kPageRangeControl) {
                sum += sheetrules::Feature_SheetRange;
                messageId = IDS_CONFLICT_SHEET_RANGE;
            }
        } else if (candidate.control == kRecordSpecControl) {
            // Always true at this point, given the check on entry, so record spec counts whenever
            // its page takes part and its key is available.
            if (r.PG_RECSPC == 1) {
                sum += sheetrules::Feature_RecordSpec;
                messageId = IDS_CONFLICT_RECORD_SPEC;
            }
        } else if (r.PG_RANGE >= 1 && r.PG_RANGE <= 3 && controlId != kSheetRangeControl) {
            sum += sheetrules::Feature_PageRange;
            messageId = IDS_CONFLICT_PAGE_RANGE;
        }
    }
    if (messageId == 0) {
        return 1;
    }
    // Page and sheet range together get one combined message; otherwise the message comes from the
    // last feature counted.
    if (sum == sheetrules::Feature_PageRange + sheetrules::Feature_SheetRange) {
        messageId = IDS_CONFLICT_BOTH_RANGES;
    }
    const int answer = AskConflict(messageId, CallerItemCaption(callerType, controlId));
    if (answer == IDCANCEL) {
        return 0;
    }
    if (answer != IDOK) {
        return 1;
    }
    // Clearing follows the exact total. For example, page range plus sheet range clears PG_RANGE
    // and OUT_IMSR and marks both the Page and Imposition pages.
    if (sum == sheetrules::Feature_PageRange ||
        sum == sheetrules::Feature_PageRange + sheetrules::Feature_SheetRange) {
        r.PG_RANGE = 0;
        SetPageOverviewDirty(PageType_Page, 1);
    }
    if (sum == sheetrules::Feature_RecordSpec) {
        r.PG_RECSPC = 0;
        SetPageOverviewDirty(PageType_Page, 1);
    }
    if (sum == sheetrules::Feature_SheetRange ||
        sum == sheetrules::Feature_PageRange + sheetrules::Feature_SheetRange) {
        r.OUT_IMSR = 0;
        SetPageOverviewDirty(PageType_Imposition, 1);
    }
    return 1;
}

// ---- Bulk edit and force-write questions ----

int CPrintOptionPropSheet::CheckCoverLumpState(OptionKey key) {
    // Both the layout page and the special-pages page must be shown and have lump-check buttons,
    // or the answer is 0.
    CPropertyPage* layout = ShownPageOfType(PageType_Layout);
    CPropertyPage* special = ShownPageOfType(PageType_Special);
    if (layout == nullptr || special == nullptr || sheetpages::HasLumpCheckButtons(layout) == 0 ||
        sheetpages::HasLumpCheckButtons(special) == 0) {
        return 0;
    }
    bool checked = false;
    // A given key is tested alone. With no key, any one of the three cover keys that is
    // lump-checked is enough.
    if (!key.IsNone()) {
        checked = sheetpages::IsLumpChecked(key);
    } else {
        for (OptionKey cover : {key::BUILD_COVER_REVERSE, key::BUILD_COVER_FRONT, key::BUILD_EXPG}) {
            if (sheetpages::IsLumpChecked(cover)) {
                checked = true;
                break;
            }
        }
    }
    // The cover lump state counts only while GetLayoutCheck is nonzero.
    return (GetLayoutCheck() != 0 && checked) ? 1 : 0;
}

int CPrintOptionPropSheet::CheckForceWriteOnLayoutPage(int controlId) {
    // Answers whether the force-write boxes stand in the way of a cover option: the layout page's box of the
    // layout choice and the special-pages page's box of the control (for a negative id: of any of its three
    // cover controls) must both be on. A page without force-write boxes does not stand in the way.
    if (GetPageInfoStore() == nullptr) {
        return 0;
    }
    CPropertyPage* layout = ShownPageOfType(PageType_Layout);
    CPropertyPage* special = ShownPageOfType(PageType_Special);
    // A missing page counts as on, as does a page without force-write boxes. So when neither page
    // is shown, the answer is 1 as long as the store exists.
    const auto boxOn = [](CPropertyPage* page, int id) {
        return page == nullptr || sheetpages::HasForceWriteCheckBoxes(page) == 0 ||
               sheetpages::IsControlForceWriteChecked(page, id) != 0;
    };
    if (!boxOn(layout, IDC_LAYOUT_NONE)) {
        return 0;
    }
    if (controlId >= 0) {
        return boxOn(special, controlId) ? 1 : 0;
    }
    // Any one of the three cover boxes being on is enough.
    for (int id : {17144, 17145, 17154}) {
        if (boxOn(special, id)) {
            return 1;
        }
    }
    return 0;
}

int CPrintOptionPropSheet::IsControlEnabledOnPage(int controlId, int pageType) {
    // A page that is not shown gives 0, the same as a disabled control.
    CPropertyPage* page = ShownPageOfType(pageType);
    return (page != nullptr && sheetpages::IsControlEnabled(page, controlId) != 0) ? 1 : 0;
}

int CPrintOptionPropSheet::IsItemEnabledOnPage(const PageInfoItem* item, int pageType) {
    // A null item gives 0; otherwise the item's control id is looked up on the page.
    return item != nullptr ? IsControlEnabledOnPage(item->ControlId, pageType) : 0;
}
