// Control: bounds, client area and non-client edge, dock and anchor layout.
#include <algorithm>

#include "platform/drawing/Detail/Saturate.h"
#include "platform/forms/Control.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/forms/SystemInformation.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms {

using System::Drawing::Detail::AddSaturated;
using System::Drawing::Detail::SaturateToInt;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
namespace N = System::Native;

// ============================================================================
// Bounds
// ============================================================================

void Control::SetBounds(Rectangle bounds) { SetBounds(bounds.X, bounds.Y, bounds.Width, bounds.Height); }

// Unchanged bounds stop here, so SetBoundsCore and everything behind it (clamping, repaint,
// events, layout) runs only when at least one value differs.
void Control::SetBounds(int x, int y, int width, int height) {
    if (x_ != x || y_ != y || width_ != width || height_ != height)
        SetBoundsCore(x, y, width, height, BoundsSpecified::All);
}

// Sides whose flag is missing keep their current value, whatever the caller passed. With specified
// = Width, a call with (5, 5, 80, 5) on a control at (10, 10, 50, 20) becomes (10, 10, 80, 20).
// The flags travel on to SetBoundsCore, which can tell which sides were asked for.
void Control::SetBounds(int x, int y, int width, int height, BoundsSpecified specified) {
    if (!HasFlag(specified, BoundsSpecified::X)) x = x_;
    if (!HasFlag(specified, BoundsSpecified::Y)) y = y_;
    if (!HasFlag(specified, BoundsSpecified::Width)) width = width_;
    if (!HasFlag(specified, BoundsSpecified::Height)) height = height_;
    if (x_ != x || y_ != y || width_ != width || height_ != height) SetBoundsCore(x, y, width, height, specified);
}

void Control::SetLocation(Point location) { SetBounds(location.X, location.Y, width_, height_, BoundsSpecified::Location); }
void Control::SetLeft(int value) { SetBounds(value, y_, width_, height_, BoundsSpecified::X); }
void Control::SetTop(int value) { SetBounds(x_, value, width_, height_, BoundsSpecified::Y); }
void Control::SetSize(Size size) { SetBounds(x_, y_, size.Width, size.Height, BoundsSpecified::Size); }
void Control::SetWidth(int value) { SetBounds(x_, y_, value, height_, BoundsSpecified::Width); }
void Control::SetHeight(int value) { SetBounds(x_, y_, width_, value, BoundsSpecified::Height); }

void Control::SetClientSize(Size size) { SetClientSizeCore(size.Width, size.Height); }

// Turns a client size into an outer size by adding the edge as it is now, then goes through
// SetSize, so the size limits still apply and the client area can end up smaller than asked.
// Negative sides count as 0.
void Control::SetClientSizeCore(int x, int y) {
    Padding nc = GetNonClientEdge();
    SetSize(Size(AddSaturated(std::max(0, x), nc.GetHorizontal()), AddSaturated(std::max(0, y), nc.GetVertical())));
}

// The order of the limits decides which one wins: the general extent first, then MaximumSize, then
// MinimumSize, and 0 as the last floor. A width of 300 with a maximum of 200 gives 200; with a
// minimum of 40 a width of 10 gives 40.
void Control::ClampSize(int& width, int& height) const {
    width = std::min(width, GetMaxExtent());
    height = std::min(height, GetMaxExtent());
    // MaximumSize of 0 on a side means no limit; MinimumSize wins over it.
    if (MaximumSize_.Width > 0) width = std::min(width, MaximumSize_.Width);
    if (MaximumSize_.Height > 0) height = std::min(height, MaximumSize_.Height);
    width = std::max(width, MinimumSize_.Width);
    height = std::max(height, MinimumSize_.Height);
    width = std::max(0, width);
    height = std::max(0, height);
}

