/*
 * Keeps an in-memory tree of items as singly linked sibling lists with parent pointers, mirrors a
 * tree-view item API, and copies the tree from and to a CTreeView. The model owns the nodes:
 * InsertItem hands out raw pointers released from unique_ptr, and DeleteItem and Clear free whole
 * subtrees. m_Root heads the top-level list and m_Selected names the selected node. ReadFromTree
 * rebuilds the model from the view, and WriteToTree updates the view in place, reusing items whose
 * expanded bit already matches. The expanded bit in each node's State drives the visible-order
 * walks.
 */
#include "controls/TreeModel.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Depth-first walk that needs no recursion (models of whole records are deep and wide).
template <class Visit> void ForEachInSubtree(TreeModelNode* node, Visit visit) {
    // Children are pushed in sibling order, so the last sibling pops first, giving a right-to-left
    // preorder; FreeSubtree does not depend on the order.
    std::vector<TreeModelNode*> stack{node};
    while (!stack.empty()) {
        TreeModelNode* current = stack.back();
        stack.pop_back();
        for (TreeModelNode* child = current->FirstChild; child != nullptr; child = child->Next)
            stack.push_back(child);
        visit(current);
    }
}

} // namespace

TreeModelNode** CTreeModel::ChildLink(TreeItem parent) {
    // Any non-node parent, such as the root marker or null, selects the top-level list head.
    return IsNode(parent) ? &parent->FirstChild : &m_Root;
}

TreeItem CTreeModel::InsertItem(unsigned mask, std::string_view text, int image, int selectedImage,
                                std::uint32_t state, std::uint32_t stateMask, std::int64_t data,
                                TreeItem parent, TreeItem insertAfter) {
    auto node = std::make_unique<TreeModelNode>();
    TreeModelNode** link = ChildLink(parent);
    // TreeItemFirst, or any non-node insertAfter on an empty list, puts the node at the head.
    if (insertAfter == TreeItemFirst || (*link == nullptr && !IsNode(insertAfter))) {
        node->Next = *link;
        *link = node.get();
    } else if (!IsNode(insertAfter)) {
        TreeModelNode* last = *link;
        while (last->Next != nullptr)
            last = last->Next;
        last->Next = node.get();
    } else {
        // The node goes right after insertAfter; nothing checks that insertAfter lies in parent's
        // list.
        node->Next = insertAfter->Next;
        insertAfter->Next = node.get();
    }
    node->Parent = IsNode(parent) ? parent : nullptr;
    if ((mask & TreeField_Text) != 0)
        node->Text = text;
    if ((mask & TreeField_Image) != 0)
        node->Image = image;
    if ((mask & TreeField_SelectedImage) != 0)
        node->SelectedImage = selectedImage;
    if ((mask & TreeField_State) != 0)
        node->State = state & stateMask;
    if ((mask & TreeField_Param) != 0)
        node->Data = data;
    // From here the sibling links own the node, and only DeleteItem or Clear frees it.
    return node.release();
}

TreeItem CTreeModel::InsertText(std::string_view text, TreeItem parent, TreeItem insertAfter) {
    return InsertItem(TreeField_Text, text, 0, 0, 0, 0, 0, parent, insertAfter);
}

TreeItem CTreeModel::InsertItemWithState(std::string_view text, int hasCheckState, int checked,
                                         TreeItem parent, TreeItem insertAfter) {
    // The check state from MakeCheckState is shifted to bit 12, the state-image field that
    // TreeState_ImageMask selects.
    const auto state = static_cast<std::uint32_t>(MakeCheckState(hasCheckState, checked)) << 12;
    return InsertItem(TreeField_Text | TreeField_State, text, 0, 0, state, TreeState_ImageMask, 0, parent,
                      insertAfter);
}

// The mask and image arguments are ignored: the text is always replaced, and only the state-image
// bits of State change, so the expanded bit stays.
int CTreeModel::SetItem(TreeItem node, unsigned, std::string_view text, int, int, std::uint32_t state) {
    if (!IsNode(node))
        return 1;
    node->Text = text;
    node->State = (node->State & ~TreeState_ImageMask) | (state & TreeState_ImageMask);
    return 1;
}

