/*
 * Shows nested nodes as a flat list of rows, one for each node whose ancestors are all expanded.
 * Changes to structure, text or indentation only set rowsStale_; EnsureRows rebuilds the rows,
 * their numbers and the widest extent at the next use. Relayout lets scroll_ bring itself up to
 * date through its callbacks and repaints, unless BeginUpdate holds it back. Input ends in
 * expanding, collapsing or selecting, where a Before event can cancel the change and an After
 * event follows it. Handlers can alter or destroy the tree, so state is checked again after they
 * run.
 */
#include "platform/forms/TreeView.h"

#include <algorithm>

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextFormatFlags.h"
#include "platform/drawing/TextRenderer.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/Detail/BorderStyleBits.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/Detail/NavigationKeys.h"
#include "platform/forms/Detail/StoreAndInvalidate.h"
#include "platform/forms/Detail/TextRowFlags.h"
#include "platform/native/NativeConstants.h"
#include "platform/system/Exception.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

namespace N = System::Native;
using System::Drawing::Color;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

constexpr int kTextGap = 3;  // between the indentation and the text

// A node counts as inside itself. The walk needs intact parent links, so it has to run before a
// branch is detached.
bool IsInside(const TreeNode* node, const TreeNode& ancestor) {
    for (const TreeNode* p = node; p; p = p->GetParent())
        if (p == &ancestor) return true;
    return false;
}

}  // namespace

ORVA_REGISTER_TYPE(TreeView) {
    t.DefaultEvent("AfterSelect");
    // No fixed default is given, because the height follows the font until one is set.
    t.Property("ItemHeight", &TreeView::GetItemHeight, &TreeView::SetItemHeight).Category("Appearance");
    t.Property("Indent", &TreeView::GetIndent, &TreeView::SetIndent).Category("Behavior").DefaultValue(19);
    t.Property("ShowPlusMinus", &TreeView::GetShowPlusMinus, &TreeView::SetShowPlusMinus)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("ShowRootLines", &TreeView::GetShowRootLines, &TreeView::SetShowRootLines)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("Scrollable", &TreeView::GetScrollable, &TreeView::SetScrollable)
        .Category("Behavior")
        .DefaultValue(true);
    t.Property("BorderStyle", &TreeView::GetBorderStyle, &TreeView::SetBorderStyle)
        .Category("Appearance")
        .DefaultValue(BorderStyle::Fixed3D);
    t.Property("PathSeparator", &TreeView::GetPathSeparator, &TreeView::SetPathSeparator)
        .Category("Behavior")
        .DefaultValue(std::string("\\"));
    t.Event("BeforeExpand", "Behavior")
        .Event("AfterExpand", "Behavior")
        .Event("BeforeCollapse", "Behavior")
        .Event("AfterCollapse", "Behavior")
        .Event("BeforeSelect", "Behavior")
        .Event("AfterSelect", "Behavior");
}

TreeView::TreeView() {
    SetStyle(ControlStyles::UserPaint | ControlStyles::OptimizedDoubleBuffer | ControlStyles::ResizeRedraw |
                 ControlStyles::UserMouse | ControlStyles::StandardClick | ControlStyles::StandardDoubleClick,
             true);
    InitializeDefaultSize(Size(DefaultWidth, DefaultHeight));
    scroll_.Update();
}

TreeView::~TreeView() = default;

// The callbacks capture this and read the tree's live state, so they must not be called once the
// tree is gone. Asking for the row count or the extent can trigger a rebuild of the rows.
Detail::RowScroll::Callbacks TreeView::ScrollCallbacks() {
    Detail::RowScroll::Callbacks cb;
    cb.rowCount = [this] { return GetVisibleRowCount(); };
    cb.rowHeight = [this] { return GetItemHeight(); };
    cb.extent = [this] { return Extent(); };
    cb.scrollable = [this] { return Scrollable_; };
    cb.updateStyles = [this] { UpdateStyles(); };
    cb.scrolled = [this] { Invalidate(); };
    return cb;
}

// ---- properties ---------------------------------------------------------------------

int TreeView::GetItemHeight() const { return ItemHeight_ > 0 ? ItemHeight_ : std::max(1, GetFont().GetHeight() + 3); }

void TreeView::SetItemHeight(int value) {
    if (value < 1 || value > 32767)
        throw System::ArgumentOutOfRangeException(
            "ItemHeight", "Value of '" + std::to_string(value) +
                              "' is not valid for 'ItemHeight'. 'ItemHeight' must be between 1 and 32767.");
    if (value == ItemHeight_) return;
    // From now on the stored height wins over the one derived from the font. Values below 1 throw,
    // so this setter cannot return to the derived height.
    ItemHeight_ = value;
    Relayout();
}

