// The dispatcher's loop: posted work in order, dead handles, Invoke and
// BeginInvoke from other threads, Exit, timers on the manual clock, the paint
// phase and Idle.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Dispatcher.h"
#include "platform/native/HandleTable.h"
#include "platform/native/User32.h"
#include "platform/system/Exception.h"

using namespace System::Windows::Forms;
using namespace System::Native;
using System::IntPtr;

namespace {

// Records every message together with whatever the test logs in between.
class LogTarget : public IWindowTarget {
public:
    explicit LogTarget(std::vector<std::string>& log) : log_(log) {}
    void WndProc(Message& m) override {
        log_.push_back("msg " + std::to_string(m.Msg - WM_USER) + " " + std::to_string(m.WParam));
        thread = std::this_thread::get_id();
        m.Result = m.WParam * 2;
    }
    std::thread::id thread;

private:
    std::vector<std::string>& log_;
};

class LoopTest : public testing::Test {
protected:
    ManualClockScope clock_;
    Dispatcher& d_ = Dispatcher::Current();
    std::vector<std::string> log_;
    const std::size_t timersBefore_ = d_.GetTimerCount();

    // Every test cleans up after itself: a timer left behind would fire into
    // the next test's dead locals.
    void TearDown() override {
        d_.DoEvents();
        EXPECT_EQ(d_.GetTimerCount(), timersBefore_);
    }
};

}  // namespace

TEST_F(LoopTest, PostedMessagesAndInvokesRunInPostingOrderOnlyWhenTheLoopTurns) {
    LogTarget target(log_);
    HandleRegistration reg(&target);
    EXPECT_TRUE(PostMessage(reg.Get(), WM_USER + 1, 10, 0));
    d_.BeginInvoke([&] { log_.push_back("invoke"); });
    EXPECT_TRUE(PostMessage(reg.Get(), WM_USER + 2, 20, 0));
    d_.BeginInvoke([&] {
        // Work posted while the queue drains still runs in this DoEvents, after
        // everything queued before it.
        PostMessage(reg.Get(), WM_USER + 3, 30, 0);
        log_.push_back("invoke 2");
    });
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(d_.GetPendingCount(), 4u);
    d_.DoEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"msg 1 10", "invoke", "msg 2 20", "invoke 2", "msg 3 30"}));
    EXPECT_EQ(d_.GetPendingCount(), 0u);
}

TEST_F(LoopTest, AMessageToAHandleDestroyedBeforeDeliveryIsDropped) {
    auto doomed = std::make_unique<LogTarget>(log_);
    LogTarget survivor(log_);
    const IntPtr gone = HandleTable::Instance().Register(doomed.get());
    HandleRegistration live(&survivor);
    EXPECT_TRUE(PostMessage(gone, WM_USER + 1, 1, 0));
    EXPECT_TRUE(PostMessage(live.Get(), WM_USER + 2, 2, 0));
    HandleTable::Instance().Unregister(gone);
    doomed.reset();
    d_.DoEvents();
    EXPECT_EQ(log_, (std::vector<std::string>{"msg 2 2"}));
}

TEST_F(LoopTest, InvokeFromAnotherThreadRunsOnTheUiThreadAndRethrows) {
    const auto uiThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int result = 0;
    std::string caught;
    std::thread worker([&] {
        result = d_.Invoke([&] {
            ranOn = std::this_thread::get_id();
            return 41 + 1;
        });
        try {
            d_.Invoke([] { throw System::InvalidOperationException("boom"); });
        } catch (const System::InvalidOperationException& e) {
            caught = e.Message();
        }
        d_.BeginInvoke([] { Application::ExitThread(); });
    });
    Application::Run();
    worker.join();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ranOn, uiThread);
    EXPECT_EQ(caught, "boom");

    // On the UI thread itself Invoke runs at once.
    EXPECT_EQ(d_.Invoke([] { return 7; }), 7);
}

