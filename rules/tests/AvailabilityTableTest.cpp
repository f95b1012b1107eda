// The availability rule table against the counts it is known to have and its structural promises.
#include "AvailabilityRuleRows.h"
#include "AvailabilityRuleTable.h"
#include "rules/Availability.h"

#include "optionmodel/OptionValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace {

using rules::AvailabilityRule;
using rules::AvailabilityRuleKindT;

// Anything whose kind is not Exclude counts as a requirement in the tests below, so the ternaries
// at the end of the first test put every non-Exclude rule into the requirement sets.
constexpr bool IsExclude(const AvailabilityRule& r) {
    return r.kind == AvailabilityRuleKindT::RuleKind_Exclude;
}

// The counts are part of the table's contract; an extraction or editing slip changes one of them.
static_assert(std::size(rules::detail::kExclusionRows) == 116);
// kRuleCount is pinned here at compile time and checked again at run time against the size of the
// table that GetAvailabilityRuleTable returns, so the constant and the table must change together.
static_assert(std::size(rules::detail::kRequirementRows) == 5);
static_assert(rules::detail::kRuleCount == 2503);

// Of the 2503 rules, 2448 are exclusions, which leaves 55 rules of the requirement kind.
TEST(AvailabilityRuleTable, CountsOfRulesKeysAndDependencies) {
    const auto table = rules::GetAvailabilityRuleTable();
    ASSERT_EQ(table.size(), 2503u);
    EXPECT_EQ(std::count_if(table.begin(), table.end(), IsExclude), 2448);

    // std::set both removes duplicates and keeps the views sorted; std::set_intersection below
    // needs sorted input.
    std::set<std::string_view> keys, deps, excludeKeys, requireKeys, excludeDeps, requireDeps;
    for (const AvailabilityRule& r : table) {
        keys.insert(r.key);
        deps.insert(r.dependency);
        (IsExclude(r) ? excludeKeys : requireKeys).insert(r.key);
        (IsExclude(r) ? excludeDeps : requireDeps).insert(r.dependency);
    }
    // Inclusion–exclusion ties these counts together: 242 exclusion keys plus 31 requirement keys
    // is 273, and removing the 17 keys that appear in both gives 256.
    EXPECT_EQ(keys.size(), 256u);
    // In the same way, 92 plus 8 dependencies is 100 against 97 distinct ones, so 3 dependencies
    // appear in both kinds of rule.
    EXPECT_EQ(deps.size(), 97u);
    EXPECT_EQ(excludeKeys.size(), 242u);
    EXPECT_EQ(requireKeys.size(), 31u);
    EXPECT_EQ(excludeDeps.size(), 92u);
    EXPECT_EQ(requireDeps.size(), 8u);
    std::vector<std::string_view> both;
    // The result lists the keys that have at least one exclusion rule and at least one requirement
    // rule.
    std::set_intersection(excludeKeys.begin(), excludeKeys.end(), requireKeys.begin(), requireKeys.end(),
                          std::back_inserter(both));
    EXPECT_EQ(both.size(), 17u);
}

TEST(AvailabilityRuleTable, RulesAreDistinctAndNeverSelfDependent) {
    const auto table = rules::GetAvailabilityRuleTable();
    // The tuple holds all four fields, so two rules that differ only in kind count as distinct.
    std::set<std::tuple<std::string_view, std::string_view, std::string_view, AvailabilityRuleKindT>>
        distinct;
    for (const AvailabilityRule& r : table) {
        distinct.emplace(r.key, r.dependency, r.value, r.kind);
        EXPECT_NE(r.key, r.dependency);
        // Values are plain decimal texts: digits only, no leading zero.
        ASSERT_FALSE(r.value.empty());
        EXPECT_TRUE(std::all_of(r.value.begin(), r.value.end(), [](char c) { return c >= '0' && c <= '9'; }));
        // A lone "0" passes, "10" passes, and "07" fails.
        EXPECT_TRUE(r.value == "0" || r.value[0] != '0') << r.value;
    }
    // Any duplicate rule collapses in the set and makes it smaller than the table.
    EXPECT_EQ(distinct.size(), table.size());
}

TEST(AvailabilityRuleTable, EveryKeyAndDependencyIsAnOptionOfTheRecord) {
    for (const AvailabilityRule& r : rules::GetAvailabilityRuleTable()) {
        // Dependencies get no exception: each one must be an option of the record.
        EXPECT_TRUE(IsOptionValueKey(r.dependency)) << r.dependency;
        // OUT_SMXMSZ names no option of the record; it is governed only for callers that ask about it.
        if (r.key != "OUT_SMXMSZ") {
            EXPECT_TRUE(IsOptionValueKey(r.key)) << r.key;
        }
    }
    // This proves the skip above is still needed; if OUT_SMXMSZ ever became an option key, this
    // line would fail.
    EXPECT_FALSE(IsOptionValueKey("OUT_SMXMSZ"));
}

