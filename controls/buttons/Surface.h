#pragma once
// A painted control with a filled face and an outline border, on the
// rounded-shape part (RoundedShape): fill and border colours, border
// thickness and dash style, and a drop shadow (its ShadowDecoration, painted
// on the container). RoundedSurface exposes the part's corner radius with
// AutoRoundedCorners and the individually rounded corners; a circular
// surface paints an ellipse instead.
//
// Setters follow the part's contract: compare, store a change and repaint.
// BorderThickness is not clamped (below 1 draws no border).
#include <memory>
#include <string>

#include "controls/buttons/PaintedControl.h"
#include "controls/containers/RoundedPainter.h"
#include "controls/containers/RoundedShape.h"
#include "foundation/Helpers/GraphicsHelper.h"
#include "foundation/Suite/CustomizableEdges.h"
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
    friend class RoundedShape;

public:
    ~Surface() override = default;

    System::Drawing::Color GetFillColor() const { return Shape_.GetFillColor(); }
    void SetFillColor(System::Drawing::Color value) {
        if (Shape_.SetFillColor(value)) OnFaceChanged();
    }
    System::Drawing::Color GetBorderColor() const { return Shape_.GetBorderColor(); }
    void SetBorderColor(System::Drawing::Color value) { Shape_.SetBorderColor(value); }
    int GetBorderThickness() const { return Shape_.GetBorderThickness(); }
    void SetBorderThickness(int value) {
        if (Shape_.SetBorderThickness(value)) OnFaceChanged();
    }
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return Shape_.GetBorderStyle(); }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { Shape_.SetBorderStyle(value); }

    std::shared_ptr<Suite::ShadowDecoration> GetShadowDecoration() const { return Shape_.GetShadowDecoration(); }
    // Adopts the new shadow (its Parent becomes this control).
    void SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
        Shape_.SetShadowDecoration(std::move(value));
    }

protected:
    template <class... Args>
    explicit Surface(Args&&... args) : PaintedControl<TBase>(std::forward<Args>(args)...), Shape_(*this, this) {}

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
        return std::make_unique<System::Drawing::SolidBrush>(Shape_.GetFillColor());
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
            System::Drawing::SolidBrush border(Shape_.GetBorderColor());
            Helpers::GraphicsHelper::DrawCircleBorder(g, border, System::Drawing::RectangleF(face),
                                                      Shape_.GetBorderThickness(), Shape_.GetBorderStyle());
            return;
        }
        RoundedPainter::Fill fill = Shape_.Face(face, brush.get());
        fill.radius = GetSurfaceRadius();
        fill.edges = GetSurfaceEdges();
        RoundedPainter::PaintRoundedFill(g, fill);
    }

    RoundedShape& Shape() { return Shape_; }
    const RoundedShape& Shape() const { return Shape_; }

private:
    RoundedShape Shape_;
};

// TSurface is a Surface (or a class derived from one).
template <class TSurface>
class RoundedSurface : public TSurface {
public:
    ~RoundedSurface() override = default;

    // The stored radius; with AutoRoundedCorners half the smaller side less 1.
    int GetBorderRadius() const { return this->Shape().GetBorderRadius(); }
    // Compares the raw value with the stored radius; a change stores it (a
    // negative one as 0), tells the shadow and repaints.
    void SetBorderRadius(int value) {
        if (this->Shape().SetBorderRadius(value)) this->OnFaceChanged();
    }
    bool GetAutoRoundedCorners() const { return this->Shape().GetAutoRoundedCorners(); }
    void SetAutoRoundedCorners(bool value) {
        if (this->Shape().SetAutoRoundedCorners(value)) this->OnFaceChanged();
    }

    std::shared_ptr<Suite::CustomizableEdges> GetCustomizableEdges() const {
        return this->Shape().GetCustomizableEdges();
    }
    // Null rounds all four corners.
    void SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
        this->Shape().SetCustomizableEdges(std::move(value));
    }

protected:
    template <class... Args>
    explicit RoundedSurface(Args&&... args) : TSurface(std::forward<Args>(args)...) {}

    int GetSurfaceRadius() const override { return GetBorderRadius(); }
    const Suite::CustomizableEdges* GetSurfaceEdges() const override {
        return this->Shape().Edges();
    }
};

}  // namespace Orva::Qiv::WinForms
