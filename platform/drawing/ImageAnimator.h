#pragma once
// Plays animated images (several frames along FrameDimension::Time) without
// threads. Time comes from a millisecond clock function, which the forms
// layer sets to its application clock; by default it is the monotonic clock.
//
// Animate registers an image with a handler and starts its timeline at the
// clock's current time. The owner of the loop calls Tick() regularly (for
// example from a 50 ms timer): for every animated image whose due frame has
// changed, Tick calls the image's handlers (typically an Invalidate). The
// handler's owner then calls UpdateFrames(image) before drawing, which makes
// the due frame the image's active frame.
//
// A frame is shown for its delay, but at least MinimumFrameDelay ms (the
// animator's finest step, so 0-delay frames do not spin). An image with loop
// count n > 0 plays n times and then stays on its last frame; 0 loops for
// ever. Images are held weakly: a destroyed image drops out by itself.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/drawing/Image.h"

namespace System::Drawing {

class ImageAnimator {
public:
    using Clock = std::function<std::int64_t()>;
    using FrameChangedHandler = std::function<void()>;

    static constexpr int MinimumFrameDelay = 50;

    // True when the image has more than one Time frame.
    static bool CanAnimate(const std::shared_ptr<Image>& image);

    // Starts animating (a non-animatable or null image is ignored and 0 is
    // returned); returns a cookie for StopAnimate. Animating an image that is
    // already animated adds the handler and keeps its timeline.
    static std::uint64_t Animate(const std::shared_ptr<Image>& image, FrameChangedHandler onFrameChanged);
    // Removes one handler (by its cookie); the image stops when none is left.
    static void StopAnimate(const std::shared_ptr<Image>& image, std::uint64_t cookie);
    // Removes the image with all its handlers.
    static void StopAnimate(const std::shared_ptr<Image>& image);
    static bool IsAnimating(const std::shared_ptr<Image>& image);

    // Selects the frame due at the clock's time (or at nowMs) as the image's
    // active frame. Does nothing for an image that is not being animated.
    static void UpdateFrames(const std::shared_ptr<Image>& image);
    static void UpdateFrames(const std::shared_ptr<Image>& image, std::int64_t nowMs);
    // The same for every animated image.
    static void UpdateFrames();

    // Calls the handlers of every animated image whose due frame differs
    // from the one last reported. Handlers may call Animate/StopAnimate.
    static void Tick();
    static void Tick(std::int64_t nowMs);

    // The frame due elapsedMs after the start of the image's timeline,
    // following the delays and the loop count (for drawing code that keeps
    // its own timeline).
    static int FrameAt(const Image& image, std::int64_t elapsedMs);

    // Replaces the clock; an empty function restores the monotonic clock.
    static void SetClock(Clock clock);
    static std::int64_t Now();
};

}  // namespace System::Drawing
