// Control: invalidation, painting, the transparent-background pass and the
// non-client edge; ControlPaint's drawing helpers.
#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/GraphicsUnit.h"
#include "platform/drawing/Imaging/ColorMatrix.h"
#include "platform/drawing/Imaging/ImageAttributes.h"
#include "platform/drawing/OffscreenLayer.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Compositor.h"
#include "platform/forms/Control.h"
#include "platform/forms/ControlPaint.h"
#include "platform/forms/Detail/DisabledColorMatrix.h"
#include "platform/forms/Detail/NativeScrollBarInput.h"
#include "platform/forms/Detail/ScrollRange.h"
#include "platform/forms/Form.h"
#include "platform/forms/SystemInformation.h"
#include "platform/native/HandleTable.h"
#include "platform/native/NativeConstants.h"

namespace System::Windows::Forms {

using System::Drawing::Bitmap;
using System::Drawing::Detail::AddSaturated;
using System::Drawing::Detail::SubtractSaturated;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::KnownColor;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Drawing::SolidBrush;
namespace N = System::Native;

namespace {
// Counts any side of 0 or less as empty, so negative sizes left by edge or clip arithmetic are
// caught too.
bool IsEmptyArea(const Rectangle& r) { return r.Width <= 0 || r.Height <= 0; }
}  // namespace

// ============================================================================
// Invalidation
// ============================================================================

Form* Control::PaintTarget() {
    // Yields the top-level form only while it has a back buffer. Callers must handle null, which
    // also stands for a control tree whose top is not a form.
    Form* f = dynamic_cast<Form*>(GetTopLevelControl());
    return (f && f->GetBackBufferSurface()) ? f : nullptr;
}

// One hidden control, or one with redraw switched off, anywhere from here to the top is enough to
// make painting pointless.
bool Control::PaintsUpToTop() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->Visible_ || !c->redrawEnabled_) return false;
    return true;
}

void Control::InvalidateInTop(Rectangle r) {
    // r is in this control's client coordinates; walk it up to the top-level
    // control's client area, cut by every client area on the way. The flags
    // are looked at first: the children of a container whose painting is
    // held (a scroll moving them) cost no geometry.
    if (IsEmptyArea(r) || !PaintsUpToTop()) return;
    const Control* c = this;
    while (c->parent_) {
        if (!c->Visible_ || !c->redrawEnabled_) return;
        Padding nc = c->GetNonClientEdge();
        // Position plus edge converts client coordinates into those of the parent. For a control
        // at (10, 10) with an edge of 2, (0, 0, 50, 50) becomes (12, 12, 50, 50), and a parent
        // client area 40 wide cuts the width to 28. The control's own client area does not cut r,
        // which InvalidateWindowArea relies on.
        r.Offset(AddSaturated(c->x_, nc.Left), AddSaturated(c->y_, nc.Top));
        c = c->parent_;
        r = Rectangle::Intersect(r, c->GetClientRectangle());
        if (IsEmptyArea(r)) return;
    }
    if (!c->Visible_ || !c->redrawEnabled_) return;
    auto* f = dynamic_cast<Form*>(const_cast<Control*>(c));
    if (!f || !f->GetBackBufferSurface()) return;
    f->AddDirtyRectangle(r);
}

// The outer corner lies at minus the edge in client coordinates. InvalidateInTop adds the edge
// back: with an edge of 2 and x_ of 10, -2 + 12 gives 10, the window's own left side.
void Control::InvalidateWindowArea() {
    if (!PaintsUpToTop()) return;
    Padding nc = GetNonClientEdge();
    InvalidateInTop(Rectangle(-nc.Left, -nc.Top, width_, height_));
}

void Control::Invalidate(bool invalidateChildren) {
    // The whole window, non-client edge included.
    InvalidateWindowArea();
    // The event reports the client rectangle although the edge was marked too, and it is raised
    // even when nothing could be marked because the control is hidden.
    InvalidateEventArgs e(GetClientRectangle());
    OnInvalidated(e);
}

