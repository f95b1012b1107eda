#pragma once
// Golden data of the option record, built from the layout and order tables independently of this code.
#include "testsupport/TestData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace optionmodel_test {

inline std::vector<std::uint8_t> ReadGoldenBytes(const std::string& name) {
    const std::string bytes = testsupport::ReadAll(testsupport::TestDataPath("golden/optionmodel/" + name));
    return {bytes.begin(), bytes.end()};
}

inline std::string ReadGoldenText(const std::string& name) {
    return testsupport::ReadAll(testsupport::TestDataPath("golden/optionmodel/" + name));
}

} // namespace optionmodel_test
