// The option injection: the exact PostScript of a defaulted, a fully populated and an escaping part against
// golden files, the value rules, the failure of every single write.
#include "MemorySpool.h"

#include "driverui/OemDevModeFields.h"
#include "platform/CodePage.h"
#include "render/PrintOptionInjection.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using render_test::MemorySpool;

namespace {

// Every byte is zeroed before SetDefaults, so any field it leaves alone reads as 0 in every test.
COEMDevMode DefaultPart() {
    COEMDevMode part;
    std::memset(&part, 0, sizeof part);
    part.SetDefaults(kOemDevModeSize);
    return part;
}

// Fields from the named text file are applied over the defaults. EXPECT rather than ASSERT keeps
// going with an unreadable or partly applied file, so the golden comparison still shows where the
// output differs.
COEMDevMode PartFromFile(const std::string& name) {
    COEMDevMode part = DefaultPart();
    const std::string text = testsupport::ReadAll(testsupport::TestDataPath("render/" + name));
    EXPECT_FALSE(text.empty()) << name;
    EXPECT_EQ(ApplyOemFieldsText(part, text), 0u) << name;
    return part;
}

std::string Golden(const std::string& name) {
    return testsupport::ReadAll(testsupport::TestDataPath("golden/render/" + name));
}

// The golden files are made by data/tools/make_render_goldens.py from the part's layout and the line formats,
// never from this code: a difference is shown at its first byte, and a changed contract is changed there.
void CompareWithGolden(const std::string& actual, const std::string& name) {
    // Matching output returns before any scan for the difference.
    const std::string golden = Golden(name);
    if (actual == golden)
        return;
    // at ends as the length of the common prefix, which is also the offset of the first differing
    // byte.
    std::size_t at = 0;
    while (at < actual.size() && at < golden.size() && actual[at] == golden[at])
        ++at;
    // The search starts at at-1, so a difference at the start of a line shows that line, not the
    // one before it. Example: actual "ab\ncd" and golden "ab\nce" give at 4, a newline found at 2,
    // and from 3, showing "cd" against "ce".
    const std::size_t lineStart = actual.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    // from lies inside the shared prefix, so it marks the same line start in both texts. A last
    // line without a newline runs to the end of its text.
    ADD_FAILURE() << name << ": " << actual.size() << " bytes, golden " << golden.size()
                  << " bytes; first difference at " << at
                  << " in the line\n  actual: " << actual.substr(from, actual.find('\n', from) - from)
                  << "\n  golden: " << golden.substr(from, golden.find('\n', from) - from);
}

struct Injection : testing::Test {
    // Each Injection test runs with the ANSI code page set to 932 while the fixture lives. The
    // CharSet line and the double-byte escaping below rely on it.
    const platform::ScopedAnsiCodePage codePage{932};
};

// The comments point writes one line naming the active code page, yet it still answers
// kErrorNotSupported.
TEST_F(Injection, CommentsPointAnnouncesTheCodePage) {
    COEMDevMode part = DefaultPart();
    MemorySpool spool(&part);
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_COMMENTS, nullptr, 0, nullptr),
              driverkit::kErrorNotSupported);
    EXPECT_EQ(spool.Output, "%QV_CharSet: 932\n");
    // Its write is not examined.
    MemorySpool failing(&part);
    // FailAt 1 makes that single write answer 0.
    failing.FailAt = 1;
    EXPECT_EQ(InjectPrintOptions(&failing.Device, PSINJECT_COMMENTS, nullptr, 0, nullptr),
              driverkit::kErrorNotSupported);
}

TEST_F(Injection, OtherIndexesWriteNothing) {
    COEMDevMode part = DefaultPart();
    // Indexes other than the two handled ones, including 0 and the largest value, write nothing
    // and are not supported.
    for (const std::uint32_t index : {0u, 1u, 10u, 12u, 16u, 18u, 0xFFFFFFFFu}) {
        MemorySpool spool(&part);
        EXPECT_EQ(InjectPrintOptions(&spool.Device, index, nullptr, 0, nullptr),
                  driverkit::kErrorNotSupported);
        EXPECT_EQ(spool.Calls, 0) << index;
    }
}

