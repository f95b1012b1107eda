/*
 * Lists the plain files of one folder that end in a given extension, sorted by the favorites'
 * listing order. It also reports whether the folder could be searched.
 */
#include "driverui/FolderListing.h"

#include "favorites/FavoriteName.h"

#include <windows.h>

#include <algorithm>

std::vector<std::string> ListFilesWithExtension(const std::string& folder, const std::string& extension,
                                                bool& listed) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // For example, folder "C:\f" and extension ".cps" give the pattern "C:\f\*.cps".
    const std::string pattern = folder + "\\*" + extension;
    const HANDLE search = ::FindFirstFileA(pattern.c_str(), &found);
    // `listed` is true when the search opened or simply found no file. It is false on other
    // errors, such as a missing folder.
    listed = search != INVALID_HANDLE_VALUE || ::GetLastError() == ERROR_FILE_NOT_FOUND;
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        // Entries that are directories are skipped.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.emplace_back(found.cFileName);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end(), favorites::IsListedBefore);
    return names;
}
