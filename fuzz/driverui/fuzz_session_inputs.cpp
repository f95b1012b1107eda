#include "driverui/FavoriteSetting.h"
#include "driverui/OemDevModeFields.h"
#include "driverui/ProfileInfo.h"
#include "host/DriverItems.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // One reader for every input: each read starts from the key table again, so nothing of an earlier input
    // survives, and the table's strings are reused instead of made anew per input.
    static CProfileInfo profile;
    profile.UpdateProfileFromText(text);
    for (const ProfileItem& item : profile.Items())
        if (item.Value.size() > kProfileValueMax)
            std::abort();

    // The driver's items of whatever the text describes, with selections taken from the input's bytes.
    const std::vector<PpdFeature> features = ReadPpdFeatures(text);
    CDriverItems items(features);
    for (std::uint32_t i = 0; i < items.Count(); ++i)
        items.Items()[i].Sel = size ? static_cast<std::int8_t>(data[i % size]) : 0;
    // The driver keeps those selections in its part and writes the chosen options' code; every choice it
    // keeps names an option of its feature.
    StandInDriverDevMode driverPart{};
    items.StoreChoices(driverPart);
    for (std::size_t i = 0; i < driverPart.FeatureCount; ++i)
        if (driverPart.Choice[i] >= features[i].Options.size())
            std::abort();
    WriteFeatureCode(features, driverPart);
    CDriverItems reloaded(features);
    reloaded.LoadChoices(driverPart);
    COEMDevMode part{};
    part.SetDefaults(kOemDevModeSize);
    std::memcpy(reinterpret_cast<char*>(&part) + 12, data, std::min<std::size_t>(size, 256));
    auto record = std::make_unique<SessionRecord>();
    record->pOemDriverUI = &items;
    record->pfnUpdateUISetting = &CDriverItems::UpdateUISettingOf;
    const OEMCUIPPARAM params = items.Params(&part);
    CSession::HidePrinterSetting(&params, record.get(), CStandInPrinterAccess());
    CSessionAccessor::GetInstance()->SetSession(record.get());
    {
        CCurrentSetting settings;
        settings.WriteToSession();
        CSession(record.get()).UpdateDevMode();
    }
    CSessionAccessor::DeleteInstance();
    // Every text of the part stays terminated within its width.
    for (const OemDevModeField& field : OemDevModeFields())
        if (field.Kind == OemFieldKindT::Text &&
            reinterpret_cast<const char*>(&part)[field.Offset + field.Width - 1] != '\0')
            std::abort();
    return 0;
}
