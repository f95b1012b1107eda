#include "catalog/ValueTexts.h"

#include "CatalogDeps.h"
#include "ValueTextTable.h"

#include "ResourceFormat.h"
#include "platform/Strings.h"
#include "resources/StringIds.h"

namespace catalog {

constexpr std::uint16_t kPrinterProfileId =
    IDS_PRINTER_PROFILE; // value 1 of CL_SCCPRF under colour modes 3 and 4
constexpr std::uint16_t kRgbOutputProfileId =
    IDS_RGB_OUTPUT_PROFILE; // value 1 of CL_SCCPRF under every other colour mode
constexpr std::uint16_t kSheetsPerSetFormatId = IDS_SHEETS_PER_SET_FORMAT; // "1組の枚数:%ld"

namespace detail {
std::string LoadText(std::uint16_t id) {
    return id != 0 ? platform::LoadResString(id) : std::string{};
}
} // namespace detail
using detail::LoadText;

std::string FormatNumberedName(std::uint16_t formatId, std::uint32_t number) {
    const std::string format = platform::LoadResString(formatId);
    if (format.empty())
        return {};
    return detail::FormatResource(format, {std::int64_t{static_cast<std::int32_t>(number)}});
}

std::string GetValueText(ValueTextId id, std::int32_t value, PrinterModelT model) {
    if (id == ValueTextId::DocumentFormat && value == 1)
        return "PostScript"; // a fixed name, not a resource
    if (id == ValueTextId::CL_SCCPRF && value == 1)
        return LoadText(kRgbOutputProfileId);
    const detail::ValueTextTable& table = detail::GetValueTextTable(id);
    for (const detail::ModelText& entry : table.modelTexts)
        if (entry.value == value && detail::InModels(entry.models, model))
            return LoadText(entry.id);
    if (const std::uint16_t textId = detail::FindTextId(table.entries, value))
        return LoadText(textId);
    const detail::NumberedRun& run = table.numbered;
    if (run.formatId != 0 && value >= run.first && value <= run.last &&
        !detail::InModels(run.excludedModels, model))
        return FormatNumberedName(run.formatId, static_cast<std::uint32_t>(value + run.add));
    return LoadText(table.fallbackId);
}

} // namespace catalog

using catalog::GetValueText;
using catalog::ValueTextId;

#define MORVEK_NUMBERED_NAME(suffix, format)                                                                 \
    std::string FormatNumberedName_##suffix(std::uint32_t number) {                                          \
        return catalog::FormatNumberedName(format, number);                                                  \
    }
#include "catalog/NumberedNames.def"

