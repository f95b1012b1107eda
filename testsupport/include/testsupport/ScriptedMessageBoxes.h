#pragma once
// Answers every message box of the process by script while it lives (platform::ShowMessageBox and, on
// Windows, the window layer's AppMessageBox) and records what was asked. A box that nobody scripted fails the
// test and answers IDCANCEL (2), unless the test set an answer for unscripted boxes; so a test never waits for
// a person.
#include "platform/MessageBox.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

class ScriptedMessageBoxes {
public:
    using Answerer = std::function<int(const platform::MessageBoxRequest&)>;

    ScriptedMessageBoxes();
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

    // Answers of the next boxes, in order. A function answer may act (e.g. inspect the owner).
    void Answer(int answer);
    void Answer(Answerer answer);
    bool AllAnswersUsed() const { return m_Answers.empty(); }

    std::vector<platform::MessageBoxRequest> shown;
    // When set, the answer of a box beyond the script, which is then no failure.
    std::optional<int> unscriptedAnswer;

private:
    int Show(const platform::MessageBoxRequest& request);

    std::deque<Answerer> m_Answers;
    platform::ScopedMessageBoxHandler m_Handler; // last: removed before the script goes
};

} // namespace testsupport
