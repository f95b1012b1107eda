#include "platform/ui/test/ScriptedServices.h"

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace platform::ui::test {

ScriptedServices::ScriptedServices() {
    SetServicesForTest(this);
    // Boxes of the portable layers come here too, so one script answers every box of the test.
    platform::SetMessageBoxHandlerForTest([this](const platform::MessageBoxRequest& request) {
        return ShowMessageBox({static_cast<HWND>(const_cast<void*>(request.owner)), request.text,
                               request.caption, request.style});
    });
}

ScriptedServices::~ScriptedServices() {
    platform::SetMessageBoxHandlerForTest(nullptr);
    SetServicesForTest(nullptr);
}

int ScriptedServices::ShowMessageBox(const MessageBoxCall& call) {
    messageBoxes.push_back(call);
    if (m_BoxAnswers.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << call.text << "\" (caption \"" << call.caption
                      << "\")";
        return IDCANCEL;
    }
    auto answer = std::move(m_BoxAnswers.front());
    m_BoxAnswers.pop_front();
    return answer(call);
}

std::optional<FileDialogAnswer> ScriptedServices::AskFileName(const FileDialogCall& call) {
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

bool ScriptedServices::ShellOpen(const ShellOpenCall& call) {
    shellOpens.push_back(call);
    return m_ShellResult;
}

bool ScriptedServices::ShowHelp(const HelpCall& call) {
    helpCalls.push_back(call);
    return true;
}

void ScriptedServices::SetWaitCursor(bool on) {
    if (on) {
        ++waitCursorDepth;
        ++waitCursorRequests;
    } else {
        --waitCursorDepth;
    }
}

} // namespace platform::ui::test
