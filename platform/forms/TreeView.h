#pragma once
// The platform's tree view: nodes in a hierarchy, one row of ItemHeight per
// node whose ancestors are all expanded, indented by Indent per level with a
// plus/minus box before every node that has children (ShowPlusMinus; root
// nodes get theirs with ShowRootLines). The user selects with the mouse
// and the keys (Up/Down, Page Up/Down, Home/End; Left collapses or goes to
// the parent, Right expands or goes to the first child; + and - expand and
// collapse), and expands or collapses with a press on the box, a double
// click on the row or the keys.
//
// Scrolling follows the platform's tree view. The vertical SCROLLINFO counts
// visible rows (range 0 .. rows - 1, page = the whole rows that fit,
// position = the top row, TopNode's); the horizontal one counts pixels
// (range 0 .. the widest row - 1, page = client width). Each bar is shown
// (WS_VSCROLL / WS_HSCROLL) exactly while its content overflows (never
// with Scrollable off), drawn in the control's edge, where the mouse drives
// it. WM_VSCROLL and WM_HSCROLL take every SB_ command; the wheel scrolls
// three rows a notch first and is then raised as MouseWheel (marked handled
// when it scrolled). Expanding and collapsing nodes change the range at
// once.
#include <string>
#include <vector>

#include "platform/forms/BorderStyle.h"
#include "platform/forms/Control.h"
#include "platform/forms/Detail/RowScroll.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeNodeCollection.h"
#include "platform/forms/TreeViewCancelEventArgs.h"
#include "platform/forms/TreeViewEventArgs.h"

namespace System::Windows::Forms {

class TreeView : public Control {
    ORVA_OBJECT(TreeView, Control, "System.Windows.Forms.TreeView")

public:
    TreeView();
    ~TreeView() override;

    TreeNodeCollection& Nodes() { return Nodes_; }
    const TreeNodeCollection& Nodes() const { return Nodes_; }

    // The node of the top row (null for an empty tree). Set expands the
    // node's ancestors and scrolls it to the top as far as the rows allow.
    TreeNode* GetTopNode();
    void SetTopNode(TreeNode* node);
    // Null for none. Set raises BeforeSelect (which may cancel), selects,
    // scrolls the node into view and raises AfterSelect. A node of another
    // tree is ignored.
    TreeNode* GetSelectedNode() const { return selected_; }
    void SetSelectedNode(TreeNode* node);
    // Height of a row; 1 .. 32767 else ArgumentOutOfRangeException. Without
    // a value of its own: the font's height plus 3.
    int GetItemHeight() const;
    void SetItemHeight(int value);
    // Pixels per level; 0 .. 32000 else ArgumentOutOfRangeException.
    int GetIndent() const { return Indent_; }
    void SetIndent(int value);
    bool GetShowPlusMinus() const { return ShowPlusMinus_; }
    void SetShowPlusMinus(bool value);
    bool GetShowRootLines() const { return ShowRootLines_; }
    void SetShowRootLines(bool value);
    bool GetScrollable() const { return Scrollable_; }
    void SetScrollable(bool value);
    BorderStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(BorderStyle value);
    const std::string& GetPathSeparator() const { return PathSeparator_; }
    void SetPathSeparator(const std::string& value) { PathSeparator_ = value; }

    // The whole rows that fit (at least 1).
    int GetVisibleCount() const;
    // The rows the tree has now (nodes whose ancestors are all expanded).
    int GetVisibleRowCount();
    // The node of a row (0 = the first root); null outside the rows.
    TreeNode* GetVisibleNode(int row);
    // The row of the top node; the horizontal offset in pixels.
    int GetTopRow() const { return scroll_.Top(); }
    int GetHorizontalOffset() const { return scroll_.Offset(); }
    // The node whose row holds the client point, or null.
    TreeNode* GetNodeAt(System::Drawing::Point p);
    TreeNode* GetNodeAt(int x, int y) { return GetNodeAt(System::Drawing::Point(x, y)); }
    int GetNodeCount(bool includeSubTrees) const;
    void ExpandAll();
    void CollapseAll();
    // Changes between the two make one re-layout and one repaint.
    void BeginUpdate();
    void EndUpdate();

    // Without a colour of its own: Window.
    System::Drawing::Color GetBackColor() const override;

    static constexpr int DefaultWidth = 121;
    static constexpr int DefaultHeight = 97;
    static constexpr int PlusMinusSize = 9;

    TreeViewCancelEventHandler BeforeExpand;
    TreeViewEventHandler AfterExpand;
    TreeViewCancelEventHandler BeforeCollapse;
    TreeViewEventHandler AfterCollapse;
    TreeViewCancelEventHandler BeforeSelect;
    TreeViewEventHandler AfterSelect;

protected:
    virtual void OnBeforeExpand(TreeViewCancelEventArgs& e);
    virtual void OnAfterExpand(TreeViewEventArgs& e);
    virtual void OnBeforeCollapse(TreeViewCancelEventArgs& e);
    virtual void OnAfterCollapse(TreeViewEventArgs& e);
    virtual void OnBeforeSelect(TreeViewCancelEventArgs& e);
    virtual void OnAfterSelect(TreeViewEventArgs& e);

    CreateParams GetCreateParams() const override;
    void OnPaint(PaintEventArgs& e) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnMouseDoubleClick(MouseEventArgs& e) override;
    void OnMouseWheel(MouseEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    bool IsInputKey(Keys keyData) override;
    void OnGotFocus(EventArgs& e) override;
    void OnLostFocus(EventArgs& e) override;
    void OnResize(EventArgs& e) override;
    void OnFontChanged(EventArgs& e) override;
    void OnHandleCreated(EventArgs& e) override;
    void WmVScroll(Message& m) override;
    void WmHScroll(Message& m) override;

private:
    friend class TreeNode;
    friend class TreeNodeCollection;

    // Node notifications.
    void StructureChanged();
    void NodeLeaving(TreeNode& node);
    void NodeTextChanged(TreeNode& node);
    bool RaiseBeforeExpandOrCollapse(TreeNode& node, bool expand, TreeViewAction action);
    void RaiseAfterExpandOrCollapse(TreeNode& node, bool expand, TreeViewAction action);
    void Collapsed(TreeNode& node);
    System::Drawing::Rectangle NodeBounds(TreeNode& node);
    void EnsureNodeVisible(TreeNode& node);

    void EnsureRows();
    void AddRows(const TreeNodeCollection& nodes);
    int TextLeft(const TreeNode& node) const;
    int TextWidth(TreeNode& node) const;
    int Extent();
    Detail::RowScroll::Callbacks ScrollCallbacks();
    // After rows were added, removed, expanded or collapsed.
    void Relayout();
    void SelectByUser(TreeNode* node, TreeViewAction action);
    System::Drawing::Rectangle PlusMinusBounds(const TreeNode& node, int row) const;

    TreeNodeCollection Nodes_{nullptr, this};
    TreeNode* selected_ = nullptr;
    std::vector<TreeNode*> rows_;
    bool rowsStale_ = true;
    int extent_ = 0;
    int ItemHeight_ = -1;
    int Indent_ = 19;
    bool ShowPlusMinus_ = true;
    bool ShowRootLines_ = true;
    bool Scrollable_ = true;
    BorderStyle BorderStyle_ = BorderStyle::Fixed3D;
    std::string PathSeparator_ = "\\";
    int updateCount_ = 0;
    Detail::RowScroll scroll_{*this, ScrollCallbacks()};
};

}  // namespace System::Windows::Forms
