#pragma once
// The version resource of a loaded module: its fixed version block and its string values ("FileVersion",
// "LegalCopyright", ...), read from the module's file.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

class CModuleVersion : public VS_FIXEDFILEINFO {
public:
    CModuleVersion();

    // Reads the version resource of the loaded module of that name (empty: the program). 1 when its fixed
    // block carries the fixed-version signature; 0 when the module is not loaded, has no version resource or
    // the block is damaged.
    int GetFileVersionInfo(const std::string& moduleName);
    // A string value of the version resource, in the module's first translation; empty when there is none.
    std::string GetValue(const std::string& name) const;

private:
    std::vector<std::byte> m_Data;
    std::uint16_t m_Language = 0;
    std::uint16_t m_CodePage = 1252;
};
