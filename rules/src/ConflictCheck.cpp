#include "rules/ConflictCheck.h"

#include "rules/Availability.h"
#include "rules/ConflictRules.h"
#include "rules/SheetContext.h"

#include "catalog/OptionDisplayText.h"
#include "device/PageInfo.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "platform/MessageBox.h"
#include "platform/MessageFormat.h"
#include "platform/Strings.h"

#include <array>
#include <string>

namespace {

constexpr unsigned kMessageStyle = platform::MsgBox_IconWarning | platform::MsgBox_DefButton2;

// How a value is named in the messages: its display text without record context (colour mode -1, length
// unit 1).
std::string ValueDisplayText(std::string_view key, const std::string& value, PrinterModelT model) {
    return GetOptionDisplayText(value, key, model, -1, nullptr, 1);
}

bool IsBulkEditMode(int mode) {
    return mode == SheetMode_JobBulkEdit || mode == SheetMode_BuildBulkEdit ||
           mode == SheetMode_OneBitBulkEdit;
}

// In build-option mode an option governed by a common-setting box (CommonCheckRef 1 or more) whose flag is
// clear in the record is not part of the common setting: it is not checked.
bool IsOutsideCommonSetting(const CPageInfo& store, const ddb::CPrintOption* record, std::string_view key) {
    return store.FindItemByKey(key).CommonCheckRef >= 1 && GetOptionFlag(record, key) == 1;
}

// The value that key A takes for mixed-size documents, when key B is the mixed-size switch that is on.
std::string_view MixedSizeValue(std::string_view keyA) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 4> values = {{
        {"OUT_STPL", "36"},
        {"OUT_PNCH", "13"},
        {"OUT_FOLD", "12"},
        {"PG_PSIZE", "0"},
    }};
    for (const auto& [key, value] : values)
        if (KeyIs(keyA, key))
            return value;
    return {};
}

} // namespace

int CanCheckOptionConflict(const ddb::CPrintOption* record, std::string_view keyA, std::string_view keyB,
                           PrinterModelT model) {
    const ISheetContext* sheet = rules::GetSheetContext();
    const int mode = sheet != nullptr ? sheet->GetSheetMode() : SheetMode_Printer;
    if (sheet != nullptr && sheet->GetNoConflictCheck() != 0)
        return 0;
    if (sheet != nullptr && IsBulkEditMode(mode) &&
        !(sheet->IsOptionChecked(keyA) && sheet->IsOptionChecked(keyB)))
        return 0;
    if (mode == SheetMode_BuildOpt) {
        if (const CPageInfo* store = CPageInfo::GetInstance(GetSheetPageInfoName()); store != nullptr) {
            if (IsOutsideCommonSetting(*store, record, keyA) || IsOutsideCommonSetting(*store, record, keyB))
                return 0;
        }
    }
    return IsOptionAvailable(record, keyA, model, mode) == 1 &&
                   IsOptionAvailable(record, keyB, model, mode) == 1
               ? 1
               : 0;
}

ConflictResultT CheckOptionConflict(ddb::CPrintOption* record, const ddb::CPrintOption* defaults,
                                    std::string_view keyA, std::string_view keyB, PrinterModelT model) {
    if (record == nullptr || CanCheckOptionConflict(record, keyA, keyB, model) == 0)
        return CONFLICT_NONE;
    const std::string valueA = GetOptionValue(record, keyA, model);
    const std::string valueB = GetOptionValue(record, keyB, model);
    const bool conflict = OptionConflictRules(record, keyA, keyB, valueA, valueB, model) == 1 ||
                          OptionConflictRules(record, keyB, keyA, valueB, valueA, model) == 1;
    if (!conflict)
        return CONFLICT_NONE;
    // Without defaults there is nothing to offer: the conflicting change is refused, silently.
    if (defaults == nullptr)
        return CONFLICT_DECLINED;

    const std::string captionA = GetOptionCaption(keyA);
    const std::string captionB = GetOptionCaption(keyB);
    const std::string textA = ValueDisplayText(keyA, valueA, model);
    const std::string textB = ValueDisplayText(keyB, valueB, model);

    const bool mixedSizeOn = KeyIs(keyB, "OUT_SMX") && valueB == "1";
    std::string replacement;
    std::string replacementText;
    if (mixedSizeOn && !MixedSizeValue(keyA).empty()) {
        // Key A is what must give way: name the value it takes for mixed-size documents.
        replacement = MixedSizeValue(keyA);
        replacementText = ValueDisplayText(keyA, replacement, model);
    } else {
        replacement = GetConflictReplacementValue(record, defaults, keyB, model);
        replacementText = ValueDisplayText(keyB, replacement, model);
    }

    if (mixedSizeOn) {
        const std::string text =
            platform::FormatPositional(platform::LoadResString(IDS_CONFLICT_MIXED_SIZE),
                                       {captionA, textA, captionB, textB, replacementText});
        platform::ShowMessageBox(text, kMessageStyle | platform::MsgBox_Ok);
        return CONFLICT_DECLINED;
    }
    if (KeyIs(keyB, "OUT_SMX") && valueB == "0") {
        platform::ShowMessageBox(platform::LoadResString(IDS_CONFLICT_MIXED_ONLY),
                                 kMessageStyle | platform::MsgBox_Ok);
        return CONFLICT_DECLINED;
    }
    const std::string text = platform::FormatPositional(platform::LoadResString(IDS_CONFLICT_QUESTION),
                                                        {captionA, textA, captionB, textB, replacementText});
    if (platform::ShowMessageBox(text, kMessageStyle | platform::MsgBox_OkCancel) != platform::MsgBox_IdOk)
        return CONFLICT_DECLINED;
    // An answer that would leave key B as it is resolves nothing: the change is refused and the record kept.
    const ddb::CPrintOption before = *record;
    SetOptionValue(record, replacement, keyB);
    if (GetOptionValue(record, keyB, model) == valueB) {
        *record = before;
        return CONFLICT_DECLINED;
    }
    return CONFLICT_RESOLVED;
}
