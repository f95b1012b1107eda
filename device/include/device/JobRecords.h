#pragma once
// The job records: a job that sits on the print server as the host hands it to the settings window
// (ddb::CJobInfo: head, option record, processing status and time stamps) and its summary
// (ddb::CJobShortInfo), from which the status text is made. All four are flat persistent records; their
// persisted layouts below are formats and are pinned by static_asserts. Integers are little-endian. Texts are
// zero-ended multibyte text of the process code page inside fixed fields; a loaded record may hold fields
// without a terminator, so every read of a text is bounded by its field (TextField::View).
#include "optionmodel/PrintOption.h"
#include "optionmodel/TextField.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace ddb {

// The kind of error an entry of the status holds; also the entry's index.
enum JobErrorKindT : std::int32_t {
    JobError_Overall = 0,    // overall error code; non-zero means the job is in error
    JobError_Input = 1,      // job input (reception, spool)
    JobError_Database = 2,   // job database
    JobError_Rip = 3,        // interpreter (RIP)
    JobError_Controller = 4, // controller
    JobError_Printer = 5,    // printer status or fault
    JobError_Stage = 6,      // a processing stage
    JobError_Auth = 7,       // authentication or usage limit
};
inline constexpr int JobErrorKindCount = 8;

// One error entry of the status (48 bytes). The detail holds kind-specific values at fixed offsets, given
// here as offsets from the start of the entry (8 to 47).
struct JobStatusEntry {
    // Entry offsets of the detail values.
    static constexpr std::size_t InputDetail = 8; // kind 1: number shown after input codes 1 to 8
    static constexpr std::size_t RipPaperSize =
        8; // kind 3: PG_PSIZE code (108, 139, 201); number (152-155, 283); image width (202)
    static constexpr std::size_t RipWidth = 12;  // kind 3: width, 0.1 mm (108, 139, 201); image height (202)
    static constexpr std::size_t RipHeight = 16; // kind 3: height, 0.1 mm
    static constexpr std::size_t RipPaperType = 20;    // kind 3: PG_PTYPE, -1 none
    static constexpr std::size_t RipWeight = 24;       // kind 3: uint16 g/m2, 0xFFFF none
    static constexpr std::size_t RipColor = 28;        // kind 3: PG_PPCL, -1 none
    static constexpr std::size_t RipPreprinted = 32;   // kind 3: PG_MTPRT, -1 none
    static constexpr std::size_t RipPunched = 36;      // kind 3: PG_MTDP, -1 none
    static constexpr std::size_t RipSheetsPerSet = 40; // kind 3
    static constexpr std::size_t PrinterLocation1 = 8; // kind 5
    static constexpr std::size_t PrinterLocation2 = 12;
    static constexpr std::size_t StageCode = 8; // kind 6

    // int32 or uint16 of the detail at an entry offset (8 to 44, or 46 for 16 bits); 0 outside the detail.
    std::int32_t DetailInt32(std::size_t entryOffset) const noexcept;
    std::uint16_t DetailUInt16(std::size_t entryOffset) const noexcept;
    void SetDetailInt32(std::size_t entryOffset, std::int32_t value) noexcept;
    void SetDetailUInt16(std::size_t entryOffset, std::uint16_t value) noexcept;

    std::int32_t m_Kind; // the entry's own JobErrorKindT; entry n holds n
    std::int32_t m_Code; // error or status code of that kind; 0 = no error of this kind
    std::uint8_t m_Detail[40];
};

// The persisted data of ddb::CJobStatus (472 bytes).
struct JobStatusData {
    std::int32_t m_State;       // 0 held, 1 and 2 processing, others not interpreted here
    std::int32_t m_StatusValue; // the job information page shows a status icon when it is 1
    std::int64_t m_Values64[6]; // carried
    std::int32_t m_Values32[5]; // carried
    std::int32_t m_Operation;   // 1 loading or cancelling, 3 deleting, anything else none
    JobStatusEntry m_Entries[JobErrorKindCount];
    std::uint8_t m_Flags[8]; // status flags; 3 and 5 are carried only
};

