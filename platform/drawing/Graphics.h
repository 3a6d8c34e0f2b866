#pragma once
// A drawing surface with the platform's pixel conventions, painted by Cairo.
//
// Coordinates. World coordinates go through the world transform
// (Get/SetTransform), the page transform (PageUnit, PageScale) and the
// origin offset given by FromNativeSurface to device pixels. The platform
// puts pixel centres at integer coordinates (PixelOffsetMode Default, None,
// HighSpeed) while Cairo puts them at half-pixels; so in those modes a
// device translation of (+0.5, +0.5) is applied after all other transforms:
//     cairo device = origin + (0.5, 0.5) + page * world * p
// Under Half and HighQuality the offset is (0, 0). GetPixelOffset() returns
// the offset in force; text code that wants glyphs on Cairo's grid can undo
// it with cairo_translate in device space. With that offset, a one-pixel line
// at integer y covers exactly row y, DrawRectangle(0, 0, w - 1, h - 1) with a
// one-pixel pen touches the outermost pixels of a w x h surface, and
// FillRectangle(0, 0, w, h) fills exactly w x h pixels. Images are drawn with
// their edges on pixel edges (no half-pixel shift), and clip regions are
// taken as pixel-edge geometry in device space.
//
// SmoothingMode AntiAlias and HighQuality antialias; Default, None and
// HighSpeed do not. Clips are never antialiased.
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/CombineMode.h"
#include "platform/drawing/Drawing2D/CompositingMode.h"
#include "platform/drawing/Drawing2D/CompositingQuality.h"
#include "platform/drawing/Drawing2D/CoordinateSpace.h"
#include "platform/drawing/Drawing2D/GraphicsState.h"
#include "platform/drawing/Drawing2D/InterpolationMode.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Drawing2D/MatrixOrder.h"
#include "platform/drawing/Drawing2D/PixelOffsetMode.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/GraphicsUnit.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/Region.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/SizeF.h"
#include "platform/drawing/Text/TextRenderingHint.h"

namespace System::Drawing {

class Brush;
class Pen;
namespace Drawing2D {
class LinearGradientBrush;
}
class Image;
class Font;
class StringFormat;
namespace Drawing2D {
class GraphicsPath;
}
namespace Imaging {
class ColorMatrix;
class ImageAttributes;
}  // namespace Imaging
namespace Detail {
class ColorFilter;
}

class Graphics {
public:
    // Draws into the image's active frame. The image must outlive the Graphics.
    static std::unique_ptr<Graphics> FromImage(Image& image);
    // Draws into a Cairo surface (it is referenced, not taken). World (0, 0)
    // maps to device pixel origin; clip, when given, is a rectangle in the
    // Graphics' own coordinates (relative to origin) that no drawing leaves.
    static std::unique_ptr<Graphics> FromNativeSurface(cairo_surface_t* surface, Point origin = Point(0, 0),
                                                       const Rectangle* clip = nullptr);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // ---- quality settings ----
    Drawing2D::SmoothingMode GetSmoothingMode() const { return SmoothingMode_; }
    void SetSmoothingMode(Drawing2D::SmoothingMode mode);
    Drawing2D::PixelOffsetMode GetPixelOffsetMode() const { return PixelOffsetMode_; }
    void SetPixelOffsetMode(Drawing2D::PixelOffsetMode mode);
    Drawing2D::CompositingQuality GetCompositingQuality() const { return CompositingQuality_; }
    void SetCompositingQuality(Drawing2D::CompositingQuality q);
    Drawing2D::CompositingMode GetCompositingMode() const { return CompositingMode_; }
    void SetCompositingMode(Drawing2D::CompositingMode mode);
    Drawing2D::InterpolationMode GetInterpolationMode() const { return InterpolationMode_; }
    void SetInterpolationMode(Drawing2D::InterpolationMode mode);
    Text::TextRenderingHint GetTextRenderingHint() const { return TextRenderingHint_; }
    void SetTextRenderingHint(Text::TextRenderingHint hint);
    int GetTextContrast() const { return TextContrast_; }
    void SetTextContrast(int value) { TextContrast_ = value; }
    float GetDpiX() const { return 96.0f; }
    float GetDpiY() const { return 96.0f; }
    GraphicsUnit GetPageUnit() const { return PageUnit_; }
    // World is not a valid page unit (ArgumentException).
    void SetPageUnit(GraphicsUnit unit);
    float GetPageScale() const { return PageScale_; }
    void SetPageScale(float scale);
    Point GetRenderingOrigin() const { return RenderingOrigin_; }
    void SetRenderingOrigin(Point p) { RenderingOrigin_ = p; }

