#include "PropPreRIP.h"

namespace {

using namespace sheet;

constexpr PageBinding kBindings[] = {
    StateCheckBinding(IDC_PRERIP_EMBED, "PP_MKUPF"),
    ChoiceBinding(IDC_PRERIP_LATIN, "PP_MFROMN", ChoicePolicyT::RawIndex),
    StateCheckBinding(IDC_PRERIP_REEMBED, "PP_MFREM"),
    StateCheckBinding(IDC_PRERIP_STOP_ON_FAILURE, "PP_MFCWF"),
    StateCheckBinding(IDC_PRERIP_ON, "PP_PRERP"),
    StateCheckBinding(IDC_PRERIP_REVERSE, "PP_REVPO"),
};

} // namespace

CPropPreRIP::CPropPreRIP() : CPrintOptionPropPage(IDD_PROP_PRERIP) {}

std::span<const PageBinding> CPropPreRIP::GetBindings() const {
    return kBindings;
}
