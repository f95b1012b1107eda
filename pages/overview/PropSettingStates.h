#pragma once
// The settings overview page (page type 0, the sheet's first page): a settings tree over the whole page area
// that lists every page of the sheet and, under each, a line per shown option ("name : value", marked when
// the value differs from the sheet's defaults). A double click on a line opens the page of the option and
// focuses its control. The page edits no option: it has no binding rows and writes nothing.
//
// The tree is made when the page is first shown (the settings window opens on the page after it, so opening
// the window builds no tree), and brought up to date lazily on every later showing: only the pages
// committed or edited since it was last shown are recomputed (all of them after a reload of its value lists
// or a change of the sheet's colour mode), in a tree model written back to the view in one pass
// (pages/OverviewTree.h).
//
// Ownership: the page owns its tree control (window and object), made again when the sheet's check-state
// switch changed or the page was marked build-common.
#include "sheet/PrintOptionPropPage.h"

#include "controls/PageTreeCtrl.h"

#include <memory>

class CPropSettingStates : public CPrintOptionPropPage {
public:
    CPropSettingStates();
    ~CPropSettingStates() override;

    // ---- Page-base overrides ----
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void RefillLists() override;
    void OnOptionChanged(PrinterModelT model, int* changed) override;
    int IsItemShown(int itemIndex, int pageType) override;
    void OnReloaded() override;
    void ReloadValueLists() override;

    // ---- The page's own operations ----
    // Makes the tree (again) over the page and hands it the sheet's records, unit, model, value lists and
    // flags; false when the window cannot be made.
    virtual int CreateTree();
    // The value lists of the selected printer profile into the tree; nothing without a readable profile.
    virtual void LoadValueListsFromProfile();
    // One page node per tab of the sheet; false without a tab control.
    virtual int BuildTreeFromTabs();
    // Brings the lines up to date (see above); false when a page's lines could not be computed (the tree
    // keeps what it showed).
    virtual int UpdateTree();
    // Over the page, to the right edge of the sheet's tab control and the bottom of its page list (above the
    // restore-defaults button, where the page has one); without a page list the tree stays where it is.
    virtual void PlaceTree();
    // Opens the page of the item (a page node) or of its line's option, focusing the option's control.
    virtual void ShowOptionOfTreeItem(HTREEITEM item);
    // Whether the check-column box of an option line is on (box id = control id + 200).
    virtual int IsOptionChecked(int boxId, int pageType);

    CPageTreeCtrl* GetTree() const { return m_PageTree.get(); }
    int IsFullRebuildPending() const { return m_FullRebuild; }

    UI_DECLARE_MESSAGE_MAP()

protected:
    LRESULT OnTreeItemDblClk(WPARAM item, LPARAM);
    LRESULT OnIsOptionChecked(WPARAM boxId, LPARAM pageType);
    LRESULT OnQueryOptionItem(WPARAM itemIndex, LPARAM pageType);
    LRESULT OnPlaceTree(WPARAM, LPARAM);

private:
    std::unique_ptr<CPageTreeCtrl> m_PageTree;
    int m_FullRebuild = 1;
    int m_SavedCheckState = 0;
    int m_RecreateTree = 0;
    int m_SavedColourMode = -1;
    bool m_PlacePosted = false; // a later placement is asked for (the page list did not exist yet)
};
