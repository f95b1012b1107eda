#include "optionmodel/PrintOptionRecord.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace ddb {

namespace {

template <typename Group> void ResetStockGroup(Group& group) noexcept {
    // The integers are -1 already; texts, padding and the size pair are 0.
    group.NAME.Clear();
    group.FNAME.Clear();
    group.PPSIZEX = 0;
    group.PPSIZEY = 0;
    group.PPCCLR.Clear();
    group.CPPTYP.Clear();
    if constexpr (std::is_same_v<Group, StockGroupFirst>) {
        std::memset(group.m_Pad852, 0, sizeof group.m_Pad852);
        std::memset(group.m_Pad920, 0, sizeof group.m_Pad920);
    } else {
        std::memset(group.m_Pad771, 0, sizeof group.m_Pad771);
        std::memset(group.m_Pad853, 0, sizeof group.m_Pad853);
        std::memset(group.m_Pad921, 0, sizeof group.m_Pad921);
    }
}

} // namespace

void PrintOptionRecord::Reset() noexcept {
    // Most fields are -1 (and the packed OUT_SMX word is all ones); set everything else below.
    std::memset(static_cast<void*>(this), 0xFF, sizeof(PrintOptionRecord));
    PG_RTEXT.Clear();
    PG_PPSIZEX = 0;
    PG_PPSIZEY = 0;
    PG_CSIZX = 0;
    PG_CSIZY = 0;
    PG_RECSPN.Clear();
    OUT_BKLX = 0;
    OUT_BKLY = 0;
    OUT_TRMF = kUnsetSigned;
    OUT_PGSS.Clear();
    MEMO_CMT.Clear();
    std::memset(m_Pad1485, 0, sizeof m_Pad1485);
    SP_FMPAS.Clear();
    std::memset(m_Pad1585, 0, sizeof m_Pad1585);
    SP_FMSTR.Clear();
    OUT_PPSW = kUnsetSigned;
    OUT_PPSL = kUnsetSigned;
    OUT_PPRW = kUnsetSigned;
    OUT_PPRL = kUnsetSigned;
    OUT_PPSWM = kUnsetSigned;
    OUT_PPSLM = kUnsetSigned;
    OUT_PPRWM = kUnsetSigned;
    OUT_PPRLM = kUnsetSigned;
    RPT_OPSX = 0;
    RPT_OPSY = 0;
    RPT_BPTX = kUnsetSigned;
    RPT_BPTY = kUnsetSigned;
    m_Reserved1936 = kUnsetSigned;
    m_Reserved1940 = kUnsetSigned;
    RPT_MGNX = kUnsetSigned;
    RPT_MGNY = kUnsetSigned;
    OUT_IMSN.Clear();
    OUT_IMPSIZEX = 0;
    OUT_IMPSIZEY = 0;
    OUT_ITRMF = kUnsetSigned;
    OUT_BTRMF = kUnsetSigned;
    PR_PDFXF.Clear();
    PR_PDFXS.Clear();
    OT_2CPS_C_SP.Clear();
    OT_2CPS_M_SP.Clear();
    OT_2CPS_Y_SP.Clear();
    OT_2CPS_K_SP.Clear();
    OT_2CPS_S_SP.Clear();
    std::memset(m_Pad3613, 0, sizeof m_Pad3613);
    OUT_CPSC.Clear();
    std::memset(m_Pad4161, 0, sizeof m_Pad4161);
    OUT_CPPRS_SS.Clear();
    std::memset(m_Pad4697, 0, sizeof m_Pad4697);
    GR_SIZEX = 0;
    GR_SIZEY = 0;
    GR_TITLE.Clear();
    USR_SCPS.Clear();
    std::memset(m_Pad4845, 0, sizeof m_Pad4845);
    USR_MLAD.Clear();
    std::memset(m_Pad4981, 0, sizeof m_Pad4981);
    OT_USEICUC.Clear();
    OT_USEICUP.Clear();
    OT_USEICAID.Clear();
    std::memset(m_Pad5083, 0, sizeof m_Pad5083);
    BUILD_COVER_FRONT = 0;
    BUILD_PRINT_SETUP_F = 0;
    BUILD_NOT_INSIDE_F = 0;
    std::memset(m_Pad5127, 0, sizeof m_Pad5127);
    m_Reserved5132 = 0;
    BUILD_COVER_REVERSE = 0;
    BUILD_PRINT_SETUP_R = 0;
    BUILD_NOT_INSIDE_R = 0;
    std::memset(m_Pad5143, 0, sizeof m_Pad5143);
    m_Reserved5148 = 0;
    BUILD_NEW_SHEET = 0;
    BUILD_NEW_SHEET_BACK = 0;
    std::memset(m_Pad5158, 0, sizeof m_Pad5158);
    BS_COMMENT.Clear();
    USR_COMT.Clear();
    std::memset(m_Changed, 0, sizeof m_Changed);
    std::memset(OptionFlagArray, 0, sizeof OptionFlagArray);
    m_Reserved16500 = 0;
    m_Reserved16504 = 0;
    m_Reserved16516 = 0;
    m_Reserved16520 = 0;
    ResetStockGroup(ST_);
    ResetStockGroup(ST_S);
    ResetStockGroup(ST_BF);
    ResetStockGroup(ST_BB);
    ResetStockGroup(ST_FC);
    ResetStockGroup(ST_BC);
    ResetStockGroup(ST_BLFS);
    ResetStockGroup(ST_BLOS);
    ResetStockGroup(ST_IS);
    ResetStockGroup(ST_IFS);
    ResetStockGroup(ST_IOS);
    ST_BLOS.PPCLR = 0; // the one stock colour whose unset value is 0
}

