// The tree node model: its tree-view-like operations and the write-back that changes only what differs.
#include "controls/ModelTreeView.h"
#include "controls/TreeModel.h"

#include "TreeShape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lists the texts of the direct children of parent in sibling order; the default lists the top
// level.
std::vector<std::string> Texts(const CTreeModel& model, TreeItem parent = TreeItemRoot) {
    std::vector<std::string> texts;
    for (TreeItem node = model.GetChildItem(parent); node != nullptr; node = model.GetNextSiblingItem(node))
        texts.push_back(node->Text);
    return texts;
}

TEST(TreeModel, InsertPlacesNodesFirstLastOrAfterASibling) {
    CTreeModel model;
    TreeItem b = model.InsertText("b");
    // Trace: "b" alone, "a" inserted first gives a,b, "d" goes last by default giving a,b,d, and
    // "c" after b gives a,b,c,d.
    model.InsertText("a", TreeItemRoot, TreeItemFirst);
    model.InsertText("d");
    model.InsertText("c", TreeItemRoot, b);
    EXPECT_EQ(Texts(model), (std::vector<std::string>{"a", "b", "c", "d"}));
    TreeItem child = model.InsertText("x", b);
    EXPECT_EQ(model.GetParentItem(child), b);
    // Top-level nodes answer nullptr as their parent, not TreeItemRoot.
    EXPECT_EQ(model.GetParentItem(b), nullptr);
    EXPECT_EQ(model.GetChildItem(TreeItemRoot), model.GetRootItem());
    EXPECT_EQ(model.GetLastChild(TreeItemRoot)->Text, "d");
    EXPECT_EQ(model.GetPrevSiblingItem(model.GetRootItem()), nullptr);
}

TEST(TreeModel, InsertCopiesOnlyTheFieldsTheMaskNames) {
    CTreeModel model;
    // Only text and state are named by the mask, so image, selected image and data stay 0 whatever
    // is passed.
    TreeItem node = model.InsertItem(TreeField_Text | TreeField_State, "t", 5, 6, 0xF0FF, 0x3020, 77,
                                     TreeItemRoot, TreeItemLast);
    EXPECT_EQ(node->Text, "t");
    EXPECT_EQ(node->Image, 0);
    EXPECT_EQ(node->SelectedImage, 0);
    EXPECT_EQ(node->Data, 0);
    // The stored state is the bits 0xF0FF and 0x3020 share, which is 0x3020.
    EXPECT_EQ(node->State, 0x3020u) << "only the state bits the mask names";
    // TreeField_All copies every field, including images and data.
    TreeItem all = model.InsertItem(TreeField_All, "u", 5, 6, 0x22, 0xFFFF, 77, TreeItemRoot, TreeItemLast);
    EXPECT_EQ(all->Image, 5);
    EXPECT_EQ(all->SelectedImage, 6);
    EXPECT_EQ(all->Data, 77);
}

TEST(TreeModel, SetItemChangesTextAndStateImageOnly) {
    CTreeModel model;
    TreeItem node = model.InsertItem(TreeField_All, "t", 3, 4, 0x1022, 0xFFFF, 9, TreeItemRoot, TreeItemLast);
    // The state goes from 0x1022 to 0x2022: only the 0x1000 digit becomes 0x2000, while the low
    // bits 0x22, image 3 and data 9 stay despite the 8, 8 passed.
    EXPECT_EQ(model.SetItem(node, 0, "new", 8, 8, 0x20FF), 1);
    EXPECT_EQ(node->Text, "new");
    EXPECT_EQ(node->State, 0x2022u);
    EXPECT_EQ(node->Image, 3);
    EXPECT_EQ(node->Data, 9);
    model.SetItemWithState(node, "n", 1, 0);
    EXPECT_EQ(node->State & TreeState_ImageMask, 0x1000u);
    // A check value of 0 yields state 0 and a check value of 1 yields 2 when the second argument
    // is 1.
    EXPECT_EQ(MakeCheckState(0, 1), 0);
    EXPECT_EQ(MakeCheckState(1, 1), 2);
}

