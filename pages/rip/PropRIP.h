#pragma once
// The RIP page (page type 43): the interpreter the print server RIPs the job with (CPSI or APPE) and
// whether RIP runs in parallel, with the colour mode of the record shown above them.
//
// Both controls are rows. Choosing APPE asks the APPE questions of the row's key (the colour mode, printer
// mode, RGB correction and noise reduction that cannot stand with APPE), all or nothing: a declined later
// question leaves the record as it was before the click, the options earlier questions proposed and the
// RIP kind alike. Choosing CPSI runs the spot-colour conflict check. The page adds its enable rules
// (UpdateRipControls) after the base's item rules.
#include "sheet/PrintOptionPropPage.h"

#include <span>
#include <string>

class CPropRIP : public CPrintOptionPropPage {
public:
    CPropRIP();

    // ---- Page-base overrides ----
    std::span<const sheet::PageBinding> GetBindings() const override;
    void Refresh() override;
    int CheckBindingChange(const sheet::PageBinding& row, const sheet::ControlValue& before) override;
    // A refused click checks the other radio: APPE refused at its questions shows CPSI, CPSI refused by the
    // spot-colour check shows APPE, whatever the radios showed before (also none, for a RIP kind of no
    // button).
    sheet::ControlValue ShownAfterRefusedChange(const sheet::PageBinding& row,
                                                const sheet::ControlValue& before, int chosen) override;
    // After a click on APPE, its questions agreed to, declined or not asked: the image settings follow the
    // sheet's colour mode (UpdateImageSettingsText), then the page's enable rules. After a click on CPSI
    // that the spot-colour check refused (APPE shown again): the focus on the APPE radio.
    void OnRowChangeEnded(const sheet::PageBinding& row, int chosen) override;

    // ---- The page's own operations ----
    // The radio index the page record's RIP kind shows (unset: CPSI).
    int LoadRipMode();
    // Label 17426: "選択されているカラーモード：" and the name of the page record's colour mode (unset: 1).
    void ShowColourModeLabel();
    const std::string& GetColourModeLabelText() const { return m_ColourModeLabel; }
    // The page's enable rules: the building-edit mode, the sheet's APPE flag, the parallel box beside APPE,
    // the attached job's document format and edited mark.
    void UpdateRipControls();
    // The two radios' clicks, as the change path runs them.
    void OnCpsiClicked();
    void OnApPEClicked();

private:
    std::string m_ColourModeLabel;
};
