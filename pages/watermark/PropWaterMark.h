#pragma once
// The watermark page (page type 15): watermark insertion on or off, the registered watermark (the sheet's
// list of 100, named by the printer profile where it names them; a name may be typed, and must then match an
// entry), its position (five radio buttons and a list that always show the same position) and its order
// against the page content.
//
// Every control is a row of the binding table. The page adds the check of a typed name, the agreement of the
// position radios and list, and keeps the position group box where its template places it.
#include "WatermarkResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropWaterMark : public CPrintOptionPropPage {
public:
    CPropWaterMark();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The rows, then the typed name.
    int Validate() override;
    void OnBindingChanged(const sheet::PageBinding& row) override;
    int PlacesGroupBoxBesideCaption(const PageInfoItem& head) override;

    // ---- The page's own operations ----
    // The sheet's registered watermarks in list order; entry i stands for OUT_WTNO i + 1. A stored 0 or
    // below (the unset -1 included) shows the first entry; a number past the list shows none and is kept.
    static sheet::ValueList FillRegisteredList(sheet::ListSource& source);
    // The text of the registered-watermark box against the list's entries (exact, ignoring letter case): a
    // match selects that entry; an empty text stands for no watermark while insertion is off and the
    // option's flag is clear; anything else is refused with the pending focus on the box.
    virtual int ValidateRegisteredName();
    // The position list follows a radio button, the radio buttons follow the list.
    virtual void OnPositionRadio();
    virtual void OnPositionSelChange();
    // Position value at a list position (the first value, 1, outside the list) and the list position of a
    // value (0 when absent).
    static int ValueAt_OUT_WTPO(int position);
    static int IndexOf_OUT_WTPO(int value);
};
