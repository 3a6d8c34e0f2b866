#pragma once
// The greyed-out look of a disabled control: its face is painted into a
// bitmap of the control's size and drawn through the disabled colour matrix.
// The bitmap is kept between paints (cleared, not reallocated) while the
// size stays the same, so a disabled animation's tick allocates nothing; it
// is made on the first disabled paint and let go of with Release.
#include <functional>
#include <memory>

#include "platform/drawing/Color.h"

namespace System::Drawing {
class Bitmap;
class Graphics;
}  // namespace System::Drawing

namespace Orva::Qiv::WinForms::Helpers {

class DisabledFace {
public:
    DisabledFace();
    ~DisabledFace();
    DisabledFace(const DisabledFace&) = delete;
    DisabledFace& operator=(const DisabledFace&) = delete;

    // Paints the face (width x height at the origin) through `paint` into the
    // kept bitmap, then draws it disabled onto `target` at (0, 0).
    void Paint(System::Drawing::Graphics& target, int width, int height,
               const std::function<void(System::Drawing::Graphics&)>& paint,
               System::Drawing::Color background = System::Drawing::Color::White);
    // Lets go of the kept bitmap (an enabled control needs none).
    void Release();

private:
    std::unique_ptr<System::Drawing::Bitmap> face_;
};

}  // namespace Orva::Qiv::WinForms::Helpers
