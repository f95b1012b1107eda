/* Resource ids of the custom controls: used by the controls' .rc files and by the code. Plain #defines so
   the resource compiler reads the same file. */
#pragma once

/* Check-column pictures: a ticked and an empty 16 x 16 box, blue (0xFF0000 COLORREF) where transparent. */
#define IDB_FORCEWRITE_CHECKED 19002
#define IDB_FORCEWRITE_UNCHECKED 19003

/* Slider and preview user controls (child dialog templates). */
#define IDD_USER_SLIDER 16054
#define IDD_USER_PREVIEW 16055
