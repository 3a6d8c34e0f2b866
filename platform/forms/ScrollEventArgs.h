#pragma once
// The data of a Scroll event: the kind of action, the value before and after
// it, and the bar's orientation. A handler may change NewValue.
#include "platform/forms/ScrollEventType.h"
#include "platform/forms/ScrollOrientation.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class ScrollEventArgs : public System::EventArgs {
public:
    ScrollEventArgs(ScrollEventType type, int newValue)
        : ScrollEventArgs(type, -1, newValue, ScrollOrientation::HorizontalScroll) {}
    ScrollEventArgs(ScrollEventType type, int newValue, ScrollOrientation scroll)
        : ScrollEventArgs(type, -1, newValue, scroll) {}
    ScrollEventArgs(ScrollEventType type, int oldValue, int newValue)
        : ScrollEventArgs(type, oldValue, newValue, ScrollOrientation::HorizontalScroll) {}
    ScrollEventArgs(ScrollEventType type, int oldValue, int newValue, ScrollOrientation scroll)
        : type_(type), oldValue_(oldValue), newValue_(newValue), scroll_(scroll) {}

    ScrollEventType GetType() const noexcept { return type_; }
    int GetOldValue() const noexcept { return oldValue_; }
    int GetNewValue() const noexcept { return newValue_; }
    void SetNewValue(int value) noexcept { newValue_ = value; }
    ScrollOrientation GetScrollOrientation() const noexcept { return scroll_; }

private:
    ScrollEventType type_;
    int oldValue_;
    int newValue_;
    ScrollOrientation scroll_;
};

using ScrollEventHandler = System::Event<ScrollEventArgs>;

}  // namespace System::Windows::Forms
