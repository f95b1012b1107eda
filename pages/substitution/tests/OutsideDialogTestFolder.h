#pragma once
// Test helpers of the outside dialogs: a folder that plays the settings library's own folder, holding the
// test library (built beside the test program) under the names of the chosen libraries, and the script the
// test library follows (environment variables and a text file it reads at each call) with the calls it
// recorded.
#include "../OutsideDialogs.h"

#include "platform/Process.h"
#include "testsupport/TestData.h"

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace outsidetest {

// The folder of the running test program.
inline std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text(path, length);
    return text.substr(0, text.find_last_of("\\/"));
}

class OutsideLibraryFolder {
public:
    OutsideLibraryFolder(const std::string& name, std::initializer_list<OutsideDialogT> kinds)
        : m_Path(testsupport::TestTempDir() + "\\outside-" + name) {
        ::CreateDirectoryA(m_Path.c_str(), nullptr);
        m_OwnPath.emplace(m_Path + "\\MorvekUI.dll");
        const std::string library = ProgramFolder() + "\\OutsideDialogTest.dll";
        for (OutsideDialogT kind : kinds)
            ::CopyFileA(library.c_str(), OutsideDialogPath(kind).c_str(), FALSE);
    }
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
    std::optional<platform::ScopedOwnModulePath> m_OwnPath;
};

struct OutsideScript {
    int answer = 0;
    int changed = 0;
    std::string text;
    bool fill = false;
    int logAnswer = 0;
};

class ScopedOutsideScript {
public:
    explicit ScopedOutsideScript(const OutsideScript& script)
        : m_Record(testsupport::TestTempDir() + "\\outside-calls.txt"),
          m_Text(testsupport::TestTempDir() + "\\outside-text.bin") {
        ::DeleteFileA(m_Record.c_str());
        testsupport::WriteAll(m_Text, script.text);
        Set("MORVEK_OUTSIDE_ANSWER", std::to_string(script.answer));
        Set("MORVEK_OUTSIDE_CHANGED", std::to_string(script.changed));
        Set("MORVEK_OUTSIDE_TEXT_FILE", m_Text);
        Set("MORVEK_OUTSIDE_FILL", script.fill ? "1" : "");
        Set("MORVEK_OUTSIDE_LOG_ANSWER", std::to_string(script.logAnswer));
        Set("MORVEK_OUTSIDE_RECORD", m_Record);
    }
    ~ScopedOutsideScript() {
        for (const char* name :
             {"MORVEK_OUTSIDE_ANSWER", "MORVEK_OUTSIDE_CHANGED", "MORVEK_OUTSIDE_TEXT_FILE",
              "MORVEK_OUTSIDE_FILL", "MORVEK_OUTSIDE_LOG_ANSWER", "MORVEK_OUTSIDE_RECORD"})
            ::SetEnvironmentVariableA(name, nullptr);
        ::DeleteFileA(m_Record.c_str());
        ::DeleteFileA(m_Text.c_str());
    }
    ScopedOutsideScript(const ScopedOutsideScript&) = delete;
    ScopedOutsideScript& operator=(const ScopedOutsideScript&) = delete;

    // The calls the library recorded, one line each.
    std::vector<std::string> Calls() const {
        std::vector<std::string> lines;
        std::istringstream in(testsupport::ReadAll(m_Record));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

private:
    static void Set(const char* name, const std::string& value) {
        ::SetEnvironmentVariableA(name, value.empty() ? nullptr : value.c_str());
    }
    std::string m_Record;
    std::string m_Text;
};

} // namespace outsidetest
