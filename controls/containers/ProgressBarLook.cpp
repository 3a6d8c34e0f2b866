#include "controls/containers/ProgressBarLook.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Brush.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/Imaging/ColorMatrix.h"
#include "platform/drawing/OffscreenLayer.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/drawing/TextureBrush.h"

namespace Orva::Qiv::WinForms {

using Helpers::GraphicsHelper;
using System::Drawing::Bitmap;
using System::Drawing::Graphics;
using System::Drawing::OffscreenLayer;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;
using System::Drawing::SolidBrush;
using System::Drawing::StringFormat;
using System::Drawing::StringFormatFlags;
using System::Drawing::Drawing2D::GraphicsPath;
using System::Drawing::Drawing2D::SmoothingMode;

namespace {

// What a layer was last painted with: the part's outline (one shared path
// is one geometry; holding it keeps another from taking its address) and
// brush over the client rectangle, at the layer's place. The same again (a
// repaint with no change of value, colours or size) finds the pixels it
// would paint already there.
struct LayerContent {
    Rectangle area, client;
    std::shared_ptr<const GraphicsPath> part;
    ProgressBrush brush;
    // The target's colour filter the part was painted through (a disabled
    // bar's greyed colours); none is the identity.
    System::Drawing::Imaging::ColorMatrix filter;

