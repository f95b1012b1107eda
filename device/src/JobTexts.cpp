/*
 * Turns job status records into display text and builds the texts of the job information page.
 * Every string is fetched through LoadText, which prefers a loader placed in the override slot
 * over the resource strings. FormatJobStatusText picks a text from the job's operation and state.
 * When the overall error code is set, BuildJobErrorText picks one error kind in a fixed priority
 * order and hands it to a per-kind function. That function looks the code up in a jobtext table,
 * where the first matching row wins and stepped rows offset the id. The second half formats page
 * counts, file types, status lines, marks, error detail sources and stock details.
 */
#include "device/JobTexts.h"

#include "JobTextTables.h"
#include "device/CatalogServices.h"
#include "optionmodel/PrinterModel.h"
#include "platform/Format.h"
#include "platform/Strings.h"
#include "platform/Time.h"
#include "resources/StringIds.h"

#include "catalog/JobTexts.h"
#include "catalog/PaperTexts.h"
#include "catalog/ValueTexts.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

using ddb::JobStatusEntry;
using platform::FormatPrintf;

namespace {

// The slot's loader is read on each call, so setting or clearing it takes effect at once. An empty
// result from either source is treated below as a text that could not be loaded.
std::string LoadText(unsigned id) {
    const JobTextLoader loader = detail::JobTextLoaderOverride().Get();
    return loader ? loader(id) : platform::LoadResString(id);
}

// Loads the string over target; a string that cannot be loaded leaves target as it was.
void LoadOver(std::string& target, unsigned id) {
    std::string text = LoadText(id);
    if (!text.empty())
        target = std::move(text);
}

// The format `id` filled with the arguments; empty when the format cannot be loaded.
std::string FormatId(unsigned id, std::initializer_list<platform::FormatArg> args) {
    const std::string format = LoadText(id);
    return format.empty() ? std::string() : FormatPrintf(format, args);
}

// "%s(%ld)" of a message and a code.
std::string WithCode(const std::string& message, std::int32_t code) {
    // A message "Jam" with code 5 gives "Jam(5)". An empty message still gives "(5)".
    return FormatPrintf("%s(%ld)", {message, code});
}

// A linear scan over inclusive ranges. When rows overlap, table order decides. A null result makes
// each caller fall back to its table's default id.
template <typename Row> const Row* FindRow(std::span<const Row> rows, std::int32_t code) {
    for (const Row& row : rows)
        if (code >= row.first && code <= row.last)
            return &row;
    return nullptr;
}

// x * 10 for a value from outside data, held within the 32-bit range.
int TimesTen(std::int32_t x) {
    // The product is formed in 64 bits so it cannot wrap. For example, 300000000 gives 3000000000,
    // which is above 2147483647 and is clamped to it.
    const std::int64_t v = std::int64_t{x} * 10;
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(v);
}

// Decides in GetPrinterStatusText whether both location values are appended after the code.
bool ModelHasLongPrinterCode(int modelType) {
    return GetModelTraits(modelType).longPrinterCode;
}

} // namespace

// A function-local static, created on first use and shared by every LoadText call in this file.
platform::OverrideSlot<JobTextLoader>& detail::JobTextLoaderOverride() {
    static platform::OverrideSlot<JobTextLoader> slot;
    return slot;
}

// -1 is a sentinel that yields the "not output" text instead of a date. If the time format cannot
// be loaded, the result is empty.
std::string FormatJobTime(std::int64_t unixSeconds) {
    if (unixSeconds == -1)
        return LoadText(IDS_JOB_NOT_OUTPUT);
    const std::string format = LoadText(IDS_JOB_TIME_FORMAT);
    if (format.empty())
        return {};
    const std::optional<std::string> text = platform::FormatLocalDateTime(format, unixSeconds);
    // The text is made in a 256-byte buffer: a text that does not fit with its terminator counts as none.
    if (!text || text->empty() || text->size() >= 256)
        return {};
    return *text;
}

