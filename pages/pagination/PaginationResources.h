// Dialog template and control ids of the pagination page; included by its sources and by its resource script
// (so plain macros). The RIP-type label (17413) is the framework's.
#pragma once

#define IDD_PROP_PAGINATION 16040

#define IDC_PGN_RIP_LABEL 17413
#define IDC_PGN_APPE_NOTICE 17430
#define IDC_PGN_ON 17074
#define IDC_PGN_FILE_LABEL 17077
#define IDC_PGN_FILE 17075
#define IDC_PGN_OVERWRITE_START 17440
#define IDC_PGN_START_LABEL 17441
#define IDC_PGN_START 17442
#define IDC_PGN_RANGE_LABEL 17083
#define IDC_PGN_RANGE 17076
#define IDC_PGN_SHEETS_LABEL 17292
#define IDC_PGN_SHEETS 17081
#define IDC_PGN_NOTE 17135
