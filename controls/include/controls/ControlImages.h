#pragma once
// Image-list helpers shared by the page list, the settings tree and the tool bar.
#include "platform/ui/Controls.h"
#include "platform/ui/Gdi.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <windows.h>

namespace controls {

// Appends icon resource `iconId` of the current resource module (loaded at the system's standard icon size
// and scaled to the list's image size) to `list`. An icon that cannot be loaded is replaced by a transparent
// placeholder image, so that image i of the list still belongs to the i-th id its owner asked for.
// Answers the new image's index, -1 when the list could not take an image.
int AppendIconImage(CImageList& list, int iconId);

// Icons `iconIds` of the current resource module as a 16x16 image list, made once per process for a
// resource module and a list of ids (loading and shrinking the page icons takes tens of milliseconds under
// Wine, and the page list and the settings tree each need them at every opening). Owners take a copy
// (ImageList_Duplicate); the list itself lives until the process ends (it is not destroyed at exit, when the
// common controls may be gone already).
struct IconImages {
    HINSTANCE module = nullptr;
    std::vector<int> ids;    // asked for
    std::vector<int> loaded; // the ids with an image, in image order
    HIMAGELIST images = nullptr;
};
const IconImages& IconImagesFor(std::span<const int> iconIds);

// True when the image at `index` of `list` is such a placeholder (every pixel transparent).
bool IsPlaceholderImage(HIMAGELIST list, int index);

// Draws image `image` of `list` transparently at the left and top of `cell`, clipped to the cell; the device
// context is saved and restored around it. Nothing for a negative image or a cell the clip leaves empty.
void DrawImageInCell(HDC dc, HIMAGELIST list, int image, const RECT& cell);

// Inserts a list-view row at `row` with its text, small image and item data, and state image `stateImage`
// (1-based; 0 for none, which leaves the state-image bits clear). Answers the new row's index or -1.
int InsertListRow(CListCtrl& list, int row, std::intptr_t itemData, int image, const std::string& text,
                  int stateImage);

} // namespace controls
