/*
 * Paints a control and its descendants onto one cairo surface, and decides when a scroll may move
 * pixels already painted. PaintTree prepares a pass and PaintControl walks the tree, parent first
 * and then children from back to front, cutting the clip at each level and sending each control a
 * WM_PAINT that carries a PaintRequest. For scrolling, CanScrollByCopy yields the visible area,
 * which ScrollByCopy takes back and measures again before it copies. The stack of requests and the
 * count of held controls are kept per thread.
 */
#include "platform/forms/Compositor.h"

#include <cairo.h>

#include <typeinfo>

#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Graphics.h"
#include "platform/forms/Control.h"
#include "platform/forms/FlowLayoutPanel.h"
#include "platform/forms/Form.h"
#include "platform/forms/Panel.h"
#include "platform/forms/ScrollableControl.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms::Detail {

using System::Drawing::Graphics;
using System::Drawing::Detail::AddSaturated;
using System::Drawing::Detail::SubtractSaturated;
using System::Drawing::Point;
using System::Drawing::Rectangle;

namespace {

// A stack, because a control's paint may start another paint; the innermost request is the current
// one. The entries point at locals of PaintControl, so each must be popped before its request goes
// out of scope.
thread_local std::vector<const PaintRequest*> requestStack;
thread_local int redrawSuspended = 0;

bool IsEmptyArea(const Rectangle& r) { return r.Width <= 0 || r.Height <= 0; }

}  // namespace

const PaintRequest* Compositor::CurrentRequest() { return requestStack.empty() ? nullptr : requestStack.back(); }
void Compositor::PushRequest(const PaintRequest* request) { requestStack.push_back(request); }
void Compositor::PopRequest() {
    if (!requestStack.empty()) requestStack.pop_back();
}

void Compositor::RedrawSuspendedCount(int delta) {
    redrawSuspended += delta;
    // An unmatched release stops at zero. At -1, the next hold would bring the count to 0 and
    // PaintTree would not look for the held control.
    if (redrawSuspended < 0) redrawSuspended = 0;
}
int Compositor::GetRedrawSuspendedCount() { return redrawSuspended; }

bool Compositor::CanScrollByCopy(const Control& container, Rectangle& visible) {
    if (redrawSuspended > 0) return false;
    // The exact type is compared, since a derived class may paint something that does not move
    // with the content.
    const std::type_info& type = typeid(container);
    if (type != typeid(Panel) && type != typeid(FlowLayoutPanel) && type != typeid(ScrollableControl) &&
        type != typeid(ContainerControl))
        return false;
    // The background must look the same wherever it is moved. A translucent colour shows the
    // parent's pixels, which do not scroll, and an image or a Paint handler may draw at fixed
    // places.
    if (container.GetBackColor().GetA() != 255 || container.BackgroundImage_ || !container.Paint.IsEmpty() ||
        container.GetStyle(ControlStyles::Opaque))
        return false;
    const Control* top = &container;
    for (; top; top = top->parent_) {
        if (!top->Visible_ || !top->redrawEnabled_ || top->IsDisposed()) return false;
        // Stops with top on the root instead of null, for the form test below.
        if (!top->parent_) break;
    }
    const auto* form = dynamic_cast<const Form*>(top);
    if (!form || !const_cast<Form*>(form)->GetBackBufferSurface()) return false;
    // The client area cut by every ancestor's, in the form's client coordinates.
    visible = Rectangle(container.ClientOriginInTop(), container.GetClientSize());
    // The walk ends before the root, whose client rectangle is applied separately below.
    for (const Control* c = container.parent_; c && c->parent_; c = c->parent_)
        visible = Rectangle::Intersect(visible, Rectangle(c->ClientOriginInTop(), c->GetClientSize()));
    visible = Rectangle::Intersect(visible, form->GetClientRectangle());
    return !IsEmptyArea(visible);
}

void Compositor::HoldRedraw(Control& container, bool hold) {
    // redrawEnabled_ is the opposite of hold, so unequal values mean the state is already as
    // asked. Repeated holds of one control therefore count once, and one release ends them.
    if (container.redrawEnabled_ != hold) return;
    container.redrawEnabled_ = !hold;
    RedrawSuspendedCount(hold ? +1 : -1);
}

