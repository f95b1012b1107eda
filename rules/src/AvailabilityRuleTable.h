#pragma once
// Expansion of the availability rows into rules: one rule per option and value. The walk and the counts are
// compile-time; Availability.cpp sorts the expanded rules once into runs by key. Private to the rules library
// and its tests.
#include "AvailabilityRuleRows.h"
#include "rules/Availability.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rules::detail {

// Calls f for every piece of text between separators (empty pieces skipped).
template <class F> constexpr void ForEachPiece(std::string_view text, char separator, F&& f) {
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t next = text.find(separator, pos);
        if (next == std::string_view::npos)
            next = text.size();
        if (next > pos)
            f(text.substr(pos, next - pos));
        pos = next + 1;
    }
}

constexpr int ParseRowNumber(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            throw "availability rows: bad number"; // stops the compile-time expansion
        value = value * 10 + (c - '0');
    }
    return text.empty() ? throw "availability rows: empty number" : value;
}

// Calls f for every number of a value list such as "0-10,20-24".
template <class F> constexpr void ForEachRowValue(std::string_view values, F&& f) {
    ForEachPiece(values, ',', [&](std::string_view piece) {
        const std::size_t dash = piece.find('-');
        const int first = ParseRowNumber(piece.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : ParseRowNumber(piece.substr(dash + 1));
        for (int v = first; v <= last; ++v)
            f(v);
    });
}

// Calls f(key, dependency, value, kind) for every rule of every row.
template <class F> constexpr void ForEachRowRule(F&& f) {
    for (const ExclusionRow& row : kExclusionRows)
        ForEachPiece(row.keys, ' ', [&](std::string_view key) {
            ForEachRowValue(row.values, [&](int v) {
                f(key, row.dependency, v, AvailabilityRuleKindT::RuleKind_Exclude);
            });
        });
    for (const RequirementRow& row : kRequirementRows)
        ForEachPiece(row.keys, ' ', [&](std::string_view key) {
            ForEachPiece(row.conditions, ';', [&](std::string_view condition) {
                const std::size_t eq = condition.find('=');
                const std::string_view dependency = condition.substr(0, eq);
                ForEachRowValue(condition.substr(eq + 1), [&](int v) {
                    f(key, dependency, v, AvailabilityRuleKindT::RuleKind_Require);
                });
            });
        });
}

constexpr std::size_t CountRowRules() {
    std::size_t n = 0;
    ForEachRowRule([&](std::string_view, std::string_view, int, AvailabilityRuleKindT) { ++n; });
    return n;
}

constexpr int MaxRowValue() {
    int max = 0;
    ForEachRowRule(
        [&](std::string_view, std::string_view, int v, AvailabilityRuleKindT) { max = std::max(max, v); });
    return max;
}

inline constexpr std::size_t kRuleCount = CountRowRules();
inline constexpr int kMaxRuleValue = MaxRowValue();

// The decimal texts of 0 .. kMaxRuleValue, each in a slot of its own, for the rules' value views.
struct NumberTexts {
    static constexpr std::size_t Slot = 8;
    char data[(kMaxRuleValue + 1) * Slot] = {};
    std::size_t length[kMaxRuleValue + 1] = {};

    constexpr NumberTexts() {
        for (int v = 0; v <= kMaxRuleValue; ++v) {
            char digits[Slot] = {};
            std::size_t n = 0;
            int x = v;
            do {
                digits[n++] = static_cast<char>('0' + x % 10);
                x /= 10;
            } while (x != 0);
            for (std::size_t i = 0; i < n; ++i)
                data[v * Slot + i] = digits[n - 1 - i];
            length[v] = n;
        }
    }
    constexpr std::string_view Text(int v) const { return {data + v * Slot, length[v]}; }
};
inline constexpr NumberTexts kNumberTexts{};

} // namespace rules::detail
