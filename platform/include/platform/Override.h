#pragma once
// Process-wide answers that a test replaces for a scope. A service keeps one OverrideSlot per answer it lets a
// test replace; the value-initialised T (0, empty text, empty function, nullopt) means "no override: ask the
// system". A ScopedOverride puts its value in and, when it ends, puts back whatever was there before, so
// nested overrides and tests that end early (a failed ASSERT) leave nothing behind for the next test.
// Reading and replacing are thread-safe; numbers and pointers are read without a lock, because some are read
// on hot paths (the code page on every byte); other values (texts, functions, structures) under a lock.
#include <atomic>
#include <mutex>
#include <type_traits>
#include <utility>

namespace platform {

namespace detail {
template <class T>
struct AlwaysLockFree : std::bool_constant<std::atomic<T>::is_always_lock_free> {};
template <class T>
inline constexpr bool kLockFreeSlot = std::conjunction_v<std::is_scalar<T>, AlwaysLockFree<T>>;
} // namespace detail

template <class T, bool LockFree = detail::kLockFreeSlot<T>>
class OverrideSlot {
public:
    T Get() const {
        std::lock_guard lock(m_Mutex);
        return m_Value;
    }
    T Exchange(T value) {
        std::lock_guard lock(m_Mutex);
        std::swap(m_Value, value);
        return value;
    }

private:
    mutable std::mutex m_Mutex;
    T m_Value{};
};

template <class T>
class OverrideSlot<T, true> {
public:
    constexpr OverrideSlot() = default;
    T Get() const { return m_Value.load(std::memory_order_acquire); }
    T Exchange(T value) { return m_Value.exchange(value, std::memory_order_acq_rel); }

private:
    std::atomic<T> m_Value{T{}};
};

// Holds `value` in `slot` for its lifetime.
template <class T>
class ScopedOverride {
public:
    ScopedOverride(OverrideSlot<T>& slot, T value) : m_Slot(slot), m_Previous(slot.Exchange(std::move(value))) {}
    ~ScopedOverride() { m_Slot.Exchange(std::move(m_Previous)); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    OverrideSlot<T>& m_Slot;
    T m_Previous;
};

} // namespace platform
