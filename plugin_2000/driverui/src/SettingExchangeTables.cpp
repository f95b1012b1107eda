/*
 * Defines two constant tables that tie driver settings to option keys, plus lookups over them.
 * KeywordExchangeTable pairs a keyword number with an option key and a conversion kind.
 * SessionItemTable pairs a session item number with one or two option keys, byte offsets into
 * SessionRecord, a conversion kind, a text width and default values. GetLookups indexes both
 * tables once, on first use. FindKeywordExchange and FindSessionItem read that index after a range
 * check, while IsCarriedOptionKey scans both tables to see whether a key appears anywhere.
 */
#include "driverui/Session.h"
#include "driverui/SettingExchange.h"

#include <algorithm>

namespace {

using enum KeywordConversionT;

} // namespace

// Rows run in rising keyword order but skip numbers such as 6, 7, 9 and 12, and
// FindKeywordExchange returns null for those. The brace list fills a std::array of
// kKeywordExchangeCount rows, so a list longer than that count fails to compile. If a keyword
// number appears twice, only its first row is indexed.
const std::array<KeywordExchangeRow, kKeywordExchangeCount> KeywordExchangeTable{{
    {0, "CL_GAMMA", List},       {1, "CL_WHITE", List},       {2, "CL_SIMLT", List},
    {3, "CL_RGBMD", List},       {4, "CL_CMYKM", List},       {5, "CL_CMODE", List},
    {8, "PG_DUPBF", List},       {10, "OUT_FACE", List},      {11, "OUT_OFST", List},
    {13, "OUT_FRST", List},      {14, "OUT_STPL", List},      {15, "CL_PMODE", List},
    {16, "CL_ADUSR", List},      {17, "CL_SPOTM", List},      {18, "SP_SPOPT", List},
    {19, "SP_SPRIP", List},      {20, "SP_SPTIF", Direct},    {21, "SP_PRFLT", List},
    {22, "OT_AUTOG", List},      {23, "OT_EGSMT", List},      {24, "OT_KOVER", List},
    {25, "OT_RGBIW", List},      {26, "OT_RGB2K", List},      {27, "OT_ITYPE", List},
    {29, "OT_COMPO", List},      {30, "OT_HAIRW", List},      {31, "OT_OVPRW", List},
    {32, "CL_OUTPF", List},      {33, "CL_OUTIT", List},      {34, "SP_VARIA", List},
    {35, "SP_FMNUM", Direct},    {36, "SP_FMNMR", Direct},    {37, "SP_FMRMW", List},
    {38, "SP_FMFOC", List},      {40, "MEMO_OVR", List},      {41, "OT_RGB2G", List},
    {42, "OT_ATRAP", List},      {43, "OT_IMGEH", List},      {45, "OUT_BKLP", List},
    {46, "OUT_BKLB", List},      {47, "OUT_BKLA", List},      {48, "OUT_BKLF", List},
    {49, "OUT_BKLZ", List},      {50, "OUT_BKLR", List},      {51, "OUT_BKLS", List},
    {52, "OUT_BKLO", List},      {53, "OUT_PRPS", List},      {54, "OUT_ATSL", List},
    {55, "SP_RCVCS", List},      {57, "OUT_BKLC", List},      {58, "OT_RASCC", List},
    {59, "OT_BRIGT", List},      {60, "OT_SHRPN", List},      {61, "OT_GRSUP", List},
    {62, "OT_SPOTW", List},      {63, "OUT_PNCH", List},      {64, "CL_RCODI", List},
    {65, "OUT_R180", List},      {66, "OUT_LOCK", List},      {67, "CL_ADUSRI", List},
    {68, "CL_TCFI", Direct},     {69, "CL_ADUSRT", List},     {70, "CL_TCFC", Direct},
    {71, "CL_UNOBJ", List},      {72, "CL_ILCL", Direct},     {73, "CL_PRPR", Direct},
    {74, "CL_TOTO", List},       {75, "CL_BRGT", List},       {76, "CL_VIVD", List},
    {77, "CL_CNTR", List},       {78, "CL_AWBA", List},       {79, "CL_PSCR", List},
    {80, "CL_RMUP", List},       {81, "CL_CCMYK", List},      {82, "CL_RCO2", List},
    {83, "CL_RIPR", Direct},     {84, "CL_RICR", Direct},     {85, "CL_RIKS", Direct},
    {86, "CL_SHRP", Direct},     {87, "CL_RTPR", Direct},     {88, "CL_RTCR", List},
    {89, "CL_RTKS", Direct},     {90, "CL_RXPR", Direct},     {91, "CL_RKSU", Direct},
    {92, "CL_CMUP", List},       {93, "CL_BLHD", List},       {94, "CL_CIPR", Direct},
    {95, "CL_CICR", Direct},     {96, "CL_CTPR", Direct},     {97, "CL_CTCR", List},
    {98, "CL_PFSI", List},       {99, "CL_RTNI", List},       {100, "CL_RTRI", List},
    {101, "CL_PFSM", List},      {102, "CL_RTNM", List},      {103, "CL_RTRM", List},
    {104, "CL_PFSC", List},      {105, "CL_RTNK", List},      {106, "CL_RTNR", List},
    {107, "CL_CXPR", Direct},    {108, "CL_CXCR", Direct},    {109, "OUT_TRAY", List},
    {110, "OUT_SPRT", List},     {111, "OUT_STRAY", List},    {112, "OUT_SPOS", Direct},
    {113, "OUT_BLPF", List},     {114, "OUT_BPFT", List},     {115, "OUT_BLPB", List},
    {116, "OUT_BPBT", List},     {117, "OUT_PRIP", List},     {118, "OUT_PCSI", List},
    {119, "OUT_PCNF", List},     {120, "OUT_BKLFT", List},    {121, "OUT_BKLOT", List},
    {122, "OT_PSOP", List},      {123, "OT_SCPE", List},      {124, "OT_IGOP", List},
    {125, "MEMO_CLR", List},     {126, "OUT_WTMK", List},     {127, "OUT_WTNO", Direct},
    {128, "OUT_WTOR", List},     {129, "OUT_WTPO", List},     {130, "RPT_RPTP", List},
    {131, "RPT_OPSZ", List},     {132, "RPT_R180", List},     {133, "RPT_PROT", List},
    {134, "RPT_BLNK", List},     {135, "OT_ATRPR", List},     {136, "OT_IGTR", List},
    {137, "OT_HSOE", List},      {138, "OT_IMGQ", List},      {139, "OT_TXTQ", List},
    {140, "OT_GRAD", List},      {141, "OT_EGDN", List},      {142, "OT_IMGS", List},
    {143, "OT_IMGC", List},      {144, "OT_TXTS", List},      {145, "OT_TXTC", List},
    {146, "OT_INKTW", List},     {147, "USR_SECURITY", List}, {148, "OT_MNJE", List},
    {149, "OUT_PAGI", List},     {150, "OUT_IMPO", List},     {151, "OUT_IMTE", List},
    {152, "OUT_IMSR", List},     {153, "OUT_IMPSIZE", List},  {154, "OUT_IMFI", List},
    {155, "OUT_IMCE", List},     {156, "OUT_IMTR", List},     {157, "OUT_IMOR", List},
    {158, "OUT_IMFT", List},     {159, "OUT_IMOT", List},     {160, "OUT_IMOF", List},
    {161, "OUT_IMHT", List},     {162, "PR_PDFP", List},      {163, "PR_PPRF", List},
    {165, "CL_TOTO2", Direct},   {166, "OUT_DFAF", List},     {167, "OUT_DFAS", List},
    {168, "CL_SCNU", List},      {169, "OUT_FOLD", List},     {170, "OUT_FLDN", DirectPlusOne},
    {171, "OUT_BKLI", List},     {172, "OUT_BKLT", List},     {173, "OUT_PGST", List},
    {174, "OUT_PGSR", List},     {175, "OUT_IMBH", List},     {176, "OUT_IMFN", List},
    {177, "OUT_IMPG", List},     {178, "OUT_IMPGS", List},    {179, "OT_IQISTT", List},
    {180, "PG_PTYPE", List},     {181, "PG_MTWT", List},      {182, "PG_PPCL", List},
    {183, "DOCOR_TAG", List},    {184, "CL_CISTT", List},     {185, "CL_RPCL", List},
    {186, "CL_SCCPRF", List},    {187, "CL_SCCINT", List},    {188, "OT_ATRPRS", List},
    {189, "PG_ATSB", List},      {190, "PG_PTYPEB", List},    {191, "PG_MTWTB", List},
    {192, "PG_PPCLB", List},     {193, "SP_MEMO", List},      {194, "SP_MEMOT", List},
    {195, "OUT_PRPSB", List},    {196, "OUT_PNCHL", List},    {197, "BS_PRINT", List},
    {198, "OUT_ITRM", List},     {199, "OUT_ISQF", List},     {200, "OUT_ISQFS", List},
    {201, "OUT_BTRM", List},     {202, "OUT_BSQF", List},     {203, "OUT_BSQFS", List},
    {204, "OUT_TRM", List},      {205, "OUT_SQF", List},      {206, "OUT_SQFS", List},
    {207, "PG_MTPRT", List},     {208, "PG_MTDP", List},      {210, "OUT_IMADX", List},
    {211, "PR_SPPRFLT", List},   {212, "OUT_WOKNT", List},    {213, "OUT_UCT", List},
    {214, "OUT_CPM", List},      {215, "OUT_CPT", List},      {216, "OUT_CPRP", List},
    {217, "OUT_CPPL", List},     {218, "OUT_CPPT", List},     {219, "OUT_CPPI", List},
    {220, "OUT_CPPR_C", List},   {221, "OUT_CPPR_M", List},   {222, "OUT_CPPR_Y", List},
    {223, "OUT_CPPR_K", List},   {224, "OUT_CPPR_S", List},   {227, "OUT_CPEM", List},
    {229, "OT_SHRPNA", List},    {230, "CL_PDFXINT", List},   {231, "OT_GLSCTRL", List},
    {232, "OUT_INR", List},      {233, "OUT_MIRRIMG", List},  {234, "OT_QRW", List},
    {235, "OT_CLQRW", List},     {236, "OT_QRWC", List},      {237, "OUT_PBSTF", List},
    {242, "OUT_SMX", Packed},    {243, "OUT_SMXFSZ", Packed}, {244, "OUT_SMXFOR", Packed},
    {245, "OUT_SMXMOR", Packed}, {246, "OUT_SMXROT", Packed},
}};

