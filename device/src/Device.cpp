#include "device/Device.h"

#include <algorithm>
#include <cstring>
#include <span>

DeviceConfigRecord::DeviceConfigRecord() noexcept {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    for (TrayDetail& tray : m_Trays) {
        tray.DeviceTrayType = 0xFF;
        tray.m_NotRead10 = 0xFF;
        tray.Weight = 0xFFFF;
    }
    for (auto& marker : m_NotRead704)
        marker[0] = 0xFF;
}

DeviceStatusRecord::DeviceStatusRecord() noexcept {
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    for (auto& record : m_NotRead64)
        record[0] = 0xFF;
    for (auto& record : m_NotRead128)
        std::memset(record, 0xFF, 5);
}

std::int32_t DeviceInfo::CopyStatus(DeviceStatusRecord& out) const noexcept {
    if (m_StatusValid != 0)
        out = m_Status;
    return m_StatusValid;
}

// --- CDeviceList ---

CDevice* CDeviceList::GetAt(std::int32_t index) const {
    CriticalSectionLock lock(m_Lock);
    if (index < 0 || index >= m_Count || static_cast<std::size_t>(index) >= m_Devices.size())
        return nullptr;
    return m_Devices[static_cast<std::size_t>(index)];
}

CDevice* CDeviceList::FindById(std::int32_t id) const {
    CriticalSectionLock lock(m_Lock);
    const std::size_t count = m_Count < 0 ? 0 : std::min(static_cast<std::size_t>(m_Count), m_Devices.size());
    for (std::size_t i = 0; i < count; ++i)
        if (m_Devices[i] && m_Devices[i]->m_Id == id)
            return m_Devices[i];
    return nullptr;
}

// --- CDevice ---

const DeviceConfigRecord* CDevice::ValidConfig() const {
    if (m_InfoValid == 0 || !m_ConfigHolder || m_ConfigHolder->m_Valid == 0)
        return nullptr;
    return &m_ConfigHolder->m_Config;
}

std::int32_t CDevice::GetModelType() const {
    if (m_Id < 0)
        return 0;
    CriticalSectionLock lock(m_Lock);
    return m_InfoValid != 0 ? m_Info.m_ModelType : 0;
}

std::int32_t CDevice::GetStatus(DeviceStatusRecord& out) const {
    CriticalSectionLock lock(m_Lock);
    return m_Info.CopyStatus(out);
}

std::int32_t CDevice::GetConfig(DeviceConfigRecord& out) const {
    CriticalSectionLock lock(m_Lock);
    if (!m_ConfigHolder)
        return 0;
    out = m_ConfigHolder->m_Config;
    return (m_ConfigHeld != 0 && m_ConfigHolder->m_Valid != 0) ? 1 : 0;
}

std::int32_t CDevice::HasBypassTray() const {
    CriticalSectionLock lock(m_Lock);
    switch (GetModelType()) {
        case 2:
        case 8:
        case 12:
        case 15:
            return 0;
        default:
            return 1;
    }
}

std::int32_t CDevice::HasSpecialTray(int) const {
    CriticalSectionLock lock(m_Lock);
    const int model = GetModelType();
    if (!IsSpecialTrayKind(model, 9))
        return 0;
    if (model == 6)
        return HasStatusFeatureModel6(7);
    if (model == 13 || model == 14)
        return HasConfigFeature(10);
    return 0;
}

std::int32_t CDevice::HasConfigFeature(int feature) const {
    CriticalSectionLock lock(m_Lock);
    const int model = GetModelType();
    if (model != 13 && model != 14)
        return 0;
    DeviceStatusRecord status;
    if (!GetStatus(status))
        return 0;
    DeviceConfigRecord config;
    if (!GetConfig(config))
        return 0;
    const unsigned a = status.StatusFlagsA;
    const unsigned b = status.StatusFlagsB;
    switch (feature) {
        case 1:
            return (a & 0x0002) != 0;
        case 2:
            return status.StatusCode == 1;
        case 3:
            return status.StatusCode == 3;
        case 4:
            return (a & 0x0004) != 0;
        case 5:
            return status.StatusCode == 4;
        case 6:
            return (a & 0x0008) != 0;
        case 7:
            return (a & 0x0020) != 0;
        case 8:
            return (b & 0x0004) != 0;
        case 9:
            return HasConfigFeature(6) && (b & 0x0002) != 0;
        case 10:
            return (b & 0x0001) != 0;
        case 11:
            return (b & 0x0040) != 0;
        default:
            return 0;
    }
}

