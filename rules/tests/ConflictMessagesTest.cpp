// The conflict messages of the English resource module take the same inserts as the Japanese ones.
#include "rules/ConflictCheck.h"
#include "rules/ConflictRules.h"

#include "platform/Strings.h"
#include "testsupport/EnglishModule.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The insert numbers a message uses ("%1" .. "%9"; "%%" is no insert).
std::set<int> Inserts(const std::string& text) {
    std::set<int> numbers;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        if (text[i + 1] >= '1' && text[i + 1] <= '9')
            numbers.insert(text[i + 1] - '0');
        ++i;
    }
    return numbers;
}

TEST(ConflictMessages, EnglishTextsTakeTheSameInserts) {
    const testsupport::LoadedEnglishModule module;
    const platform::ResourceModule english = module.get();
    ASSERT_NE(english, nullptr);
    const std::set<int> all = {1, 2, 3, 4, 5};
    const std::pair<unsigned, std::set<int>> messages[] = {
        {IDS_CONFLICT_QUESTION, all}, {IDS_CONFLICT_MIXED_SIZE, all}, {IDS_CONFLICT_MIXED_ONLY, {}}};
    for (const auto& [id, inserts] : messages) {
        const std::string japanese = platform::LoadResString(platform::GetOwnResourceModule(), id);
        const std::string translated = platform::LoadResString(english, id);
        ASSERT_FALSE(japanese.empty()) << id;
        ASSERT_FALSE(translated.empty()) << id;
        EXPECT_NE(translated, japanese) << id;
        EXPECT_EQ(Inserts(japanese), inserts) << id;
        EXPECT_EQ(Inserts(translated), inserts) << id;
    }
    EXPECT_EQ(platform::LoadResString(english, IDS_CAPTION_SEPARATOR), "::");
    EXPECT_EQ(platform::LoadResString(english, IDS_CAPTION_JOINER), "-");
}

} // namespace
