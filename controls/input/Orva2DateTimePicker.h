#pragma once
// A date and time picker's face: a rounded, filled box with a border that
// shows its Text and a calendar mark at the right.
#include "controls/buttons/Surface.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

class Orva2DateTimePicker : public RoundedSurface<Surface<System::Windows::Forms::Control>> {
    ORVA_OBJECT(Orva2DateTimePicker, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2DateTimePicker")

public:
    Orva2DateTimePicker();
    ~Orva2DateTimePicker() override;

    static constexpr System::Drawing::Size DefaultSize{200, 36};

    // Stored only: no comparison, no repaint.
    bool GetAnimated() const { return Animated_; }
    void SetAnimated(bool value) { Animated_ = value; }

protected:
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnTextChanged(System::EventArgs& e) override;

private:
    bool Animated_ = false;
};

}  // namespace Orva::Qiv::WinForms
