/* Resource ids of the custom controls: used by the controls' .rc files and by the code. Plain #defines so
   the resource compiler reads the same file. */
#pragma once

/* Check-column pictures: a ticked and an empty 16 x 16 box, blue (0xFF0000 COLORREF) where transparent. */
#define IDB_FORCEWRITE_CHECKED 19002
#define IDB_FORCEWRITE_UNCHECKED 19003

/* Mark of trays not listed as installed and of chosen names in the choice lists (16 x 16). */
#define IDI_TRAY_MARK 19121

/* Finishing icons of the output page (16 x 16): trimming and square-fold spine finishing. */
#define IDI_OUT_TRIMMING 16213
#define IDI_OUT_SQUARE_FOLD 16214

/* Warning of the clear toner page while the special-toner unit is not ready (16 x 16), and the plates icon of
   the two-colour press simulation page (24 x 24). */
#define IDI_SPECIAL_TONER_WARNING 19122
#define IDI_PRESSIM_PLATES 16215

/* Icons of the image quality page: the ends of the sharpness slider (32 x 32) and the gloss note's mark
   (16 x 16). */
#define IDI_EXTRA_SHARPNESS_WEAKER 16189
#define IDI_EXTRA_SHARPNESS_STRONGER 16194
#define IDI_EXTRA_GLOSS_NOTE 19516

/* The ends of the density slider of the 1-bit TIFF basic page (24 x 24): lighter and darker. */
#define IDI_TIFF_DENSITY_LIGHTER 19124
#define IDI_TIFF_DENSITY_DARKER 19125

/* Status icons of the job information page (32 x 32): a computer linked to the printer, PostScript and PDF
   preflight, TIFF RIP, RIP, PDF, an edited job, the special toners clear, gold and silver, and PDF RIP. */
#define IDI_JOB_LINKED 19005
#define IDI_JOB_PS_PREFLIGHT 16047
#define IDI_JOB_TIFF_RIP 19004
#define IDI_JOB_PDF_PREFLIGHT 16050
#define IDI_JOB_RIP 19007
#define IDI_JOB_PDF 16217
#define IDI_JOB_EDITED 16218
#define IDI_JOB_TONER_CLEAR 16216
#define IDI_JOB_TONER_GOLD 16240
#define IDI_JOB_TONER_SILVER 16239
#define IDI_JOB_PDF_RIP 16221

/* Slider and preview user controls (child dialog templates). */
#define IDD_USER_SLIDER 16054
#define IDD_USER_PREVIEW 16055

/* Controls of the slider template. */
#define IDC_USERSLIDER_TRACKBAR 17125
#define IDC_USERSLIDER_CAPTION 17126
#define IDC_USERSLIDER_MIN_LABEL 17127
#define IDC_USERSLIDER_MAX_LABEL 17128
#define IDC_USERSLIDER_PICTURE 17129
#define IDC_USERSLIDER_LEFT_ICON 17158
#define IDC_USERSLIDER_RIGHT_ICON 17159
#define IDC_USERSLIDER_ZERO_MARK 17280
#define IDC_USERSLIDER_LEFT_CAPTION 17281
#define IDC_USERSLIDER_RIGHT_CAPTION 17282

/* Controls of the preview template. */
#define IDC_USERPREVIEW_IMAGE 17130
#define IDC_USERPREVIEW_BACKGROUND 17160