    // ---- fills ----
    void Clear(Color color);
    void FillRectangle(const Brush& brush, const Rectangle& rect);
    void FillRectangle(const Brush& brush, const RectangleF& rect);
    void FillRectangle(const Brush& brush, int x, int y, int width, int height);
    void FillRectangle(const Brush& brush, float x, float y, float width, float height);
    void FillRectangles(const Brush& brush, const std::vector<Rectangle>& rects);
    void FillRectangles(const Brush& brush, const std::vector<RectangleF>& rects);
    void FillEllipse(const Brush& brush, const Rectangle& rect);
    void FillEllipse(const Brush& brush, const RectangleF& rect);
    void FillEllipse(const Brush& brush, int x, int y, int width, int height);
    void FillEllipse(const Brush& brush, float x, float y, float width, float height);
    void FillPie(const Brush& brush, const Rectangle& rect, float startAngle, float sweepAngle);
    void FillPie(const Brush& brush, const RectangleF& rect, float startAngle, float sweepAngle);
    void FillPie(const Brush& brush, int x, int y, int width, int height, int startAngle, int sweepAngle);
    void FillPie(const Brush& brush, float x, float y, float width, float height, float startAngle, float sweepAngle);
    void FillPolygon(const Brush& brush, const std::vector<Point>& points);
    void FillPolygon(const Brush& brush, const std::vector<PointF>& points);
    void FillPolygon(const Brush& brush, const std::vector<Point>& points, Drawing2D::FillMode mode);
    void FillPolygon(const Brush& brush, const std::vector<PointF>& points, Drawing2D::FillMode mode);
    void FillPath(const Brush& brush, const Drawing2D::GraphicsPath& path);
    void FillRegion(const Brush& brush, const Region& region);

