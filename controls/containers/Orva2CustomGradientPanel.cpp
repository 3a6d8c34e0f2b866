/*
 * Computes a four-colour gradient into a small bitmap and paints it, stretched to the client area,
 * under the rounded outline and border. Colour, Quality and size changes all go through
 * InvalidateGradient, which drops both cached bitmaps, builds the small one at once and asks for a
 * repaint. The large bitmap is made lazily by ControlSizedImage during OnPaint, so several changes
 * between two paints cost one stretch. A new input to the gradient must therefore call
 * InvalidateGradient, or the old picture stays on screen.
 */
#include "controls/containers/Orva2CustomGradientPanel.h"

#include <algorithm>

#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/TextureBrush.h"

namespace Orva::Qiv::WinForms {

using Helpers::GraphicsHelper;
using System::Drawing::Bitmap;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Windows::Forms::ControlStyles;
using System::Windows::Forms::Padding;

// The defaults given here must match what the constructor and the field initialisers set (White,
// Quality 10, thickness 0), since the designer compares a property with its default to decide
// whether to write it.
ORVA_REGISTER_TYPE(Orva2CustomGradientPanel) {
    t.Description("Advanced panel control that supports gradient colors.")
        .ToolboxItem(true)
        .ToolboxBitmap("System.Windows.Forms.Panel");
    namespace SP = ShapeProperties;
    using P = Orva2CustomGradientPanel;
    RoundedShape::Describe(
        t, SP::IsDesignMode{}, SP::CustomizableEdges{}, SP::FillColor{"White"},
        [](auto& b) {
            b.Property("FillColor2", &P::GetFillColor2, &P::SetFillColor2)
                .Description("The second fill BackColor in a gradient mode.")
                .DefaultValue(System::TypeOf<Color>(), "White");
            b.Property("FillColor3", &P::GetFillColor3, &P::SetFillColor3)
                .Description("The third BackColor that will fill the control in a gradient mode.")
                .DefaultValue(System::TypeOf<Color>(), "White");
            b.Property("FillColor4", &P::GetFillColor4, &P::SetFillColor4)
                .Description("The fourth BackColor that will fill the control in a gradient mode.")
                .DefaultValue(System::TypeOf<Color>(), "White");
            b.Property("Quality", &P::GetQuality, &P::SetQuality)
                .Description("The gradient rendering quality option of the control.")
                .DefaultValue(10);
        },
        SP::BorderStyle{}, SP::ShadowDecoration{}, SP::BorderColor{""}, SP::BorderThickness{0},
        SP::CustomBorderColor{""}, SP::CustomBorderThickness{}, SP::AutoRoundedCorners{}, SP::BorderRadius{});
}

Orva2CustomGradientPanel::Orva2CustomGradientPanel()
    : RoundedContainer(Color::White), FillColor2_(Color::White), FillColor3_(Color::White), FillColor4_(Color::White) {
    SetStyle(ControlStyles::UserPaint | ControlStyles::ResizeRedraw | ControlStyles::UserMouse |
                 ControlStyles::SupportsTransparentBackColor | ControlStyles::AllPaintingInWmPaint |
                 ControlStyles::OptimizedDoubleBuffer,
             true);
    SetStyle(ControlStyles::Selectable, false);
    SetDoubleBuffered(true);
    SetBorderThickness(0);
    SetCustomBorderThickness(Padding(0));
    SetBorderRadius(0);
    SetSize(System::Drawing::Size(200, 200));
    // The gradient has to exist before the first paint, because OnPaint stretches gradientImage_
    // but never builds it.
    InvalidateGradient();
}

Orva2CustomGradientPanel::~Orva2CustomGradientPanel() = default;

void Orva2CustomGradientPanel::SetFillColor(Color value) {
    if (Shape().SetFillColor(value)) InvalidateGradient();
}

// Store reports whether to rebuild, so the costly pixel loop is skipped when it returns false.
void Orva2CustomGradientPanel::SetFillColor2(Color value) {
    if (Helpers::ControlProperty::Store(*this, FillColor2_, value)) InvalidateGradient();
}

void Orva2CustomGradientPanel::SetFillColor3(Color value) {
    if (Helpers::ControlProperty::Store(*this, FillColor3_, value)) InvalidateGradient();
}

void Orva2CustomGradientPanel::SetFillColor4(Color value) {
    if (Helpers::ControlProperty::Store(*this, FillColor4_, value)) InvalidateGradient();
}

void Orva2CustomGradientPanel::SetQuality(int value) {
    if (Helpers::ControlProperty::Store(*this, Quality_, value)) InvalidateGradient();
}

void Orva2CustomGradientPanel::InvalidateGradient() {
    // Both caches go together: fillImage_ is checked only by size later, so a copy left from the
    // old colours would be reused.
    gradientImage_.reset();
    fillImage_.reset();
    // Quality 0 or -5 gives a 1 x 1 bitmap, 10 gives 10 x 10 and 5000 gives 1024 x 1024.
    int w = std::clamp(Quality_, 1, kMaxQuality);
    int h = w;
    if (Quality_ == 100) {
        // 100 is the panel's own resolution, not a 100-pixel square.
        w = std::min(GetWidth(), kMaxQuality);
        h = std::min(GetHeight(), kMaxQuality);
    }
    // Only Quality 100 can fail this test, on a panel without width or height; gradientImage_ then
    // stays null.
    if (w > 0 && h > 0) {
        auto image = std::make_shared<Bitmap>(w, h);
        const Color left = GetFillColor(), right = FillColor4_, top = FillColor3_, bottom = FillColor2_;
        for (int x = 0; x < w; ++x) {
            // The percentage divides by w, not w - 1, so the end colour is approached but not
            // reached: at Quality 10 the columns run 0, 10, ... 90. The column colour depends on x
            // alone and is computed once per column.
            const Color column =
                GraphicsHelper::Interpolate(left, right, GraphicsHelper::RoundHalfToEven(100.0 * x / w));
            for (int y = 0; y < h; ++y) {
                const Color row =
                    GraphicsHelper::Interpolate(top, bottom, GraphicsHelper::RoundHalfToEven(100.0 * y / h));
                image->SetPixel(x, y, GraphicsHelper::BindColor(column, row));
            }
        }
        gradientImage_ = std::move(image);
    }
    Invalidate();
}

std::shared_ptr<Bitmap> Orva2CustomGradientPanel::ControlSizedImage() {
    const Rectangle client = GetClientRectangle();
    // The product is taken in 64 bits because two int sides can overflow an int; the limit equals
    // 4096 x 4096 pixels.
    if (!gradientImage_ || client.Width <= 0 || client.Height <= 0 ||
        static_cast<long long>(client.Width) * client.Height > kMaxFillPixels)
        return nullptr;
    if (fillImage_ && fillImage_->GetWidth() == client.Width && fillImage_->GetHeight() == client.Height)
        return fillImage_;
    // The few gradient pixels stretched with mirrored edges, so the ramp is
    // smooth and does not fade at the borders.
    auto image = std::make_shared<Bitmap>(client.Width, client.Height);
    auto g = System::Drawing::Graphics::FromImage(*image);
    GraphicsHelper::DrawBackgroundImage(*g, gradientImage_, System::Windows::Forms::ImageLayout::Stretch, client,
                                        client, System::Drawing::Point(), GetRightToLeft());
    fillImage_ = std::move(image);
    return fillImage_;
}

void Orva2CustomGradientPanel::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    System::Drawing::Graphics& g = e.GetGraphics();
    const Rectangle client = GetClientRectangle();
    std::shared_ptr<Bitmap> image = ControlSizedImage();
    RoundedPainter::Fill face = GatherFace(client, nullptr);
    std::unique_ptr<System::Drawing::TextureBrush> brush;
    // A rounded face needs the picture as a brush so that the corners cut it. face.brush is a raw
    // pointer, so brush must live until PaintRoundedFill returns. With radius 0 the picture is
    // drawn directly, and first, so that the border lands on top of it.
    if (image && face.radius > 0) {
        brush = std::make_unique<System::Drawing::TextureBrush>(image);
        face.brush = brush.get();
    } else if (image) {
        g.DrawImage(*image, client.X, client.Y);
    }
    RoundedPainter::PaintRoundedFill(g, face);
    Panel::OnPaint(e);
}

void Orva2CustomGradientPanel::OnResize(System::EventArgs& e) {
    // Rebuilt at any Quality, although only Quality 100 takes its bitmap size from the panel.
    InvalidateGradient();
    Panel::OnResize(e);
}

}  // namespace Orva::Qiv::WinForms