namespace {

// Each macro yields a byte offset inside SessionRecord, narrowed to 16 bits, so every offset used
// here must stay below 65536. STOCK_AT steps 510 bytes per stock name, so STOCK_AT(2) is the
// StockNames offset plus 1020. POSITION_AT steps 4 bytes per print position, so POSITION_AT(3) is
// the PrintPositions offset plus 12.
#define AT(member) static_cast<std::uint16_t>(offsetof(SessionRecord, member))
#define STOCK_AT(i) static_cast<std::uint16_t>(offsetof(SessionRecord, StockNames) + (i)*510)
#define POSITION_AT(i) static_cast<std::uint16_t>(offsetof(SessionRecord, PrintPositions) + (i)*4)

// The helpers fill rows in this field order: item, first key, second key, first offset, second
// offset, conversion, text width, first default, second default. A flag row leaves the second key
// empty and every number other than its offset at zero.
constexpr SessionItemRow FlagItem(std::uint16_t item, std::string_view key, std::uint16_t at) {
    return {item, key, {}, at, 0, SessionItemConversionT::Flag, 0, 0, 0};
}
// A copy row carries one default in the first default slot and leaves the second slot at zero.
constexpr SessionItemRow CopyItem(std::uint16_t item, std::string_view key, std::uint16_t at,
                                  std::int32_t value) {
    return {item, key, {}, at, 0, SessionItemConversionT::Copy, 0, value, 0};
}
// One row serves both halves of a width and length pair and gives a default for each. The table
// leaves the following item number without a row, as with 292 after 291, so FindSessionItem
// returns null for that second number.
constexpr SessionItemRow PairItem(std::uint16_t item, std::string_view keyX, std::string_view keyY,
                                  std::uint16_t atX, std::uint16_t atY, std::int32_t x, std::int32_t y) {
    return {item, keyX, keyY, atX, atY, SessionItemConversionT::Copy, 0, x, y};
}
// The width sets how many bytes the text occupies at the given offset. For example, 65 for the
// spot names and 510 for each stock name, which matches the STOCK_AT stride.
constexpr SessionItemRow TextItem(std::uint16_t item, std::string_view key, std::uint16_t at,
                                  std::uint16_t width) {
    return {item, key, {}, at, 0, SessionItemConversionT::Text, width, 0, 0};
}

} // namespace

