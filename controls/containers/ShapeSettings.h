#pragma once
// The shape settings that Orva2Shapes and Orva2ShapesTool share, held by
// each as a member: the values, their clamps, the setter contract (compare,
// store, repaint the target) and the type-table entries.
//
//   Shape, FillColor (the line's colour too), BorderColor, BorderThickness
//   (not clamped: 0 or less draws no border), BorderStyle; LineThickness (at
//   least 1), LineStyle, LineOrientation, LineStartCap, LineEndCap;
//   RoundedRadius (at least 2), RoundedEdges (owned, its Parent the target);
//   PolygonSides (2 to ShapeRenderer::MaximumSides), PolygonSkip (at least
//   1); Rotate (degrees: a value outside 0..360, or NaN, stores 0); Flip.
//
// The target is the control a change repaints: the shapes control itself,
// or the tool's current TargetControl (none: changes only store).
#include <memory>

#include "controls/containers/ShapeLook.h"
#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Enums/ShapeType.h"
#include "foundation/Helpers/ControlProperty.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "foundation/Suite/EdgesConverter.h"
#include "platform/componentmodel/TypeRegistry.h"
#include "platform/drawing/Color.h"
#include "platform/drawing/Drawing2D/DashStyle.h"
#include "platform/drawing/Drawing2D/LineCap.h"
#include "platform/forms/Orientation.h"
#include "platform/system/WeakRef.h"

namespace System::Windows::Forms {
class Control;
}

namespace Orva::Qiv::WinForms {

class ShapeSettings {
public:
    explicit ShapeSettings(System::Windows::Forms::Control* target);

    // A new target: changes repaint it from now on, and the corners' Parent
    // becomes it (null too).
    void SetTarget(System::Windows::Forms::Control* target);
    System::Windows::Forms::Control* GetTarget() const { return target_.Get(); }

    Enums::ShapeType GetShape() const { return look_.shape; }
    bool SetShape(Enums::ShapeType value) { return Store(look_.shape, value); }
    System::Drawing::Color GetFillColor() const { return look_.fillColor; }
    bool SetFillColor(System::Drawing::Color value) { return Store(look_.fillColor, value); }
    System::Drawing::Color GetBorderColor() const { return look_.borderColor; }
    bool SetBorderColor(System::Drawing::Color value) { return Store(look_.borderColor, value); }
    int GetBorderThickness() const { return look_.borderThickness; }
    bool SetBorderThickness(int value) { return Store(look_.borderThickness, value); }
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return look_.borderStyle; }
    bool SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { return Store(look_.borderStyle, value); }
    int GetLineThickness() const { return look_.lineThickness; }
    bool SetLineThickness(int value);
    System::Drawing::Drawing2D::DashStyle GetLineStyle() const { return look_.lineStyle; }
    bool SetLineStyle(System::Drawing::Drawing2D::DashStyle value) { return Store(look_.lineStyle, value); }
    System::Windows::Forms::Orientation GetLineOrientation() const { return look_.lineOrientation; }
    bool SetLineOrientation(System::Windows::Forms::Orientation value) { return Store(look_.lineOrientation, value); }
    System::Drawing::Drawing2D::LineCap GetLineStartCap() const { return look_.lineStartCap; }
    bool SetLineStartCap(System::Drawing::Drawing2D::LineCap value) { return Store(look_.lineStartCap, value); }
    System::Drawing::Drawing2D::LineCap GetLineEndCap() const { return look_.lineEndCap; }
    bool SetLineEndCap(System::Drawing::Drawing2D::LineCap value) { return Store(look_.lineEndCap, value); }
    int GetRoundedRadius() const { return look_.roundedRadius; }
    bool SetRoundedRadius(int value);
    const std::shared_ptr<Suite::CustomizableEdges>& GetRoundedEdges() const { return RoundedEdges_; }
    bool SetRoundedEdges(std::shared_ptr<Suite::CustomizableEdges> value);
    int GetPolygonSides() const { return look_.polygonSides; }
    bool SetPolygonSides(int value);
    int GetPolygonSkip() const { return look_.polygonSkip; }
    bool SetPolygonSkip(int value);
    float GetRotate() const { return look_.rotate; }
    bool SetRotate(float value);
    Enums::FlipOrientation GetFlip() const { return look_.flip; }
    bool SetFlip(Enums::FlipOrientation value) { return Store(look_.flip, value); }

    // This paint's state.
    ShapeLook Look() const;

    // Registers the shared properties in their designer order; `afterRadius`
    // and `beforeShape` register a type's own properties in between (the
    // control's Zoom, its UseTransparentBackground).
    template <class Cls, class AfterRadius, class BeforeShape>
    static void Describe(System::ComponentModel::TypeBuilder<Cls>& t, AfterRadius afterRadius,
                         BeforeShape beforeShape);
    // The names of the enums the settings use (shape, flip, orientation,
    // line caps), for converters and property grids.
    static void RegisterEnums();

private:
    template <class T, class V>
    bool Store(T& field, V value) {
        return Helpers::ControlProperty::Store(target_.Get(), field, std::move(value));
    }

