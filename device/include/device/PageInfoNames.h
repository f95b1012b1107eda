#pragma once
// Names of page-information files. A file has no extension. Two kinds of name exist:
// - the key of the exported entry points: the printer driver's folder, "POptUI_PageInfo_Printer", "_" and the
//   user-interface plug-in's file name "Morvek", then "_W8" on Windows 6.2 or later and "_disable" when the
//   host program is neither the shell ("explorer.exe") nor the management console ("mmc.exe");
// - the bare name of a sheet mode (a property sheet made without a key), with "_W8" on Windows 6.2 or later,
//   looked for beside the host program.
// Callers then pass either through AppendResourceModuleSuffix, so that every user-interface language has its
// own files ("ENU" at the end of the English ones).
#include "platform/Process.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view PageInfoPrinterName = "POptUI_PageInfo_Printer";
inline constexpr std::string_view PageInfoPlugInName = "Morvek";

// True for Windows later than 6.1 (major above 6, or 6 with a minor above 1).
constexpr bool IsWindows8OrLater(platform::OsVersion version) {
    return version.major > 6 || (version.major == 6 && version.minor > 1);
}

// True when the host program's file name is exactly "explorer.exe" or "mmc.exe" (byte comparison).
bool IsShellHostProgram(std::string_view hostFileName);

// The key for a driver folder (which ends in a separator), from the OS version and the host program's path
// given. Nothing when the version is unknown (major 0) or the host path is empty.
std::optional<std::string> FormatPrinterPageInfoKey(std::string_view driverFolder,
                                                    platform::OsVersion version,
                                                    std::string_view hostModulePath);

// The same from the platform's facts, the host program known by the name its file has on disk (a directory
// search for its path: platform::StoredFileName); nothing when that file cannot be found or the version query
// fails.
std::optional<std::string> BuildPrinterPageInfoKey(std::string_view driverFolder);

// The bare name of a sheet mode (SheetModeT value), with "_W8" when isWindows8OrLater is set; empty for a
// mode without page-information file (no store is made then).
std::string GetSheetModePageInfoName(int sheetMode, bool isWindows8OrLater);
// The same for the running Windows version.
std::string GetSheetModePageInfoName(int sheetMode);
