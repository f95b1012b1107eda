#pragma once
// The layers of the finishing preview of the output page: which transparent pictures (PNG resources of the
// settings library, 280 x 160, drawn over each other in list order) show a finishing combination. A picture
// id of -1 means "no picture" for that layer.
#include "rules/FinishingRules.h"

#include <string>
#include <string_view>
#include <vector>

namespace rules {

inline constexpr int kPreviewFrame = 16080;    // the empty frame, always the first layer
inline constexpr int kPreviewConflict = 16201; // the information symbol, instead of the paper in a conflict
inline constexpr int kPreviewFlatPaper = 16112;

// Punch hole counts as the output page numbers them.
enum PunchHoleIndexT { PunchHoles_Two = 0, PunchHoles_Four = 1, PunchHoles_Three = 2 };

// The paper: folded by its own picture, or flat sheets for no fold and every fold without one.
int GetPaperImage(int fold);
// Staple marks on flat paper, and on a Z-folded sheet (folds 7 and 8).
int GetStapleImage(int staple);
int GetStapleImageForZFold(int staple, int fold);
// Punch holes on flat paper, and on a Z-folded sheet; holeIndex is a PunchHoleIndexT.
int GetPunchImage(int punch, int holeIndex);
int GetPunchImageForZFold(int punch, int holeIndex);
// The summary picture of a perfect-binding setting, by the picture key the printer profile gives it
// ("Left_Both", ..., "Trim"; compared as the key strings of the current resource module read).
int GetPerfectBindingImage(std::string_view key);

// The layers for a combination, frame first; layers without a picture are left out.
// perfectBindingImage is the summary picture of the chosen perfect-binding setting (used when one is chosen).
std::vector<int> ChooseFinishingPreviewLayers(const FinishingValues& values, int holeIndex,
                                              int perfectBindingImage);

// ---- The perfect-binding settings of the printer profile ----
// The sheet lists a profile key's entries in file order, entry n (counting from 1) as "n-value".

// The value of an entry: what follows its first "-"; the whole entry when it has none.
std::string_view ProfileEntryValue(std::string_view entry);
// The value of entry n (counting from 1) of a list; empty when the list has no entry n.
std::string ProfileEntryValue(const std::vector<std::string>& list, int n);
// A setting's comment as an edit control shows it: every "#xA" becomes CR LF.
std::string PerfectBindingCommentText(std::string_view value);

// The names a finishing list marks with the warning icon when the printer profile says the option's
// hardware is missing: every name but noneText ("しない").
std::vector<std::string> MarkAllButNone(const std::vector<std::string>& names, std::string_view noneText);
// The perfect-binding names to mark. names: the settings (without the leading "しない"); trims: the
// profile's trimming flags of the settings. Without the hardware (hardwareMissing) every name but noneText;
// else name n when the value of trims entry n is trueText ("true") and the name is neither empty nor
// noneText.
std::vector<std::string> PerfectBindingMarkedNames(const std::vector<std::string>& names,
                                                   const std::vector<std::string>& trims,
                                                   bool hardwareMissing, std::string_view noneText,
                                                   std::string_view trueText);

// The output trays the page marks when the printer profile lacks their hardware: flags as the sheet answers
// them for "OUT_TRAY" (1 present). The answer holds one tray code per marked name (the page marks every tray
// whose name is one of those codes' names).
struct OutputTrayHardware {
    int stacker = 0;
    int stacker2 = 0;
    int finisher = 0;
    int externalFinisher = 0;
};
std::vector<int> MarkedOutputTrayCodes(const OutputTrayHardware& hardware);

} // namespace rules