void TreeView::SetIndent(int value) {
    if (value < 0 || value > 32000)
        throw System::ArgumentOutOfRangeException(
            "Indent", "Value of '" + std::to_string(value) +
                          "' is not valid for 'Indent'. 'Indent' must be between 0 and 32000.");
    if (value == Indent_) return;
    Indent_ = value;
    // The rows stay the same, but the cached extent depends on the indentation and has to be
    // computed again.
    rowsStale_ = true;
    Relayout();
}

// The glyphs take no part in row positions or text offsets, so a repaint is enough.
void TreeView::SetShowPlusMinus(bool value) { Detail::StoreAndInvalidate(this, ShowPlusMinus_, value); }

void TreeView::SetShowRootLines(bool value) {
    if (value == ShowRootLines_) return;
    ShowRootLines_ = value;
    // Root lines move the text of every row by one indent: with an Indent of 19, root text starts
    // at 19 + 3 = 22 instead of 3.
    rowsStale_ = true;
    Relayout();
}

void TreeView::SetScrollable(bool value) {
    if (value == Scrollable_) return;
    Scrollable_ = value;
    Relayout();
}

void TreeView::SetBorderStyle(BorderStyle value) {
    Detail::CheckEnumArgument(value, BorderStyle::None, BorderStyle::Fixed3D, "value", "BorderStyle");
    if (value == BorderStyle_) return;
    BorderStyle_ = value;
    UpdateStyles();
    Relayout();
}

Color TreeView::GetBackColor() const { return GetBackColorOr(Color::FromKnownColor(KnownColor::Window)); }

CreateParams TreeView::GetCreateParams() const {
    CreateParams cp = Control::GetCreateParams();
    // Both bar bits are cleared first, so that scroll_ alone decides which bars the window gets.
    cp.Style &= ~(N::WS_VSCROLL | N::WS_HSCROLL);
    Detail::ApplyBorderStyle(cp, BorderStyle_);
    cp.Style |= scroll_.StyleBits();
    return cp;
}

// ---- rows -----------------------------------------------------------------------------

void TreeView::AddRows(const TreeNodeCollection& nodes) {
    for (TreeNode* node : nodes) {
        // The number is the index the node is about to take, so rows_[node->row_] is the node
        // itself after a rebuild. Children follow directly after their parent.
        node->row_ = static_cast<int>(rows_.size());
        rows_.push_back(node);
        // Nodes in a closed branch are not visited and keep an outdated row_, which is why callers
        // test IsVisible before reading it.
        if (node->expanded_) AddRows(node->Nodes_);
    }
}

// Has to run before rows_, row_ or extent_ is read; it costs nothing while the rows are current.
void TreeView::EnsureRows() {
    if (!rowsStale_) return;
    rows_.clear();
    AddRows(Nodes_);
    extent_ = 0;
    // Only shown rows count. A node at level 1 with root lines, an Indent of 19 and a text 50 wide
    // gives (1 + 1) * 19 + 3 = 41 for its left edge, and 41 + 50 + 3 = 94 for the extent.
    for (TreeNode* node : rows_) extent_ = std::max(extent_, TextLeft(*node) + TextWidth(*node) + kTextGap);
    rowsStale_ = false;
}

int TreeView::GetVisibleRowCount() {
    EnsureRows();
    return static_cast<int>(rows_.size());
}

TreeNode* TreeView::GetVisibleNode(int row) {
    EnsureRows();
    return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<std::size_t>(row)] : nullptr;
}

int TreeView::GetVisibleCount() const { return scroll_.VisibleRows(); }

// The result is in content coordinates; callers subtract scroll_.Offset() to get a client x.
int TreeView::TextLeft(const TreeNode& node) const {
    return (node.GetLevel() + (ShowRootLines_ ? 1 : 0)) * Indent_ + kTextGap;
}

int TreeView::TextWidth(TreeNode& node) const {
    // Negative means not measured yet. The width is kept in the node, so rebuilding the rows and
    // painting do not measure the same text each time.
    if (node.textWidth_ < 0)
        node.textWidth_ = node.Text_.empty()
                              ? 0
                              : TextRenderer::MeasureText(node.Text_, GetFont(), Size(), Detail::kTextRowFlags).Width;
    return node.textWidth_;
}

