/*
 * Tests the message-box hook. A scoped handler takes over ShowMessageBox, sees each request and
 * gives the answer, and nested handlers stack so the inner one wins until it ends. Scripted boxes
 * give queued values or functions in order and record each request shown.
 */
#include "platform/MessageBox.h"
#include "testsupport/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MessageBox, ATestHandlerAnswersAndSeesTheRequest) {
    std::vector<platform::MessageBoxRequest> seen;
    int answer = 0;
    {
        const platform::ScopedMessageBoxHandler handler([&](const platform::MessageBoxRequest& request) {
            seen.push_back(request);
            // Answering Cancel proves that the handler's value, not a real dialog, reaches the
            // caller.
            return static_cast<int>(platform::MsgBox_IdCancel);
        });
        answer = platform::ShowMessageBox(
            "text", platform::MsgBox_OkCancel | platform::MsgBox_IconWarning | platform::MsgBox_DefButton2,
            "cap");
        // While this inner handler lives, requests go to it and not to the outer one, so seen
        // keeps only one entry.
        const platform::ScopedMessageBoxHandler inner([](const platform::MessageBoxRequest&) {
            return static_cast<int>(platform::MsgBox_IdYes);
        });
        EXPECT_EQ(platform::ShowMessageBox("inner", platform::MsgBox_YesNo), platform::MsgBox_IdYes);
    }
    EXPECT_EQ(answer, platform::MsgBox_IdCancel);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "text");
    EXPECT_EQ(seen[0].caption, "cap");
    // 0x131 is OK/Cancel 0x1 ORed with the warning icon 0x30 and the second default button 0x100.
    EXPECT_EQ(seen[0].style, 0x131u);
}

// The handler that ends puts back the one before it, so an inner override never leaves the outer one gone.
TEST(MessageBox, ScriptedBoxesAnswerInOrderAndPutBackTheHandlerBefore) {
    testsupport::ScriptedMessageBoxes outer;
    // Requests beyond the script get this answer.
    outer.unscriptedAnswer = platform::MsgBox_IdOk;
    {
        testsupport::ScriptedMessageBoxes inner;
        inner.Answer(platform::MsgBox_IdNo);
        // A function answer decides from the request; here the text picks Yes or No.
        inner.Answer([](const platform::MessageBoxRequest& request) {
            return request.text == "second" ? int{platform::MsgBox_IdYes} : int{platform::MsgBox_IdNo};
        });
        EXPECT_EQ(platform::ShowMessageBox("first", platform::MsgBox_YesNo), platform::MsgBox_IdNo);
        EXPECT_EQ(platform::ShowMessageBox("second", platform::MsgBox_YesNo), platform::MsgBox_IdYes);
        // The two boxes used both queued answers.
        EXPECT_TRUE(inner.AllAnswersUsed());
        ASSERT_EQ(inner.shown.size(), 2u);
        EXPECT_EQ(inner.shown[1].style, unsigned{platform::MsgBox_YesNo});
    }
    // Once inner ends, the outer scripted handler is back and gives its unscripted Ok.
    EXPECT_EQ(platform::ShowMessageBox("third", platform::MsgBox_OkCancel), platform::MsgBox_IdOk);
    ASSERT_EQ(outer.shown.size(), 1u);
    EXPECT_EQ(outer.shown[0].text, "third");
}

// The static_asserts tie the named constants to the Win32 MB_ and ID values, and the Windows build
// passes the style straight to MessageBoxA.
TEST(MessageBox, StyleValuesAreThePlatformOnes) {
    static_assert(platform::MsgBox_OkCancel == 1 && platform::MsgBox_IconError == 0x10 &&
                  platform::MsgBox_IconWarning == 0x30 && platform::MsgBox_DefButton2 == 0x100);
    static_assert(platform::MsgBox_IdOk == 1 && platform::MsgBox_IdCancel == 2);
    SUCCEED();
}

} // namespace
