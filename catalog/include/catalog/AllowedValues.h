#pragma once
// Allowed values of the enumerated options by printer model type, in display order. Every list comes from one
// data table (AllowedValueTables.cpp); the GetAllowedValues_<KEY> functions are the named entry points that
// the choice lists, the pages and the exported string functions call, and GetAllowedValues(AllowedListId,
// ...) is the entry point for a dispatcher by option key. Builders only append.
#include "catalog/ModelTypes.h"

#include <cstdint>
#include <string_view>

namespace catalog {

// The lists of the table, one per builder (a builder may serve several option keys).
enum class AllowedListId : std::uint8_t {
    PG_PTYPE,
    PG_DUPBF,
    PG_MTWT,
    PG_PPCL,
    PG_FITTN,
    CL_CMODE,
    CL_PMODE,
    CL_RGBMD,
    CL_RGBMD_PhotoCorrection,
    CL_GAMMA,
    CL_OUTPF,
    CL_SIMLT,
    CL_TOTO,
    CL_TOTO2,
    CL_RICR,
    CL_CICR,
    CL_SCCPRF,
    OT_IMGS,
    OT_IMGC,
    OT_COMPO,
    OT_BRIGT,
    OT_SHRPN,
    OT_ATRPRS,
    GR_DIRCT,
    SP_MEMOT,
    MEMO_CLR,
    OUT_BOTH,
    OUT_OFST,
    OUT_TRAY,
    OUT_FACE,
    OUT_STPL,
    OUT_PNCH,
    OUT_PNCHL,
    OUT_FOLD,
    OUT_BKLF,
    OUT_WTPO,
    OUT_PRPSB,
    OUT_IMPGS,
    OUT_IMTE,
    OUT_IMSR,
    OUT_DFAS,
    OUT_IDXSTF,
    OUT_CPRP,
    OUT_SMXFSZ,
    ST_PPTYP,
    PR_PDFP,
    PR_PDFX,
    Range0To1,
    Range0To2,
    Range0To3,
    Range0To4,
    Range1To2,
    Range0To99,
    Range0To100,
    Range6To0,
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

void GetAllowedValues_PG_PTYPE(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_PG_DUPBF(OptionValueList& list);
// Paper weights of a paper type (-1: none given). Only model types 13, 14 and 16-20 have weights. When
// defaultWeight is given and the model type has weights, it receives the model's factory-default PG_MTWT when
// the list holds it, else the list's first element, else -1; otherwise it is left as it was.
void GetAllowedValues_PG_MTWT(OptionValueList& list, PrinterModelT model, int paperType, int* defaultWeight);
void GetAllowedValues_PG_PPCL(OptionValueList& list, PrinterModelT model, int paperType = -1);
void GetAllowedValues_PG_FITTN(OptionValueList& list);
void GetAllowedValues_CL_CMODE(OptionValueList& list, PrinterModelT model, int flag);
void GetAllowedValues_CL_PMODE(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_CL_RGBMD(OptionValueList& list, PrinterModelT model, int spare = 0);
void GetAllowedValues_CL_RGBMD_PhotoCorrection(OptionValueList& list);
void GetAllowedValues_CL_GAMMA(OptionValueList& list);
void GetAllowedValues_CL_OUTPF(OptionValueList& list);
void GetAllowedValues_CL_SIMLT(OptionValueList& list, PrinterModelT model, int spare = 0);
void GetAllowedValues_CL_TOTO(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_CL_TOTO2(OptionValueList& list, PrinterModelT model = 0);
// The option key decides (null or empty: the general list); compared exactly.
void GetAllowedValues_CL_RICR(OptionValueList& list, const char* key);
void GetAllowedValues_CL_CICR(OptionValueList& list, const char* key);
void GetAllowedValues_CL_SCCPRF(OptionValueList& list);
// colourMode: a CL_CMODE value, or -1 when the caller has none.
void GetAllowedValues_OT_IMGS(OptionValueList& list, PrinterModelT model, int colourMode);
// The OT_IMGS list of the model (colour mode -1) as device screen codes.
void GetAllowedValues_DeviceScreen(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_OT_IMGC(OptionValueList& list);
void GetAllowedValues_OT_COMPO(OptionValueList& list);
void GetAllowedValues_OT_BRIGT(OptionValueList& list);
void GetAllowedValues_OT_SHRPN(OptionValueList& list);
void GetAllowedValues_OT_ATRPRS(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_GR_DIRCT(OptionValueList& list);
void GetAllowedValues_SP_MEMOT(OptionValueList& list);
void GetAllowedValues_MEMO_CLR(OptionValueList& list);
// flagB set: 200 first; then 0-2; then, flagA set (any non-zero value), 3 and 4.
void GetAllowedValues_OUT_BOTH(OptionValueList& list, int flagA, int flagB);
void GetAllowedValues_OUT_OFST(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_OUT_TRAY(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_OUT_FACE(OptionValueList& list);
void GetAllowedValues_OUT_STPL(OptionValueList& list, PrinterModelT model, int flag);
void GetAllowedValues_OUT_PNCH(OptionValueList& list, PrinterModelT model, int flag);
void GetAllowedValues_OUT_PNCHL(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_OUT_FOLD(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_OUT_BKLF(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_OUT_WTPO(OptionValueList& list);
void GetAllowedValues_OUT_PRPSB(OptionValueList& list, PrinterModelT model, int flag);
void GetAllowedValues_OUT_IMPGS(OptionValueList& list);
void GetAllowedValues_OUT_IMTE(OptionValueList& list);
void GetAllowedValues_OUT_IMSR(OptionValueList& list);
void GetAllowedValues_OUT_DFAS(OptionValueList& list);
void GetAllowedValues_OUT_IDXSTF(OptionValueList& list);
void GetAllowedValues_OUT_CPRP(OptionValueList& list, PrinterModelT model = 0);
void GetAllowedValues_OUT_SMXFSZ(OptionValueList& list);
void GetAllowedValues_ST_PPTYP(OptionValueList& list, PrinterModelT model);
void GetAllowedValues_PR_PDFP(OptionValueList& list, PrinterModelT model, int flag);
void GetAllowedValues_PR_PDFX(OptionValueList& list);
void GetAllowedValues_Range0To1(OptionValueList& list, PrinterModelT model = 0);
void GetAllowedValues_Range0To2(OptionValueList& list, PrinterModelT model = 0);
void GetAllowedValues_Range0To3(OptionValueList& list, PrinterModelT model = 0);
void GetAllowedValues_Range0To4(OptionValueList& list, PrinterModelT model = 0);
void GetAllowedValues_Range1To2(OptionValueList& list, PrinterModelT model = 0);
void GetAllowedValues_Range0To99(OptionValueList& list, PrinterModelT model = 0);
void GetAllowedValues_Range0To100(OptionValueList& list, PrinterModelT model = 0);
void GetAllowedValues_Range6To0(OptionValueList& list, PrinterModelT model = 0);
