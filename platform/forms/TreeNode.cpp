/*
 * Keeps a node's text, its expanded flag and its links to parent and tree, and answers questions
 * about position and visibility by following those links. The links are set from outside through
 * AttachTo, when a collection takes the node in or lets it go. Changes to text and expansion are
 * reported to the tree, which builds the row list that row_ points into, so row_ is read only for
 * a visible node and after EnsureRows.
 */
#include "platform/forms/TreeNode.h"

#include "platform/forms/TreeView.h"

namespace System::Windows::Forms {

ORVA_DEFINE_TYPE(TreeNode)

TreeNode::TreeNode() = default;

TreeNode::TreeNode(const std::string& text) : Text_(text) {}

TreeNode::~TreeNode() = default;

TreeView* TreeNode::GetTreeView() const { return tree_; }

// Recurses so that the whole branch shares one tree pointer. Detaching passes nulls: the top node
// loses its parent, while the links inside the branch stay.
void TreeNode::AttachTo(TreeNode* parent, TreeView* tree) {
    parent_ = parent;
    tree_ = tree;
    row_ = -1;
    for (TreeNode* child : Nodes_) child->AttachTo(this, tree);
}

void TreeNode::SetText(const std::string& value) {
    if (value == Text_) return;
    Text_ = value;
    // A negative width makes the tree measure the text again when it next needs it.
    textWidth_ = -1;
    if (tree_) tree_->NodeTextChanged(*this);
}

int TreeNode::GetIndex() const {
    if (parent_) return parent_->Nodes_.IndexOf(this);
    if (tree_) return tree_->Nodes().IndexOf(this);
    return 0;
}

int TreeNode::GetLevel() const {
    int level = 0;
    for (const TreeNode* p = parent_; p; p = p->parent_) ++level;
    return level;
}

std::string TreeNode::GetFullPath() const {
    std::string path = Text_;
    const std::string separator = tree_ ? tree_->GetPathSeparator() : std::string("\\");
    // Walks up and prepends, so for c under b under a the path grows from "c" to "b\c" to "a\b\c".
    for (const TreeNode* p = parent_; p; p = p->parent_) path = p->Text_ + separator + path;
    return path;
}

TreeNode* TreeNode::GetFirstNode() const { return Nodes_.Count() > 0 ? Nodes_[0] : nullptr; }

TreeNode* TreeNode::GetLastNode() const { return Nodes_.Count() > 0 ? Nodes_[Nodes_.Count() - 1] : nullptr; }

TreeNode* TreeNode::GetNextNode() const {
    // A root has no parent node, so its siblings come from the tree; a node with neither has no
    // siblings.
    const TreeNodeCollection* siblings = parent_ ? &parent_->Nodes_ : tree_ ? &tree_->Nodes() : nullptr;
    if (!siblings) return nullptr;
    const int i = siblings->IndexOf(this);
    return i >= 0 && i + 1 < siblings->Count() ? (*siblings)[i + 1] : nullptr;
}

TreeNode* TreeNode::GetPrevNode() const {
    const TreeNodeCollection* siblings = parent_ ? &parent_->Nodes_ : tree_ ? &tree_->Nodes() : nullptr;
    if (!siblings) return nullptr;
    const int i = siblings->IndexOf(this);
    return i > 0 ? (*siblings)[i - 1] : nullptr;
}

bool TreeNode::IsVisible() const {
    if (!tree_) return false;
    for (const TreeNode* p = parent_; p; p = p->parent_)
        if (!p->expanded_) return false;
    return true;
}

TreeNode* TreeNode::GetNextVisibleNode() const {
    if (!IsVisible()) return nullptr;
    tree_->EnsureRows();
    return tree_->GetVisibleNode(row_ + 1);
}

TreeNode* TreeNode::GetPrevVisibleNode() const {
    if (!IsVisible()) return nullptr;
    tree_->EnsureRows();
    return row_ > 0 ? tree_->GetVisibleNode(row_ - 1) : nullptr;
}

bool TreeNode::IsSelected() const { return tree_ && tree_->GetSelectedNode() == this; }

void TreeNode::SetExpanded(bool value, TreeViewAction action) {
    if (value == expanded_) return;
    if (!tree_ || Nodes_.Count() == 0) {
        expanded_ = value;
        // Without children no row appears or disappears, so a repaint is enough and the row list
        // stays valid.
        if (tree_ && IsVisible()) tree_->Invalidate();
        return;
    }
    TreeView* tree = tree_;
    if (!tree->RaiseBeforeExpandOrCollapse(*this, value, action)) return;
    // A Before handler may have toggled the node itself or moved it elsewhere, so both are checked
    // again; in either case this call stops without raising the After event.
    if (tree_ != tree || expanded_ == value) return;
    expanded_ = value;
    if (!value) tree->Collapsed(*this);
    tree->StructureChanged();
    tree->RaiseAfterExpandOrCollapse(*this, value, action);
}

void TreeNode::Expand() { SetExpanded(true, TreeViewAction::Expand); }

void TreeNode::Collapse() { SetExpanded(false, TreeViewAction::Collapse); }

void TreeNode::Toggle() {
    if (expanded_)
        Collapse();
    else
        Expand();
}

void TreeNode::ExpandAll() {
    Expand();
    // Goes down even when Expand was cancelled, so lower nodes can be expanded below a closed one.
    for (TreeNode* child : Nodes_) child->ExpandAll();
}

void TreeNode::EnsureVisible() {
    if (tree_) tree_->EnsureNodeVisible(*this);
}

void TreeNode::Remove() {
    // The collection hands back ownership and the result is dropped, which destroys this node;
    // nothing may touch its members after the call.
    if (parent_)
        parent_->Nodes_.Remove(this);
    else if (tree_)
        tree_->Nodes().Remove(this);
}

System::Drawing::Rectangle TreeNode::GetBounds() const {
    return tree_ ? tree_->NodeBounds(const_cast<TreeNode&>(*this)) : System::Drawing::Rectangle();
}

}  // namespace System::Windows::Forms
