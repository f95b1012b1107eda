// The job-name and save-preset dialogs, run modally and driven as a user does.
#include "DialogScript.h"
#include "driverui/LanguageModule.h"
#include "driverui/win/PageDialogs.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using scripted::Click;
using scripted::DialogScript;
using scripted::SetText;
using scripted::Text;
using testsupport::Cp932;

namespace {

// The test program is the resource module of these dialogs.
struct PluginModule {
    PluginModule() : previous(GetPluginInstance()) { SetPluginInstance(::GetModuleHandleA(nullptr)); }
    ~PluginModule() { SetPluginInstance(previous); }
    HINSTANCE previous;
};

class JobNameDialog : public ::testing::Test {
protected:
    JobNameDialog() : m_Session(std::make_unique<SessionRecord>()) {
        std::memset(m_Session.get(), 0, sizeof(SessionRecord));
        std::strcpy(m_Session->JobName, "Report");
        m_Data.Session = m_Session.get();
    }
    INT_PTR Run() { return CJobNameDlg().DoModal(&m_Data); }

    PluginModule m_Module;
    platform::ui::test::ScriptedServices m_Services;
    DialogScript m_Script;
    std::unique_ptr<SessionRecord> m_Session;
    JobNameDlgData m_Data{};
};

TEST_F(JobNameDialog, TypedNameOf255BytesIsTaken) {
    const std::string name(255, 'n');
    m_Script.Then([](HWND d) {
        EXPECT_EQ(::IsDlgButtonChecked(d, IDC_JOBNAME_AUTOMATIC), BST_CHECKED);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(d, IDC_JOBNAME_EDIT)));
        EXPECT_EQ(Text(d, IDC_JOBNAME_EDIT), "Report");
        Click(d, IDC_JOBNAME_TYPED);
    });
    m_Script.Then([&](HWND d) {
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(d, IDC_JOBNAME_EDIT)));
        SetText(d, IDC_JOBNAME_EDIT, name);
        Click(d, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(m_Session->SpecificJobName, 1u);
    EXPECT_EQ(std::string(m_Session->JobName), name);
    EXPECT_TRUE(m_Services.messageBoxes.empty());
}

