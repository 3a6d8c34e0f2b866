#include "controls/containers/ProgressRange.h"

#include <algorithm>
#include <limits>

#include "foundation/Helpers/GraphicsHelper.h"
#include "platform/system/Exception.h"

namespace Orva::Qiv::WinForms {

bool ProgressRange::SetMaximum(int value) {
    if (value == Maximum_) return false;
    const int m = std::max(value, 0);
    if (Minimum_ > m) Minimum_ = m;
    Maximum_ = m;
    if (Value_ > Maximum_) Value_ = Maximum_;
    return true;
}

bool ProgressRange::SetMinimum(int value) {
    if (value == Minimum_) return false;
    const int m = std::max(value, 0);
    if (Maximum_ < m) Maximum_ = m;
    Minimum_ = m;
    if (Value_ < Minimum_) Value_ = Minimum_;
    return true;
}

bool ProgressRange::SetValue(int value) {
    if (value == Value_) return false;
    Value_ = std::clamp(value, Minimum_, Maximum_);
    return true;
}

bool ProgressRange::SetValueClamped(int value) {
    const int v = std::clamp(value, Minimum_, Maximum_);
    if (v == Value_) return false;
    Value_ = v;
    return true;
}

int ProgressRange::CheckedSum(int value, long long step) {
    const long long sum = static_cast<long long>(value) + step;
    if (sum < std::numeric_limits<int>::min() || sum > std::numeric_limits<int>::max())
        throw System::OverflowException();
    return static_cast<int>(sum);
}

double ProgressRange::TotalValue() const {
    // Value <= Maximum, so the subtraction cannot overflow; a Maximum of 0
    // (all three values 0) is no progress rather than 0 / 0.
    if (Maximum_ == 0) return 0.0;
    return 1.0 - static_cast<double>(Maximum_ - Value_) / static_cast<double>(Maximum_);
}

std::string ProgressRange::PercentText() const {
    return std::to_string(Helpers::GraphicsHelper::RoundHalfToEven(TotalPercent())) + "%";
}

float ProgressRange::Fraction() const {
    if (Maximum_ == Minimum_) return Value_ > 0 ? 1.0f : 0.0f;
    return static_cast<float>(Value_ - Minimum_) / static_cast<float>(Maximum_ - Minimum_);
}

float ProgressRange::Scaled(float length) const {
    if (Maximum_ == Minimum_) return Value_ > 0 ? length : 0.0f;
    return length * static_cast<float>(Value_ - Minimum_) / static_cast<float>(Maximum_ - Minimum_);
}

std::string ProgressRange::Text(Enums::ProgressBarTextMode mode, const std::string& custom) const {
    switch (mode) {
        case Enums::ProgressBarTextMode::Percentage: return PercentText();
        case Enums::ProgressBarTextMode::Value: return std::to_string(Value_);
        case Enums::ProgressBarTextMode::Custom: return custom;
    }
    return {};
}

}  // namespace Orva::Qiv::WinForms
