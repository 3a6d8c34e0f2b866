/*
 * Serves milliseconds from either the steady clock or a manual value, chosen by one atomic flag,
 * so readers take no lock.
 */
#include "platform/forms/Clock.h"

#include <atomic>
#include <chrono>

namespace System::Windows::Forms {

namespace {
std::atomic<bool> g_manual{false};
std::atomic<std::int64_t> g_manualNow{0};
}  // namespace

std::int64_t Clock::MonotonicNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::NowMs() { return g_manual.load() ? g_manualNow.load() : MonotonicNowMs(); }

bool Clock::IsManual() { return g_manual.load(); }

void Clock::UseManual(std::int64_t startMs) {
    // The start value is stored before the flag, so a thread that sees the flag turn on also sees
    // the start value.
    g_manualNow.store(startMs);
    g_manual.store(true);
}

void Clock::UseMonotonic() { g_manual.store(false); }

void Clock::SetManualNow(std::int64_t ms) {
    if (!g_manual.load()) return;
    std::int64_t cur = g_manualNow.load();
    // A failed exchange reloads cur, so the loop ends once ms is stored or another thread has
    // reached ms or later.
    while (ms > cur && !g_manualNow.compare_exchange_weak(cur, ms)) {
    }
}

}  // namespace System::Windows::Forms
