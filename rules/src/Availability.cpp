#include "rules/Availability.h"

#include "AvailabilityRuleTable.h"
#include "optionmodel/OptionValues.h"
#include "platform/Hash.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace rules {
namespace {

// The expanded rules sorted by (key, kind, dependency, value), so that the rules of a key form one run and
// the rules of one dependency stand together within it; GetAvailabilityRules finds the run of a key through
// the hash index (a key without rules costs one or two probes).
struct RuleIndex {
    struct KeyRun {
        std::string_view key;
        std::size_t first;
        std::size_t count;
    };

    std::array<AvailabilityRule, detail::kRuleCount> rules{};
    std::vector<KeyRun> runs;
    // Open-addressing hash of the keys: slot -> position in runs, kEmpty when free. Most keys asked about
    // have no rules, so a miss must be as cheap as a hit.
    static constexpr std::size_t kSlots = 1024;
    static constexpr std::uint16_t kEmpty = 0xFFFF;
    std::array<std::uint16_t, kSlots> slots{};

    static std::size_t Hash(std::string_view key) noexcept { return platform::Fnv1a32(key) & (kSlots - 1); }

    const KeyRun* Find(std::string_view key) const noexcept {
        std::size_t slot = Hash(key);
        for (std::size_t probe = 0; probe < kSlots; ++probe, slot = (slot + 1) & (kSlots - 1)) {
            const std::uint16_t at = slots[slot];
            if (at == kEmpty)
                return nullptr;
            if (runs[at].key == key)
                return &runs[at];
        }
        return nullptr;
    }

    RuleIndex() {
        std::size_t n = 0;
        detail::ForEachRowRule(
            [&](std::string_view key, std::string_view dependency, int value, AvailabilityRuleKindT kind) {
                rules[n++] = AvailabilityRule{key, dependency, detail::kNumberTexts.Text(value), kind};
            });
        std::sort(rules.begin(), rules.end(), [](const AvailabilityRule& a, const AvailabilityRule& b) {
            // Value texts have no leading zeros: shorter is smaller, equal lengths compare as texts.
            return std::tuple(a.key, a.kind, a.dependency, a.value.size(), a.value) <
                   std::tuple(b.key, b.kind, b.dependency, b.value.size(), b.value);
        });
        for (std::size_t i = 0; i < rules.size(); ++i) {
            if (i == 0 || rules[i].key != rules[i - 1].key)
                runs.push_back(KeyRun{rules[i].key, i, 0});
            ++runs.back().count;
        }
        static_assert(detail::kRuleCount < kEmpty);
        slots.fill(kEmpty);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            std::size_t slot = Hash(runs[i].key);
            while (slots[slot] != kEmpty)
                slot = (slot + 1) & (kSlots - 1);
            slots[slot] = static_cast<std::uint16_t>(i);
        }
    }

    static const RuleIndex& Get() {
        static const RuleIndex index;
        return index;
    }
};

} // namespace

std::span<const AvailabilityRule> GetAvailabilityRuleTable() noexcept {
    return RuleIndex::Get().rules;
}

std::span<const AvailabilityRule> GetAvailabilityRules(std::string_view key) noexcept {
    const RuleIndex& index = RuleIndex::Get();
    const RuleIndex::KeyRun* run = index.Find(key);
    if (run == nullptr)
        return {};
    return std::span<const AvailabilityRule>(index.rules).subspan(run->first, run->count);
}

} // namespace rules

namespace {

// How the rules of `key` judge the record: whether an exclusion rule of `partner` holds the option out,
// whether one of another option does, and whether its requirements (if any) hold.
struct RulesVerdict {
    bool heldOutByPartner = false;
    bool heldOutByOther = false;
    bool requirementsHeld = true;
};
RulesVerdict JudgeRules(const ddb::CPrintOption& record, std::string_view key, std::string_view partner,
                        PrinterModelT printerModel) {
    RulesVerdict verdict;
    bool hasRequirement = false;
    bool requirementHeld = false;
    // Rules of one dependency stand together, so each dependency is read once per run of its rules.
    std::string_view readKey;
    std::string value;
    for (const rules::AvailabilityRule& rule : rules::GetAvailabilityRules(key)) {
        if (readKey.data() == nullptr || rule.dependency != readKey) {
            value = GetOptionValue(&record, rule.dependency, printerModel);
            readKey = rule.dependency;
        }
        const bool equal = value == rule.value;
        if (rule.kind == rules::AvailabilityRuleKindT::RuleKind_Exclude) {
            bool& heldOut = rule.dependency == partner ? verdict.heldOutByPartner : verdict.heldOutByOther;
            heldOut = heldOut || equal;
        } else {
            hasRequirement = true;
            requirementHeld = requirementHeld || equal;
        }
    }
    verdict.requirementsHeld = !hasRequirement || requirementHeld;
    return verdict;
}

} // namespace

int IsOptionAvailable(const ddb::CPrintOption* record, std::string_view key, PrinterModelT printerModel,
                      int /*sheetMode*/) {
    if (record == nullptr)
        return 1;
    const RulesVerdict verdict = JudgeRules(*record, key, {}, printerModel);
    return !verdict.heldOutByPartner && !verdict.heldOutByOther && verdict.requirementsHeld ? 1 : 0;
}

bool IsHeldOutOnlyBy(const ddb::CPrintOption* record, std::string_view key, std::string_view partner,
                     PrinterModelT printerModel) {
    if (record == nullptr)
        return false;
    const RulesVerdict verdict = JudgeRules(*record, key, partner, printerModel);
    return verdict.heldOutByPartner && !verdict.heldOutByOther && verdict.requirementsHeld;
}
