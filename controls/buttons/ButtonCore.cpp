/*
 * Sizes, paints and handles clicks for the text buttons. Changes to the text, image, font or
 * padding end in ResizeToAutoSize, which goes through SetBoundsCore, where the requested size
 * gives way to the one MeasureAutoSize computes. A size set from outside takes the same path, so
 * the override there is what holds the auto size. Clicks reach the Checked state of Checkable
 * after the Click handlers have run, and painting goes from the surface up to the focus indicator.
 */
#include "controls/buttons/ButtonCore.h"

#include <cstdint>

#include "foundation/Enums/EnumNames.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/Text/TextRenderingHint.h"
#include "platform/forms/HorizontalAlignment.h"

namespace Orva::Qiv::WinForms {

using Helpers::GraphicsHelper;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;
using System::Windows::Forms::BoundsSpecified;
using System::Windows::Forms::Control;
using System::Windows::Forms::HorizontalAlignment;

// The black border is also the default that DescribeButton declares for BorderColor, so the two
// must change together.
ButtonCore::ButtonCore(Size defaultSize) {
    Enums::RegisterEnumNames();
    SetFillColor(Suite::SuitePalette::Accent());
    SetBorderColor(Color::Black);
    SetFont(System::Drawing::Font("Segoe UI", 9.0f));
    SetForeColor(Color::White);
    InitializeDefaultSize(defaultSize);
}

ButtonCore::~ButtonCore() = default;

// A text equal to the current one is not stored again, but the auto size is still re-applied.
void ButtonCore::SetText(const std::string& value) {
    if (value != GetText()) Control::SetText(value);
    ResizeToAutoSize();
    Invalidate();
}

// Switching off keeps the current size here, as ResizeToAutoSize then returns at once.
void ButtonCore::SetDefaultAutoSize(bool value) {
    if (value == Control::GetAutoSize()) return;
    Control::SetAutoSize(value);
    ResizeToAutoSize();
}

// Replaces the same-class rule of Checkable: buttons of different classes derived from ButtonCore
// share one group, while siblings in another mode keep their Checked state.
bool ButtonCore::SharesGroupWith(const Control& other) const {
    auto* button = dynamic_cast<const ButtonCore*>(&other);
    return button && button->ButtonMode_ == Enums::ButtonMode::RadioButton;
}

void ButtonCore::OnClick(System::EventArgs& e) {
    // A Click handler may destroy the button. The weak reference is tested before IsDisposed,
    // which must not be called on a dead object.
    System::WeakRef<Control> self(this);
    Checkable::OnClick(e);
    if (!self.IsAlive() || IsDisposed()) return;
    // The mode is read after the handlers, so a mode they set already counts for this click.
    // Clicking a checked radio button changes nothing, since SetChecked returns on an equal value.
    if (ButtonMode_ == Enums::ButtonMode::RadioButton)
        SetChecked(true);
    else if (ButtonMode_ == Enums::ButtonMode::ToogleButton)
        SetChecked(!GetChecked());
}

void ButtonCore::SetImage(std::shared_ptr<System::Drawing::Image> value) {
    if (Store(Image_, value)) ResizeToAutoSize();
}

void ButtonCore::SetImageSize(Size value) {
    if (Store(ImageSize_, value)) ResizeToAutoSize();
}

void ButtonCore::SetTile(bool value) {
    if (Store(Tile_, value)) ResizeToAutoSize();
}

Size ButtonCore::MeasureAutoSize() const {
    // The bitmap just supplies a Graphics to measure with; nothing is drawn on it.
    System::Drawing::Bitmap surface(10, 10);
    auto g = System::Drawing::Graphics::FromImage(surface);
    const System::Drawing::SizeF measured = g->MeasureString(GetText(), GetFont());
    // In 64 bits and saturated: paddings and image sizes may be extreme (the
    // control then clamps the size it is given).
    using System::Drawing::Detail::SaturateToInt;
    const std::int64_t w = SaturateToInt(static_cast<double>(measured.Width));
    const std::int64_t h = SaturateToInt(static_cast<double>(measured.Height));
    const auto p = GetPadding();
    // The 64-bit w and h stand first so that each addition is done in 64 bits; summing the
    // paddings first could overflow int. A text of 50.7 x 15.3 without padding gives 50 + 26 = 76
    // by 15 + 10 = 25. A 20 x 20 image makes that 96 x 25 beside the text, or 76 x 45 with Tile.
    const std::int64_t width = w + p.Left + p.Right + 26;
    const std::int64_t height = h + p.Top + p.Bottom + 10;
    if (!Image_) return Size(SaturateToInt(width), SaturateToInt(height));
    if (Tile_) return Size(SaturateToInt(width), SaturateToInt(ImageSize_.Height + height));
    return Size(SaturateToInt(ImageSize_.Width + width), SaturateToInt(height));
}

// The proposal is ignored: the text is not wrapped to fit a given width.
Size ButtonCore::GetPreferredSize(Size proposedSize) {
    (void)proposedSize;
    return MeasureAutoSize();
}

void ButtonCore::SetBoundsCore(int x, int y, int width, int height, BoundsSpecified specified) {
    // A call that specifies just the location skips the measuring and passes its values through
    // unchanged.
    if (Control::GetAutoSize() && (specified & BoundsSpecified::Size) != BoundsSpecified::None) {
        const Size s = MeasureAutoSize();
        width = s.Width;
        height = s.Height;
    }
    Checkable::SetBoundsCore(x, y, width, height, specified);
}

void ButtonCore::ResizeToAutoSize() {
    if (!Control::GetAutoSize()) return;
    // Straight to SetBoundsCore: the current bounds are re-applied even when
    // they are unchanged, so that the auto size always takes effect.
    SetBoundsCore(GetLeft(), GetTop(), GetWidth(), GetHeight(), BoundsSpecified::Size);
}

void ButtonCore::OnFontChanged(System::EventArgs& e) {
    Checkable::OnFontChanged(e);
    ResizeToAutoSize();
    // Needed with AutoSize off too, when ResizeToAutoSize does nothing but the text still looks
    // different.
    Invalidate();
}

void ButtonCore::OnPaddingChanged(System::EventArgs& e) {
    Checkable::OnPaddingChanged(e);
    ResizeToAutoSize();
    Invalidate();
}

void ButtonCore::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Rectangle face = GetClientRectangle();
    PaintSurface(g, face);
    const Color text = GetEnabled() ? GetForeColor() : Color::FromArgb(141, 141, 141);
    GraphicsHelper::DrawTextImage(g, GetText(), text, GetFont(), HorizontalAlignment::Center,
                                  System::Drawing::Text::TextRenderingHint::SystemDefault, System::Drawing::Point(),
                                  Image_.get(), ImageSize_, HorizontalAlignment::Center, System::Drawing::Point(),
                                  Tile_, GetPadding(), face);
    // The dots run 3 pixels inside the face. DrawRectangle also covers the pixel at X + Width,
    // hence 7 and not 6: on a face 100 wide the lines stand at columns 3 and 96, leaving 3 free on
    // both sides. A face of 9 still gives a rectangle 2 wide.
    if (ShowsFocus() && face.Width > 8 && face.Height > 8) {
        System::Drawing::Pen pen(GetForeColor());
        pen.SetDashStyle(System::Drawing::Drawing2D::DashStyle::Dot);
        g.DrawRectangle(pen, face.X + 3, face.Y + 3, face.Width - 7, face.Height - 7);
    }
    Checkable::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
