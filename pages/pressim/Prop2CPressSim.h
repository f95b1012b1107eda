#pragma once
// The two-colour press simulation page (page type 21), a multi-mode page: the settings pane (the simulation
// switch, and per process plate and for spot colours whether the plate takes part and its substitution
// text), and a pane that only says no option can be set, for the greyscale colour mode. Every control of the
// settings pane is a row of that pane, so the greyscale pane loads and stores nothing.
//
// The page adds: the check of the simulation against special toner (on a click, and again on every leave: a
// refusal then sets the box to the other state, with the focus, and keeps the page), the mode label, the
// icons, and the select buttons that open the CMYK plate and spot-colour substitution dialogs (disabled
// while their library is not there).
#include "sheet/PropMultiModePage.h"

#include <span>

class CProp2CPressSim : public CPropMultiModePage {
public:
    CProp2CPressSim();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    void OnPaneCreated(int paneIndex) override;
    BOOL OnSetActive() override;
    std::span<const sheet::LeaveCheck> GetLeaveChecks() const override;
    void Refresh() override;
    int GetPaneIndex() override;
    void UpdateModeLabel() override;

    // ---- The page's own operations ----
    void InitPaneTemplates();
    // The plate boxes and the substitution texts shown again from the page record (rows of the settings
    // pane).
    void LoadPlateChecks();
    void LoadPlateTexts();
    // OT_2CPSM against special toner on a scratch copy; an agreed change of OUT_UCT is adopted. 0 when the
    // user refused.
    int CheckSimulationConflict();
    // The substitution dialog of an edit: the spot-colour one with the spot flag, else the CMYK plate one for
    // g_CMYKPlateIndex.
    void RunSubstitutionDialog(int editId, int spot);

    void OnSelectCyan();
    void OnSelectMagenta();
    void OnSelectYellow();
    void OnSelectBlack();
    void OnSelectSpot();

    UI_DECLARE_MESSAGE_MAP()

private:
    void SelectPlate(int plate, int editId);
};
