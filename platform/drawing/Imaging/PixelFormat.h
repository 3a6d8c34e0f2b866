#pragma once
// Pixel formats of an image, with the platform's numeric values: the low byte
// is an index, bits 8..15 the bits per pixel, and the high bits flags.
// Every image here is held in memory as premultiplied 32-bit ARGB whatever
// its format says; the format records what the image was made or loaded as
// and decides whether it has an alpha channel or a palette.
#include <string>

namespace System::Drawing::Imaging {

enum class PixelFormat : int {
    Indexed = 0x00010000,
    Gdi = 0x00020000,
    Alpha = 0x00040000,
    PAlpha = 0x00080000,
    Extended = 0x00100000,
    Canonical = 0x00200000,
    Undefined = 0,
    DontCare = 0,
    Format1bppIndexed = 0x00030101,
    Format4bppIndexed = 0x00030402,
    Format8bppIndexed = 0x00030803,
    Format16bppGrayScale = 0x00101004,
    Format16bppRgb555 = 0x00021005,
    Format16bppRgb565 = 0x00021006,
    Format16bppArgb1555 = 0x00061007,
    Format24bppRgb = 0x00021808,
    Format32bppRgb = 0x00022009,
    Format32bppArgb = 0x0026200A,
    Format32bppPArgb = 0x000E200B,
    Format48bppRgb = 0x0010300C,
    Format64bppArgb = 0x0034400D,
    Format64bppPArgb = 0x001C400E,
    Max = 0x0000000F,
};

// Bits per pixel of a format (0 for Undefined and the flag values).
constexpr int GetPixelFormatSize(PixelFormat format) {
    return (static_cast<int>(format) >> 8) & 0xFF;
}
constexpr bool IsAlphaPixelFormat(PixelFormat format) {
    return (static_cast<int>(format) & static_cast<int>(PixelFormat::Alpha)) != 0;
}
constexpr bool IsIndexedPixelFormat(PixelFormat format) {
    return (static_cast<int>(format) & static_cast<int>(PixelFormat::Indexed)) != 0;
}
// True for the formats a bitmap can be created in (the concrete FormatN values).
bool IsValidPixelFormat(PixelFormat format);
// The value's name, "Format32bppArgb"; the number as text for other values.
std::string ToString(PixelFormat format);

}  // namespace System::Drawing::Imaging
