#pragma once
// The look of a custom check box in one check state. The owning check box
// sets Parent to itself and gives the defaults in its constructor; every
// other setter stores a changed value and repaints the parent.
#include <string>

#include "platform/drawing/Color.h"
#include "platform/system/Object.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Suite {

class CustomCheckBoxState : public System::Object {
    ORVA_OBJECT(CustomCheckBoxState, System::Object, "Orva.Qiv.WinForms.Suite.CustomCheckBoxState")

public:
    CustomCheckBoxState() = default;
    ~CustomCheckBoxState() override;

    System::Drawing::Color GetFillColor() const { return FillColor_; }
    void SetFillColor(System::Drawing::Color value);
    System::Drawing::Color GetBorderColor() const { return BorderColor_; }
    void SetBorderColor(System::Drawing::Color value);
    // A negative radius is stored as 0.
    int GetBorderRadius() const { return BorderRadius_; }
    void SetBorderRadius(int value);
    int GetBorderThickness() const { return BorderThickness_; }
    void SetBorderThickness(int value);

    System::Windows::Forms::Control* GetParent() const { return Parent_.Get(); }
    void SetParent(System::Windows::Forms::Control* value);

    std::string ToString() const override { return std::string(); }

private:
    System::Drawing::Color FillColor_;
    System::Drawing::Color BorderColor_;
    int BorderRadius_ = 0;
    int BorderThickness_ = 0;
    System::WeakRef<System::Windows::Forms::Control> Parent_;
};

}  // namespace Orva::Qiv::WinForms::Suite
