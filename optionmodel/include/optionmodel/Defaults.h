#pragma once
// The factory defaults of a print-option record, per printer model type.
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"

// Fills the record of `option` with the factory defaults of `model`. Sixteen options depend on the model
// type (types outside 1-18 take the values of type 3) and three on the option's m_CodePage932. Every integer
// and one-byte field is written (0 unless a default says otherwise), 45 texts become empty and marked
// changed, and the reserved field at 16324 receives `model` itself. Left as they were: the extension, the
// code-page byte, the padding bytes, the force-write flags, BUILD_PRINT_SETUP_F/R, BUILD_NOT_INSIDE_F/R,
// BUILD_NEW_SHEET, BUILD_NEW_SHEET_BACK, the reserved fields at 5132, 5148, 16500, 16504, 16516 and 16520,
// and the texts USR_COMT and PPCCLR/CPPTYP of every paper-stock group with their changed bytes.
void SetDefaultSettings(ddb::CPrintOption& option, PrinterModelT model) noexcept;
