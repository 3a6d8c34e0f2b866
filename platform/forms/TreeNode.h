#pragma once
// A node of a tree view: a text, child nodes, and whether its children are
// shown (IsExpanded). A node belongs to the collection it was added to; its
// TreeView is the tree that collection belongs to (null for a node outside
// any tree). Expand, Collapse and Toggle on a node in a tree raise the
// tree's BeforeExpand / BeforeCollapse (which may cancel) and AfterExpand /
// AfterCollapse when the node has children; a node without children or
// outside a tree only keeps the flag.
#include <memory>
#include <string>

#include "platform/drawing/Rectangle.h"
#include "platform/forms/TreeNodeCollection.h"
#include "platform/forms/TreeViewAction.h"
#include "platform/system/Any.h"
#include "platform/system/Object.h"

namespace System::Windows::Forms {

class TreeView;

class TreeNode : public System::Object {
    ORVA_OBJECT(TreeNode, System::Object, "System.Windows.Forms.TreeNode")

public:
    TreeNode();
    explicit TreeNode(const std::string& text);
    ~TreeNode() override;
    TreeNode(const TreeNode&) = delete;
    TreeNode& operator=(const TreeNode&) = delete;

    const std::string& GetText() const { return Text_; }
    void SetText(const std::string& value);
    const std::string& GetName() const { return Name_; }
    void SetName(const std::string& value) { Name_ = value; }
    const System::Any& GetTag() const { return Tag_; }
    void SetTag(System::Any value) { Tag_ = std::move(value); }

    TreeNodeCollection& Nodes() { return Nodes_; }
    const TreeNodeCollection& Nodes() const { return Nodes_; }
    TreeNode* GetParent() const { return parent_; }
    TreeView* GetTreeView() const;
    // Position among its siblings (0 for a node in no collection).
    int GetIndex() const;
    // 0 for a root node.
    int GetLevel() const;
    // The texts from the root down, joined by the tree's PathSeparator ("\").
    std::string GetFullPath() const;

    TreeNode* GetFirstNode() const;
    TreeNode* GetLastNode() const;
    TreeNode* GetNextNode() const;
    TreeNode* GetPrevNode() const;
    // The next and previous rows of the tree as shown (null at the ends).
    TreeNode* GetNextVisibleNode() const;
    TreeNode* GetPrevVisibleNode() const;

    bool IsExpanded() const { return expanded_; }
    bool IsSelected() const;
    // Every ancestor is expanded, so the node has a row.
    bool IsVisible() const;
    void Expand();
    void Collapse();
    void Toggle();
    void ExpandAll();
    // Expands its ancestors and scrolls the node's row into view.
    void EnsureVisible();
    // Takes the node out of its collection and destroys it.
    void Remove();
    // The row's text area in the tree's client coordinates (empty when the
    // node has no row in a tree).
    System::Drawing::Rectangle GetBounds() const;

private:
    friend class TreeNodeCollection;
    friend class TreeView;
    void SetExpanded(bool value, TreeViewAction action);
    void AttachTo(TreeNode* parent, TreeView* tree);

    std::string Text_;
    std::string Name_;
    System::Any Tag_;
    TreeNodeCollection Nodes_{this, nullptr};
    TreeNode* parent_ = nullptr;
    TreeView* tree_ = nullptr;
    bool expanded_ = false;
    // Kept by the tree: the row while shown, the measured text width.
    int row_ = -1;
    int textWidth_ = -1;
};

}  // namespace System::Windows::Forms
