#pragma once
// Option keys in code: typed constants generated from the record's layout (Record.def, with the number
// fields of every paper-stock group) and its text fields (TextFields.def). Code names an option as
// key::SP_MEMO; a name that is no option key is no member of `key` and does not compile, and no page can
// make an OptionKey from a text of its own. Texts of keys belong to the text forms (option text, favorites,
// page-information files), which read and check them through AccessPrintOptionByKey.
//
// An OptionKey reads as its name (std::string_view) wherever a by-key service takes one. Besides the
// option keys (`key`), a page row or a rule may address:
// - itemkey::X: the names the rules and the page information know that are no option key (a record member
//   no option text names, the layout-mode condition);
// - stock::ST_ .. stock::ST_IOS: the paper-stock groups, the group's prefix (a stock row's key) and the key
//   of each of its fields.
// OptionKeyTable.cpp checks that the constants of `key` are exactly the keys of the key table and that no
// name of `itemkey` is one of them.
#include "optionmodel/PrintOptionRecord.h"

#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace optionmodel {

struct key;
struct itemkey;
struct stock;

class OptionKey {
public:
    // No key (an empty name): a row or a conflict slot that names no option.
    constexpr OptionKey() noexcept = default;

    constexpr std::string_view Name() const noexcept { return m_Name; }
    constexpr operator std::string_view() const noexcept { return m_Name; }
    // For the services that keep a key as a std::string (page-information items, the check-column state).
    operator std::string() const { return std::string(m_Name); }
    constexpr bool IsNone() const noexcept { return m_Name.empty(); }

    friend constexpr bool operator==(const OptionKey& a, const OptionKey& b) noexcept {
        return a.m_Name == b.m_Name;
    }
    // A key a text form read (a std::string or std::string_view): equal when it names this key. A literal
    // is no key and does not compare.
    template <typename Text>
    requires std::same_as<Text, std::string> || std::same_as<Text, std::string_view>
    friend constexpr bool operator==(const OptionKey& a, const Text& b) noexcept {
        return a.m_Name == std::string_view(b);
    }

private:
    friend struct key;
    friend struct itemkey;
    friend struct stock;
    consteval explicit OptionKey(std::string_view name) noexcept : m_Name(name) {}

    std::string_view m_Name;
};

// The key's name (test messages, the log).
std::ostream& operator<<(std::ostream& stream, const OptionKey& key);

// The option keys (535), one constant each, named as the key.
struct key {
#define MORVEK_OPTION_KEY(name) static constexpr OptionKey name{#name};
#include "optionmodel/OptionKeyNames.def"
};

// Names the rules and the page information address that are no option key: AccessPrintOptionByKey refuses
// them, so a row keyed by one has its own load and store.
struct itemkey {
    // The record member of that name (the back of a new sheet), which the rules, the force-write flags and
    // the job-building page address by name though no option text names it.
    static constexpr OptionKey BUILD_NEW_SHEET_BACK{"BUILD_NEW_SHEET_BACK"};
    // The layout mode (none, imposition, booklet, ...), which several options make: the condition name of
    // the page information (device/LayoutMode.h) and the key of the layout-mode row.
    static constexpr OptionKey OUT_LAYOUT{"OUT_LAYOUT"};
};

// Every option key of `key`, in the order of OptionKeyNames.def.
inline constexpr OptionKey AllOptionKeys[] = {
#define MORVEK_OPTION_KEY(name) key::name,
#include "optionmodel/OptionKeyNames.def"
};

// The option key a text form names (an item of the page information, a rule table's entry), for the services
// that take typed keys: no key (IsNone) when the name is no option key, compared byte for byte.
OptionKey ReadOptionKey(std::string_view name) noexcept;

// The keys of one paper-stock group: its prefix (the key of a stock row, which the rules know as the group)
// and the key of each field, the group's prefix followed by the field's name (ST_BB + COAT = ST_BBCOAT).
struct StockGroupKeys {
    // A group stands for its prefix where a key is taken (a stock row's key, the stock block's load).
    constexpr operator OptionKey() const noexcept { return group; }

    OptionKey group;
    OptionKey NAME;
    OptionKey FNAME;
    OptionKey PPCCLR;
    OptionKey CPPTYP;
    OptionKey TRAY;
    OptionKey PPSIZE;
    OptionKey PPSIZEX;
    OptionKey PPSIZEY;
    OptionKey PPCLR;
    OptionKey PPTYP;
    OptionKey ORDER;
    OptionKey DRILLED;
    OptionKey WIGHT;
    OptionKey COAT;
    OptionKey CTTYP;
};

// The eleven paper-stock groups of the record, named as their prefix (Record.def's stock rows).
struct stock {
#define MORVEK_STOCK_FIELD_KEY(group, field, kind, def) key::group##field,
#define MORVEK_RECORD_INT(name, kind, offset, def)
#define MORVEK_RECORD_SIGNED(name, kind, offset, def)
#define MORVEK_RECORD_SIZE(name, kind, offset, def)
#define MORVEK_RECORD_ZERO(name, kind, offset, def)
#define MORVEK_RECORD_BYTE(name, kind, offset, def)
#define MORVEK_RECORD_TEXT(name, size, offset)
#define MORVEK_RECORD_PAD(name, count, offset)
#define MORVEK_RECORD_STOCK(name, type, offset)                                                              \
    static constexpr StockGroupKeys name{                                                                    \
        OptionKey{#name},  key::name##NAME,   key::name##FNAME,                                              \
        key::name##PPCCLR, key::name##CPPTYP, MORVEK_STOCK_NUMBERS(MORVEK_STOCK_FIELD_KEY, name)};
#define MORVEK_RECORD_CHANGED_BYTES(name, offset)
#define MORVEK_RECORD_FLAG_WORDS(name, offset)
#define MORVEK_RECORD_PACKED(name, offset, def)
#include "optionmodel/Record.def"
#undef MORVEK_STOCK_FIELD_KEY
};

// Every paper-stock group, in record order.
inline constexpr const StockGroupKeys* AllStockGroups[] = {
#define MORVEK_RECORD_INT(name, kind, offset, def)
#define MORVEK_RECORD_SIGNED(name, kind, offset, def)
#define MORVEK_RECORD_SIZE(name, kind, offset, def)
#define MORVEK_RECORD_ZERO(name, kind, offset, def)
#define MORVEK_RECORD_BYTE(name, kind, offset, def)
#define MORVEK_RECORD_TEXT(name, size, offset)
#define MORVEK_RECORD_PAD(name, count, offset)
#define MORVEK_RECORD_STOCK(name, type, offset) &stock::name,
#define MORVEK_RECORD_CHANGED_BYTES(name, offset)
#define MORVEK_RECORD_FLAG_WORDS(name, offset)
#define MORVEK_RECORD_PACKED(name, offset, def)
#include "optionmodel/Record.def"
};

// The group whose prefix is `group`; null for any other key.
constexpr const StockGroupKeys* FindStockGroup(OptionKey group) noexcept {
    for (const StockGroupKeys* keys : AllStockGroups)
        if (keys->group == group)
            return keys;
    return nullptr;
}

} // namespace optionmodel

// Code outside optionmodel names keys as key::X and stock groups as stock::X.
using optionmodel::itemkey;
using optionmodel::key;
using optionmodel::OptionKey;
using optionmodel::stock;
using optionmodel::StockGroupKeys;