// The processing status of a job.
class CJobStatus : public CPersistent {
public:
    static constexpr std::size_t PersistentSize = 472;

    CJobStatus() noexcept { Clear(); }
    // State 1, every other value 0, entry n of kind n with code 0 and a zeroed detail.
    void Clear() noexcept;

    std::size_t Store(std::span<std::uint8_t> buffer) const override;
    void Load(std::span<const std::uint8_t> buffer) override;
    std::size_t GetSize() const override { return PersistentSize; }

    JobStatusData m_Data;
};

// The ten time stamps of a job: seconds since 1970-01-01 UTC, -1 = not set.
class CJobTimes : public CPersistent {
public:
    static constexpr std::size_t PersistentSize = 80;
    static constexpr int Count = 10;
    static constexpr int Received = 0; // the time the job was received
    static constexpr int Output = 6;   // the time it was output

    CJobTimes() noexcept {
        for (std::int64_t& t : m_Times)
            t = -1;
    }

    std::size_t Store(std::span<std::uint8_t> buffer) const override;
    void Load(std::span<const std::uint8_t> buffer) override;
    std::size_t GetSize() const override { return PersistentSize; }

    std::int64_t m_Times[Count];
};

// The head of a job (1,992 bytes). Fields named m_Carried<offset> are stored, loaded and copied but mean
// nothing to this library; m_Reserved<offset> bytes are padding. Defaults are those of CJobInfo::ClearHead.
struct JobInfoHead {
    std::int32_t m_JobId; // shown as the job ID; handed to the host's stock and tray callbacks
    std::int32_t m_Carried4;
    std::int32_t m_PrinterIndex; // -1; becomes the sheet's current printer index
    TextField<256> m_JobName;    // the basic page stores the edited job name here
    std::uint8_t m_Carried268;
    std::uint8_t m_Reserved269;
    std::int16_t m_Carried270; // -1
    std::int64_t m_Carried272; // -1
    std::int32_t m_JobKind;    // 1: file type "BJ" (unless the document format is 12), receiving printer "-"
    std::int32_t m_ReceivingPrinterInParens; // non-zero: the receiving printer text is shown in parentheses
    std::int32_t m_DocumentFormat; // 1 PostScript, 2 PDF, 3 EPS, 4 TIFF, 7 JPEG, 8 bitmap, 9 PNG, 10/11 PPML,
                                   // 12 JDF, 13 VPC
    std::uint8_t m_Reserved292[4];
    std::int64_t m_FileSize;     // bytes
    std::int32_t m_PageCount;    // -1; negative = no count
    std::int32_t m_JobStateCode; // 2, 3 and 4 told apart by GetJobOutputState; 5 and 6 by the summary
    std::int32_t m_Carried312;
    std::int32_t m_Carried316;
    std::int32_t m_Carried320;
    std::int32_t m_Carried324;
    std::uint8_t m_PartlyOutput; // the status text is followed by the sheet and copy reached
    std::uint8_t m_Reserved329[3];
    std::int32_t m_PaperSize;   // -1; PG_PSIZE code of the document
    std::int32_t m_PaperWidth;  // 0.1 mm
    std::int32_t m_PaperHeight; // 0.1 mm
    std::int32_t m_Carried344;
    std::int32_t m_Carried348;
    std::int32_t m_Carried352;
    std::uint8_t m_Carried356[3];
    std::uint8_t m_Reserved359;
    std::int32_t m_Carried360;
    std::int32_t m_Carried364;
    std::int32_t m_Carried368;
    std::int32_t m_CopyReached;  // copy reached by a partly output job
    std::int32_t m_SheetReached; // sheet reached by a partly output job
    std::int32_t m_Carried380;   // -1
    std::int32_t m_Carried384[2];
    std::int32_t m_Carried392[4]; // -1 each
    char m_Carried408[511];
    std::uint8_t m_Carried919;
    std::int64_t m_Carried920;  // -1
    std::int64_t m_Carried928;  // -1
    std::uint8_t m_Flags936[7]; // the fifth (offset 940): the job-end mail notification was sent
    std::uint8_t m_Reserved943;
    std::int32_t m_Carried944; // -1
    std::uint8_t m_Carried948[2];
    std::uint8_t m_Reserved950[2];
    std::int32_t m_Carried952;
    std::int16_t m_Carried956;
    std::uint8_t m_Carried958;
    std::uint8_t m_Reserved959;
    std::int32_t m_Carried960;
    std::uint8_t m_Carried964;
    std::uint8_t m_Reserved965[3];
    std::int32_t m_Carried968; // -1
    std::int32_t m_Carried972;
    std::uint8_t m_Carried976; // 127
    std::uint8_t m_Carried977;
    std::uint8_t m_Carried978;
    std::uint8_t m_Carried979;
    TextField<64> m_JdfJobId; // shown for JDF jobs
    char m_Carried1044[64];
    std::int32_t m_Carried1108;               // -1
    TextField<256> m_QueueName;               // the receiving queue (logical printer)
    std::uint8_t m_ReceivingPrinterInParens2; // non-zero: the receiving printer text is shown in parentheses
    std::uint8_t m_Carried1369;
    std::uint8_t m_Reserved1370[2];
    std::int32_t m_Carried1372;
    char m_Carried1376[260];
    std::int32_t m_Carried1636;
    std::int32_t m_Carried1640;
    std::uint8_t m_ControlsLockedFlag; // an icon on the job page; form-print, special-page and RIP pages
                                       // disable controls
    std::uint8_t m_Reserved1645[3];
    std::int32_t m_Carried1648;          // -1
    std::uint8_t m_PrinterStateIconFlag; // an icon chosen from the printer's state on the job page
    TextField<32> m_TemplateName;
    std::uint8_t m_Carried1685;
    std::uint8_t m_Reserved1686[2];
    std::int32_t m_Carried1688[4];
    std::int32_t m_Carried1704; // -1
    std::uint8_t m_Carried1708[12];
    std::int32_t m_Carried1720;
    std::int32_t m_Carried1724; // -1
    std::uint8_t m_Carried1728[256];
    std::uint8_t m_Carried1984;
    std::uint8_t m_Reserved1985[3];
    std::int32_t m_Carried1988;

