// Dialog template and control ids of the layout page; included by its sources and its resource script (so
// plain macros). The four mode radios carry device/LayoutMode.h's IDC_LAYOUT_* ids, on every layout page.
#pragma once

#define IDD_PROP_LAYOUT 16063
#define IDC_LAYOUT_RIP_LABEL 17413
#define IDC_LAYOUT_RADIO_NONE 17189
#define IDC_LAYOUT_RADIO_IMPOSITION 17190
#define IDC_LAYOUT_RADIO_BOOKLET 17191
#define IDC_LAYOUT_RADIO_REPEAT 17192
#define IDC_LAYOUT_LINE 17251
