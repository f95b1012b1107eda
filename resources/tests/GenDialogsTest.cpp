// The generator of the English dialog scripts: the English script it writes from a Japanese script and its
// captions, and the errors that stop the build rather than leave a Japanese text in the English module.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Two templates: one with a caption, a static id that repeats, a statement over two lines and a control without
// a text; one without a caption.
constexpr const char* kScript = R"(// Test dialogs.
#include <windows.h>
#pragma code_page(65001)

IDD_A DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | WS_CHILD | WS_CAPTION
CAPTION "メモ"
FONT 9, "ＭＳ Ｐゴシック", 400, 0, 0x80
BEGIN
    LTEXT "色：", -1, 7, 7, 40, 8
    COMBOBOX IDC_A_COMBO, 50, 5, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP
    LTEXT "用紙：", IDC_STATIC, 7, 27, 40, 8
    CONTROL "メモを印刷", IDC_A_CHECK, "Button",
            BS_AUTOCHECKBOX | WS_TABSTOP, 7, 45, 60, 10
    PUSHBUTTON "OK", IDOK, 140, 80, 50, 14
END

IDD_B DIALOGEX 0, 0, 100, 50
STYLE DS_SETFONT | WS_CHILD
FONT 9, "ＭＳ Ｐゴシック", 400, 0, 0x80
BEGIN
    GROUPBOX "設定", 1001, 5, 5, 90, 40
END
)";

constexpr const char* kCaptions = R"(# English captions of the test dialogs.
[IDD_A]
CAPTION "Memo"
SIZE 220, 100
IDC_STATIC.1 "Colour:"   # the first static
IDC_STATIC.2 "Paper:"
IDC_A_CHECK "Print a ""memo""" @ 7, 45, 120, 10
IDC_A_COMBO @ 60, 5, 80, 60

[IDD_B]
1001 "Settings"
)";

