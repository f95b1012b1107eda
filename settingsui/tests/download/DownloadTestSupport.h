#pragma once
// A scratch folder for the download tests, removed with everything in it afterwards, and file helpers.
#include <windows.h>

#include <optional>
#include <string>

namespace settingsui::test {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return m_Path; }
    std::string operator/(const std::string& name) const { return m_Path + "\\" + name; }

private:
    std::string m_Path;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::optional<std::string> ReadFile(const std::string& path);
// The names of the files and folders in a folder, sorted.
std::string ListFolder(const std::string& path);

} // namespace settingsui::test
