#pragma once
// The queue of work of one user-interface thread, as the handle table sees
// it: posted and cross-thread messages are queued there and run on that
// thread. The forms layer's Dispatcher implements it and installs the
// provider, so this layer needs nothing above it.
#include <functional>
#include <memory>

namespace System::Native {

class IThreadQueue {
public:
    // The calling thread's queue (created on first use), or null when none
    // can be had.
    using Provider = std::shared_ptr<IThreadQueue> (*)();

    virtual ~IThreadQueue() = default;
    // Any thread: queues work to run on the queue's thread, in posting order.
    virtual void Post(std::function<void()> work) = 0;

    // Installs the provider (once, at start-up); null removes it.
    static void SetProvider(Provider provider) noexcept;
    // The calling thread's queue through the provider; null without one.
    static std::shared_ptr<IThreadQueue> Current();
};

}  // namespace System::Native
