#pragma once
// The display text of one option of a settings record: the text beside the option's caption in the settings
// tree, the other-settings page and the conflict messages. GetOptionValueText names a value by its key alone;
// with a record, fifteen keys are shown from the record's own fields: an on/off value with the name stored
// beside it, a choice with its free text, a paper-size code with its custom size, a number with its unit.
//
// An unset option is shown as the empty text: an option that the record's option text leaves out, an integer
// at -1 (also as a bare value text "-1" of a key the catalog names) and a record-context field at -1.
#include "catalog/ModelTypes.h"
#include "optionmodel/PrintOption.h"

#include <string>
#include <string_view>

// The display text of `key` in record (may be null: the empty text). The value is the key's first entry in
// the record's option text; the colour mode is the record's CL_CMODE. lengthUnit: 1 millimetre, 2 point, 3
// inch, 4 quarter millimetre.
std::string GetOptionDisplayTextFromRecord(const ddb::CPrintOptionBase* record, std::string_view key,
                                           int lengthUnit, PrinterModelT model);
// The same with the user block: USR_NAME and USR_ACNT give the stored user name and account as they are.
std::string GetOptionDisplayTextFromPrintOption(const ddb::CPrintOption* record, std::string_view key,
                                                int lengthUnit, PrinterModelT model);
// GetOptionDisplayTextFromPrintOption for callers that ask about many keys of one record: optionText is the
// record's option text as AppendPrintOptionTextEx wrote it, written once.
std::string GetOptionDisplayTextFromOptionText(const ddb::CPrintOption& record, std::string_view optionText,
                                               std::string_view key, int lengthUnit, PrinterModelT model);
// GetOptionDisplayText with its arguments in this order.
std::string GetOptionDisplayTextOfValue(std::string_view valueText, std::string_view key, int lengthUnit,
                                        PrinterModelT model, int colourMode,
                                        const ddb::CPrintOptionBase* record);
// The display text of valueText as the value of key: the catalog's text (GetOptionValueText), or the value
// text itself when the catalog has none; with a record, the record-context keys are shown from the record's
// fields.
std::string GetOptionDisplayText(std::string_view valueText, std::string_view key, PrinterModelT model,
                                 int colourMode, const ddb::CPrintOptionBase* record, int lengthUnit);
