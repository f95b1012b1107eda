/*
 * Checks the byte images of the four job records and the summary head built from a full job. Each
 * record stores into and loads from a byte buffer of GetSize bytes. The tests compare stored
 * images with golden files and with hand-read offsets, prove that short buffers fail without side
 * effects, and round-trip values through Store and Load. CopyHeadFromJobInfo fills a summary head
 * from a full job, picking names and owners from the print option extension at fixed byte offsets,
 * which ExtensionBytes reaches directly.
 */
#include "device/JobRecords.h"

#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads a reference image under golden/device and turns its characters into bytes, so it compares
// element for element with a stored buffer.
Bytes Golden(const std::string& name) {
    const std::string bytes = testsupport::ReadAll(testsupport::TestDataPath("golden/device/" + name));
    return {bytes.begin(), bytes.end()};
}

// The buffer starts as 0xCD throughout, so any byte Store skips stands out against a golden image;
// Store must also report exactly GetSize bytes written.
template <typename T> Bytes Stored(const T& record) {
    Bytes buffer(record.GetSize(), 0xCD);
    EXPECT_EQ(record.Store(buffer), record.GetSize());
    return buffer;
}

// Reads four bytes in the host's byte order; memcpy lets the offset be unaligned.
std::int32_t Int32At(const Bytes& b, std::size_t offset) {
    std::int32_t v;
    std::memcpy(&v, b.data() + offset, sizeof v);
    return v;
}

// Raw access to the extension, so a test can write a text at a byte offset without its setter:
// offset 160 is DocumentFileName and 1666 DocumentTitle, as the field table at the end of this
// file lists.
char* ExtensionBytes(ddb::CJobInfo& job) {
    return reinterpret_cast<char*>(&job.m_PrintOption.m_Extension);
}

TEST(JobRecords, NewJobStoresTheGoldenImage) {
    const ddb::CJobInfo job;
    const Bytes image = Stored(job);
    // 21632 bytes, the same size SizesAndExtendedFlag expects of a job.
    ASSERT_EQ(image.size(), 21632u);
    EXPECT_EQ(image, Golden("job_info_default.bin"));
    // A few values by hand, so that a slip in the golden file and the code alike still shows.
    EXPECT_EQ(Int32At(image, 0), 0);
    EXPECT_EQ(Int32At(image, 8), -1);
    EXPECT_EQ(image[976], 127);
    EXPECT_EQ(Int32At(image, 304), -1);
    EXPECT_EQ(Int32At(image, 332), -1);
    // Hand checks of the tail: 21080 plus the 472 bytes of a status gives 21552, where the final
    // 80 bytes begin, as many as a CJobTimes stores, and those must all be 0xFF. Between them,
    // eight 48-byte steps from 21160 each hold their own index, so n = 2 sits at 21256.
    EXPECT_EQ(Int32At(image, 21080), 1);
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(Int32At(image, 21080 + 80 + 48 * n), n);
    for (std::size_t i = 21552; i < 21632; ++i)
        ASSERT_EQ(image[i], 0xFF);
}

// One record of each type, checked against its fixed size through the CPersistent base; none of
// them uses the extended form.
TEST(JobRecords, SizesAndExtendedFlag) {
    const ddb::CJobStatus status;
    const ddb::CJobTimes times;
    const ddb::CJobShortInfo summary;
    const ddb::CJobInfo job;
    const ddb::CPersistent* records[] = {&status, &times, &summary, &job};
    const std::size_t sizes[] = {472, 80, 1248, 21632};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(records[i]->GetSize(), sizes[i]);
        EXPECT_FALSE(records[i]->IsPersistentExtended());
    }
}

