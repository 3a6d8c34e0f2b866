#pragma once
// A control that shows one flat shape (rectangle, ellipse, rounded
// rectangle, polygon or star, straight line) drawn by ShapeRenderer: the
// shape fills the centred Zoom percentage of the control, is turned by
// Rotate degrees clockwise about the control's centre and then mirrored by
// Flip, over the normal background or, with UseTransparentBackground, over
// the siblings behind it. 200 x 200, takes no focus.
//
// Zoom: at least 1, at most MaximumZoom per cent. The other settings and
// their clamps are those of ShapeSettings.
#include <memory>

#include "controls/containers/ShapeSettings.h"
#include "foundation/Enums/FlipOrientation.h"
#include "foundation/Enums/ShapeType.h"
#include "foundation/Suite/CustomizableEdges.h"
#include "platform/forms/Control.h"

namespace Orva::Qiv::WinForms {

class Orva2Shapes : public System::Windows::Forms::Control {
    ORVA_OBJECT(Orva2Shapes, System::Windows::Forms::Control, "Orva.Qiv.WinForms.Orva2Shapes")

public:
    static constexpr int MaximumZoom = 1000;

    Orva2Shapes();
    ~Orva2Shapes() override;

    virtual System::Drawing::Color GetFillColor() const { return Settings_.GetFillColor(); }
    virtual void SetFillColor(System::Drawing::Color value) { Settings_.SetFillColor(value); }
    virtual System::Drawing::Drawing2D::DashStyle GetBorderStyle() const { return Settings_.GetBorderStyle(); }
    virtual void SetBorderStyle(System::Drawing::Drawing2D::DashStyle value) { Settings_.SetBorderStyle(value); }
    virtual System::Drawing::Color GetBorderColor() const { return Settings_.GetBorderColor(); }
    virtual void SetBorderColor(System::Drawing::Color value) { Settings_.SetBorderColor(value); }
    virtual int GetBorderThickness() const { return Settings_.GetBorderThickness(); }
    virtual void SetBorderThickness(int value) { Settings_.SetBorderThickness(value); }
    virtual int GetLineThickness() const { return Settings_.GetLineThickness(); }
    virtual void SetLineThickness(int value) { Settings_.SetLineThickness(value); }
    virtual float GetRotate() const { return Settings_.GetRotate(); }
    virtual void SetRotate(float value) { Settings_.SetRotate(value); }
    virtual Enums::FlipOrientation GetFlip() const { return Settings_.GetFlip(); }
    virtual void SetFlip(Enums::FlipOrientation value) { Settings_.SetFlip(value); }
    virtual int GetRoundedRadius() const { return Settings_.GetRoundedRadius(); }
    virtual void SetRoundedRadius(int value) { Settings_.SetRoundedRadius(value); }
    int GetZoom() const { return Zoom_; }
    void SetZoom(int value);
    virtual std::shared_ptr<Suite::CustomizableEdges> GetRoundedEdges() const { return Settings_.GetRoundedEdges(); }
    virtual void SetRoundedEdges(std::shared_ptr<Suite::CustomizableEdges> value) {
        Settings_.SetRoundedEdges(std::move(value));
    }
    System::Windows::Forms::Orientation GetLineOrientation() const { return Settings_.GetLineOrientation(); }
    void SetLineOrientation(System::Windows::Forms::Orientation value) { Settings_.SetLineOrientation(value); }
    int GetPolygonSides() const { return Settings_.GetPolygonSides(); }
    void SetPolygonSides(int value) { Settings_.SetPolygonSides(value); }
    int GetPolygonSkip() const { return Settings_.GetPolygonSkip(); }
    void SetPolygonSkip(int value) { Settings_.SetPolygonSkip(value); }
    virtual System::Drawing::Drawing2D::LineCap GetLineStartCap() const { return Settings_.GetLineStartCap(); }
    virtual void SetLineStartCap(System::Drawing::Drawing2D::LineCap value) { Settings_.SetLineStartCap(value); }
    virtual System::Drawing::Drawing2D::LineCap GetLineEndCap() const { return Settings_.GetLineEndCap(); }
    virtual void SetLineEndCap(System::Drawing::Drawing2D::LineCap value) { Settings_.SetLineEndCap(value); }
    virtual System::Drawing::Drawing2D::DashStyle GetLineStyle() const { return Settings_.GetLineStyle(); }
    virtual void SetLineStyle(System::Drawing::Drawing2D::DashStyle value) { Settings_.SetLineStyle(value); }
    virtual bool GetUseTransparentBackground() const { return UseTransparentBackground_; }
    virtual void SetUseTransparentBackground(bool value);
    Enums::ShapeType GetShape() const { return Settings_.GetShape(); }
    void SetShape(Enums::ShapeType value) { Settings_.SetShape(value); }

    // The shape's rectangle for the current size and zoom, centred.
    System::Drawing::Rectangle GetShapeRectangle() const;

protected:
    void OnHandleCreated(System::EventArgs& e) override;
    // The base background, then the see-through pass when asked for.
    void OnPaintBackground(System::Windows::Forms::PaintEventArgs& e) override;
    // The shape, then Paint.
    void OnPaint(System::Windows::Forms::PaintEventArgs& e) override;

private:
    ShapeSettings Settings_;
    int Zoom_ = 80;
    bool UseTransparentBackground_ = false;
};

}  // namespace Orva::Qiv::WinForms
