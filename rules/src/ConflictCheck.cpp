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

// What the check found for a pair: whether it conflicts, the two values, and how the check answers it.
enum class ConflictAnswerT { None, MixedSizeWarning, MixedSizeOnlyWarning, Question };
struct ConflictFound {
    ConflictAnswerT answer = ConflictAnswerT::None;
    std::string valueA;
    std::string valueB;
    std::string replacement;     // the value the question offers (key B's; key A's for mixed sizes)
    std::string replacementText; // its display text
};

// The pair judged on the record, as CheckOptionConflict answers it (defaults present).
ConflictFound FindConflict(const ddb::CPrintOption* record, const ddb::CPrintOption* defaults,
                           std::string_view keyA, std::string_view keyB, PrinterModelT model) {
    ConflictFound found;
    if (record == nullptr || CanCheckOptionConflict(record, keyA, keyB, model) == 0)
        return found;
    found.valueA = GetOptionValue(record, keyA, model);
    found.valueB = GetOptionValue(record, keyB, model);
    if (OptionConflictRules(record, keyA, keyB, found.valueA, found.valueB, model) != 1 &&
        OptionConflictRules(record, keyB, keyA, found.valueB, found.valueA, model) != 1)
        return found;
    const bool mixedSizeOn = KeyIs(keyB, "OUT_SMX") && found.valueB == "1";
    if (mixedSizeOn && !MixedSizeValue(keyA).empty()) {
        // Key A is what must give way: name the value it takes for mixed-size documents.
        found.replacement = MixedSizeValue(keyA);
        found.replacementText = ValueDisplayText(keyA, found.replacement, model);
    } else {
        found.replacement = GetConflictReplacementValue(record, defaults, keyB, model);
        found.replacementText = ValueDisplayText(keyB, found.replacement, model);
    }
    found.answer = mixedSizeOn                                     ? ConflictAnswerT::MixedSizeWarning
                   : KeyIs(keyB, "OUT_SMX") && found.valueB == "0" ? ConflictAnswerT::MixedSizeOnlyWarning
                                                                   : ConflictAnswerT::Question;
    return found;
}

// Whether key B takes the replacement on the record: a replacement that leaves key B as it is (the text form
// of the value written equals the value before) resolves nothing.
bool ReplacementChangesKeyB(const ddb::CPrintOption& record, const ConflictFound& found,
                            std::string_view keyB, PrinterModelT model) {
    ddb::CPrintOption replaced = record;
    SetOptionValue(&replaced, found.replacement, keyB);
    return GetOptionValue(&replaced, keyB, model) != found.valueB;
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
    const ConflictFound found = FindConflict(record, defaults, keyA, keyB, model);
    if (found.answer == ConflictAnswerT::None)
        return CONFLICT_NONE;
    // Without defaults there is nothing to offer: the conflicting change is refused, silently.
    if (defaults == nullptr)
        return CONFLICT_DECLINED;

    const std::string captionA = GetOptionCaption(keyA);
    const std::string captionB = GetOptionCaption(keyB);
    const std::string textA = ValueDisplayText(keyA, found.valueA, model);
    const std::string textB = ValueDisplayText(keyB, found.valueB, model);
    switch (found.answer) {
        case ConflictAnswerT::MixedSizeWarning:
            platform::ShowMessageBox(
                platform::FormatPositional(platform::LoadResString(IDS_CONFLICT_MIXED_SIZE),
                                           {captionA, textA, captionB, textB, found.replacementText}),
                kMessageStyle | platform::MsgBox_Ok);
            return CONFLICT_DECLINED;
        case ConflictAnswerT::MixedSizeOnlyWarning:
            platform::ShowMessageBox(platform::LoadResString(IDS_CONFLICT_MIXED_ONLY),
                                     kMessageStyle | platform::MsgBox_Ok);
            return CONFLICT_DECLINED;
        case ConflictAnswerT::None:
        case ConflictAnswerT::Question:
            break;
    }
    const std::string text =
        platform::FormatPositional(platform::LoadResString(IDS_CONFLICT_QUESTION),
                                   {captionA, textA, captionB, textB, found.replacementText});
    if (platform::ShowMessageBox(text, kMessageStyle | platform::MsgBox_OkCancel) != platform::MsgBox_IdOk)
        return CONFLICT_DECLINED;
    // An answer that would leave key B as it is resolves nothing: the change is refused and the record kept.
    if (!ReplacementChangesKeyB(*record, found, keyB, model))
        return CONFLICT_DECLINED;
    SetOptionValue(record, found.replacement, keyB);
    return CONFLICT_RESOLVED;
}

ConflictOfferT PeekOptionConflict(const ddb::CPrintOption* record, const ddb::CPrintOption* defaults,
                                  std::string_view keyA, std::string_view keyB, PrinterModelT model) {
    const ConflictFound found = FindConflict(record, defaults, keyA, keyB, model);
    if (found.answer == ConflictAnswerT::None)
        return ConflictOfferT::None;
    return defaults != nullptr && found.answer == ConflictAnswerT::Question &&
                   ReplacementChangesKeyB(*record, found, keyB, model)
               ? ConflictOfferT::Replacement
               : ConflictOfferT::Refusal;
}
