// The conflict messages of the English resource module take the same inserts as the Japanese ones.
#include "rules/ConflictCheck.h"
#include "rules/ConflictRules.h"
#include "rules/SheetContext.h"

#include "device/PageInfo.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"
#include "testsupport/Cp932.h"
#include "testsupport/EnglishModule.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The insert numbers a message uses ("%1" .. "%9"; "%%" is no insert).
std::set<int> Inserts(const std::string& text) {
    // Collects each insert number once, so a text that uses "%1" twice yields {1}, and the order
    // of inserts in the text does not matter.
    std::set<int> numbers;
    // The bound i + 1 < size keeps text[i + 1] in range, so a '%' as the last character is never
    // looked at.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (text[i + 1] >= '1' && text[i + 1] <= '9')
            numbers.insert(text[i + 1] - '0');
        // Skips the character after every '%', digit or not. So "%%1" is an escaped percent
        // followed by a plain '1' and gives an empty set, while "%1%2" gives {1, 2}.
        ++i;
    }
    return numbers;
}

TEST(ConflictMessages, EnglishTextsTakeTheSameInserts) {
    // Declared before english, so the module outlives every LoadResString call made on the handle
    // below.
    const testsupport::LoadedEnglishModule module;
    const platform::ResourceModule english = module.get();
    ASSERT_NE(english, nullptr);
    const std::set<int> all = {1, 2, 3, 4, 5};
    // Each id is paired with its exact insert set. The last message takes none, so a "%n" in
    // either language fails it.
    const std::pair<unsigned, std::set<int>> messages[] = {
        {IDS_CONFLICT_QUESTION, all}, {IDS_CONFLICT_MIXED_SIZE, all}, {IDS_CONFLICT_MIXED_ONLY, {}}};
    for (const auto& [id, inserts] : messages) {
        // Both texts are loaded by the same id: the Japanese one from the program's own resource
        // module, the translation from the English one.
        const std::string japanese = platform::LoadResString(platform::GetOwnResourceModule(), id);
        const std::string translated = platform::LoadResString(english, id);
        // An empty text has an empty insert set and would pass the check for the insert-free
        // message, so this is asserted rather than expected.
        ASSERT_FALSE(japanese.empty()) << id;
        ASSERT_FALSE(translated.empty()) << id;
        // Catches an English module that returns the Japanese text unchanged, which would pass
        // both insert checks.
        EXPECT_NE(translated, japanese) << id;
        EXPECT_EQ(Inserts(japanese), inserts) << id;
        EXPECT_EQ(Inserts(translated), inserts) << id;
    }
    // Compared exactly. These are the same separator and joiner the JoinCaptionPath tests pass.
    EXPECT_EQ(platform::LoadResString(english, IDS_CAPTION_SEPARATOR), "::");
    EXPECT_EQ(platform::LoadResString(english, IDS_CAPTION_JOINER), "-");
}

// A sheet that names the printer's page-information file of one language.
class PrinterSheet final : public ISheetContext {
public:
    explicit PrinterSheet(std::string name) : m_Name(std::move(name)) {}
    // Returns the path given to the constructor. Every other override returns a fixed value, so
    // the two caption runs differ only in this file.
    std::string GetPageInfoName() const override { return m_Name; }
    int GetSheetMode() const override { return SheetMode_Printer; }
    int GetNoConflictCheck() const override { return 0; }
    const ddb::CPrintOption* GetDefaultOption() const override { return nullptr; }
    int GetLayoutCheck() const override { return 0; }
    int GetLengthUnit() const override { return 1; }
    bool IsOptionChecked(std::string_view) const override { return false; }

private:
    std::string m_Name;
};

// The options whose conflict-message caption is led by their group: over the printer's page-information files
// the English caption names the group once, as the Japanese one does ("Booklet-Saddle/Bi-fold:", not
// "Booklet-Booklet - Saddle Stitch:").
TEST(ConflictMessages, GroupedCaptionsNameTheirGroupOnceInBothLanguages) {
    struct Case {
        const char* key;
        const char* japanese;
        const char* english;
    };
    // OUT_IMSR has no group part and the OUT_IMOF caption has no trailing colon, so captions
    // without either are covered too.
    const Case cases[] = {
        {"PG_PTYPEB", "手差し設定-用紙種類：", "Bypass settings-Paper type:"},
        {"PG_MTWTB", "手差し設定-用紙坪量：", "Bypass settings-Paper weight:"},
        {"OUT_IMOF", "2x1中とじオプション-分冊オフセット排出", "2x1 saddle stitch options-Offset subsets"},
        {"OUT_IMSR", "出力範囲：", "Output range:"},
        {"OUT_BKLT", "小冊子-中とじ/中折り：", "Booklet-Saddle/Bi-fold:"},
        {"OUT_IMFN", "2x1中とじオプション-中とじ/中折り：", "2x1 saddle stitch options-Saddle/Bi-fold:"},
    };
    const auto captions = [&](const std::string& file, bool english) {
        // Deleting the page-info instance here and again after the context is cleared keeps each
        // run of the lambda from reading an instance left by the other.
        CPageInfo::DeleteInstance();
        PrinterSheet sheet(testsupport::TestDataPath("pageinfo/" + file));
        // The context points at the local sheet, so it is cleared below before the sheet goes out
        // of scope.
        rules::SetSheetContext(&sheet);
        std::vector<std::string> found;
        for (const Case& c : cases)
            found.push_back(GetOptionCaption(c.key));
        rules::SetSheetContext(nullptr);
        CPageInfo::DeleteInstance();
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i], english ? cases[i].english : testsupport::Cp932(cases[i].japanese))
                << cases[i].key;
    };
    // The Japanese file is read before the English module is created, so this run happens without
    // it.
    captions("POptUI_PageInfo_Printer", false);
    const testsupport::EnglishModule module;
    ASSERT_TRUE(module.Loaded());
    captions("POptUI_PageInfo_PrinterENU", true);
}

} // namespace
