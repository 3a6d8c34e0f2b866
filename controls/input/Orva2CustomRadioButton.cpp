/*
 * Draws a radio button as three layers on each paint: a filled circle, its border and an inner
 * dot. The constructor makes one state object for each check state and gives it the starting look,
 * and OnPaint picks one of the two by Checked and reads its colours, offset and thickness afresh.
 * A click only ever sets Checked to true, and the check logic itself lives in the Checkable base.
 */
#include "controls/input/Orva2CustomRadioButton.h"

#include <algorithm>

#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

namespace CM = System::ComponentModel;
using Suite::SuitePalette;
using System::Drawing::Color;
using System::Drawing::Rectangle;
using System::Drawing::RectangleF;

ORVA_REGISTER_TYPE(Orva2CustomRadioButton) {
    t.Description("A radio button drawn as a circle of its own, with a look for each check state.").ToolboxItem(true);
    t.Designer("Orva.Qiv.Designer.CustomRadioButtonDesigner");
    t.DefaultEvent("CheckedChanged").DefaultProperty("Checked");
    t.Property("Checked", &Orva2CustomRadioButton::GetChecked, &Orva2CustomRadioButton::SetChecked).DefaultValue(false);
    DescribeTransparency(t);
    // The default must stay equal to the initial value of BorderStyle_, since designers use it to
    // decide whether a value needs saving.
    t.Property("BorderStyle", &Orva2CustomRadioButton::GetBorderStyle, &Orva2CustomRadioButton::SetBorderStyle)
        .Description("The css-like style of the border. You can customize the border to meet your design needs.")
        .DefaultValue(System::Drawing::Drawing2D::DashStyle::Solid);
    // There is no setter, so the state object itself cannot be swapped through the property;
    // Content visibility makes a designer save the values inside it instead.
    t.Property("CheckedState", &Orva2CustomRadioButton::GetCheckedState)
        .Description("The properties that will be applied when the control is in a checked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    t.Property("UncheckedState", &Orva2CustomRadioButton::GetUncheckedState)
        .Description("The properties that will be applied when the control is in an unchecked state.")
        .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
    DescribeDesignMode(t);
    t.Event("CheckedChanged", "Property Changed");
}

// Both state objects are made in the initialiser list and no method replaces them, which is why
// OnPaint may dereference either without a null check.
Orva2CustomRadioButton::Orva2CustomRadioButton()
    : CheckedState_(std::make_shared<Suite::CustomRadionButtonState>()),
      UncheckedState_(std::make_shared<Suite::CustomRadionButtonState>()) {
    InitializeDefaultSize(DefaultSize);
    CheckedState_->SetParent(this);
    UncheckedState_->SetParent(this);
    CheckedState_->SetBorderColor(SuitePalette::Accent());
    CheckedState_->SetFillColor(SuitePalette::Accent());
    CheckedState_->SetInnerColor(Color::White);
    CheckedState_->SetInnerOffset(0);
    CheckedState_->SetBorderThickness(0);
    UncheckedState_->SetBorderColor(SuitePalette::SlateDark());
    UncheckedState_->SetFillColor(Color::Transparent);
    UncheckedState_->SetInnerColor(Color::Transparent);
    UncheckedState_->SetInnerOffset(0);
    UncheckedState_->SetBorderThickness(2);
}

Orva2CustomRadioButton::~Orva2CustomRadioButton() = default;

void Orva2CustomRadioButton::OnClick(System::EventArgs& e) {
    // Checked is set before the base runs, so Click handlers already see the new state.
    SetChecked(true);
    Checkable::OnClick(e);
}

void Orva2CustomRadioButton::OnPaint(System::Windows::Forms::PaintEventArgs& e) {
    auto& g = e.GetGraphics();
    const Suite::CustomRadionButtonState& state = GetChecked() ? *CheckedState_ : *UncheckedState_;
    const Rectangle client = GetClientRectangle();
    {
        // The guard's block closes before the base OnPaint, so the smoothing mode set here does
        // not reach Paint handlers.
        System::Drawing::GraphicsStateGuard guard(g);
        g.SetSmoothingMode(System::Drawing::Drawing2D::SmoothingMode::AntiAlias);
        System::Drawing::SolidBrush fill(state.GetFillColor());
        // One pixel less in each direction keeps the smoothed edge of the circle inside the client
        // area.
        g.FillEllipse(fill, RectangleF(0.0f, 0.0f, client.Width - 1.0f, client.Height - 1.0f));
        System::Drawing::SolidBrush border(state.GetBorderColor());
        Helpers::GraphicsHelper::DrawCircleBorder(g, border, RectangleF(client), state.GetBorderThickness(),
                                                  BorderStyle_);
        // The inner dot: a quarter of the size in from each side, or further
        // in by a negative InnerOffset (a positive one grows it).
        const int offset = state.GetInnerOffset();
        // For a width of 20 and offset 0 the inset is max(0, 5) - 0 = 5, so the inner box is 10 x
        // 10. Offset -7 gives max(7, 5) = 7 and a 6 x 6 box, while -3 changes nothing because the
        // quarter is larger. Offset 2 gives 5 - 2 = 3 and a 14 x 14 box.
        const int inset = std::max(-offset, client.Width / 4) - std::max(offset, 0);
        const Rectangle inner = Rectangle::Inflate(client, -inset, -inset);
        // A strongly negative offset leaves no box: -10 on a width of 20 gives inset 10 and width
        // 0, and the dot is skipped.
        if (inner.Width > 0 && inner.Height > 0) {
            System::Drawing::SolidBrush dot(state.GetInnerColor());
            g.FillEllipse(dot, RectangleF(inner.X, inner.Y, inner.Width - 1.0f, inner.Height - 1.0f));
        }
    }
    Checkable::OnPaint(e);
}

}  // namespace Orva::Qiv::WinForms
