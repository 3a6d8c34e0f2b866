#pragma once
// The data of a tree view's Before... events: the node, what caused it, and
// a Cancel flag that stops the change.
#include "platform/forms/TreeViewAction.h"
#include "platform/system/EventArgs.h"

namespace System::Windows::Forms {

class TreeNode;

class TreeViewCancelEventArgs : public System::ComponentModel::CancelEventArgs {
public:
    TreeViewCancelEventArgs(TreeNode* node, bool cancel, TreeViewAction action)
        : CancelEventArgs(cancel), node_(node), action_(action) {}
    TreeNode* GetNode() const { return node_; }
    TreeViewAction GetAction() const { return action_; }

private:
    TreeNode* node_;
    TreeViewAction action_;
};

using TreeViewCancelEventHandler = System::Event<TreeViewCancelEventArgs>;

}  // namespace System::Windows::Forms
