// The session: taking over the driver's items and the DEVMODE parts, values by keyword and data item, and the
// write-back into the driver items and the DEVMODE parts.
#include "SessionFixture.h"

#include <gtest/gtest.h>

namespace {

using sessiontest::CFakeDriver;

TEST(SessionTakeOver, RecordsFeatureAndStandardItems) {
    CFakeDriver driver;
    OPTITEM& form = driver.AddStandard(DMPUB_FORMNAME, 3, 10);
    driver.AddStandard(DMPUB_NONE, 0); // the group item ends the run of features
    OPTITEM& staple = driver.AddFeature("QVStaple", 5, 22, 1);
    OPTITEM& pageSize = driver.AddFeature("PageSize", 4, 10, 2);
    CSession session = driver.TakeOver();
    SessionRecord& r = *driver.Record;

    EXPECT_EQ(r.item[14], &staple);
    EXPECT_EQ(r.Keywords[14].Default, 1);
    EXPECT_EQ(r.Keywords[14].Current, 5);
    EXPECT_EQ(r.Keywords[14].Applied, 5);
    EXPECT_EQ(staple.DMPubID, 114);
    // PageSize (256) is found by both walks; the standard item comes last and wins.
    EXPECT_EQ(r.item[256], &form);
    EXPECT_EQ(r.Keywords[256].Current, 3);
    EXPECT_EQ(pageSize.DMPubID, (100 + 256) % 256);
    EXPECT_EQ(session.DRVGetKeywordNumOptions(14), 22);
    EXPECT_EQ(session.DRVGetKeywordNumOptions(0), 0);
    EXPECT_EQ(session.DRVGetKeywordNumOptions(265), 0);
}

TEST(SessionTakeOver, FeatureWalkEndsAtTheFirstItemNotOfLevelTwo) {
    CFakeDriver driver;
    driver.AddFeature("QVPunch", 1, 6, 0); // before the group: not a feature of the run
    driver.AddStandard(DMPUB_NONE, 0);
    OPTITEM& late = driver.AddFeature("QVPrintAfterRIP", 1, 2, 0);            // keyword 117
    OPTITEM& wrapped = driver.AddFeature("QVImpositionOutputRange", 2, 3, 0); // keyword 157
    driver.AddFeature("NotAKeyword", 1, 2, 0);
    OPTITEM& noData = driver.AddFeature("QVFold", 1, 11, 0);
    noData.UserData = 0; // an item the driver made without item data
    driver.TakeOver();
    const SessionRecord& r = *driver.Record;
    EXPECT_EQ(r.item[63], nullptr);
    EXPECT_EQ(r.item[117], &late);
    EXPECT_EQ(r.item[157], &wrapped);
    EXPECT_EQ(wrapped.DMPubID, 1); // 257 kept in one byte
    EXPECT_EQ(r.item[169], nullptr);
}

TEST(SessionTakeOver, FirstStandardItemOfTheListWinsAndCollateFollowsTheCopiesItem) {
    CFakeDriver driver;
    OPTITEM& first = driver.AddStandard(DMPUB_ORIENTATION, 1);
    driver.AddStandard(DMPUB_ORIENTATION, 0);
    OPTITEM& copies = driver.AddStandard(DMPUB_COPIES_COLLATE, 7, 2);
    copies.Flags |= OPTIF_ECB_CHECKED;
    driver.AddStandard(DMPUB_COLOR, 1); // not a keyword's item
    CSession session = driver.TakeOver();
    const SessionRecord& r = *driver.Record;
    EXPECT_EQ(r.item[248], &first);
    EXPECT_EQ(r.Keywords[248].Current, 1);
    EXPECT_EQ(r.item[247], &copies);
    EXPECT_EQ(r.Keywords[247].Current, 7);
    EXPECT_EQ(r.item[kCollateKeyword], &copies);
    EXPECT_EQ(r.Keywords[kCollateKeyword].Current, 1);
    EXPECT_EQ(session.DRVGetDWord(kCollateKeyword, 0), 1);
}

TEST(SessionSetDWord, AdjustsSelectionsAndTellsTheDriverTheAppliedValue) {
    CFakeDriver driver;
    OPTITEM& simulation = driver.AddFeature("QVCMYKSimulation", 0, 116, 0);
    OPTITEM& form = driver.AddFeature("QVFormNo", 0, 10, 0);
    CSession session = driver.TakeOver();

    EXPECT_EQ(session.DRVSetDWord(2, 17), 1);
    EXPECT_EQ(simulation.Sel, 0); // 17 is past position 16 of the value 20
    EXPECT_EQ(driver.Record->Keywords[2].Applied, 17);
    ASSERT_EQ(driver.Calls.size(), 1u);
    EXPECT_EQ(driver.Calls[0].item, &simulation);
    EXPECT_EQ(driver.Calls[0].previous, 0u);
    EXPECT_EQ(driver.Calls[0].mode, OEMCUIP_DOCPROP);
    EXPECT_TRUE(simulation.Flags & OPTIF_CHANGED);
    EXPECT_EQ(driver.DevMode.Changed, 1u);

    EXPECT_EQ(session.DRVSetDWord(2, 15), 1);
    EXPECT_EQ(simulation.Sel, 15);
    EXPECT_EQ(driver.Calls.back().previous, 17u);

    EXPECT_EQ(session.DRVSetDWord(35, 4), 1);
    EXPECT_EQ(form.Sel, 0); // a resource keyword's item always shows its first option
    EXPECT_EQ(driver.Record->Keywords[35].Applied, 4);

    driver.Answer = driverkit::kE_FAIL;
    EXPECT_EQ(session.DRVSetDWord(2, 3), 0);
    EXPECT_EQ(session.DRVSetDWord(3, 1), 0); // no driver item
    EXPECT_EQ(session.DRVSetDWord(265, 1), 0);
    EXPECT_EQ(session.DRVSetDWord(-1, 1), 0);
}

TEST(SessionSetDWord, CollateChecksTheCopiesItemOnce) {
    CFakeDriver driver;
    OPTITEM& copies = driver.AddStandard(DMPUB_COPIES_COLLATE, 1);
    CSession session = driver.TakeOver();
    EXPECT_EQ(session.DRVSetDWord(kCollateKeyword, 1), 1);
    EXPECT_TRUE(copies.Flags & OPTIF_ECB_CHECKED);
    EXPECT_TRUE(copies.Flags & OPTIF_CHANGED);
    EXPECT_EQ(copies.Sel, 1); // the copy count stays
    EXPECT_EQ(session.DRVSetDWord(kCollateKeyword, 1), 1);
    EXPECT_EQ(driver.Calls.size(), 1u);
    EXPECT_EQ(session.DRVSetDWord(kCollateKeyword, 0), 1);
    EXPECT_FALSE(copies.Flags & OPTIF_ECB_CHECKED);
}

TEST(SessionDataItems, SetAndGetWithTheirWidths) {
    CFakeDriver driver;
    CSession session = driver.TakeOver();
    struct Case {
        int id;
        int defaultFlag;
        std::int32_t expected;
    };
    for (const Case c :
         {Case{4302, 1, 600}, Case{4316, 1, 300}, Case{4326, 1, 16}, Case{4330, 1, 42000}, Case{6000, 0, -1},
          Case{4317, 0, -1}, Case{300, 0, -1}, Case{5823, 0, -1}, Case{4306, 0, -1}})
        EXPECT_EQ(session.DRVGetDWord(c.id, c.defaultFlag), c.expected) << c.id;
    EXPECT_EQ(FindDataItem(4317), nullptr);
    EXPECT_EQ(session.DRVSetDWord(4302, 0x12345), 1);
    EXPECT_EQ(driver.DevMode.TIFFResolution, 0x2345u); // the low 16 bits only
    EXPECT_EQ(session.DRVSetDWord(4330, 70000), 1);
    EXPECT_EQ(session.DRVGetDWord(4330, 0), 70000);
    EXPECT_EQ(session.DRVSetDWord(4329, 70000), 1);
    EXPECT_EQ(session.DRVGetDWord(4329, 0), 70000 & 0xFFFF); // read back as 16 bits
    EXPECT_EQ(driver.Calls.size(), 0u);
}

TEST(SessionResourceSelections, UserSimulationCountsFromTheValueTwenty) {
    CFakeDriver driver;
    driver.AddFeature("QVCMYKSimulation", 0, 116, 0);
    driver.AddFeature("QVRGBColorCorrect", 0, 108, 0);
    driver.DevMode.Resources.CMYKSimulation = 3;
    driver.DevMode.Resources.RGBColorCorrect = 2;
    driver.DevMode.Resources.FormNo = 7;
    CSession session = driver.TakeOver();
    EXPECT_EQ(driver.Record->Keywords[2].Current, 18);
    EXPECT_EQ(driver.Record->Keywords[3].Current, 9);
    EXPECT_EQ(driver.Record->Keywords[35].Current, 7);
    EXPECT_EQ(driver.Record->Keywords[35].Default, 1);
    driver.DevMode.Resources = ResourceSelectionTable{};
    session.UpdateDevMode();
    EXPECT_EQ(driver.DevMode.Resources.CMYKSimulation, 3u);
    EXPECT_EQ(driver.DevMode.Resources.RGBColorCorrect, 2u);
    EXPECT_EQ(driver.DevMode.Resources.FormNo, 7u);
    // A built-in simulation is no user simulation.
    driver.Record->Keywords[2].Current = 4;
    session.UpdateDevMode();
    EXPECT_EQ(driver.DevMode.Resources.CMYKSimulation, 0u);
}

// The registered pattern's selection is the pattern number, the option value of its keyword (list 1..100):
// the session holds its position in that list. Taken as the position itself, the standard settings' pattern
// 1 (selection 0, made 1 by the driver's merge) came back as pattern 2.
TEST(SessionResourceSelections, ThePatternSelectionIsThePatternNumber) {
    for (const std::uint32_t pattern : {1u, 2u, 100u}) {
        CFakeDriver driver;
        driver.DevMode.Resources.ClearProcessRegisterdPattern = pattern;
        CSession session = driver.TakeOver();
        EXPECT_EQ(driver.Record->Keywords[216].Current, static_cast<std::int32_t>(pattern) - 1) << pattern;
        driver.DevMode.Resources = ResourceSelectionTable{};
        session.UpdateDevMode();
        EXPECT_EQ(driver.DevMode.Resources.ClearProcessRegisterdPattern, pattern);
    }
    CFakeDriver driver;
    CSession session = driver.TakeOver();
    driver.Record->Keywords[216].Current = 0; // pattern 1
    session.UpdateDevMode();
    EXPECT_EQ(driver.DevMode.Resources.ClearProcessRegisterdPattern, 1u);
}

TEST(SessionWriteBack, DevModeFieldsRoundTrip) {
    CFakeDriver driver;
    ASSERT_EQ(ApplyOemFieldsText(driver.DevMode, "UserName=user\nJobName=job 1\nFormName=form\n"
                                                 "MailAddress=a@b\nStockName=stock\nTIFFResolution=1200\n"
                                                 "PrintPositionForReverseWidth=-150\nSpecificJobName=1\n"
                                                 "BookletCustomLength=48800\nSecurity=1\nInkWarning=1\n"
                                                 "FormNoForRegister=12\nMediaTypeWeight2=120\nm_A4A3SMix=1\n"
                                                 "QRThreshold=77\nSaveFileKind=2\nFlag4327=5\n"),
              0u);
    // The registered pattern counts from 1 in every part the driver hands over (its merge makes a defaulted
    // part's 0 a 1); the session keeps pattern numbers, not a 0 that names none.
    driver.DevMode.Resources.ClearProcessRegisterdPattern = 7;
    const COEMDevMode before = driver.DevMode;
    CSession session = driver.TakeOver();
    driver.DevMode.SetDefaults(kOemDevModeSize);
    session.UpdateDevMode();
    EXPECT_EQ(std::memcmp(&driver.DevMode, &before, sizeof before), 0);
}

TEST(SessionWriteBack, CustomSizeFlagsFollowTheKeywordValues) {
    CFakeDriver driver;
    CSession session = driver.TakeOver();
    driver.Record->Keywords[49].Current = 35; // value 20
    driver.Record->Keywords[131].Current = 0;
    driver.Record->Keywords[153].Current = 500; // outside the table: not custom
    driver.Record->Keywords[20].Current = 3;
    session.UpdateDevMode();
    EXPECT_EQ(driver.DevMode.BookletPaperSizeCustom, 1u);
    EXPECT_EQ(driver.DevMode.RepeatPrintPaperSizeCustom, 0u);
    EXPECT_EQ(driver.DevMode.ImpositionOutputPaperSizeCustom, 0u);
    EXPECT_EQ(driver.DevMode.SaveTIFF, 1u);
}

TEST(SessionDriverOptions, ReadFromVersion501AndWrittenBackOnlyAboveIt) {
    for (const std::uint16_t version : {0x500, 0x501, 0x502}) {
        CFakeDriver driver;
        driver.PublicDevMode =
            sessiontest::MakePublicDevMode(version, sizeof(driverkit::PsDriverPrivateDevMode));
        driver.DriverPart().PSLanguageLevel = 3;
        driver.DriverPart().CustomPaperDirection = 2;
        driver.DriverPart().dwFlags = driverkit::kPsFlagMirrorPrint;
        CSession session = driver.TakeOver();
        const SessionRecord& r = *driver.Record;
        EXPECT_EQ(r.Keywords[259].Current, version >= 0x501 ? 3 : 0) << version;
        EXPECT_EQ(r.Keywords[264].Default, version >= 0x501 ? 2 : 0) << version;
        EXPECT_EQ(r.Keywords[261].Current, 1) << version;
        EXPECT_EQ(r.Keywords[260].Current, 0) << version;
        driver.Record->Keywords[259].Current = 2;
        driver.Record->Keywords[260].Current = 1;
        driver.Record->Keywords[261].Current = 0;
        session.UpdateDevMode();
        EXPECT_EQ(driver.DriverPart().PSLanguageLevel, version > 0x501 ? 2u : 3u) << version;
        EXPECT_EQ(driver.DriverPart().dwFlags, driverkit::kPsFlagSendErrorHandler) << version;
    }
}

TEST(SessionDriverOptions, APublicDevModeWithoutTheDriverPartIsNotRead) {
    CFakeDriver driver;
    driver.PublicDevMode = sessiontest::MakePublicDevMode(0x502, 8);
    CSession session = driver.TakeOver();
    EXPECT_EQ(driver.Record->pDriverPrivate, nullptr);
    session.UpdateDevMode(); // nothing to write, nothing read
    driver.PublicDevMode.clear();
    driver.TakeOver();
    EXPECT_EQ(driver.Record->pDriverPrivate, nullptr);
}

// The printer's default DEVMODE supplies the IC-card fields; when it cannot be read the rest of the
// document's values are still taken over, so the next write-back keeps them.
TEST(SessionIcCard, FromThePrinterDefaultOrLeftEmpty) {
    COEMDevMode printerPart{};
    printerPart.SetDefaults(kOemDevModeSize);
    printerPart.m_UseIcCard = 1;
    printerPart.m_UseIcCardId = 0;
    AssignFieldText(printerPart.UseICAccountID, sizeof printerPart.UseICAccountID, "acct");
    AssignFieldText(printerPart.UseICUserIDCont, sizeof printerPart.UseICUserIDCont, "stored");
    const std::string devmode =
        std::string(300, 'x') + std::string(reinterpret_cast<const char*>(&printerPart), sizeof printerPart);
    {
        CFakeDriver driver;
        driver.Printers.GlobalDefault = devmode;
        driver.TakeOver();
        EXPECT_STREQ(driver.Record->UseICAccountID, "acct");
        EXPECT_STREQ(driver.Record->UseICUserIDCont, "alice"); // the logged-on user
        EXPECT_EQ(driver.Record->m_UseIcCard, 1u);
    }
    {
        CFakeDriver driver;
        printerPart.m_UseIcCardId = 1;
        driver.Printers.UserDefault =
            std::string(reinterpret_cast<const char*>(&printerPart), sizeof printerPart);
        driver.TakeOver();
        EXPECT_STREQ(driver.Record->UseICUserIDCont, "stored");
    }
    {
        CFakeDriver driver;
        AssignFieldText(driver.DevMode.JobName, sizeof driver.DevMode.JobName, "kept");
        driver.DevMode.Resources.WMSelection = 4;
        driver.Printers.UserDefault = std::string(100, 'y'); // too short to hold a part
        driver.TakeOver();
        EXPECT_STREQ(driver.Record->UseICAccountID, "");
        EXPECT_STREQ(driver.Record->JobName, "kept");
        EXPECT_EQ(driver.Record->Keywords[127].Current, 4);
    }
}

// The session takes the IC-card settings from the same part of the printer's default DEVMODE as the driver's
// merge: a per-user DEVMODE without a part of this layout counts as none, and the global one holds them.
// Before, the session stopped at such a per-user DEVMODE and left the fields empty, so leaving the page wrote
// empty IC-card settings into the document.
TEST(SessionIcCard, TakesThePartTheMergeTakes) {
    const auto partWith = [](const char* account, std::uint32_t version) {
        COEMDevMode part{};
        part.SetDefaults(kOemDevModeSize);
        part.dmOEMExtra.dwVersion = version;
        part.m_UseIcCard = 1;
        part.m_UseIcCardId = 1;
        AssignFieldText(part.UseICAccountID, sizeof part.UseICAccountID, account);
        AssignFieldText(part.UseICUserIDCont, sizeof part.UseICUserIDCont, account);
        AssignFieldText(part.UseICUserIDPass, sizeof part.UseICUserIDPass, "pass");
        return std::string(64, 'p') + std::string(reinterpret_cast<const char*>(&part), sizeof part);
    };
    struct Case {
        const char* name;
        std::optional<std::string> user;
        std::optional<std::string> global;
        const char* account; // what both take; empty: nothing
    };
    const Case cases[] = {
        {"global only", std::nullopt, partWith("global", 2), "global"},
        {"per-user of another layout", partWith("old", 1), partWith("global", 2), "global"},
        {"per-user too short", std::string(200, 'u'), partWith("global", 2), "global"},
        {"per-user first", partWith("user", 2), partWith("global", 2), "user"},
        {"neither", std::string(200, 'u'), std::nullopt, ""},
    };
    for (const Case& c : cases) {
        CFakeDriver driver;
        driver.Printers.UserDefault = c.user;
        driver.Printers.GlobalDefault = c.global;
        driver.TakeOver();
        COEMDevMode merged{};
        merged.SetDefaults(kOemDevModeSize);
        OverWritePrinterInfo(nullptr, merged, driver.Printers);
        EXPECT_STREQ(driver.Record->UseICAccountID, c.account) << c.name;
        EXPECT_STREQ(merged.UseICAccountID, c.account) << c.name;
        EXPECT_STREQ(driver.Record->UseICUserIDCont, merged.UseICUserIDCont) << c.name;
        EXPECT_STREQ(driver.Record->UseICUserIDPass, merged.UseICUserIDPass) << c.name;
        EXPECT_EQ(driver.Record->m_UseIcCard, merged.m_UseIcCard) << c.name;
        EXPECT_EQ(driver.Record->m_UseIcCardId, merged.m_UseIcCardId) << c.name;
    }
}

TEST(SessionTexts, NarrowerFieldsCutWithoutSplittingCharacters) {
    CFakeDriver driver;
    // 64 single bytes and a double-byte character: the session's 65-byte spot field keeps the 64 bytes.
    const std::string spot = std::string(64, 'a') + "\x83\x5C";
    AssignFieldText(driver.DevMode.TwoCPressSimCSpot, sizeof driver.DevMode.TwoCPressSimCSpot, spot);
    CSession session = driver.TakeOver();
    EXPECT_EQ(std::string(driver.Record->TwoCPressSimCSpot), std::string(64, 'a'));
    std::memset(driver.Record->FormName, 'b', sizeof driver.Record->FormName); // no terminator
    session.UpdateDevMode();
    EXPECT_EQ(std::string(driver.DevMode.FormName), std::string(255, 'b'));
}

TEST(SessionAccessor, HoldsTheCurrentRecord) {
    CSessionAccessor::DeleteInstance();
    CSessionAccessor* accessor = CSessionAccessor::GetInstance();
    ASSERT_NE(accessor, nullptr);
    EXPECT_EQ(accessor->GetSession(), nullptr);
    EXPECT_EQ(accessor->GetCurrent(3), 0);
    accessor->SetCurrent(3, 9); // no record: nothing happens
    auto record = std::make_unique<SessionRecord>();
    accessor->SetSession(record.get());
    accessor->SetCurrent(3, 9);
    accessor->SetDefault(3, 8);
    accessor->SetFavorite(3, 7);
    accessor->SetFavorite(265, 7);
    EXPECT_EQ(record->Keywords[3].Current, 9);
    EXPECT_EQ(accessor->GetDefault(3), 8);
    EXPECT_EQ(accessor->GetFavorite(3), 7);
    EXPECT_EQ(accessor->GetFavorite(-1), 0);
    CSessionAccessor::DeleteInstance();
}

} // namespace

