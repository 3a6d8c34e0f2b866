#pragma once
// A top-level window. A shown form owns a back buffer (a cairo image surface
// of its client size) that its controls are composited into, and a native
// window from the current back end that presents the buffer. Invalidation
// anywhere in the form accumulates one dirty rectangle, painted once per
// loop turn in the dispatcher's paint phase.
//
// Forms are owned by the code that creates them (on the stack or through a
// unique_ptr); the application keeps a list of the open ones. Close() on a
// shown form raises FormClosing (which may cancel) and FormClosed, then
// disposes it: the window and the handles go, the object stays valid for its
// owner. Closing a form that never had a handle only disposes it.
#include <memory>
#include <vector>

#include "platform/forms/ContainerControl.h"
#include "platform/forms/FormClosedEventArgs.h"
#include "platform/forms/FormClosingEventArgs.h"
#include "platform/forms/FormEnums.h"
#include "platform/forms/IWindowBackend.h"

namespace System::Drawing {
class Bitmap;
}

namespace System::Windows::Forms {

class Form : public ContainerControl, public INativeWindowHost {
    ORVA_OBJECT(Form, ContainerControl, "System.Windows.Forms.Form")

public:
    Form();
    ~Form() override;
    using ContainerControl::Dispose;

    static constexpr System::Drawing::Size DefaultSize{300, 300};

    // Shows the window (creating it and the handles on first use).
    void Show();
    void Close();
    bool IsTopLevelControl() const override { return TopLevel_; }
    bool GetTopLevel() const { return TopLevel_; }
    // A form that is not top-level can be a child of another control.
    void SetTopLevel(bool value);
    FormStartPosition GetStartPosition() const { return StartPosition_; }
    void SetStartPosition(FormStartPosition value);
    FormBorderStyle GetFormBorderStyle() const { return FormBorderStyle_; }
    void SetFormBorderStyle(FormBorderStyle value);
    bool GetIsClosing() const { return closing_; }

    // The forms that are shown or were shown and not closed, in opening order.
    static std::vector<Form*> GetOpenForms();

    EventHandler Load;
    EventHandler Shown;
    Event<FormClosingEventArgs> FormClosing;
    Event<FormClosedEventArgs> FormClosed;

    // ---- Compositing ---------------------------------------------------------------
    // Adds a rectangle in client coordinates to the pending repaint.
    void AddDirtyRectangle(System::Drawing::Rectangle rect);
    // Marks a rectangle of the back buffer that was drawn outside a paint
    // (through CreateGraphics) to be presented in the next paint phase.
    void AddPresentRectangle(System::Drawing::Rectangle rect);
    bool HasPendingPaint() const { return hasDirty_ || hasUnpresented_ || !exposed_.empty(); }
    // The bounds of everything waiting to be repainted.
    System::Drawing::Rectangle GetPendingPaintBounds() const;
    // Shows a scroll of the client content inside area (client coordinates)
    // by (dx, dy) by moving the back buffer's pixels: what stays in view is
    // copied, pending repaints inside area move with it, and what comes
    // into view is repainted, as is every rectangle of `repaint` (where
    // other controls cover area) and the same moved by (dx, dy). These
    // repaints are kept apart from the pending area (see PaintPending).
    // Returns false, changing nothing, when the copy cannot stand for a
    // repaint: nothing stays in view, or something was drawn into area
    // outside a paint (CreateGraphics).
    bool ScrollBackBuffer(System::Drawing::Rectangle area, int dx, int dy,
                          const std::vector<System::Drawing::Rectangle>& repaint);
    // Paints the pending area into the back buffer and presents it.
    void PaintPending();
    // Paints every open form's pending area (the dispatcher's paint phase).
    static void PaintAllPending();
    // Number of times this form painted its back buffer (for diagnostics).
    std::uint64_t GetPaintCount() const { return paintCount_; }
    // A copy of the back buffer after painting what is pending; null when
    // the form is not shown.
    std::shared_ptr<System::Drawing::Bitmap> SnapshotBackBuffer();
    INativeWindow* GetNativeWindow() const { return window_.get(); }

    // ---- INativeWindowHost ----------------------------------------------------------
    void OnNativeResize(System::Drawing::Size clientSize) override;
    void OnNativeExpose(System::Drawing::Rectangle area) override;
    void OnNativeCloseRequest() override;
    cairo_surface_t* GetBackBufferSurface() override { return backBuffer_; }
    // ---- input and focus ----
    // The form's input router (InputRouter.cpp).
    INativeInputSink* GetInputSink() override;
    // ---- end input and focus ----

protected:
    void SetVisibleCore(bool value) override;
    CreateParams GetCreateParams() const override;
    void Dispose(bool disposing) override;
    void OnTextChanged(EventArgs& e) override;
    void OnSizeChanged(EventArgs& e) override;
    void OnLocationChanged(EventArgs& e) override;
    virtual void OnLoad(EventArgs& e);
    virtual void OnShown(EventArgs& e);
    virtual void OnFormClosing(FormClosingEventArgs& e);
    virtual void OnFormClosed(FormClosedEventArgs& e);

private:
    void CloseWithReason(CloseReason reason);
    void WakeForPaint();
    void EnsureBackBuffer();
    // The part of the window area that the back buffer holds (all of it but
    // for a form larger than a layer can be).
    System::Drawing::Rectangle BackBufferBounds() const;
    // The window's area (client area and native scroll bars) in client coordinates.
    System::Drawing::Rectangle WindowArea() const;
    void ReleaseBackBuffer();
    void RegisterOpen();
    void UnregisterOpen();

    bool TopLevel_ = true;
    FormStartPosition StartPosition_ = FormStartPosition::WindowsDefaultLocation;
    FormBorderStyle FormBorderStyle_ = FormBorderStyle::Sizable;
    std::shared_ptr<IWindowBackend> backend_;
    std::unique_ptr<INativeWindow> window_;
    cairo_surface_t* backBuffer_ = nullptr;
    System::Drawing::Rectangle dirty_;
    bool hasDirty_ = false;
    System::Drawing::Rectangle unpresented_;
    bool hasUnpresented_ = false;
    // Whether everything unpresented was moved by ScrollBackBuffer (rather
    // than drawn through CreateGraphics).
    bool unpresentedByScroll_ = false;
    // Areas that scrolls exposed, disjoint from each other; painted each on
    // its own so that a strip and a far-away repaint do not merge into one
    // rectangle that covers everything between them.
    std::vector<System::Drawing::Rectangle> exposed_;
    void AddExposed(System::Drawing::Rectangle rect);
    bool shownRaised_ = false;
    bool nativeResizing_ = false;
    std::uint64_t paintCount_ = 0;
    bool loaded_ = false;
    bool closing_ = false;
    bool open_ = false;
    bool painting_ = false;
};

// Shows the form and runs the calling thread's loop until the form is closed
// (disposed) or the loop is exited; Application::Run(Form&) calls it.
void RunMainForm(Form& mainForm);

}  // namespace System::Windows::Forms
