/*
 * Drives a thread's user-interface loop by taking queued functions, timers and paint hooks in a
 * fixed order and sleeping on the event source when none is pending. One mutex guards the queue,
 * timers, hook list and source. Callbacks run after it is released, so they may post work, change
 * timers or start a nested loop. The exit flag is shared by nested loops, and RunUntil clears it
 * on entry and after a normal end. A process-wide registry lets ExitAll reach the dispatchers of
 * other threads.
 */
#include "platform/forms/Dispatcher.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <limits>
#include <string>

#include "platform/forms/Clock.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

// ---- HeadlessEventSource ----------------------------------------------------

void HeadlessEventSource::WaitForEvents(int timeoutMs) {
    std::unique_lock lock(mutex_);
    if (timeoutMs < 0) {
        // Testing the flag rather than the bare notification ignores spurious wake-ups and returns
        // at once when Wake came first.
        cv_.wait(lock, [this] { return woken_; });
    } else if (timeoutMs > 0) {
        cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return woken_; });
    }
    // Consumes the wake-up, also after a pure poll; several Wake calls before this point count as
    // one.
    woken_ = false;
}

void HeadlessEventSource::Wake() {
    {
        // Setting the flag under the mutex keeps a wake-up from slipping between the waiter's test
        // and its sleep.
        std::lock_guard lock(mutex_);
        woken_ = true;
    }
    cv_.notify_all();
}

// ---- Registry of live dispatchers (for ExitAll) ---------------------------

namespace {

std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::vector<Dispatcher*>& Registry() {
    static std::vector<Dispatcher*> list;
    return list;
}

// Holds the thread's own reference, so the dispatcher lives at least until the thread ends, and
// longer if others share it.
thread_local std::shared_ptr<Dispatcher> t_current;

// The handle table queues the messages of a handle on the dispatcher of the
// thread that registered it.
const bool g_queueProviderInstalled = [] {
    System::Native::IThreadQueue::SetProvider(
        [] { return std::shared_ptr<System::Native::IThreadQueue>(Dispatcher::CurrentShared()); });
    return true;
}();

// Decrements a counter when a loop leaves, also by an exception.
struct DepthGuard {
    std::atomic<int>& depth;
    explicit DepthGuard(std::atomic<int>& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};

}  // namespace

// Must be constructed on the thread it will serve, because that thread's id is what CheckAccess
// compares against.
Dispatcher::Dispatcher(CreateKey) : thread_(std::this_thread::get_id()), source_(std::make_shared<HeadlessEventSource>()) {
    std::lock_guard lock(RegistryMutex());
    Registry().push_back(this);
}

Dispatcher::~Dispatcher() {
    std::lock_guard lock(RegistryMutex());
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::shared_ptr<Dispatcher> Dispatcher::CurrentShared() {
    if (!t_current) t_current = std::make_shared<Dispatcher>(CreateKey{});
    return t_current;
}

Dispatcher& Dispatcher::Current() { return *CurrentShared(); }

void Dispatcher::ExitAll() {
    // Held for the whole walk: a dispatcher being destroyed waits for this mutex before
    // unregistering, so the listed pointers stay valid.
    std::lock_guard lock(RegistryMutex());
    for (Dispatcher* d : Registry()) d->ExitLoop();
}

// ---- Posted work ----------------------------------------------------------

void Dispatcher::BeginInvoke(std::function<void()> fn) {
    if (!fn) throw ArgumentNullException("fn");
    std::shared_ptr<IEventSource> source;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(fn));
        // The copy keeps the source alive if SetEventSource replaces it before Wake is called
        // outside the lock.
        source = source_;
    }
    source->Wake();
}

std::size_t Dispatcher::GetPendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void Dispatcher::RunPosted(bool snapshot) {
    std::size_t budget = std::numeric_limits<std::size_t>::max();
    if (snapshot) {
        std::lock_guard lock(mutex_);
        // With three items queued, a fourth posted by one of them waits for the next turn, so
        // timers and painting are not held back by work that keeps posting.
        budget = queue_.size();
    }
    while (budget-- > 0) {
        // The flag counts only while a loop runs; one left by an ExitLoop outside a loop does not
        // stop DoEvents.
        if (runDepth_.load() > 0 && exitRequested_.load()) return;
        std::function<void()> fn;
        {
            std::lock_guard lock(mutex_);
            if (queue_.empty()) return;
            // Removed before it runs, so an item that throws or starts a nested loop is not run a
            // second time.
            fn = std::move(queue_.front());
            queue_.pop_front();
        }
        fn();
    }
}

