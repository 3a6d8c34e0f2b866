#pragma once
// A decimal number: a 96-bit unsigned magnitude, a sign and a scale of 0 to
// 28 decimal places, value = (-1)^sign * magnitude / 10^scale. Exact for
// every decimal text of up to 28-29 significant digits, so 0.1 + 0.2 is 0.3.
//
//     Decimal a = Decimal::Parse("12.50");      // keeps its scale: "12.50"
//     Decimal b = a * Decimal(3) / Decimal(4);  // 9.375
//     int n = b.ToInt32();                      // 9 (toward zero)
//
// Equality and ordering compare values (1.0 == 1.00); ToString keeps the
// scale ("1.00"). Results that need more than 28 places or 96 bits are
// rounded to even at the last place that fits; a result whose integer part
// does not fit throws OverflowException, a division by zero
// DivideByZeroException. Text is invariant: optional sign, digits, an
// optional '.' with digits and an optional exponent ("1.5e3").
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/Exception.h"

namespace System {

class DivideByZeroException : public SystemException {
public:
    DivideByZeroException() : SystemException("Attempted to divide by zero.") {}
    using SystemException::SystemException;
};

class Decimal {
public:
    using Magnitude = unsigned __int128;  // only the low 96 bits are ever used

    static constexpr int MaxScale = 28;

    constexpr Decimal() noexcept = default;
    constexpr Decimal(int value) noexcept : Decimal(static_cast<long long>(value)) {}
    constexpr Decimal(long value) noexcept : Decimal(static_cast<long long>(value)) {}
    constexpr Decimal(long long value) noexcept
        : mag_(value < 0 ? Magnitude(0) - Magnitude(static_cast<unsigned long long>(value))
                         : Magnitude(static_cast<unsigned long long>(value))),
          negative_(value < 0) {
        mag_ &= Magnitude(~0ULL);  // -(2^63) fits in 64 bits as well
    }
    constexpr Decimal(unsigned int value) noexcept : mag_(value) {}
    constexpr Decimal(unsigned long value) noexcept : mag_(value) {}
    constexpr Decimal(unsigned long long value) noexcept : mag_(value) {}
    // Rounded to 15 significant digits, as the platform converts a double, so
    // Decimal(0.1) is exactly 0.1. NaN, infinities and magnitudes of 7.9e28
    // or more throw OverflowException.
    explicit Decimal(double value);
    explicit Decimal(float value) : Decimal(static_cast<double>(value)) {}
    // From the parts; throws ArgumentOutOfRangeException when the magnitude
    // needs more than 96 bits or the scale is outside 0..28.
    Decimal(Magnitude magnitude, int scale, bool negative);

    // Throws FormatException naming the text for a malformed text and
    // OverflowException for a value out of range; digits past the 28th place
    // are rounded to even.
    static Decimal Parse(std::string_view text);
    static bool TryParse(std::string_view text, Decimal& result) noexcept;

    // The shortest text that keeps the scale: "-12.50", "0", "0.001".
    std::string ToString() const;
    double ToDouble() const noexcept;
    float ToSingle() const noexcept { return static_cast<float>(ToDouble()); }
    // Truncated toward zero; OverflowException when out of range.
    int ToInt32() const;
    long long ToInt64() const;

    Magnitude GetMagnitude() const noexcept { return mag_; }
    int GetScale() const noexcept { return scale_; }
    // True for a value below zero (a zero is never negative).
    bool IsNegative() const noexcept { return negative_ && mag_ != 0; }
    bool IsZero() const noexcept { return mag_ == 0; }

    Decimal operator-() const noexcept;
    Decimal operator+() const noexcept { return *this; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    // a - b * Truncate(a / b), with the sign of a.
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
        int c = Compare(a, b);
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
    // -1, 0 or 1.
    static int Compare(const Decimal& a, const Decimal& b) noexcept;

    // Rounds to `decimals` places (0..28), half to even; ArgumentOutOfRangeException otherwise.
    static Decimal Round(const Decimal& d, int decimals = 0);
    // Rounds half away from zero.
    static Decimal RoundAwayFromZero(const Decimal& d, int decimals = 0);
    static Decimal Truncate(const Decimal& d);
    static Decimal Floor(const Decimal& d);
    static Decimal Ceiling(const Decimal& d);
    static Decimal Abs(const Decimal& d) noexcept;
    // The same value without trailing zeros after the point ("1.500" -> "1.5").
    static Decimal Normalize(const Decimal& d) noexcept;

    std::size_t GetHashCode() const noexcept;

    static const Decimal Zero;
    static const Decimal One;
    static const Decimal MinusOne;
    static const Decimal MaxValue;  // 79228162514264337593543950335
    static const Decimal MinValue;  // -79228162514264337593543950335

private:
    Magnitude mag_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

inline constexpr Decimal Decimal::Zero{};
inline constexpr Decimal Decimal::One{1};
inline constexpr Decimal Decimal::MinusOne{-1};

}  // namespace System

template <>
struct std::hash<System::Decimal> {
    std::size_t operator()(const System::Decimal& d) const noexcept { return d.GetHashCode(); }
};
