/*
 * Fills allowed-value lists for the enumerated options by scanning the table rows in order and
 * appending the values of the first row whose list id, model type and variant all match. Small
 * mappers turn a colour mode, a paper type, an option key or two flags into the variant index that
 * a list's rows select on. The named builders of AllowedLists.def forward to GetAllowedValues
 * according to their form. The hand-written builders compute their own variant or post-process the
 * result, as PG_MTWT does for its default weight and DeviceScreen does by converting OT_IMGS
 * values. Each builder appends to the caller's list and never clears it.
 */
#include "catalog/AllowedValues.h"

#include "AllowedValueTable.h"
#include "CatalogDeps.h"

#include <algorithm>
#include <cstring>

// Appends at the tail with no duplicate check, so the order of the calls is the display order.
void AppendAllowedValue(std::int32_t value, OptionValueList& list) {
    list.push_back(value);
}

// Linear search that answers 1 when the value occurs anywhere in the list, else 0. An empty list
// always gives 0.
int IsValueInList(std::int32_t value, const OptionValueList& list) {
    return std::find(list.begin(), list.end(), value) != list.end() ? 1 : 0;
}

namespace catalog {

// Gives the index of the first occurrence: in {2, 1, 0} the value 0 gives 2. A value that is
// absent gives nullopt.
std::optional<std::size_t> FindValueIndex(const OptionValueList& list, std::int32_t value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - list.begin());
}

// The negative test comes first, so the unsigned cast only sees non-negative indexes. For a
// three-value list, indexes -1 and 3 both give nullopt.
std::optional<std::int32_t> ValueAtIndex(const OptionValueList& list, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size())
        return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

// -1 selects variant 0, modes 0 and 1 select variant 1, and any other mode selects variant 2. For
// example, model 16 with mode 3 gets "0-3, 7".
int OtImgsVariant(int colourMode) {
    if (colourMode == -1)
        return 0;
    return (colourMode == 0 || colourMode == 1) ? 1 : 2;
}

// Paper types not listed give variant 0, and no PG_MTWT model row selects variant 0. Such types
// therefore reach the empty all-model row and get no weights. Unset (-1) gets variant 4, which
// gives "0-8".
int MtwtVariant(int paperType) {
    switch (paperType) {
        case 30:
            return 1;
        case 34:
            return 2;
        case 9:
        case 12:
        case 37:
        case 41:
            return 3;
        case -1:
        case 43:
        case 270:
        case 271:
            return 4;
        case 272:
            return 5;
        default:
            return 0;
    }
}

// Example: CL_CMODE for model 5 with variant 1 stops at the {1, 3, 4, 5, 6, 7, 9} row and gives
// "1, 0". Model 8 passes that row and takes the all-model "1, 3, 4, 0". If no row matches, the
// list is left unchanged.
void GetAllowedValues(AllowedListId id, OptionValueList& list, PrinterModelT model, int variant) {
    // A variant outside the selectors matches only rows for every variant.
    const std::uint32_t variantBit = (variant >= 0 && variant < 32) ? (1u << variant) : 0u;
    for (const detail::AllowedRow& row : detail::AllowedRows()) {
        if (row.list != id || !row.models.Has(model))
            continue;
        if (row.variants != detail::kAnyVariant && (row.variants & variantBit) == 0)
            continue;
        // The answer is ignored because the static_assert has already proved every sequence well
        // formed.
        detail::ForEachValue(row.values, [&list](std::int32_t v) { list.push_back(v); });
        // Returning after the first match keeps later rows, such as the list's default, from
        // adding values as well.
        return;
    }
}

} // namespace catalog

using catalog::AllowedListId;
using catalog::GetAllowedValues;

namespace {
// Any non-zero flag counts as 1, which keeps OUT_BOTH's variant within 0-3.
int Flag(int flag) {
    return flag != 0 ? 1 : 0;
}
// A null key never matches.
bool KeyEquals(const char* key, const char* name) {
    return key != nullptr && std::strcmp(key, name) == 0;
}
} // namespace

// The named builders of catalog/AllowedLists.def, defined by their form.
#define MORVEK_ALLOWED_LIST(name, form) MORVEK_ALLOWED_LIST_##form(name)
// Each builder passes the caller's list and the model, using 0 for the forms that take no model or
// ignore it. The Flag forms also pass the flag, reduced to 0 or 1, as the variant.
#define MORVEK_ALLOWED_LIST_DEFINE(name, parameters, ...)                                                    \
    void GetAllowedValues_##name parameters {                                                                \
        GetAllowedValues(AllowedListId::name, list, __VA_ARGS__);                                            \
    }
