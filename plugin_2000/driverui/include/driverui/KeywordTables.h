#pragma once
// The PPD keywords of the session and the keyword value tables.
//
// PPDKeywordTable: the 265 PPD keywords the plug-in takes over from the driver; a name's position is its
// keyword index (the same number as the settings library's keyword ids 0..264). Names are compared byte for
// byte.
//
// Keyword value tables: for each keyword index, the option value that each driver choice index stands for
// (position = the OPTITEM selection, element = the value the option record holds). A keyword without a list
// of its own shares the list {0, 1}. The lists are constant data, built at compile time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

inline constexpr int kKeywordCount = 265;

extern const std::array<std::string_view, kKeywordCount> PPDKeywordTable;

// The keyword index of a name (searched from 264 down to 0), or -1.
int FindPPDKeyword(std::string_view name) noexcept;

// Keyword indexes whose driver item always gets selection 0: their real value is a server resource number
// kept in the private DEVMODE part.
extern const std::array<std::uint16_t, 27> ResourceKeywordIndexes;
bool IsResourceKeyword(int keyword) noexcept;

// The value list of a table id (a keyword index), or the shared list {0, 1} for any other id. Answers 1.
int GetKeywordValueTable(int tableId, std::span<const std::int32_t>& values) noexcept;
std::span<const std::int32_t> KeywordValueTable(int tableId) noexcept;
// 1 and the element at the index when the index, taken unsigned, is below the list's length; else 0 with
// `value` untouched.
int KeywordIndexToValue(int tableId, int index, std::int32_t& value) noexcept;
// 1 and the first position holding the value; else 0 with `index` untouched.
int KeywordValueToIndex(int tableId, std::int32_t value, int& index) noexcept;

// Counts of the table data (pinned by the tests): lists of their own, and keyword ids that have one.
inline constexpr std::size_t kKeywordValueListCount = 43;
std::size_t KeywordIdsWithOwnList() noexcept;
