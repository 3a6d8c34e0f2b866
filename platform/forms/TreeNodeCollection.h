#pragma once
// The child nodes of a tree node, or the root nodes of a tree view. The
// collection owns its nodes: Add takes a node (or makes one from a text) and
// returns it; Remove hands the node back. Indices outside 0 .. Count - 1
// throw ArgumentOutOfRangeException.
#include <memory>
#include <string>
#include <vector>

namespace System::Windows::Forms {

class TreeNode;
class TreeView;

class TreeNodeCollection {
public:
    TreeNodeCollection(const TreeNodeCollection&) = delete;
    TreeNodeCollection& operator=(const TreeNodeCollection&) = delete;
    ~TreeNodeCollection();

    TreeNode* Add(const std::string& text);
    // A null node throws ArgumentNullException.
    TreeNode* Add(std::unique_ptr<TreeNode> node);
    TreeNode* Insert(int index, const std::string& text);
    TreeNode* Insert(int index, std::unique_ptr<TreeNode> node);
    // Null when the node is not in this collection.
    std::unique_ptr<TreeNode> Remove(TreeNode* node);
    std::unique_ptr<TreeNode> RemoveAt(int index);
    void Clear();

    int Count() const { return static_cast<int>(items_.size()); }
    int GetCount() const { return Count(); }
    TreeNode* operator[](int index) const;
    int IndexOf(const TreeNode* node) const;
    bool Contains(const TreeNode* node) const { return IndexOf(node) >= 0; }

    class Iterator {
    public:
        using Base = std::vector<std::unique_ptr<TreeNode>>::const_iterator;
        explicit Iterator(Base it) : it_(it) {}
        TreeNode* operator*() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const Iterator& o) const { return it_ != o.it_; }

    private:
        Base it_;
    };
    Iterator begin() const { return Iterator(items_.begin()); }
    Iterator end() const { return Iterator(items_.end()); }

private:
    friend class TreeNode;
    friend class TreeView;
    // The collection of `node`'s children (or, with a null node, of `tree`'s roots).
    TreeNodeCollection(TreeNode* owner, TreeView* tree) : owner_(owner), tree_(tree) {}
    void CheckIndex(int index) const;

    TreeNode* owner_;
    TreeView* tree_;  // for the root collection
    std::vector<std::unique_ptr<TreeNode>> items_;
};

}  // namespace System::Windows::Forms