std::string GetValueText_OnOff(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OnOff, value, model);
}
std::string GetValueText_CL_CMODE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_CMODE, value, model);
}
std::string GetValueText_CL_PMODE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_PMODE, value, model);
}
std::string GetValueText_OT_IMGS(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_IMGS, value, model);
}
std::string GetValueText_CL_RGBMD(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_RGBMD, value, model);
}
std::string GetValueText_CL_OUTPF(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_OUTPF, value, model);
}
std::string GetValueText_CL_ADUSR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_ADUSR, value, model);
}
std::string GetValueText_CL_TCFI(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_TCFI, value, model);
}
std::string GetValueText_CL_PRPR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_PRPR, value, model);
}
std::string GetValueText_CL_RIPR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_RIPR, value, model);
}
std::string GetValueText_CL_CIPR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_CIPR, value, model);
}
std::string GetValueText_PR_PPRF(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PR_PPRF, value, model);
}
std::string GetValueText_OT_IMGC(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_IMGC, value, model);
}
std::string GetValueText_BS_RIPMODE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::BS_RIPMODE, value, model);
}
std::string GetValueText_CL_WHITE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_WHITE, value, model);
}
std::string GetValueText_CL_GAMMA(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_GAMMA, value, model);
}
std::string GetValueText_CL_OUTIT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_OUTIT, value, model);
}
std::string GetValueText_OUT_FACE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_FACE, value, model);
}
std::string GetValueText_OUT_BOTH(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_BOTH, value, model);
}
std::string GetValueText_OUT_OFST(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_OFST, value, model);
}
std::string GetValueText_OUT_TRAY(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_TRAY, value, model);
}
std::string GetValueText_OUT_FRST(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_FRST, value, model);
}
std::string GetValueText_OUT_STPL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_STPL, value, model);
}
std::string GetValueText_SP_SPOPT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::SP_SPOPT, value, model);
}
std::string GetValueText_SP_PRFLT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::SP_PRFLT, value, model);
}
std::string GetValueText_OT_COMPO(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_COMPO, value, model);
}
std::string GetValueText_GR_DIRCT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::GR_DIRCT, value, model);
}
std::string GetValueText_GR_PTITL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::GR_PTITL, value, model);
}
std::string GetValueText_OUT_BKLB(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_BKLB, value, model);
}
std::string GetValueText_OUT_BKLE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_BKLE, value, model);
}
std::string GetValueText_SP_VARIA(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::SP_VARIA, value, model);
}
std::string GetValueText_SP_MEMOT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::SP_MEMOT, value, model);
}
std::string GetValueText_OT_HAIRW(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_HAIRW, value, model);
}
std::string GetValueText_OT_OVPRW(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_OVPRW, value, model);
}
std::string GetValueText_OUT_BKLS(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_BKLS, value, model);
}
std::string GetValueText_OUT_PNCH(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_PNCH, value, model);
}
std::string GetValueText_OUT_FOLD(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_FOLD, value, model);
}
std::string GetValueText_OT_BRIGT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_BRIGT, value, model);
}
std::string GetValueText_OT_SHRPN(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_SHRPN, value, model);
}
std::string GetValueText_OT_SHRPNA(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_SHRPNA, value, model);
}
std::string GetValueText_OT_GLSCTRL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_GLSCTRL, value, model);
}
std::string GetValueText_OT_SPOTW(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_SPOTW, value, model);
}
std::string GetValueText_OUT_BKLA(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_BKLA, value, model);
}
std::string GetValueText_OUT_BKLF(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_BKLF, value, model);
}
std::string GetValueText_CL_ILCL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_ILCL, value, model);
}
std::string GetValueText_CL_TOTO(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_TOTO, value, model);
}
std::string GetValueText_CL_RICR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_RICR, value, model);
}
std::string GetValueText_CL_CICR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_CICR, value, model);
}
std::string GetValueText_CL_RIKS(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_RIKS, value, model);
}
std::string GetValueText_CL_SHRP(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_SHRP, value, model);
}
std::string GetValueText_CL_BRGT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_BRGT, value, model);
}
std::string GetValueText_CL_VIVD(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_VIVD, value, model);
}
std::string GetValueText_CL_CNTR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_CNTR, value, model);
}
std::string GetValueText_OUT_SPOS(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_SPOS, value, model);
}
std::string GetValueText_MEMO_CLR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::MEMO_CLR, value, model);
}
std::string GetValueText_OUT_WTOR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_WTOR, value, model);
}
std::string GetValueText_OUT_WTPO(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_WTPO, value, model);
}
std::string GetValueText_SP_SAVEFT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::SP_SAVEFT, value, model);
}
std::string GetValueText_OT_IMGQ(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_IMGQ, value, model);
}
std::string GetValueText_OT_TXTQ(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_TXTQ, value, model);
}
std::string GetValueText_OT_SCPE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_SCPE, value, model);
}
std::string GetValueText_NR_TEMPL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::NR_TEMPL, value, model);
}
std::string GetValueText_ExtraSettingFile(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::ExtraSettingFile, value, model);
}
std::string GetValueText_OUT_IMPGS(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_IMPGS, value, model);
}
std::string GetValueText_OUT_IDXSTF(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_IDXSTF, value, model);
}
std::string GetValueText_CL_RPCL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_RPCL, value, model);
}
std::string GetValueText_OUT_PBSTF(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_PBSTF, value, model);
}
std::string GetValueText_OT_ATRPRS(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_ATRPRS, value, model);
}
std::string GetValueText_OUT_IMTE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_IMTE, value, model);
}
std::string GetValueText_OUT_CPRP(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_CPRP, value, model);
}
std::string GetValueText_PP_MFROMN(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PP_MFROMN, value, model);
}
std::string GetValueText_NR_CFCONT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::NR_CFCONT, value, model);
}
std::string GetValueText_NR_CFBINA(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::NR_CFBINA, value, model);
}
std::string GetValueText_OT_PSOP(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_PSOP, value, model);
}
std::string GetValueText_OUT_PGSR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_PGSR, value, model);
}
std::string GetValueText_PG_FITTN(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PG_FITTN, value, model);
}
std::string GetValueText_DOCOR_TAG(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::DOCOR_TAG, value, model);
}
std::string GetValueText_OT_IMGEH(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_IMGEH, value, model);
}
std::string GetValueText_CL_SCCINT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_SCCINT, value, model);
}
std::string GetValueText_OUT_BKLT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_BKLT, value, model);
}
std::string GetValueText_OUT_PNCHL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_PNCHL, value, model);
}
std::string GetValueText_OUT_PRPSB(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_PRPSB, value, model);
}
std::string GetValueText_ST_COAT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::ST_COAT, value, model);
}
std::string GetValueText_ST_CTTYP(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::ST_CTTYP, value, model);
}
std::string GetValueText_InsertPosition(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::InsertPosition, value, model);
}
std::string GetValueText_BUILD_PFCS_TAG(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::BUILD_PFCS_TAG, value, model);
}
std::string GetValueText_ST_PPTYP(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::ST_PPTYP, value, model);
}
std::string GetValueText_OUT_IMSR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_IMSR, value, model);
}
std::string GetValueText_OUT_IMOR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_IMOR, value, model);
}
std::string GetValueText_PR_PDFP(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PR_PDFP, value, model);
}
std::string GetValueText_PG_RECDV(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PG_RECDV, value, model);
}
std::string GetValueText_CL_TOTO2(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_TOTO2, value, model);
}
std::string GetValueText_OUT_DFAS(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_DFAS, value, model);
}
std::string GetValueText_OUT_SQFS(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_SQFS, value, model);
}
std::string GetValueText_PG_MTPRT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PG_MTPRT, value, model);
}
std::string GetValueText_PG_MTDP(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PG_MTDP, value, model);
}
std::string GetValueText_PR_PDFX(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PR_PDFX, value, model);
}
std::string GetValueText_PR_PDFXD(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PR_PDFXD, value, model);
}
std::string GetValueText_PR_SPPRFLT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PR_SPPRFLT, value, model);
}
std::string GetValueText_OUT_CPM(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_CPM, value, model);
}
std::string GetValueText_OUT_CPT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_CPT, value, model);
}
std::string GetValueText_OUT_CPPL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_CPPL, value, model);
}
std::string GetValueText_OUT_CPEM(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_CPEM, value, model);
}
std::string GetValueText_OUT_CPNO(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_CPNO, value, model);
}
std::string GetValueText_OT_USEICUID(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OT_USEICUID, value, model);
}
std::string GetValueText_OUT_INR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_INR, value, model);
}
std::string GetValueText_OUT_A4A3SMX(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_A4A3SMX, value, model);
}
std::string GetValueText_OUT_SMXFSZ(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_SMXFSZ, value, model);
}
std::string GetValueText_OUT_SMXFOR(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_SMXFOR, value, model);
}
std::string GetValueText_OUT_SMXROT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::OUT_SMXROT, value, model);
}
std::string GetValueText_PG_MTWT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PG_MTWT, value, model);
}
std::string GetValueText_PG_PPCL(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PG_PPCL, value, model);
}
std::string GetValueText_PG_RANGE(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PG_RANGE, value, model);
}
std::string GetValueText_PG_DUPBF(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::PG_DUPBF, value, model);
}
std::string GetValueText_CL_SIMLT(std::int32_t value, PrinterModelT model) {
    return GetValueText(ValueTextId::CL_SIMLT, value, model);
}