int TreeView::Extent() {
    EnsureRows();
    return extent_;
}

void TreeView::Relayout() {
    // Row queries inside a batch still see the current structure, because rowsStale_ is tracked
    // apart from this; only the scroll update and the repaint wait for EndUpdate.
    if (updateCount_ > 0) return;
    scroll_.Update();
    Invalidate();
}

void TreeView::StructureChanged() {
    rowsStale_ = true;
    Relayout();
}

void TreeView::NodeTextChanged(TreeNode& node) {
    rowsStale_ = true;  // the widest row may have changed
    // A hidden node's text is in no row, so neither the scroll range nor the picture changes.
    if (node.IsVisible()) Relayout();
}

void TreeView::NodeLeaving(TreeNode& node) {
    // Clears the selection without raising BeforeSelect or AfterSelect, so that selected_ does not
    // point into a branch that is about to leave.
    if (selected_ && IsInside(selected_, node)) selected_ = nullptr;
}

// Runs while a collapse is under way and, like NodeLeaving, raises no select events.
void TreeView::Collapsed(TreeNode& node) {
    // A selection inside the collapsed branch moves up to its node.
    if (selected_ && selected_ != &node && IsInside(selected_, node)) selected_ = &node;
}

// Calls nest: two nested pairs take the count through 1, 2, 1, 0, and only the last EndUpdate lays
// out.
void TreeView::BeginUpdate() { ++updateCount_; }

void TreeView::EndUpdate() {
    // An extra EndUpdate is ignored; a count of -1 would make the next BeginUpdate reach only 0
    // and hold nothing back.
    if (updateCount_ == 0) return;
    if (--updateCount_ == 0) Relayout();
}

int TreeView::GetNodeCount(bool includeSubTrees) const {
    if (!includeSubTrees) return Nodes_.Count();
    int count = 0;
    // Works through a stack of collections instead of recursing, adding each collection's size:
    // two roots with three leaves each give 2 + 3 + 3 = 8.
    std::vector<const TreeNodeCollection*> pending{&Nodes_};
    while (!pending.empty()) {
        const TreeNodeCollection* c = pending.back();
        pending.pop_back();
        count += c->Count();
        for (TreeNode* n : *c) pending.push_back(&n->Nodes_);
    }
    return count;
}

void TreeView::ExpandAll() {
    // Each node that opens would otherwise cause its own relayout; the batch leaves one for the
    // end.
    BeginUpdate();
    for (TreeNode* n : Nodes_) n->ExpandAll();
    EndUpdate();
}

void TreeView::CollapseAll() {
    BeginUpdate();
    std::vector<TreeNode*> pending;
    for (TreeNode* n : Nodes_) pending.push_back(n);
    while (!pending.empty()) {
        TreeNode* n = pending.back();
        pending.pop_back();
        // Hidden nodes are collapsed as well, so a branch reopened later shows its own branches
        // closed. A node that is already closed returns early and raises nothing.
        for (TreeNode* c : n->Nodes_) pending.push_back(c);
        n->Collapse();
    }
    EndUpdate();
}

// ---- expand, collapse, select ---------------------------------------------------------

bool TreeView::RaiseBeforeExpandOrCollapse(TreeNode& node, bool expand, TreeViewAction action) {
    TreeViewCancelEventArgs e(&node, false, action);
    if (expand)
        OnBeforeExpand(e);
    else
        OnBeforeCollapse(e);
    // Disposal inside the handler counts as a cancel, so the caller leaves the node as it is.
    return !e.GetCancel() && !IsDisposed();
}

void TreeView::RaiseAfterExpandOrCollapse(TreeNode& node, bool expand, TreeViewAction action) {
    TreeViewEventArgs e(&node, action);
    if (expand)
        OnAfterExpand(e);
    else
        OnAfterCollapse(e);
}

void TreeView::OnBeforeExpand(TreeViewCancelEventArgs& e) { RaiseEvent(BeforeExpand, e); }
void TreeView::OnAfterExpand(TreeViewEventArgs& e) { RaiseEvent(AfterExpand, e); }
void TreeView::OnBeforeCollapse(TreeViewCancelEventArgs& e) { RaiseEvent(BeforeCollapse, e); }
void TreeView::OnAfterCollapse(TreeViewEventArgs& e) { RaiseEvent(AfterCollapse, e); }
void TreeView::OnBeforeSelect(TreeViewCancelEventArgs& e) { RaiseEvent(BeforeSelect, e); }
void TreeView::OnAfterSelect(TreeViewEventArgs& e) { RaiseEvent(AfterSelect, e); }

