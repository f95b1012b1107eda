// The check of the English texts (scripts/check_english.py): the project's own texts pass it, and each of its
// rules refuses the fault it is there for, in a small source tree of one page.
#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the check over `root`; true when it found nothing. Its report goes to `log`.
bool RunCheck(const fs::path& root, const fs::path& log) {
    // The command runs through the shell with the script's output and errors both sent to `log`.
    // The check passes only when std::system returns 0.
    const std::string command = "PYTHONIOENCODING=utf-8 " + std::string(MORVEK_PYTHON) + " " +
                                MORVEK_CHECK_ENGLISH + " --root " + root.string() + " >" + log.string() +
                                " 2>&1";
    return std::system(command.c_str()) == 0;
}

// Reads the whole file as bytes. A missing file yields an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EnglishTexts, NameEveryPageOptionAndTermAsTheGlossaryAndThePagesDo) {
    // The log's name is made unique with the address of a local, so concurrent runs do not share a
    // file.
    const fs::path log = fs::temp_directory_path() /
                         ("check_english_" + std::to_string(reinterpret_cast<std::uintptr_t>(&log)) + ".log");
    // Runs over the project's real source tree, not the small tree of the fixture.
    EXPECT_TRUE(RunCheck(MORVEK_SOURCE_DIR, log)) << ReadFile(log);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing.
    fs::remove(log, ignored);
}

// One page-information row (33 cells) of the small tree: a page (of type 8 unless told) whose name and
// caption path may differ.
struct PageRow {
    std::string name;
    std::string path;
    int control;
    std::string caption;
    std::string group;
    std::string key;
    int type = 8;
    int order = 70;
};

// Every cell starts as "0", the listed ones are emptied and cell 19 is "1". Cell 22 is "1" only
// when a key is given, so key "OUT_FOLD" puts OUT_FOLD in 21 and "1" in 22. The line ends with
// CRLF.
std::string Row(const PageRow& row) {
    std::vector<std::string> cells(33, "0");
    cells[0] = "P";
    cells[1] = row.name;
    cells[2] = std::to_string(row.type);
    cells[4] = row.path;
    cells[5] = std::to_string(row.order);
    cells[7] = std::to_string(row.control);
    cells[8] = row.caption;
    cells[10] = row.group;
    for (int empty : {11, 18, 20, 23, 29, 30, 31, 32})
        cells[static_cast<std::size_t>(empty)].clear();
    cells[19] = "1";
    cells[21] = row.key;
    cells[22] = row.key.empty() ? "0" : "1";
    std::string line;
    for (const std::string& cell : cells)
        line += (line.empty() ? "" : "\t") + cell;
    return line + "\r\n";
}

