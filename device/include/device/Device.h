#pragma once
// The printers of the print server as a host process knows them: the host creates a CDeviceList with its
// CDevice objects, fills and updates them under their locks and destroys them; the settings library only
// reads them, each read under the object's own lock, and works on copies it takes there. A library user
// that has no list (the exported settings function hands none) treats that as no device information.
//
// DeviceConfigRecord and DeviceStatusRecord are filled by the host and copied whole, so their byte layouts
// are binding (little-endian, pinned by static_asserts). Fields marked "not read" are copied unchanged.
#include "platform/Lock.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

// The critical section of a host object: re-entrant on one thread. It counts how deep it is held, so that
// tests can see that every path releases it.
class CDeviceLock {
public:
    void lock() {
        m_Lock.lock();
        ++m_Depth;
    }
    void unlock() {
        --m_Depth;
        m_Lock.unlock();
    }
    bool try_lock() {
        if (!m_Lock.try_lock())
            return false;
        ++m_Depth;
        return true;
    }
    // How often the lock is held right now (by whichever thread holds it).
    int HeldDepth() const { return m_Depth.load(); }

private:
    platform::RecursiveLock m_Lock;
    std::atomic<int> m_Depth{0};
};

// Holds a CDeviceLock for a scope and releases it on every path, an exception included.
using CriticalSectionLock = std::lock_guard<CDeviceLock>;

// One unit of the printer (12 bytes).
struct UnitSlot {
    std::int32_t Kind;    // unit kind; 0 marks an empty slot; 7 is a unit of special toner
    std::uint8_t State;   // raw unit state
    std::uint8_t Level;   // raw level; the level itself for model type 15
    std::uint8_t Problem; // non-zero when the unit has a fault
    std::uint8_t m_Pad7;
    std::int32_t Index; // number of the unit within its kind (0, 1, ...)
};

// The paper attributes of one tray slot converted to option values (-1 = none in every converted field).
struct TrayPaperAttributes {
    std::int32_t PaperType = -1;   // PG_PTYPE
    std::int32_t WeightClass = -1; // PG_MTWT
    std::uint16_t Weight = 0xFFFF; // g/m2
    std::int32_t Color = -1;       // PG_PPCL
    std::int32_t Preprinted = -1;  // PG_MTPRT
    std::int32_t Punched = -1;     // PG_MTDP
    std::int32_t SheetsPerSet = 0;
};

// One tray slot of the configuration (36 bytes).
struct TrayDetail {
    std::uint8_t DeviceTrayType; // raw tray type; 0xFF marks an empty slot
    std::uint8_t AuxCode;        // device code converted by ConvertTrayAuxCode
    std::uint16_t Width;         // paper width, 0.1 mm
    std::uint16_t Height;        // paper height, 0.1 mm
    std::uint8_t Level;          // raw paper level
    std::uint8_t PaperCode;      // device paper-type code
    std::uint8_t PaperFlags;     // bits 0, 1, 3 and 4 take part in the paper-type conversion
    std::uint8_t ColorCode;      // device paper-colour code
    std::uint8_t m_NotRead10;    // 0xFF
    std::uint8_t m_Pad11;
    std::uint16_t Weight; // g/m2; 0xFFFF none
    std::uint8_t PreprintedCode;
    std::uint8_t PunchedCode;
    std::uint8_t PaperForm; // grade 1 to 4 of the model-type-15 paper types
    std::uint8_t SheetsPerSet;
    std::uint8_t m_Pad18[2];
    std::int32_t MediaId; // key into CDevice::m_MediaNames
    std::uint8_t m_NotRead24[3];
    std::uint8_t AuxOverride; // overrides AuxCode for model type 15
    std::uint8_t m_NotRead28[2];
    std::uint8_t ExtraAttribute; // copied into the tray entry for model type 15
    std::uint8_t m_NotRead31[2];
    std::uint8_t m_Pad33[3];

    // The conversions of this slot for a model type.
    std::int32_t GetTrayCode(int modelType) const noexcept;
    std::int32_t GetAuxCode(int modelType) const noexcept;
    std::int32_t GetPaperType(int modelType) const noexcept;
    TrayPaperAttributes GetPaperAttributes(int modelType) const noexcept;
};

// The configuration of a printer (1,224 bytes).
struct DeviceConfigRecord {
    static constexpr int UnitCount = 8;
    static constexpr int TrayCount = 16;

