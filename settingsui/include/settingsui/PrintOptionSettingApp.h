#pragma once
// The settings library's application object: one per loaded library (MorvekUI.dll). It picks the library's
// resource module (the English resource library beside it unless the user interface language is Japanese)
// and owns the application message boxes.
#include "platform/ui/App.h"

#include <windows.h>

class CPrintOptionSettingApp : public CWinApp {
public:
    // Without an application name: the title is string IDS_APP_TITLE ("Quillon RS") of the library itself.
    CPrintOptionSettingApp() = default;

    // The framework's start (the language resource library becomes the resource module), then the resource
    // module in use is made the one every string is read from.
    BOOL InitInstance() override;
    int ExitInstance() override;
    // A box for which the framework finds no owner goes to the main window when there is one, with the
    // application title; every other box is the framework's.
    int DoMessageBox(const std::string& text, UINT type, UINT helpId) override;
    // The English resource library (LoadEnglishSatellite) of the library's module, or null.
    HINSTANCE LoadAppLangResourceDLL() override;
};

// The English resource library of `module`: null when the user interface language is Japanese (any
// sub-language), when the module's path cannot be had or is longer than 260 characters, or when no such
// library can be loaded. Otherwise the library named like the module's file (its long form) with "ENU.dll"
// in place of the extension, loaded for its resources only. A loaded library stays loaded.
HINSTANCE LoadEnglishSatellite(HMODULE module);
