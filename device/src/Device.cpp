/*
 * Models the device's configuration and status records and gives locked access to them through
 * CDeviceList and CDevice. The records start zeroed, with chosen fields set to 0xFF markers.
 * CDevice copies them out under its lock and reports whether they were valid. Status features are
 * answered from three constant tables of bit, code and word tests, and the model traits of the
 * device's model type choose which table applies. Unit states are gathered from the config's unit
 * slots in a layout that the same traits select.
 */
#include "device/Device.h"

#include "optionmodel/PrinterModel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

// Zero-fills the whole record with memset, which relies on it holding only plain data, then sets
// each tray's type, an unread byte and the weight to all-ones values, and the first byte of each
// m_NotRead704 entry to 0xFF.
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

// The status is copied only when it is marked valid, and `out` is left untouched otherwise; the
// flag itself is returned, so callers can test it as a bool.
std::int32_t DeviceInfo::CopyStatus(DeviceStatusRecord& out) const noexcept {
    if (m_StatusValid != 0)
        out = m_Status;
    return m_StatusValid;
}

// --- CDeviceList ---

CDevice* CDeviceList::GetAt(std::int32_t index) const {
    CriticalSectionLock lock(m_Lock);
    // Both m_Count and the vector's size bound the index, so a count larger than the vector cannot
    // read past it; any out-of-range index gives nullptr.
    if (index < 0 || index >= m_Count || static_cast<std::size_t>(index) >= m_Devices.size())
        return nullptr;
    return m_Devices[static_cast<std::size_t>(index)];
}

CDevice* CDeviceList::FindById(std::int32_t id) const {
    CriticalSectionLock lock(m_Lock);
    // A negative count scans nothing and null entries are skipped; when ids repeat, the device at
    // the lowest index is returned.
    const std::size_t count = m_Count < 0 ? 0 : std::min(static_cast<std::size_t>(m_Count), m_Devices.size());
    for (std::size_t i = 0; i < count; ++i)
        if (m_Devices[i] && m_Devices[i]->m_Id == id)
            return m_Devices[i];
    return nullptr;
}

// --- CDevice ---

const DeviceConfigRecord* CDevice::ValidConfig() const {
    // Gives the config only when the info is valid, the holder exists and the holder is marked
    // valid; otherwise callers get nullptr.
    if (m_InfoValid == 0 || !m_ConfigHolder || m_ConfigHolder->m_Valid == 0)
        return nullptr;
    return &m_ConfigHolder->m_Config;
}

std::int32_t CDevice::GetModelType() const {
    // A negative id means model type 0, returned without taking the lock.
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
    // The config is copied whenever a holder exists, even when the result is 0; a result of 1
    // needs both m_ConfigHeld and the holder's valid flag.
    return (m_ConfigHeld != 0 && m_ConfigHolder->m_Valid != 0) ? 1 : 0;
}

std::int32_t CDevice::HasBypassTray() const {
    CriticalSectionLock lock(m_Lock);
    // GetModelType takes m_Lock again while it is already held here, so the lock must allow
    // re-entry from the same thread; the same holds for the feature methods below.
    return GetModelTraits(GetModelType()).bypassTray ? 1 : 0;
}

// The parameter is not used, and the special tray is always checked as tray code 9. The answer
// then comes from feature 7 of the type-6 table or feature 10 of the config table, whichever the
// model's status features choose; both entries test bit 0 of StatusFlagsB.
std::int32_t CDevice::HasSpecialTray(int) const {
    CriticalSectionLock lock(m_Lock);
    const int model = GetModelType();
    if (!IsSpecialTrayKind(model, 9))
        return 0;
    switch (GetModelTraits(model).statusFeatures) {
        case ModelStatusFeaturesT::Status6:
            return HasStatusFeatureModel6(7);
        case ModelStatusFeaturesT::Config:
            return HasConfigFeature(10);
        case ModelStatusFeaturesT::None:
            break;
    }
    return 0;
}

