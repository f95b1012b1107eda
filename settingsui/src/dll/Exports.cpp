// The functions MorvekUI.dll exports. Every export is marked here, but for the image correction of the colour
// previews (QVeVUDCorrectImage, marked at its definition in the controls); with an explicit export the linker
// exports nothing else of the library. Each is a shell over the library's own function.
#include "settingsui/KeywordLabels.h"
#include "settingsui/PrintOptionSetting.h"

__declspec(dllexport) int PrintOptionSetting(ddb::CPrintOption* current, ddb::CPrintOption* defaults,
                                             char* driverDir, char* profileName, char* profileDir,
                                             char* spotColorDir, HWND parent) {
    return RunPrintOptionSetting(current, defaults, driverDir, profileName, profileDir, spotColorDir, parent);
}

__declspec(dllexport) int GetPrintOptionList(std::string* keysOut, const char* pageInfoSource,
                                             int sourceIsName, int* countOut) {
    return RunGetPrintOptionList(keysOut, pageInfoSource, sourceIsName, countOut);
}

__declspec(dllexport) int GetPrintOptionString(int* id, char* buffer, unsigned long size) {
    return RunGetPrintOptionString(id, buffer, size);
}

__declspec(dllexport) int GetPrintOptionStringList(int* id, char* buffer, unsigned long size, int* position) {
    return RunGetPrintOptionStringList(id, buffer, size, position);
}
