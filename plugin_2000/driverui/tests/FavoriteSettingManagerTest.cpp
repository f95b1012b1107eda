// The plug-in's presets: the defaults file into the session, the folder scan, reading and writing favorites
// through the shared favorites file, the comparison behind the changed mark, and files from elsewhere.
#include "driverui/DataFolders.h"
#include "driverui/FavoriteSettingManager.h"
#include "driverui/PageTexts.h"
#include "favorites/FavoriteFile.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/Scrambler.h"
#include "platform/Files.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A private data folder, a registered session and a fresh manager; everything undone at the end.
struct Presets : testing::Test {
    std::string Base = platform::JoinPath(testsupport::TestTempDir(), "presets");
    std::unique_ptr<SessionRecord> Session = std::make_unique<SessionRecord>();
    std::vector<std::string> Keys{"PG_NUMBR", "PG_RANGE", "CL_GAMMA", "USR_SCPS", "OT_USEICC", "NOT_A_KEY"};

    std::optional<ScopedDataBaseFolder> BaseFolder;

    void SetUp() override {
        BaseFolder.emplace(Base);
        CreateDataFolders();
        CSessionAccessor::GetInstance()->SetSession(Session.get());
    }
    void TearDown() override {
        CFavoriteSettingManager::DeleteInstance();
        CSessionAccessor::DeleteInstance();
        BaseFolder.reset();
        std::error_code error;
        std::filesystem::remove_all(Base, error); // no favorites left for the next test
    }
    std::string FavoritePath(const std::string& name) const {
        return favorites::MakeFavoritePath(GetFavoriteFolder(), name);
    }
    void WriteFavorite(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(testsupport::WriteAll(FavoritePath(name), text));
    }
    CFavoriteSettingManager& Manager(const std::string& defaults = {}) {
        const std::string path = platform::JoinPath(Base, "Morvek_def");
        if (!defaults.empty()) {
            EXPECT_TRUE(testsupport::WriteAll(path, defaults));
        }
        CFavoriteSettingManager* manager = CFavoriteSettingManager::CreateInstance(path);
        std::vector<const char*> keys;
        for (const std::string& key : Keys)
            keys.push_back(key.c_str());
        manager->SetOptionKeyList(keys.data(), static_cast<int>(keys.size()));
        return *manager;
    }
    static std::string Get(const ddb::CPrintOption& option, std::string_view key) {
        return GetPrintOptionByKey(key, option, true).value_or("<none>");
    }
};

TEST_F(Presets, ListsFavoritesOverTheStandardSettings) {
    WriteFavorite("Office A", "2\n15\n0\nComment=night shift\nPG_NUMBR=3\t\t");
    WriteFavorite("Old", "2\n14\n0\nPG_NUMBR=4\t\t");
    WriteFavorite("Plain", "2\n15\nPG_NUMBR=5\t\t");
    WriteFavorite(std::string(28, 'n'), "2\n15\nPG_NUMBR=6\t\t");
    WriteFavorite("Broken", "2\n");
    CFavoriteSettingManager& manager = Manager("2\n15\nPG_RANGE=1\t\tCL_GAMMA=4\t\t");
    ASSERT_EQ(manager.LoadFavoriteSettingList(), 1);
    ASSERT_EQ(manager.GetFavoriteSettingListCount(), 2);
    const morvek::CFavoriteSetting& office = manager.GetFavoriteSetting(0);
    EXPECT_EQ(office.m_Name.View(), "Office A");
    EXPECT_EQ(office.m_Comment.View(), "night shift");
    EXPECT_EQ(office.m_HeaderValue1, 2);
    EXPECT_EQ(Get(office.m_PrintOption, "PG_NUMBR"), "3");
    EXPECT_EQ(Get(office.m_PrintOption, "PG_RANGE"), "1"); // from the standard settings
    const morvek::CFavoriteSetting& plain = manager.GetFavoriteSetting(1);
    EXPECT_EQ(plain.m_Name.View(), "Plain");
    EXPECT_EQ(plain.m_Comment.View(), "");
    EXPECT_EQ(plain.m_HeaderValue3, 0);
    EXPECT_THROW(manager.GetFavoriteSetting(2), std::out_of_range);
    EXPECT_THROW(manager.GetFavoriteSetting(-1), std::out_of_range);
    EXPECT_EQ(manager.FindFavoriteSettingIndex("Plain"), 1);
    EXPECT_EQ(manager.FindFavoriteSettingIndex("plain"), -1);
    EXPECT_EQ(manager.FindFavoriteSetting("office a"), nullptr);
}