TEST_F(Injection, DeviceWithoutAPartOfThisLayoutGetsNothing) {
    COEMDevMode part = DefaultPart();
    // Any dwVersion other than the defaulted one marks the part as another layout.
    part.dmOEMExtra.dwVersion = 1;
    MemorySpool spool(&part);
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr),
              driverkit::kErrorNotSupported);
    spool.Device.pOEMDM = nullptr;
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr),
              driverkit::kErrorNotSupported);
    // Shows that neither the wrong version nor the missing part reached the spool.
    EXPECT_EQ(spool.Calls, 0);
    // A null device has no spool to count, so only the result is checked.
    EXPECT_EQ(InjectPrintOptions(nullptr, PSINJECT_ENDSETUP, nullptr, 0, nullptr),
              driverkit::kErrorNotSupported);
}

TEST_F(Injection, DefaultedPartMatchesItsGolden) {
    COEMDevMode part = DefaultPart();
    MemorySpool spool(&part);
    // PSINJECT_ENDSETUP answers 0 when every write succeeded.
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr), 0u);
    CompareWithGolden(spool.Output, "endsetup_default.ps");

    // The documented landmarks of a defaulted part, independently of the golden file.
    const std::string& out = spool.Output;
    // rfind at position 0 is a starts-with test.
    EXPECT_EQ(out.rfind("%QV_BeginInjectOptions\n", 0), 0u);
    // No SaveTIFF block is written, since the defaulted save-file kind comes out as None on the
    // SaveFile line.
    EXPECT_EQ(out.find("QVSaveTIFF"), std::string::npos);
    EXPECT_NE(out.find("%%BeginFeature: *QVHairlineWidth 0.09\n\n%QV_PrintOption: HairlineWidth\n"
                       "/QV_dict where { pop (90) QV_dict /SetHairlineWidth get exec } if\n"),
              std::string::npos);
    EXPECT_NE(out.find("*QVFormNoForRegister 1\n"), std::string::npos);
    EXPECT_NE(out.find("*QVSeparatorsSets 1\n"), std::string::npos);
    EXPECT_NE(out.find("*QVBookletNumberOfSheets 16\n"), std::string::npos);
    // The defaulted part writes no paper-size option of any kind.
    EXPECT_EQ(out.find("PaperSize"), std::string::npos);
    EXPECT_NE(out.find("*QVBookletBindingMargin 0.0\n"), std::string::npos);
    EXPECT_NE(out.find("%%PrintOption: QVImpositionPageNumber \"\"\n"), std::string::npos);
    EXPECT_NE(out.find("*QVInkWarning False\n"), std::string::npos);
    EXPECT_NE(out.find("*QVWarningTotalAmount 300\n"), std::string::npos);
    EXPECT_NE(out.find("*QVTrimmerFinishedSize 2020.0\n"), std::string::npos);
    EXPECT_NE(out.find("*QVMediaTypeSequence 2\n"), std::string::npos);
    EXPECT_NE(out.find("*QVMediaTypeWeight2 90\n"), std::string::npos);
    EXPECT_NE(out.find("%QV_PrintOption: Security False\n%\n"), std::string::npos);
    EXPECT_NE(out.find("%%BeginFeature: *QVSaveFile None\n"), std::string::npos);
    EXPECT_NE(out.find("/QV_dict where { pop (None) (SaveFile) QV_dict /SetPrintOption get exec } if\n"),
              std::string::npos);
    EXPECT_NE(out.find("*QVQRThreshold 128\n"), std::string::npos);
    EXPECT_NE(out.find("/QV_dict where { pop false (UseICCard) QV_dict /SetPrintOption get exec } if\n"),
              std::string::npos);
    EXPECT_NE(out.find("*QVUseICUserID Auto\n"), std::string::npos);
    EXPECT_NE(out.find("*QVUserCurveImage None\n"), std::string::npos);
    EXPECT_NE(out.find("*QVRGBOutputProfile Default\n"), std::string::npos);
    EXPECT_NE(out.find("*QVFormNo 0\n"), std::string::npos);
    EXPECT_NE(out.find("*QVWMSelection Registered0\n"), std::string::npos);
    EXPECT_NE(out.find("*QVProfileForPrinter Profile1\n"), std::string::npos);
    EXPECT_NE(out.find("*QVImpositionTemplateFile Template1\n"), std::string::npos);
    // A defaulted 0 for these two selections writes no block, as the value rules below also show.
    EXPECT_EQ(out.find("CMYKSimulation"), std::string::npos);
    EXPECT_EQ(out.find("RGBColorCorrect"), std::string::npos);
    // Lines end with a line feed only.
    EXPECT_EQ(out.find('\r'), std::string::npos);
    // 21 is the length of "%QV_EndInjectOptions" plus its newline.
    EXPECT_EQ(out.substr(out.size() - 21), "%QV_EndInjectOptions\n");
}

