// Dialog template and control ids of the spot colour page; included by its sources, tests and resource
// script (so plain macros).
#pragma once

#define IDD_PROP_COLOR_SPOT 16057

#define IDC_SPOT_RIP_LABEL 17413
#define IDC_SPOT_MODE_LABEL 17301
#define IDC_SPOT_NO_OPTIONS 17302
#define IDC_SPOT_CORRECTION 16528
#define IDC_SPOT_CMYK_ON_SPOT 17057
#define IDC_SPOT_PROFILE_LABEL 17161
#define IDC_SPOT_PROFILE 17162
#define IDC_SPOT_INTENT_LABEL 17163
#define IDC_SPOT_INTENT 17164
#define IDC_SPOT_NOTE 17135