// The step between a request and the stored bounds: limits are applied here, and UpdateBounds then
// stores the result and reports it. Callers must read the bounds back afterwards, since the
// control may take another size than requested.
void Control::SetBoundsCore(int x, int y, int width, int height, BoundsSpecified specified) {
    ClampSize(width, height);
    UpdateBounds(x, y, width, height);
}

// Stores new bounds and carries out all that follows from them: repaint of the old and new place,
// client size, events, anchor distances and the parent's layout. MinimumSize and MaximumSize are
// not looked at here; that is the task of SetBoundsCore.
void Control::UpdateBounds(int x, int y, int width, int height) {
    // Clamped once more because MinimumSize, applied late in ClampSize, can lift a side above
    // GetMaxExtent.
    width = std::clamp(width, 0, GetMaxExtent());
    height = std::clamp(height, 0, GetMaxExtent());
    bool moved = x != x_ || y != y_;
    bool resized = width != width_ || height != height_;
    if (!moved && !resized) return;

    bool visible = GetVisible();
    // The old place must be marked before the fields change, because GetBounds reads them. It is
    // marked through the parent, in whose client coordinates the bounds are given.
    if (visible && parent_) parent_->InvalidateInTop(GetBounds());
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
    Size oldClient = GetClientSize();
    // A move keeps the client area (the edge follows the size and the styles,
    // whose changes recompute it themselves).
    if (resized) RecomputeClientSize(false);
    // RecomputeClientSize was told to stay silent so that ClientSizeChanged can follow SizeChanged
    // below; this comparison decides whether it is raised at all.
    bool clientChanged = GetClientSize() != oldClient;
    // The new place is repainted, but the control is not told it was
    // invalidated: as on the platform, a move or a resize alone raises no
    // Invalidated (ResizeRedraw asks for that in OnResize).
    if (visible) InvalidateWindowArea();

    // Handlers run only after all fields are stored, so they see the final bounds and client size.
    // When both changed, the location events come before the size events.
    EventArgs e;
    if (moved) OnLocationChanged(e);
    if (resized) {
        OnSizeChanged(e);
        if (clientChanged) OnClientSizeChanged(e);
    }
    // Outside the parent's layout the new bounds are a wish of the program, so the anchor
    // distances are taken anew. During the parent's layout they must stay: a control squeezed by a
    // small parent would otherwise record the squeezed state and never grow back.
    if (parent_ && !parent_->inLayout_) {
        RecordAnchor();
        // Only a docked or auto-sized child affects how the parent arranges its children, so other
        // children resize without a pass of the parent.
        if (resized && (Dock_ != DockStyle::None || AutoSize_)) parent_->PerformLayout(this, "Bounds");
    }
}

// Derives the client size from the outer size minus the edge, never below 0. An unchanged result
// returns early and raises nothing, even with raiseEvents set.
void Control::RecomputeClientSize(bool raiseEvents) {
    Padding nc = GetNonClientEdge();
    int cw = std::max(0, width_ - nc.GetHorizontal());
    int ch = std::max(0, height_ - nc.GetVertical());
    if (cw == clientWidth_ && ch == clientHeight_) return;
    clientWidth_ = cw;
    clientHeight_ = ch;
    if (raiseEvents) {
        EventArgs e;
        OnClientSizeChanged(e);
    }
}

// Computes the edge from the window styles on each call, so it follows style changes without a
// cached copy. A client edge takes precedence over a plain border; scroll bars add to the right
// and the bottom only.
Padding Control::GetNonClientEdge() const {
    std::int32_t style = 0, exStyle = 0;
    GetWindowStyles(style, exStyle);
    Padding p;
    int border = 0;
    if (exStyle & N::WS_EX_CLIENTEDGE)
        border = SystemInformation::GetBorder3DSize().Width;
    else if (style & N::WS_BORDER)
        border = SystemInformation::GetBorderSize().Width;
    p = Padding(border);
    if (style & N::WS_VSCROLL) p.Right += SystemInformation::GetVerticalScrollBarWidth();
    if (style & N::WS_HSCROLL) p.Bottom += SystemInformation::GetHorizontalScrollBarHeight();
    // The edge never takes more than the control has.
    p.Right = std::min(p.Right, std::max(0, width_ - p.Left));
    // Example for the width: 10 wide with a border of 2 and a bar of 17 gives a right edge of 19,
    // cut to 10 - 2 = 8, which leaves a client width of 0.
    p.Bottom = std::min(p.Bottom, std::max(0, height_ - p.Top));
    return p;
}

