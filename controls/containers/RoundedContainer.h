#pragma once
// What the rounded panel family has in common, on top of a platform
// container (Panel or ContainerControl): the properties of the rounded-shape
// part (RoundedShape: corner radius with the radius rule, corners, outline
// border with its dash style, custom border bands, drop shadow, see-through
// background, fill colour), all overridable, and the paint that draws them
// (the transparent-background pass and the rounded fill pass of
// RoundedPainter). Orva2Panel, Orva2GradientPanel and Orva2ContainerControl
// derive from it and choose their base, their fill and their defaults;
// DescribePanel registers the shared properties in a derived class's type
// table, in the panels' order.
#include <memory>
#include <string>

#include "controls/containers/RoundedPainter.h"
#include "controls/containers/RoundedShape.h"
#include "foundation/Helpers/DesignMode.h"
#include "foundation/Interfaces/IControl.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Brush.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Graphics.h"
#include "platform/drawing/SolidBrush.h"
#include "platform/forms/Padding.h"
#include "platform/forms/PaintEventArgs.h"

namespace Orva::Qiv::WinForms {

template <class TBase>
class RoundedContainer : public TBase, public Interfaces::IControl {
    friend class RoundedShape;

public:
    ~RoundedContainer() override = default;

    // ---- properties (the rounded-shape part's) ------------------------------------------------
    virtual bool GetAutoRoundedCorners() const { return Shape_.GetAutoRoundedCorners(); }
    virtual void SetAutoRoundedCorners(bool value) { Shape_.SetAutoRoundedCorners(value); }
    // The radius rule's value: the stored radius, or with AutoRoundedCorners
    // half the smaller side less 1.
    virtual int GetBorderRadius() const { return Shape_.GetBorderRadius(); }
    // A negative radius is stored as 0; the shadow learns the new radius.
    virtual void SetBorderRadius(int value) { Shape_.SetBorderRadius(value); }

    // True while the forms designer hosts the control (the process-wide
    // usage mode, not the site).
    bool IsDesignMode() const override { return Helpers::DesignMode::FromUsageMode(); }

    virtual std::shared_ptr<Suite::CustomizableEdges> GetCustomizableEdges() const {
        return Shape_.GetCustomizableEdges();
    }
    // Null rounds all four corners.
    virtual void SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
        Shape_.SetCustomizableEdges(std::move(value));
    }

    // The outline border's dash style (hides the platform panel's frame style).
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return Shape_.GetBorderStyle(); }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { Shape_.SetBorderStyle(value); }

    virtual std::shared_ptr<Suite::ShadowDecoration> GetShadowDecoration() const {
        return Shape_.GetShadowDecoration();
    }
    // Adopts the new shadow; the control is not repainted.
    virtual void SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
        Shape_.SetShadowDecoration(std::move(value));
    }

    virtual System::Drawing::Color GetFillColor() const { return Shape_.GetFillColor(); }
    virtual void SetFillColor(System::Drawing::Color value) { Shape_.SetFillColor(value); }
    virtual System::Drawing::Color GetBorderColor() const { return Shape_.GetBorderColor(); }
    virtual void SetBorderColor(System::Drawing::Color value) { Shape_.SetBorderColor(value); }
    // Below 1 draws no border.
    virtual int GetBorderThickness() const { return Shape_.GetBorderThickness(); }
    virtual void SetBorderThickness(int value) { Shape_.SetBorderThickness(value); }
    virtual System::Drawing::Color GetCustomBorderColor() const { return Shape_.GetCustomBorderColor(); }
    virtual void SetCustomBorderColor(System::Drawing::Color value) { Shape_.SetCustomBorderColor(value); }
    // One band per side whose thickness is above 0.
    virtual System::Windows::Forms::Padding GetCustomBorderThickness() const {
        return Shape_.GetCustomBorderThickness();
    }
    virtual void SetCustomBorderThickness(System::Windows::Forms::Padding value) {
        Shape_.SetCustomBorderThickness(value);
    }
    // Paints the siblings behind the control under its unfilled parts; the
    // first paint makes BackColor Transparent, which stays when this is
    // switched off again.
    virtual bool GetUseTransparentBackground() const { return Shape_.GetUseTransparentBackground(); }
    virtual void SetUseTransparentBackground(bool value) { Shape_.SetUseTransparentBackground(value); }

