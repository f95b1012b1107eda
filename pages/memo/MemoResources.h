// Dialog template and control ids of the memo page; included by its sources and by its resource script (so
// plain macros). The RIP-type label (17413) is the framework's.
#pragma once

#define IDD_PROP_MEMO 16011

#define IDC_MEMO_RIP_LABEL 17413
#define IDC_MEMO_APPE_NOTICE 17430
#define IDC_MEMO_ON 17150
#define IDC_MEMO_KIND_LABEL 16675
#define IDC_MEMO_KIND 16671
#define IDC_MEMO_COMMENT_LABEL 16676
#define IDC_MEMO_COMMENT 16672
#define IDC_MEMO_OVERWRITE 16673
#define IDC_MEMO_COLOUR_LABEL 16677
#define IDC_MEMO_COLOUR 16674
