#pragma once
// The peak of heap bytes a piece of code holds, counted through the
// sanitizer allocator's malloc and free hooks, so that allocations made
// inside system libraries (libpng, libjpeg, giflib, pixman) count too. Only
// builds with AddressSanitizer (the default test build) can count;
// AllocationPeak::Available() is false elsewhere and Peak() returns 0.
#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define ORVA_TEST_COUNT_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVA_TEST_COUNT_ALLOCATIONS 1
#endif
#endif

#ifdef ORVA_TEST_COUNT_ALLOCATIONS
// The sanitizer runtime's allocator interface (not every compiler installs
// its header).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, std::size_t),
                                              void (*freeHook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace Orva::Test {

class AllocationPeak {
public:
    static constexpr bool Available() {
#ifdef ORVA_TEST_COUNT_ALLOCATIONS
        return true;
#else
        return false;
#endif
    }

    // Starts a measurement: the peak is counted above what is held now.
    AllocationPeak() {
        Install();
        const std::int64_t now = held_.load();
        start_ = now;
        peak_.store(now);
    }

    // Most bytes held at once since the start, above what was held then.
    std::int64_t Peak() const { return Available() ? peak_.load() - start_ : 0; }

private:
#ifdef ORVA_TEST_COUNT_ALLOCATIONS
    static void OnMalloc(const volatile void*, std::size_t size) {
        const std::int64_t now = held_.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
        std::int64_t peak = peak_.load();
        while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
        }
    }
    static void OnFree(const volatile void* p) {
        if (p) held_.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(p)));
    }
#endif
    static void Install() {
#ifdef ORVA_TEST_COUNT_ALLOCATIONS
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
        (void)installed;
#endif
    }

    inline static std::atomic<std::int64_t> held_{0};
    inline static std::atomic<std::int64_t> peak_{0};
    std::int64_t start_ = 0;
};

}  // namespace Orva::Test
