#pragma once
// Blending an opaque colour into 32-bit pixels through A8 coverage, one row
// at a time, with the rounding of Cairo's direct opaque fill: each channel
// becomes src * a + dst * (255 - a), both products rounded with +0x7f and
// divided by 255 the way pixman's 8-bit multiply does, the sum saturated
// at 255. A coverage of 255 leaves the colour, 0 leaves the pixel.
//
// BlendOpaqueRow is the one Graphics uses: on x86-64 it works on four
// pixels at once with SSE2 (baseline there), elsewhere it is the scalar
// loop. Both give the same bytes; BlendOpaqueRowScalar is kept callable so
// that tests can hold the two against each other.
#include <cstdint>

namespace System::Drawing::Detail {

// Blends `pixel` (0xAARRGGBB, alpha 0xff) into dst[0..n) through
// coverage[0..n).
void BlendOpaqueRow(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t pixel);
void BlendOpaqueRowScalar(std::uint32_t* dst, const std::uint8_t* coverage, int n, std::uint32_t pixel);

}  // namespace System::Drawing::Detail
