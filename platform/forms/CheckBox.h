#pragma once
// The platform's check box: a square glyph with a check mark and a text.
// Checked is true in both the Checked and the Indeterminate state. With
// AutoCheck (the default) a click moves to the next state: Unchecked,
// Checked, then Indeterminate when ThreeState is on, and back.
#include "platform/forms/ButtonBase.h"
#include "platform/forms/CheckState.h"

namespace System::Windows::Forms {

class CheckBox : public ButtonBase {
    ORVA_OBJECT(CheckBox, ButtonBase, "System.Windows.Forms.CheckBox")

public:
    CheckBox();
    ~CheckBox() override;

    static constexpr System::Drawing::Size DefaultSize{104, 24};

    virtual bool GetChecked() const { return CheckState_ != CheckState::Unchecked; }
    // True is CheckState Checked, false Unchecked.
    virtual void SetChecked(bool value);
    CheckState GetCheckState() const { return CheckState_; }
    // A value outside the enumeration throws ArgumentOutOfRangeException.
    void SetCheckState(CheckState value);
    bool GetAutoCheck() const { return AutoCheck_; }
    void SetAutoCheck(bool value) { AutoCheck_ = value; }
    bool GetThreeState() const { return ThreeState_; }
    void SetThreeState(bool value) { ThreeState_ = value; }

    // Raised when Checked changes (before CheckStateChanged).
    EventHandler CheckedChanged;
    EventHandler CheckStateChanged;

protected:
    virtual void OnCheckedChanged(EventArgs& e);
    virtual void OnCheckStateChanged(EventArgs& e);
    // AutoCheck moves to the next state, then Click is raised.
    void OnClick(EventArgs& e) override;
    void OnPaint(PaintEventArgs& e) override;

private:
    CheckState CheckState_ = CheckState::Unchecked;
    bool AutoCheck_ = true;
    bool ThreeState_ = false;
};

}  // namespace System::Windows::Forms
