/*
 * Entry points that open the print option settings window for a caller's option record.
 * RunPrintOptionSetting checks its arguments and starts a GDI+ session that lasts as long as the
 * window. It then builds the page info key from the driver folder and hands over to
 * ShowSettingsWindow. That function edits a working copy and writes it back, together with the
 * chosen profile name, only when the user confirms with OK.
 */
#include "settingsui/PrintOptionSetting.h"

#include "settingsui/PrintOptionSettingSheet.h"

#include "controls/PngImages.h"
#include "device/PageInfoNames.h"
#include "platform/CodePage.h"

#include <cstring>
#include <memory>

namespace {

constexpr std::size_t kProfileNameSize = 260; // the caller's buffer, terminator included
// The one-model list handed to the sheet.
const int kPrinterModels[] = {15};

std::string BoundedText(const char* text) {
    // A null pointer gives an empty string.
    return text != nullptr ? std::string(platform::FieldText(text, kProfileNameSize)) : std::string();
}

} // namespace

// Returns 1 with key set, or 0 with key left empty; a null folder is passed on as an empty one.
int BuildPageInfoKey(std::string& key, const char* driverDir) {
    key.clear();
    std::optional<std::string> built = BuildPrinterPageInfoKey(driverDir != nullptr ? driverDir : "");
    if (!built) {
        return 0;
    }
    key = std::move(*built);
    return 1;
}

int RunPrintOptionSetting(ddb::CPrintOption* current, const ddb::CPrintOption* defaults,
                          const char* driverDir, char* profileName, const char* profileDir,
                          const char* spotColorDir, HWND parent) {
    if (current == nullptr || profileName == nullptr) {
        return 0;
    }
    // GDI+ runs while the settings window is shown; its pictures and those of its dialogs need it.
    CGdiplusSession gdiplus;
    std::string key;
    if (BuildPageInfoKey(key, driverDir) == 0) {
        return 0;
    }
    return ShowSettingsWindow(key, current, defaults, profileName, profileDir, spotColorDir, parent);
}

int ShowSettingsWindow(const std::string& pageInfoKey, ddb::CPrintOption* current,
                       const ddb::CPrintOption* defaults, char* profileName, const char* profileDir,
                       const char* spotColorDir, HWND parent) {
    CPrintOptionSettingSheet sheet(pageInfoKey, BoundedText(profileName), BoundedText(profileDir),
                                   BoundedText(spotColorDir), CWnd::FromHandle(parent));
    // A refused sheet returns 0 before any of the caller's data is touched.
    if (sheet.IsRefused()) {
        return 0;
    }
    // Edits go to this copy, so Cancel leaves current unchanged.
    ddb::CPrintOption working;
    working.m_Record = current->m_Record;
    working.m_CodePage932 = current->m_CodePage932;
    working.m_Extension = current->m_Extension;
    ddb::CPrintOptionTemplate defaultsTemplate;
    if (defaults != nullptr) {
        defaultsTemplate.m_Record = defaults->m_Record;
    }
    sheet.SetOptionData(0, &working, &defaultsTemplate, nullptr, 1, kPrinterModels, 0, nullptr, nullptr, 1,
                        0);
    // A caller without standard settings (its defaults file could not be read) passes none.
    sheet.m_StandardUnread = defaults == nullptr ? 1 : 0;
    sheet.m_ProfileEnabled = 1;
    sheet.SetModuleName("MorvekUI.dll");
    if (sheet.DoModal() != IDOK) {
        return 0;
    }
    current->m_Record = working.m_Record;
    current->m_CodePage932 = working.m_CodePage932;
    current->m_Extension = working.m_Extension;
    const std::string chosen = sheet.GetProfileName();
    // A name that would not fit the caller's buffer with its terminator is not copied. The old
    // name stays, and the call still returns 1.
    if (chosen.size() + 1 <= kProfileNameSize) {
        std::memcpy(profileName, chosen.c_str(), chosen.size() + 1);
    }
    return 1;
}
