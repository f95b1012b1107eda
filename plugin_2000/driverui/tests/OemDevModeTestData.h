#pragma once
// Builders shared by the DEVMODE tests: parts with chosen fields, complete DEVMODEs as the spooler stores
// them and a scripted stand-in for the printer's outside world.
#include "driverkit/PsDriverDevMode.h"
#include "driverui/OemDevModeFields.h"
#include "driverui/OemDevModeHandler.h"

#include <cstring>
#include <map>
#include <optional>
#include <string>

namespace devmode_test {

inline COEMDevMode DefaultPart() {
    COEMDevMode part;
    std::memset(&part, 0xCC, sizeof part); // alignment bytes keep whatever they held
    part.SetDefaults(kOemDevModeSize);
    return part;
}

inline std::string Bytes(const COEMDevMode& part) {
    return std::string(reinterpret_cast<const char*>(&part), sizeof part);
}

// A complete wide DEVMODE: public part, the driver's private part, then `oemPart` (the last bytes).
inline std::string CompleteDevMode(const std::string& oemPart) {
    std::string devmode(driverkit::kDevModeWSize + sizeof(driverkit::PsDriverPrivateDevMode), '\0');
    const std::uint16_t size = driverkit::kDevModeWSize;
    const auto extra = static_cast<std::uint16_t>(sizeof(driverkit::PsDriverPrivateDevMode) + oemPart.size());
    std::memcpy(devmode.data() + driverkit::kDevModeWSizeOffset, &size, 2);
    std::memcpy(devmode.data() + driverkit::kDevModeWDriverExtraOffset, &extra, 2);
    return devmode + oemPart;
}

inline COEMDevMode IcCardPart(std::uint32_t useIcCard, std::uint32_t useIcCardId, const char* user,
                              const char* pass, const char* account) {
    COEMDevMode part = DefaultPart();
    part.m_UseIcCard = useIcCard;
    part.m_UseIcCardId = useIcCardId;
    part.SetUseICUserIDCont(user);
    part.SetUseICUserIDPass(pass);
    part.SetUseICAccountID(account);
    return part;
}

// The printer's outside world as a test scripts it; counts the calls a test may want to see.
struct FakePrinters : CPrinterAccess {
    std::optional<PrinterInfo2> Info = PrinterInfo2{"Morvek Test", L"Morvek Test", false, 0};
    std::optional<std::string> Saved;
    std::optional<std::string> UserDefault;
    std::optional<std::string> GlobalDefault;
    bool Marker = false;
    std::optional<std::string> UserName;
    mutable int SavedReads = 0;
    mutable int UserDefaultReads = 0;

    std::optional<PrinterInfo2> ReadPrinterInfo2(void*) const override { return Info; }
    std::optional<std::string> ReadSavedDevMode(const PrinterInfo2&) const override {
        ++SavedReads;
        return Saved;
    }
    std::optional<std::string> ReadUserDefaultDevMode(void*) const override {
        ++UserDefaultReads;
        return UserDefault;
    }
    std::optional<std::string> ReadGlobalDefaultDevMode(void*) const override { return GlobalDefault; }
    bool MarkerFileExists() const override { return Marker; }
    std::optional<std::string> LoggedOnUserName() const override { return UserName; }
};

} // namespace devmode_test