int CTreeModel::SetItemWithState(TreeItem node, std::string_view text, int hasCheckState, int checked) {
    return SetItem(node, TreeField_Text | TreeField_State, text, 0, 0,
                   static_cast<std::uint32_t>(MakeCheckState(hasCheckState, checked)) << 12);
}

TreeItem CTreeModel::GetChildItem(TreeItem node) const {
    if (node == TreeItemRoot)
        return m_Root;
    return IsNode(node) ? node->FirstChild : nullptr;
}

TreeItem CTreeModel::GetPrevSiblingItem(TreeItem node) const {
    if (!IsNode(node))
        return nullptr;
    // A top-level node has no Parent, so its sibling list starts at m_Root; a node missing from
    // the list ends the scan at null.
    TreeModelNode* sibling = node->Parent != nullptr ? node->Parent->FirstChild : m_Root;
    if (sibling == node)
        return nullptr;
    while (sibling != nullptr && sibling->Next != node)
        sibling = sibling->Next;
    return sibling;
}

TreeItem CTreeModel::GetNextVisibleItem(TreeItem node) const {
    if (!IsNode(node))
        return nullptr;
    // Visible order is a preorder over expanded nodes: the first child if expanded, otherwise the
    // nearest Next of the node or an ancestor. Example: with A{B, C} then D and A expanded, after
    // C comes D, since C has no Next and A's Next is D.
    if (node->FirstChild != nullptr && (node->State & TreeState_Expanded) != 0)
        return node->FirstChild;
    for (TreeModelNode* at = node; at != nullptr; at = at->Parent)
        if (at->Next != nullptr)
            return at->Next;
    return nullptr;
}

TreeItem CTreeModel::GetPrevVisibleItem(TreeItem node) const {
    if (!IsNode(node))
        return nullptr;
    TreeModelNode* previous = GetPrevSiblingItem(node);
    // A first child steps back to its parent; a first top-level node gets null, its Parent.
    if (previous == nullptr)
        return node->Parent;
    // Otherwise it descends through the last child of each expanded node, ending at the deepest
    // last visible item before node.
    while ((previous->State & TreeState_Expanded) != 0 && previous->FirstChild != nullptr)
        previous = GetLastChild(previous);
    return previous;
}

TreeItem CTreeModel::GetNextItem(TreeItem node, unsigned relation) const {
    // TreeRel_Root ignores node; any other relation with a null node gives null.
    if (relation == TreeRel_Root)
        return m_Root;
    if (node == nullptr)
        return nullptr;
    switch (relation) {
        case TreeRel_Next:
            return GetNextSiblingItem(node);
        case TreeRel_Previous:
            return GetPrevSiblingItem(node);
        case TreeRel_Parent:
            return GetParentItem(node);
        case TreeRel_Child:
            return GetChildItem(node);
        case TreeRel_NextVisible:
            return GetNextVisibleItem(node);
        case TreeRel_PreviousVisible:
            return GetPrevVisibleItem(node);
        default:
            return nullptr;
    }
}

TreeItem CTreeModel::GetLastChild(TreeItem parent) const {
    TreeModelNode* child = GetChildItem(parent);
    while (child != nullptr && child->Next != nullptr)
        child = child->Next;
    return child;
}

// Frees node and every descendant. The walk never follows node's own Next, so its later siblings
// are not freed.
void CTreeModel::FreeSubtree(TreeModelNode* node) {
    std::vector<TreeModelNode*> all;
    ForEachInSubtree(node, [&](TreeModelNode* n) { all.push_back(n); });
    for (TreeModelNode* n : all)
        delete n;
}

int CTreeModel::DeleteItem(TreeItem node) {
    if (!IsNode(node))
        return 1;
    // Finds the pointer that holds node (the parent's FirstChild, m_Root or a sibling's Next) and
    // splices node out by redirecting it.
    TreeModelNode** link = ChildLink(node->Parent != nullptr ? node->Parent : TreeItemRoot);
    while (*link != nullptr && *link != node)
        link = &(*link)->Next;
    if (*link == node)
        *link = node->Next;
    // If the selection is node or lies below it, the selection moves to node's parent, which is
    // null for a top-level node.
    for (TreeModelNode* at = m_Selected; at != nullptr; at = at->Parent) {
        if (at == node) {
            m_Selected = node->Parent;
            break;
        }
    }
    node->Next = nullptr;
    FreeSubtree(node);
    return 1;
}

