#pragma once
// Saturating integer arithmetic for geometry: a sum, difference or product
// that leaves the range of int is clamped to INT_MIN or INT_MAX instead of
// overflowing (undefined behaviour in C++). A float or double outside the
// range is clamped the same way and NaN becomes 0.
#include <cmath>
#include <cstdint>
#include <limits>

namespace System::Drawing::Detail {

constexpr int SaturateToInt(std::int64_t v) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : (v > hi ? hi : v));
}

constexpr int SaturateToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

constexpr int AddSaturated(int a, int b) { return SaturateToInt(std::int64_t{a} + b); }
constexpr int SubtractSaturated(int a, int b) { return SaturateToInt(std::int64_t{a} - b); }
constexpr int MultiplySaturated(int a, int b) { return SaturateToInt(std::int64_t{a} * b); }

}  // namespace System::Drawing::Detail
