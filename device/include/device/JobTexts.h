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
#include <span>
#include <string>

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
