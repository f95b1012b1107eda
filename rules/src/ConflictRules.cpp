/*
 * Decides whether two option values conflict by scanning a static table of rows, and picks the
 * value a conflicting option should change to. Each row matches a first key, a blank-separated
 * list of second keys, value lists that may be inverted ("any but"), a set of printer models, and
 * extra conditions on other values of the same record. The replacement is a default paper weight
 * derived from the paper type, a toggled switch value, or the value in a defaults record.
 * JoinCaptionPath rebuilds a caption from separator-split parts without splitting double-byte
 * characters.
 */
#include "rules/ConflictRules.h"

#include "ConflictRuleTable.h"

#include "catalog/AllowedValues.h"
#include "optionmodel/OptionValues.h"
#include "platform/CodePage.h"

#include <charconv>
#include <string>

namespace {

using rules::detail::ConflictRow;
using rules::detail::ConflictValues;

// Whether text is one of the blank-separated entries of list (exact bytes).
bool ListHas(std::string_view list, std::string_view text) {
    // A single blank separates entries, so two adjacent blanks yield an empty entry that matches
    // an empty text. An empty list matches nothing. Example: list "1 2 3" and text "2" take the
    // entries "1" and then "2", which matches.
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t end = list.find(' ', pos);
        if (end == std::string_view::npos)
            end = list.size();
        if (list.substr(pos, end - pos) == text)
            return true;
        pos = end + 1;
    }
    return false;
}

// Every text that an "any but" list does not name meets it: the empty text and "-1" (unset) too.
bool ValuesMatch(const ConflictValues& values, std::string_view value) {
    // With anyBut false, the value must be listed; with anyBut true, it must not be.
    return ListHas(values.texts, value) != values.anyBut;
}

bool ModelMatches(const ModelSet& models, PrinterModelT model) {
    // A row with no models applies to every model.
    return models.IsEmpty() || models.Has(model);
}

bool RowHolds(const ConflictRow& row, const ddb::CPrintOption* record, std::string_view secondKey,
              std::string_view firstValue, std::string_view secondValue, PrinterModelT model) {
    if (!ListHas(row.secondKeys, secondKey) || !ValuesMatch(row.firstValues, firstValue) ||
        !ValuesMatch(row.secondValues, secondValue) || !ModelMatches(row.models, model))
        return false;
    // Each condition with a key requires the record's current value for that key to be one of the
    // condition's texts. A condition with an empty key is skipped.
    for (const auto& condition : row.conditions)
        if (!condition.key.empty() && !ListHas(condition.texts, GetOptionValue(record, condition.key, model)))
            return false;
    return true;
}

std::string DefaultWeightText(const ddb::CPrintOption* record, std::string_view paperTypeKey,
                              PrinterModelT model) {
    const std::string paperType = GetOptionValue(record, paperTypeKey, model);
    int code = -1;
    // On a non-numeric or empty paper type, from_chars leaves code at -1, and that -1 is passed on
    // as the paper type.
    std::from_chars(paperType.data(), paperType.data() + paperType.size(), code);
    return std::to_string(GetDefaultPaperWeight(code, model));
}

} // namespace

int OptionConflictRules(const ddb::CPrintOption* record, std::string_view firstKey,
                        std::string_view secondKey, std::string_view firstValue, std::string_view secondValue,
                        PrinterModelT model) {
    // The first row that matches the first key and holds decides the result: 1 for a conflict, 0
    // when no row holds.
    for (const ConflictRow& row : rules::detail::kConflictRows)
        if (KeyIs(row.firstKey, firstKey) && RowHolds(row, record, secondKey, firstValue, secondValue, model))
            return 1;
    return 0;
}

std::string GetConflictReplacementValue(const ddb::CPrintOption* record, const ddb::CPrintOption* defaults,
                                        std::string_view key, PrinterModelT model) {
    if (KeyIs(key, "PG_MTWT"))
        return DefaultWeightText(record, "PG_PTYPE", model);
    if (KeyIs(key, "PG_MTWTB"))
        return DefaultWeightText(record, "PG_PTYPEB", model);
    if (KeyIs(key, "OUT_SMX")) {
        // The two-bit switch: 0 off, 1 on, 3 unset (read as -1). On and unset turn it off, off turns it on.
        const std::int32_t read =
            record != nullptr ? record->m_Record.GetSmxField(ddb::SmxFieldT::OUT_SMX) : std::int32_t{-1};
        // With no record, the switch reads as unset. Example: a read of 0 gives "1", a read of 1
        // gives "0", and -1 becomes field 3, which gives "0".
        const std::int32_t field = read < 0 ? 3 : read;
        return field == 1 || field == 3 ? "0" : std::to_string(field + 1);
    }
    // Without a defaults record, the replacement is the empty string.
    return defaults != nullptr ? GetOptionValue(defaults, key, model) : std::string{};
}

int GetDefaultPaperWeight(int paperType, PrinterModelT model) {
    int weight = -1;
    OptionValueList list;
    // Only the weight out-parameter is used, and the list is discarded. If the call leaves weight
    // untouched, -1 is returned.
    GetAllowedValues_PG_MTWT(list, model, paperType, &weight);
    return weight;
}

void JoinCaptionPath(std::string& text, std::string_view separator, std::string_view joiner) {
    std::string joined;
    std::string part;
    const auto flush = [&] {
        if (!part.empty()) {
            joined += part;
            joined += joiner;
            part.clear();
        }
    };
    // Each character found in separator ends the current part. Empty parts are dropped, and every
    // kept part is followed by the joiner, so the result ends with it. Example: "A//B" with
    // separator "/" and joiner ">" gives "A>B>".
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A lead byte and its trail byte are copied together, so a trail byte equal to a separator
        // does not split the part. A lead byte in the last position is handled like any single
        // byte.
        if (platform::IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < text.size()) {
            part += text.substr(i, 2);
            ++i;
        } else if (separator.find(c) != std::string_view::npos) {
            flush();
        } else {
            part += c;
        }
    }
    flush();
    text = std::move(joined);
}
