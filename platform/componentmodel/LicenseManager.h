#pragma once
// Whether components run in an application or are hosted by a designer.
// Process-wide; the design host switches it to design time while it hosts
// components.
#include <atomic>

namespace System::ComponentModel {

enum class LicenseUsageMode { Runtime = 0, Designtime = 1 };

class LicenseManager {
public:
    static LicenseUsageMode GetUsageMode() noexcept { return mode_.load(std::memory_order_acquire); }
    static void SetUsageMode(LicenseUsageMode mode) noexcept { mode_.store(mode, std::memory_order_release); }

private:
    static inline std::atomic<LicenseUsageMode> mode_{LicenseUsageMode::Runtime};
};

// Sets the usage mode for its lifetime and restores the previous one.
class UsageModeScope {
public:
    explicit UsageModeScope(LicenseUsageMode mode) noexcept : previous_(LicenseManager::GetUsageMode()) {
        LicenseManager::SetUsageMode(mode);
    }
    ~UsageModeScope() { LicenseManager::SetUsageMode(previous_); }
    UsageModeScope(const UsageModeScope&) = delete;
    UsageModeScope& operator=(const UsageModeScope&) = delete;

private:
    LicenseUsageMode previous_;
};

}  // namespace System::ComponentModel
