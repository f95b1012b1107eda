/*
 * Resets a print-option record to its factory defaults for one model type. The record is first
 * zeroed, and only chosen bytes are copied back from its old contents: padding, the kept texts
 * with their changed bytes, and members marked Kept. Then every default in kMemberDefaults is
 * written, and finally the model-dependent row of kModelDefaults. The tables are built at compile
 * time from Record.def and TextFields.def through X-macros, so each member's default lives in its
 * row there. Writes made later in SetDefaultSettings override earlier ones.
 */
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

// Offsets are stored in 16 bits, so every member offset of the record must be below 65536.
#define F(field) static_cast<std::uint16_t>(offsetof(PrintOptionRecord, field))
// The same member in the ten paper-stock groups after the first (which has no padding byte after FNAME).
#define STOCK_AFTER_FIRST(field)                                                                             \
    F(ST_S.field), F(ST_BF.field), F(ST_BB.field), F(ST_FC.field), F(ST_BC.field), F(ST_BLFS.field),         \
        F(ST_BLOS.field), F(ST_IS.field), F(ST_IFS.field), F(ST_IOS.field)

struct ByteRange {
    std::uint16_t offset;
    std::uint16_t size;
};
// A byte range covering the whole member, at its offset in the record.
#define KEEP(field)                                                                                          \
    ByteRange {                                                                                              \
        F(field), sizeof(PrintOptionRecord::field)                                                           \
    }

// The padding inside the first paper-stock group, which the defaults never touch.
constexpr ByteRange kKeptBytes[] = {
    KEEP(ST_.m_Pad852),
    KEEP(ST_.m_Pad920),
};
// Padding of the paper-stock groups after the first.
constexpr std::uint16_t kStockPad771[] = {STOCK_AFTER_FIRST(m_Pad771)};
// These groups keep 3 bytes of padding at each of these offsets, against 1 byte for m_Pad771,
// matching the copy widths used in SetDefaultSettings.
constexpr std::uint16_t kStockPad853[] = {STOCK_AFTER_FIRST(m_Pad853)};
constexpr std::uint16_t kStockPad921[] = {STOCK_AFTER_FIRST(m_Pad921)};

// The texts left alone with their changed bytes (default Kept in TextFields.def); the others become empty
// and marked changed.
#define MORVEK_TEXT_FIELD(key, member, dbcsSafe, def) MORVEK_TEXT_FIELD_##def(key)
// Only texts whose default is Kept add an entry. Empty texts expand to nothing and stay zeroed and
// marked changed.
#define MORVEK_TEXT_FIELD_Kept(key) TextFieldT::key,
#define MORVEK_TEXT_FIELD_Empty(key)
constexpr TextFieldT kKeptTexts[] = {
#include "optionmodel/TextFields.def"
};
#undef MORVEK_TEXT_FIELD_Kept
#undef MORVEK_TEXT_FIELD_Empty

// The factory default of a member: the last column of its row in Record.def (and of MORVEK_STOCK_NUMBERS).
enum class DefaultKindT : std::uint8_t { Value, Kept, ByModel, ModelType };
// One write done by SetDefaultSettings. value is used only for DefaultKindT::Value, and size picks
// a 4-byte or a 1-byte store.
struct MemberDefault {
    std::uint16_t offset;
    std::uint16_t size;
    DefaultKindT kind;
    std::int32_t value;
};
// A plain number in Record.def selects this overload. The mark constants below are a scoped enum
// and cannot convert to int, so they select the other one.
constexpr MemberDefault Default(std::uint16_t offset, std::size_t size, std::int32_t value) {
    return {offset, static_cast<std::uint16_t>(size), DefaultKindT::Value, value};
}
constexpr MemberDefault Default(std::uint16_t offset, std::size_t size, DefaultKindT kind) {
    return {offset, static_cast<std::uint16_t>(size), kind, 0};
}
namespace marks {
// Lets Record.def write Kept, ByModel and ModelType bare in its default column.
inline constexpr DefaultKindT Kept = DefaultKindT::Kept;
inline constexpr DefaultKindT ByModel = DefaultKindT::ByModel;
inline constexpr DefaultKindT ModelType = DefaultKindT::ModelType;
} // namespace marks
using namespace marks;