    System::WeakRef<System::Windows::Forms::Control> target_;
    ShapeLook look_;
    std::shared_ptr<Suite::CustomizableEdges> RoundedEdges_;
};

template <class Cls, class AfterRadius, class BeforeShape>
void ShapeSettings::Describe(System::ComponentModel::TypeBuilder<Cls>& t, AfterRadius afterRadius,
                             BeforeShape beforeShape) {
    namespace D2 = System::Drawing::Drawing2D;
    RegisterEnums();
    const System::Type& color = System::TypeOf<System::Drawing::Color>();
    t.Property(
         "FillColor", [](Cls& c) { return c.GetFillColor(); }, [](Cls& c, System::Drawing::Color v) { c.SetFillColor(v); })
        .Description("The BackColor that will fill the control.")
        .DefaultValue(color, "170, 170, 251");
    t.Property(
         "BorderStyle", [](Cls& c) { return c.GetBorderStyle(); }, [](Cls& c, D2::DashStyle v) { c.SetBorderStyle(v); })
        .Description("The css-like style of the border. You can customize the border to meet your design needs.")
        .DefaultValue(D2::DashStyle::Solid);
    t.Property(
         "BorderColor", [](Cls& c) { return c.GetBorderColor(); },
         [](Cls& c, System::Drawing::Color v) { c.SetBorderColor(v); })
        .Description("The control's border color.")
        .DefaultValue(color, "93, 93, 166");
    t.Property(
         "BorderThickness", [](Cls& c) { return c.GetBorderThickness(); }, [](Cls& c, int v) { c.SetBorderThickness(v); })
        .Description("The border thickness. The higher the value, the thicker the border.")
        .DefaultValue(2);
    t.Property(
         "LineThickness", [](Cls& c) { return c.GetLineThickness(); }, [](Cls& c, int v) { c.SetLineThickness(v); })
        .DefaultValue(5);
    t.Property(
         "Rotate", [](Cls& c) { return c.GetRotate(); }, [](Cls& c, float v) { c.SetRotate(v); })
        .DefaultValue(0.0f);
    t.Property(
         "Flip", [](Cls& c) { return c.GetFlip(); }, [](Cls& c, Enums::FlipOrientation v) { c.SetFlip(v); })
        .DefaultValue(Enums::FlipOrientation::Normal);
    t.Property(
         "RoundedRadius", [](Cls& c) { return c.GetRoundedRadius(); }, [](Cls& c, int v) { c.SetRoundedRadius(v); })
        .DefaultValue(20);
    afterRadius(t);
    t.Property(
         "RoundedEdges", [](Cls& c) { return c.GetRoundedEdges(); },
         [](Cls& c, std::shared_ptr<Suite::CustomizableEdges> v) { c.SetRoundedEdges(std::move(v)); })
        .DesignerSerializationVisibility(System::ComponentModel::DesignerSerializationVisibility::Content)
        .template Converter<Suite::EdgesConverter>();
    t.Property(
         "LineOrientation", [](Cls& c) { return c.GetLineOrientation(); },
         [](Cls& c, System::Windows::Forms::Orientation v) { c.SetLineOrientation(v); })
        .DefaultValue(System::Windows::Forms::Orientation::Horizontal);
    t.Property(
         "PolygonSides", [](Cls& c) { return c.GetPolygonSides(); }, [](Cls& c, int v) { c.SetPolygonSides(v); })
        .DefaultValue(5);
    t.Property("PolygonSkip", [](Cls& c) { return c.GetPolygonSkip(); }, [](Cls& c, int v) { c.SetPolygonSkip(v); });
    t.Property(
         "LineStartCap", [](Cls& c) { return c.GetLineStartCap(); }, [](Cls& c, D2::LineCap v) { c.SetLineStartCap(v); })
        .DefaultValue(D2::LineCap::Flat);
    t.Property(
         "LineEndCap", [](Cls& c) { return c.GetLineEndCap(); }, [](Cls& c, D2::LineCap v) { c.SetLineEndCap(v); })
        .DefaultValue(D2::LineCap::Flat);
    t.Property(
         "LineStyle", [](Cls& c) { return c.GetLineStyle(); }, [](Cls& c, D2::DashStyle v) { c.SetLineStyle(v); })
        .DefaultValue(D2::DashStyle::Solid);
    beforeShape(t);
    t.Property(
         "Shape", [](Cls& c) { return c.GetShape(); }, [](Cls& c, Enums::ShapeType v) { c.SetShape(v); })
        .DefaultValue(Enums::ShapeType::Polygon);
}

}  // namespace Orva::Qiv::WinForms
