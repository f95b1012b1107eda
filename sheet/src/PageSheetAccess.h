#pragma once
// How the page framework reaches the open sheet: only through g_PrintOptionPropSheet. Without a sheet the
// pages answer as in printer mode.
#include "sheet/PrintOptionPropSheet.h"

namespace pageaccess {

inline CPrintOptionPropSheet* Sheet() {
    return g_PrintOptionPropSheet;
}

inline int SheetMode() {
    return Sheet() != nullptr ? static_cast<int>(Sheet()->m_SheetMode) : SheetMode_Printer;
}

} // namespace pageaccess