// Negative sizes count as 0. Each step adds 0.0001 before comparing with 1, so 1024 bytes gives
// 1.0001 and prints "1.0 KB". 1023 bytes gives 0.9992 and falls through to the byte count. 1048576
// bytes prints "1.0 MB".
std::string FormatByteSize(std::int64_t bytes) {
    if (bytes < 0)
        bytes = 0;
    const double v = static_cast<double>(bytes);
    if (const double g = v / 1073741824.0 + 0.0001; g > 1)
        return FormatPrintf("%.1f GB", {g});
    if (const double m = v / 1048576.0 + 0.0001; m > 1)
        return FormatPrintf("%.1f MB", {m});
    if (const double k = v / 1024.0 + 0.0001; k > 1)
        return FormatPrintf("%.1f KB", {k});
    return FormatPrintf("%d Byte", {static_cast<long long>(bytes)});
}

// Copies the head, the status data and the times of the full record into a short summary, so both
// record kinds share one formatter.
std::string GetJobInfoStatusText(const ddb::CJobInfo& job, int lengthUnit, int modelType) {
    ddb::CJobShortInfo summary;
    ddb::CJobShortInfo::CopyHeadFromJobInfo(summary.m_Head, job);
    summary.m_Status.m_Data = job.m_Status.m_Data;
    for (int i = 0; i < ddb::CJobTimes::Count; ++i)
        summary.m_Times.m_Times[i] = job.m_Times.m_Times[i];
    return FormatJobStatusText(summary, lengthUnit, modelType);
}

std::string GetJobShortInfoStatusText(const ddb::CJobShortInfo& summary, int lengthUnit, int modelType) {
    return FormatJobStatusText(summary, lengthUnit, modelType);
}

// The check order sets precedence. Operation 1 (loading, or cancelling when the state is nonzero)
// and operation 3 (deleting) win over any error. An overall error code wins over the state. States
// 1 and 2 mean processing, 0 means held, and anything else is unknown.
std::string FormatJobStatusText(const ddb::CJobShortInfo& summary, int lengthUnit, int modelType) {
    const ddb::JobStatusData& status = summary.m_Status.m_Data;
    // The literal "UNKNOWN" stays when LoadOver cannot load its text. The error branch assigns
    // directly, so its text may be empty.
    std::string text = "UNKNOWN";
    if (status.m_Operation == 1) {
        LoadOver(text, status.m_State != 0 ? IDS_JOB_CANCELLING : IDS_JOB_LOADING);
    } else if (status.m_Operation == 3) {
        LoadOver(text, IDS_JOB_DELETING);
    } else if (status.m_Entries[ddb::JobError_Overall].m_Code != 0) {
        text = FormatJobErrorText(summary.m_Status, lengthUnit, modelType);
    } else if (status.m_State == 1 || status.m_State == 2) {
        LoadOver(text, IDS_JOB_PROCESSING);
    } else if (status.m_State == 0) {
        LoadOver(text, IDS_JOB_HELD);
    } else {
        LoadOver(text, IDS_JOB_UNKNOWN);
    }
    return text;
}

std::string FormatJobErrorText(const ddb::CJobStatus& status, int lengthUnit, int modelType) {
    return BuildJobErrorText(std::span<const JobStatusEntry, ddb::JobErrorKindCount>(status.m_Data.m_Entries),
                             lengthUnit, modelType);
}

// The overall entry is not in this list. Its code is reported only when none of the listed kinds
// has one.
std::string BuildJobErrorText(std::span<const JobStatusEntry, ddb::JobErrorKindCount> entries, int lengthUnit,
                              int modelType) {
    using namespace ddb;
    // The first kind with a nonzero code decides. For example, a stage error hides a rip error in
    // the same status.
    for (const JobErrorKindT kind : {JobError_Stage, JobError_Rip, JobError_Printer, JobError_Database,
                                     JobError_Controller, JobError_Input, JobError_Auth}) {
        const JobStatusEntry& entry = entries[kind];
        const std::int32_t code = entry.m_Code;
        if (code == 0)
            continue;
        switch (kind) {
            case JobError_Stage:
                return WithCode(GetJobErrorStageText(entry), code);
            case JobError_Rip:
                return WithCode(GetRipErrorText(entry, lengthUnit, modelType), code);
            // Printer texts add their own code suffix, so they are not wrapped in WithCode.
            case JobError_Printer:
                return GetPrinterStatusText(code, entry.DetailInt32(JobStatusEntry::PrinterLocation1),
                                            entry.DetailInt32(JobStatusEntry::PrinterLocation2), modelType);
            case JobError_Database:
                return WithCode(GetDatabaseErrorText(entry), code);
            case JobError_Controller:
                // The code is shown in hex, so 255 appears as "(ff)" after a message that already
                // ends in its hex detail.
                return FormatPrintf("%s(%x)", {GetControllerErrorText(entry), code});
            case JobError_Input:
                return WithCode(GetJobInputErrorText(entry), code);
            default:
                return WithCode(GetAuthErrorText(entry), code);
        }
    }
    // Reached when the overall code is set but every listed kind is zero.
    return WithCode(LoadText(IDS_JOB_UNEXPECTED_ERROR), entries[JobError_Overall].m_Code);
}

