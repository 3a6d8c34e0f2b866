/*
 * Keeps one list of animated images and works out from elapsed time which frame each should show.
 * Animate records a start time and a handler, Tick tells handlers that the due frame has moved on,
 * and UpdateFrames makes that frame active on the image. Tick selects no frame itself; both get
 * the frame from FrameAt and the entry's start time. The list has no lock, so calls must stay on
 * one thread.
 */
#include "platform/drawing/ImageAnimator.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace System::Drawing {

namespace {

struct Entry {
    std::weak_ptr<Image> image;
    // Compared as an address only, not followed. Entries of destroyed images must be pruned before
    // a comparison, since a new image may be allocated at an old address.
    const Image* key = nullptr;
    std::int64_t startMs = 0;
    // Starts at 0 because the timeline starts on frame 0, so handlers are first called when
    // another frame falls due.
    int lastReported = 0;
    std::vector<std::pair<std::uint64_t, ImageAnimator::FrameChangedHandler>> handlers;
};

// The animator lives on the user-interface thread, like everything that draws.
struct State {
    std::vector<Entry> entries;
    std::uint64_t nextCookie = 1;
    ImageAnimator::Clock clock;
};

State& GetState() {
    static State state;
    return state;
}

void Prune(State& state) {
    std::erase_if(state.entries, [](const Entry& e) { return e.image.expired() || e.handlers.empty(); });
}

// The pointer leads into the vector, so it holds only until an entry is added or erased; a further
// Prune can invalidate it.
Entry* Find(State& state, const Image* key) {
    Prune(state);
    for (Entry& e : state.entries)
        if (e.key == key) return &e;
    return nullptr;
}

std::int64_t SteadyNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool ImageAnimator::CanAnimate(const std::shared_ptr<Image>& image) {
    if (!image || image->IsDisposed()) return false;
    // The frame count is tested first, so front() is read only for an image with several frames.
    return image->GetFrameCount(Imaging::FrameDimension::Time()) > 1 &&
           image->GetFrameDimensionsList().front() == Imaging::FrameDimension::Time();
}

std::uint64_t ImageAnimator::Animate(const std::shared_ptr<Image>& image, FrameChangedHandler onFrameChanged) {
    if (!CanAnimate(image)) return 0;
    State& state = GetState();
    Entry* entry = Find(state, image.get());
    if (!entry) {
        Entry e;
        e.image = image;
        e.key = image.get();
        e.startMs = Now();
        e.lastReported = 0;
        // The entry has no handler yet and would count as stopped, so nothing may prune between
        // here and the emplace_back below.
        state.entries.push_back(std::move(e));
        entry = &state.entries.back();
    }
    // Cookies start at 1, which leaves 0 to mean that nothing was started.
    const std::uint64_t cookie = state.nextCookie++;
    entry->handlers.emplace_back(cookie, std::move(onFrameChanged));
    return cookie;
}

void ImageAnimator::StopAnimate(const std::shared_ptr<Image>& image, std::uint64_t cookie) {
    if (!image) return;
    State& state = GetState();
    if (Entry* entry = Find(state, image.get()))
        std::erase_if(entry->handlers, [cookie](const auto& h) { return h.first == cookie; });
    // Drops the entry at once if that was its last handler. A later Animate then begins a new
    // timeline at frame 0.
    Prune(state);
}

void ImageAnimator::StopAnimate(const std::shared_ptr<Image>& image) {
    if (!image) return;
    State& state = GetState();
    if (Entry* entry = Find(state, image.get())) entry->handlers.clear();
    Prune(state);
}

bool ImageAnimator::IsAnimating(const std::shared_ptr<Image>& image) {
    return image && Find(GetState(), image.get()) != nullptr;
}

// With delays 100, 20 and 200 the frames show for 100, 50 and 200 ms, 350 in total. At 480 ms the
// remainder is 130; taking off 100 leaves 30, which is below 50, so frame 1 is due. With a loop
// count of 2, frame 2 stays from 700 ms on.
int ImageAnimator::FrameAt(const Image& image, std::int64_t elapsedMs) {
    const int count = image.GetFrameCount(Imaging::FrameDimension::Time());
    if (count <= 1 || elapsedMs <= 0) return 0;
    const std::vector<int>& delays = image.GetFrameDelays();
    auto shown = [&](int i) {
        // A frame without an entry in the list counts as delay 0 and is raised to the minimum.
        // That also keeps total above zero for the modulo below.
        const int d = static_cast<std::size_t>(i) < delays.size() ? delays[static_cast<std::size_t>(i)] : 0;
        return static_cast<std::int64_t>(std::max(d, MinimumFrameDelay));
    };
    std::int64_t total = 0;
    for (int i = 0; i < count; ++i) total += shown(i);
    const int loops = image.GetLoopCount();
    if (loops > 0 && elapsedMs >= total * loops) return count - 1;
    std::int64_t t = elapsedMs % total;
    for (int i = 0; i < count; ++i) {
        if (t < shown(i)) return i;
        t -= shown(i);
    }
    return count - 1;
}

void ImageAnimator::UpdateFrames(const std::shared_ptr<Image>& image) { UpdateFrames(image, Now()); }

void ImageAnimator::UpdateFrames(const std::shared_ptr<Image>& image, std::int64_t nowMs) {
    if (!image) return;
    Entry* entry = Find(GetState(), image.get());
    if (!entry || image->IsDisposed()) return;
    const int frame = FrameAt(*image, nowMs - entry->startMs);
    if (image->GetActiveFrame() != frame) image->SelectActiveFrame(Imaging::FrameDimension::Time(), frame);
}

void ImageAnimator::UpdateFrames() {
    const std::int64_t now = Now();
    State& state = GetState();
    Prune(state);
    // UpdateFrames prunes the entries through Find, so the loop must not walk them directly. The
    // strong references also keep the images alive meanwhile, and one time reading serves them
    // all.
    std::vector<std::shared_ptr<Image>> images;
    for (Entry& e : state.entries)
        if (auto image = e.image.lock()) images.push_back(std::move(image));
    for (const auto& image : images) UpdateFrames(image, now);
}

void ImageAnimator::Tick() { Tick(Now()); }

void ImageAnimator::Tick(std::int64_t nowMs) {
    State& state = GetState();
    Prune(state);
    // Collect first: handlers may start or stop animations.
    std::vector<FrameChangedHandler> due;
    // Holds the reported images until their handlers have returned.
    std::vector<std::shared_ptr<Image>> keepAlive;
    for (Entry& e : state.entries) {
        auto image = e.image.lock();
        if (!image || image->IsDisposed()) continue;
        const int frame = FrameAt(*image, nowMs - e.startMs);
        // Only a difference counts: frames skipped between two ticks give one report, and wrapping
        // from the last frame back to 0 is reported too.
        if (frame == e.lastReported) continue;
        e.lastReported = frame;
        for (const auto& h : e.handlers)
            if (h.second) due.push_back(h.second);
        keepAlive.push_back(std::move(image));
    }
    for (const auto& handler : due) handler();
}

// Start times already recorded are not converted, so a new clock should be set before images are
// animated.
void ImageAnimator::SetClock(Clock clock) { GetState().clock = std::move(clock); }

std::int64_t ImageAnimator::Now() {
    State& state = GetState();
    return state.clock ? state.clock() : SteadyNow();
}

}  // namespace System::Drawing