    static constexpr std::size_t MailSentFlag = 4; // index into m_Flags936
};

// The head of a job summary (696 bytes). Defaults are those of CJobShortInfo::ClearHead; the comments name
// the source CJobShortInfo::CopyHeadFromJobInfo takes (head offsets, option keys, extension offsets).
struct JobShortInfoHead {
    std::int32_t m_JobId;                // head 0
    std::int32_t m_PrinterIndex;         // -1, head 8
    TextField<256> m_JobName;            // head 12, extension text 1666 or 160
    TextField<32> m_Owner;               // extension text 0 (USR_NAME), 64, 96 or 128
    std::int32_t m_Head1640;             // -1
    std::uint8_t m_ControlsLockedFlag;   // head 1644
    std::uint8_t m_PrinterStateIconFlag; // head 1652
    std::uint8_t m_Reserved302[2];
    std::int32_t SP_SPOPT;          // -1
    std::int32_t PG_NUMBR;          // -1
    std::int32_t m_JobInputChannel; // -1, extension int32 at 420
    std::int32_t USR_SECURITY;      // 0
    std::uint8_t m_Ext2224;
    std::uint8_t m_Reserved321[3];
    std::int32_t CL_CMODE; // -1
    std::int32_t CL_PMODE; // -1
    std::uint8_t m_Always0;
    std::uint8_t m_Reserved333[3];
    std::int32_t SP_VARIA; // -1
    std::uint8_t m_Ext1923;
    std::uint8_t m_Reserved341[3];
    std::int32_t BS_RIPMODE; // -1
    std::int32_t OT_USEICC;  // 0
    TextField<33> OT_USEICUC;
    TextField<25> OT_USEICUP;
    std::uint8_t m_Ext2508;
    std::uint8_t m_Reserved411[5];
    std::int64_t m_Head272;   // -1
    std::int32_t m_PageCount; // -1, head 304
    std::int32_t m_Head316;
    std::int32_t m_Head324;
    std::uint8_t m_Reserved436[4];
    std::int64_t m_ValueA;                   // run-time value A
    std::int32_t m_JobKind;                  // head 280
    std::int32_t m_ReceivingPrinterInParens; // head 284
    std::int32_t m_DocumentFormat;           // head 288
    std::uint8_t m_Reserved460[4];
    std::int64_t m_FileSize;     // head 296
    std::int32_t m_JobStateCode; // head 308
    std::int32_t m_Head344;
    std::int32_t m_Head348;
    std::int32_t m_Head364;
    std::int32_t m_Head368;
    std::uint8_t m_Head919;
    std::uint8_t m_PartlyOutput; // head 328
    std::uint8_t m_Finished;     // 1 when head 308 is 5 or 6
    std::uint8_t m_Head979;
    std::int32_t m_ArrayD[13];
    std::uint8_t m_Reserved548[4];
    std::int64_t m_ArrayE[13];
    std::int16_t m_ArrayF[13];
    std::uint8_t m_ReceivingPrinterInParens2; // head 1368
    std::uint8_t m_Head978;
    std::int32_t m_SheetReached; // head 376
    std::int16_t m_ValueI;       // -1
    std::int16_t m_ValueJ;       // -1
    std::uint8_t m_Reserved692[4];
};

