#include "testsupport/SystemUILanguage.h"

#include <cstring>

namespace testsupport {

namespace {

// Copies bytes over code of a loaded module; false when the page cannot be made writable.
bool WriteCode(unsigned char* at, const unsigned char* bytes, std::size_t size) {
    DWORD previous = 0;
    if (!::VirtualProtect(at, size, PAGE_EXECUTE_READWRITE, &previous))
        return false;
    std::memcpy(at, bytes, size);
    ::VirtualProtect(at, size, previous, &previous);
    ::FlushInstructionCache(::GetCurrentProcess(), at, size);
    return true;
}

} // namespace

ScopedSystemUILanguage::ScopedSystemUILanguage(LANGID language) {
#if defined(__x86_64__) || defined(__i386__)
    // The address every module's import of the function is bound to (kernel32 forwards to kernelbase).
    auto* entry = reinterpret_cast<unsigned char*>(reinterpret_cast<void*>(
        ::GetProcAddress(::GetModuleHandleA("kernel32.dll"), "GetUserDefaultUILanguage")));
    if (entry == nullptr)
        return;
    const unsigned char patch[kPatchSize] = {0xB8, // mov eax, language
                                             static_cast<unsigned char>(language & 0xFF),
                                             static_cast<unsigned char>(language >> 8),
                                             0x00,
                                             0x00,
                                             0xC3}; // ret (no arguments in either calling convention)
    std::memcpy(m_Saved.data(), entry, kPatchSize);
    if (WriteCode(entry, patch, kPatchSize))
        m_Entry = entry;
#else
    (void)language;
#endif
}

ScopedSystemUILanguage::~ScopedSystemUILanguage() {
    if (m_Entry != nullptr)
        WriteCode(m_Entry, m_Saved.data(), kPatchSize);
}

} // namespace testsupport