// The result is in window coordinates, where (0, 0) is the outer corner, not the client origin. A
// bar whose style is not set yields an empty rectangle, which OnPaintNonClient takes as nothing to
// draw.
Rectangle Control::GetScrollBarRectangle(int bar) const {
    std::int32_t style = 0, exStyle = 0;
    GetWindowStyles(style, exStyle);
    Padding nc = GetNonClientEdge();
    int border = nc.Left;
    int clientRight = border + clientWidth_;
    int clientBottom = border + clientHeight_;
    // The bar fills what lies between the client area and the border. With a width of 100, a
    // border of 2 and a client width of 79 it starts at 81 and is 100 - 2 - 81 = 17 wide. It is as
    // tall as the client area, so the corner where both bars meet belongs to neither.
    if (bar == N::SB_VERT && (style & N::WS_VSCROLL))
        return {clientRight, border, std::max(0, width_ - border - clientRight), clientHeight_};
    if (bar == N::SB_HORZ && (style & N::WS_HSCROLL))
        return {border, clientBottom, clientWidth_, std::max(0, height_ - border - clientBottom)};
    return Rectangle::Empty;
}

// Docking and anchoring both measure from this rectangle: LayoutChildren divides it and
// RecordAnchor stores distances to its sides. Here it is the whole client area, without Padding
// taken off.
Rectangle Control::GetDisplayRectangle() const { return GetClientRectangle(); }

// Children are laid out before the Resize event is raised, so its handlers find them in their new
// places.
void Control::OnResize(EventArgs& e) {
    if (GetStyle(ControlStyles::ResizeRedraw)) Invalidate();
    PerformLayout(this, "Bounds");
    RaiseEvent(Resize, e);
}

// The order is Resize with the layout of the children, then the notice to the parent, then
// SizeChanged.
void Control::OnSizeChanged(EventArgs& e) {
    OnResize(e);
    if (parent_) parent_->OnChildLocationOrSizeChanged(*this);
    RaiseEvent(SizeChanged, e);
}

void Control::OnLocationChanged(EventArgs& e) {
    OnMove(e);
    if (parent_) parent_->OnChildLocationOrSizeChanged(*this);
    RaiseEvent(LocationChanged, e);
}

void Control::OnMove(EventArgs& e) { RaiseEvent(Move, e); }

// Runs a layout of its own, because the client area can change while the outer size stays the
// same, for instance when RecomputeClientSize is called with raiseEvents.
void Control::OnClientSizeChanged(EventArgs& e) {
    RaiseEvent(ClientSizeChanged, e);
    PerformLayout(this, "ClientSize");
}

// ClientOriginInTop stops short of the top-level control, so that control's position is added
// here. The sum is built in 64 bits and saturated, as each of the three parts may be near the
// limits of int.
Point Control::PointToScreen(Point p) const {
    Point o = ClientOriginInTop();
    const Control* top = this;
    while (top->parent_) top = top->parent_;
    return {SaturateToInt(std::int64_t{p.X} + o.X + top->x_), SaturateToInt(std::int64_t{p.Y} + o.Y + top->y_)};
}

// The inverse of PointToScreen: the screen position of the client origin is subtracted. With the
// origin at (100, 50), the screen point (130, 60) becomes (30, 10).
Point Control::PointToClient(Point p) const {
    Point s = PointToScreen(Point(0, 0));
    return {SaturateToInt(std::int64_t{p.X} - s.X), SaturateToInt(std::int64_t{p.Y} - s.Y)};
}

