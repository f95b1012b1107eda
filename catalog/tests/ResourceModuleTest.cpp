// The catalog loads every text by id from the current resource module; the application object chooses that
// module by the user's interface language. Here the language is faked and the choice is handed over as the
// application object will.
#include "catalog/PaperTexts.h"
#include "catalog/ValueTexts.h"

#include "platform/Language.h"
#include "platform/Strings.h"
#include "testsupport/Cp932.h"
#include "resources/StringIds.h"
#include "testsupport/EnglishModule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The library's own file as the module selection sees it: the English module lies beside it.
std::string LibraryPath() {
    std::string english = testsupport::EnglishModulePath();
    const std::size_t suffix = english.rfind("ENU.dll");
    return english.substr(0, suffix) + ".dll";
}

class ResourceModule : public ::testing::Test {
protected:
    void TearDown() override {
        const platform::ResourceModule current = platform::GetResourceInstance();
        platform::SetResourceInstance(platform::GetOwnResourceModule());
        if (current != platform::GetOwnResourceModule())
            platform::FreeResourceModule(current);
    }
    void Select(std::uint16_t language) {
        m_Language.emplace(language);
        platform::SetResourceInstance(platform::SelectResourceModule(LibraryPath()));
    }
    std::optional<platform::ScopedUserUILanguage> m_Language;
};

TEST_F(ResourceModule, EnglishInterfaceLanguageGivesEnglishTexts) {
    Select(0x0409);
    ASSERT_NE(platform::GetResourceInstance(), platform::GetOwnResourceModule());
    EXPECT_EQ(GetValueText_CL_CMODE(0, 15), "Grayscale (K)");
    EXPECT_EQ(GetValueText_OUT_BOTH(1), "Long Edge Binding");
    EXPECT_EQ(GetValueText_PG_PTRAY(5, 0, 0), "Bypass Tray");
    EXPECT_EQ(GetValueText_OnOff(1), "On");
    EXPECT_EQ(GetPaperSizeName(19, 0), "Postcard");
    EXPECT_EQ(GetPaperSizeName(3, 0), "A4"); // a name without an English text of its own
    EXPECT_EQ(GetValueText_CL_SIMLT(20, 15), "Profile 1");
    EXPECT_EQ(FormatCustomPaperSize({21000, 29700}, 1, 0, 1, 0), "Custom(210.00x297.00mm)");
    EXPECT_EQ(FormatSheetsPerSet(4), "Sheets per Set: 4");
    // Each attribute of a medium reads as its name, a colon and a blank, and its value.
    EXPECT_EQ(GetMediaDescription(280, 128, 1, 1, 2, 3, 15),
              "Plain (Uncoated),128g/m2,White,Preprinted: On,Punched: 3 Holes");
    EXPECT_EQ(GetValueText_DocumentFormat(1), "PostScript");
}

TEST_F(ResourceModule, JapaneseOrAnyJapaneseSublanguageKeepsTheLibrary) {
    Select(0x0411);
    EXPECT_EQ(platform::GetResourceInstance(), platform::GetOwnResourceModule());
    EXPECT_EQ(GetValueText_CL_CMODE(0, 15), testsupport::Cp932("グレースケール(K)"));
    Select(0x0811); // another sub-language of Japanese
    EXPECT_EQ(platform::GetResourceInstance(), platform::GetOwnResourceModule());
}

TEST_F(ResourceModule, MissingEnglishModuleFallsBackToTheLibrary) {
    const platform::ScopedUserUILanguage german(0x0407);
    const platform::ResourceModule chosen = platform::SelectResourceModule("Z:\\nowhere\\NoSuchLibrary.dll");
    EXPECT_EQ(chosen, platform::GetOwnResourceModule());
}

// The formats of the English module take the same arguments as the Japanese ones, so formatting a translated
// entry never reads an argument of the wrong kind.
TEST_F(ResourceModule, EnglishFormatsTakeTheSameConversions) {
    const unsigned formats[] = {
#define MORVEK_NUMBERED_NAME(suffix, format) format,
#include "catalog/NumberedNames.def"
        IDS_SHEETS_PER_SET_FORMAT, IDS_PAPER_CHANGE_FORMAT, IDS_PREPRINTED_FORMAT, IDS_PUNCHED_FORMAT};
    auto conversions = [](const std::string& text) {
        std::string result;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != '%')
                continue;
            if (text[i + 1] == '%') {
                ++i;
                continue;
            }
            std::size_t j = i + 1;
            while (j < text.size() && text[j] == 'l')
                ++j;
            if (j < text.size())
                result += text[j];
            i = j;
        }
        return result;
    };
    const testsupport::LoadedEnglishModule module;
    const platform::ResourceModule english = module.get();
    ASSERT_NE(english, nullptr);
    for (unsigned id : formats) {
        const std::string japanese = platform::LoadResString(platform::GetOwnResourceModule(), id);
        ASSERT_FALSE(japanese.empty()) << id;
        EXPECT_EQ(conversions(platform::LoadResString(english, id)), conversions(japanese)) << id;
    }
}

} // namespace
