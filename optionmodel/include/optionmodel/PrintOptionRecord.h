#pragma once
// PrintOptionRecord: every job option of one print job in one fixed-layout block of 16,524 bytes. The bytes
// cross between the settings library and the user-interface plug-in (favorites, the record handed to the
// exported functions, the private DEVMODE part), so every offset, width, padding byte and unset value below
// is binding and pinned by static_asserts. Integers are little-endian; 32-bit fields start at offsets
// divisible by 4 except in the first paper-stock group, which starts at an odd offset, so the record is
// byte-packed.
//
// Unset values: -1 for most integers, kUnsetSigned (0x80000000) for the signed hundredths and tenths, 0 for
// size pairs and one-byte flags, the empty text with a clear changed byte for texts.
#include "optionmodel/TextField.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ddb {

inline constexpr std::int32_t kUnsetSigned = std::numeric_limits<std::int32_t>::min();
// The number of text fields (the rows of optionmodel/TextFields.def).
inline constexpr std::size_t TextFieldCount = 0
#define MORVEK_TEXT_FIELD(key, member, dbcsSafe) +1
#include "optionmodel/TextFields.def"
    ;
inline constexpr std::size_t OptionFlagWordCount = 24;

// The text fields of the record, in the order of their changed bytes (offset 16328 + index).
enum class TextFieldT : std::uint8_t {
#define MORVEK_TEXT_FIELD(key, member, dbcsSafe) key,
#include "optionmodel/TextFields.def"
};

// The five small options packed into one word (offset 16512); a subfield with all its bits set is unset.
enum class SmxFieldT : std::uint8_t { OUT_SMX, OUT_SMXFSZ, OUT_SMXFOR, OUT_SMXMOR, OUT_SMXROT };
struct SmxFieldInfo {
    std::string_view key;
    unsigned lowBit;
    unsigned width;
    constexpr std::uint32_t Mask() const { return ((std::uint32_t{1} << width) - 1u) << lowBit; }
};
inline constexpr std::array<SmxFieldInfo, 5> SmxFieldTable{{
    {"OUT_SMX", 0, 2},
    {"OUT_SMXFSZ", 2, 9},
    {"OUT_SMXFOR", 11, 6},
    {"OUT_SMXMOR", 17, 6},
    {"OUT_SMXROT", 23, 9},
}};

// A 32-bit little-endian integer at an offset that may be odd (the first paper-stock group). Reads and
// writes like the integer it holds; a reference to it is always sound, where one to a misaligned int32 is
// not.
template <typename T> class UnalignedInt {
public:
    operator T() const noexcept {
        T value;
        std::memcpy(&value, m_Bytes, sizeof value);
        return value;
    }
    UnalignedInt& operator=(T value) noexcept {
        std::memcpy(m_Bytes, &value, sizeof value);
        return *this;
    }

private:
    unsigned char m_Bytes[sizeof(T)];
};
using UnalignedInt32 = UnalignedInt<std::int32_t>;
using UnalignedUInt32 = UnalignedInt<std::uint32_t>;

#pragma pack(push, 1)

// The first paper-stock group (keys ST_NAME .. ST_CTTYP): no padding byte after FNAME, so from TRAY on its
// fields sit one byte lower than in the other ten groups (and its integers are unaligned).
struct StockGroupFirst {
    TextField<511> NAME;
    TextField<260> FNAME;
    UnalignedInt32 TRAY;
    UnalignedInt32 PPSIZE;
    UnalignedUInt32 PPSIZEX; // 1/100 mm
    UnalignedUInt32 PPSIZEY; // 1/100 mm
    UnalignedInt32 PPCLR;
    TextField<61> PPCCLR;
    std::uint8_t m_Pad852[3];
    UnalignedInt32 PPTYP;
    TextField<61> CPPTYP;
    std::uint8_t m_Pad920[3];
    UnalignedInt32 ORDER;
    UnalignedInt32 DRILLED;
    UnalignedInt32 WIGHT;
    UnalignedInt32 COAT;
    UnalignedInt32 CTTYP;
};

// The other ten paper-stock groups (ST_S, ST_BF, ST_BB, ST_FC, ST_BC, ST_BLFS, ST_BLOS, ST_IS, ST_IFS,
// ST_IOS).
struct StockGroup {
    TextField<511> NAME;
    TextField<260> FNAME;
    std::uint8_t m_Pad771[1];
    std::int32_t TRAY;
    std::int32_t PPSIZE;
    std::uint32_t PPSIZEX; // 1/100 mm
    std::uint32_t PPSIZEY; // 1/100 mm
    std::int32_t PPCLR;
    TextField<61> PPCCLR;
    std::uint8_t m_Pad853[3];
    std::int32_t PPTYP;
    TextField<61> CPPTYP;
    std::uint8_t m_Pad921[3];
    std::int32_t ORDER;
    std::int32_t DRILLED;
    std::int32_t WIGHT;
    std::int32_t COAT;
    std::int32_t CTTYP;
};

// Fields are named after their option key. Where two keys share a field the member carries one name
// (CL_OUTIT also serves CL_STYLE, SP_MEMOT also serves SP_MEMOM). Texts change only through the Set_<KEY>
// setters, which keep the text within its field and set its changed byte; integers are plain members.
struct alignas(4) PrintOptionRecord {
    PrintOptionRecord() noexcept { Reset(); }

    // Every option unset, every text empty, every changed byte 0, padding 0, OptionFlagArray 0, the packed
    // OUT_SMX word 0xFFFFFFFF.
    void Reset() noexcept;

    // Text access by field. SetText copies the text cut at a byte to (field size - 1) bytes, zero-fills the
    // rest of the field and marks it changed.
    void SetText(TextFieldT field, std::string_view text) noexcept;
    std::string_view GetText(TextFieldT field) const noexcept;
    bool IsTextChanged(TextFieldT field) const noexcept {
        return m_Changed[static_cast<std::size_t>(field)] != 0;
    }

#define MORVEK_TEXT_FIELD(key, member, dbcsSafe)                                                             \
    void Set_##key(std::string_view text) {                                                                  \
        SetText(TextFieldT::key, text);                                                                      \
    }
