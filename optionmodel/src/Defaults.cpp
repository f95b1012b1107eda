#include "optionmodel/Defaults.h"

#include "RecordBytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

using ddb::PrintOptionRecord;
using ddb::TextFieldT;
using optionmodel::detail::StoreInt32;

#define F(field) static_cast<std::uint16_t>(offsetof(PrintOptionRecord, field))
// The same member in each of the eleven paper-stock groups, in record order.
#define STOCK(field)                                                                                         \
    F(ST_.field), F(ST_S.field), F(ST_BF.field), F(ST_BB.field), F(ST_FC.field), F(ST_BC.field),             \
        F(ST_BLFS.field), F(ST_BLOS.field), F(ST_IS.field), F(ST_IFS.field), F(ST_IOS.field)
// The same member in the ten paper-stock groups after the first (which has no padding byte after FNAME).
#define STOCK_AFTER_FIRST(field)                                                                             \
    F(ST_S.field), F(ST_BF.field), F(ST_BB.field), F(ST_FC.field), F(ST_BC.field), F(ST_BLFS.field),         \
        F(ST_BLOS.field), F(ST_IS.field), F(ST_IFS.field), F(ST_IOS.field)

struct ByteRange {
    std::uint16_t offset;
    std::uint16_t size;
};
#define KEEP(field)                                                                                          \
    ByteRange {                                                                                              \
        F(field), sizeof(PrintOptionRecord::field)                                                           \
    }

// Single members the defaults never touch: the padding of the record and the fields left alone.
constexpr ByteRange kKeptBytes[] = {
    KEEP(m_Pad1485),
    KEEP(m_Pad1585),
    KEEP(m_Pad3613),
    KEEP(m_Pad4161),
    KEEP(m_Pad4697),
    KEEP(m_Pad4845),
    KEEP(m_Pad4981),
    KEEP(m_Pad5083),
    KEEP(m_Pad5127),
    KEEP(m_Pad5143),
    KEEP(m_Pad5158),
    KEEP(BUILD_PRINT_SETUP_F),
    KEEP(BUILD_NOT_INSIDE_F),
    KEEP(BUILD_PRINT_SETUP_R),
    KEEP(BUILD_NOT_INSIDE_R),
    KEEP(BUILD_NEW_SHEET),
    KEEP(BUILD_NEW_SHEET_BACK),
    KEEP(OptionFlagArray),
    KEEP(m_Reserved5132),
    KEEP(m_Reserved5148),
    KEEP(m_Reserved16500),
    KEEP(m_Reserved16504),
    KEEP(m_Reserved16516),
    KEEP(m_Reserved16520),
    KEEP(ST_.m_Pad852),
    KEEP(ST_.m_Pad920),
};
// Padding of the paper-stock groups after the first.
constexpr std::uint16_t kStockPad771[] = {STOCK_AFTER_FIRST(m_Pad771)};
constexpr std::uint16_t kStockPad853[] = {STOCK_AFTER_FIRST(m_Pad853)};
constexpr std::uint16_t kStockPad921[] = {STOCK_AFTER_FIRST(m_Pad921)};

// The 23 texts left alone with their changed bytes; the other 45 become empty and marked changed.
constexpr TextFieldT kKeptTexts[] = {
    TextFieldT::USR_COMT,      TextFieldT::ST_PPCCLR,     TextFieldT::ST_CPPTYP,
    TextFieldT::ST_SPPCCLR,    TextFieldT::ST_SCPPTYP,    TextFieldT::ST_BFPPCCLR,
    TextFieldT::ST_BFCPPTYP,   TextFieldT::ST_BBPPCCLR,   TextFieldT::ST_BBCPPTYP,
    TextFieldT::ST_FCPPCCLR,   TextFieldT::ST_FCCPPTYP,   TextFieldT::ST_BCPPCCLR,
    TextFieldT::ST_BCCPPTYP,   TextFieldT::ST_BLFSPPCCLR, TextFieldT::ST_BLFSCPPTYP,
    TextFieldT::ST_BLOSPPCCLR, TextFieldT::ST_BLOSCPPTYP, TextFieldT::ST_ISPPCCLR,
    TextFieldT::ST_ISCPPTYP,   TextFieldT::ST_IFSPPCCLR,  TextFieldT::ST_IFSCPPTYP,
    TextFieldT::ST_IOSPPCCLR,  TextFieldT::ST_IOSCPPTYP,
};
static_assert(std::size(kKeptTexts) == 23);

