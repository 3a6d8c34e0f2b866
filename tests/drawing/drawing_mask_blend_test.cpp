// The row blend of an opaque colour through coverage that the coverage-mask
// fills use: the four-at-once form gives the bytes of the one-pixel loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "platform/drawing/Detail/MaskBlend.h"

using System::Drawing::Detail::BlendOpaqueRow;
using System::Drawing::Detail::BlendOpaqueRowScalar;

namespace {

// Blends through both and reports the first pixel that differs.
::testing::AssertionResult SameBlend(const std::vector<std::uint32_t>& dst, const std::vector<std::uint8_t>& coverage,
                                     int start, int n, std::uint32_t pixel) {
    std::vector<std::uint32_t> fast = dst, plain = dst;
    BlendOpaqueRow(fast.data() + start, coverage.data() + start, n, pixel);
    BlendOpaqueRowScalar(plain.data() + start, coverage.data() + start, n, pixel);
    for (std::size_t i = 0; i < dst.size(); ++i)
        if (fast[i] != plain[i])
            return ::testing::AssertionFailure()
                   << "pixel " << i << " (start " << start << ", width " << n << ", coverage "
                   << int(coverage[i]) << "): " << std::hex << fast[i] << " instead of " << plain[i];
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(MaskBlendTest, EveryCoverageOverEveryChannelLevelMatchesTheScalarBlend) {
    // Each coverage value against destination channels running through all
    // levels (and the alpha channel too: a translucent target keeps its own).
    std::vector<std::uint8_t> coverage(256 * 4);
    std::vector<std::uint32_t> dst(coverage.size());
    for (std::uint32_t pixel : {0xff000000u, 0xffffffffu, 0xff7e97b2u, 0xff010203u, 0xfffe80ffu}) {
        for (int shift = 0; shift < 256; shift += 17) {
            for (std::size_t i = 0; i < coverage.size(); ++i) {
                coverage[i] = std::uint8_t(i / 4);
                const std::uint32_t level = std::uint32_t((i * 7 + shift) & 0xff);
                dst[i] = level << 24 | (255 - level) << 16 | ((level * 3) & 0xff) << 8 | level;
            }
            EXPECT_TRUE(SameBlend(dst, coverage, 0, int(coverage.size()), pixel));
        }
    }
}

TEST(MaskBlendTest, RowsOfAnyWidthAndStartMatchTheScalarBlend) {
    // Widths and starts that are not multiples of the vector width, with the
    // runs a shape's mask holds (uncovered, covered, edges) and noise; the
    // pixels around the row stay untouched.
    std::mt19937 random(7);
    for (int pattern = 0; pattern < 4; ++pattern) {
        for (int start = 0; start < 5; ++start) {
            for (int n = 0; n <= 70; ++n) {
                std::vector<std::uint8_t> coverage(std::size_t(start + n + 3));
                std::vector<std::uint32_t> dst(coverage.size());
                for (std::size_t i = 0; i < coverage.size(); ++i) {
                    dst[i] = random();
                    const int at = int(i) - start;
                    switch (pattern) {
                        case 0: coverage[i] = std::uint8_t(random()); break;
                        case 1: coverage[i] = at < 3 || at >= n - 3 ? std::uint8_t(random()) : 0xff; break;
                        case 2: coverage[i] = at % 19 < 16 ? 0 : std::uint8_t(random() | 1); break;
                        default: coverage[i] = at % 23 < 17 ? 0xff : (at % 23 < 20 ? 0 : 0x80); break;
                    }
                }
                EXPECT_TRUE(SameBlend(dst, coverage, start, n, 0xff336699u)) << "pattern " << pattern;
            }
        }
    }
}

TEST(MaskBlendTest, FullAndEmptyCoverageGiveTheColourAndLeaveThePixel) {
    std::vector<std::uint8_t> coverage(37, 0xff);
    for (std::size_t i = 20; i < coverage.size(); ++i) coverage[i] = 0;
    std::vector<std::uint32_t> dst(coverage.size(), 0x80402010u);
    BlendOpaqueRow(dst.data(), coverage.data(), int(dst.size()), 0xffabcdefu);
    for (std::size_t i = 0; i < dst.size(); ++i) EXPECT_EQ(dst[i], i < 20 ? 0xffabcdefu : 0x80402010u) << i;
}
