#pragma once
// What the rounded panel family has in common, on top of a platform
// container (Panel or ContainerControl): the corner radius with the radius
// rule, the corners, the outline border with its dash style, the custom
// border bands, the drop shadow, the see-through background, and the paint
// that draws them (the transparent-background pass and the rounded fill pass
// of RoundedPainter). Orva2Panel, Orva2GradientPanel and
// Orva2ContainerControl derive from it and choose their base, their fill and
// their defaults; Describe* register the shared properties in a derived
// class's type table.
//
// The setters compare the new value with the stored one; a change is stored
// and repaints the control. The panel owns its CustomizableEdges and
// ShadowDecoration; replacing one adopts the new object (its Parent becomes
// the panel).
#include <algorithm>
#include <memory>
#include <string>

#include "controls/containers/RoundedPainter.h"
#include "foundation/Interfaces/IControl.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/EdgesConverter.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/componentmodel/LicenseManager.h"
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
public:
    // A shadow that an application still holds lets go of the control here,
    // before the control's parts are torn down.
    ~RoundedContainer() override {
        if (ShadowDecoration_ && ShadowDecoration_->GetParent() == this) ShadowDecoration_->Dispose();
    }

    // ---- properties ---------------------------------------------------------------------
    virtual bool GetAutoRoundedCorners() const { return AutoRoundedCorners_; }
    virtual void SetAutoRoundedCorners(bool value) { Store(AutoRoundedCorners_, value); }

    // The radius rule's value: the stored radius, or with AutoRoundedCorners
    // half the smaller side less 1.
    virtual int GetBorderRadius() const {
        return RoundedPainter::EffectiveRadius(AutoRoundedCorners_, BorderRadius_, this->GetSize());
    }
    // A negative radius is stored as 0; the shadow learns the new radius.
    virtual void SetBorderRadius(int value) {
        if (value == BorderRadius_) return;
        BorderRadius_ = std::max(value, 0);
        if (ShadowDecoration_) ShadowDecoration_->UpdateBorderRadius(BorderRadius_);
        this->Invalidate();
    }

    // True while the forms designer hosts the control (the process-wide
    // usage mode, not the site).
    bool IsDesignMode() const override {
        return System::ComponentModel::LicenseManager::GetUsageMode() ==
               System::ComponentModel::LicenseUsageMode::Designtime;
    }

    virtual std::shared_ptr<Suite::CustomizableEdges> GetCustomizableEdges() const { return CustomizableEdges_; }
    // Null rounds all four corners.
    virtual void SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
        if (value == CustomizableEdges_) return;
        CustomizableEdges_ = std::move(value);
        if (CustomizableEdges_) CustomizableEdges_->SetParent(this);
        this->Invalidate();
    }

    // The outline border's dash style (hides the platform panel's frame style).
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return BorderStyle_; }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { Store(BorderStyle_, value); }

    virtual std::shared_ptr<Suite::ShadowDecoration> GetShadowDecoration() const { return ShadowDecoration_; }
    // Adopts the new shadow; the control is not repainted.
    virtual void SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value) {
        if (value == ShadowDecoration_) return;
        ShadowDecoration_ = std::move(value);
        if (ShadowDecoration_) ShadowDecoration_->SetParent(this);
    }

    virtual System::Drawing::Color GetFillColor() const { return FillColor_; }
    virtual void SetFillColor(System::Drawing::Color value) { Store(FillColor_, value); }
    virtual System::Drawing::Color GetBorderColor() const { return BorderColor_; }
    virtual void SetBorderColor(System::Drawing::Color value) { Store(BorderColor_, value); }
    // Below 1 draws no border.
    virtual int GetBorderThickness() const { return BorderThickness_; }
    virtual void SetBorderThickness(int value) { Store(BorderThickness_, value); }
    virtual System::Drawing::Color GetCustomBorderColor() const { return CustomBorderColor_; }
    virtual void SetCustomBorderColor(System::Drawing::Color value) { Store(CustomBorderColor_, value); }
    // One band per side whose thickness is above 0.
    virtual System::Windows::Forms::Padding GetCustomBorderThickness() const { return CustomBorderThickness_; }
    virtual void SetCustomBorderThickness(System::Windows::Forms::Padding value) {
        Store(CustomBorderThickness_, value);
    }
    // Paints the siblings behind the control under its unfilled parts; the
    // first paint makes BackColor Transparent, which stays when this is
    // switched off again.
    virtual bool GetUseTransparentBackground() const { return UseTransparentBackground_; }
    virtual void SetUseTransparentBackground(bool value) { Store(UseTransparentBackground_, value); }

