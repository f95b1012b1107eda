// Dialog template and control ids of the spool page; included by its sources, tests and resource script (so
// plain macros). The spool-option radios and their group carry the ids of the basic page's, which share the
// page base's spool-option service.
#pragma once

#define IDD_PROP_SPOOL 16009

#define IDC_SPOOL_DUPLEX_LABEL 16551
#define IDC_SPOOL_DUPLEX 16544
#define IDC_SPOOL_ROTATE180 16627
#define IDC_SPOOL_MIRROR 16628
#define IDC_SPOOL_LINE1 17250
#define IDC_SPOOL_GROUP 16632
#define IDC_SPOOL_NONE 16620
#define IDC_SPOOL_AFTER 16621
#define IDC_SPOOL_ONLY 16623
#define IDC_SPOOL_LINE2 17249
#define IDC_SPOOL_KEEP_RIP 16625
#define IDC_SPOOL_RIP_AFTER_RECEIPT 16626
// The force-write box of the spool-option group (the group's id + the check-column offset).
#define IDC_SPOOL_FORCE_GROUP 16832
