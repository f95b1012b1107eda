// Typed option keys: every constant names its key of the key table once, a name a text form read comes back
// as the constant only when it is a key, the stock groups compose their field keys, and no key is made from a
// text.
#include "optionmodel/OptionKeys.h"

#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

using optionmodel::AllOptionKeys;
using optionmodel::AllStockGroups;
using optionmodel::FindOptionKey;
using optionmodel::FindStockGroup;
using optionmodel::ReadOptionKey;

// A misspelled key is no member of `key`; no text makes a key.
template <typename Keys>
concept NamesSpMemo = requires {
    Keys::SP_MEMO;
};
// A requires-expression naming a missing member is false rather than a compile error, so this
// concept lets a static_assert prove that the misspelled name is absent.
template <typename Keys>
concept NamesSpMemoo = requires {
    Keys::SP_MEMOO;
};
// Both names are checked against `key` together: the real spelling must exist and the spelling
// with one extra letter must not.
static_assert(NamesSpMemo<key>);
static_assert(!NamesSpMemoo<key>);
// OptionKey cannot be built from, or implicitly converted from, a C string or string_view, so keys
// come from the named constants or from lookup, not from arbitrary text.
static_assert(!std::is_constructible_v<OptionKey, const char*>);
static_assert(!std::is_constructible_v<OptionKey, std::string_view>);
static_assert(!std::is_convertible_v<const char*, OptionKey>);

TEST(OptionKeysTest, EveryConstantNamesItsKeyOnce) {
    // The list and the count must agree before the per-key checks mean anything, so ASSERT stops
    // the test here otherwise.
    ASSERT_EQ(std::size(AllOptionKeys), optionmodel::OptionKeyCount);
    std::set<std::string_view> names;
    for (const OptionKey& typed : AllOptionKeys) {
        // Each constant must resolve to an entry of the key table.
        EXPECT_NE(FindOptionKey(typed), nullptr) << typed;
        // set::insert reports false in `.second` for a name already seen, so two constants sharing
        // one name fail here.
        EXPECT_TRUE(names.insert(typed.Name()).second) << typed;
        // Reading a constant's own name gives back that same constant.
        EXPECT_EQ(ReadOptionKey(typed.Name()), typed);
    }
    // Spot checks across several prefixes that the name is the constant's spelling, byte for byte.
    EXPECT_EQ(key::SP_MEMO.Name(), "SP_MEMO");
    EXPECT_EQ(key::ST_BBCOAT.Name(), "ST_BBCOAT");
    EXPECT_EQ(key::OUT_SMXROT.Name(), "OUT_SMXROT");
    EXPECT_EQ(key::USR_ACNT.Name(), "USR_ACNT");
    // Streaming a key writes its bare name with no decoration.
    std::ostringstream text;
    text << key::PG_RTEXT;
    EXPECT_EQ(text.str(), "PG_RTEXT");
}

TEST(OptionKeysTest, ReadOptionKeyTakesOnlyAKeyByteForByte) {
    // Empty, lower-cased, padded, truncated and extended names, a bare group prefix and the two
    // item keys all read as the none key, so matching is exact and case-sensitive.
    for (std::string_view name : {"", "sp_memo", "SP_MEMO ", " SP_MEMO", "SP_MEM", "SP_MEMOO", "ST_",
                                  "BUILD_NEW_SHEET_BACK", "OUT_LAYOUT"})
        EXPECT_TRUE(ReadOptionKey(name).IsNone()) << '"' << name << '"';
    // A std::string argument is accepted as well as a literal.
    EXPECT_EQ(ReadOptionKey(std::string("CL_CMODE")), key::CL_CMODE);
}

TEST(OptionKeysTest, StockGroupsComposeTheirFieldKeys) {
    // Eleven stock groups exist; every group below must yield fifteen field keys.
    ASSERT_EQ(std::size(AllStockGroups), 11u);
    for (const StockGroupKeys* group : AllStockGroups) {
        const std::string prefix(group->group.Name());
        SCOPED_TRACE(prefix);
        // A group's own prefix is not itself an option key.
        EXPECT_EQ(FindOptionKey(group->group), nullptr);
        // Looking a group up returns the very same entry object, compared by pointer.
        EXPECT_EQ(FindStockGroup(*group), group);
        // Each field key's name is the group prefix plus the field suffix; for example, prefix
        // ST_IOS with WIGHT gives ST_IOSWIGHT.
        const std::pair<OptionKey, const char*> fields[] = {
            {group->NAME, "NAME"},       {group->FNAME, "FNAME"},     {group->PPCCLR, "PPCCLR"},
            {group->CPPTYP, "CPPTYP"},   {group->TRAY, "TRAY"},       {group->PPSIZE, "PPSIZE"},
            {group->PPSIZEX, "PPSIZEX"}, {group->PPSIZEY, "PPSIZEY"}, {group->PPCLR, "PPCLR"},
            {group->PPTYP, "PPTYP"},     {group->ORDER, "ORDER"},     {group->DRILLED, "DRILLED"},
            {group->WIGHT, "WIGHT"},     {group->COAT, "COAT"},       {group->CTTYP, "CTTYP"},
        };
        for (const auto& [field, name] : fields) {
            EXPECT_EQ(field.Name(), prefix + name);
            EXPECT_NE(FindOptionKey(field), nullptr) << field;
        }
    }
    // The group whose prefix is ST_ yields the plain ST_NAME constant.
    EXPECT_EQ(stock::ST_.NAME, key::ST_NAME);
    EXPECT_EQ(stock::ST_IOS.WIGHT, key::ST_IOSWIGHT);
    // A field key is not taken for a group.
    EXPECT_EQ(FindStockGroup(key::ST_NAME), nullptr);
}

TEST(OptionKeysTest, ItemKeysNameNoOption) {
    // Item keys have names but no entry in the key table.
    for (const OptionKey& item : {itemkey::BUILD_NEW_SHEET_BACK, itemkey::OUT_LAYOUT}) {
        SCOPED_TRACE(item.Name());
        EXPECT_EQ(FindOptionKey(item), nullptr);
        ddb::CPrintOption option;
        std::string value = "1";
        // Setting a value through an item key reports failure.
        EXPECT_FALSE(SetPrintOptionByKey(item, value, option, false));
    }
}

} // namespace
