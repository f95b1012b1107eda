#pragma once
// Display texts of option values. Each value of an enumerated option is named by a string-table entry loaded
// by its id from the current resource module (platform::LoadResString) at every call; the maps from values to
// ids are one data table (ValueTextTables.cpp). The GetValueText_<KEY> functions are the named entry points;
// GetValueText(ValueTextId, ...) is the entry point for a dispatcher by option key. A value that a member
// does not list gives the empty text (except where a member says otherwise), and so does a missing string
// entry. Texts are bytes of the process code page.
#include "catalog/ModelTypes.h"

#include <cstdint>
#include <string>

namespace catalog {

enum class ValueTextId : std::uint8_t {
    OnOff,
    CL_CMODE,
    CL_PMODE,
    OT_IMGS,
    CL_RGBMD,
    CL_OUTPF,
    CL_ADUSR,
    CL_TCFI,
    CL_PRPR,
    CL_RIPR,
    CL_CIPR,
    PR_PPRF,
    OT_IMGC,
    BS_RIPMODE,
    CL_WHITE,
    CL_GAMMA,
    CL_OUTIT,
    OUT_FACE,
    OUT_BOTH,
    OUT_OFST,
    OUT_TRAY,
    OUT_FRST,
    OUT_STPL,
    SP_SPOPT,
    SP_PRFLT,
    OT_COMPO,
    GR_DIRCT,
    GR_PTITL,
    OUT_BKLB,
    OUT_BKLE,
    SP_VARIA,
    SP_MEMOT,
    OT_HAIRW,
    OT_OVPRW,
    OUT_BKLS,
    OUT_PNCH,
    OUT_FOLD,
    OT_BRIGT,
    OT_SHRPN,
    OT_SHRPNA,
    OT_GLSCTRL,
    OT_SPOTW,
    OUT_BKLA,
    OUT_BKLF,
    CL_ILCL,
    CL_TOTO,
    CL_RICR,
    CL_CICR,
    CL_RIKS,
    CL_SHRP,
    CL_BRGT,
    CL_VIVD,
    CL_CNTR,
    OUT_SPOS,
    MEMO_CLR,
    OUT_WTOR,
    OUT_WTPO,
    SP_SAVEFT,
    OT_IMGQ,
    OT_TXTQ,
    OT_SCPE,
    NR_TEMPL,
    ExtraSettingFile,
    OUT_IMPGS,
    OUT_IDXSTF,
    CL_RPCL,
    OUT_PBSTF,
    CL_SCCPRF,
    OT_ATRPRS,
    OUT_IMTE,
    OUT_CPRP,
    PP_MFROMN,
    NR_CFCONT,
    NR_CFBINA,
    OT_PSOP,
    OUT_PGSR,
    PG_FITTN,
    DOCOR_TAG,
    OT_IMGEH,
    CL_SCCINT,
    OUT_BKLT,
    OUT_PNCHL,
    OUT_PRPSB,
    ST_COAT,
    ST_CTTYP,
    InsertPosition,
    BUILD_PFCS_TAG,
    ST_PPTYP,
    LengthUnit,
    OUT_IMSR,
    OUT_IMOR,
    PR_PDFP,
    PG_RECDV,
    CL_TOTO2,
    OUT_DFAS,
    OUT_SQFS,
    PG_MTPRT,
    PG_MTDP,
    PR_PDFX,
    PR_PDFXD,
    PR_SPPRFLT,
    OUT_CPM,
    OUT_CPT,
    OUT_CPPL,
    OUT_CPEM,
    OUT_CPNO,
    OT_USEICUID,
    OUT_INR,
    OUT_A4A3SMX,
    OUT_SMXFSZ,
    OUT_SMXFOR,
    OUT_SMXROT,
    PG_MTWT,
    PG_PPCL,
    PG_RANGE,
    PG_DUPBF,
    DocumentFormat,
    CL_SIMLT,
    Count
};

// The text of value for the model type. Members that do not name model types ignore it. CL_SCCPRF here takes
// the colour mode -1 (see GetValueText_CL_SCCPRF); DocumentFormat names 1 "PostScript" without the table.
std::string GetValueText(ValueTextId id, std::int32_t value, PrinterModelT model);

// The string-table format formatId (one %d) filled with number, printed as a signed 32-bit decimal; the empty
// text when the format is missing. The conversions of a translated format are checked against their
// arguments, so a wrong format never reads a wrong argument.
std::string FormatNumberedName(std::uint16_t formatId, std::uint32_t number);

} // namespace catalog

