#pragma once
// The settings entry of the library: the settings window over a working copy of the caller's record.
//
// The exported function (MorvekUI.dll) keeps the C++ signature the driver plug-in binds by its decorated
// name:
//   int PrintOptionSetting(ddb::CPrintOption*, ddb::CPrintOption*, char*, char*, char*, char*, HWND)
// (mingw-w64: "_Z18PrintOptionSettingPN3ddb12CPrintOptionES1_PcS2_S2_S2_P6HWND__").
#include "optionmodel/PrintOption.h"

#include <windows.h>

#include <string>

// The page-information key for a driver folder (ending with a separator): the folder, the printer set's
// name, "_Morvek", "_W8" on Windows 6.2 or later, "_disable" unless the host program is exactly
// "explorer.exe" or "mmc.exe". 1 on success; 0 (key empty) when the host program is not found on disk or the
// version cannot be had. The key names the Japanese set: whoever opens the file adds the resource module's
// suffix (AppendResourceModuleSuffix) once, the settings sheet on its page-information name, the option list
// and the favorites summary on their keys.
int BuildPageInfoKey(std::string& key, const char* driverDir);

// Runs the settings window modally over a copy of *current with the record of *defaults as defaults; on OK
// copies the edited record, code-page byte and extension into *current and the chosen profile name into the
// caller's 260-byte profileName buffer (always terminated; a name that does not fit leaves the buffer as it
// was) and answers 1. Cancel, a missing argument or a window that cannot be shown: 0, nothing written.
// defaults null: the caller has no standard settings (its defaults file could not be read); the pages'
// "標準に戻す" then changes nothing and tells the user so.
int RunPrintOptionSetting(ddb::CPrintOption* current, const ddb::CPrintOption* defaults,
                          const char* driverDir, char* profileName, const char* profileDir,
                          const char* spotColorDir, HWND parent);
// The window part of the entry, over a ready page-information key (GDI+ must be running).
int ShowSettingsWindow(const std::string& pageInfoKey, ddb::CPrintOption* current,
                       const ddb::CPrintOption* defaults, char* profileName, const char* profileDir,
                       const char* spotColorDir, HWND parent);

// The option keys favorites store, for the page-information set named by pageInfoSource (the set's name when
// sourceIsName is nonzero, else a driver folder whose key BuildPageInfoKey builds). countOut (when given)
// receives the number of keys; with keysOut (an array of at least that many strings) the keys are assigned in
// order and the answer is 1 when some page has items. The count call (keysOut null) answers 0. A key that
// cannot be built answers 0 and writes nothing.
int RunGetPrintOptionList(std::string* keysOut, const char* pageInfoSource, int sourceIsName, int* countOut);