    bool operator==(const LayerContent& o) const {
        return area == o.area && part == o.part && client == o.client && filter == o.filter &&
               brush.mode == o.brush.mode && brush.color.ToArgb() == o.brush.color.ToArgb() &&
               brush.color2.ToArgb() == o.brush.color2.ToArgb() && brush.gradientMode == o.brush.gradientMode &&
               brush.transitionPercent == o.brush.transitionPercent;
    }
};

// The layer a rounded progress part is painted into: one per thread, kept
// between paints and grown to the largest part so far, so that a paint (a
// marquee's tick) allocates nothing, with what it holds when that is known.
struct KeptLayer {
    std::shared_ptr<Bitmap> bitmap;
    std::optional<LayerContent> content;
};

KeptLayer& ThreadLayer() {
    thread_local KeptLayer kept;
    return kept;
}

// A layer for a part of width x height. A part larger than KeptPixels gets
// a layer of its own, let go of after the paint; so does a paint that finds
// the kept layer still in use. `painted` says whether the layer already
// holds `content` (only the kept one can); otherwise the caller paints it
// and then calls KeepLayerContent.
std::shared_ptr<Bitmap> ScratchLayer(int width, int height, const LayerContent& content, bool& painted) {
    constexpr std::int64_t KeptPixels = std::int64_t{1} << 20;
    painted = false;
    if (static_cast<std::int64_t>(width) * height > KeptPixels) return std::make_shared<Bitmap>(width, height);
    KeptLayer& kept = ThreadLayer();
    if (kept.bitmap && kept.bitmap.use_count() > 1) return std::make_shared<Bitmap>(width, height);
    if (!kept.bitmap || kept.bitmap->GetWidth() < width || kept.bitmap->GetHeight() < height) {
        const int w = std::max(width, kept.bitmap ? kept.bitmap->GetWidth() : 0);
        const int h = std::max(height, kept.bitmap ? kept.bitmap->GetHeight() : 0);
        if (static_cast<std::int64_t>(w) * h > KeptPixels) return std::make_shared<Bitmap>(width, height);
        kept.bitmap = std::make_shared<Bitmap>(w, h);
        kept.content.reset();
    }
    painted = kept.content && *kept.content == content;
    // Claimed again once painted: a paint that throws half way leaves the
    // content unknown.
    if (!painted) kept.content.reset();
    return kept.bitmap;
}

void KeepLayerContent(const std::shared_ptr<Bitmap>& layer, const LayerContent& content) {
    KeptLayer& kept = ThreadLayer();
    if (layer == kept.bitmap) kept.content = content;
}

// outline: the track's rounded outline (null with a radius of 0 or less).
void PaintProgress(Graphics& g, const ProgressBarLook& look, const GraphicsPath* outline) {
    const Rectangle part = look.progress;
    if (look.radius <= 0) {
        g.FillRectangle(*look.brush.Create(look.client), part);
        return;
    }
    // The part, rounded at both ends, goes into a transparent layer; the
    // track's outline is then filled from that layer, so the part never
    // leaves the rounded track. The layer only needs to hold what the part's
    // outline can touch (with a pixel of antialiasing around it): outside
    // that a layer of the bar's size would be transparent and change
    // nothing, so the fill is clipped to it and gives the same pixels.
    const float size = static_cast<float>(look.radius) * 2.0f;
    const RectangleF partRect = GraphicsHelper::SmoothRect(RectangleF(part));
    const std::shared_ptr<const GraphicsPath> partPath = GraphicsHelper::SharedRoundRect(partRect, size, look.edges);
    const RectangleF reach = partPath->GetBounds();
    // The layer also covers only what the clip lets through, and no more than
    // a layer can hold: a bar too large for one paints its top-left part.
    using System::Drawing::Detail::SaturateToInt;
    const int left = SaturateToInt(std::floor(static_cast<double>(reach.X)) - 1.0);
    const int top = SaturateToInt(std::floor(static_cast<double>(reach.Y)) - 1.0);
    const int right = SaturateToInt(std::ceil(static_cast<double>(reach.X) + reach.Width) + 2.0);
    const int bottom = SaturateToInt(std::ceil(static_cast<double>(reach.Y) + reach.Height) + 2.0);
    const Rectangle area = OffscreenLayer::Bounds(Rectangle::FromLTRB(left, top, right, bottom),
                                                  Rectangle::Intersect(look.client, OffscreenLayer::VisibleBounds(g)));
    if (area.Width <= 0 || area.Height <= 0) return;
    const LayerContent content{area, look.client, partPath, look.brush, g.GetColorFilter()};
    bool painted = false;
    const std::shared_ptr<Bitmap> layer = ScratchLayer(area.Width, area.Height, content, painted);
    if (!painted) {
        std::unique_ptr<Graphics> lg = Graphics::FromImage(*layer);
        // Only the layer's top-left area.Width x area.Height is used: cleared
        // (a kept layer still holds the last part) and clipped as a layer of
        // exactly that size would be.
        lg->SetClip(Rectangle(0, 0, area.Width, area.Height));
        // The part is painted in the colours the target maps to (a disabled
        // bar's greyed ones), so the layer is drawn unmapped below and no
        // pixel of it is filtered on a tick.
        lg->SetColorFilter(g.GetColorFilter());
        lg->Clear(System::Drawing::Color::FromArgb(0, 0, 0, 0));
        lg->TranslateTransform(static_cast<float>(-area.X), static_cast<float>(-area.Y));
        lg->SetSmoothingMode(SmoothingMode::AntiAlias);
        lg->FillPath(*look.brush.Create(look.client), *partPath);
    }
    KeepLayerContent(layer, content);
    System::Drawing::TextureBrush texture(layer);
    texture.TranslateTransform(static_cast<float>(area.X), static_cast<float>(area.Y));
    System::Drawing::GraphicsStateGuard keep(g);
    g.ResetColorFilter();
    g.IntersectClip(area);
    g.FillPath(texture, *outline);
}

void PaintText(Graphics& g, const ProgressBarLook& look) {
    if (!look.font) return;
    g.SetSmoothingMode(SmoothingMode::HighQuality);
    g.SetTextRenderingHint(look.textRenderingHint);
    StringFormat format(StringFormatFlags::LineLimit);
    format.SetAlignment(look.textAlignment);
    format.SetLineAlignment(look.textLineAlignment);
    SolidBrush ink(look.foreColor);
    g.DrawString(look.text, *look.font, ink, look.textLayout, &format);
}

}  // namespace

void PaintProgressBar(Graphics& g, const ProgressBarLook& look) {
    const Rectangle client = look.client;
    if (client.Width <= 0 || client.Height <= 0) return;
    const int radius = look.radius;

    // The track's outline (radius above 0): filled, then the progress part's clip.
    std::shared_ptr<const GraphicsPath> outline;
    if (radius > 0)
        outline = GraphicsHelper::SharedRoundRect(GraphicsHelper::SmoothRect(RectangleF(client)),
                                                  static_cast<float>(radius) * 2.0f, look.edges);
    SolidBrush fill(look.fillColor);
    if (radius <= 0) {
        g.FillRectangle(fill, client);
    } else {
        g.SetSmoothingMode(SmoothingMode::AntiAlias);
        g.FillPath(fill, *outline);
    }

    if (look.showProgress) PaintProgress(g, look, outline.get());

    if (look.borderThickness > 0) {
        SolidBrush border(look.borderColor);
        if (radius > 0)
            GraphicsHelper::DrawRoundBorder(g, border, client, radius, look.borderThickness, look.borderStyle,
                                            look.edges);
        else
            GraphicsHelper::DrawBorder(g, border, client, look.borderThickness, look.borderStyle);
    }

    PaintText(g, look);
}

}  // namespace Orva::Qiv::WinForms
