#include "platform/native/ThreadQueue.h"

#include <atomic>

namespace System::Native {

namespace {
// Constant-initialised: safe to set and read from any static initialiser.
constinit std::atomic<IThreadQueue::Provider> g_provider{nullptr};
}  // namespace

void IThreadQueue::SetProvider(Provider provider) noexcept { g_provider.store(provider); }

std::shared_ptr<IThreadQueue> IThreadQueue::Current() {
    Provider provider = g_provider.load();
    return provider ? provider() : nullptr;
}

}  // namespace System::Native
