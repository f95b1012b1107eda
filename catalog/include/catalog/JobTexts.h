#pragma once
// Texts of a job's data that the job information page shows: the job's input channel and queue, and (in
// PaperTexts.h) its paper-size change. The job record belongs to the device layer above the catalog; it hands
// the catalog a view of the bytes the texts read.
#include "optionmodel/PrintOption.h"

#include <cstdint>
#include <span>
#include <string>

namespace catalog {

// A job record as the job texts read it: the bytes of its JobInfoHead (1,992 bytes) and its option record.
// Every field is read within the bytes given; a field beyond them reads as its default (0, -1 for the
// paper-size code, the empty text), so a short or missing head is harmless.
struct JobRecordView {
    static constexpr std::size_t kHeadSize = 1992;
    static constexpr std::size_t kJobKind = 280;        // int32; 1: a job without input (texts "-")
    static constexpr std::size_t kMarkerA = 284;        // int32; non-zero puts the input text in parentheses
    static constexpr std::size_t kDocumentFormat = 288; // int32; 1 PS, 2 PDF, 3 EPS, 4 TIFF, 7 JPEG, ...
    static constexpr std::size_t kPaperSizeCode = 332;  // int32, -1 by default
    static constexpr std::size_t kPaperSize = 336;      // two int32, 1/10 mm
    static constexpr std::size_t kQueueName = 1112;     // zero-terminated text, at most 256 bytes
    static constexpr std::size_t kQueueNameSize = 256;
    static constexpr std::size_t kMarkerB = 1368; // byte; non-zero puts the input text in parentheses

    std::span<const std::uint8_t> head;
    const ddb::CPrintOption* option = nullptr;

    std::int32_t ReadInt(std::size_t offset, std::int32_t missing) const;
    std::uint8_t ReadByte(std::size_t offset) const;
    std::string ReadQueueName() const;
};

} // namespace catalog

// The job's input: "-" for a job of kind 1; else the channel's name, with "/" and the queue name when there
// is one ("デフォルト" for an empty queue of channel 11), in parentheses when a marker is set. Empty for no
// job.
std::string GetJobInputText(const catalog::JobRecordView* job);
