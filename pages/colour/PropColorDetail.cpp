/*
 * Builds the colour detail page from three pane templates and a binding table in which OnPane ties
 * a row to one pane and an untagged row serves panes 1 and 2. The pane shown comes from the base's
 * FullColourPaneIndex. The total toner list maps tones the model lacks onto listed entries, and
 * the monochrome-priority button writes record values that other pages read.
 */
#include "PropColorDetail.h"

#include "pages/ChoiceIndex.h"
#include "pages/ColourPageIds.h"

#include <array>

namespace {

using namespace sheet;

constexpr std::array<UINT, 3> kPanes = {IDD_COLORDETAIL_PANE_STANDARD, IDD_COLORDETAIL_PANE_FULL2,
                                        IDD_COLORDETAIL_PANE_FULL3};
constexpr int kStandardPane = 0, kFull2Pane = 1;

// Rows tagged with pane 0 or pane 1 are read and written only on that pane, so the other panes'
// values stay as the record holds them.
constexpr PageBinding kColorDetailBindings[] = {
    OnPane(ChoiceBinding(IDC_DETAIL_TOTO2, key::CL_TOTO2, ChoicePolicyT::RawIndex), kStandardPane),
    OnPane(WithProfileNames(ChoiceBinding(IDC_DETAIL_RPCL, key::CL_RPCL, ChoicePolicyT::RawIndex)),
           kStandardPane),
    OnPane(CheckBinding(IDC_DETAIL_UNOBJ, key::CL_UNOBJ), kFull2Pane),
    // An unset or unlisted class shows no entry, as the index-valued lists do.
    OnPane(CatalogListBinding(IDC_DETAIL_ILCL, key::CL_ILCL), kFull2Pane),
    // Panes 1 and 2.
    WithProfileNames(ChoiceBinding(IDC_DETAIL_PRPR, key::CL_PRPR, ChoicePolicyT::RawIndex)),
    ListBinding(IDC_DETAIL_TOTO, key::CL_TOTO, &CPropColorDetail::TotalTonerList, AbsentT::First),
};

} // namespace

UI_MESSAGE_MAP(CPropColorDetail, CColourDetailPage,
               Control<&CPropColorDetail::OnMonochromePriority>(BN_CLICKED, IDC_DETAIL_MONO_PRIORITY))

CPropColorDetail::CPropColorDetail() : CColourDetailPage(IDC_DETAIL_MODE_LABEL) {
    SetPaneTemplates(kPanes);
}

std::span<const PageBinding> CPropColorDetail::GetBindings() const {
    return kColorDetailBindings;
}

int CPropColorDetail::GetPaneIndex() {
    return FullColourPaneIndex();
}

// Texts and values come in the order of the model's CL_TOTO choice map. Any integer between the
// first and last value that the list lacks gets an alias to the entry its tone index selects. For
// example, values 0, 2 and 4 give aliases for 1 and 3.
ValueList CPropColorDetail::TotalTonerList(ListSource& source) {
    const PrinterModelT model = source.GetBindingEnv().printerModel;
    const ChoiceMap tones(key::CL_TOTO, model);
    ValueList list;
    list.texts = tones.Texts();
    for (int i = 0; i < tones.Count(); ++i)
        list.values.push_back(tones.ValueAt(i));
    // Returning here keeps front() and back() from being called on an empty list.
    if (list.values.empty())
        return list;
    // If the first value is not below the last, no alias is added.
    for (int value = list.values.front(); value < list.values.back(); ++value)
        if (list.IndexOf(value) < 0)
            list.aliases.emplace_back(value,
                                      pages::ValueAt_CL_TOTO(model, pages::IndexOf_CL_TOTO(model, value)));
    return list;
}

void CPropColorDetail::OnMonochromePriority() {
    // Without a record there is nothing to write.
    if (m_Record == nullptr)
        return;
    // These keys are rows of the RGB page (image and text black) and the CMYK page (keep black),
    // which show the new values on their next refresh.
    WriteRecordInt(*m_Record, key::CL_RIKS, 2);
    WriteRecordInt(*m_Record, key::CL_RTKS, 2);
    WriteRecordInt(*m_Record, key::CL_BLHD, 1);
}
