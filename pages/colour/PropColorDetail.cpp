#include "PropColorDetail.h"

#include "pages/ChoiceIndex.h"
#include "pages/ColourPageIds.h"
#include "pages/PageStore.h"

#include <array>

namespace {

using namespace sheet;

constexpr std::array<UINT, 3> kPanes = {IDD_COLORDETAIL_PANE_STANDARD, IDD_COLORDETAIL_PANE_FULL2,
                                        IDD_COLORDETAIL_PANE_FULL3};

constexpr std::array kDetailBindings = {
    ChoiceBinding(IDC_DETAIL_TOTO2, "CL_TOTO2", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_DETAIL_RPCL, "CL_RPCL", ChoicePolicyT::RawIndex),
    CheckBinding(IDC_DETAIL_UNOBJ, "CL_UNOBJ"),
    ChoiceBinding(IDC_DETAIL_ILCL, "CL_ILCL"),
    ChoiceBinding(IDC_DETAIL_PRPR, "CL_PRPR", ChoicePolicyT::RawIndex),
};

void FillTotalToner(CWnd& combo, PrinterModelT model) {
    FillChoiceTexts(combo, "CL_TOTO", model);
}

constexpr std::array kDetailOwnChoices = {
    CColourDetailPage::OwnChoice{IDC_DETAIL_TOTO, "CL_TOTO", &pages::IndexOf_CL_TOTO, &pages::ValueAt_CL_TOTO,
                                 &FillTotalToner},
};

} // namespace

UI_MESSAGE_MAP(CPropColorDetail, CColourDetailPage,
               Control<&CPropColorDetail::OnMonochromePriority>(BN_CLICKED, IDC_DETAIL_MONO_PRIORITY))

CPropColorDetail::CPropColorDetail() : CColourDetailPage(IDC_DETAIL_MODE_LABEL) {
    SetPaneTemplates(kPanes);
}

std::span<const sheet::PageBinding> CPropColorDetail::GetBindings() const {
    return kDetailBindings;
}

std::span<const CColourDetailPage::OwnChoice> CPropColorDetail::GetOwnChoices() const {
    return kDetailOwnChoices;
}

int CPropColorDetail::GetPaneIndex() {
    return FullColourPaneIndex();
}

void CPropColorDetail::LoadPaneValues() {
    if (GetCurrentPane() == 0)
        ReloadBindingsOf({"CL_TOTO2"});
    else {
        ReloadBindingsOf({"CL_PRPR"});
        LoadOwnChoices();
    }
}

void CPropColorDetail::OnMonochromePriority() {
    if (m_Record == nullptr)
        return;
    pages::WriteRecordValue(m_Record, "CL_RIKS", 2);
    pages::WriteRecordValue(m_Record, "CL_RTKS", 2);
    pages::WriteRecordValue(m_Record, "CL_BLHD", 1);
}

std::vector<std::pair<int, std::string_view>> CPropColorDetail::GetProfileLists(int paneIndex) const {
    if (paneIndex == 0)
        return {{IDC_DETAIL_RPCL, "CL_RPCL"}};
    return {{IDC_DETAIL_PRPR, "CL_PRPR"}};
}