protected:
    // The shadow (constructed with the control) and the corners, both owned.
    RoundedContainer() : Shape_(*this, this) {}
    explicit RoundedContainer(System::Drawing::Color fillColor) : RoundedContainer() {
        Shape_.SetFillColor(fillColor);
    }

    void OnHandleCreated(System::EventArgs& e) override { TBase::OnHandleCreated(e); }

    // The base background, then the transparent-background pass.
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override {
        TBase::OnPaintBackground(e);
        Shape_.PaintBackground(e);
    }

    // The rounded fill pass over the paint state that GatherFace collects,
    // then the Paint handlers.
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override {
        const System::Drawing::Rectangle client = this->GetClientRectangle();
        std::unique_ptr<System::Drawing::Brush> brush = CreateFillBrush(client);
        RoundedPainter::PaintRoundedFill(e.GetGraphics(), GatherFace(client, brush.get()));
        brush.reset();
        TBase::OnPaint(e);
    }

    // The rounded fill pass's paint state, read through the (overridable)
    // getters.
    RoundedPainter::Fill GatherFace(System::Drawing::Rectangle client, const System::Drawing::Brush* brush) const {
        RoundedPainter::Fill fill;
        fill.bounds = client;
        fill.radius = GetBorderRadius();
        fill.brush = brush;
        fill.defaultSmoothingForRectangle = DefaultSmoothingForRectangleFill();
        fill.borderColor = GetBorderColor();
        fill.borderThickness = GetBorderThickness();
        fill.borderStyle = GetBorderStyle();
        fill.customBorderColor = GetCustomBorderColor();
        fill.customBorderThickness = GetCustomBorderThickness();
        fill.edges = Shape_.Edges();
        return fill;
    }

    // The brush of one paint's fill, over the client rectangle; null paints
    // no fill. The solid FillColor by default.
    virtual std::unique_ptr<System::Drawing::Brush> CreateFillBrush(System::Drawing::Rectangle client) const {
        (void)client;
        return std::make_unique<System::Drawing::SolidBrush>(GetFillColor());
    }
    // Whether the plain-rectangle fill sets SmoothingMode Default first.
    virtual bool DefaultSmoothingForRectangleFill() const { return false; }

    // The panels' shared properties in their order: AutoRoundedCorners,
    // BorderRadius, IsDesignMode, CustomizableEdges, BorderStyle,
    // ShadowDecoration, FillColor (default as colour text: "" for Empty,
    // "White"), BorderColor, BorderThickness, CustomBorderColor,
    // CustomBorderThickness, UseTransparentBackground.
    template <class Cls>
    static void DescribePanel(System::ComponentModel::TypeBuilder<Cls>& t, const std::string& fillDefault) {
        namespace SP = ShapeProperties;
        RoundedShape::Describe(t, SP::AutoRoundedCorners{}, SP::BorderRadius{}, SP::IsDesignMode{},
                               SP::CustomizableEdges{}, SP::BorderStyle{}, SP::ShadowDecoration{},
                               SP::FillColor{fillDefault}, SP::BorderColor{""}, SP::BorderThickness{0},
                               SP::CustomBorderColor{""}, SP::CustomBorderThickness{},
                               SP::UseTransparentBackground{});
    }

    RoundedShape& Shape() { return Shape_; }
    const RoundedShape& Shape() const { return Shape_; }

private:
    RoundedShape Shape_;
};

}  // namespace Orva::Qiv::WinForms