TEST_F(Injection, FullyPopulatedPartMatchesItsGolden) {
    COEMDevMode part = PartFromFile("full_part.txt");
    MemorySpool spool(&part);
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr), 0u);
    CompareWithGolden(spool.Output, "endsetup_full.ps");

    const std::string& out = spool.Output;
    // A TIFF save kind adds a SaveTIFF block whose PostScript value is the bare resolution.
    EXPECT_NE(out.find("%%BeginFeature: *QVSaveTIFF 1200dpi\n\n%QV_PrintOption: SaveTIFF\n"
                       "/QV_dict where { pop (1200) QV_dict /SetSaveTIFF get exec } if\n"),
              std::string::npos);
    EXPECT_NE(out.find("%%BeginFeature: *QVHairlineWidth 0.09\n"), std::string::npos);
    EXPECT_NE(out.find("%%BeginFeature: *QVBookletPaperSize CUSTOM,2100.0,2970.0\n"), std::string::npos);
    EXPECT_NE(out.find("pop (CUSTOM,2100.0,2970.0) QV_dict /SetBookletPaperSize get"), std::string::npos);
    EXPECT_NE(out.find("*QVPrintPositionForSurfaceWidth -15.0\n"), std::string::npos);
    EXPECT_NE(out.find("*QVPrintPositionForReverseWidth -0.5\n"), std::string::npos);
    EXPECT_NE(out.find("*QVPrintPositionForSurfaceWidthMag -3\n"), std::string::npos);
    EXPECT_NE(out.find("*QVRepeatPrintPaperSize CUSTOM,3200.0,4500.5\n"), std::string::npos);
    EXPECT_NE(out.find("*QVSaveFile PDF1200dpi\n"), std::string::npos);
    EXPECT_NE(out.find("pop (PDF1200dpi) (SaveFile) QV_dict"), std::string::npos);
    EXPECT_NE(out.find("pop true (UseICCard) QV_dict"), std::string::npos);
    EXPECT_NE(out.find("pop (Id) (UseICUserID) QV_dict"), std::string::npos);
    EXPECT_NE(out.find("*QVSpotColorCorrectionProfile User2\n"), std::string::npos);
    EXPECT_NE(out.find("*QVCMYKSimulation Profile7\n"), std::string::npos);
    EXPECT_NE(out.find("*QVRGBColorCorrect User8\n"), std::string::npos);
    // Double-byte text passes through unchanged; only its line break is escaped as backslash-n.
    EXPECT_NE(out.find("%%PrintOption: QVBannerSheetComment \"\x89\x63\x8b\xc6\x95\x94 \x88\xb6\\n"),
              std::string::npos);
}

