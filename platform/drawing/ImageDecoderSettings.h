#pragma once
// The limits that image decoding keeps, process-wide and thread-safe. An
// application that loads images from untrusted places can lower them (or
// raise them, within Image::GetMaxPixels()) before it decodes.
//
// Defaults keep one decoded image under 256 MiB: at most 32 Mi pixels
// (128 MiB of ARGB32 pixels) for one frame, 128 MiB for all the frames of an
// animation together, and 96 MiB of working memory for a decoder library
// beyond the pixels it decodes into (3 bytes a pixel at the pixel limit:
// what a progressive JPEG with the usual colour subsampling needs for its
// coefficients).
#include <cstdint>

namespace System::Drawing {

class ImageDecoderSettings {
public:
    static constexpr std::int64_t DefaultMaxPixels = std::int64_t{32} << 20;
    static constexpr std::int64_t DefaultAnimationMemoryBudget = std::int64_t{128} << 20;
    static constexpr std::int64_t DefaultWorkingMemoryLimit = std::int64_t{96} << 20;

    // Largest width * height of a decoded frame; a larger image throws
    // OutOfMemoryException before any pixel memory is allocated. Values
    // outside 1..Image::GetMaxPixels() throw ArgumentOutOfRangeException.
    static std::int64_t GetMaxPixels();
    static void SetMaxPixels(std::int64_t pixels);

    // Bytes that all frames of an animated image may take together (each
    // frame is a full canvas of 4 bytes a pixel, counted as at least 4 KiB).
    // The first frame is always allowed (the pixel limit bounds it); a file
    // whose frames go beyond the budget throws OutOfMemoryException.
    // Negative values throw ArgumentOutOfRangeException.
    static std::int64_t GetAnimationMemoryBudget();
    static void SetAnimationMemoryBudget(std::int64_t bytes);

    // Working memory a decoder library may take beyond the decoded pixels
    // (the JPEG decoder's coefficient buffers, a PNG chunk read whole). An
    // image that needs more throws OutOfMemoryException. At least 1 MiB
    // (smaller values throw ArgumentOutOfRangeException).
    static std::int64_t GetWorkingMemoryLimit();
    static void SetWorkingMemoryLimit(std::int64_t bytes);

    // Back to the defaults.
    static void Reset();
};

}  // namespace System::Drawing
