/*
 * Lists the names of a folder's entries that end in an extension, ignoring ASCII case, leaves out
 * directories and sorts the names with favorites::IsListedBefore. listed reports whether the
 * folder could be opened, so an empty result can be told apart from a folder that could not be
 * read.
 */
#include "driverui/FolderListing.h"

#include "favorites/FavoriteName.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

namespace {
bool EndsWithNoCase(const std::string& name, const std::string& extension) {
    if (name.size() < extension.size())
        return false;
    return std::equal(extension.begin(), extension.end(),
                      name.end() - static_cast<std::ptrdiff_t>(extension.size()), [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}
} // namespace

std::vector<std::string> ListFilesWithExtension(const std::string& folder, const std::string& extension,
                                                bool& listed) {
    std::vector<std::string> names;
    listed = false;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return names;
    listed = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!EndsWithNoCase(name, extension))
            continue;
        struct stat info {};
        const std::string path = folder + "/" + name;
        // An entry whose stat fails is still listed; only entries known to be directories are
        // skipped.
        if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), favorites::IsListedBefore);
    return names;
}
