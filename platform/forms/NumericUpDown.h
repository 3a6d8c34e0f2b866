#pragma once
// The platform's numeric up-down: a decimal value shown as text with two
// small buttons at the right. Clicking the upper button (or the Up key)
// calls UpButton, the lower one (or Down) DownButton. Typed digits, a sign
// and a decimal point edit the text; Enter or leaving the control reads it
// (a number outside the range becomes the nearest end; anything else is
// dropped). The range rules are those of Detail::DecimalRange.
#include "platform/forms/Control.h"
#include "platform/forms/Detail/DecimalRange.h"
#include "platform/system/Decimal.h"

namespace System::Windows::Forms {

class NumericUpDown : public Control {
    ORVA_OBJECT(NumericUpDown, Control, "System.Windows.Forms.NumericUpDown")

public:
    NumericUpDown();
    ~NumericUpDown() override;

    static constexpr System::Drawing::Size DefaultSize{120, 20};
    // The width of the up-down buttons.
    static constexpr int ButtonWidth = 16;

    const System::Decimal& GetValue() const { return range_.GetValue(); }
    void SetValue(const System::Decimal& value);
    const System::Decimal& GetMinimum() const { return range_.GetMinimum(); }
    void SetMinimum(const System::Decimal& value);
    const System::Decimal& GetMaximum() const { return range_.GetMaximum(); }
    void SetMaximum(const System::Decimal& value);
    const System::Decimal& GetIncrement() const { return range_.GetIncrement(); }
    void SetIncrement(const System::Decimal& value);
    int GetDecimalPlaces() const { return range_.GetDecimalPlaces(); }
    void SetDecimalPlaces(int value);

    void UpButton();
    void DownButton();

    // The formatted value, or the text being typed.
    const std::string& GetText() const override;
    // Reads the text as a number (see the class comment).
    void SetText(const std::string& value) override;

    EventHandler ValueChanged;

protected:
    virtual void OnValueChanged(EventArgs& e);
    void OnPaint(PaintEventArgs& e) override;
    void OnMouseDown(MouseEventArgs& e) override;
    void OnKeyDown(KeyEventArgs& e) override;
    void OnKeyPress(KeyPressEventArgs& e) override;
    void OnLostFocus(EventArgs& e) override;
    bool IsInputKey(Keys keyData) override;

private:
    // After a change of the range's value: the text, the paint, the event.
    void Changed(bool valueChanged);
    void CommitEdit();

    Detail::DecimalRange range_;
    bool editing_ = false;
    std::string editText_;
    mutable std::string shown_;
};

}  // namespace System::Windows::Forms
