#pragma once
// The exchange between the option record and the session: which PPD keyword feeds which option and through
// which conversion, and which session field mirrors which option. One row per keyword with an option key
// (230) and one per session item (items 266..336 in 68 rows; a size pair is one row of two options).
#include "driverui/KeywordTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

enum ExchangeDirectionT : int {
    EXCHANGE_FROM_SESSION = 0, // session values into the option record
    EXCHANGE_TO_SESSION = 1,   // the option record into the session
};

enum class KeywordConversionT : std::uint8_t {
    List,          // through the keyword's value table
    Direct,        // the choice index is the value (16 bits, no bound)
    DirectPlusOne, // the value is the choice index plus 1
    Packed,        // a subfield of the packed OUT_SMX word, through the keyword's value table
};

struct KeywordExchangeRow {
    std::uint16_t Keyword;
    std::string_view OptionKey;
    KeywordConversionT Conversion;
};

inline constexpr std::size_t kKeywordExchangeCount = 230;
inline constexpr std::size_t kKeywordsWithoutOptionKey = kKeywordCount - kKeywordExchangeCount; // 35
extern const std::array<KeywordExchangeRow, kKeywordExchangeCount> KeywordExchangeTable;
// The row of a keyword, or null for the keywords without an option key.
const KeywordExchangeRow* FindKeywordExchange(int keyword) noexcept;

enum class SessionItemConversionT : std::uint8_t {
    Flag,           // record: 1 when the session value is non-zero; session: the record value
    Copy,           // 32 bits both ways
    TiffResolution, // record: clamped to 1..1200 (-1 passes); session: the record value
    Text,           // record: cut to its field; session: at most Width bytes, the rest zero
};

struct SessionItemRow {
    std::uint16_t Item; // KeywordIdT 266..336
    std::string_view OptionKey;
    std::string_view OptionKey2; // the second option of a size pair
    std::uint16_t Session;       // offset of the session field in SessionRecord
    std::uint16_t Session2;
    SessionItemConversionT Conversion;
    std::uint16_t Width; // bytes of a text exchanged
    std::int32_t Default;
    std::int32_t Default2;
};

inline constexpr int kFirstSessionItem = 266;
inline constexpr int kLastSessionItem = 336;
inline constexpr std::size_t kSessionItemRowCount = 68;
extern const std::array<SessionItemRow, kSessionItemRowCount> SessionItemTable;
const SessionItemRow* FindSessionItem(int item) noexcept;

// Whether the plug-in carries the option between the settings window and the job: a keyword row or a session
// item names it (the rest of the record never reaches the session, the DEVMODE part or the job).
bool IsCarriedOptionKey(std::string_view key) noexcept;
