#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(MessageBox, ATestHandlerAnswersAndSeesTheRequest) {
    std::vector<platform::MessageBoxRequest> seen;
    platform::SetMessageBoxHandlerForTest([&](const platform::MessageBoxRequest& request) {
        seen.push_back(request);
        return static_cast<int>(platform::MsgBox_IdCancel);
    });
    const int answer = platform::ShowMessageBox(
        "text", platform::MsgBox_OkCancel | platform::MsgBox_IconWarning | platform::MsgBox_DefButton2,
        "cap");
    platform::SetMessageBoxHandlerForTest({});
    EXPECT_EQ(answer, platform::MsgBox_IdCancel);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "text");
    EXPECT_EQ(seen[0].caption, "cap");
    EXPECT_EQ(seen[0].style, 0x131u);
}

TEST(MessageBox, StyleValuesAreThePlatformOnes) {
    static_assert(platform::MsgBox_OkCancel == 1 && platform::MsgBox_IconError == 0x10 &&
                  platform::MsgBox_IconWarning == 0x30 && platform::MsgBox_DefButton2 == 0x100);
    static_assert(platform::MsgBox_IdOk == 1 && platform::MsgBox_IdCancel == 2);
    SUCCEED();
}

} // namespace