// Numbered names: the format entry of each member with the number in place of %d (catalog/NumberedNames.def).
#define MORVEK_NUMBERED_NAME(suffix, format) std::string FormatNumberedName_##suffix(std::uint32_t number);
#include "catalog/NumberedNames.def"

// Value texts of the option keys (one member may serve several keys with the same values).
std::string GetValueText_OnOff(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_CMODE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_PMODE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_IMGS(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_RGBMD(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_OUTPF(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_ADUSR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_TCFI(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_PRPR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_RIPR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_CIPR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PR_PPRF(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_IMGC(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_BS_RIPMODE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_WHITE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_GAMMA(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_OUTIT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_FACE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_BOTH(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_OFST(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_TRAY(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_FRST(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_STPL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_SP_SPOPT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_SP_PRFLT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_COMPO(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_GR_DIRCT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_GR_PTITL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_BKLB(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_BKLE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_SP_VARIA(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_SP_MEMOT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_HAIRW(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_OVPRW(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_BKLS(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_PNCH(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_FOLD(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_BRIGT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_SHRPN(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_SHRPNA(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_GLSCTRL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_SPOTW(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_BKLA(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_BKLF(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_ILCL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_TOTO(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_RICR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_CICR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_RIKS(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_SHRP(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_BRGT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_VIVD(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_CNTR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_SPOS(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_MEMO_CLR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_WTOR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_WTPO(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_SP_SAVEFT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_IMGQ(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_TXTQ(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_SCPE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_NR_TEMPL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_ExtraSettingFile(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_IMPGS(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_IDXSTF(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_RPCL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_PBSTF(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_ATRPRS(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_IMTE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_CPRP(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PP_MFROMN(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_NR_CFCONT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_NR_CFBINA(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_PSOP(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_PGSR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PG_FITTN(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_DOCOR_TAG(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_IMGEH(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_SCCINT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_BKLT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_PNCHL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_PRPSB(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_ST_COAT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_ST_CTTYP(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_InsertPosition(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_BUILD_PFCS_TAG(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_ST_PPTYP(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_IMSR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_IMOR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PR_PDFP(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PG_RECDV(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_TOTO2(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_DFAS(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_SQFS(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PG_MTPRT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PG_MTDP(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PR_PDFX(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PR_PDFXD(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PR_SPPRFLT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_CPM(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_CPT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_CPPL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_CPEM(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_CPNO(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OT_USEICUID(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_INR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_A4A3SMX(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_SMXFSZ(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_SMXFOR(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_OUT_SMXROT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PG_MTWT(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PG_PPCL(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PG_RANGE(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_PG_DUPBF(std::int32_t value, PrinterModelT model = 0);
std::string GetValueText_CL_SIMLT(std::int32_t value, PrinterModelT model = 0);

// 0 "デフォルト"; 1 names the printer profile when colourMode is 3 or 4, else the RGB output profile; 2-101
// the numbered settings files 1-100.
std::string GetValueText_CL_SCCPRF(std::int32_t value, int colourMode, PrinterModelT model = 0);
// The name of a length unit (1 millimetre, 2 point, 3 inch, 4 quarter millimetre).
std::string GetValueText_LengthUnit(std::int32_t unit);
// The name of a job's document format code; 1 is the literal "PostScript"; a code without a name is "不明".
std::string GetValueText_DocumentFormat(std::int32_t code, int unused = 0);
// The name of a device screen code: the OT_IMGS text of the screen value it stands for.
std::string GetValueText_DeviceScreen(std::int32_t code, PrinterModelT model);
// The name of a job input channel; "-" for a code without a name.
std::string GetValueText_JobInputChannel(std::int32_t code);
// The paper-type name; shortForm selects the short wording where a type has one.
std::string GetValueText_PG_PTYPE(std::int32_t value, int shortForm);
// "1組の枚数:%ld" with count for a count above 0; else the empty text.
std::string FormatSheetsPerSet(long count, PrinterModelT model = 0);