    DeviceConfigRecord() noexcept; // empty unit slots and tray slots, the defaults below

    UnitSlot m_Units[UnitCount];
    std::uint8_t m_NotRead96;
    std::uint8_t m_NotRead97;
    std::uint8_t m_Pad98[2];
    std::int32_t m_NotRead100;
    std::int32_t m_NotRead104;
    std::uint8_t m_NotRead108[17];
    std::uint8_t m_Pad125[3];
    TrayDetail m_Trays[TrayCount];
    std::uint8_t m_NotRead704[16][4]; // a marker byte (0xFF = empty) and three bytes
    std::uint8_t m_NotRead768[7];
    std::uint8_t m_NotRead775[3][8];
    std::uint8_t m_NotRead799[6];
    std::uint8_t m_NotRead805[144];
    std::uint8_t m_Pad949;
    struct Record22 {
        std::uint8_t m_Bytes[6];
        std::int16_t m_Values[8];
    } m_NotRead950[12];
    std::uint8_t m_NotRead1214[8];
    std::uint8_t m_Pad1222[2];
};

// The latest status of a printer (252 bytes).
struct DeviceStatusRecord {
    DeviceStatusRecord() noexcept;

    std::uint8_t m_NotRead0;
    std::uint8_t m_NotRead1[33];
    std::uint8_t m_NotRead34[6];
    std::uint8_t StatusCode; // tested by the capability queries
    std::uint8_t m_Pad41;
    std::uint16_t StatusFlagsA;
    std::uint16_t StatusFlagsB;
    std::uint8_t m_NotRead46;
    std::uint8_t IndexTabAllowance; // mm by which the usable height of index paper is reduced
    std::uint8_t m_NotRead48[11];
    std::uint8_t m_Pad59;
    std::int32_t IndicatorState;    // 1, 2 or 3: one of three status icons on the job page
    std::uint8_t m_NotRead64[2][8]; // first byte 0xFF
    std::uint8_t m_NotRead80[6][8];
    std::uint8_t m_NotRead128[5][16]; // first five bytes 0xFF
    std::uint8_t m_NotRead208[6];
    std::int16_t m_NotRead214;
    std::int32_t m_NotRead216[3];
    std::int32_t m_NotRead228;
    std::uint8_t m_NotRead232;
    std::uint8_t m_Pad233[3];
    std::uint8_t m_NotRead236[13];
    std::uint8_t m_Pad249[3];
};

static_assert(sizeof(UnitSlot) == 12 && offsetof(UnitSlot, Index) == 8);
static_assert(sizeof(TrayDetail) == 36 && alignof(TrayDetail) == 4);
static_assert(offsetof(TrayDetail, Width) == 2 && offsetof(TrayDetail, Height) == 4);
static_assert(offsetof(TrayDetail, Level) == 6 && offsetof(TrayDetail, ColorCode) == 9);
static_assert(offsetof(TrayDetail, Weight) == 12 && offsetof(TrayDetail, SheetsPerSet) == 17);
static_assert(offsetof(TrayDetail, MediaId) == 20 && offsetof(TrayDetail, AuxOverride) == 27);
static_assert(offsetof(TrayDetail, ExtraAttribute) == 30);
static_assert(sizeof(DeviceConfigRecord) == 1224 && alignof(DeviceConfigRecord) == 4);
static_assert(std::is_standard_layout_v<DeviceConfigRecord> &&
              std::is_trivially_copyable_v<DeviceConfigRecord>);
static_assert(offsetof(DeviceConfigRecord, m_NotRead96) == 96);
static_assert(offsetof(DeviceConfigRecord, m_NotRead100) == 100);
static_assert(offsetof(DeviceConfigRecord, m_NotRead108) == 108);
static_assert(offsetof(DeviceConfigRecord, m_Trays) == 128);
static_assert(offsetof(DeviceConfigRecord, m_NotRead704) == 704);
static_assert(offsetof(DeviceConfigRecord, m_NotRead768) == 768);
static_assert(offsetof(DeviceConfigRecord, m_NotRead775) == 775);
static_assert(offsetof(DeviceConfigRecord, m_NotRead799) == 799);
static_assert(offsetof(DeviceConfigRecord, m_NotRead805) == 805);
static_assert(offsetof(DeviceConfigRecord, m_NotRead950) == 950 &&
              sizeof(DeviceConfigRecord::Record22) == 22);
