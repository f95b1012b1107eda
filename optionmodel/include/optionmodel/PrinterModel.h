#pragma once
// The printer model type: which printer family a record, a list of allowed values or a geometry belongs to.
// Types 1 to 20 are known; a function that does not name a type uses its default for it.
#include <cstdint>

using PrinterModelT = std::int32_t;
