// Resource and control ids of the favorites summary window (shared by its resource script and the code).
#pragma once

#define IDD_FAVORITE_SUMMARY 4002
#define IDC_FAVORITE_LOAD 4006
#define IDC_FAVORITE_SAVE 4007
#define IDC_FAVORITE_LIST 4008
#define IDC_FAVORITE_DELETE 4009
#define IDC_FAVORITE_TREE 4010
#define IDC_FAVORITE_NAME 4011
#define IDC_FAVORITE_COMMENT 4012
