#pragma once
// A host's printer for tests: a CDevice with valid device information and a configuration holder, built the
// way a host fills them.
#include "device/Device.h"

#include <chrono>
#include <future>
#include <thread>

namespace devicetest {

struct FakeHostDevice {
    explicit FakeHostDevice(int modelType, int id = 1) {
        device.m_Id = id;
        device.m_InfoValid = 1;
        device.m_Info.m_ModelType = modelType;
        device.m_ConfigHeld = 1;
        device.m_ConfigHolder = &holder;
        holder.m_Valid = 1;
    }
    FakeHostDevice(const FakeHostDevice&) = delete;
    FakeHostDevice& operator=(const FakeHostDevice&) = delete;

    TrayDetail& Tray(int slot, int rawType) {
        TrayDetail& t = holder.m_Config.m_Trays[slot];
        t.DeviceTrayType = static_cast<std::uint8_t>(rawType);
        return t;
    }
    UnitSlot& Unit(int slot, int kind, int index, int state, int problem = 0, int level = 0) {
        UnitSlot& u = holder.m_Config.m_Units[slot];
        u.Kind = kind;
        u.Index = index;
        u.State = static_cast<std::uint8_t>(state);
        u.Problem = static_cast<std::uint8_t>(problem);
        u.Level = static_cast<std::uint8_t>(level);
        return u;
    }
    DeviceStatusRecord& Status() {
        device.m_Info.m_StatusValid = 1;
        return device.m_Info.m_Status;
    }

    DeviceConfigHolder holder;
    CDevice device;
};

// Whether `call` takes `lock`, without racing the clock: another thread holds the lock while `call` runs on a
// third thread, and `change` alters the guarded state before the lock is released. A call that takes the lock
// reads only after the release, so it answers from the changed state, however slowly any thread runs. The
// short wait before the change only gives a call that reads without the lock the chance to show it (it then
// answers from the state before); it is no limit the right behaviour has to meet.
template <typename Call, typename Change>
auto RunWhileHeldElsewhere(CDeviceLock& lock, Call call, Change change) -> decltype(call()) {
    std::promise<void> held;
    std::promise<void> release;
    std::thread holder([&] {
        lock.lock();
        held.set_value();
        release.get_future().wait();
        lock.unlock();
    });
    held.get_future().wait();
    auto result = std::async(std::launch::async, call);
    result.wait_for(std::chrono::milliseconds(100));
    change();
    release.set_value();
    holder.join();
    return result.get();
}

// Runs `call` while another thread holds `lock`: whether it finished without the lock, and its answer. The
// limit only keeps a call that does wait for the lock from hanging the test; a call that needs no lock
// finishes long before it on any machine.
template <typename Call>
std::pair<bool, decltype(std::declval<Call>()())> FinishesWhileHeldElsewhere(CDeviceLock& lock, Call call) {
    std::promise<void> held;
    std::promise<void> release;
    std::thread holder([&] {
        lock.lock();
        held.set_value();
        release.get_future().wait();
        lock.unlock();
    });
    held.get_future().wait();
    auto result = std::async(std::launch::async, call);
    const bool finished = result.wait_for(std::chrono::minutes(10)) == std::future_status::ready;
    release.set_value();
    holder.join();
    return {finished, result.get()};
}

} // namespace devicetest
