/*
 * Binds the normalizer page's four controls: three lists stored by raw list index, the file list
 * filled with profile names, and the keep-JPEG box. The page adds no checks of its own.
 */
#include "PropNormalizer.h"

namespace {

using namespace sheet;

constexpr PageBinding kNormalizerBindings[] = {
    ChoiceBinding(IDC_NORM_COLOUR, key::NR_CFCONT, ChoicePolicyT::RawIndex),
    ChoiceBinding(IDC_NORM_MONO, key::NR_CFBINA, ChoicePolicyT::RawIndex),
    StateCheckBinding(IDC_NORM_KEEP_JPEG, key::NR_CFKJP),
    WithProfileNames(ChoiceBinding(IDC_NORM_FILE, key::NR_TEMPL, ChoicePolicyT::RawIndex)),
};

} // namespace

CPropNormalizer::CPropNormalizer() : CPrintOptionPropPage(IDD_PROP_NORMALIZER) {}

std::span<const PageBinding> CPropNormalizer::GetBindings() const {
    return kNormalizerBindings;
}
