#pragma once
// Events: a list of handlers raised with a sender and an argument object.
//
//     Event<PaintEventArgs> Paint;                          // member of the publisher
//     Connection c = panel->Paint += [](Object* sender, PaintEventArgs& e) { ... };
//     ScopedConnection s = panel->Paint.Connect([this](PaintEventArgs& e) { ... });
//
// Handlers take (Object* sender, Args& e), (Args& e) or (); a handler for a
// base argument class (EventArgs&) also fits an event of a derived class.
//
// Raising is safe against anything a handler does: handlers connected during
// a raise run from the next raise on; handlers disconnected during a raise are
// not called any more, even later in the same raise (their subscriber may be
// gone); a handler may destroy the object that owns the Event, and the raise
// then stops without touching it. Events belong to one thread (the
// user-interface thread); they are not locked.
//
// Copying an Event (as part of copying its owner) gives an event without
// handlers: subscriptions belong to the object they were made on.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/EventArgs.h"

namespace System {

class Object;

namespace detail {
struct EventCoreBase {
    virtual ~EventCoreBase() = default;
    virtual void DisconnectId(std::uint64_t id) noexcept = 0;
    virtual bool HasId(std::uint64_t id) const noexcept = 0;
    bool alive = true;
};
}  // namespace detail

// A handle to one subscription. Copyable; disconnecting through any copy
// ends the subscription. Harmless when the event is already gone.
class Connection {
public:
    Connection() noexcept = default;
    void Disconnect() noexcept {
        if (auto core = core_.lock(); core && core->alive) core->DisconnectId(id_);
        core_.reset();
    }
    bool IsConnected() const noexcept {
        auto core = core_.lock();
        return core && core->alive && core->HasId(id_);
    }
    explicit operator bool() const noexcept { return IsConnected(); }
    friend bool operator==(const Connection& a, const Connection& b) noexcept {
        return a.id_ == b.id_ && !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
    }

private:
    template <class>
    friend class Event;
    Connection(std::weak_ptr<detail::EventCoreBase> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    std::weak_ptr<detail::EventCoreBase> core_;
    std::uint64_t id_ = 0;
};

// Owns a subscription: disconnects it when destroyed or reassigned.
// Move-only; safe when the event has been destroyed first.
class ScopedConnection {
public:
    ScopedConnection() noexcept = default;
    ScopedConnection(Connection c) noexcept : c_(std::move(c)) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.Disconnect();
            c_ = std::exchange(o.c_, Connection{});
        }
        return *this;
    }
    ScopedConnection& operator=(Connection c) noexcept {
        c_.Disconnect();
        c_ = std::move(c);
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.Disconnect(); }

    void Disconnect() noexcept { c_.Disconnect(); }
    // Gives up ownership without disconnecting.
    Connection Release() noexcept { return std::exchange(c_, Connection{}); }
    bool IsConnected() const noexcept { return c_.IsConnected(); }
    const Connection& Get() const noexcept { return c_; }

private:
    Connection c_;
};

template <class Args>
class Event {
public:
    using Handler = std::function<void(Object*, Args&)>;

    // The handler list is made on the first connection: a control carries
    // dozens of events and most are never connected, so an unconnected
    // event costs one null pointer and no allocation.
    Event() noexcept = default;
    Event(const Event&) noexcept {}
    Event& operator=(const Event&) noexcept { return *this; }
    ~Event() {
        if (!core_) return;
        core_->alive = false;
        // The event's own reference goes; a Raise in progress keeps the core
        // (and the handlers it is calling) alive until it returns.
        std::shared_ptr<Core> last = std::move(core_->self);
    }

