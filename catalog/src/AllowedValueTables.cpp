// Allowed values of the enumerated options by printer model type, in display order.
#include "AllowedValueTable.h"

#include <array>

namespace catalog::detail {

namespace {

using L = AllowedListId;

// clang-format off
constexpr AllowedRow kAllowedRows[] = {
    {L::PG_PTYPE, ModelSet{2}, kAnyVariant, "0, 12-18"},
    {L::PG_PTYPE, ModelSet{3}, kAnyVariant, "0-5, 7-9, 19"},
    {L::PG_PTYPE, ModelSet{4}, kAnyVariant, "0, 31, 1-5, 9, 12, 32, 19, 30, 11"},
    {L::PG_PTYPE, ModelSet{6}, kAnyVariant, "0, 33, 34, 1, 35, 2, 36, 12, 37-39, 9, 40-42, 3-5, 8, 43, 200-204"},
    {L::PG_PTYPE, ModelSet{8, 12}, kAnyVariant, "250-255, 3-5, 256-261, 20-29"},
    {L::PG_PTYPE, ModelSet{13, 14, 16}, kAnyVariant, "270, 271, 34, 43, 12, 37, 3-5, 8, 272, 9, 41, 30, 20-29"},
    {L::PG_PTYPE, ModelSet{15}, kAnyVariant, "280-282, 3-5, 286-289, 283-285, 290-307"},
    {L::PG_PTYPE, ModelSet{17, 20}, kAnyVariant, "310, 331, 332, 34, 10, 1, 35, 313-320, 2, 36, 321-330, 3, 9, 12, 37-39, 200-204"},
    {L::PG_PTYPE, ModelSet{18, 19}, kAnyVariant, "270, 271, 34, 43, 12, 37, 3-5, 8, 272, 9, 41, 30, 11, 20-29, 333-342"},
    {L::PG_PTYPE, kAllModels, kAnyVariant, "0-9"},
    {L::PG_DUPBF, kAllModels, kAnyVariant, "0-4"},
    {L::PG_MTWT, ModelSet{13, 14, 16, 17, 18, 19, 20}, Variants({1}), "3-6"},
    {L::PG_MTWT, ModelSet{13, 14, 16, 17, 18, 19, 20}, Variants({2}), "0-2"},
    {L::PG_MTWT, ModelSet{13, 14, 16, 17, 18, 19, 20}, Variants({3}), "3-8"},
    {L::PG_MTWT, ModelSet{13, 14, 16, 17, 18, 19, 20}, Variants({4}), "0-8"},
    {L::PG_MTWT, ModelSet{13, 14, 16, 17, 18, 19, 20}, Variants({5}), "4, 5"},
    {L::PG_MTWT, kAllModels, kAnyVariant, ""},
    {L::PG_PPCL, ModelSet{13, 14, 16, 17, 18, 19, 20}, kAnyVariant, "0-17"},
    {L::PG_PPCL, ModelSet{15}, kAnyVariant, "1-13"},
    {L::PG_PPCL, kAllModels, kAnyVariant, ""},
    {L::PG_FITTN, kAllModels, kAnyVariant, "0, 1, 4"},
    {L::CL_CMODE, ModelSet{2}, kAnyVariant, "2, 1, 0"},
    {L::CL_CMODE, kAllModels, Variants({0}), "1, 0"},
    {L::CL_CMODE, ModelSet{1, 3, 4, 5, 6, 7, 9}, Variants({1}), "1, 0"},
    {L::CL_CMODE, kAllModels, Variants({1}), "1, 3, 4, 0"},
    {L::CL_PMODE, ModelSet{1, 3}, kAnyVariant, "0, 9, 1"},
    {L::CL_PMODE, ModelSet{2}, kAnyVariant, "1, 2"},
    {L::CL_PMODE, ModelSet{5, 9}, kAnyVariant, "0, 4, 7, 9, 8, 1"},
    {L::CL_PMODE, ModelSet{6}, kAnyVariant, "3-5"},
    {L::CL_PMODE, ModelSet{7}, kAnyVariant, "0"},
    {L::CL_PMODE, ModelSet{8, 12}, kAnyVariant, "3, 4, 7, 5"},
    {L::CL_PMODE, ModelSet{13, 14, 15, 16, 18, 19}, kAnyVariant, "3, 4, 7, 8, 5"},
    {L::CL_PMODE, ModelSet{17, 20}, kAnyVariant, "3, 7, 5"},
    {L::CL_PMODE, kAllModels, kAnyVariant, "0, 1"},
    {L::CL_RGBMD, ModelSet{3}, kAnyVariant, "0, 2, 1, 11-110"},
    {L::CL_RGBMD, ModelSet{13, 14, 16, 17, 18, 19, 20}, kAnyVariant, "0, 2, 1, 3, 11-110"},
    {L::CL_RGBMD, kAllModels, kAnyVariant, "0, 2, 1, 3-7, 11-110"},
    {L::CL_RGBMD_PhotoCorrection, kAllModels, kAnyVariant, "4-7"},
    {L::CL_GAMMA, kAllModels, kAnyVariant, "5, 0-4"},
    {L::CL_OUTPF, kAllModels, kAnyVariant, "0-100"},
    {L::CL_SIMLT, ModelSet{2}, kAnyVariant, "20-119"},
    {L::CL_SIMLT, ModelSet{3}, kAnyVariant, "0, 20-119"},
    {L::CL_SIMLT, ModelSet{4}, kAnyVariant, "9, 1, 8, 15, 14, 12, 11, 13, 10, 130, 131, 4, 132-134, 20-119"},
    {L::CL_SIMLT, ModelSet{5, 9}, kAnyVariant, "11, 13, 12, 10, 130, 131, 1, 14, 8, 15, 4, 132-134, 20-119"},
    {L::CL_SIMLT, ModelSet{6}, kAnyVariant, "12, 11, 13, 10, 130, 131, 1, 14, 15, 4, 132-134, 20-119"},
    {L::CL_SIMLT, ModelSet{7}, kAnyVariant, "15, 12, 11, 13, 10, 130, 131, 4, 132-134, 20-119"},
    {L::CL_SIMLT, ModelSet{8, 12}, kAnyVariant, "11, 13, 12, 10, 130, 131, 1, 14, 15, 4, 132-134, 20-119"},
    {L::CL_SIMLT, ModelSet{13, 14}, kAnyVariant, "160, 162, 11, 13, 12, 10, 130, 131, 14, 1, 15, 178, 4, 132-134, 20-119"},
    {L::CL_SIMLT, ModelSet{15}, kAnyVariant, "180, 160, 162, 11, 13, 12, 10, 130, 131, 1, 15, 178, 4, 132-134, 20-119"},
    {L::CL_SIMLT, ModelSet{16}, kAnyVariant, "179, 180, 160, 162, 161, 170, 171, 11-13, 130, 131, 15, 172, 175, 173, 176, 174, 177, 20-119"},
    {L::CL_SIMLT, ModelSet{18, 19}, kAnyVariant, "160-162, 11, 13, 12, 10, 130, 131, 178, 172-174, 20-119"},
    {L::CL_SIMLT, kAllModels, kAnyVariant, "0, 11, 13, 12, 10, 130, 131, 5, 6, 1, 2, 8, 15, 4, 132-134, 20-119"},
    {L::CL_TOTO, ModelSet{13, 14, 15, 16, 17, 18, 19, 20}, kAnyVariant, "0, 2, 4"},
    {L::CL_TOTO, kAllModels, kAnyVariant, "0-4"},
    {L::CL_TOTO2, kAllModels, kAnyVariant, "0-5"},
    {L::CL_RICR, kAllModels, Variants({1}), "0, 3"},
    {L::CL_RICR, kAllModels, kAnyVariant, "0-3"},
    {L::CL_CICR, kAllModels, Variants({1}), "0, 1, 3, 4"},
    {L::CL_CICR, kAllModels, kAnyVariant, "0-4"},
    {L::CL_SCCPRF, kAllModels, kAnyVariant, "0-101"},
    {L::OT_IMGS, ModelSet{1, 3}, kAnyVariant, "1, 3, 5"},
    {L::OT_IMGS, ModelSet{5, 9}, kAnyVariant, "1, 3, 5, 6"},
    {L::OT_IMGS, ModelSet{8, 12}, Variants({0}), "0-5"},
    {L::OT_IMGS, ModelSet{8, 12}, Variants({1}), "1, 3, 5"},
    {L::OT_IMGS, ModelSet{8, 12}, Variants({2}), "0-4"},
    {L::OT_IMGS, ModelSet{13, 14}, kAnyVariant, "0-5"},
    {L::OT_IMGS, ModelSet{16}, Variants({0, 1}), "0-3, 7, 5"},
    {L::OT_IMGS, ModelSet{16}, Variants({2}), "0-3, 7"},
    {L::OT_IMGS, ModelSet{17, 20}, kAnyVariant, "0, 1, 3"},
    {L::OT_IMGS, ModelSet{18, 19}, kAnyVariant, "0-4, 7, 5"},
    {L::OT_IMGS, kAllModels, Variants({0, 1}), "0-5"},
    {L::OT_IMGS, kAllModels, Variants({2}), "0-4"},
    {L::OT_IMGC, kAllModels, kAnyVariant, "201, 1-100"},
    {L::OT_COMPO, kAllModels, kAnyVariant, "0, 1, 9, 2-8"},
    {L::OT_BRIGT, kAllModels, kAnyVariant, "10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0"},
    {L::OT_SHRPN, kAllModels, kAnyVariant, "6, 9, 5, 8, 4, 7, 3, 2, 1, 0"},
    {L::OT_ATRPRS, ModelSet{17}, kAnyVariant, "0, 1"},
    {L::OT_ATRPRS, kAllModels, kAnyVariant, "0-100"},
    {L::GR_DIRCT, kAllModels, kAnyVariant, "2, 0, 1"},
    {L::SP_MEMOT, kAllModels, kAnyVariant, "1-13"},
    {L::MEMO_CLR, kAllModels, kAnyVariant, "0-7"},
    {L::OUT_BOTH, kAllModels, Variants({0}), "0-2"},
    {L::OUT_BOTH, kAllModels, Variants({1}), "0-4"},
    {L::OUT_BOTH, kAllModels, Variants({2}), "200, 0-2"},
    {L::OUT_BOTH, kAllModels, Variants({3}), "200, 0-4"},
    {L::OUT_OFST, ModelSet{7}, kAnyVariant, "0, 1"},
    {L::OUT_OFST, kAllModels, kAnyVariant, "0-2"},
    {L::OUT_TRAY, ModelSet{6}, kAnyVariant, "2, 3"},
    {L::OUT_TRAY, ModelSet{7}, kAnyVariant, "2, 5, 6"},
    {L::OUT_TRAY, ModelSet{8}, kAnyVariant, "5-9"},
    {L::OUT_TRAY, ModelSet{12}, kAnyVariant, "5-9, 12"},
    {L::OUT_TRAY, ModelSet{13, 18, 19}, kAnyVariant, "2, 6, 13-15"},
    {L::OUT_TRAY, ModelSet{14, 16}, kAnyVariant, "2, 6"},
    {L::OUT_TRAY, ModelSet{15}, kAnyVariant, "2, 6, 9, 13, 8, 16, 14, 15, 12"},
    {L::OUT_TRAY, ModelSet{17, 20}, kAnyVariant, "2, 17, 18, 21, 22"},
    {L::OUT_TRAY, kAllModels, kAnyVariant, "0, 1"},
    {L::OUT_FACE, kAllModels, kAnyVariant, "0, 1"},
    {L::OUT_STPL, ModelSet{6}, kAnyVariant, "0-9"},
    {L::OUT_STPL, ModelSet{13}, Variants({0}), "0-9, 30, 31, 10-17, 36, 37"},
    {L::OUT_STPL, ModelSet{13}, Variants({1}), "0-9, 30, 31, 10-29, 36, 37"},
    {L::OUT_STPL, ModelSet{15}, Variants({0}), "0-9, 30, 31, 10-17, 36, 37"},
    {L::OUT_STPL, ModelSet{15}, Variants({1}), "0-9, 30, 31, 10-29, 32-37"},
    {L::OUT_STPL, ModelSet{18, 19}, Variants({0}), "0-9, 30, 31, 10-17, 36, 37"},
    {L::OUT_STPL, ModelSet{18, 19}, Variants({1}), "0-9, 30, 31, 10-25, 36, 37"},
    {L::OUT_STPL, ModelSet{14, 16}, Variants({0}), "0-9, 30, 31, 14-17, 36, 37"},
    {L::OUT_STPL, ModelSet{14, 16}, Variants({1}), "0-9, 30, 31, 14-25, 36, 37"},
    {L::OUT_STPL, ModelSet{17, 20}, kAnyVariant, "0-9, 30, 31, 14-17"},
    {L::OUT_STPL, kAllModels, kAnyVariant, "0-8"},
    {L::OUT_PNCH, kAllModels, Variants({0}), "0-4, 13"},
    {L::OUT_PNCH, kAllModels, Variants({1}), "0-4, 9-13"},
    {L::OUT_PNCHL, ModelSet{13, 14, 15, 16, 17, 18, 19, 20}, kAnyVariant, "0-2"},
    {L::OUT_PNCHL, kAllModels, kAnyVariant, ""},
    {L::OUT_FOLD, ModelSet{6}, kAnyVariant, "0-2"},
    {L::OUT_FOLD, ModelSet{13, 15, 18, 19}, kAnyVariant, "0, 11, 1-8, 12"},
    {L::OUT_FOLD, ModelSet{14, 16}, kAnyVariant, "0, 11, 1, 2"},
    {L::OUT_FOLD, ModelSet{17, 20}, kAnyVariant, "0, 11, 3-8"},
    {L::OUT_FOLD, kAllModels, kAnyVariant, ""},
    {L::OUT_BKLF, ModelSet{4, 6, 13, 14, 16, 17, 18, 19, 20}, kAnyVariant, "0-2"},
    {L::OUT_BKLF, kAllModels, kAnyVariant, "1, 2"},
    {L::OUT_WTPO, kAllModels, kAnyVariant, "1-4, 0"},
    {L::OUT_PRPSB, kAllModels, Variants({0}), "1, 2"},
    {L::OUT_PRPSB, kAllModels, Variants({1}), "200, 1, 2"},
    {L::OUT_IMPGS, kAllModels, kAnyVariant, "0-99"},
    {L::OUT_IMTE, kAllModels, kAnyVariant, "1-500"},
    {L::OUT_IMSR, kAllModels, kAnyVariant, "0, 3"},
    {L::OUT_DFAS, kAllModels, kAnyVariant, "1-6"},
    {L::OUT_IDXSTF, kAllModels, kAnyVariant, "1-100"},
    {L::OUT_CPRP, kAllModels, kAnyVariant, "1-100"},
    {L::OUT_SMXFSZ, kAllModels, kAnyVariant, "1, 2, 5, 6, 12, 16"},
    {L::ST_PPTYP, ModelSet{8, 12}, kAnyVariant, "1, 3, 0"},
    {L::ST_PPTYP, ModelSet{13, 14}, kAnyVariant, "1-7, 0"},
    {L::ST_PPTYP, kAllModels, kAnyVariant, ""},
    {L::PR_PDFP, kAllModels, Variants({0}), "1-3"},
    {L::PR_PDFP, kAllModels, Variants({1}), "1"},
    {L::PR_PDFX, kAllModels, kAnyVariant, "1, 2"},
    {L::Range0To1, kAllModels, kAnyVariant, "0, 1"},
    {L::Range0To2, kAllModels, kAnyVariant, "0-2"},
    {L::Range0To3, kAllModels, kAnyVariant, "0-3"},
    {L::Range0To4, kAllModels, kAnyVariant, "0-4"},
    {L::Range1To2, kAllModels, kAnyVariant, "1, 2"},
    {L::Range0To99, kAllModels, kAnyVariant, "0-99"},
    {L::Range0To100, kAllModels, kAnyVariant, "0-100"},
    {L::Range6To0, kAllModels, kAnyVariant, "6, 5, 4, 3, 2, 1, 0"},
};
// clang-format on

constexpr bool EveryRowIsWellFormed() {
    // The loop stops at the first malformed row. A row is malformed if its sequence starts with a
    // non-digit, holds a number above 100000, has a '-' with no number after it, uses a separator
    // other than ", ", or ends in ", ". An empty sequence is valid and yields no values. The final
    // PG_MTWT, PG_PPCL, OUT_PNCHL, OUT_FOLD and ST_PPTYP rows are empty sequences of this kind.
    for (const AllowedRow& row : kAllowedRows)
        if (!IsValidSequence(row.values))
            return false;
    // Reaching here means each sequence parsed exactly to its end. For example, "0, 12-18" reads
    // 0, skips ", ", then reads the range 12 to 18 and stops on its last digit. Ranges are walked
    // with an add that keeps nothing, so even "1-500" costs only compile time.
    return true;
}
// As a static_assert, a malformed sequence stops the build. That is why GetAllowedValues and the
// run-time callers of ForEachValue can ignore its answer.
static_assert(EveryRowIsWellFormed(), "an allowed-value sequence is malformed");

// Every list has a final row for all model types and every variant, so no argument falls through the table.
constexpr bool EveryListHasADefault() {
    // Ids run from 0 up to AllowedListId::Count, so every enumerator must have rows in the table.
    // A list id with no all-model row leaves coveredVariants at 0 and fails the check.
    for (int id = 0; id < static_cast<int>(AllowedListId::Count); ++id) {
        // This holds the union of the variant masks of the rows whose model set IsEvery. Rows for
        // particular model types don't count, because a model type outside their set passes them
        // by.
        std::uint32_t coveredVariants = 0;
        // Only membership is checked here, not position, yet the first-match scan depends on row
        // order. For example, CL_CMODE's all-model variant-0 row can precede the model-specific
        // variant-1 row only because the two select different variants.
        for (const AllowedRow& row : kAllowedRows)
            if (static_cast<int>(row.list) == id && row.models.IsEvery())
                coveredVariants |= row.variants;
        // Two kinds of union are accepted. The first is kAnyVariant: a single kAnyVariant row sets
        // all bits, as in CL_RICR, where Variants({1}) | kAnyVariant = 0xFFFFFFFF. The second is
        // exactly variants 0-1, 0-2 or 0-3. CL_CMODE's all-model rows give 0x1 | 0x2 =
        // Variants({0, 1}), OT_IMGS gives 0x3 | 0x4 = 0x7, and OUT_BOTH gives 0x1 | 0x2 | 0x4 |
        // 0x8 = 0xF. With such a union, a higher variant reaches only the model-specific rows and
        // may reach none. CL_CMODE for model 3 with variant 2 is one such case, and there
        // GetAllowedValues appends nothing.
        if (coveredVariants != kAnyVariant && coveredVariants != Variants({0, 1}) &&
            coveredVariants != Variants({0, 1, 2}) && coveredVariants != Variants({0, 1, 2, 3}))
            return false;
    }
    // Every list id below Count has all-model rows whose variants form one of the accepted unions.
    return true;
}
// A list without an acceptable default also stops the build, so a new AllowedListId needs its
// all-model rows before it compiles.
static_assert(EveryListHasADefault(), "an allowed-value list has no default row");

} // namespace

// Returns a span over the static array, so it stays valid for the whole program. Rows keep table
// order, which the first-match scan in GetAllowedValues relies on.
std::span<const AllowedRow> AllowedRows() {
    return kAllowedRows;
}

} // namespace catalog::detail
