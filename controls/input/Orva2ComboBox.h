#pragma once
// The platform's combo box with the library's look: a rounded face with a
// border, the selected item's text and a drop-down arrow. StartIndex is the
// item selected at start: setting it selects that item when it exists, and
// it is applied again when the control is created.
#include "controls/buttons/Surface.h"
#include "platform/forms/ComboBox.h"

namespace Orva::Qiv::WinForms {

class Orva2ComboBox : public RoundedSurface<Surface<System::Windows::Forms::ComboBox>> {
    ORVA_OBJECT(Orva2ComboBox, System::Windows::Forms::ComboBox, "Orva.Qiv.WinForms.Orva2ComboBox")

public:
    Orva2ComboBox();
    ~Orva2ComboBox() override;

    static constexpr System::Drawing::Size DefaultSize{140, 36};

    int GetStartIndex() const { return StartIndex_; }
    void SetStartIndex(int value);

protected:
    void OnCreateControl() override;
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;

private:
    void ApplyStartIndex();

    int StartIndex_ = -1;
};

}  // namespace Orva::Qiv::WinForms
