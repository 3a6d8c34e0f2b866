// Text forms and conversions of the point, size and rectangle values.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/drawing/Detail/FloatText.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/PointF.h"
#include "platform/drawing/Rectangle.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/Size.h"
#include "platform/drawing/SizeF.h"

namespace System::Drawing {

namespace Detail {
std::string FloatToString(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, res.ptr);
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }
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
std::string Point::ToString() const { return "{X=" + std::to_string(X) + ",Y=" + std::to_string(Y) + "}"; }
std::string Rectangle::ToString() const {
    return "{X=" + std::to_string(X) + ",Y=" + std::to_string(Y) + ",Width=" + std::to_string(Width) +
           ",Height=" + std::to_string(Height) + "}";
}
std::string RectangleF::ToString() const {
    return "{X=" + FloatToString(X) + ",Y=" + FloatToString(Y) + ",Width=" + FloatToString(Width) +
           ",Height=" + FloatToString(Height) + "}";
}

Size Size::Ceiling(SizeF v) { return {int(std::ceil(v.Width)), int(std::ceil(v.Height))}; }
Size Size::Round(SizeF v) { return {Detail::RoundHalfEven(v.Width), Detail::RoundHalfEven(v.Height)}; }
Size Size::Truncate(SizeF v) { return {int(v.Width), int(v.Height)}; }
Point Point::Ceiling(PointF v) { return {int(std::ceil(v.X)), int(std::ceil(v.Y))}; }
Point Point::Round(PointF v) { return {Detail::RoundHalfEven(v.X), Detail::RoundHalfEven(v.Y)}; }
Point Point::Truncate(PointF v) { return {int(v.X), int(v.Y)}; }

Rectangle Rectangle::Ceiling(const RectangleF& r) {
    return {int(std::ceil(r.X)), int(std::ceil(r.Y)), int(std::ceil(r.Width)), int(std::ceil(r.Height))};
}
Rectangle Rectangle::Round(const RectangleF& r) {
    return {Detail::RoundHalfEven(r.X), Detail::RoundHalfEven(r.Y), Detail::RoundHalfEven(r.Width),
            Detail::RoundHalfEven(r.Height)};
}
Rectangle Rectangle::Truncate(const RectangleF& r) { return {int(r.X), int(r.Y), int(r.Width), int(r.Height)}; }

Rectangle Rectangle::Intersect(const Rectangle& a, const Rectangle& b) {
    int x1 = std::max(a.X, b.X), x2 = std::min(a.X + a.Width, b.X + b.Width);
    int y1 = std::max(a.Y, b.Y), y2 = std::min(a.Y + a.Height, b.Y + b.Height);
    if (x2 >= x1 && y2 >= y1) return {x1, y1, x2 - x1, y2 - y1};
    return Empty;
}
Rectangle Rectangle::Union(const Rectangle& a, const Rectangle& b) {
    int x1 = std::min(a.X, b.X), x2 = std::max(a.X + a.Width, b.X + b.Width);
    int y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y + a.Height, b.Y + b.Height);
    return {x1, y1, x2 - x1, y2 - y1};
}
RectangleF RectangleF::Intersect(const RectangleF& a, const RectangleF& b) {
    float x1 = std::max(a.X, b.X), x2 = std::min(a.X + a.Width, b.X + b.Width);
    float y1 = std::max(a.Y, b.Y), y2 = std::min(a.Y + a.Height, b.Y + b.Height);
    if (x2 >= x1 && y2 >= y1) return {x1, y1, x2 - x1, y2 - y1};
    return Empty;
}
RectangleF RectangleF::Union(const RectangleF& a, const RectangleF& b) {
    float x1 = std::min(a.X, b.X), x2 = std::max(a.X + a.Width, b.X + b.Width);
    float y1 = std::min(a.Y, b.Y), y2 = std::max(a.Y + a.Height, b.Y + b.Height);
    return {x1, y1, x2 - x1, y2 - y1};
}

}  // namespace System::Drawing
