#pragma once
// The ordered list of texts that choice lists and name lists fill: texts in the process code page, appended
// at the tail.
#include <string>
#include <vector>

namespace catalog {

using StringList = std::vector<std::string>;

} // namespace catalog
