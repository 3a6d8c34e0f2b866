#include "foundation/Helpers/GraphicsHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "foundation/Helpers/DroppedException.h"
#include "foundation/Helpers/PaintedEnum.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Brush.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Font.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/Imaging/ImageAttributes.h"
#include "platform/drawing/OffscreenLayer.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/StringFormat.h"
#include "platform/drawing/TextureBrush.h"
#include "platform/forms/PictureBox.h"

namespace Orva::Qiv::WinForms::Helpers {

using System::Drawing::Bitmap;
using System::Drawing::Brush;
using System::Drawing::Color;
using System::Drawing::Graphics;
using System::Drawing::Image;
using System::Drawing::Pen;
using System::Drawing::Point;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::Size;
using System::Drawing::SizeF;
using System::Drawing::SolidBrush;
using System::Drawing::StringAlignment;
using System::Drawing::Drawing2D::DashStyle;
using System::Drawing::Drawing2D::GraphicsPath;
using System::Windows::Forms::HorizontalAlignment;
using System::Windows::Forms::ImageLayout;
using System::Windows::Forms::Padding;
using System::Windows::Forms::PictureBoxSizeMode;
using System::Windows::Forms::RightToLeft;
namespace D2 = System::Drawing::Drawing2D;

namespace {

int ClampToByte(double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); }

void StrokePath(Graphics& g, const Brush& brush, float width, DashStyle style, const GraphicsPath& path) {
    Pen pen(brush, width);
    pen.SetDashStyle(PaintedDashStyle(style));
    g.DrawPath(pen, path);
}

}  // namespace

int GraphicsHelper::RoundHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    double floor = std::floor(value);
    double diff = value - floor;
    double r = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) r = floor + 1.0;
    r = std::clamp(r, static_cast<double>(std::numeric_limits<int>::min()),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(r);
}

// ============================================================================
// Outlines and borders
// ============================================================================

int GraphicsHelper::BoundThickness(int thickness, Rectangle rect) {
    const std::int64_t limit = 2 * std::int64_t{std::max({rect.Width, rect.Height, 0})} + 2;
    return static_cast<int>(std::clamp<std::int64_t>(thickness, 0, limit));
}

RectangleF GraphicsHelper::SmoothRect(RectangleF rect) {
    return RectangleF(rect.X, rect.Y, rect.Width - 1.0f, rect.Height - 1.0f);
}

GraphicsPath GraphicsHelper::RoundRect(RectangleF rect, float size, const Suite::CustomizableEdges* edges) {
    const bool topLeft = !edges || edges->GetTopLeft();
    const bool topRight = !edges || edges->GetTopRight();
    const bool bottomRight = !edges || edges->GetBottomRight();
    const bool bottomLeft = !edges || edges->GetBottomLeft();
    rect.X -= 0.1f;
    const float x = rect.X, y = rect.Y, w = rect.Width, h = rect.Height;
    GraphicsPath path;
    if (topLeft)
        path.AddArc(x, y, size, size, 180.0f, 90.0f);
    else
        path.AddArc(x, y, 1.0f, 1.0f, 180.0f, 90.0f);
    if (topRight)
        path.AddArc(x + w - size, y, size, size, 270.0f, 90.0f);
    else
        path.AddArc(x + w - 1.0f, y, 1.0f, 1.0f, 270.0f, 90.0f);
    if (bottomRight)
        path.AddArc(x + w - size, y + h - size, size, size, 0.0f, 90.0f);
    else
        path.AddArc(x + w - 1.0f, y + h - 1.0f, 1.0f, 1.0f, 0.0f, 90.0f);
    if (bottomLeft)
        path.AddArc(x, y + h - size, size, size, 90.0f, 90.0f);
    else
        path.AddArc(x, y + h - 1.0f, 1.0f, 1.0f, 90.0f, 90.0f);
    path.CloseAllFigures();
    return path;
}