#define MORVEK_MEMBER_DEFAULT(name, def) Default(F(name), sizeof(PrintOptionRecord::name), def),
// Every paper-stock number is written as a 4-byte integer, whatever its key.
#define MORVEK_STOCK_NUMBER_DEFAULT(group, field, key, def)                                                  \
    Default(F(group.field), sizeof(std::int32_t), def),
// Text members and changed bytes add no entries, since texts are handled through kKeptTexts.
// Padding and flag words are always kept.
constexpr MemberDefault kMemberDefaults[] = {
#define MORVEK_RECORD_INT(name, key, offset, def) MORVEK_MEMBER_DEFAULT(name, def)
#define MORVEK_RECORD_SIGNED(name, key, offset, def) MORVEK_MEMBER_DEFAULT(name, def)
#define MORVEK_RECORD_SIZE(name, key, offset, def) MORVEK_MEMBER_DEFAULT(name, def)
#define MORVEK_RECORD_ZERO(name, key, offset, def) MORVEK_MEMBER_DEFAULT(name, def)
#define MORVEK_RECORD_BYTE(name, key, offset, def) MORVEK_MEMBER_DEFAULT(name, def)
#define MORVEK_RECORD_TEXT(name, size, offset)
#define MORVEK_RECORD_PAD(name, count, offset) MORVEK_MEMBER_DEFAULT(name, Kept)
#define MORVEK_RECORD_STOCK(name, type, offset) MORVEK_STOCK_NUMBERS(MORVEK_STOCK_NUMBER_DEFAULT, name)
#define MORVEK_RECORD_CHANGED_BYTES(name, offset)
#define MORVEK_RECORD_FLAG_WORDS(name, offset) MORVEK_MEMBER_DEFAULT(name, Kept)
#define MORVEK_RECORD_PACKED(name, offset, def) MORVEK_MEMBER_DEFAULT(name, def)
#include "optionmodel/Record.def"
};
#undef MORVEK_MEMBER_DEFAULT
#undef MORVEK_STOCK_NUMBER_DEFAULT

// A default that depends on m_CodePage932: `other` when it is 0, `cp932` when it is 1.
struct CodePageValue {
    std::int32_t other;
    std::int32_t cp932;
    // Implicit on purpose, so a table cell may hold one number for both code pages, as CL_GAMMA
    // does for types 16 to 18.
    constexpr CodePageValue(std::int32_t both) : other(both), cp932(both) {}
    constexpr CodePageValue(std::int32_t a, std::int32_t b) : other(a), cp932(b) {}
    // For example, CL_SIMLT {141, 11} of types 1, 5 and 9 gives 11 under code page 932 and 141
    // otherwise.
    constexpr std::int32_t For(bool codePage932) const { return codePage932 ? cp932 : other; }
};