TEST_F(JobNameDialog, A256thByteIsRefusedWithABeep) {
    const std::string name(255, 'n');
    m_Script.Then([&](HWND d) {
        Click(d, IDC_JOBNAME_TYPED);
        SetText(d, IDC_JOBNAME_EDIT, name);
    });
    m_Script.Then([&](HWND d) {
        SetText(d, IDC_JOBNAME_EDIT, name + "x");
        EXPECT_EQ(Text(d, IDC_JOBNAME_EDIT), name);
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(m_Services.beeps.size(), 1u);
    EXPECT_EQ(std::string(m_Session->JobName), "Report");
}

TEST_F(JobNameDialog, AnEmptyNameIsRefusedAndCancelKeepsTheSession) {
    m_Services.AnswerMessageBox(IDOK);
    m_Script.Then([](HWND d) {
        Click(d, IDC_JOBNAME_TYPED);
        SetText(d, IDC_JOBNAME_EDIT, "");
        Click(d, IDOK);
    });
    m_Script.Then([](HWND d) { Click(d, IDCANCEL); });
    EXPECT_EQ(Run(), IDCANCEL);
    ASSERT_EQ(m_Services.messageBoxes.size(), 1u);
    EXPECT_EQ(m_Services.messageBoxes[0].text, Cp932("ジョブ名は1～255バイトの文字を入力してください。"));
    EXPECT_EQ(m_Services.messageBoxes[0].caption, Cp932("警告"));
    EXPECT_NE(m_Services.messageBoxes[0].style & MB_ICONWARNING, 0u);
    EXPECT_EQ(m_Session->SpecificJobName, 0u);
    EXPECT_EQ(std::string(m_Session->JobName), "Report");
}

// A name is refused for its length only; "<不明>" is a name like any other.
TEST_F(JobNameDialog, TheUnknownMarkIsAName) {
    m_Script.Then([](HWND d) {
        Click(d, IDC_JOBNAME_TYPED);
        SetText(d, IDC_JOBNAME_EDIT, Cp932("<不明>"));
        Click(d, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(m_Services.messageBoxes.empty()) << m_Services.messageBoxes.front().text;
    EXPECT_EQ(m_Session->SpecificJobName, 1u);
    EXPECT_EQ(std::string(m_Session->JobName), Cp932("<不明>"));
}

TEST_F(JobNameDialog, AutomaticKeepsTheTypedText) {
    m_Session->SpecificJobName = 1;
    m_Script.Then([](HWND d) {
        EXPECT_EQ(::IsDlgButtonChecked(d, IDC_JOBNAME_TYPED), BST_CHECKED);
        Click(d, IDC_JOBNAME_AUTOMATIC);
        Click(d, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(m_Session->SpecificJobName, 0u);
    EXPECT_EQ(std::string(m_Session->JobName), "Report");
}

TEST_F(JobNameDialog, CloseBoxIsCancel) {
    m_Script.Then([](HWND d) { ::PostMessageA(d, WM_CLOSE, 0, 0); });
    EXPECT_EQ(Run(), IDCANCEL);
}

class SavePresetDialog : public ::testing::Test {
protected:
    INT_PTR Run() { return CSavePresetDlg().DoModal(m_Name, m_Comment); }

    PluginModule m_Module;
    platform::ui::test::ScriptedServices m_Services;
    DialogScript m_Script;
    char m_Name[28] = "Office";
    char m_Comment[256] = "two sided";
};

TEST_F(SavePresetDialog, ShowsAndTakesNameAndComment) {
    m_Script.Then([](HWND d) {
        EXPECT_EQ(Text(d, IDC_PRESET_NAME), "Office");
        EXPECT_EQ(Text(d, IDC_PRESET_COMMENT), "two sided");
        SetText(d, IDC_PRESET_NAME, std::string(27, 'a'));
        SetText(d, IDC_PRESET_COMMENT, "");
        Click(d, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(std::string(m_Name), std::string(27, 'a'));
    EXPECT_EQ(std::string(m_Comment), "");
}

TEST_F(SavePresetDialog, StandardNameIsNotProposed) {
    std::strcpy(m_Name, Cp932("標準").c_str());
    m_Script.Then([](HWND d) {
        EXPECT_EQ(Text(d, IDC_PRESET_NAME), "");
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(std::string(m_Name), Cp932("標準"));
}

// The page and the settings library may speak different languages (the page in Japanese, the favorites
// summary in English): the save dialog of either module refuses both modules' names of the standard entry in
// any letter case, quoting the name the typed one stands for, in its own words, and proposes none of them (a
// favorite whose file bears one is chosen on the page by it). Before, "Standard" and "standard" were taken
// here, and the English summary then refused to leave that favorite. One table over the two modules, each
// module's cases in one dialog.
TEST_F(SavePresetDialog, BothModulesStandardNamesAreRefusedInAnyLetterCase) {
    struct Module {
        const char* path; // null: the Japanese module, the test program
        std::string proposed;
        std::string before, after; // the message around the quoted name
        std::string caption;
    };
    const Module modules[] = {
        {nullptr, "standard", Cp932("[名前]には\""), Cp932("\"以外の文字列を設定してください。"),
         Cp932("警告")},
        {MORVEK_PLUGIN_ENGLISH_MODULE, "Standard", "[Name] must be other than \"", "\".", "Warning"},
    };
    struct Case {
        std::string typed, quoted;
    };
    const Case cases[] = {{"Standard", "Standard"},
                          {"standard", "Standard"},
                          {"STANDARD", "Standard"},
                          {Cp932("標準"), Cp932("標準")}};
    for (const Module& module : modules) {
        SCOPED_TRACE(module.path ? module.path : "Japanese");
        const HMODULE loaded =
            module.path ? ::LoadLibraryExA(module.path, nullptr, LOAD_LIBRARY_AS_DATAFILE) : nullptr;
        ASSERT_EQ(loaded == nullptr, module.path == nullptr);
        SetPluginInstance(loaded ? loaded : ::GetModuleHandleA(nullptr));
        std::strcpy(m_Name, module.proposed.c_str()); // the changed entry of a favorite saved so before
        const std::size_t shown = m_Services.messageBoxes.size();
        for (std::size_t i = 0; i < std::size(cases); ++i)
            m_Services.AnswerMessageBox(IDOK);
        m_Script.Then(
            [](HWND d) { EXPECT_EQ(Text(d, IDC_PRESET_NAME), "") << "no standard name is proposed"; });
        for (const Case& c : cases) {
            m_Script.Then([&c](HWND d) {
                SetText(d, IDC_PRESET_NAME, c.typed);
                Click(d, IDOK);
            });
        }
        m_Script.Then([](HWND d) {
            SetText(d, IDC_PRESET_NAME, "Standard 2");
            Click(d, IDOK);
        });
        const INT_PTR result = Run();
        SetPluginInstance(::GetModuleHandleA(nullptr));
        if (loaded)
            ::FreeLibrary(loaded);
        EXPECT_EQ(result, IDOK);
        ASSERT_EQ(m_Services.messageBoxes.size(), shown + std::size(cases));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(m_Services.messageBoxes[shown + i].text, module.before + cases[i].quoted + module.after)
                << cases[i].typed;
            EXPECT_EQ(m_Services.messageBoxes[shown + i].caption, module.caption);
        }
        EXPECT_EQ(std::string(m_Name), "Standard 2");
    }
}

TEST_F(SavePresetDialog, RefusalsKeepTheDialogAndTheBuffers) {
    for (int i = 0; i < 3; ++i)
        m_Services.AnswerMessageBox(IDOK);
    m_Script.Then([](HWND d) { // both invalid: only the name is reported
        SetText(d, IDC_PRESET_NAME, std::string(28, 'a'));
        SetText(d, IDC_PRESET_COMMENT, std::string(256, 'c'));
        Click(d, IDOK);
    });
    m_Script.Then([](HWND d) {
        SetText(d, IDC_PRESET_NAME, Cp932("標準"));
        Click(d, IDOK);
    });
    m_Script.Then([](HWND d) {
        SetText(d, IDC_PRESET_NAME, "Fine");
        Click(d, IDOK);
    });
    m_Script.Then([](HWND d) { Click(d, IDCANCEL); });
    EXPECT_EQ(Run(), IDCANCEL);
    ASSERT_EQ(m_Services.messageBoxes.size(), 3u);
    EXPECT_EQ(m_Services.messageBoxes[0].text, Cp932("[名前]に無効な文字列が設定されています。1から27バイト("
                                                     "半角27/全角13文字)までの範囲内で設定してください。"));
    EXPECT_EQ(m_Services.messageBoxes[1].text, Cp932("[名前]には\"標準\"以外の文字列を設定してください。"));
    EXPECT_EQ(m_Services.messageBoxes[2].text,
              Cp932("[コメント]に無効な文字列が設定されています。1から255バイト(半角255/"
                    "全角127文字)までの範囲内で設定してください。"));
    EXPECT_EQ(m_Services.messageBoxes[1].caption, Cp932("警告"));
    EXPECT_EQ(std::string(m_Name), "Office");
    EXPECT_EQ(std::string(m_Comment), "two sided");
}

// A comment of up to 255 bytes is taken whatever it holds; the favorites file writes a line break of it as a
// blank.
TEST_F(SavePresetDialog, ACommentWithLineBreaksIsTaken) {
    m_Script.Then([](HWND d) {
        SetText(d, IDC_PRESET_COMMENT, "line\r\nbreak");
        Click(d, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(m_Services.messageBoxes.empty()) << m_Services.messageBoxes.front().text;
    EXPECT_EQ(std::string(m_Comment), "line\r\nbreak");
}

// A name with dots in it is a file name like others: "ver..2.pfj" is one file of the folder.
TEST_F(SavePresetDialog, ANameWithDoubleDotsIsTaken) {
    m_Script.Then([](HWND d) {
        SetText(d, IDC_PRESET_NAME, "ver..2");
        Click(d, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(m_Services.messageBoxes.empty()) << m_Services.messageBoxes.front().text;
    EXPECT_EQ(std::string(m_Name), "ver..2");
}

// Names the file system cannot hold as a favorite's file, each refused with the invalid-name message before
// anything reaches the caller; once accepted here, such a favorite stood in the preset list and was never
// written. The whole table runs in one dialog.
TEST_F(SavePresetDialog, NamesNoFileCanHoldAreRefusedAsInvalid) {
    const std::string names[] = {"CON", "con", "AUX", "LPT1", "lpt1", "nul.txt", "..", ".", "tab\there"};
    for (std::size_t i = 0; i < std::size(names); ++i)
        m_Services.AnswerMessageBox(IDOK);
    for (const std::string& name : names) {
        m_Script.Then([&name](HWND d) {
            SetText(d, IDC_PRESET_NAME, name);
            Click(d, IDOK);
        });
    }
    m_Script.Then([](HWND d) {
        EXPECT_EQ(Text(d, IDC_PRESET_NAME), "tab\there") << "the dialog stays with the refused name";
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    ASSERT_EQ(m_Services.messageBoxes.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_EQ(
            m_Services.messageBoxes[i].text,
            Cp932("[名前]に無効な文字列が設定されています。1から27バイト(半角27/全角13文字)までの範囲内で"
                  "設定してください。"))
            << names[i];
        EXPECT_EQ(m_Services.messageBoxes[i].caption, Cp932("警告")) << names[i];
    }
    EXPECT_EQ(std::string(m_Name), "Office");
    EXPECT_EQ(std::string(m_Comment), "two sided");
}

} // namespace
