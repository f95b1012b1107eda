/*
 * Brings the settings overview tree model up to date, one page at a time. The walk skips pages it
 * never lists and, unless everything is shown, layout pages of other modes. It recomputes lines
 * only where needed, then sorts the model. A page's mark is cleared only after its lines are
 * taken, so a failure leaves that page and every later page still marked.
 */
#include "pages/OverviewTree.h"

#include "device/LayoutMode.h"

#include <vector>

namespace pages {

bool IsOverviewExcludedPage(int pageType) {
    return pageType == PageType_SettingStates || pageType == PageType_Info || pageType == PageType_InfoTemp;
}

bool UpdateOverviewModel(CCommonPageTree& tree, CTreeModel& model, IOverviewPages& pages,
                         const OverviewUpdate& update) {
    const bool colourChanged = update.colourMode != update.savedColourMode;
    const CCommonPageTree::SharedRecordTexts shared(tree);
    std::vector<PageTreeLine> lines;
    for (int position = 0; position < pages.GetPageCount(); ++position) {
        const PageInfoPage* page = pages.GetPageInfo(position);
        if (page == nullptr || IsOverviewExcludedPage(page->PageType))
            continue;
        const bool layoutPage = CLayoutMode::IsLayoutPage(page->PageType);
        // Only the layout page of the record's mode is listed; another keeps its mark for when it is.
        if (!update.showAll && layoutPage &&
            CLayoutMode::PageToLayoutMode(page->PageType) != update.layoutMode)
            continue;
        // A page is recomputed on a full rebuild, after a colour-mode change, or when it carries
        // an overview or edited mark.
        if (!update.fullRebuild && !colourChanged && !pages.IsOverviewDirty(position) &&
            !pages.HasEditedMark(position))
            continue;
        // Returning here skips sorting and leaves this page's mark set.
        if (!tree.GetPageLines(page->Name, &lines))
            return false;
        if (!lines.empty())
            tree.UpdatePageNode(model, page->Name, &lines);
        else if (!(update.showAll && layoutPage)) // a page with nothing shown keeps its node, without lines
            tree.RemovePageLines(model, CLayoutMode::NormalizeLayoutTitle(page->Name), 0);
        pages.SetOverviewDirty(position, 0);
    }
    tree.SortAllPages(model);
    tree.SortLayoutPage(model);
    return true;
}

} // namespace pages
