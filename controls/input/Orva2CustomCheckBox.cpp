#include "controls/input/Orva2CustomCheckBox.h"

#include "controls/containers/RoundedPainter.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Drawing2D/LineCap.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/Pen.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

namespace CM = System::ComponentModel;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;

ORVA_REGISTER_TYPE(Orva2CustomCheckBox) {
    t.Description("A check box drawn as a box of its own, with a look for each check state.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.CustomCheckBoxDesigner");
    t.DefaultEvent("CheckedChanged").DefaultProperty("Checked");
    t.Property("Checked", &Orva2CustomCheckBox::GetChecked, &Orva2CustomCheckBox::SetChecked).DefaultValue(false);
    DescribeTransparency(t);
    t.Property("CheckMarkColor", &Orva2CustomCheckBox::GetCheckMarkColor, &Orva2CustomCheckBox::SetCheckMarkColor)
        .Description("Allows you to define the color of the tick icon of the checkbox.")
        .DefaultValue(System::TypeOf<Color>(), "White");
    t.Property("BorderStyle", &Orva2CustomCheckBox::GetBorderStyle, &Orva2CustomCheckBox::SetBorderStyle)
        .Description("The css-like style of the border. You can customize the border to meet your design needs.")
        .DefaultValue(System::Drawing::Drawing2D::DashStyle::Solid);
    t.Property("CheckedState", &Orva2CustomCheckBox::GetCheckedState)
        .Description("The properties that will be applied when the control is in a checked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("UncheckedState", &Orva2CustomCheckBox::GetUncheckedState)
        .Description("The properties that will be applied when the control is in an unchecked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    DescribeDesignMode(t);
    t.Event("CheckedChanged", "Property Changed");
}

Orva2CustomCheckBox::Orva2CustomCheckBox()
    : CheckMarkColor_(Color::White),
      CheckedState_(std::make_shared<Suite::CustomCheckBoxState>()),
      UncheckedState_(std::make_shared<Suite::CustomCheckBoxState>()) {
    InitializeDefaultSize(DefaultSize);
    CheckedState_->SetParent(this);
    UncheckedState_->SetParent(this);
    CheckedState_->SetBorderColor(SuitePalette::Accent());
    CheckedState_->SetFillColor(SuitePalette::Accent());
    CheckedState_->SetBorderRadius(2);
    CheckedState_->SetBorderThickness(0);
    UncheckedState_->SetBorderColor(SuitePalette::SlateDark());
    UncheckedState_->SetFillColor(SuitePalette::SlateDark());
    UncheckedState_->SetBorderRadius(2);
    UncheckedState_->SetBorderThickness(0);
}

Orva2CustomCheckBox::~Orva2CustomCheckBox() = default;

void Orva2CustomCheckBox::OnClick(System::EventArgs& e) {
    SetChecked(!GetChecked());
    Checkable::OnClick(e);
}

void Orva2CustomCheckBox::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Suite::CustomCheckBoxState& state = GetChecked() ? *CheckedState_ : *UncheckedState_;
    const Rectangle client = GetClientRectangle();
    {
        System::Drawing::GraphicsStateGuard guard(g);
        System::Drawing::SolidBrush fill(state.GetFillColor());
        RoundedPainter::Fill face;
        face.bounds = client;
        face.radius = state.GetBorderRadius();
        face.brush = &fill;
        face.borderColor = state.GetBorderColor();
        face.borderThickness = state.GetBorderThickness();
        face.borderStyle = BorderStyle_;
        RoundedPainter::PaintRoundedFill(g, face);
    }
    if (GetChecked() && client.Width > 4 && client.Height > 4) {
        System::Drawing::GraphicsStateGuard guard(g);
        g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
        System::Drawing::Pen tick(CheckMarkColor_, std::max(1.5f, client.Width / 9.0f));
        const float w = static_cast<float>(client.Width), h = static_cast<float>(client.Height);
        g.DrawLines(tick, std::vector<System::Drawing::PointF>{
                              {w * 0.22f, h * 0.52f}, {w * 0.42f, h * 0.72f}, {w * 0.78f, h * 0.30f}});
    }
    Checkable::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
