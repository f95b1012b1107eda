// Paper sizes offered per printer model type, and the one outside setting that changes their order.
#include "catalog/PaperTexts.h"

#include "AllowedValueTable.h"
#include "CatalogDeps.h"

#include "optionmodel/TextUtilities.h"

#include "platform/Profile.h"

#include <string_view>

namespace catalog::detail {

namespace {

// One row per group of model types, with its paper size codes kept as a comma-separated text that
// ForEachValue walks.
struct PaperSizeRow {
    ModelSet models;
    std::string_view codes; // display order; the custom size 20 last
};

// clang-format off
constexpr PaperSizeRow kModelPaperSizeTable[] = {
    {ModelSet{1, 3, 5, 9}, "4, 2, 3, 1, 30, 54, 6, 7, 5, 38, 55, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 20"}, // 27
    {ModelSet{2}, "27, 26, 29, 28, 31, 30, 1, 32, 3, 2, 33, 35, 34, 37, 36, 39, 38, 5, 40, 13, 12, 16, 41, 43, 42, 45, 44, 47, 46, 48, 20"}, // 31
    {ModelSet{4}, "53, 4, 2, 3, 1, 30, 54, 6, 7, 5, 38, 55, 12, 13, 14, 15, 16, 17, 18, 56, 57, 19, 21, 22, 23, 24, 58, 59, 60, 61, 20"}, // 31
    {ModelSet{6}, "62, 53, 4, 2, 3, 1, 30, 54, 8, 6, 7, 5, 38, 55, 12, 13, 14, 15, 16, 17, 18, 64, 65, 57, 66, 67, 19, 21, 22, 23, 24, 68, 69, 70, 20"}, // 35
    {ModelSet{7}, "62, 53, 4, 2, 3, 1, 54, 8, 6, 7, 40, 5, 55, 39, 10, 11, 12, 13, 74, 14, 75, 15, 16, 17, 18, 64, 65, 57, 66, 67, 23, 24, 20"}, // 33
    {ModelSet{8, 12}, "2, 3, 1, 54, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 65, 18, 76, 77, 23, 24, 51, 49, 50, 52, 20"}, // 27
    {ModelSet{13, 14}, "62, 53, 4, 2, 3, 1, 54, 8, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 65, 18, 57, 67, 19, 22, 23, 24, 68, 69, 70, 76, 77, 79, 71, 51, 49, 72, 50, 52, 73, 20"}, // 42
    {ModelSet{15}, "2, 3, 1, 54, 6, 7, 5, 55, 80, 10, 11, 12, 13, 74, 14, 15, 16, 17, 65, 18, 57, 67, 19, 81, 23, 24, 69, 76, 77, 79, 51, 49, 72, 50, 52, 73, 66, 96, 97, 98, 99, 100, 101, 20"}, // 44
    {ModelSet{16}, "62, 53, 4, 2, 3, 1, 54, 8, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 65, 18, 57, 67, 19, 22, 23, 24, 68, 78, 69, 70, 76, 82, 77, 79, 84, 83, 71, 51, 49, 72, 50, 52, 73, 66, 91, 20"}, // 48
    {ModelSet{17, 20}, "62, 85, 53, 4, 2, 3, 1, 54, 8, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 68, 78, 69, 70, 71, 51, 49, 72, 50, 52, 20"}, // 37
    {ModelSet{18, 19}, "62, 53, 4, 2, 3, 1, 54, 8, 6, 7, 5, 55, 10, 11, 12, 13, 14, 15, 16, 17, 65, 18, 57, 66, 67, 91, 19, 22, 23, 24, 68, 78, 89, 88, 69, 70, 71, 51, 49, 72, 50, 52, 73, 20"}, // 44
};
// clang-format on

constexpr bool EveryRowIsWellFormed() {
    // Checked at compile time: every row must parse, and the custom code 20 must appear exactly
    // once and be the last code.
    for (const PaperSizeRow& row : kModelPaperSizeTable) {
        int customAtEnd = 0;
        int last = -1;
        // Each code parsed updates last, so after the walk last holds the final code; a parse
        // failure makes the whole table fail the static_assert.
        if (!ForEachValue(row.codes, [&](std::int32_t code) {
                last = code;
                customAtEnd += code == 20;
            }))
            return false;
        if (customAtEnd != 1 || last != 20)
            return false;
    }
    return true;
}
static_assert(EveryRowIsWellFormed(), "a paper-size row is malformed or lacks the custom size at its end");

// Returns the first row naming this model; rows whose set is the "every model" set are skipped, so
// such a row would never match. No row gives nullptr.
const PaperSizeRow* FindRow(PrinterModelT model) {
    for (const PaperSizeRow& row : kModelPaperSizeTable)
        if (!row.models.IsEvery() && row.models.Has(model))
            return &row;
    return nullptr;
}

} // namespace

} // namespace catalog::detail

int GetPaperSizeOrderSetting() {
    // Without a module path the setting counts as unset (-1), as it does when the profile lacks
    // the key.
    const std::string path = GetHostModulePath("RE_RuzaveVodiruv.ini");
    if (path.empty())
        return -1;
    return platform::ReadProfileInt(path, "CHANGE_PAPER_SIZE_ORDER", "PAPER_SIZE_ORDER_SETTING", -1);
}

void GetAllowedPaperSizes(OptionValueList& list, int leadingZero, int allowCustom, int allowLarge,
                          PrinterModelT model) {
    using namespace catalog::detail;
    // The leading 0 is pushed even when the model has no row, so such a call yields the list {0}
    // alone.
    if (leadingZero != 0)
        list.push_back(0);
    const PaperSizeRow* row = FindRow(model);
    if (row == nullptr)
        return;
    if (!GetModelTraits(model).largePaperSizes)
        allowLarge = 0; // the roll printer never offers the doubled sizes
    // A code is dropped when it is a large size and large sizes are off, or when it is the custom
    // code and custom sizes are off.
    auto keep = [&](std::int32_t code) {
        if (allowLarge == 0 && IsLargePaperSizeCode(code))
            return false;
        return allowCustom != 0 || code != catalog::kCustomPaperSizeCode;
    };
    // A type may put the custom size first by an outside setting; the rest of its row keeps its order.
    const bool customFirst = GetModelTraits(model).customSizeFirst && GetPaperSizeOrderSetting() == 1;
    // With the setting at 1, a row such as "2, 3, 1, …, 20" comes out as 20, 2, 3, 1, …; the
    // custom code is pushed first here and skipped in its own place below, so it is never listed
    // twice.
    if (customFirst && keep(catalog::kCustomPaperSizeCode))
        list.push_back(catalog::kCustomPaperSizeCode);
    ForEachValue(row->codes, [&](std::int32_t code) {
        if (customFirst && code == catalog::kCustomPaperSizeCode)
            return;
        if (keep(code))
            list.push_back(code);
    });
}

// Same list as GetAllowedPaperSizes, under the option-key name.
void GetAllowedValues_PG_PSIZE(OptionValueList& list, int leadingZero, int allowCustom, int allowLarge,
                               PrinterModelT model) {
    GetAllowedPaperSizes(list, leadingZero, allowCustom, allowLarge, model);
}
