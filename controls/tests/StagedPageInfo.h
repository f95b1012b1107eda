#pragma once
// The printer page-information file as a test program's own copy. The store reads its file with no sharing,
// so test programs running side by side must not open the same file: each reads a copy in its own folder.
// Any message box raised meanwhile fails the test instead of waiting for a person.
#include "platform/MessageBox.h"
#include "testsupport/TestData.h"

#include <gtest/gtest.h>

#include <string>

// The test program's own copy of data/<relative> (made on first use, under the file's own name).
inline std::string StagedDataFile(const std::string& relative) {
    const std::string copy = testsupport::TestTempDir() + "/" + relative.substr(relative.rfind('/') + 1);
    const std::string bytes = testsupport::ReadAll(copy);
    if (bytes.empty()) {
        EXPECT_TRUE(testsupport::WriteAll(copy, testsupport::ReadAll(testsupport::TestDataPath(relative))));
    }
    return copy;
}

inline std::string StagedPrinterPageInfo() {
    return StagedDataFile("pageinfo/POptUI_PageInfo_Printer");
}

// Answers every message box with OK and records it as a failure.
class ScopedNoMessageBoxes {
public:
    ScopedNoMessageBoxes()
        : m_Handler([](const platform::MessageBoxRequest& box) {
              ADD_FAILURE() << "message box: " << box.text;
              return static_cast<int>(platform::MsgBox_IdOk);
          }) {}

private:
    platform::ScopedMessageBoxHandler m_Handler;
};
