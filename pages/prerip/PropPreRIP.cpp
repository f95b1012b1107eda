/*
 * Gives the pre-RIP page its option bindings: one static table pairs each control with its record
 * key, and the base page, built on the page's dialog template, reads that table through
 * GetBindings to load and store every option.
 */
#include "PropPreRIP.h"

namespace {

using namespace sheet;

constexpr PageBinding kPreRIPBindings[] = {
    StateCheckBinding(IDC_PRERIP_EMBED, key::PP_MKUPF),
    ChoiceBinding(IDC_PRERIP_LATIN, key::PP_MFROMN, ChoicePolicyT::RawIndex),
    StateCheckBinding(IDC_PRERIP_REEMBED, key::PP_MFREM),
    StateCheckBinding(IDC_PRERIP_STOP_ON_FAILURE, key::PP_MFCWF),
    StateCheckBinding(IDC_PRERIP_ON, key::PP_PRERP),
    StateCheckBinding(IDC_PRERIP_REVERSE, key::PP_REVPO),
};

} // namespace

CPropPreRIP::CPropPreRIP() : CPrintOptionPropPage(IDD_PROP_PRERIP) {}

std::span<const PageBinding> CPropPreRIP::GetBindings() const {
    return kPreRIPBindings;
}
