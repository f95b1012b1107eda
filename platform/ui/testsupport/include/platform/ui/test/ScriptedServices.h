#pragma once
// Test form of the UI services: every call is recorded, answers come from a script. Installed for the
// lifetime of the object, with every message box of the process (AppMessageBox and the portable layers'
// platform::ShowMessageBox alike). A message box or dialog that nobody scripted fails the test (a box answers
// IDCANCEL), so a test never waits for a person.
#include "platform/ui/Services.h"
#include "testsupport/ScriptedMessageBoxes.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui::test {

class ScriptedServices final : public UiServices {
public:
    ScriptedServices() : messageBoxes(m_Boxes.shown), m_Installed(*this) {}
    ScriptedServices(const ScriptedServices&) = delete;
    ScriptedServices& operator=(const ScriptedServices&) = delete;

    // Answers of the next message boxes, in order. A function answer may act (e.g. inspect the owner).
    void AnswerMessageBox(int answer) { m_Boxes.Answer(answer); }
    void AnswerMessageBox(std::function<int(const MessageBoxCall&)> answer) {
        m_Boxes.Answer(std::move(answer));
    }
    // The answer of every box beyond the script (no failure then), until cleared: for tests that act at
    // random.
    void AnswerUnscriptedMessageBoxes(int answer) { m_Boxes.unscriptedAnswer = answer; }
    void ClearUnscriptedAnswer() { m_Boxes.unscriptedAnswer.reset(); }
    // Answers of the next file and folder dialogs (nullopt: the user cancels).
    void AnswerFileDialog(std::optional<FileDialogAnswer> answer) {
        m_FileAnswers.push_back(std::move(answer));
    }
    void AnswerFolderDialog(std::optional<std::string> answer) {
        m_FolderAnswers.push_back(std::move(answer));
    }
    void SetShellOpenResult(bool result) { m_ShellResult = result; }

    std::vector<MessageBoxCall>& messageBoxes; // every box shown (owner, text, caption, style)
    std::vector<UINT> beeps;
    std::vector<FileDialogCall> fileDialogs;
    std::vector<FolderDialogCall> folderDialogs;
    std::vector<ShellOpenCall> shellOpens;
    std::vector<HelpCall> helpCalls;
    int waitCursorDepth = 0;
    int waitCursorRequests = 0;

    bool AllAnswersUsed() const {
        return m_Boxes.AllAnswersUsed() && m_FileAnswers.empty() && m_FolderAnswers.empty();
    }

    void Beep(UINT type) override { beeps.push_back(type); }
    std::optional<FileDialogAnswer> AskFileName(const FileDialogCall& call) override;
    std::optional<std::string> AskFolder(const FolderDialogCall& call) override;
    bool ShellOpen(const ShellOpenCall& call) override;
    bool ShowHelp(const HelpCall& call) override;
    void SetWaitCursor(bool on) override;

private:
    testsupport::ScriptedMessageBoxes m_Boxes;
    std::deque<std::optional<FileDialogAnswer>> m_FileAnswers;
    std::deque<std::optional<std::string>> m_FolderAnswers;
    bool m_ShellResult = true;
    ScopedServices m_Installed; // last: removed first
};

} // namespace platform::ui::test
