// The settings library's start: which resource module it picks, and whose message boxes it owns.
#include "settingsui/PrintOptionSettingApp.h"

#include "platform/Language.h"
#include "platform/Strings.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/SampleIds.h"
#include "platform/ui/test/ScriptedServices.h"

#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>

namespace {

// MorvekUI.dll lies beside this program, with MorvekUIENU.dll beside it.
std::string Beside(const std::string& name) {
    return testsupport::BesideProgram(name);
}

// Each test runs against a freshly loaded MorvekUI.dll, which starts the library. TearDown undoes
// whatever resource module a test left current, then unloads the library.
class SettingsApp : public ::testing::Test {
protected:
    void SetUp() override {
        library = ::LoadLibraryA(Beside("MorvekUI.dll").c_str());
        ASSERT_NE(library, nullptr) << "the library starts when it is loaded";
    }
    void TearDown() override {
        const platform::ResourceModule current = platform::GetResourceInstance();
        // The own module is made current before the other one is freed, so the current resource
        // instance never refers to a freed module.
        platform::SetResourceInstance(platform::GetOwnResourceModule());
        if (current != platform::GetOwnResourceModule())
            platform::FreeResourceModule(current);
        if (library != nullptr)
            ::FreeLibrary(library);
    }

    // emplace destroys any earlier ScopedUserUILanguage before building the new one, so a test can
    // switch the interface language several times; the last one ends with the fixture.
    void UseLanguage(std::uint16_t language) { m_Language.emplace(language); }

    HMODULE library = nullptr;
    std::optional<platform::ScopedUserUILanguage> m_Language;
};

TEST_F(SettingsApp, AJapaneseInterfaceKeepsTheLibrarysOwnResources) {
    // Both ids carry primary language 0x11 (Japanese) under different sublanguages, and neither
    // may load the English library.
    for (std::uint16_t language : {0x0411, 0x0811}) {
        UseLanguage(language);
        EXPECT_EQ(LoadEnglishSatellite(library), nullptr) << std::hex << language;
    }
}

TEST_F(SettingsApp, AnyOtherInterfaceLanguageLoadsTheEnglishLibraryBesideIt) {
    UseLanguage(0x0409);
    HINSTANCE english = LoadEnglishSatellite(library);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(platform::LoadResString(english, 100), "English text");
    platform::FreeResourceModule(english);

    // A library loaded under its short (8.3) path name finds the English library all the same.
    char shortPath[MAX_PATH] = {};
    // The 8.3 name is a second path string for the same file, so the English library must be found
    // from the module's location, not from the spelling of its name.
    ASSERT_GT(::GetShortPathNameA(Beside("MorvekUI.dll").c_str(), shortPath, MAX_PATH), 0u);
    HMODULE again = ::LoadLibraryA(shortPath);
    ASSERT_NE(again, nullptr);
    english = LoadEnglishSatellite(again);
    EXPECT_NE(english, nullptr);
    platform::FreeResourceModule(english);
    ::FreeLibrary(again);
}

TEST_F(SettingsApp, WithoutAnEnglishLibraryTheOwnResourcesStay) {
    UseLanguage(0x0409);
    // This program has no "...ENU.dll" beside it.
    EXPECT_EQ(LoadEnglishSatellite(::GetModuleHandleA(nullptr)), nullptr);
}

TEST_F(SettingsApp, StartingPicksTheResourceModuleAndTheTitle) {
    UseLanguage(0x0409);
    {
        CPrintOptionSettingApp app;
        ASSERT_TRUE(app.StartModule(library));
        EXPECT_EQ(app.m_AppName, "Quillon RS") << "string IDS_APP_TITLE of the library itself";
        EXPECT_EQ(platform::LoadResString(100), "English text")
            << "strings now come from the English library";
        // The help file path is the library's own path with .HLP in place of .dll.
        EXPECT_EQ(app.m_HelpFilePath, Beside("MorvekUI.HLP"));
        app.StopModule();
    }
    // The own module is made current again so that the Japanese start below is seen to leave it in
    // place rather than inheriting the English module set above.
    platform::SetResourceInstance(platform::GetOwnResourceModule());
    UseLanguage(0x0411);
    CPrintOptionSettingApp japanese;
    ASSERT_TRUE(japanese.StartModule(library));
    EXPECT_EQ(platform::GetResourceInstance(), platform::GetOwnResourceModule());
}

TEST_F(SettingsApp, ABoxWithoutOwnerGoesToTheMainWindowWithTheTitle) {
    platform::ui::test::ScriptedServices services;
    CPrintOptionSettingApp app;
    UseLanguage(0x0411);
    ASSERT_TRUE(app.StartModule(library));
    CWnd main; // a main window that was never shown: no window of the thread is active
    ASSERT_TRUE(main.CreateEx(0, "STATIC", "main", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr));
    app.m_pMainWnd = &main;
    // With no active window, FindMessageBoxOwner finds nothing, so the box can reach main only
    // through the app's m_pMainWnd.
    ASSERT_EQ(CWinApp::FindMessageBoxOwner(), nullptr);
    services.AnswerMessageBox(IDOK);
    EXPECT_EQ(platform::ui::AppMessageBox("text", MB_OKCANCEL), IDOK);
    ASSERT_EQ(services.messageBoxes.size(), 1u);
    EXPECT_EQ(services.messageBoxes[0].owner, main.m_hWnd);
    EXPECT_EQ(services.messageBoxes[0].caption, "Quillon RS");
    EXPECT_EQ(services.messageBoxes[0].style, static_cast<UINT>(MB_OKCANCEL));

    // While a dialog runs, the framework's owner (the dialog) holds.
    CDialog dialog(IDD_SAMPLE_HOST);
    // This answer is queued before DoModal and is used by the box shown inside the modal loop.
    services.AnswerMessageBox(IDCANCEL);
    platform::ui::test::ModalScript script;
    script.Then([&](CWnd& modal) {
        EXPECT_EQ(platform::ui::AppMessageBox("inside", MB_OKCANCEL), IDCANCEL);
        EXPECT_EQ(services.messageBoxes.back().owner, modal.m_hWnd);
        EXPECT_EQ(services.messageBoxes.back().caption, "Quillon RS");
        // Ending the loop from the script returns control to DoModal; without it the dialog would
        // keep running.
        modal.EndModalLoop(IDCANCEL);
    });
    dialog.DoModal();
    // One box was shown before the dialog and one inside it.
    EXPECT_EQ(services.messageBoxes.size(), 2u);
}

} // namespace
