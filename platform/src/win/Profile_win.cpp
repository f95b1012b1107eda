/*
 * Reads an integer from an INI-style file through GetPrivateProfileIntA, which answers
 * defaultValue when the key is absent.
 */
#include "platform/Profile.h"

#include <windows.h>

namespace platform {

int ReadProfileInt(const std::string& path, const std::string& section, const std::string& key, int defaultValue) {
    return static_cast<int>(::GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, path.c_str()));
}

} // namespace platform
