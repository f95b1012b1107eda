#pragma once
// The page icons that the page list and the settings tree show beside a page: which icon resources their
// image lists load (in image order), and which icon stands for which page type. Portable: the image lists
// themselves are built by the window classes.
#include "controls/PageIconResources.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace controls {

// The icons of a page image list, in image order: position i of this list is image i.
inline constexpr std::array<int, 18> kPageIconIds = {
    IDI_PAGE_DEFAULT,  IDI_PAGE_INFO,          IDI_PAGE_PAPER,     IDI_PAGE_COLOR,    IDI_PAGE_OUTPUT,
    IDI_PAGE_SPOOL,    IDI_PAGE_SOFTPROOF,     IDI_PAGE_EXTRA,     IDI_PAGE_GRAPHICS, IDI_PAGE_USERINFO,
    IDI_PAGE_PRERIP,   IDI_PAGE_RIP,           IDI_PAGE_COVER,     IDI_PAGE_BUILDJOB, IDI_PAGE_BASIC,
    IDI_PAGE_1BITTIFF, IDI_PAGE_SETTINGSTATES, IDI_PAGE_USERINFO2,
};

struct PageTypeIcon {
    std::int32_t pageType;
    int iconId;
};

// The page types that have an icon of their own (PageTypeT values). Both controls use this table; the page
// list also gives the settings-states page (type 0) its icon, while the settings tree shows that page, every
// other type and a text that names no page with the default icon.
inline constexpr std::array<PageTypeIcon, 18> kPageTypeIcons = {{
    {1, IDI_PAGE_INFO},
    {2, IDI_PAGE_INFO},
    {3, IDI_PAGE_PAPER},
    {4, IDI_PAGE_COLOR},
    {8, IDI_PAGE_OUTPUT},
    {10, IDI_PAGE_SPOOL},
    {18, IDI_PAGE_SOFTPROOF},
    {19, IDI_PAGE_EXTRA},
    {23, IDI_PAGE_GRAPHICS},
    {24, IDI_PAGE_USERINFO},
    {25, IDI_PAGE_PRERIP},
    {27, IDI_PAGE_COVER},
    {28, IDI_PAGE_BUILDJOB},
    {36, IDI_PAGE_BASIC},
    {39, IDI_PAGE_USERINFO2},
    {43, IDI_PAGE_RIP},
    {44, IDI_PAGE_1BITTIFF},
    {0, IDI_PAGE_SETTINGSTATES},
}};

// The icon of a page type from kPageTypeIcons, or 0 when the type has none. withSettingStates: whether type
// 0 counts (the page list) or not (the settings tree).
constexpr int FindPageTypeIcon(std::int32_t pageType, bool withSettingStates) {
    for (const PageTypeIcon& entry : kPageTypeIcons)
        if (entry.pageType == pageType && (pageType != 0 || withSettingStates))
            return entry.iconId;
    return 0;
}

// The image position of an icon id in an image list built from `iconIds`, or -1 when it is not there.
constexpr int FindIconPosition(std::span<const int> iconIds, int iconId) {
    for (std::size_t i = 0; i < iconIds.size(); ++i)
        if (iconIds[i] == iconId)
            return static_cast<int>(i);
    return -1;
}

// What follows the last separator of a caption path (the whole path when it has none).
constexpr std::string_view LastCaptionLevel(std::string_view captionPath, std::string_view separator) {
    const std::size_t at = separator.empty() ? std::string_view::npos : captionPath.rfind(separator);
    return at == std::string_view::npos ? captionPath : captionPath.substr(at + separator.size());
}

} // namespace controls