// Every record: one byte short throws DdbErrT 6 and touches nothing; exact and longer buffers report the
// size.
template <typename T> void CheckBufferLengths() {
    // A default record of type T; the first step uses size - 1 bytes, the longest buffer that must
    // still fail.
    T record;
    const std::size_t size = record.GetSize();
    // Filled with 0xAB so that any write made before the throw would show in the comparison below.
    Bytes shortBuffer(size - 1, 0xAB);
    try {
        record.Store(shortBuffer);
        ADD_FAILURE() << "Store into a short buffer did not throw";
    } catch (ddb::DdbErrT e) {
        EXPECT_EQ(e, 6);
    }
    EXPECT_EQ(shortBuffer, Bytes(size - 1, 0xAB));

    // Snapshot of the image, so that a Load which throws part way and has already changed a field
    // is caught.
    const Bytes before = Stored(record);
    try {
        record.Load(Bytes(size - 1, 0x11));
        ADD_FAILURE() << "Load from a short buffer did not throw";
    } catch (ddb::DdbErrT e) {
        EXPECT_EQ(e, 6);
    }
    EXPECT_EQ(Stored(record), before);

    Bytes exact(size);
    EXPECT_EQ(record.Store(exact), size);
    // 8370 spare bytes of 0x77 after the record: Store must fill only the first size bytes and
    // still report size.
    Bytes longer(size + 8370, 0x77);
    EXPECT_EQ(record.Store(longer), size);
    EXPECT_TRUE(std::equal(exact.begin(), exact.end(), longer.begin()));
    EXPECT_EQ(longer.back(), 0x77); // nothing written beyond the record
    // Load from the longer buffer reads only its first size bytes, so storing again gives back the
    // exact image.
    record.Load(longer);
    EXPECT_EQ(Stored(record), exact);
}

TEST(JobRecords, ShortBuffersRaiseErrorSixAndChangeNothing) {
    CheckBufferLengths<ddb::CJobStatus>();
    CheckBufferLengths<ddb::CJobTimes>();
    CheckBufferLengths<ddb::CJobShortInfo>();
    CheckBufferLengths<ddb::CJobInfo>();
}

// Values in the head, the option record and its extension, a status entry and a time, all stored
// and then loaded back.
TEST(JobRecords, JobRoundTripsThroughItsBytesAndResetsRunTimeValues) {
    ddb::CJobInfo job;
    job.m_Head.m_JobId = 4711;
    job.m_Head.m_JobName.AssignBytes("report.pdf");
    job.m_Head.m_FileSize = 123456789012LL;
    job.m_PrintOption.m_Record.SP_PRFLT = 3;
    job.m_PrintOption.m_Extension.Set_USR_NAME("owner");
    job.m_Status.m_Data.m_Entries[3].m_Code = 116;
    job.m_Times.m_Times[6] = 1700000000;
    const Bytes image = Stored(job);

    ddb::CJobInfo loaded;
    loaded.m_ValueA = 5;
    loaded.m_ValueB = 6;
    loaded.m_ValueC = 7;
    loaded.m_ValueI = 8;
    loaded.m_ValueJ = 9;
    loaded.m_ArrayD[0] = 10;
    loaded.m_ArrayE[12] = 11;
    loaded.m_ArrayF[1] = 12;
    loaded.m_ArrayG[2] = 13;
    loaded.m_ArrayH[3] = 14;
    loaded.Load(image);
    EXPECT_EQ(Stored(loaded), image);
    EXPECT_EQ(loaded.m_Head.m_JobName.View(), "report.pdf");
    EXPECT_EQ(loaded.m_PrintOption.m_Extension.USR_NAME.View(), "owner");
    EXPECT_EQ(loaded.m_Status.m_Data.m_Entries[3].m_Code, 116);
    EXPECT_EQ(loaded.m_Times.m_Times[6], 1700000000);
    EXPECT_EQ(loaded.m_ValueA, 0);
    EXPECT_EQ(loaded.m_ValueB, 0);
    EXPECT_EQ(loaded.m_ValueC, 0);
    EXPECT_EQ(loaded.m_ValueI, -1);
    EXPECT_EQ(loaded.m_ValueJ, -1);
    EXPECT_EQ(loaded.m_ArrayD[0], 10);
    EXPECT_EQ(loaded.m_ArrayE[12], 11);
    EXPECT_EQ(loaded.m_ArrayF[1], 12);
    EXPECT_EQ(loaded.m_ArrayG[2], 13);
    EXPECT_EQ(loaded.m_ArrayH[3], 14);
}

// A copy must carry fields outside the stored image too: m_ValueB and the arrays, whose values at
// index 12 are 12 × 5 = 60, 12 × 3 = 36 and 12 × 4 = 48.
TEST(JobRecords, CopyCarriesEverything) {
    ddb::CJobInfo job;
    job.m_Head.m_Carried1988 = 99;
    job.m_PrintOption.m_Record.CL_CMODE = 2;
    job.m_PrintOption.m_CodePage932 = 0;
    job.m_Status.m_Data.m_Flags[5] = 1;
    job.m_ValueB = 3;
    for (int i = 0; i < 13; ++i) {
        job.m_ArrayD[i] = i;
        job.m_ArrayE[i] = i * 2;
        job.m_ArrayF[i] = static_cast<std::int16_t>(i * 3);
        job.m_ArrayG[i] = i * 4;
        job.m_ArrayH[i] = i * 5;
    }
    const ddb::CJobInfo copy = job;
    EXPECT_EQ(Stored(copy), Stored(job));
    EXPECT_EQ(copy.m_PrintOption.m_CodePage932, 0);
    EXPECT_EQ(copy.m_ValueB, 3);
    EXPECT_EQ(copy.m_ArrayH[12], 60);
    EXPECT_EQ(copy.m_ArrayF[12], 36);
    EXPECT_EQ(copy.m_ArrayG[12], 48);
}

