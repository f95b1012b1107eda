#pragma once
// The texts of a job's state for the job information page and the job status dialog: one status line (a
// status word, or the first error the job carries followed by its code), the time stamps and the file size.
// Every text is a string-table entry of the current resource module, chosen by data tables (code -> id);
// a string that cannot be loaded leaves its text empty (the status line starts from "UNKNOWN"), and a format
// that cannot be loaded gives the empty text. Formats are filled by platform::FormatPrintf, so a resource
// module whose formats do not match their arguments cannot make a call read a wrong argument.
#include "device/JobRecords.h"
#include "platform/Override.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// -1: string IDS_JOB_NOT_OUTPUT; else the local date and time of the stamp with format IDS_JOB_TIME_FORMAT
// ("%#x %X") in the user's locale; empty when the stamp cannot be converted or the result has no text.
std::string FormatJobTime(std::int64_t unixSeconds);
// "%.1f GB", "%.1f MB", "%.1f KB" or "%d Byte" of the byte count (a negative count counts 0).
std::string FormatByteSize(std::int64_t bytes);

// The status line of a job: its summary's FormatJobStatusText.
std::string GetJobInfoStatusText(const ddb::CJobInfo& job, int lengthUnit, int modelType);
std::string GetJobShortInfoStatusText(const ddb::CJobShortInfo& summary, int lengthUnit, int modelType);
std::string FormatJobStatusText(const ddb::CJobShortInfo& summary, int lengthUnit, int modelType);
std::string FormatJobErrorText(const ddb::CJobStatus& status, int lengthUnit, int modelType);
// The first entry with a code in the order stage, RIP, printer, database, controller, input, authentication
// decides; the text is its message followed by its code. Entries are taken by position (entry n is kind n).
std::string BuildJobErrorText(std::span<const ddb::JobStatusEntry, ddb::JobErrorKindCount> entries,
                              int lengthUnit, int modelType);

std::string GetJobInputErrorText(const ddb::JobStatusEntry& entry);
std::string GetDatabaseErrorText(const ddb::JobStatusEntry& entry);
std::string GetRipErrorText(const ddb::JobStatusEntry& entry, int lengthUnit, int modelType);
// The message and, in "(%x)", the entry's first detail value (entry offset 8).
std::string GetControllerErrorText(const ddb::JobStatusEntry& entry);
// The message with the code: "%s(%ld:%ld-%ld)" with the two location numbers for model types 6, 8 and 12 to
// 20, else "%s(%ld)"; empty when no message could be loaded.
std::string GetPrinterStatusText(std::int32_t code, std::int32_t location1, std::int32_t location2,
                                 int modelType);
std::string GetJobErrorStageText(const ddb::JobStatusEntry& entry);
std::string GetAuthErrorText(const ddb::JobStatusEntry& entry);
std::string GetRipErrorMediaText(const ddb::JobStatusEntry& entry, int modelType);
// True with the format filled with the paper-size text and the media text; false with an empty text when the
// entry names no paper size or no paper type.
bool FormatRipErrorPaperText(const ddb::JobStatusEntry& entry, unsigned formatId, int lengthUnit,
                             int modelType, std::string& out);
// The format filled with the tray's name (GetValueText_PG_PTRAY form 0, flag 0).
std::string FormatTrayStatusText(int trayValue, unsigned formatId);

// ---- What the job information page and the job status strip show of a job ----

// The job's page count: "%d" of the count; in the build-edit mode, when the sheet's number differs from the
// count, "%d→%d" (IDS_JOB_PAGE_COUNT_CHANGE) with the sheet's number and then the count. Empty for a negative
// count (no count).
std::string FormatJobPageCount(std::int32_t pageCount, std::int32_t sheetNumber, bool buildEdit);
// The job's file type: "BJ" for a built job (head m_JobKind 1) unless its document format is 12 (JDF),
// else the name of the document format.
std::string GetJobFileTypeText(const ddb::CJobInfo& job);
// The paper-size change of the job (catalog FormatPaperSizeChange) in the length unit.
std::string GetJobPaperSizeText(const ddb::CJobInfo& job, int lengthUnit);
// The job's input (catalog GetJobInputText).
std::string GetJobInputChannelText(const ddb::CJobInfo& job);
// The status line, then, each on a line of its own, "%ld枚目 %ld部目 出力済み" with the sheet and copy
// reached while the job is partly output and both are above 0, and "メール通知しました" once the job-end mail
// went.
std::string GetJobStatusLines(const ddb::CJobInfo& job, int lengthUnit, int modelType);

// The status marks a job shows, in the order of their places.
enum class JobMarkT : std::uint8_t {
    Linked,       // job status value 1
    PsPreflight,  // status flag 0
    TiffRip,      // status flag 1
    PdfPreflight, // status flag 4
    Rip,          // status flag 2
    Pdf,          // status flag 6
    Edited,       // head byte 1644
    SpecialToner, // head byte 1652, with the printer's special-toner kind (its status's indicator state)
    PdfRip,       // status flag 7
};
struct JobMark {
    JobMarkT mark;
    std::int32_t tonerKind = 0; // SpecialToner: 1 clear, 2 gold, 3 silver; any other kind has no picture
};
// The marks that hold, in order. `tonerKind`: the special-toner kind of the job's printer, or nullopt when
// the printer or its valid status is not to be had; then neither the special-toner mark nor any later mark
// is given.
std::vector<JobMark> GetJobStatusMarks(const ddb::CJobInfo& job, std::optional<std::int32_t> tonerKind);

// Where the error details of a job come from: the host's text for interpreter errors 92, 107, 236, 280, 281
// and 338; a paper stock the host names for interpreter errors 288 to 290; the host's text again for the
// processing-stage errors 16897, 16898 and 17154 to 17156. No source: no details.
struct JobErrorDetailSources {
    bool hostText = false;
    bool stock = false;
    bool stageText = false;
    bool Any() const noexcept { return hostText || stock || stageText; }
};
JobErrorDetailSources GetJobErrorDetailSources(const ddb::CJobStatus& status);
// The nine lines of a paper stock's details: a label, "：", the value or "-" when it is empty, a line break.
std::string FormatStockDetails(const ddb::StockEditRecord& stock, int lengthUnit, int modelType);

using JobTextLoader = std::function<std::string(unsigned id)>;
namespace detail {
platform::OverrideSlot<JobTextLoader>& JobTextLoaderOverride();
}
// Test seam: while it lives, the job texts are looked up through `loader` instead of the string table.
class ScopedJobTextLoader : platform::ScopedOverride<JobTextLoader> {
public:
    explicit ScopedJobTextLoader(JobTextLoader loader)
        : ScopedOverride(detail::JobTextLoaderOverride(), std::move(loader)) {}
};
