/*
 * Tests the texts that the job pages build from job records. These are the status words, the
 * single error message chosen from eight status entries, the per-source code tables and printer
 * status by code and model. They also cover the formatting of sizes, times, page counts, status
 * lines, marks and stock details. The JobTexts fixture swaps the catalogue services for stubs that
 * print their arguments. It also swaps the string loader for one that returns "#<id>" unless
 * m_Texts holds a text, so each expected string names the chosen id and the values passed.
 * JobTextsWithStringTable runs against the real string table instead.
 */
#include "device/JobTexts.h"

#include "device/CatalogServices.h"
#include "platform/Strings.h"
#include "platform/Time.h"

#include "resources/StringIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <map>
#include <string>

namespace {

using ddb::JobStatusEntry;

// Texts as "#<id>", so that a test sees which string was chosen, with a few formats in place of their ids.
class JobTexts : public ::testing::Test {
protected:
    // Each stub spells out every argument, so a call's inputs can be read off its result:
    // TrayText(3, 0, 0) yields "T3/0/0".
    void SetUp() override {
        DeviceCatalogServices services;
        services.TrayText = [](int code, int form, int flag) {
            return "T" + std::to_string(code) + "/" + std::to_string(form) + "/" + std::to_string(flag);
        };
        services.PaperSizeText = [](int code, int w, int h, int unit, int a, int b) {
            return "S" + std::to_string(code) + ":" + std::to_string(w) + "x" + std::to_string(h) + "u" +
                   std::to_string(unit) + "," + std::to_string(a) + "," + std::to_string(b);
        };
        services.MediaDescription = [](int type, std::uint16_t weight, int color, int pre, int punch,
                                       int sheets, int model) {
            return "M" + std::to_string(type) + "," + std::to_string(weight) + "," + std::to_string(color) +
                   "," + std::to_string(pre) + "," + std::to_string(punch) + "," + std::to_string(sheets) +
                   ",m" + std::to_string(model);
        };
        SetDeviceCatalogServices(services);
    }
    // Restores the default services, so the stubs do not outlive this fixture's tests.
    void TearDown() override { ResetDeviceCatalogServices(); }
    // The loader is built with the fixture and looks m_Texts up on each call, so a test can set or
    // change texts after SetUp. An empty entry stands for a text that cannot be loaded.
    const ScopedJobTextLoader m_Loader{[this](unsigned id) -> std::string {
        if (const auto it = m_Texts.find(id); it != m_Texts.end())
            return it->second;
        return "#" + std::to_string(id);
    }};

    // A value-initialised entry with only kind and code set; every other field, the detail
    // included, starts at 0.
    static JobStatusEntry Entry(int kind, std::int32_t code) {
        JobStatusEntry e{};
        e.m_Kind = kind;
        e.m_Code = code;
        return e;
    }

