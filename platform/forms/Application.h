#pragma once
// The application's message loop, as static calls on the calling thread's
// dispatcher, and the switch between the real and the manual clock.
#include <cstdint>
#include <memory>

#include "platform/forms/Clock.h"
#include "platform/forms/Dispatcher.h"

namespace System::Drawing {
class Bitmap;
}

namespace System::Windows::Forms {

class Control;
class Form;

class Application {
public:
    Application() = delete;

    // Runs the calling thread's loop until Exit or ExitThread.
    // The overloads that take a main form (Run(Form&)) and an application
    // context are declared with Form by the forms layer.
    static void Run();
    // Shows the form and runs the loop until the form is closed (or Exit).
    // Defined with Form (platform/forms/Form.cpp).
    static void Run(Form& mainForm);
    // Renders a control (a form too), its edge and its children into a new
    // bitmap of its size; a shown form gives a copy of its back buffer after
    // painting what is pending. Defined with Form.
    static std::shared_ptr<System::Drawing::Bitmap> RenderToBitmap(Control& control);
    // Ends the loops of every user-interface thread.
    static void Exit();
    // Ends the calling thread's loop.
    static void ExitThread();
    // Processes pending events, due timers, posted items and paint, without
    // waiting.
    static void DoEvents();
    // True while the calling thread runs a loop.
    static bool GetMessageLoop();
    static Dispatcher& GetDispatcher() { return Dispatcher::Current(); }
    // The calling thread's Idle event (raised when its loop runs out of work):
    // Application::Idle() += handler.
    static System::EventHandler& Idle() { return Dispatcher::Current().Idle; }

    // Switches to the manual clock, which starts at startMs; the calling
    // thread's pending timers keep their remaining time.
    static void UseManualClock(std::int64_t startMs = 0);
    // Back to the monotonic clock, timers again keeping their remaining time.
    static void UseRealClock();
    static bool IsManualClock() { return Clock::IsManual(); }
    // Manual clock: see Dispatcher::AdvanceTime.
    static void AdvanceTime(std::int64_t ms);
    static std::int64_t NowMs() { return Clock::NowMs(); }
};

// Turns the manual clock on for a scope (a test) and restores the clock that
// was current before.
class ManualClockScope {
public:
    explicit ManualClockScope(std::int64_t startMs = 0);
    ~ManualClockScope();
    ManualClockScope(const ManualClockScope&) = delete;
    ManualClockScope& operator=(const ManualClockScope&) = delete;

private:
    bool wasManual_;
    std::int64_t previousNow_;
};

}  // namespace System::Windows::Forms
