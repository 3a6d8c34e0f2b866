/*
 * Paints the scroll bar from a ScrollBarLook and keeps the rounded outlines between paints.
 * PaintScrollBar draws the track, the thumb over it and the border last, so later shapes cover
 * earlier ones. With a radius above 0 it fetches both outlines from the PathCache; otherwise it
 * fills plain rectangles and leaves the cache alone.
 */
#include "controls/containers/scrolling/ScrollBarLook.h"

#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

using Helpers::GraphicsHelper;
using System::Drawing::RectangleF;
using System::Drawing::SolidBrush;
using System::Drawing::Drawing2D::DashStyle;
using System::Drawing::Drawing2D::GraphicsPath;
using System::Drawing::Drawing2D::SmoothingMode;

struct ScrollBarLook::PathCache::Entry {
    const GraphicsPath& Get(RectangleF rect, float size, const Suite::CustomizableEdges* edges) {
        // One bit per rounded corner: top left and bottom right give 1 + 4 = 5. Null edges give
        // 15, the same key as all four corners set.
        const int corners = !edges ? 15
                                   : (edges->GetTopLeft() ? 1 : 0) | (edges->GetTopRight() ? 2 : 0) |
                                         (edges->GetBottomRight() ? 4 : 0) | (edges->GetBottomLeft() ? 8 : 0);
        // The key holds the rectangle as passed in, before SmoothRect changes it, so an unchanged
        // input matches again.
        if (!valid_ || rect != rect_ || size != size_ || corners != corners_) {
            path_ = GraphicsHelper::RoundRect(GraphicsHelper::SmoothRect(rect), size, edges);
            rect_ = rect;
            size_ = size;
            corners_ = corners;
            valid_ = true;
        }
        // The reference points into the entry, and the next Get with another key replaces the path
        // behind it.
        return path_;
    }

private:
    GraphicsPath path_;
    RectangleF rect_;
    float size_ = 0.0f;
    int corners_ = 0;
    bool valid_ = false;
};

ScrollBarLook::PathCache::PathCache() : track_(std::make_unique<Entry>()), thumb_(std::make_unique<Entry>()) {}

ScrollBarLook::PathCache::~PathCache() = default;

void PaintScrollBar(System::Drawing::Graphics& g, const ScrollBarLook& look, ScrollBarLook::PathCache& paths) {
    SolidBrush fillBrush(look.fillColor), thumbBrush(look.thumbColor), borderBrush(look.borderColor);
    const bool border = look.borderColor.GetA() != 0;
    if (look.radius > 0) {
        g.SetSmoothingMode(SmoothingMode::AntiAlias);
        // RoundRect takes a diameter, so a radius of 6 is passed as 12; thumbDiameter already is
        // one.
        g.FillPath(fillBrush,
                   paths.track_->Get(RectangleF(look.client), static_cast<float>(look.radius) * 2.0f, look.edges));
        g.FillPath(thumbBrush,
                   paths.thumb_->Get(RectangleF(look.thumb), static_cast<float>(look.thumbDiameter), look.edges));
        if (border)
            GraphicsHelper::DrawRoundBorder(g, borderBrush, look.client, look.radius, 1, DashStyle::Solid, look.edges);
    } else {
        g.FillRectangle(fillBrush, look.client);
        g.FillRectangle(thumbBrush, look.thumb);
        if (border) GraphicsHelper::DrawBorder(g, borderBrush, look.client, 1, DashStyle::Solid);
    }
}

}  // namespace Orva::Qiv::WinForms