bool Compositor::ScrollByCopy(Control& container, Rectangle visible, int dx, int dy) {
    Rectangle now;
    // The area is measured again and must equal the one passed in. If the container was moved,
    // resized or hidden in between, the pixels no longer fit and the copy is refused.
    if (!CanScrollByCopy(container, now) || now != visible) return false;
    Form* form = container.PaintTarget();
    if (!form) return false;
    // Controls in front of the container or of one of its ancestors that lie
    // over the visible area: their pixels are not the container's.
    std::vector<Rectangle> covered;
    // Goes up to the root, because a control in front of an ancestor covers the container just as
    // its own siblings can.
    for (const Control* c = &container; c->parent_; c = c->parent_) {
        const Control* parent = c->parent_;
        const System::Drawing::Point origin = parent->ClientOriginInTop();
        for (const auto& item : parent->controls_.items_) {
            const Control* s = item.get();
            if (s == c) break;  // the rest lies behind
            if (!s->Visible_) continue;
            const Rectangle r(origin.X + s->x_, origin.Y + s->y_, s->width_, s->height_);
            if (r.IntersectsWith(visible)) covered.push_back(r);
        }
    }
    if (!form->ScrollBackBuffer(visible, dx, dy, covered)) return false;
    // The container's own scroll bars (its edge right of and below the
    // client area) show the new position.
    const Padding nc = container.GetNonClientEdge();
    const System::Drawing::Point client = container.ClientOriginInTop();
    const Rectangle window(client.X - nc.Left, client.Y - nc.Top, container.width_, container.height_);
    // The strips lie between the client area and the window edge. A container 200 wide with no
    // left edge and a client width of 183 gets a strip 17 wide on its right.
    const int clientRight = client.X + container.GetClientSize().Width;
    const int clientBottom = client.Y + container.GetClientSize().Height;
    if (window.GetRight() > clientRight)
        form->AddDirtyRectangle(Rectangle(clientRight, window.Y, window.GetRight() - clientRight, window.Height));
    if (window.GetBottom() > clientBottom)
        form->AddDirtyRectangle(Rectangle(window.X, clientBottom, window.Width, window.GetBottom() - clientBottom));
    return true;
}

std::unique_ptr<Graphics> Compositor::MakeGraphics(cairo_surface_t* surface, Point origin, Rectangle deviceClip,
                                                   const std::vector<Rectangle>* excluded) {
    // deviceClip is in surface coordinates, while the Graphics counts from origin: a clip at X 50
    // with the origin at 30 becomes 20. The subtraction saturates, so extreme positions don't
    // overflow.
    Rectangle local(SubtractSaturated(deviceClip.X, origin.X), SubtractSaturated(deviceClip.Y, origin.Y),
                    deviceClip.Width, deviceClip.Height);
    std::unique_ptr<Graphics> g = Graphics::FromNativeSurface(surface, origin, &local);
    if (excluded) {
        for (const Rectangle& r : *excluded)
            if (r.IntersectsWith(deviceClip))
                g->ExcludeClip(Rectangle(SubtractSaturated(r.X, origin.X), SubtractSaturated(r.Y, origin.Y), r.Width, r.Height));
    }
    return g;
}

void Compositor::CollectSuspended(Control& c, Point windowOrigin, Rectangle clip, std::vector<Rectangle>& out) {
    if (!c.Visible_) return;
    Rectangle window(windowOrigin, c.GetSize());
    Rectangle wclip = Rectangle::Intersect(clip, window);
    if (IsEmptyArea(wclip)) return;
    // The visible part of a held control is recorded and the walk stops there, since its children
    // are clipped to that same rectangle.
    if (!c.redrawEnabled_) {
        out.push_back(wclip);
        return;
    }
    Padding nc = c.GetNonClientEdge();
    Point client(AddSaturated(windowOrigin.X, nc.Left), AddSaturated(windowOrigin.Y, nc.Top));
    Rectangle cclip = Rectangle::Intersect(wclip, Rectangle(client, c.GetClientSize()));
    if (IsEmptyArea(cclip)) return;
    for (Control* k : c.controls_) CollectSuspended(*k, Point(AddSaturated(client.X, k->x_), AddSaturated(client.Y, k->y_)), cclip, out);
}

void Compositor::PaintTree(Control& root, cairo_surface_t* surface, Point windowOrigin, Rectangle clip, bool forPrint) {
    if (!surface || IsEmptyArea(clip)) return;
    std::vector<Rectangle> excluded;
    TreePass pass;
    pass.surface = surface;
    pass.forPrint = forPrint;
    // Held controls keep their old pixels on screen. Without these exclusions, an ancestor's
    // background would paint over them, as PaintControl skips only the held controls themselves.
    // Printing ignores holds.
    if (!forPrint && redrawSuspended > 0) {
        CollectSuspended(root, windowOrigin, clip, excluded);
        if (!excluded.empty()) pass.excluded = &excluded;
    }
    if (!forPrint && !root.redrawEnabled_) return;
    // Only a form's own back buffer, painted by the form itself, may reuse a
    // parent's pixels: its paint starts with nothing pending, so anything
    // invalidated from here on shows up as a pending paint.
    if (!forPrint) pass.liveForm = dynamic_cast<const Form*>(&root);
    // With a paint already pending, the parent's pixels may be out of date, so reuse is off for
    // the whole pass.
    if (pass.liveForm && pass.liveForm->HasPendingPaint()) pass.liveForm = nullptr;
    // The root gets -1 as its child index, because it has no parent pixels in this pass.
    PaintControl(root, pass, windowOrigin, clip, -1);
    // Finishes cairo's pending drawing, so that the surface's pixels can be read directly
    // afterwards.
    cairo_surface_flush(surface);
}

