#include "PropSpool.h"

#include "SpoolResources.h"

namespace {

using namespace sheet;

// The duplex is checked against the paper of both sides (CheckBindingChange) when it changes and again on
// every leave; refused on leaving, it shows the selection before its last change (the loaded one without a
// change).
constexpr PageBinding kSpoolBindings[] = {
    // The basic page's duplex modes.
    WhenRefusedOnLeave(RecheckedOnLeave(WithFurtherValuesWhileHeld(
                           ChoiceBinding(IDC_SPOOL_DUPLEX, key::OUT_BOTH, ChoicePolicyT::RawIndex))),
                       RefusedOnLeaveT::BeforeLastChange),
    StateCheckBinding(IDC_SPOOL_ROTATE180, key::OUT_R180),
    StateCheckBinding(IDC_SPOOL_MIRROR, key::OUT_MIRRIMG),
    // An unset spool option shows "保存しない"; a value outside the three checks no button.
    FirstWhenUnset(RadioGroupBinding(key::SP_SPOPT, {IDC_SPOOL_NONE, IDC_SPOOL_AFTER, IDC_SPOOL_ONLY})),
    StateCheckBinding(IDC_SPOOL_KEEP_RIP, key::SP_SPRIP),
    StateCheckBinding(IDC_SPOOL_RIP_AFTER_RECEIPT, key::SP_RCVCS),
};

} // namespace

CPropSpool::CPropSpool() : CPrintOptionPropPage(IDD_PROP_SPOOL) {}

std::span<const PageBinding> CPropSpool::GetBindings() const {
    return kSpoolBindings;
}

void CPropSpool::LoadSpoolOption() {
    ReloadBindingsOf({key::SP_SPOPT});
}

void CPropSpool::LoadCheckOptions() {
    ReloadBindingsOf({key::SP_SPRIP, key::SP_RCVCS, key::OUT_R180, key::OUT_MIRRIMG});
}

int CPropSpool::CheckDuplexAgainstPaper(int side) {
    return AskDuplexAgainstPaper(side);
}

int CPropSpool::CheckBindingChange(const PageBinding& row, const ControlValue&) {
    switch (row.controlId) {
        case IDC_SPOOL_DUPLEX:
            return CheckDuplexAgainstPaper(0) && CheckDuplexAgainstPaper(1) ? 1 : 0;
        case IDC_SPOOL_NONE:
        case IDC_SPOOL_AFTER:
            // A disabled "プリントせずに保存する" is never left checked beside the chosen option.
            if (CWnd* only = GetDlgItem(IDC_SPOOL_ONLY); only != nullptr && !only->IsWindowEnabled()) {
                only->SendMessage(BM_SETCHECK, BST_UNCHECKED);
                UpdateData(true);
            }
            return 1;
        default:
            return 1;
    }
}