class CJobInfo;

// A job summary: its own head, the job's status and times.
class CJobShortInfo : public CPersistent {
public:
    static constexpr std::size_t PersistentSize = 1248;
    static constexpr std::size_t StatusOffset = 696;
    static constexpr std::size_t TimesOffset = 1168;

    CJobShortInfo() noexcept { ClearHead(); }
    // Every byte of the head 0, then the head's defaults.
    void ClearHead() noexcept;
    // Fills the head from the job; the status and times are left for the caller to copy.
    static void CopyHeadFromJobInfo(JobShortInfoHead& head, const CJobInfo& job) noexcept;

    std::size_t Store(std::span<std::uint8_t> buffer) const override;
    void Load(std::span<const std::uint8_t> buffer) override;
    std::size_t GetSize() const override { return PersistentSize; }

    JobShortInfoHead m_Head;
    CJobStatus m_Status;
    CJobTimes m_Times;
};

// One job as the host hands it over. The run-time values after the times are never persisted and mean
// nothing to this library; A, D, E, F, I and J travel into the summary, G and H only with whole copies.
class CJobInfo : public CPersistent {
public:
    static constexpr std::size_t PersistentSize = 21632;
    static constexpr std::size_t OptionOffset = 1992;
    static constexpr std::size_t StatusOffset = 21080;
    static constexpr std::size_t TimesOffset = 21552;
    static constexpr int RunTimeArrayLength = 13;

    CJobInfo() noexcept;
    // Every byte of the head 0, then the head's defaults.
    void ClearHead() noexcept;

    std::size_t Store(std::span<std::uint8_t> buffer) const override;
    // Resets the run-time values A, B, C, I and J (the arrays keep their values), then reads the head, the
    // option, the status and the times from their fixed offsets.
    void Load(std::span<const std::uint8_t> buffer) override;
    std::size_t GetSize() const override { return PersistentSize; }

    // Whether the job has been edited on the print server (head byte 1644, any value but 0). An edited job
    // is shown with its mark on the job page, and the pages keep the user from registering it as a form,
    // editing its slip sheets and exception pages, or choosing APPE for it.
    bool IsEdited() const noexcept { return m_Head.m_ControlsLockedFlag != 0; }

    JobInfoHead m_Head;
    CPrintOption m_PrintOption;
    CJobStatus m_Status;
    CJobTimes m_Times;

    std::int64_t m_ValueA = 0;
    std::int32_t m_ValueB = 0;
    std::int32_t m_ValueC = 0;
    std::int32_t m_ArrayD[RunTimeArrayLength] = {}; // zero after construction (the host may fill them)
    std::int64_t m_ArrayE[RunTimeArrayLength] = {};
    std::int16_t m_ArrayF[RunTimeArrayLength] = {};
    std::int32_t m_ArrayG[RunTimeArrayLength] = {};
    std::int64_t m_ArrayH[RunTimeArrayLength] = {};
    std::int16_t m_ValueI = -1;
    std::int16_t m_ValueJ = -1;
};

