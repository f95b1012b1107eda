// The string generator: ids named in the Japanese sources, referred to by name in the English ones, and the
// errors that stop a build rather than give a wrong table.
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

class GenStrings : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = fs::temp_directory_path() / (std::string("gen_strings_") + info->name() + "_" +
                                             std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(m_Dir / "strings");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(m_Dir, ignored);
    }

    void Write(const std::string& name, const std::string& entries) {
        std::ofstream(m_Dir / "strings" / name) << "STRINGTABLE\nBEGIN\n" << entries << "END\n";
    }
    // Runs the generator with `arguments` and `--source`; true when it succeeded.
    bool Run(const std::string& arguments) {
        const std::string command = std::string(MORVEK_PYTHON) + " " + MORVEK_GEN_STRINGS + " --source " +
                                    (m_Dir / "strings").string() + " " + arguments + " >" +
                                    (m_Dir / "log").string() + " 2>&1";
        return std::system(command.c_str()) == 0;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(m_Dir / name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path m_Dir;
};

TEST_F(GenStrings, NamesTheIdsOfTheJapaneseSourcesInTheHeader) {
    Write("a_ja.rc", "    IDS_FIRST = 100, \"one\"\n    101, \"two\"\n    IDS_THIRD = 102, \"three\"\n");
    Write("a_en.rc", "    IDS_FIRST, \"One\"\n    101, \"Two\"\n");
    ASSERT_TRUE(Run("--header " + (m_Dir / "Ids.h").string())) << Read("log");
    const std::string header = Read("Ids.h");
    EXPECT_NE(header.find("inline constexpr unsigned IDS_FIRST = 100u;"), std::string::npos) << header;
    EXPECT_NE(header.find("inline constexpr unsigned IDS_THIRD = 102u;"), std::string::npos) << header;
    EXPECT_NE(header.find("#define MORVEK_STRINGS_A(X)"), std::string::npos) << header;
    EXPECT_LT(header.find("X(IDS_FIRST, 100u)"), header.find("X(IDS_THIRD, 102u)")) << header;

    // The English table takes the named entry by its number.
    ASSERT_TRUE(Run("--lang en --rc " + (m_Dir / "en.rc").string())) << Read("log");
    const std::string english = Read("en.rc");
    EXPECT_NE(english.find("100, \"One\""), std::string::npos) << english;
    EXPECT_NE(english.find("102, \"three\""), std::string::npos) << english;
}

// The standard entry's name in both languages stands in the header as CP932 bytes (octal escapes), the
// Japanese text first, so that code refuses the name either module shows; an id without an English entry
// gives its Japanese text twice.
TEST_F(GenStrings, TheHeaderGivesTheTextsComparedInEveryLanguage) {
    struct Case {
        const char* en;
        const char* expected;
    };
    const Case cases[] = {
        {"    IDS_FAVORITE_STANDARD, \"Standard\"\n",
         "X(IDS_FAVORITE_STANDARD, \"\\225W\\217\\200\", \"Standard\")"},
        {"", "X(IDS_FAVORITE_STANDARD, \"\\225W\\217\\200\", \"\\225W\\217\\200\")"},
    };
    Write("a_ja.rc", "    IDS_OTHER = 100, \"other\"\n    IDS_FAVORITE_STANDARD = 6020, \"標準\"\n");
    for (const Case& c : cases) {
        Write("a_en.rc", c.en);
        ASSERT_TRUE(Run("--header " + (m_Dir / "Ids.h").string())) << Read("log");
        const std::string header = Read("Ids.h");
        const std::size_t macro = header.find("#define MORVEK_STRINGS_IN_EVERY_LANGUAGE(X)");
        ASSERT_NE(macro, std::string::npos) << header;
        EXPECT_NE(header.find(c.expected, macro), std::string::npos) << header;
        EXPECT_EQ(header.find("X(IDS_OTHER", macro), std::string::npos) << "only the strings compared so";
    }
}

TEST_F(GenStrings, StopsOnANameWithoutANumberOrNamedTwice) {
    struct Case {
        const char* ja;
        const char* en;
    };
    const Case cases[] = {
        {"    IDS_A = 100, \"a\"\n", "    IDS_B, \"b\"\n"},       // the English source names an unknown id
        {"    IDS_A, \"a\"\n", ""},                               // a name without its number
        {"    IDS_A = 100, \"a\"\n    IDS_A = 101, \"b\"\n", ""}, // one name, two ids
        {"    IDS_A = 100, \"a\"\n    IDS_B = 100, \"b\"\n", ""}, // one id, two entries
        {"    IDS_lower = 100, \"a\"\n", ""},                     // not a name of the form IDS_[A-Z0-9_]
    };
    for (const Case& c : cases) {
        Write("a_ja.rc", c.ja);
        Write("a_en.rc", c.en);
        EXPECT_FALSE(Run("--header " + (m_Dir / "Ids.h").string())) << c.ja << c.en;
    }
}

// The English table is whole: a Japanese text needs its English entry, an ASCII one may go without (it is the
// same in both languages), and an English entry in Japanese is no English entry.
TEST_F(GenStrings, TheEnglishBuildStopsOnAJapaneseTextLeftInIt) {
    struct Case {
        const char* en;
        bool builds;
        const char* message;
    };
    const Case cases[] = {
        {"    100, \"Yes\"\n", true, ""},
        {"", false, "a_ja.rc: string 100 has no English entry"},
        {"    100, \"Yes\"\n    101, \"No ～\"\n", false,
         "a_en.rc: the English entry of string 101 holds Japanese"},
        {"    100, \"はい\"\n", false, "a_en.rc: the English entry of string 100 holds Japanese"},
    };
    Write("a_ja.rc", "    100, \"はい\"\n    101, \"OK\"\n");
    for (const Case& c : cases) {
        Write("a_en.rc", c.en);
        EXPECT_EQ(Run("--lang en --rc " + (m_Dir / "en.rc").string()), c.builds) << c.en;
        EXPECT_NE(Read("log").find(c.message), std::string::npos) << c.en << Read("log");
        // The Japanese build is not held up by the English sources' gaps.
        EXPECT_TRUE(Run("--lang ja --rc " + (m_Dir / "ja.rc").string())) << Read("log");
    }
}

} // namespace
