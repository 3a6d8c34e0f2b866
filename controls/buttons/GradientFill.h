/*
 * Replaces the surface's flat fill by overriding CreateFillBrush, so the rest of the painting
 * stays with the base. The brush is built anew from the current colours, mode and face on each
 * call, and nothing is cached that a setter would have to reset.
 */
#pragma once
// A second fill colour and a linear-gradient mode on top of a surface: the
// face is filled with a gradient from FillColor to FillColor2.
#include <memory>
#include <string>

#include "foundation/Helpers/PaintedEnum.h"
#include "foundation/Suite/SuitePalette.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Brush.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/LinearGradientBrush.h"
#include "platform/drawing/Drawing2D/LinearGradientMode.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

// TBase must offer Store, GetFillColor and a virtual CreateFillBrush with this signature.
template <class TBase>
class GradientFill : public TBase {
public:
    ~GradientFill() override = default;

    System::Drawing::Color GetFillColor2() const { return FillColor2_; }
    void SetFillColor2(System::Drawing::Color value) { this->Store(FillColor2_, value); }
    System::Drawing::Drawing2D::LinearGradientMode GetGradientMode() const { return GradientMode_; }
    void SetGradientMode(System::Drawing::Drawing2D::LinearGradientMode value) { this->Store(GradientMode_, value); }

protected:
    template <class... Args>
    explicit GradientFill(Args&&... args) : TBase(std::forward<Args>(args)...) {}

    std::unique_ptr<System::Drawing::Brush> CreateFillBrush(System::Drawing::Rectangle face) const override {
        // An empty face has no extent for a gradient to run across, so it gets a plain brush in
        // the first colour.
        if (face.Width <= 0 || face.Height <= 0)
            return std::make_unique<System::Drawing::SolidBrush>(this->GetFillColor());
        // The gradient spans the whole face: in Horizontal mode FillColor is at the left edge and
        // FillColor2 at the right.
        return std::make_unique<System::Drawing::Drawing2D::LinearGradientBrush>(
            face, this->GetFillColor(), FillColor2_, Helpers::PaintedGradientMode(GradientMode_));
    }

    // Cls is the class being described, so one definition serves each class built on this layer.
    template <class Cls>
    static void DescribeGradient(System::ComponentModel::TypeBuilder<Cls>& t) {
        t.Property("FillColor2", &GradientFill::GetFillColor2, &GradientFill::SetFillColor2)
            .Description("The second fill BackColor in a gradient mode.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), "255, 77, 165");
        t.Property("GradientMode", &GradientFill::GetGradientMode, &GradientFill::SetGradientMode)
            .Description("The gradient mode to be applied.")
            .DefaultValue(System::Drawing::Drawing2D::LinearGradientMode::Horizontal);
    }

private:
    System::Drawing::Color FillColor2_ = Suite::SuitePalette::Pink();
    // DescribeGradient declares the same Horizontal default; keep both in step.
    System::Drawing::Drawing2D::LinearGradientMode GradientMode_ = System::Drawing::Drawing2D::LinearGradientMode::Horizontal;
};

}  // namespace Orva::Qiv::WinForms
