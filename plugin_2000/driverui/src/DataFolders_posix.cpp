// Native build: there is no common documents folder; tests set the base folder.
#include "driverui/DataFolders.h"

#include <sys/stat.h>

namespace detail {
std::string SystemDataBaseFolder() {
    return {};
}
char PathSeparator() {
    return '/';
}
} // namespace detail

bool FolderExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool CreateFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0;
}