void Control::Invalidate(Rectangle rc, bool invalidateChildren) {
    // An empty rectangle stands for the whole control, so callers with a computed area must rule
    // out emptiness themselves if they mean nothing at all.
    if (rc.IsEmpty()) {
        Invalidate(invalidateChildren);
        return;
    }
    InvalidateInTop(rc);
    InvalidateEventArgs e(rc);
    OnInvalidated(e);
}

void Control::Invalidate(const System::Drawing::Region& region, bool invalidateChildren) {
    if (region.IsInfinite()) {
        Invalidate(invalidateChildren);
        return;
    }
    // The region is reduced to its bounding rectangle, so areas between its parts are repainted as
    // well.
    Rectangle r = Rectangle::Ceiling(region.GetBounds());
    // Must return here: passed on, an empty rectangle could be taken as a request for the whole
    // control.
    if (IsEmptyArea(r)) return;
    Invalidate(r, invalidateChildren);
}

void Control::OnInvalidated(InvalidateEventArgs& e) { RaiseEvent(Invalidated, e); }

// Pending areas are collected by the form, so the form is asked to paint them. Without a paint
// target nothing happens and the call is harmless.
void Control::Update() {
    if (Form* f = PaintTarget()) f->PaintPending();
}

// The order matters: the area has to be marked before Update, which paints only what is pending.
void Control::Refresh() {
    Invalidate(true);
    Update();
}

// Gives graphics on the form's back buffer with the origin at this client area, or on a scratch
// surface when there is no form to paint to. In the second case drawing works but is never shown.
std::unique_ptr<Graphics> Control::CreateGraphics() {
    if (Form* f = PaintTarget()) {
        // The visible part of the client area, in the form's client coordinates.
        Point origin = ClientOriginInTop();
        Rectangle visible(origin, GetClientSize());
        // Each ancestor's client area cuts the visible part, so drawing cannot spill over a
        // parent's border or onto its siblings outside it.
        for (const Control* c = parent_; c; c = c->parent_) {
            Point o = c->ClientOriginInTop();
            visible = Rectangle::Intersect(visible, Rectangle(o, c->GetClientSize()));
        }
        // Back to this control's coordinates for the clip. With the origin at -20 and a visible
        // part from 0 to 60, the clip starts at 0 - (-20) = 20 and is 60 wide.
        Rectangle local(SubtractSaturated(visible.X, origin.X), SubtractSaturated(visible.Y, origin.Y),
                        std::max(0, visible.Width), std::max(0, visible.Height));
        // What is drawn reaches the screen with the next paint phase.
        f->AddPresentRectangle(visible);
        return Graphics::FromNativeSurface(f->GetBackBufferSurface(), origin, &local);
    }
    const Rectangle covered = System::Drawing::OffscreenLayer::Bounds(GetClientRectangle());
    // At least one pixel each way, so that a control with an empty client area still gets a
    // surface to draw on.
    cairo_surface_t* scratch =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, covered.Width), std::max(1, covered.Height));
    std::unique_ptr<Graphics> g = Graphics::FromNativeSurface(scratch);
    cairo_surface_destroy(scratch);  // the graphics keeps its own reference
    return g;
}

// A target reaching past the right or bottom of the bitmap is allowed and gets cut; an empty one
// or one with a negative origin throws.
void Control::DrawToBitmap(Bitmap& bitmap, Rectangle targetBounds) {
    if (targetBounds.Width <= 0 || targetBounds.Height <= 0 || targetBounds.X < 0 || targetBounds.Y < 0)
        throw ArgumentException("Value does not fall within the expected range.", "targetBounds");
    // Painting goes through the control's window, so a control that was never shown gets its
    // handle first. A disposed one is left without.
    if (!IsHandleCreated() && !IsDisposed()) CreateHandle();
    cairo_surface_t* surface = bitmap.GetNativeSurface();
    // Only the clip is cut to the bitmap. The origin passed on stays that of targetBounds, so the
    // picture is cropped and not shifted.
    Rectangle clip =
        Rectangle::Intersect(targetBounds, Rectangle(0, 0, bitmap.GetWidth(), bitmap.GetHeight()));
    Detail::Compositor::PaintTree(*this, surface, targetBounds.GetLocation(), clip, true);
}

