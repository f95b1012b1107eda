// Dialog templates, control ids and icons of the image quality page and the image quality detail page;
// included by their sources, tests and resource script (so plain macros). Their icons are in the library's
// one icon script (controls/ControlResources.h, IDI_EXTRA_*). The detail page's frame (16026),
// the RIP-type label (17413) and the slider template (16054) are the framework's.
#pragma once

#define IDD_PROP_EXTRA 16013
#define IDD_EXTRADETAIL_PANE_OTHER 16024
#define IDD_EXTRADETAIL_PANE_FULL 16025

// Image quality page (and, for the ids marked "pane 1", the detail page's full-colour pane).
#define IDC_EXTRA_RIP_LABEL 17413
#define IDC_EXTRA_PMODE_LABEL 16513
#define IDC_EXTRA_PMODE 16514
#define IDC_EXTRA_OVERPRINT_LABEL 16808
#define IDC_EXTRA_OVERPRINT 16805
#define IDC_EXTRA_KNOCKOUT_WHITE 17381
#define IDC_EXTRA_KOVERPRINT 16717
#define IDC_EXTRA_IMAGE_GROUP 16933       // pane 1 too
#define IDC_EXTRA_IMAGE_TYPE_LABEL 16929  // pane 1 too
#define IDC_EXTRA_IMAGE_TYPE 16925        // pane 1 too
#define IDC_EXTRA_IMAGE_CALIB_LABEL 16930 // pane 1 too
#define IDC_EXTRA_IMAGE_CALIB 16926       // pane 1 too
#define IDC_EXTRA_TEXT_GROUP 16934        // pane 1 too
#define IDC_EXTRA_APPLY_TO_TEXT 17096     // pane 1 too
#define IDC_EXTRA_TEXT_TYPE_LABEL 16931   // pane 1 too
#define IDC_EXTRA_TEXT_TYPE 16927         // pane 1 too
#define IDC_EXTRA_TEXT_CALIB_LABEL 16932  // pane 1 too
#define IDC_EXTRA_TEXT_CALIB 16928        // pane 1 too
#define IDC_EXTRA_SHARPNESS 16804         // the slider the page creates
#define IDC_EXTRA_SHARPNESS_AREA_LABEL 17382
#define IDC_EXTRA_SHARPNESS_AREA 17383
#define IDC_EXTRA_GLOSS_LABEL 17432
#define IDC_EXTRA_GLOSS 16718
#define IDC_EXTRA_GLOSS_NOTE 17415
#define IDC_EXTRA_GLOSS_ICON 17417
#define IDC_EXTRA_STRONG_GLOSS 17418

// Image quality detail page: both panes.
#define IDC_EXTRADETAIL_MODE_LABEL 16923
// Pane 0 (every colour mode but full colour 2 and 3).
#define IDC_EXTRADETAIL_APPLY_TO_TEXT 17102
#define IDC_EXTRADETAIL_GROUP 17107
#define IDC_EXTRADETAIL_IMAGE_TYPE_LABEL 17103
#define IDC_EXTRADETAIL_IMAGE_TYPE 17104
#define IDC_EXTRADETAIL_IMAGE_CALIB_LABEL 17105
#define IDC_EXTRADETAIL_IMAGE_CALIB 17106
#define IDC_EXTRADETAIL_TEXT_GROUP 17108
#define IDC_EXTRADETAIL_TEXT_TYPE_LABEL 17109
#define IDC_EXTRADETAIL_TEXT_TYPE 17110
#define IDC_EXTRADETAIL_TEXT_CALIB_LABEL 17111
#define IDC_EXTRADETAIL_TEXT_CALIB 17112
#define IDC_EXTRADETAIL_RASTER 16972
#define IDC_EXTRADETAIL_RGB_BLACK 17113
#define IDC_EXTRADETAIL_RGB_GREY 17114
// Pane 1 (full colour 2 and 3): the image quality page's ids above, and its own raster box.
#define IDC_EXTRADETAIL_FULL_RASTER 17050
