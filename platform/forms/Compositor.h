#pragma once
// Paints a tree of controls into one cairo surface (a form's back buffer or
// a bitmap): back to front in z-order, each control through WM_PAINT with a
// fresh Graphics translated to its client origin and clipped to the part of
// it that is visible (its client area cut by every ancestor's) and needs
// painting, then its children, then its non-client edge. No control gets a
// surface of its own.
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

    // The innermost paint in progress on this thread (null outside paints).
    static const PaintRequest* CurrentRequest();
    static void PushRequest(const PaintRequest* request);
    static void PopRequest();

    // How many controls have their painting suspended (WM_SETREDRAW false);
    // while none has, the compositor skips looking for them.
    static void RedrawSuspendedCount(int delta);
    static int GetRedrawSuspendedCount();

private:
    static void PaintControl(Control& c, cairo_surface_t* surface, System::Drawing::Point windowOrigin,
                             System::Drawing::Rectangle clip, bool forPrint,
                             const std::vector<System::Drawing::Rectangle>* excluded);
    static void CollectSuspended(Control& c, System::Drawing::Point windowOrigin, System::Drawing::Rectangle clip,
                                 std::vector<System::Drawing::Rectangle>& out);
};

}  // namespace Detail
}  // namespace System::Windows::Forms
