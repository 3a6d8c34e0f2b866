#pragma once
// The time base of the message loop and its timers, in milliseconds.
// Monotonic (steady clock) by default; a test switches to the manual clock,
// which only moves when Application::AdvanceTime moves it. Reads are safe from
// any thread.
#include <cstdint>

namespace System::Windows::Forms {

class Clock {
public:
    // The current time: manual time when the manual clock is on, else the
    // monotonic clock.
    static std::int64_t NowMs();
    // The steady clock, whichever clock is current.
    static std::int64_t MonotonicNowMs();
    static bool IsManual();

    // Switching clocks does not move pending timers: use the Application calls,
    // which keep each timer's remaining time across the switch.
    static void UseManual(std::int64_t startMs = 0);
    static void UseMonotonic();
    // Sets manual time (ignored unless the manual clock is on). Time never runs
    // backwards: an earlier value is ignored.
    static void SetManualNow(std::int64_t ms);
};

}  // namespace System::Windows::Forms
