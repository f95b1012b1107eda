// The private DEVMODE part: layout table, defaults, conversion and the merge's validation.
#include "OemDevModeTestData.h"

#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using devmode_test::DefaultPart;

namespace {

// Reads four bytes at a raw byte offset, without going through the field table, so the defaults
// can be checked against bare offsets. memcpy avoids an unaligned or type-punned read, and the
// result is in host byte order.
std::uint32_t NumberAt(const COEMDevMode& part, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&part) + offset, 4);
    return value;
}

// An unknown name fails the test through EXPECT_NE but still yields 0, so the caller's own
// expectation runs and reports too.
std::uint32_t Number(const COEMDevMode& part, std::string_view name) {
    const OemDevModeField* field = FindOemDevModeField(name);
    EXPECT_NE(field, nullptr) << name;
    return field ? GetOemNumber(part, *field) : 0;
}

// ASSERT_TRUE inside a void helper returns only from this helper: the calling test goes on after
// the fatal failure.
void Set(COEMDevMode& part, std::string_view name, std::string_view value) {
    ASSERT_TRUE(SetOemFieldFromText(part, name, value)) << name;
}

// Copies the field's text, as platform::FieldText reads it for the given width, into a std::string
// so EXPECT_EQ can compare it with literal strings.
std::string TextOf(const char* field, std::size_t width) {
    return std::string(platform::FieldText(field, width));
}

// The 28 selection fields are four bytes each and contiguous: 9216 + 27 × 4 = 9324. The last one
// ends at 9328, which is the size a defaulted part stores at offset 0.
TEST(OemDevModeLayout, TableCountsAndPlaces) {
    EXPECT_EQ(OemDevModeFields().size(), 118u);
    ASSERT_EQ(OemResourceSelectionFields().size(), 28u);
    EXPECT_EQ(OemResourceSelectionFields().front().Name, "UserCurveImage");
    EXPECT_EQ(OemResourceSelectionFields().front().Offset, 9216);
    EXPECT_EQ(OemResourceSelectionFields().back().Name, "PerfectBinder");
    EXPECT_EQ(OemResourceSelectionFields().back().Offset, 9324);
    EXPECT_EQ(FindOemDevModeField("BannerSheetComment")->Offset, 2444);
    EXPECT_EQ(FindOemDevModeField("BannerSheetComment")->Width, 513);
    EXPECT_EQ(FindOemDevModeField("UseICUserIDPass")->Width, 24);
    EXPECT_EQ(FindOemDevModeField("FormPassword")->Width, 67);
    // An unknown name gives nullptr, so callers must test the result before dereferencing it.
    EXPECT_EQ(FindOemDevModeField("NoSuchField"), nullptr);
}

// The values a defaulted part holds, as offsets and numbers; every other number is 0 and every text empty.
TEST(OemDevModeDefaults, HoldTheDocumentedValues) {
    // Offsets 0, 4 and 8 are the header's size, signature and version, in the order
    // OEM_DMEXTRAHEADER is built below. The size 9328 is the byte count of the whole part, and
    // version 2 is the one Convert accepts in the foreign-header cases.
    const std::vector<std::pair<std::size_t, std::uint32_t>> expected = {
        {0, 9328},     {4, 0x4D534654}, {8, 2},        {24, 600},     {28, 90},      {32, 1},
        {36, 1},       {1312, 1},       {1324, 1},     {1320, 300},   {1328, 16},    {1344, 29700},
        {1348, 42000}, {1364, 29700},   {1368, 42000}, {1648, 29700}, {1652, 42000}, {1656, 20200},
        {1660, 20200}, {1664, 20200},   {2960, 2},     {2964, 90},    {9108, 128}};
    // DefaultPart fills the part with 0xCC before SetDefaults, so a field that SetDefaults skips
    // reads 0xCCCCCCCC and fails here instead of passing as 0.
    const COEMDevMode part = DefaultPart();
    for (const auto& [offset, value] : expected)
        EXPECT_EQ(NumberAt(part, offset), value) << "offset " << offset;
    // Number fields whose offset is not in the list must be 0. For text fields only the first byte
    // is checked, since an empty text needs nothing more than a terminator there.
    for (const OemDevModeField& field : OemDevModeFields()) {
        const bool listed = std::any_of(expected.begin(), expected.end(),
                                        [&](const auto& entry) { return entry.first == field.Offset; });
        if (field.Kind == OemFieldKindT::Number && !listed) {
            EXPECT_EQ(GetOemNumber(part, field), 0u) << field.Name;
        } else if (field.Kind == OemFieldKindT::Text) {
            EXPECT_EQ(reinterpret_cast<const char*>(&part)[field.Offset], '\0') << field.Name;
        }
    }
}

