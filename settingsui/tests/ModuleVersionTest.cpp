// The deliverables' version resources, read as the version dialog reads them.
#include "settingsui/ModuleVersion.h"

#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Hands the relative path to testsupport::BesideProgram, so each deliverable is looked up next to
// this test program and not in the working directory.
std::string Beside(const std::string& relative) {
    return testsupport::BesideProgram(relative);
}

TEST(ModuleVersion, EveryDllCarriesItsVersion) {
    for (const std::string& relative : {std::string("MorvekUI.dll"), std::string("..\\bin\\Morvek.dll"),
                                        std::string("..\\bin\\Morvekps.dll")}) {
        // LOAD_LIBRARY_AS_DATAFILE maps the file for its resources only, without running its entry
        // point, so this checks that each deliverable is present and loadable; it is freed again
        // at once.
        HMODULE module = ::LoadLibraryExA(Beside(relative).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << relative;
        ::FreeLibrary(module);
        DWORD handle = 0;
        EXPECT_GT(::GetFileVersionInfoSizeA(Beside(relative).c_str(), &handle), 0u) << relative;
    }
    // GetFileVersionInfo takes a bare module name and gives 0 for a module that is not loaded, as
    // the NotLoaded.dll case shows, so MorvekUI.dll stays loaded until the checks end.
    HMODULE library = ::LoadLibraryA(Beside("MorvekUI.dll").c_str());
    ASSERT_NE(library, nullptr);
    CModuleVersion version;
    ASSERT_EQ(version.GetFileVersionInfo("MorvekUI.dll"), 1);
    EXPECT_EQ(version.GetValue("FileVersion"), "1.0.0.1");
    EXPECT_EQ(version.GetValue("OriginalFilename"), "MorvekUI.dll");
    EXPECT_FALSE(version.GetValue("LegalCopyright").empty());
    EXPECT_EQ(version.GetValue("NoSuchValue"), "");
    EXPECT_EQ(version.dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(version.dwFileVersionLS, 0x00000001u);
    ::FreeLibrary(library);
    // A module that is not loaded: nothing.
    CModuleVersion missing;
    EXPECT_EQ(missing.GetFileVersionInfo("NotLoaded.dll"), 0);
    EXPECT_EQ(missing.GetValue("FileVersion"), "");
}

} // namespace
