// The stand-in's DSC document: sections of an input, the order of the document's parts, the injection points
// and the page calls, and a job stopped by its sink.
#include "host/PsJobWriter.h"

#include "driverkit/OemKit.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the document with the injection points and page calls marked in it.
struct RecordingSink : CPsJobSink {
    // Collects document bytes and markers in call order, so a test can compare the whole job, or
    // the relative order of its parts, as one string.
    std::string Text;
    int StopAtInjection = -1; // injection index whose call answers false
    bool WriteDocument(std::string_view bytes) override {
        Text += bytes;
        return true;
    }
    bool Inject(std::uint32_t index) override {
        Text += "<inject " + std::to_string(index) + ">\n";
        // The marker is appended before answering, so the call that stops the job still shows at
        // the end of Text; only the index equal to StopAtInjection answers false.
        return static_cast<int>(index) != StopAtInjection;
    }
    bool StartPage(int page) override {
        Text += "<start " + std::to_string(page) + ">\n";
        return true;
    }
    bool SendPage(int page) override {
        Text += "<send " + std::to_string(page) + ">\n";
        return true;
    }
};

// The sample input comes from the test data folder; the assertion on an empty read keeps a missing
// file from passing as a document without sections.
TEST(PsInput, SectionsOfTheSampleInput) {
    const std::string input = testsupport::ReadAll(testsupport::TestDataPath("host/sample_input.ps"));
    ASSERT_FALSE(input.empty());
    const PsInputDocument document = ParsePsInput(input);
    EXPECT_EQ(document.Title, "Morvek sample job");
    EXPECT_EQ(document.BoundingBox, "0 0 595 842");
    // rfind with position 0 matches only at the start, so this checks that the prolog begins with
    // "/Title ".
    EXPECT_EQ(document.Prolog.rfind("/Title ", 0), 0u);
    EXPECT_EQ(document.Setup, "<< /PageSize [595 842] >> setpagedevice\n");
    ASSERT_EQ(document.Pages.size(), 2u);
    EXPECT_EQ(document.Pages[1],
              "(Page 2) 72 760 Title\n"
              "(The print server reads the options between the inject markers.) 72 730 Line\n"
              "showpage\n");
}

TEST(PsInput, WithoutPageCommentsTheBodyIsOnePage) {
    // The input mixes \n and \r\n and has no final newline: the title loses its \r, the body keeps
    // its own line ends, and the single page gains a closing \n.
    const PsInputDocument document = ParsePsInput("%!PS\n%%Title: t\r\nnewpath 0 0 moveto\r\nshowpage");
    EXPECT_EQ(document.Title, "t");
    ASSERT_EQ(document.Pages.size(), 1u);
    EXPECT_EQ(document.Pages[0], "newpath 0 0 moveto\r\nshowpage\n");
    // Empty input yields no pages at all, not one empty page.
    EXPECT_TRUE(ParsePsInput("").Pages.empty());
}

// Leaves Title and BoundingBox empty; the expected job still carries a title from WritePsJob's
// argument and a BoundingBox of 0 0 595 842.
PsInputDocument TwoPageDocument() {
    PsInputDocument document;
    document.Prolog = "/p {} def\n";
    document.Setup = "s\n";
    document.Pages = {"one\n", "two\n"};
    return document;
}

TEST(PsJob, PartsInTheirOrder) {
    RecordingSink sink;
    const PsInputDocument document = TwoPageDocument();
    EXPECT_EQ(WritePsJob(document, "The job", sink), PsJobResultT::Printed);
    // Injection 11 comes just before %%EndComments and 17 at the end of the set-up; each page's
    // text sits between its StartPage and SendPage calls, after its %%Page comment.
    EXPECT_EQ(sink.Text, "%!PS-Adobe-3.0\n"
                         "%%Title: The job\n"
                         "%%Creator: Morvek driver stand-in\n"
                         "%%Pages: 2\n"
                         "%%PageOrder: Ascend\n"
                         "%%BoundingBox: 0 0 595 842\n"
                         "%%LanguageLevel: 2\n"
                         "<inject 11>\n"
                         "%%EndComments\n"
                         "%%BeginProlog\n"
                         "%%BeginResource: procset MorvekStandIn 1.0 0\n"
                         "/featurebegin { countdictstack mark } bind def\n"
                         "/featurecleanup { stopped { cleartomark countdictstack exch sub dup 0 gt\n"
                         "  { { end } repeat } { pop } ifelse } { cleartomark pop } ifelse } bind def\n"
                         "%%EndResource\n"
                         "/p {} def\n"
                         "%%EndProlog\n"
                         "%%BeginSetup\n"
                         "s\n"
                         "<inject 17>\n"
                         "%%EndSetup\n"
                         "<start 1>\n%%Page: 1 1\none\n<send 1>\n"
                         "<start 2>\n%%Page: 2 2\ntwo\n<send 2>\n"
                         "%%Trailer\n%%EOF\n");
}

TEST(PsJob, TheDriverFeatureCodeInItsPlaces) {
    RecordingSink sink;
    const PsInputDocument document = TwoPageDocument();
    PsDriverFeatureCode features;
    features.Prolog = "(prolog feature) pop\n";
    features.Setup = "(setup feature) pop\n";
    features.PageSetup = "(page feature) pop\n";
    EXPECT_EQ(WritePsJob(document, "The job", sink, features), PsJobResultT::Printed);
    const std::string& text = sink.Text;
    // After the driver's procedures, before the document's prolog.
    EXPECT_NE(text.find("%%EndResource\n(prolog feature) pop\n/p {} def\n%%EndProlog\n"), std::string::npos);
    // First in the set-up; the rendering plug-in's injection follows the document's set-up.
    EXPECT_NE(text.find("%%BeginSetup\n(setup feature) pop\ns\n<inject 17>\n%%EndSetup\n"),
              std::string::npos);
    // The page feature code is wrapped in %%BeginPageSetup/%%EndPageSetup on every page, before
    // the page's own text.
    EXPECT_NE(
        text.find(
            "<start 1>\n%%Page: 1 1\n%%BeginPageSetup\n(page feature) pop\n%%EndPageSetup\none\n<send 1>\n"),
        std::string::npos);
    EXPECT_NE(
        text.find(
            "<start 2>\n%%Page: 2 2\n%%BeginPageSetup\n(page feature) pop\n%%EndPageSetup\ntwo\n<send 2>\n"),
        std::string::npos);
}

TEST(PsJob, SamplePageWithoutInput) {
    RecordingSink sink;
    // SamplePsInput gives a one-page document without reading a file.
    EXPECT_EQ(WritePsJob(SamplePsInput(), "Sample", sink), PsJobResultT::Printed);
    EXPECT_NE(sink.Text.find("%%Pages: 1\n"), std::string::npos);
    EXPECT_NE(sink.Text.find("(Morvek sample job) show\n"), std::string::npos);
}

TEST(PsJob, AFailedInjectionStopsTheJob) {
    RecordingSink sink;
    sink.StopAtInjection = PSINJECT_ENDSETUP;
    EXPECT_EQ(WritePsJob(SamplePsInput(), "Stopped", sink), PsJobResultT::Stopped);
    // 12 is the length of "<inject 17>\n", so nothing, not even the trailer, is written after the
    // refused injection at the end of the set-up.
    EXPECT_EQ(sink.Text.substr(sink.Text.size() - 12), "<inject 17>\n");
}

} // namespace
