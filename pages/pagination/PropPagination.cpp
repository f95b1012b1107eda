#include "PropPagination.h"

#include "pages/ValueLists.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"
#include "resources/StringIds.h"

namespace {

using namespace sheet;

constexpr int kRangeSheets = 1; // "用紙指定"
constexpr int kStartNumberMax = 999999999;

// The start number is checked before the page list (the table's order).
constexpr PageBinding kBindings[] = {
    CheckBinding(IDC_PGN_ON, key::OUT_PAGI),
    WithProfileNames(ListBinding(IDC_PGN_FILE, key::OUT_PGST, &CPropPagination::FillSettingFileList)),
    CheckBinding(IDC_PGN_OVERWRITE_START, key::OUT_PGOWSTN),
    IntEditBinding(IDC_PGN_START, key::OUT_PGSTNUM, 1, kStartNumberMax, 1, IDS_OUTPUT_OFFSET_UNIT_RANGE, 9),
    ListBinding(IDC_PGN_RANGE, key::OUT_PGSR, &CPropPagination::FillRangeList),
    WithRangesChecked(PageListBinding(IDC_PGN_SHEETS, key::OUT_PGSS, 255, IDC_PGN_RANGE, kRangeSheets)),
};

} // namespace

CPropPagination::CPropPagination() : CPrintOptionPropPage(IDD_PROP_PAGINATION) {}

std::span<const PageBinding> CPropPagination::GetBindings() const {
    return kBindings;
}

ValueList CPropPagination::FillSettingFileList(ListSource&) {
    OptionValueList values;
    GetAllowedValues_OUT_IMPGS(values);
    return pages::ValueListOf(values, [](int value) { return GetValueText_OUT_IMPGS(value); });
}

ValueList CPropPagination::FillRangeList(ListSource& source) {
    OptionValueList values;
    GetAllowedValues_Range0To1(values, source.GetBindingEnv().printerModel);
    return pages::ValueListOf(values, [](int value) { return GetValueText_OUT_PGSR(value); });
}
