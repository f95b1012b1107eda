#pragma once
// The spot colour page (page type 31): composite spot correction, the CMYK adjustments applied to spot
// colours, the spot-correction profile (its names follow the sheet's colour mode and the printer profile)
// and the rendering intent.
//
// Every option control is a row. The page adds the check of the two boxes against each other (only while both
// are shown and enabled; the CMYK box's again on every leave, a refusal then putting that box back to its
// state before its last click, or at the load, and keeping the page), the refill of the profile list when
// the sheet's colour mode changed, the colour-mode texts and the building-edit rule of the reference job.
#include "sheet/PrintOptionPropPage.h"

#include <span>

class CPropColorSpot : public CPrintOptionPropPage {
public:
    CPropColorSpot();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::LeaveCheck> GetLeaveChecks() const override;
    void Refresh() override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;

    // ---- The page's own operations ----
    // The box states the page record's options show.
    int LoadSpotCorrection();
    int LoadCmykOnSpot();
    // The profile list (names of the sheet's colour mode) and the intent list, as the page base fills them.
    void FillProfileList() { FillBoundLists(); }
    void FillIntentList() { FillBoundLists(); }
    void ShowNoteText();
    // 17301: "選択されているカラーモード：" and the name of the sheet's colour mode (-1 taken as 1).
    void ShowColourModeText();
    // 17302: the same head and "%sのときには\n設定できるオプションはありません。" for the greyscale mode.
    void ShowNoOptionsText();
    // The conflict check of the clicked box (flag 1: spot correction 16528, 0: CMYK on spot colours 17057)
    // against the other, when both boxes are shown and enabled. false when the user refused.
    bool ToggleSpotOption(int flag);
    // The profile list position of a CL_SCCPRF value and back (0 for a value outside 0 .. 101).
    static int ValueAt_CL_SCCPRF(int position);
    static int IndexOf_CL_SCCPRF(int value);

private:
    // Which of the two colour-mode texts shows (17301 for a colour mode with options, else 17302).
    void ShowColourModeTexts();

    int m_SavedColourMode = -1;
};
