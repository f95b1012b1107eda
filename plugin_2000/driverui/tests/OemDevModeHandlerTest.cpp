// The DEVMODE handler: the four modes and the IC-card take-over from the printer's saved DEVMODEs.
#include "OemDevModeTestData.h"

#include "platform/CodePage.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace devmode_test;

namespace {

// Each test starts with default parts in both blocks and a param that points at them; Run hands
// the mode, the param and the fake printers, whose info and saved DEVMODEs the tests set, to the
// handler.
struct HandlerFixture : testing::Test {
    FakePrinters printers;
    COEMDevMode in = DefaultPart();
    COEMDevMode out = DefaultPart();
    OEMDMPARAM param{};

    HandlerFixture() {
        param.cbSize = sizeof param;
        param.hPrinter = reinterpret_cast<void*>(0x1234);
        param.pOEMDMIn = &in;
        param.pOEMDMOut = &out;
    }
    driverkit::HResult Run(std::uint32_t mode) { return hrOEMDevMode(mode, &param, printers); }
};

TEST_F(HandlerFixture, RefusesUnknownModesAndMissingBlocks) {
    for (const std::uint32_t mode : {0u, 5u, 0xFFFFFFFFu}) {
        // Cleared before each call so that a code left by an earlier call cannot make the check
        // pass.
        platform::SetLastErrorCode(0);
        EXPECT_EQ(Run(mode), driverkit::kE_FAIL) << mode;
        EXPECT_EQ(platform::GetLastErrorCode(), driverkit::kErrorInvalidParameter);
    }
    platform::SetLastErrorCode(0);
    EXPECT_EQ(hrOEMDevMode(OEMDM_SIZE, nullptr, printers), driverkit::kE_FAIL);
    EXPECT_EQ(platform::GetLastErrorCode(), driverkit::kErrorInvalidParameter);
    // Merge and convert need the input block; the output block is still set, so these failures
    // come from the missing input.
    param.pOEMDMIn = nullptr;
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kE_FAIL);
    EXPECT_EQ(Run(OEMDM_CONVERT), driverkit::kE_FAIL);
    // Default needs only the output block (see SizeAndDefault), so this failure comes from the
    // output block being null.
    param.pOEMDMOut = nullptr;
    EXPECT_EQ(Run(OEMDM_DEFAULT), driverkit::kE_FAIL);
}

TEST_F(HandlerFixture, SizeAndDefault) {
    EXPECT_EQ(Run(OEMDM_SIZE), driverkit::kS_OK);
    EXPECT_EQ(param.cbBufSize, kOemDevModeSize);
    // The fill makes sure each checked field is written by the default mode and not kept from
    // DefaultPart.
    std::memset(&out, 0x5A, sizeof out);
    param.pOEMDMIn = nullptr; // not needed for defaults
    EXPECT_EQ(Run(OEMDM_DEFAULT), driverkit::kS_OK);
    EXPECT_TRUE(COEMDevMode::HasCurrentLayout(&out));
    EXPECT_EQ(out.TIFFResolution, 600u);
    EXPECT_EQ(out.UserName[0], '\0');
}

// The first convert copies from a current-layout input; after dwVersion becomes 3 the second
// leaves out's HairlineWidth at the 5 of the first.
TEST_F(HandlerFixture, ConvertCopiesOnlyAPartOfThisLayout) {
    in.HairlineWidth = 5;
    EXPECT_EQ(Run(OEMDM_CONVERT), driverkit::kS_OK);
    EXPECT_EQ(out.HairlineWidth, 5u);
    in.HairlineWidth = 6;
    in.dmOEMExtra.dwVersion = 3;
    EXPECT_EQ(Run(OEMDM_CONVERT), driverkit::kS_OK);
    EXPECT_EQ(out.HairlineWidth, 5u);
}

// Without printer info the merge still builds the output (the input's resolution of 0 gives 600)
// but reports failure, and the per-user DEVMODE is never read.
TEST_F(HandlerFixture, MergeWithoutPrinterInformationFailsAfterMerging) {
    printers.Info.reset();
    in.TIFFResolution = 0;
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kE_FAIL);
    EXPECT_EQ(out.TIFFResolution, 600u);
    EXPECT_EQ(printers.UserDefaultReads, 0);
}