struct FieldValue {
    std::uint16_t offset;
    std::int32_t value;
};

// Defaults that do not depend on the model type; every other integer field becomes 0.
constexpr FieldValue kFixedDefaults[] = {
    // 1
    {F(PG_NUMBR), 1},
    {F(PG_MTWT), 1},
    {F(PG_PPCL), 1},
    {F(PG_RECPG), 1},
    {F(PG_MTWTB), 1},
    {F(PG_PPCLB), 1},
    {F(CL_CISTT), 1},
    {F(CL_RGBMD), 1},
    {F(CL_WHITE), 1},
    {F(CL_RCODI), 1},
    {F(CL_CMYKM), 1},
    {F(CL_SPOTM), 1},
    {F(CL_SCNU), 1},
    {F(CL_UNOBJ), 1},
    {F(CL_AWBA), 1},
    {F(CL_RKSU), 1},
    {F(CL_BLHD), 1},
    {F(CL_CICR), 1},
    {F(CL_CTCR), 1},
    {F(CL_PFSC), 1},
    {F(CL_RTNK), 1},
    {F(CL_RTNR), 1},
    {F(CL_PFSM), 1},
    {F(CL_RTNM), 1},
    {F(CL_RTRM), 1},
    {F(CL_PFSI), 1},
    {F(CL_RTNI), 1},
    {F(CL_RTRI), 1},
    {F(CL_CXCR), 1},
    {F(OUT_COLT), 1},
    {F(OUT_OFSTUT), 1},
    {F(OUT_FLDN), 1},
    {F(OUT_STRAY), 1},
    {F(OUT_SPOS), 1},
    {F(OUT_SSET), 1},
    {F(OUT_BPFT), 1},
    {F(OUT_BPBT), 1},
    {F(OUT_DFAS), 1},
    {F(OUT_IDXSTF), 1},
    {F(OUT_IDXWT), 1},
    {F(OUT_LOCK), 1},
    {F(OUT_PMLI), 1},
    {F(OUT_PGSTNUM), 1},
    {F(SP_PRFLT), 1},
    {F(SP_MEMOT), 1},
    {F(OUT_WTNO), 1},
    {F(SP_FMNUM), 1},
    {F(SP_FMNMR), 1},
    {F(OUT_PRPSB), 1},
    {F(RPT_OPSZ), 1},
    {F(OUT_IMTE), 1},
    {F(OUT_IMADX), 1},
    {F(PR_PDFX), 1},
    {F(OT_RGB2K), 1},
    {F(OT_RGB2G), 1},
    {F(OT_AUTOG), 1},
    {F(OT_IMGEH), 1},
    {F(OT_IQISTT), 1},
    {F(OT_GRAD), 1},
    {F(OT_IMGS), 1},
    {F(OT_TXTS), 1},
    {F(OUT_CPRP), 1},
    {F(GR_CENTR), 1},
    {F(PP_MKUPF), 1},
    {F(NR_CFKJP), 1},
    // 2
    {F(PG_PPSIZE), 2},
    {F(PG_MTSEQ), 2},
    {F(CL_TOTO), 2},
    {F(CL_RTKS), 2},
    {F(CL_SCCINT), 2},
    {F(OUT_SQFS), 2},
    {F(OUT_ISQFS), 2},
    {F(OUT_BSQFS), 2},
    {F(OT_SCPE), 2},
    {F(GR_DIRCT), 2},
    {F(NR_CFCONT), 2},
    // 3
    {F(CL_BRGT), 3},
    {F(CL_VIVD), 3},
    {F(CL_CNTR), 3},
    {F(OT_SHRPN), 3},
    {F(NR_CFBINA), 3},
    {F(OBT_DGAINLV), 3},
    // 4
    {F(OUT_CPPL), 4},
    // 5
    {F(OUT_IDXTRY), 5},
    {F(OT_BRIGT), 5},
    // 16
    {F(OUT_BKLN), 16},
    // 20
    {F(BUILD_COVER_TRAY_F), 20},
    {F(BUILD_COVER_TRAY_R), 20},
    // 90
    {F(PG_MTWTV), 90},
    {F(OT_HRLNW), 90},
    // 100
    {F(PG_MAGNI), 100},
    // 128
    {F(OT_QRTHRES), 128},
    // 201
    {F(OT_IMGC), 201},
    {F(OT_TXTC), 201},
    // 300
    {F(OT_INKTA), 300},
    // 20200
    {F(OUT_TRMF), 20200},
    {F(OUT_ITRMF), 20200},
    {F(OUT_BTRMF), 20200},
    // size pairs, hundredths of a millimetre (graphics: tenths)
    {F(PG_PPSIZEX), 29700},
    {F(PG_PPSIZEY), 21000},
    {F(PG_CSIZX), 29700},
    {F(PG_CSIZY), 21000},
    {F(OUT_BKLX), 29700},
    {F(OUT_BKLY), 42000},
    {F(RPT_OPSX), 29700},
    {F(RPT_OPSY), 42000},
    {F(OUT_IMPSIZEX), 29700},
    {F(OUT_IMPSIZEY), 42000},
    {F(GR_SIZEX), 2970},
    {F(GR_SIZEY), 2100},
    // OUT_SMX 0, OUT_SMXFSZ 2, OUT_SMXFOR 1, OUT_SMXMOR 1, OUT_SMXROT 0
    {F(m_SmxWord), 133128},
};

