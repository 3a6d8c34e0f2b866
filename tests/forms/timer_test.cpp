// The forms Timer on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/componentmodel/Container.h"
#include "platform/forms/Application.h"
#include "platform/forms/Timer.h"
#include "platform/system/Exception.h"

using namespace System::Windows::Forms;
using System::ScopedConnection;

namespace {

class TimerTest : public testing::Test {
protected:
    ManualClockScope clock_;
    std::vector<std::int64_t> ticks_;
    const std::size_t timersBefore_ = Dispatcher::Current().GetTimerCount();

    ScopedConnection Record(Timer& t) {
        return t.Tick.Connect([this] { ticks_.push_back(Application::NowMs()); });
    }
    // A stopped, disposed or destroyed timer leaves no dispatcher timer behind.
    void TearDown() override { EXPECT_EQ(Dispatcher::Current().GetTimerCount(), timersBefore_); }
};

// Counts its own OnTick calls, to check the protected raise path.
class CountingTimer : public Timer {
public:
    int onTicks = 0;

protected:
    void OnTick(System::EventArgs& e) override {
        ++onTicks;
        Timer::OnTick(e);
    }
};

}  // namespace

TEST_F(TimerTest, TicksAtExactMultiplesOfTheIntervalWhileEnabled) {
    CountingTimer timer;
    auto c = Record(timer);
    EXPECT_EQ(timer.GetInterval(), 100);
    EXPECT_FALSE(timer.GetEnabled());
    Application::AdvanceTime(500);
    EXPECT_TRUE(ticks_.empty());  // a disabled timer never ticks

    timer.SetInterval(40);
    timer.Start();  // at 500
    timer.Start();  // already running: the count goes on
    Application::AdvanceTime(130);
    EXPECT_EQ(ticks_, (std::vector<std::int64_t>{540, 580, 620}));
    EXPECT_EQ(timer.onTicks, 3);
    timer.Stop();
    Application::AdvanceTime(1000);
    EXPECT_EQ(ticks_.size(), 3u);
    EXPECT_EQ(timer.ToString(), "System.Windows.Forms.Timer, Interval: 40");
}

TEST_F(TimerTest, ChangingTheIntervalWhileEnabledRestartsTheCount) {
    Timer timer;
    auto c = Record(timer);
    timer.SetEnabled(true);  // at 0, first due at 100
    Application::AdvanceTime(70);
    timer.SetInterval(50);  // at 70: next at 120, not at 100 or 50
    Application::AdvanceTime(110);
    timer.SetInterval(50);  // unchanged value: no restart
    Application::AdvanceTime(40);
    EXPECT_EQ(ticks_, (std::vector<std::int64_t>{120, 170, 220}));

    // While disabled the new interval is just stored.
    timer.Stop();
    timer.SetInterval(30);
    timer.Start();  // at 220
    Application::AdvanceTime(60);
    EXPECT_EQ(ticks_, (std::vector<std::int64_t>{120, 170, 220, 250, 280}));
    timer.Stop();
}

TEST_F(TimerTest, IntervalBelowOneThrowsAndChangesNothing) {
    Timer timer;
    for (int bad : {0, -1, INT_MIN}) {
        SCOPED_TRACE(bad);
        try {
            timer.SetInterval(bad);
            FAIL() << "no exception";
        } catch (const System::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "value");
            EXPECT_EQ(e.Message(), "Interval value '" + std::to_string(bad) +
                                       "' is not a valid value. Interval must be greater than 0.");
        }
        EXPECT_EQ(timer.GetInterval(), 100);
    }
    timer.SetInterval(1);
    EXPECT_EQ(timer.GetInterval(), 1);
}

TEST_F(TimerTest, StopInsideTickTakesEffectAtOnce) {
    Timer timer;
    timer.SetInterval(10);
    int count = 0;
    auto c = timer.Tick.Connect([&] {
        if (++count == 2) timer.Stop();
    });
    timer.Start();
    Application::AdvanceTime(100);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(timer.GetEnabled());

    // Restarting from a handler works too.
    count = 0;
    auto restart = timer.Tick.Connect([&] {
        if (count == 2) timer.Start();
    });
    timer.Start();  // at 100
    Application::AdvanceTime(35);
    EXPECT_EQ(count, 3);  // 120 stops and restarts the count: 130 ticks again
    EXPECT_TRUE(timer.GetEnabled());
    timer.Stop();
}

TEST_F(TimerTest, DisposedOrDestroyedInsideItsOwnTickNeverTicksAgain) {
    // Disposed by its handler: the remaining handlers of that tick still run.
    Timer timer;
    timer.SetInterval(10);
    int first = 0, second = 0;
    auto a = timer.Tick.Connect([&] {
        ++first;
        timer.Dispose();
    });
    auto b = timer.Tick.Connect([&] { ++second; });
    timer.Start();
    Application::AdvanceTime(100);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(timer.GetEnabled());
    timer.Start();  // a disposed timer stays off
    Application::AdvanceTime(100);
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(timer.GetEnabled());

    // Destroyed by its handler: nothing touches it afterwards (ASan watches).
    auto owned = std::make_unique<Timer>();
    owned->SetInterval(10);
    int ticks = 0;
    owned->Tick.Connect([&] {
        ++ticks;
        owned.reset();
    });
    owned->Start();
    Application::AdvanceTime(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(owned, nullptr);

    // Destroyed from outside while running.
    auto other = std::make_unique<Timer>();
    other->Tick.Connect([&] { ++ticks; });
    other->Start();
    other.reset();
    Application::AdvanceTime(500);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, TwoTimersInterleaveInDueOrder) {
    Timer fast, slow;
    fast.SetInterval(30);
    slow.SetInterval(45);
    std::vector<std::string> order;
    auto a = fast.Tick.Connect([&] { order.push_back("f" + std::to_string(Application::NowMs())); });
    auto b = slow.Tick.Connect([&] { order.push_back("s" + std::to_string(Application::NowMs())); });
    fast.Start();
    slow.Start();
    Application::AdvanceTime(135);
    // At 90 both are due: the one re-armed first (slow, at 45) fires first.
    EXPECT_EQ(order, (std::vector<std::string>{"f30", "s45", "f60", "s90", "f90", "f120", "s135"}));
    fast.Stop();
    slow.Stop();
}

TEST_F(TimerTest, ContainerConstructorAddsTheTimerAndDisposingTheContainerStopsIt) {
    System::ComponentModel::Container container;
    Timer timer(container);
    ASSERT_EQ(container.GetComponents().Count(), 1u);
    EXPECT_EQ(container.GetComponents()[0], &timer);
    auto c = Record(timer);
    timer.Start();
    Application::AdvanceTime(100);
    container.Dispose();
    EXPECT_TRUE(timer.IsDisposed());
    Application::AdvanceTime(1000);
    EXPECT_EQ(ticks_, (std::vector<std::int64_t>{100}));
}
