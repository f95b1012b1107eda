// Dialog template and control ids of the normalizer page; included by its sources and by its resource script
// (so plain macros). The RIP-type label (17413) is the framework's.
#pragma once

#define IDD_PROP_NORMALIZER 16019

#define IDC_NORM_RIP_LABEL 17413
#define IDC_NORM_APPE_NOTICE 17430
#define IDC_NORM_COMPRESSION_GROUP 16799
#define IDC_NORM_COLOUR_LABEL 16800
#define IDC_NORM_COLOUR 16795
#define IDC_NORM_MONO_LABEL 16801
#define IDC_NORM_MONO 16796
#define IDC_NORM_KEEP_JPEG 16797
#define IDC_NORM_FILE_LABEL 16802
#define IDC_NORM_FILE 16798
