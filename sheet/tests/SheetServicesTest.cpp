// What the pages ask of the sheet: the settings profile (path, re-read at every call, installed trays,
// booleans, finisher capabilities, texts), tray lists, name lists, the template name, the authentication
// question, the printer switch and the messages to the active page.
#include "sheet/PrintOptionPropSheet.h"
#include "sheet/test/SheetFixture.h"

#include "device/Device.h"
#include "device/PageInfo.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/ui/test/ModalDriver.h"
#include "platform/ui/test/ScriptedServices.h"
#include "testsupport/Cp932.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace sheettest;
using platform::ui::test::ModalScript;
using platform::ui::test::ScriptedServices;

// The profile name that chooses no profile: GetProfilePath refuses it, and every profile service
// then answers as it does for an unreadable profile.
const std::string kNone = "\x82\xc8\x82\xb5"; // "なし"

// Each case gets its own profiles folder under the temporary directory, set on the sheet with
// profile lookups switched on, so the profile files a case writes are the ones the sheet reads.
class SheetServices : public ::testing::Test {
protected:
    SheetServices() : fixture() {
        folder = testsupport::TestTempDir() + "\\profiles";
        ::CreateDirectoryA(folder.c_str(), nullptr);
        Sheet().m_ProfileFolder = folder;
        Sheet().m_ProfileEnabled = 1;
    }
    CTestPropSheet& Sheet() { return fixture.Sheet(); }
    // File names are joined to the folder as given, so a case writes exactly the name and
    // extension the sheet must look for.
    void WriteProfile(const std::string& fileName, const std::string& text) {
        testsupport::WriteAll(folder + "\\" + fileName, text);
    }
    std::string Path() {
        char buffer[SheetProfilePathSize];
        return Sheet().GetProfilePath(buffer) != 0 ? std::string(buffer) : std::string("<none>");
    }

    // Declared before the sheet fixture, so the scripted services are constructed before the sheet
    // and destroyed after it.
    ScriptedServices services;
    SheetFixture fixture;
    std::string folder;
};

// A name without an extension gets ".cps", and an exact lower-case ".cps" is kept. ".CPS" counts
// as no extension, so "Office.CPS" becomes "Office.CPS.cps". The no-profile name, an empty name
// and a 300-character name too long for SheetProfilePathSize all give no path.
TEST_F(SheetServices, ProfilePath) {
    Sheet().m_ProfileFolder = "C:\\Prof";
    const struct {
        std::string name;
        std::string path;
    } cases[] = {{"Office", "C:\\Prof\\Office.cps"},
                 {"Office.cps", "C:\\Prof\\Office.cps"},
                 {"Office.CPS", "C:\\Prof\\Office.CPS.cps"},
                 {kNone, "<none>"},
                 {"", "<none>"},
                 {std::string(300, 'n'), "<none>"}};
    for (const auto& c : cases) {
        Sheet().m_ProfileName = c.name;
        EXPECT_EQ(Path(), c.path) << c.name;
    }
    // A buffer too small for the path: refused, and the buffer still holds a terminated text.
    Sheet().m_ProfileName = "Office";
    char small[8];
    // The buffer is filled with 'x' first, so only a terminator written by the refusing call can
    // make its first byte zero.
    std::memset(small, 'x', sizeof(small));
    EXPECT_EQ(Sheet().GetProfilePath(small), 0);
    EXPECT_EQ(small[0], '\0');
    // Without a folder the profile is looked up beside the host program.
    Sheet().m_ProfileFolder.clear();
    // With an empty folder, GetProfilePath fills m_ProfileFolder itself, ending it in a backslash,
    // and appends the file name. Only the tail is compared because the host program's folder
    // depends on where it runs.
    const std::string path = Path();
    EXPECT_EQ(path.substr(path.size() - std::string("\\Office.cps").size()), "\\Office.cps");
    EXPECT_EQ(Sheet().m_ProfileFolder.back(), '\\');
}

