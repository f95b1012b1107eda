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
    {"BS_PRINT", F::Standard, V::OnOff},
    {"BS_PRLRIP", F::Standard, V::OnOff},
    {"BUILD_COVER_FRONT", F::Standard, V::OnOff},
    {"BUILD_COVER_REVERSE", F::Standard, V::OnOff},
    {"BUILD_EXPG", F::Standard, V::OnOff},
    {"BUILD_NEW_SHEET", F::Standard, V::OnOff},
    {"BUILD_NEW_SHEET_BACK", F::Standard, V::OnOff},
    {"CL_AWBA", F::Standard, V::OnOff},
    {"CL_BLHD", F::Standard, V::OnOff},
    {"CL_CCMYK", F::Standard, V::OnOff},
    {"CL_CISTT", F::Standard, V::OnOff},
    {"CL_CMUP", F::Standard, V::OnOff},
    {"CL_CMYKM", F::Standard, V::OnOff},
    {"CL_PDFXINT", F::Standard, V::OnOff},
    {"CL_PFSC", F::Standard, V::OnOff},
    {"CL_PFSI", F::Standard, V::OnOff},
    {"CL_PFSM", F::Standard, V::OnOff},
    {"CL_PSCR", F::Standard, V::OnOff},
    {"CL_RCO2", F::Standard, V::OnOff},
    {"CL_RCODI", F::Standard, V::OnOff},
    {"CL_RMUP", F::Standard, V::OnOff},
    {"CL_RTNI", F::Standard, V::OnOff},
    {"CL_RTNK", F::Standard, V::OnOff},
    {"CL_RTNM", F::Standard, V::OnOff},
    {"CL_RTNR", F::Standard, V::OnOff},
    {"CL_RTRI", F::Standard, V::OnOff},
    {"CL_RTRM", F::Standard, V::OnOff},
    {"CL_SCNU", F::Standard, V::OnOff},
    {"CL_SPOTM", F::Standard, V::OnOff},
    {"CL_UNOBJ", F::Standard, V::OnOff},
    {"MEMO_OVR", F::Standard, V::OnOff},
    {"NR_CFKJP", F::Standard, V::OnOff},
    {"OT_2CPSM", F::Standard, V::OnOff},
    {"OT_2CPS_C", F::Standard, V::OnOff},
    {"OT_2CPS_K", F::Standard, V::OnOff},
    {"OT_2CPS_M", F::Standard, V::OnOff},
    {"OT_2CPS_S", F::Standard, V::OnOff},
    {"OT_2CPS_Y", F::Standard, V::OnOff},
    {"OT_ATRAP", F::Standard, V::OnOff},
    {"OT_AUTOG", F::Standard, V::OnOff},
    {"OT_CLQRW", F::Standard, V::OnOff},
    {"OT_EGDN", F::Standard, V::OnOff},
    {"OT_EGSMT", F::Standard, V::OnOff},
    {"OT_GRSUP", F::Standard, V::OnOff},
    {"OT_HSOE", F::Standard, V::OnOff},
    {"OT_IGOP", F::Standard, V::OnOff},
    {"OT_IGTR", F::Standard, V::OnOff},
    {"OT_INKTW", F::Standard, V::OnOff},
    {"OT_IQISTT", F::Standard, V::OnOff},
    {"OT_KOVER", F::Standard, V::OnOff},
    {"OT_MNJE", F::Standard, V::OnOff},
    {"OT_QRW", F::Standard, V::OnOff},
    {"OT_QRWC", F::Standard, V::OnOff},
    {"OT_RASCC", F::Standard, V::OnOff},
    {"OT_RGB2G", F::Standard, V::OnOff},
    {"OT_RGB2K", F::Standard, V::OnOff},
    {"OT_RGBIW", F::Standard, V::OnOff},
    {"OT_USEICC", F::Standard, V::OnOff},
    {"OUT_ATSL", F::Standard, V::OnOff},
    {"OUT_BKLC", F::Standard, V::OnOff},
    {"OUT_BKLO", F::Standard, V::OnOff},
    {"OUT_BKLP", F::Standard, V::OnOff},
    {"OUT_BKLR", F::Standard, V::OnOff},
    {"OUT_BLPB", F::Standard, V::OnOff},
    {"OUT_BLPF", F::Standard, V::OnOff},
    {"OUT_BSQF", F::Standard, V::OnOff},
    {"OUT_BTRM", F::Standard, V::OnOff},
    {"OUT_COLT", F::Standard, V::OnOff},
    {"OUT_CPFP", F::Standard, V::OnOff},
    {"OUT_CPPI", F::Standard, V::OnOff},
    {"OUT_CPPR_C", F::Standard, V::OnOff},
    {"OUT_CPPR_K", F::Standard, V::OnOff},
    {"OUT_CPPR_M", F::Standard, V::OnOff},
    {"OUT_CPPR_S", F::Standard, V::OnOff},
    {"OUT_CPPR_Y", F::Standard, V::OnOff},
    {"OUT_CPPT", F::Standard, V::OnOff},
    {"OUT_IDXPRN", F::Standard, V::OnOff},
    {"OUT_IMADX", F::Standard, V::OnOff},
    {"OUT_IMCE", F::Standard, V::OnOff},
    {"OUT_IMHT", F::Standard, V::OnOff},
    {"OUT_IMOF", F::Standard, V::OnOff},
    {"OUT_IMPG", F::Standard, V::OnOff},
    {"OUT_IMPO", F::Standard, V::OnOff},
    {"OUT_ISQF", F::Standard, V::OnOff},
    {"OUT_ITRM", F::Standard, V::OnOff},
    {"OUT_LOCK", F::Standard, V::OnOff},
    {"OUT_MIRRIMG", F::Standard, V::OnOff},
    {"OUT_PAGI", F::Standard, V::OnOff},
    {"OUT_PCNF", F::Standard, V::OnOff},
    {"OUT_PCSI", F::Standard, V::OnOff},
    {"OUT_PGOWSTN", F::Standard, V::OnOff},
    {"OUT_PMLI", F::Standard, V::OnOff},
    {"OUT_PRIP", F::Standard, V::OnOff},
    {"OUT_PRPS", F::Standard, V::OnOff},
    {"OUT_R180", F::Standard, V::OnOff},
    {"OUT_SMX", F::Standard, V::OnOff},
    {"OUT_SPRT", F::Standard, V::OnOff},
    {"OUT_SQF", F::Standard, V::OnOff},
    {"OUT_TRM", F::Standard, V::OnOff},
    {"OUT_UCT", F::Standard, V::OnOff},
    {"OUT_WOKNT", F::Standard, V::OnOff},
    {"OUT_WTMK", F::Standard, V::OnOff},
    {"PG_ATSB", F::Standard, V::OnOff},
    {"PG_CENTR", F::Standard, V::OnOff},
    {"PG_PDFTS", F::Standard, V::OnOff},
    {"PG_RECSPC", F::Standard, V::OnOff},
    {"PP_MFCWF", F::Standard, V::OnOff},
    {"PP_MFREM", F::Standard, V::OnOff},
    {"PP_MKUPF", F::Standard, V::OnOff},
    {"PP_PRERP", F::Standard, V::OnOff},
    {"PP_REVPO", F::Standard, V::OnOff},
    {"PR_SPPDFX", F::Standard, V::OnOff},
    {"RPT_BLNK", F::Standard, V::OnOff},
    {"RPT_PROT", F::Standard, V::OnOff},
    {"RPT_R180", F::Standard, V::OnOff},
    {"RPT_RPTP", F::Standard, V::OnOff},
    {"SP_FMFOC", F::Standard, V::OnOff},
    {"SP_FMRMW", F::Standard, V::OnOff},
    {"SP_MEMO", F::Standard, V::OnOff},
    {"SP_RCVCS", F::Standard, V::OnOff},
    {"SP_SPRIP", F::Standard, V::OnOff},
    {"SP_SPTIF", F::Standard, V::OnOff},
    {"ST_BBDRILLED", F::Standard, V::OnOff},
    {"ST_BCDRILLED", F::Standard, V::OnOff},
    {"ST_BFDRILLED", F::Standard, V::OnOff},
    {"ST_BLFSDRILLED", F::Standard, V::OnOff},
    {"ST_BLOSDRILLED", F::Standard, V::OnOff},
    {"ST_DRILLED", F::Standard, V::OnOff},
    {"ST_FCDRILLED", F::Standard, V::OnOff},
    {"ST_IFSDRILLED", F::Standard, V::OnOff},
    {"ST_IOSDRILLED", F::Standard, V::OnOff},
    {"ST_ISDRILLED", F::Standard, V::OnOff},
    {"ST_SDRILLED", F::Standard, V::OnOff},
    {"USR_SECURITY", F::Standard, V::OnOff},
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
