#pragma once
// The paper and pages page (page type 3): copies, paper tray and stock, the document page range, the record
// division of variable-data jobs, the output paper size with a custom size, fitting and centring, and the
// document's orientation.
//
// Every control is a row of the binding table (the custom size's limits are the current printer's, read by
// the rows from the binding environment); the rows check the record options and the paper size against their
// conflicts, the record division against the record's layout mode. The page adds the copies box the sheet
// shares with the basic page (left unticked while its page-information item shows it, the sheet's result
// clears the copy count), and in the build-edit mode the paper size that the sheet's reference job fixes.
// Direction (GR_DIRCT) and PG_PDFTS have no control here and are left as the record has them.
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropPage : public CPrintOptionPropPage {
public:
    CPropPage();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // Leaving: the rows' validation (the base's Validate), then these checks in their order.
    std::span<const sheet::LeaveCheck> GetLeaveChecks() const override;
    void Refresh() override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The page's own operations ----
    // The output paper sizes of the model, with the leading "unchanged" entry, the custom size and the marked
    // sizes; a stored size the list lacks shows the first entry.
    static sheet::ValueList PaperSizeList(sheet::ListSource& source);
    // The limits texts of the custom size in the sheet's unit.
    virtual void LoadCustomSize();
    // The record division against the record's layout (imposition as its offset key); 1 when it stands.
    virtual int CheckRecordDivisionConflicts();
    // The chosen records against the page range and the imposition, the paper size against the sheet
    // size: 1 when the change stands (an adopted value is in the record and shown). Each is its row's check
    // (RunRowChecks): the change path runs it, and every leave runs it again (the page's leave checks).
    virtual int CheckRecordSpecConflicts();
    virtual int CheckPaperSizeConflicts();
    virtual int CheckTray() { return 1; }
    // Build-edit mode (5): the paper size follows the sheet's reference job. A reference paper size other
    // than 0 fixes it (the size list is disabled); with 0 the size list, and every item from it on that the
    // page-information file leaves to the page (cells 26 and 27 both below 1) and that passes the caption
    // test (ValidateItemText with its key), is enabled by the rules over a record with every option unset but
    // the page's own. The size list's label is enabled while the size is free or an item after it that the
    // file governs is enabled. Without a reference job the item rules' states stand.
    virtual void ApplyReferencePaperSize();
    int IsCopiesUnspecified() override;

    void OnCopiesCheckClicked();

    UI_DECLARE_MESSAGE_MAP()

protected:
};
