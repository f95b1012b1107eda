// The data folders of the user-interface plug-in and the forbidden-character test of favorite names.
#include "driverui/DataFolders.h"

#include "platform/CodePage.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

#ifdef MORVEK_WINDOWS
constexpr char kSep = '\\';
#else
constexpr char kSep = '/';
#endif

// Puts the separator only between parts: Join({"a", "b"}) gives "a\b" on Windows and "a/b"
// elsewhere.
std::string Join(std::initializer_list<std::string> parts) {
    std::string path;
    for (const std::string& part : parts)
        path += (path.empty() ? "" : std::string(1, kSep)) + part;
    return path;
}

// Each test has a base folder of its own, so folders one test creates are never seen by another.
struct DataFolders : testing::Test {
    // The temporary folder joined with the running test's name.
    std::string Base =
        Join({testsupport::TestTempDir(), testing::UnitTest::GetInstance()->current_test_info()->name()});
    void SetUp() override {
        CreateFolderPath(Base);
        // Installs the base for the data-folder functions; it is kept in an optional so a test can
        // swap it with emplace.
        m_Base.emplace(Base);
    }
    std::optional<ScopedDataBaseFolder> m_Base;
};

TEST_F(DataFolders, PathsUnderTheBaseFolder) {
    const std::string model = Join({Base, "Korlund", "Quillon RS", "M5200Q"});
    EXPECT_EQ(GetModelDataFolder(), model);
    EXPECT_EQ(GetFavoriteFolder(), Join({model, "favorite"}));
    EXPECT_EQ(GetProfileFolder(), Join({model, "profile"}));
    EXPECT_EQ(GetSpotColorFolder(), Join({model, "SpotColor"}));
    EXPECT_EQ(GetUserSpotColorFolder(), Join({model, "SpotColor", "User"}));
    // Asking for the paths creates nothing.
    EXPECT_FALSE(FolderExists(model));
}

TEST_F(DataFolders, CreatesTheFourFoldersOnce) {
    // 1 answers success once all four folders exist.
    EXPECT_EQ(CreateDataFolders(), 1);
    for (const std::string& folder :
         {GetFavoriteFolder(), GetProfileFolder(), GetSpotColorFolder(), GetUserSpotColorFolder()})
        EXPECT_TRUE(FolderExists(folder)) << folder;
    // Every level exists: nothing changes and the answer stays 1.
    EXPECT_EQ(CreateFolderPath(GetUserSpotColorFolder()), 1);
    EXPECT_EQ(CreateDataFolders(), 1);
    EXPECT_EQ(EnsureProfileFolder(), GetProfileFolder());
}

TEST_F(DataFolders, LongBaseLeavesOffWhatDoesNotFit) {
    // Pads the base to 240 characters, too long for the model folder to fit within kDataPathMax,
    // so its last level is dropped.
    m_Base.emplace(Base + std::string(240 - Base.size(), 'x'));
    const std::string model = GetModelDataFolder();
    EXPECT_LE(model.size(), kDataPathMax);
    EXPECT_EQ(model.find("M5200Q"), std::string::npos);
    EXPECT_LE(GetUserSpotColorFolder().size(), kDataPathMax);
}

// No ScopedDataBaseFolder is set here, so the folders come from the system.
TEST(DataFoldersWithoutBase, AreEmptyAndCreateNothing) {
#ifndef MORVEK_WINDOWS
    // The native build has no common documents folder.
    EXPECT_EQ(GetModelDataFolder(), "");
    EXPECT_EQ(GetFavoriteFolder(), "");
    EXPECT_EQ(CreateDataFolders(), 0);
#else
    EXPECT_FALSE(GetModelDataFolder().empty());
#endif
}

// Each case gives a text and the expected answer: 1 when a forbidden character is found, 0 when
// none is.
struct ForbiddenCase {
    const char* text;
    int expected;
};

class FavoriteName : public testing::TestWithParam<ForbiddenCase> {};

TEST_P(FavoriteName, ForbiddenCharacters) {
    // Sets the ANSI code page for the test, so a lead byte and its trail byte are read as one
    // character and a trail byte equal to a backslash is not taken as forbidden.
    const platform::ScopedAnsiCodePage codePage(932);
    EXPECT_EQ(HasForbiddenChar(GetParam().text, kFavoriteNameForbiddenChars), GetParam().expected)
        << GetParam().text;
}

// A forbidden character after a double-byte character is still found, and an empty name has none.
INSTANTIATE_TEST_SUITE_P(Names, FavoriteName,
                         testing::Values(ForbiddenCase{"plain name", 0}, ForbiddenCase{"a\\b", 1},
                                         ForbiddenCase{"a/b", 1}, ForbiddenCase{"a:b", 1},
                                         ForbiddenCase{"a*", 1}, ForbiddenCase{"?", 1},
                                         ForbiddenCase{"\"q\"", 1}, ForbiddenCase{"<a>", 1},
                                         ForbiddenCase{"a|b", 1},
                                         ForbiddenCase{"\x83\x5c", 0}, // a trail byte 0x5C
                                         ForbiddenCase{"\x83\x5c/", 1}, ForbiddenCase{"", 0}));

} // namespace