std::string GetJobInputErrorText(const JobStatusEntry& entry) {
    // An unknown code gives the default text with no suffix. Rows marked withValue append the
    // input detail value in parentheses.
    const jobtext::CodeRow* row = FindRow(jobtext::InputRows(), entry.m_Code);
    if (!row)
        return LoadText(jobtext::kInputDefault);
    const std::string message = LoadText(jobtext::IdOf(entry.m_Code, row->first, row->id, row->stepped));
    return row->withValue ? WithCode(message, entry.DetailInt32(JobStatusEntry::InputDetail)) : message;
}

std::string GetDatabaseErrorText(const JobStatusEntry& entry) {
    // Zero gives an empty text rather than the default. BuildJobErrorText never gets here with
    // zero, because it skips zero codes.
    if (entry.m_Code == 0)
        return {};
    const jobtext::CodeRow* row = FindRow(jobtext::DatabaseRows(), entry.m_Code);
    return LoadText(row ? jobtext::IdOf(entry.m_Code, row->first, row->id, row->stepped)
                        : jobtext::kDatabaseDefault);
}

std::string GetAuthErrorText(const JobStatusEntry& entry) {
    const jobtext::CodeRow* row = FindRow(jobtext::AuthRows(), entry.m_Code);
    return LoadText(row ? jobtext::IdOf(entry.m_Code, row->first, row->id, row->stepped)
                        : jobtext::kAuthDefault);
}

// Every controller text, the default included, gets the detail at offset 8 appended in hex.
std::string GetControllerErrorText(const JobStatusEntry& entry) {
    const jobtext::CodeRow* row = FindRow(jobtext::ControllerRows(), entry.m_Code);
    const std::string message = LoadText(row ? jobtext::IdOf(entry.m_Code, row->first, row->id, row->stepped)
                                             : jobtext::kControllerDefault);
    return FormatPrintf("%s(%x)", {message, entry.DetailInt32(8)});
}

// The stage name is looked up from the stage-code detail, not from the entry code, and falls back
// to the RIP stage name.
std::string GetJobErrorStageText(const JobStatusEntry& entry) {
    const std::int32_t stageCode = entry.DetailInt32(JobStatusEntry::StageCode);
    const jobtext::CodeRow* nameRow = FindRow(jobtext::StageNameRows(), stageCode);
    const std::string stage =
        LoadText(nameRow ? jobtext::IdOf(stageCode, nameRow->first, nameRow->id, nameRow->stepped)
                         : jobtext::kStageNameDefault);
    // The message row is chosen by the entry code. An unmatched code returns the default without
    // the stage name.
    const jobtext::CodeRow* row = FindRow(jobtext::StageMessageRows(), entry.m_Code);
    if (!row)
        return LoadText(jobtext::kStageMessageDefault);
    const unsigned id = jobtext::IdOf(entry.m_Code, row->first, row->id, row->stepped);
    // In a withValue row the message is a format with the stage name as its one argument. Other
    // rows are formatted with no arguments.
    return row->withValue ? FormatId(id, {stage}) : FormatId(id, {});
}

std::string GetRipErrorMediaText(const JobStatusEntry& entry, int modelType) {
    return devicecatalog::MediaDescription(
        entry.DetailInt32(JobStatusEntry::RipPaperType), entry.DetailUInt16(JobStatusEntry::RipWeight),
        entry.DetailInt32(JobStatusEntry::RipColor), entry.DetailInt32(JobStatusEntry::RipPreprinted),
        entry.DetailInt32(JobStatusEntry::RipPunched), entry.DetailInt32(JobStatusEntry::RipSheetsPerSet),
        modelType);
}

