/*
 * Stores a rectangle in floats as a corner plus a size, deriving the far edges by plain addition
 * with no clamping. It is the coordinate type of the region code, which relies on its half-open
 * point test, its inclusive rectangle test and its exact equality. Sizes may be negative; IsEmpty
 * then reports true, and it does so for NaN as well because it negates a greater-than test.
 */
#pragma once
// A rectangle with single-precision location and size.
#include <string>

#include "platform/drawing/PointF.h"
#include "platform/drawing/SizeF.h"

namespace System::Drawing {

class RectangleF {
public:
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr RectangleF() = default;
    constexpr RectangleF(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr RectangleF(PointF location, SizeF size)
        : X(location.X), Y(location.Y), Width(size.Width), Height(size.Height) {}

    // Reversed edges give a negative size instead of being swapped, so callers order them first,
    // as TransformNode does with min and max.
    static constexpr RectangleF FromLTRB(float left, float top, float right, float bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr float GetX() const { return X; }
    constexpr float GetY() const { return Y; }
    constexpr float GetWidth() const { return Width; }
    constexpr float GetHeight() const { return Height; }
    void SetX(float v) { X = v; }
    void SetY(float v) { Y = v; }
    void SetWidth(float v) { Width = v; }
    void SetHeight(float v) { Height = v; }
    constexpr float GetLeft() const { return X; }
    constexpr float GetTop() const { return Y; }
    // The sum is rounded to float, so a small size can vanish far from the origin: X = 16777216
    // with Width = 1 can give a right edge equal to X.
    constexpr float GetRight() const { return X + Width; }
    constexpr float GetBottom() const { return Y + Height; }
    constexpr PointF GetLocation() const { return {X, Y}; }
    constexpr SizeF GetSize() const { return {Width, Height}; }
    void SetLocation(PointF p) { X = p.X; Y = p.Y; }
    void SetSize(SizeF s) { Width = s.Width; Height = s.Height; }

    // True when the width or the height is not positive.
    constexpr bool IsEmpty() const { return !(Width > 0.0f) || !(Height > 0.0f); }

    // The near edges are inside and the far edges outside, so adjoining rectangles never both
    // claim a point on their shared edge. A NaN coordinate fails every comparison.
    constexpr bool Contains(float x, float y) const { return X <= x && x < X + Width && Y <= y && y < Y + Height; }
    constexpr bool Contains(PointF p) const { return Contains(p.X, p.Y); }
    // Shared far edges count as contained, so a rectangle contains an equal one; CombineNodes uses
    // this to drop a covered operand from a union.
    constexpr bool Contains(const RectangleF& r) const {
        return X <= r.X && r.X + r.Width <= X + Width && Y <= r.Y && r.Y + r.Height <= Y + Height;
    }
    constexpr bool IntersectsWith(const RectangleF& r) const {
        return r.X < X + Width && X < r.X + r.Width && r.Y < Y + Height && Y < r.Y + r.Height;
    }

    // The size is not kept positive: {0, 0, 1, 1} inflated by (-1, 0) becomes X = 1, Width = -1,
    // which IsEmpty reports as empty.
    void Inflate(float x, float y) { X -= x; Y -= y; Width += 2 * x; Height += 2 * y; }
    void Inflate(SizeF size) { Inflate(size.Width, size.Height); }
    static RectangleF Inflate(RectangleF r, float x, float y) { r.Inflate(x, y); return r; }

    void Offset(float dx, float dy) { X += dx; Y += dy; }
    void Offset(PointF p) { Offset(p.X, p.Y); }

    // The overlap of a and b; Empty when they do not overlap.
    static RectangleF Intersect(const RectangleF& a, const RectangleF& b);
    void Intersect(const RectangleF& r) { *this = Intersect(*this, r); }
    static RectangleF Union(const RectangleF& a, const RectangleF& b);

    // Compares exactly, without a tolerance. Region::Equals and Region::IsInfinite depend on this
    // when they compare scan rectangles.
    friend constexpr bool operator==(const RectangleF& a, const RectangleF& b) {
        return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
    }
    friend constexpr bool operator!=(const RectangleF& a, const RectangleF& b) { return !(a == b); }

    // "{X=0,Y=0,Width=1.5,Height=20}"
    std::string ToString() const;

    static const RectangleF Empty;
};

inline constexpr RectangleF RectangleF::Empty{};

}  // namespace System::Drawing
