#include "PropNormalizer.h"

namespace {

using namespace sheet;

constexpr PageBinding kBindings[] = {
    ChoiceBinding(IDC_NORM_COLOUR, "NR_CFCONT", ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_NORM_MONO, "NR_CFBINA", ChoicePolicyT::RawIndex),
    StateCheckBinding(IDC_NORM_KEEP_JPEG, "NR_CFKJP"),
    WithProfileNames(ChoiceBinding(IDC_NORM_FILE, "NR_TEMPL", ChoicePolicyT::RawIndex)),
};

} // namespace

CPropNormalizer::CPropNormalizer() : CPrintOptionPropPage(IDD_PROP_NORMALIZER) {}

std::span<const PageBinding> CPropNormalizer::GetBindings() const {
    return kBindings;
}
