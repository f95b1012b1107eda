/*
 * Serializes job records to and from byte buffers and builds a short job summary from a full job.
 * CJobInfo stores its head, print options, status and times in that order. CJobShortInfo stores a
 * summary head followed by the same status and times blocks. Every Store and Load checks the whole
 * size first and throws DdbErr_BufferTooSmall before touching the buffer. Texts held at fixed byte
 * offsets inside PrintOptionExtension are read with width limits, and names and owners fall back
 * across several fields to the first non-empty one.
 */
#include "device/JobRecords.h"

#include "platform/CodePage.h"

#include <algorithm>
#include <string_view>

namespace ddb {

namespace {

// Throws the error value itself rather than an exception object, so callers must catch that type.
void RequireSize(std::size_t available, std::size_t needed) {
    if (available < needed)
        throw DdbErr_BufferTooSmall;
}

// Extension offsets of the texts and bytes the summary takes (PrintOptionExtension is 2,564 bytes).
constexpr std::size_t kExtOwner2 = 64;        // char[32]
constexpr std::size_t kExtOwner3 = 96;        // char[32]
constexpr std::size_t kExtOwner4 = 128;       // char[32]
constexpr std::size_t kExtDocumentName = 160; // char[256]
constexpr std::size_t kExtApplication = 1410; // char[256]
constexpr std::size_t kExtJobName2 = 1666;    // the document title; char[256]
constexpr std::size_t kExtByte1923 = 1923;
constexpr std::size_t kExtByte2224 = 2224;
constexpr std::size_t kExtByte2508 = 2508;
constexpr std::size_t kOwnerWidth = 32;
constexpr std::size_t kNameWidth = 256;

// The offset constants above are byte positions from the start of the extension, read through this
// raw byte view.
const char* ExtensionBytes(const PrintOptionExtension& ext) noexcept {
    return reinterpret_cast<const char*>(&ext);
}

// The zero-ended text at an extension offset, never read past `width` bytes nor past the extension.
std::string_view ExtensionText(const PrintOptionExtension& ext, std::size_t offset,
                               std::size_t width) noexcept {
    // The room is cut where the extension ends, so a field near the end yields at most the bytes
    // that remain; the offset itself must lie inside the extension.
    const std::size_t room = std::min(width, sizeof(PrintOptionExtension) - offset);
    return platform::FieldText(ExtensionBytes(ext) + offset, room);
}

std::uint8_t ExtensionByte(const PrintOptionExtension& ext, std::size_t offset) noexcept {
    // No bound is checked here, so the offset must lie inside the extension, as the three byte
    // constants do.
    return static_cast<std::uint8_t>(ExtensionBytes(ext)[offset]);
}

// The first candidate that is not empty, else the last one.
std::string_view FirstNonEmpty(std::initializer_list<std::string_view> candidates) noexcept {
    // When every candidate is empty, the result is the last empty view, so callers get an empty
    // string rather than an error.
    std::string_view last;
    for (std::string_view text : candidates) {
        if (!text.empty())
            return text;
        last = text;
    }
    return last;
}

// Copies a text into a field, cut to the field's width without splitting a double-byte character.
template <std::size_t N> void AssignBounded(TextField<N>& field, std::string_view text) noexcept {
    // Only the prefix that platform::FitBytes allows within MaxLength is passed to AssignBytes, so
    // an over-long name is shortened, not rejected.
    field.AssignBytes(text.substr(0, platform::FitBytes(text, TextField<N>::MaxLength)));
}

} // namespace

// --- JobStatusEntry ---

std::int32_t JobStatusEntry::DetailInt32(std::size_t entryOffset) const noexcept {
    // Offsets count from the start of the entry, whose first 8 bytes come before m_Detail. An
    // offset below 8, or a read running past the entry, gives 0; for example offset 12 reads
    // m_Detail bytes 4 to 7.
    if (entryOffset < 8 || entryOffset + 4 > sizeof(JobStatusEntry))
        return 0;
    std::int32_t value;
    // memcpy reads the bytes without needing the offset to be aligned for an int32.
    std::memcpy(&value, m_Detail + (entryOffset - 8), sizeof value);
    return value;
}

std::uint16_t JobStatusEntry::DetailUInt16(std::size_t entryOffset) const noexcept {
    if (entryOffset < 8 || entryOffset + 2 > sizeof(JobStatusEntry))
        return 0;
    std::uint16_t value;
    std::memcpy(&value, m_Detail + (entryOffset - 8), sizeof value);
    return value;
}

void JobStatusEntry::SetDetailInt32(std::size_t entryOffset, std::int32_t value) noexcept {
    // Writes outside the detail area are dropped without notice, mirroring the readers' 0.
    if (entryOffset >= 8 && entryOffset + 4 <= sizeof(JobStatusEntry))
        std::memcpy(m_Detail + (entryOffset - 8), &value, sizeof value);
}

void JobStatusEntry::SetDetailUInt16(std::size_t entryOffset, std::uint16_t value) noexcept {
    if (entryOffset >= 8 && entryOffset + 2 <= sizeof(JobStatusEntry))
        std::memcpy(m_Detail + (entryOffset - 8), &value, sizeof value);
}

// --- CJobStatus ---

void CJobStatus::Clear() noexcept {
    // After zeroing, the state becomes 1 and each entry's kind becomes its own index, so entry n
    // describes error kind n.
    std::memset(static_cast<void*>(&m_Data), 0, sizeof m_Data);
    m_Data.m_State = 1;
    for (int n = 0; n < JobErrorKindCount; ++n)
        m_Data.m_Entries[n].m_Kind = n;
}

// Returns the byte count written so callers can advance to the next block.
std::size_t CJobStatus::Store(std::span<std::uint8_t> buffer) const {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(buffer.data(), &m_Data, PersistentSize);
    return PersistentSize;
}

void CJobStatus::Load(std::span<const std::uint8_t> buffer) {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(static_cast<void*>(&m_Data), buffer.data(), PersistentSize);
}

// --- CJobTimes ---

std::size_t CJobTimes::Store(std::span<std::uint8_t> buffer) const {
    // Returns GetSize(), which CJobShortInfo::Store and CJobInfo::Store add to their running
    // offset.
    RequireSize(buffer.size(), GetSize());
    std::memcpy(buffer.data(), m_Times, PersistentSize);
    return GetSize();
}

void CJobTimes::Load(std::span<const std::uint8_t> buffer) {
    RequireSize(buffer.size(), GetSize());
    std::memcpy(m_Times, buffer.data(), PersistentSize);
}

// --- CJobShortInfo ---

void CJobShortInfo::ClearHead() noexcept {
    // -1 marks the numeric fields as unset; every other field, texts included, starts at zero.
    std::memset(static_cast<void*>(&m_Head), 0, sizeof m_Head);
    m_Head.m_PrinterIndex = -1;
    m_Head.m_Head1640 = -1;
    m_Head.SP_SPOPT = -1;
    m_Head.PG_NUMBR = -1;
    m_Head.m_JobInputChannel = -1;
    m_Head.CL_CMODE = -1;
    m_Head.CL_PMODE = -1;
    m_Head.SP_VARIA = -1;
    m_Head.BS_RIPMODE = -1;
    m_Head.m_Head272 = -1;
    m_Head.m_PageCount = -1;
    m_Head.m_ValueI = -1;
    m_Head.m_ValueJ = -1;
}

void CJobShortInfo::CopyHeadFromJobInfo(JobShortInfoHead& head, const CJobInfo& job) noexcept {
    const JobInfoHead& src = job.m_Head;
    const PrintOptionExtension& ext = job.m_PrintOption.m_Extension;
    const PrintOptionRecord& rec = job.m_PrintOption.m_Record;

    head.m_JobId = src.m_JobId;
    head.m_PrinterIndex = src.m_PrinterIndex;
    // Uses the same fallback chains as GetJobDisplayName and GetExtensionOwner, so the summary
    // shows the same name and owner as those functions.
    AssignBounded(head.m_JobName,
                  FirstNonEmpty({src.m_JobName.View(), ExtensionText(ext, kExtJobName2, kNameWidth),
                                 ExtensionText(ext, kExtDocumentName, kNameWidth)}));
    AssignBounded(head.m_Owner,
                  FirstNonEmpty({ext.USR_NAME.View(), ExtensionText(ext, kExtOwner2, kOwnerWidth),
                                 ExtensionText(ext, kExtOwner3, kOwnerWidth),
                                 ExtensionText(ext, kExtOwner4, kOwnerWidth)}));
    head.m_Head1640 = src.m_Carried1640;
    head.m_ControlsLockedFlag = src.m_ControlsLockedFlag;
    head.m_PrinterStateIconFlag = src.m_PrinterStateIconFlag;
    head.SP_SPOPT = rec.SP_SPOPT;
    head.PG_NUMBR = rec.PG_NUMBR;
    head.m_JobInputChannel = ext.m_JobInputChannel;
    head.USR_SECURITY = rec.USR_SECURITY;
    head.m_Ext2224 = ExtensionByte(ext, kExtByte2224);
    head.CL_CMODE = rec.CL_CMODE;
    head.CL_PMODE = rec.CL_PMODE;
    // This field is written as 0 whatever the job holds.
    head.m_Always0 = 0;
    head.SP_VARIA = rec.SP_VARIA;
    head.m_Ext1923 = ExtensionByte(ext, kExtByte1923);
    head.BS_RIPMODE = rec.BS_RIPMODE;
    head.OT_USEICC = rec.OT_USEICC;
    AssignBounded(head.OT_USEICUC, rec.OT_USEICUC.View());
    AssignBounded(head.OT_USEICUP, rec.OT_USEICUP.View());
    head.m_Ext2508 = ExtensionByte(ext, kExtByte2508);
    head.m_Head272 = src.m_Carried272;
    head.m_PageCount = src.m_PageCount;
    head.m_Head316 = src.m_Carried316;
    head.m_Head324 = src.m_Carried324;
    head.m_ValueA = job.m_ValueA;
    head.m_JobKind = src.m_JobKind;
    head.m_ReceivingPrinterInParens = src.m_ReceivingPrinterInParens;
    head.m_DocumentFormat = src.m_DocumentFormat;
    head.m_FileSize = src.m_FileSize;
    head.m_JobStateCode = src.m_JobStateCode;
    head.m_Head344 = src.m_Carried344;
    head.m_Head348 = src.m_Carried348;
    head.m_Head364 = src.m_Carried364;
    head.m_Head368 = src.m_Carried368;
    head.m_Head919 = src.m_Carried919;
    head.m_PartlyOutput = src.m_PartlyOutput;
    // Only state codes 5 and 6 count as finished.
    head.m_Finished = (src.m_JobStateCode == 5 || src.m_JobStateCode == 6) ? 1 : 0;
    head.m_Head979 = src.m_Carried979;
    head.m_ReceivingPrinterInParens2 = src.m_ReceivingPrinterInParens2;
    head.m_Head978 = src.m_Carried978;
    head.m_SheetReached = src.m_SheetReached;
    head.m_ValueI = job.m_ValueI;
    head.m_ValueJ = job.m_ValueJ;
    // Copies RunTimeArrayLength entries of each of the three arrays, so the summary's arrays must
    // be at least that long.
    for (int i = 0; i < CJobInfo::RunTimeArrayLength; ++i) {
        head.m_ArrayD[i] = job.m_ArrayD[i];
        head.m_ArrayE[i] = job.m_ArrayE[i];
        head.m_ArrayF[i] = job.m_ArrayF[i];
    }
}

std::size_t CJobShortInfo::Store(std::span<std::uint8_t> buffer) const {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(buffer.data(), &m_Head, sizeof m_Head);
    // Status goes at StatusOffset and times right after the bytes that Status reports, while Load
    // reads times from TimesOffset, so the two must agree for a stored record to load back.
    const std::size_t statusBytes = m_Status.Store(buffer.subspan(StatusOffset, CJobStatus::PersistentSize));
    m_Times.Store(buffer.subspan(StatusOffset + statusBytes, CJobTimes::PersistentSize));
    return PersistentSize;
}

void CJobShortInfo::Load(std::span<const std::uint8_t> buffer) {
    // One size check covers the whole record before head, status and times are read from fixed
    // offsets.
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(static_cast<void*>(&m_Head), buffer.data(), sizeof m_Head);
    m_Status.Load(buffer.subspan(StatusOffset, CJobStatus::PersistentSize));
    m_Times.Load(buffer.subspan(TimesOffset, CJobTimes::PersistentSize));
}

// --- CJobInfo ---

CJobInfo::CJobInfo() noexcept {
    // The head starts with the unset markers that ClearHead sets.
    ClearHead();
}

void CJobInfo::ClearHead() noexcept {
    std::memset(static_cast<void*>(&m_Head), 0, sizeof m_Head);
    m_Head.m_PrinterIndex = -1;
    m_Head.m_Carried270 = -1;
    m_Head.m_Carried272 = -1;
    m_Head.m_PageCount = -1;
    m_Head.m_PaperSize = -1;
    m_Head.m_Carried380 = -1;
    // Every element of this array starts at -1.
    for (std::int32_t& v : m_Head.m_Carried392)
        v = -1;
    m_Head.m_Carried920 = -1;
    m_Head.m_Carried928 = -1;
    m_Head.m_Carried944 = -1;
    m_Head.m_Carried968 = -1;
    // Unlike the fields around it, this one resets to 127 rather than -1.
    m_Head.m_Carried976 = 127;
    m_Head.m_Carried1108 = -1;
    m_Head.m_Carried1648 = -1;
    m_Head.m_Carried1704 = -1;
    m_Head.m_Carried1724 = -1;
}

std::size_t CJobInfo::Store(std::span<std::uint8_t> buffer) const {
    RequireSize(buffer.size(), PersistentSize);
    std::memcpy(buffer.data(), &m_Head, sizeof m_Head);
    std::size_t at = OptionOffset;
    // Each Store returns its size, so the blocks lie end to end after OptionOffset: options,
    // status, then times. Load expects StatusOffset and TimesOffset at those same positions.
    at += m_PrintOption.Store(buffer.subspan(at, CPrintOption::PersistentSize));
    at += m_Status.Store(buffer.subspan(at, CJobStatus::PersistentSize));
    m_Times.Store(buffer.subspan(at, CJobTimes::PersistentSize));
    return PersistentSize;
}

void CJobInfo::Load(std::span<const std::uint8_t> buffer) {
    RequireSize(buffer.size(), PersistentSize);
    // Run-time values that the buffer does not hold are reset first, so a loaded job keeps nothing
    // from the job loaded before it.
    m_ValueA = 0;
    m_ValueB = 0;
    m_ValueC = 0;
    m_ValueI = -1;
    m_ValueJ = -1;
    std::memcpy(static_cast<void*>(&m_Head), buffer.data(), sizeof m_Head);
    m_PrintOption.Load(buffer.subspan(OptionOffset, CPrintOption::PersistentSize));
    m_Status.Load(buffer.subspan(StatusOffset, CJobStatus::PersistentSize));
    m_Times.Load(buffer.subspan(TimesOffset, CJobTimes::PersistentSize));
}

std::string GetExtensionText(const PrintOptionExtension& extension, ExtensionTextT text) {
    struct Field {
        std::size_t offset;
        std::size_t width;
    };
    // By ExtensionTextT.
    static constexpr Field kFields[] = {{kExtOwner2, kOwnerWidth},     {kExtOwner3, kOwnerWidth},
                                        {kExtOwner4, kOwnerWidth},     {kExtDocumentName, kNameWidth},
                                        {kExtApplication, kNameWidth}, {kExtJobName2, kNameWidth}};
    // The enum value indexes the table directly, so the enumerators must stay in this order and
    // within its six entries.
    const Field& field = kFields[static_cast<std::size_t>(text)];
    return std::string(ExtensionText(extension, field.offset, field.width));
}

std::string GetExtensionOwner(const PrintOptionExtension& extension) {
    // The owner falls back from USR_NAME through the three owner slots in order.
    return std::string(
        FirstNonEmpty({extension.USR_NAME.View(), ExtensionText(extension, kExtOwner2, kOwnerWidth),
                       ExtensionText(extension, kExtOwner3, kOwnerWidth),
                       ExtensionText(extension, kExtOwner4, kOwnerWidth)}));
}

std::string GetJobDisplayName(const CJobInfo& job) {
    const PrintOptionExtension& ext = job.m_PrintOption.m_Extension;
    // The job name falls back to the extension's second job name, then to the document name.
    return std::string(
        FirstNonEmpty({job.m_Head.m_JobName.View(), ExtensionText(ext, kExtJobName2, kNameWidth),
                       ExtensionText(ext, kExtDocumentName, kNameWidth)}));
}

} // namespace ddb

std::int32_t GetJobOutputState(const ddb::CJobInfo* job) noexcept {
    if (!job)
        return 0;
    // State 2 gives 1 and states 3 and 4 give 2; any other state falls back to the job's SP_PRFLT
    // value, and a null job gives 0.
    switch (job->m_Head.m_JobStateCode) {
        case 2:
            return 1;
        case 3:
        case 4:
            return 2;
        default:
            return job->m_PrintOption.m_Record.SP_PRFLT;
    }
}
