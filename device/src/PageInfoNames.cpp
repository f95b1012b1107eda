#include "device/PageInfoNames.h"

#include "platform/Files.h"

#include <array>

namespace {

// Bare page-information names by sheet mode (SheetModeT 0-11).
constexpr std::array<std::string_view, 12> kSheetModeNames = {
    "POptUI_PageInfo_Drop",       // 0 Sendwell
    "POptUI_PageInfo_Printer",    // 1 Printer
    "POptUI_PageInfo_JobEdit",    // 2 JobEdit
    "POptUI_PageInfo_TempEdit",   // 3 TempEdit
    "POptUI_PageInfo_BuildOpt",   // 4 BuildOpt
    "POptUI_PageInfo_BuildEdit",  // 5 BuildEdit
    "POptUI_PageInfo_MailPrint",  // 6 MailPrint
    "POptUI_PageInfo_JobEdit",    // 7 JobBulkEdit
    "POptUI_PageInfo_BuildEdit",  // 8 BuildBulkEdit
    "POptUI_PageInfo_OneBit",     // 9 OneBit
    "POptUI_PageInfo_OneBit",     // 10 OneBitBulkEdit
    "POptUI_PageInfo_OneBitTemp", // 11 OneBitTemp
};

} // namespace

bool IsShellHostProgram(std::string_view hostFileName) {
    return hostFileName == "explorer.exe" || hostFileName == "mmc.exe";
}

std::optional<std::string> FormatPrinterPageInfoKey(std::string_view driverFolder,
                                                    platform::OsVersion version,
                                                    std::string_view hostModulePath) {
    if (version.major == 0 || hostModulePath.empty())
        return std::nullopt;
    std::string key(driverFolder);
    key += PageInfoPrinterName;
    key += '_';
    key += PageInfoPlugInName;
    if (IsWindows8OrLater(version))
        key += "_W8";
    if (!IsShellHostProgram(platform::FileNameOf(hostModulePath)))
        key += "_disable";
    return key;
}

std::optional<std::string> BuildPrinterPageInfoKey(std::string_view driverFolder) {
    const std::string host = platform::GetHostModulePath();
    // The program is known by its file's name on disk, not by the spelling of the path it was started by
    // ("C:\Windows\Explorer.EXE" is the file explorer.exe).
    const std::optional<std::string> stored = host.empty() ? std::nullopt : platform::StoredFileName(host);
    if (!stored)
        return std::nullopt;
    return FormatPrinterPageInfoKey(driverFolder, platform::GetOsVersion(), *stored);
}

std::string GetSheetModePageInfoName(int sheetMode, bool isWindows8OrLater) {
    if (sheetMode < 0 || sheetMode >= static_cast<int>(kSheetModeNames.size()))
        return {};
    std::string name(kSheetModeNames[static_cast<std::size_t>(sheetMode)]);
    if (isWindows8OrLater)
        name += "_W8";
    return name;
}

std::string GetSheetModePageInfoName(int sheetMode) {
    return GetSheetModePageInfoName(sheetMode, IsWindows8OrLater(platform::GetOsVersion()));
}
