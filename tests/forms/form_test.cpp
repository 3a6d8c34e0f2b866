// Forms on the headless back end: showing, closing, the loop, snapshots,
// and the back-end registry.
#include <gtest/gtest.h>

#include <thread>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Panel.h"
#include "platform/forms/UserControl.h"
#include "platform/system/WeakRef.h"
#include "support/FormsFixture.h"
#include "support/PixelProbe.h"

using namespace System::Windows::Forms;
using Orva::Test::ExpectPixel;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::Size;

namespace {

// The tests drive a Form on the headless back end and check what an application would notice:
// event order, window state, pixels and the calls that reach the window system. After Show() a
// test casts GetNativeWindow() to HeadlessWindow and plays the window system's part through it.
// Posted work and ordinary painting wait for a turn of the loop, from Pump() or
// Application::Run(), so where a check stands relative to that turn matters. The back-end registry
// and the dispatcher are shared state that outlives a single form.
class FormTest : public Orva::Test::FormsFixture {};

TEST_F(FormTest, ShowCreatesAHeadlessWindowAndRaisesLoadThenShown) {
    Form form;
    EXPECT_FALSE(form.GetVisible());
    EXPECT_EQ(form.GetSize(), Size(300, 300));
    EXPECT_EQ(form.GetFont().GetName(), "Microsoft Sans Serif");
    form.SetText("Main");
    std::vector<std::string> log;
    form.Load += [&] { log.push_back("load"); };
    form.Shown += [&] { log.push_back("shown"); };
    form.VisibleChanged += [&] { log.push_back(form.GetVisible() ? "visible" : "hidden"); };
    form.Show();
    // Load and VisibleChanged are raised inside Show(), in this order. Shown is left to the loop,
    // so it is still missing until Pump() has run.
    EXPECT_EQ(log, (std::vector<std::string>{"load", "visible"}));
    Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "visible", "shown"}));

    auto* window = dynamic_cast<HeadlessWindow*>(form.GetNativeWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTitle(), "Main");
    EXPECT_TRUE(window->IsVisible());
    EXPECT_GE(window->GetPresentCount(), 1u);
    form.SetText("Renamed");
    EXPECT_EQ(window->GetTitle(), "Renamed");
    // Hiding must keep the native window: the pointer fetched after the first Show() is read again
    // on the next line.
    form.Hide();
    EXPECT_FALSE(window->IsVisible());
    EXPECT_EQ(log.back(), "hidden");
    form.Show();
    Pump();
    EXPECT_EQ(std::count(log.begin(), log.end(), "shown"), 1);  // Shown comes once
}

TEST_F(FormTest, ClosingCanBeCancelledAndDisposesTheForm) {
    Form form;
    Panel* child = form.Controls().Add(std::make_unique<Panel>());
    System::WeakRef<Control> weakChild(child);
    // The handler reads this flag by reference, so the same handler refuses the first close and
    // lets the second one through.
    bool cancel = true;
    int closed = 0;
    form.FormClosing += [&](FormClosingEventArgs& e) {
        EXPECT_EQ(e.GetCloseReason(), CloseReason::UserClosing);
        e.SetCancel(cancel);
    };
    form.FormClosed += [&] { ++closed; };
    form.Show();
    auto* window = dynamic_cast<HeadlessWindow*>(form.GetNativeWindow());
    ASSERT_NE(window, nullptr);
    window->SimulateCloseRequest();
    EXPECT_FALSE(form.IsDisposed());
    EXPECT_EQ(closed, 0);
    cancel = false;
    // Close() from code reports UserClosing as well, since the check in the handler runs for both
    // attempts.
    form.Close();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(form.IsDisposed());
    // Disposing a child does not free it. The form still owns the object, so the raw pointer can
    // be asked here.
    EXPECT_TRUE(child->IsDisposed());
    EXPECT_EQ(form.GetNativeWindow(), nullptr);
    EXPECT_TRUE(Form::GetOpenForms().empty());
    form.Close();  // a second close does nothing
    EXPECT_EQ(closed, 1);
    EXPECT_THROW(form.Show(), System::ObjectDisposedException);
}

TEST_F(FormTest, RunReturnsWhenTheMainFormCloses) {
    Form form;
    int ticks = 0;
    form.Shown += [&] {
        // Close() is posted instead of called inside Shown, so the form goes away in a callback of
        // the running loop and not in the middle of its own event.
        form.BeginInvoke([&] {
            ++ticks;
            form.Close();
        });
    };
    // Run() shows the form itself, and it returns only because the posted Close() ends the loop.
    Application::Run(form);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(form.IsDisposed());
}