    std::map<unsigned, std::string> m_Texts;
};

// Operation 1 gives 11600, or 11601 in state 5, and operation 3 gives 11602 in any state. For
// operations 0, 2 and 4 the state decides: 1 and 2 give 10025, 0 gives 11611 and others 10100. A
// code in the overall entry 0 overrides this under operation 0 and yields 10204 with the code, as
// in {0, 1, 77}.
TEST_F(JobTexts, StatusWordComesFromOperationThenStateThenErrors) {
    const struct {
        std::int32_t operation, state, overall;
        const char* expected;
    } cases[] = {
        {1, 0, 0, "#11600"},      {1, 5, 0, "#11601"}, {1, 0, 9, "#11600"},  {3, 1, 0, "#11602"},
        {3, 0, 55, "#11602"},     {0, 2, 0, "#10025"}, {0, 1, 0, "#10025"},  {0, 0, 0, "#11611"},
        {0, 7, 0, "#10100"},      {2, 0, 0, "#11611"}, {4, -1, 0, "#10100"}, {0, 1, 77, "#10204(77)"},
        {0, 0, 77, "#10204(77)"},
    };
    for (const auto& c : cases) {
        ddb::CJobShortInfo summary;
        summary.m_Status.m_Data.m_Operation = c.operation;
        summary.m_Status.m_Data.m_State = c.state;
        summary.m_Status.m_Data.m_Entries[0].m_Code = c.overall;
        EXPECT_EQ(FormatJobStatusText(summary, 1, 1), c.expected) << c.operation << "/" << c.state;
        // The summary's own status text must agree with the formatter case by case.
        EXPECT_EQ(GetJobShortInfoStatusText(summary, 1, 1), c.expected);
    }
}

// A status word whose text loads empty falls back to "UNKNOWN", both for the default state and for
// operation 3.
TEST_F(JobTexts, StatusWordThatCannotBeLoadedReadsUnknown) {
    m_Texts[10025] = "";
    m_Texts[11602] = "";
    ddb::CJobShortInfo summary;
    EXPECT_EQ(FormatJobStatusText(summary, 1, 1), "UNKNOWN");
    summary.m_Status.m_Data.m_Operation = 3;
    EXPECT_EQ(FormatJobStatusText(summary, 1, 1), "UNKNOWN");
}

// Builds up the entries one at a time. A stage entry (6) wins over all, then RIP (3), which beats
// input (1) and printer (5). Without those, database (2) comes before controller (4) and
// authentication (7), and controller comes before authentication. Entry 0's code counts only when
// nothing else is set. The input text shows its detail value 5 and then its code 2.
TEST_F(JobTexts, FirstErrorByPriorityDecides) {
    JobStatusEntry entries[8];
    for (int n = 0; n < 8; ++n)
        entries[n] = Entry(n, 0);
    entries[0].m_Code = 4;
    entries[1].m_Code = 2;
    entries[1].SetDetailInt32(8, 5);
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#11401(5)(2)");
    entries[3].m_Code = 7;
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#11201(7)"); // RIP before input
    entries[5].m_Code = 1;
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#11201(7)"); // RIP before printer
    entries[6].m_Code = 12288;
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#14754(12288)"); // stage first
    for (int n = 1; n < 8; ++n)
        entries[n].m_Code = 0;
    entries[7].m_Code = 3;
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#15093(3)");
    entries[2].m_Code = 35;
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#10200(35)"); // database before authentication
    entries[4].m_Code = 6145;
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#10200(35)"); // and before the controller
    entries[2].m_Code = 0;
    // The controller code 6145 appears as 1801, its hexadecimal form, after the detail 0.
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#15248(0)(1801)");
    entries[4].m_Code = 0;
    entries[7].m_Code = 0;
    entries[0].m_Code = -3;
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#10204(-3)");
}

// The entry at index 3 is read as the RIP entry although its kind says 99, and its code 7 outranks
// entry 0.
TEST_F(JobTexts, EntriesAreTakenByPositionWhateverTheirKindSays) {
    ddb::CJobStatus status;
    status.m_Data.m_Entries[3].m_Kind = 99; // a loaded record with a wrong kind
    status.m_Data.m_Entries[3].m_Code = 7;
    status.m_Data.m_Entries[0].m_Code = 1;
    EXPECT_EQ(FormatJobErrorText(status, 1, 1), "#11201(7)");
}

// Each known RIP code maps to its message; codes without one, including 0, negatives and 100000,
// fall back to 10201.
TEST_F(JobTexts, RipCodesChooseTheirMessage) {
    const struct {
        std::int32_t code;
        const char* expected;
    } cases[] = {
        {1, "#11200"},   {6, "#11200"},   {7, "#11201"},   {10, "#11200"},  {11, "#11203"},
        {12, "#11202"},  {14, "#11200"},  {15, "#10201"},  {91, "#11204"},  {94, "#11205"},
        {100, "#11206"}, {107, "#11213"}, {109, "#11215"}, {140, "#11246"}, {145, "#10631"},
        {172, "#11280"}, {173, "#11375"}, {199, "#10201"}, {207, "#11282"}, {216, "#10201"},
        {223, "#11440"}, {224, "#11440"}, {226, "#11442"}, {243, "#14695"}, {252, "#14704"},
        {333, "#10201"}, {334, "#11716"}, {376, "#10201"}, {395, "#10220"}, {399, "#10228"},
        {400, "#15456"}, {401, "#10201"}, {0, "#10201"},   {-1, "#10201"},  {100000, "#10201"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetRipErrorText(Entry(3, c.code), 1, 1), c.expected) << c.code;
}

// Codes with a format fill it: 116 with the fixed 9999, and 152 and 283 with the 32-bit detail at
// 8. Code 108 gives PaperSizeText the paper code from detail 8, the size from details 12 and 16
// times ten, and the second argument as unit. MediaDescription gets details 20 to 40, with the
// third argument as model. Detail 24 is read as 16 bits, hence 65535.
TEST_F(JobTexts, RipMessagesWithValues) {
    m_Texts[11222] = "copies>%d";
    m_Texts[11260] = "cmyk(%d)";
    m_Texts[14892] = "page(%d)";
    m_Texts[11247] = "paper(%s|%s)";
    m_Texts[11248] = "rip(%s|%s)";
    m_Texts[11429] = "img %.1fx%.1f %s";
    m_Texts[11430] = "img %.1fx%.1f";

    EXPECT_EQ(GetRipErrorText(Entry(3, 116), 1, 1), "copies>9999");

    JobStatusEntry e = Entry(3, 152);
    e.SetDetailInt32(8, -12);
    EXPECT_EQ(GetRipErrorText(e, 1, 1), "cmyk(-12)");
    e.m_Code = 283;
    EXPECT_EQ(GetRipErrorText(e, 1, 1), "page(-12)");
    e.m_Code = 153; // no format of its own in this table: its id is used as the text
    EXPECT_EQ(GetRipErrorText(e, 1, 1), "#11261");

    JobStatusEntry paper = Entry(3, 108);
    paper.SetDetailInt32(8, 3);
    paper.SetDetailInt32(12, 2100);
    paper.SetDetailInt32(16, 2970);
    paper.SetDetailInt32(20, 30);
    paper.SetDetailUInt16(24, 0xFFFF);
    paper.SetDetailInt32(28, -1);
    paper.SetDetailInt32(32, 1);
    paper.SetDetailInt32(36, -1);
    paper.SetDetailInt32(40, 2);
    EXPECT_EQ(GetRipErrorText(paper, 2, 15), "paper(S3:21000x29700u2,0,1|M30,65535,-1,1,-1,2,m15)");
    paper.m_Code = 139;
    EXPECT_EQ(GetRipErrorText(paper, 2, 15), "rip(S3:21000x29700u2,0,1|M30,65535,-1,1,-1,2,m15)");
    paper.SetDetailInt32(8, -1);
    // Without a paper code (detail 8 of -1) or a media type (detail 20 of -1) the message drops
    // its values and the id stands alone.
    EXPECT_EQ(GetRipErrorText(paper, 2, 15), "#11214");
    paper.SetDetailInt32(8, 3);
    paper.SetDetailInt32(20, -1);
    paper.m_Code = 108;
    EXPECT_EQ(GetRipErrorText(paper, 2, 15), "#11214");

    // Widths from outside data that would overflow when scaled are held at the 32-bit limit.
    paper.SetDetailInt32(20, 30);
    // 0x7FFFFFFF times ten exceeds int32, so the width is clamped to 2147483647.
    paper.SetDetailInt32(12, 0x7FFFFFFF);
    EXPECT_NE(GetRipErrorText(paper, 1, 1).find(":2147483647x"), std::string::npos);

    // Code 201 shows details 12 and 16 in tenths, 2970 as 297.0, with the media text from details
    // 20 and 24; code 202 reads its two sizes from details 8 and 12 instead.
    JobStatusEntry image = Entry(3, 201);
    image.SetDetailInt32(8, 1);
    image.SetDetailInt32(12, 2970);
    image.SetDetailInt32(16, 4205);
    image.SetDetailInt32(20, 0);
    image.SetDetailUInt16(24, 80);
    EXPECT_EQ(GetRipErrorText(image, 1, 13), "img 297.0x420.5 M0,80,0,0,0,0,m13");
    image.m_Code = 202; // offsets 8 and 12
    image.SetDetailInt32(8, 2970);
    image.SetDetailInt32(12, 4200);
    EXPECT_EQ(GetRipErrorText(image, 1, 13), "img 297.0x420.0");
}

// The helper writes its text and returns true when the media type is set. With media type -1 it
// returns false and empties the output, so the stale "old" cannot remain. Unit 3 and model 1 come
// from the arguments.
TEST_F(JobTexts, PaperTextHelperReportsWhetherItHadPaper) {
    m_Texts[11247] = "(%s,%s)";
    JobStatusEntry e = Entry(3, 108);
    e.SetDetailInt32(8, 20);
    e.SetDetailInt32(12, 1000);
    e.SetDetailInt32(16, 1500);
    e.SetDetailInt32(20, 9);
    std::string out = "old";
    EXPECT_TRUE(FormatRipErrorPaperText(e, 11247, 3, 1, out));
    EXPECT_EQ(out, "(S20:10000x15000u3,0,1,M9,0,0,0,0,0,m1)");
    e.SetDetailInt32(20, -1);
    EXPECT_FALSE(FormatRipErrorPaperText(e, 11247, 3, 1, out));
    EXPECT_EQ(out, "");
}

// The chosen id and its fill depend on code and model, with the code appended in parentheses. Some
// models (6, 8, 12, 13, 14, 15, 20) also append both locations, 3 and 4, as "3-4". Tray formats
// receive TrayText of a tray picked by the code, 103 giving tray 3. Toner and bottle formats
// receive a number, 255 giving 1 and 260 giving 6. Unknown codes give 10202, and models 21 and -5
// give code 1 the same text as model 1.
TEST_F(JobTexts, PrinterStatusChoosesByCodeAndModel) {
    m_Texts[10972] = "[%s] broken";
    m_Texts[10978] = "check %s";
    m_Texts[11495] = "toner %d";
    m_Texts[11497] = "bottle %d";
    const struct {
        std::int32_t code;
        int model;
        const char* expected;
    } cases[] = {
        {-1, 1, "#11036(-1)"},
        {1, 1, "#11038(1)"},
        {103, 1, "[T3/0/0] broken(103)"},
        {104, 1, "[T4/0/0] broken(104)"},
        {889, 1, "check T1/0/0(889)"},
        {892, 1, "check T4/0/0(892)"},
        {115, 15, "#12513(115:3-4)"},
        {115, 14, "#12512(115:3-4)"},
        {211, 2, "#10967(211)"},
        {211, 1, "#11007(211)"},
        {251, 2, "#10960(251)"},
        {254, 2, "#10894(254)"},
        {254, 3, "#10812(254)"},
        {255, 15, "toner 1(255:3-4)"},
        {255, 1, "toner 1(255)"},
        {260, 1, "toner 6(260)"},
        {266, 2, "#10897(266)"},
        {266, 15, "bottle 1(266:3-4)"},
        {266, 1, "#11051(266)"},
        {267, 15, "#10303(267:3-4)"}, // 10303 has no format text here: used as it stands
        {270, 15, "#10305(270:3-4)"},
        {270, 2, "#11037(270)"},
        {286, 6, "#11374(286:3-4)"},
        {286, 13, "#11374(286:3-4)"},
        {286, 14, "#11374(286:3-4)"},
        {286, 15, "#11086(286:3-4)"},
        {286, 7, "#11086(286)"},
        {330, 8, "#11331(330:3-4)"},
        {361, 12, "#11362(361:3-4)"},
        {800, 11, "#10708(800)"},
        {999, 20, "#10714(999:3-4)"},
        {5000, 1, "#10202(5000)"},
        {5000, 6, "#10202(5000:3-4)"},
        {112, 1, "#10202(112)"},
        {-2, 1, "#10202(-2)"},
        {1000, 0, "#10202(1000)"},
        {1, 21, "#11038(1)"},
        {1, -5, "#11038(1)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetPrinterStatusText(c.code, 3, 4, c.model), c.expected) << c.code << " model " << c.model;
}

// A message that loads empty gives an empty result, with no code appended; 283 yields empty
// because its format 10976 cannot be loaded.
TEST_F(JobTexts, PrinterStatusWithoutAMessageIsEmpty) {
    m_Texts[11038] = "";
    m_Texts[10202] = "";
    m_Texts[10976] = ""; // a format that cannot be loaded
    EXPECT_EQ(GetPrinterStatusText(1, 0, 0, 1), "");
    EXPECT_EQ(GetPrinterStatusText(4242, 0, 0, 15), "");
    EXPECT_EQ(GetPrinterStatusText(283, 0, 0, 1), "");
}

// The printer entry's details at 8 and 12 become the locations; -7 keeps its sign, so the joining
// dash and the minus give "12--7". Model 5 leaves the locations out.
TEST_F(JobTexts, PrinterEntryInTheStatusCarriesItsLocations) {
    JobStatusEntry entries[8];
    for (int n = 0; n < 8; ++n)
        entries[n] = Entry(n, 0);
    entries[5].m_Code = 999;
    entries[5].SetDetailInt32(8, 12);
    entries[5].SetDetailInt32(12, -7);
    EXPECT_EQ(BuildJobErrorText(entries, 1, 8), "#10714(999:12--7)");
    EXPECT_EQ(BuildJobErrorText(entries, 1, 5), "#10714(999)");
}

// Database codes map through a table, with 0 giving an empty text and unknown codes 10200. Input
// codes 1, 6, 7 and 8 add detail 8, here 41, in parentheses, while 9 to 16 do not, and unknown
// input codes give 10205.
TEST_F(JobTexts, DatabaseInputAuthControllerAndStageTables) {
    EXPECT_EQ(GetDatabaseErrorText(Entry(2, 0)), "");
    const std::pair<std::int32_t, const char*> database[] = {
        {1, "#10600"},  {3, "#10602"},  {23, "#10622"}, {31, "#10630"}, {32, "#10200"},
        {33, "#10636"}, {35, "#10200"}, {42, "#10033"}, {56, "#10102"}, {63, "#10109"},
        {64, "#10111"}, {66, "#10113"}, {67, "#10200"}, {68, "#15231"}, {-3, "#10200"},
    };
    for (const auto& [code, text] : database)
        EXPECT_EQ(GetDatabaseErrorText(Entry(2, code)), text) << code;

    JobStatusEntry input = Entry(1, 0);
    input.SetDetailInt32(8, 41);
    const std::pair<std::int32_t, const char*> inputs[] = {
        {1, "#11400(41)"}, {6, "#11405(41)"}, {7, "#11459(41)"}, {8, "#11470(41)"},
        {9, "#11482"},     {13, "#11486"},    {14, "#11471"},    {15, "#11487"},
        {16, "#15170"},    {17, "#10205"},    {-1, "#10205"},
    };
    for (const auto& [code, text] : inputs) {
        input.m_Code = code;
        EXPECT_EQ(GetJobInputErrorText(input), text) << code;
    }

    EXPECT_EQ(GetAuthErrorText(Entry(7, 1)), "#15091");
    EXPECT_EQ(GetAuthErrorText(Entry(7, 9)), "#15099");
    EXPECT_EQ(GetAuthErrorText(Entry(7, 10)), "#15102");

    JobStatusEntry controller = Entry(4, 6146);
    // The controller detail is printed as eight hex digits, -1 as ffffffff; in the full error text
    // the code follows, also in hex, -2 as fffffffe.
    controller.SetDetailInt32(8, -1);
    EXPECT_EQ(GetControllerErrorText(controller), "#15249(ffffffff)");
    controller.m_Code = -2;
    EXPECT_EQ(GetControllerErrorText(controller), "#10500(ffffffff)");
    JobStatusEntry entries[8];
    for (int n = 0; n < 8; ++n)
        entries[n] = Entry(n, 0);
    entries[4] = controller;
    EXPECT_EQ(BuildJobErrorText(entries, 1, 1), "#10500(ffffffff)(fffffffe)");
}

// Detail 8 picks the stage whose name fills the %s of the code's format; out-of-range stages such
// as 99 and 0 both give 15350. Other codes come back as their bare id, and unknown ones such as 1
// and 16640 as 11531.
TEST_F(JobTexts, StageMessagesReceiveTheStageName) {
    m_Texts[11532] = "%s: internal";
    m_Texts[11533] = "%s: PostScript";
    m_Texts[11537] = "%s: font";
    const struct {
        std::int32_t code, stage;
        const char* expected;
    } cases[] = {
        {16385, 1, "#11577: internal"},
        {16390, 3, "#11572: internal"},
        {16639, 4, "#11573: internal"},
        {16641, 12, "#11573: internal"},
        {16655, 8, "#11574: internal"},
        {16897, 11, "#11578: PostScript"},
        {17154, 99, "#15350: font"},
        {17154, 0, "#15350: font"},
        {17156, 2, "#11539"},
        {12288, 1, "#14754"},
        {16418, 1, "#14708"},
        {16437, 1, "#11546"},
        {16456, 1, "#11550"},
        {17191, 1, "#14718"},
        {17410, 1, "#14755"},
        {16640, 1, "#11531"},
        {1, 1, "#11531"},
    };
    for (const auto& c : cases) {
        JobStatusEntry e = Entry(6, c.code);
        e.SetDetailInt32(8, c.stage);
        EXPECT_EQ(GetJobErrorStageText(e), c.expected) << c.code << "/" << c.stage;
    }
}

// Tray 4 fills the %s through TrayText; an empty format gives an empty result.
TEST_F(JobTexts, TrayStatusFormat) {
    m_Texts[11311] = "%s offline";
    EXPECT_EQ(FormatTrayStatusText(4, 11311), "T4/0/0 offline");
    m_Texts[11311] = "";
    EXPECT_EQ(FormatTrayStatusText(4, 11311), "");
}

// Below 1024 the count stays in bytes, and negative counts read as 0. Just before the switch,
// 1048471 / 1024 = 1023.897, which rounds to 1023.9 KB. GB is the largest unit, so 5 × 2^40 reads
// 5120.0 GB.
TEST_F(JobTexts, ByteSizes) {
    const struct {
        std::int64_t bytes;
        const char* expected;
    } cases[] = {
        {0, "0 Byte"},          {-5, "0 Byte"},
        {1023, "1023 Byte"},    {1024, "1.0 KB"},
        {1048471, "1023.9 KB"},                            // the last whole count below 0.9999 x 2^20
        {1048472, "1.0 MB"},    {1073634449, "1023.9 MB"}, // the last whole count below 0.9999 x 2^30
        {1073634450, "1.0 GB"}, {5LL * 1024 * 1024 * 1024 * 1024, "5120.0 GB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatByteSize(c.bytes), c.expected) << c.bytes;
}

// -1 takes its own text, 13120, without any time zone set; the offset then fixes UTC, so time 0
// formats as midnight through the 13010 format.
TEST_F(JobTexts, JobTimes) {
    EXPECT_EQ(FormatJobTime(-1), "#13120");
    const platform::ScopedTimeZoneOffset utc(0);
    m_Texts[13010] = "<%X>";
    EXPECT_EQ(FormatJobTime(0), "<0:00:00>");
    m_Texts[13010] = "";
    EXPECT_EQ(FormatJobTime(0), "");
    m_Texts[13010] = "%X";
    EXPECT_EQ(FormatJobTime(-2), ""); // cannot be converted
    m_Texts[13010] = std::string(300, 'x');
    EXPECT_EQ(FormatJobTime(0), ""); // does not fit the 256-byte buffer
}

// The job's own status drives the text: entry 5's printer code 283 outranks entry 0, giving 10976
// with the code.
TEST_F(JobTexts, JobInfoStatusUsesTheJobsStatus) {
    ddb::CJobInfo job;
    job.m_Status.m_Data.m_State = 0;
    EXPECT_EQ(GetJobInfoStatusText(job, 1, 1), "#11611");
    job.m_Status.m_Data.m_Entries[0].m_Code = 1;
    job.m_Status.m_Data.m_Entries[5].m_Code = 283;
    EXPECT_EQ(GetJobInfoStatusText(job, 1, 1), "#10976(283)");
}

// ---- What the job information page and the job status strip show ----

TEST_F(JobTexts, PageCountWithTheSheetsNumberInTheBuildEditMode) {
    // A page count of -1 gives no text. In build edit mode a differing sheet number is shown
    // before the count as "sheet->count", even when negative. An equal sheet number, or edit mode
    // off, shows the count alone.
    m_Texts[IDS_JOB_PAGE_COUNT_CHANGE] = "%d->%d";
    const struct {
        std::int32_t pageCount;
        std::int32_t sheetNumber;
        bool buildEdit;
        const char* text;
    } cases[] = {
        {-1, 5, true, ""},    {-1, -1, false, ""},    {0, 0, false, "0"},     {12, 12, true, "12"},
        {12, 7, false, "12"}, {12, 7, true, "7->12"}, {3, -2, true, "-2->3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatJobPageCount(c.pageCount, c.sheetNumber, c.buildEdit), c.text)
            << c.pageCount << " " << c.sheetNumber << " " << c.buildEdit;
}

// The status text is the first line. A progress line follows only when output is partial and a
// copy has been reached, and the mail line only when the mail flag is set, each after \r\n.
TEST_F(JobTexts, StatusLinesAddProgressAndMail) {
    ddb::CJobInfo job;
    const std::string status = GetJobInfoStatusText(job, 1, 15);
    EXPECT_EQ(GetJobStatusLines(job, 1, 15), status);
    m_Texts[IDS_JOB_OUTPUT_PROGRESS] = "sheet %ld copy %ld";
    m_Texts[IDS_JOB_MAIL_NOTIFIED] = "mailed";
    job.m_Head.m_PartlyOutput = 1;
    job.m_Head.m_SheetReached = 4;
    job.m_Head.m_CopyReached = 0; // no copy reached: no progress line
    EXPECT_EQ(GetJobStatusLines(job, 1, 15), status);
    job.m_Head.m_CopyReached = 2;
    EXPECT_EQ(GetJobStatusLines(job, 1, 15), status + "\r\nsheet 4 copy 2");
    job.m_Head.m_PartlyOutput = 0;
    job.m_Head.m_Flags936[ddb::JobInfoHead::MailSentFlag] = 1;
    EXPECT_EQ(GetJobStatusLines(job, 1, 15), status + "\r\nmailed");
}

// With every flag set, nine marks come in a fixed order; the special-toner mark's tonerKind is the
// printer value passed in, 3.
TEST_F(JobTexts, StatusMarksInTheirOrder) {
    using M = JobMarkT;
    const auto kinds = [](const std::vector<JobMark>& marks) {
        std::vector<M> out;
        for (const JobMark& m : marks)
            out.push_back(m.mark);
        return out;
    };
    ddb::CJobInfo job;
    EXPECT_TRUE(GetJobStatusMarks(job, 1).empty());

    job.m_Status.m_Data.m_StatusValue = 1;
    for (std::uint8_t& flag : job.m_Status.m_Data.m_Flags)
        flag = 1;
    job.m_Head.m_ControlsLockedFlag = 1;
    job.m_Head.m_PrinterStateIconFlag = 1;
    const std::vector<JobMark> all = GetJobStatusMarks(job, 3);
    EXPECT_EQ(kinds(all), (std::vector<M>{M::Linked, M::PsPreflight, M::TiffRip, M::PdfPreflight, M::Rip,
                                          M::Pdf, M::Edited, M::SpecialToner, M::PdfRip}));
    EXPECT_EQ(all[7].tonerKind, 3);
    // Without the printer's status the special-toner mark and every later one are left out.
    EXPECT_EQ(
        kinds(GetJobStatusMarks(job, std::nullopt)),
        (std::vector<M>{M::Linked, M::PsPreflight, M::TiffRip, M::PdfPreflight, M::Rip, M::Pdf, M::Edited}));
    // A job without the special-toner mark does not need the printer.
    job.m_Head.m_PrinterStateIconFlag = 0;
    job.m_Status.m_Data.m_StatusValue = 2;
    std::fill(std::begin(job.m_Status.m_Data.m_Flags), std::end(job.m_Status.m_Data.m_Flags), 0);
    job.m_Status.m_Data.m_Flags[7] = 1;
    job.m_Status.m_Data.m_Flags[3] = 1; // carried only
    job.m_Status.m_Data.m_Flags[5] = 1;
    EXPECT_EQ(kinds(GetJobStatusMarks(job, std::nullopt)), (std::vector<M>{M::Edited, M::PdfRip}));
}

// RIP codes 92, 281 and 338 point to the host's text, 288, 289 and 290 to the stock, and stage
// codes 16897 and 17156 to the stage text. Stage codes 17157 and 17153 bring none. Any is true
// when at least one source is.
TEST_F(JobTexts, ErrorDetailSourcesByCode) {
    const struct {
        std::int32_t rip;
        std::int32_t stage;
        bool hostText;
        bool stock;
        bool stageText;
    } cases[] = {
        {0, 0, false, false, false},      {92, 0, true, false, false},     {338, 0, true, false, false},
        {288, 0, false, true, false},     {290, 0, false, true, false},    {100, 0, false, false, false},
        {100, 16897, false, false, true}, {281, 17156, true, false, true}, {289, 17157, false, true, false},
        {0, 17153, false, false, false},
    };
    for (const auto& c : cases) {
        ddb::CJobStatus status;
        status.m_Data.m_Entries[ddb::JobError_Rip].m_Code = c.rip;
        status.m_Data.m_Entries[ddb::JobError_Stage].m_Code = c.stage;
        const JobErrorDetailSources sources = GetJobErrorDetailSources(status);
        EXPECT_EQ(sources.hostText, c.hostText) << c.rip << " " << c.stage;
        EXPECT_EQ(sources.stock, c.stock) << c.rip << " " << c.stage;
        EXPECT_EQ(sources.stageText, c.stageText) << c.rip << " " << c.stage;
        EXPECT_EQ(sources.Any(), c.hostText || c.stock || c.stageText);
    }
}

// Nine lines of label, colon and value, each ending in \r\n; an empty value shows the joiner "-".
// Colour and paper type set to 0 show their names, order 0 reads "0", and the weight fills the
// %dgsm format.
TEST_F(JobTexts, StockDetailsNineLinesWithADashForEmptyValues) {
    m_Texts[IDS_FULL_WIDTH_COLON] = ":";
    m_Texts[IDS_CAPTION_JOINER] = "-";
    m_Texts[IDS_STOCK_DETAIL_WEIGHT_FORMAT] = "%dgsm";
    const unsigned labels[] = {
        IDS_STOCK_DETAIL_NAME,   IDS_STOCK_DETAIL_SIZE,    IDS_STOCK_DETAIL_COLOUR,
        IDS_STOCK_DETAIL_TYPE,   IDS_STOCK_DETAIL_ORDER,   IDS_STOCK_DETAIL_DRILLED,
        IDS_STOCK_DETAIL_WEIGHT, IDS_STOCK_DETAIL_COATING, IDS_STOCK_DETAIL_COATING_TYPE};
    // The defaults of a stock the host did not fill: every value empty.
    const ddb::StockEditRecord empty;
    std::string expected;
    for (unsigned label : labels)
        expected += "#" + std::to_string(label) + ":-\r\n";
    EXPECT_EQ(FormatStockDetails(empty, 1, 15), expected);

    ddb::StockEditRecord stock;
    stock.m_Name.AssignBytes("Stock A");
    stock.m_Color = 0;
    stock.m_ColorName.AssignBytes("teal");
    stock.m_PaperType = 0;
    stock.m_PaperTypeName.AssignBytes("board");
    stock.m_Order = 0;
    stock.m_Weight = 80;
    const std::string text = FormatStockDetails(stock, 1, 15);
    EXPECT_NE(text.find("#" + std::to_string(IDS_STOCK_DETAIL_NAME) + ":Stock A\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("#" + std::to_string(IDS_STOCK_DETAIL_COLOUR) + ":teal\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("#" + std::to_string(IDS_STOCK_DETAIL_TYPE) + ":board\r\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("#" + std::to_string(IDS_STOCK_DETAIL_ORDER) + ":0\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("#" + std::to_string(IDS_STOCK_DETAIL_WEIGHT) + ":80gsm\r\n"), std::string::npos)
        << text;
}

// The real string table: the quoted texts, in CP932.
class JobTextsWithStringTable : public ::testing::Test {
protected:
    // Resets the catalogue services after each test, as the JobTexts fixture does.
    void TearDown() override { ResetDeviceCatalogServices(); }
};

// The real table's texts, compared byte for byte in CP932, with codes and locations appended as
// with the stubs.
TEST_F(JobTextsWithStringTable, QuotedTexts) {
    ddb::CJobShortInfo summary;
    EXPECT_EQ(FormatJobStatusText(summary, 1, 1), "\x8F\x88\x97\x9D\x92\x86"); // 処理中
    summary.m_Status.m_Data.m_Entries[0].m_Code = 77;
    EXPECT_EQ(FormatJobStatusText(summary, 1, 1), "\x95s\x89\xC2\x89\xF0\x82\xC8\x83G\x83\x89\x81[(77)");
    summary.m_Status.m_Data.m_Entries[3].m_Code = 116;
    // 部数が9999を超えています(116)
    EXPECT_EQ(FormatJobStatusText(summary, 1, 1),
              "\x95\x94\x90\x94\x82\xAA"
              "9999\x82\xF0\x92\xB4\x82\xA6\x82\xC4\x82\xA2\x82\xDC\x82\xB7(116)");
    // トナー1 がありません(255:3-4)
    EXPECT_EQ(GetPrinterStatusText(255, 3, 4, 15),
              "\x83g\x83i\x81["
              "1 \x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1(255:3-4)");
    EXPECT_EQ(FormatJobTime(-1), "<\x96\xA2\x8Fo\x97\xCD>"); // <未出力>
}

TEST_F(JobTextsWithStringTable, JobTimeInTheLocalesLongForm) {
    // UTC keeps time 0 at the epoch's midnight; only the start and the end are checked, because
    // the middle varies by locale.
    const platform::ScopedTimeZoneOffset utc(0);
    // 1970年1月1日 0:00:00 (a locale may add the day of the week to the date, as Wine's does)
    const std::string text = FormatJobTime(0);
    EXPECT_TRUE(text.starts_with("1970\x94N1\x8C\x8E"
                                 "1\x93\xFA"))
        << text;
    EXPECT_TRUE(text.ends_with(" 0:00:00")) << text;
}

// Every format of the table has the conversions its callers fill, in their order.
std::string Conversions(const std::string& format) {
    std::string out;
    // Keeps each conversion whole: the '%', any flag, width, precision or 'l' characters, and the
    // conversion letter. "%%" is dropped, and a '%' at the very end adds nothing. "%#x %X" gives
    // "%#x%X".
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        std::size_t j = i + 1;
        while (j < format.size() && std::string("#-+ 0123456789.l").find(format[j]) != std::string::npos)
            ++j;
        if (j < format.size()) {
            if (format[j] != '%')
                out += format.substr(i, j - i + 1);
            i = j;
        }
    }
    return out;
}

// Each id's format must hold these conversions in this order, since its callers fill them by
// position; 13010 is the time format that the JobTimes test replaces.
TEST_F(JobTextsWithStringTable, FormatsHaveTheirConversions) {
    const std::pair<unsigned, const char*> formats[] = {
        {11222, "%d"},         {11260, "%d"},       {14892, "%d"}, {11247, "%s%s"}, {11248, "%s%s"},
        {11429, "%.1f%.1f%s"}, {11430, "%.1f%.1f"}, {11495, "%d"}, {11497, "%d"},   {10303, "%d"},
        {10972, "%s"},         {10974, "%s"},       {10976, "%s"}, {10978, "%s"},   {10998, "%s"},
        {11311, "%s"},         {11532, "%s"},       {11533, "%s"}, {11534, "%s"},   {11535, "%s"},
        {11537, "%s"},         {11538, "%s"},       {11539, "%s"}, {11540, "%s"},   {11615, "%ld%ld"},
        {13010, "%#x%X"},
    };
    for (const auto& [id, expected] : formats)
        EXPECT_EQ(Conversions(platform::LoadResString(id)), expected) << id;
}

// A built job (kind 1) with format 4 reads BJ; otherwise the format alone decides, with kind 2
// treated like kind 0: 4 is TIFF, 2 PDF, 12 JDF and 1 PostScript. An unknown format takes the
// table's fallback text.
TEST_F(JobTextsWithStringTable, FileTypeOfBuiltAndPlainJobs) {
    const struct {
        std::int32_t jobKind;
        std::int32_t format;
        const char* text;
    } cases[] = {
        {1, 4, "BJ"},   {1, 12, "JDF"},       {0, 4, "TIFF"}, {0, 2, "PDF"},
        {0, 12, "JDF"}, {0, 1, "PostScript"}, {2, 4, "TIFF"},
    };
    for (const auto& c : cases) {
        ddb::CJobInfo job;
        job.m_Head.m_JobKind = c.jobKind;
        job.m_Head.m_DocumentFormat = c.format;
        EXPECT_EQ(GetJobFileTypeText(job), c.text) << c.jobKind << " " << c.format;
    }
    ddb::CJobInfo unknown;
    unknown.m_Head.m_DocumentFormat = 99;
    EXPECT_EQ(GetJobFileTypeText(unknown), "\x95s\x96\xBE"); // 不明
}

} // namespace