// Returns false with out cleared when the size code or the paper type is -1. Width and height are
// multiplied by ten, saturating, before the size text is built. A true result can still leave out
// empty if the format cannot be loaded.
bool FormatRipErrorPaperText(const JobStatusEntry& entry, unsigned formatId, int lengthUnit, int modelType,
                             std::string& out) {
    const std::int32_t sizeCode = entry.DetailInt32(JobStatusEntry::RipPaperSize);
    if (sizeCode == -1 || entry.DetailInt32(JobStatusEntry::RipPaperType) == -1) {
        out.clear();
        return false;
    }
    const std::string sizeText = devicecatalog::PaperSizeText(
        sizeCode, TimesTen(entry.DetailInt32(JobStatusEntry::RipWidth)),
        TimesTen(entry.DetailInt32(JobStatusEntry::RipHeight)), lengthUnit, 0, 1);
    out = FormatId(formatId, {sizeText, GetRipErrorMediaText(entry, modelType)});
    return true;
}

// The row's form decides the format arguments. Unmatched codes give the default RIP text.
std::string GetRipErrorText(const JobStatusEntry& entry, int lengthUnit, int modelType) {
    const jobtext::RipRow* row = FindRow(jobtext::RipRows(), entry.m_Code);
    if (!row)
        return LoadText(jobtext::kRipDefault);
    const unsigned id = jobtext::IdOf(entry.m_Code, row->first, row->id, row->stepped);
    switch (row->form) {
        case jobtext::RipFormT::Paper: {
            std::string text;
            if (FormatRipErrorPaperText(entry, id, lengthUnit, modelType, text))
                return text;
            // With no usable paper details, the row's extra id is shown as a plain text.
            return LoadText(row->extra);
        }
        case jobtext::RipFormT::Count:
            return FormatId(id, {static_cast<int>(row->extra)});
        case jobtext::RipFormT::Detail:
            return FormatId(id, {entry.DetailInt32(8)});
        case jobtext::RipFormT::SizeAndMedia:
            // Stored values are tenths, so 2970 is passed as 297.0.
            return FormatId(id, {entry.DetailInt32(12) / 10.0, entry.DetailInt32(16) / 10.0,
                                 GetRipErrorMediaText(entry, modelType)});
        case jobtext::RipFormT::ImageSize:
            return FormatId(id, {entry.DetailInt32(8) / 10.0, entry.DetailInt32(12) / 10.0});
        case jobtext::RipFormT::Plain:
            break;
    }
    return LoadText(id);
}

// The first row whose range holds the code and whose model mask is empty or holds modelType wins.
// This works because model-specific rows precede the generic row for the same code.
std::string GetPrinterStatusText(std::int32_t code, std::int32_t location1, std::int32_t location2,
                                 int modelType) {
    const jobtext::PrinterRow* found = nullptr;
    for (const jobtext::PrinterRow& row : jobtext::PrinterRows()) {
        if (code >= row.first && code <= row.last && (row.models.IsEmpty() || row.models.Has(modelType))) {
            found = &row;
            break;
        }
    }
    std::string message;
    if (!found) {
        message = LoadText(jobtext::kPrinterDefault);
    } else {
        const unsigned id = jobtext::IdOf(code, found->first, found->id, found->stepped);
        switch (found->arg) {
            case jobtext::StatusArgT::Tray:
                // The tray value becomes a tray name that fills the row's format.
                message = FormatTrayStatusText(found->argValue, id);
                break;
            case jobtext::StatusArgT::Number:
                message = FormatId(id, {static_cast<int>(found->argValue)});
                break;
            case jobtext::StatusArgT::None:
                message = LoadText(id);
                break;
        }
    }
    // An empty message yields an empty result, with no code attached.
    if (message.empty())
        return {};
    // For example, "Jam" with code 3 and locations 1 and 2 gives "Jam(3:1-2)" on long-code models
    // and "Jam(3)" on others.
    if (ModelHasLongPrinterCode(modelType))
        return FormatPrintf("%s(%ld:%ld-%ld)", {message, code, location1, location2});
    return WithCode(message, code);
}

std::string FormatTrayStatusText(int trayValue, unsigned formatId) {
    return FormatId(formatId, {devicecatalog::TrayText(trayValue, 0, 0)});
}