// ============================================================================
// Paint dispatch
// ============================================================================

void Control::WmPaint(Message& m) {
    // Only the compositor's own request is trusted: a WM_PAINT posted by
    // anyone else carries no graphics and paints nothing.
    const Detail::PaintRequest* request = Detail::Compositor::CurrentRequest();
    if (!request || m.WParam != reinterpret_cast<IntPtr>(request) || !request->args) {
        DefWndProc(m);
        return;
    }
    PaintEventArgs& e = *request->args;
    Graphics& g = e.GetGraphics();
    // An opaque control promises to cover its area itself, so its background step is skipped.
    if (!GetStyle(ControlStyles::Opaque)) {
        // Clips and transforms set while drawing the background are undone here, before OnPaint
        // gets the same graphics.
        System::Drawing::GraphicsStateGuard guard(g);
        OnPaintBackground(e);
    }
    // A handler run by the background step may have disposed the control, and then OnPaint must
    // not follow.
    if (IsDisposed()) return;
    OnPaint(e);
}

// Calls the paint method directly, without a message and without saving the graphics state.
// PaintTransparentBackground uses this pair to have the parent draw, and supplies its own
// protection around the calls.
void Control::InvokePaint(Control* c, PaintEventArgs& e) {
    if (c) c->OnPaint(e);
}

void Control::InvokePaintBackground(Control* c, PaintEventArgs& e) {
    if (c) c->OnPaintBackground(e);
}

void Control::OnPaint(PaintEventArgs& e) { RaiseEvent(Paint, e); }

// The alpha value selects the steps: at 0 only the parent shows, at 128 the parent is drawn and
// the colour blended over it, at 255 only the fill is done. The background image comes last, over
// all of these.
void Control::OnPaintBackground(PaintEventArgs& e) {
    Color back = GetBackColor();
    Rectangle rect = GetClientRectangle();
    if (back.GetA() < 255) PaintTransparentBackground(e, rect);
    if (back.GetA() > 0) {
        SolidBrush brush(back);
        e.GetGraphics().FillRectangle(brush, rect);
        // An opaque fill of the client area leaves nothing of what lay under it.
        if (back.GetA() == 255) {
            const Detail::PaintRequest* request = Detail::Compositor::CurrentRequest();
            // The note belongs to the compositor's request only if this call paints with that
            // request's arguments. With other arguments the fill may have gone to another surface.
            if (request && request->args == &e) request->backgroundCovered = true;
        }
    }
    if (BackgroundImage_) PaintBackgroundImage(e);
}