std::shared_ptr<const GraphicsPath> GraphicsHelper::SharedRoundRect(RectangleF rect, float size,
                                                                    const Suite::CustomizableEdges* edges) {
    // The outline depends on the rectangle, the size and which corners are
    // rounded. A few entries cover what one paint asks for (a track, its
    // part, its border) and a form of equal controls.
    struct Entry {
        RectangleF rect;
        float size = 0.0f;
        int corners = -1;
        std::uint64_t used = 0;
        std::shared_ptr<const GraphicsPath> path;
    };
    constexpr std::size_t Kept = 16;
    thread_local Entry entries[Kept];
    thread_local std::uint64_t clock = 0;
    const int corners = !edges ? 15
                               : (edges->GetTopLeft() ? 1 : 0) | (edges->GetTopRight() ? 2 : 0) |
                                     (edges->GetBottomRight() ? 4 : 0) | (edges->GetBottomLeft() ? 8 : 0);
    Entry* oldest = &entries[0];
    for (Entry& e : entries) {
        if (e.path && e.corners == corners && e.size == size && e.rect == rect) {
            e.used = ++clock;
            return e.path;
        }
        if (e.used < oldest->used) oldest = &e;
    }
    oldest->rect = rect;
    oldest->size = size;
    oldest->corners = corners;
    oldest->used = ++clock;
    oldest->path = std::make_shared<const GraphicsPath>(RoundRect(rect, size, edges));
    return oldest->path;
}

namespace {

// RoundBorderRect's rectangle and corner size.
void BorderOutline(Rectangle rect, float radius, float thickness, RectangleF& r, float& size) {
    r = RectangleF(static_cast<float>(rect.X), static_cast<float>(rect.Y), static_cast<float>(rect.Width) - 1.0f,
                   static_cast<float>(rect.Height) - 1.0f);
    size = radius * 2.0f;
    if (thickness == 1.0f) return;
    r.X += thickness / 2.0f;
    r.Y += thickness / 2.0f;
    r.Width -= thickness;
    r.Height -= thickness;
    size = radius * 2.0f - 1.0f;
}

}  // namespace

GraphicsPath GraphicsHelper::RoundBorderRect(Rectangle rect, float radius, float thickness,
                                             const Suite::CustomizableEdges* edges) {
    RectangleF r;
    float size = 0.0f;
    BorderOutline(rect, radius, thickness, r, size);
    return RoundRect(r, size, edges);
}

void GraphicsHelper::DrawRoundBorder(Graphics& g, const Brush& brush, Rectangle rect, int radius, int thickness,
                                     DashStyle style, const Suite::CustomizableEdges* edges) {
    if (thickness < 1) return;
    thickness = BoundThickness(thickness, rect);
    RectangleF r;
    float size = 0.0f;
    BorderOutline(rect, static_cast<float>(radius), static_cast<float>(thickness), r, size);
    StrokePath(g, brush, static_cast<float>(thickness), style, *SharedRoundRect(r, size, edges));
}

void GraphicsHelper::DrawBorder(Graphics& g, const Brush& brush, Rectangle rect, int thickness, DashStyle style) {
    if (thickness < 1) return;
    thickness = BoundThickness(thickness, rect);
    RectangleF r(rect);
    if (thickness > 1) {
        r.X += static_cast<float>(thickness / 2);
        r.Y += static_cast<float>(thickness / 2);
    }
    r.Width -= static_cast<float>(thickness);
    r.Height -= static_cast<float>(thickness);
    GraphicsPath path;
    path.AddRectangle(r);
    StrokePath(g, brush, static_cast<float>(thickness), style, path);
}

GraphicsPath GraphicsHelper::CircleBorderRect(RectangleF rect, float t) {
    RectangleF r(rect.X, rect.Y, rect.Width - 1.0f, rect.Height - 1.0f);
    if (t != 1.0f) {
        r.X += t / 4.0f - 0.1f;
        r.Y += t / 4.0f;
        r.Width -= t / 1.6f - 0.2f;
        r.Height -= t / 1.9f;
    }
    GraphicsPath path;
    path.AddEllipse(r);
    return path;
}

