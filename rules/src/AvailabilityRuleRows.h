/*
 * Data for the availability rules. ForEachRowRule in AvailabilityRuleTable.h walks kExclusionRows
 * first and then kRequirementRows, and every row expands to one rule per option and value. The
 * same walk gives kRuleCount, which sizes RuleIndex's array, and kMaxRuleValue, which sizes
 * NumberTexts. Availability.cpp then sorts the rules into runs by key, so the order of rows here
 * does not affect lookups. A malformed value list makes the constexpr expansion throw, and then
 * the build fails.
 */
#pragma once
// The availability rule table as rows, the way it is maintained:
// - an exclusion row names a dependency option, its values and the options that are unavailable while the
//   dependency has one of those values (one rule for every option and value of the row);
// - a requirement row names options and the conditions ("DEPENDENCY=values", separated by ";") of which at
//   least one must hold for them to be available (one rule for every option, condition and value).
// Values: decimal numbers and inclusive ranges, separated by ","; "0-10,20-24" is 0 to 10 and 20 to 24.
// Options: separated by single blanks. AvailabilityRuleTable.h expands the rows at compile time.
#include <string_view>

namespace rules::detail {

// Each option in keys gets one Exclude rule for each value. For example, {"BUILD_COVER_TRAY_F",
// "8,9", "BUILD_PFCS_TAG"} gives two rules. In JudgeRules a single matching exclusion rule is
// enough to hold the option out.
struct ExclusionRow {
    // This option is read through GetOptionValue. Several rows may name the same dependency, as
    // BUILD_COVER_TRAY_F does; their rules merge into one group inside the key's sorted run.
    std::string_view dependency;
    // Each number must be plain digits, or ParseRowNumber throws. A range whose end is below its
    // start yields no rules. Values are compared as text with the record's value, so a value that
    // is not a decimal number never matches. The largest value here, 342, sets kMaxRuleValue.
    std::string_view values;
    // The text is split at single blanks, and empty pieces are skipped. One option may appear in
    // several rows, and it may also be the dependency of other rows, as BS_PRINT is.
    std::string_view keys;
};

// Each option gets one Require rule for each condition and each value. JudgeRules pools all
// Require rules of a key, across conditions and rows, and needs at least one of them to match. An
// option with no Require rules counts as meeting its requirements.
struct RequirementRow {
    // The text is split at ';'. In each piece the dependency is the part before the first '=' and
    // the value list is the part after it.
    std::string_view conditions;
    // The options are separated by blanks, in the same way as the keys of ExclusionRow.
    std::string_view keys;
};

// clang-format off
inline constexpr ExclusionRow kExclusionRows[] = {
    {"BS_PRINT", "0", "BS_COMMENT"},
    {"BS_RIPMODE", "1",
     "BS_PRLRIP CL_CISTT OUT_PGOWSTN OUT_PGSTNUM CL_ADUSRT CL_TCFC CL_RPCL CL_UNOBJ CL_RCODI "
     "CL_RCO2 CL_SCNU OUT_WOKNT OT_IQISTT OT_TXTS OT_TXTC OT_SHRPNA OT_COMPO OT_SCPE OT_IGOP "
     "OT_EGSMT OT_HSOE OT_IMGQ OT_GRAD ST_IOSCTTYP SP_VARIA SP_FMNUM SP_FMPAS SP_FMRMW SP_FMNMR "
     "SP_FMSTR SP_FMFOC OUT_WTMK OUT_WTNO OUT_WTPO OUT_WTOR OUT_PCSI OUT_PMLI SP_PRFLT PR_PDFP "
     "PR_PPRF PR_SPPRFLT OT_HAIRW OT_HRLNW OT_OVPRW OT_QRW OT_QRTHRES OT_CLQRW OT_QRWC GR_DIRCT "
     "GR_PTITL GR_TITLE PP_MKUPF PP_MFROMN PP_MFREM PP_MFCWF PP_PRERP PP_REVPO NR_CFCONT NR_CFBINA "
     "NR_CFKJP NR_TEMPL BS_PRINT BS_COMMENT"},
    {"BUILD_COVER_FRONT", "0", "BUILD_PFCS_TAG BUILD_COVER_TRAY_F ST_FCNAME ST_FCCTTYP"},
    {"BUILD_COVER_REVERSE", "0", "BUILD_PBCS_TAG BUILD_COVER_TRAY_R ST_BCNAME ST_BCCTTYP"},
    {"BUILD_COVER_TRAY_F", "0-10,20-24", "ST_FCNAME ST_FCCTTYP"},
    {"BUILD_COVER_TRAY_F", "8,9", "BUILD_PFCS_TAG"},
    {"BUILD_COVER_TRAY_R", "0-10,20-24", "ST_BCNAME ST_BCCTTYP"},
    {"BUILD_COVER_TRAY_R", "8,9", "BUILD_PBCS_TAG"},
    {"BUILD_NEW_SHEET", "0", "BUILD_NEW_SHEET_BACK"},
    {"CL_CCMYK", "1", "CL_RICR CL_RIKS CL_RTCR CL_RTKS"},
    {"CL_CISTT", "1", "CL_ADUSRT CL_TCFC"},
    {"CL_CMODE", "0", "OUT_INR"},
    {"CL_CMYKM", "0", "CL_SIMLT"},
    {"CL_RGBMD", "0-3,11-110", "CL_RCODI CL_AWBA CL_PSCR CL_BRGT CL_CNTR CL_VIVD"},
    {"CL_RGBMD", "0,1,3-7", "CL_GAMMA"},
    {"CL_RGBMD", "0,1,3-7,11-110", "CL_WHITE"},
    {"CL_RICR", "3", "CL_RIKS"},
    {"CL_RTCR", "3", "CL_RTKS"},
    {"GR_PTITL", "0,1", "GR_TITLE"},
    {"OT_2CPSM", "0",
     "OT_2CPS_C OT_2CPS_C_SP OT_2CPS_M OT_2CPS_M_SP OT_2CPS_Y OT_2CPS_Y_SP OT_2CPS_K OT_2CPS_K_SP "
     "OT_2CPS_S OT_2CPS_S_SP"},
    {"OT_2CPS_C", "0", "OT_2CPS_C_SP"},
    {"OT_2CPS_K", "0", "OT_2CPS_K_SP"},
    {"OT_2CPS_M", "0", "OT_2CPS_M_SP"},
    {"OT_2CPS_S", "0", "OT_2CPS_S_SP"},
    {"OT_2CPS_Y", "0", "OT_2CPS_Y_SP"},
    {"OT_HAIRW", "0", "OT_HRLNW"},
    {"OT_INKTW", "0", "OT_INKTA"},
    {"OT_IQISTT", "1", "OT_TXTS OT_TXTC"},
    {"OT_MNJE", "0", "USR_MLAD"},
    {"OT_PSOP", "0,4", "OUT_WOKNT"},
    {"OT_QRW", "0", "OT_QRTHRES OT_CLQRW OT_QRWC"},
    {"OT_SHRPN", "3", "OT_SHRPNA"},
    {"OT_USEICC", "0", "OT_USEICUID OT_USEICUC OT_USEICUP OT_USEICAID"},
    {"OT_USEICUID", "0", "OT_USEICUC"},
    {"OUT_BKLFT", "0-10,20-24", "ST_BLFSNAME ST_BLFSCTTYP"},
    {"OUT_BKLFT", "5", "OUT_BKLOT"},
    {"OUT_BKLO", "1", "OUT_BKLT"},
    {"OUT_BKLOT", "0-10,20-24", "ST_BLOSNAME ST_BLOSCTTYP"},
    {"OUT_BKLP", "0",
     "OUT_BKLB OUT_BKLC OUT_BKLE OUT_BKLW OUT_BKLM OUT_BKLR OUT_BKLS OUT_BKLN OUT_BKLO OUT_BKLT "
     "OUT_BTRM OUT_BTRMF OUT_BSQF OUT_BSQFS OUT_BKLA OUT_BKLZ OUT_BKLX OUT_BKLY OUT_BKLFT "
     "OUT_BKLOT OUT_BKLF"},
    {"OUT_BKLS", "0", "OUT_BKLO"},
    {"OUT_BKLS", "0,1", "OUT_BKLN"},
    {"OUT_BKLS", "1,2", "OUT_BKLOT"},
    {"OUT_BKLT", "0", "OUT_BTRM OUT_BTRMF OUT_BSQF OUT_BSQFS"},
    {"OUT_BKLT", "1,2", "OUT_BKLO"},
    {"OUT_BKLZ", "0-19,21-85,88-92,96-101", "OUT_BKLX OUT_BKLY"},
    {"OUT_BLPB", "0", "OUT_BPBT ST_BBNAME ST_BBCTTYP"},
    {"OUT_BLPF", "0", "OUT_BPFT ST_BFNAME ST_BFCTTYP"},
    {"OUT_BPBT", "0-10,20-24", "ST_BBNAME ST_BBCTTYP"},
    {"OUT_BPFT", "0-10,20-24", "ST_BFNAME ST_BFCTTYP"},
    {"OUT_BSQF", "0", "OUT_BSQFS"},
    {"OUT_BTRM", "0", "OUT_BTRMF"},
    {"OUT_CPNO", "0,1", "OUT_CPEM"},
    {"OUT_CPPR_S", "0", "OUT_CPPRS_SS"},
    {"OUT_CPT", "0-3", "OUT_CPNO OUT_CPEM"},
    {"OUT_CPT", "0-2,4", "OUT_CPPR_S OUT_CPPRS_SS OUT_CPPR_C OUT_CPPR_M OUT_CPPR_Y OUT_CPPR_K"},
    {"OUT_CPT", "0,1,3,4", "OUT_CPSC"},
    {"OUT_CPT", "1-4", "OUT_CPRP OUT_CPPL OUT_CPPT OUT_CPPI"},
    {"OUT_FOLD", "0,3-8,12", "OUT_FLDN"},
    {"OUT_FOLD", "1-10", "OUT_FACE OUT_FRST"},
    {"OUT_IDXPRN", "0", "OUT_IDXSTF OUT_IDXTRY OUT_IDXWT"},
    {"OUT_IMFN", "0", "OUT_ITRM OUT_ITRMF OUT_ISQF OUT_ISQFS"},
    {"OUT_IMFN", "1,2", "OUT_IMOF"},
    {"OUT_IMFT", "0-10,20-24", "ST_IFSNAME ST_IFSCTTYP"},
    {"OUT_IMFT", "5", "OUT_IMOT"},
    {"OUT_IMOF", "1", "OUT_IMFN"},
    {"OUT_IMOT", "0-10,20-24", "ST_IOSNAME ST_IOSCTTYP"},
    {"OUT_IMPG", "0", "OUT_IMPGS"},
    {"OUT_IMPO", "0",
     "OUT_IMTE OUT_IMPG OUT_IMPGS OUT_IMADX OUT_IMOR OUT_IMFT OUT_IMOT OUT_IMOF OUT_IMFN OUT_ITRM "
     "OUT_ITRMF OUT_ISQF OUT_ISQFS OUT_IMHT OUT_IMSR OUT_IMSN OUT_IMPSIZE OUT_IMPSIZEX "
     "OUT_IMPSIZEY OUT_IMFI OUT_IMCE OUT_IMTR"},
    {"OUT_IMPSIZE", "0", "OUT_IMFI OUT_IMCE"},
    {"OUT_IMPSIZE", "0-19,21-85,88-92,96-101", "OUT_IMPSIZEX OUT_IMPSIZEY"},
    {"OUT_IMSR", "0", "OUT_IMSN"},
    {"OUT_IMTR", "0-10,20-24", "ST_ISNAME ST_ISCTTYP"},
    {"OUT_ISQF", "0", "OUT_ISQFS"},
    {"OUT_ITRM", "0", "OUT_ITRMF"},
    {"OUT_PAGI", "0", "OUT_PGOWSTN OUT_PGSTNUM OUT_PGST OUT_PGSR OUT_PGSS"},
    {"OUT_PGOWSTN", "0", "OUT_PGSTNUM"},
    {"OUT_PGSR", "0", "OUT_PGSS"},
    {"OUT_PNCH", "0", "OUT_PNCHL"},
    {"OUT_PRPS", "0",
     "OUT_PRPSB OUT_PPSW OUT_PPSL OUT_PPSWM OUT_PPSLM OUT_PPRW OUT_PPRL OUT_PPRWM OUT_PPRLM"},
    {"OUT_SMX", "0", "OUT_SMXFSZ OUT_SMXFOR OUT_SMXMOR OUT_SMXROT OUT_SMXMSZ"},
    {"OUT_SPRT", "0", "OUT_SSET OUT_SPOS OUT_STRAY ST_SNAME ST_SCTTYP"},
    {"OUT_SQF", "0", "OUT_SQFS"},
    {"OUT_STPL", "30,31", "OUT_FACE OUT_FRST"},
    {"OUT_STRAY", "0-10,20-24", "ST_SNAME ST_SCTTYP"},
    {"OUT_TRAY", "0-3,5-11,13-16", "OUT_DFAS"},
    {"OUT_TRM", "0", "OUT_TRMF"},
    {"OUT_UCT", "0",
     "OUT_CPM OUT_CPT OUT_CPRP OUT_CPPL OUT_CPPT OUT_CPPI OUT_CPSC OUT_CPPR_S OUT_CPPRS_SS "
     "OUT_CPPR_C OUT_CPPR_M OUT_CPPR_Y OUT_CPPR_K OUT_CPNO OUT_CPEM"},
    {"OUT_WTMK", "0", "OUT_WTNO OUT_WTPO OUT_WTOR"},
    {"PG_ATSB", "1", "PG_PTYPEB PG_MTWTB PG_PPCLB"},
    {"PG_PSIZE", "0-19,21-85,88-92,96-101", "PG_CSIZX PG_CSIZY"},
    {"PG_PTRAY", "0-10,20-24", "ST_NAME ST_CTTYP"},
    {"PG_PTYPE", "3-5,8,11,20-29,323-342", "PG_MTWT"},
    {"PG_PTYPE", "3-5,8,20-29,286-289,323-332", "PG_MTDP"},
    {"PG_PTYPE", "3-5,8,20-29,286,323-332", "PG_MTPRT"},
    {"PG_PTYPE", "3-5,8,20-29,323-332", "PG_MTWTV"},
    {"PG_PTYPE", "3-5,280-289,296-301", "PG_MTSEQ"},
    {"PG_PTYPEB", "3-5,8,11,20-29,286,323-342", "PG_MTWTB"},
    {"PG_RANGE", "0-2", "PG_RTEXT"},
    {"PG_RECDV", "0", "PG_RECSPC PG_RECSPN"},
    {"PG_RECDV", "0,2", "PG_RECPG"},
    {"PG_RECSPC", "0", "PG_RECSPN"},
    {"PP_MKUPF", "0", "PP_MFROMN PP_MFREM PP_MFCWF"},
    {"PR_PDFXD", "0", "PR_PDFXS"},
    {"PR_PDFXD", "1", "PR_PDFXF"},
    {"PR_SPPDFX", "0", "PR_PDFX PR_PDFXD PR_PDFXF PR_PDFXS"},
    {"PR_SPPRFLT", "0,1", "PR_PDFP PR_PPRF"},
    {"PR_SPPRFLT", "0,2", "SP_PRFLT"},
    {"RPT_BLNK", "1", "RPT_BPTX RPT_BPTY RPT_MGNX RPT_MGNY"},
    {"RPT_OPSZ", "0-19,21-85,88-92,96-101", "RPT_OPSX RPT_OPSY"},
    {"RPT_RPTP", "0",
     "RPT_RIPS RPT_R180 RPT_PROT RPT_BLNK RPT_BPTX RPT_BPTY RPT_MGNX RPT_MGNY RPT_OPSZ RPT_OPSX "
     "RPT_OPSY"},
    {"SP_MEMO", "0", "SP_MEMOT MEMO_CMT MEMO_OVR MEMO_CLR"},
    {"SP_MEMOT", "0,1", "MEMO_CLR"},
    {"SP_MEMOT", "0-2,4-13", "MEMO_CMT"},
    {"SP_VARIA", "0,1", "SP_FMNMR SP_FMSTR SP_FMFOC"},
    {"SP_VARIA", "0,2", "SP_FMNUM SP_FMPAS SP_FMRMW"},
    {"USR_SECURITY", "0", "USR_SCPS"},
};

// Requirements and exclusions of one option are judged together. IsOptionAvailable returns 1 only
// if no exclusion rule matches and at least one requirement matches. For example, OUT_TRMF needs
// OUT_STPL to be 9, 30 or 31, or OUT_FOLD to be 1, 2 or 11. It is still held out when OUT_TRM is
// 0.
inline constexpr RequirementRow kRequirementRows[] = {
    {"OUT_OFST=1",
     "OUT_OFSTUT"},
    {"SP_SPOPT=1,2;OT_USEICC=1",
     "SP_SPRIP"},
    {"OUT_STPL=9,30,31;OUT_FOLD=1,2,11",
     "OUT_TRM OUT_TRMF OUT_SQF OUT_SQFS"},
    {"SP_SPTIF=1;SP_SAVEFT=1,2",
     "SP_TFDPI"},
    {"OUT_PBSTF=0",
     "OUT_SPRT OUT_BLPF OUT_BLPB BUILD_COVER_FRONT BUILD_COVER_REVERSE OUT_IMPO OUT_BKLP RPT_RPTP "
     "OUT_TRAY OUT_DFAS OUT_SSET OUT_SPOS OUT_STRAY OUT_BPFT OUT_BPBT BUILD_PFCS_TAG "
     "BUILD_COVER_TRAY_F BUILD_PBCS_TAG BUILD_COVER_TRAY_R ST_SNAME ST_BFNAME ST_BBNAME ST_FCNAME "
     "ST_BCNAME"},
};
// clang-format on

} // namespace rules::detail