    // ---- strokes ----
    void DrawLine(const Pen& pen, int x1, int y1, int x2, int y2);
    void DrawLine(const Pen& pen, float x1, float y1, float x2, float y2);
    void DrawLine(const Pen& pen, Point p1, Point p2);
    void DrawLine(const Pen& pen, PointF p1, PointF p2);
    void DrawLines(const Pen& pen, const std::vector<Point>& points);
    void DrawLines(const Pen& pen, const std::vector<PointF>& points);
    void DrawRectangle(const Pen& pen, const Rectangle& rect);
    void DrawRectangle(const Pen& pen, const RectangleF& rect);
    void DrawRectangle(const Pen& pen, int x, int y, int width, int height);
    void DrawRectangle(const Pen& pen, float x, float y, float width, float height);
    void DrawRectangles(const Pen& pen, const std::vector<Rectangle>& rects);
    void DrawRectangles(const Pen& pen, const std::vector<RectangleF>& rects);
    void DrawEllipse(const Pen& pen, const Rectangle& rect);
    void DrawEllipse(const Pen& pen, const RectangleF& rect);
    void DrawEllipse(const Pen& pen, int x, int y, int width, int height);
    void DrawEllipse(const Pen& pen, float x, float y, float width, float height);
    void DrawArc(const Pen& pen, const Rectangle& rect, float startAngle, float sweepAngle);
    void DrawArc(const Pen& pen, const RectangleF& rect, float startAngle, float sweepAngle);
    void DrawArc(const Pen& pen, int x, int y, int width, int height, int startAngle, int sweepAngle);
    void DrawArc(const Pen& pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
    void DrawPie(const Pen& pen, const Rectangle& rect, float startAngle, float sweepAngle);
    void DrawPie(const Pen& pen, const RectangleF& rect, float startAngle, float sweepAngle);
    void DrawPie(const Pen& pen, int x, int y, int width, int height, int startAngle, int sweepAngle);
    void DrawPie(const Pen& pen, float x, float y, float width, float height, float startAngle, float sweepAngle);
    void DrawPolygon(const Pen& pen, const std::vector<Point>& points);
    void DrawPolygon(const Pen& pen, const std::vector<PointF>& points);
    void DrawBezier(const Pen& pen, PointF p1, PointF p2, PointF p3, PointF p4);
    void DrawBezier(const Pen& pen, Point p1, Point p2, Point p3, Point p4);
    void DrawBezier(const Pen& pen, float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    void DrawBeziers(const Pen& pen, const std::vector<PointF>& points);
    void DrawBeziers(const Pen& pen, const std::vector<Point>& points);
    void DrawPath(const Pen& pen, const Drawing2D::GraphicsPath& path);

    // ---- images ----
    // At the point, at the image's own size.
    void DrawImage(const Image& image, int x, int y);
    void DrawImage(const Image& image, float x, float y);
    void DrawImage(const Image& image, Point point);
    void DrawImage(const Image& image, PointF point);
    // Scaled into the rectangle.
    void DrawImage(const Image& image, const Rectangle& destRect);
    void DrawImage(const Image& image, const RectangleF& destRect);
    void DrawImage(const Image& image, int x, int y, int width, int height);
    void DrawImage(const Image& image, float x, float y, float width, float height);
    // The part srcRect of the image (in srcUnit) scaled into destRect.
    void DrawImage(const Image& image, const Rectangle& destRect, const Rectangle& srcRect, GraphicsUnit srcUnit);
    void DrawImage(const Image& image, const RectangleF& destRect, const RectangleF& srcRect, GraphicsUnit srcUnit);
    void DrawImage(const Image& image, const Rectangle& destRect, int srcX, int srcY, int srcWidth, int srcHeight,
                   GraphicsUnit srcUnit, const Imaging::ImageAttributes* imageAttributes = nullptr);
    void DrawImage(const Image& image, const Rectangle& destRect, float srcX, float srcY, float srcWidth,
                   float srcHeight, GraphicsUnit srcUnit, const Imaging::ImageAttributes* imageAttributes = nullptr);
    // The part srcRect at (x, y), unscaled.
    void DrawImage(const Image& image, float x, float y, const RectangleF& srcRect, GraphicsUnit srcUnit);
    void DrawImage(const Image& image, int x, int y, const Rectangle& srcRect, GraphicsUnit srcUnit);
    // Into the parallelogram whose upper-left, upper-right and lower-left
    // corners are destPoints[0..2] (exactly three points, else ArgumentException).
    void DrawImage(const Image& image, const std::vector<PointF>& destPoints);
    void DrawImage(const Image& image, const std::vector<Point>& destPoints);
    void DrawImage(const Image& image, const std::vector<PointF>& destPoints, const RectangleF& srcRect,
                   GraphicsUnit srcUnit, const Imaging::ImageAttributes* imageAttributes = nullptr);
    void DrawImageUnscaled(const Image& image, int x, int y);
    void DrawImageUnscaled(const Image& image, Point point);
    // Only the rectangle's location is used.
    void DrawImageUnscaled(const Image& image, const Rectangle& rect);
    // Unscaled at rect's location and cut to rect's size.
    void DrawImageUnscaledAndClipped(const Image& image, const Rectangle& rect);

    // ---- text (bodies in GraphicsText.cpp) ----
    void DrawString(const std::string& s, const Font& font, const Brush& brush, const RectangleF& layoutRectangle,
                    const StringFormat* format = nullptr);
    void DrawString(const std::string& s, const Font& font, const Brush& brush, const PointF& point,
                    const StringFormat* format = nullptr);
    void DrawString(const std::string& s, const Font& font, const Brush& brush, float x, float y,
                    const StringFormat* format = nullptr);
    SizeF MeasureString(const std::string& s, const Font& font);
    SizeF MeasureString(const std::string& s, const Font& font, int width, const StringFormat* format = nullptr);
    SizeF MeasureString(const std::string& s, const Font& font, const SizeF& layoutArea,
                        const StringFormat* format = nullptr);
    SizeF MeasureString(const std::string& s, const Font& font, const PointF& origin, const StringFormat* format);

    // ---- transforms ----
    Drawing2D::Matrix GetTransform() const { return Transform_; }
    void SetTransform(const Drawing2D::Matrix& matrix);
    void ResetTransform();
    void MultiplyTransform(const Drawing2D::Matrix& matrix, Drawing2D::MatrixOrder order = Drawing2D::MatrixOrder::Prepend);
    void TranslateTransform(float dx, float dy, Drawing2D::MatrixOrder order = Drawing2D::MatrixOrder::Prepend);
    void ScaleTransform(float sx, float sy, Drawing2D::MatrixOrder order = Drawing2D::MatrixOrder::Prepend);
    void RotateTransform(float angle, Drawing2D::MatrixOrder order = Drawing2D::MatrixOrder::Prepend);
    void TransformPoints(Drawing2D::CoordinateSpace destSpace, Drawing2D::CoordinateSpace srcSpace,
                         std::vector<PointF>& points) const;
    void TransformPoints(Drawing2D::CoordinateSpace destSpace, Drawing2D::CoordinateSpace srcSpace,
                         std::vector<Point>& points) const;

    // ---- clipping (in world coordinates) ----
    void SetClip(const Rectangle& rect, Drawing2D::CombineMode mode = Drawing2D::CombineMode::Replace);
    void SetClip(const RectangleF& rect, Drawing2D::CombineMode mode = Drawing2D::CombineMode::Replace);
    void SetClip(const Drawing2D::GraphicsPath& path, Drawing2D::CombineMode mode = Drawing2D::CombineMode::Replace);
    void SetClip(const Region& region, Drawing2D::CombineMode mode);
    // Takes the clip of another Graphics.
    void SetClip(const Graphics& g, Drawing2D::CombineMode mode = Drawing2D::CombineMode::Replace);
    void IntersectClip(const Rectangle& rect);
    void IntersectClip(const RectangleF& rect);
    void IntersectClip(const Region& region);
    void ExcludeClip(const Rectangle& rect);
    void ExcludeClip(const Region& region);
    void ResetClip();
    void TranslateClip(float dx, float dy);
    void TranslateClip(int dx, int dy) { TranslateClip(float(dx), float(dy)); }
    // A copy of the clip in world coordinates (infinite when there is none).
    Region GetClip() const;
    RectangleF GetClipBounds() const;
    // The clip cut to the surface (and the native clip rectangle).
    RectangleF GetVisibleClipBounds() const;
    bool IsClipEmpty() const;
    bool IsVisibleClipEmpty() const;
    bool IsVisible(int x, int y) const { return IsVisible(PointF(float(x), float(y))); }
    bool IsVisible(float x, float y) const { return IsVisible(PointF(x, y)); }
    bool IsVisible(Point p) const { return IsVisible(PointF(p)); }
    bool IsVisible(PointF p) const;
    bool IsVisible(const Rectangle& rect) const { return IsVisible(RectangleF(rect)); }
    bool IsVisible(const RectangleF& rect) const;
    bool IsVisible(int x, int y, int width, int height) const { return IsVisible(Rectangle(x, y, width, height)); }

    // ---- colour filter ----
    // Maps every colour painted from here on through the matrix: solid
    // brushes and pens, gradient colours, texture and image pixels, text and
    // Clear, as if the drawing were painted unmapped into a layer and the
    // layer drawn through the matrix (the disabled look of a control is
    // painted this way), but with no layer. Only a per-colour map is taken:
    // a matrix that changes alpha, lets alpha change a colour or holds a
    // value that is not finite throws
    // ArgumentException("Parameter is not valid."). The filter is part of
    // the state that Save and Restore keep. Clear and SourceCopy replace the
    // target's pixels, where a layer would only have had its own replaced.
    void SetColorFilter(const Imaging::ColorMatrix& matrix);
    void ResetColorFilter();
    bool HasColorFilter() const { return colorFilter_ != nullptr; }
    // The filter's matrix (the identity when none is set).
    Imaging::ColorMatrix GetColorFilter() const;
    // A colour as the filter paints it (the colour itself when none is set).
    Color MapColor(Color color) const;

    // ---- state ----
    // Saves transform, clip, quality settings and the colour filter; Restore returns to that
    // state and drops every state saved after it. Unknown states are ignored.
    Drawing2D::GraphicsState Save();
    void Restore(const Drawing2D::GraphicsState& state);
    void Flush();

    // ---- low level (for the text and forms layers) ----
    // The Cairo context, already in the Graphics' current user space: world,
    // page and origin transform plus the pixel offset, clip applied,
    // antialias set from SmoothingMode and operator from CompositingMode.
    // Callers may draw on it but must leave matrix, clip, antialias and
    // operator as they found them (cairo_save/cairo_restore).
    cairo_t* GetNativeContext() const { return cr_; }
    cairo_surface_t* GetNativeSurface() const { return surface_; }
    // (0.5, 0.5) under Default/None/HighSpeed pixel offset, (0, 0) under Half/HighQuality.
    PointF GetPixelOffset() const;
    // Sets brush as the context's source for a fill of the current path
    // (through the colour filter).
    void SetNativeSource(const Brush& brush);
    // Sets brush's plain pattern (CreateNativePattern) as cr's source,
    // through the colour filter.
    void SetNativeSourcePlain(cairo_t* cr, const Brush& brush) const;
    // A pattern set as a source by hand goes through this first: a new
    // reference to what pattern paints, mapped by the colour filter (pattern
    // itself, referenced again, when none is set).
    cairo_pattern_t* MapPattern(cairo_pattern_t* pattern) const;
    // Surface size in device pixels.
    Size GetSurfaceSize() const { return {surfaceWidth_, surfaceHeight_}; }

private:
    Graphics(cairo_surface_t* surface, Point origin, const Rectangle* clip);

    struct SavedState;
    void ApplyMatrix();
    void ApplyClip();
    void ApplyAntialias();
    // World to device: world transform then page transform (no origin, no pixel offset).
    Drawing2D::Matrix DeviceMatrix() const;
    Drawing2D::Matrix PageMatrix() const;
    void FillCurrentPath(const Brush& brush);
    bool FillFromGradientCache(const Brush& brush);
    void StrokePath(const Pen& pen, const Drawing2D::GraphicsPath& path);
    void DrawImageImpl(const Image& image, const RectangleF& srcRect, const Drawing2D::Matrix& srcToWorld,
                       const Imaging::ImageAttributes* attributes, bool clipToDest);
    void CombineClip(Region deviceRegion, Drawing2D::CombineMode mode);
    RectangleF DeviceLimit() const;

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int surfaceWidth_ = 0;
    int surfaceHeight_ = 0;
    Point origin_;
    bool hasNativeClip_ = false;
    Rectangle nativeClip_;

    Drawing2D::Matrix Transform_;
    Region clip_;  // device coordinates (after world and page transform, before origin)
    Drawing2D::SmoothingMode SmoothingMode_ = Drawing2D::SmoothingMode::None;
    Drawing2D::PixelOffsetMode PixelOffsetMode_ = Drawing2D::PixelOffsetMode::Default;
    Drawing2D::CompositingQuality CompositingQuality_ = Drawing2D::CompositingQuality::Default;
    Drawing2D::CompositingMode CompositingMode_ = Drawing2D::CompositingMode::SourceOver;
    Drawing2D::InterpolationMode InterpolationMode_ = Drawing2D::InterpolationMode::Bilinear;
    Text::TextRenderingHint TextRenderingHint_ = Text::TextRenderingHint::SystemDefault;
    int TextContrast_ = 4;
    GraphicsUnit PageUnit_ = GraphicsUnit::Display;
    float PageScale_ = 1.0f;
    Point RenderingOrigin_;

    std::shared_ptr<const Detail::ColorFilter> colorFilter_;  // null: colours are painted as given
    std::vector<SavedState> saved_;
    std::uint64_t nextStateId_ = 1;
};

}  // namespace System::Drawing
