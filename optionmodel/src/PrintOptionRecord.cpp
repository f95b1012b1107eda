/*
 * Resets a PrintOptionRecord to its unset values and reads and writes its text slots, clamped
 * numbers and packed bit fields. Reset fills the whole record with 0xFF and then uses the X-macro
 * rows of Record.def to reset each field kind its own way. Text fields are fixed-size byte slots
 * found through TextFieldTable by offset and size. The SMX fields share one 32-bit word: each has
 * a mask and a low bit from SmxFieldTable, and an all-ones field means -1.
 */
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
    // StockGroupFirst has two padding arrays and the other group types have three, so the branch
    // is chosen at compile time.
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
    // The fill is the unset value of every INT row (-1) and of the packed OUT_SMX word (all ones); every
    // other row sets its own.
    std::memset(static_cast<void*>(this), 0xFF, sizeof(PrintOptionRecord));
// INT and PACKED rows expand to nothing and keep the 0xFF fill. Every other row expands to the
// reset for its kind, and the include below produces one such line per field.
#define MORVEK_RECORD_INT(name, key, offset, def)
#define MORVEK_RECORD_SIGNED(name, key, offset, def) name = kUnsetSigned;
#define MORVEK_RECORD_SIZE(name, key, offset, def) name = 0;
#define MORVEK_RECORD_ZERO(name, key, offset, def) name = 0;
#define MORVEK_RECORD_BYTE(name, key, offset, def) name = 0;
#define MORVEK_RECORD_TEXT(name, size, offset) name.Clear();
#define MORVEK_RECORD_PAD(name, count, offset) std::memset(name, 0, sizeof name);
#define MORVEK_RECORD_STOCK(name, type, offset) ResetStockGroup(name);
#define MORVEK_RECORD_CHANGED_BYTES(name, offset) std::memset(name, 0, sizeof name);
#define MORVEK_RECORD_FLAG_WORDS(name, offset) std::memset(name, 0, sizeof name);
#define MORVEK_RECORD_PACKED(name, offset, def)
#include "optionmodel/Record.def"
    ST_BLOS.PPCLR = 0; // the one stock colour whose unset value is 0
}

void PrintOptionRecord::SetText(TextFieldT field, std::string_view text) noexcept {
    const TextFieldInfo& info = TextFieldTable[TextIndex(field)];
    // One byte is kept for the terminator. For an 8-byte slot, a 10-character text stores 7
    // characters and 1 zero byte. The field is then flagged in m_Changed.
    const std::size_t n = std::min<std::size_t>(text.size(), info.size - 1u);
    unsigned char* bytes = Bytes() + info.offset;
    std::copy_n(text.data(), n, bytes); // an empty text may have no data at all: nothing is read then
    std::memset(bytes + n, 0, info.size - n);
    m_Changed[TextIndex(field)] = 1;
}

std::string_view PrintOptionRecord::GetText(TextFieldT field) const noexcept {
    const TextFieldInfo& info = TextFieldTable[TextIndex(field)];
    const char* bytes = reinterpret_cast<const char*>(Bytes() + info.offset);
    // A slot with no zero byte in it is returned at its full size.
    const void* end = std::memchr(bytes, 0, info.size);
    return {bytes, end ? static_cast<std::size_t>(static_cast<const char*>(end) - bytes) : info.size};
}

void PrintOptionRecord::Set_SP_TFDPI(std::int32_t value) noexcept {
    // -1 passes through as unset. Any other value is forced into 1..1200, so 0 becomes 1 and 5000
    // becomes 1200.
    SP_TFDPI = value == -1 ? -1 : std::clamp(value, 1, 1200);
}

void PrintOptionRecord::Set_GR_DEPTH(std::int32_t value) noexcept {
    GR_DEPTH = value == -1 ? -1 : std::clamp(value, 50, 1200);
}

void PrintOptionRecord::SetSmxField(SmxFieldT field, std::int32_t value) noexcept {
    const SmxFieldInfo& info = SmxFieldTable[static_cast<std::size_t>(field)];
    // -1 sets every bit of the field's mask, which is the unset pattern. Other values are shifted
    // up to lowBit and masked, so if the mask covers bits 4 to 6, the value 9 keeps only its low
    // three bits, 001.
    const std::uint32_t bits =
        value == -1 ? info.Mask() : (static_cast<std::uint32_t>(value) << info.lowBit) & info.Mask();
    m_SmxWord = (m_SmxWord & ~info.Mask()) | bits;
}

std::int32_t PrintOptionRecord::GetSmxField(SmxFieldT field) const noexcept {
    const SmxFieldInfo& info = SmxFieldTable[static_cast<std::size_t>(field)];
    const std::uint32_t bits = m_SmxWord & info.Mask();
    // A field whose bits are all set reads back as -1, so the largest value the field could hold
    // cannot be told apart from unset.
    return bits == info.Mask() ? -1 : static_cast<std::int32_t>(bits >> info.lowBit);
}

} // namespace ddb
