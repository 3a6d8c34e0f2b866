#pragma once
// A small control that draws one straight line through its middle,
// horizontally (200 x 10) or, in Orva2VSeparator, vertically (10 x 200), to
// separate groups of controls. The line's colour, thickness and dash style
// are properties; a thickness of 0 draws a hairline. It can show what lies
// behind it (the transparent-background pass of the rounded panels).
#include <string>

#include "foundation/Interfaces/IControl.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Font.h"
#include "platform/forms/Control.h"
#include "platform/forms/Orientation.h"

namespace Orva::Qiv::WinForms {

class Orva2Separator : public System::Windows::Forms::Control, public Interfaces::IControl {
    ORVA_OBJECT(Orva2Separator, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2Separator")

public:
    Orva2Separator();
    ~Orva2Separator() override;

    // True while the forms designer hosts the control (the process-wide
    // usage mode).
    bool IsDesignMode() const override;

    virtual System::Drawing::Color GetFillColor() const { return FillColor_; }
    virtual void SetFillColor(System::Drawing::Color value);
    // Never negative: a negative thickness is stored as 0 (a hairline).
    virtual int GetFillThickness() const { return FillThickness_; }
    virtual void SetFillThickness(int value);
    virtual System::Drawing::Drawing2D::DashStyle GetFillStyle() const { return FillStyle_; }
    virtual void SetFillStyle(System::Drawing::Drawing2D::DashStyle value);
    virtual bool GetUseTransparentBackground() const { return UseTransparentBackground_; }
    virtual void SetUseTransparentBackground(bool value);

    System::Windows::Forms::Orientation GetOrientation() const { return Orientation_; }

protected:
    // Stores the orientation and sizes the control to 10 x 200 (vertical) or
    // 200 x 10.
    void SetOrientation(System::Windows::Forms::Orientation value);

    void OnHandleCreated(System::EventArgs& e) override;
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override;
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;
    void OnResize(System::EventArgs& e) override;

private:
    System::Drawing::Color FillColor_;
    int FillThickness_ = 1;
    System::Drawing::Drawing2D::DashStyle FillStyle_ = System::Drawing::Drawing2D::DashStyle::Solid;
    bool UseTransparentBackground_ = false;
    System::Windows::Forms::Orientation Orientation_ = System::Windows::Forms::Orientation::Horizontal;
};

}  // namespace Orva::Qiv::WinForms
