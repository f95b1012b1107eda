/*
 * Builds a list row's entries for OUT_IMPGS, pairing each allowed value with its text for the
 * binding's printer model.
 */
#include "ImpositionLists.h"

#include "catalog/AllowedValues.h"
#include "catalog/ValueTexts.h"

namespace pages {

sheet::ValueList PageNumberFileList(sheet::ListSource& source) {
    const PrinterModelT model = source.GetBindingEnv().printerModel;
    OptionValueList values;
    GetAllowedValues_OUT_IMPGS(values);
    sheet::ValueList list;
    for (int value : values) {
        list.values.push_back(value);
        // Texts stay index-aligned with values: one push to each per allowed value.
        list.texts.push_back(GetValueText_OUT_IMPGS(value, model));
    }
    return list;
}

} // namespace pages