std::int32_t CDevice::GetStatusFeature(int feature, std::int32_t* value) const {
    CriticalSectionLock lock(m_Lock);
    DeviceStatusRecord status;
    if (!GetStatus(status))
        return 0;
    const unsigned a = status.StatusFlagsA;
    const unsigned b = status.StatusFlagsB;
    auto bit = [](unsigned word, unsigned n) { return static_cast<std::int32_t>((word >> n) & 1u); };
    std::int32_t v = 0;
    switch (feature) {
        case 1:
            v = status.StatusCode == 5 ? 1 : (status.StatusCode == 6 ? 2 : 0);
            break;
        case 2:
            v = bit(a, 1);
            break;
        case 3:
            v = bit(a, 3);
            break;
        case 4:
            v = bit(b, 6);
            break;
        case 5:
            v = bit(a, 2) + bit(a, 5);
            break;
        case 6:
            v = bit(b, 2);
            break;
        case 7:
            v = bit(b, 1);
            break;
        case 8:
            v = bit(b, 0);
            break;
        case 9:
            v = bit(a, 8);
            break;
        case 10:
            v = bit(a, 6);
            break;
        default:
            v = 0;
            break;
    }
    if (value)
        *value = v;
    return v > 0;
}

std::int32_t CDevice::HasStatusFeatureModel6(int feature) const {
    CriticalSectionLock lock(m_Lock);
    if (GetModelType() != 6)
        return 0;
    DeviceStatusRecord status;
    if (!GetStatus(status))
        return 0;
    switch (feature) {
        case 1:
            return status.StatusCode == 1;
        case 2:
            return status.StatusCode == 2;
        case 3:
            return status.StatusFlagsA == 2;
        case 4:
            return status.StatusFlagsA == 3;
        case 5:
            return (status.StatusFlagsB & 0x0004) != 0;
        case 6:
            return (status.StatusFlagsB & 0x0002) != 0;
        case 7:
            return (status.StatusFlagsB & 0x0001) != 0;
        case 8:
            return status.StatusCode == 3;
        default:
            return 0;
    }
}

void CDevice::GetUnitStates(std::vector<DeviceUnitState>* list) const {
    CriticalSectionLock lock(m_Lock);
    const DeviceConfigRecord* config = ValidConfig();
    if (!list || !config)
        return;
    const auto& units = config->m_Units;
    const int model = GetModelType();
    auto append = [list](int kind, int index, int status, int level) {
        list->push_back(DeviceUnitState{kind, status, static_cast<std::int16_t>(index),
                                        static_cast<std::int16_t>(level)});
    };
    if (model == 15) {
        int specialToner = 0;
        for (const UnitSlot& slot : units) {
            if (slot.Kind == 0)
                continue;
            const int index = slot.Kind == 7 ? specialToner++ : 0;
            append(slot.Kind, index, GetUnitStatusCode(slot.State, slot.Problem), slot.Level);
        }
        return;
    }
    struct Pair {
        int kind;
        int index;
    };
    static constexpr Pair kFourUnits[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    static constexpr Pair kFiveUnits[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}};
    std::span<const Pair> pairs;
    bool withProblem = true;
    switch (model) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 9:
            pairs = kFourUnits;
            withProblem = false; // these models report no unit faults
            break;
        case 6:
        case 8:
        case 13:
        case 14:
        case 18:
            pairs = kFiveUnits;
            break;
        case 12:
        case 16:
        case 17:
        case 20:
            pairs = kFourUnits;
            break;
        default:
            return;
    }
    for (const Pair& p : pairs) {
        const int problem = withProblem ? FindUnitProblem(units, p.kind, p.index) : 0;
        append(p.kind, p.index, GetUnitStatusCode(FindUnitState(units, p.kind, p.index), problem),
               FindUnitLevel(units, p.kind, p.index));
    }
}
