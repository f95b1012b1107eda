#pragma once
// The resource module of the user-interface plug-in (Windows binaries only): a language module beside the
// plug-in ("<plug-in path without extension><three-letter language abbreviation>.dll") when one fits the
// user's user-interface language and the ANSI code page is not 932, else the plug-in itself. Loaded with the
// first plug-in object of the process and freed with the last; every text of the plug-in is read from it.
#include <windows.h>

#include <string>

// What the choice of a language module depends on; the system's answers unless a test gives others.
struct LanguageEnvironment {
    unsigned AnsiCodePage = 0;
    LANGID UserUiLanguage = 0;
    LANGID SystemUiLanguage = 0;
};
LanguageEnvironment CurrentLanguageEnvironment();

// The module whose path names the language modules (the plug-in; DllMain keeps it).
void SetPluginInstance(HINSTANCE instance);
HINSTANCE GetPluginInstance();

HINSTANCE LoadLanguageResource();
int FreeLanguageResource();
HINSTANCE GetResourceHandle();
// String `id` of the resource module, at most `size` - 1 bytes; empty when the module lacks it.
std::string LoadPluginText(UINT id, int size = 260);
// String IDS_WARNING_CAPTION of the resource module, loaded once per process (at most 30 bytes).
const char* GetWarningCaption();

// The language module for `module` in `environment`, or null.
HMODULE LoadLanguageDLL(HMODULE module, const LanguageEnvironment& environment);
// `pattern` is the module path without extension followed by "%s.dll".
HMODULE LoadLanguageDLLByUILanguage(const std::string& pattern, const LanguageEnvironment& environment);
HMODULE LoadLanguageDLLByLocale(const std::string& pattern, LCID locale);
