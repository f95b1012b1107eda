// The exchange between the option record and the session: the two tables, every keyword row through its
// conversion in both directions, the session items and the three settings classes.
#include "driverui/FavoriteSetting.h"
#include "driverui/OemDevModeFields.h"
#include "optionmodel/OptionAccess.h"
#include "optionmodel/OptionKeyTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

namespace {

// A session registered with the accessor for the test's lifetime.
struct RegisteredSession {
    // The fixture owns the record and registers a raw pointer to it with the accessor singleton.
    // The settings classes reach the session only through that accessor, so the record has to be
    // registered before any CCurrentSetting is built. Construction already reads from the session,
    // as the check on the stock name in the whole-record test shows.
    RegisteredSession() : Record(std::make_unique<SessionRecord>()) {
        CSessionAccessor::GetInstance()->SetSession(Record.get());
    }
    // The destructor body runs before Record is destroyed, so the accessor drops its pointer while
    // the record still exists. The next test then starts with no registered session.
    ~RegisteredSession() { CSessionAccessor::DeleteInstance(); }
    std::unique_ptr<SessionRecord> Record;
};

// Reads a 4-byte integer at the option key's offset in the raw record bytes. memcpy is used
// because the offset need not be aligned for an int32. The key must be one FindOptionKey knows,
// since its result is dereferenced without a check.
std::int32_t RecordInt(const ddb::CPrintOption& option, std::string_view key) {
    const auto* field = optionmodel::FindOptionKey(key);
    std::int32_t value;
    std::memcpy(&value, option.m_Record.Bytes() + field->offset, sizeof value);
    return value;
}
// Writes into the record at the key's offset, the mirror of RecordInt. The tests use it to prepare
// record values before an EXCHANGE_TO_SESSION.
void SetRecordInt(ddb::CPrintOption& option, std::string_view key, std::int32_t value) {
    const auto* field = optionmodel::FindOptionKey(key);
    std::memcpy(option.m_Record.Bytes() + field->offset, &value, sizeof value);
}

TEST(SettingExchangeTables, CountsAndKeys) {
    // The 230 rows and the 35 keywords without a row add up to 265, one for each keyword number
    // 0..264.
    EXPECT_EQ(KeywordExchangeTable.size(), 230u);
    std::set<int> withoutKey;
    for (int keyword = 0; keyword < kKeywordCount; ++keyword)
        if (!FindKeywordExchange(keyword))
            withoutKey.insert(keyword);
    const std::set<int> expected{6,   7,   9,   12,  28,  39,  44,  56,  164, 209, 225, 226,
                                 228, 238, 239, 240, 241, 247, 248, 249, 250, 251, 252, 253,
                                 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264};
    EXPECT_EQ(withoutKey, expected);
    EXPECT_EQ(withoutKey.size(), kKeywordsWithoutOptionKey);
    // A duplicate keyword would make FindKeywordExchange return the earlier row, so the later row
    // would fail the identity check.
    for (const KeywordExchangeRow& row : KeywordExchangeTable) {
        EXPECT_NE(optionmodel::FindOptionKey(row.OptionKey), nullptr) << row.OptionKey;
        EXPECT_EQ(FindKeywordExchange(row.Keyword), &row); // one row per keyword
    }

    // The strictly rising item numbers prove that each item has at most one row. Three rows carry
    // an OptionKey2 and use two item numbers each, so 68 rows + 3 = 71 items.
    EXPECT_EQ(SessionItemTable.size(), 68u);
    int items = 0;
    // Starting one below kFirstSessionItem makes the first row's item at least kFirstSessionItem.
    int previous = kFirstSessionItem - 1;
    for (const SessionItemRow& row : SessionItemTable) {
        EXPECT_NE(optionmodel::FindOptionKey(row.OptionKey), nullptr) << row.OptionKey;
        EXPECT_GT(row.Item, previous); // in item order, each once
        EXPECT_EQ(FindSessionItem(row.Item), &row);
        previous = row.Item;
        items += row.OptionKey2.empty() ? 1 : 2;
    }
    EXPECT_EQ(items, 71);                     // items 266..336
    // Item 291 is the booklet width/length pair, so 292 is reached only through that row.
    EXPECT_EQ(FindSessionItem(292), nullptr); // the second half of a size pair
    EXPECT_EQ(FindSessionItem(265), nullptr);
    EXPECT_EQ(FindSessionItem(337), nullptr);
    EXPECT_EQ(FindKeywordExchange(3)->OptionKey, "CL_RGBMD");
    EXPECT_EQ(FindKeywordExchange(237)->OptionKey, "OUT_PBSTF");
}

// Every keyword with an option key, every choice index of its list: index -> option value -> index.
TEST(SettingExchange, EveryKeywordRowRoundTrips) {
    // A new CCurrentSetting is built for each index, so nothing written for an earlier index can
    // make a later lookup pass.
    RegisteredSession session;
    for (const KeywordExchangeRow& row : KeywordExchangeTable) {
        const int keyword = row.Keyword;
        const bool listed =
            row.Conversion == KeywordConversionT::List || row.Conversion == KeywordConversionT::Packed;
        // List and Packed keywords walk every index of their value table. Direct keywords are
        // tried with 0..299, which stay inside 16 bits.
        const int count = listed ? static_cast<int>(KeywordValueTable(keyword).size()) : 300;
        for (int index = 0; index < count; ++index) {
            CCurrentSetting settings;
            session.Record->Keywords[keyword].Current = index;
            settings.ExchangeKeyword(keyword, EXCHANGE_FROM_SESSION);
            // Expected stored value: for a listed keyword, the table value at that index, where
            // KeywordIndexToValue returns 1 on success. For DirectPlusOne it is index + 1. For any
            // other conversion it is the index itself.
            std::int32_t expected = index;
            if (listed) {
                ASSERT_EQ(KeywordIndexToValue(keyword, index, expected), 1);
            }
            if (row.Conversion == KeywordConversionT::DirectPlusOne)
                expected = index + 1;
            // Packed rows live in bit fields of the record. The option key's aux selects the field
            // for GetSmxField, while every other row is a plain int at the key's offset.
            const std::int32_t stored =
                row.Conversion == KeywordConversionT::Packed
                    ? settings.m_PrintOption.m_Record.GetSmxField(
                          static_cast<ddb::SmxFieldT>(optionmodel::FindOptionKey(row.OptionKey)->aux))
                    : RecordInt(settings.m_PrintOption, row.OptionKey);
            ASSERT_EQ(stored, expected) << "keyword " << keyword << " index " << index;
            // -5 is never a valid index, so a lookup that failed and left the value untouched
            // would fail the next assertion.
            session.Record->Keywords[keyword].Current = -5;
            settings.ExchangeKeyword(keyword, EXCHANGE_TO_SESSION);
            ASSERT_EQ(session.Record->Keywords[keyword].Current, index) << "keyword " << keyword;
        }
    }
}

TEST(SettingExchange, KnownConversions) {
    RegisteredSession session;
    auto& values = session.Record->Keywords;
    CCurrentSetting settings;
    auto fromSession = [&](int keyword, std::int32_t index) {
        values[keyword].Current = index;
        settings.ExchangeKeyword(keyword, EXCHANGE_FROM_SESSION);
    };
    // Sets the record value and then the -5 sentinel, so the return value shows whether the
    // exchange found an index.
    auto toSession = [&](int keyword, std::string_view key, std::int32_t value) {
        SetRecordInt(settings.m_PrintOption, key, value);
        values[keyword].Current = -5;
        settings.ExchangeKeyword(keyword, EXCHANGE_TO_SESSION);
        return values[keyword].Current;
    };
    // Keyword 0's list maps index 0 to 5, index 1 to 0 and, going by the next check, index 5 to 4.
    fromSession(0, 0);
    EXPECT_EQ(settings.m_PrintOption.m_Record.CL_GAMMA, 5);
    fromSession(0, 1);
    EXPECT_EQ(settings.m_PrintOption.m_Record.CL_GAMMA, 0);
    EXPECT_EQ(toSession(0, "CL_GAMMA", 4), 5);
    // For these two indices CL_RGBMD's list runs three above the index: index 8 gives 11 and index
    // 107 gives 110.
    fromSession(3, 8);
    EXPECT_EQ(settings.m_PrintOption.m_Record.CL_RGBMD, 11);
    fromSession(3, 107);
    EXPECT_EQ(settings.m_PrintOption.m_Record.CL_RGBMD, 110);
    for (const std::int32_t unlisted : {8, 9, 10, -1})
        EXPECT_EQ(toSession(3, "CL_RGBMD", unlisted), -5)
            << unlisted; // no index: the session keeps its value
    // An index past the list leaves the record as it was.
    fromSession(0, 6);
    // The record still holds the 4 written by toSession(0, ...), so index 6 is past the end of
    // keyword 0's list.
    EXPECT_EQ(settings.m_PrintOption.m_Record.CL_GAMMA, 4);
    // Only the low 16 bits of the record are looked up.
    EXPECT_EQ(toSession(0, "CL_GAMMA", 0x10004), 5);
    // Keyword 170 stores index 0 as 1 and reads 1 back as index 0, the plus-one direct form.
    fromSession(170, 0);
    EXPECT_EQ(RecordInt(settings.m_PrintOption, "OUT_FLDN"), 1);
    EXPECT_EQ(toSession(170, "OUT_FLDN", 1), 0);
    // Direct: no bound, 16 bits.
    EXPECT_EQ(toSession(35, "SP_FMNUM", -1), 65535);
    fromSession(35, 0x12345);
    EXPECT_EQ(RecordInt(settings.m_PrintOption, "SP_FMNUM"), 0x2345);
}

TEST(SettingExchange, PackedMixedSizeFields) {
    RegisteredSession session;
    CCurrentSetting settings;
    ddb::PrintOptionRecord& record = settings.m_PrintOption.m_Record;
    for (const auto field : {ddb::SmxFieldT::OUT_SMX, ddb::SmxFieldT::OUT_SMXFSZ, ddb::SmxFieldT::OUT_SMXFOR,
                             ddb::SmxFieldT::OUT_SMXMOR, ddb::SmxFieldT::OUT_SMXROT})
        record.SetSmxField(field, -1); // every field unset
    session.Record->Keywords[242].Current = -5;
    settings.ExchangeKeyword(242, EXCHANGE_TO_SESSION);
    EXPECT_EQ(session.Record->Keywords[242].Current, -5); // unset finds no index
    session.Record->Keywords[242].Current = 1;
    settings.ExchangeKeyword(242, EXCHANGE_FROM_SESSION);
    EXPECT_EQ(record.Get_OUT_SMX(), 1);
    EXPECT_EQ(record.Get_OUT_SMXFSZ(), -1); // the other 30 bits as they were
    EXPECT_EQ(record.Get_OUT_SMXROT(), -1);
    session.Record->Keywords[243].Current = 4;
    settings.ExchangeKeyword(243, EXCHANGE_FROM_SESSION);
    // Keyword 243 index 4 maps to the value 12 in OUT_SMXFSZ.
    EXPECT_EQ(record.Get_OUT_SMXFSZ(), 12);
    session.Record->Keywords[244].Current = 1;
    settings.ExchangeKeyword(244, EXCHANGE_FROM_SESSION);
    EXPECT_EQ(record.Get_OUT_SMXFOR(), 2); // orientation 2 reaches the record
}

// Keyword 6 is one of the keywords without an option key, and items 265 and 337 lie just outside
// the session item range. Every such call still returns 1 and changes neither the record nor the
// session value.
TEST(SettingExchange, KeywordsWithoutOptionKeyChangeNothing) {
    RegisteredSession session;
    CCurrentSetting settings;
    const ddb::CPrintOption before = settings.m_PrintOption;
    session.Record->Keywords[6].Current = 1;
    EXPECT_EQ(settings.ExchangeKeyword(6, EXCHANGE_FROM_SESSION), 1);
    EXPECT_EQ(settings.ExchangeKeyword(6, EXCHANGE_TO_SESSION), 1);
    EXPECT_EQ(std::memcmp(&before.m_Record, &settings.m_PrintOption.m_Record, sizeof before.m_Record), 0);
    EXPECT_EQ(session.Record->Keywords[6].Current, 1);
    EXPECT_EQ(settings.ExchangeSessionItem(265, EXCHANGE_FROM_SESSION), 1);
    EXPECT_EQ(settings.ExchangeSessionItem(337, EXCHANGE_TO_SESSION), 1);
    EXPECT_EQ(settings.ExchangeKeyword(265, EXCHANGE_TO_SESSION), 1);
}

TEST(SettingExchange, SessionItems) {
    RegisteredSession session;
    SessionRecord& r = *session.Record;
    CCurrentSetting settings;
    ddb::CPrintOption& option = settings.m_PrintOption;

    struct TiffCase {
        std::uint32_t session;
        std::int32_t record;
    };
    // The cases pin the TIFF mapping: 0 gives 1, 5000 gives 1200, all bits set gives -1, and 600
    // passes unchanged.
    for (const TiffCase c :
         {TiffCase{0, 1}, TiffCase{5000, 1200}, TiffCase{0xFFFFFFFF, -1}, TiffCase{600, 600}}) {
        r.TIFFResolution = c.session;
        settings.ExchangeSessionItem(267, EXCHANGE_FROM_SESSION);
        EXPECT_EQ(option.m_Record.SP_TFDPI, c.record) << c.session;
    }
    r.TwoCPressSimCPlate = 7;
    // The session's plate value 7 arrives in the record as 1.
    settings.ExchangeSessionItem(268, EXCHANGE_FROM_SESSION);
    EXPECT_EQ(RecordInt(option, "OT_2CPS_C"), 1);

    // With no terminator in the session field, the copy into USR_NAME stops at 31 bytes.
    std::memset(r.UserName, 'u', sizeof r.UserName); // fills the field, no terminator
    settings.ExchangeSessionItem(286, EXCHANGE_FROM_SESSION);
    EXPECT_EQ(option.m_Extension.USR_NAME.View(), std::string(31, 'u'));

    // 32 characters fill the session's continuation ID, so only 32 bytes are compared. Item 331
    // leaves the password field untouched.
    option.m_Record.Set_OT_USEICUC(std::string(32, 'c'));
    settings.ExchangeSessionItem(331, EXCHANGE_TO_SESSION);
    EXPECT_EQ(std::string(r.UseICUserIDCont, 32), std::string(32, 'c'));
    EXPECT_EQ(r.UseICUserIDPass[0], '\0');

    AssignFieldText(r.MemoComment, sizeof r.MemoComment, "memo");
    settings.ExchangeSessionItem(284, EXCHANGE_FROM_SESSION);
    EXPECT_EQ(option.m_Record.MEMO_CMT.View(), "memo");
    // A text written from the session also marks the record's text field as changed.
    EXPECT_TRUE(option.m_Record.IsTextChanged(ddb::TextFieldT::MEMO_CMT));

    // Byte 512 is set first so the check can show that a copy of 512 characters stops at index
    // 511.
    r.BannerSheetComment[512] = 'z';
    option.m_Record.Set_BS_COMMENT(std::string(512, 'b'));
    settings.ExchangeSessionItem(310, EXCHANGE_TO_SESSION);
    EXPECT_EQ(r.BannerSheetComment[511], 'b');
    EXPECT_EQ(r.BannerSheetComment[512], 'z'); // its last byte is left alone

    r.BookletCustomWidth = 33020;
    r.BookletCustomLength = 48800;
    // Item 291 is a pair, so one exchange fills both OUT_BKLX and OUT_BKLY.
    settings.ExchangeSessionItem(291, EXCHANGE_FROM_SESSION);
    EXPECT_EQ(RecordInt(option, "OUT_BKLX"), 33020);
    EXPECT_EQ(RecordInt(option, "OUT_BKLY"), 48800);
    r.PrintPositions[2] = static_cast<std::int32_t>(-150);
    settings.ExchangeSessionItem(280, EXCHANGE_FROM_SESSION);
    EXPECT_EQ(RecordInt(option, "OUT_PPRW"), -150);
}

// Every session item row: record value -> session field -> record value.
TEST(SettingExchange, EverySessionItemRowRoundTrips) {
    RegisteredSession session;
    for (const SessionItemRow& row : SessionItemTable) {
        CCurrentSetting settings;
        ddb::CPrintOption& option = settings.m_PrintOption;
        const std::string text = "item " + std::to_string(row.Item);
        // Flags get 1 and the TIFF row gets 300, a value its mapping keeps. Every other row gets
        // 10000 + item, so a row that read another row's field would show the wrong number.
        const std::int32_t value = row.Conversion == SessionItemConversionT::Flag ? 1
                                   : row.Conversion == SessionItemConversionT::TiffResolution
                                       ? 300
                                       : 10000 + row.Item;
        if (row.Conversion == SessionItemConversionT::Text) {
            std::string copy = text;
            ASSERT_TRUE(SetPrintOptionByKey(row.OptionKey, copy, option, false)) << row.OptionKey;
        } else {
            SetRecordInt(option, row.OptionKey, value);
            if (!row.OptionKey2.empty())
                SetRecordInt(option, row.OptionKey2, value + 1);
        }
        settings.ExchangeSessionItem(row.Item, EXCHANGE_TO_SESSION);
        // back is built from a CDefaultSetting, so the value it reads can only have come through
        // the session field.
        CCurrentSetting back(CDefaultSetting{});
        back.ExchangeSessionItem(row.Item, EXCHANGE_FROM_SESSION);
        if (row.Conversion == SessionItemConversionT::Text) {
            EXPECT_EQ(GetPrintOptionByKey(row.OptionKey, back.m_PrintOption, false), text) << row.Item;
        } else {
            EXPECT_EQ(RecordInt(back.m_PrintOption, row.OptionKey), value) << row.Item;
            if (!row.OptionKey2.empty()) {
                EXPECT_EQ(RecordInt(back.m_PrintOption, row.OptionKey2), value + 1) << row.Item;
            }
        }
    }
}

TEST(SettingExchange, WholeRecordRoundTripsThroughTheSession) {
    RegisteredSession session;
    SessionRecord& r = *session.Record;
    // keyword % list size keeps every index inside its keyword's list.
    for (int keyword = 0; keyword < kKeywordCount; ++keyword)
        r.Keywords[keyword].Current = keyword % static_cast<int>(KeywordValueTable(keyword).size());
    AssignFieldText(r.JobName, sizeof r.JobName, "not an item");
    AssignFieldText(r.StockNames[8], 510, "stock");
    r.QRThreshold = 99;
    CCurrentSetting settings;
    // Constructing the settings has already read the session: stock name 8 appears as ST_IOS.NAME.
    EXPECT_EQ(settings.m_PrintOption.m_Record.ST_IOS.NAME.View(), "stock");
    const auto before = std::make_unique<SessionRecord>(r);
    // Clearing the keywords, the threshold and the stock names means WriteToSession alone must
    // restore them.
    std::memset(r.Keywords, 0, sizeof r.Keywords);
    r.QRThreshold = 0;
    std::memset(r.StockNames, 0, sizeof r.StockNames);
    EXPECT_EQ(settings.WriteToSession(), 1);
    for (const KeywordExchangeRow& row : KeywordExchangeTable)
        EXPECT_EQ(r.Keywords[row.Keyword].Current, before->Keywords[row.Keyword].Current) << row.Keyword;
    EXPECT_EQ(r.QRThreshold, 99u);
    EXPECT_STREQ(r.StockNames[8], "stock");
}

// CDefaultSetting starts with a zero record, unlike CCurrentSetting.
TEST(DefaultSetting, StartsZeroAndWritesOnlyTheDefaults) {
    RegisteredSession session;
    SessionRecord& r = *session.Record;
    CDefaultSetting defaults;
    EXPECT_EQ(defaults.m_PrintOption.m_Record.SP_TFDPI, 0);
    EXPECT_EQ(RecordInt(defaults.m_PrintOption, "OUT_BKLN"), 0);

    r.Keywords[0].Default = 2;
    r.TIFFResolution = 300;
    // Keywords are read from the session's Default values: index 2 of keyword 0 is the value 1.
    // Session items take their rows' fixed defaults instead, so SP_TFDPI is 600 although the
    // session holds 300.
    EXPECT_EQ(defaults.ReadFromSession(), 1);
    EXPECT_EQ(defaults.m_PrintOption.m_Record.CL_GAMMA, 1);   // from the session's default value
    EXPECT_EQ(defaults.m_PrintOption.m_Record.SP_TFDPI, 600); // the item's fixed default
    EXPECT_EQ(RecordInt(defaults.m_PrintOption, "OT_QRTHRES"), 128);
    EXPECT_EQ(RecordInt(defaults.m_PrintOption, "OUT_IMPSIZEY"), 42000);
    EXPECT_TRUE(defaults.m_PrintOption.m_Record.IsTextChanged(ddb::TextFieldT::USR_COMT));

    AssignFieldText(r.Comment, sizeof r.Comment, "stays");
    defaults.m_PrintOption.m_Record.CL_GAMMA = 4;
    r.Keywords[0].Current = 3;
    // Only the Default values are written: CL_GAMMA 4 becomes index 5. Current, the comment and
    // the TIFF resolution keep their values.
    EXPECT_EQ(defaults.WriteToSession(), 1);
    EXPECT_EQ(r.Keywords[0].Default, 5);
    EXPECT_EQ(r.Keywords[0].Current, 3);
    EXPECT_STREQ(r.Comment, "stays");
    EXPECT_EQ(r.TIFFResolution, 300u);
}

// The fixed defaults of the session items are the private DEVMODE part's own defaults.
TEST(DefaultSetting, ItemDefaultsAgreeWithTheDevModeDefaults) {
    // Each entry pairs a session item number with the names of the DEVMODE fields it mirrors.
    // field2 is only set for the width/length pair items.
    struct Mirror {
        int item;
        const char* field;
        const char* field2;
    };
    const Mirror mirrors[] = {
        {266, "TwoCPressSimulation", nullptr},
        {267, "TIFFResolution", nullptr},
        {276, "SeparatorsSets", nullptr},
        {277, "BookletNumberOfSheets", nullptr},
        {278, "PrintPositionForSurfaceWidth", nullptr},
        {282, "WarningTotalAmount", nullptr},
        {283, "HairlineWidth", nullptr},
        {291, "BookletCustomWidth", "BookletCustomLength"},
        {293, "BookletBindingMargin", nullptr},
        {299, "PrintPositionForReverseLengthMag", nullptr},
        {300, "RepeatPrintCustomWidth", "RepeatPrintCustomLength"},
        {305, "RepeatPrintMarginLength", nullptr},
        {307, "ImpositionCustomWidth", "ImpositionCustomLength"},
        {311, "BookletTrimmerFinishedSize", nullptr},
        {312, "ImpositionTrimmerFinishedSize", nullptr},
        {313, "TrimmerFinishedSize", nullptr},
        {314, "MediaTypeSequence", nullptr},
        {315, "MediaTypeWeight2", nullptr},
        {316, "TwoCPressSimSpotPlate", nullptr},
        {329, "SaveFileKind", nullptr},
        {330, "QRThreshold", nullptr},
        {334, "m_UseIcCard", nullptr},
        {336, "m_A4A3SMix", nullptr},
    };
    for (const Mirror& mirror : mirrors) {
        const SessionItemRow* row = FindSessionItem(mirror.item);
        const OemDevModeField* field = FindOemDevModeField(mirror.field);
        ASSERT_TRUE(row && field) << mirror.item;
        // The row's defaults are signed, so they are cast to compare with the DEVMODE field's
        // unsigned default.
        EXPECT_EQ(static_cast<std::uint32_t>(row->Default), field->Default) << mirror.field;
        if (mirror.field2) {
            const OemDevModeField* second = FindOemDevModeField(mirror.field2);
            ASSERT_TRUE(second);
            EXPECT_EQ(static_cast<std::uint32_t>(row->Default2), second->Default) << mirror.field2;
        }
    }
}

TEST(FavoriteSettingExchange, UsesFavoriteValuesAndKeepsIcCardDataOutOfTheSession) {
    RegisteredSession session;
    SessionRecord& r = *session.Record;
    morvek::CFavoriteSetting favorite;
    const ddb::CPrintOption before = favorite.m_PrintOption;
    // Reading from a fresh session leaves the favorite record byte for byte as it was.
    EXPECT_EQ(favorite.ReadFromSession(), 1);
    EXPECT_EQ(std::memcmp(&before.m_Record, &favorite.m_PrintOption.m_Record, sizeof before.m_Record), 0);

    favorite.m_PrintOption.m_Record.CL_GAMMA = 4;
    SetRecordInt(favorite.m_PrintOption, "OT_EGDN", 1);
    SetRecordInt(favorite.m_PrintOption, "OT_USEICC", 1);
    favorite.m_PrintOption.m_Record.Set_OT_USEICAID("card");
    r.Favorites[141] = 0;
    // Favorites receive list indices: CL_GAMMA 4 becomes index 5 in Favorites[0], while
    // Keywords[0].Current stays 0.
    EXPECT_EQ(favorite.WriteToSession(), 1);
    EXPECT_EQ(r.Favorites[0], 5);
    EXPECT_EQ(r.Keywords[0].Current, 0);
    EXPECT_EQ(r.Favorites[141], 0); // edge density is not exchanged
    // The IC-card flag and account ID are not written into the session.
    EXPECT_EQ(r.m_UseIcCard, 0u);
    EXPECT_STREQ(r.UseICAccountID, "");

    AssignFieldText(r.UseICAccountID, sizeof r.UseICAccountID, "session card");
    r.m_UseIcCard = 1;
    // Read from the session, item 333 copies the session's account ID into the record.
    favorite.ExchangeSessionItem(333, EXCHANGE_FROM_SESSION);
    favorite.ExchangeSessionItem(334, EXCHANGE_FROM_SESSION);
    EXPECT_EQ(favorite.m_PrintOption.m_Record.OT_USEICAID.View(), "session card");
    EXPECT_EQ(RecordInt(favorite.m_PrintOption, "OT_USEICC"), 1); // left as it was
}

TEST(SettingExchange, WithoutARegisteredSessionNothingIsTouched) {
    // No session is registered, so construction reads nothing and the record keeps its initial
    // CL_GAMMA. Writing still reports 1.
    CSessionAccessor::DeleteInstance();
    CCurrentSetting settings;                               // reads nothing
    EXPECT_EQ(settings.m_PrintOption.m_Record.CL_GAMMA, 5); // index 0 of the list
    EXPECT_EQ(settings.WriteToSession(), 1);
    // Deleting again means the next test does not inherit whatever accessor instance this test
    // left behind.
    CSessionAccessor::DeleteInstance();
}

} // namespace
