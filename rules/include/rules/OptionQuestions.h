#pragma once
// The questions between options that cannot stand together and that a page asks before it takes a change:
// the APPE RIP against colour mode 4, printer modes 4 and 5, RGB correction 2 and noise reduction "写真のみ",
// and form registration against authentication. Each question names its message, the options whose display
// texts fill its "%s", and the option changes it proposes; the user's OK takes them, Cancel refuses the
// change that raised it.
//
// One table holds them all (OptionQuestions.cpp); OptionQuestionsFor evaluates it for one change. A change
// may raise several questions (choosing APPE as the RIP kind raises up to five): each later question is
// evaluated on the record with the changes of the questions before it made, and the caller applies the
// changes only when every question was agreed to, so one click changes all it proposed or nothing.
#include "optionmodel/PrintOption.h"

#include <array>
#include <string_view>
#include <vector>

namespace rules {

struct OptionChange {
    std::string_view key;
    int value = 0;
};

struct OptionQuestion {
    unsigned messageId = 0;
    // The options whose display texts fill the message's "%s", in order (read from the record with the change
    // that raised the question and before any question's changes).
    std::array<std::string_view, 2> inserts{};
    // What the user's OK sets.
    std::array<OptionChange, 2> changes{};
    std::array<int, 2> insertValues{-1, -1}; // the inserts' values there (filled by OptionQuestionsFor)
};

// The questions that setting `key` to `value` raises on `record` (which may or may not hold the new value
// already), in the order they are asked. Empty when the change stands without a question.
std::vector<OptionQuestion> OptionQuestionsFor(std::string_view key, int value,
                                               const ddb::CPrintOption& record);

// The record with every change of the questions made.
void ApplyOptionQuestions(ddb::CPrintOption& record, const std::vector<OptionQuestion>& questions);

} // namespace rules
