/*
 * Maps four layout modes among option flags, page types, option keys and display texts through
 * kModes, whose row index is the mode number. A print record keeps the mode as three flags, which
 * GetLayoutMode reads and SetLayoutMode writes together. Tab positions come from the page store by
 * counting which mode pages exist. A replaceable callback, held in a function-local slot, answers
 * layout check queries.
 */
#include "device/LayoutMode.h"

#include "device/PageInfo.h"
#include "optionmodel/PrintOption.h"
#include "platform/Strings.h"

#include <array>

namespace {

// Per mode: its option key, its layout page type and its display text.
struct LayoutModeInfo {
    std::string_view key;
    int pageType;
    unsigned textId;
};
// Both IsMode and PageToLayoutMode treat the row index as the mode number.
constexpr std::array<LayoutModeInfo, 4> kModes = {{
    {"", PageType_Layout, IDS_LAYOUT_NONE},
    {"OUT_IMPO", PageType_Imposition, IDS_LAYOUT_IMPOSITION},
    {"OUT_BKLP", PageType_Booklet, IDS_LAYOUT_BOOKLET},
    {"RPT_RPTP", PageType_RepeatPrint, IDS_LAYOUT_REPEAT},
}};

bool IsMode(int layoutMode) {
    return layoutMode >= 0 && layoutMode < static_cast<int>(kModes.size());
}

CLayoutMode::LayoutCheckSource& LayoutCheckSourceSlot() {
    static CLayoutMode::LayoutCheckSource source;
    return source;
}

} // namespace

// Also true for PageType_Layout, the page of the first row.
bool CLayoutMode::IsLayoutPage(int pageType) {
    return PageToLayoutMode(pageType) >= 0;
}

int CLayoutMode::PageToLayoutMode(int pageType) {
    for (std::size_t mode = 0; mode < kModes.size(); ++mode) {
        if (kModes[mode].pageType == pageType)
            return static_cast<int>(mode);
    }
    return -1;
}

int CLayoutMode::LayoutModeToPage(int layoutMode) {
    return IsMode(layoutMode) ? kModes[static_cast<std::size_t>(layoutMode)].pageType : -1;
}

// The flags are checked in order. A record with two flags set reports the earlier mode.
int CLayoutMode::GetLayoutMode(const ddb::CPrintOptionBase* record) {
    if (record == nullptr)
        return LAYOUT_NONE;
    if (record->m_Record.OUT_IMPO == 1)
        return LAYOUT_IMPOSITION;
    if (record->m_Record.OUT_BKLP == 1)
        return LAYOUT_BOOKLET;
    if (record->m_Record.RPT_RPTP == 1)
        return LAYOUT_REPEAT;
    return LAYOUT_NONE;
}

// All three flags are written, so at most one stays set. Any other mode value clears all three.
void CLayoutMode::SetLayoutMode(int layoutMode, ddb::CPrintOptionBase* record) {
    if (record == nullptr)
        return;
    record->m_Record.OUT_IMPO = layoutMode == LAYOUT_IMPOSITION ? 1 : 0;
    record->m_Record.OUT_BKLP = layoutMode == LAYOUT_BOOKLET ? 1 : 0;
    record->m_Record.RPT_RPTP = layoutMode == LAYOUT_REPEAT ? 1 : 0;
}

std::string CLayoutMode::GetLayoutModeKey(int layoutMode) {
    return IsMode(layoutMode) ? std::string(kModes[static_cast<std::size_t>(layoutMode)].key) : std::string{};
}

std::string CLayoutMode::GetLayoutModeText(int layoutMode) {
    return IsMode(layoutMode) ? platform::LoadResString(kModes[static_cast<std::size_t>(layoutMode)].textId)
                              : std::string{};
}

// Appends to what texts already holds and never clears it.
void CLayoutMode::GetLayoutModeTexts(std::vector<std::string>* texts) {
    if (texts == nullptr)
        return;
    for (int mode = LAYOUT_IMPOSITION; mode <= LAYOUT_REPEAT; ++mode)
        texts->push_back(GetLayoutModeText(mode));
}

// A title equal to the layout title or to any mode text becomes the layout title. Every other
// title is returned unchanged.
std::string CLayoutMode::NormalizeLayoutTitle(const std::string& title) {
    const std::string layoutTitle = platform::LoadResString(IDS_LAYOUT_TITLE);
    if (title == layoutTitle)
        return layoutTitle;
    for (int mode = LAYOUT_IMPOSITION; mode <= LAYOUT_REPEAT; ++mode) {
        if (title == GetLayoutModeText(mode))
            return layoutTitle;
    }
    return title;
}

bool CLayoutMode::IsLayoutTitle(const std::string& title) {
    return NormalizeLayoutTitle(title) == platform::LoadResString(IDS_LAYOUT_TITLE);
}

// The offset counts the rows before layoutMode whose page exists in the store. For example, if row
// 0's page exists, row 1's does not and layoutMode is 2, the offset is 1. An absent or unknown
// mode gives offset 0. With no store the result is 0.
int CLayoutMode::GetLayoutTabIndex(int layoutMode) {
    const CPageInfo* store = CPageInfo::GetInstance({});
    if (store == nullptr)
        return 0;
    int offset = 0;
    int present = 0;
    for (std::size_t mode = 0; mode < kModes.size(); ++mode) {
        if (store->FindPageIndex(kModes[mode].pageType, false) < 0)
            continue;
        if (static_cast<int>(mode) == layoutMode) {
            offset = present;
            break;
        }
        ++present;
    }
    return store->FindPageIndex(PageType_Layout, true) + offset;
}

// An exact match for the mode's page returns at once. Otherwise the first layout-type page is
// used, or -1 when there is none.
int CLayoutMode::FindLayoutModePage(std::span<const int> pageTypes, int layoutMode) {
    const int modePage = LayoutModeToPage(layoutMode);
    int first = -1;
    for (std::size_t i = 0; i < pageTypes.size(); ++i) {
        if (modePage >= 0 && pageTypes[i] == modePage)
            return static_cast<int>(i);
        if (first < 0 && IsLayoutPage(pageTypes[i]))
            first = static_cast<int>(i);
    }
    return first;
}

int CLayoutMode::GetRecordLayoutTabIndex(const ddb::CPrintOptionBase* record) {
    return record == nullptr ? 0 : GetLayoutTabIndex(GetLayoutMode(record));
}

// Returns 0 while no source is set.
int CLayoutMode::GetLayoutCheck(int controlId) {
    const LayoutCheckSource& source = LayoutCheckSourceSlot();
    return source ? source(controlId) : 0;
}

void CLayoutMode::SetLayoutCheckSource(LayoutCheckSource source) {
    LayoutCheckSourceSlot() = std::move(source);
}
