#include "pages/PageStore.h"

#include "device/PageInfo.h"
#include "optionmodel/OptionValues.h"

#include <string>

namespace pages {

void StoreCheckedBindings(CPrintOptionPropPage& page, ddb::CPrintOption* record) {
    if (record == nullptr)
        return;
    const sheet::BindingEnv env = page.GetBindingEnv();
    for (const sheet::PageBinding& binding : page.GetBindings())
        if (page.IsControlLumpChecked(binding.controlId))
            sheet::StoreBinding(binding, page.BindingValue(binding.controlId), *record, env);
}

int RecordValue(const ddb::CPrintOption* record, std::string_view key) {
    if (record == nullptr)
        return -1;
    const std::string text = GetOptionValue(record, key);
    return text.empty() ? -1 : ParsePageInfoInt(text);
}

void WriteRecordValue(ddb::CPrintOption* record, std::string_view key, int value) {
    SetOptionValue(record, std::to_string(value), key);
}

} // namespace pages
