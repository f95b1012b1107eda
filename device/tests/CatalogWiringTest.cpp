// The device and job texts with the catalog's own functions and the string table behind them.
#include "device/CatalogServices.h"
#include "device/JobTexts.h"
#include "device/TrayEntry.h"

#include "FakeHostDevice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using devicetest::FakeHostDevice;

const std::string kTray1 = "\x83\x67\x83\x8C\x83\x43\x82\x50";                  // トレイ１
const std::string kBypass = "\x8E\xE8\x8D\xB7\x82\xB5\x83\x67\x83\x8C\x83\x43"; // 手差しトレイ

// Sizes up to 18 units over on each side still match the same index, while 20 over matches another
// index. A zero width finds none, and swapping the sides gives a different index.
TEST(CatalogWiring, StandardSizesOfTrayPaper) {
    ResetDeviceCatalogServices();
    const struct {
        int width, height, size;
    } cases[] = {{2100, 2970, 3}, {2118, 2988, 3}, {2120, 2970, 20}, {0, 2970, -1}, {2970, 2100, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(FindDevicePaperSizeIndex(c.width, c.height), c.size) << c.width << "x" << c.height;
}

// Tray 1's text puts its matched size into the tray's format 2 text. A bare bypass entry has no
// details, so FormatText gives only the plain tray text.
TEST(CatalogWiring, TrayTextsNameTheTrayAndItsPaper) {
    ResetDeviceCatalogServices();
    FakeHostDevice d(1);
    TrayDetail& t = d.Tray(0, 1);
    t.Width = 2100;
    t.Height = 2970;
    d.Tray(1, 5);
    EXPECT_EQ(d.device.GetTrayText(5, 1), ""); // the bypass tray is never found
    const std::string text = d.device.GetTrayText(1, 1);
    EXPECT_EQ(text, kTray1 + " (A4)");
    TrayEntry bypass;
    bypass.Code = 5;
    EXPECT_EQ(bypass.FormatText(1, 1), kBypass);
}

// rfind with position 0 is a starts-with test, so only the prefix of the error text is compared,
// byte for byte.
TEST(CatalogWiring, RipPaperErrorNamesTheSize) {
    ResetDeviceCatalogServices();
    ddb::JobStatusEntry e{};
    e.m_Kind = 3;
    e.m_Code = 108;
    e.SetDetailInt32(8, 3);
    e.SetDetailInt32(12, 2100);
    e.SetDetailInt32(16, 2970);
    e.SetDetailInt32(20, 0);
    e.SetDetailUInt16(24, 0xFFFF);
    e.SetDetailInt32(28, -1);
    e.SetDetailInt32(32, -1);
    e.SetDetailInt32(36, -1);
    const std::string text = GetRipErrorText(e, 1, 1);
    // "指定された用紙（A4,<paper type>）に必要な…"
    EXPECT_EQ(text.rfind("\x8E\x77\x92\xE8\x82\xB3\x82\xEA\x82\xBD\x97\x70\x8E\x86\x81\x69"
                         "A4,",
                         0),
              0u)
        << text;
}

} // namespace
