/*
 * Holds the spacing of four sides as a plain value that can be built, compared, added and
 * subtracted in constant expressions. The sides are independent and may be negative, as nothing
 * here checks their range. Arithmetic goes through the saturating helpers, so extreme values stop
 * at the limits of int instead of overflowing, which is undefined for signed numbers.
 */
#pragma once
// Inner or outer spacing of a control, one value per side.
#include <string>

#include "platform/drawing/Detail/Saturate.h"
#include "platform/drawing/Size.h"

namespace System::Windows::Forms {

struct Padding {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr Padding() = default;
    // Explicit, so a bare int does not turn into a padding by accident.
    constexpr explicit Padding(int all) : Left(all), Top(all), Right(all), Bottom(all) {}
    constexpr Padding(int left, int top, int right, int bottom) : Left(left), Top(top), Right(right), Bottom(bottom) {}

    // -1 when the four sides differ, as the platform reports it.
    constexpr int GetAll() const { return (Left == Top && Left == Right && Left == Bottom) ? Left : -1; }
    constexpr void SetAll(int value) { Left = Top = Right = Bottom = value; }
    constexpr int GetLeft() const { return Left; }
    constexpr int GetTop() const { return Top; }
    constexpr int GetRight() const { return Right; }
    constexpr int GetBottom() const { return Bottom; }
    constexpr void SetLeft(int v) { Left = v; }
    constexpr void SetTop(int v) { Top = v; }
    constexpr void SetRight(int v) { Right = v; }
    constexpr void SetBottom(int v) { Bottom = v; }
    // Sums saturate at the limits of int.
    constexpr int GetHorizontal() const { return System::Drawing::Detail::AddSaturated(Left, Right); }
    constexpr int GetVertical() const { return System::Drawing::Detail::AddSaturated(Top, Bottom); }
    // The total space taken on each axis: sides of 3, 2, 5 and 2 give a width of 8 and a height of
    // 4.
    constexpr System::Drawing::Size GetSize() const { return {GetHorizontal(), GetVertical()}; }

    friend constexpr bool operator==(const Padding& a, const Padding& b) {
        return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
    }
    friend constexpr bool operator!=(const Padding& a, const Padding& b) { return !(a == b); }
    // Works side by side, each one saturating on its own.
    friend constexpr Padding operator+(const Padding& a, const Padding& b) {
        using System::Drawing::Detail::AddSaturated;
        return {AddSaturated(a.Left, b.Left), AddSaturated(a.Top, b.Top), AddSaturated(a.Right, b.Right),
                AddSaturated(a.Bottom, b.Bottom)};
    }
    // A side can become negative: 2 minus 5 gives -3, not 0.
    friend constexpr Padding operator-(const Padding& a, const Padding& b) {
        using System::Drawing::Detail::SubtractSaturated;
        return {SubtractSaturated(a.Left, b.Left), SubtractSaturated(a.Top, b.Top), SubtractSaturated(a.Right, b.Right),
                SubtractSaturated(a.Bottom, b.Bottom)};
    }
    static constexpr Padding Add(const Padding& a, const Padding& b) { return a + b; }
    static constexpr Padding Subtract(const Padding& a, const Padding& b) { return a - b; }

    // "{Left=0,Top=0,Right=0,Bottom=0}"
    std::string ToString() const {
        return "{Left=" + std::to_string(Left) + ",Top=" + std::to_string(Top) + ",Right=" + std::to_string(Right) +
               ",Bottom=" + std::to_string(Bottom) + "}";
    }

    // Only declared here, because the struct is still incomplete at this point and cannot hold a
    // constexpr value of its own type.
    static const Padding Empty;
};

// Inline lets several source files include this header without duplicate definitions.
inline constexpr Padding Padding::Empty{};

}  // namespace System::Windows::Forms