void CTreeModel::Clear() {
    // Each top-level subtree is freed in turn, and m_Root advances past it before the next one.
    while (m_Root != nullptr) {
        TreeModelNode* next = m_Root->Next;
        m_Root->Next = nullptr;
        FreeSubtree(m_Root);
        m_Root = next;
    }
    m_Selected = nullptr;
}

int CTreeModel::SetItemText(TreeItem node, std::string_view text) {
    if (IsNode(node))
        node->Text = text;
    return 1;
}

int CTreeModel::SetItemImage(TreeItem node, int image, int selectedImage) {
    if (IsNode(node)) {
        node->Image = image;
        node->SelectedImage = selectedImage;
    }
    return 1;
}

int CTreeModel::SetItemData(TreeItem node, std::int64_t data) {
    if (IsNode(node))
        node->Data = data;
    return 1;
}

// Only sets the expanded bit; the action argument is ignored, so this never collapses a node.
int CTreeModel::Expand(TreeItem node, unsigned) {
    if (IsNode(node))
        node->State |= TreeState_Expanded;
    return 1;
}

void CTreeModel::EnsureVisible(TreeItem node) {
    if (!IsNode(node))
        return;
    // Expands every ancestor, so IsVisible(node) is true afterwards; node's own expanded bit is
    // untouched.
    for (TreeModelNode* at = node->Parent; at != nullptr; at = at->Parent)
        at->State |= TreeState_Expanded;
}

bool CTreeModel::IsVisible(TreeItem node) const {
    if (!IsNode(node))
        return false;
    for (TreeModelNode* at = node->Parent; at != nullptr; at = at->Parent)
        if ((at->State & TreeState_Expanded) == 0)
            return false;
    return true;
}

int CTreeModel::SortChildrenCB(TreeItem parent, CompareFunction compare, std::int64_t user) {
    TreeModelNode** link = ChildLink(parent == TreeItemRoot ? TreeItemRoot : parent);
    // A non-node parent other than TreeItemRoot returns 1 without sorting.
    if (!IsNode(parent) && parent != TreeItemRoot)
        return 1;
    std::vector<TreeModelNode*> children;
    for (TreeModelNode* child = *link; child != nullptr; child = child->Next)
        children.push_back(child);
    if (children.empty() || compare == nullptr)
        return 1;
    // Order comes from compare on the Data values, with user passed through; a negative result
    // puts a first.
    std::sort(children.begin(), children.end(), [&](const TreeModelNode* a, const TreeModelNode* b) {
        const int order = compare(a->Data, b->Data, user);
        if (order != 0)
            return order < 0;
        // Equal keys are ordered by node address, so the final order among them depends on where
        // the nodes were allocated.
        return std::greater<const TreeModelNode*>()(a, b); // equal keys: higher address first
    });
    *link = children.front();
    for (std::size_t i = 0; i + 1 < children.size(); ++i)
        children[i]->Next = children[i + 1];
    children.back()->Next = nullptr;
    return 1;
}

void CTreeModel::ReadItem(CTreeView& view, CTreeView::Item item, TreeItem parent, CTreeView::Item caret) {
    CTreeView::ItemFields fields;
    view.GetItem(item, fields);
    TreeItem node = InsertItem(TreeField_All, fields.Text, fields.Image, fields.SelectedImage, fields.State,
                               TreeStateMask_Read, fields.Data, parent, TreeItemLast);
    // The view's caret item becomes m_Selected; with no caret, m_Selected stays null from Clear.
    if (item == caret)
        m_Selected = node;
    for (CTreeView::Item child = view.GetNextItem(item, TreeRel_Child); child != nullptr;
         child = view.GetNextItem(child, TreeRel_Next))
        ReadItem(view, child, node, caret);
}

