/*
 * Holds the range, steps, position and flags of one of a scrolling container's two bars, and
 * passes changes on to the container. Most setters store the field and call ScrollPropertyChanged,
 * while SetValue leaves the move to ScrollToPosition.
 */
#include "platform/forms/ScrollProperties.h"

#include <algorithm>
#include <cstdint>

#include "platform/forms/Detail/ScrollRange.h"
#include "platform/forms/ScrollableControl.h"

namespace System::Windows::Forms {

void ScrollProperties::SetMinimum(int value) {
    if (container_.GetAutoScroll()) return;
    Detail::CheckNotNegative(value, "Minimum");
    if (value == minimum_) return;
    minimum_ = value;
    if (maximum_ < value) maximum_ = value;
    container_.ScrollPropertyChanged();
}

void ScrollProperties::SetMaximum(int value) {
    if (container_.GetAutoScroll()) return;
    if (value == maximum_) return;
    maximum_ = value;
    if (minimum_ > value) minimum_ = value;
    container_.ScrollPropertyChanged();
}

void ScrollProperties::SetValue(int value) {
    Detail::CheckScrollValue(value, minimum_, maximum_);
    if (value == value_) return;
    const bool horizontal = orientation_ == ScrollOrientation::HorizontalScroll;
    const ScrollProperties& h = container_.HorizontalScroll_;
    const ScrollProperties& v = container_.VerticalScroll_;
    // value_ is not written here; the container gets both positions, the other bar's unchanged.
    // With the horizontal bar at 30, setting the vertical one to 50 asks for (30, 50).
    container_.ScrollToPosition(horizontal ? value : h.value_, horizontal ? v.value_ : value);
}

int ScrollProperties::GetLargeChange() const {
    const std::int64_t range = static_cast<std::int64_t>(maximum_) - minimum_ + 1;
    // The floor of 0 covers a maximum_ below minimum_, where the range would be negative.
    return static_cast<int>(std::min<std::int64_t>(largeChange_, std::max<std::int64_t>(range, 0)));
}

void ScrollProperties::SetLargeChange(int value) {
    Detail::CheckNotNegative(value, "LargeChange");
    if (container_.GetAutoScroll() || value == largeChange_) return;
    largeChange_ = value;
    container_.ScrollPropertyChanged();
}

int ScrollProperties::GetSmallChange() const { return std::min(smallChange_, GetLargeChange()); }

void ScrollProperties::SetSmallChange(int value) {
    Detail::CheckNotNegative(value, "SmallChange");
    // The container is not told, since the small step affects neither the layout nor the native
    // range, page and position.
    smallChange_ = value;
}

void ScrollProperties::SetVisible(bool value) {
    if (container_.GetAutoScroll() || value == visible_) return;
    visible_ = value;
    container_.ScrollPropertyChanged();
}

void ScrollProperties::SetEnabled(bool value) {
    if (container_.GetAutoScroll() || value == enabled_) return;
    enabled_ = value;
    container_.ScrollPropertyChanged();
}

int ScrollProperties::GetMaximumPosition() const {
    const std::int64_t last = static_cast<std::int64_t>(maximum_) - GetLargeChange() + 1;
    // The inner max keeps the clamp's bounds in order, as std::clamp requires: with minimum_ 0 and
    // maximum_ -1 the result is 0.
    return static_cast<int>(std::clamp<std::int64_t>(last, minimum_, std::max(minimum_, maximum_)));
}

}  // namespace System::Windows::Forms
