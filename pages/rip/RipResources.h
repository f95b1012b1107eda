// Dialog template and control ids of the RIP page; included by its sources, tests and resource script (so
// plain macros).
#pragma once

#define IDD_PROP_RIP 16036

#define IDC_RIP_COLOUR_MODE_LABEL 17426
#define IDC_RIP_KIND_GROUP 17420
#define IDC_RIP_CPSI 17421
#define IDC_RIP_APPE 17422
#define IDC_RIP_PARALLEL 17428