#define MORVEK_ALLOWED_LIST_NoModel(name) MORVEK_ALLOWED_LIST_DEFINE(name, (OptionValueList & list), 0)
#define MORVEK_ALLOWED_LIST_Model(name)                                                                      \
    MORVEK_ALLOWED_LIST_DEFINE(name, (OptionValueList & list, PrinterModelT model), model)
#define MORVEK_ALLOWED_LIST_AnyModel(name)                                                                   \
    MORVEK_ALLOWED_LIST_DEFINE(name, (OptionValueList & list, PrinterModelT), 0)
#define MORVEK_ALLOWED_LIST_ModelSpare(name)                                                                 \
    MORVEK_ALLOWED_LIST_DEFINE(name, (OptionValueList & list, PrinterModelT model, int), model)
#define MORVEK_ALLOWED_LIST_ModelFlag(name)                                                                  \
    MORVEK_ALLOWED_LIST_DEFINE(name, (OptionValueList & list, PrinterModelT model, int flag), model,         \
                               Flag(flag))
#define MORVEK_ALLOWED_LIST_AnyModelFlag(name)                                                               \
    MORVEK_ALLOWED_LIST_DEFINE(name, (OptionValueList & list, PrinterModelT, int flag), 0, Flag(flag))
#define MORVEK_ALLOWED_LIST_Own(name)
#include "catalog/AllowedLists.def"
#undef MORVEK_ALLOWED_LIST_DEFINE

// When the model's traits lack paperWeightList, this returns at once and leaves both the list and
// *defaultWeight untouched. Otherwise the default is the factory weight if it is in the list, else
// the first value, else -1.
void GetAllowedValues_PG_MTWT(OptionValueList& list, PrinterModelT model, int paperType, int* defaultWeight) {
    if (!GetModelTraits(model).paperWeightList)
        return;
    GetAllowedValues(AllowedListId::PG_MTWT, list, model, catalog::MtwtVariant(paperType));
    if (defaultWeight == nullptr)
        return;
    // The whole list as it now stands is searched, as callers may pass a list that already holds values.
    const int factory = catalog::detail::FactoryDefaultPaperWeight(model);
    if (IsValueInList(factory, list))
        *defaultWeight = factory;
    else if (!list.empty())
        *defaultWeight = list.front();
    else
        *defaultWeight = -1;
}

// The third argument is ignored, so no variant is given.
void GetAllowedValues_PG_PPCL(OptionValueList& list, PrinterModelT model, int) {
    GetAllowedValues(AllowedListId::PG_PPCL, list, model);
}
// Key "CL_RTCR" selects variant 1 and gives "0, 3". Any other key, or null, gives "0-3".
void GetAllowedValues_CL_RICR(OptionValueList& list, const char* key) {
    GetAllowedValues(AllowedListId::CL_RICR, list, 0, KeyEquals(key, "CL_RTCR") ? 1 : 0);
}
void GetAllowedValues_CL_CICR(OptionValueList& list, const char* key) {
    GetAllowedValues(AllowedListId::CL_CICR, list, 0, KeyEquals(key, "CL_CTCR") ? 1 : 0);
}
void GetAllowedValues_OT_IMGS(OptionValueList& list, PrinterModelT model, int colourMode) {
    GetAllowedValues(AllowedListId::OT_IMGS, list, model, catalog::OtImgsVariant(colourMode));
}
// Screens are read with colour mode -1 (variant 0), then converted one by one and appended in the
// same order.
void GetAllowedValues_DeviceScreen(OptionValueList& list, PrinterModelT model) {
    OptionValueList screens;
    GetAllowedValues_OT_IMGS(screens, model, -1);
    for (std::int32_t screen : screens)
        AppendAllowedValue(catalog::detail::ScreenValueToDeviceScreen(screen), list);
}
// flagA adds 1 and flagB adds 2. For example, flagA 5 and flagB 1 give variant 3, which is "200,
// 0-4".
void GetAllowedValues_OUT_BOTH(OptionValueList& list, int flagA, int flagB) {
    GetAllowedValues(AllowedListId::OUT_BOTH, list, 0, Flag(flagA) + 2 * Flag(flagB));
}
