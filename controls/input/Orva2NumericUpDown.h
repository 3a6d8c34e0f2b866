#pragma once
// The library's numeric up-down: a rounded face with a border showing the
// decimal Value, and two buttons at the right filled with
// UpDownButtonFillColor, their arrows drawn in UpDownButtonForeColor.
// Clicking the upper button (or the Up key) adds Increment, the lower one
// (or Down) takes it away, stopping at Minimum and Maximum. The range rules
// are the platform up-down's (Detail::DecimalRange): a Value outside the
// range throws ArgumentOutOfRangeException.
#include "controls/buttons/Surface.h"
#include "platform/forms/Detail/DecimalRange.h"
#include "platform/forms/UserControl.h"
#include "platform/system/Decimal.h"

namespace Orva::Qiv::WinForms {

class Orva2NumericUpDown : public RoundedSurface<Surface<System::Windows::Forms::UserControl>> {
    ORVA_OBJECT(Orva2NumericUpDown, System::Windows::Forms::UserControl, "Orva.Qiv.WinForms.Orva2NumericUpDown")

public:
    Orva2NumericUpDown();
    ~Orva2NumericUpDown() override;

    static constexpr System::Drawing::Size DefaultSize{100, 36};

    const System::Decimal& GetValue() const { return range_.GetValue(); }
    void SetValue(const System::Decimal& value);
    const System::Decimal& GetMinimum() const { return range_.GetMinimum(); }
    void SetMinimum(const System::Decimal& value);
    const System::Decimal& GetMaximum() const { return range_.GetMaximum(); }
    void SetMaximum(const System::Decimal& value);
    const System::Decimal& GetIncrement() const { return range_.GetIncrement(); }
    void SetIncrement(const System::Decimal& value) { range_.SetIncrement(value); }
    int GetDecimalPlaces() const { return range_.GetDecimalPlaces(); }
    void SetDecimalPlaces(int value);
    void UpButton();
    void DownButton();

    System::Drawing::Color GetUpDownButtonFillColor() const { return UpDownButtonFillColor_; }
    void SetUpDownButtonFillColor(System::Drawing::Color value) { Store(UpDownButtonFillColor_, value); }
    System::Drawing::Color GetUpDownButtonForeColor() const { return UpDownButtonForeColor_; }
    void SetUpDownButtonForeColor(System::Drawing::Color value) { Store(UpDownButtonForeColor_, value); }

    // The area of the two buttons at the right of the face.
    System::Drawing::Rectangle GetButtonsRectangle() const;

    System::EventHandler ValueChanged;

protected:
    virtual void OnValueChanged(System::EventArgs& e);
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnMouseDown(System::Windows::Forms::MouseEventArgs& e) override;
    void OnKeyDown(System::Windows::Forms::KeyEventArgs& e) override;
    bool IsInputKey(System::Windows::Forms::Keys keyData) override;

private:
    void Changed(bool valueChanged);

    System::Windows::Forms::Detail::DecimalRange range_;
    System::Drawing::Color UpDownButtonFillColor_;
    System::Drawing::Color UpDownButtonForeColor_;
};

}  // namespace Orva::Qiv::WinForms
