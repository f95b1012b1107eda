/*
 * Loads string-table entries from resource modules and keeps track of modules loaded as data
 * files. LoadResourceModule fills a mutex-guarded map of loaded paths and FreeResourceModule
 * empties it, so GetResourceModuleFileName can still name those modules. The module holding this
 * code is the own resource module, and it is never freed here.
 */
#include "platform/Strings.h"
#include "platform/Spans.h"
#include "platform/WideText.h"

#include "platform/Process.h"

#include <map>
#include <mutex>
#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace platform {

ResourceModule GetOwnResourceModule() { return &__ImageBase; }

std::string LoadResString(ResourceModule module, unsigned id) {
    MORVEK_SPAN("strings: string-table load");
    if (module == nullptr)
        return {};
    const wchar_t* text = nullptr;
    // A buffer size of 0 answers a read-only pointer into the resource and the entry's length.
    const int length = ::LoadStringW(static_cast<HINSTANCE>(const_cast<void*>(module)), id,
                                     reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr)
        return {};
    // A string-table entry is not null-terminated, so its length bounds the view before the UTF-16
    // text is converted to the ANSI code page.
    return ToAnsi(std::wstring_view(text, static_cast<std::size_t>(length)));
}

namespace {
// Modules loaded as data files have no module file name of their own: the path they were loaded from.
std::mutex g_LoadedPathsMutex;
std::map<ResourceModule, std::string> g_LoadedPaths;
} // namespace

ResourceModule LoadResourceModule(const std::string& path) {
    HMODULE module = ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (module != nullptr) {
        std::lock_guard lock(g_LoadedPathsMutex);
        // Loading the same handle again overwrites its path with the latest one.
        g_LoadedPaths[module] = path;
    }
    return module;
}

void FreeResourceModule(ResourceModule module) {
    // Null and the own module are skipped, because the own module was never loaded through
    // LoadLibraryExA.
    if (module != nullptr && module != GetOwnResourceModule()) {
        {
            std::lock_guard lock(g_LoadedPathsMutex);
            // The entry is erased before FreeLibrary, so a handle value that a concurrent load
            // gets back is not erased afterwards.
            g_LoadedPaths.erase(module);
        }
        ::FreeLibrary(static_cast<HMODULE>(const_cast<void*>(module)));
    }
}

std::string GetResourceModuleFileName(ResourceModule module) {
    if (module == nullptr)
        return {};
    if (module == GetOwnResourceModule())
        return GetOwnModulePath();
    {
        std::lock_guard lock(g_LoadedPathsMutex);
        if (const auto it = g_LoadedPaths.find(module); it != g_LoadedPaths.end())
            return it->second;
    }
    // Other modules fall back to GetModuleFileNameA. A name that fills MAX_PATH is cut by the
    // call, so it answers empty.
    char path[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(static_cast<HMODULE>(const_cast<void*>(module)), path, MAX_PATH);
    return (n > 0 && n < MAX_PATH) ? std::string(path, n) : std::string{};
}

// Native string modules need no registration in this build, and the call does nothing.
void RegisterNativeStringModule(const StringModule*, bool) {}

} // namespace platform
