#pragma once
// The colours of a custom scroll bar in one state. A colour left Empty means
// that the colour of the state below is used. The setters only store: the bar
// repaints on its next state change.
#include <string>

#include "platform/componentmodel/TypeConverter.h"
#include "platform/drawing/Color.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms::Suite {

class ScrollBarState : public System::ComponentModel::ExpandableObjectConverter {
    ORVA_OBJECT(ScrollBarState, System::ComponentModel::ExpandableObjectConverter,
                "Orva.Qiv.WinForms.Suite.ScrollBarState")

public:
    ScrollBarState() = default;
    ~ScrollBarState() override;

    System::Drawing::Color GetThumbColor() const { return ThumbColor_; }
    void SetThumbColor(System::Drawing::Color value) { ThumbColor_ = value; }
    System::Drawing::Color GetFillColor() const { return FillColor_; }
    void SetFillColor(System::Drawing::Color value) { FillColor_ = value; }
    System::Drawing::Color GetBorderColor() const { return BorderColor_; }
    void SetBorderColor(System::Drawing::Color value) { BorderColor_ = value; }

    // The scroll bar the state belongs to; kept for the bar, read by nobody.
    System::Windows::Forms::Control* GetParent() const { return Parent_.Get(); }
    void SetParent(System::Windows::Forms::Control* value);

    std::string ToString() const override { return std::string(); }

private:
    System::Drawing::Color ThumbColor_;
    System::Drawing::Color FillColor_;
    System::Drawing::Color BorderColor_;
    System::WeakRef<System::Windows::Forms::Control> Parent_;
};

}  // namespace Orva::Qiv::WinForms::Suite