// ---- Timers -----------------------------------------------------------------

Dispatcher::TimerId Dispatcher::AddTimer(int intervalMs, std::function<void()> callback) {
    // An interval of 0 would leave the timer due after re-arming, and RunDueTimers would never
    // finish.
    if (intervalMs < 1)
        throw ArgumentOutOfRangeException("intervalMs", "The timer interval must be at least 1 millisecond.");
    if (!callback) throw ArgumentNullException("callback");
    std::lock_guard lock(mutex_);
    TimerEntry entry;
    entry.interval = intervalMs;
    entry.due = Clock::NowMs() + intervalMs;
    entry.seq = nextSeq_++;
    entry.callback = std::make_shared<std::function<void()>>(std::move(callback));
    const TimerId id = nextTimer_++;
    timers_.emplace(id, std::move(entry));
    return id;
}

bool Dispatcher::RemoveTimer(TimerId id) {
    std::lock_guard lock(mutex_);
    return timers_.erase(id) > 0;
}

bool Dispatcher::HasTimer(TimerId id) const {
    std::lock_guard lock(mutex_);
    return timers_.count(id) > 0;
}

std::size_t Dispatcher::GetTimerCount() const {
    std::lock_guard lock(mutex_);
    return timers_.size();
}

std::optional<std::int64_t> Dispatcher::GetNextTimerDue() const {
    std::lock_guard lock(mutex_);
    std::optional<std::int64_t> best;
    for (const auto& [id, t] : timers_)
        if (!best || t.due < *best) best = t.due;
    return best;
}

void Dispatcher::ShiftTimers(std::int64_t deltaMs) {
    std::lock_guard lock(mutex_);
    for (auto& [id, t] : timers_) t.due += deltaMs;
}

// Picks the smallest due time, and among equals the lowest sequence number. The timer is re-armed
// before its callback runs, so the schedule holds even if the callback throws.
bool Dispatcher::FireEarliestDue(std::int64_t limit, bool setClock) {
    std::shared_ptr<std::function<void()>> callback;
    {
        std::lock_guard lock(mutex_);
        TimerEntry* best = nullptr;
        for (auto& [id, t] : timers_)
            if (!best || t.due < best->due || (t.due == best->due && t.seq < best->seq)) best = &t;
        if (!best || best->due > limit) return false;
        const std::int64_t due = best->due;
        if (setClock) {
            // Manual time: fire at the exact due time and re-arm exactly one
            // interval later, so a short timer fires again inside the window.
            Clock::SetManualNow(due);
            best->due = due + best->interval;
        } else {
            // Real time: a loop that fell behind fires a timer once, not once
            // per missed interval.
            best->due = due + best->interval;
            // For interval 100, due 1000 and limit 1350, the next due time 1100 has already
            // passed, so it becomes 1450. With limit 1030 it stays 1100 and keeps its rhythm.
            if (best->due <= limit) best->due = limit + best->interval;
        }
        // A fresh number puts this timer behind others with the same due time, so they take turns.
        best->seq = nextSeq_++;
        // Sharing ownership keeps the function alive while it runs, even if it removes its own
        // timer.
        callback = best->callback;
    }
    (*callback)();
    return true;
}

void Dispatcher::RunDueTimers(std::int64_t now) {
    while (FireEarliestDue(now, false)) {
    }
}

// ---- Paint and idle hooks --------------------------------------------------