// A default summary matches its golden image; then a state and a 64-bit time are placed and found
// by offset.
TEST(JobRecords, SummaryPlacesStatusAndTimesAndRoundTrips) {
    ddb::CJobShortInfo summary;
    EXPECT_EQ(Stored(summary), Golden("job_short_info_clear.bin"));
    summary.m_Head.m_JobId = 12;
    summary.m_Status.m_Data.m_State = 0x11223344;
    summary.m_Times.m_Times[0] = 0x0102030405060708LL;
    const Bytes image = Stored(summary);
    EXPECT_EQ(Int32At(image, 696), 0x11223344);
    // The four bytes at 1168 hold 0x05060708, the low half of the 64-bit time, so the time is laid
    // out low half first.
    EXPECT_EQ(Int32At(image, 1168), 0x05060708);
    ddb::CJobShortInfo loaded;
    loaded.Load(image);
    EXPECT_EQ(Stored(loaded), image);
}

// The summary name comes from the first non-empty text of the head job name, DocumentTitle (1666)
// and DocumentFileName (160). With all three empty the result is empty and replaces the stale text
// instead of keeping it.
TEST(JobRecords, SummaryNameFallsBackToTheExtensionTexts) {
    ddb::CJobInfo job;
    std::strcpy(ExtensionBytes(job) + 1666, "second name");
    std::strcpy(ExtensionBytes(job) + 160, "document.ps");
    ddb::JobShortInfoHead head{};
    ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
    EXPECT_EQ(head.m_JobName.View(), "second name");

    ExtensionBytes(job)[1666] = 0;
    ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
    EXPECT_EQ(head.m_JobName.View(), "document.ps");

    ExtensionBytes(job)[160] = 0;
    head.m_JobName.AssignBytes("stale");
    ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
    EXPECT_EQ(head.m_JobName.View(), ""); // all empty: the last candidate, empty as well

    job.m_Head.m_JobName.AssignBytes("head name");
    std::strcpy(ExtensionBytes(job) + 1666, "second name");
    ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
    EXPECT_EQ(head.m_JobName.View(), "head name");
}

// The owner takes USR_NAME before the text at 64, and the text at 64 before the one at 96.
TEST(JobRecords, SummaryOwnerTakesTheFirstNonEmptyUserText) {
    ddb::CJobInfo job;
    std::strcpy(ExtensionBytes(job) + 96, "third");
    std::strcpy(ExtensionBytes(job) + 64, "second");
    ddb::JobShortInfoHead head{};
    ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
    EXPECT_EQ(head.m_Owner.View(), "second");
    job.m_PrintOption.m_Extension.Set_USR_NAME("first");
    ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
    EXPECT_EQ(head.m_Owner.View(), "first");
}

TEST(JobRecords, UnterminatedTextsAreCutToTheSummaryFields) {
    ddb::CJobInfo job;
    // A loaded job whose texts fill their fields without a terminator.
    Bytes image = Stored(job);
    // Offset 12 starts the head job name, here 256 bytes with no terminator; USR_NAME fills its 32
    // bytes at OptionOffset. The summary keeps 255 and 31 of them, so each field ends with its
    // terminator.
    std::memset(image.data() + 12, 'N', 256);                         // head job name
    std::memset(image.data() + ddb::CJobInfo::OptionOffset, 'O', 32); // USR_NAME
    job.Load(image);
    ddb::JobShortInfoHead head{};
    ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
    EXPECT_EQ(head.m_JobName.View(), std::string(255, 'N'));
    EXPECT_EQ(head.m_Owner.View(), std::string(31, 'O'));
    EXPECT_EQ(head.m_Owner.Bytes()[31], '\0');

    // A double-byte character across the limit is left out whole.
    std::string name(254, 'a');
    // 254 bytes plus a two-byte character ending at byte 255 do not fit the 255 bytes the summary
    // keeps, so the whole character is dropped rather than split, leaving 254.
    name += "\x82\xA0"; // one CP932 character at bytes 254 and 255
    job.m_Head.m_JobName.AssignBytes("");
    // Clears 300 bytes from 1666, past the 256-byte title, and empties the head name so that the
    // title becomes the chosen candidate.
    std::memset(ExtensionBytes(job) + 1666, 0, 300);
    std::memcpy(ExtensionBytes(job) + 1666, name.data(), name.size());
    ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
    EXPECT_EQ(head.m_JobName.View(), std::string(254, 'a'));
}

