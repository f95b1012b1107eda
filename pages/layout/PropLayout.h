#pragma once
// The layout page (page type 40) and the base of the imposition, booklet and repeat-print pages: the choice
// of the layout mode (none, imposition, booklet, repeat print) by four radios. The mode lives in the record
// as OUT_IMPO, OUT_BKLP and RPT_RPTP (CLayoutMode). Choosing a mode checks it against record splitting, the
// covers and exception pages and the new-sheet option of job building, and switches the sheet to the page
// of that mode; the four pages share one entry of the page list.
//
// The derived pages pass their template to the second constructor, keep the four radios at the top of it
// and chain their own data exchange, load, validation, store and refresh to this class's.
#include "sheet/PrintOptionPropPage.h"

class CPropLayout : public CPrintOptionPropPage {
public:
    CPropLayout();
    explicit CPropLayout(UINT dialogTemplateId);

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void LoadFromRecord() override;
    int Validate() override;
    void StoreToRecord(ddb::CPrintOption* record) override;
    void CommitForceWriteFlags() override;
    void CopyCheckedOptions(ddb::CPrintOption* destination) override;
    void Refresh() override;
    void ShowDefaults() override;
    void ClearEditedMark() override;
    int UpdateDataAndFlag() override;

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

    // Radio handlers.
    void OnNoLayout() { OnModeClicked(0); }
    void OnImposition() { OnModeClicked(1); }
    void OnBooklet() { OnModeClicked(2); }
    void OnRepeatPrint() { OnModeClicked(3); }

    int m_LayoutMode = -1;    // the mode the radios show (LayoutModeT); -1 until the first load
    int m_PrevLayoutMode = 0; // the mode before the last radio click
    int m_ModeChosen = 0;     // a radio was clicked since the last load

    UI_DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnModeClicked(int mode);
    // The conflict checks of the chosen mode against other keys, in order; 0 at the first refusal.
    int CheckModeAgainst(std::initializer_list<std::string_view> otherKeys);
};
