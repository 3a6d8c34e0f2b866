#pragma once
// An area of the plane: rectangles and paths combined by union, intersection,
// exclusion, complement and xor. The combination is kept as a tree of
// immutable nodes (copies share it), so no precision is lost until the region
// is used. Areas built only from rectangles are decomposed exactly into
// disjoint rectangles; areas with paths are rasterised into a one-bit mask
// (one sample per pixel, at the pixel centre) where an exact answer is needed.
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/drawing/Drawing2D/CombineMode.h"
#include "platform/drawing/Drawing2D/GraphicsPath.h"
#include "platform/drawing/Drawing2D/Matrix.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"

namespace System::Drawing {

class Graphics;

class Region {
public:
    // The infinite region.
    Region();
    explicit Region(const RectangleF& rect);
    explicit Region(const Rectangle& rect);
    explicit Region(const Drawing2D::GraphicsPath& path);

    std::unique_ptr<Region> Clone() const { return std::make_unique<Region>(*this); }

    void MakeEmpty();
    void MakeInfinite();

    void Intersect(const RectangleF& rect);
    void Intersect(const Rectangle& rect) { Intersect(RectangleF(rect)); }
    void Intersect(const Drawing2D::GraphicsPath& path);
    void Intersect(const Region& region);
    void Union(const RectangleF& rect);
    void Union(const Rectangle& rect) { Union(RectangleF(rect)); }
    void Union(const Drawing2D::GraphicsPath& path);
    void Union(const Region& region);
    void Xor(const RectangleF& rect);
    void Xor(const Rectangle& rect) { Xor(RectangleF(rect)); }
    void Xor(const Drawing2D::GraphicsPath& path);
    void Xor(const Region& region);
    // This region minus the argument.
    void Exclude(const RectangleF& rect);
    void Exclude(const Rectangle& rect) { Exclude(RectangleF(rect)); }
    void Exclude(const Drawing2D::GraphicsPath& path);
    void Exclude(const Region& region);
    // The argument minus this region.
    void Complement(const RectangleF& rect);
    void Complement(const Rectangle& rect) { Complement(RectangleF(rect)); }
    void Complement(const Drawing2D::GraphicsPath& path);
    void Complement(const Region& region);
    void Combine(const Region& region, Drawing2D::CombineMode mode);

    void Translate(float dx, float dy);
    void Translate(int dx, int dy) { Translate(float(dx), float(dy)); }
    void Transform(const Drawing2D::Matrix& matrix);

    // The smallest rectangle holding the region; for an infinite region
    // (-4194304, -4194304, 8388608, 8388608) as the platform reports it.
    // The Graphics argument is accepted for the platform's signature; the
    // region is in the coordinates it was built in.
    RectangleF GetBounds(const Graphics& g) const { (void)g; return GetBounds(); }
    RectangleF GetBounds() const;
    bool IsEmpty(const Graphics& g) const { (void)g; return IsEmpty(); }
    bool IsEmpty() const;
    bool IsInfinite(const Graphics& g) const { (void)g; return IsInfinite(); }
    bool IsInfinite() const;

    bool IsVisible(float x, float y) const;
    bool IsVisible(PointF p) const { return IsVisible(p.X, p.Y); }
    bool IsVisible(int x, int y) const { return IsVisible(float(x), float(y)); }
    bool IsVisible(Point p) const { return IsVisible(float(p.X), float(p.Y)); }
    bool IsVisible(float x, float y, const Graphics* g) const { (void)g; return IsVisible(x, y); }
    // Whether any part of rect lies in the region.
    bool IsVisible(const RectangleF& rect) const;
    bool IsVisible(const Rectangle& rect) const { return IsVisible(RectangleF(rect)); }
    bool IsVisible(float x, float y, float width, float height) const { return IsVisible(RectangleF(x, y, width, height)); }

    // Same area (compared through the scans).
    bool Equals(const Region& other, const Graphics& g) const;
    // True when both are copies of one region with no change made to either
    // since: the same area, known without comparing it (false says nothing).
    bool IsCopyOf(const Region& other) const { return root_ == other.root_; }

    // Disjoint rectangles covering the region after transforming it by matrix.
    // Exact for rectangle-only regions under a scale/translate matrix; pixel
    // rectangles otherwise. An infinite part is cut to the infinite bounds.
    std::vector<RectangleF> GetRegionScans(const Drawing2D::Matrix& matrix) const;

    // True when the region holds no paths (only rectangles, empty, infinite).
    bool IsRectangular() const;

    // Intersects the context's clip with the region, in the context's
    // current user space; limit bounds the work for regions that must be
    // rasterised (in user space, usually the surface extent). Clips are
    // never antialiased.
    void ApplyClip(cairo_t* cr, const RectangleF& limit) const;

    struct Node;

private:
    explicit Region(std::shared_ptr<const Node> root) : root_(std::move(root)) {}
    void CombineNode(std::shared_ptr<const Node> other, Drawing2D::CombineMode mode);

    std::shared_ptr<const Node> root_;
};

}  // namespace System::Drawing
