#include "platform/Strings.h"

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace platform {

ResourceModule GetOwnResourceModule() { return &__ImageBase; }

std::string LoadResString(ResourceModule module, unsigned id) {
    if (module == nullptr)
        return {};
    const wchar_t* text = nullptr;
    // A buffer size of 0 answers a read-only pointer into the resource and the entry's length.
    const int length = ::LoadStringW(static_cast<HINSTANCE>(const_cast<void*>(module)), id,
                                     reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr)
        return {};
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text, length, result.data(), bytes, nullptr, nullptr);
    return result;
}

ResourceModule LoadResourceModule(const std::string& path) {
    return ::LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
}

void FreeResourceModule(ResourceModule module) {
    if (module != nullptr && module != GetOwnResourceModule())
        ::FreeLibrary(static_cast<HMODULE>(const_cast<void*>(module)));
}

void RegisterNativeStringModule(const StringModule*, bool) {}

} // namespace platform