// The tree: one dialog script with its English captions, one string table, both page-information files of one
// page (a group head and its member, the page's label of each) and a glossary of one row. Each case changes
// one of its texts (the English ones by default).
class EnglishTextsCheck : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // Each test gets its own root from its name and the fixture's address.
        m_Root = fs::temp_directory_path() / (std::string("check_english_") + info->name() + "_" +
                                              std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(m_Root / "resources" / "strings");
        fs::create_directories(m_Root / "data" / "pageinfo");
        fs::create_directories(m_Root / "pages" / "output");
        std::ofstream(m_Root / "pages" / "output" / "OutputResources.h")
            << "#define IDD_PROP_OUTPUT 16011\n#define IDC_OUT_FOLD_LABEL 17060\n#define IDC_OUT_FOLD 17061\n"
               "#define IDC_OUT_SHEETS_LABEL 17062\n#define IDC_OUT_SHEETS 17063\n";
        // A UTF-8 script (code_page 65001) whose texts are Japanese. The English texts for it come
        // from m_Captions, keyed by dialog and control name, with -1 for the static that has no
        // id.
        std::ofstream(m_Root / "pages" / "output" / "Output.rc")
            << "#include \"OutputResources.h\"\n#pragma code_page(65001)\n"
               "IDD_PROP_OUTPUT DIALOGEX 0, 0, 200, 100\nSTYLE DS_SETFONT | WS_CHILD | WS_CAPTION\n"
               "CAPTION \"排出/フィニッシング/両面\"\nFONT 9, \"ＭＳ Ｐゴシック\", 400, 0, 0x80\nBEGIN\n"
               "    LTEXT \"紙折り：\", IDC_OUT_FOLD_LABEL, 7, 7, 40, 8\n"
               "    COMBOBOX IDC_OUT_FOLD, 50, 5, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP\n"
               "    LTEXT \"枚数：\", IDC_OUT_SHEETS_LABEL, 7, 27, 40, 8\n"
               "    EDITTEXT IDC_OUT_SHEETS, 50, 25, 30, 12\n"
               "    LTEXT \"(%s～%s)\", -1, 90, 27, 60, 8\nEND\n";
        m_Captions = "[IDD_PROP_OUTPUT]\nCAPTION \"Output/Finishing/Duplex\"\nIDC_OUT_FOLD_LABEL \"Fold:\"\n"
                     "IDC_OUT_SHEETS_LABEL \"Sheets:\"\n-1 \"(%s to %s)\"\n";
        // Doubled quotes are a quote inside an rc string. The English table gives the same
        // numbered ids.
        m_JapaneseStrings = "    100, \"「排出/フィニッシング/両面」の「紙折り」を変更してください。\"\n"
                            "    101, \"枚数:%d;%s\"\n"
                            "    102, \"両面\"\n";
        m_EnglishStrings = "    100, \"Change \"\"Fold\"\" on \"\"Output/Finishing/Duplex\"\".\"\n"
                           "    101, \"Sheets: %d; %s\"\n"
                           "    102, \"Duplex\"\n";
        // The second row is the group member: its group "Fold::" in the English page names the
        // head's label.
        m_JapanesePage = {
            {"排出/フィニッシング/両面", "排出/フィニッシング/両面", 17061, "紙折り：", "", "OUT_FOLD"},
            {"排出/フィニッシング/両面", "排出/フィニッシング/両面", 17063, "枚数：",
             "紙折り::", "OUT_FLDN"}};
        m_EnglishPage = {
            {"Output/Finishing/Duplex", "Output/Finishing/Duplex", 17061, "Fold:", "", "OUT_FOLD"},
            {"Output/Finishing/Duplex", "Output/Finishing/Duplex", 17063, "Sheets:", "Fold::", "OUT_FLDN"}};
        // A tab-separated glossary with a # header line: Japanese term, English term, where it is
        // used, and forms that are refused.
        m_Glossary = "# Japanese\tEnglish\tWhere\tNot\n両面\tDuplex\tthe output page\t2-sided / two-sided\n";
        // The plug-in's page, whose spool option group takes the settings library's keyword caption at run
        // time.
        fs::create_directories(m_Root / "plugin_2000" / "driverui" / "res");
        // The plug-in's dialog uses numeric ids, so m_PluginCaptions keys its captions by number.
        std::ofstream(m_Root / "plugin_2000" / "driverui" / "res" / "DocumentProperties.rc")
            << "#pragma code_page(65001)\n4003 DIALOGEX 0, 0, 200, 100\nSTYLE DS_SETFONT | WS_CHILD | "
               "WS_CAPTION\n"
               "CAPTION \"Quillon RS\"\nFONT 9, \"ＭＳ Ｐゴシック\", 400, 0, 0x80\nBEGIN\n"
               "    PUSHBUTTON \"保存(&V)...\", 1214, 7, 7, 40, 14\n"
               "    GROUPBOX \"スプールオプション\", 1079, 7, 27, 100, 40\nEND\n";
        m_PluginCaptions = "[4003]\n1214 \"Sa&ve...\"\n1079 \"Spool &option\"\n";
        // The Japanese table assigns the named ids their numbers, and the English table refers to
        // them by name only. The &S label 4217 is the one the RefusesEachFaultWithItsRule case
        // changes so that it clashes with button 1214's &V.
        m_JapaneseStrings += "    IDS_NAME_OUT_FOLD = 14430, \"紙折り\"\n"
                             "    IDS_NAME_SP_SPOPT = 14498, \"スプールオプション\"\n"
                             "    IDS_KW_CAPTION_SPOOLOPTION = 4217, \"%s(&S)\"\n";
        m_EnglishStrings += "    IDS_NAME_OUT_FOLD, \"Folding Output\"\n"
                            "    IDS_NAME_SP_SPOPT, \"Spool Option\"\n"
                            "    IDS_KW_CAPTION_SPOOLOPTION, \"Spool &option\"\n";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_Root, ignored);
    }

    // Every file is written anew on each call, so changes to the members since the last call take
    // effect, then the check runs.
    bool Check() {
        std::ofstream(m_Root / "pages" / "output" / "Output_en.captions") << m_Captions;
        std::ofstream(m_Root / "plugin_2000" / "driverui" / "res" / "DocumentProperties_en.captions")
            << m_PluginCaptions;
        std::ofstream(m_Root / "resources" / "strings" / "a_ja.rc") << "STRINGTABLE\nBEGIN\n"
                                                                    << m_JapaneseStrings << "END\n";
        std::ofstream(m_Root / "resources" / "strings" / "a_en.rc") << "STRINGTABLE\nBEGIN\n"
                                                                    << m_EnglishStrings << "END\n";
        std::ofstream(m_Root / "resources" / "glossary.tsv") << m_Glossary;
        // The Japanese page file is written in CP932 and the English one as it is, both in binary
        // so the CRLF line ends are kept.
        WritePage("POptUI_PageInfo_Printer", m_JapanesePage, true);
        WritePage("POptUI_PageInfo_PrinterENU", m_EnglishPage, false);
        return RunCheck(m_Root, m_Root / "log");
    }
    std::string Log() { return ReadFile(m_Root / "log"); }

    void WritePage(const std::string& name, const std::vector<PageRow>& rows, bool japanese) {
        std::string text = "#\tpage information\r\n";
        for (const PageRow& row : rows)
            text += Row(row);
        std::ofstream(m_Root / "data" / "pageinfo" / name, std::ios::binary)
            << (japanese ? testsupport::Cp932(text) : text);
    }

