#pragma once
// The files of one folder, as the favorites scan lists them.
#include <string>
#include <vector>

// The names (without folder) of the files in folder whose name ends with extension (compared without
// regard to ASCII case), folders left out, in the order in which the Windows file system lists a folder
// (favorites::IsListedBefore: upper-cased UTF-16 code units), whatever order the search of this system
// gives. Empty when the folder cannot be listed; `listed` tells the two apart.
std::vector<std::string> ListFilesWithExtension(const std::string& folder, const std::string& extension,
                                                bool& listed);
