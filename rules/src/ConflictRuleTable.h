#pragma once
// The pairwise conflict rules as data. A row holds when the first key has one of its first values, the
// second key one of its second values, the model type is one of the row's model types (when it names any)
// and every record condition holds (an option of the record under test with one of the listed values).
// Value lists are exact decimal texts separated by blanks; "any but" lists hold for every text that they do
// not list, the empty text and the unset value "-1" included (OUT_PBSTF "2" against OUT_FOLD "-1" conflicts:
// "-1" is not "0"). Rows of one first key form one group and stand together.
#include "optionmodel/PrinterModel.h"

#include <cstddef>
#include <string_view>

namespace rules::detail {

struct ConflictValues {
    std::string_view texts;
    bool anyBut = false;
};

constexpr ConflictValues Is(std::string_view texts) {
    return {texts, false};
}
constexpr ConflictValues AnyBut(std::string_view texts) {
    return {texts, true};
}

struct ConflictRecordCondition {
    std::string_view key; // empty: no condition
    std::string_view texts;
};

struct ConflictRow {
    std::string_view firstKey;
    ConflictValues firstValues;
    std::string_view secondKeys; // separated by blanks
    ConflictValues secondValues;
    ModelSet models = {}; // empty: every model type
    ConflictRecordCondition conditions[2] = {};
};

// clang-format off
inline constexpr ConflictRow kConflictRows[] = {
    // Record division against the layouts.
    {"PG_RECDV", Is("1 2"), "OUT_BKLP RPT_RPTP OUT_IMOF", Is("1")},
    // Record selection against a page range or a sheet range.
    {"PG_RECSPC", Is("1"), "PG_RANGE OUT_IMSR", Is("1 2 3")},
    // Two-sided printing against paper that cannot be printed on both sides, and against too heavy weights.
    {"OUT_BOTH", Is("1 2"), "PG_PTYPE PG_PTYPEB", Is("2 3 4 5 6 7 8 9 19 37 41 255 261 271 272 286")},
    {"OUT_BOTH", Is("1 2"), "PG_MTWT", Is("7 8"), {}, {{"PG_PTYPE", "270 43"}}},
    {"OUT_BOTH", Is("1 2"), "PG_MTWT", Is("3 4 5 6 7 8"), {}, {{"PG_PTYPE", "34"}}},
    {"OUT_BOTH", Is("1 2"), "PG_MTWT", Is("0 1 2 7 8"), {}, {{"PG_PTYPE", "12 30"}}},
    {"OUT_BOTH", Is("1 2"), "PG_MTWTB", Is("7 8"), {}, {{"PG_PTYPEB", "270 43"}}},
    {"OUT_BOTH", Is("1 2"), "PG_MTWTB", Is("3 4 5 6 7 8"), {}, {{"PG_PTYPEB", "34"}}},
    {"OUT_BOTH", Is("1 2"), "PG_MTWTB", Is("0 1 2 7 8"), {}, {{"PG_PTYPEB", "12 30"}}},
    // Covers and exception pages of job building against the layouts and mixed sizes.
    {"BUILD_COVER_FRONT", Is("1"), "OUT_BKLP RPT_RPTP OUT_IMPO OUT_SMX", Is("1")},
    {"BUILD_COVER_REVERSE", Is("1"), "OUT_BKLP RPT_RPTP OUT_IMPO OUT_SMX", Is("1")},
    {"BUILD_EXPG", Is("1"), "OUT_BKLP RPT_RPTP OUT_IMPO OUT_SMX", Is("1")},
    // Spot colours off against spot-colour numbering off.
    {"CL_SPOTM", Is("0"), "CL_SCNU", Is("0")},
    // Bypass tray against an unprinted cover fed like the job's paper.
    {"PG_PTRAY", Is("5"), "BUILD_PFCS_TAG", Is("0"), ModelSet{1, 3, 5, 9},
     {{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "20"}}},
    {"PG_PTRAY", Is("5"), "BUILD_PBCS_TAG", Is("0"), ModelSet{1, 3, 5, 9},
     {{"BUILD_COVER_REVERSE", "1"}, {"BUILD_COVER_TRAY_R", "20"}}},
    // Two-colour press simulation against special toner.
    {"OT_2CPSM", Is("1"), "OUT_UCT", Is("1")},
    // Finishing against saddle finishing and mixed sizes: positions made for mixed sizes need them on.
    {"OUT_STPL", Is("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 30 31 36 37"), "OUT_BKLT OUT_IMFN", Is("1 2")},
    {"OUT_STPL", AnyBut("0 36 37"), "OUT_SMX", Is("1")},
    {"OUT_STPL", Is("36 37"), "OUT_SMX", Is("0")},
    {"OUT_PNCH", Is("1 2 3 4 5 6 7 8 13"), "OUT_BKLT OUT_IMFN", Is("1 2")},
    {"OUT_PNCH", AnyBut("0 13"), "OUT_SMX", Is("1")},
    {"OUT_PNCH", Is("13"), "OUT_SMX", Is("0")},
    {"OUT_FOLD", Is("1 2 3 4 5 6 7 8 11 12"), "OUT_BKLT OUT_IMFN", Is("1 2")},
    {"OUT_FOLD", AnyBut("0 12"), "OUT_SMX", Is("1")},
    {"OUT_FOLD", Is("12"), "OUT_SMX", Is("0")},
    // A new sheet for each document against booklets.
    {"BUILD_NEW_SHEET", Is("1"), "OUT_BKLP", Is("1")},
    // Perfect binding against every other finishing.
    {"OUT_PBSTF", AnyBut("0"), "OUT_STPL OUT_PNCH OUT_FOLD", AnyBut("0")},
    // A changed paper size against mixed sizes.
    {"PG_PSIZE", AnyBut("0"), "OUT_SMX", Is("1")},
};
// clang-format on

} // namespace rules::detail