void TreeView::EnsureNodeVisible(TreeNode& node) {
    if (node.tree_ != this) return;
    std::vector<TreeNode*> chain;
    for (TreeNode* p = node.parent_; p; p = p->parent_) chain.push_back(p);
    // The chain was collected from the node upwards, so walking it backwards opens the outermost
    // ancestor first. A handler may cancel any of these steps, which is why visibility is tested
    // after the loop.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Expand();
    if (!node.IsVisible()) return;
    // Opening ancestors shifts rows, so the list is rebuilt before row_ is read.
    EnsureRows();
    scroll_.EnsureVisible(node.row_);
}

TreeNode* TreeView::GetTopNode() { return GetVisibleNode(scroll_.Top()); }

void TreeView::SetTopNode(TreeNode* node) {
    if (!node || node->tree_ != this) return;
    std::vector<TreeNode*> chain;
    for (TreeNode* p = node->parent_; p; p = p->parent_) chain.push_back(p);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Expand();
    if (!node->IsVisible()) return;
    EnsureRows();
    // Asks for the row to become the first one shown, where EnsureNodeVisible only asks for it to
    // be in view.
    scroll_.SetTop(node->row_);
}

void TreeView::SetSelectedNode(TreeNode* node) {
    if (node && node->tree_ != this) return;
    if (node == selected_) {
        // Selecting the current node again raises no select events but still brings it into view.
        if (node) EnsureNodeVisible(*node);
        return;
    }
    // Null passes through as well: it clears the selection and raises the same events.
    SelectByUser(node, TreeViewAction::Unknown);
}

void TreeView::SelectByUser(TreeNode* node, TreeViewAction action) {
    if (node == selected_) return;
    System::WeakRef<TreeView> self(this);
    TreeViewCancelEventArgs before(node, false, action);
    OnBeforeSelect(before);
    // A handler may have destroyed the tree, so the weak reference is tested first; the other
    // checks already read members or the event data of a live call.
    if (!self.Get() || IsDisposed() || before.GetCancel()) return;
    if (node && node->tree_ != this) return;
    selected_ = node;
    if (node) EnsureNodeVisible(*node);
    Invalidate();
    TreeViewEventArgs after(node, action);
    OnAfterSelect(after);
}

// ---- geometry -------------------------------------------------------------------------

Rectangle TreeView::NodeBounds(TreeNode& node) {
    if (!node.IsVisible()) return Rectangle();
    EnsureRows();
    const int h = GetItemHeight();
    // The area has 2 pixels of padding on either side of the text, hence the 4 in the width. Row 7
    // with top row 5 and a height of 16 lies at y = 32; rows above the top one get a negative y.
    return Rectangle(TextLeft(node) - scroll_.Offset() - 2, (node.row_ - scroll_.Top()) * h, TextWidth(node) + 4, h);
}

Rectangle TreeView::PlusMinusBounds(const TreeNode& node, int row) const {
    const int cell = node.GetLevel() + (ShowRootLines_ ? 1 : 0);
    // The glyph sits in the indent cell just left of the text. Without root lines a root node has
    // no such cell and gets an empty rectangle.
    if (cell < 1) return Rectangle();
    const int h = GetItemHeight();
    // Centre of that cell: for a root with root lines and an Indent of 19 this is 0 * 19 + 9 = 9,
    // less the scroll offset.
    const int cx = (cell - 1) * Indent_ + Indent_ / 2 - scroll_.Offset();
    const int cy = (row - scroll_.Top()) * h + h / 2;
    return Rectangle(cx - PlusMinusSize / 2, cy - PlusMinusSize / 2, PlusMinusSize, PlusMinusSize);
}

TreeNode* TreeView::GetNodeAt(Point p) {
    // The whole width of a row counts as a hit, not only its text.
    if (p.Y < 0 || p.X < 0 || p.X >= GetClientSize().Width) return nullptr;
    return GetVisibleNode(scroll_.RowAt(p.Y));
}

// ---- scrolling --------------------------------------------------------------------------

void TreeView::OnResize(EventArgs& e) {
    Control::OnResize(e);
    scroll_.Update();
}

