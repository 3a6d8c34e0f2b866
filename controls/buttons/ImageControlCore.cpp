/*
 * Shows one of up to four pictures, depending on the mouse and the checked look. The mouse
 * handlers record a state through SetMouseState before calling the base, and OnPaint chooses the
 * picture from it, then flips, rotates and centres that picture. The hover, pressed and checked
 * states are objects of their own, each carrying an image with its size, offset, flip and
 * rotation.
 */
#include "controls/buttons/ImageControlCore.h"

#include <cstdint>

#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/Drawing2D/DashStyle.h"

namespace Orva::Qiv::WinForms {

using System::Drawing::Rectangle;
using System::Drawing::Size;

// The three state objects exist from here on, and OnPaint uses them without a null check. They
// start with stateImageSize, which may differ from the size of the normal picture.
ImageControlCore::ImageControlCore(std::shared_ptr<System::Drawing::Image> image, Size imageSize, Size stateImageSize)
    : Image_(std::move(image)),
      ImageSize_(imageSize),
      HoverState_(std::make_shared<Suite::ImageControlState>()),
      PressedState_(std::make_shared<Suite::ImageControlState>()),
      CheckedState_(std::make_shared<Suite::ImageControlState>()) {
    Enums::RegisterEnumNames();
    for (const auto& state : {HoverState_, PressedState_, CheckedState_}) {
        state->SetParent(this);
        state->SetImageSize(stateImageSize);
    }
}

ImageControlCore::~ImageControlCore() = default;

void ImageControlCore::SetImageRotate(float value) {
    if (value == ImageRotate_) return;
    // Out-of-range angles become 0 and are not wrapped: 400 gives 0, not 40, and -90 gives 0 as
    // well. Exactly 360 is kept.
    ImageRotate_ = value > 360.0f || value < 0.0f ? 0.0f : value;
    Invalidate();
}

void ImageControlCore::SetMouseState(Enums::MouseState value) {
    Store(mouseState_, value);
}

void ImageControlCore::OnMouseEnter(System::EventArgs& e) {
    SetMouseState(Enums::MouseState::HOVER);
    PaintedControl::OnMouseEnter(e);
}

void ImageControlCore::OnMouseLeave(System::EventArgs& e) {
    SetMouseState(Enums::MouseState::OUT);
    PaintedControl::OnMouseLeave(e);
}

void ImageControlCore::OnMouseDown(System::Windows::Forms::MouseEventArgs& e) {
    if (e.GetButton() == System::Windows::Forms::MouseButtons::Left) SetMouseState(Enums::MouseState::DOWN);
    PaintedControl::OnMouseDown(e);
}

void ImageControlCore::OnMouseUp(System::Windows::Forms::MouseEventArgs& e) {
    // The button may be released outside the control: on a 64 x 64 client area, a release at (70,
    // 10) gives OUT, and one at (10, 10) returns to HOVER.
    if (e.GetButton() == System::Windows::Forms::MouseButtons::Left)
        SetMouseState(GetClientRectangle().Contains(e.GetX(), e.GetY()) ? Enums::MouseState::HOVER
                                                                         : Enums::MouseState::OUT);
    PaintedControl::OnMouseUp(e);
}

void ImageControlCore::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    // The picture of the state in force: the first state with an image.
    const Suite::ImageControlState* state = nullptr;
    // Hover outranks checked, and a pressed control without a pressed image falls back to the
    // hover image, because DOWN also differs from OUT. With neither image, a checked look can
    // still show its own picture before the normal one is used.
    if (mouseState_ == Enums::MouseState::DOWN && PressedState_->GetImage())
        state = PressedState_.get();
    else if (mouseState_ != Enums::MouseState::OUT && HoverState_->GetImage())
        state = HoverState_.get();
    else if (IsCheckedLook() && CheckedState_->GetImage())
        state = CheckedState_.get();
    // Image, size, offset, flip and rotation come from the same source. A state's picture
    // therefore does not inherit the normal picture's rotation or offset.
    std::shared_ptr<System::Drawing::Image> image = state ? state->GetImage() : Image_;
    const Size size = state ? state->GetImageSize() : ImageSize_;
    const System::Drawing::Point offset = state ? state->GetImageOffset() : ImageOffset_;
    const Enums::FlipOrientation flip = state ? state->GetImageFlip() : ImageFlip_;
    const float rotate = state ? state->GetImageRotate() : ImageRotate_;
    const Rectangle client = GetClientRectangle();
    if (image && size.Width > 0 && size.Height > 0) {
        std::shared_ptr<System::Drawing::Image> shown = Helpers::GraphicsHelper::FlipRotateImage(image, flip, rotate);
        using System::Drawing::Detail::SaturateToInt;  // offsets may be extreme
        // Centred, then shifted by the offset. A 48 wide image in a 64 wide client starts at (64 -
        // 48) / 2 = 8; in a 32 wide one it starts at -8 and overhangs both sides equally. The
        // 64-bit operand keeps the subtraction from overflowing.
        const Rectangle box(
            SaturateToInt(client.X + (std::int64_t{client.Width} - size.Width) / 2 + offset.X),
            SaturateToInt(client.Y + (std::int64_t{client.Height} - size.Height) / 2 + offset.Y), size.Width,
            size.Height);
        g.DrawImage(*shown, box);
    }
    // Drawn even when there is no picture. The 1 is subtracted because DrawRectangle covers the
    // pixel at X + Width, which would otherwise fall outside the client area.
    if (ShowsFocus() && client.Width > 2 && client.Height > 2) {
        System::Drawing::Pen pen(GetForeColor());
        pen.SetDashStyle(System::Drawing::Drawing2D::DashStyle::Dot);
        g.DrawRectangle(pen, client.X, client.Y, client.Width - 1, client.Height - 1);
    }
    PaintedControl::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
