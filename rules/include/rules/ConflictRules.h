#pragma once
// The pairs of option values that may not stand together in one record, and what the conflict check needs
// to report one: the value the other option is to take instead, and the caption that names an option.
// Values are the decimal texts GetOptionValue gives, compared byte for byte; nothing is parsed as a number.
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"
#include "resources/StringIds.h"

#include <string>
#include <string_view>

// The caption separators are the strings IDS_CAPTION_JOINER ("-") and IDS_CAPTION_SEPARATOR ("::").

// 1 when firstValue of firstKey and secondValue of secondKey may not stand together, else 0. Directional:
// only the first key selects the rules (the conflict check asks in both orders). The record supplies the
// paper types and cover settings that a few rules also look at; the model type decides one rule. An unset
// value ("-1", or the empty text) is no value: it conflicts with nothing.
int OptionConflictRules(const ddb::CPrintOption* record, std::string_view firstKey,
                        std::string_view secondKey, std::string_view firstValue, std::string_view secondValue,
                        PrinterModelT model);

// The value text that `key` is to take to resolve a conflict: PG_MTWT and PG_MTWTB the default weight of the
// record's paper type (PG_PTYPE, PG_PTYPEB; "-1" when the model has no weights for it); OUT_SMX the other
// state of the record's mixed-size switch; any other key its value in the defaults record, the empty text
// when there is none.
std::string GetConflictReplacementValue(const ddb::CPrintOption* record, const ddb::CPrintOption* defaults,
                                        std::string_view key, PrinterModelT model);

// The paper-weight class that a paper type starts with on a model type: for the model types with weight
// choices (13, 14, 16-20) the model's default weight when the paper type offers it, else its first weight,
// else -1; -1 on every other model type.
int GetDefaultPaperWeight(int paperType, PrinterModelT model);

// The caption that names the option of `key` in conflict messages, from the open sheet's page-information
// store: the item's caption, led by its group path for the options shown inside a group ("A::B" and "C"
// give "A-B-C"); for OUT_UCT the name of the page that holds it. Empty without a store or an item.
std::string GetOptionCaption(std::string_view key);

// Rewrites a caption path in place: the parts between runs of separator characters, each followed by the
// joiner ("::A::::B::" with "::" and "-" gives "A-B-"). Double-byte characters are never split; a text of
// separators only becomes empty.
void JoinCaptionPath(std::string& text, std::string_view separator, std::string_view joiner);
