#include "catalog/ChoiceListsByKey.h"

#include "catalog/ValueTextByKey.h"

#include <algorithm>
#include <iterator>

namespace catalog {

namespace {

using M = ChoiceMemberId;
using A = ChoiceArgFormT;
using C = IndexConversionT;

// clang-format off
constexpr ChoiceKeyEntry kChoiceKeys[] = {
    // On/off options.
#define MORVEK_ON_OFF_KEY(key, choiceList) MORVEK_ON_OFF_CHOICE_##choiceList(key)
#define MORVEK_ON_OFF_CHOICE_WithList(key) {#key, M::OnOff, A::Standard},
#define MORVEK_ON_OFF_CHOICE_TextOnly(key)
#include "OnOffKeys.def"
#undef MORVEK_ON_OFF_CHOICE_WithList
#undef MORVEK_ON_OFF_CHOICE_TextOnly
    // Options with a member of their own.
    {"OT_BRIGT", M::OT_BRIGT, A::Standard},
    {"CL_TOTO", M::CL_TOTO, A::Standard},
    {"CL_RPCL", M::CL_RPCL, A::Standard},
    {"CL_ILCL", M::CL_ILCL, A::Standard},
    {"CL_PRPR", M::CL_PRPR, A::Standard},
    {"CL_RGBMD", M::CL_RGBMD, A::Standard},
    {"CL_GAMMA", M::CL_GAMMA, A::Standard},
    {"CL_WHITE", M::CL_WHITE, A::Standard},
    {"CL_BRGT", M::CL_BRGT, A::Standard},
    {"CL_CNTR", M::CL_CNTR, A::Standard},
    {"CL_VIVD", M::CL_VIVD, A::Standard},
    {"CL_OUTPF", M::CL_OUTPF, A::Standard},
    {"CL_OUTIT", M::CL_OUTIT, A::Standard},
    {"CL_SHRP", M::CL_SHRP, A::Standard},
    {"CL_SIMLT", M::CL_SIMLT, A::Standard},
    {"CL_SCCINT", M::CL_SCCINT, A::Standard},
    {"CL_PMODE", M::CL_PMODE, A::Standard},
    {"OT_PSOP", M::OT_PSOP, A::Standard},
    {"OT_SHRPN", M::OT_SHRPN, A::Standard},
    {"OT_SHRPNA", M::OT_SHRPNA, A::Standard},
    {"OUT_CPM", M::OUT_CPM, A::Standard},
    {"OUT_CPT", M::OUT_CPT, A::Standard},
    {"OUT_CPRP", M::OUT_CPRP, A::Standard},
    {"OUT_CPPL", M::OUT_CPPL, A::Standard},
    {"OUT_CPNO", M::OUT_CPNO, A::Standard},
    {"OUT_CPEM", M::OUT_CPEM, A::Standard},
    {"OT_COMPO", M::OT_COMPO, A::Standard},
    {"OT_SCPE", M::OT_SCPE, A::Standard},
    {"OT_ATRPRS", M::OT_ATRPRS, A::Standard},
    {"OT_IMGEH", M::OT_IMGEH, A::Standard},
    {"OT_TXTQ", M::OT_TXTQ, A::Standard},
    {"PG_MTPRT", M::PG_MTPRT, A::Standard},
    {"PG_MTDP", M::PG_MTDP, A::Standard},
    {"OUT_SPOS", M::OUT_SPOS, A::Standard},
    {"OUT_IDXSTF", M::OUT_IDXSTF, A::Standard},
    {"SP_SPOPT", M::SP_SPOPT, A::Standard},
    {"OUT_IMTE", M::OUT_IMTE, A::Standard},
    {"OUT_BKLB", M::OUT_BKLB, A::Standard},
    {"OUT_BKLS", M::OUT_BKLS, A::Standard},
    {"SP_VARIA", M::SP_VARIA, A::Standard},
    {"SP_MEMOT", M::SP_MEMOT, A::Standard},
    {"MEMO_CLR", M::MEMO_CLR, A::Standard},
    {"OUT_WTPO", M::OUT_WTPO, A::Standard},
    {"OUT_WTOR", M::OUT_WTOR, A::Standard},
    {"OUT_FACE", M::OUT_FACE, A::Standard},
    {"OUT_TRAY", M::OUT_TRAY, A::Standard},
    {"OUT_OFST", M::OUT_OFST, A::Standard},
    {"OUT_FRST", M::OUT_FRST, A::Standard},
    {"OUT_PNCHL", M::OUT_PNCHL, A::Standard},
    {"OUT_FOLD", M::OUT_FOLD, A::Standard},
    {"SP_PRFLT", M::SP_PRFLT, A::Standard},
    {"PR_PPRF", M::PR_PPRF, A::Standard},
    {"PR_SPPRFLT", M::PR_SPPRFLT, A::Standard},
    {"PR_PDFX", M::PR_PDFX, A::Standard},
    {"PR_PDFXD", M::PR_PDFXD, A::Standard},
    {"OT_SPOTW", M::OT_SPOTW, A::Standard},
    {"OT_HAIRW", M::OT_HAIRW, A::Standard},
    {"OT_OVPRW", M::OT_OVPRW, A::Standard},
    {"GR_DIRCT", M::GR_DIRCT, A::Standard},
    {"GR_PTITL", M::GR_PTITL, A::Standard},
    {"PP_MFROMN", M::PP_MFROMN, A::Standard},
    {"NR_CFCONT", M::NR_CFCONT, A::Standard},
    {"NR_CFBINA", M::NR_CFBINA, A::Standard},
    {"NR_TEMPL", M::NR_TEMPL, A::Standard},
    {"OUT_INR", M::OUT_INR, A::Standard},
    {"OUT_A4A3SMX", M::OUT_A4A3SMX, A::Standard},
    {"OUT_SMXFSZ", M::OUT_SMXFSZ, A::Standard},
    {"OUT_SMXROT", M::OUT_SMXROT, A::Standard},
    // Options that share the member of another option.
    {"CL_ADUSRI", M::CL_ADUSR, A::Standard},
    {"CL_ADUSRT", M::CL_ADUSR, A::Standard},
    {"CL_ADUSR", M::CL_ADUSR, A::Standard},
    {"CL_TCFI", M::CL_TCFI, A::Standard},
    {"CL_TCFC", M::CL_TCFI, A::Standard},
    {"CL_RIPR", M::CL_RIPR, A::Standard},
    {"CL_RTPR", M::CL_RIPR, A::Standard},
    {"CL_RXPR", M::CL_RIPR, A::Standard},
    {"CL_RIKS", M::CL_RIKS, A::Standard},
    {"CL_RTKS", M::CL_RIKS, A::Standard},
    {"CL_RKSU", M::CL_RIKS, A::Standard},
    {"CL_CIPR", M::CL_CIPR, A::Standard},
    {"CL_CTPR", M::CL_CIPR, A::Standard},
    {"CL_CXPR", M::CL_CIPR, A::Standard},
    {"OT_IMGS", M::OT_IMGS, A::Standard},
    {"OT_TXTS", M::OT_IMGS, A::Standard},
    {"OT_IMGC", M::OT_IMGC, A::Standard},
    {"OT_TXTC", M::OT_IMGC, A::Standard},
    {"OT_IMGQ", M::OT_IMGQ, A::Standard},
    {"OT_GRAD", M::OT_IMGQ, A::Standard},
    {"ST_PPTYP", M::ST_PPTYP, A::Standard},
    {"ST_SPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_BFPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_BBPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_FCPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_BCPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_IFSPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_IOSPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_ISPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_BLFSPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_BLOSPPTYP", M::ST_PPTYP, A::Standard},
    {"ST_COAT", M::ST_COAT, A::Standard},
    {"ST_SCOAT", M::ST_COAT, A::Standard},
    {"ST_BFCOAT", M::ST_COAT, A::Standard},
    {"ST_BBCOAT", M::ST_COAT, A::Standard},
    {"ST_FCCOAT", M::ST_COAT, A::Standard},
    {"ST_BCCOAT", M::ST_COAT, A::Standard},
    {"ST_IFSCOAT", M::ST_COAT, A::Standard},
    {"ST_IOSCOAT", M::ST_COAT, A::Standard},
    {"ST_ISCOAT", M::ST_COAT, A::Standard},
    {"ST_BLFSCOAT", M::ST_COAT, A::Standard},
    {"ST_BLOSCOAT", M::ST_COAT, A::Standard},
    {"ST_CTTYP", M::ST_CTTYP, A::Standard},
    {"ST_SCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_BFCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_BBCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_FCCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_BCCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_IFSCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_IOSCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_ISCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_BLFSCTTYP", M::ST_CTTYP, A::Standard},
    {"ST_BLOSCTTYP", M::ST_CTTYP, A::Standard},
    {"PG_PTYPE", M::PG_PTYPE, A::Standard},
    {"PG_PTYPEB", M::PG_PTYPE, A::Standard},
    {"BUILD_PFCS_TAG", M::BUILD_PFCS_TAG, A::Standard},
    {"BUILD_PBCS_TAG", M::BUILD_PFCS_TAG, A::Standard},
    {"OUT_IMFN", M::OUT_BKLT, A::Standard},
    {"OUT_BKLT", M::OUT_BKLT, A::Standard},
    {"OUT_ISQFS", M::OUT_SQFS, A::Standard},
    {"OUT_BSQFS", M::OUT_SQFS, A::Standard},
    {"OUT_SQFS", M::OUT_SQFS, A::Standard},
    {"OUT_SMXFOR", M::OUT_SMXFOR, A::Standard},
    {"OUT_SMXMOR", M::OUT_SMXFOR, A::Standard},
    // Options whose member takes further arguments.
    {"CL_CMODE", M::CL_CMODE, A::FlagSet},
    {"CL_RICR", M::CL_RICR, A::KeyItself},
    {"CL_RTCR", M::CL_RICR, A::KeyItself},
    {"CL_CICR", M::CL_CICR, A::KeyItself},
    {"CL_CTCR", M::CL_CICR, A::KeyItself},
    {"CL_CXCR", M::CL_CICR, A::KeyItself},
    {"CL_SCCPRF", M::CL_SCCPRF, A::ColourMode},
    {"OUT_BOTH", M::OUT_BOTH, A::ModelAsFlag},
    {"OUT_STPL", M::OUT_STPL, A::FlagClear},
    {"OUT_PNCH", M::OUT_PNCH, A::FlagClear},
    {"OUT_PRPSB", M::OUT_PRPSB, A::FlagClear},
    // CL_TOTO2: its own values 0-5 with their own texts.
    {"CL_TOTO2", M::CL_TOTO2, A::Standard},
};

constexpr IndexConversionEntry kIndexConversions[] = {
    {"OT_COMPO", C::ValueList},
    {"OT_SCPE", C::ValueList},
    {"OT_IMGEH", C::ValueList},
    {"OT_TXTQ", C::ValueList},
    {"OUT_CPNO", C::ValueList},
    {"OUT_INR", C::ValueList},
    {"OT_IMGQ", C::ValueList},
    {"OT_GRAD", C::ValueList},
    {"OUT_CPM", C::ValueList},
    {"OUT_CPEM", C::ValueList},
    {"OT_SHRPNA", C::ValueList},
    {"OUT_CPT", C::ValueList},
    {"OUT_CPPL", C::ValueList},
    {"OUT_A4A3SMX", C::ValueList},
    {"OT_ATRPRS", C::ValueList},
    {"OUT_CPRP", C::ValueList},
    {"OT_IGOP", C::Identity},
    {"OT_ATRAP", C::Identity},
    {"OT_IGTR", C::Identity},
    {"OT_AUTOG", C::Identity},
    {"OT_EGSMT", C::Identity},
    {"OT_HSOE", C::Identity},
    {"OT_RGB2K", C::Identity},
    {"OT_RGB2G", C::Identity},
    {"PG_PDFTS", C::Identity},
    {"OUT_LOCK", C::Identity},
    {"OUT_PRIP", C::Identity},
    {"OUT_PCSI", C::Identity},
    {"OUT_PCNF", C::Identity},
    {"OUT_PMLI", C::Identity},
    {"OT_EGDN", C::Identity},
};
// clang-format on

template <class T, std::size_t N> consteval bool KeysAreUnique(const T (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (table[i].key == table[j].key)
                return false;
    return true;
}
static_assert(std::size(kChoiceKeys) == 270 && KeysAreUnique(kChoiceKeys));
static_assert(std::size(kIndexConversions) == 31 && KeysAreUnique(kIndexConversions));

consteval bool EveryConversionKeyHasAChoiceList() {
    for (const IndexConversionEntry& conversion : kIndexConversions)
        if (std::ranges::find(kChoiceKeys, conversion.key, &ChoiceKeyEntry::key) == std::end(kChoiceKeys))
            return false;
    return true;
}
static_assert(EveryConversionKeyHasAChoiceList());

} // namespace

std::span<const ChoiceKeyEntry> GetChoiceKeyTable() {
    return kChoiceKeys;
}
std::span<const IndexConversionEntry> GetIndexConversionTable() {
    return kIndexConversions;
}

const ChoiceKeyEntry* FindChoiceKey(std::string_view key) {
    const auto* found = std::ranges::find(kChoiceKeys, key, &ChoiceKeyEntry::key);
    return found == std::end(kChoiceKeys) ? nullptr : found;
}

ChoiceArgs ChoiceArgsOf(const ChoiceKeyEntry& entry, PrinterModelT model, int colourMode) {
    ChoiceArgs args{.model = model};
    switch (entry.form) {
        case ChoiceArgFormT::Standard:
        case ChoiceArgFormT::FlagClear:
            break;
        case ChoiceArgFormT::FlagSet:
            args.flag = 1;
            break;
        case ChoiceArgFormT::KeyItself:
            args.key = entry.key.data(); // the table's keys are zero-terminated literals
            break;
        case ChoiceArgFormT::ColourMode:
            args.colourMode = colourMode;
            break;
        case ChoiceArgFormT::ModelAsFlag:
            args.flag = model;
            args.flagB = 0;
            break;
    }
    return args;
}

bool GetOptionChoiceValues(std::string_view key, OptionValueList& values, PrinterModelT model,
                           int colourMode) {
    const ChoiceKeyEntry* entry = FindChoiceKey(key);
    if (entry == nullptr)
        return false;
    GetChoiceValues(entry->member, values, ChoiceArgsOf(*entry, model, colourMode));
    return true;
}

} // namespace catalog

bool GetOptionChoiceList(std::string_view key, catalog::StringList* list, PrinterModelT model,
                         int colourMode) {
    if (key.empty() || list == nullptr)
        return false;
    list->clear();
    if (const catalog::ChoiceKeyEntry* entry = catalog::FindChoiceKey(key))
        catalog::FillChoiceList(entry->member, *list, catalog::ChoiceArgsOf(*entry, model, colourMode));
    return true;
}

bool FillOptionChoiceList(std::string_view key, catalog::StringList* list, PrinterModelT model,
                          int colourMode) {
    if (list == nullptr || key.empty())
        return false;
    return GetOptionChoiceList(key, list, model, colourMode);
}

std::string ChoiceIndexToOptionValue(std::string_view key, std::string_view indexText, PrinterModelT model) {
    if (key.empty())
        return {};
    const std::int32_t index = catalog::ParseOptionValueInt(indexText);
    const std::span<const catalog::IndexConversionEntry> conversions = catalog::GetIndexConversionTable();
    const auto conversion = std::ranges::find(conversions, key, &catalog::IndexConversionEntry::key);
    if (conversion == conversions.end())
        return {};
    if (conversion->how == catalog::IndexConversionT::Identity)
        return std::to_string(index);
    OptionValueList values;
    catalog::GetOptionChoiceValues(key, values, model, -1);
    const std::optional<std::int32_t> value = catalog::ValueAtIndex(values, index);
    return value ? std::to_string(*value) : std::string();
}

bool ConvertChoiceIndexToOptionValue(std::string& text, std::string_view key, PrinterModelT model) {
    if (!key.empty())
        text = ChoiceIndexToOptionValue(key, text, model);
    return !text.empty();
}

int FindChoiceIndexOfValue(std::string_view key, std::int32_t value, PrinterModelT model) {
    const std::string text = GetOptionValueText(key, std::to_string(value), model, -1, 1);
    catalog::StringList list;
    if (!FillOptionChoiceList(key, &list, model, -1))
        return 0;
    const auto found = std::ranges::find(list, text);
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}
