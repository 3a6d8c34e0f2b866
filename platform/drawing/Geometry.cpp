// Text forms and conversions of the point, size and rectangle values.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/drawing/Detail/FloatText.h"
#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/SizeF.h"

namespace System::Drawing {

namespace Detail {
// Without a precision, to_chars writes the shortest text that reads back as the same float,
// independent of locale: 0.1f gives "0.1".
std::string FloatToString(float v) {
    // NaN and the infinities return early because to_chars would spell them "nan" and "inf".
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars adds no terminating null, so the end pointer sets the length.
    std::string s(buf, res.ptr);
    // The exponent mark becomes upper case: 1e20f gives "1E+20".
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

// nearbyint follows the current rounding mode; under the default one ties go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) { return SaturateToInt(std::nearbyint(v)); }
}  // namespace Detail

using Detail::FloatToString;

std::string PointF::ToString() const { return "{X=" + FloatToString(X) + ", Y=" + FloatToString(Y) + "}"; }
std::string SizeF::ToString() const {
    return "{Width=" + FloatToString(Width) + ", Height=" + FloatToString(Height) + "}";
}
PointF SizeF::ToPointF() const { return {Width, Height}; }
std::string Size::ToString() const {
    return "{Width=" + std::to_string(Width) + ", Height=" + std::to_string(Height) + "}";
}
// No space after the comma here, unlike PointF and both size types: "{X=1,Y=2}" against "{X=1,
// Y=2}".
std::string Point::ToString() const { return "{X=" + std::to_string(X) + ",Y=" + std::to_string(Y) + "}"; }
std::string Rectangle::ToString() const {
    return "{X=" + std::to_string(X) + ",Y=" + std::to_string(Y) + ",Width=" + std::to_string(Width) +
           ",Height=" + std::to_string(Height) + "}";
}
std::string RectangleF::ToString() const {
    return "{X=" + FloatToString(X) + ",Y=" + FloatToString(Y) + ",Width=" + FloatToString(Width) +
           ",Height=" + FloatToString(Height) + "}";
}

// Conversions from floats saturate at the limits of int (NaN gives 0).
namespace {
// Rounds toward positive infinity, so -1.5 gives -1; widening to double first is exact.
int CeilToInt(float v) { return Detail::SaturateToInt(std::ceil(static_cast<double>(v))); }
int TruncateToInt(float v) { return Detail::SaturateToInt(static_cast<double>(v)); }
}  // namespace

Size Size::Ceiling(SizeF v) { return {CeilToInt(v.Width), CeilToInt(v.Height)}; }
Size Size::Round(SizeF v) { return {Detail::RoundHalfEven(v.Width), Detail::RoundHalfEven(v.Height)}; }
Size Size::Truncate(SizeF v) { return {TruncateToInt(v.Width), TruncateToInt(v.Height)}; }
Point Point::Ceiling(PointF v) { return {CeilToInt(v.X), CeilToInt(v.Y)}; }
Point Point::Round(PointF v) { return {Detail::RoundHalfEven(v.X), Detail::RoundHalfEven(v.Y)}; }
Point Point::Truncate(PointF v) { return {TruncateToInt(v.X), TruncateToInt(v.Y)}; }

// The four values are rounded separately, not the edges: X=0.5, Width=1.2 (right edge 1.7) becomes
// X=1, Width=2 (right edge 3). Round and Truncate work the same way.
Rectangle Rectangle::Ceiling(const RectangleF& r) {
    return {CeilToInt(r.X), CeilToInt(r.Y), CeilToInt(r.Width), CeilToInt(r.Height)};
}
Rectangle Rectangle::Round(const RectangleF& r) {
    return {Detail::RoundHalfEven(r.X), Detail::RoundHalfEven(r.Y), Detail::RoundHalfEven(r.Width),
            Detail::RoundHalfEven(r.Height)};
}
Rectangle Rectangle::Truncate(const RectangleF& r) {
    return {TruncateToInt(r.X), TruncateToInt(r.Y), TruncateToInt(r.Width), TruncateToInt(r.Height)};
}

// Edges are taken in 64 bits; a result wider than int saturates.
Rectangle Rectangle::Intersect(const Rectangle& a, const Rectangle& b) {
    const std::int64_t x1 = std::max(a.X, b.X), x2 = std::min(std::int64_t{a.X} + a.Width, std::int64_t{b.X} + b.Width);
    const std::int64_t y1 = std::max(a.Y, b.Y), y2 = std::min(std::int64_t{a.Y} + a.Height, std::int64_t{b.Y} + b.Height);
    // Touching rectangles count as meeting: (0,0,10,10) and (10,0,5,10) give X=10, Width=0,
    // Height=10. Empty is returned only when a gap separates them.
    if (x2 >= x1 && y2 >= y1)
        return {static_cast<int>(x1), static_cast<int>(y1), Detail::SaturateToInt(x2 - x1), Detail::SaturateToInt(y2 - y1)};
    return Empty;
}
// Spans the outermost edges of both. A zero-sized rectangle still counts by its position:
// (0,0,0,0) with (10,10,5,5) gives (0,0,15,15).
Rectangle Rectangle::Union(const Rectangle& a, const Rectangle& b) {
    const std::int64_t x1 = std::min(a.X, b.X), x2 = std::max(std::int64_t{a.X} + a.Width, std::int64_t{b.X} + b.Width);
    const std::int64_t y1 = std::min(a.Y, b.Y), y2 = std::max(std::int64_t{a.Y} + a.Height, std::int64_t{b.Y} + b.Height);
    // The left and top are the smaller of two ints, so these casts lose nothing; only the extents
    // can exceed int.
    return {static_cast<int>(x1), static_cast<int>(y1), Detail::SaturateToInt(x2 - x1), Detail::SaturateToInt(y2 - y1)};
}
RectangleF RectangleF::Intersect(const RectangleF& a, const RectangleF& b) {
    // Edges are rounded to float and the width is taken back from them, so small sizes can vanish
    // at large coordinates: X=16777216, Width=1 intersected with itself gives Width=0.
    float x1 = std::max(a.X, b.X), x2 = std::min(a.X + a.Width, b.X + b.Width);
    float y1 = std::max(a.Y, b.Y), y2 = std::min(a.Y + a.Height, b.Y + b.Height);
    if (x2 >= x1 && y2 >= y1) return {x1, y1, x2 - x1, y2 - y1};
    return Empty;
}
RectangleF RectangleF::Union(const RectangleF& a, const RectangleF& b) {
    // Nothing saturates here: an edge sum beyond float's range becomes infinity, and so does the
    // resulting extent.
    float x1 = std::min(a.X, b.X), x2 = std::max(a.X + a.Width, b.X + b.Width);
    float y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y + a.Height, b.Y + b.Height);
    return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace System::Drawing