bool Compositor::ParentPixelsReusable(const PaintRequest& request, const Control& control) {
    if (!request.liveForm || request.childIndex < 0 || request.liveForm->HasPendingPaint()) return false;
    const Control* parent = control.parent_;
    if (!parent) return false;
    const auto& items = parent->controls_.items_;
    const auto index = static_cast<std::size_t>(request.childIndex);
    // A paint handler may have changed the list since the index was taken, so it must still name
    // this very control.
    if (index >= items.size() || items[index].get() != &control) return false;
    // The siblings painted before the control (further back in the z-order)
    // must leave its area alone.
    const Rectangle bounds(control.x_, control.y_, control.width_, control.height_);
    // Higher indexes are painted earlier. For a control at index 1 of 4, siblings 2 and 3 are
    // checked; sibling 0 is painted later and does not matter.
    for (std::size_t i = index + 1; i < items.size(); ++i) {
        const Control& s = *items[i];
        if (s.Visible_ && bounds.IntersectsWith(Rectangle(s.x_, s.y_, s.width_, s.height_))) return false;
    }
    return true;
}

void Compositor::PaintControl(Control& c, const TreePass& pass, Point windowOrigin, Rectangle clip, int childIndex) {
    Rectangle window(windowOrigin, c.GetSize());
    Rectangle wclip = Rectangle::Intersect(clip, window);
    if (IsEmptyArea(wclip)) return;
    Padding nc = c.GetNonClientEdge();
    Point client(AddSaturated(windowOrigin.X, nc.Left), AddSaturated(windowOrigin.Y, nc.Top));
    Rectangle cclip = Rectangle::Intersect(wclip, Rectangle(client, c.GetClientSize()));
    if (!IsEmptyArea(cclip)) {
        bool covered = false;
        {
            std::unique_ptr<Graphics> g = MakeGraphics(pass.surface, client, cclip, pass.excluded);
            // The clip given to the handler is relative to the client origin, unlike cclip, which
            // is in surface coordinates.
            PaintEventArgs e(*g, Rectangle(cclip.X - client.X, cclip.Y - client.Y, cclip.Width, cclip.Height));
            PaintRequest request{&e, pass.surface, client, cclip, pass.excluded};
            if (childIndex >= 0) {
                request.liveForm = pass.liveForm;
                request.childIndex = childIndex;
            }
            Message m = Message::Create(c.handle_, System::Native::WM_PAINT, reinterpret_cast<IntPtr>(&request), 0);
            PushRequest(&request);
            // The request is popped on both paths. Left on the stack after an exception, it would
            // be a pointer to a dead local.
            try {
                c.WndProc(m);
            } catch (...) {
                PopRequest();
                throw;
            }
            PopRequest();
            // Read before the block ends, because the request ends with it. The Graphics ends
            // there too, before the children get their own on the same surface.
            covered = request.backgroundCovered;
        }
        // A paint handler may have disposed the control; then neither its children nor its edge
        // are painted.
        if (c.IsDisposed()) return;
        const bool childrenMayReuse = pass.liveForm && covered;
        // Back to front: the last index is the back of the z-order. The index
        // is re-checked each step, since a paint handler may change the list.
        for (int i = c.controls_.Count() - 1; i >= 0; --i) {
            if (i >= c.controls_.Count()) continue;
            Control& k = *c.controls_.items_[static_cast<std::size_t>(i)];
            if (!k.Visible_) continue;
            if (!pass.forPrint && !k.redrawEnabled_) continue;
            // A child outside the area costs this test only.
            const Point at(AddSaturated(client.X, k.x_), AddSaturated(client.Y, k.y_));
            if (!cclip.IntersectsWith(Rectangle(at.X, at.Y, k.width_, k.height_))) continue;
            // A child gets its real index only if this control reported its background as covered.
            // With -1, ParentPixelsReusable answers false.
            PaintControl(k, pass, at, cclip, childrenMayReuse ? i : -1);
        }
    }
    // The edge is painted in window coordinates and also when the clip misses the client area
    // altogether, as when only a scroll bar is dirty.
    if (nc != Padding::Empty) {
        std::unique_ptr<Graphics> g = MakeGraphics(pass.surface, windowOrigin, wclip, pass.excluded);
        c.OnPaintNonClient(*g);
    }
}

}  // namespace System::Windows::Forms::Detail
