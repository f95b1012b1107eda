/*
 * Implements the CTreeView item calls on an in-memory CTreeModel and counts every insert, update,
 * delete and select call. Reads go straight to the model; Changes and ResetChanges let a caller
 * measure the changes made between two points.
 */
#pragma once
// A tree view held in memory: what a CTreeModel writes to when there is no window (tests, benchmarks and
// tools). It counts the item changes that a window would have received.
#include "controls/TreeModel.h"

struct TreeViewChangeCount {
    int inserted = 0;
    int updated = 0;
    int deleted = 0;
    int selected = 0;
    // Selections are counted but left out of the total.
    int Total() const { return inserted + updated + deleted; }
};

class CModelTreeView : public CTreeView {
public:
    Item GetNextItem(Item item, unsigned relation) override {
        // The caret relation gives the model's selected item, whatever item is passed.
        if (relation == TreeRel_Caret)
            return m_Items.GetSelectedItem();
        // With a null item, only the child and root relations give the root item; any other
        // relation gives null.
        if (item == nullptr)
            return relation == TreeRel_Child || relation == TreeRel_Root ? m_Items.GetRootItem() : nullptr;
        return m_Items.GetNextItem(static_cast<TreeItem>(item), relation);
    }
    bool GetItem(Item item, ItemFields& fields) override {
        auto* node = static_cast<TreeItem>(item);
        if (!CTreeModel::IsNode(node))
            return false;
        // Only the state bits in TreeStateMask_Read are handed out.
        fields = {node->Text, node->Image, node->SelectedImage, node->State & TreeStateMask_Read, node->Data};
        return true;
    }
    Item InsertItem(Item parent, Item after, bool first, const ItemFields& fields) override {
        // Counted before inserting, so a failed insert still counts.
        ++m_Changes.inserted;
        // A null parent inserts at the root. `first` wins over `after`, and a null `after` appends
        // the item last.
        return m_Items.InsertItem(
            TreeField_All, fields.Text, fields.Image, fields.SelectedImage, fields.State, TreeStateMask_Read,
            fields.Data, parent != nullptr ? static_cast<TreeItem>(parent) : TreeItemRoot,
            first ? TreeItemFirst : (after != nullptr ? static_cast<TreeItem>(after) : TreeItemLast));
    }
    bool SetItem(Item item, const ItemFields& fields) override {
        auto* node = static_cast<TreeItem>(item);
        // An item that is not a node fails and is not counted.
        if (!CTreeModel::IsNode(node))
            return false;
        ++m_Changes.updated;
        node->Text = fields.Text;
        node->Image = fields.Image;
        node->SelectedImage = fields.SelectedImage;
        // Only the TreeStateMask_Update bits are replaced; the other state bits keep their values.
        node->State = (node->State & ~TreeStateMask_Update) | (fields.State & TreeStateMask_Update);
        node->Data = fields.Data;
        return true;
    }
    bool DeleteItem(Item item) override {
        // A null item clears the whole model but counts as one deletion.
        ++m_Changes.deleted;
        if (item == nullptr)
            m_Items.Clear();
        else
            m_Items.DeleteItem(static_cast<TreeItem>(item));
        return true;
    }
    bool SelectItem(Item item) override {
        ++m_Changes.selected;
        m_Items.SetSelectedItem(static_cast<TreeItem>(item));
        return true;
    }

    CTreeModel& Items() { return m_Items; }
    const TreeViewChangeCount& Changes() const { return m_Changes; }
    void ResetChanges() { m_Changes = {}; }

private:
    CTreeModel m_Items;
    TreeViewChangeCount m_Changes;
};
