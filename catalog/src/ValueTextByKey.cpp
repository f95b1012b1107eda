#include "catalog/ValueTextByKey.h"

#include "catalog/PaperTexts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace catalog {

namespace {

using F = ValueTextFormT;
using V = ValueTextId;

// clang-format off
constexpr ValueTextKeyEntry kValueTextKeys[] = {
    // On/off options.
#define MORVEK_ON_OFF_KEY(key, choiceList) {#key, F::Standard, V::OnOff},
#include "OnOffKeys.def"
    // Options named by their own value-text function.
    {"BS_RIPMODE", F::Standard, V::BS_RIPMODE},
    {"CL_BRGT", F::Standard, V::CL_BRGT},
    {"CL_CMODE", F::Standard, V::CL_CMODE},
    {"CL_CNTR", F::Standard, V::CL_CNTR},
    {"CL_GAMMA", F::Standard, V::CL_GAMMA},
    {"CL_ILCL", F::Standard, V::CL_ILCL},
    {"CL_OUTIT", F::Standard, V::CL_OUTIT},
    {"CL_OUTPF", F::Standard, V::CL_OUTPF},
    {"CL_PMODE", F::Standard, V::CL_PMODE},
    {"CL_PRPR", F::Standard, V::CL_PRPR},
    {"CL_RGBMD", F::Standard, V::CL_RGBMD},
    {"CL_RPCL", F::Standard, V::CL_RPCL},
    {"CL_SCCINT", F::Standard, V::CL_SCCINT},
    {"CL_SHRP", F::Standard, V::CL_SHRP},
    {"CL_SIMLT", F::Standard, V::CL_SIMLT},
    {"CL_TOTO", F::Standard, V::CL_TOTO},
    {"CL_TOTO2", F::Standard, V::CL_TOTO2},
    {"CL_VIVD", F::Standard, V::CL_VIVD},
    {"CL_WHITE", F::Standard, V::CL_WHITE},
    {"DOCOR_TAG", F::Standard, V::DOCOR_TAG},
    {"GR_DIRCT", F::Standard, V::GR_DIRCT},
    {"GR_PTITL", F::Standard, V::GR_PTITL},
    {"MEMO_CLR", F::Standard, V::MEMO_CLR},
    {"NR_CFBINA", F::Standard, V::NR_CFBINA},
    {"NR_CFCONT", F::Standard, V::NR_CFCONT},
    {"NR_TEMPL", F::Standard, V::NR_TEMPL},
    {"OT_ATRPRS", F::Standard, V::OT_ATRPRS},
    {"OT_BRIGT", F::Standard, V::OT_BRIGT},
    {"OT_COMPO", F::Standard, V::OT_COMPO},
    {"OT_HAIRW", F::Standard, V::OT_HAIRW},
    {"OT_IMGEH", F::Standard, V::OT_IMGEH},
    {"OT_OVPRW", F::Standard, V::OT_OVPRW},
    {"OT_PSOP", F::Standard, V::OT_PSOP},
    {"OT_SCPE", F::Standard, V::OT_SCPE},
    {"OT_SHRPN", F::Standard, V::OT_SHRPN},
    {"OT_SHRPNA", F::Standard, V::OT_SHRPNA},
    {"OT_SPOTW", F::Standard, V::OT_SPOTW},
    {"OT_TXTQ", F::Standard, V::OT_TXTQ},
    {"OT_USEICUID", F::Standard, V::OT_USEICUID},
    {"OUT_A4A3SMX", F::Standard, V::OUT_A4A3SMX},
    {"OUT_BKLA", F::Standard, V::OUT_BKLA},
    {"OUT_BKLB", F::Standard, V::OUT_BKLB},
    {"OUT_BKLF", F::Standard, V::OUT_BKLF},
    {"OUT_BKLS", F::Standard, V::OUT_BKLS},
    {"OUT_BOTH", F::Standard, V::OUT_BOTH},
    {"OUT_CPEM", F::Standard, V::OUT_CPEM},
    {"OUT_CPM", F::Standard, V::OUT_CPM},
    {"OUT_CPNO", F::Standard, V::OUT_CPNO},
    {"OUT_CPPL", F::Standard, V::OUT_CPPL},
    {"OUT_CPRP", F::Standard, V::OUT_CPRP},
    {"OUT_CPT", F::Standard, V::OUT_CPT},
    {"OUT_DFAS", F::Standard, V::OUT_DFAS},
    {"OUT_FACE", F::Standard, V::OUT_FACE},
    {"OUT_FOLD", F::Standard, V::OUT_FOLD},
    {"OUT_FRST", F::Standard, V::OUT_FRST},
    {"OUT_IDXSTF", F::Standard, V::OUT_IDXSTF},
    {"OUT_IMOR", F::Standard, V::OUT_IMOR},
    {"OUT_IMSR", F::Standard, V::OUT_IMSR},
    {"OUT_IMTE", F::Standard, V::OUT_IMTE},
    {"OUT_INR", F::Standard, V::OUT_INR},
    {"OUT_OFST", F::Standard, V::OUT_OFST},
    {"OUT_PBSTF", F::Standard, V::OUT_PBSTF},
    {"OUT_PGSR", F::Standard, V::OUT_PGSR},
    {"OUT_PNCH", F::Standard, V::OUT_PNCH},
    {"OUT_PNCHL", F::Standard, V::OUT_PNCHL},
    {"OUT_PRPSB", F::Standard, V::OUT_PRPSB},
    {"OUT_SMXFSZ", F::Standard, V::OUT_SMXFSZ},
    {"OUT_SMXROT", F::Standard, V::OUT_SMXROT},
    {"OUT_SPOS", F::Standard, V::OUT_SPOS},
    {"OUT_STPL", F::Standard, V::OUT_STPL},
    {"OUT_TRAY", F::Standard, V::OUT_TRAY},
    {"OUT_WTOR", F::Standard, V::OUT_WTOR},
    {"OUT_WTPO", F::Standard, V::OUT_WTPO},
    {"PG_DUPBF", F::Standard, V::PG_DUPBF},
    {"PG_MTDP", F::Standard, V::PG_MTDP},
    {"PG_MTPRT", F::Standard, V::PG_MTPRT},
    {"PG_RANGE", F::Standard, V::PG_RANGE},
    {"PG_RECDV", F::Standard, V::PG_RECDV},
    {"PP_MFROMN", F::Standard, V::PP_MFROMN},
    {"PR_PDFP", F::Standard, V::PR_PDFP},
    {"PR_PDFX", F::Standard, V::PR_PDFX},
    {"PR_PDFXD", F::Standard, V::PR_PDFXD},
    {"PR_PPRF", F::Standard, V::PR_PPRF},
    {"PR_SPPRFLT", F::Standard, V::PR_SPPRFLT},
    {"SP_MEMOT", F::Standard, V::SP_MEMOT},
    {"SP_PRFLT", F::Standard, V::SP_PRFLT},
    {"SP_SAVEFT", F::Standard, V::SP_SAVEFT},
    {"SP_SPOPT", F::Standard, V::SP_SPOPT},
    {"SP_VARIA", F::Standard, V::SP_VARIA},
    // Options that share the value-text function of another option.
    {"BUILD_PFCS_TAG", F::Standard, V::BUILD_PFCS_TAG},
    {"BUILD_PBCS_TAG", F::Standard, V::BUILD_PFCS_TAG},
    {"CL_ADUSR", F::Standard, V::CL_ADUSR},
    {"CL_ADUSRI", F::Standard, V::CL_ADUSR},
    {"CL_ADUSRT", F::Standard, V::CL_ADUSR},
    {"CL_CICR", F::Standard, V::CL_CICR},
    {"CL_CTCR", F::Standard, V::CL_CICR},
    {"CL_CXCR", F::Standard, V::CL_CICR},
    {"CL_CIPR", F::Standard, V::CL_CIPR},
    {"CL_CTPR", F::Standard, V::CL_CIPR},
    {"CL_CXPR", F::Standard, V::CL_CIPR},
    {"CL_RICR", F::Standard, V::CL_RICR},
    {"CL_RTCR", F::Standard, V::CL_RICR},
    {"CL_RIKS", F::Standard, V::CL_RIKS},
    {"CL_RTKS", F::Standard, V::CL_RIKS},
    {"CL_RKSU", F::Standard, V::CL_RIKS},
    {"CL_RIPR", F::Standard, V::CL_RIPR},
    {"CL_RTPR", F::Standard, V::CL_RIPR},
    {"CL_RXPR", F::Standard, V::CL_RIPR},
    {"CL_TCFI", F::Standard, V::CL_TCFI},
    {"CL_TCFC", F::Standard, V::CL_TCFI},
    {"OT_IMGC", F::Standard, V::OT_IMGC},
    {"OT_TXTC", F::Standard, V::OT_IMGC},
    {"OT_IMGQ", F::Standard, V::OT_IMGQ},
    {"OT_GRAD", F::Standard, V::OT_IMGQ},
    {"OT_IMGS", F::Standard, V::OT_IMGS},
    {"OT_TXTS", F::Standard, V::OT_IMGS},
    {"OUT_BKLE", F::Standard, V::OUT_BKLE},
    {"RPT_RIPS", F::Standard, V::OUT_BKLE},
    {"OUT_BKLT", F::Standard, V::OUT_BKLT},
    {"OUT_IMFN", F::Standard, V::OUT_BKLT},
    {"OUT_IMPGS", F::Standard, V::OUT_IMPGS},
    {"OUT_PGST", F::Standard, V::OUT_IMPGS},
    {"OUT_SMXFOR", F::Standard, V::OUT_SMXFOR},
    {"OUT_SMXMOR", F::Standard, V::OUT_SMXFOR},
    {"OUT_SQFS", F::Standard, V::OUT_SQFS},
    {"OUT_ISQFS", F::Standard, V::OUT_SQFS},
    {"OUT_BSQFS", F::Standard, V::OUT_SQFS},
    {"PG_FITTN", F::Standard, V::PG_FITTN},
    {"OUT_IMFI", F::Standard, V::PG_FITTN},
    {"PG_MTWT", F::Standard, V::PG_MTWT},
    {"PG_MTWTB", F::Standard, V::PG_MTWT},
    {"OUT_IDXWT", F::Standard, V::PG_MTWT},
    {"PG_PPCL", F::Standard, V::PG_PPCL},
    {"PG_PPCLB", F::Standard, V::PG_PPCL},
    {"ST_PPCLR", F::Standard, V::PG_PPCL},
    {"ST_SPPCLR", F::Standard, V::PG_PPCL},
    {"ST_BFPPCLR", F::Standard, V::PG_PPCL},
    {"ST_BBPPCLR", F::Standard, V::PG_PPCL},
    {"ST_FCPPCLR", F::Standard, V::PG_PPCL},
    {"ST_BCPPCLR", F::Standard, V::PG_PPCL},
    {"ST_IFSPPCLR", F::Standard, V::PG_PPCL},
    {"ST_IOSPPCLR", F::Standard, V::PG_PPCL},
    {"ST_ISPPCLR", F::Standard, V::PG_PPCL},
    {"ST_BLFSPPCLR", F::Standard, V::PG_PPCL},
    {"ST_BLOSPPCLR", F::Standard, V::PG_PPCL},
    {"ST_COAT", F::Standard, V::ST_COAT},
    {"ST_SCOAT", F::Standard, V::ST_COAT},
    {"ST_BFCOAT", F::Standard, V::ST_COAT},
    {"ST_BBCOAT", F::Standard, V::ST_COAT},
    {"ST_FCCOAT", F::Standard, V::ST_COAT},
    {"ST_BCCOAT", F::Standard, V::ST_COAT},
    {"ST_IFSCOAT", F::Standard, V::ST_COAT},
    {"ST_IOSCOAT", F::Standard, V::ST_COAT},
    {"ST_ISCOAT", F::Standard, V::ST_COAT},
    {"ST_BLFSCOAT", F::Standard, V::ST_COAT},
    {"ST_BLOSCOAT", F::Standard, V::ST_COAT},
    {"ST_CTTYP", F::Standard, V::ST_CTTYP},
    {"ST_SCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_BFCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_BBCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_FCCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_BCCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_IFSCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_IOSCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_ISCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_BLFSCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_BLOSCTTYP", F::Standard, V::ST_CTTYP},
    {"ST_PPTYP", F::Standard, V::ST_PPTYP},
    {"ST_SPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_BFPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_BBPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_FCPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_BCPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_IFSPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_IOSPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_ISPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_BLFSPPTYP", F::Standard, V::ST_PPTYP},
    {"ST_BLOSPPTYP", F::Standard, V::ST_PPTYP},
    // Options with another argument form.
    {"PG_PTRAY", F::Tray, V::Count},
    {"ST_TRAY", F::Tray, V::Count},
    {"OUT_STRAY", F::Tray, V::Count},
    {"ST_STRAY", F::Tray, V::Count},
    {"OUT_BPFT", F::Tray, V::Count},
    {"ST_BFTRAY", F::Tray, V::Count},
    {"OUT_BPBT", F::Tray, V::Count},
    {"ST_BBTRAY", F::Tray, V::Count},
    {"BUILD_COVER_TRAY_F", F::Tray, V::Count},
    {"ST_FCTRAY", F::Tray, V::Count},
    {"BUILD_COVER_TRAY_R", F::Tray, V::Count},
    {"ST_BCTRAY", F::Tray, V::Count},
    {"OUT_IDXTRY", F::Tray, V::Count},
    {"OUT_IMFT", F::Tray, V::Count},
    {"ST_IFSTRAY", F::Tray, V::Count},
    {"OUT_IMOT", F::Tray, V::Count},
    {"ST_IOSTRAY", F::Tray, V::Count},
    {"OUT_IMTR", F::Tray, V::Count},
    {"ST_ISTRAY", F::Tray, V::Count},
    {"OUT_BKLFT", F::Tray, V::Count},
    {"ST_BLFSTRAY", F::Tray, V::Count},
    {"OUT_BKLOT", F::Tray, V::Count},
    {"ST_BLOSTRAY", F::Tray, V::Count},
    {"PG_PSIZE", F::PaperSizeUnchanged, V::Count},
    {"ST_PPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_SPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_BFPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_BBPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_FCPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_BCPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_IFSPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_IOSPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_ISPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_BLFSPPSIZE", F::PaperSizeByModel, V::Count},
    {"ST_BLOSPPSIZE", F::PaperSizeByModel, V::Count},
    {"OUT_IMPSIZE", F::PaperSizeByModel, V::Count},
    {"OUT_BKLZ", F::PaperSizeByModel, V::Count},
    {"RPT_OPSZ", F::PaperSizeByModel, V::Count},
    {"PG_PTYPE", F::PaperType, V::Count},
    {"PG_PTYPEB", F::PaperType, V::Count},
    {"CL_SCCPRF", F::SpotColourProfile, V::Count},
    {"OUT_TRMF", F::Length, V::Count},
    {"OUT_ITRMF", F::Length, V::Count},
    {"OUT_BTRMF", F::Length, V::Count},
    {"OUT_BKLW", F::Length, V::Count},
    {"OUT_BKLM", F::Length, V::Count},
    {"RPT_BPTX", F::Length, V::Count},
    {"RPT_BPTY", F::Length, V::Count},
    {"RPT_MGNX", F::Length, V::Count},
    {"RPT_MGNY", F::Length, V::Count},
    {"OUT_PPSW", F::Length, V::Count},
    {"OUT_PPSL", F::Length, V::Count},
    {"OUT_PPRW", F::Length, V::Count},
    {"OUT_PPRL", F::Length, V::Count},
};
// clang-format on

consteval bool KeysAreUnique() {
    for (std::size_t i = 0; i < std::size(kValueTextKeys); ++i)
        for (std::size_t j = i + 1; j < std::size(kValueTextKeys); ++j)
            if (kValueTextKeys[i].key == kValueTextKeys[j].key)
                return false;
    return true;
}
static_assert(std::size(kValueTextKeys) == 366);
static_assert(KeysAreUnique(), "every key has one entry");

constexpr bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

} // namespace