public: // the texts, reached by pointer to member in the case tables
    fs::path m_Root;
    std::string m_Captions;
    std::string m_PluginCaptions;
    std::string m_JapaneseStrings;
    std::string m_EnglishStrings;
    std::vector<PageRow> m_JapanesePage;
    std::vector<PageRow> m_EnglishPage;
    std::string m_Glossary;
};

TEST_F(EnglishTextsCheck, PassesTheTreeAsItIs) {
    EXPECT_TRUE(Check()) << Log();
}

// Each case is one English (or Japanese) text changed; the check refuses it and names the rule.
TEST_F(EnglishTextsCheck, RefusesEachFaultWithItsRule) {
    // Each case names the member text, the first substring to replace, its replacement and a piece
    // of the message the log must hold.
    struct Case {
        const char* fault;
        std::string EnglishTextsCheck::*text;
        const char* from;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"a message names the page otherwise", &EnglishTextsCheck::m_EnglishStrings,
         "on \"\"Output/Finishing/Duplex", "on \"\"Output/Finishing/2-Sided",
         "names the page \"排出/フィニッシング/両面\", but the English text"},
        {"a message names a page the list does not have", &EnglishTextsCheck::m_EnglishStrings,
         "on \"\"Output/Finishing/Duplex\"\"", "on the Finishing page",
         "names a page \"Finishing\" that the English page list does not have"},
        {"a range with a hyphen", &EnglishTextsCheck::m_Captions, "(%s to %s)", "(%s-%s)",
         "a range written with a hyphen"},
        {"a colon without its blank", &EnglishTextsCheck::m_EnglishStrings, "Sheets: %d", "Sheets:%d",
         "no blank after the colon"},
        {"a word runs into its value", &EnglishTextsCheck::m_EnglishStrings, "Sheets: %d; %s",
         "Sheets: %d; Set%s", "a word runs into its value"},
        {"a word the glossary rejects", &EnglishTextsCheck::m_Captions, "\"Output/Finishing/Duplex\"",
         "\"Output/Finishing/2-Sided\"", "\"2-sided\" where the glossary (line 2) has \"Duplex\""},
        {"a glossary term named otherwise", &EnglishTextsCheck::m_EnglishStrings, "102, \"Duplex\"",
         "102, \"Both Sides\"", "\"Both Sides\" where the glossary (line 2) has \"Duplex\" for 両面"},
        {"a colon run into a word", &EnglishTextsCheck::m_EnglishStrings, "Sheets: %d; %s",
         "Sheets: %d; Tray:%s", "no blank after the colon"},
        {"a colon run into a bracket", &EnglishTextsCheck::m_EnglishStrings, "Sheets: %d; %s",
         "Sheets:[%d] %s", "no blank after the colon"},
        {"a semicolon without its blank", &EnglishTextsCheck::m_EnglishStrings, "Sheets: %d; %s",
         "Sheets: %d;%s", "no blank after the semicolon"},
        {"a quoted option name no page shows", &EnglishTextsCheck::m_EnglishStrings, "Change \"\"Fold\"\"",
         "Change \"\"Folding\"\"", "quotes \"Folding\", which no English page, list or value shows"},
        {"an option quoted by its display name where a page labels it", &EnglishTextsCheck::m_EnglishStrings,
         "Change \"\"Fold\"\"", "Change \"\"Folding Output\"\"", "quotes \"Folding Output\""},
        {"a tab caption that is not the page's name", &EnglishTextsCheck::m_Captions,
         "CAPTION \"Output/Finishing/Duplex\"", "CAPTION \"Finishing\"",
         "the tab caption \"Finishing\" is not the page list's name \"Output/Finishing/Duplex\" of page 8"},
        {"two labels share an accelerator", &EnglishTextsCheck::m_Captions,
         "IDC_OUT_FOLD_LABEL \"Fold:\"\nIDC_OUT_SHEETS_LABEL \"Sheets:\"",
         "IDC_OUT_FOLD_LABEL \"Fold (&s):\"\nIDC_OUT_SHEETS_LABEL \"&Sheets:\"",
         "the english accelerator \"s\" stands on IDC_OUT_FOLD_LABEL \"Fold (&s):\", IDC_OUT_SHEETS_LABEL"},
        {"a run-time label whose caption reads otherwise", &EnglishTextsCheck::m_PluginCaptions,
         "1079 \"Spool &option\"", "1079 \"Spool option\"",
         "1079: the page shows \"Spool &option\" at run time, its caption is \"Spool option\""},
        {"a run-time label that clashes with a button", &EnglishTextsCheck::m_PluginCaptions,
         "1214 \"Sa&ve...\"", "1214 \"Save &Options...\"",
         "the english accelerator \"o\" stands on 1214 \"Save &Options...\", 1079 \"Spool &option\""},
        {"a Japanese run-time label that clashes with a button", &EnglishTextsCheck::m_JapaneseStrings,
         "4217, \"%s(&S)\"", "4217, \"%s(&V)\"",
         "the japanese accelerator \"v\" stands on 1214 \"保存(&V)...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A copy taken before the edit restores the text afterwards, so the cases do not pile up.
        const std::string kept = this->*c.text;
        std::string& text = this->*c.text;
        const auto at = text.find(c.from);
        // ASSERT, because a missing `from` would run the check over the unchanged tree.
        ASSERT_NE(at, std::string::npos);
        // Only the first occurrence is replaced.
        text.replace(at, std::string(c.from).size(), c.to);
        EXPECT_FALSE(Check());
        EXPECT_NE(Log().find(c.message), std::string::npos) << Log();
        text = kept;
    }
}

