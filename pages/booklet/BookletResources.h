// Dialog template, pictures and control ids of the booklet page; included by its sources and its resource
// script (so plain macros). The layout radios (17189-17192) and the RIP-type label (17413) are the layout
// page's and the framework's; the preview's template (16055) is the controls'.
#pragma once

#define IDD_PROP_BOOKLET 16010

// The preview pictures: the background layer (the output page's frame) and one picture per binding,
// division, saddle finishing and catalog printing (the table in PropBooklet.cpp), and the catalog symbol.
#define IDB_BOOKLET_BACKGROUND 16080
#define IDB_BOOKLET_CATALOG 16197

#define IDC_BKL_APPE_NOTICE 17430
#define IDC_BKL_BINDING_NOTICE 17431
#define IDC_BKL_BINDING_LABEL 16654
#define IDC_BKL_BINDING_RIGHT 16636
#define IDC_BKL_BINDING_LEFT 16637
#define IDC_BKL_CATALOG 16644
#define IDC_BKL_CATALOG_PICTURE 17283
#define IDC_BKL_RIP_SIZE_LABEL 16662
#define IDC_BKL_RIP_PRINTABLE 16645
#define IDC_BKL_RIP_PAPER 16646
#define IDC_BKL_MARGIN_LABEL 16663
#define IDC_BKL_MARGIN 16647
#define IDC_BKL_MARGIN_UNIT 16671
#define IDC_BKL_MARGIN_RANGE 16664
#define IDC_BKL_CREEP_LABEL 16665
#define IDC_BKL_CREEP 16648
#define IDC_BKL_CREEP_UNIT 16672
#define IDC_BKL_CREEP_RANGE 16666
#define IDC_BKL_SHRINK 16649
#define IDC_BKL_SUB_LABEL 16667
#define IDC_BKL_SUB 16650
#define IDC_BKL_SHEETS_LABEL 16669
#define IDC_BKL_SHEETS 16651
#define IDC_BKL_SHEETS_SPIN 16668
#define IDC_BKL_SHEETS_RANGE 16670
#define IDC_BKL_SUB_OFFSET 16652
#define IDC_BKL_SADDLE_LABEL 17194
#define IDC_BKL_SADDLE 17029
#define IDC_BKL_TRIM_ICON 17360
#define IDC_BKL_TRIM 17343
#define IDC_BKL_FINISHED_SIZE_LABEL 17344
#define IDC_BKL_FINISHED_SIZE 17345
#define IDC_BKL_FINISHED_SIZE_RANGE 17346
#define IDC_BKL_SQUARE_FOLD_ICON 17361
#define IDC_BKL_SQUARE_FOLD 17347
#define IDC_BKL_STRENGTH_LABEL 17348
#define IDC_BKL_STRENGTH 17349
#define IDC_BKL_OUTPUT_NOTE 17350
#define IDC_BKL_PREVIEW 17261
#define IDC_BKL_LINE1 17251
#define IDC_BKL_LINE2 17252
