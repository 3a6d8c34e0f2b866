#pragma once
// A painted control with a filled face and an outline border: fill and
// border colours, border thickness and dash style, and a drop shadow (its
// ShadowDecoration, painted on the container). RoundedSurface adds to a
// surface the corner radius with AutoRoundedCorners and the individually
// rounded corners; a circular surface paints an ellipse instead.
//
// Setters compare, store a change and repaint. BorderThickness is not
// clamped (below 1 draws no border).
#include <algorithm>
#include <memory>
#include <string>

#include "controls/buttons/PaintedControl.h"
#include "controls/containers/RoundedPainter.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/EdgesConverter.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/drawing/Brush.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/SmoothingMode.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/GraphicsStateGuard.h"
#include "platform/drawing/RectangleF.h"
#include "platform/drawing/SolidBrush.h"

namespace Orva::Qiv::WinForms {

template <class TBase>
class Surface : public PaintedControl<TBase> {
public:
    ~Surface() override = default;

    System::Drawing::Color GetFillColor() const { return FillColor_; }
    void SetFillColor(System::Drawing::Color value) {
        if (this->Store(FillColor_, value)) OnFaceChanged();
    }
    System::Drawing::Color GetBorderColor() const { return BorderColor_; }
    void SetBorderColor(System::Drawing::Color value) { this->Store(BorderColor_, value); }
    int GetBorderThickness() const { return BorderThickness_; }
    void SetBorderThickness(int value) {
        if (this->Store(BorderThickness_, value)) OnFaceChanged();
    }
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { this->Store(BorderStyle_, value); }

    std::shared_ptr<Suite::ShadowDecoration> GetShadowDecoration() const { return ShadowDecoration_; }
    // Adopts the new shadow (its Parent becomes this control).
    void SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
        if (value == ShadowDecoration_) return;
        ShadowDecoration_ = std::move(value);
        if (ShadowDecoration_) ShadowDecoration_->SetParent(this);
    }

protected:
    template <class... Args>
    explicit Surface(Args&&... args)
        : PaintedControl<TBase>(std::forward<Args>(args)...),
          ShadowDecoration_(std::make_shared<Suite::ShadowDecoration>(this)) {}

    // After a change of the fill colour, the border thickness or the corner
    // radius (a control that places children inside its face re-places them).
    virtual void OnFaceChanged() {}

    // The face's corner radius (0: square corners) and corners.
    virtual int GetSurfaceRadius() const { return 0; }
    virtual const Suite::CustomizableEdges* GetSurfaceEdges() const { return nullptr; }
    // An ellipse instead of a rectangle.
    virtual bool IsCircularSurface() const { return false; }
    // The brush of one paint's fill over `face`.
    virtual std::unique_ptr<System::Drawing::Brush> CreateFillBrush(System::Drawing::Rectangle face) const {
        (void)face;
        return std::make_unique<System::Drawing::SolidBrush>(FillColor_);
    }

    // Fills the face and draws its border; the graphics' state is kept.
    void PaintSurface(System::Drawing::Graphics& g, System::Drawing::Rectangle face) {
        System::Drawing::GraphicsStateGuard state(g);
        std::unique_ptr<System::Drawing::Brush> brush = CreateFillBrush(face);
        if (IsCircularSurface()) {
            namespace D2 = System::Drawing::Drawing2D;
            g.SetSmoothingMode(D2::SmoothingMode::AntiAlias);
            const System::Drawing::RectangleF r(static_cast<float>(face.X), static_cast<float>(face.Y),
                                                static_cast<float>(face.Width - 1),
                                                static_cast<float>(face.Height - 1));
            if (brush) g.FillEllipse(*brush, r);
            System::Drawing::SolidBrush border(BorderColor_);
            Helpers::GraphicsHelper::DrawCircleBorder(g, border, System::Drawing::RectangleF(face), BorderThickness_,
                                                      BorderStyle_);
            return;
        }
        RoundedPainter::Fill fill;
        fill.bounds = face;
        fill.radius = GetSurfaceRadius();
        fill.brush = brush.get();
        fill.borderColor = BorderColor_;
        fill.borderThickness = BorderThickness_;
        fill.borderStyle = BorderStyle_;
        fill.edges = GetSurfaceEdges();
        RoundedPainter::PaintRoundedFill(g, fill);
    }