void GraphicsHelper::DrawCircleBorder(Graphics& g, const Brush& brush, RectangleF rect, int thickness,
                                      DashStyle style) {
    if (thickness < 1) return;
    thickness = BoundThickness(thickness, Rectangle::Ceiling(rect));
    GraphicsPath path = CircleBorderRect(rect, static_cast<float>(thickness));
    StrokePath(g, brush, static_cast<float>(thickness), style, path);
}

void GraphicsHelper::DrawFlatLine(Graphics& g, const Brush& brush, Rectangle rect, int top, int left, int right,
                                  int bottom) {
    // A band is at most as thick as the rectangle is wide or high.
    top = std::clamp(top, 0, std::max(rect.Height, 0));
    bottom = std::clamp(bottom, 0, std::max(rect.Height, 0));
    left = std::clamp(left, 0, std::max(rect.Width, 0));
    right = std::clamp(right, 0, std::max(rect.Width, 0));
    const int inLeft = std::max(left, 0);
    const int inRight = std::max(right, 0);
    if (top > 0) g.FillRectangle(brush, Rectangle(inLeft, 0, rect.Width - inRight, top));
    if (left > 0) g.FillRectangle(brush, Rectangle(0, 0, left, rect.Height));
    if (right > 0) g.FillRectangle(brush, Rectangle(rect.Width - right, 0, right, rect.Height));
    if (bottom > 0) g.FillRectangle(brush, Rectangle(inLeft, rect.Height - bottom, rect.Width - inRight, bottom));
}

void GraphicsHelper::DrawLine(Graphics& g, Color color, Rectangle rect, Padding thickness, int radius,
                              const Suite::CustomizableEdges* edges) {
    if (radius <= 0) {
        SolidBrush brush(color);
        DrawFlatLine(g, brush, rect, thickness.Top, thickness.Left, thickness.Right, thickness.Bottom);
        return;
    }
    // A band is at most as thick as the rectangle is wide or high.
    thickness.Top = std::clamp(thickness.Top, 0, std::max(rect.Height, 0));
    thickness.Bottom = std::clamp(thickness.Bottom, 0, std::max(rect.Height, 0));
    thickness.Left = std::clamp(thickness.Left, 0, std::max(rect.Width, 0));
    thickness.Right = std::clamp(thickness.Right, 0, std::max(rect.Width, 0));
    struct Band {
        int thickness;
        Rectangle dest;     // where the band goes on g
        Point outlineAt;    // where the control-sized outline sits in the band image
    };
    const Band bands[] = {
        {thickness.Top, Rectangle(rect.X, rect.Y, rect.Width, thickness.Top), Point(0, 0)},
        {thickness.Left, Rectangle(rect.X, rect.Y, thickness.Left, rect.Height), Point(0, 0)},
        {thickness.Right,
         Rectangle(System::Drawing::Detail::SubtractSaturated(rect.GetRight(), thickness.Right), rect.Y,
                   thickness.Right, rect.Height),
         Point(thickness.Right - rect.Width, 0)},
        {thickness.Bottom,
         Rectangle(rect.X, System::Drawing::Detail::SubtractSaturated(rect.GetBottom(), thickness.Bottom), rect.Width,
                   thickness.Bottom),
         Point(0, thickness.Bottom - rect.Height)},
    };
    const Rectangle visible = System::Drawing::OffscreenLayer::VisibleBounds(g);
    for (const Band& band : bands) {
        // A band of an empty control has no pixels (and no bitmap can hold
        // it); a band's layer holds only what the clip lets through.
        if (band.thickness <= 0) continue;
        const Rectangle area = System::Drawing::OffscreenLayer::Bounds(band.dest, visible);
        std::unique_ptr<Bitmap> layer = System::Drawing::OffscreenLayer::Create(area);
        if (!layer) continue;
        Bitmap& image = *layer;
        const float shiftX = static_cast<float>(std::int64_t{band.dest.X} - area.X);
        const float shiftY = static_cast<float>(std::int64_t{band.dest.Y} - area.Y);
        {
            std::unique_ptr<Graphics> bg = Graphics::FromImage(image);
            bg->SetSmoothingMode(D2::SmoothingMode::HighQuality);
            RectangleF outline(static_cast<float>(band.outlineAt.X) + shiftX,
                               static_cast<float>(band.outlineAt.Y) + shiftY, static_cast<float>(rect.Width) - 1.0f,
                               static_cast<float>(rect.Height) - 1.0f);
            GraphicsPath path = RoundRect(outline, static_cast<float>(radius) * 2.0f, edges);
            SolidBrush brush(color);
            bg->FillPath(brush, path);
            Pen pen(color, 1.0f);
            bg->DrawPath(pen, path);
        }
        g.DrawImageUnscaled(image, area.X, area.Y);
    }
}

