// Compatibility of staple, punch, fold and perfect binding, and the resolver of a finishing change.
#include "rules/FinishingRules.h"

#include "testsupport/Cp932.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using rules::FinishingOptionT;
using rules::FinishingValues;

// Every value the lists can hold, plus the "cannot show" -1 and values outside the lists.
const std::vector<int> kStaples = [] {
    // Every staple from 0 to 37, plus -1 and two values past the lists, 38 and 99.
    std::vector<int> v{-1, 38, 99};
    for (int s = 0; s <= 37; ++s)
        v.push_back(s);
    return v;
}();
const std::vector<int> kPunches{-1, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14};
const std::vector<int> kFolds{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Reads a cell's space-separated numbers into a set. Reading stops at the first text that is not a
// number, and "" gives an empty set.
std::set<int> Numbers(const std::string& text) {
    std::set<int> out;
    std::istringstream in(text);
    for (int n; in >> n;)
        out.insert(n);
    return out;
}

// The finishing tables as the product documents them, one row per staple: the folds it allows among 7, 8 and
// 12, and the punches it allows. Staples 9 and 18 to 31 allow none.
const std::map<int, std::pair<std::string, std::string>> kDocumentedStapleRows{
    {1, {"7 8", "1 3"}}, {2, {"7", "2 3"}},  {3, {"8", "1 4"}}, {4, {"7 8", "2 4"}}, {5, {"7", "3"}},
    {6, {"8", "4"}},     {7, {"8", "1"}},    {8, {"7", "2"}},   {10, {"7", "3"}},    {11, {"8", "4"}},
    {12, {"8", "1"}},    {13, {"7", "2"}},   {14, {"7", "3"}},  {15, {"8", "4"}},    {16, {"8", "1"}},
    {17, {"7", "2"}},    {32, {"7", "3"}},   {33, {"8", "4"}},  {34, {"8", "1"}},    {35, {"7", "2"}},
    {36, {"12", "13"}},  {37, {"12", "13"}},
};
// Punch against fold; the portrait punches 9..12 take the rules of the sides 1..4.
const std::map<int, int> kDocumentedPunchFold{{1, 8}, {2, 7},  {3, 7},  {4, 8}, {13, 12},
                                              {9, 8}, {10, 7}, {11, 7}, {12, 8}};
// Maps the portrait punches to their sides (for example 11 to 3) and returns every other value as
// is.
int PlainPunch(int punch) {
    return punch >= 9 && punch <= 12 ? punch - 8 : punch;
}

// A staple or fold of 0 or below is allowed with anything. Otherwise the staple needs a row that
// lists the fold: staple 36 allows fold 12 but not 7. Staples without a row, such as 9, 18 or 38,
// allow no positive fold.
bool ExpectedStapleFold(int staple, int fold) {
    if (staple <= 0 || fold <= 0)
        return true;
    auto row = kDocumentedStapleRows.find(staple);
    return row != kDocumentedStapleRows.end() && Numbers(row->second.first).contains(fold);
}
// The punch is compared after PlainPunch. So staple 1, whose row lists 1 and 3, allows punch 11 as
// well as punch 3.
bool ExpectedStaplePunch(int staple, int punch) {
    if (staple <= 0 || punch <= 0)
        return true;
    auto row = kDocumentedStapleRows.find(staple);
    return row != kDocumentedStapleRows.end() && Numbers(row->second.second).contains(PlainPunch(punch));
}
// Each punch with a row allows exactly one positive fold, for example punch 10 only fold 7.
// Punches 5, 8 and 14 have no row and allow only folds of 0 or below.
bool ExpectedPunchFold(int punch, int fold) {
    if (punch <= 0 || fold <= 0)
        return true;
    auto row = kDocumentedPunchFold.find(punch);
    return row != kDocumentedPunchFold.end() && row->second == fold;
}

// Uses the full value lists, so values outside what the lists show are checked as well.
TEST(FinishingTables, StapleAgainstFoldForEveryPair) {
    for (int staple : kStaples)
        for (int fold : kFolds)
            EXPECT_EQ(rules::IsStapleFoldAllowed(staple, fold), ExpectedStapleFold(staple, fold))
                << "staple " << staple << " fold " << fold;
}

TEST(FinishingTables, StapleAgainstPunchForEveryPair) {
    for (int staple : kStaples)
        for (int punch : kPunches)
            EXPECT_EQ(rules::IsStaplePunchAllowed(staple, punch), ExpectedStaplePunch(staple, punch))
                << "staple " << staple << " punch " << punch;
}

TEST(FinishingTables, PunchAgainstFoldForEveryPair) {
    for (int punch : kPunches)
        for (int fold : kFolds)
            EXPECT_EQ(rules::IsPunchFoldAllowed(punch, fold), ExpectedPunchFold(punch, fold))
                << "punch " << punch << " fold " << fold;
}

// Perfect binding above 0 is allowed only when staple, punch and fold are all 0 or below. So pb 2
// with fold 7 is refused, while pb 2 with fold -1 is allowed.
TEST(FinishingTables, PerfectBindingExcludesEveryOtherFinishing) {
    for (int pb : {-1, 0, 1, 2, 100})
        for (int staple : {-1, 0, 1})
            for (int punch : {-1, 0, 3})
                for (int fold : {-1, 0, 7}) {
                    const bool others = staple > 0 || punch > 0 || fold > 0;
                    EXPECT_EQ(rules::IsPerfectBindingAllowed({staple, punch, fold, pb}), pb <= 0 || !others)
                        << pb << " " << staple << " " << punch << " " << fold;
                }
}

// Staple 9 has no documented row, so it allows only punches and folds of 0 or below.
TEST(FinishingTables, SaddleStitchGoesWithNoPunchAndNoFold) {
    for (int punch : kPunches)
        EXPECT_EQ(rules::IsStaplePunchAllowed(9, punch), punch <= 0) << punch;
    for (int fold : kFolds)
        EXPECT_EQ(rules::IsStapleFoldAllowed(9, fold), fold <= 0) << fold;
}

// For every combination and every changed option: the result is compatible, the changed option keeps its
// value, a compatible combination is left exactly as it was, and only options are reset (never changed to
// another non-zero value).
TEST(FinishingResolver, EveryCombinationEndsCompatibleAndKeepsTheChangedOption) {
    // Shorter lists than the table tests keep the five nested loops to 11 × 9 × 7 × 2 × 4 = 5544
    // resolutions.
    const std::vector<int> staples{-1, 0, 1, 2, 3, 4, 5, 9, 14, 18, 36};
    const std::vector<int> punches{-1, 0, 1, 2, 3, 4, 9, 12, 13};
    const std::vector<int> folds{-1, 0, 1, 7, 8, 11, 12};
    for (int staple : staples)
        for (int punch : punches)
            for (int fold : folds)
                for (int pb : {0, 3})
                    for (FinishingOptionT changed :
                         {FinishingOptionT::Staple, FinishingOptionT::Punch, FinishingOptionT::Fold,
                          FinishingOptionT::PerfectBinding}) {
                        const FinishingValues in{staple, punch, fold, pb};
                        const auto r = rules::ResolveFinishingConflicts(in, changed);
                        // Adds the combination to every failure below, since the expectations
                        // themselves print no message.
                        SCOPED_TRACE(::testing::Message() << staple << " " << punch << " " << fold << " "
                                                          << pb << " changed " << static_cast<int>(changed));
                        EXPECT_TRUE(rules::AreFinishingValuesCompatible(r.values));
                        EXPECT_EQ(r.values[changed], in[changed]);
                        // A conflict must be reported exactly when the input is incompatible by
                        // AreFinishingValuesCompatible itself.
                        EXPECT_EQ(r.conflict, !rules::AreFinishingValuesCompatible(in));
                        // A compatible input must come back unchanged, -1 values included.
                        if (!r.conflict) {
                            EXPECT_EQ(r.values, in);
                        }
                        // Each option is either kept or set to 0, so no option ever moves to a
                        // different non-zero value.
                        for (FinishingOptionT o : {FinishingOptionT::Staple, FinishingOptionT::Punch,
                                                   FinishingOptionT::Fold, FinishingOptionT::PerfectBinding})
                            EXPECT_TRUE(r.values[o] == in[o] || r.values[o] == 0);
                        // In a conflict, the option offered its "none" value is never the one just
                        // changed, and the last option reset holds 0.
                        if (r.conflict) {
                            EXPECT_NE(r.c.option, changed);
                            EXPECT_EQ(r.values[r.lastReset], 0);
                        }
                    }
}

// One resolution: the input, the changed option, whether it conflicts, the values expected after
// it, the three message mentions, and the option reset last.
struct ResolveCase {
    const char* name;
    FinishingValues in;
    FinishingOptionT changed;
    bool conflict;
    FinishingValues out;
    // the message: A, B, C as (option, value), the option whose "none" text is the new value
    rules::FinishingMention a, b, c;
    // Read only for conflicts, so the S in compatible rows is never compared.
    FinishingOptionT lastReset;
};

constexpr auto S = FinishingOptionT::Staple;
constexpr auto P = FinishingOptionT::Punch;
constexpr auto F = FinishingOptionT::Fold;
constexpr auto B = FinishingOptionT::PerfectBinding;

// Traced: {1, 2, 0, 0} resets the staple when the punch changed, but resets the punch when the
// staple changed. Mention a is the perfect binding in every row it takes part in. In the row where
// a fold resets three options, c names the perfect binding while the last reset is the staple, so
// c and lastReset need not agree.
const ResolveCase kResolveCases[] = {
    {"staple top left with punch top stands", {1, 3, 0, 0}, P, false, {1, 3, 0, 0}, {}, {}, {}, S},
    {"punch right against staple top left resets the staple",
     {1, 2, 0, 0},
     P,
     true,
     {0, 2, 0, 0},
     {S, 1},
     {P, 2},
     {S, 1},
     S},
    {"staple top left against punch right resets the punch",
     {1, 2, 0, 0},
     S,
     true,
     {1, 0, 0, 0},
     {S, 1},
     {P, 2},
     {P, 2},
     P},
    {"Z fold left with staple bottom left stands", {3, 0, 8, 0}, F, false, {3, 0, 8, 0}, {}, {}, {}, S},
    {"Z fold left against staple top right resets the staple",
     {2, 0, 8, 0},
     F,
     true,
     {0, 0, 8, 0},
     {S, 2},
     {F, 8},
     {S, 2},
     S},
    {"staple against fold resets the fold", {2, 0, 8, 0}, S, true, {2, 0, 0, 0}, {S, 2}, {F, 8}, {F, 8}, F},
    {"fold against punch resets the punch", {0, 1, 7, 0}, F, true, {0, 0, 7, 0}, {P, 1}, {F, 7}, {P, 1}, P},
    {"punch against fold resets the fold", {0, 1, 7, 0}, P, true, {0, 1, 0, 0}, {P, 1}, {F, 7}, {F, 7}, F},
    {"two resets: the message names the last pair",
     {3, 1, 7, 0},
     F,
     true,
     {0, 0, 7, 0},
     {S, 3},
     {F, 7},
     {S, 3},
     S},
    {"perfect binding resets staple and fold; the message names the fold",
     {1, 0, 7, 2},
     B,
     true,
     {0, 0, 0, 2},
     {B, 2},
     {F, 7},
     {F, 7},
     F},
    {"a staple resets the perfect binding", {1, 0, 0, 2}, S, true, {1, 0, 0, 0}, {B, 2}, {S, 1}, {B, 2}, B},
    {"a fold resets perfect binding, punch and staple",
     {1, 3, 7, 2},
     F,
     true,
     {0, 0, 7, 0},
     {B, 2},
     {F, 7},
     {B, 2},
     S},
    {"values the lists cannot show never conflict",
     {-1, -1, -1, -1},
     S,
     false,
     {-1, -1, -1, -1},
     {},
     {},
     {},
     S},
    {"an empty fold list counts as no fold", {9, 0, -1, 0}, S, false, {9, 0, -1, 0}, {}, {}, {}, S},
};

TEST(FinishingResolver, Cases) {
    for (const ResolveCase& c : kResolveCases) {
        SCOPED_TRACE(c.name);
        const auto r = rules::ResolveFinishingConflicts(c.in, c.changed);
        EXPECT_EQ(r.conflict, c.conflict);
        EXPECT_EQ(r.values, c.out);
        // Mentions and the last reset are compared only for conflicts.
        if (!c.conflict)
            continue;
        EXPECT_EQ(r.a.option, c.a.option);
        EXPECT_EQ(r.a.value, c.a.value);
        EXPECT_EQ(r.b.option, c.b.option);
        EXPECT_EQ(r.b.value, c.b.value);
        EXPECT_EQ(r.c.option, c.c.option);
        EXPECT_EQ(r.c.value, c.c.value);
        EXPECT_EQ(r.lastReset, c.lastReset);
    }
}

std::string TestValueText(FinishingOptionT option, int value) {
    static const std::map<std::pair<FinishingOptionT, int>, std::string> texts{
        {{S, 0}, "しない"}, {{S, 1}, "左上１ヵ所"},    {{P, 0}, "しない"},
        {{P, 2}, "右"},     {{F, 0}, "しない"},        {{F, 7}, "Z 折り（右とじ/上とじ）"},
        {{B, 0}, "しない"}, {{B, 2}, "設定ファイル2"},
    };
    auto it = texts.find({option, value});
    return it == texts.end() ? "?" : testsupport::Cp932(it->second);
}

TEST(FinishingResolver, MessageNamesTheOptionToResetAndItsNewValue) {
    // The same resolution as in the table, where the changed punch resets staple 1. The first line
    // names A and B with their value texts, and the second names C with its value and the value-0
    // text.
    const auto r = rules::ResolveFinishingConflicts({1, 2, 0, 0}, P);
    EXPECT_EQ(rules::FormatFinishingConflictMessage(r, TestValueText),
              testsupport::Cp932("ホチキス「左上１ヵ所」とパンチ「右」を同時に指定できません。\n"
                                 "ホチキス「左上１ヵ所」を「しない」に変更しますか？"));

    const auto pb = rules::ResolveFinishingConflicts({1, 0, 7, 2}, B);
    // Seven inserts in order: A's option name and value, B's, C's, then the value-0 text. The
    // option names come from the function, not from TestValueText.
    const auto inserts = rules::FinishingConflictInserts(pb, TestValueText);
    const char* expected[] = {"くるみ製本", "設定ファイル2",           "紙折り", "Z 折り（右とじ/上とじ）",
                              "紙折り",     "Z 折り（右とじ/上とじ）", "しない"};
    for (size_t i = 0; i < inserts.size(); ++i)
        EXPECT_EQ(inserts[i], testsupport::Cp932(expected[i])) << i;
}

} // namespace
