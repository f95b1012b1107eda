#pragma once
// The imposition page-number page (page type 30): whether the print server prints page numbers on imposed
// sheets (OUT_IMPG) and with which page-number settings file (OUT_IMPGS; the printer profile may name the
// files). The same two options as the page-number controls of the imposition page.
//
// Both controls are rows of the binding table. Beyond it the page shows or hides the note the page's rules
// name (17115; the template has none, so nothing is shown) and, outside the template modes, enables each
// item's control by the availability of its option on the page's values with no sheet mode (in bulk edit
// only while the imposition page's settings are ticked for the jobs).
#include "ImpositionResources.h"

#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropImpositionPagination : public CPrintOptionPropPage {
public:
    CPropImpositionPagination();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    // Base refresh, then the note and the page's own enabling.
    void Refresh() override;

    // ---- The page's own operations ----
    // Fills the settings-file list (a row of the table: the base fills it; this names it).
    virtual void FillSettingFileList();
    // The page-numbers box from the record (a row: the base loads it).
    virtual void LoadPageNumbersFlag();
    // Shows or hides the note 17115 where the page has one.
    virtual void UpdateNoteVisibility();
    // Whether the imposition page's settings are ticked for the jobs of a bulk edit (the imposition page has
    // no control 17010: its settings-file list stands for it).
    int IsImpositionChecked();

protected:
    // Enables each item's control by the availability of its option (the page's values, no sheet mode).
    void EnableByAvailability();
};
