#include "PropPagination.h"

#include "resources/StringIds.h"

namespace {

using namespace sheet;

constexpr int kRangeSheets = 1; // "用紙指定"
constexpr int kStartNumberMax = 999999999;

// The start number is checked before the page list (the table's order). The setting files ("設定ファイル%d",
// the printer profile's names replace them at their places) and the output ranges ("すべて", "用紙指定") are
// the catalog's; a value neither list has shows no entry and is kept.
constexpr PageBinding kBindings[] = {
    CheckBinding(IDC_PGN_ON, key::OUT_PAGI),
    WithProfileNames(CatalogListBinding(IDC_PGN_FILE, key::OUT_PGST)),
    CheckBinding(IDC_PGN_OVERWRITE_START, key::OUT_PGOWSTN),
    IntEditBinding(IDC_PGN_START, key::OUT_PGSTNUM, 1, kStartNumberMax, 1, IDS_OUTPUT_OFFSET_UNIT_RANGE, 9),
    CatalogListBinding(IDC_PGN_RANGE, key::OUT_PGSR),
    WithRangesChecked(PageListBinding(IDC_PGN_SHEETS, key::OUT_PGSS, 255, IDC_PGN_RANGE, kRangeSheets)),
};

} // namespace

CPropPagination::CPropPagination() : CPrintOptionPropPage(IDD_PROP_PAGINATION) {}

std::span<const PageBinding> CPropPagination::GetBindings() const {
    return kBindings;
}
