#include "PropIndexPrint.h"

#include "pages/PageResources.h"
#include "pages/ValueLists.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"

namespace {

using namespace sheet;

constexpr PageBinding kBindings[] = {
    StateCheckBinding(IDC_INDEX_ON, key::OUT_IDXPRN),
    BulkUnder(WithProfileNames(ChoiceBinding(IDC_INDEX_FILE, key::OUT_IDXSTF)), IDC_INDEX_ON),
    BulkUnder(TrayBinding(IDC_INDEX_TRAY, key::OUT_IDXTRY, TrayOffer_NoMarks), IDC_INDEX_ON),
    BulkUnder(ListBinding(IDC_INDEX_WEIGHT, key::OUT_IDXWT, &CPropIndexPrint::WeightList, AbsentT::First),
              IDC_INDEX_ON),
};

} // namespace

CPropIndexPrint::CPropIndexPrint() : CPrintOptionPropPage(IDD_PROP_INDEXPRINT) {}

std::span<const PageBinding> CPropIndexPrint::GetBindings() const {
    return kBindings;
}

ValueList CPropIndexPrint::WeightList(ListSource& source) {
    const PrinterModelT model = source.GetBindingEnv().printerModel;
    OptionValueList weights;
    GetAllowedValues_PG_MTWT(weights, model, -1, nullptr);
    return pages::ValueListOf(weights, [model](int v) { return GetValueText_PG_MTWT(v, model); });
}

void CPropIndexPrint::Refresh() {
    CPrintOptionPropPage::Refresh();
    const bool on = BindingNumber(IDC_INDEX_ON) == BST_CHECKED;
    for (int id : {IDC_INDEX_TEXT_LABEL, IDC_INDEX_TEXT_BUTTON})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}