TEST_F(SheetServices, InstalledTraysAreReadAnewAtEveryCall) {
    Sheet().m_ProfileName = "Office";
    // Slot values map to codes as TrayNameToCode maps them: "Tray1" gives 1, "Tray5" gives 10, and
    // lower-case "tray8" gives -1 because names are case sensitive. The unrelated "Server" key
    // adds nothing, and the codes follow the slot order.
    WriteProfile("Office.cps",
                 "HasOption_InputSlot1=Tray1\r\nHasOption_InputSlot2=Tray5\r\nHasOption_InputSlot3="
                 "tray8\r\nServer=host\r\n");
    std::vector<int> trays;
    EXPECT_EQ(Sheet().GetInstalledTrays(&trays), 1);
    EXPECT_EQ(trays, (std::vector<int>{1, 10, -1}));
    // The same file, rewritten with a single "Manual" slot, yields only code 5, so no earlier
    // result is kept between calls.
    WriteProfile("Office.cps", "HasOption_InputSlot1=Manual\r\n");
    trays.clear();
    EXPECT_EQ(Sheet().GetInstalledTrays(&trays), 1);
    EXPECT_EQ(trays, std::vector<int>{5});
    // Another profile chosen: that file is read.
    Sheet().m_ProfileName = "Other.cps";
    WriteProfile("Other.cps", "HasOption_InputSlot4=Tray8\r\n");
    trays.clear();
    EXPECT_EQ(Sheet().GetInstalledTrays(&trays), 1);
    EXPECT_EQ(trays, std::vector<int>{9});
    // Lookups off, no profile, a missing file: nothing.
    for (const auto& [enabled, name] :
         {std::pair{0, std::string("Office")}, std::pair{1, kNone}, std::pair{1, std::string("Missing")}}) {
        Sheet().m_ProfileEnabled = enabled;
        Sheet().m_ProfileName = name;
        trays.clear();
        EXPECT_EQ(Sheet().GetInstalledTrays(&trays), 0) << name;
        EXPECT_TRUE(trays.empty());
    }
    EXPECT_EQ(Sheet().GetInstalledTrays(nullptr), 0);
}

TEST_F(SheetServices, AProfileNamedWithAnUpperCaseExtensionIsFound) {
    WriteProfile("Upper.CPS", "HasOption_InputSlot1=Tray2\r\n");
    Sheet().m_ProfileName = "Upper.CPS";
    std::vector<int> trays;
    EXPECT_EQ(Sheet().GetInstalledTrays(&trays), 1);
    EXPECT_EQ(trays, std::vector<int>{2});
}