namespace {

TEST(SessionWithoutParts, NullArgumentsAndMissingPartsDoNothing) {
    EXPECT_EQ(CSession::GetKeywordIndex(nullptr), -1);
    EXPECT_EQ(CSession::GetKeywordIndex("Collate"), 9);
    sessiontest::CFakePrinterAccess printers;
    auto record = std::make_unique<SessionRecord>();
    CSession::HidePrinterSetting(nullptr, record.get(), printers);
    OEMCUIPPARAM empty{};
    CSession::HidePrinterSetting(&empty, nullptr, printers);
    CSession::HidePrinterSetting(&empty, record.get(), printers); // no items, no parts
    CSession session(record.get());
    EXPECT_EQ(session.DRVSetDWord(4302, 300), 0); // no DEVMODE part to store into
    EXPECT_EQ(session.DRVGetDWord(4302, 0), -1);
    EXPECT_EQ(session.DRVGetDWord(4302, 1), 600);
    record->Keywords[5].Current = 2;
    EXPECT_EQ(session.DRVGetDWord(5, 0), 2); // no driver item: the session's value
    session.UpdateDevMode();
    std::int32_t selection = 5;
    session.AdjustSelection(3, nullptr);
    session.AdjustSelection(3, &selection);
    EXPECT_EQ(selection, 5);
    selection = 8;
    session.AdjustSelection(3, &selection); // the first user correction
    EXPECT_EQ(selection, 0);
    CSession none(nullptr);
    EXPECT_EQ(none.DRVSetDWord(5, 1), 0);
    EXPECT_EQ(none.DRVGetDWord(5, 0), -1);
    none.UpdateDevMode();
}

} // namespace