static_assert(offsetof(DeviceConfigRecord, m_NotRead1214) == 1214);
static_assert(sizeof(DeviceStatusRecord) == 252 && alignof(DeviceStatusRecord) == 4);
static_assert(std::is_standard_layout_v<DeviceStatusRecord> &&
              std::is_trivially_copyable_v<DeviceStatusRecord>);
static_assert(offsetof(DeviceStatusRecord, StatusCode) == 40);
static_assert(offsetof(DeviceStatusRecord, StatusFlagsA) == 42 &&
              offsetof(DeviceStatusRecord, StatusFlagsB) == 44);
static_assert(offsetof(DeviceStatusRecord, IndexTabAllowance) == 47);
static_assert(offsetof(DeviceStatusRecord, IndicatorState) == 60);
static_assert(offsetof(DeviceStatusRecord, m_NotRead64) == 64 &&
              offsetof(DeviceStatusRecord, m_NotRead80) == 80);
static_assert(offsetof(DeviceStatusRecord, m_NotRead128) == 128);
static_assert(offsetof(DeviceStatusRecord, m_NotRead208) == 208 &&
              offsetof(DeviceStatusRecord, m_NotRead214) == 214);
static_assert(offsetof(DeviceStatusRecord, m_NotRead216) == 216 &&
              offsetof(DeviceStatusRecord, m_NotRead228) == 228);
static_assert(offsetof(DeviceStatusRecord, m_NotRead232) == 232);
static_assert(offsetof(DeviceStatusRecord, m_NotRead236) == 236);

// The device information block of a CDevice. Its operations take no lock: their callers hold the device's.
struct DeviceInfo {
    std::int32_t m_ModelType = 0;            // PrinterModelT
    std::int32_t m_TrayCount = 0;            // used only when no tray slot is configured
    std::uint8_t m_HasLargeCapacityTray = 0; // the large-capacity tray (PG_PTRAY 6) is fitted
    DeviceStatusRecord m_Status;
    std::int32_t m_StatusValid = 0;

    // Copies the status into `out` only when it is valid; answers m_StatusValid.
    std::int32_t CopyStatus(DeviceStatusRecord& out) const noexcept;
    std::int32_t GetTrayCount() const noexcept { return m_TrayCount; }
    std::uint8_t HasLargeCapacityTray() const noexcept { return m_HasLargeCapacityTray; }
};

// A host object holding a configuration; the host may keep further data of its own.
struct DeviceConfigHolder {
    DeviceConfigRecord m_Config;
    std::int32_t m_Valid = 0;
};

// One state of a unit as the special-toner page reads it.
struct DeviceUnitState {
    std::int32_t Kind = 0;
    std::int32_t Status = 0; // GetUnitStatusCode: -1 to 3
    std::int16_t Index = 0;
    std::int16_t Level = 0; // percent, or the raw level of model type 15
};

struct TrayEntry;

// One printer of the host. Every operation takes m_Lock for all of its reads and releases it on every path.
class CDevice {
public:
    // The printer model type: 0 for a negative id (without taking the lock) or without device information.
    std::int32_t GetModelType() const;
    // Copies the status when it is valid; answers whether it was.
    std::int32_t GetStatus(DeviceStatusRecord& out) const;
    // Copies the holder's configuration (the out record keeps its defaults when there is no holder) and
    // answers 1 when m_ConfigHeld and the holder's m_Valid are both set, else 0.
    std::int32_t GetConfig(DeviceConfigRecord& out) const;
    // Whether the bypass tray (PG_PTRAY 5) is offered (a trait of the model type): 1 or 0.
    std::int32_t HasBypassTray() const;
    // Whether the special tray (PG_PTRAY 9) is offered. The argument is not used.
    std::int32_t HasSpecialTray(int code = 9) const;
    std::int32_t HasConfigFeature(int feature) const;
    // The status feature's value, written to *value when given; answers value > 0 (0 without a valid status,
    // *value then untouched).
    std::int32_t GetStatusFeature(int feature, std::int32_t* value = nullptr) const;
    std::int32_t HasStatusFeatureModel6(int feature) const;
    // Appends the unit states to the list (nothing without a list, device information or configuration).
    void GetUnitStates(std::vector<DeviceUnitState>* list) const;

