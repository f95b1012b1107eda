#pragma once
// A plug-in DLL as the PostScript driver meets it (Windows binaries only): loaded by path, its class-object and
// unload entry points, and its plug-in object made through its class factory. The module is freed when its
// owner ends (after every object made from it has been released). Used by the driver stand-in and the plug-ins'
// tests.
#include "platform/WideText.h"
#include "platform/WinHandle.h"

#include <windows.h>
#include <unknwn.h>

#include <cstdio>
#include <string>

namespace driverkit {

class PluginModule {
public:
    using GetClassObjectFn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    using CanUnloadFn = HRESULT(STDAPICALLTYPE*)();

    explicit PluginModule(const std::wstring& path) : m_Path(path), m_Library(::LoadLibraryW(path.c_str())) {
        if (!m_Library) {
            m_Error = "cannot load " + platform::ToAnsi(path) + " (error " + std::to_string(::GetLastError()) + ")";
            return;
        }
        Module = m_Library.get();
        GetClassObject = reinterpret_cast<GetClassObjectFn>(
            reinterpret_cast<void*>(::GetProcAddress(Module, "DllGetClassObject")));
        CanUnloadNow =
            reinterpret_cast<CanUnloadFn>(reinterpret_cast<void*>(::GetProcAddress(Module, "DllCanUnloadNow")));
        if (!GetClassObject)
            m_Error = platform::ToAnsi(path) + " exports no DllGetClassObject";
    }
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    // Empty when the module is loaded with its class-object entry point; else what failed.
    const std::string& LoadError() const { return m_Error; }

    // The plug-in object of `classId`, answering `interfaceId`, made through the module's class factory into
    // *object (one reference, the caller's). Empty text on success, else what failed.
    std::string CreateInstance(REFCLSID classId, REFIID interfaceId, void** object) const {
        *object = nullptr;
        if (!m_Error.empty())
            return m_Error;
        IClassFactory* factory = nullptr;
        HRESULT result = GetClassObject(classId, IID_IClassFactory, reinterpret_cast<void**>(&factory));
        if (FAILED(result) || !factory)
            return platform::ToAnsi(m_Path) + ": DllGetClassObject answered " + Hex(result);
        result = factory->CreateInstance(nullptr, interfaceId, object);
        factory->Release();
        if (FAILED(result) || !*object)
            return platform::ToAnsi(m_Path) + ": CreateInstance answered " + Hex(result);
        return {};
    }

    static std::string Hex(HRESULT result) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(result));
        return text;
    }

    HMODULE Module = nullptr; // null when the module could not be loaded
    GetClassObjectFn GetClassObject = nullptr;
    CanUnloadFn CanUnloadNow = nullptr;

private:
    std::wstring m_Path;
    platform::UniqueModule m_Library;
    std::string m_Error;
};

} // namespace driverkit