TEST(AvailabilityRuleTable, RulesOfAKeyAreOneRunAndFoundByExactKey) {
    std::map<std::string_view, std::size_t> perKey;
    for (const AvailabilityRule& r : rules::GetAvailabilityRuleTable())
        ++perKey[r.key];
    for (const auto& [key, count] : perKey) {
        // An exact-length run in which every rule carries the key shows that all the rules of a
        // key come back together from a lookup by that exact key.
        const auto run = rules::GetAvailabilityRules(key);
        ASSERT_EQ(run.size(), count) << key;
        for (const AvailabilityRule& r : run)
            EXPECT_EQ(r.key, key);
    }
    // On a tie, max_element keeps the first maximum in the map's alphabetical key order.
    const auto most = std::max_element(perKey.begin(), perKey.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(most->first, "CL_WHITE");
    EXPECT_EQ(most->second, 107u);
    // Lookup is sensitive to case and to trailing blanks. An empty key and a key with no rules,
    // such as PG_NUMBR, both give an empty run.
    EXPECT_TRUE(rules::GetAvailabilityRules("cl_white").empty());
    EXPECT_TRUE(rules::GetAvailabilityRules("CL_WHITE ").empty());
    EXPECT_TRUE(rules::GetAvailabilityRules("").empty());
    EXPECT_TRUE(rules::GetAvailabilityRules("PG_NUMBR").empty());
}

// Hand-written rules of the table's edge rows, so that a slip in a range or a key list fails.
TEST(AvailabilityRuleTable, HandWrittenRules) {
    // When present is false, the rule must be absent; such cases pin the value one past the end of
    // a range, such as PG_PSIZE 20 for PG_CSIZX.
    struct Expected {
        std::string_view key, dependency, value;
        AvailabilityRuleKindT kind;
        bool present;
    };
    constexpr auto E = AvailabilityRuleKindT::RuleKind_Exclude;
    constexpr auto R = AvailabilityRuleKindT::RuleKind_Require;
    constexpr Expected cases[] = {
        {"BS_COMMENT", "BS_PRINT", "0", E, true},    {"BS_COMMENT", "BS_RIPMODE", "1", E, true},
        {"ST_IOSCTTYP", "BS_RIPMODE", "1", E, true}, {"ST_IFSCTTYP", "BS_RIPMODE", "1", E, false},
        {"CL_WHITE", "CL_RGBMD", "110", E, true},    {"CL_WHITE", "CL_RGBMD", "111", E, false},
        {"CL_WHITE", "CL_RGBMD", "2", E, false},     {"CL_GAMMA", "CL_RGBMD", "11", E, false},
        {"PG_CSIZX", "PG_PSIZE", "19", E, true},     {"PG_CSIZX", "PG_PSIZE", "20", E, false},
        {"PG_CSIZY", "PG_PSIZE", "85", E, true},     {"PG_CSIZY", "PG_PSIZE", "86", E, false},
        {"PG_CSIZY", "PG_PSIZE", "93", E, false},    {"PG_CSIZY", "PG_PSIZE", "96", E, true},
        {"PG_CSIZY", "PG_PSIZE", "101", E, true},    {"PG_MTSEQ", "PG_PTYPE", "301", E, true},
        {"PG_MTWT", "PG_PTYPE", "342", E, true},     {"PG_MTWTV", "PG_PTYPE", "333", E, false},
        {"OUT_DFAS", "OUT_TRAY", "4", E, false},     {"OUT_DFAS", "OUT_TRAY", "16", E, true},
        {"OUT_DFAS", "OUT_PBSTF", "0", R, true},     {"SP_SPRIP", "OT_USEICC", "1", R, true},
        {"SP_TFDPI", "SP_SAVEFT", "2", R, true},     {"OUT_TRMF", "OUT_FOLD", "11", R, true},
        {"OUT_TRMF", "OUT_TRM", "0", E, true},       {"MEMO_CMT", "SP_MEMOT", "3", E, false},
        {"MEMO_CMT", "SP_MEMOT", "13", E, true},     {"OUT_SMXMSZ", "OUT_SMX", "0", E, true},
    };
    // Only the run of the case's own key is searched, so a rule filed under the wrong key counts
    // as absent.
    for (const Expected& c : cases) {
        const auto run = rules::GetAvailabilityRules(c.key);
        const bool found = std::any_of(run.begin(), run.end(), [&](const AvailabilityRule& r) {
            return r.dependency == c.dependency && r.value == c.value && r.kind == c.kind;
        });
        EXPECT_EQ(found, c.present) << c.key << " " << c.dependency << "=" << c.value;
    }
}

} // namespace