void PrintOptionRecord::SetText(TextFieldT field, std::string_view text) noexcept {
    const TextFieldInfo& info = TextFieldTable[TextIndex(field)];
    const std::size_t n = std::min<std::size_t>(text.size(), info.size - 1u);
    unsigned char* bytes = Bytes() + info.offset;
    std::copy_n(text.data(), n, bytes); // an empty text may have no data at all: nothing is read then
    std::memset(bytes + n, 0, info.size - n);
    m_Changed[TextIndex(field)] = 1;
}

std::string_view PrintOptionRecord::GetText(TextFieldT field) const noexcept {
    const TextFieldInfo& info = TextFieldTable[TextIndex(field)];
    const char* bytes = reinterpret_cast<const char*>(Bytes() + info.offset);
    const void* end = std::memchr(bytes, 0, info.size);
    return {bytes, end ? static_cast<std::size_t>(static_cast<const char*>(end) - bytes) : info.size};
}

void PrintOptionRecord::Set_SP_TFDPI(std::int32_t value) noexcept {
    SP_TFDPI = value == -1 ? -1 : std::clamp(value, 1, 1200);
}

void PrintOptionRecord::Set_GR_DEPTH(std::int32_t value) noexcept {
    GR_DEPTH = value == -1 ? -1 : std::clamp(value, 50, 1200);
}

void PrintOptionRecord::SetSmxField(SmxFieldT field, std::int32_t value) noexcept {
    const SmxFieldInfo& info = SmxFieldTable[static_cast<std::size_t>(field)];
    const std::uint32_t bits =
        value == -1 ? info.Mask() : (static_cast<std::uint32_t>(value) << info.lowBit) & info.Mask();
    m_SmxWord = (m_SmxWord & ~info.Mask()) | bits;
}

std::int32_t PrintOptionRecord::GetSmxField(SmxFieldT field) const noexcept {
    const SmxFieldInfo& info = SmxFieldTable[static_cast<std::size_t>(field)];
    const std::uint32_t bits = m_SmxWord & info.Mask();
    return bits == info.Mask() ? -1 : static_cast<std::int32_t>(bits >> info.lowBit);
}

} // namespace ddb
