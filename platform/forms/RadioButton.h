#pragma once
// The platform's radio button: a round glyph with a dot and a text. Checking
// a radio button whose AutoCheck is on unchecks the other AutoCheck radio
// buttons of the same parent (their CheckedChanged comes first). A click
// checks it (it never unchecks itself).
#include "platform/forms/ButtonBase.h"

namespace System::Windows::Forms {

class RadioButton : public ButtonBase {
    ORVA_OBJECT(RadioButton, ButtonBase, "System.Windows.Forms.RadioButton")

public:
    RadioButton();
    ~RadioButton() override;

    static constexpr System::Drawing::Size DefaultSize{104, 24};

    virtual bool GetChecked() const { return Checked_; }
    virtual void SetChecked(bool value);
    bool GetAutoCheck() const { return AutoCheck_; }
    void SetAutoCheck(bool value);

    EventHandler CheckedChanged;

protected:
    virtual void OnCheckedChanged(EventArgs& e);
    // AutoCheck checks the button, then Click is raised.
    void OnClick(EventArgs& e) override;
    void OnPaint(PaintEventArgs& e) override;

private:
    void UncheckSiblings();

    bool Checked_ = false;
    bool AutoCheck_ = true;
};

}  // namespace System::Windows::Forms