    // ---- type table helpers ------------------------------------------------------------------
    template <class Cls>
    static void DescribeFillColor(System::ComponentModel::TypeBuilder<Cls>& t, const std::string& defaultText) {
        t.Property("FillColor", &Surface::GetFillColor, &Surface::SetFillColor)
            .Description("The BackColor that will fill the control.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), defaultText);
    }
    // BorderColor, BorderThickness and BorderStyle with their defaults.
    template <class Cls>
    static void DescribeBorder(System::ComponentModel::TypeBuilder<Cls>& t, const std::string& colorText,
                               int thickness) {
        t.Property("BorderColor", &Surface::GetBorderColor, &Surface::SetBorderColor)
            .Description("The control's border color.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), colorText);
        t.Property("BorderThickness", &Surface::GetBorderThickness, &Surface::SetBorderThickness)
            .Description("The border thickness. The higher the value, the thicker the border.")
            .DefaultValue(thickness);
        t.Property("BorderStyle", &Surface::GetBorderStyle, &Surface::SetBorderStyle)
            .Description("The css-like style of the border. You can customize the border to meet your design needs.")
            .DefaultValue(System::Drawing::Drawing2D::DashStyle::Solid);
    }
    template <class Cls>
    static void DescribeShadow(System::ComponentModel::TypeBuilder<Cls>& t) {
        t.Property("ShadowDecoration", &Surface::GetShadowDecoration, &Surface::SetShadowDecoration)
            .Description("Shadow property of the control.")
            .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Content);
    }

private:
    System::Drawing::Color FillColor_;
    System::Drawing::Color BorderColor_;
    int BorderThickness_ = 0;
    System::Drawing::Drawing2D::DashStyle BorderStyle_ = System::Drawing::Drawing2D::DashStyle::Solid;
    std::shared_ptr<Suite::ShadowDecoration> ShadowDecoration_;
};

// TSurface is a Surface (or a class derived from one).
template <class TSurface>
class RoundedSurface : public TSurface {
public:
    ~RoundedSurface() override = default;

    // The stored radius; with AutoRoundedCorners half the smaller side less 1.
    int GetBorderRadius() const {
        return RoundedPainter::EffectiveRadius(AutoRoundedCorners_, BorderRadius_, this->GetSize());
    }
    // Compares the raw value with the stored radius; a change stores it (a
    // negative one as 0), tells the shadow and repaints.
    void SetBorderRadius(int value) {
        if (value == BorderRadius_) return;
        BorderRadius_ = std::max(value, 0);
        if (auto shadow = this->GetShadowDecoration()) shadow->UpdateBorderRadius(BorderRadius_);
        this->Invalidate();
        this->OnFaceChanged();
    }
    bool GetAutoRoundedCorners() const { return AutoRoundedCorners_; }
    void SetAutoRoundedCorners(bool value) {
        if (this->Store(AutoRoundedCorners_, value)) this->OnFaceChanged();
    }

    std::shared_ptr<Suite::CustomizableEdges> GetCustomizableEdges() const { return CustomizableEdges_; }
    // Null rounds all four corners.
    void SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
        if (value == CustomizableEdges_) return;
        CustomizableEdges_ = std::move(value);
        if (CustomizableEdges_) CustomizableEdges_->SetParent(this);
        this->Invalidate();
    }

protected:
    template <class... Args>
    explicit RoundedSurface(Args&&... args)
        : TSurface(std::forward<Args>(args)...), CustomizableEdges_(std::make_shared<Suite::CustomizableEdges>()) {
        CustomizableEdges_->SetParent(this);
    }

    int GetSurfaceRadius() const override { return GetBorderRadius(); }
    const Suite::CustomizableEdges* GetSurfaceEdges() const override { return CustomizableEdges_.get(); }

    // The designer writes BorderRadius only while the stored radius is above 0.
    bool ShouldSerializeBorderRadius() const { return BorderRadius_ > 0; }
    int GetStoredBorderRadius() const { return BorderRadius_; }

    // AutoRoundedCorners, BorderRadius and CustomizableEdges.
    template <class Cls>
    static void DescribeRadius(System::ComponentModel::TypeBuilder<Cls>& t) {
        t.Property("AutoRoundedCorners", &RoundedSurface::GetAutoRoundedCorners, &RoundedSurface::SetAutoRoundedCorners)
            .Description("If true, the border on the control is rounded off automatically.")
            .DefaultValue(false);
        t.Property("BorderRadius", &RoundedSurface::GetBorderRadius, &RoundedSurface::SetBorderRadius)
            .Description("The curve angle of the control on all angles.")
            .ShouldSerialize(&RoundedSurface::ShouldSerializeBorderRadius);
        t.Property("CustomizableEdges", &RoundedSurface::GetCustomizableEdges, &RoundedSurface::SetCustomizableEdges)
            .Description("Style the control's border sides.")
            .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Content)
            .template Converter<Suite::EdgesConverter>();
    }

private:
    bool AutoRoundedCorners_ = false;
    int BorderRadius_ = 0;
    std::shared_ptr<Suite::CustomizableEdges> CustomizableEdges_;
};

}  // namespace Orva::Qiv::WinForms
