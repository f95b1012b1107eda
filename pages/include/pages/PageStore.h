#pragma once
// What the option pages share beyond the page base.
#include "sheet/PrintOptionPropPage.h"

#include <string_view>

namespace pages {

// The bulk-edit store of the binding rows: each row whose control's check-column box is ticked writes the
// value its control shows (no exchange with the controls first).
void StoreCheckedBindings(CPrintOptionPropPage& page, ddb::CPrintOption* record);

// The integer of an option of the record (-1 for an unset or unknown one).
int RecordValue(const ddb::CPrintOption* record, std::string_view key);
void WriteRecordValue(ddb::CPrintOption* record, std::string_view key, int value);

// The registration of every page class of this folder with the sheet's page registry (the settings library
// calls it once when it starts).
void RegisterOptionPages();

} // namespace pages