// The texts of a job's option extension that the job pages show. Each is zero-ended inside its field and
// read only within it; a field without a terminator reads to its end.
enum class ExtensionTextT : std::uint8_t {
    OwnerName2,       // offset 64, 32 bytes: owner candidates after USR_NAME, in this order
    OwnerName3,       // offset 96, 32 bytes
    OwnerName4,       // offset 128, 32 bytes
    DocumentFileName, // offset 160, 256 bytes
    ApplicationName,  // offset 1410, 256 bytes (the field before the document title)
    DocumentTitle,    // offset 1666, 256 bytes
};
std::string GetExtensionText(const PrintOptionExtension& extension, ExtensionTextT text);
// The first non-empty of USR_NAME, OwnerName2, OwnerName3 and OwnerName4; empty when all are.
std::string GetExtensionOwner(const PrintOptionExtension& extension);
// The name a job is shown by: its own name, else its document title, else its document file name; empty
// when all are.
std::string GetJobDisplayName(const CJobInfo& job);

// Layouts (binding).
static_assert(sizeof(JobStatusEntry) == 48 && alignof(JobStatusEntry) == 4);
static_assert(std::is_trivially_copyable_v<JobStatusEntry> && std::is_standard_layout_v<JobStatusEntry>);
static_assert(offsetof(JobStatusEntry, m_Code) == 4 && offsetof(JobStatusEntry, m_Detail) == 8);
static_assert(sizeof(JobStatusData) == CJobStatus::PersistentSize);
static_assert(std::is_trivially_copyable_v<JobStatusData> && std::is_standard_layout_v<JobStatusData>);
static_assert(offsetof(JobStatusData, m_StatusValue) == 4);
static_assert(offsetof(JobStatusData, m_Values64) == 8);
static_assert(offsetof(JobStatusData, m_Values32) == 56);
static_assert(offsetof(JobStatusData, m_Operation) == 76);
static_assert(offsetof(JobStatusData, m_Entries) == 80);
static_assert(offsetof(JobStatusData, m_Flags) == 464);
static_assert(sizeof(CJobTimes::m_Times) == CJobTimes::PersistentSize);

