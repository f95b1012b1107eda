#pragma once
// Display names of option keys: the caption under which an option is named to the user ("カラーモード" for
// CL_CMODE), taken from the string table of the current resource module on every call.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// One entry of OptionDisplayNameTable: an option key and the string id of its display name.
struct OptionDisplayNameEntry {
    std::string_view key;
    unsigned id;
};

// The option keys that have a display name, in the table's own order (neither by key nor by id). No key and
// no string id occurs twice. Several keys share a wording under distinct ids (GR_CENTR and PG_CENTR, the
// eleven two-colour press keys, ...): a caller that must tell such options apart uses the key, not the name.
inline constexpr std::array<OptionDisplayNameEntry, 317> OptionDisplayNameTable{{
    {"LOG_NAME", 14899},        {"CALIB_JOB", 14272},     {"CL_ADUSRI", 14273},    {"CL_ADUSRT", 14274},
    {"CL_ADUSR", 14275},        {"CL_AWBA", 14276},       {"CL_BLHD", 14277},      {"CL_BRGT", 14278},
    {"CL_CCMYK", 14279},        {"CL_CICR", 14280},       {"CL_CIPR", 14282},      {"CL_CMODE", 14284},
    {"CL_CMUP", 14285},         {"CL_CMYKM", 14286},      {"CL_CNTR", 14287},      {"CL_CTCR", 14288},
    {"CL_CTPR", 14290},         {"CL_GAMMA", 14291},      {"CL_ILCL", 14292},      {"CL_OUTIT", 14293},
    {"CL_OUTPF", 14294},        {"CL_PFSC", 14295},       {"CL_PMODE", 14296},     {"CL_PRPR", 14297},
    {"CL_PSCR", 14298},         {"CL_RCODI", 14299},      {"CL_RGBMD", 14300},     {"CL_RICR", 14301},
    {"CL_RIKS", 14302},         {"CL_RIPR", 14303},       {"CL_RKSU", 14304},      {"CL_RMUP", 14305},
    {"CL_RTCR", 14306},         {"CL_RTKS", 14307},       {"CL_RTNK", 14308},      {"CL_RTNR", 14309},
    {"CL_RTPR", 14310},         {"CL_SHRP", 14311},       {"CL_SIMLT", 14312},     {"CL_SPOTM", 14313},
    {"CL_STYLE", 14314},        {"CL_TCFC", 14315},       {"CL_TCFI", 14316},      {"CL_TOTO", 14317},
    {"CL_UNOBJ", 14318},        {"CL_VIVD", 14319},       {"CL_WHITE", 14320},     {"CMYK_PROF_ID", 14321},
    {"DOC_NAME", 14322},        {"DOC_TYPE", 14323},      {"DV_PRNTR", 14324},     {"FILE_TYPE", 14325},
    {"FMT_VERSION", 14326},     {"GR_CENTR", 14327},      {"GR_DEPTH", 14328},     {"GR_DIRCT", 14329},
    {"GR_FITTN", 14330},        {"GR_PSIZE", 14331},      {"GR_PTITL", 14332},     {"GR_REVRS", 14333},
    {"GR_SIZEX", 14334},        {"GR_SIZEY", 14335},      {"GR_TITLE", 14336},     {"JOB_NAME", 14337},
    {"JOB_SPNM", 14338},        {"MAIL_INFO_STR", 14339}, {"MDN_DST", 14340},      {"MDN_ORG_MSGID", 14341},
    {"MEMO_CLR", 14342},        {"MEMO_CMT", 14343},      {"MEMO_OVR", 14344},     {"NOUI_HST", 14345},
    {"NOUI_USR_BY_SVR", 14346}, {"NOUI_USR", 14347},      {"NR_CFBINA", 14348},    {"NR_CFCONT", 14349},
    {"NR_CFKJP", 14350},        {"NR_TEMPL", 14351},      {"NUM_OF_PAGES", 14352}, {"OT_2CPSM", 14353},
    {"OT_2CPS_C", 14354},       {"OT_2CPS_C_SP", 14355},  {"OT_2CPS_K", 14356},    {"OT_2CPS_K_SP", 14357},
    {"OT_2CPS_M", 14358},       {"OT_2CPS_M_SP", 14359},  {"OT_2CPS_Y", 14360},    {"OT_2CPS_Y_SP", 14361},
    {"OT_ATRAP", 14362},        {"OT_ATRPR", 14363},      {"OT_AUTOG", 14364},     {"OT_BRIGT", 14365},
    {"OT_CALIB_NO", 14366},     {"OT_COMPO", 14367},      {"OT_COMP", 14368},      {"OT_EDGEH", 14369},
    {"OT_EGSMT", 14370},        {"OT_GRAD", 14371},       {"OT_GRSUP", 14372},     {"OT_HAIRW", 14373},
    {"PG_PDFTS", 14543},        {"OT_HRLNW", 14375},      {"OT_HSOE", 14376},      {"OT_IGOP", 14377},
    {"OT_IGTR", 14378},         {"OT_IMGEH", 14380},      {"OT_IMGQ", 14381},      {"OT_IMGS", 14382},
    {"OT_IMGC", 14379},         {"OT_TXTS", 14400},       {"OT_TXTC", 14398},      {"OT_INKTA", 14383},
    {"OT_INKTW", 14384},        {"OT_ITYPE", 14385},      {"OT_KOVER", 14386},     {"OT_OVPRW", 14387},
    {"OT_PSOP", 15118},         {"OT_RASCC", 14389},      {"OT_REDUC", 14390},     {"OT_RGB2G", 14391},
    {"OT_RGB2K", 14392},        {"OT_RGBIW", 14393},      {"OT_RK100", 14394},     {"OT_SCPE", 14395},
    {"OT_SHRPN", 14396},        {"OT_SPOTW", 14397},      {"OT_TXTQ", 14399},      {"OUT_ATSL", 14401},
    {"OUT_BKLA", 14402},        {"OUT_BKLB", 14403},      {"OUT_BKLC", 14404},     {"OUT_BKLE", 14405},
    {"OUT_BKLFT", 14406},       {"OUT_BKLF", 14407},      {"OUT_BKLI", 14408},     {"OUT_BKLM", 14409},
    {"OUT_BKLN", 14410},        {"OUT_BKLOT", 14411},     {"OUT_BKLO", 14412},     {"OUT_BKLP", 14413},
    {"OUT_BKLR", 14414},        {"OUT_BKLS", 14415},      {"OUT_BKLT", 14416},     {"OUT_BKLW", 14417},
    {"OUT_BKLX", 14418},        {"OUT_BKLY", 14419},      {"OUT_BKLZ", 14420},     {"OUT_BLPB", 14421},
    {"OUT_BLPF", 14422},        {"OUT_BOTH", 14423},      {"OUT_BPBT", 14424},     {"OUT_BPFT", 14425},
    {"OUT_COLT", 14426},        {"OUT_CUE", 14427},       {"OUT_CUTR", 14428},     {"OUT_DEVC", 14429},
    {"OUT_FACE", 14430},        {"OUT_FLDN", 14431},      {"OUT_FOLD", 14432},     {"OUT_FRST", 14433},
    {"OUT_LOCK", 14434},        {"OUT_OFST", 14435},      {"OUT_PCNF", 14436},     {"OUT_PCSI", 14437},
    {"PR_PDFP", 14438},         {"OUT_PMLI", 14439},      {"OUT_PNCH", 14440},     {"OUT_PPRLM", 14441},
    {"OUT_PPRL", 14442},        {"OUT_PPRWM", 14443},     {"OUT_PPRW", 14444},     {"OUT_PPSLM", 14445},
    {"OUT_PPSL", 14446},        {"OUT_PPSWM", 14447},     {"OUT_PPSW", 14448},     {"OUT_PRIP", 14449},
    {"OUT_PRPS", 14450},        {"OUT_R180", 14451},      {"PR_RPDF", 14452},      {"OUT_SPOS", 14453},
    {"OUT_SPRT", 14454},        {"OUT_SSET", 14455},      {"OUT_STKSP", 14456},    {"OUT_STOCK", 14457},
    {"OUT_STPL", 14458},        {"OUT_STRAY", 14459},     {"OUT_TRAY", 14460},     {"OUT_WTMK", 14461},
    {"OUT_WTNO", 14462},        {"OUT_WTOR", 14463},      {"OUT_WTPO", 14464},     {"PG_CENTR", 14465},
    {"PG_CSIZX", 14466},        {"PG_CSIZY", 14467},      {"PG_DUPBF", 14468},     {"PG_FITTN", 14469},
    {"PG_MAGNI", 14470},        {"PG_NUMBR", 14471},      {"PG_PPSIZEX", 14472},   {"PG_PPSIZEY", 14473},
    {"PG_PPSIZE", 14474},       {"PG_PSIZE", 14475},      {"PG_PTRAY", 14476},     {"PG_PTYPE", 14477},
    {"PG_RANGE", 14478},        {"PG_SIZEX", 14479},      {"PG_SIZEY", 14480},     {"PP_MFCWF", 14481},
    {"PP_MFREM", 14482},        {"PP_MFROMN", 14483},     {"PP_MKUPF", 14484},     {"PP_PRERP", 14485},
    {"PP_REVPO", 14486},        {"PR_PPRF", 14487},       {"SP_FMFOC", 14489},     {"SP_FMNMR", 14490},
    {"SP_FMNUM", 14491},        {"SP_FMRMW", 14492},      {"SP_FMSTR", 14493},     {"SP_MEMOM", 14494},
    {"SP_PRFLT", 14495},        {"SP_RCVCS", 14496},      {"SP_SPOPT2", 14497},    {"SP_SPOPT", 14498},
    {"SP_SPRIP", 14499},        {"SP_SPTIF", 14500},      {"SP_TFDPI", 14501},     {"SP_VARIA", 14502},
    {"STR_CODE", 14503},        {"USR_ACNT", 14504},      {"USR_COMT", 14505},     {"USR_IPAD", 14506},
    {"USR_MLAD", 14507},        {"OT_MNJE", 14508},       {"USR_NAME", 14509},     {"USR_SCPS", 14510},
    {"USR_SECURITY", 14511},    {"CL_CXCR", 14512},       {"CL_CXPR", 14513},      {"CL_RXPR", 14514},
    {"CL_PFSI", 14577},         {"CL_PFSM", 14578},       {"CL_RCO2", 14579},      {"CL_RTNI", 14580},
    {"CL_RTNM", 14581},         {"CL_RTRI", 14582},       {"CL_RTRM", 14583},      {"OUT_IMPO", 14584},
    {"OUT_IMTE", 14597},        {"OUT_IMSR", 14585},      {"OUT_IMSN", 14596},     {"OUT_IMPSIZE", 14586},
    {"OUT_IMPSIZEX", 14587},    {"OUT_IMPSIZEY", 14588},  {"OUT_IMFI", 14589},     {"OUT_IMCE", 14590},
    {"OUT_IMTR", 14591},        {"OUT_IMOR", 14592},      {"OUT_IMFT", 14593},     {"OUT_IMOT", 14594},
    {"OUT_IMOF", 14595},        {"OUT_IMHT", 14598},      {"OUT_PAGI", 14599},     {"PG_RECDV", 14600},
    {"PG_RECPG", 14601},        {"PG_RECSPC", 14602},     {"PG_RECSPN", 14603},    {"CL_TOTO2", 14604},
    {"OUT_DFAF", 14605},        {"OUT_DFAS", 14606},      {"CL_CISTT", 14608},     {"CL_SCNU", 14609},
    {"OT_IQISTT", 14610},       {"OUT_IMBH", 14612},      {"OUT_IMFN", 14613},     {"OUT_IMPGS", 14614},
    {"OUT_IMPG", 14615},        {"OUT_PGSR", 14616},      {"OUT_PGST", 14617},     {"DOCOR_TAG", 14618},
    {"PG_MTWT", 14619},         {"PG_PPCL", 14620},       {"OT_CALIB", 14621},     {"CL_SCCPRF", 14622},
    {"CL_SCCINT", 14623},       {"CL_RPCL", 14624},       {"OT_2CPS_S_SP", 14963}, {"OT_2CPS_S", 14964},
    {"OUT_CPEM", 14965},        {"OUT_CPFP", 14966},      {"OUT_CPM", 14967},      {"OUT_CPPL", 14968},
    {"OUT_CPPRS_SS", 14969},    {"OUT_CPPR_C", 14970},    {"OUT_CPPR_K", 14971},   {"OUT_CPPR_M", 14972},
    {"OUT_CPPR_S", 14973},      {"OUT_CPPR_Y", 14974},    {"OUT_CPPT", 14975},     {"OUT_CPRP", 14976},
    {"OUT_CPSC", 14977},        {"OUT_CPT", 14978},       {"OUT_IMADX", 14979},    {"OUT_UCT", 14980},
    {"OUT_WOKNT", 14981},       {"PG_MTDP", 14982},       {"PG_MTPRT", 14983},     {"PG_MTSEQ", 14984},
    {"PG_MTTAB", 14985},        {"PR_PDFXD", 14986},      {"PR_PDFXF", 14987},     {"PR_PDFXS", 14988},
    {"PR_PDFX", 14989},         {"CL_PDFXINT", 15077},    {"OT_GLSCTRL", 15107},   {"OUT_INR", 15108},
    {"BS_RIPMODE", 15042},
}};

namespace catalog::detail {
consteval bool DisplayNameTableIsUnique() {
    for (std::size_t i = 0; i < OptionDisplayNameTable.size(); ++i)
        for (std::size_t j = i + 1; j < OptionDisplayNameTable.size(); ++j)
            if (OptionDisplayNameTable[i].key == OptionDisplayNameTable[j].key ||
                OptionDisplayNameTable[i].id == OptionDisplayNameTable[j].id)
                return false;
    return true;
}
static_assert(DisplayNameTableIsUnique(), "every option key and every string id has one display-name entry");
} // namespace catalog::detail

// The display name of `key` (compared whole and case-sensitively, so CL_ADUSR does not match CL_ADUSRI) in
// the process code page; the empty text when the key has no entry or its string cannot be loaded. `reserved`
// does not influence the result (the exported caller passes 0).
std::string GetPrintOptionDisplayName(std::string_view key, int reserved = 0);
