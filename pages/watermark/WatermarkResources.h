// Dialog template and control ids of the watermark page; included by its sources and by its resource script
// (so plain macros). The RIP-type label (17413) is the framework's.
#pragma once

#define IDD_PROP_WATERMARK 16020

#define IDC_WM_RIP_LABEL 17413
#define IDC_WM_APPE_NOTICE 17430
#define IDC_WM_INSERT 16994
#define IDC_WM_FILE_LABEL 17181
#define IDC_WM_FILE 16811
#define IDC_WM_POSITION_GROUP 16995
#define IDC_WM_MARK_TOP 17178
#define IDC_WM_MARK_LEFT 17172
#define IDC_WM_MARK_RIGHT 17179
#define IDC_WM_MARK_BOTTOM 17180
// The position radios: the radio index is the position value (centre, top left, top right, bottom left,
// bottom right).
#define IDC_WM_POS_CENTRE 17173
#define IDC_WM_POS_TOP_LEFT 17174
#define IDC_WM_POS_TOP_RIGHT 17175
#define IDC_WM_POS_BOTTOM_LEFT 17176
#define IDC_WM_POS_BOTTOM_RIGHT 17177
#define IDC_WM_POS_FRAME 17182
#define IDC_WM_POSITION 16813
#define IDC_WM_ORDER_LABEL 16814
#define IDC_WM_ORDER 16812
