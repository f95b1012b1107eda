/*
 * Gives each download test its own emptied folder under the temp directory and byte-level file
 * helpers. The destructor deletes the folder's whole tree.
 */
#include "DownloadTestSupport.h"

#include "platform/Files.h"
#include "testsupport/TestData.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace settingsui::test {
namespace {

// Deletes depth-first, because RemoveDirectoryA removes only an empty folder; failures are
// ignored.
void RemoveTree(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((path + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            // Skipping these keeps the recursion out of the folder itself and its parent.
            if (name == "." || name == "..")
                continue;
            std::string child = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(child);
            else
                DeleteFileA(child.c_str());
        } while (FindNextFileA(find, &found));
        FindClose(find);
    }
    RemoveDirectoryA(path.c_str());
}

// Together with the process id, gives every ScratchFolder of a process its own name.
std::atomic<int> g_Counter{0};

} // namespace

ScratchFolder::ScratchFolder() {
    char temp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, temp);
    m_Path = std::string(temp) + "morvek_download_" + std::to_string(GetCurrentProcessId()) + "_" +
             std::to_string(g_Counter++);
    // Clears anything an earlier process with the same id left under this name.
    RemoveTree(m_Path);
    CreateDirectoryA(m_Path.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { RemoveTree(m_Path); }

void WriteFile(const std::string& path, const std::string& bytes) {
    testsupport::WriteAll(path, bytes);
}

// A missing file gives nullopt, so tests can tell it from an empty one.
std::optional<std::string> ReadFile(const std::string& path) {
    if (!platform::FileExists(path))
        return std::nullopt;
    return testsupport::ReadAll(path);
}

std::string ListFolder(const std::string& path) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((path + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name != "." && name != "..")
                names.push_back(name);
        } while (FindNextFileA(find, &found));
        FindClose(find);
    }
    // Sorted in byte order and joined by spaces, so "b" and "A.cps" give "A.cps b"; a missing or
    // empty folder gives "".
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : " ") + name;
    return out;
}

} // namespace settingsui::test
