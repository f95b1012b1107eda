#pragma once
// The data table behind every allowed-value list: rows of (list, model types, variants, values). The first
// row of a list whose model types and variants both match the arguments gives the values; each list ends with
// a row for all model types, which is its default.
#include "catalog/AllowedValues.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace catalog::detail {

// kAllModels also matches types outside 1-20.
inline constexpr ModelSet kAllModels = ModelSet::Every();

// Bit v for variant v; kAnyVariant matches every variant.
constexpr std::uint32_t kAnyVariant = 0xFFFFFFFFu;
constexpr std::uint32_t Variants(std::initializer_list<int> variants) {
    std::uint32_t mask = 0;
    for (int v : variants)
        mask |= 1u << v;
    return mask;
}

// values: the list in display order as written in this system's documents: "a-b" is every value from a to b
// (descending when a > b), items separated by ", "; empty for no values.
struct AllowedRow {
    AllowedListId list;
    ModelSet models;
    std::uint32_t variants;
    std::string_view values;
};

std::span<const AllowedRow> AllowedRows();

// Calls add(value) for each value of a sequence. Answers false, stopping, on a malformed sequence.
template <class AddT> constexpr bool ForEachValue(std::string_view seq, AddT&& add) {
    std::size_t i = 0;
    auto number = [&](std::int32_t& out) {
        if (i >= seq.size() || seq[i] < '0' || seq[i] > '9')
            return false;
        std::int32_t v = 0;
        while (i < seq.size() && seq[i] >= '0' && seq[i] <= '9') {
            v = v * 10 + (seq[i] - '0');
            if (v > 100000)
                return false;
            ++i;
        }
        out = v;
        return true;
    };
    while (i < seq.size()) {
        std::int32_t first = 0;
        if (!number(first))
            return false;
        std::int32_t last = first;
        if (i < seq.size() && seq[i] == '-') {
            ++i;
            if (!number(last))
                return false;
        }
        if (first <= last)
            for (std::int32_t v = first; v <= last; ++v)
                add(v);
        else
            for (std::int32_t v = first; v >= last; --v)
                add(v);
        if (i == seq.size())
            break;
        if (seq.substr(i, 2) != ", ")
            return false;
        i += 2;
        if (i == seq.size())
            return false;
    }
    return true;
}

constexpr bool IsValidSequence(std::string_view seq) {
    return ForEachValue(seq, [](std::int32_t) {});
}

} // namespace catalog::detail
