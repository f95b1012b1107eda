/*
 * Moves print option values between a CPrintOption record and the driver session, in either
 * direction. Keywords go through their table's conversion and the settings class's GetValue and
 * SetValue, which reach the session accessor's current, default or favorite values. Session items
 * are read and written as raw bytes at table offsets inside the SessionRecord. Fields() resolves
 * every option key to its record field once, and every exchange uses that result. ExchangeAll
 * sends every keyword and then every session item through the class's ExchangeKeyword and
 * ExchangeSessionItem; the three classes here differ in those hooks and in which accessor values
 * they use.
 */
#include "driverui/FavoriteSetting.h"

#include "optionmodel/OptionKeyTable.h"
#include "platform/CodePage.h"

#include <array>
#include <cstring>

namespace {

using optionmodel::OptionKeyInfo;
using optionmodel::OptionKindT;

// The option keys of both tables, resolved once to their fields.
struct ResolvedFields {
    // Indexed by keyword id. Ids without a row in KeywordExchangeTable, and keys FindOptionKey
    // does not resolve, stay null, and the exchanges skip them.
    std::array<const OptionKeyInfo*, kKeywordCount> keywords{};
    std::array<const OptionKeyInfo*, kSessionItemRowCount> items{};
    // Set only for rows with a second option key; Copy rows and the defaults use it.
    std::array<const OptionKeyInfo*, kSessionItemRowCount> items2{};
};
const ResolvedFields& Fields() {
    // A static local, so the tables are resolved on first use and never again.
    static const ResolvedFields fields = [] {
        ResolvedFields resolved;
        for (const KeywordExchangeRow& row : KeywordExchangeTable)
            resolved.keywords[row.Keyword] = optionmodel::FindOptionKey(row.OptionKey);
        for (std::size_t i = 0; i < SessionItemTable.size(); ++i) {
            resolved.items[i] = optionmodel::FindOptionKey(SessionItemTable[i].OptionKey);
            if (!SessionItemTable[i].OptionKey2.empty())
                resolved.items2[i] = optionmodel::FindOptionKey(SessionItemTable[i].OptionKey2);
        }
        return resolved;
    }();
    return fields;
}

std::size_t RowIndex(const SessionItemRow& row) {
    // Valid only for a row that lies inside SessionItemTable, as FindSessionItem's result does.
    // The index addresses both items and items2.
    return static_cast<std::size_t>(&row - SessionItemTable.data());
}

std::int32_t ReadInt(const ddb::CPrintOption& option, const OptionKeyInfo& field) {
    std::int32_t value;
    // memcpy reads the 4 bytes at the field offset without the record having to be aligned for
    // int32_t.
    std::memcpy(&value, option.m_Record.Bytes() + field.offset, sizeof value);
    return value;
}
void WriteInt(ddb::CPrintOption& option, const OptionKeyInfo& field, std::int32_t value) {
    std::memcpy(option.m_Record.Bytes() + field.offset, &value, sizeof value);
}
ddb::SmxFieldT SmxField(const OptionKeyInfo& field) {
    // For Packed keywords, aux holds the packed field's number.
    return static_cast<ddb::SmxFieldT>(field.aux);
}

std::uint32_t ReadSession(const SessionRecord& session, std::uint16_t offset) {
    std::uint32_t value;
    // offset is a byte offset into the record, taken from the session item table.
    std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&session) + offset, sizeof value);
    return value;
}
void WriteSession(SessionRecord& session, std::uint16_t offset, std::uint32_t value) {
    std::memcpy(reinterpret_cast<std::uint8_t*>(&session) + offset, &value, sizeof value);
}

