#pragma once
// The mixed-size page (page type 45): whether a document whose pages come in two sizes of one family (A3
// with A4, B4 with B5, 11x17 with 8.5x11) is printed as such, the first page's size and orientation, the
// other pages' orientation and which pages are turned by 180 degrees. All five live in the one packed OUT_SMX
// word (pages/MixedSize.h).
//
// Every control is a row of its own load and store over the word: a field that is not set shows its list's
// first entry (an unset switch an unticked box), and when the user changes any of them the whole word is
// written from what the page shows; a visit that changes nothing writes nothing (a word of -1 stays -1). The
// page adds the paired size beside the first page's size, the check of the switch against staple, punch,
// fold, paper size, covers and exception pages (at the click and when the page is left), and the preview.
#include "controls/UserControls.h"
#include "sheet/PrintOptionPropPage.h"

#include "pages/MixedSize.h"

#include <span>
#include <string>
#include <string_view>

class CPropMixSize : public CPrintOptionPropPage {
public:
    CPropMixSize();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // Leaving runs the conflict checks of the switch (CheckMixedSizeConflicts) by the framework's rule of the
    // leave checks: also while the switch is locked, unless the availability rules take it out of use.
    std::span<const sheet::LeaveCheck> GetLeaveChecks() const override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The page's own operations ----
    void CreatePreview();
    void PlacePreview();
    // The name of the size printed with the shown first-page size (empty for a size without a partner).
    std::string GetPairedSizeText();
    // The switch against each key the word may clash with, in turn; 1 when it stands (an agreed change of
    // another option is in the record), 0 at the first refusal.
    int CheckMixedSizeConflicts();
    int CheckMixedSizeConflict(OptionKey otherKey);
    // The list conversions (pages/MixedSize.h): an index outside a list stands for its first value, a value
    // outside it for index 0.
    static int SizeAt(int index) { return pages::MixedSizeAt(index); }
    static int OrientationAt(int index) { return pages::MixedOrientationAt(index); }
    static int RotationAt(int index) { return pages::MixedRotationAt(index); }
    static int IndexOfSize(int code) { return pages::IndexOfMixedSize(code); }
    static int IndexOfOrientation(int value) { return pages::IndexOfMixedOrientation(value); }
    static int IndexOfRotation(int value) { return pages::IndexOfMixedRotation(value); }
    // What the page shows now (its controls as last read).
    pages::MixedSizeShown ShownState();

    // The rows' loads and the store of the word (their lists are the keys' catalog lists).
    static sheet::ControlValue LoadPrintMixed(sheet::ListSource&, const ddb::CPrintOption& record);
    static sheet::ControlValue LoadFirstSize(sheet::ListSource&, const ddb::CPrintOption& record);
    static sheet::ControlValue LoadFirstOrientation(sheet::ListSource&, const ddb::CPrintOption& record);
    static sheet::ControlValue LoadMixedOrientation(sheet::ListSource&, const ddb::CPrintOption& record);
    static sheet::ControlValue LoadRotation(sheet::ListSource&, const ddb::CPrintOption& record);
    static sheet::ControlValue LoadPairedSize(sheet::ListSource&, const ddb::CPrintOption& record);
    static void StoreWord(sheet::ListSource& source, const sheet::ControlValue&, ddb::CPrintOption& record);

    // The keys the switch is checked against, in order.
    static constexpr OptionKey kConflictKeys[] = {
        key::OUT_STPL,  key::OUT_PNCH, key::OUT_FOLD, key::PG_PSIZE, key::BUILD_COVER_FRONT, key::BUILD_COVER_REVERSE,
        key::BUILD_EXPG};

protected:
    CUserPreViewCtrl m_Preview;
};
