#pragma once
// What the booklet and imposition pages share beyond the layout page: the saddle-stitch / saddle-fold list
// (OUT_BKLT or OUT_IMFN; its entries marked when the printer profile says the printer cannot fold), the
// square-fold strength list, the finished-size edit with its range label, the trimming and square-fold icons,
// and the check of a saddle choice against the staple, punch and fold settings of the output page.
//
// The saddle row's change runs that check (CheckSaddleFinishing) as the page's own change check, so a refused
// choice goes back to the one before with the list focused; an accepted change of another option is in the
// record and marks the output page for the settings overview. Every leave runs the check again, whatever the
// list shows (a record that arrives with a saddle choice the finishing forbids asks); refused then, the
// choice stays in the list, with the focus (the check puts back the choice it began with, which on leaving
// is the one shown).
#include "../layout/PropLayout.h"

#include <string_view>

class CSaddleFinishingPage : public CPropLayout {
public:
    // Finished size after trimming, hundredths of a millimetre: the edit's bounds and the size shown for a
    // stored size outside them.
    static constexpr int FinishedSizeMin = 11970;
    static constexpr int FinishedSizeMax = 22660;
    static constexpr int FinishedSizeFallback = 20200;

    struct Controls {
        int saddle;          // the saddle list
        OptionKey key;       // its option
        OptionKey offsetKey; // the offset output, which holds the saddle choice out (and which it holds out)
        int finishedSizeRange; // the label under the finished-size edit
        int trimIcon;
        int squareFoldIcon;
    };
    CSaddleFinishingPage(UINT dialogTemplateId, const Controls& controls);

    // The saddle list's row: "しない", "中とじ（2-25枚）", "中折り（1-15枚）" (values 0 to 2), the two
    // finishing entries marked when the printer profile has OUT_FOLD and it is not true; a value the list
    // lacks shows "しない". (The square-fold strength, "弱く" to "強く", is the catalog list of its key.)
    static constexpr sheet::PageBinding SaddleBinding(int controlId, optionmodel::OptionKey saddleKey) {
        return sheet::KeepsRefusedChoice(sheet::MarkedWhenProfileLacks(
            sheet::CatalogListBinding(controlId, saddleKey, sheet::AbsentT::First), key::OUT_FOLD));
    }

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    // The layout page's checks, then the rows' checks on leaving (RecheckRowsOnLeave).
    int Validate() override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    // The rules' state of a control; the offset output box stays open while it alone holds the saddle choice
    // out, whatever holds the box out in turn (the saddle choice itself, or the booklet's sub-booklets set to
    // none), so that no record locks both: the user clears the box, the saddle choice opens, and the rules
    // then judge the box again.
    void EnableByRules(CWnd* control, std::string_view key, const ddb::CPrintOption* record) override;

    // ---- Shared operations ----
    // The saddle choice against OUT_STPL, OUT_PNCH and OUT_FOLD in turn; 0 at the first refusal.
    int CheckSaddleFinishing();
    // One of those checks: 1 when the choice stands (an accepted change of the other key is in the record and
    // the output page is marked for the overview), 0 when refused.
    int CheckSaddleConflict(OptionKey otherKey);
    // The finished size's range under its edit.
    virtual void SetFinishedSizeRange();
    // The trimming and square-fold icons, where the page's items show them.
    void ShowFinishingIcons();
    // A row's check (a disabled or hidden control passes); 0 with the message and the pending focus.
    int ValidateRowOf(int controlId);

private:
    Controls m_Controls;
};
