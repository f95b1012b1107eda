// A job as a host might hand it over (any bytes in its persisted form) and a printer's configuration and
// status records: every status, time and size text, the summary, and the tray entries and their texts.
#include "device/JobTexts.h"
#include "device/TrayEntry.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The job: the input laid over a zeroed persisted image.
    std::vector<std::uint8_t> image(ddb::CJobInfo::PersistentSize, 0);
    std::memcpy(image.data(), data, size < image.size() ? size : image.size());
    ddb::CJobInfo job;
    job.Load(image);
    const int unit = size > 0 ? data[0] % 6 : 1;
    const int model = size > 1 ? data[1] % 23 - 1 : 1;
    (void)GetJobInfoStatusText(job, unit, model);
    for (const std::int64_t stamp : job.m_Times.m_Times)
        (void)FormatJobTime(stamp);
    (void)FormatByteSize(job.m_Head.m_FileSize);
    (void)GetJobOutputState(&job);
    ddb::CJobShortInfo summary;
    ddb::CJobShortInfo::CopyHeadFromJobInfo(summary.m_Head, job);
    std::vector<std::uint8_t> stored(summary.GetSize());
    summary.Store(stored);

    // The device: the input's tail as the configuration and the status.
    DeviceConfigHolder holder;
    CDevice device;
    device.m_Id = 1;
    device.m_InfoValid = 1;
    device.m_Info.m_ModelType = model;
    device.m_Info.m_TrayCount = size > 2 ? data[2] - 100 : 0;
    device.m_Info.m_HasLargeCapacityTray = size > 3 ? data[3] & 1 : 0;
    device.m_Info.m_StatusValid = 1;
    device.m_ConfigHeld = 1;
    device.m_ConfigHolder = &holder;
    device.m_TrayPaperTypeValid = 1;
    holder.m_Valid = 1;
    device.m_MediaNames = {{0, "media"}, {1, "%s%n"}};
    std::size_t at = size > 4 ? 4 : size;
    const std::size_t configBytes = size - at < sizeof holder.m_Config ? size - at : sizeof holder.m_Config;
    std::memcpy(static_cast<void*>(&holder.m_Config), data + at, configBytes);
    at += configBytes;
    const std::size_t statusBytes =
        size - at < sizeof device.m_Info.m_Status ? size - at : sizeof device.m_Info.m_Status;
    std::memcpy(static_cast<void*>(&device.m_Info.m_Status), data + at, statusBytes);

    std::vector<TrayEntry> entries;
    device.BuildTrayEntries(entries, false, false);
    for (const TrayEntry& entry : entries)
        (void)entry.FormatText(unit, model);
    for (std::int32_t code = -1; code <= 27; ++code)
        (void)device.GetTrayText(code, unit);
    std::vector<DeviceUnitState> units;
    device.GetUnitStates(&units);
    for (int feature = 0; feature <= 12; ++feature) {
        std::int32_t value = 0;
        (void)device.HasConfigFeature(feature);
        (void)device.GetStatusFeature(feature, &value);
        (void)device.HasStatusFeatureModel6(feature);
    }
    (void)device.HasSpecialTray(9);
    return 0;
}