TEST_F(Injection, EscapingMatchesItsGolden) {
    COEMDevMode part = PartFromFile("escaping_part.txt");
    MemorySpool spool(&part);
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr), 0u);
    CompareWithGolden(spool.Output, "endsetup_escaping.ps");

    const std::string& out = spool.Output;
    // In quoted values a quote becomes backslash-quote and a backslash becomes two backslashes.
    EXPECT_NE(out.find("%%PrintOption: UserName \"a\\\"b\"\n"), std::string::npos);
    EXPECT_NE(out.find("%%PrintOption: Account \"a\\\\b\"\n"), std::string::npos);
    EXPECT_NE(out.find("%%PrintOption: Comment \"one\\ntwo\"\n"), std::string::npos);
    EXPECT_NE(out.find("%%PrintOption: QVBannerSheetComment \"one\\ntwo\\nthree\\nfour\"\n"),
              std::string::npos);
    EXPECT_NE(out.find("%%PrintOption: QVMemoComment \"cr\\nend\"\n"), std::string::npos);
    EXPECT_NE(out.find("%QV_PrintOption: MailAddress \"lf\\nend\"\n%\n"), std::string::npos);
    // A trail byte with the code of a backslash gains a backslash before it.
    EXPECT_NE(out.find("%QV_PrintOption: JobName \"\x83\\\\\x83t\x83g\x95\\\\\x8e\xa6\"\n%\n"),
              std::string::npos);
    // A tab is not escaped.
    EXPECT_NE(out.find("%%PrintOption: StockName \"tab\there\"\n"), std::string::npos);
    // No text ends its comment line: every comment line closes its quotes.
    EXPECT_EQ(out.find('\r'), std::string::npos);
}

// The QV form follows its line with a lone "%" line, and the plain form does not. An empty value
// is written as an empty quoted string.
TEST_F(Injection, SingleCommentsAndBooleans) {
    COEMDevMode part = DefaultPart();
    MemorySpool spool(&part);
    EXPECT_EQ(WriteOptionComment(&spool.Device, "N", "", OptionCommentFormT::QV), 0u);
    // A boolean is read as a whole, so 0x10000 is True and 0 is False.
    EXPECT_EQ(WriteOptionBoolComment(&spool.Device, "B", 0x10000, OptionCommentFormT::Plain), 0u);
    EXPECT_EQ(WriteOptionBoolComment(&spool.Device, "B", 0, OptionCommentFormT::QV), 0u);
    EXPECT_EQ(spool.Output,
              "%QV_PrintOption: N \"\"\n%\n%%PrintOption: B True\n%QV_PrintOption: B False\n%\n");
    // Only the next write fails, and a failed option comment answers kErrorWriteFault.
    spool.FailAt = spool.Calls + 1;
    EXPECT_EQ(WriteOptionComment(&spool.Device, "N", "x", OptionCommentFormT::Plain),
              driverkit::kErrorWriteFault);
}

// One value rule: the number stored in the named field and the value expected in its feature
// block.
struct ValueCase {
    const char* field;
    std::uint32_t number;
    const char* expected; // nullptr: no block
};

class ResourceValues : public Injection, public testing::WithParamInterface<ValueCase> {};

// Both places a value appears are checked: the BeginFeature line and the parenthesised argument of
// the matching Set call.
TEST_P(ResourceValues, FollowTheirRule) {
    const ValueCase& c = GetParam();
    COEMDevMode part = DefaultPart();
    // The field is set through its text form, so the case names the field as the text format does.
    ASSERT_TRUE(SetOemFieldFromText(part, c.field, std::to_string(c.number)));
    MemorySpool spool(&part);
    WriteUserSelectFeature(&spool.Device, part);
    // The trailing space keeps a name from matching a longer one, such as FormNo against the
    // defaulted FormNoForRegister line.
    const std::string line = std::string("%%BeginFeature: *QV") + c.field + " ";
    const std::size_t at = spool.Output.find(line);
    if (!c.expected) {
        EXPECT_EQ(at, std::string::npos);
        return;
    }
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = spool.Output.find('\n', at);
    // The value runs from the end of the prefix to the end of that line.
    EXPECT_EQ(spool.Output.substr(at + line.size(), end - at - line.size()), c.expected);
    EXPECT_NE(spool.Output.find(std::string("(") + c.expected + ") QV_dict /Set" + c.field + " get exec"),
              std::string::npos);
}