Rectangle Control::RectangleToScreen(Rectangle r) const { return Rectangle(PointToScreen(r.GetLocation()), r.GetSize()); }
Rectangle Control::RectangleToClient(Rectangle r) const { return Rectangle(PointToClient(r.GetLocation()), r.GetSize()); }

// Sums position plus left and top edge for this control and its ancestors, leaving out the
// top-level one, for which the result is (0, 0). A control at (10, 20) with an edge of 2, inside a
// borderless panel at (5, 5), gives (17, 27).
Point Control::ClientOriginInTop() const {
    std::int64_t x = 0, y = 0;
    for (const Control* c = this; c->parent_; c = c->parent_) {
        Padding nc = c->GetNonClientEdge();
        x += std::int64_t{c->x_} + nc.Left;
        y += std::int64_t{c->y_} + nc.Top;
    }
    return {SaturateToInt(x), SaturateToInt(y)};
}

// ============================================================================
// Layout properties
// ============================================================================

void Control::SetPadding(Padding value) {
    if (value == Padding_) return;
    Padding_ = value;
    EventArgs e;
    OnPaddingChanged(e);
}

void Control::SetMargin(Padding value) {
    // The field is written even when the effective margin stays the same, but then there is
    // neither an event nor a layout.
    if (value == GetMargin()) {
        Margin_ = value;
        return;
    }
    Margin_ = value;
    EventArgs e;
    OnMarginChanged(e);
}

void Control::SetDock(DockStyle value) {
    Detail::CheckEnumArgument(value, DockStyle::None, DockStyle::Fill, "value", "DockStyle");
    if (value == Dock_) return;
    Dock_ = value;
    // Dock and Anchor exclude each other: docking resets the anchor.
    if (value != DockStyle::None) Anchor_ = AnchorStyles::Top | AnchorStyles::Left;
    EventArgs e;
    OnDockChanged(e);
    // The parent's pass comes after DockChanged. When docking ends, the anchor distances are
    // recorded last, from the place that pass has given the control.
    if (parent_) parent_->PerformLayout(this, "Dock");
    if (value == DockStyle::None) RecordAnchor();
}

void Control::SetAnchor(AnchorStyles value) {
    Detail::CheckFlagsArgument(value, AnchorStyles::Top | AnchorStyles::Bottom | AnchorStyles::Left | AnchorStyles::Right,
                               "value", "AnchorStyles");
    // The same anchor on a docked control is not a no-op: setting Anchor ends docking, so the code
    // below must still run.
    if (value == Anchor_ && Dock_ == DockStyle::None) return;
    Anchor_ = value;
    if (Dock_ != DockStyle::None) {
        Dock_ = DockStyle::None;
        EventArgs e;
        OnDockChanged(e);
    }
    // Recorded before the parent's pass, so that ApplyAnchor computes the present bounds again and
    // changing the anchor alone does not move the control.
    RecordAnchor();
    if (parent_) parent_->PerformLayout(this, "Anchor");
}

// Negative sides become 0. Together with SetMaximumSize this keeps the minimum at or below the
// maximum on each side that has a maximum: with a maximum width of 100, a new minimum of 150
// raises the maximum to 150.
void Control::SetMinimumSize(Size value) {
    if (value == MinimumSize_) return;
    MinimumSize_ = Size(std::max(0, value.Width), std::max(0, value.Height));
    // A maximum below the new minimum grows with it.
    if (MaximumSize_.Width > 0 && MaximumSize_.Width < MinimumSize_.Width) MaximumSize_.Width = MinimumSize_.Width;
    if (MaximumSize_.Height > 0 && MaximumSize_.Height < MinimumSize_.Height)
        MaximumSize_.Height = MinimumSize_.Height;
    // The present size is checked against the new limits at once; SetSize is called only if it no
    // longer fits.
    int w = width_, h = height_;
    ClampSize(w, h);
    if (w != width_ || h != height_) SetSize(Size(w, h));
}