// Sets a record text, cut to its field less one byte at a character boundary and marked changed (the user
// texts of the extension carry no mark).
void SetRecordText(ddb::CPrintOption& option, const OptionKeyInfo& field, std::string_view text) {
    if (field.kind == OptionKindT::ExtensionText) {
        // For extension texts, aux is the field's size. The offset picks which user text is set,
        // and any offset other than USR_NAME's is taken as USR_ACNT.
        const std::string cut = platform::TruncateText(text, field.aux - 1u);
        if (field.offset == offsetof(ddb::PrintOptionExtension, USR_NAME))
            option.m_Extension.Set_USR_NAME(cut);
        else
            option.m_Extension.Set_USR_ACNT(cut);
        return;
    }
    const auto index = static_cast<ddb::TextFieldT>(field.aux);
    // Other texts keep their TextFieldT number in aux, which also indexes TextFieldTable for the
    // size; for a field of size 32, at most 31 bytes are kept.
    const std::size_t size = ddb::TextFieldTable[field.aux].size;
    option.m_Record.SetText(index, text.substr(0, platform::FitBytes(text, size - 1)));
}
std::string_view GetRecordText(const ddb::CPrintOption& option, const OptionKeyInfo& field) {
    if (field.kind == OptionKindT::ExtensionText)
        return field.offset == offsetof(ddb::PrintOptionExtension, USR_NAME)
                   ? option.m_Extension.USR_NAME.View()
                   : option.m_Extension.USR_ACNT.View();
    return option.m_Record.GetText(static_cast<ddb::TextFieldT>(field.aux));
}

// One keyword through its conversion. Get and Set are the settings class's GetValue and SetValue.
template <typename Settings>
void ExchangeKeywordValue(Settings& settings, ddb::CPrintOption& option, int keyword,
                          ExchangeDirectionT direction) {
    const KeywordExchangeRow* row = FindKeywordExchange(keyword);
    // The row lookup guards the Fields() index. An unknown keyword or an unresolved key leaves
    // both sides unchanged.
    const OptionKeyInfo* field = row ? Fields().keywords[static_cast<std::size_t>(keyword)] : nullptr;
    if (!field)
        return;
    // Toward the session, the record value is converted and stored through SetValue. From the
    // session, GetValue is converted and written into the record.
    const bool toSession = direction == EXCHANGE_TO_SESSION;
    switch (row->Conversion) {
        case KeywordConversionT::List: {
            if (toSession) {
                int index = 0;
                // Only the low 16 bits are looked up, and a value missing from the keyword's list
                // leaves the session unchanged. Example with the list {1, 3, 4, 0}: a record value
                // of 4 becomes index 2, and index 2 turns back into 4.
                if (KeywordValueToIndex(keyword, static_cast<std::int32_t>(ReadInt(option, *field) & 0xFFFF),
                                        index))
                    settings.SetValue(keyword, static_cast<std::uint16_t>(index));
            } else {
                std::int32_t value = 0;
                // An index past the list's end leaves the record value as it was.
                if (KeywordIndexToValue(keyword, settings.GetValue(keyword) & 0xFFFF, value))
                    WriteInt(option, *field, value);
            }
            break;
        }
        case KeywordConversionT::Direct:
            if (toSession)
                settings.SetValue(keyword, static_cast<std::uint16_t>(ReadInt(option, *field)));
            else
                WriteInt(option, *field, settings.GetValue(keyword) & 0xFFFF);
            break;
        case KeywordConversionT::DirectPlusOne:
            if (toSession)
                settings.SetValue(keyword, static_cast<std::uint16_t>(ReadInt(option, *field) - 1));
            else
                WriteInt(option, *field, (settings.GetValue(keyword) & 0xFFFF) + 1);
            break;
        case KeywordConversionT::Packed: {
            const ddb::SmxFieldT smx = SmxField(*field);
            if (toSession) {
                // Packed values are read with GetSmxField, and a stored -1 is looked up as 0xFFFF.
                const std::int32_t stored = option.m_Record.GetSmxField(smx);
                int index = 0;
                if (KeywordValueToIndex(keyword, stored == -1 ? 0xFFFF : stored, index))
                    settings.SetValue(keyword, static_cast<std::uint16_t>(index));
            } else {
                std::int32_t value = 0;
                if (KeywordIndexToValue(keyword, settings.GetValue(keyword) & 0xFFFF, value))
                    option.m_Record.SetSmxField(smx, value);
            }
            break;
        }
    }
}

// With Both, the items matched by IsIcCardText and IsIcCardSwitch are exchanged like any other
// item; FavoriteRule limits them.
enum class IcCardRuleT { Both, FavoriteRule };

bool IsIcCardText(int item) {
    return item >= 331 && item <= 333;
}
bool IsIcCardSwitch(int item) {
    return item == 334 || item == 335;
}

