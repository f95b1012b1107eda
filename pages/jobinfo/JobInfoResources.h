// Dialog template and control ids of the job and template information pages; included by their sources and
// by their resource script (so plain macros).
#pragma once

#define IDD_PROP_INFOTEMP 16038

#define IDC_TEMPLATE_NAME_LABEL 16975
#define IDC_TEMPLATE_NAME 16973
#define IDC_TEMPLATE_COMMENT_LABEL 16976
#define IDC_TEMPLATE_COMMENT 16974