// A side of 0 stays unlimited: Size(100, 0) limits the width and leaves both the height and the
// minimum height alone.
void Control::SetMaximumSize(Size value) {
    if (value == MaximumSize_) return;
    MaximumSize_ = Size(std::max(0, value.Width), std::max(0, value.Height));
    // A minimum above the new maximum shrinks with it.
    if (MaximumSize_.Width > 0 && MinimumSize_.Width > MaximumSize_.Width) MinimumSize_.Width = MaximumSize_.Width;
    if (MaximumSize_.Height > 0 && MinimumSize_.Height > MaximumSize_.Height)
        MinimumSize_.Height = MaximumSize_.Height;
    int w = width_, h = height_;
    ClampSize(w, h);
    if (w != width_ || h != height_) SetSize(Size(w, h));
}

// The size itself is not changed here. The parent's pass asks for the preferred size and applies
// it, so without a parent the control keeps its size.
void Control::SetAutoSize(bool value) {
    if (value == AutoSize_) return;
    AutoSize_ = value;
    EventArgs e;
    OnAutoSizeChanged(e);
    if (parent_) parent_->PerformLayout(this, "AutoSize");
}

// The limits are applied here as well, so that LayoutChildren compares a size the control can
// really take. An unclamped wish would differ from the real size on every pass.
Size Control::GetPreferredSize(Size proposedSize) {
    Size s = GetPreferredSizeCore(proposedSize);
    int w = s.Width, h = s.Height;
    ClampSize(w, h);
    return {w, h};
}

// The base answer is the current size whatever is proposed, so AutoSize changes nothing until a
// control computes a size of its own.
Size Control::GetPreferredSizeCore(Size proposedSize) { return GetSize(); }

void Control::OnDockChanged(EventArgs& e) { RaiseEvent(DockChanged, e); }

// Padding concerns the inside of the control, so it lays out its own children, while a changed
// margin concerns the parent's layout.
void Control::OnPaddingChanged(EventArgs& e) {
    if (GetStyle(ControlStyles::ResizeRedraw)) Invalidate();
    RaiseEvent(PaddingChanged, e);
    PerformLayout(this, "Padding");
}

void Control::OnMarginChanged(EventArgs& e) {
    RaiseEvent(MarginChanged, e);
    if (parent_) parent_->PerformLayout(this, "Margin");
}

void Control::OnAutoSizeChanged(EventArgs& e) { RaiseEvent(AutoSizeChanged, e); }

// ============================================================================
// Layout passes
// ============================================================================

void Control::SuspendLayout() { ++layoutSuspendCount_; }

// Calls nest: after two SuspendLayout calls only the second ResumeLayout has an effect, and a
// surplus call does not take the count below 0. With performLayout false a pending request stays
// noted, so a later ResumeLayout(true) still runs it.
void Control::ResumeLayout(bool performLayout) {
    if (layoutSuspendCount_ > 0) --layoutSuspendCount_;
    if (layoutSuspendCount_ > 0) return;
    if (performLayout && layoutPending_) {
        PerformLayout();
    } else if (!performLayout) {
        // Children added while suspended still get their anchor distances.
        for (int i = 0; i < controls_.Count(); ++i) {
            Control* k = controls_[i];
            // Distances that are already valid are kept, since they may describe the state before
            // the parent changed size during the suspension.
            if (!k->anchorInfo_.valid) k->RecordAnchor();
        }
    }
}

void Control::PerformLayout() { PerformLayout(nullptr, std::string()); }

