/*
 * Stands in for the UI services in tests. Every call is recorded in a public list, then answered
 * from answer queues filled beforehand or from fixed results.
 */
#include "platform/ui/test/ScriptedServices.h"

#include <gtest/gtest.h>

namespace platform::ui::test {

std::optional<FileDialogAnswer> ScriptedServices::AskFileName(const FileDialogCall& call) {
    // Recorded before the queue check, so an unexpected dialog still shows in fileDialogs.
    fileDialogs.push_back(call);
    if (m_FileAnswers.empty()) {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    auto answer = std::move(m_FileAnswers.front());
    m_FileAnswers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedServices::AskFolder(const FolderDialogCall& call) {
    folderDialogs.push_back(call);
    if (m_FolderAnswers.empty()) {
        ADD_FAILURE() << "unexpected folder dialog";
        return std::nullopt;
    }
    auto answer = std::move(m_FolderAnswers.front());
    m_FolderAnswers.pop_front();
    return answer;
}

// Answers whatever m_ShellResult holds, so a test can script a failing open.
bool ScriptedServices::ShellOpen(const ShellOpenCall& call) {
    shellOpens.push_back(call);
    return m_ShellResult;
}

bool ScriptedServices::ShowHelp(const HelpCall& call) {
    helpCalls.push_back(call);
    return true;
}

// The depth follows on/off pairs and goes below zero on an unmatched off. waitCursorRequests
// counts every on.
void ScriptedServices::SetWaitCursor(bool on) {
    if (on) {
        ++waitCursorDepth;
        ++waitCursorRequests;
    } else {
        --waitCursorDepth;
    }
}

} // namespace platform::ui::test
