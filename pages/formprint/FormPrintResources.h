// Dialog template and control ids of the form print page; included by its sources, tests and resource
// script (so plain macros).
#pragma once

#define IDD_PROP_FORMPRINT 16027

#define IDC_FORM_RIP_LABEL 17413
#define IDC_FORM_APPE_NOTE 17430
#define IDC_FORM_GROUP 17186
#define IDC_FORM_NONE 16835
#define IDC_FORM_USE 16836
#define IDC_FORM_REGISTER 16837
#define IDC_FORM_LIST 16838
#define IDC_FORM_PASSWORD_LABEL 16839
#define IDC_FORM_PASSWORD 16840
#define IDC_FORM_ERASE 16841
#define IDC_FORM_NUMBER_LABEL 16844
#define IDC_FORM_NUMBER 16842
#define IDC_FORM_NUMBER_SPIN 16843
#define IDC_FORM_OVERWRITE 16847
#define IDC_FORM_NAME_LABEL 16845
#define IDC_FORM_NAME 16846
