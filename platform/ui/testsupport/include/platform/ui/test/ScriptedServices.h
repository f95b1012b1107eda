#pragma once
// Test form of the UI services: every call is recorded, answers come from a script. Installed for the
// lifetime of the object; the platform's message boxes (platform::ShowMessageBox) come here too. A message
// box that nobody scripted fails the test and answers IDCANCEL, so a test never waits for a person.
#include "platform/ui/Services.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui::test {

class ScriptedServices final : public UiServices {
public:
    ScriptedServices();
    ~ScriptedServices() override;
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    // Answers of the next message boxes, in order. A function answer may act (e.g. inspect the owner).
    void AnswerMessageBox(int answer) {
        m_BoxAnswers.push_back([answer](const MessageBoxCall&) { return answer; });
    }
    void AnswerMessageBox(std::function<int(const MessageBoxCall&)> answer) {
        m_BoxAnswers.push_back(std::move(answer));
    }
    // Answers of the next file and folder dialogs (nullopt: the user cancels).
    void AnswerFileDialog(std::optional<FileDialogAnswer> answer) {
        m_FileAnswers.push_back(std::move(answer));
    }
    void AnswerFolderDialog(std::optional<std::string> answer) {
        m_FolderAnswers.push_back(std::move(answer));
    }
    void SetShellOpenResult(bool result) { m_ShellResult = result; }

    std::vector<MessageBoxCall> messageBoxes;
    std::vector<UINT> beeps;
    std::vector<FileDialogCall> fileDialogs;
    std::vector<FolderDialogCall> folderDialogs;
    std::vector<ShellOpenCall> shellOpens;
    std::vector<HelpCall> helpCalls;
    int waitCursorDepth = 0;
    int waitCursorRequests = 0;

    bool AllAnswersUsed() const {
        return m_BoxAnswers.empty() && m_FileAnswers.empty() && m_FolderAnswers.empty();
    }

    int ShowMessageBox(const MessageBoxCall& call) override;
    void Beep(UINT type) override { beeps.push_back(type); }
    std::optional<FileDialogAnswer> AskFileName(const FileDialogCall& call) override;
    std::optional<std::string> AskFolder(const FolderDialogCall& call) override;
    bool ShellOpen(const ShellOpenCall& call) override;
    bool ShowHelp(const HelpCall& call) override;
    void SetWaitCursor(bool on) override;

private:
    std::deque<std::function<int(const MessageBoxCall&)>> m_BoxAnswers;
    std::deque<std::optional<FileDialogAnswer>> m_FileAnswers;
    std::deque<std::optional<std::string>> m_FolderAnswers;
    bool m_ShellResult = true;
};

} // namespace platform::ui::test
