#pragma once
// An in-memory copy of the items of a tree view. The settings tree reads its window's items into a model,
// builds, prunes and sorts nodes there without window traffic, then writes the model back in one pass that
// changes only the items that differ: an item is updated in place, and deleted and inserted again only when
// the model no longer has it or its expanded bit changed.
//
// The operations mirror the tree view's own (same item-field, state, relation and insert-position values),
// so code written against a tree view runs against a model. A node handle is the node itself; TreeItemRoot,
// TreeItemFirst and TreeItemLast are reserved handles that never denote a node. The model owns every node.
// Portable: the window is reached through CTreeView, which the window layer implements over the control.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One item of the model.
struct TreeModelNode {
    TreeModelNode* Parent = nullptr;     // none for a root node
    TreeModelNode* FirstChild = nullptr; // owned
    TreeModelNode* Next = nullptr;       // next sibling, owned by the node's parent (root nodes: the model)
    std::string Text;                    // process code-page bytes
    int Image = 0;
    int SelectedImage = 0;
    std::uint32_t State = 0; // tree-view state bits; bits 12-15 the state-image index
    std::int64_t Data = 0;   // item data
};

using TreeItem = TreeModelNode*;

// Reserved handles (never nodes).
inline TreeItem const TreeItemRoot = reinterpret_cast<TreeItem>(static_cast<std::intptr_t>(-0x10000));
inline TreeItem const TreeItemFirst = reinterpret_cast<TreeItem>(static_cast<std::intptr_t>(-0x0FFFF));
inline TreeItem const TreeItemLast = reinterpret_cast<TreeItem>(static_cast<std::intptr_t>(-0x0FFFE));

// Item fields named by a mask (the tree view's values).
inline constexpr unsigned TreeField_Text = 0x01;
inline constexpr unsigned TreeField_Image = 0x02;
inline constexpr unsigned TreeField_Param = 0x04;
inline constexpr unsigned TreeField_State = 0x08;
inline constexpr unsigned TreeField_SelectedImage = 0x20;
inline constexpr unsigned TreeField_All = 0x2F;
// State bits.
inline constexpr std::uint32_t TreeState_Selected = 0x02;
inline constexpr std::uint32_t TreeState_Expanded = 0x20;
inline constexpr std::uint32_t TreeState_ImageMask = 0xF000;
// State masks of reading (everything but the selected bit's neighbours that the view owns) and of an update
// in place (the expanded bits are left alone).
inline constexpr std::uint32_t TreeStateMask_Read = 0xFF3E;
inline constexpr std::uint32_t TreeStateMask_Update = 0xFF1E;
// Relations of GetNextItem.
enum TreeRelationT : unsigned {
    TreeRel_Root = 0,
    TreeRel_Next = 1,
    TreeRel_Previous = 2,
    TreeRel_Parent = 3,
    TreeRel_Child = 4,
    TreeRel_FirstVisible = 5,
    TreeRel_NextVisible = 6,
    TreeRel_PreviousVisible = 7,
    TreeRel_Caret = 9,
};

// State-image index of a check state: 0 without one, 2 checked, 1 unchecked.
constexpr int MakeCheckState(int hasCheckState, int checked) {
    return hasCheckState == 0 ? 0 : (checked != 0 ? 2 : 1);
}

// What the model reads from and writes to: a tree view's items. Item handles are opaque; null is "none".
// The relation codes, item fields and reserved parents are the model's own values above (the window layer
// translates them).
class CTreeView {
public:
    using Item = void*;
    struct ItemFields {
        std::string Text;
        int Image = 0;
        int SelectedImage = 0;
        std::uint32_t State = 0;
        std::int64_t Data = 0;
    };
    virtual ~CTreeView() = default;
    virtual Item GetNextItem(Item item, unsigned relation) = 0; // null item with TreeRel_Child: first root
    virtual bool GetItem(Item item, ItemFields& fields) = 0;    // state read with TreeStateMask_Read
    // Inserts with every field (state mask TreeStateMask_Read) under parent (null: a root item): first
    // among its siblings when `first` is set, else after `after`, or last when `after` is null.
    virtual Item InsertItem(Item parent, Item after, bool first, const ItemFields& fields) = 0;
    virtual bool SetItem(Item item, const ItemFields& fields) = 0; // state mask TreeStateMask_Update
    virtual bool DeleteItem(Item item) = 0;                        // null: every item
    virtual bool SelectItem(Item item) = 0;                        // caret; null clears the selection
};

