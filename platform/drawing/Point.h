/*
 * Holds an integer position and shifts it by sizes or offsets, clamping at the limits of int
 * instead of wrapping. Conversion to PointF is implicit, while those to and from Size are
 * explicit.
 */
#pragma once
// A point with integer coordinates.
#include <string>

#include "platform/drawing/PointF.h"
#include "platform/drawing/Size.h"

namespace System::Drawing {

class Point {
public:
    int X = 0;
    int Y = 0;

    constexpr Point() = default;
    constexpr Point(int x, int y) : X(x), Y(y) {}
    constexpr explicit Point(Size sz) : X(sz.Width), Y(sz.Height) {}
    // Low 16 bits are X, high 16 bits are Y (both signed).
    constexpr explicit Point(int dw)
        : X(static_cast<short>(dw & 0xFFFF)), Y(static_cast<short>((dw >> 16) & 0xFFFF)) {}

    constexpr int GetX() const { return X; }
    constexpr int GetY() const { return Y; }
    void SetX(int v) { X = v; }
    void SetY(int v) { Y = v; }
    // The origin counts as empty, so this can't tell an unset point from a real one at 0,0.
    constexpr bool IsEmpty() const { return X == 0 && Y == 0; }

    // Changes this point in place, unlike Add and operator+. X at INT_MAX moved by 1 stays at
    // INT_MAX.
    void Offset(int dx, int dy) {
        X = Detail::AddSaturated(X, dx);
        Y = Detail::AddSaturated(Y, dy);
    }
    void Offset(Point p) { Offset(p.X, p.Y); }

    // float holds each integer exactly only up to 2^24: 16777217 becomes 16777216.
    constexpr operator PointF() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
    constexpr explicit operator Size() const { return {X, Y}; }

    // Component-wise conversions from PointF. Round rounds halves to even.
    static Point Ceiling(PointF value);
    // By the half-to-even rule 2.5 gives 2 and 3.5 gives 4.
    static Point Round(PointF value);
    static Point Truncate(PointF value);
    // Sums and differences saturate at the limits of int.
    static Point Add(Point pt, Size sz) { return pt + sz; }
    static Point Subtract(Point pt, Size sz) { return pt - sz; }

    friend constexpr Point operator+(Point pt, Size sz) {
        return {Detail::AddSaturated(pt.X, sz.Width), Detail::AddSaturated(pt.Y, sz.Height)};
    }
    friend constexpr Point operator-(Point pt, Size sz) {
        return {Detail::SubtractSaturated(pt.X, sz.Width), Detail::SubtractSaturated(pt.Y, sz.Height)};
    }
    friend constexpr bool operator==(Point a, Point b) { return a.X == b.X && a.Y == b.Y; }
    friend constexpr bool operator!=(Point a, Point b) { return !(a == b); }

    // "{X=1,Y=2}"
    std::string ToString() const;

    static const Point Empty;
};

// inline lets many source files include this definition without a duplicate symbol.
inline constexpr Point Point::Empty{};

}  // namespace System::Drawing