class GenDialogs : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = fs::temp_directory_path() / (std::string("gen_dialogs_") + info->name() + "_" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(m_Dir);
        std::ofstream(m_Dir / "Memo.rc") << kScript;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_Dir, ignored);
    }

    void WriteCaptions(const std::string& text) { std::ofstream(m_Dir / "Memo_en.captions") << text; }
    // Runs the generator on Memo.rc (captions beside it) into English.rc; true when it succeeded.
    bool Run(const std::string& options = "") {
        fs::remove(m_Dir / "English.rc");
        const std::string command = std::string(MORVEK_PYTHON) + " " + MORVEK_GEN_DIALOGS + " --rc " +
                                    (m_Dir / "Memo.rc").string() + " --out " + (m_Dir / "English.rc").string() +
                                    " " + options + " >" + (m_Dir / "log").string() + " 2>&1";
        return std::system(command.c_str()) == 0;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(m_Dir / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_Dir;
};

TEST_F(GenDialogs, WritesTheEnglishTextsIntoTheOneLayout) {
    WriteCaptions(kCaptions);
    ASSERT_TRUE(Run()) << Read("log");
    const std::string english = Read("English.rc");
    EXPECT_EQ(english.find("\xE3"), std::string::npos) << "a Japanese character is left:\n" << english;
    const char* const expected[] = {
        "IDD_A DIALOGEX 0, 0, 220, 100\n",
        "CAPTION \"Memo\"\n",
        "FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n",
        "    LTEXT \"Colour:\", -1, 7, 7, 40, 8\n",
        "    COMBOBOX IDC_A_COMBO, 60, 5, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP\n",
        "    LTEXT \"Paper:\", IDC_STATIC, 7, 27, 40, 8\n",
        "    CONTROL \"Print a \"\"memo\"\"\", IDC_A_CHECK, \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, 7, 45, 120, 10\n",
        "    PUSHBUTTON \"OK\", IDOK, 140, 80, 50, 14\n",
        "IDD_B DIALOGEX 0, 0, 100, 50\n",
        "    GROUPBOX \"Settings\", 1001, 5, 5, 90, 40\n",
        "#pragma code_page(65001)\n",
    };
    for (const char* line : expected) {
        EXPECT_NE(english.find(line), std::string::npos) << line << "in:\n" << english;
    }
    // The controls keep their order (the tab order).
    EXPECT_LT(english.find("\"Colour:\""), english.find("IDC_A_COMBO"));
    EXPECT_LT(english.find("IDC_A_COMBO"), english.find("\"Paper:\""));
    EXPECT_LT(english.find("\"Paper:\""), english.find("IDC_A_CHECK"));
    // The second template keeps its size; both name the English font.
    EXPECT_NE(english.find("FONT 8", english.find("IDD_B")), std::string::npos) << english;
}

// Each case is the captions file with one fault; the build stops, no script is written, and the message names
// the captions file, the template and the control.
TEST_F(GenDialogs, StopsOnAMissingOrStrayCaption) {
    struct Case {
        const char* fault;
        const char* from;  // replaced in kCaptions ...
        const char* to;    // ... by this
        const char* message;
    };
    const Case cases[] = {
        {"control without English", "IDC_STATIC.2 \"Paper:\"\n", "",
         "Memo_en.captions: [IDD_A] IDC_STATIC.2: no English text for \"用紙：\""},
        {"caption without English", "CAPTION \"Memo\"\n", "", "Memo_en.captions: [IDD_A] CAPTION: no English text"},
        {"template without entries", "[IDD_B]\n1001 \"Settings\"\n", "",
         "Memo_en.captions: [IDD_B] 1001: no English text for \"設定\""},
        {"a rectangle alone for a Japanese text", "IDC_A_CHECK \"Print a \"\"memo\"\"\" @", "IDC_A_CHECK @",
         "[IDD_A] IDC_A_CHECK: no English text"},
        {"no such control", "1001 \"Settings\"\n", "1001 \"Settings\"\nIDC_GONE \"Gone\"\n",
         "Memo_en.captions:12: [IDD_B] IDC_GONE: no such control"},
        {"a repeating id without its number", "IDC_STATIC.2 \"Paper:\"", "IDC_STATIC \"Paper:\"",
         "[IDD_A] IDC_STATIC: the id repeats"},
        {"number past the last", "IDC_STATIC.2 \"Paper:\"\n", "IDC_STATIC.2 \"Paper:\"\n-1.3 \"Size:\"\n",
         "[IDD_A] IDC_STATIC.3: no such control"},
        {"no such template", "[IDD_B]", "[IDD_GONE]\nCAPTION \"Gone\"\n[IDD_B]", "[IDD_GONE]: no such template"},
        {"caption of a template without one", "1001 \"Settings\"", "CAPTION \"B\"\n1001 \"Settings\"",
         "[IDD_B] CAPTION: the template has no caption"},
        {"Japanese in the English text", "\"Paper:\"", "\"Paper：\"", "[IDD_A] IDC_STATIC.2: English text holds Japanese"},
        {"text for a control without one", "IDC_A_COMBO @ 60, 5, 80, 60", "IDC_A_COMBO \"Combo\"",
         "[IDD_A] IDC_A_COMBO: the control has no text"},
        {"an entry given twice", "IDC_STATIC.2 \"Paper:\"\n", "IDC_STATIC.2 \"Paper:\"\n-1.2 \"Paper:\"\n",
         "[IDD_A] IDC_STATIC.2 given twice"},
        {"not an entry", "SIZE 220, 100", "SIZE 220", "not an entry"},
    };
    for (const Case& c : cases) {
        std::string captions = kCaptions;
        const auto at = captions.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.fault;
        captions.replace(at, std::string(c.from).size(), c.to);
        WriteCaptions(captions);
        EXPECT_FALSE(Run()) << c.fault;
        EXPECT_NE(Read("log").find(c.message), std::string::npos) << c.fault << ": " << Read("log");
        EXPECT_FALSE(fs::exists(m_Dir / "English.rc")) << c.fault;
    }
}

TEST_F(GenDialogs, AScriptWithoutCaptionsFailsWhereATextNeedsEnglish) {
    ASSERT_FALSE(Run());
    EXPECT_NE(Read("log").find("Memo_en.captions: [IDD_A] CAPTION: no English text"), std::string::npos)
        << Read("log");
    EXPECT_FALSE(fs::exists(m_Dir / "English.rc"));
    // A script whose templates hold no text that needs English builds without one, in the English font.
    std::ofstream(m_Dir / "Memo.rc") << "IDD_C DIALOGEX 0, 0, 50, 20\nSTYLE DS_SETFONT | WS_CHILD\n"
                                        "FONT 9, \"MS Shell Dlg\", 400, 0, 0x80\nBEGIN\n"
                                        "    LTEXT \"\", 1001, 0, 0, 50, 8\nEND\n";
    ASSERT_TRUE(Run()) << Read("log");
    EXPECT_NE(Read("English.rc").find("FONT 8, \"MS Shell Dlg\", 400, 0, 0x1\n"), std::string::npos);
}

} // namespace
