#pragma once
// Questions about values rather than their names: whether a record's value is one the model type allows, and
// which attributes a paper type has on a model type. Answers are 1 (yes) or 0 (no); nothing is changed.
#include "catalog/ModelTypes.h"

#include "optionmodel/PrintOption.h"

#include <cstdint>

// 1 when the value of `key` in `option` is in the key's allowed list for the model type (OT_IMGS: for
// colourMode), or when the key is not judged: only CL_PMODE, CL_RGBMD, CL_SIMLT, PG_PTYPE and OT_IMGS are
// (compared exactly). No record or a null or empty key gives 1. An unset value (-1) is in no list and gives
// 0.
int IsOptionValueAllowed(const ddb::CPrintOption* option, const char* key, PrinterModelT model,
                         int colourMode);

// Paper-weight choices: type 15 for every paper type but 3, 4, 5 and 286; never on 17 and 20; elsewhere when
// the PG_MTWT list of the paper type is not empty.
int HasPaperWeightChoices(std::int32_t paperType, PrinterModelT model);
// Paper-colour choices: when the PG_PPCL list of the model type is not empty (types 13-20).
int HasPaperColorChoices(std::int32_t paperType, PrinterModelT model);
// Punched paper: type 15 only, for paper types other than 3, 4, 5 and 286-289.
int HasPunchedPaperAttribute(std::int32_t paperType, PrinterModelT model);
// Pre-printed paper: type 15 only, for paper types other than 3, 4, 5 and 286.
int HasPreprintedPaperAttribute(std::int32_t paperType, PrinterModelT model);