// SetDefaults stores the size it is given, not sizeof, and reports success.
TEST(OemDevModeDefaults, SizeComesFromTheArgument) {
    COEMDevMode part{};
    EXPECT_TRUE(part.SetDefaults(1234));
    EXPECT_EQ(part.dmOEMExtra.dwSize, 1234u);
    EXPECT_EQ(part.dmOEMExtra.dwSignature, kOemDevModeSignature);
}

// Every field gets a value its default cannot have, so a field that Convert skips or misplaces
// shows up by name among all 118.
TEST(OemDevModeConvert, CopiesEveryFieldFromAPartOfThisLayout) {
    COEMDevMode source = DefaultPart();
    for (const OemDevModeField& field : OemDevModeFields())
        Set(source, field.Name, field.Kind == OemFieldKindT::Number ? "77" : "x");
    COEMDevMode part = DefaultPart();
    EXPECT_TRUE(part.Convert(&source));
    for (const OemDevModeField& field : OemDevModeFields()) {
        if (field.Kind == OemFieldKindT::Number)
            EXPECT_EQ(GetOemNumber(part, field), 77u) << field.Name;
        else
            EXPECT_EQ(TextOf(reinterpret_cast<const char*>(&part) + field.Offset, field.Width), "x")
                << field.Name;
    }
}

// UserName is 32 bytes with no terminator. With one byte kept for the terminator, 31 bytes fit,
// but byte 30 starts a double-byte character whose trail byte would be lost. So the whole
// character goes, leaving 30 bytes.
TEST(OemDevModeConvert, CutsUnterminatedTextsAtACharacterBoundary) {
    COEMDevMode source = DefaultPart();
    std::memset(source.UserName, 'a', sizeof source.UserName);
    source.UserName[30] = static_cast<char>(0x82); // a lead byte whose trail byte is the field's last byte
    source.UserName[31] = static_cast<char>(0xA0);
    COEMDevMode part = DefaultPart();
    {
        // The code page is needed only while Convert decides character boundaries; the ASCII
        // result compares the same after the scope restores it.
        const platform::ScopedAnsiCodePage codePage(932);
        part.Convert(&source);
    }
    EXPECT_EQ(TextOf(part.UserName, sizeof part.UserName), std::string(30, 'a'));
}

// `what` names the instance; the other three are written into the source's header.
struct ForeignHeader {
    const char* what;
    std::uint32_t size, signature, version;
};

class OemDevModeConvertForeign : public testing::TestWithParam<ForeignHeader> {};

// Convert still returns true for a header it does not accept, but it must leave the part byte for
// byte as it was. memcmp over the whole struct works because both parts come from DefaultPart with
// the same 0xCC padding.
TEST_P(OemDevModeConvertForeign, CopiesNothing) {
    const ForeignHeader& header = GetParam();
    // The source buffer is exactly as large as its header says, so a read beyond it fails under the
    // sanitizer.
    std::vector<unsigned char> source(header.size, 0x41);
    const OEM_DMEXTRAHEADER head{header.size, header.signature, header.version};
    std::memcpy(source.data(), &head, sizeof head);
    COEMDevMode part = DefaultPart();
    EXPECT_TRUE(part.Convert(source.data()));
    const COEMDevMode defaults = DefaultPart();
    EXPECT_EQ(std::memcmp(&part, &defaults, sizeof part), 0);
}

