/*
 * Stores an integer rectangle as a top-left corner plus a size and computes the far edges on
 * demand, so nothing derived can go stale. Edge getters, Inflate and Offset clamp to the range of
 * int, while the containment and overlap tests widen to 64 bits so that their sums are exact.
 * Sizes are not validated, so a negative width or height is stored as given. The mutating Inflate
 * and Intersect have static forms that return a new rectangle.
 */
#pragma once
// A rectangle with integer location and size.
#include <string>

#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/Size.h"

namespace System::Drawing {

class Rectangle {
public:
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(int x, int y, int width, int height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr Rectangle(Point location, Size size)
        : X(location.X), Y(location.Y), Width(size.Width), Height(size.Height) {}

    // Edges are not swapped when reversed: FromLTRB(2, 3, 10, 8) gives {2, 3, 8, 5}, but a right
    // of 0 with a left of 4 gives Width -4.
    static constexpr Rectangle FromLTRB(int left, int top, int right, int bottom) {
        return {left, top, Detail::SubtractSaturated(right, left), Detail::SubtractSaturated(bottom, top)};
    }

    constexpr int GetX() const { return X; }
    constexpr int GetY() const { return Y; }
    constexpr int GetWidth() const { return Width; }
    constexpr int GetHeight() const { return Height; }
    void SetX(int v) { X = v; }
    void SetY(int v) { Y = v; }
    void SetWidth(int v) { Width = v; }
    void SetHeight(int v) { Height = v; }
    constexpr int GetLeft() const { return X; }
    constexpr int GetTop() const { return Y; }
    // The edges saturate at the limits of int (a huge rectangle far out has
    // its right or bottom edge clamped, never wrapped).
    constexpr int GetRight() const { return Detail::AddSaturated(X, Width); }
    constexpr int GetBottom() const { return Detail::AddSaturated(Y, Height); }
    constexpr Point GetLocation() const { return {X, Y}; }
    constexpr Size GetSize() const { return {Width, Height}; }
    void SetLocation(Point p) { X = p.X; Y = p.Y; }
    void SetSize(Size s) { Width = s.Width; Height = s.Height; }

    // True only for the all-zero rectangle (as the platform defines it).
    constexpr bool IsEmpty() const { return X == 0 && Y == 0 && Width == 0 && Height == 0; }

    // Half-open test: with X = 0 and Width = 10, x = 9 is inside and x = 10 is not. A zero or
    // negative size therefore contains no point.
    constexpr bool Contains(int x, int y) const {
        return X <= x && x < std::int64_t{X} + Width && Y <= y && y < std::int64_t{Y} + Height;
    }
    constexpr bool Contains(Point p) const { return Contains(p.X, p.Y); }
    // Far edges may coincide here, unlike in the point test: {0, 0, 10, 10} contains {5, 5, 5, 5},
    // since 10 <= 10.
    constexpr bool Contains(const Rectangle& r) const {
        return X <= r.X && std::int64_t{r.X} + r.Width <= std::int64_t{X} + Width && Y <= r.Y &&
               std::int64_t{r.Y} + r.Height <= std::int64_t{Y} + Height;
    }
    // Strict comparisons mean that rectangles which merely touch do not intersect: {0, 0, 10, 10}
    // and {10, 0, 5, 5} fail on 10 < 10.
    constexpr bool IntersectsWith(const Rectangle& r) const {
        return r.X < std::int64_t{X} + Width && X < std::int64_t{r.X} + r.Width && r.Y < std::int64_t{Y} + Height &&
               Y < std::int64_t{r.Y} + r.Height;
    }

    // Moves each side outwards, hence the doubled amount on the size: {10, 10, 20, 20} inflated by
    // (5, 3) becomes {5, 7, 30, 26}. Negative amounts shrink, and the size may drop below zero.
    void Inflate(int width, int height) {
        X = Detail::SubtractSaturated(X, width);
        Y = Detail::SubtractSaturated(Y, height);
        Width = Detail::SaturateToInt(std::int64_t{Width} + 2 * std::int64_t{width});
        Height = Detail::SaturateToInt(std::int64_t{Height} + 2 * std::int64_t{height});
    }
    void Inflate(Size size) { Inflate(size.Width, size.Height); }
    static Rectangle Inflate(Rectangle r, int x, int y) { r.Inflate(x, y); return r; }

    void Offset(int dx, int dy) {
        X = Detail::AddSaturated(X, dx);
        Y = Detail::AddSaturated(Y, dy);
    }
    void Offset(Point p) { Offset(p.X, p.Y); }

    static Rectangle Intersect(const Rectangle& a, const Rectangle& b);
    void Intersect(const Rectangle& r) { *this = Intersect(*this, r); }
    static Rectangle Union(const Rectangle& a, const Rectangle& b);

    // Component-wise conversions from RectangleF. Round rounds halves to even.
    static Rectangle Ceiling(const RectangleF& r);
    static Rectangle Round(const RectangleF& r);
    static Rectangle Truncate(const RectangleF& r);

    // Large values may round, as float holds each integer exactly only up to 16777216. Emptiness
    // can change too: {5, 5, 0, 0} is not empty here but is as a RectangleF.
    constexpr operator RectangleF() const {
        return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Width), static_cast<float>(Height)};
    }

    friend constexpr bool operator==(const Rectangle& a, const Rectangle& b) {
        return a.X == b.X && a.Y == b.Y && a.Width == b.Width && a.Height == b.Height;
    }
    friend constexpr bool operator!=(const Rectangle& a, const Rectangle& b) { return !(a == b); }

    // "{X=0,Y=0,Width=0,Height=20}"
    std::string ToString() const;

    static const Rectangle Empty;
};

// Defined after the class because a constexpr member cannot have the still incomplete type; inline
// lets several sources include the header.
inline constexpr Rectangle Rectangle::Empty{};

}  // namespace System::Drawing
