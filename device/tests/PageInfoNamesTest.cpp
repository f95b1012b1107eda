/*
 * Tests how page-information names are built. FormatPrinterPageInfoKey joins a driver folder and
 * "POptUI_PageInfo_Printer_Morvek", then adds "_W8" and "_disable" by the OS version and the host
 * program. BuildPrinterPageInfoKey does the same from the current process state.
 * GetSheetModePageInfoName maps a sheet mode to a bare name. AppendResourceModuleSuffix puts the
 * English module's suffix after a path's base name. Scoped objects set the OS version and the
 * module paths for the span of a block, so each check sees only the state its own block sets up.
 */
#include "device/PageInfoNames.h"

#include "optionmodel/TextUtilities.h"
#include "platform/Files.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#ifdef MORVEK_WINDOWS
#include <windows.h>
#endif

#include <string>

namespace {

// The cases show the rules: "_W8" is added from version 6.2 upward. "_disable" is added unless the
// host's file name is exactly explorer.exe or mmc.exe, wherever that file stands.
TEST(PageInfoNames, TheExportedKeyFollowsTheOsVersionAndTheHostProgram) {
    struct Case {
        platform::OsVersion version;
        const char* host;
        const char* key;
    };
    // Trace of the third case: {6, 1} is below 6.2, so no "_W8" is added, and word.exe is neither
    // of the two hosts, so the key ends in "_disable".
    const Case cases[] = {
        {{6, 1}, "C:\\Windows\\explorer.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek"},
        {{6, 1}, "C:\\Windows\\system32\\mmc.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek"},
        {{6, 1}, "C:\\apps\\word.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_disable"},
        {{6, 2}, "C:\\Windows\\explorer.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8"},
        {{10, 0}, "C:\\apps\\word.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8_disable"},
        {{7, 0}, "C:\\Windows\\mmc.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8"},
        {{5, 1}, "explorer.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek"},
        // The comparison is exact: another case or a longer name is an application.
        {{6, 1}, "C:\\Windows\\Explorer.EXE", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_disable"},
        {{6, 1}, "C:\\x\\myexplorer.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_disable"},
    };
    // value_or("?") turns a missing key into a string that no case expects, so the comparison
    // fails instead of reading an empty optional. The host path is streamed so a failing case can
    // be identified.
    for (const Case& c : cases)
        EXPECT_EQ(FormatPrinterPageInfoKey("C:\\drv\\", c.version, c.host).value_or("?"), c.key) << c.host;
    // Version 0.0 and an empty host path each give no key at all, not a key without suffixes.
    EXPECT_FALSE(FormatPrinterPageInfoKey("C:\\drv\\", {0, 0}, "C:\\explorer.exe").has_value());
    EXPECT_FALSE(FormatPrinterPageInfoKey("C:\\drv\\", {10, 0}, "").has_value());
}

// BuildPrinterPageInfoKey reads the version and host path from the process, so the scoped objects
// give it Windows 7 and a host path under the temporary folder.
TEST(PageInfoNames, NoKeyWithoutTheHostProgramOnDisk) {
    const std::string dir = testsupport::TestTempDir();
    const platform::ScopedOsVersion windows7(6, 1);
    const platform::ScopedHostModulePath host(platform::JoinPath(dir, "explorer.exe"));
    // The host path points to a file that does not exist yet, so no key is built.
    EXPECT_FALSE(BuildPrinterPageInfoKey("C:\\drv\\").has_value());
    // A two-byte file is enough for the same call to produce the key.
    ASSERT_TRUE(testsupport::WriteAll(platform::JoinPath(dir, "explorer.exe"), "MZ"));
    EXPECT_EQ(BuildPrinterPageInfoKey("C:\\drv\\").value_or("?"), "C:\\drv\\POptUI_PageInfo_Printer_Morvek");
}

// Modes 7 and 8 repeat the names of modes 2 and 5, and modes 9 and 10 share a name, so the table
// is positional and not a list of distinct names.
TEST(PageInfoNames, SheetModesHaveTheirBareNames) {
    const char* names[] = {
        "POptUI_PageInfo_Drop",      "POptUI_PageInfo_Printer",  "POptUI_PageInfo_JobEdit",
        "POptUI_PageInfo_TempEdit",  "POptUI_PageInfo_BuildOpt", "POptUI_PageInfo_BuildEdit",
        "POptUI_PageInfo_MailPrint", "POptUI_PageInfo_JobEdit",  "POptUI_PageInfo_BuildEdit",
        "POptUI_PageInfo_OneBit",    "POptUI_PageInfo_OneBit",   "POptUI_PageInfo_OneBitTemp",
    };
    // Twelve entries, so modes 0 to 11 are the valid range. Both ends outside it give an empty
    // name.
    for (int mode = 0; mode < 12; ++mode) {
        EXPECT_EQ(GetSheetModePageInfoName(mode, false), names[mode]);
        EXPECT_EQ(GetSheetModePageInfoName(mode, true), std::string(names[mode]) + "_W8");
    }
    EXPECT_EQ(GetSheetModePageInfoName(-1, true), "");
    EXPECT_EQ(GetSheetModePageInfoName(12, false), "");
    {
        // The one-argument overload takes the "_W8" choice from the current OS version, which this
        // scope sets to 6.1.
        const platform::ScopedOsVersion windows7(6, 1);
        EXPECT_EQ(GetSheetModePageInfoName(1), "POptUI_PageInfo_Printer");
    }
    {
        const platform::ScopedOsVersion windows8(6, 2);
        EXPECT_EQ(GetSheetModePageInfoName(1), "POptUI_PageInfo_Printer_W8");
    }
    EXPECT_FALSE(IsWindows8OrLater({6, 1}));
    EXPECT_TRUE(IsWindows8OrLater({6, 2}));
    // 7.0 counts as later even though its minor number 0 is below 2, so the major number is
    // compared first.
    EXPECT_TRUE(IsWindows8OrLater({7, 0}));
}

// The suffix goes after the base name and before its extension. A dot in a folder name is not an
// extension, so "C:\\a.b\\name.txt" becomes "C:\\a.b\\nameENU.txt". A path with no base name is
// left unchanged.
TEST(PageInfoNames, TheEnglishModuleAddsItsSuffixToTheBaseName) {
    testsupport::EnglishLibrary english;
    ASSERT_TRUE(english.Loaded());
    struct Case {
        const char* path;
        const char* localized;
    };
    const Case cases[] = {
        {"C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8ENU"},
        {"C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8_disable",
         "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8_disableENU"},
        {"POptUI_PageInfo_Printer", "POptUI_PageInfo_PrinterENU"},
        {"C:\\a.b\\name.txt", "C:\\a.b\\nameENU.txt"},
        {"C:\\drv\\", "C:\\drv\\"},         // no base name
        {"C:\\drv\\.ext", "C:\\drv\\.ext"}, // no base name
        // "ソ" (0x83 0x5C, written "\x83\\") and "表" (0x95 0x5C) are characters of the name, not separators.
        {"C:\\x\\\x83\\.txt", "C:\\x\\\x83\\ENU.txt"},
        {"C:\\\x95\\\\\x95\\", "C:\\\x95\\\\\x95\\ENU"},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        AppendResourceModuleSuffix(path);
        EXPECT_EQ(path, c.localized);
    }
    // A 250-byte path grows by the three suffix bytes to 253.
    std::string tooLong(250, 'n');
    AppendResourceModuleSuffix(tooLong);
    EXPECT_EQ(tooLong.size(), 253u);
    // At 253 bytes the suffix would bring the path to 256, so the path is left as it was.
    std::string full(253, 'n');
    AppendResourceModuleSuffix(full);
    EXPECT_EQ(full.size(), 253u); // 256 bytes would not fit
}

// With the own module set to an unrelated library, the English module's name does not extend it,
// so no suffix is added.
TEST(PageInfoNames, NoSuffixWhenTheModulesShareNoBeginning) {
    testsupport::EnglishLibrary english;
    ASSERT_TRUE(english.Loaded());
    const platform::ScopedOwnModulePath other("C:\\Program Files\\Other\\Other.dll");
    std::string path = "C:\\drv\\POptUI_PageInfo_Printer";
    AppendResourceModuleSuffix(path);
    EXPECT_EQ(path, "C:\\drv\\POptUI_PageInfo_Printer");
}

#ifdef MORVEK_WINDOWS
// A library loaded by its short (8.3) name is still the library whose name the English module's name extends:
// both names are compared in their long form, so the English page-information set is chosen.
TEST(PageInfoNames, ALibraryLoadedByItsShortNameStillTakesTheEnglishSuffix) {
    // The library and its English copy sit side by side in one folder, so both names have a short
    // form on the same disk.
    const std::string dir = platform::JoinPath(testsupport::TestTempDir(), "shortname");
    ::CreateDirectoryA(dir.c_str(), nullptr);
    const std::string library = platform::JoinPath(dir, "MorvekUIDriver.dll");
    ASSERT_TRUE(testsupport::WriteAll(library, "library"));
    const std::string englishCopy = platform::JoinPath(dir, "MorvekUIDriverENU.dll");
    // The English module is copied under the library's name plus "ENU", so only the long names
    // show the relation between the two.
    ASSERT_TRUE(::CopyFileA(testsupport::EnglishModulePath().c_str(), englishCopy.c_str(), FALSE));
    char shortPath[MAX_PATH] = {};
    const DWORD length = ::GetShortPathNameA(library.c_str(), shortPath, MAX_PATH);
    ASSERT_TRUE(length > 0 && length < MAX_PATH);
    // If the short name kept the long base name, the test would not exercise the short form, so it
    // stops here.
    ASSERT_NE(platform::BaseNameOf(shortPath), "MorvekUIDriver") << shortPath;

    // The own module is reported by its short path, which is the case under test.
    const platform::ScopedOwnModulePath own(shortPath);
    const platform::ResourceModule english = platform::LoadResourceModule(englishCopy);
    ASSERT_NE(english, nullptr);
    {
        // The copied English module is the current resource module only within this block. It is
        // freed after the block ends.
        const testsupport::ScopedResourceModule current(english);
        std::string path = "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8";
        AppendResourceModuleSuffix(path);
        EXPECT_EQ(path, "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8ENU");
    }
    platform::FreeResourceModule(english);
}
#endif

// From the Printers folder the English set on Windows 8 is ..._Morvek_W8ENU; from an application
// ..._Morvek_W8_disableENU.
TEST(PageInfoNames, EnglishKeysOnWindows8) {
    // Combines the key format for version 6.2 with the English suffix. The suffix lands after
    // "_W8" or "_disable" because these are part of the base name.
    testsupport::EnglishLibrary english;
    ASSERT_TRUE(english.Loaded());
    for (const auto& [host, key] :
         {std::pair{"C:\\Windows\\explorer.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8ENU"},
          std::pair{"C:\\apps\\app.exe", "C:\\drv\\POptUI_PageInfo_Printer_Morvek_W8_disableENU"}}) {
        // An empty optional would become "", which no key expects, so a missing key fails the
        // check.
        std::string name = FormatPrinterPageInfoKey("C:\\drv\\", {6, 2}, host).value_or("");
        AppendResourceModuleSuffix(name);
        EXPECT_EQ(name, key);
    }
}

} // namespace
