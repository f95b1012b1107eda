#pragma once
// Allowed values of the enumerated options by printer model type, in display order. Every list comes from one
// data table (AllowedValueTables.cpp); the GetAllowedValues_<KEY> functions are the named entry points that
// the choice lists, the pages and the exported string functions call, and GetAllowedValues(AllowedListId,
// ...) is the entry point for a dispatcher by option key. Builders only append.
#include "catalog/ModelTypes.h"

#include <cstdint>
#include <string_view>

namespace catalog {

// The lists of the table, one per builder (a builder may serve several option keys): the rows of
// catalog/AllowedLists.def.
enum class AllowedListId : std::uint8_t {
#define MORVEK_ALLOWED_LIST(name, form) name,
#include "catalog/AllowedLists.def"
    Count
};

// Appends the list `id` for the model type and the list's variant. The variant is the one further argument
// that changes a list, already reduced to the table's selector: the flag (0/1) of CL_CMODE, OUT_STPL,
// OUT_PNCH, OUT_PRPSB and PR_PDFP; flag A + 2 x flag B of OUT_BOTH; 1 for the key CL_RTCR (CL_RICR) or
// CL_CTCR (CL_CICR); OtImgsVariant(colour mode) for OT_IMGS; MtwtVariant(paper type) for PG_MTWT. Every other
// list ignores it. The named functions below compute the variant from their own arguments.
void GetAllowedValues(AllowedListId id, OptionValueList& list, PrinterModelT model, int variant = 0);

int OtImgsVariant(int colourMode); // -1 -> 0; 0 or 1 -> 1; any other -> 2
int MtwtVariant(int paperType);    // the class of paper types that share a weight list (0: no weights)

} // namespace catalog

// Paper sizes: see PaperSizes.h (GetAllowedValues_PG_PSIZE).

// The named builders of catalog/AllowedLists.def, declared by their form.
#define MORVEK_ALLOWED_LIST(name, form) MORVEK_ALLOWED_LIST_##form(name)
#define MORVEK_ALLOWED_LIST_NoModel(name) void GetAllowedValues_##name(OptionValueList& list);
#define MORVEK_ALLOWED_LIST_Model(name)                                                                      \
    void GetAllowedValues_##name(OptionValueList& list, PrinterModelT model);
#define MORVEK_ALLOWED_LIST_AnyModel(name)                                                                   \
    void GetAllowedValues_##name(OptionValueList& list, PrinterModelT model = 0);
#define MORVEK_ALLOWED_LIST_ModelSpare(name)                                                                 \
    void GetAllowedValues_##name(OptionValueList& list, PrinterModelT model, int spare = 0);
#define MORVEK_ALLOWED_LIST_ModelFlag(name)                                                                  \
    void GetAllowedValues_##name(OptionValueList& list, PrinterModelT model, int flag);
#define MORVEK_ALLOWED_LIST_AnyModelFlag(name) MORVEK_ALLOWED_LIST_ModelFlag(name)
#define MORVEK_ALLOWED_LIST_Own(name)
#include "catalog/AllowedLists.def"

// The builders written by hand.
// Paper weights of a paper type (-1: none given). Only the model types with a weight list (a trait of the
// type) have weights. When defaultWeight is given and the model type has weights, it receives the model's
// factory-default PG_MTWT when the list holds it, else the list's first element, else -1; otherwise it is
// left as it was.
void GetAllowedValues_PG_MTWT(OptionValueList& list, PrinterModelT model, int paperType, int* defaultWeight);
void GetAllowedValues_PG_PPCL(OptionValueList& list, PrinterModelT model, int paperType = -1);
// The option key decides (null or empty: the general list); compared exactly.
void GetAllowedValues_CL_RICR(OptionValueList& list, const char* key);
void GetAllowedValues_CL_CICR(OptionValueList& list, const char* key);
// colourMode: a CL_CMODE value, or -1 when the caller has none.
void GetAllowedValues_OT_IMGS(OptionValueList& list, PrinterModelT model, int colourMode);
// The OT_IMGS list of the model (colour mode -1) as device screen codes.
void GetAllowedValues_DeviceScreen(OptionValueList& list, PrinterModelT model);
// flagB set: 200 first; then 0-2; then, flagA set (any non-zero value), 3 and 4.
void GetAllowedValues_OUT_BOTH(OptionValueList& list, int flagA, int flagB);
