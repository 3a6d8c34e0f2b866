#include "platform/forms/Form.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/OffscreenLayer.h"
#include "platform/forms/Application.h"
#include "platform/forms/Compositor.h"
#include "platform/forms/Detail/EnumArgument.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {

void Form::SetStartPosition(FormStartPosition value) {
    Detail::CheckEnumArgument(value, FormStartPosition::Manual, FormStartPosition::CenterParent, "value",
                              "FormStartPosition");
    StartPosition_ = value;
}

void Form::SetFormBorderStyle(FormBorderStyle value) {
    Detail::CheckEnumArgument(value, FormBorderStyle::None, FormBorderStyle::SizableToolWindow, "value",
                              "FormBorderStyle");
    FormBorderStyle_ = value;
}


ORVA_DEFINE_TYPE(Form)

using System::Drawing::Bitmap;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

std::vector<Form*>& OpenForms() {
    thread_local std::vector<Form*> forms;
    return forms;
}

// A back end with events of its own (a window-system connection) becomes the
// event source of the calling thread's loop.
void InstallEventSource(IWindowBackend& backend) {
    std::shared_ptr<IEventSource> source = backend.GetEventSource();
    if (!source) return;
    Dispatcher& d = Dispatcher::Current();
    if (d.GetEventSource() != source) d.SetEventSource(std::move(source));
}

// The paint phase of the calling thread's dispatcher paints every form's
// pending area; installed once per dispatcher.
void EnsurePaintHook() {
    thread_local std::weak_ptr<Dispatcher> hooked;
    std::shared_ptr<Dispatcher> d = Dispatcher::CurrentShared();
    if (hooked.lock() == d) return;
    d->AddPaintHook([] { Form::PaintAllPending(); });
    hooked = d;
}

}  // namespace

Form::Form() {
    InitializeDefaultSize(DefaultSize);
    Visible_ = false;
    SetStyle(ControlStyles::ContainerControl, true);
}

Form::~Form() {
    Dispose();
    ExpireWeakReferences();
}

void Form::SetTopLevel(bool value) {
    if (value == TopLevel_) return;
    if (value && GetParent()) throw ArgumentException("Top-level control cannot be added to a control.");
    TopLevel_ = value;
}

std::vector<Form*> Form::GetOpenForms() { return OpenForms(); }

void Form::RegisterOpen() {
    if (open_) return;
    open_ = true;
    OpenForms().push_back(this);
}