#include "optionmodel/TextFields.def"

    // -1 stays -1; any other value is clamped to 1..1200.
    void Set_SP_TFDPI(std::int32_t value) noexcept;
    // -1 stays -1; any other value is clamped to 50..1200.
    void Set_GR_DEPTH(std::int32_t value) noexcept;

    // The packed OUT_SMX word: -1 sets every bit of the subfield; any other value stores its low bits.
    // A get answers -1 when every bit of the subfield is set.
    void SetSmxField(SmxFieldT field, std::int32_t value) noexcept;
    std::int32_t GetSmxField(SmxFieldT field) const noexcept;
    void Set_OUT_SMX(std::int32_t value) noexcept {
        SetSmxField(SmxFieldT::OUT_SMX, value);
    }
    void Set_OUT_SMXFSZ(std::int32_t value) noexcept {
        SetSmxField(SmxFieldT::OUT_SMXFSZ, value);
    }
    void Set_OUT_SMXFOR(std::int32_t value) noexcept {
        SetSmxField(SmxFieldT::OUT_SMXFOR, value);
    }
    void Set_OUT_SMXMOR(std::int32_t value) noexcept {
        SetSmxField(SmxFieldT::OUT_SMXMOR, value);
    }
    void Set_OUT_SMXROT(std::int32_t value) noexcept {
        SetSmxField(SmxFieldT::OUT_SMXROT, value);
    }
    std::int32_t Get_OUT_SMX() const noexcept {
        return GetSmxField(SmxFieldT::OUT_SMX);
    }
    std::int32_t Get_OUT_SMXFSZ() const noexcept {
        return GetSmxField(SmxFieldT::OUT_SMXFSZ);
    }
    std::int32_t Get_OUT_SMXFOR() const noexcept {
        return GetSmxField(SmxFieldT::OUT_SMXFOR);
    }
    std::int32_t Get_OUT_SMXMOR() const noexcept {
        return GetSmxField(SmxFieldT::OUT_SMXMOR);
    }
    std::int32_t Get_OUT_SMXROT() const noexcept {
        return GetSmxField(SmxFieldT::OUT_SMXROT);
    }

    // The raw bytes of the record (its persisted form).
    const unsigned char* Bytes() const noexcept {
        return reinterpret_cast<const unsigned char*>(this);
    }
    unsigned char* Bytes() noexcept {
        return reinterpret_cast<unsigned char*>(this);
    }

    std::int32_t PG_NUMBR;
    std::int32_t PG_RANGE;
    TextField<256> PG_RTEXT;
    std::int32_t PG_PPSIZE;
    std::uint32_t PG_PPSIZEX; // 1/100 mm
    std::uint32_t PG_PPSIZEY; // 1/100 mm
    std::int32_t PG_PSIZE;
    std::uint32_t PG_CSIZX; // 1/100 mm
    std::uint32_t PG_CSIZY; // 1/100 mm
    std::int32_t PG_FITTN;
    std::int32_t PG_CENTR;
    std::int32_t DOCOR_TAG;
    std::int32_t PG_MAGNI;
    std::int32_t PG_PTRAY;
    std::int32_t PG_PTYPE;
    std::int32_t PG_MTWT;
    std::int32_t PG_PPCL;
    std::int32_t PG_DUPBF;
    std::int32_t PG_PDFTS;
    std::int32_t PG_RECDV;
    std::int32_t PG_RECPG;
    std::int32_t PG_RECSPC;
    TextField<256> PG_RECSPN;
    std::int32_t PG_ATSB;
    std::int32_t PG_PTYPEB;
    std::int32_t PG_MTWTB;
    std::int32_t PG_PPCLB;
    std::int32_t PG_MTPRT;
    std::int32_t PG_MTDP;
    std::int32_t PG_MTSEQ;
    std::int32_t PG_MTWTV;
    std::int32_t CL_CMODE;
    std::int32_t CL_PMODE;
    std::int32_t CL_CISTT;
    std::int32_t CL_RGBMD;
    std::int32_t CL_GAMMA;
    std::int32_t CL_WHITE;
    std::int32_t CL_OUTPF;
    std::int32_t CL_OUTIT; // also CL_STYLE
    std::int32_t CL_RCODI;
    std::int32_t CL_RCO2;
    std::int32_t CL_CMYKM;
    std::int32_t CL_SIMLT;
    std::int32_t CL_ADUSR;
    std::int32_t CL_SPOTM;
    std::int32_t CL_SCNU;
    std::int32_t CL_ADUSRI;
    std::int32_t CL_TCFI;
    std::int32_t CL_ADUSRT;
    std::int32_t CL_TCFC;
    std::int32_t CL_RPCL;
    std::int32_t CL_UNOBJ;
    std::int32_t CL_ILCL;
    std::int32_t CL_PRPR;
    std::int32_t CL_TOTO;
    std::int32_t CL_TOTO2;
    std::int32_t CL_RMUP;
    std::int32_t CL_CCMYK;
    std::int32_t CL_RIPR;
    std::int32_t CL_RICR;
    std::int32_t CL_RIKS;
    std::int32_t CL_SHRP;
    std::int32_t CL_RTPR;
    std::int32_t CL_RTCR;
    std::int32_t CL_RTKS;
    std::int32_t CL_BRGT;
    std::int32_t CL_VIVD;
    std::int32_t CL_CNTR;
    std::int32_t CL_AWBA;
    std::int32_t CL_PSCR;
    std::int32_t CL_RXPR;
    std::int32_t CL_RKSU;
    std::int32_t CL_PDFXINT;
    std::int32_t CL_CMUP;
    std::int32_t CL_BLHD;
    std::int32_t CL_CIPR;
    std::int32_t CL_CICR;
    std::int32_t CL_CTPR;
    std::int32_t CL_CTCR;
    std::int32_t CL_PFSC;
    std::int32_t CL_RTNK;
    std::int32_t CL_RTNR;
    std::int32_t CL_PFSM;
    std::int32_t CL_RTNM;
    std::int32_t CL_RTRM;
    std::int32_t CL_PFSI;
    std::int32_t CL_RTNI;
    std::int32_t CL_RTRI;
    std::int32_t CL_CXPR;
    std::int32_t CL_CXCR;
    std::int32_t CL_SCCPRF;
    std::int32_t CL_SCCINT;
    std::int32_t OUT_COLT;
    std::int32_t OUT_FACE;
    std::int32_t OUT_BOTH;
    std::int32_t OUT_OFST;
    std::int32_t OUT_OFSTUT;
    std::int32_t OUT_TRAY;
    std::int32_t OUT_FRST;
    std::int32_t OUT_STPL;
    std::int32_t OUT_PNCH;
    std::int32_t OUT_FOLD;
    std::int32_t OUT_FLDN;
    std::int32_t OUT_PBSTF;
    std::int32_t OUT_BKLP;
    std::int32_t OUT_BKLB;
    std::int32_t OUT_BKLC;
    std::int32_t OUT_BKLA;
    std::int32_t OUT_BKLZ;
    std::uint32_t OUT_BKLX; // 1/100 mm
    std::uint32_t OUT_BKLY; // 1/100 mm
    std::int32_t OUT_BKLF;
    std::int32_t OUT_BKLW; // hundredths
    std::int32_t OUT_BKLM; // hundredths
    std::int32_t OUT_BKLR;
    std::int32_t OUT_BKLS;
    std::int32_t OUT_BKLN;
    std::int32_t OUT_BKLO;
    std::int32_t OUT_BKLI;
    std::int32_t OUT_BKLT;
    std::int32_t OUT_BKLFT;
    std::int32_t OUT_BKLOT;
    std::int32_t OUT_ATSL;
    std::int32_t OUT_SPRT;
    std::int32_t OUT_STRAY;
    std::int32_t OUT_SPOS;
    std::int32_t OUT_SSET;
    std::int32_t OUT_BLPF;
    std::int32_t OUT_BPFT;
    std::int32_t OUT_BLPB;
    std::int32_t OUT_BPBT;
    std::int32_t OUT_DFAF;
    std::int32_t OUT_DFAS;
    std::int32_t OUT_PNCHL;
    std::int32_t OUT_IDXPRN;
    std::int32_t OUT_IDXSTF;
    std::int32_t OUT_IDXTRY;
    std::int32_t OUT_IDXWT;
    std::int32_t OUT_TRM;
    std::int32_t OUT_TRMF; // hundredths
    std::int32_t OUT_SQF;
    std::int32_t OUT_SQFS;
    std::int32_t OUT_CUTR;
    std::int32_t SP_SPOPT;
    std::int32_t OUT_LOCK;
    std::int32_t SP_RCVCS;
    std::int32_t OUT_BKLE;
    std::int32_t SP_SPRIP;
    std::int32_t SP_SPTIF;
    std::int32_t SP_SAVEFT;
    std::int32_t SP_TFDPI;
    std::int32_t OUT_R180;
    std::int32_t OUT_MIRRIMG;
    std::int32_t OUT_PRIP;
    std::int32_t OUT_PCSI;
    std::int32_t OUT_PCNF;
    std::int32_t OUT_PMLI;
    std::int32_t OUT_PAGI;
    std::int32_t OUT_PGST;
    std::int32_t OUT_PGOWSTN;
    std::int32_t OUT_PGSTNUM;
    std::int32_t OUT_PGSR;
    TextField<256> OUT_PGSS;
    std::int32_t SP_PRFLT;
    std::int32_t SP_MEMO;
    std::int32_t SP_MEMOT; // also SP_MEMOM
    TextField<65> MEMO_CMT;
    std::uint8_t m_Pad1485[3];
    std::int32_t MEMO_OVR;
    std::int32_t MEMO_CLR;
    std::int32_t OUT_WTMK;
    std::int32_t OUT_WTNO;
    std::int32_t OUT_WTOR;
    std::int32_t OUT_WTPO;
    std::int32_t SP_VARIA;
    std::int32_t SP_FMNUM;
    TextField<65> SP_FMPAS;
    std::uint8_t m_Pad1585[3];
    std::int32_t SP_FMRMW;
    std::int32_t SP_FMNMR;
    std::int32_t SP_FMFOC;
    TextField<256> SP_FMSTR;
    std::int32_t OUT_PRPS;
    std::int32_t OUT_PRPSB;
    std::int32_t OUT_PPSW;  // hundredths
    std::int32_t OUT_PPSL;  // hundredths
    std::int32_t OUT_PPRW;  // hundredths
    std::int32_t OUT_PPRL;  // hundredths
    std::int32_t OUT_PPSWM; // tenths
    std::int32_t OUT_PPSLM; // tenths
    std::int32_t OUT_PPRWM; // tenths
    std::int32_t OUT_PPRLM; // tenths
    std::int32_t RPT_RPTP;
    std::int32_t RPT_OPSZ;
    std::uint32_t RPT_OPSX; // 1/100 mm
    std::uint32_t RPT_OPSY; // 1/100 mm
    std::int32_t RPT_RIPS;
    std::int32_t RPT_R180;
    std::int32_t RPT_PROT;
    std::int32_t RPT_BLNK;
    std::int32_t RPT_BPTX; // hundredths
    std::int32_t RPT_BPTY; // hundredths
    std::int32_t m_Reserved1936;
    std::int32_t m_Reserved1940;
    std::int32_t RPT_MGNX; // hundredths
    std::int32_t RPT_MGNY; // hundredths
    std::int32_t OUT_IMPO;
    std::int32_t OUT_IMTE;
    std::int32_t OUT_IMSR;
    TextField<256> OUT_IMSN;
    std::int32_t OUT_IMPSIZE;
    std::uint32_t OUT_IMPSIZEX; // 1/100 mm
    std::uint32_t OUT_IMPSIZEY; // 1/100 mm
    std::int32_t OUT_IMFI;
    std::int32_t OUT_IMCE;
    std::int32_t OUT_IMTR;
    std::int32_t OUT_IMOR;
    std::int32_t OUT_IMFT;
    std::int32_t OUT_IMOT;
    std::int32_t OUT_IMOF;
    std::int32_t OUT_IMHT;
    std::int32_t OUT_IMBH;
    std::int32_t OUT_IMFN;
    std::int32_t OUT_IMPG;
    std::int32_t OUT_IMPGS;
    std::int32_t OUT_IMADX;
    std::int32_t OUT_ITRM;
    std::int32_t OUT_ITRMF; // hundredths
    std::int32_t OUT_ISQF;
    std::int32_t OUT_ISQFS;
    std::int32_t OUT_BTRM;
    std::int32_t OUT_BTRMF; // hundredths
    std::int32_t OUT_BSQF;
    std::int32_t OUT_BSQFS;
    std::int32_t PR_PDFP;
    std::int32_t PR_PPRF;
    std::int32_t PR_RPDF;
    std::int32_t PR_SPPDFX;
    std::int32_t PR_PDFX;
    std::int32_t PR_PDFXD;
    TextField<260> PR_PDFXF;
    TextField<32> PR_PDFXS;
    std::int32_t PR_SPPRFLT;
    std::int32_t OT_COMPO;
    std::int32_t OT_EGSMT;
    std::int32_t OT_KOVER;
    std::int32_t OT_RGB2K;
    std::int32_t OT_RGB2G;
    std::int32_t OT_ITYPE;
    std::int32_t OT_AUTOG;
    std::int32_t OT_REDUC;
    std::int32_t OT_ATRAP;
    std::int32_t OT_ATRPR;
    std::int32_t OT_ATRPRS;
    std::int32_t OT_IMGEH;
    std::int32_t OT_BRIGT;
    std::int32_t OT_SHRPN;
    std::int32_t OT_SHRPNA;
    std::int32_t OT_GRSUP;
    std::int32_t OT_GLSCTRL;
    std::int32_t OT_EGDN;
    std::int32_t OT_RASCC;
    std::int32_t OT_RGBIW;
    std::int32_t OT_SPOTW;
    std::int32_t OT_INKTW;
    std::int32_t OT_INKTA;
    std::int32_t OT_HAIRW;
    std::int32_t OT_HRLNW;
    std::int32_t OT_OVPRW;
    std::int32_t OT_QRW;
    std::int32_t OT_CLQRW;
    std::int32_t OT_QRTHRES;
    std::int32_t OT_QRWC;
    std::int32_t OT_IQISTT;
    std::int32_t OT_2CPSM;
    TextField<65> OT_2CPS_C_SP;
    TextField<65> OT_2CPS_M_SP;
    TextField<65> OT_2CPS_Y_SP;
    TextField<65> OT_2CPS_K_SP;
    std::int32_t OT_2CPS_C;
    std::int32_t OT_2CPS_M;
    std::int32_t OT_2CPS_Y;
    std::int32_t OT_2CPS_K;
    std::int32_t OT_IMGQ;
    std::int32_t OT_TXTQ;
    std::int32_t OT_GRAD;
    std::int32_t OT_IGTR;
    std::int32_t OT_PSOP;
    std::int32_t m_Reserved3060;
    std::int32_t OT_SCPE;
    std::int32_t OT_IGOP;
    std::int32_t OT_HSOE;
    std::int32_t OT_IMGS;
    std::int32_t OT_IMGC;
    std::int32_t OT_TXTS;
    std::int32_t OT_TXTC;
    std::int32_t OUT_WOKNT;
    std::int32_t OUT_INR;
    TextField<513> OT_2CPS_S_SP;
    std::uint8_t m_Pad3613[3];
    std::int32_t OT_2CPS_S;
    std::int32_t OUT_UCT;
    std::int32_t OUT_CPM;
    std::int32_t OUT_CPT;
    std::int32_t OUT_CPRP;
    std::int32_t OUT_CPPL;
    std::int32_t OUT_CPPT;
    std::int32_t OUT_CPPI;
    TextField<513> OUT_CPSC;
    std::uint8_t m_Pad4161[3];
    std::int32_t OUT_CPPR_C;
    std::int32_t OUT_CPPR_M;
    std::int32_t OUT_CPPR_Y;
    std::int32_t OUT_CPPR_K;
    std::int32_t OUT_CPPR_S;
    TextField<513> OUT_CPPRS_SS;
    std::uint8_t m_Pad4697[3];
    std::int32_t OUT_CPEM;
    std::int32_t OUT_CPNO;
    std::int32_t GR_DIRCT;
    std::int32_t GR_PSIZE;
    std::int32_t GR_SIZEX; // 1/10 mm
    std::int32_t GR_SIZEY; // 1/10 mm
    std::int32_t GR_CENTR;
    std::int32_t GR_FITTN;
    std::int32_t GR_DEPTH;
    std::int32_t GR_REVRS;
    std::int32_t GR_PTITL;
    TextField<32> GR_TITLE;
    std::int32_t USR_SECURITY;
    TextField<65> USR_SCPS;
    std::uint8_t m_Pad4845[3];
    std::int32_t OT_MNJE;
    TextField<129> USR_MLAD;
    std::uint8_t m_Pad4981[3];
    std::int32_t OT_USEICC;
    std::int32_t OT_USEICUID;
    TextField<33> OT_USEICUC;
    TextField<25> OT_USEICUP;
    TextField<33> OT_USEICAID;
    std::uint8_t m_Pad5083[1];
    std::int32_t PP_MKUPF;
    std::int32_t PP_MFROMN;
    std::int32_t PP_MFREM;
    std::int32_t PP_MFCWF;
    std::int32_t PP_PRERP;
    std::int32_t PP_REVPO;
    std::int32_t NR_CFCONT;
    std::int32_t NR_CFBINA;
    std::int32_t NR_CFKJP;
    std::int32_t NR_TEMPL;
    std::uint8_t BUILD_COVER_FRONT;
    std::uint8_t BUILD_PRINT_SETUP_F;
    std::uint8_t BUILD_NOT_INSIDE_F;
    std::uint8_t m_Pad5127[1];
    std::int32_t BUILD_COVER_TRAY_F;
    std::int32_t m_Reserved5132;
    std::int32_t BUILD_PFCS_TAG;
    std::uint8_t BUILD_COVER_REVERSE;
    std::uint8_t BUILD_PRINT_SETUP_R;
    std::uint8_t BUILD_NOT_INSIDE_R;
    std::uint8_t m_Pad5143[1];
    std::int32_t BUILD_COVER_TRAY_R;
    std::int32_t m_Reserved5148;
    std::int32_t BUILD_PBCS_TAG;
    std::uint8_t BUILD_NEW_SHEET;
    std::uint8_t BUILD_NEW_SHEET_BACK;
    std::uint8_t m_Pad5158[2];
    std::int32_t BUILD_EXPG;
    std::int32_t BS_PRINT;
    TextField<513> BS_COMMENT;
    TextField<256> USR_COMT;
    StockGroupFirst ST_; // 5937
    StockGroup ST_S;     // 6880
    StockGroup ST_BF;    // 7824
    StockGroup ST_BB;    // 8768
    StockGroup ST_FC;    // 9712
    StockGroup ST_BC;    // 10656
    StockGroup ST_BLFS;  // 11600
    StockGroup ST_BLOS;  // 12544
    StockGroup ST_IS;    // 13488
    StockGroup ST_IFS;   // 14432
    StockGroup ST_IOS;   // 15376
    std::int32_t OBT_DGAINLV;
    std::int32_t m_Reserved16324;
    std::uint8_t m_Changed[TextFieldCount];
    std::int32_t BS_RIPMODE;
    std::int32_t BS_PRLRIP;
    std::uint32_t OptionFlagArray[OptionFlagWordCount]; // force-write flags
    std::int32_t m_Reserved16500;
    std::int32_t m_Reserved16504;
    std::int32_t OUT_A4A3SMX;
    std::uint32_t m_SmxWord; // OUT_SMX, OUT_SMXFSZ, OUT_SMXFOR, OUT_SMXMOR, OUT_SMXROT
    std::int32_t m_Reserved16516;
    std::int32_t m_Reserved16520;
};

