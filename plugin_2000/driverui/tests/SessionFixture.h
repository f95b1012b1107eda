/*
 * Builds a printer driver that the session under test works against. CFakeDriver owns the option
 * items, their types, the PPD feature data, the OEM part and the public DEVMODE, and Params hands
 * pointers to all of them to the session. TakeOver creates a SessionRecord that points back at the
 * driver and at the static Update, runs HidePrinterSetting, and wraps the record in a CSession.
 * Update logs every call into Calls and answers with Answer. Items must be added before Params or
 * TakeOver, since the session gets pointers into the containers.
 */
#pragma once
// A driver for session tests: option items for chosen PPD features and standard settings, the document's
// DEVMODE parts, a printer whose default DEVMODE can be missing, and a record of every item update the
// session reports to the driver.
#include "driverkit/PsDriverDevMode.h"
#include "driverui/OemDevModeFields.h"
#include "driverui/OemDevModeHandler.h"
#include "driverui/Session.h"

#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sessiontest {

// `selection` is copied from the item at the time of the call, because the session may change the
// item's Sel afterwards.
struct UpdateCall {
    OPTITEM* item;
    std::int32_t selection;
    std::uint32_t previous;
    std::uint32_t mode;
};

// Printer info and the saved DEVMODE always come back empty, and the marker file never exists.
// Only the user and global defaults and the user name vary by test.
class CFakePrinterAccess final : public CPrinterAccess {
public:
    std::optional<std::string> UserDefault;
    std::optional<std::string> GlobalDefault;
    std::optional<std::string> UserName = std::string("alice");

    std::optional<PrinterInfo2> ReadPrinterInfo2(void*) const override { return std::nullopt; }
    std::optional<std::string> ReadSavedDevMode(const PrinterInfo2&) const override { return std::nullopt; }
    std::optional<std::string> ReadUserDefaultDevMode(void*) const override { return UserDefault; }
    std::optional<std::string> ReadGlobalDefaultDevMode(void*) const override { return GlobalDefault; }
    bool MarkerFileExists() const override { return false; }
    std::optional<std::string> LoggedOnUserName() const override { return UserName; }
};

// A public DEVMODE whose private part follows it: dmDriverVersion and dmDriverExtra as given.
inline std::vector<std::uint8_t> MakePublicDevMode(std::uint16_t version, std::uint16_t extra) {
    // The buffer holds only the public part and the driver's private part. `extra` is written as
    // given, so a test can make it disagree with what follows.
    std::vector<std::uint8_t> bytes(driverkit::kDevModeWSize + sizeof(driverkit::PsDriverPrivateDevMode));
    std::memcpy(bytes.data() + driverkit::kDevModeWDriverVersionOffset, &version, 2);
    const std::uint16_t size = driverkit::kDevModeWSize;
    std::memcpy(bytes.data() + driverkit::kDevModeWSizeOffset, &size, 2);
    std::memcpy(bytes.data() + driverkit::kDevModeWDriverExtraOffset, &extra, 2);
    return bytes;
}

class CFakeDriver {
public:
    // Record is created up front, so it is never null even before TakeOver.
    CFakeDriver() : Record(std::make_unique<SessionRecord>()) {
        Items.reserve(512); // the session keeps items by address
        DevMode.SetDefaults(kOemDevModeSize);
        // dmDriverExtra covers just the driver's private part, with no OEM bytes counted.
        PublicDevMode = MakePublicDevMode(0x502, sizeof(driverkit::PsDriverPrivateDevMode));
    }

    // A standard item (level 1, no keyword).
    OPTITEM& AddStandard(std::uint8_t dmPubId, std::int32_t selection, std::uint16_t options = 2) {
        OPTITEM& item = AddItem(1, selection, options);
        item.DMPubID = dmPubId;
        return item;
    }
    // A PPD feature item (level 2) of a keyword with `options` options and the PPD default.
    OPTITEM& AddFeature(const char* keyword, std::int32_t selection, std::uint16_t options,
                        std::uint32_t defaultOption) {
        // A feature's index is its position. The pointer to Features.back() stays valid because
        // push_back on a std::deque keeps references to existing elements; the same holds for
        // Data.
        Features.push_back(PSFEATURE{static_cast<std::uint32_t>(Features.size()), options, 0, defaultOption});
        Data.push_back(USERDATA{sizeof(USERDATA), Features.size() - 1, keyword, &Features.back()});
        OPTITEM& item = AddItem(2, selection, options);
        // UserData carries the USERDATA's address as an integer, which the session reads back as a
        // pointer.
        item.UserData = reinterpret_cast<std::uintptr_t>(&Data.back());
        return item;
    }

    OEMCUIPPARAM Params() {
        OEMCUIPPARAM params{};
        params.cbSize = sizeof params;
        params.poemuiobj = &UiObject;
        params.pOEMDM = &DevMode;
        // Emptying PublicDevMode makes the session see no public DEVMODE.
        params.pPublicDM = PublicDevMode.empty() ? nullptr : PublicDevMode.data();
        params.pDrvOptItems = Items.data();
        params.cDrvOptItems = static_cast<std::uint32_t>(Items.size());
        return params;
    }

    // Takes the items over into a fresh record registered with the driver's update call.
    CSession TakeOver() {
        // Each call replaces the record, so the update hooks point at the current driver state.
        Record = std::make_unique<SessionRecord>();
        Record->pOemDriverUI = this;
        Record->pfnUpdateUISetting = &CFakeDriver::Update;
        const OEMCUIPPARAM params = Params();
        CSession::HidePrinterSetting(&params, Record.get(), Printers);
        return CSession(Record.get());
    }

    driverkit::PsDriverPrivateDevMode& DriverPart() {
        return *reinterpret_cast<driverkit::PsDriverPrivateDevMode*>(PublicDevMode.data() +
                                                                     driverkit::kDevModeWSize);
    }

    static driverkit::HResult Update(void* driver, void* uiObject, OPTITEM* item, std::uint32_t previous,
                                     std::uint32_t mode) {
        auto* self = static_cast<CFakeDriver*>(driver);
        // A call with another UI object fails with kE_FAIL and is not recorded.
        if (uiObject != &self->UiObject)
            return driverkit::kE_FAIL;
        self->Calls.push_back(UpdateCall{item, item->Sel, previous, mode});
        return self->Answer;
    }

    std::vector<OPTITEM> Items = std::vector<OPTITEM>();
    std::deque<OPTTYPE> Types;
    std::deque<PSFEATURE> Features;
    std::deque<USERDATA> Data;
    COEMDevMode DevMode{};
    std::vector<std::uint8_t> PublicDevMode;
    CFakePrinterAccess Printers;
    int UiObject = 0;
    driverkit::HResult Answer = driverkit::kS_OK;
    std::vector<UpdateCall> Calls;
    std::unique_ptr<SessionRecord> Record;

private:
    // Each item gets its own list-box type whose Count equals its number of options; the deque
    // keeps pOptType valid as more types are added.
    OPTITEM& AddItem(std::uint8_t level, std::int32_t selection, std::uint16_t options) {
        Types.push_back(OPTTYPE{});
        Types.back().cbSize = sizeof(OPTTYPE);
        Types.back().Type = TVOT_LISTBOX;
        Types.back().Count = options;
        Items.push_back(OPTITEM{});
        OPTITEM& item = Items.back();
        item.cbSize = sizeof(OPTITEM);
        item.Level = level;
        item.Sel = selection;
        item.pOptType = &Types.back();
        return item;
    }
};

} // namespace sessiontest