void ExchangeSessionItemValue(ddb::CPrintOption& option, SessionRecord* session, int item,
                              ExchangeDirectionT direction, IcCardRuleT rule) {
    const SessionItemRow* row = FindSessionItem(item);
    if (!row || !session)
        return;
    // Under FavoriteRule, items 334 and 335 are never exchanged, and items 331 to 333 only pass
    // from the session into the record, so applying a favorite leaves their session values as they
    // are.
    if (rule == IcCardRuleT::FavoriteRule &&
        (IsIcCardSwitch(item) || (IsIcCardText(item) && direction == EXCHANGE_TO_SESSION)))
        return;
    const OptionKeyInfo* field = Fields().items[RowIndex(*row)];
    if (!field)
        return;
    const bool toSession = direction == EXCHANGE_TO_SESSION;
    switch (row->Conversion) {
        case SessionItemConversionT::Flag:
            if (toSession)
                WriteSession(*session, row->Session, static_cast<std::uint32_t>(ReadInt(option, *field)));
            else
                WriteInt(option, *field, ReadSession(*session, row->Session) != 0 ? 1 : 0);
            break;
        case SessionItemConversionT::Copy: {
            // The second field is exchanged with Session2 only when the row has a second key.
            const OptionKeyInfo* second = Fields().items2[RowIndex(*row)];
            if (toSession) {
                WriteSession(*session, row->Session, static_cast<std::uint32_t>(ReadInt(option, *field)));
                if (second)
                    WriteSession(*session, row->Session2,
                                 static_cast<std::uint32_t>(ReadInt(option, *second)));
            } else {
                WriteInt(option, *field, static_cast<std::int32_t>(ReadSession(*session, row->Session)));
                if (second)
                    WriteInt(option, *second,
                             static_cast<std::int32_t>(ReadSession(*session, row->Session2)));
            }
            break;
        }
        case SessionItemConversionT::TiffResolution:
            if (toSession)
                WriteSession(*session, row->Session, static_cast<std::uint32_t>(ReadInt(option, *field)));
            else
                option.m_Record.Set_SP_TFDPI(static_cast<std::int32_t>(ReadSession(*session, row->Session)));
            break;
        case SessionItemConversionT::Text: {
            char* text = reinterpret_cast<char*>(session) + row->Session;
            if (toSession) {
                const std::string_view value = GetRecordText(option, *field);
                // The session field is zero-filled first so a shorter text leaves no old bytes
                // behind, and texts longer than Width are cut to Width bytes.
                std::memset(text, 0, row->Width);
                std::memcpy(text, value.data(), std::min<std::size_t>(value.size(), row->Width));
            } else {
                // FieldText reads at most Width bytes, and SetRecordText then cuts the text again
                // to fit the record field.
                SetRecordText(option, *field, platform::FieldText(text, row->Width));
            }
            break;
        }
    }
}

template <typename Settings> int ExchangeAll(Settings& settings, ExchangeDirectionT direction) {
    // Every call is made even after one returns something other than 1. The result is 1 only when
    // all calls return 1, which every ExchangeKeyword and ExchangeSessionItem shown here does.
    int result = 1;
    for (int keyword = 0; keyword < kKeywordCount; ++keyword)
        result &= settings.ExchangeKeyword(keyword, direction) == 1 ? 1 : 0;
    // Session item numbers continue after the keyword ids, up to and including kLastSessionItem.
    for (int item = kKeywordCount; item <= kLastSessionItem; ++item)
        result &= settings.ExchangeSessionItem(item, direction) == 1 ? 1 : 0;
    return result;
}

SessionRecord* RegisteredSession() {
    CSessionAccessor* accessor = CSessionAccessor::GetInstance();
    // Null when no accessor is registered; the item exchanges then do nothing.
    return accessor ? accessor->GetSession() : nullptr;
}

} // namespace

// CCurrentSetting

CCurrentSetting::CCurrentSetting() {
    // Fills the record from the session as soon as the object exists. The qualified call runs this
    // class's ReadFromSession.
    CCurrentSetting::ReadFromSession();
}

// The copy takes the other's record as it is, without reading the session.
CCurrentSetting::CCurrentSetting(const CSettingInfo& other) : CSettingInfo(other) {}