TEST(TreeModel, TheRootHandleIsIgnoredBySetters) {
    CTreeModel model;
    TreeItem node = model.InsertText("only");
    // Each setter answers 1 for TreeItemRoot yet changes neither the top-level texts nor the only
    // node's data.
    EXPECT_EQ(model.SetItemText(TreeItemRoot, "x"), 1);
    EXPECT_EQ(model.SetItemImage(TreeItemRoot, 1, 1), 1);
    EXPECT_EQ(model.SetItemData(TreeItemRoot, 1), 1);
    EXPECT_EQ(model.SetItem(TreeItemRoot, 0, "x", 0, 0, 0), 1);
    EXPECT_EQ(Texts(model), std::vector<std::string>{"only"});
    EXPECT_EQ(node->Data, 0);
}

TEST(TreeModel, RelationsAndVisibleNavigation) {
    CTreeModel model;
    TreeItem a = model.InsertText("a");
    TreeItem a1 = model.InsertText("a1", a);
    TreeItem a2 = model.InsertText("a2", a);
    TreeItem a21 = model.InsertText("a21", a2);
    TreeItem b = model.InsertText("b");
    EXPECT_EQ(model.GetNextItem(nullptr, TreeRel_Root), a);
    EXPECT_EQ(model.GetNextItem(a, TreeRel_Child), a1);
    EXPECT_EQ(model.GetNextItem(a2, TreeRel_Previous), a1);
    EXPECT_EQ(model.GetNextItem(a2, TreeRel_Parent), a);
    // FirstVisible, an unknown relation 8, and Next from nullptr all answer nullptr.
    EXPECT_EQ(model.GetNextItem(a, TreeRel_FirstVisible), nullptr);
    EXPECT_EQ(model.GetNextItem(a, 8), nullptr);
    EXPECT_EQ(model.GetNextItem(nullptr, TreeRel_Next), nullptr);
    // New nodes start collapsed, so the next visible item after a skips a1 and a2.
    EXPECT_EQ(model.GetNextVisibleItem(a), b) << "a is closed";
    model.Expand(a, 0);
    EXPECT_EQ(model.GetNextVisibleItem(a), a1);
    EXPECT_EQ(model.GetNextVisibleItem(a2), b) << "a2 is closed";
    EXPECT_EQ(model.GetPrevVisibleItem(b), a2);
    model.Expand(a2, 0);
    EXPECT_EQ(model.GetPrevVisibleItem(b), a21);
    EXPECT_EQ(model.GetNextItem(a21, TreeRel_NextVisible), b);
    EXPECT_EQ(model.GetPrevVisibleItem(a1), a);
    EXPECT_EQ(model.GetPrevVisibleItem(a), nullptr);
    CTreeModel other;
    // x sits under p under r, all collapsed; EnsureVisible opens its ancestors but not x itself.
    TreeItem deep = other.InsertText("x", other.InsertText("p", other.InsertText("r")));
    EXPECT_FALSE(other.IsVisible(deep));
    other.EnsureVisible(deep);
    EXPECT_TRUE(other.IsVisible(deep));
    EXPECT_EQ(deep->State & TreeState_Expanded, 0u) << "the node itself is not expanded";
}

TEST(TreeModel, DeletingMovesTheSelectionToTheParent) {
    CTreeModel model;
    TreeItem a = model.InsertText("a");
    TreeItem a1 = model.InsertText("a1", a);
    TreeItem a11 = model.InsertText("a11", a1);
    model.InsertText("b");
    model.SetSelectedItem(a11);
    // a11 lay inside the deleted subtree, so the selection moves to a, the parent of the deleted
    // a1.
    model.DeleteItem(a1);
    EXPECT_EQ(model.GetSelectedItem(), a);
    EXPECT_EQ(TreeShape(model), "a,b");
    model.DeleteItem(a);
    EXPECT_EQ(model.GetSelectedItem(), nullptr) << "a selected root leaves no selection";
    EXPECT_EQ(model.GetRootItem()->Text, "b");
}

// Orders nodes by their data values; the third argument is not used.
int CompareData(std::int64_t a, std::int64_t b, std::int64_t) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

