/*
 * Owns sibling nodes and keeps their parent and tree links in step with membership. The Add and
 * Insert overloads all end in one Insert, which attaches the node and then stores it. Removal
 * tells the tree first, then takes the node out and detaches it. Either way the tree hears of the
 * new structure last, when the list is already final.
 */
#include "platform/forms/TreeNodeCollection.h"

#include <algorithm>

#include "platform/forms/Detail/InvalidIndex.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

TreeNodeCollection::~TreeNodeCollection() = default;

void TreeNodeCollection::CheckIndex(int index) const {
    if (index < 0 || index >= Count())
        throw Detail::InvalidIndex("index", index);
}

TreeNode* TreeNodeCollection::Add(const std::string& text) { return Insert(Count(), std::make_unique<TreeNode>(text)); }

TreeNode* TreeNodeCollection::Add(std::unique_ptr<TreeNode> node) { return Insert(Count(), std::move(node)); }

TreeNode* TreeNodeCollection::Insert(int index, const std::string& text) {
    return Insert(index, std::make_unique<TreeNode>(text));
}

TreeNode* TreeNodeCollection::Insert(int index, std::unique_ptr<TreeNode> node) {
    if (!node) throw System::ArgumentNullException("node");
    // An index equal to Count is valid here and appends, which CheckIndex would refuse.
    if (index < 0 || index > Count())
        throw Detail::InvalidIndex("index", index);
    TreeNode* raw = node.get();
    // A child collection has a null tree_ of its own and asks its owner node, whose tree can
    // change; only the root collection uses tree_.
    TreeView* tree = owner_ ? owner_->tree_ : tree_;
    raw->AttachTo(owner_, tree);
    items_.insert(items_.begin() + index, std::move(node));
    if (tree) tree->StructureChanged();
    return raw;
}

std::unique_ptr<TreeNode> TreeNodeCollection::Remove(TreeNode* node) {
    const int index = IndexOf(node);
    if (index < 0) return nullptr;
    return RemoveAt(index);
}

std::unique_ptr<TreeNode> TreeNodeCollection::RemoveAt(int index) {
    CheckIndex(index);
    TreeView* tree = owner_ ? owner_->tree_ : tree_;
    TreeNode* node = items_[static_cast<std::size_t>(index)].get();
    // Has to come before the detaching, because the tree follows parent links up from its selected
    // node to see whether it lies in this branch.
    if (tree) tree->NodeLeaving(*node);
    std::unique_ptr<TreeNode> out = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    out->AttachTo(nullptr, nullptr);
    if (tree) tree->StructureChanged();
    return out;
}

void TreeNodeCollection::Clear() {
    if (items_.empty()) return;
    TreeView* tree = owner_ ? owner_->tree_ : tree_;
    if (tree)
        for (auto& n : items_) tree->NodeLeaving(*n);
    // The nodes stay alive in this local until the tree has been told, and are destroyed on
    // return.
    std::vector<std::unique_ptr<TreeNode>> gone;
    gone.swap(items_);
    for (auto& n : gone) n->AttachTo(nullptr, nullptr);
    if (tree) tree->StructureChanged();
}

TreeNode* TreeNodeCollection::operator[](int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].get();
}

int TreeNodeCollection::IndexOf(const TreeNode* node) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == node) return static_cast<int>(i);
    return -1;
}

}  // namespace System::Windows::Forms
