/*
 * Reads the version resource of a loaded module. GetFileVersionInfo fills the fixed version fields
 * this object inherits, keeps the raw block in m_Data and records the first language and code page
 * pair. GetValue uses that pair to build StringFileInfo paths, and returns empty until a read has
 * filled m_Data.
 */
#include "settingsui/ModuleVersion.h"

#include "platform/Format.h"

#include <cstring>

CModuleVersion::CModuleVersion() : VS_FIXEDFILEINFO{} {}

int CModuleVersion::GetFileVersionInfo(const std::string& moduleName) {
    // Reset first so that a failed read keeps no fields from an earlier one. 1252 stays as the
    // code page when the block has no translation table.
    m_CodePage = 1252;
    static_cast<VS_FIXEDFILEINFO&>(*this) = VS_FIXEDFILEINFO{};
    m_Data.clear();
    // An empty name asks for the process's own executable.
    const HMODULE module = ::GetModuleHandleA(moduleName.empty() ? nullptr : moduleName.c_str());
    if (module == nullptr) {
        return 0;
    }
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(module, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut off.
    if (length == 0 || length >= MAX_PATH) {
        return 0;
    }
    DWORD handle = 0;
    const DWORD size = ::GetFileVersionInfoSizeA(path, &handle);
    if (size == 0) {
        return 0;
    }
    m_Data.resize(size);
    if (!::GetFileVersionInfoA(path, 0, size, m_Data.data())) {
        m_Data.clear();
        return 0;
    }
    void* block = nullptr;
    UINT blockSize = 0;
    // "\\" is the root block, holding the fixed info; a block shorter than the struct is refused.
    if (!::VerQueryValueA(m_Data.data(), "\\", &block, &blockSize) || blockSize < sizeof(VS_FIXEDFILEINFO)) {
        return 0;
    }
    std::memcpy(static_cast<VS_FIXEDFILEINFO*>(this), block, sizeof(VS_FIXEDFILEINFO));
    void* translation = nullptr;
    UINT translationSize = 0;
    // Only the first language and code page pair of the table is used.
    if (::VerQueryValueA(m_Data.data(), "\\VarFileInfo\\Translation", &translation, &translationSize) &&
        translationSize >= 4) {
        std::uint16_t pair[2];
        std::memcpy(pair, translation, sizeof(pair));
        m_Language = pair[0];
        m_CodePage = pair[1];
    }
    // 1 only when the fixed info carries the standard signature.
    return dwSignature == VS_FFI_SIGNATURE ? 1 : 0;
}

std::string CModuleVersion::GetValue(const std::string& name) const {
    if (m_Data.empty()) {
        return {};
    }
    // Example: language 0x0409, code page 1252 (0x04e4) and the name ProductVersion give
    // \StringFileInfo\040904e4\ProductVersion.
    const std::string path = platform::FormatPrintf("\\StringFileInfo\\%04x%04x\\%s",
                                                    {unsigned{m_Language}, unsigned{m_CodePage}, name});
    void* value = nullptr;
    UINT size = 0;
    // The query does not change the data; the system's declaration asks for a writable block.
    if (!::VerQueryValueA(const_cast<std::byte*>(m_Data.data()), path.c_str(), &value, &size) ||
        value == nullptr) {
        return {};
    }
    const char* text = static_cast<const char*>(value);
    // Stops at the first zero within the reported size, so the value's terminator is not kept.
    return std::string(text, ::strnlen(text, size));
}
