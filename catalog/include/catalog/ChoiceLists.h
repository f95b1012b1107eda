#pragma once
// Choice lists: what a combo box, a line of the settings lists or an exported label list shows for one
// enumerated option: the display text of every value that the option allows, in the order of its allowed
// values. Entry i of a list that was empty on entry is the text of element i of the OptionValueList that the
// member's builder gives for the same arguments, so a combo-box index is an index into that list; pages turn
// a selection back into a value by building the same list again (GetChoiceValues).
//
// The FillChoiceList_<MEMBER> functions append one entry per allowed value at the tail of the caller's list:
// they never empty it, never sort it and skip no value, also when its text is empty. A null list is left
// alone. Every member is one row of a single table (ChoiceLists.cpp) that joins a builder with a value-text
// function.
#include "catalog/ModelTypes.h"
#include "catalog/StringList.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace catalog {

// The members of the table, one per FillChoiceList_<MEMBER>, then the lists that only the lookup by option
// key builds (CL_TOTO2: the values 0-5 with their own texts).
enum class ChoiceMemberId : std::uint8_t {
    PG_PTYPE,
    CL_CMODE,
    CL_PMODE,
    CL_RGBMD,
    CL_RGBMD_PhotoCorrection,
    CL_WHITE,
    CL_GAMMA,
    CL_SIMLT,
    CL_ADUSR,
    OUT_FACE,
    OUT_BOTH,
    OUT_OFST,
    OUT_TRAY,
    OUT_FRST,
    OUT_STPL,
    SP_SPOPT,
    SP_PRFLT,
    OT_COMPO,
    DeviceScreen,
    GR_DIRCT,
    GR_PTITL,
    OUT_BKLB,
    CL_OUTPF,
    CL_OUTIT,
    SP_VARIA,
    SP_MEMOT,
    OT_HAIRW,
    OT_OVPRW,
    OUT_BKLS,
    OUT_PNCH,
    OUT_FOLD,
    OT_BRIGT,
    OT_SHRPN,
    OT_SPOTW,
    CL_TCFI,
    CL_ILCL,
    CL_PRPR,
    CL_TOTO,
    CL_RIPR,
    CL_CIPR,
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
    PR_PDFP,
    PR_PPRF,
    OT_IMGQ,
    OT_TXTQ,
    OT_SCPE,
    OT_IMGS,
    OT_IMGC,
    PP_MFROMN,
    NR_CFCONT,
    NR_CFBINA,
    NR_TEMPL,
    ExtraSettingFile,
    OT_PSOP,
    OUT_IMTE,
    OUT_IDXSTF,
    CL_RPCL,
    CL_SCCPRF,
    CL_SCCINT,
    OUT_BKLT,
    OUT_PNCHL,
    OUT_PRPSB,
    OT_ATRPRS,
    ST_COAT,
    ST_CTTYP,
    InsertPosition,
    BUILD_PFCS_TAG,
    ST_PPTYP,
    OT_IMGEH,
    OnOff,
    PG_MTPRT,
    PG_MTDP,
    PR_PDFXD,
    PR_SPPRFLT,
    OUT_CPM,
    OUT_CPT,
    OUT_CPRP,
    OUT_CPPL,
    OUT_CPEM,
    OUT_CPNO,
    OUT_SQFS,
    OT_SHRPNA,
    OT_GLSCTRL,
    PR_PDFX,
    OT_USEICUID,
    OUT_INR,
    OUT_A4A3SMX,
    OUT_SMXFSZ,
    OUT_SMXFOR,
    OUT_SMXROT,
    CL_TOTO2,
    Count
};
inline constexpr std::size_t kChoiceListMemberCount = 100; // the FillChoiceList_<MEMBER> functions

// The arguments of a member: the model type, the member's flag (flag A of OUT_BOTH), flag B of OUT_BOTH, the
// option key of CL_RICR and CL_CICR (may be null) and the colour mode of CL_SCCPRF (a CL_CMODE value or -1).
struct ChoiceArgs {
    PrinterModelT model = 0;
    int flag = 0;
    int flagB = 0;
    const char* key = nullptr;
    int colourMode = -1;
};

