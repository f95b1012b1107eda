// The outside dialog wrappers against the test library (a stand-in with the libraries' call contract,
// copied under each library's name into a folder that plays the settings library's own folder): the
// arguments each entry gets, the contract of answer x changed flag x text, a long text cut at a character
// boundary, the log folder, the plate taken when the wrapper is built, and an absent library.
#include "../OutsideDialogs.h"
#include "OutsideDialogTestFolder.h"

#include "sheet/test/SheetFixture.h"

#include "platform/Process.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using outsidetest::OutsideLibraryFolder;
using outsidetest::ScopedOutsideScript;

constexpr OutsideDialogT kAllKinds[] = {OutsideDialogT::SpotColorSubst, OutsideDialogT::CMYKPlateSubst,
                                        OutsideDialogT::CTCoatingColorSetup, OutsideDialogT::CTPlateSubst};

TEST(OutsideDialogs, LibrariesLoadOnlyFromTheSettingsLibrarysFolder) {
    OutsideLibraryFolder folder("all", {OutsideDialogT::SpotColorSubst, OutsideDialogT::CMYKPlateSubst,
                                        OutsideDialogT::CTCoatingColorSetup, OutsideDialogT::CTPlateSubst});
    for (OutsideDialogT kind : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(OutsideDialogPath(kind).rfind(folder.Path() + "\\", 0), 0u) << OutsideDialogPath(kind);
        EXPECT_TRUE(IsOutsideDialogAvailable(kind));
        EXPECT_TRUE(MakeOutsideDialog(kind)->IsLoaded());
    }
    // The same names in another folder are not found: the settings library's folder lacks them.
    OutsideLibraryFolder empty("none", {});
    for (OutsideDialogT kind : kAllKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_FALSE(IsOutsideDialogAvailable(kind));
        std::unique_ptr<CQVDialogUtils> dialog = MakeOutsideDialog(kind);
        EXPECT_FALSE(dialog->IsLoaded());
        dialog->SetSettingString("kept");
        EXPECT_EQ(dialog->Run(nullptr), -1);
        EXPECT_EQ(dialog->SetLogFolderPath("C:\\logs"), -1);
        EXPECT_EQ(dialog->GetSettingString(), "kept");
    }
}

// Library and entry names from the string table are taken only as plain names, judged character by
// character: a double-byte character whose trail byte is a backslash ("表" 0x95 0x5C, "ソ" 0x83 0x5C) is part
// of a name (before, it was taken for a separator and the library was never looked for).
TEST(OutsideDialogs, PlainNamesAreSearchedCharacterByCharacter) {
    struct Case {
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"QV_SpotColorSubstUI64.dll", true},
        {testsupport::Cp932("表示.dll"), true},
        {testsupport::Cp932("ソフト設定"), true},
        {"a\\b.dll", false},
        {"a/b.dll", false},
        {"C:x.dll", false},
        {testsupport::Cp932("表") + "\\x.dll", false},
        {"..", false},
        {".", false},
        {"", false},
        {"a\tb", false},
        {"name\x95", false}, // a lead byte without its trail byte
        {std::string(MAX_PATH - 1, 'n'), true},
        {std::string(MAX_PATH, 'n'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name;
}

// The setting string is taken only from an answer of 0 with the changed flag set.
// The settings library's folder ends at its last separator: a library name ending in "ソ" (0x83 0x5C) is
// no folder.
TEST(OutsideDialogs, TheLibrarysFolderKeepsDoubleByteCharactersWhole) {
    const platform::ScopedOwnModulePath own("C:\\lib\\Morvek\x83\x5C.dll");
    for (OutsideDialogT kind : kAllKinds) {
        const std::string path = OutsideDialogPath(kind);
        EXPECT_EQ(path.rfind("C:\\lib\\", 0), 0u) << path;
        EXPECT_EQ(path.find('\x83'), std::string::npos) << path;
    }
}

TEST(OutsideDialogs, NewTextOnlyWithAnswerZeroAndTheFlag) {
    OutsideLibraryFolder folder("contract", {OutsideDialogT::SpotColorSubst, OutsideDialogT::CTPlateSubst});
    struct Case {
        int answer, changed;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, 1, "DIC 27=DIC 1"},
        {0, 0, "old"},
        {1, 1, "old"},
        {-5, 0, "old"},
    };
    for (OutsideDialogT kind : {OutsideDialogT::SpotColorSubst, OutsideDialogT::CTPlateSubst})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(kind) << " answer " << c.answer << " changed " << c.changed);
            ScopedOutsideScript script({.answer = c.answer, .changed = c.changed, .text = "DIC 27=DIC 1"});
            std::unique_ptr<CQVDialogUtils> dialog = MakeOutsideDialog(kind);
            dialog->SetSettingString("old");
            EXPECT_EQ(dialog->Run(nullptr), c.answer);
            EXPECT_EQ(dialog->GetSettingString(), c.expected);
            const std::vector<std::string> calls = script.Calls();
            ASSERT_EQ(calls.size(), 1u);
            // Buffer and flag cleared before the call, its size told, the setting string as it is.
            EXPECT_NE(calls[0].find("|first=0|"), std::string::npos) << calls[0];
            EXPECT_NE(calls[0].find("|setting=old|size=2048|cleared=1|changedIn=0"), std::string::npos)
                << calls[0];
        }
}

