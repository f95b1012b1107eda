// Dialog template and control ids of the layout page (the four mode radios are device/LayoutMode.h's
// IDC_LAYOUT_*); included by its sources and its resource script (so plain macros).
#pragma once

#define IDD_PROP_LAYOUT 16063
#define IDC_LAYOUT_RIP_LABEL 17413
#define IDC_LAYOUT_RADIO_NONE 17189
#define IDC_LAYOUT_RADIO_IMPOSITION 17190
#define IDC_LAYOUT_RADIO_BOOKLET 17191
#define IDC_LAYOUT_RADIO_REPEAT 17192
#define IDC_LAYOUT_LINE 17251
// The check-column box of the mode choice: the "none" radio's id plus the check column's offset of 200.
#define IDC_LAYOUT_MODE_BOX 17389