// "PG_PTYPE" for the member FillChoiceList_PG_PTYPE.
std::string_view GetChoiceMemberName(ChoiceMemberId member);
// Appends the member's allowed values for the arguments (the OptionValueList behind its choice list).
void GetChoiceValues(ChoiceMemberId member, OptionValueList& values, const ChoiceArgs& args);
// The member's text of one value (what its choice list shows for it).
std::string GetChoiceText(ChoiceMemberId member, std::int32_t value, const ChoiceArgs& args);
// Appends the member's choice list to `list`: one entry per value of GetChoiceValues, in order.
void FillChoiceList(ChoiceMemberId member, StringList& list, const ChoiceArgs& args);

} // namespace catalog

// The members. "model" is the printer model type; members whose texts and values do not depend on it take it
// all the same, because the pages call every member with the list and the model type. Flags: see each member.
void FillChoiceList_PG_PTYPE(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_CMODE(catalog::StringList* list, PrinterModelT model, bool flag);
void FillChoiceList_CL_PMODE(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_RGBMD(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_RGBMD_PhotoCorrection(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_WHITE(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_GAMMA(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_SIMLT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_ADUSR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_FACE(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_BOTH(catalog::StringList* list, int flagA, int flagB);
void FillChoiceList_OUT_OFST(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_TRAY(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_FRST(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_STPL(catalog::StringList* list, PrinterModelT model, int flag);
void FillChoiceList_SP_SPOPT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_SP_PRFLT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_COMPO(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_DeviceScreen(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_GR_DIRCT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_GR_PTITL(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_BKLB(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_OUTPF(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_OUTIT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_SP_VARIA(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_SP_MEMOT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_HAIRW(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_OVPRW(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_BKLS(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_PNCH(catalog::StringList* list, PrinterModelT model, int flag);
void FillChoiceList_OUT_FOLD(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_BRIGT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_SHRPN(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_SPOTW(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_TCFI(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_ILCL(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_PRPR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_TOTO(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_RIPR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_CIPR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_RICR(catalog::StringList* list, const char* key, PrinterModelT model);
void FillChoiceList_CL_CICR(catalog::StringList* list, const char* key, PrinterModelT model);
void FillChoiceList_CL_RIKS(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_SHRP(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_BRGT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_VIVD(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_CNTR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_SPOS(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_MEMO_CLR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_WTOR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_WTPO(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_PR_PDFP(catalog::StringList* list, PrinterModelT model, bool flag);
void FillChoiceList_PR_PPRF(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_IMGQ(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_TXTQ(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_SCPE(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_IMGS(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_IMGC(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_PP_MFROMN(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_NR_CFCONT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_NR_CFBINA(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_NR_TEMPL(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_ExtraSettingFile(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_PSOP(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_IMTE(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_IDXSTF(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_RPCL(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_CL_SCCPRF(catalog::StringList* list, int colourMode, PrinterModelT model);
void FillChoiceList_CL_SCCINT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_BKLT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_PNCHL(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_PRPSB(catalog::StringList* list, PrinterModelT model, int flag);
void FillChoiceList_OT_ATRPRS(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_ST_COAT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_ST_CTTYP(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_InsertPosition(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_BUILD_PFCS_TAG(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_ST_PPTYP(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_IMGEH(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OnOff(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_PG_MTPRT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_PG_MTDP(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_PR_PDFXD(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_PR_SPPRFLT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_CPM(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_CPT(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_CPRP(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_CPPL(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_CPEM(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_CPNO(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_SQFS(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_SHRPNA(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_GLSCTRL(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_PR_PDFX(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OT_USEICUID(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_INR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_A4A3SMX(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_SMXFSZ(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_SMXFOR(catalog::StringList* list, PrinterModelT model);
void FillChoiceList_OUT_SMXROT(catalog::StringList* list, PrinterModelT model);