// The favorites come in the order in which the file system lists a folder, letter case ignored; a name with
// dots in it is a favorite like any other and is written back under its name.
TEST_F(Presets, FavoritesAreListedInTheFileSystemsOrderDottedNamesIncluded) {
    for (const char* name : {"cherry", "Banana", "apple", "ver..2", ".hidden", "..", "."})
        WriteFavorite(name, "2\n15\nPG_NUMBR=3\t\t");
    CFavoriteSettingManager& manager = Manager();
    ASSERT_EQ(manager.LoadFavoriteSettingList(), 1);
    std::vector<std::string> names;
    for (int i = 0; i < manager.GetFavoriteSettingListCount(); ++i)
        names.emplace_back(manager.GetFavoriteSetting(i).m_Name.View());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "apple", "Banana", "cherry", "ver..2"}));
    morvek::CFavoriteSetting& dotted = manager.GetFavoriteSetting(4);
    dotted.m_Comment.AssignBytes("rewritten");
    EXPECT_EQ(WriteFavoriteFile(dotted, Keys, false), 1);
    EXPECT_NE(testsupport::ReadAll(FavoritePath("ver..2")).find("Comment=rewritten"), std::string::npos);
}

TEST_F(Presets, AFavoriteFromElsewhereIsReadWithinBounds) {
    WriteFavorite("Foreign", "2\n15\n7\nComment=" + std::string(400, 'c') +
                                 "\nOT_USEICUC=intruder\t\tUSR_COMT=" + std::string(700, 'v') +
                                 "\t\tPG_NUMBR=2\t\tUNKNOWN_KEY=1\t\tPG_RANGE=1");
    CFavoriteSettingManager& manager = Manager();
    ASSERT_EQ(manager.LoadFavoriteSettingList(), 1);
    ASSERT_EQ(manager.GetFavoriteSettingListCount(), 1);
    const ddb::CPrintOption& option = manager.GetFavoriteSetting(0).m_PrintOption;
    EXPECT_EQ(Get(option, "PG_NUMBR"), "2");
    EXPECT_EQ(option.m_Record.OT_USEICUC.View(), ""); // authentication settings are never applied
    EXPECT_EQ(option.m_Record.USR_COMT.View(), "");   // an overlong entry is skipped whole
    EXPECT_EQ(Get(option, "PG_RANGE"), "0");          // an incomplete last pair is dropped
    EXPECT_EQ(manager.GetFavoriteSetting(0).m_HeaderValue3, 7);
}

TEST_F(Presets, DefaultsFileSetsTheSessionDefaults) {
    Session->Keywords[0].Default = 3;
    CFavoriteSettingManager& manager = Manager("2\n15\nCL_GAMMA=4\t\t");
    EXPECT_EQ(manager.m_Default.m_PrintOption.m_Record.CL_GAMMA, 4);
    EXPECT_EQ(Session->Keywords[0].Default, 5);
    manager.ResetToDefault();
    EXPECT_EQ(manager.m_Current.m_PrintOption.m_Record.CL_GAMMA, 4);
    // A missing defaults file leaves the defaults all zero and the session as it was.
    CFavoriteSettingManager::DeleteInstance();
    platform::RemoveFile(platform::JoinPath(Base, "Morvek_def"));
    Session->Keywords[0].Default = 2;
    CFavoriteSettingManager& empty = Manager();
    EXPECT_EQ(empty.m_Default.m_PrintOption.m_Record.CL_GAMMA, 0);
    EXPECT_EQ(Session->Keywords[0].Default, 2);
    EXPECT_EQ(empty.FindFavoriteSettingIndex("x"), -1);
}

