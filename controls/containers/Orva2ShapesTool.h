#pragma once
// A non-visual component that paints one flat shape (as Orva2Shapes does)
// onto another control, its TargetControl: whenever the target raises Paint,
// the shape is drawn over what the target painted, at Location with Size (no
// zoom), turned by Rotate and mirrored by Flip.
//
// The target is held weakly: the tool never owns or disposes it, lets go of
// it when it is disposed or destroyed, and a new target (or none) removes
// the shape from the old one. A Size with a side of 0 or less paints
// nothing. Changing a setting repaints the target; RoundedEdges' Parent is
// the target, so its corner flags repaint the target too.
#include <memory>

#include "controls/containers/ShapeSettings.h"
#include "platform/componentmodel/Component.h"
#include "platform/componentmodel/Container.h"
#include "platform/componentmodel/IContainer.h"
#include "platform/drawing/Point.h"
#include "platform/drawing/Size.h"
#include "platform/system/Event.h"

namespace System::Windows::Forms {
class Control;
class PaintEventArgs;
}  // namespace System::Windows::Forms

namespace Orva::Qiv::WinForms {

class Orva2ShapesTool : public System::ComponentModel::Component {
    ORVA_OBJECT(Orva2ShapesTool, System::ComponentModel::Component, "Orva.Qiv.WinForms.Orva2ShapesTool")

public:
    Orva2ShapesTool();
    // Creates the tool and adds it to the container.
    explicit Orva2ShapesTool(System::ComponentModel::IContainer& container);
    ~Orva2ShapesTool() override;
    using Component::Dispose;

    System::Windows::Forms::Control* GetTargetControl() const { return Settings_.GetTarget(); }
    // Unhooks and repaints the old target, then hooks and repaints the new
    // one (null: none).
    void SetTargetControl(System::Windows::Forms::Control* value);
    System::Drawing::Point GetLocation() const { return Location_; }
    void SetLocation(System::Drawing::Point value);
    System::Drawing::Size GetSize() const { return Size_; }
    void SetSize(System::Drawing::Size value);

    System::Drawing::Color GetFillColor() const { return Settings_.GetFillColor(); }
    void SetFillColor(System::Drawing::Color value) { Settings_.SetFillColor(value); }
    System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return Settings_.GetBorderStyle(); }
    void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { Settings_.SetBorderStyle(value); }
    System::Drawing::Color GetBorderColor() const { return Settings_.GetBorderColor(); }
    void SetBorderColor(System::Drawing::Color value) { Settings_.SetBorderColor(value); }
    int GetBorderThickness() const { return Settings_.GetBorderThickness(); }
    void SetBorderThickness(int value) { Settings_.SetBorderThickness(value); }
    int GetLineThickness() const { return Settings_.GetLineThickness(); }
    void SetLineThickness(int value) { Settings_.SetLineThickness(value); }
    float GetRotate() const { return Settings_.GetRotate(); }
    void SetRotate(float value) { Settings_.SetRotate(value); }
    Enums::FlipOrientation GetFlip() const { return Settings_.GetFlip(); }
    void SetFlip(Enums::FlipOrientation value) { Settings_.SetFlip(value); }
    int GetRoundedRadius() const { return Settings_.GetRoundedRadius(); }
    void SetRoundedRadius(int value) { Settings_.SetRoundedRadius(value); }
    std::shared_ptr<Suite::CustomizableEdges> GetRoundedEdges() const { return Settings_.GetRoundedEdges(); }
    void SetRoundedEdges(std::shared_ptr<Suite::CustomizableEdges> value) { Settings_.SetRoundedEdges(std::move(value)); }
    System::Windows::Forms::Orientation GetLineOrientation() const { return Settings_.GetLineOrientation(); }
    void SetLineOrientation(System::Windows::Forms::Orientation value) { Settings_.SetLineOrientation(value); }
    int GetPolygonSides() const { return Settings_.GetPolygonSides(); }
    void SetPolygonSides(int value) { Settings_.SetPolygonSides(value); }
    int GetPolygonSkip() const { return Settings_.GetPolygonSkip(); }
    void SetPolygonSkip(int value) { Settings_.SetPolygonSkip(value); }
    System::Drawing::Drawing2D::LineCap GetLineStartCap() const { return Settings_.GetLineStartCap(); }
    void SetLineStartCap(System::Drawing::Drawing2D::LineCap value) { Settings_.SetLineStartCap(value); }
    System::Drawing::Drawing2D::LineCap GetLineEndCap() const { return Settings_.GetLineEndCap(); }
    void SetLineEndCap(System::Drawing::Drawing2D::LineCap value) { Settings_.SetLineEndCap(value); }
    System::Drawing::Drawing2D::DashStyle GetLineStyle() const { return Settings_.GetLineStyle(); }
    void SetLineStyle(System::Drawing::Drawing2D::DashStyle value) { Settings_.SetLineStyle(value); }
    Enums::ShapeType GetShape() const { return Settings_.GetShape(); }
    void SetShape(Enums::ShapeType value) { Settings_.SetShape(value); }

protected:
    // Lets go of the target (which is repainted) and disposes the tool's
    // container.
    void Dispose(bool disposing) override;

private:
    void OnTargetPaint(System::Windows::Forms::PaintEventArgs& e);
    void Unhook();

    ShapeSettings Settings_;
    System::Drawing::Point Location_;
    System::Drawing::Size Size_{200, 200};
    System::ScopedConnection paintHook_;
    System::ScopedConnection disposedHook_;
    std::unique_ptr<System::ComponentModel::Container> components_;
};

}  // namespace Orva::Qiv::WinForms