// Defaults of every paper-stock group.
constexpr std::uint16_t kStockPPCLR[] = {STOCK(PPCLR)};
constexpr std::uint16_t kStockPPTYP[] = {STOCK(PPTYP)};
constexpr std::uint16_t kStockPPSIZE[] = {STOCK(PPSIZE)};
constexpr std::uint16_t kStockWIGHT[] = {STOCK(WIGHT)};
constexpr std::uint16_t kStockPPSIZEX[] = {STOCK(PPSIZEX)};
constexpr std::uint16_t kStockPPSIZEY[] = {STOCK(PPSIZEY)};

// A default that depends on m_CodePage932: `other` when it is 0, `cp932` when it is 1.
struct CodePageValue {
    std::int32_t other;
    std::int32_t cp932;
    constexpr CodePageValue(std::int32_t both) : other(both), cp932(both) {}
    constexpr CodePageValue(std::int32_t a, std::int32_t b) : other(a), cp932(b) {}
    constexpr std::int32_t For(bool codePage932) const { return codePage932 ? cp932 : other; }
};

// The defaults that depend on the model type, one row per group of types with identical defaults.
struct ModelDefaults {
    std::int32_t PG_FITTN, PG_PTYPE, PG_PTYPEB, PG_ATSB, CL_CMODE, CL_PMODE;
    CodePageValue CL_GAMMA;
    std::int32_t CL_RCO2;
    CodePageValue CL_SIMLT;
    std::int32_t OUT_TRAY;
    CodePageValue OUT_BKLB;
    std::int32_t OUT_BKLF, SP_TFDPI, PR_PDFP, OT_ITYPE, GR_DEPTH;
};

// clang-format off
constexpr ModelDefaults kModelDefaults[] = {
    //  FITTN PTYPE PTYPEB ATSB CMODE PMODE GAMMA   RCO2 SIMLT       TRAY BKLB    BKLF TFDPI PDFP ITYPE DEPTH
    {0,    0,    0,     1,   1,    0,    {3, 2}, 1,   {141, 11},  0,   {2, 1}, 1,   600,  1,   0,    600}, // 1, 5, 9
    {2,    0,    0,     1,   2,    1,    {3, 2}, 1,   20,         0,   {2, 1}, 1,   360,  1,   0,    720}, // 2
    {0,    0,    0,     1,   1,    0,    {3, 2}, 1,   0,          0,   {2, 1}, 1,   600,  1,   0,    600}, // 3
    {0,    0,    0,     1,   1,    0,    {3, 2}, 1,   9,          0,   {2, 1}, 0,   600,  1,   0,    600}, // 4
    {0,    0,    0,     1,   1,    3,    {3, 2}, 1,   12,         2,   {2, 1}, 0,   600,  1,   0,    600}, // 6
    {0,    0,    0,     1,   1,    0,    {3, 2}, 1,   12,         2,   {2, 1}, 0,   600,  1,   9,    600}, // 7
    {0,    251,  251,   1,   1,    3,    {3, 2}, 1,   {4, 11},    5,   {2, 1}, 0,   600,  1,   0,    600}, // 8, 10-12
    {0,    270,  270,   1,   1,    3,    {3, 2}, 1,   {4, 11},    2,   2,      0,   600,  1,   0,    600}, // 13, 14
    {0,    280,  0,     1,   1,    3,    {3, 2}, 1,   {4, 180},   2,   2,      1,   600,  1,   0,    600}, // 15
    {0,    270,  270,   1,   1,    3,    2,      0,   {174, 162}, 2,   2,      1,   600,  1,   0,    600}, // 16
    {0,    331,  331,   0,   1,    3,    2,      1,   {174, 162}, 2,   2,      1,   600,  -1,  0,    600}, // 17
    {0,    270,  270,   1,   1,    3,    2,      0,   162,        2,   2,      0,   600,  1,   0,    600}, // 18
};
// clang-format on

