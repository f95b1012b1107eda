#pragma once
// The driver's side of the document properties, as the stand-in plays it: the PPD features of a printer
// description (*OpenUI blocks with their options' PostScript code and order dependency), the driver's option
// items built from them (the standard document settings, the group item of the PPD features and one level-2
// item per feature), the driver's own private DEVMODE part behind the public DEVMODE with the chosen option
// of every feature, the feature code the driver writes into a job from those choices, and the driver's answer
// to DrvUpdateUISetting, which records every update and refuses items that are not its own and selections
// outside their item's options.
#include "driverkit/OemKit.h"
#include "driverkit/OptionItems.h"
#include "driverkit/PsDriverDevMode.h"
#include "driverui/OemDevModeHandler.h"
#include "host/PsJobWriter.h"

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
    std::string Code; // the option's invocation: PostScript code between the quotes, lines joined by LF
};

// Where a feature's code goes in a job (the section of its *OrderDependency).
enum class PpdSectionT { AnySetup, DocumentSetup, PageSetup, Prolog, JclSetup, ExitServer };

struct PpdFeature {
    std::string Keyword;
    std::vector<PpdOption> Options;
    std::size_t Default = 0; // position of the *Default option; 0 when it names none of them
    // From *OrderDependency; a feature without one goes after those with one, in the document set-up.
    double Order = 1e9;
    PpdSectionT Section = PpdSectionT::AnySetup;
};

// Bounds of a printer description read by the stand-in.
inline constexpr std::size_t kPpdMaxFeatures = 1024;
inline constexpr std::size_t kPpdMaxOptions = 1000;
inline constexpr std::size_t kPpdMaxLine = 1024;
inline constexpr std::size_t kPpdMaxCode = 64 * 1024; // one invocation, all its lines

// The PickOne and Boolean features of a printer description, in file order. A quoted value may run over
// several lines. Statement lines over kPpdMaxLine bytes, invocations over kPpdMaxCode bytes, options beyond
// kPpdMaxOptions and features beyond kPpdMaxFeatures are passed over; a feature without options is left out.
std::vector<PpdFeature> ReadPpdFeatures(std::string_view text);

// The stand-in driver's private DEVMODE part: the fields its plug-ins read, then the chosen option of every
// feature of the printer description, by the feature's position in the description. A part whose feature
// count differs from the description's holds no choices for it: every feature then has its default, as in
// the driver's default DEVMODE (count 0).
struct StandInDriverDevMode {
    driverkit::PsDriverPrivateDevMode Ps;
    std::uint32_t FeatureCount;
    std::uint16_t Choice[kPpdMaxFeatures];
};
static_assert(offsetof(StandInDriverDevMode, FeatureCount) == sizeof(driverkit::PsDriverPrivateDevMode));
static_assert(offsetof(StandInDriverDevMode, Choice) == 176);
static_assert(sizeof(StandInDriverDevMode) == 176 + 2 * kPpdMaxFeatures);
static_assert(kPpdMaxOptions <= 0xFFFF);

// The chosen option of feature `index` of `features`: the part's choice when it holds choices for them and
// names one of the feature's options, else the feature's default.
std::size_t ChosenOption(const std::vector<PpdFeature>& features, std::size_t index,
                         const StandInDriverDevMode& part) noexcept;

// The feature code the driver writes into a job, by where it goes: one block per feature, in the order of
// the features' order dependencies (file order among equals), each the chosen option's invocation between
// "%%BeginFeature: *Keyword Option" and "%%EndFeature", inside "featurebegin{" ... "}featurecleanup" so that
// a printer that fails on a feature goes on with the job. JCL and exit-server features are not written: the
// stand-in's jobs have no JCL header and never leave the server loop.
PsDriverFeatureCode WriteFeatureCode(const std::vector<PpdFeature>& features,
                                     const StandInDriverDevMode& part);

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

    // The driver's items from a DEVMODE's choices (when it holds choices for these features), and the items'
    // selections into a DEVMODE as the driver keeps them when the sheet is confirmed. A standard item that
    // stands for a feature of the description (the paper size item for PageSize, the copies item's check box
    // for Collate, ...) carries that feature's choice: a list item by position, an up-down item by the option
    // named with its number (a number no option names leaves the feature at its own item's choice).
    void LoadChoices(const StandInDriverDevMode& part) noexcept;
    void StoreChoices(StandInDriverDevMode& part) const noexcept;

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
