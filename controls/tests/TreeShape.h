#pragma once
// The whole of a tree model as one text, for comparisons in tests: "a(b,c),d".
#include "controls/TreeModel.h"

#include <string>

inline std::string TreeShape(const CTreeModel& model, TreeItem parent = TreeItemRoot) {
    std::string shape;
    for (TreeItem node = model.GetChildItem(parent); node != nullptr; node = model.GetNextSiblingItem(node)) {
        if (!shape.empty())
            shape += ",";
        shape += node->Text;
        if (node->FirstChild != nullptr)
            shape += "(" + TreeShape(model, node) + ")";
    }
    return shape;
}
