#pragma once
// The driver's side of the document properties, as the stand-in plays it: the PPD features of a printer
// description (*OpenUI blocks), the driver's option items built from them (the standard document settings,
// the group item of the PPD features and one level-2 item per feature), the driver's own private DEVMODE
// part behind the public DEVMODE, and the driver's answer to DrvUpdateUISetting, which records every update
// and refuses items that are not its own and selections outside their item's options.
#include "driverkit/OemKit.h"
#include "driverkit/OptionItems.h"
#include "driverkit/PsDriverDevMode.h"
#include "driverui/OemDevModeHandler.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PpdOption {
    std::string Name;
    std::string Text;
};

struct PpdFeature {
    std::string Keyword;
    std::vector<PpdOption> Options;
    std::size_t Default = 0; // position of the *Default option; 0 when it names none of them
};

// Bounds of a printer description read by the stand-in.
inline constexpr std::size_t kPpdMaxFeatures = 1024;
inline constexpr std::size_t kPpdMaxOptions = 1000;
inline constexpr std::size_t kPpdMaxLine = 1024;

// The PickOne and Boolean features of a printer description, in file order. Lines over kPpdMaxLine bytes,
// options beyond kPpdMaxOptions and features beyond kPpdMaxFeatures are passed over; a feature without
// options is left out.
std::vector<PpdFeature> ReadPpdFeatures(std::string_view text);

// One DrvUpdateUISetting the driver received.
struct UiUpdate {
    std::string Keyword;    // the feature's keyword, or empty for a standard item
    std::uint8_t DMPubID;   // the item's DMPubID as the driver sees it
    std::int32_t Selection; // the item's selection at the call
    bool Checked;           // the item's extended check box (collate)
    std::uint32_t Previous; // the previous selection the plug-in reported
    std::uint32_t Mode;
    bool Accepted;
};

// The group item of the PPD features is named by this string resource id.
inline constexpr std::uintptr_t kPpdFeatureGroupNameId = 418;
inline constexpr std::uint32_t kCopiesMax = 9999;

class CDriverItems {
public:
    explicit CDriverItems(const std::vector<PpdFeature>& features);
    CDriverItems(const CDriverItems&) = delete;
    CDriverItems& operator=(const CDriverItems&) = delete;

    OPTITEM* Items() noexcept { return m_Items.data(); }
    std::uint32_t Count() const noexcept { return static_cast<std::uint32_t>(m_Items.size()); }
    // The level-2 item of a feature, or null.
    OPTITEM* FeatureItem(std::string_view keyword) noexcept;
    // The standard item of a DMPubID, or null.
    OPTITEM* StandardItem(std::uint8_t dmPubId) noexcept;
    const PpdFeature* Feature(std::string_view keyword) const noexcept;

    // The driver's answer to DrvUpdateUISetting: recorded; S_OK, or E_INVALIDARG for an item that is not
    // one of these or a selection outside its options (the copies item: 1..9999).
    driverkit::HResult UpdateUISetting(void* uiObject, OPTITEM* item, std::uint32_t previous,
                                       std::uint32_t mode);
    // The same as a plain function over a CDriverItems.
    static driverkit::HResult UpdateUISettingOf(void* driverItems, void* uiObject, OPTITEM* item,
                                                std::uint32_t previous, std::uint32_t mode);

    // The document's DEVMODE as the driver keeps it: the public DEVMODEW (version and the size of what
    // follows set), then the driver's private part.
    std::vector<std::uint8_t> PublicDevMode;
    driverkit::PsDriverPrivateDevMode& DriverPart() noexcept;
    // The parameter block of CommonUIProp over these items, the public DEVMODE and the plug-in's part.
    OEMCUIPPARAM Params(void* oemPart) noexcept;

    int UiObject = 0; // the user-interface object handed to the plug-in
    std::vector<UiUpdate> Updates;

private:
    std::vector<OPTITEM> m_Items;
    std::deque<OPTTYPE> m_Types;
    std::deque<std::vector<OPTPARAM>> m_Params;
    std::deque<PSFEATURE> m_Features;
    std::deque<USERDATA> m_Data;
    std::deque<std::string> m_Names;
    std::vector<PpdFeature> m_Ppd;
    EXTCHKBOX m_Collate{};
};

inline constexpr std::uint16_t kStandInDriverVersion = 0x0502;

// The stand-in's printer as a plug-in sees it outside the spooler: no stored default DEVMODEs, no saved
// DEVMODE, no marker file and no user name.
class CStandInPrinterAccess final : public CPrinterAccess {
public:
    std::optional<PrinterInfo2> ReadPrinterInfo2(void*) const override { return std::nullopt; }
    std::optional<std::string> ReadSavedDevMode(const PrinterInfo2&) const override { return std::nullopt; }
    std::optional<std::string> ReadUserDefaultDevMode(void*) const override { return std::nullopt; }
    std::optional<std::string> ReadGlobalDefaultDevMode(void*) const override { return std::nullopt; }
    bool MarkerFileExists() const override { return false; }
    std::optional<std::string> LoggedOnUserName() const override { return std::nullopt; }
};