#pragma pack(pop)

static_assert(sizeof(StockGroupFirst) == 943);
static_assert(sizeof(StockGroup) == 944);
static_assert(offsetof(StockGroupFirst, TRAY) == 771 && offsetof(StockGroup, TRAY) == 772);
static_assert(offsetof(StockGroupFirst, PPCCLR) == 791 && offsetof(StockGroup, PPCCLR) == 792);
static_assert(offsetof(StockGroupFirst, PPTYP) == 855 && offsetof(StockGroup, PPTYP) == 856);
static_assert(offsetof(StockGroupFirst, CPPTYP) == 859 && offsetof(StockGroup, CPPTYP) == 860);
static_assert(offsetof(StockGroupFirst, ORDER) == 923 && offsetof(StockGroup, ORDER) == 924);
static_assert(offsetof(StockGroupFirst, CTTYP) == 939 && offsetof(StockGroup, CTTYP) == 940);

static_assert(sizeof(PrintOptionRecord) == 16524);
static_assert(alignof(PrintOptionRecord) == 4); // every 32-bit field outside the first stock group is aligned
static_assert(std::is_trivially_copyable_v<PrintOptionRecord>);
static_assert(std::is_standard_layout_v<PrintOptionRecord>);
static_assert(offsetof(PrintOptionRecord, PG_NUMBR) == 0);
static_assert(offsetof(PrintOptionRecord, PG_RANGE) == 4);
static_assert(offsetof(PrintOptionRecord, PG_RTEXT) == 8);
static_assert(offsetof(PrintOptionRecord, PG_PPSIZE) == 264);
static_assert(offsetof(PrintOptionRecord, PG_PPSIZEX) == 268);
static_assert(offsetof(PrintOptionRecord, PG_PPSIZEY) == 272);
static_assert(offsetof(PrintOptionRecord, PG_PSIZE) == 276);
static_assert(offsetof(PrintOptionRecord, PG_CSIZX) == 280);
static_assert(offsetof(PrintOptionRecord, PG_CSIZY) == 284);
static_assert(offsetof(PrintOptionRecord, PG_FITTN) == 288);
static_assert(offsetof(PrintOptionRecord, PG_CENTR) == 292);
static_assert(offsetof(PrintOptionRecord, DOCOR_TAG) == 296);
static_assert(offsetof(PrintOptionRecord, PG_MAGNI) == 300);
static_assert(offsetof(PrintOptionRecord, PG_PTRAY) == 304);
static_assert(offsetof(PrintOptionRecord, PG_PTYPE) == 308);
static_assert(offsetof(PrintOptionRecord, PG_MTWT) == 312);
static_assert(offsetof(PrintOptionRecord, PG_PPCL) == 316);
static_assert(offsetof(PrintOptionRecord, PG_DUPBF) == 320);
static_assert(offsetof(PrintOptionRecord, PG_PDFTS) == 324);
static_assert(offsetof(PrintOptionRecord, PG_RECDV) == 328);
static_assert(offsetof(PrintOptionRecord, PG_RECPG) == 332);
static_assert(offsetof(PrintOptionRecord, PG_RECSPC) == 336);
static_assert(offsetof(PrintOptionRecord, PG_RECSPN) == 340);
static_assert(offsetof(PrintOptionRecord, PG_ATSB) == 596);
static_assert(offsetof(PrintOptionRecord, PG_PTYPEB) == 600);
static_assert(offsetof(PrintOptionRecord, PG_MTWTB) == 604);
static_assert(offsetof(PrintOptionRecord, PG_PPCLB) == 608);
static_assert(offsetof(PrintOptionRecord, PG_MTPRT) == 612);
static_assert(offsetof(PrintOptionRecord, PG_MTDP) == 616);
static_assert(offsetof(PrintOptionRecord, PG_MTSEQ) == 620);
static_assert(offsetof(PrintOptionRecord, PG_MTWTV) == 624);
static_assert(offsetof(PrintOptionRecord, CL_CMODE) == 628);
static_assert(offsetof(PrintOptionRecord, CL_PMODE) == 632);
static_assert(offsetof(PrintOptionRecord, CL_CISTT) == 636);
static_assert(offsetof(PrintOptionRecord, CL_RGBMD) == 640);
static_assert(offsetof(PrintOptionRecord, CL_GAMMA) == 644);
static_assert(offsetof(PrintOptionRecord, CL_WHITE) == 648);
static_assert(offsetof(PrintOptionRecord, CL_OUTPF) == 652);
static_assert(offsetof(PrintOptionRecord, CL_OUTIT) == 656);
static_assert(offsetof(PrintOptionRecord, CL_RCODI) == 660);
static_assert(offsetof(PrintOptionRecord, CL_RCO2) == 664);
static_assert(offsetof(PrintOptionRecord, CL_CMYKM) == 668);
static_assert(offsetof(PrintOptionRecord, CL_SIMLT) == 672);
static_assert(offsetof(PrintOptionRecord, CL_ADUSR) == 676);
static_assert(offsetof(PrintOptionRecord, CL_SPOTM) == 680);
static_assert(offsetof(PrintOptionRecord, CL_SCNU) == 684);
static_assert(offsetof(PrintOptionRecord, CL_ADUSRI) == 688);
static_assert(offsetof(PrintOptionRecord, CL_TCFI) == 692);
static_assert(offsetof(PrintOptionRecord, CL_ADUSRT) == 696);
static_assert(offsetof(PrintOptionRecord, CL_TCFC) == 700);
static_assert(offsetof(PrintOptionRecord, CL_RPCL) == 704);
static_assert(offsetof(PrintOptionRecord, CL_UNOBJ) == 708);
static_assert(offsetof(PrintOptionRecord, CL_ILCL) == 712);
static_assert(offsetof(PrintOptionRecord, CL_PRPR) == 716);
static_assert(offsetof(PrintOptionRecord, CL_TOTO) == 720);
static_assert(offsetof(PrintOptionRecord, CL_TOTO2) == 724);
static_assert(offsetof(PrintOptionRecord, CL_RMUP) == 728);
static_assert(offsetof(PrintOptionRecord, CL_CCMYK) == 732);
static_assert(offsetof(PrintOptionRecord, CL_RIPR) == 736);
static_assert(offsetof(PrintOptionRecord, CL_RICR) == 740);
static_assert(offsetof(PrintOptionRecord, CL_RIKS) == 744);
static_assert(offsetof(PrintOptionRecord, CL_SHRP) == 748);
static_assert(offsetof(PrintOptionRecord, CL_RTPR) == 752);
static_assert(offsetof(PrintOptionRecord, CL_RTCR) == 756);
static_assert(offsetof(PrintOptionRecord, CL_RTKS) == 760);
static_assert(offsetof(PrintOptionRecord, CL_BRGT) == 764);
static_assert(offsetof(PrintOptionRecord, CL_VIVD) == 768);
static_assert(offsetof(PrintOptionRecord, CL_CNTR) == 772);
static_assert(offsetof(PrintOptionRecord, CL_AWBA) == 776);
static_assert(offsetof(PrintOptionRecord, CL_PSCR) == 780);
static_assert(offsetof(PrintOptionRecord, CL_RXPR) == 784);
static_assert(offsetof(PrintOptionRecord, CL_RKSU) == 788);
static_assert(offsetof(PrintOptionRecord, CL_PDFXINT) == 792);
static_assert(offsetof(PrintOptionRecord, CL_CMUP) == 796);
static_assert(offsetof(PrintOptionRecord, CL_BLHD) == 800);
static_assert(offsetof(PrintOptionRecord, CL_CIPR) == 804);
static_assert(offsetof(PrintOptionRecord, CL_CICR) == 808);
static_assert(offsetof(PrintOptionRecord, CL_CTPR) == 812);
static_assert(offsetof(PrintOptionRecord, CL_CTCR) == 816);
static_assert(offsetof(PrintOptionRecord, CL_PFSC) == 820);
static_assert(offsetof(PrintOptionRecord, CL_RTNK) == 824);
static_assert(offsetof(PrintOptionRecord, CL_RTNR) == 828);
static_assert(offsetof(PrintOptionRecord, CL_PFSM) == 832);
static_assert(offsetof(PrintOptionRecord, CL_RTNM) == 836);
static_assert(offsetof(PrintOptionRecord, CL_RTRM) == 840);
static_assert(offsetof(PrintOptionRecord, CL_PFSI) == 844);
static_assert(offsetof(PrintOptionRecord, CL_RTNI) == 848);
static_assert(offsetof(PrintOptionRecord, CL_RTRI) == 852);
static_assert(offsetof(PrintOptionRecord, CL_CXPR) == 856);
static_assert(offsetof(PrintOptionRecord, CL_CXCR) == 860);
static_assert(offsetof(PrintOptionRecord, CL_SCCPRF) == 864);
static_assert(offsetof(PrintOptionRecord, CL_SCCINT) == 868);
static_assert(offsetof(PrintOptionRecord, OUT_COLT) == 872);
static_assert(offsetof(PrintOptionRecord, OUT_FACE) == 876);
static_assert(offsetof(PrintOptionRecord, OUT_BOTH) == 880);
static_assert(offsetof(PrintOptionRecord, OUT_OFST) == 884);
static_assert(offsetof(PrintOptionRecord, OUT_OFSTUT) == 888);
static_assert(offsetof(PrintOptionRecord, OUT_TRAY) == 892);
static_assert(offsetof(PrintOptionRecord, OUT_FRST) == 896);
static_assert(offsetof(PrintOptionRecord, OUT_STPL) == 900);
static_assert(offsetof(PrintOptionRecord, OUT_PNCH) == 904);
static_assert(offsetof(PrintOptionRecord, OUT_FOLD) == 908);
static_assert(offsetof(PrintOptionRecord, OUT_FLDN) == 912);
static_assert(offsetof(PrintOptionRecord, OUT_PBSTF) == 916);
static_assert(offsetof(PrintOptionRecord, OUT_BKLP) == 920);
static_assert(offsetof(PrintOptionRecord, OUT_BKLB) == 924);
static_assert(offsetof(PrintOptionRecord, OUT_BKLC) == 928);
static_assert(offsetof(PrintOptionRecord, OUT_BKLA) == 932);
static_assert(offsetof(PrintOptionRecord, OUT_BKLZ) == 936);
static_assert(offsetof(PrintOptionRecord, OUT_BKLX) == 940);
static_assert(offsetof(PrintOptionRecord, OUT_BKLY) == 944);
static_assert(offsetof(PrintOptionRecord, OUT_BKLF) == 948);
static_assert(offsetof(PrintOptionRecord, OUT_BKLW) == 952);
static_assert(offsetof(PrintOptionRecord, OUT_BKLM) == 956);
static_assert(offsetof(PrintOptionRecord, OUT_BKLR) == 960);
static_assert(offsetof(PrintOptionRecord, OUT_BKLS) == 964);
static_assert(offsetof(PrintOptionRecord, OUT_BKLN) == 968);
static_assert(offsetof(PrintOptionRecord, OUT_BKLO) == 972);
static_assert(offsetof(PrintOptionRecord, OUT_BKLI) == 976);
static_assert(offsetof(PrintOptionRecord, OUT_BKLT) == 980);
static_assert(offsetof(PrintOptionRecord, OUT_BKLFT) == 984);
static_assert(offsetof(PrintOptionRecord, OUT_BKLOT) == 988);
static_assert(offsetof(PrintOptionRecord, OUT_ATSL) == 992);
static_assert(offsetof(PrintOptionRecord, OUT_SPRT) == 996);
static_assert(offsetof(PrintOptionRecord, OUT_STRAY) == 1000);
static_assert(offsetof(PrintOptionRecord, OUT_SPOS) == 1004);
static_assert(offsetof(PrintOptionRecord, OUT_SSET) == 1008);
static_assert(offsetof(PrintOptionRecord, OUT_BLPF) == 1012);
static_assert(offsetof(PrintOptionRecord, OUT_BPFT) == 1016);
static_assert(offsetof(PrintOptionRecord, OUT_BLPB) == 1020);
static_assert(offsetof(PrintOptionRecord, OUT_BPBT) == 1024);
static_assert(offsetof(PrintOptionRecord, OUT_DFAF) == 1028);
static_assert(offsetof(PrintOptionRecord, OUT_DFAS) == 1032);
static_assert(offsetof(PrintOptionRecord, OUT_PNCHL) == 1036);
static_assert(offsetof(PrintOptionRecord, OUT_IDXPRN) == 1040);
static_assert(offsetof(PrintOptionRecord, OUT_IDXSTF) == 1044);
static_assert(offsetof(PrintOptionRecord, OUT_IDXTRY) == 1048);
static_assert(offsetof(PrintOptionRecord, OUT_IDXWT) == 1052);
static_assert(offsetof(PrintOptionRecord, OUT_TRM) == 1056);
static_assert(offsetof(PrintOptionRecord, OUT_TRMF) == 1060);
static_assert(offsetof(PrintOptionRecord, OUT_SQF) == 1064);
static_assert(offsetof(PrintOptionRecord, OUT_SQFS) == 1068);
static_assert(offsetof(PrintOptionRecord, OUT_CUTR) == 1072);
static_assert(offsetof(PrintOptionRecord, SP_SPOPT) == 1076);
static_assert(offsetof(PrintOptionRecord, OUT_LOCK) == 1080);
static_assert(offsetof(PrintOptionRecord, SP_RCVCS) == 1084);
static_assert(offsetof(PrintOptionRecord, OUT_BKLE) == 1088);
static_assert(offsetof(PrintOptionRecord, SP_SPRIP) == 1092);
static_assert(offsetof(PrintOptionRecord, SP_SPTIF) == 1096);
static_assert(offsetof(PrintOptionRecord, SP_SAVEFT) == 1100);
static_assert(offsetof(PrintOptionRecord, SP_TFDPI) == 1104);
static_assert(offsetof(PrintOptionRecord, OUT_R180) == 1108);
static_assert(offsetof(PrintOptionRecord, OUT_MIRRIMG) == 1112);
static_assert(offsetof(PrintOptionRecord, OUT_PRIP) == 1116);
static_assert(offsetof(PrintOptionRecord, OUT_PCSI) == 1120);
static_assert(offsetof(PrintOptionRecord, OUT_PCNF) == 1124);
static_assert(offsetof(PrintOptionRecord, OUT_PMLI) == 1128);
static_assert(offsetof(PrintOptionRecord, OUT_PAGI) == 1132);
static_assert(offsetof(PrintOptionRecord, OUT_PGST) == 1136);
static_assert(offsetof(PrintOptionRecord, OUT_PGOWSTN) == 1140);
static_assert(offsetof(PrintOptionRecord, OUT_PGSTNUM) == 1144);
static_assert(offsetof(PrintOptionRecord, OUT_PGSR) == 1148);
static_assert(offsetof(PrintOptionRecord, OUT_PGSS) == 1152);
static_assert(offsetof(PrintOptionRecord, SP_PRFLT) == 1408);
static_assert(offsetof(PrintOptionRecord, SP_MEMO) == 1412);
static_assert(offsetof(PrintOptionRecord, SP_MEMOT) == 1416);
static_assert(offsetof(PrintOptionRecord, MEMO_CMT) == 1420);
static_assert(offsetof(PrintOptionRecord, MEMO_OVR) == 1488);
static_assert(offsetof(PrintOptionRecord, MEMO_CLR) == 1492);
static_assert(offsetof(PrintOptionRecord, OUT_WTMK) == 1496);
static_assert(offsetof(PrintOptionRecord, OUT_WTNO) == 1500);
static_assert(offsetof(PrintOptionRecord, OUT_WTOR) == 1504);
static_assert(offsetof(PrintOptionRecord, OUT_WTPO) == 1508);
static_assert(offsetof(PrintOptionRecord, SP_VARIA) == 1512);
static_assert(offsetof(PrintOptionRecord, SP_FMNUM) == 1516);
static_assert(offsetof(PrintOptionRecord, SP_FMPAS) == 1520);
static_assert(offsetof(PrintOptionRecord, SP_FMRMW) == 1588);
static_assert(offsetof(PrintOptionRecord, SP_FMNMR) == 1592);
static_assert(offsetof(PrintOptionRecord, SP_FMFOC) == 1596);
static_assert(offsetof(PrintOptionRecord, SP_FMSTR) == 1600);
static_assert(offsetof(PrintOptionRecord, OUT_PRPS) == 1856);
static_assert(offsetof(PrintOptionRecord, OUT_PRPSB) == 1860);
static_assert(offsetof(PrintOptionRecord, OUT_PPSW) == 1864);
static_assert(offsetof(PrintOptionRecord, OUT_PPSL) == 1868);
static_assert(offsetof(PrintOptionRecord, OUT_PPRW) == 1872);
static_assert(offsetof(PrintOptionRecord, OUT_PPRL) == 1876);
static_assert(offsetof(PrintOptionRecord, OUT_PPSWM) == 1880);
static_assert(offsetof(PrintOptionRecord, OUT_PPSLM) == 1884);
static_assert(offsetof(PrintOptionRecord, OUT_PPRWM) == 1888);
static_assert(offsetof(PrintOptionRecord, OUT_PPRLM) == 1892);
static_assert(offsetof(PrintOptionRecord, RPT_RPTP) == 1896);
static_assert(offsetof(PrintOptionRecord, RPT_OPSZ) == 1900);
static_assert(offsetof(PrintOptionRecord, RPT_OPSX) == 1904);
static_assert(offsetof(PrintOptionRecord, RPT_OPSY) == 1908);
static_assert(offsetof(PrintOptionRecord, RPT_RIPS) == 1912);
static_assert(offsetof(PrintOptionRecord, RPT_R180) == 1916);
static_assert(offsetof(PrintOptionRecord, RPT_PROT) == 1920);
static_assert(offsetof(PrintOptionRecord, RPT_BLNK) == 1924);
static_assert(offsetof(PrintOptionRecord, RPT_BPTX) == 1928);
static_assert(offsetof(PrintOptionRecord, RPT_BPTY) == 1932);
static_assert(offsetof(PrintOptionRecord, m_Reserved1936) == 1936);
static_assert(offsetof(PrintOptionRecord, m_Reserved1940) == 1940);
static_assert(offsetof(PrintOptionRecord, RPT_MGNX) == 1944);
static_assert(offsetof(PrintOptionRecord, RPT_MGNY) == 1948);
static_assert(offsetof(PrintOptionRecord, OUT_IMPO) == 1952);
static_assert(offsetof(PrintOptionRecord, OUT_IMTE) == 1956);
static_assert(offsetof(PrintOptionRecord, OUT_IMSR) == 1960);
static_assert(offsetof(PrintOptionRecord, OUT_IMSN) == 1964);
static_assert(offsetof(PrintOptionRecord, OUT_IMPSIZE) == 2220);
static_assert(offsetof(PrintOptionRecord, OUT_IMPSIZEX) == 2224);
static_assert(offsetof(PrintOptionRecord, OUT_IMPSIZEY) == 2228);
static_assert(offsetof(PrintOptionRecord, OUT_IMFI) == 2232);
static_assert(offsetof(PrintOptionRecord, OUT_IMCE) == 2236);
static_assert(offsetof(PrintOptionRecord, OUT_IMTR) == 2240);
static_assert(offsetof(PrintOptionRecord, OUT_IMOR) == 2244);
static_assert(offsetof(PrintOptionRecord, OUT_IMFT) == 2248);
static_assert(offsetof(PrintOptionRecord, OUT_IMOT) == 2252);
static_assert(offsetof(PrintOptionRecord, OUT_IMOF) == 2256);
static_assert(offsetof(PrintOptionRecord, OUT_IMHT) == 2260);
static_assert(offsetof(PrintOptionRecord, OUT_IMBH) == 2264);
static_assert(offsetof(PrintOptionRecord, OUT_IMFN) == 2268);
static_assert(offsetof(PrintOptionRecord, OUT_IMPG) == 2272);
static_assert(offsetof(PrintOptionRecord, OUT_IMPGS) == 2276);
static_assert(offsetof(PrintOptionRecord, OUT_IMADX) == 2280);
static_assert(offsetof(PrintOptionRecord, OUT_ITRM) == 2284);
static_assert(offsetof(PrintOptionRecord, OUT_ITRMF) == 2288);
static_assert(offsetof(PrintOptionRecord, OUT_ISQF) == 2292);
static_assert(offsetof(PrintOptionRecord, OUT_ISQFS) == 2296);
static_assert(offsetof(PrintOptionRecord, OUT_BTRM) == 2300);
static_assert(offsetof(PrintOptionRecord, OUT_BTRMF) == 2304);
static_assert(offsetof(PrintOptionRecord, OUT_BSQF) == 2308);
static_assert(offsetof(PrintOptionRecord, OUT_BSQFS) == 2312);
static_assert(offsetof(PrintOptionRecord, PR_PDFP) == 2316);
static_assert(offsetof(PrintOptionRecord, PR_PPRF) == 2320);
static_assert(offsetof(PrintOptionRecord, PR_RPDF) == 2324);
static_assert(offsetof(PrintOptionRecord, PR_SPPDFX) == 2328);
static_assert(offsetof(PrintOptionRecord, PR_PDFX) == 2332);
static_assert(offsetof(PrintOptionRecord, PR_PDFXD) == 2336);
static_assert(offsetof(PrintOptionRecord, PR_PDFXF) == 2340);
static_assert(offsetof(PrintOptionRecord, PR_PDFXS) == 2600);
static_assert(offsetof(PrintOptionRecord, PR_SPPRFLT) == 2632);
static_assert(offsetof(PrintOptionRecord, OT_COMPO) == 2636);
static_assert(offsetof(PrintOptionRecord, OT_EGSMT) == 2640);
static_assert(offsetof(PrintOptionRecord, OT_KOVER) == 2644);
static_assert(offsetof(PrintOptionRecord, OT_RGB2K) == 2648);
static_assert(offsetof(PrintOptionRecord, OT_RGB2G) == 2652);
static_assert(offsetof(PrintOptionRecord, OT_ITYPE) == 2656);
static_assert(offsetof(PrintOptionRecord, OT_AUTOG) == 2660);
static_assert(offsetof(PrintOptionRecord, OT_REDUC) == 2664);
static_assert(offsetof(PrintOptionRecord, OT_ATRAP) == 2668);
static_assert(offsetof(PrintOptionRecord, OT_ATRPR) == 2672);
static_assert(offsetof(PrintOptionRecord, OT_ATRPRS) == 2676);
static_assert(offsetof(PrintOptionRecord, OT_IMGEH) == 2680);
static_assert(offsetof(PrintOptionRecord, OT_BRIGT) == 2684);
static_assert(offsetof(PrintOptionRecord, OT_SHRPN) == 2688);
static_assert(offsetof(PrintOptionRecord, OT_SHRPNA) == 2692);
static_assert(offsetof(PrintOptionRecord, OT_GRSUP) == 2696);
static_assert(offsetof(PrintOptionRecord, OT_GLSCTRL) == 2700);
static_assert(offsetof(PrintOptionRecord, OT_EGDN) == 2704);
static_assert(offsetof(PrintOptionRecord, OT_RASCC) == 2708);
static_assert(offsetof(PrintOptionRecord, OT_RGBIW) == 2712);
static_assert(offsetof(PrintOptionRecord, OT_SPOTW) == 2716);
static_assert(offsetof(PrintOptionRecord, OT_INKTW) == 2720);
static_assert(offsetof(PrintOptionRecord, OT_INKTA) == 2724);
static_assert(offsetof(PrintOptionRecord, OT_HAIRW) == 2728);
static_assert(offsetof(PrintOptionRecord, OT_HRLNW) == 2732);
static_assert(offsetof(PrintOptionRecord, OT_OVPRW) == 2736);
static_assert(offsetof(PrintOptionRecord, OT_QRW) == 2740);
static_assert(offsetof(PrintOptionRecord, OT_CLQRW) == 2744);
static_assert(offsetof(PrintOptionRecord, OT_QRTHRES) == 2748);
static_assert(offsetof(PrintOptionRecord, OT_QRWC) == 2752);
static_assert(offsetof(PrintOptionRecord, OT_IQISTT) == 2756);
static_assert(offsetof(PrintOptionRecord, OT_2CPSM) == 2760);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_C_SP) == 2764);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_M_SP) == 2829);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_Y_SP) == 2894);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_K_SP) == 2959);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_C) == 3024);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_M) == 3028);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_Y) == 3032);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_K) == 3036);
static_assert(offsetof(PrintOptionRecord, OT_IMGQ) == 3040);
static_assert(offsetof(PrintOptionRecord, OT_TXTQ) == 3044);
static_assert(offsetof(PrintOptionRecord, OT_GRAD) == 3048);
static_assert(offsetof(PrintOptionRecord, OT_IGTR) == 3052);
static_assert(offsetof(PrintOptionRecord, OT_PSOP) == 3056);
static_assert(offsetof(PrintOptionRecord, m_Reserved3060) == 3060);
static_assert(offsetof(PrintOptionRecord, OT_SCPE) == 3064);
static_assert(offsetof(PrintOptionRecord, OT_IGOP) == 3068);
static_assert(offsetof(PrintOptionRecord, OT_HSOE) == 3072);
static_assert(offsetof(PrintOptionRecord, OT_IMGS) == 3076);
static_assert(offsetof(PrintOptionRecord, OT_IMGC) == 3080);
static_assert(offsetof(PrintOptionRecord, OT_TXTS) == 3084);
static_assert(offsetof(PrintOptionRecord, OT_TXTC) == 3088);
static_assert(offsetof(PrintOptionRecord, OUT_WOKNT) == 3092);
static_assert(offsetof(PrintOptionRecord, OUT_INR) == 3096);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_S_SP) == 3100);
static_assert(offsetof(PrintOptionRecord, OT_2CPS_S) == 3616);
static_assert(offsetof(PrintOptionRecord, OUT_UCT) == 3620);
static_assert(offsetof(PrintOptionRecord, OUT_CPM) == 3624);
static_assert(offsetof(PrintOptionRecord, OUT_CPT) == 3628);
static_assert(offsetof(PrintOptionRecord, OUT_CPRP) == 3632);
static_assert(offsetof(PrintOptionRecord, OUT_CPPL) == 3636);
static_assert(offsetof(PrintOptionRecord, OUT_CPPT) == 3640);
static_assert(offsetof(PrintOptionRecord, OUT_CPPI) == 3644);
static_assert(offsetof(PrintOptionRecord, OUT_CPSC) == 3648);
static_assert(offsetof(PrintOptionRecord, OUT_CPPR_C) == 4164);
static_assert(offsetof(PrintOptionRecord, OUT_CPPR_M) == 4168);
static_assert(offsetof(PrintOptionRecord, OUT_CPPR_Y) == 4172);
static_assert(offsetof(PrintOptionRecord, OUT_CPPR_K) == 4176);
static_assert(offsetof(PrintOptionRecord, OUT_CPPR_S) == 4180);
static_assert(offsetof(PrintOptionRecord, OUT_CPPRS_SS) == 4184);
static_assert(offsetof(PrintOptionRecord, OUT_CPEM) == 4700);
static_assert(offsetof(PrintOptionRecord, OUT_CPNO) == 4704);
static_assert(offsetof(PrintOptionRecord, GR_DIRCT) == 4708);
static_assert(offsetof(PrintOptionRecord, GR_PSIZE) == 4712);
static_assert(offsetof(PrintOptionRecord, GR_SIZEX) == 4716);
static_assert(offsetof(PrintOptionRecord, GR_SIZEY) == 4720);
static_assert(offsetof(PrintOptionRecord, GR_CENTR) == 4724);
static_assert(offsetof(PrintOptionRecord, GR_FITTN) == 4728);
static_assert(offsetof(PrintOptionRecord, GR_DEPTH) == 4732);
static_assert(offsetof(PrintOptionRecord, GR_REVRS) == 4736);
static_assert(offsetof(PrintOptionRecord, GR_PTITL) == 4740);
static_assert(offsetof(PrintOptionRecord, GR_TITLE) == 4744);
static_assert(offsetof(PrintOptionRecord, USR_SECURITY) == 4776);
static_assert(offsetof(PrintOptionRecord, USR_SCPS) == 4780);
static_assert(offsetof(PrintOptionRecord, OT_MNJE) == 4848);
static_assert(offsetof(PrintOptionRecord, USR_MLAD) == 4852);
static_assert(offsetof(PrintOptionRecord, OT_USEICC) == 4984);
static_assert(offsetof(PrintOptionRecord, OT_USEICUID) == 4988);
static_assert(offsetof(PrintOptionRecord, OT_USEICUC) == 4992);
static_assert(offsetof(PrintOptionRecord, OT_USEICUP) == 5025);
static_assert(offsetof(PrintOptionRecord, OT_USEICAID) == 5050);
static_assert(offsetof(PrintOptionRecord, PP_MKUPF) == 5084);
static_assert(offsetof(PrintOptionRecord, PP_MFROMN) == 5088);
static_assert(offsetof(PrintOptionRecord, PP_MFREM) == 5092);
static_assert(offsetof(PrintOptionRecord, PP_MFCWF) == 5096);
static_assert(offsetof(PrintOptionRecord, PP_PRERP) == 5100);
static_assert(offsetof(PrintOptionRecord, PP_REVPO) == 5104);
static_assert(offsetof(PrintOptionRecord, NR_CFCONT) == 5108);
static_assert(offsetof(PrintOptionRecord, NR_CFBINA) == 5112);
static_assert(offsetof(PrintOptionRecord, NR_CFKJP) == 5116);
static_assert(offsetof(PrintOptionRecord, NR_TEMPL) == 5120);
static_assert(offsetof(PrintOptionRecord, BUILD_COVER_FRONT) == 5124);
static_assert(offsetof(PrintOptionRecord, BUILD_PRINT_SETUP_F) == 5125);
static_assert(offsetof(PrintOptionRecord, BUILD_NOT_INSIDE_F) == 5126);
static_assert(offsetof(PrintOptionRecord, BUILD_COVER_TRAY_F) == 5128);
static_assert(offsetof(PrintOptionRecord, m_Reserved5132) == 5132);
static_assert(offsetof(PrintOptionRecord, BUILD_PFCS_TAG) == 5136);
static_assert(offsetof(PrintOptionRecord, BUILD_COVER_REVERSE) == 5140);
static_assert(offsetof(PrintOptionRecord, BUILD_PRINT_SETUP_R) == 5141);
static_assert(offsetof(PrintOptionRecord, BUILD_NOT_INSIDE_R) == 5142);
static_assert(offsetof(PrintOptionRecord, BUILD_COVER_TRAY_R) == 5144);
static_assert(offsetof(PrintOptionRecord, m_Reserved5148) == 5148);
static_assert(offsetof(PrintOptionRecord, BUILD_PBCS_TAG) == 5152);
static_assert(offsetof(PrintOptionRecord, BUILD_NEW_SHEET) == 5156);
static_assert(offsetof(PrintOptionRecord, BUILD_NEW_SHEET_BACK) == 5157);
static_assert(offsetof(PrintOptionRecord, BUILD_EXPG) == 5160);
static_assert(offsetof(PrintOptionRecord, BS_PRINT) == 5164);
static_assert(offsetof(PrintOptionRecord, BS_COMMENT) == 5168);
static_assert(offsetof(PrintOptionRecord, USR_COMT) == 5681);
static_assert(offsetof(PrintOptionRecord, ST_) == 5937);
static_assert(offsetof(PrintOptionRecord, ST_S) == 6880);
static_assert(offsetof(PrintOptionRecord, ST_BF) == 7824);
static_assert(offsetof(PrintOptionRecord, ST_BB) == 8768);
static_assert(offsetof(PrintOptionRecord, ST_FC) == 9712);
static_assert(offsetof(PrintOptionRecord, ST_BC) == 10656);
static_assert(offsetof(PrintOptionRecord, ST_BLFS) == 11600);
static_assert(offsetof(PrintOptionRecord, ST_BLOS) == 12544);
static_assert(offsetof(PrintOptionRecord, ST_IS) == 13488);
static_assert(offsetof(PrintOptionRecord, ST_IFS) == 14432);
static_assert(offsetof(PrintOptionRecord, ST_IOS) == 15376);
static_assert(offsetof(PrintOptionRecord, OBT_DGAINLV) == 16320);
static_assert(offsetof(PrintOptionRecord, m_Reserved16324) == 16324);
static_assert(offsetof(PrintOptionRecord, m_Changed) == 16328);
static_assert(offsetof(PrintOptionRecord, BS_RIPMODE) == 16396);
static_assert(offsetof(PrintOptionRecord, BS_PRLRIP) == 16400);
static_assert(offsetof(PrintOptionRecord, OptionFlagArray) == 16404);
static_assert(offsetof(PrintOptionRecord, m_Reserved16500) == 16500);
static_assert(offsetof(PrintOptionRecord, m_Reserved16504) == 16504);
static_assert(offsetof(PrintOptionRecord, OUT_A4A3SMX) == 16508);
static_assert(offsetof(PrintOptionRecord, m_SmxWord) == 16512);
static_assert(offsetof(PrintOptionRecord, m_Reserved16516) == 16516);
static_assert(offsetof(PrintOptionRecord, m_Reserved16520) == 16520);

