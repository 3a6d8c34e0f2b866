#pragma once
// The rounded panel with a two-colour linear-gradient fill, from FillColor to
// FillColor2 in GradientMode.
#include "controls/containers/RoundedContainer.h"
#include "foundation/Helpers/ControlProperty.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/forms/Panel.h"

namespace Orva::Qiv::WinForms {

class Orva2GradientPanel : public RoundedContainer<System::Windows::Forms::Panel> {
    ORVA_OBJECT(Orva2GradientPanel, System::Windows::Forms::Panel, "Orva.Qiv.WinForms.Orva2GradientPanel")

public:
    Orva2GradientPanel();
    ~Orva2GradientPanel() override;

    virtual System::Drawing::Color GetFillColor2() const { return FillColor2_; }
    virtual void SetFillColor2(System::Drawing::Color value) { Helpers::ControlProperty::Store(*this, FillColor2_, value); }
    virtual System::Drawing::Drawing2D::LinearGradientMode GetGradientMode() const { return GradientMode_; }
    virtual void SetGradientMode(System::Drawing::Drawing2D::LinearGradientMode value) {
        Helpers::ControlProperty::Store(*this, GradientMode_, value);
    }

protected:
    // One gradient per paint over the client rectangle widened by a pixel on
    // each side; none for an empty client area.
    std::unique_ptr<System::Drawing::Brush> CreateFillBrush(System::Drawing::Rectangle client) const override;
    bool DefaultSmoothingForRectangleFill() const override { return true; }

private:
    System::Drawing::Color FillColor2_;
    System::Drawing::Drawing2D::LinearGradientMode GradientMode_ = System::Drawing::Drawing2D::LinearGradientMode::Horizontal;
};

}  // namespace Orva::Qiv::WinForms
