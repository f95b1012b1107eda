#pragma once
// A lock the same thread may take again (the critical-section semantics the device model and the log rely on).
#include <mutex>

namespace platform {

class RecursiveLock {
public:
    void lock() { m_Mutex.lock(); }
    void unlock() { m_Mutex.unlock(); }
    bool try_lock() { return m_Mutex.try_lock(); }

private:
    std::recursive_mutex m_Mutex;
};

// Holds a RecursiveLock for a scope.
using ScopedLock = std::lock_guard<RecursiveLock>;

} // namespace platform
