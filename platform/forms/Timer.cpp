/*
 * Turns the Enabled and Interval properties into a registration with the current thread's
 * dispatcher, whose callback raises Tick. Both setters work through Arm and Disarm, which keep the
 * registration id together with a weak reference to the dispatcher that issued it, so that the
 * removal goes to the same dispatcher. Disposal ends in Disarm too.
 */
#include "platform/forms/Timer.h"

#include "platform/componentmodel/TypeRegistry.h"
#include "platform/system/Exception.h"

namespace System::Windows::Forms {

ORVA_REGISTER_TYPE(Timer) {
    t.DefaultEvent("Tick").DefaultProperty("Interval").ToolboxItem(true);
    t.Property("Enabled", &Timer::GetEnabled, &Timer::SetEnabled)
        .Category("Behavior")
        .Description("Whether the timer raises Tick events.")
        .DefaultValue(false);
    t.Property("Interval", &Timer::GetInterval, &Timer::SetInterval)
        .Category("Behavior")
        .Description("The time between two Tick events, in milliseconds.")
        .DefaultValue(100);
    t.Event("Tick", "Behavior", "Occurs every time the interval elapses while the timer is enabled.");
}

Timer::Timer() = default;

Timer::Timer(System::ComponentModel::IContainer& container) { container.Add(this); }

Timer::~Timer() {
    // The registered callback captures this, so the registration has to go before the members do.
    Dispose();
    ExpireWeakReferences();
}

void Timer::SetEnabled(bool value) {
    if (value == Enabled_) return;
    if (value && IsDisposed()) return;
    Enabled_ = value;
    if (value)
        Arm();
    else
        Disarm();
}

void Timer::SetInterval(int value) {
    if (value < 1)
        throw ArgumentOutOfRangeException(
            "value", "Interval value '" + std::to_string(value) + "' is not a valid value. Interval must be greater than 0.");
    if (value == Interval_) return;
    Interval_ = value;
    // While disabled, the new value is only stored; the next Arm reads it.
    if (Enabled_) {
        // The count starts again from now with the new interval.
        Disarm();
        Arm();
    }
}

void Timer::Arm() {
    // In design mode Enabled_ still reads back as set, but timerId_ stays 0, so a later Disarm
    // returns at once.
    if (GetDesignMode()) return;
    auto dispatcher = Dispatcher::CurrentShared();
    // The callback only calls OnTick; it never touches the timer afterwards,
    // so a Tick handler may dispose or destroy the timer.
    timerId_ = dispatcher->AddTimer(Interval_, [this] {
        System::EventArgs e;
        OnTick(e);
    });
    dispatcher_ = dispatcher;
}

void Timer::Disarm() {
    if (timerId_ == 0) return;
    // The dispatcher may be gone before the timer; then only the id is left to clear.
    if (auto dispatcher = dispatcher_.lock()) dispatcher->RemoveTimer(timerId_);
    timerId_ = 0;
    dispatcher_.reset();
}

void Timer::OnTick(System::EventArgs& e) { Tick.Raise(this, e); }

void Timer::Dispose(bool disposing) {
    if (disposing) {
        Disarm();
        Enabled_ = false;
    }
    Component::Dispose(disposing);
}

std::string Timer::ToString() const { return Component::ToString() + ", Interval: " + std::to_string(Interval_); }

}  // namespace System::Windows::Forms
