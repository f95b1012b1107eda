#pragma once
// The conflict check of one option change: when the option that the user just changed (key A) clashes with
// its partner option (key B) in the record under test, the user is told in a message box and either agrees
// to the partner taking a replacement value or the change is refused.
//
// Protocol of the pages: store the controls into a scratch copy of the page's record, call
// CheckOptionConflict with it and the sheet's defaults record; on CONFLICT_RESOLVED copy key B from the
// scratch into the page's record (CopyOptionValue); on CONFLICT_DECLINED put the changed control back.
// What the check needs of the open sheet (mode, check column, no-check flag, page-information name) comes
// from the registered sheet context (rules/SheetContext.h). Runs on the settings window's thread; the
// message boxes are modal.
#include "optionmodel/PrintOption.h"
#include "optionmodel/PrinterModel.h"
#include "resources/StringIds.h"

#include <string_view>

enum ConflictResultT : int {
    CONFLICT_NONE = 0,     // no check applies, or the values do not conflict: go on with the change
    CONFLICT_RESOLVED = 1, // the user agreed: key B of the record was set to its replacement value
    CONFLICT_DECLINED = 2, // the user refused, or was only warned: refuse the change
};

// The messages are IDS_CONFLICT_QUESTION ("%1-%2" and "%3-%4" ...; change "%3" to %5?),
// IDS_CONFLICT_MIXED_SIZE (... for mixed sizes set %5) and IDS_CONFLICT_MIXED_ONLY (only while mixed-size
// printing is on).

// Checks the change of keyA against keyB on record (changed only on CONFLICT_RESOLVED, and then only keyB).
// Without a defaults record nothing is asked or changed, and a conflict refuses the change. A null record
// has nothing to check.
ConflictResultT CheckOptionConflict(ddb::CPrintOption* record, const ddb::CPrintOption* defaults,
                                    std::string_view keyA, std::string_view keyB, PrinterModelT model);

// What CheckOptionConflict would do with the same arguments, told without asking or changing anything: no
// check applies or the values do not conflict (None); the question offers key B a replacement that changes it
// (Replacement); or the change is refused whatever the user answers (Refusal: a mixed-size warning, a
// question whose replacement would leave key B as it is, a conflict without a defaults record).
enum class ConflictOfferT { None, Replacement, Refusal };
ConflictOfferT PeekOptionConflict(const ddb::CPrintOption* record, const ddb::CPrintOption* defaults,
                                  std::string_view keyA, std::string_view keyB, PrinterModelT model);

// 1 when the pair is to be checked in the open sheet: the sheet has not switched checks off; in the
// bulk-edit modes both keys are ticked in the check column; in build-option mode neither key is governed by
// a common-setting box that is off; and both options are available on the record. Else 0.
int CanCheckOptionConflict(const ddb::CPrintOption* record, std::string_view keyA, std::string_view keyB,
                           PrinterModelT model);