// The defaults that depend on the model type, one row per group of types with identical defaults.
struct ModelDefaults {
    ModelSet models;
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
    // models                  FITTN PTYPE PTYPEB ATSB CMODE PMODE GAMMA   RCO2 SIMLT       TRAY BKLB    BKLF TFDPI PDFP ITYPE DEPTH
    {ModelSet{1, 5, 9},        0,    0,    0,     1,   1,    0,    {3, 2}, 1,   {141, 11},  0,   {2, 1}, 1,   600,  1,   0,    600},
    {ModelSet{2},              2,    0,    0,     1,   2,    1,    {3, 2}, 1,   20,         0,   {2, 1}, 1,   360,  1,   0,    720},
    {ModelSet{3},              0,    0,    0,     1,   1,    0,    {3, 2}, 1,   0,          0,   {2, 1}, 1,   600,  1,   0,    600},
    {ModelSet{4},              0,    0,    0,     1,   1,    0,    {3, 2}, 1,   9,          0,   {2, 1}, 0,   600,  1,   0,    600},
    {ModelSet{6},              0,    0,    0,     1,   1,    3,    {3, 2}, 1,   12,         2,   {2, 1}, 0,   600,  1,   0,    600},
    {ModelSet{7},              0,    0,    0,     1,   1,    0,    {3, 2}, 1,   12,         2,   {2, 1}, 0,   600,  1,   9,    600},
    {ModelSet{8, 10, 11, 12},  0,    251,  251,   1,   1,    3,    {3, 2}, 1,   {4, 11},    5,   {2, 1}, 0,   600,  1,   0,    600},
    {ModelSet{13, 14},         0,    270,  270,   1,   1,    3,    {3, 2}, 1,   {4, 11},    2,   2,      0,   600,  1,   0,    600},
    {ModelSet{15},             0,    280,  0,     1,   1,    3,    {3, 2}, 1,   {4, 180},   2,   2,      1,   600,  1,   0,    600},
    {ModelSet{16},             0,    270,  270,   1,   1,    3,    2,      0,   {174, 162}, 2,   2,      1,   600,  1,   0,    600},
    {ModelSet{17},             0,    331,  331,   0,   1,    3,    2,      1,   {174, 162}, 2,   2,      1,   600,  -1,  0,    600},
    {ModelSet{18},             0,    270,  270,   1,   1,    3,    2,      0,   162,        2,   2,      0,   600,  1,   0,    600},
};
// clang-format on

// The row whose model types hold the type; every other type takes the row of type 3.
constexpr const ModelDefaults& DefaultsOf(PrinterModelT model) {
    // Rows are tried in order and the first match wins, so a type must appear in only one row.
    for (const ModelDefaults& row : kModelDefaults)
        if (row.models.Has(model))
            return row;
    // This recursion ends because ModelSet{3} is a row of the table, so types 19, 20 and any
    // outside 1..20 return after one extra call.
    return DefaultsOf(3);
}

// The same offset is used in both buffers, because both are laid out as PrintOptionRecord.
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
    // This also zeroes m_Changed, which is inside the record, before the line below sets it to 1.
    std::memset(bytes, 0, sizeof(PrintOptionRecord));
    for (const ByteRange& range : kKeptBytes)
        CopyBytes(bytes, old, range.offset, range.size);
    for (const std::uint16_t offset : kStockPad771)
        CopyBytes(bytes, old, offset, 1);
    for (const std::uint16_t offset : kStockPad853)
        CopyBytes(bytes, old, offset, 3);
    for (const std::uint16_t offset : kStockPad921)
        CopyBytes(bytes, old, offset, 3);

    // Every changed byte is set to 1 first, so each text emptied by the zeroing counts as changed.
    // Kept texts then get their old changed byte back.
    std::memset(record.m_Changed, 1, sizeof record.m_Changed);
    for (const TextFieldT field : kKeptTexts) {
        const ddb::TextFieldInfo& info = ddb::TextFieldTable[ddb::TextIndex(field)];
        CopyBytes(bytes, old, info.offset, info.size);
        record.m_Changed[ddb::TextIndex(field)] = saved.m_Changed[ddb::TextIndex(field)];
    }

    for (const MemberDefault& member : kMemberDefaults) {
        switch (member.kind) {
            case DefaultKindT::Value:
                // Any size other than 4 is treated as a single byte and gets the value's low byte.
                if (member.size == sizeof(std::int32_t))
                    StoreInt32(bytes, member.offset, member.value);
                else
                    bytes[member.offset] = static_cast<unsigned char>(member.value);
                break;
            case DefaultKindT::Kept:
                CopyBytes(bytes, old, member.offset, member.size);
                break;
            case DefaultKindT::ModelType:
                // The model number is stored exactly as passed, even when it is outside 1..20 and
                // its defaults come from the type-3 row.
                StoreInt32(bytes, member.offset, model);
                break;
            case DefaultKindT::ByModel: // set below from the model type's row
                break;
        }
    }

    const ModelDefaults& byModel = DefaultsOf(model);
    // Any nonzero code-page byte selects the cp932 column.
    const bool codePage932 = option.m_CodePage932 != 0;
    // These assignments come after the member loop, so they fill the members marked ByModel and
    // override anything the loop wrote to the same members.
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
}
