#include "catalog/AllowedValues.h"

#include "AllowedValueTable.h"
#include "CatalogDeps.h"

#include <algorithm>
#include <cstring>

void AppendAllowedValue(std::int32_t value, OptionValueList& list) {
    list.push_back(value);
}

int IsValueInList(std::int32_t value, const OptionValueList& list) {
    return std::find(list.begin(), list.end(), value) != list.end() ? 1 : 0;
}

namespace catalog {

std::optional<std::size_t> FindValueIndex(const OptionValueList& list, std::int32_t value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - list.begin());
}

std::optional<std::int32_t> ValueAtIndex(const OptionValueList& list, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size())
        return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

int OtImgsVariant(int colourMode) {
    if (colourMode == -1)
        return 0;
    return (colourMode == 0 || colourMode == 1) ? 1 : 2;
}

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

void GetAllowedValues(AllowedListId id, OptionValueList& list, PrinterModelT model, int variant) {
    // A variant outside the selectors matches only rows for every variant.
    const std::uint32_t variantBit = (variant >= 0 && variant < 32) ? (1u << variant) : 0u;
    for (const detail::AllowedRow& row : detail::AllowedRows()) {
        if (row.list != id || !row.models.Has(model))
            continue;
        if (row.variants != detail::kAnyVariant && (row.variants & variantBit) == 0)
            continue;
        detail::ForEachValue(row.values, [&list](std::int32_t v) { list.push_back(v); });
        return;
    }
}

} // namespace catalog

using catalog::AllowedListId;
using catalog::GetAllowedValues;

namespace {
int Flag(int flag) {
    return flag != 0 ? 1 : 0;
}
bool KeyEquals(const char* key, const char* name) {
    return key != nullptr && std::strcmp(key, name) == 0;
}
} // namespace

void GetAllowedValues_PG_PTYPE(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::PG_PTYPE, list, model);
}
void GetAllowedValues_PG_DUPBF(OptionValueList& list) {
    GetAllowedValues(AllowedListId::PG_DUPBF, list, 0);
}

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