TEST_F(FormTest, InvokeFromAnotherThreadRunsOnTheControlsThread) {
    Form form;
    form.Show();
    // A default id stands for no thread, so the last check also fails if the posted callback never
    // runs.
    std::thread::id ranOn;
    bool required = false;
    std::thread worker([&] {
        required = form.GetInvokeRequired();
        form.BeginInvoke([&] { ranOn = std::this_thread::get_id(); });
    });
    // BeginInvoke only queues the work, so joining before the loop turns cannot deadlock. The join
    // also makes it correct to read what the worker wrote.
    worker.join();
    EXPECT_TRUE(required);
    EXPECT_FALSE(form.GetInvokeRequired());
    Pump();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(FormTest, BackBufferFollowsTheClientSizeAndSnapshotsPaintPending) {
    Form form;
    form.SetBackColor(Color::White);
    form.SetClientSize(Size(40, 30));
    UserControl* uc = form.Controls().Add(std::make_unique<UserControl>());
    uc->SetDock(DockStyle::Right);
    uc->SetWidth(10);
    uc->SetBackColor(Color::Red);
    form.Show();
    // No Pump() comes first: the snapshot has to carry out the outstanding paint itself. The
    // docked control covers x 30 to 39 of the 40, so x 5 is white and x 35 is red.
    auto shot = Snapshot(form);
    ASSERT_EQ(shot->GetSize(), Size(40, 30));
    ExpectPixel(*shot, 5, 5, Color::White);
    ExpectPixel(*shot, 35, 5, Color::Red);

    // The window system resizes the window: the form and its layout follow.
    dynamic_cast<HeadlessWindow*>(form.GetNativeWindow())->SimulateResize(Size(60, 20));
    EXPECT_EQ(form.GetClientSize(), Size(60, 20));
    // Docked right at width 10 in a client area of 60 x 20: x is 60 - 10 = 50, and the height
    // follows to 20.
    EXPECT_EQ(uc->GetBounds(), Rectangle(50, 0, 10, 20));
    shot = Snapshot(form);
    ASSERT_EQ(shot->GetSize(), Size(60, 20));
    ExpectPixel(*shot, 55, 15, Color::Red);
    // This column was red before the resize, so the white shows that old back-buffer content does
    // not survive.
    ExpectPixel(*shot, 35, 15, Color::White);

    // The application renders a shown form from its back buffer, and any
    // control through DrawToBitmap.
    auto formShot = Application::RenderToBitmap(form);
    ExpectPixel(*formShot, 55, 15, Color::Red);
    auto ucShot = Application::RenderToBitmap(*uc);
    ASSERT_EQ(ucShot->GetSize(), Size(10, 20));
    ExpectPixel(*ucShot, 5, 5, Color::Red);
}

// Hands out ordinary headless windows and counts them. The counter lives in the test because the
// registry's factory gives the back end away, which leaves the test no pointer to ask.
class CountingBackend : public IWindowBackend {
public:
    explicit CountingBackend(int* made) : made_(made) {}
    std::string GetName() const override { return "counting"; }
    std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowHost& host) override {
        ++*made_;
        return std::make_unique<HeadlessWindow>(host);
    }

private:
    int* made_;
};

TEST_F(FormTest, BackEndsAreChosenByNameOrRegistered) {
    EXPECT_TRUE(WindowBackends::IsRegistered("headless"));
    EXPECT_EQ(WindowBackends::GetCurrent()->GetName(), "headless");
    EXPECT_THROW(WindowBackends::SetCurrent("no-such-backend"), System::ArgumentException);

    int made = 0;
    // The probe says this back end can run, but priority -1 ranks it below headless, so it is used
    // only when chosen by name.
    WindowBackends::Register("counting", [&made] { return std::make_unique<CountingBackend>(&made); },
                             [] { return true; }, -1);
    WindowBackends::SetCurrent("counting");
    Form form;
    form.Show();
    EXPECT_EQ(made, 1);
    // Automatic choice prefers the highest priority that can run: headless here.
    WindowBackends::Reset();
    // Where x11 is registered it may win the automatic choice, so the result is checked only
    // without it.
    if (!WindowBackends::IsRegistered("x11")) {
        EXPECT_EQ(WindowBackends::GetCurrent()->GetName(), "headless");
    }
}

// A window system's event source that never blocks and counts its calls.
class CountingSource : public IEventSource {
public:
    // Returns at once whatever the time limit, so a loop that waits on this source never sleeps.
    void WaitForEvents(int) override { ++waits; }
    void Wake() override { ++wakes; }
    void Pump() override { ++pumps; }
    int waits = 0, wakes = 0, pumps = 0;
};

class BackendWithEvents : public IWindowBackend {
public:
    // Ownership is shared: the test keeps its own reference to read the counts while the back end
    // and the dispatcher use the same object.
    explicit BackendWithEvents(std::shared_ptr<CountingSource> source) : source_(std::move(source)) {}
    std::string GetName() const override { return "with-events"; }
    std::unique_ptr<INativeWindow> CreateNativeWindow(INativeWindowHost& host) override {
        return std::make_unique<HeadlessWindow>(host);
    }
    std::shared_ptr<IEventSource> GetEventSource() override { return source_; }

private:
    std::shared_ptr<CountingSource> source_;
};