TEST_F(Presets, SavingNeverWritesAuthenticationSettings) {
    CFavoriteSettingManager& manager = Manager();
    morvek::CFavoriteSetting favorite;
    favorite.m_Name.AssignBytes("Mine");
    favorite.m_Folder.AssignBytes(platform::JoinPath(Base, "elsewhere"));
    favorite.m_HeaderValue1 = 2;
    favorite.m_HeaderValue2 = 15;
    favorite.m_PrintOption.m_Record.CL_GAMMA = 7;
    favorite.m_PrintOption.m_Record.OT_USEICC = 1;
    WriteFavorite("Mine", "2\n15\nOT_USEICC=1\t\tOTHER_KEY=9\t\t");
    const int index = manager.AddFavoriteSetting(favorite);
    EXPECT_EQ(manager.SaveFavoriteSetting(index, true), 1);
    EXPECT_EQ(manager.GetFavoriteSetting(index).m_Folder.View(), GetFavoriteFolder());
    const std::string text = testsupport::ReadAll(FavoritePath("Mine"));
    EXPECT_NE(text.find("CL_GAMMA=7\t\t"), std::string::npos) << text;
    EXPECT_NE(text.find("OTHER_KEY=9\t\t"), std::string::npos) << text;
    EXPECT_EQ(text.find("OT_USEICC"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("2\n15\n0\nComment=\n", 0), 0u) << text;
}

TEST_F(Presets, DeletesOnlyInsideTheFavoriteFolderAndOnlySafeNames) {
    CFavoriteSettingManager& manager = Manager();
    WriteFavorite("Gone", "2\n15\nPG_NUMBR=1\t\t");
    morvek::CFavoriteSetting favorite;
    favorite.m_Name.AssignBytes("Gone");
    favorite.m_Folder.AssignBytes(platform::JoinPath(Base, "other"));
    manager.DeleteFavoriteSettingFile(favorite, true);
    EXPECT_TRUE(platform::FileExists(FavoritePath("Gone")));
    favorite.m_Folder.AssignBytes(GetFavoriteFolder());
    manager.DeleteFavoriteSettingFile(favorite, true);
    EXPECT_FALSE(platform::FileExists(FavoritePath("Gone")));

    const std::string outside = platform::JoinPath(Base, "outside.pfj");
    ASSERT_TRUE(testsupport::WriteAll(outside, "2\n15\n"));
    for (const char* name : {"../outside", "..\\outside", "a/b", ""}) {
        favorite.m_Name.AssignBytes(name);
        manager.DeleteFavoriteSettingFile(favorite, false);
        EXPECT_EQ(WriteFavoriteFile(favorite, Keys, false), 0) << name;
    }
    EXPECT_TRUE(platform::FileExists(outside));
}

// The save dialog takes a name only when the writer writes it: a name taken there and refused here stood in
// the preset list for the session and was gone the next time, without a message.
TEST_F(Presets, TheSaveDialogTakesTheNamesTheWriterWrites) {
    CFavoriteSettingManager& manager = Manager();
    const std::string standard = testsupport::Cp932("標準");
    const std::string names[] = {"CON",
                                 "con",
                                 "AUX",
                                 "LPT1",
                                 "lpt1",
                                 "con.x",
                                 "a..b",
                                 "..",
                                 testsupport::Cp932("表..ソ"),
                                 "a\tb",
                                 "Fine",
                                 " lead",
                                 "CONSOLE",
                                 testsupport::Cp932("表ソ"),
                                 std::string(27, 'n')};
    for (const std::string& name : names) {
        morvek::CFavoriteSetting favorite;
        favorite.m_Name.AssignBytes(name);
        favorite.m_Folder.AssignBytes(GetFavoriteFolder());
        favorite.m_HeaderValue1 = 2;
        favorite.m_HeaderValue2 = 15;
        const bool taken = CheckFavoriteName(name, standard) == FavoriteNameCheckT::Accepted;
        EXPECT_EQ(WriteFavoriteFile(favorite, manager.OptionKeys(), false) == 1, taken) << name;
        if (taken) { // (a device name "exists" as a file under Windows)
            EXPECT_TRUE(platform::FileExists(FavoritePath(name))) << name;
        }
    }
}

TEST_F(Presets, ComparisonSeesPlainPasswordsAndTheChangedMarkFollowsTheSession) {
    CFavoriteSettingManager& manager = Manager("2\n15\nCL_GAMMA=5\t\t");
    ddb::CPrintOption a;
    ddb::CPrintOption b;
    a.m_Record.Set_USR_SCPS(ScrambleBytes(GetScrambleKey(), "secret", 10));
    b.m_Record.Set_USR_SCPS(ScrambleBytes(GetScrambleKey(), "secret", 99));
    EXPECT_NE(a.m_Record.USR_SCPS.View(), b.m_Record.USR_SCPS.View());
    EXPECT_EQ(manager.CompareSettings(a, b), 0);
    b.m_Record.CL_GAMMA = 1;
    EXPECT_EQ(manager.CompareSettings(a, b), 1);

    EXPECT_EQ(manager.IsModified(-1), 0);
    Session->Keywords[0].Current = 1; // CL_GAMMA 0
    EXPECT_EQ(manager.IsModified(-1), 1);
    morvek::CFavoriteSetting favorite;
    favorite.m_PrintOption = manager.m_Current.m_PrintOption;
    manager.AddFavoriteSetting(favorite);
    EXPECT_EQ(manager.IsModified(0), 0);
    EXPECT_THROW(manager.IsModified(1), std::out_of_range);
}

// A favorites file never holds a password: choosing a favorite keeps the passwords the user has, as it keeps
// the authentication settings. The standard settings put their own passwords in place, those of the defaults
// file as read (a password in a file is never taken over: empty). A password no preset can hold never marks a
// preset changed.
TEST_F(Presets, AFavoriteKeepsThePasswordsAndTheStandardSettingsPutTheirOwn) {
    WriteFavorite("Secure", "2\n15\nCL_GAMMA=4\t\t");
    CFavoriteSettingManager& manager = Manager("2\n15\nCL_GAMMA=3\t\tUSR_SCPS=0a0b0c\t\tSP_FMPAS=0a0b0c\t\t");
    ASSERT_EQ(manager.LoadFavoriteSettingList(), 1);
    const std::string secure = ScrambleBytes(GetScrambleKey(), "1234", 10);
    const std::string form = ScrambleBytes(GetScrambleKey(), "form", 11);
    const auto typePasswords = [&] {
        std::strcpy(Session->SecurityPassword, secure.c_str());
        std::strcpy(Session->FormPassword, form.c_str());
    };
    typePasswords();
    Session->Keywords[0].Current = 1;
    EXPECT_EQ(manager.IsModified(0), 1);

    manager.ApplyPreset(0);
    EXPECT_EQ(std::string(Session->SecurityPassword), secure);
    EXPECT_EQ(std::string(Session->FormPassword), form);
    EXPECT_EQ(Session->Keywords[0].Current, 5) << "the favorite's own settings";
    EXPECT_EQ(manager.IsModified(0), 0);

    manager.ApplyPreset(-1);
    EXPECT_EQ(std::string(Session->SecurityPassword), "");
    EXPECT_EQ(std::string(Session->FormPassword), "");
    EXPECT_EQ(Session->Keywords[0].Current, 4) << "the standard settings";
    EXPECT_EQ(manager.IsModified(-1), 0);
    typePasswords();
    EXPECT_EQ(manager.IsModified(-1), 0) << "a password is no change of the standard settings";
}

// The keys favorites store and presets are compared over are those the plug-in carries to the job; the
// others never reach the session, which leaves them 0 while the standard settings hold their own values (a
// favorite saved right after opening held PG_NUMBR=0, and every opening was marked "<変更>").
TEST_F(Presets, OnlyCarriedKeysAreStoredAndCompared) {
    CFavoriteSettingManager& manager = Manager("2\n15\nPG_NUMBR=1\t\tPG_RANGE=2\t\tCL_GAMMA=4\t\t");
    EXPECT_EQ(manager.OptionKeys(), (std::vector<std::string>{"CL_GAMMA", "USR_SCPS", "OT_USEICC"}));
    Session->Keywords[0].Current = 5; // CL_GAMMA 4, as the standard settings
    EXPECT_EQ(manager.IsModified(-1), 0) << "a standard document opens unmarked";
    // The options the session does not carry stand at the standard settings in the current ones.
    EXPECT_EQ(Get(manager.m_Current.m_PrintOption, "PG_NUMBR"), "1");
    EXPECT_EQ(Get(manager.m_Current.m_PrintOption, "PG_RANGE"), "2");
    EXPECT_EQ(Get(manager.m_Current.m_PrintOption, "CL_GAMMA"), "4");
    Session->Keywords[0].Current = 1; // CL_GAMMA 0
    EXPECT_EQ(manager.IsModified(-1), 1);
}

// A favorite's file may hold options the plug-in does not carry (Office A's copy count 3): choosing it leaves
// them at the standard settings, as opening does, so that the window never shows (disabled) a copy count the
// job does not get; the favorite itself keeps what its file holds, and is not marked changed. Before, the
// window showed 3 while the job carried the driver's copies.
TEST_F(Presets, ChoosingAFavoriteLeavesTheOptionsTheSessionDoesNotCarryAtTheStandardSettings) {
    WriteFavorite("Office A", "2\n15\n0\nComment=night shift\nPG_NUMBR=3\t\tPG_RANGE=1\t\tCL_GAMMA=2\t\t");
    CFavoriteSettingManager& manager = Manager("2\n15\nPG_NUMBR=1\t\tPG_RANGE=0\t\tCL_GAMMA=4\t\t");
    ASSERT_EQ(manager.LoadFavoriteSettingList(), 1);
    ASSERT_EQ(manager.GetFavoriteSettingListCount(), 1);
    EXPECT_EQ(Get(manager.GetFavoriteSetting(0).m_PrintOption, "PG_NUMBR"), "3");
    for (int round = 0; round < 2; ++round) { // the favorite, the standard settings, the favorite again
        ASSERT_TRUE(manager.ApplyPreset(0));
        EXPECT_EQ(Get(manager.m_Current.m_PrintOption, "PG_NUMBR"), "1") << "the standard settings' copies";
        EXPECT_EQ(Get(manager.m_Current.m_PrintOption, "PG_RANGE"), "0");
        EXPECT_EQ(Get(manager.m_Current.m_PrintOption, "CL_GAMMA"), "2") << "the favorite's own, carried";
        EXPECT_EQ(Session->Keywords[0].Current, 3) << "CL_GAMMA 2 in the session";
        EXPECT_EQ(manager.IsModified(0), 0);
        EXPECT_EQ(Get(manager.GetFavoriteSetting(0).m_PrintOption, "PG_NUMBR"), "3")
            << "the favorite as read";
        ASSERT_TRUE(manager.ApplyPreset(-1));
        EXPECT_EQ(Get(manager.m_Current.m_PrintOption, "CL_GAMMA"), "4");
    }
}

// Every preset keeps the session's authentication settings, so they never mark one changed: with IC-card
// authentication on, choosing "標準" or a favorite shows it without "<変更>".
TEST_F(Presets, AuthenticationSettingsNeverMarkAPresetChanged) {
    Keys = {"CL_GAMMA", "OT_USEICC", "OT_USEICUID", "OT_USEICUC", "OT_USEICUP", "OT_USEICAID"};
    WriteFavorite("Office", "2\n15\nCL_GAMMA=3\t\t");
    Session->m_UseIcCard = 1;
    Session->m_UseIcCardId = 1;
    std::strcpy(Session->UseICUserIDCont, "card-0042");
    std::strcpy(Session->UseICAccountID, "dept-7");
    std::strcpy(Session->UseICUserIDPass, "4711");
    CFavoriteSettingManager& manager = Manager("2\n15\nCL_GAMMA=4\t\t");
    ASSERT_EQ(manager.LoadFavoriteSettingList(), 1);
    for (const int preset : {-1, 0}) {
        ASSERT_TRUE(manager.ApplyPreset(preset));
        EXPECT_EQ(Session->m_UseIcCard, 1u) << preset;
        EXPECT_STREQ(Session->UseICUserIDCont, "card-0042") << preset;
        EXPECT_EQ(manager.IsModified(preset), 0) << preset;
    }
}

// Without the defaults file there are no standard settings: choosing them changes nothing (before, every
// option became 0: colour mode the fourth entry, hairline width 0), and the page is told to say so once.
TEST_F(Presets, WithoutTheDefaultsFileTheStandardSettingsChangeNothing) {
    Session->Keywords[0].Current = 3;
    Session->HairlineWidth = 120;
    CFavoriteSettingManager& manager = Manager();
    EXPECT_FALSE(manager.DefaultsLoaded());
    EXPECT_FALSE(manager.ApplyPreset(-1));
    EXPECT_EQ(Session->Keywords[0].Current, 3);
    EXPECT_EQ(Session->HairlineWidth, 120u);
    EXPECT_TRUE(manager.TakeDefaultsUnreadNotice());
    EXPECT_FALSE(manager.TakeDefaultsUnreadNotice()) << "told once";

    CFavoriteSettingManager::DeleteInstance();
    CFavoriteSettingManager& loaded = Manager("2\n15\nCL_GAMMA=4\t\tOT_HRLNW=90\t\t");
    EXPECT_TRUE(loaded.DefaultsLoaded());
    EXPECT_FALSE(loaded.TakeDefaultsUnreadNotice());
    EXPECT_TRUE(loaded.ApplyPreset(-1));
    EXPECT_EQ(Session->Keywords[0].Current, 5);
    EXPECT_EQ(Session->HairlineWidth, 90u);
}

} // namespace