// Fields across the head, the option record, the extension, the scalars and the arrays, copied
// into a summary; the expected bytes follow from the values set here.
TEST(JobRecords, SummaryCopiesTheHeadFieldsAndOptions) {
    ddb::CJobInfo job;
    job.m_Head.m_JobId = 7;
    job.m_Head.m_PrinterIndex = 2;
    job.m_Head.m_Carried272 = 0x123456789LL;
    job.m_Head.m_PageCount = 40;
    job.m_Head.m_FileSize = 5000;
    job.m_Head.m_JobStateCode = 5;
    job.m_Head.m_SheetReached = 17;
    job.m_Head.m_Carried978 = 3;
    job.m_Head.m_ReceivingPrinterInParens2 = 1;
    job.m_PrintOption.m_Record.CL_CMODE = 4;
    job.m_PrintOption.m_Record.BS_RIPMODE = 1;
    job.m_PrintOption.m_Record.Set_OT_USEICUC("card");
    job.m_PrintOption.m_Extension.m_JobInputChannel = 9;
    ExtensionBytes(job)[1923] = 0x19;
    ExtensionBytes(job)[2224] = 0x22;
    ExtensionBytes(job)[2508] = 0x25;
    job.m_ValueA = 77;
    job.m_ValueI = 5;
    job.m_ArrayD[12] = 1;
    job.m_ArrayE[0] = 2;
    job.m_ArrayF[6] = 3;

    ddb::CJobShortInfo summary;
    summary.m_Head.m_Always0 = 9;
    ddb::CJobShortInfo::CopyHeadFromJobInfo(summary.m_Head, job);
    const Bytes b = Stored(summary);
    EXPECT_EQ(Int32At(b, 0), 7);
    EXPECT_EQ(Int32At(b, 4), 2);
    EXPECT_EQ(Int32At(b, 312), 9);
    EXPECT_EQ(b[320], 0x22);
    EXPECT_EQ(Int32At(b, 324), 4);
    EXPECT_EQ(b[332], 0);
    EXPECT_EQ(b[340], 0x19);
    EXPECT_EQ(Int32At(b, 344), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data()) + 352), "card");
    EXPECT_EQ(b[410], 0x25);
    // 0x123456789 does not fit 32 bits; only its low half, 0x23456789, appears at 416.
    EXPECT_EQ(Int32At(b, 416), 0x23456789);
    EXPECT_EQ(Int32At(b, 424), 40);
    EXPECT_EQ(Int32At(b, 440), 77);
    EXPECT_EQ(Int32At(b, 464), 5000);
    EXPECT_EQ(Int32At(b, 472), 5);
    EXPECT_EQ(b[494], 1);
    EXPECT_EQ(Int32At(b, 496 + 48), 1);
    EXPECT_EQ(Int32At(b, 552), 2);
    EXPECT_EQ(b[656 + 12], 3);
    EXPECT_EQ(b[682], 1);
    EXPECT_EQ(b[683], 3);
    EXPECT_EQ(Int32At(b, 684), 17);
    // These two 16-bit fields are assembled low byte first, so they are checked independently of
    // how Int32At reads.
    EXPECT_EQ(static_cast<std::int16_t>(b[688] | b[689] << 8), 5);
    EXPECT_EQ(static_cast<std::int16_t>(b[690] | b[691] << 8), -1);
}

// Only state codes 5 and 6 set m_Finished; the neighbours 4 and 7 and the default 0 leave it at 0.
TEST(JobRecords, FinishedFlagFollowsStateFiveAndSix) {
    const struct {
        std::int32_t state;
        std::uint8_t finished;
    } cases[] = {{4, 0}, {5, 1}, {6, 1}, {7, 0}, {0, 0}};
    for (const auto& c : cases) {
        ddb::CJobInfo job;
        job.m_Head.m_JobStateCode = c.state;
        ddb::JobShortInfoHead head{};
        ddb::CJobShortInfo::CopyHeadFromJobInfo(head, job);
        EXPECT_EQ(head.m_Finished, c.finished) << c.state;
    }
}

