/*
 * Tells whether a pixel format is a concrete one and what a value is called, both by scanning one
 * table, so a row added there makes a format valid and gives it a name together.
 */
#include "platform/drawing/Imaging/PixelFormat.h"

namespace System::Drawing::Imaging {

namespace {
struct Named {
    PixelFormat format;
    const char* name;
};
// Concrete formats only. Flags, Undefined and Max stay out because IsValidPixelFormat accepts
// whatever has a row.
constexpr Named Formats[] = {
    {PixelFormat::Format1bppIndexed, "Format1bppIndexed"},
    {PixelFormat::Format4bppIndexed, "Format4bppIndexed"},
    {PixelFormat::Format8bppIndexed, "Format8bppIndexed"},
    {PixelFormat::Format16bppGrayScale, "Format16bppGrayScale"},
    {PixelFormat::Format16bppRgb555, "Format16bppRgb555"},
    {PixelFormat::Format16bppRgb565, "Format16bppRgb565"},
    {PixelFormat::Format16bppArgb1555, "Format16bppArgb1555"},
    {PixelFormat::Format24bppRgb, "Format24bppRgb"},
    {PixelFormat::Format32bppRgb, "Format32bppRgb"},
    {PixelFormat::Format32bppArgb, "Format32bppArgb"},
    {PixelFormat::Format32bppPArgb, "Format32bppPArgb"},
    {PixelFormat::Format48bppRgb, "Format48bppRgb"},
    {PixelFormat::Format64bppArgb, "Format64bppArgb"},
    {PixelFormat::Format64bppPArgb, "Format64bppPArgb"},
};
}  // namespace

bool IsValidPixelFormat(PixelFormat format) {
    for (const Named& n : Formats)
        if (n.format == format) return true;
    return false;
}

std::string ToString(PixelFormat format) {
    for (const Named& n : Formats)
        if (n.format == format) return n.name;
    switch (format) {
    // DontCare has the same value 0, so it prints as "Undefined" too; a case of its own would be a
    // duplicate label.
    case PixelFormat::Undefined: return "Undefined";
    case PixelFormat::Indexed: return "Indexed";
    case PixelFormat::Gdi: return "Gdi";
    case PixelFormat::Alpha: return "Alpha";
    case PixelFormat::PAlpha: return "PAlpha";
    case PixelFormat::Extended: return "Extended";
    case PixelFormat::Canonical: return "Canonical";
    case PixelFormat::Max: return "Max";
    // Combined flags end up here: Alpha | PAlpha is 0x000C0000 and gives "786432".
    default: return std::to_string(static_cast<int>(format));
    }
}

}  // namespace System::Drawing::Imaging