class CTreeModel {
public:
    CTreeModel() = default;
    ~CTreeModel() { Clear(); }
    CTreeModel(const CTreeModel&) = delete;
    CTreeModel& operator=(const CTreeModel&) = delete;

    TreeItem InsertItem(unsigned mask, std::string_view text, int image, int selectedImage,
                        std::uint32_t state, std::uint32_t stateMask, std::int64_t data, TreeItem parent,
                        TreeItem insertAfter);
    TreeItem InsertText(std::string_view text, TreeItem parent = TreeItemRoot,
                        TreeItem insertAfter = TreeItemLast);
    TreeItem InsertItemWithState(std::string_view text, int hasCheckState, int checked,
                                 TreeItem parent = TreeItemRoot, TreeItem insertAfter = TreeItemLast);
    // Sets the text and the state-image bits (12-15) of the state; nothing else. The mask is not read.
    int SetItem(TreeItem node, unsigned mask, std::string_view text, int image, int selectedImage,
                std::uint32_t state);
    int SetItemWithState(TreeItem node, std::string_view text, int hasCheckState, int checked);

    bool ItemHasChildren(TreeItem node) const { return IsNode(node) && node->FirstChild != nullptr; }
    TreeItem GetRootItem() const { return m_Root; }
    TreeItem GetChildItem(TreeItem node) const;
    TreeItem GetParentItem(TreeItem node) const { return IsNode(node) ? node->Parent : nullptr; }
    TreeItem GetNextSiblingItem(TreeItem node) const { return IsNode(node) ? node->Next : nullptr; }
    TreeItem GetPrevSiblingItem(TreeItem node) const;
    TreeItem GetNextVisibleItem(TreeItem node) const;
    TreeItem GetPrevVisibleItem(TreeItem node) const;
    TreeItem GetNextItem(TreeItem node, unsigned relation) const;
    TreeItem GetLastChild(TreeItem parent) const;
    TreeItem GetSelectedItem() const { return m_Selected; }
    void SetSelectedItem(TreeItem node) { m_Selected = IsNode(node) ? node : nullptr; }

    int DeleteItem(TreeItem node);
    int DeleteAllItems() {
        Clear();
        return 1;
    }
    std::string GetItemText(TreeItem node) const { return IsNode(node) ? node->Text : std::string(); }
    std::int64_t GetItemData(TreeItem node) const { return IsNode(node) ? node->Data : 0; }
    std::uint32_t GetItemState(TreeItem node) const { return IsNode(node) ? node->State : 0; }
    int SetItemText(TreeItem node, std::string_view text);
    int SetItemImage(TreeItem node, int image, int selectedImage);
    int SetItemData(TreeItem node, std::int64_t data);
    int Expand(TreeItem node, unsigned code);
    void EnsureVisible(TreeItem node);
    bool IsVisible(TreeItem node) const;

    // Sorts the children of parent (the root nodes for TreeItemRoot) by compare(data a, data b, user);
    // equal keys: the node at the higher address first.
    using CompareFunction = int (*)(std::int64_t, std::int64_t, std::int64_t);
    int SortChildrenCB(TreeItem parent, CompareFunction compare, std::int64_t user);

    int ReadFromTree(CTreeView& view);
    int WriteToTree(CTreeView& view) const;
    void Clear();

    static bool IsNode(TreeItem item) {
        return item != nullptr && item != TreeItemRoot && item != TreeItemFirst && item != TreeItemLast;
    }

private:
    TreeModelNode** ChildLink(TreeItem parent);
    static void FreeSubtree(TreeModelNode* node);
    void ReadItem(CTreeView& view, CTreeView::Item item, TreeItem parent, CTreeView::Item caret);
    CTreeView::Item WriteNode(CTreeView& view, const TreeModelNode* node, CTreeView::Item cursor,
                              CTreeView::Item parent, CTreeView::Item& selection) const;

    TreeModelNode* m_Root = nullptr;
    TreeModelNode* m_Selected = nullptr;
};
