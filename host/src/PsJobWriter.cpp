/*
 * Turns a PostScript input into a structured document and writes it back out as one DSC job
 * through a sink. ParsePsInput walks the input line by line and sorts each line into the title,
 * bounding box, prolog, setup or a page. WritePsJob then writes the header, a prolog holding the
 * procset and feature code, the setup, each page with its page setup, and the trailer. The sink's
 * injection points and page calls sit between these writes, and the first sink call that fails
 * ends the job as Stopped.
 */
#include "host/PsJobWriter.h"

#include "driverkit/OemKit.h"

#include <string>

namespace {

constexpr std::string_view kDefaultBoundingBox = "0 0 595 842"; // A4 in points

// The procedures the feature blocks of the driver and its plug-ins run in: featurebegin remembers the
// dictionary stack and marks the operand stack; featurecleanup runs the block's procedure so that an error
// inside it (a feature the printer does not know) cleans up and the job goes on.
constexpr std::string_view kProcset =
    "%%BeginResource: procset MorvekStandIn 1.0 0\n"
    "/featurebegin { countdictstack mark } bind def\n"
    "/featurecleanup { stopped { cleartomark countdictstack exch sub dup 0 gt\n"
    "  { { end } repeat } { pop } ifelse } { cleartomark pop } ifelse } bind def\n"
    "%%EndResource\n";

constexpr std::string_view kSamplePage = "/Helvetica findfont 24 scalefont setfont\n"
                                         "72 770 moveto (Morvek sample job) show\n"
                                         "/Helvetica findfont 12 scalefont setfont\n"
                                         "72 740 moveto (Printed through the driver stand-in.) show\n"
                                         "showpage\n";

bool StartsWith(std::string_view line, std::string_view prefix) {
    // substr clamps to the line's length, so a line shorter than the prefix compares unequal
    // instead of throwing.
    return line.substr(0, prefix.size()) == prefix;
}

// The text of a comment after its keyword, without surrounding blanks and line end.
std::string CommentValue(std::string_view line, std::string_view keyword) {
    // The caller has already matched the keyword, so the line is at least that long. Trailing tabs
    // are left in place; only line ends and spaces are trimmed.
    std::string_view value = line.substr(keyword.size());
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r' || value.back() == ' '))
        value.remove_suffix(1);
    return std::string(value);
}

// Empty text stays empty, so an input without a prolog or setup adds no blank line.
void EnsureLineEnd(std::string& text) {
    if (!text.empty() && text.back() != '\n' && text.back() != '\r')
        text += '\n';
}

} // namespace

PsInputDocument ParsePsInput(std::string_view input) {
    enum class SectionT { Header, Prolog, Setup, Body, Page, Trailer } section = SectionT::Header;
    PsInputDocument document;
    std::string body;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        // Each line keeps its '\n'. A last line without one is taken whole, so removing the line
        // always empties the input.
        const std::string_view line = input.substr(0, end == std::string_view::npos ? input.size() : end + 1);
        input.remove_prefix(line.size());

        if (section == SectionT::Header) {
            // Only the first %%Title: and %%BoundingBox: are kept. Such a line then falls through
            // to the comment test below and is skipped.
            if (StartsWith(line, "%%Title:") && document.Title.empty())
                document.Title = CommentValue(line, "%%Title:");
            else if (StartsWith(line, "%%BoundingBox:") && document.BoundingBox.empty())
                document.BoundingBox = CommentValue(line, "%%BoundingBox:");
            if (StartsWith(line, "%%EndComments")) {
                section = SectionT::Body;
                continue;
            }
            // A header ends at the first line that is not a comment.
            if (StartsWith(line, "%%") || StartsWith(line, "%!"))
                continue;
            // The first non-comment line is handled as body, not dropped. For example, "newpath\n"
            // right after "%!PS" goes into body.
            section = SectionT::Body;
        }
        if (StartsWith(line, "%%BeginProlog")) {
            section = SectionT::Prolog;
        } else if (StartsWith(line, "%%EndProlog") || StartsWith(line, "%%EndSetup")) {
            section = SectionT::Body;
        } else if (StartsWith(line, "%%BeginSetup")) {
            section = SectionT::Setup;
        } else if (StartsWith(line, "%%Page:")) {
            section = SectionT::Page;
            // A page's text starts after its %%Page: line; the line itself is dropped because the
            // writer makes its own.
            document.Pages.emplace_back();
        } else if (StartsWith(line, "%%Trailer") || StartsWith(line, "%%EOF")) {
            // Lines after %%Trailer or %%EOF are discarded until another section marker appears.
            section = SectionT::Trailer;
        } else if (section == SectionT::Prolog) {
            document.Prolog += line;
        } else if (section == SectionT::Setup) {
            document.Setup += line;
        } else if (section == SectionT::Page) {
            document.Pages.back() += line;
        } else if (section == SectionT::Body) {
            body += line;
        }
    }
    // An input without %%Page: comments becomes one page made of its body text. Once pages exist,
    // body lines outside every page are dropped.
    if (document.Pages.empty() && !body.empty())
        document.Pages.push_back(body);
    EnsureLineEnd(document.Prolog);
    EnsureLineEnd(document.Setup);
    for (std::string& page : document.Pages)
        EnsureLineEnd(page);
    return document;
}

