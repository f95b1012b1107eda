#pragma once
// The key table of the option text, built at compile time from the record's layout (Record.def), its text
// fields (TextFields.def), the OUT_SMX subfields and the few keys that are no member of their own. Shared by
// the key lookup and the stream order, which takes each step's offsets from here by key.
#include "optionmodel/OptionKeyTable.h"
#include "optionmodel/PrintOption.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace optionmodel::detail {

#define RecordOffset(member) static_cast<std::uint16_t>(offsetof(ddb::PrintOptionRecord, member))
#define ExtensionOffset(member) static_cast<std::uint16_t>(offsetof(ddb::PrintOptionExtension, member))

#define RecordOffset(member) static_cast<std::uint16_t>(offsetof(ddb::PrintOptionRecord, member))
#define ExtensionOffset(member) static_cast<std::uint16_t>(offsetof(ddb::PrintOptionExtension, member))

// The keys of the record's own members (Record.def): how each member's key converts, or no key.
struct MemberKey {
    bool keyed;
    OptionKindT kind;
};
namespace K {
inline constexpr MemberKey NoKey{false, OptionKindT::Int};
#define MORVEK_MEMBER_KIND(kind) inline constexpr MemberKey kind{true, OptionKindT::kind};
MORVEK_MEMBER_KIND(Int)
MORVEK_MEMBER_KIND(ByteFlag)
MORVEK_MEMBER_KIND(PairHundredths)
MORVEK_MEMBER_KIND(SignedHundredths)
MORVEK_MEMBER_KIND(SignedTenths)
MORVEK_MEMBER_KIND(GraphicSizeTenths)
MORVEK_MEMBER_KIND(PageCount)
MORVEK_MEMBER_KIND(TiffResolution)
MORVEK_MEMBER_KIND(GraphicDepth)
MORVEK_MEMBER_KIND(PaperType)
MORVEK_MEMBER_KIND(UserAdjust)
MORVEK_MEMBER_KIND(SpoolTiff)
MORVEK_MEMBER_KIND(SaveTiff)
#undef MORVEK_MEMBER_KIND
} // namespace K

struct MemberRow {
    std::string_view key;
    MemberKey how;
    std::uint16_t offset;
};

// The key of a paper-stock group's number field (MORVEK_STOCK_NUMBERS).
#define MORVEK_STOCK_NUMBER_KEY(group, field, key, def) {#group #field, K::key, RecordOffset(group.field)},

constexpr MemberRow kMemberRows[] = {
#define MORVEK_RECORD_INT(name, key, offset, def) {#name, K::key, RecordOffset(name)},
#define MORVEK_RECORD_SIGNED(name, key, offset, def) {#name, K::key, RecordOffset(name)},
#define MORVEK_RECORD_SIZE(name, key, offset, def) {#name, K::key, RecordOffset(name)},
#define MORVEK_RECORD_ZERO(name, key, offset, def) {#name, K::key, RecordOffset(name)},
#define MORVEK_RECORD_BYTE(name, key, offset, def) {#name, K::key, RecordOffset(name)},
#define MORVEK_RECORD_TEXT(name, size, offset)
#define MORVEK_RECORD_PAD(name, count, offset)
#define MORVEK_RECORD_STOCK(name, type, offset) MORVEK_STOCK_NUMBERS(MORVEK_STOCK_NUMBER_KEY, name)
#define MORVEK_RECORD_CHANGED_BYTES(name, offset)
#define MORVEK_RECORD_FLAG_WORDS(name, offset)
#define MORVEK_RECORD_PACKED(name, offset, def)
#include "optionmodel/Record.def"
};
#undef MORVEK_STOCK_NUMBER_KEY

// Keys that are no member of their own: the second name of a shared member, the extension's fields and the
// keys that are read and ignored. (The texts come from TextFields.def, the OUT_SMX subfields from
// SmxFieldTable.)
constexpr OptionKeyInfo kOtherKeys[] = {
    {"CL_STYLE", OptionKindT::Int, RecordOffset(CL_OUTIT), 0},
    {"SP_MEMOM", OptionKindT::Int, RecordOffset(SP_MEMOT), 0},
    {"OBT_USEC", OptionKindT::ExtensionByteFlag, ExtensionOffset(OBT_USEC), 0},
    {"OBT_USEM", OptionKindT::ExtensionByteFlag, ExtensionOffset(OBT_USEM), 0},
    {"OBT_USEY", OptionKindT::ExtensionByteFlag, ExtensionOffset(OBT_USEY), 0},
    {"OBT_USEK", OptionKindT::ExtensionByteFlag, ExtensionOffset(OBT_USEK), 0},
    {"USR_NAME", OptionKindT::ExtensionText, ExtensionOffset(USR_NAME),
     sizeof(ddb::PrintOptionExtension::USR_NAME)},
    {"USR_ACNT", OptionKindT::ExtensionText, ExtensionOffset(USR_ACNT),
     sizeof(ddb::PrintOptionExtension::USR_ACNT)},
    {"PG_SIZEX", OptionKindT::Ignored, 0, 0},
    {"PG_SIZEY", OptionKindT::Ignored, 0, 0},
};

constexpr std::size_t CountKeys() {
    std::size_t n = ddb::TextFieldTable.size() + ddb::SmxFieldTable.size() + std::size(kOtherKeys);
    for (const MemberRow& row : kMemberRows)
        n += row.how.keyed ? 1 : 0;
    return n;
}
static_assert(CountKeys() == OptionKeyCount);

// Every key once, sorted by key bytes.
constexpr std::array<OptionKeyInfo, OptionKeyCount> BuildKeyTable() {
    std::array<OptionKeyInfo, OptionKeyCount> keys{};
    std::size_t n = 0;
    for (const MemberRow& row : kMemberRows)
        if (row.how.keyed)
            keys.at(n++) = {row.key, row.how.kind, row.offset, 0};
    for (const ddb::TextFieldInfo& text : ddb::TextFieldTable)
        keys.at(n++) = {text.key, OptionKindT::Text, text.offset,
                        static_cast<std::uint16_t>(&text - ddb::TextFieldTable.data())};
    for (std::size_t i = 0; i < ddb::SmxFieldTable.size(); ++i)
        keys.at(n++) = {ddb::SmxFieldTable[i].key, OptionKindT::SmxField, RecordOffset(m_SmxWord),
                        static_cast<std::uint16_t>(i)};
    for (const OptionKeyInfo& other : kOtherKeys)
        keys.at(n++) = other;
    std::ranges::sort(keys, std::ranges::less{}, &OptionKeyInfo::key);
    return keys;
}

inline constexpr std::array<OptionKeyInfo, OptionKeyCount> kOptionKeys = BuildKeyTable();

#undef RecordOffset
#undef ExtensionOffset

// The entry of a key the table must hold (a compile-time lookup: a missing key does not compile).
consteval const OptionKeyInfo& KeyOf(std::string_view key) {
    const auto* found = std::ranges::lower_bound(kOptionKeys, key, std::ranges::less{}, &OptionKeyInfo::key);
    if (found == kOptionKeys.end() || found->key != key)
        throw "not an option key";
    return *found;
}

} // namespace optionmodel::detail