void TreeView::OnFontChanged(EventArgs& e) {
    std::vector<const TreeNodeCollection*> pending{&Nodes_};
    while (!pending.empty()) {
        const TreeNodeCollection* c = pending.back();
        pending.pop_back();
        // Closed branches are visited too, since their cached widths also belong to the old font.
        for (TreeNode* n : *c) {
            n->textWidth_ = -1;
            pending.push_back(&n->Nodes_);
        }
    }
    // Set before the base call, so that code it triggers gets rows measured with the new font.
    rowsStale_ = true;
    Control::OnFontChanged(e);
    Relayout();
}

void TreeView::OnHandleCreated(EventArgs& e) {
    Control::OnHandleCreated(e);
    scroll_.HandleCreated();
}

void TreeView::WmVScroll(Message& m) {
    if (!scroll_.HandleScroll(m, true)) Control::WmVScroll(m);
}

void TreeView::WmHScroll(Message& m) {
    if (!scroll_.HandleScroll(m, false)) Control::WmHScroll(m);
}

void TreeView::OnMouseWheel(MouseEventArgs& e) {
    // The wheel scrolls first, so a MouseWheel handler sees the new rows.
    if (Scrollable_) scroll_.Wheel(e);
    Control::OnMouseWheel(e);
}

// ---- input ---------------------------------------------------------------------------------

void TreeView::OnMouseDown(MouseEventArgs& e) {
    if (e.GetButton() == MouseButtons::Left) {
        if (TreeNode* node = GetNodeAt(e.GetLocation())) {
            // GetNodeAt has just brought the rows up to date, so row_ can be used directly.
            Rectangle box = PlusMinusBounds(*node, node->row_);
            box.Inflate(2, 2);
            System::WeakRef<TreeView> self(this);
            if (ShowPlusMinus_ && node->Nodes_.Count() > 0 && box.Contains(e.GetLocation()))
                node->Toggle();
            else
                SelectByUser(node, TreeViewAction::ByMouse);
            // Toggling and selecting run handlers that may destroy or dispose the tree; the base
            // call must not follow then.
            if (!self.Get() || IsDisposed()) return;
        }
    }
    Control::OnMouseDown(e);
}

void TreeView::OnMouseDoubleClick(MouseEventArgs& e) {
    if (e.GetButton() == MouseButtons::Left) {
        TreeNode* node = GetNodeAt(e.GetLocation());
        // Only the text, with its 2 pixels of padding, and the space to its right react. Presses
        // on the glyph further left are already handled by OnMouseDown, and another toggle here
        // would reverse them.
        if (node && e.GetLocation().X >= TextLeft(*node) - scroll_.Offset() - 2) {
            System::WeakRef<TreeView> self(this);
            node->Toggle();
            if (!self.Get() || IsDisposed()) return;
        }
    }
    Control::OnMouseDoubleClick(e);
}

// Keys claimed here reach OnKeyDown instead of being used up as dialog keys that move the focus.
bool TreeView::IsInputKey(Keys keyData) {
    return Detail::IsNavigationKey(keyData) || Control::IsInputKey(keyData);
}

void TreeView::OnKeyDown(KeyEventArgs& e) {
    // The base call comes first, so that a KeyDown handler can mark the key handled and suppress
    // the navigation below. The rows are fetched only afterwards, as the handler may have changed
    // them.
    Control::OnKeyDown(e);
    if (e.GetHandled()) return;
    EnsureRows();
    if (rows_.empty()) return;
    const int last = static_cast<int>(rows_.size()) - 1;
    TreeNode* node = selected_;
    // With no shown selection this is -1, and both Up and Down then pick row 0: Down computes
    // min(last, -1 + 1).
    const int at = node && node->IsVisible() ? node->row_ : -1;
    // One row less than fits, so a row of context remains: with 10 visible rows the selection
    // moves by 9. The lower bound of 1 keeps the page keys moving in a very low box.
    const int page = std::max(1, GetVisibleCount() - 1);
    TreeNode* target = nullptr;
    switch (e.GetKeyCode()) {
        case Keys::Up: target = GetVisibleNode(at < 0 ? 0 : std::max(0, at - 1)); break;
        case Keys::Down: target = GetVisibleNode(std::min(last, at + 1)); break;
        case Keys::PageUp: target = GetVisibleNode(std::max(0, at - page)); break;
        case Keys::PageDown: target = GetVisibleNode(std::min(last, std::max(0, at) + page)); break;
        case Keys::Home: target = GetVisibleNode(0); break;
        case Keys::End: target = GetVisibleNode(last); break;
        case Keys::Left:
            if (!node) {
                target = GetVisibleNode(0);
            } else if (node->expanded_ && node->Nodes_.Count() > 0) {
                // Closing the node uses up this key press; the next Left moves on to the parent.
                node->Collapse();
                e.SetHandled(true);
                return;
            } else {
                // For a root the target is the node itself, which SelectByUser ignores as already
                // selected.
                target = node->parent_ ? node->parent_ : node;
            }
            break;
        case Keys::Right:
            if (!node) {
                target = GetVisibleNode(0);
            } else if (node->Nodes_.Count() > 0 && !node->expanded_) {
                node->Expand();
                e.SetHandled(true);
                return;
            } else {
                // An open node passes the selection to its first child; a leaf targets itself, so
                // nothing changes.
                target = node->GetFirstNode() ? node->GetFirstNode() : node;
            }
            break;
        case Keys::Add:
        case Keys::Oemplus:
            if (node) node->Expand();
            e.SetHandled(true);
            return;
        case Keys::Subtract:
        case Keys::OemMinus:
            if (node) node->Collapse();
            e.SetHandled(true);
            return;
        default: return;
    }
    if (target) SelectByUser(target, TreeViewAction::ByKeyboard);
    e.SetHandled(true);
}

