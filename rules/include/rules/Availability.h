#pragma once
// Whether an option can be set under the values a print-option record holds now. The answer comes from one
// fixed table of rules over other options' values (compiled in; nothing reads it from a file or changes it):
// - an exclusion rule makes its option unavailable while the dependency option has the rule's value;
// - an option with requirement rules is available only while at least one of them holds.
// Values are compared as the decimal texts GetOptionValue gives, byte for byte: an unset option ("-1") and
// any text that is not the exact decimal of a rule value never match.
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace rules {

enum class AvailabilityRuleKindT : std::uint8_t {
    RuleKind_Exclude, // unavailable while the dependency has the value
    RuleKind_Require, // one of the key's requirement rules must hold
};

struct AvailabilityRule {
    std::string_view key;        // the option the rule governs
    std::string_view dependency; // the option whose value the rule reads; never the key itself
    std::string_view value;      // decimal text of a non-negative integer, no sign, no leading zeros
    AvailabilityRuleKindT kind;
};

// The whole table (2,503 rules), grouped by key; within a key, exclusion rules first, each kind by
// dependency.
std::span<const AvailabilityRule> GetAvailabilityRuleTable() noexcept;
// The rules of one key (keys compare byte for byte, as KeyIs does); empty for a key that no rule names.
std::span<const AvailabilityRule> GetAvailabilityRules(std::string_view key) noexcept;

} // namespace rules

// Whether the option `key` is unavailable on `record` by the exclusion rules of `partner` alone: a rule of
// `partner` holds it out, no rule of another option does, and its requirements (if any) hold. (A record that
// holds both sides of a mutual exclusion has each side held out by the other alone.)
bool IsHeldOutOnlyBy(const ddb::CPrintOption* record, std::string_view key, std::string_view partner,
                     PrinterModelT printerModel);

// 1 when the option `key` is available on `record`, else 0. A null record, and a key that no rule names,
// give 1. The printer model type and the sheet mode take no part in the answer (callers pass the sheet's
// mode, -1 or 0). Reads the record only; safe to call concurrently as long as nobody writes the record.
int IsOptionAvailable(const ddb::CPrintOption* record, std::string_view key, PrinterModelT printerModel,
                      int sheetMode);
