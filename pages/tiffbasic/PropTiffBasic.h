#pragma once
// The 1-bit TIFF basic page (page type 44): the general settings of a job that arrives as 1-bit TIFF data —
// job name, merging the colour separations, the density level, copies, the spool option, whether the job may
// be deleted, the paper tray, and the output face, output destination and offset output.
//
// It is the basic page on a template of its own: the job name, copies (with the copies box the sheet shares),
// spool option and paper tray keep the basic page's ids and handling; every control is a row of the page's
// own table. The page adds the density slider it creates (level 1 .. 5 is position -2 .. +2; an unset or odd
// level shows the middle and is kept until the slider moves) and the output-destination list that marks the
// stackers and finishers the printer profile does not report.
//
// The store writes only the rows of this table, each only where the control shows something else than the
// target record: options the basic page binds but this template lacks (colour mode, printer mode, duplex,
// page range and page list, keeping the RIP data, the paper stock) are never written, and a failed read of
// the controls writes nothing at all. A 1-bit TIFF job is always collated: every store of the shown page
// writes OUT_COLT 1 (scratch records too), and OK sets it in every sheet that holds this page, whether it was
// shown or not.
#include "../basic/PropBasic.h"

#include "controls/UserControls.h"

class CProp1BitTiffBasic : public CPropBasic {
public:
    CProp1BitTiffBasic();

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    // The slider keeps the focus itself (its trackbar); other controls as the base does.
    void FocusOptionControl(int controlId) override;
    // The rows, then OUT_COLT 1.
    void StoreToRecord(ddb::CPrintOption* record, sheet::StoreT store) override;
    // OUT_COLT 1.
    void ApplyForcedValues(ddb::CPrintOption& result) override;

    // ---- The page's own operations ----
    // Made before the base's initialisation, so the slider is a row like the others: at the place of its
    // page-information item when that item gives one, else at the page's fixed place; after the merge box in
    // the tab order.
    virtual void CreateDensitySlider();
    // Shows density level 1 .. 5; any other level leaves the slider where it is.
    virtual void SetDensityPosition(int level);
    // The slider moved to `position`: the change path of its row (the level becomes position + 3). Answers 1.
    virtual int OnDensityChanged(int controlId, int position);
    // The output destinations the sheet's model allows: the value at a list position (the first value for
    // a position outside the list; -1 for a model without any), and the position of a value (0 when the
    // model does not allow it).
    static int ValueAt_OUT_TRAY(int index);
    static int IndexOf_OUT_TRAY(int value);

    CUserSliderCtrl& DensitySlider() { return m_DensitySlider; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    LRESULT OnUserSliderChanged(WPARAM controlId, LPARAM position);
    // The basic page's copies controls; while the sheet restricts editing, a hidden copies box leaves the
    // edit following the box.
    const sheet::CopiesControls& GetCopiesControls() const override;

    CUserSliderCtrl m_DensitySlider;
};
