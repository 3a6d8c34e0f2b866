#pragma once
// Drawing helpers for the standard looks of controls.
#include "platform/drawing/Color.h"
#include "platform/drawing/Rectangle.h"

namespace System::Drawing {
class Graphics;
class Image;
}  // namespace System::Drawing

namespace System::Windows::Forms {

class ControlPaint {
public:
    ControlPaint() = delete;

    // Draws the image unscaled with its top-left corner at (x, y), greyed out
    // as a disabled control shows it: every pixel becomes the grey of its
    // luminance (weights 0.299, 0.587, 0.114) at half contrast, lifted
    // towards the brightness of `background` (the colour the image will be
    // seen on), so the result is a pale grey on a light background and a dim
    // one on a dark background. Alpha is kept. The drawing goes through a
    // colour matrix (ImageAttributes).
    static void DrawImageDisabled(System::Drawing::Graphics& graphics, const System::Drawing::Image& image, int x,
                                  int y, System::Drawing::Color background);

    // A dotted one-pixel rectangle just inside `rectangle`, in the colour
    // that contrasts with `backColor` (black on light, white on dark): the
    // mark of the item that has the keyboard focus.
    static void DrawFocusRectangle(System::Drawing::Graphics& graphics, System::Drawing::Rectangle rectangle,
                                   System::Drawing::Color foreColor, System::Drawing::Color backColor);
};

}  // namespace System::Windows::Forms
