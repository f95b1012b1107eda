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
#define MORVEK_TEXT_FIELD(key, member, dbcsSafe, def) +1
#include "optionmodel/TextFields.def"
    ;
inline constexpr std::size_t OptionFlagWordCount = 24;

// The text fields of the record, in the order of their changed bytes (offset 16328 + index).
enum class TextFieldT : std::uint8_t {
#define MORVEK_TEXT_FIELD(key, member, dbcsSafe, def) key,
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

// The number fields of every paper-stock group, one X(group, field, key, default) each. The option key of a
// field is the group's member name followed by the field's (ST_BB + COAT = ST_BBCOAT); key is how it
// converts as text (an OptionKindT), default its factory default (SetDefaultSettings). The groups' text
// fields are rows of TextFields.def.
#define MORVEK_STOCK_NUMBERS(X, group)                                                                       \
    X(group, TRAY, Int, 0)                                                                                   \
    X(group, PPSIZE, Int, 3)                                                                                 \
    X(group, PPSIZEX, PairHundredths, 21000)                                                                 \
    X(group, PPSIZEY, PairHundredths, 29700)                                                                 \
    X(group, PPCLR, Int, 1)                                                                                  \
    X(group, PPTYP, Int, 1)                                                                                  \
    X(group, ORDER, Int, 0)                                                                                  \
    X(group, DRILLED, Int, 0)                                                                                \
    X(group, WIGHT, Int, 90)                                                                                 \
    X(group, COAT, Int, 0)                                                                                   \
    X(group, CTTYP, Int, 0)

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

#define MORVEK_TEXT_FIELD(key, member, dbcsSafe, def)                                                        \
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

    // The members: the rows of optionmodel/Record.def.
#define MORVEK_RECORD_INT(name, key, offset, def) std::int32_t name;
#define MORVEK_RECORD_SIGNED(name, key, offset, def) std::int32_t name;
#define MORVEK_RECORD_SIZE(name, key, offset, def) std::uint32_t name;
#define MORVEK_RECORD_ZERO(name, key, offset, def) std::int32_t name;
#define MORVEK_RECORD_BYTE(name, key, offset, def) std::uint8_t name;
#define MORVEK_RECORD_TEXT(name, size, offset) TextField<size> name;
#define MORVEK_RECORD_PAD(name, count, offset) std::uint8_t name[count];
#define MORVEK_RECORD_STOCK(name, type, offset) type name;
#define MORVEK_RECORD_CHANGED_BYTES(name, offset) std::uint8_t name[TextFieldCount];
#define MORVEK_RECORD_FLAG_WORDS(name, offset) std::uint32_t name[OptionFlagWordCount];
#define MORVEK_RECORD_PACKED(name, offset, def) std::uint32_t name;
#include "optionmodel/Record.def"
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
// Every member at the offset its row binds.
#define MORVEK_RECORD_PIN(name, offset) static_assert(offsetof(PrintOptionRecord, name) == offset);
#define MORVEK_RECORD_INT(name, key, offset, def) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_SIGNED(name, key, offset, def) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_SIZE(name, key, offset, def) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_ZERO(name, key, offset, def) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_BYTE(name, key, offset, def) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_TEXT(name, size, offset) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_PAD(name, count, offset) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_STOCK(name, type, offset) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_CHANGED_BYTES(name, offset) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_FLAG_WORDS(name, offset) MORVEK_RECORD_PIN(name, offset)
#define MORVEK_RECORD_PACKED(name, offset, def) MORVEK_RECORD_PIN(name, offset)
#include "optionmodel/Record.def"
#undef MORVEK_RECORD_PIN
static_assert(alignof(PrintOptionRecord) == 4); // every 32-bit field outside the first stock group is aligned
static_assert(std::is_trivially_copyable_v<PrintOptionRecord>);
static_assert(std::is_standard_layout_v<PrintOptionRecord>);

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
#define MORVEK_TEXT_FIELD(key, member, dbcsSafe, def)                                                        \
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
