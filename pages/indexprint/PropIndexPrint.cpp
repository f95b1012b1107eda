/*
 * Describes the index print page to the page base as a table of four rows, so loading, storing and
 * bulk-edit grouping are the base's work. The page itself only adds one enabling step to each
 * refresh.
 */
#include "PropIndexPrint.h"

#include "pages/PageResources.h"

namespace {

using namespace sheet;

// The weights are the printer model's for any paper type (none for models without weights).
constexpr PageBinding kIndexPrintBindings[] = {
    StateCheckBinding(IDC_INDEX_ON, key::OUT_IDXPRN),
    BulkUnder(WithProfileNames(ChoiceBinding(IDC_INDEX_FILE, key::OUT_IDXSTF)), IDC_INDEX_ON),
    BulkUnder(TrayBinding(IDC_INDEX_TRAY, key::OUT_IDXTRY, TrayOffer_Automatic | TrayOffer_NoMarks),
              IDC_INDEX_ON),
    BulkUnder(CatalogListBinding(IDC_INDEX_WEIGHT, key::OUT_IDXWT, AbsentT::First), IDC_INDEX_ON),
};

} // namespace

CPropIndexPrint::CPropIndexPrint() : CPrintOptionPropPage(IDD_PROP_INDEXPRINT) {}

std::span<const PageBinding> CPropIndexPrint::GetBindings() const {
    return kIndexPrintBindings;
}

void CPropIndexPrint::Refresh() {
    CPrintOptionPropPage::Refresh();
    // The switch row's bound value decides both controls, and it is read only after the base
    // refresh has run.
    const bool on = BindingNumber(IDC_INDEX_ON) == BST_CHECKED;
    for (int id : {IDC_INDEX_TEXT_LABEL, IDC_INDEX_TEXT_BUTTON})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(on);
}