namespace {

// One test of a status record: a bit of one of the two flag words, the status code, or the whole first flag
// word, against `value` (the bit number, or the code or word that must stand there).
enum class StatusTestT : std::uint8_t { None, FlagA, FlagB, Code, WordA };
struct StatusTest {
    StatusTestT kind = StatusTestT::None;
    unsigned value = 0;
    // Only WeightOfHolding reads the weight; AllHold ignores it.
    std::int32_t weight = 1; // what a holding test adds to a feature's value
};
constexpr StatusTest A(unsigned bit, std::int32_t weight = 1) {
    return {StatusTestT::FlagA, bit, weight};
}
constexpr StatusTest B(unsigned bit) {
    return {StatusTestT::FlagB, bit, 1};
}
constexpr StatusTest Code(unsigned code, std::int32_t weight = 1) {
    return {StatusTestT::Code, code, weight};
}
constexpr StatusTest WordA(unsigned word) {
    return {StatusTestT::WordA, word, 1};
}

// The None kind never holds, so the empty second slot of a one-test feature adds nothing to a
// weighted sum.
bool Holds(const DeviceStatusRecord& status, const StatusTest& test) {
    switch (test.kind) {
        case StatusTestT::FlagA:
            return ((status.StatusFlagsA >> test.value) & 1u) != 0;
        case StatusTestT::FlagB:
            return ((status.StatusFlagsB >> test.value) & 1u) != 0;
        case StatusTestT::Code:
            return status.StatusCode == test.value;
        case StatusTestT::WordA:
            return status.StatusFlagsA == test.value;
        case StatusTestT::None:
            break;
    }
    return false;
}

// A feature is its tests: a "has" feature holds when all of them hold; a valued feature is the sum of the
// weights of those that hold.
using StatusFeature = std::array<StatusTest, 2>;

// Empty slots are skipped, but a feature made only of empty slots is false rather than vacuously
// true; for example {A(3), B(1)} needs bit 3 of flags A and bit 1 of flags B.
bool AllHold(const DeviceStatusRecord& status, const StatusFeature& feature) {
    bool any = false;
    for (const StatusTest& test : feature) {
        if (test.kind == StatusTestT::None)
            continue;
        if (!Holds(status, test))
            return false;
        any = true;
    }
    return any;
}

// Unlike AllHold, each holding test counts on its own; for feature 5 of kStatusFeatures, bits 2
// and 5 of flags A both set give 2, and only one of them set gives 1.
std::int32_t WeightOfHolding(const DeviceStatusRecord& status, const StatusFeature& feature) {
    std::int32_t sum = 0;
    for (const StatusTest& test : feature)
        if (Holds(status, test))
            sum += test.weight;
    return sum;
}

// Features 1..n at index n - 1.
// The status and configuration features of the type-13 family (HasConfigFeature); 9 needs 6 as well.
constexpr StatusFeature kConfigFeatures[] = {
    {A(1)}, {Code(1)}, {Code(3)}, {A(2)}, {Code(4)}, {A(3)}, {A(5)}, {B(2)}, {A(3), B(1)}, {B(0)}, {B(6)},
};
// The status features every type answers (GetStatusFeature); 1 is 1 for code 5 and 2 for code 6, 5 counts
// two bits.
constexpr StatusFeature kStatusFeatures[] = {
    {Code(5, 1), Code(6, 2)}, {A(1)}, {A(3)}, {B(6)}, {A(2), A(5)}, {B(2)}, {B(1)}, {B(0)}, {A(8)}, {A(6)},
};
// The status features of type 6 (HasStatusFeatureModel6).
constexpr StatusFeature kModel6Features[] = {
    {Code(1)}, {Code(2)}, {WordA(2)}, {WordA(3)}, {B(2)}, {B(1)}, {B(0)}, {Code(3)},
};

// Features are numbered from 1, so 0, negative numbers and numbers past the table give nullptr,
// which every caller turns into 0.
const StatusFeature* FeatureAt(std::span<const StatusFeature> table, int feature) {
    if (feature < 1 || static_cast<std::size_t>(feature) > table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(feature - 1)];
}

} // namespace

