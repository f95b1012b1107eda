/*
 * Maps finishing values (fold, staple, punch, perfect binding) to preview picture ids through
 * constant tables, and stacks those pictures into layers over a frame. Each lookup returns -1 when
 * no picture fits, and the layer builder drops those. Which staple and punch pictures are used
 * depends on whether the fold is flat or Z. The file also holds helpers for "prefix-value" profile
 * entries, perfect-binding comment line breaks, and the names or output tray codes to mark when
 * hardware is missing.
 */
#include "rules/FinishingPreview.h"

#include "platform/Strings.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>
#include <span>

namespace rules {
namespace {

// A picture for a set of option values (up to three values share one picture).
struct ValuesPicture {
    // Unused slots are zero. FindPicture rejects values of zero or below, so a zero slot never
    // matches.
    std::array<int, 3> values;
    int picture;
};

// The first row that contains the value wins. Example: staple 30 finds the row {9, 30, 31}.
int FindPicture(std::span<const ValuesPicture> table, int value) {
    if (value <= 0)
        return -1;
    const auto it = std::ranges::find_if(table, [value](const ValuesPicture& row) {
        return std::ranges::find(row.values, value) != row.values.end();
    });
    return it == table.end() ? -1 : it->picture;
}

// Folded paper by fold value.
constexpr ValuesPicture kFoldedPaper[] = {
    {{1}, 16108}, {{2}, 16109}, {{3}, 16110}, {{4}, 16111},  {{5}, 16115},
    {{6}, 16107}, {{7}, 16114}, {{8}, 16113}, {{11}, 16182},
};

constexpr ValuesPicture kStaple[] = {
    {{1, 18}, 16132},  {{2, 19}, 16133},  {{3, 20}, 16137},  {{4, 21}, 16138},     {{5, 22}, 16131},
    {{6, 23}, 16136},  {{7, 24}, 16141},  {{8, 25}, 16144},  {{9, 30, 31}, 16128}, {{10, 26}, 16129},
    {{11, 27}, 16134}, {{12, 28}, 16139}, {{13, 29}, 16142}, {{14, 32}, 16130},    {{15, 33}, 16135},
    {{16, 34}, 16140}, {{17, 35}, 16143},
};

// Staple marks on a Z fold whatever its side; staples 1/18 and 4/21 depend on the fold (next table).
constexpr ValuesPicture kStapleZFold[] = {
    {{2, 19}, 16160},  {{3, 20}, 16164},  {{5, 22}, 16157},  {{6, 23}, 16163},  {{7, 24}, 16169},
    {{8, 25}, 16172},  {{10, 26}, 16173}, {{11, 27}, 16161}, {{12, 28}, 16167}, {{13, 29}, 16170},
    {{14, 32}, 16174}, {{15, 33}, 16162}, {{16, 34}, 16168}, {{17, 35}, 16171},
};
struct StapleZFoldBySide {
    std::array<int, 2> staples;
    // These are the pictures for fold 7 and fold 8.
    int fold7, fold8;
};
constexpr StapleZFoldBySide kStapleZFoldBySide[] = {{{1, 18}, 16159, 16158}, {{4, 21}, 16202, 16166}};

// Punch pictures by side: two, four and three holes on flat paper, then the same on a Z fold.
struct PunchPictures {
    std::array<int, 2> punches;
    std::array<int, 3> flat;
    std::array<int, 3> zFold;
};
constexpr PunchPictures kPunch[] = {
    {{1, 9}, {16127, 16117, 16116}, {16149, 16151, 16150}},
    {{2, 10}, {16118, 16120, 16119}, {16152, 16154, 16153}},
    {{3, 11}, {16121, 16123, 16122}, {16155, 16145, 16156}},
    {{4, 12}, {16124, 16126, 16125}, {16146, 16148, 16147}},
};

struct KeyPicture {
    unsigned keyId;
    int picture;
};
constexpr KeyPicture kPerfectBindingPictures[] = {
    {IDS_PB_KEY_LEFT_BOTH, 16227},    {IDS_PB_KEY_LEFT_OUTSIDE, 16230},   {IDS_PB_KEY_LEFT_INSIDE, 16228},
    {IDS_PB_KEY_LEFT_NONE, 16229},    {IDS_PB_KEY_RIGHT_BOTH, 16231},     {IDS_PB_KEY_RIGHT_OUTSIDE, 16234},
    {IDS_PB_KEY_RIGHT_INSIDE, 16232}, {IDS_PB_KEY_RIGHT_NONE, 16233},     {IDS_PB_KEY_TOP_BOTH, 16235},
    {IDS_PB_KEY_TOP_OUTSIDE, 16222},  {IDS_PB_KEY_TOP_INSIDE, 16236},     {IDS_PB_KEY_TOP_NONE, 16237},
    {IDS_PB_KEY_BOTTOM_BOTH, 16223},  {IDS_PB_KEY_BOTTOM_OUTSIDE, 16226}, {IDS_PB_KEY_BOTTOM_INSIDE, 16224},
    {IDS_PB_KEY_BOTTOM_NONE, 16225},  {IDS_PB_KEY_TRIM, 16238},
};

// holeIndex selects the two-, four- or three-hole picture; any other index gives -1. Example:
// punch 10 with holeIndex 1 on flat paper finds the second row and returns 16120.
int PunchPicture(int punch, int holeIndex, bool zFold) {
    if (holeIndex < 0 || holeIndex > 2)
        return -1;
    const auto* it = std::ranges::find_if(kPunch, [punch](const PunchPictures& row) {
        return std::ranges::find(row.punches, punch) != row.punches.end();
    });
    if (it == std::end(kPunch))
        return -1;
    return (zFold ? it->zFold : it->flat)[static_cast<size_t>(holeIndex)];
}

bool IsZFold(int fold) {
    // Only folds 7 and 8 count as Z folds; other folds get a paper picture but no staple or punch
    // layer.
    return fold == 7 || fold == 8;
}

} // namespace

int GetPaperImage(int fold) {
    const int folded = FindPicture(kFoldedPaper, fold);
    // Any fold without a picture, including none (zero or below), shows flat paper.
    return folded == -1 ? kPreviewFlatPaper : folded;
}

int GetStapleImage(int staple) {
    return FindPicture(kStaple, staple);
}

int GetStapleImageForZFold(int staple, int fold) {
    // Staples 1, 18, 4 and 21 give -1 on any fold other than 7 or 8 and are not looked up in
    // kStapleZFold.
    for (const StapleZFoldBySide& row : kStapleZFoldBySide)
        if (std::ranges::find(row.staples, staple) != row.staples.end())
            return fold == 7 ? row.fold7 : fold == 8 ? row.fold8 : -1;
    return FindPicture(kStapleZFold, staple);
}

int GetPunchImage(int punch, int holeIndex) {
    return PunchPicture(punch, holeIndex, false);
}

int GetPunchImageForZFold(int punch, int holeIndex) {
    return PunchPicture(punch, holeIndex, true);
}

int GetPerfectBindingImage(std::string_view key) {
    // The key is compared with each row's loaded resource string in turn, so every call loads the
    // strings again. The first equal string wins.
    for (const KeyPicture& row : kPerfectBindingPictures)
        if (platform::LoadResString(row.keyId) == key)
            return row.picture;
    return -1;
}

std::vector<int> ChooseFinishingPreviewLayers(const FinishingValues& values, int holeIndex,
                                              int perfectBindingImage) {
    // The frame is always the bottom layer. After it comes one of: the conflict picture, the
    // perfect-binding picture, or paper followed by staple and punch. Example: fold 0, staple 1,
    // punch 2 and holeIndex 0 give frame, kPreviewFlatPaper, 16132, 16118.
    std::vector<int> layers{kPreviewFrame};
    auto add = [&layers](int picture) {
        if (picture != -1)
            layers.push_back(picture);
    };
    // Incompatible values show only the conflict marker, whatever else is set.
    if (!AreFinishingValuesCompatible(values)) {
        add(kPreviewConflict);
    } else if (values.perfectBinding > 0) {
        // A perfect-binding picture of -1 leaves only the frame.
        add(perfectBindingImage);
    } else {
        add(GetPaperImage(values.fold));
        if (values.fold <= 0) {
            add(GetStapleImage(values.staple));
            add(GetPunchImage(values.punch, holeIndex));
        } else if (IsZFold(values.fold)) {
            add(GetStapleImageForZFold(values.staple, values.fold));
            add(GetPunchImageForZFold(values.punch, holeIndex));
        }
    }
    return layers;
}

std::string_view ProfileEntryValue(std::string_view entry) {
    // The value is everything after the first dash. Example: "3-abc" gives "abc"; an entry without
    // a dash is returned whole.
    const std::size_t dash = entry.find('-');
    return dash == std::string_view::npos ? entry : entry.substr(dash + 1);
}

std::string ProfileEntryValue(const std::vector<std::string>& list, int n) {
    // n is 1-based, and an n outside the list gives an empty string.
    if (n < 1 || n > static_cast<int>(list.size()))
        return {};
    return std::string(ProfileEntryValue(list[static_cast<std::size_t>(n - 1)]));
}

std::string PerfectBindingCommentText(std::string_view value) {
    constexpr std::string_view kBreak = "#xA";
    std::string text;
    // Each "#xA" becomes CR LF. Example: "a#xAb" gives "a\r\nb".
    for (std::size_t i = 0; i < value.size();) {
        if (value.substr(i, kBreak.size()) == kBreak) {
            text += "\r\n";
            i += kBreak.size();
        } else {
            text += value[i++];
        }
    }
    return text;
}

std::vector<std::string> MarkAllButNone(const std::vector<std::string>& names, std::string_view noneText) {
    // Order is kept, and only entries equal to noneText are dropped.
    std::vector<std::string> marked;
    for (const std::string& name : names)
        if (name != noneText)
            marked.push_back(name);
    return marked;
}

std::vector<std::string> PerfectBindingMarkedNames(const std::vector<std::string>& names,
                                                   const std::vector<std::string>& trims,
                                                   bool hardwareMissing, std::string_view noneText,
                                                   std::string_view trueText) {
    if (hardwareMissing)
        return MarkAllButNone(names, noneText);
    std::vector<std::string> marked;
    // names and trims line up by index, so name i is marked when the (i+1)-th trim entry's value
    // equals trueText. Empty names and noneText are never marked. A trim list shorter than names
    // reads as empty values for the missing entries.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty() && names[i] != noneText &&
            ProfileEntryValue(trims, static_cast<int>(i) + 1) == trueText)
            marked.push_back(names[i]);
    return marked;
}