// No printer info is set here, so the fixture's own printer is used: the per-user part wins over
// the global one, the part is not marked taken and the saved copy is never read.
TEST_F(HandlerFixture, LocalPrinterTakesTheIcCardFieldsOfItsPerUserDevMode) {
    printers.UserDefault = CompleteDevMode(Bytes(IcCardPart(1, 1, "card-user", "pw", "acct")));
    printers.GlobalDefault = CompleteDevMode(Bytes(IcCardPart(1, 1, "global-user", "gpw", "gacct")));
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_EQ(out.m_UseIcCard, 1u);
    EXPECT_EQ(out.m_UseIcCardId, 1u);
    EXPECT_STREQ(out.UseICUserIDCont, "card-user");
    EXPECT_STREQ(out.UseICUserIDPass, "pw");
    EXPECT_STREQ(out.UseICAccountID, "acct");
    EXPECT_EQ(out.m_OverWriteFlag, 0u);
    EXPECT_EQ(printers.SavedReads, 0);
}

// An input already marked taken keeps its own texts, and none of the per-user part's fields,
// m_UseIcCard included, are copied.
TEST_F(HandlerFixture, AnAlreadyTakenPartIsLeftAlone) {
    printers.UserDefault = CompleteDevMode(Bytes(IcCardPart(1, 1, "card-user", "pw", "acct")));
    in.m_OverWriteFlag = 1;
    in.SetUseICUserIDCont("mine");
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_STREQ(out.UseICUserIDCont, "mine");
    EXPECT_EQ(out.m_UseIcCard, 0u);
}

// A part with another signature is not taken, so the global DEVMODE's fields are used instead.
TEST_F(HandlerFixture, ForeignPerUserDevModeFallsBackToTheGlobalOne) {
    COEMDevMode foreign = IcCardPart(1, 1, "foreign", "x", "x");
    foreign.dmOEMExtra.dwSignature = 0x11111111;
    printers.UserDefault = CompleteDevMode(Bytes(foreign));
    printers.GlobalDefault = CompleteDevMode(Bytes(IcCardPart(1, 0, "global-user", "gpw", "gacct")));
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_STREQ(out.UseICUserIDCont, "global-user");
    // A DEVMODE too short to hold a part at all counts as none as well.
    printers.UserDefault = std::string(300, '\x01');
    out = DefaultPart();
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_STREQ(out.UseICUserIDCont, "global-user");
}

// 5000 in the input still comes out as 600; OverWritePrinterInfo without a handle fails and leaves
// every byte of the part as it was.
TEST_F(HandlerFixture, NoSavedDevModeAtAllStillMerges) {
    in.TIFFResolution = 5000;
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_EQ(out.TIFFResolution, 600u);
    COEMDevMode untouched = out;
    EXPECT_EQ(OverWritePrinterInfo(nullptr, untouched, printers), driverkit::kE_FAIL);
    EXPECT_EQ(std::memcmp(&untouched, &out, sizeof out), 0);
}

// With the marker and the card-id flag 0, the logged-on user's name replaces the copied user, cut
// to 31 bytes (40 'u' give 31), while the account is copied as usual.
TEST_F(HandlerFixture, MarkerFileSubstitutesTheLoggedOnUser) {
    printers.Marker = true;
    printers.UserName = std::string(40, 'u');
    printers.UserDefault = CompleteDevMode(Bytes(IcCardPart(1, 0, "card-user", "pw", "acct")));
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_EQ(std::string(out.UseICUserIDCont), std::string(31, 'u'));
    EXPECT_STREQ(out.UseICAccountID, "acct");

    // With the card's own id chosen the card's user stays.
    printers.UserDefault = CompleteDevMode(Bytes(IcCardPart(1, 1, "card-user", "pw", "acct")));
    out = DefaultPart();
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_STREQ(out.UseICUserIDCont, "card-user");

    // A name that cannot be read keeps the copied value.
    printers.UserName.reset();
    printers.UserDefault = CompleteDevMode(Bytes(IcCardPart(1, 0, "card-user", "pw", "acct")));
    out = DefaultPart();
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_STREQ(out.UseICUserIDCont, "card-user");
}

TEST_F(HandlerFixture, UserNameIsCutWithoutSplittingACharacter) {
    // The cut is judged in code page 932, so the lead byte at position 30 ends the name at 30
    // bytes rather than 31.
    const platform::ScopedAnsiCodePage codePage(932);
    printers.Marker = true;
    printers.UserName = std::string(30, 'u') + "\x83\x5c" + "z"; // a double-byte character at bytes 30-31
    printers.UserDefault = CompleteDevMode(Bytes(IcCardPart(0, 0, "", "", "")));
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_EQ(std::string(out.UseICUserIDCont), std::string(30, 'u'));
}

