#pragma once
// The basic page (page type 36): job name, copies, collation, duplex, spool option and keeping the RIP data,
// colour mode, printer mode, paper tray with its paper stock, and the document page range.
//
// Every control is a row of the binding table. The page adds the duplex list (its two extra modes offered
// while the record holds one) and its check against the paper type and weight, and the copies box the sheet
// shares with the paper and pages page (left unticked while its page-information item shows it, the sheet's
// result clears the copy count).
#include "sheet/PageParts.h"
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropBasic : public CPrintOptionPropPage {
public:
    explicit CPropBasic(UINT dialogTemplateId = 16056);

    // ---- Page-base overrides ----
    // Leaving makes the colour mode the list shows the sheet's (a stored mode the list lacks: the entry it
    // shows instead), before the page is committed.
    BOOL OnKillActive() override;
    std::span<const sheet::PageBinding> GetBindings() const override;
    int Validate() override;
    void Refresh() override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;

    // ---- The page's own operations ----
    virtual int CheckTray() { return 1; }
    int IsCopiesUnspecified() override;

    void OnSpecifyCopiesClicked();

    UI_DECLARE_MESSAGE_MAP()

protected:
    // The copies controls and their rule (the refresh body is shared with the 1-bit TIFF basic page, whose
    // rule differs).
    virtual const sheet::CopiesControls& GetCopiesControls() const;
};