void TreeView::OnGotFocus(EventArgs& e) {
    // The selected row is drawn differently with and without the focus, so gaining and losing it
    // both need a repaint.
    Invalidate();
    Control::OnGotFocus(e);
}

void TreeView::OnLostFocus(EventArgs& e) {
    Invalidate();
    Control::OnLostFocus(e);
}

// ---- painting ------------------------------------------------------------------------------

void TreeView::OnPaint(PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    System::Drawing::SolidBrush back(GetBackColor());
    g.FillRectangle(back, GetClientRectangle());
    // The loop below indexes rows_ without a range check, so the list has to be current before the
    // row range is taken.
    EnsureRows();
    const int h = GetItemHeight();
    const auto [first, last] = scroll_.RowsIn(e.GetClipRectangle());
    const bool focused = GetFocused();
    const Color fore = GetEnabled() ? GetForeColor() : Color::FromKnownColor(KnownColor::GrayText);
    System::Drawing::Pen boxPen(Color::FromKnownColor(KnownColor::ControlDark));
    System::Drawing::Pen glyphPen(Color::FromKnownColor(KnownColor::WindowText));
    System::Drawing::SolidBrush boxFill(Color::FromKnownColor(KnownColor::Window));
    for (int row = first; row <= last; ++row) {
        TreeNode& node = *rows_[static_cast<std::size_t>(row)];
        const Rectangle text = NodeBounds(node);
        Color textColor = fore;
        if (&node == selected_) {
            // Without the focus the selection stays recognisable by its Control-coloured fill,
            // while the text keeps its normal colour and no focus rectangle is drawn.
            const Color fill = Color::FromKnownColor(focused ? KnownColor::Highlight : KnownColor::Control);
            System::Drawing::SolidBrush brush(fill);
            g.FillRectangle(brush, text);
            if (focused) {
                textColor = Color::FromKnownColor(KnownColor::HighlightText);
                ControlPaint::DrawFocusRectangle(g, text, textColor, fill);
            }
        }
        // Adding 2 undoes the padding from NodeBounds, so the text starts where TextLeft puts it.
        // Vertically it is centred: a row height of 19 and a font height of 16 leave (19 - 16) / 2
        // = 1 pixel above.
        TextRenderer::DrawText(g, node.Text_, GetFont(), Point(text.X + 2, text.Y + (h - GetFont().GetHeight()) / 2),
                               textColor, Detail::kTextRowFlags);
        if (!ShowPlusMinus_ || node.Nodes_.Count() == 0) continue;
        const Rectangle box = PlusMinusBounds(node, row);
        if (box.IsEmpty()) continue;
        g.FillRectangle(boxFill, box);
        // An outline covers its right and bottom edge as well, so its size is one less than the
        // filled area to stay within it.
        g.DrawRectangle(boxPen, Rectangle(box.X, box.Y, box.Width - 1, box.Height - 1));
        const int cx = box.X + box.Width / 2, cy = box.Y + box.Height / 2;
        g.DrawLine(glyphPen, cx - 2, cy, cx + 2, cy);
        // The extra vertical stroke turns the minus of an open node into the plus of a closed one.
        if (!node.expanded_) g.DrawLine(glyphPen, cx, cy - 2, cx, cy + 2);
    }
    Control::OnPaint(e);
}

}  // namespace System::Windows::Forms
