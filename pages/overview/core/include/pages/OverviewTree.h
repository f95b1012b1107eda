#pragma once
// The settings overview's lazy update of the settings tree, on a tree model (portable: the overview page puts
// the model on its tree view; tests and the benchmark use a model view).
//
// The overview lists every page of the sheet and, under it, a line per shown option. It recomputes only the
// pages that changed since it was last shown: a page committed since then (its overview mark), a page the
// user has edited (its edited mark), every page after a reload (full rebuild) or after the sheet's colour
// mode changed. The layout pages are listed only for the record's layout mode (unless the tree shows all
// items). The update is all or nothing: when the lines of one page cannot be computed the caller discards the
// model, and the marks of the pages not yet reached stay set for the next update.
#include "controls/PageTree.h"
#include "controls/TreeModel.h"
#include "device/PageInfo.h"

namespace pages {

// The sheet's pages in page order, as the overview reads and marks them.
class IOverviewPages {
public:
    virtual int GetPageCount() const = 0;
    // The page's description (null for a position without one); valid until the next call.
    virtual const PageInfoPage* GetPageInfo(int position) const = 0;
    virtual bool IsOverviewDirty(int position) const = 0;
    virtual bool HasEditedMark(int position) const = 0;
    virtual void SetOverviewDirty(int position, int dirty) = 0;

protected:
    ~IOverviewPages() = default;
};

struct OverviewUpdate {
    bool fullRebuild = true;  // every listed page is recomputed
    int colourMode = -1;      // the sheet's colour mode now
    int savedColourMode = -1; // the sheet's colour mode when the overview was last left
    bool showAll = false;     // the tree shows every item (and every layout page)
    int layoutMode = 0;       // the record's layout mode (CLayoutMode::GetLayoutMode)
};

// Pages the overview never lists lines for: itself and the job and template information pages.
bool IsOverviewExcludedPage(int pageType);

// Recomputes the lines of the pages that need it in the model, then orders the lines as the tree's settings
// ask. False when a page's lines could not be computed (the model is then half updated: do not write it
// back).
bool UpdateOverviewModel(CCommonPageTree& tree, CTreeModel& model, IOverviewPages& pages,
                         const OverviewUpdate& update);

} // namespace pages