int CTreeModel::ReadFromTree(CTreeView& view) {
    Clear();
    // The caret is fetched once, so each ReadItem can mark the matching node while copying.
    const CTreeView::Item caret = view.GetNextItem(nullptr, TreeRel_Caret);
    for (CTreeView::Item item = view.GetNextItem(nullptr, TreeRel_Child); item != nullptr;
         item = view.GetNextItem(item, TreeRel_Next))
        ReadItem(view, item, TreeItemRoot, caret);
    return 1;
}

namespace {

CTreeView::ItemFields FieldsOf(const TreeModelNode& node) {
    return {node.Text, node.Image, node.SelectedImage, node.State, node.Data};
}

void DeleteFrom(CTreeView& view, CTreeView::Item cursor) {
    while (cursor != nullptr) {
        CTreeView::Item next = view.GetNextItem(cursor, TreeRel_Next);
        view.DeleteItem(cursor);
        cursor = next;
    }
}

} // namespace

CTreeView::Item CTreeModel::WriteNode(CTreeView& view, const TreeModelNode* node, CTreeView::Item cursor,
                                      CTreeView::Item parent, CTreeView::Item& selection) const {
    const CTreeView::ItemFields fields = FieldsOf(*node);
    CTreeView::Item written = nullptr;
    if (cursor == nullptr) {
        written = view.InsertItem(parent, nullptr, false, fields);
    } else {
        CTreeView::ItemFields present;
        view.GetItem(cursor, present);
        // An item whose expanded bit differs from the node is deleted and inserted again at the
        // same place, after its previous sibling or first, rather than changed in place.
        if ((present.State & TreeState_Expanded) == (node->State & TreeState_Expanded)) {
            // An item that already shows the node is left alone: an unchanged tree costs no item change.
            if (present.Text != fields.Text || present.Image != fields.Image ||
                present.SelectedImage != fields.SelectedImage || present.Data != fields.Data ||
                (present.State & TreeStateMask_Update) != (fields.State & TreeStateMask_Update))
                view.SetItem(cursor, fields);
            written = cursor;
        } else {
            CTreeView::Item previous = view.GetNextItem(cursor, TreeRel_Previous);
            view.DeleteItem(cursor);
            // A null previous means cursor was the first child, so the new item goes first.
            written = view.InsertItem(parent, previous, previous == nullptr, fields);
        }
    }
    if (node == m_Selected)
        selection = written;
    // The node's children are matched to the item's existing children in order: each write returns
    // the item it used and the cursor moves on to that item's next sibling. Items left over after
    // the last child are deleted.
    CTreeView::Item childCursor = view.GetNextItem(written, TreeRel_Child);
    for (const TreeModelNode* child = node->FirstChild; child != nullptr; child = child->Next) {
        CTreeView::Item done = WriteNode(view, child, childCursor, written, selection);
        childCursor = view.GetNextItem(done, TreeRel_Next);
    }
    DeleteFrom(view, childCursor);
    return written;
}

int CTreeModel::WriteToTree(CTreeView& view) const {
    if (m_Root == nullptr) {
        // An empty model passes nullptr to DeleteItem and returns without touching the selection.
        view.DeleteItem(nullptr);
        return 1;
    }
    CTreeView::Item cursor = view.GetNextItem(nullptr, TreeRel_Child);
    CTreeView::Item selection = nullptr;
    for (const TreeModelNode* node = m_Root; node != nullptr; node = node->Next) {
        CTreeView::Item written = WriteNode(view, node, cursor, nullptr, selection);
        cursor = view.GetNextItem(written, TreeRel_Next);
    }
    DeleteFrom(view, cursor);
    // SelectItem is called only when the caret differs, so an unchanged selection causes no call;
    // with no selected node, a caret is cleared.
    if (selection != nullptr) {
        if (view.GetNextItem(nullptr, TreeRel_Caret) != selection)
            view.SelectItem(selection);
    } else if (view.GetNextItem(nullptr, TreeRel_Caret) != nullptr) {
        view.SelectItem(nullptr);
    }
    return 1;
}