static_assert(sizeof(JobInfoHead) == 1992 && alignof(JobInfoHead) == 8);
static_assert(std::is_trivially_copyable_v<JobInfoHead> && std::is_standard_layout_v<JobInfoHead>);
static_assert(offsetof(JobInfoHead, m_PrinterIndex) == 8);
static_assert(offsetof(JobInfoHead, m_JobName) == 12);
static_assert(offsetof(JobInfoHead, m_Carried268) == 268);
static_assert(offsetof(JobInfoHead, m_Carried270) == 270);
static_assert(offsetof(JobInfoHead, m_Carried272) == 272);
static_assert(offsetof(JobInfoHead, m_JobKind) == 280);
static_assert(offsetof(JobInfoHead, m_ReceivingPrinterInParens) == 284);
static_assert(offsetof(JobInfoHead, m_DocumentFormat) == 288);
static_assert(offsetof(JobInfoHead, m_FileSize) == 296);
static_assert(offsetof(JobInfoHead, m_PageCount) == 304);
static_assert(offsetof(JobInfoHead, m_JobStateCode) == 308);
static_assert(offsetof(JobInfoHead, m_Carried316) == 316);
static_assert(offsetof(JobInfoHead, m_Carried324) == 324);
static_assert(offsetof(JobInfoHead, m_PartlyOutput) == 328);
static_assert(offsetof(JobInfoHead, m_PaperSize) == 332);
static_assert(offsetof(JobInfoHead, m_PaperWidth) == 336);
static_assert(offsetof(JobInfoHead, m_Carried344) == 344);
static_assert(offsetof(JobInfoHead, m_Carried356) == 356);
static_assert(offsetof(JobInfoHead, m_Carried360) == 360);
static_assert(offsetof(JobInfoHead, m_CopyReached) == 372);
static_assert(offsetof(JobInfoHead, m_SheetReached) == 376);
static_assert(offsetof(JobInfoHead, m_Carried380) == 380);
static_assert(offsetof(JobInfoHead, m_Carried384) == 384);
static_assert(offsetof(JobInfoHead, m_Carried392) == 392);
static_assert(offsetof(JobInfoHead, m_Carried408) == 408);
static_assert(offsetof(JobInfoHead, m_Carried919) == 919);
static_assert(offsetof(JobInfoHead, m_Carried920) == 920);
static_assert(offsetof(JobInfoHead, m_Carried928) == 928);
static_assert(offsetof(JobInfoHead, m_Flags936) == 936);
static_assert(offsetof(JobInfoHead, m_Carried944) == 944);
static_assert(offsetof(JobInfoHead, m_Carried948) == 948);
static_assert(offsetof(JobInfoHead, m_Carried952) == 952);
static_assert(offsetof(JobInfoHead, m_Carried956) == 956);
static_assert(offsetof(JobInfoHead, m_Carried958) == 958);
static_assert(offsetof(JobInfoHead, m_Carried960) == 960);
static_assert(offsetof(JobInfoHead, m_Carried964) == 964);
static_assert(offsetof(JobInfoHead, m_Carried968) == 968);
static_assert(offsetof(JobInfoHead, m_Carried972) == 972);
static_assert(offsetof(JobInfoHead, m_Carried976) == 976);
static_assert(offsetof(JobInfoHead, m_Carried979) == 979);
static_assert(offsetof(JobInfoHead, m_JdfJobId) == 980);
static_assert(offsetof(JobInfoHead, m_Carried1044) == 1044);
static_assert(offsetof(JobInfoHead, m_Carried1108) == 1108);
static_assert(offsetof(JobInfoHead, m_QueueName) == 1112);
static_assert(offsetof(JobInfoHead, m_ReceivingPrinterInParens2) == 1368);
static_assert(offsetof(JobInfoHead, m_Carried1372) == 1372);
static_assert(offsetof(JobInfoHead, m_Carried1376) == 1376);
static_assert(offsetof(JobInfoHead, m_Carried1636) == 1636);
static_assert(offsetof(JobInfoHead, m_Carried1640) == 1640);
static_assert(offsetof(JobInfoHead, m_ControlsLockedFlag) == 1644);
static_assert(offsetof(JobInfoHead, m_Carried1648) == 1648);
static_assert(offsetof(JobInfoHead, m_PrinterStateIconFlag) == 1652);
static_assert(offsetof(JobInfoHead, m_TemplateName) == 1653);
static_assert(offsetof(JobInfoHead, m_Carried1685) == 1685);
static_assert(offsetof(JobInfoHead, m_Carried1688) == 1688);
static_assert(offsetof(JobInfoHead, m_Carried1704) == 1704);
static_assert(offsetof(JobInfoHead, m_Carried1708) == 1708);
static_assert(offsetof(JobInfoHead, m_Carried1720) == 1720);
static_assert(offsetof(JobInfoHead, m_Carried1724) == 1724);
static_assert(offsetof(JobInfoHead, m_Carried1728) == 1728);
static_assert(offsetof(JobInfoHead, m_Carried1984) == 1984);
static_assert(offsetof(JobInfoHead, m_Carried1988) == 1988);

