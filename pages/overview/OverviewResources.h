// Template and control ids of the settings overview page; included by its sources and its resource script
// (so plain macros).
#pragma once

#define IDD_PROP_SETTINGSTATES 16000

#define IDC_OVERVIEW_TREE 16743 // the settings tree, made by the page