int CCurrentSetting::ReadFromSession() {
    return ExchangeAll(*this, EXCHANGE_FROM_SESSION);
}

int CCurrentSetting::WriteToSession() {
    return ExchangeAll(*this, EXCHANGE_TO_SESSION);
}

int CCurrentSetting::ExchangeKeyword(int keyword, ExchangeDirectionT direction) {
    ExchangeKeywordValue(*this, m_PrintOption, keyword, direction);
    return 1;
}

int CCurrentSetting::ExchangeSessionItem(int item, ExchangeDirectionT direction) {
    ExchangeSessionItemValue(m_PrintOption, GetSession(), item, direction, IcCardRuleT::Both);
    return 1;
}

SessionRecord* CCurrentSetting::GetSession() const {
    return RegisteredSession();
}

std::int32_t CCurrentSetting::GetValue(int keyword) const {
    CSessionAccessor* accessor = CSessionAccessor::GetInstance();
    // Without an accessor every keyword reads as 0, which List and Packed keywords then look up as
    // index 0.
    return accessor ? accessor->GetCurrent(keyword) : 0;
}

void CCurrentSetting::SetValue(int keyword, std::uint16_t index) {
    if (CSessionAccessor* accessor = CSessionAccessor::GetInstance())
        accessor->SetCurrent(keyword, index);
}

// CDefaultSetting

int CDefaultSetting::ExchangeSessionItem(int item, ExchangeDirectionT direction) {
    const SessionItemRow* row = FindSessionItem(item);
    // Defaults are only ever read into the record. The session is neither read nor written, and
    // the table's defaults stand in its place.
    if (!row || direction != EXCHANGE_FROM_SESSION)
        return 1;
    const std::size_t index = RowIndex(*row);
    const OptionKeyInfo* field = Fields().items[index];
    if (!field)
        return 1;
    // Text items default to an empty text.
    if (row->Conversion == SessionItemConversionT::Text) {
        SetRecordText(m_PrintOption, *field, "");
        return 1;
    }
    WriteInt(m_PrintOption, *field, row->Default);
    // The second default is written only for rows with a second key.
    if (const OptionKeyInfo* second = Fields().items2[index])
        WriteInt(m_PrintOption, *second, row->Default2);
    return 1;
}

std::int32_t CDefaultSetting::GetValue(int keyword) const {
    CSessionAccessor* accessor = CSessionAccessor::GetInstance();
    return accessor ? accessor->GetDefault(keyword) : 0;
}

void CDefaultSetting::SetValue(int keyword, std::uint16_t index) {
    if (CSessionAccessor* accessor = CSessionAccessor::GetInstance())
        accessor->SetDefault(keyword, index);
}

// morvek::CFavoriteSetting

namespace morvek {

namespace {
constexpr int kEdgeDensityKeyword = 141;
} // namespace

int CFavoriteSetting::ExchangeKeyword(int keyword, ExchangeDirectionT direction) {
    // Keyword 141 is left out in both directions, so a favorite neither takes it from the session
    // nor gives it to the session.
    if (keyword != kEdgeDensityKeyword)
        ExchangeKeywordValue(*this, m_PrintOption, keyword, direction);
    return 1;
}

int CFavoriteSetting::WriteToSession() {
    // The same walk as CCurrentSetting::WriteToSession, but with this class's hooks: keyword 141
    // is skipped and FavoriteRule applies to session items.
    return ExchangeAll(*this, EXCHANGE_TO_SESSION);
}

int CFavoriteSetting::ExchangeSessionItem(int item, ExchangeDirectionT direction) {
    ExchangeSessionItemValue(m_PrintOption, GetSession(), item, direction, IcCardRuleT::FavoriteRule);
    return 1;
}

void CFavoriteSetting::SetValue(int keyword, std::uint16_t index) {
    if (CSessionAccessor* accessor = CSessionAccessor::GetInstance())
        accessor->SetFavorite(keyword, index);
}

std::int32_t CFavoriteSetting::GetValue(int keyword) const {
    CSessionAccessor* accessor = CSessionAccessor::GetInstance();
    return accessor ? accessor->GetFavorite(keyword) : 0;
}

SessionRecord* CFavoriteSetting::GetSession() const {
    return RegisteredSession();
}

} // namespace morvek