TEST_F(FormTest, ABackEndsEventSourceDrivesTheLoopOnceAWindowOpens) {
    auto source = std::make_shared<CountingSource>();
    WindowBackends::SetCurrent(std::make_unique<BackendWithEvents>(source));
    Dispatcher& loop = Application::GetDispatcher();
    // The dispatcher outlives this test, so the guard's destructor detaches the counting source on
    // every way out. The form sits in an inner scope and is gone before that happens.
    struct Restore {
        Dispatcher& d;
        ~Restore() { d.SetEventSource(nullptr); }
    } restore{loop};
    const std::shared_ptr<IEventSource> before = loop.GetEventSource();
    {
        Form form;
        EXPECT_EQ(loop.GetEventSource(), before);  // nothing until a window opens
        form.Show();
        EXPECT_EQ(loop.GetEventSource(), source);
        Application::DoEvents();
        Pump();
        // Show() pumps nothing by itself. DoEvents() is one turn and Pump() the other, which makes
        // 2.
        EXPECT_EQ(source->pumps, 2);  // once per loop turn
        // Work posted from anywhere wakes the window system's wait.
        const int wakes = source->wakes;
        form.BeginInvoke([] {});
        // Compared with a saved count, because opening the window may already have caused
        // wake-ups.
        EXPECT_EQ(source->wakes, wakes + 1);
        Pump();
    }
}

TEST_F(FormTest, AnInvalidationWhileTheLoopIsAboutToWaitIsPainted) {
    // On the manual clock a loop with nothing to do waits without a time
    // limit: only the invalidation's own wake-up lets the paint happen.
    Form form;
    Panel* p = form.Controls().Add(std::make_unique<Panel>());
    int paints = 0;
    p->Paint += [&] {
        // Showing the form brings the first paint. The second needs the Invalidate() below, and it
        // is what ends Run().
        if (++paints == 2) Application::ExitThread();
    };
    bool invalidated = false;
    // Idle belongs to the application, not to the form, so the scoped connection drops the handler
    // before the locals it refers to disappear. The flag limits it to a single invalidation.
    System::ScopedConnection idle = Application::Idle().Connect([&] {
        if (invalidated) return;
        invalidated = true;
        p->Invalidate();
    });
    form.Show();
    // If the wake-up were lost, Run() would not return: a regression shows as a hang, not as a
    // failed check.
    Application::Run();
    EXPECT_TRUE(invalidated);
    EXPECT_EQ(paints, 2);
}

TEST_F(FormTest, DrawingThroughCreateGraphicsIsPresentedWithoutARepaint) {
    Form form;
    form.SetClientSize(Size(60, 40));
    Panel* p = form.Controls().Add(std::make_unique<Panel>());
    p->SetBounds(10, 5, 20, 20);
    form.Show();
    // Gets the first paint and present out of the way, so the counts taken next are a clean
    // baseline.
    Pump();
    auto* window = dynamic_cast<HeadlessWindow*>(form.GetNativeWindow());
    ASSERT_NE(window, nullptr);
    const std::uint64_t presents = window->GetPresentCount(), paints = form.GetPaintCount();
    {
        // The inner scope ends the Graphics object before the pending state is checked.
        auto g = p->CreateGraphics();
        System::Drawing::SolidBrush red(Color::Red);
        g->FillRectangle(red, Rectangle(0, 0, 5, 5));
    }
    EXPECT_TRUE(form.HasPendingPaint());
    Pump();
    EXPECT_EQ(window->GetPresentCount(), presents + 1);
    // The whole panel is presented, in form coordinates, not just the 5 x 5 square that was drawn.
    EXPECT_EQ(window->GetLastPresented(), Rectangle(10, 5, 20, 20));
    EXPECT_EQ(form.GetPaintCount(), paints);  // presented, not painted over
    // With the panel at (10,5) the square covers x 10 to 14 and y 5 to 9 of the form, so (12,7) is
    // the panel's own (2,2).
    ExpectPixel(*Snapshot(form), 12, 7, Color::Red);
}

TEST_F(FormTest, ClosingAFormThatWasNeverShownOnlyDisposesIt) {
    Form form;
    int closing = 0, closed = 0;
    form.FormClosing += [&] { ++closing; };
    form.FormClosed += [&] { ++closed; };
    // With no window ever opened, there is nothing a handler could cancel: Close() goes straight
    // to disposal and raises neither event.
    form.Close();
    EXPECT_TRUE(form.IsDisposed());
    EXPECT_EQ(closing + closed, 0);
}

}  // namespace
