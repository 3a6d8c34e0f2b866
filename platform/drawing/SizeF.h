/*
 * Floating-point width and height as a plain value with component-wise operators. Nothing is
 * clamped or rounded, so an overflowing product becomes infinity, not the largest float. Add and
 * Subtract forward to the operators.
 */
#pragma once
// A size with single-precision width and height.
#include <string>

namespace System::Drawing {

// A declaration is enough here, since ToPointF only names PointF as its return type.
class PointF;

class SizeF {
public:
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr SizeF() = default;
    constexpr SizeF(float width, float height) : Width(width), Height(height) {}

    constexpr float GetWidth() const { return Width; }
    constexpr float GetHeight() const { return Height; }
    void SetWidth(float v) { Width = v; }
    void SetHeight(float v) { Height = v; }
    constexpr bool IsEmpty() const { return Width == 0.0f && Height == 0.0f; }

    PointF ToPointF() const;

    friend constexpr SizeF operator+(SizeF a, SizeF b) { return {a.Width + b.Width, a.Height + b.Height}; }
    friend constexpr SizeF operator-(SizeF a, SizeF b) { return {a.Width - b.Width, a.Height - b.Height}; }
    friend constexpr SizeF operator*(SizeF a, float f) { return {a.Width * f, a.Height * f}; }
    friend constexpr SizeF operator*(float f, SizeF a) { return {a.Width * f, a.Height * f}; }
    friend constexpr SizeF operator/(SizeF a, float f) { return {a.Width / f, a.Height / f}; }
    // Exact comparison without tolerance: sizes that differ by a rounding error are unequal, and a
    // NaN component makes a size unequal even to itself.
    friend constexpr bool operator==(SizeF a, SizeF b) { return a.Width == b.Width && a.Height == b.Height; }
    friend constexpr bool operator!=(SizeF a, SizeF b) { return !(a == b); }

    static SizeF Add(SizeF a, SizeF b) { return a + b; }
    static SizeF Subtract(SizeF a, SizeF b) { return a - b; }

    // "{Width=1.5, Height=2}"
    std::string ToString() const;

    static const SizeF Empty;
};

inline constexpr SizeF SizeF::Empty{};

}  // namespace System::Drawing