TEST_F(LoopTest, BeginInvokeAndSendMessageFromAnotherThreadKeepOrderAndMarshal) {
    LogTarget target(log_);
    HandleRegistration reg(&target);
    IntPtr answer = 0;
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i) d_.BeginInvoke([&, i] { log_.push_back(std::to_string(i)); });
        // SendMessage from this thread waits for the UI thread to run WndProc.
        answer = SendMessage(reg.Get(), WM_USER + 9, 21, 0);
        PostMessage(reg.Get(), WM_USER + 8, 1, 0);
        d_.BeginInvoke([] { Application::Exit(); });
    });
    Application::Run();
    worker.join();
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(target.thread, std::this_thread::get_id());
    ASSERT_EQ(log_.size(), 52u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(log_[i], std::to_string(i));
    EXPECT_EQ(log_[50], "msg 9 21");
    EXPECT_EQ(log_[51], "msg 8 1");
}

TEST_F(LoopTest, ExitFromAPostedMessageEndsRunAfterThatMessage) {
    d_.BeginInvoke([&] { log_.push_back("first"); });
    d_.BeginInvoke([&] {
        EXPECT_TRUE(Application::GetMessageLoop());
        Application::Exit();
        log_.push_back("exit");
    });
    d_.BeginInvoke([&] { log_.push_back("later"); });
    Application::Run();
    EXPECT_FALSE(Application::GetMessageLoop());
    EXPECT_EQ(log_, (std::vector<std::string>{"first", "exit"}));
    // What was left stays queued for the next turn.
    d_.DoEvents();
    EXPECT_EQ(log_.back(), "later");

    // A nested loop ends on its own; the outer one goes on.
    log_.clear();
    d_.BeginInvoke([&] {
        d_.BeginInvoke([&] { Application::ExitThread(); });
        d_.Run();
        log_.push_back("inner done");
        d_.BeginInvoke([&] { Application::ExitThread(); });
    });
    d_.Run();
    EXPECT_EQ(log_, (std::vector<std::string>{"inner done"}));
}

TEST_F(LoopTest, IdleIsRaisedWhenTheQueueRunsDryAndRunUntilStops) {
    int idles = 0;
    System::ScopedConnection idle = Application::Idle() += [&] {
        if (++idles == 3) Application::ExitThread();
        else d_.BeginInvoke([&] { log_.push_back("work " + std::to_string(idles)); });
    };
    Application::Run();
    EXPECT_EQ(idles, 3);
    EXPECT_EQ(log_, (std::vector<std::string>{"work 1", "work 2"}));
    idle.Disconnect();

    int steps = 0;
    d_.BeginInvoke([&] { ++steps; });
    d_.RunUntil([&] { return steps == 1; });
    EXPECT_EQ(steps, 1);
}

TEST_F(LoopTest, TimersFireAtTheirExactDueTimesInDueOrder) {
    std::vector<std::pair<std::string, std::int64_t>> fired;
    const auto fast = d_.AddTimer(30, [&] { fired.emplace_back("fast", Application::NowMs()); });
    const auto slow = d_.AddTimer(50, [&] {
        fired.emplace_back("slow", Application::NowMs());
        // Posted work runs right after the timer, before the next one fires.
        d_.BeginInvoke([&] { fired.emplace_back("posted", Application::NowMs()); });
    });
    Application::AdvanceTime(100);
    using F = std::vector<std::pair<std::string, std::int64_t>>;
    EXPECT_EQ(fired, (F{{"fast", 30}, {"slow", 50}, {"posted", 50}, {"fast", 60}, {"fast", 90},
                        {"slow", 100}, {"posted", 100}}));
    EXPECT_EQ(Application::NowMs(), 100);
    EXPECT_EQ(d_.GetNextTimerDue(), 120);
    fired.clear();
    Application::AdvanceTime(29);
    EXPECT_EQ(fired, (F{{"fast", 120}}));
    EXPECT_TRUE(d_.RemoveTimer(fast));
    EXPECT_FALSE(d_.RemoveTimer(fast));
    EXPECT_TRUE(d_.RemoveTimer(slow));
    EXPECT_FALSE(d_.HasTimer(slow));
}