// A copied text ends after at most 31 bytes even without a terminator, and CR and LF are taken out
// ("a\r\nb" gives "ab").
TEST_F(HandlerFixture, TakenTextsAreBoundedAndCleaned) {
    COEMDevMode saved = IcCardPart(1, 1, "", "", "");
    std::memset(saved.UseICUserIDCont, 'c', sizeof saved.UseICUserIDCont); // no terminator
    std::memcpy(saved.UseICAccountID, "a\r\nb", 5);
    printers.UserDefault = CompleteDevMode(Bytes(saved));
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_EQ(std::string(out.UseICUserIDCont), std::string(31, 'c'));
    EXPECT_STREQ(out.UseICAccountID, "ab");
}

// One shared-printer case: the printer attribute bits, whether a server is reported, whether a
// saved copy exists, and the user, overwrite flag and saved-copy reads expected from the merge.
struct SharedCase {
    const char* what;
    std::uint32_t attributes;
    bool server;
    bool savedCopy;
    const char* expectedUser;
    std::uint32_t expectedOverWrite;
    int expectedSavedReads;
};

class SharedPrinterMerge : public HandlerFixture, public testing::WithParamInterface<SharedCase> {};

TEST_P(SharedPrinterMerge, ChoosesTheSource) {
    const SharedCase& c = GetParam();
    // The printer is named "Shared" in both the narrow and the wide field, with the case's server
    // flag and attributes.
    printers.Info = PrinterInfo2{"Shared", L"Shared", c.server, c.attributes};
    if (c.savedCopy)
        printers.Saved = CompleteDevMode(Bytes(IcCardPart(1, 1, "saved-user", "s", "s")));
    printers.UserDefault = CompleteDevMode(Bytes(IcCardPart(1, 1, "default-user", "d", "d")));
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_STREQ(out.UseICUserIDCont, c.expectedUser);
    EXPECT_EQ(out.m_OverWriteFlag, c.expectedOverWrite);
    EXPECT_EQ(printers.SavedReads, c.expectedSavedReads);
}

// Only the shared (0x8) and network (0x10) printers with a server read the saved copy, once, and
// mark the part taken; without a copy they take the per-user DEVMODE but are still marked. Without
// a server, or as a local printer (0x40), there are no reads and no mark.
INSTANTIATE_TEST_SUITE_P(
    Printers, SharedPrinterMerge,
    testing::Values(SharedCase{"SharedWithSavedCopy", 0x8, true, true, "saved-user", 1, 1},
                    SharedCase{"NetworkWithSavedCopy", 0x10, true, true, "saved-user", 1, 1},
                    SharedCase{"SharedWithoutSavedCopy", 0x8, true, false, "default-user", 1, 1},
                    SharedCase{"SharedWithoutServer", 0x8, false, true, "default-user", 0, 0},
                    SharedCase{"LocalWithServer", 0x40, true, true, "default-user", 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// A saved copy of layout version 1, one a byte shorter than a part, and printer info without a
// name all make OverWriteRegistry return 0. The merge then takes the global DEVMODE yet still
// marks the part taken, as in the case without a saved copy.
TEST_F(HandlerFixture, SavedCopyMustCarryAPartOfThisLayout) {
    printers.Info = PrinterInfo2{"Shared", L"Shared", true, 0x8};
    COEMDevMode old = IcCardPart(1, 1, "old-layout", "o", "o");
    old.dmOEMExtra.dwVersion = 1;
    printers.Saved = CompleteDevMode(Bytes(old));
    printers.GlobalDefault = CompleteDevMode(Bytes(IcCardPart(1, 1, "global-user", "g", "g")));
    EXPECT_EQ(OverWriteRegistry(*printers.Info, out, printers), 0);
    printers.Saved = std::string(kOemDevModeSize - 1, '\0'); // shorter than a part
    EXPECT_EQ(OverWriteRegistry(*printers.Info, out, printers), 0);
    EXPECT_EQ(Run(OEMDM_MERGE), driverkit::kS_OK);
    EXPECT_STREQ(out.UseICUserIDCont, "global-user");
    EXPECT_EQ(out.m_OverWriteFlag, 1u);
    EXPECT_EQ(OverWriteRegistry(PrinterInfo2{}, out, printers), 0); // no name
}

} // namespace