// Offsets named by the layout description, restated as a cross-check of the stock formula.
static_assert(offsetof(PrintOptionRecord, ST_.TRAY) == 6708);
static_assert(offsetof(PrintOptionRecord, ST_S.PPSIZEX) == 7660);
static_assert(offsetof(PrintOptionRecord, ST_IOS.CTTYP) == 16316);

struct TextFieldInfo {
    std::string_view key;
    std::uint16_t offset; // in the record
    std::uint16_t size;   // field size in bytes, terminator included
    bool dbcsSafe;        // set by key: cut without splitting a double-byte character (else cut at a byte)
};

// Indexed by TextFieldT.
inline constexpr std::array<TextFieldInfo, TextFieldCount> TextFieldTable{{
#define MORVEK_TEXT_FIELD(key, member, dbcsSafe)                                                             \
    TextFieldInfo{#key, offsetof(PrintOptionRecord, member),                                                 \
                  static_cast<std::uint16_t>(sizeof(std::declval<PrintOptionRecord&>().member)), dbcsSafe},
#include "optionmodel/TextFields.def"
}};

constexpr std::size_t TextIndex(TextFieldT field) {
    return static_cast<std::size_t>(field);
}
constexpr std::size_t ChangedByteOffset(TextFieldT field) {
    return offsetof(PrintOptionRecord, m_Changed) + TextIndex(field);
}
static_assert(ChangedByteOffset(TextFieldT::PG_RTEXT) == 16328);
static_assert(ChangedByteOffset(TextFieldT::ST_IOSCPPTYP) == 16395);

} // namespace ddb
