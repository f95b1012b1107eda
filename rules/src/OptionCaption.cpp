/*
 * Builds the caption shown for an option key from the page information of the current sheet, and
 * answers empty text when no page information store is found. OUT_UCT takes its page's name
 * instead of the item caption. The six keys in kGroupedCaptionKeys get their item's group path put
 * in front, joined by JoinCaptionPath with the resource separator and joiner.
 */
#include "rules/ConflictRules.h"
#include "rules/SheetContext.h"

#include "device/PageInfo.h"
#include "platform/Strings.h"

#include <array>

namespace {

// Options shown inside a group of their page: their caption is led by the group path.
constexpr std::array<std::string_view, 6> kGroupedCaptionKeys = {"PG_PTYPEB", "PG_MTWTB", "OUT_IMOF",
                                                                 "OUT_IMSR",  "OUT_BKLT", "OUT_IMFN"};

} // namespace

std::string GetOptionCaption(std::string_view key) {
    const std::string separator = platform::LoadResString(IDS_CAPTION_SEPARATOR);
    const std::string joiner = platform::LoadResString(IDS_CAPTION_JOINER);
    const CPageInfo* store = CPageInfo::GetInstance(GetSheetPageInfoName());
    if (store == nullptr)
        return {};
    const PageInfoItem item = store->FindItemByKey(key);
    std::string caption = KeyIs(key, "OUT_UCT") ? store->GetPageNameOfKey(key) : item.Caption;
    std::string group;
    for (std::string_view grouped : kGroupedCaptionKeys)
        if (KeyIs(key, grouped))
            group = item.GroupCaption;
    if (!group.empty()) {
        JoinCaptionPath(group, separator, joiner);
        caption = group + caption;
    }
    return caption;
}