// An empty setting string goes as an empty text; a text that fills the whole buffer without a terminator is
// cut to fit, never leaving a lead byte without its trail byte; a double-byte text comes back whole.
TEST(OutsideDialogs, WhatComesBackIsBoundedAndWhole) {
    OutsideLibraryFolder folder("bounds", {OutsideDialogT::CTCoatingColorSetup});
    {
        ScopedOutsideScript script({.answer = 0, .changed = 1, .text = "", .fill = true});
        std::unique_ptr<CQVDialogUtils> dialog = MakeOutsideDialog(OutsideDialogT::CTCoatingColorSetup);
        EXPECT_EQ(dialog->Run(nullptr), 0);
        EXPECT_EQ(dialog->GetSettingString(), std::string(OutsideDialogBufferSize - 1, 'A'));
        ASSERT_EQ(script.Calls().size(), 1u);
        EXPECT_NE(script.Calls()[0].find("|setting=|"), std::string::npos);
    }
    {
        const std::string text = "DIC 80p," + testsupport::Cp932("特色");
        ScopedOutsideScript script({.answer = 0, .changed = 1, .text = text});
        std::unique_ptr<CQVDialogUtils> dialog = MakeOutsideDialog(OutsideDialogT::CTCoatingColorSetup);
        dialog->SetSettingString(testsupport::Cp932("前の"));
        EXPECT_EQ(dialog->Run(nullptr), 0);
        EXPECT_EQ(dialog->GetSettingString(), text);
    }
}

// The CMYK wrapper takes the plate when it is built, not when the dialog shows.
TEST(OutsideDialogs, CmykPlateIsTakenWhenTheWrapperIsBuilt) {
    OutsideLibraryFolder folder("plate", {OutsideDialogT::CMYKPlateSubst});
    ScopedOutsideScript script({.answer = 0, .changed = 0});
    g_CMYKPlateIndex = 1;
    std::unique_ptr<CQVDialogUtils> dialog = MakeOutsideDialog(OutsideDialogT::CMYKPlateSubst);
    g_CMYKPlateIndex = 3;
    EXPECT_EQ(dialog->PlateIndex(), 1);
    EXPECT_EQ(dialog->Run(nullptr), 0);
    ASSERT_EQ(script.Calls().size(), 1u);
    EXPECT_NE(
        script.Calls()[0].find("cmyk|display|first=0|plate=1|locale=" + std::to_string(::GetThreadLocale())),
        std::string::npos)
        << script.Calls()[0];
    g_CMYKPlateIndex = 0;
}

// A sheet's log folder is set before the dialog: an answer of 0 leads on to the dialog, any other ends the
// run with it. The data folder is the sheet's.
TEST(OutsideDialogs, LogFolderFirstAndDataFolderOfTheSheet) {
    OutsideLibraryFolder folder("log", {OutsideDialogT::SpotColorSubst});
    sheettest::SheetFixture fixture;
    fixture.Sheet().m_DialogLogFolder = "C:\\logs";
    fixture.Sheet().m_DialogDataFolder = "C:\\data\\SpotColor";
    for (int logAnswer : {0, 5}) {
        SCOPED_TRACE(logAnswer);
        ScopedOutsideScript script({.answer = 0, .changed = 1, .text = "new", .logAnswer = logAnswer});
        std::unique_ptr<CQVDialogUtils> dialog = MakeOutsideDialog(OutsideDialogT::SpotColorSubst);
        dialog->SetSettingString("old");
        EXPECT_EQ(dialog->Run(nullptr), logAnswer);
        EXPECT_EQ(dialog->GetSettingString(), logAnswer == 0 ? "new" : "old");
        const std::vector<std::string> calls = script.Calls();
        ASSERT_EQ(calls.size(), logAnswer == 0 ? 2u : 1u);
        EXPECT_EQ(calls[0], "spot|log|C:\\logs");
        if (logAnswer == 0) {
            EXPECT_NE(calls[1].find("|data=C:\\data\\SpotColor|"), std::string::npos) << calls[1];
        }
    }
}

} // namespace
