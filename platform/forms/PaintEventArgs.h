#pragma once
// The graphics and the client-area rectangle of one paint. The graphics is
// set up in the painted control's client coordinates and clipped to the part
// of the control that is visible and needs painting; it belongs to the paint.
#include "platform/drawing/Rectangle.h"
#include "platform/system/Event.h"

namespace System::Drawing {
class Graphics;
}

namespace System::Windows::Forms {

class PaintEventArgs : public System::EventArgs {
public:
    PaintEventArgs(System::Drawing::Graphics& graphics, System::Drawing::Rectangle clipRect)
        : graphics_(&graphics), clipRect_(clipRect) {}
    System::Drawing::Graphics& GetGraphics() const { return *graphics_; }
    System::Drawing::Rectangle GetClipRectangle() const { return clipRect_; }

private:
    System::Drawing::Graphics* graphics_;
    System::Drawing::Rectangle clipRect_;
};

}  // namespace System::Windows::Forms
