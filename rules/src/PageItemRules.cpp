// The page-information item rules: mode gates, the lists of cells 20, 23 and 32, the condition language of
// cell 29 and the dependency entry of cell 30.
#include "rules/PageItemRules.h"

#include "device/LayoutMode.h"
#include "optionmodel/OptionFlags.h"
#include "optionmodel/OptionValues.h"
#include "optionmodel/TextUtilities.h"
#include "platform/CodePage.h"

#include <string>

namespace rules {
namespace {

constexpr std::string_view kListSeparator = "::";
constexpr std::string_view kFullWidthColon = "\x81\x46"; // "：" in the process code page
constexpr std::string_view kCollateKey = "OUT_COLT";
constexpr std::string_view kColourModeKey = "CL_CMODE";
constexpr int kExtraQualityPageType = 19;

// Accepts one optional sign followed by at least one digit. A sign alone or empty text is refused,
// and blanks are not skipped here.
bool IsIntegerText(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Calls visit(token) for each token of an escaped "::" list until it answers true or the list ends; an empty
// token ends the list. Answers whether a visit answered true.
template <class Visit> bool AnyToken(std::string_view list, Visit visit) {
    // The list is copied because SplitEscapedToken takes each token off the front of rest. An
    // empty token stops the walk, so a token after an empty one is never visited.
    std::string rest(list);
    for (;;) {
        const std::string token = SplitEscapedToken(rest, kListSeparator);
        if (token.empty())
            return false;
        if (visit(std::string_view(token)))
            return true;
    }
}

// The first token of a condition (its key).
std::string FirstToken(std::string_view condition) {
    std::string rest(condition);
    return SplitEscapedToken(rest, kListSeparator);
}

// True only in sheet mode 4 with colour mode 0, the special colour kind flag set and the record's
// CL_CMODE flag at 1. In that case the colour kind stands in for the colour mode.
bool BuildOptColourKindRule(const ItemRuleInputs& inputs) {
    return inputs.sheetMode == 4 && inputs.colourMode == 0 && inputs.colourKindSpecial &&
           GetOptionFlag(inputs.record, kColourModeKey) == 1;
}

} // namespace

bool UsesForceWriteColumn(int sheetMode) noexcept {
    return sheetMode == 3 || sheetMode == 4 || sheetMode == 11;
}

bool UsesLumpColumn(int sheetMode) noexcept {
    return sheetMode == 7 || sheetMode == 8 || sheetMode == 10;
}

bool HasCheckColumn(int sheetMode) noexcept {
    return UsesForceWriteColumn(sheetMode) || UsesLumpColumn(sheetMode);
}

bool IsJobMode(int sheetMode) noexcept {
    return sheetMode > 1;
}

// Sheet modes 3 and 11 follow the template box and mode 4 follows the build box. Other modes have
// no force-write box.
bool WantsForceWriteBox(int sheetMode, int templateBoxId, int buildBoxId) noexcept {
    if (sheetMode == 3 || sheetMode == 11)
        return templateBoxId == 1;
    if (sheetMode == 4)
        return buildBoxId == 1;
    return false;
}

// A reference of 1 means the item's own control, and a larger reference is used as the control id
// itself; both get CheckBoxIdOffset added. A reference of 0 or below answers 0. Example:
// LumpCheckRef 1 with ControlId 1200 gives 1200 + CheckBoxIdOffset.
int LumpBoxIdOf(const PageInfoItem& item) noexcept {
    if (item.LumpCheckRef == 1)
        return item.ControlId + CheckBoxIdOffset;
    if (item.LumpCheckRef > 1)
        return item.LumpCheckRef + CheckBoxIdOffset;
    return 0;
}

int EffectiveColourMode(const ItemRuleInputs& inputs) noexcept {
    return BuildOptColourKindRule(inputs) ? inputs.colourKind : inputs.colourMode;
}

// An empty list matches any mode. Entry 5 also matches any mode; other entries match once mapped
// through ColorModeEntryToValue.
bool MatchesColourModes(std::string_view list, int colourMode) {
    if (list.empty())
        return true;
    return AnyToken(list, [colourMode](std::string_view token) {
        const int entry = ParsePageInfoInt(token);
        return entry == 5 || ColorModeEntryToValue(entry) == colourMode;
    });
}

bool MatchesPrinterModel(std::string_view list, PrinterModelT model) {
    if (list.empty())
        return true;
    return AnyToken(list, [model](std::string_view token) { return ParsePageInfoInt(token) == model; });
}

// Unlike the other lists, this one is split on a plain "::" with no escapes and its tokens are
// trimmed. Tokens that are not integers are skipped instead of ending the match.
bool ListContainsSheetId(std::string_view list, int hostId) {
    while (!list.empty()) {
        const std::size_t end = list.find(kListSeparator);
        const std::string_view token = platform::TrimBlanks(list.substr(0, end));
        if (IsIntegerText(token) && ParsePageInfoInt(token) == hostId)
            return true;
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + kListSeparator.size());
    }
    return false;
}

// A condition takes one of three forms. LayoutModeConditionKey::m1::m2 matches the record's layout
// mode, key::v1::v2 matches the option's value text, and a bare key answers the option's value as
// a number. Example: "OUT_COLT::1::2" answers 1 when OUT_COLT reads "2". An empty condition
// answers 0.
int EvaluateCondition(const ItemRuleInputs& inputs, int pageType, std::string_view condition) {
    if (inputs.layoutConditions && condition.find(LayoutModeConditionKey) != std::string_view::npos) {
        std::string rest(condition);
        // The layout key must be the first token, not just appear somewhere in the text.
        if (SplitEscapedToken(rest, kListSeparator) != LayoutModeConditionKey)
            return 0;
        const int mode = CLayoutMode::GetLayoutMode(inputs.record);
        return AnyToken(rest, [mode](std::string_view token) { return ParsePageInfoInt(token) == mode; }) ? 1
                                                                                                          : 0;
    }
    if (condition.find(kListSeparator) != std::string_view::npos) {
        std::string rest(condition);
        const std::string key = SplitEscapedToken(rest, kListSeparator);
        if (key.empty())
            return 0;
        const std::string value = GetOptionValueEx(inputs.record, key, inputs.printerModel);
        // While the colour kind rule holds, a CL_CMODE condition on any page type but
        // kExtraQualityPageType answers from its first value alone: 1 when that value parses as
        // non-zero.
        if (key == kColourModeKey && pageType != kExtraQualityPageType && BuildOptColourKindRule(inputs)) {
            const std::string first = SplitEscapedToken(rest, kListSeparator);
            return !first.empty() && ParsePageInfoInt(first) != 0 ? 1 : 0;
        }
        // The comparison is on exact text, so a token "01" does not match a value "1".
        return AnyToken(rest, [&value](std::string_view token) { return token == value; }) ? 1 : 0;
    }
    if (condition.empty())
        return 0;
    return ParsePageInfoInt(GetOptionValueEx(inputs.record, condition, inputs.printerModel));
}

// Reads "kind?ifTrue:ifFalse"; for example "2?1:0" gives kind 2, true value 1 and false value 0.
// Without a '?', both the kind and the values are parsed from the whole entry. Without a ':', the
// false value keeps its default.
DependencyEntry ParseDependencyEntry(std::string_view entry) {
    DependencyEntry result;
    const std::size_t question = entry.find('?');
    result.kind = ParsePageInfoInt(entry.substr(0, question));
    const std::string_view values = question == std::string_view::npos ? entry : entry.substr(question + 1);
    const std::size_t colon = values.find(':');
    result.valueIfTrue = ParsePageInfoInt(values.substr(0, colon));
    if (colon != std::string_view::npos)
        result.valueIfFalse = ParsePageInfoInt(values.substr(colon + 1));
    return result;
}

bool IsDependencyUsed(const PageInfoItem& item) noexcept {
    return !item.Conditions[0].empty() && !item.DependencyRule.empty() && item.Visibility != 0;
}

// Walks the conditions up to the first empty one; the first non-zero result sets met and is kept
// as heldValue. After that, the walk goes on only to see whether a condition names OUT_COLT. For
// the Evaluate kind the held result is the value. For other kinds, sheet mode 1 with an OUT_COLT
// condition counts as met, and met picks valueIfTrue or valueIfFalse.
DependencyState EvaluateItemDependency(const ItemRuleInputs& inputs, const PageInfoItem& item, int pageType) {
    DependencyState state;
    if (!IsDependencyUsed(item))
        return state;
    state.used = true;
    const DependencyEntry entry = ParseDependencyEntry(item.DependencyRule);
    state.kind = entry.kind;
    bool namesCollate = false;
    for (const std::string& condition : item.Conditions) {
        if (condition.empty())
            break;
        namesCollate = namesCollate || FirstToken(condition) == kCollateKey;
        if (state.met)
            continue; // only the OUT_COLT test looks further
        const int result = EvaluateCondition(inputs, pageType, condition);
        if (result != 0) {
            state.met = true;
            state.heldValue = result;
        }
    }
    if (entry.kind == ItemDependency_Evaluate) {
        state.value = state.heldValue;
        return state;
    }
    if (inputs.sheetMode == 1 && namesCollate)
        state.met = true;
    state.value = state.met ? entry.valueIfTrue : entry.valueIfFalse;
    return state;
}

// An unused dependency answers 0, and the Evaluate kind answers its held result. With a control,
// the answer is whether a condition was met. Without one, Position maps any non-zero value to 1,
// Visibility maps 0 and 2 to 0 and other values to 1, and other kinds pass the value through.
int DependencyResult(const DependencyState& state, bool withControl) noexcept {
    if (!state.used)
        return 0;
    if (state.kind == ItemDependency_Evaluate)
        return state.heldValue;
    if (withControl)
        return state.met ? 1 : 0;
    switch (state.kind) {
        case ItemDependency_Position:
            return state.value != 0 ? 1 : 0;
        case ItemDependency_Visibility:
            return state.value != 0 && state.value != 2 ? 1 : 0;
        default:
            return state.value;
    }
}

// A non-strict check counts an item with no group caption as a member. Otherwise the head's
// caption, minus a leading full-width colon, must appear somewhere in the item's group caption.
bool IsGroupMember(const PageInfoItem& head, const PageInfoItem& item, bool strict) {
    if (!strict && item.GroupCaption.empty())
        return true;
    std::string_view caption = head.Caption;
    if (caption.starts_with(kFullWidthColon))
        caption.remove_prefix(kFullWidthColon.size());
    return item.GroupCaption.find(caption) != std::string::npos;
}

} // namespace rules
