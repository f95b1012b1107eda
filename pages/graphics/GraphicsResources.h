// Dialog template and control ids of the graphics page; included by its sources and by its resource script
// (so plain macros). The RIP-type label (17413) is the framework's.
#pragma once

#define IDD_PROP_GRAPHICS 16003

#define IDC_GR_RIP_LABEL 17413
#define IDC_GR_APPE_NOTICE 17430
#define IDC_GR_DIRECTION_LABEL 16604
#define IDC_GR_DIRECTION 16593
#define IDC_GR_TITLE_GROUP 16530
// The title radios: the radio index is the GR_PTITL value (none, file name, typed text).
#define IDC_GR_TITLE_NONE 16531
#define IDC_GR_TITLE_FILE 16532
#define IDC_GR_TITLE_TEXT 16533
#define IDC_GR_TITLE 16534