// ---- The job information page and the job status strip ----

namespace {

// The document format that keeps a kind-1 job from being shown as "BJ".
constexpr std::int32_t kDocumentFormatJdf = 12;
// CRLF separates the lines of the page and detail texts.
constexpr const char* kLineBreak = "\r\n";

// The view points into the job's own head bytes and print options, so the job must outlive the
// view.
catalog::JobRecordView ViewOf(const ddb::CJobInfo& job) {
    return {std::span(reinterpret_cast<const std::uint8_t*>(&job.m_Head), sizeof job.m_Head),
            &job.m_PrintOption};
}

// The status flags behind the marks (flags 3 and 5 are carried only).
constexpr std::size_t kFlagPsPreflight = 0;
constexpr std::size_t kFlagTiffRip = 1;
constexpr std::size_t kFlagRip = 2;
constexpr std::size_t kFlagPdfPreflight = 4;
constexpr std::size_t kFlagPdf = 6;
constexpr std::size_t kFlagPdfRip = 7;

// Rip codes whose detail comes from host text.
constexpr std::int32_t kHostTextErrors[] = {92, 107, 236, 280, 281, 338};
// Rip codes whose detail is a stock record.
constexpr std::int32_t kStockErrors[] = {288, 289, 290};
// Stage codes whose detail comes from stage text.
constexpr std::int32_t kStageTextErrors[] = {16897, 16898, 17154, 17155, 17156};

bool Contains(std::span<const std::int32_t> codes, std::int32_t code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

// A negative count gives an empty text. In build-edit mode with a differing sheet number, the
// change format gets the sheet number then the count, so sheet 8 of 10 fills the format with 8 and
// 10.
std::string FormatJobPageCount(std::int32_t pageCount, std::int32_t sheetNumber, bool buildEdit) {
    if (pageCount < 0)
        return {};
    if (buildEdit && sheetNumber != pageCount)
        return FormatId(IDS_JOB_PAGE_COUNT_CHANGE, {sheetNumber, pageCount});
    return FormatPrintf("%d", {pageCount});
}

// Kind-1 jobs show "BJ" unless they are JDF, which keeps its own value text.
std::string GetJobFileTypeText(const ddb::CJobInfo& job) {
    if (job.m_Head.m_JobKind == 1 && job.m_Head.m_DocumentFormat != kDocumentFormatJdf)
        return "BJ";
    return GetValueText_DocumentFormat(job.m_Head.m_DocumentFormat);
}

std::string GetJobPaperSizeText(const ddb::CJobInfo& job, int lengthUnit) {
    return FormatPaperSizeChange(ViewOf(job), lengthUnit);
}

// The view is a local whose address is valid only for this call.
std::string GetJobInputChannelText(const ddb::CJobInfo& job) {
    const catalog::JobRecordView view = ViewOf(job);
    return GetJobInputText(&view);
}

// The status text comes first. A progress line (sheet, then copy) follows only when the job is
// partly output and both reached counts are positive. A mail line follows when its flag is set.
// There is no trailing line break.
std::string GetJobStatusLines(const ddb::CJobInfo& job, int lengthUnit, int modelType) {
    std::string text = GetJobInfoStatusText(job, lengthUnit, modelType);
    const ddb::JobInfoHead& head = job.m_Head;
    if (head.m_PartlyOutput != 0 && head.m_CopyReached > 0 && head.m_SheetReached > 0)
        text += kLineBreak + FormatId(IDS_JOB_OUTPUT_PROGRESS, {head.m_SheetReached, head.m_CopyReached});
    if (head.m_Flags936[ddb::JobInfoHead::MailSentFlag] != 0)
        text += kLineBreak + LoadText(IDS_JOB_MAIL_NOTIFIED);
    return text;
}

// Marks are appended in this fixed order, which differs from the flag index order.
std::vector<JobMark> GetJobStatusMarks(const ddb::CJobInfo& job, std::optional<std::int32_t> tonerKind) {
    const ddb::JobStatusData& status = job.m_Status.m_Data;
    std::vector<JobMark> marks;
    const auto add = [&](bool holds, JobMarkT mark) {
        if (holds)
            marks.push_back({mark});
    };
    add(status.m_StatusValue == 1, JobMarkT::Linked);
    add(status.m_Flags[kFlagPsPreflight] != 0, JobMarkT::PsPreflight);
    add(status.m_Flags[kFlagTiffRip] != 0, JobMarkT::TiffRip);
    add(status.m_Flags[kFlagPdfPreflight] != 0, JobMarkT::PdfPreflight);
    add(status.m_Flags[kFlagRip] != 0, JobMarkT::Rip);
    add(status.m_Flags[kFlagPdf] != 0, JobMarkT::Pdf);
    add(job.IsEdited(), JobMarkT::Edited);
    // A set printer-state icon flag with no toner kind ends the list early, which also drops the
    // PdfRip mark.
    if (job.m_Head.m_PrinterStateIconFlag != 0) {
        if (!tonerKind)
            return marks;
        marks.push_back({JobMarkT::SpecialToner, *tonerKind});
    }
    add(status.m_Flags[kFlagPdfRip] != 0, JobMarkT::PdfRip);
    return marks;
}

// The three answers are independent and follow no error priority. The host-text and stock answers
// test the rip code, and the stage-text answer tests the stage code.
JobErrorDetailSources GetJobErrorDetailSources(const ddb::CJobStatus& status) {
    const std::int32_t rip = status.m_Data.m_Entries[ddb::JobError_Rip].m_Code;
    const std::int32_t stage = status.m_Data.m_Entries[ddb::JobError_Stage].m_Code;
    JobErrorDetailSources sources;
    sources.hostText = Contains(kHostTextErrors, rip);
    sources.stock = Contains(kStockErrors, rip);
    sources.stageText = Contains(kStageTextErrors, stage);
    return sources;
}

// Builds nine "label, colon, value" lines, each ending in CRLF. An empty value is replaced by the
// placeholder text.
std::string FormatStockDetails(const ddb::StockEditRecord& stock, int lengthUnit, int modelType) {
    // A negative value gives an empty text and so the placeholder. A zero formatId prints the
    // plain number, while another id fills that format, so a weight of 80 fills the weight format.
    const auto number = [](std::int32_t value, unsigned formatId) {
        if (value < 0)
            return std::string();
        return formatId != 0 ? FormatId(formatId, {value}) : FormatPrintf("%d", {value});
    };
    const auto model = static_cast<PrinterModelT>(modelType);
    const struct {
        unsigned label;
        std::string value;
    } lines[] = {
        {IDS_STOCK_DETAIL_NAME, std::string(stock.m_Name.View())},
        {IDS_STOCK_DETAIL_SIZE, GetPaperSizeText(stock.m_SizeCode,
                                                 {static_cast<std::int32_t>(stock.m_Width),
                                                  static_cast<std::int32_t>(stock.m_Length)},
                                                 lengthUnit, 0, 0)},
        {IDS_STOCK_DETAIL_COLOUR, stock.m_Color != 0 ? GetValueText_PG_PPCL(stock.m_Color, model)
                                                     : std::string(stock.m_ColorName.View())},
        {IDS_STOCK_DETAIL_TYPE, stock.m_PaperType != 0 ? GetValueText_ST_PPTYP(stock.m_PaperType, model)
                                                       : std::string(stock.m_PaperTypeName.View())},
        {IDS_STOCK_DETAIL_ORDER, number(stock.m_Order, 0)},
        {IDS_STOCK_DETAIL_DRILLED, GetValueText_OnOff(stock.m_Drilled, model)},
        {IDS_STOCK_DETAIL_WEIGHT, number(stock.m_Weight, IDS_STOCK_DETAIL_WEIGHT_FORMAT)},
        {IDS_STOCK_DETAIL_COATING, GetValueText_ST_COAT(stock.m_Coating, model)},
        {IDS_STOCK_DETAIL_COATING_TYPE, GetValueText_ST_CTTYP(stock.m_CoatingType, model)},
    };
    // The colon and placeholder are loaded once, outside the loop.
    const std::string colon = LoadText(IDS_FULL_WIDTH_COLON);
    const std::string none = LoadText(IDS_CAPTION_JOINER);
    std::string text;
    for (const auto& line : lines)
        text += LoadText(line.label) + colon + (line.value.empty() ? none : line.value) + kLineBreak;
    return text;
}