std::string GetValueText_CL_SCCPRF(std::int32_t value, int colourMode, PrinterModelT model) {
    if (value == 1)
        return catalog::detail::LoadText((colourMode == 3 || colourMode == 4) ? catalog::kPrinterProfileId
                                                                              : catalog::kRgbOutputProfileId);
    return GetValueText(ValueTextId::CL_SCCPRF, value, model);
}

std::string GetValueText_LengthUnit(std::int32_t unit) {
    return GetValueText(ValueTextId::LengthUnit, unit, 0);
}

std::string GetValueText_DocumentFormat(std::int32_t code, int) {
    return GetValueText(ValueTextId::DocumentFormat, code, 0);
}

std::string GetValueText_DeviceScreen(std::int32_t code, PrinterModelT model) {
    return GetValueText_OT_IMGS(catalog::detail::DeviceScreenToScreenValue(code), model);
}

std::string GetValueText_JobInputChannel(std::int32_t code) {
    std::string text =
        catalog::detail::LoadText(catalog::detail::FindTextId(catalog::detail::JobInputChannelTexts(), code));
    return text.empty() ? std::string("-") : text;
}

std::string GetValueText_PG_PTYPE(std::int32_t value, int shortForm) {
    std::uint16_t id = 0;
    if (shortForm != 0)
        id = catalog::detail::FindTextId(catalog::detail::PaperTypeShortTexts(), value);
    if (id == 0)
        id = catalog::detail::FindTextId(catalog::detail::PaperTypeTexts(), value);
    return catalog::detail::LoadText(id);
}

std::string FormatSheetsPerSet(long count, PrinterModelT) {
    if (count <= 0)
        return {};
    const std::string format = platform::LoadResString(catalog::kSheetsPerSetFormatId);
    return format.empty() ? std::string{} : catalog::detail::FormatResource(format, {std::int64_t{count}});
}
