// The page-information files of the driver folder, which the settings window opened from the plug-in's page
// reads (data/pageinfo/POptUI_PageInfo_Printer_Morvek..., made by scripts/make_driver_pageinfo.py from the
// printer's files): every option they let the user change reaches the job, that is, the plug-in's exchange
// tables carry it. A row added to the printer's file for an option without such a path fails here until the
// files are made again (which shows it disabled) or the option gets its path.
#include "driverui/SettingExchange.h"

#include "device/PageInfo.h"
#include "platform/TextFile.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The four names the settings library builds for the driver folder (Windows 6.2 or later: "_W8"; opened from
// any program but the shell and the management console: "_disable"), each in Japanese and English.
constexpr const char* kDriverFiles[] = {
    "POptUI_PageInfo_Printer_Morvek",
    "POptUI_PageInfo_Printer_Morvek_W8",
    "POptUI_PageInfo_Printer_Morvek_disable",
    "POptUI_PageInfo_Printer_Morvek_W8_disable",
    "POptUI_PageInfo_Printer_MorvekENU",
    "POptUI_PageInfo_Printer_Morvek_W8ENU",
    "POptUI_PageInfo_Printer_Morvek_disableENU",
    "POptUI_PageInfo_Printer_Morvek_W8_disableENU",
};

CPageInfo ReadDataFile(const std::string& name) {
    CPageInfo store;
    platform::MemoryLineReader lines(testsupport::ReadAll(testsupport::TestDataPath("pageinfo/" + name)));
    store.ReadRows(lines);
    return store;
}

// Visibility 1 shows a row enabled; 3 leaves it to the dialog template and the page, which may show it
// enabled too. Only 0 (hidden) and 2 (shown disabled) keep the user from changing it.
bool MayBeChanged(const PageInfoItem& item) {
    return item.Visibility != 0 && item.Visibility != 2;
}

TEST(DriverPageInfo, EveryRowAUserCanChangeNamesAnOptionThePluginCarries) {
    for (const char* name : kDriverFiles) {
        const CPageInfo store = ReadDataFile(name);
        ASSERT_GT(store.GetPageCount(), 0) << name << " is missing or empty";
        EXPECT_EQ(store.GetMalformedRowCount(), 0) << name;
        int changeable = 0;
        for (int index = 0; index < store.GetPageCount(); ++index) {
            const PageInfoPage page = store.GetPage(index);
            for (const PageInfoItem& item : page.Items) {
                if (item.OptionKey.empty() || !MayBeChanged(item))
                    continue;
                ++changeable;
                EXPECT_TRUE(IsCarriedOptionKey(item.OptionKey))
                    << name << ": page " << page.Name << " (type " << page.PageType << ") shows control "
                    << item.ControlId << " of " << item.OptionKey
                    << " enabled, which the plug-in's exchange tables do not carry";
            }
        }
        EXPECT_GT(changeable, 200) << name; // the rows that do reach the job stay
    }
}

// The printer's full file, which the viewer and the page tests read, offers options that a driver's window
// cannot carry: the driver files are not copies of it.
TEST(DriverPageInfo, ThePrintersOwnFileOffersWhatTheDriverFilesDisable) {
    const CPageInfo printer = ReadDataFile("POptUI_PageInfo_Printer");
    int uncarried = 0;
    for (int index = 0; index < printer.GetPageCount(); ++index)
        for (const PageInfoItem& item : printer.GetPage(index).Items)
            if (!item.OptionKey.empty() && MayBeChanged(item) && !IsCarriedOptionKey(item.OptionKey))
                ++uncarried;
    EXPECT_GT(uncarried, 0);
}

TEST(DriverPageInfo, CarriedKeysAreTheExchangeTablesKeys) {
    for (const KeywordExchangeRow& row : KeywordExchangeTable)
        EXPECT_TRUE(IsCarriedOptionKey(row.OptionKey)) << row.OptionKey;
    for (const SessionItemRow& row : SessionItemTable) {
        EXPECT_TRUE(IsCarriedOptionKey(row.OptionKey)) << row.OptionKey;
        if (!row.OptionKey2.empty()) {
            EXPECT_TRUE(IsCarriedOptionKey(row.OptionKey2)) << row.OptionKey2;
        }
    }
    for (const char* key : {"PG_NUMBR", "OUT_BOTH", "PR_PDFX", "GR_DIRCT", "NR_TEMPL", "PP_PRERP",
                            "OUT_IDXPRN", "BS_RIPMODE", "", "CL_CMOD"})
        EXPECT_FALSE(IsCarriedOptionKey(key)) << key;
}

#ifdef MORVEK_MAKE_DRIVER_PAGEINFO
// The committed driver files are what the script makes of the printer's files and the exchange tables today.
TEST(DriverPageInfo, CommittedFilesAreCurrent) {
    const std::string command = std::string(MORVEK_PYTHON) + " " + MORVEK_MAKE_DRIVER_PAGEINFO + " --check";
    EXPECT_EQ(std::system(command.c_str()), 0)
        << "the driver's page-information files are not current: run scripts/make_driver_pageinfo.py";
}
#endif

} // namespace
