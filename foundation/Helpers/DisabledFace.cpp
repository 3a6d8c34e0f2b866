#include "foundation/Helpers/DisabledFace.h"

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Graphics.h"
#include "platform/forms/ControlPaint.h"

namespace Orva::Qiv::WinForms::Helpers {

DisabledFace::DisabledFace() = default;
DisabledFace::~DisabledFace() = default;

void DisabledFace::Paint(System::Drawing::Graphics& target, int width, int height,
                         const std::function<void(System::Drawing::Graphics&)>& paint,
                         System::Drawing::Color background) {
    if (width <= 0 || height <= 0) return;
    const bool fresh = !face_ || face_->GetWidth() != width || face_->GetHeight() != height;
    if (fresh) face_ = std::make_unique<System::Drawing::Bitmap>(width, height);
    {
        std::unique_ptr<System::Drawing::Graphics> fg = System::Drawing::Graphics::FromImage(*face_);
        // A kept bitmap still holds the last face: start from transparent
        // as a new one does.
        if (!fresh) fg->Clear(System::Drawing::Color::FromArgb(0, 0, 0, 0));
        paint(*fg);
    }
    System::Windows::Forms::ControlPaint::DrawImageDisabled(target, *face_, 0, 0, background);
}

void DisabledFace::Release() { face_.reset(); }

}  // namespace Orva::Qiv::WinForms::Helpers