// ============================================================================
// Colours
// ============================================================================

Color GraphicsHelper::BlendColorARGB(Color a, Color b, double amount) {
    if (amount > 255.0) return a;
    const double r = amount / 255.0;
    auto mix = [r](int from, int to) { return ClampToByte(std::trunc(to * (1.0 - r) + from * r)); };
    return Color::FromArgb(mix(a.GetA(), b.GetA()), mix(a.GetR(), b.GetR()), mix(a.GetG(), b.GetG()),
                           mix(a.GetB(), b.GetB()));
}

Color GraphicsHelper::Interpolate(Color a, Color b, int percent) {
    if (a == Color::Transparent) a = Color::Empty;
    if (b == Color::Transparent) b = Color::Empty;
    // In 64 bits: a percent far outside 0..100 must not overflow.
    const std::int64_t amount = 255 - static_cast<std::int64_t>(percent) * 255 / 100;
    return BlendColorARGB(a, b, static_cast<double>(amount));
}

Color GraphicsHelper::BindColor(Color a, Color b) {
    auto mean = [](int x, int y) { return ClampToByte(std::trunc((x + y) / 2.0)); };
    return Color::FromArgb(mean(a.GetA(), b.GetA()), mean(a.GetR(), b.GetR()), mean(a.GetG(), b.GetG()),
                           mean(a.GetB(), b.GetB()));
}

StringAlignment GraphicsHelper::HorToStringAlign(HorizontalAlignment align) {
    switch (align) {
        case HorizontalAlignment::Left:
            return StringAlignment::Near;
        case HorizontalAlignment::Center:
            return StringAlignment::Center;
        case HorizontalAlignment::Right:
            return StringAlignment::Far;
    }
    return static_cast<StringAlignment>(static_cast<int>(align));
}

// ============================================================================
// Images
// ============================================================================

std::shared_ptr<Image> GraphicsHelper::FlipRotateImage(std::shared_ptr<Image> image, Enums::FlipOrientation flip,
                                                       float angle) {
    if (!image || (flip == Enums::FlipOrientation::Normal && angle == 0.0f)) return image;
    const int w = image->GetWidth(), h = image->GetHeight();
    auto result = std::make_shared<Bitmap>(w, h);
    {
        std::unique_ptr<Graphics> g = Graphics::FromImage(*result);
        g->SetInterpolationMode(D2::InterpolationMode::HighQualityBicubic);
        if (angle != 0.0f) {
            // Turn about the centre; the canvas keeps its size.
            g->TranslateTransform(static_cast<float>(w / 2), static_cast<float>(h / 2));
            g->RotateTransform(angle);
            g->TranslateTransform(static_cast<float>(-(w / 2)), static_cast<float>(-(h / 2)));
        }
        g->DrawImage(*image, 0, 0);
    }
    if (flip == Enums::FlipOrientation::Horizontal)
        result->RotateFlip(System::Drawing::RotateFlipType::RotateNoneFlipX);
    else if (flip == Enums::FlipOrientation::Vertical)
        result->RotateFlip(System::Drawing::RotateFlipType::RotateNoneFlipY);
    return result;
}

