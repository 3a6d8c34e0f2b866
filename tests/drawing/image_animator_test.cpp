// The thread-free image animator, driven by an explicit clock.
#include <gtest/gtest.h>

#include "image_test_support.h"
#include "platform/drawing/Bitmap.h"
#include "platform/drawing/ImageAnimator.h"

using namespace System::Drawing;
using namespace ImageTest;
using Imaging::FrameDimension;

namespace {

// Three frames of 100 ms, 200 ms and 0 ms (shown for the minimum 50 ms).
std::shared_ptr<Image> ThreeFrames(int loopCount) {
    std::vector<GifFrame> frames;
    for (int i = 0; i < 3; ++i) {
        GifFrame f;
        f.width = f.height = 1;
        // The single pixel uses palette entry i, so its colour (red, green or blue) tells which
        // frame is selected.
        f.indices = {GifPixelType(i)};
        // GIF delays are in hundredths of a second, so 10 means 100 ms.
        f.delayCs = i == 0 ? 10 : i == 1 ? 20 : 0;
        frames.push_back(f);
    }
    return Image::FromStream(MakeGif(1, 1, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}, frames, loopCount));
}

class ImageAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock reads the member on each call, so a test moves time forward just by changing
        // now.
        ImageAnimator::SetClock([this] { return now; });
    }
    // The clock captures this fixture, which is destroyed after each test. Left in place, it would
    // read a dead object.
    void TearDown() override { ImageAnimator::SetClock({}); }
    std::int64_t now = 1000;
};

}  // namespace

TEST_F(ImageAnimatorTest, FrameTimelineFollowsDelaysAndLoopCount) {
    auto forever = ThreeFrames(0);
    auto twice = ThreeFrames(2);
    struct Case {
        std::int64_t elapsed;
        int frame;       // looping for ever
        int frameTwice;  // playing twice
    };
    // One pass lasts 100 + 200 + 50 = 350 ms.
    const Case cases[] = {{0, 0, 0},     {99, 0, 0},    {100, 1, 1},   {299, 1, 1}, {300, 2, 2},
                          {349, 2, 2},   {350, 0, 0},   {650, 2, 2},   {700, 0, 2}, {10000, 1, 2},
                          {-5, 0, 0}};
    // The frame depends on the time within the pass: 10000 is 28 passes plus 200 ms, so frame 1.
    // After two passes, at 700 ms, the endless image is back at frame 0 while the limited one
    // rests on its last frame. A negative time counts as the start.
    for (const Case& c : cases) {
        EXPECT_EQ(ImageAnimator::FrameAt(*forever, c.elapsed), c.frame) << c.elapsed;
        EXPECT_EQ(ImageAnimator::FrameAt(*twice, c.elapsed), c.frameTwice) << c.elapsed;
    }
}

TEST_F(ImageAnimatorTest, TickReportsChangesAndUpdateFramesSelectsTheDueFrame) {
    auto image = ThreeFrames(0);
    auto still = std::shared_ptr<Image>(std::make_shared<Bitmap>(2, 2));
    EXPECT_TRUE(ImageAnimator::CanAnimate(image));
    EXPECT_FALSE(ImageAnimator::CanAnimate(still));
    EXPECT_FALSE(ImageAnimator::CanAnimate(nullptr));
    // An image that cannot be animated is not registered; the cookie 0 says so, which is why a
    // real cookie must differ from 0.
    EXPECT_EQ(ImageAnimator::Animate(still, [] {}), 0u);

    int changes = 0;
    const auto cookie = ImageAnimator::Animate(image, [&] { ++changes; });
    ASSERT_NE(cookie, 0u);
    EXPECT_TRUE(ImageAnimator::IsAnimating(image));

    now += 50;
    ImageAnimator::Tick();
    EXPECT_EQ(changes, 0);
    now += 60;  // 110 ms: frame 1 is due
    ImageAnimator::Tick();
    ImageAnimator::Tick();  // reported once only
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(image->GetActiveFrame(), 0);  // Tick only reports
    ImageAnimator::UpdateFrames(image);
    EXPECT_EQ(image->GetActiveFrame(), 1);
    EXPECT_TRUE(PixelIs(dynamic_cast<Bitmap&>(*image), 0, 0, 255, 0, 255, 0));

    // The second argument is a point on the clock's scale, not an elapsed time: 320 ms after the
    // start at 1000, within frame 2 (300 to 349). It is used instead of now, which is still 1110.
    ImageAnimator::UpdateFrames(image, 1000 + 320);
    EXPECT_EQ(image->GetActiveFrame(), 2);

    ImageAnimator::StopAnimate(image, cookie);
    EXPECT_FALSE(ImageAnimator::IsAnimating(image));
    // The elapsed time is now 1110 ms, three passes plus 60 ms, so a running animation would go
    // back to frame 0. Staying at frame 2 shows that the stop took effect.
    now += 1000;
    ImageAnimator::Tick();
    ImageAnimator::UpdateFrames(image);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(image->GetActiveFrame(), 2);  // untouched once stopped
}

TEST_F(ImageAnimatorTest, HandlersMayStopTheAnimationAndDestroyedImagesDropOut) {
    auto image = ThreeFrames(0);
    int calls = 0;
    ImageAnimator::Animate(image, [&] {
        ++calls;
        // The handler removes its own entry while Tick is still calling handlers, so Tick has to
        // cope with its list changing under it. At 300 ms frame 2 is due, and a second call would
        // show that the entry survived.
        ImageAnimator::StopAnimate(image);
    });
    now += 150;
    ImageAnimator::Tick();
    now += 150;
    ImageAnimator::Tick();
    EXPECT_EQ(calls, 1);

    int other = 0;
    auto temporary = ThreeFrames(0);
    ImageAnimator::Animate(temporary, [&] { ++other; });
    // Drops the test's only reference without calling StopAnimate. Were the entry still alive,
    // frame 1 would be due at 150 ms and the handler would run.
    temporary.reset();
    now += 150;
    ImageAnimator::Tick();
    EXPECT_EQ(other, 0);
}
