#pragma once
// The layout page (page type 40) and the base of the imposition, booklet and repeat-print pages: the choice
// of the layout mode (none, imposition, booklet, repeat print) by four radios. The mode lives in the record
// as OUT_IMPO, OUT_BKLP and RPT_RPTP (CLayoutMode). Choosing a mode checks it against record splitting, the
// covers and exception pages and the new-sheet option of job building, and switches the sheet to the page
// of that mode; the four pages share one entry of the page list.
//
// The radios are one row of the binding table (LayoutModeBinding): its value is the mode shown and the three
// options it stands for, so a visit keeps a record that holds more than one mode key as it is, and a mode
// the user chose is stored as its one key. A radio click runs the change path: the page's Validate (on a
// derived page the derived one, which includes this class's checks), then the switch to the mode's page.
//
// The derived pages pass their template to the second constructor, keep the four radios at the top of it,
// put LayoutModeBinding() first in their own table and chain their own validation, refresh and change
// checks (CheckBindingChange, OnBindingChanged) to this class's.
#include "LayoutResources.h"

#include "device/LayoutMode.h"
#include "rules/PageItemRules.h"
#include "sheet/PrintOptionPropPage.h"

#include <initializer_list>
#include <span>
#include <string_view>

class CPropLayout : public CPrintOptionPropPage {
public:
    CPropLayout();
    explicit CPropLayout(UINT dialogTemplateId);

    // The check-column box of the mode radios (the box of the first radio).
    static constexpr int IDC_LAYOUT_MODE_BOX = IDC_LAYOUT_RADIO_NONE + rules::CheckBoxIdOffset;

    // The row of the four mode radios. Its value: the mode shown (the radio index), and as text the values
    // of OUT_IMPO, OUT_BKLP and RPT_RPTP it stands for: the record's as loaded, the chosen mode's own (its
    // key 1, the others 0) once the user chose one. The mode reaches the jobs of a bulk edit through
    // CopyCheckedOptions, not through the row.
    static sheet::ControlValue LoadLayoutModeRow(sheet::ListSource& source, const ddb::CPrintOption& record);
    static void StoreLayoutModeRow(sheet::ListSource& source, const sheet::ControlValue& value,
                                   ddb::CPrintOption& record);
    static constexpr sheet::PageBinding LayoutModeBinding() {
        return sheet::BulkNever(sheet::WithRadioCount(
            sheet::CustomBinding(IDC_LAYOUT_RADIO_NONE, itemkey::OUT_LAYOUT, sheet::BindingKindT::Radio,
                                 &LoadLayoutModeRow, &StoreLayoutModeRow),
            4));
    }

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    int Validate() override;
    void CommitForceWriteFlags() override;
    void CopyCheckedOptions(ddb::CPrintOption* destination) override;
    void ShowDefaults() override;
    void ClearEditedMark() override;
    int UpdateDataAndFlag() override;
    // The check-column box of the mode radios stands for the three mode keys and shows the sheet's layout
    // check.
    void CreateLumpCheckButton(const PageInfoItem& item, RECT rect) override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The operations the derived pages inherit ----
    virtual int CheckRecordSplitConflict();
    virtual int ConfirmBuildImposition();
    virtual void StoreLayoutCheck();
    virtual int CheckSpecialPageConflicts();
    virtual void RevertLayoutMode();
    virtual int CheckNewSheetConflict();
    virtual void SetModeRadios(int mode, int focus);
    virtual int ShowLayoutModePage(int mode);
    virtual void ApplyLayoutMode(int mode);

    // The mode the radios show (LayoutModeT; -1 before the first load or with no radio checked).
    int LayoutMode();
    // Shows a mode in the radios' row (the exchange puts it into the radios).
    void SetLayoutMode(int mode);
    int m_PrevLayoutMode = 0; // the mode before the last radio click

protected:
    // The conflict checks of the chosen mode against other keys, in order; 0 at the first refusal (the
    // radios show the mode before, and the sheet its page).
    int CheckModeAgainst(std::initializer_list<OptionKey> otherKeys);

    // Set while a radio click's validation runs (before the mode chosen is the page's).
    bool m_ValidatingClick = false;
};
