#pragma once
// The settings objects of the user-interface plug-in: each carries one option record and exchanges it with
// the session registered with CSessionAccessor. CCurrentSetting works on the session's current values,
// CDefaultSetting on its default values, morvek::CFavoriteSetting on its favorite values. ReadFromSession and
// WriteToSession run every keyword (0..264) and every session item (266..336) through the virtual exchange
// operations, so one pair of loops serves all three.
//
// A settings object holds no session pointer: every access asks CSessionAccessor; with no session registered
// the values read are 0 and nothing is stored.
#include "driverui/Session.h"
#include "driverui/SettingExchange.h"
#include "optionmodel/SettingHolders.h"

#include <cstdint>

class CCurrentSetting : public CSettingInfo {
public:
    // A cleared record, then the session's current values (ReadFromSession).
    CCurrentSetting();
    CCurrentSetting(const CSettingInfo& other);

    int ReadFromSession() override;
    virtual int ExchangeKeyword(int keyword, ExchangeDirectionT direction);
    virtual int WriteToSession();
    virtual int ExchangeSessionItem(int item, ExchangeDirectionT direction);
    virtual SessionRecord* GetSession() const;
    virtual std::int32_t GetValue(int keyword) const;
    virtual void SetValue(int keyword, std::uint16_t index);

protected:
    struct NoRead {};
    explicit CCurrentSetting(NoRead) {}
};

class CDefaultSetting : public CCurrentSetting {
public:
    // All zero until the defaults file is loaded; the session is not read.
    CDefaultSetting() : CCurrentSetting(NoRead{}) {}

    // From the session: the item's fixed default; to the session: nothing.
    int ExchangeSessionItem(int item, ExchangeDirectionT direction) override;
    std::int32_t GetValue(int keyword) const override;
    void SetValue(int keyword, std::uint16_t index) override;
};

namespace morvek {

// A favorite of the plug-in: the settings library's favorite data (FavoriteRecord layout) with the exchange
// against the session's favorite values. Named apart from the library's own favorite class, whose virtual
// operations differ.
class CFavoriteSetting : public ::CFavoriteSetting {
public:
    CFavoriteSetting() = default;
    CFavoriteSetting(const CFavoriteSetting& other) = default;
    explicit CFavoriteSetting(const ::CFavoriteSetting& data) : ::CFavoriteSetting(data) {}
    CFavoriteSetting& operator=(const CFavoriteSetting&) = default;

    int ReadFromSession() override { return 1; }
    // As the current settings' exchange, except that keyword 141 (QVEdgeDensity) is not exchanged.
    virtual int ExchangeKeyword(int keyword, ExchangeDirectionT direction);
    virtual int WriteToSession();
    // As the current settings' exchange, except that the IC-card texts only come from the session and the
    // IC-card switches are not exchanged: a favorite never writes IC-card data into the session.
    virtual int ExchangeSessionItem(int item, ExchangeDirectionT direction);
    virtual void SetValue(int keyword, std::uint16_t index);
    virtual std::int32_t GetValue(int keyword) const;
    virtual SessionRecord* GetSession() const;
};

} // namespace morvek