// The cases are the wrong version, a size under 9328, a wrong signature, and a 12-byte buffer that
// holds only the header. The lambda turns `what` into the instance name.
INSTANTIATE_TEST_SUITE_P(Headers, OemDevModeConvertForeign,
                         testing::Values(ForeignHeader{"version1", 9328, kOemDevModeSignature, 1},
                                         ForeignHeader{"size9000", 9000, kOemDevModeSignature, 2},
                                         ForeignHeader{"signature", 9328, 0x12345678, 2},
                                         ForeignHeader{"headerOnly", 12, kOemDevModeSignature, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

// The expected value is 64-bit so negative values can be written; at the comparison it is
// converted to uint32 modulo 2^32, as GetOemNumber returns.
struct ClampCase {
    const char* field;
    const char* value;
    std::int64_t expected;
};

class OemDevModeMergeClamp : public testing::TestWithParam<ClampCase> {};

// Merging a copy of the part into itself leaves only Merge's validation to change the number.
TEST_P(OemDevModeMergeClamp, BringsTheNumberIntoRange) {
    const ClampCase& c = GetParam();
    COEMDevMode part = DefaultPart();
    Set(part, c.field, c.value);
    const COEMDevMode source = part;
    EXPECT_TRUE(part.Merge(&source));
    EXPECT_EQ(Number(part, c.field), static_cast<std::uint32_t>(c.expected)) << c.field << "=" << c.value;
}

// An out-of-range number is reset to its default, not to the nearest bound. TIFFResolution 1200
// stays, but 1201 and 0 both become 600. WarningTotalAmount 99 becomes 300, and BookletCustomWidth
// -5 becomes 29700, the default at offset 1344.
INSTANTIATE_TEST_SUITE_P(
    Fields, OemDevModeMergeClamp,
    testing::Values(
        ClampCase{"TIFFResolution", "0", 600}, ClampCase{"TIFFResolution", "1200", 1200},
        ClampCase{"TIFFResolution", "1201", 600}, ClampCase{"WarningTotalAmount", "99", 300},
        ClampCase{"WarningTotalAmount", "400", 400}, ClampCase{"InkWarning", "2", 0},
        ClampCase{"InkWarning", "1", 1}, ClampCase{"Security", "2", 1}, ClampCase{"SaveTIFF", "-1", 1},
        ClampCase{"BookletCustomWidth", "999", 29700}, ClampCase{"BookletCustomWidth", "33020", 33020},
        ClampCase{"BookletCustomWidth", "-5", 29700}, ClampCase{"RepeatPrintCustomLength", "48801", 42000},
        ClampCase{"BookletMovingMargin", "2501", 0}, ClampCase{"HairlineWidth", "0", 0},
        ClampCase{"HairlineWidth", "1000", 90}, ClampCase{"SeparatorsSets", "9999", 9999},
        ClampCase{"MediaTypeSequence", "1", 2}, ClampCase{"MediaTypeWeight2", "351", 90},
        ClampCase{"TrimmerFinishedSize", "11969", 20200}, ClampCase{"SaveFileKind", "3", 0},
        ClampCase{"QRThreshold", "256", 128}, ClampCase{"QRThreshold", "0", 0},
        ClampCase{"Value4313", "123456", 123456}, ClampCase{"SpecificJobName", "7", 7},
        ClampCase{"PrintPositionForSurfaceWidth", "-150", -150}, ClampCase{"FormNo", "0", 1},
        ClampCase{"FormNo", "500", 500}, ClampCase{"ClearProcessRegisterdPattern", "101", 1},
        ClampCase{"SpotColorCorrectionProfile", "101", 101},
        ClampCase{"SpotColorCorrectionProfile", "102", 0}, ClampCase{"ProfileForPrinter", "100", 0},
        ClampCase{"ImpositionTemplateFile", "499", 499}, ClampCase{"UserCurveImage", "-1", 0}));

// A defaulted part holds 0 in all 28 selections. Merge raises these three to 1, the same value
// FormNo "0" and ClearProcessRegisterdPattern "101" get in the cases above.
TEST(OemDevModeMerge, DefaultedPartGetsTheThreeSelectionsThatCannotBeZero) {
    COEMDevMode part = DefaultPart();
    const COEMDevMode source = part;
    part.Merge(&source);
    for (const OemDevModeField& field : OemResourceSelectionFields()) {
        const bool one = field.Name == "FormNo" || field.Name == "WMSelection" ||
                         field.Name == "ClearProcessRegisterdPattern";
        EXPECT_EQ(GetOemNumber(part, field), one ? 1u : 0u) << field.Name;
    }
}

// `value` is a std::string so strings with embedded control bytes keep their full length.
struct CleanCase {
    const char* field;
    std::string value;
    std::string expected;
};

class OemDevModeMergeClean : public testing::TestWithParam<CleanCase> {};

// Which control bytes go depends on the field. BannerSheetComment keeps CR LF pairs but drops a
// lone CR or LF. UserName drops a tab, and Comment drops CR LF as well. JobName, ProfileName and
// FavoriteName keep tab and CR LF.
TEST_P(OemDevModeMergeClean, RemovesControlBytes) {
    const CleanCase& c = GetParam();
    COEMDevMode part = DefaultPart();
    Set(part, c.field, c.value);
    const COEMDevMode source = part;
    part.Merge(&source);
    const OemDevModeField* field = FindOemDevModeField(c.field);
    EXPECT_EQ(TextOf(reinterpret_cast<const char*>(&part) + field->Offset, field->Width), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, OemDevModeMergeClean,
    testing::Values(CleanCase{"BannerSheetComment", "A\r\nB\nC", "A\r\nBC"}, // lone LF removed, CR LF kept
                    CleanCase{"BannerSheetComment", "A\rB\r", "AB"}, CleanCase{"UserName", "A\tB", "AB"},
                    CleanCase{"Comment", "A\r\nB", "AB"},
                    CleanCase{"StockName",
                              "\x1f"
                              "x\x01",
                              "x"},
                    CleanCase{"JobName", "A\tB", "A\tB"}, CleanCase{"ProfileName", "p\r\n", "p\r\n"},
                    CleanCase{"FavoriteName", "f\tf", "f\tf"}, CleanCase{"UseICUserIDCont", "id\n", "id"}));

// Merge keeps the part's own texts rather than the source's, and writes a terminator into the last
// byte of a full field. So 256-byte JobName keeps 255 bytes and 32-byte Account keeps 31.
TEST(OemDevModeMerge, TerminatesTextsThatFillTheirField) {
    COEMDevMode part = DefaultPart();
    std::memset(part.JobName, 'j', sizeof part.JobName);
    std::memset(part.Account, 'a', sizeof part.Account);
    const COEMDevMode source = DefaultPart();
    part.Merge(&source);
    EXPECT_EQ(TextOf(part.JobName, sizeof part.JobName), std::string(255, 'j'));
    EXPECT_EQ(TextOf(part.Account, sizeof part.Account), std::string(31, 'a'));
}

// From the source, Merge takes only Changed and the four IC card numbers, even from another
// version. A nonzero Changed such as 5 becomes 1, and a 0 is taken as 0.
TEST(OemDevModeMerge, TakesTheChangedFlagAndTheIcCardNumbersFromTheSource) {
    COEMDevMode part = DefaultPart();
    part.SetChanged();
    COEMDevMode source = DefaultPart();
    source.dmOEMExtra.dwVersion = 1; // another version: the numbers come across all the same
    source.Changed = 5;
    source.m_UseIcCard = 1;
    source.m_UseIcCardId = 2;
    source.m_OverWriteFlag = 1;
    source.m_A4A3SMix = 1;
    part.Merge(&source);
    EXPECT_EQ(part.Changed, 1u);
    EXPECT_EQ(part.m_UseIcCard, 1u);
    EXPECT_EQ(part.m_UseIcCardId, 2u);
    EXPECT_EQ(part.m_OverWriteFlag, 1u);
    EXPECT_EQ(part.m_A4A3SMix, 1u);
    source.Changed = 0;
    part.Merge(&source);
    EXPECT_EQ(part.Changed, 0u);
}

// The source's header claims 9000 bytes, fewer than the part's 9328. m_A4A3SMix lies past byte
// 9000 and keeps the part's 1. Changed reads all-ones bytes and becomes 1, and m_UseIcCard with
// the same bytes ends as 0.
TEST(OemDevModeMerge, ReadsAShortSourceOnlyAsFarAsItReaches) {
    std::vector<unsigned char> source(9000, 0xFF);
    const OEM_DMEXTRAHEADER head{9000, kOemDevModeSignature, 2};
    std::memcpy(source.data(), &head, sizeof head);
    COEMDevMode part = DefaultPart();
    part.m_A4A3SMix = 1;
    part.Merge(source.data());
    EXPECT_EQ(part.m_A4A3SMix, 1u); // beyond the source: kept
    EXPECT_EQ(part.m_UseIcCard, 0u);
    EXPECT_EQ(part.Changed, 1u); // within the source: taken
}

// A negative text works for a signed field. Text longer than the 24-byte UseICUserIDPass is cut to
// 23 bytes plus a terminator. "yes" and 4294967296, one past the uint32 maximum, are refused, as
// is an unknown name.
TEST(OemDevModeFieldText, SetsNumbersAndTexts) {
    COEMDevMode part = DefaultPart();
    EXPECT_TRUE(SetOemFieldFromText(part, "PrintPositionForReverseWidth", "-2"));
    EXPECT_EQ(part.PrintPositionForReverseWidth, -2);
    EXPECT_TRUE(SetOemFieldFromText(part, "UseICUserIDPass", std::string(40, 'p')));
    EXPECT_EQ(TextOf(part.UseICUserIDPass, sizeof part.UseICUserIDPass), std::string(23, 'p'));
    EXPECT_FALSE(SetOemFieldFromText(part, "SaveTIFF", "yes"));
    EXPECT_FALSE(SetOemFieldFromText(part, "SaveTIFF", "4294967296"));
    EXPECT_FALSE(SetOemFieldFromText(part, "Nothing", "1"));
}

} // namespace

namespace {

TEST(OemDevModeFieldText, AppliesASettingsText) {
    const platform::ScopedAnsiCodePage codePage(932);
    COEMDevMode part = DefaultPart();
    EXPECT_EQ(ApplyOemFieldsText(
                  part, "# comment\r\n\r\nHairlineWidth=5\r\nJobName=\x83\x5c\\t\\x41\\\\\nSaveTIFF=1"),
              0u);
    EXPECT_EQ(part.HairlineWidth, 5u);
    EXPECT_EQ(std::string(part.JobName), "\x83\x5c\tA\\");
    EXPECT_EQ(part.SaveTIFF, 1u);
    EXPECT_EQ(ApplyOemFieldsText(part, "HairlineWidth=1\nNoSuchField=2\n"), 2u);
    // An unknown escape such as \q fails its line, and \x with only one hex digit fails as well.
    EXPECT_EQ(ApplyOemFieldsText(part, "JobName=bad\\q"), 1u);
    EXPECT_EQ(ApplyOemFieldsText(part, "JobName=\\x4"), 1u);
    EXPECT_EQ(ApplyOemFieldsText(part, "no equals sign"), 1u);
}

} // namespace