// The window's page list shows the layout pages (the layout page and the page of each layout mode) as one
// row named by the layout title: a message names that row, never a layout mode's page, whose name the list
// does not show.
TEST_F(EnglishTextsCheck, TakesThePageNamesAsThePageListFoldsTheLayoutPages) {
    // Adds the layout title and one layout mode's title in both tables. The pages below are of
    // types 40 and 29, with orders 80 and 81.
    m_JapaneseStrings += "    IDS_LAYOUT_TITLE = 18632, \"レイアウト\"\n"
                         "    IDS_LAYOUT_IMPOSITION = 18646, \"面付け\"\n";
    m_EnglishStrings += "    IDS_LAYOUT_TITLE, \"Layout\"\n"
                        "    IDS_LAYOUT_IMPOSITION, \"Imposition\"\n";
    m_JapanesePage.push_back({"レイアウト", "レイアウト", 17100, "", "", "", 40, 80});
    m_JapanesePage.push_back({"面付け", "面付け", 17101, "", "", "", 29, 81});
    m_EnglishPage.push_back({"Layout", "Layout", 17100, "", "", "", 40, 80});
    m_EnglishPage.push_back({"Imposition", "Imposition", 17101, "", "", "", 29, 81});
    // Naming the layout title's row is accepted.
    m_EnglishStrings += "    103, \"Set \"\"Fold\"\" on \"\"Layout\"\".\"\n";
    EXPECT_TRUE(Check()) << Log();
    m_EnglishStrings += "    104, \"Set \"\"Fold\"\" on \"\"Imposition\"\".\"\n";
    // Check writes every file again, so this run holds both 103 and 104, and only 104 is refused.
    EXPECT_FALSE(Check());
    EXPECT_NE(Log().find("string 104: names a page \"Imposition\" that the English page list does not have"),
              std::string::npos)
        << Log();
}

