#pragma once
// Two sample option pages built only on the page framework (tests and pictures only): a plain page and a
// multi-mode page. They show the pattern of the option pages: a binding table with its rows' attributes (the
// questions a change asks, the pane of a row), and everything else from the base. Their templates are in sheet/pagetest/res/SamplePages.rc.
#include "sheet/PropMultiModePage.h"

// Dialog templates and control ids of the samples (control ids lie in the page-information range).
inline constexpr UINT IDD_SAMPLE_OPTIONS = 9601;
inline constexpr UINT IDD_SAMPLE_PANE_STANDARD = 9602;
inline constexpr UINT IDD_SAMPLE_PANE_EXTENDED = 9603;
inline constexpr int IDC_SAMPLE_COLOUR_MODE = 16601; // CL_CMODE, list
inline constexpr int IDC_SAMPLE_COLLATE = 16602;     // OUT_COLT, check box
inline constexpr int IDC_SAMPLE_COPIES = 16603;      // PG_NUMBR, whole number
inline constexpr int IDC_SAMPLE_MARGIN = 16604;      // OUT_BKLM, length
inline constexpr int IDC_SAMPLE_RIP_CPSI = 16605;    // BS_RIPMODE, radio group (CPSI, APPE)
inline constexpr int IDC_SAMPLE_RIP_APPE = 16606;
inline constexpr int IDC_SAMPLE_COMPOSITE = 16607;    // OT_COMPO, inverted check box
inline constexpr int IDC_SAMPLE_MAIL = 16608;         // USR_MLAD, text
inline constexpr int IDC_SAMPLE_PRINTER_MODE = 16611; // CL_PMODE, list (standard pane)
inline constexpr int IDC_SAMPLE_RGB = 16612;          // CL_RGBMD, list (extended pane)
inline constexpr int IDC_SAMPLE_NOISE = 16613;        // OUT_INR, check box (both panes)
inline constexpr unsigned IDS_SAMPLE_COPIES_RANGE = 9650;
inline constexpr unsigned IDS_SAMPLE_MARGIN_RANGE = 9651;

class CSampleOptionsPage : public CPrintOptionPropPage {
public:
    CSampleOptionsPage();
    std::span<const sheet::PageBinding> GetBindings() const override;
};

class CSampleMultiModePage : public CPropMultiModePage {
public:
    CSampleMultiModePage();
    std::span<const sheet::PageBinding> GetBindings() const override;
    int GetPaneIndex() override;
    void UpdateModeLabel() override;
    BOOL OnSetActive() override;
};
