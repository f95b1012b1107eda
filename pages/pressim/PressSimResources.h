// Pane templates and control ids of the two-colour press simulation page; included by its sources,
// tests and resource script (so plain macros).
#pragma once

#define IDD_PRESSIM_PANE_SETTINGS 16014
#define IDD_PRESSIM_PANE_NO_OPTIONS 16035

#define IDC_PRESSIM_RIP_LABEL 17413
#define IDC_PRESSIM_APPE_NOTE 17430
#define IDC_PRESSIM_MODE_LABEL 16919
#define IDC_PRESSIM_NO_OPTIONS_LABEL 17303
#define IDC_PRESSIM_SIMULATION 16732
#define IDC_PRESSIM_C 16733
#define IDC_PRESSIM_C_TEXT 16737
#define IDC_PRESSIM_C_SELECT 17365
#define IDC_PRESSIM_C_ICON 17404
#define IDC_PRESSIM_M 16735
#define IDC_PRESSIM_M_TEXT 16739
#define IDC_PRESSIM_M_SELECT 17366
#define IDC_PRESSIM_M_ICON 17405
#define IDC_PRESSIM_Y 16734
#define IDC_PRESSIM_Y_TEXT 16738
#define IDC_PRESSIM_Y_SELECT 17367
#define IDC_PRESSIM_Y_ICON 17406
#define IDC_PRESSIM_K 16736
#define IDC_PRESSIM_K_TEXT 16741
#define IDC_PRESSIM_K_SELECT 17368
#define IDC_PRESSIM_K_ICON 17407
#define IDC_PRESSIM_PLATE_EXAMPLE 16984
#define IDC_PRESSIM_S 16740
#define IDC_PRESSIM_S_TEXT 16742
#define IDC_PRESSIM_S_SELECT 17369
#define IDC_PRESSIM_S_ICON 17408
// The spot example's id (16985 in the pane) would name the page's restore-defaults button in a search of
// the page's windows; nothing looks it up, so it carries none.
#define IDC_PRESSIM_SPOT_EXAMPLE -1
