/*
 * Records every message box request and answers it from a first-in, first-out queue of scripted
 * answers; beyond the script it answers unscriptedAnswer, or fails the test and answers IDCANCEL.
 */
#include "testsupport/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

namespace testsupport {

ScriptedMessageBoxes::ScriptedMessageBoxes()
    : m_Handler([this](const platform::MessageBoxRequest& request) { return Show(request); }) {}

void ScriptedMessageBoxes::Answer(int answer) {
    m_Answers.push_back([answer](const platform::MessageBoxRequest&) { return answer; });
}

void ScriptedMessageBoxes::Answer(Answerer answer) {
    m_Answers.push_back(std::move(answer));
}

int ScriptedMessageBoxes::Show(const platform::MessageBoxRequest& request) {
    // Recorded before answering, so unscripted boxes appear in shown too.
    shown.push_back(request);
    if (m_Answers.empty()) {
        if (unscriptedAnswer)
            return *unscriptedAnswer;
        ADD_FAILURE() << "unexpected message box: \"" << request.text << "\" (caption \"" << request.caption
                      << "\")";
        return platform::MsgBox_IdCancel;
    }
    // The answer leaves the queue before it runs, so a box it opens itself takes the next scripted
    // answer.
    const Answerer answer = std::move(m_Answers.front());
    m_Answers.pop_front();
    return answer(request);
}

} // namespace testsupport
