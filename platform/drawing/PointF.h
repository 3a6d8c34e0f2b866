/*
 * Holds a position in floats and shifts it by a SizeF with plain float arithmetic, without
 * rounding to whole pixels or clamping.
 */
#pragma once
// A point with single-precision coordinates.
#include <string>

#include "platform/drawing/SizeF.h"

namespace System::Drawing {

class PointF {
public:
    float X = 0.0f;
    float Y = 0.0f;

    constexpr PointF() = default;
    constexpr PointF(float x, float y) : X(x), Y(y) {}

    constexpr float GetX() const { return X; }
    constexpr float GetY() const { return Y; }
    void SetX(float v) { X = v; }
    void SetY(float v) { Y = v; }
    // Negative zero passes as zero; a NaN coordinate doesn't.
    constexpr bool IsEmpty() const { return X == 0.0f && Y == 0.0f; }

    static PointF Add(PointF pt, SizeF sz) { return {pt.X + sz.Width, pt.Y + sz.Height}; }
    static PointF Subtract(PointF pt, SizeF sz) { return {pt.X - sz.Width, pt.Y - sz.Height}; }

    friend constexpr PointF operator+(PointF pt, SizeF sz) { return {pt.X + sz.Width, pt.Y + sz.Height}; }
    friend constexpr PointF operator-(PointF pt, SizeF sz) { return {pt.X - sz.Width, pt.Y - sz.Height}; }
    // Compares exactly, with no tolerance, so results of different calculations may differ in the
    // last bit. A point with a NaN coordinate isn't equal even to itself.
    friend constexpr bool operator==(PointF a, PointF b) { return a.X == b.X && a.Y == b.Y; }
    friend constexpr bool operator!=(PointF a, PointF b) { return !(a == b); }

    // "{X=1.5, Y=2}"
    std::string ToString() const;

    // Only declared here, because the class is incomplete until its closing brace.
    static const PointF Empty;
};

inline constexpr PointF PointF::Empty{};

}  // namespace System::Drawing
