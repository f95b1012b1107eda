// The option questions as one table of rows: the changed option and its values that raise the row, up to
// two conditions on the record, the message with its inserts, and the changes the user's OK makes.
#include "rules/OptionQuestions.h"

#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionValues.h"
#include "resources/StringIds.h"

#include <cstdint>
#include <string>

namespace rules {
namespace {

// A set of option values 0 .. 31 as bits; `outside` turns it into "any value but these" (the unset value -1
// included).
struct ValueSet {
    std::uint32_t bits = 0;
    bool outside = false;

    constexpr bool Holds(int value) const {
        const bool in = value >= 0 && value < 32 && (bits >> value & 1u) != 0;
        return in != outside;
    }
};

constexpr ValueSet Values(std::initializer_list<int> values) {
    ValueSet set;
    for (int v : values)
        set.bits |= 1u << v;
    return set;
}
constexpr ValueSet NotValues(std::initializer_list<int> values) {
    ValueSet set = Values(values);
    set.outside = true;
    return set;
}

struct Condition {
    std::string_view key; // empty: no condition
    ValueSet values;
};

struct QuestionRow {
    std::string_view changedKey;
    ValueSet changedValues;
    std::array<Condition, 2> conditions;
    OptionQuestion question;
};

// The APPE RIP kind is BS_RIPMODE 1; the colour modes that stand with it are 0, 1 and 3.
constexpr ValueSet kApPE = Values({1});
constexpr ValueSet kNotApPEColour = NotValues({0, 1, 3});

// Rows of one changed option are asked in table order.
constexpr QuestionRow kRows[] = {
    {"CL_CMODE",
     Values({4}),
     {{{"BS_RIPMODE", kApPE}}},
     {IDS_APPE_VS_COLOUR_MODE, {"CL_CMODE"}, {{{"BS_RIPMODE", 0}}}}},
    {"CL_PMODE",
     Values({4, 5}),
     {{{"BS_RIPMODE", kApPE}}},
     {IDS_APPE_VS_PRINTER_MODE, {"CL_PMODE"}, {{{"BS_RIPMODE", 0}}}}},
    {"CL_RGBMD",
     Values({2}),
     {{{"BS_RIPMODE", kApPE}}},
     {IDS_APPE_VS_RGB, {"CL_RGBMD"}, {{{"BS_RIPMODE", 0}}}}},
    {"OUT_INR", Values({2}), {{{"BS_RIPMODE", kApPE}}}, {IDS_NOISE_VS_APPE, {}, {{{"BS_RIPMODE", 0}}}}},
    {"SP_VARIA",
     Values({2}),
     {{{"OT_USEICC", NotValues({0})}}},
     {IDS_FORM_VS_AUTHENTICATION, {}, {{{"OT_USEICC", 0}}}}},
    {"OT_USEICC",
     NotValues({0}),
     {{{"SP_VARIA", Values({2})}}},
     {IDS_AUTHENTICATION_VS_FORM, {}, {{{"SP_VARIA", 0}}}}},
    // Choosing APPE: what stands against it is changed, the colour and printer modes first.
    {"BS_RIPMODE",
     kApPE,
     {{{"CL_CMODE", kNotApPEColour}, {"CL_PMODE", Values({4, 5})}}},
     {IDS_APPE_COLOUR_AND_PRINTER, {"CL_CMODE", "CL_PMODE"}, {{{"CL_CMODE", 1}, {"CL_PMODE", 3}}}}},
    {"BS_RIPMODE",
     kApPE,
     {{{"CL_CMODE", kNotApPEColour}}},
     {IDS_APPE_COLOUR_TO_FULL2, {"CL_CMODE"}, {{{"CL_CMODE", 3}}}}},
    {"BS_RIPMODE",
     kApPE,
     {{{"CL_PMODE", Values({4})}}},
     {IDS_APPE_PRINTER_TO_STANDARD, {"CL_PMODE"}, {{{"CL_PMODE", 3}}}}},
    {"BS_RIPMODE",
     kApPE,
     {{{"CL_PMODE", Values({5})}}},
     {IDS_APPE_PRINTER_TO_STANDARD, {"CL_PMODE"}, {{{"CL_PMODE", 3}}}}},
    {"BS_RIPMODE",
     kApPE,
     {{{"CL_RGBMD", Values({2})}}},
     {IDS_APPE_RGB_TO_SRGB, {"CL_RGBMD"}, {{{"CL_RGBMD", 1}}}}},
    {"BS_RIPMODE", kApPE, {{{"OUT_INR", Values({2})}}}, {IDS_APPE_NOISE_TO_OFF, {}, {{{"OUT_INR", 0}}}}},
};

int ValueOf(const ddb::CPrintOption& record, std::string_view key) {
    const std::string text = GetOptionValue(&record, key);
    return text.empty() ? -1 : optionmodel::ParseOptionInt(text);
}

void Apply(ddb::CPrintOption& record, const OptionQuestion& question) {
    for (const OptionChange& change : question.changes)
        if (!change.key.empty())
            SetOptionValue(&record, std::to_string(change.value), change.key);
}

} // namespace

std::vector<OptionQuestion> OptionQuestionsFor(std::string_view key, int value,
                                               const ddb::CPrintOption& record) {
    std::vector<OptionQuestion> questions;
    ddb::CPrintOption scratch;
    scratch.m_Record = record.m_Record;
    SetOptionValue(&scratch, std::to_string(value), key);
    const ddb::CPrintOption changed = scratch; // the inserts' values: the change made, no question's yet
    for (const QuestionRow& row : kRows) {
        if (row.changedKey != key || !row.changedValues.Holds(value))
            continue;
        bool raised = true;
        for (const Condition& condition : row.conditions)
            if (!condition.key.empty() && !condition.values.Holds(ValueOf(scratch, condition.key)))
                raised = false;
        if (!raised)
            continue;
        OptionQuestion question = row.question;
        for (std::size_t i = 0; i < question.inserts.size(); ++i)
            if (!question.inserts[i].empty())
                question.insertValues[i] = ValueOf(changed, question.inserts[i]);
        questions.push_back(question);
        Apply(scratch, row.question);
    }
    return questions;
}

void ApplyOptionQuestions(ddb::CPrintOption& record, const std::vector<OptionQuestion>& questions) {
    for (const OptionQuestion& question : questions)
        Apply(record, question);
}

} // namespace rules
