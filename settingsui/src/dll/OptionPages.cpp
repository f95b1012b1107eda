// The option pages of the settings window are registered with the sheet when the library is loaded, before any
// window can be made.
#include "pages/PageStore.h"

namespace {
struct OptionPagesRegistration {
    OptionPagesRegistration() { pages::RegisterOptionPages(); }
} registration;
} // namespace
