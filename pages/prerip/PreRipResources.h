// Dialog template and control ids of the pre-RIP page; included by its sources and by its resource script (so
// plain macros). The RIP-type label (17413) is the framework's.
#pragma once

#define IDD_PROP_PRERIP 16004

#define IDC_PRERIP_RIP_LABEL 17413
#define IDC_PRERIP_APPE_NOTICE 17430
#define IDC_PRERIP_EMBED_GROUP 16535
#define IDC_PRERIP_EMBED 16536
#define IDC_PRERIP_LATIN_LABEL 16538
#define IDC_PRERIP_LATIN 16537
#define IDC_PRERIP_REEMBED 16539
#define IDC_PRERIP_STOP_ON_FAILURE 16540
#define IDC_PRERIP_ON 16541
#define IDC_PRERIP_REVERSE 16543
