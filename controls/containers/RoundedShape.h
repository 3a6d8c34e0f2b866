#pragma once
// The rounded-shape part: the state and the setter contract that every
// rounded control of the library shares, held by the control as a member.
//
//   state      AutoRoundedCorners, BorderRadius (stored, never below 0) with
//              the radius rule, CustomizableEdges (owned, its Parent the
//              control), ShadowDecoration (owned, painted on the container;
//              the default corners and shadow are made when first read, so
//              an idle control carries neither),
//              FillColor, BorderColor, BorderThickness, BorderStyle,
//              CustomBorderColor, CustomBorderThickness (the per-side bands),
//              UseTransparentBackground.
//   setters    compare, store, invalidate the control (Helpers::ControlProperty):
//              each returns true when it stored a change, so a control with
//              more to do runs its extra step then. BorderRadius compares the
//              raw value with the stored one, stores max(value, 0), hands the
//              stored radius to the shadow and invalidates. CustomizableEdges
//              compares by reference and adopts the new object.
//              ShadowDecoration compares by reference, adopts the new object
//              and does not invalidate.
//   paint      PaintBackground runs the transparent-background pass when
//              UseTransparentBackground is on; Face() gathers the rounded fill
//              pass's paint state (RoundedPainter::Fill) from the part.
//   metadata   Describe registers the shared properties in a control's type
//              table, in the order the control lists them (see
//              ShapeProperties below).
//
// A control exposes the properties it has as GetX/SetX members that forward
// to the part (virtual where the control's properties are overridable), and
// grants the part access to `Shape()` (friend class RoundedShape) so that
// Describe can reach the stored radius for the designer.
#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "controls/containers/RoundedPainter.h"
#include "foundation/Interfaces/IControl.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/EdgesConverter.h"
#include "foundation/Suite/ShadowDecoration.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/forms/Padding.h"

namespace System::Drawing {
class Brush;
}

namespace System::Windows::Forms {
class Control;
class PaintEventArgs;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms {

// The entries that RoundedShape::Describe registers, one type per property,
// each carrying the designer default where it differs between controls.
// Listing them in a call gives the order of the type table.
namespace ShapeProperties {
struct AutoRoundedCorners {};
// No default-value attribute; written by the designer only while the stored
// radius is above 0.
struct BorderRadius {};
// Read-only and hidden from the property grid.
struct IsDesignMode {};
struct CustomizableEdges {};
struct ShadowDecoration {};
struct BorderStyle {};
// Defaults as colour text ("" for Empty, "White", "94, 148, 255").
struct FillColor {
    std::string defaultText;
};
struct BorderColor {
    std::string defaultText;
};
struct BorderThickness {
    int defaultValue = 0;
};
struct CustomBorderColor {
    std::string defaultText;
};
struct CustomBorderThickness {
    std::string defaultText = "0, 0, 0, 0";
};
struct UseTransparentBackground {};
}  // namespace ShapeProperties

class RoundedShape {
public:
    // owner: the control that holds the part; every change repaints it, and
    // it becomes the Parent of the corners and of the shadow. shadowOf: the
    // control's IControl face, with which the drop shadow is created when
    // first read; null for a control without a drop shadow (its
    // ShadowDecoration stays null).
    RoundedShape(System::Windows::Forms::Control& owner, Interfaces::IControl* shadowOf);
    // A shadow that an application still holds lets go of the control here.
    ~RoundedShape();
    RoundedShape(const RoundedShape&) = delete;
    RoundedShape& operator=(const RoundedShape&) = delete;

