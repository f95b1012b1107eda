#pragma once
// The driver stand-in's PostScript document: a DSC-conforming job (header comments, prolog, document set-up,
// the pages, trailer) written as the PostScript driver writes one, with the two points where the driver calls
// its rendering plug-in: at the end of the header comments and at the end of the document set-up. The pages
// come from a PostScript input (its prolog, set-up and page sections) or, without one, from a built-in sample
// page. Lines the stand-in writes itself end with LF; bytes taken from the input are copied as they are.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A PostScript input cut into its DSC sections. Without "%%Page:" comments the whole body is one page.
struct PsInputDocument {
    std::string Title;       // from "%%Title:", empty when none
    std::string BoundingBox; // from "%%BoundingBox:", empty when none
    std::string Prolog;      // between "%%BeginProlog" and "%%EndProlog"
    std::string Setup;       // between "%%BeginSetup" and "%%EndSetup"
    std::vector<std::string> Pages;
};
PsInputDocument ParsePsInput(std::string_view input);
// The built-in sample page, for a job without an input.
PsInputDocument SamplePsInput();

// Where the document goes. Every method answers false to stop the job.
class CPsJobSink {
public:
    virtual ~CPsJobSink() = default;
    // The driver's own bytes.
    virtual bool WriteDocument(std::string_view bytes) = 0;
    // The driver calls its rendering plug-in at an injection point (PSINJECT_COMMENTS, PSINJECT_ENDSETUP).
    virtual bool Inject(std::uint32_t index) = 0;
    // Around each page's drawing (the engine's start-page and send-page calls); pages count from 1.
    virtual bool StartPage(int page) = 0;
    virtual bool SendPage(int page) = 0;
};

enum class PsJobResultT { Printed, Stopped };

// The driver's feature code of the printer description's chosen options, by where it goes in the job.
struct PsDriverFeatureCode {
    std::string Prolog;    // at the end of the prolog, after the driver's procedures
    std::string Setup;     // at the start of the document set-up
    std::string PageSetup; // in every page's set-up ("%%BeginPageSetup" ... "%%EndPageSetup" when not empty)
};

// Writes the whole job to the sink. `title` names the job when the input names none. The rendering plug-in's
// injection at the end of the set-up follows the driver's feature code, so its blocks come last.
PsJobResultT WritePsJob(const PsInputDocument& document, std::string_view title, CPsJobSink& sink,
                        const PsDriverFeatureCode& features = {});