TEST(TreeModel, SortOrdersByDataAndEqualKeysByHigherAddressFirst) {
    CTreeModel model;
    TreeItem p = model.InsertText("p");
    // With no children there is nothing to sort, and the call still answers 1.
    EXPECT_EQ(model.SortChildrenCB(p, &CompareData, 0), 1) << "no children";
    TreeItem x = model.InsertItem(TreeField_All, "x", 0, 0, 0, 0, 2, p, TreeItemLast);
    TreeItem y = model.InsertItem(TreeField_All, "y", 0, 0, 0, 0, 1, p, TreeItemLast);
    TreeItem z = model.InsertItem(TreeField_All, "z", 0, 0, 0, 0, 1, p, TreeItemLast);
    model.SortChildrenCB(p, &CompareData, 0);
    // y and z tie on data 1, so their order depends on their addresses, higher first; the expected
    // text is computed from the pointers.
    const std::string tie = y > z ? "y,z" : "z,y";
    EXPECT_EQ(TreeShape(model, p), tie + ",x");
    // Sorting also relinks the last-child pointer and the Next chain, so x, the largest, ends
    // both.
    EXPECT_EQ(model.GetLastChild(p), x);
    EXPECT_EQ(x->Next, nullptr);
}

// A view with a known shape: a(a1,a2),b,c.
void Fill(CTreeModel& model) {
    TreeItem a = model.InsertText("a");
    model.InsertText("a1", a);
    model.InsertText("a2", a);
    model.InsertText("b");
    model.InsertText("c");
}

TEST(TreeModel, WritingAnUnchangedModelMakesNoItemChanges) {
    CModelTreeView view;
    Fill(view.Items());
    // Selecting the root before reading means the write-back finds the caret already on the right
    // item.
    view.Items().SetSelectedItem(view.Items().GetRootItem());
    CTreeModel model;
    ASSERT_EQ(model.ReadFromTree(view), 1);
    EXPECT_EQ(TreeShape(model), "a(a1,a2),b,c");
    EXPECT_EQ(model.GetSelectedItem()->Text, "a");
    view.ResetChanges();
    ASSERT_EQ(model.WriteToTree(view), 1);
    // An unchanged model writes back with no inserts, updates or deletes.
    EXPECT_EQ(view.Changes().Total(), 0);
    EXPECT_EQ(view.Changes().selected, 0) << "the caret is already there";
}

TEST(TreeModel, WriteBackUpdatesInPlaceAndRemovesSurplusItems) {
    CModelTreeView view;
    Fill(view.Items());
    CTreeModel model;
    model.ReadFromTree(view);
    // Renames b to "B", then deletes c (the last top-level node) and a2 (the last child of a).
    model.SetItemText(model.GetNextSiblingItem(model.GetRootItem()), "B");
    model.DeleteItem(model.GetLastChild(TreeItemRoot));
    model.DeleteItem(model.GetLastChild(model.GetRootItem()));
    view.ResetChanges();
    model.WriteToTree(view);
    EXPECT_EQ(TreeShape(view.Items()), "a(a1),B");
    // The rename is one in-place update, while the two deletions are the only other changes;
    // nothing is inserted.
    EXPECT_EQ(view.Changes().updated, 1);
    EXPECT_EQ(view.Changes().deleted, 2);
    EXPECT_EQ(view.Changes().inserted, 0);
}

TEST(TreeModel, AnItemWhoseExpandedStateDiffersIsInsertedAgainAtItsPlace) {
    CModelTreeView view;
    Fill(view.Items());
    CTreeModel model;
    model.ReadFromTree(view);
    // Expanding a in the model makes its expanded state differ from the view's a.
    model.Expand(model.GetRootItem(), 0);
    view.ResetChanges();
    model.WriteToTree(view);
    EXPECT_EQ(TreeShape(view.Items()), "a(a1,a2),b,c");
    EXPECT_NE(view.Items().GetRootItem()->State & TreeState_Expanded, 0u);
    EXPECT_EQ(view.Changes().deleted, 1);
    // One delete removes the view's a; three inserts make a, a1 and a2 again.
    EXPECT_EQ(view.Changes().inserted, 3) << "the item and its children are made again";
    EXPECT_EQ(view.Changes().updated, 0);
}

TEST(TreeModel, WritingAnEmptyModelEmptiesTheViewAndClearsTheSelection) {
    CModelTreeView view;
    Fill(view.Items());
    CTreeModel model;
    // An empty model removes every item from the view.
    model.WriteToTree(view);
    EXPECT_EQ(view.Items().GetRootItem(), nullptr);

    Fill(view.Items());
    view.Items().SetSelectedItem(view.Items().GetRootItem());
    model.InsertText("a");
    model.WriteToTree(view);
    EXPECT_EQ(TreeShape(view.Items()), "a");
    // The model has no selection, so the view's is cleared even though a matching "a" was selected
    // before.
    EXPECT_EQ(view.Items().GetSelectedItem(), nullptr);
}

} // namespace
