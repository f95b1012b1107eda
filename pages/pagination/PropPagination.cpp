#include "PropPagination.h"

#include "resources/StringIds.h"

#include <cstdlib>
#include <string>

namespace {

using namespace sheet;

constexpr int kRangeSheets = 1; // "用紙指定"
constexpr int kStartNumberMax = 999999999;

// The start number is checked before the page list (the table's order). The setting files ("設定ファイル%d",
// the printer profile's names replace them at their places) and the output ranges ("すべて", "用紙指定") are
// the catalog's; a value neither list has shows no entry and is kept.
constexpr PageBinding kPaginationBindings[] = {
    StateCheckBinding(IDC_PGN_ON, key::OUT_PAGI),
    WithProfileNames(CatalogListBinding(IDC_PGN_FILE, key::OUT_PGST)),
    StateCheckBinding(IDC_PGN_OVERWRITE_START, key::OUT_PGOWSTN),
    IntEditBinding(IDC_PGN_START, key::OUT_PGSTNUM, 1, kStartNumberMax, 1, IDS_OUTPUT_OFFSET_UNIT_RANGE, 9),
    CatalogListBinding(IDC_PGN_RANGE, key::OUT_PGSR),
    WithRangesChecked(PageListBinding(IDC_PGN_SHEETS, key::OUT_PGSS, 255, IDC_PGN_RANGE, kRangeSheets)),
};

} // namespace

CPropPagination::CPropPagination() : CPrintOptionPropPage(IDD_PROP_PAGINATION) {}

std::span<const PageBinding> CPropPagination::GetBindings() const {
    return kPaginationBindings;
}

void CPropPagination::LoadFromRecord() {
    CPrintOptionPropPage::LoadFromRecord();
    if (m_Record != nullptr)
        m_StartNumber = std::atoi(BindingText(IDC_PGN_START).c_str());
}

int CPropPagination::ValidateStartNumber() {
    const PageBinding* row = FindRow(IDC_PGN_START);
    if (row == nullptr || !IsRowPresent(*row) || !IsControlUsable(IDC_PGN_START))
        return 1;
    if (!ValidateRow(*row))
        return 0;
    m_StartNumber = std::atoi(BindingText(IDC_PGN_START).c_str());
    return 1;
}

int CPropPagination::Validate() {
    return ValidateStartNumber() && CPrintOptionPropPage::Validate() ? 1 : 0;
}

// The text of an edit that cannot be used is not the start number: the number the load or the last
// validation took is stored in its place (the text stays in the edit).
void CPropPagination::StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) {
    if (record == nullptr || (m_hWnd != nullptr && !UpdateData(true)))
        return;
    if (IsControlUsable(IDC_PGN_START)) {
        StoreRows(*record, store);
        return;
    }
    ControlValue& start = BindingValue(IDC_PGN_START);
    const std::string typed = start.text;
    start.text = std::to_string(m_StartNumber);
    StoreRows(*record, store);
    start.text = typed;
}
