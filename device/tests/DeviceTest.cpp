/*
 * Tests the device record defaults against stored golden byte images and the model-dependent tray,
 * paper, colour and unit conversions. It also tests how CDevice and CDeviceList behave under their
 * locks. FakeHostDevice provides a device whose trays, status and units a test can set. The lock
 * tests check that lookups see changes made while the lock is held elsewhere, that some calls
 * finish without the lock, and that HeldDepth is back to 0 afterwards.
 */
#include "device/Device.h"

#include "FakeHostDevice.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using devicetest::FakeHostDevice;
using devicetest::FinishesWhileHeldElsewhere;
using devicetest::RunWhileHeldElsewhere;

// Takes the raw object bytes, so the golden comparison covers the record's whole size and layout.
template <typename T> std::string BytesOf(const T& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

TEST(DeviceRecords, DefaultsMatchTheGoldenImages) {
    EXPECT_EQ(BytesOf(DeviceConfigRecord()),
              testsupport::ReadAll(testsupport::TestDataPath("golden/device/device_config_default.bin")));
    EXPECT_EQ(BytesOf(DeviceStatusRecord()),
              testsupport::ReadAll(testsupport::TestDataPath("golden/device/device_status_default.bin")));
}

// Each case gives a model, a raw tray type and the expected tray code, where -1 means no tray. The
// models 0, 99 and -1 in the table pass the raw type through unchanged.
TEST(DeviceConversions, TrayTypeToTrayCode) {
    const struct {
        int model, raw, code;
    } cases[] = {
        {1, 1, 1},    {1, 5, 5},   {1, 6, 6},   {1, 0, -1},  {1, 7, -1},  {1, 0xFF, -1}, {0, 3, 3},
        {20, 4, 4},   {6, 0, 5},   {6, 5, 7},   {6, 6, 8},   {13, 15, 9}, {14, 4, 4},    {6, 7, -1},
        {8, 3, 3},    {8, 4, -1},  {11, 5, 4},  {12, 6, -1}, {15, 5, 10}, {15, 6, 7},    {15, 7, 8},
        {15, 10, 26}, {15, 0, -1}, {16, 4, -1}, {16, 6, 8},  {17, 4, 4},  {17, 6, -1},   {18, 15, 9},
        {18, 4, -1},  {99, 2, 2},  {-1, 6, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceTrayTypeToKind(c.model, c.raw), c.code) << c.model << "/" << c.raw;
}

// Tray 9 is a special kind on models 0 and 1 but not on models 15-17, and tray 8 is special on
// model 15. Each aux case gives the model, tray, aux code, override and expected code.
TEST(DeviceConversions, SpecialTrayAndAuxCodes) {
    EXPECT_TRUE(IsSpecialTrayKind(15, 8));
    EXPECT_FALSE(IsSpecialTrayKind(15, 9));
    EXPECT_FALSE(IsSpecialTrayKind(16, 9));
    EXPECT_FALSE(IsSpecialTrayKind(17, 9));
    EXPECT_TRUE(IsSpecialTrayKind(1, 9));
    EXPECT_TRUE(IsSpecialTrayKind(0, 9));
    const struct {
        int model, tray, aux, over, code;
    } cases[] = {
        {8, 1, 4, 0, 5},   {8, 1, 5, 0, 0},  {8, 1, 8, 0, 8},   {11, 1, 6, 0, 6}, {11, 1, 7, 0, 0},
        {17, 1, 7, 0, 1},  {17, 1, 1, 0, 0}, {13, 5, 5, 0, 1},  {13, 1, 5, 0, 4}, {16, 1, 9, 0, 4},
        {18, 1, 20, 0, 1}, {15, 1, 3, 1, 8}, {15, 1, 3, 2, 10}, {15, 5, 5, 0, 1}, {15, 1, 5, 0, 4},
        {15, 1, 11, 0, 7}, {15, 1, 6, 0, 0}, {1, 1, 3, 1, 3},   {1, 1, 4, 0, 0},  {6, 1, 1, 2, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertTrayAuxCode(c.model, c.tray, c.aux, c.over), c.code) << c.model << "/" << c.aux;
}

// Unmapped codes give -1. On model 15 the result also depends on the flags and form, for example
// code 241 gives 300 with flags 0x10 and form 3, but 284 with flags 0x18 and form 1.
TEST(DeviceConversions, PaperType) {
    const struct {
        int model, code, flags, form, type;
    } cases[] = {
        {7, 200, 0, 0, 0},       {1, 1, 0, 0, 0},         {1, 4, 0, 0, 3},         {1, 5, 0, 0, 6},
        {1, 10, 0, 0, 19},       {1, 11, 0, 0, -1},       {1, 20, 0, 0, 15},       {1, 35, 0, 0, 32},
        {1, 116, 0, 0, 20},      {1, 125, 0, 0, 29},      {1, 126, 0, 0, -1},      {0, 22, 0, 0, 17},
        {6, 2, 0, 0, 0},         {6, 8, 0, 0, 204},       {6, 20, 0, 0, 42},       {6, 27, 0, 0, 39},
        {6, 1, 0, 0, -1},        {8, 0x23, 0, 0, 21},     {8, 0x17, 0, 0, 20},     {8, 0x07, 0, 0, 3},
        {8, 0x09, 0, 0, 256},    {8, 0x0E, 0, 0, 261},    {8, 0x08, 0, 0, -1},     {8, 0x0F, 0, 0, -1},
        {8, 0xA5, 0, 0, 29},     {8, 0xB0, 0, 0, -1},     {12, 0x01, 0, 0, 250},   {10, 0x00, 0, 0, -1},
        {13, 195, 1, 0, 43},     {13, 195, 2, 0, 271},    {13, 195, 0, 0, 270},    {14, 205, 2, 0, 37},
        {16, 205, 0, 0, 12},     {13, 229, 0, 0, 20},     {13, 242, 0, 0, -1},     {16, 243, 0, 0, 30},
        {18, 241, 0, 0, 11},     {18, 251, 0, 0, 342},    {17, 1, 0, 0, 310},      {17, 87, 0, 0, 330},
        {17, 2, 0, 0, -1},       {15, 241, 0x10, 3, 300}, {15, 240, 0x10, 1, 283}, {15, 242, 0x08, 1, 289},
        {15, 241, 0x18, 1, 284}, {15, 240, 0, 1, 280},    {15, 242, 0x10, 9, 282}, {15, 240, 0, 4, 302},
        {15, 243, 0, 0, 286},    {15, 26, 0, 0, 3},       {15, 1, 0, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DevicePaperTypeToOptionValue(c.model, c.code, c.flags, c.form), c.type)
            << c.model << "/" << c.code << "/" << c.flags << "/" << c.form;
}

// Weight classes exist only within each model's code range, so code 0xFF, which GetCustomPaperBase
// passes, gives -1 on model 13.
TEST(DeviceConversions, WeightColourAndMarks) {
    EXPECT_EQ(DevicePaperTypeToWeightClass(13, 192), 0);
    EXPECT_EQ(DevicePaperTypeToWeightClass(13, 200), 8);
    EXPECT_EQ(DevicePaperTypeToWeightClass(14, 207), 8);
    EXPECT_EQ(DevicePaperTypeToWeightClass(18, 216), 8);
    EXPECT_EQ(DevicePaperTypeToWeightClass(16, 228), 6);
    EXPECT_EQ(DevicePaperTypeToWeightClass(16, 242), 7);
    EXPECT_EQ(DevicePaperTypeToWeightClass(13, 243), -1);
    EXPECT_EQ(DevicePaperTypeToWeightClass(15, 192), -1);
    EXPECT_EQ(DevicePaperTypeToWeightClass(13, 0xFF), -1);
    EXPECT_EQ(DevicePaperColorToOptionValue(13, 17), 17);
    EXPECT_EQ(DevicePaperColorToOptionValue(15, 0), 0);
    EXPECT_EQ(DevicePaperColorToOptionValue(13, 18), -1);
    EXPECT_EQ(DevicePaperColorToOptionValue(12, 3), -1);
    EXPECT_EQ(DevicePreprintedToOptionValue(15, 2), 1);
    EXPECT_EQ(DevicePreprintedToOptionValue(15, 0), -1);
    EXPECT_EQ(DevicePreprintedToOptionValue(13, 1), -1);
    EXPECT_EQ(DevicePunchedToOptionValue(15, 4), 3);
    EXPECT_EQ(DevicePunchedToOptionValue(15, 5), -1);
}

TEST(DeviceConversions, UnitStatusAndLevel) {
    EXPECT_EQ(GetUnitStatusCode(3, 0), 2);
    EXPECT_EQ(GetUnitStatusCode(200, 0), -1);
    EXPECT_EQ(GetUnitStatusCode(0, 1), 3);
    EXPECT_EQ(GetUnitStatusCode(2, 0), 1);
    EXPECT_EQ(UnitStateToLevel(0), 100);
    EXPECT_EQ(UnitStateToLevel(1), 25);
    EXPECT_EQ(UnitStateToLevel(2), 0);
}

// A lookup needs an index within both m_Count and the array, so a count past the array or a
// negative count finds nothing. The final HeldDepth of 0 shows that every lookup released the
// lock.
TEST(DeviceList, LooksDevicesUpUnderItsLock) {
    FakeHostDevice a(1, 10), b(2, 20), c(3, 20);
    CDeviceList list;
    list.m_Devices = {&a.device, &b.device, &c.device};
    list.m_Count = 3;
    EXPECT_EQ(list.GetAt(0), &a.device);
    EXPECT_EQ(list.GetAt(2), &c.device);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.FindById(20), &b.device);
    EXPECT_EQ(list.FindById(30), nullptr);
    list.m_Count = 5; // a count beyond the array is not trusted
    EXPECT_EQ(list.GetAt(4), nullptr);
    EXPECT_EQ(list.FindById(99), nullptr);
    list.m_Count = -2;
    EXPECT_EQ(list.FindById(10), nullptr);
    EXPECT_EQ(list.m_Lock.HeldDepth(), 0);

    list.m_Count = 3;
    // Changed while another thread holds the lock: a lookup under the lock sees the change.
    EXPECT_EQ(RunWhileHeldElsewhere(
                  list.m_Lock, [&] { return list.GetAt(1); }, [&] { list.m_Devices[1] = &c.device; }),
              &c.device);
    EXPECT_EQ(RunWhileHeldElsewhere(
                  list.m_Lock, [&] { return list.FindById(10); },
                  [&] {
                      a.device.m_Id = 30;
                      c.device.m_Id = 10;
                  }),
              &c.device);
}

// GetModelType reads the model under the device lock, so a change made while the lock is held
// elsewhere is seen.
TEST(Device, ModelTypeAndBypassTray) {
    FakeHostDevice d(15);
    EXPECT_EQ(d.device.GetModelType(), 15);
    EXPECT_EQ(d.device.HasBypassTray(), 0);
    EXPECT_EQ(RunWhileHeldElsewhere(
                  d.device.m_Lock, [&] { return d.device.GetModelType(); },
                  [&] { d.device.m_Info.m_ModelType = 16; }),
              16)
        << "read under the lock";
    d.device.m_Info.m_ModelType = 15;

    d.device.m_Id = -1; // answers without taking the lock
    // FinishesWhileHeldElsewhere returns whether the call finished while the lock was held
    // elsewhere, together with its result.
    const auto [negFinished, negModel] =
        FinishesWhileHeldElsewhere(d.device.m_Lock, [&] { return d.device.GetModelType(); });
    EXPECT_TRUE(negFinished);
    EXPECT_EQ(negModel, 0);
    EXPECT_EQ(d.device.HasBypassTray(), 1);

    d.device.m_Id = 1;
    // Without valid info the model reads as 0. The two loops then list models without and with a
    // bypass tray.
    d.device.m_InfoValid = 0;
    EXPECT_EQ(d.device.GetModelType(), 0);
    for (int model : {2, 8, 12, 15}) {
        d.device.m_InfoValid = 1;
        d.device.m_Info.m_ModelType = model;
        EXPECT_EQ(d.device.HasBypassTray(), 0) << model;
    }
    for (int model : {1, 6, 13, 20}) {
        d.device.m_Info.m_ModelType = model;
        EXPECT_EQ(d.device.HasBypassTray(), 1) << model;
    }
}

// GetStatus returns 0 and leaves the record untouched until the fake's status is set. GetConfig
// copies the configuration even when it returns 0 because m_ConfigHeld is 0.
TEST(Device, StatusAndConfigCopies) {
    FakeHostDevice d(13);
    DeviceStatusRecord status;
    status.StatusCode = 77;
    EXPECT_EQ(d.device.GetStatus(status), 0);
    EXPECT_EQ(status.StatusCode, 77); // left as it was
    d.Status().StatusCode = 4;
    EXPECT_EQ(d.device.GetStatus(status), 1);
    EXPECT_EQ(status.StatusCode, 4);

    d.Tray(0, 3);
    DeviceConfigRecord config;
    EXPECT_EQ(d.device.GetConfig(config), 1);
    EXPECT_EQ(config.m_Trays[0].DeviceTrayType, 3);
    d.device.m_ConfigHeld = 0;
    EXPECT_EQ(d.device.GetConfig(config), 0);
    EXPECT_EQ(config.m_Trays[0].DeviceTrayType, 3); // copied all the same
    d.device.m_ConfigHeld = 1;
    d.holder.m_Valid = 0;
    EXPECT_EQ(d.device.GetConfig(config), 0);

    // A device without a holder answers as one without a configuration instead of reading through null.
    d.device.m_ConfigHolder = nullptr;
    DeviceConfigRecord fresh;
    EXPECT_EQ(d.device.GetConfig(fresh), 0);
    EXPECT_EQ(BytesOf(fresh), BytesOf(DeviceConfigRecord()));
    EXPECT_EQ(d.device.HasConfigFeature(2), 0);
    std::vector<DeviceUnitState> units;
    d.device.GetUnitStates(&units);
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(d.device.m_Lock.HeldDepth(), 0);
}

// Whether tray 9 is a special tray depends on the model and on bit 0x0001 of StatusFlagsB, and a
// device without a valid status has none.
TEST(Device, SpecialTrayAndConfigFeatures) {
    FakeHostDevice m15(15);
    m15.Status().StatusFlagsB = 0x0001;
    EXPECT_EQ(m15.device.HasSpecialTray(9), 0);

    FakeHostDevice m13(13);
    EXPECT_EQ(m13.device.HasSpecialTray(9), 0); // no valid status
    m13.Status().StatusFlagsB = 0x0001;
    EXPECT_EQ(m13.device.HasSpecialTray(9), 1);
    m13.Status().StatusFlagsB = 0x0002;
    EXPECT_EQ(m13.device.HasSpecialTray(9), 0);

    FakeHostDevice m6(6);
    m6.Status().StatusFlagsB = 0x0001;
    EXPECT_EQ(m6.device.HasSpecialTray(9), 1);
    FakeHostDevice m1(1);
    m1.Status().StatusFlagsB = 0x0001;
    EXPECT_EQ(m1.device.HasSpecialTray(9), 0);

    // Each feature number tests either the status code or a flag bit. Feature 9 needs both 0x0008
    // in A and 0x0002 in B, and features 0 and 12 are never present, even with every bit set.
    FakeHostDevice d(14);
    DeviceStatusRecord& s = d.Status();
    const struct {
        std::uint8_t code;
        std::uint16_t a, b;
        int feature;
        int expected;
    } cases[] = {
        {0, 0x0002, 0, 1, 1},
        {0, 0x0000, 0, 1, 0},
        {1, 0, 0, 2, 1},
        {2, 0, 0, 2, 0},
        {3, 0, 0, 3, 1},
        {0, 0x0004, 0, 4, 1},
        {4, 0, 0, 5, 1},
        {0, 0x0008, 0, 6, 1},
        {0, 0x0020, 0, 7, 1},
        {0, 0, 0x0004, 8, 1},
        {0, 0x0008, 0x0002, 9, 1},
        {0, 0, 0x0002, 9, 0},
        {0, 0x0008, 0, 9, 0},
        {0, 0, 0x0001, 10, 1},
        {0, 0, 0x0040, 11, 1},
        {0xFF, 0xFFFF, 0xFFFF, 12, 0},
        {0xFF, 0xFFFF, 0xFFFF, 0, 0},
    };
    for (const auto& c : cases) {
        s.StatusCode = c.code;
        s.StatusFlagsA = c.a;
        s.StatusFlagsB = c.b;
        EXPECT_EQ(d.device.HasConfigFeature(c.feature), c.expected) << c.feature;
    }
    s.StatusCode = 1;
    d.holder.m_Valid = 0; // the configuration copy is not valid: no feature, whatever the status says
    EXPECT_EQ(d.device.HasConfigFeature(2), 0);
    d.holder.m_Valid = 1;
    // Model 15 lacks feature 2 even with status code 1.
    d.device.m_Info.m_ModelType = 15;
    EXPECT_EQ(d.device.HasConfigFeature(2), 0);
}

// The out value is left untouched when there is no valid status. With 0x0024 in A, feature 5 gives
// 2, while 0x0004 alone gives 1 in the table below. Feature 1 maps status codes 5 and 6 to 1 and
// 2, and 7 to 0.
TEST(Device, StatusFeatures) {
    FakeHostDevice d(1);
    std::int32_t value = 123;
    EXPECT_EQ(d.device.GetStatusFeature(5, &value), 0);
    EXPECT_EQ(value, 123); // untouched without a valid status
    DeviceStatusRecord& s = d.Status();
    s.StatusFlagsA = 0x0024;
    EXPECT_EQ(d.device.GetStatusFeature(5, &value), 1);
    EXPECT_EQ(value, 2);
    const struct {
        std::uint8_t code;
        std::uint16_t a, b;
        int feature, value;
    } cases[] = {
        {5, 0, 0, 1, 1},
        {6, 0, 0, 1, 2},
        {7, 0, 0, 1, 0},
        {0, 0x0002, 0, 2, 1},
        {0, 0x0008, 0, 3, 1},
        {0, 0, 0x0040, 4, 1},
        {0, 0x0004, 0, 5, 1},
        {0, 0, 0x0004, 6, 1},
        {0, 0, 0x0002, 7, 1},
        {0, 0, 0x0001, 8, 1},
        {0, 0x0100, 0, 9, 1},
        {0, 0x0040, 0, 10, 1},
        {0, 0xFFFF, 0xFFFF, 11, 0},
    };
    for (const auto& c : cases) {
        s.StatusCode = c.code;
        s.StatusFlagsA = c.a;
        s.StatusFlagsB = c.b;
        // The value is reset to -9 so that each case shows it is written even when the answer is
        // 0.
        value = -9;
        EXPECT_EQ(d.device.GetStatusFeature(c.feature, &value), c.value > 0 ? 1 : 0) << c.feature;
        EXPECT_EQ(value, c.value) << c.feature;
        EXPECT_EQ(d.device.GetStatusFeature(c.feature), c.value > 0 ? 1 : 0);
    }

    // On model 6, feature 3 compares the whole of StatusFlagsA with 2, and feature 8 follows
    // status code 3. On model 1, every such feature is 0.
    FakeHostDevice m6(6);
    DeviceStatusRecord& s6 = m6.Status();
    s6.StatusFlagsA = 2;
    EXPECT_EQ(m6.device.HasStatusFeatureModel6(3), 1);
    s6.StatusFlagsA = 3; // the whole word, not a bit
    EXPECT_EQ(m6.device.HasStatusFeatureModel6(3), 0);
    EXPECT_EQ(m6.device.HasStatusFeatureModel6(4), 1);
    s6.StatusCode = 3;
    EXPECT_EQ(m6.device.HasStatusFeatureModel6(8), 1);
    EXPECT_EQ(m6.device.HasStatusFeatureModel6(9), 0);
    EXPECT_EQ(d.device.HasStatusFeatureModel6(1), 0); // model 1
}

// Units are appended behind the entries the list already holds. Index counts the units of the same
// kind, so the second unit of kind 7 gets Index 1.
TEST(Device, UnitStates) {
    FakeHostDevice m15(15);
    m15.Unit(0, 7, 5, 0, 0, 80);
    m15.Unit(2, 3, 9, 3, 0, 40);
    m15.Unit(5, 7, 5, 1, 1, 250);
    std::vector<DeviceUnitState> units{{99, 0, 0, 0}};
    m15.device.GetUnitStates(&units);
    ASSERT_EQ(units.size(), 4u); // appended behind what the list held
    EXPECT_EQ(units[1].Kind, 7);
    EXPECT_EQ(units[1].Index, 0);
    EXPECT_EQ(units[1].Level, 80);
    EXPECT_EQ(units[1].Status, 0);
    EXPECT_EQ(units[2].Kind, 3);
    EXPECT_EQ(units[2].Index, 0);
    EXPECT_EQ(units[2].Status, 2);
    EXPECT_EQ(units[3].Kind, 7);
    EXPECT_EQ(units[3].Index, 1);
    EXPECT_EQ(units[3].Status, 3);
    EXPECT_EQ(units[3].Level, 250);

    FakeHostDevice m1(1);
    m1.Unit(3, 2, 0, 1, 1);
    units.clear();
    m1.device.GetUnitStates(&units);
    // Model 1 reports four units whichever are set; an unset unit reports 0 for both status and
    // level.
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[1].Kind, 2);
    EXPECT_EQ(units[1].Status, 1); // the problem byte is ignored on this model
    EXPECT_EQ(units[1].Level, 25);
    EXPECT_EQ(units[0].Status, 0); // no such unit
    EXPECT_EQ(units[0].Level, 0);

    FakeHostDevice m6(6);
    m6.Unit(0, 4, 1, 0, 1);
    units.clear();
    m6.device.GetUnitStates(&units);
    // Model 6 reports five units, and the one that was set comes last.
    ASSERT_EQ(units.size(), 5u);
    EXPECT_EQ(units[4].Kind, 4);
    EXPECT_EQ(units[4].Index, 1);
    EXPECT_EQ(units[4].Status, 3);
    EXPECT_EQ(units[4].Level, 100);

    FakeHostDevice m7(7);
    m7.Unit(0, 1, 0, 0);
    units.clear();
    m7.device.GetUnitStates(&units);
    // Model 7 reports no units. A null list is accepted, and a device without valid info adds
    // nothing.
    EXPECT_TRUE(units.empty());
    m1.device.GetUnitStates(nullptr);
    m1.device.m_InfoValid = 0;
    m1.device.GetUnitStates(&units);
    EXPECT_TRUE(units.empty());
    EXPECT_EQ(m15.device.m_Lock.HeldDepth(), 0);
}

} // namespace
