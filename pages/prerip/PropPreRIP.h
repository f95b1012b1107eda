#pragma once
// The pre-RIP page (page type 25): font embedding before RIP processing (embedding on or off, how Latin fonts
// are embedded, re-embedding, stopping when embedding fails), pre-RIP processing and reversed page order.
//
// The page is its binding table: each option stored as its control shows it (the check state, the list
// position); the enabling is the item rules'.
#include "PreRipResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropPreRIP : public CPrintOptionPropPage {
public:
    CPropPreRIP();

    std::span<const sheet::PageBinding> GetBindings() const override;
};