// The rules differ by field. Some numbers are written bare (FormNo 500 gives "500"), some with a
// prefix (User7), and some one higher (ProfileCMYKForImageChar 98 gives Profile99). Some first
// choices have fixed names, so SpotColorCorrectionProfile 3 gives User2 after Default and
// UsePrinterProfile.
INSTANTIATE_TEST_SUITE_P(
    Rules, ResourceValues,
    testing::Values(
        ValueCase{"UserCurveImage", 0, "None"}, ValueCase{"UserCurveCharacter", 7, "User7"},
        ValueCase{"DensityAdjustmentImage", 0, "None"},
        ValueCase{"DensityAdjustmentCharacter", 2, "DensityAdjustment2"},
        ValueCase{"CMYKSimulation", 0, nullptr}, ValueCase{"CMYKSimulation", 1, "Profile1"},
        ValueCase{"RGBColorCorrect", 0, nullptr}, ValueCase{"RGBColorCorrect", 100, "User100"},
        ValueCase{"RGBOutputProfile", 0, "Default"}, ValueCase{"RGBOutputProfile", 4, "User4"},
        ValueCase{"FormNo", 500, "500"}, ValueCase{"WMSelection", 1, "Registered1"},
        ValueCase{"ImageCalibration", 0, "Default"}, ValueCase{"CharacterCalibration", 3, "Calib3"},
        ValueCase{"ProfileForPrinter", 0, "Profile1"}, ValueCase{"ProfileCMYKForImageChar", 98, "Profile99"},
        ValueCase{"ProfileForPDFPreflight", 1, "Profile2"}, ValueCase{"AutoTrappingProcess", 0, "SetupFile0"},
        ValueCase{"AutoTrappingSetupFile", 0, "SetupFile1"},
        ValueCase{"ImpositionTemplateFile", 0, "Template1"},
        ValueCase{"PaginationTemplateFile", 9, "Template10"},
        ValueCase{"SpotColorCorrectionProfile", 0, "Default"},
        ValueCase{"SpotColorCorrectionProfile", 1, "UsePrinterProfile"},
        ValueCase{"SpotColorCorrectionProfile", 3, "User2"}, ValueCase{"ReplaceColor", 0, "SettingsFile0"},
        ValueCase{"ClearProcessRegisterdPattern", 1, "1"}, ValueCase{"PerfectBinder", 5, "Setting5"}));

// Every selection of the part has its value rule, found by name; a name that is no selection has none.
TEST(ResourceSelectionValue, ByNameAndByPlace) {
    // Both lookups are given the same buffer, so the by-name result is copied into a string before
    // the by-place call.
    char buffer[32];
    const auto fields = OemResourceSelectionFields();
    for (std::size_t position = 0; position < fields.size(); ++position) {
        const std::string byName(ResourceSelectionValue(fields[position].Name, 5, buffer));
        EXPECT_FALSE(byName.empty()) << fields[position].Name;
        EXPECT_EQ(ResourceSelectionValue(position, 5, buffer), byName) << fields[position].Name;
    }
    EXPECT_EQ(ResourceSelectionValue("PerfectBinder", 5, buffer), "Setting5");
    // SaveTIFF is an option but not a selection, so it has no rule, and neither has an empty name.
    EXPECT_EQ(ResourceSelectionValue("SaveTIFF", 5, buffer), "");
    EXPECT_EQ(ResourceSelectionValue("", 5, buffer), "");
}

TEST_F(Injection, IcCardChoices) {
    COEMDevMode part = DefaultPart();
    // m_UseIcCard 2 is written as False.
    part.m_UseIcCard = 2; // only exactly 1 means on
    // An id value of 7 selects Id, where the defaulted part writes Auto.
    part.m_UseIcCardId = 7;
    MemorySpool spool(&part);
    WriteUseICCardFeature(&spool.Device, part);
    WriteUseICUserIDFeature(&spool.Device, part);
    EXPECT_NE(spool.Output.find("*QVUseICCard False\n"), std::string::npos);
    EXPECT_NE(spool.Output.find("pop (Id) (UseICUserID) QV_dict"), std::string::npos);
}

