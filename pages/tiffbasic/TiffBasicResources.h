#pragma once
// Resource ids of the 1-bit TIFF basic page. The job name, copies, spool option and paper tray controls keep
// the basic page's ids (pages/PageResources.h), so the basic page's handlers and copies refresh serve them.
// The density slider's end icons are with the controls' icons (controls/ControlResources.h).
#define IDD_PROP_1BIT_TIFF_BASIC 16072
#define IDC_TIFF_MERGE_SEPARATIONS 16584
#define IDC_TIFF_DENSITY 17412 // the density slider, made at run time
#define IDC_TIFF_ALLOW_DELETE 16583
#define IDC_TIFF_FACE_LABEL 16552
#define IDC_TIFF_FACE 16546
#define IDC_TIFF_OUTPUT_TRAY_LABEL 16553
#define IDC_TIFF_OUTPUT_TRAY 16547
#define IDC_TIFF_OFFSET_LABEL 16554
#define IDC_TIFF_OFFSET 16545
#define IDC_TIFF_SEPARATOR2 17238
#define IDC_TIFF_SEPARATOR3 17239
#define IDC_TIFF_SEPARATOR4 17240