// Draws what lies behind this control by letting the parent paint its background and content into
// the control's area. Without a parent nothing is drawn.
void Control::PaintTransparentBackground(PaintEventArgs& e, Rectangle rectangle) {
    Control* p = parent_;
    if (!p) return;
    Padding nc = GetNonClientEdge();
    // This client origin in the parent's client area.
    Point shift(AddSaturated(x_, nc.Left), AddSaturated(y_, nc.Top));
    // Cut to the part being repainted and then to the parent's client area, so the parent is not
    // asked for pixels that cannot show.
    Rectangle clipHere = Rectangle::Intersect(rectangle, e.GetClipRectangle());
    Rectangle inParent(AddSaturated(clipHere.X, shift.X), AddSaturated(clipHere.Y, shift.Y), clipHere.Width,
                       clipHere.Height);
    inParent = Rectangle::Intersect(inParent, p->GetClientRectangle());
    if (IsEmptyArea(inParent)) return;

    const Detail::PaintRequest* request = Detail::Compositor::CurrentRequest();
    // The request describes the surface being painted only if it carries these very arguments;
    // otherwise the plain path at the end is taken.
    if (request && request->args == &e) {
        // On a form's back buffer right after the parent's own paint, the
        // pixels here may already be what this pass would draw.
        if (Detail::Compositor::ParentPixelsReusable(*request, *this)) {
            request->backgroundCovered = true;
            return;
        }
        // On the compositor's surface: give the parent graphics of its own,
        // at its client origin, cut to this control's area.
        Point parentOrigin(SubtractSaturated(request->clientOrigin.X, shift.X),
                           SubtractSaturated(request->clientOrigin.Y, shift.Y));
        Rectangle deviceClip = Rectangle::Intersect(
            request->deviceClip, Rectangle(AddSaturated(inParent.X, parentOrigin.X),
                                           AddSaturated(inParent.Y, parentOrigin.Y), inParent.Width, inParent.Height));
        if (IsEmptyArea(deviceClip)) return;
        // Pass 0 is the parent's background, pass 1 its content. Each has graphics of its own, so
        // state left by the first cannot affect the second.
        for (int pass = 0; pass < 2; ++pass) {
            std::unique_ptr<Graphics> g =
                Detail::Compositor::MakeGraphics(request->surface, parentOrigin, deviceClip, request->excluded);
            PaintEventArgs pe(*g, inParent);
            // While the parent paints, its own request must be the current one, so that its
            // OnPaintBackground recognises its arguments. A parent that is itself transparent then
            // repeats this whole procedure one level up.
            Detail::PaintRequest nested{&pe, request->surface, parentOrigin, deviceClip, request->excluded};
            Detail::Compositor::PushRequest(&nested);
            try {
                if (pass == 0)
                    InvokePaintBackground(p, pe);
                else
                    InvokePaint(p, pe);
            } catch (...) {
                // nested is a local of this loop, so it has to be taken off before the exception
                // leaves; the compositor would otherwise keep a pointer to a dead object.
                Detail::Compositor::PopRequest();
                throw;
            }
            Detail::Compositor::PopRequest();
            // What the parent paints over a covered background depends on
            // nothing that lay here before.
            if (pass == 0 && nested.backgroundCovered) request->backgroundCovered = true;
        }
        return;
    }
    // Any other graphics: move its origin to the parent's and restore it after.
    Graphics& g = e.GetGraphics();
    for (int pass = 0; pass < 2; ++pass) {
        // The guard sits inside the loop so that each pass starts from the original transform;
        // with one guard around both, the second pass would be shifted twice.
        System::Drawing::GraphicsStateGuard guard(g);
        // The parent draws in its own coordinates, so its point (12, 12) must land on this
        // control's (0, 0) when the shift is (12, 12). The clip follows the translation because
        // inParent is in the parent's coordinates.
        g.TranslateTransform(static_cast<float>(-shift.X), static_cast<float>(-shift.Y));
        g.IntersectClip(inParent);
        PaintEventArgs pe(g, inParent);
        if (pass == 0)
            InvokePaintBackground(p, pe);
        else
            InvokePaint(p, pe);
    }
}

void Control::PaintBackgroundImage(PaintEventArgs& e) {
    const System::Drawing::Image& img = *BackgroundImage_;
    Graphics& g = e.GetGraphics();
    Rectangle client = GetClientRectangle();
    int iw = img.GetWidth(), ih = img.GetHeight();
    // Besides having nothing to draw, an image side of 0 would be a divisor and the step of the
    // tile loops below.
    if (iw <= 0 || ih <= 0 || IsEmptyArea(client)) return;
    System::Drawing::GraphicsStateGuard guard(g);
    // Centred and tiled images can reach past the client area; the clip cuts them, and the guard
    // removes it afterwards.
    g.IntersectClip(client);
    switch (BackgroundImageLayout_) {
        case ImageLayout::None:
            g.DrawImage(img, Rectangle(0, 0, iw, ih));
            break;
        case ImageLayout::Center:
            // An image larger than the client area gets a negative offset and shows its middle:
            // 140 wide in 100 starts at -20.
            g.DrawImage(img, Rectangle((client.Width - iw) / 2, (client.Height - ih) / 2, iw, ih));
            break;
        case ImageLayout::Stretch:
            g.DrawImage(img, client);
            break;
        case ImageLayout::Zoom: {
            // The smaller ratio makes the whole image fit and keeps its proportions. 200 by 100 in
            // a client area of 100 by 100 gives 0.5, so 100 by 50, placed at (0, 25).
            double s = std::min(static_cast<double>(client.Width) / iw, static_cast<double>(client.Height) / ih);
            int w = static_cast<int>(iw * s), h = static_cast<int>(ih * s);
            g.DrawImage(img, Rectangle((client.Width - w) / 2, (client.Height - h) / 2, w, h));
            break;
        }
        case ImageLayout::Tile:
        default: {
            Rectangle area = Rectangle::Intersect(client, e.GetClipRectangle());
            // Starts at the last tile boundary at or before the area to repaint. With tiles 32
            // wide and the area at 70, that is 64. Boundaries count from the client origin and not
            // from the clip, so a partial repaint joins the tiles already there.
            int x0 = (area.X / iw) * iw, y0 = (area.Y / ih) * ih;
            for (int y = y0; y < area.GetBottom(); y += ih)
                for (int x = x0; x < area.GetRight(); x += iw) g.DrawImage(img, Rectangle(x, y, iw, ih));
            break;
        }
    }
}