PsInputDocument SamplePsInput() {
    PsInputDocument document;
    document.Pages.emplace_back(kSamplePage);
    return document;
}

PsJobResultT WritePsJob(const PsInputDocument& document, std::string_view title, CPsJobSink& sink,
                        const PsDriverFeatureCode& features) {
    const std::string pages = std::to_string(document.Pages.size());
    std::string header = "%!PS-Adobe-3.0\n%%Title: ";
    // The document's own title wins over the caller's title.
    header += document.Title.empty() ? std::string(title) : document.Title;
    header +=
        "\n%%Creator: Morvek driver stand-in\n%%Pages: " + pages + "\n%%PageOrder: Ascend\n%%BoundingBox: ";
    header += document.BoundingBox.empty() ? std::string(kDefaultBoundingBox) : document.BoundingBox;
    header += "\n%%LanguageLevel: 2\n";
    // Comments injected here land before %%EndComments, so they stay part of the header.
    if (!sink.WriteDocument(header) || !sink.Inject(PSINJECT_COMMENTS))
        return PsJobResultT::Stopped;

    std::string prolog = "%%EndComments\n%%BeginProlog\n";
    // The procset comes before any feature code, so featurebegin and featurecleanup are defined
    // when that code runs.
    prolog += kProcset;
    prolog += features.Prolog;
    prolog += document.Prolog;
    prolog += "%%EndProlog\n%%BeginSetup\n";
    prolog += features.Setup;
    prolog += document.Setup;
    // Injected setup code goes in before the closing %%EndSetup so that it stays inside the setup
    // section.
    if (!sink.WriteDocument(prolog) || !sink.Inject(PSINJECT_ENDSETUP) || !sink.WriteDocument("%%EndSetup\n"))
        return PsJobResultT::Stopped;

    for (std::size_t i = 0; i < document.Pages.size(); ++i) {
        // Pages are numbered from 1, so the second page is written as "%%Page: 2 2".
        const int page = static_cast<int>(i) + 1;
        const std::string number = std::to_string(page);
        std::string head = "%%Page: " + number + " " + number + "\n";
        if (!features.PageSetup.empty())
            head += "%%BeginPageSetup\n" + features.PageSetup + "%%EndPageSetup\n";
        // Each page is bracketed by StartPage and SendPage on the sink.
        if (!sink.StartPage(page) || !sink.WriteDocument(head) || !sink.WriteDocument(document.Pages[i]) ||
            !sink.SendPage(page))
            return PsJobResultT::Stopped;
    }
    // A document with no pages still gets its header, setup and trailer, and the job reports
    // Printed.
    if (!sink.WriteDocument("%%Trailer\n%%EOF\n"))
        return PsJobResultT::Stopped;
    return PsJobResultT::Printed;
}
