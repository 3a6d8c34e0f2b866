/*
 * Forwards the loop calls to the calling thread's dispatcher and switches clocks without
 * disturbing how long its timers still have to wait.
 */
#include "platform/forms/Application.h"

namespace System::Windows::Forms {

void Application::Run() { Dispatcher::Current().Run(); }
void Application::Exit() { Dispatcher::ExitAll(); }
void Application::ExitThread() { Dispatcher::Current().ExitLoop(); }
void Application::DoEvents() { Dispatcher::Current().DoEvents(); }
bool Application::GetMessageLoop() { return Dispatcher::Current().IsRunning(); }

void Application::UseManualClock(std::int64_t startMs) {
    // Must be read before the switch. If now is 4000 and a timer is due at 5000, starting at 0
    // shifts it by -4000 to 1000, still 1000 ms away.
    const std::int64_t before = Clock::NowMs();
    Clock::UseManual(startMs);
    Dispatcher::Current().ShiftTimers(startMs - before);
}

void Application::UseRealClock() {
    if (!Clock::IsManual()) return;
    const std::int64_t before = Clock::NowMs();
    Clock::UseMonotonic();
    Dispatcher::Current().ShiftTimers(Clock::NowMs() - before);
}

void Application::AdvanceTime(std::int64_t ms) { Dispatcher::Current().AdvanceTime(ms); }

ManualClockScope::ManualClockScope(std::int64_t startMs)
    : wasManual_(Clock::IsManual()), previousNow_(Clock::NowMs()) {
    Application::UseManualClock(startMs);
}

ManualClockScope::~ManualClockScope() {
    // A manual clock goes back to its reading at construction, dropping any time advanced inside
    // the scope.
    if (wasManual_)
        Application::UseManualClock(previousNow_);
    else
        Application::UseRealClock();
}

}  // namespace System::Windows::Forms