// Null gives 0; state 2 gives 1, states 3 and 4 give 2, and any other state falls back to the
// job's SP_PRFLT, here 42.
TEST(JobRecords, OutputState) {
    EXPECT_EQ(GetJobOutputState(nullptr), 0);
    ddb::CJobInfo job;
    job.m_PrintOption.m_Record.SP_PRFLT = 42;
    const struct {
        std::int32_t state;
        std::int32_t expected;
    } cases[] = {{2, 1}, {3, 2}, {4, 2}, {7, 42}, {0, 42}, {5, 42}};
    for (const auto& c : cases) {
        job.m_Head.m_JobStateCode = c.state;
        EXPECT_EQ(GetJobOutputState(&job), c.expected) << c.state;
    }
}

// Detail offsets count from the start of the entry: the 16-bit write at 24 lands in m_Detail[16],
// so the detail begins at 8. A 32-bit value fits only up to offset 44, which ends at 48. Reads
// outside the detail give 0, and writes there are dropped.
TEST(JobRecords, StatusEntryDetailStaysInsideTheEntry) {
    ddb::JobStatusEntry entry{};
    entry.SetDetailInt32(44, 0x01020304);
    entry.SetDetailUInt16(24, 0xFFFF);
    EXPECT_EQ(entry.DetailInt32(44), 0x01020304);
    EXPECT_EQ(entry.DetailUInt16(24), 0xFFFF);
    EXPECT_EQ(entry.m_Detail[16], 0xFF);
    EXPECT_EQ(entry.DetailInt32(45), 0); // would reach past the entry
    EXPECT_EQ(entry.DetailInt32(4), 0);  // not in the detail
    entry.SetDetailInt32(46, 7);         // ignored
    EXPECT_EQ(entry.DetailInt32(44), 0x01020304);
}

// The extension texts the job pages show: each read within its own field, the owner and the shown name
// taken from the first candidate that has text.
TEST(JobRecords, ExtensionTextsAndTheirFallbacks) {
    using ddb::ExtensionTextT;
    // A default job has every candidate empty, so both lookups return an empty string.
    ddb::CJobInfo job;
    ddb::PrintOptionExtension& ext = job.m_PrintOption.m_Extension;
    EXPECT_EQ(ddb::GetExtensionOwner(ext), "");
    EXPECT_EQ(ddb::GetJobDisplayName(job), "");

    const struct {
        ExtensionTextT text;
        std::size_t offset;
        std::size_t width;
    } fields[] = {{ExtensionTextT::OwnerName2, 64, 32},         {ExtensionTextT::OwnerName3, 96, 32},
                  {ExtensionTextT::OwnerName4, 128, 32},        {ExtensionTextT::DocumentFileName, 160, 256},
                  {ExtensionTextT::ApplicationName, 1410, 256}, {ExtensionTextT::DocumentTitle, 1666, 256}};
    for (const auto& f : fields) {
        ddb::CJobInfo filled;
        // A field without a terminator reads to its end and no further.
        std::memset(ExtensionBytes(filled) + f.offset, 'x', f.width + 1);
        EXPECT_EQ(ddb::GetExtensionText(filled.m_PrintOption.m_Extension, f.text), std::string(f.width, 'x'))
            << f.offset;
    }

    // Each later write goes to an earlier candidate and takes over: 128 gives way to 96, and 96 to
    // USR_NAME. The display name likewise prefers the title to the file name, and the head name to
    // both.
    std::strcpy(ExtensionBytes(job) + 128, "owner4");
    EXPECT_EQ(ddb::GetExtensionOwner(ext), "owner4");
    std::strcpy(ExtensionBytes(job) + 96, "owner3");
    EXPECT_EQ(ddb::GetExtensionOwner(ext), "owner3");
    ext.Set_USR_NAME("user");
    EXPECT_EQ(ddb::GetExtensionOwner(ext), "user");

    std::strcpy(ExtensionBytes(job) + 160, "file.pdf");
    EXPECT_EQ(ddb::GetJobDisplayName(job), "file.pdf");
    std::strcpy(ExtensionBytes(job) + 1666, "title");
    EXPECT_EQ(ddb::GetJobDisplayName(job), "title");
    job.m_Head.m_JobName.AssignBytes("name");
    EXPECT_EQ(ddb::GetJobDisplayName(job), "name");
}

} // namespace
