// Template and control ids of the other-settings page; included by its sources and its resource script (so
// plain macros). The RIP-type label (17413) is the framework's.
#pragma once

#define IDD_PROP_OTHERSETTINGS 16060

#define IDC_OTHER_RIP_LABEL 17413
#define IDC_OTHER_LIST_LABEL 17153
#define IDC_OTHER_LIST 17152 // the listed options: caption, value text
#define IDC_OTHER_CHANGE_LABEL 17154
#define IDC_OTHER_CAPTION 17155 // the selected option's caption
#define IDC_OTHER_VALUE 17156   // the selected option's values
#define IDC_OTHER_DESCRIPTION 17157
