/*
 * Integer width and height as a plain value, with the arithmetic in the operators; the named Add
 * and Subtract only forward to them. Sums, differences and integer products run each component
 * through the saturating helpers, so a result stops at the limit of int instead of wrapping.
 * Scaling by a float yields a SizeF, and the way back takes an explicit choice of Ceiling, Round
 * or Truncate.
 */
#pragma once
// A size with integer width and height.
#include <string>

#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/SizeF.h"

namespace System::Drawing {

class Size {
public:
    int Width = 0;
    int Height = 0;

    constexpr Size() = default;
    constexpr Size(int width, int height) : Width(width), Height(height) {}

    constexpr int GetWidth() const { return Width; }
    constexpr int GetHeight() const { return Height; }
    void SetWidth(int v) { Width = v; }
    void SetHeight(int v) { Height = v; }
    // Both components must be zero: Size(0, 5) is not empty.
    constexpr bool IsEmpty() const { return Width == 0 && Height == 0; }

    // Implicit, so a Size can be passed where a SizeF is expected. Large values lose precision:
    // 16777217 becomes 16777216.
    constexpr operator SizeF() const { return {static_cast<float>(Width), static_cast<float>(Height)}; }

    // Component-wise conversions from SizeF. Round rounds halves to even.
    static Size Ceiling(SizeF value);
    static Size Round(SizeF value);
    static Size Truncate(SizeF value);
    // Integer arithmetic saturates at the limits of int.
    static Size Add(Size a, Size b) { return a + b; }
    static Size Subtract(Size a, Size b) { return a - b; }

    friend constexpr Size operator+(Size a, Size b) {
        return {Detail::AddSaturated(a.Width, b.Width), Detail::AddSaturated(a.Height, b.Height)};
    }
    friend constexpr Size operator-(Size a, Size b) {
        return {Detail::SubtractSaturated(a.Width, b.Width), Detail::SubtractSaturated(a.Height, b.Height)};
    }
    friend constexpr Size operator*(Size a, int f) {
        return {Detail::MultiplySaturated(a.Width, f), Detail::MultiplySaturated(a.Height, f)};
    }
    friend constexpr Size operator*(int f, Size a) { return a * f; }
    // Divides in 64 bits because INT_MIN / -1 is 2147483648, which int cannot hold; the result is
    // then clamped to 2147483647. The divisor must not be zero.
    friend constexpr Size operator/(Size a, int f) {
        return {Detail::SaturateToInt(std::int64_t{a.Width} / f), Detail::SaturateToInt(std::int64_t{a.Height} / f)};
    }
    friend constexpr SizeF operator*(Size a, float f) { return {a.Width * f, a.Height * f}; }
    friend constexpr SizeF operator/(Size a, float f) { return {a.Width / f, a.Height / f}; }
    friend constexpr bool operator==(Size a, Size b) { return a.Width == b.Width && a.Height == b.Height; }
    friend constexpr bool operator!=(Size a, Size b) { return !(a == b); }

    // "{Width=1, Height=2}"
    std::string ToString() const;

    static const Size Empty;
};

// Defined after the class because Size is still incomplete inside its own body.
inline constexpr Size Size::Empty{};

}  // namespace System::Drawing
