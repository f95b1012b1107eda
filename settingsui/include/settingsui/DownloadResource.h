// Resource ids of the downloads' dialog templates and controls (their texts are named in the string sources).
// Included by the resource script.
#pragma once

#define IDD_PROFILE_DOWNLOAD 4101
#define IDC_DOWNLOAD_NAME 4003
#define IDC_DOWNLOAD_SERVER 4004
#define IDD_PROFILE_SELPRINT 306
#define IDC_SELPRINT_LIST 307

