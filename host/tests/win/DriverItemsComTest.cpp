// The session reaches the stand-in's driver items through the driver's COM service object, as the Windows
// plug-in does.
#include "driverui/OemDevModeHandler.h"
#include "driverui/win/DriverUiUpdate.h"
#include "host/win/DriverServicesUI.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DriverServicesUI, CarriesTheSessionsUpdatesToTheDriverItems) {
    CDriverItems items(
        ReadPpdFeatures(testsupport::ReadAll(testsupport::TestDataPath("host/sample_printer.ppd"))));
    CDriverServicesUI services(&items);
    COEMDevMode part{};
    part.SetDefaults(kOemDevModeSize);
    auto record = std::make_unique<SessionRecord>();
    record->pOemDriverUI = static_cast<IPrintOemDriverUI*>(&services);
    record->pfnUpdateUISetting = &UpdateUISettingThroughDriver;
    const OEMCUIPPARAM params = items.Params(&part);
    CSession::HidePrinterSetting(&params, record.get(), CStandInPrinterAccess());
    CSession session(record.get());
    EXPECT_EQ(session.DRVSetDWord(15, 3), 1); // QVPrinterMode
    EXPECT_EQ(session.DRVSetDWord(15, 9), 0); // past its five options: the driver refuses
    ASSERT_EQ(items.Updates.size(), 2u);
    EXPECT_EQ(items.Updates[0].Keyword, "QVPrinterMode");
    EXPECT_EQ(items.Updates[0].Selection, 3);
    EXPECT_TRUE(items.Updates[0].Accepted);
    EXPECT_EQ(items.Updates[1].Previous, 3u);
    EXPECT_FALSE(items.Updates[1].Accepted);
    EXPECT_EQ(part.Changed, 1u);
}

} // namespace
