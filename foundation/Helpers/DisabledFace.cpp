#include "foundation/Helpers/DisabledFace.h"

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/OffscreenLayer.h"
#include "platform/forms/ControlPaint.h"

namespace Orva::Qiv::WinForms::Helpers {

DisabledFace::DisabledFace() = default;
DisabledFace::~DisabledFace() = default;

void DisabledFace::Paint(System::Drawing::Graphics& target, int width, int height,
                         const std::function<void(System::Drawing::Graphics&)>& paint,
                         System::Drawing::Color background) {
    using System::Drawing::OffscreenLayer;
    using System::Drawing::Rectangle;
    if (width <= 0 || height <= 0) return;
    // Only the part that shows, and never more than one layer holds: a
    // control too large for a layer greys what it can.
    const Rectangle area = OffscreenLayer::Bounds(Rectangle(0, 0, width, height), OffscreenLayer::VisibleBounds(target));
    if (area.Width <= 0 || area.Height <= 0) return;
    const bool fresh = !face_ || face_->GetWidth() != area.Width || face_->GetHeight() != area.Height;
    if (fresh) {
        face_ = OffscreenLayer::Create(area);
        if (!face_) return;
    }
    {
        std::unique_ptr<System::Drawing::Graphics> fg = System::Drawing::Graphics::FromImage(*face_);
        // A kept bitmap still holds the last face: start from transparent
        // as a new one does.
        if (!fresh) fg->Clear(System::Drawing::Color::FromArgb(0, 0, 0, 0));
        fg->TranslateTransform(static_cast<float>(-area.X), static_cast<float>(-area.Y));
        paint(*fg);
    }
    System::Windows::Forms::ControlPaint::DrawImageDisabled(target, *face_, area.X, area.Y, background);
}

void DisabledFace::Release() { face_.reset(); }

}  // namespace Orva::Qiv::WinForms::Helpers