// ============================================================================
// Non-client edge
// ============================================================================

void Control::OnPaintNonClient(Graphics& g) {
    std::int32_t style = 0, exStyle = 0;
    GetWindowStyles(style, exStyle);
    // On very small controls the inner lines get a width or height of w - 2 or h - 2 that is 0 or
    // less; those are skipped here.
    auto fill = [&g](Color c, int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        SolidBrush b(c);
        g.FillRectangle(b, Rectangle(x, y, w, h));
    };
    int w = width_, h = height_;
    if (exStyle & N::WS_EX_CLIENTEDGE) {
        // Sunken edge: dark outside and darker inside along top and left,
        // light along bottom and right.
        Color outerDark = Color::FromKnownColor(KnownColor::ControlDark);
        Color innerDark = Color::FromKnownColor(KnownColor::ControlDarkDark);
        Color outerLight = Color::FromKnownColor(KnownColor::ControlLightLight);
        Color innerLight = Color::FromKnownColor(KnownColor::ControlLight);
        fill(outerDark, 0, 0, w, 1);
        fill(outerDark, 0, 0, 1, h);
        // The light lines come after the dark ones of the same ring and so own the shared corner
        // pixels at bottom left and top right.
        fill(outerLight, 0, h - 1, w, 1);
        fill(outerLight, w - 1, 0, 1, h);
        fill(innerDark, 1, 1, w - 2, 1);
        fill(innerDark, 1, 1, 1, h - 2);
        fill(innerLight, 1, h - 2, w - 2, 1);
        fill(innerLight, w - 2, 1, 1, h - 2);
    } else if (style & N::WS_BORDER) {
        Color frame = Color::FromKnownColor(KnownColor::WindowFrame);
        fill(frame, 0, 0, w, 1);
        fill(frame, 0, h - 1, w, 1);
        fill(frame, 0, 0, 1, h);
        fill(frame, w - 1, 0, 1, h);
    }
    Rectangle v = GetScrollBarRectangle(N::SB_VERT);
    Rectangle hz = GetScrollBarRectangle(N::SB_HORZ);
    if (!IsEmptyArea(v)) DrawNativeScrollBar(g, N::SB_VERT, v);
    if (!IsEmptyArea(hz)) DrawNativeScrollBar(g, N::SB_HORZ, hz);
    // Neither bar covers the square where they meet, so it is filled separately, in the column of
    // the vertical bar and the row of the horizontal one.
    if (!IsEmptyArea(v) && !IsEmptyArea(hz))
        fill(Color::FromKnownColor(KnownColor::Control), v.X, hz.Y, v.Width, hz.Height);
}