Rectangle GraphicsHelper::ImageRectangleFromSizeMode(const Image* image, Rectangle bounds, Padding padding,
                                                     PictureBoxSizeMode mode) {
    // The platform picture box places its image the same way: one geometry.
    return System::Windows::Forms::PictureBox::GetImageRectangle(image, bounds, padding, mode);
}

void GraphicsHelper::DrawBackgroundImage(Graphics& g, const std::shared_ptr<Image>& image, ImageLayout layout,
                                         Rectangle bounds, Rectangle clip, Point scrollOffset, RightToLeft rtl) {
    if (!image) return;
    if (layout == ImageLayout::Tile) {
        System::Drawing::TextureBrush brush(image, D2::WrapMode::Tile);
        if (scrollOffset != Point(0, 0))
            brush.TranslateTransform(static_cast<float>(scrollOffset.X), static_cast<float>(scrollOffset.Y));
        g.FillRectangle(brush, clip);
        return;
    }
    const int iw = image->GetWidth(), ih = image->GetHeight();
    // Placement in 64 bits, saturated: bounds may lie anywhere.
    using System::Drawing::Detail::SaturateToInt;
    const std::int64_t bx = bounds.X, by = bounds.Y, bw = bounds.Width, bh = bounds.Height;
    Rectangle place(bounds.X, bounds.Y, iw, ih);
    switch (layout) {
        case ImageLayout::None:
            if (rtl == RightToLeft::Yes) place.X = SaturateToInt(bx + bw - iw);
            break;
        case ImageLayout::Center:
            place.X = SaturateToInt(bx + (bw - iw) / 2);
            place.Y = SaturateToInt(by + (bh - ih) / 2);
            break;
        case ImageLayout::Stretch:
            place = bounds;
            break;
        case ImageLayout::Zoom:
            if (static_cast<double>(bounds.Width) / iw > static_cast<double>(bounds.Height) / ih) {
                place.Height = bounds.Height;
                place.Width = SaturateToInt(static_cast<double>(iw) * bounds.Height / ih);
                place.X = SaturateToInt(bx + (bw - place.Width) / 2);
            } else {
                place.Width = bounds.Width;
                place.Height = SaturateToInt(static_cast<double>(ih) * bounds.Width / iw);
                place.Y = SaturateToInt(by + (bh - place.Height) / 2);
            }
            break;
        default:
            break;
    }
    Rectangle visible = Rectangle::Intersect(Rectangle::Intersect(place, bounds), clip);
    if (visible.Width <= 0 || visible.Height <= 0 || place.Width <= 0 || place.Height <= 0) return;
    // Edge pixels of a scaled image mirror instead of fading into nothing.
    System::Drawing::Imaging::ImageAttributes attributes;
    attributes.SetWrapMode(D2::WrapMode::TileFlipXY);
    const bool scaled = layout == ImageLayout::Stretch || layout == ImageLayout::Zoom;
    if (visible == place) {
        g.DrawImage(*image, place, 0, 0, iw, ih, System::Drawing::GraphicsUnit::Pixel, scaled ? &attributes : nullptr);
        return;
    }
    System::Drawing::GraphicsStateGuard guard(g);
    g.IntersectClip(visible);
    g.DrawImage(*image, place, 0, 0, iw, ih, System::Drawing::GraphicsUnit::Pixel, scaled ? &attributes : nullptr);
}

// ============================================================================
// Text
// ============================================================================