// Rows are indexed by item number counted from kFirstSessionItem. Item 267 is written out in full
// because no helper builds a TiffResolution row; it defaults to 600.
const std::array<SessionItemRow, kSessionItemRowCount> SessionItemTable{{
    FlagItem(266, "OT_2CPSM", AT(TwoCPressSimulation)),
    {267, "SP_TFDPI", {}, AT(TIFFResolution), 0, SessionItemConversionT::TiffResolution, 0, 600, 0},
    FlagItem(268, "OT_2CPS_C", AT(TwoCPressSimCPlate)),
    TextItem(269, "OT_2CPS_C_SP", AT(TwoCPressSimCSpot), 65),
    FlagItem(270, "OT_2CPS_M", AT(TwoCPressSimMPlate)),
    TextItem(271, "OT_2CPS_M_SP", AT(TwoCPressSimMSpot), 65),
    FlagItem(272, "OT_2CPS_Y", AT(TwoCPressSimYPlate)),
    TextItem(273, "OT_2CPS_Y_SP", AT(TwoCPressSimYSpot), 65),
    FlagItem(274, "OT_2CPS_K", AT(TwoCPressSimKPlate)),
    TextItem(275, "OT_2CPS_K_SP", AT(TwoCPressSimKSpot), 65),
    CopyItem(276, "OUT_SSET", AT(SeparatorsSets), 1),
    CopyItem(277, "OUT_BKLN", AT(BookletNumberOfSheets), 16),
    CopyItem(278, "OUT_PPSW", POSITION_AT(0), 0),
    CopyItem(279, "OUT_PPSL", POSITION_AT(1), 0),
    CopyItem(280, "OUT_PPRW", POSITION_AT(2), 0),
    CopyItem(281, "OUT_PPRL", POSITION_AT(3), 0),
    CopyItem(282, "OT_INKTA", AT(WarningTotalAmount), 300),
    CopyItem(283, "OT_HRLNW", AT(HairlineWidth), 90),
    TextItem(284, "MEMO_CMT", AT(MemoComment), 65),
    TextItem(285, "SP_FMSTR", AT(FormName), 256),
    TextItem(286, "USR_NAME", AT(UserName), 32),
    TextItem(287, "USR_ACNT", AT(Account), 32),
    TextItem(288, "USR_COMT", AT(Comment), 256),
    TextItem(289, "USR_SCPS", AT(SecurityPassword), 67),
    TextItem(290, "USR_MLAD", AT(MailAddress), 129),
    PairItem(291, "OUT_BKLX", "OUT_BKLY", AT(BookletCustomWidth), AT(BookletCustomLength), 29700, 42000),
    CopyItem(293, "OUT_BKLW", AT(BookletBindingMargin), 0),
    CopyItem(294, "OUT_BKLM", AT(BookletMovingMargin), 0),
    TextItem(295, "SP_FMPAS", AT(FormPassword), 67),
    CopyItem(296, "OUT_PPSWM", POSITION_AT(4), 0),
    CopyItem(297, "OUT_PPSLM", POSITION_AT(5), 0),
    CopyItem(298, "OUT_PPRWM", POSITION_AT(6), 0),
    CopyItem(299, "OUT_PPRLM", POSITION_AT(7), 0),
    PairItem(300, "RPT_OPSX", "RPT_OPSY", AT(RepeatPrintCustomWidth), AT(RepeatPrintCustomLength), 29700,
             42000),
    CopyItem(302, "RPT_BPTX", AT(RepeatPrintBeginningPointWidth), 0),
    CopyItem(303, "RPT_BPTY", AT(RepeatPrintBeginningPointLength), 0),
    CopyItem(304, "RPT_MGNX", AT(RepeatPrintMarginWidth), 0),
    CopyItem(305, "RPT_MGNY", AT(RepeatPrintMarginLength), 0),
    TextItem(306, "OUT_IMSN", AT(ImpositionPageNumber), 256),
    PairItem(307, "OUT_IMPSIZEX", "OUT_IMPSIZEY", AT(ImpositionCustomWidth), AT(ImpositionCustomLength),
             29700, 42000),
    TextItem(309, "OUT_PGSS", AT(PaginationPageNumber), 256),
    TextItem(310, "BS_COMMENT", AT(BannerSheetComment), 512), // the session field's last byte is left alone
    CopyItem(311, "OUT_BTRMF", AT(BookletTrimmerFinishedSize), 20200),
    CopyItem(312, "OUT_ITRMF", AT(ImpositionTrimmerFinishedSize), 20200),
    CopyItem(313, "OUT_TRMF", AT(TrimmerFinishedSize), 20200),
    CopyItem(314, "PG_MTSEQ", AT(MediaTypeSequence), 2),
    CopyItem(315, "PG_MTWTV", AT(MediaTypeWeight2), 90),
    FlagItem(316, "OT_2CPS_S", AT(TwoCPressSimSpotPlate)),
    TextItem(317, "OT_2CPS_S_SP", AT(TwoCPressSimSSpot), 513),
    TextItem(318, "OUT_CPSC", AT(ClearProcessSpecifyColor), 513),
    TextItem(319, "OUT_CPPRS_SS", AT(ClearProcessPlateReplaceSpecifySpot), 513),
    TextItem(320, "ST_NAME", STOCK_AT(0), 510),
    TextItem(321, "ST_SNAME", STOCK_AT(1), 510),
    TextItem(322, "ST_BFNAME", STOCK_AT(2), 510),
    TextItem(323, "ST_BBNAME", STOCK_AT(3), 510),
    TextItem(324, "ST_BLFSNAME", STOCK_AT(4), 510),
    TextItem(325, "ST_BLOSNAME", STOCK_AT(5), 510),
    TextItem(326, "ST_ISNAME", STOCK_AT(6), 510),
    TextItem(327, "ST_IFSNAME", STOCK_AT(7), 510),
    TextItem(328, "ST_IOSNAME", STOCK_AT(8), 510),
    CopyItem(329, "SP_SAVEFT", AT(SaveFileKind), 0),
    CopyItem(330, "OT_QRTHRES", AT(QRThreshold), 128),
    TextItem(331, "OT_USEICUC", AT(UseICUserIDCont), 32),
    TextItem(332, "OT_USEICUP", AT(UseICUserIDPass), 24),
    TextItem(333, "OT_USEICAID", AT(UseICAccountID), 32),
    CopyItem(334, "OT_USEICC", AT(m_UseIcCard), 0),
    CopyItem(335, "OT_USEICUID", AT(m_UseIcCardId), 0),
    CopyItem(336, "OUT_A4A3SMX", AT(m_A4A3SMix), 0),
}};

