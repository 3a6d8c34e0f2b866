#pragma once
// Paints a tree of controls into one cairo surface (a form's back buffer or
// a bitmap): back to front in z-order, each control through WM_PAINT with a
// fresh Graphics translated to its client origin and clipped to the part of
// it that is visible (its client area cut by every ancestor's) and needs
// painting, then its children, then its non-client edge. No control gets a
// surface of its own.
//
// On a form's back buffer a transparent control's background pass (its
// parent's background and paint drawn behind it) is skipped when the pixels
// under the control already are exactly that: the parent has just been
// painted there with a background that covered its client area (an opaque
// fill, or a pass of its own that did), no sibling further back overlaps the
// control (it would show through, which the pass does not show), and nothing
// was invalidated since the paint began (the parent may look different now).
// The parent's handlers then run once per paint instead of once more per
// transparent child. DrawToBitmap and every other paint outside a form's
// back buffer always run the full pass.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/drawing/Point.h"
#include "platform/drawing/Rectangle.h"

typedef struct _cairo_surface cairo_surface_t;

namespace System::Drawing {
class Graphics;
}

namespace System::Windows::Forms {

class Control;
class Form;
class PaintEventArgs;

namespace Detail {

// What WM_PAINT carries in its WParam: the paint's arguments and where its
// graphics sits on the surface (so that a transparent control can paint its
// parent on the same surface with a graphics of the parent's own).
struct PaintRequest {
    PaintEventArgs* args = nullptr;
    cairo_surface_t* surface = nullptr;
    // Device position of the control's client origin.
    System::Drawing::Point clientOrigin;
    // Device rectangle the paint may touch.
    System::Drawing::Rectangle deviceClip;
    // Device rectangles of controls whose painting is suspended (their old
    // pixels stay): nobody paints over them.
    const std::vector<System::Drawing::Rectangle>* excluded = nullptr;
    // Set by the control's background pass once it has painted every pixel
    // of the client area inside deviceClip afresh (an opaque fill, or a
    // transparent pass that did), so that those pixels no longer depend on
    // what lay there before.
    mutable bool backgroundCovered = false;
    // Set by the compositor on a form's back buffer when the control's parent
    // was painted there just before it with a covered background: the form
    // being painted and the control's index among the parent's children
    // (the rest of the check waits until a transparent pass asks).
    const Form* liveForm = nullptr;
    int childIndex = -1;
};

class Compositor {
public:
    // Paints `root` with its window's top-left corner at windowOrigin (device)
    // and everything it draws cut to clip (device). forPrint paints the root
    // even when hidden and ignores suspended redraw (DrawToBitmap).
    static void PaintTree(Control& root, cairo_surface_t* surface, System::Drawing::Point windowOrigin,
                          System::Drawing::Rectangle clip, bool forPrint);

    // A graphics on the surface at origin (device), clipped to deviceClip
    // less the excluded rectangles.
    static std::unique_ptr<System::Drawing::Graphics> MakeGraphics(
        cairo_surface_t* surface, System::Drawing::Point origin, System::Drawing::Rectangle deviceClip,
        const std::vector<System::Drawing::Rectangle>* excluded);

    // Whether the control being painted for request may skip its
    // transparent-background pass, since the pixels under it already hold
    // its parent's background and paint (see above).
    static bool ParentPixelsReusable(const PaintRequest& request, const Control& control);

    // The innermost paint in progress on this thread (null outside paints).
    static const PaintRequest* CurrentRequest();
    static void PushRequest(const PaintRequest* request);
    static void PopRequest();

    // How many controls have their painting suspended (WM_SETREDRAW false);
    // while none has, the compositor skips looking for them.
    static void RedrawSuspendedCount(int delta);
    static int GetRedrawSuspendedCount();

    // Scrolling by copying pixels. A scrolled container's client content
    // may be moved inside its form's back buffer instead of repainted when
    // what it paints itself does not depend on where its content lies:
    // its type is one of the platform's plain containers (Panel,
    // FlowLayoutPanel, ScrollableControl, ContainerControl; a derived class
    // may paint anything), with an opaque BackColor, no background image,
    // no Paint handler and not the Opaque style; its children's pixels move
    // with them (a transparent child shows that plain background). It must
    // be shown on a form's back buffer with every control up to the form
    // visible, and no control anywhere may have its painting suspended.
    // visible receives the part of its client area in view (form client
    // coordinates).
    static bool CanScrollByCopy(const Control& container, System::Drawing::Rectangle& visible);
    // Suspends or resumes the container's painting while its children move,
    // without the repaint that WM_SETREDRAW true asks for.
    static void HoldRedraw(Control& container, bool hold);
    // After the children moved by (dx, dy): moves the pixels of the visible
    // client area, repaints what comes into view, what other controls cover
    // (they are painted over the content) and the container's scroll-bar
    // edge. Returns false, changing nothing, when the container has to be
    // repainted whole instead.
    static bool ScrollByCopy(Control& container, System::Drawing::Rectangle visible, int dx, int dy);

private:
    // What stays the same for every control of one PaintTree call.
    struct TreePass {
        cairo_surface_t* surface = nullptr;
        bool forPrint = false;
        const std::vector<System::Drawing::Rectangle>* excluded = nullptr;
        // The form whose back buffer is painted (null for DrawToBitmap).
        const Form* liveForm = nullptr;
    };

    // childIndex is c's index in its parent when the parent has just been
    // painted on this surface with a covered background, else -1.
    static void PaintControl(Control& c, const TreePass& pass, System::Drawing::Point windowOrigin,
                             System::Drawing::Rectangle clip, int childIndex);
    static void CollectSuspended(Control& c, System::Drawing::Point windowOrigin, System::Drawing::Rectangle clip,
                                 std::vector<System::Drawing::Rectangle>& out);
};

}  // namespace Detail
}  // namespace System::Windows::Forms
