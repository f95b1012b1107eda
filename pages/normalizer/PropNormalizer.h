#pragma once
// The normalizer page (page type 26): the compression of colour and grey images and of black-and-white
// images, keeping JPEG images inside PostScript, and the normalizer settings file (named by the printer
// profile where it names it).
//
// The page is its binding table (each list's position is the value); the enabling is the item rules'.
#include "NormalizerResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropNormalizer : public CPrintOptionPropPage {
public:
    CPropNormalizer();

    std::span<const sheet::PageBinding> GetBindings() const override;
};
