// Template and control ids of the job building page; included by its sources and its resource script (so
// plain macros).
#pragma once

#define IDD_PROP_BUILDJOB 16017

#define IDC_BUILDJOB_GROUP 16786
#define IDC_BUILDJOB_NEW_SHEET 16784      // BUILD_NEW_SHEET
#define IDC_BUILDJOB_NEW_SHEET_BACK 16785 // BUILD_NEW_SHEET_BACK