static_assert(sizeof(JobShortInfoHead) == 696 && alignof(JobShortInfoHead) == 8);
static_assert(std::is_trivially_copyable_v<JobShortInfoHead> && std::is_standard_layout_v<JobShortInfoHead>);
static_assert(offsetof(JobShortInfoHead, m_JobName) == 8);
static_assert(offsetof(JobShortInfoHead, m_Owner) == 264);
static_assert(offsetof(JobShortInfoHead, m_Head1640) == 296);
static_assert(offsetof(JobShortInfoHead, m_ControlsLockedFlag) == 300);
static_assert(offsetof(JobShortInfoHead, m_PrinterStateIconFlag) == 301);
static_assert(offsetof(JobShortInfoHead, SP_SPOPT) == 304);
static_assert(offsetof(JobShortInfoHead, PG_NUMBR) == 308);
static_assert(offsetof(JobShortInfoHead, m_JobInputChannel) == 312);
static_assert(offsetof(JobShortInfoHead, USR_SECURITY) == 316);
static_assert(offsetof(JobShortInfoHead, m_Ext2224) == 320);
static_assert(offsetof(JobShortInfoHead, CL_CMODE) == 324);
static_assert(offsetof(JobShortInfoHead, CL_PMODE) == 328);
static_assert(offsetof(JobShortInfoHead, m_Always0) == 332);
static_assert(offsetof(JobShortInfoHead, SP_VARIA) == 336);
static_assert(offsetof(JobShortInfoHead, m_Ext1923) == 340);
static_assert(offsetof(JobShortInfoHead, BS_RIPMODE) == 344);
static_assert(offsetof(JobShortInfoHead, OT_USEICC) == 348);
static_assert(offsetof(JobShortInfoHead, OT_USEICUC) == 352);
static_assert(offsetof(JobShortInfoHead, OT_USEICUP) == 385);
static_assert(offsetof(JobShortInfoHead, m_Ext2508) == 410);
static_assert(offsetof(JobShortInfoHead, m_Head272) == 416);
static_assert(offsetof(JobShortInfoHead, m_PageCount) == 424);
static_assert(offsetof(JobShortInfoHead, m_Head316) == 428);
static_assert(offsetof(JobShortInfoHead, m_Head324) == 432);
static_assert(offsetof(JobShortInfoHead, m_ValueA) == 440);
static_assert(offsetof(JobShortInfoHead, m_JobKind) == 448);
static_assert(offsetof(JobShortInfoHead, m_ReceivingPrinterInParens) == 452);
static_assert(offsetof(JobShortInfoHead, m_DocumentFormat) == 456);
static_assert(offsetof(JobShortInfoHead, m_FileSize) == 464);
static_assert(offsetof(JobShortInfoHead, m_JobStateCode) == 472);
static_assert(offsetof(JobShortInfoHead, m_Head344) == 476);
static_assert(offsetof(JobShortInfoHead, m_Head348) == 480);
static_assert(offsetof(JobShortInfoHead, m_Head364) == 484);
static_assert(offsetof(JobShortInfoHead, m_Head368) == 488);
static_assert(offsetof(JobShortInfoHead, m_Head919) == 492);
static_assert(offsetof(JobShortInfoHead, m_PartlyOutput) == 493);
static_assert(offsetof(JobShortInfoHead, m_Finished) == 494);
static_assert(offsetof(JobShortInfoHead, m_Head979) == 495);
static_assert(offsetof(JobShortInfoHead, m_ArrayD) == 496);
static_assert(offsetof(JobShortInfoHead, m_ArrayE) == 552);
static_assert(offsetof(JobShortInfoHead, m_ArrayF) == 656);
static_assert(offsetof(JobShortInfoHead, m_ReceivingPrinterInParens2) == 682);
static_assert(offsetof(JobShortInfoHead, m_Head978) == 683);
static_assert(offsetof(JobShortInfoHead, m_SheetReached) == 684);
static_assert(offsetof(JobShortInfoHead, m_ValueI) == 688);
static_assert(offsetof(JobShortInfoHead, m_ValueJ) == 690);
static_assert(CJobShortInfo::StatusOffset + CJobStatus::PersistentSize == CJobShortInfo::TimesOffset);
static_assert(CJobShortInfo::TimesOffset + CJobTimes::PersistentSize == CJobShortInfo::PersistentSize);
static_assert(CJobInfo::OptionOffset == sizeof(JobInfoHead));
static_assert(CJobInfo::OptionOffset + CPrintOption::PersistentSize == CJobInfo::StatusOffset);
static_assert(CJobInfo::StatusOffset + CJobStatus::PersistentSize == CJobInfo::TimesOffset);
static_assert(CJobInfo::TimesOffset + CJobTimes::PersistentSize == CJobInfo::PersistentSize);

} // namespace ddb

// 0 without a job; 1 when the job state code is 2; 2 when it is 3 or 4; otherwise the job's SP_PRFLT value.
std::int32_t GetJobOutputState(const ddb::CJobInfo* job) noexcept;
