#pragma once
// The clear toner page (page type 42, "特殊トナー加工"): whether the printer's special toner is used and how
// (application mode, kind, registered pattern with its position, tiling and inversion, colour
// settings, plates to replace, coating mode and embossed-paper priority).
//
// Every option control is a row; the position shows in a list and in a grid of five push-like radios, two
// rows of one option kept equal. The page adds: the check of special toner against the two-colour press
// simulation (on a click, and again on every leave: a refusal then flips the box back, with the focus, and
// keeps the page), the APPE rule that leaves only the pattern kind, the colour-mode texts, the warning icon
// of a special-toner unit that is not ready, and the two outside dialogs that edit the colour settings and
// the spot-plate list (their buttons disabled while the library is not there).
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string>

class CPropClear : public CPrintOptionPropPage {
public:
    CPropClear();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    std::span<const sheet::LeaveCheck> GetLeaveChecks() const override;
    void Refresh() override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    void OnBindingChanged(const sheet::PageBinding& row) override;

    // ---- The page's own operations ----
    // The application mode, pattern, position and embossed-paper lists, as the page base fills them; the
    // pattern list again with the printer profile's names, keeping its selection.
    void FillLists() { FillBoundLists(); }
    void RefillPatternList() { RefillLists(); }
    // The grid radio of the position the list shows.
    void SyncPositionGrid();
    // "選択されているカラーモード：" and the name of the sheet's colour mode (-1 taken as 1).
    std::string BuildColourModeText() const;
    void ShowColourModeLabel();
    // 16821: the same head and "%sのときには\n設定できるオプションはありません。" for the greyscale mode.
    void ShowNoOptionsNote();
    // The outside dialog of an edit (flag 1: coating-colour set-up for 17376, 0: plate substitution for
    // 17384); its answer shown in the edit.
    void RunSubstitutionDialog(int editId, int flag);
    // Whether the printer's special-toner unit is there and ready (no device data: not ready).
    bool IsSpecialTonerUnitReady() const;
    // OUT_UCT against the two-colour press simulation on a scratch copy; an agreed change is adopted. 0 when
    // the user refused.
    int CheckUseAgainstPressSim();

    void OnEditColourSpec();
    void OnEditSpotPlate();

    UI_DECLARE_MESSAGE_MAP()

private:
    bool IsApPEOutsideTemplates() const;
    void ShowColourModeTexts();

    int m_SavedColourMode = -1;
};
