#pragma once
// The index print page (page type 37): index printing on or off, its setting file, the tray and the paper
// weight of the index sheets. Every control is a row of the binding table; the four options travel
// together under the one check-column box of the switch. The page adds the enabling of the text-input
// label and button, which follow the switch.
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropIndexPrint : public CPrintOptionPropPage {
public:
    CPropIndexPrint();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    void Refresh() override;
};