void Control::DrawNativeScrollBar(Graphics& g, int bar, Rectangle bounds) {
    if (IsEmptyArea(bounds)) return;
    // A control without a handle is measured with handle 0, so painting does not force the
    // creation of a window.
    const Detail::NativeBarLayout l = Detail::MeasureNativeBar(IsHandleCreated() ? handle_ : 0, bar, bounds);
    const Color track = Color::FromArgb(240, 240, 240);
    const Color arrowBox = Color::FromArgb(240, 240, 240);
    const Color glyph = Color::FromArgb(96, 96, 96);
    const Color thumb = Color::FromArgb(205, 205, 205);
    SolidBrush trackBrush(track);
    g.FillRectangle(trackBrush, bounds);
    // Arrow buttons with a small triangle each.
    SolidBrush boxBrush(arrowBox), glyphBrush(glyph);
    // Round 0 is the button at the start of the bar, round 1 the one at its end. A layout with no
    // arrow length draws no buttons.
    for (int end = 0; end < 2 && l.arrow > 0; ++end) {
        // Positions run along the bar, whichever way it lies. With a length of 100 and arrows of
        // 17 the second button starts at 83.
        Rectangle r = l.Box(end == 0 ? 0 : l.length - l.arrow, l.arrow);
        g.FillRectangle(boxBrush, r);
        int cx = r.X + r.Width / 2, cy = r.Y + r.Height / 2;
        // The triangle scales with the button: 17 by 17 gives 17 / 4 = 4, and tiny buttons still
        // get 1.
        int s = std::max(1, std::min(r.Width, r.Height) / 4);
        std::vector<Point> tri;
        if (l.vertical)
            tri = end == 0 ? std::vector<Point>{{cx - s, cy + s / 2}, {cx + s, cy + s / 2}, {cx, cy - s / 2 - 1}}
                           : std::vector<Point>{{cx - s, cy - s / 2}, {cx + s, cy - s / 2}, {cx, cy + s / 2 + 1}};
        else
            tri = end == 0 ? std::vector<Point>{{cx + s / 2, cy - s}, {cx + s / 2, cy + s}, {cx - s / 2 - 1, cy}}
                           : std::vector<Point>{{cx - s / 2, cy - s}, {cx - s / 2, cy + s}, {cx + s / 2 + 1, cy}};
        g.FillPolygon(glyphBrush, tri);
    }
    // Without a thumb length the bar shows just its track and arrows.
    if (l.thumb.length == 0) return;
    SolidBrush thumbBrush(thumb);
    Rectangle t = l.Box(l.ThumbStart(), l.thumb.length);
    if (l.vertical) {
        // One pixel is left free on each long side so that the track shows beside the thumb: 17
        // wide becomes 15.
        t.X += 1;
        t.Width -= 2;
    } else {
        t.Y += 1;
        t.Height -= 2;
    }
    g.FillRectangle(thumbBrush, t);
}

// ============================================================================
// ControlPaint
// ============================================================================

void ControlPaint::DrawImageDisabled(Graphics& graphics, const System::Drawing::Image& image, int x, int y,
                                     Color background) {
    const int w = image.GetWidth(), h = image.GetHeight();
    if (w <= 0 || h <= 0) return;
    System::Drawing::Imaging::ImageAttributes attributes;
    // The greyed look comes entirely from the colour matrix, which depends on the background; the
    // image itself is not modified.
    attributes.SetColorMatrix(Detail::DisabledColorMatrix(background));
    graphics.DrawImage(image, Rectangle(x, y, w, h), 0, 0, w, h, System::Drawing::GraphicsUnit::Pixel, &attributes);
}

void ControlPaint::DrawFocusRectangle(Graphics& graphics, Rectangle rectangle, Color foreColor, Color backColor) {
    if (rectangle.Width <= 0 || rectangle.Height <= 0) return;
    // With equal colours the dots would vanish, so the inverse of the background is used: white
    // (255, 255, 255) gives black (0, 0, 0). The comparison includes alpha.
    const Color color = foreColor.ToArgb() == backColor.ToArgb() ? Color::FromArgb(255 - backColor.GetR(),
                                                                                   255 - backColor.GetG(),
                                                                                   255 - backColor.GetB())
                                                                 : foreColor;
    System::Drawing::Pen pen(color);
    pen.SetDashStyle(System::Drawing::Drawing2D::DashStyle::Dot);
    // DrawRectangle also draws the line at X + Width, so one is subtracted: a rectangle 10 wide at
    // 0 is outlined from pixel 0 to 9 and stays inside.
    graphics.DrawRectangle(pen, Rectangle(rectangle.X, rectangle.Y, rectangle.Width - 1, rectangle.Height - 1));
}

}  // namespace System::Windows::Forms
