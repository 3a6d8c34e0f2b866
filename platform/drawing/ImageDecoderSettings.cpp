/*
 * Holds three process-wide decoding limits, each in its own atomic that the getters read and the
 * setters replace. A setter checks the range before it stores, so a rejected value leaves the
 * previous limit in force. Relaxed order gives whole values but no order between the limits: a
 * reader running beside Reset may see one new limit and one old.
 */
#include "platform/drawing/ImageDecoderSettings.h"

#include <atomic>

#include "platform/drawing/Image.h"
#include "platform/system/Exception.h"

namespace System::Drawing {
namespace {
std::atomic<std::int64_t> maxPixels{ImageDecoderSettings::DefaultMaxPixels};
std::atomic<std::int64_t> animationBudget{ImageDecoderSettings::DefaultAnimationMemoryBudget};
std::atomic<std::int64_t> workingLimit{ImageDecoderSettings::DefaultWorkingMemoryLimit};
}  // namespace

std::int64_t ImageDecoderSettings::GetMaxPixels() { return maxPixels.load(std::memory_order_relaxed); }

void ImageDecoderSettings::SetMaxPixels(std::int64_t pixels) {
    // Both ends are allowed, and the upper one is the ceiling that Image itself reports.
    if (pixels < 1 || pixels > Image::GetMaxPixels()) throw ArgumentOutOfRangeException("pixels");
    maxPixels.store(pixels, std::memory_order_relaxed);
}

std::int64_t ImageDecoderSettings::GetAnimationMemoryBudget() {
    return animationBudget.load(std::memory_order_relaxed);
}

void ImageDecoderSettings::SetAnimationMemoryBudget(std::int64_t bytes) {
    // Zero is accepted here, unlike for the pixel limit.
    if (bytes < 0) throw ArgumentOutOfRangeException("bytes");
    animationBudget.store(bytes, std::memory_order_relaxed);
}

std::int64_t ImageDecoderSettings::GetWorkingMemoryLimit() { return workingLimit.load(std::memory_order_relaxed); }

void ImageDecoderSettings::SetWorkingMemoryLimit(std::int64_t bytes) {
    // 1048576 bytes pass; 1048575 throw.
    if (bytes < (std::int64_t{1} << 20)) throw ArgumentOutOfRangeException("bytes");
    workingLimit.store(bytes, std::memory_order_relaxed);
}

void ImageDecoderSettings::Reset() {
    maxPixels.store(DefaultMaxPixels, std::memory_order_relaxed);
    animationBudget.store(DefaultAnimationMemoryBudget, std::memory_order_relaxed);
    workingLimit.store(DefaultWorkingMemoryLimit, std::memory_order_relaxed);
}

}  // namespace System::Drawing
