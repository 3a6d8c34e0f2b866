#pragma once
// A timer that raises Tick on the user-interface thread, every Interval
// milliseconds while Enabled, driven by the dispatcher of the thread that
// started it (and so by the manual clock in tests).
//
// Changing Interval while enabled restarts the count from the change. Stop
// (or Enabled = false) inside a Tick handler takes effect at once. A disposed
// or destroyed timer never ticks again, also when disposed or destroyed by
// its own Tick handler; enabling a disposed timer does nothing. Like the
// platform's timer, it does not run while its site is in design mode.
#include <memory>
#include <string>

#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/IContainer.h"
#include "platform/forms/Dispatcher.h"
#include "platform/system/Any.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class Timer : public System::ComponentModel::Component {
    ORVA_OBJECT(Timer, System::ComponentModel::Component, "System.Windows.Forms.Timer")
public:
    Timer();
    // Creates the timer and adds it to the container.
    explicit Timer(System::ComponentModel::IContainer& container);
    ~Timer() override;
    using Component::Dispose;

    bool GetEnabled() const { return Enabled_; }
    void SetEnabled(bool value);
    // Milliseconds between ticks, 100 by default. Below 1 throws
    // ArgumentOutOfRangeException("value", "Interval value '<v>' is not a
    // valid value. Interval must be greater than 0.").
    int GetInterval() const { return Interval_; }
    void SetInterval(int value);
    void Start() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }

    const System::Any& GetTag() const { return Tag_; }
    void SetTag(System::Any value) { Tag_ = std::move(value); }

    // "System.Windows.Forms.Timer, Interval: 100"
    std::string ToString() const override;

    System::EventHandler Tick;

protected:
    virtual void OnTick(System::EventArgs& e);
    void Dispose(bool disposing) override;

private:
    void Arm();
    void Disarm();

    int Interval_ = 100;
    bool Enabled_ = false;
    System::Any Tag_;
    std::weak_ptr<Dispatcher> dispatcher_;
    Dispatcher::TimerId timerId_ = 0;
};

}  // namespace System::Windows::Forms
