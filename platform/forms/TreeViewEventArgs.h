#pragma once
// The data of a tree view's After... events: the node and what caused it.
#include "platform/forms/TreeViewAction.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class TreeNode;

class TreeViewEventArgs : public System::EventArgs {
public:
    explicit TreeViewEventArgs(TreeNode* node) : node_(node) {}
    TreeViewEventArgs(TreeNode* node, TreeViewAction action) : node_(node), action_(action) {}
    TreeNode* GetNode() const { return node_; }
    TreeViewAction GetAction() const { return action_; }

private:
    TreeNode* node_;
    TreeViewAction action_ = TreeViewAction::Unknown;
};

using TreeViewEventHandler = System::Event<TreeViewEventArgs>;

}  // namespace System::Windows::Forms