namespace {
// A template because Dispatcher::Hook is private: the type is deduced from the list and not named
// here.
template <class Hook>
Dispatcher::HookToken AddHook(std::vector<Hook>& list, std::mutex& m, Dispatcher::HookToken& next,
                              std::function<void()> fn) {
    if (!fn) throw ArgumentNullException("hook");
    std::lock_guard lock(m);
    const auto token = next++;
    list.push_back(Hook{token, std::make_shared<std::function<void()>>(std::move(fn))});
    return token;
}
template <class Hook>
bool RemoveHook(std::vector<Hook>& list, std::mutex& m, Dispatcher::HookToken token) {
    std::lock_guard lock(m);
    auto it = std::find_if(list.begin(), list.end(), [&](const Hook& h) { return h.token == token; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

Dispatcher::HookToken Dispatcher::AddPaintHook(std::function<void()> hook) {
    return AddHook(paintHooks_, mutex_, nextHook_, std::move(hook));
}
bool Dispatcher::RemovePaintHook(HookToken token) { return RemoveHook(paintHooks_, mutex_, token); }

void Dispatcher::RunHooks(std::vector<Hook>& list, std::mutex& m) {
    std::vector<Hook> snapshot;
    {
        std::lock_guard lock(m);
        // Works on a copy because hooks may change the list while running. One added during the
        // pass first runs in the next pass.
        snapshot = list;
    }
    for (const Hook& h : snapshot) {
        bool live;
        {
            std::lock_guard lock(m);
            live = std::any_of(list.begin(), list.end(), [&](const Hook& x) { return x.token == h.token; });
        }
        // A hook removed by an earlier one in this pass is skipped.
        if (live) (*h.fn)();
    }
}

void Dispatcher::RunPaintHooks() { RunHooks(paintHooks_, mutex_); }
void Dispatcher::RaiseIdle() { Idle.Raise(nullptr, System::EventArgs::Empty); }

// ---- Loop ---------------------------------------------------------------------

void Dispatcher::SetEventSource(std::shared_ptr<IEventSource> source) {
    if (!source) source = std::make_shared<HeadlessEventSource>();
    std::lock_guard lock(mutex_);
    source_ = std::move(source);
}

std::shared_ptr<IEventSource> Dispatcher::GetEventSource() const {
    std::lock_guard lock(mutex_);
    return source_;
}

// The returned pointer keeps the source alive through the call, even if a handler installs
// another.
void Dispatcher::Pump() { GetEventSource()->Pump(); }

void Dispatcher::DoEvents() {
    Pump();
    RunDueTimers(Clock::NowMs());
    RunPosted(false);
    RunPaintHooks();
}

void Dispatcher::Turn(bool wait, const std::function<bool()>* done) {
    Pump();
    RunDueTimers(Clock::NowMs());
    RunPosted(true);
    if (exitRequested_.load()) return;
    RunPaintHooks();
    if (!wait) return;

    // Asks done before taking the lock, since done may itself call dispatcher methods that lock
    // the same mutex.
    auto nothingPending = [&] {
        if (exitRequested_.load()) return false;
        if (done && (*done)()) return false;
        std::lock_guard lock(mutex_);
        return queue_.empty();
    };
    if (!nothingPending()) return;
    RaiseIdle();
    // Asked again because an Idle handler may have posted work, satisfied done or requested the
    // exit.
    if (!nothingPending()) return;

    int timeout = -1;  // the manual clock only moves by AdvanceTime
    if (!Clock::IsManual()) {
        if (auto due = GetNextTimerDue()) {
            const std::int64_t left = *due - Clock::NowMs();
            // A timer due at 1500 with the clock at 1480 gives 20. An overdue one gives 0 rather
            // than a negative value, which would mean waiting without limit.
            timeout = static_cast<int>(std::clamp<std::int64_t>(left, 0, INT_MAX));
        }
    }
    if (timeout != 0) GetEventSource()->WaitForEvents(timeout);
}

void Dispatcher::Run() { RunUntil(nullptr); }

void Dispatcher::RunUntil(const std::function<bool()>& done) {
    if (!CheckAccess()) throw InvalidOperationException("The loop can only run on the dispatcher's own thread.");
    exitRequested_.store(false);
    {
        DepthGuard guard(runDepth_);
        const std::function<bool()>* check = done ? &done : nullptr;
        while (!exitRequested_.load() && !(check && (*check)())) Turn(true, check);
    }
    // Cleared so that ending a nested loop does not also end the one around it.
    exitRequested_.store(false);
}

void Dispatcher::ExitLoop() {
    // Set before the wake-up, so the loop finds the request when it resumes.
    exitRequested_.store(true);
    GetEventSource()->Wake();
}

void Dispatcher::AdvanceTime(std::int64_t ms) {
    if (ms < 0) throw ArgumentOutOfRangeException("ms", "Time cannot be advanced by a negative amount.");
    if (!Clock::IsManual())
        throw InvalidOperationException("AdvanceTime needs the manual clock (Application::UseManualClock).");
    const std::int64_t target = Clock::NowMs() + ms;
    // Work already queued belongs to the present, before any timer falls due.
    Pump();
    RunPosted(false);
    while (FireEarliestDue(target, true)) RunPosted(false);
    // The last timer left the clock at its own due time. From 0 with interval 10 and ms = 35, it
    // fires at 10, 20 and 30, then the clock moves to 35 with the next firing due at 40.
    Clock::SetManualNow(target);
    RunPosted(false);
    RunPaintHooks();
}

}  // namespace System::Windows::Forms