    template <class F>
    Connection Connect(F&& handler) {
        Handler h = Wrap(std::forward<F>(handler));
        if (!core_) {
            auto core = std::make_shared<Core>();
            core->self = core;
            core_ = core.get();
        }
        const std::uint64_t id = core_->nextId++;
        core_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(h), true}));
        return Connection(std::weak_ptr<detail::EventCoreBase>(core_->self), id);
    }
    // Connects a member function of `target`: (Object*, Args&), (Args&) or ().
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    Connection Connect(T* target, M method) {
        return Connect([target, method](Object* sender, Args& e) {
            if constexpr (std::is_invocable_v<M, T*, Object*, Args&>)
                std::invoke(method, target, sender, e);
            else if constexpr (std::is_invocable_v<M, T*, Args&>)
                std::invoke(method, target, e);
            else
                std::invoke(method, target);
        });
    }
    template <class F>
    Connection operator+=(F&& handler) {
        return Connect(std::forward<F>(handler));
    }

    // Disconnects a connection of this event; ignores one of another event.
    void Disconnect(const Connection& c) noexcept {
        if (core_ && c.core_.lock().get() == static_cast<detail::EventCoreBase*>(core_)) core_->DisconnectId(c.id_);
    }
    void operator-=(const Connection& c) noexcept { Disconnect(c); }
    void DisconnectAll() noexcept {
        if (!core_) return;
        for (auto& s : core_->slots) s->connected = false;
        core_->Compact();
    }

    std::size_t HandlerCount() const noexcept {
        if (!core_) return 0;
        std::size_t n = 0;
        for (const auto& s : core_->slots) n += s->connected ? 1 : 0;
        return n;
    }
    bool IsEmpty() const noexcept { return HandlerCount() == 0; }

    // Calls every connected handler in connection order. `sender` may be null.
    void Raise(Object* sender, Args& e) const {
        if (!core_ || core_->slots.empty()) return;  // no handler: nothing to keep alive
        std::shared_ptr<Core> core = core_->self;  // keeps the list alive if the owner goes away
        // The handlers present now; those connected from here on are
        // appended behind them and run from the next raise. Disconnected
        // ones stay in the list, marked, until no raise walks it.
        const std::size_t count = core->slots.size();
        RaiseScope scope(*core);
        for (std::size_t i = 0; i < count && i < core->slots.size(); ++i) {
            if (!core->alive) return;
            std::shared_ptr<Slot> keep = core->slots[i];  // the handler may disconnect itself
            if (keep->connected) keep->fn(sender, e);
        }
    }
    void Raise(Object* sender, Args&& e) const { Raise(sender, static_cast<Args&>(e)); }
    // Raises with default-constructed arguments.
    void Raise(Object* sender) const
        requires std::default_initializable<Args>
    {
        Args e{};
        Raise(sender, e);
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler fn;
        bool connected;
    };
    struct Core final : detail::EventCoreBase {
        // In connection order. Appended to at any time; an entry is removed
        // only while no raise walks the list (Compact), so that a raise can
        // go on by index whatever its handlers connect or disconnect.
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t nextId = 1;
        int raising = 0;
        // The event's reference to its core (the event itself holds a plain
        // pointer, to stay one word wide); let go of by ~Event.
        std::shared_ptr<Core> self;
        void DisconnectId(std::uint64_t id) noexcept override {
            for (const auto& s : slots)
                if (s->id == id) s->connected = false;
            Compact();
        }
        bool HasId(std::uint64_t id) const noexcept override {
            for (const auto& s : slots)
                if (s->id == id) return s->connected;
            return false;
        }
        // Drops the disconnected entries, unless a raise walks the list. The
        // connected ones move to the front in order (swaps release nothing);
        // the others are then released one by one from the back, each after
        // the list is whole again, since releasing a handler may run code
        // that connects to or disconnects from this event.
        void Compact() noexcept {
            if (raising > 0) return;
            std::size_t kept = 0;
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i]->connected) slots[i].swap(slots[kept++]);
            while (!slots.empty() && !slots.back()->connected) {
                std::shared_ptr<Slot> gone = std::move(slots.back());
                slots.pop_back();
            }
        }
    };
    // Counts a raise in progress; the last one out compacts the list.
    struct RaiseScope {
        explicit RaiseScope(Core& c) noexcept : core(c) { ++core.raising; }
        ~RaiseScope() {
            --core.raising;
            core.Compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        Core& core;
    };

    template <class F>
    static Handler Wrap(F&& f) {
        using D = std::decay_t<F>;
        if constexpr (std::is_invocable_v<D&, Object*, Args&>)
            return Handler(std::forward<F>(f));
        else if constexpr (std::is_invocable_v<D&, Args&>)
            return [g = D(std::forward<F>(f))](Object*, Args& e) mutable { g(e); };
        else {
            static_assert(std::is_invocable_v<D&>, "an event handler takes (Object*, Args&), (Args&) or ()");
            return [g = D(std::forward<F>(f))](Object*, Args&) mutable { g(); };
        }
    }

    Core* core_ = nullptr;
};

using EventHandler = Event<EventArgs>;

}  // namespace System
