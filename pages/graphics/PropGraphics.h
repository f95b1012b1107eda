#pragma once
// The graphics page (page type 23): the print direction and the title printed with the image (none, the file
// name, or a typed text of at most 31 bytes).
//
// Every control is a row of the binding table. The page adds one check: a typed title must not be empty
// while "テキスト入力：" is chosen.
#include "GraphicsResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropGraphics : public CPrintOptionPropPage {
public:
    CPropGraphics();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The rows, then the title.
    int Validate() override;

    // ---- The page's own operations ----
    // An enabled, empty title edit is refused while the typed-text title is chosen, with the pending focus on
    // the edit.
    virtual int ValidateTitle();
};