// Runs at most one pass at a time. While suspended, any number of requests melt into one pending
// flag, and the affected control and property are forgotten. A request arriving during a running
// pass is dropped, which stops the recursion when moved children ask their parent for layout.
void Control::PerformLayout(Control* affectedControl, const std::string& affectedProperty) {
    if (IsDisposed() && !disposing_) return;
    if (layoutSuspendCount_ > 0) {
        layoutPending_ = true;
        return;
    }
    if (inLayout_) return;
    layoutPending_ = false;
    inLayout_ = true;
    try {
        LayoutEventArgs e(affectedControl, affectedProperty);
        OnLayout(e);
    } catch (...) {
        inLayout_ = false;
        throw;
    }
    inLayout_ = false;
}

// Layout handlers run first, so properties they change are already in effect when the children are
// placed.
void Control::OnLayout(LayoutEventArgs& e) {
    RaiseEvent(Layout, e);
    LayoutChildren();
}

// Negative sizes can come from ApplyAnchor when the display area is smaller than the recorded
// distances. The child still applies its own limits, so callers that need the real size must read
// it back.
void Control::SetBoundsFromLayout(Control& child, Rectangle b) {
    b.Width = std::max(0, b.Width);
    b.Height = std::max(0, b.Height);
    child.SetBounds(b.X, b.Y, b.Width, b.Height, BoundsSpecified::None | BoundsSpecified::All);
}

// Works in two rounds: docked children share out the display rectangle, then the others are sized
// and anchored. A hidden docked child takes no strip, whereas a hidden anchored child is still
// moved along.
void Control::LayoutChildren() {
    if (controls_.Count() == 0) return;
    const Rectangle display = GetDisplayRectangle();
    Rectangle remaining = display;
    // Docking goes from the back of the z-order (the last index) to the
    // front, each docked child taking its strip of what is left.
    for (int i = controls_.Count() - 1; i >= 0; --i) {
        // Moving a child raises events whose handlers may remove children, so the index is checked
        // against the current count.
        if (i >= controls_.Count()) continue;
        Control& c = *controls_[i];
        if (!c.Visible_ || c.Dock_ == DockStyle::None) continue;
        Size size = c.GetSize();
        if (c.AutoSize_) size = c.GetPreferredSize(Size());
        Rectangle b;
        switch (c.Dock_) {
            // Example with a display of 200 by 100: a Top child 20 high gets (0, 0, 200, 20) and
            // leaves (0, 20, 200, 80). A Left child 50 wide, next in turn, gets (0, 20, 50, 80),
            // below the first and not beside it.
            case DockStyle::Top:
                b = {remaining.X, remaining.Y, remaining.Width, size.Height};
                break;
            case DockStyle::Bottom:
                b = {remaining.X, SaturateToInt(std::int64_t{remaining.Y} + remaining.Height - size.Height),
                     remaining.Width, size.Height};
                break;
            case DockStyle::Left:
                b = {remaining.X, remaining.Y, size.Width, remaining.Height};
                break;
            case DockStyle::Right:
                b = {SaturateToInt(std::int64_t{remaining.X} + remaining.Width - size.Width), remaining.Y, size.Width,
                     remaining.Height};
                break;
            // Fill takes the rest without reducing it, so a second Fill child receives the same
            // rectangle and the two overlap.
            case DockStyle::Fill:
            default:
                b = remaining;
                break;
        }
        SetBoundsFromLayout(c, b);
        // The child may have refused part of the size (minimum, maximum, a
        // fixed height): take what it really took.
        Rectangle got = c.GetBounds();
        switch (c.Dock_) {
            case DockStyle::Top:
                remaining.Y = AddSaturated(remaining.Y, got.Height);
                remaining.Height -= got.Height;
                break;
            case DockStyle::Bottom:
                remaining.Height -= got.Height;
                break;
            case DockStyle::Left:
                remaining.X = AddSaturated(remaining.X, got.Width);
                remaining.Width -= got.Width;
                break;
            case DockStyle::Right:
                remaining.Width -= got.Width;
                break;
            default:
                break;
        }
        // A strip larger than the rest would leave a negative size, so children further to the
        // front get an empty side instead.
        remaining.Width = std::max(0, remaining.Width);
        remaining.Height = std::max(0, remaining.Height);
    }
    for (int i = 0; i < controls_.Count(); ++i) {
        Control& c = *controls_[i];
        if (c.Dock_ != DockStyle::None) continue;
        if (c.AutoSize_) {
            // The size comes before the anchor, because a control anchored right or bottom needs
            // its new extent to keep its far edge in place; it then grows to the left or upwards.
            Size p = c.GetPreferredSize(Size());
            if (p != c.GetSize()) SetBoundsFromLayout(c, Rectangle(c.GetLocation(), p));
        }
        // Anchors refer to the whole display rectangle, not to what docking left over, so anchored
        // children may lie over docked ones.
        ApplyAnchor(c, display);
    }
}

