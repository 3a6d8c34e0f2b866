#pragma once
// One dispatcher per user-interface thread: the posted-message queue
// (thread-safe), Invoke/BeginInvoke from any thread, timers on the Clock, the
// paint phase, and the loop that drives them (Run, DoEvents, AdvanceTime).
//
// A loop turn: pump the back end's events, fire the due timers, run the
// posted items, call the paint hooks, then wait for the next timer or a
// wake-up (raising Idle first). Exceptions thrown by a timer callback, posted
// item or paint hook leave the loop through the calling Run/DoEvents/
// AdvanceTime; the dispatcher stays usable.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/native/ThreadQueue.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

// The back end's hook into the real loop (the X11 back end plugs in a source
// that waits on its connection and a wake-up pipe).
class IEventSource {
public:
    virtual ~IEventSource() = default;
    // Blocks until Wake() is called or timeoutMs elapses; -1 waits without a
    // limit, 0 only polls. A Wake() made before the call makes it return at
    // once.
    virtual void WaitForEvents(int timeoutMs) = 0;
    // Any thread: makes the current or the next WaitForEvents return.
    virtual void Wake() = 0;
    // UI thread: reads and dispatches the back end's pending events.
    virtual void Pump() = 0;
};

// The default source: no events of its own, waits on a condition variable.
class HeadlessEventSource final : public IEventSource {
public:
    void WaitForEvents(int timeoutMs) override;
    void Wake() override;
    void Pump() override {}

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool woken_ = false;
};

class Dispatcher : public System::Native::IThreadQueue, public std::enable_shared_from_this<Dispatcher> {
    struct CreateKey {};

public:
    using TimerId = std::uint64_t;
    using HookToken = std::uint64_t;

    explicit Dispatcher(CreateKey);
    ~Dispatcher() override;
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // The calling thread's dispatcher, created on first use.
    static Dispatcher& Current();
    static std::shared_ptr<Dispatcher> CurrentShared();

    // True on the thread this dispatcher belongs to.
    bool CheckAccess() const { return std::this_thread::get_id() == thread_; }
    std::thread::id GetThreadId() const { return thread_; }

    // ---- Posted work (any thread) -----------------------------------------
    // Queues fn to run on the dispatcher's thread in posting order (posted
    // window messages share the same queue).
    void BeginInvoke(std::function<void()> fn);
    // The handle table's view of the queue: the same as BeginInvoke.
    void Post(std::function<void()> work) override { BeginInvoke(std::move(work)); }
    // Runs fn now when called on the dispatcher's thread; otherwise queues it
    // and blocks until the dispatcher's thread ran it. Returns fn's result and
    // rethrows its exception to the caller. If the dispatcher is destroyed
    // before running it, throws std::future_error (broken promise).
    template <class F>
    auto Invoke(F&& fn) -> std::invoke_result_t<F&> {
        using R = std::invoke_result_t<F&>;
        if (CheckAccess()) return fn();
        auto task = std::make_shared<std::packaged_task<R()>>(std::forward<F>(fn));
        std::future<R> result = task->get_future();
        BeginInvoke([task] { (*task)(); });
        return result.get();
    }
    // Number of queued items not yet run.
    std::size_t GetPendingCount() const;

    // ---- Timers (dispatcher's thread) --------------------------------------
    // A periodic timer: first due intervalMs from now, then every intervalMs
    // after each due time. intervalMs below 1 throws ArgumentOutOfRangeException.
    // A callback may add or remove timers, its own included.
    TimerId AddTimer(int intervalMs, std::function<void()> callback);
    // False for an unknown (or already removed) id.
    bool RemoveTimer(TimerId id);
    bool HasTimer(TimerId id) const;
    std::size_t GetTimerCount() const;
    // The earliest due time, if any timer is pending.
    std::optional<std::int64_t> GetNextTimerDue() const;
    // Moves every due time by deltaMs (used when the clock is switched, so each
    // timer keeps its remaining time).
    void ShiftTimers(std::int64_t deltaMs);

    // ---- Paint phase (dispatcher's thread) ---------------------------------
    // Hooks run once per loop turn after the posted items, in the order added;
    // a hook may remove itself or others.
    HookToken AddPaintHook(std::function<void()> hook);
    bool RemovePaintHook(HookToken token);
    void RunPaintHooks();

    // Raised (sender null) each time Run has nothing left to do and is about
    // to wait. Connect on the dispatcher's thread.
    System::EventHandler Idle;

    // ---- Loop (dispatcher's thread) ----------------------------------------
    // Processes what is pending without waiting: events, due timers, every
    // posted item (including items they post), paint.
    void DoEvents();
    // Runs loop turns until ExitLoop (from any thread, or from a handler).
    // Nested calls are allowed; ExitLoop ends the innermost one.
    void Run();
    // Runs loop turns until done() answers true (checked before each wait) or
    // ExitLoop is called.
    void RunUntil(const std::function<bool()>& done);
    // Ends the innermost running loop after the current item returns; a call
    // while no loop runs is forgotten when the next Run starts.
    void ExitLoop();
    bool IsRunning() const { return runDepth_.load() > 0; }
    // Manual clock only: runs the posted items already queued, then fires every
    // timer due within the next ms at its exact due time, in due order (setting the clock to that time and running
    // posted items after each), then sets the clock to now + ms and runs the
    // posted items and the paint phase once. ms below 0 throws
    // ArgumentOutOfRangeException; the real clock throws
    // InvalidOperationException.
    void AdvanceTime(std::int64_t ms);

    // ---- Back end --------------------------------------------------------------
    // null restores the headless source.
    void SetEventSource(std::shared_ptr<IEventSource> source);
    std::shared_ptr<IEventSource> GetEventSource() const;

    // Ends the loop of every live dispatcher (Application::Exit).
    static void ExitAll();

private:
    struct TimerEntry {
        int interval = 0;
        std::int64_t due = 0;
        std::uint64_t seq = 0;  // orders timers with equal due times
        std::shared_ptr<std::function<void()>> callback;
    };
    struct Hook {
        HookToken token;
        std::shared_ptr<std::function<void()>> fn;
    };

    void Turn(bool wait, const std::function<bool()>* done);
    void Pump();
    // Fires due timers (due <= now) once each, earliest first.
    void RunDueTimers(std::int64_t now);
    // Pops and runs queued items; with snapshot only those queued at the start.
    // Stops early when the innermost loop was asked to exit.
    void RunPosted(bool snapshot);
    bool FireEarliestDue(std::int64_t limit, bool setClock);
    void RaiseIdle();
    static void RunHooks(std::vector<Hook>& list, std::mutex& m);

    const std::thread::id thread_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    std::map<TimerId, TimerEntry> timers_;
    TimerId nextTimer_ = 1;
    std::uint64_t nextSeq_ = 1;
    std::vector<Hook> paintHooks_;
    HookToken nextHook_ = 1;
    std::shared_ptr<IEventSource> source_;
    std::atomic<int> runDepth_{0};
    std::atomic<bool> exitRequested_{false};
};

}  // namespace System::Windows::Forms
