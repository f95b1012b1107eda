// The choice of the language module: by the user's and the system's user-interface languages, never at code
// page 932, English as the last resort unless the user's language is Japanese.
#include "driverui/LanguageModule.h"

#include "platform/Process.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

std::string ModuleName(HMODULE module) {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(module, path, MAX_PATH);
    const std::string full = path;
    return full.substr(full.find_last_of("\\/") + 1);
}

struct LanguageModules : testing::Test {
    std::string Folder = testsupport::TestTempDir();
    std::string Pattern = Folder + "\\Plugin%s.dll";

    // Any loadable module serves as a language module: the plug-in itself, copied under the language's name.
    void Provide(const char* abbreviation) {
        std::string plugin = platform::GetHostModulePath();
        plugin = plugin.substr(0, plugin.find_last_of("\\/") + 1) + "Morvek.dll";
        ASSERT_TRUE(
            ::CopyFileA(plugin.c_str(), (Folder + "\\Plugin" + abbreviation + ".dll").c_str(), FALSE));
    }
    void Remove(const char* abbreviation) {
        ::DeleteFileA((Folder + "\\Plugin" + abbreviation + ".dll").c_str());
    }
    void Expect(const LanguageEnvironment& environment, const char* expected) {
        HMODULE module = LoadLanguageDLLByUILanguage(Pattern, environment);
        if (!expected) {
            EXPECT_EQ(module, nullptr) << ModuleName(module);
        } else {
            ASSERT_NE(module, nullptr);
            EXPECT_EQ(ModuleName(module), expected);
        }
        if (module)
            ::FreeLibrary(module);
    }
};

constexpr LANGID kGerman = 0x0407, kJapanese = 0x0411;

TEST_F(LanguageModules, TheUsersLanguageFirstThenEnglish) {
    Provide("DEU");
    Provide("ENU");
    Expect({1252, kGerman, kGerman}, "PluginDEU.dll");
    Remove("DEU");
    Expect({1252, kGerman, kGerman}, "PluginENU.dll");
    Remove("ENU");
}

TEST_F(LanguageModules, NoneAtCodePage932) {
    Provide("DEU");
    Provide("ENU");
    Expect({932, kGerman, kGerman}, nullptr);
    Remove("DEU");
    Remove("ENU");
}

TEST_F(LanguageModules, NoEnglishFallbackForAJapaneseUser) {
    Provide("ENU");
    Expect({1252, kJapanese, kJapanese}, nullptr);
    Remove("ENU");
}

TEST(LanguageResource, CountsItsUsersAndFallsBackToThePlugin) {
    // In this program the plug-in module is the test program, and no language module lies beside it.
    EXPECT_EQ(LoadLanguageResource(), GetPluginInstance());
    EXPECT_EQ(LoadLanguageResource(), GetPluginInstance());
    EXPECT_EQ(FreeLanguageResource(), 1);
    EXPECT_EQ(FreeLanguageResource(), 0);
    EXPECT_EQ(GetResourceHandle(), GetPluginInstance());
    EXPECT_STREQ(GetWarningCaption(), "\x8c\x78\x8d\x90"); // 警告 in CP932
}

// Plug-in objects come and go on any thread: every load is matched by one free, and the count ends at 0.
TEST(LanguageResource, UsersOnManyThreadsLeaveTheCountAtZero) {
    constexpr int kThreads = 8, kRounds = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < kRounds; ++i) {
                LoadLanguageResource();
                FreeLanguageResource();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(LoadLanguageResource(), GetPluginInstance());
    EXPECT_EQ(FreeLanguageResource(), 0) << "one user left: no count lost or gained";
}

} // namespace