TEST_F(LoopTest, TimerCallbacksMayRemoveAndAddTimers) {
    std::vector<std::string> fired;
    Dispatcher::TimerId a = 0, b = 0, c = 0;
    a = d_.AddTimer(10, [&] {
        fired.push_back("a");
        d_.RemoveTimer(a);  // its own
        d_.RemoveTimer(b);  // one due at the same time
        c = d_.AddTimer(5, [&] { fired.push_back("c@" + std::to_string(Application::NowMs())); });
    });
    b = d_.AddTimer(10, [&] { fired.push_back("b"); });
    Application::AdvanceTime(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "c@15", "c@20"}));
    EXPECT_TRUE(d_.RemoveTimer(c));
    EXPECT_THROW(d_.AddTimer(0, [] {}), System::ArgumentOutOfRangeException);
    EXPECT_THROW(Application::AdvanceTime(-1), System::ArgumentOutOfRangeException);
}

TEST_F(LoopTest, PaintHooksRunOncePerTurnAfterPostedWork) {
    std::vector<std::string> order;
    Dispatcher::HookToken second = 0;
    const auto first = d_.AddPaintHook([&] {
        order.push_back("paint 1");
        d_.RemovePaintHook(second);  // skipped in this very pass
    });
    second = d_.AddPaintHook([&] { order.push_back("paint 2"); });
    const auto timer = d_.AddTimer(10, [&] { order.push_back("timer"); });
    d_.BeginInvoke([&] { order.push_back("posted"); });
    Application::AdvanceTime(25);
    EXPECT_EQ(order, (std::vector<std::string>{"posted", "timer", "timer", "paint 1"}));
    d_.RemoveTimer(timer);
    EXPECT_TRUE(d_.RemovePaintHook(first));
    EXPECT_FALSE(d_.RemovePaintHook(second));
}

TEST_F(LoopTest, SwitchingClocksKeepsEachTimersRemainingTime) {
    std::vector<std::int64_t> fired;
    Application::AdvanceTime(40);
    const auto timer = d_.AddTimer(100, [&] { fired.push_back(Application::NowMs()); });  // due at 140
    {
        ManualClockScope inner(1000);
        EXPECT_EQ(d_.GetNextTimerDue(), 1100);
        Application::AdvanceTime(100);
        EXPECT_EQ(fired, (std::vector<std::int64_t>{1100}));
    }
    EXPECT_EQ(Application::NowMs(), 40);
    EXPECT_EQ(d_.GetNextTimerDue(), 140);
    // Under the real clock time moves on by itself, so only the clock kind
    // and the refusal to advance it are checked there; the timer's remaining
    // time is checked again once a manual clock is back.
    Application::UseRealClock();
    EXPECT_FALSE(Application::IsManualClock());
    EXPECT_THROW(Application::AdvanceTime(1), System::InvalidOperationException);
    Application::UseManualClock(1000);
    const std::int64_t remaining = d_.GetNextTimerDue().value_or(0) - 1000;
    EXPECT_GT(remaining, 0);
    EXPECT_LE(remaining, 100);
    Application::AdvanceTime(remaining);
    EXPECT_EQ(fired, (std::vector<std::int64_t>{1100, 1000 + remaining}));
    d_.RemoveTimer(timer);
}

TEST(LoopEventSource, AWakeBeforeTheWaitIsNotLost) {
    HeadlessEventSource source;
    source.Wake();
    source.WaitForEvents(-1);  // returns at once
    std::atomic<bool> waiting{false};
    std::thread waker([&] {
        while (!waiting.load()) std::this_thread::yield();
        source.Wake();
    });
    waiting = true;
    source.WaitForEvents(-1);
    waker.join();
    SUCCEED();
}