void GetAllowedValues_PG_PPCL(OptionValueList& list, PrinterModelT model, int) {
    GetAllowedValues(AllowedListId::PG_PPCL, list, model);
}
void GetAllowedValues_PG_FITTN(OptionValueList& list) {
    GetAllowedValues(AllowedListId::PG_FITTN, list, 0);
}
void GetAllowedValues_CL_CMODE(OptionValueList& list, PrinterModelT model, int flag) {
    GetAllowedValues(AllowedListId::CL_CMODE, list, model, Flag(flag));
}
void GetAllowedValues_CL_PMODE(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::CL_PMODE, list, model);
}
void GetAllowedValues_CL_RGBMD(OptionValueList& list, PrinterModelT model, int) {
    GetAllowedValues(AllowedListId::CL_RGBMD, list, model);
}
void GetAllowedValues_CL_RGBMD_PhotoCorrection(OptionValueList& list) {
    GetAllowedValues(AllowedListId::CL_RGBMD_PhotoCorrection, list, 0);
}
void GetAllowedValues_CL_GAMMA(OptionValueList& list) {
    GetAllowedValues(AllowedListId::CL_GAMMA, list, 0);
}
void GetAllowedValues_CL_OUTPF(OptionValueList& list) {
    GetAllowedValues(AllowedListId::CL_OUTPF, list, 0);
}
void GetAllowedValues_CL_SIMLT(OptionValueList& list, PrinterModelT model, int) {
    GetAllowedValues(AllowedListId::CL_SIMLT, list, model);
}
void GetAllowedValues_CL_TOTO(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::CL_TOTO, list, model);
}
void GetAllowedValues_CL_TOTO2(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::CL_TOTO2, list, 0);
}
void GetAllowedValues_CL_RICR(OptionValueList& list, const char* key) {
    GetAllowedValues(AllowedListId::CL_RICR, list, 0, KeyEquals(key, "CL_RTCR") ? 1 : 0);
}
void GetAllowedValues_CL_CICR(OptionValueList& list, const char* key) {
    GetAllowedValues(AllowedListId::CL_CICR, list, 0, KeyEquals(key, "CL_CTCR") ? 1 : 0);
}
void GetAllowedValues_CL_SCCPRF(OptionValueList& list) {
    GetAllowedValues(AllowedListId::CL_SCCPRF, list, 0);
}
void GetAllowedValues_OT_IMGS(OptionValueList& list, PrinterModelT model, int colourMode) {
    GetAllowedValues(AllowedListId::OT_IMGS, list, model, catalog::OtImgsVariant(colourMode));
}
void GetAllowedValues_DeviceScreen(OptionValueList& list, PrinterModelT model) {
    OptionValueList screens;
    GetAllowedValues_OT_IMGS(screens, model, -1);
    for (std::int32_t screen : screens)
        AppendAllowedValue(catalog::detail::ScreenValueToDeviceScreen(screen), list);
}
void GetAllowedValues_OT_IMGC(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OT_IMGC, list, 0);
}
void GetAllowedValues_OT_COMPO(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OT_COMPO, list, 0);
}
void GetAllowedValues_OT_BRIGT(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OT_BRIGT, list, 0);
}
void GetAllowedValues_OT_SHRPN(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OT_SHRPN, list, 0);
}
void GetAllowedValues_OT_ATRPRS(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::OT_ATRPRS, list, model);
}
void GetAllowedValues_GR_DIRCT(OptionValueList& list) {
    GetAllowedValues(AllowedListId::GR_DIRCT, list, 0);
}
void GetAllowedValues_SP_MEMOT(OptionValueList& list) {
    GetAllowedValues(AllowedListId::SP_MEMOT, list, 0);
}
void GetAllowedValues_MEMO_CLR(OptionValueList& list) {
    GetAllowedValues(AllowedListId::MEMO_CLR, list, 0);
}
void GetAllowedValues_OUT_BOTH(OptionValueList& list, int flagA, int flagB) {
    GetAllowedValues(AllowedListId::OUT_BOTH, list, 0, Flag(flagA) + 2 * Flag(flagB));
}
void GetAllowedValues_OUT_OFST(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::OUT_OFST, list, model);
}
void GetAllowedValues_OUT_TRAY(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::OUT_TRAY, list, model);
}
void GetAllowedValues_OUT_FACE(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OUT_FACE, list, 0);
}
void GetAllowedValues_OUT_STPL(OptionValueList& list, PrinterModelT model, int flag) {
    GetAllowedValues(AllowedListId::OUT_STPL, list, model, Flag(flag));
}
void GetAllowedValues_OUT_PNCH(OptionValueList& list, PrinterModelT, int flag) {
    GetAllowedValues(AllowedListId::OUT_PNCH, list, 0, Flag(flag));
}
void GetAllowedValues_OUT_PNCHL(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::OUT_PNCHL, list, model);
}
void GetAllowedValues_OUT_FOLD(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::OUT_FOLD, list, model);
}
void GetAllowedValues_OUT_BKLF(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::OUT_BKLF, list, model);
}
void GetAllowedValues_OUT_WTPO(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OUT_WTPO, list, 0);
}
void GetAllowedValues_OUT_PRPSB(OptionValueList& list, PrinterModelT, int flag) {
    GetAllowedValues(AllowedListId::OUT_PRPSB, list, 0, Flag(flag));
}
void GetAllowedValues_OUT_IMPGS(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OUT_IMPGS, list, 0);
}
void GetAllowedValues_OUT_IMTE(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OUT_IMTE, list, 0);
}
void GetAllowedValues_OUT_IMSR(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OUT_IMSR, list, 0);
}
void GetAllowedValues_OUT_DFAS(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OUT_DFAS, list, 0);
}
void GetAllowedValues_OUT_IDXSTF(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OUT_IDXSTF, list, 0);
}
void GetAllowedValues_OUT_CPRP(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::OUT_CPRP, list, 0);
}
void GetAllowedValues_OUT_SMXFSZ(OptionValueList& list) {
    GetAllowedValues(AllowedListId::OUT_SMXFSZ, list, 0);
}
void GetAllowedValues_ST_PPTYP(OptionValueList& list, PrinterModelT model) {
    GetAllowedValues(AllowedListId::ST_PPTYP, list, model);
}
void GetAllowedValues_PR_PDFP(OptionValueList& list, PrinterModelT, int flag) {
    GetAllowedValues(AllowedListId::PR_PDFP, list, 0, Flag(flag));
}
void GetAllowedValues_PR_PDFX(OptionValueList& list) {
    GetAllowedValues(AllowedListId::PR_PDFX, list, 0);
}
void GetAllowedValues_Range0To1(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::Range0To1, list, 0);
}
void GetAllowedValues_Range0To2(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::Range0To2, list, 0);
}
void GetAllowedValues_Range0To3(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::Range0To3, list, 0);
}
void GetAllowedValues_Range0To4(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::Range0To4, list, 0);
}
void GetAllowedValues_Range1To2(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::Range1To2, list, 0);
}
void GetAllowedValues_Range0To99(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::Range0To99, list, 0);
}
void GetAllowedValues_Range0To100(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::Range0To100, list, 0);
}
void GetAllowedValues_Range6To0(OptionValueList& list, PrinterModelT) {
    GetAllowedValues(AllowedListId::Range6To0, list, 0);
}