std::span<const ValueTextKeyEntry> GetValueTextKeyTable() {
    return kValueTextKeys;
}

const ValueTextKeyEntry* FindValueTextKey(std::string_view key) {
    const auto* found = std::ranges::find(kValueTextKeys, key, &ValueTextKeyEntry::key);
    return found == std::end(kValueTextKeys) ? nullptr : found;
}

std::int32_t ParseOptionValueInt(std::string_view text) noexcept {
    text = SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr long long kLimit = std::numeric_limits<std::int32_t>::max() + 1LL;
    long long n = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        n = std::min(n * 10 + (c - '0'), kLimit);
    }
    n = negative ? -n : n;
    return static_cast<std::int32_t>(std::clamp<long long>(n, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

double ParseOptionValueLength(std::string_view text) noexcept {
    text = SkipBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        return 0; // one sign only
    double x = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), x, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        x = std::numeric_limits<double>::infinity(); // beyond a double: as strtod, HUGE_VAL
    else if (error != std::errc())
        x = 0;
    return negative ? -x : x;
}

} // namespace catalog

std::string GetOptionValueText(std::string_view key, std::string_view valueText, PrinterModelT model,
                               int colourMode, int lengthUnit) {
    using catalog::ValueTextFormT;
    if (key.empty())
        return {};
    const catalog::ValueTextKeyEntry* entry = catalog::FindValueTextKey(key);
    if (entry == nullptr)
        return {};
    if (entry->form == ValueTextFormT::Length)
        return FormatLengthValue(catalog::ParseOptionValueLength(valueText), lengthUnit, 1, 0);
    const std::int32_t value = catalog::ParseOptionValueInt(valueText);
    if (value == catalog::kUnsetOptionValue)
        return {}; // an unset option is shown as such, never as a value that some function names -1 by
    switch (entry->form) {
        case ValueTextFormT::Standard:
            return catalog::GetValueText(entry->text, value, model);
        case ValueTextFormT::Tray:
            return GetValueText_PG_PTRAY(value, 0, 1);
        case ValueTextFormT::PaperSizeUnchanged:
            return GetValueText_PG_PSIZE(value, 0);
        case ValueTextFormT::PaperSizeByModel:
            return GetValueText_PG_PSIZE(value, model);
        case ValueTextFormT::PaperType:
            return GetValueText_PG_PTYPE(value, 0);
        case ValueTextFormT::SpotColourProfile:
            return GetValueText_CL_SCCPRF(value, colourMode, model);
        case ValueTextFormT::Length:
            break;
    }
    return {};
}
