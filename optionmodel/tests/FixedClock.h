#pragma once
// The fixed wall-clock time of the log tests: 1 February, 09:05:03.007 (a log line header reads
// "0201.090503007").
#include "platform/Time.h"

namespace optionmodel_test {

inline platform::LocalTime FirstOfFebruary() {
    platform::LocalTime t;
    t.month = 2;
    t.day = 1;
    t.hour = 9;
    t.minute = 5;
    t.second = 3;
    t.milliseconds = 7;
    return t;
}

} // namespace optionmodel_test
