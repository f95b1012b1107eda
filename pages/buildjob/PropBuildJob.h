#pragma once
// The job building page (page type 28): whether the first page of a built job is printed on a sheet of its
// own (BUILD_NEW_SHEET) and whether that sheet is printed on its back (BUILD_NEW_SHEET_BACK, which the
// availability rules enable only while the first box is ticked).
//
// Both boxes are rows of the binding table; the first box's row is checked against the record's layout mode
// when the box is clicked, and the page asks that check again whenever it is left (also for a box that
// shows the record's state, and by the framework's rule of the leave checks also while the box is locked).
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string_view>

class CPropBuildJob : public CPrintOptionPropPage {
public:
    CPropBuildJob();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The layout question of the first box, asked again on leaving (ToggleOptionWithRules).
    std::span<const sheet::LeaveCheck> GetLeaveChecks() const override;
    void Refresh() override;

    // ---- The page's own operations ----
    // The box's row checked against the key of the record's layout mode (with the page's values stored over
    // the record, on a scratch copy); an adopted change of the layout option goes into the record. False when
    // the user refused: the box is set back to `before` (checked when non-zero) and becomes the pending
    // focus. No layout mode on: nothing to check, true.
    virtual bool ToggleOptionWithRules(int controlId, OptionKey key, int before);
};
