#pragma once
// Code -> string-id tables of the job texts. A row maps the codes first..last either all to `id` or, when
// stepped, code first to id, first + 1 to id + 1 and so on. The first row that holds a code decides.
#include "resources/StringIds.h"

#include "optionmodel/PrinterModel.h"

#include <cstdint>
#include <span>

namespace jobtext {

struct CodeRow {
    std::int32_t first;
    std::int32_t last;
    std::uint16_t id;
    bool stepped;
    bool withValue; // input: shows its detail; stage: a format that receives the stage name
};

enum class RipFormT : std::uint8_t {
    Plain,        // the message alone
    Paper,        // FormatRipErrorPaperText with the message; `extra` is the id used when it fails
    Count,        // the format filled with `extra`
    Detail,       // the format filled with the detail at entry offset 8
    SizeAndMedia, // offsets 12 and 16 in mm and the media text
    ImageSize,    // offsets 8 and 12 in mm
};

struct RipRow {
    std::int16_t first;
    std::int16_t last;
    std::uint16_t id;
    bool stepped;
    RipFormT form;
    std::uint16_t extra;
};

enum class StatusArgT : std::uint8_t { None, Tray, Number };

// Rows for one code with a model mask (bit n = model type n) come before the row for every other model.
struct PrinterRow {
    std::int16_t first;
    std::int16_t last;
    std::uint16_t id;
    bool stepped;
    StatusArgT arg;
    std::int8_t argValue; // tray value or number
    ModelSet models;      // empty: every model type
};

constexpr unsigned IdOf(std::int32_t code, std::int32_t first, std::uint16_t id, bool stepped) {
    return stepped ? static_cast<unsigned>(id + (code - first)) : id;
}

std::span<const RipRow> RipRows();
std::span<const PrinterRow> PrinterRows();
std::span<const CodeRow> InputRows();
std::span<const CodeRow> DatabaseRows();
std::span<const CodeRow> AuthRows();
std::span<const CodeRow> ControllerRows();
std::span<const CodeRow> StageNameRows();
std::span<const CodeRow> StageMessageRows();

// Default ids of codes no row holds.
inline constexpr unsigned kRipDefault = IDS_JOB_RIP_ERROR;
inline constexpr unsigned kPrinterDefault = IDS_JOB_PRINTER_ERROR;
inline constexpr unsigned kInputDefault = IDS_JOB_RECEPTION_ERROR;
inline constexpr unsigned kDatabaseDefault = IDS_JOB_INTERNAL_ERROR;
inline constexpr unsigned kAuthDefault = IDS_JOB_SUBMISSION_ERROR;
inline constexpr unsigned kControllerDefault = IDS_JOB_CONTROLLER_ERROR;
inline constexpr unsigned kStageNameDefault = IDS_JOB_STAGE_RIP;
inline constexpr unsigned kStageMessageDefault = IDS_JOB_PRERIP_ERROR;

} // namespace jobtext
