/*
 * Exercises Event through handlers of several signatures and through the Connection objects that
 * control them. The harder cases change the handler list while a raise is walking it: a
 * disconnected handler is skipped at once, a new one waits for the next raise, and destroying the
 * owner ends the raise. Most tests log or count the handler runs, so both the order and the number
 * of calls are checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/Event.h"
#include "platform/system/Object.h"

using System::Connection;
using System::Event;
using System::EventArgs;
using System::Object;
using System::ScopedConnection;
using System::ComponentModel::CancelEventArgs;

namespace {

// Derives from Object so that it can be passed to Raise as the sender.
struct Publisher : Object {
    Event<EventArgs> Changed;
};

TEST(Event, EveryHandlerFormIsCalledInOrderWithTheSender) {
    Publisher p;
    std::vector<std::string> calls;
    p.Changed += [&](Object* sender, EventArgs&) { calls.push_back(sender == &p ? "full" : "wrong sender"); };
    p.Changed += [&](EventArgs&) { calls.push_back("args"); };
    p.Changed += [&] { calls.push_back("none"); };
    EXPECT_EQ(p.Changed.HandlerCount(), 3u);
    p.Changed.Raise(&p, EventArgs::Empty);
    EXPECT_EQ(calls, (std::vector<std::string>{"full", "args", "none"}));

    calls.clear();
    // Without an arguments parameter Raise still serves the handlers that take EventArgs. The
    // first handler now logs "wrong sender" because null is not &p.
    p.Changed.Raise(nullptr);  // a null sender is allowed
    EXPECT_EQ(calls, (std::vector<std::string>{"wrong sender", "args", "none"}));
}

TEST(Event, HandlerOfBaseArgumentsSeesDerivedArguments) {
    Event<CancelEventArgs> closing;
    // The handler receives a reference to the raiser's own object, so the cast succeeds and the
    // cancel flag is visible in e after Raise returns.
    closing += [](EventArgs& e) { dynamic_cast<CancelEventArgs&>(e).SetCancel(true); };
    CancelEventArgs e;
    closing.Raise(nullptr, e);
    EXPECT_TRUE(e.GetCancel());
}

TEST(Event, MemberFunctionHandler) {
    struct Listener {
        int count = 0;
        void OnChanged(Object*, EventArgs&) { ++count; }
    } listener;
    Publisher p;
    p.Changed.Connect(&listener, &Listener::OnChanged);
    p.Changed.Raise(&p);
    EXPECT_EQ(listener.count, 1);
}

TEST(Event, DisconnectDuringRaiseStopsThatHandlerAtOnce) {
    Publisher p;
    std::vector<int> calls;
    Connection self, later;
    // Assignment groups from the right: the handler is added first, then its Connection is stored
    // in self. The lambda captures both connections by reference, so it sees the values they hold
    // when the raise runs.
    self = p.Changed += [&] {
        calls.push_back(1);
        self.Disconnect();   // itself
        later.Disconnect();  // one that has not run yet in this raise
    };
    p.Changed += [&] { calls.push_back(2); };
    later = p.Changed += [&] { calls.push_back(3); };

    p.Changed.Raise(&p);
    // Handler 1 removes itself and handler 3, which leaves 2 as the only one still to run.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FALSE(self.IsConnected());
    EXPECT_EQ(p.Changed.HandlerCount(), 1u);

    calls.clear();
    p.Changed.Raise(&p);
    EXPECT_EQ(calls, (std::vector<int>{2}));
}

TEST(Event, HandlerConnectedDuringRaiseRunsFromTheNextRaise) {
    Publisher p;
    int added = 0;
    bool connected = false;
    p.Changed += [&] {
        // The flag limits this to one new handler; without it the second raise would connect
        // another. The first raise connects the counter without running it, the second runs it
        // once.
        if (!connected) {
            connected = true;
            p.Changed += [&] { ++added; };
        }
    };
    p.Changed.Raise(&p);
    EXPECT_EQ(added, 0);
    p.Changed.Raise(&p);
    EXPECT_EQ(added, 1);
}

// Handlers disconnected during a raise are dropped once no raise (nested
// ones included) walks the list; dropping a handler may itself disconnect or
// connect handlers of the same event.
TEST(Event, NestedRaisesAndHandlersReleasedDuringADisconnect) {
    Publisher p;
    std::vector<int> calls;
    int depth = 0;
    Connection once;
    once = p.Changed += [&] {
        calls.push_back(1);
        once.Disconnect();
        if (depth++ == 0) p.Changed.Raise(&p);  // the nested raise skips this one
        EXPECT_EQ(p.Changed.HandlerCount(), 1u);
    };
    p.Changed += [&] { calls.push_back(2); };
    p.Changed.Raise(&p);
    // The outer raise logs 1, the nested one logs 2, then the outer one goes on and logs 2 again.
    // The count is already 1 inside the handler, so a disconnected entry is not counted even while
    // raises are still running.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(p.Changed.HandlerCount(), 1u);

    // A handler whose release (its captured state) disconnects another one
    // and connects a new one.
    struct OnRelease {
        std::function<void()> run;
        ~OnRelease() {
            if (run) run();
        }
    };
    Connection other = p.Changed += [&] { calls.push_back(3); };
    auto hook = std::make_shared<OnRelease>();
    Connection owner = p.Changed += [hook](EventArgs&) {};
    hook->run = [&] {
        other.Disconnect();
        p.Changed += [&] { calls.push_back(4); };
    };
    // The handler's captured copy is now the last owner of the OnRelease object. Disconnecting
    // owner therefore destroys it and calls run, which edits the same handler list in the middle
    // of that Disconnect.
    hook.reset();
    owner.Disconnect();
    EXPECT_FALSE(other.IsConnected());
    calls.clear();
    p.Changed.Raise(&p);
    // Handler 2 is left from the first half, 3 was disconnected by the release and 4 was connected
    // by it.
    EXPECT_EQ(calls, (std::vector<int>{2, 4}));
    EXPECT_EQ(p.Changed.HandlerCount(), 2u);
}

TEST(Event, OwnerDestroyedInsideAHandlerEndsTheRaise) {
    auto owner = std::make_unique<Publisher>();
    int after = 0;
    owner->Changed += [&] { owner.reset(); };
    owner->Changed += [&] { ++after; };
    // The raise goes through a raw pointer because the first handler empties owner. That handler
    // destroys the event it is being called from, so Raise must not touch the event's members
    // afterwards.
    Publisher* raw = owner.get();
    raw->Changed.Raise(raw);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Event, ConnectionsAfterTheEventIsGone) {
    // Declared outside the block so that both handles outlive the publisher and its event.
    ScopedConnection scoped;
    Connection plain;
    {
        Publisher p;
        scoped = p.Changed += [] {};
        plain = p.Changed += [] {};
        EXPECT_TRUE(scoped.IsConnected());
    }
    EXPECT_FALSE(scoped.IsConnected());
    EXPECT_FALSE(plain.IsConnected());
    plain.Disconnect();
    scoped.Disconnect();  // and the destructor again: nothing to touch
}

TEST(Event, ScopedConnectionDisconnectsWhenDestroyedOrReplaced) {
    Publisher p;
    int a = 0, b = 0;
    {
        ScopedConnection s = p.Changed.Connect([&] { ++a; });
        ScopedConnection moved = std::move(s);
        EXPECT_FALSE(s.IsConnected());
        p.Changed.Raise(&p);
        moved = p.Changed.Connect([&] { ++b; });  // replaces (and disconnects) the first
        p.Changed.Raise(&p);
    }
    // The first raise made a 1, the second made b 1 after the replacement. Leaving the block
    // destroyed moved, so this third raise finds no handler.
    p.Changed.Raise(&p);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(p.Changed.HandlerCount(), 0u);

    // Release takes the connection out of the temporary, whose destructor would otherwise
    // disconnect it at the end of this statement.
    Connection kept = ScopedConnection(p.Changed.Connect([] {})).Release();
    EXPECT_TRUE(kept.IsConnected());
}

TEST(Event, DisconnectIgnoresAConnectionOfAnotherEvent) {
    Publisher p, q;
    Connection c = q.Changed += [] {};
    p.Changed += [] {};
    // A connection belongs to the event that made it, so this removes nothing from p and leaves c
    // connected to q.
    p.Changed -= c;
    EXPECT_EQ(p.Changed.HandlerCount(), 1u);
    EXPECT_TRUE(c.IsConnected());
    q.Changed -= c;
    EXPECT_FALSE(c.IsConnected());
}

TEST(Event, CopyOfAnOwnerStartsWithoutHandlers) {
    Publisher p;
    int calls = 0;
    p.Changed += [&] { ++calls; };
    // Copying the owner does not copy its handlers, so raising the copy cannot reach the lambda
    // connected to p.
    Publisher copy = p;
    EXPECT_EQ(copy.Changed.HandlerCount(), 0u);
    copy.Changed.Raise(&copy);
    EXPECT_EQ(calls, 0);
}

}  // namespace
