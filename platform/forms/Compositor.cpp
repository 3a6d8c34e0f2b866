#include "platform/forms/Compositor.h"

#include <cairo.h>

#include "platform/drawing/Graphics.h"
#include "platform/forms/Control.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms::Detail {

using System::Drawing::Graphics;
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
    Rectangle local(deviceClip.X - origin.X, deviceClip.Y - origin.Y, deviceClip.Width, deviceClip.Height);
    std::unique_ptr<Graphics> g = Graphics::FromNativeSurface(surface, origin, &local);
    if (excluded) {
        for (const Rectangle& r : *excluded)
            if (r.IntersectsWith(deviceClip)) g->ExcludeClip(Rectangle(r.X - origin.X, r.Y - origin.Y, r.Width, r.Height));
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
    Point client(windowOrigin.X + nc.Left, windowOrigin.Y + nc.Top);
    Rectangle cclip = Rectangle::Intersect(wclip, Rectangle(client, c.GetClientSize()));
    if (IsEmptyArea(cclip)) return;
    for (Control* k : c.controls_) CollectSuspended(*k, Point(client.X + k->x_, client.Y + k->y_), cclip, out);
}

void Compositor::PaintTree(Control& root, cairo_surface_t* surface, Point windowOrigin, Rectangle clip, bool forPrint) {
    if (!surface || IsEmptyArea(clip)) return;
    std::vector<Rectangle> excluded;
    const std::vector<Rectangle>* ex = nullptr;
    if (!forPrint && redrawSuspended > 0) {
        CollectSuspended(root, windowOrigin, clip, excluded);
        if (!excluded.empty()) ex = &excluded;
    }
    if (!forPrint && !root.redrawEnabled_) return;
    PaintControl(root, surface, windowOrigin, clip, forPrint, ex);
    cairo_surface_flush(surface);
}

void Compositor::PaintControl(Control& c, cairo_surface_t* surface, Point windowOrigin, Rectangle clip, bool forPrint,
                              const std::vector<Rectangle>* excluded) {
    Rectangle window(windowOrigin, c.GetSize());
    Rectangle wclip = Rectangle::Intersect(clip, window);
    if (IsEmptyArea(wclip)) return;
    Padding nc = c.GetNonClientEdge();
    Point client(windowOrigin.X + nc.Left, windowOrigin.Y + nc.Top);
    Rectangle cclip = Rectangle::Intersect(wclip, Rectangle(client, c.GetClientSize()));
    if (!IsEmptyArea(cclip)) {
        {
            std::unique_ptr<Graphics> g = MakeGraphics(surface, client, cclip, excluded);
            PaintEventArgs e(*g, Rectangle(cclip.X - client.X, cclip.Y - client.Y, cclip.Width, cclip.Height));
            PaintRequest request{&e, surface, client, cclip, excluded};
            Message m = Message::Create(c.handle_, System::Native::WM_PAINT, reinterpret_cast<IntPtr>(&request), 0);
            PushRequest(&request);
            try {
                c.WndProc(m);
            } catch (...) {
                PopRequest();
                throw;
            }
            PopRequest();
        }
        if (c.IsDisposed()) return;
        // Back to front: the last index is the back of the z-order. The index
        // is re-checked each step, since a paint handler may change the list.
        for (int i = c.controls_.Count() - 1; i >= 0; --i) {
            if (i >= c.controls_.Count()) continue;
            Control& k = *c.controls_.items_[static_cast<std::size_t>(i)];
            if (!k.Visible_) continue;
            if (!forPrint && !k.redrawEnabled_) continue;
            PaintControl(k, surface, Point(client.X + k.x_, client.Y + k.y_), cclip, forPrint, excluded);
        }
    }
    if (nc != Padding::Empty) {
        std::unique_ptr<Graphics> g = MakeGraphics(surface, windowOrigin, wclip, excluded);
        c.OnPaintNonClient(*g);
    }
}

}  // namespace System::Windows::Forms::Detail