// Stores the distances from the control's four sides to those of the parent's display rectangle.
// At x 10 and 80 wide in a display of 200, left is 10 and right is 200 - 90 = 110. A side beyond
// the display gives a negative distance. Without a parent the record is marked invalid.
void Control::RecordAnchor() {
    if (!parent_) {
        anchorInfo_.valid = false;
        return;
    }
    Rectangle d = parent_->GetDisplayRectangle();
    anchorInfo_.valid = true;
    anchorInfo_.left = std::int64_t{x_} - d.X;
    anchorInfo_.top = std::int64_t{y_} - d.Y;
    anchorInfo_.right = std::int64_t{d.X} + d.Width - (std::int64_t{x_} + width_);
    anchorInfo_.bottom = std::int64_t{d.Y} + d.Height - (std::int64_t{y_} + height_);
    // The display size at this moment is needed for controls anchored to neither side, which move
    // by half of its change.
    anchorInfo_.displayWidth = d.Width;
    anchorInfo_.displayHeight = d.Height;
}

void Control::ApplyAnchor(Control& c, const Rectangle& d) {
    const AnchorInfo& a = c.anchorInfo_;
    // A child without a record starts from its present place: this pass only measures, and the
    // next one can move it.
    if (!a.valid) {
        c.RecordAnchor();
        return;
    }
    AnchorStyles an = c.Anchor_;
    // In 64 bits, then saturated: distances and edges of a control far out
    // are beyond the range of int.
    std::int64_t x = c.x_, y = c.y_, w = c.width_, h = c.height_;
    const std::int64_t dx = d.X, dy = d.Y, dw = d.Width, dh = d.Height;
    bool left = HasFlag(an, AnchorStyles::Left), right = HasFlag(an, AnchorStyles::Right);
    bool top = HasFlag(an, AnchorStyles::Top), bottom = HasFlag(an, AnchorStyles::Bottom);
    // With left 10, right 110 and width 80 recorded in a display of 200, growth to 300 gives: both
    // sides, x 10 and width 180; right only, x 110; left only, x 10; neither, x 10 + 50 = 60. At a
    // display of 100 both sides give a width of -20, which becomes 0, but the distances stay and
    // 200 restores the 80.
    if (left && right) {
        x = dx + a.left;
        w = dw - a.left - a.right;
    } else if (right) {
        x = dx + dw - a.right - w;
    } else if (left) {
        x = dx + a.left;
    } else {
        // Anchored to neither side: keeps its place relative to the middle.
        x = dx + a.left + (dw - a.displayWidth) / 2;
    }
    if (top && bottom) {
        y = dy + a.top;
        h = dh - a.top - a.bottom;
    } else if (bottom) {
        y = dy + dh - a.bottom - h;
    } else if (top) {
        y = dy + a.top;
    } else {
        y = dy + a.top + (dh - a.displayHeight) / 2;
    }
    const Rectangle b(SaturateToInt(x), SaturateToInt(y), SaturateToInt(w), SaturateToInt(h));
    if (b.X != c.x_ || b.Y != c.y_ || b.Width != c.width_ || b.Height != c.height_) SetBoundsFromLayout(c, b);
}

}  // namespace System::Windows::Forms