void GraphicsHelper::DrawTextImage(Graphics& g, const std::string& text, Color foreColor,
                                   const System::Drawing::Font& font, HorizontalAlignment textAlign,
                                   System::Drawing::Text::TextRenderingHint hint, Point textOffset,
                                   const Image* image, Size imageSize, HorizontalAlignment imageAlign,
                                   Point imageOffset, bool imageOnTop, Padding padding, Rectangle bounds) {
    try {
        const SizeF measured = g.MeasureString(text, font);
        // The boxes are placed in 64 bits and saturated at the end: offsets,
        // sizes and paddings may be extreme.
        using System::Drawing::Detail::SaturateToInt;
        struct Box {
            std::int64_t x, y, w, h;
            Rectangle ToRectangle() const {
                return Rectangle(SaturateToInt(x), SaturateToInt(y), SaturateToInt(w), SaturateToInt(h));
            }
        };
        const std::int64_t textWidth = SaturateToInt(static_cast<double>(measured.Width));
        // (1), (2): the text box and its horizontal start.
        Box textBox{textOffset.X, textOffset.Y, bounds.Width, bounds.Height};
        if (textAlign == HorizontalAlignment::Left)
            textBox.x += 10;
        else if (textAlign == HorizontalAlignment::Right)
            textBox.x = std::int64_t{textOffset.X} - 10;

        // (3): the image box, and the room the text leaves for it.
        if (image) {
            const std::int64_t iw = imageSize.Width, ih = imageSize.Height;
            auto centreOffset = [](std::int64_t inner, std::int64_t outer) {
                return RoundHalfToEven(static_cast<double>(outer) / 2.0 - static_cast<double>(inner) / 2.0);
            };
            auto stackShift = [&] {
                return std::int64_t{SaturateToInt(static_cast<double>(ih) + measured.Height)} / 3;
            };
            Box imageBox{imageOffset.X, imageOffset.Y, iw, ih};
            switch (imageAlign) {
                case HorizontalAlignment::Left:
                    if (!imageOnTop && textAlign == HorizontalAlignment::Left) textBox.x += iw + 5;
                    imageBox.x += 10;
                    break;
                case HorizontalAlignment::Right:
                    if (!imageOnTop && textAlign == HorizontalAlignment::Right) textBox.x -= iw + 5;
                    imageBox.x = bounds.Width - (iw + imageBox.x + 10);
                    break;
                case HorizontalAlignment::Center:
                    imageBox.x += centreOffset(iw, bounds.Width);
                    break;
            }
            imageBox.y += centreOffset(ih, bounds.Height);
            if (imageOnTop && !text.empty()) {
                const std::int64_t d = stackShift();
                imageBox.y -= d;
                textBox.y += d;
            } else if (imageAlign == HorizontalAlignment::Center && textAlign == HorizontalAlignment::Center) {
                if (bounds.Width > textWidth) {
                    textBox.x += iw / 2;
                    textBox.x += textOffset.X;
                    textBox.x += 2;
                    imageBox.x -= textWidth / 2;
                    imageBox.x -= 1;
                    imageBox.x += imageOffset.X;
                } else {
                    const std::int64_t d = stackShift();
                    imageBox.y -= d;
                    textBox.y += d;
                }
            }
            imageBox.x += bounds.X;
            imageBox.y += bounds.Y;
            g.DrawImage(*image, imageBox.ToRectangle());
        }

        // (4): the text, inside the padding, centred vertically.
        textBox = Box{textBox.x + padding.Left + bounds.X, textBox.y + padding.Top + bounds.Y,
                      textBox.w - (std::int64_t{padding.Left} + padding.Right),
                      textBox.h - (std::int64_t{padding.Top} + padding.Bottom)};
        g.SetTextRenderingHint(hint);
        System::Drawing::StringFormat format(System::Drawing::StringFormatFlags::LineLimit);
        format.SetAlignment(textAlign == HorizontalAlignment::Left    ? StringAlignment::Near
                            : textAlign == HorizontalAlignment::Right ? StringAlignment::Far
                                                                      : StringAlignment::Center);
        format.SetLineAlignment(StringAlignment::Center);
        SolidBrush brush(foreColor);
        g.DrawString(text, font, brush, RectangleF(textBox.ToRectangle()), &format);
    } catch (const std::exception&) {
        // A text that cannot be laid out or an image that cannot be drawn
        // leaves this paint without them; nothing is reported to the caller.
        DroppedException::Report("GraphicsHelper::DrawTextImage");
    }
}

}  // namespace Orva::Qiv::WinForms::Helpers
