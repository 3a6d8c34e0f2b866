#include "platform/forms/Compositor.h"

#include <cairo.h>

#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Graphics.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms::Detail {

using System::Drawing::Graphics;
using System::Drawing::Detail::AddSaturated;
using System::Drawing::Detail::SubtractSaturated;
using System::Drawing::Point;
using System::Drawing::Rectangle;

namespace {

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
    if (redrawSuspended < 0) redrawSuspended = 0;
}
int Compositor::GetRedrawSuspendedCount() { return redrawSuspended; }

std::unique_ptr<Graphics> Compositor::MakeGraphics(cairo_surface_t* surface, Point origin, Rectangle deviceClip,
                                                   const std::vector<Rectangle>* excluded) {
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
    if (!forPrint && redrawSuspended > 0) {
        CollectSuspended(root, windowOrigin, clip, excluded);
        if (!excluded.empty()) pass.excluded = &excluded;
    }
    if (!forPrint && !root.redrawEnabled_) return;
    // Only a form's own back buffer, painted by the form itself, may reuse a
    // parent's pixels: its paint starts with nothing pending, so anything
    // invalidated from here on shows up as a pending paint.
    if (!forPrint) pass.liveForm = dynamic_cast<const Form*>(&root);
    if (pass.liveForm && pass.liveForm->HasPendingPaint()) pass.liveForm = nullptr;
    PaintControl(root, pass, windowOrigin, clip, -1);
    cairo_surface_flush(surface);
}

bool Compositor::ParentPixelsReusable(const PaintRequest& request, const Control& control) {
    if (!request.liveForm || request.childIndex < 0 || request.liveForm->HasPendingPaint()) return false;
    const Control* parent = control.parent_;
    if (!parent) return false;
    const auto& items = parent->controls_.items_;
    const auto index = static_cast<std::size_t>(request.childIndex);
    if (index >= items.size() || items[index].get() != &control) return false;
    // The siblings painted before the control (further back in the z-order)
    // must leave its area alone.
    const Rectangle bounds(control.x_, control.y_, control.width_, control.height_);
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
            PaintEventArgs e(*g, Rectangle(cclip.X - client.X, cclip.Y - client.Y, cclip.Width, cclip.Height));
            PaintRequest request{&e, pass.surface, client, cclip, pass.excluded};
            if (childIndex >= 0) {
                request.liveForm = pass.liveForm;
                request.childIndex = childIndex;
            }
            Message m = Message::Create(c.handle_, System::Native::WM_PAINT, reinterpret_cast<IntPtr>(&request), 0);
            PushRequest(&request);
            try {
                c.WndProc(m);
            } catch (...) {
                PopRequest();
                throw;
            }
            PopRequest();
            covered = request.backgroundCovered;
        }
        if (c.IsDisposed()) return;
        const bool childrenMayReuse = pass.liveForm && covered;
        // Back to front: the last index is the back of the z-order. The index
        // is re-checked each step, since a paint handler may change the list.
        for (int i = c.controls_.Count() - 1; i >= 0; --i) {
            if (i >= c.controls_.Count()) continue;
            Control& k = *c.controls_.items_[static_cast<std::size_t>(i)];
            if (!k.Visible_) continue;
            if (!pass.forPrint && !k.redrawEnabled_) continue;
            PaintControl(k, pass, Point(AddSaturated(client.X, k.x_), AddSaturated(client.Y, k.y_)), cclip, childrenMayReuse ? i : -1);
        }
    }
    if (nc != Padding::Empty) {
        std::unique_ptr<Graphics> g = MakeGraphics(pass.surface, windowOrigin, wclip, pass.excluded);
        c.OnPaintNonClient(*g);
    }
}

}  // namespace System::Windows::Forms::Detail