// A message may name an option that no page shows by its display name, in the settings tree's "name : value"
// form too.
TEST_F(EnglishTextsCheck, TakesTheDisplayNameOfAnOptionNoPageShows) {
    const std::string quoted = "Change \"\"Fold\"\"";
    const auto at = m_EnglishStrings.find(quoted);
    ASSERT_NE(at, std::string::npos);
    // The "name : value" form of an option that no page labels passes too.
    m_EnglishStrings.replace(at, quoted.size(), "Change \"\"Spool Option : Do not save\"\"");
    EXPECT_TRUE(Check()) << Log();
}

TEST_F(EnglishTextsCheck, RefusesPageInformationThatNamesThingsOtherwise) {
    // Each case names the page file, the row, the PageRow cell and its new value.
    struct Case {
        const char* fault;
        bool japanese;
        std::size_t row;
        std::string PageRow::*cell;
        const char* to;
        const char* message;
    };
    const Case cases[] = {
        {"a caption that is not the page's label", false, 0, &PageRow::caption,
         "Folding:", "caption \"Folding:\" of OUT_FOLD 17061 is not the page's label \"Fold:\""},
        {"a group that does not name its head", false, 1, &PageRow::group,
         "Folding::", "group level \"Folding\" is not named as its head \"Fold\""},
        {"an English page named otherwise than its caption path", false, 1, &PageRow::path,
         "Output::Finishing", "its caption path is \"Finishing\": the settings tree shows no lines for it"},
        {"a Japanese page named otherwise than its caption path", true, 0, &PageRow::path,
         "排出::フィニッシング", "its caption path is \"フィニッシング\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        std::vector<PageRow>& page = c.japanese ? m_JapanesePage : m_EnglishPage;
        const std::vector<PageRow> kept = page;
        // The path cell is changed on every row of the page, because both rows share one page. Any
        // other cell changes on the named row only.
        for (std::size_t i = 0; i < page.size(); ++i)
            if (i == c.row || c.cell == &PageRow::path)
                page[i].*c.cell = c.to;
        EXPECT_FALSE(Check());
        EXPECT_NE(Log().find(c.message), std::string::npos) << Log();
        // Restores the page's rows before the next case.
        page = kept;
    }
    // One option line (key and Japanese caption) with two English captions.
    m_JapanesePage.push_back(m_JapanesePage[0]);
    m_EnglishPage.push_back(m_EnglishPage[0]);
    m_EnglishPage.back().control = 1;
    m_EnglishPage.back().caption = "Folding:";
    m_JapanesePage.back().control = 1;
    EXPECT_FALSE(Check());
    EXPECT_NE(Log().find("OUT_FOLD \"紙折り\" has 2 English captions"), std::string::npos) << Log();
}

} // namespace
