#pragma once
// The client-area rectangle that an Invalidate call marked for repainting.
#include "platform/drawing/Rectangle.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {

class InvalidateEventArgs : public System::EventArgs {
public:
    explicit InvalidateEventArgs(System::Drawing::Rectangle invalidRect) : invalidRect_(invalidRect) {}
    System::Drawing::Rectangle GetInvalidRect() const { return invalidRect_; }

private:
    System::Drawing::Rectangle invalidRect_;
};

}  // namespace System::Windows::Forms