protected:
    // The shadow (constructed with the control) and the corners, both owned.
    RoundedContainer()
        : CustomizableEdges_(std::make_shared<Suite::CustomizableEdges>()),
          ShadowDecoration_(std::make_shared<Suite::ShadowDecoration>(this)) {
        CustomizableEdges_->SetParent(this);
    }
    explicit RoundedContainer(System::Drawing::Color fillColor) : RoundedContainer() { FillColor_ = fillColor; }

    void OnHandleCreated(System::EventArgs& e) override { TBase::OnHandleCreated(e); }

    // The base background, then the transparent-background pass.
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override {
        TBase::OnPaintBackground(e);
        if (UseTransparentBackground_) RoundedPainter::PaintTransparentBackground(*this, e);
    }

    // The rounded fill pass, then the Paint handlers.
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override {
        const System::Drawing::Rectangle client = this->GetClientRectangle();
        std::unique_ptr<System::Drawing::Brush> brush = CreateFillBrush(client);
        RoundedPainter::Fill fill;
        fill.brush = brush.get();
        fill.defaultSmoothingForRectangle = DefaultSmoothingForRectangleFill();
        fill.borderColor = GetBorderColor();
        fill.borderThickness = GetBorderThickness();
        fill.borderStyle = BorderStyle_;
        fill.customBorderColor = GetCustomBorderColor();
        fill.customBorderThickness = GetCustomBorderThickness();
        fill.edges = GetCustomizableEdges().get();
        RoundedPainter::PaintRoundedFill(e.GetGraphics(), client, GetBorderRadius(), fill);
        brush.reset();
        TBase::OnPaint(e);
    }

    // The brush of one paint's fill, over the client rectangle; null paints
    // no fill. The solid FillColor by default.
    virtual std::unique_ptr<System::Drawing::Brush> CreateFillBrush(System::Drawing::Rectangle client) const {
        (void)client;
        return std::make_unique<System::Drawing::SolidBrush>(GetFillColor());
    }
    // Whether the plain-rectangle fill sets SmoothingMode Default first.
    virtual bool DefaultSmoothingForRectangleFill() const { return false; }

    // ---- type table helpers (in property order) ---------------------------------------------
    // AutoRoundedCorners, BorderRadius, IsDesignMode, CustomizableEdges,
    // ShadowDecoration, BorderStyle.
    template <class Cls>
    static void DescribeShape(System::ComponentModel::TypeBuilder<Cls>& t) {
        namespace CM = System::ComponentModel;
        t.Property("AutoRoundedCorners", &RoundedContainer::GetAutoRoundedCorners,
                   &RoundedContainer::SetAutoRoundedCorners)
            .Description("If true, the border on the control is rounded off automatically.")
            .DefaultValue(false);
        t.Property("BorderRadius", &RoundedContainer::GetBorderRadius, &RoundedContainer::SetBorderRadius)
            .Description("The curve angle of the control on all angles.")
            .ShouldSerialize(&RoundedContainer::ShouldSerializeBorderRadius);
        t.Property("IsDesignMode", &RoundedContainer::IsDesignMode)
            .Description("Gets a value that indicates whether the Component is currently in design mode.")
            .Browsable(false);
        t.Property("CustomizableEdges", &RoundedContainer::GetCustomizableEdges,
                   &RoundedContainer::SetCustomizableEdges)
            .Description("Style the control's border sides.")
            .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content)
            .template Converter<Suite::EdgesConverter>();
        t.Property("ShadowDecoration", &RoundedContainer::GetShadowDecoration,
                   &RoundedContainer::SetShadowDecoration)
            .Description("Shadow property of the control.")
            .DesignerSerializationVisibility(CM::DesignerSerializationVisibility::Content);
        t.Property("BorderStyle", &RoundedContainer::GetBorderStyle, &RoundedContainer::SetBorderStyle)
            .Description("The css-like style of the border. You can customize the border to meet your design needs.")
            .DefaultValue(System::Drawing::Drawing2D::DashStyle::Solid);
    }
    // FillColor, with its default as text ("" for Empty, "White").
    template <class Cls>
    static void DescribeFillColor(System::ComponentModel::TypeBuilder<Cls>& t, const std::string& defaultText) {
        t.Property("FillColor", &RoundedContainer::GetFillColor, &RoundedContainer::SetFillColor)
            .Description("The BackColor that will fill the control.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), defaultText);
    }
    // BorderColor, BorderThickness, CustomBorderColor, CustomBorderThickness.
    template <class Cls>
    static void DescribeBorders(System::ComponentModel::TypeBuilder<Cls>& t) {
        t.Property("BorderColor", &RoundedContainer::GetBorderColor, &RoundedContainer::SetBorderColor)
            .Description("The control's border color.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), "");
        t.Property("BorderThickness", &RoundedContainer::GetBorderThickness, &RoundedContainer::SetBorderThickness)
            .Description("The border thickness. The higher the value, the thicker the border.")
            .DefaultValue(0);
        t.Property("CustomBorderColor", &RoundedContainer::GetCustomBorderColor,
                   &RoundedContainer::SetCustomBorderColor)
            .Description("Additional border color.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), "");
        t.Property("CustomBorderThickness", &RoundedContainer::GetCustomBorderThickness,
                   &RoundedContainer::SetCustomBorderThickness)
            .Description("The thickness of the border. The higher the value, the thicker the border.")
            .DefaultValue(System::TypeOf<System::Windows::Forms::Padding>(), "0, 0, 0, 0");
    }
    template <class Cls>
    static void DescribeTransparency(System::ComponentModel::TypeBuilder<Cls>& t) {
        t.Property("UseTransparentBackground", &RoundedContainer::GetUseTransparentBackground,
                   &RoundedContainer::SetUseTransparentBackground)
            .Description("If true, the background will allow a transparent color.")
            .DefaultValue(false);
    }

    // Stores a changed value and repaints.
    template <class T>
    void Store(T& field, const T& value) {
        if (field == value) return;
        field = value;
        this->Invalidate();
    }

private:
    // The designer writes BorderRadius only while the stored radius is above 0.
    bool ShouldSerializeBorderRadius() const { return BorderRadius_ > 0; }

    bool AutoRoundedCorners_ = false;
    int BorderRadius_ = 0;
    std::shared_ptr<Suite::CustomizableEdges> CustomizableEdges_;
    System::Drawing::Drawing2D::DashStyle BorderStyle_ = System::Drawing::Drawing2D::DashStyle::Solid;
    std::shared_ptr<Suite::ShadowDecoration> ShadowDecoration_;
    System::Drawing::Color FillColor_;
    System::Drawing::Color BorderColor_;
    int BorderThickness_ = 0;
    System::Drawing::Color CustomBorderColor_;
    System::Windows::Forms::Padding CustomBorderThickness_;
    bool UseTransparentBackground_ = false;
};

}  // namespace Orva::Qiv::WinForms
