#pragma once
// The look of a custom radio button in one check state (the class name is
// spelled as the library has always spelled it). Setters behave as those of
// CustomCheckBoxState.
#include <string>

#include "platform/drawing/Color.h"
#include "platform/system/Object.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Suite {

class CustomRadionButtonState : public System::Object {
    ORVA_OBJECT(CustomRadionButtonState, System::Object, "Orva.Qiv.WinForms.Suite.CustomRadionButtonState")

public:
    CustomRadionButtonState() = default;
    ~CustomRadionButtonState() override;

    System::Drawing::Color GetFillColor() const { return FillColor_; }
    void SetFillColor(System::Drawing::Color value);
    System::Drawing::Color GetBorderColor() const { return BorderColor_; }
    void SetBorderColor(System::Drawing::Color value);
    System::Drawing::Color GetInnerColor() const { return InnerColor_; }
    void SetInnerColor(System::Drawing::Color value);
    int GetBorderThickness() const { return BorderThickness_; }
    void SetBorderThickness(int value);
    int GetInnerOffset() const { return InnerOffset_; }
    void SetInnerOffset(int value);

    System::Windows::Forms::Control* GetParent() const { return Parent_.Get(); }
    void SetParent(System::Windows::Forms::Control* value);

    std::string ToString() const override { return std::string(); }

private:
    System::Drawing::Color FillColor_;
    System::Drawing::Color BorderColor_;
    System::Drawing::Color InnerColor_;
    int BorderThickness_ = 0;
    int InnerOffset_ = 0;
    System::WeakRef<System::Windows::Forms::Control> Parent_;
};

}  // namespace Orva::Qiv::WinForms::Suite