    // Tray entries (see TrayEntry.h).
    void BuildTrayEntries(std::vector<TrayEntry>& list, bool excludeBypass, bool excludeSpecial) const;
    void GetTrayCodes(std::vector<std::int32_t>& codes, bool excludeBypass, bool excludeSpecial) const;
    bool FindTrayEntry(std::int32_t code, TrayEntry& entry) const;
    using TrayPredicate = bool (*)(const CDevice& device, const TrayEntry& entry, void* userValue);
    void GetTrayEntries(std::vector<TrayEntry>& list, TrayPredicate predicate, void* userValue) const;
    std::string GetTrayText(std::int32_t code, int unit) const;
    std::int32_t GetCustomPaperBase(std::int32_t paperType, std::int32_t* baseType,
                                    std::int32_t* weightClass) const;
    std::int32_t GetCustomPaperBaseModel18(std::int32_t paperType, std::int32_t* baseType,
                                           std::int32_t* weightClass) const;

    // Host-owned data, read under m_Lock.
    mutable CDeviceLock m_Lock;
    std::int32_t m_Id = 0;
    std::int32_t m_InfoValid = 0;
    DeviceInfo m_Info;
    std::int32_t m_ConfigHeld = 0;
    DeviceConfigHolder* m_ConfigHolder = nullptr;   // not owned; may be null (then no configuration)
    std::int32_t m_TrayPaperType[3] = {-1, -1, -1}; // PG_PTYPE of trays 1-3; model type 4 only
    std::int32_t m_TrayPaperTypeValid = 0;
    std::map<std::int32_t, std::string> m_MediaNames; // media names by id; model type 15 only

private:
    // The holder's configuration when both the device information and the holder are valid (lock held).
    const DeviceConfigRecord* ValidConfig() const;
    void BuildTrayEntriesLocked(std::vector<TrayEntry>& list, bool excludeBypass, bool excludeSpecial) const;
};

// The host's list of printers. Its pointers are borrowed: the host keeps the devices alive while the
// settings window holds the list.
class CDeviceList {
public:
    // The device at the index, or null for an index outside 0 .. m_Count - 1 (read under m_Lock).
    CDevice* GetAt(std::int32_t index) const;
    // The first device with the id, in list order, or null (read under m_Lock).
    CDevice* FindById(std::int32_t id) const;

    mutable CDeviceLock m_Lock;
    std::int32_t m_Count = 0;        // number of devices
    std::vector<CDevice*> m_Devices; // m_Count of them (a count beyond the array is not trusted)
};

// Conversions from the device's codes to option values, by model type (pure).
std::int32_t DeviceTrayTypeToKind(int modelType, int rawTrayType) noexcept;
bool IsSpecialTrayKind(int modelType, int trayCode) noexcept;
std::int32_t ConvertTrayAuxCode(int modelType, int trayCode, int auxByte, int overrideByte) noexcept;
std::int32_t DevicePaperTypeToOptionValue(int modelType, int paperCode, int paperFlags,
                                          int paperForm) noexcept;
std::int32_t DevicePaperTypeToWeightClass(int modelType, int paperCode) noexcept;
std::int32_t DevicePaperColorToOptionValue(int modelType, int colorCode) noexcept;
std::int32_t DevicePreprintedToOptionValue(int modelType, int code) noexcept;
std::int32_t DevicePunchedToOptionValue(int modelType, int code) noexcept;
// -1 to 3: a problem gives 3; state 0 gives 0, 1 and 2 give 1, 3 gives 2, others -1.
std::int32_t GetUnitStatusCode(int rawState, int problem) noexcept;
// 0 gives 100, 1 gives 25, anything else 0.
std::int32_t UnitStateToLevel(int rawState) noexcept;

// Unit look-ups: the first slot whose Kind and Index match; 0 when none does.
std::int32_t FindUnitState(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int kind,
                           int index) noexcept;
std::int32_t FindUnitLevel(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int kind,
                           int index) noexcept;
std::int32_t FindUnitProblem(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int kind,
                             int index) noexcept;
// The i-th unit slot (0-7) or tray slot (0-15); an index outside is clamped into the array.
const UnitSlot& UnitSlotAt(const UnitSlot (&units)[DeviceConfigRecord::UnitCount], int i) noexcept;
const TrayDetail& TrayDetailAt(const DeviceConfigRecord& config, int i) noexcept;
