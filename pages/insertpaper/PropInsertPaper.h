#pragma once
// The inserted paper page (page type 9): separator sheets between sets (or after every N copies or records),
// at the start and at the end of the job, each with its tray and its paper stock (the ST_S, ST_BF and ST_BB
// stock blocks).
//
// Every control is a row: the insertion boxes, the unit count (1 to 9999), the position, the three tray
// lists (the sheet's trays; a code the list lacks shows the first tray, after a printer change the
// default's), the three stock blocks with their edit buttons. The two insertion boxes stand for one option
// (the page information shows one of them), so a click on one is shown on the other and, in the job bulk-edit
// mode, so is its column check. Every enable and show rule is the framework's.
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropInsertPaper : public CPrintOptionPropPage {
public:
    CPropInsertPaper();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    int Validate() override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The page's own operations (the rows' fills and loads, by name) ----
    virtual void FillSetTrayList();
    virtual void FillPositionList();
    virtual void FillStartTrayList();
    virtual void FillEndTrayList();
    virtual void LoadUnitCount();
    virtual void LoadPerSet();
    virtual void LoadAtStart();
    virtual void LoadAtEnd();
    virtual void ShowSectionIcons();
    // The unit count while its edit is usable (1 to 9999; else message and focus).
    virtual int ValidateUnitCount();
    // The column check of the visible insertion box given to the other box (job bulk-edit mode).
    void MirrorInsertKindCheck();

private:
    void FillRow(int controlId);
    void ReloadRow(int controlId);
};