// Row of kModelDefaults for model types 1 to 18 (index 0 unused); every other type takes the row of type 3.
constexpr std::uint8_t kModelRow[19] = {2, 0, 1, 2, 3, 0, 4, 5, 6, 0, 6, 6, 6, 7, 7, 8, 9, 10, 11};

constexpr const ModelDefaults& DefaultsOf(PrinterModelT model) {
    return kModelDefaults[(model >= 1 && model <= 18) ? kModelRow[model] : kModelRow[3]];
}

void CopyBytes(unsigned char* to, const unsigned char* from, std::size_t offset, std::size_t size) {
    std::memcpy(to + offset, from + offset, size);
}

} // namespace

void SetDefaultSettings(ddb::CPrintOption& option, PrinterModelT model) noexcept {
    PrintOptionRecord& record = option.m_Record;
    unsigned char* bytes = record.Bytes();
    // Start from all zeros (every text empty, every integer 0), then put back what is left alone.
    const PrintOptionRecord saved = record;
    const unsigned char* old = saved.Bytes();
    std::memset(bytes, 0, sizeof(PrintOptionRecord));
    for (const ByteRange& range : kKeptBytes)
        CopyBytes(bytes, old, range.offset, range.size);
    for (const std::uint16_t offset : kStockPad771)
        CopyBytes(bytes, old, offset, 1);
    for (const std::uint16_t offset : kStockPad853)
        CopyBytes(bytes, old, offset, 3);
    for (const std::uint16_t offset : kStockPad921)
        CopyBytes(bytes, old, offset, 3);

    std::memset(record.m_Changed, 1, sizeof record.m_Changed);
    for (const TextFieldT field : kKeptTexts) {
        const ddb::TextFieldInfo& info = ddb::TextFieldTable[ddb::TextIndex(field)];
        CopyBytes(bytes, old, info.offset, info.size);
        record.m_Changed[ddb::TextIndex(field)] = saved.m_Changed[ddb::TextIndex(field)];
    }

    for (const FieldValue& field : kFixedDefaults)
        StoreInt32(bytes, field.offset, field.value);
    for (const std::uint16_t offset : kStockPPCLR)
        StoreInt32(bytes, offset, 1);
    for (const std::uint16_t offset : kStockPPTYP)
        StoreInt32(bytes, offset, 1);
    for (const std::uint16_t offset : kStockPPSIZE)
        StoreInt32(bytes, offset, 3);
    for (const std::uint16_t offset : kStockWIGHT)
        StoreInt32(bytes, offset, 90);
    for (const std::uint16_t offset : kStockPPSIZEX)
        StoreInt32(bytes, offset, 21000);
    for (const std::uint16_t offset : kStockPPSIZEY)
        StoreInt32(bytes, offset, 29700);

    const ModelDefaults& byModel = DefaultsOf(model);
    const bool codePage932 = option.m_CodePage932 != 0;
    record.PG_FITTN = byModel.PG_FITTN;
    record.PG_PTYPE = byModel.PG_PTYPE;
    record.PG_PTYPEB = byModel.PG_PTYPEB;
    record.PG_ATSB = byModel.PG_ATSB;
    record.CL_CMODE = byModel.CL_CMODE;
    record.CL_PMODE = byModel.CL_PMODE;
    record.CL_GAMMA = byModel.CL_GAMMA.For(codePage932);
    record.CL_RCO2 = byModel.CL_RCO2;
    record.CL_SIMLT = byModel.CL_SIMLT.For(codePage932);
    record.OUT_TRAY = byModel.OUT_TRAY;
    record.OUT_BKLB = byModel.OUT_BKLB.For(codePage932);
    record.OUT_BKLF = byModel.OUT_BKLF;
    record.SP_TFDPI = byModel.SP_TFDPI;
    record.PR_PDFP = byModel.PR_PDFP;
    record.OT_ITYPE = byModel.OT_ITYPE;
    record.GR_DEPTH = byModel.GR_DEPTH;
    record.m_Reserved16324 = model;
}