    // ---- state ------------------------------------------------------------------------------
    bool GetAutoRoundedCorners() const { return AutoRoundedCorners_; }
    bool SetAutoRoundedCorners(bool value);
    // The radius rule: the stored radius, or with AutoRoundedCorners half
    // the control's smaller side less 1.
    int GetBorderRadius() const;
    int GetStoredBorderRadius() const { return BorderRadius_; }
    bool SetBorderRadius(int value);
    // The default corners (all four rounded) are made on the first read, as
    // the default shadow is.
    const std::shared_ptr<Suite::CustomizableEdges>& GetCustomizableEdges() const;
    // Adopts the new corners in place of the current ones, or of the default
    // ones not made yet.
    bool SetCustomizableEdges(std::shared_ptr<Suite::CustomizableEdges> value);
    // The corners to paint with, without making the default ones: null
    // rounds all four, as the default corners do.
    const Suite::CustomizableEdges* Edges() const { return CustomizableEdges_.get(); }
    // The control's default shadow is made here on the first read (a
    // disabled shadow paints nothing and follows nothing until then): it
    // learns the stored radius, and is disposed at once when the control
    // already is, as it would have been with the control.
    const std::shared_ptr<Suite::ShadowDecoration>& GetShadowDecoration() const;
    // Adopts the new shadow in place of the current one, or of the default
    // one not made yet.
    bool SetShadowDecoration(std::shared_ptr<Suite::ShadowDecoration> value);
    System::Drawing::Color GetFillColor() const { return FillColor_; }
    bool SetFillColor(System::Drawing::Color value);
    System::Drawing::Color GetBorderColor() const { return BorderColor_; }
    bool SetBorderColor(System::Drawing::Color value);
    // Not clamped: below 1 draws no border.
    int GetBorderThickness() const { return BorderThickness_; }
    bool SetBorderThickness(int value);
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return BorderStyle_; }
    bool SetBorderStyle(System::Drawing::Drawing2D::DashStyle value);
    System::Drawing::Color GetCustomBorderColor() const { return CustomBorderColor_; }
    bool SetCustomBorderColor(System::Drawing::Color value);
    // One band per side whose thickness is above 0.
    System::Windows::Forms::Padding GetCustomBorderThickness() const { return CustomBorderThickness_; }
    bool SetCustomBorderThickness(System::Windows::Forms::Padding value);
    bool GetUseTransparentBackground() const { return UseTransparentBackground_; }
    bool SetUseTransparentBackground(bool value);

    // ---- paint ------------------------------------------------------------------------------
    // The transparent-background pass, when UseTransparentBackground is on;
    // call it after the base background painting.
    void PaintBackground(System::Windows::Forms::PaintEventArgs& e) const;
    // The rounded fill pass's paint state from the part's values over
    // `bounds` (the client rectangle) with the radius rule's value, filled
    // with `brush` (null fills nothing).
    RoundedPainter::Fill Face(System::Drawing::Rectangle bounds, const System::Drawing::Brush* brush) const;

