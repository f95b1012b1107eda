/*
 * Builds and queries Win32 image lists for list-style controls. AppendIconImage loads an icon
 * resource into a list and falls back to a transparent placeholder. IconImagesFor keeps one cached
 * 16x16 list per resource module and id sequence. IsPlaceholderImage tests whether an image draws
 * nothing on white. The last two helpers insert a list-view row and draw an image into a cell
 * through an offscreen canvas.
 */
#include "controls/ControlImages.h"

#include "platform/ui/Resources.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace controls {

namespace {

// A fully transparent image of the list's size: colour all zero, mask all set.
int AppendPlaceholder(CImageList& list) {
    int cx = 0;
    int cy = 0;
    // A list without a positive icon size gets no placeholder, and the caller sees -1.
    if (!::ImageList_GetIconSize(list, &cx, &cy) || cx <= 0 || cy <= 0)
        return -1;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = cx;
    info.bmiHeader.biHeight = cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP colour = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    // CreateBitmap takes monochrome rows padded to 16-bit words, so a width of 16 gives 2 bytes
    // per row and 17 gives 4.
    const int stride = ((cx + 15) / 16) * 2;
    std::vector<unsigned char> ones(static_cast<std::size_t>(stride) * cy, 0xFF);
    HBITMAP mask = ::CreateBitmap(cx, cy, 1, 1, ones.data());
    int index = -1;
    // The pair is added only when both bitmaps exist, and both are deleted below whether or not
    // the add succeeded.
    if (colour != nullptr && mask != nullptr)
        index = list.Add(colour, mask);
    if (colour != nullptr)
        ::DeleteObject(colour);
    if (mask != nullptr)
        ::DeleteObject(mask);
    return index;
}

} // namespace

int AppendIconImage(CImageList& list, int iconId) {
    if (list.Handle() == nullptr)
        return -1;
    // Only the low 16 bits of the id are used as the resource number. A missing icon, or one the
    // list refuses, still takes a slot through the placeholder.
    HICON icon = platform::ui::LoadIconResource(static_cast<UINT>(iconId & 0xFFFF));
    if (icon != nullptr) {
        const int index = list.Add(icon);
        if (index >= 0)
            return index;
    }
    return AppendPlaceholder(list);
}

// The cached list is reused only for the same resource module and the same ids in the same order.
// Any other call builds a new list and destroys the previous one, so an HIMAGELIST taken from an
// earlier result stops being valid then.
const IconImages& IconImagesFor(std::span<const int> iconIds) {
    static IconImages cache;
    const HINSTANCE module = platform::ui::ResourceHandle();
    if (cache.images != nullptr && cache.module == module &&
        std::equal(cache.ids.begin(), cache.ids.end(), iconIds.begin(), iconIds.end()))
        return cache;
    CImageList made;
    made.Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 1);
    std::vector<int> loaded;
    // ids keeps every requested id, while loaded keeps only those that got an image, placeholders
    // included. The two differ only where even the placeholder could not be added.
    for (int id : iconIds)
        if (AppendIconImage(made, id) >= 0)
            loaded.push_back(id);
    if (cache.images != nullptr)
        ::ImageList_Destroy(cache.images);
    // Detach hands ownership of the list to the cache, which destroys it on the next rebuild.
    cache = IconImages{module, {iconIds.begin(), iconIds.end()}, std::move(loaded), made.Detach()};
    return cache;
}

// The image is drawn on white, and the result is true when every pixel stays white, so an
// all-white image also counts. An index the list cannot describe gives false.
bool IsPlaceholderImage(HIMAGELIST list, int index) {
    IMAGEINFO info{};
    if (!::ImageList_GetImageInfo(list, index, &info))
        return false;
    const int cx = info.rcImage.right - info.rcImage.left;
    const int cy = info.rcImage.bottom - info.rcImage.top;
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP canvas = ::CreateCompatibleBitmap(screen, cx, cy);
    HGDIOBJ old = ::SelectObject(dc, canvas);
    const RECT all{0, 0, cx, cy};
    HBRUSH white = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    ::FillRect(dc, &all, white);
    ::ImageList_Draw(list, index, dc, 0, 0, ILD_TRANSPARENT);
    bool blank = true;
    for (int y = 0; y < cy && blank; ++y)
        for (int x = 0; x < cx && blank; ++x)
            blank = (::GetPixel(dc, x, y) & 0xFFFFFF) == 0xFFFFFF;
    ::SelectObject(dc, old);
    ::DeleteObject(canvas);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return blank;
}

int InsertListRow(CListCtrl& list, int row, std::intptr_t itemData, int image, const std::string& text,
                  int stateImage) {
    LVITEMA lv{};
    lv.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_STATE;
    lv.iItem = row;
    lv.pszText = const_cast<char*>(text.c_str());
    lv.iImage = image;
    lv.lParam = static_cast<LPARAM>(itemData);
    // A positive stateImage is shifted into the state bits. Zero or less clears the state image,
    // because stateMask always covers those bits.
    lv.state = stateImage > 0 ? INDEXTOSTATEIMAGEMASK(stateImage) : 0;
    lv.stateMask = LVIS_STATEIMAGEMASK;
    return list.InsertItem(&lv);
}

void DrawImageInCell(HDC dc, HIMAGELIST list, int image, const RECT& cell) {
    // A null list or a negative index draws nothing.
    if (list == nullptr || image < 0)
        return;
    // SaveDC and RestoreDC undo the clip added below, so the caller's clip region is the same
    // afterwards.
    const int saved = ::SaveDC(dc);
    // Any clip that leaves part of the cell visible is drawn into: a plain rectangle clip is SIMPLEREGION.
    const int region = ::IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
    // NULLREGION, where no part of the cell is visible, and ERROR both skip drawing.
    if (region == SIMPLEREGION || region == COMPLEXREGION) {
        // The image is put on a copy of what lies under it and the result copied back (see CDibCanvas: drawn
        // straight onto a list's device context, every image asked for the display's colour depth).
        int cx = 0;
        int cy = 0;
        ::ImageList_GetIconSize(list, &cx, &cy);
        // The canvas has the list's icon size and is placed at the cell's top-left corner. If it
        // cannot be made or filled from the cell, the image is drawn straight onto the device
        // context.
        const CDibCanvas canvas(cx, cy);
        if (canvas.IsValid() && ::BitBlt(canvas, 0, 0, cx, cy, dc, cell.left, cell.top, SRCCOPY)) {
            ::ImageList_Draw(list, image, canvas, 0, 0, ILD_TRANSPARENT);
            ::BitBlt(dc, cell.left, cell.top, cx, cy, canvas, 0, 0, SRCCOPY);
        } else {
            ::ImageList_Draw(list, image, dc, cell.left, cell.top, ILD_TRANSPARENT);
        }
    }
    ::RestoreDC(dc, saved);
}

} // namespace controls