TEST_F(SheetServices, ProfileBooleansAndFinisherCaps) {
    Sheet().m_ProfileName = "Office";
    // Staple is listed as false and punch as true, fold is not listed at all, and the stacker tray
    // is listed as true.
    WriteProfile("Office.cps", "HasOption_QVStaple=false\r\nHasOption_QVPunch=true\r\n"
                               "HasOption_OutputTray_StackerTray=true\r\nWorkPathRippedFile=D:\\rip\r\n");
    const struct {
        OptionKey key;
        int result;
        int found;
    } bools[] = {{key::OUT_STPL, 0, 1}, {key::OUT_PNCH, 1, 1}, {key::OUT_FOLD, 1, 0}};
    for (const auto& c : bools) {
        int found = -1;
        EXPECT_EQ(Sheet().GetProfileBool(c.key, &found), c.result) << c.key;
        EXPECT_EQ(found, c.found) << c.key;
    }
    int stacker = -1, stacker2 = -1, finisher = -1, done = -1;
    // A readable profile answers 1. The stacker output comes from the stacker-tray key, and the
    // finisher flag is 1 because punch is on even though staple is off. The done output is set to
    // 1.
    EXPECT_EQ(Sheet().GetFinisherCaps(key::OUT_TRAY, &stacker, &stacker2, &finisher, &done), 1);
    EXPECT_EQ(stacker, 1);
    EXPECT_EQ(stacker2, -1) << "a capability the profile does not list keeps its value";
    EXPECT_EQ(finisher, 1) << "staple off, punch on";
    EXPECT_EQ(done, 1);
    std::string text;
    int found = 0;
    EXPECT_EQ(Sheet().GetProfileString(&text, "WorkPathRippedFile", &found), 1);
    EXPECT_EQ(text, "D:\\rip");
    EXPECT_EQ(found, 1);
    // A missing key answers 0 and clears both the text and the found flag, so the caller never
    // sees the previous text.
    EXPECT_EQ(Sheet().GetProfileString(&text, "CustomPaperName1", &found), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(found, 0);

    // Without lookups a boolean counts as present; an unreadable profile answers 0.
    Sheet().m_ProfileEnabled = 0;
    EXPECT_EQ(Sheet().GetProfileBool(key::OUT_STPL, &found), 1);
    EXPECT_EQ(found, 0);
    Sheet().m_ProfileEnabled = 1;
    Sheet().m_ProfileName = "Missing";
    EXPECT_EQ(Sheet().GetProfileBool(key::OUT_STPL, &found), 0);
    stacker = -1;
    EXPECT_EQ(Sheet().GetFinisherCaps(key::OUT_TRAY, &stacker, &stacker2, &finisher, &done), 0);
    EXPECT_EQ(stacker, -1);
}

// Every profile service by the profile chosen. "なし" (or no name) chooses none: there is no path, and each
// service gives the result of a profile that cannot be read: GetProfileBool 0, the finisher services 0 with
// every output untouched, no trays, no text, no names. With look-ups off the services skip the profile,
// whatever is chosen: a boolean counts as present, and the finisher services answer 1 with the finisher flag
// from it and the stacker outputs untouched. The sample profiles answer what they list.
TEST_F(SheetServices, EveryProfileServiceByTheChosenProfile) {
    // The two sample profiles are copied from the test data into the profiles folder so the sheet
    // reads them by name. A failed copy stops the case at once.
    for (const char* sample : {"type13.cps", "type15.cps"})
        ASSERT_TRUE(testsupport::WriteAll(
            folder + "\\" + sample,
            testsupport::ReadAll(testsupport::TestDataPath(std::string("cps/") + sample))))
            << sample;
    // -7 is none of 0, 1 or -1, so any write by a service shows up as a changed value.
    constexpr int U = -7; // an output the service leaves as it was
    struct Bool {
        int result, found;
    };
    struct Case {
        const char* name;
        int enabled;
        std::string profile;
        bool path;
        Bool staple, punch, fold;
        int caps; // the answer of GetFinisherCaps, GetFinisherCapsEx and GetOutputFinisherCaps
        int stacker, stacker2, finisher, done, intermediate, side, dfa;
        std::vector<int> trays;
        std::string paperName; // GetProfileString of "CustomPaperName1"
        bool names;            // FillValueListFromProfile of the trapping files gave names
    };
    // "none" is a boolean that answers 0 and is not found; "present" answers 1 and is not found,
    // as booleans do when lookups are off.
    const Bool none{0, 0}, present{1, 0};
    // "type13" is chosen without an extension and "type15.cps" with one, so both name forms reach
    // the sample files.
    const std::vector<Case> cases = {
        {"none chosen", 1, kNone, false, none, none, none, 0, U, U, U, U, U, U, U, {}, "", false},
        {"no name", 1, "", false, none, none, none, 0, U, U, U, U, U, U, U, {}, "", false},
        {"cannot be read", 1, "Missing", true, none, none, none, 0, U, U, U, U, U, U, U, {}, "", false},
        {"look-ups off", 0, "type13", true, present, present, present, 1, U, U, 1, 1, U, U, U, {}, "", false},
        {"look-ups off, none chosen",
         0,
         kNone,
         false,
         present,
         present,
         present,
         1,
         U,
         U,
         1,
         1,
         U,
         U,
         U,
         {},
         "",
         false},
        {"type13",
         1,
         "type13",
         true,
         {1, 1},
         {0, 1},
         {1, 1},
         1,
         0,
         0,
         1,
         1,
         0,
         1,
         0,
         {1, 2},
         testsupport::Cp932("長尺 十二インチ"),
         true},
        {"type15",
         1,
         "type15.cps",
         true,
         {1, 1},
         {1, 1},
         {0, 1},
         1,
         1,
         0,
         1,
         1,
         1,
         0,
         1,
         {1, 2, 5},
         testsupport::Cp932("ハガキ ポスト"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sheet().m_ProfileEnabled = c.enabled;
        Sheet().m_ProfileName = c.profile;
        // A path exists for any non-empty name other than the no-profile name, even when the file
        // is missing or lookups are off.
        EXPECT_EQ(Path() != "<none>", c.path);
        for (const auto& [key, expected] :
             {std::pair{key::OUT_STPL, c.staple}, std::pair{key::OUT_PNCH, c.punch},
              std::pair{key::OUT_FOLD, c.fold}}) {
            int found = -1;
            EXPECT_EQ(Sheet().GetProfileBool(key, &found), expected.result) << key;
            EXPECT_EQ(found, expected.found) << key;
        }
        // Every output starts as U, so an output a service does not write is seen unchanged.
        int stacker = U, stacker2 = U, finisher = U, done = U, intermediate = U, side = U, dfa = U;
        EXPECT_EQ(Sheet().GetFinisherCaps(key::OUT_TRAY, &stacker, &stacker2, &finisher, &done), c.caps);
        EXPECT_EQ((std::vector<int>{stacker, stacker2, finisher, done}),
                  (std::vector<int>{c.stacker, c.stacker2, c.finisher, c.done}));
        // Only GetFinisherCapsEx writes intermediate and side, and only GetOutputFinisherCaps
        // writes dfa, so just the four shared outputs need resetting between calls.
        stacker = stacker2 = finisher = done = U;
        EXPECT_EQ(Sheet().GetFinisherCapsEx(key::OUT_TRAY, &stacker, &stacker2, &finisher, &intermediate,
                                            &side, &done),
                  c.caps);
        EXPECT_EQ((std::vector<int>{stacker, stacker2, finisher, done, intermediate, side}),
                  (std::vector<int>{c.stacker, c.stacker2, c.finisher, c.done, c.intermediate, c.side}));
        stacker = stacker2 = finisher = done = U;
        EXPECT_EQ(Sheet().GetOutputFinisherCaps(key::OUT_TRAY, &stacker, &stacker2, &finisher, &dfa, &done),
                  c.caps);
        EXPECT_EQ((std::vector<int>{stacker, stacker2, finisher, done, dfa}),
                  (std::vector<int>{c.stacker, c.stacker2, c.finisher, c.done, c.dfa}));
        std::vector<int> trays;
        EXPECT_EQ(Sheet().GetInstalledTrays(&trays), c.trays.empty() ? 0 : 1);
        EXPECT_EQ(trays, c.trays);
        // The text starts as "kept" so that a miss is seen to clear it.
        std::string text = "kept";
        int found = -1;
        EXPECT_EQ(Sheet().GetProfileString(&text, "CustomPaperName1", &found), c.paperName.empty() ? 0 : 1);
        EXPECT_EQ(text, c.paperName);
        EXPECT_EQ(found, c.paperName.empty() ? 0 : 1);
        catalog::StringList names;
        // Asks for the names the profile lists for the trapping-files option. A non-zero answer
        // must come with a non-empty list.
        EXPECT_EQ(Sheet().FillValueListFromProfile(nullptr, key::OT_ATRPRS, &names, 1) != 0, c.names);
        EXPECT_EQ(!names.empty(), c.names);
    }
}

TEST_F(SheetServices, SimpleAnswers) {
    // Colour kinds 1, 3 and 4 count as special; 2, -1 and 0 do not.
    const int kinds[][2] = {{1, 1}, {3, 1}, {4, 1}, {2, 0}, {-1, 0}, {0, 0}};
    for (const auto& kind : kinds) {
        Sheet().SetColourKind(kind[0]);
        EXPECT_EQ(Sheet().IsColourKindSpecial(), kind[1]) << kind[0];
    }
    const std::vector<int> filter = {3, 1, 2};
    std::vector<int> out = {9};
    // Before any filter is set, copying leaves the output as it was.
    Sheet().CopyValueFilter(&out);
    EXPECT_EQ(out, std::vector<int>{9});
    Sheet().SetValueFilter(&filter);
    // Copying appends the filter after what the output already holds, so {9} becomes {9, 3, 1, 2}.
    Sheet().CopyValueFilter(&out);
    EXPECT_EQ(out, (std::vector<int>{9, 3, 1, 2}));
    Sheet().m_LengthUnit = 1;
    EXPECT_EQ(Sheet().GetUnitName(), "mm");
    // A length unit without a name gives an empty text.
    Sheet().m_LengthUnit = 9;
    EXPECT_EQ(Sheet().GetUnitName(), "");
    EXPECT_EQ(Sheet().TrayNameToCode("Tray5"), 10);
    EXPECT_EQ(Sheet().TrayNameToCode("Tray8"), 9);
    EXPECT_EQ(Sheet().TrayNameToCode("tray1"), -1);
    std::string jdf = "kept";
    // Answers 1 and leaves the text as it was.
    EXPECT_EQ(Sheet().GetJdfJobInfo(&jdf), 1);
    EXPECT_EQ(jdf, "kept");
    EXPECT_EQ(Sheet().GetImageWidth(), 0);
    EXPECT_EQ(Sheet().CheckBeforeOk("x"), 1);
    // No host of this system hands the sheet save destinations.
    EXPECT_EQ(Sheet().m_SaveDestinations, nullptr);
}

// Model 15 gets the same tray list in printer and bulk-edit mode. Model 13 gets a different list,
// and bulk-edit mode adds code 25 at its end.
TEST(SheetTrays, DefaultTrayListByModelAndMode) {
    ScriptedServices services;
    const struct {
        SheetModeT mode;
        int model;
        std::vector<int> codes;
    } cases[] = {{SheetMode_Printer, 15, {0, 1, 2, 3, 4, 25}},
                 {SheetMode_JobBulkEdit, 15, {0, 1, 2, 3, 4, 25}},
                 {SheetMode_Printer, 13, {0, 1, 2, 3, 7, 8, 9, 5}},
                 {SheetMode_JobBulkEdit, 13, {0, 1, 2, 3, 7, 8, 9, 5, 25}}};
    for (const auto& c : cases) {
        // Each case builds a new sheet because the mode is fixed when the fixture builds it.
        SheetFixture fixture({.mode = c.mode});
        const int models[] = {c.model};
        fixture.Sheet().m_PrinterModelTable = models;
        fixture.Sheet().BuildDefaultTrayList();
        EXPECT_EQ(fixture.Sheet().m_DefaultTrays, c.codes) << c.mode << "/" << c.model;
    }
}

TEST(SheetTrays, UnavailableTraysFallBackToTheDefaults) {
    ScriptedServices services;
    SheetFixture fixture;
    CPrintOptionPropSheet& sheet = fixture.Sheet();
    CDevice device;
    device.m_Id = 1;
    device.m_InfoValid = 1;
    // The model table below names model 1 for printer 0, and the device's information is marked
    // valid.
    device.m_Info.m_ModelType = 1; // a bypass tray, no configured trays
    CDeviceList devices;
    devices.m_Count = 1;
    devices.m_Devices = {&device};
    const int models[] = {1};
    sheet.m_PrinterModelTable = models;
    // These are the defaults the reset falls back to: 1 for the paper tray and 2 for the interleaf
    // tray option.
    sheet.m_Defaults.m_Record.PG_PTRAY = 1;
    sheet.m_Defaults.m_Record.OUT_IMFT = 2;
    ddb::CPrintOption record;
    record.m_Record.OUT_IMFT = 7;
    const struct {
        int value;
        int expected;
    } cases[] = {{0, 0}, {20, 20}, {24, 24}, {5, 5}, {7, 1}};
    for (const auto& c : cases) {
        record.m_Record.PG_PTRAY = c.value;
        sheet.ResetUnavailableTrays(&record); // no devices: nothing
        EXPECT_EQ(record.m_Record.PG_PTRAY, c.value);
        sheet.m_Devices = &devices;
        sheet.ResetUnavailableTrays(&record);
        EXPECT_EQ(record.m_Record.PG_PTRAY, c.expected) << c.value;
        // Cleared again so the next case's first call also runs with no devices.
        sheet.m_Devices = nullptr;
    }
    EXPECT_EQ(record.m_Record.OUT_IMFT, 2) << "every tray option of the list";
    // Trays set up by a host subclass: nothing is reset.
    record.m_Record.PG_PTRAY = 7;
    sheet.m_Devices = &devices;
    // When the host has set a non-empty installed-tray list, the sheet resets nothing, not even
    // code 7.
    sheet.m_InstalledTrays = {7};
    sheet.ResetUnavailableTrays(&record);
    EXPECT_EQ(record.m_Record.PG_PTRAY, 7);
}

TEST_F(SheetServices, NameListsWithAndWithoutHostData) {
    Sheet().BuildRegisteredWatermarkList();
    // Without host data the lists have fixed sizes: 100 watermarks, 500 forms and 100 user
    // registrations.
    ASSERT_EQ(Sheet().m_WatermarkNames.size(), 100u);
    ASSERT_EQ(Sheet().m_FormNames.size(), 500u);
    ASSERT_EQ(Sheet().m_UserRegistrationNames.size(), 100u);
    // Each default entry keeps its 0-based index, and its name is formatted from a resource string
    // with the 1-based number, so index 99 shows 100.
    EXPECT_EQ(Sheet().m_WatermarkNames[99],
              (SheetNameEntry{99, platform::FormatPrintf(platform::LoadResString(18914), {100})}));
    EXPECT_EQ(Sheet().m_FormNames[0],
              (SheetNameEntry{0, platform::FormatPrintf(platform::LoadResString(18912), {1})}));
    EXPECT_EQ(Sheet().m_UserRegistrationNames[4].name,
              platform::FormatPrintf(platform::LoadResString(18938), {5}));

    const std::vector<std::string> forms = {"A", "B"};
    const std::vector<std::string> slots = {"1", "2", "3"};
    const std::vector<HostNumberedName> marks = {{1, "Confidential"}, {3, "Draft"}};
    Sheet().SetHostData(5, 6, &forms, &slots, &marks, nullptr);
    Sheet().BuildRegisteredWatermarkList();
    // With two forms and three slots, the form list has three entries, and the third has an empty
    // name.
    EXPECT_EQ(Sheet().m_FormNames, (std::vector<SheetNameEntry>{{0, "A"}, {1, "B"}, {2, ""}}));
    // Host watermark number 1 lands at index 0 and number 3 at index 2. Index 1 keeps its default
    // name, numbered 2.
    EXPECT_EQ(Sheet().m_WatermarkNames[0].name, "Confidential");
    EXPECT_EQ(Sheet().m_WatermarkNames[2].name, "Draft");
    EXPECT_EQ(Sheet().m_WatermarkNames[1].name, platform::FormatPrintf(platform::LoadResString(18914), {2}));
    EXPECT_EQ(Sheet().GetHostValue1(), 5);
    EXPECT_EQ(Sheet().GetHostValue2(), 6);
}

TEST_F(SheetServices, TemplateNameIsBoundedByItsField) {
    ddb::CPrintOptionTemplate templ;
    Sheet().SetTemplateData(0, &templ, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
    // The 40-character name is cut to 31 characters, both in the host's template and in the
    // sheet's working template.
    Sheet().SetTemplateName(std::string(40, 'n'), "Caption");
    EXPECT_EQ(templ.m_Head.m_TemplateName.View(), std::string(31, 'n'));
    EXPECT_EQ(Sheet().m_WorkingTemplate.m_Head.m_TemplateName.View(), std::string(31, 'n'));
}

// Answers the authentication questions from its public fields, so each case sets the kind, user
// code, password and waiver it needs.
class FakeAuthentication final : public ISheetAuthenticationInfo {
public:
    int waived = 0;
    int kind = 0;
    std::string user, password;
    int IsCheckWaived() const override { return waived; }
    int GetKind() const override { return kind; }
    std::string GetUserCode() const override { return user; }
    std::string GetPassword() const override { return password; }
};

TEST_F(SheetServices, AuthenticationChangeAsksOnlyWhenTheJobWouldDropOut) {
    // The working record holds user "u1" and password "p1", the values the host's information is
    // compared against.
    ddb::PrintOptionRecord& r = Sheet().m_WorkingOption.m_Record;
    r.OT_USEICUC.AssignBytes("u1");
    r.OT_USEICUP.AssignBytes("p1");
    // Kind 0 always asks. Kind 2 asks only when the user code differs. Kind 1 asks when either the
    // user code or the password differs, compared case sensitively ("U1" asks). Kind 3, a waived
    // check and a record not using authentication never ask.
    const struct {
        int useIc, waived, kind;
        const char* user;
        const char* password;
        bool asks;
    } cases[] = {
        {1, 0, 0, "u1", "p1", true},  {1, 0, 2, "u1", "xx", false}, {1, 0, 2, "u2", "p1", true},
        {1, 0, 1, "u1", "p1", false}, {1, 0, 1, "u1", "p2", true},  {1, 0, 1, "U1", "p1", true},
        {1, 0, 3, "u2", "p2", false}, {1, 1, 0, "u1", "p1", false}, {0, 0, 0, "u1", "p1", false},
    };
    for (const auto& c : cases) {
        r.OT_USEICC = c.useIc;
        FakeAuthentication info;
        info.waived = c.waived;
        info.kind = c.kind;
        info.user = c.user;
        info.password = c.password;
        const std::size_t before = services.messageBoxes.size();
        if (c.asks) {
            // The answer is queued before the call. Cancel refuses the change with 0 and OK
            // accepts it with 1, and each time the same warning box with OK and Cancel is shown.
            services.AnswerMessageBox(IDCANCEL);
            EXPECT_EQ(Sheet().ConfirmAuthenticationChange(&info), 0);
            services.AnswerMessageBox(IDOK);
            EXPECT_EQ(Sheet().ConfirmAuthenticationChange(&info), 1);
            EXPECT_EQ(services.messageBoxes.size(), before + 2);
            EXPECT_EQ(services.messageBoxes.back().text, platform::LoadResString(19508));
            EXPECT_EQ(services.messageBoxes.back().style, static_cast<UINT>(MB_ICONWARNING | MB_OKCANCEL));
        } else {
            EXPECT_EQ(Sheet().ConfirmAuthenticationChange(&info), 1);
            EXPECT_EQ(services.messageBoxes.size(), before) << c.kind << c.user << c.password;
        }
    }
}

TEST_F(SheetServices, LayoutPageTypeSetsTheLayoutMode) {
    // Booklet turns the booklet mode on and imposition off, in both the working option and the
    // working template.
    Sheet().SetLayoutPageType(PageType_Booklet);
    EXPECT_EQ(Sheet().m_LayoutPageType, PageType_Booklet);
    EXPECT_EQ(Sheet().m_WorkingOption.m_Record.OUT_BKLP, 1);
    EXPECT_EQ(Sheet().m_WorkingOption.m_Record.OUT_IMPO, 0);
    EXPECT_EQ(Sheet().m_WorkingTemplate.m_Record.OUT_BKLP, 1);
    // A page type that is not a layout page leaves the layout mode as it was.
    Sheet().SetLayoutPageType(PageType_Page);
    EXPECT_EQ(Sheet().m_WorkingOption.m_Record.OUT_BKLP, 1) << "not a layout page: the mode stays";
}

// m_ImpositionForBuild is set only in the build mode with a record that had no imposition. In all
// three cases, choosing the imposition page turns imposition on.
TEST(SheetBuild, ImpositionChosenForABuildWithoutImposition) {
    ScriptedServices services;
    for (const auto& [mode, impo, expected] :
         {std::tuple{SheetMode_BuildOpt, 0, 1}, std::tuple{SheetMode_BuildOpt, 1, 0},
          std::tuple{SheetMode_Printer, 0, 0}}) {
        SheetFixture fixture({.mode = mode});
        ddb::CPrintOption record;
        record.m_Record.OUT_IMPO = impo;
        fixture.Sheet().SetOptionData(0, &record, nullptr, nullptr, 1, nullptr, 0, nullptr, nullptr, 1, 0);
        fixture.Sheet().SetLayoutPageType(PageType_Imposition);
        EXPECT_EQ(fixture.Sheet().m_ImpositionForBuild, expected) << mode << "/" << impo;
        EXPECT_EQ(fixture.Sheet().m_WorkingOption.m_Record.OUT_IMPO, 1);
    }
}

TEST_F(SheetServices, ActivePageHearsOfCommitsPrinterSwitchesAndChecks) {
    ddb::CPrintOption record;
    record.m_Record.OUT_BKLP = 0;
    const int models[] = {15, 13};
    // The record given here is the host's, and a commit that succeeds stores the working values
    // into it.
    Sheet().SetOptionData(0, &record, nullptr, nullptr, 1, models, 0, nullptr, nullptr, 1, 0);
    ModalScript script;
    // The script runs once the sheet's window is up, so there is an active page to receive
    // messages.
    script.Then([&](CWnd&) {
        auto* page = dynamic_cast<CTestSheetPage*>(Sheet().GetActivePage());
        ASSERT_NE(page, nullptr);
        // Each printer switch answers 1 and sends the active page a commit and then a
        // printer-changed message. A switch to -1 does the same but keeps the current printer.
        EXPECT_EQ(Sheet().SelectPrinter(1), 1);
        EXPECT_EQ(Sheet().m_CurrentPrinter, 1);
        EXPECT_EQ(Sheet().SelectPrinter(-1), 1);
        EXPECT_EQ(Sheet().m_CurrentPrinter, 1);
        EXPECT_EQ(page->m_Messages,
                  (std::vector<UINT>{UM_COMMITPAGE, UM_PRINTERCHANGED, UM_COMMITPAGE, UM_PRINTERCHANGED}));
        page->m_Messages.clear();
        // Stores the new check state, answers 0 and tells the active page that the option check
        // was clicked.
        EXPECT_EQ(Sheet().SetCheckState(3), 0);
        EXPECT_EQ(Sheet().m_CheckState, 3);
        EXPECT_EQ(page->m_Messages, std::vector<UINT>{UM_OPTIONCHECKCLICKED});
        Sheet().m_WorkingOption.m_Record.OUT_BKLP = 1;
        page->m_CommitAnswer = 0;
        // The page's own commit answer decides: 0 means nothing is stored in the host's record.
        EXPECT_EQ(Sheet().CommitAndStoreResult(), 0);
        EXPECT_EQ(record.m_Record.OUT_BKLP, 0) << "a page that does not commit: nothing stored";
        page->m_CommitAnswer = 1;
        EXPECT_EQ(Sheet().CommitAndStoreResult(), 1);
        EXPECT_EQ(record.m_Record.OUT_BKLP, 1);
        // Cancel ends DoModal, so the calls after it run with no window.
        Sheet().PressButton(PSBTN_CANCEL);
    });
    Sheet().DoModal();
    EXPECT_EQ(Sheet().SetCheckState(4), 0) << "no window: no active page to tell";
    EXPECT_EQ(Sheet().CommitAndStoreResult(), 0);
}

} // namespace