    // ---- metadata ---------------------------------------------------------------------------
    // Registers each entry in the order given. An entry is one of the
    // ShapeProperties types, or a callable taking the builder (for a
    // control's own property listed between the shared ones). The getters and
    // setters registered are the control's own GetX/SetX, so a derived
    // control's overrides are what the designer reads and writes.
    template <class Cls, class... Entries>
    static void Describe(System::ComponentModel::TypeBuilder<Cls>& t, Entries&&... entries) {
        (DescribeEntry(t, std::forward<Entries>(entries)), ...);
    }

private:
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::AutoRoundedCorners) {
        t.Property(
             "AutoRoundedCorners", [](Cls& c) { return c.GetAutoRoundedCorners(); },
             [](Cls& c, bool v) { c.SetAutoRoundedCorners(v); })
            .Description("If true, the border on the control is rounded off automatically.")
            .DefaultValue(false);
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::BorderRadius) {
        t.Property(
             "BorderRadius", [](Cls& c) { return c.GetBorderRadius(); }, [](Cls& c, int v) { c.SetBorderRadius(v); })
            .Description("The curve angle of the control on all angles.")
            .ShouldSerialize([](const Cls& c) { return c.Shape().GetStoredBorderRadius() > 0; });
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::IsDesignMode) {
        t.Property("IsDesignMode", [](Cls& c) { return c.IsDesignMode(); })
            .Description("Gets a value that indicates whether the Component is currently in design mode.")
            .Browsable(false);
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::CustomizableEdges) {
        t.Property(
             "CustomizableEdges", [](Cls& c) { return c.GetCustomizableEdges(); },
             [](Cls& c, std::shared_ptr<Suite::CustomizableEdges> v) { c.SetCustomizableEdges(std::move(v)); })
            .Description("Style the control's border sides.")
            .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Content)
            .template Converter<Suite::EdgesConverter>();
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::ShadowDecoration) {
        t.Property(
             "ShadowDecoration", [](Cls& c) { return c.GetShadowDecoration(); },
             [](Cls& c, std::shared_ptr<Suite::ShadowDecoration> v) { c.SetShadowDecoration(std::move(v)); })
            .Description("Shadow property of the control.")
            .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Content);
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::BorderStyle) {
        t.Property(
             "BorderStyle", [](Cls& c) { return c.GetBorderStyle(); },
             [](Cls& c, System::Drawing::Drawing2D::DashStyle v) { c.SetBorderStyle(v); })
            .Description("The css-like style of the border. You can customize the border to meet your design needs.")
            .DefaultValue(System::Drawing::Drawing2D::DashStyle::Solid);
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::FillColor e) {
        t.Property(
             "FillColor", [](Cls& c) { return c.GetFillColor(); },
             [](Cls& c, System::Drawing::Color v) { c.SetFillColor(v); })
            .Description("The BackColor that will fill the control.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), std::move(e.defaultText));
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::BorderColor e) {
        t.Property(
             "BorderColor", [](Cls& c) { return c.GetBorderColor(); },
             [](Cls& c, System::Drawing::Color v) { c.SetBorderColor(v); })
            .Description("The control's border color.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), std::move(e.defaultText));
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::BorderThickness e) {
        t.Property(
             "BorderThickness", [](Cls& c) { return c.GetBorderThickness(); },
             [](Cls& c, int v) { c.SetBorderThickness(v); })
            .Description("The border thickness. The higher the value, the thicker the border.")
            .DefaultValue(e.defaultValue);
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::CustomBorderColor e) {
        t.Property(
             "CustomBorderColor", [](Cls& c) { return c.GetCustomBorderColor(); },
             [](Cls& c, System::Drawing::Color v) { c.SetCustomBorderColor(v); })
            .Description("Additional border color.")
            .DefaultValue(System::TypeOf<System::Drawing::Color>(), std::move(e.defaultText));
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::CustomBorderThickness e) {
        t.Property(
             "CustomBorderThickness", [](Cls& c) { return c.GetCustomBorderThickness(); },
             [](Cls& c, System::Windows::Forms::Padding v) { c.SetCustomBorderThickness(v); })
            .Description("The thickness of the border. The higher the value, the thicker the border.")
            .DefaultValue(System::TypeOf<System::Windows::Forms::Padding>(), std::move(e.defaultText));
    }
    template <class Cls>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, ShapeProperties::UseTransparentBackground) {
        t.Property(
             "UseTransparentBackground", [](Cls& c) { return c.GetUseTransparentBackground(); },
             [](Cls& c, bool v) { c.SetUseTransparentBackground(v); })
            .Description("If true, the background will allow a transparent color.")
            .DefaultValue(false);
    }
    // A control's own property, registered in place.
    template <class Cls, class F>
        requires std::invocable<F&, System::ComponentModel::TypeBuilder<Cls>&>
    static void DescribeEntry(System::ComponentModel::TypeBuilder<Cls>& t, F&& own) {
        own(t);
    }

    template <class T, class V>
    bool Store(T& field, V&& value);

    System::Windows::Forms::Control* owner_;
    // The IControl face the default shadow is made with, until it is made or
    // a shadow is assigned; then null.
    mutable Interfaces::IControl* defaultShadowOf_;
    bool AutoRoundedCorners_ = false;
    // True until the default corners are made or corners are assigned.
    mutable bool defaultEdges_ = true;
    int BorderRadius_ = 0;
    mutable std::shared_ptr<Suite::CustomizableEdges> CustomizableEdges_;
    mutable std::shared_ptr<Suite::ShadowDecoration> ShadowDecoration_;
    System::Drawing::Color FillColor_;
    System::Drawing::Color BorderColor_;
    int BorderThickness_ = 0;
    System::Drawing::Drawing2D::DashStyle BorderStyle_ = System::Drawing::Drawing2D::DashStyle::Solid;
    System::Drawing::Color CustomBorderColor_;
    System::Windows::Forms::Padding CustomBorderThickness_;
    bool UseTransparentBackground_ = false;
};

}  // namespace Orva::Qiv::WinForms