namespace {
// Per missing kind of hardware, trays whose names stand for it (stacker: "スタッカートレイ",
// "スタッカートレイ(自動切り替え)", "スタッカー排出トレイ"; second stacker: "スタッカートレイ2",
// "スタッカー排出トレイ2"; finisher: "フィニッシャートレイ", "フィニッシャー排出トレイ"; external finisher:
// "外部フィニッシャー").
struct TrayMarks {
    // This member pointer selects the hardware flag; a flag of 0 means that hardware is missing.
    int OutputTrayHardware::*present;
    std::array<int, 3> codes; // 0: none
};
constexpr TrayMarks kTrayMarks[] = {
    {&OutputTrayHardware::stacker, {6, 9, 13}},
    {&OutputTrayHardware::stacker2, {8, 16, 0}},
    {&OutputTrayHardware::finisher, {3, 15, 0}},
    {&OutputTrayHardware::externalFinisher, {12, 0, 0}},
};
} // namespace

std::vector<int> MarkedOutputTrayCodes(const OutputTrayHardware& hardware) {
    std::vector<int> codes;
    // For each missing kind, its non-zero codes are appended in table order.
    for (const TrayMarks& row : kTrayMarks)
        if (hardware.*row.present == 0)
            for (int code : row.codes)
                if (code != 0)
                    codes.push_back(code);
    return codes;
}

} // namespace rules