// Besides the model check, a valid status and a held, valid config must both be present, although
// the tests read only the status.
std::int32_t CDevice::HasConfigFeature(int feature) const {
    CriticalSectionLock lock(m_Lock);
    if (GetModelTraits(GetModelType()).statusFeatures != ModelStatusFeaturesT::Config)
        return 0;
    DeviceStatusRecord status;
    if (!GetStatus(status))
        return 0;
    DeviceConfigRecord config;
    if (!GetConfig(config))
        return 0;
    const StatusFeature* row = FeatureAt(kConfigFeatures, feature);
    return row && AllHold(status, *row) ? 1 : 0;
}

// Once the status is valid, the sum is written to `value` even when it is 0; an unknown feature
// number writes 0. The method returns 1 only for a positive sum, and a failed status read leaves
// `value` untouched.
std::int32_t CDevice::GetStatusFeature(int feature, std::int32_t* value) const {
    CriticalSectionLock lock(m_Lock);
    DeviceStatusRecord status;
    if (!GetStatus(status))
        return 0;
    const StatusFeature* row = FeatureAt(kStatusFeatures, feature);
    const std::int32_t v = row ? WeightOfHolding(status, *row) : 0;
    if (value)
        *value = v;
    return v > 0;
}

std::int32_t CDevice::HasStatusFeatureModel6(int feature) const {
    CriticalSectionLock lock(m_Lock);
    if (GetModelTraits(GetModelType()).statusFeatures != ModelStatusFeaturesT::Status6)
        return 0;
    DeviceStatusRecord status;
    if (!GetStatus(status))
        return 0;
    const StatusFeature* row = FeatureAt(kModel6Features, feature);
    return row && AllHold(status, *row) ? 1 : 0;
}

// Nothing is appended when `list` is null or no valid config exists; entries already in the list
// are kept and new ones go after them.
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
    const ModelUnitsT layout = GetModelTraits(model).units;
    if (layout == ModelUnitsT::EverySlot) {
        int specialToner = 0;
        for (const UnitSlot& slot : units) {
            if (slot.Kind == 0)
                continue;
            // Only kind 7 slots get rising indexes 0, 1, 2 in slot order; every other kind is
            // reported at index 0.
            const int index = slot.Kind == 7 ? specialToner++ : 0;
            append(slot.Kind, index, GetUnitStatusCode(slot.State, slot.Problem), slot.Level);
        }
        return;
    }
    struct Pair {
        int kind;
        int index;
    };
    // Fixed (kind, index) pairs; the five-unit layout adds a second kind-4 unit at index 1.
    static constexpr Pair kFourUnits[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    static constexpr Pair kFiveUnits[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}};
    std::span<const Pair> pairs;
    bool withProblem = true;
    switch (layout) {
        case ModelUnitsT::FourWithoutFaults:
            pairs = kFourUnits;
            withProblem = false; // these models report no unit faults
            break;
        case ModelUnitsT::Five:
            pairs = kFiveUnits;
            break;
        case ModelUnitsT::Four:
            pairs = kFourUnits;
            break;
        case ModelUnitsT::None:
        case ModelUnitsT::EverySlot:
            return;
    }
    for (const Pair& p : pairs) {
        // Each pair is looked up by kind and index. A missing slot gives state 0, level 0 and no
        // problem, so it still produces an entry with status code 0.
        const int problem = withProblem ? FindUnitProblem(units, p.kind, p.index) : 0;
        append(p.kind, p.index, GetUnitStatusCode(FindUnitState(units, p.kind, p.index), problem),
               FindUnitLevel(units, p.kind, p.index));
    }
}