void Form::UnregisterOpen() {
    if (!open_) return;
    open_ = false;
    auto& forms = OpenForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

CreateParams Form::GetCreateParams() const {
    // The headless back end draws no frame: the client area is the whole
    // window, whatever FormBorderStyle says.
    return ContainerControl::GetCreateParams();
}

// ============================================================================
// Showing and closing
// ============================================================================

void Form::Show() { SetVisible(true); }

void Form::SetVisibleCore(bool value) {
    if (!TopLevel_) {
        ContainerControl::SetVisibleCore(value);
        return;
    }
    if (value) {
        if (IsDisposed()) throw ObjectDisposedException(GetType().GetName());
        CreateControl();
        if (!window_) {
            backend_ = WindowBackends::GetCurrent();
            InstallEventSource(*backend_);
            window_ = backend_->CreateNativeWindow(*this);
            window_->SetTitle(GetText());
            window_->SetBounds(Rectangle(GetLocation(), GetSize()));
        }
        EnsureBackBuffer();
        RegisterOpen();
        EnsurePaintHook();
        if (!loaded_) {
            loaded_ = true;
            EventArgs e;
            OnLoad(e);
            if (IsDisposed()) return;
        }
        bool wasVisible = GetVisibleCore();
        ContainerControl::SetVisibleCore(true);
        AddDirtyRectangle(WindowArea());
        if (window_) window_->Show();
        if (!wasVisible) {
            // Shown comes once, after the first showing has been processed.
            BeginInvoke([this] {
                if (shownRaised_ || IsDisposed()) return;
                shownRaised_ = true;
                EventArgs e;
                OnShown(e);
            });
        }
    } else {
        ContainerControl::SetVisibleCore(false);
        if (window_) window_->Hide();
    }
}

void Form::Close() { CloseWithReason(CloseReason::UserClosing); }

void Form::CloseWithReason(CloseReason reason) {
    if (IsDisposed() || closing_) return;
    // A form that never got a window has no one to ask: it is only disposed.
    if (!IsHandleCreated()) {
        Dispose();
        return;
    }
    closing_ = true;
    FormClosingEventArgs closingArgs(reason, false);
    OnFormClosing(closingArgs);
    if (closingArgs.GetCancel() || IsDisposed()) {
        closing_ = false;
        return;
    }
    FormClosedEventArgs closedArgs(reason);
    OnFormClosed(closedArgs);
    closing_ = false;
    Dispose();
}

void Form::Dispose(bool disposing) {
    if (disposing) {
        UnregisterOpen();
        if (window_) {
            window_->Destroy();
            window_.reset();
        }
        ReleaseBackBuffer();
    }
    ContainerControl::Dispose(disposing);
}

void Form::OnLoad(EventArgs& e) { RaiseEvent(Load, e); }
void Form::OnShown(EventArgs& e) { RaiseEvent(Shown, e); }
void Form::OnFormClosing(FormClosingEventArgs& e) { RaiseEvent(FormClosing, e); }
void Form::OnFormClosed(FormClosedEventArgs& e) { RaiseEvent(FormClosed, e); }

void Form::OnTextChanged(EventArgs& e) {
    if (window_) window_->SetTitle(GetText());
    ContainerControl::OnTextChanged(e);
}

void Form::OnSizeChanged(EventArgs& e) {
    if (backBuffer_) EnsureBackBuffer();
    if (window_ && !nativeResizing_) window_->SetBounds(Rectangle(GetLocation(), GetSize()));
    ContainerControl::OnSizeChanged(e);
}

void Form::OnLocationChanged(EventArgs& e) {
    if (window_) window_->SetBounds(Rectangle(GetLocation(), GetSize()));
    ContainerControl::OnLocationChanged(e);
}

// ============================================================================
// Back buffer and painting
// ============================================================================

Rectangle Form::WindowArea() const {
    // A top-level form draws no border, so its edge holds only the native
    // scroll bars on the right and at the bottom: window and client
    // coordinates share their origin.
    return Rectangle(0, 0, GetWidth(), GetHeight());
}

void Form::EnsureBackBuffer() {
    // A form larger than a layer can be has a back buffer of its top-left
    // part: what lies beyond is never painted, and nothing fails.
    const Rectangle covered = System::Drawing::OffscreenLayer::Bounds(WindowArea());
    int w = std::max(1, covered.Width), h = std::max(1, covered.Height);
    if (backBuffer_ && cairo_image_surface_get_width(backBuffer_) == w && cairo_image_surface_get_height(backBuffer_) == h)
        return;
    ReleaseBackBuffer();
    backBuffer_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    AddDirtyRectangle(WindowArea());
}

void Form::ReleaseBackBuffer() {
    if (backBuffer_) cairo_surface_destroy(backBuffer_);
    backBuffer_ = nullptr;
    hasDirty_ = hasUnpresented_ = false;
    dirty_ = unpresented_ = Rectangle();
    exposed_.clear();
}

Rectangle Form::BackBufferBounds() const {
    if (!backBuffer_) return Rectangle();
    return Rectangle::Intersect(WindowArea(), Rectangle(0, 0, cairo_image_surface_get_width(backBuffer_),
                                                        cairo_image_surface_get_height(backBuffer_)));
}

void Form::AddDirtyRectangle(Rectangle rect) {
    if (!backBuffer_) return;
    rect = Rectangle::Intersect(rect, BackBufferBounds());
    if (rect.Width <= 0 || rect.Height <= 0) return;
    bool first = !HasPendingPaint();
    dirty_ = hasDirty_ ? Rectangle::Union(dirty_, rect) : rect;
    hasDirty_ = true;
    if (first) WakeForPaint();
}

void Form::AddPresentRectangle(Rectangle rect) {
    if (!backBuffer_) return;
    rect = Rectangle::Intersect(rect, BackBufferBounds());
    if (rect.Width <= 0 || rect.Height <= 0) return;
    bool first = !HasPendingPaint();
    unpresented_ = hasUnpresented_ ? Rectangle::Union(unpresented_, rect) : rect;
    hasUnpresented_ = true;
    unpresentedByScroll_ = false;
    if (first) WakeForPaint();
}

namespace {

bool IsEmptyArea(const Rectangle& r) { return r.Width <= 0 || r.Height <= 0; }

// Adds to out the parts of r outside cut (at most four bands).
void AppendDifference(const Rectangle& r, const Rectangle& cut, std::vector<Rectangle>& out) {
    const Rectangle inside = Rectangle::Intersect(r, cut);
    if (IsEmptyArea(inside)) {
        out.push_back(r);
        return;
    }
    if (inside.Y > r.Y) out.push_back(Rectangle(r.X, r.Y, r.Width, inside.Y - r.Y));
    if (inside.GetBottom() < r.GetBottom())
        out.push_back(Rectangle(r.X, inside.GetBottom(), r.Width, r.GetBottom() - inside.GetBottom()));
    if (inside.X > r.X) out.push_back(Rectangle(r.X, inside.Y, inside.X - r.X, inside.Height));
    if (inside.GetRight() < r.GetRight())
        out.push_back(Rectangle(inside.GetRight(), inside.Y, r.GetRight() - inside.GetRight(), inside.Height));
}

// Adds r to a set of disjoint rectangles, keeping them disjoint.
void AddDisjoint(std::vector<Rectangle>& set, Rectangle r) {
    std::vector<Rectangle> pieces{r}, next;
    for (const Rectangle& have : set) {
        next.clear();
        for (const Rectangle& p : pieces) AppendDifference(p, have, next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    set.insert(set.end(), pieces.begin(), pieces.end());
}

// More disjoint areas than this are painted as their union.
constexpr std::size_t kMaxPaintAreas = 8;

}  // namespace

void Form::AddExposed(Rectangle rect) {
    rect = Rectangle::Intersect(rect, GetClientRectangle());
    if (IsEmptyArea(rect)) return;
    bool first = !HasPendingPaint();
    AddDisjoint(exposed_, rect);
    if (first) WakeForPaint();
}

Rectangle Form::GetPendingPaintBounds() const {
    Rectangle bounds = dirty_;
    bool any = hasDirty_;
    for (const Rectangle& r : exposed_) {
        bounds = any ? Rectangle::Union(bounds, r) : r;
        any = true;
    }
    return bounds;
}

bool Form::ScrollBackBuffer(Rectangle area, int dx, int dy, const std::vector<Rectangle>& repaint) {
    if (!backBuffer_ || painting_) return false;
    area = Rectangle::Intersect(area, GetClientRectangle());
    Rectangle moved = area;
    moved.Offset(dx, dy);
    const Rectangle dest = Rectangle::Intersect(area, moved);
    if (IsEmptyArea(dest)) return false;
    // A drawing made through CreateGraphics would move with the pixels,
    // where a repaint wipes it.
    if (hasUnpresented_ && !unpresentedByScroll_ && unpresented_.IntersectsWith(area)) return false;

    cairo_surface_flush(backBuffer_);
    unsigned char* data = cairo_image_surface_get_data(backBuffer_);
    const int stride = cairo_image_surface_get_stride(backBuffer_);
    if (!data) return false;
    const std::size_t rowBytes = std::size_t(dest.Width) * 4;
    auto copyRow = [&](int y) {
        unsigned char* to = data + std::ptrdiff_t(y) * stride + std::ptrdiff_t(dest.X) * 4;
        const unsigned char* from = data + std::ptrdiff_t(y - dy) * stride + std::ptrdiff_t(dest.X - dx) * 4;
        std::memmove(to, from, rowBytes);
    };
    // Rows in the order that reads each source row before it is overwritten.
    if (dy > 0)
        for (int y = dest.GetBottom() - 1; y >= dest.Y; --y) copyRow(y);
    else
        for (int y = dest.Y; y < dest.GetBottom(); ++y) copyRow(y);
    cairo_surface_mark_dirty_rectangle(backBuffer_, dest.X, dest.Y, dest.Width, dest.Height);

    // What was waiting for a repaint inside the area is now shown moved.
    auto movedInside = [&](Rectangle r) {
        r = Rectangle::Intersect(r, area);
        r.Offset(dx, dy);
        return Rectangle::Intersect(r, area);
    };
    if (hasDirty_) AddExposed(movedInside(dirty_));
    const std::vector<Rectangle> before = exposed_;
    for (const Rectangle& r : before) AddExposed(movedInside(r));
    // What comes into view, and where other controls lie over the area.
    std::vector<Rectangle> incoming;
    AppendDifference(area, dest, incoming);
    for (const Rectangle& r : incoming) AddExposed(r);
    for (Rectangle r : repaint) {
        AddExposed(Rectangle::Intersect(r, area));
        AddExposed(movedInside(r));
    }
    const bool onlyScrolled = !hasUnpresented_ || unpresentedByScroll_;
    AddPresentRectangle(dest);
    unpresentedByScroll_ = onlyScrolled;
    return true;
}

void Form::WakeForPaint() {
    // A loop waiting for events (after an invalidation from an Idle handler,
    // say) wakes up to paint.
    std::shared_ptr<Dispatcher> d = dispatcher_.lock();
    if (d && d->IsRunning()) d->GetEventSource()->Wake();
}

void Form::PaintPending() {
    if (!HasPendingPaint() || !backBuffer_ || painting_ || !GetVisible()) return;
    // The pending area and what scrolls exposed, as disjoint rectangles,
    // each painted on its own (as their union when there are many).
    std::vector<Rectangle> areas;
    if (hasDirty_) areas.push_back(dirty_);
    for (const Rectangle& r : exposed_) AddDisjoint(areas, r);
    Rectangle bounds = GetPendingPaintBounds();
    if (areas.size() > kMaxPaintAreas) areas.assign(1, bounds);
    Rectangle area = hasUnpresented_ ? unpresented_ : bounds;
    if (hasUnpresented_ && !areas.empty()) area = Rectangle::Union(bounds, unpresented_);
    hasDirty_ = hasUnpresented_ = false;
    unpresentedByScroll_ = false;
    dirty_ = unpresented_ = Rectangle();
    exposed_.clear();
    if (!areas.empty()) {
        painting_ = true;
        try {
            for (const Rectangle& paintArea : areas)
                Detail::Compositor::PaintTree(*this, backBuffer_, Point(0, 0), paintArea, false);
        } catch (...) {
            painting_ = false;
            throw;
        }
        painting_ = false;
        ++paintCount_;
    }
    if (window_ && backBuffer_) window_->Present(backBuffer_, area);
}

void Form::PaintAllPending() {
    std::vector<System::WeakRef<Form>> forms;
    for (Form* f : OpenForms()) forms.emplace_back(f);
    for (auto& ref : forms)
        if (Form* f = ref.Get()) f->PaintPending();
    // A paint handler that invalidated again is painted on the next turn;
    // make sure a running loop gets one.
    for (Form* f : OpenForms()) {
        if (f->HasPendingPaint() && f->GetVisible()) {
            std::shared_ptr<Dispatcher> d = Dispatcher::CurrentShared();
            if (d->IsRunning()) d->BeginInvoke([] {});
            break;
        }
    }
}

std::shared_ptr<Bitmap> Form::SnapshotBackBuffer() {
    PaintPending();
    if (!backBuffer_) return nullptr;
    int w = cairo_image_surface_get_width(backBuffer_), h = cairo_image_surface_get_height(backBuffer_);
    auto bmp = std::make_shared<Bitmap>(w, h);
    cairo_surface_flush(backBuffer_);
    cairo_t* cr = cairo_create(bmp->GetNativeSurface());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, backBuffer_, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(bmp->GetNativeSurface());
    return bmp;
}

// ============================================================================
// Native window callbacks
// ============================================================================

void Form::OnNativeResize(Size clientSize) {
    nativeResizing_ = true;
    try {
        // The window has no frame of ours: its area is the form's size,
        // native scroll bars included.
        SetSize(clientSize);
    } catch (...) {
        nativeResizing_ = false;
        throw;
    }
    nativeResizing_ = false;
}

void Form::OnNativeExpose(Rectangle area) {
    if (window_ && backBuffer_) window_->Present(backBuffer_, Rectangle::Intersect(area, BackBufferBounds()));
}

void Form::OnNativeCloseRequest() { CloseWithReason(CloseReason::UserClosing); }

// ============================================================================
// Application::Run(Form&), Application::RenderToBitmap
// ============================================================================

void RunMainForm(Form& mainForm) {
    System::WeakRef<Form> ref(&mainForm);
    mainForm.Show();
    Dispatcher::Current().RunUntil([&ref] {
        Form* f = ref.Get();
        return !f || f->IsDisposed();
    });
}

void Application::Run(Form& mainForm) { RunMainForm(mainForm); }

std::shared_ptr<Bitmap> Application::RenderToBitmap(Control& control) {
    if (auto* form = dynamic_cast<Form*>(&control)) {
        if (form->GetBackBufferSurface() && form->GetVisible()) return form->SnapshotBackBuffer();
    }
    // A control larger than a layer renders its top-left part.
    const Rectangle covered = System::Drawing::OffscreenLayer::Bounds(Rectangle(Point(0, 0), control.GetSize()));
    auto bmp = std::make_shared<Bitmap>(std::max(1, covered.Width), std::max(1, covered.Height));
    if (covered.Width > 0 && covered.Height > 0) control.DrawToBitmap(*bmp, covered);
    return bmp;
}

}  // namespace System::Windows::Forms
