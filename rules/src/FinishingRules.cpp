/*
 * Decides which staple, punch, fold and perfect-binding values may go together and resolves a
 * conflict after one of them changes. The three pair rules use allowed-pair tables, in which a
 * value of zero or below means none and is always allowed; perfect binding excludes all three
 * other options. ResolveFinishingConflicts applies the pair rules in a fixed order and then the
 * perfect-binding rule. It resets options to 0 and records three mentions (a, b, c) and the last
 * option reset. FinishingConflictInserts and FormatFinishingConflictMessage turn that resolution
 * into seven message inserts and the formatted message.
 */
#include "rules/FinishingRules.h"

#include "platform/MessageFormat.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

namespace rules {
namespace {

// One allowed combination of two options' values. Pairs with a 0 (none) are allowed without a row.
struct AllowedPair {
    int first;
    int second;
};

// Staple against fold: (staple, fold).
constexpr AllowedPair kStapleFold[] = {
    {1, 7},  {1, 8},  {2, 7},  {3, 8},  {4, 7},  {4, 8},  {5, 7},   {6, 8},
    {7, 8},  {8, 7},  {10, 7}, {11, 8}, {12, 8}, {13, 7}, {14, 7},  {15, 8},
    {16, 8}, {17, 7}, {32, 7}, {33, 8}, {34, 8}, {35, 7}, {36, 12}, {37, 12},
};

// Staple against punch: (staple, punch).
constexpr AllowedPair kStaplePunch[] = {
    {1, 1},  {1, 3},  {2, 2},  {2, 3},  {3, 1},  {3, 4},  {4, 2},   {4, 4},   {5, 3},
    {6, 4},  {7, 1},  {8, 2},  {10, 3}, {11, 4}, {12, 1}, {13, 2},  {14, 3},  {15, 4},
    {16, 1}, {17, 2}, {32, 3}, {33, 4}, {34, 1}, {35, 2}, {36, 13}, {37, 13},
};

// Punch against fold: (punch, fold).
constexpr AllowedPair kPunchFold[] = {{1, 8}, {2, 7}, {3, 7}, {4, 8}, {13, 12}};

// The portrait punch values, which a stored record may hold, share the rules of the plain punch sides.
constexpr AllowedPair kPunchSameAs[] = {{9, 1}, {10, 2}, {11, 3}, {12, 4}};

// Punch values 9 to 12 are checked as 1 to 4, and all other values as they are. Example:
// IsStaplePunchAllowed(2, 11) checks (2, 3), which is allowed.
int PunchRuleValue(int punch) {
    const auto* it =
        std::ranges::find_if(kPunchSameAs, [punch](const AllowedPair& row) { return row.first == punch; });
    return it == std::end(kPunchSameAs) ? punch : it->second;
}

bool IsNone(int value) {
    return value <= 0;
}

bool PairAllowed(std::span<const AllowedPair> table, int first, int second) {
    if (IsNone(first) || IsNone(second))
        return true;
    return std::ranges::any_of(table, [first, second](const AllowedPair& row) {
        return row.first == first && row.second == second;
    });
}

// The options perfect binding excludes, and in which order the resolver resets them, by the changed option.
struct PerfectBindingResetRow {
    FinishingOptionT changed;
    std::array<FinishingOptionT, 3> resets;
    bool mentionOther; // C names the other option of the message (B) instead of perfect binding (A)
};
constexpr PerfectBindingResetRow kPerfectBindingResets[] = {
    {FinishingOptionT::Staple,
     {FinishingOptionT::PerfectBinding, FinishingOptionT::Punch, FinishingOptionT::Fold},
     false},
    {FinishingOptionT::Punch,
     {FinishingOptionT::PerfectBinding, FinishingOptionT::Staple, FinishingOptionT::Fold},
     false},
    {FinishingOptionT::Fold,
     {FinishingOptionT::PerfectBinding, FinishingOptionT::Punch, FinishingOptionT::Staple},
     false},
    {FinishingOptionT::PerfectBinding,
     {FinishingOptionT::Staple, FinishingOptionT::Punch, FinishingOptionT::Fold},
     true},
};

// Label string of each option, by FinishingOptionT.
constexpr unsigned kLabelIds[] = {IDS_FINISHING_LABEL_STAPLE, IDS_FINISHING_LABEL_PUNCH,
                                  IDS_FINISHING_LABEL_FOLD, IDS_FINISHING_LABEL_PERFECT_BINDING};

} // namespace

int& FinishingValues::operator[](FinishingOptionT option) {
    // The PerfectBinding case, and any value outside the four cases, reach the final return.
    switch (option) {
        case FinishingOptionT::Staple:
            return staple;
        case FinishingOptionT::Punch:
            return punch;
        case FinishingOptionT::Fold:
            return fold;
        case FinishingOptionT::PerfectBinding:
            break;
    }
    return perfectBinding;
}

int FinishingValues::operator[](FinishingOptionT option) const {
    // The non-const version is reused here, and the value is returned by copy.
    return const_cast<FinishingValues&>(*this)[option];
}

bool IsStapleFoldAllowed(int staple, int fold) {
    return PairAllowed(kStapleFold, staple, fold);
}

bool IsStaplePunchAllowed(int staple, int punch) {
    return PairAllowed(kStaplePunch, staple, PunchRuleValue(punch));
}

bool IsPunchFoldAllowed(int punch, int fold) {
    return PairAllowed(kPunchFold, PunchRuleValue(punch), fold);
}

bool IsPerfectBindingAllowed(const FinishingValues& values) {
    // Perfect binding is allowed only when it is none or when staple, punch and fold are all none.
    return IsNone(values.perfectBinding) ||
           (IsNone(values.staple) && IsNone(values.punch) && IsNone(values.fold));
}

bool AreFinishingValuesCompatible(const FinishingValues& values) {
    return IsPunchFoldAllowed(values.punch, values.fold) && IsStapleFoldAllowed(values.staple, values.fold) &&
           IsStaplePunchAllowed(values.staple, values.punch) && IsPerfectBindingAllowed(values);
}

FinishingResolution ResolveFinishingConflicts(const FinishingValues& current, FinishingOptionT changed) {
    FinishingResolution r;
    r.values = current;
    FinishingValues& v = r.values;
    // Mentions capture the value before any reset, so the message shows the conflicting values and
    // not the zeros.
    auto mention = [&v](FinishingOptionT option) { return FinishingMention{option, v[option]}; };
    auto reset = [&r, &v](FinishingOptionT option) {
        v[option] = 0;
        r.lastReset = option;
    };

    // The three pairs, in this order, each on what the step before left. Of a pair, the option that did not
    // change is reset; when neither changed, the first of the pair is.
    struct PairStep {
        FinishingOptionT first, second;
        bool (*allowed)(int, int);
    };
    constexpr PairStep kPairSteps[] = {
        {FinishingOptionT::Punch, FinishingOptionT::Fold, &IsPunchFoldAllowed},
        {FinishingOptionT::Staple, FinishingOptionT::Fold, &IsStapleFoldAllowed},
        {FinishingOptionT::Staple, FinishingOptionT::Punch, &IsStaplePunchAllowed},
    };
    // Example: with Staple changed, staple 1 and punch 2 fail the third pair (kStaplePunch has
    // only (1,1) and (1,3) for staple 1). c becomes b, punch is reset, and lastReset is Punch.
    for (const PairStep& step : kPairSteps) {
        if (step.allowed(v[step.first], v[step.second]))
            continue;
        r.conflict = true;
        r.a = mention(step.first);
        r.b = mention(step.second);
        // c is always the option being reset.
        r.c = changed == step.first ? r.b : r.a;
        reset(r.c.option);
    }

    if (!IsPerfectBindingAllowed(v)) {
        r.conflict = true;
        r.a = mention(FinishingOptionT::PerfectBinding);
        // b ends up as the last set option in the order staple, punch, fold.
        for (FinishingOptionT option :
             {FinishingOptionT::Staple, FinishingOptionT::Punch, FinishingOptionT::Fold})
            if (!IsNone(v[option]))
                r.b = mention(option);
        // Every FinishingOptionT value has a row in kPerfectBindingResets, so row is never the
        // end.
        const auto* row =
            std::ranges::find_if(kPerfectBindingResets,
                                 [changed](const PerfectBindingResetRow& x) { return x.changed == changed; });
        r.c = row->mentionOther ? r.b : r.a;
        // Each still-set option in the row is reset, which clears every option except the changed
        // one. Example: with Staple changed and perfect binding 1, perfect binding is reset, and c
        // mentions it.
        for (FinishingOptionT option : row->resets)
            if (!IsNone(v[option]))
                reset(option);
    }
    return r;
}

unsigned FinishingLabelId(FinishingOptionT option) {
    // The index is the enum's value, so the label table must keep the enum's order: Staple, Punch,
    // Fold, PerfectBinding.
    return kLabelIds[static_cast<int>(option)];
}

std::array<std::string, 7> FinishingConflictInserts(const FinishingResolution& resolution,
                                                    const FinishingValueTextFn& valueText) {
    auto label = [](const FinishingMention& m) {
        return platform::LoadResString(FinishingLabelId(m.option));
    };
    const FinishingResolution& r = resolution;
    // The order is the labels and values of a, b and c, then the text of value 0 for the last
    // reset option, which is the value it was reset to.
    return {label(r.a),
            valueText(r.a.option, r.a.value),
            label(r.b),
            valueText(r.b.option, r.b.value),
            label(r.c),
            valueText(r.c.option, r.c.value),
            valueText(r.lastReset, 0)};
}

std::string FormatFinishingConflictMessage(const FinishingResolution& resolution,
                                           const FinishingValueTextFn& valueText) {
    const std::array<std::string, 7> inserts = FinishingConflictInserts(resolution, valueText);
    // The views point into inserts, which outlives the format call.
    std::array<std::string_view, 7> views;
    std::ranges::copy(inserts, views.begin());
    return platform::FormatPositional(platform::LoadResString(IDS_FINISHING_CONFLICT), views);
}

} // namespace rules
