#pragma once
// Records of the page tests (tests only): the printer model the kit's sheets and records take unless a
// fixture states another, records built from options in text form, the options read back, and whole-record
// comparisons.
#include "optionmodel/Defaults.h"
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"
#include "sheet/PageBindings.h"

#include <charconv>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace pagetest {

// The printer model of the kit's sheets (PageSheet, PageHarness, the invariants) and records (WithValues).
inline constexpr PrinterModelT kDefaultModel = 13;

// Options in text form, as the case tables give them (values in CP932).
using Values = std::vector<std::pair<OptionKey, std::string>>;

// Factory defaults of the printer model with the given options set (text form): any list of (key, value)
// pairs whose value SetOptionValue takes.
template <typename List = Values>
ddb::CPrintOption WithValues(const List& values, PrinterModelT model = kDefaultModel) {
    ddb::CPrintOption record;
    SetDefaultSettings(record, model);
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    return record;
}

// The options set over the record (text form); over a reset record (every byte 0) when none is given.
template <typename List = Values> ddb::CPrintOption With(const List& values, ddb::CPrintOption record = {}) {
    for (const auto& [key, value] : values)
        SetOptionValue(&record, value, key);
    return record;
}

// An option of the record as a number, and as its text form.
template <typename Key> int Value(const ddb::CPrintOption& record, const Key& key) {
    return sheet::RecordInt(record, key);
}
template <typename Key> std::string TextValue(const ddb::CPrintOption& record, const Key& key) {
    return GetOptionValue(&record, key);
}

// Whether the option reads as a whole number (GetOptionValue's decimal integer): every option but the texts;
// a key the record does not know reads as -1, a number too.
inline bool IsWholeNumberOption(OptionKey key) {
    const optionmodel::OptionKeyInfo* info = optionmodel::FindOptionKey(key);
    return info == nullptr || (info->kind != optionmodel::OptionKindT::Text &&
                               info->kind != optionmodel::OptionKindT::ExtensionText);
}

// The option as "KEY=value(expected) " where the record does not hold the expected value; empty where it
// does. A whole-number option is compared as a number (an expected text that is no whole number is held by no
// record); a text option by its bytes, so that "12.50" is not "12" and an empty text is not "-1".
inline std::string Difference(const ddb::CPrintOption& record, OptionKey key, const std::string& expected) {
    const std::string stored = GetOptionValueEx(&record, key);
    bool holds = stored == expected;
    if (!holds && IsWholeNumberOption(key)) {
        int number = 0;
        const char* end = expected.data() + expected.size();
        const auto [last, error] = std::from_chars(expected.data(), end, number);
        holds = error == std::errc() && last == end && !expected.empty() && Value(record, key) == number;
    }
    return holds ? std::string() : std::string(key) + "=" + stored + "(" + expected + ") ";
}

// The options whose values differ from the expected ones (Difference), in order; empty when none.
inline std::string Differences(const ddb::CPrintOption& record, const Values& expected) {
    std::string out;
    for (const auto& [key, value] : expected)
        out += Difference(record, key, value);
    return out;
}

// Every byte of the record proper and of its extension.
inline bool SameBytes(const ddb::CPrintOption& a, const ddb::CPrintOption& b) {
    return std::memcmp(&a.m_Record, &b.m_Record, sizeof a.m_Record) == 0 &&
           std::memcmp(&a.m_Extension, &b.m_Extension, sizeof a.m_Extension) == 0;
}

// Every byte but the option flags (a committed page of the build-option mode writes its flags, whatever they
// were).
inline bool SameBytesButFlags(ddb::CPrintOption a, ddb::CPrintOption b) {
    std::memset(&a.m_Record.OptionFlagArray, 0, sizeof a.m_Record.OptionFlagArray);
    std::memset(&b.m_Record.OptionFlagArray, 0, sizeof b.m_Record.OptionFlagArray);
    return SameBytes(a, b);
}

} // namespace pagetest
