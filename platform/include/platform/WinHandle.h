#pragma once
// Owning handles of the platform's objects (Windows binaries only): a handle is closed by the close call of its
// kind when its owner ends, so no return path can leak it. Move-only.
#include <windows.h>

#include <utility>

namespace platform {

// Traits: HandleT, Invalid() (the value that owns nothing) and Close(handle).
template <class Traits>
class UniqueHandle {
public:
    using HandleT = typename Traits::HandleT;

    UniqueHandle() = default;
    explicit UniqueHandle(HandleT handle) : m_Handle(handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(UniqueHandle&& other) noexcept : m_Handle(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    HandleT get() const { return m_Handle; }
    explicit operator bool() const { return m_Handle != Traits::Invalid(); }
    HandleT release() { return std::exchange(m_Handle, Traits::Invalid()); }
    void reset(HandleT handle = Traits::Invalid()) {
        const HandleT old = std::exchange(m_Handle, handle);
        if (old != Traits::Invalid())
            Traits::Close(old);
    }
    // For a call that answers a new handle through a pointer: closes the one held first.
    HandleT* put() {
        reset();
        return &m_Handle;
    }

private:
    HandleT m_Handle = Traits::Invalid();
};

struct FileHandleTraits {
    using HandleT = HANDLE;
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { ::CloseHandle(handle); }
};
struct FindHandleTraits {
    using HandleT = HANDLE;
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE handle) { ::FindClose(handle); }
};
struct RegKeyTraits {
    using HandleT = HKEY;
    static HKEY Invalid() { return nullptr; }
    static void Close(HKEY key) { ::RegCloseKey(key); }
};
struct ModuleTraits {
    using HandleT = HMODULE;
    static HMODULE Invalid() { return nullptr; }
    static void Close(HMODULE module) { ::FreeLibrary(module); }
};

using UniqueFileHandle = UniqueHandle<FileHandleTraits>;   // CreateFile
using UniqueFindHandle = UniqueHandle<FindHandleTraits>;   // FindFirstFile
using UniqueRegKey = UniqueHandle<RegKeyTraits>;           // RegCreateKeyEx, RegOpenKeyEx
using UniqueModule = UniqueHandle<ModuleTraits>;           // LoadLibrary

} // namespace platform
