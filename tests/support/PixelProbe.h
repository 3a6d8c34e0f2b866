#pragma once
// Pixel probes for painted output: compare a bitmap pixel (or any colour)
// with an expected colour, channel by channel within a tolerance. Failures
// are reported at the caller's line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <source_location>
#include <string>

#include "platform/drawing/Bitmap.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Rectangle.h"

namespace Orva::Test {

inline std::string Argb(System::Drawing::Color c) {
    return "ARGB(" + std::to_string(c.GetA()) + ", " + std::to_string(c.GetR()) + ", " + std::to_string(c.GetG()) +
           ", " + std::to_string(c.GetB()) + ")";
}

// Largest channel difference between two colours (alpha included).
inline int ChannelDistance(System::Drawing::Color a, System::Drawing::Color b) {
    int d = std::abs(a.GetA() - b.GetA());
    d = std::max(d, std::abs(a.GetR() - b.GetR()));
    d = std::max(d, std::abs(a.GetG() - b.GetG()));
    return std::max(d, std::abs(a.GetB() - b.GetB()));
}

inline ::testing::AssertionResult ColorNear(System::Drawing::Color actual, System::Drawing::Color expected,
                                            int tolerance) {
    if (ChannelDistance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Argb(actual) << ", expected " << Argb(expected)
                                         << " within " << tolerance;
}

inline void ExpectNear(System::Drawing::Color actual, System::Drawing::Color expected, int tolerance = 0,
                       std::source_location where = std::source_location::current()) {
    auto r = ColorNear(actual, expected, tolerance);
    if (!r) ADD_FAILURE_AT(where.file_name(), int(where.line())) << r.message();
}

inline void ExpectNear(double actual, double expected, double tolerance,
                       std::source_location where = std::source_location::current()) {
    if (std::abs(actual - expected) > tolerance)
        ADD_FAILURE_AT(where.file_name(), int(where.line()))
            << "got " << actual << ", expected " << expected << " within " << tolerance;
}

inline void ExpectPixel(const System::Drawing::Bitmap& bitmap, int x, int y, System::Drawing::Color expected,
                        int tolerance = 0, std::source_location where = std::source_location::current()) {
    auto r = ColorNear(bitmap.GetPixel(x, y), expected, tolerance);
    if (!r) ADD_FAILURE_AT(where.file_name(), int(where.line())) << "pixel (" << x << ", " << y << "): " << r.message();
}

// Whether two bitmaps hold the same pixels, byte for byte; on failure, how
// many differ and the first of them.
inline ::testing::AssertionResult SamePixels(const System::Drawing::Bitmap& actual,
                                             const System::Drawing::Bitmap& expected) {
    if (actual.GetWidth() != expected.GetWidth() || actual.GetHeight() != expected.GetHeight())
        return ::testing::AssertionFailure() << "the sizes differ";
    int differing = 0;
    std::string first;
    for (int y = 0; y < actual.GetHeight(); ++y)
        for (int x = 0; x < actual.GetWidth(); ++x)
            if (actual.GetPixel(x, y) != expected.GetPixel(x, y) && differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + Argb(actual.GetPixel(x, y)) +
                        " instead of " + Argb(expected.GetPixel(x, y));
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ, the first at " << first;
}

// The smallest rectangle holding every pixel of `area` that differs from
// `background` by more than `tolerance` (ink on a plain ground: text, a
// line); empty when there is none.
inline System::Drawing::Rectangle InkBounds(const System::Drawing::Bitmap& bitmap, System::Drawing::Rectangle area,
                                            System::Drawing::Color background, int tolerance = 40) {
    int left = area.X + area.Width, top = area.Y + area.Height, right = area.X - 1, bottom = area.Y - 1;
    for (int y = std::max(0, area.Y); y < std::min(bitmap.GetHeight(), area.Y + area.Height); ++y)
        for (int x = std::max(0, area.X); x < std::min(bitmap.GetWidth(), area.X + area.Width); ++x)
            if (ChannelDistance(bitmap.GetPixel(x, y), background) > tolerance) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < left) return System::Drawing::Rectangle();
    return System::Drawing::Rectangle(left, top, right - left + 1, bottom - top + 1);
}

}  // namespace Orva::Test
