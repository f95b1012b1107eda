/*
 * Supplies the Windows side of the data-folder helpers: the base folder for shared data, the path
 * separator, and folder existence and creation. Each call goes straight to the Win32 or shell
 * function, with no state kept between calls.
 */
#include "driverui/DataFolders.h"

#include "platform/Process.h"
#include "platform/WinHandle.h"

#include <windows.h>

#include <shlobj.h>

namespace detail {

std::string SystemDataBaseFolder() {
    char base[MAX_PATH] = {};
    // With an OS major version above 5, the base folder is the common documents folder, created if
    // missing. Otherwise it is the Windows directory. A failure gives an empty string.
    if (platform::GetOsVersion().major > 5) {
        if (!::SHGetSpecialFolderPathA(nullptr, base, CSIDL_COMMON_DOCUMENTS, TRUE))
            return {};
    } else if (::GetWindowsDirectoryA(base, MAX_PATH) == 0) {
        return {};
    }
    return base;
}

char PathSeparator() {
    return '\\';
}

} // namespace detail

bool FolderExists(const std::string& path) {
    WIN32_FIND_DATAA found;
    // Any match of the path, file or folder, counts as existing.
    return static_cast<bool>(platform::UniqueFindHandle(::FindFirstFileA(path.c_str(), &found)));
}

bool CreateFolder(const std::string& path) {
    // Returns false also when the folder already exists or its parent is missing.
    return ::CreateDirectoryA(path.c_str(), nullptr) != FALSE;
}
