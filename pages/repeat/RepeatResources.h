// Dialog template, icons and control ids of the repeat print page; included by its sources and its resource
// script (so plain macros). The layout radios (17189-17192) and the RIP-type label (17413) are the layout
// page's and the framework's.
#pragma once

#define IDD_PROP_REPEAT 16037

// State pictures (PNG): every image upright / every second turned; images packed at the origin / spread
// evenly.
#define IDB_RPT_UPRIGHT 16105
#define IDB_RPT_TURNED 16175
#define IDB_RPT_PACKED 16106
#define IDB_RPT_EVEN 16176

#define IDC_RPT_APPE_NOTICE 17430
#define IDC_RPT_BINDING_NOTICE 17431
#define IDC_RPT_RIP_SIZE_LABEL 16956
#define IDC_RPT_RIP_PRINTABLE 16940
#define IDC_RPT_RIP_PAPER 16941
#define IDC_RPT_ROTATE180 17291
#define IDC_RPT_ALLOW_ROTATION 16943
#define IDC_RPT_EVEN_MARGINS 16944
#define IDC_RPT_UPRIGHT_ICON 17270
#define IDC_RPT_TURNED_ICON 17273
#define IDC_RPT_PACKED_ICON 17271
#define IDC_RPT_EVEN_ICON 17274
#define IDC_RPT_ORIGIN_LABEL 16957
#define IDC_RPT_ORIGIN_X_LABEL 16958
#define IDC_RPT_ORIGIN_Y_LABEL 16978
#define IDC_RPT_ORIGIN_X 16945
#define IDC_RPT_ORIGIN_Y 16946
#define IDC_RPT_MARGIN_LABEL 16961
#define IDC_RPT_MARGIN_X_LABEL 16962
#define IDC_RPT_MARGIN_Y_LABEL 16979
#define IDC_RPT_MARGIN_X 16947
#define IDC_RPT_MARGIN_Y 16948
#define IDC_RPT_ORIGIN_X_UNIT 16959
#define IDC_RPT_ORIGIN_Y_UNIT 16960
#define IDC_RPT_MARGIN_X_UNIT 16963
#define IDC_RPT_MARGIN_Y_UNIT 16964
#define IDC_RPT_WIDTH_UNIT 16954
#define IDC_RPT_LENGTH_UNIT 16955
#define IDC_RPT_COUNT 16949
#define IDC_RPT_SIZE_LABEL 16951
#define IDC_RPT_SIZE 16937
#define IDC_RPT_CUSTOM_LABEL 16952
#define IDC_RPT_WIDTH_LABEL 16953
#define IDC_RPT_LENGTH_LABEL 16983
#define IDC_RPT_WIDTH 16938
#define IDC_RPT_LENGTH 16939
#define IDC_RPT_WIDTH_RANGE 17141
#define IDC_RPT_LENGTH_RANGE 17142
#define IDC_RPT_LINE1 17251
#define IDC_RPT_LINE2 17252
