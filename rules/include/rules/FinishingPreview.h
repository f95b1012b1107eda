#pragma once
// The layers of the finishing preview of the output page: which transparent pictures (PNG resources of the
// settings library, 280 x 160, drawn over each other in list order) show a finishing combination. A picture
// id of -1 means "no picture" for that layer.
#include "rules/FinishingRules.h"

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

} // namespace rules
