#pragma once
// The special pages page (page type 35): the job-building options of the front and back cover (whether each
// is added, on which side it is printed, its tray and its paper stock) and whether the job uses slip sheets
// and exception pages, which the page's second button edits in the special-pages editor.
//
// Every control that shows an option is a row of the binding table, each cover and special-pages box checked
// against the layout mode and mixed sizes by its row (asked when the box is clicked, and again on every
// leave, whatever it shows); the page adds the cover icons, the print side
// "印刷しない" of a cover fed from the special tray (9: stored whatever the list shows; the bulk-edit store
// writes the side as shown), the editor button's state and the editor itself.
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string_view>

class CPropSpecial : public CPrintOptionPropPage {
public:
    CPropSpecial();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The boxes against the layout mode in turn, then against mixed sizes in turn, on every leave.
    std::span<const sheet::LeaveCheck> GetLeaveChecks() const override;
    // The rows, then "印刷しない" (0) for each cover whose tray list shows the special tray, whatever its
    // print list shows. The bulk-edit store is the rows' alone: the side as its list shows it.
    void StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) override;
    void Refresh() override;

    // ---- The page's own operations (the rows do the work; these name it) ----
    virtual void FillCoverPrintCombo(int controlId);
    virtual void FillCoverTrayCombo(int controlId);
    virtual void LoadFrontCoverCheck();
    virtual void LoadBackCoverCheck();
    virtual void LoadSpecialPagesCheck();
    virtual void ShowCoverIcons();
    // The box's row checked against the record's layout-mode key on a scratch copy (the user may be asked);
    // true when the box's state stands (an adopted layout value is in the record), false when the user
    // refused. The caller puts the box back. The change path runs both checks of a box through its row's
    // attributes; leaving runs these (GetLeaveChecks).
    virtual bool ToggleOptionWithRules(int boxId, OptionKey key, int before);
    // The same against mixed sizes (OUT_SMX).
    virtual bool ToggleWithMixedSizes(int boxId, OptionKey key, int before);
    void LoadFrontCoverStock();
    void LoadBackCoverStock();
    void StoreFrontCoverStock(ddb::CPrintOption* record);
    void StoreBackCoverStock(ddb::CPrintOption* record);
    // Opens the special-pages editor over the sheet's two lists (nothing where CanEditSpecialPages is false).
    virtual void OnEditSpecialPages();

    // Whether the sheet offers the editor (both lists given, no edited job).
    bool CanEditSpecialPages() const;

    UI_DECLARE_MESSAGE_MAP()

private:
    void StoreRowOf(int controlId, ddb::CPrintOption* record);
    void StoreSpecialTraySides(ddb::CPrintOption* record);
    void LoadRowOf(int controlId);
};
