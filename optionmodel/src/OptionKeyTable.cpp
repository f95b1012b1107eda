#include "optionmodel/OptionKeyTable.h"

#include "OptionKeyRows.h"
#include "optionmodel/OptionKeys.h"
#include "platform/Hash.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace optionmodel {

namespace {

using detail::kOptionKeys;

static_assert(std::ranges::is_sorted(kOptionKeys, std::ranges::less{}, &OptionKeyInfo::key));
static_assert(std::ranges::adjacent_find(kOptionKeys, std::ranges::equal_to{}, &OptionKeyInfo::key) ==
              kOptionKeys.end());

// The typed keys are exactly the table's keys: as many and each found (a name given twice would not compile
// as a member of `key`); the names of `itemkey` are none of them.
constexpr bool IsTableKey(const OptionKey& typed) {
    return std::ranges::binary_search(kOptionKeys, typed.Name(), std::ranges::less{}, &OptionKeyInfo::key);
}
constexpr bool EveryTypedKeyKnown() {
    for (const OptionKey& typed : AllOptionKeys)
        if (!IsTableKey(typed))
            return false;
    return !IsTableKey(itemkey::BUILD_NEW_SHEET_BACK) && !IsTableKey(itemkey::OUT_LAYOUT);
}
static_assert(std::size(AllOptionKeys) == OptionKeyCount);
static_assert(EveryTypedKeyKnown());

// The typed keys sorted by name, for ReadOptionKey.
constexpr std::array<OptionKey, OptionKeyCount> SortTypedKeys() {
    std::array<OptionKey, OptionKeyCount> keys{};
    std::ranges::copy(AllOptionKeys, keys.begin());
    std::ranges::sort(keys, std::ranges::less{}, &OptionKey::Name);
    return keys;
}
constexpr std::array<OptionKey, OptionKeyCount> kSortedTypedKeys = SortTypedKeys();

// Lookup by an open-addressing hash index built at compile time: the key's FNV-1a hash picks a slot and
// linear probing walks the occupied slots after it up to an empty one. About four slots per key keep the
// probe runs near one.
constexpr std::size_t kSlotCount = 2048; // a power of two
constexpr std::uint16_t kEmptySlot = 0xFFFF;

constexpr std::array<std::uint16_t, kSlotCount> BuildSlots() {
    std::array<std::uint16_t, kSlotCount> slots{};
    for (auto& slot : slots)
        slot = kEmptySlot;
    for (std::size_t i = 0; i < kOptionKeys.size(); ++i) {
        std::size_t at = platform::Fnv1a32(kOptionKeys[i].key) & (kSlotCount - 1);
        while (slots[at] != kEmptySlot)
            at = (at + 1) & (kSlotCount - 1);
        slots[at] = static_cast<std::uint16_t>(i);
    }
    return slots;
}

constexpr std::array<std::uint16_t, kSlotCount> kSlots = BuildSlots();

// Keys are short: an inline byte loop is cheaper than a call into the C library's memcmp.
inline bool SameKey(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

} // namespace

OptionKey ReadOptionKey(std::string_view name) noexcept {
    const auto* found =
        std::ranges::lower_bound(kSortedTypedKeys, name, std::ranges::less{}, &OptionKey::Name);
    return found != kSortedTypedKeys.end() && found->Name() == name ? *found : OptionKey{};
}

std::ostream& operator<<(std::ostream& stream, const OptionKey& key) {
    return stream << key.Name();
}

std::span<const OptionKeyInfo> GetOptionKeyTable() noexcept {
    return kOptionKeys;
}

const OptionKeyInfo* FindOptionKey(std::string_view key) noexcept {
    for (std::size_t at = platform::Fnv1a32(key) & (kSlotCount - 1); kSlots[at] != kEmptySlot;
         at = (at + 1) & (kSlotCount - 1)) {
        const OptionKeyInfo& info = kOptionKeys[kSlots[at]];
        if (SameKey(info.key, key))
            return &info;
    }
    return nullptr;
}

} // namespace optionmodel