TEST_F(Injection, LowHalvesAndSaveFileKinds) {
    COEMDevMode part = DefaultPart();
    // Only the low 16 bits are used: 0x10005 is written as 5.
    part.SeparatorsSets = 0x10005;
    part.SaveFileKind = 0x10001; // low half 1: TIFF
    // The resolution also uses its low half: 0x20000 + 400 gives TIFF400dpi.
    part.TIFFResolution = 0x20000 + 400;
    // 0x10000 has a low half of 0, so this option reads False.
    part.TwoCPressSimSpotPlate = 0x10000; // low half 0
    // Unlike the fields above, Security is read as a whole, so 0x10000 is True.
    part.Security = 0x10000;              // read whole
    MemorySpool spool(&part);
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr), 0u);
    EXPECT_NE(spool.Output.find("*QVSeparatorsSets 5\n"), std::string::npos);
    EXPECT_NE(spool.Output.find("*QVSaveFile TIFF400dpi\n"), std::string::npos);
    EXPECT_NE(spool.Output.find("%QV_PrintOption: 2CPressSimSpotPlate False\n"), std::string::npos);
    EXPECT_NE(spool.Output.find("%QV_PrintOption: Security True\n"), std::string::npos);
}

// Every write of the injection, made to fail in turn: a marker or option comment stops the injection with
// ERROR_WRITE_FAULT and leaves what was written before it; a feature block is passed over.
TEST_F(Injection, EveryWriteFailurePoint) {
    COEMDevMode part = PartFromFile("full_part.txt");
    MemorySpool complete(&part);
    // A complete run records the writes; each later run fails one of them by its place.
    ASSERT_EQ(InjectPrintOptions(&complete.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr), 0u);
    const std::vector<std::string> writes = complete.Writes;
    // More than 100 writes confirms that the full part exercises most of the injection.
    ASSERT_GT(writes.size(), 100u);

    std::string before;
    // Each run makes the same writes up to write n, so before holds exactly what a stop at write n
    // leaves.
    for (std::size_t n = 0; n < writes.size(); ++n) {
        MemorySpool spool(&part);
        // FailAt is 1-based, so write n of the recorded list is call n + 1.
        spool.FailAt = static_cast<int>(n) + 1;
        const std::uint32_t result =
            InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr);
        // A feature block arrives as one write beginning with "featurebegin{\n".
        const bool featureBlock = writes[n].rfind("featurebegin{\n", 0) == 0;
        if (featureBlock) {
            std::string expected;
            // The failed call is not recorded by the spool, so a passed-over block leaves every
            // other write in order.
            for (std::size_t i = 0; i < writes.size(); ++i)
                if (i != n)
                    expected += writes[i];
            EXPECT_EQ(result, 0u) << "write " << n + 1;
            EXPECT_EQ(spool.Output, expected) << "write " << n + 1;
        } else {
            EXPECT_EQ(result, driverkit::kErrorWriteFault) << "write " << n + 1 << ": " << writes[n];
            EXPECT_EQ(spool.Output, before) << "write " << n + 1;
        }
        before += writes[n];
    }
}

TEST_F(Injection, FailureAtTheUserNameCommentMatchesItsGolden) {
    COEMDevMode part = PartFromFile("full_part.txt");
    MemorySpool complete(&part);
    InjectPrintOptions(&complete.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr);
    int userNameWrite = 0;
    // The scan keeps the last matching write, and its 1-based place is what FailAt expects.
    for (std::size_t i = 0; i < complete.Writes.size(); ++i)
        if (complete.Writes[i].rfind("%%PrintOption: UserName ", 0) == 0)
            userNameWrite = static_cast<int>(i) + 1;
    ASSERT_GT(userNameWrite, 0);
    MemorySpool spool(&part);
    spool.FailAt = userNameWrite;
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr),
              driverkit::kErrorWriteFault);
    CompareWithGolden(spool.Output, "endsetup_fail_at_username.ps");
    // A stopped injection never writes its closing marker.
    EXPECT_EQ(spool.Output.find("%QV_EndInjectOptions"), std::string::npos);
}

TEST_F(Injection, AShortWriteCountsAsFailed) {
    COEMDevMode part = DefaultPart();
    MemorySpool spool(&part);
    // The first write takes one byte less than it is given.
    spool.ShortAt = 1;
    EXPECT_EQ(InjectPrintOptions(&spool.Device, PSINJECT_ENDSETUP, nullptr, 0, nullptr),
              driverkit::kErrorWriteFault);
    // The injection stops at the short write and makes no further calls.
    EXPECT_EQ(spool.Calls, 1);
}

} // namespace