#undef AT
#undef STOCK_AT
#undef POSITION_AT

namespace {

// The rows by keyword and by item, built on first use (the tables themselves are the one source).
struct Lookups {
    // Indexed directly by keyword number; slots for numbers with no row stay null.
    std::array<const KeywordExchangeRow*, kKeywordCount> byKeyword{};
    // Sized to cover every item from kFirstSessionItem to kLastSessionItem inclusive. Item n sits
    // at index n minus kFirstSessionItem.
    std::array<const SessionItemRow*, kLastSessionItem - kFirstSessionItem + 1> byItem{};
};
// The function-local static is initialised once, and C++ makes that first initialisation
// thread-safe. The stored pointers target the namespace-scope tables, so they stay valid for the
// whole run. Rows whose number falls outside a range are left out of the index.
const Lookups& GetLookups() {
    static const Lookups lookups = [] {
        Lookups table;
        // The null check keeps the first row for a keyword, so a later duplicate cannot replace
        // it.
        for (const KeywordExchangeRow& row : KeywordExchangeTable)
            if (row.Keyword < kKeywordCount && !table.byKeyword[row.Keyword])
                table.byKeyword[row.Keyword] = &row;
        // Nothing guards against a repeated item number here, so a later duplicate would replace
        // an earlier one.
        for (const SessionItemRow& row : SessionItemTable)
            if (row.Item >= kFirstSessionItem && row.Item <= kLastSessionItem)
                table.byItem[static_cast<std::size_t>(row.Item - kFirstSessionItem)] = &row;
        return table;
    }();
    return lookups;
}

} // namespace

// The range check comes first because the index array has exactly kKeywordCount slots. A negative
// or too-large keyword would otherwise read outside it. An in-range number with no row, such as 6,
// still yields null.
const KeywordExchangeRow* FindKeywordExchange(int keyword) noexcept {
    if (keyword < 0 || keyword >= kKeywordCount)
        return nullptr;
    return GetLookups().byKeyword[static_cast<std::size_t>(keyword)];
}

// Numbers outside the first to last item range return null before the subtraction, so the index
// cannot go negative or past the end.
const SessionItemRow* FindSessionItem(int item) noexcept {
    if (item < kFirstSessionItem || item > kLastSessionItem)
        return nullptr;
    return GetLookups().byItem[static_cast<std::size_t>(item - kFirstSessionItem)];
}

// The scan reads the tables directly rather than the index, so it also finds rows the index left
// out. It costs one pass over both tables for each call.
bool IsCarriedOptionKey(std::string_view key) noexcept {
    // Rows built by FlagItem, CopyItem and TextItem have an empty second key. Without this early
    // return, an empty key would match the first of them.
    if (key.empty())
        return false;
    for (const KeywordExchangeRow& row : KeywordExchangeTable)
        if (row.OptionKey == key)
            return true;
    // Both keys of a session row count, so the second key of a pair, such as OUT_BKLY, is reported
    // as carried too.
    for (const SessionItemRow& row : SessionItemTable)
        if (row.OptionKey == key || row.OptionKey2 == key)
            return true;
    return false;
}
